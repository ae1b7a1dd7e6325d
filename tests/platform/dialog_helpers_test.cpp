// The dialog helpers: the centred rectangle, the dimmed picture, the
// pictures given to a dialog's controls, tab pages with their rectangles and
// the focus check of the numeric edit.
#include <gtest/gtest.h>

#include "platform/core/dialog_helpers.h"
#include "platform/core/bitmap.h"
#include "platform/core/clipboard.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/picture_standin.h"
#include "platform/core/recording_dc.h"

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

// ---- Pictures given to a dialog's controls ----

namespace {
constexpr UINT kPictureDialog = 64901;
const DialogTemplate kPictureTemplate = {
    kPictureDialog, "図", 200, 120,
    {
        {CtlKind::Picture, 10, "", 10, 20, 80, 40},
        {CtlKind::OwnerButton, 11, "", 100, 20, 40, 40},
    }};
const plat::DialogTemplateRegistrar kPictureTemplateRegistered(kPictureTemplate);
const plat::PictureTitleEntry kHelperPictures[] = {{64001, "試験図"}, {64002, "枠"}};
const plat::PictureTitles kHelperPicturesRegistered(kHelperPictures);

// What the control draws at its paint: fills, rectangles and texts.
std::vector<DrawOp> Painted(CDialog& dlg, int id) {
  CRecordingDC dc;
  dlg.DrawControl(*dlg.Item<CControl>(id), &dc);
  return dc.Ops();
}

struct PictureDialog {
  CDialog dlg{kPictureDialog};
  PictureDialog() { dlg.CreateControls(); }
};
}  // namespace

TEST(DialogHelpers, ChangePicGivesTheControlItsPictureForEveryPaint) {
  PictureDialog p;
  auto* ctl = p.dlg.Item<CControl>(10);
  ctl->SetClientSize(120, 60);
  ChangePic(&p.dlg, 10, 64001, 4, true);
  for (int paint = 0; paint < 2; ++paint) {
    const std::vector<DrawOp> ops = Painted(p.dlg, 10);
    ASSERT_FALSE(ops.empty());
    // Inset by the margin on every side: (4, 4)-(116, 56).
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::FillRect);
    EXPECT_EQ(ops[0].pts[0], CPoint(4, 4));
    EXPECT_EQ(ops[0].pts[1], CPoint(116, 56));
    EXPECT_EQ(ops.back().text, "試験図");
  }
  // Into the dialog: the control's whole rectangle, the margin not applied.
  ChangePic(&p.dlg, 10, 64001, 4, false);
  EXPECT_EQ(Painted(p.dlg, 10)[0].pts[0], CPoint(0, 0));
  // Picture 0 clears it; a missing control is left alone.
  ChangePic(&p.dlg, 10, 0, 0, true);
  EXPECT_TRUE(Painted(p.dlg, 10).empty());
  ChangePic(&p.dlg, 99, 64001, 0, true);
  ChangePic(nullptr, 10, 64001, 0, true);
}

TEST(DialogHelpers, PictureButtonSelectedFramedOrDimmed) {
  PictureDialog p;
  p.dlg.Item<CControl>(11)->SetClientSize(60, 60);
  // Selected with a frame picture: the frame at the margin, the picture inside
  // it by the border: (2, 2)-(58, 58), then (5, 5)-(55, 55).
  ChangePicHighLight(&p.dlg, 11, 64001, 64002, 3, 3, 2, 3);
  std::vector<DrawOp> ops = Painted(p.dlg, 11);
  std::vector<DrawOp> fills;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::FillRect) fills.push_back(op);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].pts[0], CPoint(2, 2));
  EXPECT_EQ(fills[1].pts[0], CPoint(5, 5));
  EXPECT_EQ(fills[1].pts[1], CPoint(55, 55));
  // Selected without a frame (-1): the picture alone at the margin.
  ChangePicHighLight(&p.dlg, 11, 64001, -1, 3, 3, 2, 3);
  ops = Painted(p.dlg, 11);
  EXPECT_EQ(ops[0].pts[0], CPoint(2, 2));
  // Not selected: every colour divided by 1.5 (244 -> 162, 246 -> 164, 250 -> 166).
  ChangePicHighLight(&p.dlg, 11, 64001, 64002, 1, 3, 2, 3);
  ops = Painted(p.dlg, 11);
  EXPECT_EQ(ops[0].color, RGB(162, 164, 166));
  EXPECT_EQ(plat::DimColour(RGB(255, 1, 200)), RGB(170, 0, 133));
}

TEST(DialogHelpers, PaintPicAndRectangles) {
  PictureDialog p;
  auto* ctl = p.dlg.Item<CControl>(10);
  ctl->SetClientSize(30, 20);
  PaintPic(ctl, RGB(10, 20, 30));
  const std::vector<DrawOp> ops = Painted(p.dlg, 10);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].color, RGB(10, 20, 30));
  // The control's window rectangle back in the dialog's client coordinates.
  ctl->MoveWindow(15, 25, 80, 40);
  EXPECT_EQ(GetDlgClientRect(&p.dlg, 10), CRect(15, 25, 95, 65));
  EXPECT_EQ(GetDlgClientRect(&p.dlg, 99), CRect());
  EXPECT_EQ(SetClipboardText(""), 1);
  EXPECT_EQ(plat::ClipboardText(), "");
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
