/*
 * Registers the sketch page's template and ties its two grids, its buttons and its colour cell to
 * the active sketch of the case. Data runs both ways: UpdateFromCase writes the sketch into the
 * grids, while grid events, menu commands and clicked points write straight into the sketch. Row r
 * of the point grid stands for point r - 1, and the row handlers keep the two in step. The sketch
 * is looked up anew for an action and may be null. OnInitDialog has to run before the grids are
 * used, since it sets the grid pointer.
 */
#include "input/shapes/input_sketch_dlg.h"

#include <memory>

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape_array.h"
#include "core/section/sketch.h"
#include "input/shapes/point_grid.h"
#include "input/shapes/shape_list.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/grid_refusal.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using D = CInputCartoonDlg;
using inp::CellValue;
using inp::CoordText;
using inp::SetCell;
// Bounds what the coordinate cells of both grids accept, on either side of zero; the diameter
// column takes the same upper bound but starts at 0.
constexpr double kCoordLimit = 99999.999;
const GridDesign kPointGrid = {
    D::kRows,
    {
        {"X座標(m)", 10.0, GRID_TYPE_NUMBER, 3, -kCoordLimit, kCoordLimit},
        {"Y座標(m)", 10.0, GRID_TYPE_NUMBER, 3, -kCoordLimit, kCoordLimit},
    },
};
const GridDesign kCircleGrid = {
    1,
    {
        {"X座標(m)", 10.0, GRID_TYPE_NUMBER, 4, -kCoordLimit, kCoordLimit},
        {"Y座標(m)", 10.0, GRID_TYPE_NUMBER, 4, -kCoordLimit, kCoordLimit},
        {"直径(m)", 10.0, GRID_TYPE_NUMBER, 4, 0.0, kCoordLimit},
    },
};
const GridDesign kColorGrid = {1, {{"線色", 8.0, GRID_TYPE_STATIC, 0, 0, 0, 0, true}}, 1, 0};

// The point grid and the centre note share the place (4, 50), with the circle grid just below, so
// only one set may be visible. The page starts with the polyline set, the circle's controls being
// hidden, and ShowGrids swaps them. WS_GROUP on the first radio button and on the colour grid
// after the second keeps the two radio buttons one group.
const DialogTemplate kTemplate = {
    D::IDD,
    "",
    230,
    250,
    {
        {CtlKind::ComboList, D::IDC_SKETCHES, "", 4, 4, 90, 80, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ADD, "追加", 98, 4, 36, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_RENAME, "名称変更", 136, 4, 46, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, "削除", 184, 4, 36, 13, WS_TABSTOP},
        {CtlKind::RadioButton, D::IDC_POLYLINE, "連続線", 6, 24, 40, 10, WS_GROUP | WS_TABSTOP},
        {CtlKind::RadioButton, D::IDC_CIRCLE, "単円", 48, 24, 36, 10},
        {CtlKind::Grid, D::IDC_COLOR, "", 100, 20, 44, 25, WS_GROUP | WS_TABSTOP, {}, &kColorGrid},
        {CtlKind::PushButton, D::IDC_COLOR_RESET, "初期化", 150, 24, 40, 13, WS_TABSTOP},
        {CtlKind::Static, D::IDC_CENTER_NOTE, "中心座標", 4, 50, 60, 10, WS_HIDDEN},
        {CtlKind::Grid, D::IDC_GRID, "", 4, 50, 222, 196, WS_TABSTOP, {}, &kPointGrid},
        {CtlKind::Grid, D::IDC_CIRCLE_GRID, "", 4, 62, 222, 30, WS_TABSTOP | WS_HIDDEN, {}, &kCircleGrid},
    },
    DS_CHILD,
};
// Constructed during static initialisation, after kTemplate above it in the same file, so the
// template is known before a page is created from it.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

const COLORREF kHeader = RGB(255, 140, 0), kHeaderDark = RGB(0, 100, 0);
}  // namespace

CInputCartoonDlg::CInputCartoonDlg(CWnd* parent) : CBaseDlg(IDD, parent) { m_nShapeKind = SHAPE_SKETCH; }

