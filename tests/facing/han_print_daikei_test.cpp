// The trapezoid-frame and RT-frame reports, read back from the page model and
// the block lists each section asked for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "platform/core/format.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

using namespace hanprinttest;

namespace {

// The block arguments of every page call to one template, in order.
std::vector<std::string> CallsTo(const CInsAll3& print, const char* form) {
  std::vector<std::string> out;
  for (const auto& c : print.GetCalls())
    if (c.kind == CInsAll3::Call::PAGE && c.formFolder == form) out.push_back(c.block.str());
  return out;
}

// The selected trapezoid-frame range 0: section row 2 of the factory table
// (b 300, top 200, bottom 400, h 300, d 235), 3 spans of 2.0 m with 0.5 m
// overhangs both ways, D13 × 2, Td 40 kN.
struct DaikeiReport : Report {
  explicit DaikeiReport(bool seinou) : Report(17, 40.0) {
    CHanJoukenDaik& c = m.m_JoukenCalc.m_Daik;
    c.m_nKeisan = seinou ? 0 : 1;
    c.m_Ouryoku = waku.m_Ouryoku[0][1];
    c.m_Anzen = waku.m_Anzen[0];
    c.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "", NV);
    c.m_dHakonukiD = 48.0;
    d = AddRange<CHanResultDaik>(0);
    d->m_nHokyoNum = 1;
    d->m_ResDaik.SetDataDaik(&c.m_AryDaik, 2);
    d->m_ResDaik.m_dHakonukiD = 48.0;
    facingtest::Grid(d->m_ResDaik, 3, 2.0, 0.5, 0.5);
    d->m_TekkinSeinou.InitData(1);
    d->m_TekkinSeinou.m_nHonsu = 2;
    d->m_TekkinKyoyou.InitData(1);
    d->m_TekkinKyoyou.m_nHonsu = 2;
    a.m_nSelect = 0;
  }
  // Every optional page on: ground, bearing, plate.
  void AllChecks() { AllFramePages(d->m_ResDaik); }
  CHanResultDaik* d = nullptr;
};

TEST(HanPrintDaikei, NoSelectedRangePrintsNothing) {
  DaikeiReport f(true);
  f.a.m_nSelect = -1;
  EXPECT_EQ(f.m.PrintDaikei(&f.print, &f.list, &f.a), 0);
  EXPECT_EQ(f.print.GetPageCount(), 0);
  EXPECT_TRUE(f.print.GetCalls().size() <= 1u);  // the start of the job only
  EXPECT_EQ(f.list.GetSize(), 550);               // left at the caller's size
}

