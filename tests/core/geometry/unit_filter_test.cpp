#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/geometry/dpoint.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace {

// The settings are process-wide: every test starts from the values the
// library loads with and leaves the process as it found it.
class UnitFilterTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_[0] = CUnitFilter::m_bSIUnit;
    saved_[1] = CUnitFilter::m_bRoundValue;
    saved_[2] = CUnitFilter::m_RoundType;
    saved_[3] = CUnitFilter::m_ValidCoef;
    saved_[4] = CUnitFilter::m_ValidFs;
    saved_[5] = CUnitFilter::m_ValidPr;
    saved_[6] = CUnitFilter::m_ValidC;
    saved_[7] = CUnitFilter::m_ValidFAI;
    saved_[8] = CUnitFilter::m_ValidKh;
    saved_[9] = CUnitFilter::m_RoundTypeFs;
    saved_[10] = CUnitFilter::m_RoundTypePr;
    saved_[11] = CUnitFilter::m_ValidMesh;
    savedDocVer_ = _talGetDocVer();
    Set({0, 1, 2, -1, 3, 1, 2, 4, 2, 1, 0, 0});
  }
  void TearDown() override {
    Set(saved_);
    _talSetDocVer(savedDocVer_);
  }
  static void Set(const int (&v)[12]) {
    CUnitFilter::m_bSIUnit = v[0];
    CUnitFilter::m_bRoundValue = v[1];
    CUnitFilter::m_RoundType = v[2];
    CUnitFilter::m_ValidCoef = v[3];
    CUnitFilter::m_ValidFs = v[4];
    CUnitFilter::m_ValidPr = v[5];
    CUnitFilter::m_ValidC = v[6];
    CUnitFilter::m_ValidFAI = v[7];
    CUnitFilter::m_ValidKh = v[8];
    CUnitFilter::m_RoundTypeFs = v[9];
    CUnitFilter::m_RoundTypePr = v[10];
    CUnitFilter::m_ValidMesh = v[11];
  }

  int saved_[12];
  int savedDocVer_ = 0;
};

// Little-endian bytes of 32-bit ints, written out by hand in the tests.
std::string Ints(std::initializer_list<std::int32_t> values) {
  std::string out;
  for (std::int32_t v : values) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  return out;
}

TEST_F(UnitFilterTest, DigitCountOfEveryCode) {
  CUnitFilter::SetValidC(5);
  CUnitFilter::SetValidFAI(6);
  CUnitFilter::SetValidFs(7);
  CUnitFilter::SetValidKh(8);
  CUnitFilter::SetValidPr(9);
  CUnitFilter::SetValidMesh(10);
  // Codes -1 to 69, from the digit table; the adjustable ones carry 5 to 10.
  const int expected[] = {
      0,                                        // -1
      0,                                        // 0
      2, 3, 5, 6, 3, 3, 3, 3, 4, 6,             // 1-10
      6, 6, 7, 7, 2, 2, 2, 3, 3, 3,             // 11-20
      8, 3, 4, 2, 9, 1, 1, 2, 2, 3,             // 21-30
      2, 2, 3, 3, 3, 2, 4, 2, 2, 1,             // 31-40
      1, 1, 2, 1, 3, 3, 3, 2, 3, 3,             // 41-50
      3, 3, 3, 3, 3, 3, 3, 3, 2, 10,            // 51-60
      0, 1, 3, 2, 4, 5, 6, 7,                   // 61-68
      0,                                        // 69
  };
  for (int code = -1; code <= 69; ++code) {
    EXPECT_EQ(CUnitFilter::ValidDigit(code), expected[code + 1]) << "code " << code;
  }
}

struct RoundCase {
  double value;
  int code;
  int type;        // round type set for the code's group
  double expected; // hand-worked: step = 0.1^digits as a double
};

