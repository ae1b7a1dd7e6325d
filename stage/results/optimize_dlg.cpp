/*
 * Searches for better member lengths from the decided arrangement, lists the candidates found and
 * lets the user adopt one. OnInitDialog settles which slip surface each safety-factor column
 * stands for and prepares a calculation driver for it; OnRun then has m_pDecided calculate, and
 * FillList works out factors and costs for the result. Grid row r shows element r - 1 of m_pList,
 * the result array of the case's COptimizeLength. Browsing points the case at a listed candidate,
 * so OnOK and OnCancel both put m_pDecided back before the dialog ends. The conditions dialog
 * edits the same COptimizeLength that the run reads.
 */
#include "stage/results/optimize_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stability/calc_driver.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/judgement.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/long_work.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "stage/results/result_texts.h"

namespace {
using OD = CStage2_OptimizeDlg;

// An uncalculated factor gives an empty text. From 10000 upwards, in either sign, the exponential
// form keeps the text short enough for the column: 9999 is written normally, 10000 is not.
CString OptimizeFsText(double fs) {
  if (fs == NO_VALUE) return CString();
  if (std::fabs(fs) >= 10000.0) return ExpStr(fs, 2, false);
  return CUnitFilter::ValidValStr(fs, 13);
}
}  // namespace

// The calculation reports to this object, which passes each call on to the bar in the dialog and
// keeps its own state in step.
void CStage2_OptimizeDlg::Progress::SetRange32(int lower, int upper) {
  CProgressCtrl::SetRange32(lower, upper);
  dlg_.Item<CProgressBar>(IDC_PROGRESS)->SetRange32(lower, upper);
}

int CStage2_OptimizeDlg::Progress::SetPos(int pos) {
  dlg_.Item<CProgressBar>(IDC_PROGRESS)->SetPos(pos);
  return CProgressCtrl::SetPos(pos);
}

CStage2_OptimizeDlg::CStage2_OptimizeDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_RUN, &OD::OnRun);
  On(BN_CLICKED, IDC_CONDITIONS, &OD::OnConditions);
  On(BN_CLICKED, IDC_DETAIL, &OD::OnDetail);
  On(BN_CLICKED, IDC_COST, [this] { OnCostViewer(false); });
  On(BN_CLICKED, IDC_COST_ERR, [this] { OnCostViewer(true); });
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ClipText()); });
  m_resize.Bind(this);
}

CStage2_OptimizeDlg::~CStage2_OptimizeDlg() = default;

