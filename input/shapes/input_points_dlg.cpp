/*
 * Edits the points of a ground, stratum, slip or water line in one grid, where row r stands for
 * point r - 1 of the active shape. SetShapeKind lays the page out for a kind, and UpdateFromCase
 * fills the grid from the case. Typed and pasted coordinates pass AcceptPoints and then reach the
 * main window as messages from WritePoint, while inserting and deleting rows changes the shape
 * directly. Grid and shape must stay row for row in step, so paste and insert refill the grid
 * before they pass an exception on. Slip points also carry a segment style and a strength type,
 * shown as buttons.
 */
#include "input/shapes/input_points_dlg.h"

#include <cstdlib>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "input/shapes/kaisetu_suii_dlg.h"
#include "input/shapes/point_grid.h"
#include "input/shapes/shape_list.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/grid_refusal.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
// Numbers beyond any section (m); the grid refuses other text as it is typed.
constexpr double kCoordLimit = 99999.999;
// The widest layout, with the four columns of the slip surface. SetShapeKind cuts the columns down
// for the other kinds and turns column 3 into text for the two grounds.
const GridDesign kGrid = {
    CInputPointsDlg::kRows,
    {
        {"X座標(m)", 10.0, GRID_TYPE_NUMBER, 3, -kCoordLimit, kCoordLimit},
        {"Y座標(m)", 10.0, GRID_TYPE_NUMBER, 3, -kCoordLimit, kCoordLimit},
        {"形状", 8.0, GRID_TYPE_BUTTON},
        {"強度", 8.0, GRID_TYPE_BUTTON},
    },
};
// Controls of different kinds overlap, such as IDC_DELETE and IDC_SLOPE_AID, so all but the grid
// start hidden and SetShapeKind shows those of its kind.
const DialogTemplate kTemplate = {
    CInputPointsDlg::IDD,
    "",
    230,
    250,
    {
        {CtlKind::ComboList, CInputPointsDlg::IDC_SHAPES, "", 4, 4, 80, 80, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::PushButton, CInputPointsDlg::IDC_ADD, "追加", 88, 4, 40, 13, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::PushButton, CInputPointsDlg::IDC_RENAME, "名称変更", 130, 4, 48, 13, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::PushButton, CInputPointsDlg::IDC_DELETE, "削除", 180, 4, 40, 13, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::PushButton, CInputPointsDlg::IDC_SLOPE_AID, "作図補助", 170, 4, 52, 13, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::Static, CInputPointsDlg::IDC_PLAN_NOTE, "※逆算する場合は、計画地形に座標入力してください", 4, 20, 220, 10,
         WS_HIDDEN},
        {CtlKind::CheckBox, CInputPointsDlg::IDC_USE_ORIGINAL, "「4：施工中の安定解析」 で原地形を使用", 4, 5, 160, 11,
         WS_TABSTOP | WS_HIDDEN},
        {CtlKind::CheckBox, CInputPointsDlg::IDC_REPEAT_CASE, "指定すべり計算", 4, 20, 80, 11, WS_HIDDEN},
        {CtlKind::Label, CInputPointsDlg::IDC_SLIP_NOTE, "※指定すべり計算をする場合は、座標入力してください", 4, 6, 220, 10,
         WS_HIDDEN},
        {CtlKind::Static, CInputPointsDlg::IDC_WATER_NOTE, "※水位線が地形より上の場合について", 4, 6, 150, 10, WS_HIDDEN},
        {CtlKind::PushButton, CInputPointsDlg::IDC_WATER_HELP, "解説", 170, 4, 40, 13, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::Grid, CInputPointsDlg::IDC_GRID, "", 4, 32, 222, 214, WS_TABSTOP, {}, &kGrid},
    },
    DS_CHILD,
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

struct KindLook {
  int columns;
  COLORREF header, dark;
};
// Indexed by the shape kind itself, so the entries have to stay in the order of the kind
// constants.
const KindLook kLooks[5] = {
    {3, RGB(0, 180, 0), RGB(0, 100, 0)},  {3, RGB(0, 128, 0), RGB(0, 100, 0)}, {2, RGB(128, 0, 0), RGB(96, 0, 0)},
    {4, RGB(255, 0, 0), RGB(192, 0, 0)},  {2, RGB(0, 0, 255), RGB(0, 0, 192)},
};
const COLORREF kGrey = RGB(128, 128, 128);

struct StrengthLook {
  const char* caption;
  COLORREF color;
};
// Indexed by the strength type, 0 to 5.
const StrengthLook kStrengths[6] = {
    {"逆算", RGB(0, 0, 128)},   {"逆算C=0", RGB(0, 0, 128)}, {"地層値", RGB(0, 128, 0)},
    {"地層C=0", RGB(0, 128, 0)}, {"指定１", RGB(255, 255, 0)}, {"指定２", RGB(255, 255, 0)},
};

// The grid's cell calls act on its current cell, so this has to come before each of them. GRID_ALL
// as the row addresses the whole column.
void Point(CSpreadSheet60& g, long col, long row) {
  g.SetCol(col);
  g.SetRow(row);
}
using inp::CellText;
using inp::CellValue;
using inp::SetCell;
CString Coord(double v, int decimals) { return inp::CoordText(v, decimals); }
void SetButton(CSpreadSheet60& g, long col, long row, const CString& caption, COLORREF color, bool lock) {
  Point(g, col, row);
  g.SetTypeButtonText(caption);
  g.SetTypeButtonTextColor(color);
  g.SetLock(lock ? TRUE : FALSE);
}
}  // namespace

