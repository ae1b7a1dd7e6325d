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
// And the section with the search drawn once on each medium at one size (the
// window, a Word picture, the print, the window showing part of it): the
// values in one regular lattice of each mesh through the least Fs, as full
// as it fits, the same nodes on every medium (in the window's part those of
// the whole that stand in it), each node marked, no value's box over the
// ground, the water line or slip A's arc; one search's lowest row lies on
// the crest. And the example's printed stage-1 and stage-3 figures, the
// latter also with its area ending short of the least Fs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/rep_value_labels.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/bitmap.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/core/window.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/painted_recording.h"
#include "tests/support/cut_section.h"
#include "tests/support/unity_id.h"
#include "tests/support/view_fixture.h"

namespace TALUSK_UNITY_ID {

struct SearchCase {
  const char* name;
  cut_section::Grid grid;
  bool refine;       // the half-pitch refinement round the least Fs
  int outer;         // outer tracking steps
  bool lines;        // straight slip lines instead of circles
  bool leastOnEdge;  // the least Fs of the main grid lies on its edge
};

const SearchCase kCases[] = {
    {"pitch 2 m, 5 by 11, least Fs on the edge, tracked and refined",
     {24, 32, 2, 24, 44, 2, 14, 26, 3},
     true,
     2,
     false,
     true},
    {"pitch 1 m, 9 by 7, least Fs inside, refined", {30, 38, 1, 21, 27, 1, 14, 26, 3}, true, 0, false, false},
    {"pitch 1 m, 9 by 7, least Fs inside, not refined", {30, 38, 1, 21, 27, 1, 14, 26, 3}, false, 0, false, false},
    {"pitch 3 m, 7 by 5, least Fs inside, refined", {25, 43, 3, 18, 30, 3, 14, 26, 3}, true, 0, false, false},
    {"pitch 1.5 by 2.5 m, 7 by 5, least Fs on the edge, neither",
     {24, 33, 1.5, 30, 40, 2.5, 14, 26, 3},
     false,
     0,
     false,
     true},
    {"straight lines from the toe and the bench", {}, false, 0, true, false},
    {"pitch 3 m, 5 by 4, the lowest row on the crest", {6, 18, 3, 20, 29, 3, 8, 20, 3}, false, 0, false, true},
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
      ViewInf view =
          testutil::MakeTestView(&dc, -5, 56, 85, -22, static_cast<int>(1000 * d.zoom), static_cast<int>(700 * d.zoom));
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
        red = red ||
              ((op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) && op.pen.color == RGB(255, 0, 0));
      EXPECT_TRUE(red || sc.lines);
    }
  }
}

// ---- One lattice, the same nodes on every medium, clear of the section

// A node of a mesh: its mesh's place in the drawing's list and its indices.
using NodeId = std::tuple<int, int, int>;

struct MeshNodeAt {
  NodeId id;
  CDPoint world;
  std::string text;
  double value;
};

std::vector<MeshNodeAt> NodesOf(const std::vector<const CRepMesh*>& meshes, const CRepKey* key) {
  std::vector<MeshNodeAt> nodes;
  for (size_t m = 0; m < meshes.size(); ++m)
    for (int iy = 0; meshes[m] && iy < meshes[m]->GetSizeY(); ++iy)
      for (int ix = 0; ix < meshes[m]->GetSizeX(); ++ix)
        if (const CRepPoint* n = meshes[m]->GetRepPoint(ix, iy); n && n->GetSlide() && !n->GetContourStr(key).IsEmpty())
          nodes.push_back(
              {{static_cast<int>(m), ix, iy}, n->GetPoint(), n->GetContourStr(key).str(), n->GetContourValue(key)});
  return nodes;
}

// A value as a medium wrote it: its node, its white box down the page, and
// whether a black dot marks its node.
struct WrittenAt {
  NodeId id;
  CRect white;
  bool marked = false;
};

