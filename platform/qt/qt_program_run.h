// The desktop's program runner: QProcess, waited for in steps of 100 ms with
// the event loop run between them.
#pragma once

#include "platform/core/program_run.h"

namespace plat::qt {
class QtProgramRunner : public ProgramRunner {
 public:
  bool RunAndWait(const CString& program, const std::vector<CString>& args) override;
};
}  // namespace plat::qt
