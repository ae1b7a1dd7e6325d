// The member adjustment table: opening, the safety factors and estimate of
// the summary, and the rows of the table.
#include "stage/results/syousai_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/adjust_finish.h"
#include "stage/results/result_texts.h"

namespace results {
// Passing 1e300 as the limit keeps ValueText out of its own exponent branch, so the switch happens
// here and only beyond 100000: 12345.6 keeps its decimals, where FsText would already write it in
// exponent form.
CString AfterFsText(double v) {
  if (v == NO_VALUE) return CString();
  if (std::fabs(v) > 100000.0) return ExpStr(v, 2, false);
  return ValueText(v, 13, 1e300);
}
}  // namespace results

namespace {
using SY = CStage2_SyousaiDlg;

// A force that does not apply is written as an empty text rather than skipped, so that refilling a
// row also clears the figure left from the previous surface or load case.
void SyousaiTableForce(CSpreadSheet60& g, long col, long row, double v, bool shown, COLORREF colour) {
  if (shown && v != NO_VALUE) sheet::SetTextAndColor(g, col, row, colour, v, 3);
  else sheet::SetText(g, col, row, CString());
}

// The index is the surface number. GetSurfaceFromCombo finds the surface by comparing the combo's
// text with these strings, so the labels work as keys and must stay distinct within each table.
const char* const kSurfaceArcs[3] = {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"};
const char* const kSurfaceLines[3] = {"直線Ａ", "直線Ｂ", "直線Ｃ"};
}  // namespace

CStage2_SyousaiDlg::CStage2_SyousaiDlg(CWnd* parent) : CDialog(IDD, parent) {
  // NO_VALUE marks a figure as not computed, and AfterFsText turns it into an empty label. A zero
  // here would be shown as a real safety factor.
  for (int i = 0; i < 3; ++i) m_dFsBefore[i] = m_dFsAfter[i] = m_dFsa[i] = NO_VALUE;
  m_dMyu = m_dRamda = NO_VALUE;
  On(BN_CLICKED, IDC_MODE_SWITCH, &SY::OnModeSwitch);
  On(CBN_SELCHANGE, IDC_SURFACE, &SY::OnSurfaceChange);
  On(BN_CLICKED, IDC_DELETE, &SY::OnDelete);
  On(BN_CLICKED, IDC_INSERT, &SY::OnInsert);
  On(BN_CLICKED, IDC_SPEC, &SY::OnSpecChange);
  On(BN_CLICKED, IDC_PARTS, &SY::OnPartsChange);
  On(BN_CLICKED, IDC_OPTIMIZE, &SY::OnOptimize);
  On(BN_CLICKED, IDC_TPA_GRAPH, &SY::OnTpaGraph);
  // The arrangement is fetched at the click, not captured here: the constructor runs before
  // SetDataPtr, when there is no case yet.
  On(BN_CLICKED, IDC_COST_DETAIL, [this] { m_pCase->GaisanUtiwakeDlgShow(Pattern()); });
  On(BN_CLICKED, IDC_DAYS_DETAIL, [this] { m_pCase->GaisanDaysUtiwakeDlgShow(Pattern()); });
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ClipText()); });
  m_resize.Bind(this);
}

// A table that goes without OK or Cancel (it failed as it ran) gives the
// decided arrangement back as Cancel does: no edit of it, no member chosen,
// no load case drawn.
CStage2_SyousaiDlg::~CStage2_SyousaiDlg() { results::GiveBackUnfinished(m_pCase, m_pSaved); }

// To be called before the dialog opens: OnInitDialog ends with IDCANCEL at once when there is no
// case or the case has no decided arrangement.
void CStage2_SyousaiDlg::SetDataPtr(CCase* c, int slip, int stage, CKikaku* kikaku, CPartsPeculiar* parts) {
  m_pCase = c;
  m_nSlip = slip;
  m_nStage = stage;
  m_pKikaku = kikaku;
  m_pParts = parts;
}

void CStage2_SyousaiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

void CStage2_SyousaiDlg::OnEnterKey(CWnd* focus) { cond::EnterPressesOnlyOk(*this, focus); }

CHokyoPattern* CStage2_SyousaiDlg::Pattern() const { return m_pCase ? m_pCase->GetHkPattern(3) : nullptr; }

