// The facing editors and pickers drawn by the Qt backend, left in
// desktop_out/ for a person to look at: the standard-section editor on the
// cast-frame and RT-frame pages, the secondary-product editor, the
// bearing-capacity table, the Td choice and the frame pages.
#include <gtest/gtest.h>

#include <QImage>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_frm_kaju_dlg.h"
#include "facing/dialogs/han_jouken_frm_keijou_dlg.h"
#include "facing/dialogs/han_niji_dlg.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_result_print_dlg.h"
#include "facing/dialogs/han_result_pwn_dlgs.h"
#include "facing/dialogs/han_result_serac_dlg.h"
#include "facing/dialogs/han_sanko_pwn_dlgs.h"
#include "facing/dialogs/han_syousai_pwn_dlg.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_result_fuki.h"
#include "facing/dialogs/han_select_td_dlg.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/dialogs/han_spray_db_dlgs.h"
#include "facing/dialogs/han_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_rtf_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
// Draws the facing dialogs and pages from data built in memory and saves each as a picture through
// one helper. A test declares its backend first, then the product tables and conditions, then the
// dialogs that point at them, so destruction runs in the opposite order. Dialogs get their data
// before Create, while the two frame pages are created first and filled afterwards. Most checks
// only ask that a window opens and its image is not null; how it looks is left to a person.
void SaveFacing(CDialog& dlg, const char* file) {
  const QImage img = plat::qt::GrabDialog(dlg);
  // A null image is recorded as a failure, yet the test carries on, so the pictures after it are
  // still made.
  EXPECT_FALSE(img.isNull()) << file;
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
}
}  // namespace

TEST(FacingDialogsPicture, EditorsDrawWithTheirPages) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanDBWaku waku;
  {
    CHanWakuDlg dlg;
    dlg.SetData(&waku, 0, 0, 0);
    ASSERT_TRUE(dlg.Create(CHanWakuDlg::IDD));
    // With 0, 0, 0 the cast-frame page must be the visible one; the next block passes 3, 2, 1 and
    // expects the RT-frame page instead, with this one hidden.
    EXPECT_TRUE(dlg.WakuPage()->IsWindowVisible());
    SaveFacing(dlg, "facing_waku_1115.png");
    dlg.DestroyWindow();
  }
  {
    CHanWakuDlg dlg;
    dlg.SetData(&waku, 3, 2, 1);
    ASSERT_TRUE(dlg.Create(CHanWakuDlg::IDD));
    EXPECT_TRUE(dlg.RtfPage()->IsWindowVisible());
    EXPECT_FALSE(dlg.WakuPage()->IsWindowVisible());
    SaveFacing(dlg, "facing_waku_rtf_1115.png");
    dlg.DestroyWindow();
  }
  CHanDBNiji niji;
  // Two products of the same table, each with its own picture: 24 is saved as facing_niji_1022.png
  // and 8 as facing_niji_ll_1022.png.
  for (int product : {24, 8}) {
    CHanNijiDlg dlg;
    dlg.SetData(&niji, product);
    ASSERT_TRUE(dlg.Create(CHanNijiDlg::IDD));
    SaveFacing(dlg, product == 24 ? "facing_niji_1022.png" : "facing_niji_ll_1022.png");
    dlg.DestroyWindow();
  }
  {
    CHanSijiryokuDlg dlg;
    dlg.SetData(&waku, TRUE, 0);
    // Set on top of SetData and, like it, before Create, so the window opens with the product
    // already chosen.
    dlg.SetNijiID(15);
    ASSERT_TRUE(dlg.Create(CHanSijiryokuDlg::IDD));
    SaveFacing(dlg, "facing_sijiryoku_1005.png");
    dlg.DestroyWindow();
  }
  {
    CHanJouken jouken;
    CHanResultArray array;
    array.SetData(&jouken, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 42.5, 1, 55.0);
    array.m_nStage = 2;
    auto* h = new CHanHokyo;
    h->SetData("異形棒鋼", "D19", "", -1, 1.25, 1.5, 20, 19, 4.0, 42.5, 0, 0);
    // The member carries the same pair, 42.5 and 55.0, that the array was given above, so the two
    // sources of Td agree.
    h->SetDataTd(42.5, 55.0);
    array.m_aHokyo.Add(h);
    CHanSelectTdDlg dlg;
    dlg.SetData(&array, 2, 1, 0);
    ASSERT_TRUE(dlg.Create(CHanSelectTdDlg::IDD));
    SaveFacing(dlg, "facing_select_td_1083.png");
    dlg.DestroyWindow();
  }
}

