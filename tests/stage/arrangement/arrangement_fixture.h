// What the tests of the stage-2 arrangement dialogs share: a case on the
// straight slope with the headless desktop, a catalogue of one kind and
// material with three sizes, and the engine's spec range over all three, so
// that a count is 3 × the trial arrangements.
#pragma once

#include <functional>

#include "core/stages/stg2_engine.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace arrange_test {

struct ArrangementCase {
  cond_test::Env env;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CKikaku catalogue;

  explicit ArrangementCase(int kohoType = 0) {
    slope->SetKohoType(kohoType);
    cattest::AddSyu(catalogue, cattest::NewSyu("異形棒鋼", {cattest::NewZai("SD345", {"D19", "D22", "D25"})}));
    engine()->AddMatName("異形棒鋼", "SD345", "D19", "D25");
  }
  CCase* c() { return slope.get(); }
  CStg2Engine* engine() { return slope->GetStg2EnginePtr(); }
  // Runs a modal dialog of the family with the script; answers its result.
  template <class Dlg>
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(Dlg::IDD, std::move(script));
    Dlg dlg;
    dlg.SetDataPtr(c(), &catalogue);
    return static_cast<int>(dlg.DoModal());
  }
};

}  // namespace arrange_test
