/*
 * Checks the grid of trial circle centres, the limits on an arc's extent and the lines that an arc
 * must not cross, mostly through values worked out by hand. A grid is six doubles plus one flag
 * per node; the flag array is built from those doubles by ResetFlag or by loading, so changing a
 * field alone leaves the old nodes in place. The storage tests compare bytes written by hand with
 * what Serialize or Store produces, then read them back under a chosen document version. Truncated
 * streams must throw and leave the object as it was.
 */
#include "core/stability/center_mesh.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_not_line.h"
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

// Little-endian doubles written out by hand.
const std::string D0 = Hex("00 00 00 00 00 00 00 00");   // 0
const std::string D1 = Hex("00 00 00 00 00 00 F0 3F");   // 1
const std::string D3 = Hex("00 00 00 00 00 00 08 40");   // 3
const std::string D5 = Hex("00 00 00 00 00 00 14 40");   // 5
const std::string D10 = Hex("00 00 00 00 00 00 24 40");  // 10
const std::string D20 = Hex("00 00 00 00 00 00 34 40");  // 20
const std::string DNV = Hex("DA 1B A6 6B CC 2F C6 C6");  // NO_VALUE
const std::string I0 = Hex("00 00 00 00");
const std::string I1 = Hex("01 00 00 00");
const std::string I2 = Hex("02 00 00 00");

// Fields are plain assignments, so ResetFlag has to come last: it sizes the flag array from all
// six values and marks every node valid.
CCenterMesh Grid(double x0, double x1, double dx, double y0, double y1, double dy) {
  CCenterMesh g;
  g.m_dXStart = x0;
  g.m_dXEnd = x1;
  g.m_dXPitch = dx;
  g.m_dYStart = y0;
  g.m_dYEnd = y1;
  g.m_dYPitch = dy;
  g.ResetFlag();
  return g;
}

TEST(MeshNodeCount, OneRuleForEveryGrid) {
  struct Case {
    double start, end, pitch;
    // Zero is the answer both for a grid that cannot be laid out and for one with too many nodes,
    // so callers need no separate error value.
    int nodes;
  } cases[] = {
      {0, 10, 3, 5},        // 0 3 6 9 and 10: remainder 1 > 0.001
      {0, 10.0005, 1, 11},  // remainder 0.0005 <= 0.001: the last node is 10
      {0, 10, 1, 11},       // whole pitches
      {0, 10.002, 1, 12},   // remainder 0.002: one more node at the end
      {5, 5, 0, 1},         // start equal to end: one node whatever the pitch
      {5, 5, NO_VALUE, 1},
      {0, 10, 0, 0},        // no pitch: no grid
      {0, 10, -1, 0},
      {0, NO_VALUE, 1, 0},  // partly entered
      {0, 1e12, 1, 0},      // more nodes than a search can visit
  };
  for (const Case& c : cases)
    EXPECT_EQ(MeshNodeCount(c.start, c.end, c.pitch), c.nodes) << c.start << ".." << c.end << " by " << c.pitch;
}

TEST(CCenterMesh, NodesFlagsAndPositions) {
  CCenterMesh g = Grid(0, 10, 3, 0, 10.0005, 1);
  EXPECT_EQ(g.GetCountX(), 5);
  EXPECT_EQ(g.GetCountY(), 11);
  EXPECT_DOUBLE_EQ(g.IndexToPosition(3, 0).x, 9);
  EXPECT_DOUBLE_EQ(g.IndexToPosition(4, 0).x, 10);  // clamped to the end
  // The y remainder of 0.0005 is within the tolerance, so the last node stays at 0 + 10 * 1 = 10
  // and is not moved to the end, 10.0005.
  EXPECT_DOUBLE_EQ(g.IndexToPosition(0, 10).y, 10);
  EXPECT_EQ(g.GetFlag(4, 10), 1);
  // Five columns make 0 to 4 the valid x indices. Reading outside them gives INT_MAX, which cannot
  // be mistaken for a flag of 0 or 1, while SetFlag reports the same case by returning 0.
  EXPECT_EQ(g.GetFlag(5, 0), INT_MAX);
  EXPECT_EQ(g.GetFlag(-1, 0), INT_MAX);
  EXPECT_EQ(g.SetFlag(5, 0, 0), 0);
  EXPECT_EQ(g.SetFlag(2, 3, 0), 1);
  EXPECT_EQ(g.GetFlag(2, 3), 0);

  CCenterMesh single = Grid(4, 4, 0, 1, 2, 1);
  // Zero means a normal setting here; the refused x ranges of the next test return 2.
  EXPECT_EQ(single.IsSettingNormal(), 0);
  EXPECT_EQ(single.GetCountX(), 1);
  EXPECT_EQ(single.GetCountY(), 2);
}

