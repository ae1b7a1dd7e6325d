// A design case set up for repeated slip-surface searches: the homogeneous
// slope of slope_case.h in repeated-search mode, its stage-1 search engine
// with a radius search over a centre grid, and a helper that runs it.
#pragma once

#include <memory>

#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"
#include "tests/core/stability/slope_case.h"

namespace search_test {

using slope_test::Section;
using slope_test::SlopeCase;

// The slope of slope_case.h in repeated circle-search mode, with the
// stratum values as the strength of trial surfaces.
struct SearchCase : SlopeCase {
  explicit SearchCase(const Section& s = Section()) : SlopeCase(s) {
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    c->SetRepKyoudo(2);
    c->SetQuake(0);
    Engine()->SetCasePtr(c.get());
  }
  CRepEngine* Engine() { return c->GetStg1RepEng(); }
  CArcSetRadius* Radius() { return Engine()->GetArcSet(0); }
  // Grid x0..x1 by dx, y0..y1 by dy; radii r0..r1 by dr (setting 0 selected).
  void Grid(double x0, double x1, double dx, double y0, double y1, double dy, double r0, double r1, double dr) {
    CArcSetRadius* s = Radius();
    CCenterMesh& g = s->m_CenterMesh;
    g.m_dXStart = x0;
    g.m_dXEnd = x1;
    g.m_dXPitch = dx;
    g.m_dYStart = y0;
    g.m_dYEnd = y1;
    g.m_dYPitch = dy;
    s->m_dRadStart = r0;
    s->m_dRadEnd = r1;
    s->m_dRadPitch = dr;
    s->SetFlagByPoly();
    Engine()->SetSelArcSet(0);
  }
  bool Run() { return Engine()->CalcLoop(nullptr, c.get()); }
};

// Every trial result of a mesh (the children of every node).
inline std::vector<CRepPoint*> Trials(const CRepMesh* mesh) {
  std::vector<CRepPoint*> out;
  if (!mesh) return out;
  for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
    for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
      if (const CRepPoint* node = mesh->GetRepPoint(ix, iy))
        for (int i = 0; i < node->GetChildSize(); ++i) out.push_back(node->GetChild(i));
  return out;
}

}  // namespace search_test
