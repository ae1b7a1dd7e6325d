#include "core/section/load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/section/frame_load_input.h"
#include "core/section/ground_line.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::ExpectCoords;
using section_test::Hex;
using section_test::Load;
using section_test::Make;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// Little-endian doubles and ints used by the hand-written archives below.
const std::string NV = "da 1b a6 6b cc 2f c6 c6 ";     // -9e32, no value
const std::string D0 = "00 00 00 00 00 00 00 00 ";     // 0.0
const std::string D2 = "00 00 00 00 00 00 00 40 ";     // 2.0
const std::string D4 = "00 00 00 00 00 00 10 40 ";     // 4.0
const std::string D10 = "00 00 00 00 00 00 24 40 ";    // 10.0
const std::string D24 = "00 00 00 00 00 00 38 40 ";    // 24.0
const std::string D30 = "00 00 00 00 00 00 3e 40 ";    // 30.0
const std::string D200 = "00 00 00 00 00 00 69 40 ";   // 200.0
const std::string DM325 = "00 00 00 00 00 00 0a c0 ";  // -3.25
const std::string I0 = "00 00 00 00 ";
const std::string I1 = "01 00 00 00 ";
const std::string I3 = "03 00 00 00 ";
const std::string NAME_AB = "02 41 42 ";              // "AB": length 2, then the bytes
const std::string NAME_KAJU = "04 89 d7 8f 64 ";      // "荷重" in CP932

// A distributed load "AB" from x = 0 (q = 10) to x = 4 (q = 30) at an angle.
void FillSample(CSpKaju& k) {
  k.SetName("AB");
  k.m_q1 = 10;
  k.m_q2 = 30;
  k.m_x1 = 0;
  k.m_x2 = 4;
  k.m_type = 0;
  k.m_dirType = 3;
  k.m_angle = -3.25;
  k.m_bAddT = 0;
  k.m_bAddS = 1;
  k.m_bCase[0] = 1;
  k.m_bCase[1] = 0;
  k.m_bCase[2] = 1;
  k.m_waku.B = 200;
  k.m_waku.H = 200;
  k.m_waku.spanX = 2;
  k.m_waku.spanY = 2;
  k.m_waku.gamma = 24;
  k.m_waku.bInfill = 0;
}

// The sample's items common to every layout from version 700:
// name, q1, q2, x1, x2, type 0, direction 3, angle -3.25, AddT 0, AddS 1.
const std::string SAMPLE_HEAD = NAME_AB + D10 + D30 + D0 + D4 + I0 + I3 + DM325 + I0 + I1;
// The three condition flags normal 1, earthquake 0, temporary 1.
const std::string SAMPLE_CASES = I1 + I0 + I1;
// Frame input: B 200, H 200, He unset, spans 2 and 2, gamma 24, gammaE unset, no infill.
const std::string SAMPLE_WAKU = D200 + D200 + NV + D2 + D2 + D24 + NV + I0;

// The settings of a load, as a copyable value for the case tables.
struct Settings {
  int type;
  double x1, x2, q1, q2;
  int dir = 0;
  double angle = 0;
};

Settings Distributed(double x1, double x2, double q1, double q2) { return {0, x1, x2, q1, q2}; }

Settings Concentrated(double x, double q, int dir, double angle = 0) { return {1, x, NO_VALUE, q, NO_VALUE, dir, angle}; }

// A load (the object is not copyable) with the given settings.
struct MakeLoad : CSpKaju {
  explicit MakeLoad(const Settings& s) {
    m_type = s.type;
    m_x1 = s.x1;
    m_x2 = s.x2;
    m_q1 = s.q1;
    m_q2 = s.q2;
    m_dirType = s.dir;
    m_angle = s.angle;
  }
};

TEST(SpKajuTest, Defaults) {
  CSpKaju k;
  EXPECT_EQ(k.WhatKind(), 5);
  EXPECT_STREQ(k.GetName(), "荷重");
  EXPECT_EQ(k.m_q1, NO_VALUE);
  EXPECT_EQ(k.m_q2, NO_VALUE);
  EXPECT_EQ(k.m_x1, NO_VALUE);
  EXPECT_EQ(k.m_x2, NO_VALUE);
  EXPECT_TRUE(k.IsBunpu());
  EXPECT_FALSE(k.IsSyutyu());
  EXPECT_EQ(k.m_dirType, 0);
  EXPECT_EQ(k.m_angle, 0.0);
  EXPECT_EQ(k.m_bAddT, 1);
  EXPECT_EQ(k.m_bAddS, 1);
  for (int f : k.m_bCase) EXPECT_EQ(f, 1);
  for (int s = 0; s < 5; ++s) EXPECT_TRUE(k.IsStage(s));
  EXPECT_TRUE(k.IsStage(-1));
  EXPECT_FALSE(k.IsStage(5));
  EXPECT_FALSE(k.IsStage(-2));
  EXPECT_TRUE(k.IsEmptyShape());
  EXPECT_EQ(k.m_waku.bInfill, 1);
  EXPECT_EQ(k.m_waku.work, NO_VALUE);
  tagKAJU t;
  EXPECT_EQ(t.Q, NO_VALUE);
  EXPECT_EQ(t.T, NO_VALUE);
}

// ---- Archive layouts ----

