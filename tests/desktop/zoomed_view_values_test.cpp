// The window zoomed in on the example's search results (表示 → 拡大, one
// click at the least Fs), painted as the window paints: the values of the
// search's meshes stand in their lattice over the whole part the window
// shows, the least always among them, and their decimal points read as
// points in the window's pixels, zoomed in and not. The pictures are left
// in desktop_out/ for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/window/stage_commands.h"
#include "core/case/view_inf.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/rep_value_labels.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

constexpr int kWidth = 1000, kHeight = 700;

// A node of the search's meshes with its value's text.
struct Node {
  int mesh, ix, iy;
  CDPoint world;
  std::string text;
};

std::vector<Node> SearchNodes(const CRepEngine* engine) {
  std::vector<Node> nodes;
  const CRepKey* key = engine->GetRepKey();
  std::vector<const CRepMesh*> meshes{engine->GetResultMesh()};
  if (const CRepArray* children = engine->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i)
      if (const CArcSetRadius* child = children->GetChild(i)) meshes.push_back(child->GetResultMesh());
  for (size_t m = 0; m < meshes.size(); ++m)
    for (int iy = 0; meshes[m] && iy < meshes[m]->GetSizeY(); ++iy)
      for (int ix = 0; ix < meshes[m]->GetSizeX(); ++ix) {
        const CRepPoint* p = meshes[m]->GetRepPoint(ix, iy);
        if (!p || !p->GetSlide()) continue;
        CString text = p->GetContourStr(key);
        text.Trim();
        if (!text.IsEmpty()) nodes.push_back({static_cast<int>(m), ix, iy, p->GetPoint(), text.str()});
      }
  return nodes;
}

class ZoomedViewValues : public shelltest::ShellFixture {
 protected:
  // A paint of the window as it is now, recorded and painted.
  std::unique_ptr<figurelabels::PaintedRecording> Paint() {
    auto dc = std::make_unique<figurelabels::PaintedRecording>(kWidth, kHeight, RGB(255, 255, 255));
    View()->Invalidate(TRUE);
    View()->Paint(dc.get());
    return dc;
  }
  // Where the paint drew a world point (the context's logical units: the
  // surface of a zoomed window, its client area else).
  CPoint Drawn(const CDPoint& p) const {
    ViewInf v = View()->m_ViewInf;
    if (v.m_bScroll) v.m_scrollX = v.m_scrollY = 0;
    return v.LPtoDP(&p);
  }
};

TEST_F(ZoomedViewValues, AZoomedWindowWritesTheLeastAndItsLatticeOverAllItShows) {
  ASSERT_NO_FATAL_FAILURE(OpenExample());
  struct Stage {
    UINT command;
    int stage;
  };
  for (const Stage& s : {Stage{shell::ID_SELECT_STAGE1, 1}, Stage{shell::ID_SELECT_STAGE3, 3}}) {
    SCOPED_TRACE(s.stage);
    Command(s.command);
    const CRepEngine* engine = s.stage == 1 ? ActiveCase()->GetStg1RepEng() : ActiveCase()->GetStg3RepEng();
    ASSERT_NE(engine, nullptr);
    const std::vector<Node> nodes = SearchNodes(engine);
    CDPoint leastAt;
    ASSERT_TRUE(MostTellingNode(engine, leastAt));
    const Node* least = nullptr;
    for (const Node& n : nodes)
      if (std::hypot(n.world.x - leastAt.x, n.world.y - leastAt.y) < 1e-9) least = &n;
    ASSERT_NE(least, nullptr);

    View()->Resize(kWidth, kHeight);
    View()->OnZoomAll();
    {
      std::unique_ptr<figurelabels::PaintedRecording> whole = Paint();
      plat::WriteFileBytes((desktop_test::OutputDir() + "/view_values_stage" + std::to_string(s.stage) + ".png").c_str(),
                           plat::EncodePng(whole->Bitmap()));
      int points = 0;
      for (const std::string& f : figurelabels::DecimalPointFaults(*whole, &points, 2)) ADD_FAILURE() << "whole: " << f;
      EXPECT_GT(points, 3);
    }
    // One click of the zoom at the least.
    const CPoint click = View()->m_ViewInf.LPtoDP(&least->world);
    View()->OnZoomIn();
    View()->OnLButtonDown(0, click);
    ASSERT_TRUE(View()->m_ViewInf.m_bScroll);
    std::unique_ptr<figurelabels::PaintedRecording> dc = Paint();
    plat::WriteFileBytes(
        (desktop_test::OutputDir() + "/view_values_stage" + std::to_string(s.stage) + "_zoomed.png").c_str(),
        plat::EncodePng(dc->Bitmap()));
    int points = 0;
    for (const std::string& f : figurelabels::DecimalPointFaults(*dc, &points, 2)) ADD_FAILURE() << "zoomed: " << f;

    // The values written, each at its node.
    const CPoint scroll = View()->GetScrollPosition();
    const CRect shown(scroll.x, scroll.y, scroll.x + kWidth, scroll.y + kHeight);
    std::map<std::pair<int, int>, const Node*> at;
    for (const Node& n : nodes) {
      const CPoint p = Drawn(n.world);
      at[{p.x, p.y}] = &n;
    }
    std::set<const Node*> written;
    for (const figurelabels::WrittenValue& v : figurelabels::WrittenValues(*dc, false)) {
      const Node* n = nullptr;
      for (int dx = -1; dx <= 1 && !n; ++dx)
        for (int dy = -1; dy <= 1 && !n; ++dy)
          if (auto it = at.find({v.anchor.x + dx, v.anchor.y + dy}); it != at.end() && it->second->text == v.text)
            n = it->second;
      if (n) written.insert(n);
      else ADD_FAILURE() << "\"" << v.text << "\" at " << v.anchor.x << "," << v.anchor.y << " stands at no node of it";
    }
    EXPECT_TRUE(written.count(least)) << "the least " << least->text << " is not written";

    // The lattice of the least's mesh: its steps are what the written
    // values of that mesh stand apart by.
    int stepX = 0, stepY = 0;
    for (const Node* n : written)
      if (n->mesh == least->mesh) {
        stepX = std::gcd(stepX, std::abs(n->ix - least->ix));
        stepY = std::gcd(stepY, std::abs(n->iy - least->iy));
      }
    ASSERT_GT(stepX, 0) << "no column of values besides the least's";
    ASSERT_GT(stepY, 0) << "no row of values besides the least's";
    // Every row and every column of the lattice that the window shows (with
    // room for a value right of and above its node) carries values.
    const int room = 12 * 7;
    std::map<int, int> rows, columns;  // lattice row / column -> values written in it
    int shownNodes = 0;
    for (const Node& n : nodes) {
      if (n.mesh != least->mesh || (n.ix - least->ix) % stepX != 0 || (n.iy - least->iy) % stepY != 0) continue;
      const CPoint p = Drawn(n.world);
      if (p.x < shown.left || p.x + room > shown.right || p.y - 16 < shown.top || p.y + 4 > shown.bottom) continue;
      ++shownNodes;
      rows[n.iy] += static_cast<int>(written.count(&n));
      columns[n.ix] += static_cast<int>(written.count(&n));
    }
    EXPECT_GT(shownNodes, 4);
    for (const auto& [iy, count] : rows) EXPECT_GT(count, 0) << "no value in the shown row " << iy;
    for (const auto& [ix, count] : columns) EXPECT_GT(count, 0) << "no value in the shown column " << ix;
    View()->OnZoomAll();
  }
}

}  // namespace TALUSK_UNITY_ID
