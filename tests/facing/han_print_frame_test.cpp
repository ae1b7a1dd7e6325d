// The cast-frame report: the bar-check lists, the working loads, the member
// forces, the laps and the ground bearing, read back from the page model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_waku.h"
#include "tests/facing/han_print_fixture.h"

using namespace hanprinttest;

namespace {

constexpr const char* kCastFrameForm = "Han_1_nori.gfm";

// The selected cast-frame range 0: 3 spans of 1.5 m down the slope, 4 of 2.0 m
// across, b = h = 300 mm; allowable stresses unless seinou.
struct CastFrameReport : Report {
  explicit CastFrameReport(bool seinou = false) : Report(0) {
    m.m_JoukenCalc.m_Waku.m_nKeisan = seinou ? 0 : 1;
    w = CastFrameRange(*this, 0, 1);
    a.m_nSelect = 0;
  }
  // n arrangements in the list of every bar size; the last with stirrups.
  void Arrangements(int n, bool placeable, bool marked) {
    for (int i = 0; i < n; ++i) {
      auto e = std::make_unique<CHanResTekkinKyoyou>();
      e->m_nTekkin = 3;
      e->m_nHonsu = 2 + i;
      e->m_nJudge = i == n - 1 ? 1 : 0;
      if (i == n - 1) {
        e->m_bStirrup = 1;
        e->m_bStirrupIn = placeable ? 1 : 0;
        e->m_dKankaku = 200;
        e->m_dAwDash = marked ? 50.0 : NV;
      }
      w->m_aryTekkin.push_back(std::move(e));
    }
  }
  CHanResultWaku* w = nullptr;
};

TEST(HanPrintFrame, AllowableStressListBreaksAfterSixArrangements) {
  for (int n : {6, 7}) {
    CastFrameReport f;
    f.w->m_ResWaku.m_Waku.m_Stirrup.m_bUse = 1;
    f.Arrangements(n, true, false);
    f.m.PrintTekkinItiranKyoyou(&f.print, &f.list, &f.a);
    int returns = 0;
    for (const auto& c : f.print.GetCalls()) returns += c.kind == CInsAll3::Call::RETURN;
    EXPECT_EQ(returns, n == 7 ? 1 : 0) << n;
    EXPECT_EQ(f.Placed(kCastFrameForm, "3").size(), static_cast<size_t>(n));
    EXPECT_EQ(f.BlocksOf(kCastFrameForm).back(), "4") << n;  // no marked row: the plain foot
  }
}

TEST(HanPrintFrame, StirrupColumnsMarkAndUnplaceable) {
  struct Case {
    bool placeable, marked;
    const char* spacing;
    const char* mark;
    std::vector<std::string> foot;
  } cases[] = {
      {true, true, "200", "※", {"4", "5"}},
      {true, false, "200", "", {"4"}},
      {false, false, "配置不可", "", {"4"}},
  };
  for (const Case& c : cases) {
    CastFrameReport f;
    f.w->m_ResWaku.m_Waku.m_Stirrup.m_bUse = 1;
    f.Arrangements(2, c.placeable, c.marked);
    f.m.PrintTekkinItiranKyoyou(&f.print, &f.list, &f.a);
    const auto rows = f.Placed(kCastFrameForm, "3");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->SlotText(82), CString("－"));
    EXPECT_EQ(rows[0]->SlotText(85), CString("OUT"));
    EXPECT_EQ(rows[1]->SlotText(83), CString(c.spacing));
    EXPECT_EQ(rows[1]->SlotText(84), CString(c.mark));
    EXPECT_EQ(rows[1]->SlotText(85), CString("OK"));  // still judged
    EXPECT_EQ(rows[1]->SlotText(87), CString("6"));   // 2n
    const auto blocks = f.BlocksOf(kCastFrameForm);
    EXPECT_EQ(std::vector<std::string>(blocks.end() - static_cast<long>(c.foot.size()), blocks.end()), c.foot);
  }
}

TEST(HanPrintFrame, LimitStateListStartsANewPageAfterTwo) {
  for (int n : {2, 3}) {
    CastFrameReport f(true);
    for (int i = 0; i < n; ++i) f.w->m_aryTekkin.push_back(std::make_unique<CHanResTekkinSeinou>());
    f.m.PrintTekkinItiranSeinou(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.BlocksOf("Gyokan.gfm"), n == 3 ? std::vector<std::string>{"5"} : std::vector<std::string>{});
    EXPECT_EQ(f.Placed(kCastFrameForm, "9").size(), static_cast<size_t>(n));
    // Without stirrups the Vwcd limit is a dash.
    EXPECT_EQ(f.Slot(398), "－   ");
  }
}