// When entry B stands in for surface A (see FillSurfaceCombo), m_nSlip stays 1 so that the choice
// is remembered, but the row figures are computed with surface 0.
int CStage2_SyousaiDlg::TableSlip() const {
  return m_pCase->GetKohoType() == results::kMethodSerac && m_bSeracAlias && m_nSlip == 1 ? 0 : m_nSlip;
}

// With setting 1 the rows follow the displayed mode, 0 or 1. Any other setting is itself the load
// case: for 2 the rows are computed for case 2 whatever m_nDispMode holds.
int CStage2_SyousaiDlg::TableLoadCase() const {
  const int k = m_pCase->GetKentouNQK(2);
  return k == 1 ? m_nDispMode : k;
}

// The order matters: the combo is filled before the summary that reads it, the columns are hidden
// or locked before the rows are written, and the surface taken from the combo replaces m_nSlip
// near the end, after which the table is filled again.
BOOL CStage2_SyousaiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase || !Pattern()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_bBusy = true;
  const int type = m_pCase->GetKohoType();
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), 250,
                rc.Width() + 143 + (type == results::kMethodStandard ? 128 : 0), 1000);
  m_resize.AddCtrl(this, GetDlgItem(IDC_LINE), false, false, true, false, false);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  for (int id : {IDC_OPTIMIZE, IDC_COPY}) m_resize.AddCtrl(this, GetDlgItem(id), false, true, false, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_SUPPLEMENT), false, true, true, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_TPA_GRAPH), true, false, false, false, false);
  for (int id : {IDOK, IDCANCEL}) m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, false);
  const bool standard = type == results::kMethodStandard;
  sheet::SetColHidden(m_grid, COL_PART, !standard);
  GetDlgItem(IDC_PARTS)->ShowWindow(standard ? SW_SHOW : SW_HIDE);
  if (standard) {
    // The standard method has the part column and button: the window is
    // 140 pixels wider, the table with it.
    sheet::SetLock(m_grid, COL_EXTRA, -1, false);
    CRect wide;
    GetWindowRect(&wide);
    wide.right += 140;
    MoveWindow(wide);
    m_resize.Resize(&wide);
  } else {
    // The insert and delete buttons and their note take the place of the
    // hidden part button.
    CRect parts, insert;
    GetDlgItem(IDC_PARTS)->GetWindowRect(&parts);
    GetDlgItem(IDC_INSERT)->GetWindowRect(&insert);
    // Both rectangles are still in screen coordinates, so their difference is a plain shift. With
    // the part button at 300 and the insert button at 420, dx is -116 and the insert button lands
    // at 304; the delete button and the note keep their distance to it.
    const int dx = parts.left - insert.left + 4;
    for (int id : {static_cast<int>(IDC_INSERT), static_cast<int>(IDC_DELETE), static_cast<int>(IDC_NOTE)}) {
      CRect rc;
      GetDlgItem(id)->GetWindowRect(&rc);
      // MoveWindow on a child control takes coordinates relative to the dialog's client area,
      // while GetWindowRect gives screen ones.
      ScreenToClient(&rc);
      rc.OffsetRect(dx, 0);
      GetDlgItem(id)->MoveWindow(rc);
    }
  }
  GetDlgItem(IDC_MODE_SWITCH)->SetToolTipText("結果の表示切り替え");
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  GetDlgItem(IDC_SUPPLEMENT)->ShowWindow(SW_HIDE);
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  const bool quake = m_pCase->IsQuake(m_nStage) != 0;
  m_nDispMode = 0;
  SetDlgItemText(IDC_MODE_LABEL, temporary ? "仮設表示" : "常時表示");
  // The load case can be switched only where there are two to show: a temporary case has a single
  // one, and without an earthquake the normal one stands alone.
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(quake && !temporary);
  m_bInitialised = 0;
  // Must come before UpdateSummary, which reads the combo's selection; it may also move m_nSlip to
  // a surface that exists.
  FillSurfaceCombo();
  UpdateSummary();
  // The decided arrangement is edited in place from here on, so the copy has to exist before the
  // first edit can happen. If the dialog ended earlier, m_pSaved is still null when the destructor
  // passes it on.
  m_pSaved = Pattern()->CopyObject(false);
  m_pSaved->SetStageSettings(m_pCase, 3);
  Pattern()->SetCurSel(0);
  // The first member's values are kept in the dialog. With an empty arrangement they stay at
  // NO_VALUE and m_nSck at 0.
  if (const CHokyozai* first = Pattern()->GetHokyozaiPtr(0)) {
    m_nSck = first->GetSckId();
    for (int i = 0; i < 3; ++i) m_dFsa[i] = first->GetFsa(i);
    m_dMyu = first->GetMyu();
    m_dRamda = first->GetRamda();
  }
  // Tested while m_nSlip still holds kDetailSlip; the surface read from the combo further down can
  // overwrite it. The view is for reading, so the editing buttons and OK go and the cancel button
  // becomes the close button.
  if (IsDetailView()) {
    for (int id : {static_cast<int>(IDC_INSERT), static_cast<int>(IDC_DELETE), static_cast<int>(IDC_NOTE), static_cast<int>(IDC_OPTIMIZE), static_cast<int>(IDC_SPEC), static_cast<int>(IDC_PARTS), static_cast<int>(IDOK)})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
    SetWindowText("補強材の詳細情報");
    sheet::SetColHidden(m_grid, COL_USE, true);
    sheet::SetLock(m_grid, COL_USE, -1, COL_ANGLE, -1, true);
  }
  if (!Pattern()->IsGaisan()) GetDlgItem(IDC_COST_DETAIL)->EnableWindow(FALSE);
  m_grid.Events().change = [this](long col, long row) { OnCellChange(col, row); };
  m_grid.Events().buttonClicked = [this](long col, long row, short state) { OnCheck(col, row, state); };
  m_grid.Events().keyDown = [this](short* key, short shift) { OnKey(key, shift); };
  m_grid.Events().leaveCell = [this](long, long row, long, long newRow, BOOL*) {
    // Grid rows count from 1 and members from 0, so entering row 3 selects member 2. Moves within
    // a row, and a new row below 1, leave the selection and the view as they are.
    if (newRow != row && newRow >= 1 && Pattern()) {
      Pattern()->SetCurSel(static_cast<int>(newRow) - 1);
      stage::SendRedraw();
    }
  };
  FillTable();
  m_bInitialised = 1;
  // The view is set to the load case the table shows, which at opening is 0.
  if (quake && !m_pCase->IsKasetu()) m_pCase->SetDrawKaju(m_nDispMode);
  stage::SendRedraw();
  Pattern()->SetCurSel(0);
  const int surface = GetSurfaceFromCombo();
  // Without a repeated search the combo holds a text that is in neither label table, so -1 comes
  // back and the slip given to SetDataPtr stays. Otherwise the rows written above may belong to
  // another surface and are filled again.
  if (surface != -1) {
    m_nSlip = surface;
    FillTable();
  }
  m_bBusy = false;
  // Comes after the general button layout because it overrides it: the insert and delete buttons
  // moved above are hidden again for this method, the head positions are locked, and the cost and
  // days fields are taken away.
  if (type == results::kMethodSerac) {
    sheet::SetLock(m_grid, COL_X, -1, COL_Y, -1, true);
    GetDlgItem(IDC_INSERT)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_DELETE)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_NOTE, m_pCase->GetStg2EnginePtr()->GetIncident()->SeracRule == 4
                                 ? "※任意パネルの場合、水平間隔は変更できません。"
                                 : "※水平間隔は 1.8m, 0.9m のみ入力できます。");
    for (int id : {IDC_COST_DETAIL, IDC_COST, IDC_COST_LABEL, IDC_COST_UNIT, IDC_DAYS_UNIT, IDC_DAYS_DETAIL, IDC_DAYS,
                   IDC_DAYS_LABEL})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  } else if (type == results::kMethodHalu) {
    SetDlgItemText(IDC_NOTE, "※水平間隔は 1.8m, 0.9m のみ入力できます。(標準、ハーフが切り替わります)");
  }
  return TRUE;
}

