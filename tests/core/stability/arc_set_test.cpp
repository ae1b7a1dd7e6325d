/*
 * Exercises the settings that produce trial circles: which radii belong to a centre, which inputs
 * are rejected, and how each kind is created, copied and stored. The sequence functions are
 * checked on their own first and then through GetInitialRad and GetNextRad of the sets that use
 * them. Storage tests compare bytes joined from small constants, and the layout follows the
 * DocVersion in force when Serialize runs, with an inner one overriding the outer until its block
 * ends.
 */
#include "core/stability/arc_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using testutil::DocVersion;

using testutil::Hex;
using testutil::ToHex;

const std::string D0 = Hex("00 00 00 00 00 00 00 00");   // 0
const std::string D1 = Hex("00 00 00 00 00 00 F0 3F");   // 1
const std::string D2 = Hex("00 00 00 00 00 00 00 40");   // 2
const std::string D3 = Hex("00 00 00 00 00 00 08 40");   // 3
const std::string D5 = Hex("00 00 00 00 00 00 14 40");   // 5
const std::string D10 = Hex("00 00 00 00 00 00 24 40");  // 10
const std::string DNV = Hex("DA 1B A6 6B CC 2F C6 C6");  // NO_VALUE
const std::string I0 = Hex("00 00 00 00");
const std::string I1 = Hex("01 00 00 00");
const std::string IM1 = Hex("FF FF FF FF");
// A shape with no name and no vertices: empty string, count 0.
const std::string EMPTY_SHAPE = Hex("00") + I0;
// The grid 0..10 by 5 in x and 0..10 by 5 in y.
const std::string GRID = D0 + D10 + D5 + D0 + D10 + D5;

// Gives 3 by 3 nodes, at 0, 5 and 10 on both axes. ResetFlag comes last because the node flags
// have to match the ranges entered above it.
void SetGrid(CArcSetRadius& s) {
  CCenterMesh& g = s.m_CenterMesh;
  g.m_dXStart = 0;
  g.m_dXEnd = 10;
  g.m_dXPitch = 5;
  g.m_dYStart = 0;
  g.m_dYEnd = 10;
  g.m_dYPitch = 5;
  g.ResetFlag();
}

// Reads with the document version currently in force, so the caller creates its DocVersion first.
// An archive exception passes through to the caller, and bytes left over are not reported.
void LoadSet(CArcSet& s, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  s.Serialize(ar);
}

// Every strict prefix of a valid stream is refused and leaves the set unchanged.
template <class T>
void ExpectEveryPrefixRefused(const std::string& bytes, int version) {
  DocVersion v(version);
  // Runs from the empty stream up to one byte short of the full one; the complete stream is never
  // tried here.
  for (size_t n = 0; n < bytes.size(); ++n) {
    T set;
    SetGrid(set);
    // 2.5 and 7 occur in none of the streams passed in, so a field overwritten by a partial load
    // would show up below.
    set.m_CenterMesh.m_dXPitch = 2.5;
    set.m_bInnerMesh = 7;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(set.Serialize(ar), CArchiveException) << n;
    EXPECT_EQ(set.m_CenterMesh.m_dXPitch, 2.5) << n;
    EXPECT_EQ(set.m_bInnerMesh, 7) << n;
  }
}

TEST(CArcSetRadius, FactoryMakesEveryKind) {
  for (int kind = 0; kind <= 6; ++kind) {
    // The caller owns what CreateArcSet and NewChild return, hence the unique_ptr around both.
    std::unique_ptr<CArcSetRadius> s(CArcSetRadius::CreateArcSet(kind));
    ASSERT_TRUE(s) << kind;
    EXPECT_EQ(s->WhatKind(), kind);
    std::unique_ptr<CArcSetRadius> child(s->NewChild());
    // A child has the kind of its parent, except that kind 3 produces children of kind 0.
    EXPECT_EQ(child->WhatKind(), kind == 3 ? 0 : kind);
  }
  EXPECT_EQ(CArcSetRadius::CreateArcSet(-1), nullptr);
  EXPECT_EQ(CArcSetRadius::CreateArcSet(7), nullptr);
  // The base class reports -1, which the factory does not accept, so a plain CArcSet cannot be
  // made through it.
  EXPECT_EQ(CArcSet().WhatKind(), -1);
}

