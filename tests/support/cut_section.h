// A realistic section for searches, shared by the search benchmark and the
// search fingerprint test: a 15 m cut over five strata (or one homogeneous
// soil) with a water line, an earthquake coefficient and a distributed load
// on the crest, set up for a repeated circle search over a grid of centres.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"

namespace cut_section {

struct XY {
  double x, y;
};

// The planned ground: a crest at 20 m, a 1:1.33 slope down to a toe at 5 m.
inline const std::vector<XY>& Ground() {
  static const std::vector<XY> ground = {{0, 20}, {20, 20}, {40, 5}, {80, 5}};
  return ground;
}
constexpr double kBottom = -20;

inline double GroundY(double x) {
  const std::vector<XY>& g = Ground();
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    const XY a = g[i], b = g[i + 1];
    if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }
  return g.back().y;
}

// The part of the layer between the levels lower and upper that lies under
// the ground, as a closed polygon (the ground falls from left to right).
inline CSpTisoPoly* Layer(double lower, double upper, const char* name, double gamma, double c, double phi) {
  const std::vector<XY>& g = Ground();
  std::vector<double> xs;
  for (const XY& p : g) xs.push_back(p.x);
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    const XY a = g[i], b = g[i + 1];
    for (double level : {lower, upper})
      if ((a.y - level) * (b.y - level) < 0) xs.push_back(a.x + (level - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  auto* poly = new CSpTisoPoly;
  std::vector<double> inside;
  for (double x : xs)
    if (GroundY(x) > lower + 1e-9) inside.push_back(x);
  if (inside.back() < g.back().x) {
    // The ground reaches the lower level inside the section: close there.
    for (size_t i = 0; i + 1 < g.size(); ++i) {
      const XY a = g[i], b = g[i + 1];
      if ((a.y - lower) * (b.y - lower) < 0) inside.push_back(a.x + (lower - a.y) * (b.x - a.x) / (b.y - a.y));
    }
  }
  for (double x : inside) poly->Add(x, std::min(GroundY(x), upper));
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) poly->Add(*it, lower);
  poly->Add(inside.front(), std::min(GroundY(inside.front()), upper));
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = name;
  prop.m_soilName = "砂質土";
  prop.m_gammaT = gamma;
  prop.m_gammaSat = gamma + 1;
  prop.m_c = c;
  prop.m_phi = phi;
  prop.m_c0 = c;
  return poly;
}

// The centre grid and the radii of the search.
// A uniform vertical load of q over x1..x2, added to the case's loads.
inline void AddStripLoad(CCase* c, double x1, double x2, double q) {
  auto* load = new CSpKaju;
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = x1;
  load->m_x2 = x2;
  load->m_q1 = load->m_q2 = q;
  c->GetSpArray(SHAPE_LOAD)->Add(load);
}

struct Grid {
  double x0 = 20, x1 = 59, dx = 1;
  double y0 = 22, y1 = 61, dy = 1;
  double r0 = 12, r1 = 31, dr = 1;
};

// The full search: 40 x 40 centres over the slope, 20 radii from 12 to 31 m.
constexpr int kFullGridCircles = 40 * 40 * 20;

// The ground under the cut.
enum class Soil { kFiveStrata, kHomogeneous };

struct Section {
  int stage = 1;
  std::unique_ptr<CCase> c = std::make_unique<CCase>();

  explicit Section(const Grid& grid = Grid(), Soil soil = Soil::kFiveStrata) {
    c->CreateBasicShapeSet();
    c->AttachCurStage(&stage);
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    c->SetRepKyoudo(2);
    c->SetKeisanSiki(0);
    c->SetSuiatu1(1);
    c->SetQuake(1);
    c->SetKh(0.15);
    auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    ground->DeleteAll();
    for (const XY& p : Ground()) ground->Add(p.x, p.y);
    auto* strata = new CShapeArray;
    if (soil == Soil::kHomogeneous) {
      strata->Add(Layer(kBottom, 100, "砂質土", 19, 10, 30));
    } else {
      strata->Add(Layer(15, 100, "盛土", 18, 5, 25));
      strata->Add(Layer(10, 15, "砂質土", 19, 10, 30));
      strata->Add(Layer(4, 10, "粘性土", 17, 30, 10));
      strata->Add(Layer(-6, 4, "砂礫", 20, 0, 38));
      strata->Add(Layer(kBottom, -6, "軟岩", 21, 80, 35));
    }
    ground->SetPolyArray(strata);
    CShape* water = c->GetShape(SHAPE_WATER, 0);
    water->DeleteAll();
    for (const XY& p : std::vector<XY>{{0, 12}, {20, 12}, {40, 3}, {80, 3}}) water->Add(p.x, p.y);
    AddStripLoad(c.get(), 5, 15, 10);
    CRepEngine* e = Engine();
    e->SetCasePtr(c.get());
    e->SetSelArcSet(0);
    CArcSetRadius* s = e->GetArcSet(0);
    CCenterMesh& g = s->m_CenterMesh;
    g.m_dXStart = grid.x0;
    g.m_dXEnd = grid.x1;
    g.m_dXPitch = grid.dx;
    g.m_dYStart = grid.y0;
    g.m_dYEnd = grid.y1;
    g.m_dYPitch = grid.dy;
    s->m_dRadStart = grid.r0;
    s->m_dRadEnd = grid.r1;
    s->m_dRadPitch = grid.dr;
    s->SetFlagByPoly();
  }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;

  CRepEngine* Engine() const { return c->GetStg1RepEng(); }
};

// A concentrated load at an angle on the slope and an inclined distributed
// load on the bench below, besides the crest load.
inline void MoreLoads(Section& s) {
  auto* point = new CSpKaju;
  point->m_type = CSpKaju::TYPE_SYUTYU;
  point->m_dirType = CSpKaju::DIR_ANGLE;
  point->m_angle = 30;
  point->m_x1 = point->m_x2 = 28;
  point->m_q1 = point->m_q2 = 40;
  s.c->GetSpArray(SHAPE_LOAD)->Add(point);
  auto* bench = new CSpKaju;
  bench->m_type = CSpKaju::TYPE_BUNPU;
  bench->m_dirType = CSpKaju::DIR_RIGHT;
  bench->m_x1 = 44;
  bench->m_x2 = 52;
  bench->m_q1 = 5;
  bench->m_q2 = 15;
  s.c->GetSpArray(SHAPE_LOAD)->Add(bench);
}

// A tension crack at the crest, 3 m deep, in use (the searches' refusal
// counters tell that it took part).
inline void UseCrack(CCase* c, CRepEngine*) {
  auto* crack = dynamic_cast<CSpKiretu*>(c->GetActiveShape(SHAPE_CRACK));
  if (!crack) return;
  crack->m_top = CDPoint(12, 20);
  crack->m_bottom = CDPoint(12, 17);
  crack->m_angle = 90;
  crack->m_depth = 3;
  crack->m_bUse = 1;
}

// A search of straight lines rising from the toe and from the bench below
// it, in place of the circles (run it with CalcLineLoop).
inline void LineSearch(Section& s) {
  s.c->SetRepeatStyleCase(1);
  auto* line = static_cast<CArcSetLine1*>(s.Engine()->GetArcSet(6));
  const struct {
    double x, y, from, to, pitch;
  } settings[] = {{40, 5, 15, 45, 2.5}, {44, 5, 10, 40, 3}, {36, 8, 20, 50, 4}};
  for (const auto& t : settings) {
    auto* set = new CLineRepeatSet;
    set->m_ptLast = CDPoint(t.x, t.y);
    set->m_dAngleFrom = t.from;
    set->m_dAngleTo = t.to;
    set->m_dAnglePitch = t.pitch;
    set->m_nLineType = 0;
    line->m_aryLine.Add(set);
  }
}

// The depth search (kind 1) over the radius search's grid, depths 1..16 by
// 1.5.
inline void DepthSearch(CRepEngine* e) {
  CArcSetRadius* radius = e->GetArcSet(0);
  CArcSetRadius* depth = e->GetArcSet(1);
  depth->m_CenterMesh = radius->m_CenterMesh;
  depth->m_dRadStart = 1;
  depth->m_dRadEnd = 16;
  depth->m_dRadPitch = 1.5;
  depth->SetFlagByPoly();
  e->SetSelArcSet(1);
}

// Outer tracking twice and the half-pitch refinement.
inline void Tracking(CRepEngine* e) {
  CArcSetRadius* radius = e->GetArcSet(0);
  radius->m_nOuterCount = 2;
  radius->m_bInnerMesh = 1;
}

}  // namespace cut_section
