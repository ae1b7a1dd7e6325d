// What every fuzzer does with a round trip's verdict: nothing when it held,
// else print it and abort, so that libFuzzer keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline void FuzzCheck(const std::string& why) {
  if (why.empty()) return;
  std::fprintf(stderr, "round trip broken: %s\n", why.c_str());
  std::abort();
}
