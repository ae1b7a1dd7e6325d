// Worker threads that take the items of a run (0, 1, 2, ...) in turn and a
// calling thread that receives them in that order: the searches compute their
// trials on the workers and file them on the calling thread one item after
// the other, as a single loop would have filed them.
//
// The threads belong to the process: they are started by the first run that
// needs them and sleep between runs, so a run starts no thread, and what a
// worker keeps for itself between items (its free lists of small records)
// stays warm from one run to the next. A run made while the process's
// threads are busy (a run inside a worker's item) has threads of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class OrderedPool {
 public:
  // work(worker, item): runs on worker `worker` (0 .. threads-1); what it
  // makes of the item stays in the caller's slot of the item until the
  // caller has waited for it. The workers start at once on the items below
  // published (all of them when published is negative); Publish hands out
  // more. Fewer threads take the items when no more can be started; when not
  // one can (or the memory has run out), it throws before any item has run.
  OrderedPool(int items, int threads, std::function<void(int, int)> work, int published = -1);
  // Stops the workers and waits for them.
  ~OrderedPool();
  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // Lets the workers take the items below count (never fewer than before).
  void Publish(int count);
  // Waits until the item is done. An item whose work threw (a failed
  // allocation on a worker) is done too: Wait throws its exception here, on
  // the calling thread, which ends the run as it sees fit.
  void Wait(int item);
  // Waits until no worker is inside an item, and holds them off new ones
  // until Resume: the caller then has the run's shared objects to itself.
  void Pause();
  void Resume();
  // Tells the workers to stop; an item under way sees it through Stopped()
  // and may end early. Waits until every worker has left the run.
  void Stop();
  bool Stopped() const { return m_stop.load(std::memory_order_relaxed); }
  // Whether the calling thread is a worker of a run (inside an item).
  static bool OnWorker();
  // fn() on each of the process's threads started so far, each on its own
  // thread; returns when all are done. Nothing when another run holds the
  // threads (a call from inside an item) or the process was forked. fn must
  // not throw.
  static void OnEachThread(const std::function<void()>& fn);
  // The bytes the free lists of small records of the process's threads held
  // as each left its last job (the run's or OnEachThread's): read without
  // waking them, so it waits for no thread; nothing made after the last job.
  static std::size_t ThreadsListBytes();
  // Tests: a function every worker calls with the item as it starts it,
  // inside the item (an exception it throws is the item's); empty: none.
  static void SetItemProbeForTests(std::function<void(int)> probe);

  class Crew;

 private:
  void Run(int worker);
  // Throws the exception of a failed item.
  [[noreturn]] void Rethrow();

  // How far ahead of the item it waits for the caller asks to be woken.
  static constexpr int kWaitAhead = 6;

  std::function<void(int, int)> m_work;
  std::mutex m_mutex;
  // The workers wait here for items, a resume or the stop; the caller for
  // the end of a pause.
  std::condition_variable m_changed;
  // The caller waits here for the item it waits for.
  std::condition_variable m_itemDone;
  // 0 not done, 1 done, 2 failed (m_failure holds the first exception).
  std::unique_ptr<std::atomic<char>[]> m_done;
  std::exception_ptr m_failure;
  std::atomic<int> m_waitingFor{-1};
  int m_next = 0;
  int m_items;
  int m_published;
  int m_busy = 0;
  int m_idle = 0;  // workers waiting for an item to be published
  bool m_paused = false;
  std::atomic<bool> m_stop{false};
  bool m_joined = false;
  // The process's threads this run borrowed, or null when it has its own.
  Crew* m_crew = nullptr;
  std::vector<std::thread> m_own;
};
