// The printed spider-net and HD-net reports read as an engineer checks them:
// every value of the in-between collapse check worked out again from the
// numbers its formula line prints, with the formula the check computes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "facing/check/han_result_niji.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

using namespace hanprinttest;

namespace netsprint {

struct NetCase {
  int kind;
  const char* name;
  bool spider;
};

// The net of a facing kind checked on its second plate (NetCollapseRange).
struct NetReport : Report {
  explicit NetReport(const NetCase& c) : Report(c.kind, 30.0) { r = NetCollapseRange(*this, c.spider); }
  CHanResultNiji* r = nullptr;
};

const NetCase kNets[] = {{9, "spider", true}, {18, "HD", false}};

// The lines of the net's whole product report.
std::vector<std::string> PrintedNet(const NetCase& c) {
  NetReport n(c);
  EXPECT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
  return PrintedLines(n.print);
}

TEST(HanPrintNets, NetStrengthWorkedFromItsPrintedFormula) {
  for (const NetCase& c : kNets) {
    SCOPED_TRACE(c.name);
    const auto lines = PrintedNet(c);
    // Tea = (π/4)·d1²·σsu/(1000·F), cut to 0.01 kN.
    const auto tea =
        NumbersAfter(lines, "許容張力  Tea ＝ (π／4)・d1²・σsu／(1000・F)", 1);  // 0.7854 d1 σsu 1000 F Tea
    ASSERT_EQ(tea.size(), 6u);
    ExpectWorked(tea[5], CutDown(kPrintPi / 4 * tea[1] * tea[1] * tea[2] / (1000.0 * tea[4]), 0.01), 0.01, "Tea");
    // fy = 2·k·Tea·cos α1 and P = n1·fy, each cut to 0.01 kN.
    const auto fy = NumbersAfter(lines, "fy ＝ 2・k・Tea・cosα1 ＝");  // 2 k Tea α1 fy
    ASSERT_EQ(fy.size(), 5u);
    EXPECT_EQ(fy[2], tea[5]);
    ExpectWorked(fy[4], CutDown(2 * fy[1] * fy[2] * std::cos(Deg(fy[3])), 0.01), 0.01, "fy");
    const auto p = NumbersAfter(lines, "P ＝ n1・fy ＝");  // n1 fy P
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], fy[4]);
    ExpectWorked(p[2], p[0] * p[1], 0.01, "P");
    if (c.spider) {
      const auto fx = NumbersAfter(lines, "fx ＝ 2・k・Tea・sinα1 ＝");  // 2 k Tea α1 fx
      ASSERT_EQ(fx.size(), 5u);
      ExpectWorked(fx[4], CutDown(2 * fx[1] * fx[2] * std::sin(Deg(fx[3])), 0.01), 0.01, "fx");
      // Per metre of net: Fy over the mesh b, Fx over the mesh a.
      const auto fym = NumbersAfter(lines, "Fy ＝ 1000・fy／b ＝");  // 1000 fy b Fy
      ASSERT_EQ(fym.size(), 4u);
      ExpectWorked(fym[3], CutDown(1000.0 * fym[1] / fym[2], 0.01), 0.01, "Fy");
      const auto fxm = NumbersAfter(lines, "Fx ＝ 1000・fx／a ＝");  // 1000 fx a Fx
      ASSERT_EQ(fxm.size(), 4u);
      ExpectWorked(fxm[3], CutDown(1000.0 * fxm[1] / fxm[2], 0.01), 0.01, "Fx");
    }
  }
}

