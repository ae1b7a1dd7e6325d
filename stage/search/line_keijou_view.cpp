// What the straight-line search range window does in the view: points
// picked into the cell marked for the next click, the guide line of a head
// range bound, and the end points, head points and head range drawn over
// the section.
#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/geometry/numeric_text.h"
#include "platform/core/dc.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/line_head_list_dlg.h"
#include "stage/search/line_ikkatu_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/range_common.h"
#include "stage/search/tuuka_sen_dlg.h"

namespace line_keijou_view {
const double kViewPi = 3.1415926536;
double ViewCell(CSpreadSheet60& g, long col, long row) { return search::CellNumber(g, col, row); }
// The direction of an inclination seen from the slip end towards the head.
CDPoint Direction(double degrees, bool rightUp) {
  // The angle is mirrored about the vertical when the slope rises to the left: 30 degrees gives
  // (0.866, 0.5) with rightUp and (-0.866, 0.5) without, so y points upwards in both cases.
  const double a = (rightUp ? degrees : 180.0 - degrees) * kViewPi / 180.0;
  return CDPoint(std::cos(a), std::sin(a));
}
// The radius is 3 in device units, so the dot keeps its size at any zoom. The caller selects the
// pen and brush beforehand.
void Dot(CDC* dc, ViewInf* view, const CDPoint& p) {
  const CPoint d = view->LPtoDP(&p);
  dc->Ellipse(d.x - 3, d.y - 3, d.x + 3, d.y + 3);
}
}  // namespace line_keijou_view

using namespace line_keijou_view;

// m_nRow and m_nCol are where the next click in the view goes when the many-row grid is in use, so
// they change together with the active cell. The clamp keeps the mark inside the grid: with 5
// rows, a move to row 6 stays on row 5 and the next pick replaces that row.
void CStage1_LineKeijouDlg::MoveTo(long col, long row) {
  CSpreadSheet60& g = Sets();
  row = std::clamp(row, 1L, g.GetMaxRows());
  m_nRow = row;
  m_nCol = col;
  g.SetActiveCell(col, row);
  SetTempPoint(row, col);
}

// Both coordinates are written whichever of the end point columns is marked. The mark then goes
// one row down in the same column, so a run of clicks fills the rows downwards.
void CStage1_LineKeijouDlg::PickEnd(CSpreadSheet60& g, long row, const CDPoint& p) {
  search::PutNumber(g, COL_X, row, p.x, 3);
  search::PutNumber(g, COL_Y, row, p.y, 3);
  StoreLineArray();
  MoveTo(m_nCol, row + 1);
}

// A head has to lie on the ground, so the click supplies just one coordinate: in the X column the
// ground is looked up at the picked x, in the Y column at the picked height. The lock of the X
// cell decides for both cells. Without a ground line or a valid point on it the cells keep their
// values.
void CStage1_LineKeijouDlg::PickHead(CSpreadSheet60& g, long row, long col, const CDPoint& p) {
  if (sheet::GetLock(g, COL_HEAD_X, row)) return;
  CShape* ground = m_pCase ? m_pCase->GetShape(1, 0) : nullptr;
  if (ground) {
    const CDPoint on = col == COL_HEAD_X ? ground->GetOtherAxis(true, p.x, true)
                                         : ground->GetOtherAxis(false, p.y, !m_pCase->IsRightUpper());
    if (on.IsValidPoint()) {
      search::PutNumber(g, COL_HEAD_X, row, on.x, 4);
      search::PutNumber(g, COL_HEAD_Y, row, on.y, 4);
    }
  }
  StoreLineArray();
  // The single grid has no next row, so the mark stays where it is.
  if (IsSingleMode()) SetTempPoint(1, col);
  else MoveTo(col, row + 1);
}

