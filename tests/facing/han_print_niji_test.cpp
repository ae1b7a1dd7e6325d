// The secondary-product report: the product check, the net and prest-net
// sections, SERAC, the power net, the GTF plate and the HALU panels, read back
// from the page model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "facing/check/han_result_niji.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"

using namespace hanprinttest;

namespace {

// The selected range 0 of a secondary-product kind with the spacings 1.5 x 2.0 m.
struct ProductReport : Report {
  explicit ProductReport(int kind, double td = 100.0) : Report(kind, td) {}
  CHanResultNiji* Range() {
    r = AddRange<CHanResultNiji>(0);
    r->m_dTateKankaku = 1.5;
    r->m_dSuiheiKankaku = 2.0;
    r->m_nHokyoNum = 1;
    a.m_nSelect = 0;
    return r;
  }
  CHanResultNiji* r = nullptr;
};

TEST(HanPrintNiji, ProductCheckBlocksAndClosingSentence) {
  struct Case {
    int hosei, toTd;
    double td;
    std::vector<std::string> blocks;
    const char* mu;
    const char* sentence;
  } cases[] = {
      {0, 0, 100, {"0", "2", "5", "11"}, "1.00", "したがって、KIT　KIT13-144　を採用する。"},
      {0, 1, 100, {"0", "2", "6", "11"}, "－", "したがって、KIT　KIT13-144　を採用する。"},
      {1, 1, 100, {"0", "2", "4", "8", "11"}, "－", "したがって、KIT　KIT13-144　を採用する。"},
      {0, 0, 200, {"0", "2", "5", "11"}, "1.00", "したがって、KIT　KIT13-144　は採用できない。"},
  };
  for (const Case& c : cases) {
    ProductReport n(1, c.td);
    n.m.m_JoukenCalc.m_bHosei = c.hosei;
    n.m.m_JoukenCalc.m_dZeta = n.m.m_JoukenCalc.m_dPsi = 0;
    n.m.m_JoukenCalc.m_bToTd = c.toTd;
    CHanResultNiji* r = n.Range();
    r->m_Res.Niji = n.niji.GetNijiData(1, 2);
    r->m_Res.Niji.HanName = "KIT";
    r->m_nHokyoNum = 0;  // no rows to lay out
    const double to = n.m.m_JoukenCalc.CalcTo(c.td);
    r->m_Res.Calc(to, to, 0, NV);
    EXPECT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
    EXPECT_EQ(n.BlocksOf("Han_1_Niji.gfm"), c.blocks) << c.td;
    EXPECT_EQ(n.Slot(10), c.mu);
    EXPECT_EQ(n.Slot(37), c.sentence);
    EXPECT_EQ(n.Slot(16), "KIT13-144");
  }
  // Without a selected range nothing is printed and no slot is touched.
  ProductReport none(1);
  none.Range();
  none.a.m_nSelect = 3;
  none.list.SetAt(6, "untouched");
  EXPECT_EQ(none.m.PrintNiji(&none.print, &none.list, &none.a), 0);
  EXPECT_EQ(none.Slot(6), "untouched");
}

// The ground pressure as worked out from the force and the area the page
// prints: q = To/A up to a whole kN/m2, and q = 2·To/A for an LL product; a
// net's plate bears To on its own area (it printed 2·To over the plate's
// crossing count).
TEST(HanPrintNiji, GroundPressureWorkedFromThePrintedForceAndArea) {
  struct Case {
    int kind;
    int row;
    const char* form;
    const char* formula;
    double factor;
  } cases[] = {{1, 2, "Han_1_Niji.gfm", "q ＝ To／A ＝", 1.0},
               {8, 0, "Han_1_LL.gfm", "q ＝ 2・To／A ＝ 2 ×", 2.0},
               {9, 1, "Han_1_LL.gfm", "q ＝ To／A ＝", 1.0},
               {18, 0, "Han_1_LL.gfm", "q ＝ To／A ＝", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ProductReport n(c.kind, 30.0);
    CHanResultNiji* r = n.Range();
    r->m_Res.Niji = n.niji.GetNijiData(c.kind, c.row);
    r->m_bJiban = 1;
    r->m_dQa = 500.0;
    const double to = n.m.m_JoukenCalc.CalcTo(30.0);
    r->m_Res.Calc(to, to, 1, r->m_dQa);
    EXPECT_EQ(n.m.PrintNiji(&n.print, &n.list, &n.a), 1);
    EXPECT_FALSE(n.BlocksOf(c.form).empty());
    const auto v = NumbersAfter(PrintedLines(n.print), c.formula);  // To, A, q
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], 30.0);
    EXPECT_EQ(v[1], r->m_Res.Niji.A);
    EXPECT_NEAR(v[2], std::ceil(c.factor * v[0] / v[1] - 1e-9), 1e-9);
  }
}

