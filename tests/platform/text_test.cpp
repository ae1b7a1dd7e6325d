#include <string>

#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/core/cstring.h"
#include "tests/support/test_util.h"

using testutil::Hex;
using testutil::ToHex;

TEST(Cp932, WindowsExtensionsAndHalfWidthKana) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  // Checked against `iconv -f UTF-8 -t CP932`.
  const Case cases[] = {
      {"－", "81 7C"},  // U+FF0D, which plain SHIFT_JIS lacks
      {"～", "81 60"},  // U+FF5E
      {"①", "87 40"},
      {"③", "87 42"},
      {"㎡", "87 75"},
      {"Ⅰ", "87 54"},
      {"Ⅳ", "87 57"},
      {"⊿", "87 99"},
      {"≦", "81 85"},
      {"地層", "92 6E 91 77"},
      {"ｷｬﾝｾﾙ", "B7 AC DD BE D9"},
      {"ソ", "83 5C"},  // trail byte 0x5C, which is not a backslash
      {"a\\~", "61 5C 7E"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Utf8ToCp932(c.text)), ToHex(Hex(c.bytes))) << c.text;
    EXPECT_EQ(Cp932ToUtf8(Hex(c.bytes)), c.text) << c.bytes;
    EXPECT_EQ(SjisLength(c.text), static_cast<int>(Hex(c.bytes).size())) << c.text;
  }
}

TEST(Cp932, DuplicateCodesReadToOneCharacter) {
  // 0x8790 and 0x81E0 are both "≒"; 0xED40 (NEC-selected) and 0xFA5C (IBM) are both "纊".
  EXPECT_EQ(Cp932ToUtf8(Hex("87 90")), "≒");
  EXPECT_EQ(ToHex(Utf8ToCp932("≒")), "81 E0");
  EXPECT_EQ(Cp932ToUtf8(Hex("ED 40")), "纊");
  EXPECT_EQ(ToHex(Utf8ToCp932("纊")), "FA 5C");
}

TEST(Cp932, EveryByteStringReadsAndWritesBackUnchanged) {
  // Text read from a file writes back as the bytes it was read from, valid
  // CP932 or not (characters with two codes aside: 0xED/0xEE NEC-selected
  // codes are written as their IBM codes, both of which read the same).
  const std::string cases[] = {Hex("41 80 42"), Hex("85 40"), Hex("85 81 40"), Hex("82 A0 81"), Hex("FF FE FD A0 0A 81 09"),
                               Hex("81"), Hex("EB 40 EB"), Hex("F0 40 F9 FC"), Hex("9F F5 F4 CA EE EE F9 F9 54 0B")};
  for (const std::string& bytes : cases) {
    const std::string text = Cp932ToUtf8(bytes);
    EXPECT_EQ(ToHex(Utf8ToCp932(text)), ToHex(bytes));
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << ToHex(bytes);
  }
  // Every two-byte string, and every one after a bad lead byte and before a
  // lead byte: what it reads as writes back as a string that reads the same.
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      for (const std::string& bytes : {std::string{static_cast<char>(a), static_cast<char>(b)},
                                       std::string{'\xEE', static_cast<char>(a), static_cast<char>(b), '\x81'}}) {
        const std::string text = Cp932ToUtf8(bytes);
        ASSERT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << ToHex(bytes);
      }
    }
}