// Lists the surfaces that have a result and notes the surface behind each entry. With the alias, A
// exists and B does not, yet both labels are added and both stand for surface 0, so
// m_surfaceOfEntry begins 0, 0.
void CStage2_SyousaiDlg::FillSurfaceCombo() {
  auto* combo = Item<CComboBox>(IDC_SURFACE);
  combo->ResetContent();
  for (int& s : m_surfaceOfEntry) s = -1;
  m_bSeracAlias = false;
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  if (m_nStage == 2 && repeat) {
    const bool line = m_pCase->GetRepeatStyleCase() != 0;
    const bool quake = m_pCase->IsQuake(m_nStage) != 0;
    const bool temporary = m_pCase->GetKentouNQK(2) == 2;
    const bool a = m_pCase->GetSuberiST1(0) != nullptr, b = m_pCase->GetSuberiST1(1) != nullptr;
    m_bSeracAlias = m_pCase->GetKohoType() == results::kMethodSerac && quake && !temporary && a && !b;
    int entries = 0;
    for (int i = 0; i < 3; ++i) {
      const int surface = i == 1 && m_bSeracAlias ? 0 : i;
      if (!m_pCase->GetSuberiST1(surface)) continue;
      combo->AddString(line ? kSurfaceLines[i] : kSurfaceArcs[i]);
      m_surfaceOfEntry[entries++] = surface;
    }
    // The two tests run in this order so that they can chain: with both A and B absent, slip 0
    // becomes 1 and then 2. Under the alias slip 1 is kept, since TableSlip maps it to surface 0.
    if (!a && m_nSlip == 0) m_nSlip = 1;
    if (!b && !m_bSeracAlias && m_nSlip == 1) m_nSlip = 2;
  } else {
    combo->AddString(m_nStage == 2 ? "指定すべり面" : "円弧すべり");
    combo->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_SURFACE_LABEL)->ShowWindow(SW_HIDE);
  }
  combo->SetCurSel(0);
}

