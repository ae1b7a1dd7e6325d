/*
 * Shows the candidates kept by the engine in a grid and lets the user filter, sort and mark them
 * and switch between the normal and the earthquake display. The engine's flags and sort keys hold
 * the settings: a handler changes one, GetResultOutFs refills m_list from it, and FillList
 * rewrites the grid. Grid row r stands for list entry r - 1, so the two have to be refilled
 * together, which ShowSwitched guards when a refill throws. SetDataPtr must run before the dialog
 * opens, because OnInitDialog takes the engine from the case. Closing puts the engine's selection
 * and display model back.
 */
#include "stage/results/kekka_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/result_texts.h"

namespace {
using KD = CStage2_KekkaDlg;

// The heading rows of the candidate list.
constexpr long kListHead1 = -1000, kListHead2 = -999, kListHead3 = -998;

CString KekkaQuakeSuffix(int model) { return model == 1 ? "\"地震時\"照査" : "\"常時\"照査"; }

// The list shown after a handler switched a setting of it. Where the list
// or the grid is cut short (memory run out), a row would show one candidate
// and its tick register another: the setting goes back and the list is
// shown as it was, or, where that fails too, the list and the grid are
// emptied together.
template <class Show, class PutBack>
void ShowSwitched(CHokyoResArray& list, CSpreadSheet60& grid, const Show& show, const PutBack& putBack) {
  try {
    show();
  } catch (...) {
    // Has to come before the second show(), which reads the setting again. It stands outside the
    // inner try, so a putBack that threw would skip the emptying below; the callers pass plain
    // assignments.
    putBack();
    try {
      show();
    } catch (...) {
      list.RemoveAll();
      grid.SetMaxRows(0);
    }
    // Rethrown even when the old list is back, so that the caller's remaining steps, such as
    // choosing a row or changing the drawn load case, do not run for a switch that failed.
    throw;
  }
}
}  // namespace

CStage2_KekkaDlg::CStage2_KekkaDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_RUN, &KD::OnRun);
  On(BN_CLICKED, IDC_MODE_SWITCH, &KD::OnModeSwitch);
  // The flag's address is taken when the button is clicked, not here: m_pEngine is still null
  // while the constructor runs and is set in OnInitDialog.
  On(BN_CLICKED, IDC_HIDE_FS, [this] { OnFilter(&m_pEngine->ResultFilterFs, IDC_HIDE_FS); });
  On(BN_CLICKED, IDC_HIDE_HAN, [this] { OnFilter(&m_pEngine->ResultFilterHan, IDC_HIDE_HAN); });
  On(BN_CLICKED, IDC_GAISAN, &KD::OnGaisanCheck);
  On(BN_CLICKED, IDC_DAYS, &KD::OnDaysCheck);
  On(CBN_SELCHANGE, IDC_KIJUN, &KD::OnKijunChange);
  On(BN_CLICKED, IDC_GAISAN_JOUKEN, &KD::OnGaisanJouken);
  On(BN_CLICKED, IDC_KOYOMI, &KD::OnKoyomi);
  On(BN_CLICKED, IDC_MEMBERS, &KD::OnMembers);
  On(BN_CLICKED, IDC_FACING, &KD::OnFacing);
  // The four cost and day buttons share one handler and are told apart by the numbers 0 to 3.
  On(BN_CLICKED, IDC_COST, [this] { OnRowViewer(0); });
  On(BN_CLICKED, IDC_COST_ERR, [this] { OnRowViewer(1); });
  On(BN_CLICKED, IDC_DAYS_DETAIL, [this] { OnRowViewer(2); });
  On(BN_CLICKED, IDC_DAYS_ERR, [this] { OnRowViewer(3); });
  On(BN_CLICKED, IDC_KAISETU, &KD::OnKaisetu);
  On(BN_CLICKED, IDC_PRINT, [this] { OnPrint(ID_PRINT_REPORT); });
  On(BN_CLICKED, IDC_WORD, [this] { OnPrint(ID_WORD_REPORT); });
  On(BN_CLICKED, IDC_COPY, &KD::OnCopy);
  On(BN_CLICKED, IDC_DECIDE, &KD::OnDecide);
  On(BN_CLICKED, IDC_CLOSE, &KD::OnClose);
  m_resize.Bind(this);
}

// The list only borrows the engine's candidates.
CStage2_KekkaDlg::~CStage2_KekkaDlg() { m_list.RemoveAll(); }

