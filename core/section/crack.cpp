// Tension crack: persistence, the bottom point, comparison, copy and drawing.
#include "core/section/crack.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/case/view_inf.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

namespace {

constexpr double kPi = 3.1415926536;

}  // namespace

CSpKiretu::CSpKiretu() { m_name = "亀裂"; }

CSpKiretu::~CSpKiretu() = default;

void CSpKiretu::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_name << m_top.x << m_top.y << m_bottom.x << m_bottom.y << m_angle << m_depth;
    ar << static_cast<std::int32_t>(m_strengthType) << static_cast<std::int32_t>(m_bUse);
    return;
  }
  std::int32_t strength = 0;
  std::int32_t use = 0;
  ar >> m_name >> m_top.x >> m_top.y >> m_bottom.x >> m_bottom.y >> m_angle >> m_depth >> strength >> use;
  m_strengthType = strength;
  m_bUse = use;
}

// With rightUpper 1 the direction is the angle plus 180°, otherwise the angle negated; both point
// downwards for angles between 0 and 180. A top of (10, 20), angle 60 and depth 2 give about (9,
// 18.27) for rightUpper 1 and (11, 18.27) otherwise.
CDPoint CSpKiretu::CalcBottomPos(int rightUpper) {
  if (!m_top.IsValidPoint() || m_angle == NO_VALUE || m_depth == NO_VALUE) {
    // Clears a bottom computed from earlier input, so it does not outlive the values it came from.
    m_bottom = CDPoint();
    return m_bottom;
  }
  const double r = m_angle / 180.0 * kPi;
  // The crack runs down into the slope: away from the side the slope rises to.
  const double a = rightUpper == 1 ? r + kPi : -r;
  // The computed cosine of 90° is not exactly 0; the separate branch keeps a vertical crack's x
  // equal to the top's.
  if (m_angle != 90.0)
    m_bottom = CDPoint(m_top.x + m_depth * std::cos(a), m_top.y + m_depth * std::sin(a));
  else
    m_bottom = CDPoint(m_top.x, m_top.y - m_depth);
  return m_bottom;
}

// Needs the bottom too, so setting top, angle and depth is not enough until CalcBottomPos has run.
int CSpKiretu::IsValidSetting() const {
  return m_top.IsValidPoint() && m_bottom.IsValidPoint() && m_angle != NO_VALUE && m_depth != NO_VALUE ? 1 : 0;
}

// The bottom is left out, being derived from the compared values and the slope side; the name does
// not count either.
bool CSpKiretu::IsSame(CSpKiretu* other) {
  if (!other) return false;
  return m_top == other->m_top && m_angle == other->m_angle && m_depth == other->m_depth &&
         m_strengthType == other->m_strengthType && m_bUse == other->m_bUse;
}

CShape* CSpKiretu::Copy() {
  auto copy = std::make_unique<CSpKiretu>();
  copy->Copy(this);
  return copy.release();
}

void CSpKiretu::Copy(CSpKiretu* source) {
  if (!source || source == this) return;
  m_top = source->m_top;
  m_bottom = source->m_bottom;
  m_angle = source->m_angle;
  m_depth = source->m_depth;
  m_strengthType = source->m_strengthType;
  m_name = source->m_name;
  m_bUse = source->m_bUse;
}

void CSpKiretu::Draw(ViewInf* view, int selected, int from, int to, int mode) {
  if (!view || !view->m_pDC) return;
  if (!m_top.IsValidPoint() || !m_bottom.IsValidPoint() || !m_bUse) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_SOLID, 2, RGB(255, 0, 255));
  CPen* old = dc->SelectObject(&pen);
  view->Line(dc, m_top.x, m_top.y, m_bottom.x, m_bottom.y);
  // The old pen goes back before the local one is destroyed, so the context is not left holding
  // it.
  dc->SelectObject(old);
}
