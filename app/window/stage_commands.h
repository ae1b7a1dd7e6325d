// The 35 stage commands of the menu "ステージ(&T)", the toolbar and the flow
// chart: each a (stage, command) pair of the stage controller with its menu
// id and text, in menu order; and the four commands of the flow chart's
// stage boxes that only select a stage.
#pragma once

#include <vector>

#include "platform/core/types.h"

namespace shell {

struct StageCommandEntry {
  int stage;
  int command;
  UINT menuId;
  const char* text;
};

const std::vector<StageCommandEntry>& StageCommands();
// The entry of a menu id; null when the id is no stage command.
const StageCommandEntry* FindStageCommand(UINT menuId);
// The menu id of a (stage, command) pair; 0 when the pair is not a command.
UINT StageCommandMenuId(int stage, int command);

// The flow chart's stage boxes: 32827-32830 select stages 1-4.
enum : UINT { ID_SELECT_STAGE1 = 32827, ID_SELECT_STAGE2, ID_SELECT_STAGE3, ID_SELECT_STAGE4 };
// The stage a selection command selects; -1 for any other id.
int SelectedStageOf(UINT id);

// The terrain input (0, 3) is the main frame's command, not the view's.
enum : UINT { ID_INPUT_TERRAIN = 32886, ID_STAGE0_MAIN = 32885, ID_STAGE1_CONDITIONS = 32782 };

// The names of the stages on the menu, the flow chart and the reports.
const char* StageMenuTitle(int stage);

}  // namespace shell
