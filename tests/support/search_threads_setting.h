// The searches' thread setting for one scope.
#pragma once

#include "core/stability/search_threads.h"

namespace testutil {

class ScopedSearchThreads {
 public:
  explicit ScopedSearchThreads(int n) : m_old(SearchThreadSetting()) { SetSearchThreads(n); }
  ~ScopedSearchThreads() { SetSearchThreads(m_old); }
  ScopedSearchThreads(const ScopedSearchThreads&) = delete;
  ScopedSearchThreads& operator=(const ScopedSearchThreads&) = delete;

 private:
  int m_old;
};

}  // namespace testutil
