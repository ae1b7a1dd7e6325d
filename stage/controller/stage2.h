// Stage 2, the arrangement of the reinforcing members: the arrangement
// dialogs by construction method, the design run, the result list, the
// adjustment table and the check of the slope-face works. Four dialogs are
// modeless and open and close through the main window's messages.
#pragma once

#include "stage/controller/stage_base.h"

class CPartsPeculiar;

class CStage2 : public CStageBase {
 public:
  int GetStageNum() const override { return 2; }
  CString GetStageName() const override { return "補強材の配置"; }
  int DoCommand(int command) override;
  int OnUseDragScroll() override { return 1; }
  void Draw(ViewInf* view) override;

  void SetParts(CPartsPeculiar* parts) { m_pParts = parts; }
  CPartsPeculiar* GetParts() const { return m_pParts; }

  void CommandDirect_OpenRfJoukenDlg();
  void CommandDirect_CloseRfJoukenDlg();
  void CommandDirect_OpenLenDlg();
  void CommandDirect_CloseLenDlg();
  void CommandDirect_OpenFixGroundDlg();
  void CommandDirect_CloseFixGroundDlg();

  static void EditKikaku(CCase* pCase, CKikaku* kikaku);
  static void EditParts(CCase* pCase, CPartsPeculiar* parts);

 private:
  int Command200();
  int Command2_Jouken();
  int Command2_Area();
  int Command2_Haiti();
  int Command2_Len();
  int Command2_NoriJouken();
  int Command2_Keisan();
  int Command2_Kekka();
  int Command2_Syousai();
  int Command2_NoriSyousai();
  // The steel type of spec range 0 in the catalogue; -1 without ranges.
  int SteelTypeOfRange0() const;
  // The two refusals of the commands on a decided arrangement: no
  // registered surface of those asked for, then no arrangement; true when
  // one was shown.
  bool RefuseWithoutArrangement(bool onlyA) const;

  CPartsPeculiar* m_pParts = nullptr;
  // The modeless dialogs are not in the program yet: their handles stay closed.
  bool m_bRfJoukenOpen = false;
  bool m_bAreaOpen = false;
  bool m_bLenOpen = false;
  bool m_bFixGroundOpen = false;
  bool m_bKekkaOpen = false;
  bool m_bNoriCheck = false;
};
