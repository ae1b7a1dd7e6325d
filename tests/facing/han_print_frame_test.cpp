// The cast-frame report: the bar-check lists, the working loads, the member
// forces, the laps and the ground bearing, read back from the page model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>

#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_waku.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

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

TEST(HanPrintFrame, LimitStateFootLeavesALimitNotWorkedOutEmpty) {
  // With stirrups the foot shows "≦" and the diagonal-compression limit
  // Vwcd; one not worked out is no number (it printed the no-value mark).
  CastFrameReport f(true);
  f.w->m_ResWaku.m_Waku.m_Stirrup.m_bUse = 1;
  f.w->m_aryTekkin.push_back(std::make_unique<CHanResTekkinSeinou>());
  f.m.PrintTekkinItiranSeinou(&f.print, &f.list, &f.a);
  const auto foot = f.Placed(kCastFrameForm, "10");
  ASSERT_EQ(foot.size(), 1u);
  EXPECT_EQ(foot[0]->SlotText(398), CString("≦"));
  EXPECT_EQ(foot[0]->SlotText(396), CString("≦"));
  f.w->m_Judge.m_dVwcd = 41.237;
  f.m.PrintTekkinItiranSeinou(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Placed(kCastFrameForm, "10").back()->SlotText(398), CString("≦41.24"));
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

// The skew angles print as entered only where the skew correction takes
// them; without it Td' is Td and they print as a dash (they printed empty
// beside their unit, "ζ ＝ (°)").
TEST(HanPrintFrame, SkewAnglesOnlyWhereTheCorrectionTakesThem) {
  const struct {
    int correction;
    double zeta, psi;
    const char *zetaText, *psiText;
  } cases[] = {
      {0, NV, NV, "－", "－"},
      {0, 10.0, 20.0, "－", "－"},
      {1, 10.0, 20.0, "10.0", "20.0"},
  };
  for (const auto& c : cases) {
    CastFrameReport f;
    f.m.m_JoukenCalc.m_bHosei = c.correction;
    f.m.m_JoukenCalc.m_dZeta = c.zeta;
    f.m.m_JoukenCalc.m_dPsi = c.psi;
    f.m.PrintTekkin(&f.print, &f.list, &f.a);
    const auto summary = f.Placed(kCastFrameForm, "1");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0]->SlotText(6), CString(c.zetaText)) << c.correction;
    EXPECT_EQ(summary[0]->SlotText(7), CString(c.psiText)) << c.correction;
  }
}

// The design conditions of a frame-only range name the governing member of
// the other range and say the frame is checked with its force; a range with
// members of its own prints only the governing member's sentence.
TEST(HanPrintFrame, FrameOnlyRangeSaysWhoseForceChecksIt) {
  const struct {
    int select;
    const char* note;  // slot 26 of the note, none when empty
  } cases[] = {
      {0, ""},
      {1, "この範囲 2 には補強材がないため、範囲 1 の補強材 No.1 の引張力で枠を照査する。"},
  };
  for (const auto& c : cases) {
    CastFrameReport f;
    CastFrameRange(f, 1, 0);
    f.AddRow(0, 0.5, 2.0, 17.682);
    f.a.m_nNoTdMax = 1;
    f.a.m_nSelect = c.select;
    f.m.PrintJouken(&f.print, &f.list, &f.a);
    const auto head = f.Placed("Han_3_keijyou.gfm", "0");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0]->SlotText(25), CString("[ 補強材 No.1 ]"));
    const auto note = f.Placed("Han_3_keijyou.gfm", "15");
    if (*c.note == 0) {
      EXPECT_TRUE(note.empty()) << c.select;
    } else {
      ASSERT_EQ(note.size(), 1u) << c.select;
      EXPECT_EQ(note[0]->SlotText(26), CString(c.note));
    }
    EXPECT_TRUE(f.print.GetErrors().empty());
  }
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

