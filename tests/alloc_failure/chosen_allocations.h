// The allocations to fail in a piece of work that makes total allocations
// (its first ones, a stride of about total / parts over it and its last
// ones), and the work run with one of them failing.
#pragma once

#include <algorithm>
#include <new>
#include <set>

#include "tests/alloc_failure/failing_new.h"

namespace alloc_rows {

inline std::set<long> ChosenAllocations(long total, long parts) {
  std::set<long> chosen = {1, 2, 5};
  for (long n = total / parts; n < total; n += std::max(1L, total / parts)) chosen.insert(n);
  for (long back : {1L, 4L})
    if (total - back > 0) chosen.insert(total - back);
  return chosen;
}

// Runs the work with its n-th allocation failing (0: none), the failure
// caught there; the allocations the work made.
template <class Work>
long RunFailingAt(long n, Work&& work) {
  failing_new::FailNthHere(n);
  try {
    work();
  } catch (const std::bad_alloc&) {
  }
  const long made = failing_new::AllocationsHere();
  failing_new::FailNone();
  return made;
}

}  // namespace alloc_rows