// Only the x of the click counts. The mark goes from start to end and then to the next row: row 2
// start, row 2 end, row 3 start. Where the end cell is locked, it runs straight down the start
// column, and in the single grid it stays on row 1.
void CStage1_LineKeijouDlg::PickRange(CSpreadSheet60& g, long row, long col, const CDPoint& p) {
  if (sheet::GetLock(g, col, row)) return;
  search::PutNumber(g, col, row, p.x, 3);
  StoreLineArray();
  // Forgets the guide line, so that the next mouse move draws a new one without first inverting
  // the old position.
  m_bGuide = false;
  const bool single = IsSingleMode();
  if (col == COL_RANGE_FROM) {
    if (!sheet::GetLock(g, COL_RANGE_TO, row)) {
      if (single) {
        g.SetActiveCell(COL_RANGE_TO, 1);
        m_nCol = COL_RANGE_TO;
        SetTempPoint(1, COL_RANGE_TO);
      } else {
        MoveTo(COL_RANGE_TO, row);
      }
    } else if (!single) {
      MoveTo(COL_RANGE_FROM, row + 1);
    }
  } else if (single) {
    SetTempPoint(1, col);
  } else {
    MoveTo(COL_RANGE_FROM, row + 1);
  }
}

// An open child dialog gets the click before this window does, and it gets it even while mouse
// input is switched off here. The order of the tests decides which dialog takes the point if more
// than one is open.
void CStage1_LineKeijouDlg::OnViewLButtonDown(ViewInf*, CDPoint* point) {
  if (!point) return;
  if (m_pPitchDlg) {
    // No redraw here, unlike the branches below, because the pitch dialog redraws the view itself
    // through AfterEdit.
    m_pPitchDlg->SetMousePoint(*point);
    return;
  }
  if (m_pTuukaSenDlg) {
    m_pTuukaSenDlg->SetMousePoint(*point);
    search::Redraw();
    return;
  }
  if (m_pHeadListDlg) {
    m_pHeadListDlg->SetMousePoint(*point);
    search::Redraw();
    return;
  }
  if (m_pHeadIkkatuDlg) {
    m_pHeadIkkatuDlg->SetMousePoint(*point);
    search::Redraw();
    return;
  }
  if (!m_bMouse || !IsCreated()) return;
  const bool single = IsSingleMode();
  CSpreadSheet60& g = single ? Single() : Sets();
  const long row = single ? 1 : m_nRow;
  // The single grid is asked for its own active column; the many-row grid goes by the mark that
  // MoveTo keeps.
  const long col = single ? Single().GetActiveCol() : m_nCol;
  // A row or column below 1 means that nothing is marked, and the shape column holds a choice that
  // a point cannot fill.
  if (row < 1 || col < 1 || col == COL_SHAPE) return;
  // The point is reduced to 3 decimals before the ground is asked, so PickHead looks up the ground
  // at the rounded coordinate.
  const CDPoint p(RoundValue(point->x, 3), RoundValue(point->y, 3));
  // All columns up to the pitch belong to the slip end, which is not picked in single mode.
  if (col <= COL_PITCH) {
    if (single) return;
    PickEnd(g, row, p);
  } else if (col == COL_HEAD_X || col == COL_HEAD_Y) {
    PickHead(g, row, col, p);
  } else if (col == COL_RANGE_FROM || col == COL_RANGE_TO) {
    PickRange(g, row, col, p);
  } else {
    // The remaining columns take no coordinate, and leaving here skips the repaint below.
    return;
  }
  UpdateCellMark(true);
  UpdatePicture();
  search::Redraw();
}

