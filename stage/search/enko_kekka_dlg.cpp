/*
 * Lists the computed slips of stage 1 or 3 in a grid, lets the user sort them and tick
 * registration slots, and writes the chosen slips into the case. SetDataPtr must come before
 * DoModal, since OnInitDialog ends the dialog without a case and an engine. A tick runs through
 * ReadMarks, RegMarks::Click and WriteMarks, which keep the points' slot numbers, m_marked and the
 * cells in step. OnRegister stores the result, while OnClose gives the points back the slots they
 * held at opening. OnDestroyDlg then undoes the display settings made for the view.
 */
#include "stage/search/enko_kekka_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/judgement.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/calc_progress_dlg.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/controls.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"

namespace {
using KekkaD = CStage1_EnkoKekkaDlg;
constexpr COLORREF kKekkaRed = RGB(255, 0, 0);
constexpr COLORREF kKekkaBlue = RGB(0, 0, 255);
constexpr COLORREF kKekkaGreen = RGB(0, 128, 0);
constexpr COLORREF kKekkaBlack = RGB(0, 0, 0);
constexpr COLORREF kKekkaWhite = RGB(255, 255, 255);
constexpr int kKohoSeracKekka = 3;
constexpr int kKohoNonFrameKekka = 6;
constexpr int kKohoToKekka = 9;

// A value whose size reaches the limit is written in exponent form, else
// with the decimals of its unit rule; no value (the Fs of a mass that does
// not slide, a Pr before the planned safety factor) reads "－", as printed.
void SetKekkaValue(CSpreadSheet60& g, long col, long row, double v, double limit, int code) {
  // NO_VALUE is tested first, or the marker itself would be written as a number. The limit applies
  // to the size without sign: with 10000, both 12345 and -12345 go to exponent form.
  if (v == NO_VALUE) sheet::SetText(g, col, row, CString("－"));
  else if (std::fabs(v) >= limit) sheet::SetText(g, col, row, ExpStr(v, 2, false));
  else sheet::SetText(g, col, row, v, CUnitFilter::ValidDigit(code));
}
}  // namespace

CStage1_EnkoKekkaDlg::CStage1_EnkoKekkaDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_REGISTER, &KekkaD::OnRegister);
  On(BN_CLICKED, IDC_CLOSE, &KekkaD::OnClose);
  On(BN_CLICKED, IDC_MODE_SWITCH, &KekkaD::OnModeSwitch);
  On(BN_CLICKED, IDC_RUN, &KekkaD::OnKeisanStart);
  On(BN_CLICKED, IDC_CONTOUR, &KekkaD::OnContour);
  On(BN_CLICKED, IDC_CONDITIONS, &KekkaD::OnConditions);
  On(BN_CLICKED, IDC_DETAIL, &KekkaD::OnDetail);
  On(BN_CLICKED, IDC_FACING, &KekkaD::OnFacing);
  On(BN_CLICKED, IDC_PRINT, [this] { OnPrint(ID_PRINT_REPORT); });
  On(BN_CLICKED, IDC_WORD, [this] { OnPrint(ID_WORD_REPORT); });
  On(BN_CLICKED, IDC_COPY, &KekkaD::OnCopyList);
  On(BN_CLICKED, IDC_COPY_CONDITIONS, &KekkaD::OnCopyConditions);
  On(BN_CLICKED, IDC_SHOW_ALL, &KekkaD::OnShowAll);
  On(BN_CLICKED, IDC_POINT, &KekkaD::OnPointHelp);
  OnMessage(WM_SIZING, &KekkaD::OnSizing);
  OnMessage(WM_GETMINMAXINFO, &KekkaD::OnMinMax);
}

// Stages other than 1 and 3 leave m_pRep null, on which OnInitDialog closes the dialog.
void CStage1_EnkoKekkaDlg::SetDataPtr(CCase* c, ViewInf* view, int stage) {
  m_pCase = c;
  m_pView = view;
  m_nStage = stage;
  m_pRep = nullptr;
  if (!c) return;
  if (stage == 1) m_pRep = c->GetStg1RepEng();
  else if (stage == 3) m_pRep = c->GetStg3RepEng();
}

void CStage1_EnkoKekkaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Check(pDX, IDC_MOVIE, m_bMovie);
  DDX_Check(pDX, IDC_SHOW_ALL, m_bShowAll);
}

// The clean-up runs here and again from the destructor; the second run finds m_nDrawEnkoFound at
// -1 and returns.
INT_PTR CStage1_EnkoKekkaDlg::DoModal() {
  const INT_PTR result = CDialog::DoModal();
  OnDestroyDlg();
  return result;
}

