/*
 * Carries out the program's GDI-style drawing calls with a QPainter. A primitive is recorded in
 * logical units if recording is on (bitmaps are not), then Apply loads the context's pen, brush,
 * raster operation and clip into the painter, and the points are mapped to device pixels and
 * drawn. Because that state is loaded afresh for each primitive, a painter can be ended and begun
 * again between two of them. Without a painter, primitives are still recorded but draw nothing.
 * The image and PDF contexts own their painter and hand it to the base class once its device
 * exists.
 */
#include "platform/qt/qt_dc.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/file.h"
#include "platform/qt/font_map.h"

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }  // palette flag dropped

Qt::BrushStyle HatchStyle(int hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::BDiagPattern;
    case HS_BDIAGONAL: return Qt::FDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
  }
}

QPainter::CompositionMode RopMode(int rop) {
  switch (rop) {
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    default: return QPainter::CompositionMode_SourceOver;
  }
}
}  // namespace

// The resolution is used as a divisor, so zero or a negative value becomes 96.
CQtDC::CQtDC(QPainter* painter, int dpi) : p_(painter), dpi_(dpi > 0 ? dpi : 96) {}
CQtDC::~CQtDC() = default;

int CQtDC::GetDeviceCaps(int index) const {
  const QPaintDevice* d = p_ ? p_->device() : nullptr;
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi_;
    case HORZRES: return d ? d->width() : 0;
    case VERTRES: return d ? d->height() : 0;
    // Pixels to millimetres: 793 pixels at 96 dpi are 209.8, reported as 210.
    case HORZSIZE: return d ? static_cast<int>(std::lround(d->width() * 25.4 / dpi_)) : 0;
    case VERTSIZE: return d ? static_cast<int>(std::lround(d->height() * 25.4 / dpi_)) : 0;
    default: return CDC::GetDeviceCaps(index);
  }
}

// Device pixels per logical unit, taken from the vertical axis. The sign is dropped because a
// mapping whose y axis points up has a negative scale, while pen widths and font sizes need a
// positive one.
double CQtDC::Scale() const {
  double sx = 1, sy = 1;
  DeviceScale(sx, sy);
  return std::abs(sy);
}

CPoint CQtDC::Dev(CPoint p) const {
  LPtoDP(&p, 1);
  return p;
}

// A mapping that flips y puts the top below the bottom; normalizing lets the callers count on a
// width and height that aren't negative.
CRect CQtDC::DevRect(const CRect& rc) const {
  CRect r = rc;
  LPtoDP(&r);
  r.NormalizeRect();
  return r;
}

void CQtDC::Record(DrawOp::Kind kind, std::vector<CPoint> pts, const CString& text) {
  // Keeps the points before mapping, along with the map mode and pen in force, so a recording
  // doesn't depend on the device. Callers record before they test for a painter.
  if (recording_) recorded_.push_back({kind, std::move(pts), text, GetMapMode(), GetCurrentPenInfo()});
}

