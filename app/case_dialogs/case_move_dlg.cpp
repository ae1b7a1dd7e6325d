/*
 * Reorders and clears cases on working copies and writes them back to the project only when the
 * user confirms. SetCaseArray has to run before the dialog opens, as it makes the copies. Two
 * arrays run parallel by grid row: m_rows holds the working case shown there and m_order the
 * project slot it came from; m_cleared is indexed by that slot instead. The buttons and drag and
 * drop both move cases through SwapRow and then refill the grid from these arrays. Apply carries
 * the new order into the project, tells the main window and closes the dialog.
 */
#include "app/case_dialogs/case_move_dlg.h"

#include <numeric>
#include <utility>

#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_figure.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/core/sheet_helpers.h"

namespace {
using D = CCaseReplacementDlg;

GridColumn Shown(const char* heading, double width, long align = GRID_ALIGN_LEFT) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}

// The header has two rows. The four stage columns share one heading in the first, leaving the
// second for the stage names; the other columns span both.
const GridDesign kTable = {
    .rows = 10,
    .columns = {Shown("現場名", 14), Shown("ケース名", 14), Shown("工法", 20), Shown("計算結果", 4, GRID_ALIGN_CENTER),
                Shown("", 4, GRID_ALIGN_CENTER), Shown("", 4, GRID_ALIGN_CENTER), Shown("", 4, GRID_ALIGN_CENTER),
                Shown("最終計算日時", 18), Shown("", 4)},
    .headerRows = 2,
    .texts = {{D::COL_STAGE1, -999, "第１"}, {D::COL_STAGE1 + 1, -999, "第２"}, {D::COL_STAGE1 + 2, -999, "第３"},
              {D::COL_STAGE4, -999, "第４"}},
    .spans = {{0, GRID_HEADER, 1, 2}, {D::COL_GENBA, GRID_HEADER, 1, 2}, {D::COL_NAME, GRID_HEADER, 1, 2},
              {D::COL_KOHO, GRID_HEADER, 1, 2}, {D::COL_STAGE1, GRID_HEADER, 4, 1}, {D::COL_LAST_CALC, GRID_HEADER, 1, 2},
              {D::COL_ORDER, GRID_HEADER, 1, 2}},
    .allowDragDrop = true,
};

const DialogTemplate kMove = {
    D::IDD, "ケースの移動", 470, 282,
    {
        {CtlKind::Grid, D::IDC_GRID, "", 7, 7, 456, 162, WS_TABSTOP, {}, &kTable},
        {CtlKind::Static, -1, "並べ替え ：", 7, 178, 40, 9},
        {CtlKind::PushButton, D::IDC_UP, "▲ 上へ", 48, 175, 44, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DOWN, "▼ 下へ", 96, 175, 44, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_CLEAR, "クリア", 48, 197, 44, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_COPY, "コピー", 96, 197, 44, 14, WS_TABSTOP},
        {CtlKind::Picture, D::IDC_DRAW, "", 200, 175, 263, 100},
        {CtlKind::DefPushButton, IDOK, "OK", 7, 261, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 63, 261, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kMove);

void SendMain(UINT message, WPARAM w) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, w, 0);
}
}  // namespace

CCaseReplacementDlg::CCaseReplacementDlg(CWnd* parent) : CDialog(IDD, parent), m_work(std::make_unique<CCaseArray>()) {
  On(BN_CLICKED, IDC_UP, &D::OnUp);
  On(BN_CLICKED, IDC_DOWN, &D::OnDown);
  On(BN_CLICKED, IDC_CLEAR, &D::OnClear);
  On(BN_CLICKED, IDC_COPY, &D::OnCopy);
}

CCaseReplacementDlg::~CCaseReplacementDlg() = default;

