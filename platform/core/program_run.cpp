/*
 * Sends RunAndWait to the runner installed with SetRunner, or to a headless one built on first use
 * and kept for the process.
 */
#include "platform/core/program_run.h"

namespace plat {
namespace {
ProgramRunner* g_runner = nullptr;
HeadlessProgramRunner& DefaultRunner() {
  static HeadlessProgramRunner runner;
  return runner;
}
}  // namespace

bool HeadlessProgramRunner::RunAndWait(const CString& program, const std::vector<CString>& args) {
  // A failed start records nothing and leaves the next script queued for a later run.
  if (startFails_) return false;
  runs_.push_back({program, args});
  if (!scripts_.empty()) {
    auto script = std::move(scripts_.front());
    scripts_.pop_front();
    script(runs_.back());
  }
  return true;
}

ProgramRunner& Runner() { return g_runner ? *g_runner : DefaultRunner(); }
void SetRunner(ProgramRunner* runner) { g_runner = runner; }
bool RunAndWait(const CString& program, const std::vector<CString>& args) { return Runner().RunAndWait(program, args); }
}  // namespace plat
