/*
 * Holds one point of a feature with its optional arc, type codes and text, and reads and writes it
 * as a run of sibling elements inside SHAPE. VERTEX_NUM opens the run, so reading one shape ends
 * where the next begins. The vertex number links the point to the document's vertex list, and a
 * shape without one is not written.
 */
#include "core/section/terrain_xml_shape.h"

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"

using namespace terrain_xml;

void CZCmnShape::Init() {
  m_vertex.Init();
  m_arcType = -1;
  m_strengthType = -1;
  m_arcX = NO_VALUE;
  m_arcY = NO_VALUE;
  m_arcR = NO_VALUE;
  m_arcStart = NO_VALUE;
  m_arcEnd = NO_VALUE;
  m_text.Empty();
}

// Rounds to three decimals, so 12.34567 is held as 12.346. NO_VALUE bypasses the rounding because
// later tests compare with it exactly. The number goes back to -1, so the point has to be numbered
// again before it is written.
void CZCmnShape::SetVertexXY(double x, double y) {
  m_vertex.SetXY(-1, x == NO_VALUE ? x : RoundTo3(x), y == NO_VALUE ? y : RoundTo3(y));
}

void CZCmnShape::GetType(int& arcType, int& strengthType) const {
  arcType = m_arcType;
  strengthType = m_strengthType;
}

void CZCmnShape::SetType(int arcType, int strengthType) {
  m_arcType = arcType;
  m_strengthType = strengthType;
}

void CZCmnShape::GetArc(double& cx, double& cy, double& radius) const {
  cx = m_arcX;
  cy = m_arcY;
  radius = m_arcR;
}

void CZCmnShape::GetArc(double& cx, double& cy, double& radius, double& startAngle, double& endAngle) const {
  GetArc(cx, cy, radius);
  startAngle = m_arcStart;
  endAngle = m_arcEnd;
}

// The angles stay as they were; an arc that had angles keeps them with the new centre and radius.
void CZCmnShape::SetArc(double cx, double cy, double radius) {
  m_arcX = cx;
  m_arcY = cy;
  m_arcR = radius;
}

void CZCmnShape::SetArc(double cx, double cy, double radius, double startAngle, double endAngle) {
  SetArc(cx, cy, radius);
  m_arcStart = startAngle;
  m_arcEnd = endAngle;
}

// The caller has just fetched a VERTEX_NUM child of shapeNode and passes its text. Returns the
// next VERTEX_NUM, already fetched from the cursor, or null when the children run out.
CXmlNode* CZCmnShape::ReadXML(CXmlNode* shapeNode, const CString& vertexNum) {
  int id = m_vertex.GetNum();
  // An unreadable number leaves the old one in place; the feature's reader drops the shape if that
  // is -1.
  if (ScanInt(vertexNum, id)) m_vertex.SetNum(id);
  if (!shapeNode) return nullptr;
  for (CXmlNode* child = shapeNode->GetNextChild(); child; child = shapeNode->GetNextChild()) {
    const CString& tag = child->GetTag();
    if (tag == "VERTEX_NUM") return child;
    if (tag == "ARC_TYPE") {
      ScanInt(child->GetDataWord(), m_arcType);
    } else if (tag == "STRENGTH_TYPE") {
      ScanInt(child->GetDataWord(), m_strengthType);
    } else if (tag == "ARC") {
      CStringArray centre;
      // Fields are scanned one at a time, so a short list can leave the arc partly set; WriteXML
      // then omits it.
      if (child->FindData("CENTER_RADIUS", &centre)) {
        ScanDoubleField(centre, 0, m_arcX);
        ScanDoubleField(centre, 1, m_arcY);
        ScanDoubleField(centre, 2, m_arcR);
      }
      CStringArray angles;
      if (child->FindData("ANGLE", &angles)) {
        ScanDoubleField(angles, 0, m_arcStart);
        ScanDoubleField(angles, 1, m_arcEnd);
      }
    } else if (tag == "TEXT") {
      m_text = child->GetDataWord();
    }
  }
  return nullptr;
}

// VERTEX_NUM has to come first, since the reader assigns what follows to the point it opened.
void CZCmnShape::WriteXML(CXmlNode* shapeNode) const {
  if (!shapeNode || m_vertex.GetNum() == -1) return;
  shapeNode->AddNodeData("VERTEX_NUM", m_vertex.GetNum(), "%d");
  if (m_arcType != -1) shapeNode->AddNodeData("ARC_TYPE", m_arcType, "%d");
  if (m_strengthType != -1) shapeNode->AddNodeData("STRENGTH_TYPE", m_strengthType, "%d");
  // Centre and radius are written together or not at all: 10, 20 and 5 give "10.000,20.000,5.000".
  // The angles go inside ARC, so without a complete centre and radius they are not written either.
  if (m_arcX != NO_VALUE && m_arcY != NO_VALUE && m_arcR != NO_VALUE) {
    CXmlNode* arc = shapeNode->AddNodeTag("ARC");
    arc->AddNodeData("CENTER_RADIUS", FieldOrEmpty(m_arcX, "%.3lf") + "," + FieldOrEmpty(m_arcY, "%.3lf") + "," +
                                          FieldOrEmpty(m_arcR, "%.3lf"));
    if (m_arcStart != NO_VALUE && m_arcEnd != NO_VALUE)
      arc->AddNodeData("ANGLE", FieldOrEmpty(m_arcStart, "%.5lf") + "," + FieldOrEmpty(m_arcEnd, "%.5lf"));
  }
  if (!m_text.IsEmpty()) shapeNode->AddNodeData("TEXT", m_text);
}
