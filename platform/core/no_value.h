// The no-value double: a coordinate, parameter or result not set or not
// computed, in memory, in files and in every library. Compared exactly,
// never with a tolerance.
#pragma once

inline constexpr double NO_VALUE = -9e32;
