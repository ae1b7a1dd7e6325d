/*
 * Runs an adjustment table for pattern 3 of a case, in which the total length is the value edited
 * and the other results follow. An edit goes straight into the case's own pattern; m_pSaved,
 * copied when the dialog opens, is what Cancel gives back. After an edit the member is reset, the
 * safety factors and the estimate are recomputed, the table is refilled, and the needed force of
 * each member is written last. Both safety factors are computed together, so m_nDispMode merely
 * picks which one is shown. SetDataPtr has to come before the dialog opens.
 */
#include "stage/results/syousai_nnf_dlg.h"

#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/held_switch.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/adjust_finish.h"
#include "stage/results/result_texts.h"

namespace {
using ND = CStage2_SyousaiNnfDlg;

// A safety factor of the summary: rule 13, exponent form beyond 100000.
CString NnfFsText(double v) {
  if (v == NO_VALUE) return CString();
  // The test uses the absolute value, so a large negative factor takes the exponent form too;
  // exactly 100000 is still written plainly.
  if (std::fabs(v) > 100000.0) return ExpStr(v, 2, false);
  return results::ValueText(v, 13, 1e300);
}

// A force that is not to be shown is written as empty text, so a number from before cannot stay
// behind in the cell.
void NnfForce(CSpreadSheet60& g, long col, long row, double v, bool shown, COLORREF colour) {
  if (shown && v != NO_VALUE) sheet::SetTextAndColor(g, col, row, colour, v, 3);
  else sheet::SetText(g, col, row, CString());
}
}  // namespace

CStage2_SyousaiNnfDlg::CStage2_SyousaiNnfDlg(CWnd* parent) : CDialog(IDD, parent) {
  // NO_VALUE until a calculation succeeds, which NnfFsText shows as an empty field.
  m_dFsAfter[0] = m_dFsAfter[1] = NO_VALUE;
  On(BN_CLICKED, IDC_MODE_SWITCH, &ND::OnModeSwitch);
  // The case is read when the button is clicked, not here: SetDataPtr has not been called yet
  // while the constructor runs.
  On(BN_CLICKED, IDC_COST_DETAIL, [this] { m_pCase->GaisanUtiwakeDlgShow(Pattern()); });
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ClipText()); });
  m_resize.Bind(this);
}

// A table that goes without OK or Cancel (it failed as it ran) gives the
// decided arrangement back as Cancel does: no edit of it, no member chosen,
// no load case drawn.
CStage2_SyousaiNnfDlg::~CStage2_SyousaiNnfDlg() { results::GiveBackUnfinished(m_pCase, m_pSaved); }

// Stores what it is given without a check; OnInitDialog closes the dialog with IDCANCEL when the
// case or its pattern 3 is null.
void CStage2_SyousaiNnfDlg::SetDataPtr(CCase* c, int slip, int stage, CKikaku* kikaku) {
  m_pCase = c;
  m_nSlip = slip;
  m_nStage = stage;
  m_pKikaku = kikaku;
}

void CStage2_SyousaiNnfDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

void CStage2_SyousaiNnfDlg::OnEnterKey(CWnd* focus) { cond::EnterPressesOnlyOk(*this, focus); }

CHokyoPattern* CStage2_SyousaiNnfDlg::Pattern() const { return m_pCase ? m_pCase->GetHkPattern(3) : nullptr; }

int CStage2_SyousaiNnfDlg::LoadCase() const {
  const int b = m_pCase->GetKentouNQK(2);
  // When the setting is 1, the display mode chooses load case 0 or 1. Any other value is itself
  // the load case: with 2, the forces are those of case 2 whatever m_nDispMode holds.
  return b == 1 ? m_nDispMode : b;
}

