#include <climits>
#include <utility>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/bitmap.h"
#include "platform/core/recording_dc.h"

using Kind = DrawOp::Kind;

TEST(DcObjects, SelectReturnsThePreviousObject) {
  CRecordingDC dc;
  // A fresh context holds the stock black pen, white brush and system font.
  EXPECT_EQ(dc.GetCurrentPen(), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.GetCurrentBrush(), CDC::GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(dc.GetCurrentFont(), CDC::GetStockObject(SYSTEM_FONT));

  CPen dash(PS_DASH, 1, RGB(255, 0, 0));
  CPen dot(PS_DOT, 0, RGB(0, 0, 255));
  CPen* old = dc.SelectObject(&dash);
  EXPECT_EQ(old, CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.SelectObject(&dot), &dash);
  EXPECT_EQ(dc.SelectObject(old), &dot);
  EXPECT_EQ(dc.GetCurrentPenInfo(), (LOGPEN{PS_SOLID, 0, RGB(0, 0, 0)}));

  // Through the base class and as stock objects.
  CBrush grey(RGB(192, 192, 192));
  CGdiObject* prevBrush = dc.SelectObject(static_cast<CGdiObject*>(&grey));
  EXPECT_EQ(prevBrush, CDC::GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), &grey);
  EXPECT_EQ(dc.GetCurrentBrushInfo().style, BS_NULL);
  EXPECT_EQ(dc.SelectStockObject(NULL_PEN), CDC::GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.GetCurrentPenInfo().style, PS_NULL);
  EXPECT_EQ(static_cast<CBrush*>(CDC::GetStockObject(LTGRAY_BRUSH))->GetLogBrush().color, RGB(192, 192, 192));
  EXPECT_EQ(static_cast<CPen*>(CDC::GetStockObject(WHITE_PEN))->GetLogPen().color, RGB(255, 255, 255));

  // Nothing to select: nothing changes.
  EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
  EXPECT_EQ(dc.SelectStockObject(99), nullptr);
  EXPECT_EQ(dc.GetCurrentPenInfo().style, PS_NULL);
}

TEST(DcObjects, APenDestroyedWhileSelectedKeepsDrawing) {
  // A routine that forgets to select the old pen back: GDI keeps drawing
  // with the pen as it was, and so do we (without touching freed memory).
  CRecordingDC dc;
  {
    auto* pen = new CPen(PS_DOT, 2, RGB(0, 128, 0));
    auto* font = new CFont;
    LOGFONT lf;
    lf.height = 30;
    lf.faceName = "ＭＳ 明朝";
    font->CreateFontIndirect(lf);
    dc.SelectObject(pen);
    dc.SelectObject(font);
    delete pen;
    delete font;
  }
  dc.MoveTo(0, 0);
  dc.LineTo(10, 0);
  dc.TextOut(0, 0, "土");
  ASSERT_EQ(dc.Ops().size(), 2u);
  EXPECT_EQ(dc.Ops()[0].pen, (LOGPEN{PS_DOT, 2, RGB(0, 128, 0)}));
  EXPECT_EQ(dc.Ops()[1].font.faceName, "ＭＳ 明朝");
  EXPECT_EQ(dc.GetTextExtent("土").cy, 30);
}