// Takes as many cases as both arrays hold, so no index runs past either. Each row starts as its
// own origin (0, 1, 2 and so on) with nothing cleared, which is the state IsChanged compares
// against. A null array gives no rows and returns -1.
int CCaseReplacementDlg::SetCaseArray(CCaseArray* cases, CEstyFile* esty, CHanFile* han) {
  m_pCases = cases;
  const int n = cases ? std::min(cases->GetSize(), m_work->GetSize()) : 0;
  m_order.resize(static_cast<size_t>(n));
  std::iota(m_order.begin(), m_order.end(), 0);
  m_cleared.assign(static_cast<size_t>(n), 0);
  m_work->SetEstyFile(esty);
  m_work->SetHanFile(han);
  m_rows.clear();
  for (int i = 0; i < n; ++i) {
    CCase* w = m_work->GetCase(i);
    *w = *cases->GetCase(i);
    m_rows.push_back(w);
  }
  // Kept because Apply changes the active slot while it still needs to know which case was active
  // at the start.
  m_nActiveAtOpen = cases ? cases->GetActiveCaseId() : -1;
  return m_nActiveAtOpen;
}

void CCaseReplacementDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CCaseReplacementDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which binds m_grid; the grid cannot be used before it.
  CDialog::OnInitDialog();
  for (long col = COL_STAGE1; col <= COL_STAGE4; ++col) sheet::SetBackColor(m_grid, col, GRID_ALL, kResultColor);
  FillGrid();
  // Slots count from 0 and grid rows from 1, so active slot 3 is row 4.
  EnableButtons(m_nActiveAtOpen + 1);
  sheet::SetColHidden(m_grid, COL_ORDER, true);
  m_grid.SetActiveCell(COL_GENBA, m_nActiveAtOpen + 1);
  GridEvents& e = m_grid.Events();
  // The handlers are attached last, so filling the grid and placing the first active cell do not
  // run them.
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) { OnLeaveCell(newRow); };
  e.dragDropBlock = [this](long col, long row, long, long, long, long newRow, long, long, BOOL, short, BOOL* dataOnly,
                           BOOL* cancel) { OnDragDropBlock(col, row, newRow, dataOnly, cancel); };
  return TRUE;
}

void CCaseReplacementDlg::FillGrid() {
  const long rows = static_cast<long>(m_rows.size());
  m_grid.SetMaxRows(rows);
  for (long r = 1; r <= rows; ++r) {
    CCase* c = m_rows[static_cast<size_t>(r - 1)];
    const int origin = m_order[static_cast<size_t>(r - 1)];
    sheet::SetText(m_grid, COL_GENBA, r, c->GetGenba());
    sheet::SetText(m_grid, COL_NAME, r, c->GetName());
    sheet::SetText(m_grid, COL_KOHO, r, c->GetKohoName());
    // The results are those of the project's case the row came from.
    CCase* project = m_pCases->GetCase(origin);
    for (int stage = 1; stage <= 4; ++stage) {
      // The project's case keeps its results until Apply, so a cleared one needs the mark to show
      // none. If slot 4 was cleared and now stands in row 2, m_order[1] is 4 and m_cleared[4]
      // gives the dash.
      const bool none = m_cleared[static_cast<size_t>(origin)] || !project || project->IsEmptyResult(stage);
      sheet::SetText(m_grid, COL_STAGE1 + stage - 1, r, CString(none ? "－" : "○"));
    }
    sheet::SetText(m_grid, COL_LAST_CALC, r, c->GetLastCalc());
    sheet::SetText(m_grid, COL_ORDER, r, origin);
  }
}

// The first row cannot go up and the last cannot go down; with a single row both buttons are off.
void CCaseReplacementDlg::EnableButtons(long row) {
  GetDlgItem(IDC_UP)->EnableWindow(row > 1);
  GetDlgItem(IDC_DOWN)->EnableWindow(row < m_grid.GetMaxRows());
}

void CCaseReplacementDlg::RedrawFigure() { GetDlgItem(IDC_DRAW)->Invalidate(); }

