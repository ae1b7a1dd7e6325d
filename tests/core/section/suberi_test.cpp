/*
 * These tests build small slip surfaces by hand and compare what the class makes of them with
 * worked-out coordinates, marks and bytes. A vertex carries a style and a strength that describe
 * the segment starting there, so many checks edit the vertices and then confirm that both mark
 * lists moved with them. Other tests write surfaces to an archive and read them back byte for
 * byte, or turn them into a working surface of lines and arcs and query that. Stretch settings,
 * the show-ABC switch and highlighting belong to the class rather than to one surface, so a test
 * that changes them has to put them back.
 */
#include "core/section/suberi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi_work.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::ExpectCoords;
using section_test::Hex;
using section_test::Load;
using section_test::Store;
using section_test::TestView;
using section_test::ToHex;

namespace {

// Little-endian doubles written out by hand.
const std::string NV = "da 1b a6 6b cc 2f c6 c6 ";  // -9e32
// The trailing space lets these pieces be joined with + to each other and to literals without two
// byte pairs running together.
const std::string D0 = "00 00 00 00 00 00 00 00 ";
const std::string D1 = "00 00 00 00 00 00 f0 3f ";
const std::string D2 = "00 00 00 00 00 00 00 40 ";
const std::string D3 = "00 00 00 00 00 00 08 40 ";
const std::string D4 = "00 00 00 00 00 00 10 40 ";
const std::string D5 = "00 00 00 00 00 00 14 40 ";
const std::string D10 = "00 00 00 00 00 00 24 40 ";
const std::string D20 = "00 00 00 00 00 00 34 40 ";
const std::string D90 = "00 00 00 00 00 80 56 40 ";
// "すべり面" in CP932 with its one-byte length.
const std::string kName = "08 82 b7 82 d7 82 e8 96 ca ";

// One vertex of a test surface. The style and the strength type apply to the segment from this
// vertex to the next, so those of the last vertex normally describe nothing.
struct P {
  double x, y;
  UINT style;
  WORD type;
};

// Adds each vertex and then writes its marks at the same index. Only the type half of the strength
// is set; the index half stays 0 until a test sets it.
std::unique_ptr<CSpSuberi> MakeSuberi(std::initializer_list<P> pts) {
  auto s = std::make_unique<CSpSuberi>();
  int i = 0;
  for (const P& p : pts) {
    s->Add(p.x, p.y);
    s->SetStyle(i, p.style);
    s->SetStrengthType(i, p.type);
    ++i;
  }
  return s;
}

// Keeps the class-wide settings of a test from leaking into others.
class StaticsGuard {
 public:
  // The getter fills its arguments by reference, which is what gives the uninitialised members
  // their values. Its order is head before tail, the reverse of the order in the stored settings
  // block.
  StaticsGuard() {
    CSpSuberi::GetStretchParam(typeHead_, typeTail_, angleHead_, angleTail_, strengthHead_, strengthTail_);
    showABC_ = CSpSuberi::GetShowABC();
  }
  // Restoring in the destructor also covers a test that returns early through a failed ASSERT.
  ~StaticsGuard() {
    CSpSuberi::SetStretchParam(typeHead_, typeTail_, angleHead_, angleTail_, strengthHead_, strengthTail_);
    CSpSuberi::SetShowABC(showABC_);
  }

 private:
  int typeHead_, typeTail_, strengthHead_, strengthTail_, showABC_;
  double angleHead_, angleTail_;
};

}  // namespace

// ---- Construction and the per-vertex marks ----

TEST(SpSuberiTest, NewSurfaceDefaults) {
  CSpSuberi s;
  EXPECT_EQ(s.WhatKind(), 3);
  EXPECT_STREQ(s.GetName(), "すべり面");
  // Both lists start with 1000 zeroed entries while the surface has no vertices, so the length of
  // a mark list says nothing about the vertex count.
  EXPECT_EQ(s.m_styles.GetSize(), 1000);
  EXPECT_EQ(s.m_strengths.GetSize(), 1000);
  for (int i = 0; i < 1000; ++i) {
    // ASSERT rather than EXPECT ends the test at the first wrong entry instead of reporting up to
    // 2000 failures.
    ASSERT_EQ(s.m_styles[i], 0u);
    ASSERT_EQ(s.m_strengths[i], 0u);
  }
  // Starting from 0 shows that GetOR really writes its outputs, since the expected result is
  // NO_VALUE.
  double x = 0, y = 0, r = 0;
  s.GetOR(&x, &y, &r);
  EXPECT_EQ(x, NO_VALUE);
  EXPECT_EQ(y, NO_VALUE);
  EXPECT_EQ(r, NO_VALUE);
  EXPECT_EQ(s.m_lineInfo.m_pt1.x, NO_VALUE);
  EXPECT_EQ(s.m_lineInfo.m_angle2, NO_VALUE);
}

// A strength is one 32-bit value with the type in the high 16 bits and the index in the low 16.
// Type 5 with index 0x1234 is 0x00051234, and each setter must leave the other half as it was.
TEST(SpSuberiTest, StrengthHalvesAreIndependentAndListsGrow) {
  CSpSuberi s;
  s.SetStrengthIndex(3, 0x1234);
  s.SetStrengthType(3, 5);
  EXPECT_EQ(s.m_strengths[3], 0x00051234u);
  s.SetStrengthType(3, 2);
  EXPECT_EQ(s.GetStrengthIndex(3), 0x1234);
  s.SetStrengthIndex(3, 7);
  EXPECT_EQ(s.GetStrengthType(3), 2);
  EXPECT_EQ(s.m_strengths[3], 0x00020007u);
  // Beyond the list: getters give 0, setters grow it.
  EXPECT_EQ(s.GetStyle(1500), 0u);
  EXPECT_EQ(s.GetStrengthType(1500), 0);
  EXPECT_EQ(s.GetStyle(-1), 0u);
  // A setter beyond the end grows the list to index + 1: style 1500 gives 1501 entries and
  // strength 1600 gives 1601. The two lists grow separately, so their lengths may differ.
  s.SetStyle(1500, 4);
  s.SetStrengthType(1600, 6);
  EXPECT_EQ(s.m_styles.GetSize(), 1501);
  EXPECT_EQ(s.GetStyle(1500), 4u);
  EXPECT_EQ(s.m_strengths.GetSize(), 1601);
  EXPECT_EQ(s.GetStrengthType(1600), 6);
  // The explicit size call can also shrink the list, here from 1601 entries to 10, which drops the
  // marks beyond.
  s.SetStrengthSize(10);
  EXPECT_EQ(s.m_strengths.GetSize(), 10);
}