CInputPointsDlg::CInputPointsDlg(CWnd* parent) : CBaseDlg(IDD, parent) {}

BOOL CInputPointsDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  m_pGrid = Item<CSpreadSheet60>(IDC_GRID);
  GridEvents& e = m_pGrid->Events();
  e.change = [this](long col, long row) { OnCellChanged(col, row); };
  e.leaveCell = [this](long, long, long, long newRow, BOOL* cancel) { OnLeaveCell(newRow, cancel); };
  e.blockSelected = [this](long, long row, long, long row2) { OnBlockSelected(row, row2); };
  e.keyDown = [this](short* key, short shift) {
    // Bit 2 of shift is Ctrl, bit 1 is Shift. Ctrl+V is taken here so that the pasted cells are
    // checked together in PastePoints; the key is set to 0 so that it is not used a second time.
    if (*key == 'V' && (shift & 2)) {
      *key = 0;
      PastePoints();
      return;
    }
    // Tab is taken only where it has to change rows; otherwise it goes on to OnKeyDown.
    if (*key == VK_TAB && TabAcrossRows((shift & 1) != 0)) {
      *key = 0;
      return;
    }
    OnKeyDown(key);
  };
  e.editError = [this](long col, long row, short error) { plat::TellRefusedCell(*m_pGrid, col, row, error); };
  e.buttonClicked = [this](long col, long row, short) { OnButtonClicked(col, row); };
  On(BN_CLICKED, IDC_ADD, &CInputPointsDlg::OnAddShape);
  On(BN_CLICKED, IDC_RENAME, &CInputPointsDlg::OnRenameShape);
  On(BN_CLICKED, IDC_DELETE, &CInputPointsDlg::OnDeleteShape);
  On(CBN_SELCHANGE, IDC_SHAPES, &CInputPointsDlg::OnSelectShape);
  On(BN_CLICKED, IDC_USE_ORIGINAL, &CInputPointsDlg::OnUseOriginal);
  On(BN_CLICKED, IDC_SLOPE_AID, [] { inp::SendToMain(UM_SHOW_SLOPE_INPUT); });
  On(BN_CLICKED, IDC_WATER_HELP, [] { CKaisetuSuiiDlg().DoModal(); });
  BindContextMenu();
  inp::BindGridPageLayout(*this, *m_pGrid, [this] { return m_pGrid; });
  return TRUE;
}

void CInputPointsDlg::BindContextMenu() {
  inp::BindInputBaseMenu(*this, *m_pGrid, [this] { InsertRows(); }, [this] { DeleteRows(); }, [this] { PastePoints(); });
}

// Looked up at each call and not kept, because adding, deleting or selecting a shape changes which
// one is active.
CShape* CInputPointsDlg::ActiveShape() const { return m_pCase ? m_pCase->GetActiveShape(m_nShapeKind) : nullptr; }

