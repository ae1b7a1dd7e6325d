// The blocks the two link CSV files share: the reinforcement ranges of stage
// 2, the driving angle as the other programs count it, and the member list
// of the result CSV with its SERAC panel columns.
#pragma once

class CCase;
class CHokyoPattern;
class CHokyozai;

namespace xchg {

class ExportText;

// The facing check of the adopted arrangement is run again and the member
// rows of the governing result set become those of the first set.
void TakeGoverningFacingRows(CHokyoPattern& p, CCase& c);

// "補強材の範囲", the slope direction, the header and one line per range whose
// slope length is set.
void RangeLines(ExportText& out, CCase& c);

// Degrees from the horizontal, pointing into the slope: the member angle
// negated on a slope rising to the right, plus 180 on one rising to the left.
double DrivingAngle(bool rightUpper, const CHokyozai& h);

// One line per member row: its range, diameter name, drilling diameter,
// head, driving angle, length and the panel's height, spacing and thickness.
void MemberRows(ExportText& out, CCase& c, CHokyoPattern& p);

}  // namespace xchg
