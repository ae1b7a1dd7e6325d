// What every writer of a file must do when it replaces the user's file: keep
// its permission bits and group, write through a symbolic link to the file it
// names, refuse a read-only file, keep the old file on a full disk, and save
// under the longest name a folder allows. One writer is a save function of a
// path; the checks run it on real files in a scratch folder.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/file.h"
#include "tests/support/test_util.h"

namespace filenature {

// A disk with only a few bytes free while it lives.
class ScopedFullDisk {
 public:
  explicit ScopedFullDisk(long long bytesFree = 16) { plat::SimulateDiskSpace(bytesFree); }
  ~ScopedFullDisk() { plat::SimulateDiskSpace(-1); }
  ScopedFullDisk(const ScopedFullDisk&) = delete;
  ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
};

struct Writer {
  const char* name;  // the file name the writer is tried with
  // Saves at path; true when the writer says it saved.
  std::function<bool(const std::string& path)> save;
  // True when the writer itself tells the user of a failure (else its caller does).
  bool tells;
};

inline unsigned ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline gid_t GroupOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_gid : static_cast<gid_t>(-1);
}

// The old contents the failing saves must leave; no writer writes them.
inline const std::string& OldBytes() {
  static const std::string bytes = "the user's old file, which must survive";
  return bytes;
}

inline void PutOld(const std::string& path, unsigned mode) {
  std::filesystem::remove(path);
  plat::WriteFileBytes(path.c_str(), OldBytes());
  ::chmod(path.c_str(), mode);
}

// Runs every check on one writer in a scratch folder of its own. told()
// gives how many messages the user has been shown so far.
inline void CheckWriter(const Writer& w, const std::function<size_t()>& told) {
  SCOPED_TRACE(w.name);
  namespace fs = std::filesystem;
  testutil::ScratchDir dir("_writer");
  const std::string target = dir.File(w.name);

  // A private file stays private; its group stays where the user may set it.
  PutOld(target, 0600);
  const bool grouped = ::chown(target.c_str(), static_cast<uid_t>(-1), 1) == 0;
  ASSERT_TRUE(w.save(target));
  EXPECT_NE(plat::ReadFileBytes(target.c_str()), OldBytes());
  EXPECT_EQ(ModeOf(target), 0600u);
  if (grouped) {
    EXPECT_EQ(GroupOf(target), gid_t{1});
  }
  PutOld(target, 0640);
  ASSERT_TRUE(w.save(target));
  EXPECT_EQ(ModeOf(target), 0640u);

  // A symbolic link: the file it names is replaced beside itself, the link stays.
  fs::create_directories(dir.Path() / "real");
  const std::string real = (dir.Path() / "real" / w.name).string();
  PutOld(real, 0644);
  fs::remove(target);
  fs::create_symlink(fs::path("real") / w.name, target);
  ASSERT_TRUE(w.save(target));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target)));
  EXPECT_NE(plat::ReadFileBytes(real.c_str()), OldBytes());
  EXPECT_EQ(dir.Entries().size(), 2u) << "the link and the folder, no temporary file";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "real"), fs::directory_iterator()), 1);
  fs::remove(target);

  // A read-only file is refused, told, and left as it was.
  PutOld(target, 0444);
  size_t before = told();
  EXPECT_FALSE(w.save(target));
  EXPECT_EQ(plat::ReadFileBytes(target.c_str()), OldBytes());
  EXPECT_EQ(ModeOf(target), 0444u);
  if (w.tells) {
    EXPECT_EQ(told(), before + 1);
  }
  ::chmod(target.c_str(), 0644);

  // A full disk: the old file stays whole and no temporary file is left.
  PutOld(target, 0644);
  before = told();
  {
    ScopedFullDisk full;
    EXPECT_FALSE(w.save(target));
  }
  EXPECT_EQ(plat::ReadFileBytes(target.c_str()), OldBytes());
  if (w.tells) {
    EXPECT_EQ(told(), before + 1);
  }
  EXPECT_EQ(dir.Entries().size(), 2u);

  // The longest name a folder allows (255 bytes), new and replaced.
  std::string longName = std::string(255 - std::string(w.name).size(), 'n') + w.name;
  const std::string longPath = dir.File(longName);
  ASSERT_TRUE(w.save(longPath));
  ASSERT_TRUE(w.save(longPath));
  EXPECT_TRUE(plat::FileExists(longPath.c_str()));
  EXPECT_EQ(dir.Entries().size(), 3u);
}

}  // namespace filenature
