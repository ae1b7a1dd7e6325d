// The view's drawing, zoom, scroll and mouse.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "core/case/view_labels.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/sketch.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "input/shapes/ground_check.h"
#include "platform/core/format.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {
// The context menu of the view (menu 279): the screen print.
std::vector<MenuItem> ViewContextMenu() { return {{"画面印刷...", CTaluskView::ID_SCREEN_PRINT, {}}}; }
}  // namespace

// Paints in one of three ways. If the stage can draw its mark alone and a kept picture fits the
// layout, only the mark and its overlay are drawn over that picture. If none fits, the section is
// drawn in full and a picture is kept along the way. Printing and other stages drop the picture
// and go through DrawSection.
void CTaluskView::OnDraw(CDC* dc) {
  CCase* c = GetCase();
  if (!c) return;
  // The paint covers any zoom band. A rectangle remembered here would make RubberBand draw the old
  // band again where it means to erase it.
  m_rcZoom = CRect(0, 0, 0, 0);
  CShape::bMovCap = false;
  // These switches belong to the shape classes and not to a view, so each paint sets them from
  // this view's flags before drawing.
  CSpTisoPoly::SetShowTisoName(m_bShowTisoName);
  CHokyozai::SetShowNumber(m_bShowNumber);
  CHokyozai::SetShowHanryoku(m_bShowHanryoku);
  CHokyozai::SetShowAsiba(m_bShowAsiba);
  CSpSuberi::SetShowABC(m_bShowABC);
  CSpCartoon::SetShow(m_bShowCartoon);

  m_ViewInf.SetArea(c->GetViewInf());
  m_ViewInf.m_scrollX = m_ViewInf.m_scrollY = 0;
  m_ViewInf.m_pWnd = this;
  m_ViewInf.m_pDC = dc;
  // Unzoomed, the record follows the client area, so a resized window gets a new scale. Zoomed,
  // the size and margins from ZoomAt stand and the section is drawn with scroll offset 0.
  if (!m_ViewInf.m_bScroll) {
    CRect rc;
    GetClientRect(&rc);
    m_ViewInf.m_width = rc.Width();
    m_ViewInf.m_height = rc.Height();
    m_ViewInf.m_centerX = rc.CenterPoint().x;
    m_ViewInf.m_centerY = rc.CenterPoint().y;
    m_ViewInf.m_scrollX = GetScrollPosition().x;
    m_ViewInf.m_scrollY = GetScrollPosition().y;
  }
  m_ViewInf.CalcScale();
  // PictureLayout uses the controller unchecked, so it may be called only when this is true.
  const bool cached = !dc->IsPrinting() && m_pStageManage && m_pStageManage->DrawsMarkAlone();
  const std::vector<double> layout = cached ? PictureLayout() : std::vector<double>();
  if (cached && m_picture.Restore(dc, layout)) {
    // The mark and what is drawn over it (the slice numbers keep off the
    // lines) go on from the labels of the picture kept, as in the whole drawing.
    CViewLabelScope labels(&m_ViewInf, m_picture.Labels());
    m_pStageManage->DrawMark(&m_ViewInf, m_picture.Labels());
    DrawOverMark(&m_ViewInf, true);
  } else if (cached) {
    // The section's names and lines among the labels of the stage's
    // drawing: the member numbers and slip letters keep off the strata lines
    // drawn before them.
    CViewLabelScope labels(&m_ViewInf);
    c->Draw(&m_ViewInf, m_pStageManage->GetStage(), 1);
    m_pStageManage->Draw(&m_ViewInf, [&](const CViewLabels& labels) { m_picture.Keep(dc, labels, layout); });
    DrawOverMark(&m_ViewInf, true);
  } else {
    m_picture.Drop();
    DrawSection(&m_ViewInf, true);
  }
  // The zoomed drawing ran with offset 0; the record now gets the real position back. The context
  // belongs to the caller, so the pointer is cleared and ReleaseRecordDC cannot release it.
  m_ViewInf.m_scrollX = GetScrollPosition().x;
  m_ViewInf.m_scrollY = GetScrollPosition().y;
  m_ViewInf.m_pDC = nullptr;
}

