// One feature of the common terrain document: a named line or polygon of the
// cross-section with its kind (the FEATURE_TYPE text), the properties of that
// kind and its points in order.
#pragma once

#include <memory>
#include <vector>

#include "core/section/terrain_xml_shape.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CXmlNode;

class CZCmnFeature {
 public:
  // The FEATURE_TYPE texts.
  static constexpr const char* kGround = "FT_GROUND";
  static constexpr const char* kGroundHara = "FT_GROUND_HARA";
  static constexpr const char* kStratumLine = "FT_STRATUM_LINE";
  static constexpr const char* kStratumPolygon = "FT_STRATUM_POLYGON";
  static constexpr const char* kStratumPolygonHara = "FT_STRATUM_POLYGON_HARA";
  static constexpr const char* kSlide = "FT_SLIDE";
  static constexpr const char* kTeikyaku = "FT_TEITYAKU";
  static constexpr const char* kWater = "FT_WATERLINE";
  static constexpr const char* kLoad = "FT_LOAD";
  static constexpr const char* kCartoon = "FT_CARTOON";

  CZCmnFeature() { Init(); }
  virtual ~CZCmnFeature() { RemoveShape(); }
  // Copies are deep (SetData).
  CZCmnFeature(const CZCmnFeature& other) { SetData(other); }
  CZCmnFeature& operator=(const CZCmnFeature& other) {
    SetData(other);
    return *this;
  }

  // Empty texts, line colour 0, paint colour white, every number unset, load
  // and sketch kind -1, the three load model flags set, no shapes.
  void Init();

  // Kind tests: the feature type is that kind's text.
  bool IsGround() const { return m_type == kGround; }
  bool IsGroundHara() const { return m_type == kGroundHara; }
  bool IsStratumLine() const { return m_type == kStratumLine; }
  bool IsStratumPolygon() const { return m_type == kStratumPolygon; }
  bool IsStratumPolygonHara() const { return m_type == kStratumPolygonHara; }
  bool IsSlide() const { return m_type == kSlide; }
  bool IsWater() const { return m_type == kWater; }
  bool IsTeikyaku() const { return m_type == kTeikyaku; }
  bool IsLoadDist() const { return m_type == kLoad && m_loadKind == 0; }
  bool IsLoadConcent() const { return m_type == kLoad && m_loadKind == 1; }
  bool IsCartoonLine() const { return m_type == kCartoon && m_cartoonKind == 0; }
  bool IsCartoonCircle() const { return m_type == kCartoon && m_cartoonKind == 1; }

  // Setters of a kind: the name, the kind's type and the values named.
  void SetGround(const CString& name, COLORREF lineColor) { SetLine(name, kGround, lineColor); }
  void SetGroundHara(const CString& name, COLORREF lineColor) { SetLine(name, kGroundHara, lineColor); }
  void SetStratumLine(const CString& name, COLORREF lineColor) { SetLine(name, kStratumLine, lineColor); }
  void SetSlide(const CString& name, COLORREF lineColor) { SetLine(name, kSlide, lineColor); }
  void SetTeikyaku(const CString& name, COLORREF lineColor) { SetLine(name, kTeikyaku, lineColor); }
  void SetLoad(const CString& name, COLORREF lineColor) { SetLine(name, kLoad, lineColor); }
  void SetCartoon(const CString& name, COLORREF lineColor) { SetLine(name, kCartoon, lineColor); }
  void SetWater(const CString& name, COLORREF lineColor, double gammaW);
  void SetStratumPolygon(const CString& name, const CString& geology, COLORREF lineColor, COLORREF paintColor) {
    SetPolygon(name, kStratumPolygon, geology, lineColor, paintColor);
  }
  void SetStratumPolygonHara(const CString& name, const CString& geology, COLORREF lineColor,
                             COLORREF paintColor) {
    SetPolygon(name, kStratumPolygonHara, geology, lineColor, paintColor);
  }

