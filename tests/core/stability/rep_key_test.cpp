#include "core/stability/rep_key.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::Load;
using section_test::Store;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The eight little-endian bytes of an IEEE double.
Bytes D(double v) {
  unsigned char raw[8];
  std::memcpy(raw, &v, 8);
  return Bytes(raw, raw + 8);
}

Bytes U(std::uint32_t v) { return Int(static_cast<std::int32_t>(v)); }

// The display tail shared by the layouts from 700 on: pitches, switches,
// levels and colours at their defaults.
Bytes DefaultScaleTail() {
  return Cat({D(0.01), D(5.0), Int(1), Int(1), Int(1), D(1.0), D(1.05), D(1.1), D(1.15), D(1.2), D(200), D(150),
              D(100), D(50), D(0), U(0x0000FF), U(0x00FFFF), U(0x00FFFF), U(0x00FFFF), U(0xFF0000), U(0x0000FF),
              U(0x00FFFF), U(0x00FF00), U(0xFFFF00), U(0xFF0000)});
}

TEST(RepKeyTest, FactoryKindsAndDefaults) {
  for (int kind = 0; kind < 4; ++kind) {
    std::unique_ptr<CRepKey> k(CRepKey::CreateRepKey(kind));
    ASSERT_TRUE(k) << kind;
    EXPECT_EQ(k->WhatKind(), kind);
    EXPECT_EQ(k->IsHokyo(), kind >= 2);
    EXPECT_EQ(k->GetContourKey(), kind >= 2 ? 9 : 7);
    k->m_nContourItem = 1;
    EXPECT_EQ(k->GetContourKey(), 8);
    EXPECT_EQ(k->GetPitch(), 5.0);
  }
  EXPECT_EQ(CRepKey::CreateRepKey(4), nullptr);
  EXPECT_EQ(CRepKey::CreateRepKey(-1), nullptr);

  CRepKey k;
  EXPECT_EQ(k.m_filtRange[REPKEY_AVEH][1], NO_VALUE);
  EXPECT_EQ(k.m_dPitch[0], 0.01);
  EXPECT_EQ(k.m_color[0][0], RGB(255, 0, 0));
  EXPECT_EQ(k.m_color[1][3], RGB(0, 255, 255));
  EXPECT_EQ(k.m_bShowContour + k.m_bShowValue + k.m_bPaint, 3);
}

