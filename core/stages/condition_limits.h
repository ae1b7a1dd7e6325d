// The ranges within which the condition dialogs keep the stored conditions
// of the stability calculations and of the construction stages, and how a
// value read from a project file or rounded again is held to them. A stored
// value outside its range (an infinity, NaN, 1e308, a planned safety factor
// another program gave) is read as no value, so that the project opens and
// the dialog asks for it again; the file is not refused for it.
#pragma once

#include "platform/core/archive.h"

namespace cond_limits {
// A condition's range, and the finest step its dialog or the rounding of
// its value gives it.
struct Range {
  double lo, hi, step;
};

// Planned safety factors Fsp (normal, earthquake, temporary) and the Fs0 of
// the back-analyses: three decimals in their dialogs, up to four in the
// rounding of Fs.
inline constexpr Range kFs = {0, 99, 0.0001};
// The design horizontal seismic coefficient Kh: up to three decimals.
inline constexpr Range kKh = {0, 1, 0.001};
// The planned and the allowed safety factors Fsp, Fsa of the construction
// stages.
inline constexpr Range kStage4Fs = {0, 9.99, 0.01};
// The construction stages' facing reduction μ and tensile reduction λ.
inline constexpr Range kMyu = {0, 1, 0.01};
inline constexpr Range kRamda = {0, 1, 0.1};
// The grout's design strength σck (N/mm²) and the allowed bond stress τc.
inline constexpr Range kStrength = {0, 99, 1};
inline constexpr Range kBond = {0.1, 9.9, 0.1};

// value held to range: no value stays no value; a value past a bound by no
// more than a hundred-thousandth of the step (the rounding's own allowance:
// 1.0000000000000002, the rounding of 1 to a multiple of 0.010000000000000002,
// is 1) is that bound; anything else outside, an infinity or NaN, is no
// value.
double Held(double value, const Range& range);
// value clamped into range after a rounding (no value stays no value).
double Clamped(double value, const Range& range);
// A stored condition, held to its range.
inline double Read(CArchive& ar, const Range& range) { return Held(ar.ReadDouble(), range); }
}  // namespace cond_limits