// Moves a vertical guide line with the mouse while a head range column is marked. It is drawn
// straight onto the view in an inverting mode, so drawing the same line again removes it without a
// full redraw.
void CStage1_LineKeijouDlg::OnViewMouseMove(ViewInf* view, CDPoint* point) {
  if (!point || !m_bMouse || !IsCreated()) return;
  CDC* dc = view ? view->m_pDC : nullptr;
  if (m_pTuukaSenDlg) {
    search::MoveRubberBand(view, m_ptPrevious, m_ptNext, &m_ptMiddle, *point);
    return;
  }
  const long col = IsSingleMode() ? Single().GetActiveCol() : m_nCol;
  if ((col != COL_RANGE_FROM && col != COL_RANGE_TO) || !point->IsValidPoint() || !dc) return;
  CSpreadSheet60& g = IsSingleMode() ? Single() : Sets();
  const long row = IsSingleMode() ? 1 : m_nRow;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  // With a black pen this mode inverts the pixels underneath, so a second pass restores them.
  const int old = dc->SetROP2(R2_NOTXORPEN);
  // Takes away the guide of the previous move by drawing it once more. It is left alone where it
  // coincides with a stored bound, since DrawHeadRange draws its own line at that x.
  if (m_bGuide && m_ptGuide.IsValidPoint() && m_ptGuide.x != ViewCell(g, COL_RANGE_FROM, row) &&
      m_ptGuide.x != ViewCell(g, COL_RANGE_TO, row))
    view->Line(dc, m_ptGuide.x, view->m_bottom, m_ptGuide.x, view->m_top);
  view->Line(dc, point->x, view->m_bottom, point->x, view->m_top);
  // The position has to be remembered exactly, because the next move erases the line by repeating
  // it.
  m_ptGuide = *point;
  m_bGuide = true;
  dc->SetROP2(old);
  dc->SelectObject(oldPen);
}

// What is drawn last lies on top: the end points while a column left of the shape is active,
// otherwise the head points. The points being edited are thus not covered by the others.
void CStage1_LineKeijouDlg::Draw(ViewInf* view) {
  if (!view || !view->m_pDC || !IsCreated()) return;
  const long col = IsSingleMode() ? Single().GetActiveCol() : m_nCol;
  DrawHeadRange(view);
  if (col < COL_SHAPE) {
    DrawHeadPoints(view);
    DrawEndPoints(view);
  } else {
    DrawEndPoints(view);
    DrawHeadPoints(view);
  }
}

void CStage1_LineKeijouDlg::DrawHeadRange(ViewInf* view) {
  const bool single = IsSingleMode();
  CSpreadSheet60& g = single ? Single() : Sets();
  const long row = single ? 1 : m_nRow;
  if (row < 1 || m_nCol < 1) return;
  // One locked bound suppresses both lines, whereas a blank bound leaves out just its own.
  if (sheet::GetLock(g, COL_RANGE_FROM, row) || sheet::GetLock(g, COL_RANGE_TO, row)) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_DOT, 1, RGB(0, 128, 0));
  CPen* old = dc->SelectObject(&pen);
  for (long c : {long(COL_RANGE_FROM), long(COL_RANGE_TO)}) {
    const double x = ViewCell(g, c, row);
    if (x != NO_VALUE) view->Line(dc, x, view->m_bottom, x, view->m_top);
  }
  dc->SelectObject(old);
}

