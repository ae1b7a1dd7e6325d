// The frame pages of the facing conditions, driven on conditions without the
// conditions dialog around them.
#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/dialogs/han_jouken_frm_kaju_dlg.h"
#include "facing/dialogs/han_jouken_frm_keijou_dlg.h"
#include "facing/dialogs/han_jouken_frm_moment_dlg.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;

// A page created on conditions of a facing kind, as the conditions dialog
// creates it, then shown with the conditions and enabled by the check box.
template <class Page>
struct PageRig {
  // Declaration order matters. The headless desktop must exist before the page and outlive it, the
  // page is given a pointer to the conditions, and the driver is bound to the page, so each member
  // comes after those it depends on.
  Env env;
  CHanJouken jouken;
  Page page;
  DialogDriver d{page};
  // The kind and the facing check are set before SetData hands the conditions to the page.
  // Creation is tested with EXPECT because a fatal ASSERT cannot be used in a constructor. The
  // calc argument is the check stored in the conditions and is separate from the enable argument
  // of Show.
  explicit PageRig(int kind, bool calc = true) {
    jouken.m_nKindHan = kind;
    jouken.m_bCalc = calc ? 1 : 0;
    EXPECT_TRUE(page.Create(Page::IDD));
    page.SetData(&jouken);
    page.ShowWindow(SW_SHOW);
  }
  ~PageRig() { page.DestroyWindow(); }
  // FALSE copies the conditions into the controls and TRUE, used directly by the tests, copies
  // them back. Loading comes before enabling, so changes a test makes to the conditions must be
  // made before Show to be seen by both steps.
  void Show(bool enable = true) {
    page.UpdateCtrlData(FALSE);
    page.SetEnableControl(enable);
  }
};

// Values of m_nKindHan for the cast, trapezoid and RT frames.
constexpr int kWaku = 0, kDaik = 17, kRtf = 23;
using Kaju = CHanJoukenFrmKajuDlg;
using Moment = CHanJoukenFrmMomentDlg;
using Keijou = CHanJoukenFrmKeijouDlg;

TEST(FrameKajuPage, RtFrameGreysTheOverhangAndShowsItsComment) {
  PageRig<Kaju> rig(kRtf);
  rig.Show();
  EXPECT_FALSE(rig.d.Enabled(Kaju::IDC_HARIDASI));
  EXPECT_EQ(rig.d.Text(Kaju::IDC_COMMENT), "※RTフレーム工法では張出し部を考慮しない設計となります。");
  EXPECT_EQ(rig.d.Check(Kaju::IDC_TATE1), 1);
  EXPECT_EQ(rig.d.Check(Kaju::IDC_YOKO1), 1);
  // Without an overhang design method 0 cannot be chosen for either direction, which leaves method
  // 1 checked.
  EXPECT_FALSE(rig.d.Enabled(Kaju::IDC_TATE0));
  EXPECT_FALSE(rig.d.Enabled(Kaju::IDC_YOKO0));
  // The cast frame is the counterpart: the overhang box is usable and the comment is empty, so
  // both effects above come from the kind.
  PageRig<Kaju> cast(kWaku);
  cast.Show();
  EXPECT_TRUE(cast.d.Enabled(Kaju::IDC_HARIDASI));
  EXPECT_EQ(cast.d.Text(Kaju::IDC_COMMENT), "");
}

TEST(FrameKajuPage, OverhangOffForcesSpanSharing) {
  PageRig<Kaju> rig(kWaku);
  CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  // Overhang on with method 0 in both directions is the one starting point from which switching
  // the overhang off has something to force.
  f.m_bHaridasi = 1;
  f.m_nBunpuTate = 0;
  f.m_nBunpuYoko = 0;
  rig.Show();
  EXPECT_EQ(rig.d.Check(Kaju::IDC_TATE0), 1);
  EXPECT_TRUE(rig.d.Enabled(Kaju::IDC_TATE0));
  EXPECT_EQ(rig.page.FigureBitmap(), 1129);
  // The click clears the flag in the conditions at once, without a save. The checks that follow
  // read the radio buttons, where both directions have moved from method 0 to method 1, and the
  // figure, which goes from 1129 to 1132.
  ASSERT_TRUE(rig.d.Click(Kaju::IDC_HARIDASI));
  EXPECT_EQ(f.m_bHaridasi, 0);
  EXPECT_EQ(rig.d.Check(Kaju::IDC_TATE1), 1);
  EXPECT_EQ(rig.d.Check(Kaju::IDC_YOKO1), 1);
  EXPECT_FALSE(rig.d.Enabled(Kaju::IDC_TATE0));
  EXPECT_FALSE(rig.d.Enabled(Kaju::IDC_YOKO0));
  EXPECT_EQ(rig.page.FigureBitmap(), 1132);
  // The forced methods reach the conditions at the next save.
  rig.page.UpdateCtrlData(TRUE);
  EXPECT_EQ(f.m_nBunpuTate, 1);
  EXPECT_EQ(f.m_nBunpuYoko, 1);
}

