// The processors a calculation may keep busy at once: those this process may
// run on, under its CPU affinity and its control groups' CPU quotas.
#pragma once

#include <string>

namespace plat {
// The least of:
// - the processors the calling thread's CPU affinity lets it run on (the
//   machine's online processors when the system does not tell);
// - for each control group holding the process (and each group above it)
//   that has a CPU quota, the quota over its period, rounded up (version 2:
//   cpu.max, "quota period" or "max period"; version 1: cpu.cfs_quota_us,
//   -1 for none, over cpu.cfs_period_us).
// At least 1. The quotas are read once (and again when the folder for tests
// changes); the affinity at each call.
int UsableCores();
// The same with the affinity's processors given and the control groups read
// under root: root/proc/self/{cgroup,mountinfo} and the folders mountinfo
// names, under root too. A file that is missing or unreadable limits nothing.
int UsableCoresUnder(const std::string& root, int affinity);
// The processors the calling thread's CPU affinity allows.
int AffinityCores();
// Tests: the folder UsableCores reads the control groups under (empty gives
// back "/") and the processors it takes the affinity to allow (0: the
// calling thread's own).
void SetCoreFolderForTests(const std::string& root, int affinity = 0);

// Reads under the folder, with so many processors in the affinity when one is
// given, for the lifetime of the object (tests).
class ScopedCoreFolder {
 public:
  explicit ScopedCoreFolder(const std::string& root, int affinity = 0) { SetCoreFolderForTests(root, affinity); }
  ~ScopedCoreFolder() { SetCoreFolderForTests(std::string()); }
  ScopedCoreFolder(const ScopedCoreFolder&) = delete;
  ScopedCoreFolder& operator=(const ScopedCoreFolder&) = delete;
};
}  // namespace plat
