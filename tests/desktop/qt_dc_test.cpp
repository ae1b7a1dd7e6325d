// The device context over QPainter: the pixels GDI would cover, mapping
// modes, raster operations of the rubber bands, clipping, saved states and
// the Japanese fonts.
#include <gtest/gtest.h>

#include <QFontInfo>

#include <cstdlib>

#include "platform/qt/font_map.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Pixels that are not white, within a rectangle.
int Inked(CQtImageDC& dc, const CRect& rc) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (dc.GetPixel(x, y) != kWhite) ++n;
  return n;
}
}  // namespace

TEST(QtDC, LinesAndRectanglesCoverThePixelsOfGdi) {
  CQtImageDC dc(40, 40);
  dc.MoveTo(5, 5);
  dc.LineTo(15, 5);
  EXPECT_EQ(dc.GetPixel(5, 5), kBlack);
  EXPECT_EQ(dc.GetPixel(14, 5), kBlack);
  EXPECT_EQ(dc.GetPixel(15, 5), kWhite);  // the last pixel is left out
  CBrush red(RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.Rectangle(20, 20, 30, 30);
  EXPECT_EQ(dc.GetPixel(20, 20), kBlack);       // outline
  EXPECT_EQ(dc.GetPixel(29, 29), kBlack);       // right and bottom edges inside
  EXPECT_EQ(dc.GetPixel(30, 25), kWhite);
  EXPECT_EQ(dc.GetPixel(25, 25), RGB(255, 0, 0));
  dc.FillSolidRect(0, 35, 4, 2, RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(3, 36), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(4, 36), kWhite);
}

// The bitmap of a drawing holds each pixel the device shows, red, green and
// blue in their places, on a width whose rows Qt pads (3 bytes a pixel).
TEST(QtDC, TheBitmapOfADrawingHoldsEveryPixelAsTheDeviceShowsIt) {
  CQtImageDC dc(7, 5);
  dc.FillSolidRect(1, 1, 3, 2, RGB(10, 200, 30));
  dc.FillSolidRect(6, 0, 1, 5, RGB(250, 5, 128));
  dc.FillSolidRect(0, 4, 2, 1, kBlack);
  const CBitmap b = dc.ToBitmap();
  ASSERT_EQ(b.Width(), 7);
  ASSERT_EQ(b.Height(), 5);
  ASSERT_EQ(b.Rgb().size(), 7u * 5u * 3u);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(b.GetPixel(x, y), dc.GetPixel(x, y)) << x << "," << y;
  // Pixel (6, 1) starts at (1 * 7 + 6) * 3 = 39.
  EXPECT_EQ(b.Rgb()[39], 250);
  EXPECT_EQ(b.Rgb()[40], 5);
  EXPECT_EQ(b.Rgb()[41], 128);
  EXPECT_EQ(b.GetPixel(2, 2), RGB(10, 200, 30));
  EXPECT_EQ(b.GetPixel(0, 0), kWhite);
}

TEST(QtDC, MetricModesPutYUpAndScaleByTheResolution) {
  // MM_LOMETRIC: 0.1 mm units; at 96 dpi 254 units are 96 pixels, y upward.
  CQtImageDC dc(200, 200);
  dc.SetMapMode(MM_LOMETRIC);
  dc.SetViewportOrg(0, 200);
  CPoint p(254, 254);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(96, 104));
  dc.FillSolidRect(254, 254, 27, 27, RGB(0, 128, 0));  // about 10 x 10 pixels up from y = 104
  EXPECT_EQ(dc.GetPixel(100, 100), RGB(0, 128, 0));
  // MM_TWIPS: 1440 units an inch.
  dc.SetMapMode(MM_TWIPS);
  dc.SetViewportOrg(0, 0);
  p = CPoint(1440, -720);
  dc.LPtoDP(&p);
  EXPECT_EQ(p, CPoint(96, 48));
}

