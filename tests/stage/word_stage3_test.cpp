// The stage-3 Word report: the template by the print setting, the passes per
// load case and print model, the check after reinforcement, its calculation
// and the shear check read from a result point, the blocks of circle and
// line searches, a result point missing from the dialog, a missing pattern
// and a member row outside it, the slice tables of SERAC's two slip
// surfaces, a whole report in block order and as a written document.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/stage3_list_mesh.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

using word_stage1_fixture::ExpectBlocksInOrder;
using word_stage1_fixture::ExpectTextsInOrder;
using word_stage1_fixture::IndexOf;

const char* const kSt3CheckRes = "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ";
const char* const kSt3CheckResLine = "ＺＰ＿ＣＨＥＣＫ＿ＲＥＳ＿ＬＩＮＥ";
const char* const kSt3ShearCheck = "ＺＰ＿ＳＨＥＡＲ＿ＣＨＥＣＫ";
const char* const kSt3ShearCheckLine = "ＺＰ＿ＳＨＥＡＲ＿ＣＨＥＣＫ＿ＬＩＮＥ";
const char* const kSt3Return = "ＳｅｔＲｅｔｕｒｎ";

// The reinforced slope of the figure tests at stage 3 (its own pattern,
// stage-3 slip 3, a circle search) and a writer joined to its stages.
struct Stage3Word {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  stage_figures::StageCase sc;
  CCase* c = sc.c;
  int curStage = 3;
  CStagePrintWord writer;

  Stage3Word() {
    c->AttachCurStage(&curStage);
    // As the stage manager does before a Word report: the members cut by
    // every slip surface.
    c->GetHkPattern(3)->MakeHkKukanAll(c);
    // Members with a shear resistance: the shear check can print.
    c->GetHkPattern(3)->SetTypeSendan(0);
    writer.SetCase(c);
    writer.SetStage(nullptr, nullptr, &sc.st2, &sc.st3, nullptr);
    writer.SetPath((dir.Path() / "").string());
  }
  ~Stage3Word() {
    c->AttachCurStage(nullptr);
    CStageManage::SetPrintFromDlg(0);
    CStageManage::ResetPrintSettings();
  }
  static void Tick(std::initializer_list<int> items) {
    for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(3, i, 0);
    for (int i : items) CStageManage::SetPrnForm(3, i, 1);
  }
  WordCallLog Record() {
    ScopedWordRecorder rec;
    desk->ScriptFile(dir.File("st3.docx").c_str());
    EXPECT_EQ(writer.WordStart(3, 0, 0), 1);
    return std::move(rec.log);
  }
  // A point chosen in the result dialog, the report printed from it.
  CRepPointHokyo* ChoosePoint() {
    CStageManage::SetPrintFromDlg(1);
    auto* p = new CRepPointHokyo;
    chosen.reset(p);
    c->GetStg3RepEng()->SetRepPointSelect(p);
    return p;
  }
  std::unique_ptr<CRepPointHokyo> chosen;
};

// A writer on the recording module for one chapter, with the state a run
// of the report would give it.
struct Stage3Chapter {
  ScopedWordRecorder rec;
  CWordOutModule word;
  CStagePrintWord& w;
  Stage3Chapter(CStagePrintWord& writer, int model, int quake) : w(writer) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    w.m_pWord = &word;
    w.m_nStage = 3;
    w.m_nModel = model;
    w.m_bQuake = quake;
    w.m_bPrnFromDlg = CStageManage::IsPrintFromDlg();
    w.m_nSuberiN = w.m_nSuberiQ = w.m_bPrnFromDlg ? 6 : 3;
    w.m_nLine = 0;
  }
  ~Stage3Chapter() { w.m_pWord = nullptr; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

size_t St3Count(const std::vector<CString>& blocks, const char* name) {
  return static_cast<size_t>(std::count(blocks.begin(), blocks.end(), CString(name)));
}

// The hand-set values of a chosen point: normal and earthquake.
void St3SetPoint(CRepPointHokyo* p) {
  p->SetPoint(CDPoint(12.5, 20.25));
  p->m_radius = 11.0;
  p->m_Fs[0] = 1.05;
  p->m_Fs[1] = 0.95;
  p->m_FsAfter[0] = 1.32;
  p->m_FsAfter[1] = 1.12;
  p->m_S[0] = 100.0;
  p->m_S[1] = 90.0;
  p->m_T[0] = 95.0;
  p->m_T[1] = 110.0;
  p->m_Sr[0] = 25.5;
  p->m_Sr[1] = 33.25;
  p->m_Sh[0] = 20.0;
  p->m_Sh[1] = 21.0;
  p->m_Ss[0] = 5.5;
  p->m_Ss[1] = 12.25;
  p->m_Pr[0] = 14.0;
  p->m_Pr[1] = 40.0;
  p->m_Tau[0] = 14.0;
  p->m_Tau[1] = 30.0;
}

}  // namespace

