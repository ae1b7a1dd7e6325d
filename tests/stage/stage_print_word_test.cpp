// The Word report writer: field texts, page fitting, contents and slip
// names, default document names, the run (save question, module start,
// case flags), the named figures and the display state they borrow, and a
// document written through the writer's services from a small template.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/cp932.h"
#include "platform/core/desktop.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/test_util.h"
#include "tests/support/view_fixture.h"
#include "tests/support/word_docs.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct PrintSettingsGuard {
  PrintSettingsGuard() { CStageManage::ResetPrintSettings(); }
  ~PrintSettingsGuard() { CStageManage::ResetPrintSettings(); }
};

// A writer connected to a recording module, as inside WordStart.
struct RecordingWriter {
  RecordingWriter() {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
  }
  ~RecordingWriter() { writer.m_pWord = nullptr; }
  ScopedWordRecorder rec;
  CWordOutModule word;
  CStagePrintWord writer;
};

TEST(StagePrintWordFormat, IntegersWithAndWithoutGroups) {
  struct Case {
    int value;
    int blank;
    const char* plain;
    const char* grouped;
  };
  const Case cases[] = {
      {0, 0, "", ""},              // the blank value
      {0, -1, "0", "0"},
      {999, -1, "999", "999"},
      {1000, -1, "1000", "1,000"},
      {-1234, -1, "-1234", "-1,234"},
      {-123456, -1, "-123456", "-123,456"},  // the sign stays before the groups
      {1234567, -1, "1234567", "1,234,567"},
      {1000000, -1, "1000000", "1,000,000"},
      {-2147483647 - 1, -1, "", ""},  // the smallest int is no value
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStagePrintWord::SetWordInt(c.value, c.blank), c.plain) << c.value;
    EXPECT_EQ(CStagePrintWord::SetWordComma3(c.value, c.blank), c.grouped) << c.value;
  }
}

TEST(StagePrintWordFormat, NumbersTextsAndDigits) {
  // Unit code 61 has no decimals, 62 one, 47 three, 65 four.
  EXPECT_EQ(CStagePrintWord::SetWordDbl(12.5, 61), Format("%.0f", 12.5));
  EXPECT_EQ(CStagePrintWord::SetWordDbl(1.25, 62), Format("%.1f", 1.25));
  EXPECT_EQ(CStagePrintWord::SetWordDbl(1.23456, 47), "1.235");
  EXPECT_EQ(CStagePrintWord::SetWordDbl(-0.5, 65), "-0.5000");
  for (int code : {0, 47, 61, 62, 65}) {
    EXPECT_EQ(CStagePrintWord::SetWordDbl(-9e32, code), "");
    EXPECT_EQ(CStagePrintWord::SetWordDbl(9e32, code), "");
  }
  EXPECT_EQ(CStagePrintWord::SetWordStr("a<b>c<d"), "a&lt;b&gt;c&lt;d");
  EXPECT_EQ(CStagePrintWord::SetWordStr("Ａ&Ｂ <工区>"), "Ａ&amp;Ｂ &lt;工区&gt;");
  EXPECT_EQ(CStagePrintWord::SetWordStr("&lt;"), "&amp;lt;");  // a typed entity stays as typed
  // The module reads the helper's text back exactly once.
  EXPECT_EQ(plat::WordFieldText(CStagePrintWord::SetWordStr("a<b & c>&lt;")), "a<b & c>&lt;");
  EXPECT_EQ(CStagePrintWord::GetFullCharNum(7), "７");
  EXPECT_EQ(CStagePrintWord::GetFullCharNum(12), "１２");
  EXPECT_EQ(CStagePrintWord::GetFullCharNum(105), "１０５");
  EXPECT_EQ(CStagePrintWord::GetFullCharNum(0), "０");
  EXPECT_NEAR(CStagePrintWord::TanFai(45), 1.0, 1e-10);
  EXPECT_EQ(CStagePrintWord::TanFai(-9e32), -9e32);
  EXPECT_EQ(CStagePrintWord::TanFai(9e32), 9e32);
}

