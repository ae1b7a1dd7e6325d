// CMultiPointSet: the settings with which the pass points of a slip-surface
// search are filled in, and their archive form.
#include <cstdint>

#include "core/geometry/shape_array.h"
#include "platform/core/archive.h"

void CMultiPointSet::Init() {
  m_upper = CDPoint();
  m_lower = CDPoint();
  m_rangeKind = 1;
  m_allocStart = 1;
  m_pitch = NO_VALUE;
  m_heightH = NO_VALUE;
  m_slantL = NO_VALUE;
  m_offsetKind = 1;
  m_roundStep = 0;
}

void CMultiPointSet::Init2() {
  Init();
  m_rangeKind = 2;
}

void CMultiPointSet::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << m_upper.x << m_upper.y << m_lower.x << m_lower.y;
    ar << static_cast<std::int32_t>(m_rangeKind) << static_cast<std::int32_t>(m_allocStart);
    ar << m_pitch << m_heightH << m_slantL;
    ar << static_cast<std::int32_t>(m_offsetKind) << m_roundStep;
    return;
  }
  // Documents before 1020 do not hold the record; before 1022 it has no
  // allocation start. The fields change only when the whole record was read.
  if (version < 1020) return;
  CMultiPointSet r = *this;
  std::int32_t rangeKind = 0, allocStart = 0, offsetKind = 0;
  ar >> r.m_upper.x >> r.m_upper.y >> r.m_lower.x >> r.m_lower.y;
  ar >> rangeKind;
  r.m_rangeKind = rangeKind;
  if (version > 1021) {
    ar >> allocStart;
    r.m_allocStart = allocStart;
  }
  ar >> r.m_pitch >> r.m_heightH >> r.m_slantL;
  ar >> offsetKind >> r.m_roundStep;
  r.m_offsetKind = offsetKind;
  *this = r;
}
