/*
 * Gathers names, flags and packed ids of the surfaces; with only A and C registered, id becomes
 * {0, 2, 2}, its last entry being a leftover.
 */
#include "stage/report/design_surfaces.h"

#include "core/case/case.h"
#include "core/stages/stg1_engine.h"
#include "stage/controller/stage_base.h"

DesignSurfaces DesignRegisteredSurfaces(const CStageBase* stage, CCase* c) {
  DesignSurfaces s;
  for (int i = 0; i < 3; ++i) s.name[i] = stage->slideName0(i);
  if (!c->IsRepeatCase()) {
    s.count = 1;
    s.flag[0] = 1;
    return s;
  }
  s.count = c->GetStg1EnginePtr()->GetEnkoSizeABC(&s.flag[0], &s.flag[1], &s.flag[2]);
  int k = 0;
  for (int i = 0; i < 3; ++i)
    if (s.flag[i]) s.id[k++] = i;
  return s;
}