TEST(StagePrintWordPage, PageReturnsAndBlankLines) {
  struct Case {
    int line;
    int limit;
    int blanks;
    std::vector<CString> blocks;
    int lineAfter;
  };
  const CString br = "ＳｅｔＲｅｔｕｒｎ";
  const CString sp = "ＳｐａｃｅＬｉｎｅ２";
  const Case cases[] = {
      {0, 0, 1, {}, 0},          // top of a page: nothing
      {5, 0, 1, {br}, 0},        // a fresh page for the next chapter
      {32, 32, 2, {sp, sp}, 34},  // still fits: two blank lines
      {33, 32, 2, {br}, 0},      // does not fit: page break
      {10, 41, 0, {}, 10},
  };
  for (const Case& c : cases) {
    RecordingWriter w;
    w.writer.m_nLine = c.line;
    w.writer.CheckPageReturn(c.limit, c.blanks);
    EXPECT_EQ(w.rec.log.Blocks(), c.blocks) << c.line << "/" << c.limit;
    EXPECT_EQ(w.writer.m_nLine, c.lineAfter) << c.line << "/" << c.limit;
  }
}

TEST(StagePrintWordPage, OrientationChangesAndMargins) {
  RecordingWriter w;
  CStagePrintWord& p = w.writer;
  // The first declaration inserts no section block: it records the
  // orientation and turns the pages being written.
  p.m_nLine = 12;
  p.CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  EXPECT_TRUE(w.rec.log.Blocks().empty());
  EXPECT_EQ(p.m_nOrient, 2);
  EXPECT_EQ(p.m_nLine, 12);
  ASSERT_EQ(w.rec.log.Of(WordCall::SetOrientation).size(), 1u);
  w.rec.log.calls.clear();
  p.CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  EXPECT_TRUE(w.rec.log.Blocks().empty());
  p.CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３");
  EXPECT_EQ(w.rec.log.Blocks(), std::vector<CString>{"ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３"});
  EXPECT_EQ(p.m_nLine, 0);
  EXPECT_EQ(p.m_nOrient, 1);

  // Margins in mm to twips, truncated: 20 mm * 56.7 = 1134, 15.5 mm = 878.85 -> 878,
  // 25.4 mm = 1440.18 -> 1440, 10 mm = 567, 0.
  p.m_nLine = 7;
  p.SetPageMargin(1, 20, 20, 15.5, 25.4, 10, 10, 0);
  const auto setups = w.rec.log.Of(WordCall::PageSetup);
  ASSERT_EQ(setups.size(), 1u);
  EXPECT_EQ(setups[0].ints, (std::vector<int>{2, 1134, 1134, 878, 1440, 567, 567, 0}));
  ASSERT_EQ(w.rec.log.Of(WordCall::SetOrientation).size(), 1u);
  EXPECT_EQ(w.rec.log.Of(WordCall::SetOrientation)[0].ints, std::vector<int>{2});
  EXPECT_EQ(p.m_nLine, 0);
  EXPECT_EQ(p.m_nOrient, 1);  // the page set-up leaves the declared orientation
  p.PagePort();
  EXPECT_EQ(w.rec.log.Of(WordCall::SetOrientation)[1].ints, std::vector<int>{1});
}

TEST(StagePrintWordContents, TitlesWithLeaders) {
  // 12 full-width characters: 24 bytes, 40 - 12 = 28 leaders.
  std::string leaders28;
  for (int i = 0; i < 28; ++i) leaders28 += "・";
  EXPECT_EQ(CStagePrintWord::MokujiWithLeaders("補強材の配置仕様と各補強"), "補強材の配置仕様と各補強 " + leaders28);
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "長";
  EXPECT_EQ(CStagePrintWord::MokujiWithLeaders(forty), forty + " ");
  EXPECT_EQ(CStagePrintWord::MokujiWithLeaders(forty + "長"), forty + "長 ");
  // Half-width characters count half: "ABCD" is 2 places, 38 leaders.
  EXPECT_EQ(SjisLength(CStagePrintWord::MokujiWithLeaders("ABCD").str()), 4 + 1 + 38 * 2);

  CStagePrintWord writer;
  EXPECT_EQ(writer.GetMokujiName(2, 0), "");  // no stage-0 object
  EXPECT_EQ(writer.IsEnable(2, 0), 0);
  CStage0 stage0;
  writer.SetStage(&stage0, nullptr, nullptr, nullptr, nullptr);
  // "土質条件": 4 characters, 36 leaders.
  std::string leaders36;
  for (int i = 0; i < 36; ++i) leaders36 += "・";
  EXPECT_EQ(writer.GetMokujiName(2, 0), "土質条件 " + leaders36);
  EXPECT_EQ(writer.GetMokujiName(4, 1).Left(12), "検討結果");
  EXPECT_EQ(writer.GetMokujiName(3, 8), "");
  EXPECT_EQ(writer.GetMokujiName(1, 0), "");
}