TEST(FacingDialogsPicture, FramePagesDraw) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanJouken jouken;
  jouken.m_bCalc = 1;
  jouken.m_nKindHan = 23;  // RT frame: the overhang greyed with its comment
  {
    CHanJoukenFrmKajuDlg page;
    // The page is created before it gets its data, unlike the dialogs above: it is then shown,
    // updated and enabled in that order, so the update finds existing controls.
    ASSERT_TRUE(page.Create(CHanJoukenFrmKajuDlg::IDD));
    page.SetData(&jouken);
    page.ShowWindow(SW_SHOW);
    page.UpdateCtrlData(FALSE);
    page.SetEnableControl(TRUE);
    SaveFacing(page, "facing_frame_load_1032.png");
    page.DestroyWindow();
  }
  // The same conditions object serves the second page. Only the kind is put back to 0, so the
  // RT-frame case does not affect the shape page; m_bCalc stays 1.
  jouken.m_nKindHan = 0;
  {
    CHanJoukenFrmKeijouDlg page;
    ASSERT_TRUE(page.Create(CHanJoukenFrmKeijouDlg::IDD));
    page.SetData(&jouken);
    page.ShowWindow(SW_SHOW);
    page.UpdateCtrlData(FALSE);
    page.SetEnableControl(TRUE);
    SaveFacing(page, "facing_frame_shape_1038.png");
    page.DestroyWindow();
  }
}

// The facing-conditions dialog on several tabs, and the sprayed editors.
TEST(FacingDialogsPicture, ConditionsDialogAndSprayedEditorsDraw) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanDBWaku waku;
  CHanDBNiji niji;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  CHanTikei tikei;
  struct Shot {
    int kind, tab;
    const char* file;
  };
  // Each shot pairs a facing kind with the tab to open. Kind 0 appears twice, on tabs 1 and 2,
  // because one kind has several pages worth a picture.
  for (const Shot& s : {Shot{0, 1, "facing_jouken_1029_1030.png"}, Shot{0, 2, "facing_jouken_1029_1116.png"},
                        Shot{24, 2, "facing_jouken_1029_1308.png"}, Shot{25, 3, "facing_jouken_1029_1358.png"},
                        Shot{12, 2, "facing_jouken_1029_1198.png"}, Shot{19, 1, "facing_jouken_1029_1120.png"}}) {
    // New conditions for each shot, so the kind and any edits start afresh; the product tables and
    // the terrain are shared by all the shots.
    CHanJouken jouken;
    jouken.m_bCalc = 1;
    jouken.m_nKindHan = s.kind;
    CHanJoukenDlg dlg;
    dlg.SetData(&jouken, &waku, &niji, &fuki, &cjm, &bask, &tikei);
    ASSERT_TRUE(dlg.Create(CHanJoukenDlg::IDD));
    DialogDriver d(dlg);
    // The tab is chosen through the driver after Create, as the control must exist. A refused
    // selection stops the test and names the picture, since the grab would show the wrong page.
    ASSERT_TRUE(d.Select(CHanJoukenDlg::IDC_TAB, s.tab)) << s.file;
    SaveFacing(dlg, s.file);
    dlg.DestroyWindow();
  }
  {
    CHanCjmDlg dlg;
    dlg.SetData(&cjm, 2);
    ASSERT_TRUE(dlg.Create(CHanCjmDlg::IDD));
    SaveFacing(dlg, "facing_cjm_1428.png");
    dlg.DestroyWindow();
  }
}

