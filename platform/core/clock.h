// Wall-clock text and elapsed seconds.
#pragma once

#include "platform/core/cstring.h"

namespace plat {
// The local time formatted by strftime rules, e.g. "%Y-%m-%d %H:%M".
CString LocalTimeText(const char* format);
// Seconds on a steady clock, for remaining-time estimates.
double SteadySeconds();
}  // namespace plat