// The template follows the stage-3 print setting: 0 the reinforcement
// chapters, 1 the search and slice chapters, any other the facing check of
// the case's facing family.
TEST(WordStage3, TemplateByPrintSetting) {
  const struct {
    int setting;
    const char* file;
  } cases[] = {{0, "TAL_HOKYO.docx"}, {1, "TAL_ANTEI.docx"}, {2, nullptr}};
  for (const auto& k : cases) {
    Stage3Word w;
    Stage3Word::Tick({});
    CStageManage::SetPrnWordBoltHan(1, k.setting);
    const WordCallLog log = w.Record();
    const auto opened = log.Of(WordCall::OpenTemplate);
    ASSERT_EQ(opened.size(), 1u);
    const CString wanted = k.file ? CString(k.file) : w.writer.HanTemplateName();
    EXPECT_EQ(opened[0].name, w.dir.File("").c_str() + wanted) << k.setting;
    // Nothing ticked: the end alone, no section block.
    EXPECT_EQ(log.Blocks(), (std::vector<CString>{"Ｅｎｄ"})) << k.setting;
  }
}

// The passes of the per-load-case chapters by the case and the print
// model: "Ｍｏｄｅ" of each check and shear block, the page break between two
// passes, and the calculation blocks (a case without the earthquake check,
// and a temporary slope, take the "＿Ｋ" block).
TEST(WordStage3, PassesByPrintModel) {
  const struct {
    int quake, temporary, choice;
    std::vector<const char*> modes;
    std::vector<const char*> calc;
  } cases[] = {
      {1, 0, 2, {"常時", "地震時"}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ"}},
      {1, 0, 0, {"常時"}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｎ"}},
      {1, 0, 1, {"地震時"}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｑ"}},
      {0, 0, 2, {"常時"}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ"}},
      {1, 1, 2, {"仮設"}, {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ"}},
  };
  for (const auto& k : cases) {
    Stage3Word w;
    w.c->GetStg1EnginePtr()->Quake = k.quake;
    w.c->SetModel(k.temporary);
    CStageManage::SetCommonPrnFlag(4, k.choice);
    Stage3Word::Tick({0, 3, 6});
    const WordCallLog log = w.Record();
    const auto blocks = log.Blocks();
    std::vector<CString> modes, shearModes, resistModes, calc;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i] == kSt3CheckRes) modes.push_back(log.FieldAtBlock(i, "Ｍｏｄｅ"));
      if (blocks[i] == kSt3ShearCheck) shearModes.push_back(log.FieldAtBlock(i, "Ｍｏｄｅ"));
      if (blocks[i] == "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＳＴ３") resistModes.push_back(log.FieldAtBlock(i, "Ｍｏｄｅ"));
      if (blocks[i].Find("ＺＰ＿ＣＡＬＣ＿ＦＳ＿") == 0) calc.push_back(blocks[i]);
    }
    const std::vector<CString> wanted(k.modes.begin(), k.modes.end());
    EXPECT_EQ(modes, wanted) << k.quake << k.temporary << k.choice;
    EXPECT_EQ(shearModes, wanted);
    EXPECT_EQ(resistModes, wanted);
    EXPECT_EQ(calc, std::vector<CString>(k.calc.begin(), k.calc.end()));
    EXPECT_EQ(St3Count(blocks, "ＺＰ＿ＣＡＬＣ＿ＦＳ"), 1u);
    if (k.modes.size() == 2) {
      // The shear passes: 常時, a page break, 地震時.
      const size_t first = IndexOf(blocks, kSt3ShearCheck);
      ASSERT_NE(first, std::string::npos);
      EXPECT_EQ(blocks[first + 1], kSt3Return);
      EXPECT_EQ(blocks[first + 2], "ＺＰ＿ＳＨＥＡＲ");
    }
    worddocs::ExpectAllInTemplate(log, "TAL_HOKYO");
  }
}

// The check, calculation and shear blocks read the chosen point: the
// earthquake pass its earthquake values, Fsp the case's of the load case.
// Fs, Fsp and FsA with the Fs digits (3), S and T with 2 (codes 28, 29), Sr,
// Sh, Ss, Στ and the centre with 3, the radius with 3 (code 63), Pr with the
// Pr digits (1). Pr = Στ = 14.0 is "OK"; Pr 40 > Στ 30 is "OUT".
TEST(WordStage3, ResultPointByHand) {
  Stage3Word w;
  St3SetPoint(w.ChoosePoint());
  w.c->SetPFs(1.2, 0);
  w.c->SetPFs(1.1, 1);
  const struct {
    int loadCase;
    const char *fs, *fsA, *fsp, *s, *t, *sr, *sh, *ss, *pr, *tau, *eva;
  } cases[] = {{0, "1.050", "1.320", "1.200", "100.00", "95.00", "25.500", "20.000", "5.500", "14.0", "14.000", "OK"},
               {1, "0.950", "1.120", "1.100", "90.00", "110.00", "33.250", "21.000", "12.250", "40.0", "30.000", "OUT"}};
  for (const auto& k : cases) {
    Stage3Chapter ch(w.writer, 2, 1);
    w.writer.WordStage2AfterCheckSub(k.loadCase);
    w.writer.WordStage3AfterCheckCalcSub(k.loadCase);
    w.writer.WordStage3ShearSub(k.loadCase);
    const auto blocks = ch.Blocks();
    const size_t check = IndexOf(blocks, kSt3CheckRes);
    ASSERT_NE(check, std::string::npos) << k.loadCase;
    EXPECT_EQ(ch.At(check, "Ｆｓ"), k.fs);
    EXPECT_EQ(ch.At(check, "ＦｓＡ"), k.fsA);
    EXPECT_EQ(ch.At(check, "Ｆｓｐ"), k.fsp);
    EXPECT_EQ(ch.At(check, "Ｘ"), "12.500");
    EXPECT_EQ(ch.At(check, "Ｙ"), "20.250");
    EXPECT_EQ(ch.At(check, "ｒ"), "11.000");
    EXPECT_EQ(ch.At(check, "Ｓ"), k.s);
    EXPECT_EQ(ch.At(check, "Ｔ"), k.t);
    EXPECT_EQ(ch.At(check, "Ｓｒ"), k.sr);
    EXPECT_EQ(ch.At(check, "ＸＭ"), "-");
    const size_t calc = check + 1;
    EXPECT_EQ(ch.At(calc, "ＦｓＡ"), k.fsA);
    EXPECT_EQ(ch.At(calc, "Ｓｈ"), k.sh);
    EXPECT_EQ(ch.At(calc, "Ｓｓ"), k.ss);
    EXPECT_EQ(ch.At(calc, "Ｓ"), k.s);
    const size_t shear = IndexOf(blocks, kSt3ShearCheck);
    ASSERT_NE(shear, std::string::npos);
    EXPECT_EQ(ch.At(shear, "Ａｒｃ"), "円弧すべり");
    EXPECT_EQ(ch.At(shear, "Ｐｒ"), k.pr);
    EXPECT_EQ(ch.At(shear, "τ"), k.tau);
    EXPECT_EQ(ch.At(shear, "Ｅｖａ"), k.eva);
    // Title 4, figure 21, check 11; calculation 6; shear 12 + 11.
    EXPECT_EQ(w.writer.m_nLine, 4 + 21 + 11 + 6 + 12 + 11);
  }
}

// A search by straight lines: the line blocks of 16 lines, the line's first
// point and angle with its middle and head points and second angle when
// set ("-" otherwise), "直線" in the shear text and "選択直線" in the graph.
TEST(WordStage3, LineSearchBlocks) {
  Stage3Word w;
  w.c->GetStg1EnginePtr()->SetRepeatStyle(1);
  CRepPointHokyo* p = w.ChoosePoint();
  St3SetPoint(p);
  p->m_lineInfo.m_pt1 = CDPoint(2.0, 10.0);
  p->m_lineInfo.m_angle1 = 32.5;
  p->m_lineInfo.m_pt2 = CDPoint(18.0, 1.5);
  {
    Stage3Chapter ch(w.writer, 0, 0);
    w.writer.WordStage2AfterCheckSub(0);
    w.writer.WordStage3ShearSub(0);
    w.writer.WordStage3ResistanceGraph();
    const auto blocks = ch.Blocks();
    const size_t check = IndexOf(blocks, kSt3CheckResLine);
    const size_t shear = IndexOf(blocks, kSt3ShearCheckLine);
    ASSERT_NE(check, std::string::npos);
    ASSERT_NE(shear, std::string::npos);
    for (size_t b : {check, shear}) {
      EXPECT_EQ(ch.At(b, "Ｘ"), "2.000");
      EXPECT_EQ(ch.At(b, "Ｙ"), "10.000");
      EXPECT_EQ(ch.At(b, "ｒＡ"), "32.50");
      EXPECT_EQ(ch.At(b, "ＸＨ"), "18.000");
      EXPECT_EQ(ch.At(b, "ＹＨ"), "1.500");
      EXPECT_EQ(ch.At(b, "ＸＭ"), "-");
      EXPECT_EQ(ch.At(b, "ｒＡＨ"), "-");
    }
    EXPECT_EQ(ch.At(shear, "Ａｒｃ"), "直線すべり");
    const size_t graph = IndexOf(blocks, "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ");
    ASSERT_NE(graph, std::string::npos);
    EXPECT_EQ(ch.At(graph, "Ｓｌｉｄｅ"), "選択直線");
    // Check 4 + 21 + 16, shear 12 + 16, graph 1 + 29.
    EXPECT_EQ(w.writer.m_nLine, 4 + 21 + 16 + 12 + 16 + 1 + 29);
    worddocs::ExpectAllInTemplate(ch.rec.log, "TAL_HOKYO");
  }
  // The minimum after reinforcement named for a line search.
  CStageManage::SetPrintFromDlg(0);
  Stage3Chapter ch(w.writer, 0, 0);
  w.writer.WordStage3ShearSub(0);
  EXPECT_EQ(ch.At(IndexOf(ch.Blocks(), kSt3ShearCheckLine), "Ａｒｃ"), "補強後最小安全率直線");
}

// Printing from the dialog without a chosen point: the check, calculation
// and shear blocks are still written, and none shows a value of the block
// written before it (the fields are emptied; the line-only ones read "-").
TEST(WordStage3, MissingPointLeavesNoValueOfTheBlockBefore) {
  Stage3Word w;
  St3SetPoint(w.ChoosePoint());
  w.c->SetPFs(1.2, 0);
  Stage3Chapter ch(w.writer, 0, 0);
  auto writeAll = [&] {
    w.writer.WordStage2AfterCheckSub(0);
    w.writer.WordStage3AfterCheckCalcSub(0);
    w.writer.WordStage3ShearSub(0);
  };
  writeAll();
  w.c->GetStg3RepEng()->SetRepPointSelect(nullptr);
  writeAll();
  const auto blocks = ch.Blocks();
  const struct {
    const char* block;
    std::vector<const char*> fields;
  } cases[] = {{kSt3CheckRes, {"Ｆｓ", "ＦｓＡ", "Ｆｓｐ", "Ｘ", "Ｙ", "ｒ", "Ｓ", "Ｔ", "Ｓｒ"}},
               {"ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ", {"ＦｓＡ", "Ｓｈ", "Ｓｓ", "Ｓ", "Ｔ"}},
               {kSt3ShearCheck, {"Ａｒｃ", "Ｘ", "Ｙ", "ｒ", "Ｐｒ", "τ", "Ｅｖａ"}}};
  for (const auto& k : cases) {
    ASSERT_EQ(St3Count(blocks, k.block), 2u) << k.block;
    size_t second = IndexOf(blocks, k.block);
    second = second + 1 + IndexOf(std::vector<CString>(blocks.begin() + second + 1, blocks.end()), k.block);
    for (const char* f : k.fields) {
      EXPECT_NE(ch.At(IndexOf(blocks, k.block), f), "") << k.block << " " << f;
      EXPECT_EQ(ch.At(second, f), "") << k.block << " " << f;
    }
    EXPECT_EQ(ch.At(second, "ＸＭ"), "-");
  }
}

// Without a stage-3 pattern the chapters write no body ("Ｍｏｄｅ" is still
// set); a chosen member row outside the pattern, or before it, ends the
// resistance pass after its head block; a case without a stage-3 slip
// surface or pattern gets none of the chapters that need them.
TEST(WordStage3, NoPatternAndRowOutsideIt) {
  {
    Stage3Word w;
    for (int row : {3, 7, -1}) {
      CStageManage::SetPrnSiteiZai(1, 1);
      CStageManage::SetPrnZai(1, row);
      Stage3Chapter ch(w.writer, 0, 0);
      w.writer.WordStage3Resistance();
      EXPECT_EQ(ch.Blocks(), (std::vector<CString>{"ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＳＴ３"})) << row;
      EXPECT_EQ(ch.At(0, "Ｍｏｄｅ"), "常時");
    }
  }
  {
    Stage3Word w;
    w.c->SetHkPattern(nullptr, true);
    Stage3Chapter ch(w.writer, 2, 1);
    for (auto chapter : {&CStagePrintWord::WordStage3Resistance, &CStagePrintWord::WordStage3ResistanceList,
                         &CStagePrintWord::WordStage3ResistanceLength, &CStagePrintWord::WordStage3Shear,
                         &CStagePrintWord::WordStage3Result})
      (w.writer.*chapter)();
    // The passes' page break between the load cases only.
    EXPECT_EQ(ch.Blocks(), (std::vector<CString>(4, kSt3Return)));
    w.writer.WordStage3AfterCheck();
    const auto blocks = ch.Blocks();
    EXPECT_EQ(St3Count(blocks, kSt3CheckRes), 0u);
    EXPECT_EQ(blocks.back(), "ＺＰ＿ＣＡＬＣ＿ＦＳ");
  }
  {
    Stage3Word w;
    w.c->SetHkPattern(nullptr, true);
    w.c->SetSuberiST3(3, nullptr);
    Stage3Word::Tick({0, 1, 2, 3, 4, 5, 6, 18});
    const auto blocks = w.Record().Blocks();
    for (const CString& b : blocks)
      EXPECT_TRUE(b == "Ｅｎｄ" || b == kSt3Return || b.Find("ＺＰ＿ＦＯＲＭＵＬＡ") == 0 || b.Find("ＺＰ＿ＳＥＣＴＩＯＮ") == 0)
          << b.str();
  }
}

// The whole reinforcement report on the recording module: the chapters in
// the order of their print items, the graph on a landscape section and the
// chapters after it on portrait ones, every block and field in the template.
TEST(WordStage3, WholeReportInOrder) {
  Stage3Word w;
  w.c->GetStg1EnginePtr()->Quake = 0;
  Stage3Word::Tick({17, 0, 1, 2, 3, 4, 18, 5, 6});
  const WordCallLog log = w.Record();
  ExpectBlocksInOrder(log.Blocks(),
                      {"ＺＰ＿ＣＯＶＥＲ", kSt3Return, "ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＲＥＳ＿ＤＡＮＭＥＮ＿Ｎ",
                       kSt3CheckRes, kSt3Return, "ＺＰ＿ＣＡＬＣ＿ＦＳ", "ＺＰ＿ＣＡＬＣ＿ＦＳ＿Ｋ", kSt3Return, "ＺＰ＿ＴＩＴＬＥ",
                       "ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＳＴＤ＿ＨＥＡＤ", "ＳｐａｃｅＬｉｎｅ２",
                       "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", kSt3Return, "ＺＰ＿ＦＯＲＭＵＬＡ＿ＲＥＳＩＳＴ", kSt3Return,
                       "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＳＴ３", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＮＯ", kSt3Return,
                       "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ＿ＳＴ３", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＮＭＥＮ＿ＮＡ",
                       "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ", "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ２",
                       "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＧＲＡＰＨ＿ＮＡ",
                       "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ２", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＳＴ３",
                       "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＨＥＡＤ", "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＥＮＧＴＨ＿ＰＡＲＡＭ", kSt3Return,
                       "ＺＰ＿ＳＨＥＡＲ", kSt3ShearCheck, "Ｅｎｄ"});
  EXPECT_EQ(log.FieldAtBlock(0, "ＣＯＶＥＲ"), "補強後の安全率照査");
  // The slip surfaces the figures are drawn on: the case's stage-3 one.
  EXPECT_EQ(w.writer.m_nSuberiN, 3);
  EXPECT_EQ(w.writer.m_nSuberiQ, 3);
  worddocs::ExpectAllInTemplate(log, "TAL_HOKYO");
}

// The search and slice report: the stage-3 search input and list (no
// facing check: a page break before the list), then the slice chapters on
// their sections, every block and field in "TAL_ANTEI".
TEST(WordStage3, SearchAndSliceReportInOrder) {
  Stage3Word w;
  w.c->GetStg1EnginePtr()->Quake = 0;
  CRepEngine* e = w.c->GetStg3RepEng();
  e->SetResultMesh(Stage3ListMesh({{1.0, 50, 1.25, 10, NO_VALUE, -1, 3}, {1.2, 40, 1.3, 20, 8, 0, -1}}));
  e->GetSerial(true);
  CStageManage::SetPrnWordBoltHan(1, 1);
  Stage3Word::Tick({7, 9, 8, 10});
  const WordCallLog log = w.Record();
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＯＵＴＰＵＴ", kSt3Return,
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＩＳＯＬＩＮＥ＿Ｎ",
                               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ３",
                               "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ", kSt3Return, "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｎ",
                               "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３", "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ", kSt3Return,
                               "ＺＰ＿ＳＬＩＣＥ＿ＤＥＴＡＩＬ＿ＩＭＡＧＥ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"), std::string::npos);
  worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
}

// Word output of the stage-3 report through the stage manager leaves the
// case's current registered slip as it was, though the resistance list
// makes the stage-3 slip current for its table.
TEST(WordStage3, ManagerPutsBackTheCurrentSlip) {
  Stage3Word w;
  CStageManage manage;
  manage.SetCasePtr(w.c);
  CStageManage::SetPrnStage(3);
  Stage3Word::Tick({4});
  w.c->SetCurABC(1);
  ScopedWordRecorder rec;
  w.desk->ScriptFile(w.dir.File("st3.docx").c_str());
  EXPECT_EQ(manage.SetInsatuWord(w.c, nullptr, "", 0, 0), 1);
  EXPECT_NE(IndexOf(rec.log.Blocks(), "ＺＰ＿ＲＥＳＩＳＴＡＮＣＥ＿ＬＩＳＴ＿ＳＴ３"), std::string::npos);
  EXPECT_EQ(w.c->GetCurABC(), 1);
  CStageManage::SetPrnStage(-1);
}

// The facing-check branch: the list's pages landscape without a section
// block, the report and bar list after the portrait section, the document
// closed portrait (the stage answers every item: the case has no facing
// results, so the facing chapters themselves write nothing here).
TEST(WordStage3, FacingBranchOrientation) {
  struct EveryItemStage3 : CStage3 {
    int CanPrint(int) override { return 1; }
  };
  Stage3Word w;
  EveryItemStage3 stage;
  stage.SetCasePtr(w.c);
  w.writer.SetStage(nullptr, nullptr, &w.sc.st2, &stage, nullptr);
  CStageManage::SetPrnWordBoltHan(1, 2);
  Stage3Word::Tick({14, 15, 16});
  const WordCallLog log = w.Record();
  const auto orientations = log.Of(WordCall::SetOrientation);
  ASSERT_FALSE(orientations.empty());
  EXPECT_EQ(orientations[0].ints, std::vector<int>{2});
  EXPECT_EQ(log.Blocks(), (std::vector<CString>{"ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ", "Ｅｎｄ"}));
  EXPECT_EQ(w.writer.m_nOrient, 1);
}

// SERAC's two stage-3 slip surfaces (4 normal, 5 earthquake): print model 2
// writes a table of each with a page break between, under models 0 and 1
// and the print model put back; without surface 5 both passes are on 4 and
// one table is written. From the dialog one table of the chosen slip.
TEST(WordStage3, SeracSliceTables) {
  const struct {
    bool slip5;
    bool fromDlg;
    std::vector<const char*> captions;
    std::vector<const char*> figures;
  } cases[] = {
      {true, false, {"(常時 - 安全率照査)", "(地震時 - 安全率照査)"}, {"ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｎ", "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｑ"}},
      {false, false, {"(安全率照査)"}, {"ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿Ｎ"}},
  };
  for (const auto& k : cases) {
    Stage3Word w;
    w.c->SetKohoType(3);
    w.c->GetStg1EnginePtr()->Quake = 1;
    CStageManage::SetCommonPrnFlag(4, 2);
    CStageManage::SetPrnWordBoltHan(1, 1);
    w.c->SetSuberiST3(4, stage_figures::Slip({{2, 10}, {13, 3}, {19, -1}, {23, 0}}));
    if (k.slip5) w.c->SetSuberiST3(5, stage_figures::Slip({{3, 10}, {12, 3}, {23, 0}}));
    Stage3Word::Tick({9, 8});
    const WordCallLog log = w.Record();
    EXPECT_EQ(w.writer.m_nSuberiN, 4);
    EXPECT_EQ(w.writer.m_nSuberiQ, k.slip5 ? 5 : 4);
    // The passes: the earthquake one on the earthquake surface, the normal
    // and temporary ones on the normal surface.
    EXPECT_EQ(w.writer.Stage3SlipIndex(1), k.slip5 ? 5 : 4);
    EXPECT_EQ(w.writer.Stage3SlipIndex(0), 4);
    EXPECT_EQ(w.writer.Stage3SlipIndex(2), 4);
    EXPECT_EQ(w.writer.m_nModel, 2);
    const auto blocks = log.Blocks();
    std::vector<CString> coord, param, figures;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i] == "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ") coord.push_back(log.FieldAtBlock(i, "（ＳｕｂＴｉｔｌｅ）"));
      if (blocks[i] == "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ") param.push_back(log.FieldAtBlock(i, "（ＳｕｂＴｉｔｌｅ）"));
      if (blocks[i].Find("ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿") == 0 && blocks[i] != "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ")
        figures.push_back(blocks[i]);
    }
    const std::vector<CString> captions(k.captions.begin(), k.captions.end());
    EXPECT_EQ(coord, captions) << k.slip5;
    EXPECT_EQ(param, captions) << k.slip5;
    EXPECT_EQ(figures, std::vector<CString>(k.figures.begin(), k.figures.end()));
    worddocs::ExpectAllInTemplate(log, "TAL_ANTEI");
  }
  // From the result dialog: the chosen slip, named by the print model.
  Stage3Word w;
  w.c->GetStg1EnginePtr()->Quake = 1;
  w.ChoosePoint();
  w.c->SetSuberiRep(stage_figures::Slip({{2, 10}, {13, 3}, {19, -1}, {23, 0}}));
  CStageManage::SetCommonPrnFlag(4, 0);
  Stage3Chapter ch(w.writer, 0, 1);
  w.writer.WordStage3RepeatSliceParam();
  w.writer.WordStage3RepeatSliceCoord();
  const auto blocks = ch.Blocks();
  ASSERT_NE(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＳＥＬ"), std::string::npos);
  EXPECT_EQ(ch.At(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＰＡＲＡＭ＿ＴＩＴＬＥ"), "（ＳｕｂＴｉｔｌｅ）"), "(常時 - 安全率照査)");
  EXPECT_EQ(ch.At(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＤＡＮＭＥＮ＿ＴＩＴＬＥ"), "Ｓｌｉｄｅ"), "安全率照査円弧(常時)");
  EXPECT_EQ(ch.At(IndexOf(blocks, "ＺＰ＿ＳＬＩＣＥ＿ＣＯＯＲＤ＿ＴＩＴＬＥ"), "（ＳｕｂＴｉｔｌｅ）"), "(安全率照査)");
}

// The written reinforcement report reads in block order; the graph's
// section is landscape and the document ends portrait.
TEST(WordStage3, DocumentInBlockOrder) {
  Stage3Word w;
  w.c->GetStg1EnginePtr()->Quake = 0;
  Stage3Word::Tick({17, 0, 18, 6});
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOKYO"), w.dir.File("TAL_HOKYO.docx"));
  w.desk->ScriptFile(w.dir.File("st3.docx").c_str());
  ASSERT_EQ(w.writer.WordStart(3, 0, 0), 1);
  EXPECT_TRUE(w.ui->Shown().empty());
  worddocs::Package p = worddocs::ReadPackage(w.dir.File("st3.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  ASSERT_TRUE(part);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
  ExpectTextsInOrder(texts, {"補強後の安全率照査", "【補強後最小安全率円弧 (常時)】", "[補強前 Fs|", "補強後の安全率の計算",
                             "　Fs = (ΣS + ΣSh + ΣSs) / ΣT", "12. せん断に対する検討 (常時)",
                             "[すべり面|補強後最小安全率円弧|"});
  const pugi::xpath_node_set sections = doc.select_nodes("//w:sectPr");
  ASSERT_GE(sections.size(), 2u);
  bool landscape = false;
  for (const pugi::xpath_node& s : sections)
    landscape = landscape || std::string(s.node().child("w:pgSz").attribute("w:orient").value()) == "landscape";
  EXPECT_TRUE(landscape);
  EXPECT_STRNE(sections[sections.size() - 1].node().child("w:pgSz").attribute("w:orient").value(), "landscape");
}

// A stage-3 search whose slip surface is not registered (its registration
// forgotten, as the result list does): the reinforcement report asked for
// its results has none of them, since they stand on that slip, and lists
// the search after the arrangement, as the printed report does, in the
// stability report's words; it was the cover and the member tables alone.
// Asked for the arrangement only, it writes the arrangement only.
TEST(WordStage3, SearchWithoutRegisteredSlipListsTheSearch) {
  Stage3Word w;
  w.c->GetStg1EnginePtr()->Quake = 0;
  CRepEngine* e = w.c->GetStg3RepEng();
  e->SetResultMesh(Stage3ListMesh({{1.0, 50, 1.25, 10, NO_VALUE, -1, 3}, {1.2, 40, 1.3, 20, 8, 0, -1}}));
  e->GetSerial(true);
  w.c->GetStg3EnginePtr()->ClearEnkoInfo(w.c, 3, true);
  ASSERT_EQ(w.c->GetSuberiST3(3), nullptr);
  CStageManage::SetPrnWordBoltHan(1, 0);
  Stage3Word::Tick({17, 0, 1, 2, 3, 4, 5, 6, 18});
  const WordCallLog log = w.Record();
  const auto opened = log.Of(WordCall::OpenTemplate);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].name, w.dir.File("TAL_ANTEI.docx").c_str());
  const auto blocks = log.Blocks();
  ExpectBlocksInOrder(blocks, {"ＺＰ＿ＣＯＶＥＲ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＤＡＮＭＥＮ", "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ", kSt3Return,
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＴＩＴＬＥ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＴＩＴＬＥ",
                               "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ", "Ｅｎｄ"});
  EXPECT_EQ(IndexOf(blocks, kSt3CheckRes), std::string::npos);
  // No row is marked as the registered slip's.
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i] == "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＬＩＳＴ＿ＤＡＴＡ") {
      EXPECT_EQ(log.FieldAtBlock(i, "Ｒｅｇ"), "") << i;
    }

  // The written document: the member tables, then the search's conditions
  // and its list.
  for (const char* t : {"TAL_HOKYO", "TAL_ANTEI"})
    worddocs::PackTemplate(worddocs::TemplateFolder(t), w.dir.File(std::string(t) + ".docx"));
  w.desk->ScriptFile(w.dir.File("st3_written.docx").c_str());
  ASSERT_EQ(w.writer.WordStart(3, 0, 0), 1);
  EXPECT_TRUE(w.ui->Shown().empty());
  const std::vector<std::string> texts = worddocs::DocumentParagraphs(w.dir.File("st3_written.docx"));
  ExpectTextsInOrder(texts, {"補強後の安全率照査", "(2) 補強材の配置", "補強後の繰り返し計算 入力条件",
                             "補強後の繰り返し計算 計算結果一覧【常時】", "[No.|登録|"});

  // The arrangement asked for alone.
  Stage3Word::Tick({1});
  const auto only = w.Record().Blocks();
  EXPECT_NE(IndexOf(only, "ＺＰ＿ＡＲＲＡＮＧＥ＿ＲＥＳ＿ＨＥＡＤ"), std::string::npos);
  EXPECT_EQ(IndexOf(only, "ＺＰ＿ＲＥＰＥＡＴ＿ＡＦＴＥＲ＿ＩＮＰ＿ＴＩＴＬＥ"), std::string::npos);
}
