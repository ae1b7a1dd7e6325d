// The back-calculation chapter of the specified slip and the back-analysis
// chapter of the stage-1 Word report, checked against hand calculations on
// the straight slope of the slice tests:
//   planned ground (0,10)-(10,10)-(20,0)-(30,0), one soil (γt = 18, c = 10,
//   φ = 30), the straight slip (4,10)-(16,4), Fellenius, no water line.
//   L = √(12² + 6²) = 13.4164 m, A = 18 m², W = 18 · 18 = 324 kN/m,
//   sin α = 0.447214, cos α = 0.894427,
//   T = W sin α = 144.897, N = W cos α = 289.794 (U = 0).
// Earthquake, Kh = 0.2: Te = Kh W cos α = 57.959, Ne = Kh W sin α = 28.979,
//   T + Te = 202.856, N − Ne = 260.815.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_mesh.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/word_docs.h"

namespace {
using namespace word_stage1_fixture;

// The straight case with the strength of the slip found by back-calculation
// (strength type 0); part: the slip bends at (10, 7) and its upper segment
// takes the stratum values.
slope_test::Section BackCalcSection(bool part) {
  slope_test::Section s = slope_test::Straight();
  s.strength = 0;
  if (part) s.slip = {{4, 10}, {10, 7}, {16, 4}};
  return s;
}

double BackTestNumber(const CString& text) { return text.IsEmpty() ? NO_VALUE : std::stod(text.str()); }
}  // namespace

// Type 1 (C sought) on the wholly back-calculated slip, normal condition:
// C = (Fs0·ΣT − tanφ·Σ(N − U)) / ΣL = (1.2 × 144.897 − 0.57735 × 289.794)
//   / 13.4164 = (173.877 − 167.312) / 13.4164 = 0.489.
// The chapter: head, relation, the C block with ΣL, Σ(N − U), ΣT and no "Ｓ",
// the legend without its ΣS′ line, a page break, the diagram, the Fs with
// the strength obtained, a page break.
TEST(WordSpecifRev, CohesionOnTheWholeSlip) {
  SlopeCase c{BackCalcSection(false)};
  c->SetGyakuType(1, 0);
  c->SetGyakuFai(30, 0);
  c->SetGyakuC(0.489, 0);
  c->GetStg1EnginePtr()->SiteiFs0 = 1.2;
  ASSERT_TRUE(c->IsIncludeRev());
  ASSERT_TRUE(c->IsIncludeRevOnly());
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nGyakuType = 1;
  w.writer.WordStage1SpecifRev();
  EXPECT_EQ(ch.Blocks(),
            (std::vector<CString>{"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿ＣＮ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＤＥＴＡＩＬ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ"}));
  EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "常時");
  const size_t calc = 2;
  EXPECT_EQ(ch.At(calc, "Ｆｓ０"), CStagePrintWord::SetWordDbl(1.2, 13));
  EXPECT_NEAR(BackTestNumber(ch.At(calc, "Ｌ")), 13.4164, 1e-3);
  EXPECT_NEAR(BackTestNumber(ch.At(calc, "ＮＵ")), 289.794, 0.011);
  EXPECT_EQ(ch.At(calc, "Ｔ"), "144.90");
  EXPECT_EQ(ch.At(calc, "Ｃ"), CStagePrintWord::SetWordDbl(0.489, 3));
  EXPECT_EQ(ch.At(calc, "ｔａｎφ"), "0.577350");
  EXPECT_EQ(ch.At(calc, "Ｓ"), "");  // never set for a whole slip
  // The diagram's picture and the strength beside it.
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, "DIAGRAM_SPECIF_CFAI");
  // One strength over the slip: the closed formula with ΣN, ΣU, ΣL, ΣT.
  const size_t fs = 8;
  EXPECT_NEAR(BackTestNumber(ch.At(fs, "Ｎ")), 289.794, 0.011);
  EXPECT_EQ(ch.At(fs, "Ｕ"), "0.00");
  EXPECT_NEAR(BackTestNumber(ch.At(fs, "Ｌ")), 13.4164, 1e-3);
  EXPECT_EQ(ch.At(fs, "Ｔ"), "144.90");
  EXPECT_EQ(w.writer.m_nLine, 0);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Type 2 (φ sought) on a partly back-calculated slip under the earthquake:
