/*
 * Chooses the text shown for a trial's cost or days and tells whether its estimate failed.
 */
#include "stage/report/trial_cost_text.h"

#include "core/reinforcement/hokyo_pattern.h"
#include "stage/report/report_text.h"

namespace report {

CString TrialEstimateText(const CHokyoPattern& p, int part, bool days, bool facingOut, const CString& out) {
  // The error check precedes the facing check, so a failed part reads as not estimated even beside
  // an "OUT" facing.
  if (days ? p.CheckGaisanDaysErr(part) : p.CheckGaisanErr(part)) return kNotEstimated;
  if (part != 0 && facingOut) return out;
  return days ? p.GetKoyomiGoukeiMoji(part) : p.GetGoukeiMoji(part);
}

bool TrialNotEstimated(const CHokyoPattern& p, bool days) {
  return p.IsGaisan() && (days ? p.CheckGaisanDaysErr() : p.CheckGaisanErr()) != 0;
}

}  // namespace report
