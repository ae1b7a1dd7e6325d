#include "core/stability/search_drawn_area.h"

#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/stability/arc_set.h"
#include "core/stability/center_mesh.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"

namespace {
// Whether the cell whose lower left corner is (ix, iy) is drawn: its four
// corners valid.
bool Drawn(const CCenterMesh& g, int ix, int iy) {
  return g.GetFlag(ix, iy) && g.GetFlag(ix + 1, iy) && g.GetFlag(ix + 1, iy + 1) && g.GetFlag(ix, iy + 1);
}

void TellGrid(ViewInf* view, CArcSetRadius* grid) {
  if (!grid) return;
  CDC* dc = view->m_pDC;
  const CCenterMesh& g = grid->m_CenterMesh;
  auto device = [&](int ix, int iy) {
    const CDPoint p = g.IndexToPosition(ix, iy);
    return view->LPtoDP(&p);
  };
  // With the values shown, each run grown by a value's room to its right
  // and above it (a value starts at its node, on its baseline), and by its
  // white box's margin and descent all round: those of the last column and
  // the top row stand beyond the cells, those of the first and the lowest
  // a little.
  int wide = 0, high = 0, pad = 0;
  if (grid->m_pRepKey && grid->m_pRepKey->m_bShowValue) {
    const int multiple = view->GetFontMultiple();
    wide = 7 * 6 * multiple;  // "10.000 " in the values' letters
    high = 12 * multiple;
    pad = 4 * multiple;
  }
  const CPoint origin = device(0, 0), across = device(1, 0), up = device(0, 1);
  const int sx = across.x >= origin.x ? 1 : -1, sy = up.y >= origin.y ? 1 : -1;
  for (int iy = 0; iy + 1 < g.GetCountY(); ++iy)
    for (int ix = 0; ix + 1 < g.GetCountX();) {
      if (!Drawn(g, ix, iy)) {
        ++ix;
        continue;
      }
      int last = ix;
      while (last + 2 < g.GetCountX() && Drawn(g, last + 1, iy)) ++last;
      CPoint low = device(ix, iy), right = device(last + 1, iy), top = device(last + 1, iy + 1),
             left = device(ix, iy + 1);
      low.x -= sx * pad;
      low.y -= sy * pad;
      right.x += sx * (wide + pad);
      right.y -= sy * pad;
      top.x += sx * (wide + pad);
      top.y += sy * (high + pad);
      left.x -= sx * pad;
      left.y += sy * (high + pad);
      AddViewLabelArea(dc, {low, right, top, left});
      ix = last + 1;
    }
  if (grid->m_bUsePoly && grid->m_Poly.GetSize() >= 3) {
    std::vector<CPoint> outline;
    for (int i = 0; i < grid->m_Poly.GetSize(); ++i) outline.push_back(view->LPtoDP(grid->m_Poly.GetAt(i)));
    AddViewLabelArea(dc, outline);
  }
}
}  // namespace

void TellSearchDrawnArea(ViewInf* view, CArcSetRadius* grid, const CRepArray* children) {
  if (!view || !view->m_pDC || !HasViewLabels(view->m_pDC)) return;
  TellGrid(view, grid);
  for (int i = 0; children && i < children->GetSize(); ++i) TellGrid(view, children->GetChild(i));
}

void TellSearchDrawnArea(ViewInf* view, CRepEngine* engine) {
  if (!engine || (engine->GetCasePtr() && engine->GetCasePtr()->IsRepeatLineCase())) return;
  TellSearchDrawnArea(view, engine->GetArcSetSelect(), engine->GetChildMesh());
}