// A picture drawn at two pixels to its unit (MM_ISOTROPIC): lines, fills and
// text twice as large in pixels (a pen of no width too), the text measured
// in the units as it would be one to one, the clip on the pixels it covers.
TEST(QtDC, IsotropicUnitsDrawTwiceAsLargeAndMeasureAsOneToOne) {
  CQtImageDC plain(100, 60), twice(200, 120);
  twice.SetMapMode(MM_ISOTROPIC);
  twice.SetWindowExt(100, 60);
  twice.SetViewportExt(200, 120);
  CFont font;
  font.CreateFont(12, 6, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  int rows[2] = {0, 0};
  CSize extents[2];
  CQtImageDC* dcs[2] = {&plain, &twice};
  for (int k = 0; k < 2; ++k) {
    CQtImageDC& dc = *dcs[k];
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    extents[k] = dc.GetTextExtent("地層");
    dc.TextOut(10, 10, "地層");
    dc.FillSolidRect(60, 40, 10, 5, RGB(0, 128, 0));
    // The rows the text inks.
    const int scale = k + 1;
    for (int y = 0; y < 30 * scale; ++y)
      if (Inked(dc, CRect(0, y, 50 * scale, y + 1)) > 0) ++rows[k];
  }
  EXPECT_EQ(extents[0].cx, 24);  // two full-width characters of a 12-unit face
  EXPECT_EQ(extents[1].cx, 24);
  EXPECT_LE(std::abs(extents[1].cy - extents[0].cy), 1);  // the face's line, rounded at its size
  EXPECT_GE(rows[0], 9);
  EXPECT_GE(rows[1], 2 * rows[0] - 2);
  EXPECT_LE(rows[1], 2 * rows[0] + 2);
  // A pen of no width a unit wide, as the picture would draw it pixel for pixel.
  twice.MoveTo(0, 55);
  twice.LineTo(40, 55);
  EXPECT_EQ(Inked(twice, CRect(30, 100, 31, 120)), 2);
  EXPECT_EQ(twice.GetPixel(121, 81), RGB(0, 128, 0));
  EXPECT_EQ(twice.GetPixel(139, 89), RGB(0, 128, 0));
  EXPECT_EQ(twice.GetPixel(141, 91), kWhite);
  twice.IntersectClipRect(0, 0, 50, 30);
  twice.FillSolidRect(0, 0, 100, 60, kBlack);
  EXPECT_EQ(twice.GetPixel(99, 59), kBlack);
  EXPECT_EQ(twice.GetPixel(101, 61), kWhite);
}

TEST(QtDC, NotXorRubberBandDrawnTwiceLeavesNoTrace) {
  CQtImageDC dc(60, 60);
  dc.FillSolidRect(0, 0, 30, 60, RGB(10, 200, 30));
  const CBitmap before = dc.ToBitmap();
  dc.SetROP2(R2_NOTXORPEN);
  CBrush* old = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
  dc.Rectangle(10, 10, 50, 50);
  EXPECT_NE(dc.GetPixel(10, 20), RGB(10, 200, 30));  // visible on the colour
  EXPECT_NE(dc.GetPixel(49, 20), kWhite);            // and on white
  dc.Rectangle(10, 10, 50, 50);
  dc.SelectObject(old);
  EXPECT_EQ(dc.ToBitmap().Rgb(), before.Rgb());
  // R2_NOT inverts what is under the pen.
  dc.SetROP2(R2_NOT);
  dc.MoveTo(40, 5);
  dc.LineTo(55, 5);
  EXPECT_EQ(dc.GetPixel(45, 5), kBlack);
}

TEST(QtDC, ClippingAndSavedStates) {
  CQtImageDC dc(40, 40);
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(10, 10, 20, 20);
  CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&pen);
  dc.MoveTo(0, 15);
  dc.LineTo(40, 15);
  EXPECT_EQ(dc.GetPixel(9, 15), kWhite);
  EXPECT_EQ(dc.GetPixel(15, 15), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(20, 15), kWhite);
  ASSERT_TRUE(dc.RestoreDC(saved));
  dc.MoveTo(0, 30);
  dc.LineTo(40, 30);
  EXPECT_EQ(dc.GetPixel(30, 30), kBlack);  // the stock pen again, no clip
}

TEST(QtDC, DashesAndDotsLeaveGaps) {
  CQtImageDC dc(200, 20);
  for (int style : {PS_DASH, PS_DOT}) {
    CPen pen(style, 1, kBlack);
    CPen* old = dc.SelectObject(&pen);
    const int y = style == PS_DASH ? 5 : 15;
    dc.MoveTo(0, y);
    dc.LineTo(200, y);
    dc.SelectObject(old);
    const int n = Inked(dc, CRect(0, y, 200, y + 1));
    EXPECT_GT(n, 40) << style;
    EXPECT_LT(n, 190) << style;
  }
}