void CStage2_OptimizeDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CStage2_OptimizeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Pattern 3 is the arrangement the search starts from. Everything below dereferences it, so the
  // dialog ends without one.
  if (!m_pCase || !m_pCase->GetHkPattern(3)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), 300, 1500, 1000);
  m_resize.AddCtrl(this, GetDlgItem(IDC_RUN), true, false, false, false, false);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  for (int id : {IDC_DETAIL, IDC_COST, IDC_COST_ERR, IDC_COPY})
    m_resize.AddCtrl(this, GetDlgItem(id), false, true, false, false, false);
  for (int id : {IDOK, IDCANCEL}) m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, false);
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  m_pDecided = m_pCase->GetHkPattern(3);
  const int type = m_pCase->GetKohoType();
  if (m_nStage == 3) {
    m_surface[0] = type == results::kMethodSerac ? 4 : 3;
  } else if (m_pCase->IsRepeatCase()) {
    // A surface of -1 marks a column without a slip surface: it gets no driver, and ComputeFs
    // stores NO_VALUE for it.
    for (int k = 0; k < 3; ++k) m_surface[k] = m_pCase->GetSuberiST1(k) ? k : -1;
  } else {
    m_surface[0] = 0;
  }
  for (int k = 0; k < 3; ++k) {
    if (m_surface[k] < 0) continue;
    // The slices depend on the surface and not on the candidate, so they are built once here and
    // reused by ComputeFs for each row.
    m_drivers[k] = std::make_unique<CCalcDriver>();
    m_drivers[k]->CreateCalc(m_pCase);
    m_drivers[k]->CreateSliceList(m_surface[k]);
  }
  SetDlgItemText(IDC_FSP, CUnitFilter::ValidValStr(m_pCase->GetPFs(0), 14));
  m_grid.Events().click = [this](long col, long row) { OnGridClick(col, row); };
  // Moving to another row shows that candidate in the drawing. A move to the header, or with no
  // results, finds no candidate and changes nothing. The false flag accompanies a pattern that
  // still belongs to the result array; OnOK passes true with its own copy.
  m_grid.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    CHokyoPattern* p = Candidate(newRow);
    if (!p) return;
    m_pCase->SetHkPattern(p, false);
    stage::SendRedraw();
    EnableCostButtons(p, newRow);
  };
  ShowConditions();
  SetupColumns();
  FillList();
  GetDlgItem(IDC_PROGRESS)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CStage2_OptimizeDlg::ShowConditions() {
  const COptimizeLength* o = m_pCase->GetOptimLen();
  SetDlgItemText(IDC_METHOD, o->m_nChangeMethod == 1 ? "斜め形状で変化" : "同時に同じ長さで変化");
  SetDlgItemText(IDC_PITCH, CUnitFilter::ValidValStr(o->m_dCalcPitch, 57));
  // An unset unit is stored as a negative number and shown as an empty text.
  SetDlgItemText(IDC_UNIT, o->m_nChangeUnit > 0 ? Format("%d", o->m_nChangeUnit) : CString());
  SetDlgItemText(IDC_MIN_TOTAL, CUnitFilter::ValidValStr(o->m_dMinTotal, 57));
  CString direction;
  switch (o->m_nAdjustDir) {
    case 0: direction = "下 → 上"; break;
    case 1: direction = "上 → 下"; break;
    case 2:
      direction = o->m_nRangeFrom < 0 || o->m_nRangeTo < 0 ? CString("? ～ ?")
                                                             : Format("%d ～ %d", o->m_nRangeFrom, o->m_nRangeTo);
      break;
    default: break;
  }
  SetDlgItemText(IDC_DIRECTION, direction);
}

void CStage2_OptimizeDlg::SetupColumns() {
  const int n = m_pDecided->GetSize();
  // Six fixed columns come first (check, three factors, cost, total length), then one per member
  // of the decided arrangement: 5 members make 11 columns, with No.1 in column 7.
  m_grid.SetMaxCols(n + 6);
  const bool line = m_pCase->GetRepeatStyleCase() != 0;
  sheet::SetText(m_grid, COL_CHECK, 0, CString("選\n択"));
  const char* const arcs[3] = {"安全率\n円弧A", "安全率\n円弧B", "安全率\n円弧C"};
  const char* const lines[3] = {"安全率\n直線A", "安全率\n直線B", "安全率\n直線C"};
  for (int k = 0; k < 3; ++k) sheet::SetText(m_grid, COL_FS_A + k, 0, CString(line ? lines[k] : arcs[k]));
  sheet::SetText(m_grid, COL_COST, 0, CString("施工10m当り\n概算工事費"));
  sheet::SetText(m_grid, COL_SIGMA_LB, 0, CString("1断面当\nり ΣLB"));
  for (int i = 0; i < n; ++i) {
    sheet::SetText(m_grid, COL_FIRST_LB + i, 0, Format("No.%d\nLB", i + 1));
    m_grid.SetColWidth(COL_FIRST_LB + i, 6);
  }
  const bool single = m_nStage != 2 || !m_pCase->IsRepeatCase();
  // Replaces the title of column A written above; with a single surface it stands for the only
  // factor, and B and C are hidden.
  if (single) sheet::SetText(m_grid, COL_FS_A, 0, CString("安全率\nFs"));
  sheet::SetColHidden(m_grid, COL_FS_B, single);
  sheet::SetColHidden(m_grid, COL_FS_C, single);
}

CHokyoPattern* CStage2_OptimizeDlg::Candidate(long row) const {
  // Row 0 is the header, so row 1 is element 0. Callers rely on the null result for a header row
  // or a missing list.
  return m_pList && row >= 1 ? m_pList->GetHokyoPtn(static_cast<int>(row) - 1) : nullptr;
}

