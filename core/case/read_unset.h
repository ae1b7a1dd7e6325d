// The stored conditions a project read set as no value (outside the range
// their dialog keeps them in), and those stored blank beside results worked
// with a value, case by case: what rested on them is cleared and the user is
// told which they were, so that he sets them and calculates again. No page
// then prints a result beside a value it was not worked with.
#pragma once

#include <vector>

#include "core/stages/condition_limits.h"
#include "platform/core/cstring.h"

class CCase;

namespace read_unset {

// The conditions one case's read set as no value, those it found stored
// blank beside results, and whether results of the case were cleared.
struct CaseUnset {
  int slot;
  CString caseName;
  std::vector<cond_limits::Unset> unset;
  std::vector<cond_limits::Unset> blank;
  bool cleared = false;
};

// Of the conditions read as no value, those a check of c uses: a
// construction-stage Fsa or τc only of the load case its check works
// (normal or temporary, never the earthquake one, which no dialog shows),
// its μ only while T1pa is considered; every other condition as read.
std::vector<cond_limits::Unset> Used(CCase& c, const std::vector<cond_limits::Unset>& unset);

// The Kh, the planned safety factors Fsp of the load cases c examines and
// the members' drill diameter that were stored blank while results rest on
// them (Kh: the stage-1 results with the earthquake examined; Fsp: the
// arrangements of stage 2 on, a search running without it; the drill
// diameter: the arrangements of stage 2 on); a condition in unset (read out
// of range) is not named again.
std::vector<cond_limits::Unset> StoredBlanks(CCase& c, const std::vector<cond_limits::Unset>& unset);

// Clears the results of c worked with a condition its read set as no value:
// for a planned safety factor or Kh of a load case the case examines, the
// stage-1 results and every later stage; for the members' conditions the
// second stage on; for the construction stage's its results; for the
// assumed safety factor of the repeated back-analysis that analysis's
// results. A condition no result rests on (a load case not examined, the
// specified slip's Fs0, whose back-calculation the reports then leave out)
// clears nothing. True when there were results to clear.
bool ClearResting(CCase& c, const std::vector<cond_limits::Unset>& unset);

// The message naming the cases and their conditions set as no value or
// stored blank, each case with whether its results were cleared; empty when
// no case has any.
CString Message(const std::vector<CaseUnset>& cases);

}  // namespace read_unset