// The stirrups on the lap page of a limit-state range worked out as the
// program does: laid, their bar and legs with one bar's area; where the main
// bars find no count beside the box-out (a VU 150 pipe, outer 165 mm, in the
// 186 mm the 300 mm section gives its bars: (186 - 165) / 2 = 10.5 mm is
// less than one D13) no bars and so no stirrups are laid, and the page shows
// dashes, not the unset legs ("スターラップ - -1本", an area left empty).
TEST(HanPrintFrame, LapPageShowsTheStirrupsLaidOrDashes) {
  struct Case {
    double boxOut;
    int chosen;
    const char* stirrups;
  } cases[] = {
      {48.0, 2, "スターラップ D10 - 2本 　1本の断面積 ＝ 71.33 (mm²)"},  // D10: 0.7133 cm2 = 71.33 mm2
      {165.0, -1, "スターラップ － 　1本の断面積 ＝ － (mm²)"},
  };
  for (const Case& c : cases) {
    Report r(0, 60.0);
    CHanJoukenWaku& j = CastFrameConditions(r, 0);
    j.m_dHakonukiD = c.boxOut;
    // The 300 mm section alone, with its stirrups in use.
    for (int row = 0; row < CAryWaku::kRows; ++row) j.m_AryWaku.GetDataWaku(row)->m_bKentou = row == 2 ? 1 : 0;
    j.m_AryWaku.GetDataWaku(2)->SetStirrup(1, 0, 2, 100, 300);
    LaidCastFrameRange(r, 0, {55.0, 60.0});
    EXPECT_EQ(WorkOutCastFrame(r), c.chosen) << c.boxOut;
    r.a.m_nSelect = 0;
    r.m.PrintTekkinSeinouTugite(&r.print, &r.list, &r.a);
    std::string line;
    for (const std::string& l : PrintedLines(r.print))
      if (l.rfind("スターラップ", 0) == 0) line = l;  // not the lap formula's legend
    EXPECT_EQ(std::regex_replace(line, std::regex(" +"), " "), c.stirrups) << c.boxOut;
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

// ---- The formulas the cast-frame report states, worked again from the
// numbers it prints beside them ----

namespace {

// Half up to a unit, as the checks round.
double HalfUp(double v, double unit) { return std::floor(v / unit + 0.5 + 1e-9) * unit; }
double Up(double v, double unit) { return std::ceil(v / unit - 1e-9) * unit; }

// The cast frame of CastFrameRange with its loads, moments and shears worked
// out by the check itself for To = 17.682 kN (μ = 1, no skew correction).
struct ComputedFrame : Report {
  explicit ComputedFrame(int model, int tate, int yoko, bool overhangs = false, double x = 0.0, int spans = 3,
                         double td = 17.682)
      : Report(0, td) {
    CHanJoukenWaku& c = m.m_JoukenCalc.m_Waku;
    c.m_nKeisan = 1;
    c.m_Ouryoku = waku.m_Ouryoku[0][1];
    c.m_nToubunpu = model;
    c.m_nBunpuTate = tate;
    c.m_nBunpuYoko = yoko;
    c.m_bHaridasi = overhangs ? 1 : 0;
    c.m_nSendanIti = 0;
    c.m_dSendanX = x;
    w = CastFrameRange(*this, 0, 1);
    CHanResWaku& g = w->m_ResWaku;
    g.m_nCompSpan = spans;
    g.m_dCompLa = 0.08;  // shorter than b/2: taken as 0.100 in the loaded length
    g.m_dCompLb = 0.45;
    g.m_Waku.m_dB = 200;
    a.m_nSelect = 0;
    to = m.m_JoukenCalc.CalcTo(m.m_JoukenCalc.CalcTd_Dash(a.GetTd(0)));
    w->CalcToubunpu(to);
    w->CalcMmax();
    w->CalcSmax();
  }
  // The report's pages from the summary to the member forces.
  std::vector<std::string> Lines() {
    m.PrintTekkinHyoudai(&print, &list, &a);
    m.PrintSayou(&print, &list, &a);
    m.PrintMomentSendan(&print, &list, &a);
    return PrintedLines(print);
  }
  CHanResultWaku* w = nullptr;
  double to = 0.0;
};

}  // namespace

TEST(HanPrintFrameFormulas, LoadedLengthsAndTheLoadOfEachLoadModel) {
  // lh, lw: the span, or (la + n·l + lb)/(n + 1) over the whole frame with an
  // overhang shorter than b/2 = 0.100 m taken as b/2. w by the load model:
  // 0 To/(lh + lw), 1 To/(lh + lw − b), 2 To/lh and To/lw, 3 (To/2)/lh and
  // (To/2)/lw, each to 0.01 kN/m.
  struct Case {
    int model, tate, yoko;
    const char* formula;
  } cases[] = {
      {0, 0, 0, "w1 ＝ w2 ＝ To／(lh ＋ lw) ＝"},
      {1, 1, 1, "w1 ＝ w2 ＝ To／(lh ＋ lw － b) ＝"},  // the example's frame
      {2, 0, 1, "縦枠  w1 ＝ To／lh ＝"},
      {3, 1, 0, "縦枠  w1 ＝ (To／2)／lh ＝"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    ComputedFrame f(c.model, c.tate, c.yoko);
    const auto lines = f.Lines();
    // The loaded lengths as printed.
    double lh = 0.0, lw = 0.0;
    if (c.tate == 0) {
      // (0.100 + 3 × 1.500 + 0.450)/(3 + 1) = 5.05/4 = 1.2625 -> 1.263
      const auto v = NumbersAfter(lines, "lh ＝ (l1a ＋ n1・l1 ＋ l1b)／(n1 ＋ 1)", 1);
      ASSERT_EQ(v.size(), 7u);
      EXPECT_EQ(v[0], 0.1);  // widened to b/2
      EXPECT_EQ(v[6], 1.263);
      EXPECT_NEAR(v[6], HalfUp((v[0] + v[1] * v[2] + v[3]) / (v[4] + v[5]), 0.001), 1e-9);
      lh = v[6];
    } else {
      lh = NumbersAfter(lines, "lh ＝ l1 ＝").at(0);
      EXPECT_EQ(lh, 1.5);
    }
    if (c.yoko == 0) {
      // (0.500 + 4 × 2.000 + 0.500)/(4 + 1) = 9/5 = 1.800
      const auto v = NumbersAfter(lines, "lw ＝ (l2a ＋ n2・l2 ＋ l2b)／(n2 ＋ 1)", 1);
      ASSERT_EQ(v.size(), 7u);
      EXPECT_NEAR(v[6], HalfUp((v[0] + v[1] * v[2] + v[3]) / (v[4] + v[5]), 0.001), 1e-9);
      lw = v[6];
    } else {
      lw = NumbersAfter(lines, "lw ＝ l2 ＝").at(0);
      EXPECT_EQ(lw, 2.0);
    }
    // The load line: To and the lengths it prints are those above, and its
    // result is the formula worked again.
    const auto v = NumbersAfter(lines, c.formula, c.model <= 1 ? 1 : 0);
    switch (c.model) {
      case 0:  // 17.682/(lh + lw)
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0], 17.682);
        EXPECT_EQ(v[1], lh);
        EXPECT_EQ(v[2], lw);
        EXPECT_NEAR(v[3], HalfUp(v[0] / (v[1] + v[2]), 0.01), 1e-9);
        break;
      case 1:  // 17.682/(1.5 + 2.0 − 0.2) = 5.358 -> 5.36
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[3], 0.2);
        EXPECT_NEAR(v[4], HalfUp(v[0] / (v[1] + v[2] - v[3]), 0.01), 1e-9);
        EXPECT_EQ(v[4], 5.36);
        break;
      case 2: {
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v[2], HalfUp(v[0] / v[1], 0.01), 1e-9);
        const auto h = NumbersAfter(lines, "横枠  w2 ＝ To／lw ＝");
        ASSERT_EQ(h.size(), 3u);
        EXPECT_EQ(h[1], lw);
        EXPECT_NEAR(h[2], HalfUp(h[0] / h[1], 0.01), 1e-9);
        break;
      }
      default: {
        ASSERT_EQ(v.size(), 4u);  // (To／2)／lh: To, 2, lh, w1
        EXPECT_EQ(v[2], lh);
        EXPECT_NEAR(v[3], HalfUp(v[0] / 2.0 / v[2], 0.01), 1e-9);
        const auto h = NumbersAfter(lines, "横枠  w2 ＝ (To／2)／lw ＝");
        ASSERT_EQ(h.size(), 4u);
        EXPECT_NEAR(h[3], HalfUp(h[0] / 2.0 / h[2], 0.01), 1e-9);
        break;
      }
    }
    // The member-force pages work with the loads printed here.
    EXPECT_EQ(NumbersAfter(lines, "等分布荷重  w ＝").at(0), c.model <= 1 ? v.back() : v[c.model == 2 ? 2 : 3]);
  }
}