// A spider net on a slope entered as 1:1.5 (33.69 degrees).
struct SpiderNetReport : ProductReport {
  SpiderNetReport() : ProductReport(9) { r = SpiderNetRange(*this); }
};

TEST(HanPrintNiji, SpiderNetSlopeAndVerdict) {
  SpiderNetReport s;
  s.r->m_pResKmn->MinNakanuke.Fs = 0.8;  // the in-between check fails
  s.m.PrintNijiKmn(&s.print, &s.list, &s.a);
  const auto conditions = s.Placed("Han_1_Kumonosu.gfm", "3");
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0]->SlotText(3), CString("1:1.50"));
  EXPECT_EQ(conditions[0]->SlotText(4), CString("(33.7°)"));
  EXPECT_EQ(s.Slot(84), "期待でない。");
  EXPECT_EQ(s.Slot(83), "OUT");
  // Net weight and vegetation on: the block list 8,9,10 and their values,
  // each weight on its own line as in the sum (it was left blank there).
  // An unset weight prints nothing, never the no-value mark.
  EXPECT_EQ(s.Slot(62), s.Slot(63).empty() ? "" : s.Slot(63) + " (kN)");
  EXPECT_EQ(s.Slot(64), s.Slot(65).empty() ? "" : s.Slot(65) + " (kN)");
  const auto blocks = s.BlocksOf("Han_1_Kumonosu.gfm");
  EXPECT_NE(std::find(blocks.begin(), blocks.end(), "10"), blocks.end());
  EXPECT_TRUE(s.print.GetErrors().empty());

  SpiderNetReport angle;  // entered as an angle
  angle.r->m_pResKmn->NetRow.KoubaiType = 1;
  angle.r->m_pResKmn->NetRow.m_Ami.WeightOn = 0;
  angle.r->m_pResKmn->NetRow.Shokusei = 0;
  angle.r->m_pResKmn->MinNakanuke.Fs = 1.0;
  angle.m.PrintNijiKmn(&angle.print, &angle.list, &angle.a);
  EXPECT_EQ(angle.Placed("Han_1_Kumonosu.gfm", "3")[0]->SlotText(3), CString("33.7"));
  EXPECT_EQ(angle.Slot(4), "(°)");
  EXPECT_EQ(angle.Slot(84), "期待できることとなる。");
  EXPECT_EQ(angle.Slot(62), "0.000 (kN)　　　※高強度ネットの重量は考慮しない。");
  EXPECT_EQ(angle.Slot(65), "0.000");
  const auto eight = angle.Placed("Han_1_Kumonosu.gfm", "8");
  EXPECT_EQ(eight.size(), 1u);
  EXPECT_TRUE(angle.Placed("Han_1_Kumonosu.gfm", "9").empty());
}

