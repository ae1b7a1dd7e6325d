// The formula chapter and the Fs/Pr calculation chapters of the stage-1
// Word report: blocks by print model and formula form, the totals of the
// closed formula checked against Fs and Pr, the strength-group table and
// its page breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/word_docs.h"

namespace {

using namespace word_stage1_fixture;
using slope_test::Section;
using slope_test::SlopeCase;
using slope_test::Soil;

double CalcTestNum(const CString& text) { return std::stod(text.str()); }

// Horizontal bands of soil between y = 10 and y = 3 (n of them), each with
// its own cohesion, under the slope of the tests: the straight slip
// (4, 10)-(16, 4) crosses every band, so every band is a strength group.
Section CalcTestBands(int n) {
  Section s = slope_test::Straight();
  s.strata.clear();
  const double top = 10.0, bottom = 3.0, h = (top - bottom) / n;
  for (int i = 0; i < n; ++i) {
    const double y1 = top - i * h, y2 = top - (i + 1) * h;
    Soil soil;
    soil.c = 5.0 + i;
    // The band's part under the ground line: the slope face is x = 20 - y.
    s.strata.push_back({{{0, y1}, {20 - y1, y1}, {20 - y2, y2}, {0, y2}}, soil});
  }
  s.strata.push_back({{{0, bottom}, {20 - bottom, bottom}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()});
  return s;
}

// The specified slip's results as the stability calculation stores them
// (the temporary slope keeps the normal values).
void CalcTestStoreResults(CCase* c, double fsp, double fspe) {
  slope_test::Calc calc(c, fsp, fspe);
  for (int k : {0, 2}) {
    c->SetSiteiFs(calc.fs, k);
    c->SetSiteiPr(calc.pr, k);
  }
  c->SetSiteiFs(calc.fse, 1);
  c->SetSiteiPr(calc.pre, 1);
}

}  // namespace

// The formula chapter by print model: the normal blocks, the earthquake
// blocks, both (one legend of kind 1) or the temporary slope ("仮設" and the
// normal blocks); the Pr form follows the formula switch.
TEST(WordStage1Formula, BlocksByModelAndPrForm) {
  SlopeCase c{slope_test::Straight()};
  struct Row {
    int model;
    int bunbo;
    std::vector<CString> blocks;
    std::vector<CString> modes;
  };
  const Row rows[] = {
      {0, 1,
       {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ"},
       {"常時"}},
      {1, 0,
       {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＭＯＬＥＣ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", "ＳｅｔＲｅｔｕｒｎ"},
       {"地震時"}},
      {2, 1,
       {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｑ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｑ＿ＤＥＮＯＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ", "ＳｅｔＲｅｔｕｒｎ"},
       {"常時", "地震時"}},
      {3, 0,
       {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ",
        "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ"},
       {"仮設"}},
      {7, 0, {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＳｅｔＲｅｔｕｒｎ"}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.model);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    CCase::SetSikiBunbo(r.bunbo);
    w.writer.m_nModel = r.model;
    w.writer.WordStage1Formula();
    EXPECT_EQ(ch.Blocks(), r.blocks);
    EXPECT_EQ(ch.At(0, "Ｍｅｔｈｏｄ"), "Fellenius法");
    for (size_t i = 0; i < r.modes.size(); ++i)
      EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＦＯＲＭＵＬＡ＿ＭＯＤＥ", i), "Ｍｏｄｅ"), r.modes[i]);
    EXPECT_EQ(w.writer.m_nLine, 0);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  // The pore-pressure legend follows the formula: u·b·cosθ, u·b.
  const std::pair<int, const char*> formulas[] = {{1, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢＣＯＳ"}, {2, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＢ"}};
  for (const auto& [formula, block] : formulas) {
    c->SetKeisanSiki(formula);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    w.writer.WordStage1FormulaParam(0, false);
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{block, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｎ"}));
    EXPECT_EQ(w.writer.m_nLine, 3 + 9);
  }
}

// One stratum under the specified slip: the uniform blocks, whose printed
// terms give back Fs and Pr by the closed formula; the normal and the
// earthquake chapters apart by a page break.
TEST(WordStage1Calc, SpecifiedSlipUniformTermsGiveFsAndPr) {
  SlopeCase c{slope_test::Straight()};
  c->SetPFs(1.2, 0);
  c->SetPFs(1.1, 1);
  c->SetKh(0.15);
  c->SetQuake(1);
  CalcTestStoreResults(c.get(), 1.2, 1.1);
  ASSERT_NE(c->GetSiteiFs(0), NO_VALUE);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  CCase::SetSikiBunbo(0);
  w.writer.m_nModel = 2;
  w.writer.WordStage1Calc();
  ExpectBlocksInOrder(ch.Blocks(), {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ", "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＤＡＴＡ",
                                    "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＡＭ",
                                    "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ", "ＺＰ＿ＣＡＬＣ＿ＰＲ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ",
                                    "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＰＡＲＡＭ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＨＥＡＤ",
                                    "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｑ＿ＭＯＬＥＣ"});
  EXPECT_EQ(ch.Count("ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＤＡＴＡ"), 1u);  // one strength group
  const size_t titleN = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ");
  const size_t titleQ = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", 1);
  EXPECT_EQ(ch.At(titleN, "（Ｍｏｄｅ）"), "(常時)");
  EXPECT_EQ(ch.At(titleQ, "（Ｍｏｄｅ）"), "(地震時)");
  EXPECT_EQ(ch.Blocks()[titleQ - 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ"), "Ｍｏｄｅ"), "常時");

  // Normal: Fs = (C·ΣL + (ΣN − ΣU)·tanφ) / ΣT with the printed terms, C = 10,
  // tan 30° = 0.577350 (rounded as printed).
  const size_t allN = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ");
  EXPECT_EQ(ch.At(allN, "Ｃ"), CStagePrintWord::SetWordDbl(10.0, 3));
  EXPECT_NEAR(CalcTestNum(ch.At(allN, "ｔａｎφ")), std::tan(30.0 * M_PI / 180), 1e-6);
  const double cN = CalcTestNum(ch.At(allN, "Ｃ")), tanN = CalcTestNum(ch.At(allN, "ｔａｎφ"));
  const double l = CalcTestNum(ch.At(allN, "Ｌ")), n = CalcTestNum(ch.At(allN, "Ｎ"));
  const double u = CalcTestNum(ch.At(allN, "Ｕ")), t = CalcTestNum(ch.At(allN, "Ｔ"));
  // ΣL is the slip's length: √(12² + 6²) = 13.416.
  EXPECT_NEAR(l, std::sqrt(12.0 * 12 + 6 * 6), 0.01);
  // The slip falls at tan α = 6/12, so ΣN = W·cosα = 2·W·sinα = 2·ΣT:
  // 289.80 = 2 × 144.90; dry slope, ΣU = 0.
  EXPECT_NEAR(n, 2 * t, 0.01);
  // (10 × 13.416 + 289.80 × 0.577350) / 144.90 = 2.080
  const double fs = CalcTestNum(ch.At(allN, "Ｆｓ"));
  EXPECT_EQ(ch.At(allN, "Ｆｓ"), CStagePrintWord::SetWordDbl(c->GetSiteiFs(0), 13));
  EXPECT_NEAR((cN * l + (n - u) * tanN) / t, fs, 0.01);
  // Pr = Fsp·ΣT − ΣS (the numerator form).
  const size_t prN = ch.Find("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＭＯＬＥＣ");
  EXPECT_EQ(ch.At(prN, "Ｆｓｐ"), "1.200");
  EXPECT_EQ(ch.At(prN, "Ｐｒ"), CStagePrintWord::SetWordDbl(c->GetSiteiPr(0), 25));

  // Earthquake: N under the earthquake loads, Ne, T and Te apart; Fs from them.
  const size_t allQ = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｑ");
  const double nq = CalcTestNum(ch.At(allQ, "Ｎ")), ne = CalcTestNum(ch.At(allQ, "Ｎｅ"));
  const double tq = CalcTestNum(ch.At(allQ, "Ｔ")), te = CalcTestNum(ch.At(allQ, "Ｔｅ"));
  // (10 × 13.416 + (289.80 − 21.74 − 0) × 0.577350) / (144.90 + 43.46) = 1.534
  EXPECT_NEAR(nq, 289.80, 0.005);
  EXPECT_NEAR(ne, 0.15 * 144.90, 0.01);  // kh·ΣW·sinα
  EXPECT_GT(te, 0.0);
  EXPECT_NEAR((cN * l + (nq - ne - u) * tanN) / (tq + te), CalcTestNum(ch.At(allQ, "Ｆｓ")), 0.01);
  EXPECT_EQ(ch.At(allQ, "Ｆｓ"), CStagePrintWord::SetWordDbl(c->GetSiteiFs(1), 13));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// A temporary slope: an empty "（Ｍｏｄｅ）", "仮設時" in the Fs block, the
// normal blocks with the planned Fs of kind 2; the denominator Pr form.
TEST(WordStage1Calc, TemporarySlope) {
  SlopeCase c{slope_test::Straight()};
  c->SetPFs(1.05, 2);
  CalcTestStoreResults(c.get(), 1.05, 1.0);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  CCase::SetSikiBunbo(1);
  w.writer.m_nModel = 3;
  w.writer.WordStage1Calc();
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ"), "（Ｍｏｄｅ）"), "");
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ"), "（Ｍｏｄｅ）"), "");
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ"), "Ｍｏｄｅ"), "仮設時");
  EXPECT_NE(ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ"), std::string::npos);
  const size_t pr = ch.Find("ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＡＬＬ＿Ｎ＿ＤＥＮＯＭ");
  ASSERT_NE(pr, std::string::npos);
  EXPECT_EQ(ch.At(pr, "Ｆｓｐ"), "1.050");
  EXPECT_EQ(ch.Count("ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＨＥＡＤ"), 0u);
  // The chapter ends without a page break.
  EXPECT_NE(ch.Blocks().back(), "ＳｅｔＲｅｔｕｒｎ");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Nine bands of different cohesion: mixed strengths give ΣS and ΣT only (T
// + Te for the earthquake); the groups stand in the order met, their ΣL adds
// up to the slip's length; with a back-analysis point and more than 7
// groups the minimum's position starts a new page.
TEST(WordStage1Calc, StrengthGroupsAndMixedBlocks) {
  SlopeCase c{CalcTestBands(9)};
  c->SetKh(0.15);
  CStg1Engine* engine = c->GetStg1EnginePtr();
  CSliceList list;
  engine->SetSliceListParamSitei(&list);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nLine = 20;
  CRepPointGyaku point;
  point.SetPoint(CDPoint(12, 20));
  point.m_radius = 12.5;
  w.writer.WordStage1CalcListCFai(1, &list, &point);
  w.writer.WordStage1CalcFsSub(1, &list, 1.234, true);
  const auto blocks = ch.Blocks();
  ASSERT_GE(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[1], "ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ＿ＭＩＮ");  // the case's search is by circles
  EXPECT_EQ(ch.At(1, "ｒ"), "12.500");
  EXPECT_EQ(ch.At(1, "ｒＡ"), "12.50");
  EXPECT_EQ(blocks[2], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＨＥＡＤ");
  const size_t rows = ch.Count("ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＤＡＴＡ");
  EXPECT_GE(rows, 8u);
  double sumL = 0;
  double lastC = 0;
  for (size_t i = 0; i < rows; ++i) {
    const size_t at = ch.Find("ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｑ＿ＤＡＴＡ", i);
    sumL += CalcTestNum(ch.At(at, "Ｌ"));
    const double cohesion = CalcTestNum(ch.At(at, "Ｃ"));
    EXPECT_GT(cohesion, lastC);  // the bands are met from the top down
    lastC = cohesion;
  }
  EXPECT_NEAR(sumL, std::sqrt(12.0 * 12 + 6 * 6), 0.01 * rows);
  // 3 (point) + 3 (head) + rows + 1 (blank) after the break, bare block +6.
  EXPECT_EQ(w.writer.m_nLine, 3 + 3 + static_cast<int>(rows) + 1 + 6);
  const size_t part = ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＰＡＲＴ＿Ｑ");
  ASSERT_NE(part, std::string::npos);
  EXPECT_EQ(ch.Find("ＺＰ＿ＣＡＬＣ＿ＦＳ"), std::string::npos);  // bare: no heading
  EXPECT_EQ(ch.At(part, "Ｆｓ"), "1.234");
  EXPECT_EQ(ch.At(part, "Ｓ"), CStagePrintWord::SetWordDbl(list.GetTotalSe(), 28));
  EXPECT_EQ(ch.At(part, "Ｔ"), CStagePrintWord::SetWordDbl(list.GetTotalTTe(), 29));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// A strength table longer than the page repeats its head after the break:
// at 40 lines used, the head (3) brings 43, rows 44-46, the 4th row breaks.
TEST(WordStage1Calc, GroupTableRepeatsItsHeadOnANewPage) {
  SlopeCase c{CalcTestBands(9)};
  CStg1Engine* engine = c->GetStg1EnginePtr();
  CSliceList list;
  engine->SetSliceListParamSitei(&list);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nLine = 40;
  w.writer.WordStage1CalcListCFai(0, &list, nullptr);
  const auto blocks = ch.Blocks();
  ASSERT_GE(blocks.size(), 7u);
  EXPECT_EQ(blocks[0], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ");
  for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(blocks[i], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＤＡＴＡ");
  EXPECT_EQ(blocks[4], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[5], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ");
  EXPECT_EQ(blocks.back(), "ＳｐａｃｅＬｉｎｅ２");
}

// Entered results: with model 2 the earthquake blocks follow the normal
// ones without a page break and without a new "Ｍｏｄｅ"; moments add R, Mr
// and Md and a legend of 9 lines. Fs = S / T = 120 / 100 = 1.200.
TEST(WordStage1Entered, ForcesAndMomentsByModel) {
  SlopeCase c{slope_test::Straight()};
  c->SetInpKaiseki(1);
  for (int k = 0; k < 3; ++k) {
    c->SetKaisekiS(k, 120);
    c->SetKaisekiT(k, 100);
    c->SetSiteiFs(1.2, k);
    c->SetPFs(1.25, k);
    c->SetSiteiPr(5, k);  // Pr = Fsp·T − S = 1.25 × 100 − 120 = 5
  }
  Stage1Word w(c.get());
  {
    ChapterWord ch(w);
    CCase::SetSikiBunbo(0);
    w.writer.m_nModel = 2;
    c->SetTypeKaiseki(0);
    w.writer.WordStage1SpecifST();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ", "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＦＳ＿Ｎ",
                                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＰＲ＿Ｎ＿ＭＯＬＥＣ", "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＰＡＲＡＭ＿Ｎ",
                                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＦＳ＿Ｑ", "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＰＲ＿Ｑ＿ＭＯＬＥＣ",
                                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＦＯＲＣＥ＿ＰＡＲＡＭ＿Ｑ"}));
    EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), "常時");
    EXPECT_EQ(ch.At(4, "Ｍｏｄｅ"), "常時");  // no new mode for the earthquake blocks
    EXPECT_EQ(ch.At(1, "Ｆｓ"), "1.200");
    EXPECT_EQ(ch.At(1, "Ｓ"), "120.00");
    EXPECT_EQ(ch.At(2, "Ｐｒ"), CStagePrintWord::SetWordDbl(5, 25));
    EXPECT_EQ(w.writer.m_nLine, 2 + 2 * (5 + 4 + 6));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  {
    ChapterWord ch(w);
    w.writer.m_nLine = 0;
    CCase::SetSikiBunbo(1);
    w.writer.m_nModel = 3;
    c->SetTypeKaiseki(1);
    c->SetKaisekiR(2, 12.5);
    c->SetKaisekiMr(2, 1500);
    c->SetKaisekiMd(2, 1250);
    w.writer.WordStage1SpecifST();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ", "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ＿ＦＳ＿Ｎ",
                                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ＿ＰＲ＿Ｎ＿ＤＥＮＯＭ",
                                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＭＯＭＥＮＴ＿ＰＡＲＡＭ＿Ｎ"}));
    EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), "仮設");
    EXPECT_EQ(ch.At(1, "Ｒ"), "12.50");
    EXPECT_EQ(ch.At(1, "Ｍｒ"), "1500.00");
    EXPECT_EQ(w.writer.m_nLine, 2 + 5 + 4 + 9);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
}
