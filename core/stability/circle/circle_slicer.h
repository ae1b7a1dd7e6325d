// The slices of a piece of a trial circle, built as the slice list builds
// them during a search, from the section flattened once per run into plain
// arrays and reused buffers.
#pragma once

#include "core/stability/circle/circle_types.h"

class CCase;

namespace circle {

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

 private:
  struct Data;
  Data* m_data;
};

}  // namespace circle
