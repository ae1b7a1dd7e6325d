/*
 * Pins down how CShape, an ordered list of heap-allocated vertices with a name, stores, edits,
 * copies and creates itself. Helpers build shapes from literal points, and Store and Load pass
 * them through an in-memory archive, so results can be compared as plain bytes or coordinate
 * pairs. The archive tests come first, then vertex editing and ownership, copying and ordering,
 * comparison and validity, and last the factory that turns a kind code into a class. Flags are
 * checked apart from coordinates because the Coords helpers drop them. Tests that change
 * process-wide settings put the old value back, since later tests in the same program share them.
 */
#include "core/geometry/shape.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/sketch.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

struct XY {
  double x;
  double y;
};

// Vertices go in through Add(double, double) in list order, so list position equals vertex index.
// The caller owns the shape, and the shape owns its vertices.
std::unique_ptr<CShape> MakeShape(std::initializer_list<XY> pts, const char* name = "") {
  auto s = std::make_unique<CShape>();
  s->SetName(name);
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}

// Turns vertices into pairs because std::pair has operator== and a readable gtest printout, which
// XY lacks. The flag is left out, so a test that cares about flags has to check them itself.
std::vector<std::pair<double, double>> Coords(const CShape& s) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i < s.GetSize(); ++i) out.emplace_back(s.GetAt(i)->x, s.GetAt(i)->y);
  return out;
}

std::vector<std::pair<double, double>> Coords(const std::vector<XY>& pts) {
  std::vector<std::pair<double, double>> out;
  for (const XY& p : pts) out.emplace_back(p.x, p.y);
  return out;
}

// Takes ints so that values such as 0xFF can stand in the braces without a narrowing error. Bytes
// are pushed one at a time, so embedded zeros are kept, where building from a C string would stop
// at the first.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

std::string Store(CShape& s) {
  CMemFile f;
  {
    // The inner scope destroys the archive before GetBytes reads the file, so nothing can still be
    // waiting in the archive at that point.
    CArchive ar(&f, CArchive::store);
    s.Serialize(ar);
  }
  return f.GetBytes();
}

// An exception from Serialize passes straight through, and the shape belongs to the caller, so a
// test can still inspect what a failed load left in it.
void Load(CShape& s, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  s.Serialize(ar);
}

// A shape of any kind code, and one that counts the calls that reach the
// virtual slots the base is supposed to call through.
class KindShape : public CShape {
 public:
  explicit KindShape(int kind) : kind_(kind) {}
  int WhatKind() const override { return kind_; }
  // Counts the call, then lets the base do the work. Declaring this override hides the base's
  // other Add overloads, which is why the using declaration below is needed for Add(CDPoint) and
  // Add(CDPoint*).
  int Add(double x, double y) override {
    ++addCalls;
    return CShape::Add(x, y);
  }
  using CShape::Add;
  void Reverse() override {
    ++reverseCalls;
    CShape::Reverse();
  }
  int addCalls = 0;
  int reverseCalls = 0;

 private:
  int kind_;
};

}  // namespace

// ---- Archive ----

TEST(ShapeArchive, WritesNameCountAndCoordinatesByteForByte) {
  // "A" -> 01 41; count 2 -> 02 00 00 00; 1.0, 2.0, 3.0, 4.0 as LE doubles.
  auto s = MakeShape({{1, 2}, {3, 4}}, "A");
  s->GetAt(0)->flag = 7;  // flags are not stored
  // 38 bytes in all: 2 for the name, 4 for the count and 4 x 8 for the coordinates, x before y.
  // Low bytes come first, so 1.0, which is 3FF0000000000000 in hex, ends in F0 3F.
  const std::string expected = Bytes({0x01, 0x41, 0x02, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40});
  EXPECT_EQ(Store(*s), expected);
}

