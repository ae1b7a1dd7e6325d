/*
 * Counts trials as arrangement patterns times specifications, worked out on a scratch engine. The
 * Take functions copy groups of fields into that engine and have to run before CountTrials, which
 * normalises it, replaces its material names and multiplies the two totals.
 */
#include "stage/arrangement/trial_count.h"

#include <algorithm>

#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"

namespace arrange {

void TakeLengths(CStg2Engine& scratch, const CStg2Engine& engine) {
  scratch.NagasaMode = engine.NagasaMode;
  scratch.LFrom = engine.LFrom;
  scratch.LTo = engine.LTo;
  scratch.LPitch = engine.LPitch;
  scratch.L2From = engine.L2From;
  scratch.L2To = engine.L2To;
  scratch.L2Pitch = engine.L2Pitch;
}

void TakeArrangement(CStg2Engine& scratch, const CStg2Engine& engine) {
  scratch.KankakuFrom = engine.KankakuFrom;
  scratch.KankakuTo = engine.KankakuTo;
  scratch.KankakuPitch = engine.KankakuPitch;
  scratch.KankakuNini = engine.KankakuNini;
  // Copies the whole list with no check on the target; the lengths agree because both engines are
  // of the same class.
  std::copy(std::begin(engine.KankakuList), std::end(engine.KankakuList), scratch.KankakuList);
  scratch.DanFrom = engine.DanFrom;
  scratch.DanTo = engine.DanTo;
  scratch.DanPitch = engine.DanPitch;
  scratch.KakudoFrom = engine.KakudoFrom;
  scratch.KakudoTo = engine.KakudoTo;
  scratch.KakudoPitch = engine.KakudoPitch;
  scratch.KakudoChokkaku = engine.KakudoChokkaku;
  scratch.HaitiKousei = engine.HaitiKousei;
  scratch.Incident = engine.Incident;
}

int CountTrials(CStg2Engine& scratch, const CStg2Engine* engine, CKikaku* catalogue, int methodType) {
  if (!engine) return 0;
  scratch.Normalize();
  scratch.ResetMatName();
  for (int i = 0; i < engine->GetKikakuHaniSize(); ++i) {
    const CKikakuHani* range = engine->GetKikakuHani(i);
    if (!range) continue;
    scratch.AddMatName(range->GetSyubetu().c_str(), range->GetZaisitu().c_str(), range->GetYobikei1().c_str(),
                       range->GetYobikei2().c_str());
  }
  // The first factor is widened before the multiplication: 70,000 patterns × 40,000 specifications
  // make 2,800,000,000, too much for a 32-bit int, so the answer is held at 2,147,483,647.
  const long long count =
      static_cast<long long>(scratch.GetPatternSizeTotalDummy(methodType)) * scratch.GetKikakuPatternSizeTotal(catalogue);
  if (count < 0) return 0;
  return count > 2147483647LL ? 2147483647 : static_cast<int>(count);
}

}  // namespace arrange
