// The μ report (report type 4): the conditions of both chart types with the
// points checked by hand, the table's page break with its head repeated, a
// chart without points, the chart a report cannot read, and the written
// document in block order.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

const char* const kMyuHeadLen = "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＨＥＡＤ＿ＬＥＮ";
const char* const kMyuRowLen = "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＤＡＴＡ＿ＬＥＮ";

// A stage-2 object with an fa-μ chart and a writer joined to it.
struct MyuReport {
  slope_test::SettingsGuard settings;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  slope_test::SlopeCase c{slope_test::Straight()};
  CStage2 stage;
  CStagePrintWord writer;
  CCalcFaMu* chart;

  MyuReport() {
    CStageManage::ResetPrintSettings();
    stage.SetCasePtr(c.get());
    stage.MakeFaMu();
    chart = stage.GetFaMuPointer();
    writer.SetCase(c.get());
    writer.SetStage(nullptr, nullptr, &stage, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  ~MyuReport() { CStageManage::ResetPrintSettings(); }
  // n points of the varied value first + i·step with fa = value² / (A·S)
  // and μ from fa.
  void Points(long n, double first, double step, double perFa) {
    chart->NewDataArrayMemory(n);
    chart->SetCalcCount(n);
    for (long i = 0; i < n; ++i) {
      const double v = first + i * step;
      chart->GetValueArray()[i] = v;
      chart->GetFaArray()[i] = v * v / perFa;
      chart->GetMuArray()[i] = CCalcFaMu::MuOfFa(v * v / perFa);
    }
  }
  // Type 0: L from 3.0 to 5.0 by 1.0, A 1.0, S 1.5.
  void ByLength(long n) {
    chart->SetCalcType(0);
    chart->SetArea(1.0);
    chart->SetLRange(3.0, 5.0, 1.0);
    chart->SetSRange(1.5, 1.5, 0.0);
    Points(n, 3.0, 1.0, 1.0 * 1.5);
  }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("myu.docx").c_str());
    EXPECT_EQ(writer.WordStart(2, 4, 0), 1);
    return std::move(rec.log);
  }
};

}  // namespace

// Type 0 (lengths varied). fa = L² / (A·S) with A 1.0, S 1.5; μ = 1.401 −
// 0.45503·log10(fa), printed with 4 decimals (code 65):
//   L 3: fa 9 / 1.5 = 6,        log10 0.778151, μ 1.401 − 0.354083 = 1.046917
//   L 4: fa 16 / 1.5 = 10.6667, log10 1.028029, μ 1.401 − 0.467785 = 0.933215
//   L 5: fa 25 / 1.5 = 16.6667, log10 1.221849, μ 1.401 − 0.555978 = 0.845022
// L with 1 decimal (62), A with 3 (63), S with 2 (64). Lines: 2 + 8 + 7 + 15
// on the first page; a page break, title 2, head 2 and three rows.
TEST(WordStage2Myu, LengthsVariedByHand) {
  MyuReport r;
  r.ByLength(3);
  const WordCallLog log = r.Record();
  EXPECT_EQ(log.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＤＵＣＥ", "ＺＰ＿ＲＥＤＵＣＥ＿ＬＥＮ", "ＺＰ＿ＲＥＤＵＣＥ＿ＰＡＲＡＭ",
                                                 "ＺＰ＿ＲＥＤＵＣＥ＿ＲＥＳＵＬＴ", "ＳｅｔＲｅｔｕｒｎ",
                                                 "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", kMyuHeadLen, kMyuRowLen, kMyuRowLen,
                                                 kMyuRowLen, "Ｅｎｄ"}));
  EXPECT_EQ(log.FieldAtBlock(1, "Ｌ１"), "3.0");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｌ２"), "5.0");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｌｐ"), "1.0");
  EXPECT_EQ(log.FieldAtBlock(1, "Ａ"), "1.000");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｓ１"), "1.50");
  const struct {
    size_t block;
    const char *no, *l, *s, *fa, *mu;
  } rows[] = {{7, "1", "3.0", "3.00", "6.0000", "1.0469"},
              {8, "2", "4.0", "4.00", "10.6667", "0.9332"},
              {9, "3", "5.0", "5.00", "16.6667", "0.8450"}};
  for (const auto& row : rows) {
    EXPECT_EQ(log.FieldAtBlock(row.block, "Ｎｏ"), row.no);
    EXPECT_EQ(log.FieldAtBlock(row.block, "Ｌ"), row.l) << row.no;
    EXPECT_EQ(log.FieldAtBlock(row.block, "Ｓ"), row.s) << row.no;
    EXPECT_EQ(log.FieldAtBlock(row.block, "ｆａ"), row.fa) << row.no;
    EXPECT_EQ(log.FieldAtBlock(row.block, "μ"), row.mu) << row.no;
  }
  // The chart is handed in before its block, at 600 × 350.
  const auto pictures = log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, "GRAPH_MYU");
  EXPECT_EQ(pictures[0].ints, (std::vector<int>{600, 350}));
  EXPECT_EQ(r.writer.m_nLine, 2 + 2 + 3);
  worddocs::ExpectAllInTemplate(log, "TAL_MYU");
}

