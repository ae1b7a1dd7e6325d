// The slip-angle analysis of a slip surface cut into parts (the slices, the
// end faces): it finds the chord angle of the whole surface and the design
// inclination used by the stage-2 layout (CCase::CalcSlideInfo2).
#pragma once

#include <vector>

class CSpSuberi;
class CStg2Incident;
class PolyLine3D;

// One part of a slip surface, left to right.
struct SlideSegment {
  int type;       // 0 straight, 1 first slice of an arc group, 2 a further slice of the same group
  double left;    // x of its ends; equal for a vertical part (an end face)
  double right;
  double length;  // length along the surface, or height of a vertical part
  bool IsVertical() const { return left == right; }
};

// Merges the parts of one arc group and the straight runs of one direction,
// drops end faces that are not on the surface, and scans the parts from the
// head of the surface. Angles in degrees, positive downward from the head.
// segments receives the start of every part with its length, then the end
// of the last; record the lengths, ranges and method of the choice;
// chordAngle and designAngle the angles (NO_VALUE when none is found).
void AnalyseSlideSegments(std::vector<SlideSegment> parts, CSpSuberi* surface, bool rightUpper, double angleTol,
                          double minTolPercent, double minSteepPercent, PolyLine3D& segments, CStg2Incident& record,
                          double& chordAngle, double& designAngle);
