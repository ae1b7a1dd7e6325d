// The stage-1 Word report on the recording module and as a written
// document: the driver's chapters and orientations, the cover, title and
// ground data, the chapter heads, the section-figure chapters and the slice
// tables; every block and field used is in the template's source.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/not_built.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/registered_search.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"
#include "tests/stage/word_stage1_fixture.h"

namespace {

using slope_test::Section;
using slope_test::SlopeCase;
using namespace word_stage1_fixture;

}  // namespace

// ---- The driver ----

// Nothing ticked: the template is opened and the document holds only "Ｅｎｄ".
TEST(WordStage1Driver, NothingTickedGivesOnlyTheEnd) {
  SlopeCase c{slope_test::Straight()};
  Stage1Word w(c.get());
  const WordCallLog log = w.Record();
  EXPECT_EQ(log.Blocks(), std::vector<CString>{"Ｅｎｄ"});
  ASSERT_EQ(log.Of(WordCall::OpenTemplate).size(), 1u);
  EXPECT_EQ(log.Of(WordCall::OpenTemplate)[0].name, CString(w.dir.File("TAL_ANTEI.docx")));
  EXPECT_EQ(log.Of(WordCall::SaveAs).size(), 1u);
}

// The search list (item 2) in portrait, then the slice summary (item 4) in
// a landscape section, then back to portrait before the end; the summary
// alone inserts no landscape block, yet its pages are landscape.
TEST(WordStage1Driver, SliceSummaryTakesLandscapePages) {
  SearchCase s(false, false);
  ASSERT_TRUE(s.search.lowest);
  {
    Stage1Word w(s.get());
    Stage1Word::Tick({2, 4});
    const WordCallLog log = w.Record();
    const auto blocks = log.Blocks();
    const size_t land = IndexOf(blocks, kLandscape3);
    const size_t summary = IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ");
    ASSERT_NE(land, std::string::npos);
    ASSERT_NE(summary, std::string::npos);
    EXPECT_LT(land, summary);
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[blocks.size() - 2], kPortrait3);
    EXPECT_EQ(blocks.back(), "Ｅｎｄ");
    worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  }
  CStageManage::ResetPrintSettings();
  Stage1Word w(s.get());
  Stage1Word::Tick({4});
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  EXPECT_EQ(IndexOf(blocks, kLandscape3), std::string::npos);
  ASSERT_GE(blocks.size(), 2u);
  EXPECT_EQ(blocks[blocks.size() - 2], kPortrait3);
  EXPECT_EQ(blocks.back(), "Ｅｎｄ");

  // In the document the summary's section is landscape and the last: the
  // portrait section the report turns to at its end would hold nothing and
  // is left out (it printed an empty page).
  CStageManage::ResetPrintSettings();
  Stage1Word d(s.get());
  Stage1Word::Tick({4});
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  EXPECT_TRUE(d.ui->Shown().empty());
  const pugi::xpath_node_set sections = doc.select_nodes("//w:sectPr");
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_STREQ(sections[0].node().parent().name(), "w:body");
  EXPECT_STREQ(sections[0].node().child("w:pgSz").attribute("w:orient").value(), "landscape");
  // The summary's title stands in it.
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                         [](const std::string& t) { return t.rfind("スライス集計表", 0) == 0; }),
            texts.end());
}

// ---- Cover, title and ground data ----