TEST(Cp932, UnconvertibleInputIsReplacedNotDropped) {
  // Characters outside CP932 become '?', one each, and the rest survives.
  EXPECT_EQ(Utf8ToCp932("a丂b😀c"), "a?b?c");
  // Invalid UTF-8 also becomes '?', one for each byte that starts no character.
  EXPECT_EQ(Utf8ToCp932("a\x80z\xE5\x9C"), "a?z??");
  // A byte that starts no CP932 character is kept as U+F700 + byte and the
  // bytes after it are read on their own: a lead byte without its trail
  // byte, an unassigned code, stray bytes.
  EXPECT_EQ(Cp932ToUtf8("A\x81"), "A\xEF\x9E\x81");
  EXPECT_EQ(Cp932ToUtf8(Hex("41 85 40 42")), "A\xEF\x9E\x85\xEF\x9D\x80" "B");
  // A bad lead byte followed by the lead byte of a character that has two
  // codes: the pair stays raw, so the character written back in its other
  // code cannot pair up with the raw byte.
  EXPECT_EQ(ToHex(Utf8ToCp932(Cp932ToUtf8(Hex("EE EE F9 54")))), "EE EE F9 54");
  EXPECT_EQ(Cp932ToUtf8(Hex("80 A0 FD FE FF")), "\xEF\x9E\x80\xEF\x9E\xA0\xEF\x9F\xBD\xEF\x9F\xBE\xEF\x9F\xBF");
  // A bad lead byte never swallows the line break or tab after it.
  EXPECT_EQ(Cp932ToUtf8("A\x81\nB\x9F\tC"), "A\xEF\x9E\x81\nB\xEF\x9E\x9F\tC");
  EXPECT_TRUE(HasRawCp932Bytes(Cp932ToUtf8("A\x81")));
  EXPECT_FALSE(HasRawCp932Bytes(Cp932ToUtf8("A\x82\xA0")));
  // UTF-16LE: an unpaired surrogate and an odd last byte.
  EXPECT_EQ(Utf16LeToUtf8(Hex("41 00 00 D8 42 00")), "A\xEF\xBF\xBD" "B");
  EXPECT_EQ(Utf16LeToUtf8(Hex("41 00 42")), "A\xEF\xBF\xBD");
}

TEST(Sjis, LeftNeverSplitsACharacter) {
  const std::string text = "地層1ｷｬ";  // 2 + 2 + 1 + 1 + 1 = 7 bytes
  EXPECT_EQ(SjisLength(text), 7);
  const char* expected[] = {"", "", "地", "地", "地層", "地層1", "地層1ｷ", "地層1ｷｬ", "地層1ｷｬ"};
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(SjisLeft(text, n), expected[n]) << n;
  EXPECT_EQ(SjisLeft(text, -3), "");
}

TEST(Sjis, MidLeavesOutCharactersStraddlingABound) {
  const std::string text = "ab地層c";  // bytes: a0 b1 地2-3 層4-5 c6
  struct Case {
    int first, count;
    const char* result;
  };
  const Case cases[] = {
      {0, 2, "ab"},   {2, 2, "地"},    {3, 2, ""},      {3, 3, "層"},   {1, 100, "b地層c"},
      {6, 1, "c"},    {7, 5, ""},      {0, 0, ""},      {2, -1, ""},    {-5, 3, "ab"},
      {2, 0x7FFFFFFF, "地層c"},  // first + count beyond the int range
  };
  for (const auto& c : cases) EXPECT_EQ(SjisMid(text, c.first, c.count), c.result) << c.first << "," << c.count;
}

TEST(Sjis, PaddingCountsCp932Bytes) {
  EXPECT_EQ(SjisPadRight("地層", 6), "地層  ");
  EXPECT_EQ(SjisPadLeft("地層", 6), "  地層");
  EXPECT_EQ(SjisPadRight("ｷｬﾝｾﾙ", 6), "ｷｬﾝｾﾙ ");
  EXPECT_EQ(SjisPadLeft("longer", 3), "longer");
  EXPECT_EQ(SjisPadRight("", 0), "");
}

TEST(Sjis, LeadBytesAndOrder) {
  for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(IsSjisLeadByte(static_cast<unsigned char>(b))) << b;
  for (int b : {0x41, 0x5C, 0x80, 0xA0, 0xB7, 0xDF, 0xFD}) EXPECT_FALSE(IsSjisLeadByte(static_cast<unsigned char>(b))) << b;
  // CP932 order: "あ" (82 A0) before "Ⅰ" (87 54), the reverse of their UTF-8 order.
  EXPECT_LT(CompareCp932("あ", "Ⅰ"), 0);
  EXPECT_GT(CString("あ").Compare(CString("Ⅰ")), 0);
  EXPECT_EQ(CompareCp932("地層", "地層"), 0);
  EXPECT_LT(CompareCp932("地", "地層"), 0);
}

