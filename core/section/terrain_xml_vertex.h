// One shared point of the common terrain document: its number (the position
// a shape's VERTEX_NUM refers to) and its coordinates.
#pragma once

#include "core/geometry/dpoint.h"

class CXmlNode;

class CZCmnVertex {
 public:
  CZCmnVertex() { Init(); }
  virtual ~CZCmnVertex() = default;
  CZCmnVertex(const CZCmnVertex&) = default;
  CZCmnVertex& operator=(const CZCmnVertex&) = default;

  // Number -1 (none), coordinates unset.
  void Init();
  void SetData(const CZCmnVertex& other) { *this = other; }
  void SetXY(int id, double x, double y);
  int GetNum() const { return m_id; }
  void SetNum(int id) { m_id = id; }
  double GetX() const { return m_x; }
  double GetY() const { return m_y; }

  // VERTEX: three fields, the number and x and y; missing or unreadable
  // fields leave their values.
  void ReadXML(CXmlNode* node);
  // Adds one VERTEX to parent ("3,1.000,2.000"; an unset coordinate is an
  // empty field). A vertex numbered -1 writes nothing.
  void WriteXML(CXmlNode* parent) const;

 private:
  int m_id = -1;
  double m_x = NO_VALUE;
  double m_y = NO_VALUE;
};
