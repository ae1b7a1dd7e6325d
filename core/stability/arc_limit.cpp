/*
 * Keeps, compares and archives two switchable ranges, with NO_VALUE standing for a missing bound.
 * Store and the newer branch of Load must keep the same field order and 32-bit switches.
 */
#include "core/stability/arc_limit.h"

#include <cstdint>

#include "platform/core/archive.h"
#include "platform/core/no_value.h"

void CArcLimit::Init() {
  m_bUseX = 0;
  m_bUseY = 0;
  m_dXMin = m_dXMax = NO_VALUE;
  m_dYMin = m_dYMax = NO_VALUE;
}

void CArcLimit::Store(CArchive& ar) const {
  ar << static_cast<std::int32_t>(m_bUseX) << static_cast<std::int32_t>(m_bUseY);
  ar << m_dXMin << m_dXMax << m_dYMin << m_dYMax;
}

void CArcLimit::Load(CArchive& ar, int version) {
  CArcLimit read;
  if (version > 1030) {
    std::int32_t useX = 0;
    std::int32_t useY = 0;
    ar >> useX >> useY;
    ar >> read.m_dXMin >> read.m_dXMax >> read.m_dYMin >> read.m_dYMax;
    // The temporary started from Init, so the older layout leaves y switched off and unset,
    // whatever this object held before.
    read.m_bUseX = useX;
    read.m_bUseY = useY;
  } else {
    ar >> read.m_dXMin >> read.m_dXMax;
    read.m_bUseX = (read.m_dXMin != NO_VALUE && read.m_dXMax != NO_VALUE) ? 1 : 0;
  }
  *this = read;
}

void CArcLimit::Copy(const CArcLimit* src) {
  if (src) *this = *src;
}

bool CArcLimit::IsSame(const CArcLimit* other) const {
  if (!other) return false;
  return m_bUseX == other->m_bUseX && m_bUseY == other->m_bUseY && m_dXMin == other->m_dXMin &&
         m_dXMax == other->m_dXMax && m_dYMin == other->m_dYMin && m_dYMax == other->m_dYMax;
}

// One bound is enough for a switched-on axis: x min 10 with no x max passes. The order of the two
// bounds is not checked.
bool CArcLimit::IsValid() const {
  if (m_bUseX && m_dXMin == NO_VALUE && m_dXMax == NO_VALUE) return false;
  if (m_bUseY && m_dYMin == NO_VALUE && m_dYMax == NO_VALUE) return false;
  return true;
}
