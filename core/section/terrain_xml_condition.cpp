/*
 * Moves the design conditions between members and the COND node. ReadXML overwrites only what it
 * finds, so values set by Init or copied in beforehand act as defaults.
 */
#include "core/section/terrain_xml_condition.h"

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"

using namespace terrain_xml;

void CZCmnCondition::Init() {
  m_quake = 0;
  m_fsp = NO_VALUE;
  m_fspQ = NO_VALUE;
  m_kh = NO_VALUE;
  m_rrMethod = 0;
}

void CZCmnCondition::ReadXML(CXmlNode* cond) {
  if (!cond) return;
  ReadIntData(cond, "QUAKEFLAG", m_quake);
  CStringArray fields;
  if (cond->FindData("FSP", &fields)) {
    ScanDoubleField(fields, 0, m_fsp);
    ScanDoubleField(fields, 1, m_fspQ);
  }
  ReadDoubleData(cond, "KH", m_kh);
  ReadIntData(cond, "RRMETHOD", m_rrMethod);
}

void CZCmnCondition::WriteXML(CXmlNode* cond) const {
  if (!cond) return;
  cond->AddNodeData("QUAKEFLAG", CString(m_quake != 0 ? "1" : "0"));
  // The comma is always written, keeping m_fspQ in field 1, where ReadXML scans for it.
  cond->AddNodeData("FSP", FieldOrEmpty(m_fsp, "%.3lf") + "," + FieldOrEmpty(m_fspQ, "%.3lf"));
  if (m_kh != NO_VALUE) cond->AddNodeData("KH", m_kh, "%.3lf");
  cond->AddNodeData("RRMETHOD", CString(m_rrMethod != 0 ? "1" : "0"));
}