TEST(SpSuberiTest, DeletePointShiftsMarksAndKeepsListLength) {
  auto s = MakeSuberi({{0, 0, 1, 2}, {5, -3, 0, 4}, {10, 0, 3, 5}});
  s->SetStrengthIndex(1, 9);
  // These marks sit far beyond the three vertices. After one deletion they must turn up at 998,
  // which shows that the whole list shifts and not just the part with vertices, and that a zero
  // entry fills slot 999.
  s->m_styles[999] = 5;
  s->m_strengths[999] = 0x00070000;
  s->DeletePoint(0);
  ExpectCoords(*s, {{5, -3}, {10, 0}});
  EXPECT_EQ(s->GetStyle(0), 0u);
  EXPECT_EQ(s->GetStrengthType(0), 4);
  EXPECT_EQ(s->GetStrengthIndex(0), 9);
  EXPECT_EQ(s->GetStyle(1), 3u);
  EXPECT_EQ(s->GetStrengthType(1), 5);
  EXPECT_EQ(s->GetStyle(998), 5u);
  EXPECT_EQ(s->GetStrengthType(998), 7);
  EXPECT_EQ(s->m_styles[999], 0u);
  EXPECT_EQ(s->m_strengths[999], 0u);
  EXPECT_EQ(s->m_styles.GetSize(), 1000);
  EXPECT_EQ(s->m_strengths.GetSize(), 1000);
  // An index without a vertex changes nothing.
  s->DeletePoint(2);
  // Index 2 is one past the two remaining vertices, although the mark lists do have an entry
  // there. Style 3 still standing at index 1 shows that the lists were not shifted for a vertex
  // that does not exist.
  s->DeletePoint(-1);
  EXPECT_EQ(s->GetSize(), 2);
  EXPECT_EQ(s->GetStyle(1), 3u);
}

// The new marks go in at index 1 and push the later ones up, so type 3 moves from vertex 1 to
// vertex 2. Unlike deletion, which keeps the list length, insertion lengthens the list from 1000
// to 1001.
TEST(SpSuberiTest, InsertPointPutsMarksAtTheIndex) {
  auto s = MakeSuberi({{0, 0, 0, 1}, {10, 0, 0, 3}});
  CDPoint p(5, -2);
  p.flag = 7;
  s->InsertPoint(1, &p, 2, 6, 0x22);
  ExpectCoords(*s, {{0, 0}, {5, -2}, {10, 0}});
  EXPECT_EQ(s->GetAt(1)->flag, 7);
  EXPECT_EQ(s->GetStyle(1), 2u);
  EXPECT_EQ(s->m_strengths[1], 0x00060022u);
  EXPECT_EQ(s->GetStrengthType(0), 1);
  EXPECT_EQ(s->GetStrengthType(2), 3);
  EXPECT_EQ(s->m_styles.GetSize(), 1001);
  s->InsertPoint(9, &p, 0, 0, 0);  // beyond the end: refused
  EXPECT_EQ(s->GetSize(), 3);
}

TEST(SpSuberiTest, StyleAndStrengthTexts) {
  // Vertex 1 has style 0 but still reads as an arc, because the three-point arc starting at vertex
  // 0 covers two segments. Strength type 9 at vertex 4 is out of range and gives an empty text. So
  // do the last vertex, which starts no segment, and index 6, which has no vertex.
  auto s = MakeSuberi({{0, 10, 1, 0}, {5, 0, 0, 1}, {10, 2, 0, 2}, {15, 5, 4, 7}, {20, 9, 0, 9}, {25, 12, 0, 0}});
  const char* styles[] = {"円弧", "円弧", "直線", "円弧", "直線", "", ""};
  const char* strengths[] = {"逆算", "逆算C=0", "地層値", "指定C=0", "", "", ""};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(s->GetStyleString(i), CString(styles[i])) << i;
    EXPECT_EQ(s->GetStrengthString(i, 0), CString(strengths[i])) << i;
  }
  const char* all[] = {"逆算", "逆算C=0", "地層値", "地層C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
  CSpSuberi t;
  // Two vertices are needed, because the last vertex has no text; with one vertex index 0 would be
  // that last vertex.
  t.Add(0, 0);
  t.Add(1, 1);
  for (WORD k = 0; k < 8; ++k) {
    t.SetStrengthType(0, k);
    EXPECT_EQ(t.GetStrengthString(0, 5), CString(all[k]));
  }
}

