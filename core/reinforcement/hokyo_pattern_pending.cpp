// The links of a reinforcement pattern to the facing check and to the cost
// estimate, which are not in the program yet. They say so through
// NotBuiltYet; where the answer needs neither (no facing results, no
// estimate run) they give it.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/not_built.h"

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