// Brings the painter in line with the context before a primitive. A caller that needs no outline
// or no fill passes false for it, and the painter gets no pen or no brush.
void CQtDC::Apply(bool withPen, bool withBrush) {
  if (!p_) return;
  const LOGPEN& lp = GetCurrentPenInfo();
  QPen pen;
  if (!withPen || lp.style == PS_NULL) {
    pen = Qt::NoPen;
  } else {
    // A pen of no width draws one device pixel; in isotropic units (a
    // picture drawn at several pixels to its unit) one unit, so that its
    // lines weigh what they would drawn pixel for pixel.
    const double thinnest = GetMapMode() == MM_ISOTROPIC ? std::max(1.0, std::round(Scale())) : 1.0;
    // At a scale of 0.4 a pen 20 units wide becomes 8 pixels, and one of 1 unit rounds to 0 and is
    // raised to 1, so a thin line never vanishes at a small scale.
    const double w = lp.width <= 0 ? thinnest : std::max(1.0, std::round(lp.width * Scale()));
    pen = QPen(ToQColor(lp.color), w);
    if (w <= 1.0) pen.setCosmetic(true);
    switch (lp.style) {
      case PS_DASH: pen.setStyle(Qt::DashLine); break;
      case PS_DOT: pen.setStyle(Qt::DotLine); break;
      case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
      case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
      default: pen.setStyle(Qt::SolidLine);
    }
    // Thin lines end flat, which DoLine relies on for its last pixel; wider ones get round ends.
    pen.setCapStyle(w <= 1.0 ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  const int rop = GetROP2();
  // These two operations ignore the pen's colour and have no composition mode in RopMode, so the
  // pen itself is made black or white.
  if (rop == R2_BLACK || rop == R2_WHITE) pen.setColor(rop == R2_BLACK ? Qt::black : Qt::white);
  p_->setPen(pen);
  const LOGBRUSH& lb = GetCurrentBrushInfo();
  if (!withBrush || lb.style == BS_NULL) p_->setBrush(Qt::NoBrush);
  else if (lb.style == BS_HATCHED) p_->setBrush(QBrush(ToQColor(lb.color), HatchStyle(lb.hatch)));
  else p_->setBrush(ToQColor(lb.color));
  p_->setCompositionMode(RopMode(rop));
  // The clip is in device pixels, and Apply runs before DoText moves the painter, so no transform
  // shifts it. Without a clip it must be switched off, or the previous primitive's would remain.
  if (HasClip()) {
    const CRect c = GetClipDeviceRect();
    p_->setClipRect(QRect(c.left, c.top, c.Width(), c.Height()));
  } else {
    p_->setClipping(false);
  }
  p_->setRenderHint(QPainter::Antialiasing, false);
}

void CQtDC::DoLine(CPoint from, CPoint to) {
  Record(DrawOp::Kind::Line, {from, to});
  if (!p_) return;
  Apply(true, false);
  const CPoint a = Dev(from), b = Dev(to);
  if (a == b) return;
  // A flat-capped thin line leaves out its last pixel, as GDI does.
  p_->drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
}

void CQtDC::DoRectangle(const CRect& rc) {
  Record(DrawOp::Kind::Rectangle, {rc.TopLeft(), rc.BottomRight()});
  if (!p_) return;
  Apply(true, true);
  const CRect d = DevRect(rc);
  if (d.IsRectEmpty()) return;
  // The right and bottom edges are exclusive. From 10 to 20 the fill covers pixels 10 to 19; a
  // one-pixel outline of width 9 covers the same ones, since drawRect reaches one pixel past its
  // width.
  if (p_->pen().style() == Qt::NoPen) {
    p_->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), p_->brush());
  } else {
    p_->drawRect(QRect(d.left, d.top, d.Width() - 1, d.Height() - 1));
  }
}

void CQtDC::DoEllipse(const CRect& rc) {
  Record(DrawOp::Kind::Ellipse, {rc.TopLeft(), rc.BottomRight()});
  if (!p_) return;
  Apply(true, true);
  const CRect d = DevRect(rc);
  p_->drawEllipse(QRect(d.left, d.top, std::max(0, d.Width() - 1), std::max(0, d.Height() - 1)));
}

namespace {
QPolygon ToPolygon(const std::vector<CPoint>& dev) {
  QPolygon poly;
  for (const CPoint& p : dev) poly << QPoint(p.x, p.y);
  return poly;
}
}  // namespace

void CQtDC::DoPolygon(const std::vector<CPoint>& pts) {
  Record(DrawOp::Kind::Polygon, pts);
  if (!p_) return;
  Apply(true, true);
  std::vector<CPoint> dev;
  for (const CPoint& p : pts) dev.push_back(Dev(p));
  // Odd-even filling leaves areas that the outline encloses twice unfilled.
  p_->drawPolygon(ToPolygon(dev), Qt::OddEvenFill);
}

void CQtDC::DoPolyline(const std::vector<CPoint>& pts) {
  Record(DrawOp::Kind::Polyline, pts);
  if (!p_) return;
  Apply(true, false);
  std::vector<CPoint> dev;
  for (const CPoint& p : pts) dev.push_back(Dev(p));
  p_->drawPolyline(ToPolygon(dev));
}