TEST(ShapeArchive, ReadsHandWrittenStreamWithJapaneseName) {
  // "地山" in CP932 is 92 6E 8E 52; one vertex (-0.5, 2.5).
  const std::string bytes = Bytes({0x04, 0x92, 0x6E, 0x8E, 0x52, 0x01, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xBF,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40});
  CShape s;
  Load(s, bytes);
  EXPECT_STREQ(s.GetName(), "地山");
  ASSERT_EQ(s.GetSize(), 1);
  EXPECT_EQ(s.GetAt(0)->x, -0.5);
  EXPECT_EQ(s.GetAt(0)->y, 2.5);
  EXPECT_EQ(s.GetAt(0)->flag, 0);
  // Storing the loaded shape must give back the very same bytes, which covers the writing of a
  // multi-byte name as well as its reading.
  EXPECT_EQ(Store(s), bytes);
}

TEST(ShapeArchive, EmptyShapeAndFlagsRoundTrip) {
  CShape empty;
  empty.SetName("x");
  // 78 is the letter x. An empty shape still writes its four count bytes, and nothing follows
  // them.
  EXPECT_EQ(Store(empty), Bytes({0x01, 0x78, 0x00, 0x00, 0x00, 0x00}));
  CShape back;
  Load(back, Store(empty));
  EXPECT_STREQ(back.GetName(), "x");
  EXPECT_EQ(back.GetSize(), 0);

  auto s = MakeShape({{1.5, -2.25}, {3, 4}}, "B");
  // The flags are set to 1 first, so the zeros seen after loading show that they were dropped on
  // the way.
  s->InitPointFlag(1);
  CShape r;
  Load(r, Store(*s));
  EXPECT_EQ(Coords(r), Coords(*s));
  EXPECT_EQ(r.GetAt(0)->flag, 0);
  EXPECT_EQ(r.GetAt(1)->flag, 0);
}

TEST(ShapeArchive, LoadingReplacesPreviousVertices) {
  // Three old vertices against one new one: a load that appended would leave four, and one that
  // only overwrote would leave three.
  auto s = MakeShape({{9, 9}, {8, 8}, {7, 7}}, "old");
  auto src = MakeShape({{1, 2}}, "new");
  Load(*s, Store(*src));
  EXPECT_STREQ(s->GetName(), "new");
  EXPECT_EQ(Coords(*s), Coords({{1, 2}}));
}

TEST(ShapeArchive, TruncatedStreamThrowsAtEveryCut) {
  auto src = MakeShape({{1, 2}, {3, 4}, {5, 6}}, "A");
  const std::string full = Store(*src);
  // The full stream is 2 + 4 + 6 x 8 = 54 bytes. Cuts 0 to 5 end inside the name or the count;
  // cuts 6 to 53 leave a readable count of 3 with fewer than the 48 bytes it needs.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    CShape s;
    EXPECT_THROW(Load(s, full.substr(0, cut)), CArchiveException) << "cut at " << cut;
    // The count is checked against the bytes left before any vertex is
    // made, so a stream too short for its count reads no vertex at all.
    EXPECT_EQ(s.GetSize(), 0) << "cut at " << cut;
  }
}

