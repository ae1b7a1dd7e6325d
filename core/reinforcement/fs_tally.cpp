/*
 * Walks the six pairs of condition and slip and counts the factors that can be judged and those
 * that fall short.
 */
#include "core/reinforcement/fs_tally.h"

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/judgement.h"
#include "platform/core/no_value.h"

FsTally TallyFs(const CHokyoPattern& p, CCase* c) {
  FsTally t;
  if (!c) return t;
  const bool kasetu = c->IsKasetu() != 0;
  for (int i = 0; i < 6; ++i) {
    const int condition = i / 3;
    const int slip = i % 3;
    if (!c->IsRepeatCase() && slip != 0) continue;
    // i = 3 is the first earthquake pair (3 / 3 = 1, 3 % 3 = 0), so leaving here drops all three.
    if (i == 3 && (kasetu || !c->IsQuake())) break;
    const double planned = c->GetPFs(kasetu ? 2 : condition);
    if (planned != NO_VALUE) t.planned = true;
    const double fs = p.GetFs(condition, slip);
    if (!(fs > 0)) continue;
    if (!judge::HasBasis(fs, planned)) {
      t.unplanned = true;
      continue;
    }
    ++t.judged;
    if (fs < planned) ++t.shortOf;
  }
  return t;
}
