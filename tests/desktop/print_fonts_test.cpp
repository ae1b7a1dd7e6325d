// Fonts on a printer page: a font's height in logical units turns into
// device pixels through the mapping mode exactly as a line's length does, so
// a label keeps its size on paper whatever the printer's resolution; a point
// font is points at the device's resolution. Measured at 300 dpi as drawn:
// the font's pixel size and the ink of a glyph against the same glyph drawn
// straight with Qt at the expected size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "platform/qt/font_map.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"

namespace {
constexpr int kDpi = 300;

// A printer-like page at 300 dpi that keeps the pixel size of the last font drawn.
class PageAt300 : public CQtDC {
 public:
  PageAt300() : CQtDC(nullptr, kDpi), image_(1200, 800, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    SetPainter(&painter_);
    SetPrinting(true);
  }
  ~PageAt300() override { painter_.end(); }
  double lastPixelSize = 0;
  const QImage& Image() {
    painter_.end();
    painter_.begin(&image_);
    return image_;
  }

 protected:
  void DoText(CPoint at, const CString& text) override {
    CQtDC::DoText(at, text);
    lastPixelSize = Painter()->font().pixelSize();
  }

 private:
  QImage image_;
  QPainter painter_;
};

// The height of the ink (rows holding a pixel that is not white).
int InkRows(const QImage& image) {
  int top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

// The ink height of text drawn straight with Qt in the program's face at a pixel size.
int ReferenceInk(const LOGFONT& lf, double pixels, const QString& text) {
  QImage image(1200, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(plat::qt::MakeFont(lf, pixels, 0));
  p.setPen(Qt::black);
  p.drawText(QPointF(50, 400), text);
  p.end();
  return InkRows(image);
}

struct FontCase {
  const char* what;
  int mapMode;
  int height;        // logical units, 0: a point font
  int tenthsOfPoint;  // the point font's size
  double pixels;     // expected pixel size at 300 dpi
};

// 12·2 units in 0.1 mm: 2.4 mm = 28.35 pixels; 200 twips: 10 pt = 41.67
// pixels; 24 units of a printer in MM_TEXT: 24 printer pixels; a 10-point
// font: 41.67 pixels in every mapping mode.
const FontCase kCases[] = {
    {"label in 0.1 mm", MM_LOMETRIC, 24, 0, 24 * 300 / 254.0},
    {"10 pt in twips", MM_TWIPS, -200, 0, 200 * 300 / 1440.0},
    {"printer pixels", MM_TEXT, 24, 0, 24},
    {"point font, 0.1 mm", MM_LOMETRIC, 0, 100, 10 * 300 / 72.0},
    {"point font, twips", MM_TWIPS, 0, 100, 10 * 300 / 72.0},
    {"point font, pixels", MM_TEXT, 0, 100, 10 * 300 / 72.0},
};
}  // namespace

TEST(PrintFonts, HeightsScaleWithThePrinterResolutionThroughTheMappingMode) {
  const QString sample = QString::fromUtf8("地層10");
  for (const FontCase& c : kCases) {
    SCOPED_TRACE(c.what);
    PageAt300 dc;
    dc.SetMapMode(c.mapMode);
    CFont font;
    if (c.height != 0) {
      font.CreateFont(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    } else {
      font.CreatePointFont(c.tenthsOfPoint, "ＭＳ ゴシック", &dc);
    }
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // The text's top at about a third of the page, in the mode's units.
    CPoint at(200, 200);
    dc.DPtoLP(&at);
    dc.TextOut(at.x, at.y, "地層10");
    EXPECT_NEAR(dc.lastPixelSize, c.pixels, c.pixels * 0.1);
    const int ink = InkRows(dc.Image());
    const int expected = ReferenceInk(font.GetLogFont(), c.pixels, sample);
    EXPECT_NEAR(ink, expected, expected * 0.1 + 1);
    // The text's extent in logical units maps back to the drawn height.
    CPoint extent[2] = {{0, 0}, {0, dc.GetTextExtent("地層10").cy}};
    dc.LPtoDP(extent, 2);
    const int extentPixels = std::abs(extent[1].y - extent[0].y);
    EXPECT_GE(extentPixels, c.pixels * 0.9);
    EXPECT_LE(extentPixels, c.pixels * 1.6);
  }
}

TEST(PrintFonts, AFontKeepsItsSizeAgainstALineOfTheSameLogicalLength) {
  // A 240-unit line and a 240-unit font in 0.1 mm and in twips: the text is
  // as tall in pixels as the line is long, at any resolution.
  for (int mode : {MM_LOMETRIC, MM_TWIPS}) {
    PageAt300 dc;
    dc.SetMapMode(mode);
    CFont font;
    font.CreateFont(240, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
    dc.SelectObject(&font);
    dc.TextOut(0, 0, "1");
    CPoint line[2] = {{0, 0}, {0, 240}};
    dc.LPtoDP(line, 2);
    EXPECT_NEAR(dc.lastPixelSize, std::abs(line[1].y - line[0].y), 1.0) << mode;
  }
}
