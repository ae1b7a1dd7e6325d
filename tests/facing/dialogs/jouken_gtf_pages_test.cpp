// The GTF pages of the facing conditions on the GT-frame row of the dialog's
// working copy, and page 1358 alone as the detailed design uses it.
#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_gtf_pages.h"
#include "facing/dialogs/han_ref_fixed_dlgs.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"

namespace {
using facing_dlg_test::Env;
using GDlg = CHanJoukenDlg;
using GtfK = CHanJoukenGtfKeijouDlg;
using GtfN1 = CHanJoukenGtfNakanuke1Dlg;
using GtfN2 = CHanJoukenGtfNakanuke2Dlg;

// A rig fixed on kind 25. Row() refers to the GT-frame row inside the dialog's working copy, so it
// shows what the pages have written so far, while rig.jouken keeps what the test put there before
// Open.
struct GtfRig : facing_dlg_test::JoukenDlgRig {
  explicit GtfRig(int calc = 1) : JoukenDlgRig(25, calc) {}
  DialogDriver Page(UINT id) { return PageDriver(id); }
  const CDataGtf& Row() { return dlg.Working().m_Niji.m_Gtf; }
};

// Page 1358 owns the switch and page 1360 depends on it. The test first sees both pages greyed,
// then ticks the switch on one and expects the other to be open when it is next shown. The drivers
// p1 and p2 are reused across tab changes because the pages are not created anew.
TEST(GtfPages, InBetweenSwitchEnablesBothConditionPages) {
  GtfRig rig;
  rig.jouken.m_Niji.m_Gtf.NakanukeOn = 0;
  rig.Open(3);
  DialogDriver p1 = rig.Page(GtfN1::IDD);
  // The switch and the explanation stay usable while everything else is greyed; otherwise the
  // switch could not be turned on again from here.
  EXPECT_TRUE(p1.Enabled(GtfN1::IDC_NAKANUKE));
  EXPECT_TRUE(p1.Enabled(GtfN1::IDC_EXPLAIN));
  for (int id : {GtfN1::IDC_GRID, GtfN1::IDC_D, GtfN1::IDC_RATIO, GtfN1::IDC_N, GtfN1::IDC_SPRAY, GtfN1::IDC_NORIMEN})
    EXPECT_FALSE(p1.Enabled(id)) << id;
  ASSERT_TRUE(rig.d.Select(GDlg::IDC_TAB, 4));
  DialogDriver p2 = rig.Page(GtfN2::IDD);
  for (int id : {GtfN2::IDC_KIND, GtfN2::IDC_WIDTH, GtfN2::IDC_GRID, GtfN2::IDC_REF_GAMMA, GtfN2::IDC_DFS}) EXPECT_FALSE(p2.Enabled(id)) << id;
  // Ticking on 1358 and opening 1360: the tab change saved the switch first.
  ASSERT_TRUE(rig.d.Select(GDlg::IDC_TAB, 3));
  ASSERT_TRUE(p1.Click(GtfN1::IDC_NAKANUKE));
  // The page with the switch reacts to the click itself, before anything is saved.
  EXPECT_TRUE(p1.Enabled(GtfN1::IDC_D));
  ASSERT_TRUE(rig.d.Select(GDlg::IDC_TAB, 4));
  for (int id : {GtfN2::IDC_KIND, GtfN2::IDC_WIDTH, GtfN2::IDC_GRID, GtfN2::IDC_REF_GAMMA, GtfN2::IDC_DFS}) EXPECT_TRUE(p2.Enabled(id)) << id;
  EXPECT_EQ(rig.Row().NakanukeOn, 1);
}

// With the calculation switch off the section page is greyed as a whole, including IDC_UP_RATIO,
// which the next test finds open with the switch on.
TEST(GtfPages, SwitchOffGreysTheSectionToo) {
  GtfRig rig(0);
  rig.jouken.m_Use.SetFlag(25, 0, 1);
  rig.Open(2);
  DialogDriver p = rig.Page(GtfK::IDD);
  for (int id : {GtfK::IDC_B, GtfK::IDC_H, GtfK::IDC_A, GtfK::IDC_REF, GtfK::IDC_UP_LINK, GtfK::IDC_UP_RATIO, GtfK::IDC_DN_LEN})
    EXPECT_FALSE(p.Enabled(id)) << id;
}

// The upper overhang is given either as a ratio or as a fixed length, and the edit of the other
// form is greyed. Upper and lower side keep separate modes, so the click on the upper one must
// leave the lower at 0.
TEST(GtfPages, OverhangSidesChooseTheirEdit) {
  GtfRig rig;
  rig.Open(2);
  DialogDriver p = rig.Page(GtfK::IDD);
  EXPECT_TRUE(p.Enabled(GtfK::IDC_UP_RATIO));
  EXPECT_FALSE(p.Enabled(GtfK::IDC_UP_LEN));
  // Has to come before the entry of 0.3, because the length edit is greyed until the fixed form is
  // chosen.
  ASSERT_TRUE(p.Click(GtfK::IDC_UP_FIXED));
  EXPECT_FALSE(p.Enabled(GtfK::IDC_UP_RATIO));
  EXPECT_TRUE(p.Enabled(GtfK::IDC_UP_LEN));
  EXPECT_TRUE(p.Enabled(GtfK::IDC_DN_RATIO));  // the lower side on its own
  ASSERT_TRUE(p.Fill(GtfK::IDC_UP_LEN, "0.3"));
  // The section reference goes into the row at once.
  rig.env.desk->ScriptDialog(CHanRefGtfDanmenDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(p.Click(GtfK::IDC_REF));
  ASSERT_TRUE(rig.d.Select(GDlg::IDC_TAB, 0));
  EXPECT_EQ(rig.Row().HariUpMode, 1);
  EXPECT_EQ(rig.Row().HariUpFixed, 0.3);
  EXPECT_EQ(rig.Row().HariDownMode, 0);
}

TEST(GtfPages, SlopeFollowsAndSaturatedWeight) {
  GtfRig rig;
  rig.jouken.m_Niji.m_Gtf.NakanukeOn = 1;
  // The layer has two different weights, 17.0 and 18.5, so the result tells which of them the
  // picker returned.
  rig.tikei.AddTiso("表土", "砂質土", 17.0, 18.5, 5.0, 25.0, RGB(10, 20, 30));
  rig.Open(3);
  DialogDriver p = rig.Page(GtfN1::IDD);
  ASSERT_TRUE(p.Click(GtfN1::IDC_ANGLE));
  ASSERT_TRUE(p.Fill(GtfN1::IDC_THETA, "45"));
  // N is the cotangent of the angle: 1 / tan 45° = 1.
  EXPECT_EQ(p.Value(GtfN1::IDC_N), 1.0);
  rig.env.desk->ScriptDialog(CHanRefTisoGammaDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefTisoGammaDlg::IDC_GRID);
    // A layer has to be picked in the list before OK; the option after it then asks for the
    // saturated weight of that layer.
    ASSERT_TRUE(g.Click(1, 1));
    d.Click(CHanRefTisoGammaDlg::IDC_SAT);
    d.OK();
  });
  GridDriver g(p.Dialog(), GtfN1::IDC_GRID);
  // Column 2 holds the button and column 1 the value. The row is checked without a tab change, so
  // the picked weight is written as soon as the picker closes.
  ASSERT_TRUE(g.Click(2, 1));
  EXPECT_EQ(rig.Row().SoilGamma, 18.5);
  EXPECT_EQ(g.Text(1, 1), "18.5000");
}