// Draws counterclockwise from the ray through start to the ray through end. The two points only
// give directions from the centre of the box and needn't lie on the ellipse.
void CQtDC::DoArc(const CRect& box, CPoint start, CPoint end) {
  Record(DrawOp::Kind::Arc, {box.TopLeft(), box.BottomRight(), start, end});
  if (!p_) return;
  Apply(true, false);
  const CRect d = DevRect(box);
  const CPoint s = Dev(start), e = Dev(end);
  const double cx = (d.left + d.right) / 2.0, cy = (d.top + d.bottom) / 2.0;
  // Angles seen on the device, counterclockwise from three o'clock.
  const double a1 = std::atan2(-(s.y - cy), s.x - cx) * 180.0 / M_PI;
  const double a2 = std::atan2(-(e.y - cy), e.x - cx) * 180.0 / M_PI;
  // The sweep must be positive: from 90 to 0 degrees the difference of -90 becomes 270. Equal
  // angles give 0, which becomes 360, the whole ellipse.
  double span = a2 - a1;
  while (span <= 0) span += 360.0;
  const QRectF r(d.left, d.top, d.Width(), d.Height());
  // Qt counts angles in sixteenths of a degree, so 90 degrees are passed as 1440.
  p_->drawArc(r, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
}

// Places the text relative to a reference point: the alignment gives an offset from it, the
// painter's origin is moved there, and a rotation then turns text and background together about
// that point.
void CQtDC::DoText(CPoint at, const CString& text) {
  Record(DrawOp::Kind::Text, {at}, text);
  if (!p_ || text.IsEmpty()) return;
  Apply(false, false);
  // Text is painted plainly whatever raster operation Apply has just set.
  p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const LOGFONT& lf = GetCurrentFontInfo();
  const double scale = Scale();
  // A height of 0 stands for 16 units, and the sign is ignored. GetTextExtent uses the same rule,
  // so measured and drawn sizes agree; change both together.
  const double h = (lf.height == 0 ? 16.0 : std::abs(lf.height)) * scale;
  QFont font = plat::qt::MakeFont(lf, h, std::abs(lf.width) * scale);
  p_->setFont(font);
  // Measured for the painter's own device, whose resolution affects the result.
  const QFontMetricsF fm(font, p_->device());
  const QString s = QString::fromUtf8(text.c_str());
  const double w = fm.horizontalAdvance(s);
  const UINT align = GetTextAlign();
  double x = 0;
  // TA_CENTER includes the TA_RIGHT bit, so it is compared as a whole and first; otherwise centred
  // text would be taken for right-aligned. TA_BASELINE and TA_BOTTOM below are related in the same
  // way.
  if ((align & TA_CENTER) == TA_CENTER) x = -w / 2;
  else if (align & TA_RIGHT) x = -w;
  double y;  // baseline relative to the reference point
  if ((align & TA_BASELINE) == TA_BASELINE) y = 0;
  else if (align & TA_BOTTOM) y = -fm.descent();
  else y = fm.ascent();
  const CPoint d = Dev(at);
  p_->save();
  p_->translate(d.x, d.y);
  // Escapement is in tenths of a degree counterclockwise, while Qt turns clockwise: 900 becomes
  // -90 and the text runs upwards.
  if (lf.escapement != 0) p_->rotate(-lf.escapement / 10.0);
  if (GetBkMode() == OPAQUE) p_->fillRect(QRectF(x, y - fm.ascent(), w, fm.height()), ToQColor(GetBkColor()));
  p_->setPen(ToQColor(GetTextColor()));
  p_->drawText(QPointF(x, y), s);
  // Undoes the move and rotation, as later primitives draw in plain device coordinates.
  p_->restore();
}

void CQtDC::DoFillRect(const CRect& rc, COLORREF color) {
  Record(DrawOp::Kind::FillRect, {rc.TopLeft(), rc.BottomRight()});
  if (!p_) return;
  Apply(false, false);
  p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const CRect d = DevRect(rc);
  p_->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), ToQColor(color));
}

