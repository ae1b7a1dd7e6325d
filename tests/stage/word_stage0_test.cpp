// The complete Word report (報告書) on the recording module and as a written
// document: the driver, cover, contents, site, outline and the
// construction-stage chapter; every block and field used is in the
// template's source, each block as high as the writer counts it.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_line.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage0_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using slope_test::SlopeCase;

// A stage-0 object and a writer on one case, as the stage manager joins them.
struct Stage0Word : word_stage0_fixture::Stage0WordBase {
  explicit Stage0Word(const slope_test::Section& section = slope_test::Straight()) : Stage0WordBase(section) {
    c->SetName("ケース1");
    c->SetGenba("現場A");
    c->SetBikou("備考B");
  }
};

using Stage0Chapter = word_stage0_fixture::Stage0ChapterRun<Stage0Word>;

const char* const kPageBreak = "ＳｅｔＲｅｔｕｒｎ";

// A stage-4 step: height H, Fs, members 0..members-1 installed, the circle.
CStg4DanInfo* Step(double h, double fs, int members, int dig, double x = 1.0, double y = 2.0, double r = 3.0) {
  auto* s = new CStg4DanInfo;
  s->Hyoukou = h;
  s->MinFs = fs;
  s->HkCount = members;
  s->DigStage = dig;
  s->CenterX = x;
  s->CenterY = y;
  s->Radius = r;
  return s;
}

// The heights of the template's blocks: paragraphs, table rows and figures.
std::map<std::string, int> HoukokuBlockLines() { return worddocs::TemplateBlocks("TAL_HOUKOKU").blockLines; }

}  // namespace

// ---- The driver ----

// Neither item ticked: the template is opened and only "Ｅｎｄ" is written.
// The design flow alone on a repeated search without results or pattern: its
// input box with the section figure, the search box with empty values (no
// arc registered, no check slip, no facing check) and "Ｅｎｄ".
TEST(WordStage0Driver, TheTickedItemsDecideWhatIsWritten) {
  {
    Stage0Word w;
    const WordCallLog log = w.Record();
    EXPECT_EQ(log.Blocks(), std::vector<CString>{"Ｅｎｄ"});
    ASSERT_EQ(log.Of(WordCall::OpenTemplate).size(), 1u);
    EXPECT_EQ(log.Of(WordCall::OpenTemplate)[0].name, CString(w.dir.File("TAL_HOUKOKU.docx")));
  }
  Stage0Word w;
  w.c->SetKohoType(1);
  w.c->SetRepeatCase(1);
  w.c->SetRepeatStyleCase(1);
  CStageManage::SetPrnForm(0, 1, 1);
  const WordCallLog log = w.Record();
  // The heads and the section figure share the first page; the flow's
  // boxes follow.
  const std::vector<CString> expected = {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", "ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", "ＺＰ＿ＦＬＯＷ＿ＲＥＰＥＡＴ＿Ｎ",
                                         "Ｅｎｄ"};
  EXPECT_EQ(log.Blocks(), expected);
  EXPECT_EQ(log.FieldAtBlock(3, "Ｐｒｍａｘ"), CString());
  EXPECT_EQ(log.FieldAtBlock(0, "Ｔｉｔｌｅ"), CString("HDネット工法設計フロー"));
  EXPECT_EQ(log.FieldAtBlock(0, "Ｍｅｔｈｏｄ"), CString("繰返し直線で検討する。"));
  EXPECT_EQ(log.FieldAtBlock(0, "ＲｅｐＴｙｐｅ"), CString("直線"));
  // The section figure is the flow's one picture: the flow itself is its
  // boxes (it was drawn a second time, as the printed chart, before them).
  const auto pictures = log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, CString("DANMEN_FLOW"));
  // Drawn at two pixels to the unit of its 640 x 473.
  EXPECT_EQ(pictures[0].ints, (std::vector<int>{1280, 946}));
  EXPECT_TRUE(w.ui->Shown().empty());
  EXPECT_TRUE(CStagePrintWord::IsWriterBuilt(0, 0));
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU");
}

// The report ticked: cover, contents, site, outline in this order, each on
// a fresh page, then the end; the fields of the cover; a site name with
// markup is escaped once.
TEST(WordStage0Driver, ReportRunsTheFrontChaptersInOrder) {
  Stage0Word w;
  w.c->SetKohoType(0);
  w.c->SetGenba("<現場>&A");
  CStageManage::SetPrnForm(0, 0, 1);
  CStageManage::SetCommonPrnFlag(0, 1);
  const WordCallLog log = w.Record();
  const auto b = log.Blocks();
  std::vector<CString> heads;
  for (const CString& name : b)
    if (name == "ＺＰ＿ＣＯＶＥＲ" || name == "ＺＰ＿ＩＮＤＥＸ" || name == "ＺＰ＿ＳＩＴＥ" ||
        name == "ＺＰ＿ＯＵＴＬＩＮＥ" || name == "ＺＰ＿ＮＥＸＣＯ＿ＯＵＴＬＩＮＥ" || name == "Ｅｎｄ")
      heads.push_back(name);
  const std::vector<CString> expected = {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＩＮＤＥＸ", "ＺＰ＿ＳＩＴＥ", "ＺＰ＿ＯＵＴＬＩＮＥ",
                                         "ＺＰ＿ＮＥＸＣＯ＿ＯＵＴＬＩＮＥ", "Ｅｎｄ"};
  EXPECT_EQ(heads, expected);
  // Nothing before the cover (the report starts the document); a page break
  // before contents, site and outline.
  EXPECT_EQ(b.front(), "ＺＰ＿ＣＯＶＥＲ");
  for (const char* chapter : {"ＺＰ＿ＩＮＤＥＸ", "ＺＰ＿ＳＩＴＥ", "ＺＰ＿ＯＵＴＬＩＮＥ"}) {
    const size_t at = static_cast<size_t>(std::find(b.begin(), b.end(), CString(chapter)) - b.begin());
    ASSERT_GT(at, 0u);
    EXPECT_EQ(b[at - 1], kPageBreak) << chapter;
  }
  EXPECT_EQ(log.FieldAtBlock(0, "ＣＯＶＥＲ"), CString("切土補強土工法 報告書"));
  EXPECT_EQ(log.FieldAtBlock(0, "Ｓｉｔｅ"), CString("&lt;現場&gt;&amp;A"));
  EXPECT_EQ(log.FieldAtBlock(0, "Ｃａｓｅ"), CString("ケース1"));
  EXPECT_EQ(log.FieldAtBlock(0, "Ｒｅｍａｒｋｓ"), CString("備考B"));
  worddocs::ExpectAllInTemplate(log, "TAL_HOUKOKU");
}

// ---- Contents ----

