#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/archive.h"
#include "platform/core/arrays.h"
#include "platform/core/file.h"
#include "platform/core/types.h"
#include "tests/support/test_util.h"

using testutil::Hex;
using testutil::ToHex;

namespace {

// The bytes a store routine writes.
std::string Stored(const std::function<void(CArchive&)>& write) {
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  write(ar);
  ar.Flush();
  return f.GetBytes();
}

CString StringOf(char c, size_t n) { return CString(std::string(n, c)); }

}  // namespace

TEST(ArchiveStore, NumbersAreLittleEndianOfFixedSize) {
  struct Case {
    const char* name;
    std::function<void(CArchive&)> write;
    const char* bytes;
  };
  const Case cases[] = {
      {"int 1", [](CArchive& ar) { ar << std::int32_t{1}; }, "01 00 00 00"},
      {"int -2", [](CArchive& ar) { ar << std::int32_t{-2}; }, "FE FF FF FF"},
      {"long -1 is four bytes", [](CArchive& ar) { ar << -1L; }, "FF FF FF FF"},
      {"DWORD", [](CArchive& ar) { ar << DWORD{0xDEADBEEF}; }, "EF BE AD DE"},
      // RGB(0x12, 0x34, 0x56) = 0x00563412: red in the low byte.
      {"COLORREF", [](CArchive& ar) { ar << COLORREF{RGB(0x12, 0x34, 0x56)}; }, "12 34 56 00"},
      // Two 16-bit halves in one uint32: low 0x0002, high 0x0001.
      {"uint halves", [](CArchive& ar) { ar << std::uint32_t{(1u << 16) | 2u}; }, "02 00 01 00"},
      // 1.0 = sign 0, exponent 0x3FF, mantissa 0 -> 0x3FF0000000000000.
      {"double 1", [](CArchive& ar) { ar << 1.0; }, "00 00 00 00 00 00 F0 3F"},
      // -2.5 = -1.25 * 2^1 -> sign 1, exponent 0x400, mantissa 0x4000000000000 -> 0xC004000000000000.
      {"double -2.5", [](CArchive& ar) { ar << -2.5; }, "00 00 00 00 00 00 04 C0"},
      // The no-value double -9e32.
      {"NO_VALUE", [](CArchive& ar) { ar << -9e32; }, "DA 1B A6 6B CC 2F C6 C6"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToHex(Stored(c.write)), ToHex(Hex(c.bytes))) << c.name;
}

TEST(ArchiveStore, StringPrefixesAtEveryBoundary) {
  struct Case {
    size_t length;
    const char* prefix;
  };
  // One byte below 0xFF; 0xFF and a 16-bit length below 0xFFFE; 0xFF, 0xFFFF and a 32-bit length beyond.
  const Case cases[] = {
      {0, "00"},
      {1, "01"},
      {254, "FE"},
      {255, "FF FF 00"},
      {300, "FF 2C 01"},
      {0xFFFD, "FF FD FF"},
      {0xFFFE, "FF FF FF FE FF 00 00"},
      {0x10000, "FF FF FF 00 00 01 00"},
  };
  for (const auto& c : cases) {
    const CString text = StringOf('x', c.length);
    const std::string bytes = Stored([&](CArchive& ar) { ar << text; });
    const std::string prefix = Hex(c.prefix);
    ASSERT_EQ(bytes.size(), prefix.size() + c.length) << c.length;
    EXPECT_EQ(ToHex(bytes.substr(0, prefix.size())), ToHex(prefix)) << c.length;
    EXPECT_EQ(bytes.substr(prefix.size()), std::string(c.length, 'x')) << c.length;

    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_EQ(back, text) << c.length;
    EXPECT_EQ(ar.Remaining(), 0u);
  }
}

TEST(ArchiveStore, JapaneseTextIsWrittenAsCp932) {
  // 地 = 92 6E, 層 = 91 77, "1" = 31: five CP932 bytes (seven in UTF-8).
  EXPECT_EQ(ToHex(Stored([](CArchive& ar) { ar << CString("地層1"); })), "05 92 6E 91 77 31");
  // Half-width katakana take one byte each.
  EXPECT_EQ(ToHex(Stored([](CArchive& ar) { ar << CString("ｷｬﾝｾﾙ"); })), "05 B7 AC DD BE D9");
  // The prefix counts CP932 bytes, not UTF-8 bytes: 200 kanji are 400 bytes (0x190).
  std::string kanji;
  for (int i = 0; i < 200; ++i) kanji += "地";
  const std::string bytes = Stored([&](CArchive& ar) { ar << CString(kanji); });
  EXPECT_EQ(ToHex(bytes.substr(0, 5)), "FF 90 01 92 6E");
  EXPECT_EQ(bytes.size(), 3u + 400u);
}

TEST(ArchiveLoad, ReadsHandWrittenRecord) {
  // int 7, double 0.1, "地層1", COLORREF RGB(1,2,3), long -3.
  CMemFile f(Hex("07 00 00 00  9A 99 99 99 99 99 B9 3F  05 92 6E 91 77 31  01 02 03 00  FD FF FF FF"));
  CArchive ar(&f, CArchive::load);
  std::int32_t i = 0;
  double d = 0;
  CString s;
  COLORREF c = 0;
  long l = 0;
  ar >> i >> d >> s >> c >> l;
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(s, "地層1");
  EXPECT_EQ(c, RGB(1, 2, 3));
  EXPECT_EQ(l, -3);
  EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchiveLoad, WideStringMarkerReadsAsText) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  // FF FE FF announces UTF-16LE; the ordinary prefix that follows counts characters.
  const Case cases[] = {
      {"FF FE FF 03 30 57 64 5C 31 00", "地層1"},   // 地 U+5730, 層 U+5C64
      {"FF FE FF 00", ""},
      {"FF FE FF FF 02 00 41 00 42 00", "AB"},      // 16-bit count after the marker
  };
  for (const auto& c : cases) {
    CMemFile f(Hex(c.bytes));
    CArchive ar(&f, CArchive::load);
    CString s;
    ar >> s;
    EXPECT_EQ(s, c.text) << c.bytes;
    EXPECT_EQ(ar.Remaining(), 0u) << c.bytes;
  }
}