void CQtDC::DoPixel(CPoint at, COLORREF color) {
  Record(DrawOp::Kind::Pixel, {at});
  if (!p_) return;
  Apply(false, false);
  p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const CPoint d = Dev(at);
  p_->setPen(QPen(ToQColor(color), 1));
  p_->drawPoint(d.x, d.y);
}

void CQtDC::DoBitmap(CPoint at, const CBitmap& bmp, const CRect& src) {
  if (!p_) return;
  // Wraps the bitmap's bytes without copying them, so the bitmap must stay unchanged until the
  // image is drawn. The row length is given because rows are packed: 5 pixels take 15 bytes, where
  // QImage would otherwise expect 16.
  const QImage image(bmp.Rgb().data(), bmp.Width(), bmp.Height(), bmp.Width() * 3, QImage::Format_RGB888);
  Apply(false, false);
  p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  const CPoint d = Dev(at);
  // One source pixel covers one device pixel; the map mode moves the bitmap but doesn't scale it.
  p_->drawImage(QPoint(d.x, d.y), image, QRect(src.left, src.top, src.Width(), src.Height()));
}

// Text sizes already measured, valid for the one font, scale and device stored beside them.
struct CQtDC::Extents {
  LOGFONT font;
  double scale = 0;
  const QPaintDevice* device = nullptr;
  std::optional<QFontMetricsF> metrics;
  std::unordered_map<std::string, CSize> sizes;
};

// Measures in device pixels and returns logical units. Results are kept by text, so measuring the
// same string again costs a lookup.
CSize CQtDC::GetTextExtent(const CString& text) const {
  const LOGFONT& lf = GetCurrentFontInfo();
  const double scale = Scale();
  const QPaintDevice* device = p_ ? p_->device() : nullptr;
  if (!extents_) extents_ = std::make_unique<Extents>();
  Extents& e = *extents_;
  constexpr size_t kMaxTexts = 20000;
  // A change of font, scale or device makes the stored sizes wrong, so they are dropped together.
  // A full table is emptied too, which bounds its memory.
  if (!e.metrics || !(e.font == lf) || e.scale != scale || e.device != device || e.sizes.size() >= kMaxTexts) {
    const double h = (lf.height == 0 ? 16.0 : std::abs(lf.height)) * scale;
    const QFont font = plat::qt::MakeFont(lf, h, std::abs(lf.width) * scale);
    e.metrics.emplace(device ? QFontMetricsF(font, device) : QFontMetricsF(font));
    e.font = lf;
    e.scale = scale;
    e.device = device;
    e.sizes.clear();
  }
  // Inserts an empty size if the text is new, and only then measures it.
  const auto [it, fresh] = e.sizes.try_emplace(text.str());
  if (fresh) {
    const double w = e.metrics->horizontalAdvance(QString::fromUtf8(text.c_str()));
    // Back to logical units: 100 pixels at a scale of 0.4 are 250 units.
    it->second = {static_cast<int>(std::lround(w / scale)), static_cast<int>(std::lround(e.metrics->height() / scale))};
  }
  return it->second;
}

// ---- Image ----

CQtImageDC::CQtImageDC(int width, int height, COLORREF fill)
    : CQtDC(nullptr, 96), image_(std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32)) {
  image_->setDotsPerMeterX(3780);  // 96 dpi
  image_->setDotsPerMeterY(3780);
  image_->fill(ToQColor(fill));
  painter_ = std::make_unique<QPainter>(image_.get());
  // The base class starts without a painter, because the image it paints on is made after the
  // base.
  SetPainter(painter_.get());
}

CQtImageDC::~CQtImageDC() {
  if (painter_) painter_->end();
}

// Ending the painter completes pending drawing before the pixels are read, and beginning again
// lets drawing go on. The reference is to the live image, so later drawing changes what it shows.
const QImage& CQtImageDC::Image() {
  painter_->end();
  painter_->begin(image_.get());
  return *image_;
}

