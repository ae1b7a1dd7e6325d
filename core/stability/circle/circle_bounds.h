// The working slip surface and the slice boundaries of a piece of a trial
// circle, found as the slice list finds them during a search, from the
// section flattened once per run.
#pragma once

#include <vector>

#include "core/stability/circle/circle_types.h"

class CCase;

namespace circle {

class Bounds {
 public:
  // The case's section as CSliceList::SetXArray(c, nullptr, nullptr,
  // nullptr) reads it during a search run (the section stays as it is).
  explicit Bounds(CCase* c);
  ~Bounds();
  Bounds(const Bounds&) = delete;
  Bounds& operator=(const Bounds&) = delete;

  // For a fitted piece: the working slip surface the slice list builds when
  // the piece is made the case's working slip (CSpSuberiWork::TransSpSlide,
  // then CSpSuberi::CreateDrawObj), into work, and the slice boundaries
  // CSliceList::SetXArray finds with it, into xs (sorted, as the list holds
  // them before slicing). False when this piece cannot be worked out here.
  bool Build(const Piece& piece, Piece* work, std::vector<double>* xs);

 private:
  struct Data;
  Data* m_data;
};

}  // namespace circle