TEST(FrameKajuPage, CheckOffDisablesEverythingAndKeepsTheValues) {
  PageRig<Kaju> rig(kWaku);
  CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  f.m_bHaridasi = 1;
  f.m_nToubunpu = 3;
  // Only the page is disabled here; the conditions keep their facing check. Both values differ
  // from the factory ones, so a save that fell back to defaults would show.
  rig.Show(false);
  for (int id : {Kaju::IDC_HARIDASI, Kaju::IDC_LOAD0, Kaju::IDC_LOAD3, Kaju::IDC_TATE0, Kaju::IDC_TATE1,
                 Kaju::IDC_YOKO0, Kaju::IDC_EXPLAIN_LOAD})
    EXPECT_FALSE(rig.d.Enabled(id)) << id;
  // Saving from greyed controls must write back what they hold: load setting 3 and overhang 1.
  rig.page.UpdateCtrlData(TRUE);
  EXPECT_EQ(f.m_nToubunpu, 3);
  EXPECT_EQ(f.m_bHaridasi, 1);
}

TEST(FrameKajuPage, ExplanationsOpen) {
  PageRig<Kaju> rig(kWaku);
  rig.Show();
  // Scripted before the click, because the button opens a modal dialog and control returns here
  // when the script has closed it.
  rig.env.desk->ScriptDialog(CHanKaisetuToubunpuDlg::IDD, [](DialogDriver& d) {
    // The control ids and the cast use the base class CHanSourceExplainDlg, which supplies the
    // source list, the citation and the figure.
    EXPECT_TRUE(d.Select(CHanSourceExplainDlg::IDC_SOURCE, 2));
    EXPECT_EQ(d.Text(CHanSourceExplainDlg::IDC_CITATION),
              "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.90");
    EXPECT_EQ(static_cast<CHanSourceExplainDlg&>(d.Dialog()).FigureBitmap(), 1069);
    d.Cancel();
  });
  EXPECT_TRUE(rig.d.Click(Kaju::IDC_EXPLAIN_LOAD));
  rig.env.desk->ScriptDialog(CHanKaisetuHaridasiDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  EXPECT_TRUE(rig.d.Click(Kaju::IDC_EXPLAIN_HARI));
  // Runs counts dialogs by template id, so one run of each shows that the two buttons open
  // different dialogs, once apiece.
  EXPECT_EQ(rig.env.Runs(CHanKaisetuToubunpuDlg::IDD), 1);
  EXPECT_EQ(rig.env.Runs(CHanKaisetuHaridasiDlg::IDD), 1);
}

TEST(FrameMomentPage, FreshConditionsAndTheXEdit) {
  struct Case {
    int kind;
    int source;
  };
  // The expected sources agree with the coefficient sets of the factory records: 2 for the cast
  // frame, 1 for the trapezoid frame and 2 for the RT frame.
  for (const Case& k : {Case{kWaku, 2}, Case{kDaik, 1}, Case{kRtf, 2}}) {
    SCOPED_TRACE(k.kind);
    PageRig<Moment> rig(k.kind);
    rig.Show();
    EXPECT_EQ(rig.d.Check(Moment::IDC_POS0), 1);
    EXPECT_EQ(rig.d.Value(Moment::IDC_X), 0.0);
    EXPECT_EQ(rig.d.Text(Moment::IDC_X), "0.000");
    EXPECT_EQ(rig.d.Check(Moment::IDC_SRC0 + 0), k.source == 0 ? 1 : 0);
    EXPECT_EQ(rig.d.Check(k.source == 1 ? Moment::IDC_SRC1 : Moment::IDC_SRC2), 1);
    EXPECT_TRUE(rig.d.Enabled(Moment::IDC_X));
  }
  PageRig<Moment> rig(kWaku);
  rig.Show();
  // The value has to be typed before position 2 is chosen, since that choice greys the edit.
  rig.d.Fill(Moment::IDC_X, "0.35");
  ASSERT_TRUE(rig.d.Click(Moment::IDC_POS2));
  EXPECT_FALSE(rig.d.Enabled(Moment::IDC_X));
  rig.page.UpdateCtrlData(TRUE);
  const CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  EXPECT_EQ(f.m_nSendanIti, 2);
  EXPECT_EQ(f.m_dSendanX, 0.35);  // the greyed value stays stored
  // With the facing check off the x edit stays grey even at position 0.
  PageRig<Moment> off(kWaku, false);
  // The page is enabled, yet the conditions have m_bCalc 0. The x edit needs both, besides a
  // position that uses it.
  off.Show(true);
  EXPECT_FALSE(off.d.Enabled(Moment::IDC_X));
}

TEST(FrameKeijouPage, FreshConditionsAndTheOverhangSides) {
  PageRig<Keijou> rig(kWaku);
  rig.Show();
  // Four spans and a factor of 0.5 per side are the factory values of the common frame block.
  EXPECT_EQ(rig.d.Text(Keijou::IDC_SPAN), "4");
  for (int id : {Keijou::IDC_UP_RATIO, Keijou::IDC_DN_RATIO, Keijou::IDC_LT_RATIO, Keijou::IDC_RT_RATIO})
    EXPECT_EQ(rig.d.Text(id), "0.50") << id;
  for (int id : {Keijou::IDC_UP_LINK, Keijou::IDC_DN_LINK, Keijou::IDC_LT_LINK, Keijou::IDC_RT_LINK})
    EXPECT_EQ(rig.d.Check(id), 1) << id;
  // Left and right wait for the overhang design.
  EXPECT_TRUE(rig.d.Enabled(Keijou::IDC_UP_RATIO));
  // While a side is linked its factor is editable and its fixed length is grey; the fixed mode
  // swaps the two.
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_UP_LEN));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_LT_LINK));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_LT_RATIO));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_RT_LEN));
  // A side switched to the fixed value keeps its factor.
  ASSERT_TRUE(rig.d.Click(Keijou::IDC_UP_FIX));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_UP_RATIO));
  EXPECT_TRUE(rig.d.Enabled(Keijou::IDC_UP_LEN));
  rig.d.Fill(Keijou::IDC_UP_LEN, "1.25");
  // An empty count is stored as -1, not as 0, and the check of the conditions afterwards returns a
  // message.
  rig.d.Fill(Keijou::IDC_SPAN, "");
  rig.page.UpdateCtrlData(TRUE);
  const CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  // Mode 1 is the fixed length. Both the unused factor 0.5 and the new length 1.25 are stored, so
  // switching back loses nothing.
  EXPECT_EQ(f.m_nHariModeU, 1);
  EXPECT_EQ(f.m_dHariRatioU, 0.5);
  EXPECT_EQ(f.m_dHariLenU, 1.25);
  EXPECT_EQ(f.m_nYokoSpan, -1);  // an empty count
  EXPECT_EQ(rig.jouken.CheckInputData(nullptr).IsEmpty(), false);
}