// Gives the index of the label, not the surface behind it: for an aliased B entry the result is 1,
// although m_surfaceOfEntry holds 0 for it.
int CStage2_SyousaiDlg::GetSurfaceFromCombo() {
  auto* combo = Item<CComboBox>(IDC_SURFACE);
  const int sel = combo->GetCurSel();
  if (sel < 0) return -1;
  const CString text = combo->GetLBText(sel);
  const bool line = m_pCase->GetRepeatStyleCase() != 0;
  for (int i = 0; i < 3; ++i)
    if (text == (line ? kSurfaceLines[i] : kSurfaceArcs[i])) return i;
  return -1;
}

// ---- The summary ----

void CStage2_SyousaiDlg::RecalcResults() {
  CHokyoPattern* p = Pattern();
  if (p) p->MakeHkKukan(m_nSlip, m_pCase);
  // An empty arrangement is treated like none: the driver gets a null pattern and the estimate
  // part below is left out.
  if (p && p->GetSize() == 0) p = nullptr;
  // Slot 1 is always the second load case; the first goes to slot 2 for a temporary case and to
  // slot 0 otherwise. The slot not used keeps NO_VALUE, so readers must choose the index by the
  // same rule, as UpdateSummary does.
  const int lc = m_pCase->GetKentouNQK(3) == 2 ? 2 : 0;
  for (int i = 0; i < 3; ++i) m_dFsBefore[i] = m_dFsAfter[i] = NO_VALUE;
  CCalcDriver driver;
  m_pCase->SetCurABC(m_nSlip);
  driver.CreateCalc(m_pCase);
  // If no slices can be made, all the factors stay at NO_VALUE and the labels come out empty,
  // while the estimate is still computed.
  if (driver.CreateSliceList(m_nSlip))
    driver.KeisanFsPr(&m_dFsBefore[lc], &m_dFsBefore[1], nullptr, nullptr, m_pCase->GetPFs(lc), m_pCase->GetPFs(1),
                      nullptr, p, &m_dFsAfter[lc], &m_dFsAfter[1], m_nStage);
  if (!p) return;
  if (p->IsHan() && m_pCase->GetKohoType() == results::kMethodHalu) p->CalcHanOne(m_pCase, m_nStage, 0, 0);
  if (p->IsGaisan()) {
    // The working conditions are set from the case before Keisan computes the estimate.
    p->SetGaisanJoukenSekou(m_pCase);
    const bool days = p->IsDays() && m_pCase->GetEstyManager()->IsDays() &&
                      m_pCase->GetEstyManager()->GetJoukenGaisan().IsDaysKijun();
    p->GetGaisanRes()->Keisan(0, days ? 1 : 0);
  }
}

