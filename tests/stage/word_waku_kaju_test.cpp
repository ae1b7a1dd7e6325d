// The frame-load sheet (report type 6): the span weight, the load per area
// and the load spread over the load's width checked by hand, the sheet
// without the infill, a load drawn right to left, an incomplete record, and
// the written document in block order.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/load.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

// A case whose active load carries a frame record: b = h = 300 mm, infill
// 100 mm, spans 2 m × 2 m, γc 24, γe 20, spread length 3 m, X from 10 to 4.
struct WakuSheet {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  slope_test::SlopeCase c{slope_test::Straight()};
  CSpKaju* load = c.AddLoad();
  CStagePrintWord writer;

  WakuSheet() {
    load->SetName("枠荷重");
    load->m_x1 = 10;
    load->m_x2 = 4;
    sWakuInpKaju& w = load->m_waku;
    w.B = 300;
    w.H = 300;
    w.He = 100;
    w.spanX = 2;
    w.spanY = 2;
    w.gamma = 24;
    w.gammaE = 20;
    w.bInfill = 1;
    w.work = 3;
    c->GetSpArray(SHAPE_LOAD)->SetActiveShapeId(c->GetSpArray(SHAPE_LOAD)->GetSize() - 1);
    writer.SetCase(c.get());
    writer.SetPath((dir.Path() / "").string());
  }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("w.docx").c_str());
    EXPECT_EQ(writer.WordStart(1, 6, 0), 1);
    return std::move(rec.log);
  }
};

}  // namespace

// W = 0.3 × 0.3 × (2 + 2 − 0.3) × 24 + (2 − 0.3)² × 0.1 × 20 = 7.992 + 5.780
// = 13.772 kN; q1 = 13.772 / 4 = 3.443; wd = |4 − 10| = 6; q2 = 3.443 × 3 / 6
// = 1.72. Without the infill W = 7.992, q1 = 1.998 and "-" for he and γe.
TEST(WordWakuKaju, SheetByHand) {
  WakuSheet s;
  const WordCallLog log = s.Record();
  EXPECT_EQ(log.Blocks(), (std::vector<CString>{"ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＭＡＩＮ", "ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＱＳ１",
                                                 "ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＲＥＳＵＬＴ", "Ｅｎｄ"}));
  EXPECT_EQ(log.FieldAtBlock(0, "Ｎａｍｅ"), "枠荷重");
  EXPECT_EQ(log.FieldAtBlock(0, "ｗｄ"), "6.000");
  EXPECT_EQ(log.FieldAtBlock(0, "ｂ"), "0.300");
  EXPECT_EQ(log.FieldAtBlock(0, "ｔｗ"), "13.772");
  EXPECT_EQ(log.FieldAtBlock(0, "ＵｎｉｔＱ１"), "3.443");
  EXPECT_EQ(log.FieldAtBlock(0, "ＵｎｉｔＱ２"), "1.72");
  EXPECT_EQ(log.FieldAtBlock(0, "ｈｅ"), "0.100");
  EXPECT_EQ(s.writer.m_nLine, 19 + 4 + 8);
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");

  // Drawn left to right: the same width.
  s.load->m_x1 = 4;
  s.load->m_x2 = 10;
  EXPECT_EQ(s.Record().FieldAtBlock(0, "ｗｄ"), "6.000");

  // Without the infill.
  s.load->m_waku.bInfill = 0;
  const WordCallLog bare = s.Record();
  EXPECT_EQ(bare.Blocks()[1], "ＺＰ＿ＬＯＡＤ＿ＷＡＫＵＩＮＰＵＴ＿ＱＳ２");
  EXPECT_EQ(bare.FieldAtBlock(0, "ｈｅｍｍ"), "-");
  EXPECT_EQ(bare.FieldAtBlock(0, "γｅ"), "-");
  EXPECT_EQ(bare.FieldAtBlock(0, "ｔｗ"), "7.992");
  EXPECT_EQ(bare.FieldAtBlock(0, "ＵｎｉｔＱ１"), "1.998");

  // An incomplete record: tw, q1 and q2 empty, the rest as they stand; no
  // value is left from the sheet before.
  s.load->m_waku.spanY = NO_VALUE;
  const WordCallLog broken = s.Record();
  for (const char* f : {"ｔｗ", "ＵｎｉｔＱ１", "ＵｎｉｔＱ２"}) EXPECT_EQ(broken.FieldAtBlock(0, f), "") << f;
  EXPECT_EQ(broken.FieldAtBlock(0, "ｌｘ"), "2.000");
  EXPECT_EQ(broken.FieldAtBlock(0, "ｌｙ"), "");
}

// The written sheet reads in block order, ending with the spread load.
TEST(WordWakuKaju, DocumentInBlockOrder) {
  WakuSheet s;
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_ANTEI"), s.dir.File("TAL_ANTEI.docx"));
  s.desk->ScriptFile(s.dir.File("w.docx").c_str());
  ASSERT_EQ(s.writer.WordStart(1, 6, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(s.dir.File("w.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_TRUE(part);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  word_stage1_fixture::ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                                          {"のり枠荷重計算書", "荷重名: 枠荷重", "1スパンあたりの重量", "W = b・h・(lx + ly − b)・γc + ",
                                           "  = 13.772 (kN)", "単位面積あたりの荷重", "q1 = W / (lx・ly) = 13.772 / (2.000 × 2.000) = 3.443",
                                           "q2 = q1・le / wd = 3.443 × 3.000 / 6.000 = 1.72"});
}