TEST(SpSuberiTest, QueriesOnTheMarks) {
  // Each row puts one type on each of two segments, and the four rows together use the eight types
  // once. The flags say which queries must find a match in that row.
  struct Case {
    std::vector<WORD> types;  // per segment; the last vertex carries 0
    bool rev, calcRev, tisoti, siteiti0, siteiti1;
  };
  const Case cases[] = {
      {{0, 2}, true, true, true, false, false},  {{1, 3}, true, false, true, false, false},
      {{4, 6}, false, false, false, true, false}, {{5, 7}, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    CSpSuberi s;
    for (size_t i = 0; i <= c.types.size(); ++i) s.Add(static_cast<double>(i), 0);
    for (size_t i = 0; i < c.types.size(); ++i) s.SetStrengthType(static_cast<int>(i), c.types[i]);
    // The last vertex describes no segment and is never counted.
    s.SetStrengthType(static_cast<int>(c.types.size()), 0);
    // The last vertex holds type 0, one of the back-calculated types. The rows {4, 6} and {5, 7}
    // expect false here, so they would fail if the scan ran on to that vertex.
    EXPECT_EQ(s.IsIncludeRev(), c.rev);
    EXPECT_EQ(s.IsCalcRevRelation(), c.calcRev);
    EXPECT_EQ(s.IsIncludeTisoti(), c.tisoti);
    EXPECT_EQ(s.IsIncludeSiteiti(0), c.siteiti0);
    EXPECT_EQ(s.IsIncludeSiteiti(1), c.siteiti1);
    EXPECT_FALSE(s.IsIncludeSiteiti(2));
    EXPECT_FALSE(s.IsIncludeSiteiti(-1));
  }
  auto line = MakeSuberi({{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}});
  EXPECT_TRUE(line->IsAllLine());
  // Unlike the strength queries, IsAllLine does look at the last vertex: style 3 there is enough
  // to make the answer false, although no segment starts at it.
  line->SetStyle(2, 3);  // only the last vertex
  EXPECT_FALSE(line->IsAllLine());

  // x on the second half of a three-point arc gives the type of its middle vertex.
  auto arc = MakeSuberi({{-10, 10, 1, 2}, {0, 0, 0, 5}, {10, 10, 0, 4}, {20, 12, 0, 0}});
  // The value 99 is no valid type, so finding 5 afterwards shows that the output was written.
  UINT type = 99;
  EXPECT_EQ(arc->Get3PStrength(5, type), 1);
  EXPECT_EQ(type, 5u);
  // The second half is the half-open range from 0 to 10: x = 0 belongs to it, x = 10 does not.
  EXPECT_EQ(arc->Get3PStrength(0, type), 1);
  EXPECT_EQ(arc->Get3PStrength(-5, type), 0);  // first half
  EXPECT_EQ(arc->Get3PStrength(10, type), 0);  // upper bound excluded, next segment straight
  EXPECT_EQ(arc->Get3PStrength(15, type), 0);
  CSpSuberi empty;
  EXPECT_EQ(empty.Get3PStrength(0, type), 0);
}

// ChangeValid rounds to three decimals, so 1.23456 becomes 1.235, and replaces values that are out
// of range with NO_VALUE. A style or strength type that is too large falls back to 0: 6 is reset
// in both lists while 5 stays. The index half of the strength is not touched by this.
TEST(SpSuberiTest, ChangeValidCleansMarksAndCircle) {
  auto s = MakeSuberi({{1.23456, 2.00049, 6, 6}, {10000, 3, 0, 7}, {5, 5, 5, 5}});
  s->SetStrengthIndex(0, 3);
  s->SetOR(10000, -3.21051, 0);
  s->ChangeValid();
  EXPECT_NEAR(s->GetAt(0)->x, 1.235, 1e-12);
  EXPECT_NEAR(s->GetAt(0)->y, 2.000, 1e-12);
  EXPECT_EQ(s->GetAt(1)->x, NO_VALUE);
  EXPECT_EQ(s->GetStyle(0), 0u);
  EXPECT_EQ(s->GetStrengthType(0), 0);
  EXPECT_EQ(s->GetStrengthIndex(0), 3);
  EXPECT_EQ(s->GetStrengthType(1), 0);
  EXPECT_EQ(s->GetStyle(2), 5u);
  EXPECT_EQ(s->GetStrengthType(2), 5);
  EXPECT_EQ(s->m_circleX, NO_VALUE);
  EXPECT_NEAR(s->m_circleY, -3.211, 1e-12);
  // A radius of 0 describes no circle and is cleared, whereas a centre co-ordinate of 0 would be
  // ordinary.
  EXPECT_EQ(s->m_circleR, NO_VALUE);
  s->SetOR(NO_VALUE, -9999.999, 12.3456);
  s->ChangeValid();
  EXPECT_EQ(s->m_circleX, NO_VALUE);
  EXPECT_NEAR(s->m_circleY, -9999.999, 1e-9);
  EXPECT_NEAR(s->m_circleR, 12.346, 1e-12);
  s->SetOR(9999.999, 0, 9999.9994);
  s->ChangeValid();
  EXPECT_NEAR(s->m_circleX, 9999.999, 1e-9);
  // The radius 9999.9994 is dropped although it would round to 9999.999, a value that the centre
  // abscissa keeps.
  EXPECT_EQ(s->m_circleR, NO_VALUE);
}

TEST(SpSuberiTest, InvalidVerticesGoWithTheirMarks) {
  CSpSuberi s;
  const double xs[] = {NO_VALUE, 1, NO_VALUE, 3, NO_VALUE};
  for (int i = 0; i < 5; ++i) {
    s.Add(xs[i], 0);
    // The style records the original index, so the checks below can tell which vertices survived.
    s.SetStyle(i, static_cast<UINT>(i));
  }
  // With false only the unset vertices at the two ends go. The one between x = 1 and x = 3 stays,
  // leaving three vertices with original indices 1, 2 and 3; the call with true then removes the
  // inner one too.
  s.DeleteInvalidPoint(false);
  ASSERT_EQ(s.GetSize(), 3);
  EXPECT_EQ(s.GetStyle(0), 1u);
  EXPECT_EQ(s.GetStyle(2), 3u);
  s.DeleteInvalidPoint(true);
  ASSERT_EQ(s.GetSize(), 2);
  EXPECT_EQ(s.GetAt(1)->x, 3);
  EXPECT_EQ(s.GetStyle(1), 3u);

  CSpSuberi t;
  t.Add(1, 1);
  t.Add(NO_VALUE, 2);  // one co-ordinate set: stays
  t.Add(NO_VALUE, NO_VALUE);
  t.ShapeValidDle();
  EXPECT_EQ(t.GetSize(), 2);
}

TEST(SpSuberiTest, CopyIsDeep) {
  auto s = MakeSuberi({{0, 0, 1, 2}, {5, -3, 0, 4}, {10, 0, 0, 0}});
  s->SetName("A");
  s->GetAt(1)->flag = 4;
  s->SetOR(5, 8, 9);
  s->m_lineInfo.m_angle1 = 30;
  std::unique_ptr<CShape> c(s->Copy());
  auto* copy = dynamic_cast<CSpSuberi*>(c.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetName(), "A");
  ExpectCoords(*copy, {{0, 0}, {5, -3}, {10, 0}});
  // The copy must own separate vertex objects; with shared pointers an edit to one surface would
  // change the other.
  EXPECT_NE(copy->GetAt(0), s->GetAt(0));
  EXPECT_EQ(copy->GetAt(1)->flag, 4);
  EXPECT_EQ(copy->GetStyle(0), 1u);
  EXPECT_EQ(copy->GetStrengthType(1), 4);
  EXPECT_EQ(copy->m_circleR, 9);
  EXPECT_EQ(copy->m_lineInfo.m_angle1, 30);
  // A copy that cleared its target before reading the source would empty the surface here, because
  // both are the same object.
  s->CopySuberi(s.get());  // onto itself: unchanged
  EXPECT_EQ(s->GetSize(), 3);
}

// ---- Persistence ----

TEST(SpSuberiTest, ArchiveLayoutIsTheSameUnderEveryDocumentVersion) {
  auto s = MakeSuberi({{1, 2, 1, 2}, {3, 4, 0, 0}});
  s->SetStrengthIndex(0, 5);
  s->SetOR(10, 20, 5);
  s->GetAt(0)->flag = 3;
  s->m_lineInfo.m_angle1 = 45;
  // Name, count 2, circle 10 20 5, then x y style strength per vertex.
  const std::string bytes = Hex(kName + "02 00 00 00 " + D10 + D20 + D5 + D1 + D2 + "01 00 00 00 05 00 02 00 " +
                                D3 + D4 + "00 00 00 00 00 00 00 00");
  // The name takes 9 bytes (a length byte and 8 characters' bytes), the count 4 and the circle 24.
  // Each vertex adds 24: two doubles, a 4-byte style and a 4-byte strength.
  ASSERT_EQ(bytes.size(), 9u + 4 + 24 + 2 * 24);
  for (int version : {1000, 1021, 1100}) {
    DocVersion v(version);
    EXPECT_EQ(ToHex(Store(*s)), ToHex(bytes)) << version;
    CSpSuberi r;
    Load(r, bytes);
    ExpectCoords(r, {{1, 2}, {3, 4}});
    EXPECT_EQ(r.GetAt(0)->flag, 0);  // flags are not stored
    EXPECT_EQ(r.GetStyle(0), 1u);
    // The strength is stored low word first, so index 5 comes before type 2 in the stream.
    EXPECT_EQ(r.m_strengths[0], 0x00020005u);
    EXPECT_EQ(r.m_circleX, 10);
    EXPECT_EQ(r.m_circleR, 5);
    EXPECT_EQ(r.m_lineInfo.m_angle1, NO_VALUE);  // nor is the line record
  }
}

TEST(SpSuberiTest, LongSurfacesKeepEveryMark) {
  CSpSuberi s;
  // 1500 is more than the 1000 entries a new surface starts with, so the setters and the loader
  // both have to grow the mark lists.
  const int n = 1500;
  for (int i = 0; i < n; ++i) {
    s.Add(i * 0.1, -i * 0.01);
    s.SetStyle(i, static_cast<UINT>(i % 6));
    s.SetStrengthType(i, static_cast<WORD>(i % 8));
    s.SetStrengthIndex(i, static_cast<WORD>(i));
  }
  const std::string bytes = Store(s);
  ASSERT_EQ(bytes.size(), 9u + 4 + 24 + 24u * n);
  CSpSuberi r;
  Load(r, bytes);
  ASSERT_EQ(r.GetSize(), n);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(r.GetStyle(i), static_cast<UINT>(i % 6)) << i;
    ASSERT_EQ(r.GetStrengthType(i), i % 8) << i;
    ASSERT_EQ(r.GetStrengthIndex(i), i) << i;
  }
  // Vertex 1201 slides into slot 1200 and brings its style along. The last vertex is now 1498,
  // carrying index 1499, and slot 1499 reads as 0.
  r.DeletePoint(1200);
  EXPECT_EQ(r.GetStyle(1200), static_cast<UINT>(1201 % 6));
  EXPECT_EQ(r.GetStrengthIndex(1498), 1499);
  EXPECT_EQ(r.GetStrengthIndex(1499), 0);
  std::unique_ptr<CSpSuberi> rev(r.CopySuberi());
  rev->ReverseSuberi();
  EXPECT_EQ(rev->GetSize(), n - 1);
  // After the deletion 1499 vertices are left and the last segment starts at vertex 1497, which
  // holds the original index 1498. Reversal makes that segment the first one.
  EXPECT_EQ(rev->GetStrengthIndex(0), 1498);
}

