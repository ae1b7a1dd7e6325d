/*
 * Builds a drawing one figure at a time, previews it and saves it. A figure is either opened by
 * BeginLine or BeginLeader and filled by AddPoint, or given whole by calls such as Arc and Text.
 * Both wait in the single slot m_open until EndFigure appends the figure to the entity list, so
 * starting another one first discards it. Draw and SaveFile work from the finished entities and
 * leave the drawing unchanged.
 */
#include "platform/core/cad_drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/dc.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/gdi.h"

const std::vector<CadPaper>& CadPapers() {
  static const std::vector<CadPaper> papers = {
      {"A0 1189 × 841", 1189, 841},     {"A1  841 × 594", 841, 594},       {"A2  594 × 420", 594, 420},
      {"A3  420 × 297", 420, 297},      {"A4  297 × 210", 297, 210},       {"JIS B1 1030 × 728", 1030, 728},
      {"JIS B2  728 × 515", 728, 515},  {"JIS B3  515 × 364", 515, 364},   {"JIS B4  364 × 257", 364, 257},
      {"ISO B1 1000 × 707", 1000, 707}, {"ISO B2  707 × 500", 707, 500},   {"ISO B3  500 × 353", 500, 353},
      {"ISO B4  353 × 250", 353, 250},
  };
  return papers;
}

// Paper, scale and view centre survive the clearing. The content of m_open may stay behind, but
// with both flags off EndFigure ignores it.
void CZ_Dv5Gen6::ClearDrawing() {
  m_entities.clear();
  m_layers.clear();
  m_styles.clear();
  m_isOpen = m_hasGiven = false;
  m_layer = 0;
  m_style = -1;
}

void CZ_Dv5Gen6::SetPaper(short paper, short, double, double, double) {
  // An unknown index keeps the previous paper, so PaperWidth and PaperHeight can index the table
  // without a check.
  if (paper >= 0 && paper < static_cast<short>(CadPapers().size())) m_paper = paper;
}

void CZ_Dv5Gen6::SetView(short, double, double, double modelX, double modelY) {
  m_modelX = modelX;
  m_modelY = modelY;
}

void CZ_Dv5Gen6::SetScale(short denominator) {
  // Draw divides by the scale, so zero and negative values leave the old one in force.
  if (denominator > 0) m_scale = denominator;
}

double CZ_Dv5Gen6::PaperWidth() const { return CadPapers()[static_cast<size_t>(m_paper)].width; }
double CZ_Dv5Gen6::PaperHeight() const { return CadPapers()[static_cast<size_t>(m_paper)].height; }

void CZ_Dv5Gen6::DefineLayer(short index, const CString& name, const CString&) {
  if (index < 0 || index > 255) return;
  // Layers may be defined in any order: defining layer 3 first makes four entries, with 0 to 2
  // unnamed until their own call.
  if (static_cast<size_t>(index) >= m_layers.size()) m_layers.resize(static_cast<size_t>(index) + 1);
  m_layers[static_cast<size_t>(index)].name = name;
}

short CZ_Dv5Gen6::DefineLineStyle(const CString& name, short type, short width, long color1, long) {
  m_styles.push_back({name, type, width, static_cast<COLORREF>(color1)});
  // The first style defined after a clear returns 10, the second 11; Draw subtracts the 10 again
  // to find the entry.
  return static_cast<short>(m_styles.size() - 1 + 10);  // 0-9 stay the fixed styles
}

void CZ_Dv5Gen6::SetLayerProperty(short layer, short value) {
  if (layer >= 0 && static_cast<size_t>(layer) < m_layers.size()) m_layers[static_cast<size_t>(layer)].property = value;
}

void CZ_Dv5Gen6::BeginLine() {
  m_open = CadEntity{};
  m_open.kind = CadEntity::Polyline;
  m_isOpen = true;
  m_hasGiven = false;
}

void CZ_Dv5Gen6::AddPoint(double x, double y) {
  if (m_isOpen) m_open.points.push_back({x, y});
}

void CZ_Dv5Gen6::BeginLeader(const CString& text, double height, double width, double) {
  // This resets m_open and makes it a polyline, so the leader's own values must be set after it.
  BeginLine();
  m_open.kind = CadEntity::Leader;
  m_open.text = text;
  m_open.height = height;
  m_open.width = width;
}

// Takes a complete figure. With m_isOpen off, AddPoint cannot extend it and EndFigure skips the
// two-point test, which a text with its one point or a circle with none would fail.
void CZ_Dv5Gen6::Put(CadEntity e) {
  m_open = std::move(e);
  m_isOpen = false;
  m_hasGiven = true;
}

void CZ_Dv5Gen6::Arc(double cx, double cy, double r, double start, double end) {
  CadEntity e;
  e.kind = CadEntity::Arc;
  e.cx = cx, e.cy = cy, e.r = r, e.start = start, e.end = end;
  Put(std::move(e));
}

