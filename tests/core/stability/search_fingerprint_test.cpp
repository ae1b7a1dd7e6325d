// The repeated searches on the cut of tests/support/cut_section.h give
// exactly the trials they gave when these fingerprints were taken: every
// stored trial's centre, radius, safety factors and required forces bit for
// bit, and its force sums, depth and slip surface too. Circles of the radius
// and depth searches (with and without secondary tracking), straight lines,
// the five strata and a homogeneous soil, and more loads. Changes that only
// make the search cheaper must leave all of them as they are, and so must
// the worker threads the searches split their trials over: every
// fingerprint is taken at 1, 2 and 8 threads. (The value hashes were taken
// again when the trials whose mass does not slide, ΣT ≤ 0, lost the ratio
// that had stood as their Fs, and their Pr.)
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_threads.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"
#include "tests/support/search_threads_setting.h"

namespace {

// The thread counts every search here runs at.
constexpr int kThreadCounts[] = {1, 2, 8};

using testutil::ScopedSearchThreads;

// The circle path switched on or off for one scope: off, every circle goes
// the general way (on the workers, through their own copies of the case).
class ScopedCirclePath {
 public:
  explicit ScopedCirclePath(bool on) : m_old(circle::PathEnabled()) { circle::SetPathEnabled(on); }
  ~ScopedCirclePath() { circle::SetPathEnabled(m_old); }
  ScopedCirclePath(const ScopedCirclePath&) = delete;
  ScopedCirclePath& operator=(const ScopedCirclePath&) = delete;

 private:
  bool m_old;
};

// FNV-1a over the bit patterns of the values fed in.
class Fnv {
 public:
  void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) m_h = (m_h ^ (v & 0xFF)) * 0x100000001B3ull;
  }
  std::uint64_t Value() const { return m_h; }

 private:
  std::uint64_t m_h = 0xCBF29CE484222325ull;
};

struct Fingerprint {
  int trials = 0;
  double minFs = 9e32;
  std::uint64_t values = 0;    // centre, radius, Fs and Pr of both cases
  std::uint64_t surfaces = 0;  // depth, force sums and the slip-surface vertices
  int children = 0;            // child searches of the secondary tracking
  int activePolygon = -1;      // the strata's active polygon after the search
};

// Every trial of a mesh, node by node, with its node's position and
// typical trial: the walk of the meshes, independent of the result list.
void AddMesh(Fnv& h, const CRepMesh* mesh) {
  if (!mesh) return;
  h.Add(static_cast<std::uint64_t>(mesh->GetSizeX()));
  h.Add(static_cast<std::uint64_t>(mesh->GetSizeY()));
  for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
    for (int iy = 0; iy < mesh->GetSizeY(); ++iy) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      if (!node) continue;
      h.Add(node->GetPoint().x);
      h.Add(node->GetPoint().y);
      h.Add(static_cast<std::uint64_t>(node->GetChildSize()));
      for (int i = 0; i < node->GetChildSize(); ++i) {
        const CRepPoint* p = node->GetChild(i);
        for (double v : {p->GetRadius(), p->GetDepth(), p->m_Fs[0], p->m_Fs[1], p->m_Pr[0], p->m_Pr[1], p->m_S[0],
                         p->m_S[1], p->m_T[0], p->m_T[1]})
          h.Add(v);
        const CSpSuberiWork* slide = p->GetSlide();
        for (int k = 0; slide && k < slide->GetSize(); ++k) {
          h.Add(slide->GetAt(k)->x);
          h.Add(slide->GetAt(k)->y);
        }
      }
    }
}

using Setup = void (*)(cut_section::Section&);

