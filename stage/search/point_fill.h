// The points that the fill dialogs generate for the search dialogs' point
// lists: at an equal pitch between an upper and a lower end point
// (vertically, along the straight line between them or along the ground),
// and one per reinforcing-member row of an arrangement (a height below the
// member head or a slope length down the ground from it).
#pragma once

class CCase;
class CDPoint;
class CHokyoPattern;
class CMultiPointSet;
class CShape;

namespace search {
// The two end points of the set put onto the ground line: as they are when
// both lie on it, else each replaced by the ground point at its X nearest in
// Y (the higher one on a tie), then snapped to the nearest point of the
// line. False when the ground has no point at the X of either end.
bool EndsOnGround(CShape* ground, const CDPoint& upper, const CDPoint& lower, CDPoint* onUpper, CDPoint* onLower);

// The points at the set's pitch from its start end (the lower end with
// alignment 1, else the upper) to the far end, which is always the last
// point; points closer than 0.0001 to the one before are dropped. out is
// emptied first and stays empty for a pitch that is not above 0, a missing
// end point, or (along the ground) a ground the ends do not reach.
void MakePitchPoints(const CMultiPointSet& set, CShape* ground, CShape* out);

// One point per member row of the pattern, in row order, into out (which is
// emptied first): with H/L choice 0 the level H below the member head, with
// 1 the point the slope length L down the planned ground from the head;
// rounded down to the set's step when it is above 0; x where the ground
// between the first and the last member crosses that level, the crossing
// nearest the head (crossings within 0.0001 count as one: the smaller). A
// head the ground does not reach in slope-length mode takes the level H
// below it at the head's x, and gives no point when H is empty. False (out
// empty) without a pattern, member rows or a planned ground.
bool MakeMemberPoints(CCase* c, CHokyoPattern* pattern, const CMultiPointSet& set, CShape* out);
}  // namespace search