TEST(HanPrintDaikei, EachMethodPrintsItsOwnChecksAndThePolicyPage) {
  struct Case {
    bool seinou;
    const char* own;
    const char* other;
  } cases[] = {{true, "Han_14_seinou2.gfm", "Han_8_ouryoku.gfm"}, {false, "Han_8_ouryoku.gfm", "Han_14_seinou2.gfm"}};
  for (const Case& c : cases) {
    DaikeiReport f(c.seinou);
    f.AllChecks();
    EXPECT_EQ(f.m.PrintDaikei(&f.print, &f.list, &f.a), 1);
    EXPECT_EQ(f.list.GetSize(), kDaikeiListSize);
    EXPECT_FALSE(CallsTo(f.print, c.own).empty()) << c.own;
    EXPECT_TRUE(CallsTo(f.print, c.other).empty()) << c.other;
    EXPECT_EQ(CallsTo(f.print, "Han_2_jyouken.gfm").front(), "0");
    EXPECT_EQ(CallsTo(f.print, "Han_1_daikei.gfm").front(), c.seinou ? "7" : "1");
    // Ground, bearing and plate pages are all there.
    EXPECT_EQ(CallsTo(f.print, "Han_3_keijyou2.gfm"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(CallsTo(f.print, "Han_10_Plate.gfm"), (std::vector<std::string>{"0"}));
    // Every block asked for is in the shipped templates (the fixture checks the
    // job's errors when it ends).
  }
}

TEST(HanPrintDaikei, HeadingWithToEqualToTdDashAndTheWidthInMetres) {
  DaikeiReport f(false);
  f.m.m_JoukenCalc.m_bToTd = 1;
  f.m.m_JoukenCalc.m_dMyu = 0.7;
  f.d->m_ResDaik.m_Daik.m_dTateHaba = 250.5;  // 0.2505 m, half up to 0.251
  f.m.PrintDaikeiHyoudai(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Slot(10), "－");
  EXPECT_EQ(f.Slot(11), f.Slot(8));
  EXPECT_EQ(f.Slot(8), "40.000");  // no skew correction: Td' = Td
  EXPECT_EQ(f.Slot(60), "0.251");
  EXPECT_EQ(f.Slot(61), "0.400");  // b2 = 400 mm
  EXPECT_EQ(f.Slot(51), "250");    // cut, not rounded
  EXPECT_EQ(f.Slot(52), "200");
  EXPECT_EQ(f.Slot(53), "400");
  // μ applies: To = RoundUp(40 x 0.7) = 28.000.
  f.m.m_JoukenCalc.m_bToTd = 0;
  f.m.PrintDaikeiHyoudai(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Slot(10), "0.70");
  EXPECT_EQ(f.Slot(11), "28.000");
}

TEST(HanPrintDaikei, ShortOverhangsBecomeHalfTheWidthWithTheirNote) {
  // b = 300 mm: half-width 0.150 m.
  struct Case {
    double la0, lb0, la1, lb1;
    int split;  // the load-distribution choice of both directions
    const char* vertical;
    const char* horizontal;
    const char* s42;
    const char* s47;
  } cases[] = {
      {0.10, 0.50, 0.50, 0.50, 0, "1,3", "4", "0.150", "0.500"},
      {0.50, 0.50, 0.50, 0.149, 0, "1", "4,3", "0.500", "0.150"},
      {0.15, 0.15, 0.15, 0.15, 0, "1", "4", "0.150", "0.150"},  // exactly b/2: kept, no note
      {0.10, 0.10, 0.10, 0.10, 1, "2", "5", "0.150", "0.150"},  // continuous beams: no note block
  };
  for (const Case& c : cases) {
    DaikeiReport f(false);
    CHanResDaik& g = f.d->m_ResDaik;
    g.m_dCompLa = c.la0;
    g.m_dCompLb = c.lb0;
    g.m_dLa[1] = c.la1;
    g.m_dLb[1] = c.lb1;
    f.m.m_JoukenCalc.m_Daik.m_nBunpuTate = c.split;
    f.m.m_JoukenCalc.m_Daik.m_nBunpuYoko = c.split;
    f.m.PrintDaikeiHyoudai(&f.print, &f.list, &f.a);
    f.m.PrintDaikeiSayou(&f.print, &f.list, &f.a);
    const auto calls = CallsTo(f.print, "Han_4_sayou.gfm");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1], c.vertical) << c.la0;
    EXPECT_EQ(calls[2], c.horizontal) << c.la0;
    EXPECT_EQ(calls[3], "7");  // the factory load model 1
    EXPECT_EQ(f.Slot(42), c.s42);
    EXPECT_EQ(f.Slot(47), c.s47);
    // b in m on the load page, in mm again after it.
    EXPECT_EQ(f.Placed("Han_4_sayou.gfm", "0")[0]->SlotText(51), CString("0.300"));
    EXPECT_EQ(f.Slot(51), "300");
  }
}

TEST(HanPrintDaikei, MemberForcePagesAndTheSummaryOfBothDirections) {
  struct Case {
    int spans;
    double x;
    const char* block;
    const char* overhangMoment;
  } cases[] = {
      {3, NV, "4", "－ "},     // overhangs not designed: dashes
      {6, NV, "5", "－ "},     // more than four spans use four
      {0, 0.4, "7", "－ "},    // no span, a shear distance
  };
  for (const Case& c : cases) {
    DaikeiReport f(true);
    CHanResDaik& g = f.d->m_ResDaik;
    g.m_nCompSpan = g.m_nSpan[1] = c.spans;
    f.d->m_MV.m_dX = c.x;
    f.d->m_MV.m_dM2[1] = 1.25;
    f.d->m_MV.m_dMmax[1] = 3.5;
    f.m.PrintDaikeiMomentSendan(&f.print, &f.list, &f.a);
    const char* form = c.spans > 0 ? "Han_6_moment2.gfm" : "Han_6_moment.gfm";
    EXPECT_EQ(CallsTo(f.print, form), std::vector<std::string>{c.block}) << c.spans;
    EXPECT_EQ(CallsTo(f.print, "Han_7_moment.gfm"), std::vector<std::string>{"2"});
    EXPECT_EQ(f.Slot(127), c.overhangMoment);
    EXPECT_EQ(f.Slot(135), "3.50");
    // Equal overhangs list the a label first.
    EXPECT_EQ(f.Slot(105), "2a");
  }
}