// Stores the pointers without taking ownership, so the objects must outlive the dialog. With a
// null case, OnInitDialog ends the dialog with IDCANCEL.
void CStage2_KekkaDlg::SetDataPtr(ViewInf* view, CCase* c, CKikaku* kikaku, CPartsPeculiar* parts) {
  m_pView = view;
  m_pCase = c;
  m_pKikaku = kikaku;
  m_pParts = parts;
}

void CStage2_KekkaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_FS_GRID, m_fsGrid);
  DDX_Check(pDX, IDC_GAISAN, m_bGaisan);
  DDX_Check(pDX, IDC_DAYS, m_bDays);
  DDX_Check(pDX, IDC_MOVIE, m_bMovie);
}

void CStage2_KekkaDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// The order of the steps matters: the engine is set before the list is fetched, the list before
// FillList and InitialSelection use it, and the estimate flags before UpdateData(FALSE) puts them
// into the check boxes.
BOOL CStage2_KekkaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  SetupResize();
  GetDlgItem(IDC_MODE_SWITCH)->SetToolTipText("結果の表示切り替え");
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  m_grid.Events().click = [this](long col, long row) { OnGridClick(col, row); };
  m_grid.Events().leaveCell = [this](long col, long row, long newCol, long newRow, BOOL* cancel) {
    OnGridLeaveCell(col, row, newCol, newRow, cancel);
  };
  m_nDispModel = 0;
  m_pEngine = m_pCase->GetStg2EnginePtr();
  m_pEngine->GetResultOutFs(m_pCase, &m_list);
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  SetDlgItemText(IDC_MODE_LABEL, temporary ? "仮設表示" : "常時表示");
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(m_pCase->IsQuake(2) && !temporary);
  SetDlgItemText(IDC_NOTE_NORMAL_PR, "常時Prの全長 … 常時Prで定まった補強材全長での" + KekkaQuakeSuffix(0));
  SetDlgItemText(IDC_NOTE_QUAKE_PR, "地震時Prの全長 … 地震時Prで定まった補強材全長での" + KekkaQuakeSuffix(0));
  CheckDlgButton(IDC_HIDE_FS, m_pEngine->ResultFilterFs ? 1 : 0);
  CheckDlgButton(IDC_HIDE_HAN, m_pEngine->ResultFilterHan ? 1 : 0);
  FillFsTable();
  FillList();
  if (m_list.GetSize() > 0) InitialSelection();
  FillKijunCombo();
  CEstyManager* esty = m_pCase->GetEstyManager();
  m_bGaisan = esty->IsGaisan() ? 1 : 0;
  m_bDays = esty->IsDays() ? 1 : 0;
  UpdateData(FALSE);
  EnableEstyControls();
  // Load case 0 matches the normal display the list opens with. PutDisplayBack sets it to -1 again
  // on leaving.
  if (HasQuakeDisplay()) m_pCase->SetDrawKaju(0);
  // The estimate settings as they were at opening, for OnClose to compare with. They are read
  // after the controls are filled and before the user can change them.
  m_bGaisanStart = esty->IsGaisan();
  m_bDaysStart = esty->IsDays();
  m_nKijunStart = esty->GetJoukenGaisan().SekisanKijun;
  return TRUE;
}

bool CStage2_KekkaDlg::HasQuakeDisplay() const { return m_pCase->IsQuake(2) && !m_pCase->IsKasetu(); }

// The index of the safety factor set for the table and the target factor. A temporary case in
// display 0 gives 2; otherwise the display model itself is the index, so display 1 gives 1.
int CStage2_KekkaDlg::FsModel() const { return m_nDispModel == 0 && m_pCase->IsKasetu() ? 2 : m_nDispModel; }

// Turns a grid row, counted from 1, into a list entry, counted from 0: row 3 is entry 2. Heading
// rows are 0 or negative and give null, so callers that may get one test the result.
CHokyoPattern* CStage2_KekkaDlg::AtRow(long row) const {
  return row >= 1 ? m_list.GetHokyoPtn(static_cast<int>(row) - 1) : nullptr;
}

void CStage2_KekkaDlg::SetupResize() {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, 780, 300, rc.Width(), 1000);
  // Controls the dialog does not have are skipped. The last argument is true for a control that
  // grows in either direction, which here is the candidate grid alone.
  auto add = [&](int id, bool moveX, bool moveY, bool growX, bool growY) {
    if (CWnd* w = GetDlgItem(id)) m_resize.AddCtrl(this, w, moveX, moveY, growX, growY, growX || growY);
  };
  for (int id : {IDC_RUN, IDC_MOVIE}) add(id, true, false, false, false);
  add(IDC_GRID, false, false, true, true);
  for (int id : {IDC_MEMBERS, IDC_FACING, IDC_COST, IDC_COST_ERR, IDC_DAYS_DETAIL, IDC_DAYS_ERR, IDC_PRINT, IDC_WORD,
                 IDC_COPY})
    add(id, false, true, false, false);
  for (int id : {IDC_DECIDE, IDC_CLOSE}) add(id, true, true, false, false);
}

