// Stage 1, the stability analysis before reinforcement: the condition and
// result commands, the two search-range windows that stay open while points
// are picked in the view, and the switches of the case's calculation mode.
#pragma once

#include <memory>

#include "stage/controller/stage_base.h"

class CInsAll3;
class CKyoudoArray;
class CStage1_EnkoKeijouDlg;
class CStage1_LineKeijouDlg;

class CStage1 : public CStageBase {
 public:
  CStage1();
  ~CStage1() override;
  int GetStageNum() const override { return 1; }
  CString GetStageName() const override { return "安定解析"; }
  int DoCommand(int command) override;
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void OnMouseMove(ViewInf* view, CDPoint* point) override;
  int OnUseDragScroll() override { return 1; }
  void Draw(ViewInf* view) override;
  // While a result list is open: its circle, then the range windows' drawing.
  bool DrawsMarkAlone() const override;
  void DrawUnderMark(ViewInf* view) override;
  void DrawMark(ViewInf* view) override;

  void SetKyoudoArray(CKyoudoArray* kyoudo) { m_pKyoudo = kyoudo; }
  // The printed report of the frame loads (report kind 6).
  void PrintWakuKaju(CInsAll3* insAll);
  // The stage-1 report: which print items can print, which input parts
  // have something to print (kind 1 rebuilds the co-ordinate list), and the
  // chapters in their order.
  int CanPrint(int item) override;
  int CanPrintThikei(int kind);
  void SetInsatu() override;
  // The range windows call these when they close (from one of their own
  // buttons: the closed circle window is kept until the next one opens).
  virtual void ResetEnkoKeijouDlgHandle();
  virtual void ResetLineKeijouDlgHandle();
  void CloseCaseWindows() override;
  bool IsRangeDlgOpen() const { return m_pEnkoKeijouDlg != nullptr || m_pLineKeijouDlg != nullptr; }
  // The open circle search range window (null while none is open).
  CStage1_EnkoKeijouDlg* GetEnkoKeijouDlg() const { return m_pEnkoKeijouDlg.get(); }
  // The open straight-line search range window (null while none is open).
  CStage1_LineKeijouDlg* GetLineKeijouDlg() const { return m_pLineKeijouDlg.get(); }
  // The calculation method of the case (specified slip surface, repeated
  // circles or straight lines) and what a change of it clears.
  int Command1_KeisanStyle();

  // 1 when the case is, or now is, in the mode; 0 when the user kept the old one.
  int CheckRepEnkoCase();
  int CheckRepLineCase();
  int CheckNoneRepCase();

 protected:
  // The circle or straight-line check by the case's repeated-search style.
  int CheckStyle();
  // Opens the range window of the style over the given engines.
  void OpenRangeDlg(bool line);
  // The range window of the case's repeated-search style, without a mode
  // check (stages 3 and 4); nothing while one is open.
  int OpenRangeByStyle();

  int Command1_Jouken();
  int Command1_SiteiKeisan();
  int Command1_EnkoJouken();
  int Command1_EnkoGyaku();
  int Command1_EnkoKeisan();
  int Command1_EnkoKekka();

  // The chapters of the stage-1 report: the input data, the conditions and
  // results of a repeated search (backAnalysis 1: of the back-analysis), the
  // result lists and the back-analysis of C and φ.
  void PrintInpTiso();
  void PrintInpZahyo();
  void PrintInpTisLine();
  void PrintInpKajyu();
  void PrintInpKajyuSub(int model, int distributed);
  void PrintJoukenKiretu();
  void PrintRepeatArc(int backAnalysis);
  void PrintEnkoKekkaItiran();
  void PrintEnkoKekkaGyakuItiran();
  void PrintCFaiGyaku();
  void PrintCFaiGyakuDositu();
  void PrintCTanFaiGyaku();
  // The registered slip i passes the filter of the per-slip slice tables.
  bool PassArcFilter(int i) const;

  // What the range windows draw over the stage's drawing.
  void DrawRangeDlg(ViewInf* view);

  std::unique_ptr<CStage1_EnkoKeijouDlg> m_pEnkoKeijouDlg;
  std::unique_ptr<CStage1_EnkoKeijouDlg> m_pClosedEnkoDlg;
  std::unique_ptr<CStage1_LineKeijouDlg> m_pLineKeijouDlg;
  std::unique_ptr<CStage1_LineKeijouDlg> m_pClosedLineDlg;
  CKyoudoArray* m_pKyoudo = nullptr;
};