// The slope angle stands rounded to its one decimal on every line of the
// conditions, as in the bracket after the gradient, and ρ = θ − α holds on
// the printed numbers. An angle taken from the terrain's slope (33.69°)
// printed "(33.7°)" beside "θ ＝ 33.6".
TEST(HanPrintNiji, SpiderNetSlopeAngleOneWay) {
  struct Case {
    int type;  // 0 entered as a gradient, 1 as an angle
    double theta;
    double shown;
  } cases[] = {{0, 33.69, 33.7}, {1, 33.69, 33.7}, {1, 33.64, 33.6}, {1, 45.0, 45.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    SpiderNetReport s;
    CDataKmn& k = s.r->m_pResKmn->NetRow;
    k.KoubaiType = c.type;
    k.KoubaiTheta = c.theta;
    s.AddRow(0, 1.0, 2.0, 30);
    s.r->CalcNiji(30, 30, 0, 0);
    ASSERT_EQ(k.KoubaiTheta, c.theta);
    s.m.PrintNijiKmn(&s.print, &s.list, &s.a);
    const auto lines = PrintedLines(s.print);
    const auto slope = NumbersAfter(lines, "θ ＝");
    ASSERT_FALSE(slope.empty());
    EXPECT_EQ(slope[0], c.shown);
    if (c.type == 0) {
      const auto bracket = NumbersAfter(lines, "1:1.50");  // "(33.7°)　θ ＝ 33.7"
      ASSERT_EQ(bracket.size(), 2u);
      EXPECT_EQ(bracket[0], bracket[1]);
    } else {
      EXPECT_EQ(NumbersAfter(lines, "のり面勾配")[0], c.shown);
    }
    const auto angles = NumbersAfter(lines, "崩壊土塊の勾配  α ＝");  // α, ρ
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(angles[1], c.shown - angles[0], 1e-9);
    // The formula lines take θ as it is printed above them.
    EXPECT_EQ(NumbersAfter(lines, "× cos")[0], c.shown);
  }
}

// The GTF plate's in-between check and the prest net's chapters, of a few
// lines each, run on down the pages: a page ends only where the block that
// opens the next one does not fit below what it holds (the GTF check stood
// on five pages of three to five lines, each prest-net chapter on its own).
TEST(HanPrintNiji, ShortSectionsShareTheirPage) {
  struct Case {
    const char* name;
    int kind;
    int row;  // of the product table; -1: the GTF range
    bool wire;
  } cases[] = {{"GTF", 25, -1, false}, {"prest net, bar", 19, 22, false}, {"prest net, wire", 19, 27, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report r(c.kind, 30.0);
    r.m.m_JoukenCalc.m_Niji.m_bJiban = c.wire ? 0 : 1;
    r.m.m_JoukenCalc.m_Niji.m_dQa = 500;
    if (c.kind == 19) {
      r.m.m_JoukenCalc.m_Niji.m_Psn.Seal = c.wire ? 0 : 1;
      r.m.m_JoukenCalc.m_Niji.m_Psn.WireType = c.wire ? 1 : 0;
    }
    if (c.row < 0)
      GtfCollapseRange(r);
    else
      ProductRange(r, c.row)->CalcNiji(ReportTo(r), ReportTo(r), 0, 0);
    r.m.PrintNiji(&r.print, &r.list, &r.a);
    ASSERT_TRUE(r.print.GetErrors().empty()) << r.print.GetErrors()[0].str();
    const auto& pages = r.print.GetPages();
    ASSERT_FALSE(pages.empty());
    for (size_t i = 0; i + 1 < pages.size(); ++i) {
      int lowest = 0;
      for (const PlacedBlock& b : pages[i].blocks) lowest = std::min(lowest, b.top - b.height);
      const int limit = -(pages[i].HeightTwips() - kPageMarginBottom);
      const PlacedBlock& next = pages[i + 1].blocks.front();
      EXPECT_LT(lowest - next.height, limit) << "page " << i + 1 << " has room for " << next.templateName.str()
                                             << " block " << next.name.str();
    }
  }
}

TEST(HanPrintNiji, SpiderNetWeightsWithTheirUnits) {
  // The net's ω in N/m2 and the vegetation's D1 in cm, as entered: on the
  // spacings L = 1.5 m, B = 2.0 m, Wt = 1.5 × 2.0 × (17.5/1000)/2 = 0.02625
  // kN and Wc = 1.5 × 2.0 × (3/100) × 15/2 = 0.675 kN; the notes state the
  // formulas with those units.
  SpiderNetReport s;
  s.AddRow(0, 1.0, 2.0, 30);
  s.r->CalcNiji(30, 30, 0, 0);
  s.m.PrintNijiKmn(&s.print, &s.list, &s.a);
  const auto lines = PrintedLines(s.print);
  const auto w = NumbersAfter(lines, "W ＝ Ws ＋ Wt ＋ Wc ＝");  // Ws, Wt, Wc, W
  ASSERT_EQ(w.size(), 4u);
  EXPECT_NEAR(w[1], 0.026, 1e-9);
  EXPECT_NEAR(w[2], 0.675, 1e-9);
  EXPECT_NEAR(w[3], w[0] + w[1] + w[2], 1e-9);
  // Each weight taken stands on its own lines, worked out with the units
  // it is entered in (the lines were blank).
  for (const auto& [formula, weight] : {std::pair<const char*, double>{"ネットの重量  Wt ＝ L・B・(ω／1000)／2", 0.026},
                                        {"植生工の重量  Wc ＝ L・B・(D1／100)・γ2／2", 0.675}}) {
    const auto worked = NumbersAfter(lines, formula, 1);
    ASSERT_FALSE(worked.empty()) << formula;
    EXPECT_EQ(worked.back(), weight) << formula;
  }
  const auto units = NumbersAfter(lines, "ネットの重量  ω ＝");  // entered in N/m2
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0], 17.5);
}