TEST_F(UnitFilterTest, RoundUnitByTypeAndDigits) {
  const double s3 = std::pow(0.1, 3);  // 0.0010000000000000002
  const RoundCase cases[] = {
      // 1.2346 / s3 = 1234.6: down 1234, up and half up 1235
      {1.2346, 13, 1, 1234 * s3},
      {1.2346, 13, 0, 1235 * s3},
      {1.2346, 13, 2, 1235 * s3},
      // 1.2344 / s3 = 1234.4: up 1235, down and half up 1234
      {1.2344, 13, 0, 1235 * s3},
      {1.2344, 13, 1, 1234 * s3},
      {1.2344, 13, 2, 1234 * s3},
      // code 25, one digit: 2.0000001 / 0.1 = 20.000001, + 0.99999 stays below 21
      {2.0000001, 25, 0, 2.0},
      // 2.001 / 0.1 = 20.01, + 0.99999 = 21.00999: 21 steps
      {2.001, 25, 0, 21 * 0.1},
      // 1.234 / s3 = 1233.9999999999998, + 0.99999: 1234 steps
      {1.234, 5, 0, 1234 * s3},
      // round down keeps a value at most 0.00001 step below a multiple:
      // 1.234999995 is 0.000005 step below 1235, 1.2349999 is 0.0001 step below
      {1.234999995, 5, 1, 1235 * s3},
      {1.2349999, 5, 1, 1234 * s3},
      // round up likewise leaves a value 0.000005 step above a multiple
      {1.234000005, 5, 0, 1234 * s3},
      {1.2340001, 5, 0, 1235 * s3},
      // zero digits: whole numbers
      {2.5, 61, 2, 3.0},
      {2.4999, 0, 2, 2.0},
      {7.0001, 69, 0, 8.0},
      // negative values go to the numeric library: down is the multiple not
      // above the value, up the one not below
      {-1.2346, 13, 1, -1.235},
      {-1.2346, 13, 0, -1.234},
      {-1.2346, 13, 2, -1.235},
      {-1.2344, 13, 2, -1.234},
      // any other round type leaves the value alone
      {1.23456, 13, 3, 1.23456},
      {-1.23456, 2, -1, -1.23456},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " code " << c.code << " type " << c.type);
    CUnitFilter::SetRoundType(c.type);
    CUnitFilter::SetRoundTypeFs(c.type);
    CUnitFilter::SetRoundTypePr(c.type);
    EXPECT_EQ(CUnitFilter::RoundUnit(c.value, c.code), c.expected);
  }
  // The results carry the step's binary error.
  CUnitFilter::SetRoundTypeFs(0);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.2346, 13), 1.2350000000000003);
}

TEST_F(UnitFilterTest, RoundTypeFollowsTheCodeGroup) {
  CUnitFilter::SetRoundType(1);    // general: down
  CUnitFilter::SetRoundTypeFs(0);  // Fs: up
  CUnitFilter::SetRoundTypePr(2);  // Pr: half up
  CUnitFilter::SetValidFs(1);
  CUnitFilter::SetValidPr(1);
  // 1.26 on one digit: up 1.3, down 1.2, half up 1.3; 1.24: 1.3, 1.2, 1.2
  EXPECT_EQ(CUnitFilter::RoundUnit(1.24, 13), 13 * 0.1);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.24, 14), 13 * 0.1);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.26, 25), 13 * 0.1);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.24, 25), 12 * 0.1);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.26, 27), 12 * 0.1);   // 27: one digit, general type
  EXPECT_EQ(CUnitFilter::RoundUnit(1.9, 0), 1.0);          // below 1: general type, 0 digits
  EXPECT_EQ(CUnitFilter::RoundUnit(1.9, 99), 1.0);
}

TEST_F(UnitFilterTest, QuotientsBeyondThirtyTwoBitsRoundRight) {
  // 3e6 on three digits is 3e9 steps, beyond a 32-bit integer.
  // Half up: 3e6 / s3 = 2999999999.9999995, + 0.5 truncates to 3e9 steps.
  EXPECT_NEAR(CUnitFilter::RoundUnit(3e6, 5), 3e6, 1e-6);
  // 12345678.9 on six digits (code 4): 1.23456789e13 steps.
  EXPECT_NEAR(CUnitFilter::RoundUnit(12345678.9, 4), 12345678.9, 1e-6);
  CUnitFilter::SetRoundType(0);
  EXPECT_NEAR(CUnitFilter::RoundUnit(5000000.0004, 5), 5000000.001, 1e-7);
  CUnitFilter::SetRoundType(1);
  EXPECT_NEAR(CUnitFilter::RoundUnit(5000000.0006, 5), 5000000.0, 1e-7);
}

