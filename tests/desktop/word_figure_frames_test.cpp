// The figures of the example's Word reports framed on everything they draw:
// the section, the search mesh with its values, the arcs, the labels and the
// axes lie inside each picture with a margin, so that nothing is cut at the
// picture's edges (each picture is left in desktop_out/ for a person).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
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
