// The attached materials of a bar priced per bar in the same way by the
// build-up estimates (one each), in the order their rows are listed, with
// the cost flag of a missing price.
#pragma once

#include "estimate/model/kouzai.h"

struct BarMaterialSlot {
  int slot;  // material slot of the steel entry
  int flag;  // cost flag raised when its price is -1
};

// Angle base, head plate, parts 1-3, nut and head cap.
inline constexpr BarMaterialSlot kHeadMaterialSlots[] = {
    {CKouzai::kDaiza, 97}, {CKouzai::kPlate, 96}, {CKouzai::kBuhin1, 94}, {CKouzai::kBuhin2, 94},
    {CKouzai::kBuhin3, 95}, {CKouzai::kNut, 98},  {CKouzai::kHeadCap, 99},
};