// cancelAt: the message pump (1, 2, ...) during which the user presses the
// progress window's cancel; 0 for none.
Fingerprint Search(const cut_section::Grid& grid, cut_section::Soil soil = cut_section::Soil::kFiveStrata,
                   const Setup& setup = nullptr, bool lines = false, std::uint64_t* meshes = nullptr,
                   int cancelAt = 0) {
  plat::ScopedHeadlessUi ui;
  ui->ScriptProgressCancel(cancelAt);
  cut_section::Section section(grid, soil);
  if (setup) setup(section);
  CRepEngine* e = section.Engine();
  EXPECT_TRUE(lines ? e->CalcLineLoop(nullptr, section.c.get()) : e->CalcLoop(nullptr, section.c.get()));
  Fingerprint f;
  f.trials = e->GetTotalSize();
  if (auto* ground = dynamic_cast<CSpTikei*>(section.c->GetShape(SHAPE_PLANNED_GROUND, 0)))
    f.activePolygon = ground->GetPolyArray()->GetActiveShapeId();
  Fnv values, surfaces;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    const CRepPoint* p = e->GetSerialAt(i);
    const double fs = p->GetFs(0);
    if (fs != NO_VALUE) f.minFs = std::min(f.minFs, fs);
    for (double v : {p->GetPoint().x, p->GetPoint().y, p->GetRadius(), p->m_Fs[0], p->m_Fs[1], p->m_Pr[0],
                     p->m_Pr[1]})
      values.Add(v);
    for (double v : {p->GetDepth(), p->m_S[0], p->m_S[1], p->m_T[0], p->m_T[1]}) surfaces.Add(v);
    const CSpSuberiWork* slide = p->GetSlide();
    surfaces.Add(static_cast<std::uint64_t>(slide ? slide->GetSize() : -1));
    for (int k = 0; slide && k < slide->GetSize(); ++k) {
      surfaces.Add(slide->GetAt(k)->x);
      surfaces.Add(slide->GetAt(k)->y);
    }
  }
  f.values = values.Value();
  f.surfaces = surfaces.Value();
  if (meshes) {
    Fnv m;
    AddMesh(m, e->GetResultMesh());
    if (const CRepArray* children = e->GetChildMesh())
      for (int i = 0; i < children->GetSize(); ++i, ++f.children)
        AddMesh(m, static_cast<const CArcSetRadius*>(children->GetAt(i))->GetResultMesh());
    *meshes = m.Value();
  }
  return f;
}

struct Expected {
  const char* name;
  cut_section::Grid grid;
  int trials;
  double minFs;
  std::uint64_t values;
  std::uint64_t surfaces;
};

TEST(SearchFingerprint, TrialsOfTheCutAreUnchanged) {
  // Grids of the benchmark's extent at coarser pitches (fractional ones
  // too, so centres and radii fall between whole metres), and a corner of
  // its full grid where the circles cut every stratum and the water line.
  const Expected cases[] = {
      {"pitch 3, radii by 2", {20, 59, 3, 22, 61, 3, 12, 31, 2}, 587, 0.91800000000000026, 0x60280d9f5d0bf987ull,
       0x03e66be69a482010ull},
      {"pitch 2.5, radii by 1.5", {20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5}, 1050, 0.91600000000000026,
       0x5eebbc7c7dd40c93ull, 0xa76e6608716fd518ull},
      {"full pitch near the toe", {30, 39, 1, 22, 31, 1, 12, 31, 1}, 1713, 0.91000000000000025,
       0xac22ac9b23df274aull, 0xa0cbaacb9e09924bull},
  };
  // The general way gives what the circle path gives, bit for bit, at
  // every thread count too.
  for (bool path : {true, false})
    for (const Expected& x : cases)
      for (int threads : kThreadCounts) {
        SCOPED_TRACE(std::string(x.name) + ", threads " + std::to_string(threads) + (path ? "" : ", general way"));
        ScopedCirclePath way(path);
        ScopedSearchThreads scope(threads);
        const Fingerprint f = Search(x.grid);
        EXPECT_EQ(f.trials, x.trials);
        EXPECT_EQ(f.minFs, x.minFs);
        EXPECT_EQ(f.values, x.values);
        EXPECT_EQ(f.surfaces, x.surfaces);
      }
}

struct Variant {
  const char* name;
  cut_section::Grid grid;
  cut_section::Soil soil;
  Setup setup;
  bool lines;
  int trials;
  double minFs;
  std::uint64_t values;
  std::uint64_t surfaces;
  std::uint64_t meshes;
};

// The depth search (kind 1) over the grid, depths r0..r1 by dr.
void DepthSearch(cut_section::Section& s) { cut_section::DepthSearch(s.Engine()); }

// Outer tracking twice and the half-pitch refinement.
void Tracking(cut_section::Section& s) { cut_section::Tracking(s.Engine()); }

// Straight lines rising from the toe and from the bench below it.
void LineSearch(cut_section::Section& s) { cut_section::LineSearch(s); }