TEST(HanPrintNiji, SpiderNetReducedStrengthsOfUnsetValuesAreEmpty) {
  // C1 = a·C and φ1 = a·φ; with C or φ not entered there is none to print
  // (they printed a times the no-value mark as a number).
  SpiderNetReport s;
  CDataKmn& k = s.r->m_pResKmn->NetRow;
  k.Teigen = 0.5;
  k.SoilC = NV;
  k.SoilPhi = 30.0;
  s.m.PrintNijiKmn(&s.print, &s.list, &s.a);
  EXPECT_EQ(s.Slot(22), "");
  EXPECT_EQ(s.Slot(23), "15.00");  // 0.5 × 30
}

TEST(HanPrintNiji, SpiderNetListMarksEveryCaseNearTheGoverningAngle) {
  SpiderNetReport s;
  CDataKmn& row = s.r->m_pResKmn->NetRow;
  row.AlphaStart = 19.92;
  row.AlphaEnd = 20.12;
  row.AlphaPitch = 0.04;
  s.r->m_pResKmn->MinNakanuke.Alpha = 20.0;
  // Start near the page's foot: the head still fits, the first row does not.
  s.print.SetPage("Gyokan.gfm", 1, "20");
  s.print.SetPage("Gyokan.gfm", 1, "19");
  s.m.PrintNijiKmnList(&s.print, &s.list, &s.a);
  const auto heads = s.Placed("Han_1_Kumonosu.gfm", "12");
  ASSERT_GE(heads.size(), 2u);
  EXPECT_EQ(heads[0]->SlotText(100), CString("最小安全率計算結果一覧"));
  EXPECT_EQ(heads[1]->SlotText(100), CString(""));
  int marked = 0;
  for (const PlacedBlock* row13 : s.Placed("Han_1_Kumonosu.gfm", "13"))
    marked += row13->SlotText(108) == CString("最小安全率");
  EXPECT_EQ(marked, 5);  // 19.92 to 20.08, not 20.12
  EXPECT_EQ(s.r->m_pResKmn->GetResSize(), 0);  // the cases are dropped after printing

  SpiderNetReport empty;  // no angle: the title and the foot only
  empty.r->m_pResKmn->NetRow.AlphaPitch = 0;
  empty.m.PrintNijiKmnList(&empty.print, &empty.list, &empty.a);
  EXPECT_EQ(empty.BlocksOf("Han_1_Kumonosu.gfm"), (std::vector<std::string>{"12", "14"}));
}

TEST(HanPrintNiji, PrestNetWireAndBar) {
  struct Case {
    const char* name;
    const char* form;
    std::vector<const char*> table;
    const char* connector;
  } cases[] = {
      {"□200-WRφ10", "Han_1_Psn_Wire.gfm", {"45.80", "68.70", "65.90", "98.85", "80", "120"},
       "φ10(ワイヤーロープ=JIS G 3525 6×24 φ10)"},
      {"φ200-φ14.5SNR", "Han_1_Psn.gfm", {"140", "210", "185", "277.5", "80", "120"}, "φ14.5(SNR490)"},
      {"φ200-φ13SS", "Han_1_Psn.gfm", {"140", "210", "185", "277.5", "80", "120"}, "φ13.0(SS400)"},
  };
  for (const Case& c : cases) {
    ProductReport n(19);
    n.Range();
    n.r->m_Res.Niji.Keijou = 4;
    n.r->m_Res.Niji.KikakuName = c.name;
    n.r->m_pResPsn->BarPhi = CString(c.name).Find("SNR") >= 0 ? 16.0 : (CString(c.name).Find("WR") >= 0 ? 10 : 13);
    n.m.PrintNiji(&n.print, &n.list, &n.a);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n.Slot(51 + i), c.table[i]) << c.name << " " << 51 + i;
    EXPECT_EQ(n.Slot(83), c.connector);
    EXPECT_FALSE(n.BlocksOf(c.form).empty()) << c.name;
    EXPECT_TRUE(n.BlocksOf("Han_1_Niji.gfm").empty());
    EXPECT_TRUE(n.print.GetErrors().empty());
    // Conditions, allowable values, design load, ground, connection, pin.
    EXPECT_EQ(ChapterNumbers(PrintedLines(n.print)), OneTo(6)) << c.name;
  }
}