// Only pointers and origins change places, no case data is copied. Both arrays must be swapped
// together or a row would show another case's results. m_cleared stays put, being indexed by
// origin. False at either end of the table also stops the loops in OnDragDropBlock.
bool CCaseReplacementDlg::SwapRow(long row, bool up) {
  const long other = up ? row - 1 : row + 1;
  const long rows = static_cast<long>(m_rows.size());
  if (row < 1 || row > rows || other < 1 || other > rows) return false;
  std::swap(m_rows[static_cast<size_t>(row - 1)], m_rows[static_cast<size_t>(other - 1)]);
  std::swap(m_order[static_cast<size_t>(row - 1)], m_order[static_cast<size_t>(other - 1)]);
  return true;
}

void CCaseReplacementDlg::MoveActive(bool up) {
  const long row = m_grid.GetActiveRow(), col = m_grid.GetActiveCol();
  if (!SwapRow(row, up)) return;
  const long newRow = up ? row - 1 : row + 1;
  FillGrid();
  EnableButtons(newRow);
  // The active cell follows the moved case, so pressing the button again moves the same case
  // further.
  m_grid.SetActiveCell(col, newRow);
  RedrawFigure();
}

void CCaseReplacementDlg::OnUp() { MoveActive(true); }
void CCaseReplacementDlg::OnDown() { MoveActive(false); }

void CCaseReplacementDlg::OnLeaveCell(long newRow) {
  if (newRow <= 0) return;
  EnableButtons(newRow);
  RedrawFigure();
}

// Moves the case one neighbour at a time, so those in between shift by one and keep their order:
// dragging row 2 to row 5 swaps 2-3, 3-4 and 4-5, and the former rows 3 to 5 become 2 to 4. Drags
// from columns after COL_KOHO are ignored.
void CCaseReplacementDlg::OnDragDropBlock(long col, long row, long newRow, BOOL* dataOnly, BOOL* cancel) {
  // The grid never moves the texts itself: the cases move.
  *dataOnly = TRUE;
  *cancel = TRUE;
  const long rows = static_cast<long>(m_rows.size());
  if (row == newRow || row <= 0 || newRow <= 0 || row > rows || newRow > rows || col > COL_KOHO) return;
  while (row < newRow && SwapRow(row, false)) ++row;
  while (row > newRow && SwapRow(row, true)) --row;
  FillGrid();
  EnableButtons(newRow);
  m_grid.SetActiveCell(col, newRow);
  RedrawFigure();
}

