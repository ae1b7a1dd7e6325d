// The Qt context clips where the clip was set on the page, whatever mapping
// mode the drawing that follows uses.
#include <gtest/gtest.h>

#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_colors.h"

namespace {

// An image of 96 dpi: inch 1 to 2 is pixels 96..192, twips 1440..2880.
TEST(QtDcClip, ClipSetInTwipsHoldsAfterTheSwitchToTenthsOfMillimetres) {
  CQtImageDC dc(400, 400);
  dc.SetMapMode(MM_TWIPS);
  dc.IntersectClipRect(1440, -1440, 2880, -2880);
  dc.SetMapMode(MM_LOMETRIC);
  CPen pen(PS_SOLID, 0, kRed);
  dc.SelectObject(&pen);
  // Across the page at 1.5 inch down (0.1 mm 381, pixel 144).
  dc.MoveTo(0, -381);
  dc.LineTo(1000, -381);
  EXPECT_EQ(dc.GetPixel(90, 144), kWhite);
  EXPECT_EQ(dc.GetPixel(100, 144), kRed);
  EXPECT_EQ(dc.GetPixel(185, 144), kRed);
  EXPECT_EQ(dc.GetPixel(200, 144), kWhite);
  // Down the page at 1.5 inch across: clipped above and below the same way.
  dc.MoveTo(381, 0);
  dc.LineTo(381, -1000);
  EXPECT_EQ(dc.GetPixel(144, 90), kWhite);
  EXPECT_EQ(dc.GetPixel(144, 120), kRed);
  EXPECT_EQ(dc.GetPixel(144, 200), kWhite);
}
}  // namespace
