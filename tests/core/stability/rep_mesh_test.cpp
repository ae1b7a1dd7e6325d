#include "core/stability/rep_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <memory>
#include <string>

#include "core/geometry/block_pool.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_centre_index.h"
#include "core/stability/rep_contour.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_threads.h"
#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

CSpSuberiWork* Surface() {
  auto* s = new CSpSuberiWork;
  s->AddNewPoint(CDPoint(0, 0), nullptr, 0);
  s->AddNewPoint(CDPoint(1, 1), nullptr, 0);
  return s;
}

// A node at (x, y) with one child per Fs value (Pr = 100 * Fs).
CRepPoint* Node(int kind, double x, double y, std::initializer_list<double> fs) {
  CRepPoint* n = CRepPoint::CreateRepPoint(kind);
  n->SetPoint(CDPoint(x, y));
  for (double f : fs) {
    CRepPoint* c = CRepPoint::CreateRepPoint(kind);
    c->SetPoint(CDPoint(x, y));
    c->m_Fs[0] = f;
    c->m_Pr[0] = 100 * f;
    c->m_T[0] = 1;
    c->SetSlide(Surface());
    n->AddChild(c);
  }
  return n;
}

// A 2 x 2 mesh with unit spacing whose corners hold the given Fs values, in
// the order c0 (0,0), c1 (1,0), c2 (1,1), c3 (0,1), typical points set.
std::unique_ptr<CRepMesh> Cell(const CRepKey& key, double v0, double v1, double v2, double v3) {
  auto m = std::make_unique<CRepMesh>(2, 2);
  m->SetRepPoint(0, 0, Node(0, 0, 0, {v0}));
  m->SetRepPoint(1, 0, Node(0, 1, 0, {v1}));
  m->SetRepPoint(1, 1, Node(0, 1, 1, {v2}));
  m->SetRepPoint(0, 1, Node(0, 0, 1, {v3}));
  m->SetTypicalPoint(&key);
  return m;
}

// A plain point with no values, no children and no surface at version 1209.
Bytes EmptyPoint(int serial) {
  Bytes b = Cat({Int(serial), Int(-1)});
  for (int i = 0; i < 12; ++i) b = Cat({b, testutil::kNoValue});
  b = Cat({b, Int(0), Int(0)});
  for (int i = 0; i < 8; ++i) b = Cat({b, testutil::kNoValue});
  return b;
}

TEST(RepMeshTest, SizesAndNodes) {
  CRepMesh m(3, 2);
  EXPECT_EQ(m.GetSizeX(), 3);
  EXPECT_EQ(m.GetSizeY(), 2);
  EXPECT_FALSE(m.IsSucceed());
  EXPECT_FALSE(m.SetRepPoint(3, 0, nullptr));
  EXPECT_EQ(m.GetRepPoint(-1, 0), nullptr);
  m.SetRepPoint(2, 1, Node(0, 5, 6, {1.2}));
  EXPECT_TRUE(m.IsSucceed());
  int ix = -1, iy = -1;
  CRepPoint* found = nullptr;
  EXPECT_TRUE(m.Find(CDPoint(5.00005, 6), &ix, &iy, &found));
  EXPECT_EQ(ix, 2);
  EXPECT_EQ(iy, 1);
  EXPECT_EQ(found, m.GetRepPoint(2, 1));
  EXPECT_FALSE(m.Find(CDPoint(5.001, 6), &ix, &iy, &found));
  CRepMesh empty;
  EXPECT_EQ(empty.GetSizeY(), 0);
  EXPECT_EQ(empty.GetMinVal(7), 9e32);
  EXPECT_EQ(empty.GetMaxVal(7), -9e32);
}

