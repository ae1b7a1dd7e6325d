// What zip without zip64 can record, byte for byte: the sizes and offsets
// of its records are 32-bit and 0xFFFFFFFF marks a zip64 archive, the count
// of entries is 16-bit and 0xFFFF marks one too. Both writers refuse what
// they cannot record instead of writing a marker or a wrapped value. The
// offsets near 4 GiB are reached with a file whose archive starts far in,
// so that nothing near that size is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"
#include "platform/core/zip_stream.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

std::uint32_t U16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// A file that holds only what is written to it while its position counts
// from `start`: an archive written to it has the offsets of one that starts
// that far into a file.
class FarFile : public CFile {
 public:
  explicit FarFile(std::uint64_t start) : start_(start) {}
  size_t Read(void*, size_t) override { return 0; }
  void Write(const void* buf, size_t n) override { bytes_.append(static_cast<const char*>(buf), n); }
  std::uint64_t GetPosition() const override { return start_ + bytes_.size(); }
  void Seek(std::uint64_t) override {}
  std::uint64_t GetLength() const override { return start_ + bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::uint64_t start_;
  std::string bytes_;
};

// One stored entry "a" holding "x": a local header of 30 + 1 bytes and its
// byte, 32 in all; its central record 46 + 1 = 47 bytes; the end record 22.
constexpr std::uint64_t kEntry = 32, kRecord = 47, kEnd = 22;
constexpr std::uint64_t kMarker = 0xFFFFFFFFu;

TEST(ZipFileWriter, OffsetsAtTheZip64MarkerAreRefused) {
  struct Case {
    const char* name;
    std::uint64_t start;
    bool spooled;  // the entry comes from a spool, else it is stored
    bool entry;    // the entry is written
    bool whole;    // the directory is written
  };
  const Case cases[] = {
      // The archive's last byte at 0xFFFFFFFE: every offset below the marker.
      {"last that fits", kMarker - kEntry - kRecord - kEnd, false, true, true},
      // Its last byte would lie at 0xFFFFFFFF.
      {"last byte at the marker", kMarker - kEntry - kRecord - kEnd + 1, false, true, false},
      {"directory at the marker", kMarker - kEntry, false, true, false},
      {"entry at the marker", kMarker, false, false, false},
      {"entry past the marker", kMarker + 1, false, false, false},
      {"spooled entry at the marker", kMarker, true, false, false},
      {"spooled entry below it", kMarker - 4096, true, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FarFile file(k.start);
    plat::ZipFileWriter zip(file);
    if (k.spooled) {
      plat::ZipDeflateSpool spool;
      ASSERT_TRUE(spool.Ok());
      ASSERT_TRUE(spool.Append("x"));
      ASSERT_EQ(zip.AddSpooled("a", spool, ""), k.entry);
    } else {
      zip.Add("a", "x", false);
    }
    ASSERT_EQ(zip.Finish(), k.whole);
    EXPECT_EQ(zip.TooLarge(), !k.whole);
    const std::string& b = file.Bytes();
    if (!k.entry) {
      EXPECT_EQ(b.size(), 0u);
      continue;
    }
    ASSERT_GE(b.size(), kEntry);
    EXPECT_EQ(U32(b, 0), 0x04034b50u);
    if (!k.whole) {
      // Nothing after the entry.
      EXPECT_EQ(b.size(), kEntry);
      continue;
    }
    // The end record last: one entry, and a directory that ends where it
    // starts; the directory's one record points at the local header.
    const std::size_t end = b.size() - kEnd;
    EXPECT_EQ(U32(b, end), 0x06054b50u);
    EXPECT_EQ(U16(b, end + 8), 1u);
    EXPECT_EQ(U16(b, end + 10), 1u);
    EXPECT_EQ(U32(b, end + 12), kRecord);
    const std::uint64_t dirStart = U32(b, end + 16);
    EXPECT_EQ(dirStart + kRecord, k.start + end);
    const std::size_t central = static_cast<std::size_t>(dirStart - k.start);
    ASSERT_LE(central + kRecord, end);
    EXPECT_EQ(U32(b, central), 0x02014b50u);
    EXPECT_EQ(U32(b, central + 42), static_cast<std::uint32_t>(k.start));
    if (!k.spooled) {
      EXPECT_EQ(U32(b, central + 20), 1u);  // packed
      EXPECT_EQ(U32(b, central + 24), 1u);  // size
      EXPECT_EQ(k.start + b.size(), kMarker);  // the last byte at 0xFFFFFFFE
    }
  }
}

// What decides the sizes: one below the marker is recorded, the marker is
// not, for the bytes as stored and uncompressed alike.
TEST(ZipLimits, ASizeOfTheMarkerIsRefused) {
  struct Case {
    std::uint64_t packed, size, offset;
    bool fits;
  };
  const Case cases[] = {
      {kMarker - 1, kMarker - 1, kMarker - 1, true}, {kMarker, 1, 0, false},         {1, kMarker, 0, false},
      {1, 1, kMarker, false},                        {kMarker + 1, kMarker + 1, 0, false},
  };
  for (const Case& k : cases) {
    plat::ZipRecord e;
    e.packed = k.packed;
    e.size = k.size;
    e.offset = k.offset;
    EXPECT_EQ(plat::ZipEntryFits(e, 0), k.fits) << k.packed << " " << k.size << " " << k.offset;
  }
}

// 65,534 entries are written whole and read back with their count in the
// end record; the 65,535th, whose count would be the zip64 marker, is
// refused by both writers.
TEST(ZipWriters, TheCountOfEntriesStaysBelowTheZip64Marker) {
  constexpr std::size_t kMost = 0xFFFE;
  std::vector<std::string> names;
  for (std::size_t i = 0; i <= kMost; ++i) names.push_back(std::to_string(i));

  plat::ZipWriter memory;
  CMemFile file;
  plat::ZipFileWriter streamed(file);
  for (std::size_t i = 0; i < kMost; ++i) {
    memory.Add(names[i], "", false);
    streamed.Add(names[i], "", false);
  }
  const std::string archive = memory.Finish();
  EXPECT_EQ(U16(archive, archive.size() - 22 + 8), kMost);
  EXPECT_EQ(U16(archive, archive.size() - 22 + 10), kMost);
  std::vector<plat::ZipEntry> entries;
  std::string error;
  plat::ZipLimits limits;
  limits.maxEntries = 0x10000;
  ASSERT_TRUE(plat::ReadZip(archive, entries, &error, limits)) << error;
  EXPECT_EQ(entries.size(), kMost);
  EXPECT_EQ(entries.back().name, names[kMost - 1]);

  // One more: the in-memory writer throws and keeps what it had.
  EXPECT_THROW(memory.Add(names[kMost], "", false), std::length_error);
  EXPECT_EQ(memory.Finish(), archive);
  // The file writer writes nothing more, and no directory.
  const std::size_t before = file.GetBytes().size();
  streamed.Add(names[kMost], "", false);
  EXPECT_TRUE(streamed.TooLarge());
  EXPECT_FALSE(streamed.Finish());
  EXPECT_EQ(file.GetBytes().size(), before);
}

}  // namespace TALUSK_UNITY_ID