TEST(HanPrintNiji, PrestNetPreloadGoverns) {
  ProductReport n(19, 8.0);  // To 8 < Tpr 10
  n.Range();
  n.r->m_Res.Niji.KikakuName = "φ200-φ13SS";
  n.m.PrintNijiPsn(&n.print, &n.list, &n.a);
  EXPECT_EQ(n.Slot(65), "＜");
  EXPECT_EQ(n.Slot(66), "先行荷重 Tpr ＝10.0(kN/本)とする。");
  EXPECT_EQ(n.BlocksOf("Han_1_Psn.gfm"), (std::vector<std::string>{"1", "3", "6", "12", "14", "15"}));
}

TEST(HanPrintNiji, SeracTableRowsAndLoadCases) {
  ProductReport n(22);
  n.AddRow(0, 1.0, 2.0, 40);
  n.AddRow(0, 2.0, 2.0, 40);
  n.AddRow(1, 3.0, 2.0, 40);
  CHanHokyo* none = n.AddRow(1, 4.0, 2.0, NV);
  none->m_dTdQuake = NV;
  n.m.PrintNijiSvl(&n.print, &n.list, &n.a, nullptr, nullptr, 0, 1, 0);
  EXPECT_EQ(n.Placed("Han_1_Svl.gfm", "1")[0]->SlotText(20), CString("SERAC板の種類一覧表"));
  const auto rows = n.Placed("Han_1_Svl.gfm", "3");
  ASSERT_EQ(rows.size(), 4u);
  const char* ranges[] = {"範囲 1", " ", "範囲 2", " "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i]->SlotText(21), CString(ranges[i])) << i;
    EXPECT_EQ(rows[i]->SlotText(22), CString(std::to_string(i + 1) + "段目"));
    EXPECT_EQ(rows[i]->SlotText(24), CString("－ "));  // normal condition only
    EXPECT_EQ(rows[i]->SlotText(26), CString("－ "));
  }
  EXPECT_NE(rows[0]->SlotText(23), CString("－ "));
  EXPECT_EQ(rows[3]->SlotText(23), CString("－ "));  // no force: dashes, still judged
  EXPECT_FALSE(rows[3]->SlotText(28).IsEmpty());
  EXPECT_EQ(n.Placed("Han_1_Svl.gfm", "4").size(), 2u);  // one separator per range

  ProductReport quake(22);  // repeated search: labelled tables, earthquake only
  quake.AddRow(0, 1.0, 2.0, 40);
  CHanResultArray b;
  quake.SetUp(b, 100);
  quake.AddRow(0, 1.0, 2.0, 40, &b);
  quake.m.PrintNijiSvl(&quake.print, &quake.list, &quake.a, &b, nullptr, 1, 1, 1);
  const auto titles = quake.Placed("Han_1_Svl.gfm", "1");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1]->SlotText(20), CString("(円弧B)SERAC板の種類一覧表"));
  EXPECT_EQ(quake.Placed("Han_1_Svl.gfm", "3")[0]->SlotText(23), CString("－ "));
}

TEST(HanPrintNiji, SeracNormalFromAEarthquakeFromB) {
  ProductReport n(22);
  n.AddRow(0, 1.0, 2.0, 40);  // only in A
  n.m.PrintNijiSvlQuakeAB(&n.print, &n.list, &n.a, nullptr, 1);
  const auto rows = n.Placed("Han_1_Svl.gfm", "3");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->SlotText(27), CString(""));
  EXPECT_EQ(rows[0]->SlotText(28), CString("OUT"));
}

