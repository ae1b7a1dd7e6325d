// The files the memory a process can still take is read from (/proc and the
// control groups), laid out under a test's folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace testutil {

// Each file's text by its path under the folder ("proc/meminfo").
using MemoryFiles = std::map<std::string, std::string>;

// A 16 GiB machine with 10 GiB available, a process of 200 MiB address space
// and 100 MiB data, no limits of its own, in the top group of a version 2
// mount that limits nothing.
inline MemoryFiles Machine() {
  return {
      {"proc/meminfo",
       "MemTotal:       16777216 kB\nMemFree:         2097152 kB\nMemAvailable:   10485760 kB\nBuffers:  1 kB\n"},
      {"proc/self/status", "Name:\ttalusk\nVmPeak:\t  300000 kB\nVmSize:\t  204800 kB\nVmData:\t  102400 kB\n"},
      {"proc/self/limits",
       "Limit                     Soft Limit           Hard Limit           Units     \n"
       "Max cpu time              unlimited            unlimited            seconds   \n"
       "Max data size             unlimited            unlimited            bytes     \n"
       "Max stack size            8388608              unlimited            bytes     \n"
       "Max address space         unlimited            unlimited            bytes     \n"},
      {"proc/self/cgroup", "0::/\n"},
      {"proc/self/mountinfo",
       "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
       "31 22 0:28 / /sys/fs/cgroup rw,nosuid,nodev,noexec,relatime - cgroup2 cgroup2 rw,nsdelegate\n"},
  };
}

// files with more written over them.
inline MemoryFiles With(MemoryFiles files, const MemoryFiles& more) {
  for (const auto& [name, text] : more) files[name] = text;
  return files;
}

inline void WriteFiles(const std::filesystem::path& root, const MemoryFiles& files) {
  for (const auto& [name, text] : files) {
    const std::filesystem::path path = root / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
}

}  // namespace testutil
