// The simplified facing chapters of the design report: secondary products
// range by range, the nets, SERAC, the power net, the HALU panel and the
// frames' bar checks, read back from the page model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "tests/facing/han_print_fixture.h"

using namespace hanprinttest;

namespace {

std::vector<std::string> KaniCalls(const CInsAll3& print, const char* form) {
  std::vector<std::string> out;
  for (const auto& c : print.GetCalls())
    if (c.kind == CInsAll3::Call::PAGE && c.formFolder == form) out.push_back(c.block.str());
  return out;
}

int KaniReturns(const CInsAll3& print) {
  int n = 0;
  for (const auto& c : print.GetCalls()) n += c.kind == CInsAll3::Call::RETURN;
  return n;
}

// A secondary-product range at array position `area` with `rows` member rows,
// the product `index` of kind `kind`, spacings 1.5 x 2.0 m.
CHanResultNiji* KaniProduct(Report& r, int area, int rows, int kind, int index) {
  auto* n = r.AddRange<CHanResultNiji>(area);
  n->m_dTateKankaku = 1.5;
  n->m_dSuiheiKankaku = 2.0;
  n->m_nHokyoNum = rows;
  n->m_Res.Niji = r.niji.GetNijiData(kind, index);
  return n;
}

TEST(HanPrintKani, RangesWithoutRowsDoNotCountAndTheFirstPrintedGetsTheHeading) {
  Report f(1, 100.0);
  KaniProduct(f, 0, 0, 1, 2);  // no rows: nothing
  KaniProduct(f, 1, 2, 1, 2);
  KaniProduct(f, 3, 1, 1, 2);  // position 2 stays empty
  EXPECT_EQ(f.m.PrintNijiKani(&f.print, &f.list, &f.a), 1);
  EXPECT_EQ(KaniCalls(f.print, "PlanAccount14.gfm"), std::vector<std::string>{"0"});
  EXPECT_EQ(KaniCalls(f.print, "Gyokan.gfm"), std::vector<std::string>{"5"});
  EXPECT_EQ(KaniReturns(f.print), 2);
  const auto firsts = f.Placed("PlanAccount14_Niji.gfm", "0");
  ASSERT_EQ(firsts.size(), 2u);
  EXPECT_EQ(firsts[0]->SlotText(370), CString("(1) のり面工範囲 2の検討"));
  EXPECT_EQ(firsts[1]->SlotText(370), CString("(2) のり面工範囲 4の検討"));
  EXPECT_EQ(firsts[0]->SlotText(21), CString("2"));
}

TEST(HanPrintKani, ClosingSentenceAndBlocksOfTheGenericPath) {
  // KIT13-144 under To = Td 100 kN, μ 1.0.
  struct Case {
    double td;
    int hosei, toTd, ground;
    bool fits;
    std::vector<std::string> blocks;
    const char* sentence;
  } cases[] = {
      {100, 0, 0, 0, true, {"0", "2", "5", "11"}, "したがって、KIT　KIT13-144　を採用する。"},
      {100, 1, 1, 1, true, {"1", "2", "4", "8", "10", "11"}, "したがって、KIT　KIT13-144　を採用する。"},
      {100, 0, 1, 1, false, {"1", "2", "6", "9", "11"}, "ただし、KIT　KIT13-144　の寸法ではのり面に配置できない。"},
      {900, 0, 0, 0, true, {"0", "2", "5", "11"}, "したがって、KIT　KIT13-144　は採用できない。"},
  };
  for (const Case& c : cases) {
    Report f(1, c.td);
    f.m.m_JoukenCalc.m_bHosei = c.hosei;
    f.m.m_JoukenCalc.m_dZeta = f.m.m_JoukenCalc.m_dPsi = 0;
    f.m.m_JoukenCalc.m_bToTd = c.toTd;
    CHanResultNiji* r = KaniProduct(f, 0, 1, 1, 2);
    r->m_Res.Niji.HanName = "KIT";
    r->m_bJiban = c.ground;
    r->m_dQa = 1000.0;
    if (!c.fits) {  // a range too short for the product
      r->m_dAreaL = 0.1;
      r->m_dHariU = r->m_dHariD = 0.0;
    }
    const double to = f.m.m_JoukenCalc.CalcTo(c.td);
    r->m_Res.Calc(to, to, c.ground, r->m_dQa);
    f.m.PrintNijiKani(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.BlocksOf("PlanAccount14_Niji.gfm"), c.blocks) << c.td << c.hosei << c.fits;
    EXPECT_EQ(f.Slot(37), c.sentence);
    EXPECT_EQ(f.Slot(371), c.toTd ? "－" : "1.00");
    if (c.toTd) {
      EXPECT_EQ(f.Slot(10), "－");
    }
  }
}

TEST(HanPrintKani, SeracProductEndsTheSection) {
  Report f(1, 100.0);
  KaniProduct(f, 0, 1, 22, 0);  // a SERAC panel row
  KaniProduct(f, 1, 1, 1, 2);
  f.list.SetAt(370, "untouched");
  f.m.PrintNijiKani(&f.print, &f.list, &f.a);
  EXPECT_EQ(KaniCalls(f.print, "PlanAccount14.gfm"), std::vector<std::string>{"0"});
  EXPECT_EQ(KaniReturns(f.print), 1);
  EXPECT_TRUE(f.BlocksOf("PlanAccount14_Niji.gfm").empty());
  EXPECT_EQ(f.Slot(370), "untouched");
}

TEST(HanPrintKani, NetInBetweenTexts) {
  struct Case {
    int kind;
    double fs;
    int vegetation, toTd;
    const char* block;
    const char* failed;
  } cases[] = {
      {9, 0.8, 1, 0, "1", "期待でない。"},
      {9, 1.2, 0, 1, "4", "期待できることとなる。"},
      {18, 0.8, 1, 1, "6", "期待できない。"},
      {18, 1.0, 0, 0, "7", "期待できることとなる。"},
  };
  for (const Case& c : cases) {
    Report f(c.kind, 20.0);
    f.m.m_JoukenCalc.m_bToTd = c.toTd;
    CHanResultNiji* r = KaniProduct(f, 0, 1, c.kind, 0);
    // The recomputation needs spacings; without them the part stays empty and
    // the stored safety factor below stands for the computed one.
    r->m_dTateKankaku = NV;
    auto setUp = [&](auto* part) {
      ASSERT_NE(part, nullptr);
      part->NetRow.Shokusei = c.vegetation;
    };
    if (c.kind == 9) setUp(r->m_pResKmn);
    if (c.kind == 18) setUp(r->m_pResHdn);
    f.m.PrintNijiKani(&f.print, &f.list, &f.a);
    // No spacing: the in-between check is unset and counts as failed.
    EXPECT_EQ(f.Slot(380), "");
    EXPECT_EQ(f.Slot(381), "＜");
    EXPECT_EQ(f.Slot(383), c.kind == 9 ? "期待でない。" : "期待できない。");
    EXPECT_EQ(KaniCalls(f.print, "PlanAccount14.gfm").back(),
              std::string(c.kind == 9 ? (c.vegetation ? (c.toTd ? "2" : "1") : (c.toTd ? "4" : "3"))
                                      : (c.vegetation ? (c.toTd ? "6" : "5") : (c.toTd ? "8" : "7"))));
  }
  // With the spacings the spider net's check is computed again before printing.
  Report s(9, 20.0);
  CHanResultNiji* r = SpiderNetRange(s);
  s.m.PrintNijiKani(&s.print, &s.list, &s.a);
  EXPECT_NE(s.Slot(380), "");
  EXPECT_EQ(s.Slot(384), r->m_Res.Judge == 1 ? "したがって、支圧板(クモ用プレ－ト)" + r->m_Res.Niji.KikakuName.str() + "を採用する。"
                                             : "クモの巣ネット工法で当計画に適用する規格が存在しない。");
}

TEST(HanPrintKani, SeracCatalogueTableAndPageBreak) {
  Report f(22, 20.0);
  for (int i = 0; i < 3; ++i) f.AddRow(i < 2 ? 0 : 1, 1.0 + i, 2.0, i == 1 ? NV : 20.0);
  f.a.m_aHokyo[1]->m_dTdQuake = NV;  // no force in either case: dashes
  EXPECT_EQ(f.m.PrintNijiKaniSvl(&f.print, &f.list, &f.a, nullptr, nullptr, 0, 1), 1);
  EXPECT_EQ(f.Slot(378), "1");
  EXPECT_EQ(f.Slot(379), "SERAC板の種類一覧表");
  EXPECT_EQ(f.BlocksOf("PlanAccount14_Svl.gfm"),
            (std::vector<std::string>{"0", "1", "2", "4", "3", "3", "4", "3", "5"}));
  const auto lines = f.Placed("PlanAccount14_Svl.gfm", "3");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->SlotText(381), CString("範囲 1"));
  EXPECT_EQ(lines[1]->SlotText(381), CString(" "));
  EXPECT_EQ(lines[1]->SlotText(383), CString("－ "));
  EXPECT_EQ(lines[1]->SlotText(382), CString("2段目"));
  EXPECT_EQ(lines[2]->SlotText(381), CString("範囲 2"));