TEST_F(UnitFilterTest, MarkersAndTheRoundingSwitch) {
  for (int on : {1, 0}) {
    CUnitFilter::EnableRoundValue(on);
    SCOPED_TRACE(on);
    EXPECT_EQ(CUnitFilter::RoundUnit(9e32, 13), NO_VALUE);
    EXPECT_EQ(CUnitFilter::RoundUnit(NO_VALUE, 13), NO_VALUE);
    EXPECT_EQ(CUnitFilter::RoundUnit(-1e33, 5), NO_VALUE);
    EXPECT_EQ(CUnitFilter::RoundUnit2(NO_VALUE, 5), NO_VALUE);
    EXPECT_EQ(CUnitFilter::RoundUnitUp(-1e33, 5), NO_VALUE);
    EXPECT_EQ(CUnitFilter::RoundUnitDown(NO_VALUE, 5), NO_VALUE);
  }
  // Switched off: RoundUnit leaves values alone, the others still round.
  EXPECT_EQ(CUnitFilter::EnableRoundValue(0), 0);
  EXPECT_EQ(CUnitFilter::IsEnableRoundValue(), 0);
  EXPECT_EQ(CUnitFilter::RoundUnit(1.23456, 13), 1.23456);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.23456, 13), 1.234);  // Fs type 1: down
  EXPECT_EQ(CUnitFilter::RoundUnitUp(1.23416, 13), 1.235);
  EXPECT_EQ(CUnitFilter::RoundUnitDown(1.23496, 13), 1.234);
  EXPECT_EQ(CUnitFilter::RoundUnitUp(-1.23416, 5), -1.234);  // up: towards +infinity
  EXPECT_EQ(CUnitFilter::EnableRoundValue(1), 0);
  EXPECT_EQ(CUnitFilter::IsEnableRoundValue(), 1);
}

TEST_F(UnitFilterTest, RoundUnit2UsesTheCodeTypeWithJisHalves) {
  // Code 5, three digits.
  CUnitFilter::SetRoundType(2);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2345, 5), 1.234);  // a half: to the even step
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2355, 5), 1.236);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2356, 5), 1.236);
  CUnitFilter::SetRoundType(0);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2341, 5), 1.235);
  CUnitFilter::SetRoundType(1);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2349, 5), 1.234);
  CUnitFilter::SetRoundType(5);
  EXPECT_EQ(CUnitFilter::RoundUnit2(1.2349, 5), 1.2349);
}

TEST_F(UnitFilterTest, ValidValStrCutsToTheDigits) {
  EXPECT_EQ(CUnitFilter::ValidValStr(1.23456789, 3), "1.23");       // m_ValidC 2
  EXPECT_EQ(CUnitFilter::ValidValStr(1.23456789, 68), "1.2345680");  // "%f" gives 1.234568
  EXPECT_EQ(CUnitFilter::ValidValStr(1.23456789, 61), "1.234568");   // 0 digits: unchanged
  EXPECT_EQ(CUnitFilter::ValidValStr(1.23999, 3), "1.23");           // cut, not rounded
  EXPECT_EQ(CUnitFilter::ValidValStr(-0.5, 13), "-0.500");
  EXPECT_EQ(CUnitFilter::ValidValStr(12.0, 11), "12.000000");
  EXPECT_EQ(CUnitFilter::ValidValStr(NO_VALUE, 3), "");
  EXPECT_EQ(CUnitFilter::ValidValStr(-1e33, 3), "");
  // A shown value is rounded first, then cut with the same code.
  CUnitFilter::SetRoundTypeFs(0);
  EXPECT_EQ(CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(1.2341, 13), 13), "1.235");
}

TEST_F(UnitFilterTest, ValidValStrKeepsAnAbsurdDigitCountSmall) {
  // A digit count from a damaged settings block must not build a huge text.
  CUnitFilter::SetValidFs(2000000000);
  const CString text = CUnitFilter::ValidValStr(1.5, 13);
  EXPECT_EQ(text, CString("1.5") + CString('0', 63));
  EXPECT_EQ(CUnitFilter::RoundUnit(1.5, 13), 1.5);  // the step underflows: left alone
}

