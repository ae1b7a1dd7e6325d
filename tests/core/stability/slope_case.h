// A design case for the slice and calculation tests: a planned ground
// (0,10)-(10,10)-(20,0)-(30,0) over closed stratum polygons with given soil
// constants, a slip surface, optionally a water line and loads, and a mirror
// of the whole section about x = 0. Helpers keep the class-wide settings the
// tests change and put them back.
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/water_line.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"

namespace slope_test {

struct XY {
  double x;
  double y;
};

using Points = std::vector<XY>;

struct Soil {
  const char* name = "砂質土層";
  double gammaT = 18.0;
  double gammaSat = 20.0;
  double c = 10.0;
  double phi = 30.0;
};

inline void SetPoints(CShape* s, const Points& pts) {
  s->DeleteAll();
  for (const XY& p : pts) s->Add(p.x, p.y);
}

// A closed stratum polygon (the last vertex repeats the first).
inline CSpTisoPoly* Polygon(const Points& pts, const Soil& soil) {
  auto* poly = new CSpTisoPoly;
  for (const XY& p : pts) poly->Add(p.x, p.y);
  poly->Add(pts.front().x, pts.front().y);
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = soil.name;
  prop.m_soilName = "砂質土";
  prop.m_gammaT = soil.gammaT;
  prop.m_gammaSat = soil.gammaSat;
  prop.m_c = soil.c;
  prop.m_phi = soil.phi;
  prop.m_c0 = soil.c;
  return poly;
}

inline Points Mirrored(const Points& pts) {
  Points out;
  for (const XY& p : pts) out.push_back({-p.x, p.y});
  return out;
}

// The section of a case, kept as plain coordinates so that it can be
// mirrored before the case is built.
struct Section {
  Points ground = {{0, 10}, {10, 10}, {20, 0}, {30, 0}};
  std::vector<std::pair<Points, Soil>> strata = {
      {{{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()}};
  Points slip;
  std::vector<UINT> styles;  // per slip vertex, straight when missing
  WORD strength = 2;         // strength type of every slip segment
  Points water;

  Section Mirror() const {
    Section m = *this;
    m.ground = Mirrored(ground);
    for (auto& s : m.strata) s.first = Mirrored(s.first);
    m.slip = Mirrored(slip);
    m.water = Mirrored(water);
    return m;
  }
};

// The straight slip surface (4, 10)-(16, 4) through the slope.
inline Section Straight() {
  Section s;
  s.slip = {{4, 10}, {16, 4}};
  return s;
}

// A case in specified-slip mode at stage 1 with the section, formula code 0,
// water pressure taken into account.
struct SlopeCase {
  int stage = 1;
  std::unique_ptr<CCase> c = std::make_unique<CCase>();

  explicit SlopeCase(const Section& s) {
    c->CreateBasicShapeSet();
    c->AttachCurStage(&stage);
    c->SetRepeatCase(0);
    c->SetKeisanSiki(0);
    c->SetSuiatu1(1);
    auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    SetPoints(ground, s.ground);
    auto* polygons = new CShapeArray;
    for (const auto& [pts, soil] : s.strata) polygons->Add(Polygon(pts, soil));
    ground->SetPolyArray(polygons);
    auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
    SetPoints(slip, s.slip);
    for (int i = 0; i < slip->GetSize(); ++i) {
      slip->SetStyle(i, i < static_cast<int>(s.styles.size()) ? s.styles[static_cast<size_t>(i)] : 0);
      slip->SetStrengthType(i, s.strength);
    }
    SetPoints(c->GetShape(SHAPE_WATER, 0), s.water);
  }
  CCase* operator->() { return c.get(); }
  CCase* get() { return c.get(); }
  CShapeArray* Strata() { return static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0))->GetPolyArray(); }
  CTisoProp& Prop(int i) { return *static_cast<CSpTisoPoly*>(Strata()->GetAt(i))->GetPropPtr(); }
  // A new load of the case's load array, valid and acting in every
  // condition and stage.
  CSpKaju* AddLoad() {
    CShapeArray* loads = c->GetSpArray(SHAPE_LOAD);
    auto* load = new CSpKaju;
    loads->Add(load);
    return load;
  }
};

// Keeps the rounding switch, the slice spacing and the static calculation
// options, and puts them back.
struct SettingsGuard {
  int round = CUnitFilter::IsEnableRoundValue();
  double regDist = CSliceList::GetRegDist();
  int enRegDist = CSliceList::GetEnRegDist();
  int nu0 = CCase::IsNU0();
  int bunbo = CCase::IsSikiBunbo();
  double gammaW = CCase::GetGammaW();
  ~SettingsGuard() {
    CUnitFilter::EnableRoundValue(round);
    CSliceList::SetRegDist(regDist);
    CSliceList::SetEnRegDist(enRegDist);
    CCase::SetNU0(nu0);
    CCase::SetSikiBunbo(bunbo);
    CCase::SetGammaW(gammaW);
  }
};

// One calculation of a case with the driver: the slices of the case's own
// slip surface (none when slices is false) and every output.
struct Calc {
  CCalcDriver driver;
  CSliceList list;
  double fs = 0, fse = 0, pr = 0, pre = 0, fsR = 0, fseR = 0;

  explicit Calc(CCase* c, double fsp = 1.2, double fspe = 1.0, CHokyoPattern* pattern = nullptr, int stage = 1,
                bool slices = true) {
    driver.CreateCalc(c);
    if (slices) list.CreateSlice(c, nullptr, nullptr, nullptr);
    driver.KeisanFsPr(&fs, &fse, &pr, &pre, fsp, fspe, &list, pattern, &fsR, &fseR, stage);
  }
  const RESULTSLICE& R(int i) { return list.GetSlicePtr(i)->m_result; }
};

// A safety factor as it is shown with three decimals (rounded down).
inline double Shown(double fs) { return std::floor(fs * 1000 + 1e-9) / 1000; }

}  // namespace slope_test