  // Less than 1000 twips left before a line: foot, new page, spacer, heads.
  Report b(22, 20.0);
  b.AddRow(0, 1.0, 2.0, 20.0);
  b.AddRow(0, 2.0, 2.0, 20.0);
  b.m.PrintNijiKaniSvl(&b.print, &b.list, &b.a, nullptr, nullptr, 0, 1);
  const int plain = b.print.GetPageCount();
  Report c(22, 20.0);
  for (int i = 0; i < 60; ++i) c.AddRow(0, 1.0 + i, 2.0, 20.0);
  c.m.PrintNijiKaniSvl(&c.print, &c.list, &c.a, nullptr, nullptr, 0, 1);
  EXPECT_GT(c.print.GetPageCount(), plain);
  const auto blocks = c.BlocksOf("PlanAccount14_Svl.gfm");
  // After a break the next line opens with the range separator again.
  for (size_t i = 0; i + 2 < blocks.size(); ++i)
    if (blocks[i] == "5" && blocks[i + 1] == "2") {
      EXPECT_EQ(blocks[i + 2], "4");
    }
}

TEST(HanPrintKani, SeracRepeatCaseTakesTheEarthquakeFromSlipB) {
  Report f(22, 20.0);
  CHanResultArray b;
  f.SetUp(b, 20.0);
  f.AddRow(0, 1.0, 2.0, 20.0);
  f.AddRow(0, 1.0, 2.0, 20.0, &b);
  f.AddRow(0, 2.0, 2.0, 20.0, &b);  // a line with slip B's row only
  f.m.PrintNijiKaniSvlQuakeAB(&f.print, &f.list, &f.a, &b);
  const auto lines = f.Placed("PlanAccount14_Svl.gfm", "3");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0]->SlotText(383), CString("－ "));
  EXPECT_NE(lines[0]->SlotText(384), CString("－ "));
  EXPECT_EQ(lines[1]->SlotText(383), CString("－ "));
  EXPECT_NE(lines[1]->SlotText(384), CString("－ "));
  EXPECT_EQ(f.Slot(379), "SERAC板の種類一覧表");
}

