// The cost and day texts of a trial arrangement in the trial lists (the
// stage-2 list, the design-method report's list, their Word forms): the
// member works (part 0), the facing works (1) and their total (-1).
#pragma once

#include "platform/core/cstring.h"

class CHokyoPattern;

namespace report {

// The text of one part: "未算定" when the estimate of that part could not be
// worked out (the facing works keep their cost when only the members' unit
// prices are missing: it does not depend on them, and the members' and the
// total's read "未算定"); `out` for the facing and the total of a trial whose
// facing fails ("OUT"); else the worked-out cost (`days` false) or calendar
// days (`days` true).
CString TrialEstimateText(const CHokyoPattern& p, int part, bool days, bool facingOut, const CString& out);

// The form of the note a list prints under a page whose rows read "未算定"
// ("未算定：単価がないため算定していない", as the Word report's list says):
// its block "1" for the stage-2 list, "2" for the design-method report's.
inline constexpr const char* kNotEstimatedNoteForm = "Ichiran_Misantei.gfm";

// Whether any part of a trial's estimate reads "未算定" in the lists.
bool TrialNotEstimated(const CHokyoPattern& p, bool days);

}  // namespace report
