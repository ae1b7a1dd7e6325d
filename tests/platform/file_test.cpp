#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/test_util.h"

using testutil::ScratchDir;

namespace {
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
}  // namespace

TEST(SafeOutFile, CommitReplacesTheTargetAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  const std::string target = dir.File("case.tl13");
  WriteRaw(target, "old contents");
  {
    CSafeOutFile f(target);
    // The temporary file sits beside the target, which is untouched until Commit.
    EXPECT_EQ(std::filesystem::path(f.TempPath()).parent_path(), dir.Path());
    f.Write("new", 3);
    f.Flush();
    EXPECT_EQ(plat::ReadFileBytes(target), "old contents");
    f.Commit();
  }
  EXPECT_EQ(plat::ReadFileBytes(target), "new");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"case.tl13"});
}

TEST(SafeOutFile, WithoutCommitTheTargetIsUntouched) {
  ScratchDir dir;
  const std::string target = dir.File("settings.ini");
  WriteRaw(target, "keep me");
  try {
    CSafeOutFile f(target);
    f.Write("half a fi", 9);
    throw std::runtime_error("a writer fails half-way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(plat::ReadFileBytes(target), "keep me");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});

  // A new file that is never committed never appears.
  { CSafeOutFile g(dir.File("never.dat")); g.Write("x", 1); }
  EXPECT_FALSE(plat::FileExists(dir.File("never.dat")));
  EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(SafeOutFile, MissingFolderThrowsFileException) {
  ScratchDir dir;
  const std::string target = dir.File("no/such/folder/out.dat");
  EXPECT_THROW(CSafeOutFile f(target), CFileException);
  EXPECT_THROW(plat::WriteFileBytes(target, "x"), CFileException);
  EXPECT_THROW(plat::ReadFileBytes(dir.File("missing.dat")), CFileException);
  EXPECT_THROW(CInFile in(dir.Path().string()), CFileException);  // a folder is not a file
}

TEST(SafeOutFile, ArchiveWritesBackPatchesAndReadsThroughDiskFiles) {
  ScratchDir dir;
  const std::string path = dir.File("table.bin");
  {
    CSafeOutFile f(path);
    CArchive ar(&f, CArchive::store);
    ar << std::int32_t{0} << CString("地層") << 2.5;
    const std::uint64_t end = ar.GetPosition();
    EXPECT_EQ(end, 4u + 5u + 8u);
    ar.Seek(0);
    ar << static_cast<std::int32_t>(end);
    ar.Seek(end);
    ar << std::int32_t{-1};
    ar.Flush();
    EXPECT_EQ(f.GetLength(), end + 4);
    EXPECT_THROW(f.Seek(end + 5), CFileException);
    f.Commit();
  }
  CInFile in(path);
  EXPECT_EQ(in.GetLength(), 21u);
  CArchive ar(&in, CArchive::load);
  std::int32_t offset, last;
  CString s;
  double d;
  ar >> offset >> s >> d >> last;
  EXPECT_EQ(offset, 17);
  EXPECT_EQ(s, "地層");
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(last, -1);
  EXPECT_THROW(ar >> last, CArchiveException);
  EXPECT_THROW(ar.Seek(22), CArchiveException);
}

// Links are followed to the file they name, through a chain and to a file
// not made yet; a loop of links is refused. The temporary file lies beside
// the real file, under a short name.
TEST(SafeOutFile, SymbolicLinksAreWrittenThroughToTheFileTheyName) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  fs::create_directories(dir.Path() / "store" / "deep");
  const std::string real = dir.File("store/deep/" + std::string(255, 'r'));
  WriteRaw(real, "old");
  fs::create_symlink("deep/" + std::string(255, 'r'), dir.Path() / "store" / "hop");  // relative to its folder
  fs::create_symlink(dir.Path() / "store" / "hop", dir.Path() / "chain");            // absolute
  {
    CSafeOutFile f(dir.File("chain"));
    EXPECT_EQ(f.RealTarget(), real);
    EXPECT_EQ(fs::path(f.TempPath()).parent_path(), fs::path(real).parent_path());
    EXPECT_LT(fs::path(f.TempPath()).filename().string().size(), 20u);
    f.Write("new", 3);
    f.Commit();
  }
  EXPECT_EQ(plat::ReadFileBytes(real), "new");
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "chain"));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "store" / "hop"));

  // A link to a file that is not there yet makes that file.
  fs::create_symlink("store/later.dat", dir.Path() / "dangling");
  plat::WriteFileBytes(dir.File("dangling"), "made");
  EXPECT_EQ(plat::ReadFileBytes(dir.File("store/later.dat")), "made");
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling"));

  // Links that point at each other name no file.
  fs::create_symlink("loop2", dir.Path() / "loop1");
  fs::create_symlink("loop1", dir.Path() / "loop2");
  EXPECT_THROW(plat::WriteFileBytes(dir.File("loop1"), "x"), CFileException);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "loop1"));
}