TEST(HanPrintKani, HaluRangesByLoadCaseAndTheUnusedPanelNamedByRangeIndex) {
  Report probe(37);
  const double ta = probe.niji.GetNijiData(37, 0).TA[0];
  Report f(37, ta);
  // Position 0 holds range index 2: the heading and the unused line both say 3.
  auto* r = f.AddRange<CHanResultNiji>(0);
  r->m_nAreaNo = 2;
  r->m_nHokyoNum = 1;
  f.AddRow(2, 1.0, 1.8, ta);
  f.a.m_dTdMaxQuake = NV;  // no earthquake Td: no earthquake pass, no page break
  f.m.PrintNijiKaniHal(&f.print, &f.list, &f.a, 0);
  EXPECT_EQ(f.Slot(370), "(1) のり面工範囲 3の検討");
  EXPECT_EQ(f.BlocksOf("PlanAccount14_Hal.gfm"), (std::vector<std::string>{"0", "1", "2", "5", "11", "12"}));
  EXPECT_EQ(f.Slot(371), "HALUパネルについて常時の安全性を検討する。");
  EXPECT_EQ(f.Placed("PlanAccount14_Hal.gfm", "11")[0]->SlotText(380), CString("のり面工範囲 3 では使用しない"));
  EXPECT_EQ(f.Placed("PlanAccount14_Hal.gfm", "5")[0]->SlotText(27), CString("OK"));  // To = TA passes
  EXPECT_EQ(KaniReturns(f.print), 1);
}