TEST(HanPrintFrameFormulas, MomentsAndShearsOfTheVerticalFrame) {
  // Km, Ks of the conditions' coefficient set; a, c the longer and the shorter
  // overhang; every result to 0.01 (half up).
  struct Case {
    int spans;
    bool overhangs;
    double x;
  } cases[] = {{0, false, 0.0}, {0, true, 0.15}, {1, false, 0.0}, {1, false, 0.15}, {1, true, 0.0},
               {1, true, 0.15}, {2, true, 0.0},  {3, false, 0.15}, {5, true, 0.15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spans << " spans, overhangs " << c.overhangs << ", x " << c.x);
    ComputedFrame f(2, 0, 0, c.overhangs, c.x, c.spans);
    const auto lines = f.Lines();
    const double x = c.x;
    // The overhangs as the moments take them: a the longer (0.450), c the
    // shorter (0.080, not widened).
    if (c.spans == 0 || c.overhangs) {
      const auto ov = NumbersAfter(lines, "張出し長  a ＝ l");
      ASSERT_GE(ov.size(), 2u);
      EXPECT_EQ(ov.back(), 0.08);
    }
    if (c.spans == 0) {
      // M = w·a²/2, S = w·a (or w·(a − x)).
      const auto m = NumbersAfter(lines, "張出し部の曲げモーメント  M ＝ w・a²／2 ＝");
      ASSERT_EQ(m.size(), 4u);
      EXPECT_EQ(m[1], 0.45);
      EXPECT_NEAR(m[3], HalfUp(m[0] * m[1] * m[1] / 2.0, 0.01), 1e-9);
      if (x != 0.0) {
        const auto s = NumbersAfter(lines, "張出し部のせん断力  S ＝ w・(a － x) ＝");
        ASSERT_EQ(s.size(), 4u);
        EXPECT_NEAR(s[3], HalfUp(s[0] * (s[1] - s[2]), 0.01), 1e-9);
      } else {
        const auto s = NumbersAfter(lines, "張出し部のせん断力  S ＝ w・a ＝");
        ASSERT_EQ(s.size(), 3u);
        EXPECT_NEAR(s[2], HalfUp(s[0] * s[1], 0.01), 1e-9);
      }
      continue;
    }
    if (c.spans == 1 && c.overhangs) {
      // M = Km/l²·w·[(l + a)² − c²]·[(l − a)² − c²]: Km, w, l, l, a, c on the
      // second line, l, a, c, M on the third.
      const auto m = NumbersAfter(lines, "［(l － a)² － c²］", 2);
      ASSERT_EQ(m.size(), 11u);
      const double km = m[0] / m[1], w = m[2], l = m[3], a = m[5], cc = m[6];
      EXPECT_NEAR(m[10], HalfUp(std::fabs(km / (l * l) * w * ((l + a) * (l + a) - cc * cc) *
                                          ((l - a) * (l - a) - cc * cc)),
                                0.01),
                  1e-9);
      // S = Ks/l·w·(l² + a² − c²) − w·x.
      const auto s = NumbersAfter(lines, "支間部のせん断力  S ＝ Ks／l・w・(l² ＋ a² － c²)", 2);
      ASSERT_EQ(s.size(), x != 0.0 ? 10u : 8u);
      const double ks = s[0] / s[1];
      const double shift = x != 0.0 ? s[7] * s[8] : 0.0;
      EXPECT_NEAR(s.back(), HalfUp(ks / s[3] * s[2] * (s[4] * s[4] + s[5] * s[5] - s[6] * s[6]) - shift, 0.01),
                  1e-9);
    } else {
      // M = Km·w·l² (1/8 for one span without the overhangs), S = Ks·w·l − w·x.
      const char* mf = c.spans == 1 ? "支間部の曲げモーメント  M ＝ 1／8・w・l² ＝"
                                    : "支間部の曲げモーメント  M ＝ Km・w・l² ＝";
      const auto m = NumbersAfter(lines, mf);
      ASSERT_EQ(m.size(), 5u);
      EXPECT_NEAR(m[4], HalfUp(m[0] / m[1] * m[2] * m[3] * m[3], 0.01), 1e-9);
      const std::string sf = std::string(c.spans == 1 ? "支間部のせん断力  S ＝ 1／2・w・l" : "支間部のせん断力  S ＝ Ks・w・l") +
                             (x != 0.0 ? " － w・x ＝" : " ＝");
      const auto s = NumbersAfter(lines, sf, 1);
      ASSERT_EQ(s.size(), x != 0.0 ? 7u : 5u);
      const double shift = x != 0.0 ? s[4] * s[5] : 0.0;
      EXPECT_NEAR(s.back(), HalfUp(s[0] / s[1] * s[2] * s[3] - shift, 0.01), 1e-9);
    }
    if (c.overhangs) {
      const auto m = NumbersAfter(lines, "張出し部の曲げモーメント  M ＝ w・a²／2 ＝");
      ASSERT_EQ(m.size(), 4u);
      EXPECT_NEAR(m[3], HalfUp(m[0] * m[1] * m[1] / 2.0, 0.01), 1e-9);
      const auto s = NumbersAfter(lines, x != 0.0 ? "張出し部のせん断力  S ＝ w・(a － x) ＝" : "張出し部のせん断力  S ＝ w・a ＝");
      ASSERT_EQ(s.size(), x != 0.0 ? 4u : 3u);
      EXPECT_NEAR(s.back(), HalfUp(s[0] * (s[1] - (x != 0.0 ? s[2] : 0.0)), 0.01), 1e-9);
    }
  }
}

