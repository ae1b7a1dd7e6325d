/*
 * Fills and archives one bearing-table row, keeping the two guide values as text.
 */
#include "facing/products/data_sijiryoku.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataSijiryoku::SetData(double normal, double earthquake, const CString& nValue,
                             const CString& unconfinedStrength) {
  m_dJouji = normal;
  m_dJisin = earthquake;
  m_strN = nValue;
  m_strQu = unconfinedStrength;
}

// Reading and writing share this order, which does not depend on the version.
int CDataSijiryoku::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_dJouji);
  Field(ar, m_dJisin);
  Field(ar, m_strN);
  Field(ar, m_strQu);
  return 1;
}
