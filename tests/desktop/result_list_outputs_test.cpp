// The view behind the search result list and the reports the list prints
// and writes with its own 印刷 and Word buttons, on the example: while the
// list is open the search's mesh draws its registered surfaces too
// (CRepMesh::SetDrawEnko), after the strata names and the member numbers
// (with that state left set, "表土" stood on an arc in the Word stage-1
// pictures of arcs B and C, a member's number on an arc of the printed
// stage-3 figures). The view and every figure printed and written, as
// written (the view's and the Word pictures' pixels, the PDF's word boxes
// against its strokes), keep the label rules of the other figures: the
// strata names clear of the lines, each member's number at its own member.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"
#include "app/window/window_hooks.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/print_job.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"
#include "platform/core/word_recording.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/example_project.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_util.h"

namespace {

using L = CStage1_EnkoKekkaDlg;

// The headless desktop whose pictures are Qt's, recording what is drawn on them.
struct ListDesktop : HeadlessDesktop {
  membernumbers::Pictures pictures;
  std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill) override {
    return pictures.Make(width, height, fill);
  }
};

// Printing that writes each job to a PDF and keeps what its figures drew
// on each page, and whether the list's circles were on while they drew.
struct PdfPrinting : PrintServices {
  std::string path;
  std::map<int, std::vector<CQtDC::Primitive>> drawn;
  int jobs = 0;
  bool circles = false;
  bool PrintJob(CInsAll3& job, const PrintFigures& figures) override {
    ++jobs;
    drawn.clear();
    CString error;
    return plat::qt::WritePrintJobPdf(
        job, path.c_str(),
        [&](CDC* dc, int page) {
          circles = circles || CRepMesh::IsDrawEnko();
          membernumbers::PageRecording recording(dc);
          figures(dc, page);
          drawn[page] = recording.Drawn();
        },
        &error);
  }
  bool PreviewJob(CInsAll3&, const PrintFigures&) override { return false; }
  bool PrintPage(const CString&, const PageDraw&) override { return false; }
};

class ResultListOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDesktop_ = &plat::Desktop();
    plat::SetDesktop(&desktop_);
    previousPrinting_ = &plat::Printing();
    plat::SetPrinting(&printing_);
    CStageManage::ResetPrintSettings();
    ASSERT_NO_FATAL_FAILURE(shelltest::StartShell(scratch_, hooks_, app_, frame_));
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
    ui_->ClearShown();
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    if (app_) app_->SetWindowHooks(nullptr);
    plat::SetPrinting(previousPrinting_);
    plat::SetDesktop(previousDesktop_);
  }
  CStageManage* Manager() const { return frame_->GetActiveChildView()->GetStageManage(); }
  void Command(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }

  // The stage's result list opened by its command, its 印刷 and Word
  // buttons pressed (every item of the stage's report ticked, the
  // selections answered OK), then closed: the faults of the figures printed
  // and written, and the count of member numbers measured.
  std::vector<std::string> FromTheList(int stage, int* numbers) {
    Command(stage == 1 ? shell::ID_SELECT_STAGE1 : shell::ID_SELECT_STAGE3);
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*Manager(), stage);
    printing_.path = scratch_.File("list_stage" + std::to_string(stage) + ".pdf");
    const int jobs = printing_.jobs;
    ScopedWordRecorder rec;
    bool open = false;
    std::vector<std::string> faults;
    desktop_.ScriptDialog(L::IDD, [&](DialogDriver& d) {
      open = CRepMesh::IsDrawEnko() != 0;
      // The view behind the list, as the window paints it.
      CTaluskView* view = frame_->GetActiveChildView();
      view->Resize(1200, 800);
      view->OnZoomAll();
      membernumbers::PictureDC dc(1200, 800, RGB(255, 255, 255));
      view->Paint(&dc);
      const CBitmap picture = dc.ToBitmap();
      plat::WriteFileBytes((desktop_test::OutputDir() + "/list_view_stage" + std::to_string(stage) + ".png").c_str(),
                           plat::EncodePng(picture));
      const membernumbers::Figure shown = membernumbers::FromPicture(dc.Ops(), dc.Extents(), picture);
      *numbers += static_cast<int>(shown.numbers.size());
      std::vector<std::string> all = membernumbers::Faults(shown);
      for (const std::string& fault : membernumbers::LabelFaults(shown, false)) all.push_back(fault);
      for (const std::string& fault : all) faults.push_back("view: " + fault);
      d.Click(L::IDC_PRINT);
      d.Click(L::IDC_WORD);
      d.Click(L::IDC_CLOSE);
    });
    desktop_.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& d) { d.OK(); });
    desktop_.ScriptDialog(CWordDlg::IDD, [](DialogDriver& d) { d.OK(); });
    desktop_.ScriptFile(scratch_.File("list_stage" + std::to_string(stage) + ".docx").c_str());
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 6 : 3));
    EXPECT_TRUE(open) << "the list did not draw its circles";
    EXPECT_EQ(CRepMesh::IsDrawEnko(), 0) << "the closed list left its circles on";
    EXPECT_EQ(printing_.jobs, jobs + 1) << "nothing printed";
    EXPECT_TRUE(printing_.circles) << "the printed figures did not draw the list's circles";
    // The printed pages.
    documents::Document d;
    EXPECT_TRUE(documents::ReadDocument(printing_.path, d));
    for (const auto& [page, drawn] : printing_.drawn) {
      const membernumbers::Figure figure = membernumbers::FromPage(d.words, page, drawn);
      *numbers += static_cast<int>(figure.numbers.size());
      std::vector<std::string> all = membernumbers::Faults(figure);
      // The slip letters, whose lines and radii the page's strokes do not
      // tell apart, are held to their own rule by the example's figure tests.
      for (const std::string& fault : membernumbers::LabelFaults(figure, false)) all.push_back(fault);
      for (const std::string& fault : all) faults.push_back("printed page " + std::to_string(page) + ": " + fault);
    }
    // The Word pictures.
    EXPECT_FALSE(rec.log.pictures.empty()) << "no Word picture written";
    std::vector<std::string> names;
    for (const WordCall& call : rec.log.Of(WordCall::InsertPicture)) names.push_back(call.name.str());
    for (const std::string& fault : membernumbers::PictureFaults(desktop_.pictures, rec.log.pictures, names,
                                                                 "list_stage" + std::to_string(stage), numbers))
      faults.push_back("Word " + fault);
    return faults;
  }

  int argc_ = 0;
  plat::qt::Backend backend_{argc_, nullptr};
  testutil::ScratchDir scratch_;
  plat::ScopedHeadlessUi ui_;
  ListDesktop desktop_;
  DesktopServices* previousDesktop_ = nullptr;
  PdfPrinting printing_;
  PrintServices* previousPrinting_ = nullptr;
  CWindowHooks hooks_;
  std::unique_ptr<CTaluskApp> app_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(ResultListOutputs, FiguresOfTheListsButtonsKeepTheLabelRules) {
  int numbers = 0;
  for (const int stage : {1, 3}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    for (const std::string& fault : FromTheList(stage, &numbers)) ADD_FAILURE() << fault;
  }
  EXPECT_GT(numbers, 0);
  for (const auto& m : ui_->Shown())
    if (m.text != "Word 出力は完了しました。") ADD_FAILURE() << m.text.str();
}

// The stage-1 report's pictures written while the list's circles are on
// (the state the list's buttons print in, left set by a list destroyed
// without its closing): the names keep off the circles the mesh draws after
// them ("表土" stood on one in the pictures of arcs B and C).
TEST_F(ResultListOutputs, NamesKeepOffTheCirclesTheMeshDrawsAfterThem) {
  const int circles = CRepMesh::IsDrawEnko();
  CRepMesh::SetDrawEnko(1);
  CStageManage::ResetPrintSettings();
  printitems::TickEvery(*Manager(), 1);
  CCase* c = frame_->GetActiveCase();
  int numbers = 0;
  for (const std::string& fault :
       membernumbers::WordPictureFaults(*Manager(), c, scratch_.File("circles_on.docx"), &numbers))
    ADD_FAILURE() << fault;
  CRepMesh::SetDrawEnko(circles);
}

}  // namespace
