// The estimate reports in Word on a recording module: the table on display
// and its breakdowns depth first, the row fields, the page fitting of cost
// and day tables, the scaffolding table's groups and totals, the rate; every
// block and field used is in the template's source.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <string>

#include "core/case/case.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/word/stage_print_word.h"

using talcost::NO_VALUE;

namespace {

std::set<std::string> EstyTemplateTags() {
  pugi::xml_document doc;
  const std::string path = std::string(TALUSK_TEST_DATA) + "/../../WordTemplates/TAL_GAISAN/word/document.xml";
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::set<std::string> tags;
  for (const pugi::xpath_node& n : doc.select_nodes("//w:tag")) tags.insert(n.node().attribute("w:val").value());
  return tags;
}

// A case whose estimate manager records a run, as a breakdown viewer does,
// and a writer on a recording module.
struct EstyWord {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  ScopedWordRecorder rec;
  CWordOutModule word;
  CCase c;
  CGaisanRes run;
  CStagePrintWord writer;
  EstyWord() {
    run.CreateGaisan(1);
    run.GetGaisan()->m_Soukatu.Goukei = 1;
    c.GetEstyManager()->GaisanSoukatuDlgShow(&run);  // the summary opens and closes
    EXPECT_EQ(c.GetEstyManager()->GetGaisanResShown(), &run);
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.SetCase(&c);
    writer.SetPath("/tmpl/");
  }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  size_t Count(const char* block) const {
    size_t n = 0;
    for (const CString& b : Blocks()) n += b == block ? 1 : 0;
    return n;
  }
  // Every block and field of the run is in the template.
  void ExpectAllInTemplate() const {
    const std::set<std::string> tags = EstyTemplateTags();
    for (const WordCall& call : rec.log.calls) {
      if (call.kind != WordCall::InsertBlock && call.kind != WordCall::SetField) continue;
      if (call.name == "ＳｅｔＲｅｔｕｒｎ" || call.name == "Ｅｎｄ") continue;
      EXPECT_TRUE(tags.count(call.name.str())) << "TAL_GAISAN lacks " << call.name.str();
    }
  }
};

}  // namespace