TEST(CArcSetRadius, SetDataPtrTakesTheEnginesKey) {
  CCase c;
  CRepEngine engine;
  CArcSetRadius s;
  // The set keeps the addresses it is given. Case and engine are declared before it and therefore
  // outlive it.
  s.SetDataPtr(&c, &engine);
  EXPECT_EQ(s.m_pCase, &c);
  EXPECT_EQ(s.m_pRepEngine, &engine);
  EXPECT_EQ(s.m_pRepKey, engine.GetRepKey());
  ASSERT_NE(s.m_pRepKey, nullptr);
  // Without an engine there is no key to fetch; the old key must be cleared, not left pointing
  // into the previous engine.
  s.SetDataPtr(nullptr, nullptr);
  EXPECT_EQ(s.m_pRepKey, nullptr);
  EXPECT_EQ(s.m_pCase, nullptr);
}

TEST(TrialSequences, RadiiDepthsAndPassingRanges) {
  using V = std::vector<double>;
  // The end radius closes the sequence: after 9 the next step would be 11, so 10 is used instead.
  EXPECT_EQ(RadiusSequence(5, 10, 2), (V{5, 7, 9, 10}));
  // A start of 0 is no circle, so the sequence begins one pitch further on, at 1.
  EXPECT_EQ(RadiusSequence(0, 3, 1), (V{1, 2, 3}));
  EXPECT_EQ(RadiusSequence(4, 4, 1), (V{4}));
  EXPECT_TRUE(RadiusSequence(5, 10, 0).empty());   // never an endless sequence
  EXPECT_TRUE(RadiusSequence(5, 10, -1).empty());
  // The range would need 1e12 steps; the sequence is cut off at TRIAL_MAX_COUNT instead of filling
  // memory.
  EXPECT_EQ(static_cast<int>(RadiusSequence(0, 1e9, 1e-3).size()), TRIAL_MAX_COUNT);
  // Centre 4 m above the ground: depths 1..3 by 1 give 5, 6, 7; depths 0..3
  // by 1 start one pitch down and give the same.
  EXPECT_EQ(DepthRadiusSequence(1, 3, 1, 4), (V{5, 6, 7}));
  EXPECT_EQ(DepthRadiusSequence(0, 3, 1, 4), (V{5, 6, 7}));
  // Unlike RadiusSequence this one is not cut at the end value: 9 is still short of 10, so a full
  // step to 11 follows.
  EXPECT_EQ(Pass2RadiusSequence(5, 10, 2), (V{5, 7, 9, 11}));
  // The ends may come in either order; 10 to 5 gives the same radii as 5 to 10.
  EXPECT_EQ(Pass2RadiusSequence(10, 5, 2), (V{5, 7, 9, 11}));
  EXPECT_TRUE(Pass2RadiusSequence(5, 10, 0).empty());
  // The two distances are put in order first, then stepped by the pitch, and the larger one is
  // added as the last radius even off the step.
  EXPECT_EQ(Pass3RadiusSequence(8.5, 5, 1), (V{5, 6, 7, 8, 8.5}));
  EXPECT_EQ(Pass3RadiusSequence(5, 5, 1), (V{5}));
  // A zero pitch leaves one radius here, where the other sequences give none.
  EXPECT_EQ(Pass3RadiusSequence(5, 8, 0), (V{5}));
}