TEST(SpKajuArchiveTest, DefaultLoadInTheCurrentLayout) {
  DocVersion v(1209);
  CSpKaju k;
  // "荷重"; q1 q2 x1 x2 unset; type 0; direction 0; angle 0.0; AddT 1; AddS 1;
  // conditions 1 1 1; frame input: seven unset doubles and bInfill 1. The
  // vertex list (the drawing line) is never stored. 133 bytes.
  const std::string bytes =
      Hex(NAME_KAJU + NV + NV + NV + NV + I0 + I0 + D0 + I1 + I1 + I1 + I1 + I1 + NV + NV + NV + NV + NV + NV + NV + I1);
  ASSERT_EQ(bytes.size(), 133u);
  k.Add(1, 1);
  k.Add(2, 2);
  EXPECT_EQ(ToHex(Store(k)), ToHex(bytes));
}

TEST(SpKajuArchiveTest, EveryVersionWritesAndReadsItsLayout) {
  struct Case {
    int version;
    std::string bytes;
  };
  const Case cases[] = {
      {1209, SAMPLE_HEAD + SAMPLE_CASES + SAMPLE_WAKU},
      {1146, SAMPLE_HEAD + SAMPLE_CASES + SAMPLE_WAKU},
      {1145, SAMPLE_HEAD + SAMPLE_CASES},  // frame input from 1146 on
      {767, SAMPLE_HEAD + SAMPLE_CASES},
      {766, SAMPLE_HEAD},  // condition flags from 767 on
      {700, SAMPLE_HEAD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    DocVersion v(c.version);
    CSpKaju k;
    FillSample(k);
    EXPECT_EQ(ToHex(Store(k)), ToHex(Hex(c.bytes)));

    CSpKaju r;
    // Fields the older layouts lack must come back at their defaults.
    r.m_bCase[0] = r.m_bCase[1] = r.m_bCase[2] = 0;
    r.m_waku.B = 5;
    Load(r, Hex(c.bytes));
    EXPECT_STREQ(r.GetName(), "AB");
    EXPECT_EQ(r.m_q1, 10);
    EXPECT_EQ(r.m_q2, 30);
    EXPECT_EQ(r.m_x1, 0);
    EXPECT_EQ(r.m_x2, 4);
    EXPECT_EQ(r.m_type, 0);
    EXPECT_EQ(r.m_dirType, 3);
    EXPECT_EQ(r.m_angle, -3.25);
    EXPECT_EQ(r.m_bAddT, 0);
    EXPECT_EQ(r.m_bAddS, 1);
    if (c.version > 766) {
      EXPECT_EQ(r.m_bCase[0], 1);
      EXPECT_EQ(r.m_bCase[1], 0);
      EXPECT_EQ(r.m_bCase[2], 1);
    } else {
      for (int f : r.m_bCase) EXPECT_EQ(f, 1);
    }
    if (c.version > 1145) {
      EXPECT_TRUE(r.m_waku.IsSame(&k.m_waku));
    } else {
      sWakuInpKaju fresh;
      EXPECT_TRUE(r.m_waku.IsSame(&fresh));
    }
  }
}

TEST(SpKajuArchiveTest, LayoutBeforeVersion700) {
  // name "AB", q1 10, x1 0, x2 4: a vertical distributed load of uniform intensity.
  const std::string bytes = Hex(NAME_AB + D10 + D0 + D4);
  for (int version : {699, 300, 0}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CSpKaju r;
    r.m_type = 1;
    r.m_dirType = 2;
    r.m_bAddT = 0;
    r.m_bAddS = 0;
    r.m_q2 = 77;
    r.m_bCase[1] = 0;
    Load(r, bytes);
    EXPECT_STREQ(r.GetName(), "AB");
    EXPECT_EQ(r.m_q1, 10);
    EXPECT_EQ(r.m_q2, 10);
    EXPECT_EQ(r.m_x1, 0);
    EXPECT_EQ(r.m_x2, 4);
    EXPECT_EQ(r.m_type, 0);
    EXPECT_EQ(r.m_dirType, 0);
    EXPECT_EQ(r.m_bAddT, 1);
    EXPECT_EQ(r.m_bAddS, 1);
    for (int f : r.m_bCase) EXPECT_EQ(f, 1);

    CSpKaju w;
    FillSample(w);
    EXPECT_EQ(ToHex(Store(w)), ToHex(bytes));
  }
}

TEST(SpKajuArchiveTest, ShortStreamsAreRefused) {
  for (int version : {1209, 800, 700, 650}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    CSpKaju k;
    FillSample(k);
    const std::string full = Store(k);
    for (size_t n = 0; n < full.size(); ++n) {
      CSpKaju r;
      CMemFile f(full.substr(0, n));
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(r.Serialize(ar), CArchiveException) << n << " bytes";
    }
  }
  // A name whose length runs past the end of the stream.
  DocVersion v(1209);
  CSpKaju r;
  CMemFile f(Hex("ff ff ff ff ff ff 7f 00"));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(r.Serialize(ar), CArchiveException);
}

// ---- Settings ----

TEST(SpKajuTest, ValidSettings) {
  struct Case {
    Settings settings;
    bool valid;
    const char* why;
  };
  Case cases[] = {
      {Distributed(0, 4, 10, 30), true, "complete distributed load"},
      {Distributed(4, 0, 10, 30), true, "range given right to left"},
      {Distributed(2, 2, 10, 30), false, "zero width"},
      {Distributed(0, 4, 10, NO_VALUE), false, "q2 missing"},
      {Distributed(NO_VALUE, 4, 10, 10), false, "x1 missing"},
      {Concentrated(3, 50, 0), true, "concentrated needs q1 and x1 only"},
      {Concentrated(NO_VALUE, 50, 0), false, "concentrated without x"},
      {Concentrated(3, 50, 3, NO_VALUE), false, "entered angle missing"},
      {Concentrated(3, 50, 3, -100), true, "entered angle"},
  };
  cases[1].settings.dir = 3;  // a distributed load at an entered angle ...
  cases[1].settings.angle = 10;
  for (const Case& c : cases) {
    MakeLoad k(c.settings);
    EXPECT_EQ(k.IsValidSettings(), c.valid) << c.why;
    EXPECT_EQ(k.IsEmptyShape(), !c.valid) << c.why;
  }
  MakeLoad d(Distributed(0, 4, 10, 30));
  d.m_dirType = 3;
  d.m_angle = NO_VALUE;  // ... needs its angle as well
  EXPECT_FALSE(d.IsValidSettings());
  // A type code other than 0 and 1 (a damaged file) is neither kind and not valid.
  MakeLoad odd(Concentrated(3, 50, 0));
  odd.m_type = 7;
  EXPECT_FALSE(odd.IsBunpu());
  EXPECT_FALSE(odd.IsSyutyu());
  EXPECT_FALSE(odd.IsValidSettings());
  tagKAJU out;
  EXPECT_FALSE(odd.CalcQ(true, 2, 4, 2, 0, out, -1));
}

TEST(SpKajuTest, Angles) {
  struct Case {
    int dir;
    double angle;
    double syutyu;
    double flat;
  };
  const Case cases[] = {
      {0, 0, 0, 90},       {1, 0, 90, 0},          {2, 0, -90, 180},   {3, 0, 0, 90},
      {3, -100, -100, -170},  // 90 + 100 = 190 lies above 180: less 360
      {3, 30, 30, 60},     {3, -90, -90, 180},     {3, 180, 180, -90},
      {3, NO_VALUE, NO_VALUE, 0}, {9, 45, 0, 0},
  };
  for (const Case& c : cases) {
    MakeLoad k(Concentrated(0, 1, c.dir, c.angle));
    EXPECT_EQ(k.GetSyutyuAngle(), c.syutyu) << c.dir << " " << c.angle;
    EXPECT_EQ(k.GetFlatAngle(), c.flat) << c.dir << " " << c.angle;
  }
}

TEST(SpKajuTest, ChangeValidKeepsRoundsOrDropsEachValue) {
  MakeLoad d(Distributed(-9999.999, 10000, 0.004, 999.99));
  d.m_angle = 500;  // a distributed load's angle is left alone
  d.m_x1 = -9999.9985;
  d.ChangeValid();
  EXPECT_NEAR(d.m_x1, -9999.999, 1e-9);  // in range, rounded to three decimals (code 33)
  EXPECT_EQ(d.m_x2, NO_VALUE);
  EXPECT_EQ(d.m_q1, NO_VALUE);            // below 0.01
  EXPECT_NEAR(d.m_q2, 999.99, 1e-9);
  EXPECT_EQ(d.m_angle, 500);
  MakeLoad z(Distributed(1.23456, 2, 12.346, 0));
  z.ChangeValid();
  EXPECT_NEAR(z.m_x1, 1.235, 1e-12);
  EXPECT_NEAR(z.m_q1, 12.35, 1e-12);      // two decimals (code 64)
  MakeLoad low(Distributed(-9999.9991, 9999.999, 0.01, 1));
  low.ChangeValid();
  EXPECT_EQ(low.m_x1, NO_VALUE);           // just below the range
  EXPECT_NEAR(low.m_x2, 9999.999, 1e-9);
  EXPECT_NEAR(low.m_q1, 0.01, 1e-12);
  EXPECT_EQ(z.m_q2, NO_VALUE);            // zero is not a load

  MakeLoad c(Concentrated(5.5, 1000, 3, -180.04));
  c.m_q2 = -1;  // not read for a concentrated load
  c.m_x2 = 1e9;
  c.ChangeValid();
  EXPECT_NEAR(c.m_x1, 5.5, 1e-12);
  EXPECT_EQ(c.m_q1, NO_VALUE);  // above 999.99
  EXPECT_EQ(c.m_angle, NO_VALUE);  // below -180
  EXPECT_EQ(c.m_q2, -1);
  EXPECT_EQ(c.m_x2, 1e9);
  MakeLoad a(Concentrated(5.5, 10, 3, -45.26));
  a.ChangeValid();
  EXPECT_NEAR(a.m_angle, -45.3, 1e-12);  // one decimal (code 62)
  a.m_dirType = 0;
  a.m_angle = 500;  // the angle of another direction is left alone
  a.ChangeValid();
  EXPECT_EQ(a.m_angle, 500);
}

TEST(SpKajuTest, SwapBunpuX) {
  MakeLoad d(Distributed(4, 0, 30, 10));
  d.SwapBunpuX();
  EXPECT_EQ(d.m_x1, 0);
  EXPECT_EQ(d.m_x2, 4);
  EXPECT_EQ(d.m_q1, 10);
  EXPECT_EQ(d.m_q2, 30);
  d.SwapBunpuX();  // already left to right
  EXPECT_EQ(d.m_x1, 0);
  MakeLoad c(Concentrated(4, 30, 0));
  c.m_x2 = 0;
  c.SwapBunpuX();
  EXPECT_EQ(c.m_x1, 4);
}

// ---- Share on a slice ----

// Components H, VS, VT, N, T after rounding to two decimals.
struct Expect5 {
  double H, VS, VT, N, T;
};

void ExpectComponents(const tagKAJU& t, const Expect5& e) {
  EXPECT_NEAR(t.H, e.H, 1e-9);
  EXPECT_NEAR(t.VS, e.VS, 1e-9);
  EXPECT_NEAR(t.VT, e.VT, 1e-9);
  EXPECT_NEAR(t.N, e.N, 1e-9);
  EXPECT_NEAR(t.T, e.T, 1e-9);
  for (double v : {t.H, t.VS, t.VT, t.N, t.T}) EXPECT_FALSE(std::isnan(v));
}

TEST(SpKajuCalcQTest, DistributedLoads) {
  const double deg = 3.1415926536 / 180;
  struct Case {
    const char* why;
    double x1, x2, q1, q2;
    double xl, xr, width, alpha;
    bool mirror;
    double qLeft, qRight;
    Expect5 e;
  };
  const Case cases[] = {
      // q at 1: 10 + 1/4*20 = 15, at 2: 20; P = 17.5 * 1. Vertical (theta 90):
      // H = P cos 90 and T = P cos(90 - 0) are only the residue of cos(a), 0.00.
      {"linear, flat base", 0, 4, 10, 30, 1, 2, 1, 0, true, 15, 20, {0, 17.5, 17.5, 17.5, 0}},
      // Uniform 10 over width 1 on a base of 30 degrees: N = 10 sin 60 = 8.66,
      // T = 10 cos 60 = 5.
      {"uniform, inclined base", 0, 4, 10, 10, 1, 2, 1, 30 * deg, true, 10, 10, {0, 10, 10, 8.66, 5}},
      // Mirrored vertical stays vertical; base -0.3 rad: N = 17.5 sin(90deg + 0.3)
      // = 16.7184, T = 17.5 cos(90deg + 0.3) = -5.1716.
      {"mirrored", 0, 4, 10, 30, 1, 2, 1, -0.3, false, 15, 20, {0, 17.5, 17.5, 16.72, -5.17}},
      // The slice reaches past the load's end (midpoint 3.9 inside): the
      // intensity is extended, qL = 10 + 3.6*5 = 28, qR = 10 + 4.2*5 = 31,
      // P = 29.5 * 0.6 = 17.7.
      {"slice across the end", 0, 4, 10, 30, 3.6, 4.2, 0.6, 0, true, 28, 31, {0, 17.7, 17.7, 17.7, 0}},
      // A slice of no width takes nothing (and divides by nothing).
      {"zero-width slice", 0, 4, 10, 30, 2, 2, 0, 0, true, 20, 20, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MakeLoad k(Distributed(c.x1, c.x2, c.q1, c.q2));
    tagKAJU t;
    ASSERT_TRUE(k.CalcQ(c.mirror, c.xl, c.xr, c.width, c.alpha, t, 1));
    EXPECT_NEAR(t.qLeft, c.qLeft, 1e-9);
    EXPECT_NEAR(t.qRight, c.qRight, 1e-9);
    EXPECT_EQ(t.Q, NO_VALUE);
    EXPECT_EQ(t.angle, NO_VALUE);
    ExpectComponents(t, c.e);
  }
}

TEST(SpKajuCalcQTest, ConcentratedLoadsByDirection) {
  struct Case {
    const char* why;
    int dir;
    double angle;
    bool mirror;
    double alpha;
    double flat;
    Expect5 e;
  };
  const Case cases[] = {
      // Q = 50 at x = 3 on the slice [2, 4].
      {"vertical", 0, 0, true, 0, 90, {0, 50, 50, 50, 0}},
      // Rightwards: theta 0: H = 50, no vertical part, T = 50 cos 0.
      {"right", 1, 0, true, 0, 0, {50, 0, 0, 0, 50}},
      // Mirrored rightwards becomes leftwards: theta 180.
      {"right, mirrored", 1, 0, false, 0, 0, {-50, 0, 0, 0, -50}},
      {"left", 2, 0, true, 0, 180, {-50, 0, 0, 0, -50}},
      {"angle 0 acts vertically", 3, 0, true, 0, 90, {0, 50, 50, 50, 0}},
      // Angle -100: theta = -170; cos 170 = 0.98481, sin 170 = 0.17365:
      // H = -49.24, V = -8.68.
      {"angle -100", 3, -100, true, 0, -170, {-49.24, -8.68, -8.68, -8.68, -49.24}},
      // Mirrored negative theta: -(-170 + 180) = -10: H = 49.24, V = -8.68.
      {"angle -100, mirrored", 3, -100, false, 0, -170, {49.24, -8.68, -8.68, -8.68, 49.24}},
      // Angle 30: theta 60, base 0.2 rad (11.459 deg): H = 25, V = 43.30,
      // N = 50 sin 48.541 = 37.47, T = 50 cos 48.541 = 33.10.
      {"angle 30 on a base", 3, 30, true, 0.2, 60, {25, 43.3, 43.3, 37.47, 33.1}},
      // Mirrored: theta 120: N = 50 sin 108.541 = 47.40, T = 50 cos 108.541 = -15.90.
      {"angle 30 mirrored", 3, 30, false, 0.2, 60, {-25, 43.3, 43.3, 47.4, -15.9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MakeLoad k(Concentrated(3, 50, c.dir, c.angle));
    tagKAJU t;
    ASSERT_TRUE(k.CalcQ(c.mirror, 2, 4, 2, c.alpha, t, -1));
    EXPECT_EQ(t.Q, 50);
    EXPECT_EQ(t.angle, c.flat);  // the unmirrored direction
    EXPECT_EQ(t.qLeft, NO_VALUE);
    EXPECT_EQ(t.qRight, NO_VALUE);
    ExpectComponents(t, c.e);
  }
}

TEST(SpKajuCalcQTest, SidesOfTheSumCanBeSwitchedOff) {
  // Angle 30 on a base of 0.2 rad, as above.
  MakeLoad k(Concentrated(3, 50, 3, 30));
  tagKAJU t;
  k.m_bAddT = 0;
  ASSERT_TRUE(k.CalcQ(true, 2, 4, 2, 0.2, t, 0));
  ExpectComponents(t, {25, 43.3, 0, 37.47, 0});
  k.m_bAddT = 1;
  k.m_bAddS = 0;
  ASSERT_TRUE(k.CalcQ(true, 2, 4, 2, 0.2, t, 0));
  ExpectComponents(t, {25, 0, 43.3, 0, 33.1});
  k.m_bAddT = 0;
  ASSERT_TRUE(k.CalcQ(true, 2, 4, 2, 0.2, t, 0));
  ExpectComponents(t, {25, 0, 0, 0, 0});
}

TEST(SpKajuCalcQTest, RangeOfASlice) {
  struct Case {
    const char* why;
    Settings settings;
    double xl, xr;
    bool in;
  };
  const Case cases[] = {
      {"midpoint on x1 is inside", Distributed(0, 4, 10, 10), -1, 1, true},
      {"midpoint on x2 is outside", Distributed(0, 4, 10, 10), 3, 5, false},
      {"midpoint just short of x2", Distributed(0, 4, 10, 10), 3, 4.99999, true},
      {"left of the load", Distributed(0, 4, 10, 10), -3, -1, false},
      {"right of the load", Distributed(0, 4, 10, 10), 5, 7, false},
      {"concentrated on the left edge belongs to the slice", Concentrated(2, 50, 0), 2, 4, true},
      {"concentrated on the right edge belongs to the next", Concentrated(4, 50, 0), 2, 4, false},
      {"concentrated just inside the right edge", Concentrated(3.9999999, 50, 0), 2, 4, true},
      {"concentrated outside", Concentrated(5, 50, 0), 2, 4, false},
      // The bounds themselves, met exactly: (-2e-8 + 0) / 2 = -1e-8 = x1 - 1e-8;
      // x2 - 1e-8 = 0 = (-1 + 1) / 2; 4 - 5e-8 = xr - 5e-8; 2 - 5e-8 = xl - 5e-8.
      {"midpoint exactly on x1 less 1e-8", Distributed(0, 4, 10, 10), -0.00000002, 0, true},
      {"midpoint exactly on x2 less 1e-8", Distributed(-4, 0.00000001, 10, 10), -1, 1, true},
      {"concentrated exactly on the right edge less 5e-8", Concentrated(4 - 0.00000005, 50, 0), 2, 4, true},
      {"concentrated exactly on the left edge less 5e-8", Concentrated(2 - 0.00000005, 50, 0), 2, 4, true},
  };
  for (const Case& c : cases) {
    MakeLoad k(c.settings);
    EXPECT_EQ(k.IsInRange(c.xl, c.xr), c.in) << c.why;
    tagKAJU t;
    t.Q = 123;
    EXPECT_EQ(k.CalcQ(true, c.xl, c.xr, c.xr - c.xl, 0, t, -1), c.in) << c.why;
    // Outside the slice the components are reset, not left from before.
    EXPECT_NE(t.Q, 123) << c.why;
  }
}

TEST(SpKajuCalcQTest, StagesAndIncompleteSettings) {
  MakeLoad k(Distributed(0, 4, 10, 10));
  k.m_bStage[2] = 0;
  tagKAJU t;
  EXPECT_TRUE(k.CalcQ(true, 1, 2, 1, 0, t, 1));
  EXPECT_FALSE(k.CalcQ(true, 1, 2, 1, 0, t, 2));
  EXPECT_TRUE(k.CalcQ(true, 1, 2, 1, 0, t, -1));
  EXPECT_FALSE(k.CalcQ(true, 1, 2, 1, 0, t, 5));
  EXPECT_FALSE(k.IsStage(2));

  // Incomplete settings: false, and out stays as the caller left it.
  MakeLoad bad(Distributed(2, 2, 10, 10));
  tagKAJU u;
  u.H = 7;
  EXPECT_FALSE(bad.CalcQ(true, 1, 3, 2, 0, u, -1));
  EXPECT_EQ(u.H, 7);
}

// ---- On the ground and the drawing line ----

TEST(SpKajuGroundTest, StandsOnTheGround) {
  auto ground = Make<CSpTikei>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  auto reversed = Make<CSpTikei>({{30, 10}, {20, 10}, {10, 0}, {0, 0}});
  auto single = Make<CSpTikei>({{5, 5}});
  struct Case {
    Settings settings;
    bool on;
    bool onReversed;
    const char* why;
  };
  // A distributed load is tested on a left-to-right copy of the ground; a
  // concentrated load on the ground as it runs, where the height lookup takes
  // the right end of a segment on the last segment only: the first vertex of a
  // ground drawn from right to left has no height.
  Case cases[] = {
      {Distributed(5, 15, 10, 10), true, true, "inside"},
      {Distributed(15, 5, 10, 10), true, true, "entered right to left"},
      {Distributed(0, 30, 10, 10), true, true, "whole ground"},
      {Distributed(-5, 15, 10, 10), false, false, "starts before the ground"},
      {Distributed(25, 31, 10, 10), false, false, "ends beyond the ground"},
      {Distributed(5, 15, 0, 10), false, false, "q1 zero"},
      {Concentrated(15, 5, 0), true, true, "point on the ground"},
      {Concentrated(0, 5, 0), true, true, "point at the left end"},
      {Concentrated(30, 5, 0), true, false, "point at the right end"},
      {Concentrated(31, 5, 0), false, false, "point beyond"},
  };
  for (const Case& c : cases) {
    MakeLoad k(c.settings);
    EXPECT_EQ(k.IsShapeKaju(ground.get()), c.on) << c.why;
    EXPECT_EQ(k.IsShapeKaju(reversed.get()), c.onReversed) << c.why << " (reversed ground)";
    EXPECT_FALSE(k.IsShapeKaju(single.get())) << c.why;
    EXPECT_FALSE(k.IsShapeKaju(nullptr)) << c.why;
  }
}

TEST(SpKajuGroundTest, DrawingLineFollowsTheGround) {
  auto ground = Make<CSpTikei>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  auto reversed = Make<CSpTikei>({{30, 10}, {20, 10}, {10, 0}, {0, 0}});

  MakeLoad d(Distributed(15, 5, 10, 10));
  // From (5, 0) on segment 0 over the vertex (10, 0) to (15, 5) on segment 1.
  d.SetDrawingData(ground.get(), 0, 1);
  ExpectCoords(d, {{5, 0}, {10, 0}, {15, 5}});
  d.SetDrawingData(reversed.get(), 1.5, 1);
  ExpectCoords(d, {{5, 1.5}, {10, 1.5}, {15, 6.5}});

  // Starting left of the ground: the line starts at the ground's first vertex.
  MakeLoad left(Distributed(-5, 5, 10, 10));
  left.SetDrawingData(ground.get(), 0, 1);
  ExpectCoords(left, {{0, 0}, {5, 0}});

  // Ending right of the ground: the line ends at the ground's last vertex.
  MakeLoad right(Distributed(25, 40, 10, 10));
  right.SetDrawingData(ground.get(), 0, 1);
  ASSERT_GE(right.GetSize(), 2);
  EXPECT_EQ(right.GetFirstPt()->x, 25);
  EXPECT_EQ(right.GetFirstPt()->y, 10);
  EXPECT_EQ(right.GetLastPt()->x, 30);
  EXPECT_EQ(right.GetLastPt()->y, 10);

  // Without a ground (or with a one-point ground) the line lies at yOffset.
  auto single = Make<CSpTikei>({{5, 5}});
  d.SetDrawingData(nullptr, 2, 1);
  ExpectCoords(d, {{5, 2}, {15, 2}});
  d.SetDrawingData(single.get(), 0, 1);
  ExpectCoords(d, {{5, 0}, {15, 0}});

  // Concentrated loads: on the ground, before it (its first vertex), beyond it.
  MakeLoad c(Concentrated(15, 5, 0));
  c.SetDrawingData(ground.get(), 1, -1);
  ExpectCoords(c, {{15, 6}});
  c.m_x1 = -3;
  c.SetDrawingData(ground.get(), 0, -1);
  ExpectCoords(c, {{0, 0}});
  c.m_x1 = 40;
  c.SetDrawingData(ground.get(), 0, -1);
  ExpectCoords(c, {{40, 0}});
  c.SetDrawingData(nullptr, 3, -1);
  ExpectCoords(c, {{40, 3}});

  // Nothing for invalid settings, a stage that does not apply or q1 = 0; the
  // old drawing line goes in every case.
  c.m_bStage[3] = 0;
  c.SetDrawingData(ground.get(), 0, 3);
  EXPECT_EQ(c.GetSize(), 0);
  d.SetDrawingData(ground.get(), 0, 1);
  d.m_q1 = 0;
  d.SetDrawingData(ground.get(), 0, 1);
  EXPECT_EQ(d.GetSize(), 0);
  CSpKaju invalid;
  invalid.Add(1, 1);
  invalid.SetDrawingData(ground.get(), 0, 1);
  EXPECT_EQ(invalid.GetSize(), 0);
}

// ---- Symbol ----

TEST(SpKajuDrawTest, DistributedVerticalLoad) {
  // The test view maps x to 350 + (x - 15) * 40/3 and y to 250 - (y - 15) * 40/3.
  TestView tv;
  MakeLoad d(Distributed(0, 2, 10, 10));
  d.SetDrawingData(nullptr, 0, -1);  // (0, 0) - (2, 0): device (150, 450) - (176, 450)
  CPen before(PS_SOLID, 1, RGB(1, 2, 3));
  tv.dc.SelectObject(&before);
  d.Draw(&tv.view, 0, -1, -1, 0);

  const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
  // Ticks of 5 device units upwards at the first vertex, at x = 0.5, 1.0, 1.5
  // (device 156, 163, 170) and at the last vertex.
  const int xs[] = {150, 156, 163, 170, 176};
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i].pts[0], CPoint(xs[i], 450)) << i;
    EXPECT_EQ(lines[i].pts[1], CPoint(xs[i], 445)) << i;
    EXPECT_EQ(lines[i].pen.color, RGB(0, 180, 0));
    EXPECT_EQ(lines[i].pen.width, 1);
    EXPECT_EQ(lines[i].pen.style, PS_SOLID);
  }
  const auto tops = tv.dc.OpsOf(DrawOp::Kind::Polyline);
  ASSERT_EQ(tops.size(), 1u);
  EXPECT_EQ(tops[0].pts, (std::vector<CPoint>{{150, 445}, {176, 445}}));
  EXPECT_EQ(tv.dc.GetCurrentPenInfo().color, RGB(1, 2, 3));  // pen restored

  // Selected: width 2. Print mapping: up is towards larger device y.
  TestView pv(true);
  d.Draw(&pv.view, 1, -1, -1, 0);
  const auto plines = pv.dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_FALSE(plines.empty());
  EXPECT_EQ(plines[0].pts[0], CPoint(150, 50));
  EXPECT_EQ(plines[0].pts[1], CPoint(150, 55));
  EXPECT_EQ(plines[0].pen.width, 2);
}

TEST(SpKajuDrawTest, ConcentratedLoadsHaveAnArrowhead) {
  struct Case {
    int dir;
    double angle;
    CPoint shaftEnd;  // 15 device units from (350, 250)
    CPoint head1, head2;  // strokes of 5 units at phi - 45 and phi + 45
  };
  const Case cases[] = {
      // phi 90 (up): heads at 45 and 135 degrees: (3.54, up 3.54) truncated to 3.
      {0, 0, {350, 235}, {353, 247}, {347, 247}},
      // phi 0: shaft to the right; heads at -45 (down right) and 45 (up right).
      {1, 0, {365, 250}, {353, 253}, {353, 247}},
      // phi 180: shaft to the left.
      {2, 0, {335, 250}, {347, 247}, {347, 253}},
      // Entered angle 90: phi = 0, as rightwards.
      {3, 90, {365, 250}, {353, 253}, {353, 247}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    TestView tv;
    MakeLoad k(Concentrated(15, 5, c.dir, c.angle));
    k.SetDrawingData(nullptr, 15, -1);  // (15, 15): the device centre
    k.Draw(&tv.view, 0, -1, -1, 0);
    const auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pts[0], CPoint(350, 250));
    EXPECT_EQ(lines[0].pts[1], c.shaftEnd);
    EXPECT_EQ(lines[1].pts[0], CPoint(350, 250));
    EXPECT_EQ(lines[1].pts[1], c.head1);
    EXPECT_EQ(lines[2].pts[1], c.head2);
    // A top line of one point draws nothing.
    EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Polyline).empty());
  }
}

