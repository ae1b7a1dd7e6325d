// Stage 1, the stability analysis before reinforcement: the condition and
// result commands, the two search-range windows that stay open while points
// are picked in the view, and the switches of the case's calculation mode.
#pragma once

#include "stage/controller/stage_base.h"

class CInsAll3;
class CKyoudoArray;

class CStage1 : public CStageBase {
 public:
  int GetStageNum() const override { return 1; }
  CString GetStageName() const override { return "安定解析"; }
  int DoCommand(int command) override;
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void OnMouseMove(ViewInf* view, CDPoint* point) override;
  int OnUseDragScroll() override { return 1; }
  void Draw(ViewInf* view) override;

  void SetKyoudoArray(CKyoudoArray* kyoudo) { m_pKyoudo = kyoudo; }
  // The printed report of the frame loads (report kind 6).
  void PrintWakuKaju(CInsAll3* insAll);
  // The range windows call these when they close.
  void ResetEnkoKeijouDlgHandle() { m_bEnkoKeijouOpen = false; }
  void ResetLineKeijouDlgHandle() { m_bLineKeijouOpen = false; }
  bool IsRangeDlgOpen() const { return m_bEnkoKeijouOpen || m_bLineKeijouOpen; }

  // 1 when the case is, or now is, in the mode; 0 when the user kept the old one.
  int CheckRepEnkoCase();
  int CheckRepLineCase();
  int CheckNoneRepCase();

 protected:
  // The circle or straight-line check by the case's repeated-search style.
  int CheckStyle();
  // Opens the range window of the style over the given engines.
  void OpenRangeDlg(bool line, const char* feature);
  // The range window of the case's repeated-search style, without a mode
  // check (stages 3 and 4); nothing while one is open.
  int OpenRangeByStyle();

  int Command1_Jouken();
  int Command1_SiteiKeisan();
  int Command1_EnkoJouken();
  int Command1_EnkoGyaku();
  int Command1_EnkoKeisan();
  int Command1_EnkoKekka();

  // The range windows are not in the program yet: their handles stay closed.
  bool m_bEnkoKeijouOpen = false;
  bool m_bLineKeijouOpen = false;
  CKyoudoArray* m_pKyoudo = nullptr;
};
