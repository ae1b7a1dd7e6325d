/*
 * Holds condition values to their ranges and records which ones were lost or changed on the way. A
 * value passes the range test first, and one that is dropped goes to the log begun last on the
 * same thread. Logs form a chain through their outer pointers, so nested logs must end in the
 * reverse order of their start. Without a live log a note has no effect.
 */
#include "core/stages/condition_limits.h"

#include <algorithm>

#include "platform/core/no_value.h"

namespace cond_limits {

namespace {
// The rounding's allowance, a fraction of a step (see CUnitFilter::RoundUnit).
constexpr double kAllowance = 0.00001;
}  // namespace

double Held(double value, const Range& range) {
  if (value == NO_VALUE) return NO_VALUE;
  // Written so that NaN fails the test too.
  const double slack = range.step * kAllowance;
  // For kFs the slack is 0.0001 * 0.00001 = 1e-9: 99.0000000005 passes and is clamped to 99, while
  // 99.001 becomes no value.
  if (!(value >= range.lo - slack && value <= range.hi + slack)) return NO_VALUE;
  return std::clamp(value, range.lo, range.hi);
}

double Held(double value, const Range& range, const Unset& what) {
  const double held = Held(value, range);
  // A value that was already missing is not noted, only one lost to the range test.
  if (held == NO_VALUE && value != NO_VALUE) UnsetLog::Note(what);
  return held;
}

namespace {
thread_local UnsetLog* t_log = nullptr;
}  // namespace

UnsetLog::UnsetLog() : m_outer(t_log) { t_log = this; }

UnsetLog::~UnsetLog() { t_log = m_outer; }

void UnsetLog::Note(const Unset& what) {
  // Noting allocates: a read that runs out of memory here throws as any
  // other part of the read would.
  if (t_log) t_log->m_entries.push_back(what);
}

namespace {
thread_local ChangeLog* t_changes = nullptr;
}  // namespace

ChangeLog::ChangeLog() : m_outer(t_changes) { t_changes = this; }

ChangeLog::~ChangeLog() { t_changes = m_outer; }

void ChangeLog::Note(double stored, double held) {
  if (t_changes && !(stored == held)) t_changes->m_changed = true;
}

namespace {
const char* const kLoadCaseFsp[3] = {"常時 Fsp", "地震時 Fsp", "仮設 Fsp"};
const char* const kLoadCaseFsa[3] = {"常時 Fsa", "地震時 Fsa", "仮設 Fsa"};
const char* const kLoadCaseTauc[3] = {"常時 τc", "地震時 τc", "仮設 τc"};
// Keeps the index inside the three-entry tables: a load case of -1 or 5 is treated as 0.
int Slot(int loadCase) { return loadCase >= 0 && loadCase < 3 ? loadCase : 0; }
}  // namespace

Unset PlannedFs(int loadCase) { return {kStabilityDialog, kLoadCaseFsp[Slot(loadCase)], 1, Slot(loadCase)}; }
Unset MembersFsa(int loadCase) { return {kMembersDialog, kLoadCaseFsa[Slot(loadCase)], 2, Slot(loadCase)}; }
Unset MembersTauc(int loadCase) { return {kMembersDialog, kLoadCaseTauc[Slot(loadCase)], 2, Slot(loadCase)}; }
Unset ConstructionFsa(int loadCase) { return {kConstructionDialog, kLoadCaseFsa[Slot(loadCase)], 4, Slot(loadCase)}; }
Unset ConstructionTauc(int loadCase) {
  return {kConstructionDialog, kLoadCaseTauc[Slot(loadCase)], 4, Slot(loadCase)};
}

double Clamped(double value, const Range& range) {
  if (value == NO_VALUE) return NO_VALUE;
  // Unlike Held, this moves a value far outside to the nearest bound: 1.2 in kKh becomes 1.
  return std::clamp(value, range.lo, range.hi);
}

}  // namespace cond_limits
