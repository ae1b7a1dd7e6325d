/*
 * Stores and archives the stirrup data of a section and fits a wanted spacing to its limits and
 * step.
 */
#include "facing/products/data_stirrup.h"

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

void CDataStirrup::SetData(int use, int bar, int count, double smallest, double largest) {
  m_bUse = use;
  m_nKei = bar;
  m_nHonsu = count;
  m_dKankakuMin = smallest;
  m_dKankakuMax = largest;
}

int CDataStirrup::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_bUse);
  Field(ar, m_nKei);
  Field(ar, m_nHonsu);
  Field(ar, m_dKankakuMin);
  Field(ar, m_dKankakuMax);
  return 1;
}

bool CDataStirrup::IsValid() const {
  if (m_bUse == 0) return true;
  return m_nKei != -1 && m_nHonsu != -1 && m_dKankakuMin != NO_VALUE && m_dKankakuMax != NO_VALUE;
}

double CDataStirrup::Marume(double value, double step, double unit, bool up) {
  const double k = up ? RoundUp(value / step, 1.0) : RoundDown(value / step, 1.0);
  return f8_45(k * step, unit);
}

// The limits win over the step. With limits 160 and 250 and step 50, 270 gives 250, 220 gives 200,
// and 180 would round down to 150 and so gives 160. Step must not be 0.
double CDataStirrup::AdjustKankaku(double spacing, double step) const {
  if (spacing > m_dKankakuMax) return m_dKankakuMax;
  if (spacing < m_dKankakuMin) return m_dKankakuMin;
  const double r = Marume(spacing, step, 1.0, false);
  return r < m_dKankakuMin ? m_dKankakuMin : r;
}
