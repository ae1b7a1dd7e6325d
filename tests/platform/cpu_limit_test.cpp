// The processors a search may keep busy, read from the CPU affinity and the
// files of the control groups: laid out here as a machine, containers of
// either control group version with and without a quota, and groups above
// the process's own.
#include "platform/core/cpu_limit.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <string>

#include "tests/support/memory_files.h"
#include "tests/support/test_util.h"

namespace {

using testutil::Machine;
using testutil::MemoryFiles;
using testutil::With;

// Version 1 controllers beside a version 2 mount, the process in a group of
// the cpu controller's own.
MemoryFiles Hybrid() {
  return With(Machine(), {{"proc/self/cgroup", "9:name=systemd:/\n4:memory:/\n2:cpu,cpuacct:/jobs/run7\n0::/\n"},
                          {"proc/self/mountinfo",
                           "31 22 0:28 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
                           "32 31 0:29 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
                           "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
                           "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n"},
                          // No quota at the top.
                          {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                          {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}});
}

struct Layout {
  const char* what;
  MemoryFiles files;
  int affinity;  // the processors the affinity allows
  int usable;
};

TEST(CpuLimit, TheLeastOfTheAffinityAndEveryQuota) {
  const std::string v2 = "sys/fs/cgroup/";
  const std::string v1 = "sys/fs/cgroup/cpu,cpuacct/";
  const Layout layouts[] = {
      {"a machine without quotas", Machine(), 8, 8},
      {"an affinity of two processors", Machine(), 2, 2},
      // 200000 / 100000: two processors' time.
      {"a version 2 container of two cores", With(Machine(), {{v2 + "cpu.max", "200000 100000\n"}}), 8, 2},
      {"a version 2 container without a quota", With(Machine(), {{v2 + "cpu.max", "max 100000\n"}}), 8, 8},
      // 150000 / 100000 = 1.5: two threads keep it busy.
      {"a quota of one and a half cores", With(Machine(), {{v2 + "cpu.max", "150000 100000\n"}}), 8, 2},
      // 50000 / 100000: half a core is still one thread.
      {"a quota of half a core", With(Machine(), {{v2 + "cpu.max", "50000 100000\n"}}), 8, 1},
      // 18446744073709551615 / 100000 = 184467440737095.5...: no limit on
      // eight processors. Rounded up by adding 99999 first, the quota wrapped
      // to 99998 (and 18446744073709500000 below to 48383): 0 cores, one
      // thread.
      {"a quota of 2^64 - 1", With(Machine(), {{v2 + "cpu.max", "18446744073709551615 100000\n"}}), 8, 8},
      {"a version 1 quota within one period of 2^64",
       With(Hybrid(), {{v1 + "jobs/run7/cpu.cfs_quota_us", "18446744073709500000\n"},
                       {v1 + "jobs/run7/cpu.cfs_period_us", "100000\n"}}),
       16, 16},
      // The quota allows more than the affinity: the affinity holds.
      {"a quota above the affinity", With(Machine(), {{v2 + "cpu.max", "800000 100000\n"}}), 3, 3},
      // The process's group has none; the group above it allows 3 cores.
      {"a version 2 quota above the process's group",
       With(Machine(), {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
                        {v2 + "user.slice/app.scope/cpu.max", "max 100000\n"},
                        {v2 + "user.slice/cpu.max", "300000 100000\n"}}),
       8, 3},
      // 400000 / 100000 for the process's group, 250000 / 100000 above it.
      {"a version 1 group under a smaller quota",
       With(Hybrid(), {{v1 + "jobs/run7/cpu.cfs_quota_us", "400000\n"},
                       {v1 + "jobs/run7/cpu.cfs_period_us", "100000\n"},
                       {v1 + "jobs/cpu.cfs_quota_us", "250000\n"},
                       {v1 + "jobs/cpu.cfs_period_us", "100000\n"}}),
       16, 3},
      {"a version 1 group without a quota",
       With(Hybrid(), {{v1 + "jobs/run7/cpu.cfs_quota_us", "-1\n"}, {v1 + "jobs/run7/cpu.cfs_period_us", "100000\n"}}),
       16, 16},
      // A container without a namespace of its own: the mount shows the
      // container's group at its mount point.
      {"a version 1 container",
       With(Machine(), {{"proc/self/cgroup", "5:cpu,cpuacct:/docker/4f1e\n0::/\n"},
                        {"proc/self/mountinfo",
                         "640 600 0:45 /docker/4f1e /sys/fs/cgroup/cpu,cpuacct ro,nosuid - cgroup cgroup rw,cpu,cpuacct\n"},
                        {v1 + "cpu.cfs_quota_us", "200000\n"},
                        {v1 + "cpu.cfs_period_us", "100000\n"}}),
       8, 2},
      // Damaged files limit nothing.
      {"unreadable quotas", With(Machine(), {{v2 + "cpu.max", "two cores\n"}}), 4, 4},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    testutil::ScratchDir root;
    testutil::WriteFiles(root.Path(), layout.files);
    EXPECT_EQ(plat::UsableCoresUnder(root.Path().string(), layout.affinity), layout.usable);
  }
}

// The calling thread's affinity as it is set, and the quota of the folder
// the tests name: what the searches take is the least of the two.
TEST(CpuLimit, TheAffinityAndTheQuotaOfThisProcess) {
  cpu_set_t old;
  ASSERT_EQ(sched_getaffinity(0, sizeof old, &old), 0);
  const int all = CPU_COUNT(&old);
  EXPECT_EQ(plat::AffinityCores(), all);
  int first = 0;
  while (!CPU_ISSET(first, &old)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(plat::AffinityCores(), 1);
  EXPECT_EQ(plat::UsableCores(), 1);
  ASSERT_EQ(sched_setaffinity(0, sizeof old, &old), 0);

  testutil::ScratchDir root;
  testutil::WriteFiles(root.Path(), With(Machine(), {{"sys/fs/cgroup/cpu.max", "100000 100000\n"}}));
  {
    plat::ScopedCoreFolder folder(root.Path().string() + "/");
    EXPECT_EQ(plat::UsableCores(), 1);
  }
  EXPECT_EQ(plat::UsableCores(), plat::UsableCoresUnder("/", all));
}

}  // namespace
