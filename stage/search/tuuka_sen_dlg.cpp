/*
 * Edits one of the engine's two line sets in place, with one line at a time in the grid. SetData
 * picks the set and takes the backup before the window is created, and OnInitDialog then shows the
 * last line. A grid edit runs through StoreGrid, which writes the rows into the shown line, then
 * SetCurrent, which publishes the current point and its neighbours, and then a redraw of the view.
 * m_nShown ties the grid to its line, so it has to be right whenever StoreGrid runs. The case
 * holds a pointer to m_Current while the dialog is in use, and that pointer is withdrawn on
 * closing.
 */
#include "stage/search/tuuka_sen_dlg.h"

#include <memory>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/search_common.h"

namespace tuuka_sen_layout {
using D = CStage1_TuukaSenDlg;
GridDesign ColorGrid() {
  GridDesign d;
  d.rows = 1;
  d.columns = {{"線色", 8.0, GRID_TYPE_STATIC}};
  d.rowHeaderCols = 0;
  return d;
}
GridDesign LineGrid() {
  GridDesign d = search::PointGridDesign(D::kRows, "X", "Y", 3);
  d.headerRows = 2;
  // The upper header cell spans both columns above X and Y. Its text is left to OnInitDialog
  // because it depends on which line set is edited.
  d.spans = {{1, -1000, 2, 1}};
  d.texts = {{1, -999, "X"}, {2, -999, "Y"}};
  return d;
}
// The template below stores the addresses of these designs, so they live at namespace scope and
// not inside a function.
const GridDesign kColorGrid = ColorGrid();
const GridDesign kLineGrid = LineGrid();
const DialogTemplate kTuukaSenTemplate = {
    D::IDD,
    "通過線",
    132,
    270,
    {
        {CtlKind::Grid, D::IDC_COLOR, "", 6, 4, 50, 26, WS_TABSTOP, {}, &kColorGrid},
        {CtlKind::CheckBox, D::IDC_ALL, "全て通過したすべりのみを採用", 6, 34, 122, 10, WS_TABSTOP},
        {CtlKind::Static, D::IDC_NO_PASS_NOTE, "※全て通過しないすべりのみ採用", 6, 34, 122, 10},
        {CtlKind::Static, D::IDC_LINE_LABEL, "線番号", 6, 52, 28, 10},
        {CtlKind::ComboList, D::IDC_LINE, "", 36, 50, 34, 100, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ADD, "追加", 74, 49, 26, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, "削除", 102, 49, 26, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 6, 66, 122, 168, WS_TABSTOP, {}, &kLineGrid},
        {CtlKind::Static, 0, "※ﾏｳｽ入力可", 6, 238, 60, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 6, 250, 58, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 70, 250, 58, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kTuukaSenRegistered(kTuukaSenTemplate);
}  // namespace tuuka_sen_layout

CStage1_TuukaSenDlg::CStage1_TuukaSenDlg(CWnd* parent) : CSearchSubDlg(IDD, parent) {
  On(CBN_SELCHANGE, IDC_LINE, &CStage1_TuukaSenDlg::OnLineChange);
  On(BN_CLICKED, IDC_ADD, &CStage1_TuukaSenDlg::OnAdd);
  On(BN_CLICKED, IDC_DELETE, &CStage1_TuukaSenDlg::OnDelete);
  On(BN_CLICKED, search::ID_ROW_INSERT, [this] {
    search::InsertSelectedRows(Grid());
    AfterGridCommand();
  });
  On(BN_CLICKED, search::ID_ROW_DELETE, [this] {
    search::DeleteSelectedRows(Grid());
    AfterGridCommand();
  });
  On(BN_CLICKED, search::ID_ROW_CUT, [this] {
    Grid().ClipboardCut();
    AfterGridCommand();
  });
  // Copying leaves the cells unchanged, so unlike its neighbours this command stores nothing.
  On(BN_CLICKED, search::ID_ROW_COPY, [this] { Grid().ClipboardCopy(); });
  On(BN_CLICKED, search::ID_ROW_PASTE, [this] {
    Grid().ClipboardPaste();
    AfterGridCommand();
  });
}

CStage1_TuukaSenDlg::~CStage1_TuukaSenDlg() {
  // The case would otherwise keep a pointer into a destroyed object. The comparison leaves the
  // pointer alone when something else has put its own point there.
  if (m_pCase && m_pCase->m_tmpPoint == &m_Current) m_pCase->m_tmpPoint = nullptr;
}

// Call this before the window is created, since OnInitDialog reads the set and the no-pass flag.
// Without an engine m_pSet stays null, and adding, deleting and storing lines then do nothing.
void CStage1_TuukaSenDlg::SetData(CCase* pCase, CRepEngine* engine, CWnd* owner, CDPoint* previous, CDPoint* middle,
                                  CDPoint* next, int mouse, int noPass) {
  m_pCase = pCase;
  m_pEngine = engine;
  m_pOwner = owner;
  m_pPrevious = previous;
  m_pMiddle = middle;
  m_pNext = next;
  m_bMouse = mouse;
  m_bNoPass = noPass ? 1 : 0;
  m_pSet = engine ? (m_bNoPass ? &engine->m_NotLine : &engine->m_PassLine) : nullptr;
  if (m_pSet) m_Backup.Copy(m_pSet);
}

// Dereferences the control directly, so it is valid only while the window exists. StoreGrid,
// SetCurrent and SetMousePoint test IsCreated first for that reason.
CSpreadSheet60& CStage1_TuukaSenDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage1_TuukaSenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_bNoPass ? "不通過線" : "通過線");
  CSpreadSheet60& g = Grid();
  search::PutText(g, 1, GRID_HEADER, m_bNoPass ? "不通過線構成(m)" : "通過線構成(m)");
  GetDlgItem(IDC_ALL)->ShowWindow(m_bNoPass ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_NO_PASS_NOTE)->ShowWindow(m_bNoPass ? SW_SHOW : SW_HIDE);
  if (m_pSet) {
    m_bAll = m_pSet->m_nAllMode;
    CheckDlgButton(IDC_ALL, m_bAll);
    sheet::SetBackColor(*Item<CSpreadSheet60>(IDC_COLOR), 1, 1, m_pSet->m_crColor);
  }
  // With three lines the combo box gets 1 to 3 and index 2 is selected. With none, the grid is
  // locked and m_nShown keeps its initial -1.
  const int n = m_pSet ? m_pSet->GetLineSize() : 0;
  LockGrid(n == 0);
  if (n == 0) {
    SetCurrent(0);
  } else {
    FillNumbers(n);
    Item<CComboBox>(IDC_LINE)->SetCurSel(n - 1);
    ShowLine(n - 1);
    SetCurrent(1);
  }
  // The grid events are connected after the first fill, so none of these handlers runs while the
  // rows are being written.
  GridEvents& e = g.Events();
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) {
      SetCurrent(newRow);
      search::Redraw();
    }
  };
  // Mode 0 with changed set means that an edit has ended with a new value. The line is stored
  // before the redraw so that the view shows that value.
  e.editMode = [this](long col, long row, short mode, BOOL changed) {
    if (col > 0 && row > 0 && mode == 0 && changed) {
      StoreGrid();
      SetCurrent(row);
      search::Redraw();
    }
  };
  // A change during cell editing is left to the editMode handler, which stores it once the edit
  // has ended.
  e.change = [this](long, long) {
    if (!Grid().GetEditMode()) AfterGridCommand();
  };
  // The key code is set to 0 so that the grid does not process Delete a second time after the
  // block has been cleared here.
  e.keyDown = [this](short* key, short) {
    if (*key != VK_DELETE) return;
    *key = 0;
    search::ClearSelectedBlock(Grid());
    AfterGridCommand();
  };
  search::BindSpreadPopup(*this, g);
  Item<CSpreadSheet60>(IDC_COLOR)->Events().click = [this](long col, long row) { OnColorClick(col, row); };
  return TRUE;
}

