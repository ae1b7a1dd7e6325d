/*
 * Fills and archives one row of the bar table.
 */
#include "facing/products/data_tekkin.h"

#include "facing/archive_fields.h"

using talverd::Field;

void CDataTekkin::SetData(const CString& name, double unitMass, double diameter, double area, double perimeter) {
  m_strName = name;
  m_dMass = unitMass;
  m_dPhi = diameter;
  m_dArea = area;
  m_dPerimeter = perimeter;
}

// The field order is the archive layout for every version, so it must stay as it is.
int CDataTekkin::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, m_strName);
  Field(ar, m_dMass);
  Field(ar, m_dPhi);
  Field(ar, m_dArea);
  Field(ar, m_dPerimeter);
  return 1;
}
