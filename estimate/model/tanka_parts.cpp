/*
 * Resets, compares and archives the thirteen part records in index order. Both archive methods
 * share one body, so a layout change affects project files and parts files alike.
 */
#include "estimate/model/tanka_parts.h"

#include "platform/core/archive.h"

CTankaParts::CTankaParts() { InitData(); }

void CTankaParts::InitData() {
  for (CDataParts& p : Parts) p.SetData(0, "", "", "", -1, "");
}

int CTankaParts::IsSame(const CTankaParts& other) const {
  for (int i = 0; i < kPartsCount; ++i)
    if (!Parts[i].IsSame(other.Parts[i])) return 0;
  return 1;
}

int CTankaParts::Serialize(CArchive& ar, int /*version*/) {
  if (ar.IsStoring()) {
    for (CDataParts& p : Parts) p.Serialize(ar);
    return 1;
  }
  // The new list starts from the InitData values, not from this list's, and is assigned after the
  // thirteenth record.
  CTankaParts read;
  for (CDataParts& p : read.Parts) p.Serialize(ar);
  *this = read;
  return 1;
}

int CTankaParts::SerializePats(CArchive& ar, int version) { return Serialize(ar, version); }