void CStage1_TuukaSenDlg::LockGrid(bool lock) {
  CSpreadSheet60& g = Grid();
  sheet::SetLock(g, 1, 1, g.GetMaxCols(), g.GetMaxRows(), lock);
  g.EnableWindow(lock ? FALSE : TRUE);
  GetDlgItem(IDC_LINE_LABEL)->EnableWindow(lock ? FALSE : TRUE);
}

// Publishes m_Current to the case even for row 0, where it becomes a default point. For row 5 the
// neighbours come from rows 4 and 6.
void CStage1_TuukaSenDlg::SetCurrent(long row) {
  if (m_pCase) {
    if (m_pSet) m_pCase->m_tmpPointColor = m_pSet->m_crColor;
    m_pCase->m_tmpPoint = &m_Current;
  }
  if (row <= 0 || !IsCreated()) {
    m_Current = CDPoint();
    return;
  }
  CSpreadSheet60& g = Grid();
  m_Current = CDPoint(search::CellNumber(g, 1, row), search::CellNumber(g, 2, row));
  // Resetting the holders first keeps a neighbour of the former row from surviving where the new
  // row has none: row 1 has no previous point and the last row no next one.
  for (CDPoint* holder : {m_pPrevious, m_pMiddle, m_pNext})
    if (holder) *holder = CDPoint();
  if (m_pPrevious && row >= 2)
    *m_pPrevious = CDPoint(search::CellNumber(g, 1, row - 1), search::CellNumber(g, 2, row - 1));
  if (m_pNext && row + 1 <= g.GetMaxRows())
    *m_pNext = CDPoint(search::CellNumber(g, 1, row + 1), search::CellNumber(g, 2, row + 1));
}