// The sorted index of taken centres must answer exactly as a scan of the
// meshes does, also at the edge of the equality tolerance and for points
// that share an x with many others.
TEST(RepMeshTest, CentreIndexAgreesWithMeshScan) {
  CRepMesh a(4, 3), b(3, 3);
  for (int ix = 0; ix < 4; ++ix)
    for (int iy = 0; iy < 3; ++iy)
      if ((ix + iy) % 3 != 0) a.SetRepPoint(ix, iy, Node(0, 2.5 * ix, 1.0 * iy, {}));
  for (int ix = 0; ix < 3; ++ix)
    for (int iy = 0; iy < 3; ++iy) b.SetRepPoint(ix, iy, Node(0, 1.25 + 2.5 * ix, 0.5 + iy, {}));
  CRepCentreIndex index;
  index.Add(a);
  index.Add(b);
  const double offsets[] = {0.0, 0.00005, -0.00007, 0.0000999, 0.0001, -0.0001, 0.0002, 0.3};
  int agreed = 0, found = 0;
  for (double x = -1.0; x <= 9.0; x += 0.25)
    for (double y = -0.5; y <= 3.0; y += 0.5)
      for (double dx : offsets)
        for (double dy : offsets) {
          const CDPoint p(x + dx, y + dy);
          const bool scanned = a.Find(p, nullptr, nullptr, nullptr) || b.Find(p, nullptr, nullptr, nullptr);
          EXPECT_EQ(index.Contains(p), scanned) << p.x << " " << p.y;
          agreed += 1;
          found += scanned ? 1 : 0;
        }
  EXPECT_GT(found, 100);
  EXPECT_GT(agreed - found, 100);
  EXPECT_EQ(index.GetSize(), 8 + 9);
}

TEST(RepMeshTest, MinAndMaxSkipNodesWithoutValues) {
  CRepKey key;
  CRepMesh m(2, 1);
  m.SetRepPoint(0, 0, Node(0, 0, 0, {1.3, 1.2}));
  m.SetRepPoint(1, 0, Node(0, 1, 0, {}));  // no children: no typical values
  m.SetTypicalPoint(&key);
  EXPECT_EQ(m.GetMinVal(7), 1.2);
  EXPECT_EQ(m.GetMaxVal(7), 1.2);
  EXPECT_EQ(m.GetMinVal(1), 0.0);
  EXPECT_EQ(m.GetMaxVal(1), 1.0);
}

TEST(RepMeshTest, LayoutAndReading) {
  CRepMesh m(1, 2);
  m.SetRepPoint(0, 0, CRepPoint::CreateRepPoint(0));
  m.SetRepPoint(0, 1, CRepPoint::CreateRepPoint(0));
  m.GetRepPoint(0, 1)->m_nSerial = 5;
  const std::string bytes = Str(Cat({Int(1), Int(2), EmptyPoint(-1), EmptyPoint(5)}));
  {
    CMemFile f;
    {
      CArchive ar(&f, CArchive::store);
      m.Serialize(ar, 1209);
    }
    EXPECT_EQ(ToHex(f.GetBytes()), ToHex(bytes));
  }
  CRepMesh back;
  back.SetRepType(0);
  {
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    back.Serialize(ar, 1209);
    EXPECT_EQ(ar.Remaining(), 0u);
  }
  ASSERT_EQ(back.GetSizeX(), 1);
  ASSERT_EQ(back.GetSizeY(), 2);
  EXPECT_EQ(back.GetRepPoint(0, 1)->GetSerial(), 5);

  // The nodes are made of the mesh's kind: a kind-2 mesh reads kind-2 points.
  CRepMesh hk;
  hk.SetRepType(2);
  auto node = std::unique_ptr<CRepPoint>(CRepPoint::CreateRepPoint(2));
  CMemFile nf;
  {
    CArchive ar(&nf, CArchive::store);
    node->Serialize(ar, 1209);
  }
  CMemFile f(Str(Cat({Int(1), Int(1)})) + nf.GetBytes());
  CArchive ar(&f, CArchive::load);
  hk.Serialize(ar, 1209);
  ASSERT_NE(hk.GetRepPoint(0, 0), nullptr);
  EXPECT_EQ(hk.GetRepPoint(0, 0)->WhatKind(), 2);
}

TEST(RepMeshTest, ShortOrHostileStreamsChangeNothing) {
  const std::string bytes = Str(Cat({Int(1), Int(2), EmptyPoint(-1), EmptyPoint(5)}));
  for (size_t n = 0; n < bytes.size(); n += 7) {
    CRepMesh kept(1, 1);
    kept.SetRepPoint(0, 0, Node(0, 9, 9, {1.5}));
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar, 1209), CArchiveException) << n;
    ASSERT_EQ(kept.GetSizeX(), 1);
    EXPECT_EQ(kept.GetRepPoint(0, 0)->GetChildSize(), 1);
  }
  for (const Bytes& sizes : {Cat({Int(65536), Int(65536)}), Cat({Int(-1), Int(2)}), Cat({Int(0x7FFFFFFF), Int(0)}),
                             Cat({Int(46341), Int(46341)})}) {
    CRepMesh m;
    CMemFile f(Str(sizes));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(m.Serialize(ar, 1209), CArchiveException) << ToHex(Str(sizes));
  }
}