TEST(SpSuberiTest, ShortOrCorruptStreamsAreRefused) {
  // A complete record with one vertex. The loop cuts it at each length from 0 to one byte short,
  // so a read ending inside the name, the count, the circle or the vertex must throw.
  const std::string full = Hex(kName + "01 00 00 00 " + NV + NV + NV + D1 + D2 + "00 00 00 00 00 00 00 00");
  for (size_t n = 0; n < full.size(); ++n) {
    CSpSuberi r;
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << n << " bytes";
  }
  // Counts that the stream cannot hold are refused before anything is made.
  for (const char* count : {"ff ff ff 7f ", "ff ff ff ff ", "02 00 00 00 "}) {
    CSpSuberi r;
    CMemFile f(Hex(kName + count + NV + NV + NV + D1 + D2 + "00 00 00 00 00 00 00 00"));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException) << count;
    // The stream holds the 24 bytes of one vertex, so even a count of 2 is too many. Size 0 shows
    // that the surface did not keep the vertex that could have been read.
    EXPECT_EQ(r.GetSize(), 0);
  }
}

TEST(SpSuberiTest, ShapeArrayReadsSlipSurfaces) {
  CShapeArray a;
  auto s = MakeSuberi({{1, 2, 3, 1}});
  // After release() the array is the only holder of the surface, and the test must not delete it.
  a.Add(s.release());
  // Count 1, kind 3, then the surface's block.
  const std::string bytes =
      Hex("01 00 00 00 03 00 00 00 " + kName + "01 00 00 00 " + NV + NV + NV + D1 + D2 + "03 00 00 00 00 00 01 00");
  EXPECT_EQ(ToHex(Store(a)), ToHex(bytes));
  CShapeArray b;
  Load(b, bytes);
  ASSERT_EQ(b.GetSize(), 1);
  auto* r = dynamic_cast<CSpSuberi*>(b[0]);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetStyle(0), 3u);
  EXPECT_EQ(r->GetStrengthType(0), 1);
  // Truncated inside the surface: the array stays empty.
  CShapeArray c;
  // Dropping 3 bytes cuts into the 4-byte strength at the very end, so the failure comes only
  // after the count, the kind and nearly the whole surface have been read.
  CMemFile f(bytes.substr(0, bytes.size() - 3));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(c.Serialize(ar), CArchiveException);
  EXPECT_EQ(c.GetSize(), 0);
}