// A summary with one breakdown row whose child has a breakdown of its own,
// and a scaffolding row: the tables follow depth first, each after a page
// return, "足場工" as the scaffolding table.
TEST(WordEsty, CostTablesDepthFirstWithRowFields) {
  EstyWord w;
  CUtiwake summary;
  summary.SetTitle(10, "", "概算工事費 総括表（施工10m当たり）", "条件", "");
  CKoujihiData* a = summary.AddData("削孔工", "φ65", "L=3m", "m^3", 1.5, 1234567, -1, "第1号", "単価表");
  a->Kousyu = "<工>";
  a->IsUtiwake = 1;
  a->Utiwake.SetTitle(10, "第1号", "削孔10m当たり単価表", "一行目", "二行目");
  CKoujihiData* inner = a->Utiwake.AddData("ドリフタ", "", "", "日", 1.0, 100, 100, "第2号", "");
  inner->IsUtiwake = 1;
  inner->Utiwake.SetTitle(10, "第2号", "ドリフタ運転１日当たり単価表", "", "");
  CKoujihiData* s = summary.AddData("足場工", "", "", "空m^3", 2.0, 10, 20, "", "");
  s->IsSuuryou = 1;
  s->Utiwake.Title = "足場工";
  w.run.SetPrintUtiwake(&summary);
  w.writer.WordEsty();
  const std::vector<CString> expected = {
      "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＥＳＴＹ＿ＨＥＡＤ", "ＺＰ＿ＥＳＴＹ＿ＤＡＴＡ", "ＺＰ＿ＥＳＴＹ＿ＤＡＴＡ",
      "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＴＩＴＬＥ２", "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＨＥＡＤ", "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＤＡＴＡ",
      "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＨＥＡＤ",
      "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＨＥＡＤ"};
  const std::vector<CString> blocks = w.Blocks();
  ASSERT_GE(blocks.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(blocks[i], expected[i]) << i;
  EXPECT_EQ(blocks.back(), "Ｅｎｄ");
  ASSERT_EQ(w.rec.log.Of(WordCall::OpenTemplate).size(), 1u);
  EXPECT_EQ(w.rec.log.Of(WordCall::OpenTemplate)[0].name, "/tmpl/TAL_GAISAN.docx");
  // The first row: the work type escaped once, the unit's exponent written
  // as its character as the printed tables write it ("m^3" is "m³"), the
  // superscript field beside it empty.
  EXPECT_EQ(w.At(2, "Ｋｉｎｄ"), "&lt;工&gt;");
  EXPECT_EQ(w.At(2, "Ｕｎｉｔ"), "m³");
  EXPECT_EQ(w.At(2, "Ｕｎｉｔ２"), "");
  EXPECT_EQ(w.At(2, "Ｓｔａｎｄａｒｄ"), "φ65、L=3m");
  EXPECT_EQ(w.At(2, "Ｑｔｙ"), "1.500");
  EXPECT_EQ(w.At(2, "Ｐｒｉｃｅ"), "1,234,567");
  EXPECT_EQ(w.At(2, "Ａｍｏｕｎｔ"), "");
  EXPECT_EQ(w.At(2, "Ｒｅｍａｒｋ"), "第1号単価表");
  EXPECT_EQ(w.At(3, "Ｕｎｉｔ"), "空m³");
  EXPECT_EQ(w.At(3, "Ｕｎｉｔ２"), "");
  EXPECT_EQ(w.At(7, "Ｕｎｉｔ"), "日");
  EXPECT_EQ(w.At(7, "Ｕｎｉｔ２"), "");
  EXPECT_EQ(w.At(5, "Ｉｎｆｏ２"), "二行目");
  EXPECT_EQ(w.At(5, "Ｎｏ"), "第1号");
  w.ExpectAllInTemplate();
}

// A whole quantity (one set, a count) has no decimals, any other keeps the
// table's three; a whole bar count in the spec loses its ".000" and the
// spec's units their "^" (it wrote "1.000", "総本数 = 15.000本", "m^2").
TEST(WordEsty, WholeCountsAndUnitsOfTheSpec) {
  EstyWord w;
  CUtiwake summary;
  summary.SetTitle(10, "", "概算工事費 総括表（施工10m当たり）", "", "");
  summary.AddData("鉄筋材料", "D19", "総本数 = 15.000本", "式", 1.0, -1, 184125, "", "");
  summary.AddData("ネット張工", "HDネット", "総面積 = 288.440m^2", "m^2", 288.44, 100, 28844, "", "");
  summary.AddData("注入材料", "セメントミルク", "", "m^3", 0.279, 28536, 7961, "", "");
  w.run.SetPrintUtiwake(&summary);
  w.writer.WordEsty();
  EXPECT_EQ(w.At(2, "Ｑｔｙ"), "1");
  EXPECT_EQ(w.At(2, "Ｓｔａｎｄａｒｄ"), "D19、総本数 = 15本");
  EXPECT_EQ(w.At(3, "Ｑｔｙ"), "288.440");
  EXPECT_EQ(w.At(3, "Ｓｔａｎｄａｒｄ"), "HDネット、総面積 = 288.440m²");
  EXPECT_EQ(w.At(4, "Ｑｔｙ"), "0.279");
  EXPECT_EQ(w.At(3, "Ｕｎｉｔ"), "m²");
  EXPECT_EQ(w.At(4, "Ｕｎｉｔ"), "m³");
  EXPECT_EQ(w.At(4, "Ｕｎｉｔ２"), "");
}

// 19 rows fill a page of a cost table; the 20th starts the next page under
// the repeated title and head: 2 + 1 + 19 x 2 = 41 counted lines, 42 - 41 <= 2.
// A day table holds 18 (2 + 2 + 18 x 2 = 40, 42 - 40 <= 3) and its foot
// closes each page.
TEST(WordEsty, PageFittingOfCostAndDayTables) {
  for (int days = 0; days < 2; ++days) {
    EstyWord w;
    CUtiwake table;
    table.SetTitleDays(10, "第3号", "単価表", "日数表", "", "");
    for (int i = 0; i < 40; ++i) table.AddDataDays("行", "", "", "m", 1.0, 1, 1, 1.0, 1.0, 1.0, "", "");
    w.run.SetPrintUtiwake(&table);
    if (days) w.writer.WordEstyDay();
    else w.writer.WordEsty();
    const std::vector<CString> blocks = w.Blocks();
    const CString data = days ? "ＺＰ＿ＤＡＹ＿ＳＵＢ＿ＤＡＴＡ" : "ＺＰ＿ＥＳＴＹ＿ＳＵＢ＿ＤＡＴＡ";
    const size_t perPage = days ? 18 : 19;
    // Rows before the first page return.
    size_t first = 0;
    for (const CString& b : blocks) {
      if (b == "ＳｅｔＲｅｔｕｒｎ") break;
      first += b == data ? 1 : 0;
    }
    EXPECT_EQ(first, perPage) << days;
    EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), 2u) << days;
    EXPECT_EQ(w.Count("ＺＰ＿ＴＩＴＬＥ"), 3u);
    if (days) {
      EXPECT_EQ(w.Count("ＺＰ＿ＤＡＹ＿ＦＯＯＴ"), 3u);
    }
    w.ExpectAllInTemplate();
  }
}

