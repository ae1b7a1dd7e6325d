// The circle path's calculation against the general one: for every trial a
// search stores, the slice list is built as the search builds it, its plain
// records are taken before the calculation, and circle::Calc must put into a
// plain result point exactly (bit for bit) the safety factors, required
// forces and force sums that SearchValues::Compute puts there, and must pass
// or refuse the trial's strata as CRepEngine::CheckNotStratum2 does.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/geometry/unit_filter.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/circle/circle_calc.h"
#include "core/stability/circle/circle_types.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_values.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

namespace {

using cut_section::Soil;

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The first value of the two points that differs, empty when none does.
std::string DiffValues(const CRepPoint& a, const CRepPoint& b) {
  const struct {
    const char* name;
    const double* x;
    const double* y;
  } arrays[] = {{"Fs", a.m_Fs, b.m_Fs}, {"Pr", a.m_Pr, b.m_Pr}, {"S", a.m_S, b.m_S}, {"T", a.m_T, b.m_T}};
  for (const auto& v : arrays)
    for (int k = 0; k < 2; ++k)
      if (!Same(v.x[k], v.y[k])) {
        std::ostringstream s;
        s.precision(17);
        s << v.name << "[" << k << "]: " << v.x[k] << " vs " << v.y[k];
        return s.str();
      }
  return {};
}

// The slice list of a piece as SearchValues::Compute builds it, and its
// records taken right after building.
struct Built {
  CSliceList list;
  circle::Slices records;
  Built() {
    list.SetCorrectSlip(false);
    list.SetSteadySection(true);
  }
  bool Of(CCase* c, CSpSuberiWork& piece) {
    c->SetSuberiRep(piece.TransSpSlide(0xFFFFFFFFu));
    if (list.CreateSlice(c, nullptr, nullptr, nullptr) == 0) return false;
    circle::SlicesOf(list, &records);
    return true;
  }
};

using Setup = void (*)(cut_section::Section&);

// The clay layer gains strength with depth below 8 m (C0 + k (8 - y)).
void StrengthIncrease(cut_section::Section& s) {
  auto* strata = static_cast<CSpTikei*>(s.c->GetShape(SHAPE_PLANNED_GROUND, 0))->GetPolyArray();
  CTisoProp& clay = *static_cast<CSpTisoPoly*>(strata->GetAt(2))->GetPropPtr();
  clay.m_bUseCoef = 1;
  clay.m_c0 = 20;
  clay.m_coefK = 2.5;
  clay.m_baseLevel = 8;
}

// The temporary condition: its own loads, no earthquake values.
void Temporary(cut_section::Section& s) { s.c->GetStg1EnginePtr()->Model = 1; }

void LinesWithIncrease(cut_section::Section& s) {
  cut_section::LineSearch(s);
  StrengthIncrease(s);
}

// The program-wide switches of the calculation: U no larger than N, the
// required force by division, and the rounding of values, of safety factors
// and of required forces (up, down, half up).
struct Switches {
  int nu0 = 0, divide = 0;
  int round = CUnitFilter::ROUND_HALF_UP, roundFs = CUnitFilter::ROUND_HALF_UP, roundPr = CUnitFilter::ROUND_HALF_UP;
};

class ScopedSwitches {
 public:
  explicit ScopedSwitches(const Switches& s)
      : m_old{CCase::IsNU0(), CCase::IsSikiBunbo(), CUnitFilter::GetRoundType(), CUnitFilter::GetRoundTypeFs(),
              CUnitFilter::GetRoundTypePr()} {
    Set(s);
  }
  ~ScopedSwitches() { Set(m_old); }
  ScopedSwitches(const ScopedSwitches&) = delete;
  ScopedSwitches& operator=(const ScopedSwitches&) = delete;

