// Zip archives written to a file as they are made, for packages too large
// to hold in memory: one entry's bytes deflated as they come into a spool (a
// temporary file no other program sees, gone when the spool is, in a folder
// the caller names: beside the archive it goes into), and a
// writer that puts entries, spooled ones among them, one after the other
// into a file, with the same layout as plat::ZipWriter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/zip_archive.h"

class CFile;

namespace plat {

class ZipDeflateSpool {
 public:
  // The spool's file in folder; in the folder for temporary files when
  // folder is empty.
  explicit ZipDeflateSpool(const CString& folder = CString());
  ~ZipDeflateSpool();
  ZipDeflateSpool(const ZipDeflateSpool&) = delete;
  ZipDeflateSpool& operator=(const ZipDeflateSpool&) = delete;

  // False when the temporary file could not be made or written (Append and
  // WriteTo then do nothing).
  bool Ok() const { return ok_; }
  // The folder the spool's file is (or was to be) in.
  const CString& Folder() const { return folder_; }
  // Deflates the bytes onto the spool.
  bool Append(const char* data, std::size_t size);
  bool Append(const std::string& data) { return Append(data.data(), data.size()); }
  // The uncompressed bytes taken so far.
  std::uint64_t Size() const { return size_; }
  // The entry the spool holds with tail appended: its crc, sizes and
  // method go into record, and end takes the packed bytes that follow the
  // ones in the file (CopyTo). The spool stays as it was, so more can be
  // appended and the entry sealed again. False when the spool failed.
  bool Seal(const std::string& tail, ZipRecord& record, std::string& end);
  // Copies the packed bytes in the file to out; false when they cannot be
  // read back. out's exceptions pass.
  bool CopyTo(CFile& out);

 private:
  struct Zs;
  std::unique_ptr<Zs> zs_;
  std::FILE* file_ = nullptr;
  std::uint64_t packed_ = 0;  // deflated bytes in the file
  std::uint64_t size_ = 0;
  unsigned long crc_ = 0;
  bool ok_ = false;
  CString folder_;
};

class ZipFileWriter {
 public:
  // Writes to out from its current position, which the offsets count from
  // (0 at the start of a file).
  explicit ZipFileWriter(CFile& out);
  // Appends an entry, deflated when compress is true and the bytes shrink.
  // An entry that does not fit an archive without zip64 (ZipEntryFits) is
  // not written, nor anything after it: the writer is TooLarge.
  void Add(const std::string& name, const std::string& data, bool compress = true);
  // Appends the spool's entry with tail after its bytes; false when the
  // spool could not give it or it does not fit (TooLarge).
  bool AddSpooled(const std::string& name, ZipDeflateSpool& spool, const std::string& tail);
  // The central directory and its end record. False, with nothing more
  // written, when an entry or the directory did not fit (TooLarge).
  bool Finish();
  // Whether an entry or the directory did not fit zip without zip64.
  bool TooLarge() const { return tooLarge_; }

 private:
  CFile& out_;
  std::uint64_t at_;
  std::vector<ZipRecord> entries_;
  bool tooLarge_ = false;
};

}  // namespace plat
