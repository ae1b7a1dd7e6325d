// A change in the specified-slip window that runs out of memory part way
// leaves the case with the values it had, and the next change over results
// from stage 2 asks again whether to clear them. Before, the window kept
// its mark of changing: every later change was taken without the question,
// and the results stayed beside values they were not worked from.
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/kyoudo.h"
#include "core/stages/stg1_engine.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "stage/conditions/sitei_keisan_values.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {

using SiteiW = CStage1_SiteiKeisanDlg;

TEST(SiteiChangeAllocFailure, AChangeThatFailsKeepsTheValuesAndTheNextChangeAsks) {
  const struct {
    const char* what;
    int edit;
    const char* failed;  // typed as the allocation fails
    const char* next;    // typed after
  } changes[] = {
      {"計画安全率Fsp", SiteiW::IDC_FSP, "1.5", "1.6"},
      {"仮定安全率Fs0", SiteiW::IDC_FS0, "1.1", "1.15"},
  };
  for (const auto& k : changes) {
    SCOPED_TRACE(k.what);
    cond_test::Env env;
    // The straight slip through the slope, back-calculated along its
    // length: with φ set, Fs0 gives C unasked.
    slope_test::Section section = slope_test::Straight();
    section.strength = 0;
    slope_test::SlopeCase slope(section);
    CCase* c = slope.get();
    c->SetPFs(1.2, 0);
    c->SetGyakuFai(25, 0);
    CKyoudoArray kyoudo;
    // Every question answered No: the results stay.
    env.ui->SetAnswerer([](const MessageBoxCall&) { return IDNO; });
    long total = 0;
    env.desk->ScriptDialog(SiteiW::IDD, [&](DialogDriver& d) {
      // Results from stage 2, made after the window worked out its values.
      c->SetHkPattern(new CHokyoPattern, true);
      CStg1Engine* e = c->GetStg1EnginePtr();
      const CSiteiKeisanValues before(*e);
      auto change = [&](long n) {
        const long made = alloc_rows::RunFailingAt(n, [&] { d.Fill(k.edit, k.failed); });
        EXPECT_FALSE(before.DiffersFrom(*e)) << "allocation " << n;
        // The next change asks about the results (after a question about
        // an entry the window still shows from the failed change, if any).
        const size_t asked = env.Boxes();
        d.Fill(k.edit, k.next);
        EXPECT_GT(env.Boxes(), asked) << "allocation " << n;
        EXPECT_EQ(env.Box(env.Boxes() - 1).Find(CString(k.what) + "が変更されました"), 0) << "allocation " << n;
        EXPECT_FALSE(before.DiffersFrom(*e)) << "allocation " << n;
        EXPECT_NE(c->GetHkPattern(3), nullptr);
        return made;
      };
      total = change(0);
      for (const long n : alloc_rows::ChosenAllocations(total, 16)) change(n);
      d.Click(SiteiW::IDC_CLOSE);
    });
    cond::RunSiteiKeisanDlg(c, &kyoudo);
    EXPECT_GT(total, 0);
  }
}

}  // namespace
