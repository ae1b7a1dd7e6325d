// The example's section with a thin stratum under the slips' entries: its
// stratum boundary No.2 moved from 12 m to 12.8 m, a 1.2 m layer of
// 風化砂岩 under the 14 m boundary, the strata recognised again and named
// and given their soils by their height (表土 above 14 m, 風化砂岩 to
// 12.8 m, 砂岩 below). Readers found the slips' letters and the members'
// numbers of the example's figures misplaced on it.
#pragma once

class CCase;
namespace desktop_test {
struct ExampleApp;
}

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
// The same arrangement decided as the reader decides it: the stage-2 run
// over 施工段数 4 and 水平間隔 1.5 m with the insertion length 5.3 m (the
// example's other conditions and its spec file), and 配置決定 on the list's
// first candidate with its Fs-out candidates shown. False (with the failure
// reported) where the run lists none or nothing is decided; the stage the
// application stands on is kept.
bool DecideByTheRun(desktop_test::ExampleApp& example);

}  // namespace thinlayer