BOOL CStage2_SyousaiNnfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase || !Pattern()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, 600, 250, rc.Width() + 292, 1000);
  m_resize.AddCtrl(this, GetDlgItem(IDC_LINE), false, false, true, false, false);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  m_resize.AddCtrl(this, GetDlgItem(IDC_COPY), false, true, false, false, false);
  for (int id : {IDOK, IDCANCEL}) m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, false);
  GetDlgItem(IDC_MODE_SWITCH)->SetToolTipText("結果の表示切り替え");
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  SetDlgItemText(IDC_MODE_LABEL, temporary ? "仮設表示" : "常時表示");
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(m_pCase->IsQuake() && !temporary);
  m_nDispMode = 0;
  RecalcSummary();
  // The copy is taken before the change event is connected, so it holds the arrangement without
  // edits from this table. OnLengthChange also reads the horizontal spacing from it and therefore
  // needs it to exist.
  m_pSaved = Pattern()->CopyObject(true);
  m_pSaved->SetStageSettings(m_pCase, 2);
  m_pSaved->PresetAlpha(m_pCase);
  // Row -1 addresses the whole column. The head point is locked against typing, but OnLengthChange
  // still reads it back from these cells.
  sheet::SetLock(m_grid, COL_X, -1, true);
  sheet::SetLock(m_grid, COL_Y, -1, true);
  m_grid.Events().change = [this](long col, long row) { OnLengthChange(col, row); };
  // Going to another row selects its member in the drawing; a move within the row or onto the
  // heading does nothing.
  m_grid.Events().leaveCell = [this](long, long row, long, long newRow, BOOL*) {
    if (newRow != row && newRow >= 1 && Pattern()) {
      Pattern()->SetCurSel(static_cast<int>(newRow) - 1);
      stage::SendRedraw();
    }
  };
  FillAll();
  FillSummaryLine();
  if (m_pCase->IsQuake(m_nStage) && !m_pCase->IsKasetu()) m_pCase->SetDrawKaju(m_nDispMode);
  stage::SendRedraw();
  Pattern()->SetCurSel(0);
  return TRUE;
}

// ---- The safety factors and the estimate ----

void CStage2_SyousaiNnfDlg::RecalcSummary() {
  CHokyoPattern* p = Pattern();
  if (p) p->MakeHkKukan(m_nSlip, m_pCase);
  // An empty pattern counts as none from here on: the calculation runs without reinforcement, the
  // cost field is blank and its button is disabled.
  if (p && p->GetSize() == 0) p = nullptr;
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  // Cleared first, so that when no slice list can be made the field shows nothing instead of the
  // factor from before the edit.
  m_dFsAfter[0] = m_dFsAfter[1] = NO_VALUE;
  CCalcDriver driver;
  // The surface is made current in the case before the driver sets itself up from that case.
  m_pCase->SetCurABC(m_nSlip);
  driver.CreateCalc(m_pCase);
  if (driver.CreateSliceList(m_nSlip))
    driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, m_pCase->GetPFs(temporary ? 2 : 0), m_pCase->GetPFs(1),
                      nullptr, p, &m_dFsAfter[0], &m_dFsAfter[1], m_nStage);
  if (p && p->IsGaisan()) {
    p->SetGaisanJoukenSekou(m_pCase);
    p->GetGaisanRes()->Keisan(0, 0);
  }
  ShowFs();
  const bool estimate = p && p->IsGaisan();
  if (!estimate) SetDlgItemText(IDC_COST, "");
  else SetDlgItemText(IDC_COST, p->CheckGaisanErr() ? CString("エラー") : p->GetGoukeiMoji(-1));
  GetDlgItem(IDC_COST_DETAIL)->EnableWindow(estimate);
}

// The two safety factors of the display mode: after reinforcement as last
// computed, before it from the case.
void CStage2_SyousaiNnfDlg::ShowFs() {
  SetDlgItemText(IDC_FS_AFTER, NnfFsText(m_dFsAfter[m_nDispMode]));
  const double before = m_pCase->IsRepeatCase() ? m_pCase->GetRegFs(m_nDispMode, 0) : m_pCase->GetSiteiFs(m_nDispMode);
  SetDlgItemText(IDC_FS_BEFORE, NnfFsText(before));
}

// ---- The table ----

