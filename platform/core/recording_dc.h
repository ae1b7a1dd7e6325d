// A device context that draws nothing and records every primitive with the
// state in force when it was drawn, so tests can check what a routine drew.
#pragma once

#include <vector>

#include "platform/core/dc.h"

struct DrawOp {
  enum class Kind { Line, Rectangle, Ellipse, Polygon, Polyline, Arc, Text, FillRect, Pixel };
  Kind kind;
  std::vector<CPoint> pts;  // logical coordinates as passed
  CString text;
  LOGPEN pen;
  LOGBRUSH brush;
  LOGFONT font;
  COLORREF color = 0;  // text colour for Text, fill colour for FillRect and Pixel
  int bkMode = OPAQUE;
  UINT textAlign = 0;
  int rop2 = R2_COPYPEN;
  int mapMode = MM_TEXT;
};

// The operation of a primitive drawn on a context, with the context's state
// in force (a recording of another context's drawing takes it too).
DrawOp RecordedOp(const CDC& dc, DrawOp::Kind kind, std::vector<CPoint> pts);

class CRecordingDC : public CDC {
 public:
  CRecordingDC() = default;
  const std::vector<DrawOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }
  // The recorded operations of one kind, in drawing order.
  std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const;
  void SetDeviceCaps(int index, int value);
  int GetDeviceCaps(int index) const override;

 protected:
  void DoLine(CPoint from, CPoint to) override;
  void DoRectangle(const CRect& rc) override;
  void DoEllipse(const CRect& rc) override;
  void DoPolygon(const std::vector<CPoint>& pts) override;
  void DoPolyline(const std::vector<CPoint>& pts) override;
  void DoArc(const CRect& box, CPoint start, CPoint end) override;
  void DoText(CPoint at, const CString& text) override;
  void DoFillRect(const CRect& rc, COLORREF color) override;
  void DoPixel(CPoint at, COLORREF color) override;

 private:
  DrawOp Make(DrawOp::Kind kind, std::vector<CPoint> pts) const;
  std::vector<DrawOp> ops_;
  std::vector<std::pair<int, int>> caps_;
};
