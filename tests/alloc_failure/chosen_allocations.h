// The allocations to fail in a piece of work that makes total allocations:
// its first ones, a stride of about total / parts over it and its last ones.
#pragma once

#include <algorithm>
#include <set>

namespace alloc_rows {

inline std::set<long> ChosenAllocations(long total, long parts) {
  std::set<long> chosen = {1, 2, 5};
  for (long n = total / parts; n < total; n += std::max(1L, total / parts)) chosen.insert(n);
  for (long back : {1L, 4L})
    if (total - back > 0) chosen.insert(total - back);
  return chosen;
}

}  // namespace alloc_rows
