// The reinforced safety factors of an arrangement against the planned ones,
// as they apply to the case: the normal condition (the temporary one for a
// temporary-works case), the earthquake condition when it is checked, every
// slip of a repeated search (the specified slip alone otherwise); an Fs of
// 0 or less, or with no value, is not counted. `CHokyoPattern::IsFsOK` and
// the result list's filter of "安全率OUT" read the same count.
#pragma once

class CCase;
class CHokyoPattern;

struct FsTally {
  bool planned = false;  // a planned factor is set for some condition that applies
  int judged = 0;        // the Fs counted against a planned factor
  int shortOf = 0;       // of those, the Fs below it
  bool unplanned = false;  // an Fs counted where its condition has no planned factor
  // Every Fs reaches its planned factor, with one at least and none left
  // without a planned factor to meet (IsFsOK).
  bool Meets() const { return judged > 0 && shortOf == 0 && !unplanned; }
  // What the filter hides as OUT: an Fs short of its planned factor, or
  // planned factors to meet and no Fs that meets them. Without any planned
  // factor nothing is judged, so nothing is OUT.
  bool Out() const { return planned && (shortOf > 0 || judged == 0); }
};

// The count for the arrangement on the case; an empty count without a case.
FsTally TallyFs(const CHokyoPattern& p, CCase* c);