TEST(DcRecording, EachPrimitiveCarriesTheStateInForce) {
  CRecordingDC dc;
  CPen dash(PS_DASH, 3, RGB(255, 0, 0));
  CBrush fill(RGB(0, 255, 0));
  dc.SelectObject(&dash);
  dc.SelectObject(&fill);
  dc.SetROP2(R2_NOTXORPEN);
  EXPECT_EQ(dc.MoveTo(5, 6), CPoint(0, 0));
  dc.LineTo(15, 16);
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(15, 16));
  dc.SetROP2(R2_COPYPEN);
  const CPoint tri[] = {{0, 0}, {10, 0}, {5, 8}};
  dc.Polygon(tri, 3);
  EXPECT_FALSE(dc.Polygon(tri, 1));
  EXPECT_FALSE(dc.Polyline(nullptr, 3));
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(1, 2, 3, 4);
  dc.Arc(0, 0, 20, 20, 20, 10, 0, 10);
  EXPECT_EQ(dc.SetTextColor(RGB(0, 0, 255)), RGB(0, 0, 0));
  EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(dc.SetTextAlign(TA_RIGHT | TA_BASELINE), TA_LEFT | TA_TOP);
  dc.TextOut(7, 8, "地層");
  dc.FillSolidRect(0, 0, 4, 2, RGB(9, 9, 9));

  const auto& ops = dc.Ops();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, Kind::Line);
  EXPECT_EQ(ops[0].pts, (std::vector<CPoint>{{5, 6}, {15, 16}}));
  EXPECT_EQ(ops[0].pen, (LOGPEN{PS_DASH, 3, RGB(255, 0, 0)}));
  EXPECT_EQ(ops[0].rop2, R2_NOTXORPEN);
  EXPECT_EQ(ops[1].kind, Kind::Polygon);
  EXPECT_EQ(ops[1].pts.size(), 3u);
  EXPECT_EQ(ops[1].brush.color, RGB(0, 255, 0));
  EXPECT_EQ(ops[1].rop2, R2_COPYPEN);
  EXPECT_EQ(ops[2].kind, Kind::Rectangle);
  EXPECT_EQ(ops[2].brush.style, BS_NULL);
  EXPECT_EQ(ops[3].kind, Kind::Arc);
  EXPECT_EQ(ops[3].pts, (std::vector<CPoint>{{0, 0}, {20, 20}, {20, 10}, {0, 10}}));
  EXPECT_EQ(ops[4].kind, Kind::Text);
  EXPECT_EQ(ops[4].text, "地層");
  EXPECT_EQ(ops[4].color, RGB(0, 0, 255));
  EXPECT_EQ(ops[4].bkMode, TRANSPARENT);
  EXPECT_EQ(ops[4].textAlign, TA_RIGHT | TA_BASELINE);
  EXPECT_EQ(ops[5].kind, Kind::FillRect);
  EXPECT_EQ(ops[5].pts, (std::vector<CPoint>{{0, 0}, {4, 2}}));
  EXPECT_EQ(ops[5].color, RGB(9, 9, 9));
  EXPECT_EQ(dc.OpsOf(Kind::Text).size(), 1u);
}

TEST(DcMapping, MetricModesPointYUp) {
  CRecordingDC dc;  // 96 dpi unless told
  struct Case {
    int mode;
    CPoint logical;
    CPoint device;
  };
  // MM_LOMETRIC: 254 units per inch; MM_TWIPS: 1440; y up, so device y = -logical y.
  const Case cases[] = {
      {MM_TEXT, {30, 40}, {30, 40}},
      {MM_LOMETRIC, {254, 254}, {96, -96}},
      {MM_LOMETRIC, {254, -508}, {96, 192}},
      {MM_TWIPS, {1440, -720}, {96, 48}},
      {MM_HIMETRIC, {2540, 0}, {96, 0}},
  };
  for (const auto& c : cases) {
    dc.SetMapMode(c.mode);
    CPoint p = c.logical;
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.device) << c.mode;
    dc.DPtoLP(&p);
    EXPECT_EQ(p, c.logical) << c.mode;
  }
  // A logical point with larger y lies higher on the device (smaller device y).
  dc.SetMapMode(MM_LOMETRIC);
  CPoint pts[2] = {{0, 100}, {0, 200}};
  dc.LPtoDP(pts, 2);
  EXPECT_LT(pts[1].y, pts[0].y);

  // The origins: window origin maps to viewport origin.
  dc.SetMapMode(MM_TWIPS);
  dc.SetWindowOrg(1440, 0);
  EXPECT_EQ(dc.SetViewportOrg(100, 200), CPoint(0, 0));
  CPoint o(1440, -1440);
  dc.LPtoDP(&o);
  EXPECT_EQ(o, CPoint(100, 296));
  CRect rc(1440, 0, 2880, -1440);
  dc.LPtoDP(&rc);
  EXPECT_EQ(rc, CRect(100, 200, 196, 296));
  dc.DPtoLP(&rc);
  EXPECT_EQ(rc, CRect(1440, 0, 2880, -1440));
}