// Here the page runs without the conditions dialog, so the test makes the calls itself: data,
// creation, showing, loading, enabling and finally OnShown. Until OnShown a click on a grid button
// must open nothing.
TEST(GtfPages, GridButtonsWaitForTheFirstShowing) {
  Env env;
  CDataGtf gtf;
  gtf.NakanukeOn = 1;
  CHanTikei tikei;
  GtfN1 page;
  // The page is given the addresses of both locals; they are declared before it and so outlive it.
  page.SetData(&gtf, &tikei);
  ASSERT_TRUE(page.Create(GtfN1::IDD));
  page.ShowWindow(SW_SHOW);
  page.UpdateCtrlData(FALSE);
  page.SetEnableControl(TRUE);
  // Registered before the first click, so the count of 0 after that click means the page ignored
  // it, not that a script was absent.
  env.desk->ScriptDialog(CHanRefGammaDlg::IDD, [](DialogDriver& d) { d.OK(); });
  GridDriver g(page, GtfN1::IDC_GRID);
  ASSERT_TRUE(g.Click(2, 2));
  EXPECT_EQ(env.Runs(CHanRefGammaDlg::IDD), 0);
  page.OnShown();
  ASSERT_TRUE(g.Click(2, 2));
  EXPECT_EQ(env.Runs(CHanRefGammaDlg::IDD), 1);
  page.DestroyWindow();
}

TEST(GtfPages, PartialFactorsFromTheReference) {
  GtfRig rig;
  rig.jouken.m_Niji.m_Gtf.NakanukeOn = 1;
  rig.Open(4);
  DialogDriver p = rig.Page(GtfN2::IDD);
  rig.env.desk->ScriptDialog(CHanRefBubunAnzenDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(p.Click(GtfN2::IDC_REF_GAMMA));
  // A second copy of the reference, confirmed without a change, supplies the expected factors, so
  // the test does not repeat their numbers.
  CHanRefBubunAnzenDlg ref;
  ref.Create(CHanRefBubunAnzenDlg::IDD);
  ref.OnOK();
  const double* factors = ref.m_dFactor;
  const CDataGtf& row = rig.dlg.Working().m_Niji.m_Gtf;
  // The order has to match m_dFactor, since the two arrays are compared index by index.
  const double got[7] = {row.GammaMg, row.GammaMs, row.GammaBg, row.GammaBs, row.GammaA, row.GammaF, row.GammaI};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], factors[i]) << i;
  ref.DestroyWindow();
}
}  // namespace