// ---- The safety factors before reinforcement ----

void CStage2_KekkaDlg::FillFsTable() {
  // The slips are the columns of this small table, with the safety factor in row 1 and Pr in row
  // 2. A repeat case fills three columns, any other case just the first.
  const int m = FsModel();
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  const char* const names[3] = {line ? "直線A" : "円弧A", line ? "直線B" : "円弧B", line ? "直線C" : "円弧C"};
  for (int i = 0; i < 3; ++i) sheet::SetText(m_fsGrid, i + 1, 0, CString(names[i]));
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  bool single = !repeat;
  if (repeat) {
    for (int i = 0; i < 3; ++i) {
      // A slip no longer registered has no values, whatever a file kept.
      const bool registered = m_pCase->GetSuberiST1(i) != nullptr;
      results::SetValueCell(m_fsGrid, i + 1, 1, registered ? m_pCase->GetRegFs(m, i) : NO_VALUE, 13, 10000.0);
      results::SetValueCell(m_fsGrid, i + 1, 2, registered ? m_pCase->GetRegPr(m, i) : NO_VALUE, 25, 100000.0);
    }
    // The non-frame method shows one column even in a repeat case: all three have been filled
    // above, but columns 2 and 3 are hidden below and the first is renamed.
    single = m_pCase->GetKohoType() == results::kMethodNonFrame;
  } else {
    results::SetValueCell(m_fsGrid, 1, 1, m_pCase->GetSiteiFs(m), 13, 10000.0);
    results::SetValueCell(m_fsGrid, 1, 2, m_pCase->GetSiteiPr(m), 25, 100000.0);
  }
  if (single) {
    sheet::SetText(m_fsGrid, 1, 0, CString("指定すべり面"));
    m_fsGrid.SetColWidth(1, 10);
  }
  sheet::SetColHidden(m_fsGrid, 2, single);
  sheet::SetColHidden(m_fsGrid, 3, single);
  const double fsp = m_pCase->GetPFs(m);
  SetDlgItemText(IDC_FSP, fsp == NO_VALUE ? CString() : Format("%.3lf", fsp));
}

// ---- The candidate list ----

