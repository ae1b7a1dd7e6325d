/*
 * Checks the path MovieFileName builds: the project path without its extension, then the case
 * name, then the stage, ending in .avi. The string tests cover ordinary names, forbidden
 * characters, a missing project path and an embedded NUL. The last test goes through the file
 * system, writing a movie with CMakeAvi and then checking which files exist and what they hold.
 */
#include "core/case/movie_file_name.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/case/make_avi.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"

namespace fs = std::filesystem;

namespace {

TEST(MovieFileName, BesideTheProjectWithCaseAndStage) {
  struct Case {
    const char* project;
    const char* caseName;
    int stage;
    const char* expected;
  };
  // In the /a.b/site row the dot belongs to the folder and must not be taken for an extension; the
  // empty case name still leaves both underscores.
  const Case cases[] = {
      {"/work/site.tl13", "No.1", 2, "/work/site_No.1_第2ステージ.avi"},
      {"C:\\work\\site.tl13", "No.1", 2, "C:\\work\\site_No.1_第2ステージ.avi"},
      {"/work/現場.tl13", "ケース１", 4, "/work/現場_ケース１_第4ステージ.avi"},
      {"/a.b/site", "", 0, "/a.b/site__第0ステージ.avi"},
      {"site.tl13", "A", 1, "site_A_第1ステージ.avi"},
      // Characters file names forbid become full-width: the movie stays one file in the project folder.
      {"/work/site.tl13", "../../etc/passwd", 3, "/work/site_..／..／etc／passwd_第3ステージ.avi"},
      {"/work/site.tl13", "..", 3, "/work/site_.._第3ステージ.avi"},
      {"/work/site.tl13", "a\\b:c*d?e<f>g\"h|i", 1, "/work/site_a￥b：c＊d？e＜f＞g”h｜i_第1ステージ.avi"},
      {"/work/site.tl13", "表ソ", 1, "/work/site_表ソ_第1ステージ.avi"},
  };
  for (const auto& c : cases) {
    CString project(c.project);
    CString got = MovieFileName(&project, CString(c.caseName), c.stage);
    EXPECT_EQ(got, c.expected) << c.caseName;
    // The drive-letter row and the bare site.tl13 are compared as text alone.
    if (project.GetLength() > 0 && project[0] == '/') {
      EXPECT_EQ(plat::SplitPath(got).folder, plat::SplitPath(project).folder) << c.caseName;
      EXPECT_TRUE(plat::IsInsideFolder(got, plat::SplitPath(project).folder)) << c.caseName;
    }
  }
}

TEST(MovieFileName, WithoutAProjectPathTheMovieIsUntitled) {
  CString empty;
  EXPECT_EQ(MovieFileName(&empty, "No.1", 2), "無題.avi");
  EXPECT_EQ(MovieFileName(nullptr, "No.1", 2), "無題.avi");
}

TEST(MovieFileName, ANulInTheCaseNameCannotCutTheName) {
  CString project("/work/site.tl13");
  // Built with push_back because a literal would end at the NUL. The NUL is dropped, and the text
  // after it stays.
  std::string name("ab");
  name.push_back('\0');
  name += "cd";
  EXPECT_EQ(MovieFileName(&project, CString(name), 1), "/work/site_abcd_第1ステージ.avi");
}

// A case named to climb out of the project folder films into the folder and
// leaves the file outside it alone.
TEST(MovieFileName, AHostileCaseNameNeverReachesOutsideTheProjectFolder) {
  std::string pattern = (fs::temp_directory_path() / "talusk_movie_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer with its own terminating
  // NUL.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fs::path root = mkdtemp(buf.data());
  fs::create_directory(root / "project");
  fs::path outside = root / "victim_第1ステージ.avi";
  plat::WriteFileBytes(CString(outside.string()), "keep me");

  plat::ScopedHeadlessUi ui;
  CString project((root / "project" / "site.tl13").string());
  // Unmade, "site_" + "../../../victim" would climb from a folder "site_.." to root/victim_第1ステージ.avi.
  fs::create_directory(root / "project" / "site_..");
  // The folder site_.. has to exist because POSIX resolves each path component: without it an
  // unescaped name would fail to open instead of reaching the outside file.
  CString movie = MovieFileName(&project, "../../../victim", 1);
  CMakeAvi avi;
  ASSERT_EQ(avi.Open(2, 2, 10, movie.c_str(), movie.c_str()), 1);
  avi.AddFrame(CBitmap(2, 2));
  avi.Close();

  EXPECT_EQ(plat::ReadFileBytes(CString(outside.string())), "keep me");
  EXPECT_TRUE(fs::exists(root / "project" / "site_..／..／..／victim_第1ステージ.avi"));
  // directory_iterator does not descend, so this count misses anything inside site_.., which the
  // is_empty check covers.
  size_t inProject = 0;
  for (auto it = fs::directory_iterator(root / "project"); it != fs::directory_iterator(); ++it) ++inProject;
  EXPECT_EQ(inProject, 2u);  // the folder "site_.." and the movie
  EXPECT_TRUE(fs::is_empty(root / "project" / "site_.."));
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
