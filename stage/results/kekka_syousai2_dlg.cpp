// The member details of one candidate of the non-frame method (dialog
// 11257): the required force per member, the anchorage lengths, the tensile
// check and the pull-out resistances of the stable and the moving layer.
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "stage/results/result_texts.h"

namespace {
using S2 = CStage2_KekkaSyousai2Dlg;

// A value that is missing or not to be shown overwrites the cell with an empty text, so nothing
// from the display before is left in it.
void Syousai2Value(CSpreadSheet60& g, long col, long row, double v, bool shown, COLORREF colour) {
  if (shown && v != NO_VALUE) sheet::SetTextAndColor(g, col, row, colour, v, 3);
  else sheet::SetText(g, col, row, CString());
}

// Converts without a test for NO_VALUE, so the caller has to rule that out first. An angle of
// 0.5236 gives 30.0.
double Syousai2Degrees(double radians) { return radians * 180.0 / 3.1415926536; }
}  // namespace

CStage2_KekkaSyousai2Dlg::CStage2_KekkaSyousai2Dlg(CWnd* parent) : CKekkaDetailBase(IDD, parent) {
  On(BN_CLICKED, IDC_MODE_SWITCH, &S2::OnModeSwitch);
  On(BN_CLICKED, IDC_CLOSE, &S2::OnClose);
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ClipText()); });
}

BOOL CStage2_KekkaSyousai2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // When the start fails, the rest is skipped, since all of it reads the case or the pattern.
  if (!StartDetail(256)) return TRUE;
  m_resize.AddCtrl(this, GetDlgItem(IDC_COPY), false, true, false, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_CLOSE), true, true, false, false, false);
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  m_nDispModel = 0;
  SetDlgItemText(IDC_MODE_LABEL, temporary ? "仮設表示" : "常時表示");
  // There is a second display to switch to only when the case has an earthquake state and is not
  // temporary.
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(m_pCase->IsQuake() && !temporary);
  SetDlgItemText(IDC_INFO, "");
  sheet::SetText(m_fsGrid, 0, 0, CString("安全率"));
  FillSummary();
  FillMembers();
  if (m_pCase->IsQuake() && !m_pCase->IsKasetu()) m_pCase->SetDrawKaju(0);
  stage::SendRedraw();
  return TRUE;
}

void CStage2_KekkaSyousai2Dlg::FillSummary() {
  const int m = m_nDispModel;
  // Two indices are in use. The values before reinforcement are read by p, which is 2 for a
  // temporary case, the displayed model when there is an earthquake state, and otherwise the
  // case's own number; the factor after reinforcement is read by m, the displayed model.
  const int p = m_pCase->IsKasetu() ? 2 : m_pCase->IsQuake() ? m : m_pCase->GetKentouNQK(2);
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // A repeat case reads its registered values, other cases those of the specified slip surface.
  // FillMembers makes the same choice for the required force.
  const double before = repeat ? m_pCase->GetRegFs(p, 0) : m_pCase->GetSiteiFs(p);
  const double pr = repeat ? m_pCase->GetRegPr(p, 0) : m_pCase->GetSiteiPr(p);
  results::SetValueCell(m_fsGrid, 1, 1, before, 13, 1e300);
  results::SetValueCell(m_fsGrid, 1, 2, m_pPattern->GetFs(m, 0), 13, 1e300);
  const double tr = m_pPattern->Calc_Tr_Need(pr, 0, m_pCase);
  CString summary;
  // Without a required force neither line appears; without the force per member the second is left
  // out. The spacing that follows is stated in all cases.
  if (pr != NO_VALUE) {
    summary = "必要抑止力 Pr = " + CUnitFilter::ValidValStr(pr, 25) + " (kN)\n";
    if (tr != NO_VALUE) summary += Format("1本当たりの必要抑止力 Tr = %.3f (kN/本)\n", tr);
  }
  summary += "縦間隔 SH = " + Format("%.1f (m)", m_pPattern->GetTateKankaku());
  const double alpha = m_pPattern->GetHokyoKoka(0);
  if (alpha != NO_VALUE) summary += "\n補強効果係数 α = " + Format("%.2f", alpha);
  SetDlgItemText(IDC_SUMMARY, summary);
  const CString& info = m_pPattern->GetInfoText();
  if (!info.IsEmpty()) SetDlgItemText(IDC_INFO, "※ " + info);
}