TEST(ShapeArchive, HostileCountsAreRefused) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each stream starts with an empty name. Read as a signed 32-bit number the first count is -1
  // and the second 2147483647, whose size at 16 bytes a vertex does not fit in 32 bits. The third
  // asks for two vertices, 32 bytes, where only 16 follow.
  const std::vector<Case> cases = {
      {"negative", Bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF})},
      {"huge", Bytes({0x00, 0xFF, 0xFF, 0xFF, 0x7F})},
      {"one more than present", Bytes({0x00, 0x02, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    CShape s;
    EXPECT_THROW(Load(s, c.bytes), CArchiveException) << c.what;
    EXPECT_EQ(s.GetSize(), 0) << c.what;
  }
}

// ---- Vertex list ----

TEST(ShapeVertices, AddVariantsAndFlags) {
  KindShape s(-1);
  CDPoint flagged(1, 2);
  flagged.flag = 1;
  // Adding by value creates a new vertex from x and y alone, so the flag of 1 is lost and the
  // shape never points at the local variable.
  EXPECT_EQ(s.Add(flagged), 0);
  EXPECT_EQ(s.addCalls, 1);  // goes through Add(double, double)
  EXPECT_EQ(s.GetAt(0)->flag, 0);
  EXPECT_NE(s.GetAt(0), &flagged);

  // Adding by pointer stores this very object, flag included, and the shape takes over deleting
  // it, so the test must not.
  auto* owned = new CDPoint(3, 4);
  owned->flag = 1;
  EXPECT_EQ(s.Add(owned), 1);
  EXPECT_EQ(s.GetAt(1), owned);
  EXPECT_EQ(s.GetAt(1)->flag, 1);

  EXPECT_EQ(s.Add(5.0, 6.0), 2);
  EXPECT_EQ(s.GetLastPt()->x, 5);
  EXPECT_EQ(s.GetFirstPt()->x, 1);
}

TEST(ShapeVertices, EmptyShapeResults) {
  CShape s;
  EXPECT_EQ(s.GetFirstPt(), nullptr);
  EXPECT_EQ(s.GetLastPt(), nullptr);
  EXPECT_TRUE(s.IsEmptyShape());
  s.Add(1, 1);
  EXPECT_TRUE(s.IsEmptyShape());  // one vertex is still empty
  s.Add(2, 2);
  EXPECT_FALSE(s.IsEmptyShape());
}

TEST(ShapeVertices, RemoveAtIgnoresIndexesOutsideTheList) {
  auto s = MakeShape({{0, 0}, {1, 1}, {2, 2}});
  // 3 equals the size and is the first index past the end; -1 covers the other side. Both calls
  // must leave the list unchanged.
  s->RemoveAt(3);
  s->RemoveAt(-1);
  EXPECT_EQ(s->GetSize(), 3);
  s->RemoveAt(1);
  EXPECT_EQ(Coords(*s), Coords({{0, 0}, {2, 2}}));
  s->DeleteAll();
  EXPECT_EQ(s->GetSize(), 0);
}

TEST(ShapeVertices, InsertSetAndGrow) {
  auto s = MakeShape({{0, 0}, {2, 2}});
  s->InsertAt(1, new CDPoint(1, 1));
  EXPECT_EQ(Coords(*s), Coords({{0, 0}, {1, 1}, {2, 2}}));
  // Index 3 is one past the last vertex of a three-vertex list, so the list grows by one instead
  // of replacing anything.
  s->SetAtGrow(3, new CDPoint(3, 3));
  EXPECT_EQ(s->GetSize(), 4);
  CDPoint* old = s->GetAt(0);
  s->SetAt(0, new CDPoint(-1, -1));  // the previous pointer is the caller's again
  delete old;
  EXPECT_EQ(s->GetFirstPt()->x, -1);
  s->InitPointFlag(5);
  for (int i = 0; i < s->GetSize(); ++i) EXPECT_EQ(s->GetAt(i)->flag, 5);
}

TEST(ShapeVertices, ShapeThatDoesNotOwnItsVerticesLeavesThemAlone) {
  CDPoint* p = new CDPoint(1, 1);
  {
    CShape s;
    // With ownership off, the destructor leaves the vertices alone, so the delete after the block
    // is the only one. Left on, that delete would free the vertex a second time.
    s.m_ownsPoints = 0;
    s.Add(p);
  }
  EXPECT_EQ(p->x, 1);  // still alive: ASan would report a use after free
  delete p;
}

// ---- Copy and order ----

TEST(ShapeCopy, CopyKeepsNameAndFlagsButNotCachedState) {
  auto s = MakeShape({{1, 2}, {3, 4}}, "地層1");
  s->GetAt(1)->flag = 3;
  // The join count and inner point are given non-default values so that the checks below can tell
  // a reset copy from one that carried them over.
  s->m_joinCount = 2;
  s->m_innerPoint = CDPoint(7, 7);
  std::unique_ptr<CShape> c(s->Copy());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->WhatKind(), SHAPE_PLAIN);
  EXPECT_STREQ(c->GetName(), "地層1");
  EXPECT_EQ(Coords(*c), Coords(*s));
  EXPECT_EQ(c->GetAt(1)->flag, 3);
  EXPECT_NE(c->GetAt(0), s->GetAt(0));
  EXPECT_EQ(c->m_joinCount, 0);
  EXPECT_FALSE(c->m_innerPoint.IsValidPoint());
}

