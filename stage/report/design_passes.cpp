/*
 * Maps an examination model number to passes; case 2 keeps the default count of 1 and only
 * replaces model[0] with 2.
 */
#include "stage/report/design_passes.h"

#include "core/case/case.h"

DesignPasses DesignPassesQ(CCase* c) {
  DesignPasses p;
  switch (c->GetKentouNQK(2)) {
    case 2: p.model[0] = 2; break;
    case 1: p.count = c->IsQuake(2) ? 2 : 1; break;
    default: break;
  }
  return p;
}

DesignPasses DesignPassesN(CCase* c, int stage) {
  DesignPasses p;
  switch (c->GetKentouNQK(stage)) {
    case 2: p.model[0] = 2; break;
    case 1: p.count = 2; break;
    default: break;
  }
  return p;
}
