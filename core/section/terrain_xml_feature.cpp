/*
 * Holds one feature's values, moves them in and out through setters and getters, and converts the
 * feature to and from its FEATURE element. The type text steers both directions: reading and
 * writing pick the same branch by it, so a property added to one side has to be added to the other
 * under the same type. Unset numbers hold NO_VALUE and unset kinds hold -1; the writer leaves such
 * values out, and a fresh feature that reads the result has them unset again. Points are held as
 * owned shapes, which read and write their own part of the shared SHAPE element.
 */
#include "core/section/terrain_xml_feature.h"

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"
#include "platform/core/format.h"

using namespace terrain_xml;

namespace {

// Six lower-case hex digits without a prefix, padded with zeros: 255 becomes "0000ff". ReadHexData
// takes the same text back to 255.
void WriteColor(CXmlNode* prop, const char* tag, COLORREF color) { prop->AddNodeData(tag, Format("%06x", color)); }

// The comparison is exact, so an unset value has to be stored as NO_VALUE itself, not as a
// calculated or rounded copy. A value of 0 counts as set and is written.
void WriteIfSet(CXmlNode* prop, const char* tag, double value, const char* format) {
  if (value != NO_VALUE) prop->AddNodeData(tag, value, format);
}

}  // namespace

// These defaults are also what a fresh feature keeps for tags the file lacks; a load without
// LOAD_MODEL therefore ends up with its three flags set.
void CZCmnFeature::Init() {
  m_name.Empty();
  m_type.Empty();
  m_geology.Empty();
  m_lineColor = 0;
  m_paintColor = 0xFFFFFF;
  m_gammaT = m_gammaSat = m_c = m_phi = m_gammaW = NO_VALUE;
  m_tauPOnly = false;
  m_n = m_tauP = NO_VALUE;
  m_loadKind = -1;
  m_loadA = m_loadB = m_loadC = m_loadD = m_loadE = NO_VALUE;
  m_loadModel[0] = m_loadModel[1] = m_loadModel[2] = true;
  m_cartoonKind = -1;
  m_circleX = m_circleY = m_circleR = NO_VALUE;
  RemoveShape();
}

// Changes just these three members. Values of an earlier kind stay in memory, but WriteProperties
// goes by the type and does not write them under the new one.
void CZCmnFeature::SetLine(const CString& name, const char* type, COLORREF lineColor) {
  m_name = name;
  m_type = type;
  m_lineColor = lineColor;
}

void CZCmnFeature::GetLine(CString& name, COLORREF& lineColor) const {
  name = m_name;
  lineColor = m_lineColor;
}

// Strength values are not touched; they come from SetStratumProp, before or after this call.
void CZCmnFeature::SetPolygon(const CString& name, const char* type, const CString& geology, COLORREF lineColor,
                              COLORREF paintColor) {
  SetLine(name, type, lineColor);
  m_geology = geology;
  m_paintColor = paintColor;
}

void CZCmnFeature::SetWater(const CString& name, COLORREF lineColor, double gammaW) {
  SetLine(name, kWater, lineColor);
  m_gammaW = gammaW;
}

void CZCmnFeature::GetWater(CString& name, COLORREF& lineColor, double& gammaW) const {
  GetLine(name, lineColor);
  gammaW = m_gammaW;
}

void CZCmnFeature::GetStratumPolygon(CString& name, CString& geology, COLORREF& lineColor,
                                     COLORREF& paintColor) const {
  GetLine(name, lineColor);
  geology = m_geology;
  paintColor = m_paintColor;
}

void CZCmnFeature::SetStratumProp(double gammaT, double gammaSat, double c, double phi, double n, double tauP,
                                  bool tauPOnly) {
  m_gammaT = gammaT;
  m_gammaSat = gammaSat;
  m_c = c;
  m_phi = phi;
  m_n = n;
  m_tauP = tauP;
  m_tauPOnly = tauPOnly;
}

void CZCmnFeature::GetStratumProp(double& gammaT, double& gammaSat, double& c, double& phi, double& n, double& tauP,
                                  bool& tauPOnly) const {
  gammaT = m_gammaT;
  gammaSat = m_gammaSat;
  c = m_c;
  phi = m_phi;
  n = m_n;
  tauP = m_tauP;
  tauPOnly = m_tauPOnly;
}

