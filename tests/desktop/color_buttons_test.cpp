// The colour buttons drawn through the Qt device context, checked pixel by pixel.
#include <gtest/gtest.h>

#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_dc.h"
#include "stage/dialogs/color_buttons.h"
#include "tests/desktop/qt_env.h"

namespace {
enum { IDD_BUTTONS = 90101, IDC_POINT = 11077, IDC_BOX = 1001, IDC_PICK0 = 1010 };
const DialogTemplate kButtons = {IDD_BUTTONS, "色", 200, 120,
                                 {{CtlKind::PushButton, IDC_POINT, "Point", 10, 10, 60, 20},
                                  {CtlKind::PushButton, IDC_BOX, "", 100, 10, 20, 100},
                                  {CtlKind::PushButton, IDC_PICK0, "", 122, 10, 8, 8}}};
const plat::DialogTemplateRegistrar kReg(kButtons);

COLORREF Grey(int v) { return RGB(v, v, v); }
}  // namespace

TEST(ColorButtons, AveragesLieAtFifthsOfTheWay) {
  CSmoothColorBox box;
  box.SetColor(0, RGB(0, 0, 0));
  box.SetColor(4, RGB(255, 255, 255));
  box.ColorAverages();
  // 0 + 255 * i / 5 truncated: 51, 102, 153 (not the quarters 64, 128, 191).
  EXPECT_EQ(box.GetColor(1), Grey(51));
  EXPECT_EQ(box.GetColor(2), Grey(102));
  EXPECT_EQ(box.GetColor(3), Grey(153));
  EXPECT_EQ(box.GetColor(4), Grey(255));
  // Per channel: red 200 -> 0 gives 200 - 200 * i / 5 = 160, 120, 80.
  box.SetColor(0, RGB(200, 0, 10));
  box.SetColor(4, RGB(0, 100, 10));
  box.ColorAverages();
  EXPECT_EQ(box.GetColor(1), RGB(160, 20, 10));
  EXPECT_EQ(box.GetColor(3), RGB(80, 60, 10));
  // Indices outside 0-4 are ignored.
  box.SetColor(5, RGB(1, 1, 1));
  box.SetColor(-1, RGB(1, 1, 1));
  EXPECT_EQ(box.GetColor(5), 0u);
}

TEST(ColorButtons, SmoothBoxPaintsTheStopsAtTheirRows) {
  CSmoothColorBox box;
  const COLORREF stops[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 0, 0)};
  for (int i = 0; i < 5; ++i) box.SetColor(i, stops[i]);
  CQtImageDC dc(20, 110);
  box.Paint(CRect(0, 0, 10, 100), &dc);
  // Row 25 begins band 1: t = 0, the colour of stop 1; row 100 is in band 3
  // (min(4, 3)) at t = 1, the colour of stop 4.
  EXPECT_EQ(dc.GetPixel(5, 25), stops[1]);
  EXPECT_EQ(dc.GetPixel(5, 100), stops[4]);
  EXPECT_EQ(dc.GetPixel(5, 0), stops[0]);
  EXPECT_EQ(dc.GetPixel(5, 50), stops[2]);
  // Row 12 of band 0: t = 12/25 = 0.48, red 255 - 255 * 0.48 = 132.6 -> 132, green 122.4 -> 122.
  EXPECT_EQ(dc.GetPixel(5, 12), RGB(132, 122, 0));
  // A line from left to right leaves out its last pixel.
  EXPECT_EQ(dc.GetPixel(10, 50), RGB(255, 255, 255));
  // A box of no height paints nothing.
  CQtImageDC empty(20, 20);
  box.Paint(CRect(0, 5, 10, 5), &empty);
  EXPECT_EQ(empty.GetPixel(5, 5), RGB(255, 255, 255));
}