TEST(RepKeyTest, RangeFiltersOpenStrictAndSeismic) {
  struct Case {
    int strict, quake;
    double lower, upper, normal, seismic;
    bool pass;
  } cases[] = {
      {1, 0, 1.0, 1.2, 1.0, 0, false},            // strict excludes the bound
      {0, 0, 1.0, 1.2, 1.0, 0, true},             // open includes it
      {0, 0, 1.0, 1.2, 0.9999999995, 0, true},    // within 1e-9
      {0, 0, 1.0, 1.2, 0.99999999, 0, false},
      {0, 0, 1.0, 1.2, 1.3, 0, false},
      {1, 0, NO_VALUE, NO_VALUE, -5, 0, true},    // on but no bounds
      {0, 1, 1.0, NO_VALUE, 0.5, 1.5, true},      // seismic passes the lower bound
      {0, 1, 1.0, NO_VALUE, 0.5, 0.7, false},
      // A seismic value that is not set rescues no bound: the result is judged
      // by its normal value alone.
      {0, 1, NO_VALUE, 1.2, 1.5, NO_VALUE, false},
      {0, 1, NO_VALUE, 1.2, 1.1, NO_VALUE, true},
      {0, 1, 1.0, NO_VALUE, 0.5, NO_VALUE, false},
      {0, 1, 1.0, 1.2, 1.1, NO_VALUE, true},
      {0, 1, NO_VALUE, 1.2, 1.5, 1.1, true},      // a set seismic value still rescues
      {0, 0, NO_VALUE, 1.2, 1.5, NO_VALUE, false},
  };
  for (const Case& c : cases) {
    CRepKeyHokyo k;
    k.m_bQuake = c.quake;
    for (int item : {REPKEY_FS, REPKEY_PR, REPKEY_T}) {
      k.m_filtFlag[item][0] = 1;
      k.m_filtFlag[item][1] = c.strict;
      k.m_filtRange[item][0] = c.lower;
      k.m_filtRange[item][1] = c.upper;
    }
    k.m_afterFlag[0] = 1;
    k.m_afterFlag[1] = c.strict;
    k.m_afterRange[0] = c.lower;
    k.m_afterRange[1] = c.upper;
    EXPECT_EQ(k.IsFilt_Fs(c.normal, c.seismic), c.pass) << c.normal << " " << c.seismic;
    EXPECT_EQ(k.IsFilt_Pr(c.normal, c.seismic), c.pass);
    EXPECT_EQ(k.IsFilt_T(c.normal, c.seismic), c.pass);
    EXPECT_EQ(k.IsFilt_FsAfter(c.normal, c.seismic), c.pass);
    // Filters that are off pass everything.
    k.m_filtFlag[REPKEY_FS][0] = 0;
    EXPECT_TRUE(k.IsFilt_Fs(c.normal, c.seismic));
  }
  // One-value items ignore the seismic switch.
  CRepKeyGyaku g;
  g.m_bQuake = 1;
  g.m_filtFlag[REPKEY_DEPTH][0] = 1;
  g.m_filtRange[REPKEY_DEPTH][0] = 2.0;
  g.m_gyakuFlag[1][0] = 1;
  g.m_gyakuFlag[1][1] = 1;
  g.m_gyakuRange[1][1] = 30.0;
  EXPECT_FALSE(g.IsFilt_Depth(1.5));
  EXPECT_TRUE(g.IsFilt_Depth(2.0));
  EXPECT_TRUE(g.IsFilt_AveH(0.0));
  EXPECT_FALSE(g.IsFilt_Fai0(30.0));
  EXPECT_TRUE(g.IsFilt_Fai0(29.9));
  EXPECT_TRUE(g.IsFilt_C0(-100));
}

TEST(RepKeyTest, ColourScaleAndContourRounding) {
  CRepKey k;
  // Default Fs scale 1.0 .. 1.2: red below, blue above, yellow between.
  EXPECT_EQ(k.IsOutOfRage(0.9), -1);
  EXPECT_EQ(k.IsOutOfRage(1.3), 1);
  EXPECT_EQ(k.GetColor(0.9), RGB(255, 0, 0));
  EXPECT_EQ(k.GetColor(1.3), RGB(0, 0, 255));
  EXPECT_EQ(k.GetColor(1.075), RGB(255, 255, 0));
  // 1.025 is half way from red to yellow: green 0 + trunc(0.5 * 255) = 127
  // (t = 0.025 / 0.05 within rounding, trunc(127.49..) either way).
  EXPECT_EQ(k.GetColor(1.025), RGB(255, 127, 0));
  // 1.175: from yellow to blue at t = 0.5: red and green 255 + trunc(-127.5) = 128, blue 127.
  EXPECT_EQ(k.GetColor(1.175), RGB(128, 128, 127));
  EXPECT_EQ(k.CheckContourColorVal(), 1);

  // Descending Pr scale 200 .. 0: 125 lies between 150 (yellow) and 100 (green),
  // t = (125 - 100) / 50 = 0.5 from green: red 0 + trunc(127.5) = 127.
  k.m_nContourItem = 1;
  EXPECT_EQ(k.IsOutOfRage(250), -1);
  EXPECT_EQ(k.IsOutOfRage(-1), 1);
  EXPECT_EQ(k.GetColor(125), RGB(127, 255, 0));
  EXPECT_EQ(k.GetColor(250), RGB(255, 0, 0));
  k.m_dLevel[1][2] = 300;
  EXPECT_EQ(k.CheckContourColorVal(), 0);

  struct R {
    int item;
    double v, expected;
  } rounds[] = {
      {0, 1.1, 1.1},      // a whole number of pitches stays on its level
      {0, 1.1049, 1.1},
      {0, 0.0, 0.0},
      {1, 12.0, 10.0},
      {1, 10.0, 10.0},
      {1, -12.0, -15.0},  // falls to the level below
      {1, -10.0, -10.0},  // on a level: stays there, as for positive values
      {1, -0.5, -5.0},
      {1, -15.0, -15.0},
      {1, -15.2, -20.0},
  };
  for (const R& r : rounds) {
    k.m_nContourItem = r.item;
    EXPECT_NEAR(k.RoundForContour(r.v), r.expected, 1e-12) << r.v;
  }
  k.m_nContourItem = 2;
  EXPECT_EQ(k.RoundForContour(-12.0), -12.0);
}