// A range without members (range 1) checked with member No.1 of range 2: its
// vertical frame rests on no member and has no overhang, so the report works
// out no force for it (it printed a cantilever of length 0, "支間数 n ＝ 0"
// and "M ＝ … ＝ 0.00"): the heading's n1, l1a, l1b and the vertical row of the
// maxima read "－", the page says with whose force the frame is checked, and
// the loads and the horizontal frame keep their numbers. A shear distance
// beyond the horizontal frame's shear changes nothing (the vertical frame's
// −w·x took the maxima there), nor does one member in the range with no
// overhang designed (no span, no overhang either): only a real cantilever
// prints as worked out.
TEST(HanPrintFrameFormulas, FrameOnlyRangeWorksOutNoVerticalFrame) {
  const struct {
    const char* what;
    int members;  // of the chosen range
    int tate;     // 0 the whole length, 1 per span
    double x;
    double overhang;       // of the vertical frame, both ends
    const char* vertical;  // block of "Han_5_moment.gfm"
  } cases[] = {
      {"frame only", 0, 1, 0.0, 0.0, "13"},
      {"frame only, loads over the whole length", 0, 0, 0.0, 0.0, "13"},
      {"frame only, shear taken beyond the horizontal frame's", 0, 1, 0.7, 0.0, "13"},
      {"one member without overhangs", 1, 1, 0.0, 0.0, "13"},
      {"one member with overhangs", 1, 1, 0.0, 0.5, "1"},
      // Checked beyond the overhang's end: S = 0, which the note under the
      // formula says (it printed w·(0.500 − 0.700) and took its size).
      {"one member, shear taken beyond the overhang", 1, 1, 0.7, 0.5, "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ComputedFrame f(1, c.tate, 1, false, c.x, 0);
    CHanResWaku& g = f.w->m_ResWaku;
    g.m_dCompLa = g.m_dCompLb = c.overhang;  // none: overhangs not designed
    f.w->m_nHokyoNum = c.members;
    f.AddRow(c.members == 0 ? 1 : 0, 0.5, 2.0, 17.682);
    f.a.m_nNoTdMax = 1;
    f.w->CalcToubunpu(f.to);
    f.w->CalcMmax();
    f.w->CalcSmax();
    const std::vector<std::string> lines = f.Lines();
    EXPECT_TRUE(f.print.GetErrors().empty());
    const bool bare = std::string(c.vertical) == "13";
    const auto summary = f.Placed(kCastFrameForm, "1");
    ASSERT_EQ(summary.size(), 1u);
    for (int slot : {40, 42, 43})
      EXPECT_EQ(summary[0]->SlotText(slot) == CString("－"), bare) << slot << " " << summary[0]->SlotText(slot).str();
    EXPECT_EQ(summary[0]->SlotText(41), CString("1.500"));  // the span length the loads take
    const bool beyond = c.x >= c.overhang && c.overhang > 0.0;
    std::vector<std::string> moments{c.vertical};
    if (beyond) moments.push_back("14");
    EXPECT_EQ(f.BlocksOf("Han_5_moment.gfm"), moments);
    if (beyond) {
      EXPECT_EQ(f.w->m_MV.m_dS1[0], 0.0);
    }
    // The vertical frame that carries nothing takes no share of To: the
    // horizontal frame takes it whole, w2 = To/lw (it took To/(lh + lw − b)).
    EXPECT_EQ(f.BlocksOf("Han_4_sayou.gfm").back(), bare ? "10" : "7");
    if (bare) {
      const auto w = NumbersAfter(lines, "横枠  w2 ＝ To／lw ＝");  // To, lw, w2
      ASSERT_EQ(w.size(), 3u);
      EXPECT_NEAR(w[2], HalfUp(w[0] / w[1], 0.01), 1e-9);
      EXPECT_EQ(w[2], f.w->m_MV.m_dW[1]);
    }
    const std::string all = [&] {
      std::string t;
      for (const std::string& l : lines) t += l + "\n";
      return t;
    }();
    EXPECT_EQ(all.find("片持ち梁") == std::string::npos, bare) << all;
    const auto maxima = f.Placed("Han_7_moment.gfm", "0");
    ASSERT_EQ(maxima.size(), 1u);
    EXPECT_EQ(maxima[0]->SlotText(124) == CString("－ "), bare) << maxima[0]->SlotText(124).str();
    EXPECT_EQ(maxima[0]->SlotText(128) == CString("－ "), bare) << maxima[0]->SlotText(128).str();
    // Mmax and Smax are the horizontal frame's, printed as the check takes them.
    EXPECT_EQ(maxima[0]->SlotText(133), CString(Format("%.2f", f.w->m_MV.GetMmax(0))));
    EXPECT_EQ(maxima[0]->SlotText(134), CString(Format("%.2f", f.w->m_MV.GetSmax(0))));
    if (!bare) continue;
    const auto page = f.Placed("Han_5_moment.gfm", "13");
    ASSERT_EQ(page.size(), 1u);
    if (c.members == 0) {
      EXPECT_EQ(page[0]->SlotText(27),
                CString("この範囲 1 には補強材がないため、縦枠には補強材の支点も張出しもなく、縦枠の断面力は算定しない。"));
      EXPECT_EQ(page[0]->SlotText(28), CString("枠は、範囲 2 の補強材 No.1 の引張力による横枠の断面力で照査する。"));
    } else {
      EXPECT_EQ(page[0]->SlotText(27), CString("縦枠には支間も張出しもなく、縦枠の断面力は算定しない。"));
      EXPECT_EQ(page[0]->SlotText(28), CString("枠は、横枠の断面力で照査する。"));
    }
    EXPECT_EQ(f.w->m_MV.GetMmax(0), f.w->m_MV.m_dM1[1]);
    if (c.tate == 0) {
      // lh = (l1a + n1·l1 + l1b)/(n1 + 1) with the overhangs taken as b/2 = 0.100.
      const auto lh = NumbersAfter(lines, "lh ＝ (l1a ＋ n1・l1 ＋ l1b)／(n1 ＋ 1)", 1);
      EXPECT_EQ(lh, (std::vector<double>{0.1, 0.0, 1.5, 0.1, 0.0, 1.0, 0.2}));
    }
  }
}

TEST(HanPrintFrameFormulas, StressesOfTheChosenBars) {
  // σs = M·10⁶/(As·j·d) up to 0.1, τc = S·10³/(b·j·d) up to 0.001, and the bond
  // stress on the perimeter of all n bars, n·U: τo = S·10³/(n·U·j·d), on half
  // the shear where stirrups carry it; up to 0.01.
  // The shear closes with the stirrups' design, or with why there is none.
  struct Case {
    double td;
    bool stirrups;
    const char* bond;
    const char* shear;
  } cases[] = {{17.682, false, "τo ＝ S／(n・U・j・d)（n：主鉄筋の本数、U：主鉄筋1本の周長）",
                "τc ≦ τca のため、スターラップによるせん断補強は行わない。"},
               {120.0, true, "τo ＝ (S／2)／(n・U・j・d)（n：主鉄筋の本数、U：主鉄筋1本の周長）",
                "以上より、スターラップの配置は上表のとおりとする。"},
               {120.0, false, "τo ＝ S／(n・U・j・d)（n：主鉄筋の本数、U：主鉄筋1本の周長）",
                "τc ＞ τca であるが、この断面はスターラップを用いないため、せん断補強は行わない。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bond);
    ComputedFrame f(1, 1, 1, false, 0.0, 3, c.td);
    CHanResWaku& g = f.w->m_ResWaku;
    g.m_Waku.m_Stirrup.SetData(c.stirrups ? 1 : 0, 0, 2, 100, 300);
    CHanResTekkinKyoyou& bars = f.w->m_TekkinKyoyou;
    bars.InitData(1);
    bars.m_nHonsu = 2;
    bars.CalcOne(&f.m.m_JoukenCalc, &f.waku, &g, &f.w->m_MV, &f.w->m_Judge);
    ASSERT_EQ(bars.m_bStirrup != 0, c.stirrups);
    EXPECT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 1);
    const auto lines = PrintedLines(f.print);

    const auto s = NumbersAfter(lines, "σs ＝ M／(As・j・d) ＝");  // M, 10, As, j, d, σs
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[5], Up(s[0] * 1e6 / (s[2] * s[3] * s[4]), 0.1), 1e-9);
    const auto t = NumbersAfter(lines, "τc ＝ S／(b・j・d) ＝");  // S, 10, b, j, d, τc
    ASSERT_EQ(t.size(), 6u);
    EXPECT_NEAR(t[5], Up(t[0] * 1e3 / (t[2] * t[3] * t[4]), 0.001), 1e-9);
    const auto o = NumbersAfter(lines, c.bond, 1);  // S, 10, (2,) n, U, j, d, τo
    ASSERT_EQ(o.size(), c.stirrups ? 8u : 7u);
    const size_t k = c.stirrups ? 3 : 2;
    EXPECT_EQ(o[k], 2.0);  // the bar count of the summary table
    const double shear = o[0] * 1e3 / (c.stirrups ? 2.0 : 1.0);
    EXPECT_NEAR(o.back(), Up(shear / (o[k] * o[k + 1] * o[k + 2] * o[k + 3]), 0.01), 1e-9);
    // The one-bar perimeter beside the bar area is the U of the formula.
    EXPECT_EQ(NumbersAfter(lines, "周長  U ＝").at(0), o[k + 1]);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.shear), lines.end()) << c.shear;
  }
}

