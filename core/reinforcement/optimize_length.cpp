/*
 * Keeps the settings in nine plain values and the candidates of a run behind a pointer that is
 * null until the first result. Assignment and the archive move just the nine values. Init and the
 * destructor release the list through DeleteResArray, which can be called repeatedly because it
 * nulls the pointer.
 */
#include "core/reinforcement/optimize_length.h"

#include <cstdint>

#include "core/stages/hokyo_res_array.h"
#include "platform/core/archive.h"

COptimizeLength& COptimizeLength::operator=(const COptimizeLength& other) {
  m_nChangeMethod = other.m_nChangeMethod;
  m_nChangeUnit = other.m_nChangeUnit;
  m_nAdjustDir = other.m_nAdjustDir;
  m_nRangeFrom = other.m_nRangeFrom;
  m_nRangeTo = other.m_nRangeTo;
  m_nSpare = other.m_nSpare;
  m_dCalcPitch = other.m_dCalcPitch;
  m_dMinL2Opt = other.m_dMinL2Opt;
  m_dMinTotal = other.m_dMinTotal;
  return *this;
}

void COptimizeLength::Init() {
  m_nChangeMethod = 0;
  m_nChangeUnit = 1;
  m_nAdjustDir = 0;
  m_nRangeFrom = -1;
  m_nRangeTo = -1;
  m_nSpare = 0;
  m_dCalcPitch = NO_VALUE;
  m_dMinL2Opt = NO_VALUE;
  m_dMinTotal = NO_VALUE;
  // In the constructor this returns at once, since the member initialiser has already made the
  // pointer null.
  DeleteResArray();
}

void COptimizeLength::DeleteResArray() {
  if (!m_pResArray) return;
  m_pResArray->DeleteItemAll();
  delete m_pResArray;
  m_pResArray = nullptr;
}

void COptimizeLength::AddResult(CHokyoPattern* pattern) {
  if (!m_pResArray) m_pResArray = new CHokyoResArray;
  m_pResArray->Add(pattern);
}

void COptimizeLength::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The casts fix the stored width, so a record is 6 * 4 + 3 * 8 = 48 bytes.
    ar << static_cast<std::int32_t>(m_nChangeMethod) << static_cast<std::int32_t>(m_nChangeUnit)
       << static_cast<std::int32_t>(m_nAdjustDir) << static_cast<std::int32_t>(m_nRangeFrom)
       << static_cast<std::int32_t>(m_nRangeTo) << static_cast<std::int32_t>(m_nSpare) << m_dCalcPitch
       << m_dMinL2Opt << m_dMinTotal;
    return;
  }
  // Locals take the values first, so an exception from the archive cannot leave half of the
  // settings changed.
  std::int32_t method = 0, unit = 0, dir = 0, from = 0, to = 0, spare = 0;
  double pitch = 0, minL2 = 0, minTotal = 0;
  ar >> method >> unit >> dir >> from >> to >> spare >> pitch >> minL2 >> minTotal;
  m_nChangeMethod = method;
  m_nChangeUnit = unit;
  m_nAdjustDir = dir;
  m_nRangeFrom = from;
  m_nRangeTo = to;
  m_nSpare = spare;
  m_dCalcPitch = pitch;
  m_dMinL2Opt = minL2;
  m_dMinTotal = minTotal;
}