void CTaluskView::Invalidate(BOOL erase) {
  m_picture.Drop();
  CScrollView::Invalidate(erase);
}

void CTaluskView::RedrawMark() {
  m_picture.MarkChanged();
  // Calls the base class directly, because this class's own Invalidate would drop the picture that
  // is to be reused.
  CScrollView::Invalidate(TRUE);
}

// A switch that alters the section or the stage's drawing belongs in this list, or an outdated
// picture could be restored. m_bShowDositu is absent because its table comes from DrawOverMark,
// which runs after a restore as well. The case's address serves as its identity.
std::vector<double> CTaluskView::PictureLayout() const {
  const ViewInf& v = m_ViewInf;
  CRect rc;
  GetClientRect(&rc);
  const CPoint scroll = GetScrollPosition();
  const CSize total = GetTotalSize();
  return {v.m_left, v.m_right, v.m_top, v.m_bottom, v.m_scale, double(v.m_bScroll), double(v.m_scrollX),
          double(v.m_scrollY), double(v.m_centerX), double(v.m_centerY), double(v.m_width), double(v.m_height),
          double(v.m_marginX), double(v.m_marginY), double(rc.Width()), double(rc.Height()), double(scroll.x),
          double(scroll.y), double(total.cx), double(total.cy), double(m_pStageManage->GetStage()),
          double(m_bShowTisoName), double(m_bShowNumber), double(m_bShowABC), double(m_bShowHanryoku),
          double(m_bShowAsiba), double(m_bShowCartoon), double(reinterpret_cast<std::uintptr_t>(GetCase()))};
}

void CTaluskView::DrawSection(ViewInf* view, bool withTable) {
  CCase* c = GetCase();
  const int stage = m_pStageManage ? m_pStageManage->GetStage() : 0;
  // One drawing's labels: the section's and the stage's.
  CViewLabelScope labels(view);
  c->Draw(view, stage, 1);
  if (m_pStageManage) m_pStageManage->Draw(view);
  DrawOverMark(view, withTable);
}

// Needs a case, since the pointer is used unchecked; OnDraw returns early without one. Slice
// information also needs a planned ground line that has its polygon, and stage 4 omits it.
void CTaluskView::DrawOverMark(ViewInf* view, bool withTable) {
  CCase* c = GetCase();
  const int stage = m_pStageManage ? m_pStageManage->GetStage() : 0;
  if (m_ShowInfo.Show && stage != 4) {
    CShapeArray* planned = c->GetSpArray(SHAPE_PLANNED_GROUND);
    auto* tikei = planned && planned->GetSize() > 0 ? dynamic_cast<CSpTikei*>(planned->GetAt(0)) : nullptr;
    if (tikei && tikei->GetPolyArray()) c->DrawSliceInfo(view, stage, &m_ShowInfo);
  }
  if (withTable && m_bShowDositu) c->DrawDosituPropTable(view);
}

// Sets no scale: the next OnDraw reads the client size and calls CalcScale. A scroll size equal to
// the client area leaves nothing to scroll.
void CTaluskView::OnZoomAll() {
  m_bCanZoomIn = true;
  m_ViewInf.m_bScroll = false;
  m_ViewInf.m_marginX = m_ViewInf.m_marginY = 30;
  m_bDragScroll = false;
  CRect rc;
  GetClientRect(&rc);
  m_ViewInf.m_width = rc.Width();
  m_ViewInf.m_height = rc.Height();
  ShowVerticalBar(false);
  SetScrollSizes(rc.Size());
  Invalidate(TRUE);
}

