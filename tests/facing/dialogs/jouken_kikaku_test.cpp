// The page "検討規格" of the facing conditions and its product
// and cost sub-pages, driven through the conditions dialog.
#include <vector>

#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_cost_pages.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_kikaku_dlg.h"
#include "facing/dialogs/han_jouken_niji_cost_dlg.h"
#include "facing/dialogs/han_jouken_daik_danmen_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"

namespace {
using facing_dlg_test::Env;
using KDlg = CHanJoukenDlg;
using KikakuPg = CHanJoukenKikakuDlg;

// The conditions dialog of a kind with no size ticked, opened on its
// "検討規格" tab.
struct KikakuRig : facing_dlg_test::JoukenDlgRig {
  // Clears the flags in m_Use but not the ticks on the frame rows; tests on a frame kind that need
  // those empty clear them themselves.
  explicit KikakuRig(int kind) : JoukenDlgRig(kind) {
    for (int i = 0; i < CHanUse::kFlags; ++i) jouken.m_Use.m_nFlag[i] = 0;
  }
  void Open() {
    // Bound kinds have no type tab, so the sizes tab moves up by one: tab 1 for kind 19, tab 2 for
    // kind 12. The check below stops Open on a wrong page, but a failed ASSERT in a helper returns
    // from the helper only, not from the test.
    JoukenDlgRig::Open(KDlg::IsBoundKind(jouken.m_nKindHan) ? 1 : 2);
    ASSERT_EQ(dlg.CurrentPage(), 1116u);
  }
  KikakuPg& Page() { return *static_cast<KikakuPg*>(dlg.Page(KikakuPg::IDD)); }
  // Hides the rig's PageDriver that takes an id; in this rig the name means the page 1116 itself.
  DialogDriver PageDriver() { return DialogDriver(Page()); }
  DialogDriver Sub(UINT id) { return DialogDriver(*Page().SubPage(id)); }
  // The flag comes from the working copy but the kind from the original conditions, so this holds
  // only as long as a test does not change the kind in the dialog.
  int Flag(int i) { return dlg.Working().m_Use.GetFlag(jouken.m_nKindHan, i); }
};

// Each kind shows one sub-page, and several kinds can share one, as 8 and 29 do with 1120. The box
// controls and the placement choice are separate questions: kind 23 has the first without the
// second.
TEST(KikakuPage, SubPageAndFrameControlsByKind) {
  struct Case {
    int kind;
    UINT sub;
    bool box, placement;
  };
  const Case cases[] = {{0, 1113, true, true},    {17, 1220, true, true},   {23, 1274, true, false},
                        {37, 1468, false, false}, {8, 1120, false, false},  {12, 1198, false, false},
                        {34, 1429, false, false}, {35, 1445, false, false}, {29, 1120, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    KikakuRig rig(c.kind);
    rig.Open();
    EXPECT_EQ(rig.Page().SubPageId(), c.sub);
    // The sub-pages exist side by side, so the check covers the hidden ones as well as the one on
    // show.
    for (UINT id : {1113u, 1220u, 1274u, 1468u, 1120u, 1198u, 1429u, 1445u})
      EXPECT_EQ(rig.Page().SubPage(id)->IsWindowVisible() != FALSE, id == c.sub) << id;
    DialogDriver p = rig.PageDriver();
    EXPECT_EQ(p.Visible(KikakuPg::IDC_HAKO), c.box);
    EXPECT_EQ(p.Visible(KikakuPg::IDC_HAITI1), c.placement);
  }
}

// Follows two edits on the trapezoid page from the screen into the working copy: the placement
// mode and the rows taken over from the reference. A second rig repeats the reference with Cancel,
// starting again from rows without ticks.
TEST(KikakuPage, TrapezoidBulkAssignmentAndPlacementMode) {
  KikakuRig rig(17);
  // With all ticks cleared, the later IsSelect can be true only through the rows taken from the
  // database.
  for (CDataDaik& row : rig.jouken.m_Daik.m_AryDaik.m_Data) row.m_bKentou = 0;
  rig.Open();
  // "芯かぶりから計算" swaps the typed column at once; the conditions take it on save.
  CSpreadSheet60* g = rig.Page().SubPage(1220)->Item<CSpreadSheet60>(CHanJoukenDaikDanmenDlg::IDC_GRID);
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(sheet::GetLock(*g, 7, 1));
  ASSERT_TRUE(rig.PageDriver().Click(KikakuPg::IDC_HAITI1));
  EXPECT_TRUE(sheet::GetLock(*g, 7, 1));
  EXPECT_FALSE(sheet::GetLock(*g, 8, 1));
  // The columns have already changed on screen, but the mode is still the old one because the page
  // has not been left.
  EXPECT_EQ(rig.dlg.Working().m_Daik.m_nHaitiMode, 0);
  rig.Leave();
  EXPECT_EQ(rig.dlg.Working().m_Daik.m_nHaitiMode, 1);
  ASSERT_TRUE(rig.d.Select(KDlg::IDC_TAB, 2));
  // The page is shown again from the saved mode, so the lock has to come back without a click.
  EXPECT_TRUE(sheet::GetLock(*g, 7, 1));
  // "規格参照" then "一括代入": the database's ten rows with their ticks.
  rig.env.desk->ScriptDialog(CHanWakuDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(rig.PageDriver().Click(KikakuPg::IDC_REF));
  rig.Leave();
  const CHanJouken& w = rig.dlg.Working();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.m_Daik.m_AryDaik.m_Data[i].m_bKentou, rig.waku.m_AryDaik.m_Data[i].m_bKentou) << i;
  EXPECT_TRUE(w.IsSelect(&rig.niji));
  // Cancel in the reference view changes nothing.
  KikakuRig cancel(17);
  for (CDataDaik& row : cancel.jouken.m_Daik.m_AryDaik.m_Data) row.m_bKentou = 0;
  cancel.Open();
  cancel.env.desk->ScriptDialog(CHanWakuDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  ASSERT_TRUE(cancel.PageDriver().Click(KikakuPg::IDC_REF));
  cancel.Leave();
  EXPECT_FALSE(cancel.dlg.Working().IsSelect(&cancel.niji));
}

// The grid has one row for each slot of the database, and empty ones are hidden instead of left
// out. Row numbers therefore stay tied to the flags: row 1 is flag 0, row 2 is flag 1.
TEST(SprayCostPages, OneTickAtATimeAndEmptySlotsHidden) {
  KikakuRig rig(12);
  rig.Open();
  DialogDriver sub = rig.Sub(CHanJoukenFukiDlg::IDD);
  GridDriver g(sub.Dialog(), CHanSprayChoicePage::IDC_GRID);
  const int n = rig.fuki.GetFukiDataMax(12);
  ASSERT_EQ(g.Grid()->GetMaxRows(), n);
  // The last mortar slot is empty: hidden.
  EXPECT_TRUE(g.Grid()->IsRowHidden(n));
  EXPECT_FALSE(g.Grid()->IsRowHidden(1));
  ASSERT_TRUE(g.Click(1, 1));
  ASSERT_TRUE(g.Click(1, 2));  // ticking B unticks A
  EXPECT_EQ(sheet::GetTextInt(*g.Grid(), 1, 1, 0), 0);
  EXPECT_EQ(sheet::GetTextInt(*g.Grid(), 1, 2, 0), 1);
  rig.Leave();
  EXPECT_EQ(rig.Flag(0), 0);
  EXPECT_EQ(rig.Flag(1), 1);
  // The switch is on, so this OK is accepted only because the one remaining tick was saved as a
  // flag.
  rig.d.OK();
  EXPECT_TRUE(rig.d.Ended());
}

TEST(SprayCostPages, LongLifeHeadingsAndTheSwitchOff) {
  KikakuRig rig(33);
  // Set before Open, so the page is built with the switch already off. Headings and rows still
  // have to be filled in; only the use of the grid is blocked.
  rig.jouken.m_bCalc = 0;
  rig.Open();
  DialogDriver sub = rig.Sub(CHanJoukenCjmDlg::IDD);
  CSpreadSheet60& g = *sub.Dialog().Item<CSpreadSheet60>(CHanSprayChoicePage::IDC_GRID);
  EXPECT_EQ(sheet::GetTextStr(g, 7, -999), "敷設工\n(m2/日)");
  EXPECT_FALSE(g.IsWindowEnabled());
  EXPECT_EQ(sheet::GetForeColor(g, 1, 1), RGB(128, 128, 128));
}

// This page offers nothing to tick. The rig cleared all flags, so the ones found after leaving
// were set by the page's own save.
TEST(HalCostPage, EveryRowIsUsed) {
  KikakuRig rig(37);
  rig.Open();
  const int n = rig.niji.GetNijiDataMax(37);
  // Without at least one row the loop at the end would pass without checking anything.
  ASSERT_GT(n, 0);
  CSpreadSheet60& g = *rig.Page().SubPage(1468)->Item<CSpreadSheet60>(CHanJoukenHalDlg::IDC_GRID);
  EXPECT_EQ(g.GetMaxRows(), n);
  EXPECT_EQ(sheet::GetTextStr(g, 1, 1), rig.niji.GetNijiData(37, 0).KikakuName);
  rig.Leave();
  for (int i = 0; i < n; ++i) EXPECT_EQ(rig.Flag(i), 1) << i;
}

// The grid lists only the rows of the chosen type, so a grid row is not a database index. The test
// collects the matching indices itself and uses them to translate: if they were 0 and 3, ticking
// grid row 2 would have to set flag 3.
TEST(NijiCostPage, LlTypeListsItsRowsOnly) {
  KikakuRig rig(8);
  rig.jouken.m_Niji.m_Llh.LlType = 0;
  // The database rows of the PN type, in order.
  std::vector<int> pn;
  for (int i = 0; i < rig.niji.GetNijiDataMax(8); ++i)
    if (rig.niji.GetNijiData(8, i).IntPrm == 0) pn.push_back(i);
  // Two rows are needed because the test ticks the second one.
  ASSERT_GE(pn.size(), 2u);
  rig.Open();
  DialogDriver sub = rig.Sub(CHanJoukenNijiDlg::IDD);
  GridDriver g(sub.Dialog(), CHanJoukenNijiDlg::IDC_GRID);
  EXPECT_EQ(g.Grid()->GetMaxRows(), static_cast<long>(pn.size()));
  EXPECT_EQ(sub.Text(CHanJoukenNijiDlg::IDC_TYPE0), "PN型(PNタイプ)");
  ASSERT_TRUE(g.Click(1, 2));
  rig.Leave();
  // Runs over the whole database, so a flag set on a row of the other type, which the grid does
  // not show, is noticed too.
  for (int i = 0; i < rig.niji.GetNijiDataMax(8); ++i) EXPECT_EQ(rig.Flag(i), i == pn[1] ? 1 : 0) << i;
}

// Changing the type fills the grid with other rows, so the ticks of the old type have to be stored
// at that moment or they would be lost. The type itself is stored only when the page is left.
TEST(NijiCostPage, PrestNetTypeSwitchKeepsTheTicks) {
  KikakuRig rig(19);
  rig.Open();
  auto& page = *static_cast<CHanJoukenNijiDlg*>(rig.Page().SubPage(1120));
  DialogDriver sub(page);
  EXPECT_EQ(sub.Text(CHanJoukenNijiDlg::IDC_TYPE0), "鋼棒型");
  EXPECT_EQ(CHanJoukenNijiDlg::KindBitmap(19, page.ShownType()), 1239);
  // Ticks the rows of the type on show only; the flags of the wire rows have to stay 0.
  ASSERT_TRUE(sub.Click(CHanJoukenNijiDlg::IDC_ALL_ON));
  ASSERT_TRUE(sub.Click(CHanJoukenNijiDlg::IDC_TYPE1));
  EXPECT_EQ(page.ShownType(), 1);
  EXPECT_EQ(CHanJoukenNijiDlg::KindBitmap(19, page.ShownType()), 1469);
  // The steel-bar ticks are in the working copy; the type waits for the save.
  for (int i = 0; i < rig.niji.GetNijiDataMax(19); ++i)
    EXPECT_EQ(rig.Flag(i), rig.niji.GetNijiData(19, i).IntPrm == 0 ? 1 : 0) << i;
  EXPECT_EQ(rig.dlg.Working().m_Niji.m_Psn.WireType, 0);
  rig.Leave();
  EXPECT_EQ(rig.dlg.Working().m_Niji.m_Psn.WireType, 1);
}
}  // namespace

namespace {
// Two unrelated points share one rig: how missing costs are shown, and that a tick made before the
// editor opens is still there after it closes.
TEST(SprayCostPages, TheTickSurvivesTheEditorAndEmptyCostsShowEmpty) {
  KikakuRig rig(12);
  // There are two marks for a missing number here, -1 for one field and NO_VALUE for the other.
  // Both have to end up as empty cells, not as numbers.
  rig.fuki.m_dataMortar[0].Hosei = -1;
  rig.fuki.m_dataMortar[0].Sekou = NO_VALUE;
  rig.Open();
  DialogDriver sub = rig.Sub(CHanJoukenFukiDlg::IDD);
  GridDriver g(sub.Dialog(), CHanSprayChoicePage::IDC_GRID);
  EXPECT_EQ(g.Text(3, 1), "");
  EXPECT_EQ(g.Text(5, 1), "");
  ASSERT_TRUE(g.Click(1, 3));
  rig.env.desk->ScriptDialog(1197, [](DialogDriver& d) { d.Cancel(); });
  ASSERT_TRUE(rig.PageDriver().Click(KikakuPg::IDC_REF));
  EXPECT_EQ(rig.env.Runs(1197), 1);
  // The page has not been left since the tick was made, so opening and cancelling the editor must
  // not put the grid back to the saved flags.
  EXPECT_EQ(sheet::GetTextInt(*g.Grid(), 1, 3, 0), 1);
  rig.Leave();
  EXPECT_EQ(rig.Flag(2), 1);
}
}  // namespace