void CZ_Dv5Gen6::Circle(double cx, double cy, double r) {
  CadEntity e;
  e.kind = CadEntity::Circle;
  e.cx = cx, e.cy = cy, e.r = r;
  Put(std::move(e));
}

void CZ_Dv5Gen6::Text(const CString& text, double x, double y, double height, double width, double, double angle,
                      short justify) {
  CadEntity e;
  e.kind = CadEntity::Text;
  e.points = {{x, y}};
  e.text = text;
  e.height = height, e.width = width, e.angle = angle, e.justify = justify;
  Put(std::move(e));
}

void CZ_Dv5Gen6::Dimension(double x1, double y1, double x2, double y2, double px1, double py1, double px2, double py2,
                           short, short, short, double, double, double, double, double height) {
  CadEntity e;
  e.kind = CadEntity::Dimension;
  e.points = {{x1, y1}, {x2, y2}, {px1, py1}, {px2, py2}};
  e.height = e.width = height;
  Put(std::move(e));
}

void CZ_Dv5Gen6::AngleDimension(double vx, double vy, double ax, double ay, double bx, double by, double a2x,
                                double a2y, double b2x, double b2y, short, short, short flag, const CString& text,
                                double height) {
  CadEntity e;
  e.kind = CadEntity::AngleDimension;
  // Draw picks these by position: 0 is the vertex, 3 and 4 are the ends of the two lines it shows.
  e.points = {{vx, vy}, {ax, ay}, {bx, by}, {a2x, a2y}, {b2x, b2y}};
  e.text = text;
  e.flag = flag;
  e.height = e.width = height;
  Put(std::move(e));
}

void CZ_Dv5Gen6::EndFigure() {
  if (!m_isOpen && !m_hasGiven) return;
  CadEntity e = std::move(m_open);
  // Read before the flags are reset, because it tells an opened line or leader from a figure given
  // whole.
  const bool line = m_isOpen;
  m_isOpen = m_hasGiven = false;
  m_open = CadEntity{};
  if (line && e.points.size() < 2) return;  // a line needs two points
  // Layer and style are those current when the figure ends, so a SetLayer between BeginLine and
  // EndFigure still applies to it.
  e.layer = m_layer;
  e.style = m_style;
  m_entities.push_back(std::move(e));
}

short CZ_Dv5Gen6::SaveFile(const CString& path) const {
  std::string ext = path.c_str();
  // Takes the last four characters and lowers their case, so "PLAN.DXF" is accepted; a shorter
  // path leaves an empty extension and is refused.
  ext = ext.size() >= 4 ? ext.substr(ext.size() - 4) : std::string();
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (ext != ".dxf") return -1;
  try {
    // The whole text is built before the output file object exists, so a failure while building
    // does not involve the file.
    const std::string bytes = plat::BuildDxf(*this);
    CSafeOutFile f(path);
    try {
      f.Write(bytes.data(), bytes.size());
      f.Commit();
    } catch (...) {
      // Aborts on every exception and passes it on; the outer handler turns file errors into -1,
      // while others reach the caller.
      f.Abort();
      throw;
    }
  } catch (const CFileException&) {
    return -1;
  }
  return 0;
}

// ---- Preview ----

namespace {

struct CadPreviewMap {
  double originX, originY, scale;  // device pixels per model metre
  double modelX, modelY;
  // The model centre lands on the origin. Model y grows upwards and device y downwards, hence the
  // subtraction.
  CPoint operator()(CadPoint p) const {
    return {static_cast<int>(std::lround(originX + (p.x - modelX) * scale)),
            static_cast<int>(std::lround(originY - (p.y - modelY) * scale))};
  }
};

std::vector<CPoint> CadArcPoints(const CadPreviewMap& map, double cx, double cy, double r, double a0, double a1) {
  constexpr double kTwoPi = 6.283185307179586;
  while (a1 < a0) a1 += kTwoPi;
  // About one segment per 5 degrees: 0.3 of a turn gives 21.6, cut to 21, plus 1 = 22 segments and
  // 23 points. The upper limit of 73 is what a full circle reaches. An end angle below the start
  // has been raised by whole turns, so the arc runs counter-clockwise.
  const int steps = std::clamp(static_cast<int>((a1 - a0) / kTwoPi * 72) + 1, 2, 73);
  std::vector<CPoint> pts;
  for (int i = 0; i <= steps; ++i) {
    const double a = a0 + (a1 - a0) * i / steps;
    pts.push_back(map({cx + r * std::cos(a), cy + r * std::sin(a)}));
  }
  return pts;
}

}  // namespace

