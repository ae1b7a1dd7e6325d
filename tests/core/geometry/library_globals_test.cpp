/*
 * Tests the program-wide helpers: title and version texts, the document version, the visibility
 * table, program folders and the building of file names. The version and the visibility table are
 * global state, so the tests that change them put the old values back. The file-name cases work in
 * a real temporary folder, because the next free name depends on which files exist.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/geometry/library_globals.h"
#include "platform/core/cp932.h"
#include "platform/core/file.h"

namespace {

TEST(LibraryGlobals, TitleAndVersionTexts) {
  EXPECT_EQ(GetAppTitleStr(), "KORVENTA");
  EXPECT_EQ(GetAppSubTitleStr(0), "");
  EXPECT_EQ(GetAppSubTitleStr(7), "");
  EXPECT_EQ(GetAppVersionStr(0), "13");
  EXPECT_EQ(GetAppVersionStr(1), "13.0");
  // Codes 0 and 1 select shorter forms; 2 and the negative code both give the full text.
  EXPECT_EQ(GetAppVersionStr(2), "13.03");
  EXPECT_EQ(GetAppVersionStr(-1), "13.03");
}

// Read while the program starts, before any test can set it.
const int kDocVerAtLoad = _talGetDocVer();

TEST(LibraryGlobals, DocumentVersionStartsAtZeroAndKeepsTheLastValue) {
  EXPECT_EQ(kDocVerAtLoad, 0);
  // The value is shared by the whole process, so it is restored at the end for the tests that
  // follow.
  const int saved = _talGetDocVer();
  _talSetDocVer(1303);
  EXPECT_EQ(_talGetDocVer(), 1303);
  _talSetDocVer(349);
  EXPECT_EQ(_talGetDocVer(), 349);
  _talSetDocVer(saved);
}

TEST(LibraryGlobals, MethodVisibility) {
  // Codes 0 to 14 all start visible. This holds only while no earlier test leaves one hidden,
  // which is why code 4 is switched back on below.
  for (int m = 0; m < 15; ++m) EXPECT_TRUE(_IsVisibleKoho(m)) << m;
  _SetVisibleKoho(4, false);
  EXPECT_FALSE(_IsVisibleKoho(4));
  EXPECT_TRUE(_IsVisibleKoho(3));
  EXPECT_TRUE(_IsVisibleKoho(5));
  _SetVisibleKoho(4, true);
  EXPECT_TRUE(_IsVisibleKoho(4));
  // Codes outside the table are never visible and cannot be set.
  _SetVisibleKoho(15, true);
  _SetVisibleKoho(-1, true);
  EXPECT_FALSE(_IsVisibleKoho(15));
  EXPECT_FALSE(_IsVisibleKoho(-1));
}

TEST(LibraryGlobals, ProgramAndSystemFolders) {
  const CString app = _GetAppPath();
  ASSERT_FALSE(app.IsEmpty());
  EXPECT_EQ(app.GetAt(app.GetLength() - 1), '/');
  char exe[4096] = {};
  // readlink adds no terminating zero. The buffer is zero-filled and one byte is held back, so the
  // path always ends properly.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  EXPECT_EQ(app, CString(std::filesystem::path(exe).parent_path().string() + "/"));
  EXPECT_EQ(_GetSystemFilePath(), app + "SystemData/");
}

TEST(LibraryGlobals, GetFileNameStripsTheFolderIgnoringCase) {
  EXPECT_EQ(_GetFileName("/opt/Talusk/SystemData/tlDefZai.rdf", "/opt/Talusk/SystemData/"), "tlDefZai.rdf");
  EXPECT_EQ(_GetFileName("/opt/Talusk/SystemData/tlDefZai.rdf", "/OPT/talusk/systemdata/"), "tlDefZai.rdf");
  EXPECT_EQ(_GetFileName("/home/u/仕様/鋼材.kkk", "/home/u/仕様/"), "鋼材.kkk");
  // The path does not begin with this folder, so it comes back whole; an empty folder likewise
  // strips nothing.
  EXPECT_EQ(_GetFileName("/home/u/a.kkk", "/opt/"), "/home/u/a.kkk");
  EXPECT_EQ(_GetFileName("/home/u/a.kkk", ""), "/home/u/a.kkk");
}

class CurrentPathTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep runs going on at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("talusk_curpath_" + std::to_string(::getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same id would already hold numbered files and shift
    // the expected names.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  CString Folder() const { return CString(dir_.string()); }
  void Touch(const std::string& name) const { plat::WriteFileBytes(CString((dir_ / name).string()), "x"); }

  std::filesystem::path dir_;
};

TEST_F(CurrentPathTest, FirstFreeNumberedName) {
  EXPECT_EQ(_GetCurrentPath(Folder(), "現場", "tl13"), Folder() + "/現場.tl13");
  Touch("現場.tl13");
  // The plain name counts as the first, so numbering starts at (2).
  EXPECT_EQ(_GetCurrentPath(Folder(), "現場", "tl13"), Folder() + "/現場(2).tl13");
  Touch("現場(2).tl13");
  EXPECT_EQ(_GetCurrentPath(Folder(), "現場", "tl13"), Folder() + "/現場(3).tl13");
}

TEST_F(CurrentPathTest, PartsAreNeverAFormat) {
  // The percent signs are part of the name. Used as a printf format, %d and %s would read
  // arguments that are not there, so the name has to be joined as plain text.
  Touch("100%d%s.tl13");
  Touch("100%d%s(2).tl13");
  EXPECT_EQ(_GetCurrentPath(Folder(), "100%d%s", "tl13"), Folder() + "/100%d%s(3).tl13");
}

TEST(LibraryGlobals, SafeFileNameReplacesForbiddenCharacters) {
  CString name = "a:b/c";
  TranslateToSafeFileName(name);
  EXPECT_EQ(name, "a：b／c");

  // All nine replaced characters at once; each becomes one double-byte character, hence the 18
  // bytes below.
  name = "\\/*:?<>\"|";
  TranslateToSafeFileName(name);
  EXPECT_EQ(name, "￥／＊：？＜＞”｜");
  // The replacements are the double-byte characters of the file-name table.
  EXPECT_EQ(Utf8ToCp932(name.str()),
            std::string("\x81\x8F\x81\x5E\x81\x96\x81\x46\x81\x48\x81\x83\x81\x84\x81\x68\x81\x62", 18));

  // "ソ" and "表" end in the byte 0x5C in Shift-JIS: they are not backslashes.
  ASSERT_EQ(Utf8ToCp932("ソ表").substr(1, 1), "\x5C");
  name = "ソフト表?";
  TranslateToSafeFileName(name);
  EXPECT_EQ(name, "ソフト表？");

  // A name without forbidden characters comes back unchanged.
  name = "断面1";
  TranslateToSafeFileName(name);
  EXPECT_EQ(name, "断面1");
}

}  // namespace