// Only arms the pick. The next left click reaches ZoomAt through OnLButtonDown, and the wheel
// changes the factor until then.
void CTaluskView::OnZoomIn() {
  m_dZoomFactor = 4.0;
  m_bZoomPick = true;
  m_rcZoom = CRect(0, 0, 0, 0);
  TakeFocus();
}

// For example 1.2346 becomes 1234.6 + 0.5 = 1235.1, cut to 1235, so 1.235; -1.2346 becomes
// -1234.1, cut to -1234, so -1.234.
double CTaluskView::RoundMillimetre(double v) { return std::trunc(v * 1000 + 0.5) / 1000; }

// Leaves an acquired context in the record, so each caller must end with ReleaseRecordDC on every
// path.
CDPoint CTaluskView::TakePoint(CPoint pt, bool round) {
  m_ViewInf.m_scrollX = GetScrollPosition().x;
  m_ViewInf.m_scrollY = GetScrollPosition().y;
  m_ViewInf.m_pDC = GetDC();
  CDPoint p = m_ViewInf.DPtoLP(&pt);
  if (round && p.IsValidPoint()) p = CDPoint(RoundMillimetre(p.x), RoundMillimetre(p.y));
  return p;
}

// Shift wins when both keys are down. If no valid point is found, p stays as it was. OnLButtonDown
// snaps after rounding, so a snapped point keeps its exact coordinates.
void CTaluskView::Snap(UINT flags, CDPoint& p) {
  CCase* c = GetCase();
  if (!c) return;
  double dist = 0;
  CDPoint snapped;
  if (flags & MK_SHIFT) snapped = c->FindNearPoint(&p, dist, -1);
  else if (flags & MK_CONTROL) snapped = c->GetOnlineNear(&p, dist, -1);
  else return;
  if (snapped.IsValidPoint()) p = snapped;
}

// Enlarges the picked band to fill the window. In an 800 x 600 client with factor 4 the band is
// 400 x 300, reaching 200 and 150 to each side of the click, and the scale grows by 4 / 2 = 2.
void CTaluskView::ZoomAt(CPoint pt) {
  ShowVerticalBar(true);
  pt.x += GetScrollPosition().x;
  pt.y += GetScrollPosition().y;
  CRect rc;
  GetClientRect(&rc);
  const int W = rc.Width(), H = rc.Height();
  const CPoint q(pt.x - static_cast<int>(W / m_dZoomFactor), pt.y - static_cast<int>(H / m_dZoomFactor));
  const bool wasZoomed = m_ViewInf.m_bScroll;
  double fx = 0, fy = 0;
  CDPoint corner;
  // Remembers the band's top left corner before the scale changes. When already zoomed, margins
  // grow with the drawing, so a fraction of the total size is enough. From the whole view, whose
  // margin is a fixed 30, the corner has to be held as a model point.
  if (wasZoomed) {
    const CSize total = GetTotalSize();
    fx = total.cx > 0 ? static_cast<double>(q.x) / total.cx : 0;
    fy = total.cy > 0 ? static_cast<double>(q.y) / total.cy : 0;
  } else {
    corner = m_ViewInf.DPtoLP(&q);
  }
  m_bZoomPick = false;
  m_ViewInf.m_scale *= m_dZoomFactor / 2;
  m_ViewInf.m_bScroll = true;
  const double s = m_ViewInf.m_scale;
  // The scroll area is 1.5 times the drawing, and the surplus is split into margins: a drawing
  // 1600 wide gives a total of 2400 and 400 on either side.
  const int totalW = static_cast<int>((m_ViewInf.m_right - m_ViewInf.m_left) * s * 1.5);
  const int totalH = static_cast<int>((m_ViewInf.m_top - m_ViewInf.m_bottom) * s * 1.5);
  const int drawW = static_cast<int>((m_ViewInf.m_right - m_ViewInf.m_left) * s);
  const int drawH = static_cast<int>((m_ViewInf.m_top - m_ViewInf.m_bottom) * s);
  m_ViewInf.m_marginX = (totalW - drawW) / 2;
  m_ViewInf.m_marginY = (totalH - drawH) / 2;
  m_ViewInf.m_width = totalW;
  m_ViewInf.m_height = totalH;
  SetScrollSizes(CSize(totalW, totalH));
  CPoint scroll;
  if (wasZoomed) {
    scroll = CPoint(static_cast<int>(totalW * fx), static_cast<int>(totalH * fy));
  } else {
    // With the offset at 0, LPtoDP gives the corner's place without any scroll position taken off,
    // which is what ScrollToPosition needs.
    m_ViewInf.m_scrollX = m_ViewInf.m_scrollY = 0;
    scroll = m_ViewInf.LPtoDP(&corner);
  }
  ScrollToPosition(scroll);
  m_ViewInf.m_scrollX = GetScrollPosition().x;
  m_ViewInf.m_scrollY = GetScrollPosition().y;
  Invalidate(TRUE);
  // Another zoom at the starting factor 4 doubles the size, so it is offered only while the
  // doubled larger side stays within 32000: a total of 2400 passes as 4800, 16001 does not. The
  // long long keeps the doubling from overflowing.
  const long long larger = 2LL * std::max(totalW, totalH);
  m_bCanZoomIn = larger >= 0 && larger <= 32000;
}

