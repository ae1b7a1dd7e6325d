// The process's memory as the memory benchmarks measure it: figures of
// /proc/self/status, the peak set back to the memory in use, and a
// measure made in a child process forked for it, so that each starts from
// the same memory (nothing of an earlier measure left in the allocator).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <type_traits>

namespace benchmemory {

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 when absent.
inline long long StatusBytes(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
  return -1;
}

// Sets the peak (VmHWM) back to the memory in use now.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// What measure gives, worked out in a forked child; a value-made T when
// the child gave nothing.
template <class T, class F>
T MeasureAlone(F measure) {
  static_assert(std::is_trivially_copyable_v<T>);
  int fds[2];
  if (::pipe(fds) != 0) return T{};
  const pid_t pid = ::fork();
  if (pid == 0) {
    const T value = measure();
    const ssize_t n = ::write(fds[1], &value, sizeof value);
    ::_exit(n == static_cast<ssize_t>(sizeof value) ? 0 : 1);
  }
  ::close(fds[1]);
  T value{};
  if (pid < 0 || ::read(fds[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) value = T{};
  ::close(fds[0]);
  if (pid > 0) ::waitpid(pid, nullptr, 0);
  return value;
}

}  // namespace benchmemory