// Type 1 (spacings varied): L fixed at 4.0, S from 1.0 to 2.0 by 0.5; the
// distance blocks, and L2 and Lp are never set. fa = 16 / (A·S), A 2.0:
// S 1.0: 8, μ = 1.401 − 0.45503·0.903090 = 0.990066.
TEST(WordStage2Myu, SpacingsVaried) {
  MyuReport r;
  r.chart->SetCalcType(1);
  r.chart->SetArea(2.0);
  r.chart->SetLRange(4.0, 4.0, 0.0);
  r.chart->SetSRange(1.0, 2.0, 0.5);
  r.chart->NewDataArrayMemory(3);
  r.chart->SetCalcCount(3);
  for (long i = 0; i < 3; ++i) {
    const double s = 1.0 + 0.5 * i;
    r.chart->GetValueArray()[i] = s;
    r.chart->GetFaArray()[i] = 16.0 / (2.0 * s);
    r.chart->GetMuArray()[i] = CCalcFaMu::MuOfFa(16.0 / (2.0 * s));
  }
  const WordCallLog log = r.Record();
  const auto blocks = log.Blocks();
  ASSERT_EQ(blocks.size(), 11u);
  EXPECT_EQ(blocks[1], "ＺＰ＿ＲＥＤＵＣＥ＿ＤＩＳＴ");
  EXPECT_EQ(blocks[6], "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＨＥＡＤ＿ＤＩＳＴ");
  EXPECT_EQ(blocks[7], "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＤＡＴＡ＿ＤＩＳＴ");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｌ１"), "4.0");
  EXPECT_EQ(log.FieldAtBlock(1, "Ａ"), "2.000");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｓ１"), "1.00");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｓ２"), "2.00");
  EXPECT_EQ(log.FieldAtBlock(1, "Ｓｐ"), "0.50");
  for (const char* unset : {"Ｌ２", "Ｌｐ"}) {
    for (const WordCall& c : log.calls) EXPECT_FALSE(c.kind == WordCall::SetField && c.name == unset) << unset;
  }
  EXPECT_EQ(log.FieldAtBlock(7, "Ｓ"), "1.00");
  EXPECT_EQ(log.FieldAtBlock(7, "ｆａ"), "8.0000");
  EXPECT_EQ(log.FieldAtBlock(7, "μ"), "0.9901");
  EXPECT_EQ(log.FieldAtBlock(9, "Ｓ"), "2.00");
  worddocs::ExpectAllInTemplate(log, "TAL_MYU");
}