TEST(QtDC, FontsMapToTheJapaneseFaces) {
  struct Case {
    const char* requested;
    const char* installed;
  } cases[] = {
      {"ＭＳ ゴシック", "IPAGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ 明朝", "IPAMincho"},
      {"Nonexistent Sans", "IPAPGothic"}, {"架空明朝", "IPAMincho"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::qt::MappedFace(c.requested).toStdString(), c.installed) << c.requested;
    LOGFONT lf;
    lf.faceName = c.requested;
    EXPECT_EQ(QFontInfo(plat::qt::MakeFont(lf, 20, 0)).family().toStdString(), c.installed) << c.requested;
  }
}

TEST(QtDC, AMissingFaceDrawsTheSameGlyphsAsItsJapaneseFace) {
  auto render = [](const char* face) {
    auto dc = std::make_unique<CQtImageDC>(80, 40);
    CFont font;
    font.CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, face);
    dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(4, 4, "土質");
    return dc->ToBitmap();
  };
  const CBitmap missing = render("No Such Face");
  const CBitmap mapped = render("ＭＳ Ｐゴシック");
  EXPECT_EQ(missing.Rgb(), mapped.Rgb());
  int inked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) inked += missing.GetPixel(x, y) != kWhite;
  EXPECT_GT(inked, 60);  // glyphs, not an empty or boxed outline
}

TEST(QtDC, TextAlignmentEscapementAndExtent) {
  CQtImageDC dc(200, 200);
  CFont font;
  font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  const CSize ext = dc.GetTextExtent("土");
  EXPECT_EQ(ext.cx, 20);  // a full-width character of a 20-pixel fixed-pitch face
  const CSize zero = dc.GetTextExtent("0");
  EXPECT_EQ(zero.cx, 10);
  // Right and baseline: the text lies left of and above the point.
  dc.SetTextAlign(TA_RIGHT | TA_BASELINE);
  dc.TextOut(100, 50, "土土");
  EXPECT_GT(Inked(dc, CRect(55, 30, 100, 52)), 20);
  EXPECT_EQ(Inked(dc, CRect(100, 30, 150, 52)), 0);
  EXPECT_EQ(Inked(dc, CRect(55, 56, 100, 80)), 0);
  // Escapement 90 degrees: the text runs upward from the point.
  LOGFONT lf = font.GetLogFont();
  lf.escapement = 900;
  CFont up;
  up.CreateFontIndirect(lf);
  dc.SelectObject(&up);
  dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
  dc.TextOut(150, 180, "土土土");
  EXPECT_GT(Inked(dc, CRect(130, 120, 152, 180)), 20);
  EXPECT_EQ(Inked(dc, CRect(152, 100, 200, 200)), 0);
  dc.SavePng((desktop_test::OutputDir() + "/text_alignment.png").c_str());
}

TEST(QtDC, PointFontsOnAPrintedPageInTwips) {
  // A 10-point font on a 600-dpi page in MM_TWIPS: 83 pixels (10 / 72 * 600
  // rounded) are 199 twips; the text is measured in twips on the page:
  // "土" as wide as high, "0" half of it (a fixed-pitch face).
  const std::string path = desktop_test::OutputDir() + "/twips.pdf";
  CQtPdfDC pdf(path.c_str(), 210, 297, 600);
  ASSERT_TRUE(pdf.IsOpen());
  pdf.SetMapMode(MM_TWIPS);
  CFont font;
  font.CreatePointFont(100, "ＭＳ ゴシック", &pdf);
  EXPECT_EQ(font.GetLogFont().height, -199);
  pdf.SelectObject(&font);
  const CSize wide = pdf.GetTextExtent("土");
  EXPECT_NEAR(wide.cx, 199, 3);
  EXPECT_NEAR(pdf.GetTextExtent("0").cx, 100, 3);
  pdf.TextOut(1440, -1440, "計画安全率");
  EXPECT_TRUE(pdf.Close());
}

}  // namespace TALUSK_UNITY_ID
