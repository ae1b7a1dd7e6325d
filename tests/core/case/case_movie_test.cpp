// A case films a calculation into a movie beside the project file, only when
// its movie flag is on and its view record is not in print mapping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/case/case.h"
#include "core/case/make_avi.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace {

// The project path the application lends to every case, put back afterwards.
struct ProjectPath {
  CString path;
  CString* saved = CCase::m_pMoviePath;
  explicit ProjectPath(const std::string& p) : path(p.c_str()) { CCase::m_pMoviePath = &path; }
  ~ProjectPath() { CCase::m_pMoviePath = saved; }
};

class StillWnd : public CWnd {
 public:
  StillWnd() { SetClientSize(4, 2); }
  CBitmap CaptureClient() const override { return CBitmap(4, 2); }
};

TEST(CaseMovie, FileNameFromTheProjectPathCaseAndStage) {
  CCase c;
  c.SetName("No.1");
  int stage = 2;
  c.AttachCurStage(&stage);
  {
    ProjectPath project("/work/site.tl13");
    EXPECT_EQ(c.GetMovieFileName(), "/work/site_No.1_第2ステージ.avi");
  }
  ProjectPath none("");
  EXPECT_EQ(c.GetMovieFileName(), "無題.avi");
  CCase::m_pMoviePath = nullptr;
  EXPECT_EQ(c.GetMovieFileName(), "無題.avi");
}

TEST(CaseMovie, RecordsOnlyWhenAskedAndNotPrinting) {
  testutil::ScratchDir dir;
  plat::ScopedHeadlessUi ui;
  ProjectPath project(dir.File("site.tl13"));
  CCase c;
  c.SetName("No.1");
  int stage = 4;
  c.AttachCurStage(&stage);
  ViewInf* view = c.GetViewInf();
  view->m_width = 4;
  view->m_height = 2;

  // The flag off: no movie.
  c.CreateMovie();
  EXPECT_EQ(view->m_pMovie, nullptr);
  // The flag on but the record in print mapping: no movie either.
  c.m_bMovie = 1;
  view->m_bPrint = true;
  c.CreateMovie();
  EXPECT_EQ(view->m_pMovie, nullptr);
  view->m_bPrint = false;

  c.CreateMovie();
  ASSERT_NE(view->m_pMovie, nullptr);
  EXPECT_TRUE(view->m_pMovie->IsOpen());
  EXPECT_EQ(view->m_pMovie->m_maxFrames, 5000);
  EXPECT_EQ(view->m_pMovie->m_width, 4);
  // A calculation draws with its own record, which shares the writer.
  StillWnd wnd;
  ViewInf calc;
  calc = *view;
  calc.m_pWnd = &wnd;
  calc.MovieCapture();
  calc.MovieCapture();
  EXPECT_EQ(view->m_pMovie->m_frameCount, 2);
  c.DestroyMovie();
  EXPECT_EQ(view->m_pMovie, nullptr);

  const std::string file = dir.File("site_No.1_第4ステージ.avi");
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 4), "AVI ");
  EXPECT_TRUE(ui->Shown().empty());
  c.DestroyMovie();  // again: nothing
}

TEST(CaseMovie, AMovieThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  plat::ScopedHeadlessUi ui;
  ProjectPath project("/nonexistent-folder-of-talusk/site.tl13");
  CCase c;
  c.m_bMovie = 1;
  c.GetViewInf()->m_width = 4;
  c.GetViewInf()->m_height = 2;
  c.CreateMovie();
  ASSERT_NE(c.GetViewInf()->m_pMovie, nullptr);
  EXPECT_FALSE(c.GetViewInf()->m_pMovie->IsOpen());
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "AVI動画ファイルを作成できません");
  c.GetViewInf()->MovieCapture();
  c.DestroyMovie();
  EXPECT_EQ(c.GetViewInf()->m_pMovie, nullptr);
}

}  // namespace