TEST(RepKeyTest, Texts) {
  CRepKeyHokyo k;
  EXPECT_EQ(k.GetHyoujiMoji(), "");
  EXPECT_EQ(k.GetPrintMoji_T(), "全て出力");
  k.m_filtFlag[REPKEY_FS][0] = 1;
  k.m_filtRange[REPKEY_FS][1] = 1.2;
  k.m_afterFlag[0] = 1;
  k.m_afterFlag[1] = 1;
  k.m_afterRange[0] = 1.0;
  k.m_afterRange[1] = 1.5;
  k.m_filtFlag[REPKEY_T][0] = 1;
  k.m_filtFlag[REPKEY_T][1] = 1;
  k.m_filtRange[REPKEY_T][0] = 10;
  k.m_filtFlag[REPKEY_DEPTH][0] = 1;
  k.m_filtRange[REPKEY_DEPTH][0] = 1;
  k.m_filtRange[REPKEY_DEPTH][1] = 5;
  k.m_bExclOverhang = 1;
  k.m_bExclAbnormal = 1;
  EXPECT_EQ(k.GetHyoujiMoji(),
            "Fs(補強前)≦1.200,  1.000＜Fs＜1.500,  10.0＜T,  1.0≦深度≦5.0,  ｵｰﾊﾞｰﾊﾝｸﾞ除外,  異常値除外");
  // Average-height mode shows that range and hides the overhang word.
  k.m_bAveH = 1;
  k.m_filtFlag[REPKEY_AVEH][0] = 1;
  k.m_filtRange[REPKEY_AVEH][1] = 3;
  EXPECT_EQ(k.GetHyoujiMoji(), "Fs(補強前)≦1.200,  1.000＜Fs＜1.500,  10.0＜T,  平均層厚≦3.0,  異常値除外");

  // Print texts: T has 2 digits (rule 29), depth 3 (rule 34).
  EXPECT_EQ(k.GetPrintMoji_T(), "10.00 より大きい");
  EXPECT_EQ(k.GetPrintMoji_Depth(), "1.000 以上、5.000 以下");
  k.m_filtFlag[REPKEY_DEPTH][1] = 1;
  EXPECT_EQ(k.GetPrintMoji_Depth(), "1.000 より深く、5.000 より浅い");
  k.m_filtRange[REPKEY_DEPTH][0] = NO_VALUE;
  EXPECT_EQ(k.GetPrintMoji_Depth(), "5.000 より浅い");
  EXPECT_EQ(k.GetPrintMoji_AveH(), "3.000 以下");

  CRepKeyGyaku g;
  g.m_gyakuFlag[0][0] = 1;
  g.m_gyakuRange[0][0] = 5;
  g.m_gyakuFlag[1][0] = 1;
  g.m_gyakuFlag[1][1] = 1;
  g.m_gyakuRange[1][1] = 35;
  EXPECT_EQ(g.GetHyoujiMoji(), "5.0≦C0,  φ0＜35.0");

  CRepKey c;
  EXPECT_EQ(c.GetToutisenMoji(0), "常時 最小安全率 Fsmin  (間隔  0.010)");
  EXPECT_EQ(c.GetToutisenMoji(1), "仮設 最小安全率 Fsmin  (間隔  0.010)");
  c.m_nContourItem = 1;
  c.m_nContourCase = 1;
  EXPECT_EQ(c.GetToutisenMoji(1), "地震時 最大抑止力 Prmax  (間隔  5 kN/m)");
}