TEST(CCenterMesh, AbnormalGridsAreRefusedAndLeaveFlags) {
  CCenterMesh g = Grid(0, 10, 5, 0, 10, 5);
  ASSERT_EQ(g.GetCountX(), 3);
  struct Case {
    double x0, x1, dx;
  } bad[] = {{0, 10, 0}, {0, 10, -2}, {10, 0, 5}, {0, 1e9, 0.001}};
  for (const Case& c : bad) {
    // The copy brings the 3 x 3 flags of g along, so a count that is still 3 after ResetFlag shows
    // that the refused setting did not touch them.
    CCenterMesh b = g;
    b.m_dXStart = c.x0;
    b.m_dXEnd = c.x1;
    b.m_dXPitch = c.dx;
    EXPECT_EQ(b.IsSettingNormal(), 2) << c.x0 << " " << c.x1 << " " << c.dx;
    b.ResetFlag();  // nothing happens on an abnormal grid
    EXPECT_EQ(b.GetCountX(), 3);
  }
  CCenterMesh unset;
  EXPECT_FALSE(unset.IsSettingValid());
  // An empty grid counts as normal though it is not valid: the two queries answer different
  // questions, and a caller that needs a usable grid must ask both.
  EXPECT_EQ(unset.IsSettingNormal(), 0);
  unset.m_dXStart = 0;
  unset.m_dXPitch = 1;
  unset.ResetFlag();  // partly entered: no nodes, nothing huge allocated
  EXPECT_EQ(unset.GetCountX(), 0);
}

TEST(CCenterMesh, NormalizeSwapsWithoutRebuildingFlags) {
  CCenterMesh g = Grid(0, 4, 2, 0, 4, 2);
  // Set after Grid has built the flags for 0 to 4. A rebuild for 0 to 10 by 2 would give 6 nodes,
  // so the 3 found below proves that Normalize only swaps the ends.
  g.m_dXStart = 10;
  g.m_dXEnd = 0;
  g.Normalize();
  EXPECT_EQ(g.m_dXStart, 0);
  EXPECT_EQ(g.m_dXEnd, 10);
  EXPECT_EQ(g.GetCountX(), 3);
}

TEST(CCenterMesh, PolygonRestrictsAndCopiesAreIndependent) {
  CCenterMesh g = Grid(0, 10, 5, 0, 10, 5);
  CShape tri;
  tri.Add(-1, -1);
  // The slanted side runs along x + y = 10. Node (0, 0) is inside and (10, 10), with a sum of 20,
  // is outside; the nodes exactly on that side, such as (5, 5), are not checked.
  tri.Add(11, -1);
  tri.Add(-1, 11);
  tri.Add(-1, -1);
  g.SetFlagByPoly(&tri);
  EXPECT_EQ(g.GetFlag(0, 0), 1);
  EXPECT_EQ(g.GetFlag(2, 2), 0);  // (10, 10) outside
  CCenterMesh copy;
  copy = g;
  EXPECT_EQ(copy.GetFlag(2, 2), 0);
  copy.SetFlag(0, 0, 0);
  EXPECT_EQ(g.GetFlag(0, 0), 1);
  CShape two;
  two.Add(0, 0);
  two.Add(1, 1);
  g.SetFlagByPoly(&two);  // fewer than three points: all valid
  EXPECT_EQ(g.GetFlag(2, 2), 1);
}

TEST(CCenterMesh, LayoutIsSixDoublesAndLoadMakesAllValid) {
  CCenterMesh g = Grid(0, 10, 5, 3, 20, 1);
  // A cleared flag is not part of the stream, so the loaded grid has this node valid again.
  g.SetFlag(0, 0, 0);
  std::string bytes = testutil::StoredWith([&](CArchive& ar) { g.Serialize(ar); });
  EXPECT_EQ(ToHex(bytes), ToHex(D0 + D10 + D5 + D3 + D20 + D1));
  CMemFile file(bytes);
  CArchive in(&file, CArchive::load);
  CCenterMesh back;
  back.Serialize(in);
  EXPECT_EQ(back.m_dYStart, 3);
  EXPECT_EQ(back.GetCountY(), 18);
  EXPECT_EQ(back.GetFlag(0, 0), 1);

  // Forty of the 48 bytes hold five doubles, so reading fails at the last one, the y pitch.
  CMemFile shortFile(bytes.substr(0, 40));
  CArchive shortIn(&shortFile, CArchive::load);
  EXPECT_THROW(back.Serialize(shortIn), CArchiveException);
  EXPECT_EQ(back.m_dXEnd, 10);  // unchanged
}

// ---- CArcLimit ----

