// The dialog helpers: the centred rectangle, the dimmed picture, tab pages
// with their rectangles and the focus check of the numeric edit.
#include <gtest/gtest.h>

#include "platform/core/dialog_helpers.h"
#include "platform/core/bitmap.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog.h"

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

namespace {
const DialogTemplate kHelperHost = {7901, "host", 200, 150,
                                    {{CtlKind::Tab, 10, "", 10, 10, 180, 120, WS_TABSTOP},
                                     {CtlKind::Static, 11, "", 14, 30, 100, 60, WS_HIDDEN},
                                     {CtlKind::NumEdit, 12, "", 120, 30, 40, 12, WS_TABSTOP, {.decimals = 1, .lo = 1, .hi = 9}},
                                     {CtlKind::Edit, 13, "", 120, 50, 40, 12, WS_TABSTOP}}};
const DialogTemplate kHelperPage = {7902, "", 100, 60, {{CtlKind::Edit, 21, "", 5, 5, 40, 12, WS_TABSTOP}}, DS_CHILD};
const plat::DialogTemplateRegistrar kHelperHostReg(kHelperHost), kHelperPageReg(kHelperPage);
}  // namespace

// Tab pages and the rectangles they are placed with, in pixels of the
// headless 6 x 12 base units (a dialog unit is 1.5 pixels across and down).
TEST(DialogHelpers, TabPagesAndRectangles) {
  plat::ScopedHeadlessDesktop desk;
  CDialog host(7901);
  ASSERT_TRUE(host.Create(7901));
  CDialog page(7902);
  SetTabPage(&page, host.GetDlgItem(10), "頁", 7902, 0);
  auto* tabs = host.Item<CTabCtrl>(10);
  ASSERT_EQ(tabs->GetItemCount(), 1);
  EXPECT_EQ(tabs->GetItemText(0), "頁");
  ASSERT_EQ(host.Children().size(), 1u);
  EXPECT_EQ(host.Children()[0], &page);
  EXPECT_EQ(GetDlgClientRect(&host, 11), CRect(21, 45, 171, 135));
  EXPECT_EQ(GetTabPicRect(&host, host.GetDlgItem(10), 11), CRect(6, 30, 156, 120));
  EXPECT_EQ(GetDlgClientRect(&host, 99), CRect());
  page.DestroyWindow();
  host.DestroyWindow();
}

// The focus check: a numeric edit whose shown text is its value passes; any
// other focused control passes.
TEST(DialogHelpers, FocusCheckOfTheNumericEdit) {
  plat::ScopedHeadlessDesktop desk;
  CDialog host(7901);
  ASSERT_TRUE(host.Create(7901));
  auto* num = host.Item<CZ_Edit>(12);
  num->SetFocus();
  EXPECT_TRUE(num->UserType("2.5"));
  EXPECT_TRUE(CheckChangeGEditFocus(&host));
  num->SetWindowText("2.50");  // the same value written longer
  EXPECT_TRUE(CheckChangeGEditFocus(&host));
  num->SetWindowText("2.5x");  // a text that is not the value
  EXPECT_FALSE(CheckChangeGEditFocus(&host));
  host.GetDlgItem(13)->SetFocus();
  EXPECT_TRUE(CheckChangeGEditFocus(&host));
  EXPECT_TRUE(CheckChangeGEditFocus(nullptr));
  host.DestroyWindow();
}