void CCaseReplacementDlg::OnClear() {
  const long r = m_grid.GetActiveRow();
  if (r < 1 || r > static_cast<long>(m_rows.size())) return;
  CCase* c = m_rows[static_cast<size_t>(r - 1)];
  const CString q = Format("(%d)･･･%s\nをクリアしてもよろしいですか？", static_cast<int>(r), c->GetName().c_str());
  if (AfxMessageBox(q, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) return;
  // Numbered by the row the case stands in now, not its slot of origin: a case moved from slot 6
  // to row 3 gets No.3.
  c->SetDefName(Format("No.%d", static_cast<int>(r)));
  c->ClearData();
  // Marked under the slot of origin, so the mark still fits after further moves and Apply can find
  // the project's case. Until then only the working copy is empty.
  m_cleared[static_cast<size_t>(m_order[static_cast<size_t>(r - 1)])] = 1;
  FillGrid();
  RedrawFigure();
}

// Looks at where the cases ended up, not at what was done: a case moved up and back down counts as
// unchanged. m_order is read by row and m_cleared by slot, but both have the same length, so one
// loop covers them.
bool CCaseReplacementDlg::IsChanged() const {
  for (size_t r = 0; r < m_order.size(); ++r)
    if (m_order[r] != static_cast<int>(r) || m_cleared[r]) return true;
  return false;
}

// Works in three passes whose order matters: clear the marked project cases, collect results into
// the working copies, then overwrite the project's slots. With slots 0 and 1 exchanged, m_order is
// {1, 0}; in a single pass slot 0 would be overwritten before row 1 had fetched its results. Rows
// still at their origin are skipped in the last two passes.
void CCaseReplacementDlg::Apply() {
  CWaitCursor wait;
  const int n = static_cast<int>(m_order.size());
  // The project's cases as they are before anything moves, by slot of origin.
  std::vector<CCase*> before(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CCase* c = m_pCases->GetCase(i);
    // Done before the results are collected, so a case that was cleared and moved brings no old
    // results along.
    if (m_cleared[static_cast<size_t>(i)]) c->ClearData();
    before[static_cast<size_t>(i)] = c;
  }
  // The working copies carry the cases' data; their results come from the
  // project's cases before those are overwritten below.
  for (int r = 0; r < n; ++r) {
    const int origin = m_order[static_cast<size_t>(r)];
    if (origin == r) continue;
    CCase* w = m_rows[static_cast<size_t>(r)];
    w->CopyEnkoHokyoResult(before[static_cast<size_t>(origin)]);
    w->SetCareAfterCopied();
  }
  for (int r = 0; r < n; ++r) {
    const int origin = m_order[static_cast<size_t>(r)];
    if (origin == r) continue;
    CCase* w = m_rows[static_cast<size_t>(r)];
    CCase* c = m_pCases->GetCase(r);
    // The results must already be in the working copy, since this may empty a case that another
    // row came from.
    c->ClearData();
    *c = *w;
    c->CopyEnkoHokyoResult(w);
    c->SetCareAfterCopied();
    // The active case is followed to its new slot: if slot 2 was active and now stands in row 0,
    // slot 0 becomes active. The comparison uses the slot at opening because the array's own value
    // may change during this loop.
    if (origin == m_nActiveAtOpen) m_pCases->SetActiveCaseId(r);
  }
  const int active = m_pCases->GetActiveCaseId();
  if (active >= 0 && active <= 9) SendMain(UM_ACTIVATE_CASE, static_cast<WPARAM>(active));
  SendMain(UM_SET_MODIFIED, 1);
  EndDialog(IDOK);
}

void CCaseReplacementDlg::OnOK() {
  // Nothing moved or cleared: closes as Cancel does.
  if (!IsChanged()) {
    EndDialog(IDCANCEL);
    return;
  }
  Apply();
}

void CCaseReplacementDlg::OnCopy() {
  if (!IsChanged()) {
    // Ends with IDOK although nothing changed, because ShowCaseMoveDlg reports a copy request only
    // with that result.
    m_nCopyRequest = 1;
    EndDialog(IDOK);
    return;
  }
  if (AfxMessageBox("ケースの移動を適用させケースコピー画面を開きます。\nよろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) ==
      IDCANCEL)
    return;
  m_nCopyRequest = 1;
  Apply();
}

void CCaseReplacementDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_DRAW) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  // The working copy is drawn, so a cleared case appears as cleared before Apply. With no valid
  // active row the case is null and nothing is drawn.
  const long row = m_grid.GetActiveRow();
  CCase* c = row >= 1 && row <= static_cast<long>(m_rows.size()) ? m_rows[static_cast<size_t>(row - 1)] : nullptr;
  case_dlg::DrawCaseFigure(dis->pDC, dis->rcItem, c, GetDlgItem(id), 20, 25);
}

INT_PTR ShowCaseMoveDlg(CTaluskApp& app, bool* copyRequested) {
  CCaseReplacementDlg dlg;
  dlg.SetCaseArray(&app.GetCaseArray(), &app.GetEstyFile(), &app.GetHanFile());
  const INT_PTR result = dlg.DoModal();
  // Set on every outcome, so the caller need not initialise it; a null pointer means the caller
  // does not want to know. The copy dialog is not opened here.
  if (copyRequested) *copyRequested = result == IDOK && dlg.GetCopyRequest() != 0;
  return result;
}