// the Ｑ blocks of the PART family, "Ｔ" = ΣT + ΣTe, "Ｓ" of the other slices
// and the ΣS′ legend line; the Fs of mixed strengths is ΣSe / Σ(T + Te).
TEST(WordSpecifRev, FrictionOnAPartUnderEarthquake) {
  SlopeCase c{BackCalcSection(true)};
  static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0))->SetStrengthType(1, 2);
  c->SetKh(0.2);
  c->SetGyakuType(2, 1);
  c->SetGyakuC(10, 0);
  c->SetGyakuFai(20, 0);
  c->GetStg1EnginePtr()->SiteiFs0 = 1.0;
  ASSERT_TRUE(c->IsIncludeRev());
  ASSERT_FALSE(c->IsIncludeRevOnly());
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nGyakuType = 2;
  w.writer.WordStage1SpecifRev();
  EXPECT_EQ(ch.Blocks(),
            (std::vector<CString>{"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｑ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿φＱ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿ＵＬ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＤＥＴＡＩＬ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ",
                                  "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＰＡＲＴ＿Ｑ", "ＳｅｔＲｅｔｕｒｎ"}));
  EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "地震時");
  // Under the earthquake loads ΣT + ΣTe = 144.897 + 57.959 = 202.856 over
  // the whole slip.
  EXPECT_NEAR(BackTestNumber(ch.At(2, "Ｔ")), 202.856, 0.02);
  EXPECT_NE(ch.At(2, "Ｓ"), "");
  EXPECT_NEAR(BackTestNumber(ch.At(10, "Ｔ")), 202.856, 0.02);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Type 0 prints the given strength and a page break, without diagram or Fs;
// a type outside 0-2 only the page break; a slip that crosses no
// back-calculated soil nothing at all. A uniform earthquake Fs block prints
// ΣN − ΣNe = 289.794 − 28.979 = 260.815 as "Ｎ".
TEST(WordSpecifRev, GivenStrengthOtherTypesAndNoBackCalculation) {
  SlopeCase c{BackCalcSection(false)};
  c->SetGyakuType(0, 0);
  c->SetGyakuC(12, 0);
  c->SetGyakuFai(25, 0);
  Stage1Word w(c.get());
  struct Row {
    int type;
    std::vector<CString> blocks;
  };
  const Row rows[] = {{0, {"ＺＰ＿ＳＰＥＣＩＦ＿Ｃφ", "ＳｅｔＲｅｔｕｒｎ"}}, {5, {"ＳｅｔＲｅｔｕｒｎ"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    ChapterWord ch(w);
    w.writer.m_nLine = 3;
    w.writer.m_nGyakuType = r.type;
    w.writer.WordStage1SpecifRev();
    EXPECT_EQ(ch.Blocks(), r.blocks);
    if (r.type == 0) {
      EXPECT_EQ(ch.At(0, "Ｃ"), CStagePrintWord::SetWordDbl(12, 3));
      EXPECT_EQ(ch.At(0, "φ"), CStagePrintWord::SetWordDbl(25, 10));
      EXPECT_EQ(ch.At(0, "ｔａｎφ"), CStagePrintWord::SetWordDbl(c->GetGyakuTanFai(0), 11));
    }
  }
  {
    c->SetGyakuType(1, 1);
    c->SetKh(0.2);
    ChapterWord ch(w);
    w.writer.WordStage1SpecifRevFs();
    ASSERT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｑ"});
    EXPECT_NEAR(BackTestNumber(ch.At(0, "Ｎ")), 260.815, 0.02);
    EXPECT_NEAR(BackTestNumber(ch.At(0, "Ｔ")), 202.856, 0.02);
  }
  {
    // C sought from an Fs0 that is not set (a project's Fs0 read as no
    // value): the chapter is left out, as the printed report leaves it,
    // rather than the C printed beside a blank Fs0.
    c->SetGyakuType(1, 0);
    c->GetStg1EnginePtr()->SiteiFs0 = NO_VALUE;
    ChapterWord ch(w);
    w.writer.m_nLine = 3;
    w.writer.m_nGyakuType = 1;
    w.writer.WordStage1SpecifRev();
    EXPECT_TRUE(ch.Blocks().empty());
    EXPECT_EQ(w.writer.m_nLine, 3);
  }
  SlopeCase plain{slope_test::Straight()};
  Stage1Word p(plain.get());
  ChapterWord ch(p);
  p.writer.m_nGyakuType = 1;
  p.writer.m_nLine = 5;
  p.writer.WordStage1SpecifRev();
  EXPECT_TRUE(ch.Blocks().empty());
  EXPECT_EQ(p.writer.m_nLine, 5);
}

// A whole stage-1 report of the back-calculated slip: the chapter stands
// between the formula and the calculation chapters, and the document's
// texts follow in that order with the diagram drawn.
TEST(WordSpecifRev, ReportInBlockOrder) {
  SlopeCase c{BackCalcSection(false)};
  c->SetGyakuType(1, 0);
  c->SetGyakuFai(30, 0);
  c->SetGyakuC(0.489, 0);
  c->GetStg1EnginePtr()->SiteiFs0 = 1.2;
  Stage1Word w(c.get());
  Stage1Word::Tick({1, 12});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(), {"ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿ＣＮ",
                                     "ＺＰ＿ＳＰＥＣＩＦ＿ＤＩＡＧＲＡＭ", "ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", "Ｅｎｄ"});
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  EXPECT_TRUE(w.ui->Shown().empty());

  CStageManage::ResetPrintSettings();
  Stage1Word d(c.get());
  Stage1Word::Tick({1, 12});
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"土質定数の逆算【常時】", "Fs0・ΣT = c・ΣL + tanφ・Σ(N − U)", "仮定安全率 Fs0 = 1.200", "C − tanφ 関係図",
                      "逆算した土質定数による安全率"});
}