TEST(RepMeshTest, CopyDataIsDeep) {
  CRepKey key;
  auto src = std::make_unique<CRepMesh>(1, 1);
  src->SetRepType(1);
  src->SetRepPoint(0, 0, Node(1, 0, 0, {1.3, 1.1}));
  src->SetTypicalPoint(&key);
  CRepMesh copy;
  copy.CopyData(src.get());
  src.reset();
  CRepPoint* n = copy.GetRepPoint(0, 0);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->WhatKind(), 1);
  EXPECT_EQ(n->GetChildSize(), 2);
  EXPECT_EQ(n->GetFs(0), 1.1);
  ASSERT_NE(n->GetSlide(), nullptr);
  EXPECT_EQ(n->GetSlide(), n->GetChild(1)->GetSlide());
  EXPECT_EQ(n->GetSlide()->GetSize(), 2);
}

TEST(RepMeshTest, ResultListsByMode) {
  CRepMesh m(2, 1);
  m.SetRepPoint(0, 0, Node(0, 0, 0, {1.3, 1.1, 1.5}));
  m.SetRepPoint(1, 0, Node(0, 1, 0, {1.2}));
  CRepKey key;
  key.m_filtFlag[REPKEY_FS][0] = 1;
  key.m_filtRange[REPKEY_FS][1] = 1.4;
  CPtrArray out;
  // Mode 0: every valid child in child order, nodes iy outer, ix inner.
  EXPECT_EQ(m.SerialCopy(&out, &key), 3);
  EXPECT_EQ(m.GetTotalSize(), 4);
  EXPECT_EQ(out[0], m.GetRepPoint(0, 0)->GetChild(0));
  EXPECT_EQ(out[2], m.GetRepPoint(1, 0)->GetChild(0));
  EXPECT_EQ(m.SerialCopy(&out, nullptr), 4);

  // Mode 3: smallest Fs and largest Pr per node, one entry when they agree
  // (here Pr = 100 Fs, so the largest Pr is the largest valid Fs).
  key.m_nShowMode = 3;
  EXPECT_EQ(m.SerialCopy(&out, &key), 3);
  EXPECT_EQ(out[0], m.GetRepPoint(0, 0)->GetChild(1));
  EXPECT_EQ(out[1], m.GetRepPoint(0, 0)->GetChild(0));
  EXPECT_EQ(out[2], m.GetRepPoint(1, 0)->GetChild(0));

  // Mode 1 keeps a registered child that is not representative; a
  // registered child is always valid for kind 0.
  m.GetRepPoint(0, 0)->GetChild(2)->SetABC(1);
  key.m_nShowMode = 1;
  EXPECT_EQ(m.SerialCopy(&out, &key), 3);
  EXPECT_EQ(out[2], m.GetRepPoint(0, 0)->GetChild(2));
  EXPECT_EQ(m.GetRepPoint(0, 0)->GetChild(2)->GetABC(), 1);

  // A registered child left out of a list loses its mark.
  CPtrArray partial;
  m.CheckOffHideRes(&partial);
  EXPECT_EQ(m.GetRepPoint(0, 0)->GetChild(2)->GetABC(), -1);
}

TEST(RepMeshTest, BackCalculationChildHiddenByFilterLosesItsMark) {
  CRepMesh m(1, 1);
  m.SetRepType(1);
  m.SetRepPoint(0, 0, Node(1, 0, 0, {1.1}));
  auto* c = static_cast<CRepPointGyaku*>(m.GetRepPoint(0, 0)->GetChild(0));
  c->m_C0 = 5;
  c->SetABC(0);
  CRepKeyGyaku key;
  key.m_gyakuFlag[0][0] = 1;
  key.m_gyakuRange[0][0] = 10;
  CPtrArray out;
  EXPECT_EQ(m.SerialCopy(&out, &key), 0);
  EXPECT_EQ(c->GetABC(), -1);
}