TEST(StagePrintWordContents, SectionsThatApply) {
  CCase c;
  CStage0 stage0;
  CStagePrintWord writer;
  writer.SetCase(&c);
  writer.SetStage(&stage0, nullptr, nullptr, nullptr, nullptr);
  c.GetStg1EnginePtr()->Quake = 1;
  c.GetStg1EnginePtr()->Model = 0;
  EXPECT_EQ(writer.IsEnable(2, 0), 1);
  EXPECT_EQ(writer.IsEnable(2, 10), 0);  // no load
  EXPECT_EQ(writer.IsEnable(2, 11), 1);
  c.GetStg1EnginePtr()->Model = 1;       // temporary slope: no seismic coefficient
  EXPECT_EQ(writer.IsEnable(2, 11), 0);
  EXPECT_EQ(writer.IsEnable(3, 6), 0);   // no stage-3 slip surface
  EXPECT_EQ(writer.IsEnable(3, 7), 0);   // no facing check computed
  EXPECT_EQ(writer.IsEnable(4, 0), 0);   // no stage-4 results
  EXPECT_EQ(writer.IsEnable(9, 0), 1);
}

TEST(StagePrintWordContents, SlipSurfaceNames) {
  CCase c;
  CStagePrintWord writer;
  writer.SetCase(&c);
  c.GetStg1EnginePtr()->RepeatStyle = 0;
  EXPECT_EQ(writer.slideName0(0), "円弧A");
  EXPECT_EQ(writer.slideName1(0), "<円弧A>");
  EXPECT_EQ(writer.slideName2(0), "(円弧A)");
  EXPECT_EQ(writer.slideName2L(0), "(円弧A");
  EXPECT_EQ(writer.slideName2R(0), "円弧A)");
  EXPECT_EQ(writer.slideName2Z(0), "（円弧A）");
  c.GetStg1EnginePtr()->RepeatStyle = 1;
  EXPECT_EQ(writer.slideName2Z(1), "（直線B）");
  EXPECT_EQ(writer.slideName0(2), "直線C");
  EXPECT_EQ(writer.slideName0(3), "");
  EXPECT_EQ(writer.slideName0(-1), "");
  EXPECT_EQ(writer.slideName1(3), "<>");

  RecordingWriter w;
  w.writer.SetCase(&c);
  w.writer.WordRepType();
  c.GetStg1EnginePtr()->RepeatStyle = 0;
  w.writer.WordRepType();
  const auto fields = w.rec.log.Of(WordCall::SetField);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].name, "ＲｅｐＴｙｐｅ");
  EXPECT_EQ(fields[0].text, "直線");
  EXPECT_EQ(fields[1].text, "円弧");
}

TEST(StagePrintWordRun, DefaultDocumentNames) {
  CCase c;
  c.SetName("法面/A:1");
  CStagePrintWord writer;
  struct Case {
    int stage;
    int type;
    const char* title;
  };
  const Case cases[] = {{0, 1, "概算工事費"},        {3, 2, "概算工事費"},  {0, 3, "施工日数"},
                        {0, 4, "のり面工低減係数"},  {2, 5, "のり面工計算書"}, {1, 6, "枠荷重計算書"},
                        {0, 0, "報告書"},            {1, 0, "安定解析"},    {2, 0, "補強材の配置"},
                        {3, 0, "補強後の安全率照査"}, {4, 0, "施工中の安定解析"}};
  for (const Case& k : cases) {
    writer.SetCase(nullptr);
    EXPECT_EQ(writer.GetDefFileName(k.stage, k.type), k.title);
    writer.SetCase(&c);
    EXPECT_EQ(writer.GetDefFileName(k.stage, k.type), CString(k.title) + "_法面／A：1");
  }
  EXPECT_EQ(writer.GetDefFileName(5, 0), "");
  EXPECT_EQ(writer.GetDefFileName(-1, 0), "");
}

