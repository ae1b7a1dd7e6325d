// The memory a search may count on, read from the files of /proc and of the
// control groups: laid out here as a machine, a container of either control
// group version, and limits of the process's own.
#include "platform/core/memory_limit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/memory_files.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using testutil::Machine;
using testutil::MemoryFiles;
using testutil::With;
constexpr std::uint64_t kGiB = 1ULL << 30;
constexpr std::uint64_t kMiB = 1ULL << 20;

// This machine's own layout: version 1 controllers beside a version 2 mount,
// the process in a group of the memory controller's own.
MemoryFiles Hybrid() {
  MemoryFiles files = Machine();
  files["proc/self/cgroup"] = "9:name=systemd:/\n4:memory:/jobs/run7\n1:cpu,cpuacct:/\n0::/\n";
  files["proc/self/mountinfo"] =
      "31 22 0:28 / /sys/fs/cgroup rw,relatime - tmpfs tmpfs rw,mode=755\n"
      "32 31 0:29 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
      "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
      "41 31 0:38 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
  // No limit at the top (the kernel's "unlimited" figure).
  files["sys/fs/cgroup/memory/memory.limit_in_bytes"] = "9223372036854771712\n";
  files["sys/fs/cgroup/memory/memory.usage_in_bytes"] = "10341969920\n";
  return files;
}

struct Layout {
  const char* what;
  MemoryFiles files;
  std::uint64_t usable;
};

TEST(MemoryLimit, TheLeastRoomUnderEveryLimit) {
  const std::string v2 = "sys/fs/cgroup/";
  const std::string v1 = "sys/fs/cgroup/memory/";
  const Layout layouts[] = {
      // What the machine has available, not its whole memory.
      {"a machine", Machine(), 10 * kGiB},
      // A container of 4 GiB with 1 GiB in use: 3 GiB.
      {"a version 2 container",
       With(Machine(), {{v2 + "memory.max", "4294967296\n"}, {v2 + "memory.current", "1073741824\n"}}), 3 * kGiB},
      // The process's group has no limit ("max"); the group above it has
      // 2 GiB with 512 MiB in use: 1.5 GiB.
      {"a version 2 limit above the process's group",
       With(Machine(), {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
                        {v2 + "user.slice/app.scope/memory.max", "max\n"},
                        {v2 + "user.slice/app.scope/memory.current", "104857600\n"},
                        {v2 + "user.slice/memory.max", "2147483648\n"},
                        {v2 + "user.slice/memory.current", "536870912\n"}}),
       1536 * kMiB},
      // The container's limit under the machine's available memory, but a
      // group above the process's with less room: 8 GiB - 7.75 GiB = 256 MiB.
      {"a version 1 group with its limit",
       With(Hybrid(), {{v1 + "jobs/run7/memory.limit_in_bytes", "3221225472\n"},
                       {v1 + "jobs/run7/memory.usage_in_bytes", "2684354560\n"},
                       {v1 + "jobs/memory.limit_in_bytes", "8589934592\n"},
                       {v1 + "jobs/memory.usage_in_bytes", "8321499136\n"}}),
       256 * kMiB},
      // 3 GiB - 2.5 GiB = 512 MiB.
      {"a version 1 group alone",
       With(Hybrid(), {{v1 + "jobs/run7/memory.limit_in_bytes", "3221225472\n"},
                       {v1 + "jobs/run7/memory.usage_in_bytes", "2684354560\n"}}),
       512 * kMiB},
      // A container without a namespace of its own: the group's path is the
      // host's, the mount shows the container's group at its mount point:
      // 2 GiB - 1.25 GiB = 768 MiB.
      {"a version 1 container",
       With(Machine(), {{"proc/self/cgroup", "5:memory:/docker/4f1e\n0::/\n"},
                        {"proc/self/mountinfo",
                         "640 600 0:45 /docker/4f1e /sys/fs/cgroup/memory ro,nosuid - cgroup cgroup rw,memory\n"},
                        {v1 + "memory.limit_in_bytes", "2147483648\n"},
                        {v1 + "memory.usage_in_bytes", "1342177280\n"}}),
       768 * kMiB},
      // More in use than the limit: nothing left.
      {"a full container",
       With(Machine(), {{v2 + "memory.max", "1073741824\n"}, {v2 + "memory.current", "1073745920\n"}}), 0},
      // ulimit -v 1200000: 1,228,800,000 bytes, less the 200 MiB
      // (209,715,200 bytes) of address space in use: 1,019,084,800.
      {"an address-space limit",
       With(Machine(), {{"proc/self/limits",
                         "Max data size             unlimited            unlimited            bytes\n"
                         "Max address space         1228800000           unlimited            bytes\n"}}),
       1019084800ULL},
      // A data limit of 1 GiB less the 100 MiB of data: 924 MiB.
      {"a data limit",
       With(Machine(), {{"proc/self/limits",
                         "Max data size             1073741824           1073741824           bytes\n"
                         "Max address space         unlimited            unlimited            bytes\n"}}),
       924 * kMiB},
      // A kernel without MemAvailable: the whole memory.
      {"a machine telling its total only",
       With(Machine(), {{"proc/meminfo", "MemTotal:       16777216 kB\nMemFree:         2097152 kB\n"}}), 16 * kGiB},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    testutil::ScratchDir root;
    testutil::WriteFiles(root.Path(), layout.files);
    EXPECT_EQ(plat::UsableMemoryBytesUnder(root.Path().string()), layout.usable);
    // What the search's question reads goes by the same files.
    plat::ScopedMemoryFolder folder(root.Path().string() + "/");
    EXPECT_EQ(plat::UsableMemoryBytes(), layout.usable);
  }
}

TEST(MemoryLimit, ThisMachineHasRoomWithinItsMemory) {
  std::ifstream meminfo("/proc/meminfo");
  std::string name;
  std::uint64_t kb = 0;
  while (meminfo >> name >> kb && name != "MemTotal:") meminfo.ignore(256, '\n');
  ASSERT_EQ(name, "MemTotal:");
  const std::uint64_t usable = plat::UsableMemoryBytes();
  EXPECT_GT(usable, 0u);
  EXPECT_LE(usable, kb * 1024);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
