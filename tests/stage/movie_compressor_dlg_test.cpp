// The choice of the movie's compressor: the dialog offers the remembered
// choice, takes Motion JPEG with its quality or the uncompressed frames, and
// a case filmed after the choice writes its movie with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/case/case.h"
#include "core/case/make_avi.h"
#include "core/case/view_inf.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/keep_movie_compressor.h"
#include "stage/controller/movie_compressor_dlg.h"
#include "tests/support/test_util.h"

namespace {
using D = CMovieCompressorDlg;


// Both rounds share s, so the second dialog opens on what the first OK wrote. Each script is
// registered before the call that opens the dialog, because that call returns only once the dialog
// has ended.
TEST(MovieCompressorDlg, OffersTheLastChoiceAndTakesTheNew) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  AviCompressorSettings s;
  s.handler = kAviUncompressed;
  // The quality is shown even while its edit is disabled: 40 appears beside the uncompressed
  // choice.
  s.quality = 40;
  desk->ScriptDialog(D::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "ビデオの圧縮");
    EXPECT_EQ(d.Selection(D::IDC_COMPRESSOR), 0);
    EXPECT_EQ(d.Text(D::IDC_QUALITY), "40");
    EXPECT_FALSE(d.Enabled(D::IDC_QUALITY));  // no quality for uncompressed frames
    d.Select(D::IDC_COMPRESSOR, 1);
    EXPECT_TRUE(d.Enabled(D::IDC_QUALITY));
    d.Fill(D::IDC_QUALITY, "85");
    d.OK();
  });
  EXPECT_EQ(stage::ChooseMovieCompressor(s), 1);
  EXPECT_EQ(s.handler, kAviMotionJpeg);
  EXPECT_EQ(s.quality, 85);
  // Cancel leaves the settings as they were offered.
  desk->ScriptDialog(D::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(D::IDC_COMPRESSOR), 1);
    // Entry 0 is the uncompressed choice; had Cancel stored it, the handler check after the call
    // would fail.
    d.Select(D::IDC_COMPRESSOR, 0);
    d.Cancel();
  });
  EXPECT_EQ(stage::ChooseMovieCompressor(s), 0);
  EXPECT_EQ(s.handler, kAviMotionJpeg);
}

TEST(MovieCompressorDlg, AFilmedCaseWritesTheChosenCompressor) {
  KeepMovieCompressor keep;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CString project(dir.File("p.tl13").c_str());
  CString* oldPath = CCase::m_pMoviePath;
  // The static takes the address of the local string, so it is valid only while project lives.
  CCase::m_pMoviePath = &project;
  // Starting from uncompressed means the MJPG found in the file can only come from the dialog's
  // choice.
  CMakeAvi::SetRememberedCompressor(kAviUncompressed, 75);
  CMakeAvi::SetCompressorChooser(stage::ChooseMovieCompressor);
  desk->ScriptDialog(D::IDD, [](DialogDriver& d) {
    d.Select(D::IDC_COMPRESSOR, 1);
    d.OK();
  });
  {
    CCase c;
    c.SetName("A");
    c.m_bMovie = 1;
    c.GetViewInf()->m_width = 32;
    c.GetViewInf()->m_height = 16;
    c.CreateMovie();
    ASSERT_NE(c.GetViewInf()->m_pMovie, nullptr);
    EXPECT_EQ(c.GetViewInf()->m_pMovie->m_bCompressor, 1);
    c.GetViewInf()->m_pMovie->AddFrame(CBitmap(32, 16));
    // The movie is ended before its file is read back.
    c.DestroyMovie();
    const std::string bytes = plat::ReadFileBytes(c.GetMovieFileName());
    // In an AVI, 00dc marks a compressed frame of stream 0; uncompressed frames normally use 00db.
    EXPECT_NE(bytes.find("00dc"), std::string::npos);
    // From the strh tag, bytes 0-3 are the tag, 4-7 the chunk size, 8-11 the stream type and 12-15
    // the handler code.
    EXPECT_EQ(bytes.substr(bytes.find("strh") + 12, 4), "MJPG");
  }
  EXPECT_EQ(CMakeAvi::RememberedHandler(), kAviMotionJpeg);
  CCase::m_pMoviePath = oldPath;
}

}  // namespace