TEST(HanPrintNiji, PowerNetBlocksByResistanceAndAnchoring) {
  struct Case {
    int r, h;
    std::vector<std::string> formula, ground;
  } cases[] = {
      {1, 0, {"6", "9"}, {"0", "3"}},
      {1, 1, {"6", "7", "9"}, {"0", "1", "3"}},
      {2, 1, {"6", "8"}, {"0", "2"}},
      {0, 0, {"6", "10"}, {"0"}},
      {0, 1, {"6", "7", "10"}, {"0", "1"}},
  };
  for (const Case& c : cases) {
    ProductReport n(24);
    n.Range();
    n.AddRow(0, 1.0, 2.0, 40)->m_dTRd = 30;
    n.m.PrintNijiPwn(&n.print, &n.list, &n.a, c.r, c.h, 2.0);
    auto pwn = n.BlocksOf("Han_1_Pwn.gfm");
    EXPECT_EQ(std::vector<std::string>(pwn.begin() + 4, pwn.end()), c.formula) << c.r << c.h;
    auto pwn2 = n.BlocksOf("Han_1_Pwn2.gfm");
    // The ground blocks, then how To is found and the checks with it.
    ASSERT_GE(pwn2.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(pwn2.begin(), pwn2.end() - 2), c.ground);
    EXPECT_EQ(std::vector<std::string>(pwn2.end() - 2, pwn2.end()), (std::vector<std::string>{"4", "11"}));
    EXPECT_EQ(n.Slot(28), "2.000");  // the spacing of the row of largest TRd
  }
  for (double delta1 : {90.0, 89.999}) {
    ProductReport n(24);
    n.Range();
    n.r->m_pResPwn->PwnRow.Delta1 = delta1;
    n.m.PrintNijiPwnNakanuke(&n.print, &n.list, &n.a);
    const auto blocks = n.BlocksOf("Han_1_Pwn2.gfm");
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[1], delta1 == 90.0 ? "8" : "7");
    EXPECT_EQ(n.Slot(71), "－");  // no collapse force
  }
  ProductReport empty(24);  // no facing result: nothing
  EXPECT_EQ(empty.m.PrintNijiPwn(&empty.print, &empty.list, &empty.a, 1, 0, 2.0), 0);
  EXPECT_EQ(empty.m.PrintNijiPwnNakanuke(&empty.print, &empty.list, &empty.a), 0);
  EXPECT_EQ(empty.print.GetPageCount(), 0);
}

TEST(HanPrintNiji, GtfCollapseCheckRunsOnOnePage) {
  // Its five parts, a blank line between them, fill one page (they stood
  // on five).
  ProductReport n(25);
  n.m.m_JoukenCalc.m_Niji.m_Gtf.NakanukeOn = 1;
  n.Range();
  n.m.PrintNijiGtf(&n.print, &n.list, &n.a);
  const auto pages = n.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0], (std::vector<std::string>{"Han_1_gtf.gfm:7", "Gyokan.gfm:1", "Han_1_gtf.gfm:9", "Gyokan.gfm:1",
                                                "Han_1_gtf.gfm:11", "Gyokan.gfm:1", "Han_1_gtf.gfm:13", "Gyokan.gfm:1",
                                                "Han_1_gtf.gfm:15"}));
  EXPECT_EQ(n.Slot(24), "1.50");  // lx - b = 2.0 - 0.5
  EXPECT_EQ(n.Slot(26), "1");

  ProductReport off(25);  // the check switched off: no page, no slot
  off.Range();
  off.m.PrintNijiGtf(&off.print, &off.list, &off.a);
  EXPECT_EQ(off.print.GetPageCount(), 0);
  EXPECT_EQ(off.Slot(24), "");
}

