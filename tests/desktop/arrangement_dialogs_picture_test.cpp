// The stage-2 arrangement dialogs drawn offscreen into desktop_out/ for a
// person to look at: the non-frame method's α chart with its curves and
// marker, and the arrangement conditions with the method's picture.
#include <gtest/gtest.h>

#include <QImage>

#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/haiti_nnf_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grid_fit.h"
#include "tests/desktop/qt_env.h"

namespace {
int g_arrArgc = 1;
char g_arrName[] = "desktop_tests";
char* g_arrArgv[] = {g_arrName, nullptr};

// Pixels of one colour inside a rectangle.
int ColourPixels(const QImage& img, const CRect& rc, QRgb colour) {
  int n = 0;
  for (int y = std::max(0, static_cast<int>(rc.top)); y < std::min(img.height(), static_cast<int>(rc.bottom)); ++y)
    for (int x = std::max(0, static_cast<int>(rc.left)); x < std::min(img.width(), static_cast<int>(rc.right)); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}
}  // namespace

// Sand, L 2.00, N 10: the three pink curves L = 1, 2, 3 m and the dashed
// marker at α 5.0 inside the chart frame.
TEST(ArrangementDialogsPicture, NonFrameAlphaChart) {
  plat::qt::Backend backend(g_arrArgc, g_arrArgv);
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  slope->SetKohoType(6);
  CStage2_HaitiNnfDlg dlg;
  dlg.SetDataPtr(slope.get(), nullptr);
  ASSERT_TRUE(dlg.Create(CStage2_HaitiNnfDlg::IDD));
  DialogDriver d(dlg);
  d.Fill(CStage2_HaitiNnfDlg::IDC_IDOATU, "2.00");
  d.Fill(CStage2_HaitiNnfDlg::IDC_N, "10");
  EXPECT_EQ(d.Text(CStage2_HaitiNnfDlg::IDC_ALPHA_SHOWN), "5.00");
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/arrangement_nnf_11254.png"));
  const CRect chart = GetDlgClientRect(&dlg, CStage2_HaitiNnfDlg::IDC_CHART);
  EXPECT_GT(ColourPixels(img, chart, qRgb(255, 128, 128)), 100);
  dlg.DestroyWindow();
}

TEST(ArrangementDialogsPicture, ArrangementConditionsWithPicture) {
  plat::qt::Backend backend(g_arrArgc, g_arrArgv);
  plat::ScopedHeadlessUi ui;
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CStage2_HaitiDlg dlg;
  dlg.SetDataPtr(slope.get(), nullptr);
  ASSERT_TRUE(dlg.Create(CStage2_HaitiDlg::IDD));
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/arrangement_haiti_11231.png"));
  EXPECT_GT(img.width(), 0);
  // The five spacings of the free list show whole, beside and above no scroll bar.
  EXPECT_EQ(desktop_test::DialogCutCells(dlg), "");
  EXPECT_EQ(desktop_test::GridRowsCut(*dlg.Item<CSpreadSheet60>(CStage2_HaitiDlg::IDC_LIST)), "");
  dlg.DestroyWindow();
}