// Sets the load kind but not the feature type, so SetLoad is needed too before IsLoadDist is true
// or the load is written. m_loadE keeps its old value, which kind 0 does not use.
void CZCmnFeature::SetLoadDist(double startX, double endX, double startQ, double endQ) {
  m_loadKind = 0;
  m_loadA = startX;
  m_loadB = endX;
  m_loadC = startQ;
  m_loadD = endQ;
}

// Slots are shared with the distributed load: m_loadA is again a position and m_loadC again a
// magnitude. m_loadB and m_loadD keep what they held and are not written for kind 1.
void CZCmnFeature::SetLoadConcent(double x, double force, double angle) {
  m_loadKind = 1;
  m_loadA = x;
  m_loadC = force;
  m_loadE = angle;
}

void CZCmnFeature::SetLoadModel(bool flag1, bool flag2, bool flag3) {
  m_loadModel[0] = flag1;
  m_loadModel[1] = flag2;
  m_loadModel[2] = flag3;
}

void CZCmnFeature::GetLoadDist(double& a, double& b, double& c, double& d) const {
  a = m_loadA;
  b = m_loadB;
  c = m_loadC;
  d = m_loadD;
}

void CZCmnFeature::GetLoadConcent(double& x, double& force, double& angle) const {
  x = m_loadA;
  force = m_loadC;
  angle = m_loadE;
}

void CZCmnFeature::GetLoadModel(bool& flag1, bool& flag2, bool& flag3) const {
  flag1 = m_loadModel[0];
  flag2 = m_loadModel[1];
  flag3 = m_loadModel[2];
}

// Sets the sketch kind as well; the type still has to be set through SetCartoon for the circle to
// be written.
void CZCmnFeature::SetCartoonCircle(double cx, double cy, double radius) {
  m_cartoonKind = 1;
  m_circleX = cx;
  m_circleY = cy;
  m_circleR = radius;
}

void CZCmnFeature::GetCartoonCircle(double& cx, double& cy, double& radius) const {
  cx = m_circleX;
  cy = m_circleY;
  radius = m_circleR;
}

// The new shape is a separate heap object, so pointers handed out earlier by GetAtShape stay valid
// when the vector grows.
int CZCmnFeature::AddNewShape(const CZCmnShape& shape) {
  m_shapes.push_back(std::make_unique<CZCmnShape>(shape));
  return GetSizeShape() - 1;
}

// The feature keeps ownership, and the caller may change the shape through the pointer even though
// the method is const. The pointer ends with RemoveShape, Init or SetData.
CZCmnShape* CZCmnFeature::GetAtShape(int position) const {
  if (position < 0 || position >= GetSizeShape()) return nullptr;
  return m_shapes[static_cast<size_t>(position)].get();
}

// Members are copied one by one because the unique_ptr list cannot be copied. A new member has to
// be added here as well, or copies and assignments lose it.
void CZCmnFeature::SetData(const CZCmnFeature& other) {
  // On self-assignment RemoveShape below would empty the very list that is about to be copied.
  if (&other == this) return;
  m_name = other.m_name;
  m_type = other.m_type;
  m_geology = other.m_geology;
  m_lineColor = other.m_lineColor;
  m_paintColor = other.m_paintColor;
  m_gammaT = other.m_gammaT;
  m_gammaSat = other.m_gammaSat;
  m_c = other.m_c;
  m_phi = other.m_phi;
  m_gammaW = other.m_gammaW;
  m_tauPOnly = other.m_tauPOnly;
  m_n = other.m_n;
  m_tauP = other.m_tauP;
  m_loadKind = other.m_loadKind;
  m_loadA = other.m_loadA;
  m_loadB = other.m_loadB;
  m_loadC = other.m_loadC;
  m_loadD = other.m_loadD;
  m_loadE = other.m_loadE;
  for (int i = 0; i < 3; ++i) m_loadModel[i] = other.m_loadModel[i];
  m_cartoonKind = other.m_cartoonKind;
  m_circleX = other.m_circleX;
  m_circleY = other.m_circleY;
  m_circleR = other.m_circleR;
  RemoveShape();
  m_shapes.reserve(other.m_shapes.size());
  for (const auto& s : other.m_shapes) m_shapes.push_back(std::make_unique<CZCmnShape>(*s));
}

// Kinds whose one property is the line colour. Water, load and sketch features have a line colour
// too, but carry further properties and so have branches of their own.
bool CZCmnFeature::IsLineType() const {
  return m_type == kGround || m_type == kGroundHara || m_type == kStratumLine || m_type == kSlide ||
         m_type == kTeikyaku;
}