void CTaluskView::RubberBand(CPoint pt) {
  CDC* dc = m_ViewInf.m_pDC;
  if (!dc) return;
  CRect rc;
  GetClientRect(&rc);
  const int halfW = static_cast<int>(rc.Width() / m_dZoomFactor);
  const int halfH = static_cast<int>(rc.Height() / m_dZoomFactor);
  // Drawing the same rectangle twice in this mode restores the pixels, so the first Rectangle
  // erases the old band and the second shows the new one. The old one is empty on the first move.
  const int oldRop = dc->SetROP2(R2_NOTXORPEN);
  CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
  CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
  if (!m_rcZoom.IsRectEmpty()) dc->Rectangle(&m_rcZoom);
  m_rcZoom = CRect(pt.x - halfW, pt.y - halfH, pt.x + halfW, pt.y + halfH);
  dc->Rectangle(&m_rcZoom);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  dc->SetROP2(oldRop);
}

void CTaluskView::OnLButtonDown(UINT flags, CPoint pt) {
  CDPoint p = TakePoint(pt, true);
  CMainFrame* frame = GetMainFrame();
  // A pending zoom pick uses up the click; neither the stage nor the terrain input sees it.
  if (m_bZoomPick) {
    ZoomAt(pt);
    ReleaseRecordDC();
    return;
  }
  Snap(flags, p);
  if (m_pStageManage) m_pStageManage->OnLButtonDown(&m_ViewInf, &p);
  CCase* c = GetCase();
  if (frame && frame->IsTerrainMouseInput()) {
    // A clicked point meets the check a typed one does: no ground line that
    // crosses itself, no stratum boundary above the ground.
    if (c) {
      const CString refusal = inp::CheckPointEdits(c, c->GetCurShapeKind(), {{c->GetCurPointId1(), p}});
      if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        ReleaseRecordDC();
        return;
      }
    }
    // Passes the address of a local, which works because SendMessage returns only after the
    // message is handled; a posted message would find it gone.
    AfxGetMainWnd()->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&p), 0x111);
    if (c)
      if (CShape* s = c->GetActiveShape(-1)) s->OnLButtonDown(&m_ViewInf, c->GetCurPointId1(), p);
  } else if (m_pStageManage && m_pStageManage->OnUseDragScroll() && m_ViewInf.m_bScroll) {
    m_bDragScroll = true;
    SetCapture();
    // Client position plus scroll position, so that OnMouseMove can subtract the pointer: pressed
    // at x 100 with scroll 300 stores 400, and moving to 80 scrolls to 320.
    m_ptDragOrg = CPoint(pt.x + GetScrollPosition().x, pt.y + GetScrollPosition().y);
  }
  ReleaseRecordDC();
}

