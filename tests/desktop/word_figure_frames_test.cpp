// The figures of the example's Word reports framed on everything they draw:
// the section, the search mesh with its values, the arcs, the labels and the
// axes lie inside each picture with a margin, so that nothing is cut at the
// picture's edges (each picture is left in desktop_out/ for a person).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "app/compare/compare_values.h"
#include "platform/core/cp932.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/slip_letters.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/print_items.h"

namespace {
// The Qt desktop whose file question is answered with a path.
struct PathDesktop : plat::qt::QtDesktop {
  CString path;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
};

// The first inked pixel of the strip `band` pixels wide along the
// picture's edges, as "x,y"; "" when the strip is white. A graph is framed
// by a line of its own along the picture's edges: the strip inside it.
std::string InkAtEdge(const CBitmap& b, int band, bool ownFrame) {
  const int from = ownFrame ? 1 : 0;
  for (int y = from; y < b.Height() - from; ++y)
    for (int x = from; x < b.Width() - from; ++x) {
      const bool edge = x < band || y < band || x >= b.Width() - band || y >= b.Height() - band;
      if (edge && b.GetPixel(x, y) != RGB(255, 255, 255)) return std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

// The figures drawn with the picture's edges on purpose: the graphs in
// their frame, the slices as a detail of the section around the sliding
// mass, which fills the picture.
bool OwnFrame(const std::string& name) { return name.rfind("GRAPH_", 0) == 0 || name.rfind("DIAGRAM_", 0) == 0; }
bool Detail(const std::string& name) { return name.find("SLICE") != std::string::npos; }
}  // namespace

// Every picture of the example's Word reports of stages 0 (the complete
// report) to 4 keeps a white strip along its edges: the margin the drawing
// is framed with, whatever area the window showed when the report was asked
// for (the whole case, or a part of it chosen with the automatic range off).
TEST(WordFigureFrames, ExampleReportsDrawEveryFigureInsideItsPicture) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  struct Framing {
    const char* what;
    bool autoRange;
    double left, top, right, bottom;  // the case's area when the automatic range is off
  };
  const Framing framings[] = {
      {"as the example opens", true, 0, 0, 0, 0},
      {"the window on the slope alone", false, 5, 25, 55, 0},
  };
  int pictures = 0;
  for (const Framing& f : framings) {
    SCOPED_TRACE(f.what);
    if (!f.autoRange) {
      c->SetAutoRange(0);
      c->SetAreaLeft(f.left);
      c->SetAreaTop(f.top);
      c->SetAreaRight(f.right);
      c->SetAreaBottom(f.bottom);
    }
    // The window's view as it hands it to the Word command.
    ViewInf window;
    window.SetArea(c->GetViewInf());
    window.m_marginX = window.m_marginY = 30;
    window.m_width = 1000;
    window.m_height = 700;
    for (int stage = 0; stage < 5; ++stage) {
      SCOPED_TRACE(stage);
      CStageManage::ResetPrintSettings();
      printitems::TickEvery(*manager, stage);
      ScopedWordRecorder rec;
      PathDesktop desktop;
      desktop.path = scratch.File("stage" + std::to_string(stage) + ".docx").c_str();
      plat::SetDesktop(&desktop);
      const int written = manager->SetInsatuWord(c, &window, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
      plat::SetDesktop(&backend.Desktop());
      ASSERT_EQ(written, 1);
      const std::vector<WordCall> named = rec.log.Of(WordCall::InsertPicture);
      ASSERT_EQ(named.size(), rec.log.pictures.size());
      for (size_t i = 0; i < named.size(); ++i) {
        const CBitmap& picture = rec.log.pictures[i];
        const std::string name = named[i].name.str();
        const std::string file = std::string("word_frame_") + (f.autoRange ? "" : "window_") + "stage" +
                                 std::to_string(stage) + "_" + std::to_string(i) + "_" + name + ".png";
        plat::WriteFileBytes((desktop_test::OutputDir() + "/" + file).c_str(), plat::EncodePng(picture));
        ++pictures;
        if (Detail(name)) continue;
        EXPECT_EQ(InkAtEdge(picture, 6, OwnFrame(name)), "") << file << ": drawn at the picture's edge";
      }
    }
  }
  EXPECT_GT(pictures, 0);
  for (const auto& m : ui->Shown()) ADD_FAILURE() << m.text.str();
  CStageManage::ResetPrintSettings();
  app.ExitInstance();
}

using namespace figurelabels;

// The labels of the example's figures: every figure of its Word reports of
// stages 0 (the complete report) to 4, and the comparison's Type 1 picture
// on paper. No line of a drawing (the water line and the slip surfaces
// drawn after the strata names, the ground and strata lines, the members,
// the arcs drawn before the letters) runs through a label, and no two
// labels touch.
TEST(WordFigureFrames, LabelsOfTheExampleAreClearOfLinesAndEachOther) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  // The values of the search meshes each at its node, under no line; each
  // slip letter at its own arc and each stratum name in its own stratum.
  int valued = 0, printedValues = 0, names = 0;
  const SlipCircles circles = RegisteredCircles(c);
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*manager, stage);
    ScopedWordRecorder rec;
    RecordingDesktop desktop;
    desktop.path = scratch.File("labels" + std::to_string(stage) + ".docx").c_str();
    plat::SetDesktop(&desktop);
    const int written = manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0);
    plat::SetDesktop(&backend.Desktop());
    ASSERT_EQ(written, 1);
    EXPECT_FALSE(desktop.drawings.empty());
    for (size_t i = 0; i < desktop.drawings.size(); ++i) {
      for (const std::string& fault : LabelFaults(*desktop.drawings[i], false, false))
        ADD_FAILURE() << "drawing " << i << ": " << fault;
      for (const std::string& fault : sliplabels::StratumNameFaults(desktop.drawings[i]->Ops(), false, c, &names))
        ADD_FAILURE() << "drawing " << i << ": " << fault;
      for (const std::string& fault : sliplabels::RecordingFaults(desktop.drawings[i]->Ops(), false, circles,
                                                                  sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << "drawing " << i << ": " << fault;
      int values = 0;
      for (const std::string& fault : SearchValueFaults(*desktop.drawings[i], false, &values))
        ADD_FAILURE() << "drawing " << i << ": " << fault;
      valued += values;
    }
    // The member numbers of the pictures as written, in their pixels.
    for (const std::string& fault : membernumbers::WordPictureFaults(
             *manager, c, scratch.File("example_numbers_stage" + std::to_string(stage) + ".docx"), nullptr))
      ADD_FAILURE() << "as written: " << fault;
  }
  CStageManage::ResetPrintSettings();
  // The printed reports' section figures with the registered arcs.
  struct Printed {
    int stage;
    const char* frame;
  };
  const Printed printed[] = {{1, "補強材配置前"}, {2, "断面図鉄筋配置Ａ"}, {2, "断面図鉄筋配置Ｂ"}, {2, "補強材配置後"}};
  for (const Printed& f : printed) {
    SCOPED_TRACE(f.frame);
    CRecordingDC dc;
    manager->GetStageObject(f.stage)->DrawPrintFrame(&dc, c->GetViewInf(), f.frame, CRect(0, 0, 700, 450));
    for (const std::string& fault : LabelFaults(dc, true, false)) ADD_FAILURE() << fault;
    for (const std::string& fault :
         sliplabels::RecordingFaults(dc.Ops(), true, circles, sliplabels::AwaitingPlacement()))
      ADD_FAILURE() << fault;
    for (const std::string& fault : sliplabels::StratumNameFaults(dc.Ops(), true, c, &names)) ADD_FAILURE() << fault;
  }
  // Every figure of the printed reports of stages 0 to 4 as the print draws
  // it, frame by frame on its page (twips, y up), the members' numbers
  // included: on the stage-3 pages "1" stood against "風化砂岩" and "2"
  // below the water line, metres from their members' ends.
  int numbered = 0;
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(desktop_test::TickEveryReportItem(*manager, *c, stage));
    CInsAll3 job;
    job.BeginPrinting();
    manager->SetInsatu(&job);
    // The report on paper, its words where the print put them.
    const std::string pdf = scratch.File("labels_stage" + std::to_string(stage) + ".pdf");
    CString error;
    // What each page's figures drew on the PDF.
    std::map<int, std::vector<CQtDC::Primitive>> drawn;
    ASSERT_TRUE(plat::qt::WritePrintJobPdf(
        job, pdf.c_str(),
        [&](CDC* dc, int page) {
          membernumbers::PageRecording recording(dc);
          manager->DrawPrintPict(dc, nullptr);
          drawn[page] = recording.Drawn();
        },
        &error))
        << error.str();
    documents::Document printed;
    ASSERT_TRUE(documents::ReadDocument(pdf, printed));
    for (int page = 1; page <= job.GetPageCount(); ++page) {
      if (job.GetPage(page)->frames.empty()) continue;
      CRecordingDC text, figures;
      job.DrawPage(&text, page, page);
      manager->DrawPrintPict(&figures, nullptr);
      for (const std::string& fault : LabelFaults(figures, true, false))
        ADD_FAILURE() << "stage " << stage << " page " << page << ": " << fault;
      // The letters as the PDF has them, against the arcs the page drew.
      for (const std::string& fault : sliplabels::PrintedFaults(printed.words, page, figures, circles, &drawn[page],
                                                                sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << "stage " << stage << ": " << fault;
      for (const std::string& fault : sliplabels::StratumNameFaults(figures.Ops(), true, c, &names))
        ADD_FAILURE() << "stage " << stage << " page " << page << ": " << fault;
      const membernumbers::Figure onPage = membernumbers::FromPage(printed.words, page, drawn[page]);
      numbered += static_cast<int>(membernumbers::Count(onPage));
      for (const std::string& fault : membernumbers::Faults(onPage))
        ADD_FAILURE() << "stage " << stage << " printed page " << page << ": " << fault;
      int values = 0, valuesOnPage = 0;
      for (const std::string& fault : SearchValueFaults(figures, true, &values))
        ADD_FAILURE() << "stage " << stage << " page " << page << ": " << fault;
      for (const std::string& fault : PrintedMeshValueFaults(printed.words, page, figures, &valuesOnPage))
        ADD_FAILURE() << "stage " << stage << " printed page " << page << ": " << fault;
      valued += values;
      printedValues += valuesOnPage;
    }
    job.EndPrinting();
  }
  EXPECT_GT(numbered, 0);
  EXPECT_GT(valued, 0);
  EXPECT_GT(printedValues, 0);
  CStageManage::ResetPrintSettings();
  {
    SCOPED_TRACE("comparison Type 1 on paper");
    CRecordingDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    {
      CViewLabelScope labels(&dc);
      compare::DrawCaseTo(&dc, CRect(0, -700, 900, 0), c, nullptr, 100, 1, 0, true);
    }
    // Without the gaps: the search mesh stands a letter and a half above
    // the crest, the three ends half a letter apart under it, and A's line,
    // crossing no radius, finds no place a gap off the lines.
    for (const std::string& fault : LabelFaults(dc, true, true, false)) ADD_FAILURE() << fault;
    for (const std::string& fault : sliplabels::StratumNameFaults(dc.Ops(), true, c, &names)) ADD_FAILURE() << fault;
  }
  EXPECT_GT(names, 30);
  app.ExitInstance();
}

// The strata names of the example's section, at every stage as the figures
// draw it: no line of the drawing (the water line, drawn after them, the
// strata's outlines) runs through a name.
TEST(WordFigureFrames, StrataNamesOfTheExampleAreClearOfItsLines) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  const char* const names[] = {"表土", "風化砂岩", "砂岩"};
  struct Picture {
    int stage, width, height;
  };
  const Picture pictures[] = {{0, 640, 473}, {1, 960, 600}, {2, 960, 600}, {3, 960, 600}, {4, 1240, 760}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.stage);
    PaintedRecording dc(p.width, p.height, RGB(255, 255, 255));
    ViewInf view;
    c->GetDrawingArea(&view);
    view.m_pDC = &dc;
    view.m_bWord = true;
    view.m_width = p.width;
    view.m_height = p.height;
    view.m_centerX = p.width / 2;
    view.m_centerY = p.height / 2;
    view.CalcScale();
    {
      CViewLabelScope labels(&view);
      c->Draw(&view, p.stage, 1);
    }
    plat::WriteFileBytes((desktop_test::OutputDir() + "/strata_names_stage" + std::to_string(p.stage) + ".png").c_str(),
                         plat::EncodePng(dc.Bitmap()));
    // Each in its own stratum.
    for (const std::string& fault : sliplabels::StratumNameFaults(dc.Ops(), false, c)) ADD_FAILURE() << fault;
    std::vector<std::pair<CPoint, CPoint>> segments;
    for (const DrawOp& op : dc.Ops()) {
      if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
        for (size_t i = 0; i + 1 < op.pts.size(); ++i) segments.emplace_back(op.pts[i], op.pts[i + 1]);
      if (op.kind == DrawOp::Kind::Polygon)
        for (size_t i = 0; i < op.pts.size(); ++i) segments.emplace_back(op.pts[i], op.pts[(i + 1) % op.pts.size()]);
    }
    int written = 0;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      if (std::find(std::begin(names), std::end(names), op.text.str()) == std::end(names)) continue;
      ++written;
      const CRect box = TextBox(op);
      for (const auto& [a, b] : segments)
        EXPECT_FALSE(Crosses(a, b, box)) << op.text.str() << " at " << box.left << "," << box.top << " crossed by the line "
                                         << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
    EXPECT_EQ(written, 3);
  }
  app.ExitInstance();
}