// ---- The back-analysis chapter ----

// The section with the retained circle: "Ｍｅｔｈｏｄ" of the back-analysis
// formula ("Fellenius法(u･l)" where the formula chapter reads "Fellenius法"),
// the point's centre and radius, C0 = 20, the five line fields "-", the
// result block of the condition (19 lines normal, 20 earthquake with "Ｋｈ"
// and no "Ｍｏｄｅ") and a page break.
TEST(WordRepRev, SectionAndResultOfACircle) {
  struct Row {
    int condition;
    const char* block;
    int lines;
  };
  for (const Row& r : {Row{0, "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ", 19}, Row{1, "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｑ", 20}}) {
    SCOPED_TRACE(r.condition);
    SlopeCase c{slope_test::Straight()};
    c->SetRepeatCase(1);
    c->SetKh(0.2);
    back_analysis::AddGoverningResult(c.get(), r.condition);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    w.writer.WordStage1RepRevDanmen();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ", "ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＦＩＧＵＲＥ", r.block,
                                                  "ＳｅｔＲｅｔｕｒｎ"}));
    const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name, "DANMEN_REPREV");
    EXPECT_EQ(ch.At(2, "Ｍｅｔｈｏｄ"), "Fellenius法(u･l)");
    EXPECT_EQ(ch.At(2, "Ｘ"), "12.000");
    EXPECT_EQ(ch.At(2, "ｒ"), "12.000");
    EXPECT_EQ(ch.At(2, "Ｃ０"), "20.000");
    EXPECT_EQ(ch.At(2, "Ｆｓ０"), CStagePrintWord::SetWordDbl(1.0, 14));
    for (const char* f : {"ＸＭ", "ＹＭ", "ＸＨ", "ＹＨ", "ｒＡＨ"}) EXPECT_EQ(ch.At(2, f), "-") << f;
    if (r.condition == 1) {
      EXPECT_EQ(ch.At(2, "Ｋｈ"), CStagePrintWord::SetWordDbl(0.2, 21));
      EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), "");
    } else {
      EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), "常時");
    }
    // The slices of the circle's slip (4,10)-(16,4): A = 18 m².
    EXPECT_EQ(ch.At(2, "Ａ"), CStagePrintWord::SetWordDbl(18, 1));
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
}

