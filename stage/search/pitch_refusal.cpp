/*
 * Tells whether a range with differing ends has a pitch that cannot step through it, and words the
 * message.
 */
#include "stage/search/pitch_refusal.h"

#include "platform/core/no_value.h"

namespace search {
bool PitchRefused(double start, double end, double pitch) {
  return start != NO_VALUE && end != NO_VALUE && start != end && pitch != NO_VALUE && pitch <= 0;
}

CString PitchRefusalText(const CString& what) {
  return what + "のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）";
}
}  // namespace search