TEST(ShapeCopy, PaintedPolygonCopiesAsPlainShape) {
  CPolygon poly;
  poly.SetPaintColor(RGB(10, 20, 30));
  poly.Add(0, 0);
  poly.Add(1, 0);
  poly.Add(1, 1);
  std::unique_ptr<CShape> c(poly.Copy());
  ASSERT_NE(c, nullptr);
  // The copy is no CPolygon, so the paint colour has no place in it; only name, coordinates and
  // flags can survive.
  EXPECT_EQ(dynamic_cast<CPolygon*>(c.get()), nullptr);
  EXPECT_EQ(c->WhatKind(), SHAPE_PLAIN);
  EXPECT_EQ(Coords(*c), Coords(poly));

  // A kind code outside the kind table is copied as a plain shape as well.
  KindShape odd(42);
  odd.SetName("odd");
  odd.Add(1, 2);
  std::unique_ptr<CShape> c2(odd.Copy());
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(c2->WhatKind(), SHAPE_PLAIN);
  EXPECT_STREQ(c2->GetName(), "odd");
  EXPECT_EQ(Coords(*c2), Coords(odd));
}

TEST(ShapeCopy, CopyPointsAndRevCopy) {
  auto src = MakeShape({{1, 1}, {2, 2}, {3, 3}}, "src");
  src->GetAt(2)->flag = 9;
  auto dst = MakeShape({{5, 5}}, "dst");
  dst->CopyPoints(src.get());
  EXPECT_STREQ(dst->GetName(), "dst");
  EXPECT_EQ(Coords(*dst), Coords(*src));
  EXPECT_EQ(dst->GetAt(2)->flag, 9);

  // Source and target are the same list here, so clearing the target before reading the source
  // would lose every vertex.
  dst->CopyPoints(dst.get());  // onto itself: unchanged
  EXPECT_EQ(Coords(*dst), Coords(*src));

  // Kind 2 is in the kind table, yet RevCopy still returns a plain, unnamed shape. Flags travel
  // with their vertices: the 4 set on the first vertex is found on the last one of the result.
  KindShape named(2);
  named.SetName("n");
  named.Add(1, 0);
  named.Add(2, 0);
  named.GetAt(0)->flag = 4;
  std::unique_ptr<CShape> rev(named.RevCopy());
  EXPECT_EQ(rev->WhatKind(), SHAPE_PLAIN);
  EXPECT_STREQ(rev->GetName(), "");
  EXPECT_EQ(Coords(*rev), Coords({{2, 0}, {1, 0}}));
  EXPECT_EQ(rev->GetAt(1)->flag, 4);
  EXPECT_EQ(Coords(named), Coords({{1, 0}, {2, 0}}));
}

