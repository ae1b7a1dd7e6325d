// A run search of the example's kind with its lowest result registered as
// slip A: centres 2 m apart above the cut of cut_section.h, radii 14 to 26 m,
// with both kinds of tracking (the lowest centre lies on the grid's edge, so
// the grid is extended twice, then refined round it at half the pitch); the
// lowest result is registered as the result list registers it (its mark and
// a copy of its surface as the case's slip A).
#pragma once

#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"

namespace registered_search {

struct RunSearch {
  cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
  CRepPoint* lowest = nullptr;
  bool ran = false;

  RunSearch() {
    s.Engine()->GetArcSet(0)->m_bInnerMesh = 1;
    s.Engine()->GetArcSet(0)->m_nOuterCount = 2;
    plat::ScopedHeadlessUi ui;
    ran = s.Engine()->CalcLoop(nullptr, s.c.get());
    CRepEngine* e = s.Engine();
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      CRepPoint* p = e->GetSerialAt(i);
      if (p->GetFs(0) != NO_VALUE && (!lowest || p->GetFs(0) < lowest->GetFs(0))) lowest = p;
    }
    if (!lowest) return;
    lowest->SetABC(0);
    s.c->SetSuberiST1(0, lowest->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
  }
  // Every node with a slip of the result mesh and of the tracking meshes.
  std::vector<const CRepPoint*> Nodes() const {
    std::vector<const CRepMesh*> meshes{s.Engine()->GetResultMesh()};
    if (CRepArray* children = s.Engine()->GetChildMesh())
      for (int i = 0; i < children->GetSize(); ++i) meshes.push_back(children->GetChild(i)->GetResultMesh());
    std::vector<const CRepPoint*> nodes;
    for (const CRepMesh* m : meshes)
      for (int ix = 0; m && ix < m->GetSizeX(); ++ix)
        for (int iy = 0; iy < m->GetSizeY(); ++iy)
          if (const CRepPoint* n = m->GetRepPoint(ix, iy); n && n->GetSlide()) nodes.push_back(n);
    return nodes;
  }
};

}  // namespace registered_search