// Method type 2 with no valid load and no earthquake: chapter 3 lists 3.1 to
// 3.10 without gaps (the loads and the seismic coefficient are skipped);
// without stage-4 results there is no chapter 5. Contents not ticked: no
// contents block, the site follows the cover page.
TEST(WordStage0Index, SectionsAreNumberedOverThoseThatApply) {
  Stage0Word w;
  w.c->SetKohoType(2);
  w.c->SetQuake(0);
  CStageManage::SetCommonPrnFlag(0, 1);
  {
    Stage0Chapter ch(w);
    w.writer.WordStage0Index();
    std::vector<std::string> chapter3;
    const auto b = ch.Blocks();
    const size_t c3 = ch.Find("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ３");
    const size_t c4 = ch.Find("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ４");
    ASSERT_NE(c3, std::string::npos);
    ASSERT_NE(c4, std::string::npos);
    for (size_t i = c3 + 1; i < c4; ++i) chapter3.push_back(ch.At(i, "Ｓｅｃｔｉｏｎ").str());
    ASSERT_EQ(chapter3.size(), 10u);
    for (size_t i = 0; i < chapter3.size(); ++i)
      EXPECT_EQ(chapter3[i].rfind("3." + std::to_string(i + 1) + " ", 0), 0u) << chapter3[i];
    EXPECT_EQ(chapter3[0], ("3.1 " + CStagePrintWord::MokujiWithLeaders("土質条件")).str());
    EXPECT_EQ(chapter3[9], ("3.10 " + CStagePrintWord::MokujiWithLeaders("削孔径")).str());
    EXPECT_EQ(ch.Count("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ５"), 0u);
    // Chapter 4 counts anew from 1.
    EXPECT_EQ(ch.At(c4 + 1, "Ｓｅｃｔｉｏｎ").str().rfind("4.1 ", 0), 0u);
  }
  // Stage-4 results in the current mode: chapter 5 with both sections.
  CStg4Engine* e = w.c->GetStg4EnginePtr();
  e->SetCurSyousa(2);
  e->AddDanInfo(2, Step(10.0, 1.3, 1, 1));
  {
    Stage0Chapter ch(w);
    w.writer.WordStage0Index();
    const size_t c5 = ch.Find("ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ５");
    ASSERT_NE(c5, std::string::npos);
    ASSERT_EQ(ch.Blocks().size(), c5 + 3);
    EXPECT_EQ(ch.At(c5 + 1, "Ｓｅｃｔｉｏｎ"), "5.1 " + CStagePrintWord::MokujiWithLeaders("検討条件"));
    EXPECT_EQ(ch.At(c5 + 2, "Ｓｅｃｔｉｏｎ"), "5.2 " + CStagePrintWord::MokujiWithLeaders("検討結果"));
  }
  // Contents not ticked.
  CStageManage::SetCommonPrnFlag(0, 0);
  CStageManage::SetPrnForm(0, 0, 1);
  const WordCallLog log = w.Record();
  const auto b = log.Blocks();
  for (const CString& name : b) EXPECT_NE(name.str().rfind("ＺＰ＿ＩＮＤＥＸ", 0), 0u) << name.str();
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], "ＺＰ＿ＣＯＶＥＲ");
  EXPECT_EQ(b[1], kPageBreak);
  EXPECT_EQ(b[2], "ＺＰ＿ＳＩＴＥ");
}

// ---- Site and design policy ----

// How stage 1 is analysed decides the two policy lines; the facing product
// is named for types 0 and 4 only; the software line when asked for; ten
// comment fields.
TEST(WordStage0Site, PolicyFollowsTheStageOneAnalysis) {
  struct Row {
    int repeat;
    int style;
    int back;
    const char* method;
    const char* strength;
  };
  const Row rows[] = {
      {1, 0, 0, "繰返し円弧で検討する。", "既知の土質定数を用いる。"},
      {1, 1, 0, "繰返し直線で検討する。", "既知の土質定数を用いる。"},
      {1, 0, 1, "繰返し円弧で検討する。", "逆算法で土質定数を決定する。"},
      {0, 0, 0, "既知のすべり面で検討する。", "既知の土質定数を用いる。"},
  };
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetKohoType(1);
    w.c->SetRepeatCase(r.repeat);
    w.c->SetRepeatStyleCase(r.style);
    w.c->GetStg1EnginePtr()->GyakuRepeat = r.back;
    Stage0Chapter ch(w);
    w.writer.WordStage0Site();
    const size_t site = ch.Find("ＺＰ＿ＳＩＴＥ");
    ASSERT_NE(site, std::string::npos);
    EXPECT_EQ(ch.At(site, "Ｍｅｔｈｏｄ"), CString(r.method)) << r.repeat << r.style << r.back;
    EXPECT_EQ(ch.At(site, "Ｓｔｒｅｎｇｔｈ"), CString(r.strength)) << r.repeat << r.style << r.back;
    EXPECT_EQ(ch.At(site, "Ｒｅｉｎｆ"), CString("HDネット工法"));
    EXPECT_EQ(ch.At(site, "Ｆｒａｍｅ"), CString());
    EXPECT_EQ(ch.Count("ＺＰ＿ＳＯＦＴＷＡＲＥ"), 0u);
    // Page break, site (5), comments (10).
    EXPECT_EQ(w.writer.m_nLine, 15);
  }
  Stage0Word w;
  w.c->SetKohoType(0);
  w.c->SetComment(9, "十番目");
  CStageManage::SetPrnForm(0, 2, 1);
  Stage0Chapter ch(w);
  w.writer.WordStage0Site();
  const size_t site = ch.Find("ＺＰ＿ＳＩＴＥ");
  EXPECT_EQ(ch.At(site, "Ｆｒａｍｅ"), w.c->GetHanManager()->m_Jouken.GetHanNameFull());
  const size_t soft = ch.Find("ＺＰ＿ＳＯＦＴＷＡＲＥ");
  ASSERT_NE(soft, std::string::npos);
  EXPECT_EQ(ch.At(soft, "Ｓｏｆｔｗａｒｅ").str().rfind("KORVENTA Version", 0), 0u);
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＯＭＭＥＮＴ"), "Ｃｏｍｍｅｎｔ１０"), CString("十番目"));
  EXPECT_EQ(w.writer.m_nLine, 16);
}

// ---- Outline ----

