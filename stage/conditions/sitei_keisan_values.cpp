/*
 * Copies a fixed set of engine members through tables of member pointers, so the constructor,
 * DiffersFrom and PutBack walk the same list. A member added to a table is saved, compared and
 * restored without further code; Fs0 stands outside the tables and is handled by its own line in
 * each of the three.
 */
#include "stage/conditions/sitei_keisan_values.h"

#include <cmath>
#include <cstddef>

#include "platform/core/no_value.h"

namespace {
// NO_VALUE is compared exactly before the tolerance applies: a missing and an entered value
// differ, two missing ones do not.
bool ValuesDiffer(double a, double b) {
  if (a == NO_VALUE || b == NO_VALUE) return a != b;
  return std::fabs(a - b) > 1e-9;
}
}  // namespace

CSiteiKeisanValues::CSiteiKeisanValues(const CStg1Engine& e) : fs0_(e.SiteiFs0) {
  for (size_t k = 0; k < std::size(kPerCase); ++k)
    for (int i = 0; i < kCases; ++i) perCase_[k][static_cast<size_t>(i)] = (e.*kPerCase[k])[i];
  for (size_t k = 0; k < std::size(kInts); ++k) ints_[k] = e.*kInts[k];
}

bool CSiteiKeisanValues::DiffersFrom(const CStg1Engine& e) const {
  if (ValuesDiffer(fs0_, e.SiteiFs0)) return true;
  for (size_t k = 0; k < std::size(kPerCase); ++k)
    for (int i = 0; i < kCases; ++i)
      if (ValuesDiffer(perCase_[k][static_cast<size_t>(i)], (e.*kPerCase[k])[i])) return true;
  for (size_t k = 0; k < std::size(kInts); ++k)
    if (ints_[k] != e.*kInts[k]) return true;
  return false;
}

void CSiteiKeisanValues::PutBack(CStg1Engine& e) const {
  e.SiteiFs0 = fs0_;
  for (size_t k = 0; k < std::size(kPerCase); ++k)
    for (int i = 0; i < kCases; ++i) (e.*kPerCase[k])[i] = perCase_[k][static_cast<size_t>(i)];
  for (size_t k = 0; k < std::size(kInts); ++k) e.*kInts[k] = ints_[k];
}