// The normal and earthquake safety factors of the candidate on each column's
// surface, stored into it.
void CStage2_OptimizeDlg::ComputeFs(CHokyoPattern* p) {
  for (int k = 0; k < 3; ++k) {
    const int s = m_surface[k];
    const bool registered =
        s >= 0 && (m_nStage == 3 ? m_pCase->GetSuberiST3(s) != nullptr : m_pCase->GetSuberiST1(s) != nullptr);
    // NO_VALUE is stored when a surface cannot be calculated, so a factor from an earlier
    // calculation does not linger in the candidate.
    double fs = NO_VALUE, fse = NO_VALUE;
    if (registered && m_drivers[k]) {
      m_pCase->SetCurABC(s);
      // The first four results are passed as null because only the factors with members are wanted
      // here. A candidate without rows is passed as no pattern at all.
      m_drivers[k]->KeisanFsPr(nullptr, nullptr, nullptr, nullptr, m_pCase->GetPFs(0), m_pCase->GetPFs(1), nullptr,
                               p->GetSize() > 0 ? p : nullptr, &fs, &fse, m_nStage);
    }
    // The factors are filed under the column number k, not the surface number; the detail dialog
    // reads them back by the same index.
    p->SetFs(0, k, fs);
    p->SetFs(1, k, fse);
  }
}

void CStage2_OptimizeDlg::FillList() {
  const int n = m_pList ? m_pList->GetSize() : 0;
  m_grid.SetMaxRows(n);
  if (n == 0) {
    // Without results the cost button follows the decided arrangement, and row 0 keeps the error
    // button off.
    EnableCostButtons(m_pDecided, 0);
    return;
  }
  m_grid.ClearData(1, 1, m_grid.GetMaxCols(), n);
  const double fsp = m_pCase->GetPFs(0);
  for (int r = 1; r <= n; ++r) {
    CHokyoPattern* p = Candidate(r);
    ComputeFs(p);
    CString cost;
    if (p->IsGaisan()) {
      // The estimate needs the construction conditions from the case before Keisan, and its error
      // state is asked for only after that calculation.
      p->SetGaisanJoukenSekou(m_pCase);
      p->GetGaisanRes()->Keisan(0, 0);
      cost = p->CheckGaisanErr() ? CString("エラー") : p->GetGoukeiMoji(-1);
    }
    sheet::SetText(m_grid, COL_CHECK, r, CString("0"));
    for (int k = 0; k < 3; ++k) {
      // Only the normal factor is listed and coloured against the target; the earthquake one is
      // stored for the detail dialog.
      const double fs = p->GetFs(0, k);
      sheet::SetTextAndColor(m_grid, COL_FS_A + k, r, judge::FsColour(fs, fsp, results::kBlack, results::kRed, results::kBlue),
                             OptimizeFsText(fs));
    }
    sheet::SetText(m_grid, COL_COST, r, cost);
    sheet::SetText(m_grid, COL_SIGMA_LB, r, CUnitFilter::ValidValStr(p->GetLengthTotal(), 57));
    for (int i = 0; i < p->GetSize(); ++i)
      sheet::SetText(m_grid, COL_FIRST_LB + i, r, CUnitFilter::ValidValStr(p->GetHokyozaiPtr(i)->GetLength(), 57));
  }
  sheet::SetLock(m_grid, 1, 1, m_grid.GetMaxCols(), n, true);
  // Has to follow the loop, because the state of the error button is read from the cost cell of
  // row 1.
  EnableCostButtons(m_pDecided, 1);
}

void CStage2_OptimizeDlg::EnableCostButtons(CHokyoPattern* p, long row) {
  const bool estimate = p && p->IsGaisan();
  GetDlgItem(IDC_COST)->EnableWindow(estimate);
  // The cell text itself tells whether the estimate failed, so this string has to match the one
  // FillList writes.
  GetDlgItem(IDC_COST_ERR)->EnableWindow(estimate && row >= 1 && row <= m_grid.GetMaxRows() &&
                                         sheet::GetTextStr(m_grid, COL_COST, row) == "エラー");
}