void CTaluskView::OnMouseMove(UINT flags, CPoint pt) {
  CDPoint p = TakePoint(pt, false);
  if (m_bZoomPick) {
    RubberBand(pt);
  } else {
    Snap(flags, p);
    CMainFrame* frame = GetMainFrame();
    CCase* c = GetCase();
    CShape* active = c ? c->GetActiveShape(-1) : nullptr;
    if (m_bDragScroll) {
      ScrollToPosition(CPoint(m_ptDragOrg.x - pt.x, m_ptDragOrg.y - pt.y));
      Invalidate(TRUE);
    } else if (frame && frame->IsTerrainMouseInput() && active) {
      active->OnMouseMove(&m_ViewInf, c->GetCurPointId1(), p);
    } else if (m_pStageManage) {
      m_pStageManage->OnMouseMove(&m_ViewInf, &p);
    }
  }
  ReleaseRecordDC();
  // p has been snapped by now unless a zoom pick is on, so the text shows the point a click would
  // take. An invalid point leaves the old text standing.
  if (CMainFrame* frame = GetMainFrame(); frame && p.IsValidPoint())
    frame->SetCoordText(Format("(X , Y) = (%8.3lf , %8.3lf)", p.x, p.y));
}

void CTaluskView::OnLButtonUp(UINT /*flags*/, CPoint pt) {
  CDPoint p = TakePoint(pt, false);
  if (m_pStageManage) m_pStageManage->OnLButtonUp(&m_ViewInf, &p);
  ReleaseRecordDC();
  // Capture was taken only when a drag began, so it is released only here.
  if (m_bDragScroll) {
    m_bDragScroll = false;
    ReleaseCapture();
  }
}

void CTaluskView::OnLButtonDblClk(UINT /*flags*/, CPoint pt) {
  CDPoint p = TakePoint(pt, false);
  if (m_pStageManage) m_pStageManage->OnLButtonDblClk(&m_ViewInf, &p);
  ReleaseRecordDC();
}

BOOL CTaluskView::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  if (!m_bZoomPick) return FALSE;
  // A delta of 120 multiplies the factor by 1.12, so 4 becomes 4.48 and the band shrinks. At the
  // lower limit 2 the band is as large as the client area and ZoomAt leaves the scale unchanged.
  m_dZoomFactor = std::clamp(m_dZoomFactor * (1 + delta / 1000.0), 2.0, 20.0);
  // Two small moves draw the band again at once in its new size.
  OnMouseMove(flags, CPoint(pt.x + 1, pt.y));
  OnMouseMove(flags, pt);
  return TRUE;
}

void CTaluskView::OnContextMenu(CPoint pt) {
  if (m_bZoomPick) {
    m_bZoomPick = false;
    // Leaving the pick needs a repaint to remove the band from the window.
    Invalidate(TRUE);
  }
  // (-1, -1) is how Windows reports a menu opened from the keyboard; it is placed 5 pixels inside
  // the client's top left corner instead.
  if (pt.x == -1 && pt.y == -1) {
    pt = CPoint(0, 0);
    ClientToScreen(&pt);
    pt.x += 5;
    pt.y += 5;
  }
  if (CMainFrame* frame = GetMainFrame()) frame->TrackPopupMenu(ViewContextMenu(), pt);
}

// Modes can overlap, so the order ranks them: terrain input, then drag scrolling, then the zoom
// pick.
CursorKind CTaluskView::GetCursorKind() {
  CMainFrame* frame = GetMainFrame();
  if (frame && frame->IsTerrainMouseInput()) return CursorKind::Input;
  if (m_bDragScroll) return CursorKind::Drag;
  if (m_bZoomPick) return CursorKind::Zoom;
  return CursorKind::Arrow;
}
