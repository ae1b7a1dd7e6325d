// The registered slip surfaces of a repeated search as chapter 4 of the
// design-method report takes them: flags of A, B, C, their count, their ids
// moved to the front in the order A, B, C, and the names of the three.
// Not a repeated search: one column, the specified slip, id 0.
#pragma once

#include "platform/core/cstring.h"

class CCase;
class CStageBase;

struct DesignSurfaces {
  int flag[3] = {0, 0, 0};
  int count = 0;
  int id[3] = {0, 1, 2};
  CString name[3];
};

DesignSurfaces DesignRegisteredSurfaces(const CStageBase* stage, CCase* c);
