// Stage 2, the arrangement of the reinforcing members: the arrangement
// dialogs by construction method, the design run, the result list, the
// adjustment table and the check of the slope-face works. Four dialogs are
// modeless and open and close through the main window's messages.
#pragma once

#include <memory>

#include "stage/controller/stage_base.h"

class CCalcFaMu;
class CDC;
class CInsAll3;
class CPartsPeculiar;
class CStage2_RfJoukenDlg;

class CStage2 : public CStageBase {
 public:
  CStage2();
  ~CStage2() override;
  int GetStageNum() const override { return 2; }
  CString GetStageName() const override { return "補強材の配置"; }
  int DoCommand(int command) override;
  int OnUseDragScroll() override;
  // While the spec-and-conditions window is open it takes the view's clicks
  // and mouse moves first.
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void OnMouseMove(ViewInf* view, CDPoint* point) override;
  void Draw(ViewInf* view) override;

  void SetParts(CPartsPeculiar* parts) { m_pParts = parts; }
  CPartsPeculiar* GetParts() const { return m_pParts; }

  void CommandDirect_OpenRfJoukenDlg();
  void CommandDirect_CloseRfJoukenDlg();
  CStage2_RfJoukenDlg* GetRfJoukenDlg() const { return m_pRfJoukenDlg.get(); }
  void CommandDirect_OpenLenDlg();
  void CommandDirect_CloseLenDlg();
  void CommandDirect_OpenFixGroundDlg();
  void CommandDirect_CloseFixGroundDlg();

  // The fa-μ chart data of the reference page (owned; null until made).
  // MakeFaMu makes an empty chart when there is none; ResetFaMu deletes it.
  // The setter only stores the pointer: the caller deletes the chart it
  // replaces.
  void MakeFaMu();
  void ResetFaMu();
  CCalcFaMu* GetFaMuPointer() const { return m_pFaMu; }
  void SetFaMuPointer(CCalcFaMu* faMu) { m_pFaMu = faMu; }
  // The chart in its draw rectangle on dc; nothing without a chart.
  void FaMuDraw(CDC* dc);
  // The printed report of the chart's rows.
  void FaMuPrint(CInsAll3* insAll);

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
  CCalcFaMu* m_pFaMu = nullptr;
  // The modeless spec-and-conditions window, and one that closed from
  // inside its own handler (kept until the next one opens).
  std::unique_ptr<CStage2_RfJoukenDlg> m_pRfJoukenDlg;
  std::unique_ptr<CStage2_RfJoukenDlg> m_pClosedRfJoukenDlg;
  // The other modeless dialogs are not in the program yet: their handles stay closed.
  bool m_bAreaOpen = false;
  bool m_bLenOpen = false;
  bool m_bFixGroundOpen = false;
  int m_nFixGroundPoint = -1;  // the vertex the embedment-line window edits
  bool m_bKekkaOpen = false;
  bool m_bNoriCheck = false;
};
