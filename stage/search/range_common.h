// What the circle and the straight-line search range windows share: the
// count label of the pass and no-pass lines, the grid of the strata no slip
// surface may cross, and the rubber band of the pass-line window.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/grid.h"

class CArcNotLine;
class CCase;
class CRepEngine;
class ViewInf;

namespace search {
// " %d本" with the number of lines, " なし" without any.
CString LineCountText(const CArcNotLine& lines);
// The no-pass strata grid: "設定", "地層名", "表示色".
GridDesign NoPassStrataGrid();
// One row per stratum polygon of the case (the existing ground's, else the
// planned ground's): the engine's no-pass flag, locked where the stratum
// itself forbids passing, its name and colour. The engine's array is resized
// to the polygons when resize is set.
void FillNoPassStrata(CSpreadSheet60& g, CCase* c, CRepEngine* engine, bool resize);
// The grid's flags into the engine's array.
void StoreNoPassStrata(CSpreadSheet60& g, CRepEngine* engine);
// The pass-line window's rubber band: the lines from both start points to the
// last cursor position erased and drawn to the new one (XOR).
void MoveRubberBand(ViewInf* view, const CDPoint& first, const CDPoint& second, CDPoint* last, const CDPoint& cursor);
}  // namespace search