void CStage2_SyousaiNnfDlg::FillAll() {
  CHokyoPattern* p = Pattern();
  const int n = p ? p->GetSize() : 0;
  const GridPaintHeld paintHeld(m_grid);
  m_grid.SetMaxRows(n);
  sheet::SetText(m_grid, 0, 0, CString("No."));
  for (int i = 0; i < n; ++i) {
    sheet::SetText(m_grid, COL_USE, i + 1, p->GetUseFlag2(i) ? 1 : 0);
    FillRow(i);
  }
  m_grid.SetReDraw(TRUE);
}

void CStage2_SyousaiNnfDlg::FillRow(int i) {
  CHokyoPattern* p = Pattern();
  const CHokyozai* m = p ? p->GetHokyozaiPtr(i) : nullptr;
  const long r = i + 1;
  sheet::SetText(m_grid, 0, r, Format("[%d]", i + 1));
  // Values and colours are wiped first because several cells below are written only under a
  // condition and would otherwise keep figures, orange or red from the last load case. The block
  // begins at COL_MATERIAL, which leaves the tick set by FillAll alone.
  m_grid.ClearData(COL_MATERIAL, r, COL_COUNT, r);
  sheet::SetForeColorBlock(m_grid, COL_MATERIAL, r, COL_COUNT, r, results::kBlack);
  if (!m) return;
  if (const KikakuPac* k = m->GetKikakuPacPtr()) {
    sheet::SetText(m_grid, COL_MATERIAL, r, k->Zai.m_strName);
    sheet::SetText(m_grid, COL_SIZE, r, k->Kei.m_strName);
    sheet::SetText(m_grid, COL_D, r, k->Kei.m_dSakkou, 1);
  }
  const CDPoint top = m->GetTopPoint();
  sheet::SetText(m_grid, COL_X, r, top.x, 3);
  sheet::SetText(m_grid, COL_Y, r, top.y, 3);
  const double deg = m->GetAngleDeg();
  // Gives the same kind of angle for both slope directions: -20 is shown as 20 when IsRightUpper()
  // is true, and -160 is shown as 20 when it is not.
  sheet::SetText(m_grid, COL_ANGLE, r, m_pCase->IsRightUpper() ? -deg : deg + 180.0, 2);
  sheet::SetText(m_grid, COL_L, r, m->GetTotalLength(), 3);
  sheet::SetText(m_grid, COL_EXTRA, r, m->GetYotyoLength(), 2);
  sheet::SetText(m_grid, COL_LB, r, m->GetLength(), 3);
  const double base = m->GetBaseLength(m_nSlip), move = m->GetMoveLength(m_nSlip);
  sheet::SetText(m_grid, COL_BASE, r, base, 3);
  sheet::SetText(m_grid, COL_MOVE, r, move, 3);
  CShape* slip = m_pCase->GetSuberi(m_nSlip);
  const double thetaReal = m->Calc_ThetaiReal(m_nSlip, slip, true);
  const double theta = m->Calc_Thetai(m_nSlip, slip, true);
  if (thetaReal != NO_VALUE) {
    // The corrected angle replaces the real one, in red, only when the correction is on and the
    // real one is smaller. Real -0.1 and corrected 0 give a red 0.00; real 0.2 and corrected 0
    // give a black 11.46, radians turned into degrees.
    const bool corrected = p->GetZeroHosei() && theta != NO_VALUE && thetaReal < theta;
    sheet::SetTextAndColor(m_grid, COL_THETA, r, corrected ? results::kRed : results::kBlack,
                           (corrected ? theta : thetaReal) / 3.1415926536 * 180.0, 2);
  }
  const int b = LoadCase();
  // Lets the base and the moving layer go through one loop. col is the first of two neighbouring
  // columns and the second force goes to col + 1, so the columns of a pair must stay side by side.
  struct Layer {
    double s1, s2, governing, length;
    long col;
  } const layers[2] = {
      {m->Calc_Sigma_Pb1(m_nSlip, b, m_pCase), m->Calc_Sigma_Pb2(m_nSlip, b), m->Calc_Pb(m_nSlip, b, m_pCase), base,
       COL_PB1},
      {m->Calc_Sigma_Pm1(m_nSlip, b, m_pCase), m->Calc_Sigma_Pm2(m_nSlip, b), m->Calc_Pm(m_nSlip, b, m_pCase), move,
       COL_PM1},
  };
  for (const Layer& l : layers) {
    if (l.governing == NO_VALUE || l.governing < 0) continue;
    // The smaller or otherwise governing force is found by exact comparison with l.governing and
    // marked orange: 12.5 and 9.8 with 9.8 governing give a black first cell and an orange second.
    // A first force of 0 stays blank, while a second of 0 is shown if the layer has a length.
    NnfForce(m_grid, l.col, r, l.s1, l.s1 != 0, l.s1 == l.governing ? results::kOrange : results::kBlack);
    NnfForce(m_grid, l.col + 1, r, l.s2, l.s2 > 0 || l.length > 0,
             l.s1 != l.governing ? results::kOrange : results::kBlack);
  }
  NnfForce(m_grid, COL_TB, r, m->Calc_Tb(m_nSlip, b, m_pCase), true, results::kBlack);
  NnfForce(m_grid, COL_TM, r, m->Calc_Tm_NonFrame(m_nSlip, b, m_pCase), true, results::kBlack);
}