// The facing result dialog on a cast frame with one full and one frame-only
// range, the Bask page of the same dialog and the print-range choice.
TEST(FacingDialogsPicture, ResultDialogsDraw) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanDBWaku waku;
  // Names for bar entries 0 and 1; the frame results below hold bar number 1.
  waku.m_Tekkin[0].m_strName = "D10";
  waku.m_Tekkin[1].m_strName = "D13";
  CHanTikei tikei;
  // Kind 0 fills the array with frame results and kind 35 with sprayed ones, so one dialog class
  // is drawn over two result types.
  for (int kind : {0, 35}) {
    CHanJouken jouken;
    jouken.m_nKindHan = kind;
    jouken.m_bToTd = 1;
    CHanResultArray a, b, c;
    for (CHanResultArray* s : {&a, &b, &c}) s->SetData(&jouken, &waku, nullptr, nullptr, nullptr, nullptr, 3, 48.5, 3, 60.0);
    // One result with 4 members and one with none, giving the full range and the range without
    // reinforcement. Both go into a; b and c receive only their common settings.
    for (int rows : {4, 0}) {
      if (kind == 0) {
        auto* r = new CHanResultWaku;
        r->m_pJouken = &jouken;
        r->m_pDBWaku = &waku;
        r->m_nHokyoNum = rows;
        r->m_ResWaku.SetSpan(0, 3);
        r->m_ResWaku.m_dSpan[0] = 2.0;
        r->m_ResWaku.m_dSpan[1] = 2.0;
        r->m_ResWaku.Setla(0, 0.5);
        r->m_ResWaku.Setlb(0, 0.4);
        r->m_ResWaku.m_Waku.m_dB = 300.0;
        r->m_ResWaku.m_Waku.m_dH = 300.0;
        r->m_TekkinKyoyou.m_nTekkin = r->m_TekkinSeinou.m_nTekkin = 1;
        r->m_TekkinKyoyou.m_nHonsu = r->m_TekkinSeinou.m_nHonsu = 2;
        a.Add(r);
      } else {
        auto* r = new CHanResultFuki;
        r->m_nHokyoNum = rows;
        r->m_dAreaL = 12.5;
        a.Add(r);
      }
    }
    CHanResultDlg dlg;
    dlg.SetData(1, 0, 1, 0, &jouken, 0, &a, &b, &c, &tikei, 0);
    ASSERT_TRUE(dlg.Create(CHanResultDlg::IDD));
    SaveFacing(dlg, kind == 0 ? "facing_result_1062_1064.png" : "facing_result_1062_1443.png");
    dlg.DestroyWindow();
    // Only the cast-frame pass opens the print-range choice. It reads the same array a, which is
    // still alive here with its two results.
    if (kind == 0) {
      CHanResultPrintDlg print;
      print.SetData(&jouken, &a);
      ASSERT_TRUE(print.Create(CHanResultPrintDlg::IDD));
      SaveFacing(print, "facing_result_print_1090.png");
      print.DestroyWindow();
    }
  }
}