// The section's own lines and slip A's arc, in the world: the ground, the
// water line, and the circle of slip A where it runs below the ground.
std::vector<std::vector<CDPoint>> SectionWorldLines(const CRepPoint* slipA) {
  std::vector<std::vector<CDPoint>> lines;
  std::vector<CDPoint> ground;
  for (const cut_section::XY& p : cut_section::Ground()) ground.emplace_back(p.x, p.y);
  lines.push_back(ground);
  lines.push_back({CDPoint(0, 12), CDPoint(20, 12), CDPoint(40, 3), CDPoint(80, 3)});
  if (slipA) {
    const CDPoint c = slipA->GetPoint();
    const double r = slipA->GetRadius();
    std::vector<CDPoint> arc;
    for (int k = 0; k <= 720; ++k) {
      const double a = M_PI + M_PI * k / 720;  // the lower half, left to right
      const CDPoint p(c.x + r * std::cos(a), c.y + r * std::sin(a));
      if (p.x >= 0 && p.x <= 80 && p.y <= cut_section::GroundY(p.x))
        arc.push_back(p);
      else if (arc.size() > 1)
        lines.push_back(arc), arc.clear();
      else
        arc.clear();
    }
    if (arc.size() > 1) lines.push_back(arc);
  }
  return lines;
}

bool SegmentMeetsRect(CPoint a, CPoint b, const CRect& r) {
  // Clipped by each edge in turn (Liang-Barsky).
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(a.x - r.left), static_cast<double>(r.right - a.x),
                       static_cast<double>(a.y - r.top), static_cast<double>(r.bottom - a.y)};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

struct Medium {
  const char* name;
  enum Kind { Window, Word, Print, WindowPart } kind;
};

