// The example's section with a thin stratum under the slips' entries: its
// stratum boundary No.2 moved from 12 m to 12.8 m, a 1.2 m layer of
// 風化砂岩 under the 14 m boundary, the strata recognised again and named
// and given their soils by their height (表土 above 14 m, 風化砂岩 to
// 12.8 m, 砂岩 below). Readers found the slips' letters and the members'
// numbers of the example's figures misplaced on it.
#pragma once

class CCase;

namespace thinlayer {

// The example's case made so; false (with the failure reported) where its
// boundary is not found or the strata are not recognised as three.
bool MoveSecondBoundary(CCase* c);
// The arrangement the reader decided at stage 2 on it (n 4, SH 1.5, L
// 5.3): four rows 1.5 m apart along the upper face from where the example's
// first row stands, 5.3 m long at 15 degrees below the horizontal, in place
// of the example's decided rows (and of the rows its list has chosen).
// False where the case has no decided arrangement.
bool DecideFourRows(CCase* c);

}  // namespace thinlayer
