// The detailed designs of the facing ranges drawn by the Qt backend, left in
// desktop_out/ for a person to look at: the cast and trapezoid frames' three
// tabs, the RT frame's section page and the secondary-product grid.
#include <gtest/gtest.h>

#include <QImage>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_result_daik.h"
#include "facing/dialogs/han_syousai_daik_dlg.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/dialogs/han_syousai_rtf_dlg.h"
#include "facing/dialogs/han_syousai_waku_dlg.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/dialog_driver.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/facing/facing_test_util.h"

namespace {
// Takes the dialog as it stands, so the caller creates it, selects the tab and destroys it. That
// lets one dialog be pictured several times.
void SaveSyousai(CDialog& dlg, const char* file) {
  const QImage img = plat::qt::GrabDialog(dlg);
  EXPECT_FALSE(img.isNull()) << file;
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
}
}  // namespace

TEST(SyousaiDialogsPicture, CastFrameTabsAndProductGrid) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanDBWaku db;
  CHanJouken j;
  j.m_nKindHan = 0;
  j.m_bToTd = 1;
  j.m_Waku.m_nKeisan = 1;
  j.m_Waku.m_Ouryoku = db.m_Ouryoku[0][1];
  j.m_Waku.m_dHakonukiD = 48.0;
  CHanResultArray a;
  a.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, 1, 40.0);
  // Made with new and handed to the array by Add below; the test does not delete it itself.
  auto* r = new CHanResultWaku;
  r->SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = 1;
  facingtest::Grid(r->m_ResWaku, 3, 2.0, 0.0, 0.0);
  // The conditions, the count and the grid are all put in before the calculation runs, and the
  // result joins the array only after it.
  r->CalcLoop(40.0, 40.0);
  a.Add(r);
  {
    // The dialog is given a pointer to the array, so it lives in an inner block and is gone before
    // the array is.
    CHanSyousaiWakuDlg dlg;
    dlg.SetData(&a, 0);
    ASSERT_TRUE(dlg.Create(CHanSyousaiWakuDlg::IDD));
    DialogDriver d(dlg);
    // The names stand in tab order, not in number order: tab 1 is saved as syousai_waku_1117.png.
    // Moving a tab means moving its name as well.
    const char* files[] = {"syousai_waku_1075.png", "syousai_waku_1117.png", "syousai_waku_1077.png"};
    for (int tab = 0; tab < 3; ++tab) {
      // The tab is selected before every picture, the first one included, so no picture depends on
      // which tab the dialog opens with.
      d.Select(CHanSyousaiWakuDlg::IDC_TAB, tab);
      SaveSyousai(dlg, files[tab]);
    }
    dlg.DestroyWindow();
  }
  // The second range has its own conditions and array but shares the product database with the
  // first. Its settings go into m_Daik, where the first used m_Waku.
  CHanJouken jd;
  jd.m_nKindHan = 17;
  jd.m_bToTd = 1;
  jd.m_Daik.m_nKeisan = 1;
  jd.m_Daik.m_Ouryoku = db.m_Ouryoku[0][1];
  jd.m_Daik.m_dHakonukiD = 48.0;
  CHanResultArray ad;
  ad.SetData(&jd, &db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, 1, 40.0);
  auto* rd = new CHanResultDaik;
  rd->SetData(&jd, &db, nullptr, nullptr, nullptr, nullptr);
  rd->m_nHokyoNum = 1;
  facingtest::Grid(rd->m_ResDaik, 3, 2.0, 0.0, 0.0);
  rd->CalcLoop(40.0, 40.0);
  ad.Add(rd);
  {
    CHanSyousaiDaikDlg dlg;
    dlg.SetData(&ad, 0);
    ASSERT_TRUE(dlg.Create(CHanSyousaiDaikDlg::IDD));
    DialogDriver d(dlg);
    // Here too the position is the tab's: the second picture is 1232 and the third 1227.
    const char* files[] = {"syousai_daik_1226.png", "syousai_daik_1232.png", "syousai_daik_1227.png"};
    for (int tab = 0; tab < 3; ++tab) {
      d.Select(CHanSyousaiDaikDlg::IDC_TAB, tab);
      SaveSyousai(dlg, files[tab]);
    }
    dlg.DestroyWindow();
  }
  CHanDBNiji niji;
  CHanJouken jn;
  jn.m_nKindHan = 19;
  jn.m_bToTd = 1;
  // This dialog takes a single result, not an array. No calculation is run on it: the product and
  // the count are written in by hand below. It is declared outside the block so that it outlives
  // the dialog pointing to it.
  CHanResultNiji rn;
  rn.SetData(&jn, &db, &niji, nullptr, nullptr, nullptr);
  // The 19 is the same value as m_nKindHan above; change the two together.
  rn.m_Res.Niji = niji.GetNijiData(19, 0);
  rn.m_nHokyoNum = 6;
  {
    CHanSyousaiNijiDlg dlg;
    dlg.SetData(&rn, 70.0);
    ASSERT_TRUE(dlg.Create(CHanSyousaiNijiDlg::IDD));
    SaveSyousai(dlg, "syousai_niji_1087.png");
    dlg.DestroyWindow();
  }
}

TEST(SyousaiDialogsPicture, RtFrameSectionPage) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanDBWaku db;
  CHanJouken j;
  CHanResultArray a;
  // The helper fills the conditions and the array that are passed in. They are declared before the
  // dialog, so they are destroyed after it.
  facingtest::AddRtfRange(j, db, a);
  CHanSyousaiRtfDlg dlg;
  dlg.SetData(&a, 0);
  ASSERT_TRUE(dlg.Create(CHanSyousaiRtfDlg::IDD));
  SaveSyousai(dlg, "syousai_rtf_1291.png");
  dlg.DestroyWindow();
}