TEST(MeshValueNodes, ValuesStandInOneLatticeClearOfTheSectionAndAlikeOnEveryMedium) {
  // The window also as it shows the left part of the figure (its client
  // area, through the middle of the grids): only what shows is written, the
  // lattice as when all shows.
  const Medium media[] = {{"window", Medium::Window},
                          {"Word picture", Medium::Word},
                          {"print", Medium::Print},
                          {"window's left part", Medium::WindowPart}};
  constexpr int kPart = 442;
  CWnd part;
  part.SetClientSize(kPart, 700);
  // A tracked and refined search (three meshes laid over one another), a
  // fine one, and one whose lowest row lies on the crest.
  for (const SearchCase* sc : {&kCases[0], &kCases[1], &kCases[6]}) {
    SCOPED_TRACE(sc->name);
    SearchRun run(*sc);
    ASSERT_TRUE(run.ran);
    const CRepKey* key = run.s.Engine()->GetRepKey();
    const std::vector<MeshNodeAt> nodes = NodesOf(run.Meshes(), key);
    ASSERT_FALSE(nodes.empty());
    const MeshNodeAt* least = &nodes.front();
    for (const MeshNodeAt& n : nodes)
      if (n.value < least->value) least = &n;
    const CRepPoint* slipA = run.s.Engine()->GetRepPointSelect();
    const std::vector<std::vector<CDPoint>> section = SectionWorldLines(slipA);
    std::map<std::string, std::set<NodeId>> writtenBy;
    std::map<NodeId, CRect> windowBoxes;
    for (const Medium& md : media) {
      SCOPED_TRACE(md.name);
      // One size: the window's 1000 by 700 pixels; the print's figure twice
      // as many units, as its letters are twice as many.
      CRecordingDC recording;
      figurelabels::RecordedPicture picture(1000, 700, RGB(255, 255, 255));
      CRecordingDC& dc = md.kind == Medium::Word ? *picture.dc : recording;
      const bool print = md.kind == Medium::Print;
      if (print) dc.SetMapMode(MM_LOMETRIC);
      ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, 1000, 700);
      if (print) {
        view.m_bPrint = true;
        view.m_width = 2000;
        view.m_height = 1400;
        view.m_marginX = view.m_marginY = 100;
        view.m_centerX = 1000;
        view.m_centerY = -700;
        view.CalcScale();
      } else if (md.kind == Medium::WindowPart) {
        view.m_pWnd = &part;
      } else if (md.kind == Medium::Word) {
        view.m_bWord = true;
        dc.IntersectClipRect(0, 0, 1000, 700);
      }
      const int sign = print ? -1 : 1;
      {
        CViewLabelScope labels(&view);
        run.s.c->Draw(&view, 1, 0);
        run.s.c->DrawStg1Engine(&view);
      }
      // The nodes on the device, down the page.
      std::map<std::pair<int, int>, const MeshNodeAt*> byPoint;
      auto device = [&](const CDPoint& w) {
        const CPoint p = view.LPtoDP(&w);
        return CPoint(p.x, p.y * sign);
      };
      std::vector<figurelabels::MeshNode> known;
      for (const MeshNodeAt& n : nodes) {
        const CPoint p = device(n.world);
        byPoint[{p.x, p.y}] = &n;
        known.push_back({p, n.text});
      }
      int checked = 0;
      for (const std::string& f : figurelabels::MeshValueNodeFaults(dc, print, known, &checked)) ADD_FAILURE() << f;
      if (md.kind != Medium::WindowPart) {
        EXPECT_GT(checked, 1);
      }
      // What was written, node by node.
      const std::vector<DrawOp>& ops = dc.Ops();
      std::vector<WrittenAt> written;
      for (size_t k = 1; k < ops.size(); ++k) {
        const DrawOp& op = ops[k];
        if (op.kind != DrawOp::Kind::Text || !figurelabels::IsValueFont(op.font)) continue;
        const DrawOp& box = ops[k - 1];
        if (box.kind != DrawOp::Kind::FillRect || box.color != RGB(255, 255, 255)) continue;
        const CPoint at(op.pts.front().x, op.pts.front().y * sign);
        const MeshNodeAt* n = nullptr;
        for (int dx = -1; dx <= 1 && !n; ++dx)
          for (int dy = -1; dy <= 1 && !n; ++dy)
            if (auto it = byPoint.find({at.x + dx, at.y + dy}); it != byPoint.end()) n = it->second;
        if (!n) continue;  // reported above
        CRect white(box.pts[0].x, box.pts[0].y * sign, box.pts[1].x, box.pts[1].y * sign);
        white.NormalizeRect();
        WrittenAt w{n->id, white};
        // The dot just left of the node and below it on the page.
        for (size_t j = k + 1; j < ops.size() && j <= k + 2; ++j)
          if (ops[j].kind == DrawOp::Kind::FillRect && ops[j].color == RGB(0, 0, 0)) {
            CRect dot(ops[j].pts[0].x, ops[j].pts[0].y * sign, ops[j].pts[1].x, ops[j].pts[1].y * sign);
            dot.NormalizeRect();
            w.marked = dot.right == at.x && dot.top == at.y && dot.Width() > 0 && dot.Height() > 0;
          }
        written.push_back(w);
      }
      std::set<NodeId>& ids = writtenBy[md.name];
      for (const WrittenAt& w : written) {
        const auto [m, ix, iy] = w.id;
        const std::string where =
            "mesh " + std::to_string(m) + " node " + std::to_string(ix) + "," + std::to_string(iy);
        EXPECT_TRUE(ids.insert(w.id).second) << where << " written twice";
        if (md.kind == Medium::Window) windowBoxes[w.id] = w.white;
        EXPECT_TRUE(w.marked) << where << ": its node is not marked";
        // No box over the ground, the water line or slip A's arc.
        for (const std::vector<CDPoint>& line : section)
          for (size_t i = 0; i + 1 < line.size(); ++i)
            if (SegmentMeetsRect(device(line[i]), device(line[i + 1]), w.white)) {
              ADD_FAILURE() << where << ": its box " << w.white.left << "," << w.white.top << " - " << w.white.right
                            << "," << w.white.bottom << " covers a line of the section or slip A";
              i = line.size();
              break;
            }
      }
      // The least Fs written (where it shows).
      if (md.kind != Medium::WindowPart || device(least->world).x + 6 * static_cast<int>(least->text.size()) < kPart) {
        EXPECT_EQ(ids.count(least->id), 1u) << "the least Fs " << least->text << " is not written";
      }
      // Each mesh's values one lattice (through the least in its mesh), as
      // full as it fits: a value a space clear of the next, no lattice node
      // left out that stands clear of the section, of the values of the
      // other meshes and of the figure's edge.
      // The values' letters: 14 by 7 pixels on the window, else 12 by 6
      // times the font multiple.
      const bool window = !print && md.kind != Medium::Word;
      const double letter = window ? 7.0 : 6.0 * view.GetFontMultiple();
      const double height = window ? 14.0 : 12.0 * view.GetFontMultiple();
      const std::vector<const CRepMesh*> meshes = run.Meshes();
      int lattices = 0;
      for (int mesh = 0; mesh < static_cast<int>(meshes.size()); ++mesh) {
        SCOPED_TRACE("mesh " + std::to_string(mesh));
        const NodeId* first = nullptr;
        int stepX = 0, stepY = 0, count = 0;
        for (const NodeId& id : ids)
          if (std::get<0>(id) == mesh) {
            if (!first) first = &id;
            stepX = std::gcd(stepX, std::abs(std::get<1>(id) - std::get<1>(*first)));
            stepY = std::gcd(stepY, std::abs(std::get<2>(id) - std::get<2>(*first)));
            ++count;
          }
        if (count < 2) continue;
        ++lattices;
        const CRepMesh* m0 = meshes[static_cast<size_t>(mesh)];
        // The mesh's longest value: the lattice has room for it.
        size_t chars = 0;
        for (const MeshNodeAt& n : nodes)
          if (std::get<0>(n.id) == mesh) chars = std::max(chars, n.text.size());
        const CPoint o = device(m0->GetRepPoint(0, 0)->GetPoint());
        const double pitchX = m0->GetSizeX() > 1 ? std::abs(device(m0->GetRepPoint(1, 0)->GetPoint()).x - o.x) : 0;
        const double pitchY = m0->GetSizeY() > 1 ? std::abs(device(m0->GetRepPoint(0, 1)->GetPoint()).y - o.y) : 0;
        // The steps, where no other mesh's values took nodes of the lattice
        // (the least's mesh is written first).
        const bool own = mesh == std::get<0>(least->id);
        if (stepX > 0) {
          EXPECT_GE(stepX * pitchX, (chars + 1) * letter - 1) << "values side by side less than a space apart";
          if (own) {
            EXPECT_LT((stepX - 1) * pitchX, (chars + 2.5) * letter)
                << "every " << stepX << " node across: fewer than fit";
          }
        }
        if (stepY > 0) {
          EXPECT_GE(stepY * pitchY, 1.25 * height - 1) << "rows less than a quarter height apart";
          if (own) {
            EXPECT_LT((stepY - 1) * pitchY, 1.5 * height) << "every " << stepY << " row: fewer than fit";
          }
        }
        for (const MeshNodeAt& n : nodes) {
          const auto [m, ix, iy] = n.id;
          const int ox = ix - std::get<1>(*first), oy = iy - std::get<2>(*first);
          if (m != mesh || (stepX > 0 ? ox % stepX : ox) != 0 || (stepY > 0 ? oy % stepY : oy) != 0) continue;
          const CPoint p = device(n.world);
          // Its box as it would stand, a letter wider about: left out only
          // near a line of the section, another mesh's value or the edge.
          const CRect room(static_cast<int>(p.x - 1.5 * letter), static_cast<int>(p.y - 1.3 * height),
                           static_cast<int>(p.x + (n.text.size() + 1) * letter), static_cast<int>(p.y + 0.7 * height));
          bool near = room.left < 0 || room.top < 0 ||
                      room.right > (print                           ? 2000
                                    : md.kind == Medium::WindowPart ? kPart
                                                                    : 1000) ||
                      room.bottom > 700 * (print ? 2 : 1);
          for (const std::vector<CDPoint>& line : section)
            for (size_t i = 0; i + 1 < line.size() && !near; ++i)
              near = SegmentMeetsRect(device(line[i]), device(line[i + 1]), room);
          for (const WrittenAt& w : written)
            near = near || (std::get<0>(w.id) != mesh && room.left < w.white.right && w.white.left < room.right &&
                            room.top < w.white.bottom && w.white.top < room.bottom);
          EXPECT_TRUE(near || ids.count(n.id))
              << "lattice node " << ix << "," << iy << " (" << n.text << ") clear of the section left out";
        }
      }
      if (md.kind != Medium::WindowPart) {
        EXPECT_GT(lattices, 0);
      }
    }
    // The same nodes on the print and the Word picture, whose letters are as
    // large against the figure. The window's letters are 14 by 7 pixels (its
    // face's point reads as a point from that size), 7/6 as large against
    // the figure drawn here: its lattice is its own, checked above.
    EXPECT_EQ(writtenBy["Word picture"], writtenBy["print"]);
    // The window's left part: those of the whole window that stand in it.
    std::set<NodeId> inPart;
    for (const auto& [id, box] : windowBoxes)
      if (box.left >= 0 && box.right <= kPart) inPart.insert(id);
    EXPECT_EQ(writtenBy["window's left part"], inPart);
  }
}