void CStage2_KekkaDlg::SetSheetHeader() {
  const int type = m_pCase->GetKohoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  const bool line = m_pCase->GetRepeatStyleCase() != 0;
  const bool threeFs = repeat && type != results::kMethodNonFrame;
  // Indexed by column number, so entry 0 is unused. The four empty entries, COL_FS_A to
  // COL_FACING, depend on the case and are filled in below; a new column must be added here at its
  // enum position.
  CString base[COL_COUNT + 1] = {"",         "登\n録",         "補強材種類", "呼び径", "縦\n(m)", "水平\n(m)", "段数\n(段)",
                                 "角度\n(°)", "条件\n(m)",       "全長\n(m)",  "",       "",        "",         "",
                                 "削孔長\nΣLB(m)", "鉄筋挿入\n工費(円)", "のり面工\n工費(円)", "概算工事費\n合計(円)",
                                 "鉄筋",     "のり",           "合計",       "備考"};
  const char* const arcs[3] = {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"};
  const char* const lines[3] = {"直線Ａ", "直線Ｂ", "直線Ｃ"};
  for (int i = 0; i < 3; ++i) base[COL_FS_A + i] = CString("安全率\n") + (line ? lines[i] : arcs[i]);
  // Must follow the loop, whose slip A heading it replaces. The headings of B and C may stay,
  // since ApplyColumnLayout hides those columns whenever threeFs is false.
  if (!threeFs) base[COL_FS_A] = "補強後\n安全率";
  base[COL_FACING] = type == results::kMethodSerac     ? "のり面工\n種類"
                     : type == results::kMethodUnitNet ? "のり面工\n寸法"
                                                       : "のり面工\n寸法(mm)";
  const int sortCol = m_pEngine->SortKey[0];
  CString shown[COL_COUNT + 1];
  for (int c = 1; c <= COL_COUNT; ++c) {
    // The sorted column puts its arrow on a line of its own and therefore uses the short base
    // text. With COL_SV sorted and SortKey[1] at 0 the heading is "▲\n縦\n(m)"; unsorted it is
    // "縦\n間隔\n(m)", three lines either way.
    if (c == sortCol) {
      shown[c] = (m_pEngine->SortKey[1] == 1 ? "▼\n" : "▲\n") + base[c];
      continue;
    }
    switch (c) {
      case COL_SV: shown[c] = "縦\n間隔\n(m)"; break;
      case COL_SH: shown[c] = "水平\n間隔\n(m)"; break;
      case COL_ROWS: shown[c] = "施工\n段数\n(段)"; break;
      case COL_ANGLE: shown[c] = "打設\n角度\n(°)"; break;
      case COL_COND: shown[c] = "長さ\n条件\n(m)"; break;
      case COL_SIGMA_LB: shown[c] = "総\n削孔長\nΣLB(m)"; break;
      case COL_DAYS: shown[c] = "鉄筋\n挿入"; break;
      case COL_DAYS_FACING: shown[c] = "のり\n面工"; break;
      default:
        shown[c] = threeFs && c >= COL_FS_A && c <= COL_FS_C ? "補強後\n" + base[c] : base[c];
        break;
    }
  }
  // The headings are nested. Columns up to the facing, and the remark, have their text in the
  // first row; the drilled length and the costs have a group title there and their own text in the
  // second; the days have their group title in the second and their own text in the third.
  for (int c = COL_MARK; c <= COL_FACING; ++c) sheet::SetText(m_grid, c, kListHead1, shown[c]);
  sheet::SetText(m_grid, COL_REMARK, kListHead1, shown[COL_REMARK]);
  sheet::SetText(m_grid, COL_SIGMA_LB, kListHead1,
                 CString(type == results::kMethodSerac ? "施工10m" : "施工10m当たり"));
  for (int c = COL_SIGMA_LB; c <= COL_COST_TOTAL; ++c) sheet::SetText(m_grid, c, kListHead2, shown[c]);
  // The same condition that shows the facing columns in ApplyColumnLayout. Without them the group
  // is a single column, which gets the shorter title.
  const bool daysHeading = m_nDispModel == 0 && m_pCase->IsHanCalc(2, 0);
  sheet::SetText(m_grid, COL_DAYS, kListHead2, CString(daysHeading ? "施工日数(日)" : "日数"));
  for (int c = COL_DAYS; c <= COL_DAYS_TOTAL; ++c) sheet::SetText(m_grid, c, kListHead3, shown[c]);
}

void CStage2_KekkaDlg::ApplyColumnLayout() {
  SetSheetHeader();
  const int type = m_pCase->GetKohoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // The flags are collected first and applied in one loop at the end, so a later rule overrides an
  // earlier one: a repeat case shows the factors of B and C until the non-frame branch hides them.
  bool hide[COL_COUNT + 1] = {};
  hide[COL_FS_B] = hide[COL_FS_C] = !repeat;
  hide[COL_REMARK] = true;
  // Facing sizes, costs and days, and the totals that include them, appear in the normal display
  // alone, and there only when the facing is calculated.
  const bool noFacing = m_nDispModel != 0 || !m_pCase->IsHanCalc(2, 0);
  for (int c : {COL_FACING, COL_COST_FACING, COL_COST_TOTAL, COL_DAYS_FACING, COL_DAYS_TOTAL}) hide[c] = noFacing;
  if (!noFacing) {
    m_grid.SetColWidth(COL_FACING, 12);
    m_grid.SetColWidth(COL_COST_FACING, 7.5);
    m_grid.SetColWidth(COL_COST_TOTAL, 8.5);
  }
  const bool quakeShown = HasQuakeDisplay();
  const bool nnfNotes = type == results::kMethodNonFrame && quakeShown;
  const bool lbNotes = type == results::kMethodGTFrame;
  GetDlgItem(IDC_NOTES)->ShowWindow(nnfNotes || lbNotes ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_NOTE_NNF, IDC_NOTE_NORMAL_PR, IDC_NOTE_QUAKE_PR})
    GetDlgItem(id)->ShowWindow(nnfNotes ? SW_SHOW : SW_HIDE);
  for (int id : {IDC_NOTE_LB1, IDC_NOTE_LB2, IDC_NOTE_LB3, IDC_NOTE_LB4, IDC_KAISETU})
    GetDlgItem(id)->ShowWindow(lbNotes ? SW_SHOW : SW_HIDE);
  if (type == results::kMethodSerac) {
    // These controls are hidden here and not shown again by this function, so it relies on the
    // construction method staying the same while the dialog is open.
    for (int id : {IDC_ESTY_GROUP, IDC_KIJUN_LABEL, IDC_GAISAN, IDC_GAISAN_JOUKEN, IDC_KIJUN, IDC_ESTY_NOTE, IDC_DAYS,
                   IDC_KOYOMI, IDC_DAYS_DETAIL, IDC_DAYS_ERR})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_grid.SetColWidth(COL_KIND, 16);
    m_grid.SetColWidth(COL_SH, 5);
    m_grid.SetColWidth(COL_ROWS, 5);
    m_grid.SetColWidth(COL_SIGMA_LB, 7);
    for (int c = COL_COST; c <= COL_DAYS_TOTAL; ++c) hide[c] = true;
  } else if (type == results::kMethodNonFrame) {
    for (int c : {COL_COND, COL_FS_B, COL_FS_C, COL_FACING, COL_COST_FACING, COL_COST_TOTAL, COL_DAYS, COL_DAYS_FACING,
                  COL_DAYS_TOTAL})
      hide[c] = true;
    hide[COL_COST] = false;
    for (int id : {IDC_DAYS, IDC_KOYOMI, IDC_DAYS_DETAIL, IDC_DAYS_ERR, IDC_MOVIE}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    if (quakeShown) {
      hide[COL_REMARK] = false;
      m_grid.SetColWidth(COL_REMARK, 12);
    }
  }
  for (int c = 1; c <= COL_COUNT; ++c) sheet::SetColHidden(m_grid, c, hide[c]);
}

void CStage2_KekkaDlg::FillList() {
  const GridPaintHeld paintHeld(m_grid);
  ApplyColumnLayout();
  const long n = m_list.GetSize();
  m_grid.SetMaxRows(n);
  if (n > 0) {
    // WriteRow leaves cells untouched where a candidate has no value, such as the costs without an
    // estimate. Without the clearing, the texts and colours of the candidate shown there before
    // would remain.
    m_grid.ClearData(1, 1, COL_COUNT, n);
    sheet::SetForeColorBlock(m_grid, 1, 1, COL_COUNT, n, results::kBlack);
  }
  const double fsp = m_pCase->GetPFs(FsModel());
  // Shared by the rows in list order: it turns true at the first candidate with a facing and stays
  // true. If row 2 is the first with one, row 1 gets no facing or total cost and the rows from 2
  // on do.
  bool facingMet = false;
  for (int i = 0; i < n; ++i)
    if (CHokyoPattern* p = m_list.GetHokyoPtn(i)) WriteRow(i, p, fsp, facingMet);
  m_grid.SetReDraw(TRUE);
  EnableRowButtons();
  // Comes after the rows are written, because the error buttons are decided from the cell texts.
  EnableErrorButtons(1);
}

void CStage2_KekkaDlg::WriteRow(int index, CHokyoPattern* p, double fsp, bool& facingMet) {
  const long r = index + 1;
  const int type = m_pCase->GetKohoType();
  CStringArray s;
  p->GetSuiheiKankakuInfo(m_pCase, type, m_pEngine->GetIncident()->SeracRule, &s);
  // The entries used are 0 for the horizontal spacing, 1 for the number of rows and 2 for the
  // facing size. The array may be shorter than that, in which case the cell stays empty.
  auto info = [&s](int i) { return i < s.GetSize() ? s.GetAt(i) : CString(); };
  sheet::SetText(m_grid, COL_MARK, r, p->GetRegist() ? 1 : 0);
  if (const KikakuPac* k = p->GetKikakuPacPtr(0)) {
    sheet::SetText(m_grid, COL_KIND, r, k->Zai.m_strName);
    sheet::SetText(m_grid, COL_SIZE, r, k->Kei.m_strName);
  }
  sheet::SetText(m_grid, COL_SV, r, p->GetTateKankaku(), 2);
  sheet::SetText(m_grid, COL_SH, r, info(0));
  sheet::SetText(m_grid, COL_ROWS, r, info(1));
  if (p->GetKakudo() == NO_VALUE) sheet::SetText(m_grid, COL_ANGLE, r, CString("- "));
  else sheet::SetText(m_grid, COL_ANGLE, r, p->GetKakudo(), 2);
  // Without a maximum length the length condition is left blank too, although it comes from a
  // different value.
  if (p->GetLengthMax() != NO_VALUE) {
    sheet::SetText(m_grid, COL_COND, r, p->GetKentouL(), 2);
    sheet::SetText(m_grid, COL_L, r, p->GetLengthMax(), 2);
  }
  for (int k = 0; k < 3; ++k) {
    const double fs = p->GetFs(m_nDispModel, k);
    sheet::SetTextAndColor(m_grid, COL_FS_A + k, r, judge::FsColour(fs, fsp, results::kBlack, results::kRed, results::kBlue),
                           results::FsText(fs));
  }
  const bool facing = p->IsHan() != 0;
  CString size;
  if (facing) {
    facingMet = true;
    size = info(2);
    if (type == results::kMethodPowerNet && size == "Td なし") size = "To なし";
    sheet::SetTextAndColor(m_grid, COL_FACING, r, size == "OUT" ? results::kRed : results::kBlack, size);
  }
  // A facing that is "OUT" has no cost to show, so the facing and the total read "－" while the
  // members' cost still appears. An estimate error goes first and turns all three into "エラー".
  const bool facingOut = facing && size == "OUT";
  sheet::SetText(m_grid, COL_SIGMA_LB, r, p->GetSigmaLB(), 3);
  if (p->IsGaisan()) {
    // The argument -1 asks for the total of members (0) and facing (1). A result of -1 leaves the
    // cost cells blank, without an error text.
    if (p->GetGoukei(-1) != -1) {
      const bool err = p->CheckGaisanErr() != 0;
      sheet::SetText(m_grid, COL_COST, r, err ? CString("エラー") : p->GetGoukeiMoji(0));
      if (facingMet) {
        sheet::SetText(m_grid, COL_COST_FACING, r,
                       err ? CString("エラー") : facingOut ? CString("－") : p->GetGoukeiMoji(1));
        sheet::SetText(m_grid, COL_COST_TOTAL, r,
                       err ? CString("エラー") : facingOut ? CString("－") : p->GetGoukeiMoji(-1));
      }
    }
    // Nested in the cost estimate: a candidate without one shows no days either, which agrees with
    // the test for the day detail button in EnableRowButtons.
    if (p->IsDays() && m_pCase->GetEstyManager()->GetJoukenGaisan().IsDaysKijun() &&
        p->GetKoyomiGoukei(-1) != NO_VALUE) {
      const bool err = p->CheckGaisanDaysErr() != 0;
      sheet::SetText(m_grid, COL_DAYS, r, err ? CString("エラー") : p->GetKoyomiGoukeiMoji(0));
      if (facingMet) {
        sheet::SetText(m_grid, COL_DAYS_FACING, r,
                       err ? CString("エラー") : facingOut ? CString("－") : p->GetKoyomiGoukeiMoji(1));
        sheet::SetText(m_grid, COL_DAYS_TOTAL, r,
                       err ? CString("エラー") : facingOut ? CString("－") : p->GetKoyomiGoukeiMoji(-1));
      }
    }
  }
  sheet::SetText(m_grid, COL_REMARK, r, p->GetRemark());
}

// The buttons depend on the whole list, not on the chosen row: one candidate with a facing is
// enough to enable the facing button. An empty list disables them all.
void CStage2_KekkaDlg::EnableRowButtons() {
  const int n = m_list.GetSize();
  bool facing = false, cost = false, days = false;
  for (int i = 0; i < n; ++i) {
    CHokyoPattern* p = m_list.GetHokyoPtn(i);
    if (!p) continue;
    facing = facing || p->IsHan();
    cost = cost || p->IsGaisan();
    days = days || (p->IsGaisan() && p->IsDays());
  }
  for (int id : {IDC_MEMBERS, IDC_PRINT, IDC_WORD}) GetDlgItem(id)->EnableWindow(n > 0);
  if (m_pCase->GetKohoType() == results::kMethodNonFrame) {
    GetDlgItem(IDC_FACING)->EnableWindow(FALSE);
    GetDlgItem(IDC_DAYS_DETAIL)->EnableWindow(FALSE);
    GetDlgItem(IDC_COST)->EnableWindow(cost);
  } else {
    GetDlgItem(IDC_FACING)->EnableWindow(facing);
    GetDlgItem(IDC_COST)->EnableWindow(cost);
    GetDlgItem(IDC_DAYS_DETAIL)->EnableWindow(days);
  }
}

// Reads the error state back from the grid, so "エラー" here must stay identical to the text WriteRow
// puts in. A row outside the list disables both buttons.
void CStage2_KekkaDlg::EnableErrorButtons(long row) {
  const bool inList = row >= 1 && row <= m_list.GetSize();
  GetDlgItem(IDC_COST_ERR)->EnableWindow(inList && sheet::GetTextStr(m_grid, COL_COST, row) == "エラー");
  GetDlgItem(IDC_DAYS_ERR)->EnableWindow(inList && sheet::GetTextStr(m_grid, COL_DAYS, row) == "エラー");
}

void CStage2_KekkaDlg::SelectRow(long row) {
  CHokyoPattern* p = AtRow(row);
  if (!p) return;
  // The candidate's own number is kept rather than its row, because sorting and filtering move
  // candidates to other rows. OnHeadingClick finds the row again from it.
  m_nSelNumber = p->GetPtternNumber();
  m_pEngine->SetSelectResult(m_nSelNumber);
  stage::SendRedraw();
}

// Chooses the first registered candidate, or row 1 when none is. The list must not be empty;
// OnInitDialog checks that before the call.
void CStage2_KekkaDlg::InitialSelection() {
  const long n = m_list.GetSize();
  long row = 1;
  for (long r = 1; r <= n; ++r) {
    if (AtRow(r)->GetRegist()) {
      row = r;
      break;
    }
  }
  const long visible = m_grid.GetVisibleRows();
  if (row < m_grid.GetTopRow() || row >= m_grid.GetTopRow() + visible) {
    // The last top row that still fills the window. With 20 candidates and 8 visible rows it is
    // 13, so a mark in row 15 scrolls to 13 and one in row 10 to 10. The lower bound of 1 covers a
    // list shorter than the window.
    const long last = n - visible + 1;
    m_grid.SetTopRow(std::max(1L, std::min(row, last)));
  }
  m_grid.SetActiveCell(1, row);
  SelectRow(row);
}

// The engine filters and sorts by its settings as they stand at this moment, so a handler must
// write the flag or sort key before calling this.
void CStage2_KekkaDlg::RefreshList() {
  m_pEngine->GetResultOutFs(m_pCase, &m_list);
  FillList();
}

// ---- Events ----

void CStage2_KekkaDlg::OnGridLeaveCell(long, long, long, long newRow, BOOL*) {
  // The choice follows the row being entered, not the one being left. Moving to a heading row, or
  // out of the rows, keeps the present choice.
  if (newRow < 1) return;
  SelectRow(newRow);
  EnableErrorButtons(newRow);
}

void CStage2_KekkaDlg::OnGridClick(long col, long row) {
  if (m_list.GetSize() == 0) return;
  if (row <= 0) OnHeadingClick(col);
  else if (col == COL_MARK) OnMarkClick(row);
}

void CStage2_KekkaDlg::OnHeadingClick(long col) {
  if (col < 1 || col > COL_COUNT || col == COL_KIND || col == COL_FACING) return;
  // Cost and day columns sort only while the estimate is ticked. The day columns must pass the
  // next test as well, so they need both ticks.
  if (col >= COL_COST && col <= COL_DAYS_TOTAL && !IsDlgButtonChecked(IDC_GAISAN)) return;
  if (col >= COL_DAYS && col <= COL_DAYS_TOTAL && !IsDlgButtonChecked(IDC_DAYS)) return;
  int* sort = m_pEngine->SortKey;
  const int kept[2] = {sort[0], sort[1]};
  // The direction is worked out before the column is overwritten, since it depends on the old one.
  // Keys {9, 0} become {9, 1} on another click on column 9, and then {15, 0} on a click on column
  // 15: a new column starts with "▲".
  sort[1] = col == sort[0] ? 1 - sort[1] : 0;
  sort[0] = static_cast<int>(col);
  ShowSwitched(m_list, m_grid, [this] { RefreshList(); }, [&] {
    sort[0] = kept[0];
    sort[1] = kept[1];
  });
  // The chosen candidate has usually moved, so its row is looked up by number. The row stays 0
  // when that candidate is not in the list.
  long row = 0;
  for (int i = 0; i < m_list.GetSize(); ++i)
    if (m_list.GetHokyoPtn(i)->GetPtternNumber() == m_nSelNumber) row = i + 1;
  m_grid.SetActiveCell(col, row);
}

// A click on the marked row takes the mark away; a click on another row moves it there. The grid
// cell and the candidate's own flag are changed together, as WriteRow fills the cell from the
// flag.
void CStage2_KekkaDlg::OnMarkClick(long row) {
  CHokyoPattern* p = AtRow(row);
  if (!p) return;
  if (sheet::GetTextInt(m_grid, COL_MARK, row) == 1) {
    sheet::SetText(m_grid, COL_MARK, row, CString("0"));
    p->SetRegist(0);
  } else {
    for (long r = 1; r <= m_list.GetSize(); ++r) {
      if (!AtRow(r)->GetRegist()) continue;
      sheet::SetText(m_grid, COL_MARK, r, CString("0"));
      AtRow(r)->SetRegist(0);
    }
    // The loop above reaches the listed candidates alone, and this filter can keep a marked one
    // off the list. The engine's full results are cleared as well, and before the new mark is set,
    // which would otherwise be lost.
    if (m_pEngine->ResultFilterFs)
      for (int i = 0; i < m_pEngine->GetResultCount(); ++i) m_pEngine->GetResultAt(i)->SetRegist(0);
    sheet::SetText(m_grid, COL_MARK, row, CString("1"));
    p->SetRegist(1);
  }
  stage::SendRedraw();
}

// Flips the engine's filter flag behind `flag` and shows the list again; `id` is the check box
// that belongs to it.
void CStage2_KekkaDlg::OnFilter(int* flag, int id) {
  const int kept = *flag;
  *flag = *flag ? 0 : 1;
  ShowSwitched(
      m_list, m_grid,
      [&] {
        // Set from the flag inside the show step, so that when a failed refill puts the flag back,
        // the second pass corrects the tick too.
        CheckDlgButton(id, *flag);
        RefreshList();
      },
      [&] { *flag = kept; });
  if (m_nSelNumber != -1) {
    // The active row may now hold another candidate, and that one becomes the choice. If the
    // shortened list no longer reaches the row, the former choice is kept.
    const long r = m_grid.GetActiveRow();
    if (r >= 1 && r <= m_list.GetSize()) SelectRow(r);
  } else if (m_list.GetSize() > 0) {
    m_grid.SetActiveCell(1, 1);
    SelectRow(1);
  } else {
    m_pEngine->SetSelectResult(-1);
  }
}

void CStage2_KekkaDlg::OnModeSwitch() {
  const int before = m_nDispModel;
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  m_nDispModel = 1 - before;
  ShowSwitched(
      m_list, m_grid,
      [&] {
        // Labels, sort key, list and tables are all set from m_nDispModel within this step.
        // Putting that one member back and running the step again therefore restores the whole
        // display.
        const int model = m_nDispModel;
        SetDlgItemText(IDC_MODE_LABEL, model == 1 ? "地震時表示" : temporary ? "仮設表示" : "常時表示");
        SetDlgItemText(IDC_NOTE_NORMAL_PR, "常時Prの全長 … 常時Prで定まった補強材全長での" + KekkaQuakeSuffix(model));
        SetDlgItemText(IDC_NOTE_QUAKE_PR, "地震時Prの全長 … 地震時Prで定まった補強材全長での" + KekkaQuakeSuffix(model));
        CWaitCursor wait;
        // Must be set before the list is fetched, so that the engine orders the candidates for the
        // display about to be shown.
        m_pEngine->SortKey[2] = model;
        m_pEngine->GetResultOutFs(m_pCase, &m_list);
        FillFsTable();
        FillList();
      },
      [&] { m_nDispModel = before; });
  // Reached only after the new list is shown; a failed switch leaves the drawn load case as it
  // was.
  m_pCase->SetDrawKaju(m_nDispModel);
  stage::SendRedraw();
}

void CStage2_KekkaDlg::OnClose() {
  EndDialog(0);
  // Without a case nothing was displayed or recorded at opening, so there is nothing to put back
  // or compare.
  if (!m_pCase) return;
  PutDisplayBack();
  const CEstyManager* esty = m_pCase->GetEstyManager();
  // Compares the end state with the opening state, so ticking the estimate on and off again does
  // not mark the project as modified.
  if (esty->IsGaisan() != m_bGaisanStart || esty->IsDays() != m_bDaysStart ||
      esty->GetJoukenGaisan().SekisanKijun != m_nKijunStart)
    stage::SendModified();
}

// Can be called again after closing: the same values are set once more, and ResetDisplayModel
// returns at once because m_nDispModel is already 0. The engine is null when OnInitDialog stopped
// early.
void CStage2_KekkaDlg::PutDisplayBack() {
  if (!m_pCase || !m_pEngine) return;
  m_pEngine->SetSelectResult(-1);
  m_pCase->SetDrawKaju(-1);
  ResetDisplayModel();
}

// Leaving the dialog: the engine's list back to the normal display.
void CStage2_KekkaDlg::ResetDisplayModel() {
  // In the normal display the engine's list is already in its normal order, so the fetch is
  // spared.
  if (m_nDispModel != 1) return;
  CWaitCursor wait;
  m_nDispModel = 0;
  // Set before the fetch, which reads it. The grid is not rewritten, since the dialog is being
  // left.
  m_pEngine->SortKey[2] = 0;
  m_pEngine->GetResultOutFs(m_pCase, &m_list);
}
