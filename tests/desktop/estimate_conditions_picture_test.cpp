// The estimate-conditions dialog and its reference dialogs drawn offscreen
// into desktop_out/ for a person to look at: every page of the rock-bolt,
// the unit-net and the Eagle Hold standards, the calendar-day rate and the machine
// information.
#include <gtest/gtest.h>

#include <QImage>

#include "estimate/dialogs/jouken_gaisan_dlg.h"
#include "estimate/dialogs/jouken_koyomi_dlg.h"
#include "estimate/dialogs/kikai_jouhou_dlg.h"
#include "estimate/master/esty_file.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
// Fills an estimate model by hand, opens the dialogs on it with Create and saves each grabbed
// image under the output folder. The first test walks the tabs of the conditions dialog for three
// standards; the second draws the calendar dialog and both views of the machine information. Data
// is handed over before Create, and DestroyWindow ends each dialog. Apart from the calendar
// picture, the images must also hold a minimum of ink, so a blank page fails.
int g_estArgc = 1;
char g_estName[] = "desktop_tests";
// Qt needs the argument count and array for as long as its application object lives; at namespace
// scope they outlast the backend of either test.
char* g_estArgv[] = {g_estName, nullptr};

void SaveEstimateCondShot(const QImage& img, const char* name) {
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + name));
}
}  // namespace

TEST(EstimateConditionsPicture, EveryPageOfTwoStandards) {
  plat::qt::Backend backend(g_estArgc, g_estArgv);
  plat::ScopedHeadlessUi ui;
  CEstyFile file;
  for (int kijun : {2, 7, 9}) {
    // A fresh model for each standard, so nothing a dialog changes carries over; it is declared
    // before the dialog and outlives it.
    CJoukenGaisan j;
    j.Tables = file.GetTables();
    j.SekisanKijun = kijun;
    j.SakkoukeiKotei = 1;
    j.Sakkoukei = 47.0;
    j.KikaiUtn = 3;
    CGaisanDosituData soil;
    soil.PropName = "表土";
    soil.PropText = "粘性土";
    soil.PropColor = RGB(190, 150, 90);
    soil.DosituKubun = 1;
    j.AddDositu(soil);
    soil.PropName = "基盤";
    soil.PropText = "軟岩";
    soil.PropColor = RGB(120, 120, 160);
    soil.DosituKubun = 3;
    j.AddDositu(soil);
    int sources[7] = {0, 1, -1, -1, -1, -1, -1};
    CJoukenGaisanDlg dlg;
    dlg.SetJoukenPointer(&j, 1, sources);
    ASSERT_TRUE(dlg.Create(CJoukenGaisanDlg::IDD));
    for (int tab = 0; tab < dlg.GetPageCount(); ++tab) {
      dlg.Item<CTabCtrl>(CJoukenGaisanDlg::IDC_TAB)->UserSelect(tab);
      const QImage img = plat::qt::GrabDialog(dlg);
      // Standard 7 on tab 2 gives estimate_conditions_7_2.png. The temporary string lives until
      // the call returns, so its c_str() is valid inside.
      SaveEstimateCondShot(img, ("estimate_conditions_" + std::to_string(kijun) + "_" + std::to_string(tab) + ".png").c_str());
      EXPECT_GT(desktop_test::InkPixels(img), 2000) << kijun << " " << tab;
    }
    dlg.DestroyWindow();
  }
}

TEST(EstimateConditionsPicture, CalendarRateAndMachineInformation) {
  plat::qt::Backend backend(g_estArgc, g_estArgv);
  plat::ScopedHeadlessUi ui;
  CJoukenGaisan j;
  CJoukenKoyomiDlg koyomi;
  koyomi.SetJoukenPointer(&j);
  ASSERT_TRUE(koyomi.Create(CJoukenKoyomiDlg::IDD));
  SaveEstimateCondShot(plat::qt::GrabDialog(koyomi), "estimate_koyomi.png");
  koyomi.DestroyWindow();
  int sources[7] = {0, 1, -1, -1, -1, -1, -1};
  for (int view : {0, 1}) {
    CKikaiJouhouDlg info;
    info.SetSyuttenList(1, sources, view);
    ASSERT_TRUE(info.Create(CKikaiJouhouDlg::IDD));
    const QImage img = plat::qt::GrabDialog(info);
    SaveEstimateCondShot(img, view ? "estimate_kikai_range.png" : "estimate_kikai_flow.png");
    EXPECT_GT(desktop_test::InkPixels(img), 2000);
    info.DestroyWindow();
  }
}
