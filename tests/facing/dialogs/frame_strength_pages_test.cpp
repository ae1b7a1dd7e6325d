// The strength pages of the frame conditions: allowable stresses and the
// cast frame's limit-state strengths and safety factors.
#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_jouken_frm_ouryoku_dlg.h"
#include "facing/dialogs/han_jouken_waku_seinou_dlg.h"
#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using O = CHanJoukenFrmOuryokuDlg;
using S = CHanJoukenWakuSeinouDlg;

// Like the rig of the other frame pages, with a product database passed as well. The page works on
// this very object: a test may change rig.db after construction and the next reference dialog
// shows the change. Both db and jouken are declared before the page, so they outlive it.
template <class Page>
struct StrengthRig {
  Env env;
  CHanJouken jouken;
  CHanDBWaku db;
  Page page;
  DialogDriver d{page};
  explicit StrengthRig(int kind) {
    jouken.m_nKindHan = kind;
    jouken.m_bCalc = 1;
    EXPECT_TRUE(page.Create(Page::IDD));
    page.SetData(&jouken, &db);
    page.ShowWindow(SW_SHOW);
  }
  ~StrengthRig() { page.DestroyWindow(); }
  void Show(bool enable = true) {
    page.UpdateCtrlData(FALSE);
    page.SetEnableControl(enable);
  }
};

TEST(FrameOuryokuPage, TrapezoidFrameKeepsOnlyTheStresses) {
  StrengthRig<O> rig(17);
  // The factory value is 0, so 1 reveals whether saving from the hidden radio buttons resets the
  // setting. It must come through load and save unchanged.
  rig.jouken.GetJoukenFrm()->m_nSendanOuryoku = 1;
  rig.Show();
  EXPECT_TRUE(rig.d.Visible(O::IDC_GRID));
  EXPECT_TRUE(rig.d.Visible(O::IDC_REFER));
  EXPECT_FALSE(rig.d.Visible(O::IDC_TAU0));
  EXPECT_FALSE(rig.d.Visible(O::IDC_SC_GROUP));
  rig.page.UpdateCtrlData(TRUE);
  EXPECT_EQ(rig.jouken.GetJoukenFrm()->m_nSendanOuryoku, 1);
  StrengthRig<O> cast(0);
  cast.Show();
  EXPECT_TRUE(cast.d.Visible(O::IDC_TAU0));
  EXPECT_EQ(cast.d.Text(O::IDC_SC_GROUP), "モルタルが受けるせん断力 Sc の算出式");
}

TEST(FrameOuryokuPage, DeleteClearsAndTheReferenceFillsTheRow) {
  StrengthRig<O> rig(0);
  CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  f.m_Ouryoku.m_dTauOa = 0.8;
  rig.Show();
  GridDriver g(rig.page, O::IDC_GRID);
  // Column 4 of the single row is the bond stress, set to 0.8 above.
  ASSERT_TRUE(g.Click(4, 1));
  // 46 is the virtual key code of Delete. The emptied cell is saved as NO_VALUE, not as zero.
  ASSERT_TRUE(g.Key(46));
  rig.page.UpdateCtrlData(TRUE);
  EXPECT_EQ(f.m_Ouryoku.m_dTauOa, NO_VALUE);
  // A picked row whose bond stress is unset writes an empty cell.
  rig.db.m_Ouryoku[0][1].m_dSigmaCk = 21.0;
  rig.db.m_Ouryoku[0][1].m_dTauOa = NO_VALUE;
  rig.env.desk->ScriptDialog(CHanOuryokuDlg::IDD, [](DialogDriver& d) {
    GridDriver p(d.Dialog(), CHanOuryokuDlg::IDC_GRID);
    // Grid rows count from 1 and the array from 0, so row 2 is the entry [0][1] changed above.
    ASSERT_TRUE(p.Click(1, 2));
    d.OK();
  });
  ASSERT_TRUE(rig.d.Click(O::IDC_REFER));
  EXPECT_EQ(g.Text(1, 1), "21.0000");
  EXPECT_EQ(g.Text(4, 1), "");
}