COLORREF CQtImageDC::GetPixel(int x, int y) {
  const QImage& img = Image();
  // A point outside the image reads as 0, the same value as black.
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
  const QRgb p = img.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

CBitmap CQtImageDC::ToBitmap() {
  // Row by row in the bitmap's own byte order (red, green, blue), as Qt converts it.
  const QImage rgb = Image().convertToFormat(QImage::Format_RGB888);
  CBitmap bmp(rgb.width(), rgb.height());
  // Only the pixel bytes are copied, since QImage pads its rows to four bytes: 5 pixels use 15 of
  // 16.
  const size_t row = static_cast<size_t>(rgb.width()) * 3;
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(bmp.Rgb().data() + row * static_cast<size_t>(y), rgb.constScanLine(y), row);
  return bmp;
}

bool CQtImageDC::SavePng(const CString& path) { return Image().save(QString::fromUtf8(path.c_str()), "PNG"); }

namespace {
struct QtPixels : CDC::Pixels {
  QImage image;
};
}  // namespace

std::shared_ptr<const CDC::Pixels> CQtImageDC::KeepPixels() {
  auto kept = std::make_shared<QtPixels>();
  // A deep copy, so later drawing doesn't alter the kept pixels.
  kept->image = Image().copy();
  return kept;
}

bool CQtImageDC::PutPixels(const Pixels& kept) {
  const auto* pixels = dynamic_cast<const QtPixels*>(&kept);
  // Pixels from another kind of context, or of another size or format, are refused and the image
  // stays as it is.
  if (!pixels || pixels->image.size() != image_->size() || pixels->image.format() != image_->format()) return false;
  // The painter takes its pen, brush, clip and mode from the context at
  // each primitive: it starts again on the pixels put back.
  painter_->end();
  *image_ = pixels->image.copy();
  painter_->begin(image_.get());
  return true;
}

// ---- PDF ----

CQtPdfDC::CQtPdfDC(const CString& path, double widthMm, double heightMm, int dpi)
    : CQtDC(nullptr, dpi), target_(path) {
  // The document is built in memory: the painter draws on the writer, which writes to this buffer.
  // The target isn't opened until Close.
  bytes_ = std::make_unique<QBuffer>();
  bytes_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(bytes_.get());
  writer_->setResolution(dpi);
  writer_->setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_->setCreator("Talusk");
  painter_ = std::make_unique<QPainter>();
  // The painter is handed over only if it began, so a null Painter() means the document isn't
  // open; the methods below test for that.
  if (painter_->begin(writer_.get())) SetPainter(painter_.get());
  SetPrinting(true);
}

CQtPdfDC::~CQtPdfDC() {
  // Never finished: nothing is written in place of the old file.
  if (Painter()) painter_->end();
}

bool CQtPdfDC::IsOpen() const { return Painter() != nullptr; }

bool CQtPdfDC::NewPage() { return Painter() && writer_->newPage(); }

bool CQtPdfDC::NewPage(double widthMm, double heightMm) {
  if (!Painter()) return false;
  // Set before newPage, as a new size applies from the next page on.
  writer_->setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  return writer_->newPage();
}

// Finishes the document and writes it to the target. It works once: the painter is withdrawn, so a
// second call returns false and IsOpen turns false.
bool CQtPdfDC::Close() {
  if (!Painter()) return false;
  const bool ok = painter_->end();
  SetPainter(nullptr);
  // The writer goes only after the painter has ended on it, and before the buffer is read.
  writer_.reset();
  if (!ok) {
    error_ = "PDF の頁を作れません";
    return false;
  }
  const QByteArray& pdf = bytes_->data();
  try {
    // Written from the buffer as it is: a long report's file is not copied first.
    CSafeOutFile file(target_);
    file.Write(pdf.constData(), static_cast<size_t>(pdf.size()));
    file.Commit();
  } catch (const CFileException& e) {
    // A file failure becomes a message and a false result; other exceptions pass to the caller.
    error_ = e.what();
    return false;
  }
  return true;
}
