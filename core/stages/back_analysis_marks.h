// The strata the back analysis solves for, marked on the case's ground
// (CStg1Engine::SetTisoToSouGyaku) while its slices are built, calculated,
// printed or written, and unmarked when that work ends, however it ends. A
// marked stratum takes the back analysis's trial strength in every slice
// that lies on it, and the mark is saved with the project: one left after a
// failure would turn the later designs' safety factors.
#pragma once

#include "core/stages/stg1_engine.h"

class BackAnalysisMarks {
 public:
  explicit BackAnalysisMarks(CStg1Engine* engine, bool marked = true) : engine_(marked ? engine : nullptr) {
    if (engine_) engine_->SetTisoToSouGyaku(true);
  }
  ~BackAnalysisMarks() {
    if (engine_) engine_->SetTisoToSouGyaku(false);
  }
  BackAnalysisMarks(const BackAnalysisMarks&) = delete;
  BackAnalysisMarks& operator=(const BackAnalysisMarks&) = delete;

 private:
  CStg1Engine* engine_;
};