TEST(DcMapping, RoundTripsAtTheDeviceResolution) {
  for (int dpi : {96, 300, 600}) {
    for (int mode : {MM_LOMETRIC, MM_TWIPS}) {
      CRecordingDC dc;
      dc.SetDeviceCaps(LOGPIXELSX, dpi);
      dc.SetDeviceCaps(LOGPIXELSY, dpi);
      dc.SetMapMode(mode);
      dc.SetViewportOrg(13, -7);
      // Logical units per device pixel: LOMETRIC at 600 dpi is coarser than the device, the rest finer.
      const double unitsPerPixel = (mode == MM_LOMETRIC ? 254.0 : 1440.0) / dpi;
      const bool logicalFiner = unitsPerPixel >= 1;
      for (int v = -1000; v <= 1000; v += 37) {
        // From the finer grid to the coarser and back comes back exactly; the
        // other way stays within half a step of the coarser grid.
        CPoint d(v, -v / 2);
        CPoint l = d;
        dc.DPtoLP(&l);
        dc.LPtoDP(&l);
        CPoint p(v * 3, v);
        CPoint q = p;
        dc.LPtoDP(&q);
        dc.DPtoLP(&q);
        if (logicalFiner) {
          EXPECT_EQ(l, d) << dpi << " " << mode << " " << v;
          EXPECT_LE(std::abs(q.x - p.x), unitsPerPixel / 2 + 1) << dpi << " " << mode << " " << v;
          EXPECT_LE(std::abs(q.y - p.y), unitsPerPixel / 2 + 1) << dpi << " " << mode << " " << v;
        } else {
          EXPECT_EQ(q, p) << dpi << " " << mode << " " << v;
          EXPECT_LE(std::abs(l.x - d.x), 1 / unitsPerPixel / 2 + 1) << dpi << " " << mode << " " << v;
          EXPECT_LE(std::abs(l.y - d.y), 1 / unitsPerPixel / 2 + 1) << dpi << " " << mode << " " << v;
        }
      }
    }
  }
}

// MM_ISOTROPIC: the window's units onto the viewport's pixels at the
// smaller ratio of the extents both ways (a picture drawn at twice its
// units), y turned where the extents' signs differ; the extents are kept
// with the state and mean nothing in the other modes.
TEST(DcMapping, IsotropicTakesTheSmallerRatioOfItsExtents) {
  struct Case {
    CSize window, viewport;
    CPoint origin;  // the viewport's
    CPoint logical, device;
  };
  const Case cases[] = {
      {{850, 531}, {1700, 1062}, {0, 0}, {425, 100}, {850, 200}},
      {{850, 531}, {1700, 1500}, {0, 0}, {425, 100}, {850, 200}},   // across is the smaller: 2 both ways
      {{100, 100}, {300, 150}, {0, 0}, {10, 20}, {15, 30}},         // down is the smaller: 1.5
      {{100, 100}, {200, -200}, {0, 500}, {10, 20}, {20, 460}},     // y up
      {{0, 100}, {200, 200}, {5, 5}, {10, 20}, {25, 45}},           // no extent across: down's ratio
      {{0, 0}, {200, 200}, {0, 0}, {10, 20}, {10, 20}},             // no extents: one to one
  };
  for (const Case& c : cases) {
    CRecordingDC dc;
    dc.SetMapMode(MM_ISOTROPIC);
    EXPECT_EQ(dc.SetWindowExt(c.window.cx, c.window.cy), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportExt(c.viewport.cx, c.viewport.cy), CSize(1, 1));
    dc.SetViewportOrg(c.origin.x, c.origin.y);
    CPoint p = c.logical;
    dc.LPtoDP(&p);
    EXPECT_EQ(p, c.device) << c.window.cx << "x" << c.window.cy << " onto " << c.viewport.cx << "x" << c.viewport.cy;
    dc.DPtoLP(&p);
    EXPECT_EQ(p, c.logical);
  }
  // The clip given in units stays on the pixels it covered.
  CRecordingDC dc;
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(850, 531);
  dc.SetViewportExt(1700, 1062);
  dc.IntersectClipRect(0, 0, 850, 531);
  EXPECT_EQ(dc.GetClipDeviceRect(), CRect(0, 0, 1700, 1062));
  EXPECT_EQ(dc.GetClipRect(), CRect(0, 0, 850, 531));
  // Kept with the state; in another mode the extents map nothing.
  const int saved = dc.SaveDC();
  dc.SetMapMode(MM_TEXT);
  dc.SetViewportExt(1, 1);
  CPoint q(10, 10);
  dc.LPtoDP(&q);
  EXPECT_EQ(q, CPoint(10, 10));
  EXPECT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC);
  EXPECT_EQ(dc.GetViewportExt(), CSize(1700, 1062));
  dc.LPtoDP(&q);
  EXPECT_EQ(q, CPoint(20, 20));
}

TEST(DcMapping, ExtremeCoordinatesSaturate) {
  CRecordingDC dc;
  dc.SetDeviceCaps(LOGPIXELSY, 0);  // a device that reports no resolution
  dc.SetMapMode(MM_TEXT);
  dc.SetWindowOrg(-10, 10);
  CPoint p(INT_MAX, INT_MIN);
  dc.LPtoDP(&p);  // INT_MAX + 10 would overflow
  EXPECT_EQ(p, CPoint(INT_MAX, INT_MIN));
  dc.SetMapMode(MM_LOMETRIC);
  CPoint q(0, 254);
  dc.LPtoDP(&q);
  EXPECT_EQ(q.y, -92);  // 96 dpi assumed: (254 - 10) * -96 / 254 = -92.2
}

