// The stage commands that open the result and adjustment dialogs, run as
// the view runs them, on the hand-worked reinforced slope with its
// arrangement decided (reinforced_slope_fixture.h).
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {

TEST(ResultCommands, EachCommandOpensItsDialog) {
  struct {
    int stage, command, type;
    bool stage3Slip;
    UINT dialog;
  } const cases[] = {
      {2, 7, 0, false, 11060},  // the result list
      {2, 6, 0, false, 11060},  // the run: no results to clear, then the list
      {2, 8, 0, false, 11099},  // the adjustment table
      {2, 8, 6, false, 11260},  // the non-frame one
      {3, 4, 0, true, 11099},   // the adjustment table on the stage-3 slip
  };
  for (const auto& k : cases) {
    plat::ScopedHeadlessUi ui;
    plat::ScopedHeadlessDesktop desk;
    reinforced::ReinforcedSlope s;
    CCase* c = s.get();
    c->SetKohoType(k.type);
    c->SetHkPattern(s.p.release(), true);
    if (k.stage3Slip) c->SetSuberiST3(3, static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0))->CopySuberi());
    s.c.stage = k.stage;
    CStageManage manage;
    manage.SetCasePtr(c);
    manage.SetComid(k.stage, k.command);
    manage.DoCommand(nullptr);
    ASSERT_EQ(desk->Dialogs().size(), 1u) << k.stage << " " << k.command << " " << k.type;
    EXPECT_EQ(desk->Dialogs()[0].templateId, k.dialog) << k.stage << " " << k.command;
    EXPECT_TRUE(ui->Shown().empty()) << k.stage << " " << k.command;
    // Closed unanswered: the arrangement is still the case's.
    EXPECT_NE(c->GetHkPattern(3), nullptr);
  }
}

}  // namespace