TEST(RepKeyTest, CopyAllOrStageSettings) {
  CRepKeyHokyo src;
  for (int i = 0; i < 5; ++i) {
    src.m_filtFlag[i][0] = 1;
    src.m_filtRange[i][0] = i + 1.0;
  }
  src.m_afterFlag[0] = 1;
  src.m_nShowMode = 3;
  src.m_bQuake = 1;
  src.m_nContourItem = 1;
  src.m_dPitch[0] = 0.05;
  src.m_dPitch[1] = 10;
  src.m_dLevel[0][0] = 0.8;
  src.m_dLevel[1][0] = 300;
  src.m_bDrawListed = 1;
  src.m_bAveH = 1;

  CRepKeySekou all;
  all.Copy(&src);
  EXPECT_EQ(all.WhatKind(), 3);
  EXPECT_EQ(all.m_afterFlag[0], 1);
  EXPECT_EQ(all.m_filtRange[REPKEY_PR][0], 2.0);
  EXPECT_EQ(all.m_dLevel[1][0], 300);
  EXPECT_EQ(all.m_bDrawListed, 1);

  for (int option : {3, 4}) {
    CRepKey to;
    to.CopyWithOption(&src, option);
    EXPECT_EQ(to.m_filtFlag[REPKEY_FS][0], 1);
    EXPECT_EQ(to.m_filtRange[REPKEY_AVEH][0], 5.0);
    EXPECT_EQ(to.m_filtFlag[REPKEY_PR][0], 0) << "Pr stays";
    EXPECT_EQ(to.m_filtRange[REPKEY_PR][0], NO_VALUE);
    EXPECT_EQ(to.m_nShowMode, option == 4 ? 0 : 3);
    EXPECT_EQ(to.m_bQuake, 0);
    EXPECT_EQ(to.m_nContourItem, 0);
    EXPECT_EQ(to.m_dPitch[0], 0.05);
    EXPECT_EQ(to.m_dPitch[1], 5.0);
    EXPECT_EQ(to.m_dLevel[0][0], 0.8);
    EXPECT_EQ(to.m_dLevel[1][0], 200);
    EXPECT_EQ(to.m_bDrawListed, 0);
    EXPECT_EQ(to.m_bAveH, 1);
  }
}

// A kind-2 key with a few settings and its current layout written out by hand.
struct CurrentFixture {
  CRepKeyHokyo key;
  std::string bytes;
  CurrentFixture() {
    key.m_afterFlag[0] = 1;
    key.m_afterRange[1] = 1.5;
    key.m_filtFlag[REPKEY_FS][0] = 1;
    key.m_filtFlag[REPKEY_AVEH][1] = 1;
    key.m_filtRange[REPKEY_PR][0] = 2.0;
    key.m_filtRange[REPKEY_AVEH][1] = 3.0;
    key.m_bExclAbnormal = 1;
    key.m_nShowMode = 3;
    key.m_bAveH = 1;
    const Bytes nv = testutil::kNoValue;
    bytes = Str(Cat({
        Int(1), nv, Int(0), D(1.5),                                      // own: on + lower, strict + upper
        Int(1), Int(0), Int(0), Int(0), Int(0), nv, D(2.0), nv, nv, nv,  // on flags, lower bounds
        Int(0), Int(0), Int(0), Int(0), Int(1), nv, nv, nv, nv, D(3.0),  // strict flags, upper bounds
        Int(0), Int(1), Int(3), Int(0), Int(0), Int(0),                  // exclusions, mode, quake, item, case
        DefaultScaleTail(), Int(0), Int(1)}));                           // ..., listed, average height
  }
};

