#include "stage/construction/step_results.h"

#include <cmath>
#include <memory>

#include "core/section/suberi_work.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/ui.h"

namespace stage4 {

StepRepEngine::StepRepEngine(CStg4DanInfo* step, const CRepKey* key) {
  rep_.SetRepType(REPTYPE_SEKOU);
  if (key) *rep_.GetRepKey() = *key;
  // Borrowed: written straight in, so that letting go deletes nothing.
  rep_.m_pResultMesh = step ? step->ResultMesh : nullptr;
  rep_.m_pChildMesh = step ? step->ChildMesh : nullptr;
}

StepRepEngine::~StepRepEngine() {
  rep_.m_arySerial.RemoveAll();
  rep_.SetRepPointSelect(nullptr);
  for (int k = 0; k < CRepEngine::ARCSET_COUNT; ++k) {
    CArcSetRadius* set = rep_.GetArcSet(k);
    if (set->GetResultMesh() == rep_.m_pResultMesh) set->SetResultMesh(nullptr);
    if (set->GetChildMesh() == rep_.m_pChildMesh) set->SetChildMesh(nullptr);
  }
  rep_.m_pResultMesh = nullptr;
  rep_.m_pChildMesh = nullptr;
}

bool ReevaluateSteps(CStg4Engine* engine, int mode) {
  if (!engine) return false;
  CWaitCursor wait;
  const CRepKey* key = engine->GetRepEngine() ? engine->GetRepEngine()->GetRepKey() : nullptr;
  bool changed = false;
  for (int i = 0; i < engine->GetDanSize(mode); ++i) {
    CStg4DanInfo* step = engine->GetDanInfo(i, mode);
    if (!step) continue;
    StepRepEngine scratch(step, key);
    CRepEngine& rep = scratch.Get();
    rep.SerialCurrent();
    if (rep.GetTotalSize() <= 0) continue;
    double value = NO_VALUE;
    CRepPoint* best = rep.GetMinValPoint(9, 0, value);
    delete step->MinSlip;
    step->MinSlip = nullptr;
    if (best) {
      step->MinFs = value;
      step->CenterX = best->GetKeyValue(1, 0);
      step->CenterY = best->GetKeyValue(2, 0);
      step->Radius = best->GetKeyValue(3, 0);
      if (CSpSuberiWork* slip = best->GetSlide()) step->MinSlip = slip->Copy();
    } else {
      step->MinFs = step->CenterX = step->CenterY = step->Radius = NO_VALUE;
    }
    changed = true;
  }
  return changed;
}

bool ReevaluateEveryMode(CStg4Engine* engine) {
  bool changed = false;
  for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode)
    if (ReevaluateSteps(engine, mode)) changed = true;
  return changed;
}

double TopOfCut(CStg4Engine* engine) {
  if (!engine) return NO_VALUE;
  CDPoint low, high;
  engine->FindDiffPosRange(low, high);
  return high.IsValidPoint() ? high.y : NO_VALUE;
}

void NumberSteps(CStg4Engine* engine, int mode, double first, bool zeroWithoutFirst) {
  if (!engine) return;
  constexpr double eps = 0.00001;
  const bool hasFirst = std::fabs(first - NO_VALUE) >= eps;
  double prev = NO_VALUE;
  int n = 0;
  for (int i = 0; i < engine->GetDanSize(mode); ++i) {
    CStg4DanInfo* step = engine->GetDanInfo(i, mode);
    if (!step) continue;
    const double level = step->Hyoukou;
    if (!hasFirst && zeroWithoutFirst) {
      n = 0;
    } else if (hasFirst && level > first - eps) {
      n = 0;
    } else if (prev == NO_VALUE || std::fabs(prev - level) > eps) {
      ++n;
    }
    step->DigStage = n;
    prev = level;
  }
}
}  // namespace stage4