// Sixty strata: 4 head lines and 41 rows reach 45 lines, the 42nd row goes
// to a new page under the repeated head (46 − 45 ≤ 1).
TEST(WordStage1Ground, SoilTableBreaksAt45LinesAndRepeatsItsHead) {
  Section s = slope_test::Straight();
  s.strata.clear();
  for (int i = 0; i < 60; ++i) s.strata.push_back({{{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()});
  SlopeCase c(s);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1Soil();
  std::vector<CString> expected = {"ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ"};
  for (int i = 0; i < 41; ++i) expected.push_back("ＺＰ＿ＳＯＩＬ＿ＤＡＴＡ");
  expected.push_back("ＳｅｔＲｅｔｕｒｎ");
  expected.push_back("ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ");
  for (int i = 0; i < 19; ++i) expected.push_back("ＺＰ＿ＳＯＩＬ＿ＤＡＴＡ");
  expected.push_back("ＺＰ＿ＷＡＴＥＲ");
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(w.writer.m_nLine, 4 + 19 + 1);
  // Row 42 is numbered on; γt 18 with two decimals, tan 30° with six.
  EXPECT_EQ(ch.At(44, "Ｎｏ"), "42");
  EXPECT_EQ(ch.At(1, "γｔ"), "18.00");
  EXPECT_EQ(ch.At(1, "ｔａｎφ"), "0.577350");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// A stratum with τp only prints "-" in its six value columns; the
// strength-increase table numbers by the stratum's place (only the third: "3").
TEST(WordStage1Ground, OnlyTauPStrataAndStrengthIncreaseNumbering) {
  Section s = slope_test::Straight();
  s.strata.clear();
  for (int i = 0; i < 3; ++i) s.strata.push_back({{{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()});
  SlopeCase c(s);
  c.Prop(0).m_bNoPass = 1;
  c.Prop(2).m_bUseCoef = 1;
  c.Prop(2).m_coefK = 2.5;
  c.Prop(2).m_baseLevel = 10;
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1Soil();
  for (const char* f : {"γｔ", "γｓａｔ", "Ｃ", "φ", "ｔａｎφ", "Ｎ"}) EXPECT_EQ(ch.At(1, f), "-") << f;
  const size_t coef = ch.Find("ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ");
  ASSERT_NE(coef, std::string::npos);
  EXPECT_EQ(ch.Count("ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ"), 1u);
  EXPECT_EQ(ch.At(coef, "Ｎｏ"), "3");
  EXPECT_EQ(ch.At(coef, "Ｋ"), "2.50");
  EXPECT_EQ(ch.At(coef, "Ｈ"), "10.000");
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Labels on both ground lines take the two-line row; on one line only the
// single field reads "原:" or "計:" with the label.
TEST(WordStage1Ground, CoordinateLabels) {
  SlopeCase c{slope_test::Straight()};
  c->SetEnableHaraTikei(1);
  auto* existing = static_cast<CSpTikei*>(c->GetShape(SHAPE_EXISTING_GROUND, 0));
  slope_test::SetPoints(existing, {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
  auto* planned = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  existing->SetHataage(0, "天端");    // x = 0: existing only
  planned->SetHataage(1, "肩");       // x = 10: planned only
  existing->SetHataage(2, "法尻");    // x = 20: both
  planned->SetHataage(2, "のり尻");
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1Coord();
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks.front(), "ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ");
  ASSERT_EQ(blocks.back(), "ＺＰ＿ＣＯＯＲＤ＿ＦＯＯＴ");
  auto rowAt = [&](const char* x) {
    for (size_t i = 0; i < blocks.size(); ++i)
      if ((blocks[i] == "ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ" || blocks[i] == "ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ２") && ch.At(i, "Ｘ") == x) return i;
    return std::string::npos;
  };
  ASSERT_NE(rowAt("0.000"), std::string::npos);
  EXPECT_EQ(ch.At(rowAt("0.000"), "Ｌａｕｎｃｈ"), "原:天端");
  EXPECT_EQ(ch.At(rowAt("10.000"), "Ｌａｕｎｃｈ"), "計:肩");
  const size_t both = rowAt("20.000");
  EXPECT_EQ(blocks[both], "ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ２");
  EXPECT_EQ(ch.At(both, "Ｌａｕｎｃｈ１"), "原:法尻");
  EXPECT_EQ(ch.At(both, "Ｌａｕｎｃｈ２"), "計:のり尻");
  EXPECT_EQ(ch.At(rowAt("30.000"), "Ｌａｕｎｃｈ"), "");
  // The specified slip surface's columns: (4, 10) opens a straight part on strata values.
  const size_t slip = rowAt("4.000");
  ASSERT_NE(slip, std::string::npos);
  EXPECT_EQ(ch.At(slip, "ＹＳ"), "10.000");
  EXPECT_EQ(ch.At(slip, "Ｓｈａｐｅ"), "直線");
  EXPECT_EQ(ch.At(slip, "Ｓｔｒｅｎｇｔｈ"), "地層値");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Six stratum lines (and one without points, not counted) give a table of
// four columns and one of two.
TEST(WordStage1Ground, StratumLinesFourToATable) {
  SlopeCase c{slope_test::Straight()};
  CShapeArray* lines = c->GetSpArray(SHAPE_STRATUM_LINE);
  // The case's own stratum line has no points and is not counted either.
  for (int i = 0; i < 7; ++i) {
    auto* line = new CSpTisoLine;
    line->SetName(i == 6 ? "空" : ("線" + std::to_string(i + 1)).c_str());
    if (i != 6)
      for (int k = 0; k <= i % 3; ++k) line->Add(k, -k - i);
    lines->Add(line);
  }
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.WordStage1CoordStratum();
  const auto blocks = ch.Blocks();
  // Two blank lines, head of 4, 3 rows (line 3 has three points); then the
  // head of 2 with 3 rows (line 6 has three points).
  const std::vector<CString> expected = {
      "ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＨＥＡＤ",
      "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＤＡＴＡ",
      "ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＨＥＡＤ",
      "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＤＡＴＡ", "ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ２＿ＤＡＴＡ"};
  EXPECT_EQ(blocks, expected);
  EXPECT_EQ(ch.At(2, "Ｎａｍｅ４"), "線4");
  EXPECT_EQ(ch.At(8, "Ｎａｍｅ１"), "線5");
  EXPECT_EQ(ch.At(8, "Ｎａｍｅ２"), "線6");
  // Line 1 has one point: its columns of rows 2 and 3 are empty.
  EXPECT_EQ(ch.At(3, "Ｘ１"), "0.000");
  EXPECT_EQ(ch.At(4, "Ｘ１"), "");
  EXPECT_EQ(ch.At(5, "Ｙ３"), "-4.000");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Model 2 with a load of each kind acting in both conditions: four tables,
// the first after two blank lines, the concentrated ones with their foot;
// the crack of a specified strength costs 5 lines, of strata C = 0 4 lines.
TEST(WordStage1Ground, LoadTablesAndCrack) {
  SlopeCase c{slope_test::Straight()};
  CSpKaju* strip = c.AddLoad();
  strip->m_x1 = 0;
  strip->m_x2 = 5;
  strip->m_q1 = strip->m_q2 = 10;
  strip->SetName("<盛土>");
  CSpKaju* point = c.AddLoad();
  point->m_type = CSpKaju::TYPE_SYUTYU;
  point->m_dirType = 3;
  point->m_angle = 30;
  point->m_x1 = 2;
  point->m_q1 = 5;
  point->m_bAddS = 0;
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nModel = 2;
  w.writer.m_nLine = 10;
  w.writer.WordStage1Load();
  const std::vector<CString> expected = {
      "ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ",
      "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ",
      "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ",
      "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ", "ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ"};
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(w.writer.m_nLoadTable, 4);
  EXPECT_EQ(ch.At(2, "（Ｍｏｄｅ）"), "(常時)");
  EXPECT_EQ(ch.At(5, "（Ｍｏｄｅ）"), "(地震時)");
  EXPECT_EQ(ch.At(3, "Ｎａｍｅ"), "&lt;盛土&gt;");
  EXPECT_EQ(ch.At(3, "ｑ１"), "10.00");
  EXPECT_EQ(ch.At(9, "Ｄ"), "30.0");
  EXPECT_EQ(ch.At(9, "ＡｄｄＴ"), "○");
  EXPECT_EQ(ch.At(9, "ＡｄｄＳ"), "-");
  // 10 + 2 + 3 + 1 + 1 + 3 + 1 + 1 + 3 + 1 + 1 + 1 + 3 + 1 + 1 = 33 lines.
  EXPECT_EQ(w.writer.m_nLine, 33);

  auto* crack = static_cast<CSpKiretu*>(c->GetShape(SHAPE_CRACK, 0));
  crack->m_top = CDPoint(12, 8);
  crack->m_angle = 90;
  crack->m_depth = 2;
  crack->m_bUse = 1;
  crack->CalcBottomPos(0);
  c->GetFixCF(0)->C = 12;
  c->GetFixCF(0)->Fai = 20;
  struct Row {
    int kind;
    const char* block;
    int lines;
  };
  for (const Row& r : {Row{4, "ＺＰ＿ＣＲＡＣＫ＿Ｃφ", 5}, Row{3, "ＺＰ＿ＣＲＡＣＫ＿ＶＡＬＵＥ", 4}}) {
    crack->m_strengthType = r.kind;
    ch.rec.log.calls.clear();
    w.writer.m_nLine = 0;
    w.writer.WordStage1Crack();
    ASSERT_TRUE(crack->IsValidSetting());
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ２", r.block}));
    EXPECT_EQ(w.writer.m_nLine, 2 + r.lines);
    if (r.kind == 4) { EXPECT_EQ(ch.At(2, "φ"), "20.0000"); }  // the four decimals of the user's φ setting
    if (r.kind == 3) { EXPECT_EQ(ch.At(2, "Ｓｔｒｅｎｇｔｈ"), "地層値 C=0.0"); }
    EXPECT_EQ(ch.At(2, "Ｙ２"), "6.000");  // straight down 2 m from y = 8
  }
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// ---- Chapter heads ----

// A temporary slope: Fsp 1.2 reads "more", 1.19 "less"; 5 + 7 + 1 lines
// before the page break.
TEST(WordStage1Heads, PlannedSafetyFactorSentence) {
  struct Row {
    double fsp;
    const char* sentence;
  };
  for (const Row& r : {Row{1.2, "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＭＯＲＥ"}, Row{1.19, "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＬＥＳＳ"}}) {
    SlopeCase c{slope_test::Straight()};
    c->SetPFs(r.fsp, 2);
    c->SetPFs(1.5, 0);
    Stage1Word w(c.get());
    ChapterWord ch(w);
    w.writer.m_bKasetu = 1;
    w.writer.m_nModel = 3;
    w.writer.WordStage1PlanFs();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＮＥＸＣＯ＿ＰＬＡＮ＿ＦＳ", r.sentence,
                                                  "ＳｅｔＲｅｔｕｒｎ"}));
    EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "仮設");
    // Safety factors with the three decimals of the user's settings.
    EXPECT_EQ(ch.At(2, "Ｆｓｐ"), r.fsp == 1.2 ? "1.200" : "1.190");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
}

// Registered arcs A and C: two summaries, A then C, one page break between
// them, and the figures of A and C.
TEST(WordStage1Heads, ArcsAAndCGiveTwoSliceSummaries) {
  SearchCase s(false, true);
  ASSERT_TRUE(s.get()->GetSuberiST1(2));
  Stage1Word w(s.get());
  ChapterWord ch(w);
  w.writer.m_nArcA = 1;
  w.writer.m_nArcC = 1;
  w.writer.m_nModel = 2;
  w.writer.m_bQuake = 1;
  w.writer.m_nOrient = 2;
  w.writer.WordStage1RepeatSliceParam();
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].name, "DANMEN_SLICE_A");
  EXPECT_EQ(pictures[1].name, "DANMEN_SLICE_C");
  // Asked 1240 x 760 for a landscape page, which narrows it: at two pixels
  // to the unit.
  EXPECT_EQ(pictures[1].ints, (std::vector<int>{2480, 1520}));
  const size_t figureA = ch.Find("ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ａ");
  const size_t titleC = ch.Find("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", 1);
  ASSERT_NE(figureA, std::string::npos);
  ASSERT_NE(titleC, std::string::npos);
  EXPECT_EQ(titleC, figureA + 2);
  EXPECT_EQ(ch.Blocks()[figureA + 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(ch.Count("ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｂ"), 0u);
  EXPECT_EQ(ch.At(0, "（ＳｕｂＴｉｔｌｅ）"), "(円弧A)");
  EXPECT_EQ(ch.At(titleC, "（ＳｕｂＴｉｔｌｅ）"), "(円弧C)");
  EXPECT_EQ(ch.At(figureA - 1, "Ｓｌｉｄｅ"), "(円弧A)");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// ---- Section figures ----

// Arc B's name is escaped once in the field and reads <円弧B> in the document.
TEST(WordStage1Danmen, ArcNameEscapedOnce) {
  SearchCase s(true, false);
  ASSERT_TRUE(s.get()->GetSuberiST1(1));
  Stage1Word w(s.get());
  {
    ChapterWord ch(w);
    w.writer.m_nArcA = w.writer.m_nArcB = 1;
    w.writer.m_nModel = 0;
    w.writer.WordStage1RepeatDanmen();
    const size_t b = ch.Find("ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｂ");
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(ch.At(b, "ＳｌｉｄｅＮａｍｅ"), "&lt;円弧B&gt;");
    // Each arc: its figure block, its result block (14 lines for a circle) and a page.
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ",
                                                  "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｂ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ",
                                                  "ＳｅｔＲｅｔｕｒｎ"}));
    EXPECT_EQ(ch.At(2, "Ｆｓ"), CStagePrintWord::SetWordDbl(s.search.lowest->GetFs(0), 13));
    EXPECT_EQ(ch.At(2, "ＸＭ"), "-");
    EXPECT_NE(ch.At(2, "Ｓ"), "");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
  CStageManage::SetPrnForm(1, 1, 1);
  pugi::xml_document doc;
  std::string raw;
  ASSERT_TRUE(w.Write(doc, &raw));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "<円弧B>"), texts.end());
  EXPECT_NE(raw.find("&lt;円弧B&gt;"), std::string::npos);
  EXPECT_EQ(raw.find("&amp;lt;"), std::string::npos);
}

// ---- Slice tables ----

namespace {
// A mirrored slope (the ground rises to the right) with a slip of three
// straight parts; the last falls 2 m over 16.19564 m: a = 2 / 16.19564 = 0.12349.
Section ThreePartSlip() {
  Section s;
  s = s.Mirror();
  s.slip = {{-28.19564, 0}, {-12, 2}, {-8, 5}, {-2, 10}};
  return s;
}

// Lines each block of a slice-parameter table costs (0: a page break).
int ParamLines(const CString& block) {
  const std::string b = block.str();
  if (b == "ＳｅｔＲｅｔｕｒｎ") return -1;
  if (b.find("ＴＩＴＬＥ") != std::string::npos) return 2;
  if (b.find("＿ＬＩＮＥ") != std::string::npos || b.find("＿ＡＲＣ") != std::string::npos) return 4;
  if (b.find("ＨＥＡＤ") != std::string::npos) return 3;
  return 1;
}
}  // namespace

// Three intervals: three tables, the second and third on new pages; the
// straight part's slope 0.12349 and intercept 2 + 0.12349 · 12 = 3.48188
// print rounded down, 0.123 and 3.481; the row written at 28 lines takes the
// last-row block and the next row starts a page under the head again.
TEST(WordSliceTables, ParameterTablesByInterval) {
  SlopeCase c(ThreePartSlip());
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nModel = 0;
  w.writer.WordSliceParam("(常時)", c->GetSuberiST1(0));
  const auto blocks = ch.Blocks();
  ASSERT_FALSE(blocks.empty());
  EXPECT_EQ(blocks[0], "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ");
  EXPECT_EQ(ch.At(0, "（ＳｕｂＴｉｔｌｅ）"), "(常時)");
  std::vector<size_t> heads;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＬＩＮＥ") heads.push_back(i);
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(blocks[heads[1] - 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[heads[2] - 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(ch.At(heads[0], "Ｓｅｃｔｉｏｎ"), "1");
  bool found = false;
  for (size_t h : heads)
    if (ch.At(h, "ａ") == "0.123") {
      found = true;
      EXPECT_EQ(ch.At(h, "ｂ"), "3.481");
      EXPECT_EQ(ch.At(h, "Ｙ２"), "2.000");
    }
  EXPECT_TRUE(found);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");

  // An arc interval of some sixty slices (0.25 m apart over 2 to 16.2 m)
  // runs past the page: replay of the page count.
  Section arc;
  arc.slip = {{2, 10}, {14, 18 - std::sqrt(208.0)}, {8 + std::sqrt(68.0), 12 - std::sqrt(68.0)}};
  arc.styles = {1};
  SlopeCase round(arc);
  CSliceList::SetRegDist(0.25);
  Stage1Word w2(round.get());
  ChapterWord ch2(w2);
  w2.writer.m_nModel = 0;
  w2.writer.m_nLine = 15;
  w2.writer.WordSliceParam("", round->GetSuberiST1(0));
  const auto rows = ch2.Blocks();
  ASSERT_EQ(ch2.Count("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＡＲＣ"), 1u);
  EXPECT_GT(ch2.Count("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ１＿Ｕ＿Ｎ"), 40u);
  const CString row1 = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ１＿Ｕ＿Ｎ";
  const CString row2 = "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ２＿Ｕ＿Ｎ";
  int lines = 15;
  int lastRows = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int cost = ParamLines(rows[i]);
    if (rows[i] == row1 || rows[i] == row2) {
      EXPECT_EQ(rows[i] == row2, lines == 28) << i;
      EXPECT_LE(lines, 28) << i;
      if (lines == 28 && i + 1 < rows.size() && rows[i + 1] != "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＦＯＯＴ＿Ｕ＿Ｎ") {
        ++lastRows;
        EXPECT_EQ(rows[i + 1], "ＳｅｔＲｅｔｕｒｎ");
        EXPECT_EQ(rows[i + 2], "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ＿Ｕ＿Ｎ");
      }
    }
    lines = cost < 0 ? 0 : lines + cost;
  }
  EXPECT_GE(lastRows, 2);
  EXPECT_EQ(lines, w2.writer.m_nLine);
  // The arc's centre and radius: (14, 18) and √208 = 14.422.
  EXPECT_EQ(ch2.At(1, "Ｘ"), "14.000");
  EXPECT_EQ(ch2.At(1, "ｒ"), "14.422");
  worddocs::ExpectAllInTemplate(ch2.rec.log, "TAL_ANTEI");
}

// A slip surface of fewer than two points gives no table and no lines; the
// figure title of a line search reads "直線" for "円弧".
TEST(WordSliceTables, ShortSlipAndLineSearchTitle) {
  SlopeCase c{slope_test::Straight()};
  Stage1Word w(c.get());
  ChapterWord ch(w);
  CSpSuberi one;
  one.Add(4, 10);
  w.writer.m_nLine = 7;
  w.writer.WordSliceParam("", &one);
  w.writer.WordSliceCoord("", &one);
  w.writer.WordSliceDetail("", &one);
  w.writer.WordSliceLoad(0, "", &one);
  EXPECT_TRUE(ch.Blocks().empty());
  EXPECT_EQ(w.writer.m_nLine, 7);
  c->SetRepeatCase(1);
  c->SetRepeatStyleCase(1);
  w.writer.WordSliceDanmen("安全率照査円弧", "DANMEN_SLICE", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ");
  ASSERT_EQ(ch.Blocks().size(), 2u);
  EXPECT_EQ(ch.At(0, "Ｓｌｉｄｅ"), "安全率照査直線");
  EXPECT_EQ(w.writer.m_nLine, 7 + 1 + 29);
}

// ---- Whole reports of the fixtures ----

// The specified slip surface with every item ticked: cover, ground data, the
// result chapter, the formula and calculation chapters and the four slice
// chapters, no back-calculation chapter; the
// document's texts follow the blocks.
TEST(WordStage1Reports, SpecifiedSlip) {
  SlopeCase c{slope_test::Straight()};
  CSpKaju* load = c.AddLoad();
  load->m_x1 = 2;
  load->m_x2 = 8;
  load->m_q1 = load->m_q2 = 10;
  c->SetPFs(1.2, 0);
  Stage1Word w(c.get());
  TickAll();
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＤＡＮＭＥＮ", "ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ", "ＺＰ＿ＷＡＴＥＲ",
                               "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ", "ＺＰ＿ＣＯＯＲＤ＿ＦＯＯＴ", "ＺＰ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ",
                               "ＺＰ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＭＯＲＥ", "ＺＰ＿ＳＯＩＬ", "ＺＰ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ",
                               "ＺＰ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＴＩＴＬＥ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿ＡＬＬ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＰＲ＿ＴＩＴＬＥ",
                               kLandscape3, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ", kPortrait3,
                               "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＩＭＡＧＥ",
                               "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＩＭＡＧＥ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ"), std::string::npos);
  const auto pictures = log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(pictures[0].name, "DANMEN_COORD");
  EXPECT_EQ(pictures[1].name, "DANMEN_SOIL");
  EXPECT_EQ(pictures[2].name, "DANMEN_SPECIF");
  EXPECT_EQ(pictures[3].name, "DANMEN_SLICE");
  // No part of the slip is back-calculated: no back-calculation chapter, and
  // nothing is told.
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＶ"), std::string::npos);
  EXPECT_TRUE(w.ui->Shown().empty());
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");

  Stage1Word d(c.get());
  TickAll();
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"安定解析", "1. 地形データ", "土質定数", "水の単位体積重量", "座標一覧", "分布荷重(常時)", "2. 計画安全率",
                      "本検討では計画安全率を Fsp = 1.200", "3. 土質条件", "4. 安定計算結果(指定すべり)", "【常時】",
                      "5. 安定計算式", "安定計算は Fellenius法 による。", "6. 安全率の計算(常時)", "7. 必要抑止力の計算(常時)",
                      "スライス集計表", "すべり面図 指定すべり", "スライス座標一覧", "スライス詳細集計表", "スライス詳細集計表の説明",
                      "上載荷重集計表 (常時)", "上載荷重集計表の説明"});
  EXPECT_EQ(doc.select_nodes("//w:drawing").size(), 4u);
}

// The specified slip given by S and T: the S/T result block, and none of
// the slice chapters, which need slices.
TEST(WordStage1Reports, SpecifiedSlipByST) {
  SlopeCase c{slope_test::Straight()};
  c->SetInpKaiseki(1);
  c->SetKaisekiS(0, 120);
  c->SetKaisekiT(0, 100);
  Stage1Word w(c.get());
  TickAll();
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＳＯＩＬ", "ＺＰ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", "ＳｅｔＲｅｔｕｒｎ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ"), std::string::npos);
  const size_t st = IndexOf(blocks, "ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ");
  EXPECT_EQ(log.FieldAtBlock(st, "Ｓ"), "120.00");
  EXPECT_EQ(log.FieldAtBlock(st, "Ｔ"), "100.00");
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}

// The circle search with arcs A and C, every item ticked, normal and
// earthquake: one section page per arc, the two summaries, coordinates,
// details and loads of both arcs.
TEST(WordStage1Reports, CircleSearchWithArcsAAndC) {
  SearchCase s(false, true);
  ASSERT_TRUE(s.get()->GetSuberiST1(2));
  Stage1Word w(s.get());
  TickAll();
  const WordCallLog log = w.Record();
  EXPECT_EQ(w.writer.m_nModel, 2);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＤＡＮＭＥＮ", "ＺＰ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＰＬＡＮ＿ＦＳ＿Ｑ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ",
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｃ",
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ", kLandscape3, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ＿Ｕ＿ＮＱ",
                               "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ａ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｃ", kPortrait3,
                               "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＩＭＡＧＥ",
                               "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＩＭＡＧＥ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ｂ"), std::string::npos);
  // The loads of A and C for both conditions stand together before one picture.
  size_t loadTables = 0;
  for (const CString& b : blocks) loadTables += b == "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ" ? 1 : 0;
  EXPECT_EQ(loadTables, 4u);
  const size_t loadTitle = IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ");
  EXPECT_EQ(log.FieldAtBlock(loadTitle, "（Ｍｏｄｅ－Ｓｌｉｄｅ）"), "(常時 - 円弧A)");
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");

  Stage1Word d(s.get());
  TickAll();
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"安定解析", "1. 地形データ", "2. 計画安全率", "4. 安定計算結果(繰り返し円弧計算)", "<円弧A>", "<円弧C>",
                      "スライス集計表 (円弧A)", "すべり面図 (円弧A)", "スライス集計表 (円弧C)", "すべり面図 (円弧C)",
                      "スライス座標一覧 (円弧A)", "スライス座標一覧 (円弧C)", "上載荷重集計表 (常時 - 円弧A)"});
}

