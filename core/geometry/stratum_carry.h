// The soil constants a new recognition takes from the strata of the other
// ground (the existing ground switched on after the strata were described on
// the planned ground, or the other way round).
#pragma once

class CShapeArray;

// Each stratum polygon of polygons takes the constants of the parts lying in
// it (by their inner points) when they are all of one stratum, and the
// polygons follow the order of their parts. A polygon holding parts of two
// strata was bounded by other stratum lines and, like one holding none,
// stays blank.
void CopyStratumPropOfParts(CShapeArray& polygons, CShapeArray* parts);