void CStage2_SyousaiNnfDlg::FillSummaryLine() {
  CHokyoPattern* p = Pattern();
  if (!p) return;
  const int b = LoadCase();
  const double pr = m_pCase->IsRepeatCase() ? m_pCase->GetRegPr(b, m_nSlip) : m_pCase->GetSiteiPr(b);
  const double tr = p->Calc_Tr_Need(pr, m_nSlip, m_pCase);
  CString line = "… 縦間隔 ";
  if (p->GetTateKankaku() != NO_VALUE) line += Format(" = %.1f(m)", p->GetTateKankaku());
  if (tr != NO_VALUE) line += CString(" ,  1本あたりの必要抑止力 ") + Format("Tr = %.3f", tr) + "(kN/本)";
  if (p->GetHokyoKoka(0) != NO_VALUE) line += CString(" ,  補強効果係数 α") + Format(" = %.2f", p->GetHokyoKoka(0));
  SetDlgItemText(IDC_SUMMARY, line);
  // This column needs tr, which belongs to the whole pattern, so it is filled here and not in
  // FillRow. FillRow clears it, so this has to run after FillAll.
  for (int i = 0; i < p->GetSize(); ++i) {
    const CHokyozai* m = p->GetHokyozaiPtr(i);
    NnfForce(m_grid, COL_PRI, i + 1, m ? m->Calc_Pri(m_nSlip, m_pCase, tr) : NO_VALUE, true, results::kBlack);
  }
}

// ---- Editing the total length ----

void CStage2_SyousaiNnfDlg::OnLengthChange(long col, long row) {
  CHokyoPattern* p = Pattern();
  if (m_bUpdating || col != COL_L || !p || row < 1 || row > p->GetSize()) return;
  CDPoint head(sheet::GetText(m_grid, COL_X, row), sheet::GetText(m_grid, COL_Y, row));
  const double angle = sheet::GetText(m_grid, COL_ANGLE, row);
  double length = sheet::GetText(m_grid, COL_L, row);
  double move = sheet::GetText(m_grid, COL_MOVE, row);
  // The substitute serves the upper limit below and goes nowhere else.
  if (move == NO_VALUE) move = 1.0;
  // An emptied cell keeps the member as it is.
  if (length == NO_VALUE) {
    // Refilling writes to the length cell as well; the flag turns away a change event raised by
    // that until the block ends.
    const HeldSwitch<bool> updating(m_bUpdating, true);
    FillRow(static_cast<int>(row) - 1);
    return;
  }
  const CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const double unit = e->MarumeTani;
  // The limit is rounded down and the entry up, so both fit the unit. With a moving layer of 1.23,
  // Lmax 5, extra 0.1 and unit 0.5 the limit is 6.0: an entry of 4.2 becomes 4.5, and 8 becomes
  // 6.0. The limit is applied last and so wins over Lmin.
  const double upper = RoundDown(move + e->Lmax + e->YochoVal, unit);
  length = RoundUp(length, unit);
  length = std::max(e->Lmin, length);
  length = std::min(length, upper);
  // The cells hold the head point to three decimals, so what was read back may be off by up to
  // 0.0005 in X and in Y, about 0.0007 together. A registered head nearer than 0.001 is taken as
  // the same point and restores the full value: 12.3456, shown as 12.346, comes back as 12.3456.
  if (CHokyoPattern* registered = e->GetRegisteredHkPattern()) {
    double best = -1;
    CDPoint nearest;
    for (int i = 0; i < registered->GetSize(); ++i) {
      const CDPoint t = registered->GetTopPoint(i);
      const double d = Hypot(&t, &head);
      if (best < 0 || d < best) {
        best = d;
        nearest = t;
      }
    }
    if (best >= 0 && best < 0.001) head = nearest;
  }
  p->ResetLengthAngleNNF(static_cast<int>(row) - 1, m_pCase, m_nSlip, m_pSaved->GetSuiheiKankaku(), length, angle,
                         &head);
  p->SetSigmaLB();
  RecalcSummary();
  {
    const HeldSwitch<bool> updating(m_bUpdating, true);
    // The whole table is refilled under the flag. FillSummaryLine may follow after the flag is
    // released, because it writes a column that the test at the top ignores.
    FillAll();
  }
  FillSummaryLine();
  stage::SendRedraw();
}