TEST(HanPrintKani, PowerNetPrintsTheFirstRangeOnce) {
  Report f(24, 20.0);
  auto* r = KaniProduct(f, 0, 1, 24, 0);
  KaniProduct(f, 1, 1, 24, 0);
  ASSERT_NE(r->m_pResPwn, nullptr);
  r->m_pResPwn->JudgeTsa = true;
  r->m_pResPwn->JudgePR = false;
  f.a.m_dTsaMin = 25.0;
  f.m.PrintNijiKaniPwn(&f.print, &f.list, &f.a);
  EXPECT_EQ(f.BlocksOf("PlanAccount14_2.gfm"), (std::vector<std::string>{"0", "13"}));
  EXPECT_EQ(f.Slot(382), "25.000");
  EXPECT_EQ(f.Slot(383), "OK");
  EXPECT_EQ(f.Slot(384), "安全である。");
  EXPECT_EQ(f.Slot(396), "OUT");
  EXPECT_EQ(f.Slot(397), "不安定である。");
  Report empty(24, 20.0);  // no range: not even the page break
  EXPECT_EQ(empty.m.PrintNijiKaniPwn(&empty.print, &empty.list, &empty.a), 0);
  EXPECT_EQ(KaniReturns(empty.print), 0);
}

TEST(HanPrintKani, CastFrameBarChecksAndUnsetStressesFail) {
  struct Case {
    bool seinou, stirrups;
    int material;
    std::vector<std::string> blocks;
  } cases[] = {
      {false, false, 1, {"0", "2"}},
      {false, false, 0, {"0", "1"}},
      {true, false, 1, {"0", "5", "9", "10"}},
      {true, true, 0, {"0", "4", "6", "10"}},
  };
  for (const Case& c : cases) {
    Report f(0, 40.0);
    CHanJoukenWaku& j = f.m.m_JoukenCalc.m_Waku;
    j.m_nKeisan = c.seinou ? 0 : 1;
    j.m_nZairyou = c.material;
    j.m_Ouryoku = f.waku.m_Ouryoku[0][1];
    j.m_Anzen = f.waku.m_Anzen[0];
    CHanResultWaku* w = CastFrameRange(f, 0, 1);
    w->m_ResWaku.m_Waku.m_Stirrup.m_bUse = c.stirrups ? 1 : 0;
    if (c.seinou) {
      w->m_TekkinSeinou.m_nHonsu = 4;
      w->m_TekkinSeinou.m_dKankaku = NV;  // a stirrup value not set: "－"
    } else {
      w->m_TekkinKyoyou.m_nHonsu = 4;
      w->m_TekkinKyoyou.m_dSigmaS = j.m_Ouryoku.m_dSigmaSa;  // equal: passes
      w->m_TekkinKyoyou.m_dSigmaC = NV;                      // not computed: fails
    }
    f.m.PrintTekkinKani(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.BlocksOf("PlanAccount14_2.gfm"), c.blocks) << c.seinou << c.stirrups << c.material;
    EXPECT_EQ(f.Slot(370), "(1) のり面工範囲 1の検討");
    if (c.seinou) {
      EXPECT_EQ(f.Slot(375), c.stirrups ? "1.10" : "－ ");
      EXPECT_EQ(f.Slot(400), "－");
      EXPECT_EQ(f.Slot(398), "300 × 300");
      EXPECT_EQ(f.Slot(401), "設計計算結果");
      // After the first block slot 376 carries the web check value (unset: empty).
      EXPECT_EQ(f.Slot(376), "");
    } else {
      EXPECT_EQ(f.Slot(377), "OK");
      EXPECT_EQ(f.Slot(379), "＞");
      EXPECT_EQ(f.Slot(380), "OUT");
      EXPECT_EQ(f.Slot(378), "");
      EXPECT_EQ(f.Slot(390), "－");
    }
  }
}

