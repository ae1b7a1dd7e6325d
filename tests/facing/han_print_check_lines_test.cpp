// The stress checks of the frames as the printed pages state them: every line
// that judges a stress carries that stress, the allowable value it is judged
// against (symbol and number) and the verdict of the two, in the facing
// chapter of the design report and in the facing report, for the cast and the
// trapezoid frame checked by allowable stresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facing/check/han_result_daik.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

using namespace hanprinttest;

namespace {

// The guide's allowable stresses of the factory row for SD295 bars (σsa 176,
// σca 7.0, τca 0.40, τoa 1.4 N/mm2) and stresses on both sides of them: the
// steel and the bond within, the concrete in compression and in shear above
// (8.23 > 7.0, 0.415 > 0.40); the trapezoid's horizontal member the other
// way round (180.2 > 176, 0.95 ≦ 1.4, 2.47 ≦ 7.0, 0.209 ≦ 0.40).
constexpr MemberStresses kVertical{117.5, 8.23, 0.415, 0.70};
constexpr MemberStresses kHorizontal{180.2, 2.47, 0.209, 0.95};

struct Expected {
  const char* stress;
  double value, limit;
};

// The checks of one member as printed: σs to 1 decimal, σc 2, τ 3, τo 2,
// the allowable values as the conditions print them.
std::vector<Expected> MemberChecks(const MemberStresses& v, const char* shear) {
  return {{"σs", v.s, 176}, {"σc", v.c, 7.0}, {shear, v.tau, 0.40}, {"τo", v.o, 1.4}};
}

void ExpectChecks(const std::vector<std::string>& lines, const std::vector<Expected>& expected, const char* what) {
  const std::vector<StressCheck> checks = ExpectStressChecksWhole(lines, what);
  ASSERT_EQ(checks.size(), expected.size()) << what;
  for (size_t i = 0; i < checks.size(); ++i) {
    EXPECT_EQ(checks[i].stress, expected[i].stress) << what << " #" << i;
    EXPECT_DOUBLE_EQ(checks[i].value, expected[i].value) << what << " #" << i;
    EXPECT_DOUBLE_EQ(checks[i].limit, expected[i].limit) << what << " #" << i;
  }
}

// A trapezoid range 0 checked by allowable stresses, selected: the factory
// section row 2, 3 spans of 2.0 m, D13 × 2.
CHanResultDaik* TrapezoidRange(Report& r) {
  CHanJoukenDaik& c = r.m.m_JoukenCalc.m_Daik;
  c.m_nKeisan = 1;
  c.m_nZairyou = 0;
  c.m_Ouryoku = r.waku.m_Ouryoku[0][1];
  auto* d = r.AddRange<CHanResultDaik>(0);
  d->m_nHokyoNum = 1;
  d->m_ResDaik.SetDataDaik(&c.m_AryDaik, 2);
  facingtest::Grid(d->m_ResDaik, 3, 2.0, 0.5, 0.5);
  d->m_TekkinKyoyou.InitData(1);
  d->m_TekkinKyoyou.m_nHonsu = 2;
  SetDaikStresses(d->m_TekkinKyoyou, kVertical, kHorizontal);
  r.a.m_nSelect = 0;
  return d;
}

// A cast range 0 checked by allowable stresses, selected, of the material
// (0 mortar, 1 concrete).
CHanResultWaku* CastRange(Report& r, int material) {
  CHanJoukenWaku& j = r.m.m_JoukenCalc.m_Waku;
  j.m_nKeisan = 1;
  j.m_nZairyou = material;
  j.m_Ouryoku = r.waku.m_Ouryoku[0][1];
  CHanResultWaku* w = CastFrameRange(r, 0, 1);
  CHanResTekkinKyoyou& bars = w->m_TekkinKyoyou;
  bars.m_nTekkin = 1;
  bars.m_nHonsu = 2;
  bars.m_dSigmaS = kVertical.s;
  bars.m_dSigmaC = kVertical.c;
  bars.m_dTau = kVertical.tau;
  bars.m_dTauO = kVertical.o;
  r.a.m_nSelect = 0;
  return w;
}

// The facing chapter of the design report, cast frame of either material:
// "σs ＝ 117.5 ≦ σsa ＝ 176 (N/mm²) ・・・ OK" and so on (it printed
// "σs ＝ 117.5 ≦ ・・・ OK", the allowable values on the line above only).
TEST(HanPrintCheckLines, DesignReportCastFrame) {
  for (int material : {0, 1}) {
    Report f(0, 40.0);
    CastRange(f, material);
    f.m.PrintTekkinKani(&f.print, &f.list, &f.a);
    ExpectChecks(PrintedLines(f.print), MemberChecks(kVertical, "τ"), material ? "concrete" : "mortar");
  }
}

// The trapezoid frame in the design report: each member and stress on a line
// of its own with its allowable value (it printed "縦枠 σs ＝ 117.5 ≦σsa ・・・
// OK　横枠 …", the symbol without its value).
TEST(HanPrintCheckLines, DesignReportTrapezoidFrame) {
  Report f(17, 40.0);
  TrapezoidRange(f);
  f.m.PrintDaikeiKani(&f.print, &f.list, &f.a);
  const std::vector<Expected> v = MemberChecks(kVertical, "τ");
  const std::vector<Expected> h = MemberChecks(kHorizontal, "τ");
  std::vector<Expected> expected;
  for (size_t i = 0; i < v.size(); ++i) expected.insert(expected.end(), {v[i], h[i]});
  const std::vector<std::string> lines = PrintedLines(f.print);
  ExpectChecks(lines, expected, "trapezoid");
  EXPECT_EQ(LineWith(lines, "σs ＝").rfind("縦枠", 0), 0u);
}

// The facing report's stress checks printed alone, as the print-range choice
// may ask for them: the cast frame's with the stresses of the chosen bars and
// the conditions' allowable values (they came from the bar table and the
// conditions' page printed before); the trapezoid's with each member's own
// stresses (its lines read "σs ≦ σsa ＝ 176 ・・・ OK", no stress), the
// horizontal member's bond once more on its own page.
TEST(HanPrintCheckLines, FacingReportPrintedAlone) {
  {
    Report f(0, 40.0);
    CastRange(f, 0);
    f.m.PrintTekkinKyoyouOuryoku(&f.print, &f.list, &f.a);
    ExpectChecks(PrintedLines(f.print), MemberChecks(kVertical, "τc"), "cast frame");
  }
  {
    Report f(17, 40.0);
    TrapezoidRange(f);
    f.m.PrintDaikeiKyoyouOuryoku(&f.print, &f.list, &f.a);
    std::vector<Expected> expected = MemberChecks(kVertical, "τc");
    const std::vector<Expected> h = MemberChecks(kHorizontal, "τc");
    expected.insert(expected.end(), h.begin(), h.end());
    expected.push_back(h.back());
    ExpectChecks(PrintedLines(f.print), expected, "trapezoid frame");
  }
}

}  // namespace