TEST(SpKajuDrawTest, NothingWithoutSettingsOrLine) {
  TestView tv;
  MakeLoad k(Distributed(0, 4, 10, 10));
  k.Draw(&tv.view, 1, -1, -1, 0);  // no drawing line yet
  k.Add(0, 0);
  k.Add(4, 0);
  k.m_q2 = NO_VALUE;
  k.Draw(&tv.view, 1, -1, -1, 0);
  EXPECT_TRUE(tv.dc.Ops().empty());
  k.m_q2 = 10;
  k.Draw(nullptr, 1, -1, -1, 0);
  ViewInf noDc;
  k.Draw(&noDc, 1, -1, -1, 0);
}

TEST(SpKajuDrawTest, AbsurdRangeDoesNotHang) {
  // Values straight from a damaged file, never validated: the symbol is drawn
  // in bounded time and without overflow.
  TestView tv;
  MakeLoad k(Distributed(-1e300, 1e300, 10, 10));
  k.SetDrawingData(nullptr, 0, -1);
  k.Draw(&tv.view, 0, -1, -1, 0);
  EXPECT_FALSE(tv.dc.OpsOf(DrawOp::Kind::Polyline).empty());
}

// ---- Copy and comparison ----

TEST(SpKajuTest, CopyIsDeepAndIndependent) {
  CSpKaju k;
  FillSample(k);
  k.m_bStage[4] = 0;
  k.Add(1, 2);
  k.Add(3, 4);
  k.GetAt(1)->flag = 1;
  std::unique_ptr<CShape> s(k.Copy());
  auto* c = dynamic_cast<CSpKaju*>(s.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->IsSame(&k));
  ExpectCoords(*c, {{1, 2}, {3, 4}});
  EXPECT_EQ(c->GetAt(1)->flag, 1);
  EXPECT_NE(c->GetAt(0), k.GetAt(0));
  c->GetAt(0)->x = 99;
  c->m_waku.B = 1;
  EXPECT_EQ(k.GetAt(0)->x, 1);
  EXPECT_EQ(k.m_waku.B, 200);

  // Copy(source): every field, not the vertices.
  CSpKaju t;
  t.Add(7, 7);
  t.Copy(&k);
  EXPECT_TRUE(t.IsSame(&k));
  ExpectCoords(t, {{7, 7}});
  t.Copy(nullptr);
  t.Copy(&t);
  EXPECT_TRUE(t.IsSame(&k));
}