TEST_F(UnitFilterTest, DblToStrDropsTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.5, "2.5"}, {3.0, "3"}, {10.0, "10"}, {100.0, "100"}, {0.0, "0"}, {-2.5, "-2.5"},
      {0.0001, "0.0001"}, {1.23456789, "1.234568"}, {1e-7, "0"}, {NO_VALUE, ""}, {-5e33, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CUnitFilter::DblToStr(c.value), c.text) << c.value;
}

TEST_F(UnitFilterTest, StrToDblReadsPlainNumbersOnly) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {" 12.5 ", 12.5}, {"\t7\r\n", 7.0}, {"-3", -3.0}, {"+5", 5.0}, {"-.5", -0.5},
      {"1.2.3", 1.2},  // the longest leading number
      {"-", 0.0},      // a lone sign reads as 0
      {"1e3", NO_VALUE}, {"", NO_VALUE}, {"   ", NO_VALUE}, {"1,5", NO_VALUE},
      {"12 3", NO_VALUE}, {"１２", NO_VALUE}, {"abc", NO_VALUE}, {"0x10", NO_VALUE},
  };
  for (const auto& c : cases) EXPECT_EQ(CUnitFilter::StrToDbl(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(UnitFilterTest, SiSwitchAndGravityCoefficient) {
  EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 1);
  EXPECT_EQ(CUnitFilter::EnableSIUnit(1), 0);
  EXPECT_EQ(CUnitFilter::EnableSIUnit(0), 1);
  EXPECT_EQ(CUnitFilter::IsEnableSIUnit(), 1);  // always in force

  const struct {
    int which;
    double coef;
  } table[] = {{1, 9.8}, {2, 9.81}, {3, 9.807}, {4, 9.8067}, {5, 9.80665}, {-1, 10.0}, {0, 10.0}, {6, 10.0}};
  for (const auto& t : table) {
    CUnitFilter::SetCoefDigit(t.which);
    EXPECT_EQ(CUnitFilter::GetCoefDigit(), t.which);
    EXPECT_EQ(CUnitFilter::GetCoefValue(), t.coef) << t.which;
  }
}

TEST_F(UnitFilterTest, CnvSiConvertsAndRounds) {
  CUnitFilter::SetCoefDigit(2);  // 9.81
  CUnitFilter::EnableSIUnit(1);
  double v = 2.0;
  CUnitFilter::CnvSi(v, 63);  // 2 * 9.81 = 19.62, three digits half up: 19620 steps
  EXPECT_EQ(v, 19620 * std::pow(0.1, 3));
  CUnitFilter::EnableSIUnit(0);
  v = 19.62;
  CUnitFilter::CnvSi(v, 61);  // 19.62 / 9.81 = 2
  EXPECT_EQ(v, 2.0);
  CUnitFilter::SetCoefDigit(-1);  // 10
  CUnitFilter::EnableSIUnit(1);
  v = 1.26;
  CUnitFilter::CnvSi(v, 61);  // 12.6 -> 13
  EXPECT_EQ(v, 13.0);
  v = NO_VALUE;
  CUnitFilter::CnvSi(v, 61);
  EXPECT_EQ(v, NO_VALUE);
}

TEST_F(UnitFilterTest, SerializeWritesTwelveInts) {
  Set({1, 0, 2, -1, 3, 1, 2, 4, 5, 1, 0, 6});  // m_ValidKh 5, m_ValidMesh 6
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CUnitFilter::Serialize(ar);
  }
  // SI, rounding, type, coef, Fs, Pr, C, FAI, type Fs, type Pr, mesh, Kh
  const std::string expected(
      "\x01\x00\x00\x00" "\x00\x00\x00\x00" "\x02\x00\x00\x00" "\xFF\xFF\xFF\xFF"
      "\x03\x00\x00\x00" "\x01\x00\x00\x00" "\x02\x00\x00\x00" "\x04\x00\x00\x00"
      "\x01\x00\x00\x00" "\x00\x00\x00\x00" "\x06\x00\x00\x00" "\x05\x00\x00\x00",
      48);
  EXPECT_EQ(file.GetBytes(), expected);
}