TEST(HanPrintFrame, ShortOverhangIsTakenAsHalfTheWidthInTheLoads) {
  CastFrameReport f;
  f.m.m_JoukenCalc.m_Waku.m_nBunpuTate = 0;  // over the whole length
  f.m.m_JoukenCalc.m_Waku.m_nBunpuYoko = 1;  // per span
  f.w->m_ResWaku.m_dCompLa = 0.10;
  f.m.PrintTekkin(&f.print, &f.list, &f.a);
  const auto summary = f.Placed(kCastFrameForm, "1");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0]->SlotText(42), CString("0.100"));
  EXPECT_EQ(summary[0]->SlotText(51), CString("300"));
  EXPECT_EQ(summary[0]->SlotText(52), CString("0.300"));
  const auto loads = f.Placed("Han_4_sayou.gfm", "1");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]->SlotText(42), CString("0.150"));
  EXPECT_EQ(f.BlocksOf("Han_4_sayou.gfm"), (std::vector<std::string>{"0", "1", "3", "5", "7"}));
  EXPECT_EQ(f.Placed("Han_4_sayou.gfm", "0")[0]->SlotText(51), CString("0.300"));  // m for the loads
  EXPECT_EQ(f.Slot(51), "300");  // and the summary's text back after them
  EXPECT_TRUE(f.print.GetErrors().empty());
}

TEST(HanPrintFrame, MomentBlocksBySpanCountAndShearDistance) {
  struct Case {
    int spans;
    double x;
    int overhangs;
    const char* form;
    const char* block;
  } cases[] = {
      {6, NV, 0, "Han_5_moment2.gfm", "5"}, {6, 0.5, 0, "Han_5_moment2.gfm", "11"},
      {0, NV, 0, "Han_5_moment.gfm", "1"},  {2, 0.0, 1, "Han_5_moment.gfm", "3"},
      {-1, NV, 0, "Han_5_moment.gfm", "1"},  // a count not set counts as none
  };
  for (const Case& c : cases) {
    CastFrameReport f;
    f.w->m_ResWaku.m_nCompSpan = c.spans;
    f.w->m_MV.m_dX = c.x;
    f.m.m_JoukenCalc.m_Waku.m_bHaridasi = c.overhangs;
    f.m.PrintMomentSendan(&f.print, &f.list, &f.a);
    const auto blocks = f.BlocksOf(c.form);
    ASSERT_EQ(blocks.size(), 1u) << c.spans;
    EXPECT_EQ(blocks[0], c.block) << c.spans;
    // Without overhang design both directions share the page; with it each has one.
    EXPECT_EQ(f.print.GetPageCount(), c.overhangs ? 3 : 2) << c.spans;
  }
}

TEST(HanPrintFrame, LapLengthCapsTheBondStrength) {
  struct Case {
    double fck, gammaC;
    const char* f0;
    const char* f;
    const char* block;
  } cases[] = {
      {27, 2.52 / 3.4, "3.400", "3.200", "4,5"},  // 0.28 x 27^(2/3) = 2.52
      {27, 1.3, "1.938", "1.938", "4"},
      {27, 0.0, "", "", "4"},
  };
  for (const Case& c : cases) {
    CastFrameReport f(true);
    f.m.m_JoukenCalc.m_Waku.m_Tokusei.m_dFck = c.fck;
    f.m.m_JoukenCalc.m_Waku.m_Anzen.m_dGammaC = c.gammaC;
    f.m.PrintTekkinSeinouTugite(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.Slot(532), c.f0);
    EXPECT_EQ(f.Slot(533), c.f);
    const auto blocks = f.BlocksOf("Han_12_tugite.gfm");
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks[0] + (blocks.size() > 1 && blocks[1] == "5" ? ",5" : ""), c.block);
  }
}