TEST(DcState, SaveAndRestore) {
  CRecordingDC dc;
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.SetMapMode(MM_LOMETRIC);
  const int first = dc.SaveDC();
  dc.SelectStockObject(NULL_PEN);
  dc.SetTextColor(RGB(1, 2, 3));
  dc.SetMapMode(MM_TWIPS);
  dc.IntersectClipRect(0, 0, 100, 100);
  const int second = dc.SaveDC();
  EXPECT_EQ(second, first + 1);
  dc.SetROP2(R2_NOT);
  dc.IntersectClipRect(50, -10, 200, 60);
  EXPECT_EQ(dc.GetClipRect(), CRect(50, 0, 100, 60));

  EXPECT_TRUE(dc.RestoreDC(-1));  // the latest
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  EXPECT_EQ(dc.GetClipRect(), CRect(0, 0, 100, 100));
  EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);

  const int third = dc.SaveDC();
  EXPECT_TRUE(dc.RestoreDC(first));  // drops the later saves too
  EXPECT_EQ(dc.GetCurrentPen(), &red);
  EXPECT_EQ(dc.GetCurrentPenInfo().color, RGB(255, 0, 0));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
  EXPECT_FALSE(dc.HasClip());
  EXPECT_FALSE(dc.RestoreDC(third));
  EXPECT_FALSE(dc.RestoreDC(0));
  EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DcText, ExtentCountsCp932BytesAndFontsFollowTheDevice) {
  CRecordingDC dc;
  CFont font;
  LOGFONT lf;
  lf.height = -20;
  lf.width = 10;
  lf.faceName = "ＭＳ ゴシック";
  lf.charSet = SHIFTJIS_CHARSET;
  font.CreateFontIndirect(lf);
  dc.SelectObject(&font);
  // "地層1" is 5 CP932 bytes of 10 units each.
  EXPECT_EQ(dc.GetTextExtent("地層1"), CSize(50, 20));
  EXPECT_EQ(dc.GetTextExtent("ｷｬﾝｾﾙ"), CSize(50, 20));
  // Without a width the cell is half the height.
  lf.width = 0;
  font.CreateFontIndirect(lf);
  dc.SelectObject(&font);
  EXPECT_EQ(dc.GetTextExtent("0"), CSize(10, 20));
  EXPECT_EQ(dc.GetTextExtent("土"), CSize(20, 20));

  // 10 points at 600 dpi: 10 / 72 * 600 = 83.3 pixels; at 96 dpi 13.3.
  dc.SetDeviceCaps(LOGPIXELSY, 600);
  CFont point;
  point.CreatePointFont(100, "ＭＳ Ｐゴシック", &dc);
  EXPECT_EQ(point.GetLogFont().height, -83);
  point.CreatePointFont(100, "ＭＳ Ｐゴシック");
  EXPECT_EQ(point.GetLogFont().height, -13);
  // On a page in twips the height is in twips: 83 pixels * 1440 / 600 = 199.2
  // (10 points are 200 twips; the pixel rounding loses the rest).
  dc.SetMapMode(MM_TWIPS);
  point.CreatePointFont(100, "ＭＳ 明朝", &dc);
  EXPECT_EQ(point.GetLogFont().height, -199);
  dc.SetMapMode(MM_LOMETRIC);  // 83 * 254 / 600 = 35.1 tenths of a millimetre
  point.CreatePointFont(100, "ＭＳ 明朝", &dc);
  EXPECT_EQ(point.GetLogFont().height, -35);
  EXPECT_EQ(point.GetLogFont().faceName, "ＭＳ 明朝");
}

TEST(Bitmap, PixelsInsideAndOutside) {
  CBitmap bmp(4, 3, RGB(10, 20, 30));
  EXPECT_EQ(bmp.Rgb().size(), 4u * 3u * 3u);
  EXPECT_EQ(bmp.GetPixel(3, 2), RGB(10, 20, 30));
  bmp.SetPixel(1, 2, RGB(255, 0, 1));
  // Rows top to bottom, red first: pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27.
  EXPECT_EQ(bmp.Rgb()[27], 255);
  EXPECT_EQ(bmp.Rgb()[29], 1);
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
    bmp.SetPixel(x, y, RGB(1, 1, 1));  // writes nothing
    EXPECT_EQ(bmp.GetPixel(x, y), RGB(0, 0, 0));
  }
  CBitmap empty(-5, 10);
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.Rgb().empty());
}
