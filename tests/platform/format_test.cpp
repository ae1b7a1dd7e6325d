#include <clocale>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

namespace {

struct FormatCase {
  CString got;
  const char* expected;
};

void ExpectAll(const std::initializer_list<FormatCase>& cases) {
  int row = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.str(), c.expected) << "row " << row;
    ++row;
  }
}

}  // namespace

TEST(Format, NumbersAsPrintfWritesThem) {
  ExpectAll({
      {Format("%d", 42), "42"},
      {Format("[%5d][%-5d][%05d]", 42, 42, -42), "[   42][42   ][-0042]"},
      {Format("%.3lf", 1.23456), "1.235"},
      {Format("%.3lf", -0.0005), "-0.001"},  // the double nearest -0.0005 lies a hair beyond it
      {Format("%8.2f|", 3.14159), "    3.14|"},
      {Format("%.13e", -9e32), "-9.0000000000000e+32"},
      {Format("%.13e", 0.1), "1.0000000000000e-01"},
      {Format("%g", 0.0001), "0.0001"},
      {Format("%08lx", 0x1A2BUL), "00001a2b"},
      {Format("%08lX", DWORD{0xDEADBEEF}), "DEADBEEF"},
      {Format("%c%c", 'O', 'K'), "OK"},
      {Format("100%%"), "100%"},
      {Format("%lld", 1LL << 40), "1099511627776"},
      {Format("%+d % d", 5, 5), "+5  5"},
  });
}

TEST(Format, IntegersPrintTheirValueWhateverTheLengthModifier) {
  // LONG and DWORD are 32 bits, as on the platform the formats were written
  // for; "%ld" and "%lx" must print their value, not stray upper bits.
  const LONG negative = -5;
  const DWORD all = 0xFFFFFFFF;
  ExpectAll({
      {Format("%ld", negative), "-5"},
      {Format("%ld", LONG{2147483647}), "2147483647"},
      {Format("%lx", negative), "fffffffb"},  // a 32-bit value in hexadecimal
      {Format("%x", -1), "ffffffff"},
      {Format("%u", -1), "4294967295"},
      {Format("%d", all), "-1"},             // the int of the same 32 bits
      {Format("%lu", all), "4294967295"},
      {Format("%d", 5000000000LL), "5000000000"},
      {Format("%x", -1LL), "ffffffffffffffff"},
      {Format("%hd", 70000), "4464"},         // 70000 - 65536
      {Format("%d %d", true, static_cast<unsigned char>(200)), "1 200"},
  });
}

TEST(Format, ArgumentsOfTheWrongKindAreConvertedNotMisread) {
  enum Kind { kFirst = 3 };
  enum class Scoped : short { value = -7 };
  ExpectAll({
      {Format("%.1f", 3), "3.0"},           // an int for a double conversion
      {Format("%.2lf", 7U), "7.00"},
      {Format("%d", 2.9), "2"},             // a double for an int conversion
      {Format("%d", -9e32), "-9223372036854775808"},
      {Format("%s|", 7), "7|"},             // a number for %s
      {Format("%d %d", kFirst, Scoped::value), "3 -7"},
      {Format("%d", "text"), "text"},       // a text for %d prints the text
  });
}

TEST(Format, MissingArgumentsAndOddFormatsAreHarmless) {
  int count = 0;
  ExpectAll({
      {Format("%d and %d", 1), "1 and %d"},
      {Format("%s"), "%s"},
      {Format("%*d", 5), "%*d"},
      {Format("a%nb", &count), "ab"},     // %n never writes
      {Format("%y%d", 4), "%y4"},         // unknown conversion kept as text
      {Format("tail %"), "tail %"},
      {Format("%5", 1), "%5"},
      {Format("[%99999999999d]", 1).Left(3), "[  "},  // an absurd width neither overflows nor hangs
  });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Format(nullptr, 1), "");
}

TEST(Format, TextWidthsCountCp932Bytes) {
  const CString name("土質");
  const std::string stdName("ｷｬﾝｾﾙ");
  const char* nothing = nullptr;
  ExpectAll({
      // "土質" is 4 CP932 bytes (6 in UTF-8): six spaces fill ten.
      {Format("%-10s|", name), "土質      |"},
      {Format("%10s|", name), "      土質|"},
      // "≦" is 2 bytes: "%2s" adds nothing, "%3s" one space.
      {Format("%2s|%3s|", "≦", "≦"), "≦| ≦|"},
      // Half-width katakana are one byte each.
      {Format("%-6s|", stdName), "ｷｬﾝｾﾙ |"},
      // A precision never cuts a double-byte character: "地" (2) fits in 3, "層" would not.
      {Format("%.3s|", "地層1"), "地|"},
      {Format("%-6.3s|", "地層1"), "地    |"},
      {Format("%.4s", "地層1"), "地層"},
      {Format("%*s|", -4, "ab"), "ab  |"},
      {Format("%.*s", 1, "地"), ""},
      {Format("%s", nothing), "(null)"},
      {Format("%s", CString()), ""},
  });
}

TEST(Format, RunTimeFormats) {
  // A format built at run time: "%%.%dlf" with 3 gives "%.3lf".
  const CString fmt = Format("%%.%dlf", 3);
  EXPECT_EQ(fmt, "%.3lf");
  EXPECT_EQ(Format(fmt.c_str(), 2.0 / 3.0), "0.667");
  CString s;
  s.Format("%s=%d", CString("n"), 4);
  EXPECT_EQ(s, "n=4");
  s.Format(s.c_str());  // a text without conversions formats to itself
  EXPECT_EQ(s, "n=4");
}

TEST(Format, DecimalPointWhateverTheProcessLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    std::setlocale(LC_ALL, saved.c_str());
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.2f", 1.5);
  const CString ours = Format("%.2f %.1e %g", 1.5, 12345.0, 0.25);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_STREQ(plain, "1,50");  // the locale is in force for printf itself
  EXPECT_EQ(ours, "1.50 1.2e+04 0.25");
}

TEST(Clock, LocalTimeTextAndSteadySeconds) {
  const CString now = plat::LocalTimeText("%Y-%m-%d %H:%M");
  ASSERT_EQ(now.GetLength(), 16);
  for (int i : {4, 7}) EXPECT_EQ(now[i], '-');
  EXPECT_EQ(now[10], ' ');
  EXPECT_EQ(now[13], ':');
  EXPECT_EQ(plat::LocalTimeText(nullptr), "");
  const double a = plat::SteadySeconds();
  EXPECT_LE(a, plat::SteadySeconds());
}
