// Zip archives in memory, the container of Office documents: a writer with
// stored or deflated entries and a reader that takes an archive apart into
// its entries. Only what Office packages use is read: no encryption, no
// zip64, methods stored and deflate; everything is bounded by the limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct ZipEntry {
  std::string name;  // path inside the archive, "/" separated, UTF-8
  std::string data;  // the uncompressed bytes
};

// What the central directory tells of an entry written.
struct ZipRecord {
  std::string name;
  unsigned long crc = 0;
  std::uint64_t packed = 0;  // the bytes stored
  std::uint64_t size = 0;    // the bytes uncompressed
  std::uint64_t offset = 0;  // of the local header
  int method = 0;            // 0 stored, 8 deflated
};
// No zip64: the sizes and offsets of the records stay below 0xFFFFFFFF and
// the count of entries below 0xFFFF (those values themselves mark a zip64
// archive, whose real values are elsewhere).
inline constexpr std::uint64_t kZipMaxBytes = 0xFFFFFFFFu;
inline constexpr std::size_t kZipMaxEntries = 0xFFFFu;
// Whether an entry goes into an archive of `before` entries without zip64:
// its sizes and its local header's offset below kZipMaxBytes, the entries
// with it below kZipMaxEntries.
bool ZipEntryFits(const ZipRecord& e, std::size_t before);
// Whether the central directory written for dirStart (ZipCentralDirectory:
// the records and the end record, `written` bytes in all) goes in without
// zip64: every byte of the archive, its end record's last one too, lies at
// an offset below kZipMaxBytes.
bool ZipDirectoryFits(std::uint64_t dirStart, std::uint64_t written);
// An entry's local header, as written before its bytes.
std::string ZipLocalHeader(const ZipRecord& e);
// The central directory of the entries and its end record, for a directory
// that starts at dirStart.
std::string ZipCentralDirectory(const std::vector<ZipRecord>& entries, std::uint64_t dirStart);
// One entry's bytes deflated alone (raw deflate, as zip stores them); empty
// when zlib fails.
std::string ZipDeflate(const std::string& data);
unsigned long ZipCrc(const std::string& data, unsigned long crc = 0);
// The record of an entry of data at offset: deflated into packed when
// compress is true and the bytes shrink (method 8), else stored (packed
// empty, the data written as it is).
ZipRecord ZipPack(const std::string& name, const std::string& data, bool compress, std::uint64_t offset,
                  std::string& packed);

class ZipWriter {
 public:
  // Appends an entry, deflated when compress is true, else stored. Entry
  // times are fixed (1980-01-01 00:00), so the same entries give the same bytes.
  // Throws std::length_error, adding nothing, when the entry does not fit
  // an archive without zip64 (ZipEntryFits).
  void Add(const std::string& name, const std::string& data, bool compress = true);
  // The whole archive: the entries, the central directory and its end
  // record; std::length_error when the directory does not fit.
  std::string Finish() const;

 private:
  std::string body_;
  std::vector<ZipRecord> entries_;
};

struct ZipLimits {
  std::size_t maxEntries = 4096;
  std::size_t maxTotal = 64u << 20;  // bytes of all entries uncompressed
};

// The entries of an archive in the order of its central directory. False
// (entries untouched, the reason in error) for a damaged archive, an entry
// that is encrypted, of another method or of zip64 form, names that repeat
// or leave the archive's folder, a checksum that does not match, or an
// archive beyond the limits.
bool ReadZip(const std::string& bytes, std::vector<ZipEntry>& entries, std::string* error,
             const ZipLimits& limits = ZipLimits());

}  // namespace plat
