#include "core/stages/stg2_loop_workers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_worker_copy.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stability/ordered_pool.h"
#include "core/stability/search_threads.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_loop_run.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"

namespace {

// What one trial leaves: the arrangement kept, and the per-trial records
// of the engine and case as its last arrangement left them; a record the
// trial did not write (a trial laid out no arrangement, or worked out no
// safety factor) is left as the trials before it left it.
struct Stg2TrialItem {
  CHokyoPattern* kept = nullptr;
  double hanAtusaTrial = 0;
  CHanArea hanArea[CStg2Engine::AREA_COUNT];
  int curABC = 0;
  bool thicknessWritten = false, areasWritten = false, surfaceWritten = false;
  bool failed = false;
};

// Values no trial writes: a worker's records are set to them before a trial
// to tell afterwards which ones the trial wrote.
constexpr double kThicknessUnwritten = -1.5e308;
constexpr int kRowsUnwritten = -99;
constexpr int kSurfaceUnwritten = -99;

// The trial on a worker, its records taken.
void RunStg2Trial(const Stg2LoopWorkers::Trial& trial, Stg2LoopWorkers::Worker& w, int k, Stg2TrialItem& item) {
  CStg2Engine* e = w.e;
  e->HanAtusaTrial = kThicknessUnwritten;
  e->HanArea[0].m_nHokyoNum = kRowsUnwritten;
  w.c->SetCurABC(kSurfaceUnwritten);
  item.kept = trial(w, k);
  item.thicknessWritten = e->HanAtusaTrial != kThicknessUnwritten;
  item.hanAtusaTrial = e->HanAtusaTrial;
  item.areasWritten = e->HanArea[0].m_nHokyoNum != kRowsUnwritten;
  std::copy(std::begin(e->HanArea), std::end(e->HanArea), std::begin(item.hanArea));
  item.surfaceWritten = w.c->GetCurABC() != kSurfaceUnwritten;
  item.curABC = w.c->GetCurABC();
}

}  // namespace

Stg2LoopWorkers::Worker::Worker() = default;
Stg2LoopWorkers::Worker::~Worker() = default;

int Stg2LoopWorkers::ThreadsFor(long long trials) {
  const long long threads = std::min<long long>(SearchThreads(), trials);
  return threads > 1 ? static_cast<int>(threads) : 1;
}

Stg2LoopWorkers::Stg2LoopWorkers(CCase* c, CStg2Engine* e, int threads) : m_case(c), m_engine(e) {
  KeepHeapForSearches();
  // The member rows' class-wide settings that every trial sets from the
  // case and engine, set here first: the workers then find them set and
  // only read them.
  CHokyozai::SetTaisyoSuberi(e->TaisyoSuberi);
  c->SetNoEffectZone();
  for (int w = 0; w < threads; ++w) {
    auto worker = std::make_unique<Worker>();
    worker->c = CopyCaseForWorker(c);
    CCase* copy = worker->c.get();
    worker->e = copy->GetStg2EnginePtr();
    worker->e->HanAtusaTrial = e->HanAtusaTrial;
    // The run's thickness candidates, from the copied facing conditions.
    if (e->GetHanAtumiCount() > 0) worker->e->PickupHanAtusaList(copy);
    worker->run = std::make_unique<Stg2LoopRun>(worker->e, nullptr, copy);
    CSpSuberi* surfaces[3] = {copy->GetSuberiST1(0), copy->GetSuberiST1(1), copy->GetSuberiST1(2)};
    worker->run->PrepareCopy(surfaces);
    m_workers.push_back(std::move(worker));
  }
}

Stg2LoopWorkers::~Stg2LoopWorkers() {
  // The workers' copies of the case go first: what they held is given back
  // with the rest.
  m_workers.clear();
  GiveBackSearchMemory();
}

int Stg2LoopWorkers::Run(int count, const Trial& trial, const Keep& keep) {
  if (count <= 0) return 0;
  std::vector<Stg2TrialItem> items(static_cast<size_t>(count));
  // The trials no one kept are deleted however the run ends (after the
  // pool, declared later, has stopped its workers).
  struct Unkept {
    std::vector<Stg2TrialItem>& items;
    ~Unkept() {
      for (Stg2TrialItem& item : items) delete std::exchange(item.kept, nullptr);
    }
  } unkept{items};
  auto work = [&](int w, int k) {
    Worker& own = *m_workers[static_cast<size_t>(w)];
    Stg2TrialItem& item = items[static_cast<size_t>(k)];
    try {
      RunStg2Trial(trial, own, k, item);
    } catch (...) {
      delete item.kept;
      item.kept = nullptr;
      item.failed = true;
    }
  };
  OrderedPool pool(count, static_cast<int>(m_workers.size()), work);
  int done = 0;
  bool stopped = false;
  for (int k = 0; k < count && !stopped; ++k) {
    pool.Wait(k);
    done = k + 1;
    Stg2TrialItem& item = items[static_cast<size_t>(k)];
    if (item.failed) {
      // The trial once more here, on the first worker's copy, while the
      // workers wait.
      pool.Pause();
      item.failed = false;
      RunStg2Trial(trial, *m_workers.front(), k, item);
      pool.Resume();
    }
    if (item.thicknessWritten) m_engine->HanAtusaTrial = item.hanAtusaTrial;
    if (item.areasWritten) std::copy(std::begin(item.hanArea), std::end(item.hanArea), std::begin(m_engine->HanArea));
    if (item.surfaceWritten) m_case->SetCurABC(item.curABC);
    if (CHokyoPattern* p = item.kept) {
      item.kept = nullptr;
      PointPatternAtCase(p, m_case);
      stopped = keep(p);
    }
  }
  pool.Stop();
  return done;
}