// A straight-line result of one line: its toe and angle, the far crossing
// as "ＸＨ"/"ＹＨ", "-" for the bend and the head angle; the line blocks
// (24 lines with the figure's 22).
TEST(WordRepRev, SectionOfAStraightLine) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  c->SetRepeatStyleCase(1);
  back_analysis::AddGoverningResult(c.get(), 2);
  CRepPoint* p = c->GetStg1RepGyakuEng()->GetSerialAt(0);
  p->m_lineInfo.m_pt1 = CDPoint(4, 10);
  p->m_lineInfo.m_pt2 = CDPoint(16, 4);
  p->m_lineInfo.m_angle1 = 26.57;
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1RepRevDanmen();
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＬＩＮＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＦＩＧＵＲＥ",
                                                "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ", "ＳｅｔＲｅｔｕｒｎ"}));
  EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), "仮設");
  EXPECT_EQ(ch.At(2, "Ｘ"), "4.000");
  EXPECT_EQ(ch.At(2, "ｒＡ"), "26.57");
  EXPECT_EQ(ch.At(2, "ＸＨ"), "16.000");
  EXPECT_EQ(ch.At(2, "ＹＨ"), "4.000");
  for (const char* f : {"ＸＭ", "ＹＭ", "ｒＡＨ"}) EXPECT_EQ(ch.At(2, f), "-") << f;
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// The soil table: "逆計算" for a stratum to be back-calculated, "-" for a
// stratum whose constants are not printed, the head again after a page
// break, the water and the given search strength.
TEST(WordRepRev, SoilTable) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  Stage1Word w(c.get());
  {
    e1->SetSouGyaku(0, 1);
    ChapterWord ch(w);
    w.writer.m_nLine = 39;  // 39 + 5 + 2 = 46: the first row breaks the page
    w.writer.WordStage1RepRevSoil();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ", "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＨＥＡＤ", "ＳｅｔＲｅｔｕｒｎ",
                                                  "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＨＥＡＤ", "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＤＡＴＡ１",
                                                  "ＺＰ＿ＲＥＰＲＥＶ＿ＷＡＴＥＲ"}));
    EXPECT_EQ(ch.At(4, "ＲＥＶ＿ＣＡＬＣ"), "逆計算");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  e1->SetSouGyaku(0, 0);
  c.Prop(0).m_bNoPass = 1;
  c->SetRepKyoudo(6);
  c->GetRepCF()->C = 12.345;
  c->GetRepCF()->Fai = 27.5;
  ChapterWord ch(w);
  w.writer.m_nLine = 0;
  w.writer.WordStage1RepRevSoil();
  const size_t row = ch.Find("ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＤＡＴＡ２");
  ASSERT_NE(row, std::string::npos);
  for (const char* f : {"γｔ", "Ｃ", "φ"}) EXPECT_EQ(ch.At(row, f), "-") << f;
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＲＥＰＲＥＶ＿ＳＴＲＥＮＧＴＨ");
  EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｃ"), CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(12.345, 3), 3));
  EXPECT_EQ(w.writer.m_nLine, 5 + 2 + 1 + 1 + 3);
}