BOOL CInputCartoonDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  // Comes before the bindings below, which all reach the point grid through this pointer.
  m_pGrid = Item<CSpreadSheet60>(IDC_GRID);
  GridEvents& e = m_pGrid->Events();
  e.change = [this](long, long row) { OnCellChanged(row); };
  e.leaveCell = [this](long, long, long, long newRow, BOOL* cancel) { OnLeaveCell(newRow, cancel); };
  e.blockSelected = [this](long, long row, long, long row2) { OnBlockSelected(row, row2); };
  e.keyDown = [this](short* key, short) { OnKeyDown(key); };
  e.editError = [this](long col, long row, short error) { plat::TellRefusedCell(*m_pGrid, col, row, error); };
  GridEvents& c = CircleGrid().Events();
  c.change = [this](long, long row) { OnCircleChanged(row); };
  c.leaveCell = [](long, long, long, long newRow, BOOL* cancel) {
    // The circle has a single row, so a move below it is refused. Any other move reports -1 as the
    // point index, because a circle has no point to mark.
    if (newRow > 1) {
      *cancel = TRUE;
      return;
    }
    inp::SendToMain(UM_SET_POINT_IDS, static_cast<WPARAM>(-1), -1);
    inp::RedrawView();
  };
  c.editError = [this](long col, long row, short error) { plat::TellRefusedCell(CircleGrid(), col, row, error); };
  ColorGrid().Events().click = [this](long col, long row) { OnColorCell(col, row); };
  On(BN_CLICKED, IDC_ADD, &CInputCartoonDlg::OnAddSketch);
  On(BN_CLICKED, IDC_RENAME, &CInputCartoonDlg::OnRenameSketch);
  On(BN_CLICKED, IDC_DELETE, &CInputCartoonDlg::OnDeleteSketch);
  On(CBN_SELCHANGE, IDC_SKETCHES, &CInputCartoonDlg::OnSelectSketch);
  On(BN_CLICKED, IDC_POLYLINE, &CInputCartoonDlg::OnPolyline);
  On(BN_CLICKED, IDC_CIRCLE, &CInputCartoonDlg::OnCircle);
  On(BN_CLICKED, IDC_COLOR_RESET, &CInputCartoonDlg::OnColorReset);
  // Shown, the grid of the active sketch's kind takes the focus.
  inp::BindGridPageLayout(*this, *m_pGrid, [this]() -> CWnd* {
    const CSpCartoon* s = ActiveSketch();
    if (s && s->m_type != CSpCartoon::TYPE_POLYLINE) return &CircleGrid();
    return m_pGrid;
  });
  inp::BindInputBaseMenu(*this, *m_pGrid, [this] { InsertRows(); }, [this] { DeleteRows(); }, [this] {
    m_pGrid->ClipboardPaste();
    inp::RedrawView();
  });
  return TRUE;
}

CSpreadSheet60& CInputCartoonDlg::CircleGrid() const { return *Item<CSpreadSheet60>(IDC_CIRCLE_GRID); }
CSpreadSheet60& CInputCartoonDlg::ColorGrid() const { return *Item<CSpreadSheet60>(IDC_COLOR); }

// A null case, no active shape and a shape of another class all give null, so callers test only
// the result. Nothing is cached: after the case or the active sketch changes, the next call gives
// the new one.
CSpCartoon* CInputCartoonDlg::ActiveSketch() const {
  return m_pCase ? dynamic_cast<CSpCartoon*>(m_pCase->GetActiveShape(SHAPE_SKETCH)) : nullptr;
}

void CInputCartoonDlg::SetShapeKind(int kind) {
  if (kind != SHAPE_SKETCH) return;
  CBaseDlg::SetShapeKind(kind);
  // Both grids get the same header colours, since either may be the one on view.
  for (CSpreadSheet60* g : {m_pGrid, &CircleGrid()}) {
    g->SetShadowColor(kHeader);
    g->SetShadowDark(kHeaderDark);
    g->SetShadowText(RGB(255, 255, 255));
  }
  m_pGrid->SetMaxCols(2);
  m_pGrid->ClearData(1, 1, 2, kRows);
}

// The base call goes first because the name list is filled from m_pCase. The grids are not filled
// here; UpdateFromCase does that.
void CInputCartoonDlg::SetCase(CCase* pCase) {
  CBaseDlg::SetCase(pCase);
  FillSketchNames();
}

void CInputCartoonDlg::FillSketchNames() { inp::FillShapeNames(*Item<CComboBox>(IDC_SKETCHES), m_pCase, SHAPE_SKETCH); }

void CInputCartoonDlg::ShowColor(COLORREF color) {
  CSpreadSheet60& g = ColorGrid();
  g.SetCol(1);
  g.SetRow(1);
  g.SetBackColor(color);
}

void CInputCartoonDlg::ShowGrids() {
  CSpCartoon* s = ActiveSketch();
  // Every type other than the polyline counts as a circle, here as in UpdateFromCase and
  // SetPointData. Without a sketch the point grid is the one shown.
  const bool circle = s && s->m_type != CSpCartoon::TYPE_POLYLINE;
  m_pGrid->ShowWindow(circle ? SW_HIDE : SW_SHOW);
  CircleGrid().ShowWindow(circle ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_CENTER_NOTE)->ShowWindow(circle ? SW_SHOW : SW_HIDE);
}