TEST(TrialSequences, EnumerationThroughTheSets) {
  CArcSetRadius radius;
  radius.m_dRadStart = 5;
  radius.m_dRadEnd = 10;
  radius.m_dRadPitch = 2;
  CDPoint c(0, 0);
  std::vector<double> got;
  double r = radius.GetInitialRad(&c, 3);
  while (radius.GetNextRad(&r, &c, 3)) got.push_back(r);
  EXPECT_EQ(got, (std::vector<double>{5, 7, 9, 10}));

  // Pass3: centre (0,0), ends 5 and 8.5 away.
  CArcSetPass3 p3;
  // The radius range is not entered but measured from the centre: (5, 0) lies 5 away and (0, -8.5)
  // lies 8.5 away.
  p3.m_ptPass1 = CDPoint(5, 0);
  p3.m_ptPass2 = CDPoint(0, -8.5);
  p3.m_dPassRadPitch = 1;
  got.clear();
  r = p3.GetInitialRad(&c, 0);
  while (p3.GetNextRad(&r, &c, 0)) got.push_back(r);
  EXPECT_EQ(got, (std::vector<double>{5, 6, 7, 8, 8.5}));

  // Pass4: one circle per listed point (3-4-5 triangle distances).
  CArcSetPass4 p4;
  p4.m_PassPoints.Add(3, 4);
  p4.m_PassPoints.Add(0, 2);
  p4.m_PassPoints.Add(-6, 8);
  got.clear();
  // The radii follow the order of the point list and are not sorted: 5, then 2, then 10.
  r = p4.GetInitialRad(&c, 0);
  while (p4.GetNextRad(&r, &c, 0)) {
    got.push_back(r);
    // m_nPassIndex belongs to the circle just returned, so the must-pass point has to be read
    // before the next GetNextRad call.
    EXPECT_EQ(p4.GetMustPassPoint().x, p4.m_PassPoints.GetAt(p4.m_nPassIndex)->x);
  }
  EXPECT_EQ(got, (std::vector<double>{5, 2, 10}));
  // Once the enumeration has ended no point is current, and the result is an invalid point.
  EXPECT_FALSE(p4.GetMustPassPoint().IsValidPoint());

  // Pass1: exactly one circle.
  CArcSetPass1 p1;
  p1.m_ptPass = CDPoint(3, 4);
  r = p1.GetInitialRad(&c, 0);
  ASSERT_TRUE(p1.GetNextRad(&r, &c, 0));
  EXPECT_EQ(r, 5);
  EXPECT_FALSE(p1.GetNextRad(&r, &c, 0));
}

TEST(CArcSetRadius, ValidationCodes) {
  struct Case {
    double start, end, pitch;
    int code;
  } cases[] = {
      {5, 10, 2, 0}, {0, 3, 1, 0},  {4, 4, 1, 0},
      {5, 10, 0, 3},                 // pitch not positive
      {5, 10, -1, 3}, {-1, 10, 1, 6},  // negative start
      {0, 0, 1, 6},                    // end not positive
      {4, 4, 0, 6},                    // equal with no pitch
      {10, 5, 1, 6},                   // start beyond end: no trial
      {0, 1e9, 1e-3, 3},               // too many radii
  };
  for (const Case& c : cases) {
    CArcSetRadius s;
    SetGrid(s);
    s.m_dRadStart = c.start;
    s.m_dRadEnd = c.end;
    s.m_dRadPitch = c.pitch;
    // IsSettingValid only asks whether the values were entered, so it accepts even a negative
    // start. Whether they make sense is left to IsSettingNormal.
    EXPECT_TRUE(s.IsSettingValid(0));
    EXPECT_EQ(s.IsSettingNormal(), c.code) << c.start << " " << c.end << " " << c.pitch;
  }
  CArcSetRadius s;
  SetGrid(s);
  EXPECT_FALSE(s.IsSettingValid(0));  // no radii
  s.m_dRadStart = 5;
  s.m_dRadEnd = 10;
  s.m_dRadPitch = 2;
  s.m_CenterMesh.m_dYPitch = 0;
  // The radii are fine at this stage; code 2 reports the centre mesh, whose y pitch is 0.
  EXPECT_EQ(s.IsSettingNormal(), 2);
  s.m_CenterMesh.m_dYPitch = 5;
  EXPECT_EQ(s.GetMeshCount(), 9);
  s.m_CenterMesh.m_dXEnd = 10.0005;
  s.m_CenterMesh.m_dXPitch = 1;
  // The extra 0.0005 at the end of the x range adds no node: 0 to 10 by 1 gives 11, times 3 in y
  // makes 33.
  EXPECT_EQ(s.GetMeshCount(), 11 * 3);  // the same count as the flag grid
}