// A range without members whose vertical member has no span and no overhang
// prints and is checked as in the cast frame's report: To goes whole to the
// horizontal member (load page block "10"), the vertical member gets the page
// saying why it has no forces (block "13") and "－" for its maxima in the
// heading and the summary, and its stresses are those of no force. It printed
// a cantilever of no length with S = w·(0 − 0.7) and checked the member with
// |S| = w·0.7.
TEST(HanPrintDaikei, FrameOnlyVerticalMemberCarriesNothing) {
  DaikeiReport f(false);
  CHanResDaik& g = f.d->m_ResDaik;
  f.d->m_nHokyoNum = 0;
  g.m_nCompSpan = 0;
  g.m_dCompLa = g.m_dCompLb = 0.0;
  CHanJoukenDaik& c = f.m.m_JoukenCalc.m_Daik;
  c.m_nSendanIti = 0;
  c.m_dSendanX = 0.7;
  ASSERT_EQ(f.m.PrintDaikei(&f.print, &f.list, &f.a), 1);
  const CHanResMV& mv = f.d->m_MV;
  EXPECT_EQ(mv.m_dW[0], NV);
  EXPECT_EQ(mv.GetMmax(0), 0.0);
  EXPECT_EQ(mv.GetSmax(0), 0.0);
  EXPECT_EQ(CallsTo(f.print, "Han_4_sayou.gfm").back(), "10");
  EXPECT_EQ(CallsTo(f.print, "Han_5_moment.gfm"), std::vector<std::string>{"13"});
  const auto loads = f.Placed("Han_4_sayou.gfm", "10");
  ASSERT_EQ(loads.size(), 1u);
  // w2 = To/lw with lw the span 2.000 of the horizontal member.
  EXPECT_EQ(loads[0]->SlotText(96), CString("2.000"));
  EXPECT_EQ(loads[0]->SlotText(101), CString(Format("%.2f", mv.m_dW[1])));
  for (const auto& [form, block] : {std::pair{"Han_1_daikei.gfm", "1"}, std::pair{"Han_7_moment.gfm", "2"}}) {
    const auto placed = f.Placed(form, block);
    ASSERT_EQ(placed.size(), 1u) << form;
    EXPECT_EQ(placed[0]->SlotText(133), CString("－")) << form;
    EXPECT_EQ(placed[0]->SlotText(134), CString("－")) << form;
    EXPECT_EQ(placed[0]->SlotText(135), CString(Format("%.2f", mv.GetMmax(1)))) << form;
  }
  // The vertical member's stress page works with no force.
  const auto stresses = f.Placed("Han_8_ouryoku.gfm", "1");
  ASSERT_EQ(stresses.size(), 1u);
  EXPECT_EQ(stresses[0]->SlotText(133), CString("0.00"));
  EXPECT_EQ(stresses[0]->SlotText(134), CString("0.00"));
  EXPECT_EQ(f.d->m_TekkinKyoyou.m_dSigmaS[0], 0.0);
}

TEST(HanPrintDaikei, BearingSwitchTwoHasNoBearingPageButAnyPlateSwitchHasItsPage) {
  struct Case {
    int bearing, plate, shape;
    std::vector<std::string> square, circle, plates;
  } cases[] = {
      {2, 3, 0, {}, {}, {"0"}},
      {1, 0, 1, {}, {"6,7,9"}, {}},
      {1, 1, 0, {"6,7,9"}, {}, {"0"}},
  };
  for (const Case& c : cases) {
    DaikeiReport f(false);
    CHanResDaik& g = f.d->m_ResDaik;
    g.m_bSiatu = c.bearing;
    g.m_bPlate = c.plate;
    g.m_nPlateShape = c.shape;
    g.m_bHakonukiKoujo = 1;  // the area less the box-out: the first area formula
    f.m.PrintDaikeiKyoyouSiatu(&f.print, &f.list, &f.a);
    EXPECT_EQ(CallsTo(f.print, "Han_10_siatu.gfm"), c.square) << c.bearing;
    EXPECT_EQ(CallsTo(f.print, "Han_10_siatu2.gfm"), c.circle) << c.bearing;
    EXPECT_EQ(CallsTo(f.print, "Han_10_Plate.gfm"), c.plates) << c.plate;
  }
  DaikeiReport limit(true);  // the limit-state page closes with its own block
  limit.d->m_ResDaik.m_bSiatu = 1;
  limit.d->m_ResDaik.m_dHakonukiD = 0.0;
  limit.m.PrintDaikeiSeinouSiatu(&limit.print, &limit.list, &limit.a);
  EXPECT_EQ(CallsTo(limit.print, "Han_10_siatu.gfm"), std::vector<std::string>{"6,8,10"});
}

