// A recording context that paints what it records on a picture as well, as
// the Word pictures are painted: the checks read where each text and line
// went, laid out with the picture's own fonts, and the pixels the reader
// sees.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/gdi.h"
#include "platform/core/recording_dc.h"

class CQtImageDC;

namespace figurelabels {

class PaintedRecording : public CRecordingDC {
 public:
  PaintedRecording(int width, int height, COLORREF fill);
  ~PaintedRecording() override;
  PaintedRecording(const PaintedRecording&) = delete;
  PaintedRecording& operator=(const PaintedRecording&) = delete;
  // The pixels painted so far.
  CBitmap Bitmap();
  // Measured, as the picture's context measures, in the picture's font.
  CSize GetTextExtent(const CString& text) const override;
  int GetDeviceCaps(int index) const override;
  // How the logical units of an operation went onto the picture's pixels:
  // device = logical * scale + origin.
  struct Mapping {
    double sx = 1, sy = 1, ox = 0, oy = 0;
    CPoint Device(CPoint p) const;
  };
  // The mapping of each recorded operation, in the order of Ops().
  const std::vector<Mapping>& Mappings() const { return mappings_; }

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
  void DoBitmap(CPoint at, const CBitmap& bmp, const CRect& src) override;

 private:
  // The picture's context takes this one's state: its objects, colours,
  // modes, mapping and clip.
  CDC& Picture() const;
  // Keeps the mapping of the operation just recorded.
  void Mapped();
  std::vector<Mapping> mappings_;
  std::unique_ptr<CQtImageDC> picture_;
  mutable CPen pen_;
  mutable CBrush brush_;
  mutable CFont font_;
};

}  // namespace figurelabels
