// Plane-geometry functions shared by shapes, arcs, slip surfaces, slices and
// members. Angles in radians, counterclockwise from +x, y upwards.
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"

class CPtrArray;

// The full turn as the program has always written it (not the exact 2*pi).
inline constexpr double FULL_TURN = 6.2831853072;
inline constexpr double HALF_TURN = 3.1415926536;
inline constexpr double QUARTER_TURN = 1.5707963268;
inline constexpr double THREE_QUARTER_TURN = 4.7123889804;

double MyAtan(const CDPoint* a, const CDPoint* b);
double Hypot(CDPoint a, CDPoint b);
double Hypot(const CDPoint* a, const CDPoint* b);
int CrossLP(const CDPoint* a, const CDPoint* b, const CDPoint* p, CDPoint& foot);
double GetDistLP(const CDPoint* a, const CDPoint* b, const CDPoint* p);
int IsPointInVect(double tol, const CDPoint* a, const CDPoint* b, const CDPoint* p);
int CrossLL(double tol, const CDPoint* a, const CDPoint* b, const CDPoint* c, const CDPoint* d, CDPoint& p);
double GetSubAngle(const CDPoint* o, const CDPoint* p1, const CDPoint* p2);
double CoordArea(const CDPoint* points, int n);
double CoordArea(CDPoint* const* points, int n);
int OnLineP(const CDPoint* a, const CDPoint* b, double dist, CDPoint& p);
CDPoint StretchPrimitive(const CDPoint* a, const CDPoint* b, double len);
unsigned int NearDist(const CDPoint* o, const CDPoint* p1, const CDPoint* p2, double& d1, double& d2);
unsigned int NearDist(const CDPoint* o, const CDPoint* p1, const CDPoint* p2);
CDPoint GetUnitVector(double angle);
double NormalizeAngle(double angle);
// Sorts the doubles the elements point to, ascending; the pointers stay in place.
void SortDouble(CPtrArray* list);
// The same order for a list of values.
void SortDouble(std::vector<double>& values);