// The relation: the earthquake starts a new page when more than 25 lines
// are used (16 for the others, which otherwise take one blank line); the
// legend of the earthquake adds its Ｑ block; Fs0 and a page break close it.
TEST(WordRepRev, RelationPageRule) {
  struct Row {
    int condition, used;
    const char* first;
    const char* relat;
  };
  const Row rows[] = {{1, 26, "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｑ"},
                      {1, 25, "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｑ"},
                      {0, 17, "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｎ"},
                      {2, 16, "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｎ"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.condition * 100 + r.used);
    SlopeCase c{slope_test::Straight()};
    c->SetRepeatCase(1);
    back_analysis::AddGoverningResult(c.get(), r.condition);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    w.writer.m_nLine = r.used;
    w.writer.WordStage1RepRevRelat();
    const auto b = ch.Blocks();
    ASSERT_GE(b.size(), 6u);
    EXPECT_EQ(b[0], r.first);
    EXPECT_EQ(b[1], "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ");
    EXPECT_EQ(b[2], r.relat);
    EXPECT_EQ(b[3], "ＺＰ＿ＲＥＰＲＥＶ＿ＰＡＲＡＭ");
    EXPECT_EQ(ch.Count("ＺＰ＿ＦＯＲＭＵＬＡ＿ＰＡＲＡＭ＿Ｑ"), r.condition == 1 ? 1u : 0u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ"), 0u);
    EXPECT_EQ(b[b.size() - 2], "ＺＰ＿ＲＥＰＲＥＶ＿ＨＹＰＯＴＨ");
    EXPECT_EQ(b.back(), "ＳｅｔＲｅｔｕｒｎ");
    EXPECT_EQ(ch.At(b.size() - 2, "Ｆｓ０"), CStagePrintWord::SetWordDbl(1.0, 14));
    EXPECT_EQ(ch.At(2, "Ｍｏｄｅ"), r.condition == 1 ? "地震時" : r.condition == 2 ? "仮設" : "常時");
  }
}

// The diagram, the strength obtained, the strength groups of the retained
// circle (its position first) and its Fs; printed from the back-analysis
// dialog with another circle selected, that circle's groups and Fs follow
// on a new page; with the retained one selected nothing is added.
TEST(WordRepRev, DiagramAndTheSelectedCircle) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  CRepEngine* gyaku = c->GetStg1RepGyakuEng();
  Stage1Word w(c.get());
  {
    ChapterWord ch(w);
    w.writer.WordStage1RepRevDiagram();
    const auto b = ch.Blocks();
    ASSERT_GE(b.size(), 4u);
    EXPECT_EQ(b[0], "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ");
    EXPECT_EQ(b[1], "ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ＿ＭＩＮ");
    EXPECT_EQ(b[2], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ");
    EXPECT_EQ(b.back(), "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ");
    EXPECT_EQ(ch.At(0, "Ｃ"), CStagePrintWord::SetWordDbl(e1->GyakuOutC, 3));
    EXPECT_EQ(ch.At(0, "φ"), CStagePrintWord::SetWordDbl(e1->GyakuOutFai, 10));
    const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].name, "DIAGRAM_REPREV_CFAI");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  // From the dialog with the retained circle selected: the same blocks.
  w.writer.m_bGyakuDlg = 1;
  gyaku->SetRepPointSelect(gyaku->GetSerialAt(0));
  size_t retainedOnly = 0;
  {
    ChapterWord ch(w);
    w.writer.m_nLine = 0;
    w.writer.WordStage1RepRevDiagram();
    retainedOnly = ch.Blocks().size();
    EXPECT_EQ(ch.Count("ＳｅｔＲｅｔｕｒｎ"), 0u);
  }
  // Another circle selected, over the same slip at another centre.
  auto* other = new CRepPointGyaku;
  other->SetPoint(CDPoint(13, 21));
  other->m_radius = 12;
  auto* work = new CSpSuberiWork;
  work->AddNewPoint(CDPoint(4, 10), nullptr, 2);
  work->AddNewPoint(CDPoint(16, 4), nullptr, 2);
  other->SetSlide(work);
  gyaku->GetResultMesh()->GetRepPoint(0, 0)->AddChild(other);
  gyaku->SetRepPointSelect(other);
  ChapterWord ch(w);
  w.writer.m_nLine = 0;
  w.writer.WordStage1RepRevDiagram();
  const auto b = ch.Blocks();
  ASSERT_GT(b.size(), retainedOnly + 2);
  EXPECT_EQ(b[retainedOnly], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(b[retainedOnly + 1], "ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ");
  EXPECT_EQ(ch.At(retainedOnly + 1, "Ｘ"), "13.000");
  EXPECT_EQ(b[retainedOnly + 2], "ＺＰ＿ＣＡＬＣ＿ＳＬＩＣＥ＿Ｎ＿ＨＥＡＤ");
  EXPECT_EQ(b.back(), "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  w.writer.m_bGyakuDlg = 0;
  gyaku->SetRepPointSelect(nullptr);
}

// The whole back-analysis chapter (item 6) in block order, and the document
// written from the template with its two figures.
TEST(WordRepRev, ChapterInBlockOrderAndDocument) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  Stage1Word w(c.get());
  Stage1Word::Tick({6});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(), {"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ", "ＺＰ＿ＲＥＰＲＥＶ＿ＨＹＰＯＴＨ", "ＳｅｔＲｅｔｕｒｎ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ", "Ｅｎｄ"});
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  EXPECT_TRUE(w.ui->Shown().empty());

  CStageManage::ResetPrintSettings();
  Stage1Word d(c.get());
  Stage1Word::Tick({6});
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"繰り返し円弧によるCφ逆算", "解析断面図", "計算結果【常時】", "安定計算式: Fellenius法(u･l)",
                      "土質条件(繰り返し円弧によるCφ逆算)", "仮定する関係式", "仮定安全率 Fs0 = ", "C − tanφ 関係図(円弧)"});
  EXPECT_EQ(doc.select_nodes("//w:drawing").size(), 2u);
}

