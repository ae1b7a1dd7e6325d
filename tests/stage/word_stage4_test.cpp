// The stage-4 Word report: the step table with its judgement, the section
// figures (at most 40, their blocks numbered in full-width digits), the
// temporary-slope texts, a whole report in block order on the recording
// module and as a written document.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/section/load.h"
#include "core/stability/rep_mesh.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using word_stage1_fixture::ExpectBlocksInOrder;
using word_stage1_fixture::ExpectTextsInOrder;

// The stage-4 case of the figure tests (one step with a slip surface, the
// selected one) and a writer joined to its stage-4 object.
struct Stage4Word {
  slope_test::SettingsGuard settings;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  stage_figures::StageCase sc;
  CStagePrintWord writer;

  Stage4Word() {
    writer.SetCase(sc.c);
    writer.SetStage(nullptr, nullptr, nullptr, nullptr, &sc.st4);
    writer.SetPath((dir.Path() / "").string());
    CStg4Engine* e = Engine();
    e->SetDlgDanInfoPtr(sc.dan, 0);
    e->SetShowDlg(1);
    sc.dan->Hyoukou = 6;
    sc.dan->DigStage = 1;
    sc.dan->MinFs = 1.25;
    sc.dan->CenterX = 20;
    sc.dan->CenterY = 30;
    sc.dan->Radius = 25;
    e->SetPfs(1.2);
  }
  CStg4Engine* Engine() { return sc.c->GetStg4EnginePtr(); }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("out.docx").c_str());
    EXPECT_EQ(writer.WordStart(4, 0, 0), 1);
    return std::move(rec.log);
  }
};

// A writer on the recording module for one chapter.
struct Stage4Chapter {
  ScopedWordRecorder rec;
  CWordOutModule word;
  CStagePrintWord& w;
  explicit Stage4Chapter(CStagePrintWord& writer) : w(writer) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.m_pWord = &word;
    w.m_nStage = 4;
  }
  ~Stage4Chapter() { w.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

CStg4DanInfo* Stage4TestStep(double h, double fs, int hkCount) {
  auto* s = new CStg4DanInfo;
  s->Hyoukou = h;
  s->DigStage = 2;
  s->MinFs = fs;
  s->CenterX = 1;
  s->CenterY = 2;
  s->Radius = 3;
  s->HkCount = hkCount;
  return s;
}

}  // namespace

// The step table: a step at exactly the planned Fs reads "OK", below it
// "OUT"; a step without rows "－" for its count and its rows (which read
// "～" alone); a hidden result "-"; the
// automatic mode marks a step at the elevation of the one before with "※".
TEST(WordStage4, StepTableJudgement) {
  Stage4Word w;
  CStg4Engine* e = w.Engine();
  const int mode = 3;
  e->AddDanInfo(mode, Stage4TestStep(8, 1.2, 0));
  e->AddDanInfo(mode, Stage4TestStep(8, 1.19, 1));
  CStg4DanInfo* hidden = Stage4TestStep(6, 1.5, 0);
  hidden->Hide = 1;
  e->AddDanInfo(mode, hidden);
  Stage4Chapter ch(w.writer);
  w.writer.WordStage4ListFree(mode);
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks.size(), 5u);
  EXPECT_EQ(blocks[0], "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ");
  EXPECT_EQ(blocks[4], "ＺＰ＿ＷＯＲＫＩＮＧ＿ＦＲＥＥ＿ＦＯＯＴ");
  EXPECT_EQ(ch.At(1, "Ｊｕｄｇｅ"), "OK");
  EXPECT_EQ(ch.At(1, "Ｄａｎ"), "－");
  EXPECT_EQ(ch.At(1, "ｎ１"), "－");
  EXPECT_EQ(ch.At(1, "Ｄｉｇ"), " 2段目掘削");
  EXPECT_EQ(ch.At(1, "ＨＭ"), "");
  EXPECT_EQ(ch.At(2, "Ｊｕｄｇｅ"), "OUT");
  EXPECT_EQ(ch.At(2, "Ｄａｎ"), "1");
  EXPECT_EQ(ch.At(2, "ｎ１"), "1 ～ 1");
  EXPECT_EQ(ch.At(2, "ＨＭ"), "※");
  EXPECT_EQ(ch.At(3, "Ｆｓ"), "-");
  EXPECT_EQ(ch.At(3, "Ｊｕｄｇｅ"), "-");
  EXPECT_EQ(ch.At(3, "ＨＭ"), "");
  EXPECT_EQ(w.writer.m_nLine, 4 + 3 + 1);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// The step table and its conditions with no Fsp (blanked after the run, or
