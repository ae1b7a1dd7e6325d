// One steel item the design case uses, as the estimate conditions carry it:
// the names of its kind, material and size, and its steel price list.
#pragma once

#include <cstddef>

#include "estimate/model/tanka_kouzai.h"
#include "platform/core/cstring.h"

class CArchive;

class CGaisanKouzaiData {
 public:
  CString SyubetuName;  // kind of the reinforcement specification
  CString ZaiName;      // its material
  CString KeiName;      // its size (the name quoted in the steel-type message)
  CTankaKouzai Kouzai;  // the steel price list

  // Three empty texts and the smallest steel-list layout a file can hold here
  // (the oldest one).
  static constexpr std::size_t kMinStoredBytes = 3 + CTankaKouzai::kMinOldestBytes;

  CGaisanKouzaiData() = default;
  CGaisanKouzaiData(const CGaisanKouzaiData&) = default;
  CGaisanKouzaiData& operator=(const CGaisanKouzaiData&) = default;
  virtual ~CGaisanKouzaiData() = default;

  // The three texts, then the steel list: read in the oldest layouts below
  // version 403, in the layout of the version from 403. Writing always writes
  // the current layout. A failed read leaves the item as it was. Returns 1.
  virtual int Serialize(CArchive& ar, int version);
};
