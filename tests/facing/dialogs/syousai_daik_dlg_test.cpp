// The trapezoid-frame detailed design driven headless: tabs and result page
// by members and method, the emptied count of the decision row, the bar
// pages' messages, the output requests and what Cancel leaves.
#include "facing/dialogs/han_syousai_daik_dlg.h"

#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/dialogs/han_syousai_daik_pages.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/facing_test_util.h"

namespace {
using facing_dlg_test::Env;
using DaikHost = CHanSyousaiDaikDlg;
using DaikBars = CHanSyousaiDaikBarPage;

// The allowable-stress trapezoid frame of the frame checks (σsa 176): 3 spans
// of 2.0 m both ways, D 48 mm, its section chosen automatically at To 40.
struct DaikRig {
  Env env;
  CWnd main;
  CHanDBWaku db;
  CHanJouken j;
  CHanResultArray a;
  explicit DaikRig(int method = 1, int members = 1) {
    env.ui->SetMainWindow(&main);
    j.m_nKindHan = 17;
    j.m_bToTd = 1;
    j.m_Daik.m_nKeisan = method;
    j.m_Daik.m_Ouryoku = db.m_Ouryoku[0][1];
    j.m_Daik.m_dHakonukiD = 48.0;
    if (method == 0) {
      j.m_Daik.m_Tokusei.SetData(18.0, 22.0, "SD295A", 295.0, 200.0, "SD295A", 295.0);
      j.m_Daik.m_Anzen.Default();
    }
    a.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, 1, 40.0);
    auto* r = new CHanResultDaik;
    r->SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = 1;
    facingtest::Grid(r->m_ResDaik, 3, 2.0, 0.0, 0.0);
    r->CalcLoop(40.0, 40.0);
    r->m_nHokyoNum = members;
    a.Add(r);
  }
  ~DaikRig() { env.ui->SetMainWindow(nullptr); }
  CHanResultDaik& R() { return *static_cast<CHanResultDaik*>(a.GetAt(0)); }
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(DaikHost::IDD, std::move(script));
    DaikHost dlg;
    dlg.SetData(&a, 0);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message, LPARAM l) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == 5 && m.lParam == l;
    return n;
  }
};

DaikHost& DaikHostOf(DialogDriver& d) { return static_cast<DaikHost&>(d.Dialog()); }

// The section page: the frame in plan under the beam-model grid, the
// rectangular and the trapezoidal section beside the section grid.
TEST(SyousaiDaikDlg, SectionPagePictures) {
  using Page = CHanSyousaiDaikDanmenDlg;
  DaikRig rig;
  rig.Run([&](DialogDriver& d) {
    CDialog& page = *DaikHostOf(d).DanmenPage();
    for (auto [id, bitmap] : {std::pair{+Page::IDC_MODEL_PIC, 1231}, {+Page::IDC_VERT_PIC, 1229},
                              {+Page::IDC_HORZ_PIC, 1228}}) {
      ASSERT_NE(page.Item<CControl>(id), nullptr) << id;
      EXPECT_EQ(page.Item<CControl>(id)->Picture().bitmapId, bitmap);
      EXPECT_NE(plat::PictureTitle(bitmap), "") << bitmap;
    }
    d.Cancel();
  });
}

TEST(SyousaiDaikDlg, TabsAndResultPageFollowMembersAndMethod) {
  struct Case {
    int method, members, tabs;
    UINT third;
  };
  for (const Case& c : {Case{1, 1, 3, 1227}, Case{0, 1, 3, 1224}, Case{1, 0, 1, 1227}}) {
    DaikRig rig(c.method, c.members);
    rig.Run([&](DialogDriver& d) {
      auto* tab = d.Dialog().Item<CTabCtrl>(DaikHost::IDC_TAB);
      EXPECT_EQ(tab->GetItemCount(), c.tabs);
      EXPECT_EQ(DaikHostOf(d).BarPage()->GetTemplateId(), c.third);
      if (c.tabs == 3) {
        d.Select(DaikHost::IDC_TAB, 1);
        DialogDriver s(*DaikHostOf(d).SiatuPage());
        EXPECT_EQ(s.Text(CHanSyousaiSiatuPage::IDC_FORMULA0), "b・b1");
      }
      d.OK();
    });
    EXPECT_EQ(rig.R().GetAryTekkinSize(), 0);  // OK released the list
  }
}

// An emptied count of the decision row stores no count and leaves the row
// undecided (it was read as -32768 bars and recomputed).
TEST(SyousaiDaikDlg, EmptiedCountLeavesTheRowUndecided) {
  DaikRig rig;
  ASSERT_GT(rig.R().GetResTekkin(-1)->m_nHonsu, 1);
  rig.Run([&](DialogDriver& d) {
    d.Select(DaikHost::IDC_TAB, 2);
    DaikBars& page = *DaikHostOf(d).BarPage();
    GridDriver decide(page, DaikBars::IDC_DECISION);
    GridDriver cands(page, page.CandidateGridId());
    EXPECT_NE(decide.Text(4, 1), "");
    EXPECT_TRUE(decide.Type(3, 1, "1"));
    EXPECT_EQ(sheet::GetForeColor(*decide.Grid(), 3, 1), RGB(255, 0, 0));
    EXPECT_EQ(decide.Text(4, 1), "");
    EXPECT_TRUE(decide.Type(3, 1, ""));
    EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nHonsu, -1);
    EXPECT_EQ(decide.Text(3, 1), "");
    EXPECT_EQ(decide.Text(4, 1), "");
    EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nJudge, 0);
    // A candidate's tick decides again.
    EXPECT_TRUE(cands.Click(1, 1));
    EXPECT_EQ(decide.Text(2, 1), cands.Text(2, 1));
    DialogDriver p(page);
    for (int id : {DaikBars::IDC_LIST_PRINT, DaikBars::IDC_LIST_WORD, DaikBars::IDC_CALC_PRINT, DaikBars::IDC_CALC_WORD})
      EXPECT_TRUE(p.Click(id));
    d.Cancel();
  });
  EXPECT_EQ(rig.Sent(UM_PRINT, 3), 1);
  EXPECT_EQ(rig.Sent(UM_WORD, 6), 1);
  EXPECT_GT(rig.R().GetResTekkin(-1)->m_nHonsu, 1);
}

TEST(SyousaiDaikDlg, MessagesAndCancel) {
  DaikRig rig;
  const std::string before = facingtest::Store(rig.R(), facingtest::kCurrent);
  std::swap(rig.R().m_ResDaik.m_Daik.m_nTekkinMin, rig.R().m_ResDaik.m_Daik.m_nTekkinMax);
  rig.R().m_ResDaik.m_Daik.m_nTekkinMax = rig.R().m_ResDaik.m_Daik.m_nTekkinMin - 1;
  const std::string contradicting = facingtest::Store(rig.R(), facingtest::kCurrent);
  rig.env.desk->ScriptDialog(CHanWakuDlg::IDD, [](DialogDriver& d) { d.OK(); });
  rig.Run([&](DialogDriver& d) {
    d.Select(DaikHost::IDC_TAB, 2);
    d.Select(DaikHost::IDC_TAB, 0);
    DialogDriver(*DaikHostOf(d).DanmenPage()).Click(CHanSyousaiDaikDanmenDlg::IDC_STANDARD);
    d.Cancel();
  });
  ASSERT_GE(rig.env.Boxes(), 1u);
  EXPECT_EQ(rig.env.Box(0), DaikBars::kContradiction);
  EXPECT_EQ(facingtest::Store(rig.R(), facingtest::kCurrent), contradicting);
  EXPECT_NE(before, contradicting);
}

}  // namespace

namespace {
// 19.109's section page: the horizontal frame's overhangs stay "－" without
// the overhang design; emptying the vertical span stores it unset and
// empties L; the radio shows the centre-cover row instead of the length.
TEST(SyousaiDaikDlg, SectionPageSpansAndRows) {
  DaikRig rig;
  rig.Run([&](DialogDriver& d) {
    CHanSyousaiDaikDanmenDlg& page = *DaikHostOf(d).DanmenPage();
    GridDriver span(page, CHanSyousaiDaikDanmenDlg::IDC_SPAN);
    GridDriver section(page, CHanSyousaiDaikDanmenDlg::IDC_SECTION);
    EXPECT_EQ(span.Text(2, 3), "－");
    EXPECT_TRUE(sheet::GetLock(*span.Grid(), 2, 3));
    EXPECT_NE(span.Text(1, 5), "");
    span.MoveTo(1, 2);
    span.Key(VK_DELETE);
    EXPECT_EQ(rig.R().m_ResDaik.m_dSpan[0], NO_VALUE);
    EXPECT_EQ(span.Text(1, 5), "");
    EXPECT_TRUE(DialogDriver(page).Click(CHanSyousaiDaikDanmenDlg::IDC_FROM_COVER));
    section.Grid()->SetRow(6);
    EXPECT_TRUE(section.Grid()->GetRowHidden());
    section.Grid()->SetRow(7);
    EXPECT_FALSE(section.Grid()->GetRowHidden());
    d.Cancel();
  });
  EXPECT_DOUBLE_EQ(rig.R().m_ResDaik.m_dSpan[0], 2.0);
}
}  // namespace
