/*
 * Fills one pipe size and moves its three values through an archive in the same order for storing
 * and reading.
 */
#include "facing/products/data_hakonuki.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataHakonuki::SetData(double nominal, double inner, double outer) {
  m_dNominal = nominal;
  m_dInner = inner;
  m_dOuter = outer;
}

int CDataHakonuki::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_dNominal);
  Field(ar, m_dInner);
  Field(ar, m_dOuter);
  return 1;
}