void CStage2_KekkaSyousai2Dlg::FillMembers() {
  CSpSuberi* slip = m_pCase->GetSuberi(0);
  const int n = slip ? m_pPattern->GetSize() : 0;
  const GridPaintHeld paintHeld(m_grid);
  // One row more than there are members, for the totals. Without a slip surface or members the
  // grid gets no rows at all, and the method leaves before the slip is used.
  m_grid.SetMaxRows(n > 0 ? n + 1 : 0);
  if (n == 0) {
    m_grid.SetReDraw(TRUE);
    return;
  }
  m_grid.ClearData(1, 1, COL_COUNT, n + 1);
  int q = m_pCase->GetKentouNQK(2);
  // Only number 1 follows the switch: it becomes 0 while the normal state is displayed and stays 1
  // for the earthquake. The numbers 0 and 2 are used as they are.
  if (q == 1) q = m_nDispModel;
  const double pr = m_pCase->IsRepeatCase() ? m_pCase->GetRegPr(q, 0) : m_pCase->GetSiteiPr(q);
  const double tr = m_pPattern->Calc_Tr_Need(pr, 0, m_pCase);
  // The anchorage lengths are asked of this copy, so anything those calls set stays away from the
  // candidate. The copy is freed on leaving the method.
  std::unique_ptr<CHokyoPattern> scratch(m_pPattern->CopyObject(true));
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const COLORREF tauColour = e->GetTypeSendan() != 0 ? results::kGrey : results::kBlack;
  CShape* shape = slip;
  for (int i = 0; i < n; ++i) {
    const long r = i + 1;
    sheet::SetText(m_grid, 0, r, Format("[%d]", i + 1));
    const CHokyozai* m = m_pPattern->GetHokyozaiPtr(i);
    if (!m) continue;
    sheet::SetText(m_grid, COL_L, r, m->GetTotalLength(), 3);
    sheet::SetText(m_grid, COL_LB, r, m->GetLength(), 3);
    const double thetaReal = m->Calc_ThetaiReal(0, shape, true);
    const double theta = m->Calc_Thetai(0, shape, true);
    if (thetaReal != NO_VALUE) {
      // The angle counts as corrected when the pattern's correction is on and the real angle lies
      // below the one used. A real angle of -0.1 rad with 0 used shows 0.00 in red and -5.73 in
      // violet beside it. In other rows the second cell stays blank from ClearData.
      const bool corrected = m_pPattern->GetZeroHosei() && theta != NO_VALUE && thetaReal < theta;
      if (corrected) {
        sheet::SetTextAndColor(m_grid, COL_THETA, r, results::kRed, Syousai2Degrees(theta), 2);
        sheet::SetTextAndColor(m_grid, COL_THETA_RAW, r, results::kViolet, Syousai2Degrees(thetaReal), 2);
      } else {
        sheet::SetTextAndColor(m_grid, COL_THETA, r, results::kBlack, Syousai2Degrees(thetaReal), 2);
      }
    }
    const double pri = m->Calc_Pri(0, m_pCase, tr);
    Syousai2Value(m_grid, COL_PRI, r, pri, true, results::kBlack);
    // Both lengths, the adopted length and the tensile check derive from this force, so without it
    // their cells stay empty.
    if (pri != NO_VALUE) {
      const double lca = scratch->Calc_Lca(i, pri, 0, q, m_pCase);
      const double lpa = scratch->Calc_Lpa(i, pri, 0, q, m_pCase);
      Syousai2Value(m_grid, COL_LCA, r, lca, true, results::kBlack);
      Syousai2Value(m_grid, COL_LPA, r, lpa, true, results::kBlack);
      if (lca != NO_VALUE && lpa != NO_VALUE) {
        // The adopted length is the largest of the two computed lengths and the engine's minimum,
        // raised further if the fixing ground asks for more. With 1.2, 1.8 and a minimum of 1.0 it
        // is 1.8; a fixing ground length of 1.5 plus a distance of 0.5 lifts it to 2.0.
        double anchor = std::max({lca, lpa, e->L2min});
        const double fix = m->GetFixGroundLength(m_pCase, 0);
        if (m_pCase->GetTypeFixGround() == 1 && fix != NO_VALUE)
          anchor = std::max(anchor, fix + m_pCase->GetDistFixGround());
        sheet::SetText(m_grid, COL_ANCHOR, r, anchor, 3);
        // Without a Tsa the row states neither it nor a verdict.
        const double tsa = m->Calc_Tsa(q, m_pCase);
        const judge::Line tension = judge::NeedMet(pri, tsa, "≦", "＞");
        const bool ok = std::strcmp(tension.verdict, "OK") == 0;
        sheet::SetText(m_grid, COL_CHECK, r,
                       tsa == NO_VALUE ? Format("%9.3f", pri) : Format("%9.3f  %2s%6.1f", pri, tension.sign, tsa));
        sheet::SetTextAndColor(m_grid, COL_JUDGE, r, ok ? results::kBlue : results::kRed, CString(tension.verdict));
      }
    }
    const double base = m->GetBaseLength(0);
    sheet::SetText(m_grid, COL_BASE, r, base, 3);
    const double pb1 = m->Calc_Sigma_Pb1(0, q, m_pCase), pb2 = m->Calc_Sigma_Pb2(0, q), pb = m->Calc_Pb(0, q, m_pCase);
    // Orange marks the value that Calc_Pb settled on. The two colour tests are opposites, so one
    // side is marked in each row, and equal values mark Pb1. A Pb1 of zero is left blank, but a
    // Pb2 of zero is shown when the member has a length in the stable layer.
    Syousai2Value(m_grid, COL_PB1, r, pb1, pb1 != 0, pb1 == pb ? results::kOrange : results::kBlack);
    Syousai2Value(m_grid, COL_PB2, r, pb2, pb2 > 0 || base > 0, pb1 != pb ? results::kOrange : results::kBlack);
    Syousai2Value(m_grid, COL_TB, r, m->Calc_Tb(0, q, m_pCase), true, results::kBlack);
    const double move = m->GetMoveLength(0);
    sheet::SetText(m_grid, COL_MOVE, r, move, 3);
    const double pm1 = m->Calc_Sigma_Pm1(0, q, m_pCase), pm2 = m->Calc_Sigma_Pm2(0, q), pm = m->Calc_Pm(0, q, m_pCase);
    // Same marking as for Pb1 and Pb2, with the length in the moving layer deciding whether a zero
    // Pm2 is shown.
    Syousai2Value(m_grid, COL_PM1, r, pm1, pm1 != 0, pm1 == pm ? results::kOrange : results::kBlack);
    Syousai2Value(m_grid, COL_PM2, r, pm2, pm2 > 0 || move > 0, pm1 != pm ? results::kOrange : results::kBlack);
    Syousai2Value(m_grid, COL_TM, r, m->Calc_Tm_NonFrame(0, q, m_pCase), true, results::kBlack);
    Syousai2Value(m_grid, COL_TAU, r, m->Calc_tau_NonFrame(0, q, m_pCase, tr), true, tauColour);
  }
  const long total = n + 1;
  // The three sums below take no slip index, unlike the member calls above that pass 0, so the
  // current one is set before they are called.
  m_pCase->SetCurABC(0);
  const double tb = m_pPattern->Calc_SigmaTb(q, m_pCase);
  const double tm = m_pPattern->Calc_SigmaTm(q, m_pCase);
  const double sumTr = m_pPattern->Calc_SigmaTr(q, m_pCase);
  sheet::SetText(m_grid, 0, total, CString("合計"));
  sheet::SetText(m_grid, COL_L, total, m_pPattern->GetTotalLengthTotal(), 3);
  sheet::SetText(m_grid, COL_LB, total, m_pPattern->GetLengthTotal(), 3);
  sheet::SetBackColorBlock(m_grid, COL_THETA, total, COL_PB2, total, results::kTotalBack);
  sheet::SetBackColorBlock(m_grid, COL_MOVE, total, COL_PM2, total, results::kTotalBack);
  sheet::SetBackColor(m_grid, COL_TAU, total, results::kTotalBack);
  // The sum equal to the total resistance is marked orange. Here each side is compared on its own,
  // so two equal sums can both be marked.
  Syousai2Value(m_grid, COL_TB, total, tb, true, tb == sumTr ? results::kOrange : results::kBlack);
  Syousai2Value(m_grid, COL_TM, total, tm, true, tm == sumTr ? results::kOrange : results::kBlack);
  m_grid.SetReDraw(TRUE);
}