// The same results read as a line search: the line blocks, "-" for a bend
// and head it has not, and "直線" in the names.
TEST(WordStage1Reports, LineSearch) {
  SearchCase s(false, false);
  s.get()->SetRepeatStyleCase(1);
  Stage1Word w(s.get());
  Stage1Word::Tick({1, 4});
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＮＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ",
                               "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ", "Ｅｎｄ"});
  const size_t res = IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ");
  EXPECT_EQ(log.FieldAtBlock(res, "ＸＭ"), "-");
  EXPECT_EQ(log.FieldAtBlock(res, "ｒＡＨ"), "-");
  EXPECT_EQ(log.FieldAtBlock(IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ"), "ＳｌｉｄｅＮａｍｅ"), "&lt;直線A&gt;");
  EXPECT_EQ(log.FieldAtBlock(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"), "Ｓｌｉｄｅ"), "(直線A)");
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}

// Back-analysis results on a straight slip: the back-analysis chapter, then
// the slice chapters of the governing result under the back-analysis
// condition's caption.
TEST(WordStage1Reports, BackAnalysis) {
  SlopeCase c{slope_test::Straight()};
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c.get(), 0);
  CStg1Engine* e = c->GetStg1EnginePtr();
  ASSERT_EQ(e->GetGyakuMinFsID(), 0);
  Stage1Word w(c.get());
  Stage1Word::Tick({6, 7, 8, 9, 10});
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {kLandscape3, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＲＥＰＲＥＶ", kPortrait3,
                               "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＴＩＴＬＥ", "Ｅｎｄ"});
  EXPECT_EQ(log.FieldAtBlock(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ"), "（ＳｕｂＴｉｔｌｅ）"), "(常時)");
  EXPECT_EQ(log.FieldAtBlock(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"), "Ｓｌｉｄｅ"), "Cφ逆算円弧");
  // The back-analysis chapter's section and diagram come first.
  const auto pictures = log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].name, "DANMEN_REPREV");
  EXPECT_EQ(pictures[1].name, "DIAGRAM_REPREV_CFAI");
  EXPECT_EQ(pictures[2].name, "DANMEN_SLICE_REPREV");
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}

// A case without strata, loads, crack or slip surface: the items it can
// offer write their heads without rows, and nothing fails.
TEST(WordStage1Reports, EmptyCaseWritesWhatItHas) {
  CCase c;
  c.CreateBasicShapeSet();
  Stage1Word w(&c);
  TickAll();
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＤＡＮＭＥＮ", "ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ", "ＺＰ＿ＷＡＴＥＲ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＳＯＩＬ＿ＤＡＴＡ"), std::string::npos);
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ"), std::string::npos);
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ"), std::string::npos);
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}

// ---- Registered arcs by load condition (SERAC) and the results dialog ----

// SERAC ties arc A to the normal case and arcs B and C to the earthquake
// case: under model 2 every arc with its condition's caption, under model 1
// arc B alone, under model 0 arc A alone; the model is put back after each.
TEST(WordStage1Heads, SeracArcsByLoadCondition) {
  SearchCase s(true, true);
  ASSERT_TRUE(s.get()->GetSuberiST1(2));
  s.get()->SetKohoType(3);
  struct Row {
    int model;
    std::vector<CString> captions;
  };
  const Row rows[] = {{2, {"(常時 - 円弧A)", "(地震時 - 円弧B)", "(地震時 - 円弧C)"}},
                      {1, {"(地震時 - 円弧B)"}},
                      {0, {"(常時 - 円弧A)"}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.model);
    Stage1Word w(s.get());
    ChapterWord ch(w);
    w.writer.m_nArcA = w.writer.m_nArcB = w.writer.m_nArcC = 1;
    w.writer.m_nModel = r.model;
    w.writer.m_bQuake = 1;
    w.writer.WordStage1RepeatSliceParam();
    std::vector<CString> captions;
    const auto blocks = ch.Blocks();
    for (size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i] == "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ") captions.push_back(ch.At(i, "（ＳｕｂＴｉｔｌｅ）"));
    EXPECT_EQ(captions, r.captions);
    EXPECT_EQ(w.writer.m_nModel, r.model);
    // The arc's own model picks the table: normal columns for A, earthquake for B and C.
    if (r.model == 2) {
      EXPECT_EQ(ch.Count("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ＿Ｕ＿ＮＱ"), 0u);
      EXPECT_GE(ch.Count("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ＿Ｕ＿Ｎ"), 3u);
    }
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
  }
}

// Word output from the results dialog: one set of tables for the chosen
// slip, captioned by the condition alone, with its own figure; the section
// page of the chosen slip without an arc name.
TEST(WordStage1Heads, FromTheResultsDialog) {
  SearchCase s(false, false);
  s.get()->SetSuberiRep(s.search.lowest->GetSlide()->TransSpSlide(0xFFFFFFFF));
  s.get()->GetStg1RepEng()->SetRepPointSelect(s.search.lowest);
  Stage1Word w(s.get());
  ChapterWord ch(w);
  w.writer.m_bPrnFromDlg = 1;
  w.writer.m_nArcA = 1;
  w.writer.m_nModel = 0;
  w.writer.m_bQuake = 1;
  w.writer.WordStage1RepeatSliceParam();
  w.writer.WordStage1RepeatDanmen();
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0].name, "DANMEN_SLICE_SEL");
  EXPECT_EQ(pictures[1].name, "DANMEN_ARC_SEL");
  EXPECT_EQ(ch.At(0, "（ＳｕｂＴｉｔｌｅ）"), "(常時)");
  EXPECT_EQ(ch.Count("ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ"), 1u);
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"), "Ｓｌｉｄｅ"), "円弧");
  const size_t res = ch.Find("ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ");
  ASSERT_NE(res, std::string::npos);
  EXPECT_EQ(ch.Blocks()[res - 1], "ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿ＳＥＬ");
  EXPECT_EQ(ch.At(res, "Ｆｓ"), CStagePrintWord::SetWordDbl(s.search.lowest->GetFs(0), 13));
  EXPECT_EQ(ch.Count("ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ＿Ａ"), 0u);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// Model 2: both sentences before the page break, the earthquake one
// beginning "また、".
TEST(WordStage1Heads, PlannedSafetyFactorOfBothConditions) {
  SlopeCase c{slope_test::Straight()};
  c->SetPFs(1.2, 0);
  c->SetPFs(1.0, 1);
  Stage1Word w(c.get());
  ChapterWord ch(w);
  w.writer.m_nModel = 2;
  w.writer.WordStage1PlanFs();
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＮＥＸＣＯ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＰＬＡＮ＿ＦＳ＿ＭＯＲＥ",
                                                "ＺＰ＿ＰＬＡＮ＿ＦＳ＿Ｑ", "ＳｅｔＲｅｔｕｒｎ"}));
  EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "永久");
  EXPECT_EQ(ch.At(3, "Ａｎｄ"), "また、");
  EXPECT_EQ(ch.At(3, "Ｆｓｐ"), "1.000");
  EXPECT_EQ(w.writer.m_nLine, 0);  // after the page break
}

