// Worker threads that take the items of a run (0, 1, 2, ...) in turn and a
// calling thread that receives them in that order: the searches compute their
// trials on the workers and file them on the calling thread one item after
// the other, as a single loop would have filed them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class OrderedPool {
 public:
  // work(worker, item): runs on worker `worker` (0 .. threads-1); what it
  // makes of the item stays in the caller's slot of the item until the
  // caller has waited for it. The workers start at once.
  OrderedPool(int items, int threads, std::function<void(int, int)> work);
  // Stops the workers and waits for them.
  ~OrderedPool();
  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // Waits until the item is done.
  void Wait(int item);
  // Waits until no worker is inside an item, and holds them off new ones
  // until Resume: the caller then has the run's shared objects to itself.
  void Pause();
  void Resume();
  // Tells the workers to stop; an item under way sees it through Stopped()
  // and may end early. Waits until every worker has ended.
  void Stop();
  bool Stopped() const { return m_stop.load(std::memory_order_relaxed); }

 private:
  void Run(int worker);

  std::function<void(int, int)> m_work;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<char> m_done;
  int m_next = 0;
  int m_items;
  int m_busy = 0;
  bool m_paused = false;
  std::atomic<bool> m_stop{false};
  std::vector<std::thread> m_threads;
};
