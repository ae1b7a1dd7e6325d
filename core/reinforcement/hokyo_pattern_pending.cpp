// The links of a reinforcement pattern to the facing check and to the cost
// estimate, which are not in the program yet. They say so through
// NotBuiltYet; where the answer needs neither (no facing results, no
// estimate run) they give it.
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

void CHokyoPattern::SetGaisanJoukenSekou(CCase* /*c*/) {
  NotBuiltYet("CHokyoPattern::SetGaisanJoukenSekou 概算工事費の施工条件");
}

void CHokyoPattern::SetSyamenKoubai(CCase* /*c*/) {
  // Without an estimate run there are no drilling-length rows to fill.
  if (!IsGaisan()) return;
  NotBuiltYet("CHokyoPattern::SetSyamenKoubai 概算工事費の斜面勾配");
}

void CHokyoPattern::DrawAsiba(ViewInf* /*view*/) {
  NotBuiltYet("CHokyoPattern::DrawAsiba 足場の描画");
}