// One block by method type with its height; type 6 has none; the prest net
// and the unit net choose by their conditions.
TEST(WordStage0Outline, OneBlockByMethodType) {
  struct Row {
    int type;
    int wire;     // prest-net wire type
    int headOld;  // unit-net old head parts
    const char* block;
    int lines;
  };
  const Row rows[] = {
      {0, 0, 0, "ＺＰ＿ＮＥＸＣＯ＿ＯＵＴＬＩＮＥ", 28},   {1, 0, 0, "ＺＰ＿ＨＤＮ＿ＯＵＴＬＩＮＥ", 38},
      {2, 0, 0, "ＺＰ＿ＬＬＮ＿ＯＵＴＬＩＮＥ", 30},       {3, 0, 0, "ＺＰ＿ＳＶＬ＿ＯＵＴＬＩＮＥ", 41},
      {4, 0, 0, "ＺＰ＿ＳＮＬ＿ＯＵＴＬＩＮＥ", 39},       {5, 0, 0, "ＺＰ＿ＫＭＮ＿ＯＵＴＬＩＮＥ", 36},
      {6, 0, 0, nullptr, 0},                               {7, 0, 0, "ＺＰ＿ＰＳＮ＿ＯＵＴＬＩＮＥ", 33},
      {7, 1, 0, "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＯＵＴＬＩＮＥ", 33}, {8, 0, 0, "ＺＰ＿ＵＴＮ＿ＯＵＴＬＩＮＥ＿ＣＳ", 43},
      {8, 0, 1, "ＺＰ＿ＵＴＮ＿ＯＵＴＬＩＮＥ", 43},       {9, 0, 0, "ＺＰ＿ＰＷＮ＿ＯＵＴＬＩＮＥ", 36},
      {10, 0, 0, "ＺＰ＿ＧＴＦ＿ＯＵＴＬＩＮＥ", 43},      {11, 0, 0, "ＺＰ＿ＥＳＮ＿ＯＵＴＬＩＮＥ", 41},
      {12, 0, 0, "ＺＰ＿ＥＧＨ＿ＯＵＴＬＩＮＥ", 34},      {13, 0, 0, "ＺＰ＿ＷＤＳ＿ＯＵＴＬＩＮＥ", 36},
      {14, 0, 0, "ＺＰ＿ＨＡＬ＿ＯＵＴＬＩＮＥ", 34},
  };
  const std::map<std::string, int> heights = HoukokuBlockLines();
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetKohoType(r.type);
    w.c->GetHanManager()->m_Jouken.m_Niji.m_Psn.WireType = r.wire;
    w.c->GetEstyManager()->GetJoukenGaisan().UtnHeadOld = r.headOld;
    Stage0Chapter ch(w);
    w.writer.WordStage0Outline();
    std::vector<CString> expected = {kPageBreak, "ＺＰ＿ＯＵＴＬＩＮＥ"};
    if (r.block) expected.push_back(r.block);
    EXPECT_EQ(ch.Blocks(), expected) << r.type;
    EXPECT_EQ(w.writer.m_nLine, 2 + r.lines) << r.type;
    if (r.block) {
      ASSERT_TRUE(heights.count(r.block)) << r.block;
      EXPECT_EQ(heights.at(r.block), r.lines) << r.block;
    }
  }
}

// ---- Construction stages ----

namespace {
// The basic check by height, 1.5 m, of a repeated circle search in the
// normal state, with its planned safety factor.
CStg4Engine* BasicCheckByHeight(Stage0Word& w, double fsp) {
  w.c->SetRepeatCase(1);
  w.c->SetRepeatStyleCase(0);
  CStg4Engine* e = w.c->GetStg4EnginePtr();
  e->SetKasetu(0);
  e->SetCurSyousa(1);
  e->SetPfs(fsp);
  e->SetTypeKussaku(1, 0);
  e->SetHikou(1, 1.5);
  return e;
}
}  // namespace

// The basic check by height: conditions, excavation, the table. Steps: Fs
// equal to the planned 1.20 reads "OK", 1.19 "OUT"; a step without members
// shows "－" for its count and its rows (its rows read "～" alone); a step
// without a surface "-" in X, Y, r, Fs and the judgement; members 0-2
// installed with member 1 excluded read "1 ～ 3", 2.
TEST(WordStage0Working, StepRowsAndJudgement) {
  Stage0Word w;
  CStg4Engine* e = BasicCheckByHeight(w, 1.2);
  e->AddDanInfo(1, Step(12.5, 1.2, 0, 1, 4.25, 20.5, 15.125));
  CStg4DanInfo* s2 = Step(11.0, 1.19, 3, 2);
  s2->ExcludeHk.Add(1);
  e->AddDanInfo(1, s2);
  e->AddDanInfo(1, Step(9.5, 1.5, 3, 3, NO_VALUE, 1.0, 1.0));
  Stage0Chapter ch(w);
  w.writer.WordStage0Working();
  const std::vector<CString> head = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＷＯＲＫＩＮＧ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＢＡＳＩＣ",
                                     "ＺＰ＿ＷＯＲＫＩＮＧ＿ＢＡＳＩＣ＿Ｈ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＲＥＳ",
                                     "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ"};
  auto b = ch.Blocks();
  ASSERT_EQ(b.size(), head.size() + 3);
  EXPECT_TRUE(std::equal(head.begin(), head.end(), b.begin()));
  EXPECT_EQ(ch.At(1, "Ｍｏｄｅ"), CString("常時"));
  EXPECT_EQ(ch.At(1, "Ｆｓｐ"), CString("1.200"));  // at the decimals of every Fs
  EXPECT_EQ(ch.At(3, "Ｐｏｓ"), CString("比高"));
  EXPECT_EQ(ch.At(3, "Ｌｅｎ"), CString("1.50"));
  EXPECT_EQ(ch.At(3, "ＲｅｐＫｉｎｄ"), CString("繰り返し円弧計算"));

  const size_t r1 = head.size();
  EXPECT_EQ(ch.At(r1, "Ｓｔｅｐ"), CString("1"));
  EXPECT_EQ(ch.At(r1, "Ｈ"), CString("12.500"));  // code 34: 3 decimals
  EXPECT_EQ(ch.At(r1, "Ｄｉｇ"), CString(" 1段目掘削"));
  EXPECT_EQ(ch.At(r1, "Ｄａｎ"), CString("－"));
  EXPECT_EQ(ch.At(r1, "ｎ１"), CString("－"));
  EXPECT_EQ(ch.At(r1, "Ｘ"), CString("4.250"));
  EXPECT_EQ(ch.At(r1, "ｒ"), CString("15.125"));
  EXPECT_EQ(ch.At(r1, "Ｊｕｄｇｅ"), CString("OK"));
  EXPECT_EQ(ch.At(r1 + 1, "Ｊｕｄｇｅ"), CString("OUT"));
  EXPECT_EQ(ch.At(r1 + 1, "Ｄａｎ"), CString("2"));
  EXPECT_EQ(ch.At(r1 + 1, "ｎ１"), CString("1 ～ 3"));
  for (const char* f : {"Ｘ", "Ｙ", "ｒ", "Ｆｓ", "Ｊｕｄｇｅ"}) EXPECT_EQ(ch.At(r1 + 2, f), CString("-")) << f;
  EXPECT_EQ(ch.At(r1 + 2, "Ｈ"), CString("9.500"));
  EXPECT_EQ(ch.At(r1 + 2, "Ｄａｎ"), CString("3"));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// A step table whose Fsp has no value (blanked after the run, or read as no