int CInputPointsDlg::ColumnCount() const { return kLooks[m_nShapeKind].columns; }

void CInputPointsDlg::SetShapeKind(int kind) {
  // Another kind has no entry in kLooks; the page keeps the kind it had.
  if (kind < SHAPE_EXISTING_GROUND || kind > SHAPE_WATER) return;
  CBaseDlg::SetShapeKind(kind);
  const bool terrain = kind == SHAPE_EXISTING_GROUND || kind == SHAPE_PLANNED_GROUND;
  for (int id : {IDC_SHAPES, IDC_ADD, IDC_RENAME, IDC_DELETE})
    GetDlgItem(id)->ShowWindow(kind == SHAPE_STRATUM_LINE ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_SLOPE_AID)->ShowWindow(terrain ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_PLAN_NOTE)->ShowWindow(kind == SHAPE_PLANNED_GROUND ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_USE_ORIGINAL)->ShowWindow(kind == SHAPE_EXISTING_GROUND ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_REPEAT_CASE)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_SLIP_NOTE)->ShowWindow(kind == SHAPE_SLIP ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_WATER_NOTE)->ShowWindow(kind == SHAPE_WATER ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_WATER_HELP)->ShowWindow(kind == SHAPE_WATER ? SW_SHOW : SW_HIDE);

  CSpreadSheet60& g = *m_pGrid;
  const KindLook& look = kLooks[kind];
  g.SetShadowColor(look.header);
  g.SetShadowDark(look.dark);
  g.SetShadowText(RGB(255, 255, 255));
  g.SetMaxCols(look.columns);
  g.ClearData(1, 1, look.columns, kRows);
  // For the grounds column 3 holds a text of up to 40 characters per point instead of a button.
  // InsertOneRow and DeleteOneRow set this cell type again, since they change the rows of the
  // grid.
  if (terrain) {
    SetCell(g, 3, 0, "ハタ上げ");
    g.SetColWidth(3, kGrid.columns[2].width * 2);
    Point(g, 3, GRID_ALL);
    g.SetCellType(GRID_TYPE_EDIT);
    g.SetTypeMaxEditLen(40);
  }
  SetGridColors();
}

void CInputPointsDlg::SetGridColors() {
  // Only these two kinds take their colours here; the others keep what SetShapeKind has set.
  if (m_nShapeKind != SHAPE_EXISTING_GROUND && m_nShapeKind != SHAPE_SLIP) return;
  CSpreadSheet60& g = *m_pGrid;
  // The existing ground can be edited only while its check box is on. The box is read and not the
  // case, so it must be up to date before this runs.
  const bool disabled = m_nShapeKind == SHAPE_EXISTING_GROUND && !IsDlgButtonChecked(IDC_USE_ORIGINAL);
  g.EnableWindow(disabled ? FALSE : TRUE);
  if (disabled) {
    g.SetShadowColor(RGB(180, 180, 180));
    g.SetShadowDark(kGrey);
  } else {
    g.SetShadowColor(kLooks[m_nShapeKind].header);
    g.SetShadowDark(kLooks[m_nShapeKind].dark);
  }
  g.SetCol(1);
  g.SetRow(1);
  g.SetCol2(2);
  g.SetRow2(kRows);
  // The colours go to columns 1 and 2 of all rows at once. Block mode has to be switched off
  // afterwards, or later calls meant for one cell would still act on the block.
  g.SetBlockMode(TRUE);
  g.SetBackColor(RGB(255, 255, 255));
  g.SetForeColor(disabled ? RGB(180, 180, 180) : RGB(0, 0, 0));
  g.SetBlockMode(FALSE);
}

void CInputPointsDlg::SetCase(CCase* pCase) {
  CBaseDlg::SetCase(pCase);
  FillShapeNames();
  if (m_nShapeKind == SHAPE_SLIP) LockArcRows();
}

void CInputPointsDlg::FillShapeNames() { inp::FillShapeNames(*Item<CComboBox>(IDC_SHAPES), m_pCase, m_nShapeKind); }

void CInputPointsDlg::FillNamesShowingCase() {
  try {
    FillShapeNames();
  } catch (...) {
    // The active shape has changed already: the grid shows it however the
    // name list ends (memory run out), so that a typed cell goes into the
    // shape it is seen in.
    UpdateFromCase();
    throw;
  }
  UpdateFromCase();
}

