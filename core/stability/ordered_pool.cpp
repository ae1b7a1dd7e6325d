#include "core/stability/ordered_pool.h"

#include <utility>

OrderedPool::OrderedPool(int items, int threads, std::function<void(int, int)> work)
    : m_work(std::move(work)), m_done(items > 0 ? items : 0, 0), m_items(items > 0 ? items : 0) {
  if (threads < 1) threads = 1;
  m_threads.reserve(threads);
  for (int w = 0; w < threads; ++w) m_threads.emplace_back([this, w] { Run(w); });
}

OrderedPool::~OrderedPool() { Stop(); }

void OrderedPool::Run(int worker) {
  for (;;) {
    int item = 0;
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [this] { return Stopped() || !m_paused; });
      if (Stopped() || m_next >= m_items) return;
      item = m_next++;
      ++m_busy;
    }
    m_work(worker, item);
    {
      std::lock_guard lock(m_mutex);
      m_done[item] = 1;
      --m_busy;
    }
    m_changed.notify_all();
  }
}

void OrderedPool::Wait(int item) {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this, item] { return m_done[item] != 0; });
}

void OrderedPool::Pause() {
  std::unique_lock lock(m_mutex);
  m_paused = true;
  m_changed.wait(lock, [this] { return m_busy == 0; });
}

void OrderedPool::Resume() {
  {
    std::lock_guard lock(m_mutex);
    m_paused = false;
  }
  m_changed.notify_all();
}

void OrderedPool::Stop() {
  {
    std::lock_guard lock(m_mutex);
    m_stop.store(true, std::memory_order_relaxed);
  }
  m_changed.notify_all();
  for (std::thread& t : m_threads)
    if (t.joinable()) t.join();
  m_threads.clear();
}
