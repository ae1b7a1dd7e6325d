// The slices of a piece of a trial circle, built as the slice list builds
// them during a search, from the section flattened once per run into plain
// arrays and reused buffers.
#pragma once

#include <memory>
#include <vector>

#include "core/stability/circle/circle_types.h"

class CCase;
class CSpSuberi;

namespace circle {

// The second halves of the three-point arcs of a slip surface, in its
// vertex order (what CSpSuberi::Get3PStrength looks at): a base at x in
// [lo, hi) of one takes its strength type.
struct ArcHalves {
  struct Half {
    double lo = 0, hi = 0;
    int type = 0;
  };
  int n = 0;
  Half halves[Piece::kMaxPoints];
};

// The halves of a slip surface.
void ArcHalvesOf(const CSpSuberi& surface, ArcHalves* out);
// The halves of the slip surface that CSpSuberiWork::TransSpSlide(0xFFFFFFFF)
// makes of the piece; false when this cannot be worked out here.
bool ArcHalvesOf(const Piece& piece, ArcHalves* out);
// The same from that slip surface's points (count of them, as
// Bounds::SlipPoints gives them).
bool ArcHalvesOf(const Piece& piece, const CDPoint* pts, int count, ArcHalves* out);

class Slicer {
 public:
  // The case's section as CSliceList::CreateSlice(c, nullptr, nullptr,
  // nullptr) reads it during a search run (the section stays as it is).
  explicit Slicer(CCase* c);
  ~Slicer();
  Slicer(const Slicer&) = delete;
  Slicer& operator=(const Slicer&) = delete;

  // The slices SearchValues::Compute builds for the piece (the piece made
  // the case's working slip, the slice list built on it). Returns their
  // number (0 for none), or -1 when this piece cannot be sliced here (the
  // caller then takes the general way).
  int Build(const Piece& piece, Slices* out);

  // The per-slice part of Build: the slices of the working slip surface
  // work (with the arc halves of the slip surface it was made from) on the
  // sorted boundaries xs, as CreateSlice builds them after SetXArray.
  // Returns their number or -1 as Build does.
  int BuildFrom(const Piece& work, const ArcHalves& halves, const std::vector<double>& xs, Slices* out);

  // Slices whose strength or void layers were worked out on a slice object
  // (a stratum with the strength increase by depth, a line between two of
  // one polygon); pieces that fell back (-1). Both since construction.
  long long SlowSlices() const;
  long long FallBacks() const;

  // Finding a layer's polygon makes it the strata array's active one, as
  // the general way does. Deferred (a worker's slicer: the array is shared),
  // the index is kept here instead; TakeActiveId gives the last one kept
  // since the last call (-1: none) for the calling thread to set.
  void SetDeferActive(bool on);
  int TakeActiveId();

 private:
  struct Data;
  // Owned from the first line of the constructor, so a constructor that
  // runs out of memory half-way deletes what it made.
  std::unique_ptr<Data> m_data;
};

}  // namespace circle