  // Value setters; the type is left alone.
  void SetStratumProp(double gammaT, double gammaSat, double c, double phi, double n, double tauP, bool tauPOnly);
  void SetStratumPropHara(double gammaT, double gammaSat, double c, double phi, double n, double tauP,
                          bool tauPOnly) {
    SetStratumProp(gammaT, gammaSat, c, phi, n, tauP, tauPOnly);
  }
  // Load kind 0: a = start x, b = end x, c = start intensity, d = end intensity.
  void SetLoadDist(double startX, double endX, double startQ, double endQ);
  // Load kind 1: a = x, c = force, e = angle in degrees.
  void SetLoadConcent(double x, double force, double angle);
  void SetLoadModel(bool flag1, bool flag2, bool flag3);
  void SetCartoonLine() { m_cartoonKind = 0; }
  void SetCartoonCircle(double cx, double cy, double radius);
  void SetGeology(const CString& geology) { m_geology = geology; }

  // Getters, one per setter, with no test of the kind.
  void GetGround(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetGroundHara(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetStratumLine(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetSlide(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetTeikyaku(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetLoad(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetCartoon(CString& name, COLORREF& lineColor) const { GetLine(name, lineColor); }
  void GetWater(CString& name, COLORREF& lineColor, double& gammaW) const;
  void GetStratumPolygon(CString& name, CString& geology, COLORREF& lineColor, COLORREF& paintColor) const;
  void GetStratumPolygonHara(CString& name, CString& geology, COLORREF& lineColor, COLORREF& paintColor) const {
    GetStratumPolygon(name, geology, lineColor, paintColor);
  }
  void GetStratumProp(double& gammaT, double& gammaSat, double& c, double& phi, double& n, double& tauP,
                      bool& tauPOnly) const;
  void GetStratumPropHara(double& gammaT, double& gammaSat, double& c, double& phi, double& n, double& tauP,
                          bool& tauPOnly) const {
    GetStratumProp(gammaT, gammaSat, c, phi, n, tauP, tauPOnly);
  }
  void GetLoadDist(double& a, double& b, double& c, double& d) const;
  void GetLoadConcent(double& x, double& force, double& angle) const;
  void GetLoadModel(bool& flag1, bool& flag2, bool& flag3) const;
  void GetCartoonCircle(double& cx, double& cy, double& radius) const;
  const CString& GetGeology() const { return m_geology; }

  const CString& GetName() const { return m_name; }
  const CString& GetFeatureType() const { return m_type; }
  int GetLoadKind() const { return m_loadKind; }
  int GetCartoonKind() const { return m_cartoonKind; }

  // Shapes.
  void RemoveShape() { m_shapes.clear(); }
  int GetSizeShape() const { return static_cast<int>(m_shapes.size()); }
  // Appends a copy; returns its position.
  int AddNewShape(const CZCmnShape& shape);
  // The shape at position, or null outside the list.
  CZCmnShape* GetAtShape(int position) const;

  // Copies every field and replaces the shapes by copies of the other's.
  void SetData(const CZCmnFeature& other);

  // Reads one FEATURE element; never fails (absent or unreadable values keep
  // their defaults).
  void ReadXML(CXmlNode* feature);
  // Adds one FEATURE element to the root.
  void WriteXML(CXmlNode* root) const;

 private:
  void SetLine(const CString& name, const char* type, COLORREF lineColor);
  void GetLine(CString& name, COLORREF& lineColor) const;
  void SetPolygon(const CString& name, const char* type, const CString& geology, COLORREF lineColor,
                  COLORREF paintColor);
  bool IsLineType() const;
  bool IsPolygonType() const { return m_type == kStratumPolygon || m_type == kStratumPolygonHara; }
  void ReadProperties(CXmlNode* prop);
  void WriteProperties(CXmlNode* prop) const;

  CString m_name;
  CString m_type;
  CString m_geology;
  COLORREF m_lineColor = 0;
  COLORREF m_paintColor = 0xFFFFFF;
  double m_gammaT = NO_VALUE;
  double m_gammaSat = NO_VALUE;
  double m_c = NO_VALUE;
  double m_phi = NO_VALUE;
  double m_gammaW = NO_VALUE;
  bool m_tauPOnly = false;
  double m_n = NO_VALUE;
  double m_tauP = NO_VALUE;
  int m_loadKind = -1;
  double m_loadA = NO_VALUE;
  double m_loadB = NO_VALUE;
  double m_loadC = NO_VALUE;
  double m_loadD = NO_VALUE;
  double m_loadE = NO_VALUE;
  bool m_loadModel[3] = {true, true, true};
  int m_cartoonKind = -1;
  double m_circleX = NO_VALUE;
  double m_circleY = NO_VALUE;
  double m_circleR = NO_VALUE;
  std::vector<std::unique_ptr<CZCmnShape>> m_shapes;
};
