// The print selection of a whole report: the stage chosen and every item its
// report can print ticked, as a person ticks them all in the selection.
#pragma once

#include "stage/controller/stage_manage.h"

namespace printitems {

inline void TickEvery(CStageManage& manager, int stage) {
  CStageManage::SetPrnStage(stage);
  for (int item = 0; item < 21; ++item) CStageManage::SetPrnForm(stage, item, manager.CanPrint(stage, item));
}

}  // namespace printitems
