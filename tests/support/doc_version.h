// Sets the process-wide document version for the lifetime of the object, so
// a test can read and write the layouts of one version and leave no trace.
#pragma once

#include "core/geometry/library_globals.h"

namespace testutil {

class DocVersion {
 public:
  explicit DocVersion(int v) : saved_(_talGetDocVer()) { _talSetDocVer(v); }
  ~DocVersion() { _talSetDocVer(saved_); }
  DocVersion(const DocVersion&) = delete;
  DocVersion& operator=(const DocVersion&) = delete;

 private:
  int saved_;
};

}  // namespace testutil