TEST(SpSuberiTest, LineRecordLayout) {
  CSuberiLineInfo info;
  // An unset record is eight doubles of NO_VALUE: three co-ordinate pairs followed by two angles.
  EXPECT_EQ(ToHex(Store(info)), ToHex(Hex(NV + NV + NV + NV + NV + NV + NV + NV)));
  info.m_pt1 = CDPoint(1, 2);
  info.m_pt1.flag = 5;
  info.m_pt3 = CDPoint(3, 4);  // the bend: the third pair
  info.m_angle1 = 10;
  const std::string bytes = Hex(D1 + D2 + NV + NV + D3 + D4 + D10 + NV);
  EXPECT_EQ(ToHex(Store(info)), ToHex(bytes));
  CSuberiLineInfo r;
  Load(r, bytes);
  EXPECT_EQ(r.m_pt1.x, 1);
  EXPECT_EQ(r.m_pt1.flag, 0);
  EXPECT_EQ(r.m_pt3.y, 4);
  EXPECT_EQ(r.BendPoint().y, 4);
  EXPECT_EQ(r.m_pt2.x, NO_VALUE);
  // Only the first and third pairs were set, so the head point must come from the pair that is
  // still unset.
  EXPECT_FALSE(r.HeadPoint().IsValidPoint());
  EXPECT_EQ(r.m_angle1, 10);
  EXPECT_EQ(r.m_angle2, NO_VALUE);
  CSuberiLineInfo copy;
  copy = info;
  // Assignment carries the vertex flag over, while the archive drops it: the loaded record above
  // has flag 0.
  EXPECT_EQ(copy.m_pt1.flag, 5);
  copy.Init();
  EXPECT_EQ(copy.m_pt1.x, NO_VALUE);
  EXPECT_EQ(copy.m_angle1, NO_VALUE);
}

TEST(SpSuberiTest, StaticSettingsBlock) {
  // Needed because both the setters and the successful load below overwrite settings shared by the
  // whole class.
  StaticsGuard guard;
  CSpSuberi::SetStretchParam(-1, -1, 90, 0, -1, -1);
  CSpSuberi::SetShowABC(1);
  // The settings are serialised by a static function, while Store and Load work on an object. This
  // wrapper gives them one with a Serialize method.
  struct Statics {
    void Serialize(CArchive& ar) { CSpSuberi::SerializeStaticMember(ar); }
  } block;
  // strength tail, strength head, type tail, type head, angle tail, angle head, show ABC.
  const std::string initial =
      Hex("ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff " + D0 + D90 + "01 00 00 00");
  EXPECT_EQ(ToHex(Store(block)), ToHex(initial));

  // The head and tail values differ in each pair (strength 2 and 4, type 0 and 3, angle 10 and
  // 20), so a swap between the ends cannot pass unnoticed.
  const std::string bytes = Hex("02 00 00 00 04 00 00 00 00 00 00 00 03 00 00 00 " + D10 + D20 + "00 00 00 00");
  Load(block, bytes);
  int typeHead, typeTail, strengthHead, strengthTail;
  double angleHead, angleTail;
  CSpSuberi::GetStretchParam(typeHead, typeTail, angleHead, angleTail, strengthHead, strengthTail);
  EXPECT_EQ(strengthTail, 2);
  EXPECT_EQ(strengthHead, 4);
  EXPECT_EQ(typeTail, 0);
  EXPECT_EQ(typeHead, 3);
  EXPECT_EQ(angleTail, 10);
  EXPECT_EQ(angleHead, 20);
  EXPECT_EQ(CSpSuberi::GetShowABC(), 0);
  EXPECT_EQ(ToHex(Store(block)), ToHex(bytes));

  // A short block changes nothing.
  CMemFile f(initial.substr(0, initial.size() - 1));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(CSpSuberi::SerializeStaticMember(ar), CArchiveException);
  // Only the last byte was missing, so the earlier fields could be read in full. Type 3 instead of
  // the block's -1 shows that nothing is assigned until the whole block has been read.
  EXPECT_EQ(CSpSuberi::stretchTypeHead, 3);
  EXPECT_EQ(CSpSuberi::GetShowABC(), 0);
}

// ---- The working surface ----