// The limit-state bar design of the fixture with the coefficients at their
// standard values and p within 0.75 pb unless brittle.
void LimitStateValues(DaikeiReport& f, bool brittle, bool offStandard) {
  CDataSeinouJudge& j = f.d->m_Judge;
  j.m_dAlpha = offStandard ? 0.80 : 0.68;
  j.m_dEcu = 0.0035;
  j.m_dPb = 0.02;  // 0.75 pb = 0.015
  CHanResTekkinDaikSeinou& e = f.d->m_TekkinSeinou;
  for (int i = 0; i < 2; ++i) {
    e.m_M.m_dP[i] = brittle ? 0.016 : 0.004;
    e.m_M.m_dSyousaMud[i] = 0.5;
    e.m_V.m_dBetaP[i] = 1.0;
    e.m_V.m_dSyousaVyd[i] = 0.6;
  }
  e.m_M.m_dK1 = offStandard ? 0.90 : 0.85;
  e.m_V.m_dFvcd = 0.5;
  e.m_V.m_dBetaD = 1.2;
  e.m_dFbod = offStandard ? 3.5 : 2.0;
}

TEST(HanPrintDaikei, LimitStateNoteBlocks) {
  struct Case {
    bool brittle, offStandard, mortar;
    std::vector<std::string> seinou2, seinou, shear, joint;
    const char* text425;
  } cases[] = {
      {false, false, false, {"0,2", "6,8", "11", "13,15"}, {"6,8,11"}, {"0,2,7", "0,2,7"}, {"4", "7,9"},
       "引張鉄筋が先に降伏することになる。 ・・・ OK"},
      {false, false, true, {"0,1", "6,7", "11", "13,15"}, {"6,7,11"}, {"0,1,6", "0,1,6"}, {"4", "7,9"},
       "引張鉄筋が先に降伏することになる。 ・・・ OK"},
      {true, true, false, {"0,2,3", "6,8,9", "11", "13,14"}, {"6,8,9,10"}, {"0,2,7", "0,2,7"}, {"4,5", "7,9"},
       "コンクリートの圧縮破壊が先行し、ぜい性的な破壊となる。  ・・・ OUT"},
  };
  for (const Case& c : cases) {
    DaikeiReport f(true);
    f.m.m_JoukenCalc.m_Daik.m_nZairyou = c.mortar ? 0 : 1;
    LimitStateValues(f, c.brittle, c.offStandard);
    for (int s : {453, 454, 455}) f.list.SetAt(s, "before");
    f.m.PrintDaikeiSeinouMomentTate(&f.print, &f.list, &f.a);
    f.m.PrintDaikeiSeinouSendanTate(&f.print, &f.list, &f.a);
    f.m.PrintDaikeiSeinouMomentYoko(&f.print, &f.list, &f.a);
    f.m.PrintDaikeiSeinouSendanYoko(&f.print, &f.list, &f.a);
    f.m.PrintDaikeiSeinouTugite(&f.print, &f.list, &f.a);
    EXPECT_EQ(CallsTo(f.print, "Han_14_seinou2.gfm"), c.seinou2) << c.brittle << c.mortar;
    EXPECT_EQ(CallsTo(f.print, "Han_14_seinou.gfm"), c.seinou);
    EXPECT_EQ(CallsTo(f.print, "Han_15_seinou2.gfm"), c.shear);
    EXPECT_EQ(CallsTo(f.print, "Han_12_tugite.gfm"), c.joint);
    if (!c.mortar) {
      EXPECT_EQ(f.Slot(425), c.text425);
    }
    if (c.brittle) {
      // The bending result is not printed: the earlier texts stay.
      for (int s : {453, 454, 455}) EXPECT_EQ(f.Slot(s), "before") << s;
    } else {
      EXPECT_EQ(f.Slot(453), "0.50");
      EXPECT_EQ(f.Slot(455), "OK");
    }
    // The horizontal shear page shows its own direction's Vd.
    EXPECT_EQ(f.Placed("Han_15_seinou2.gfm", "0").size(), 2u);
  }
}

