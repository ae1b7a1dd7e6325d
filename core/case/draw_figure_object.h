// The plotter of x-y graphs (tensile-force graphs, N-value and coefficient
// graphs of the reports) on any device context: a dialog's window, a printer
// page or a report picture. World values map into a graph area given in
// percent of an output rectangle; the plotter draws a labelled grid (plain, or
// major and minor lines at round values), clips lines to the world range and
// draws lines, ellipses, markers, legend entries and texts. It holds no model
// data: callers fill the public fields, set the range and the area, draw the
// grid and then their curves.
#pragma once

#include "core/geometry/grid_info.h"
#include "core/geometry/vector_records.h"
#include "platform/core/cstring.h"
#include "platform/core/dc.h"
#include "platform/core/types.h"
#include "platform/core/window.h"

class CDrawFigureObject {
 public:
  // The fill colour that keeps the brush currently selected.
  static constexpr COLORREF kCurrentBrush = 0xFFFFFFFFu;

  CRect m_rect;                // device rectangle of the whole figure
  CDC* m_pDC = nullptr;        // where everything is drawn (not owned)
  CWnd* m_pWnd = nullptr;      // kept for the caller (not owned)
  GridInfo m_range;            // world range, grid counts and pitches
  // Graph area in percent of m_rect: start x = left edge, start y = TOP edge,
  // end x = right edge, end y = bottom edge.
  GridInfo m_area;
  bool m_bRoundGrid = false;   // DrawGridLines draws the round-value grid
  double m_dMainPitch = 0;     // spacing of the labelled lines of the round grid
  double m_dSubPitch = 0;      // spacing of its unlabelled minor lines
  COLORREF m_mainGridColor = RGB(192, 192, 192);
  COLORREF m_subGridColor = RGB(224, 224, 224);
  COLORREF m_frameColor = RGB(0, 0, 0);
  bool m_bPrint = false;       // a printer page: y axis up, finer units
  bool m_bFlipY = false;       // world y grows downward (set by DrawGridLines)
  double m_dFontScale = 1.0;   // factor on every font size of the grid

  CDrawFigureObject();
  CDrawFigureObject(const CDrawFigureObject&) = default;
  CDrawFigureObject& operator=(const CDrawFigureObject&) = default;
  virtual ~CDrawFigureObject() = default;

  // No device context or window, no round grid, both pitches = the range's x
  // pitch, default colours, screen mode, y not flipped, font scale 1.
  void Init();
  // Copies the record and sets both pitches to its x pitch.
  void SetRange(const GridInfo& range);
  // True when minor lines are wanted (the two pitches differ).
  bool IsMainPitch() const;
  void SetObjectDC(CDC* dc, CWnd* wnd);

  // Percent of the output rectangle to device units (truncated toward zero).
  long dpX(double p) const;
  long dpY(double p) const;
  CPoint dpXY(double px, double py) const;
  CPoint dpXY(const Point2D& p) const;
  // A length of p percent in device units.
  long szX(double p) const;
  long szY(double p) const;
  // World value to percent of the output rectangle; 0 without a range extent.
  double wdX(double x) const;
  double wdY(double y) const;
  Point2D wdXY(double x, double y) const;
  Point2D wdXY(const Point2D& p) const;
  // World value to device units; 0 without a range extent.
  long wpX(double x) const;
  long wpY(double y) const;
  CPoint wpXY(double x, double y) const;
  CPoint wpXY(const Point2D& p) const;
  // Device units back to world values, rounded to 3 decimals. Without an
  // output or area extent the start of the range comes back.
  double wpX_1(long X) const;
  double wpY_1(long Y) const;
  Point2D wpXY_1(long X, long Y) const;
  Point2D wpXY_1(const CPoint& p) const;

  // Sets the graph area in percent; keepAspect narrows it about its middle so
  // that both axes get the same scale.
  void SetGraphArea(double xFrom, double xTo, double yFrom, double yTo, bool keepAspect);
  // Tick spacing for a span: the largest of 50000, 20000, 10000, 5000, ... 2,
  // 1 below span / 8, else 1.
  double GetStandardMemoriSize(double span) const;

  // Output frame, grid and labels; with axisCaptions also "(X)" and "(Y)".
  void DrawGridLines(bool axisCaptions, bool flipY);
  // The grid at multiples of the major and minor pitches.
  void DrawGridLinesRoundInt(bool axisCaptions);

  // A world line clipped to the range, in the current pen.
  void DrawLines(const Point2D& a, const Point2D& b);
  void DrawLines(const Point2D* a, const Point2D* b);
  void DrawLines(const Line2D& line);
  void DrawLines(double x1, double y1, double x2, double y2);
  // Marker rectangle about a world centre, half size in percent.
  void DrawRectangle(const Point2D& centre, double halfSize, bool square, COLORREF fill);
  // World rectangle clamped to the range.
  void DrawRectangle(const Point2D& corner1, const Point2D& corner2, COLORREF fill);
  // Unfilled rectangle between two percent positions.
  void DrawRectangleFrame(const Point2D& p1, const Point2D& p2);
  // An X-shaped marker, half size in device units.
  void DrawCross(const Point2D& centre, long halfSize);
  // A polygon of 60 chords, clipped to the range.
  void DrawEllipse(const Point2D& centre, double rx, double ry);
  void DrawCircle(const Point2D& centre, double radius);
  // A small square or dot at a world point (no range test).
  void DrawPointDot(double x, double y, bool square);
  // A legend entry at a percent position: marker (with a short line for the
  // dot) and the name.
  void DrawLineType(double x, double y, const CString& name, bool square);
  // Text at a device point; vertical text is stacked one full-width
  // character (two Shift-JIS bytes) at a time.
  void DrawTextA(long X, long Y, const CString& text, bool vertical);
  void DrawTextColor(long X, long Y, const CString& text, COLORREF color, bool vertical);
  // Fills the output rectangle (kCurrentBrush: with the current brush).
  void DrawBackScene(COLORREF color);
  // Outline of the graph area in the current pen.
  void DrawOnlyFrame();

  // The part of the line inside the range, or a line not set.
  Line2D GetInnerGridLine(const Line2D& line) const;
  // Where the line from outside (outside of the range) to other enters the
  // range, or a point not set.
  Point2D GetInnerGridPointBySegments(const Point2D& outside, const Point2D& other) const;

 private:
  // Label and caption fonts of the grid.
  void CreateGridFonts(CFont& label, CFont& caption) const;
  void DrawCaptions(CFont& caption);
  void DrawAreaOutline();
};