TEST(FacingDialogsPicture, PowerNetSeracAndHaluResultsDraw) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanTikei tikei;
  CHanDBNiji db;
  {
    CHanJouken jouken;
    jouken.m_nKindHan = 24;
    CHanResultArray a, b, c;
    // The three arrays get equal values but a result object each, so no result is shared between
    // them.
    for (CHanResultArray* s : {&a, &b, &c}) {
      // No Td is given for either state: -1 goes with NO_VALUE in both pairs.
      s->SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr, -1, NO_VALUE, -1, NO_VALUE);
      auto* r = new CHanResultNiji;
      r->SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr);
      r->m_dTateKankaku = 1.5;
      r->m_dSuiheiKankaku = 2.0;
      // The pointer is followed without a test, so m_pResPwn must already be set once SetData
      // above has run.
      CDataPwn& row = r->m_pResPwn->PwnRow;
      row.V = 40;
      row.KoubaiTheta = 40;
      row.SoilGamma = 18;
      row.SoilC = 5;
      row.SoilPhi = 30;
      row.TMode = 1;
      row.TSitei = 1.2;
      r->m_pResPwn->Beta0 = 32.5;
      r->m_pResPwn->PAMax = 12.5;
      r->m_pResPwn->PBMax = 20.25;
      s->Add(r);
      s->SetDataPwn(30, 60, 55, 20, 1.0, 10, 3);
    }
    // Three dialogs are drawn one after another over the same arrays: the result and Pmax dialogs
    // take all three, the design dialog only a.
    CHanResultPwnDlg result;
    result.SetData(0, 1, 0, &a, &b, &c, &tikei);
    ASSERT_TRUE(result.Create(CHanResultPwnDlg::IDD));
    SaveFacing(result, "facing_result_pwn_1318.png");
    result.DestroyWindow();
    CHanSankoPmaxDlg pmax;
    pmax.SetData(1, 0, 0, &a, &b, &c);
    ASSERT_TRUE(pmax.Create(CHanSankoPmaxDlg::IDD));
    SaveFacing(pmax, "facing_pwn_pmax_1327.png");
    pmax.DestroyWindow();
    CHanSyousaiPwnDlg design;
    design.SetData(&a, &tikei);
    ASSERT_TRUE(design.Create(CHanSyousaiPwnDlg::IDD));
    SaveFacing(design, "facing_pwn_design_1320.png");
    design.DestroyWindow();
  }
  {
    CHanJouken jouken;
    jouken.m_nKindHan = 22;
    jouken.m_bToTd = 1;
    CHanResultArray a, b, c;
    a.SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr, -1, NO_VALUE, -1, NO_VALUE);
    // Four members in two groups: i / 2 gives 0, 0, 1, 1, with 1.8 for the first two and 0.9 for
    // the others. Td rises by 40 each time, 30, 70, 110 and 150, so the rows can be told apart in
    // the picture.
    for (int i = 0; i < 4; ++i) {
      auto* h = new CHanHokyo;
      h->SetData("", "D19", "", -1, 0.5, i < 2 ? 1.8 : 0.9, 10, 19, 5, 30.0 + 40 * i, i / 2, 0);
      // The first value repeats the Td passed to SetData; the second is left without a value.
      h->SetDataTd(30.0 + 40 * i, NO_VALUE);
      a.m_aHokyo.Add(h);
    }
    CHanResultSeracDlg serac;
    serac.SetData(1, 1, 0, &jouken, 0, &a, &b, &c, &tikei, 0);
    ASSERT_TRUE(serac.Create(CHanResultSeracDlg::IDD));
    SaveFacing(serac, "facing_result_serac_1270.png");
    serac.DestroyWindow();
  }
  {
    CHanJouken jouken;
    jouken.m_nKindHan = 37;
    jouken.m_bToTd = 1;
    jouken.m_bQuake = 1;
    CHanResultArray a, b, c;
    // All three arrays get the Td pair 48.5 and 61.25, but only a is given members and a result
    // below.
    for (CHanResultArray* s : {&a, &b, &c}) s->SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr, 1, 48.5, 1, 61.25);
    for (int i = 0; i < 3; ++i) {
      auto* h = new CHanHokyo;
      // The first two members take 1.8 and the last 0.9, so the list holds unequal values.
      h->SetData("", "D19", "", -1, 0.5, i == 2 ? 0.9 : 1.8, 10, 19, 5, 48.5, 0, 0);
      a.m_aHokyo.Add(h);
    }
    auto* r = new CHanResultNiji;
    r->SetData(&jouken, nullptr, &db, nullptr, nullptr, nullptr);
    // Matches the three members added by the loop above; change both together.
    r->m_nHokyoNum = 3;
    a.Add(r);
    CHanResultDlg dlg;
    dlg.SetData(1, 1, 0, 0, &jouken, 0, &a, &b, &c, &tikei, 0);
    ASSERT_TRUE(dlg.Create(CHanResultDlg::IDD));
    SaveFacing(dlg, "facing_result_1062_1471.png");
    dlg.DestroyWindow();
  }
}