void CZ_Dv5Gen6::Draw(CDC* dc, const CRect& rc) const {
  if (!dc) return;
  dc->FillSolidRect(&rc, RGB(128, 128, 128));
  const double w = PaperWidth(), h = PaperHeight();
  // The tighter direction decides, with 8 pixels kept free. A3 (420 × 297) in 428 × 605 pixels
  // allows 1.0 across and about 2.01 down, so px is 1.0 and the margins left and right are 4
  // pixels.
  const double px = std::min((rc.Width() - 8) / w, (rc.Height() - 8) / h);  // pixels per paper mm
  // A rectangle 8 pixels or less in either direction has no room for the paper and shows just the
  // grey.
  if (px <= 0) return;
  const double pw = w * px, ph = h * px;
  const double left = rc.left + (rc.Width() - pw) / 2, top = rc.top + (rc.Height() - ph) / 2;
  dc->FillSolidRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(pw), static_cast<int>(ph),
                    RGB(255, 255, 255));
  // A model metre is 1000 / m_scale paper millimetres: at 1:100 that is 10 mm, or 20 pixels when
  // px is 2.
  const CadPreviewMap map{left + pw / 2, top + ph / 2, px * 1000.0 / m_scale, m_modelX, m_modelY};
  const int saved = dc->SaveDC();
  // Clips to the control's rectangle, not to the paper, so entities beyond the sheet still show on
  // the grey. The saved state brings back the caller's clip and text settings.
  dc->IntersectClipRect(&rc);
  dc->SetBkMode(TRANSPARENT);
  for (const CadEntity& e : m_entities) {
    COLORREF color = RGB(0, 0, 0);
    int penStyle = PS_SOLID;
    // Styles below 10, including -1, and unknown indices keep the solid black pen.
    if (e.style >= 10 && static_cast<size_t>(e.style - 10) < m_styles.size()) {
      const CadLineStyle& s = m_styles[static_cast<size_t>(e.style - 10)];
      // White lines would vanish on the white paper, so they are drawn black.
      color = s.color == RGB(255, 255, 255) ? RGB(0, 0, 0) : s.color;
      penStyle = s.type == 1 ? PS_DASH : s.type == 2 ? PS_DASHDOT : PS_SOLID;
    }
    CPen pen(penStyle, 1, color);
    CPen* old = dc->SelectObject(&pen);
    dc->SetTextColor(color);
    std::vector<CPoint> pts;
    for (const CadPoint& p : e.points) pts.push_back(map(p));
    const auto text = [&](const CString& t, CPoint at, double heightMm, double angle, UINT align) {
      if (t.IsEmpty()) return;
      CFont font;
      const int height = std::max(1, static_cast<int>(std::lround(heightMm * px)));
      // The negative height asks for character height rather than cell height. The angle goes in
      // as tenths of a degree: a quarter turn of pi / 2 becomes 900.
      font.CreateFont(-height, 0, static_cast<int>(std::lround(angle * 1800 / 3.141592653589793)), 0, FW_NORMAL, 0, 0, 0,
                      SHIFTJIS_CHARSET, 0, 0, 0, 0, "IPAGothic");
      CFont* oldFont = dc->SelectObject(&font);
      dc->SetTextAlign(align);
      dc->TextOut(at.x, at.y, t);
      // The local font must be deselected before it goes out of scope.
      dc->SelectObject(oldFont);
    };
    switch (e.kind) {
      case CadEntity::Polyline:
        dc->Polyline(pts.data(), static_cast<int>(pts.size()));
        break;
      case CadEntity::Leader:
        dc->Polyline(pts.data(), static_cast<int>(pts.size()));
        // The note stands at the last vertex, which exists because EndFigure drops leaders with
        // fewer than two points.
        text(e.text, pts.back(), e.height, 0, TA_LEFT | TA_BOTTOM);
        break;
      case CadEntity::Arc: {
        const auto a = CadArcPoints(map, e.cx, e.cy, e.r, e.start, e.end);
        dc->Polyline(a.data(), static_cast<int>(a.size()));
        break;
      }
      case CadEntity::Circle: {
        const auto a = CadArcPoints(map, e.cx, e.cy, e.r, 0, 6.283185307179586);
        dc->Polyline(a.data(), static_cast<int>(a.size()));
        break;
      }
      case CadEntity::Text: {
        const int hj = e.justify % 4 == 2 ? 2 : (e.justify % 8 == 6 || e.justify == 14 || e.justify == 22) ? 1 : 0;
        text(e.text, pts[0], e.height, e.angle, hj == 2 ? TA_RIGHT : hj == 1 ? TA_CENTER : TA_LEFT | TA_BASELINE);
        break;
      }
      case CadEntity::Dimension:
        dc->MoveTo(pts[0]);
        dc->LineTo(pts[1]);
        break;
      case CadEntity::AngleDimension:
        dc->MoveTo(pts[0]);
        dc->LineTo(pts[3]);
        dc->MoveTo(pts[0]);
        dc->LineTo(pts[4]);
        break;
    }
    // Puts the previous pen back before this entity's pen is destroyed at the end of the pass.
    dc->SelectObject(old);
  }
  dc->RestoreDC(saved);
}