BOOL CStage1_EnkoKekkaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase || !m_pRep) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (m_pCase->GetRepeatStyleCase() == 1) SetWindowText("繰り返し直線すべり計算");
  // While m_nBusy is above 0 the list is being written, so clicks are dropped and, below, a move
  // to another cell is cancelled.
  m_grid.Events().click = [this](long col, long row) {
    if (m_nBusy == 0) OnSheetClick(col, row);
  };
  // The view shows the active row's result: it is drawn again when another
  // row becomes active, not for a move along the same row.
  m_grid.Events().leaveCell = [this](long, long row, long, long newRow, BOOL* cancel) {
    if (m_nBusy > 0) *cancel = TRUE;
    else if (newRow > 0 && newRow != row) SelectRepPoint(static_cast<int>(newRow), true);
  };
  SetupResize();
  Item<CZ_Label>(IDC_INTERRUPTED)->SetForeColor(kKekkaRed);
  // The draw flag is shared by all of CRepMesh, so its former value is kept for OnDestroyDlg. A
  // negative m_nDrawEnkoFound means that nothing is held, and the test keeps a held value from
  // being overwritten by the 1 set next.
  if (m_nDrawEnkoFound < 0) m_nDrawEnkoFound = CRepMesh::IsDrawEnko();
  CRepMesh::SetDrawEnko(1);
  GetDlgItem(IDC_MODE_SWITCH)->SetToolTipText("結果の表示切り替え");
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  InitKekkaDisp();
  if (m_nStage == 3) m_point.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  else GetDlgItem(IDC_POINT)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_COPY_CONDITIONS)->ShowWindow(m_nStage == 3 ? SW_SHOW : SW_HIDE);
  UpdateData(FALSE);
  if (HasQuakeDisplay()) m_pCase->SetDrawKaju(m_nDispMode);
  return TRUE;
}

bool CStage1_EnkoKekkaDlg::HasQuakeDisplay() const {
  return m_pCase->IsQuake(m_nStage) != 0 && m_pCase->IsKasetu() == 0;
}

int CStage1_EnkoKekkaDlg::ListSize() const { return m_pRep ? m_pRep->GetSerialSize() : 0; }

// Grid rows count from 1 and the list from 0. The header row 0 and rows past the end give null,
// which callers use as their range check.
CRepPoint* CStage1_EnkoKekkaDlg::PointAt(int row) const {
  if (row < 1 || row > ListSize()) return nullptr;
  return m_pRep->GetSerialAt(row - 1);
}

// Both stages take the planned factor from the stage 1 engine: index 2 for the temporary case,
// otherwise 1 in the earthquake display and 0 in the normal one.
double CStage1_EnkoKekkaDlg::PlannedFs() const {
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  if (stg1->IsKasetu()) return stg1->PFs[2];
  return stg1->PFs[m_nDispMode == 1 ? 1 : 0];
}

void CStage1_EnkoKekkaDlg::ShowPlannedFs() {
  const double fsp = PlannedFs();
  SetDlgItemText(IDC_FSP, fsp == NO_VALUE ? CString() : Format("%.3lf", fsp));
}

void CStage1_EnkoKekkaDlg::InitKekkaDisp() {
  GetDlgItem(IDC_HIDDEN)->ShowWindow(SW_HIDE);
  // m_reg notes which point held each slot at opening, for OnClose to put back. It keeps the
  // serial number because a sort changes the row: if the point with serial 17 holds slot 0,
  // m_reg[0] is 17 wherever that point is listed later.
  for (int& r : m_reg) r = -1;
  CPtrArray* list = m_pRep->GetSerial(false);
  for (int i = 0; list && i < list->GetSize(); ++i) {
    auto* p = static_cast<CRepPoint*>(list->GetAt(i));
    const int r = p->GetABC();
    if (r >= 0 && r < 6) m_reg[r] = p->GetSerial();
  }
  m_nDispMode = 0;
  SetDlgItemText(IDC_MODE_LABEL, m_pCase->IsKasetu() ? "仮設表示" : "常時表示");
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(HasQuakeDisplay());
  CRepKey* key = m_pRep->GetRepKey();
  SetDlgItemText(IDC_CONTOUR_TEXT, key->GetToutisenMoji(m_pCase->IsKasetu()));
  SetDlgItemText(IDC_CONDITION_TEXT, key->GetHyoujiMoji());
  ShowPlannedFs();
  // This has to be known before the sheet is filled and columns are hidden: MarkRows turns slots
  // into ticks by it, and HideColumns decides by it whether the second column of the pair is
  // shown.
  m_bCombined = m_pCase->GetKohoType() == kKohoSeracKekka && HasQuakeDisplay();
  SetSheetHeader();
  SetSheetData();
  EnableKekkaButtons();
  UpdateData(FALSE);
  SelectRepPoint(1);
  if (ListSize() > 0) m_grid.SetActiveCell(1, 1);
  m_bShowAll = key->m_bDrawListed ? 1 : 0;
  CheckDlgButton(IDC_SHOW_ALL, m_bShowAll);
  HideColumns();
}

