// The cutting of a trial circle of the slip-circle search by the ground: the
// pieces of the lower half circle that lie in the ground, worked out from the
// ground and strata flattened once per run, without an object per trial.
#pragma once

#include <memory>
#include <vector>

#include "core/stability/circle/circle_types.h"
#include "platform/core/types.h"

class CSpSuberiWork;
class CSpTikei;

namespace circle {

// The ground and its stratum polygons are flattened once, in the
// constructor; the Cutter keeps pointers to the polygons (for the rare point
// too near an edge to tell, it asks the polygon's own test), so the ground
// and its polygons must outlive it and must not change while it is used. Cut
// changes nothing of the Cutter's: one Cutter may serve several threads, each
// with its own out. Unlike the fitting, it leaves the strata array's active
// and last-found polygon as they are.
class Cutter {
 public:
  // ground: the planned ground of the run (with its stratum polygons);
  // strength: the strength type the trial surface gives both its segments.
  Cutter(CSpTikei* ground, WORD strength);
  ~Cutter();
  Cutter(const Cutter&) = delete;
  Cutter& operator=(const Cutter&) = delete;

  // The pieces of the circle (centre, r) that the search's three-point trial
  // surface (the half circle from angle pi to 0) gives through
  // CSpSuberiWork::CorrectSlideObj(ground, out, true), in the same order and
  // with the same records. Returns their number (out then holds exactly
  // them), or -1 when this circle cannot be worked out here (out is then
  // left in no particular state; the caller fits the circle the general
  // way): an edge or a vertex within a hair of a decision, a piece end near
  // a terrain vertex, more vertices than a Piece holds, no stratum polygon,
  // r not positive. Makes no heap allocation once out has held as many
  // pieces. A circle whose half crosses no edge and lies outside the ground
  // is answered without working out the trial surface.
  int Cut(const CDPoint& centre, double r, std::vector<Piece>* out);

 private:
  struct Data;
  // Owned from the first line of the constructor, so a constructor that
  // runs out of memory half-way deletes what it made.
  std::unique_ptr<Data> m_data;
};

// A new working slip surface (owned by the caller) holding the piece's
// records, as the fitting would have made it.
CSpSuberiWork* MakeWork(const Piece& piece);

// CSpSuberiWork's Left, Right, Bottom and Top of the piece.
CDPoint PieceLeft(const Piece& piece);
CDPoint PieceRight(const Piece& piece);
CDPoint PieceBottom(const Piece& piece);
CDPoint PieceTop(const Piece& piece);

}  // namespace circle
