// The trials of a stage-2 design loop split over the search threads: each
// worker builds and checks arrangements on its own copy of the case (an
// arrangement is laid out, its safety factors and facing worked out through
// the case and the engine's per-trial records, which workers cannot share),
// and the calling thread keeps them in the order one loop would have kept
// them, with the engine's and case's per-trial records as that loop leaves
// them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class CCase;
class CHokyoPattern;
class CStg2Engine;
class Stg2LoopRun;

class Stg2LoopWorkers {
 public:
  struct Worker {
    std::unique_ptr<CCase> c;
    CStg2Engine* e = nullptr;
    std::unique_ptr<Stg2LoopRun> run;
    Worker();
    ~Worker();
  };
  // One trial on a worker: the arrangement to keep (owned) or null.
  using Trial = std::function<CHokyoPattern*(Worker&, int)>;
  // Files a kept arrangement (taken over); true stops the run (a cancel).
  using Keep = std::function<bool(CHokyoPattern*)>;

  // The copies of c for threads workers (at least 2), made after the loop
  // has prepared the case and its engine.
  Stg2LoopWorkers(CCase* c, CStg2Engine* e, int threads);
  ~Stg2LoopWorkers();
  Stg2LoopWorkers(const Stg2LoopWorkers&) = delete;
  Stg2LoopWorkers& operator=(const Stg2LoopWorkers&) = delete;

  // Runs trials 0..count-1 on the workers and hands each kept arrangement,
  // pointed at the case, to keep in trial order. Returns the number of
  // trials the loop went through (up to the one that stopped it).
  int Run(int count, const Trial& trial, const Keep& keep);

  // Whether the loops of the case's method and the settings take the
  // workers: more than one search thread.
  static int ThreadsFor(long long trials);

 private:
  CCase* m_case;
  CStg2Engine* m_engine;
  std::vector<std::unique_ptr<Worker>> m_workers;
};
