// The device context over QPainter: the program's drawing on a window's
// back buffer, an image in memory and a PDF page. Logical coordinates go
// through the context's mapping mode to device pixels; lines, rectangles and
// ellipses cover the pixels GDI covers (a line leaves out its last pixel, a
// rectangle its right and bottom edges) so owner-drawn controls look as
// designed; raster operations work on images (the rubber bands).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/dc.h"
#include "platform/core/recording_dc.h"

class QPainter;
class QImage;
class QPaintDevice;
class QBuffer;
class QPdfWriter;
class QString;

class CQtDC : public CDC {
 public:
  // Draws with painter on its device at dpi device pixels per inch.
  CQtDC(QPainter* painter, int dpi);
  ~CQtDC() override;
  CSize GetTextExtent(const CString& text) const override;
  int GetDeviceCaps(int index) const override;

  // The primitives drawn so far (kind, logical points and the mapping
  // mode they are in), kept when on.
  struct Primitive {
    DrawOp::Kind kind;
    std::vector<CPoint> pts;
    CString text;
    int mapMode = MM_TEXT;
    LOGPEN pen;  // the pen it was drawn with
    bool operator==(const Primitive&) const = default;
  };
  void SetRecording(bool on) { recording_ = on; }
  const std::vector<Primitive>& Recorded() const { return recorded_; }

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
  void SetPainter(QPainter* p) { p_ = p; }
  QPainter* Painter() const { return p_; }

 private:
  void Record(DrawOp::Kind kind, std::vector<CPoint> pts, const CString& text = CString());
  void Apply(bool pen, bool brush);
  CPoint Dev(CPoint p) const;
  CRect DevRect(const CRect& rc) const;
  double Scale() const;  // device pixels per logical unit
  QPainter* p_;
  int dpi_;
  bool recording_ = false;
  std::vector<Primitive> recorded_;
  // The texts measured in the font, scale and device of the last
  // measurement: a drawing that writes thousands of values in one font
  // makes that font and measures each text once.
  struct Extents;
  mutable std::unique_ptr<Extents> extents_;
};

// An image in memory with its device context (a memory DC with a bitmap selected).
class CQtImageDC : public CQtDC {
 public:
  CQtImageDC(int width, int height, COLORREF fill = RGB(255, 255, 255));
  ~CQtImageDC() override;
  const QImage& Image();
  CBitmap ToBitmap();
  COLORREF GetPixel(int x, int y);
  bool SavePng(const CString& path);
  std::shared_ptr<const Pixels> KeepPixels() override;
  bool PutPixels(const Pixels& kept) override;

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<QPainter> painter_;
};

// A PDF file of pages with its device context; the caller sets the mapping
// mode of a page (MM_LOMETRIC or MM_TWIPS, origin at the top left). The
// pages are made in memory and written as every file is (a temporary file
// beside the target, renamed over it when complete), so a file that cannot
// be written leaves the old one whole and says why.
class CQtPdfDC : public CQtDC {
 public:
  CQtPdfDC(const CString& path, double widthMm, double heightMm, int dpi = 600);
  ~CQtPdfDC() override;
  bool IsOpen() const;
  bool NewPage();
  // A new page of another size (a landscape page among portrait ones).
  bool NewPage(double widthMm, double heightMm);
  // Finishes the file; false when it could not be written (Error says why).
  bool Close();
  const CString& Error() const { return error_; }

 private:
  std::unique_ptr<QBuffer> bytes_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  CString target_;
  CString error_;
};