// ---- The template ----

// Blocks of TAL_ANTEI are as many lines high as the writer counts for them:
// one line a paragraph and a table row (blocks with a picture apart).
TEST(WordStage1Template, BlocksAreAsHighAsTheirLineCount) {
  pugi::xml_document doc;
  const std::string path = worddocs::TemplateFolder("TAL_ANTEI") + "/word/document.xml";
  ASSERT_TRUE(doc.load_file(path.c_str()));
  auto linesOf = [&](const char* name) {
    for (const pugi::xpath_node& n : doc.select_nodes("/w:document/w:body/w:sdt")) {
      if (std::string(n.node().child("w:sdtPr").child("w:tag").attribute("w:val").value()) != name) continue;
      int lines = 0;
      for (pugi::xml_node c = n.node().child("w:sdtContent").first_child(); c; c = c.next_sibling()) {
        if (std::string(c.name()) == "w:p") ++lines;
        if (std::string(c.name()) == "w:tbl") lines += static_cast<int>(c.select_nodes("w:tr").size());
      }
      return lines;
    }
    return -1;
  };
  struct Row {
    const char* block;
    int lines;
  };
  const Row rows[] = {
      {"ＺＰ＿ＣＯＶＥＲ", 46}, {"ＺＰ＿ＴＩＴＬＥ", 4}, {"ＺＰ＿ＳＯＩＬ＿ＨＥＡＤ", 4}, {"ＺＰ＿ＳＯＩＬ＿Ｎ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＷＡＴＥＲ", 1}, {"ＺＰ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ", 4}, {"ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ２", 2},
      {"ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ３＿ＨＥＡＤ", 3}, {"ＺＰ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＣＲＡＣＫ＿ＶＡＬＵＥ", 4},
      {"ＺＰ＿ＣＲＡＣＫ＿Ｃφ", 5}, {"ＺＰ＿ＰＬＡＮ＿ＦＳ", 5}, {"ＺＰ＿ＮＥＸＣＯ＿ＰＬＡＮ＿ＦＳ", 7}, {"ＺＰ＿ＲＯＡＤ＿ＰＬＡＮ＿ＦＳ", 8},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 11}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 12}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｑ", 8},
      {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＲＣ", 3}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ", 14}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿ＮＱ＿ＬＩＮＥ", 20},
      {"ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", 2}, {"ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＬＩＮＥ", 4}, {"ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＨＥＡＤ＿Ｕ＿ＮＱ", 3},
      {"ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＤＡＴＡ２＿Ｎ", 1}, {"ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＨＥＡＤ", 2}, {"ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＨＥＡＤ", 1},
      {"ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＩＭＡＧＥ", 26}, {"ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＩＭＡＧＥ", 32},
  };
  for (const Row& r : rows) EXPECT_EQ(linesOf(r.block), r.lines) << r.block;
}
