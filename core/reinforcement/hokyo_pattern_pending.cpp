// The links of a reinforcement pattern to the facing check and to the cost
// estimate, which are not in the program yet. They say so through
// NotBuiltYet; where the answer needs neither (no facing results, no
// estimate run) they give it.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/not_built.h"

int CHokyoPattern::CalcHanOne(CCase* /*c*/, int /*stage*/, int /*zero*/, int /*option*/) {
  return NotBuiltYet("CHokyoPattern::CalcHanOne 法面工の照査");
}

int CHokyoPattern::GetSuberiNum_MaxTd() {
  // No facing result: no governing slip.
  if (!IsHan()) return -1;
  NotBuiltYet("CHokyoPattern::GetSuberiNum_MaxTd 法面工の照査");
  return -1;
}

int CHokyoPattern::GetSuberiNum_MaxTRd() {
  if (!IsHan()) return -1;
  NotBuiltYet("CHokyoPattern::GetSuberiNum_MaxTRd 法面工の照査");
  return -1;
}

double CHokyoPattern::GetHanAtusa(int /*range*/) {
  if (!IsHan()) return NO_VALUE;
  NotBuiltYet("CHokyoPattern::GetHanAtusa 法面工の厚さ");
  return NO_VALUE;
}

void CHokyoPattern::GetHanAtusaHaba(int /*range*/, double& thickness, double& width, int /*useProductThickness*/) {
  thickness = width = NO_VALUE;
  if (!IsHan()) return;
  NotBuiltYet("CHokyoPattern::GetHanAtusaHaba 法面工の厚さと幅");
}

CString CHokyoPattern::GetHanSizeNameMax() {
  if (!IsHan()) return "";
  NotBuiltYet("CHokyoPattern::GetHanSizeNameMax 法面工の寸法");
  return "";
}

double CHokyoPattern::Calc_MaxTd(int condition, int slip, CCase* c, int* row, CHanResultArray* set) {
  if (row) *row = -1;
  // Filling the facing check's rows needs the facing check.
  if (set && GetSize() > 0) {
    NotBuiltYet("CHokyoPattern::Calc_MaxTd 法面工の照査の補強材");
    return NO_VALUE;
  }
  double best = NO_VALUE;
  if (!c || !c->GetSuberi(slip)) return best;
  MakeHkKukan(slip, c);
  for (int i = 0; i < GetSize(); ++i) {
    const double td = Calc_Beta(i, slip, c) == NO_VALUE ? NO_VALUE : Calc_Td(i, condition, slip, c);
    if (best < td) {
      best = td;
      if (row) *row = i + 1;
    }
  }
  return best;
}

void CHokyoPattern::CalcHanCurrentCursor(CCase* /*c*/) {
  if (!IsHan()) return;
  NotBuiltYet("CHokyoPattern::CalcHanCurrentCursor 法面工の照査");
}