TEST(ColorButtons, TextButtonRingsAndItsPressedFace) {
  plat::ScopedHeadlessDesktop desktop;
  CDialog dlg(IDD_BUTTONS);
  ASSERT_TRUE(dlg.CreateControls());
  CColorTextButton point;
  ASSERT_TRUE(point.SubclassDlgItem(IDC_POINT, &dlg, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2));
  CColorTextButton missing;
  EXPECT_FALSE(missing.SubclassDlgItem(4242, &dlg, RGB(1, 1, 1), RGB(1, 1, 1), RGB(1, 1, 1), 2));
  EXPECT_EQ(missing.GetRings(), 0);  // nothing stored

  CRect rc;
  point.GetClientRect(&rc);  // 60 x 20 dialog units: 90 x 30 pixels
  ASSERT_EQ(rc, CRect(0, 0, 90, 30));
  {
    CQtImageDC dc(rc.Width(), rc.Height(), RGB(0, 0, 0));
    dlg.DrawControl(point, &dc);
    dc.SavePng((desktop_test::OutputDir() + "/color_text_button.png").c_str());
    // Ring 0: white above and left, grey 255/2 = 127 below and right.
    EXPECT_EQ(dc.GetPixel(10, 0), Grey(255));
    EXPECT_EQ(dc.GetPixel(0, 10), Grey(255));
    EXPECT_EQ(dc.GetPixel(10, 29), Grey(127));
    EXPECT_EQ(dc.GetPixel(89, 10), Grey(127));
    // Ring 1: 192 + 63/2 = 223 above and left, 255/3 = 85 below and right.
    EXPECT_EQ(dc.GetPixel(10, 1), Grey(223));
    EXPECT_EQ(dc.GetPixel(1, 10), Grey(223));
    EXPECT_EQ(dc.GetPixel(10, 28), Grey(85));
    EXPECT_EQ(dc.GetPixel(88, 10), Grey(85));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(196, 255, 160));  // the face
  }
  {
    // Pressed with the focus: one sunken ring, grey 128 above and white below.
    point.SetFocus();
    point.SetPressed(true);
    CQtImageDC dc(rc.Width(), rc.Height(), RGB(0, 0, 0));
    dlg.DrawControl(point, &dc);
    EXPECT_EQ(dc.GetPixel(10, 0), Grey(128));
    EXPECT_EQ(dc.GetPixel(0, 10), Grey(128));
    EXPECT_EQ(dc.GetPixel(10, 29), Grey(255));
    EXPECT_EQ(dc.GetPixel(89, 10), Grey(255));
    EXPECT_EQ(dc.GetPixel(10, 1), RGB(196, 255, 160));  // no second ring
    dc.SavePng((desktop_test::OutputDir() + "/color_text_button_pressed.png").c_str());
  }
}

TEST(ColorButtons, PickButtonTakesTheChosenColourIntoTheBox) {
  plat::ScopedHeadlessDesktop desktop;
  CDialog dlg(IDD_BUTTONS);
  ASSERT_TRUE(dlg.CreateControls());
  CSmoothColorBox box;
  CColorButton pick;
  ASSERT_TRUE(box.SubclassDlgItem(IDC_BOX, &dlg));
  ASSERT_TRUE(pick.SubclassDlgItem(IDC_PICK0, &dlg));
  box.AttachSelectButton(0, &pick);
  EXPECT_EQ(pick.GetSmoothColorBox(), &box);
  box.SetColor(0, RGB(10, 10, 10));
  EXPECT_EQ(pick.GetColor(), RGB(10, 10, 10));
  DialogDriver d(dlg);
  // Cancelled: nothing changes.
  desktop->ScriptColor(-1);
  d.Click(IDC_PICK0);
  EXPECT_EQ(box.GetColor(0), RGB(10, 10, 10));
  EXPECT_EQ(pick.GetColor(), RGB(10, 10, 10));
  // Chosen: the button and its stop take the colour; the click is the button's own.
  desktop->ScriptColor(RGB(0, 128, 255));
  d.Click(IDC_PICK0);
  EXPECT_EQ(pick.GetColor(), RGB(0, 128, 255));
  EXPECT_EQ(box.GetColor(0), RGB(0, 128, 255));
  EXPECT_TRUE(dlg.Messages().empty());  // no notification reached the dialog

  // The triangle in the button's colour, the bevel lines around it.
  CRect rc;
  pick.GetClientRect(&rc);
  CQtImageDC dc(rc.Width() + 4, rc.Height() + 4, RGB(255, 255, 255));
  dc.SetViewportOrg(2, 2);
  dlg.DrawControl(pick, &dc);
  EXPECT_EQ(dc.GetPixel(2 + rc.Width() / 2 + 2, 2 + rc.Height() / 2), RGB(0, 128, 255));
}
