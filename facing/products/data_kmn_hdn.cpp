/*
 * Joins the shared net conditions with a net of the method's own. Reset, archive, copy and
 * validity each combine the CDataNet part with m_Ami, and the archive order is conditions first.
 */
#include "facing/products/data_kmn_hdn.h"

void CDataKmn::InitData() {
  CDataNet::InitData();
  m_Ami.InitData();
}

int CDataKmn::Serialize(CArchive& ar, int version) {
  SerializeNet(ar, version);
  m_Ami.Serialize(ar, version);
  return 1;
}

void CDataKmn::Copy(const CDataNet* source) {
  if (!source || source == this) return;
  // A source of another row type leaves m_Ami alone, yet its shared conditions are still copied
  // below.
  if (const auto* kmn = dynamic_cast<const CDataKmn*>(source)) m_Ami = kmn->m_Ami;
  CDataNet::Copy(source);
}

bool CDataKmn::IsValid() const { return IsValidNet(true) && m_Ami.IsValid(); }

void CDataHdn::InitData() {
  CDataNet::InitData();
  m_Ami.InitData();
}

int CDataHdn::Serialize(CArchive& ar, int version) {
  SerializeNet(ar, version);
  m_Ami.Serialize(ar, version);
  return 1;
}

void CDataHdn::Copy(const CDataNet* source) {
  if (!source || source == this) return;
  if (const auto* hdn = dynamic_cast<const CDataHdn*>(source)) m_Ami = hdn->m_Ami;
  CDataNet::Copy(source);
}

bool CDataHdn::IsValid() const { return IsValidNet(false) && m_Ami.IsValid(); }
