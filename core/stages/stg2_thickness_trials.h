// The facing-thickness trials of one arrangement trial, shared by every
// stage-2 design loop: candidate j is built and checked in list order; the
// first that passes is kept, a failing one is deleted unless it is the last,
// whose arrangement is kept whatever its facing shows. With no candidate the
// trial is built once (thickness 0) and kept.
#pragma once

#include <memory>

// build(j) makes the arrangement of candidate j (j 0 also without
// candidates); null ends the trial with nothing kept. passes(p) tells whether
// p's facing was accepted. Returns the arrangement to keep (owned by the
// caller) or null. A check that throws deletes the candidate it had.
template <class T, class Build, class Passes>
T* TryThicknessCandidates(int count, Build build, Passes passes) {
  for (int j = 0;; ++j) {
    std::unique_ptr<T> p(build(j));
    if (!p) return nullptr;
    if (count <= 0 || j >= count - 1 || passes(p.get())) return p.release();
  }
}
