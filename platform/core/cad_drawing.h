// The CAD drawing control: one stream of layered drawing entities (polylines,
// leader notes, arcs, circles, texts, linear and angle dimensions) that the
// program builds figure by figure, shows as a preview through a device context
// and writes to a DXF file. Coordinates are model metres; text heights are
// paper millimetres, turned into model lengths by the scale when written.
#pragma once

#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

struct CadPoint {
  double x = 0, y = 0;
  bool operator==(const CadPoint&) const = default;
};

// One paper of the paper table: its text and its landscape size in mm.
struct CadPaper {
  const char* text;
  double width, height;
};
// The thirteen papers in the order the paper list shows them.
const std::vector<CadPaper>& CadPapers();

struct CadLayer {
  CString name;
  short property = 0;
};

struct CadLineStyle {
  CString name;
  short type = 0;  // 0 continuous, 1 dashed, 2 dash-dot
  short width = 1;
  COLORREF color = 0;
};

struct CadEntity {
  enum Kind { Polyline, Leader, Arc, Circle, Text, Dimension, AngleDimension };
  Kind kind = Polyline;
  short layer = 0;
  short style = -1;             // -1: the layer's own
  std::vector<CadPoint> points;  // vertices; the leader's target first; the
                                 // dimension's line ends then measured points;
                                 // the angle dimension's five points
  double cx = 0, cy = 0, r = 0;  // arc and circle
  double start = 0, end = 0;     // arc angles, radians, counter-clockwise
  CString text;                  // text, leader note, dimension text
  double height = 0, width = 0;  // paper mm
  double angle = 0;              // text angle, radians
  short justify = 0;
  short flag = 0;                // angle dimension's flag
};

class CZ_Dv5Gen6 {
 public:
  // Start-up calls of the dialog; kept for the order of the calls only.
  void SetDrawMode(long mode) { m_drawMode = mode; }
  void InitDrawing() { m_initialised = true; }

  void ClearDrawing();
  void SetPaper(short paper, short, double, double, double);
  void SetView(short, double paperX, double paperY, double modelX, double modelY);
  void SetScale(short denominator);
  void DefineLayer(short index, const CString& name, const CString& name2);
  void EndLayerDefinition() {}
  short DefineLineStyle(const CString& name, short type, short width, long color1, long color2);
  void SetLayerProperty(short layer, short value);
  void SetLayer(short layer) { m_layer = layer; }
  void SetLineStyle(short style) { m_style = style == static_cast<short>(0xFFFF) ? short(-1) : style; }

  void BeginLine();
  void AddPoint(double x, double y);
  void BeginLeader(const CString& text, double height, double width, double);
  void Arc(double cx, double cy, double r, double start, double end);
  void Circle(double cx, double cy, double r);
  void Text(const CString& text, double x, double y, double height, double width, double, double angle, short justify);
  void Dimension(double x1, double y1, double x2, double y2, double px1, double py1, double px2, double py2, short,
                 short, short, double, double, double, double, double height);
  void AngleDimension(double vx, double vy, double ax, double ay, double bx, double by, double a2x, double a2y,
                      double b2x, double b2y, short, short, short flag, const CString& text, double height);
  void EndFigure();
  void UpdateLayout() { ++m_layouts; }
  void Refresh() { ++m_refreshes; }

  // Writes the drawing as DXF (the only format here): 0 when written, -1 when
  // the extension is not ".dxf" or the file could not be written (nothing is
  // left behind then).
  short SaveFile(const CString& path) const;

  // The preview: the paper fitted into the rectangle, white, with every entity.
  void Draw(CDC* dc, const CRect& rc) const;

  // ---- What the drawing holds ----
  const std::vector<CadEntity>& Entities() const { return m_entities; }
  const std::vector<CadLayer>& Layers() const { return m_layers; }
  const std::vector<CadLineStyle>& LineStyles() const { return m_styles; }
  int PaperIndex() const { return m_paper; }
  double PaperWidth() const;
  double PaperHeight() const;
  int ScaleDenominator() const { return m_scale; }
  CadPoint ModelCentre() const { return {m_modelX, m_modelY}; }
  int Layouts() const { return m_layouts; }
  int Refreshes() const { return m_refreshes; }

 private:
  void Put(CadEntity e);

  std::vector<CadEntity> m_entities;
  std::vector<CadLayer> m_layers;
  std::vector<CadLineStyle> m_styles;
  CadEntity m_open;
  bool m_isOpen = false;
  bool m_hasGiven = false;
  short m_layer = 0;
  short m_style = -1;
  int m_paper = 1;
  int m_scale = 100;
  double m_modelX = 0, m_modelY = 0;
  long m_drawMode = 0;
  bool m_initialised = false;
  int m_layouts = 0;
  int m_refreshes = 0;
};