TEST(SpKajuTest, IsSameComparesEveryField) {
  CSpKaju base;
  FillSample(base);
  using Change = void (*)(CSpKaju&);
  const Change changes[] = {
      [](CSpKaju& k) { k.SetName("AC"); },
      [](CSpKaju& k) { k.m_q1 = 10.0000001; },
      [](CSpKaju& k) { k.m_q2 = 31; },
      [](CSpKaju& k) { k.m_x1 = 0.5; },
      [](CSpKaju& k) { k.m_x2 = 5; },
      [](CSpKaju& k) { k.m_type = 1; },
      [](CSpKaju& k) { k.m_dirType = 2; },
      [](CSpKaju& k) { k.m_angle = -3.5; },
      [](CSpKaju& k) { k.m_bAddT = 1; },
      [](CSpKaju& k) { k.m_bAddS = 0; },
      [](CSpKaju& k) { k.m_bCase[2] = 0; },
      [](CSpKaju& k) { k.m_bStage[3] = 0; },
      [](CSpKaju& k) { k.m_waku.gammaE = 18; },
      [](CSpKaju& k) { k.m_waku.bInfill = 1; },
  };
  int i = 0;
  for (Change change : changes) {
    CSpKaju other;
    other.Copy(&base);
    EXPECT_TRUE(other.IsSame(&base));
    change(other);
    EXPECT_FALSE(other.IsSame(&base)) << "change " << i++;
  }
  CSpKaju other;
  other.Copy(&base);
  other.Add(1, 1);            // the drawing line plays no part
  other.m_waku.work = 5;      // nor does the frame input's scratch value
  EXPECT_TRUE(other.IsSame(&base));
  EXPECT_FALSE(base.IsSame(nullptr));
}

