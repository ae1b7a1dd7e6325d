// The repeated circle search on the cut of tests/support/cut_section.h gives
// exactly the trials it gave when these fingerprints were taken: every stored
// trial's centre, radius, safety factors and required forces bit for bit, and
// its force sums, depth and slip surface too. Changes that only make the
// search cheaper must leave all of them as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

namespace {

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
};

Fingerprint Search(const cut_section::Grid& grid) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section section(grid);
  CRepEngine* e = section.Engine();
  EXPECT_TRUE(e->CalcLoop(nullptr, section.c.get()));
  Fingerprint f;
  f.trials = e->GetTotalSize();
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
      {"pitch 3, radii by 2", {20, 59, 3, 22, 61, 3, 12, 31, 2}, 587, 0.91800000000000026, 0xcc8b9e98f762dd91ull,
       0x03e66be69a482010ull},
      {"pitch 2.5, radii by 1.5", {20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5}, 1050, 0.91600000000000026,
       0x53cecf7761ed9ce0ull, 0xa76e6608716fd518ull},
      {"full pitch near the toe", {30, 39, 1, 22, 31, 1, 12, 31, 1}, 1713, 0.91000000000000025,
       0xac22ac9b23df274aull, 0xa0cbaacb9e09924bull},
  };
  for (const Expected& x : cases) {
    SCOPED_TRACE(x.name);
    const Fingerprint f = Search(x.grid);
    EXPECT_EQ(f.trials, x.trials);
    EXPECT_EQ(f.minFs, x.minFs);
    EXPECT_EQ(f.values, x.values);
    EXPECT_EQ(f.surfaces, x.surfaces);
  }
}

}  // namespace