// The example's printed stage-1 and stage-3 figures (the search before the
// members and the check search after them, normal and earthquake), each
// drawn once: every value at a node that carries it, under no line drawn
// after it, its node marked; none of their boxes over a line of the section
// or a slip surface as the figure told them, nor over the centre of a slip
// drawn with its radii but at that centre's node (the earthquake figure's
// "1.033" of node (22, 26) stood over slip A's centre at (24, 26)); the
// least Fs of the figure's search written.
TEST(MeshValueNodes, TheExamplesStageFiguresWriteTheLeastAndKeepOffTheSection) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  struct Figure {
    int stage;
    const char* frame;
    CRepEngine* search;
    bool least = true;  // the figure writes the least of the search's key as it stands (not the earthquake's)
  };
  auto check = [&](const Figure& f) {
    CDPoint least;
    ASSERT_TRUE(MostTellingNode(f.search, least));
    CRecordingDC dc;
    // Framed as the page frames it.
    dc.IntersectClipRect(0, 0, 700, 450);
    std::vector<std::vector<CPoint>> section;
    {
      CViewLabelScope labels(&dc);
      manager->GetStageObject(f.stage)->DrawPrintFrame(&dc, c->GetViewInf(), f.frame, CRect(0, 0, 700, 450));
      for (const std::vector<CPoint>* line : labels.Labels()->SectionLines()) section.push_back(*line);
    }
    ASSERT_FALSE(section.empty());
    int values = 0;
    for (const std::string& fault : figurelabels::SearchValueFaults(dc, true, &values)) ADD_FAILURE() << fault;
    EXPECT_GT(values, 1);
    // The least Fs of the search, as the mesh writes it.
    double lowest = 1e9;
    std::vector<const CRepMesh*> meshes{f.search->GetResultMesh()};
    if (CRepArray* children = f.search->GetChildMesh())
      for (int i = 0; i < children->GetSize(); ++i) meshes.push_back(children->GetChild(i)->GetResultMesh());
    for (const MeshNodeAt& n : NodesOf(meshes, f.search->GetRepKey())) lowest = std::min(lowest, n.value);
    const std::string leastText = Format("%.3lf", lowest).str();
    bool leastWritten = false;
    const std::vector<DrawOp>& ops = dc.Ops();
    // The centres of the slips drawn with their radii: where two dotted red
    // lines meet, the one's end the other's start.
    std::vector<CPoint> centres;
    auto radius = [&](const DrawOp& op) {
      return op.kind == DrawOp::Kind::Line && op.pen.style == PS_DOT && op.pen.color == RGB(255, 0, 0) &&
             op.pts.size() == 2;
    };
    for (size_t k = 1; k < ops.size(); ++k)
      if (radius(ops[k - 1]) && radius(ops[k]) && ops[k - 1].pts.back() == ops[k].pts.front())
        centres.push_back(ops[k].pts.front());
    if (f.stage == 3) {
      EXPECT_FALSE(centres.empty()) << "the slip is drawn with its radii";
    }
    for (size_t k = 1; k < ops.size(); ++k) {
      const DrawOp& op = ops[k];
      if (op.kind != DrawOp::Kind::Text || !figurelabels::IsValueFont(op.font) ||
          ops[k - 1].kind != DrawOp::Kind::FillRect || ops[k - 1].color != RGB(255, 255, 255) ||
          op.text.str().find('.') == std::string::npos)
        continue;
      std::string t = op.text.str();
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      leastWritten = leastWritten || t == leastText;
      CRect white(ops[k - 1].pts[0], ops[k - 1].pts[1]);
      white.NormalizeRect();
      const bool marked =
          k + 1 < ops.size() && ops[k + 1].kind == DrawOp::Kind::FillRect && ops[k + 1].color == RGB(0, 0, 0);
      EXPECT_TRUE(marked) << "\"" << t << "\": its node is not marked";
      // Off a drawn slip's centre, but where its node is that centre (the
      // figure then reads the value as that slip's).
      for (const CPoint& centre : centres)
        if (white.PtInRect(centre) && (std::abs(centre.x - op.pts[0].x) > 2 || std::abs(centre.y - op.pts[0].y) > 2))
          ADD_FAILURE() << "\"" << t << "\" at " << op.pts[0].x << "," << op.pts[0].y << " covers the slip's centre "
                        << centre.x << "," << centre.y;
      for (const std::vector<CPoint>& line : section)
        for (size_t i = 0; i + 1 < line.size(); ++i)
          if (SegmentMeetsRect(line[i], line[i + 1],
                               CRect(white.left + 1, white.top + 1, white.right - 1, white.bottom - 1))) {
            ADD_FAILURE() << "\"" << t << "\" covers the section's line " << line[i].x << "," << line[i].y << " - "
                          << line[i + 1].x << "," << line[i + 1].y;
            i = line.size();
            break;
          }
    }
    EXPECT_TRUE(leastWritten || !f.least) << "the least Fs " << leastText << " is not written";
  };
  const Figure figures[] = {{1, "補強材配置前", c->GetStg1RepEng()},
                            {3, "ステージ3", c->GetStg3RepEng()},
                            {3, "ステージ3(地震時)", c->GetStg3RepEng(), false}};
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.frame);
    check(f);
  }
  // The automatic range off and the area ending half a metre, and three
  // metres, short of the least Fs's node, beside it and below it, as wide
  // as the figure for its height (so that the figure shows no more than the
  // area): the figure takes it in.
  CDPoint least;
  ASSERT_TRUE(MostTellingNode(c->GetStg3RepEng(), least));
  const int autoRange = c->IsAutoRange();
  ViewInf kept(*c->GetViewInf());
  double left = 0, top = 0, right = 0, bottom = 0;
  ASSERT_TRUE(c->GetViewAutoRange(left, top, right, bottom));
  c->SetAutoRange(0);
  for (const double shortBy : {0.5, 3.0})
    for (const bool side : {true, false}) {
      SCOPED_TRACE(std::string(side ? "the area's right edge " : "its top ") + std::to_string(shortBy) +
                   " m short of the least");
      const double r = side ? least.x - shortBy : left + (least.y - shortBy - bottom) * 700 / 450;
      c->SetAreaLeft(left);
      c->SetAreaRight(r);
      c->SetAreaTop(side ? bottom + (r - left) * 450 / 700 : least.y - shortBy);
      c->SetAreaBottom(bottom);
      check(figures[1]);
    }
  c->SetAutoRange(autoRange);
  c->GetViewInf()->SetArea(&kept);
}