// A new file gets the usual permissions; a replaced one keeps its own, set
// bits included, and a file without write permission is refused.
TEST(SafeOutFile, PermissionsOfTheReplacedFileAreKept) {
  ScratchDir dir;
  const mode_t mask = ::umask(022);
  const std::string fresh = dir.File("fresh.dat");
  plat::WriteFileBytes(fresh, "x");
  struct stat st {};
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  for (mode_t mode : {0600u, 0640u, 0664u, 0755u, 0700u, 0604u}) {
    ::chmod(fresh.c_str(), mode);
    plat::WriteFileBytes(fresh, "y");
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
  for (mode_t mode : {0444u, 0400u, 0555u, 0000u}) {
    ::chmod(fresh.c_str(), mode);
    try {
      plat::WriteFileBytes(fresh, "z");
      ADD_FAILURE() << "written over mode " << std::oct << mode;
    } catch (const CFileException& e) {
      EXPECT_NE(std::string(e.what()).find(plat::kReadOnlyFileReason), std::string::npos) << e.what();
    }
    ::chmod(fresh.c_str(), 0644);
    EXPECT_EQ(plat::ReadFileBytes(fresh), "y");
  }
  ::umask(mask);
  EXPECT_EQ(dir.Entries().size(), 1u);

  // Owner and group stay where the user may keep them (an administrator
  // saving someone's file leaves it theirs).
  if (::chown(fresh.c_str(), 1, 1) == 0) {
    plat::WriteFileBytes(fresh, "w");
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, uid_t{1});
    EXPECT_EQ(st.st_gid, gid_t{1});
  }
}

// A full disk fails the write, never the old file, and leaves no temporary file.
TEST(SafeOutFile, FullDiskKeepsTheOldFile) {
  ScratchDir dir;
  const std::string target = dir.File("table.bin");
  WriteRaw(target, "old contents");
  plat::SimulateDiskSpace(4);
  EXPECT_THROW(plat::WriteFileBytes(target, "more than four bytes"), CFileException);
  plat::WriteFileBytes(target, "four");  // what fits is written
  plat::SimulateDiskSpace(-1);
  EXPECT_EQ(plat::ReadFileBytes(target), "four");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"table.bin"});
}

TEST(Paths, IsInsideFolderRejectsEscapes) {
  struct Case {
    const char* path;
    const char* folder;
    bool inside;
  };
  const Case cases[] = {
      {"/data/prn/a.gfm", "/data/prn", true},
      {"/data/prn/sub/a.gfm", "/data/prn/", true},
      {"/data/prn/../secret", "/data/prn", false},
      {"/data/prn/sub/../../etc/passwd", "/data/prn", false},
      {"/data/prn/sub/../a.gfm", "/data/prn", true},
      {"/data/prnx/a.gfm", "/data/prn", false},  // a sibling that shares the prefix
      {"/data/prn", "/data/prn", false},         // the folder itself
      {"/data/prn/.", "/data/prn", false},
      {"/data/prn/..a", "/data/prn", true},      // a name beginning with two points
      {"", "/data/prn", false},
      {"/data/prn/a", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::IsInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

TEST(Paths, SplitPathAndExistence) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  };
  const Case cases[] = {
      {"/a/b/site.tl13", "/a/b/", "site", "tl13"},
      {"site", "", "site", ""},
      {"/a.b/site", "/a.b/", "site", ""},
      {"C:\\work\\地層.kkk", "C:\\work\\", "地層", "kkk"},
      {"/a/archive.tar.gz", "/a/", "archive.tar", "gz"},
  };
  for (const auto& c : cases) {
    const auto parts = plat::SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.ext, c.ext) << c.path;
  }
  ScratchDir dir;
  const std::string f = dir.File("x.txt");
  EXPECT_FALSE(plat::FileExists(f));
  plat::WriteFileBytes(f, std::string("a\0b", 3));
  EXPECT_EQ(plat::ReadFileBytes(f), std::string("a\0b", 3));
  EXPECT_TRUE(plat::RemoveFile(f));
  EXPECT_TRUE(plat::RemoveFile(f));  // already gone
  EXPECT_EQ(plat::ExecutableFolder().Right(1), "/");
}

TEST(MemFile, ReadsWritesAndSeeks) {
  CMemFile f;
  f.Write("abcdef", 6);
  f.Seek(2);
  f.Write("XY", 2);
  EXPECT_EQ(f.GetBytes(), "abXYef");
  f.Seek(4);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, sizeof buf), 2u);
  EXPECT_STREQ(buf, "ef");
  EXPECT_EQ(f.Read(buf, 1), 0u);
  f.SeekToEnd();
  EXPECT_EQ(f.GetPosition(), 6u);
  EXPECT_THROW(f.Seek(7), std::out_of_range);
}
