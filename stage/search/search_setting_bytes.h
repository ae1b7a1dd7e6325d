// The settings a circle search runs with, as bytes to compare: which
// method is selected, every method's ranges, pitches, secondary tracking
// and centre polygon, the valid range, the no-pass strata, the pass and
// no-pass lines and the several-points settings. Its results and the
// straight-line settings are left out.
#pragma once

#include <string>

class CRepEngine;

namespace search {
std::string CircleSettingBytes(CRepEngine& e);
}  // namespace search