// A row within an arc begun by the row before gets a grey, locked button. Otherwise style 0 is a
// blue straight line and any other style a red arc, both free to click; setting them also removes
// an earlier lock.
void CInputPointsDlg::ShowStyleCell(long row, int style, bool fromArc) {
  if (fromArc)
    SetButton(*m_pGrid, 3, row, "円弧", kGrey, true);
  else if (style == 0)
    SetButton(*m_pGrid, 3, row, "直線", RGB(0, 0, 255), false);
  else
    SetButton(*m_pGrid, 3, row, "円弧", RGB(255, 0, 0), false);
}

void CInputPointsDlg::ShowStrengthCell(long row, int type) {
  // An unknown type is shown as type 0; the shape itself is not changed.
  if (type < 0 || type > 5) type = 0;
  SetButton(*m_pGrid, 4, row, kStrengths[type].caption, kStrengths[type].color, false);
}

void CInputPointsDlg::UpdateFromCase() {
  CShape* shape = ActiveShape();
  if (!shape) {
    // No case (or none of the kind): no row shows a point it does not have.
    if (m_pGrid) m_pGrid->ClearData(1, 1, ColumnCount(), kRows);
    return;
  }
  // The check box is set before SetGridColors, which reads it to decide whether the grid is
  // enabled.
  CheckDlgButton(IDC_USE_ORIGINAL, m_pCase->IsEnableHaraTikei() ? 1 : 0);
  CheckDlgButton(IDC_REPEAT_CASE, m_pCase->IsRepeatCase() ? 1 : 0);
  SetGridColors();
  CSpreadSheet60& g = *m_pGrid;
  // Refilling should not move the user to another row, so the active row is remembered and
  // restored below, in column 1. Without an active row it is the first.
  const long row = g.GetActiveRow() > 0 ? g.GetActiveRow() : 1;
  // Holds painting for as long as the object lives, so it also ends if filling throws.
  const GridPaintHeld paintHeld(g);
  g.ClearData(1, 1, ColumnCount(), kRows);
  // Every slip row first gets the default buttons, including those beyond the last point; the last
  // loop then overwrites the rows that have a point.
  if (m_nShapeKind == SHAPE_SLIP)
    for (long r = 1; r <= kRows; ++r) {
      ShowStyleCell(r, 0, false);
      ShowStrengthCell(r, 0);
    }
  auto* tikei = dynamic_cast<CSpTikei*>(shape);
  for (int i = 0; i < shape->GetSize(); ++i) {
    const CDPoint* p = shape->GetAt(i);
    // A slip point lacking either coordinate leaves both cells empty, so a half-known point is not
    // shown.
    const bool both = p->x != NO_VALUE && p->y != NO_VALUE;
    if (m_nShapeKind != SHAPE_SLIP || both) {
      SetCell(g, 1, i + 1, Coord(p->x, 3));
      SetCell(g, 2, i + 1, Coord(p->y, 3));
    }
    if (tikei && ColumnCount() >= 3) SetCell(g, 3, i + 1, tikei->GetHataage(i));
  }
  g.SetReDraw(TRUE);
  g.SetActiveCell(1, row);
  g.Invalidate(TRUE);
  if (auto* slip = dynamic_cast<CSpSuberi*>(shape)) {
    for (int i = 0; i < slip->GetSize(); ++i) {
      // With the styles 1, 0, 0 row 2 is shown as a locked arc because row 1 begins it, while rows
      // 1 and 3 stay free.
      ShowStyleCell(i + 1, static_cast<int>(slip->GetStyle(i)), i > 0 && slip->GetStyle(i - 1) == 1);
      ShowStrengthCell(i + 1, slip->GetStrengthType(i));
    }
  }
}

