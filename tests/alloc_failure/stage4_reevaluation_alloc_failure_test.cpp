// The construction steps reevaluated under a changed restriction key while
// the memory runs out, each allocation failing in turn: either every step
// keeps what it had and the key is put back, or every step takes its least
// result under the new key. Before, the steps reevaluated before the failure
// kept the new key's minimum and the others the old key's, under the new
// key, and a step could keep a minimum without its slip.
#include <gtest/gtest.h>

#include "core/stability/rep_key.h"
#include "core/stages/stg4_engine.h"
#include "stage/construction/step_results.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/core/stages/stg4_loop_fixture.h"

namespace {

TEST(Stage4ReevaluationAllocFailure, EveryStepTakesTheNewKeyOrNoneDoes) {
  // Results told apart by Fs after reinforcement (their slips start at
  // 10 × Fs): the least that passes any key is 1.3 in both steps, the
  // steps' stored minima 9.9 and 8.8 without a slip.
  auto run = [](long n, bool& taken, std::string& broken) {
    stg4_loop::LoopCase lc;
    CStg4DanInfo* steps[2] = {stg4_test::Step(9.0), stg4_test::Step(8.0)};
    const double stored[2] = {9.9, 8.8};
    for (int k = 0; k < 2; ++k) {
      steps[k]->MinFs = stored[k];
      steps[k]->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(14, 12, {1.5, 1.3}),
                                                   stg4_test::SekouNode(17, 12, {1.8})});
      lc.e->AddDanInfo(k == 0 ? 1 : 3, steps[k]);
    }
    CRepKey* key = lc.e->GetRepEngine()->GetRepKey();
    const int excluded = key->m_bExclAbnormal;
    const long made = alloc_rows::RunFailingAt(n, [&] {
      stage4::ReevaluateUnderChangedKey(lc.e, [&](CRepKey* k) { k->m_bExclAbnormal = excluded ? 0 : 1; });
    });
    taken = key->m_bExclAbnormal != excluded;
    broken.clear();
    for (int k = 0; k < 2; ++k) {
      const bool asTaken = steps[k]->MinFs == 1.3 && steps[k]->MinSlip != nullptr &&
                           stg4_test::StartOf(steps[k]->MinSlip) == 13.0;
      const bool asBefore = steps[k]->MinFs == stored[k] && steps[k]->MinSlip == nullptr;
      if (taken ? !asTaken : !asBefore) broken += "step " + std::to_string(k + 1) + " ";
    }
    return made;
  };
  bool taken = false;
  std::string broken;
  const long total = run(0, taken, broken);
  ASSERT_GT(total, 0);
  EXPECT_TRUE(taken);
  EXPECT_EQ(broken, "");
  for (long n = 1; n <= total; ++n) {
    run(n, taken, broken);
    EXPECT_EQ(broken, "") << "allocation " << n << (taken ? ", key taken" : ", key put back");
  }
}

}  // namespace