void CInputCartoonDlg::UpdateFromCase() {
  CSpreadSheet60& g = *m_pGrid;
  // Both grids are emptied before the sketch is looked up, so with no active sketch no old numbers
  // stay on the page.
  g.ClearData(1, 1, 2, kRows);
  CircleGrid().ClearData(1, 1, 3, 1);
  CSpCartoon* s = ActiveSketch();
  if (!s) return;
  const bool circle = s->m_type != CSpCartoon::TYPE_POLYLINE;
  // CheckRadioButton clears the whole id range it is given, so the two ids have to stay next to
  // each other (6137 and 6138).
  CheckRadioButton(IDC_POLYLINE, IDC_CIRCLE, circle ? IDC_CIRCLE : IDC_POLYLINE);
  ShowColor(s->m_color);
  // The active row is kept over the refill so that the user stays at the same point; the column
  // goes back to 1. Row 1 is used when the grid has no active row.
  const long row = g.GetActiveRow() > 0 ? g.GetActiveRow() : 1;
  const GridPaintHeld paintHeld(g);
  for (int i = 0; i < s->GetSize(); ++i) {
    SetCell(g, 1, i + 1, CoordText(s->GetAt(i)->x, 3));
    SetCell(g, 2, i + 1, CoordText(s->GetAt(i)->y, 3));
  }
  g.SetReDraw(TRUE);
  g.SetActiveCell(1, row);
  g.Invalidate(TRUE);
  // The circle's values are written for a polyline too, so switching the type later needs only
  // ShowGrids and no refill.
  CSpreadSheet60& c = CircleGrid();
  SetCell(c, 1, 1, CoordText(s->m_center.x, 4));
  SetCell(c, 2, 1, CoordText(s->m_center.y, 4));
  SetCell(c, 3, 1, CoordText(s->m_diameter, 4));
  c.SetActiveCell(1, 1);
  c.Invalidate(TRUE);
  ShowGrids();
}

void CInputCartoonDlg::SetPointData(CDPoint* point, int row, int nextRow) {
  CSpCartoon* s = ActiveSketch();
  if (!point || !s) return;
  // A clicked point becomes the centre and leaves the diameter alone. The active cell then moves
  // to column 3, where the diameter is typed.
  if (s->m_type != CSpCartoon::TYPE_POLYLINE) {
    s->m_center = CDPoint(point->x, point->y);
    SetCell(CircleGrid(), 1, 1, CoordText(point->x, 4));
    SetCell(CircleGrid(), 2, 1, CoordText(point->y, 4));
    CircleGrid().SetActiveCell(3, 1);
    inp::RedrawView();
    return;
  }
  // The point goes to the grid's active row: an existing point is overwritten, anything further
  // down is appended. With 3 points and row 7 active, k is 6, the point is added and k becomes 3,
  // so row 4 is written, row 5 becomes active and index 4 is reported. The next click therefore
  // carries on the line.
  int k = static_cast<int>(m_pGrid->GetActiveRow()) - 1;
  if (k < 0) k = 0;
  if (k < s->GetSize()) {
    *s->GetAt(k) = CDPoint(point->x, point->y);
  } else {
    s->Add(point->x, point->y);
    k = s->GetSize() - 1;
  }
  SetCell(*m_pGrid, 1, k + 1, CoordText(point->x, 4));
  SetCell(*m_pGrid, 2, k + 1, CoordText(point->y, 4));
  m_pGrid->SetActiveCell(1, k + 2);
  inp::SendToMain(UM_SET_POINT_IDS, static_cast<WPARAM>(k + 1), -1);
  inp::RedrawView();
}

int CInputCartoonDlg::GetSelectedRows() { return inp::SelectedRows(*m_pGrid); }

void CInputCartoonDlg::SetActiveRow(int row) { m_pGrid->SetActiveCell(1, row); }

void CInputCartoonDlg::ResetActiveRow() { m_pGrid->SetActiveCell(1, 1); }

