// A cut slope for the stage-4 calculation loops, worked by hand.
//
// Planned ground (0,10)-(10,10)-(20,0)-(30,0) over one stratum (γt 18, c 10,
// φ 30°, τp 0.1) with the three member rows of the reinforced slope, heads
// (11,9), (13,7), (15,5), listed from the top row down; they are the case's
// decided arrangement. The existing ground stands 6 m further right: flat at
// 10 to x = 16, then down at 45° to (26,0), over the same soil.
//
// Where the grounds differ: merged vertices x = 0, 10, 16, 20, 26, 30; the
// mid-points 13, 18, 23 have existing 10, 8, 3 over planned 7, 2, 0, so the
// cut runs from x1 = 10 to x2 = 26, its top is the planned 10 at x = 10 and
// its bottom the planned 0 at x = 20 (top 10, bottom 0).
//
// The stage-4 search: circles of setting 0 around centres x 14, 17, 20 and
// y 12, 15, 18 (9 centres, one progress unit each) with radii 6, 11, 16.
#pragma once

#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace stg4_loop {

struct LoopCase {
  reinforced::ReinforcedSlope slope;
  CCase* c = nullptr;
  CStg4Engine* e = nullptr;

  LoopCase() {
    c = slope.get();
    slope.c.stage = 4;
    c->SetHkPattern(slope.p.release(), true);
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    c->SetRepKyoudo(2);
    c->SetQuake(0);
    auto* existing = static_cast<CSpTikei*>(c->GetShape(SHAPE_EXISTING_GROUND, 0));
    slope_test::SetPoints(existing, {{0, 10}, {16, 10}, {26, 0}, {30, 0}});
    auto* polygons = new CShapeArray;
    CSpTisoPoly* soil = slope_test::Polygon({{0, 10}, {16, 10}, {26, 0}, {30, 0}, {30, -10}, {0, -10}}, slope_test::Soil());
    soil->GetPropPtr()->m_tauP = 0.1;
    polygons->Add(soil);
    existing->SetPolyArray(polygons);

    e = c->GetStg4EnginePtr();
    e->SetKyodo(24);
    for (int i : {0, 2}) {
      e->SetFsa(i, 2.0);
      e->SetFutyaku(i, 1.6);
    }
    e->SetMyu(1.0);
    e->SetRamda(0.8);
    e->SetPfs(1.2);
    e->SetSckId(2);
    e->SetHikou(0, 1.0);
    e->SetHikou(1, 2.0);

    CRepEngine* rep = e->GetRepEngine();
    CArcSetRadius* s = rep->GetArcSet(0);
    CCenterMesh& g = s->m_CenterMesh;
    g.m_dXStart = 14;
    g.m_dXEnd = 20;
    g.m_dXPitch = 3;
    g.m_dYStart = 12;
    g.m_dYEnd = 18;
    g.m_dYPitch = 3;
    s->m_dRadStart = 6;
    s->m_dRadEnd = 16;
    s->m_dRadPitch = 5;
    s->SetFlagByPoly();
    rep->SetSelArcSet(0);
  }
  ~LoopCase() {
    CArcSetRadius::SetLimitTop(NO_VALUE);
    CArcSetRadius::SetLimitBtm(NO_VALUE);
  }
  CShape* Planned() { return c->GetShape(SHAPE_PLANNED_GROUND, 0); }
  CShape* Water() { return c->GetShape(SHAPE_WATER, 0); }
};

// What the search saw at one poll of its progress dialog (once a centre).
struct Seen {
  CShape* ground;
  CShape* water;
  double top;
  double bottom;
  int inUse;
  CDPoint pass;  // the passing point of the one-point circle search
};

// Records at every message pump of the loop what the search works on.
inline void Watch(HeadlessUi& ui, std::vector<Seen>& seen, LoopCase& lc) {
  ui.PostEvent([&ui, &seen, &lc] {
    CHokyoPattern* w = lc.e->GetWorkHkPattern();
    auto* pass = static_cast<CArcSetPass1*>(lc.e->GetRepEngine()->GetArcSet(2));
    seen.push_back({lc.Planned(), lc.Water(), CArcSetRadius::m_levLimitTop, CArcSetRadius::m_levLimitBtm,
                    w ? w->GetUseCount() : -1, pass->m_ptPass});
    Watch(ui, seen, lc);
  });
}

// The searches of a loop: one entry per run of polls on one step terrain.
inline std::vector<Seen> Searches(const std::vector<Seen>& seen, CShape* original) {
  std::vector<Seen> out;
  for (const Seen& s : seen) {
    if (s.ground == original) continue;  // before or after the loop
    if (out.empty() || out.back().ground != s.ground || out.back().inUse != s.inUse) out.push_back(s);
  }
  return out;
}

}  // namespace stg4_loop