// ---- The values off the slips' radii

// A figure as drawn, down the page in its logical units: its values with
// their white boxes and nodes, the dotted red radii of its slip, the lines
// a value's box keeps off (all but the grid's and the contours' grey ones,
// the bands and the radii), and the area its values stand in.
struct ValuedFigure {
  struct Value {
    std::string text;  // without its blanks
    CPoint node;
    bool endsAtNode;
    CRect white, box;  // the white box and the text's own
  };
  std::vector<Value> values;
  std::vector<std::pair<CPoint, CPoint>> radii, lines;
  std::vector<CRect> texts;  // the other texts (numbers, names, letters, axes)
  std::vector<CPoint> centres;
  CRect area;
  int letter = 0, height = 0;  // the values' letter width and text height
};

ValuedFigure ValuedFigureOf(const CRecordingDC& dc, bool yUp, const CRect& area) {
  const int sign = yUp ? -1 : 1;
  auto down = [sign](CPoint p) { return CPoint(p.x, p.y * sign); };
  ValuedFigure f;
  f.area = area;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (const figurelabels::WrittenValue& v : figurelabels::WrittenValues(dc, yUp)) {
    const DrawOp& text = ops[v.op];
    const DrawOp& fill = ops[v.op - 1];
    CRect white(down(fill.pts[0]), down(fill.pts[1]));
    white.NormalizeRect();
    f.letter = std::abs(text.font.width);
    f.height = std::abs(text.font.height);
    const int pad = (white.Width() - f.letter * static_cast<int>(text.text.GetLength())) / 2;
    CRect box = white;
    box.DeflateRect(pad, pad);
    f.values.push_back({v.text, v.anchor, v.endsAtNode, white, box});
  }
  auto radius = [](const DrawOp& op) {
    return op.kind == DrawOp::Kind::Line && op.pen.style == PS_DOT && op.pen.color == RGB(255, 0, 0) &&
           op.pts.size() == 2;
  };
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind == DrawOp::Kind::Text && !figurelabels::IsValueFont(op.font) && !op.text.IsEmpty()) {
      const CRect r = figurelabels::TextBox(op);
      f.texts.push_back(yUp ? CRect(r.left, -r.top, r.right, -r.top + r.Height()) : r);
      continue;
    }
    if (radius(op)) {
      f.radii.emplace_back(down(op.pts[0]), down(op.pts[1]));
      if (k > 0 && radius(ops[k - 1]) && ops[k - 1].pts.back() == op.pts.front()) f.centres.push_back(down(op.pts[0]));
      continue;
    }
    if (op.pen.style == PS_NULL || op.pen.color == RGB(200, 200, 200) || op.pen.color == RGB(180, 180, 180)) continue;
    std::vector<CPoint> points;
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline || op.kind == DrawOp::Kind::Polygon)
      for (const CPoint& p : op.pts) points.push_back(down(p));
    if (op.kind == DrawOp::Kind::Polygon && !op.pts.empty()) points.push_back(down(op.pts.front()));
    if (op.kind == DrawOp::Kind::Arc) points = figurelabels::ArcPoints(op, yUp);
    for (size_t i = 0; i + 1 < points.size(); ++i) f.lines.emplace_back(points[i], points[i + 1]);
  }
  return f;
}