TEST(CArcLimit, LayoutsOldAndNew) {
  CArcLimit lim;
  lim.m_bUseX = 1;
  lim.m_dXMin = 5;
  lim.m_dYMax = 20;
  std::string bytes = testutil::StoredWith([&](CArchive& ar) { lim.Store(ar); });
  EXPECT_EQ(ToHex(bytes), ToHex(I1 + I0 + D5 + DNV + DNV + D20));
  {
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    CArcLimit back;
    // From version 1031 the two use flags are in the stream; version 1030, read below, has only
    // two doubles.
    back.Load(ar, 1031);
    EXPECT_TRUE(back.IsSame(&lim));
    EXPECT_TRUE(back.IsSameUseCale(&lim));
  }
  struct Old {
    std::string bytes;
    // With no flag stored, use of x is derived: it is on only when both doubles hold a value.
    int useX;
  } olds[] = {{D5 + DNV, 0}, {D5 + D20, 1}};
  for (const Old& o : olds) {
    CMemFile f(o.bytes);
    CArchive ar(&f, CArchive::load);
    CArcLimit back;
    // Set beforehand to show that loading the old layout clears it.
    back.m_bUseY = 1;
    back.Load(ar, 1030);
    EXPECT_EQ(back.m_bUseX, o.useX);
    EXPECT_EQ(back.m_bUseY, 0);
    EXPECT_EQ(back.m_dXMin, 5);
    EXPECT_EQ(back.m_dYMin, NO_VALUE);
  }
  // Twenty bytes are the two flags, one double and half of the next, so the load breaks off after
  // some values have already been read.
  CMemFile f(bytes.substr(0, 20));
  CArchive ar(&f, CArchive::load);
  CArcLimit keep(lim);
  EXPECT_THROW(keep.Load(ar, 1100), CArchiveException);
  EXPECT_TRUE(keep.IsSame(&lim));
}

TEST(CArcLimit, Validity) {
  CArcLimit lim;
  EXPECT_TRUE(lim.IsValid());
  // A limit in use needs at least one of its two bounds, and x and y are judged separately: the
  // upper x bound satisfies x, but y in use without a bound is invalid again.
  lim.m_bUseX = 1;
  EXPECT_FALSE(lim.IsValid());
  lim.m_dXMax = 3;
  EXPECT_TRUE(lim.IsValid());
  lim.m_bUseY = 1;
  EXPECT_FALSE(lim.IsValid());
}

// ---- CArcNotLine ----

TEST(CArcNotLine, LayoutsOfEveryVersion) {
  CArcNotLine lines;
  EXPECT_EQ(lines.m_crColor, RGB(175, 100, 100));
  lines.SetColorType(true);
  EXPECT_EQ(lines.m_crColor, RGB(0, 100, 100));
  {
    // Version 1100: a segment list of one line (count, four doubles).
    DocVersion v(1100);
    // The 1100 layout has no mode, so loading it must keep the value set here.
    lines.m_nAllMode = 7;
    CMemFile f(I1 + D0 + D1 + D5 + D10);
    CArchive ar(&f, CArchive::load);
    lines.Serialize(ar);
    ASSERT_EQ(lines.GetLineSize(), 1);
    EXPECT_EQ(lines.m_nAllMode, 7);
    EXPECT_EQ(lines.m_Lines[0]->GetSize(), 2);
    EXPECT_EQ(lines.m_Lines[0]->GetAt(1)->y, 10);
  }
  {
    // Version 1030 and below: one segment; an invalid one is dropped.
    DocVersion v(1000);
    CMemFile f(D0 + D1 + DNV + D10);
    CArchive ar(&f, CArchive::load);
    lines.Serialize(ar);
    // The line loaded before is gone as well: loading replaces the list and does not append to it.
    EXPECT_EQ(lines.GetLineSize(), 0);
    CMemFile g(D0 + D1 + D3 + D10);
    CArchive ar2(&g, CArchive::load);
    lines.Serialize(ar2);
    EXPECT_EQ(lines.GetLineSize(), 1);
  }
  DocVersion v(1300);
  std::string bytes = testutil::StoredWith([&](CArchive& ar) { lines.Serialize(ar); });
  CArcNotLine back;
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  back.Serialize(ar);
  EXPECT_EQ(back.GetLineSize(), 1);
  EXPECT_EQ(back.m_nAllMode, 7);
  // A short stream leaves the lines as they were.
  CMemFile cut(bytes.substr(0, bytes.size() - 2));
  CArchive ar3(&cut, CArchive::load);
  EXPECT_THROW(back.Serialize(ar3), CArchiveException);
  EXPECT_EQ(back.GetLineSize(), 1);
  // A hostile count is refused before anything is allocated.
  CMemFile hostile(Hex("FF FF FF 7F"));
  CArchive ar4(&hostile, CArchive::load);
  // The count comes first in the 1100 layout, so this version must be in force for the four bytes
  // to be read as 2147483647 lines.
  DocVersion old(1100);
  EXPECT_THROW(back.Serialize(ar4), CArchiveException);
  // Copies are independent.
  CArcNotLine copy;
  // Emptying the source afterwards shows that the copy owns its lines.
  copy.Copy(&back);
  back.InitData();
  EXPECT_EQ(copy.GetLineSize(), 1);
  EXPECT_FALSE(back.IsValidPoint());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
