// The facing-check report of stage 2 ("のり面工を出力"): the facing family's
// template, the result list on landscape pages, the design report and the
// bar list on portrait pages, each when ticked and printable, "Ｅｎｄ"; on
// recorded runs of a cast frame and of a secondary product, checked against
// the template sources, and one document written and taken apart.
//
// The slope is the reinforced slope of the pattern tests (rows at (11,9),
// (13,7), (15,5) crossing the specified slip; Td 28.588, 36.756, 44.924 kN),
// its three member rows handed to the first facing-result array with one
// facing range over them.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/faced_slope.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using word_stage1_fixture::ExpectBlocksInOrder;

const CString kFacingListTitle = "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ";
const CString kFacingPortrait = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ";

// The faced slope as a stage-2 case asking for the facing report: a cast
// frame (kind 0) or the HD net of method 0 (kind 18, a secondary product)
// over the three rows, the range selected for the design report.
struct FacingStage2Word {
  faced::FacedSlope slope;
  CCase* c = slope.get();
  CHanDBNiji dbNiji;
  CHokyoPattern* pattern = nullptr;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CStage2 stage;
  CStagePrintWord writer;

  explicit FacingStage2Word(int kind) {
    CStageManage::ResetPrintSettings();
    CStageManage::SetPrnWordBoltHan(0, 1);
    CHanManager* han = c->GetHanManager();
    han->m_pDBNiji = &dbNiji;
    CHanJouken* j = slope.Conditions();
    j->m_nKindHan = kind;
    CHanResultArray* rows = slope.HandRows();
    rows->m_pDBNiji = &dbNiji;
    if (kind == 0) {
      slope.AddFrame(0);
    } else {
      CHanResult* r = CHanResult::CreateHanResult(j->GetHanType());
      r->SetData(j, &slope.db, &dbNiji, nullptr, nullptr, nullptr);
      r->m_nHokyoNum = 3;
      r->m_nAreaNo = 0;
      auto* niji = dynamic_cast<CHanResultNiji*>(r);
      EXPECT_NE(niji, nullptr);
      if (niji) {
        CDataNiji& p = niji->m_Res.Niji;
        p.HanName = "受圧板";
        p.KikakuName = "P-400";
        p.Tate = p.Yoko = 400.0;
        p.A = 0.16;
        p.TA[0] = 50.0;
        p.W = 12.5;
      }
      rows->Add(r);
    }
    rows->m_nSelect = 0;
    pattern = slope.p.release();
    c->SetHkPattern(pattern, true);
    stage.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(nullptr, nullptr, &stage, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  ~FacingStage2Word() { CStageManage::ResetPrintSettings(); }
  static void Tick(const std::vector<int>& items) {
    for (int i : items) CStageManage::SetPrnForm(2, i, 1);
  }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("out.docx").c_str());
    EXPECT_EQ(writer.WordStart(2, 0, 0), 1);
    return std::move(rec.log);
  }
};

size_t IndexOfFacing(const std::vector<CString>& blocks, const CString& name) {
  return static_cast<size_t>(std::find(blocks.begin(), blocks.end(), name) - blocks.begin());
}

size_t FacingCount(const std::vector<CString>& blocks, const CString& name) {
  return static_cast<size_t>(std::count(blocks.begin(), blocks.end(), name));
}

// A cast frame: the ticked items in the order list, report, bar list; the
// list alone turns its pages landscape and the portrait section closes it;
// without the list no section block is needed; each design chapter starts
// on a page of its own; every block and field is in TAL_WAKU.
TEST(WordStage2Facing, CastFrameItemsInTheirOrder) {
  const CString kReportStart = "ＺＰ＿ＴＩＴＬＥ";
  struct Row {
    const char* name;
    std::vector<int> items;
    bool list, report, bars;
  };
  const Row rows[] = {
      {"all three", {14, 15, 16}, true, true, true},
      {"the list alone", {14}, true, false, false},
      {"report and bar list", {15, 16}, false, true, true},
      {"bar list alone", {16}, false, false, true},
      {"nothing ticked", {}, false, false, false},
      // Items of the reinforcement report are not written on this choice.
      {"member items only", {17, 0, 1, 2, 5}, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FacingStage2Word w(0);
    FacingStage2Word::Tick(r.items);
    const WordCallLog log = w.Record();
    const std::vector<CString> blocks = log.Blocks();
    const auto opened = log.Of(WordCall::OpenTemplate);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, w.dir.File("TAL_WAKU.docx"));
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.back(), "Ｅｎｄ");
    EXPECT_EQ(FacingCount(blocks, "Ｅｎｄ"), 1u);
    EXPECT_EQ(FacingCount(blocks, "ＺＰ＿ＣＯＶＥＲ"), 0u);

    std::vector<const char*> order;
    if (r.list) {
      EXPECT_EQ(blocks[0], kFacingListTitle);  // the list opens the document: no page break
      EXPECT_EQ(log.FieldAtBlock(1, "Ｓｌｉｄｅ"), "指定すべり面");
      order.insert(order.end(), {"ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２",
                                 "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ"});
    }
    if (r.report) order.insert(order.end(), {"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＭＯＤＥＬ", "ＺＰ＿ＤＥＳＩＧＮ", "ＺＰ＿ＭＳ＿ＭＡＸ"});
    if (r.bars) order.insert(order.end(), {"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＣＡＬＣ＿ＩＮＰ"});
    order.push_back("Ｅｎｄ");
    ExpectBlocksInOrder(blocks, order);

    // One portrait section, after a list only; each of report and bar list
    // begins a fresh page: after the section block that ends the list, after
    // a page break, or as the first thing of the document.
    EXPECT_EQ(FacingCount(blocks, kFacingPortrait), r.list ? 1u : 0u);
    EXPECT_EQ(FacingCount(blocks, kReportStart), (r.report ? 1u : 0u) + (r.bars ? 1u : 0u));
    for (size_t i = 1; i < blocks.size(); ++i) {
      if (blocks[i] == kReportStart) {
        EXPECT_TRUE(blocks[i - 1] == "ＳｅｔＲｅｔｕｒｎ" || blocks[i - 1] == kFacingPortrait) << i;
      }
    }
    if (r.list && r.report) {
      EXPECT_EQ(blocks[IndexOfFacing(blocks, kFacingPortrait) + 1], kReportStart);
    }
    if (!r.list && (r.report || r.bars)) {
      EXPECT_EQ(blocks[0], kReportStart);
    }
    if (!r.list && !r.report && !r.bars) {
      EXPECT_EQ(blocks, std::vector<CString>{"Ｅｎｄ"});
    }
    EXPECT_EQ(w.writer.m_nOrient, 1);  // the document ends in portrait
    worddocs::ExpectAllInTemplate(log, "TAL_WAKU");
    EXPECT_TRUE(w.ui->Shown().empty()) << (w.ui->Shown().empty() ? "" : w.ui->Shown()[0].text.str());
  }
}