// Starts with all columns visible and marks those to hide. In stage 3, method 3 swaps the single
// registration column for the normal one and, with an earthquake display, the earthquake one;
// other methods keep the single column.
void CStage1_EnkoKekkaDlg::HideColumns() {
  bool hide[COL_COUNT + 1] = {};
  const int method = m_pCase->GetKohoType();
  if (m_nStage == 1) {
    if (method == kKohoNonFrameKekka) hide[COL_B] = hide[COL_C] = true;
    if (method == kKohoSeracKekka) {
      hide[COL_B] = !m_bCombined;
      hide[COL_C] = true;
    }
    for (int c : {COL_REG, COL_NORMAL, COL_QUAKE, COL_SR, COL_FS_AFTER, COL_TAU, COL_TD, COL_FACING}) hide[c] = true;
    SetDlgItemText(IDC_DETAIL, "詳細情報");
    GetDlgItem(IDC_FACING)->ShowWindow(SW_HIDE);
  } else {
    for (int c : {COL_A, COL_B, COL_C, COL_PR}) hide[c] = true;
    hide[COL_REG] = method == kKohoSeracKekka;
    hide[COL_NORMAL] = method != kKohoSeracKekka;
    hide[COL_QUAKE] = !m_bCombined;
    SetDlgItemText(IDC_DETAIL, "補強材情報");
    if (CHokyoPattern* pattern = m_pCase->GetHkPattern(3)) {
      hide[COL_TAU] = pattern->GetTypeSendan() == 1;
      if (!pattern->IsHan()) {
        hide[COL_FACING] = true;
        GetDlgItem(IDC_FACING)->ShowWindow(SW_HIDE);
      }
    }
  }
  for (int c = 1; c <= COL_COUNT; ++c) sheet::SetColHidden(m_grid, c, hide[c]);
}

// The table is indexed by column. The six registration columns share key 0, and a column outside
// the grid gives -1. SetSheetData asks for its extremes by the same keys, for example 7 for Fs and
// 8 for Pr, so a changed number has to change there too.
int CStage1_EnkoKekkaDlg::SortKeyOfColumn(int column) const {
  static const int kKeys[COL_COUNT + 1] = {-1, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 10, 7, 9, 8, 13, 21, 15};
  if (column < 1 || column > COL_COUNT) return -1;
  if (column == COL_TD && m_pCase && m_pCase->GetKohoType() == kKohoToKekka) return 14;
  return kKeys[column];
}

// Key 0 belongs to six columns and cannot be turned back, so it gives 0: the header then shows no
// arrow, and a second click on such a column does not reverse the order.
int CStage1_EnkoKekkaDlg::ColumnOfSortKey(int key) const {
  if (key <= 0) return 0;
  for (int c = COL_X; c <= COL_COUNT; ++c)
    if (SortKeyOfColumn(c) == key) return c;
  return 0;
}

void CStage1_EnkoKekkaDlg::SetSheetHeader() {
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  const int method = m_pCase->GetKohoType();
  const bool to = method == kKohoToKekka;
  const CString tdText = to ? "設計荷重\nTo(kN/本)" : "引張り力\nTd(kN/本)";
  CString head[COL_COUNT + 1] = {
      "",
      method == kKohoNonFrameKekka ? "登\n録" : "登\n録\nＡ",
      "登\n録\nＢ",
      "登\n録\nＣ",
      "登\n録",
      m_pCase->IsKasetu() ? "仮\n設" : "常\n時",
      "地\n震\n時",
      line ? "末端\nX(m)" : "中心\nX(m)",
      line ? "末端\nY(m)" : "中心\nY(m)",
      line ? "傾斜角\n(°)" : "半径\nｒ(m)",
      line ? "平均\n層厚\n(m)" : "深度\n(m)",
      "すべり\n抵抗力\nS(kN/m)",
      "滑動力\nT(kN/m)",
      "補強材\n抵抗力\nSr(kN/m)",
      m_nStage == 3 ? "補強前\n安全率\nFs" : "安全率\nFs",
      "補強後\n安全率\nFs",
      "抑止力\nPr(kN/m)",
      "せん断力\nτ(kN/m)",
      tdText,
      "のり面工",
  };
  // The sorted column's heading gains a line for the arrow, so the longer headings are replaced by
  // shorter texts. Both arrays follow the column numbers, and a new column needs an entry in each.
  const int sorted = ColumnOfSortKey(m_pRep->GetSortNum());
  if (sorted > 0) {
    const CString shortText[COL_COUNT + 1] = {
        "", "", "", "", "", "", "", head[COL_X], head[COL_Y], head[COL_R],
        line ? "平均\n層厚(m)" : "深度\n(m)", "抵抗力\nS(kN/m)", "滑動力\nT(kN/m)", "抵抗力\nSr(kN/m)",
        "安全率\nFs", "安全率\nFs", "抑止力\nPr(kN/m)", "せん断力\nτ(kN/m)", tdText, "のり面工"};
    head[sorted] = CString(m_pRep->GetSortFlg() == 1 ? "▼\n" : "▲\n") + shortText[sorted];
  }
  for (int c = 1; c <= COL_COUNT; ++c) sheet::SetText(m_grid, c, 0, head[c]);
}