// Replaces the grid contents without storing them, so a caller that wants to keep the edits must
// call StoreGrid first. An index outside the set, such as -1, gives an empty grid.
void CStage1_TuukaSenDlg::ShowLine(int k) {
  CSpreadSheet60& g = Grid();
  search::ClearAllCells(g);
  if (m_pSet && k >= 0 && k < m_pSet->GetLineSize()) search::WritePointRows(g, m_pSet->m_Lines.GetAt(k), 3);
  m_nShown = k;
  g.SetActiveCell(1, 1);
}

// The target is m_nShown and not the combo box selection, because during a line change the combo
// box already names the new line while the grid still holds the old one.
void CStage1_TuukaSenDlg::StoreGrid() {
  if (!m_pSet || m_nShown < 0 || m_nShown >= m_pSet->GetLineSize() || !IsCreated()) return;
  search::ReadPointRows(Grid(), m_pSet->m_Lines.GetAt(m_nShown));
}

void CStage1_TuukaSenDlg::FillNumbers(int count) {
  auto* combo = Item<CComboBox>(IDC_LINE);
  combo->ResetContent();
  for (int i = 1; i <= count; ++i) combo->AddString(Format("%d", i));
}

void CStage1_TuukaSenDlg::OnLineChange() {
  StoreGrid();
  ShowLine(Item<CComboBox>(IDC_LINE)->GetCurSel());
  SetCurrent(Grid().GetActiveRow());
  search::Redraw();
}

void CStage1_TuukaSenDlg::OnAdd() {
  if (!m_pSet) return;
  // The edits of the shown line have to be stored now, because ShowLine clears the grid further
  // down.
  if (m_pSet->GetLineSize() > 0) StoreGrid();
  // The list holds plain pointers; OnDelete frees the shape itself before it removes the entry.
  m_pSet->m_Lines.Add(new CShape());
  const int n = m_pSet->GetLineSize();
  FillNumbers(n);
  Item<CComboBox>(IDC_LINE)->SetCurSel(n - 1);
  LockGrid(false);
  ShowLine(n - 1);
  SetCurrent(Grid().GetActiveRow());
  search::Redraw();
}

