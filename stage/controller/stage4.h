// Stage 4, the stability analysis during construction: the conditions, the
// search range and the four check modes, each with its own steps.
#pragma once

#include "stage/controller/stage1.h"

class CStage4 : public CStage1 {
 public:
  int GetStageNum() const override { return 4; }
  CString GetStageName() const override { return "施工中の安定解析"; }
  int DoCommand(int command) override;
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void Draw(ViewInf* view) override;

  using CStage1::CheckCase;
  // 0 = go on, 1 = refused (after a message).
  virtual int CheckCase(int mode);
  // Offers to clear the steps of the mode.
  void EmptyDanInfo(int mode);
  void CommandDirect_CloseManualDlg();
  bool IsManualDlgOpen() const { return m_bManualOpen; }

 private:
  int Command4_Jouken();
  int Command4_EnkoJouken();
  // A calculation command: clear the old steps, then the results.
  int Keisan(int mode);
  // The result dialog of mode 0, 1 or 3.
  int Kekka(int mode);
  int Command4_ManualKekka();

  bool m_bManualOpen = false;
};
