// Values a table file of the published layout has no place for travel after
// its last item, behind a marker text: readers of that layout stop before
// them, and our reader takes them when the marker is there. A file without
// them (or with anything else after its last item) is read as before.
#pragma once

#include "platform/core/archive.h"

namespace talcost {

inline constexpr const char* kExtraMarker = "TALUSK_EXTRA_1";

// Writes the marker; the caller writes the values after it.
void StoreExtraMarker(CArchive& ar);
// True when the marker follows; false at the end of the stream or before
// anything else (nothing more is read then).
bool LoadExtraMarker(CArchive& ar);

}  // namespace talcost