// A secondary product: "TAL_NIJI.docx", the list and the product's design
// report; the bar list belongs to the frames and cannot print for it.
TEST(WordStage2Facing, SecondaryProductListAndReport) {
  FacingStage2Word w(18);
  ASSERT_TRUE(w.c->GetHanManager()->m_JoukenCalc.IsNiji());
  FacingStage2Word::Tick({14, 15, 16});
  const WordCallLog log = w.Record();
  const std::vector<CString> blocks = log.Blocks();
  const auto opened = log.Of(WordCall::OpenTemplate);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, w.dir.File("TAL_NIJI.docx"));
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ",
                               "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ",
                               "ＺＰ＿ＦＲＡＭＥ＿ＲＥＳＵＬＴ", "Ｅｎｄ"});
  EXPECT_EQ(blocks[0], kFacingListTitle);
  EXPECT_EQ(FacingCount(blocks, "ＺＰ＿ＴＩＴＬＥ"), 1u);  // no bar list
  EXPECT_EQ(FacingCount(blocks, "ＺＰ＿ＣＡＬＣ＿ＩＮＰ"), 0u);
  EXPECT_EQ(blocks.back(), "Ｅｎｄ");
  worddocs::ExpectAllInTemplate(log, "TAL_NIJI");
  EXPECT_TRUE(w.ui->Shown().empty()) << (w.ui->Shown().empty() ? "" : w.ui->Shown()[0].text.str());
}

// Written from the packed templates: the list on a landscape section, then
// in portrait the design report and, for the cast frame, the bar list (a
// second "計算書" that lists every bar size tried); the texts stand in that
// order.
TEST(WordStage2Facing, WrittenDocumentsUnzipInBlockOrder) {
  struct Row {
    int kind;
    const char* tpl;
    std::vector<const char*> texts;  // in document order
    bool bars;
  };
  const Row rows[] = {
      {0, "TAL_WAKU", {"のり枠工　照査結果一覧", "すべり面：指定すべり面　　To ＝ 44.924 kN", "のり枠工　計算書", "2. 設計方針"}, true},
      {18,
       "TAL_NIJI",
       {"HDネット工法　照査結果一覧", "すべり面：指定すべり面　　Ｔｏ＝44.924 kN", "HDネット工法　計算書", "4. 設計荷重に対する照査"},
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tpl);
    FacingStage2Word w(r.kind);
    FacingStage2Word::Tick({14, 15, 16});
    worddocs::PackTemplate(worddocs::TemplateFolder(r.tpl), w.dir.File(std::string(r.tpl) + ".docx"));
    w.desk->ScriptFile(w.dir.File("out.docx").c_str());
    ASSERT_EQ(w.writer.WordStart(2, 0, 0), 1);
    EXPECT_TRUE(w.ui->Shown().empty()) << (w.ui->Shown().empty() ? "" : w.ui->Shown()[0].text.str());
    worddocs::Package p = worddocs::ReadPackage(w.dir.File("out.docx"));
    const plat::ZipEntry* part = p.Part("word/document.xml");
    ASSERT_NE(part, nullptr);
    pugi::xml_document doc;
    ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
    std::string all;
    for (const std::string& t : worddocs::ParagraphTexts(doc)) all += t + "\n";
    size_t last = 0;
    for (const char* text : r.texts) {
      const size_t at = all.find(text, last);
      ASSERT_NE(at, std::string::npos) << text << "\n" << all;
      last = at;
    }
    // The cast frame's bar list: its own title after the report, then the
    // bar sizes tried; a secondary product has none.
    const std::string sheet = r.kind == 0 ? "のり枠工　計算書" : "HDネット工法　計算書";
    const size_t barList = all.find(sheet, last);
    EXPECT_EQ(barList != std::string::npos, r.bars) << all;
    if (r.bars) {
      EXPECT_NE(all.find("[D13|", barList), std::string::npos) << all;
    }
    // The list's section is landscape and the document ends in portrait.
    const pugi::xpath_node_set sections = doc.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_STREQ(sections[0].node().child("w:pgSz").attribute("w:orient").value(), "landscape");
    EXPECT_STRNE(sections[1].node().child("w:pgSz").attribute("w:orient").value(), "landscape");
  }
}

}  // namespace