TEST(HanPrintDaikei, SummaryTableDashesARatioWhoseCheckDoesNotApply) {
  DaikeiReport f(true);
  LimitStateValues(f, false, false);
  f.d->m_TekkinSeinou.m_M.m_dP[1] = 0.016;      // above 0.75 pb = 0.015
  f.d->m_TekkinSeinou.m_V.m_dSyousaVyd[0] = 1.2;  // the shear check fails
  f.m.PrintDaikeiSeinouHyou(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Slot(374), "0.00400");
  EXPECT_EQ(f.Slot(375), "0.50");
  EXPECT_EQ(f.Slot(376), "－  ");
  EXPECT_EQ(f.Slot(378), "－  ");
  EXPECT_EQ(f.Slot(379), "0.60");
  EXPECT_EQ(f.Slot(396), "≦0.01500");
  EXPECT_EQ(f.Slot(398), f.Slot(396));
  EXPECT_EQ(CallsTo(f.print, "Han_1_daikei.gfm"), (std::vector<std::string>{"8", "9", "10"}));
}

TEST(HanPrintDaikei, AllowableStressesJudgeEachDirectionOnItsOwnPage) {
  DaikeiReport f(false);
  CHanResTekkinDaikKyoyou& e = f.d->m_TekkinKyoyou;
  const CDataOuryoku& o = f.m.m_JoukenCalc.m_Daik.m_Ouryoku;
  e.m_dSigmaS[0] = o.m_dSigmaSa;  // equal: within
  e.m_dSigmaS[1] = o.m_dSigmaSa + 0.1;
  e.m_Syousa.m_y[0] = 0.12345;  // shown rounded half up: 0.123
  e.m_Syousa.m_k[0] = 0.125;    // 0.13
  e.m_Syousa.m_P = -0.25;
  f.m.PrintDaikeiKyoyouOuryoku(&f.print, &f.list, &f.a);
  const auto vertical = f.Placed("Han_8_ouryoku.gfm", "3");
  const auto horizontal = f.Placed("Han_8_ouryoku.gfm", "6");
  ASSERT_EQ(vertical.size(), 1u);
  ASSERT_EQ(horizontal.size(), 1u);
  EXPECT_EQ(vertical[0]->SlotText(65), CString("≦"));
  EXPECT_EQ(vertical[0]->SlotText(66), CString("OK"));
  EXPECT_EQ(horizontal[0]->SlotText(65), CString("＞"));
  EXPECT_EQ(horizontal[0]->SlotText(66), CString("OUT"));
  EXPECT_EQ(f.Slot(615), "0.123");
  EXPECT_EQ(f.Slot(624), "0.13");
  EXPECT_EQ(f.Slot(618), "0.250");
  EXPECT_EQ(CallsTo(f.print, "Han_9_ouryoku.gfm"), (std::vector<std::string>{"0", "1", "14", "10"}));
}

// ---- RT frame ----

// The selected RT range 0 on row `row` of the factory table (0 "RTⅡ型"
// without stirrups, 4 "RTⅣ型S" with D10 stirrups at 200), 3 spans of 2.0 m.
struct RtfReport : Report {
  explicit RtfReport(int row, bool seinou = true) : Report(23, 40.0) {
    CHanJoukenRtf& c = m.m_JoukenCalc.m_Rtf;
    c.m_nKeisan = seinou ? 0 : 1;
    r = AddRange<CHanResultRtf>(0);
    r->m_nHokyoNum = 1;
    r->m_ResRtf.SetDataRtf(&c.m_AryRtf, row);
    facingtest::Grid(r->m_ResRtf, 3, 2.0, 0.0, 0.0);
    r->m_TekkinSeinou.InitData(&r->m_ResRtf.m_Rtf);
    a.m_nSelect = 0;
  }
  CHanResultRtf* r = nullptr;
};