// value): no step is judged, neither "OK" nor "OUT", and Fsp reads blank.
TEST(WordStage0Working, NoFspJudgesNoStep) {
  Stage0Word w;
  CStg4Engine* e = BasicCheckByHeight(w, NO_VALUE);
  e->AddDanInfo(1, Step(12.5, 1.2, 0, 1, 4.25, 20.5, 15.125));
  e->AddDanInfo(1, Step(11.0, 0.5, 3, 2));
  Stage0Chapter ch(w);
  w.writer.WordStage0Working();
  const auto b = ch.Blocks();
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(ch.At(1, "Ｆｓｐ"), CString(""));
  for (size_t row : {size_t{7}, size_t{8}}) {
    EXPECT_EQ(ch.At(row, "Ｆｓ").IsEmpty(), false) << row;
    EXPECT_EQ(ch.At(row, "Ｊｕｄｇｅ"), CString("-")) << row;
  }
}

// The automatic mode on a line search: its block, the free footer, "ＨＭ"
// from the second row on ("※" for a repeated height); a temporary check
// reads "仮設" with the temporary bond stress. With 45 lines used a row
// first breaks the page and repeats the heading.
TEST(WordStage0Working, AutomaticModeAndPageBreak) {
  Stage0Word w;
  w.c->SetRepeatCase(1);
  w.c->SetRepeatStyleCase(1);
  CStg4Engine* e = w.c->GetStg4EnginePtr();
  e->SetKasetu(1);
  e->SetFutyaku(0, 1.0);
  e->SetFutyaku(2, 0.8);
  e->SetCurSyousa(3);
  e->AddDanInfo(3, Step(10.0, 1.3, 1, 1));
  e->AddDanInfo(3, Step(10.0, 1.3, 1, 2));
  e->AddDanInfo(3, Step(8.0, 1.3, 2, 3));
  {
    Stage0Chapter ch(w);
    w.writer.WordStage0Working();
    EXPECT_EQ(ch.Count("ＺＰ＿ＷＯＲＫＩＮＧ＿ＡＵＴＯ＿ＬＩＮＥ"), 1u);
    EXPECT_EQ(ch.Count("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ"), 1u);
    EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＷＯＲＫＩＮＧ"), "Ｍｏｄｅ"), CString("仮設"));
    EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＷＯＲＫＩＮＧ"), "τｃ"), CString("0.8"));  // code 42: 1 decimal
    const size_t r1 = ch.Find("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ");
    const auto hm = std::count_if(ch.rec.log.calls.begin(), ch.rec.log.calls.end(), [](const WordCall& c) {
      return c.kind == WordCall::SetField && c.name == "ＨＭ";
    });
    EXPECT_EQ(hm, 2);  // rows 2 and 3 only
    EXPECT_EQ(ch.At(r1 + 1, "ＨＭ"), CString("※"));
    EXPECT_EQ(ch.At(r1 + 2, "ＨＭ"), CString());
    EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  // The table alone after 37 lines: head blocks take 8, so the first row
  // finds 45 used (46 − 45 ≤ 1) and breaks first; the second fits again.
  Stage0Chapter ch(w);
  w.writer.m_nLine = 37;
  w.writer.WordStage0WorkingListFree(3);
  const std::vector<CString> expected = {
      "ＺＰ＿ＷＯＲＫＩＮＧ＿ＲＥＳ",           "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ",
      kPageBreak,                               "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ",
      "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ",
      "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ"};
  EXPECT_EQ(ch.Blocks(), expected);
  EXPECT_EQ(w.writer.m_nLine, 4 + 3 + 1);
}

// Without stage-4 results the chapter writes nothing.
TEST(WordStage0Working, NoResultsNoChapter) {
  Stage0Word w;
  w.c->GetStg4EnginePtr()->SetCurSyousa(0);
  Stage0Chapter ch(w);
  w.writer.WordStage0Working();
  EXPECT_TRUE(ch.Blocks().empty());
}

// ---- Design conditions ----

// The section on a fresh page with the soil picture; a stratum without soil
// constants prints "-" in every constant column; the strength-increase rows
// keep the stratum's own number (2 and 4).
TEST(WordStage0Design, SectionSoilAndStrengthIncrease) {
  slope_test::Section s = slope_test::Straight();
  s.strata.clear();
  for (int i = 0; i < 4; ++i) s.strata.push_back({{{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()});
  Stage0Word w(s);
  w.slope.Prop(0).m_bNoPass = 1;
  w.slope.Prop(1).m_bUseCoef = 1;
  w.slope.Prop(3).m_bUseCoef = 1;
  w.slope.Prop(3).m_coefK = 1.5;
  Stage0Chapter ch(w);
  w.writer.m_nLine = 3;
  w.writer.WordStage0DesignDanmen();
  w.writer.WordStage0DesignSoil();
  const auto b = ch.Blocks();
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], kPageBreak);
  EXPECT_EQ(b[1], "ＺＰ＿ＤＥＳＩＧＮ＿ＤＡＮＭＥＮ");
  ASSERT_EQ(ch.rec.log.Of(WordCall::InsertPicture).size(), 1u);
  EXPECT_EQ(ch.rec.log.Of(WordCall::InsertPicture)[0].name, CString("DANMEN_SOIL"));
  EXPECT_EQ(b[2], "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＨＥＡＤ");
  for (const char* f : {"γｔ", "γｓａｔ", "Ｃ", "φ", "ｔａｎφ"}) EXPECT_EQ(ch.At(3, f), CString("-")) << f;
  const size_t coef = ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＤＡＴＡ");
  ASSERT_NE(coef, std::string::npos);
  EXPECT_EQ(ch.At(coef, "Ｎｏ"), CString("2"));
  EXPECT_EQ(ch.At(coef + 1, "Ｎｏ"), CString("4"));
  EXPECT_EQ(ch.At(coef + 1, "Ｋ"), CString("1.50"));
  EXPECT_EQ(b.back(), "ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＲＥＭＡＲＫ");
  // Section 26, soil head 4, four rows, water 1, blank 1, coefficient head 3,
  // two rows, remark 1: 26 + 4 + 4 + 1 + 1 + 3 + 2 + 1 = 42.
  EXPECT_EQ(w.writer.m_nLine, 42);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// The planned safety factor: the source's block (none for another source)
// and the value block by model; a temporary design reads "仮設" with index 2
// in two decimals.
TEST(WordStage0Design, PlannedSafetyFactorBySource) {
  struct Row {
    int source;
    int quake;
    bool temporary;
    const char* sourceBlock;
    const char* valueBlock;
    int lines;
  };
  const Row rows[] = {
      {0, 1, false, "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿ＮＱ", 2 + 8 + 1 + 1},
      {1, 0, false, "ＺＰ＿ＲＥＳＴＯＲＥ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 2 + 9 + 1 + 1},
      {2, 0, true, "ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", "ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 2 + 7 + 1 + 1},
      {3, 0, false, nullptr, "ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 2 + 1 + 1},
  };
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetSyuttenFsp(r.source);
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary ? 1 : 0);
    w.c->SetPFs(1.2, 0);
    w.c->SetPFs(1.0, 1);
    w.c->SetPFs(1.05, 2);
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignPlanFs();
    std::vector<CString> expected = {kPageBreak, "ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ"};
    if (r.sourceBlock) expected.push_back(r.sourceBlock);
    expected.push_back(r.valueBlock);
    expected.push_back("ＳｐａｃｅＬｉｎｅ２");
    EXPECT_EQ(ch.Blocks(), expected) << r.source;
    EXPECT_EQ(w.writer.m_nLine, r.lines) << r.source;
    const size_t value = expected.size() - 2;
    if (r.quake) {
      EXPECT_EQ(ch.At(value, "ＦｓｐＮ"), CString("1.200"));
      EXPECT_EQ(ch.At(value, "ＦｓｐＱ"), CString("1.000"));
    } else {
      EXPECT_EQ(ch.At(value, "Ｍｏｄｅ"), CString(r.temporary ? "仮設" : "常時")) << r.source;
      EXPECT_EQ(ch.At(value, "Ｆｓｐ"), CString(r.temporary ? "1.050" : "1.200")) << r.source;
    }
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// SERAC: the co-ordinate table on a fresh page and the stratum lines, five
// giving a group of four and one of one.
TEST(WordStage0Design, SeracCoordinatesAndStratumGroups) {
  Stage0Word w;
  w.c->SetKohoType(3);
  CShapeArray* lines = w.c->GetSpArray(SHAPE_STRATUM_LINE);
  for (int i = 0; i < 5; ++i) {
    auto* line = new CSpTisoLine;
    line->SetName(("線" + std::to_string(i + 1)).c_str());
    line->Add(i, -i);
    lines->Add(line);
  }
  Stage0Chapter ch(w);
  w.writer.WordStage0Design();
  const auto b = ch.Blocks();
  const size_t head = ch.Find("ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ");
  ASSERT_NE(head, std::string::npos);
  EXPECT_EQ(b[head - 1], kPageBreak);
  EXPECT_EQ(ch.Count("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＨＥＡＤ"), 1u);
  EXPECT_EQ(ch.Count("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＨＥＡＤ"), 1u);
  EXPECT_LT(ch.Find("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ４＿ＨＥＡＤ"), ch.Find("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＨＥＡＤ"));
  EXPECT_EQ(ch.At(ch.Find("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＨＥＡＤ"), "Ｎａｍｅ１"), CString("線5"));
  EXPECT_LT(ch.Find("ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ１＿ＤＡＴＡ"), ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ"));
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// ---- Member sections ----

// The arrangement block by method and spacing: exactly 1.6 m takes the wide
// block; the allowable force reads "無視" for the power net or an ignored
// T1pa; the power net's facing reduction has no μ.
TEST(WordStage0Members, ArrangementAllowableForceAndFacingReduction) {
  struct Row {
    int type;
    double sv;
    double sh;
    int hikinuki;
    const char* arrange;  // null: none
    int arrangeLines;
    const char* t1pa;
    const char* reduce;  // null: none
    int reduceLines;
  };
  const Row rows[] = {
      {0, 1.6, 1.2, 0, "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ＿ＷＩＤＥ", 14, "考慮",
       "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 11},
      {7, 1.5, 1.59, 0, "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8, "考慮",
       "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 11},
      {9, 2.0, 2.0, 0, "ＺＰ＿ＰＷＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3, "無視", "ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 2},
      {2, 1.0, 1.0, 1, "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8, "無視", "ＺＰ＿μ１＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 2},
      {2, 1.0, 1.0, 0, "ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8, "考慮", "ＺＰ＿ＬＬＨ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 12},
      {6, 1.0, 1.0, 0, nullptr, 0, "考慮", nullptr, 0},
  };
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetKohoType(r.type);
    auto* pattern = new CHokyoPattern;
    pattern->SetTateKankaku(r.sv);
    pattern->SetSuiheiKankaku(r.sh);
    w.c->SetHkPattern(pattern, true);
    CStg2Engine* e = w.c->GetStg2EnginePtr();
    e->SetHikinukiType(r.hikinuki);
    e->SetMyu(0.7);
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignArrange();
    std::vector<CString> expected = {"ＺＰ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ"};
    if (r.arrange) expected.push_back(r.arrange);
    EXPECT_EQ(ch.Blocks(), expected) << r.type;
    EXPECT_EQ(w.writer.m_nLine, 2 + r.arrangeLines) << r.type;
    if (r.arrange) { EXPECT_EQ(ch.At(1, "ＳＶ"), CString(Format("%.2f", r.sv))); }
    w.writer.m_nLine = 0;
    w.writer.WordStage0DesignAllowBar();
    const size_t allow = ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＡＬＬＯＷ＿ＢＡＲ");
    ASSERT_NE(allow, std::string::npos);
    EXPECT_EQ(ch.At(allow, "ＩｓＴ１ｐａ"), CString(r.t1pa)) << r.type;
    w.writer.m_nLine = 0;
    const size_t before = ch.Blocks().size();
    w.writer.WordStage0DesignFrameReduce();
    const auto b = ch.Blocks();
    ASSERT_GT(b.size(), before);
    EXPECT_EQ(b[before], "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ");
    EXPECT_EQ(b.size(), before + (r.reduce ? 2u : 1u)) << r.type;
    if (r.reduce) { EXPECT_EQ(b.back(), r.reduce) << r.type; }
    EXPECT_EQ(w.writer.m_nLine, 2 + r.reduceLines) << r.type;
    const bool muSet = std::any_of(ch.rec.log.calls.begin(), ch.rec.log.calls.end(),
                                   [](const WordCall& c) { return c.kind == WordCall::SetField && c.name == "μ"; });
    EXPECT_EQ(muSet, r.type != 9 && r.hikinuki != 1) << r.type;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The bar table: the corrosive diameter and area for a material with the
// corrosion option, the allowance block by the spec's own flag; with the
// shear check the "στ" blocks and τsa, without it the "σ" blocks and no τsa;
// the earthquake values in brackets; a temporary design reads index 2.
TEST(WordStage0Members, BarTable) {
  struct Row {
    int sendan;
    int quake;
    bool temporary;
    const char* data;
    const char* sigmaN;
    const char* sigmaQ;  // null: not set
    bool tau;
    int lines;  // after the section head (9): allowance 8, table head 5, the row, the foot
  };
  const Row rows[] = {
      {0, 1, false, "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿στ＿ＤＡＴＡ＿ＮＱ", "180.0", "(270.0)", true, 8 + 5 + 2 + 1},
      {1, 0, false, "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿σ＿ＤＡＴＡ＿Ｎ", "180.0", nullptr, false, 8 + 5 + 1},
      {0, 0, true, "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿στ＿ＤＡＴＡ＿Ｎ", "240.0", nullptr, true, 8 + 5 + 1},
  };
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetKohoType(0);
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary ? 1 : 0);
    w.c->GetStg2EnginePtr()->SetTypeSendan(r.sendan);
    KikakuPac pac;
    pac.Zai.m_strName = "SD345";
    pac.Zai.m_nUseFushoku = 1;
    pac.Zai.m_dFushokuSiro = 1.0;
    pac.Zai.m_dSigmaSa[0] = 180;
    pac.Zai.m_dSigmaSa[1] = 270;
    pac.Zai.m_dSigmaSa[2] = 240;
    pac.Zai.m_dTauSa[0] = 100;
    pac.Zai.m_dTauSa[1] = 150;
    pac.Zai.m_dTauSa[2] = 130;
    pac.Kei.m_strName = "D22";
    pac.Kei.m_dW = 3.04;
    pac.Kei.m_dD = 22.0;
    pac.Kei.m_dAs = 3.871;
    pac.Kei.m_dDFushoku = 20.0;
    pac.Kei.m_dAsFushoku = 3.142;
    pac.UseFushoku = 1;
    auto* pattern = new CHokyoPattern;
    pattern->SetCalcParam(nullptr, &pac, 1.5);
    w.c->SetHkPattern(pattern, true);
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignBar();
    const size_t row = ch.Find(r.data);
    ASSERT_NE(row, std::string::npos) << r.data;
    EXPECT_EQ(ch.Blocks()[1], "ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＣＯＲ");
    EXPECT_EQ(ch.At(1, "Ｃｏｒ"), CString("1.0"));
    EXPECT_EQ(ch.At(row, "ｄ"), CString("20.0"));   // the corrosive values
    EXPECT_EQ(ch.At(row, "Ａｓ"), CString("3.142"));
    EXPECT_EQ(ch.At(row, "ｗ"), CString("3.04"));
    EXPECT_EQ(ch.At(row, "σｓａＮ"), CString(r.sigmaN));
    EXPECT_EQ(ch.At(row, "σｓａＱ"), CString(r.sigmaQ ? r.sigmaQ : ""));
    EXPECT_EQ(ch.At(row, "τｓａＮ").IsEmpty(), !r.tau);
    EXPECT_EQ(w.writer.m_nLine, 9 + r.lines) << r.data;
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
}

// The τp rows: one stratum takes the single row; two the first and the last;
// a row that finds the page at its last line takes the last-row block and
// the rest go on after the head on a new page.
TEST(WordStage0Members, SkinFrictionRows) {
  for (int strata : {1, 2, 3}) {
    slope_test::Section s = slope_test::Straight();
    s.strata.clear();
    for (int i = 0; i < strata; ++i) s.strata.push_back({{{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()});
    Stage0Word w(s);
    w.c->SetSyuttenTauP(1);
    for (int i = 0; i < strata; ++i) w.slope.Prop(i).m_tauP = 0.1 * (i + 1);
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignFric();
    std::vector<CString> rowsWritten;
    for (const CString& b : ch.Blocks())
      if (b.str().find("τＰ") != std::string::npos) rowsWritten.push_back(b);
    const CString single = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＳＩＮＧＬＥ";
    const CString m1 = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ１";
    const CString m2 = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ２";
    const CString m3 = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ３";
    const std::vector<std::vector<CString>> expected = {{single}, {m1, m3}, {m1, m2, m3}};
    EXPECT_EQ(rowsWritten, expected[static_cast<size_t>(strata - 1)]) << strata;
    EXPECT_EQ(ch.Count("ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＦＲＩＣ"), 1u);
    EXPECT_EQ(ch.At(ch.Find(rowsWritten.back().c_str()), "τｐ"), CString(Format("%.3f", 0.1 * strata)));
    // Page break 0, head 5, safety 3, source 21, input 2 + 1, Fsa 1, rows.
    EXPECT_EQ(w.writer.m_nLine, 5 + 3 + 21 + 3 + 1 + strata);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  // 36 strata, no source block: 5 + 3 + 3 + 1 = 12 lines before the rows, so
  // row 34 finds 45 lines used (46 − 45 ≤ 1): it takes the last-row block,
  // the page breaks with the head again, and rows 35 and 36 start anew.
  slope_test::Section s = slope_test::Straight();
  s.strata.clear();
  for (int i = 0; i < 36; ++i) s.strata.push_back({{{0, 0}, {1, 0}, {1, -1}}, slope_test::Soil()});
  Stage0Word w(s);
  w.c->SetSyuttenTauP(9);
  Stage0Chapter ch(w);
  w.writer.WordStage0DesignFric();
  std::vector<CString> tail;
  const auto b = ch.Blocks();
  for (size_t i = b.size() - 5; i < b.size(); ++i) tail.push_back(b[i]);
  const std::vector<CString> expected = {
      "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ３", kPageBreak, "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＨＥＡＤ",
      "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ１", "ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ３"};
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(ch.Count("ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿τＰ＿ＭＵＬＴＩ２"), 32u);  // rows 2-33
  EXPECT_EQ(w.writer.m_nLine, 1 + 2);
}

// Bond by its source and load cases; the bore hole from the entered value
// whatever the spec holds.
TEST(WordStage0Members, BondAndBoreHole) {
  Stage0Word w;
  w.c->SetQuake(1);
  w.c->SetSyuttenTauC(1);
  w.c->SetSyuttenD(5);
  CStg2Engine* e = w.c->GetStg2EnginePtr();
  e->SetKyodo(24);
  e->SetFutyaku(0, 1.6);
  e->SetFutyaku(1, 2.4);
  e->SetSakukouSelect(1);
  e->SetSakukouVal(90);
  Stage0Chapter ch(w);
  w.writer.WordStage0DesignAdhesive();
  const std::vector<CString> bond = {kPageBreak, "ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", "ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ",
                                     "ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ＿ＩＮＰ＿ＮＱ"};
  EXPECT_EQ(ch.Blocks(), bond);
  EXPECT_EQ(ch.At(3, "σｃｋ"), CString("24"));    // code 61: no decimals
  EXPECT_EQ(ch.At(3, "τｃＮ"), CString("1.6"));   // code 62: 1 decimal
  EXPECT_EQ(ch.At(3, "τｃＱ"), CString("2.4"));
  EXPECT_EQ(w.writer.m_nLine, 2 + 9 + 3);
  w.writer.WordStage0DesignBoreHole();
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ");
  EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｄ"), CString("90.0"));
  EXPECT_EQ(w.writer.m_nLine, 2 + 21);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// ---- Loads and seismic coefficient ----

// Which load tables are written, in which order and under which mode.
TEST(WordStage0Loads, TablesByLoadCase) {
  struct Row {
    const char* what;
    bool temporary;
    int quake;
    std::vector<CString> tables;  // the heads, with the mode text
  };
  const char* dist = "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ２";
  const char* conc = "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ２";
  const Row rows[] = {
      // A strip acting normally and in an earthquake, a point load acting
      // normally only: the earthquake concentrated table is left out.
      {"earthquake", false, 1, {CString(dist) + "常時", CString(dist) + "地震時", CString(conc) + "常時"}},
      {"normal", false, 0, {CString(dist) + "常時", CString(conc) + "常時"}},
      {"temporary", true, 0, {CString(dist) + "仮設", CString(conc) + "仮設"}},
  };
  for (const Row& r : rows) {
    Stage0Word w;
    w.c->SetQuake(r.quake);
    w.c->SetModel(r.temporary ? 1 : 0);
    CSpKaju* strip = w.slope.AddLoad();
    strip->m_x1 = 0;
    strip->m_x2 = 5;
    strip->m_q1 = strip->m_q2 = 10;
    strip->SetName("<盛土>");
    CSpKaju* point = w.slope.AddLoad();
    point->m_type = CSpKaju::TYPE_SYUTYU;
    point->m_dirType = 3;
    point->m_angle = 30;
    point->m_x1 = 2;
    point->m_q1 = 5;
    point->m_bAddS = 0;
    point->m_bCase[1] = 0;
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignLoad();
    std::vector<CString> tables;
    const auto b = ch.Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == dist || b[i] == conc) tables.push_back(b[i] + ch.At(i, "Ｍｏｄｅ"));
    EXPECT_EQ(tables, r.tables) << r.what;
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[0], kPageBreak);
    EXPECT_EQ(b[1], "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ");
    const size_t strip0 = ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ");
    EXPECT_EQ(ch.At(strip0, "Ｎａｍｅ"), CString("&lt;盛土&gt;"));
    EXPECT_EQ(ch.At(strip0, "ｑ１"), CString("10.00"));
    const size_t point0 = ch.Find("ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＤＡＴＡ");
    EXPECT_EQ(ch.At(point0, "Ｄ"), CString("30.0"));
    EXPECT_EQ(ch.At(point0, "ＡｄｄＳ"), CString("-"));
    EXPECT_EQ(ch.At(point0, "ＡｄｄＴ"), CString("○"));
    EXPECT_EQ(b.back(), "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  // A load acting in the earthquake case only, without the earthquake check:
  // no section.
  Stage0Word w;
  w.c->SetQuake(0);
  CSpKaju* strip = w.slope.AddLoad();
  strip->m_x1 = 0;
  strip->m_x2 = 5;
  strip->m_q1 = strip->m_q2 = 10;
  strip->m_bCase[0] = strip->m_bCase[2] = 0;
  Stage0Chapter ch(w);
  w.writer.WordStage0DesignLoad();
  EXPECT_TRUE(ch.Blocks().empty());
}

// Near the page end a table starts on a new page with the short head; the
// seismic coefficient from the map adds 26 lines, an entered one 2.
TEST(WordStage0Loads, PageFitAndSeismicCoefficient) {
  Stage0Word w;
  w.c->SetQuake(1);
  w.c->SetKh(0.15);
  CSpKaju* strip = w.slope.AddLoad();
  strip->m_x1 = 0;
  strip->m_x2 = 5;
  strip->m_q1 = strip->m_q2 = 10;
  {
    Stage0Chapter ch(w);
    w.writer.m_nLine = 42;  // 46 − 42 = 4: no room for the long head
    w.writer.WordStage0DesignLoadDistribute(0);
    const std::vector<CString> expected = {kPageBreak, "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ",
                                           "ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＤＡＴＡ"};
    EXPECT_EQ(ch.Blocks(), expected);
    EXPECT_EQ(w.writer.m_nLine, 3 + 1);
  }
  for (int map : {1, 0}) {
    w.c->GetStg1EnginePtr()->KhFromMap = map;
    Stage0Chapter ch(w);
    w.writer.WordStage0DesignKh();
    const std::vector<CString> expected = {
        kPageBreak, "ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ", map ? "ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＭＡＰ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＶＡＬＵＥ"};
    EXPECT_EQ(ch.Blocks(), expected);
    EXPECT_EQ(w.writer.m_nLine, map ? 2 + 26 : 2 + 2);
    EXPECT_EQ(ch.At(2, "Ｋｈ").str().rfind("0.15", 0), 0u);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
  }
  // A temporary design has no seismic section.
  w.c->SetModel(1);
  Stage0Chapter ch(w);
  w.writer.WordStage0DesignKh();
  EXPECT_TRUE(ch.Blocks().empty());
}

// ---- Template and document ----

// The blocks of the front chapters and the construction stages are as high
// as the writer counts them.
TEST(WordStage0Template, BlocksAsHighAsTheyCount) {
  const std::map<std::string, int> heights = HoukokuBlockLines();
  const std::map<std::string, int> expected = {
      {"ＺＰ＿ＣＯＶＥＲ", 46},
      {"ＺＰ＿ＦＬＯＷ＿ＴＩＴＬＥ", 6},
      {"ＺＰ＿ＦＬＯＷ＿ＤＡＮＭＥＮ", 24},
      {"ＺＰ＿ＩＮＤＥＸ", 2},
      {"ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ１", 1},
      {"ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ２", 2},
      {"ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ３", 2},
      {"ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ４", 2},
      {"ＺＰ＿ＩＮＤＥＸ＿ＣＨＡＰＴＥＲ５", 2},
      {"ＺＰ＿ＩＮＤＥＸ＿ＳＥＣＴＩＯＮ", 1},
      {"ＺＰ＿ＳＩＴＥ", 5},
      {"ＺＰ＿ＳＯＦＴＷＡＲＥ", 1},
      {"ＺＰ＿ＣＯＭＭＥＮＴ", 10},
      {"ＺＰ＿ＯＵＴＬＩＮＥ", 2},
      {"ＺＰ＿ＷＯＲＫＩＮＧ", 14},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＥＡＳＹ", 3},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＥＡＳＹ＿Ｈ", 14},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＥＡＳＹ＿ＬＩＮＥ＿Ｌ", 14},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＢＡＳＩＣ", 3},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＢＡＳＩＣ＿ＬＩＮＥ＿Ｈ", 14},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ", 16},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＡＵＴＯ＿ＬＩＮＥ", 16},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＲＥＳ", 4},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ", 4},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ＿ＬＩＮＥ", 4},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＤＡＮＭＥＮ", 26},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＨＥＡＤ", 4},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿Ｎ＿ＨＥＡＤ", 4},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＷＡＴＥＲ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＳＯＩＬＣＯＥＦ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＣＯＯＲＤ＿ＨＥＡＤ", 4},
      {"ＺＰ＿ＣＯＯＲＤ＿ＤＡＴＡ２", 2},
      {"ＺＰ＿ＣＯＯＲＤ＿ＳＴＲＡＴＵＭ３＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 2},
      {"ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 8},
      {"ＺＰ＿ＲＥＳＴＯＲＥ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 9},
      {"ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ", 7},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＰＬＡＮ＿ＦＳ＿Ｎ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ", 3},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＤＩＳＴ＿ＨＥＡＤ２", 4},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＨＥＡＤ２", 4},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＬＯＡＤ＿ＣＯＮＣ＿ＦＯＯＴ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ", 2},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＭＡＰ", 26},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＫＨ＿ＶＡＬＵＥ", 2},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 2},
      {"ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7},
      {"ＺＰ＿ＲＯＡＤ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 9},
      {"ＺＰ＿ＣＯＮＣ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 7},
      {"ＺＰ＿ＬＬＨ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ", 8},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＡＤＨＥＳＩＶＥ＿ＩＮＰ＿Ｎ", 3},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＴＥＮＳＩＯＮ＿ＲＥＤＵＣＥ", 4},
      {"ＺＰ＿ＨＤＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3},
      {"ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 5},
      {"ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ＿ＳＤ", 5},
      {"ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 3},
      {"ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 10},
      {"ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 21},
      {"ＺＰ＿ＥＳＮ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 12},
      {"ＺＰ＿ＥＧＨ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 9},
      {"ＺＰ＿ＷＤＳ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 8},
      {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＡＲＲＡＮＧＥ", 9},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＡＬＬＯＷ＿ＢＡＲ", 25},
      {"ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 19},
      {"ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 15},
      {"ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 21},
      {"ＺＰ＿ＥＳＮ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ＿ＲＥＤＵＣＥ", 20},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 2},
      {"ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 38},
      {"ＺＰ＿ＲＯＣＫＢＯＬＴ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 42},
      {"ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 39},
      {"ＺＰ＿ＵＴＮ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 12},
      {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＢＯＲＥＨＯＬＥ", 39},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ", 9},
      {"ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＣＯＲ", 11},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿ＣＯＲ", 8},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿στ＿ＨＥＡＤ", 5},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿σ＿ＨＥＡＤ", 5},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿στ＿ＤＡＴＡ＿ＮＱ", 2},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿σ＿ＤＡＴＡ＿ＮＱ", 2},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＢＡＲ＿σ＿ＤＡＴＡ＿Ｎ", 1},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", 5},
      {"ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＳＡＦＥＴＹ", 4},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＳＡＦＥＴＹ", 3},
      {"ＺＰ＿ＮＥＸＣＯ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", 21},
      {"ＺＰ＿ＡＮＣＨＯＲ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", 21},
      {"ＺＰ＿ＧＥＯＴＥＣＨ＿ＤＥＳＩＧＮ＿ＦＲＩＣ", 21},
      {"ＺＰ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＳＡ＿ＮＱ", 2},
      {"ＺＰ＿ＳＶＬ＿ＤＥＳＩＧＮ＿ＦＲＩＣ＿ＩＮＰ＿ＦＯＯＴ", 1},
  };
  for (const auto& [name, lines] : expected) {
    ASSERT_TRUE(heights.count(name)) << name;
    EXPECT_EQ(heights.at(name), lines) << name;
  }
}

// A whole report written from the template unzips with its texts in block
// order: cover, site, outline, the construction stages, with no message.
TEST(WordStage0Document, AReportUnzipsWithItsTextsInBlockOrder) {
  Stage0Word w;
  w.c->SetKohoType(9);
  w.c->SetRepeatCase(1);
  CStg4Engine* e = w.c->GetStg4EnginePtr();
  e->SetKasetu(0);
  e->SetCurSyousa(2);
  e->SetPfs(1.2);
  e->AddDanInfo(2, Step(10.0, 1.25, 2, 1));
  CStageManage::SetPrnForm(0, 0, 1);
  pugi::xml_document doc;
  ASSERT_TRUE(w.Write(doc));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  auto at = [&](const std::string& text) {
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? std::string::npos : static_cast<size_t>(it - texts.begin());
  };
  const size_t cover = at("パワーネット工法 報告書");
  const size_t site = at("現場名　　　　現場A");
  const size_t outline = at("パワーネット工法");
  const size_t working = at("検討モデル　　　　　　常時");
  const size_t row = at("[1| 1段目掘削|10.000|2|1 ～ 2|1.000|2.000|3.000|1.250|OK]");  // Fs in the user's safety-factor decimals (3)
  for (size_t p : {cover, site, outline, working, row}) {
    if (p == std::string::npos)
      for (const std::string& t : texts) ADD_FAILURE() << t;
    ASSERT_NE(p, std::string::npos);
  }
  EXPECT_LT(cover, site);
  EXPECT_LT(site, outline);
  EXPECT_LT(outline, working);
  EXPECT_LT(working, row);
  // The whole report is written: nothing is told as not in.
  EXPECT_TRUE(w.ui->Shown().empty());
}

// ---- Pictures on the page ----

// The lines a picture takes: drawn at 96 dpi (15 twips a pixel), narrowed
// to the portrait text width of 9638 twips, with 60 twips of the line's
// descent, in lines of 315 rounded up.
TEST(WordStage0Pictures, LinesOfAPictureOnThePortraitPage) {
  struct Row {
    int w, h, lines;
  } rows[] = {
      {960, 600, 20},   // 600·15·9638/14400 = 6024; +60 = 6084 = 19.3 lines
      {500, 450, 22},   // 6750 + 60 = 6810 = 21.6 lines
      {640, 473, 23},   // 9600 twips wide keeps its size: 7095 + 60 = 7155 = 22.7 lines
      {643, 462, 23},   // 9645 > 9638: 6930·9638/9645 = 6924; +60 = 6984 = 22.2 lines
      {640, 400, 20},   // 6000 + 60 = 6060 = 19.2 lines
      {640, 416, 20},   // 6240 + 60 = 6300: exactly 20 lines
      {300, 2000, 96},  // 30000 + 60 = 30060 = 95.4 lines: taller than a page, all counted
      {10, 1, 1},       // 15 + 60 = 75
      {0, 600, 0},
      {960, 0, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(CStagePrintWord::PictureLines(r.w, r.h), r.lines) << r.w << "x" << r.h;
}