TEST(HanPrintFrame, GroundBearingNeverPassesWithoutAPressure) {
  struct Case {
    double td, b, qa;
    const char* q;
    const char* relation;
    const char* verdict;
  } cases[] = {
      // A = 0.3 x (1.5 + 2.0 - 0.3) = 0.96 m2; q = 100 / 0.96 = 104.17 -> 105.
      {100, 300, 200, "105", "≦", "OK"},
      {100, 300, 100, "105", "＞", "OUT"},
      {NV, 300, 200, "", "＞", "OUT"},  // no To
      {100, 0, 200, "", "＞", "OUT"},   // no area: never a division by zero
      {100, 300, NV, "105", "＞", "OUT"},
  };
  for (const Case& c : cases) {
    CastFrameReport f;
    f.SetUp(f.a, c.td);
    f.w->m_ResWaku.m_bJiban = 1;
    f.w->m_ResWaku.m_dQa = c.qa;
    f.w->m_ResWaku.m_Waku.m_dB = c.b;
    f.m.PrintJiban(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.Slot(32), c.q) << c.td << " " << c.b;
    EXPECT_EQ(f.Slot(33), c.relation);
    EXPECT_EQ(f.Slot(34), c.verdict);
    EXPECT_EQ(f.BlocksOf("Han_3_keijyou.gfm"), (std::vector<std::string>{"12", "13"}));
  }
  CastFrameReport off;  // no ground check asked: nothing
  off.m.PrintJiban(&off.print, &off.list, &off.a);
  EXPECT_EQ(off.print.GetPageCount(), 0);
}

TEST(HanPrintFrame, NothingWithoutAChosenRange) {
  CastFrameReport f;
  f.a.m_nSelect = 5;  // beyond the ranges
  EXPECT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 0);
  EXPECT_EQ(f.m.PrintTekkinItiran(&f.print, &f.list, &f.a), 0);
  f.a.m_nSelect = -1;
  EXPECT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 0);
  EXPECT_EQ(f.print.GetPageCount(), 0);
  EXPECT_EQ(f.Slot(6), "");
}

TEST(HanPrintFrame, WholeReportOfBothMethodsUsesOnlyShippedBlocks) {
  for (bool seinou : {false, true}) {
    CastFrameReport f(seinou);
    f.w->m_ResWaku.m_bJiban = 1;
    f.w->m_ResWaku.m_bSiatu = 1;
    f.w->m_ResWaku.m_bPlate = 1;
    f.w->m_ResWaku.m_Waku.m_Stirrup.m_bUse = 1;
    f.w->m_TekkinKyoyou.m_bStirrup = 1;
    EXPECT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 1);
    EXPECT_TRUE(f.print.GetErrors().empty()) << (f.print.GetErrors().empty() ? "" : f.print.GetErrors()[0].str());
    EXPECT_GT(f.print.GetPageCount(), 8);
  }
}

// The trapezoid frame's tables: both directions on one row; the second
// direction's stresses sit beyond the 550 slots, which the list grows to hold.
TEST(HanPrintFrame, TrapezoidTablesOfBothDirections) {
  Report r(17);
  auto* d = r.AddRange<CHanResultDaik>(0);
  r.a.m_nSelect = 0;
  for (int i = 0; i < 2; ++i) {
    auto e = std::make_unique<CHanResTekkinDaikKyoyou>();
    e->m_nHonsu = 2 + 2 * i;
    e->m_dSigmaS[0] = 100.04;
    e->m_dSigmaS[1] = 120.06;
    e->m_nJudge = i;
    d->m_aryTekkin.push_back(std::move(e));
  }
  r.m.PrintTekkinItiranDaikKyoyou(&r.print, &r.list, &r.a);
  const auto rows = r.Placed("Han_1_daikei.gfm", "3");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->SlotText(76), CString("4"));
  EXPECT_EQ(rows[1]->SlotText(87), CString("8"));
  EXPECT_EQ(rows[0]->SlotText(78), CString("100.0"));
  EXPECT_EQ(rows[0]->SlotText(632), CString("120.0"));
  EXPECT_EQ(rows[1]->SlotText(85), CString("OK"));
  EXPECT_GE(r.list.GetSize(), 635);
  EXPECT_EQ(r.BlocksOf("Han_1_daikei.gfm").back(), "4");

  Report s(17);
  auto* ds = s.AddRange<CHanResultDaik>(0);
  s.a.m_nSelect = 0;
  ds->m_aryTekkin.push_back(std::make_unique<CHanResTekkinDaikSeinou>());
  s.m.PrintTekkinItiranDaikSeinou(&s.print, &s.list, &s.a);
  EXPECT_EQ(s.Slot(396), s.Slot(398));  // the same limit under either p column
  EXPECT_EQ(s.BlocksOf("Han_1_daikei.gfm"), (std::vector<std::string>{"8", "9", "10"}));
}

}  // namespace