void CStage1_TuukaSenDlg::OnDelete() {
  auto* combo = Item<CComboBox>(IDC_LINE);
  const int sel = combo->GetCurSel();
  if (!m_pSet || sel < 0 || sel >= m_pSet->GetLineSize()) return;
  // A line with nothing in the grid is deleted without asking.
  if (search::LastFilledRow(Grid()) > 0) {
    const CString text = m_bNoPass ? "この不通過線を削除していいですか？" : "この通過線を削除していいですか？";
    const CString caption = m_bNoPass ? "不通過線の削除" : "通過線の削除";
    if (plat::Ui().MessageBox(text, caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  }
  delete m_pSet->m_Lines.GetAt(sel);
  m_pSet->m_Lines.RemoveAt(sel);
  const int n = m_pSet->GetLineSize();
  FillNumbers(n);
  if (n == 0) {
    // With -1, StoreGrid and SetMousePoint do nothing until a line is added again.
    m_nShown = -1;
    search::ClearAllCells(Grid());
    LockGrid(true);
  } else {
    // The line that moves up into the gap is shown next. Deleting index 1 of four shows index 1
    // again, now the former index 2; deleting index 3 leaves n at 3 and shows index 2.
    const int next = sel < n ? sel : n - 1;
    combo->SetCurSel(next);
    ShowLine(next);
  }
  SetCurrent(n == 0 ? 0 : Grid().GetActiveRow());
  search::Redraw();
}

// One colour serves the whole set. It is also passed to the case so that the current point is
// redrawn in it at once.
void CStage1_TuukaSenDlg::OnColorClick(long col, long row) {
  if (col != 1 || row <= 0 || !m_pSet) return;
  CColorDialog dlg(m_pSet->m_crColor);
  if (dlg.DoModal() != IDOK) return;
  m_pSet->m_crColor = dlg.GetColor();
  sheet::SetBackColor(*Item<CSpreadSheet60>(IDC_COLOR), 1, 1, m_pSet->m_crColor);
  if (m_pCase) m_pCase->m_tmpPointColor = m_pSet->m_crColor;
  search::Redraw();
}

void CStage1_TuukaSenDlg::AfterGridCommand() {
  StoreGrid();
  SetCurrent(Grid().GetActiveRow());
  search::Redraw();
}

// Fills the active row and moves one row down, so successive picks build the line in order. After
// a pick in row 3, row 4 is current and the picked point becomes its previous neighbour. In the
// last row the position stays, and another pick overwrites it.
void CStage1_TuukaSenDlg::SetMousePoint(CDPoint point) {
  if (!IsCreated() || !m_pSet || m_nShown < 0) return;
  CSpreadSheet60& g = Grid();
  const long row = g.GetActiveRow();
  if (row <= 0) return;
  search::PutNumber(g, 1, row, point.x, 3);
  search::PutNumber(g, 2, row, point.y, 3);
  const long next = row < g.GetMaxRows() ? row + 1 : row;
  g.SetActiveCell(1, next);
  SetCurrent(next);
  StoreGrid();
}

// The case lets go of m_Current before the owner is told, so the pointer is gone whatever the
// owner does with this dialog in response.
void CStage1_TuukaSenDlg::Close(WPARAM result) {
  if (m_pCase && m_pCase->m_tmpPoint == &m_Current) m_pCase->m_tmpPoint = nullptr;
  TellOwner(search::UM_CLOSE_TUUKASEN_DLG, result, m_bNoPass);
}

void CStage1_TuukaSenDlg::OnOK() {
  m_bAll = IsDlgButtonChecked(IDC_ALL) ? 1 : 0;
  // The no-pass set gets 0 whatever the check box holds, since that box is hidden for it.
  if (m_pSet) m_pSet->m_nAllMode = m_bNoPass ? 0 : m_bAll;
  StoreGrid();
  Close(search::kClosedOk);
}

void CStage1_TuukaSenDlg::OnCancel() {
  // Copying the whole backup also undoes added and deleted lines. The grid is not stored here, as
  // that would bring edits back.
  if (m_pSet) m_pSet->Copy(&m_Backup);
  Close(search::kClosedCancel);
}

void CStage1_TuukaSenDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }
