// Button "詳細設計" of the facing result dialog: which design each page and
// facing kind opens and whether the array is computed again, the cast
// frame's design opened on the selected range, and the product choices of
// the sprayed, long-life and Bask facings.
#include <string>

#include "facing/check/han_result_fuki.h"
#include "facing/check/han_hokyo.h"
#include "facing/dialogs/han_detail_route.h"
#include "facing/dialogs/han_haiti_tyousei_dlg.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_syousai_net_dlg.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/dialogs/han_syousai_product_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "facing/dialogs/han_syousai_waku_danmen_dlg.h"
#include "facing/dialogs/han_syousai_waku_dlg.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/result_dlg_rig.h"
#include "tests/facing/facing_test_util.h"

namespace {
using facing_dlg_test::Env;
using facing_dlg_test::ResultRig;
using facing_dlg_test::WakuRange;

TEST(SyousaiDispatch, RouteByPageAndFacingKind) {
  struct Case {
    int page, kind;
    HanDetail dialog;
    bool recalc;
  };
  const Case cases[] = {
      {0, 0, HanDetail::Waku, false},     {1, 9, HanDetail::Net, false},    {1, 18, HanDetail::Net, false},
      {1, 20, HanDetail::UnitNet, true},  {1, 10, HanDetail::Niji, true},   {1, 19, HanDetail::Niji, true},
      {2, 12, HanDetail::Fuki, false},    {3, 17, HanDetail::Daik, false},  {4, 23, HanDetail::Rtf, false},
      {5, 24, HanDetail::Gtf, true},      {6, 33, HanDetail::Cjm, false},   {7, 35, HanDetail::Bask, false},
      {8, 36, HanDetail::None, false},
  };
  for (const Case& c : cases) {
    const HanDetailRoute r = HanDetailRouteOf(c.page, c.kind);
    EXPECT_EQ(r.dialog, c.dialog) << c.page << "/" << c.kind;
    EXPECT_EQ(r.recalc, c.recalc) << c.page << "/" << c.kind;
  }
}

// An OK in the cast frame's design changes the range; Cancel of the result
// dialog still puts back the array as it was at its opening.
TEST(SyousaiDispatch, FrameDesignOnTheSelectedRange) {
  ResultRig rig;
  rig.slips[0].Add(WakuRange(4));
  rig.slips[0].Add(WakuRange(4));
  rig.Bind();
  const std::string before = facingtest::Store(*rig.slips[0].GetAt(1), facingtest::kCurrent);
  rig.env.desk->ScriptDialog(CHanSyousaiWakuDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(rig.slips[0].m_nSelect, 1);
    auto& host = static_cast<CHanSyousaiWakuDlg&>(d.Dialog());
    GridDriver span(*host.DanmenPage(), CHanSyousaiWakuDanmenDlg::IDC_SPAN);
    EXPECT_TRUE(span.Type(1, 2, "2.500"));
    d.OK();
  });
  rig.Run(1, 0, 0, [&](DialogDriver& d) {
    static_cast<CHanResultDlg&>(d.Dialog()).SelectHani(2);
    EXPECT_TRUE(d.Click(CHanResultDlg::IDC_DETAIL));
    EXPECT_EQ(rig.env.Runs(CHanSyousaiWakuDlg::IDD), 1);
    auto* r = static_cast<CHanResultWaku*>(rig.slips[0].GetAt(1));
    EXPECT_DOUBLE_EQ(r->m_ResWaku.m_dSpan[0], 2.5);
    d.Cancel();
  });
  EXPECT_EQ(facingtest::Store(*rig.slips[0].GetAt(1), facingtest::kCurrent), before);
}

// The mortar table of the factory database: every row a candidate.
struct SprayRig {
  Env env;
  CHanDBFuki db;
  CHanJouken j;
  CHanResultFuki r;
  SprayRig() {
    j.m_nKindHan = 12;
    r.SetData(&j, nullptr, nullptr, &db, nullptr, nullptr);
    r.m_Res.Data = db.GetFukiData(12, 0);
  }
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(CHanSyousaiFukiDlg::IDD, std::move(script));
    CHanSyousaiFukiDlg dlg;
    dlg.SetData(&r);
    return static_cast<int>(dlg.DoModal());
  }
};

TEST(SyousaiProductDlg, TickChoosesAndCancelRestores) {
  SprayRig rig;
  const CString first = rig.db.GetFukiData(12, 0).KikakuName;
  const CString second = rig.db.GetFukiData(12, 1).KikakuName;
  ASSERT_NE(first, second);
  const std::string before = facingtest::Store(rig.r, facingtest::kCurrent);
  rig.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanSyousaiFukiDlg::IDC_GRID);
    EXPECT_EQ(d.Dialog().GetWindowText(), "のり面工の詳細設計");
    EXPECT_EQ(g.Grid()->GetMaxRows(), rig.db.GetFukiDataMax(12));
    EXPECT_EQ(g.Text(1, 1), "1");
    EXPECT_EQ(g.Text(2, 2), second);
    EXPECT_TRUE(g.Click(1, 2));
    EXPECT_EQ(g.Text(1, 1), "0");
    EXPECT_EQ(g.Text(1, 2), "1");
    EXPECT_EQ(rig.r.m_Res.Data.KikakuName, second);
    EXPECT_TRUE(g.Click(1, 2));  // the chosen row stays chosen
    EXPECT_EQ(g.Text(1, 2), "1");
    d.Cancel();
  });
  EXPECT_EQ(rig.r.m_Res.Data.KikakuName, first);
  EXPECT_EQ(facingtest::Store(rig.r, facingtest::kCurrent), before);
}

TEST(SyousaiProductDlg, OkKeepsTheChoiceAndReleasesTheList) {
  SprayRig rig;
  const CString second = rig.db.GetFukiData(12, 1).KikakuName;
  EXPECT_EQ(rig.Run([](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanSyousaiFukiDlg::IDC_GRID);
    g.Click(1, 2);
    d.OK();
  }), IDOK);
  EXPECT_EQ(rig.r.m_Res.Data.KikakuName, second);
  EXPECT_TRUE(rig.r.m_aryRes.empty());
  // Without a database there are no products: an empty grid, OK keeps the product.
  SprayRig bare;
  bare.r.m_pDBFuki = nullptr;
  const CString kept = bare.r.m_Res.Data.KikakuName;
  bare.Run([](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanSyousaiFukiDlg::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 0);
    d.OK();
  });
  EXPECT_EQ(bare.r.m_Res.Data.KikakuName, kept);
}

}  // namespace

namespace {
// Member rows: [1] of range 1 at 1.000 m, [2] and [3] of range 0 at 2.350
// and 3.000 m from the crest; three frame lines 1.200 m apart, the upper
// overhang 0.500 m. The first member of the range and line 1 start ticked.
TEST(HaitiTyouseiDlg, StartPositionOfLineAndMember) {
  struct Case {
    int range;
    std::function<void(DialogDriver&)> pick;
    double start;
  };
  const Case cases[] = {
      {0, [](DialogDriver&) {}, 1.850},  // 2.350 − 0.500
      {0, [](DialogDriver& d) { GridDriver(d.Dialog(), CHanHaitiTyouseiDlg::IDC_LINES).Click(1, 3); }, -0.550},  // − 2·1.200
      {0, [](DialogDriver& d) { GridDriver(d.Dialog(), CHanHaitiTyouseiDlg::IDC_MEMBERS).Click(2, 3); }, 2.500},
      {5, [](DialogDriver&) {}, 0.0},  // no member in the range
  };
  for (const Case& c : cases) {
    Env env;
    CHanResultArray a;
    const std::pair<int, double> rows[] = {{1, 1.0}, {0, 2.35}, {0, 3.0}};
    for (const auto& [range, pos] : rows) {
      auto* h = new CHanHokyo;
      h->m_nAreaNo = range;
      h->m_dAreaPos = pos;
      a.m_aHokyo.Add(h);
    }
    env.desk->ScriptDialog(CHanHaitiTyouseiDlg::IDD, [&](DialogDriver& d) {
      GridDriver members(d.Dialog(), CHanHaitiTyouseiDlg::IDC_MEMBERS);
      EXPECT_EQ(d.Text(CHanHaitiTyouseiDlg::IDC_HARI), "0.500");
      if (c.range == 0) {
        EXPECT_EQ(members.Text(1, 2), "1");
        EXPECT_EQ(members.Text(2, 2), "2.3500");
      }
      c.pick(d);
      d.OK();
    });
    CHanHaitiTyouseiDlg dlg;
    dlg.SetData(&a, c.range, 2, 1.2, 0.5);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.GetStartPos(), c.start) << c.range;
  }
}
}  // namespace

namespace {
// After OK in the unit net's design the whole array is computed again (the
// other range's spoiled judgement is judged anew); after OK in the net
// design only the page is refilled (it stays spoiled).
TEST(SyousaiDispatch, SecondaryKindsRecalculateByKind) {
  struct Case {
    int kind;
    UINT dialog;
    bool recalculated;
  };
  for (const Case& c : {Case{20, CHanSyousaiUtnDlg::IDD, true}, Case{9, CHanSyousaiNetDlg::IDD, false}}) {
    ResultRig rig(c.kind);
    CHanDBNiji niji;
    rig.slips[0].SetData(&rig.jouken, &rig.waku, &niji, nullptr, nullptr, nullptr, 4, 48.5, 2, 61.25);
    for (int i = 0; i < 2; ++i) {
      auto* r = new CHanResultNiji;
      r->SetData(&rig.jouken, &rig.waku, &niji, nullptr, nullptr, nullptr);
      r->m_Res.Niji = niji.GetNijiData(c.kind, 0);
      r->m_nHokyoNum = 4;
      rig.slips[0].Add(r);
    }
    auto* other = static_cast<CHanResultNiji*>(rig.slips[0].GetAt(1));
    other->m_Res.Judge = 7;
    rig.env.desk->ScriptDialog(c.dialog, [](DialogDriver& d) { d.OK(); });
    rig.Run(1, 0, 0, [&](DialogDriver& d) {
      static_cast<CHanResultDlg&>(d.Dialog()).SelectHani(1);
      EXPECT_TRUE(d.Click(CHanResultDlg::IDC_DETAIL));
      d.OK();
    });
    EXPECT_EQ(rig.env.Runs(c.dialog), 1) << c.kind;
    EXPECT_EQ(other->m_Res.Judge != 7, c.recalculated) << c.kind;
  }
}
}  // namespace