TEST(RepMeshTest, OneLevelInOneCell) {
  CRepKey key;
  CRepContour::bRightup = false;
  auto m = Cell(key, 1, 2, 1, 0);
  CRepPoint* c[4] = {m->GetRepPoint(0, 0), m->GetRepPoint(1, 0), m->GetRepPoint(1, 1), m->GetRepPoint(0, 1)};
  CRepContour* a = nullptr;
  CRepContour* b = nullptr;
  // Level 1: corner c0 (=1) counts as below; crossings at c0 on edge c0-c1
  // (t = 0) and at c2 on edge c1-c2 (t = (1-2)/(1-2) = 1).
  ASSERT_EQ(m->ContourGridPrimOne(1.0, c[0], c[1], c[2], c[3], &a, &b), 1);
  std::unique_ptr<CRepContour> ua(a);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(a->GetAt(0)->x, 0.0);
  EXPECT_EQ(a->GetAt(0)->y, 0.0);
  EXPECT_EQ(a->GetAt(1)->x, 1.0);
  EXPECT_EQ(a->GetAt(1)->y, 1.0);
  EXPECT_EQ(a->m_value, 1.0);
  // Level 1.5: crossings at (0.5, 0) on c0-c1 and (1, 0.5) on c1-c2.
  ASSERT_EQ(m->ContourGridPrimOne(1.5, c[0], c[1], c[2], c[3], &a, &b), 1);
  ua.reset(a);
  EXPECT_NEAR(a->GetAt(0)->x, 0.5, 1e-12);
  EXPECT_NEAR(a->GetAt(1)->y, 0.5, 1e-12);

  // Saddle 1.2, 1.0, 1.2, 1.0 at level 1.1: crossings X0 (0.5,0), X1 (1,0.5),
  // X2 (0.5,1), X3 (0,0.5); paired by the direction of the ground.
  auto s = Cell(key, 1.2, 1.0, 1.2, 1.0);
  CRepPoint* d[4] = {s->GetRepPoint(0, 0), s->GetRepPoint(1, 0), s->GetRepPoint(1, 1), s->GetRepPoint(0, 1)};
  for (bool right : {false, true}) {
    CRepContour::bRightup = right;
    ASSERT_EQ(s->ContourGridPrimOne(1.1, d[0], d[1], d[2], d[3], &a, &b), 2);
    std::unique_ptr<CRepContour> ua2(a), ub2(b);
    EXPECT_NEAR(a->GetAt(0)->x, 0.5, 1e-12);
    EXPECT_NEAR(a->GetAt(1)->x, right ? 0.0 : 1.0, 1e-12) << right;
    EXPECT_NEAR(b->GetAt(0)->x, right ? 1.0 : 0.5, 1e-12) << right;
  }
  CRepContour::bRightup = false;
}

TEST(RepMeshTest, LineContoursOfCells) {
  CRepKey key;
  key.m_bPaint = 0;
  // Flat cell: the first level 1.01 lies above the largest value.
  auto flat = Cell(key, 1.0, 1.0, 1.0, 1.0);
  CShapeArray* none = flat->CreateContour(&key);  // owned by the mesh
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetSize(), 0);
  // 1.0 .. 1.045 with pitch 0.01: levels 1.01 .. 1.04.
  auto m = Cell(key, 1.0, 1.045, 1.045, 1.0);
  CShapeArray* lines = m->CreateContour(&key);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines, m->GetContour());
  ASSERT_EQ(lines->GetSize(), 4);
  auto* first = dynamic_cast<CRepContour*>(lines->GetAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->m_value, 1.01, 1e-12);
  EXPECT_EQ(first->m_color, key.GetColor(first->m_value));
  EXPECT_EQ(m->GetContourKey(), 7);
  // No pitch, no contours.
  key.m_dPitch[0] = 0;
  EXPECT_EQ(m->CreateContour(&key), nullptr);
}

TEST(RepMeshTest, NegativeRestrainingForceLevels) {
  CRepKey key;
  key.m_nContourItem = 1;
  key.m_bPaint = 0;
  // Pr = 100 Fs: corners -30, -20, -20, -30; pitch 5; the first level is
  // -30 itself (trunc(-30/5) * 5, no extra pitch below zero): -30, -25.
  auto m = Cell(key, -0.3, -0.2, -0.2, -0.3);
  CShapeArray* lines = m->CreateContour(&key);
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->GetSize(), 2);
  // Level -30 runs along the low edge from c0 to c3 (corners on the level
  // count as below it); -25 crosses the middle of the cell.
  auto* low = static_cast<CRepContour*>(lines->GetAt(0));
  EXPECT_EQ(low->m_value, -30.0);
  EXPECT_EQ(low->GetAt(0)->x, 0.0);
  EXPECT_EQ(low->GetAt(1)->x, 0.0);
  auto* mid = static_cast<CRepContour*>(lines->GetAt(1));
  EXPECT_EQ(mid->m_value, -25.0);
  EXPECT_NEAR(mid->GetAt(0)->x, 0.5, 1e-12);
}