// The letters A, B and C of the registered slips in the comparison's Type 1
// picture of the example, on paper and in the dialog: each stands next to
// its own arc (within two letter heights of a point of it, or joined to it
// by a line and within three and a fifth; the arcs of the three slips are
// drawn in that order, each right before the letters), and
// no line or arc of the picture runs through a letter or a stratum name.
TEST(WordFigureFrames, ComparisonSlipLettersStandAtTheirOwnArcs) {
  plat::qt::Backend backend{desktop_test::ExampleApp::argc, desktop_test::ExampleApp::argv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  struct Picture {
    const char* what;
    bool paper;
    CRect rc;
    int margin;
  };
  const Picture pictures[] = {
      {"printed page", true, CRect(0, -700, 900, 0), 100},
      {"small printed cell", true, CRect(0, -420, 520, 0), 60},
      {"dialog", false, CRect(0, 0, 240, 228), 20},
      {"workbook picture", false, CRect(0, 0, 460, 400), 20},
  };
  // The dialog's picture and the small printed cell are too small for the
  // gaps: there the labels need only stay clear (the dialog's thin top
  // stratum holds "表土" just under the slope; in the small cell the three
  // arcs leave the ground a letter's width apart, and a letter that stands
  // at its own arc rather than beside another's keeps a unit off the lines
  // and the other labels, a name it displaced as much).
  // On the printed page the search mesh stands a letter and a half above
  // the crest, and the three ends half a letter apart under it: A's line,
  // crossing no radius, finds no place a gap off the lines.
  const bool gapped[] = {false, false, false, true};
  const bool strict[] = {true, true, false, true};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.what);
    CRecordingDC dc;
    if (p.paper) dc.SetMapMode(MM_LOMETRIC);
    {
      CViewLabelScope labels(&dc);
      compare::DrawCaseTo(&dc, p.rc, c, nullptr, p.margin, 1, 0, p.paper);
    }
    const int sign = p.paper ? -1 : 1;
    std::vector<DrawOp> arcs;
    std::vector<DrawOp> letters;
    std::vector<std::pair<CPoint, CPoint>> red;  // the red lines drawn, turned down the page
    for (const DrawOp& op : dc.Ops()) {
      if (op.kind == DrawOp::Kind::Line && op.pen.color == RGB(255, 0, 0) && op.pts.size() == 2)
        red.emplace_back(CPoint(op.pts[0].x, op.pts[0].y * sign), CPoint(op.pts[1].x, op.pts[1].y * sign));
      if (op.kind == DrawOp::Kind::Arc && op.pen.color == RGB(255, 0, 0) && letters.empty()) arcs.push_back(op);
      if (op.kind == DrawOp::Kind::Text && op.color == RGB(255, 0, 0) &&
          (op.text == "A" || op.text == "B" || op.text == "C"))
        letters.push_back(op);
    }
    ASSERT_EQ(letters.size(), 3u);
    ASSERT_GE(arcs.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
      const DrawOp& letter = letters[k];
      EXPECT_EQ(letter.text.str(), std::string(1, static_cast<char>('A' + k)));
      DrawOp turned = letter;
      turned.pts.front().y *= sign;
      const CRect box = TextBox(turned);
      const std::vector<CPoint> arc = ArcPoints(arcs[arcs.size() - 3 + k], p.paper);
      auto toBox = [&](const CPoint& q) {
        const double dx = std::max({0, box.left - q.x, q.x - box.right});
        const double dy = std::max({0, box.top - q.y, q.y - box.bottom});
        return std::hypot(dx, dy);
      };
      double nearest = 1e9;
      for (const CPoint& q : arc) nearest = std::min(nearest, toBox(q));
      // A letter joined to its arc by a line stands as far as the line
      // reaches (three heights and a fifth).
      bool joined = false;
      auto onArc = [&](const CPoint& p) {
        return std::any_of(arc.begin(), arc.end(), [&](const CPoint& q) { return std::hypot(q.x - p.x, q.y - p.y) <= 3; });
      };
      for (const auto& [a, b] : red)
        if ((toBox(b) <= 0.5 * box.Height() && onArc(a)) || (toBox(a) <= 0.5 * box.Height() && onArc(b))) joined = true;
      EXPECT_LE(nearest, (joined ? 3.2 : 2.0) * box.Height())
          << letter.text.str() << " at " << box.left << "," << box.top << ", its arc from " << arc.front().x << ","
          << arc.front().y << " to " << arc.back().x << "," << arc.back().y;
    }
    // Each letter reads as its own arc's (near it and clearly nearer it
    // than any other, or joined to it by a short line). Until the letters
    // are placed to the whole rule, not at this dialog size, narrower than
    // the dialog's frame (280 × 227 pixels, whose picture as the dialog
    // paints it the comparison's dialog test holds to the rule): here B's
    // entry lies under the load's edge, the load stands above it higher
    // than a quarter of a letter and the soil beside its arc is thinner
    // than a letter.
    const sliplabels::Rule rule =
        sliplabels::AwaitingPlacement(strict[&p - pictures] ? sliplabels::Rule::kReads : sliplabels::Rule::kNear);
    for (const std::string& fault : sliplabels::RecordingFaults(dc.Ops(), p.paper, RegisteredCircles(c), rule))
      ADD_FAILURE() << fault;
    for (const std::string& fault : LabelFaults(dc, p.paper, true, gapped[&p - pictures])) ADD_FAILURE() << fault;
    // Each name stands in its own stratum.
    for (const std::string& fault : sliplabels::StratumNameFaults(dc.Ops(), p.paper, c)) ADD_FAILURE() << fault;
  }
  app.ExitInstance();
}