void CStage2_SyousaiDlg::UpdateSummary() {
  int m = m_nDispMode;
  // Follows the slot rule of RecalcResults: display mode 0 reads slot 2 in a temporary case,
  // because slot 0 is not filled there.
  if (m == 0 && m_pCase->GetKentouNQK(3) == 2) m = 2;
  RecalcResults();
  SetDlgItemText(IDC_FS_AFTER, results::AfterFsText(m_dFsAfter[m]));
  double before = NO_VALUE;
  // The factor before reinforcement has several sources. In stage 3, slips 3 to 5 use the value
  // just computed and other slips the selected point of the search; in the other stages it is the
  // value the case holds for the specified or the chosen surface. Where none applies, the label is
  // empty.
  if (m_pCase->GetCurStage() == 3) {
    if (m_nSlip >= 3 && m_nSlip <= 5) {
      before = m_dFsBefore[m];
    } else if (CRepEngine* rep = m_pCase->GetStg3RepEng()) {
      if (CRepPoint* point = rep->GetRepPointSelect()) before = point->GetFs(m_nDispMode);
    }
  } else {
    const int surface = GetSurfaceFromCombo();
    if (!m_pCase->IsRepeatCase()) before = m_pCase->GetSiteiFs(m);
    else if (surface >= 0) before = m_pCase->GetRegFs(m, surface);
  }
  SetDlgItemText(IDC_FS_BEFORE, results::AfterFsText(before));
  CHokyoPattern* p = Pattern();
  const bool rows = p && p->GetSize() > 0;
  const bool estimate = rows && p->IsGaisan();
  SetDlgItemText(IDC_COST, estimate ? (p->CheckGaisanErr() ? CString("エラー") : p->GetGoukeiMoji(-1)) : CString());
  GetDlgItem(IDC_COST_DETAIL)->EnableWindow(estimate);
  // The same three conditions as in RecalcResults, so the days are shown exactly when they were
  // computed.
  const bool days = estimate && p->IsDays() && m_pCase->GetEstyManager()->IsDays() &&
                    m_pCase->GetEstyManager()->GetJoukenGaisan().IsDaysKijun();
  SetDlgItemText(IDC_DAYS,
                 days ? (p->CheckGaisanDaysErr() ? CString("エラー") : p->GetKoyomiGoukeiMoji(-1)) : CString());
  GetDlgItem(IDC_DAYS_DETAIL)->EnableWindow(days);
}

// ---- The table ----

void CStage2_SyousaiDlg::FillTable() {
  CHokyoPattern* p = Pattern();
  const int n = p ? p->GetSize() : 0;
  const GridPaintHeld paintHeld(m_grid);
  // The row count is set first, so rows of removed members disappear; without an arrangement the
  // table ends up empty.
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) FillRow(i);
  m_grid.SetReDraw(TRUE);
}