TEST(FrameKeijouPage, OverhangDesignOpensLeftAndRight) {
  PageRig<Keijou> rig(kDaik);
  // Set before Show, because the left and right sides are enabled from the conditions. Their
  // lengths stay grey all the same, as both sides are still linked.
  rig.jouken.GetJoukenFrm()->m_bHaridasi = 1;
  rig.Show();
  EXPECT_TRUE(rig.d.Enabled(Keijou::IDC_LT_LINK));
  EXPECT_TRUE(rig.d.Enabled(Keijou::IDC_LT_RATIO));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_LT_LEN));
  // The conditions dialog's check box off: the facing check is off too.
  rig.jouken.m_bCalc = 0;
  rig.Show(false);
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_LT_LINK));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_LT_RATIO));
  EXPECT_FALSE(rig.d.Enabled(Keijou::IDC_SPAN));
}

TEST(FramePlatePage, CaptionsFollowTheFrameKind) {
  Env env;
  CHanJouken jouken;
  jouken.m_nKindHan = kDaik;
  CHanJoukenFrmPlateDlg page;
  ASSERT_TRUE(page.Create(CHanJoukenFrmPlateDlg::IDD));
  // This page takes a second argument in SetData and has its captions set by ShowCaptions, so the
  // test creates it by hand instead of through PageRig and must also destroy the window itself.
  page.SetData(&jouken, nullptr);
  page.ShowCaptions();
  DialogDriver d(page);
  EXPECT_EQ(d.Text(5382), "b・b1");
  // The expected caption is built from the name the conditions give for this kind, so the test
  // pins the fixed ending and the use of that name, not the name itself.
  EXPECT_EQ(d.Text(CHanJoukenFrmPlateDlg::IDC_GROUP), jouken.GetJoukenFrm()->GetWakuzaiName(false) + "面の全面積の算出方法");
  page.SetEnableControl(FALSE);
  EXPECT_FALSE(d.Enabled(CHanJoukenFrmPlateDlg::IDC_WIDTH));
  page.DestroyWindow();
}
}  // namespace
