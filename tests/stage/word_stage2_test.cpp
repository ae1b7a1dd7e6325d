// The stage-2 Word report (補強材の配置): the driver's chapter order and
// orientation, the stability before reinforcement, the arrangement
// conditions, the candidate list with its page breaks, the specifications,
// the tensile conditions, the resistance chapters, the safety after
// reinforcement and the shear check, on the recording module and as a
// written document from TAL_HOKYO.
//
// The reinforced slope (tests/core/reinforcement/reinforced_slope_fixture.h)
// worked by hand: three rows crossing the specified slip with L1 = 2.5, 1.5,
// 0.5 m and L2 = 3.5, 4.5, 5.5 m; one stratum with τp = 100 kN/m2; D 65 mm,
// Fsa 2.0, so tpa = 0.065·100·π/2 = 10.210 kN/m; the corroded bar (the spec's
// corrosion flag is on) d 23 mm, As 4.155 cm2, σsa 400 N/mm2, so
// Tsa = 400·1000·4.155/10000 = 166.200 kN; μ = 1.0, so T1pa is not computed.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_incident.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_base.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/stage/report/stage2_job.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using word_stage1_fixture::ExpectBlocksInOrder;
using word_stage1_fixture::ExpectTextsInOrder;
using word_stage1_fixture::IndexOf;

// The reinforced slope's pattern registered, a stage-2 object and a writer
// joined to them as the stage manager joins them.
struct Stage2Word {
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = nullptr;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CStage2 stage;
  CStagePrintWord writer;

  explicit Stage2Word(bool withPattern = true) {
    CStageManage::ResetPrintSettings();
    if (withPattern) {
      pattern = slope.p.release();
      c->SetHkPattern(pattern, true);
    }
    stage.SetCasePtr(c);
    writer.SetCase(c);
    writer.SetStage(nullptr, nullptr, &stage, nullptr, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  ~Stage2Word() { CStageManage::ResetPrintSettings(); }
  // n copies of the pattern as the design run's candidates; the first is checked.
  void AddResults(int n) { stage2_test::AddTrialResults(c, pattern, n); }
  static void Tick(std::initializer_list<int> items) {
    for (int i : items) CStageManage::SetPrnForm(2, i, 1);
  }
  WordCallLog Record(int expected = 1) {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("out.docx").c_str());
    EXPECT_EQ(writer.WordStart(2, 0, 0), expected);
    return std::move(rec.log);
  }
  bool Write(pugi::xml_document& doc) {
    worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOKYO"), dir.File("TAL_HOKYO.docx"));
    desk->ScriptFile(dir.File("out.docx").c_str());
    if (writer.WordStart(2, 0, 0) != 1) return false;
    worddocs::Package p = worddocs::ReadPackage(dir.File("out.docx"));
    const plat::ZipEntry* part = p.Part("word/document.xml");
    return part && worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end()));
  }
};

// A writer on the recording module outside a run, for one chapter.
struct Stage2Chapter {
  ScopedWordRecorder rec;
  CWordOutModule word;
  CStagePrintWord& w;
  explicit Stage2Chapter(CStagePrintWord& writer, int model = 0) : w(writer) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.m_pWord = &word;
    w.m_nStage = 2;
    w.m_nModel = model;
    w.m_nLine = 0;
  }
  ~Stage2Chapter() { w.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  size_t Count(const char* block) const {
    size_t n = 0;
    for (const CString& b : Blocks()) n += b == block ? 1 : 0;
    return n;
  }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  CString AtBlock(const char* block, const char* field) const {
    return rec.log.FieldAtBlock(IndexOf(Blocks(), block), field);
  }
};

// Registered "arcs" A and C of a repeated circle search: two copies of the
// specified slip, enough for the tables' columns and the recomputation.
void RegisterArcsAC(CCase* c) {
  CStg1Engine* e = c->GetStg1EnginePtr();
  CSpSuberi* specified = c->GetSuberi(0);
  ASSERT_TRUE(specified);
  CSpSuberi* arcs[2] = {static_cast<CSpSuberi*>(specified->Copy()), static_cast<CSpSuberi*>(specified->Copy())};
  c->SetRepeatCase(1);
  c->SetRepeatStyleCase(0);
  c->SetSuberiST1(0, arcs[0], true);
  c->SetSuberiST1(2, arcs[1], true);
  int a = 0, b = 0, cc = 0;
  e->GetEnkoSizeABC(&a, &b, &cc);
  ASSERT_EQ(a + b + cc, 2);
}

}  // namespace

// ---- The driver ----

// Nothing ticked: the document gets "Ｅｎｄ" alone (no section block while no
// orientation is set); the non-frame method, whichever the facing choice,
// gets its own report.
TEST(WordStage2Driver, NothingTickedAndTheReportsNotIn) {
  Stage2Word w;
  const WordCallLog log = w.Record();
  EXPECT_EQ(log.Blocks(), std::vector<CString>{"Ｅｎｄ"});
  ASSERT_EQ(log.Of(WordCall::OpenTemplate).size(), 1u);

  for (int facing : {0, 1}) {
    Stage2Word v;
    v.c->SetKohoType(6);
    CStageManage::SetPrnWordBoltHan(0, facing);
    Stage2Word::Tick({17, 0, 1});
    const WordCallLog nnf = v.Record();
    ASSERT_EQ(nnf.Of(WordCall::OpenTemplate).size(), 1u) << facing;
    EXPECT_EQ(nnf.Of(WordCall::OpenTemplate)[0].name, (v.dir.Path() / "TAL_HOUKOKU_NNF.docx").string()) << facing;
  }
  EXPECT_TRUE(CStagePrintWord::IsWriterBuilt(2, 0));
}

