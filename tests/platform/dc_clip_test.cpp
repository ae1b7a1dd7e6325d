// The clip of a device context lives in device units, as a Windows context
// keeps its clip region: a rectangle clipped in one mapping mode stays on
// the same place of the page when the mapping mode or the origins change.
#include <gtest/gtest.h>

#include "platform/core/recording_dc.h"

namespace {

// A 600 dpi page: one inch is 600 device units, 1440 twips, 254 in 0.1 mm.
struct Page600 : CRecordingDC {
  Page600() {
    SetDeviceCaps(LOGPIXELSX, 600);
    SetDeviceCaps(LOGPIXELSY, 600);
  }
};

TEST(DcClip, StaysOnThePageWhenTheMappingModeChanges) {
  struct Case {
    const char* what;
    int modeA;
    CRect clipA;   // given in mode A
    int modeB;
    CRect inB;     // the same place read back in mode B
  };
  // Inch 1 to 2 each way from the top left corner:
  //   twips 1440..2880 (y down is negative), 0.1 mm 254..508, pixels 600..1200.
  const Case cases[] = {
      {"twips to 0.1 mm", MM_TWIPS, CRect(1440, -1440, 2880, -2880), MM_LOMETRIC, CRect(254, -508, 508, -254)},
      {"0.1 mm to twips", MM_LOMETRIC, CRect(254, -254, 508, -508), MM_TWIPS, CRect(1440, -2880, 2880, -1440)},
      {"twips to pixels", MM_TWIPS, CRect(1440, -1440, 2880, -2880), MM_TEXT, CRect(600, 600, 1200, 1200)},
  };
  for (const Case& c : cases) {
    Page600 dc;
    dc.SetMapMode(c.modeA);
    dc.IntersectClipRect(&c.clipA);
    EXPECT_EQ(dc.GetClipDeviceRect(), CRect(600, 600, 1200, 1200)) << c.what;
    dc.SetMapMode(c.modeB);
    EXPECT_EQ(dc.GetClipDeviceRect(), CRect(600, 600, 1200, 1200)) << c.what;
    EXPECT_EQ(dc.GetClipRect(), c.inB) << c.what;
    // A second rectangle in mode B narrows the first where they meet:
    // 0.1 mm 381 is 1.5 inch = 900 pixels.
    if (c.modeB == MM_LOMETRIC) {
      dc.IntersectClipRect(381, -381, 1000, -1000);
      EXPECT_EQ(dc.GetClipDeviceRect(), CRect(900, 900, 1200, 1200)) << c.what;
    }
    dc.SetMapMode(c.modeA);
    CRect back = c.clipA;
    back.NormalizeRect();
    if (c.modeB != MM_LOMETRIC) {
      EXPECT_EQ(dc.GetClipRect(), back) << c.what;
    }
  }
}

// The origins move the logical picture, not the clip.
TEST(DcClip, StaysWhenTheOriginsMove) {
  CRecordingDC dc;
  dc.IntersectClipRect(10, 20, 30, 40);
  dc.SetViewportOrg(100, 100);
  EXPECT_EQ(dc.GetClipDeviceRect(), CRect(10, 20, 30, 40));
  EXPECT_EQ(dc.GetClipRect(), CRect(-90, -80, -70, -60));
}

// A clip saved in one mode comes back on the same place after a restore,
// and rectangles that do not meet leave an empty clip.
TEST(DcClip, SavedStatesAndEmptyClips) {
  Page600 dc;
  dc.SetMapMode(MM_TWIPS);
  dc.IntersectClipRect(1440, -1440, 2880, -2880);
  const int saved = dc.SaveDC();
  dc.SetMapMode(MM_LOMETRIC);
  EXPECT_EQ(dc.IntersectClipRect(0, 0, 100, -100), 1);  // NULLREGION: 0..236 px misses 600..1200
  EXPECT_TRUE(dc.GetClipDeviceRect().IsRectEmpty());
  ASSERT_TRUE(dc.RestoreDC(saved));
  EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
  EXPECT_EQ(dc.GetClipDeviceRect(), CRect(600, 600, 1200, 1200));
  EXPECT_EQ(dc.IntersectClipRect(2000, -2000, 5000, -5000), 2);  // SIMPLEREGION: 833..1200 px
  EXPECT_EQ(dc.GetClipDeviceRect(), CRect(833, 833, 1200, 1200));
}

}  // namespace
