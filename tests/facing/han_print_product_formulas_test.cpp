// The printed reports of the GTF plate, the prest net, the power net, the
// HALU and SERAC panels and the unit net read as an engineer checks them:
// each value worked out again from the numbers its formula line prints,
// with the formula the check computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "facing/check/han_result_niji.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

using namespace hanprinttest;

namespace productsprint {

// A report of a secondary-product kind with its range (ProductRange and
// the family setups of han_print_fixture.h).
struct ProductReport : Report {
  ProductReport(int kind, double td) : Report(kind, td) {}
  CHanResultNiji* Range(int row) { return r = ProductRange(*this, row); }
  double To() const { return ReportTo(*this); }
  CHanResultNiji* r = nullptr;
};

TEST(HanPrintProductFormulas, GtfCollapseWorkedFromItsPrintedFormulas) {
  ProductReport n(25, 30.0);
  GtfCollapseRange(n);
  ASSERT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
  const auto lines = PrintedLines(n.print);
  // The slip arc through two frames L apart, D deep at mid-span.
  const auto r = NumbersAfter(lines, "R ＝ (D² ＋ L²／4)／(2・D) ＝ (");  // D L 4 2 D R
  ASSERT_EQ(r.size(), 6u);
  ExpectWorked(r[5], (r[0] * r[0] + r[1] * r[1] / 4) / (2 * r[0]), 0.001, "R");
  const auto al = NumbersAfter(lines, "α ＝ 2・arcsin(L／(2・R)) ＝ 2 × arcsin(");  // L 2 R α
  ASSERT_EQ(al.size(), 4u);
  ExpectWorked(al[3], 2 * ToDeg(std::asin(al[0] / (2 * al[2]))), 0.0001, "α");
  // The soil of the segment over Lx, one frame, the sprayed base.
  const auto w1 =
      NumbersAfter(lines, "W1 ＝ {R²・π・α／360 － L・(R － D)／2}・Lx・γ1", 2);  // R α 360 L R D 2 Lx γ1 W1
  ASSERT_EQ(w1.size(), 10u);
  ExpectWorked(w1[9], (w1[0] * w1[0] * kPrintPi * w1[1] / 360 - w1[3] * (w1[4] - w1[5]) / 2) * w1[7] * w1[8], 0.01,
               "W1");
  const auto w2 = NumbersAfter(lines, "W2 ＝ Nx・Lx・A・γ2 ＝");  // Nx Lx A γ2 W2
  ASSERT_EQ(w2.size(), 5u);
  ExpectWorked(w2[4], w2[0] * w2[1] * w2[2] * w2[3], 0.01, "W2");
  const auto w3 = NumbersAfter(lines, "W3 ＝ (d／1000)・L・Lx・γ3 ＝");  // d 1000 L Lx γ3 W3
  ASSERT_EQ(w3.size(), 6u);
  ExpectWorked(w3[5], w3[0] / 1000 * w3[2] * w3[3] * w3[4], 0.01, "W3");
  const auto w = NumbersAfter(lines, "W ＝ W1 ＋ W2 ＋ W3 ＝");  // W1 W2 W3 W
  ASSERT_EQ(w.size(), 4u);
  ExpectWorked(w[3], w[0] + w[1] + w[2], 0.01, "W");
  // P = W·sin θ·⊿Fs and Pd = γf·P against the geogrid's Pud.
  const auto p = NumbersAfter(lines, "P ＝ W・sinθ・⊿Fs ＝");  // W θ ⊿Fs P
  ASSERT_EQ(p.size(), 4u);
  ExpectWorked(p[3], p[0] * std::sin(Deg(p[1])) * p[2], 0.01, "P");
  const auto pd = NumbersAfter(lines, "Pd ＝ γf・P ＝");  // γf P Pd
  ASSERT_EQ(pd.size(), 3u);
  ExpectWorked(pd[2], pd[0] * pd[1], 0.01, "Pd");
  const auto tud = NumbersAfter(lines, "Tud ＝ TGT・bGT／(γmg・γbg) ＝");  // TGT bGT γmg γbg Tud
  ASSERT_EQ(tud.size(), 5u);
  ExpectWorked(tud[4], tud[0] * tud[1] / (tud[2] * tud[3]), 0.01, "Tud");
  const auto f = NumbersAfter(lines, "f ＝ 0.2019・Lx ＝ 0.2019 ×");  // Lx f
  ASSERT_EQ(f.size(), 2u);
  ExpectWorked(f[1], 0.2019 * f[0], 0.001, "f");
  const auto z = NumbersAfter(lines, "ζ ＝ arctan(4・f／Lx) ＝ arctan(4 ×");  // f Lx ζ
  ASSERT_EQ(z.size(), 3u);
  ExpectWorked(z[2], ToDeg(std::atan(4 * z[0] / z[1])), 0.01, "ζ");
  const auto pud = NumbersAfter(lines, "Pud ＝ 8・Tud・f・cosζ／Lx ＝ 8 ×");  // Tud f ζ Lx Pud
  ASSERT_EQ(pud.size(), 5u);
  ExpectWorked(pud[4], 8 * pud[0] * pud[1] * std::cos(Deg(pud[2])) / pud[3], 0.01, "Pud");
  const auto gp = NumbersAfter(lines, "γP ＝ γi・Pd／Pud ＝");  // γi Pd Pud γP 1.0
  ASSERT_EQ(gp.size(), 5u);
  ExpectWorked(gp[3], gp[0] * gp[1] / gp[2], 0.001, "γP");
  // The anchorage Le against the 2.00 m the check allows.
  const auto le =
      NumbersAfter(lines, "必要定着長  Le ＝ Tud・γi・γms・γbs／(cGT・bGT)", 1);  // Tud γi γms γbs cGT bGT Le
  ASSERT_EQ(le.size(), 7u);
  ExpectWorked(le[6], le[0] * le[1] * le[2] * le[3] / (le[4] * le[5]), 0.01, "Le");
  const auto limit = NumbersIn(LineWith(lines, "(m)　・・・"));  // Le 2.00
  ASSERT_EQ(limit.size(), 2u);
  EXPECT_EQ(limit[0], le[6]);
  EXPECT_EQ(limit[1], 2.0);
}

TEST(HanPrintProductFormulas, PrestNetChecksWorkedFromTheirPrintedFormulas) {
  struct Case {
    const char* what;
    int row;  // 1 PN-φ400-φ14.5SS400, 27 PN-φ400-WRφ10
    int wire;
    double td;  // 30 kN: To governs; 8 kN: the preload Tpr = 10 kN does
    const char* tt;
  } cases[] = {{"bar, To", 1, 0, 30.0, "Tt ＝ f・To ＝"},
               {"bar, Tpr", 1, 0, 8.0, "Tt ＝ f・Tpr ＝"},
               {"wire", 27, 1, 30.0, "Tt ＝ f・To ＝"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProductReport n(19, c.td);
    n.m.m_JoukenCalc.m_dMyu = 0.7;
    CDataPsn& psn = n.m.m_JoukenCalc.m_Niji.m_Psn;
    psn.Seal = 1;
    psn.Tpr = 10;
    psn.WireType = c.wire;
    n.m.m_JoukenCalc.m_Niji.m_bJiban = 1;
    n.m.m_JoukenCalc.m_Niji.m_dQa = 500;
    n.Range(c.row);
    n.r->CalcNiji(n.To(), n.To(), 0, 0);
    ASSERT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
    const auto lines = PrintedLines(n.print);
    // To = μ·Td, cut up to 0.001 kN.
    const auto to = NumbersAfter(lines, "To ＝ μ・Td ＝");  // μ Td To
    ASSERT_EQ(to.size(), 3u);
    EXPECT_NEAR(to[2], CutUp(to[0] * to[1], 0.001), 1e-9);
    // The ground under the plate takes To on its area A (none for the wire).
    if (!c.wire) {
      const auto q = NumbersAfter(lines, "qj ＝ To／A ＝");  // To A qj
      ASSERT_EQ(q.size(), 3u);
      EXPECT_EQ(q[0], to[2]);
      EXPECT_NEAR(q[2], CutUp(q[0] / q[1], 1.0), 1e-9);
    }
    // The connection carries Tt = f·T of the governing force.
    const auto tt = NumbersAfter(lines, c.tt);  // f T Tt
    ASSERT_EQ(tt.size(), 3u);
    EXPECT_EQ(tt[1], c.td == 8.0 ? 10.0 : to[2]);
    ExpectWorked(tt[2], tt[0] * tt[1], 0.01, "Tt");
    if (c.wire) {
      const auto cap = NumbersAfter(lines, "Tta ＝ σra／3 ＝");  // σra 3 Tta
      ASSERT_EQ(cap.size(), 3u);
      ExpectWorked(cap[2], cap[0] / 3, 0.01, "Tta");
      EXPECT_NE(LineWith(lines, "σra ＝").find("(kN)"), std::string::npos);  // a wire's load, not a stress
    } else {
      const auto cap =
          NumbersAfter(lines, "Tta ＝ (dr － Cr)²・(π／4)・σra／1000 ＝ (", 1);  // dr Cr 0.7854 σra 1000 Tta
      ASSERT_EQ(cap.size(), 6u);
      ExpectWorked(cap[5], (cap[0] - cap[1]) * (cap[0] - cap[1]) * kPrintPi / 4 * cap[3] / 1000, 0.01, "Tta");
      EXPECT_NE(LineWith(lines, "σra ＝").find("(N/mm²)"), std::string::npos);
    }
    const auto sa = NumbersAfter(lines, "Sa ＝ (dk － Ck)²・(π／4)・τa／1000 ＝ (", 1);  // dk Ck 0.7854 τa 1000 Sa
    ASSERT_EQ(sa.size(), 6u);
    ExpectWorked(sa[5], (sa[0] - sa[1]) * (sa[0] - sa[1]) * kPrintPi / 4 * sa[3] / 1000, 0.01, "Sa");
  }
}

// The power net of PowerNetRange: the largest TRd 8.664 kN of row 2.
struct PowerNetReport : ProductReport {
  PowerNetReport() : ProductReport(24, 30.0) { r = PowerNetRange(*this); }
};

TEST(HanPrintProductFormulas, PowerNetForcesWorkedFromTheirPrintedFormulas) {
  PowerNetReport n;
  EXPECT_EQ(n.m.PrintNijiPwn(&n.print, &n.list, &n.a, 0, 0, 2.0), 1);
  EXPECT_EQ(n.m.PrintNijiPwnNakanuke(&n.print, &n.list, &n.a), 1);
  const auto lines = PrintedLines(n.print);
  // TRd of every row from its own columns, the largest with its numbers.
  EXPECT_NE(LineWith(lines, "TRd ＝ Pr・B／(γRd・n・k)").size(), 0u);
  EXPECT_NE(LineWith(lines, "k ＝ cosαδ ＋ sinαδ・tanφ").size(), 0u);
  const auto k = [](double ad, double phi) { return std::cos(Deg(ad)) + std::sin(Deg(ad)) * std::tan(Deg(phi)); };
  const auto trd = NumbersAfter(lines, "TRd が最大の補強材：", 2);  // Pr B γRd n αδ αδ φ TRd
  ASSERT_EQ(trd.size(), 8u);
  EXPECT_EQ(trd[7], 8.664);
  ExpectWorked(trd[7], trd[0] * trd[1] / (trd[2] * trd[3]) / k(trd[4], trd[6]), 0.001, "TRd max");
  // Each row from its printed cos αδ, sin αδ and φ (cos printed as the
  // resistance takes it, rounded to 0.0001: it printed 0.9396 for 0.9397).
  const auto rows = n.Placed("Han_1_Pwn.gfm", "3");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->SlotText(105), CString("0.9397"));
  for (const PlacedBlock* row : rows) {
    const auto number = [&](int slot) { return std::atof(row->SlotText(slot).str().c_str()); };
    ExpectWorked(number(107),
                 trd[0] * trd[1] / (trd[2] * trd[3]) / (number(105) + number(106) * std::tan(Deg(number(104)))), 0.001,
                 "TRd of " + row->SlotText(101).str());
  }
  // To = max(Vd, TRd) with Vd = γvd·V; the net's γe·To against DR/γR.
  const auto vd = NumbersAfter(lines, "Vd ＝ γvd・V ＝");  // γvd V Vd
  ASSERT_EQ(vd.size(), 3u);
  ExpectWorked(vd[2], vd[0] * vd[1], 0.001, "Vd");
  const auto to = NumbersAfter(lines, "To ＝ max(Vd, TRd) ＝ max(");  // Vd TRd To
  ASSERT_EQ(to.size(), 3u);
  EXPECT_EQ(to[2], std::max(to[0], to[1]));
  const auto gt = NumbersAfter(lines, "ネット：γT ＝ γe・To ＝");  // γe To γT
  ASSERT_EQ(gt.size(), 3u);
  EXPECT_EQ(gt[1], to[2]);
  ExpectWorked(gt[2], gt[0] * gt[1], 0.001, "γT");
  const auto gta = NumbersAfter(lines, "γTa ＝ DR／γR ＝");  // DR γR γTa
  ASSERT_EQ(gta.size(), 3u);
  ExpectWorked(gta[2], gta[0] / gta[1], 0.001, "γTa");
  // The member: To against the smallest Tsa, with its verdict beside it.
  const std::string member = LineWith(lines, "補強材：To ＝");
  EXPECT_EQ(NumbersIn(member), (std::vector<double>{to[2], 60.0}));
  EXPECT_NE(member.find("≦"), std::string::npos);
  EXPECT_NE(member.find("OK"), std::string::npos);
  // The collapse check's soil values, the width ared in m (it read m²) and β0.
  const auto cd = NumbersAfter(lines, "Cd ＝ a・C ＝");  // a C Cd a φ φd
  ASSERT_EQ(cd.size(), 6u);
  ExpectWorked(cd[2], cd[0] * cd[1], 0.01, "Cd");
  ExpectWorked(cd[5], cd[3] * cd[4], 0.01, "φd");
  const auto zd = NumbersAfter(lines, "ZD ＝ γZD・ZR ＝");  // γZD ZR ZD
  ASSERT_EQ(zd.size(), 3u);
  ExpectWorked(zd[2], zd[0] * zd[1], 0.001, "ZD");
  const auto ared = NumbersAfter(lines, "δ1 ＜ 90° の場合　ared ＝ B － t／tanδ1 － D", 1);  // B t δ1 D ared
  ASSERT_EQ(ared.size(), 5u);
  ExpectWorked(ared[4], ared[0] - ared[1] / std::tan(Deg(ared[2])) - ared[3], 0.001, "ared");
  const auto formula = std::find(lines.begin(), lines.end(), "δ1 ＜ 90° の場合　ared ＝ B － t／tanδ1 － D");
  ASSERT_NE(formula, lines.end());
  ASSERT_NE(formula + 1, lines.end());
  const std::string& aredLine = *(formula + 1);
  EXPECT_EQ(aredLine.substr(aredLine.size() - 4), " (m)");
  const auto b0 = NumbersAfter(lines, "β0 ＝ θ － arctan{t／(t／tan(θ ＋ δ) ＋ L)}", 1);  // θ t t θ δ L β0
  ASSERT_EQ(b0.size(), 7u);
  ExpectWorked(b0[6], b0[0] - ToDeg(std::atan(b0[1] / (b0[2] / std::tan(Deg(b0[3] + b0[4])) + b0[5]))), 0.1, "β0");
  const auto pa = NumbersAfter(lines, "Pa ＝ PR／γR ＝");  // PR γR Pa
  ASSERT_EQ(pa.size(), 3u);
  ExpectWorked(pa[2], pa[0] / pa[1], 0.001, "Pa");
}

TEST(HanPrintProductFormulas, PanelForcesAsComputed) {
  // HALU: To = μ·Td, cut up to 0.001 kN, against TA.
  ProductReport halu(37, 30.0);
  halu.m.m_JoukenCalc.m_dMyu = 0.7;
  halu.Range(0);
  halu.AddRow(0, 2.0, 1.8, 30.0);
  halu.m.PrintNijiHal(&halu.print, &halu.list, &halu.a, 0);
  const auto to = NumbersAfter(PrintedLines(halu.print), "To ＝ μ・Td ＝");  // μ Td To
  ASSERT_EQ(to.size(), 3u);
  EXPECT_NEAR(to[2], CutUp(to[0] * to[1], 0.001), 1e-9);

  // SERAC: the panel pressure Pni = n·To/A with the panel the row's spacing
  // gives: the S panel (one member) at 1.8 m, the D panel (two) otherwise.
  ProductReport serac(22, 40.0);
  serac.AddRow(0, 1.0, 1.8, 40.0);
  serac.AddRow(0, 2.0, 1.5, 40.0);
  serac.m.PrintNijiSvl(&serac.print, &serac.list, &serac.a, nullptr, nullptr, 0, 1, 0);
  const auto lines = PrintedLines(serac.print);
  EXPECT_NE(LineWith(lines, "Pni ＝ n・To／A").size(), 0u);
  std::vector<std::vector<double>> panels;  // A and n of the S and the D panel as printed
  for (const std::string& l : lines)
    if (l.find("A ＝") != std::string::npos && l.find("補強材") != std::string::npos) panels.push_back(NumbersIn(l));
  ASSERT_EQ(panels.size(), 2u);
  const auto rows = serac.Placed("Han_1_Svl.gfm", "3");
  ASSERT_EQ(rows.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const double rowTo = std::atof(rows[i]->SlotText(23).str().c_str());
    const double pni = std::atof(rows[i]->SlotText(25).str().c_str());
    EXPECT_NEAR(pni, CutUp(panels[i][1] * rowTo / panels[i][0], 0.01), 0.011) << i;
  }
}

TEST(HanPrintProductFormulas, SkewCorrectedForceWorkedFromItsNumbers) {
  // Td' = Td·cos ζ·cos ψ up to 0.001 kN: 100 × cos 10° × cos 5° = 98.106,
  // then To = μ·Td' (it printed Td' without the numbers it is worked from).
  ProductReport n(1, 100.0);
  n.m.m_JoukenCalc.m_bHosei = 1;
  n.m.m_JoukenCalc.m_dZeta = 10.0;
  n.m.m_JoukenCalc.m_dPsi = 5.0;
  n.Range(2)->CalcNiji(n.To(), n.To(), 0, 0);
  ASSERT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
  const auto lines = PrintedLines(n.print);
  const auto td = NumbersIn(LineWith(lines, "° × cos"));  // Td ζ ψ Td'
  ASSERT_EQ(td.size(), 4u);
  EXPECT_EQ(td[0], 100.0);
  EXPECT_NEAR(td[3], CutUp(td[0] * std::cos(Deg(td[1])) * std::cos(Deg(td[2])), 0.001), 1e-9);
  const auto to = NumbersAfter(lines, "To ＝ μ・Td' ＝");  // μ Td' To
  ASSERT_EQ(to.size(), 3u);
  EXPECT_EQ(to[1], td[3]);
}

TEST(HanPrintProductFormulas, UnitNetAreaAndLoadFromTheSpacings) {
  // The unit net's A and TA from the plate φ, the wire φn and the spacings:
  // A = {π·φ²/4 + (2·X·Y/500 − 2·φ)·φn}/10⁶, TA = TUN·X·Y/(2·500²).
  ProductReport n(20, 30.0);
  n.Range(0);
  n.r->CalcNiji(n.To(), n.To(), 0, 0);
  ASSERT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
  const auto lines = PrintedLines(n.print);
  const auto a =
      NumbersAfter(lines, "A ＝ {π・φ²／4 ＋ (2・X・Y／500 － 2・φ)・φn}／10⁶", 1);  // φ 4 2 X Y 500 2 φ φn 10 A
  ASSERT_EQ(a.size(), 11u);
  ExpectWorked(a[10], (kPrintPi * a[0] * a[0] / 4 + (2 * a[3] * a[4] / 500 - 2 * a[7]) * a[8]) / 1e6, 0.001, "A");
  const auto ta = NumbersAfter(lines, "TA ＝ TUN・X・Y／(2・500²) ＝");  // TUN X Y 2 500 TA
  ASSERT_EQ(ta.size(), 6u);
  ExpectWorked(ta[5], ta[0] * ta[1] * ta[2] / (2 * 500.0 * 500.0), 0.1, "TA");
  // The net's TUN and the spacings stand under their own names, none as the
  // product's mass in kg (the unit net printed TUN, the ES net its plate, as W).
  for (const std::string& l : lines) EXPECT_EQ(l.find("質量"), std::string::npos) << l;
  ProductReport es(28, 30.0);
  es.Range(0);
  es.r->CalcNiji(es.To(), es.To(), 0, 0);
  ASSERT_EQ(es.m.PrintNiji(&es.print, &es.list, &es.a), 1);
  const auto esLines = PrintedLines(es.print);
  for (const std::string& l : esLines) EXPECT_EQ(l.find("質量"), std::string::npos) << l;
  EXPECT_EQ(NumbersAfter(esLines, "支圧板 ＝"), (std::vector<double>{300, 300}));
}

}  // namespace productsprint
