// Running another program to its end: the program is started with each
// argument passed as one, and the caller waits until it ends while the
// windows keep handling their events (the desktop backend pumps them). The
// headless runner starts nothing: it records the run and plays a script in
// its place, or fails to start when told to.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/cstring.h"

namespace plat {

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // False when the program could not be started (nothing was waited for).
  virtual bool RunAndWait(const CString& program, const std::vector<CString>& args) = 0;
};

class HeadlessProgramRunner : public ProgramRunner {
 public:
  struct Run {
    CString program;
    std::vector<CString> args;
  };
  bool RunAndWait(const CString& program, const std::vector<CString>& args) override;
  // The next run plays this in place of the program (in order given).
  void ScriptRun(std::function<void(const Run&)> run) { scripts_.push_back(std::move(run)); }
  void SetStartFails(bool fails) { startFails_ = fails; }
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  std::deque<std::function<void(const Run&)>> scripts_;
  std::vector<Run> runs_;
  bool startFails_ = false;
};

ProgramRunner& Runner();
// Installs a runner; null restores the process-wide headless one.
void SetRunner(ProgramRunner* runner);
bool RunAndWait(const CString& program, const std::vector<CString>& args);

class ScopedHeadlessRunner {
 public:
  ScopedHeadlessRunner() : previous_(&Runner()) { SetRunner(&r_); }
  ~ScopedHeadlessRunner() { SetRunner(previous_); }
  ScopedHeadlessRunner(const ScopedHeadlessRunner&) = delete;
  ScopedHeadlessRunner& operator=(const ScopedHeadlessRunner&) = delete;
  HeadlessProgramRunner* operator->() { return &r_; }

 private:
  HeadlessProgramRunner r_;
  ProgramRunner* previous_;
};

}  // namespace plat