 private:
  static void Set(const Switches& s) {
    CCase::SetNU0(s.nu0);
    CCase::SetSikiBunbo(s.divide);
    CUnitFilter::SetRoundType(s.round);
    CUnitFilter::SetRoundTypeFs(s.roundFs);
    CUnitFilter::SetRoundTypePr(s.roundPr);
  }
  Switches m_old;
};

struct SearchRun {
  const char* name;
  cut_section::Grid grid;
  Soil soil;
  int method;
  int quake;
  int water;
  Setup setup;
  Switches switches;
  bool lines = false;  // a search of straight lines (straight slice bases)
};

TEST(CircleCalc, EveryStoredTrialGetsTheGeneralValuesBitForBit) {
  const cut_section::Grid coarse{20, 59, 3, 22, 61, 3, 12, 31, 2};
  const cut_section::Grid finer{20, 59, 2.5, 22, 61, 2.5, 12, 31, 1.5};
  const cut_section::Grid toe{30, 39, 1, 22, 31, 1, 12, 31, 1};
  const SearchRun runs[] = {
      {"five strata, method 0", coarse, Soil::kFiveStrata, 0, 1, 1, nullptr, {}},
      {"five strata, method 1, more loads", coarse, Soil::kFiveStrata, 1, 1, 1, cut_section::MoreLoads, {}},
      {"five strata, method 2, no earthquake", finer, Soil::kFiveStrata, 2, 0, 1, nullptr, {}},
      {"five strata, method 2, more loads, dry", coarse, Soil::kFiveStrata, 2, 1, 0, cut_section::MoreLoads, {}},
      {"toe at full pitch, method 1", toe, Soil::kFiveStrata, 1, 1, 1, nullptr, {}},
      {"homogeneous, method 0, dry, no earthquake", coarse, Soil::kHomogeneous, 0, 0, 0, nullptr, {}},
      {"homogeneous, method 1", coarse, Soil::kHomogeneous, 1, 1, 1, cut_section::MoreLoads, {}},
      {"strength increase, U up to N, division", coarse, Soil::kFiveStrata, 0, 1, 1, StrengthIncrease, {1, 1}},
      {"method 1, U up to N", toe, Soil::kFiveStrata, 1, 1, 1, cut_section::MoreLoads, {1, 0}},
      {"values down, factors and forces up", coarse, Soil::kFiveStrata, 0, 1, 1, cut_section::MoreLoads,
       {0, 0, CUnitFilter::ROUND_DOWN, CUnitFilter::ROUND_UP, CUnitFilter::ROUND_UP}},
      {"values up, factors and forces down, division", finer, Soil::kHomogeneous, 1, 1, 1, nullptr,
       {0, 1, CUnitFilter::ROUND_UP, CUnitFilter::ROUND_DOWN, CUnitFilter::ROUND_DOWN}},
      {"temporary condition", coarse, Soil::kFiveStrata, 0, 1, 1, Temporary, {}},
      {"straight lines, method 0", coarse, Soil::kFiveStrata, 0, 1, 1, cut_section::LineSearch, {}, true},
      {"straight lines, method 1, strength increase", coarse, Soil::kFiveStrata, 1, 0, 1, LinesWithIncrease, {},
       true},
  };
  for (const SearchRun& run : runs) {
    SCOPED_TRACE(run.name);
    plat::ScopedHeadlessUi ui;
    ScopedSwitches switches(run.switches);
    cut_section::Section section(run.grid, run.soil);
    CCase* c = section.c.get();
    c->SetKeisanSiki(run.method);
    c->SetQuake(run.quake);
    c->SetSuiatu1(run.water);
    if (run.setup) run.setup(section);
    CRepEngine* e = section.Engine();
    ASSERT_TRUE(run.lines ? e->CalcLineLoop(nullptr, c) : e->CalcLoop(nullptr, c));
    ASSERT_GT(e->GetSerialSize(), 0);

    const int stage = c->GetCurStage();
    circle::Calc calc(c, e, stage);
    ASSERT_TRUE(calc.Usable());
    CCalcDriver driver;
    driver.CreateCalc(c);
    SearchValues general(c, e, &driver, nullptr, 0);
    Built built;
    int compared = 0, quakeValues = 0;
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      const CRepPoint* stored = e->GetSerialAt(i);
      SCOPED_TRACE(i);
      ASSERT_TRUE(stored->GetSlide());
      ASSERT_TRUE(built.Of(c, *stored->GetSlide()));
      ASSERT_EQ(calc.PassesStrata(built.records), e->CheckNotStratum2(&built.list));
      std::unique_ptr<CSpSuberiWork> piece(static_cast<CSpSuberiWork*>(stored->GetSlide()->Copy()));
      std::unique_ptr<CRepPoint> want(general.Compute(piece.get(), stored->GetPoint(), stored->GetRadius(), 0));
      ASSERT_TRUE(want);
      std::unique_ptr<CRepPoint> got(CRepPoint::CreateRepPoint(0));
      calc.Fill(built.records, got.get());
      ASSERT_EQ(DiffValues(*got, *want), "");
      // The search stored the same values.
      ASSERT_EQ(DiffValues(*got, *stored), "");
      ++compared;
      if (want->m_Fs[1] != NO_VALUE) ++quakeValues;
    }
    EXPECT_EQ(compared, e->GetSerialSize());
    EXPECT_EQ(quakeValues > 0, run.quake != 0 && run.setup != Temporary);
  }
}

