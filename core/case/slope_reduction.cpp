/*
 * Resets the chart conditions to unset and carries them to and from an archive, where storing and
 * loading must keep the same field order.
 */
#include "core/case/slope_reduction.h"

#include <cstdint>

#include "platform/core/archive.h"

void CSlopeReduction::InitData() {
  m_mode = 0;
  m_lenFrom = NO_VALUE;
  m_lenTo = NO_VALUE;
  m_lenPitch = NO_VALUE;
  m_spanFrom = NO_VALUE;
  m_spanTo = NO_VALUE;
  m_spanPitch = NO_VALUE;
  m_area = NO_VALUE;
}

void CSlopeReduction::Serialize(CArchive& ar, int /*version*/) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_mode) << m_lenFrom << m_lenTo << m_lenPitch << m_spanFrom << m_spanTo
       << m_spanPitch << m_area;
    return;
  }
  std::int32_t mode = 0;
  // Filled first and copied over at the end, so an exception midway never touches *this.
  CSlopeReduction read;
  ar >> mode >> read.m_lenFrom >> read.m_lenTo >> read.m_lenPitch >> read.m_spanFrom >> read.m_spanTo >>
      read.m_spanPitch >> read.m_area;
  read.m_mode = mode;
  *this = read;
}