// Commands that arrive during a fill are swallowed, so no button can change the list while
// SetSheetData walks through it.
LRESULT CStage1_EnkoKekkaDlg::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_nBusy > 0 && message == WM_COMMAND) return 0;
  return CDialog::SendMessage(message, wParam, lParam);
}

void CStage1_EnkoKekkaDlg::SetSheetData(CCalcProgressDlg* progress) {
  // The progress window dispatches the messages: a header click or a new
  // filter met there would sort or shorten the list under this loop.
  const Busy busy(m_nBusy);
  const long n = ListSize();
  // The grid grows by blocks of rows as they are written, so that a list
  // whose memory runs out holds the rows written up to there.
  constexpr long kRowsPerBlock = 1024;
  constexpr int kRowsPerStep = 64;
  long held = 0;
  bool marksKnown = false, shortOfMemory = false;
  try {
    MarkRows();
    marksKnown = true;
    SetDlgItemText(IDC_COUNTS, m_pRep->GetHyoujiKensuuMoji());
    // A cancelled search lists only the centres computed before the cancel.
    SetDlgItemText(IDC_INTERRUPTED, m_pRep->GetInterruptMoji());
    // Surplus rows are cut first; missing ones are added in the loop. From an empty grid, 3000
    // results make it grow to 1024, then 2048, then 3000 rows.
    if (n == 0 || m_grid.GetMaxRows() > n) m_grid.SetMaxRows(n);
    if (n == 0) return;
    m_grid.SetReDraw(FALSE);
    // The extremes the rows are marked by, worked out once for the whole list.
    const int m = m_nDispMode;
    RowMarks x;
    x.fsp = PlannedFs();
    x.minFs = m_pRep->GetMinVal(7, m);
    if (m_nStage == 1) {
      x.maxPr = m_pRep->GetMaxVal(8, m);
    } else {
      x.minAfter = m_pRep->GetMinVal(9, m);
      x.maxForce = m_pRep->GetMaxVal(m_pCase->GetKohoType() == kKohoToKekka ? 14 : 21, m);
    }
    size_t marked = 0;
    for (long i = 0; i < n; ++i) {
      if (i >= m_grid.GetMaxRows()) m_grid.SetMaxRows(std::min(n, i + kRowsPerBlock));
      std::array<bool, 6> cells{};
      // m_marked is in ascending row order, so one index moving forward finds the ticks of each
      // row without a search.
      if (marked < m_marked.size() && m_marked[marked].row == i + 1) cells = m_marked[marked++].cells;
      for (int c = 0; c < 6; ++c) sheet::SetText(m_grid, c + 1, i + 1, CString(cells[c] ? "1" : "0"));
      WriteRow(static_cast<int>(i), x);
      // Counted after the row is complete, so a row interrupted by lack of memory is not among
      // those kept.
      held = i + 1;
      if (progress && ((i + 1) % kRowsPerStep == 0 || i + 1 == n)) {
        progress->SetPos(static_cast<int>(i + 1));
        // The answer is not used: a cancel does not stop the fill.
        progress->IsCancel();
      }
    }
  } catch (const std::bad_alloc&) {
    shortOfMemory = true;
  }
  if (shortOfMemory) {
    // The rows written stay, less as many as the steps after the fill (the
    // message, the picked result's slip, the view, the next click) need
    // free; none while the marks are not known, so that no tick can
    // register a slot a row out of sight holds.
    long shown = marksKnown ? held : 0;
    m_grid.SetReDraw(FALSE);
    m_grid.SetMaxRows(shown);
    while (shown > 0 && !RoomLeft()) {
      // Each round gives up an eighth of the rows, but at least 1024: 20000 go to 17500, 5000 to
      // 3976, and 800 to none. The loop ends when RoomLeft succeeds or no row is left.
      shown = std::max(0L, shown - std::max(kRowsPerBlock, shown / 8));
      m_grid.SetMaxRows(shown);
    }
  }
  m_grid.SetReDraw(TRUE);
  m_grid.Invalidate();
  stage::SendRedraw();
  if (shortOfMemory) plat::TellOutOfMemory(kListShortText);
}

