// One point of a common terrain feature: a reference to a vertex of the
// document's shared list (with the point's own coordinates while a document
// is being built for writing) and what the point may carry: the slip
// surface's style and strength type there, the circular arc that belongs to
// it, and a label.
#pragma once

#include "core/section/terrain_xml_vertex.h"
#include "platform/core/cstring.h"

class CXmlNode;

class CZCmnShape {
 public:
  CZCmnShape() { Init(); }
  virtual ~CZCmnShape() = default;
  CZCmnShape(const CZCmnShape&) = default;
  CZCmnShape& operator=(const CZCmnShape&) = default;

  // Vertex number -1 with unset coordinates, both types -1, the arc unset,
  // empty text.
  void Init();

  CZCmnVertex& GetVertex() { return m_vertex; }
  const CZCmnVertex& GetVertex() const { return m_vertex; }
  int GetVertexNum() const { return m_vertex.GetNum(); }
  double GetVertexX() const { return m_vertex.GetX(); }
  double GetVertexY() const { return m_vertex.GetY(); }
  void SetVertexNum(int id) { m_vertex.SetNum(id); }
  void SetVertex(int id, double x, double y) { m_vertex.SetXY(id, x, y); }
  // The point's coordinates, each set one rounded to three decimals, and
  // vertex number -1 (the shared list gives the number later).
  void SetVertexXY(double x, double y);

  void GetType(int& arcType, int& strengthType) const;
  void SetType(int arcType, int strengthType);

  void GetArc(double& cx, double& cy, double& radius) const;
  void GetArc(double& cx, double& cy, double& radius, double& startAngle, double& endAngle) const;
  // The three-value form leaves the angles as they are.
  void SetArc(double cx, double cy, double radius);
  void SetArc(double cx, double cy, double radius, double startAngle, double endAngle);

  const CString& GetText() const { return m_text; }
  void SetText(const CString& text) { m_text = text; }
  void SetData(const CZCmnShape& other) { *this = other; }

  // Reads one shape whose VERTEX_NUM text is vertexNum, going on along the
  // child cursor of shapeNode up to the next VERTEX_NUM, which it returns
  // (null at the end).
  CXmlNode* ReadXML(CXmlNode* shapeNode, const CString& vertexNum);
  // Writes the shape's run of elements into SHAPE; nothing when the vertex
  // number is -1.
  void WriteXML(CXmlNode* shapeNode) const;

 private:
  CZCmnVertex m_vertex;
  int m_arcType = -1;
  int m_strengthType = -1;
  double m_arcX = NO_VALUE;
  double m_arcY = NO_VALUE;
  double m_arcR = NO_VALUE;
  double m_arcStart = NO_VALUE;
  double m_arcEnd = NO_VALUE;
  CString m_text;
};
