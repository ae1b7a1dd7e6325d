// The 35 stage commands reach the stage controller of the active case from
// the menu and from the flow chart alike; the toolbar's buttons all have a
// handler; a method that does not need stages 3 and 4 refuses them.
#include <gtest/gtest.h>

#include "app/application/app_command_ids.h"
#include "app/window/docking_wnd.h"
#include "app/window/stage_commands.h"
#include "input/flow/flow_pictures.h"
#include "platform/core/main_messages.h"
#include "tests/support/shell_fixture.h"

using shelltest::ShellFixture;

namespace {
// The centre of the box of a command on its stage's pane, in the pane's client area.
CPoint BoxCentre(int stage, UINT command) {
  for (const flow::PaneItem& it : flow::PaneItems(stage))
    if (it.command == command) return CPoint((it.left + it.right) / 2, (it.top + it.bottom) / 2);
  return CPoint(-1, -1);
}
}  // namespace

class Routing : public ShellFixture {};

TEST_F(Routing, EveryStageCommandReachesTheStageControllerFromMenuAndFlowChart) {
  ASSERT_EQ(shell::StageCommands().size(), 35u);
  for (const shell::StageCommandEntry& e : shell::StageCommands()) {
    // From the menu.
    Manager()->SetComid(0, 0);
    Command(e.menuId);
    EXPECT_EQ(Manager()->GetStage(), e.stage) << e.menuId;
    EXPECT_EQ(Manager()->GetComid(), e.command) << e.menuId;
    // The flow chart shows the stage's pane and marks the command.
    EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), e.stage) << e.menuId;
    EXPECT_EQ(static_cast<UINT>(frame_->SendMessage(UM_GET_COMMAND_ID)), e.menuId);

    // From the flow chart: a press on the box of its pane.
    Manager()->SetComid(0, 0);
    frame_->FlowChart().SelectPane(e.stage);
    CFlowCtrl* pane = frame_->FlowChart().GetPane(e.stage);
    CPoint at = BoxCentre(e.stage, e.menuId);
    ASSERT_GE(at.x, 0) << e.menuId;
    // Scroll the box into the pane's window first when it lies below it.
    CRect rc;
    pane->GetClientRect(&rc);
    while (at.y - pane->GetScrollOffset() >= rc.Height() - 25) pane->OnFlowDown();
    pane->OnLButtonDown(0, CPoint(at.x, at.y - pane->GetScrollOffset()));
    while (pane->GetScrollOffset() > 0) pane->OnFlowUp();
    EXPECT_EQ(Manager()->GetStage(), e.stage) << "flow " << e.menuId;
    EXPECT_EQ(Manager()->GetComid(), e.command) << "flow " << e.menuId;
  }
}

TEST_F(Routing, StageBoxesSelectTheNextStageWithCommandZero) {
  for (UINT id = shell::ID_SELECT_STAGE1; id <= shell::ID_SELECT_STAGE4; ++id) {
    Manager()->SetComid(0, 3);
    Command(id);
    const int stage = static_cast<int>(id - shell::ID_SELECT_STAGE1) + 1;
    EXPECT_EQ(Manager()->GetStage(), stage);
    EXPECT_EQ(Manager()->GetComid(), 0);
    EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), stage);
  }
}

TEST_F(Routing, EveryToolbarButtonAndMenuItemHasAHandler) {
  for (const ToolBarDef& bar : frame_->ToolBars())
    for (UINT id : bar.buttons)
      if (id != 0 && id != bar.comboButton) {
        EXPECT_TRUE(frame_->QueryCommand(id).enabled) << id;
      }
  // The view's own commands answer before the application's.
  for (UINT id : {CTaluskView::ID_ZOOM_IN, CTaluskView::ID_ZOOM_ALL, CTaluskView::ID_SHOW_SLICE, CTaluskView::ID_PRINT})
    EXPECT_TRUE(View()->HasCommand(id)) << id;
  // Ctrl+P is the print command.
  EXPECT_EQ(frame_->AcceleratorCommand("Ctrl+P"), static_cast<UINT>(CTaluskView::ID_PRINT));
}

TEST_F(Routing, TheNonFrameMethodRefusesStagesThreeAndFour) {
  ActiveCase()->SetKohoType(6);
  frame_->UpdateFlowChart();
  const CString refusal = ActiveCase()->GetKohoName() + "では必要ありません。";
  EXPECT_EQ(ActiveCase()->GetKohoName(), "ノンフレーム工法");
  for (const shell::StageCommandEntry& e : shell::StageCommands()) {
    Manager()->SetComid(2, 1);
    ui_->ClearShown();
    Command(e.menuId);
    if (e.stage >= 3) {
      ASSERT_FALSE(ui_->Shown().empty()) << e.menuId;
      EXPECT_EQ(ui_->Shown().front().text, refusal);
      EXPECT_EQ(Manager()->GetStage(), 2);
      EXPECT_EQ(Manager()->GetComid(), 1);
    } else {
      EXPECT_EQ(Manager()->GetStage(), e.stage);
    }
  }
  // The stage boxes and the pane buttons of stages 3 and 4 are refused too.
  for (UINT id : {shell::ID_SELECT_STAGE3, shell::ID_SELECT_STAGE4}) {
    ui_->ClearShown();
    Command(id);
    EXPECT_EQ(Manager()->GetStage(), 2);
    ASSERT_FALSE(ui_->Shown().empty());
    EXPECT_EQ(ui_->Shown().front().text, refusal);
  }
  frame_->FlowChart().SelectPane(2);
  EXPECT_FALSE(frame_->FlowChart().ShortcutBar().ActivatePane(3));
  EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), 2);
  EXPECT_EQ(Manager()->GetStage(), 2);
}

TEST_F(Routing, SelectingTheCurrentStageKeepsItsCommand) {
  Manager()->SetComid(1, 5);
  frame_->SendMessage(UM_SELECT_STAGE, 1);
  EXPECT_EQ(Manager()->GetStage(), 1);
  EXPECT_EQ(Manager()->GetComid(), 5);
  frame_->SendMessage(UM_SELECT_STAGE, 2);
  EXPECT_EQ(Manager()->GetStage(), 2);
  EXPECT_EQ(Manager()->GetComid(), 0);
  // The menu id of the current pair: (0, 3) is the terrain input, (4, 0) none.
  Manager()->SetComid(0, 3);
  EXPECT_EQ(frame_->SendMessage(UM_GET_COMMAND_ID), 32886);
  Manager()->SetComid(4, 0);
  EXPECT_EQ(frame_->SendMessage(UM_GET_COMMAND_ID), 0);
}

// After 新規 the flow chart shows the stage the new project's active case
// window is at, not the stage the previous project was left at.
TEST_F(Routing, NewProjectShowsItsOwnStageInTheFlowChart) {
  OpenExample();
  Command(shell::ID_SELECT_STAGE2);
  ASSERT_EQ(Manager()->GetStage(), 2);
  ASSERT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), 2);
  app_->SetProjectModified(0);
  Command(ID_FILE_NEW_PROJECT);
  ui_->PumpMessages();
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  EXPECT_EQ(Manager()->GetStage(), 0);
  EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetActivePane(), Manager()->GetStage());
}