TEST(HanPrintFrameFormulas, StirrupAreaAgreesWithItsLegs) {
  // Aw = one bar's area × legs, rounded to 0.1 mm² in the check: it is
  // printed to that decimal ("71.33 × 2 本 ＝ Aw ＝ 142.70" did not agree),
  // and the Aw compared with Asa on the next line is the same.
  Report r(0);
  CHanJoukenWaku& c = CastFrameConditions(r, 1);
  c.m_AryWaku.GetDataWaku(2)->SetStirrup(1, 0, 2, 100, 300);
  CHanResultWaku* w = LaidCastFrameRange(r, 0, {65.0, 70.0}, 0.2, 0.5);
  AllFramePages(w->m_ResWaku);
  ASSERT_EQ(WorkOutCastFrame(r), 2);
  r.a.m_nSelect = 0;
  EXPECT_EQ(r.m.PrintTekkin(&r.print, &r.list, &r.a), 1);
  const auto lines = PrintedLines(r.print);
  const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("スターラップ1本の断面積 ＝") != std::string::npos;
  });
  ASSERT_NE(line, lines.end());
  const auto aw = NumbersAfter(lines, "スターラップ1本の断面積 ＝");  // a, legs, Aw
  ASSERT_EQ(aw.size(), 3u) << *line;
  const std::smatch printed = [&] {
    std::smatch m;
    static const std::regex last(R"(Aw ＝ +\d+(\.(\d*))?)");
    std::regex_search(*line, m, last);
    return m;
  }();
  ASSERT_FALSE(printed.empty()) << *line;
  const double unit = std::pow(10.0, -static_cast<double>(printed[2].length()));
  EXPECT_NEAR(aw[2], aw[0] * aw[1], unit / 2.0 + 1e-9) << *line;
  ASSERT_EQ((line + 1)->rfind("Aw ＝", 0), 0u) << *(line + 1);
  EXPECT_EQ(NumbersIn(*(line + 1)).at(0), aw[2]) << *(line + 1);
}