bool CStage2_OptimizeDlg::CheckConditions() {
  const COptimizeLength* o = m_pCase->GetOptimLen();
  const int rows = m_pDecided->GetSize();
  // A unit left unset is stored as -1 and fails here. With direction 2 both ends must also lie
  // within the rows: a range of 2 to 9 on 7 rows is refused.
  bool ok = o->m_nChangeUnit >= 1;
  // A range stored before rows were deleted may lie beyond the rows.
  if (o->m_nAdjustDir == 2)
    ok = ok && o->m_nRangeFrom >= 1 && o->m_nRangeTo >= 1 && o->m_nRangeFrom <= rows && o->m_nRangeTo <= rows;
  ok = ok && o->m_dCalcPitch >= 0.001 && o->m_dMinTotal >= 0.001 && o->m_dMinL2Opt >= 0.001;
  if (!ok) AfxMessageBox("条件設定が正しくされているか確認してください");
  return ok;
}

// Only clears the flag and hides the bar. The buttons are unlocked by OnRun, once CalcOptimizeProc
// has returned.
void CStage2_OptimizeDlg::StopRun() {
  CHokyoPattern::SetRunningFlag(0);
  GetDlgItem(IDC_PROGRESS)->ShowWindow(SW_HIDE);
}

void CStage2_OptimizeDlg::OnRun() {
  // The button is the run's 中止 while a run is under way: a press never
  // starts a second run inside the first.
  if (m_bRunning) {
    StopRun();
    return;
  }
  if (plat::RefuseDuringLongWork()) return;
  if (!CheckConditions()) return;
  // The run button is left out of this list, since it has to stay usable to stop the run.
  const int locked[] = {IDCANCEL, IDOK, IDC_DETAIL, IDC_CONDITIONS};
  // However the run ends (one that runs out of memory is told by the
  // window's event), the window answers again: its buttons unlocked, its
  // 中止 the 計算開始 again, no progress shown.
  struct Ended {
    CStage2_OptimizeDlg& dlg;
    const int (&locked)[4];
    // The two flags are reset before the try block, so they are cleared even if a window call
    // throws. An exception leaving a destructor would end the program, hence the catch.
    ~Ended() {
      dlg.m_bRunning = false;
      CHokyoPattern::SetRunningFlag(0);
      try {
        dlg.SetDlgItemText(IDC_RUN, "計算開始");
        dlg.GetDlgItem(IDC_PROGRESS)->ShowWindow(SW_HIDE);
        for (int id : locked) dlg.GetDlgItem(id)->EnableWindow(TRUE);
      } catch (...) {
        // Not even the window's texts could be set: it stays as it is.
      }
    }
  } ended{*this, locked};
  // Dropping the list and its rows first means that no grid event can reach a candidate while the
  // run is replacing them.
  m_pList = nullptr;
  m_grid.SetMaxRows(0);
  for (int id : locked) GetDlgItem(id)->EnableWindow(FALSE);
  SetDlgItemText(IDC_RUN, "中止");
  CHokyoPattern::SetRunningFlag(1);
  GetDlgItem(IDC_PROGRESS)->ShowWindow(SW_SHOW);
  // The run releases the candidates of the last one: the case must not
  // show one of them when it starts.
  m_pCase->SetHkPattern(m_pDecided, false);
  m_bRunning = true;
  m_pDecided->CalcOptimizeProc(m_pCase, &m_progress, this, IDC_RUN);
  // A stopped run comes through here as well, and the list then shows whatever the array holds.
  m_pList = m_pCase->GetOptimLen()->GetResArray();
  FillList();
  m_grid.SetFocus();
}

void CStage2_OptimizeDlg::OnConditions() {
  COptimizeLength* o = m_pCase->GetOptimLen();
  // The conditions dialog limits the range fields to 1 up to this count, so it is refreshed before
  // each opening.
  o->m_nRowCount = m_pDecided->GetSize();
  COptimizeJoukenDlg dlg(this);
  dlg.SetOptimizeLength(o);
  if (dlg.DoModal() == IDOK) ShowConditions();
}

