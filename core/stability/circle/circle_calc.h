// The safety factors and sums of a trial of the slip-circle search, worked
// out from its plain slice records as the calculation of the case's method
// works them out from the slice list.
#pragma once

#include "core/stability/circle/circle_types.h"

class CCase;
class CRepEngine;
class CRepPoint;

namespace circle {

class Calc {
 public:
  // The run's case, engine and stage.
  Calc(CCase* c, CRepEngine* engine, int stage);
  ~Calc();
  Calc(const Calc&) = delete;
  Calc& operator=(const Calc&) = delete;

  // Whether this run's values can be worked out here (else every trial
  // takes the general way).
  bool Usable() const;
  // CRepEngine::CheckNotStratum2 of the slices.
  bool PassesStrata(const Slices& s) const;
  // The values SearchValues puts into a plain result point without a
  // reinforcement pattern: safety factors, required forces and the sums of
  // both cases. The slices' working values may change.
  void Fill(Slices& s, CRepPoint* out);

 private:
  struct Data;
  Data* m_data;
};

}  // namespace circle