TEST(RepMeshTest, PaintedBandsTakeTheColourOfTheirLowerLevel) {
  CRepKey key;
  key.m_nContourItem = 1;
  key.m_bPaint = 1;
  key.m_dPitch[1] = 10;
  // Pr scale 20 (red) .. -20 (blue), middle 0 green.
  const double levels[5] = {20, 10, 0, -10, -20};
  const COLORREF colors[5] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255)};
  for (int i = 0; i < 5; ++i) {
    key.m_dLevel[1][i] = levels[i];
    key.m_color[1][i] = colors[i];
  }
  // Corners Pr -15, 5, 5, -15: levels -10 and 0 cut the cell into three
  // vertical bands: [-15, -10], [-10, 0], [0, 5].
  auto m = Cell(key, -0.15, 0.05, 0.05, -0.15);
  CShapeArray* bands = m->CreateContour(&key);
  ASSERT_NE(bands, nullptr);
  ASSERT_EQ(bands->GetSize(), 3);
  int seen = 0;
  for (CShape* s : *bands) {
    auto* p = dynamic_cast<CPolygon*>(s);
    ASSERT_NE(p, nullptr);
    double minX = 1e9;
    for (int i = 0; i < p->GetSize(); ++i) minX = std::min(minX, p->GetAt(i)->x);
    // Band lower values: -15 rounds to -20 (blue); -10 lies on a level and
    // stays -10 (cyan); 0 stays 0 (green).
    if (minX < 0.1) {
      EXPECT_EQ(p->GetPaintColor(), RGB(0, 0, 255));
      seen |= 1;
    } else if (minX < 0.5) {
      EXPECT_EQ(p->GetPaintColor(), RGB(0, 255, 255)) << "band starting on level -10";
      seen |= 2;
    } else {
      EXPECT_EQ(p->GetPaintColor(), RGB(0, 255, 0));
      seen |= 4;
    }
  }
  EXPECT_EQ(seen, 7);
}

// A pitch far finer than any the contour dialog gives (1e-12, where the
// walk of the levels from the cell's least value used to run 10,000 / pitch
// times a cell and overflow its count) paints at once: a cell below the
// colour scale as one band of the scale's first colour, a cell across the
// scale (a million levels in it) unpainted as past the shape limit; a
// pitch of the dialog's sizes paints as it did.
TEST(RepMeshTest, APitchFarFinerThanTheScalePaintsAtOnce) {
  CRepKey key;
  key.m_bPaint = 1;
  key.m_dPitch[0] = 1e-12;
  // Fs scale 1.0 (red) .. 1.25 (blue), levels that binary fractions hold.
  const double levels[5] = {1.0, 1.0625, 1.125, 1.1875, 1.25};
  for (int i = 0; i < 5; ++i) key.m_dLevel[0][i] = levels[i];
  auto below = Cell(key, 0.5, 0.6, 0.6, 0.5);
  CShapeArray* one = below->CreateContour(&key);
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->GetSize(), 1);
  auto* band = dynamic_cast<CPolygon*>(one->GetAt(0));
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->GetPaintColor(), key.m_color[0][0]);
  auto across = Cell(key, 0.75, 1.5, 1.5, 0.75);
  CShapeArray* none = across->CreateContour(&key);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetSize(), 0);
  auto above = Cell(key, 1.5, 1.6, 1.6, 1.5);
  CShapeArray* top = above->CreateContour(&key);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->GetSize(), 1);
  EXPECT_EQ(static_cast<CPolygon*>(top->GetAt(0))->GetPaintColor(), key.m_color[0][4]);
  // Pitch 0.125 over 0.75 .. 1.5: the first level 0.125 · trunc(6) + 0.125
  // = 0.875, then 1.0, 1.125, 1.25, 1.375; the three of the scale cut the
  // cell into four bands.
  key.m_dPitch[0] = 0.125;
  CShapeArray* bands = across->CreateContour(&key);
  ASSERT_NE(bands, nullptr);
  EXPECT_EQ(bands->GetSize(), 4);
}