// Tries out 256 pieces of 16 KiB, 4 MiB in all, plus one block of 64 MiB. Everything is released
// on return, so the answer describes the moment and reserves nothing.
bool CStage1_EnkoKekkaDlg::RoomLeft() {
  // Small pieces as the next steps' objects take them, and one block of
  // the size the window's painting maps (its image, its threads' stacks).
  constexpr size_t kPiece = 16 * 1024, kPieces = 256, kBlock = 64 * 1024 * 1024;
  std::array<std::unique_ptr<char[]>, kPieces> room;
  try {
    for (auto& piece : room) piece.reset(new char[kPiece]);
    const std::unique_ptr<char[]> block(new char[kBlock]);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The new list is built aside and moved in at the end. If memory runs out midway, m_marked stays
// empty and SetSheetData, which has not yet set marksKnown, shows no rows.
void CStage1_EnkoKekkaDlg::MarkRows() {
  m_marked.clear();
  std::vector<MarkedRow> marked;
  const int n = ListSize();
  // secondFree tells CellsOfSlot whether the second slot of the pair has no holder of its own. It
  // is settled over the whole list first, because the holder may stand below the row being marked.
  const int second = PairFirst() + 1;
  bool secondFree = true;
  for (int i = 0; i < n && secondFree; ++i) secondFree = m_pRep->GetSerialAt(i)->GetABC() != second;
  for (int i = 0; i < n; ++i) {
    const int slot = m_pRep->GetSerialAt(i)->GetABC();
    if (slot != -1) marked.push_back({i + 1, RegMarks::CellsOfSlot(slot, m_bCombined, PairFirst(), secondFree)});
  }
  m_marked = std::move(marked);
}

void CStage1_EnkoKekkaDlg::WriteRow(int i, const RowMarks& x) {
  const double fsp = x.fsp;
  const int m = m_nDispMode;
  const long r = i + 1;
  CRepPoint* p = m_pRep->GetSerialAt(i);
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  sheet::SetText(m_grid, COL_X, r, p->GetPoint().x, 3);
  sheet::SetText(m_grid, COL_Y, r, p->GetPoint().y, 3);
  sheet::SetText(m_grid, COL_R, r, p->GetRadius(), line ? 2 : 3);
  sheet::SetText(m_grid, COL_DEPTH, r, p->GetDepth(), 3);
  SetKekkaValue(m_grid, COL_S, r, p->GetS(m), 1000000, 28);
  SetKekkaValue(m_grid, COL_T, r, p->GetT(m), 1000000, 29);
  const double fs = p->GetFs(m);
  SetKekkaValue(m_grid, COL_FS, r, fs, 10000, 13);
  sheet::SetForeColor(m_grid, COL_FS, r, judge::FsColour(fs, fsp, kKekkaBlack, kKekkaRed, kKekkaBlue));
  // Exact comparison works because the minimum was taken from these same values; equal minima are
  // all highlighted. The NO_VALUE test keeps rows without a factor from being marked when the list
  // has no minimum.
  sheet::SetBackColor(m_grid, COL_FS, r, x.minFs != NO_VALUE && fs == x.minFs ? kExtreme : kKekkaWhite);
  if (m_nStage == 1) {
    const double pr = p->GetPr(m);
    SetKekkaValue(m_grid, COL_PR, r, pr, 100000, 25);
    sheet::SetBackColor(m_grid, COL_PR, r, x.maxPr != NO_VALUE && pr == x.maxPr ? kExtreme : kKekkaWhite);
    return;
  }
  // The remaining columns need a reinforcement point; any other kind of point ends here with its
  // basic values written.
  auto* h = dynamic_cast<CRepPointHokyo*>(p);
  if (!h) return;
  const int method = m_pCase->GetKohoType();
  const double after = h->GetFsAfter(m);
  SetKekkaValue(m_grid, COL_FS_AFTER, r, after, 10000, 13);
  sheet::SetForeColor(m_grid, COL_FS_AFTER, r, judge::FsColour(after, fsp, kKekkaBlack, kKekkaRed, kKekkaBlue));
  sheet::SetBackColor(m_grid, COL_FS_AFTER, r, x.minAfter != NO_VALUE && after == x.minAfter ? kExtreme : kKekkaWhite);
  sheet::SetText(m_grid, COL_SR, r, h->GetSr(m), 3);
  sheet::SetText(m_grid, COL_TAU, r, h->GetTau(m), 3);
  const bool to = method == kKohoToKekka;
  // To has no display mode and stays the same in both displays, while Td is read for the current
  // one. SetSheetData picks the matching maximum, key 14 or 21, so the comparison below is like
  // with like.
  const double force = to ? h->GetTo() : h->GetTd(m);
  sheet::SetText(m_grid, COL_TD, r, force, 3);
  sheet::SetForeColor(m_grid, COL_TD, r, x.maxForce != NO_VALUE && force == x.maxForce ? kKekkaGreen : kKekkaBlack);
  CString judge = h->GetHanJudgeStr();
  if (to && judge == "Td なし") judge = "To なし";
  const CHanJouken& facing = m_pCase->GetHanManager()->m_JoukenCalc;
  // With these three facing kinds an OK is shown as a dash; OUT keeps its text and its red colour.
  if ((facing.IsFuki() || facing.IsCjm() || facing.IsBask()) && judge == "OK") judge = " － ";
  sheet::SetTextAndColor(m_grid, COL_FACING, r, judge == "OUT" ? kKekkaRed : kKekkaBlack, judge);
}

void CStage1_EnkoKekkaDlg::EnableKekkaButtons() {
  const BOOL any = ListSize() > 0;
  for (int id : {IDC_DETAIL, IDC_FACING, IDC_PRINT, IDC_WORD, IDC_REGISTER, IDC_HIDDEN}) GetDlgItem(id)->EnableWindow(any);
}

void CStage1_EnkoKekkaDlg::SelectRepPoint(int row, bool markOnly) {
  if (row <= 0) return;
  if (CRepPoint* p = PointAt(row)) {
    m_pRep->SetRepPointSelect(p);
    // A point without a slide hands over null, so the case is not left with the slip of the row
    // selected before.
    m_pCase->SetSuberiRep(p->GetSlide() ? p->GetSlide()->TransSpSlide(0xFFFFFFFF) : nullptr);
  }
  if (markOnly) stage::SendRedrawMark();
  else stage::SendRedraw();
}

// The serial number identifies the point across a sort, so take it before SortSerial: afterwards
// the active row may belong to another point. -1 means that no point was active.
int CStage1_EnkoKekkaDlg::RememberSelection() {
  const long row = m_grid.GetActiveRow();
  CRepPoint* p = PointAt(static_cast<int>(row));
  return p ? p->GetSerial() : -1;
}

void CStage1_EnkoKekkaDlg::RestoreSelection(int serial, long column) {
  // The grid can hold fewer rows than the list after a memory shortage, hence the second bound. If
  // the point is not found among the shown rows, whatever row is active gets selected.
  for (int i = 0; serial >= 0 && i < ListSize() && i < m_grid.GetMaxRows(); ++i) {
    if (m_pRep->GetSerialAt(i)->GetSerial() == serial) {
      m_grid.SetActiveCell(column < 1 ? 1 : column, i + 1);
      return;
    }
  }
  SelectRepPoint(static_cast<int>(m_grid.GetActiveRow()));
}

// Gathers the marked rows, and the clicked one if given, into parallel arrays in ascending row
// order. With rows 3 and 8 marked, a click on 5 gives 3, 5, 8; a click on 8 gives 3, 8, with row 8
// keeping its ticks.
RegMarks CStage1_EnkoKekkaDlg::ReadMarks(std::vector<long>* rows, long extra) const {
  RegMarks marks;
  rows->clear();
  auto add = [&](long row, const std::array<bool, 6>& cells) {
    const CRepPoint* p = PointAt(static_cast<int>(row));
    if (!p) return;
    rows->push_back(row);
    marks.slot.push_back(p->GetABC());
    marks.cell.push_back(cells);
  };
  // A row that is not marked shows no tick.
  bool extraDone = !PointAt(static_cast<int>(extra));
  for (const MarkedRow& m : m_marked) {
    if (!extraDone && extra <= m.row) {
      if (extra < m.row) add(extra, {});
      extraDone = true;
    }
    add(m.row, m.cells);
  }
  if (!extraDone) add(extra, {});
  return marks;
}

// Takes the rows and marks of ReadMarks, same order and length. The new list gets its memory
// before the first SetABC, so a failed allocation leaves points and m_marked as they were. A row
// with neither slot nor tick drops out of the list.
void CStage1_EnkoKekkaDlg::WriteMarks(const std::vector<long>& rows, const RegMarks& marks) {
  std::vector<MarkedRow> marked;
  marked.reserve(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto& cells = marks.cell[k];
    if (marks.slot[k] != -1 || std::find(cells.begin(), cells.end(), true) != cells.end()) marked.push_back({rows[k], cells});
  }
  for (size_t k = 0; k < rows.size(); ++k) PointAt(static_cast<int>(rows[k]))->SetABC(marks.slot[k]);
  m_marked = std::move(marked);
  // The cells that changed, painted once.
  const BOOL redraw = m_grid.GetReDraw();
  const GridPaintHeld paintHeld(m_grid);
  for (size_t k = 0; k < rows.size(); ++k) {
    // A slot can belong to a row the grid does not hold. The point's slot has been set above, but
    // there is no cell to write.
    if (rows[k] > m_grid.GetMaxRows()) continue;
    for (int c = 0; c < 6; ++c) {
      const bool ticked = marks.cell[k][c];
      if ((sheet::GetTextStr(m_grid, c + 1, rows[k]) == "1") != ticked)
        sheet::SetText(m_grid, c + 1, rows[k], CString(ticked ? "1" : "0"));
    }
  }
  m_grid.SetReDraw(redraw);
}

void CStage1_EnkoKekkaDlg::OnSheetClick(long col, long row) {
  if (ListSize() == 0) return;
  if (row < 1) {
    const int key = SortKeyOfColumn(static_cast<int>(col));
    if (key < 0) return;
    CWaitCursor wait;
    int flag = m_pRep->GetSortFlg();
    // A second click on the sorted column reverses the order; a click on another column sorts by
    // it in the present direction.
    if (ColumnOfSortKey(m_pRep->GetSortNum()) == col) flag = flag == 1 ? 0 : 1;
    const int serial = RememberSelection();
    m_pRep->SetSortNum(key);
    m_pRep->SetSortFlg(flag);
    m_pRep->SortSerial(m_nDispMode);
    SetSheetHeader();
    SetSheetData();
    RestoreSelection(serial, col);
    return;
  }
  if (col < COL_A || col > COL_QUAKE || !PointAt(static_cast<int>(row))) return;
  // The rules look at the clicked row and the holders of the slots only.
  std::vector<long> rows;
  RegMarks marks = ReadMarks(&rows, row);
  // ReadMarks adds the clicked row when it is not marked yet, and PointAt has just accepted it, so
  // the search finds it.
  const auto at = std::find(rows.begin(), rows.end(), row) - rows.begin();
  marks.Click(static_cast<int>(col), static_cast<int>(at), m_bCombined, PairFirst());
  WriteMarks(rows, marks);
  stage::SendRedraw();
}

void CStage1_EnkoKekkaDlg::OnModeSwitch() {
  m_nDispMode = m_nDispMode == 1 ? 0 : 1;
  SetDlgItemText(IDC_MODE_LABEL, m_nDispMode == 1 ? "地震時表示" : (m_pCase->IsKasetu() ? "仮設表示" : "常時表示"));
  if (m_nStage == 3) {
    CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
    sheet::SetColHidden(m_grid, COL_FACING, !(pattern && pattern->IsHan()));
  }
  ShowPlannedFs();
  // The values differ between the displays, so the list is sorted anew for the mode now shown. The
  // selection has to be noted before that sort. Column 0 makes RestoreSelection use the first
  // column.
  const int serial = RememberSelection();
  m_pRep->SortSerial(m_nDispMode);
  SetSheetData();
  EnableKekkaButtons();
  RestoreSelection(serial, 0);
  m_pCase->SetDrawKaju(m_nDispMode);
  UpdateData(FALSE);
}

void CStage1_EnkoKekkaDlg::OnRegister() {
  std::vector<long> rows;
  const RegMarks marks = ReadMarks(&rows);
  const int first = PairFirst();
  // In a combined registration the second column of the pair may not stand alone, while the first
  // may. These checks come before anything is stored, so a refusal leaves the case unchanged and
  // the dialog open.
  if (m_bCombined && marks.AnyCell(first + 2) && !marks.AnyCell(first + 1)) {
    AfxMessageBox(m_nStage == 1 ? "円弧Aの登録が必要です。" : "円弧登録(常時)が必要です。");
    return;
  }
  if (!marks.AnySlot()) {
    AfxMessageBox("登録のチェックマークを ON にしてください。");
    return;
  }
  // For method 3 without an earthquake display, slot 0 must have a holder; another ticked slot is
  // not enough.
  if (m_nStage == 1 && m_pCase->GetKohoType() == kKohoSeracKekka &&
      (m_pCase->IsKasetu() || !m_pCase->IsQuake(1)) && marks.Holder(0) < 0) {
    AfxMessageBox("常時または仮設の場合は登録Aのチェックマークを ON にしてください。");
    return;
  }
  SetSuberiToroku();
  stage::SendRedraw();
  stage::SendModified();
  CWaitCursor wait;
  // The shared list outlives the dialog, so it is put back into the order of the normal values
  // when the earthquake display is on. OnClose does the same.
  if (m_nDispMode == 1) m_pRep->SortSerial(0);
  EndDialog(IDOK);
}

// The earlier registrations are cleared first, so a slot nobody holds now does not keep its old
// slip. Points without a slot from 0 to 5 or without a slide are passed over.
void CStage1_EnkoKekkaDlg::SetSuberiToroku() {
  bool secondHeld = false;
  for (int i = 0; m_bCombined && i < ListSize(); ++i) secondHeld |= m_pRep->GetSerialAt(i)->GetABC() == 1;
  if (m_nStage == 1) m_pCase->GetStg1EnginePtr()->ClearEnkoABC(true, true, true, false);
  else m_pCase->SetNullSuberiST3();
  // Results of mode 0 are stored under 2 for the temporary case and under 0 otherwise; those of
  // mode 1 go under 1.
  const int code = m_pCase->IsKasetu() ? 2 : 0;
  for (int i = 0; i < ListSize(); ++i) {
    CRepPoint* p = m_pRep->GetSerialAt(i);
    const int r = p->GetABC();
    if (r < 0 || r > 5 || !p->GetSlide()) continue;
    m_pCase->SetSuberi(r, p->GetSlide()->TransSpSlide(0xFFFFFFFF));
    if (m_nStage != 1) {
      RegisterStage3Slip(p, r);
      continue;
    }
    auto store = [&](int slot) {
      m_pCase->SetRegFs(p->GetFs(0), code, slot);
      m_pCase->SetRegFs(p->GetFs(1), 1, slot);
      m_pCase->SetRegPr(p->GetPr(0), code, slot);
      m_pCase->SetRegPr(p->GetPr(1), 1, slot);
    };
    store(r);
    // In stage 1, if a combined registration has no holder for slot 1, the slip of slot 0 is
    // stored in both. With A alone ticked, slots 0 and 1 thus get the same Fs and Pr values.
    if (m_bCombined && !secondHeld && r == 0) {
      m_pCase->SetSuberi(1, p->GetSlide()->TransSpSlide(0xFFFFFFFF));
      store(1);
    }
  }
}

// Called after SetSuberi has put the slip into the case. The pattern is chosen by k: with method
// 3, slots 4 and 5 keep their number, and everything else uses 3, so slot 5 under another method
// gives 3. Without a facing check nothing is calculated.
void CStage1_EnkoKekkaDlg::RegisterStage3Slip(CRepPoint* p, int slot) {
  const int method = m_pCase->GetKohoType();
  const int k = method == kKohoSeracKekka && (slot == 4 || slot == 5) ? slot : 3;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  if (!pattern || !pattern->IsHan()) return;
  pattern->MakeHkKukan(k, m_pCase);
  if (method == kKohoToKekka) {
    // For this method Pr has to be in the pattern before CalcHanOne runs on it.
    pattern->SetPrSt3(0, p->GetPr(0));
    pattern->CalcHanOne(m_pCase, 3, 0, 0);
  } else {
    pattern->CalcHanOne(m_pCase, 3, method == 14 ? 0 : 1, 0);
  }
}

// Takes back the ticks made since opening: each point gets the slot whose m_reg entry matches its
// serial, or -1. The show-all setting is kept, though. Register and Close both end with IDOK, so
// DoModal's result does not tell them apart.
void CStage1_EnkoKekkaDlg::OnClose() {
  UpdateData(TRUE);
  if (m_pRep) {
    m_pRep->GetRepKey()->m_bDrawListed = IsDlgButtonChecked(IDC_SHOW_ALL) ? 1 : 0;
    for (int i = 0; i < ListSize(); ++i) {
      CRepPoint* p = m_pRep->GetSerialAt(i);
      int slot = -1;
      for (int k = 0; k < 6; ++k)
        if (m_reg[k] == p->GetSerial()) slot = k;
      p->SetABC(slot);
    }
    CWaitCursor wait;
    if (m_nDispMode == 1) m_pRep->SortSerial(0);
  }
  EndDialog(IDOK);
}

CStage1_EnkoKekkaDlg::~CStage1_EnkoKekkaDlg() { OnDestroyDlg(); }

// Runs once for each opened dialog, guarded by the held draw flag. It must come while the case
// still exists, since it takes the selected slip and the load display back out of it.
void CStage1_EnkoKekkaDlg::OnDestroyDlg() {
  if (!m_pCase || m_nDrawEnkoFound < 0) return;
  CRepMesh::SetDrawEnko(m_nDrawEnkoFound);
  m_nDrawEnkoFound = -1;
  if (m_nStage == 3 && m_pRep) m_pRep->SetRepPointSelect(nullptr);
  m_pCase->SetSuberiRep(nullptr);
  m_pCase->SetDrawKaju(-1);
  stage::SendRedraw();
}

void CStage1_EnkoKekkaDlg::SetupResize() {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, 630, 250, rc.Width(), 1000);
  auto add = [&](int id, bool moveX, bool moveY, bool growX, bool growY, bool partial) {
    m_resize.AddCtrl(this, GetDlgItem(id), moveX, moveY, growX, growY, partial);
  };
  for (int id : {IDC_CONTOUR_TEXT, IDC_CONDITION_TEXT}) add(id, false, false, true, false, false);
  for (int id : {IDC_RUN, IDC_MOVIE, IDC_COUNTS}) add(id, true, false, false, false, false);
  add(IDC_GRID, false, false, true, true, true);
  for (int id : {IDC_DETAIL, IDC_FACING, IDC_PRINT, IDC_WORD, IDC_COPY, IDC_HIDDEN, IDC_POINT})
    add(id, false, true, false, false, false);
  for (int id : {IDC_REGISTER, IDC_CLOSE}) add(id, true, true, false, false, false);
  // WM_GETMINMAXINFO can arrive while the window is still being created. Until this flag is set,
  // both size handlers leave m_resize alone, as it has neither its limits nor its controls yet.
  m_bResizeReady = true;
}

LRESULT CStage1_EnkoKekkaDlg::OnSizing(WPARAM, LPARAM lParam) {
  if (m_bResizeReady) m_resize.OnSizing(lParam);
  return TRUE;
}

LRESULT CStage1_EnkoKekkaDlg::OnMinMax(WPARAM, LPARAM lParam) {
  if (m_bResizeReady) m_resize.OnMinMax(lParam);
  return 0;
}
