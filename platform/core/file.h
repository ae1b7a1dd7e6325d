// Byte streams for archives and plain files, and the safe-writing rule: a file
// is written under a temporary name beside its target and renamed over the
// target only when it is complete, so a failure never loses the user's file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/cstring.h"

// A file that cannot be opened, created, written or renamed.
class CFileException : public std::runtime_error {
 public:
  explicit CFileException(const std::string& path, const std::string& what)
      : std::runtime_error(what + ": " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class CFile {
 public:
  virtual ~CFile() = default;
  // Reads up to n bytes; returns how many were read (fewer at the end).
  virtual size_t Read(void* buf, size_t n) = 0;
  virtual void Write(const void* buf, size_t n) = 0;
  virtual std::uint64_t GetPosition() const = 0;
  virtual void Seek(std::uint64_t pos) = 0;
  virtual std::uint64_t GetLength() const = 0;
  virtual void Flush() {}
  virtual void Close() {}
  void SeekToEnd() { Seek(GetLength()); }
};

// A file in memory: the usual way to read a whole file before parsing it.
class CMemFile : public CFile {
 public:
  CMemFile() = default;
  explicit CMemFile(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
  // The bytes taken as one block (a project file is megabytes).
  explicit CMemFile(const std::string& bytes)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data()),
              reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size()) {}
  size_t Read(void* buf, size_t n) override;
  void Write(const void* buf, size_t n) override;
  std::uint64_t GetPosition() const override { return pos_; }
  void Seek(std::uint64_t pos) override;
  std::uint64_t GetLength() const override { return data_.size(); }
  const std::vector<std::uint8_t>& GetData() const { return data_; }
  std::string GetBytes() const { return std::string(data_.begin(), data_.end()); }

 private:
  std::vector<std::uint8_t> data_;
  size_t pos_ = 0;
};

// A file on disk opened for reading.
class CInFile : public CFile {
 public:
  explicit CInFile(const CString& path);  // throws CFileException
  ~CInFile() override;
  size_t Read(void* buf, size_t n) override;
  void Write(const void*, size_t) override;
  std::uint64_t GetPosition() const override;
  void Seek(std::uint64_t pos) override;
  std::uint64_t GetLength() const override { return length_; }
  void Close() override;

 private:
  std::FILE* f_ = nullptr;
  std::uint64_t length_ = 0;
  std::string path_;
};

// A file on disk written safely: bytes go to a temporary file beside the
// target; Commit renames it over the target. Destroyed without Commit, the
// temporary file is removed and the target is untouched.
//
// The saved file keeps the nature of the one it replaces: a symbolic link is
// followed and the file it names is replaced (the link stays), the old
// file's permission bits (and its group, where the user may set it) pass to
// the new one, and a read-only file is refused as the desktop refuses it.
// The temporary name is short, so a target with the longest name a folder
// allows can still be saved.
class CSafeOutFile : public CFile {
 public:
  explicit CSafeOutFile(const CString& target);  // throws CFileException
  ~CSafeOutFile() override;
  size_t Read(void*, size_t) override;
  void Write(const void* buf, size_t n) override;
  std::uint64_t GetPosition() const override;
  void Seek(std::uint64_t pos) override;
  std::uint64_t GetLength() const override;
  void Flush() override;
  // Finishes the file and puts it in place of the target; throws on failure.
  void Commit();
  void Abort();
  const std::string& TempPath() const { return temp_; }
  // The file that is replaced: the target with its symbolic links followed.
  const std::string& RealTarget() const { return real_; }

 private:
  void Fail(int error);

  std::FILE* f_ = nullptr;
  std::string target_;
  std::string real_;
  std::string temp_;
  std::uint64_t length_ = 0;
  std::uint64_t pos_ = 0;
  bool committed_ = false;
};

namespace plat {
// Whole-file helpers. ReadFileBytes throws CFileException when the file cannot be read.
std::string ReadFileBytes(const CString& path);
// Writes bytes safely (temporary file and rename); throws CFileException on failure.
void WriteFileBytes(const CString& path, const std::string& bytes);
bool FileExists(const CString& path);
// The reason a save refuses a read-only file.
extern const char* const kReadOnlyFileReason;
// The reason a save of a CP932 file refuses a text CP932 cannot hold (the
// text follows it).
extern const char* const kNotCp932Reason;
// A disk with only bytesFree bytes left for each file written safely from
// now on (the writes beyond fail as on a full disk); a negative value ends
// it. For tests of the writers.
void SimulateDiskSpace(long long bytesFree);
// Removes a file; true when it is gone afterwards.
bool RemoveFile(const CString& path);

// A path split into its folder (with the trailing separator), base name and
// extension (without the point): "/a/b/site.tl13" -> "/a/b/", "site", "tl13".
struct PathParts {
  CString folder;
  CString name;
  CString ext;
};
PathParts SplitPath(const CString& path);
// The folder of the running program, ending with a separator.
CString ExecutableFolder();
// True when path names a place inside folder (both made absolute and normal).
bool IsInsideFolder(const CString& path, const CString& folder);
}  // namespace plat