// read as no value): Fsp blank, no step judged "OK" or "OUT"; an Fsp reads
// at the decimals of every Fs.
TEST(WordStage4, StepTableWithoutFspJudgesNoStep) {
  for (double fsp : {NO_VALUE, 1.1}) {
    SCOPED_TRACE(fsp);
    Stage4Word w;
    CStg4Engine* e = w.Engine();
    e->SetPfs(fsp);
    const int mode = 3;
    e->AddDanInfo(mode, Stage4TestStep(8, 1.2, 0));
    e->AddDanInfo(mode, Stage4TestStep(7, 0.5, 1));
    Stage4Chapter ch(w.writer);
    w.writer.WordStage4Inp();
    w.writer.WordStage4ListFree(mode);
    ASSERT_EQ(ch.Blocks().size(), 5u);
    EXPECT_EQ(ch.At(0, "Ｆｓｐ"), fsp == NO_VALUE ? "" : "1.100");
    EXPECT_EQ(ch.At(2, "Ｊｕｄｇｅ"), fsp == NO_VALUE ? "-" : "OK");
    EXPECT_EQ(ch.At(3, "Ｊｕｄｇｅ"), fsp == NO_VALUE ? "-" : "OUT");
  }
}

// Forty-one steps in the current mode with the print range unset: forty
// figures, the block of figure 12 ends "１２", the 41st step gets none; a
// landscape page holds one figure.
TEST(WordStage4, FortyFiguresAtMost) {
  Stage4Word w;
  CStg4Engine* e = w.Engine();
  const int mode = e->GetCurSyousa();
  for (int i = 0; i < 40; ++i) e->AddDanInfo(mode, Stage4TestStep(10 - 0.2 * i, 1.3, 0));
  ASSERT_EQ(e->GetDanSize(mode), 41);
  Stage4Chapter ch(w.writer);
  w.writer.WordStage4Danmen();
  const auto pictures = ch.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), 40u);
  EXPECT_EQ(pictures[12].name, "DANMEN_WORKING_12");
  const auto blocks = ch.Blocks();
  size_t figures = 0, breaks = 0;
  for (const CString& b : blocks) {
    if (b.str().rfind("ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＮＭＥＮ＿", 0) == 0) ++figures;
    if (b == "ＳｅｔＲｅｔｕｒｎ") ++breaks;
  }
  EXPECT_EQ(figures, 40u);
  EXPECT_EQ(breaks, 39u);  // 30 lines a figure: every later figure on a new page
  size_t twelfth = 0;
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＮＭＥＮ＿１２") twelfth = i;
  ASSERT_NE(twelfth, 0u);
  EXPECT_EQ(ch.At(twelfth, "ＳｔｅｐＮｏ"), "13");
  EXPECT_EQ(w.writer.m_nStage4Dan, 39);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_ANTEI");
}

// A whole temporary-slope report of the manual mode: cover, conditions
// ("Ｍｏｄｅ" "仮設"), step table, figures, search input and list, slice
// tables of the selected step with the load table "(仮設 - 施工時)"; the
// document reads in that order. No selected step: no slice chapters.
TEST(WordStage4, WholeReportInBlockOrder) {
  Stage4Word w;
  CStg4Engine* e = w.Engine();
  e->SetCurSyousa(2);
  // The mode's first step has its search result, so the section figures and
  // the selected step's chapters can print.
  CStg4DanInfo* first = Stage4TestStep(8, 1.3, 0);
  first->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.3})});
  e->AddDanInfo(2, first);
  ASSERT_EQ(w.sc.c->GetKentouNQK(4), 2);
  auto* load = new CSpKaju;
  load->m_x1 = 12;
  load->m_x2 = 18;
  load->m_q1 = load->m_q2 = 10;
  w.sc.c->GetSpArray(SHAPE_LOAD)->Add(load);
  for (int i = 0; i <= 9; ++i) CStageManage::SetPrnForm(4, i, 1);
  const WordCallLog log = w.Record();
  EXPECT_EQ(w.writer.m_nModel, 3);
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＷＯＲＫＩＮＧ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＨＥＡＤ",
                               "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＴＡ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２",
                               "ＺＰ＿ＷＯＲＫＩＮＧ＿ＭＡＮＵＡＬ＿ＤＡＮＭＥＮ＿０",
                               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ",
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＢＡＲ", "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＴＩＴＬＥ",
                               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３", "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ",
                               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３", "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＴＩＴＬＥ",
                               "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ", "Ｅｎｄ"});
  const size_t inp = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＷＯＲＫＩＮＧ");
  EXPECT_EQ(log.FieldAtBlock(inp, "Ｍｏｄｅ"), "仮設");
  EXPECT_EQ(log.FieldAtBlock(inp, "Ｗｏｒｋｉｎｇ"), "マニュアルモード");
  const size_t calc = word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＲＥＰＥＡＴ＿ＩＮＰ＿ＣＡＬＣ＿Ｎ");
  EXPECT_EQ(log.FieldAtBlock(calc, "Ｍｏｄｅ"), "施工時");
  EXPECT_EQ(log.FieldAtBlock(calc, "Ｆｓｐ"), "1.200");
  EXPECT_EQ(log.FieldAtBlock(word_stage1_fixture::IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＬＯＡＤ＿ＴＩＴＬＥ"), "（Ｍｏｄｅ－Ｓｌｉｄｅ）"),
            "(仮設 - 施工時)");
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  // The case's ground is back after the slice chapters.
  EXPECT_NE(w.sc.c->GetActiveShape(SHAPE_PLANNED_GROUND), w.sc.dan->Tikei);

  // The written document in the same order.
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_ANTEI"), w.dir.File("TAL_ANTEI.docx"));
  w.desk->ScriptFile(w.dir.File("doc.docx").c_str());
  ASSERT_EQ(w.writer.WordStart(4, 0, 0), 1);
  worddocs::Package p = worddocs::ReadPackage(w.dir.File("doc.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_TRUE(part);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc), {"施工中の安定解析", "1. 設計条件【マニュアルモード】", "2. 掘削段階ごとの照査結果",
                                                     "施工時の繰り返し円弧計算 入力条件", "施工時の繰り返し円弧計算 計算結果一覧",
                                                     "スライス集計表", "スライス座標一覧", "スライス詳細集計表", "上載荷重集計表 (仮設 - 施工時)"});

  // Without a selected step the slice chapters write nothing.
  e->SetDlgDanInfoPtr(nullptr, -1);
  const WordCallLog none = w.Record();
  EXPECT_EQ(word_stage1_fixture::IndexOf(none.Blocks(), "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ"), std::string::npos);
  EXPECT_EQ(word_stage1_fixture::IndexOf(none.Blocks(), "ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＨＥＡＤ"), std::string::npos);
}