// ---- Slope-frame load ----

TEST(WakuInpKajuTest, FrameLoadByHand) {
  sWakuInpKaju w;
  EXPECT_FALSE(w.IsValidWaku());
  EXPECT_EQ(w.CalcWakuOneSpan(), NO_VALUE);
  EXPECT_EQ(w.GetQperLength(), NO_VALUE);
  EXPECT_EQ(w.meterB(), NO_VALUE);
  w.B = 200;
  w.H = 200;
  w.spanX = 2;
  w.spanY = 2;
  w.gamma = 24;
  EXPECT_FALSE(w.IsValidWaku());  // the infill is present by default and unset
  w.bInfill = 0;
  ASSERT_TRUE(w.IsValidWaku());
  // W = 0.2 * 0.2 * (2 + 2 - 0.2) * 24 = 3.648 kN; q = 3.648 / 4 = 0.912 kN/m2.
  EXPECT_NEAR(w.CalcWakuOneSpan(), 3.648, 1e-12);
  EXPECT_NEAR(w.GetQperLength(), 0.912, 1e-12);
  EXPECT_NEAR(w.meterB(), 0.2, 1e-15);
  EXPECT_NEAR(w.meterH(), 0.2, 1e-15);
  EXPECT_EQ(w.meterHe(), NO_VALUE);

  // With 100 mm of infill at 18 kN/m3: (2 - 0.2)^2 * 0.1 * 18 = 5.832;
  // W = 9.48; q = 9.48 / 4 = 2.37.
  w.bInfill = 1;
  w.He = 100;
  w.gammaE = 18;
  EXPECT_NEAR(w.CalcWakuOneSpan(), 9.48, 1e-12);
  EXPECT_NEAR(w.GetQperLength(), 2.37, 1e-12);

  // Spans 3 x 1.5, no infill: W = 0.2 * 0.2 * 4.3 * 24 = 4.128; q = 4.128 / 4.5
  // = 0.91733 -> 0.917.
  w.bInfill = 0;
  w.spanX = 3;
  w.spanY = 1.5;
  EXPECT_NEAR(w.GetQperLength(), 0.917, 1e-12);

  // A span of zero gives no area: q = 0, not a division by zero.
  w.spanY = 0;
  EXPECT_EQ(w.GetQperLength(), 0.0);
  w.spanY = -1;
  EXPECT_EQ(w.GetQperLength(), 0.0);
}

TEST(WakuInpKajuTest, InitSameAndArchive) {
  sWakuInpKaju w;
  w.B = 1;
  w.work = 3;
  w.bInfill = 0;
  w.Init();
  sWakuInpKaju fresh;
  EXPECT_TRUE(w.IsSame(&fresh));
  EXPECT_EQ(w.work, NO_VALUE);
  EXPECT_FALSE(w.IsSame(nullptr));

  w.B = 200;
  w.H = 200;
  w.spanX = 2;
  w.spanY = 2;
  w.gamma = 24;
  w.bInfill = 0;
  w.work = 12;  // not stored
  EXPECT_EQ(ToHex(Store(w)), ToHex(Hex(SAMPLE_WAKU)));
  sWakuInpKaju r;
  Load(r, Hex(SAMPLE_WAKU));
  EXPECT_TRUE(r.IsSame(&w));
  EXPECT_EQ(r.work, NO_VALUE);

  // Assignment copies the record as it is.
  sWakuInpKaju c = w;
  EXPECT_TRUE(c.IsSame(&w));
  EXPECT_EQ(c.work, 12);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