TEST(CArcSetPass, ValidationCodes) {
  CArcSetPass1 p1;
  SetGrid(p1);
  EXPECT_FALSE(p1.IsSettingValid(0));
  // With the argument 1 the missing pass point is not held against the setting.
  EXPECT_TRUE(p1.IsSettingValid(1));
  p1.m_ptPass = CDPoint(1, 1);
  EXPECT_TRUE(p1.IsSettingValid(0));

  CArcSetPass2 p2;
  p2.m_ptPass1 = CDPoint(0, 0);
  p2.m_ptPass2 = CDPoint(6, 0);
  p2.m_dPassRadPitch = 1;
  EXPECT_FALSE(p2.IsSettingValid(0));  // radius range not entered
  p2.m_dPassRadStart = 2;
  p2.m_dPassRadEnd = 6;
  EXPECT_TRUE(p2.IsSettingValid(0));
  EXPECT_EQ(p2.IsSettingNormal(), 0);
  // Counts the radii 2, 3, 4, 5 and 6, including the 2 for which no circle exists. GetPassCentres
  // therefore returns one entry fewer.
  EXPECT_EQ(p2.GetMeshCount(), 5);
  // 6 m apart: radius 2 has no circle; radius 3 is centred on the midpoint.
  std::vector<CDPoint> centres = p2.GetPassCentres();
  ASSERT_EQ(centres.size(), 4u);
  EXPECT_NEAR(centres[0].x, 3, 1e-9);
  // The tolerance is wider than for the other values because the height is the root of a
  // difference near zero: a rounding error of 1e-15 there already becomes about 3e-8.
  EXPECT_NEAR(centres[0].y, 0, 1e-6);
  EXPECT_NEAR(centres[1].y, std::sqrt(7.0), 1e-9);  // r 4: sqrt(16 - 9) above the chord
  p2.m_dPassRadPitch = 0;
  EXPECT_EQ(p2.IsSettingNormal(), 3);
  EXPECT_TRUE(p2.GetPassCentres().empty());
  p2.m_dPassRadPitch = 1;
  p2.m_ptPass2 = CDPoint(0.00005, 0);
  // Two points 0.00005 apart count as one, and a single point does not fix a chord.
  EXPECT_EQ(p2.IsSettingNormal(), 4);

  CArcSetPass3 p3;
  SetGrid(p3);
  p3.m_ptPass1 = CDPoint(0, 0);
  p3.m_ptPass2 = CDPoint(0, 0);
  p3.m_dPassRadPitch = 1;
  EXPECT_TRUE(p3.IsSettingValid(0));
  EXPECT_EQ(p3.IsSettingNormal(), 4);
  p3.m_dPassRadPitch = 0;
  // The points still coincide, yet the result is 3 and not 4: the pitch is tested before the
  // distance.
  EXPECT_EQ(p3.IsSettingNormal(), 3);

  CArcSetPass4 p4;
  SetGrid(p4);
  EXPECT_FALSE(p4.IsSettingValid(0));
  p4.m_PassPoints.Add(1, 1);
  EXPECT_TRUE(p4.IsSettingValid(0));
}

TEST(CArcSetRadius, CaptionOfTracking) {
  CArcSetRadius s;
  EXPECT_STREQ(s.GetExtMeshCaption().c_str(), "２次追跡：なし");
  s.m_bInnerMesh = 1;
  EXPECT_STREQ(s.GetExtMeshCaption().c_str(), "２次追跡：内側にピッチ1/2のメッシュ");
  // Outer tracking is on for a negative count too, so the caption must not test for a value above
  // zero.
  s.m_nOuterCount = -1;
  EXPECT_STREQ(s.GetExtMeshCaption().c_str(), "２次追跡：内側にピッチ1/2のメッシュ+外周追跡");
  s.m_bInnerMesh = 0;
  EXPECT_STREQ(s.GetExtMeshCaption().c_str(), "２次追跡：外周追跡");
}

