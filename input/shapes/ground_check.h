// The check of typed and pasted points before they reach the case: a ground
// line (original or planned terrain) must not cross itself, and no stratum
// boundary may rise above the ground (the higher of the two terrain lines
// where both are drawn). Touching and coinciding lines are allowed; points
// without both coordinates are left out of the lines. An edit is refused only
// for a fault it brings in: a case that already has one can still be mended
// step by step.
#pragma once

#include <utility>
#include <vector>

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"

class CCase;

namespace inp {
// Points of the active shape of a kind, by index: an index equal to the
// point count appends, one beyond it is not stored (as the main frame does).
using PointEdits = std::vector<std::pair<int, CDPoint>>;
// The message that refuses the edits of the active shape of kind, or an empty text.
CString CheckPointEdits(CCase* c, int kind, const PointEdits& edits);

using Line = std::vector<CDPoint>;
// Whether two segments that are not neighbours cross each other properly.
bool IsSelfCrossing(const Line& line);
// Whether the line rises above the highest of the grounds anywhere both are drawn.
bool IsAboveGround(const Line& line, const std::vector<Line>& grounds);
}  // namespace inp