TEST(HanPrintFrameFormulas, BearingStressAndPlateThickness) {
  // σba1 = (0.05·A/Aa + 0.25)·f'ck, σba2 = 0.5·f'ck, σb = To·10³/Aa (no
  // factors), P = To·10³/2, M = P·D1/4, td = √(6M/(u·σsa)) up to 0.1.
  for (bool seinou : {false, true}) {
   for (int deduct : {0, 1}) {
    SCOPED_TRACE(testing::Message() << (seinou ? "limit states" : "allowable stresses") << ", box-out deducted "
                                    << deduct);
    ComputedFrame f(1, 1, 1);
    CHanJoukenWaku& c = f.m.m_JoukenCalc.m_Waku;
    c.m_nKeisan = seinou ? 0 : 1;
    c.m_Tokusei.m_dFck = 18.0;
    CHanResWaku& g = f.w->m_ResWaku;
    g.m_bSiatu = 1;
    g.m_dHakonukiD = 48.0;
    g.m_bHakonukiKoujo = deduct;
    g.m_dPlateU = 150.0;
    g.m_bPlate = 1;
    g.m_dPlateSigma = 140.0;
    g.m_dPlateT = 12.0;
    g.m_dPlateD1 = 60.0;
    f.w->m_Siatu.Calc(f.to, &c, &g);
    f.w->m_Plate.Calc(f.to, &g);
    f.m.PrintTekkinHyoudai(&f.print, &f.list, &f.a);  // To, as the report prints it first
    if (seinou)
      f.m.PrintTekkinSeinouSiatu(&f.print, &f.list, &f.a);
    else
      f.m.PrintTekkinKyoyouSiatu(&f.print, &f.list, &f.a);
    const auto lines = PrintedLines(f.print);
    // The strength of the method: f'ck 18 or σck of the allowable-stress row.
    const double ck = seinou ? 18.0 : c.m_Ouryoku.m_dSigmaCk;
    const auto ba = NumbersAfter(lines, seinou ? "σba2 ＝ 0.5・ f'ck ＝" : "σba2 ＝ 0.5・ σck ＝");
    ASSERT_EQ(ba.size(), 1u);
    EXPECT_NEAR(ba[0], HalfUp(0.5 * ck, 0.01), 1e-9);
    const auto b = NumbersAfter(lines, "σb ＝ To × 10³／Aa ＝");  // To, 10, Aa, σb
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], 17.682);
    EXPECT_NEAR(b[3], HalfUp(b[0] * 1e3 / b[2], 0.01), 1e-9);
    const auto p = NumbersAfter(lines, "P ＝ To × 10³／2 ＝");  // To, 10, 2, P
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[3], HalfUp(p[0] * 1e3 / 2.0, 1.0), 1e-9);
    const auto m = NumbersAfter(lines, "M ＝ P・D1／4 ＝");  // P, D1, 4, M
    ASSERT_EQ(m.size(), 4u);
    EXPECT_NEAR(m[3], HalfUp(m[0] * m[1] / 4.0, 1.0), 1e-9);
    const auto t = NumbersAfter(lines, "td ＝ √(6・M／(u・σsa)) ＝ √(6 ×");  // M, u, σsa, td
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t[3], Up(std::sqrt(6.0 * t[0] / (t[1] * t[2])), 0.1), 1e-9);
    // The bearing area as the check took it, named so: b² = 200² = 40000,
    // or less the box-out, 40000 − π·48²/4 = 38190.4, 38190 mm2.
    if (deduct == 1)
      EXPECT_EQ(NumbersAfter(lines, "支圧面積（箱抜きを控除）  A ＝").at(0), 38190.0);
    else
      EXPECT_EQ(NumbersAfter(lines, "支圧面積  A ＝").at(0), 40000.0);
   }
  }
}