// The table's page: title 2 and head 2 leave 42 rows to the 46 lines; the
// 43rd row breaks the page and repeats the head of its type. A later page
// holds the head and 44 rows: 42 + 44 = 86 rows on two pages, the 87th
// starts the third.
TEST(WordStage2Myu, TableBreaksAtAFullPage) {
  const struct {
    long rows;
    size_t breaks;
  } cases[] = {{42, 1}, {43, 2}, {86, 2}, {87, 3}};
  for (const auto& t : cases) {
    MyuReport r;
    r.ByLength(t.rows);
    const auto blocks = r.Record().Blocks();
    EXPECT_EQ(static_cast<size_t>(std::count(blocks.begin(), blocks.end(), CString("ＳｅｔＲｅｔｕｒｎ"))), t.breaks)
        << t.rows;
    EXPECT_EQ(static_cast<size_t>(std::count(blocks.begin(), blocks.end(), CString(kMyuHeadLen))), t.breaks) << t.rows;
    EXPECT_EQ(static_cast<long>(std::count(blocks.begin(), blocks.end(), CString(kMyuRowLen))), t.rows);
    if (t.rows == 43) {
      // title, head, 42 rows, the break, the head again, the last row.
      const size_t title = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＴＩＴＬＥ");
      ASSERT_NE(title, std::string::npos);
      EXPECT_EQ(blocks[title + 2 + 42], "ＳｅｔＲｅｔｕｒｎ");
      EXPECT_EQ(blocks[title + 2 + 43], kMyuHeadLen);
      EXPECT_EQ(blocks[title + 2 + 44], kMyuRowLen);
    }
  }
}

// A chart without points gives the table's title and head alone; a count
// beyond the arrays writes only the rows they hold; a chart type the chart
// does not know, or no chart at all, gives the report's title alone. Never a
// row of another report's values.
TEST(WordStage2Myu, EmptyAndUnreadableCharts) {
  {
    MyuReport r;
    r.ByLength(0);
    const auto blocks = r.Record().Blocks();
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ(blocks[blocks.size() - 3], "ＺＰ＿ＲＥＤＵＣＥ＿ＬＩＳＴ＿ＴＩＴＬＥ");
    EXPECT_EQ(blocks[blocks.size() - 2], kMyuHeadLen);
    EXPECT_EQ(blocks.back(), "Ｅｎｄ");
  }
  {
    MyuReport r;
    r.ByLength(2);
    r.chart->SetCalcCount(1000000);
    const auto blocks = r.Record().Blocks();
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), CString(kMyuRowLen)), 2);
  }
  {
    MyuReport r;
    r.ByLength(2);
    r.chart->SetCalcType(2);
    EXPECT_EQ(r.Record().Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＤＵＣＥ", "Ｅｎｄ"}));
  }
  {
    MyuReport r;
    r.stage.ResetFaMu();
    const WordCallLog log = r.Record();
    EXPECT_EQ(log.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＤＵＣＥ", "Ｅｎｄ"}));
    EXPECT_TRUE(log.Of(WordCall::InsertPicture).empty());
  }
}

// The written report reads in block order: title, conditions, formulas, the
// chart, the table's title, head and rows.
TEST(WordStage2Myu, DocumentInBlockOrder) {
  MyuReport r;
  r.ByLength(3);
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_MYU"), r.dir.File("TAL_MYU.docx"));
  r.desk->ScriptFile(r.dir.File("myu.docx").c_str());
  ASSERT_EQ(r.writer.WordStart(2, 4, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(r.dir.File("myu.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_TRUE(part);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  word_stage1_fixture::ExpectTextsInOrder(
      worddocs::ParagraphTexts(doc),
      {"のり面工の低減係数 μ の算定", "1. 計算条件", "計算方法 : 打設間隔を固定し、長さからμの値を算出する",
       "補強材長さ L = 3.0 ～ 5.0 (m)   ピッチ 1.0 (m)", "受圧面積 A = 1.000 (㎡)", "打設間隔 S = 1.50 (m)", "2. 算定式",
       "3. fa－μ 関係図", "4. fa－μ 計算結果一覧", "[No.|L (m)|fa|μ]", "[1|3.0|6.0000|1.0469]", "[2|4.0|10.6667|0.9332]",
       "[3|5.0|16.6667|0.8450]"});
}