// The specified slip with every item ticked and ten candidates: the chapters
// in the table's order, the list on a landscape section, the graph on the
// second landscape section, the closing portrait section, "Ｅｎｄ"; every
// block and field in TAL_HOKYO; the written document's texts in that order.
TEST(WordStage2Driver, WholeReportOfTheSpecifiedSlip) {
  Stage2Word w;
  w.AddResults(10);
  w.pattern->SetTypeSendan(0);
  w.c->GetStg1EnginePtr()->SiteiFs0 = 1.0;
  for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(2, i, 1);
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(
      blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ",
               "ＺＰ＿ＡＲＲＡＮＧＥ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ",
               "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＨＥＡＤ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ１",
               "ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", "ＺＰ＿ＴＥＮＳＩＬＥ",
               "ＺＰ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ",
               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿ＮＡ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２",
               "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ",
               "ＺＰ＿ＳＨＥＡＲ", "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ", "Ｅｎｄ"});
  EXPECT_EQ(log.FieldAtBlock(IndexOf(blocks, "ＺＰ＿ＣＯＶＥＲ"), "ＣＯＶＥＲ"), "補強材の配置");
  // The portrait section before "Ｅｎｄ" is already in force: no second one.
  EXPECT_EQ(blocks[blocks.size() - 2], "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ");
  const auto pictures = log.Of(WordCall::InsertPicture);
  std::vector<CString> names;
  for (const auto& p : pictures) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<CString>{"DANMEN_SPECIF", "DANMEN_ARRANGE", "DANMEN_RESISTANCE_NA", "GRAPH_RESISTANCE_NA",
                                         "DANMEN_RESULT_N"}));
  worddocs::ExpectAllInTemplate(log, "TAL_HOKYO");

  Stage2Word d;
  d.AddResults(10);
  d.pattern->SetTypeSendan(0);
  d.c->GetStg1EnginePtr()->SiteiFs0 = 1.0;
  for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(2, i, 1);
  pugi::xml_document doc;
  ASSERT_TRUE(d.Write(doc));
  ExpectTextsInOrder(worddocs::ParagraphTexts(doc),
                     {"補強材の配置", "1. 補強前の安定計算結果（指定すべり）", "【常時】", "2. 自動配置の条件", "3. 結果一覧表 (常時)",
                      "4. 諸元、配置図", "5. 引張り耐力の算出条件 (常時)", "6. 抵抗力の算出方法", "7. 抵抗力の算出 (指定すべり - 常時)",
                      "8. 抵抗力一覧表 (指定すべり - 常時)", "9. 許容補強材力のグラフ", "10. 各補強材における層ごとの挿入長",
                      "11. 補強材配置後の安全率結果 (常時)", "12. せん断に対する検討 (常時)"});
  // The list and the graph stand on landscape pages.
  size_t landscape = 0;
  for (const pugi::xpath_node& n : doc.select_nodes("//w:sectPr/w:pgSz[@w:orient='landscape']")) landscape += n ? 1 : 0;
  EXPECT_EQ(landscape, 2u);
}