void CInputCartoonDlg::OnCellChanged(long row) {
  CSpCartoon* s = ActiveSketch();
  if (!s || row < 1) return;
  // Both cells are read whichever one changed; an empty one gives NO_VALUE, which CoordText shows
  // as empty again. With 4 points, an edit in row 5 gives i = 4 and adds a point. This matches the
  // row only because OnLeaveCell keeps the active cell from going beyond the first free row.
  CDPoint p(CellValue(*m_pGrid, 1, row), CellValue(*m_pGrid, 2, row));
  const int i = static_cast<int>(row - 1);
  if (i < s->GetSize()) *s->GetAt(i) = p;
  else s->Add(p);
  inp::SendToMain(UM_SET_POINT_IDS, static_cast<WPARAM>(row - 1), -1);
  // The message carries the address of a local, so it is valid only during this call.
  inp::SendToMain(UM_SET_POINT, reinterpret_cast<WPARAM>(&p), 0x10);
}

void CInputCartoonDlg::OnCircleChanged(long row) {
  CSpCartoon* s = ActiveSketch();
  if (!s || row < 1) return;
  CSpreadSheet60& c = CircleGrid();
  // All three cells are stored together, so an emptied cell puts NO_VALUE into its field.
  s->m_center = CDPoint(CellValue(c, 1, row), CellValue(c, 2, row));
  s->m_diameter = CellValue(c, 3, row);
  // The circle is case data: the project changed.
  inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnLeaveCell(long newRow, BOOL* cancel) { inp::LeaveToRow(ActiveSketch(), newRow, cancel); }

void CInputCartoonDlg::OnBlockSelected(long row, long row2) { inp::SelectRowBlock(m_pCase, m_nShapeKind, row, row2); }

void CInputCartoonDlg::OnKeyDown(short* key) {
  switch (inp::TakeGridKey(*m_pGrid, key)) {
    case inp::GridKey::Insert: InsertRows(); break;
    case inp::GridKey::Delete: DeleteRows(); break;
    case inp::GridKey::Interpolate: InterpolatePoint(); break;
    default: break;
  }
}

void CInputCartoonDlg::InterpolatePoint() {
  // The helper has already written the cell and the point when it returns true; when it returns
  // false nothing has changed and the project is not marked.
  if (!inp::InterpolateIntoShape(*m_pGrid, ActiveSketch())) return;
  inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::InsertRows() {
  CSpCartoon* s = ActiveSketch();
  if (!s) return;
  const int rows = GetSelectedRows();
  // Unpacks the first row from the low word and the last from the high word: rows 3 to 5 arrive as
  // 0x00050003.
  const long f = rows & 0xFFFF, l = (rows >> 16) & 0xFFFF, c = m_pGrid->GetActiveCol();
  if (f < 1) return;
  const GridPaintHeld paintHeld(*m_pGrid);
  try {
    // Each pass puts a grid row and a point at the same place, and the sketch grows by one as r
    // does. So the size test is really decided by the first row: with 2 points, a block from row 2
    // or 3 is inserted in full, one from row 4 not at all.
    for (long r = f; r <= l && r - 1 <= s->GetSize(); ++r) {
      m_pGrid->InsertRows(r, 1);
      auto point = std::make_unique<CDPoint>();
      // The sketch owns the point once InsertAt returns; release comes after it so that a throwing
      // InsertAt does not leak the point.
      s->InsertAt(static_cast<int>(r - 1), point.get());
      point.release();
    }
  } catch (...) {
    // A row inserted into the grid and not into the sketch (memory run out)
    // would put every later edit one point off: the grid shows the sketch again.
    UpdateFromCase();
    throw;
  }
  // After a block the case's point range shrinks to the first row, and the selection goes, so a
  // further command does not act on the old block.
  if (l > f) {
    m_pCase->SetCurPointId1(static_cast<int>(f - 1));
    m_pCase->SetCurPointId2(-1);
    m_pGrid->ClearSelection();
    m_pGrid->SetActiveCell(c, f);
  }
  m_pGrid->SetReDraw(TRUE);
  m_pGrid->Invalidate(TRUE);
  inp::RedrawView();
}

void CInputCartoonDlg::DeleteRows() {
  CSpCartoon* s = ActiveSketch();
  if (!s || s->GetSize() == 0) return;
  if (AfxMessageBox("点を削除します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  const int rows = GetSelectedRows();
  const long f = rows & 0xFFFF, l = (rows >> 16) & 0xFFFF;
  const long c = m_pGrid->GetActiveCol() > 0 ? m_pGrid->GetActiveCol() : 1;
  if (f < 1) return;
  bool removed = false;
  // Deletes at f each time, because the rows below move up; k only counts. With 4 points and rows
  // 3 to 5 selected, the first two passes remove points 3 and 4, and the third removes only an
  // empty grid row.
  for (long k = f; k <= l; ++k) {
    m_pGrid->DeleteRows(f, 1);
    if (f - 1 < s->GetSize()) {
      s->RemoveAt(static_cast<int>(f - 1));  // RemoveAt deletes the point
      removed = true;
    }
  }
  if (l > f) {
    m_pCase->SetCurPointId1(static_cast<int>(f - 1));
    m_pCase->SetCurPointId2(-1);
    m_pGrid->ClearSelection();
    m_pGrid->SetActiveCell(c, f);
  }
  // UpdateFromCase puts the active cell in column 1, so the row is read before it and the cell set
  // again after it.
  const long r = m_pGrid->GetActiveRow();
  UpdateFromCase();
  m_pGrid->SetActiveCell(c, r);
  // The main frame keeps no sketch points and hears of no deletion: the page tells it.
  if (removed) inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnPolyline() {
  CSpCartoon* s = ActiveSketch();
  if (!s || !m_pCase) return;
  // Compared before the type is set, so a click on the button already chosen does not mark the
  // project. OnCircle does the same.
  const bool changed = s->m_type != CSpCartoon::TYPE_POLYLINE;
  s->m_type = CSpCartoon::TYPE_POLYLINE;
  // The first selected row becomes the current point again, as a 0-based index; OnCircle had
  // cleared it to -1.
  m_pCase->SetCurPointId1((GetSelectedRows() & 0xFFFF) - 1);
  m_pCase->SetCurPointId2(-1);
  ShowGrids();
  if (changed) inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnCircle() {
  CSpCartoon* s = ActiveSketch();
  if (!s || !m_pCase) return;
  const bool changed = s->m_type != CSpCartoon::TYPE_CIRCLE;
  s->m_type = CSpCartoon::TYPE_CIRCLE;
  m_pCase->SetCurPointId1(-1);
  m_pCase->SetCurPointId2(-1);
  ShowGrids();
  if (changed) inp::SetModified();
  inp::RedrawView();
}

// Needs an active sketch, which both callers check before they call. An unchanged colour does not
// mark the project.
void CInputCartoonDlg::SetColor(COLORREF color) {
  CSpCartoon* s = ActiveSketch();
  const bool changed = s->m_color != color;
  s->m_color = color;
  ShowColor(color);
  if (changed) inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnColorCell(long col, long row) {
  CSpCartoon* s = ActiveSketch();
  // Lets only the colour cell through, so a click on a header row or column opens no dialog.
  if (!s || col != 1 || row < 1) return;
  CColorDialog dlg(s->m_color);
  if (dlg.DoModal() != IDOK) return;
  SetColor(dlg.GetColor());
}

void CInputCartoonDlg::OnColorReset() {
  if (!ActiveSketch()) return;
  if (AfxMessageBox("線色を初期化します。よろしいですか？", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  SetColor(RGB(0, 0, 0));
}

void CInputCartoonDlg::OnAddSketch() {
  CShapeArray* a = m_pCase ? m_pCase->GetSpArray(SHAPE_SKETCH) : nullptr;
  // The suggested name counts on from the number of sketches: with 2 present it is "No.3".
  if (!a || !inp::AddNamedShape(m_pCase, SHAPE_SKETCH, "ポンチ絵の追加", "ポンチ絵の名称", Format("No.%d", a->GetSize() + 1)))
    return;
  m_pGrid->EnableWindow(TRUE);
  FillSketchNames();
  m_pCase->SetCurPointId1(0);
  m_pCase->SetCurPointId2(-1);
  UpdateFromCase();
  m_pGrid->SetActiveCell(1, 1);
  inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnRenameSketch() {
  if (!inp::RenameNamedShape(*Item<CComboBox>(IDC_SKETCHES), m_pCase, SHAPE_SKETCH, "ポンチ絵の名称変更", "ポンチ絵の名称"))
    return;
  FillSketchNames();
  inp::SetModified();
}

void CInputCartoonDlg::OnDeleteSketch() {
  if (!inp::DeleteActiveShape(m_pCase, SHAPE_SKETCH, "このポンチ絵は削除できません。", "「%s」を削除してもよろしいですか？",
                              MB_OKCANCEL | MB_ICONQUESTION, IDOK))
    return;
  // The names and the grids are refilled from whatever sketch is active after the deletion; if
  // there is none, the grids stay empty.
  FillSketchNames();
  UpdateFromCase();
  m_pGrid->SetActiveCell(1, 1);
  inp::SetModified();
  inp::RedrawView();
}

void CInputCartoonDlg::OnSelectSketch() {
  if (!inp::SelectShape(*Item<CComboBox>(IDC_SKETCHES), m_pCase, SHAPE_SKETCH)) return;
  // Choosing another sketch changes what is shown and no sketch data, so the project is not
  // marked.
  UpdateFromCase();
  inp::RedrawView();
}