void CStage2_OptimizeDlg::OnGridClick(long col, long row) {
  if (col != COL_CHECK || !Candidate(row)) return;
  // The column works as a single choice that can be cleared. Clicking row 3 while row 1 is checked
  // moves the mark to row 3; clicking row 3 again leaves none.
  const bool was = sheet::GetTextInt(m_grid, COL_CHECK, row) == 1;
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) sheet::SetText(m_grid, COL_CHECK, r, CString("0"));
  if (!was) sheet::SetText(m_grid, COL_CHECK, row, CString("1"));
}

void CStage2_OptimizeDlg::OnDetail() {
  CHokyoPattern* p = Candidate(m_grid.GetActiveRow());
  if (!p) return;
  // The detail dialog reads stored factors from the candidate, so they are calculated again just
  // before it opens.
  ComputeFs(p);
  CStage2_KekkaSyousaiDlg dlg(this);
  dlg.SetCase(m_pCase);
  dlg.SetPattern(p);
  dlg.DoModal();
}

void CStage2_OptimizeDlg::OnCostViewer(bool errors) {
  CHokyoPattern* p = Candidate(m_grid.GetActiveRow());
  if (!p) {
    AfxMessageBox("計算結果の行を選択してください");
    return;
  }
  if (errors) m_pCase->GaisanErrDlgShow(p);
  else m_pCase->GaisanUtiwakeDlgShow(p);
}

CString CStage2_OptimizeDlg::ClipText() {
  const bool three = m_nStage == 2 && m_pCase->IsRepeatCase();
  const bool line = m_pCase->GetRepeatStyleCase() != 0;
  CString text = !three ? "安全率 Fs\t"
                 : line ? "安全率 直線A\t安全率 直線B\t安全率 直線C\t"
                        : "安全率 円弧A\t安全率 円弧B\t安全率 円弧C\t";
  text += "施工10m当たり概算工事費\t1断面当たり総削孔長 ΣLB(m)";
  const long cols = m_grid.GetMaxCols();
  // Column 7 is the first member column, hence the 6 taken off to get its number.
  for (long c = COL_FIRST_LB; c <= cols; ++c) text += Format("\t削孔長[No.%d] LB(m)", static_cast<int>(c - 6));
  text += "\n";
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    text += sheet::GetTextStr(m_grid, COL_FS_A, r);
    if (three) text += "\t" + sheet::GetTextStr(m_grid, COL_FS_B, r) + "\t" + sheet::GetTextStr(m_grid, COL_FS_C, r);
    text += "\t" + sheet::GetTextStr(m_grid, COL_COST, r);
    text += "\t" + sheet::GetTextStr(m_grid, COL_SIGMA_LB, r);
    for (long c = COL_FIRST_LB; c <= cols; ++c) text += "\t" + sheet::GetTextStr(m_grid, c, r);
    text += "\n";
  }
  return text;
}

void CStage2_OptimizeDlg::ReleaseDrivers() {
  for (auto& d : m_drivers) d.reset();
}

void CStage2_OptimizeDlg::OnOK() {
  if (m_bRunning) return;
  long checked = 0;
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r)
    if (sheet::GetTextInt(m_grid, COL_CHECK, r) == 1) checked = r;
  // With results on show, one must be checked. Before any run there is nothing to choose, and OK
  // closes with the decided arrangement kept.
  if (m_pList && checked == 0) {
    AfxMessageBox("選択チェックマークをオンにしてください");
    return;
  }
  ReleaseDrivers();
  m_pCase->SetHkPattern(m_pDecided, false);
  // The case receives a copy, because the listed candidates belong to the result array and are
  // released by the next run. With nothing checked, Candidate(0) is null and m_pDecided stays.
  if (CHokyoPattern* p = Candidate(checked)) m_pCase->SetHkPattern(p->CopyObject(true), true);
  EndDialog(IDOK);
}

