// The values of search meshes, each at its own node, on generated searches:
// grids of several pitches and sizes, with and without the half-pitch
// refinement and the outer tracking, the least Fs on the grid's edge and
// inside it, a straight-line search; slip A (the least Fs) registered, so
// that its radii run from its centre, a node, past the values round it.
// Each drawn as the window draws it at three scales and as the print draws
// it (y up), also with the least Fs marked in the open result list, and
// measured on the recording: every written value starts at its node on its
// baseline and is that node's value, and no line drawn after it (the grid,
// the slip's arc and radii, the marked circle's) runs through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/gdi.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/desktop/figure_labels.h"
#include "tests/support/cut_section.h"
#include "tests/support/view_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

struct SearchCase {
  const char* name;
  cut_section::Grid grid;
  bool refine;      // the half-pitch refinement round the least Fs
  int outer;        // outer tracking steps
  bool lines;       // straight slip lines instead of circles
  bool leastOnEdge; // the least Fs of the main grid lies on its edge
};

const SearchCase kCases[] = {
    {"pitch 2 m, 5 by 11, least Fs on the edge, tracked and refined", {24, 32, 2, 24, 44, 2, 14, 26, 3}, true, 2,
     false, true},
    {"pitch 1 m, 9 by 7, least Fs inside, refined", {30, 38, 1, 21, 27, 1, 14, 26, 3}, true, 0, false, false},
    {"pitch 1 m, 9 by 7, least Fs inside, not refined", {30, 38, 1, 21, 27, 1, 14, 26, 3}, false, 0, false, false},
    {"pitch 3 m, 7 by 5, least Fs inside, refined", {25, 43, 3, 18, 30, 3, 14, 26, 3}, true, 0, false, false},
    {"pitch 1.5 by 2.5 m, 7 by 5, least Fs on the edge, neither", {24, 33, 1.5, 30, 40, 2.5, 14, 26, 3}, false, 0,
     false, true},
    {"straight lines from the toe and the bench", {}, false, 0, true, false},
};

// A drawing of the stage-1 figure: the window's at a zoom (y down), or the
// print's (0.1 mm, y up); with the result list open and the least Fs marked
// in it, as the list prints the figure (the marked circle for slip A).
struct Drawing {
  const char* name;
  double zoom;
  bool print;
  bool marked;
};
const Drawing kDrawings[] = {{"window", 1, false, false},
                             {"window 2.5x", 2.5, false, false},
                             {"window 5x", 5, false, false},
                             {"print", 1, true, false},
                             {"print from the result list", 1, true, true}};

struct SearchRun {
  cut_section::Section s;
  bool ran = false;
  explicit SearchRun(const SearchCase& sc) : s(sc.grid) {
    CRepEngine* e = s.Engine();
    if (sc.lines) {
      cut_section::LineSearch(s);
    } else {
      e->GetArcSet(0)->m_bInnerMesh = sc.refine ? 1 : 0;
      e->GetArcSet(0)->m_nOuterCount = sc.outer;
    }
    plat::ScopedHeadlessUi ui;
    ran = sc.lines ? e->CalcLineLoop(nullptr, s.c.get()) : e->CalcLoop(nullptr, s.c.get());
    // Slip A: the least Fs, as the result list registers it.
    CRepPoint* lowest = nullptr;
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      CRepPoint* p = e->GetSerialAt(i);
      if (p->GetFs(0) != NO_VALUE && p->GetSlide() && (!lowest || p->GetFs(0) < lowest->GetFs(0))) lowest = p;
    }
    if (!lowest) {
      ran = false;
      return;
    }
    lowest->SetABC(0);
    s.c->SetSuberiST1(0, lowest->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
    e->SetRepPointSelect(lowest);
  }
  std::vector<const CRepMesh*> Meshes() const {
    CRepEngine* e = s.Engine();
    std::vector<const CRepMesh*> meshes;
    if (s.c->IsRepeatLineCase()) {
      meshes.push_back(e->GetArcSet(6)->GetResultMesh());
      return meshes;
    }
    meshes.push_back(e->GetResultMesh());
    if (CRepArray* children = e->GetChildMesh())
      for (int i = 0; i < children->GetSize(); ++i) meshes.push_back(children->GetChild(i)->GetResultMesh());
    return meshes;
  }
};