// The list of the chosen step is counted before the report starts as the
// writer writes it: its rows, its pages (a foot ends each) and its bytes;
// one of 500 pages or more is asked about first, and いいえ writes nothing.
TEST(WordStage4, LongStepListIsToldAndAsked) {
  struct Case {
    int nodes;
    bool asked;
  };
  for (const Case& k : {Case{100, false}, Case{CStagePrintWord::kAskListPages * 42, true}}) {
    SCOPED_TRACE(k.nodes);
    Stage4Word w;
    CStg4Engine* e = w.Engine();
    e->SetCurSyousa(2);
    CStg4DanInfo* step = Stage4TestStep(8, 1.3, 0);
    auto* mesh = new CRepMesh(k.nodes, 1);
    mesh->SetRepType(REPTYPE_SEKOU);
    for (int i = 0; i < k.nodes; ++i) mesh->SetRepPoint(i, 0, stg4_test::SekouNode(i * 0.01, 0, {1.3}));
    step->ResultMesh = mesh;
    e->AddDanInfo(2, step);
    e->SetDlgDanInfoPtr(step, 0);
    CStageManage::SetPrnForm(4, 4, 1);
    const CStagePrintWord::ListSize told = w.writer.ReportListSize(4, 0);
    EXPECT_EQ(told.lists, 1);
    EXPECT_EQ(told.rows, k.nodes);
    EXPECT_EQ(told.bytes, static_cast<unsigned long long>(k.nodes) * CStagePrintWord::kWorkingListRowBytes);
    EXPECT_EQ(told.mostBytes, static_cast<unsigned long long>(k.nodes) * CStagePrintWord::kWorkingListRowMostBytes);
    EXPECT_EQ(told.pages >= CStagePrintWord::kAskListPages, k.asked);
    if (!k.asked) {
      const WordCallLog log = w.Record();
      EXPECT_TRUE(w.ui->Shown().empty());
      const auto blocks = log.Blocks();
      EXPECT_EQ(std::count(blocks.begin(), blocks.end(), CString("ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＤＡＴＡ")), k.nodes);
      EXPECT_EQ(std::count(blocks.begin(), blocks.end(), CString("ＺＰ＿ＷＯＲＫＩＮＧ＿ＬＩＳＴ＿ＦＯＯＴ")), told.pages);
      continue;
    }
    ScopedWordRecorder rec;
    w.ui->ScriptAnswers({IDNO});
    w.desk->ScriptFile(w.dir.File("long.docx").c_str());
    EXPECT_EQ(w.writer.WordStart(4, 0, 0), -1);
    ASSERT_EQ(w.ui->Shown().size(), 1u);
    EXPECT_EQ(w.ui->Shown().front().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_NE(w.ui->Shown().front().text.str().find("結果一覧が 21,000 行あり"), std::string::npos)
        << w.ui->Shown().front().text.str();
    EXPECT_TRUE(rec.log.calls.empty());
  }
}
