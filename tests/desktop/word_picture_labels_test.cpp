// The labels of the Word pictures as the reader sees them: in the example's
// written reports each slip letter at its own arc in the picture's pixels
// (tests/desktop/slip_letters.h) and every text of a section picture at least 6.5 pt high as the
// picture is placed on the page (each picture is left in desktop_out/ for a
// person); on generated sections, the letters of arcs that meet, nest and
// cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/compare/compare_values.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_base.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/desktop/registered_slips.h"
#include "tests/desktop/slip_letters.h"
#include "tests/desktop/thin_layer_example.h"
#include "core/case/view_labels.h"
#include "core/stages/slip_labels.h"
#include "platform/core/recording_dc.h"
#include "tests/support/cut_section.h"
#include "tests/support/print_items.h"
#include "tests/support/view_fixture.h"

namespace {
using namespace figurelabels;

// The pictures of the stage's Word report written from the example's
// application with every item ticked (the document `file` in its scratch
// folder), each with the drawing that painted it; none where no report was
// written (a failure).
std::vector<PaintedPicture> ReportPictures(desktop_test::ExampleApp& example, int stage, const std::string& file) {
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  CStageManage::ResetPrintSettings();
  printitems::TickEvery(*manager, stage);
  RecordingDesktop desktop;
  const std::string docx = example.scratch.File(file);
  desktop.path = docx.c_str();
  plat::SetDesktop(&desktop);
  const int written = manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
  plat::SetDesktop(&example.backend.Desktop());
  EXPECT_EQ(written, 1);
  if (written != 1) return {};
  return PaintedPictures(docx, desktop.drawings);
}

TEST(WordPictureLabels, ExampleLettersStandAtTheirArcsAndTextsAreLargeEnough) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  const SlipCircles circles = RegisteredCircles(c);
  int letters = 0, sections = 0;
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    const std::vector<PaintedPicture> pictures =
        ReportPictures(example, stage, "pictures" + std::to_string(stage) + ".docx");
    EXPECT_FALSE(pictures.empty());
    for (size_t i = 0; i < pictures.size(); ++i) {
      const PaintedPicture& p = pictures[i];
      const std::string where = "stage " + std::to_string(stage) + " " + p.placed.name;
      // Left for a person to look at.
      const std::string file = desktop_test::OutputDir() + "/word_labels_stage" + std::to_string(stage) + "_" +
                               std::to_string(i) + "_" + p.placed.name + ".png";
      plat::WriteFileBytes(file.c_str(), p.placed.png);
      ASSERT_NE(p.drawing, nullptr) << where << ": no drawing painted the picture";
      const std::vector<DrawOp>& ops = p.drawing->Ops();
      letters += static_cast<int>(std::count_if(ops.begin(), ops.end(), IsSlipLetter));
      for (const std::string& fault : SlipLetterFaults(*p.drawing, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << where << ": " << fault;
      if (p.placed.name.rfind("DANMEN_", 0) != 0) continue;
      ++sections;
      for (const std::string& fault : PlacedSizeFaults(*p.drawing, p.placed.widthPt))
        ADD_FAILURE() << where << ": " << fault;
    }
  }
  EXPECT_GT(letters, 20);
  EXPECT_GT(sections, 20);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  CStageManage::ResetPrintSettings();
  example.app.ExitInstance();
}
// The letter rule on small drawings, one fault each: slips A and B of
// radius 10 with their centres 15 apart (their arcs crossing), drawn at
// their own scale 100 to the right and down; a letter 10 high. Each case
// against the rule as the figures kept it (reading as its own, a quarter
// of a letter off the other letters) and the whole rule: the glyph crossed by no line (a radius, another arc, a line
// through it), a letter's height off every word and a quarter of one off
// the other letters, a line that ends on its own arc clear of the others
// (at their crossing it names both) and passes by none.
TEST(WordPictureLabels, TheLetterRuleTellsEachFault) {
  using sliplabels::Rule;
  const SlipCircles slips{{{0, 0, 10}, {15, 0, 10}, {}}};
  // The lower halves of the two circles as drawn: centres (100, 100) and
  // (115, 100), down the page, crossing at (107.5, 106.61).
  auto arc = [](double cx) {
    sliplabels::Arc a{cx, 100, 10, {}};
    for (int i = 0; i <= 36; ++i) {
      const double t = 3.14159265358979323846 * i / 36;
      a.points.push_back({cx + 10 * std::cos(t), 100 + 10 * std::sin(t)});
    }
    return a;
  };
  // "A" 10 high and 6 wide with its middle at x, y.
  auto letter = [](double x, double y) { return sliplabels::Letter{"A", x - 3, y - 5, x + 3, y + 5, 10}; };
  auto base = [&] {
    sliplabels::Drawing d;
    d.arcs = {arc(100), arc(115)};
    // A beside its arc's lowest point, clearly nearer it.
    d.letters = {letter(100, 117)};
    return d;
  };
  struct Case {
    const char* what;
    std::function<void(sliplabels::Drawing&)> change;
    bool readsFaulty, fullFaulty;
  };
  const Case cases[] = {
      {"beside its arc", [](sliplabels::Drawing&) {}, false, false},
      {"on A's radius",
       [&](sliplabels::Drawing& d) { d.lines.push_back({{100, 100}, {100, 125}, false, true}); },
       false, true},
      {"under a ground line", [&](sliplabels::Drawing& d) { d.lines.push_back({{80, 118}, {120, 116}}); }, false, true},
      {"half a height under a name",
       [&](sliplabels::Drawing& d) { d.words.push_back({"風化砂岩", 90, 127, 114, 137}); }, false, true},
      // C, a slip's letter not measured here (no circle), beside A.
      {"a tenth of a height off another letter",
       [&](sliplabels::Drawing& d) { d.letters.push_back({"C", 104, 112, 110, 122, 10}); }, true, true},
      {"a quarter of a height off another letter",
       [&](sliplabels::Drawing& d) { d.letters.push_back({"C", 105.5, 112, 111.5, 122, 10}); }, false, false},
      {"a height and more off a name",
       [&](sliplabels::Drawing& d) { d.words.push_back({"風化砂岩", 90, 133, 114, 143}); }, false, false},
      {"crossed by an arc of no slip",
       [&](sliplabels::Drawing& d) { d.arcs.push_back({200, 200, 5, {{95, 117}, {105, 118}}}); }, false, true},
      // Far below both, joined by a short line to the arcs' crossing or to
      // a point of A's arc clear of B's.
      {"joined at the arcs' crossing",
       [&](sliplabels::Drawing& d) {
         d.letters = {letter(107.5, 132)};
         d.lines.push_back({{107.5, 106.61}, {107.5, 127}, true});
       },
       false, true},
      {"joined by a line passing under B's arc",
       [&](sliplabels::Drawing& d) {
         d.letters = {letter(130, 113)};
         d.lines.push_back({{100, 110.2}, {127, 111.2}, true});
       },
       false, true},
      {"joined clear of the other arc",
       [&](sliplabels::Drawing& d) {
         d.letters = {letter(100, 137)};
         d.lines.push_back({{100, 110}, {100, 132}, true});
       },
       false, false},
      {"its own line through it and out",
       [&](sliplabels::Drawing& d) {
         d.letters = {letter(100, 137)};
         d.lines.push_back({{100, 110}, {100, 132}, true});
         d.lines.push_back({{95, 108.66}, {101, 145}, true});
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sliplabels::Drawing d = base();
    c.change(d);
    const std::vector<std::string> reads = sliplabels::Faults(d, slips, Rule::kReads);
    const std::vector<std::string> full = sliplabels::Faults(d, slips, Rule::kFull);
    EXPECT_EQ(!reads.empty(), c.readsFaulty) << (reads.empty() ? "" : reads.front());
    EXPECT_EQ(!full.empty(), c.fullFaulty) << (full.empty() ? "" : full.front());
  }
}

// The letters of registered arcs on sections they are not tuned to: the
// arcs of the stage-2 section picture (the cut of cut_section.h, its five
// strata and its water line), one to three, meeting at one point on the
// slope or at the toe, nested about one centre, crossing, deep and shallow,
// lowest on a stratum line above the water line, and two or three from one
// toe entering the crest 0.5 to 3 m apart; each letter in the picture's
// pixels, and as the window and the print draw the same section, within
// one and a half of its heights of its own arc and at most nine tenths as
// far from it as from any other, or joined to it by a short line that
// crosses nothing (tests/desktop/slip_letters.h).
TEST(WordPictureLabels, LettersOfGeneratedArcsStandAtTheirOwnArcs) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  // The circles through a point: centres and the point they pass.
  auto through = [](double x, double y, std::vector<std::pair<double, double>> centres) {
    std::vector<SlipCircle> out;
    for (const auto& [cx, cy] : centres) out.push_back({cx, cy, std::hypot(cx - x, cy - y)});
    return out;
  };
  struct Family {
    const char* what;
    std::vector<SlipCircle> circles;
  };
  const Family families[] = {
      {"meeting on the slope", through(34, cut_section::GroundY(34), {{36, 30}, {33, 31}, {40, 36}})},
      {"meeting at the toe", through(40, 5, {{42, 26}, {38, 28}, {46, 32}})},
      {"nested", {{34, 30, 22}, {34, 30, 25}, {34, 30, 28}}},
      {"crossing", {{30, 26, 15}, {40, 34, 24}, {34, 40, 28}}},
      {"deep and shallow", {{28, 26, 14}, {45, 44, 40}, {30, 20, 9}}},
      {"lowest on a stratum line", {{28, 24, 14}, {27, 26, 16}, {29, 28, 18}}},
      {"two meeting at the crest", through(14, 20, {{30, 30}, {34, 34}})},
      {"one", {{36, 32, 20}}},
  };
  // Two and three slips from one toe entering the crest 0.5 to 3 m apart
  // (the example's leave it about a metre apart), the first at the crest's edge.
  std::vector<Family> fans;
  std::vector<std::string> fanNames;
  std::vector<double> fanApart;
  for (int count : {2, 3})
    for (double apart : {0.5, 1.0, 2.0, 3.0}) {
      std::vector<SlipCircle> circles;
      const double tx = 40, ty = cut_section::GroundY(40);
      for (int i = 0; i < count; ++i) {
        const double ex = 19.5 - i * apart, ey = cut_section::GroundY(ex);
        const double mx = (tx + ex) / 2, my = (ty + ey) / 2, len = std::hypot(ex - tx, ey - ty);
        // The centre above the chord, the arc bowing below it.
        const double nx = -(ey - ty) / len, ny = (ex - tx) / len;
        const double side = ny < 0 ? -1 : 1;
        const double cx = mx + side * nx * 0.6 * len, cy = my + side * ny * 0.6 * len;
        circles.push_back({cx, cy, std::hypot(tx - cx, ty - cy)});
      }
      fanNames.push_back(std::to_string(count) + " slips entering " + std::to_string(apart) + " m apart");
      fans.push_back({nullptr, circles});
      fanApart.push_back(apart);
    }
  std::vector<Family> all(std::begin(families), std::end(families));
  for (size_t i = 0; i < fans.size(); ++i) {
    fans[i].what = fanNames[i].c_str();
    all.push_back(fans[i]);
  }
  int letters = 0;
  for (const Family& f : all) {
    SCOPED_TRACE(f.what);
    cut_section::Section s;
    CCase* c = s.c.get();
    SlipCircles circles;
    std::copy(f.circles.begin(), f.circles.end(), circles.begin());
    ASSERT_TRUE(registeredslips::Register(c, circles, cut_section::GroundY));
    const int showABC = CSpSuberi::GetShowABC();
    CSpSuberi::SetShowABC(1);
    CStagePrintWord writer;
    writer.SetCase(c);
    const ViewInf view = testutil::MakeTestView(nullptr, -5, 25, 85, -22, 800, 500);
    writer.SetViewInf(&view);
    writer.m_nStage = 2;
    const RecordedWordPicture picture = RecordWordPicture(writer, "DANMEN_REPEAT_N", CRect(0, 0, 960, 600));
    CSpSuberi::SetShowABC(showABC);
    ASSERT_TRUE(picture.made);
    const std::shared_ptr<PaintedRecording> drawing = picture.drawing;
    ASSERT_NE(drawing, nullptr);
    const std::vector<DrawOp>& ops = drawing->Ops();
    letters += static_cast<int>(std::count_if(ops.begin(), ops.end(), IsSlipLetter));
    // The fans held to the rule that every letter reads as its own; the
    // others (arcs meeting, nested, crossing) within two heights of theirs
    // until their letters are placed to the whole rule.
    const bool fan = static_cast<size_t>(&f - all.data()) >= std::size(families);
    for (const std::string& fault :
         SlipLetterFaults(*drawing, circles,
                          sliplabels::AwaitingPlacement(fan ? sliplabels::Rule::kReads : sliplabels::Rule::kNear)))
      ADD_FAILURE() << fault;
    // The same section as the window and the print draw it (the fans whose
    // entries stand a metre apart or more).
    for (const bool paper : {false, true}) {
      if (!fan || f.circles.size() < 2 || fanApart[static_cast<size_t>(&f - all.data()) - std::size(families)] < 1)
        break;
      CRecordingDC dc;
      if (paper) {
        dc.SetMapMode(MM_LOMETRIC);
        dc.SetPrinting(true);
      }
      ViewInf shown = testutil::MakeTestView(&dc, -5, 25, 85, -22, paper ? 1800 : 900, paper ? 1100 : 560);
      shown.m_bPrint = paper;
      shown.CalcScale();
      {
        CViewLabelScope labels(&shown);
        c->Draw(&shown, 2, 1);
        for (size_t k = 0; k < f.circles.size(); ++k) c->GetSuberiST1(static_cast<int>(k))->Draw(&shown, 0, -1, -1, 1);
        CSlipLabelWriter letters(&shown);
        for (size_t k = 0; k < f.circles.size(); ++k)
          letters.Write(c->GetSuberiST1(static_cast<int>(k)), std::string(1, static_cast<char>('A' + k)).c_str(), false);
        letters.WriteLetters();
      }
      for (const std::string& fault :
           sliplabels::RecordingFaults(dc.Ops(), paper, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << (paper ? "paper: " : "screen: ") << fault;
    }
    // The comparison's pictures of the section: the Type 1 dialog's frame
    // and the Type 2 workbook's picture, as they are painted (the fans whose
    // entries stand a metre apart or more: half a metre is a pixel or two
    // there, and the arcs run as one line).
    struct ComparePicture {
      const char* what;
      int width, height, margin;
    };
    for (const ComparePicture& p : {ComparePicture{"comparison dialog", 280, 227, 20},
                                    ComparePicture{"comparison workbook", 459, 312, 20}}) {
      if (!fan || fanApart[static_cast<size_t>(&f - all.data()) - std::size(families)] < 1) break;
      PaintedRecording painted(p.width, p.height, RGB(255, 255, 255));
      {
        CViewLabelScope labels(&painted);
        compare::DrawCaseTo(&painted, CRect(0, 0, p.width, p.height), c, nullptr, p.margin, 1, 0);
      }
      for (const std::string& fault : SlipLetterFaults(painted, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << p.what << ": " << fault;
    }
    const std::string file = desktop_test::OutputDir() + "/word_letters_" + std::to_string(&f - all.data()) + ".png";
    plat::WriteFileBytes(file.c_str(), plat::EncodePng(picture.picture));
  }
  EXPECT_EQ(letters, 3 * 6 + 2 + 1 + 4 * (2 + 3));
}

// The example's section with its registered slips set again: the
// example's own three (entering the crest under half a letter apart, the
// middle one's end under the others' radii), and the circles readers
// found letters placed apart from the print on (ends less than a metre
// apart, a third crossing them). Each drawn as its stage-1 Word picture
// and as the printed figure, every letter held to the rule in the
// picture's pixels and on the page's strokes: at its own arc, or joined to
// it by a short line that crosses nothing, the other slips' radii
// included, and no line or label within the gap of it.
TEST(WordPictureLabels, RegisteredSlipsOfTheExampleReadAsTheirOwnInEveryMedium) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  struct Row {
    const char* what;
    SlipCircles circles;  // none: the example's own
  };
  const Row rows[] = {
      {"the example's own slips", {}},
      {"a third entering between two a metre apart", {{{24, 26, 12}, {24, 30, 15}, {20, 26, 12}}}},
      {"two entering together, a third from the berm", {{{24, 26, 12}, {24, 30, 15}, {22, 30, 15}}}},
  };
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(registeredslips::Register(c, row.circles));
    const SlipCircles circles = RegisteredCircles(c);
    // The Word pictures of the stage-1 section with the search's mesh and
    // of the stage-2 arrangement with its members and facing.
    struct Figure {
      int stage;
      const char* word;
      const char* print;
    };
    for (const Figure& f : {Figure{1, "DANMEN_ISOLINE_N", "補強材配置前"}, Figure{2, "DANMEN_ARRANGE", "補強材配置後"}}) {
      SCOPED_TRACE(f.word);
      CStagePrintWord writer;
      writer.SetCase(c);
      writer.SetViewInf(c->GetViewInf());
      writer.m_nStage = f.stage;
      const RecordedWordPicture picture = RecordWordPicture(writer, f.word, CRect(0, 0, 960, 680));
      ASSERT_TRUE(picture.made);
      ASSERT_NE(picture.drawing, nullptr);
      for (const std::string& fault : SlipLetterFaults(*picture.drawing, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << "Word: " << fault;
      for (const std::string& fault : LabelFaults(*picture.drawing, false, false)) ADD_FAILURE() << "Word: " << fault;
      const std::string file = desktop_test::OutputDir() + "/word_registered_" + std::to_string(&row - rows) + "_" +
                               std::to_string(f.stage) + ".png";
      plat::WriteFileBytes(file.c_str(), plat::EncodePng(picture.picture));
      // The printed figure of the same section.
      CRecordingDC dc;
      manager->GetStageObject(f.stage)->DrawPrintFrame(&dc, c->GetViewInf(), f.print, CRect(0, 0, 700, 450));
      for (const std::string& fault :
           sliplabels::RecordingFaults(dc.Ops(), true, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << "print: " << fault;
      for (const std::string& fault : LabelFaults(dc, true, false)) ADD_FAILURE() << "print: " << fault;
    }
  }
  CSpSuberi::SetShowABC(showABC);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  example.app.ExitInstance();
}

// The reports' pictures of the registered slips readers found Word placing
// letters apart from the print on: two entering together and a third from
// the berm (A was joined from its toe end by a line running on down under
// the slope face, across the face and the facing, 2.4 of its heights off
// its end: it read as A's slip leaving at the berm), in the stage-2
// document's and the complete report's arrangement and after-reinforcement
// pictures; and on the example with its thin layer and the four rows a
// reader decided there (tests/desktop/thin_layer_example.h), the complete
// report's design flow of a third entering between two a metre apart and
// the stage-2 document again, and that design flow once more with the rows
// decided through the stage-2 run and its list (A stood over the middle of
// the three ends with no line). Each picture as the report draws it, every
// letter held to the rule in its pixels, and the printed figure of the same
// drawing on its strokes: at its own arc, or joined to it by a short line
// that crosses nothing and does not run on the way its arc runs, and no
// line or label within the gap of it.
TEST(WordPictureLabels, LettersOfTheReportsReadAsTheirOwnOnTheExampleAndItsThinLayer) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  const SlipCircles between{{{24, 26, 12}, {24, 30, 15}, {20, 26, 12}}};
  const SlipCircles berm{{{24, 26, 12}, {24, 30, 15}, {22, 30, 15}}};
  // The reports written with every item ticked, and the pictures of each
  // looked at with the printed figure drawn alike: on the example's own
  // section with its decided rows, then on the thin layer with the rows the
  // reader decided there.
  // The section's rows: the example's, the four laid on its thin layer by
  // hand, or the four the stage-2 run lists there, decided in the list.
  enum class Rows { kExample, kLaid, kRun };
  struct Report {
    const char* what;
    Rows rows;
    const SlipCircles* circles;
    int stage;
    std::vector<std::pair<const char*, const char*>> pictures;  // the picture's name, the printed figure's
  };
  const Report reports[] = {
      {"the stage-2 document, a third from the berm",
       Rows::kExample,
       &berm,
       2,
       {{"DANMEN_ARRANGE", "補強材配置後"},
        {"DANMEN_RESULT_N", "補強材配置後常時"},
        {"DANMEN_RESULT_Q", "補強材配置後地震時"}}},
      {"the complete report, a third from the berm",
       Rows::kExample,
       &berm,
       0,
       {{"DANMEN_ARRANGE", nullptr}, {"DANMEN_RESULT_N", nullptr}, {"DANMEN_RESULT_Q", nullptr}}},
      {"the thin layer's complete report, a third entering between two",
       Rows::kLaid,
       &between,
       0,
       {{"DANMEN_FLOW", "補強材配置後(フロー)"}}},
      {"the thin layer's stage-2 document, a third from the berm",
       Rows::kLaid,
       &berm,
       2,
       {{"DANMEN_ARRANGE", "補強材配置後"},
        {"DANMEN_RESULT_N", "補強材配置後常時"},
        {"DANMEN_RESULT_Q", "補強材配置後地震時"}}},
      {"the thin layer's complete report with the rows the run decided, a third entering between two",
       Rows::kRun,
       &between,
       0,
       {{"DANMEN_FLOW", "補強材配置後(フロー)"}}},
  };
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  Rows rows = Rows::kExample;
  for (const Report& report : reports) {
    SCOPED_TRACE(report.what);
    if (report.rows != Rows::kExample && rows == Rows::kExample) {
      ASSERT_TRUE(thinlayer::MoveSecondBoundary(c));
    }
    if (report.rows == Rows::kLaid && rows != Rows::kLaid) {
      ASSERT_TRUE(thinlayer::DecideFourRows(c));
    }
    ASSERT_TRUE(registeredslips::Register(c, *report.circles));
    // The run works against the slips registered.
    if (report.rows == Rows::kRun && rows != Rows::kRun) {
      ASSERT_TRUE(thinlayer::DecideByTheRun(example));
    }
    rows = report.rows;
    const SlipCircles circles = RegisteredCircles(c);
    // The design flow draws the stage-2 arrangement with the registered
    // slips where the check after reinforcement has found no slip yet.
    if (report.stage == 0 && report.pictures[0].first == std::string("DANMEN_FLOW")) c->SetNullSuberiST3();
    const std::vector<PaintedPicture> pictures =
        ReportPictures(example, report.stage, "reports" + std::to_string(&report - reports) + ".docx");
    ASSERT_FALSE(pictures.empty());
    for (const auto& [name, print] : report.pictures) {
      SCOPED_TRACE(name);
      size_t seen = 0;
      for (size_t i = 0; i < pictures.size(); ++i) {
        const PaintedPicture& p = pictures[i];
        if (p.placed.name != name) continue;
        ++seen;
        ASSERT_NE(p.drawing, nullptr) << "no drawing painted the picture";
        const std::vector<DrawOp>& ops = p.drawing->Ops();
        EXPECT_EQ(std::count_if(ops.begin(), ops.end(), IsSlipLetter), 3);
        for (const std::string& fault : SlipLetterFaults(*p.drawing, circles, sliplabels::AwaitingPlacement()))
          ADD_FAILURE() << "Word: " << fault;
        for (const std::string& fault : LabelFaults(*p.drawing, false, false)) ADD_FAILURE() << "Word: " << fault;
        const std::string file = desktop_test::OutputDir() + "/word_thin_layer_" + std::to_string(&report - reports) +
                                 "_" + std::to_string(i) + "_" + name + ".png";
        plat::WriteFileBytes(file.c_str(), p.placed.png);
      }
      EXPECT_GT(seen, 0u) << "the report has no such picture";
      if (!print) continue;
      CRecordingDC dc;
      manager->GetStageObject(2)->DrawPrintFrame(&dc, c->GetViewInf(), print, CRect(0, 0, 700, 450));
      for (const std::string& fault :
           sliplabels::RecordingFaults(dc.Ops(), true, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << "print: " << fault;
      for (const std::string& fault : LabelFaults(dc, true, false)) ADD_FAILURE() << "print: " << fault;
    }
  }
  CStageManage::ResetPrintSettings();
  CSpSuberi::SetShowABC(showABC);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  example.app.ExitInstance();
}

}  // namespace