TEST(HanPrintRtf, WholeReportWithAndWithoutStirrups) {
  for (int row : {0, 4}) {
    RtfReport f(row);
    f.r->m_ResRtf.m_bSiatu = 1;
    f.r->m_ResRtf.m_dPlateU = 150.0;
    f.r->m_ResRtf.m_dHakonukiD = 48.0;
    f.r->m_ResRtf.m_bHakonukiKoujo = 1;  // the area less the box-out: the first area formula
    f.m.m_JoukenCalc.m_Rtf.m_nBunpuTate = 0;  // over the whole length: the note could apply
    EXPECT_EQ(f.m.PrintRtf(&f.print, &f.list, &f.a), 1);
    EXPECT_EQ(f.list.GetSize(), 550);  // the RT report keeps the caller's size
    EXPECT_EQ(CallsTo(f.print, "Han_1_nori.gfm"), (std::vector<std::string>{"13", "8", "9", "10"}));
    EXPECT_EQ(CallsTo(f.print, "Han_3_keijyou2.gfm"), std::vector<std::string>{"9"});
    EXPECT_EQ(CallsTo(f.print, "Han_10_siatu.gfm"), std::vector<std::string>{"12,13,4"});
    // An RT load page never carries the overhang note, though every overhang (0) is short.
    EXPECT_EQ(CallsTo(f.print, "Han_4_sayou.gfm")[1], "1");
    EXPECT_EQ(f.Slot(42), row == 4 ? "0.160" : "0.110");  // b = 320 mm for row 4, 220 for row 0
    const auto joints = CallsTo(f.print, "Han_12_tugite.gfm");
    EXPECT_EQ(joints.back(), row == 4 ? "13,14" : "13,15");
  }
}

TEST(HanPrintRtf, HeadingShapeAndStirrupTexts) {
  RtfReport f(0);
  f.m.PrintRtfHyoudai(&f.print, &f.list, &f.a);
  f.m.PrintRtfSeinouSyogen(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Slot(53), "RTⅡ型");
  EXPECT_EQ(f.Slot(52), "0.220");
  EXPECT_EQ(f.Slot(326), "－");
  EXPECT_EQ(f.Slot(355), "－ ");
  EXPECT_EQ(f.Slot(317), "RTⅡ型(130 - 400)");
  EXPECT_EQ(CallsTo(f.print, "Han_13_seinou.gfm"), (std::vector<std::string>{"13", "1", "5", "7"}));
}

TEST(HanPrintRtf, AllowableStressLacksOnlyTheHeadingBlock) {
  RtfReport f(0, false);
  EXPECT_EQ(f.m.PrintRtf(&f.print, &f.list, &f.a), 1);
  EXPECT_EQ(CallsTo(f.print, "Han_1_nori.gfm"), (std::vector<std::string>{"8", "9", "10"}));
  EXPECT_EQ(CallsTo(f.print, "Han_3_keijyou.gfm").back(), "10");  // the allowable stresses' texts
  EXPECT_FALSE(CallsTo(f.print, "Han_16_seinou.gfm").empty());
}

TEST(HanPrintRtf, FailedWebCompressionReplacesTheShearResult) {
  struct Case {
    double vwcdRatio;
    std::vector<std::string> tail;
    const char* s511;
  } cases[] = {{2.0, {"0,1", "5,6", "10"}, "0.60"}, {0.5, {"0,1", "5,6", "9"}, "before"}};  // mortar
  for (const Case& c : cases) {
    RtfReport f(4);
    CHanResTekkinRtfSeinou& e = f.r->m_TekkinSeinou;
    f.r->m_Judge.m_dVwcd = c.vwcdRatio * 100.0;  // the web's capacity against Vd
    f.r->m_MV.m_dVd[0] = 100.0;
    e.m_V.m_dSyousaVyd[0] = 0.6;
    e.m_V.m_dVyd[0] = 150.0;
    f.list.SetAt(511, "before");
    f.m.PrintRtfSeinouSendan(&f.print, &f.list, &f.a);
    EXPECT_EQ(CallsTo(f.print, "Han_16_seinou.gfm"), c.tail) << c.vwcdRatio;
    EXPECT_EQ(f.Slot(511), c.s511);
  }
}

TEST(HanPrintRtf, UnplaceableStirrupsStillShowTheirCapacity) {
  RtfReport f(4);
  f.r->m_TekkinSeinou.m_bStirrup = 0;
  f.r->m_TekkinSeinou.m_V.m_dVyd[0] = 58.02;
  f.m.PrintRtfSeinouHyou(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.Slot(375), "配置不可");
  EXPECT_EQ(f.Slot(378), "58.02");
}