// Greys and locks the style buttons of the rows next to a curved segment, as their style is
// settled by that neighbour. It only adds locks, and ShowStyleCell removes them, so it has to run
// after the rows are filled.
void CInputPointsDlg::LockArcRows() {
  auto* slip = dynamic_cast<CSpSuberi*>(ActiveShape());
  if (!slip) return;
  const int n = slip->GetSize();
  std::vector<bool> marked(static_cast<size_t>(n), false);
  // The last point begins no segment, so the loop starts at n - 2, which also keeps i + 1 within
  // the vector; for fewer than two points it does not run. Styles 1 and 2 mark the next row, 3 the
  // row before, 4 and 5 both: the styles 0, 4, 0, 0 lock rows 1 and 3.
  for (int i = n - 2; i >= 0; --i) {
    const UINT s = slip->GetStyle(i);
    if (s == 1 || s == 2 || s == 4 || s == 5) marked[static_cast<size_t>(i + 1)] = true;
    if ((s == 3 || s == 4 || s == 5) && i > 0) marked[static_cast<size_t>(i - 1)] = true;
  }
  CSpreadSheet60& g = *m_pGrid;
  for (int i = 0; i < n; ++i)
    if (marked[static_cast<size_t>(i)]) {
      Point(g, 3, i + 1);
      g.SetTypeButtonTextColor(kGrey);
      g.SetLock(TRUE);
    }
}

// Both rows are grid rows counted from 1. The point is written into the cells of row, and the
// active cell moves on to nextRow for the following click.
void CInputPointsDlg::SetPointData(CDPoint* point, int row, int nextRow) {
  if (!point) return;
  SetCell(*m_pGrid, 1, row, Coord(point->x, 4));
  SetCell(*m_pGrid, 2, row, Coord(point->y, 4));
  m_pGrid->SetActiveCell(1, nextRow);
  inp::RedrawView();
}

int CInputPointsDlg::GetSelectedRows() { return inp::SelectedRows(*m_pGrid); }

void CInputPointsDlg::SetActiveRow(int row) { m_pGrid->SetActiveCell(1, row); }

void CInputPointsDlg::ResetActiveRow() { m_pGrid->SetActiveCell(1, 1); }

void CInputPointsDlg::OnCellChanged(long col, long row) {
  if (row < 1 || !m_pCase) return;
  // During a paste the changed cells are only collected; PastePoints checks and writes them
  // together once the grid has taken them all.
  if (m_bPasting) {
    m_pastedCells.emplace_back(col, row);
    return;
  }
  // The check gets the whole point of the row, also when only one coordinate has changed.
  if (!AcceptPoints({{static_cast<int>(row - 1), CDPoint(CellValue(*m_pGrid, 1, row), CellValue(*m_pGrid, 2, row))}}))
    return;
  WritePoint(col, row);
}

// An empty refusal text means the edits are accepted. Otherwise the refilled grid takes them back,
// which works only as long as nothing has been written to the case: callers have to check first
// and write afterwards.
bool CInputPointsDlg::AcceptPoints(const inp::PointEdits& edits) {
  const CString refusal = inp::CheckPointEdits(m_pCase, m_nShapeKind, edits);
  if (refusal.IsEmpty()) return true;
  AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
  UpdateFromCase();
  return false;
}

void CInputPointsDlg::PastePoints() {
  try {
    {
      // The flag is on for the clipboard call only and is reset even if that throws; left on,
      // later typing would be collected and never written.
      const HeldSwitch<bool> pasting(m_bPasting, true);
      m_pastedCells.clear();
      m_pGrid->ClipboardPaste();
    }
    // Taken into a local, so that a cell recorded during the loops below could not grow the list
    // being walked.
    const auto cells = std::move(m_pastedCells);
    m_pastedCells.clear();
    inp::PointEdits edits;
    // There is one edit per cell, so a row changed in both columns comes twice with the same
    // point: a block of two columns pasted into rows 3 and 4 gives the points 2, 2, 3 and 3.
    for (const auto& [col, row] : cells)
      edits.push_back({static_cast<int>(row - 1), CDPoint(CellValue(*m_pGrid, 1, row), CellValue(*m_pGrid, 2, row))});
    // A paste goes in whole or not at all: one refused point keeps every cell out of the case.
    if (!cells.empty() && AcceptPoints(edits))
      for (const auto& [col, row] : cells) WritePoint(col, row);
    inp::RedrawView();
  } catch (...) {
    // A paste cut short (memory run out) leaves cells in the grid that never
    // reached the case: the grid shows the case again.
    m_pastedCells.clear();
    UpdateFromCase();
    throw;
  }
}