TEST(SpSuberiTest, ThreePointArcBecomesOneArc) {
  // The circle of centre (0, 10) and radius 10 through (-10, 10), (0, 0), (10, 10).
  auto s = MakeSuberi({{-10, 10, 1, 2}, {0, 0, 0, 3}, {10, 10, 0, 4}, {15, 20, 0, 0}});
  s->m_lineInfo.m_angle1 = 12;
  std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
  // The middle vertex (0, 0) only defines the circle and does not appear in the working surface,
  // so four vertices become three.
  ExpectCoords(*w, {{-10, 10}, {10, 10}, {15, 20}});
  ASSERT_EQ(w->m_arcs.GetSize(), 1);
  EXPECT_EQ(w->GetAt(0)->flag, 0);
  // The flag of a working vertex is the position in m_arcs of the arc that starts there, and -1
  // marks a straight segment.
  EXPECT_EQ(w->GetAt(1)->flag, -1);
  const CArc* a = w->m_arcs[0];
  EXPECT_NEAR(a->m_center.x, 0, 1e-9);
  EXPECT_NEAR(a->m_center.y, 10, 1e-9);
  EXPECT_NEAR(a->m_radius, 10, 1e-9);
  ASSERT_EQ(w->GetStrengthSize(), 3);
  // The arc takes type 2 from its first vertex. Type 3 of the middle vertex is lost, and type 4
  // moves to index 1 together with its vertex.
  EXPECT_EQ(w->GetStrengthType(0), 2);
  EXPECT_EQ(w->GetStrengthType(1), 4);
  EXPECT_EQ(w->m_lineInfo.m_angle1, 12);

  EXPECT_NEAR(s->GetY(0), 0, 1e-9);
  EXPECT_NEAR(s->GetY(6), 10 - 8, 1e-9);        // 10 - sqrt(100 - 36)
  EXPECT_NEAR(s->GetY(12.5), 15, 1e-9);
  // The linear variant runs along the working surface with its arcs replaced by chords. From (-10,
  // 10) to (10, 10) that gives 10, not the 0 of the original middle vertex.
  EXPECT_NEAR(s->GetY_linear(0), 10, 1e-9);     // the chord
  EXPECT_EQ(s->GetY(30), NO_VALUE);
  // GetArc returns an arc that the caller must delete, or null where x falls on a straight part.
  std::unique_ptr<CArc> arc(s->GetArc(-6));
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(arc->m_radius, 10, 1e-9);
  EXPECT_EQ(s->GetArc(12), nullptr);
  // Tangent at the bottom is horizontal; the straight part rises at atan(2).
  EXPECT_NEAR(s->GetBottomAngle(0), 0, 1e-9);
  EXPECT_NEAR(s->GetBottomAngle(12), std::atan(2.0), 1e-9);
}

TEST(SpSuberiTest, ThreePointArcWithoutRoomStopsEarly) {
  // Right to left, a three-point arc on the second-to-last vertex.
  auto s = MakeSuberi({{20, 5, 0, 1}, {10, 0, 1, 2}, {0, 3, 0, 0}});
  // A three-point arc at vertex 1 would need vertices 1 to 3, but the surface ends at vertex 2.
  // Building stops before vertex 1 is added.
  std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
  ExpectCoords(*w, {{20, 5}});  // not reoriented, the rest not built
  EXPECT_EQ(w->m_arcs.GetSize(), 0);
}

TEST(SpSuberiTest, FilletsFollowTheirLines) {
  // Lines y = -x through (-10, 10), (-4, 4) and y = 0 through (6, 0), (20, 0)
  // meet at X = (0, 0).
  //  style 4 (mode 0): touches at (-4, 4); L = 4*sqrt2; meets y = 0 at (L, 0);
  //    centre on the normal y = x + 8 above (L, 0): (L, L + 8), radius L + 8.
  //  style 5 (mode 1): touches at (6, 0); meets y = -x at 6 from X: (-6/sqrt2, 6/sqrt2);
  //    centre (6, 6 + 6*sqrt2) ... normal to y = -x through that point: y = x + 6*sqrt2.
  const double l = 4 * std::sqrt(2.0);
  {
    // The fillet starts at (-4, 4), which is 4*sqrt2 = 5.657 from X. The same distance along y = 0
    // gives (5.657, 0), which takes the place of (6, 0).
    auto s = MakeSuberi({{-10, 10, 0, 1}, {-4, 4, 4, 2}, {6, 0, 0, 3}, {20, 0, 0, 0}});
    std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
    ExpectCoords(*w, {{-10, 10}, {-4, 4}, {l, 0}, {20, 0}}, 1e-9);
    ASSERT_EQ(w->m_arcs.GetSize(), 1);
    EXPECT_EQ(w->GetAt(1)->flag, 0);
    EXPECT_NEAR(w->m_arcs[0]->m_center.x, l, 1e-9);
    EXPECT_NEAR(w->m_arcs[0]->m_center.y, l + 8, 1e-9);
    EXPECT_NEAR(w->m_arcs[0]->m_radius, l + 8, 1e-9);
    EXPECT_EQ(w->GetStrengthType(1), 2);
    EXPECT_EQ(w->GetStrengthType(2), 3);  // the dropped vertex's segment goes on
  }
  {
    // Here the end vertex sets the distance: 6 from X along y = -x gives (-4.243, 4.243), which
    // takes the place of (-4, 4). The centre lies straight above the kept vertex (6, 0).
    const double h = 6 / std::sqrt(2.0);
    auto s = MakeSuberi({{-10, 10, 0, 1}, {-4, 4, 5, 2}, {6, 0, 0, 3}, {20, 0, 0, 0}});
    std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
    ExpectCoords(*w, {{-10, 10}, {-h, h}, {6, 0}, {20, 0}}, 1e-9);
    EXPECT_NEAR(w->m_arcs[0]->m_center.x, 6, 1e-9);
    EXPECT_NEAR(w->m_arcs[0]->m_center.y, 6 + 6 * std::sqrt(2.0), 1e-9);
  }
  {
    // A fillet without a next line cannot be built: the segment stays straight.
    auto s = MakeSuberi({{-10, 10, 0, 1}, {-4, 4, 4, 2}, {6, 0, 0, 3}});
    std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
    ExpectCoords(*w, {{-10, 10}, {-4, 4}, {6, 0}});
    EXPECT_EQ(w->m_arcs.GetSize(), 0);
    EXPECT_EQ(w->GetAt(1)->flag, -1);
  }
  {
    // Collinear three-point arc: straight.
    auto s = MakeSuberi({{0, 0, 1, 1}, {5, 5, 0, 2}, {10, 10, 0, 0}});
    std::unique_ptr<CSpSuberiWork> w(s->CreateDrawObj());
    ExpectCoords(*w, {{0, 0}, {5, 5}, {10, 10}});
    EXPECT_EQ(w->m_arcs.GetSize(), 0);
    // Three points on one line define no circle, so the lookup must use the straight segments and
    // still return a number.
    EXPECT_FALSE(std::isnan(s->GetY(2.5)));
  }
}

