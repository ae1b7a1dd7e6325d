// The bytes a function writes to an archive (tests and fuzzers alike).
#pragma once

#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace testutil {

template <class F>
std::string StoredWith(F write) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    write(ar);
  }
  return f.GetBytes();
}

}  // namespace testutil
