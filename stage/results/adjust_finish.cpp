/*
 * Ends an adjustment by deleting the saved copy or handing it to the case, clearing the caller's
 * pointer so that the copy keeps one owner.
 */
#include "stage/results/adjust_finish.h"

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/controller/stage_messages.h"

namespace results {

void KeepAdjusted(CCase* c, CHokyoPattern* p, CHokyoPattern*& saved) {
  delete saved;
  saved = nullptr;
  if (p) {
    p->SetCurSel(-1);
    p->Sort2(c, c->IsRightUpper());
  }
  c->SetDrawKaju(-1);
  stage::SendModified();
  stage::SendRedraw();
}

void GiveBackAdjusted(CCase* c, CHokyoPattern*& saved) {
  if (!c || !saved) return;
  c->SetHkPattern(saved, true);
  // Cleared before the calls below: if one throws, GiveBackUnfinished must not delete an
  // arrangement the case already holds.
  saved = nullptr;
  c->SetDrawKaju(-1);
  stage::SendRedraw();
}

void GiveBackUnfinished(CCase* c, CHokyoPattern*& saved) noexcept {
  if (saved) {
    try {
      GiveBackAdjusted(c, saved);
    } catch (...) {
      // The arrangement stays as the table left it.
    }
  }
  delete saved;
  saved = nullptr;
}

}  // namespace results
