// The small rules of the facing ranges of a stage-2 arrangement, kept apart
// so that they can be checked on their own.
#pragma once

#include "platform/core/no_value.h"

// The spans along the slope of a frame extended to the ends of its area: the
// half width (width > 0) stays at either end, and every whole spacing SV left
// in the upper and then the lower overhang adds a span. spans is the count so
// far (set to 0 when the area holds no member, n 0); hariU and hariD receive
// the overhangs left.
void HanSpanExtended(int n, double upper, double lower, double SV, double width, int& spans, double& hariU,
                     double& hariD);
// The drawing offset of a range: the distance of its first member from the
// range start less the drawn start; 0 below 0.001 in size or without values.
double HanDrawOffset(double distance, double start);
// A product size in millimetres as metres rounded up to 0.001 (NO_VALUE kept).
double HanMillimetres(double mm);
// Two facing thicknesses are the same within 1e-9.
bool HanAtusaMatches(double a, double b);
