// Sketch: persistence, comparison, copy and drawing of an illustration line
// or circle.
#include "core/section/sketch.h"

#include <cstdint>
#include <memory>

#include "core/case/view_inf.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

// Keeps, copies, compares and draws an illustration that is either a polyline or a circle. The
// type decides which data count: the inherited vertex list for a polyline, centre and diameter for
// any other value. The cloning Copy carries both sets whatever the type, while Draw uses just the
// one that applies. The show flag is shared by all sketches, and at zero Draw returns before it
// touches the device context.
int CSpCartoon::m_bShow = 1;

CSpCartoon::CSpCartoon() = default;

CSpCartoon::~CSpCartoon() = default;

void CSpCartoon::Serialize(CArchive& ar) {
  CShape::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<std::uint32_t>(m_color) << static_cast<std::int32_t>(m_type);
    ar << m_center.x << m_center.y << m_diameter;
    return;
  }
  std::uint32_t color = 0;
  std::int32_t type = 0;
  ar >> color >> type >> m_center.x >> m_center.y >> m_diameter;
  m_color = color;
  m_type = type;
}

// A circle counts as non-empty even while its centre or diameter is missing; Draw skips it in that
// state.
bool CSpCartoon::IsEmptyShape() {
  if (m_type != TYPE_POLYLINE) return false;
  return CShape::IsEmptyShape();
}

// Name and vertices are left out, so two polylines of different course but equal colour, type,
// centre and diameter compare as same.
bool CSpCartoon::IsSame(CSpCartoon* other) {
  if (!other) return false;
  return m_color == other->m_color && m_type == other->m_type && m_center == other->m_center &&
         m_diameter == other->m_diameter;
}

CShape* CSpCartoon::Copy() {
  auto copy = std::make_unique<CSpCartoon>();
  copy->m_name = m_name;
  // The field-wise Copy leaves out name and vertices, hence the separate steps around it. The
  // caller owns the returned object.
  copy->Copy(this);
  copy->CopyPoints(this);
  return copy.release();
}

void CSpCartoon::Copy(CSpCartoon* source) {
  if (!source || source == this) return;
  m_color = source->m_color;
  m_type = source->m_type;
  m_center = source->m_center;
  m_diameter = source->m_diameter;
}

void CSpCartoon::Draw(ViewInf* view, int selected, int from, int to, int mode) {
  if (!m_bShow || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  CPen thick(PS_SOLID, 2, m_color);
  CPen thin(PS_SOLID, 1, m_color);

  if (m_type == TYPE_POLYLINE) {
    if (GetSize() == 0) return;
    CPen* old = dc->SelectObject(selected ? &thick : &thin);
    DrawSimpleShape(view);
    if (GetShowHilight()) {
      for (int i = 0; i < GetSize(); ++i) {
        const CDPoint* p = GetAt(i);
        if (!p->IsValidPoint()) continue;
        // With to at -1 only vertex from is drawn large; from 2 and to 4 enlarge vertices 2, 3 and
        // 4.
        const bool large = to == -1 ? i == from : (from <= i && i <= to);
        p->Draw(dc, view, large);
      }
    }
    // The pens are locals, so the previous one must be selected back before they are destroyed.
    dc->SelectObject(old);
    return;
  }

  if (m_center.x == NO_VALUE || m_center.y == NO_VALUE || m_diameter == NO_VALUE) return;
  CPen* oldPen = dc->SelectObject(selected ? &thick : &thin);
  CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
  const double r = m_diameter / 2.0;
  // Opposite corners of the bounding square: centre (10, 5) and diameter 4 give (8, 7) and (12,
  // 3).
  const CDPoint corner1(m_center.x - r, m_center.y + r);
  const CDPoint corner2(m_center.x + r, m_center.y - r);
  const CPoint a = view->LPtoDP(&corner1);
  const CPoint b = view->LPtoDP(&corner2);
  dc->Ellipse(a.x, a.y, b.x, b.y);
  if (GetShowHilight()) m_center.Draw(dc, view, false);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}
