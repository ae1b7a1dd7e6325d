// The memory a calculation may count on: the machine's memory, or less when
// the process runs under an address-space or data limit.
#pragma once

#include <cstdint>

namespace plat {
// Bytes of memory this process can hold at most (the physical memory, lowered
// to the address-space and data limits when they are set).
std::uint64_t UsableMemoryBytes();
// Tests: the figure UsableMemoryBytes answers; 0 gives back the machine's.
void SetUsableMemoryForTests(std::uint64_t bytes);

// Sets the figure for the lifetime of the object (tests).
class ScopedUsableMemory {
 public:
  explicit ScopedUsableMemory(std::uint64_t bytes) { SetUsableMemoryForTests(bytes); }
  ~ScopedUsableMemory() { SetUsableMemoryForTests(0); }
  ScopedUsableMemory(const ScopedUsableMemory&) = delete;
  ScopedUsableMemory& operator=(const ScopedUsableMemory&) = delete;
};
}  // namespace plat
