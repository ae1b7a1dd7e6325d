// How many threads a search takes, and that they are the process's: as many
// as the cores the process may use (its CPU affinity, its control group's
// CPU quota), started by the first run and kept for every run after it.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>

#include "core/stability/ordered_pool.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/cpu_limit.h"
#include "tests/support/cut_section.h"
#include "tests/support/memory_files.h"
#include "tests/support/search_threads_setting.h"
#include "tests/support/test_util.h"

namespace {

using testutil::ScopedSearchThreads;

// A walk whose items are done on the search threads: each item is done once.
void Walk() {
  std::atomic<int> done{0};
  ForEachOnSearchThreads(256, true, [&](int) { done.fetch_add(1); });
  EXPECT_EQ(done.load(), 256);
}

TEST(SearchThreadCount, TheSettingZeroTakesTheCoresTheProcessMayUse) {
  const ScopedSearchThreads all(0);
  cpu_set_t old;
  ASSERT_EQ(sched_getaffinity(0, sizeof old, &old), 0);
  if (CPU_COUNT(&old) < 3) GTEST_SKIP() << "fewer than three processors";
  // Two processors of the machine's.
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, set = 0; set < 2; ++cpu)
    if (CPU_ISSET(cpu, &old)) {
      CPU_SET(cpu, &two);
      ++set;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  const int underAffinity = SearchThreads();
  ASSERT_EQ(sched_setaffinity(0, sizeof old, &old), 0);
  EXPECT_EQ(underAffinity, 2);

  // A container whose quota is three cores.
  testutil::ScratchDir root;
  testutil::WriteFiles(root.Path(), testutil::With(testutil::Machine(), {{"sys/fs/cgroup/cpu.max", "300000 100000\n"}}));
  {
    plat::ScopedCoreFolder folder(root.Path().string());
    EXPECT_EQ(SearchThreads(), 3);
  }
  // A setting of its own holds.
  const ScopedSearchThreads five(5);
  EXPECT_EQ(SearchThreads(), 5);
}

// Run after run, walks and searches alike take the threads the first run
// started: no run starts a thread of its own.
TEST(SearchThreadCount, TheThreadsAreStartedOnceAndKept) {
  const ScopedSearchThreads three(3);
  Walk();
  const long started = OrderedPool::ThreadsStarted();
  cut_section::Section section{cut_section::Grid{24, 30, 2, 24, 30, 2, 14, 20, 3}};
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    Walk();
    EXPECT_TRUE(section.Engine()->CalcLoop(nullptr, section.c.get()));
    EXPECT_GT(section.Engine()->GetTotalSize(), 0);
  }
  EXPECT_EQ(OrderedPool::ThreadsStarted(), started);
}

}  // namespace
