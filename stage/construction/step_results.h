// What the result dialogs of the check during construction share about the
// steps of a check mode: a scratch result engine over one step's stored
// meshes, the re-evaluation of every step under the stage-4 key, and the
// stage numbers of the steps.
#pragma once

#include <functional>

#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"

class CRepKey;
class CStg4DanInfo;
class CStg4Engine;

namespace stage4 {
// A result engine of its own over a step's meshes, keyed with a copy of
// key: the step keeps owning its meshes, which are let go of before the
// engine goes.
class StepRepEngine {
 public:
  StepRepEngine(CStg4DanInfo* step, const CRepKey* key);
  ~StepRepEngine();
  StepRepEngine(const StepRepEngine&) = delete;
  StepRepEngine& operator=(const StepRepEngine&) = delete;
  CRepEngine& Get() { return rep_; }

 private:
  CRepEngine rep_;
};

// Every step of the mode takes the smallest Fs (after reinforcement, normal
// condition) of its stored results that pass the engine's key, with that
// result's figures and slip; a step whose results all fail the key loses
// its minimum and slip. Steps without stored results keep their values.
// True when any step was evaluated.
bool ReevaluateSteps(CStg4Engine* engine, int mode);
// The same for the steps of every mode: the key is the engine's, shared by
// the simple, basic, manual and automatic checks, so that a new key leaves
// no step with the minimum of the old one. Each is worked out before any
// step takes its result: one that fails (memory run out) changes no step.
bool ReevaluateEveryMode(CStg4Engine* engine);
// Reevaluates every mode's steps under the key as change() leaves it; where
// that fails, the key is put back as it was, beside the steps' results.
bool ReevaluateUnderChangedKey(CStg4Engine* engine, const std::function<void(CRepKey*)>& change);

// The y of the top of the cut (the highest point where the planned ground
// leaves the original one); NO_VALUE when the grounds never differ.
double TopOfCut(CStg4Engine* engine);

// Writes the stage numbers of the steps of the mode. Steps within 0.00001 m
// of each other share a number; with a first level, steps above it get 0.
// Without a first level (NO_VALUE): every step 0 when zeroWithoutFirst,
// else the numbers count distinct elevations from the first step.
void NumberSteps(CStg4Engine* engine, int mode, double first, bool zeroWithoutFirst);
}  // namespace stage4