TEST(HanPrintNets, CollapseWedgeWorkedFromItsPrintedFormulas) {
  for (const NetCase& c : kNets) {
    SCOPED_TRACE(c.name);
    const auto lines = PrintedNet(c);
    const std::string L = c.spider ? "L" : "A";
    const std::string d = c.spider ? "d" : "h";
    const std::string h = c.spider ? "h" : "b";
    // The wedge: its width d = L·cos θ and height h = L·(sin θ − cos θ·tan α).
    const auto wd = NumbersAfter(lines, d + " ＝ " + L + "・cosθ ＝");  // L θ d
    ASSERT_EQ(wd.size(), 3u);
    ExpectWorked(wd[2], wd[0] * std::cos(Deg(wd[1])), 0.001, d);
    const auto wh = NumbersAfter(lines, h + " ＝ " + L + "・(sinθ － cosθ・tanα)", 1);  // L θ θ α h
    ASSERT_EQ(wh.size(), 5u);
    const double alpha = wh[3];
    ExpectWorked(wh[4], wh[0] * (std::sin(Deg(wh[1])) - std::cos(Deg(wh[2])) * std::tan(Deg(alpha))), 0.001, h);
    if (c.spider) {
      const auto dd = NumbersAfter(lines, "D ＝ h・cosθ ＝");  // h θ D
      ASSERT_EQ(dd.size(), 3u);
      ExpectWorked(dd[2], dd[0] * std::cos(Deg(dd[1])), 0.001, "D");
    }
    // Weights: Ws = d·h/2·γ1·B/2; the net's Wt = L·B·(ω/1000)/2 with ω in
    // N/m2 and the vegetation's Wc = L·B·(D1/100)·γ2/2 with D1 in cm.
    const auto ws = NumbersAfter(lines, "土塊の重量  Ws ＝ " + d + "・" + h + "／2・γ1・B／2", 1);  // d h 2 γ1 B 2 Ws
    ASSERT_EQ(ws.size(), 7u);
    ExpectWorked(ws[6], ws[0] * ws[1] / 2 * ws[3] * ws[4] / 2, 0.001, "Ws");
    const auto wt =
        NumbersAfter(lines, "ネットの重量  Wt ＝ " + L + "・B・(" + (c.spider ? "ω" : "γ2") + "／1000)／2", 1);
    ASSERT_EQ(wt.size(), 6u);  // L B ω 1000 2 Wt
    ExpectWorked(wt[5], wt[0] * wt[1] * wt[2] / 1000 / 2, 0.001, "Wt");
    const auto wc = NumbersAfter(
        lines,
        "植生工の重量  Wc ＝ " + L + "・B・(" + (c.spider ? "D1" : "t") + "／100)・" + (c.spider ? "γ2" : "γ3") + "／2",
        1);
    ASSERT_EQ(wc.size(), 7u);  // L B D1 100 γ2 2 Wc
    ExpectWorked(wc[6], wc[0] * wc[1] * wc[2] / 100 * wc[4] / 2, 0.001, "Wc");
    const auto w = NumbersAfter(lines, "W ＝ Ws ＋ Wt ＋ Wc ＝");  // Ws Wt Wc W
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], ws[6]);
    EXPECT_EQ(w[1], wt[5]);
    EXPECT_EQ(w[2], wc[6]);
    ExpectWorked(w[3], w[0] + w[1] + w[2], 0.001, "W");
    // Sliding S = W·sin α; the soil's resistance R1 (the spider net on the
    // reduced C1 and φ1, the HD net on half of C and of W), the net's R2 =
    // P·cos(θ − α), and Fs = (R1 + R2)/S.
    const auto s = NumbersAfter(lines, "滑動力  S ＝ W・sinα ＝");  // W α S
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1], alpha);
    ExpectWorked(s[2], s[0] * std::sin(Deg(s[1])), 0.001, "S");
    const std::string r1Formula = c.spider ? "抵抗力  R1 ＝ C1・L・cosθ／cosα・B／2 ＋ W・cosα・tanφ1"
                                           : "抵抗力  R1 ＝ 0.5・C・A・cosθ／cosα・B／2 ＋ 0.5・W・cosα・tanφ";
    auto r1 = NumbersAfter(lines, r1Formula, 2);
    if (!c.spider) {  // the two halves as printed
      ASSERT_EQ(r1.size(), 12u);
      EXPECT_EQ(r1[0], 0.5);
      EXPECT_EQ(r1[7], 0.5);
      r1 = {r1[1], r1[2], r1[3], r1[4], r1[5], r1[6], r1[8], r1[9], r1[10], r1[11]};
    }
    ASSERT_EQ(r1.size(), 10u);  // C L θ α B 2 W α φ R1
    const double f = c.spider ? 1.0 : 0.5;
    ExpectWorked(r1[9],
                 f * r1[0] * r1[1] * std::cos(Deg(r1[2])) / std::cos(Deg(r1[3])) * r1[4] / 2 +
                     f * r1[6] * std::cos(Deg(r1[7])) * std::tan(Deg(r1[8])),
                 0.001, "R1");
    const auto r2 = NumbersAfter(lines, "R2 ＝ P・cos(θ－α) ＝");  // P θ−α R2
    ASSERT_EQ(r2.size(), 3u);
    ExpectWorked(r2[2], r2[0] * std::cos(Deg(r2[1])), 0.001, "R2");
    const auto fs = NumbersAfter(lines, "Fs ＝ R／S ＝");  // R S Fs 1.0
    ASSERT_GE(fs.size(), 3u);
    EXPECT_EQ(fs[1], s[2]);
    ExpectWorked(fs[2], CutDown(fs[0] / fs[1], 0.01), 0.01, "Fs");
  }
}

// A governing angle between whole degrees prints as the list gives it, so
// that ρ = θ − α reads true (it printed α cut to a whole degree).
TEST(HanPrintNets, FractionalGoverningAngleReadsAsComputed) {
  NetReport n(kNets[0]);
  CHanResKmn& k = *n.r->m_pResKmn;
  k.MinNakanuke.Alpha = 20.5;
  k.MinNakanuke.ThetaAlpha = 13.2;  // 33.7 − 20.5
  n.m.PrintNijiKmn(&n.print, &n.list, &n.a);
  const auto v = NumbersAfter(PrintedLines(n.print), "崩壊土塊の勾配  α ＝");  // α ρ
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0], 20.5);
  EXPECT_NEAR(v[0] + v[1], 33.7, 1e-9);
}

}  // namespace netsprint
