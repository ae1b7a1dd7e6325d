// Field-by-field archiving for the facing records: one call stores or loads a
// field depending on the archive's direction, and the Drop helpers read and
// discard the fields of old layouts that are no longer kept.
#pragma once

#include <cstdint>

#include "platform/core/archive.h"
#include "platform/core/cstring.h"

namespace talverd {

inline void Field(CArchive& ar, int& v) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(v);
  } else {
    std::int32_t x = 0;
    ar >> x;
    v = x;
  }
}

inline void Field(CArchive& ar, double& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

inline void Field(CArchive& ar, CString& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

template <class T, int N>
void Fields(CArchive& ar, T (&values)[N]) {
  for (T& v : values) Field(ar, v);
}

inline void DropInts(CArchive& ar, int count) {
  for (int i = 0; i < count; ++i) ar.ReadInt();
}

inline void DropDoubles(CArchive& ar, int count) {
  for (int i = 0; i < count; ++i) ar.ReadDouble();
}

inline void DropString(CArchive& ar) {
  CString s;
  ar >> s;
}

}  // namespace talverd