// The value hashes hold the required restraining force, which is negative
// where a surface is safe: such values round to the multiple below (round
// down) or above (round up), as the unit rules ask of negative values.
TEST(SearchFingerprint, TrialsOfOtherSearchesAreUnchanged) {
  using cut_section::Soil;
  const cut_section::Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const Variant cases[] = {
      {"homogeneous soil", coarse, Soil::kHomogeneous, nullptr, false,
       587, 1.1510000000000002, 0xb30ee0faa99408c7ull, 0x3cdd47ef29de85a5ull, 0x6cee4f2fcbee461cull},
      {"depth search", coarse, Soil::kFiveStrata, DepthSearch, false,
       1578, 0.94700000000000017, 0x032332c365726d75ull, 0x17ab5669780e38efull, 0x75f845fc5591fe95ull},
      {"secondary tracking", {30, 45, 3, 22, 37, 3, 12, 31, 2}, Soil::kFiveStrata, Tracking, false,
       464, 0.91600000000000026, 0xa81ae2e7a8312fd3ull, 0x2093aecf4e79741aull, 0x6056684ca280b2e7ull},
      {"more loads", coarse, Soil::kFiveStrata, cut_section::MoreLoads, false,
       587, 0.93100000000000027, 0xd6f416329ff42b4dull, 0x889a1928468c8423ull, 0xcb1ea1f95b0afa94ull},
      {"straight lines", coarse, Soil::kFiveStrata, LineSearch, true,
       11, 1.7440000000000004, 0xcc15eddaa801928bull, 0x20a6b9b1a9740475ull, 0x1ce67fb3e8d65decull},
  };
  for (bool path : {true, false})
    for (const Variant& x : cases)
      for (int threads : kThreadCounts) {
        SCOPED_TRACE(std::string(x.name) + ", threads " + std::to_string(threads) + (path ? "" : ", general way"));
        ScopedCirclePath way(path);
        ScopedSearchThreads scope(threads);
        std::uint64_t meshes = 0;
        const Fingerprint f = Search(x.grid, x.soil, x.setup, x.lines, &meshes);
        EXPECT_GT(f.trials, 0);
        EXPECT_EQ(f.trials, x.trials);
        EXPECT_EQ(f.minFs, x.minFs);
        EXPECT_EQ(f.values, x.values);
        EXPECT_EQ(f.surfaces, x.surfaces);
        EXPECT_EQ(meshes, x.meshes);
        EXPECT_EQ(f.children > 0, x.setup == Tracking ? 1 : 0);
      }
}

// What the circle path counted and what a cancel leaves: the same at every
// thread count; a cancel after a few centres keeps exactly the centres a
// single loop would have kept. With the path's reference stages (every piece
// sliced the general way) each worker hands its centre back to the calling
// thread, which searches it while the workers wait: the same again.
TEST(SearchFingerprint, CountsAndCancelAreThoseOfOneThread) {
  struct Run {
    Fingerprint f;
    std::uint64_t meshes = 0;
    circle::PathCounters counts;
  };
  const cut_section::Grid toe{30, 39, 1, 22, 31, 1, 12, 31, 1};
  auto run = [&](int threads, int cancelAt, bool reference) {
    ScopedSearchThreads scope(threads);
    circle::ResetPathCounters();
    circle::SetReferenceStages(reference);
    Run r;
    r.f = Search(toe, cut_section::Soil::kFiveStrata, nullptr, false, &r.meshes, cancelAt);
    circle::SetReferenceStages(false);
    r.counts = circle::PathTotals();
    return r;
  };
  for (bool reference : {false, true})
    for (int cancelAt : {0, 7}) {
      const Run one = run(1, cancelAt, reference);
      EXPECT_GT(one.f.trials, 0);
      if (cancelAt == 0) {
        EXPECT_EQ(one.f.trials, 1713);
      } else {
        EXPECT_LT(one.f.trials, 1713);
      }
      if (reference) {
        EXPECT_GT(one.counts.sliceFallbacks, 0);
      }
      for (int threads : {2, 8}) {
        SCOPED_TRACE("cancel at pump " + std::to_string(cancelAt) + ", threads " + std::to_string(threads) +
                     (reference ? ", reference stages" : ""));
        const Run many = run(threads, cancelAt, reference);
        EXPECT_EQ(many.f.trials, one.f.trials);
        EXPECT_EQ(many.f.minFs, one.f.minFs);
        EXPECT_EQ(many.f.values, one.f.values);
        EXPECT_EQ(many.f.surfaces, one.f.surfaces);
        EXPECT_EQ(many.meshes, one.meshes);
        EXPECT_EQ(many.f.activePolygon, one.f.activePolygon);
        const circle::PathCounters& a = one.counts;
        const circle::PathCounters& b = many.counts;
        EXPECT_EQ(b.runs, a.runs);
        EXPECT_EQ(b.pathRuns, a.pathRuns);
        EXPECT_EQ(b.circles, a.circles);
        EXPECT_EQ(b.cut, a.cut);
        EXPECT_EQ(b.cutFallbacks, a.cutFallbacks);
        EXPECT_EQ(b.depthObjects, a.depthObjects);
        EXPECT_EQ(b.sliceFallbacks, a.sliceFallbacks);
        EXPECT_EQ(b.pathTrials, a.pathTrials);
        EXPECT_EQ(b.trials, a.trials);
        EXPECT_EQ(b.lastRefusal, circle::Refusal::kNone);
      }
    }
}

}  // namespace
