/*
 * Reads and writes the binary archive byte by byte, so the result does not depend on the machine's
 * byte order. The integer and count operators go through PutLE and GetLE, which use Write and
 * Read, where the mode is checked and a short read throws. Lengths and counts from the stream are
 * compared with Remaining before memory is reserved for them. WriteArchiveFile puts a storing
 * archive on a temporary file and commits it last.
 */
#include "platform/core/archive.h"

#include <cstring>
#include <limits>

#include "platform/core/cp932.h"

namespace {
// Lowest byte first: the 32-bit value 0x01020304 is written as 04 03 02 01. Widening to 64 bits
// keeps the shifts defined for every T used.
template <class T>
void PutLE(CArchive& ar, T v) {
  unsigned char b[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
  ar.Write(b, sizeof b);
}
template <class T>
T GetLE(CArchive& ar) {
  unsigned char b[sizeof(T)];
  // Read fills the whole buffer or throws, so no unset byte reaches the loop below.
  ar.Read(b, sizeof b);
  std::uint64_t v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::uint64_t>(b[i]) << (8 * i);
  return static_cast<T>(v);
}
}  // namespace

void CArchive::RequireLoading() const {
  if (!IsLoading()) throw CArchiveException(CArchiveException::generic, "archive is not loading");
}

void CArchive::RequireStoring() const {
  if (!IsStoring()) throw CArchiveException(CArchiveException::generic, "archive is not storing");
}

void CArchive::Write(const void* buf, size_t n) {
  RequireStoring();
  file_->Write(buf, n);
}

void CArchive::Read(void* buf, size_t n) {
  RequireLoading();
  if (n == 0) return;
  if (file_->Read(buf, n) != n) throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

std::uint64_t CArchive::Remaining() const {
  std::uint64_t len = file_->GetLength(), pos = file_->GetPosition();
  // A position past the end gives 0; the unsigned subtraction would otherwise wrap to a huge
  // number.
  return pos < len ? len - pos : 0;
}

int CArchive::CheckCount(long long count, size_t minBytesEach) const {
  if (count < 0 || count > std::numeric_limits<int>::max())
    throw CArchiveException(CArchiveException::badCount, "invalid count in file");
  if (minBytesEach == 0) minBytesEach = 1;
  // Dividing avoids the overflow that count * minBytesEach could have. With 100 bytes left and 8
  // per item, 12 items pass and 13 throw.
  if (static_cast<unsigned long long>(count) > Remaining() / minBytesEach)
    throw CArchiveException(CArchiveException::badCount, "count exceeds the file");
  return static_cast<int>(count);
}

void CArchive::Seek(std::uint64_t pos) {
  // Only loading is limited to the file's length; a storing archive may seek beyond it.
  if (IsLoading() && pos > file_->GetLength())
    throw CArchiveException(CArchiveException::badIndex, "position beyond the end of the file");
  file_->Seek(pos);
}

void CArchive::ThrowBadSchema(const std::string& what) { throw CArchiveException(CArchiveException::badSchema, what); }

CArchive& CArchive::operator<<(std::int32_t v) { PutLE<std::uint32_t>(*this, static_cast<std::uint32_t>(v)); return *this; }
CArchive& CArchive::operator<<(std::uint32_t v) { PutLE<std::uint32_t>(*this, v); return *this; }
CArchive& CArchive::operator<<(long v) { return *this << static_cast<std::int32_t>(v); }
CArchive& CArchive::operator<<(unsigned long v) { return *this << static_cast<std::uint32_t>(v); }

CArchive& CArchive::operator<<(double v) {
  std::uint64_t bits;
  // Copying the bits keeps the double exact, including NaN and negative zero.
  std::memcpy(&bits, &v, sizeof bits);
  PutLE<std::uint64_t>(*this, bits);
  return *this;
}

CArchive& CArchive::operator<<(const CString& s) {
  std::string bytes;
  if (!Utf8ToCp932Exact(s.str(), bytes)) {
    bytes = Utf8ToCp932(s.str());
    // Only the first such text is kept, for the message of WriteArchiveFile; writing goes on with
    // the substituted bytes.
    if (!unwritableSeen_) unwritable_ = s;
    unwritableSeen_ = true;
  }
  size_t n = bytes.size();
  unsigned char b1;
  // The prefix counts CP932 bytes, not characters. 254 bytes take the single prefix byte FE; 300
  // bytes take FF 2C 01.
  if (n < 0xFF) {
    b1 = static_cast<unsigned char>(n);
    Write(&b1, 1);
  } else {
    b1 = 0xFF;
    Write(&b1, 1);
    // A length of exactly 0xFFFE must take the 32-bit form, because that 16-bit value announces a
    // wide string when read.
    if (n < 0xFFFE) {
      PutLE<std::uint16_t>(*this, static_cast<std::uint16_t>(n));
    } else {
      PutLE<std::uint16_t>(*this, 0xFFFF);
      PutLE<std::uint32_t>(*this, static_cast<std::uint32_t>(n));
    }
  }
  Write(bytes.data(), n);
  return *this;
}

CArchive& CArchive::operator>>(std::int32_t& v) { v = static_cast<std::int32_t>(GetLE<std::uint32_t>(*this)); return *this; }
CArchive& CArchive::operator>>(std::uint32_t& v) { v = GetLE<std::uint32_t>(*this); return *this; }
// Going through int32 keeps the sign where long has 8 bytes: FF FF FF FF reads as -1.
CArchive& CArchive::operator>>(long& v) { v = static_cast<std::int32_t>(GetLE<std::uint32_t>(*this)); return *this; }
CArchive& CArchive::operator>>(unsigned long& v) { v = GetLE<std::uint32_t>(*this); return *this; }

CArchive& CArchive::operator>>(double& v) {
  std::uint64_t bits = GetLE<std::uint64_t>(*this);
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  // Length prefix: one byte below 0xFF; else 0xFF and a 16-bit length below
  // 0xFFFE; else 0xFFFF and a 32-bit length. 0xFF 0xFFFE announces a wide
  // (UTF-16) string, whose own prefix follows and counts characters.
  bool wide = false;
  std::uint64_t n = 0;
  for (int round = 0;; ++round) {
    unsigned char b1;
    Read(&b1, 1);
    if (b1 < 0xFF) { n = b1; break; }
    std::uint16_t w = GetLE<std::uint16_t>(*this);
    if (w == 0xFFFE) {
      // The wide marker is accepted once and only first, so the loop ends after two rounds at
      // most.
      if (wide || round > 0) ThrowBadSchema("invalid string prefix");
      wide = true;
      continue;
    }
    if (w < 0xFFFF) { n = w; break; }
    std::uint32_t d = GetLE<std::uint32_t>(*this);
    if (d == 0xFFFFFFFFu) ThrowBadSchema("string too long");
    n = d;
    break;
  }
  // n is below 2^32, so doubling it cannot overflow 64 bits.
  std::uint64_t bytes = wide ? n * 2 : n;
  if (bytes > Remaining()) throw CArchiveException(CArchiveException::endOfFile, "string runs past the end of the file");
  std::string raw(static_cast<size_t>(bytes), '\0');
  Read(raw.data(), raw.size());
  s = CString(wide ? Utf16LeToUtf8(raw) : Cp932ToUtf8(raw));
  return *this;
}

void CArchive::WriteCount(std::uint32_t count) {
  if (count < 0xFFFF) {
    PutLE<std::uint16_t>(*this, static_cast<std::uint16_t>(count));
  } else {
    PutLE<std::uint16_t>(*this, 0xFFFF);
    PutLE<std::uint32_t>(*this, count);
  }
}

int CArchive::ReadCount(size_t minBytesEach) {
  std::uint32_t n = GetLE<std::uint16_t>(*this);
  // Unlike in a string prefix, 0xFFFE is an ordinary count here.
  if (n == 0xFFFF) n = GetLE<std::uint32_t>(*this);
  return CheckCount(static_cast<long long>(n), minBytesEach);
}

namespace plat {

void WriteArchiveFile(const CString& path, const std::function<void(CArchive&)>& write) {
  if (path.IsEmpty()) throw CFileException(path.str(), "no file name");
  CSafeOutFile file(path);
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Flush();
    // Checked before Commit: throwing here, or from write, skips the commit and leaves the old
    // file in place.
    if (ar.HasUnwritableText())
      throw CFileException(path.str(), std::string(kNotCp932Reason) + "「" + ar.UnwritableText().str() + "」");
  }
  file.Commit();
}

}  // namespace plat