TEST(ArchiveLoad, TruncationAtEveryByteThrows) {
  const std::string record = Stored([](CArchive& ar) {
    ar << std::int32_t{42} << -9e32 << CString("地層1") << StringOf('y', 300) << DWORD{0xFFFFFFFF};
  });
  for (size_t cut = 0; cut < record.size(); ++cut) {
    CMemFile f(record.substr(0, cut));
    CArchive ar(&f, CArchive::load);
    std::int32_t i;
    double d;
    CString s1, s2;
    DWORD w;
    EXPECT_THROW(ar >> i >> d >> s1 >> s2 >> w, CArchiveException) << "cut at " << cut;
  }
  // The whole record reads.
  CMemFile f(record);
  CArchive ar(&f, CArchive::load);
  std::int32_t i;
  double d;
  CString s1, s2;
  DWORD w;
  ar >> i >> d >> s1 >> s2 >> w;
  EXPECT_EQ(s2, StringOf('y', 300));
  EXPECT_EQ(w, 0xFFFFFFFFu);
}

TEST(ArchiveLoad, CorruptStringPrefixesThrowWithoutAllocating) {
  struct Case {
    const char* bytes;
    CArchiveException::Cause cause;
  };
  const Case cases[] = {
      // 0x7FFFFFFF bytes announced, three present: refused before anything is allocated.
      {"FF FF FF FF FF FF 7F 41 42 43", CArchiveException::endOfFile},
      {"FF FF FF FE FF FF FF 41", CArchiveException::endOfFile},
      // A wide string of 0xFFFE characters with two bytes behind it.
      {"FF FE FF FF FF FF FE FF 00 00 41 00", CArchiveException::endOfFile},
      {"FF 2C 01 41 42", CArchiveException::endOfFile},
      // A 64-bit length escape: not in these files.
      {"FF FF FF FF FF FF FF 00 00", CArchiveException::badSchema},
      // The wide marker twice.
      {"FF FE FF FF FE FF 01 41 00", CArchiveException::badSchema},
  };
  for (const auto& c : cases) {
    CMemFile f(Hex(c.bytes));
    CArchive ar(&f, CArchive::load);
    CString s = "unchanged";
    try {
      ar >> s;
      ADD_FAILURE() << "no exception for " << c.bytes;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.cause(), c.cause) << c.bytes;
    }
    EXPECT_EQ(s, "unchanged") << c.bytes;
  }
}

TEST(ArchiveLoad, InvalidCp932BytesDoNotStopTheRead) {
  // A lone lead byte 0x81 at the end of the text is kept as U+F781 and
  // written back as the byte; the next field still reads.
  CMemFile f(Hex("03 41 42 81 07 00 00 00"));
  CArchive ar(&f, CArchive::load);
  CString s;
  std::int32_t i = 0;
  ar >> s >> i;
  EXPECT_EQ(s, "AB\xEF\x9E\x81");
  EXPECT_EQ(i, 7);
  CMemFile out;
  {
    CArchive store(&out, CArchive::store);
    store << s;
  }
  EXPECT_EQ(testutil::ToHex(out.GetBytes()), "03 41 42 81");
}