TEST(HanPrintKani, TrapezoidFrameInOneBlockAndRtFrameSection) {
  Report d(17, 40.0);
  CHanJoukenDaik& c = d.m.m_JoukenCalc.m_Daik;
  c.m_nKeisan = 0;
  c.m_nZairyou = 1;
  auto* r = d.AddRange<CHanResultDaik>(0);
  r->m_nHokyoNum = 1;
  r->m_ResDaik.SetDataDaik(&c.m_AryDaik, 2);
  r->m_Judge.m_dPb = 0.02;  // 0.75 pb = 0.015
  CHanResTekkinDaikSeinou& e = r->m_TekkinSeinou;
  e.m_nHonsu = 2;
  e.m_M.m_dP[0] = e.m_M.m_dP[1] = 0.004;
  e.m_M.m_dP[1] = 0.016;                                // bar ratio fails in direction 1
  e.m_M.m_dSyousaMud[0] = e.m_M.m_dSyousaMud[1] = 0.5;  // capacity passes in both
  d.m.PrintDaikeiKani(&d.print, &d.list, &d.a);
  EXPECT_EQ(d.BlocksOf("PlanAccount14.gfm"), (std::vector<std::string>{"0", "15"}));
  EXPECT_EQ(d.Slot(381), "OK");
  EXPECT_EQ(d.Slot(385), "OUT");
  EXPECT_EQ(d.Slot(390), "OK");
  EXPECT_EQ(d.Slot(395), "OUT");  // bending fails with the bar ratio of its direction
  EXPECT_EQ(d.Slot(407), "300 × 300");

  struct Case {
    bool seinou;
    std::vector<std::string> blocks;
  } cases[] = {{true, {"0", "4", "8", "10"}}, {false, {"0"}}};
  for (const Case& k : cases) {
    Report f(23, 40.0);
    f.m.m_JoukenCalc.m_Rtf.m_nKeisan = k.seinou ? 0 : 1;
    auto* t = f.AddRange<CHanResultRtf>(0);
    t->m_nHokyoNum = 1;
    t->m_ResRtf.SetDataRtf(&f.m.m_JoukenCalc.m_Rtf.m_AryRtf, 0);  // "RTⅡ型", no stirrups
    t->m_TekkinSeinou.InitData(&t->m_ResRtf.m_Rtf);
    f.list.SetAt(401, "untouched");
    f.m.PrintRtfKani(&f.print, &f.list, &f.a);
    EXPECT_EQ(f.BlocksOf("PlanAccount14_2.gfm"), k.blocks) << k.seinou;
    EXPECT_EQ(f.Slot(401), k.seinou ? "RTフレーム工法　設計計算結果" : "untouched");
    if (k.seinou) {
      EXPECT_EQ(f.Slot(398), "150 × 220");
    }
  }
}

}  // namespace

namespace {

// No ranges, rows of ranges that do not exist and empty arrays: nothing
// printed or empty fields, never a crash.
TEST(HanPrintKaniBadInput, NoRangesAndRowsOutsideTheRanges) {
  Report none(1);
  EXPECT_EQ(none.m.PrintNijiKani(&none.print, &none.list, &none.a), 1);
  EXPECT_EQ(none.m.PrintTekkinKani(&none.print, &none.list, &none.a), 1);
  EXPECT_EQ(none.print.GetPageCount(), 0);

  Report halu(37, 30.0);
  auto* r = halu.AddRange<CHanResultNiji>(0);
  r->m_nHokyoNum = 1;
  halu.AddRow(7, 1.0, 1.8, 30.0);   // a row of range 8, which the array lacks
  halu.AddRow(-1, 2.0, 0.9, 30.0);  // a row without a range
  halu.m.PrintNijiKaniHal(&halu.print, &halu.list, &halu.a, 0);
  // Range 1 itself has no row of either panel.
  EXPECT_EQ(halu.Placed("PlanAccount14_Hal.gfm", "7").size(), 2u);
  EXPECT_EQ(halu.Placed("PlanAccount14_Hal.gfm", "11").size(), 2u);

  Report serac(22, 20.0);
  serac.AddRow(-1, 1.0, 2.0, 20.0);
  serac.m.PrintNijiKaniSvl(&serac.print, &serac.list, &serac.a, nullptr, nullptr, 0, 1);
  // A row without a range reads as the "no range yet" of the table's start: no label.
  ASSERT_EQ(serac.Placed("PlanAccount14_Svl.gfm", "3").size(), 1u);
  EXPECT_EQ(serac.Placed("PlanAccount14_Svl.gfm", "3")[0]->SlotText(381), CString(" "));
}

}  // namespace
