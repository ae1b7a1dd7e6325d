// The refusal of a search range that would find nothing: a range whose start
// and end differ, stepped by a pitch of 0 or below. The circle range pages
// and the straight-line inclinations refuse it alike, with one message.
#pragma once

#include "platform/core/cstring.h"

namespace search {
// Whether the range is refused: start, end and pitch given (not NO_VALUE),
// the ends different and the pitch 0 or below.
bool PitchRefused(double start, double end, double pitch);
// "<what>のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）"
CString PitchRefusalText(const CString& what);
}  // namespace search