void CInputPointsDlg::WritePoint(long col, long row) {
  CSpreadSheet60& g = *m_pGrid;
  CDPoint p(CellValue(g, 1, row), CellValue(g, 2, row));
  if ((m_nShapeKind == SHAPE_EXISTING_GROUND || m_nShapeKind == SHAPE_PLANNED_GROUND) && col == 3)
    if (auto* tikei = dynamic_cast<CSpTikei*>(ActiveShape())) {
      // A text may go one place past the last point, but no further: with 5 points row 6 is taken
      // and row 7 is left out.
      if (row - 1 > tikei->GetSize()) return;
      tikei->SetHataage(static_cast<int>(row - 1), CellText(g, 3, row));
    }
  // The ids go first: the message after it carries the coordinates but not the point they belong
  // to.
  inp::SendToMain(UM_SET_POINT_IDS, static_cast<WPARAM>(row - 1), -1);
  // p is a local, so this has to remain a sent message; a posted one would be handled after p is
  // gone.
  inp::SendToMain(UM_SET_POINT, reinterpret_cast<WPARAM>(&p), 0x10);
}

void CInputPointsDlg::OnLeaveCell(long newRow, BOOL* cancel) { inp::LeaveToRow(ActiveShape(), newRow, cancel); }

void CInputPointsDlg::OnBlockSelected(long row, long row2) { inp::SelectRowBlock(m_pCase, m_nShapeKind, row, row2); }

void CInputPointsDlg::OnKeyDown(short* key) {
  switch (inp::TakeGridKey(*m_pGrid, key)) {
    case inp::GridKey::Insert: InsertRows(); break;
    case inp::GridKey::Delete: DeleteRows(); break;
    case inp::GridKey::Interpolate: InterpolatePoint(); break;
    default: break;
  }
}

// Tab in the last column of row 4 goes to column 1 of row 5, and Shift+Tab in column 1 of row 5
// goes back to the last column of row 4. False means the key is not used up here, which includes
// Tab at the end of the last row and Shift+Tab at the start of the first.
bool CInputPointsDlg::TabAcrossRows(bool back) {
  CSpreadSheet60& g = *m_pGrid;
  const long col = g.GetActiveCol(), row = g.GetActiveRow();
  if (!back && col == g.GetMaxCols() && row < g.GetMaxRows()) {
    g.UserMoveTo(1, row + 1);
    return true;
  }
  if (back && col == 1 && row > 1) {
    g.UserMoveTo(g.GetMaxCols(), row - 1);
    return true;
  }
  return false;
}

void CInputPointsDlg::InterpolatePoint() {
  if (!inp::InterpolateIntoShape(*m_pGrid, ActiveShape())) return;
  inp::RedrawView();
}

void CInputPointsDlg::InsertOneRow(long row) {
  CShape* shape = ActiveShape();
  // A row directly after the last point is allowed and appends; one further down would leave a
  // gap. The test comes before the grid is touched, so grid and shape either both get the row or
  // neither does.
  if (!shape || row - 1 > shape->GetSize()) return;
  m_pGrid->InsertRows(row, 1);
  const int i = static_cast<int>(row - 1);
  if (auto* slip = dynamic_cast<CSpSuberi*>(shape)) {
    // The new point takes the strength type of the point before it, or of the first point when
    // inserted at the top, and begins a straight segment.
    const WORD type = slip->GetStrengthType(i < 1 ? 0 : i - 1);
    CDPoint empty;
    slip->InsertPoint(i, &empty, 0, type, 0);
    ShowStyleCell(row, 0, false);
    ShowStrengthCell(row, type);
    return;
  }
  // The pointer frees the point if InsertAt throws; once that has succeeded the shape owns it, so
  // it is released here.
  auto point = std::make_unique<CDPoint>();
  shape->InsertAt(i, point.get());
  point.release();
  if (auto* tikei = dynamic_cast<CSpTikei*>(shape)) {
    // The list of texts may be shorter than the list of points; a text is inserted only where its
    // index exists.
    if (i <= tikei->m_hataage.GetSize()) {
      try {
        tikei->m_hataage.InsertAt(i, CString());
      } catch (...) {
        // The point goes again without its text: each point keeps its own.
        shape->RemoveAt(i);
        throw;
      }
    }
    Point(*m_pGrid, 3, row);
    m_pGrid->SetCellType(GRID_TYPE_EDIT);
    m_pGrid->SetTypeMaxEditLen(40);
  }
}

