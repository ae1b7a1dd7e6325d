// How many threads a search takes, and that they are the process's: as many
// as the cores the process may use (its CPU affinity, its control group's
// CPU quota), started by the first run and kept for every run after it.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>

#include "core/stability/ordered_pool.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_counts.h"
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

struct CountCase {
  const char* what;
  const char* cpuMax;  // the container's cpu.max (null: none)
  int affinity;        // the processors the affinity allows
  int threads;
};

// The affinity and the control groups are laid out for the test (a machine
// of any size runs it): the setting 0 takes the least of the two.
TEST(SearchThreadCount, TheSettingZeroTakesTheCoresTheProcessMayUse) {
  const ScopedSearchThreads all(0);
  const CountCase cases[] = {
      {"an affinity of two processors", nullptr, 2, 2},
      {"a machine of eight", nullptr, 8, 8},
      // 300000 / 100000: three cores' time.
      {"a container whose quota is three cores", "300000 100000\n", 8, 3},
      // 18446744073709551615 / 100000 is far above eight.
      {"a quota of 2^64 - 1", "18446744073709551615 100000\n", 8, 8},
      {"a quota above the affinity", "800000 100000\n", 4, 4},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::ScratchDir root;
    testutil::MemoryFiles files = testutil::Machine();
    if (c.cpuMax) files = testutil::With(files, {{"sys/fs/cgroup/cpu.max", c.cpuMax}});
    testutil::WriteFiles(root.Path(), files);
    plat::ScopedCoreFolder folder(root.Path().string(), c.affinity);
    EXPECT_EQ(SearchThreads(), c.threads);
    // A setting of its own holds.
    const ScopedSearchThreads five(5);
    EXPECT_EQ(SearchThreads(), 5);
  }
}

// The calling thread's own affinity, narrowed to one processor (which every
// machine has): one thread.
TEST(SearchThreadCount, TheSettingZeroFollowsTheThreadsAffinity) {
  const ScopedSearchThreads all(0);
  cpu_set_t old;
  ASSERT_EQ(sched_getaffinity(0, sizeof old, &old), 0);
  int first = 0;
  while (!CPU_ISSET(first, &old)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int underAffinity = SearchThreads();
  ASSERT_EQ(sched_setaffinity(0, sizeof old, &old), 0);
  EXPECT_EQ(underAffinity, 1);
}

// Run after run, walks and searches alike take the threads the first run
// started: no run starts a thread of its own.
TEST(SearchThreadCount, TheThreadsAreStartedOnceAndKept) {
  const ScopedSearchThreads three(3);
  Walk();
  const long long started = search_counts::Read(search_counts::Count::kThreadsStarted);
  cut_section::Section section{cut_section::Grid{24, 30, 2, 24, 30, 2, 14, 20, 3}};
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    Walk();
    EXPECT_TRUE(section.Engine()->CalcLoop(nullptr, section.c.get()));
    EXPECT_GT(section.Engine()->GetTotalSize(), 0);
  }
  EXPECT_EQ(search_counts::Read(search_counts::Count::kThreadsStarted), started);
}

}  // namespace
