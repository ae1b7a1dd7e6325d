// What the search engine counts for the tests that check how it goes about
// its work, and for nothing else: the result lists it has made (each walk
// over the results) and the worker threads its pools have started, since the
// process began. One relaxed atomic add at each event.
#pragma once

namespace search_counts {
enum class Count {
  kResultLists,     // CRepMesh::SerialCopy
  kThreadsStarted,  // the pools' threads, shared and of runs of their own
};
void Add(Count c) noexcept;
long long Read(Count c) noexcept;
}  // namespace search_counts