namespace {

// The working surfaces of a surface and of its reversal must agree.
void ExpectSameWork(CSpSuberi& a, CSpSuberi& b) {
  std::unique_ptr<CSpSuberiWork> wa(a.CreateDrawObj());
  std::unique_ptr<CSpSuberiWork> wb(b.CreateDrawObj());
  ASSERT_EQ(wa->GetSize(), wb->GetSize());
  for (int i = 0; i < wa->GetSize(); ++i) {
    EXPECT_NEAR(wa->GetAt(i)->x, wb->GetAt(i)->x, 1e-9) << i;
    EXPECT_NEAR(wa->GetAt(i)->y, wb->GetAt(i)->y, 1e-9) << i;
    const CArc* x = wa->GetArcFromPointIndex(i);
    const CArc* y = wb->GetArcFromPointIndex(i);
    // ASSERT guards the block below: once both are known to be null or both non-null, checking x
    // alone is enough to dereference y.
    ASSERT_EQ(x == nullptr, y == nullptr) << i;
    if (x) {
      EXPECT_NEAR(x->m_center.x, y->m_center.x, 1e-9) << i;
      EXPECT_NEAR(x->m_center.y, y->m_center.y, 1e-9) << i;
      EXPECT_NEAR(x->m_radius, y->m_radius, 1e-9) << i;
      // The angles are compared without normalising, so both surfaces must yield arcs that run in
      // the same direction and use the same angle range.
      EXPECT_NEAR(x->m_start, y->m_start, 1e-9) << i;
      EXPECT_NEAR(x->m_end, y->m_end, 1e-9) << i;
    }
    // The last vertex starts no segment, so its strength may differ between the two surfaces.
    if (i + 1 < wa->GetSize()) {
      EXPECT_EQ(wa->GetStrengthType(i), wb->GetStrengthType(i)) << i;
    }
  }
}

}  // namespace

// Marks belong to the start of a segment, and reversal turns each end into a start. A style 4
// fillet, which touches at its start vertex, must therefore become style 5, which touches at its
// end vertex, or the arc would move.
TEST(SpSuberiTest, ReversalKeepsTheWorkingSurface) {
  const std::vector<std::vector<P>> surfaces = {
      {{-10, 10, 0, 1}, {-4, 4, 4, 2}, {6, 0, 0, 3}, {20, 0, 0, 4}},
      {{-10, 10, 0, 1}, {-4, 4, 5, 2}, {6, 0, 0, 3}, {20, 0, 0, 4}},
      {{-10, 10, 0, 1}, {-4, 4, 2, 2}, {6, 0, 0, 3}, {20, 0, 0, 4}},
      {{-10, 10, 0, 1}, {-4, 4, 3, 2}, {6, 0, 0, 3}, {20, 0, 0, 4}},
      // A three-point arc carries the strength of both its halves.
      {{-20, 10, 0, 5}, {-10, 10, 1, 1}, {0, 0, 0, 1}, {10, 10, 0, 3}, {15, 20, 0, 0}},
      {{-10, 10, 1, 1}, {0, 0, 0, 1}, {10, 10, 1, 6}, {16, 18, 0, 6}, {18, 26, 0, 0}},
  };
  for (size_t k = 0; k < surfaces.size(); ++k) {
    SCOPED_TRACE(k);
    CSpSuberi s;
    int i = 0;
    for (const P& p : surfaces[k]) {
      s.Add(p.x, p.y);
      s.SetStyle(i, p.style);
      s.SetStrengthType(i, p.type);
      s.SetStrengthIndex(i, static_cast<WORD>(10 + i));
      ++i;
    }
    s.SetName("R");
    s.SetOR(1, 2, 3);
    std::unique_ptr<CSpSuberi> r(s.CopySuberi());
    r->ReverseSuberi();
    EXPECT_STREQ(r->GetName(), "R");
    EXPECT_EQ(r->m_circleR, 3);
    EXPECT_EQ(r->GetAt(0)->x, s.GetLastPt()->x);
    // With four vertices the first segment of the reversed surface is the old segment 2, so its
    // index is 12.
    EXPECT_EQ(r->GetStrengthIndex(0), s.GetStrengthIndex(s.GetSize() - 2));
    ExpectSameWork(s, *r);
    r->ReverseSuberi();
    for (int j = 0; j < s.GetSize(); ++j) {
      EXPECT_EQ(r->GetStyle(j), s.GetStyle(j)) << j;
      // Reversing twice restores the strengths except the one on the last vertex, which describes
      // no segment and comes back as 0.
      EXPECT_EQ(r->m_strengths[j], j + 1 < s.GetSize() ? s.m_strengths[j] : 0u) << j;
    }
  }
  CSpSuberi empty;
  empty.ReverseSuberi();
  EXPECT_EQ(empty.GetSize(), 0);
}

