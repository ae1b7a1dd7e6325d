// The memory a calculation may count on: what is still free to this process
// under every limit it runs under.
#pragma once

#include <cstdint>
#include <string>

namespace plat {
// Bytes this process can still take, the least of:
// - the machine's available memory (MemAvailable; the physical memory when
//   the kernel does not tell);
// - for each control group holding the process (and each group above it)
//   that has a memory limit, the limit less the group's memory in use
//   (version 2: memory.max and memory.current; version 1:
//   memory.limit_in_bytes and memory.usage_in_bytes);
// - the address-space limit less the process's address space, and the data
//   limit less its data segment.
std::uint64_t UsableMemoryBytes();
// The same read from the files under root instead of "/": root/proc/meminfo,
// root/proc/self/{limits,status,cgroup,mountinfo} and the control-group
// folders that mountinfo names, under root too. A file that is missing or
// unreadable limits nothing.
std::uint64_t UsableMemoryBytesUnder(const std::string& root);
// Tests: the figure UsableMemoryBytes answers; 0 gives back the machine's.
void SetUsableMemoryForTests(std::uint64_t bytes);
// Tests: the folder UsableMemoryBytes reads under; empty gives back "/".
void SetMemoryFolderForTests(const std::string& root);

// Sets the figure for the lifetime of the object (tests).
class ScopedUsableMemory {
 public:
  explicit ScopedUsableMemory(std::uint64_t bytes) { SetUsableMemoryForTests(bytes); }
  ~ScopedUsableMemory() { SetUsableMemoryForTests(0); }
  ScopedUsableMemory(const ScopedUsableMemory&) = delete;
  ScopedUsableMemory& operator=(const ScopedUsableMemory&) = delete;
};

// Reads under the folder for the lifetime of the object (tests).
class ScopedMemoryFolder {
 public:
  explicit ScopedMemoryFolder(const std::string& root) { SetMemoryFolderForTests(root); }
  ~ScopedMemoryFolder() { SetMemoryFolderForTests(std::string()); }
  ScopedMemoryFolder(const ScopedMemoryFolder&) = delete;
  ScopedMemoryFolder& operator=(const ScopedMemoryFolder&) = delete;
};
}  // namespace plat