// Gathers the heads of the active row into a local shape according to its line type, then draws
// them all in one loop. A row of any type other than 1 or 2 leaves the shape empty, and nothing is
// drawn.
void CStage1_LineKeijouDlg::DrawHeadPoints(ViewInf* view) {
  CArcSetLine1* set = GetLineSet();
  if (!set || !m_pCase) return;
  const bool single = IsSingleMode();
  CSpreadSheet60& g = single ? Single() : Sets();
  const long row = single ? 1 : g.GetActiveRow();
  if (row < 1) return;
  const CLineRepeatSet s = GetRowData(g, row);
  const bool rightUp = m_pCase->IsRightUpper();
  CShape heads;
  if (s.m_nLineType == 2) {
    if (s.m_ptHead.IsValidPoint()) heads.Add(s.m_ptHead.x, s.m_ptHead.y);
  } else if (s.m_nLineType == 1 && m_nHeadMode == 1) {
    heads.CopyPoints(&set->m_HeadList);
  } else if (s.m_nLineType == 1) {
    CShape* ground = m_pCase->GetActiveShape(1);
    if (!ground || ground->GetSize() < 1) return;
    // These values stand for no limit until the range or the end point narrows them.
    double lower = -100000, upper = 100000;
    const double endX = s.m_ptLast.IsValidPoint() ? s.m_ptLast.x : NO_VALUE;
    // The given range is cut at the slip end so that heads remain on the uphill side only. With an
    // end at x 10 and a range of 5 to 40, rightUp leaves 10 to 40 and the other direction 5 to 10.
    if (s.m_bHeadRange) {
      if (s.m_dHeadXFrom != NO_VALUE) lower = s.m_dHeadXFrom;
      if (s.m_dHeadXTo != NO_VALUE) upper = s.m_dHeadXTo;
      if (endX != NO_VALUE) {
        if (rightUp) lower = std::max(lower, endX);
        else upper = std::min(upper, endX);
      }
    } else if (!single && endX != NO_VALUE) {
      if (rightUp) lower = endX;
      else upper = endX;
    }
    double left = 0, right = 0;
    ground->RangeX(left, right);
    for (int i = 0; i < ground->GetSize(); ++i) {
      const CDPoint* p = ground->GetAt(i);
      // Vertices at the leftmost and rightmost x of the ground are not offered as heads.
      if (p->x == left || p->x == right) continue;
      // The margin drops a vertex lying on the limit itself: with a lower limit of 10, one at
      // 10.00005 is left out.
      if (p->x > lower + 0.0001 && p->x < upper - 0.0001) heads.Add(p->x, p->y);
    }
  }
  CDC* dc = view->m_pDC;
  CPen pen(PS_DOT, 1, RGB(224, 80, 0));
  CBrush brush(RGB(224, 80, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  // The lines scale with the section: a width of 60 gives a length of 3.
  const double length = m_pCase->GetAreaWidth() / 20.0;
  for (int i = 0; i < heads.GetSize(); ++i) {
    const CDPoint p = *heads.GetAt(i);
    if (!p.IsValidPoint()) continue;
    if (s.m_dAngle2 != NO_VALUE) {
      const CDPoint u = Direction(s.m_dAngle2, rightUp);
      // The direction points from the slip end to the head, so it is subtracted to run the line
      // from the head back down.
      view->Line(dc, p.x, p.y, p.x - length * u.x, p.y - length * u.y);
    }
    Dot(dc, view, p);
  }
  // The old brush and pen go back before the local ones are destroyed at the end of the method, as
  // a GDI object must not be deleted while selected.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

// Draws every row that has both coordinates, not just the active one, which is told apart by a
// thicker line. The line shows the start inclination and runs from the end point towards the head,
// the opposite way to those in DrawHeadPoints.
void CStage1_LineKeijouDlg::DrawEndPoints(ViewInf* view) {
  if (IsSingleMode() || !m_pCase) return;
  CSpreadSheet60& g = Sets();
  CDC* dc = view->m_pDC;
  const bool rightUp = m_pCase->IsRightUpper();
  const double length = m_pCase->GetAreaWidth() / 20.0;
  CPen solid(PS_SOLID, 1, RGB(0, 128, 0));
  CBrush brush(RGB(0, 128, 0));
  for (long row = 1; row <= g.GetMaxRows(); ++row) {
    const double x = ViewCell(g, COL_X, row), y = ViewCell(g, COL_Y, row);
    if (x == NO_VALUE || y == NO_VALUE) continue;
    const double from = ViewCell(g, COL_FROM, row);
    if (from != NO_VALUE) {
      CPen pen(PS_DOT, row == g.GetActiveRow() ? 2 : 1, RGB(0, 0, 0));
      CPen* old = dc->SelectObject(&pen);
      const CDPoint u = Direction(from, rightUp);
      view->Line(dc, x, y, x + length * u.x, y + length * u.y);
      dc->SelectObject(old);
    }
    CPen* oldPen = dc->SelectObject(&solid);
    CBrush* oldBrush = dc->SelectObject(&brush);
    Dot(dc, view, CDPoint(x, y));
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  }
}