// The example's section as the window draws it at every stage (the section,
// then the stage's drawing, on one drawing's labels), in a large and a small
// window: each slip letter reads as its own arc's (the stage-2 view wrote
// "B C A" in a row under the toe), each stratum name stands in its own
// stratum.
TEST(WordFigureFrames, WindowLettersAndNamesOfTheExampleReadAsTheirOwn) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  const SlipCircles circles = RegisteredCircles(c);
  const int was = manager->GetStage();
  const int showABC = CSpSuberi::GetShowABC();
  CSpSuberi::SetShowABC(1);
  int letters = 0, names = 0;
  for (int stage = 0; stage < 5; ++stage)
    for (const CSize size : {CSize(1200, 800), CSize(640, 420)}) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", " << size.cx << " x " << size.cy);
      PaintedRecording dc(size.cx, size.cy, RGB(255, 255, 255));
      ViewInf view;
      view.SetArea(c->GetViewInf());
      view.m_pDC = &dc;
      view.m_width = size.cx;
      view.m_height = size.cy;
      view.m_centerX = size.cx / 2;
      view.m_centerY = size.cy / 2;
      view.m_marginX = view.m_marginY = 30;
      view.CalcScale();
      manager->SetStage(stage);
      {
        CViewLabelScope labels(&view);
        c->Draw(&view, stage, 1);
        manager->Draw(&view);
      }
      const std::vector<DrawOp>& ops = dc.Ops();
      // Left for a person to look at.
      plat::WriteFileBytes((desktop_test::OutputDir() + "/window_stage" + std::to_string(stage) + "_" +
                            std::to_string(size.cx) + ".png")
                               .c_str(),
                           plat::EncodePng(dc.Bitmap()));
      letters += static_cast<int>(std::count_if(ops.begin(), ops.end(), IsSlipLetter));
      for (const std::string& fault : sliplabels::RecordingFaults(ops, false, circles, sliplabels::AwaitingPlacement()))
        ADD_FAILURE() << fault;
      for (const std::string& fault : sliplabels::StratumNameFaults(ops, false, c, &names)) ADD_FAILURE() << fault;
      // The small window keeps no gaps, as the small pictures do not.
      for (const std::string& fault : LabelFaults(dc, false, false, size.cx > 1000)) ADD_FAILURE() << fault;
    }
  manager->SetStage(was);
  CSpSuberi::SetShowABC(showABC);
  EXPECT_GT(letters, 6);
  EXPECT_GT(names, 20);
  example.app.ExitInstance();
}
