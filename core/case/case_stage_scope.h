// A case computed as at one stage, whatever stage its window shows: the
// values that follow the current stage (at stage 4 the bond stress τca,
// the temporary condition, the pore-water switch and the corrosion rule of
// the construction-stage check) are that stage's while the scope lives, and
// so are the shapes in the case's place: as at any stage but 4, the case's
// own, not a step's ground and water line a stage-4 window lends it
// (CCase::FitLentShapes). The case's own stage link, and the place as that
// stage asks, are put back when it ends.
#pragma once

#include "core/case/case.h"

class CaseStageScope {
 public:
  CaseStageScope(CCase& c, int stage) : case_(c), saved_(c.GetCurStagePtr()), stage_(stage) {
    case_.AttachCurStage(&stage_);
    case_.FitLentShapes();
  }
  ~CaseStageScope() {
    case_.AttachCurStage(saved_);
    case_.FitLentShapes();
  }
  CaseStageScope(const CaseStageScope&) = delete;
  CaseStageScope& operator=(const CaseStageScope&) = delete;

 private:
  CCase& case_;
  int* saved_;
  int stage_;
};