class StagePrintWordRunTest : public ::testing::Test {
 protected:
  PrintSettingsGuard guard_;
  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  testutil::ScratchDir dir_;
  CCase case_;
  CStagePrintWord writer_;
  void SetUp() override { writer_.SetCase(&case_); }
};

TEST_F(StagePrintWordRunTest, CancelledSaveQuestionStartsNothing) {
  ScopedWordRecorder rec;
  desktop_->ScriptFile("");
  EXPECT_EQ(writer_.WordStart(1, 0, 0), -1);
  EXPECT_TRUE(rec.log.calls.empty());
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  const FileChoice& choice = desktop_->FileChoices()[0];
  EXPECT_FALSE(choice.open);
  EXPECT_EQ(choice.defaultExt, "docx");
  EXPECT_EQ(choice.filter, "Wordファイル形式(*.docx)|*.docx|すべて|*.*||");
  EXPECT_EQ(writer_.m_pWord, nullptr);
}

TEST_F(StagePrintWordRunTest, AModuleThatCannotStartIsTold) {
  plat::ScopedWordOutput none{plat::WordOutputFactory()};
  desktop_->ScriptFile(dir_.File("a.docx").c_str());
  EXPECT_EQ(writer_.WordStart(1, 0, 0), 0);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "Word出力モジュールが起動できません");
  EXPECT_EQ(writer_.m_pWord, nullptr);
  EXPECT_FALSE(plat::FileExists(dir_.File("a.docx").c_str()));
}

TEST_F(StagePrintWordRunTest, AStageReportTakesTheCaseFlags) {
  struct Case {
    int printModel;  // the print dialog's choice
    int temporary;
    int quake;
    int expected;
  };
  const Case cases[] = {
      {2, 0, 1, 2}, {1, 0, 1, 1}, {2, 0, 0, 0},  // without earthquake: normal only
      {2, 1, 1, 3},                              // a temporary slope is its own model
  };
  for (const Case& k : cases) {
    ScopedWordRecorder rec;
    CStageManage::SetCommonPrnFlag(4, k.printModel);
    case_.GetStg1EnginePtr()->Model = k.temporary;
    case_.GetStg1EnginePtr()->Quake = k.quake;
    desktop_->ScriptFile(dir_.File("a.docx").c_str());
    writer_.m_nLine = 9;
    writer_.m_nOrient = 2;
    // The stage-3 report with nothing ticked is its end alone: the page
    // count and orientation start afresh, so no section block closes it.
    EXPECT_EQ(writer_.WordStart(3, 0, 0), 1);
    EXPECT_EQ(writer_.m_nModel, k.expected);
    EXPECT_EQ(writer_.m_nPrnType, k.expected);
    EXPECT_EQ(writer_.m_bKasetu, k.temporary);
    EXPECT_EQ(writer_.m_nLine, 0);
    EXPECT_EQ(rec.log.Blocks(), (std::vector<CString>{"Ｅｎｄ"}));
    EXPECT_EQ(writer_.m_nStage, 3);
    EXPECT_EQ(rec.log.Of(WordCall::SaveAs).size(), 1u);
  }
  // A stage outside 0-4 writes nothing and tells nothing.
  ScopedWordRecorder rec;
  ui_->ClearShown();
  desktop_->ScriptFile(dir_.File("a.docx").c_str());
  EXPECT_EQ(writer_.WordStart(7, 0, 0), 0);
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_TRUE(rec.log.calls.empty());
}

TEST_F(StagePrintWordRunTest, RegisteredArcBIsLeftOutOnATemporarySeracSlope) {
  CStg1Engine* e = case_.GetStg1EnginePtr();
  e->Repeat = 1;
  for (int i = 0; i < 3; ++i) {
    auto* arc = new CSpSuberi;
    arc->Add(0, 10);
    arc->Add(5, 5);
    case_.SetSuberiST1(i, arc, true);
  }
  for (int serac : {0, 1}) {
    ScopedWordRecorder rec;
    case_.SetKohoType(serac ? 3 : 0);
    e->Model = 1;
    desktop_->ScriptFile(dir_.File("a.docx").c_str());
    writer_.WordStart(2, 0, 0);
    EXPECT_EQ(writer_.m_nArcA, 1);
    EXPECT_EQ(writer_.m_nArcB, serac ? 0 : 1);
    EXPECT_EQ(writer_.m_nArcC, 1);
  }
}