TEST(HanPrintTekkinItiran, TrapezoidAndRtFramesPrintTheirLists) {
  DaikeiReport d(false);
  EXPECT_EQ(d.m.PrintTekkinItiran(&d.print, &d.list, &d.a), 1);
  EXPECT_EQ(d.list.GetSize(), kDaikeiListSize);
  EXPECT_EQ(CallsTo(d.print, "Han_1_daikei.gfm").front(), "1");
  EXPECT_EQ(CallsTo(d.print, "Han_1_daikei.gfm").back(), "4");
  RtfReport r(0, false);  // allowable stresses: the heading's values only
  EXPECT_EQ(r.m.PrintTekkinItiran(&r.print, &r.list, &r.a), 1);
  EXPECT_TRUE(CallsTo(r.print, "Han_1_nori.gfm").empty());
  EXPECT_EQ(r.Slot(53), "RTⅡ型");
}

}  // namespace

namespace {

// Bar and stirrup indices outside the frame database and unset values print
// empty fields; nothing reads past a table's end.
TEST(HanPrintFrameBadInput, IndicesOutsideTheBarTableGiveEmptyFields) {
  DaikeiReport d(true);
  d.d->m_TekkinSeinou.m_nTekkin = 99;
  d.m.PrintDaikeiSeinouSyogen(&d.print, &d.list, &d.a);
  d.m.PrintDaikeiSeinouTugite(&d.print, &d.list, &d.a);
  EXPECT_EQ(d.Slot(312), "");
  EXPECT_EQ(d.Slot(331), "");
  EXPECT_EQ(d.Slot(531), " - 2本");

  RtfReport r(4);
  r.r->m_TekkinSeinou.m_nStirrup = -5;
  r.r->m_TekkinSeinou.m_nTekkin = 1000;
  r.m.PrintRtfSeinouSyogen(&r.print, &r.list, &r.a);
  r.m.PrintRtfSeinouTugite(&r.print, &r.list, &r.a);
  EXPECT_EQ(r.Slot(312), "");
  EXPECT_EQ(r.Slot(322), "");
  EXPECT_EQ(r.Slot(535), "");
}

// The chapter numbers of the printed pages run 1, 2, 3 ... as the chapters
// are printed, for each method and with the optional pages on or off.
TEST(HanPrintDaikei, ChaptersAreNumberedAsPrinted) {
  struct Case {
    bool seinou, checks;
    size_t chapters;
  } cases[] = {
      // policy, conditions, loads, vertical, horizontal, maxima; the vertical
      // stresses, the horizontal neutral axis, stresses and bond; laps
      {false, false, 11},
      // + ground, bearing, plate
      {false, true, 14},
      // ...; data, bending and shear of the vertical then the horizontal member; laps
      {true, false, 12},
      {true, true, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit states " << c.seinou << ", checks " << c.checks);
    DaikeiReport f(c.seinou);
    if (c.checks) f.AllChecks();
    EXPECT_EQ(f.m.PrintDaikei(&f.print, &f.list, &f.a), 1);
    const auto lines = PrintedLines(f.print);
    EXPECT_EQ(ChapterNumbers(lines), OneTo(c.chapters));
    if (c.seinou) {
      // The shear of each member is its own chapter, named by the member.
      int shear = 0;
      for (const auto& l : lines) shear += l.find("せん断耐力の照査 （縦枠）") != std::string::npos ||
                                             l.find("せん断耐力の照査 （横枠）") != std::string::npos;
      EXPECT_EQ(shear, 2);
    }
  }
}

TEST(HanPrintRtf, ChaptersAreNumberedAsPrinted) {
  // policy, conditions, loads, vertical, horizontal, maxima, data, bending,
  // shear, laps; with stirrups the web-compression page is part of the shear.
  for (int row : {0, 4}) {
    SCOPED_TRACE(row);
    RtfReport f(row);
    EXPECT_EQ(f.m.PrintRtf(&f.print, &f.list, &f.a), 1);
    EXPECT_EQ(ChapterNumbers(PrintedLines(f.print)), OneTo(10));
  }
}

}  // namespace

// ---- Laps of the three frames ----

namespace {

// The lap length as the frame's lap page states it, worked again from the
// numbers it prints: by limit states ld = α·fyd·φ/(4·f'bod) up to a whole
// mm, α from kc (c/φ, with stirrups + 15·At/(s·φ)) by steps of 0.5; by
// allowable stresses ld = σsa·φ/(4·τoa) up to a whole mm.
void ExpectLapWorked(const std::vector<std::string>& lines, bool limit, bool stirrups, const std::string& what) {
  SCOPED_TRACE(what);
  if (!limit) {
    const auto ld = NumbersAfter(lines, "ld ＝ σsa・φ／(4・τoa) ＝");  // σsa φ 4 τoa ld
    ASSERT_EQ(ld.size(), 5u);
    EXPECT_NEAR(ld[4], CutUp(ld[0] * ld[1] / (4 * ld[3]), 1.0), 1e-9);
    return;
  }
  double kc = 0.0;
  if (stirrups) {
    const auto k = NumbersAfter(lines, "kc ＝ c／φ ＋ 15・At／(s・φ) ＝");  // c φ 15 At s φ kc
    ASSERT_EQ(k.size(), 7u);
    ExpectWorked(k[6], k[0] / k[1] + 15 * k[3] / (k[4] * k[5]), 0.001, "kc");
    kc = k[6];
  } else {
    const auto k = NumbersAfter(lines, "kc ＝ c／φ ＝");  // c φ kc
    ASSERT_GE(k.size(), 3u);
    ExpectWorked(k[2], k[0] / k[1], 0.001, "kc");
    kc = k[2];
  }
  const auto ld = NumbersAfter(lines, "ld ＝ α・fyd・φ／(4・f'bod) ＝");  // α fyd φ 4 f'bod ld
  ASSERT_EQ(ld.size(), 6u);
  const double alpha = kc > 2.5 ? 0.6 : kc > 2.0 ? 0.7 : kc > 1.5 ? 0.8 : kc > 1.0 ? 0.9 : 1.0;
  EXPECT_EQ(ld[0], alpha);
  EXPECT_NEAR(ld[5], CutUp(ld[0] * ld[1] * ld[2] / (4 * ld[4]), 1.0), 1.0);
}

}  // namespace

TEST(HanPrintFrameFormulas, LapLengthsWorkedFromThePrintedFormulas) {
  // Trapezoid frames by either method (c/φ alone), RT frames without and
  // with stirrups (rows 0 and 4), cast frames by either method: D13 × 2 on
  // 200 mm, c = min(300 − (6.5 + 250), (200 − 13 − 13)/2) = 44 mm,
  // kc = 44/13 = 3.385, α = 0.6, ld = 0.6 × 345 × 13/(4 × 1.479) = 454.9,
  // 455 mm.
  for (bool limit : {true, false}) {
    DaikeiReport f(limit);
    f.d->CalcDaik(40.0, 40.0, 0, 1);
    ASSERT_EQ(f.m.PrintDaikei(&f.print, &f.list, &f.a), 1);
    ExpectLapWorked(PrintedLines(f.print), limit, false, limit ? "trapezoid, limit states" : "trapezoid, allowable");
  }
  for (int row : {0, 4}) {
    RtfReport f(row);
    f.m.m_JoukenCalc.m_Rtf.m_dHakonukiD = 48.0;
    f.r->CalcSame(40.0, 40.0, row);
    ASSERT_EQ(f.m.PrintRtf(&f.print, &f.list, &f.a), 1);
    ExpectLapWorked(PrintedLines(f.print), true, row == 4, "RT row " + std::to_string(row));
  }
  for (int method : {0, 1}) {
    Report f(0, 40.0);
    CastFrameConditions(f, method);
    CHanResultWaku* w = CastFrameRange(f, 0, 1);
    w->m_ResWaku.m_Waku.m_dHaitiL = 200.0;  // the bars' placing width
    f.a.m_nSelect = 0;
    // D13 × 2 checked on the loads of To = 40 kN.
    w->CalcToubunpu(40.0);
    w->CalcMmax();
    w->CalcSmax();
    if (method == 0) {
      w->CalcSeinouJouken();
      w->m_TekkinSeinou.InitData(1);
      w->m_TekkinSeinou.m_nHonsu = 2;
      w->m_TekkinSeinou.CalcOne(&f.m.m_JoukenCalc, &f.waku, &w->m_ResWaku, &w->m_MV, &w->m_Judge);
    } else {
      w->m_TekkinKyoyou.InitData(1);
      w->m_TekkinKyoyou.m_nHonsu = 2;
      w->m_TekkinKyoyou.CalcOne(&f.m.m_JoukenCalc, &f.waku, &w->m_ResWaku, &w->m_MV, &w->m_Judge);
    }
    ASSERT_EQ(f.m.PrintTekkin(&f.print, &f.list, &f.a), 1);
    ExpectLapWorked(PrintedLines(f.print), method == 0, false, method == 0 ? "cast frame, limit" : "cast frame, allowable");
  }
}
