// The plain records of the circle path of the slip-circle search: the piece
// of a trial circle that lies in the ground, as the fitting would make it,
// and the slices above it, as the slice list would build them. The circle
// path fills them in reused buffers, without an object per trial; the
// conversions below read the same records out of the general path's objects,
// so that the two can be compared value for value.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/dpoint.h"
#include "core/section/suberi.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

class CArc;
class CShape;
class CSliceList;
class CSpSuberiWork;

namespace circle {

// An arc as CArc keeps it: centre, radius, start and end angle (radians).
struct Arc {
  double cx = NO_VALUE, cy = NO_VALUE, r = 0, start = 0, end = 0;
};

// One piece of a trial circle inside the ground: the vertices, arcs and
// strength entries of the working slip surface (CSpSuberiWork) that the
// fitting makes for it, in the same order.
struct Piece {
  static constexpr int kMaxPoints = 16;
  int n = 0;                        // vertices
  CDPoint pts[kMaxPoints];          // their x, y and flag (arc index or -1)
  int nStrengths = 0;
  UINT strengths[kMaxPoints] = {};  // the strength entries, as stored
  int nArcs = 0;
  Arc arcs[kMaxPoints];
  CSuberiLineInfo lineInfo;
};

// The shape of the base line of every slice: the slip surface the slices
// stand on. The general path's lines point at the case's working slip
// object, which the circle path does not make; both records use this mark
// instead (it is never dereferenced).
extern const CShape* const kSlipShape;

// One line across a slice (a DEVY): elevations at both edges, its shape
// (borrowed: a stratum polygon of the case, kSlipShape for the slip surface,
// the water line, or null) and the void flag.
struct Line {
  double left = NO_VALUE, right = NO_VALUE;
  const CShape* shape = nullptr;
  bool hang = false;
};

// One slice (a CSlice as the slice list leaves it after building).
struct Slice {
  double xL = NO_VALUE, xR = NO_VALUE;
  int firstLine = 0, lineCount = 0;  // its lines in Slices::lines, top down
  bool hasArc = false;               // the base is an arc (else straight)
  Arc arc;
  Line water;                        // the water level over it
  int strengthKind = 0, strengthKindCopy = 0;
  double C = NO_VALUE, fai = NO_VALUE;
  double remainArea = 0;
};

// The slices of one trial, left to right.
struct Slices {
  bool rightUpper = false;
  std::vector<Slice> slices;
  std::vector<Line> lines;
  void clear() {
    rightUpper = false;
    slices.clear();
    lines.clear();
  }
};

// The records of a working slip surface; false when it does not fit in a
// Piece (more vertices or arcs than kMaxPoints).
bool PieceOf(const CSpSuberiWork& work, Piece* out);
// The records of a built slice list (its slices and lines, in order).
void SlicesOf(const CSliceList& list, Slices* out);

// Value-for-value equality, bit for bit (a NaN equals itself): for the
// checks that set the circle path beside the general one. The text names the
// first difference found, empty when there is none.
std::string DiffPieces(const Piece& a, const Piece& b);
std::string DiffSlices(const Slices& a, const Slices& b);

}  // namespace circle
