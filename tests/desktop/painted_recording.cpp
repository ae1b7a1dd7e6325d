/*
 * A drawing call goes two ways here: the recording base class receives the operation, and the same
 * shape is painted on an image. Between the two, Mapped() stores the scale and origin in force, so
 * that a reader can carry the operation's logical points onto the image's pixels afterwards.
 * Painting and text measuring go through Picture(), which first brings the image's context to this
 * context's state.
 */
#include "tests/desktop/painted_recording.h"

#include <cmath>

#include "platform/qt/qt_dc.h"

namespace figurelabels {

PaintedRecording::PaintedRecording(int width, int height, COLORREF fill)
    : picture_(std::make_unique<CQtImageDC>(width, height, fill)) {}

PaintedRecording::~PaintedRecording() = default;

CBitmap PaintedRecording::Bitmap() { return picture_->ToBitmap(); }

// GetTextExtent is const and needs this too, so the pen, brush and font are mutable. They are
// members because they stay selected in the image's context after the return.
CDC& PaintedRecording::Picture() const {
  CDC& p = *picture_;
  pen_.CreatePen(GetCurrentPenInfo().style, GetCurrentPenInfo().width, GetCurrentPenInfo().color);
  brush_.CreateBrushIndirect(GetCurrentBrushInfo());
  font_.CreateFontIndirect(GetCurrentFontInfo());
  p.SelectObject(&pen_);
  p.SelectObject(&brush_);
  p.SelectObject(&font_);
  p.SetTextColor(GetTextColor());
  p.SetBkColor(GetBkColor());
  p.SetBkMode(GetBkMode());
  p.SetTextAlign(GetTextAlign());
  p.SetROP2(GetROP2());
  // The clip is kept on the device: given there in device units.
  p.SelectClipRgn(nullptr);
  // With MM_TEXT and both origins at zero a logical unit is one pixel, so the device rectangle of
  // the clip goes in unscaled.
  p.SetMapMode(MM_TEXT);
  p.SetWindowOrg(0, 0);
  p.SetViewportOrg(0, 0);
  if (HasClip()) {
    const CRect clip = GetClipDeviceRect();
    p.IntersectClipRect(&clip);
  }
  // The real mapping follows the clip; set before it, it would scale and shift the device
  // rectangle once more.
  p.SetMapMode(GetMapMode());
  p.SetWindowExt(GetWindowExt().cx, GetWindowExt().cy);
  p.SetViewportExt(GetViewportExt().cx, GetViewportExt().cy);
  p.SetWindowOrg(GetWindowOrg().x, GetWindowOrg().y);
  p.SetViewportOrg(GetViewportOrg().x, GetViewportOrg().y);
  return p;
}

CPoint PaintedRecording::Mapping::Device(CPoint p) const {
  return CPoint(static_cast<int>(std::lround(p.x * sx + ox)), static_cast<int>(std::lround(p.y * sy + oy)));
}

void PaintedRecording::Mapped() {
  // LPtoDP gives whole pixels, so the scale is taken over a long distance. At 0.05 the far point
  // lands on 3276.8, rounded to 3277, and 3277 / 65536 is 0.050003.
  constexpr int kFar = 1 << 16;
  CPoint pts[2] = {{0, 0}, {kFar, kFar}};
  LPtoDP(pts, 2);
  mappings_.push_back({static_cast<double>(pts[1].x - pts[0].x) / kFar, static_cast<double>(pts[1].y - pts[0].y) / kFar,
                       static_cast<double>(pts[0].x), static_cast<double>(pts[0].y)});
}

CSize PaintedRecording::GetTextExtent(const CString& text) const { return Picture().GetTextExtent(text); }

int PaintedRecording::GetDeviceCaps(int index) const { return picture_->GetDeviceCaps(index); }

void PaintedRecording::DoLine(CPoint from, CPoint to) {
  CRecordingDC::DoLine(from, to);
  Mapped();
  CDC& p = Picture();
  p.MoveTo(from);
  p.LineTo(to);
}

void PaintedRecording::DoRectangle(const CRect& rc) {
  CRecordingDC::DoRectangle(rc);
  Mapped();
  Picture().Rectangle(&rc);
}

void PaintedRecording::DoEllipse(const CRect& rc) {
  CRecordingDC::DoEllipse(rc);
  Mapped();
  Picture().Ellipse(&rc);
}

void PaintedRecording::DoPolygon(const std::vector<CPoint>& pts) {
  CRecordingDC::DoPolygon(pts);
  Mapped();
  Picture().Polygon(pts.data(), static_cast<int>(pts.size()));
}

void PaintedRecording::DoPolyline(const std::vector<CPoint>& pts) {
  CRecordingDC::DoPolyline(pts);
  Mapped();
  Picture().Polyline(pts.data(), static_cast<int>(pts.size()));
}

void PaintedRecording::DoArc(const CRect& box, CPoint start, CPoint end) {
  CRecordingDC::DoArc(box, start, end);
  Mapped();
  Picture().Arc(&box, start, end);
}

void PaintedRecording::DoText(CPoint at, const CString& text) {
  CRecordingDC::DoText(at, text);
  Mapped();
  Picture().TextOut(at.x, at.y, text);
}

void PaintedRecording::DoFillRect(const CRect& rc, COLORREF color) {
  CRecordingDC::DoFillRect(rc, color);
  Mapped();
  Picture().FillSolidRect(&rc, color);
}

void PaintedRecording::DoPixel(CPoint at, COLORREF color) {
  CRecordingDC::DoPixel(at, color);
  Mapped();
  Picture().SetPixel(at.x, at.y, color);
}

void PaintedRecording::DoBitmap(CPoint at, const CBitmap& bmp, const CRect& src) {
  // Painted only: no operation and no mapping is added here, which keeps Mappings() in step with
  // Ops().
  Picture().DrawBitmap(at.x, at.y, bmp, src.left, src.top, src.Width(), src.Height());
}

}  // namespace figurelabels
