#include "platform/core/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts text; on a sequence that cannot be converted, bad(rest, out)
  // appends what stands for it and returns how many input bytes it takes.
  template <class BadFn>
  std::string Run(std::string_view in, BadFn bad) {
    std::string out;
    out.reserve(in.size() * 2 + 4);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (truncated sequence at the end): replace and move on.
        size_t skip = bad(std::string_view(src, srcLeft), out);
        if (skip == 0 || skip > srcLeft) skip = 1;
        src += skip;
        srcLeft -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    return out;
  }

 private:
  iconv_t cd_;
};

size_t Utf8SeqLength(std::string_view s) {
  if (s.empty()) return 0;
  size_t i = 0;
  NextCodePoint(s, i);
  return i;
}

// A byte that is no CP932 text is kept as the private-use character
// kRawByteBase + byte (U+F740-U+F7FF, which CP932 does not use), so that the
// text writes back as the bytes it was read from. A bad lead byte keeps the
// byte after it with it when that byte could be its trail byte, so that the
// two never pair up with a neighbour when written back; a line break or a tab
// after a corrupt byte is read on its own.
constexpr char32_t kRawByteBase = 0xF700;
constexpr char32_t kRawFirst = kRawByteBase + 0x40;
constexpr char32_t kRawLast = kRawByteBase + 0xFF;

bool IsSjisTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

void AppendUtf8(char32_t cp, std::string& out) {
  out += static_cast<char>(0xE0 | (cp >> 12));
  out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (cp & 0x3F));
}

size_t KeepRawByte(std::string_view rest, std::string& out) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  AppendUtf8(kRawByteBase + lead, out);
  if (!IsSjisLeadByte(lead) || rest.size() < 2 || !IsSjisTrailByte(static_cast<unsigned char>(rest[1]))) return 1;
  AppendUtf8(kRawByteBase + static_cast<unsigned char>(rest[1]), out);
  return 2;
}

size_t RawByteOrQuestionMark(std::string_view rest, std::string& out) {
  size_t i = 0;
  const char32_t cp = NextCodePoint(rest, i);
  if (cp >= kRawFirst && cp <= kRawLast) {
    out += static_cast<char>(cp - kRawByteBase);
    return i;
  }
  out += '?';
  return Utf8SeqLength(rest);
}

}  // namespace

char32_t NextCodePoint(std::string_view t, size_t& i) {
  if (i >= t.size()) {
    i = t.size();  // at or past the end: nothing to read
    return 0;
  }
  const unsigned char c = static_cast<unsigned char>(t[i]);
  auto cont = [&](size_t k) {
    return i + k < t.size() && (static_cast<unsigned char>(t[i + k]) & 0xC0) == 0x80;
  };
  auto bits = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(t[i + k]) & 0x3F); };
  if (c < 0x80) { ++i; return c; }
  if (c >= 0xC2 && c <= 0xDF && cont(1)) {
    char32_t cp = ((c & 0x1Fu) << 6) | bits(1);
    i += 2;
    return cp;
  }
  if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
    char32_t cp = ((c & 0x0Fu) << 12) | (bits(1) << 6) | bits(2);
    if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) { i += 3; return cp; }
  }
  if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
    char32_t cp = ((c & 0x07u) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    if (cp >= 0x10000 && cp <= 0x10FFFF) { i += 4; return cp; }
  }
  ++i;
  return 0xFFFD;
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter conv("CP932", "UTF-8");
  return conv.Run(utf8, RawByteOrQuestionMark);
}

bool Utf8ToCp932Exact(std::string_view utf8, std::string& out) {
  thread_local Converter conv("CP932", "UTF-8");
  bool lost = false;
  std::string bytes = conv.Run(utf8, [&lost](std::string_view rest, std::string& o) {
    size_t i = 0;
    const char32_t cp = NextCodePoint(rest, i);
    if (cp < kRawFirst || cp > kRawLast) lost = true;
    return RawByteOrQuestionMark(rest, o);
  });
  if (lost) return false;
  out = std::move(bytes);
  return true;
}

bool IsWellFormedUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t at = i;
    // A bad sequence reads as U+FFFD one byte long; the character itself takes three.
    if (NextCodePoint(bytes, i) == 0xFFFD && i - at == 1) return false;
  }
  return true;
}

std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local Converter conv("UTF-8", "CP932");
  return conv.Run(cp932, KeepRawByte);
}

bool HasRawCp932Bytes(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp >= kRawFirst && cp <= kRawLast) return true;
  }
  return false;
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  thread_local Converter conv("UTF-8", "UTF-16LE");
  return conv.Run(bytes, [](std::string_view s, std::string& out) {
    out += "\xEF\xBF\xBD";
    return s.size() >= 2 ? size_t{2} : s.size();
  });
}

bool IsSjisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

int SjisCharWidth(char32_t cp) {
  if (cp < 0x80) return 1;
  if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;  // half-width katakana
  if (cp >= 0x3000 && cp <= 0x9FFF) return 2;  // kana, CJK symbols and ideographs
  if (cp >= 0xFF01 && cp <= 0xFF60) return 2;  // full-width forms
  // Anything else: ask the converter (a few Latin-1 signs map to one byte).
  char buf[4];
  int n = 0;
  if (cp < 0x800) {
    buf[n++] = static_cast<char>(0xC0 | (cp >> 6));
    buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    buf[n++] = static_cast<char>(0xE0 | (cp >> 12));
    buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    buf[n++] = static_cast<char>(0xF0 | (cp >> 18));
    buf[n++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    buf[n++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    buf[n++] = static_cast<char>(0x80 | (cp & 0x3F));
  }
  size_t w = Utf8ToCp932(std::string_view(buf, static_cast<size_t>(n))).size();
  return w >= 2 ? 2 : 1;
}

int SjisLength(std::string_view utf8) {
  int total = 0;
  for (size_t i = 0; i < utf8.size();) total += SjisCharWidth(NextCodePoint(utf8, i));
  return total;
}

std::string SjisLeft(std::string_view utf8, int maxBytes) {
  int used = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t next = i;
    int w = SjisCharWidth(NextCodePoint(utf8, next));
    if (used + w > maxBytes) break;
    used += w;
    i = next;
  }
  return std::string(utf8.substr(0, i));
}

std::string SjisMid(std::string_view utf8, int first, int count) {
  std::string out;
  if (first < 0) first = 0;
  if (count <= 0) return out;
  const long long end = static_cast<long long>(first) + count;
  long long pos = 0;
  for (size_t i = 0; i < utf8.size() && pos < end;) {
    size_t begin = i;
    int w = SjisCharWidth(NextCodePoint(utf8, i));
    if (pos >= first && pos + w <= end) out.append(utf8.substr(begin, i - begin));
    pos += w;
  }
  return out;
}

std::string SjisPadRight(std::string_view utf8, int width) {
  std::string out(utf8);
  int n = SjisLength(utf8);
  if (n < width) out.append(static_cast<size_t>(width - n), ' ');
  return out;
}

std::string SjisPadLeft(std::string_view utf8, int width) {
  int n = SjisLength(utf8);
  std::string out;
  if (n < width) out.append(static_cast<size_t>(width - n), ' ');
  out += utf8;
  return out;
}

int CompareCp932(std::string_view a, std::string_view b) {
  std::string x = Utf8ToCp932(a), y = Utf8ToCp932(b);
  int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
  if (c != 0) return c < 0 ? -1 : 1;
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}