CString CStage2_KekkaSyousai2Dlg::ClipText() {
  // The headings must keep the order of the grid columns, since the loop below copies them from 0
  // to COL_COUNT by index. The empty heading after θi belongs to the uncorrected angle.
  CString text =
      "補強材No.\t補強材全長 (m)\t挿入長(削孔長) LB(m)\tθi (°)\t\t必要引張力 Pri(kN)\t注入材と補強材から求まる定着長 Lca (m)\t"
      "注入材と地山から求まる定着長 Lpa (m)\t採用定着長 L(m)以上\t補強材の引張力照査\t判定\t定着長 L(m)\tPb1 (kN)\tPb2 (kN)\t"
      "Tb (kN)\t移動層厚 La(m)\tPm1 (kN)\tPm2 (kN)\tTm (kN)\tせん断抵抗力 (N/mm2)\n";
  // The row of totals is copied too. An empty grid gives the heading line alone.
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    for (long c = 0; c <= COL_COUNT; ++c) {
      if (c > 0) text += "\t";
      text += sheet::GetTextStr(m_grid, c, r);
    }
    text += "\n";
  }
  return text;
}

void CStage2_KekkaSyousai2Dlg::OnModeSwitch() {
  // Swaps 0 and 1. Both fill methods read the member, so it has to change before they run, and the
  // redraw is sent last, once the case has the new load.
  m_nDispModel = 1 - m_nDispModel;
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  SetDlgItemText(IDC_MODE_LABEL, m_nDispModel == 1 ? "地震時表示" : temporary ? "仮設表示" : "常時表示");
  FillSummary();
  FillMembers();
  m_pCase->SetDrawKaju(m_nDispModel);
  stage::SendRedraw();
}

void CStage2_KekkaSyousai2Dlg::OnClose() {
  EndDialog(0);
  // EndDialog only marks the dialog for closing, so the lines after it still run. Without a case
  // there is no drawing to reset.
  if (!m_pCase) return;
  stage::SendModified();
  m_pCase->SetDrawKaju(-1);
}
