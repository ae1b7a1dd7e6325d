// Stage 3, the check of the safety factor after reinforcement: search range,
// repeated search with the decided arrangement, result list, adjustment
// table and check of the slope-face works.
#pragma once

#include "stage/controller/stage1.h"

class CPartsPeculiar;

class CStage3 : public CStage1 {
 public:
  int GetStageNum() const override { return 3; }
  CString GetStageName() const override { return "補強後の安全率照査"; }
  int DoCommand(int command) override;
  void Draw(ViewInf* view) override;
  // The stage-3 figure of the report for the slip surface of an index.
  void DrawForPrinting(ViewInf* view, int slip) override;

  void SetParts(CPartsPeculiar* parts) { m_pParts = parts; }
  CPartsPeculiar* GetParts() const { return m_pParts; }
  // The key of the case's stage-3 slip surface: 4 for the SERAC method, else 3.
  int SuberiKey() const;

 private:
  int Command3_EnkoJouken();
  int Command3_EnkoKeisan();
  int Command3_EnkoKekka();
  int Command3_Syousai();
  int Command3_NoriSyousai();
  // The refusals of commands 4 and 5; true when one was shown.
  bool RefuseWithoutArrangement() const;

  CPartsPeculiar* m_pParts = nullptr;
  bool m_bKekkaOpen = false;
  bool m_bNoriCheck = false;
};