// The pictures come in the shape asked for: pixel for pixel, but for the
// section pictures, drawn at two pixels to the unit of a figure whose
// labels stand as large as printed: one their page narrows to its text
// (wider than 170 mm at 96 dpi on a portrait page, 257 mm on a landscape
// one) 850 units across a portrait page's text, the 1240-pixel figures of
// the landscape pages in their own units, one that fits (the design
// flow's) in its own units.
TEST_F(StagePrintWordRunTest, NamedFiguresComeAtTheirSizes) {
  struct Case {
    int stage;
    const char* name;
    int width;
    int height;
    int pixelsAcross, pixelsDown;
  };
  const Case cases[] = {
      {0, "DANMEN_FLOW", 640, 473, 1280, 946},
      {0, "DIAGRAM_SPECIF_CFAI", 500, 450, 500, 450},
      {0, "DANMEN_SOIL", 960, 600, 1700, 1062},
      {1, "DANMEN_ISOLINE_N", 960, 680, 1700, 1204},
      {1, "DANMEN_SLICE_A", 1240, 760, 2480, 1520},
      {1, "DIAGRAM_REPREV_CFAI", 500, 400, 500, 400},
      {2, "GRAPH_MYU", 600, 350, 600, 350},
      {2, "GRAPH_EFFECT", 640, 360, 640, 360},
      {4, "DANMEN_WORKING_3", 1240, 760, 2480, 1520},
      {3, "danmen_result_n", 960, 600, 960, 600},
      {9, "DANMEN_SOIL", 960, 600, 1700, 1062},  // unknown: a white picture all the same
  };
  RecordingWriter w;
  w.writer.SetCase(&case_);
  for (const Case& k : cases) {
    w.writer.m_nStage = k.stage;
    w.writer.CreateBitmapWord(k.name, CRect(0, 0, k.width, k.height));
    EXPECT_TRUE(w.writer.m_bitmap.IsEmpty()) << k.name;  // handed over at once
  }
  const auto pictures = w.rec.log.Of(WordCall::InsertPicture);
  ASSERT_EQ(pictures.size(), std::size(cases));
  for (size_t i = 0; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].name, cases[i].name);
    EXPECT_EQ(pictures[i].ints, (std::vector<int>{cases[i].pixelsAcross, cases[i].pixelsDown})) << cases[i].name;
    EXPECT_EQ(w.rec.log.pictures[i].GetPixel(cases[i].width / 2, cases[i].height / 2), RGB(255, 255, 255));
  }
  w.writer.DeleteBitmap();
  EXPECT_TRUE(w.writer.m_bitmap.IsEmpty());
}

TEST_F(StagePrintWordRunTest, ContourModelIsSwitchedAndPutBack) {
  CRepKey* key = case_.GetStg1RepEng()->GetRepKey();
  ASSERT_NE(key, nullptr);
  key->m_nContourCase = 1;
  writer_.SetReContour1(1, 1);  // already earthquake: nothing saved
  EXPECT_EQ(writer_.m_nBackupContour, -1);
  writer_.SetReContour1(0, 1);
  EXPECT_EQ(key->m_nContourCase, 1);
  writer_.SetReContour1(1, 0);  // to normal, earthquake saved
  EXPECT_EQ(key->m_nContourCase, 0);
  EXPECT_EQ(writer_.m_nBackupContour, 1);
  writer_.SetReContour1(0, 0);
  EXPECT_EQ(key->m_nContourCase, 1);
  EXPECT_EQ(writer_.m_nBackupContour, -1);
}

