/*
 * Turns each drawing primitive into a DrawOp and appends it to ops_ in drawing order. The Do...
 * overrides supply the points, and Make has RecordedOp copy the pen, brush, font, colours and
 * modes at that moment, so later changes to the context do not alter earlier records. Device
 * capabilities set here take precedence over those of CDC.
 */
#include "platform/core/recording_dc.h"

#include <utility>

DrawOp RecordedOp(const CDC& dc, DrawOp::Kind kind, std::vector<CPoint> pts) {
  DrawOp op;
  op.kind = kind;
  op.pts = std::move(pts);
  op.pen = dc.GetCurrentPenInfo();
  op.brush = dc.GetCurrentBrushInfo();
  op.font = dc.GetCurrentFontInfo();
  // The text colour is filled in for every kind; DoFillRect and DoPixel replace it with their own
  // colour afterwards.
  op.color = dc.GetTextColor();
  op.bkMode = dc.GetBkMode();
  op.textAlign = dc.GetTextAlign();
  op.rop2 = dc.GetROP2();
  op.mapMode = dc.GetMapMode();
  return op;
}

DrawOp CRecordingDC::Make(DrawOp::Kind kind, std::vector<CPoint> pts) const {
  return RecordedOp(*this, kind, std::move(pts));
}

// Returns copies, which stay valid after Clear or further drawing.
std::vector<DrawOp> CRecordingDC::OpsOf(DrawOp::Kind kind) const {
  std::vector<DrawOp> out;
  for (const auto& op : ops_)
    if (op.kind == kind) out.push_back(op);
  return out;
}

// Replaces the value of a known index, so caps_ holds at most one pair for each.
void CRecordingDC::SetDeviceCaps(int index, int value) {
  for (auto& c : caps_)
    if (c.first == index) { c.second = value; return; }
  caps_.emplace_back(index, value);
}

int CRecordingDC::GetDeviceCaps(int index) const {
  for (const auto& c : caps_)
    if (c.first == index) return c.second;
  return CDC::GetDeviceCaps(index);
}

void CRecordingDC::DoLine(CPoint from, CPoint to) { ops_.push_back(Make(DrawOp::Kind::Line, {from, to})); }
void CRecordingDC::DoRectangle(const CRect& rc) {
  ops_.push_back(Make(DrawOp::Kind::Rectangle, {rc.TopLeft(), rc.BottomRight()}));
}
void CRecordingDC::DoEllipse(const CRect& rc) {
  ops_.push_back(Make(DrawOp::Kind::Ellipse, {rc.TopLeft(), rc.BottomRight()}));
}
void CRecordingDC::DoPolygon(const std::vector<CPoint>& pts) { ops_.push_back(Make(DrawOp::Kind::Polygon, pts)); }
void CRecordingDC::DoPolyline(const std::vector<CPoint>& pts) { ops_.push_back(Make(DrawOp::Kind::Polyline, pts)); }
void CRecordingDC::DoArc(const CRect& box, CPoint start, CPoint end) {
  // The point order is fixed: the box's two corners, then start, then end.
  ops_.push_back(Make(DrawOp::Kind::Arc, {box.TopLeft(), box.BottomRight(), start, end}));
}
void CRecordingDC::DoText(CPoint at, const CString& text) {
  DrawOp op = Make(DrawOp::Kind::Text, {at});
  op.text = text;
  ops_.push_back(op);
}
void CRecordingDC::DoFillRect(const CRect& rc, COLORREF color) {
  DrawOp op = Make(DrawOp::Kind::FillRect, {rc.TopLeft(), rc.BottomRight()});
  op.color = color;
  ops_.push_back(op);
}
void CRecordingDC::DoPixel(CPoint at, COLORREF color) {
  DrawOp op = Make(DrawOp::Kind::Pixel, {at});
  op.color = color;
  ops_.push_back(op);
}
