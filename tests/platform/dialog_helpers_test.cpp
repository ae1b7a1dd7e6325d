// The window-free dialog helpers: the centred rectangle and the dimmed picture.
#include <gtest/gtest.h>

#include "platform/core/dialog_helpers.h"
#include "platform/core/bitmap.h"

// Window (100, 50)-(500, 350), 400 x 300; dialog 201 x 100:
// left = 100 + (400 - 201) / 2 = 199, top = 50 + (300 - 100) / 2 = 150.
TEST(DialogHelpers, CenteredRectangle) {
  const CRect r = GetDlgCenterRect(CRect(100, 50, 500, 350), CRect(7, 7, 208, 107));
  EXPECT_EQ(r, CRect(199, 150, 400, 250));
  // A dialog larger than the window stands out on both sides: (400 - 500) / 2 = -50.
  EXPECT_EQ(GetDlgCenterRect(CRect(0, 0, 400, 300), CRect(0, 0, 500, 300)), CRect(-50, 0, 450, 300));
  EXPECT_EQ(GetDlgCenterRect(nullptr, nullptr), CRect());
}

// 5 pixels wide: 15 colour bytes and one byte of padding per row; 2 rows,
// bottom-up. 255 / 1.5 = 170, 1 / 1.5 = 0.67 -> 0, 200 / 1.5 = 133.3 -> 133.
TEST(DialogHelpers, DimmedPictureOfPaddedRows) {
  CBitmap pic(5, 2, RGB(255, 255, 255));
  pic.SetPixel(0, 0, RGB(1, 200, 3));
  std::vector<std::uint8_t> dib = GetDib24(pic, 5, 2);
  ASSERT_EQ(dib.size(), 54u + 2 * 16);
  EXPECT_EQ(dib[0], 'B');
  EXPECT_EQ(dib[1], 'M');
  EXPECT_EQ(dib[2], 86);   // total size
  EXPECT_EQ(dib[10], 54);  // pixel offset
  EXPECT_EQ(dib[14], 40);
  EXPECT_EQ(dib[26], 1);   // planes
  EXPECT_EQ(dib[28], 24);  // bits per pixel
  // The top row is stored second: blue, green, red of pixel (0, 0).
  EXPECT_EQ(dib[54 + 16], 3);
  EXPECT_EQ(dib[54 + 16 + 1], 200);
  EXPECT_EQ(dib[54 + 16 + 2], 1);
  const std::vector<std::uint8_t> before = dib;
  DimDib24(dib);
  for (size_t i = 54; i < dib.size(); ++i) EXPECT_LE(dib[i], before[i]) << i;
  EXPECT_EQ(dib[54 + 15], 0);  // padding stays
  EXPECT_EQ(dib[54], 170);
  DimPicture(pic, 5, 2);
  EXPECT_EQ(pic.GetPixel(0, 0), RGB(0, 133, 2));
  EXPECT_EQ(pic.GetPixel(4, 1), RGB(170, 170, 170));
  // A damaged buffer is left alone.
  std::vector<std::uint8_t> shortDib(dib.begin(), dib.begin() + 60);
  DimDib24(shortDib);
  EXPECT_EQ(shortDib[54], 170);
}