TEST_F(StagePrintWordRunTest, RegisteredArcsHiddenAndLabelled) {
  CStg1Engine* e = case_.GetStg1EnginePtr();
  e->Repeat = 1;
  e->RepeatStyle = 0;
  CSpSuberi* arcs[3];
  for (int i = 0; i < 3; ++i) {
    arcs[i] = new CSpSuberi;
    arcs[i]->Add(0, 10);
    arcs[i]->Add(i == 2 ? 4 : 5, 5);  // A and B share their label point
    arcs[i]->Add(10, 0);
    case_.SetSuberiST1(i, arcs[i], true);
  }
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 15, 15, -5, 400, 400);

  writer_.SetBackupABC(1, true, false, false);
  EXPECT_EQ(case_.GetSuberiST1(0), arcs[0]);
  EXPECT_EQ(case_.GetSuberiST1(1), nullptr);
  EXPECT_EQ(case_.GetSuberiST1(2), nullptr);
  writer_.SetRepeatABC(&view);
  auto texts = dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[0].color, RGB(255, 0, 0));
  writer_.SetBackupABC(0, true, false, false);
  EXPECT_EQ(case_.GetSuberiST1(1), arcs[1]);
  EXPECT_EQ(case_.GetSuberiST1(2), arcs[2]);
  EXPECT_EQ(writer_.m_pBackup[1], nullptr);

  // All three: B's label point is A's, so B moves 12 pixels right (its
  // letter and half a letter between); C has its own.
  CRecordingDC dc2;
  view.m_pDC = &dc2;
  writer_.SetRepeatABC(&view);
  texts = dc2.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  const CPoint a = view.LPtoDP(arcs[0]->GetAt(1));
  EXPECT_EQ(texts[0].pts[0], CPoint(a.x, a.y + 5));
  EXPECT_EQ(texts[1].pts[0], CPoint(a.x + 12, a.y + 5));
  EXPECT_EQ(texts[2].text, "C");
  EXPECT_EQ(dc2.GetTextColor(), RGB(0, 0, 0));
  CSpSuberi::SetShowABC(showABC);
}

// A document written through the writer's services from the test template:
// two blocks, three fields (one a free text), a figure, a page fit and an
// orientation change.
TEST_F(StagePrintWordRunTest, WritesADocumentThroughTheModule) {
  const std::string tpl = dir_.File("TwoBlocks.docx");
  worddocs::PackTemplate(worddocs::DataFolder("TwoBlocks"), tpl);
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  writer_.m_pWord = &word;
  writer_.m_nStage = 0;
  word.OpenTemplate(tpl.c_str(), TRUE);
  writer_.CheckPageOrient(1, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ３");
  word.SetField("Ｔｉｔｌｅ", CStagePrintWord::SetWordStr("<補強> & 照査").c_str());
  word.SetField("Ｎａｍｅ", CStagePrintWord::GetFullCharNum(105).c_str());
  word.SetField("Ｖａｌｕｅ", CStagePrintWord::SetWordComma3(-1234, -1).c_str());
  word.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  writer_.m_nLine += 2;
  writer_.CreateBitmapWord("DANMEN_SOIL", CRect(0, 0, 960, 600));
  writer_.CheckPageReturn(32, 1);  // line 2: one blank line
  word.InsertBlock("ＺＰ＿ＴＡＢＬＥ");
  writer_.m_nLine += 20;
  writer_.CheckPageOrient(2, "ＺＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１");
  word.InsertBlock("ＺＰ＿ＴＩＴＬＥ");
  word.InsertBlock("Ｅｎｄ");
  const std::string out = dir_.File("報告書_test.docx");
  EXPECT_EQ(word.SaveAs(out.c_str()), 1);
  writer_.m_pWord = nullptr;
  EXPECT_TRUE(ui_->Shown().empty());

  worddocs::Package p = worddocs::ReadPackage(out);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
  const std::vector<std::string> expected = {"表題 <補強> & 照査", "件名: １０５", "", "[安全率|-1,234]", "",
                                             "表題 <補強> & 照査", "件名: １０５", "以上"};
  EXPECT_EQ(worddocs::ParagraphTexts(doc), expected);
  EXPECT_EQ(doc.select_nodes("//w:drawing").size(), 1u);
  EXPECT_TRUE(p.Part("word/media/talusk_image1.png"));
  EXPECT_EQ(doc.select_nodes("//w:p/w:pPr/w:sectPr").size(), 1u);  // the portrait section ends before the landscape one
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
