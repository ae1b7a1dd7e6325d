/*
 * Recomputes the least safety factor of stored excavation steps under the current key, and numbers
 * the steps by elevation. Each step's meshes are borrowed by a temporary engine that searches them
 * and gives them back untouched by its destructor. Results are first gathered for all the steps
 * concerned and only then handed over, so a failure part way changes no step. When the key itself
 * is being changed, it is put back on such a failure, keeping key and minimums in agreement.
 */
#include "stage/construction/step_results.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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

// Runs before rep_ itself is destroyed, so the step's meshes are unhooked in time. The arc sets
// are compared with the borrowed pointers and therefore have to be cleared before those are; a set
// with a mesh of its own keeps it.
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

namespace {
// A step's least result under the key, worked out before any step takes
// it: a reevaluation that runs out of memory part way leaves every step
// with what it had, none with the minimum of another key.
struct StepLeast {
  CStg4DanInfo* step;
  double fs, x, y, r;
  std::unique_ptr<CShape> slip;
};

void WorkOutSteps(CStg4Engine* engine, int mode, std::vector<StepLeast>& worked) {
  const CRepKey* key = engine->GetRepEngine() ? engine->GetRepEngine()->GetRepKey() : nullptr;
  for (int i = 0; i < engine->GetDanSize(mode); ++i) {
    CStg4DanInfo* step = engine->GetDanInfo(i, mode);
    if (!step) continue;
    StepRepEngine scratch(step, key);
    CRepEngine& rep = scratch.Get();
    rep.SerialCurrent();
    // A step without stored results is left out and keeps its old minimum. One that has results
    // but no least point under the key is recorded with NO_VALUE and no slip, which clears the old
    // minimum.
    if (rep.GetTotalSize() <= 0) continue;
    double value = NO_VALUE;
    CRepPoint* best = rep.GetMinValPoint(9, 0, value);
    StepLeast least{step, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, nullptr};
    if (best) {
      least.fs = value;
      least.x = best->GetKeyValue(1, 0);
      least.y = best->GetKeyValue(2, 0);
      least.r = best->GetKeyValue(3, 0);
      // Copied because the slip found belongs to the search, while the step needs one it can own
      // and later delete.
      if (CSpSuberiWork* slip = best->GetSlide()) least.slip.reset(slip->Copy());
    }
    worked.push_back(std::move(least));
  }
}

// The results worked out taken by their steps; allocates nothing.
bool TakeSteps(std::vector<StepLeast>& worked) {
  for (StepLeast& least : worked) {
    CStg4DanInfo* step = least.step;
    // The step owns its slip: the old one is deleted and release() hands the new one over, which
    // may be null.
    delete step->MinSlip;
    step->MinSlip = least.slip.release();
    step->MinFs = least.fs;
    step->CenterX = least.x;
    step->CenterY = least.y;
    step->Radius = least.r;
  }
  return !worked.empty();
}
}  // namespace

bool ReevaluateSteps(CStg4Engine* engine, int mode) {
  if (!engine) return false;
  CWaitCursor wait;
  std::vector<StepLeast> worked;
  WorkOutSteps(engine, mode, worked);
  return TakeSteps(worked);
}

bool ReevaluateEveryMode(CStg4Engine* engine) {
  if (!engine) return false;
  CWaitCursor wait;
  std::vector<StepLeast> worked;
  // All modes are worked out before TakeSteps() runs, so a failure in the last one leaves the
  // first unchanged too.
  for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) WorkOutSteps(engine, mode, worked);
  return TakeSteps(worked);
}

bool ReevaluateUnderChangedKey(CStg4Engine* engine, const std::function<void(CRepKey*)>& change) {
  CRepKey* key = engine && engine->GetRepEngine() ? engine->GetRepEngine()->GetRepKey() : nullptr;
  if (!key) return false;
  std::unique_ptr<CRepKey> before(CRepKey::CreateRepKey(key->WhatKind()));
  if (!before) before = std::make_unique<CRepKey>();
  before->Copy(key);
  change(key);
  try {
    // False only means that no step had results; the key stays changed.
    return ReevaluateEveryMode(engine);
  } catch (...) {
    key->Copy(before.get());
    throw;
  }
}

double TopOfCut(CStg4Engine* engine) {
  if (!engine) return NO_VALUE;
  CDPoint low, high;
  engine->FindDiffPosRange(low, high);
  // NO_VALUE tells NumberSteps() that there is no first level to count from.
  return high.IsValidPoint() ? high.y : NO_VALUE;
}

// Steps at or above the first level get 0, and each change of elevation below it adds one. With
// first 100, the levels 100, 98, 98, 96 give 0, 1, 1, 2, so two rows at one level share a number.
// Without a first level the count starts at 1, or all steps get 0 when zeroWithoutFirst is set.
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