// Day rows: unset working days give "-" three times; the remarks of a row
// without its own day table are the second part alone; the rate only with
// estimate conditions.
TEST(WordEsty, DayRowsAndRate) {
  EstyWord w;
  CUtiwake table;
  table.SetTitleDays(10, "", "", "施工日数 総括表（施工10m当たり）", "", "");
  table.AddDataDays("なし", "", "", "m", 10.0, 1, 1, NO_VALUE, NO_VALUE, NO_VALUE, "前", "後");
  // 0.125 days/m; 1.25 working days printed with one decimal.
  CKoujihiData* d = table.AddDataDays("削孔", "", "", "m", 10.0, 1, 1, 0.125, 1.25, 1.75, "前", "後");
  d->IsUtiwake = 1;  // a cost breakdown only: still the second remarks part
  w.run.SetPrintUtiwake(&table);
  w.writer.WordEstyDay();
  EXPECT_TRUE(w.rec.log.Of(WordCall::SetField).empty() == false);
  for (const WordCall& call : w.rec.log.Of(WordCall::SetField)) EXPECT_NE(call.name, "Ｒａｔｅ");
  const std::vector<CString> blocks = w.Blocks();
  ASSERT_EQ(blocks[2], "ＺＰ＿ＤＡＹ＿ＤＡＴＡ");
  for (const char* f : {"Ｄａｙ", "Ｗｏｒｋ", "Ｃａｌｅｎｄｅｒ"}) EXPECT_EQ(w.At(2, f), "-") << f;
  EXPECT_EQ(w.At(2, "Ｒｅｍａｒｋ"), "後");
  EXPECT_EQ(w.At(3, "Ｄａｙ"), "0.125");
  EXPECT_EQ(w.At(3, "Ｗｏｒｋ"), Format("%.1f", 1.25));
  EXPECT_EQ(w.At(3, "Ｒｅｍａｒｋ"), "後");
  EXPECT_EQ(blocks[4], "ＺＰ＿ＤＡＹ＿ＦＯＯＴ");
  // With conditions: the rate, 3 decimals.
  EstyWord v;
  CJoukenGaisan& j = v.c.GetEstyManager()->GetJoukenGaisanCalc();
  j.KoyomiSitei = 1;
  j.KoyomiRate = 1.5;
  v.c.GetEstyManager()->LinkPointer(&v.run);
  ASSERT_NE(v.run.GetJoukenGaisan(), nullptr);
  v.run.SetPrintUtiwake(&table);
  v.writer.WordEstyDay();
  EXPECT_EQ(v.At(0, "Ｒａｔｅ"), "1.500");
  v.ExpectAllInTemplate();
}

// The scaffolding table: 17 lines of three groups read down each group.
TEST(WordEsty, ScaffoldGroupsAndTotals) {
  struct Case {
    int n;
    const char* a1;
    const char* a2;
    const char* a3;
  } cases[] = {
      {0, "", "-", "-"},          // no entries: an empty total in the first group
      {20, "-", "40.00", "-"},    // 20 x 2.0 m2 in group 2
      {52, "-", "-", "-"},        // more than 51: no total
  };
  for (const Case& c : cases) {
    EstyWord w;
    for (int i = 0; i < c.n; ++i) w.run.GetJoukenSekou().AddAsiba(1.0, 2.0, 2.0);
    w.writer.WordEstyAsiba();
    const std::vector<CString> blocks = w.Blocks();
    ASSERT_EQ(blocks.size(), 2u + 17u + 1u + 1u) << c.n;
    EXPECT_EQ(w.Count("ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＤＡＴＡ"), 17u);
    EXPECT_EQ(w.At(0, "Ｔｉｔｌｅ"), "足場工 1断面当たり数量表");
    EXPECT_EQ(w.At(0, "Ｎｏ"), "第1号");
    const size_t foot = blocks.size() - 2;
    ASSERT_EQ(blocks[foot], "ＺＰ＿ＳＣＡＦＦＯＬＤ＿ＦＯＯＴ");
    EXPECT_EQ(w.At(foot, "Ａ１"), c.a1) << c.n;
    EXPECT_EQ(w.At(foot, "Ａ２"), c.a2) << c.n;
    EXPECT_EQ(w.At(foot, "Ａ３"), c.a3) << c.n;
    if (c.n == 20) {
      // Entries 18-20 in group 2 of lines 1-3; line 4 has none there.
      EXPECT_EQ(w.At(2, "Ｎｏ２"), "18");
      EXPECT_EQ(w.At(4, "Ｎｏ２"), "20");
      EXPECT_EQ(w.At(5, "Ｎｏ２"), "");
      EXPECT_EQ(w.At(2, "Ｂ１"), "1.000");
      EXPECT_EQ(w.At(2, "Ａ１"), "2.00");
    }
    if (c.n == 52) {
      EXPECT_EQ(w.At(18, "Ｎｏ３"), "51");
    }
    if (c.n == 0) {
      EXPECT_EQ(w.At(2, "Ｎｏ１"), "");
    }
    w.ExpectAllInTemplate();
  }
}