TEST(SpSuberiTest, TrimSameGroupDropsVerticesOnAStraightRun) {
  // (0,0)-(5,-5)-(10,-10) is one straight run; (20,-10) turns.
  auto s = MakeSuberi({{0, 0, 0, 2}, {5, -5, 0, 2}, {10, -10, 0, 2}, {20, -10, 0, 0}});
  // The vertex (5, -5) goes because both segments beside it have the same direction and the same
  // strength. The result is a separate surface; the source keeps its four vertices.
  std::unique_ptr<CSpSuberi> t(s->CopySuberiAndTrimSameGroup(0.00005));
  ExpectCoords(*t, {{0, 0}, {10, -10}, {20, -10}});
  EXPECT_EQ(s->GetSize(), 4);
  // Different strengths on the run: kept.
  s->SetStrengthType(1, 3);
  // With type 3 on the second segment, dropping its start vertex would give that stretch type 2,
  // so the straight run must not be merged.
  std::unique_ptr<CSpSuberi> u(s->CopySuberiAndTrimSameGroup(0.00005));
  EXPECT_EQ(u->GetSize(), 4);
}

TEST(SpSuberiTest, CrossingsThroughTheWorkingSurface) {
  auto s = MakeSuberi({{-10, 10, 1, 0}, {0, 0, 0, 0}, {10, 10, 0, 0}, {15, 20, 0, 0}});
  // The horizontal y = 5 crosses the arc twice, at x = -+sqrt(75); the
  // straight part lies above y = 10.
  CPtrArray xs;
  CDPoint a(-20, 5), b(20, 5);
  EXPECT_EQ(s->GetCrossX(&a, &b, &xs, nullptr, nullptr), 2);
  ASSERT_EQ(xs.GetSize(), 2);
  const double r75 = std::sqrt(75.0);
  // The crossings come back as heap-allocated doubles that belong to the caller. They are copied
  // before being deleted, then sorted, so the test does not depend on the order in which they were
  // found.
  std::vector<double> got = {*static_cast<double*>(xs[0]), *static_cast<double*>(xs[1])};
  for (void* v : xs) delete static_cast<double*>(v);
  std::sort(got.begin(), got.end());
  EXPECT_NEAR(got[0], -r75, 1e-9);
  EXPECT_NEAR(got[1], r75, 1e-9);

  // Straight down from (0, 5) meets the bottom of the arc.
  CDPoint from(0, 5), out;
  EXPECT_TRUE(s->GetCrossPoint(&from, -1.5707963268, &out, 0));
  // The direction is a rounded -pi/2, which is one reason for a looser tolerance than in the
  // checks above.
  EXPECT_NEAR(out.y, 0, 1e-6);

  // A square around the bottom of the arc: the arc leaves it through its
  // sides x = 5 and x = -5 (the closing edge) at y = 10 - sqrt(75).
  CSpTisoPoly poly;
  poly.Add(-5, -1);
  poly.Add(5, -1);
  poly.Add(5, 5);
  poly.Add(-5, 5);
  // At x = 5 and x = -5 the arc is at y = 1.34, within the sides that run from -1 to 5. It reaches
  // the top edge's height y = 5 only at x = 8.66, outside the square. The first vertex is not
  // repeated, so the count is 2 only if the closing edge is included.
  EXPECT_EQ(s->GetCrossCountTiso(&poly), 2);
  CSpTisoPoly none;
  EXPECT_EQ(s->GetCrossCountTiso(&none), 0);
}

// ---- Drawing ----

TEST(SpSuberiTest, DrawPensAndMarks) {
  auto s = MakeSuberi({{5, 20, 0, 0}, {10, 10, 0, 0}, {20, 15, 0, 0}});
  CSpSuberi::SetTopograph(nullptr);
  struct Case {
    // Expected pen widths: a plain line is 1 on screen and 3 in print, and emphasis widens the
    // screen line to 3.
    bool print;
    int emphasis;
    int width;
  };
  for (const Case& c : {Case{false, 0, 1}, Case{false, 1, 3}, Case{true, 0, 3}}) {
    TestView tv(c.print);
    s->Draw(&tv.view, c.emphasis, -1, -1, 0);
    auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.width, c.width);
    EXPECT_EQ(lines[0].pen.color, RGB(255, 0, 0));
    EXPECT_TRUE(tv.dc.OpsOf(DrawOp::Kind::Rectangle).empty());
  }
  // Vertex marks are drawn only while this class-wide switch is on, which is why the loop above
  // expects no rectangles. It is switched off again before the next drawing checks.
  CShape::SetShowHilight(1);
  {
    TestView tv;
    s->Draw(&tv.view, 0, 1, -1, 0);
    auto marks = tv.dc.OpsOf(DrawOp::Kind::Rectangle);
    ASSERT_EQ(marks.size(), 3u);
    // Only vertex 1 is drawn large (7 device units wide).
    EXPECT_EQ(marks[0].pts[1].x - marks[0].pts[0].x, 4);
    EXPECT_EQ(marks[1].pts[1].x - marks[1].pts[0].x, 7);
    EXPECT_EQ(marks[2].pts[1].x - marks[2].pts[0].x, 4);
  }
  CShape::SetShowHilight(0);
  // DrawWithColor widens an emphasised screen line to 2, not to 3 as Draw does; in print the width
  // is 3 as well.
  for (const Case& c : {Case{false, 0, 1}, Case{false, 1, 2}, Case{true, 1, 3}}) {
    TestView tv(c.print);
    s->DrawWithColor(&tv.view, c.emphasis, RGB(0, 0, 255));
    auto lines = tv.dc.OpsOf(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.width, c.width);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 0, 255));
  }
  CSpSuberi empty;
  TestView tv;
  empty.Draw(&tv.view, 0, -1, -1, 0);
  empty.DrawWithColor(&tv.view, 0, 0);
  // Neither call may record a drawing operation for a surface without vertices.
  EXPECT_TRUE(tv.dc.Ops().empty());
}

}  // namespace TALUSK_UNITY_ID
