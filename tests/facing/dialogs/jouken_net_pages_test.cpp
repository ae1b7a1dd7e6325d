// The net pages of the facing conditions, driven through the conditions
// dialog on the spider-net, HD-net and power-net rows of its working copy.
#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_net_pages.h"
#include "facing/dialogs/han_jouken_pwn_pages.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"

namespace {
using facing_dlg_test::Env;
using NDlg = CHanJoukenDlg;
using SlopePg = CHanNetSlopePage;

// The dialog on a net kind; message boxes are recorded and answered.
struct NetRig : facing_dlg_test::JoukenDlgRig {
  // Collects each message box as caption and text joined by a bar, so a single comparison checks
  // both, and an empty list proves that nothing was asked.
  std::vector<CString> questions;
  // The reply given to every box; it is read at the time of the call, so a test can change it
  // between two questions.
  int answer = IDYES;
  explicit NetRig(int kind) : JoukenDlgRig(kind) {
    // The handler captures this rig by address, so it works only while the rig stays where it was
    // built.
    env.ui->SetAnswerer([this](const MessageBoxCall& c) {
      questions.push_back(c.caption + "|" + c.text);
      return answer;
    });
  }
  DialogDriver Page(UINT id) { return PageDriver(id); }
};

// What differs between the net kinds when they go through the same test: where the page is, which
// controls take the range of angles and which letter the question uses for the angle.
struct NetKind {
  int kind, tab;
  UINT page;
  int start, end;
  const char* angle;
};
// The first two kinds share the control ids of the common net page; the power net has its own set
// and asks about β instead of α.
const NetKind kNetKinds[] = {
    {9, 2, CHanJoukenKmnNakanukeDlg::IDD, CHanJoukenNetNakanukeDlg::IDC_START, CHanJoukenNetNakanukeDlg::IDC_END, "α"},
    {18, 2, CHanJoukenHdnNakanukeDlg::IDD, CHanJoukenNetNakanukeDlg::IDC_START, CHanJoukenNetNakanukeDlg::IDC_END, "α"},
    {24, 2, CHanJoukenPwnNakanukeDlg::IDD, CHanJoukenPwnNakanukeDlg::IDC_START, CHanJoukenPwnNakanukeDlg::IDC_END, "β"},
};

TEST(NetPages, SlopeSubstitutionRoundsThetaDown) {
  for (const NetKind& k : kNetKinds) {
    SCOPED_TRACE(k.kind);
    NetRig rig(k.kind);
    rig.Open(k.tab);
    DialogDriver p = rig.Page(k.page);
    // The angle form has to be chosen first, because θ cannot be typed while the slope is given as
    // a ratio.
    ASSERT_TRUE(p.Click(SlopePg::IDC_ANGLE));
    // No θ: nothing is asked.
    ASSERT_TRUE(p.Click(SlopePg::IDC_KOUBAI_SET));
    EXPECT_TRUE(rig.questions.empty());
    ASSERT_TRUE(p.Fill(SlopePg::IDC_THETA, "34.9"));
    ASSERT_TRUE(p.Click(SlopePg::IDC_KOUBAI_SET));
    ASSERT_EQ(rig.questions.size(), 1u);
    EXPECT_EQ(rig.questions[0], CString("勾配の代入|勾配") + k.angle +
                                    "の最小角度に 1 (°)、最大角度に　θ = 34 (°)　を代入します。よろしいですか？");
    // Both ends are written only after the question has been answered, here with the rig's default
    // yes.
    EXPECT_EQ(p.Value(k.start), 1.0);
    EXPECT_EQ(p.Value(k.end), 34.0);
  }
}

// Of ratio and angle one is typed and the other is greyed and calculated. The test goes both ways
// and compares the texts, so the number of decimals counts as well: two for N, one for θ.
TEST(NetPages, TheOtherSlopeValueFollows) {
  // θ = 45°: N = 1 / tan 45° = 1.00. N = 1.5: θ = atan(1 / 1.5) = 33.69° → 33.7.
  for (const NetKind& k : kNetKinds) {
    SCOPED_TRACE(k.kind);
    NetRig rig(k.kind);
    rig.Open(k.tab);
    DialogDriver p = rig.Page(k.page);
    ASSERT_TRUE(p.Click(SlopePg::IDC_ANGLE));
    EXPECT_FALSE(p.Enabled(SlopePg::IDC_N));
    ASSERT_TRUE(p.Fill(SlopePg::IDC_THETA, "45"));
    EXPECT_EQ(p.Text(SlopePg::IDC_N), "1.00");
    ASSERT_TRUE(p.Click(SlopePg::IDC_RATIO));
    EXPECT_FALSE(p.Enabled(SlopePg::IDC_THETA));
    ASSERT_TRUE(p.Fill(SlopePg::IDC_N, "1.5"));
    EXPECT_EQ(p.Text(SlopePg::IDC_THETA), "33.7");
    // Ratio chosen with N emptied empties θ.
    ASSERT_TRUE(p.Fill(SlopePg::IDC_N, ""));
    EXPECT_EQ(p.Text(SlopePg::IDC_THETA), "");
  }
}

// The button for the back-calculated values depends on the terrain. Each kind therefore gets two
// rigs, one with the default terrain, where the button is hidden, and one where a result is
// present.
TEST(NetPages, BackCalculatedValuesAskCohesionFirst) {
  for (const NetKind& k : kNetKinds) {
    SCOPED_TRACE(k.kind);
    NetRig none(k.kind);
    none.Open(k.tab);
    EXPECT_FALSE(none.Page(k.page).Visible(SlopePg::IDC_GYAKU));

    NetRig rig(k.kind);
    rig.tikei.m_bGyaku = 1;
    rig.tikei.m_dGyakuC = 10;
    rig.tikei.m_dGyakuFai = 30;
    rig.Open(k.tab);
    DialogDriver p = rig.Page(k.page);
    ASSERT_TRUE(p.Click(SlopePg::IDC_GYAKU));
    ASSERT_EQ(rig.questions.size(), 1u);
    EXPECT_EQ(rig.questions[0],
              "C,φの代入|粘着力Cと内部摩擦角φに　C = 10.00 (kN/m2), φ = 30.00 (°)　を代入します。よろしいですか？");
    // The two ids belong to different enumerations, so both are turned into int to give the
    // conditional one common type.
    const int phi = k.kind == 24 ? int{CHanJoukenPwnNakanukeDlg::IDC_PHI} : int{CHanJoukenNetNakanukeDlg::IDC_PHI};
    EXPECT_EQ(p.Value(SlopePg::IDC_C), 10.0);
    EXPECT_EQ(p.Value(phi), 30.0);
    rig.Leave();
    // Each net kind keeps its soil values in its own row, so the value is read from the row of the
    // kind under test.
    const double c = k.kind == 9 ? rig.dlg.Working().m_Niji.m_Kmn.SoilC
                     : k.kind == 18 ? rig.dlg.Working().m_Niji.m_Hdn.SoilC
                                    : rig.dlg.Working().m_Niji.m_Pwn.SoilC;
    EXPECT_EQ(c, 10.0);
  }
}

// Neither picker is followed by a tab change before its result is checked, so the row has to be
// written when the picker closes, not when the page is saved.
TEST(NetPages, PickersWriteTheRowAtOnce) {
  NetRig rig(9);
  // A real value to start with, so the later NO_VALUE shows that the confirmation emptied it.
  rig.jouken.m_Niji.m_Kmn.SoilGamma = 18;
  rig.Open(2);
  DialogDriver p = rig.Page(CHanJoukenKmnNakanukeDlg::IDD);
  // "地層値" confirmed without a row empties the three soil values.
  rig.env.desk->ScriptDialog(CHanRefTisoDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(p.Click(SlopePg::IDC_TISO));
  EXPECT_EQ(p.Text(CHanJoukenNetNakanukeDlg::IDC_GAMMA), "");
  EXPECT_EQ(rig.dlg.Working().m_Niji.m_Kmn.SoilGamma, NO_VALUE);
  rig.env.desk->ScriptDialog(CHanRefKoubaiDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  ASSERT_TRUE(p.Click(SlopePg::IDC_NORIMEN));
  EXPECT_EQ(rig.env.Runs(CHanRefKoubaiDlg::IDD), 1);
}

// The reduction of the HD net has no visible control, yet the page holding it is saved like the
// others. The 0.7 has to come through that save unchanged.
TEST(NetPages, HdNetKeepsItsHiddenReductionAndNetWeightRow) {
  NetRig rig(18);
  rig.jouken.m_Niji.m_Hdn.Teigen = 0.7;
  rig.jouken.m_Niji.m_Hdn.m_Ami.WeightOn = 0;
  rig.Open(2);
  EXPECT_FALSE(rig.Page(CHanJoukenHdnNakanukeDlg::IDD).Visible(CHanJoukenNetNakanukeDlg::IDC_TEIGEN));
  // This tab change is what saves the first page; the net page is saved later by Leave.
  ASSERT_TRUE(rig.d.Select(NDlg::IDC_TAB, 3));
  DialogDriver net = rig.Page(CHanJoukenHdnNetDlg::IDD);
  EXPECT_FALSE(net.Enabled(CHanJoukenNetAmiDlg::IDC_OMEGA));
  ASSERT_TRUE(net.Click(CHanJoukenNetAmiDlg::IDC_WEIGHT));
  EXPECT_TRUE(net.Enabled(CHanJoukenNetAmiDlg::IDC_OMEGA));
  // Entered on the net page, but stored in the HD-net row itself and not in its m_Ami part like
  // the weight switch.
  ASSERT_TRUE(net.Fill(CHanJoukenNetAmiDlg::IDC_KATA, "45"));
  rig.Leave();
  const CDataHdn& h = rig.dlg.Working().m_Niji.m_Hdn;
  EXPECT_EQ(h.Teigen, 0.7);
  EXPECT_EQ(h.m_Ami.WeightOn, 1);
  EXPECT_EQ(h.MakikomiKata, 45.0);
}

// The setting of the repeated search decides which thickness mode is possible. At 0 a stored mode
// 0 is replaced by 1, at 1 it stays and the other mode can be chosen, and at 2 it stays but the
// depth choice is greyed.
TEST(PwnPages, SlipThicknessFollowsTheRepeatedSearch) {
  struct Case {
    int repeat, stored, shown, saved;
    bool depthEnabled;
  };
  for (const Case& c : {Case{0, 0, 1, 1, false}, Case{1, 0, 0, 0, true}, Case{2, 0, 0, 0, false}}) {
    SCOPED_TRACE(c.repeat);
    NetRig rig(24);
    // Takes three values, 0, 1 and 2, in spite of the prefix of its name; treating it as a yes or
    // no would merge the last two cases.
    rig.tikei.m_bRepeat = c.repeat;
    rig.jouken.m_Niji.m_Pwn.TMode = c.stored;
    rig.Open(3);
    DialogDriver p = rig.Page(CHanJoukenPwnHaniDlg::IDD);
    EXPECT_EQ(p.Check(CHanJoukenPwnHaniDlg::IDC_T_SET), c.shown);
    EXPECT_EQ(p.Enabled(CHanJoukenPwnHaniDlg::IDC_T_DEPTH), c.depthEnabled);
    EXPECT_EQ(p.Enabled(CHanJoukenPwnHaniDlg::IDC_T), c.shown == 1);
    rig.Leave();
    // In the first case the replaced mode is saved although the user touched nothing: opening and
    // leaving the page turns the stored 0 into 1.
    EXPECT_EQ(rig.dlg.Working().m_Niji.m_Pwn.TMode, c.saved);
  }
}

// The edits are spread over two pages but belong to one power-net row. The change to tab 4 saves
// the first page and Leave saves the second, and neither save may undo the other.
TEST(PwnPages, DeltaAndNetFields) {
  NetRig rig(24);
  rig.Open(2);
  DialogDriver p = rig.Page(CHanJoukenPwnNakanukeDlg::IDD);
  EXPECT_FALSE(p.Enabled(CHanJoukenPwnNakanukeDlg::IDC_DELTA));
  // Opens the delta edit, which is greyed until a value of its own is asked for.
  ASSERT_TRUE(p.Click(CHanJoukenPwnNakanukeDlg::IDC_DELTA_SET));
  ASSERT_TRUE(p.Fill(CHanJoukenPwnNakanukeDlg::IDC_DELTA, "30"));
  ASSERT_TRUE(rig.d.Select(NDlg::IDC_TAB, 4));
  DialogDriver net = rig.Page(CHanJoukenPwnNetDlg::IDD);
  ASSERT_TRUE(net.Fill(CHanJoukenPwnNetDlg::IDC_DR, "200"));
  ASSERT_TRUE(net.Fill(CHanJoukenPwnNetDlg::IDC_NAME, "ネットA"));
  rig.Leave();
  const CDataPwn& w = rig.dlg.Working().m_Niji.m_Pwn;
  EXPECT_EQ(w.DeltaMode, 1);
  EXPECT_EQ(w.DeltaSitei, 30.0);
  EXPECT_EQ(w.m_Ami.DR, 200.0);
  EXPECT_EQ(w.m_Ami.AmiName, "ネットA");
}
}  // namespace
