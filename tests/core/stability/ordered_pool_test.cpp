// The ordered pool of the searches: the items reach the calling thread in
// order whatever thread made them, items not yet published wait, successive
// runs go to the same sleeping threads (a run starts none), and a run made
// inside a worker's item has threads of its own instead of waiting for the
// threads it runs on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/stability/ordered_pool.h"

namespace {

TEST(OrderedPool, ItemsReachTheCallerInOrderAsTheyArePublished) {
  const int items = 200;
  std::vector<long> made(items, 0);
  std::atomic<int> highest{-1};
  OrderedPool pool(
      items, 4,
      [&](int, int k) {
        // Some work, more for the early items, so later ones finish first.
        long sum = 0;
        for (int i = 0; i < (items - k) * 200; ++i) sum += i % 7;
        made[static_cast<size_t>(k)] = sum + k;
        int seen = highest.load();
        while (k > seen && !highest.compare_exchange_weak(seen, k)) {
        }
      },
      0);
  // Nothing published: no worker has taken an item.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(highest.load(), -1);
  for (int k = 0; k < items; k += 10) {
    pool.Publish(k + 10);
    for (int i = k; i < k + 10; ++i) {
      pool.Wait(i);
      long sum = 0;
      for (int j = 0; j < (items - i) * 200; ++j) sum += j % 7;
      EXPECT_EQ(made[static_cast<size_t>(i)], sum + i) << "item " << i;
    }
    // No worker ran ahead of what was published.
    EXPECT_LT(highest.load(), k + 10);
  }
  pool.Stop();
}

TEST(OrderedPool, SuccessiveRunsUseTheSameThreads) {
  // Worker w of a run is the same thread in the next run (its free lists
  // stay warm), and never the calling thread.
  std::mutex mutex;
  std::map<int, std::thread::id> first, second;
  auto run = [&](std::map<int, std::thread::id>& ids) {
    OrderedPool pool(48, 3, [&](int w, int) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::lock_guard lock(mutex);
      ids[w] = std::this_thread::get_id();
    });
    for (int k = 0; k < 48; ++k) pool.Wait(k);
  };
  run(first);
  run(second);
  ASSERT_FALSE(second.empty());
  for (const auto& [w, id] : second) {
    EXPECT_NE(id, std::this_thread::get_id());
    if (first.count(w)) { EXPECT_EQ(first[w], id) << "worker " << w; }
  }
}

TEST(OrderedPool, ARunInsideAnItemHasThreadsOfItsOwn) {
  // Every worker of the outer run starts an inner run and waits for all of
  // its items: were the inner runs to wait for the outer run's threads, this
  // would never end.
  std::vector<int> sums(4, 0);
  OrderedPool outer(4, 4, [&](int, int k) {
    std::vector<int> inner(10, 0);
    OrderedPool pool(10, 2, [&](int, int i) { inner[static_cast<size_t>(i)] = i + 1; });
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
      pool.Wait(i);
      sum += inner[static_cast<size_t>(i)];
    }
    sums[static_cast<size_t>(k)] = sum;
  });
  for (int k = 0; k < 4; ++k) {
    outer.Wait(k);
    EXPECT_EQ(sums[static_cast<size_t>(k)], 55);  // 1 + 2 + ... + 10
  }
}

TEST(OrderedPool, APauseHoldsTheWorkersOffNewItemsAndAStopEndsTheRun) {
  std::atomic<int> started{0};
  OrderedPool pool(1000, 4, [&](int, int) {
    ++started;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  });
  pool.Wait(3);
  pool.Pause();
  const int paused = started.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(started.load(), paused);
  pool.Resume();
  pool.Wait(20);
  pool.Stop();
  const int stopped = started.load();
  EXPECT_LT(stopped, 1000);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(started.load(), stopped);
  // The threads are free for the next run.
  std::atomic<int> next{0};
  OrderedPool again(8, 4, [&](int, int) { ++next; });
  for (int k = 0; k < 8; ++k) again.Wait(k);
  EXPECT_EQ(next.load(), 8);
}

}  // namespace