// A lens of the gravel's soil inside the sand and clay under the crest
// (index 5 of the strata): deeper circles pass under it, so that it lies
// above the base of their slices without being the stratum of any base.
void GravelLens(cut_section::Section& s) {
  auto* strata = static_cast<CSpTikei*>(s.c->GetShape(SHAPE_PLANNED_GROUND, 0))->GetPolyArray();
  auto* lens = new CSpTisoPoly;
  const double xs[] = {26, 34, 38, 33, 26}, ys[] = {12, 13, 11, 8, 12};
  for (int k = 0; k < 5; ++k) lens->Add(xs[k], ys[k]);
  *lens->GetPropPtr() = *static_cast<CSpTisoPoly*>(strata->GetAt(3))->GetPropPtr();
  strata->Add(lens);
}

// A stratum that slip surfaces must not pass: trials whose base lies in it
// are refused, the others pass, as the engine's own test decides (the
// stratum of a slice is that of its base, not of a line above it).
TEST(CircleCalc, StrataTestAgreesWithTheEngine) {
  const struct {
    const char* name;
    void (*setup)(cut_section::Section&);
    int flagged;  // index of the stratum that must not be passed
  } cases[] = {
      {"the gravel between -6 m and 4 m", nullptr, 3},
      {"a lens above the bases of deeper circles", GravelLens, 5},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    plat::ScopedHeadlessUi ui;
    cut_section::Section section(cut_section::Grid{20, 59, 3, 22, 61, 3, 12, 31, 2});
    if (x.setup) x.setup(section);
    CCase* c = section.c.get();
    CRepEngine* e = section.Engine();
    ASSERT_TRUE(e->CalcLoop(nullptr, c));
    circle::Calc calc(c, e, c->GetCurStage());
    // The run sets the flags after its calculation objects are made.
    auto* strata = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0))->GetPolyArray();
    static_cast<CSpTisoPoly*>(strata->GetAt(x.flagged))->GetPropPtr()->m_bNoPass = 1;
    Built built;
    int passed = 0, refused = 0;
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      ASSERT_TRUE(built.Of(c, *e->GetSerialAt(i)->GetSlide()));
      const bool passes = e->CheckNotStratum2(&built.list);
      ASSERT_EQ(calc.PassesStrata(built.records), passes) << i;
      ++(passes ? passed : refused);
    }
    EXPECT_GT(passed, 0);
    EXPECT_GT(refused, 0);
  }
}

// The cases the circle path leaves to the general calculation.
TEST(CircleCalc, UsableOnlyWhereTheValuesAreWorkedOutHere) {
  const struct {
    const char* name;
    int method;
    bool entered;  // the analysis values are entered and the case is not a search
    bool usable;
  } cases[] = {
      {"method 0", 0, false, true},
      {"method 2", 2, false, true},
      {"unknown method", 3, false, false},
      {"entered analysis values", 0, true, false},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    cut_section::Section section;
    CCase* c = section.c.get();
    c->SetKeisanSiki(x.method);
    if (x.entered) {
      c->SetRepeatCase(0);
      c->SetInpKaiseki(1);
    }
    EXPECT_EQ(circle::Calc(c, section.Engine(), c->GetCurStage()).Usable(), x.usable);
  }
  EXPECT_FALSE(circle::Calc(nullptr, nullptr, 1).Usable());
}

}  // namespace