// After an edit of several rows the block selection is dropped, and both the case's current point
// and the active cell go to the first row of the block.
void CInputPointsDlg::AfterBlockEdit(long first, long col) {
  if (m_pCase) {
    m_pCase->SetCurPointId1(static_cast<int>(first - 1));
    m_pCase->SetCurPointId2(-1);
  }
  m_pGrid->ClearSelection();
  m_pGrid->SetActiveCell(col, first);
}

void CInputPointsDlg::InsertRows() {
  CSpreadSheet60& g = *m_pGrid;
  const int rows = GetSelectedRows();
  // The selection packs the first row into the low 16 bits and the last into the high 16:
  // 0x00050003 is rows 3 to 5. For these InsertRows adds new rows at 3, 4 and 5 in turn, which
  // moves the old row 3 to row 6.
  const long f = rows & 0xFFFF, l = (rows >> 16) & 0xFFFF, c = g.GetActiveCol();
  if (f < 1) return;
  const GridPaintHeld paintHeld(g);
  try {
    for (long r = f; r <= l; ++r) InsertOneRow(r);
  } catch (...) {
    // A row inserted into the grid and not into the shape (memory run out)
    // would put every later edit one point off: the grid shows the shape again.
    UpdateFromCase();
    // The refill has reset the style buttons, so the arc neighbours need their locks again.
    if (m_nShapeKind == SHAPE_SLIP) LockArcRows();
    throw;
  }
  if (l > f) AfterBlockEdit(f, c);
  g.SetReDraw(TRUE);
  g.Invalidate(TRUE);
  inp::RedrawView();
}

void CInputPointsDlg::DeleteOneRow(long row) {
  CShape* shape = ActiveShape();
  // The grid row goes in any case, also one below the last point; the shape loses a point only
  // where it has one.
  m_pGrid->DeleteRows(row, 1);
  if (!shape) return;
  const int i = static_cast<int>(row - 1);
  if (auto* slip = dynamic_cast<CSpSuberi*>(shape)) {
    if (i < slip->GetSize()) slip->DeletePoint(i);
    return;
  }
  if (auto* tikei = dynamic_cast<CSpTikei*>(shape)) {
    Point(*m_pGrid, 3, GRID_ALL);
    m_pGrid->SetCellType(GRID_TYPE_EDIT);
    m_pGrid->SetTypeMaxEditLen(40);
    // The text is removed along with its point, or all later texts would move to the wrong points.
    if (i < tikei->m_hataage.GetSize()) tikei->m_hataage.RemoveAt(i);
  }
  if (i < shape->GetSize()) shape->RemoveAt(i);  // RemoveAt deletes the point
}

