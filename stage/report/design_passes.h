// The model passes of chapter 4 of the design-method report. A pass has an
// index p (0 the normal or temporary model, 1 the earthquake model: the row
// of the engines' result arrays) and a model index (0 normal, 1 earthquake,
// 2 temporary: the planned safety factor and the label).
#pragma once

class CCase;

struct DesignPasses {
  int count = 1;
  int model[2] = {0, 1};
};

// From the stage-2 examination model: 0 → normal; 2 → temporary; 1 → normal
// and earthquake when the case checks the earthquake state, else normal.
DesignPasses DesignPassesQ(CCase* c);
// From the examination model of a stage: 0 → normal; 1 → normal and
// earthquake; 2 → temporary.
DesignPasses DesignPassesN(CCase* c, int stage);
