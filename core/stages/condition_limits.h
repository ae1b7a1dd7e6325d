// The ranges within which the condition dialogs keep the stored conditions
// of the stability calculations. A project file holding a value outside
// them (or an infinity, NaN) was not written by this program and is refused
// as damaged.
#pragma once

#include "platform/core/archive.h"

namespace cond_limits {
// Planned safety factors Fsp (normal, earthquake, temporary) and the Fs0 of
// the back-analyses.
inline constexpr double kFsLow = 0, kFsHigh = 99;
// The design horizontal seismic coefficient Kh.
inline constexpr double kKhLow = 0, kKhHigh = 1;
// The planned and the allowed safety factors of the construction stages.
inline constexpr double kStage4FsLow = 0, kStage4FsHigh = 9.99;

// A stored Fsp or Fs0 of the stability conditions, a stored Kh.
inline double ReadFs(CArchive& ar) { return ar.ReadDoubleWithin(kFsLow, kFsHigh); }
inline double ReadKh(CArchive& ar) { return ar.ReadDoubleWithin(kKhLow, kKhHigh); }
}  // namespace cond_limits