TEST(ShapeOrder, ReverseSwapsContentsInPlace) {
  for (int n : {0, 1, 2, 3, 4}) {
    CShape s;
    for (int i = 0; i < n; ++i) {
      s.Add(i, 10 * i);
      s.GetAt(i)->flag = i;
    }
    // Keeps the vertex pointers from before the call. Reverse swaps contents, not pointers: for n
    // = 3 the x values 0, 1, 2 become 2, 1, 0 while each slot holds the same object. Code that
    // keeps a vertex pointer across Reverse therefore sees other coordinates through it.
    std::vector<CDPoint*> slots(s.m_points.begin(), s.m_points.end());
    s.Reverse();
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(s.GetAt(i), slots[i]) << "n=" << n;
      EXPECT_EQ(s.GetAt(i)->x, n - 1 - i) << "n=" << n;
      EXPECT_EQ(s.GetAt(i)->y, 10 * (n - 1 - i)) << "n=" << n;
      EXPECT_EQ(s.GetAt(i)->flag, n - 1 - i) << "n=" << n;
    }
  }
}

TEST(ShapeOrder, LeftToRightTable) {
  struct Case {
    std::vector<XY> in;
    std::vector<XY> out;
    bool wasLeftToRight;
  };
  // The order counts as left to right only if the first x is strictly less than the last x, so
  // equal ends, closed or vertical, are reversed. Shapes with fewer than two vertices count as
  // left to right and are left alone.
  const std::vector<Case> cases = {
      {{{0, 0}, {5, 1}, {0, 0}}, {{0, 0}, {5, 1}, {0, 0}}, false},  // closed: reversed (same coordinates)
      {{{0, 0}, {5, 1}}, {{0, 0}, {5, 1}}, true},
      {{{5, 0}, {0, 1}}, {{0, 1}, {5, 0}}, false},
      {{{2, 0}, {2, 9}}, {{2, 9}, {2, 0}}, false},  // vertical: reversed
      {{{3, 3}}, {{3, 3}}, true},
      {{}, {}, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    KindShape s(-1);
    for (const XY& p : cases[i].in) s.Add(p.x, p.y);
    EXPECT_EQ(s.IsLeftToRight(), cases[i].wasLeftToRight) << i;
    s.LeftToRight();
    EXPECT_EQ(Coords(s), Coords(cases[i].out)) << i;
    // Reverse is called through its slot exactly when the order was not left to right.
    EXPECT_EQ(s.reverseCalls, s.GetSize() >= 2 && !cases[i].wasLeftToRight ? 1 : 0) << i;
  }
}

// ---- Comparison and validity ----

TEST(ShapeCompare, ExactCoordinatesOnly) {
  auto a = MakeShape({{1, 2}, {3, 4}});
  auto same = MakeShape({{1, 2}, {3, 4}});
  same->InitPointFlag(1);
  // Off by 0.00001 in one y, which is already enough to make the shapes differ: no tolerance is
  // applied. Differing flags, as in the shape above, do not matter.
  auto near = MakeShape({{1, 2}, {3, 4.00001}});
  auto shorter = MakeShape({{1, 2}});
  EXPECT_TRUE(a->CompareCoord(same.get()));
  EXPECT_FALSE(a->CompareCoord(near.get()));
  EXPECT_FALSE(a->CompareCoord(shorter.get()));
  EXPECT_FALSE(a->CompareCoord(nullptr));
}

// The rounding switch and type are static in CUnitFilter and so shared by the whole program. SetUp
// saves both before forcing half-up rounding, and TearDown restores them even when a check has
// failed.
class ShapeValidity : public ::testing::Test {
 protected:
  void SetUp() override {
    round_ = CUnitFilter::EnableRoundValue(1);
    type_ = CUnitFilter::GetRoundType();
    CUnitFilter::SetRoundType(CUnitFilter::ROUND_HALF_UP);
  }
  void TearDown() override {
    CUnitFilter::EnableRoundValue(round_);
    CUnitFilter::SetRoundType(type_);
  }
  int round_ = 1;
  int type_ = 0;
};

TEST_F(ShapeValidity, ChangeValidRoundsInRangeAndDropsTheRest) {
  // Codes 33 and 34 keep three decimals; half up: 1.23456 -> 1.235, 2.0004 -> 2.000.
  CShape s;
  s.Add(1.23456, 2.0004);
  s.Add(10000, 9999.999);
  s.Add(-9999.999, -10000);
  s.Add(NO_VALUE, 5);
  // Rounded to three decimals these would become -9999.999 and 9999.999, which are in range. Both
  // are dropped, so the range test has to come before the rounding. Each coordinate is judged
  // alone, as the vertices above with one good value show.
  s.Add(-9999.9991, 9999.9991);
  s.ChangeValid();
  EXPECT_NEAR(s.GetAt(0)->x, 1.235, 1e-12);
  EXPECT_NEAR(s.GetAt(0)->y, 2.0, 1e-12);
  EXPECT_EQ(s.GetAt(1)->x, NO_VALUE);
  EXPECT_NEAR(s.GetAt(1)->y, 9999.999, 1e-9);
  EXPECT_NEAR(s.GetAt(2)->x, -9999.999, 1e-9);
  EXPECT_EQ(s.GetAt(2)->y, NO_VALUE);
  EXPECT_EQ(s.GetAt(3)->x, NO_VALUE);
  EXPECT_NEAR(s.GetAt(3)->y, 5.0, 1e-12);
  EXPECT_EQ(s.GetAt(4)->x, NO_VALUE);
  EXPECT_EQ(s.GetAt(4)->y, NO_VALUE);
}

TEST(ShapeValidity2, DeleteInvalidPointTable) {
  const double N = NO_VALUE;
  struct Case {
    std::vector<XY> in;
    bool all;
    std::vector<XY> out;
  };
  // A vertex is invalid as soon as one coordinate is NO_VALUE. With false, invalid vertices are
  // trimmed from the two ends and the one between valid vertices stays; with true it goes too. A
  // shape with no valid vertex ends up empty either way.
  const std::vector<Case> cases = {
      {{{N, 0}, {1, 1}, {N, N}, {2, 2}, {0, N}}, false, {{1, 1}, {N, N}, {2, 2}}},
      {{{N, 0}, {1, 1}, {N, N}, {2, 2}, {0, N}}, true, {{1, 1}, {2, 2}}},
      {{{N, N}, {N, 1}}, false, {}},
      {{{N, N}, {N, 1}}, true, {}},
      {{{1, 1}, {2, 2}}, true, {{1, 1}, {2, 2}}},
      {{}, true, {}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    CShape s;
    for (const XY& p : cases[i].in) s.Add(p.x, p.y);
    s.DeleteInvalidPoint(cases[i].all);
    EXPECT_EQ(Coords(s), Coords(cases[i].out)) << i;
  }
}

TEST(ShapeValidity2, ShiftShapeMovesValidVerticesOnly) {
  auto s = MakeShape({{1, 1}, {NO_VALUE, 3}, {2, 2}});
  // NO_VALUE in either offset cancels the whole shift, including the valid offset. In the real
  // shift further down, the vertex without an x keeps its y of 3 too.
  s->ShiftShape(NO_VALUE, 1);
  s->ShiftShape(1, NO_VALUE);
  EXPECT_EQ(Coords(*s), Coords({{1, 1}, {NO_VALUE, 3}, {2, 2}}));
  s->ShiftShape(0.5, -1);
  EXPECT_EQ(Coords(*s), Coords({{1.5, 0}, {NO_VALUE, 3}, {2.5, 1}}));
}

TEST(ShapeValidity2, MoveAtSamePointOverwritesEveryNearVertex) {
  // Two vertices lie close to (1, 1) on either side of the tolerance: 0.00009 away still counts as
  // the same point, 0.00011 does not. The return value is the number of vertices overwritten, and
  // the flag is written along with the coordinates.
  auto s = MakeShape({{1, 1}, {2, 2}, {1.00009, 1}, {1.00011, 1}});
  CDPoint to(5, 6);
  to.flag = 2;
  EXPECT_EQ(s->MoveAtSamePoint(CDPoint(1, 1), to), 2);
  EXPECT_EQ(Coords(*s), Coords({{5, 6}, {2, 2}, {5, 6}, {1.00011, 1}}));
  EXPECT_EQ(s->GetAt(0)->flag, 2);
  EXPECT_EQ(s->GetAt(1)->flag, 0);
}

TEST(ShapeStatics, ShowHilight) {
  int was = CShape::GetShowHilight();
  CShape::SetShowHilight(1);
  EXPECT_EQ(CShape::GetShowHilight(), 1);
  CShape::SetShowHilight(was);
}

// ---- Factory ----

TEST(ShapeFactory, EachKindGivesItsClass) {
  struct Case {
    int kind;
    int reported;  // both ground kinds share one class, which reports 1
    // A plain function pointer is enough because the lambdas below capture nothing. Checking the
    // class as well as the reported code matters for kinds 0 and 1, where the code alone does not
    // identify the input.
    bool (*isClass)(CShape*);
  };
  const std::vector<Case> cases = {
      {0, 1, [](CShape* s) { return dynamic_cast<CSpTikei*>(s) != nullptr; }},
      {1, 1, [](CShape* s) { return dynamic_cast<CSpTikei*>(s) != nullptr; }},
      {2, 2, [](CShape* s) { return dynamic_cast<CSpTisoLine*>(s) != nullptr; }},
      {3, 3, [](CShape* s) { return dynamic_cast<CSpSuberi*>(s) != nullptr; }},
      {4, 4, [](CShape* s) { return dynamic_cast<CSpSuii*>(s) != nullptr; }},
      {5, 5, [](CShape* s) { return dynamic_cast<CSpKaju*>(s) != nullptr; }},
      {6, 6, [](CShape* s) { return dynamic_cast<CSpKiretu*>(s) != nullptr; }},
      {7, 7, [](CShape* s) { return dynamic_cast<CSpTisoPoly*>(s) != nullptr; }},
      {8, 8, [](CShape* s) { return dynamic_cast<CSpSuberiWork*>(s) != nullptr; }},
      {99, 99, [](CShape* s) { return dynamic_cast<CSpCartoon*>(s) != nullptr; }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CShape> s(CShape::CreateNewElement(c.kind));
    ASSERT_NE(s, nullptr) << c.kind;
    EXPECT_TRUE(c.isClass(s.get())) << c.kind;
    EXPECT_EQ(s->WhatKind(), c.reported) << c.kind;
  }
}

// Unlike the painted polygon, a stratum line keeps its class when copied, together with name,
// coordinates and flags.
TEST(ShapeFactory, CopyOfStratumLineIsAStratumLine) {
  CSpTisoLine line;
  line.SetName("地層線");
  line.Add(0, 5);
  line.Add(10, 4);
  line.GetAt(1)->flag = 1;
  std::unique_ptr<CShape> c(line.Copy());
  ASSERT_NE(dynamic_cast<CSpTisoLine*>(c.get()), nullptr);
  EXPECT_STREQ(c->GetName(), "地層線");
  EXPECT_EQ(Coords(*c), Coords(line));
  EXPECT_EQ(c->GetAt(1)->flag, 1);
}

TEST(ShapeFactory, CodesOutsideTheTableGiveNull) {
  // Values just outside the accepted codes: 9 and 98 border the gap between 8 and 99, 100 lies
  // above it, and -2 lies just below -1, which is accepted and gives a plain shape. Callers must
  // be ready for a null result.
  for (int kind : {9, 100, -2, 98}) EXPECT_EQ(CShape::CreateNewElement(kind), nullptr) << kind;
  std::unique_ptr<CShape> plain(CShape::CreateNewElement(-1));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->WhatKind(), SHAPE_PLAIN);
  EXPECT_EQ(plain->GetSize(), 0);
  EXPECT_TRUE(plain->m_ownsPoints);
}

}  // namespace TALUSK_UNITY_ID