TEST(CArcSetRadius, LayoutsByVersion) {
  CArcSetRadius s;
  SetGrid(s);
  s.m_dRadStart = 5;
  s.m_dRadEnd = 10;
  s.m_dRadPitch = 2;
  s.m_bInnerMesh = 1;
  s.m_nOuterCount = -1;
  // The part common to the versions tested here: grid, radius range, inner mesh switch and outer
  // count. From 771 the polygon switch and the polygon follow it.
  std::string body = GRID + D5 + D10 + D2 + I1 + IM1;
  {
    DocVersion v(771);
    EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { s.Serialize(ar); })), ToHex(body + I0 + EMPTY_SHAPE));
  }
  {
    DocVersion v(770);
    EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { s.Serialize(ar); })), ToHex(body));
  }
  // An old file read into the right fields; the polygon switch stays.
  DocVersion v(700);
  CArcSetRadius back;
  back.m_bUsePoly = 0;
  LoadSet(back, body);
  EXPECT_EQ(back.m_dRadStart, 5);
  EXPECT_EQ(back.m_dRadPitch, 2);
  EXPECT_EQ(back.m_bInnerMesh, 1);
  EXPECT_EQ(back.m_nOuterCount, -1);
  EXPECT_EQ(back.m_CenterMesh.GetCountX(), 3);

  // A polygon in use restricts the nodes after loading (triangle: (10,10) outside).
  DocVersion v2(1300);
  // The triangle is stored closed, with the first vertex repeated at the end, hence four vertices.
  // The name is preceded by its length.
  std::string tri = Hex("03 54 52 49") + Hex("04 00 00 00") + D0 + D0 + D10 + D0 + D0 + D10 + D0 + D0;
  CArcSetRadius withPoly;
  LoadSet(withPoly, body + I1 + tri);
  EXPECT_EQ(withPoly.m_bUsePoly, 1);
  EXPECT_EQ(withPoly.m_Poly.GetSize(), 4);
  EXPECT_STREQ(withPoly.m_Poly.GetName(), "TRI");
  // Flag (2, 2) is the node at (10, 10), outside the slanted side from (10, 0) to (0, 10). The
  // corner node (0, 0) lies on the outline and stays in use.
  EXPECT_EQ(withPoly.m_CenterMesh.GetFlag(2, 2), 0);
  EXPECT_EQ(withPoly.m_CenterMesh.GetFlag(0, 0), 1);

  ExpectEveryPrefixRefused<CArcSetRadius>(body + I1 + tri, 1300);
  // A hostile vertex count is refused without allocating for it.
  CArcSetRadius hostile;
  // An empty name, then a vertex count of 2147483647 with no vertices behind it.
  EXPECT_THROW(LoadSet(hostile, body + I1 + Hex("00 FF FF FF 7F")), CArchiveException);
}