TEST(Utf8, NextCodePointStopsAtTheEnd) {
  const std::string text = "a地";
  size_t i = 0;
  EXPECT_EQ(NextCodePoint(text, i), U'a');
  EXPECT_EQ(NextCodePoint(text, i), U'地');
  EXPECT_EQ(i, text.size());
  EXPECT_EQ(NextCodePoint(text, i), 0u);  // nothing left: no read past the end
  EXPECT_EQ(i, text.size());
  size_t j = 0;
  EXPECT_EQ(NextCodePoint("\xED\xA0\x80", j), 0xFFFDu);  // an encoded surrogate is invalid
  EXPECT_EQ(j, 1u);
}

TEST(CStringText, SlicingClampsInsteadOfFailing) {
  const CString s("abcdef");
  EXPECT_EQ(s.Left(3), "abc");
  EXPECT_EQ(s.Left(99), "abcdef");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(2), "ef");
  EXPECT_EQ(s.Right(99), "abcdef");
  EXPECT_EQ(s.Mid(4), "ef");
  EXPECT_EQ(s.Mid(-2, 2), "ab");
  EXPECT_EQ(s.Mid(2, 99), "cdef");
  EXPECT_EQ(s.Mid(9, 1), "");
  EXPECT_EQ(s.GetAt(6), '\0');
  EXPECT_EQ(s.GetAt(-1), '\0');
  CString t = s;
  EXPECT_EQ(t.Delete(4, 99), 4);
  EXPECT_EQ(t, "abcd");
  EXPECT_EQ(t.Insert(99, "地"), 7);
  EXPECT_EQ(t, "abcd地");
}

TEST(CStringText, SearchTrimAndCase) {
  CString s("  Talusk.TL13 \r\n");
  s.Trim();
  EXPECT_EQ(s, "Talusk.TL13");
  EXPECT_TRUE(EndsWithNoCase(s, ".tl13"));
  EXPECT_FALSE(EndsWithNoCase(s, "x.Talusk.TL13"));
  EXPECT_EQ(FindNoCase(s, "USK"), 3);
  EXPECT_EQ(FindNoCase(s, "usk", 4), -1);
  EXPECT_EQ(s.Find('.'), 6);
  EXPECT_EQ(s.Find("TL", 99), -1);
  EXPECT_EQ(s.ReverseFind('k'), 5);
  EXPECT_EQ(CString("abc").CompareNoCase("ABD"), -1);
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  // Case mapping leaves Japanese and full-width letters alone.
  CString j("ａBc地");
  j.MakeUpper();
  EXPECT_EQ(j, "ａBC地");
  CString k("xx-yy");
  k.TrimLeft("x");
  k.TrimRight("y");
  EXPECT_EQ(k, "-");
}

TEST(CStringText, ReplaceNeverDamagesMultibyteText) {
  // "ソ" is 83 5C in CP932: its trail byte is the backslash code, but in
  // memory the text is UTF-8, so replacing backslashes leaves it whole.
  CString s("ソフト\\表示\\");
  EXPECT_EQ(s.Replace("\\", "/"), 2);
  EXPECT_EQ(s, "ソフト/表示/");
  CString t("地層地層");
  EXPECT_EQ(t.Replace("層", "盤"), 2);
  EXPECT_EQ(t, "地盤地盤");
  EXPECT_EQ(t.Replace("", "x"), 0);
  CString u("aaa");
  EXPECT_EQ(u.Replace("a", "aa"), 3);  // no re-scan of inserted text
  EXPECT_EQ(u, "aaaaaa");
  EXPECT_EQ(u.Remove('a'), 6);
  EXPECT_TRUE(u.IsEmpty());
}