// A large mesh dropped with several search threads is deleted on them: the
// blocks of its trials' surfaces go back to the threads that make the next
// search's trials, not onto the calling thread's free list, where the trials
// of every threaded search would otherwise pile up. 20 x 20 nodes (over the
// 256 from which the threads take part), two trials each, two points per
// trial's surface: 20 * 20 * 2 * 2 = 1,600 point blocks.
TEST(RepMeshTest, ALargeMeshIsDroppedOnTheSearchThreads) {
  const int before = SearchThreadSetting();
  const struct {
    int threads;
    size_t onThisThread;  // point blocks the calling thread's list gains
  } cases[] = {{1, 1600}, {4, 0}};
  for (const auto& t : cases) {
    SetSearchThreads(t.threads);
    CRepMesh m(20, 20);
    for (int ix = 0; ix < 20; ++ix)
      for (int iy = 0; iy < 20; ++iy) m.SetRepPoint(ix, iy, Node(0, ix, iy, {1.1, 1.2}));
    const size_t free = BlockPool<CDPoint>::FreeBlocks();
    m.Init();
    EXPECT_EQ(BlockPool<CDPoint>::FreeBlocks() - free, t.onThisThread) << t.threads << " threads";
    EXPECT_EQ(m.GetSizeX(), 0);
    EXPECT_FALSE(m.IsSucceed());
  }
  SetSearchThreads(before);
}

// A value as its bits.
std::string Bits(double v) { return std::to_string(std::bit_cast<std::uint64_t>(v)) + " "; }

// The walks over a large mesh (its typical trials chosen, its trials listed,
// the marks of unlisted ones cleared, its contours drawn) spread over the
// search threads and give what one thread gives, item for item and in the
// same order: 20 x 17 nodes (over the 256 from which the threads take part),
// three trials each with Fs and Pr varying over the mesh, one trial in nine
// registered A.
std::string MeshWalks(int threads) {
  const int before = SearchThreadSetting();
  SetSearchThreads(threads);
  CRepMesh m(20, 17);
  for (int ix = 0; ix < 20; ++ix)
    for (int iy = 0; iy < 17; ++iy) {
      const double f = 1 + 0.4 * std::sin(0.7 * ix) * std::cos(0.45 * iy);
      m.SetRepPoint(ix, iy, Node(0, ix, iy, {f + 0.02, f, f + 0.05 * ((ix + iy) % 3)}));
      if ((ix * 17 + iy) % 9 == 0) m.GetRepPoint(ix, iy)->GetChild(2)->SetABC(0);
    }
  std::string out;
  auto name = [&](const void* p) {
    for (int ix = 0; ix < 20; ++ix)
      for (int iy = 0; iy < 17; ++iy)
        for (int i = 0; i < 3; ++i)
          if (m.GetRepPoint(ix, iy)->GetChild(i) == p)
            return std::to_string(ix) + "," + std::to_string(iy) + "," + std::to_string(i) + " ";
    return std::string("? ");
  };
  auto shapes = [&](CShapeArray* a) {
    for (CShape* s : *a) {
      for (int i = 0; i < s->GetSize(); ++i) out += Bits(s->GetAt(i)->x) + Bits(s->GetAt(i)->y);
      if (auto* p = dynamic_cast<CPolygon*>(s)) out += " c" + std::to_string(p->GetPaintColor());
      if (auto* l = dynamic_cast<CRepContour*>(s)) out += " l" + std::to_string(l->m_color) + Bits(l->m_value);
      out += "\n";
    }
  };
  CRepKey key;
  key.m_filtFlag[REPKEY_FS][0] = 1;
  key.m_filtRange[REPKEY_FS][1] = 1.3;
  key.m_dPitch[0] = 0.1;
  for (int paint = 0; paint < 2; ++paint) {
    key.m_bPaint = paint;
    shapes(m.CreateContour(&key));
  }
  for (int ix = 0; ix < 20; ++ix)
    for (int iy = 0; iy < 17; ++iy) out += Bits(m.GetRepPoint(ix, iy)->m_Fs[0]);
  out += "\n";
  CPtrArray list;
  for (int mode : {0, 3}) {
    key.m_nShowMode = mode;
    m.SerialCopy(&list, &key);
    for (void* p : list) out += name(p);
    out += "\n";
  }
  for (int ix = 0; ix < 20; ++ix)
    for (int iy = 0; iy < 17; ++iy) out += std::to_string(m.GetRepPoint(ix, iy)->GetChild(2)->GetABC());
  SetSearchThreads(before);
  return out;
}

TEST(RepMeshTest, ALargeMeshIsWalkedOnTheSearchThreadsInTheOrderOfOne) {
  const std::string one = MeshWalks(1);
  // Both contour kinds drew something, and the filters left some trials out.
  EXPECT_NE(one.find(" c"), std::string::npos);
  EXPECT_NE(one.find(" l"), std::string::npos);
  EXPECT_NE(one.find("-1"), std::string::npos);
  for (int threads : {2, 8}) EXPECT_EQ(MeshWalks(threads), one) << threads << " threads";
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