TEST(HanPrintFrameFormulas, DesignForcesOfTheLimitStates) {
  // M' = γf·Mmax and V' = γf·Smax, then Md = γa·M' and Vd = γa·V' (γf once),
  // each to 0.01.
  ComputedFrame f(1, 1, 1);
  CHanJoukenWaku& c = f.m.m_JoukenCalc.m_Waku;
  c.m_nKeisan = 0;
  c.m_Anzen = f.waku.m_Anzen[0];
  f.w->CalcMmax();
  f.w->CalcSmax();
  f.m.PrintTekkinHyoudai(&f.print, &f.list, &f.a);
  f.m.PrintMomentSendan(&f.print, &f.list, &f.a);
  f.m.PrintTekkinSeinouSyogen(&f.print, &f.list, &f.a);
  const auto lines = PrintedLines(f.print);
  for (const char* first : {"M' ＝ γf・Mmax ＝", "V' ＝ γf・Smax ＝"}) {
    const auto v = NumbersAfter(lines, first);  // γf, Mmax (Smax), M' (V')
    ASSERT_EQ(v.size(), 3u) << first;
    EXPECT_EQ(v[0], c.m_Anzen.m_dGammaF);
    EXPECT_NEAR(v[2], HalfUp(v[0] * v[1], 0.01), 1e-9) << first;
  }
  for (const char* design : {"Md ＝ γa・M' ＝", "Vd ＝ γa・V' ＝"}) {
    const auto v = NumbersAfter(lines, design);  // γa, M' (V'), Md (Vd)
    ASSERT_EQ(v.size(), 3u) << design;
    EXPECT_EQ(v[0], c.m_Anzen.m_dGammaA);
    EXPECT_NEAR(v[2], HalfUp(v[0] * v[1], 0.01), 1e-9) << design;
  }
}

