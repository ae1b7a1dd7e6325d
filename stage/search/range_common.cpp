/*
 * Shows the engine's no-pass flags in a grid and takes them back, labels line counts, and draws
 * the pass-line rubber band. Flags travel by index: polygon i, flag i and grid row i + 1 belong
 * together, so the polygons must not change between FillNoPassStrata and StoreNoPassStrata. The
 * rubber band keeps its state in the caller's last point.
 */
#include "stage/search/range_common.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stability/arc_not_line.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"

namespace search {
namespace {
// The terrain whose stratum polygons the search knows: the existing ground,
// else the planned one.
CShapeArray* SearchStrataOf(CCase* c) {
  if (!c) return nullptr;
  for (int kind : {0, 1}) {
    auto* ground = dynamic_cast<CSpTikei*>(c->GetActiveShape(kind));
    // An existing ground without a polygon array does not end the search; the planned one is then
    // tried.
    if (ground && ground->GetPolyArray()) return ground->GetPolyArray();
  }
  return nullptr;
}
}  // namespace

CString LineCountText(const CArcNotLine& lines) {
  const int n = lines.GetLineSize();
  return n < 1 ? CString(" なし") : Format(" %d本", n);
}

GridDesign NoPassStrataGrid() {
  GridDesign d;
  d.rows = 0;
  d.columns = {
      {"設定", 4.0, GRID_TYPE_CHECK},
      {"地層名", 12.0, GRID_TYPE_STATIC},
      {"表示色", 6.0, GRID_TYPE_STATIC},
  };
  return d;
}

void FillNoPassStrata(CSpreadSheet60& g, CCase* c, CRepEngine* engine, bool resize) {
  // Emptied before the checks, so a case without strata leaves no old rows behind.
  g.SetMaxRows(0);
  CShapeArray* polys = SearchStrataOf(c);
  if (!polys || !engine) return;
  const int n = polys->GetSize();
  g.SetMaxRows(n);
  if (resize && engine->GetAryFutuukaSou()->GetSize() != n) engine->SetAryFutuukaSouSize(n);
  const CUIntArray& flags = *engine->GetAryFutuukaSou();
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(i));
    const long row = i + 1;
    // Without resize the array can be shorter than the polygons; the rows past its end show 0.
    sheet::SetText(g, 1, row, i < flags.GetSize() && flags.GetAt(i) ? "1" : "0");
    sheet::SetLock(g, 1, row, poly && poly->m_prop.m_bNoPass != 0);
    sheet::SetText(g, 2, row, poly ? poly->GetPropString(0) : CString());
    sheet::SetBackColor(g, 3, row, poly ? poly->GetPropColor() : RGB(255, 255, 255));
  }
}

void StoreNoPassStrata(CSpreadSheet60& g, CRepEngine* engine) {
  if (!engine) return;
  CUIntArray* flags = engine->GetAryFutuukaSou();
  const int rows = static_cast<int>(g.GetMaxRows());
  // Stops at the shorter of the two; flags beyond the grid's rows keep their values.
  for (int i = 0; i < flags->GetSize() && i < rows; ++i)
    flags->SetAt(i, static_cast<UINT>(sheet::GetTextInt(g, 1, i + 1, 0)));
}

void MoveRubberBand(ViewInf* view, const CDPoint& first, const CDPoint& second, CDPoint* last, const CDPoint& cursor) {
  CDC* dc = view ? view->m_pDC : nullptr;
  if (!dc) {
    *last = cursor;
    return;
  }
  // In this mode a line drawn a second time restores the pixels below it, so erasing needs the
  // same end points as drawing.
  const int old = dc->SetROP2(R2_NOTXORPEN);
  for (const CDPoint* end : {&first, &second}) {
    if (!end->IsValidPoint()) continue;
    // Before the first move last is not valid, and there is nothing to erase.
    if (last->IsValidPoint()) view->Line(dc, end->x, end->y, last->x, last->y);
    view->Line(dc, end->x, end->y, cursor.x, cursor.y);
  }
  *last = cursor;
  dc->SetROP2(old);
}
}  // namespace search
