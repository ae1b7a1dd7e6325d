// The plain colours the tests expect of texts, grids and drawings, defined
// once: the test sources of a program are compiled in batches, where two
// definitions of one name would meet.
#pragma once

#include "platform/core/types.h"

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