TEST(HanPrintFrameFormulas, ChaptersAreNumberedAsPrinted) {
  // Every optional chapter on or off, by either method: the chapter numbers
  // of the pages run 1, 2, 3 ... without a gap or a repeat.
  struct Case {
    bool seinou, ground, bearing, plate;
    size_t chapters;
  } cases[] = {
      // policy, conditions, loads, vertical, horizontal, maxima, stresses, laps
      {false, false, false, false, 8},
      // + ground, bearing, plate
      {false, true, true, true, 11},
      // policy, conditions, loads, vertical, horizontal, maxima, data, bending,
      // shear, laps
      {true, false, false, false, 10},
      {true, true, true, true, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit states " << c.seinou << ", checks " << c.ground);
    ComputedFrame f(1, 1, 1);
    f.m.m_JoukenCalc.m_Waku.m_nKeisan = c.seinou ? 0 : 1;
    CHanResWaku& g = f.w->m_ResWaku;
    g.m_bJiban = c.ground;
    g.m_dQa = 200.0;
    g.m_bSiatu = c.bearing;
    g.m_dHakonukiD = 48.0;
    g.m_dPlateU = 150.0;
    g.m_bPlate = c.plate;
    EXPECT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 1);
    EXPECT_EQ(ChapterNumbers(PrintedLines(f.print)), OneTo(c.chapters));
  }
}