void CStage2_SyousaiNnfDlg::OnModeSwitch() {
  m_nDispMode = 1 - m_nDispMode;
  SetDlgItemText(IDC_MODE_LABEL, m_nDispMode == 1                     ? "地震時表示"
                                 : m_pCase->GetKentouNQK(3) == 2 ? "仮設表示"
                                                                 : "常時表示");
  FillAll();
  FillSummaryLine();
  // Both safety factors follow the load case shown.
  ShowFs();
  m_pCase->SetDrawKaju(m_nDispMode);
  stage::SendRedraw();
}

// ---- Outputs and the ways out ----

CString CStage2_SyousaiNnfDlg::ClipText() {
  CString text;
  // The group headings need 21 fields to line up with the line of column names and the rows under
  // it. A group's heading stands over its first column, such as field 16 for Pb1; a column put in
  // means changing all three.
  for (int f = 1; f <= 21; ++f) {
    if (f > 1) text += "\t";
    switch (f) {
      case 3: text += "補強材の規格"; break;
      case 6: text += "配置座標"; break;
      case 9: text += "補強材の長さ"; break;
      case 12: text += "有効定着長"; break;
      case 16: text += "不動層"; break;
      case 19: text += "移動層"; break;
      default: break;
    }
  }
  text +=
      "\n補強材No.\t使用\t材料名\t呼び径\t削孔径 D(mm)\t距離 X(m)\t標高 Y(m)\t打設角度 (°)\t全長 (m)\t余長 (m)\t挿入長 LB(m)\t"
      "定着長 L(m)\t移動層厚 La(m)\tθi (°)\t必要引張力 Pri(kN)\tPb1 (kN)\tPb2 (kN)\tTb (kN)\tPm1 (kN)\tPm2 (kN)\tTm (kN)\n";
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    // Starts at 0 so that the member number from the row header is copied too; the tick is written
    // as a circle or left empty.
    for (long c = 0; c <= COL_COUNT; ++c) {
      if (c > 0) text += "\t";
      if (c == COL_USE) text += sheet::GetTextInt(m_grid, c, r) == 1 ? "○" : "";
      else text += sheet::GetTextStr(m_grid, c, r);
    }
    text += "\n";
  }
  return text;
}

void CStage2_SyousaiNnfDlg::OnOK() {
  CHokyoPattern* p = Pattern();
  // A refused confirmation keeps the dialog open, and the edits stay in the pattern.
  if (p && !cond::ConfirmDrillLength(m_pCase, p)) return;
  results::KeepAdjusted(m_pCase, p, m_pSaved);
  EndDialog(IDOK);
}

void CStage2_SyousaiNnfDlg::OnCancel() {
  results::GiveBackAdjusted(m_pCase, m_pSaved);
  EndDialog(IDCANCEL);
}
