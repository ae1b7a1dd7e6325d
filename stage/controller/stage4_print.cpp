// What of the stage-4 report can be printed now.
#include "core/case/case.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "stage/controller/stage4.h"

int CStage4::CanPrint(int item) {
  CCase* c = GetCasePtr();
  CStg4Engine* e = c ? c->GetStg4EnginePtr() : nullptr;
  if (item >= 0 && item <= 3) return e && e->GetCurSyousa() == item && !e->IsResultEmpty(item) ? 1 : 0;
  if (item >= 4 && item <= 7) {
    // The step of the result dialog, with a result, while that dialog shows.
    const CStg4DanInfo* step = e ? e->GetDlgDanInfoPtr() : nullptr;
    return step && step->IsKekka() && e->IsShowDlg() ? 1 : 0;
  }
  if (item == 9) {
    const int mode = e ? e->GetCurSyousa() : -1;
    return e && mode >= 0 && mode <= 3 && !e->IsResultEmpty(mode) ? 1 : 0;
  }
  return 1;
}