TEST(HanPrintNiji, HaluPassesAndTheirChecks) {
  struct Case {
    int option;
    std::vector<std::string> titles;
    int pages;
  } cases[] = {{2, {"0", "1"}, 2}, {-1, {"0"}, 1}, {1, {"1"}, 1}};
  for (const Case& c : cases) {
    Report probe(37);
    const double ta = probe.niji.GetNijiData(37, 0).TA[0];
    ProductReport n(37, ta);  // To = TA exactly
    n.Range();
    n.AddRow(0, 1.0, 1.8, ta);
    n.m.PrintNijiHal(&n.print, &n.list, &n.a, c.option);
    std::vector<std::string> titles;
    for (const std::string& b : n.BlocksOf("Han_1_Hal.gfm"))
      if (b == "0" || b == "1") titles.push_back(b);
    EXPECT_EQ(titles, c.titles) << c.option;
    EXPECT_EQ(n.print.GetPageCount(), c.pages);
    // Each load case printed is a chapter, numbered as printed.
    EXPECT_EQ(ChapterNumbers(PrintedLines(n.print)), OneTo(c.titles.size())) << c.option;
    if (c.option != 1) {
      const PlacedBlock* check = n.Placed("Han_1_Hal.gfm", "5")[0];
      EXPECT_EQ(check->SlotText(26), CString("≦"));
      EXPECT_EQ(check->SlotText(27), CString("OK"));
    }
    // No row of the second type: its block says so.
    ASSERT_FALSE(n.Placed("Han_1_Hal.gfm", "11").empty());
    EXPECT_EQ(n.Placed("Han_1_Hal.gfm", "11")[0]->SlotText(380), CString("のり面工範囲 1 では使用しない"));
  }
  ProductReport bare(37);  // a range without rows: both unused, and safe
  bare.Range();
  bare.m.PrintNijiHal(&bare.print, &bare.list, &bare.a, 0);
  EXPECT_EQ(bare.BlocksOf("Han_1_Hal.gfm"), (std::vector<std::string>{"0", "2", "7", "11", "12"}));
  EXPECT_EQ(bare.Slot(381), "したがって、HALUパネルは補強材引張り力に対して安全である。");
}

TEST(HanPrintNiji, PowerNetCaseListsMarkTheGoverningCase) {
  ProductReport n(24);
  CDataPwn& row = n.m.m_JoukenCalc.m_Niji.m_Pwn;
  row.KoubaiTheta = 40;
  row.SoilGamma = 18;
  row.SoilC = 5;
  row.SoilPhi = 30;
  n.Range();
  n.a.SetDataPwn(30, 60, 60, 20, 1.0, 10, 3);
  CHanResPwn& pwn = *n.r->m_pResPwn;
  pwn.CreateAryNakanuke(&n.r->m_Res.Niji, 1.5, 2.0, 30, 60, 60, 20, 1.0);
  const int sizeA = pwn.GetResSizeA();
  const int sizeB = pwn.GetResSizeB();
  ASSERT_GT(sizeA + sizeB, 3);
  if (sizeA > 0) pwn.MaxA = *pwn.GetAtResA(sizeA / 2);
  if (sizeB > 0) pwn.MaxB = *pwn.GetAtResB(sizeB / 2);
  n.m.PrintNijiPwnList(&n.print, &n.list, &n.a);
  // Each table lists every case, the governing one with its own block.
  const auto a = n.BlocksOf("Han_1_Pwn3.gfm");
  const auto b = n.BlocksOf("Han_1_Pwn4.gfm");
  auto count = [](const std::vector<std::string>& v, const char* name) { return std::count(v.begin(), v.end(), name); };
  EXPECT_EQ(a.empty(), sizeA == 0);
  EXPECT_EQ(b.empty(), sizeB == 0);
  if (sizeA > 0) {
    EXPECT_EQ(count(a, "4"), 1);
    EXPECT_EQ(count(a, "3") + count(a, "4"), sizeA);
    EXPECT_EQ(a.back(), "6");
  }
  if (sizeB > 0) {
    EXPECT_EQ(count(b, "4"), 1);
    EXPECT_EQ(count(b, "9"), 1);
    EXPECT_EQ(count(b, "3") + count(b, "4"), sizeB);
    EXPECT_EQ(count(b, "8") + count(b, "9"), sizeB);
    EXPECT_EQ(b.back(), "11");
  }
  // The lists stay with the power-net part after printing.
  EXPECT_EQ(pwn.GetResSizeA() + pwn.GetResSizeB(), sizeA + sizeB);
}

}  // namespace
