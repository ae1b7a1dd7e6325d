// What the design flow chart says in both of its forms, the printed stage-0
// report and the complete Word report: the arrangement summary, the safety
// factors before and after reinforcement on one slip surface, and the
// facing of the slope-face box.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CCase;
class CHanResultArray;
class CHokyoPattern;
class CSpSuberi;

namespace flowtexts {

// "[" spec "、全長 L m、縦間隔 m、水平間隔 m、施工段数n段]" of the decided
// pattern (the longest length as "全長(最大値)" when the lengths differ; no
// horizontal spacing for the SERAC method; an unset number blank); empty
// without a pattern.
CString MemberText(CCase* c);

// The safety factors Fs, the required forces Pr and the safety factors after
// reinforcement with the pattern, index 0 the normal (or temporary) state of
// model model0 and 1 the earthquake, on slip surface slip (null: the case's
// specified one); the pattern's α values are set anew afterwards.
struct After {
  double fs[2] = {NO_VALUE, NO_VALUE};
  double pr[2] = {NO_VALUE, NO_VALUE};
  double after[2] = {NO_VALUE, NO_VALUE};
};
After CalcAfter(CCase* c, CSpSuberi* slip, CHokyoPattern* pattern, int model0);

// The registered slip whose facing results the slope-face box reports: A
// for a specified slip or when A is registered, else B when registered,
// else C.
int FacingSlip(CCase* c);

// The facing of the range with the largest facing size of the results, by
// the family of the conditions of the last facing check (the facing
// manager's calculation copy): "台形フレーム(h×b(b1/b2)、bar×n、…)",
// "RTフレーム(…)", a secondary product "family(name、size)" (no size when
// the name holds it) or the cast frame "のり枠工(h×b、bar×n、…)"; empty
// without such a range.
CString FacingText(CCase* c, CHanResultArray* results);

// The power net's larger load Pmax of that range (its secondary-product
// result); NO_VALUE without one.
double PowerNetPmax(CHanResultArray* results);

// The two SERAC panel texts of the stage-2 pattern (0 the 1.8 m S panel or
// the user-defined panel, 1 the 0.9 m D panel or empty).
void SeracPanelTexts(CCase* c, CHokyoPattern* p2, CString out[2]);

}  // namespace flowtexts