TEST(WakuSeinouPage, WithoutStirrupsTheirFactorsAreLockedButKept) {
  StrengthRig<S> rig(0);
  CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  // The factory table has the 400 row checked with stirrups in use, which would make
  // IsKentouStirrup true. Clearing the check on every row takes stirrups out without touching
  // their settings.
  for (auto& row : rig.jouken.m_Waku.m_AryWaku.m_Data) row.m_bKentou = 0;
  ASSERT_FALSE(f.IsKentouStirrup());
  f.m_Anzen.m_dGammaBVsd = 1.1;
  rig.Show();
  GridDriver g(rig.page, S::IDC_GRID);
  // The stirrup cells are locked and coloured, yet the factor 1.1 is still shown, so it is kept
  // for when stirrups return.
  EXPECT_TRUE(sheet::GetLock(*g.Grid(), 4, 3));
  EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 4, 4), S::kStirrupOff);
  EXPECT_EQ(g.Text(4, 3), "1.1000");
  EXPECT_FALSE(rig.d.Enabled(S::IDC_FWYK));
  EXPECT_FALSE(rig.d.Enabled(S::IDC_REF_STIRRUP));
  // The factory material is 0, for which the group title, the column heading and the row text all
  // speak of mortar.
  EXPECT_EQ(rig.d.Text(S::IDC_MATERIAL_GROUP), "モルタル");
  EXPECT_EQ(g.Text(1, -999), "ﾓﾙﾀﾙ\nγc");
  EXPECT_EQ(g.Text(3, 2), "モルタルが負担するせん断力 (Vcd用)");
}

TEST(WakuSeinouPage, ReferencesWriteTheConditionsAtOnce) {
  StrengthRig<S> rig(0);
  CHanJoukenFrm& f = *rig.jouken.GetJoukenFrm();
  rig.Show();
  // OK without a click takes the row that is current when the dialog opens, here the one with
  // 18.0.
  rig.env.desk->ScriptDialog(CHanRefConcDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(rig.d.Click(S::IDC_REF_CONC));
  // No UpdateCtrlData(TRUE) comes before this check: the reference writes the conditions itself
  // and refreshes the edit too.
  EXPECT_EQ(f.m_Tokusei.m_dFck, 18.0);
  EXPECT_EQ(rig.d.Value(S::IDC_FCK), 18.0);
  rig.env.desk->ScriptDialog(CHanRefTekkinDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefTekkinDlg::IDC_GRID);
    ASSERT_TRUE(g.Click(1, 2));
    d.OK();
  });
  ASSERT_TRUE(rig.d.Click(S::IDC_REF_BAR));
  // One picked row fills the grade, fyk and Es together, so the three always belong to the same
  // steel.
  EXPECT_EQ(f.m_Tokusei.m_strTekkin, "SD345");
  EXPECT_EQ(f.m_Tokusei.m_dFyk, 345.0);
  EXPECT_EQ(f.m_Tokusei.m_dEs, 200.0);
  EXPECT_EQ(rig.d.Text(S::IDC_BAR_GRADE), "SD345");
  rig.env.desk->ScriptDialog(CHanAnzenDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(rig.d.Click(S::IDC_REF_ANZEN));
  EXPECT_EQ(f.m_Anzen.m_dGammaC, rig.db.m_Anzen[0].m_dGammaC);
  GridDriver g(rig.page, S::IDC_GRID);
  EXPECT_EQ(sheet::GetText(*g.Grid(), 7, 1), rig.db.m_Anzen[0].m_dGammaI);
  // Cancel in a reference changes nothing.
  f.m_Tokusei.m_dFck = 24.0;
  // The edit still shows 18.0 while the conditions now hold 24.0. The final check would therefore
  // fail if a cancelled reference took its current row, and also if the button saved the page's
  // edits first.
  rig.env.desk->ScriptDialog(CHanRefConcDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  ASSERT_TRUE(rig.d.Click(S::IDC_REF_CONC));
  EXPECT_EQ(f.m_Tokusei.m_dFck, 24.0);
}
}  // namespace