// The values of a figure over its slip's radii whose other side of their
// node (ending a space before it where they start at it, else starting
// there) was clear: inside the area, off the radii, the lines and the
// other texts by a unit, off the slip's centre, a space and a quarter of a
// height off the other values. Each with where; `over` counts the values over a radius.
std::vector<std::string> ValuesOverRadiiWithASideClear(const ValuedFigure& f, int* over) {
  std::vector<std::string> faults;
  auto meets = [](const std::vector<std::pair<CPoint, CPoint>>& segments, CRect r) {
    return std::any_of(segments.begin(), segments.end(),
                       [&](const auto& s) { return SegmentMeetsRect(s.first, s.second, r); });
  };
  for (size_t i = 0; i < f.values.size(); ++i) {
    const ValuedFigure::Value& v = f.values[i];
    if (!meets(f.radii, v.white)) continue;
    ++*over;
    const int n = static_cast<int>(v.text.size());
    const int pad = (v.white.Width() - v.box.Width()) / 2;
    CRect box = v.box;
    box.left = v.endsAtNode ? v.node.x : v.node.x - (n + 1) * f.letter;
    box.right = v.endsAtNode ? v.node.x + n * f.letter : v.node.x;
    CRect white = box;
    white.InflateRect(pad, pad);
    CRect wider = white;
    wider.InflateRect(1, 1);
    bool clear = wider.left >= f.area.left && wider.right <= f.area.right && wider.top >= f.area.top &&
                 wider.bottom <= f.area.bottom && !meets(f.radii, wider) && !meets(f.lines, wider);
    for (const CPoint& c : f.centres) clear = clear && !wider.PtInRect(c);
    for (const CRect& t : f.texts)
      clear = clear && !(wider.left < t.right && t.left < wider.right && wider.top < t.bottom && t.top < wider.bottom);
    const int gapX = f.letter + 1, gapY = f.height / 4 + 1;
    for (size_t k = 0; k < f.values.size() && clear; ++k) {
      const CRect& o = f.values[k].box;
      clear = k == i || !(box.left < o.right + gapX && o.left < box.right + gapX && box.top < o.bottom + gapY &&
                          o.top < box.bottom + gapY);
    }
    if (clear)
      faults.push_back("\"" + v.text + "\" at its node " + std::to_string(v.node.x) + "," + std::to_string(v.node.y) +
                       " stands over a radius, its other side clear");
  }
  return faults;
}

