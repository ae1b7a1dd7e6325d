// The stored conditions a project read set as no value (outside the range
// their dialog keeps them in), case by case: what rested on them is cleared
// and the user is told which they were, so that he sets them and calculates
// again. No page then prints a result beside a value it was not worked with.
#pragma once

#include <vector>

#include "core/stages/condition_limits.h"
#include "platform/core/cstring.h"

class CCase;

namespace read_unset {

// The conditions one case's read set as no value.
struct CaseUnset {
  int slot;
  CString caseName;
  std::vector<cond_limits::Unset> unset;
};

// Clears the results of c worked with a condition its read set as no value:
// for a planned safety factor or Kh of a load case the case examines, the
// stage-1 results and every later stage; for the members' conditions the
// second stage on; for the construction stage's its results. A condition no
// result rests on (a load case not examined, a back-analysis input) clears
// nothing. True when there were results to clear.
bool ClearResting(CCase& c, const std::vector<cond_limits::Unset>& unset);

// The message naming the cases and their conditions set as no value, with
// whether results were cleared; empty when no case has any.
CString Message(const std::vector<CaseUnset>& cases, bool cleared);

}  // namespace read_unset
