/*
 * Converts one numbered point to and from a comma-separated VERTEX text in which a field's
 * position gives its meaning.
 */
#include "core/section/terrain_xml_vertex.h"

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"
#include "platform/core/format.h"

using namespace terrain_xml;

void CZCmnVertex::Init() {
  m_id = -1;
  m_x = NO_VALUE;
  m_y = NO_VALUE;
}

void CZCmnVertex::SetXY(int id, double x, double y) {
  m_id = id;
  m_x = x;
  m_y = y;
}

void CZCmnVertex::ReadXML(CXmlNode* node) {
  if (!node) return;
  CStringArray fields;
  node->GetDataWord(&fields);
  ScanIntField(fields, 0, m_id);
  ScanDoubleField(fields, 1, m_x);
  ScanDoubleField(fields, 2, m_y);
}

// Number -1 is the mark for no vertex. Coordinates keep three decimals in the text, so 1.23456 is
// read back as 1.235.
void CZCmnVertex::WriteXML(CXmlNode* parent) const {
  if (!parent || m_id == -1) return;
  parent->AddNodeData("VERTEX", Format("%d", m_id) + "," + FieldOrEmpty(m_x, "%.3lf") + "," +
                                    FieldOrEmpty(m_y, "%.3lf"));
}
