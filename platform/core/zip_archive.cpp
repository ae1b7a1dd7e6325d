/*
 * Builds and takes apart zip archives held in strings, with zlib doing the raw deflate and the
 * checksum. To write, ZipPack makes an entry's record, ZipEntryFits checks it, the local header
 * and the bytes go into the body, and the records kept become the central directory at the end.
 * These steps are free functions, so a writer that goes to a file can share them. ReadZip works
 * from the back: it finds the end record, walks the central directory and unpacks into a list of
 * its own, which replaces the caller's once every entry has passed.
 */
#include "platform/core/zip_archive.h"

#include <zlib.h>

#include <cstdint>
#include <set>
#include <stdexcept>

namespace plat {
namespace {
// Signatures are written low byte first, so this one appears in the archive as the bytes 50 4B 03
// 04, "PK" and then 3, 4.
constexpr std::uint32_t kLocalSig = 0x04034b50;
constexpr std::uint32_t kCentralSig = 0x02014b50;
constexpr std::uint32_t kEndSig = 0x06054b50;
constexpr std::uint16_t kVersion = 20;     // 2.0: deflate
constexpr std::uint16_t kUtf8Names = 0x0800;
// A DOS date holds the year since 1980 from bit 9 up, the month in bits 5 to 8 and the day in bits
// 0 to 4: 0x21 is month 1, day 1. Zero would give a month and day that do not exist.
constexpr std::uint16_t kDosDate = 0x21;   // 1980-01-01
constexpr std::uint16_t kDosTime = 0;

// Writes the low byte first whatever the machine's own order is. Bits above the sixteenth are
// dropped silently, so the range has to be checked before.
void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool NeedsUtf8Flag(const std::string& name) {
  // The loop variable must be unsigned: where char is signed, a byte of 0x80 or more would compare
  // as negative and the flag would not be set.
  for (unsigned char c : name)
    if (c >= 0x80) return true;
  return false;
}

// Little-endian reads that never pass the end of the bytes.
struct Cursor {
  const std::string& b;
  // Stays false after one read past the end. Such a read gives 0, so ReadZip looks at this flag
  // before it accepts what it has read.
  bool ok = true;
  std::uint32_t U16(std::size_t at) {
    if (at + 2 > b.size()) {
      ok = false;
      return 0;
    }
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
  }
  std::uint32_t U32(std::size_t at) { return U16(at) | (U16(at + 2) << 16); }
};

// Names that would leave the archive's folder if it were unpacked.
bool UnsafeName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return true;
  std::size_t start = 0;
  // A start equal to the size is still valid for find and substr, and gives an empty last part for
  // a name that ends in "/". Whole parts are compared, so "a/../b" is refused but "a..b" is not.
  while (start <= name.size()) {
    const std::size_t end = name.find('/', start);
    const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// The output is exactly as long as the directory says. A stream that would give more runs out of
// room without reaching its end, and one that gives less fails the total_out test, so both return
// false.
bool Inflate(const char* packed, std::size_t packedSize, std::size_t size, std::string& out) {
  out.assign(size, '\0');
  z_stream zs{};
  // Negative window bits select raw deflate, without the zlib header and trailer, which zip
  // entries do not have.
  if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
  zs.avail_in = static_cast<uInt>(packedSize);
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(size);
  const int rc = inflate(&zs, Z_FINISH);
  // With size 0 there is no output room, so zlib may report Z_BUF_ERROR because it cannot make
  // progress; that counts as good here.
  const bool good = (rc == Z_STREAM_END && zs.total_out == size) || (size == 0 && (rc == Z_STREAM_END || rc == Z_BUF_ERROR));
  inflateEnd(&zs);
  return good;
}
}  // namespace

std::string ZipDeflate(const std::string& data) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound gives the largest size the result can have, so a single deflate call with
  // Z_FINISH is enough.
  std::string out(deflateBound(&zs, static_cast<uLong>(data.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  // An empty result can stand for failure because even empty input deflates to a few bytes.
  return rc == Z_STREAM_END ? out : std::string();
}

// To checksum data that comes in parts, pass the result for the earlier parts as crc.
unsigned long ZipCrc(const std::string& data, unsigned long crc) {
  return crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
}

namespace {
// What the local header and the central record both tell of an entry, from
// its flags to its name's length.
void PutEntryFields(std::string& out, const ZipRecord& e) {
  Put16(out, NeedsUtf8Flag(e.name) ? kUtf8Names : 0);
  Put16(out, static_cast<std::uint32_t>(e.method));
  Put16(out, kDosTime);
  Put16(out, kDosDate);
  Put32(out, static_cast<std::uint32_t>(e.crc));
  // The 64-bit sizes are cut to 32 bits here; ZipEntryFits is the test that keeps them in range.
  Put32(out, static_cast<std::uint32_t>(e.packed));
  Put32(out, static_cast<std::uint32_t>(e.size));
  Put16(out, static_cast<std::uint32_t>(e.name.size()));
}
}  // namespace

std::string ZipLocalHeader(const ZipRecord& e) {
  std::string out;
  Put32(out, kLocalSig);
  Put16(out, kVersion);
  PutEntryFields(out, e);
  // Length of the extra field, which is not used. The header is thus 30 bytes and the name: 35
  // bytes for "a.xml".
  Put16(out, 0);
  out += e.name;
  return out;
}

std::string ZipCentralDirectory(const std::vector<ZipRecord>& entries, std::uint64_t dirStart) {
  std::string out;
  for (const ZipRecord& e : entries) {
    Put32(out, kCentralSig);
    Put16(out, kVersion);  // made by
    Put16(out, kVersion);  // needed
    PutEntryFields(out, e);
    Put16(out, 0);  // extra
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    Put32(out, static_cast<std::uint32_t>(e.offset));
    out += e.name;
  }
  // Taken before the end record is appended, because the size stored there covers the 46-byte
  // records and their names but not the end record itself.
  const std::size_t dirSize = out.size();
  Put32(out, kEndSig);
  // This disk's number and the disk where the directory starts, both 0; the entry count then
  // follows twice, for this disk and for the whole archive.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(dirSize));
  Put32(out, static_cast<std::uint32_t>(dirStart));
  Put16(out, 0);
  return out;
}

ZipRecord ZipPack(const std::string& name, const std::string& data, bool compress, std::uint64_t offset,
                  std::string& packed) {
  // Starts as a stored entry, with packed equal to size and method 0; the lines below change it
  // only when deflating gains something.
  ZipRecord e{name, ZipCrc(data), data.size(), data.size(), offset, 0};
  packed.clear();
  if (compress && !data.empty()) {
    packed = ZipDeflate(data);
    // An empty result means zlib failed, and the entry is then stored. When deflating does not
    // shrink the data, packed keeps the larger bytes, so callers must choose by method and not by
    // whether packed is empty.
    if (!packed.empty() && packed.size() < data.size()) {
      e.method = 8;
      e.packed = packed.size();
    }
  }
  return e;
}

bool ZipEntryFits(const ZipRecord& e, std::size_t before) {
  return e.size < kZipMaxBytes && e.packed < kZipMaxBytes && e.offset < kZipMaxBytes && before + 1 < kZipMaxEntries;
}

// The first test keeps the subtraction from wrapping. For dirStart 0xFFFFFFF0, 15 bytes are left
// for the directory and its end record.
bool ZipDirectoryFits(std::uint64_t dirStart, std::uint64_t written) {
  return dirStart < kZipMaxBytes && written <= kZipMaxBytes - dirStart;
}

namespace {
const char* const kTooLarge = "zip64 なしの zip に収まりません";
}  // namespace

void ZipWriter::Add(const std::string& name, const std::string& data, bool compress) {
  std::string packed;
  ZipRecord e = ZipPack(name, data, compress, body_.size(), packed);
  // Checked before the body grows, so a throw leaves the writer as it was.
  if (!ZipEntryFits(e, entries_.size())) throw std::length_error(kTooLarge);
  body_ += ZipLocalHeader(e);
  body_ += e.method == 8 ? packed : data;
  entries_.push_back(std::move(e));
}

// Changes nothing in the writer, so entries can still be added afterwards and the archive finished
// again.
std::string ZipWriter::Finish() const {
  const std::string directory = ZipCentralDirectory(entries_, body_.size());
  if (!ZipDirectoryFits(body_.size(), directory.size())) throw std::length_error(kTooLarge);
  return body_ + directory;
}

bool ReadZip(const std::string& bytes, std::vector<ZipEntry>& entries, std::string* error, const ZipLimits& limits) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  Cursor c{bytes};
  // The end record: 22 bytes and a comment of up to 65535 bytes.
  if (bytes.size() < 22) return fail("zip の終端がありません");
  std::size_t end = std::string::npos;
  // The earliest place the end record can start, given the longest comment: 100000 bytes give
  // 100000 - 22 - 65535 = 34443.
  const std::size_t lowest = bytes.size() > 22 + 0xFFFF ? bytes.size() - 22 - 0xFFFF : 0;
  for (std::size_t at = bytes.size() - 22;; --at) {
    // The comment length must also reach exactly to the last byte, so a signature that merely
    // turns up in the data or the comment is normally passed over.
    if (c.U32(at) == kEndSig && at + 22 + c.U16(at + 20) == bytes.size()) {
      end = at;
      break;
    }
    // Must come before the decrement: at is unsigned and would wrap below 0.
    if (at == lowest) break;
  }
  if (end == std::string::npos) return fail("zip の終端がありません");
  const std::uint32_t count = c.U16(end + 10);
  const std::uint32_t dirSize = c.U32(end + 12);
  const std::uint32_t dirStart = c.U32(end + 16);
  if (c.U16(end + 4) != 0 || c.U16(end + 6) != 0 || c.U16(end + 8) != count) return fail("分割された zip は読めません");
  if (count == 0xFFFF || dirStart == 0xFFFFFFFF || dirSize == 0xFFFFFFFF) return fail("zip64 は読めません");
  if (count > limits.maxEntries) return fail("zip の項目が多すぎます");
  if (static_cast<std::size_t>(dirStart) + dirSize > end) return fail("zip の目録が壊れています");

  std::vector<ZipEntry> read;
  std::set<std::string> names;
  std::size_t total = 0;
  std::size_t at = dirStart;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Bounded by the directory's end rather than the file's, so a wrong count cannot carry the
    // walk into the end record.
    if (at + 46 > static_cast<std::size_t>(dirStart) + dirSize || c.U32(at) != kCentralSig)
      return fail("zip の目録が壊れています");
    const std::uint32_t flags = c.U16(at + 8);
    const std::uint32_t method = c.U16(at + 10);
    const std::uint32_t crc = c.U32(at + 16);
    const std::uint32_t packed = c.U32(at + 20);
    const std::uint32_t size = c.U32(at + 24);
    const std::uint32_t nameLen = c.U16(at + 28);
    const std::uint32_t extraLen = c.U16(at + 30);
    const std::uint32_t commentLen = c.U16(at + 32);
    const std::uint32_t local = c.U32(at + 42);
    const std::size_t next = at + 46 + nameLen + extraLen + commentLen;
    if (next > static_cast<std::size_t>(dirStart) + dirSize) return fail("zip の目録が壊れています");
    std::string name = bytes.substr(at + 46, nameLen);
    at = next;
    if (flags & 0x1) return fail("暗号化された zip は読めません");
    if (method != 0 && method != 8) return fail("zip の圧縮方式が読めません");
    if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF || local == 0xFFFFFFFF) return fail("zip64 は読めません");
    if (UnsafeName(name) || !names.insert(name).second) return fail("zip の項目名が正しくありません");
    // total never exceeds maxTotal, so the subtraction cannot wrap: with a limit of 100 and 70
    // used, a size of 30 passes and 31 fails. The test stands before Inflate, which allocates size
    // bytes at once.
    if (size > limits.maxTotal - total) return fail("zip の中身が大きすぎます");
    total += size;
    // The local header repeats the name and may carry its own extra field.
    if (static_cast<std::size_t>(local) + 30 > dirStart || c.U32(local) != kLocalSig)
      return fail("zip の項目が壊れています");
    // The lengths of the name and extra field are read again here because the local ones may
    // differ from the directory's. Method, sizes and checksum come from the directory.
    const std::size_t dataStart = static_cast<std::size_t>(local) + 30 + c.U16(local + 26) + c.U16(local + 28);
    // The data must end before the directory starts; comparing dataStart first keeps the
    // subtraction from wrapping.
    if (dataStart > dirStart || packed > dirStart - dataStart) return fail("zip の項目が壊れています");
    ZipEntry e;
    e.name = std::move(name);
    if (method == 0) {
      if (packed != size) return fail("zip の項目が壊れています");
      e.data = bytes.substr(dataStart, size);
    } else if (!Inflate(bytes.data() + dataStart, packed, size, e.data)) {
      return fail("zip の項目を展開できません");
    }
    if (ZipCrc(e.data) != crc) return fail("zip の項目の検査値が合いません");
    if (!c.ok) return fail("zip が壊れています");
    read.push_back(std::move(e));
  }
  if (!c.ok) return fail("zip が壊れています");
  // The only place that touches the caller's list, so each failure above leaves it as it was.
  entries = std::move(read);
  return true;
}

}  // namespace plat
