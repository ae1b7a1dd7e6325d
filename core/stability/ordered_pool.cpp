#include "core/stability/ordered_pool.h"

#include <pthread.h>

#include <algorithm>
#include <new>
#include <utility>

#include "core/geometry/block_pool.h"
#include "core/stability/search_counts.h"

// The process's worker threads: started as runs ask for more of them, they
// wait between runs for the next run's job. One run at a time borrows them.
class OrderedPool::Crew {
 public:
  // The crew for a run, or null when a run holds it already, the caller is
  // one of its threads, or the process was forked (the child has none of
  // the parent's threads).
  static Crew* Borrow() {
    if (t_member || s_forked.load()) return nullptr;
    Crew& crew = Instance();
    bool expected = false;
    if (!crew.m_lent.compare_exchange_strong(expected, true)) return nullptr;
    return &crew;
  }

  // job(w) on threads 0 .. threads-1, each once; fewer when no more threads
  // can be started (none: it throws, and no job has run).
  void Start(int threads, std::function<void(int)> job) {
    std::lock_guard lock(m_mutex);
    while (static_cast<int>(m_threads.size()) < threads) {
      const int index = static_cast<int>(m_threads.size());
      try {
        m_listBytes.resize(m_threads.size() + 1);
        m_threads.emplace_back([this, index, seen = m_generation] { Loop(index, seen); });
        search_counts::Add(search_counts::Count::kThreadsStarted);
      } catch (...) {
        if (m_threads.empty()) throw;
        threads = index;
      }
    }
    m_job = std::move(job);
    m_wanted = threads;
    m_running = threads;
    ++m_generation;
    m_start.notify_all();
  }

  // job(w) on each thread started so far; starts none.
  void StartOnEach(std::function<void(int)> job) {
    int started = 0;
    {
      std::lock_guard lock(m_mutex);
      started = static_cast<int>(m_threads.size());
    }
    Start(started, std::move(job));
  }


  // What the threads' free lists held as each left its last job.
  static std::size_t ListBytes() {
    Crew* crew = s_made.load(std::memory_order_acquire);
    if (!crew) return 0;
    std::lock_guard lock(crew->m_mutex);
    std::size_t bytes = 0;
    for (const std::size_t b : crew->m_listBytes) bytes += b;
    return bytes;
  }

  // Gives the crew back unused (its threads could not be started).
  void Release() { m_lent.store(false); }

  // Waits until every thread of the job has left it; the crew is free again.
  void Join() {
    {
      std::unique_lock lock(m_mutex);
      m_finished.wait(lock, [this] { return m_running == 0; });
      m_job = nullptr;
    }
    m_lent.store(false);
  }

 private:
  static Crew& Instance() {
    // Never destroyed: its threads wait for work until the process ends.
    static Crew* crew = [] {
      pthread_atfork(nullptr, nullptr, [] { s_forked.store(true); });
      Crew* made = new Crew;
      s_made.store(made, std::memory_order_release);
      return made;
    }();
    return *crew;
  }