// The example's stage-3 figures with the check search's values and the
// slip after reinforcement drawn with its radii (the resistance lists'
// 抵抗力一覧表 and the check's 解析断面図, normal and earthquake), printed
// on their pages' frames and as the Word pictures: no value's box over the
// slip's dotted radii where the other side of its node is clear ("2.518"
// of node (18, 24) stood on the radius to the slip's upper end on the
// printed 解析断面図, its other side free); every value still at its node,
// under no line drawn after it.
TEST(MeshValueNodes, TheExamplesStageThreeFiguresKeepTheValuesOffTheRadiiWhereASideIsClear) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  int over = 0, values = 0;
  auto check = [&](const CRecordingDC& dc, bool yUp, const CRect& area) {
    const ValuedFigure f = ValuedFigureOf(dc, yUp, area);
    EXPECT_FALSE(f.radii.empty()) << "the slip is drawn with its radii";
    values += static_cast<int>(f.values.size());
    for (const std::string& fault : ValuesOverRadiiWithASideClear(f, &over)) ADD_FAILURE() << fault;
    for (const std::string& fault : figurelabels::SearchValueFaults(dc, yUp)) ADD_FAILURE() << fault;
  };
  // Printed on the pages' frames (twips): the resistance list's (168 by 92
  // mm) and the check search's section (166 by 146 mm, where its values
  // stand at more of the nodes); their values keep to the frame, in the
  // figure's 0.1 mm.
  struct Printed {
    const char* name;
    CRect frame;
  };
  const Printed printed[] = {{"ステージ3", CRect(1194, -1990, 10674, -7210)},
                             {"ステージ3(地震時)", CRect(1194, -1990, 10674, -7210)},
                             {"画面表示第１常時", CRect(1234, -3870, 10634, -12170)},
                             {"画面表示第１地震時", CRect(1234, -3870, 10634, -12170)}};
  auto tenths = [](int twips) { return static_cast<int>(std::lround(twips * 254.0 / 1440.0)); };
  for (const Printed& p : printed) {
    SCOPED_TRACE(p.name);
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    manager->GetStageObject(3)->DrawPrintFrame(&dc, c->GetViewInf(), p.name, p.frame);
    check(dc, true, CRect(tenths(p.frame.left), -tenths(p.frame.top), tenths(p.frame.right), -tenths(p.frame.bottom)));
  }
  // The Word pictures (asked 960 by 600, drawn 850 units wide).
  for (const char* name : {"DANMEN_RESISTANCE_NA", "DANMEN_RESISTANCE_QA", "DANMEN_RESULT_N", "DANMEN_RESULT_Q"}) {
    SCOPED_TRACE(name);
    figurelabels::RecordingDesktop desktop;
    CBitmap picture;
    membernumbers::DrawWordPictureOn(desktop, *manager, c, 3, name, picture);
    // The picture kept is the first made; those after it frame the figure.
    ASSERT_FALSE(desktop.drawings.empty());
    check(*desktop.drawings.front(), false, CRect(0, 0, 850, 531));
  }
  EXPECT_GT(values, 20);
  EXPECT_GT(over, 0) << "no value over a radius: the figures no longer show the case";
}

}  // namespace TALUSK_UNITY_ID
