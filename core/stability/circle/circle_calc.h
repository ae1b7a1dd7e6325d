// The safety factors and sums of a trial of the slip-circle search, worked
// out from its plain slice records as the calculation of the case's method
// works them out from the slice list.
#pragma once

#include <memory>

#include "core/stability/circle/circle_types.h"

class CCase;
class CRepEngine;
class CRepPoint;

namespace circle {

class Calc {
 public:
  // The run's case, engine and stage. The case's settings, strata, loads
  // and the program's calculation switches are read here, once: make it at
  // the start of a run (the no-pass flags of the strata are read when asked).
  Calc(CCase* c, CRepEngine* engine, int stage);
  ~Calc();
  Calc(const Calc&) = delete;
  Calc& operator=(const Calc&) = delete;

  // Whether this run's values can be worked out here (else every trial
  // takes the general way): not for an unknown calculation method nor when
  // the case's analysis values are entered.
  bool Usable() const;
  // CRepEngine::CheckNotStratum2 of the slices.
  bool PassesStrata(const Slices& s) const;
  // The values SearchValues puts into a plain result point without a
  // reinforcement pattern: safety factors, required forces and the sums of
  // both cases, bit for bit. The slices' working values may change. No heap
  // allocation once the buffers have grown.
  void Fill(Slices& s, CRepPoint* out);

 private:
  struct Data;
  // Owned from the first line of the constructor, so a constructor that
  // runs out of memory half-way deletes what it made.
  std::unique_ptr<Data> m_data;
};

}  // namespace circle