void CStage2_OptimizeDlg::OnCancel() {
  // The dialog's × and Escape during a run are refused with a word before
  // they come here, as every request but 中止 is, and the run goes on; a
  // call that comes here all the same during a run stops it as 中止 does,
  // and the dialog stays.
  if (m_bRunning) {
    StopRun();
    return;
  }
  ReleaseDrivers();
  // Both pointers can be null when OnInitDialog ended the dialog early.
  if (m_pCase && m_pDecided) m_pCase->SetHkPattern(m_pDecided, false);
  EndDialog(IDCANCEL);
}

// ---- The conditions (140) ----

BOOL COptimizeJoukenDlg::OnInitDialog() {
  CMyDialog::OnInitDialog();
  if (!m_pOpt) return TRUE;
  Item<CZ_Edit>(IDC_PITCH)->SetValue(m_pOpt->m_dCalcPitch);
  Item<CZ_Edit>(IDC_MIN_TOTAL)->SetValue(m_pOpt->m_dMinTotal);
  Item<CZ_Edit>(IDC_MIN_L2)->SetValue(m_pOpt->m_dMinL2Opt);
  // Negative whole numbers mean unset and appear as empty fields; OnOK turns an empty field back
  // into -1.
  Item<CZ_Edit>(IDC_UNIT)->SetValue(m_pOpt->m_nChangeUnit < 0 ? NO_VALUE : m_pOpt->m_nChangeUnit);
  Item<CZ_Edit>(IDC_FROM)->SetValue(m_pOpt->m_nRangeFrom < 0 ? NO_VALUE : m_pOpt->m_nRangeFrom);
  Item<CZ_Edit>(IDC_TO)->SetValue(m_pOpt->m_nRangeTo < 0 ? NO_VALUE : m_pOpt->m_nRangeTo);
  CheckRadioButton(IDC_SAME, IDC_SLANTED, m_pOpt->m_nChangeMethod == 1 ? IDC_SLANTED : IDC_SAME);
  const int dir[3] = {IDC_UP, IDC_DOWN, IDC_RANGE};
  for (int k = 0; k < 3; ++k) CheckDlgButton(dir[k], m_pOpt->m_nAdjustDir == k ? 1 : 0);
  for (int id : {IDC_UP, IDC_DOWN, IDC_RANGE}) On(BN_CLICKED, id, [this] { ApplyDirection(); });
  for (int id : {IDC_FROM, IDC_TO}) Item<CZ_Edit>(id)->SetRange(1, m_pOpt->m_nRowCount);
  ApplyDirection();
  return TRUE;
}

// Called on opening and at each click on a direction. The range fields are only disabled, so their
// numbers survive a change of direction and are still stored by OnOK.
void COptimizeJoukenDlg::ApplyDirection() {
  const bool range = IsDlgButtonChecked(IDC_RANGE) != 0;
  for (int id : {IDC_FROM, IDC_TO}) GetDlgItem(id)->EnableWindow(range);
}

void COptimizeJoukenDlg::OnOK() {
  if (m_pOpt) {
    auto whole = [this](int id) {
      const double v = Item<CZ_Edit>(id)->GetValue();
      return v == NO_VALUE ? -1 : static_cast<int>(v);
    };
    m_pOpt->m_dCalcPitch = Item<CZ_Edit>(IDC_PITCH)->GetValue();
    m_pOpt->m_dMinTotal = Item<CZ_Edit>(IDC_MIN_TOTAL)->GetValue();
    m_pOpt->m_dMinL2Opt = Item<CZ_Edit>(IDC_MIN_L2)->GetValue();
    m_pOpt->m_nChangeUnit = whole(IDC_UNIT);
    m_pOpt->m_nRangeFrom = whole(IDC_FROM);
    m_pOpt->m_nRangeTo = whole(IDC_TO);
    m_pOpt->m_nChangeMethod = IsDlgButtonChecked(IDC_SLANTED) ? 1 : 0;
    // The three buttons map to 2 for a range, 1 for downwards and 0 for upwards, the same numbers
    // that ShowConditions turns into text.
    m_pOpt->m_nAdjustDir = IsDlgButtonChecked(IDC_RANGE) ? 2 : IsDlgButtonChecked(IDC_DOWN) ? 1 : 0;
  }
  EndDialog(IDOK);
}