TEST(CArcSetPass, LayoutsOfEachKind) {
  DocVersion v(1300);
  CArcSetPass1 p1;
  SetGrid(p1);
  p1.m_ptPass = CDPoint(3, 5);
  std::string b1 = GRID + D3 + D5 + I0 + I0 + I0 + EMPTY_SHAPE;
  EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { p1.Serialize(ar); })), ToHex(b1));
  {
    DocVersion old(770);
    CArcSetPass1 back;
    // At 770 the stream ends after the outer count; the reader must not ask for the polygon part,
    // or it would run past the end.
    LoadSet(back, GRID + D3 + D5 + I1 + I0);
    EXPECT_EQ(back.m_ptPass.y, 5);
    EXPECT_EQ(back.m_bInnerMesh, 1);
  }

  CArcSetPass2 p2;
  p2.m_ptPass1 = CDPoint(0, 1);
  p2.m_ptPass2 = CDPoint(10, 3);
  p2.m_dPassRadStart = 5;
  p2.m_dPassRadEnd = 10;
  p2.m_dPassRadPitch = 1;
  // This kind finds its centres from the two points, so it stores no grid, no tracking and no
  // polygon, just seven doubles.
  std::string b2 = D0 + D1 + D10 + D3 + D5 + D10 + D1;
  EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { p2.Serialize(ar); })), ToHex(b2));
  {
    DocVersion old(500);  // no version test
    CArcSetPass2 back;
    LoadSet(back, b2);
    EXPECT_EQ(back.m_ptPass2.x, 10);
    EXPECT_EQ(back.m_dPassRadEnd, 10);
  }

  CArcSetPass3 p3;
  SetGrid(p3);
  p3.m_ptPass1 = CDPoint(1, 2);
  p3.m_ptPass2 = CDPoint(3, 5);
  p3.m_dPassRadPitch = 1;
  std::string b3 = GRID + D1 + D2 + D3 + D5 + D1 + I0 + I0 + I0 + EMPTY_SHAPE;
  EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { p3.Serialize(ar); })), ToHex(b3));
  {
    DocVersion old(770);
    CArcSetPass3 back;
    // Inner switch 0 and outer count 1 differ, so reading them in the wrong order would be
    // noticed.
    LoadSet(back, GRID + D1 + D2 + D3 + D5 + D2 + I0 + I1);
    EXPECT_EQ(back.m_dPassRadPitch, 2);
    EXPECT_EQ(back.m_nOuterCount, 1);
  }

  CArcSetPass4 p4;
  SetGrid(p4);
  p4.m_PassPoints.Add(1, 2);
  // The pass points are stored like a shape: an empty name, the count and then the coordinates.
  std::string b4 = GRID + Hex("00") + I1 + D1 + D2 + I0 + I0 + I0 + EMPTY_SHAPE;
  EXPECT_EQ(ToHex(testutil::StoredWith([&](CArchive& ar) { p4.Serialize(ar); })), ToHex(b4));
  {
    DocVersion old(500);  // no version test
    CArcSetPass4 back;
    // Even at version 500 the stream includes the polygon part, which this kind reads for old
    // documents as well.
    LoadSet(back, b4);
    ASSERT_EQ(back.m_PassPoints.GetSize(), 1);
    EXPECT_EQ(back.m_PassPoints.GetAt(0)->y, 2);
  }
  // The version matters: below 771 a stream cut right after the outer count would be complete and
  // would load without an exception.
  ExpectEveryPrefixRefused<CArcSetPass1>(b1, 1300);
  ExpectEveryPrefixRefused<CArcSetPass3>(b3, 1300);
  ExpectEveryPrefixRefused<CArcSetPass4>(b4, 1300);
}

TEST(CArcSetRadius, CopiesAreDeepAndKindChecked) {
  CArcSetRadius a;
  SetGrid(a);
  a.m_dRadStart = 5;
  a.m_bUsePoly = 1;
  a.m_Poly.Add(0, 0);
  a.m_Poly.Add(1, 0);
  a.m_Poly.Add(0, 1);
  a.m_CenterMesh.SetFlag(1, 1, 0);
  a.m_strName = "A";
  a.m_bInnerMesh = 1;
  CArcSetRadius b;
  b.CopyParam(&a);
  b.CopyExcept(&a);
  EXPECT_STREQ(b.GetName().c_str(), "A");
  EXPECT_EQ(b.m_bInnerMesh, 1);
  EXPECT_EQ(b.m_dRadStart, 5);
  EXPECT_EQ(b.m_CenterMesh.GetFlag(1, 1), 0);
  EXPECT_EQ(b.m_Poly.GetSize(), 3);
  // Changes to the source after copying must not reach the copy, neither through the polygon
  // vertices nor through the node flags.
  a.m_Poly.GetAt(0)->x = 9;
  a.m_CenterMesh.SetFlag(1, 1, 1);
  EXPECT_EQ(b.m_Poly.GetAt(0)->x, 0);
  EXPECT_EQ(b.m_CenterMesh.GetFlag(1, 1), 0);

  CArcSetDepth depth;
  depth.CopyExcept(&a);  // another kind: nothing copied
  // The source holds 5, so NO_VALUE shows that the kind check stopped the copy before the shared
  // fields.
  EXPECT_EQ(depth.m_dRadStart, NO_VALUE);

  CArcSetPass4 p4, q4;
  p4.m_PassPoints.Add(1, 1);
  q4.CopyExcept(&p4);
  // Emptying the source list would also empty the copy if both used the same points.
  p4.m_PassPoints.DeleteAll();
  EXPECT_EQ(q4.m_PassPoints.GetSize(), 1);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