// Needs m_type already set, as the type chooses which tags are looked for; an unknown type reads
// nothing.
void CZCmnFeature::ReadProperties(CXmlNode* prop) {
  if (IsLineType()) {
    ReadHexData(prop, "LINE_COLOR", m_lineColor);
  } else if (IsPolygonType()) {
    ReadHexData(prop, "LINE_COLOR", m_lineColor);
    ReadHexData(prop, "PAINT_COLOR", m_paintColor);
    ReadDoubleData(prop, "GAMMA_T", m_gammaT);
    ReadDoubleData(prop, "GAMMA_S", m_gammaSat);
    ReadDoubleData(prop, "STRENGTH_C", m_c);
    ReadDoubleData(prop, "STRENGTH_PHI", m_phi);
    ReadDoubleData(prop, "MASATU_N", m_n);
    ReadDoubleData(prop, "MASATU_TAUP", m_tauP);
    // Any number other than 0 sets the flag; a missing or unreadable one leaves it as it was.
    int tauPOnly = m_tauPOnly ? 1 : 0;
    if (ReadIntData(prop, "TAUP_ONLY", tauPOnly)) m_tauPOnly = tauPOnly != 0;
    prop->FindData("GEOLOGY_NAME", &m_geology);  // absent: empty
  } else if (m_type == kWater) {
    ReadHexData(prop, "LINE_COLOR", m_lineColor);
    ReadDoubleData(prop, "GAMMA_W", m_gammaW);
  } else if (m_type == kLoad) {
    ReadHexData(prop, "LINE_COLOR", m_lineColor);
    CStringArray fields;
    // LOAD_DIST wins if both load tags are present. The kind is set by the tag alone, even if its
    // fields are short: "2.5" gives kind 0 with m_loadA 2.5 and the other three unchanged.
    if (prop->FindData("LOAD_DIST", &fields)) {
      m_loadKind = 0;
      ScanDoubleField(fields, 0, m_loadA);
      ScanDoubleField(fields, 1, m_loadB);
      ScanDoubleField(fields, 2, m_loadC);
      ScanDoubleField(fields, 3, m_loadD);
    } else if (prop->FindData("LOAD_CONCENT", &fields)) {
      m_loadKind = 1;
      // The file order is position, angle, force, which differs from the argument order of
      // SetLoadConcent. "10.000,90.0,50.00" gives m_loadA 10, m_loadE 90 and m_loadC 50.
      ScanDoubleField(fields, 0, m_loadA);
      ScanDoubleField(fields, 1, m_loadE);
      ScanDoubleField(fields, 2, m_loadC);
    }
    CStringArray model;
    if (prop->FindData("LOAD_MODEL", &model)) {
      // Flags are taken singly: "0,1" clears the first, sets the second and leaves the third
      // alone.
      for (int i = 0; i < 3; ++i) {
        int flag = m_loadModel[i] ? 1 : 0;
        if (ScanIntField(model, i, flag)) m_loadModel[i] = flag != 0;
      }
    }
  } else if (m_type == kCartoon) {
    ReadHexData(prop, "LINE_COLOR", m_lineColor);
    CStringArray fields;
    // The line sketch is a bare marker element without text, so its presence is what counts.
    if (prop->FindTag("CARTOON_LINE")) {
      m_cartoonKind = 0;
    } else if (prop->FindData("CARTOON_CIRCLE", &fields)) {
      m_cartoonKind = 1;
      ScanDoubleField(fields, 0, m_circleX);
      ScanDoubleField(fields, 1, m_circleY);
      ScanDoubleField(fields, 2, m_circleR);
    }
  }
}

// Expects a fresh feature: values the file lacks are not reset here, and shapes are appended to
// those already held. FEATURE_TYPE has to be read before PROPERTY.
void CZCmnFeature::ReadXML(CXmlNode* feature) {
  if (!feature) return;
  feature->FindData("NAME", &m_name);
  feature->FindData("FEATURE_TYPE", &m_type);
  if (CXmlNode* prop = feature->FindTag("PROPERTY")) ReadProperties(prop);
  CXmlNode* shapes = feature->FindTag("SHAPE");
  if (!shapes) return;
  CXmlNode* child = shapes->GetFirstChild();
  while (child) {
    // SHAPE is a flat list in which VERTEX_NUM starts a point and the elements after it belong to
    // that point.
    if (child->GetTag() == "VERTEX_NUM") {
      CZCmnShape shape;
      // The shape moves the same child cursor of the SHAPE node forward and hands back the next
      // VERTEX_NUM, or null at the end. Calling GetNextChild here as well would skip a point.
      child = shape.ReadXML(shapes, child->GetDataWord());
      // A shape without a vertex number has no point, and the file cannot
      // hold it: writing leaves it out. It is not kept, so that what is read
      // is what would be written.
      if (shape.GetVertexNum() != -1) AddNewShape(shape);
    } else {
      // Reached just for elements ahead of the first VERTEX_NUM, which belong to no point.
      child = shapes->GetNextChild();
    }
  }
}