void CInputPointsDlg::DeleteRows() {
  CShape* shape = ActiveShape();
  if (!shape || shape->GetSize() == 0) return;
  if (AfxMessageBox("点を削除します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  CSpreadSheet60& g = *m_pGrid;
  const int rows = GetSelectedRows();
  const long f = rows & 0xFFFF, l = (rows >> 16) & 0xFFFF, c = g.GetActiveCol() > 0 ? g.GetActiveCol() : 1;
  if (f < 1) return;
  const GridPaintHeld paintHeld(g);
  // The row stays f because the rows below move up after each deletion: for rows 3 to 5 row 3 is
  // deleted three times.
  for (long k = f; k <= l; ++k) DeleteOneRow(f);
  if (l > f) AfterBlockEdit(f, c);
  g.SetReDraw(TRUE);
  // Read before the refill, which puts the active cell into column 1; afterwards the user's own
  // column is restored with it.
  const long r = g.GetActiveRow();
  UpdateFromCase();
  g.SetActiveCell(c, r);
  if (m_nShapeKind == SHAPE_SLIP) LockArcRows();
  inp::RedrawView();
}

// Deletes the row above the active one: with row 6 active, waiting for the next point, row 5 goes.
// In row 1 there is nothing above. The selection is cleared first so that DeleteRows, which still
// asks for confirmation, finds just this row.
void CInputPointsDlg::DeleteLastPoint() {
  const long r = m_pGrid->GetActiveRow();
  if (r <= 1) return;
  m_pGrid->ClearSelection();
  m_pGrid->SetActiveCell(1, r - 1);
  DeleteRows();
}

void CInputPointsDlg::OnButtonClicked(long col, long row) {
  // Rows below 1 are headers, and only the slip surface has buttons: the style in column 3, the
  // strength in the other.
  if (m_nShapeKind != SHAPE_SLIP || row < 1) return;
  if (col == 3) {
    ChangeSegmentStyle(row);
    return;
  }
  ChangeStrengthType(row);
}

void CInputPointsDlg::ChangeStrengthType(long row) {
  auto* slip = dynamic_cast<CSpSuberi*>(ActiveShape());
  // Only a row that holds a point has a segment to give a strength.
  if (!slip || row > slip->GetSize()) return;
  CSuberiKyoudoDlg dlg(this);
  dlg.SetCase(m_pCase);
  dlg.SetStrengthType(slip->GetStrengthType(static_cast<int>(row - 1)));
  if (dlg.DoModal() != IDOK) return;
  const WORD type = static_cast<WORD>(dlg.GetStrengthType());
  inp::SetModified();
  // When applied to all, the type goes to every point from row 1 to the last; otherwise to the
  // clicked row alone.
  const long first = dlg.GetApplyAll() ? 1 : row, last = dlg.GetApplyAll() ? slip->GetSize() : row;
  for (long r = first; r <= last; ++r) {
    ShowStrengthCell(r, type);
    slip->SetStrengthType(static_cast<int>(r - 1), type);
  }
}

void CInputPointsDlg::OnAddShape() {
  CShapeArray* a = m_pCase ? m_pCase->GetSpArray(SHAPE_STRATUM_LINE) : nullptr;
  if (!a || !inp::AddNamedShape(m_pCase, SHAPE_STRATUM_LINE, "地層境界の追加", "地層境界の名称",
                                Format("No.%d", a->GetSize() + 1)))
    return;
  m_pGrid->EnableWindow(TRUE);
  m_pCase->SetCurPointId1(0);
  m_pCase->SetCurPointId2(-1);
  FillNamesShowingCase();
  // UpdateFromCase keeps the row that was active in the former line, so the new line is put at its
  // first row explicitly.
  m_pGrid->SetActiveCell(1, 1);
  inp::SetModified();
  inp::RedrawView();
}

void CInputPointsDlg::OnRenameShape() {
  if (!inp::RenameNamedShape(*Item<CComboBox>(IDC_SHAPES), m_pCase, SHAPE_STRATUM_LINE, "地層境界の名称変更",
                             "地層境界の名称"))
    return;
  // A new name leaves the points as they are, so only the list is refilled and the view is not
  // redrawn.
  FillShapeNames();
  inp::SetModified();
}

void CInputPointsDlg::OnDeleteShape() {
  if (!inp::DeleteActiveShape(m_pCase, SHAPE_STRATUM_LINE, "この地層境界は削除できません。",
                              "「%s」を削除してもよろしいですか？", MB_OKCANCEL | MB_ICONQUESTION, IDOK))
    return;
  // Another line, or none, is active after the deletion, so the grid is refilled together with the
  // names.
  FillNamesShowingCase();
  m_pGrid->SetActiveCell(1, 1);
  m_pCase->SetModify2(1);
  inp::SetModified();
  inp::RedrawView();
}

void CInputPointsDlg::OnSelectShape() {
  if (!inp::SelectShape(*Item<CComboBox>(IDC_SHAPES), m_pCase, m_nShapeKind)) return;
  UpdateFromCase();
  inp::RedrawView();
}

void CInputPointsDlg::OnUseOriginal() {
  // Reads the check box and not the case, so it can run before the new setting is stored.
  SetGridColors();
  if (m_pCase) m_pCase->SetEnableHaraTikei(IsDlgButtonChecked(IDC_USE_ORIGINAL) ? 1 : 0);
  inp::SetModified();
  inp::RedrawView();
}
