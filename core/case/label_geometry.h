// The geometry the labels of a drawing are placed by: boxes in device
// units down the page (LabelBox), the drawing's lines as device points
// (turned down the page by `sign`, -1 on paper), distances and crossings
// between them, and the grid of places looked at about a label.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "core/case/view_labels.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

namespace labelgeo {

// How long the line from a slip's end to its letter is at most, in text
// heights.
inline constexpr double kLetterLineReach = 3.0;
// A line from an end of a slip that runs within this many degrees of the
// way the slip runs there (from its other end) reads as the slip carried
// on, not as a letter's line.
inline constexpr double kCarriesOnDegrees = 30;
// What a device's letter may differ from its cell beyond the gap it keeps
// off the lines and labels (a picture's letters are laid out in its own
// fonts).
inline int LetterSlack(int height) { return height / 16 > 1 ? height / 16 : 1; }

// Whether the box comes nearer than the gap to one of those written; with
// `counted`, only to those it holds for (by their place in `written`).
bool Covers(const LabelBox& b, const std::vector<LabelBox>& written, int gap,
            const std::function<bool(size_t)>& counted = nullptr);
// Whether the point (device units, as drawn) is one of the points, a unit or
// two off it as the context rounds (a segment from one of the centres the
// slips' radii are drawn to is a radius).
bool AtOneOf(const CPoint& p, const std::vector<CPoint>& points);
// The box a text takes at the point with the context's font and alignment
// (down the page).
LabelBox AskedBox(CDC* dc, CPoint at, const CString& text, int sign);
// Whether the segment from a to b (down the page) passes through the box.
bool SegmentCrossesBox(double ax, double ay, double bx, double by, const LabelBox& box);
// The stretch [t0, t1] of the segment a-b (as shares along it) that lies
// in the box, edges included; false where none does.
bool SegmentInBox(double ax, double ay, double bx, double by, const LabelBox& box, double& t0, double& t1);
// The squared distance from a box to a point (down the page).
double SquaredToPoint(const LabelBox& c, double x, double y);
// The bounds of a polyline (down the page); all zero for no point.
LabelBox Bounds(const std::vector<CPoint>& line, int sign);
// The stretches across a row at height y (down the page) within `near` of
// the polyline: its segments' bounds that come within `near` of the row,
// grown by it sideways. A point of the row outside them all lies farther
// than `near` from the polyline.
void RowStretches(const std::vector<CPoint>& line, int sign, double y, double near,
                  std::vector<std::pair<double, double>>& stretches);
// Whether x lies within one of the stretches.
bool InStretches(double x, const std::vector<std::pair<double, double>>& stretches);
// The squared distance between two boxes (0 where they overlap): no more
// than that from the box to any line within the other.
double SquaredToBounds(const LabelBox& box, const LabelBox& bounds);
// The squared distance from the box to the polyline (0 where it runs
// through the box); the largest double for no line.
double SquaredDistance(const LabelBox& box, const std::vector<CPoint>& line, int sign);
// The squared distance from a point (down the page) to the polyline.
double SquaredPointToLine(double px, double py, const std::vector<CPoint>& line, int sign);
// Whether the polyline comes nearer the point (down the page) than `d`:
// SquaredPointToLine less than d squared, told at the first segment that
// does.
bool PointNearerThan(double px, double py, const std::vector<CPoint>& line, int sign, double d);
// A polyline's segments (down the page) in runs of a few, with the bounds
// of each run: a point's nearest segment is looked for only in the runs
// whose bounds come near enough.
struct LineRuns {
  static constexpr size_t kRun = 8;  // segments a run
  const std::vector<CPoint>* line = nullptr;
  int sign = 1;
  std::vector<double> bounds;  // per run: least and most x, least and most y
};
LineRuns MakeLineRuns(const std::vector<CPoint>& line, int sign);
// The squared distance from a point (down the page) to the polyline of the
// runs; `hint` the segment found nearest a point asked before (a point
// beside it: looked at first), then the one found nearest this one. With
// `at`, the point of the polyline nearest it (down the page), of two as
// near that of the first segment. With `within`, a distance nearer than
// which the point is asked about: where the polyline comes no nearer, what
// is given is no less than its square (not the distance).
double SquaredPointToLine(double px, double py, const LineRuns& runs, size_t& hint, double* atX = nullptr,
                          double* atY = nullptr, double within = -1);
// Whether the segment a-b (down the page) meets the polyline further than
// `from` along it from a.
bool SegmentMeetsLine(double ax, double ay, double bx, double by, const std::vector<CPoint>& line, int sign,
                      double from);
// The same for one segment c-d (device points as drawn).
bool SegmentsMeet(double ax, double ay, double bx, double by, const CPoint& c, const CPoint& d, int sign,
                  double from);
// Whether the box's middle lies inside the polygon (device points as drawn).
bool MiddleInside(const LabelBox& box, const std::vector<CPoint>& polygon, int sign);
// The grid steps within `reach` steps of a place, nearer first; of two as
// near the one straighter below or above, below first, then the one to
// the right.
const std::vector<std::pair<int, int>>& RingOffsets(int reach);
// The points of a polyline (their places in it) a letter's line may start
// from besides its end: `most` at most, spread evenly along it from the
// middle outwards, one for every two text heights of its length but one.
std::vector<size_t> PointsAlong(const std::vector<CPoint>& line, double height, int most);
// A box of the size whose middle stands at the point (down the page).
LabelBox CentredAt(double x, double y, int width, int height);
// The box moved i and j steps of `by` across and down.
LabelBox Moved(const LabelBox& box, int i, int j, int by);
// How far a member's number stands from its end at most without a line to
// it: half a text height and the gap.
double NumberReach(int height);
// Where the line from a member's end (down the page) to its number's box
// stops: at the box's point nearest the end, a unit short of it.
CPoint LeaderEnd(const LabelBox& box, double x, double y);
// Whether two polylines run through the same points, a device unit apart at
// most (a line named ahead and the same line as the context drew it).
bool SameLine(const std::vector<CPoint>& a, const std::vector<CPoint>& b);
// Whether a segment runs along a member's line from its end, either way
// (the member named ahead from its head with the extra length, drawn from
// its head without; the room named ahead beyond its end for its number):
// one of its points at the member's end, the other on the member's line, a
// device unit off at most.
bool AlongMember(const std::vector<CPoint>& line, const std::vector<CPoint>& member);

}  // namespace labelgeo
