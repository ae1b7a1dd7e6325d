// The estimate data of one size of a special head part: for each of the
// thirteen attached-material places of a steel list (the same roles as
// CTankaKouzai::Fuzoku) whether the part replaces the bar's own material and
// with what. Every size of the special-parts catalogue holds one.
#pragma once

#include <cstddef>

#include "estimate/model/data_parts.h"

class CArchive;

class CTankaParts {
 public:
  static constexpr int kPartsCount = 13;
  static constexpr std::size_t kMinStoredBytes = kPartsCount * CDataParts::kMinStoredBytes;

  CDataParts Parts[kPartsCount];

  CTankaParts();
  CTankaParts(const CTankaParts&) = default;
  CTankaParts& operator=(const CTankaParts&) = default;
  virtual ~CTankaParts() = default;

  // Every record: flag 0, empty texts, price -1.
  void InitData();
  // 1 when all thirteen records are equal.
  int IsSame(const CTankaParts& other) const;

  // The thirteen records in order; the version plays no part, so project
  // files and parts files carry the same bytes. A failed read leaves the list
  // as it was (CArchiveException). Return 1.
  int Serialize(CArchive& ar, int version);
  int SerializePats(CArchive& ar, int version);
};