  void Loop(int index, long seen) {
    t_member = true;
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_start.wait(lock, [&] { return m_generation != seen; });
      seen = m_generation;
      if (index >= m_wanted) continue;
      const std::function<void(int)>* job = &m_job;
      lock.unlock();
      (*job)(index);
      // Between jobs a thread allocates nothing: what its lists hold now
      // they hold until its next job.
      const std::size_t held = block_pools::ThreadBlockBytes();
      lock.lock();
      m_listBytes[static_cast<size_t>(index)] = held;
      if (--m_running == 0) m_finished.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_start, m_finished;
  std::vector<std::thread> m_threads;
  // Per thread: the bytes on its free lists of small records as it left its
  // last job (ListBytes).
  std::vector<std::size_t> m_listBytes;
  std::function<void(int)> m_job;
  long m_generation = 0;
  int m_wanted = 0;
  int m_running = 0;
  std::atomic<bool> m_lent{false};
  static inline thread_local bool t_member = false;
  static inline std::atomic<bool> s_forked{false};
  static inline std::atomic<Crew*> s_made{nullptr};
};

namespace {
thread_local bool t_onOrderedPoolWorker = false;
std::function<void(int)> g_probe;
std::mutex g_probeMutex;
std::atomic<bool> g_probing{false};
}  // namespace

void OrderedPool::SetItemProbeForTests(std::function<void(int)> probe) {
  std::lock_guard lock(g_probeMutex);
  g_probe = std::move(probe);
  g_probing.store(static_cast<bool>(g_probe));
}

bool OrderedPool::OnWorker() { return t_onOrderedPoolWorker; }

void OrderedPool::OnEachThread(const std::function<void()>& fn) {
  Crew* crew = Crew::Borrow();
  if (!crew) return;
  try {
    crew->StartOnEach([&fn](int) { fn(); });
  } catch (...) {
    crew->Release();
    return;
  }
  crew->Join();
}

std::size_t OrderedPool::ThreadsListBytes() { return Crew::ListBytes(); }

OrderedPool::OrderedPool(int items, int threads, std::function<void(int, int)> work, int published)
    : m_work(std::move(work)), m_items(items > 0 ? items : 0) {
  m_published = published < 0 || published > m_items ? m_items : published;
  m_done = std::make_unique<std::atomic<char>[]>(static_cast<size_t>(m_items) + 1);
  for (int i = 0; i < m_items; ++i) m_done[static_cast<size_t>(i)].store(0, std::memory_order_relaxed);
  if (threads < 1) threads = 1;
  m_crew = Crew::Borrow();
  if (m_crew) {
    try {
      m_crew->Start(threads, [this](int w) { Run(w); });
    } catch (...) {
      m_crew->Release();
      throw;
    }
    return;
  }
  m_own.reserve(static_cast<size_t>(threads));
  for (int w = 0; w < threads; ++w) {
    try {
      m_own.emplace_back([this, w] { Run(w); });
      search_counts::Add(search_counts::Count::kThreadsStarted);
    } catch (...) {
      // The threads already started take every item; without one, nothing
      // has run and the pool cannot be had.
      if (m_own.empty()) throw;
      break;
    }
  }
}

OrderedPool::~OrderedPool() { Stop(); }

void OrderedPool::Run(int worker) {
  t_onOrderedPoolWorker = true;
  struct Leave {
    ~Leave() { t_onOrderedPoolWorker = false; }
  } leave;
  // One lock per item: the item just made is given back in the same hold
  // that takes the next one.
  bool holding = false;
  for (;;) {
    int item = 0;
    {
      std::unique_lock lock(m_mutex);
      if (holding) {
        holding = false;
        // A pause waits for the last worker inside an item (rare: notified
        // under the lock).
        if (--m_busy == 0 && m_paused) m_itemDone.notify_all();
      }
      for (;;) {
        if (Stopped() || m_next >= m_items) return;
        if (!m_paused && m_next < m_published) break;
        ++m_idle;
        m_changed.wait(lock);
        --m_idle;
      }
      item = m_next++;
      ++m_busy;
      holding = true;
    }
    char state = 1;
    try {
      if (g_probing.load(std::memory_order_relaxed)) {
        std::function<void(int)> probe;
        {
          std::lock_guard lock(g_probeMutex);
          probe = g_probe;
        }
        if (probe) probe(item);
      }
      m_work(worker, item);
    } catch (...) {
      // An exception must not leave the thread (that ends the program): it
      // goes to the caller with the item.
      state = 2;
      std::lock_guard lock(m_mutex);
      if (!m_failure) m_failure = std::current_exception();
    }
    m_done[static_cast<size_t>(item)].store(state, std::memory_order_seq_cst);
    if (m_waitingFor.load(std::memory_order_seq_cst) == item) {
      // The caller checks the item under the lock before it sleeps: taking
      // the lock here means it is either asleep or sees the item done.
      { std::lock_guard lock(m_mutex); }
      m_itemDone.notify_all();
    }
  }
}

void OrderedPool::Publish(int count) {
  if (count > m_items) count = m_items;
  int wake = 0;
  bool all = false;
  {
    std::lock_guard lock(m_mutex);
    if (count <= m_published) return;
    // One sleeping worker for each new item, not every one of them for one.
    wake = std::min(m_idle, count - m_published);
    all = wake == m_idle;
    m_published = count;
  }
  if (all && wake > 0) {
    m_changed.notify_all();
  } else {
    for (int i = 0; i < wake; ++i) m_changed.notify_one();
  }
}

void OrderedPool::Wait(int item) {
  std::atomic<char>& done = m_done[static_cast<size_t>(item)];
  if (const char state = done.load(std::memory_order_acquire)) {
    if (state == 2) Rethrow();
    return;
  }
  std::unique_lock lock(m_mutex);
  // The workers take the items in order: asked to be woken when a later
  // item is done, the caller mostly finds this one and the ones before that
  // done too, and sleeps once for several items instead of once for each.
  const int last = std::min(m_published, m_items) - 1;
  const int ahead = std::min(item + kWaitAhead, last);
  while (!done.load(std::memory_order_seq_cst)) {
    const int want = ahead > item && !m_done[static_cast<size_t>(ahead)].load(std::memory_order_seq_cst) ? ahead : item;
    m_waitingFor.store(want, std::memory_order_seq_cst);
    if (m_done[static_cast<size_t>(want)].load(std::memory_order_seq_cst)) continue;
    m_itemDone.wait(lock);
  }
  m_waitingFor.store(-1, std::memory_order_relaxed);
  if (done.load(std::memory_order_acquire) == 2) {
    lock.unlock();
    Rethrow();
  }
}

void OrderedPool::Rethrow() {
  std::exception_ptr failure;
  {
    std::lock_guard lock(m_mutex);
    failure = m_failure;
  }
  if (failure) std::rethrow_exception(failure);
  throw std::bad_alloc();
}

void OrderedPool::Pause() {
  std::unique_lock lock(m_mutex);
  m_paused = true;
  m_itemDone.wait(lock, [this] { return m_busy == 0; });
}

void OrderedPool::Resume() {
  {
    std::lock_guard lock(m_mutex);
    m_paused = false;
  }
  m_changed.notify_all();
}

void OrderedPool::Stop() {
  if (m_joined) return;
  {
    std::lock_guard lock(m_mutex);
    m_stop.store(true, std::memory_order_relaxed);
  }
  m_changed.notify_all();
  if (m_crew) {
    m_crew->Join();
    m_crew = nullptr;
  }
  for (std::thread& t : m_own)
    if (t.joinable()) t.join();
  m_own.clear();
  m_joined = true;
}
