#include "facing/products/data_tokusei.h"

#include <initializer_list>
#include <utility>

#include "facing/archive_fields.h"

using talverd::Field;

namespace {
CString UnsetNames(std::initializer_list<std::pair<double, const char*>> fields) {
  CString names;
  for (const auto& [value, name] : fields) {
    if (value != NO_VALUE) continue;
    if (!names.IsEmpty()) names += "、";
    names += name;
  }
  return names;
}
}  // namespace

void CDataTokusei::InitData() { SetData(NO_VALUE, NO_VALUE, "", NO_VALUE, NO_VALUE, "", NO_VALUE); }

void CDataTokusei::SetData(double fck, double Ec, const CString& barMaterial, double fyk, double Es,
                           const CString& stirrupMaterial, double fwyk) {
  m_dFck = fck;
  m_dEc = Ec;
  m_strTekkin = barMaterial;
  m_dFyk = fyk;
  m_dEs = Es;
  m_strStirrup = stirrupMaterial;
  m_dFwyk = fwyk;
}

int CDataTokusei::Serialize(CArchive& ar, int version) {
  if (version < 700) {
    Serialize7(ar);
    return 1;
  }
  Field(ar, m_dFck);
  Field(ar, m_dEc);
  Field(ar, m_strTekkin);
  Field(ar, m_dFyk);
  Field(ar, m_dEs);
  Field(ar, m_strStirrup);
  Field(ar, m_dFwyk);
  return 1;
}

void CDataTokusei::Serialize7(CArchive& ar) {
  Field(ar, m_dFck);
  Field(ar, m_strTekkin);
  Field(ar, m_dFyk);
  Field(ar, m_dEs);
  Field(ar, m_strStirrup);
  Field(ar, m_dFwyk);
}

bool CDataTokusei::IsValidWaku(bool stirrupsConsidered) const {
  if (m_dFck == NO_VALUE || m_dFyk == NO_VALUE || m_dEs == NO_VALUE) return false;
  return !stirrupsConsidered || m_dFwyk != NO_VALUE;
}

bool CDataTokusei::IsValidDaik() const {
  return m_dFck != NO_VALUE && m_dFyk != NO_VALUE && m_dEs != NO_VALUE && m_dEc != NO_VALUE;
}

bool CDataTokusei::IsValidRtf() const { return m_dFck != NO_VALUE && m_dEs != NO_VALUE; }

CString CDataTokusei::MissingWaku(bool stirrupsConsidered) const {
  if (!stirrupsConsidered) return UnsetNames({{m_dFck, "f'ck"}, {m_dFyk, "fyk"}, {m_dEs, "Es"}});
  return UnsetNames({{m_dFck, "f'ck"}, {m_dFyk, "fyk"}, {m_dEs, "Es"}, {m_dFwyk, "fwyk"}});
}

CString CDataTokusei::MissingDaik() const {
  return UnsetNames({{m_dFck, "f'ck"}, {m_dEc, "Ec"}, {m_dFyk, "fyk"}, {m_dEs, "Es"}});
}

CString CDataTokusei::MissingRtf() const { return UnsetNames({{m_dFck, "f'ck"}, {m_dEs, "Es"}}); }
