// The framework's binary archive: 4-byte ints, 8-byte IEEE doubles, all
// little-endian, and strings as a length prefix followed by their CP932 bytes.
// A short, corrupt or hostile stream raises CArchiveException; it never reads
// past the end, loops, or allocates more than the stream can hold.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/cstring.h"
#include "platform/core/file.h"

class CArchiveException : public std::runtime_error {
 public:
  enum Cause { generic = 1, endOfFile = 2, badIndex = 3, badSchema = 4, badCount = 5 };
  CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), cause_(cause) {}
  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  CArchive(CFile* file, Mode mode) : file_(file), mode_(mode) {}
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }
  CFile* GetFile() const { return file_; }

  CArchive& operator<<(std::int32_t v);
  CArchive& operator<<(std::uint32_t v);
  // A long is archived as 4 bytes, as on the platform the files come from.
  CArchive& operator<<(long v);
  CArchive& operator<<(unsigned long v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(const char* s) { return *this << CString(s); }
  // Never archived in these files: flags are ints.
  CArchive& operator<<(bool) = delete;
  CArchive& operator<<(float) = delete;
  CArchive& operator<<(short) = delete;
  CArchive& operator<<(char) = delete;

  CArchive& operator>>(std::int32_t& v);
  CArchive& operator>>(std::uint32_t& v);
  CArchive& operator>>(long& v);
  CArchive& operator>>(unsigned long& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& s);
  CArchive& operator>>(bool&) = delete;
  CArchive& operator>>(float&) = delete;
  CArchive& operator>>(short&) = delete;

  // One value read and returned, for readers that assign or skip fields.
  std::int32_t ReadInt() {
    std::int32_t v = 0;
    *this >> v;
    return v;
  }
  double ReadDouble() {
    double v = 0;
    *this >> v;
    return v;
  }

  // Raw bytes (magic texts of fixed size, table reservations).
  void Write(const void* buf, size_t n);
  // Reads exactly n bytes or throws.
  void Read(void* buf, size_t n);

  void Flush() { file_->Flush(); }
  std::uint64_t GetPosition() const { return file_->GetPosition(); }
  // Loading, a position beyond the end (a corrupt offset) raises CArchiveException.
  void Seek(std::uint64_t pos);
  std::uint64_t GetLength() const { return file_->GetLength(); }
  // Bytes left to read.
  std::uint64_t Remaining() const;

  // Checks a count read from the stream before anything is allocated for it:
  // negative, or more items of at least minBytesEach than the stream still
  // holds, raises CArchiveException. Returns the count.
  int CheckCount(long long count, size_t minBytesEach = 1) const;

  // The element count of the framework's collection blocks (string arrays and
  // the like): a 16-bit count below 0xFFFF, else 0xFFFF and a 32-bit count.
  void WriteCount(std::uint32_t count);
  // Reads such a count and checks it like CheckCount.
  int ReadCount(size_t minBytesEach = 1);

  // Raises CArchiveException(badSchema) with the given text.
  [[noreturn]] static void ThrowBadSchema(const std::string& what);

  // Storing, the first text CP932 cannot hold (written with '?' in its place);
  // empty when every text was written as it is.
  const CString& UnwritableText() const { return unwritable_; }
  bool HasUnwritableText() const { return unwritableSeen_; }

 private:
  void RequireLoading() const;
  void RequireStoring() const;

  CFile* file_;
  Mode mode_;
  CString unwritable_;
  bool unwritableSeen_ = false;
};

namespace plat {
// Writes a file of the archive format safely: write() stores into an archive
// on a temporary file beside path, which replaces the file only when all of
// it was written. A text CP932 cannot hold refuses the save rather than
// writing "?" in its place. Throws CFileException (the old file stays).
void WriteArchiveFile(const CString& path, const std::function<void(CArchive&)>& write);
}  // namespace plat