TEST_F(UnitFilterTest, SerializeReadsByDocumentVersion) {
  const std::string ten = Ints({1, 0, 1, 3, 4, 2, 3, 5, 2, 1});
  const std::string marker = Ints({0x7777});
  struct {
    int version;
    std::string bytes;
    int mesh;
    int kh;
    std::uint64_t consumed;
  } cases[] = {
      {349, ten + marker, 0, 3, 40},                           // neither: mesh stays, Kh 3
      {350, ten + Ints({7}) + marker, 7, 3, 44},               // mesh only
      {1019, ten + Ints({7}) + marker, 7, 3, 44},
      {1020, ten + Ints({7, 6}) + marker, 7, 6, 48},           // both
      {1303, ten + Ints({1, 1}), 1, 1, 48},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.version);
    Set({0, 1, 2, -1, 3, 1, 2, 4, 2, 1, 0, 0});
    _talSetDocVer(c.version);
    CMemFile file(c.bytes);
    CArchive ar(&file, CArchive::load);
    CUnitFilter::Serialize(ar);
    EXPECT_EQ(ar.GetPosition(), c.consumed);
    EXPECT_EQ(CUnitFilter::m_bSIUnit, 1);
    EXPECT_EQ(CUnitFilter::m_bRoundValue, 0);
    EXPECT_EQ(CUnitFilter::m_RoundType, 1);
    EXPECT_EQ(CUnitFilter::m_ValidCoef, 3);
    EXPECT_EQ(CUnitFilter::m_ValidFs, 4);
    EXPECT_EQ(CUnitFilter::m_ValidPr, 2);
    EXPECT_EQ(CUnitFilter::m_ValidC, 3);
    EXPECT_EQ(CUnitFilter::m_ValidFAI, 5);
    EXPECT_EQ(CUnitFilter::m_RoundTypeFs, 2);
    EXPECT_EQ(CUnitFilter::m_RoundTypePr, 1);
    EXPECT_EQ(CUnitFilter::m_ValidMesh, c.mesh);
    EXPECT_EQ(CUnitFilter::m_ValidKh, c.kh);
  }
  // A version-349 document keeps a mesh digit count already set.
  CUnitFilter::SetValidMesh(2);
  _talSetDocVer(349);
  CMemFile file(ten);
  CArchive ar(&file, CArchive::load);
  CUnitFilter::Serialize(ar);
  EXPECT_EQ(CUnitFilter::m_ValidMesh, 2);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
}

TEST_F(UnitFilterTest, SerializeRoundTripsAndRefusesAShortStream) {
  Set({1, 1, 0, 4, 2, 2, 1, 3, 4, 2, 2, 1});
  _talSetDocVer(1303);
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    CUnitFilter::Serialize(ar);
  }
  const std::string bytes = file.GetBytes();
  Set({0, 1, 2, -1, 3, 1, 2, 4, 2, 1, 0, 0});
  {
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    CUnitFilter::Serialize(ar);
  }
  EXPECT_EQ(CUnitFilter::m_ValidCoef, 4);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 4);
  EXPECT_EQ(CUnitFilter::m_ValidMesh, 1);
  EXPECT_EQ(CUnitFilter::m_RoundType, 0);

  // Cut short anywhere: the archive refuses and the settings stay as they were.
  for (size_t len : {size_t{0}, size_t{3}, size_t{20}, size_t{40}, size_t{47}}) {
    SCOPED_TRACE(len);
    Set({0, 1, 2, -1, 3, 1, 2, 4, 2, 1, 0, 0});
    CMemFile in(bytes.substr(0, len));
    CArchive ar(&in, CArchive::load);
    EXPECT_THROW(CUnitFilter::Serialize(ar), CArchiveException);
    EXPECT_EQ(CUnitFilter::m_bSIUnit, 0);
    EXPECT_EQ(CUnitFilter::m_ValidCoef, -1);
    EXPECT_EQ(CUnitFilter::m_ValidFs, 3);
    EXPECT_EQ(CUnitFilter::m_ValidKh, 2);
  }
}

TEST_F(UnitFilterTest, AssignmentChangesNothing) {
  CUnitFilter a;
  CUnitFilter b;
  CUnitFilter::SetValidFs(5);
  a = b;
  EXPECT_EQ(CUnitFilter::ValidDigit(13), 5);
}

}  // namespace