// The text blocks of both chapters are as high as the lines the writers
// count (the figure blocks hold their picture instead).
TEST(WordRepRev, BlockHeights) {
  const worddocs::TemplateBlocks tpl("TAL_ANTEI");
  struct Row {
    const char* block;
    int lines;
  };
  const Row rows[] = {
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ", 4},           {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿Ｎ", 2},     {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿Ｑ", 2},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＡＬＬ＿ＣＮ", 8}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＴ＿φＱ", 8}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ", 4},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＤＥＴＡＩＬ", 7}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ＿ＰＡＲＡＭ＿ＳＵＭ", 3},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＡＬＬ＿Ｑ", 8},   {"ＺＰ＿ＳＰＥＣＩＦ＿ＦＳ＿ＰＡＲＴ＿Ｎ", 6},   {"ＺＰ＿ＳＰＥＣＩＦ＿Ｃφ", 7},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ", 19},       {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｑ", 20},         {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ", 24},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｑ＿ＬＩＮＥ", 25}, {"ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ", 5},          {"ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＨＥＡＤ", 2},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＤＡＴＡ１", 1}, {"ＺＰ＿ＲＥＰＲＥＶ＿ＷＡＴＥＲ", 1},          {"ＺＰ＿ＲＥＰＲＥＶ＿ＳＴＲＥＮＧＴＨ", 3},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ", 3},        {"ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ＿Ｑ", 2},     {"ＺＰ＿ＲＥＰＲＥＶ＿ＰＡＲＡＭ", 4},
      {"ＺＰ＿ＲＥＰＲＥＶ＿ＨＹＰＯＴＨ", 3},      {"ＺＰ＿ＲＥＰＲＥＶ＿ＡＲＣ", 3},           {"ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＮＥ", 3},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(tpl.blockLines.count(r.block)) << r.block;
    EXPECT_EQ(tpl.blockLines.at(r.block), r.lines) << r.block;
  }
}

// Without back-analysis results the section still prints its figure and an
// empty result block (no value left from before), and the diagram chapter
// only its picture.
TEST(WordRepRev, WithoutResults) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  c->GetStg1EnginePtr()->GyakuRepNQK = 0;
  ASSERT_EQ(c->GetStg1EnginePtr()->GetGyakuMinFsID(), -1);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1RepRevDanmen();
  ASSERT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ", "ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＦＩＧＵＲＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ",
                                                "ＳｅｔＲｅｔｕｒｎ"}));
  for (const char* f : {"Ｆｓ", "Ｘ", "Ｓ", "Ｔ", "Ｃ０"}) EXPECT_EQ(ch.At(2, f), "") << f;
  w.writer.WordStage1RepRevDiagram();
  EXPECT_EQ(ch.Blocks().size(), 4u);
  EXPECT_EQ(ch.rec.log.Of(WordCall::InsertPicture).size(), 2u);
}

// A back-analysis by straight lines takes the line blocks throughout.
TEST(WordRepRev, ChapterOfALineSearch) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  c->SetRepeatStyleCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  Stage1Word w(c.get());
  Stage1Word::Tick({6});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(), {"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ＿ＬＩＮＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＳ＿Ｎ＿ＬＩＮＥ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ＿ＬＩＮＥ", "ＺＰ＿ＲＥＰＲＥＶ＿ＲＥＬＡＴ", "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ＿ＬＩＮＥ",
                                     "ＺＰ＿ＲＥＰＲＥＶ＿ＬＩＮＥ＿ＭＩＮ", "Ｅｎｄ"});
  for (const char* circleOnly : {"ＺＰ＿ＲＥＰＲＥＶ＿ＤＡＮＭＥＮ", "ＺＰ＿ＲＥＰＲＥＶ＿ＳＯＩＬ", "ＺＰ＿ＲＥＰＲＥＶ＿ＤＩＡＧＲＡＭ"})
    EXPECT_EQ(IndexOf(log.Blocks(), circleOnly), std::string::npos) << circleOnly;
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}