// Recorded runs of every item over the fixtures: registered arcs A and C of
// a circle search and of a line search under each print model, SERAC, a
// temporary slope; each writes the chapters in their order, breaks the
// two-case passes with a page and uses only blocks and fields of TAL_HOKYO.
TEST(WordStage2Driver, RunsOfTheFixtures) {
  struct Row {
    const char* name;
    int style;      // -1 the specified slip, 0 circles, 1 lines
    int method;
    int temporary;
    int quake;
    int model;      // the print choice of the load cases
    std::vector<const char*> blocks;
  };
  const Row rows[] = {
      {"circles normal", 0, 0, 0, 1, 0,
       {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＨＥＡＤ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＮＡ",
        "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＮＣ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿ＮＣ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ２",
        "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２", "Ｅｎｄ"}},
      {"circles earthquake", 0, 0, 0, 1, 1,
       {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ２", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＱＡ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｑ",
        "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２", "Ｅｎｄ"}},
      {"circles both", 0, 0, 0, 1, 2,
       {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ２", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＮＡ",
        "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＱＡ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", "Ｅｎｄ"}},
      {"lines both", 1, 0, 0, 1, 2,
       {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２＿ＬＩＮＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ２＿ＬＩＮＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ２＿ＬＩＮＥ",
        "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２＿ＬＩＮＥ", "Ｅｎｄ"}},
      {"serac both", 0, 3, 0, 1, 2,
       {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ１", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ１", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｎ＿ＩＮＰ",
        "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＭＡＸ", "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ",
        "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ１", "Ｅｎｄ"}},
      {"temporary slope", -1, 0, 1, 1, 2,
       {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", "ＺＰ＿ＦＯＲＭＵＬＡ＿ＦＳＡ＿Ｋ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｋ",
        "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ", "ＺＰ＿ＳＨＥＡＲ＿ＳＰＥＣＩＦ", "Ｅｎｄ"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Stage2Word w;
    w.AddResults(3);
    w.pattern->SetTypeSendan(0);
    CStg1Engine* e = w.c->GetStg1EnginePtr();
    e->SiteiFs0 = 1.0;
    e->Quake = r.quake;
    e->Model = r.temporary;
    if (r.style >= 0) {
      RegisterArcsAC(w.c);
      w.c->SetRepeatStyleCase(r.style);
    }
    w.c->SetKohoType(r.method);
    CStageManage::SetCommonPrnFlag(4, r.model);
    for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(2, i, 1);
    const WordCallLog log = w.Record();
    ExpectBlocksInOrder(log.Blocks(), r.blocks);
    worddocs::ExpectAllInTemplate(log, "TAL_HOKYO");
    EXPECT_TRUE(w.ui->Shown().empty());
  }
}

// Without candidates the list is left out (its item cannot print); without a
// pattern the pattern chapters are left out and nothing fails.
TEST(WordStage2Driver, MissingResultsAndPattern) {
  Stage2Word w(false);
  for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(2, i, 1);
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ"), std::string::npos);
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ"), std::string::npos);
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ"), std::string::npos);
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＡＲＲＡＮＧＥ", "Ｅｎｄ"});
  worddocs::ExpectAllInTemplate(log, "TAL_HOKYO");
}

// ---- Stability before reinforcement ----

// Arcs A and C of a circle search, normal case: two columns packed to the
// left, the two-column block of 16 lines; model 2 of a repeated search gives
// two sections with a page break, of the specified slip one two-case block.
TEST(WordStage2Before, RegisteredArcsAndModels) {
  Stage2Word w;
  RegisterArcsAC(w.c);
  w.writer.m_nArcA = 1;
  w.writer.m_nArcC = 1;
  {
    Stage2Chapter ch(w.writer, 0);
    w.writer.WordStage2Before();
    const auto blocks = ch.Blocks();
    ASSERT_EQ(blocks.back(), "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２");
    EXPECT_EQ(ch.At(blocks.size() - 1, "Ａｒｃ１"), "円弧A");
    EXPECT_EQ(ch.At(blocks.size() - 1, "Ａｒｃ２"), "円弧C");
    EXPECT_EQ(ch.At(blocks.size() - 1, "Ｍｏｄｅ"), "常時");
    EXPECT_EQ(ch.At(blocks.size() - 1, "ＸＭ２"), "-");
    EXPECT_EQ(w.writer.m_nLine, 4 + 21 + 16);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }
  {
    Stage2Chapter ch(w.writer, 2);
    w.writer.WordStage2Before();
    ExpectBlocksInOrder(ch.Blocks(), {"ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｎ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ２", "ＳｅｔＲｅｔｕｒｎ",
                                      "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＤＡＮＭＥＮ＿ＲＥＰＥＡＴ＿Ｑ", "ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ２"});
  }
  Stage2Word s;
  Stage2Chapter ch(s.writer, 2);
  s.writer.WordStage2Before();
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＤＡＮＭＥＮ＿ＳＰＥＣＩＦ", "ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ"}));
  EXPECT_EQ(s.writer.m_nLine, 4 + 21 + 13);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// ---- Arrangement conditions ----

// The general form: a spacing list 1.5, an empty entry, 2.0 gives "1.50,
// 2.00"; only slots 2 and 5 of the ranges give two rows numbered 2 and 5;
// the staggered text; Lmin without the flag only in length mode 1.
TEST(WordStage2Arrange, GeneralForm) {
  Stage2Word w;
  CStg2Engine* e = w.c->GetStg2EnginePtr();
  e->KankakuNini = 1;
  e->KankakuList[0] = 1.5;
  e->KankakuList[1] = NO_VALUE;
  e->KankakuList[2] = 2.0;
  for (int i = 3; i < 5; ++i) e->KankakuList[i] = NO_VALUE;
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) e->GetAreaPtrFromID(i)->NoriLength = NO_VALUE;
  for (int i : {1, 4}) {
    CHokyoArea* a = e->GetAreaPtrFromID(i);
    a->NoriLength = 5;
    a->StartType = 1;
    a->StartValue[0] = 0.5;
  }
  e->NagasaMode = 1;
  e->L2Saiteki = 0;
  e->Lmin = 3;
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2Arrange();
  EXPECT_EQ(ch.AtBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ＿ＩＮＰ", "ＳＨ"), "1.50, 2.00");
  ASSERT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ＿ＤＡＴＡ"), 2u);
  const size_t first = IndexOf(ch.Blocks(), "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＥＡ＿ＤＡＴＡ");
  EXPECT_EQ(ch.At(first, "Ｒａｎｇｅ"), "範囲 2");
  EXPECT_EQ(ch.At(first + 1, "Ｒａｎｇｅ"), "範囲 5");
  EXPECT_EQ(ch.At(first, "Ａｒｒａｎｇｅ"), "上から固定長=0.500m");
  EXPECT_EQ(ch.AtBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＭＩＮ", "Ｌｍｉｎ"), "3.0 m 以上");
  EXPECT_EQ(ch.AtBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿Ｌ２ＭＩＮ", "Ｌ２ｍｉｎ"), "-");
  EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿Ｌ２ＭＩＮ＿ＣＯＭＭＥＮＴ"), 0u);
  EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｌ２"), 1u);
  EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＭＡＸ"), 0u);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// The patterned forms: the columns each shows, staggered and not; an entry
// with a value missing leaves its column empty even when selected; the unit
// net's upward angle adds its limit after the length block.
TEST(WordStage2Arrange, PatternedForms) {
  struct Row {
    int method;
    bool staggered;
    const char* block;
    std::vector<CString> hv;
  };
  const Row rows[] = {
      {11, false, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ", {"1.4×1.4", "1.5×1.5", ""}},
      {12, true, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ４", {"1.1×1.1", "", "1.3×1.3", "1.6×1.6"}},
      {10, true, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ", {"1.10×1.10", "", "1.30×1.30"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.method);
    Stage2Word w;
    w.c->SetKohoType(r.method);
    w.c->GetStg2EnginePtr()->HaitiKousei = r.staggered ? 1 : 0;
    CStg2Incident* inc = w.c->GetStg2EnginePtr()->GetIncident();
    // Entry k (0-based) holds (1.1 + 0.1 k) both ways; entry 1 lacks its
    // vertical spacing and is selected.
    CDPoint* entries = r.method == 11 ? inc->PatternESN : r.method == 12 ? inc->PatternEGH : inc->PatternGTF;
    const int count = r.method == 12 ? 6 : r.method == 11 ? 5 : 3;
    for (int k = 0; k < count; ++k) entries[k] = CDPoint(1.1 + 0.1 * k, 1.1 + 0.1 * k);
    entries[1].y = NO_VALUE;
    entries[1].flag = 1;
    if (r.method == 12) entries[5] = CDPoint(1.6, 1.6);
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2Arrange();
    ASSERT_EQ(w.c->IsKohoTidoriA(), r.staggered);
    const size_t at = IndexOf(ch.Blocks(), r.block);
    ASSERT_NE(at, std::string::npos);
    for (size_t k = 0; k < r.hv.size(); ++k) {
      const CString digit = CStagePrintWord::GetFullCharNum(static_cast<int>(k) + 1);
      EXPECT_EQ(ch.At(at, ("ＨＶ" + digit).c_str()), r.hv[k]) << k;
    }
    EXPECT_EQ(ch.At(at, "Ｓ２"), "");
    EXPECT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＨ＿ＩＮＰ") + ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＳＶ"), 0u);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }

  Stage2Word u;
  u.c->SetKohoType(8);
  CStg2Engine* e = u.c->GetStg2EnginePtr();
  e->KakudoChokkaku = 1;
  e->UtnKatamuki = 1;
  e->UtnKatamukiKakudo = 5;
  e->UtnKakudoMin = 10;
  Stage2Chapter ch(u.writer);
  u.writer.WordStage2Arrange();
  const auto blocks = ch.Blocks();
  const size_t length = IndexOf(blocks, e->NagasaMode == 0 ? "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＬＢ" : "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿Ｌ２");
  ASSERT_NE(length, std::string::npos);
  EXPECT_EQ(blocks[length + 1], "ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＬＩＭＩＴ");
  EXPECT_EQ(ch.At(length + 1, "αＬｉｍ"), "(※α≧10.00)");
  EXPECT_EQ(ch.AtBlock("ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿α＿ＩＮＰ", "α"), "地表面に対して直角から上向きに5.00(°)");
}

// ---- The list, specifications, tensile conditions ----

// Forty candidates with two arcs and no estimate: rows up to a page line
// count of 30 (2 + 5 + 23 rows), the foot, a page break, the head again, the
// other 17 rows, the foot.
TEST(WordStage2List, FortyCandidatesBreakAtThirtyLines) {
  Stage2Word w;
  w.AddResults(40);
  RegisterArcsAC(w.c);
  w.writer.m_nArcA = 1;
  w.writer.m_nArcC = 1;
  Stage2Chapter ch(w.writer, 0);
  w.writer.WordStage2List();
  std::vector<CString> want{"ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＨＥＡＤ"};
  for (int i = 0; i < 23; ++i) want.push_back("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ");
  want.insert(want.end(), {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＨＥＡＤ"});
  for (int i = 0; i < 17; ++i) want.push_back("ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ２＿ＤＡＴＡ");
  want.push_back("ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ");
  EXPECT_EQ(ch.Blocks(), want);
  EXPECT_EQ(ch.At(1, "Ａｒｃ２"), "円弧C");
  EXPECT_EQ(ch.At(2, "Ｎｏ"), "1");
  EXPECT_EQ(ch.At(2, "Ｒｅｇ"), "○");
  EXPECT_EQ(ch.At(3, "Ｒｅｇ"), "");
  EXPECT_EQ(ch.At(2, "ｎ"), "3");
  EXPECT_EQ(w.writer.m_nLine, 5 + 17 + 2);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// The estimate columns: a candidate with an estimate shows its member,
// facing and total cost; one without an estimate shows them empty, not the
// costs of the row before; the day columns follow the days' own condition.
TEST(WordStage2List, EstimateColumnsOfCandidatesWithoutAnEstimate) {
  Stage2Word w;
  w.AddResults(2);
  w.c->GetEstyManager()->SetGaisan(1);
  Stage2Word::Tick({13});
  CHokyoPattern* first = w.c->GetStg2EnginePtr()->ResultArray->GetAt(0);
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  ASSERT_TRUE(run->GetGaisan());
  run->GetGaisan()->m_Soukatu.Goukei = 123456;
  first->SetGaisanRes(run);
  ASSERT_FALSE(first->GetGoukeiMoji(0).IsEmpty());
  Stage2Chapter ch(w.writer, 0);
  w.writer.WordStage2List();
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks[1], "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＥＳＴＹ＿ＨＥＡＤ");
  ASSERT_EQ(blocks[2], "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＥＳＴＹ＿ＤＡＴＡ");
  EXPECT_EQ(ch.At(2, "Ｅｓｔｙ１"), first->GetGoukeiMoji(0));
  EXPECT_EQ(ch.At(2, "Ｅｓｔｙ３"), first->GetGoukeiMoji(-1));
  EXPECT_EQ(ch.At(3, "Ｅｓｔｙ１"), "");
  EXPECT_EQ(ch.At(3, "Ｅｓｔｙ３"), "");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// A candidate whose estimate could not be worked out (an error flag of the
// method estimate: a size the unit prices do not cover) says so, "未算定",
// in its members' and total cost columns, as the printed list does; it stood
// as empty as a candidate without any estimate. The facing column is the
// facing works' own estimate, which the members' prices do not enter.
TEST(WordStage2List, EstimateThatCouldNotBeWorkedOutSaysSo) {
  Stage2Word w;
  w.AddResults(1);
  w.c->GetEstyManager()->SetGaisan(1);
  Stage2Word::Tick({13});
  CHokyoPattern* first = w.c->GetStg2EnginePtr()->ResultArray->GetAt(0);
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  run->GetGaisan()->m_Err[137] = 1;
  first->SetGaisanRes(run);
  ASSERT_TRUE(first->CheckGaisanErr());
  Stage2Chapter ch(w.writer, 0);
  w.writer.WordStage2List();
  const auto blocks = ch.Blocks();
  ASSERT_EQ(blocks[2], "ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＥＳＴＹ＿ＤＡＴＡ");
  for (const char* f : {"Ｅｓｔｙ１", "Ｅｓｔｙ３"}) EXPECT_EQ(ch.At(2, f), "未算定") << f;
  EXPECT_EQ(ch.At(2, "Ｅｓｔｙ２"), first->GetGoukeiMoji(1));
}

// The written list reads as the printed one: every text of a candidate's row
// on one line of its cell at 5 pt or more, narrowed to no less than 80 % of
// its width, so that each row is the one line the writer counts and the
// list keeps to the pages it breaks. The longest texts of the example's
// list: the material "ネジ節棒鋼（SD345）" (19 half ems) and costs of eight
// digits with their commas, under two slip columns and the estimate's.
TEST(WordStage2List, RowsReadOnOneLineAtALegibleSize) {
  Stage2Word w;
  KikakuPac* spec = w.pattern->GetKikakuPacPtr(0);
  ASSERT_TRUE(spec);
  spec->Zai.m_strName = "ネジ節棒鋼（SD345）";
  spec->Kei.m_strName = "D19";
  w.AddResults(40);
  RegisterArcsAC(w.c);
  w.writer.m_nArcA = 1;
  w.writer.m_nArcC = 1;
  w.c->GetEstyManager()->SetGaisan(1);
  Stage2Word::Tick({2, 13});
  CHokyoResArray* list = w.c->GetStg2EnginePtr()->ResultArray;
  for (int i = 0; i < list->GetSize(); ++i) {
    auto* run = new CGaisanRes;
    run->CreateGaisan(0);
    ASSERT_TRUE(run->GetGaisan());
    run->GetGaisan()->m_Soukatu.Goukei = 12345678 + i;
    list->GetAt(i)->SetGaisanRes(run);
  }
  pugi::xml_document doc;
  ASSERT_TRUE(w.Write(doc));
  int rows = 0;
  for (const pugi::xpath_node& tbl : doc.select_nodes("//w:tbl[w:tr/w:tc//w:t[.='ネジ節棒鋼（SD345）']]")) {
    ++rows;
    for (const std::string& cell : worddocs::CellsNotOnOneLine(tbl.node(), 21, 10, 80)) ADD_FAILURE() << cell;
  }
  EXPECT_EQ(rows, 40);
  // The costs are in yen, as the estimate gives them.
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  const auto head = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("補強材工") != std::string::npos; });
  ASSERT_NE(head, texts.end());
  EXPECT_NE(head->find("(円)"), std::string::npos) << *head;
  EXPECT_EQ(head->find("千円"), std::string::npos) << *head;
  // Laid out by LibreOffice (on request), the list runs over no page.
  const int pages = worddocs::LaidOutPages(w.dir.File("out.docx"));
  if (pages > 0) {
    EXPECT_EQ(pages, worddocs::AskedPages(w.dir.File("out.docx")));
  }
}

// SERAC: one slip column, arc A for the normal case; the earthquake case
// without a registered arc B ends after the chapter's opening block; the
// freely set spacing names its column "n(1.20m)".
TEST(WordStage2List, SeracColumnsAndFreeSpacing) {
  Stage2Word w;
  w.AddResults(3);
  RegisterArcsAC(w.c);
  w.c->SetKohoType(3);
  w.writer.m_nArcA = 1;
  CStg2Incident* inc = w.c->GetStg2EnginePtr()->GetIncident();
  inc->SeracRule = 4;
  inc->SeracNini.x = 1.2;
  Stage2Chapter ch(w.writer, 2);
  w.writer.WordStage2List();
  const auto blocks = ch.Blocks();
  std::vector<CString> want{"ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ", "ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＣＵＳＴＯＭ"};
  for (int i = 0; i < 3; ++i) want.push_back("ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＤＡＴＡ＿ＣＵＳＴＯＭ");
  want.insert(want.end(), {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＬＩＳＴ"});
  EXPECT_EQ(blocks, want);
  EXPECT_EQ(ch.At(1, "ｎ１Ｈ"), "n(1.20m)");
  EXPECT_EQ(ch.At(1, "Ａｒｃ１"), "円弧A");
  EXPECT_EQ(ch.At(2, "ｎ"), "3");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// The specifications and the arrangement of the pattern: one corroded spec
// (d 23 mm, As 4.155 cm2); the rows numbered [1]-[3], their spec, their
// lengths 6 m, "ＳＶ" "-" on a row without a range.
TEST(WordStage2Result, SpecificationsAndArrangement) {
  Stage2Word w;
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2Result();
  ASSERT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ"), 1u);
  const size_t std = IndexOf(ch.Blocks(), "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＤＡＴＡ");
  EXPECT_EQ(ch.At(std, "ＳｔｄＮｏ"), "材-1");
  EXPECT_EQ(ch.At(std, "Ｃｏｒ"), "考慮する");
  EXPECT_EQ(ch.At(std, "ｄ"), "23.0");
  EXPECT_EQ(ch.At(std, "Ａｓ"), "4.155");
  ASSERT_EQ(ch.Count("ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ"), 3u);
  const size_t row = IndexOf(ch.Blocks(), "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＤＡＴＡ");
  EXPECT_EQ(ch.At(row, "Ｎｏ"), "[1]");
  EXPECT_EQ(ch.At(row, "ＳｔｄＮｏ"), "材-1");
  EXPECT_EQ(ch.At(row, "ＳＶ"), "-");
  EXPECT_EQ(ch.At(row + 2, "Ｎｏ"), "[3]");
  EXPECT_EQ(ch.At(row, "ＬＢ"), "6.000");
  EXPECT_EQ(w.writer.m_nLine, 4 + 21 + 3 + 1 + 1 + 3 + 3);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// The tensile conditions: one spec gives the SINGLE blocks; shear type 1
// leaves the τsa table out; one stratum gives the single τp block; model 2
// writes the chapter twice with a page break.
TEST(WordStage2Tensile, SingleBlocksAndModels) {
  Stage2Word w;
  w.pattern->SetTypeSendan(1);
  Stage2Chapter ch(w.writer, 2);
  w.writer.WordStage2Tensile();
  const std::vector<CString> once{"ＺＰ＿ＴＥＮＳＩＬＥ", "ＺＰ＿ＴＥＮＳＩＬＥ＿σＳＡ＿ＳＩＮＧＬＥ", "ＺＰ＿ＴＥＮＳＩＬＥ＿τＣ",
                                  "ＺＰ＿ＴＥＮＳＩＬＥ＿τＰ＿ＳＩＮＧＬＥ"};
  std::vector<CString> want = once;
  want.push_back("ＳｅｔＲｅｔｕｒｎ");
  want.insert(want.end(), once.begin(), once.end());
  EXPECT_EQ(ch.Blocks(), want);
  EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "常時");
  EXPECT_EQ(ch.At(5, "Ｍｏｄｅ"), "地震時");
  EXPECT_EQ(ch.At(1, "σｓａ"), "400.0");
  EXPECT_EQ(ch.At(3, "τｐ"), "0.100");  // the stratum keeps τp in MN/m2
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// σck is cut toward zero (24.9 gives "24"); an unset σck prints empty
// instead of casting the no-value double to an integer.
TEST(WordStage2Tensile, GroutStrength) {
  for (double kyodo : {24.9, NO_VALUE}) {
    Stage2Word w;
    w.c->GetStg2EnginePtr()->SetKyodo(kyodo);
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2TensileSub(0);
    EXPECT_EQ(ch.AtBlock("ＺＰ＿ＴＥＮＳＩＬＥ＿τＣ", "σｃｋ"), kyodo == NO_VALUE ? "" : "24");
  }
}

// ---- Resistance ----

// The order of the three candidates by the first rule that holds; every tie
// falls to "Tsa", "T2pa", "T1pa".
TEST(WordStage2Resistance, CandidateOrder) {
  struct Row {
    double t1, t2, s;
    const char* want[3];
  };
  const Row rows[] = {{1, 2, 3, {"T1pa", "T2pa", "Tsa"}}, {1, 3, 2, {"T1pa", "Tsa", "T2pa"}},
                      {2, 1, 3, {"T2pa", "T1pa", "Tsa"}}, {3, 1, 2, {"T2pa", "Tsa", "T1pa"}},
                      {2, 3, 1, {"Tsa", "T1pa", "T2pa"}}, {3, 2, 1, {"Tsa", "T2pa", "T1pa"}},
                      {5, 5, 5, {"Tsa", "T2pa", "T1pa"}}, {1, 1, 2, {"Tsa", "T2pa", "T1pa"}}};
  for (const Row& r : rows) {
    const char* got[3];
    CStagePrintWord::Stage2TpaOrder(r.t1, r.t2, r.s, got);
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(got[i], r.want[i]) << r.t1 << " " << r.t2 << " " << r.s;
  }
}

// The first row's calculation: μ = 1 leaves T1pa out with its sentence;
// T2pa (3.5 m · 10.210 kN/m = 35.735) below Tsa (166.200) names "T2pa"
// first; a row outside the pattern ends the chapter after its head.
TEST(WordStage2Resistance, OneRowByHand) {
  Stage2Word w;
  {
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2ResistanceSub(0, 0);
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ",
                                                  "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ１ＰＡ＿ＮＯＴ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ",
                                                  "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＴＰＡ＿ＲＥＳ＿Ｔ２Ｓ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ",
                                                  "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＭＩＮＵＳ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＲＥＳ"}));
    EXPECT_EQ(ch.At(1, "Ｎｏ"), "1");
    EXPECT_EQ(ch.At(3, "Ｔ１ｐａＮｏｔ"), "ここで、μ=1.00 より T1paは計算しない。");
    EXPECT_EQ(ch.At(4, "Ｔｓａ"), "166.200");
    EXPECT_EQ(ch.At(4, "Ｔ２ｐａ"), "35.735");
    EXPECT_EQ(ch.At(5, "Ｔｐａ１"), "T2pa");
    EXPECT_EQ(ch.At(5, "Ｔｐａ２"), "Tsa");
    EXPECT_EQ(w.writer.m_nLine, 4 + 2 + 2 + 4 + 10 + 2 + 2 + 1 + 16);  // the restraint type adds the minus note
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }
  CStageManage::SetPrnSiteiZai(0, 1);
  CStageManage::SetPrnZai(0, 3);
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2ResistanceSub(0, 0);
  EXPECT_EQ(ch.Blocks(), std::vector<CString>{"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ"});
}

// The list: a page that has 43 lines after the head closes the table with
// its foot and repeats the head before the first row; the row of a Tpa
// equal to T2pa takes the T2PA block; the totals and the foot close it.
TEST(WordStage2Resistance, ListBreaksAt43Lines) {
  Stage2Word w;
  Stage2Chapter ch(w.writer);
  w.writer.m_nLine = 40;
  w.writer.WordStage2ResistanceListSubSr(0, 0, w.pattern);
  const auto blocks = ch.Blocks();
  ASSERT_GE(blocks.size(), 4u);
  EXPECT_EQ(blocks[0], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ");
  EXPECT_EQ(blocks[1], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ");
  EXPECT_EQ(blocks[2], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(blocks[3], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ");
  EXPECT_EQ(blocks[4], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿Ｔ２ＰＡ");
  EXPECT_EQ(ch.At(4, "Ｎｏ"), "[1]");
  EXPECT_EQ(ch.At(4, "Ｔ１ｐａ"), "－");
  EXPECT_EQ(ch.At(4, "Ｔｓａ"), "166.200");
  EXPECT_EQ(blocks[blocks.size() - 2], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ＿ＴＯＴＡＬ");
  EXPECT_EQ(blocks.back(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ");
  EXPECT_EQ(w.writer.m_nLine, 3 + 3 + 2);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// A member that does not cross the slip: its row has T2pa (6 × 10.21) and
// Tsa and reads "－" in every column after them and in β, as the printed
// table does; the note after the foot says why the row stops. A list whose
// members all cross writes no note.
TEST(WordStage2Resistance, RowOfAMemberThatDoesNotCrossTheSlip) {
  Stage2Word w;
  stage2_test::AddMemberBelowTheSlip(w.slope, w.pattern);
  {
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2ResistanceListSubSr(0, 0, w.pattern);
    const auto blocks = ch.Blocks();
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_EQ(blocks[4], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ");
    EXPECT_EQ(ch.At(4, "Ｎｏ"), "[4]");
    EXPECT_EQ(ch.At(4, "Ｔ２ｐａ"), "61.260");
    EXPECT_EQ(ch.At(4, "Ｔｓａ"), "166.200");
    for (const char* f : {"β", "Ｔ１ｐａ", "Ｔｐａ", "Ｔｄ", "Ｔｍ", "Ｓｈ", "Ｓｓ"}) EXPECT_EQ(ch.At(4, f), "－") << f;
    EXPECT_EQ(ch.At(1, "Ｔｐａ"), "35.735");  // a crossing row keeps its values
    EXPECT_EQ(blocks[6], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ");
    EXPECT_EQ(blocks[7], "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＵＮＣＲＯＳＳＥＤ");
    EXPECT_EQ(ch.At(7, "Ｕｎｃｒｏｓｓｅｄ"), "※ [4] はすべり面と交差しないため、Tpa 以降の値はない。");
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }
  Stage2Word all;
  Stage2Chapter ch(all.writer);
  all.writer.WordStage2ResistanceListSubSr(0, 0, all.pattern);
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ");
}

// The complete report's table of the same rows: the member below the slip
// reads "－" after its T2pa and Tsa and the note says why.
TEST(WordStage2Resistance, CompleteReportRowOfAMemberThatDoesNotCrossTheSlip) {
  Stage2Word w;
  stage2_test::AddMemberBelowTheSlip(w.slope, w.pattern);
  w.writer.m_bStage2Hk = true;
  ASSERT_EQ(w.c->GetHkPattern(2), w.pattern);
  Stage2Chapter ch(w.writer);
  w.writer.WordStage0ArrangeResistanceSub(0, 0);
  const size_t row = ch.rec.log.Blocks().size() - 4;  // [4], the totals, the foot, the note
  EXPECT_EQ(ch.At(row, "Ｎｏ"), "[4]");
  EXPECT_EQ(ch.At(row, "Ｔ２ｐａ"), "61.260");
  EXPECT_EQ(ch.At(row, "Ｔｓａ"), "166.200");
  for (const char* f : {"β", "Ｔ１ｐａ", "Ｔｐａ", "Ｔｄ", "Ｔｍ", "Ｓｈ", "Ｓｓ"}) EXPECT_EQ(ch.At(row, f), "－") << f;
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＵＮＣＲＯＳＳＥＤ");
  EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ｕｎｃｒｏｓｓｅｄ"), "※ [4] はすべり面と交差しないため、Tpa 以降の値はない。");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOUKOKU");
}

// Insertion lengths: the two intervals of the one stratum (cut at the slip)
// make one line per row: L1 from the first (2.5 m), L2 from the second
// (3.5 m), LB their sum (6 m).
TEST(WordStage2Resistance, LengthsJoinTheTwoIntervalsOfAStratum) {
  Stage2Word w;
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2ResistanceLengthSub(0, 0);
  ASSERT_EQ(ch.Count("ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ"), 3u);
  const size_t line = IndexOf(ch.Blocks(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ");
  EXPECT_EQ(ch.At(line, "Ｌ１"), "2.500");
  EXPECT_EQ(ch.At(line, "Ｌ２"), "3.500");
  EXPECT_EQ(ch.At(line, "ＬＢ"), "6.000");
  EXPECT_EQ(ch.At(line, "ｔｐａ"), "10.210");
  EXPECT_EQ(ch.At(line + 1, "ＬＢ"), "6.000");  // the row's foot
  EXPECT_EQ(ch.Blocks().back(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// A no-effect zone of 0.5 m from the head: its own line "シール材" (L1 0.5,
// L2 0, LB 0.5) before the stratum's line, whose lengths are then counted
// without the zone: L1 2.5 - 0.5 = 2.0, L2 3.5, LB 5.5.
TEST(WordStage2Resistance, LengthsOfANoEffectZone) {
  Stage2Word w;
  CHokyozai::SetNoEffectZone(0.5);  // put back by the slope's guard
  CHokyozai* row = w.pattern->GetHokyozaiPtr(0);
  ASSERT_EQ(row->SetKukakn(0, row->FindSlideCrossPoint(0), w.c->GetSuberi(0)), 2);
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2ResistanceLengthSub(0, 0);
  const size_t line = IndexOf(ch.Blocks(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＤＡＴＡ");
  ASSERT_NE(line, std::string::npos);
  EXPECT_EQ(ch.At(line, "ＧｅｏＮａｍｅ"), "シール材");
  EXPECT_EQ(ch.At(line, "ＬＢ"), "0.500");
  EXPECT_EQ(ch.At(line, "Ｌ２"), "0.000");
  EXPECT_EQ(ch.At(line, "τｐ"), "-");
  EXPECT_EQ(ch.At(line + 1, "Ｌ１"), "2.000");
  EXPECT_EQ(ch.At(line + 1, "Ｌ２"), "3.500");
  EXPECT_EQ(ch.At(line + 1, "ＬＢ"), "5.500");
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// Without a pattern every resistance chapter sets "Ｓｌｉｄｅ" and "Ｍｏｄｅ"
// and writes no body.
TEST(WordStage2Resistance, NoPatternWritesNoBody) {
  Stage2Word w(false);
  Stage2Chapter ch(w.writer);
  w.writer.WordStage2Resistance();
  w.writer.WordStage2ResistanceList();
  w.writer.WordStage2ResistanceLength();
  EXPECT_TRUE(ch.Blocks().empty());
  size_t slides = 0;
  for (const WordCall& c : ch.rec.log.calls) slides += c.kind == WordCall::SetField && c.name == "Ｓｌｉｄｅ" ? 1 : 0;
  EXPECT_EQ(slides, 3u);
}

// ---- After reinforcement and shear ----

// Circles cost 12 lines after reinforcement and 11 for shear, straight lines
// 17 and 16; the closing blocks carry the column count.
TEST(WordStage2After, RepeatTablesByStyle) {
  struct Row {
    int style;
    const char* after;
    const char* shear;
    int afterLines, shearLines;
  };
  const Row rows[] = {{0, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ２", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２", 12, 11},
                      {1, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ２＿ＬＩＮＥ", "ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ２＿ＬＩＮＥ", 17, 16}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.style);
    Stage2Word w;
    RegisterArcsAC(w.c);
    w.c->SetRepeatStyleCase(r.style);
    w.writer.m_nArcA = 1;
    w.writer.m_nArcC = 1;
    {
      Stage2Chapter ch(w.writer);
      w.writer.WordStage2AfterRepeat(0);
      EXPECT_EQ(ch.Blocks().back(), r.after);
      EXPECT_EQ(ch.At(ch.Blocks().size() - 1, "Ａｒｃ２"), r.style == 0 ? "円弧C" : "直線C");
      EXPECT_EQ(w.writer.m_nLine, 4 + 21 + r.afterLines);
      worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
    }
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2ShearRepeat(0);
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＳＨＥＡＲ", r.shear}));
    EXPECT_EQ(w.writer.m_nLine, 12 + r.shearLines);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }
}

// The shear check judges Pr equal to Στ "OK" and a Pr above it "OUT".
TEST(WordStage2After, ShearJudgement) {
  Stage2Word w;
  CStg1Engine* e = w.c->GetStg1EnginePtr();
  const double tau = w.pattern->Calc_SigmaTau(0, w.c);
  ASSERT_NE(tau, NO_VALUE);
  for (double pr : {tau, tau + 0.001}) {
    e->SiteiPr[0] = pr;
    Stage2Chapter ch(w.writer);
    w.writer.WordStage2ShearSpecif(0);
    EXPECT_EQ(ch.AtBlock("ＺＰ＿ＳＨＥＡＲ", "Ｅｖａ"), pr == tau ? "OK" : "OUT");
    EXPECT_EQ(ch.AtBlock("ＺＰ＿ＳＨＥＡＲ", "τ"), CStagePrintWord::SetWordDbl(tau, 58));
  }
}

// The calculation sheet: a case without earthquake check takes the
// temporary block for the normal case; model 2 writes both sheets of a slip
// under one heading without a page break.
TEST(WordStage2After, CalculationSheet) {
  Stage2Word w;
  {
    Stage2Chapter ch(w.writer, 0);
    w.writer.m_bQuake = 0;
    w.writer.WordStage2AfterCalc();
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ"}));
    EXPECT_EQ(ch.At(0, "（Ｓｌｉｄｅ）"), "（指定すべり）");
  }
  Stage2Chapter ch(w.writer, 2);
  w.writer.m_bQuake = 1;
  w.writer.WordStage2AfterCalc();
  EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ"}));
  EXPECT_EQ(w.writer.m_nLine, 2 + 6 + 6);
  worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
}

// ---- The template ----

// Blocks of TAL_HOKYO are as high as the writers count for them (one line a
// paragraph and a table row; figure blocks apart).
TEST(WordStage2Template, BlocksAreAsHighAsTheirLineCount) {
  const worddocs::TemplateBlocks tpl("TAL_HOKYO");
  const std::pair<const char*, int> heights[] = {
      {"ＺＰ＿ＣＯＶＥＲ", 46}, {"ＺＰ＿ＴＩＴＬＥ", 4}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿Ｎ", 12}, {"ＺＰ＿ＳＰＥＣＩＦ＿ＲＥＳ＿ＮＱ", 13},
      {"ＺＰ＿ＳＰＥＣＩＦ＿ＳＴ＿ＲＥＳ＿Ｎ", 8}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｎ３", 16}, {"ＺＰ＿ＲＥＰＥＡＴ＿ＲＥＳ＿Ｑ１＿ＬＩＮＥ", 21},
      {"ＺＰ＿ＡＲＲＡＮＧＥ", 4}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＣＯＮＤ＿ＨＶ４", 5}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＤＤ＿ＬＥ", 2},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ３＿ＦＲＡＭＥ＿ＥＳＴＹ＿ＤＡＹ＿ＨＥＡＤ", 5}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＡＲＣ３＿ＦＲＡＭＥ＿ＥＳＴＹ＿ＤＡＹ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＳＶＬ＿ＡＲＲＡＮＧＥ＿ＡＲＣ１＿ＦＲＡＭＥ＿ＨＥＡＤ＿ＣＵＳＴＯＭ", 5}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＦＯＯＴ", 2},
      {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＴＥＮＳＩＬＥ＿τＣ", 4},
      {"ＺＰ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", 41}, {"ＺＰ＿ＳＶＬ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", 42}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿Ｔ２ＰＡ", 10},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＲＣＥ＿ＲＥＳ", 16}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ", 7},
      {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＳＰＥＣＩＦ", 9}, {"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＲＥＰＥＡＴ３＿ＬＩＮＥ", 17},
      {"ＺＰ＿ＳＨＥＡＲ＿ＲＥＰＥＡＴ１", 11}, {"ＺＰ＿ＳＨＥＡＲ", 12}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ", 6}};
  for (const auto& [name, lines] : heights) {
    ASSERT_TRUE(tpl.blockLines.count(name)) << name;
    EXPECT_EQ(tpl.blockLines.at(name), lines) << name;
  }
}