// Takes the member index from 0; the grid row is one higher, as row 0 holds the headings. An index
// without a member writes nothing.
void CStage2_SyousaiDlg::FillRow(int i) {
  CHokyoPattern* p = Pattern();
  const CHokyozai* m = p ? p->GetHokyozaiPtr(i) : nullptr;
  if (!m) return;
  const long r = i + 1;
  const int s = TableSlip();
  const int k = TableLoadCase();
  sheet::SetText(m_grid, 0, r, Format("[%d]", i + 1));
  sheet::SetText(m_grid, COL_USE, r, p->GetUseFlag2(i) ? 1 : 0);
  const KikakuPac* spec = m->GetKikakuPacPtr();
  sheet::SetText(m_grid, COL_MATERIAL, r, spec ? spec->Zai.m_strName : CString());
  sheet::SetText(m_grid, COL_SIZE, r, spec ? spec->Kei.m_strName : CString());
  const PartsPac* part = m->GetPartsPacPtr();
  sheet::SetText(m_grid, COL_PART, r, part ? part->Zai.m_strName : CString());
  sheet::SetText(m_grid, COL_D, r, m->GetSakkou(), 1);
  const CDPoint top = m->GetTopPoint();
  sheet::SetText(m_grid, COL_X, r, top.x, 3);
  sheet::SetText(m_grid, COL_Y, r, top.y, 3);
  sheet::SetText(m_grid, COL_SH, r, m->GetSuiheiKankaku(), 2);
  const double deg = m->GetAngleDeg();
  // Brings both slope directions to the same way of reading the angle: -15 becomes 15 when the
  // case is right-upper, and -165 becomes 15 otherwise.
  sheet::SetText(m_grid, COL_ANGLE, r, m_pCase->IsRightUpper() ? -deg : deg + 180.0, 2);
  sheet::SetText(m_grid, COL_L, r, m->GetTotalLength(), 3);
  sheet::SetText(m_grid, COL_EXTRA, r, m->GetYotyoLength(), 2);
  sheet::SetText(m_grid, COL_FACING, r, m->GetHanAtusa(), 3);
  sheet::SetText(m_grid, COL_LB, r, m->GetLength(), 3);
  const double l1 = m->GetMoveLength(s), l2 = m->GetBaseLength(s);
  sheet::SetText(m_grid, COL_L1, r, l1, 3);
  sheet::SetText(m_grid, COL_L2, r, l2, 3);
  sheet::SetText(m_grid, COL_BETA, r, p->Calc_Beta(i, s, m_pCase), 2);
  const double t1 = m->Calc_T1pa(s, k, m_pCase), t2 = m->Calc_T2pa(s, k, m_pCase), tsa = m->Calc_Tsa(k, m_pCase);
  const double tpa = m->Calc_Tpa(s, m_pCase, k);
  const CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  // Marks the resistance that decides Tpa by exact comparison. With t1 = 42, t2 = 35.5, tsa = 60
  // and tpa = 35.5, T2pa turns orange; equal figures are marked together. Rounding either side
  // beforehand would lose the mark.
  auto governing = [tpa](double v) { return v == tpa ? results::kOrange : results::kBlack; };
  // A zero force is still written where there is anchorage length, and left blank where there is
  // none. Grey takes precedence over the orange mark for pull-out type 1.
  SyousaiTableForce(m_grid, COL_T1PA, r, t1, t1 > 0 || l1 > 0,
                    e->GetHikinukiType() == 1 ? results::kGrey : governing(t1));
  SyousaiTableForce(m_grid, COL_T2PA, r, t2, t2 > 0 || l2 > 0, governing(t2));
  SyousaiTableForce(m_grid, COL_TSA, r, tsa, true, governing(tsa));
  // Td and Tm are blank for a member with neither a pull-out force nor an anchorage length on
  // either side of the surface.
  const bool anchored = t1 > 0 || t2 > 0 || l1 > 0 || l2 > 0;
  SyousaiTableForce(m_grid, COL_TD, r, m->Calc_Td(s, m_pCase, k), anchored, results::kBlack);
  SyousaiTableForce(m_grid, COL_TM, r, m->Calc_Tm(s, m_pCase, k), anchored, results::kBlack);
  // Resistance type 2 greys Sh and type 1 greys Ss; with any other type both stay black.
  SyousaiTableForce(m_grid, COL_SH_FORCE, r, m->Calc_Sh(s, m_pCase, k), true,
                    e->GetTeikoType() == 2 ? results::kGrey : results::kBlack);
  SyousaiTableForce(m_grid, COL_SS, r, m->Calc_Ss(s, m_pCase, k), true,
                    e->GetTeikoType() == 1 ? results::kGrey : results::kBlack);
}

// Tab-separated text with one heading line. The headings are fixed, so their order must match the
// column enum from COL_MATERIAL to COL_COUNT; a column added there needs its heading here. The
// part column is left out of headings and rows by the same test.
CString CStage2_SyousaiDlg::ClipText() {
  const bool part = !m_grid.IsColHidden(COL_PART);
  CString text = "補強材No.\t使用\t補強材規格\t呼び径\t";
  if (part) text += "特殊部品\t";
  text +=
      "削孔径 D(mm)\t距離 X(m)\t標高 Y(m)\t水平間隔 SH(m)\t打設角度 α(°)\t"
      "補強材全長 L(m)\t余長(m)\tのり面工厚さ(m)\t挿入長(削孔長) LB(m)\t移動土塊の有効定着長 L1(m)\t不動地山の有効定着長 L2(m)\t"
      "β(°)\t移動土塊から受ける引抜き抵抗力 T1pa(kN/本)\t不動地山から受ける引抜き抵抗力 T2pa(kN/本)\t許容引抜き力 Tsa(kN/本)\t"
      "設計引張り力 Td(kN/本)\t設計引張り力 Tm(kN/m)\t引き止め力 Sh(kN/m)\t締め付け力 Ss(kN/m)\n";
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    text += sheet::GetTextStr(m_grid, 0, r);
    // The check box cell holds 1 or 0, which FillRow wrote, and is turned into a mark. It is
    // copied even when the detail view hides the column, since its heading is always there.
    text += sheet::GetTextInt(m_grid, COL_USE, r) == 1 ? "\t○" : "\t－";
    for (long c = COL_MATERIAL; c <= COL_COUNT; ++c) {
      if (c == COL_PART && !part) continue;
      // Copies the cell's text as the grid gives it, so a blanked force stays an empty field and
      // the later columns keep their places.
      text += "\t" + sheet::GetTextStr(m_grid, c, r);
    }
    text += "\n";
  }
  return text;
}