TEST(ArchiveCount, CheckCountRefusesCountsTheStreamCannotHold) {
  CMemFile f(std::string(40, '\0'));
  CArchive ar(&f, CArchive::load);
  EXPECT_EQ(ar.CheckCount(5, 8), 5);    // 40 bytes hold five doubles
  EXPECT_EQ(ar.CheckCount(0, 8), 0);
  EXPECT_THROW(ar.CheckCount(6, 8), CArchiveException);
  EXPECT_THROW(ar.CheckCount(-1, 4), CArchiveException);
  EXPECT_THROW(ar.CheckCount(0x7FFFFFFF, 4), CArchiveException);
  EXPECT_THROW(ar.CheckCount(1LL << 40, 1), CArchiveException);
  std::int32_t skip;
  for (int k = 0; k < 9; ++k) ar >> skip;  // four bytes left
  EXPECT_EQ(ar.CheckCount(1, 4), 1);
  EXPECT_THROW(ar.CheckCount(2, 4), CArchiveException);
}

TEST(ArchivePosition, BackPatchesATableOfOffsets) {
  // A table of two offsets written as zeros, then two blocks; the offsets are
  // patched in afterwards.
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  EXPECT_TRUE(ar.IsStoring());
  EXPECT_FALSE(ar.IsLoading());
  const std::uint64_t table = ar.GetPosition();
  ar << std::int32_t{0} << std::int32_t{0};
  const auto first = static_cast<std::int32_t>(ar.GetPosition());
  ar << 1.0;
  const auto second = static_cast<std::int32_t>(ar.GetPosition());
  ar << CString("ab");
  const std::uint64_t end = ar.GetPosition();
  ar.Seek(table);
  ar << first << second;
  ar.Seek(end);
  ar << std::int32_t{-1};
  ar.Flush();
  EXPECT_EQ(ToHex(f.GetBytes()),
            ToHex(Hex("08 00 00 00 10 00 00 00  00 00 00 00 00 00 F0 3F  02 61 62  FF FF FF FF")));

  // Reading follows the offsets.
  CMemFile in(f.GetBytes());
  CArchive ld(&in, CArchive::load);
  std::int32_t o1, o2;
  ld >> o1 >> o2;
  ld.Seek(static_cast<std::uint64_t>(o2));
  CString s;
  ld >> s;
  EXPECT_EQ(s, "ab");
  ld.Seek(static_cast<std::uint64_t>(o1));
  double d;
  ld >> d;
  EXPECT_EQ(d, 1.0);
}

TEST(ArchivePosition, CorruptOffsetRaisesArchiveException) {
  CMemFile f(Hex("FF 00 00 00"));
  CArchive ar(&f, CArchive::load);
  std::int32_t offset;
  ar >> offset;
  try {
    ar.Seek(static_cast<std::uint64_t>(offset));
    FAIL() << "seek beyond the end accepted";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::badIndex);
  }
  ar.Seek(4);  // the very end is a valid position
  EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchiveMode, WrongDirectionThrows) {
  CMemFile f(Hex("01 00 00 00"));
  CArchive load(&f, CArchive::load);
  EXPECT_THROW(load << std::int32_t{1}, CArchiveException);
  CMemFile g;
  CArchive store(&g, CArchive::store);
  std::int32_t v;
  EXPECT_THROW(store >> v, CArchiveException);
}

TEST(ArchiveCount, CollectionCountsUseTheSixteenBitFormWithAnEscape) {
  // Below 0xFFFF the count is 16 bits; from 0xFFFF on it is FFFF then 32 bits.
  const struct {
    std::uint32_t count;
    const char* bytes;
  } cases[] = {{0, "00 00"}, {3, "03 00"}, {0xFFFE, "FE FF"}, {0xFFFF, "FF FF FF FF 00 00"}, {0x12345, "FF FF 45 23 01 00"}};
  for (const auto& c : cases) {
    CMemFile out;
    CArchive w(&out, CArchive::store);
    w.WriteCount(c.count);
    EXPECT_EQ(testutil::ToHex(out.GetBytes()), testutil::ToHex(testutil::Hex(c.bytes))) << c.count;
  }
  // Reading checks the count against what the stream still holds.
  CMemFile in(testutil::Hex("03 00 01 41 01 42 00"));
  CArchive r(&in, CArchive::load);
  CStringArray texts;
  texts.Add("old");
  texts.Serialize(r);
  ASSERT_EQ(texts.GetSize(), 3);
  EXPECT_EQ(texts[1], "B");
  CMemFile bad(testutil::Hex("FF FF 00 00 00 01 00"));
  CArchive rb(&bad, CArchive::load);
  CStringArray kept;
  kept.Add("keep");
  EXPECT_THROW(kept.Serialize(rb), CArchiveException);
  ASSERT_EQ(kept.GetSize(), 1);
}
