// Slips registered from their circles, as the search registers its own:
// each circle cut with a ground (the example's unless told) and made a
// three-point arc from where it enters to where it leaves, and a row of
// such circles set as the case's stage-1 slips A, B and C. The letter tests
// of the search figure and of the Word pictures share them.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/desktop/picture_labels.h"

class CCase;
class CSpSuberi;

namespace registeredslips {

// The example's ground at x: its crest at 20 m, the upper face to the berm
// at 12 m, the lower face to the level ground at 4 m.
double ExampleGroundY(double x);

// The registered arc of a circle: from where it enters the ground to where
// it leaves, through its lowest point between; null when it does not cut
// the ground twice. The caller owns it.
CSpSuberi* ArcOf(const figurelabels::SlipCircle& c, const std::function<double(double)>& groundY = ExampleGroundY);

// The circles registered as the case's stage-1 slips in their slots (A, B,
// C), each cut with the ground; a slot with no circle (r 0) is left as it
// is. A failure names the first circle that does not cut the ground twice
// (the slots before it registered).
::testing::AssertionResult Register(CCase* c, const figurelabels::SlipCircles& circles,
                                    const std::function<double(double)>& groundY = ExampleGroundY);

}  // namespace registeredslips
