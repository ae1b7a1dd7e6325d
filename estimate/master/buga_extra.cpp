/*
 * Writes and detects the marker before optional trailing values, putting the read position back
 * whenever the marker is not found.
 */
#include "estimate/master/buga_extra.h"

namespace talcost {

void StoreExtraMarker(CArchive& ar) { ar << CString(kExtraMarker); }

bool LoadExtraMarker(CArchive& ar) {
  if (ar.Remaining() == 0) return false;
  const std::uint64_t start = ar.GetPosition();
  CString marker;
  try {
    ar >> marker;
  } catch (const CArchiveException&) {
    // Swallowed here, because SerializeBuga would otherwise refuse the whole file over its
    // optional tail.
    ar.Seek(start);
    return false;
  }
  if (marker == kExtraMarker) return true;
  ar.Seek(start);
  return false;
}

}  // namespace talcost