TEST(MeshValueNodes, EveryValueAtItsOwnNodeUnderNoLineOnGeneratedSearches) {
  for (const SearchCase& sc : kCases) {
    SCOPED_TRACE(sc.name);
    SearchRun run(sc);
    ASSERT_TRUE(run.ran);
    const CRepKey* key = run.s.Engine()->GetRepKey();
    ASSERT_TRUE(key->m_bShowValue);
    // The case is what it says: the least Fs of the main grid on its edge
    // or inside it; the refinement's nodes half a pitch apart.
    if (!sc.lines) {
      int ix = -1, iy = -1;
      CArcSetRadius* set = run.s.Engine()->GetArcSet(0);
      EXPECT_EQ(set->IsMinmumOnTheEdge(run.s.Engine()->GetResultMesh(), ix, iy), sc.leastOnEdge)
          << "least Fs at node " << ix << "," << iy;
      bool refined = false;
      if (CRepArray* children = run.s.Engine()->GetChildMesh())
        for (int i = 0; i < children->GetSize(); ++i)
          refined = refined || children->GetChild(i)->m_CenterMesh.m_dXPitch < sc.grid.dx;
      EXPECT_EQ(refined, sc.refine);
    }
    for (const Drawing& d : kDrawings) {
      SCOPED_TRACE(d.name);
      CRecordingDC dc;
      if (d.print) dc.SetMapMode(MM_LOMETRIC);
      ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, static_cast<int>(1000 * d.zoom),
                                            static_cast<int>(700 * d.zoom));
      if (d.print) {
        // The page's figure: 180 by 126 mm, y up from its bottom edge.
        view.m_bPrint = true;
        view.m_width = 1800;
        view.m_height = 1260;
        view.m_centerX = 900;
        view.m_centerY = -630;
        view.CalcScale();
      }
      const int sign = d.print ? -1 : 1;
      // Every node of every mesh with its value, on the device down the page.
      std::vector<figurelabels::MeshNode> nodes;
      for (const CRepMesh* m : run.Meshes())
        for (int ix = 0; m && ix < m->GetSizeX(); ++ix)
          for (int iy = 0; iy < m->GetSizeY(); ++iy)
            if (const CRepPoint* n = m->GetRepPoint(ix, iy); n && n->GetSlide() && !n->GetContourStr(key).IsEmpty()) {
              const CDPoint c = n->GetPoint();
              const CPoint p = view.LPtoDP(&c);
              nodes.push_back({CPoint(p.x, p.y * sign), n->GetContourStr(key).str()});
            }
      // The straight lines' values stand at their start points.
      ASSERT_GE(nodes.size(), sc.lines ? 2u : 5u);
      CStg1Engine* stage1 = run.s.c->GetStg1EnginePtr();
      stage1->EnkoShow = d.marked;
      run.s.c->DrawStg1Engine(&view);
      stage1->EnkoShow = false;
      int checked = 0;
      for (const std::string& f : figurelabels::MeshValueNodeFaults(dc, d.print, nodes, &checked)) ADD_FAILURE() << f;
      // At the first window's scale a grid of 1 m has room for a few.
      EXPECT_GE(checked, d.zoom > 1 ? (sc.lines ? 2 : 4) : 1);
      for (const std::string& f : figurelabels::MeshValueFaults(dc, d.print)) ADD_FAILURE() << f;
      // Slip A is drawn, its radii running from its centre, a node.
      bool red = false;
      for (const DrawOp& op : dc.Ops())
        red = red || ((op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) && op.pen.color == RGB(255, 0, 0));
      EXPECT_TRUE(red || sc.lines);
    }
  }
}

}  // namespace TALUSK_UNITY_ID