TEST(RepKeyTest, CurrentLayoutByteExact) {
  CurrentFixture f;
  DocVersion v(1209);
  EXPECT_EQ(ToHex(Store(f.key)), ToHex(f.bytes));
  CRepKeyHokyo back;
  Load(back, f.bytes);
  EXPECT_EQ(ToHex(Store(back)), ToHex(f.bytes));
  EXPECT_EQ(back.m_afterRange[1], 1.5);
  EXPECT_EQ(back.m_filtRange[REPKEY_AVEH][1], 3.0);
  EXPECT_EQ(back.m_bAveH, 1);
}

TEST(RepKeyTest, OlderLayoutsReadIntoTheirFields) {
  const Bytes nv = testutil::kNoValue;
  {  // 1100: four items, no average height.
    DocVersion v(1100);
    const std::string bytes = Str(Cat({Int(1), Int(1), Int(0), Int(0), D(1.0), D(2.0), nv, nv,  //
                                       Int(1), Int(0), Int(0), Int(0), D(1.3), nv, nv, nv,       //
                                       Int(1), Int(1), Int(2), Int(1), Int(1), Int(1), DefaultScaleTail(), Int(1)}));
    CRepKey k;
    k.m_bAveH = 0;
    Load(k, bytes);
    EXPECT_EQ(k.m_filtFlag[REPKEY_PR][0], 1);
    EXPECT_EQ(k.m_filtRange[REPKEY_PR][0], 2.0);
    EXPECT_EQ(k.m_filtRange[REPKEY_FS][1], 1.3);
    EXPECT_EQ(k.m_filtFlag[REPKEY_FS][1], 1);
    EXPECT_EQ(k.m_bExclOverhang, 1);
    EXPECT_EQ(k.m_nShowMode, 2);
    EXPECT_EQ(k.m_nContourCase, 1);
    EXPECT_EQ(k.m_bDrawListed, 1);
    EXPECT_EQ(k.m_bAveH, 0);
    EXPECT_EQ(k.m_filtFlag[REPKEY_AVEH][0], 0);
  }
  {  // 900: one bound per item, all strict; kind-1 own part of that time.
    DocVersion v(900);
    const std::string bytes =
        Str(Cat({Int(1), Int(0), D(5.0), D(30.0),                                // C0 on, φ0 off, lower bounds
                 Int(1), Int(1), Int(0), Int(1), Int(1), Int(0),                  // Fs, Pr, T, depth on, exclusions
                 D(1.2), D(10.0), D(20.0), D(3.0),                                // Fs upper, Pr/T/depth lower
                 Int(1), Int(0), Int(0), Int(0), DefaultScaleTail(), Int(0)}));
    CRepKeyGyaku k;
    Load(k, bytes);
    EXPECT_EQ(k.m_gyakuFlag[0][0], 1);
    EXPECT_EQ(k.m_gyakuFlag[0][1], 1);
    EXPECT_EQ(k.m_gyakuFlag[1][1], 1);
    EXPECT_EQ(k.m_gyakuRange[0][0], 5.0);
    EXPECT_EQ(k.m_gyakuRange[1][0], 30.0);
    EXPECT_EQ(k.m_filtRange[REPKEY_FS][1], 1.2);
    EXPECT_EQ(k.m_filtRange[REPKEY_DEPTH][0], 3.0);
    for (int item : {0, 1, 2, 3}) EXPECT_EQ(k.m_filtFlag[item][1], 1) << item;
    EXPECT_EQ(k.m_filtFlag[REPKEY_T][0], 0);
    EXPECT_EQ(k.m_bExclOverhang, 1);
    EXPECT_EQ(k.m_nShowMode, 1);
  }
  {  // 710: kind-2 own part, then the first 700 layout without m_bDrawListed.
    DocVersion v(710);
    const std::string bytes = Str(Cat({Int(1), D(1.4),                                     // after on + upper
                                       Int(1), Int(0), Int(1), Int(0), Int(1),             // first, Pr, T, depth, overhang
                                       D(1.1), D(0), D(7.0), D(0),                          // bounds
                                       Int(3), Int(1), Int(1), Int(1), DefaultScaleTail()}));
    CRepKeyHokyo k;
    k.m_bDrawListed = 1;  // not in this layout: kept
    Load(k, bytes);
    EXPECT_EQ(k.m_afterFlag[0], 1);
    EXPECT_EQ(k.m_afterFlag[1], 1);
    EXPECT_EQ(k.m_afterRange[1], 1.4);
    EXPECT_EQ(k.m_filtFlag[REPKEY_FS][0], 1);
    EXPECT_EQ(k.m_filtFlag[REPKEY_FS][1], 1);
    EXPECT_EQ(k.m_filtRange[REPKEY_FS][1], 1.1);
    EXPECT_EQ(k.m_filtFlag[REPKEY_T][0], 1);
    EXPECT_EQ(k.m_filtRange[REPKEY_T][0], 7.0);
    EXPECT_EQ(k.m_bExclOverhang, 1);
    EXPECT_EQ(k.m_nShowMode, 3);
    EXPECT_EQ(k.m_bQuake, 1);
    EXPECT_EQ(k.m_nContourItem, 1);
    EXPECT_EQ(k.m_bDrawListed, 1);
  }
  {  // 500: the key is reset, then the oldest layout; kind 2 takes its after
     // range from the one Fs range.
    DocVersion v(500);
    const std::string bytes = Str(Cat({Int(1), Int(0), Int(1), Int(1), Int(0),  // item, case, first, Pr on, depth on
                                       D(1.25), D(50.0), D(2.0), Int(1),         // Fs upper, Pr, depth lower, quake
                                       U(0x00010002),                            // overhang 1 | mode 2
                                       Int(77),                                  // from 105: dropped
                                       Int(0), Int(1), D(9.0), D(9.0)}));        // from 401: switches, two dropped
    CRepKeyHokyo k;
    k.m_bAveH = 1;
    k.m_dPitch[0] = 0.5;
    Load(k, bytes);
    EXPECT_EQ(k.m_bAveH, 0) << "reset first";
    EXPECT_EQ(k.m_nContourItem, 1);
    EXPECT_EQ(k.m_filtFlag[REPKEY_FS][0], 1);
    EXPECT_EQ(k.m_filtFlag[REPKEY_PR][0], 1);
    EXPECT_EQ(k.m_filtRange[REPKEY_PR][0], 50.0);
    EXPECT_EQ(k.m_filtRange[REPKEY_DEPTH][0], 2.0);
    EXPECT_EQ(k.m_bQuake, 1);
    EXPECT_EQ(k.m_nShowMode, 2);
    EXPECT_EQ(k.m_bExclOverhang, 1);
    EXPECT_EQ(k.m_bShowContour, 0);
    EXPECT_EQ(k.m_bShowValue, 1);
    EXPECT_EQ(k.m_dPitch[0], 0.01);
    EXPECT_EQ(k.m_dPitch[1], 5.0);
    EXPECT_EQ(k.m_afterRange[1], 1.25);
    EXPECT_EQ(k.m_afterFlag[1], 1);
  }
}

TEST(RepKeyTest, ShortStreamLeavesTheKeyAsItWas) {
  CurrentFixture f;
  DocVersion v(1209);
  for (size_t n = 0; n < f.bytes.size(); n += 3) {
    CRepKeyHokyo kept;
    kept.m_nShowMode = 2;
    kept.m_afterRange[0] = 0.7;
    CMemFile file(f.bytes.substr(0, n));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), CArchiveException) << n;
    EXPECT_EQ(kept.m_nShowMode, 2);
    EXPECT_EQ(kept.m_afterRange[0], 0.7);
    EXPECT_EQ(kept.m_afterFlag[0], 0);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