// Numbers are rounded to the decimals of their format, so a value read back can differ slightly
// from the one in memory.
void CZCmnFeature::WriteProperties(CXmlNode* prop) const {
  if (IsLineType()) {
    WriteColor(prop, "LINE_COLOR", m_lineColor);
  } else if (IsPolygonType()) {
    WriteColor(prop, "LINE_COLOR", m_lineColor);
    WriteColor(prop, "PAINT_COLOR", m_paintColor);
    WriteIfSet(prop, "GAMMA_T", m_gammaT, "%.3lf");
    WriteIfSet(prop, "GAMMA_S", m_gammaSat, "%.3lf");
    WriteIfSet(prop, "STRENGTH_C", m_c, "%.3lf");
    WriteIfSet(prop, "STRENGTH_PHI", m_phi, "%.4lf");
    // Written as a whole number: 2.6 goes out as "3".
    WriteIfSet(prop, "MASATU_N", m_n, "%.0lf");
    WriteIfSet(prop, "MASATU_TAUP", m_tauP, "%.3lf");
    prop->AddNodeData("TAUP_ONLY", m_tauPOnly ? 1 : 0, "%d");
    prop->AddNodeData("GEOLOGY_NAME", m_geology);
  } else if (m_type == kWater) {
    WriteColor(prop, "LINE_COLOR", m_lineColor);
    WriteIfSet(prop, "GAMMA_W", m_gammaW, "%.3lf");
  } else if (m_type == kLoad) {
    WriteColor(prop, "LINE_COLOR", m_lineColor);
    // The fields are told apart by position, so one unset value drops the whole element; the load
    // then reads back with kind -1.
    if (m_loadKind == 0 && m_loadA != NO_VALUE && m_loadB != NO_VALUE && m_loadC != NO_VALUE &&
        m_loadD != NO_VALUE) {
      prop->AddNodeData("LOAD_DIST", Format("%.3lf,%.3lf,%.2lf,%.2lf", m_loadA, m_loadB, m_loadC, m_loadD));
    } else if (m_loadKind == 1 && m_loadA != NO_VALUE && m_loadC != NO_VALUE) {
      prop->AddNodeData("LOAD_CONCENT", Format("%.3lf,%.1lf,%.2lf", m_loadA, m_loadE, m_loadC));
    }
    // Written for a load of either kind, and also when neither load element was.
    prop->AddNodeData("LOAD_MODEL", Format("%d,%d,%d", m_loadModel[0] ? 1 : 0, m_loadModel[1] ? 1 : 0,
                                           m_loadModel[2] ? 1 : 0));
  } else if (m_type == kCartoon) {
    WriteColor(prop, "LINE_COLOR", m_lineColor);
    if (m_cartoonKind == 0) {
      prop->AddNodeData("CARTOON_LINE", CString());
    } else if (m_cartoonKind == 1 && m_circleX != NO_VALUE && m_circleY != NO_VALUE && m_circleR != NO_VALUE) {
      prop->AddNodeData("CARTOON_CIRCLE", Format("%.3lf,%.3lf,%.3lf", m_circleX, m_circleY, m_circleR));
    }
  }
}

// Vertex numbers have to be assigned before this call, as CZCmnStructure::MakeVertex does: a shape
// whose number is -1 adds nothing to SHAPE.
void CZCmnFeature::WriteXML(CXmlNode* root) const {
  if (!root) return;
  CXmlNode* feature = root->AddNodeTag("FEATURE");
  feature->AddNodeData("NAME", m_name);
  feature->AddNodeData("FEATURE_TYPE", m_type);
  WriteProperties(feature->AddNodeTag("PROPERTY"));
  if (m_shapes.empty()) return;
  CXmlNode* shapes = feature->AddNodeTag("SHAPE");
  for (const auto& s : m_shapes) s->WriteXML(shapes);
}
