// Loads: persistence, validation, the share of a load on a slice, the
// drawing line on the ground and the load symbol.
#include "core/section/load.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

namespace {

constexpr double kPi = 3.1415926536;

// Document versions at which the load's layout grew.
constexpr int kVersionFullLayout = 700;  // from here: q2, type, direction, angle, flags
constexpr int kVersionConditions = 766;  // above: the three condition flags
constexpr int kVersionFrameInput = 1145;  // above: the slope-frame input

// Symbol sizes in device units.
constexpr int kShaftBunpu = 5;
constexpr int kShaftSyutyu = 15;
constexpr int kArrowStroke = 5;
// Spacing of the intermediate ticks of the symbol (m), and an upper bound on
// their number: validated coordinates span at most 20000 m (40000 ticks), so
// the bound only stops a drawing line built from absurd unvalidated values.
constexpr double kTickStep = 0.5;
constexpr int kMaxTicks = 50000;

bool Has(double v) { return v != NO_VALUE; }

double ToRadian(double degree) { return degree / 180.0 * kPi; }

// A value kept and rounded when it lies in [lo, hi], otherwise no value.
double InRange(double v, double lo, double hi, int code) {
  if (!Has(v)) return v;
  if (v >= lo && v <= hi) return CUnitFilter::RoundUnit(v, code);
  return NO_VALUE;
}

bool HasLine(CShape* ground) { return ground && ground->GetSize() >= 2; }

// A copy of the ground running from left to right.
std::unique_ptr<CShape> LeftToRightCopy(CShape* ground) {
  const bool reversed = !(ground->GetFirstPt()->x < ground->GetLastPt()->x);
  return std::unique_ptr<CShape>(reversed ? ground->RevCopy() : ground->Copy());
}

bool HasTopAt(CShape* ground, double x) {
  int index = -1;
  double y = NO_VALUE;
  return ground->GetMaxY(x, index, y);
}

// The highest point of the line at x, and the segment holding it; -1 when
// the line has no height at x.
int PointOnLine(CShape* line, double x, CDPoint& p) {
  int index = -1;
  double y = NO_VALUE;
  if (!line->GetMaxY(x, index, y)) return -1;
  p = CDPoint(x, y);
  double distance = 0;
  int segment = -1;
  line->GetOnlineNear(&p, distance, segment);
  return distance < 1e-6 ? segment : -1;
}

// Device offset of length len in direction degree (from +x, counterclockwise);
// up is towards smaller device y on a screen, larger y when printing.
CPoint DeviceOffset(const ViewInf* view, double len, double degree) {
  const double r = ToRadian(degree);
  const double dx = len * std::cos(r);
  const double dy = len * std::sin(r);
  return CPoint(static_cast<int>(dx), static_cast<int>(view->m_bPrint ? dy : -dy));
}

}  // namespace

CSpKaju::CSpKaju() { m_name = "荷重"; }

CSpKaju::~CSpKaju() = default;

// ---- Persistence ----

void CSpKaju::Serialize(CArchive& ar) {
  const int version = _talGetDocVer();
  if (version < kVersionFullLayout) {
    Serialize7(ar);
    return;
  }
  if (ar.IsStoring()) {
    ar << m_name << m_q1 << m_q2 << m_x1 << m_x2;
    ar << static_cast<std::int32_t>(m_type) << static_cast<std::int32_t>(m_dirType) << m_angle;
    ar << static_cast<std::int32_t>(m_bAddT) << static_cast<std::int32_t>(m_bAddS);
    // Written under the same test as they are read, so that a file written
    // for an older version reads back in that version.
    if (version > kVersionConditions) {
      for (int flag : m_bCase) ar << static_cast<std::int32_t>(flag);
    }
    if (version > kVersionFrameInput) m_waku.Serialize(ar);
    return;
  }
  std::int32_t type = 0;
  std::int32_t dir = 0;
  std::int32_t addT = 1;
  std::int32_t addS = 1;
  ar >> m_name >> m_q1 >> m_q2 >> m_x1 >> m_x2;
  ar >> type >> dir >> m_angle >> addT >> addS;
  m_type = type;
  m_dirType = dir;
  m_bAddT = addT;
  m_bAddS = addS;
  for (int& flag : m_bCase) flag = 1;
  if (version > kVersionConditions) {
    for (int& flag : m_bCase) {
      std::int32_t v = 1;
      ar >> v;
      flag = v;
    }
  }
  if (version > kVersionFrameInput)
    m_waku.Serialize(ar);
  else
    m_waku.Init();
}

void CSpKaju::Serialize7(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_name << m_q1 << m_x1 << m_x2;
    return;
  }
  ar >> m_name >> m_q1 >> m_x1 >> m_x2;
  // The old layout knew vertical distributed loads only.
  m_q2 = m_q1;
  m_type = TYPE_BUNPU;
  m_dirType = DIR_VERTICAL;
  m_bAddT = 1;
  m_bAddS = 1;
  for (int& flag : m_bCase) flag = 1;
  m_waku.Init();
}

// ---- Settings ----

bool CSpKaju::IsValidSettings() const {
  if (m_dirType == DIR_ANGLE && !Has(m_angle)) return false;
  if (IsBunpu()) return Has(m_q1) && Has(m_q2) && Has(m_x1) && Has(m_x2) && m_x1 != m_x2;
  if (IsSyutyu()) return Has(m_q1) && Has(m_x1);
  return false;
}

bool CSpKaju::IsEmptyShape() { return !IsValidSettings(); }

bool CSpKaju::IsStage(int stage) const {
  if (stage == -1) return true;
  if (stage < 0 || stage > 4) return false;
  return m_bStage[stage] != 0;
}

void CSpKaju::SwapBunpuX() {
  // A range with one end not entered yet is left as typed (no value is no abscissa).
  if (!IsBunpu() || m_x1 == NO_VALUE || m_x2 == NO_VALUE || !(m_x1 > m_x2)) return;
  std::swap(m_x1, m_x2);
  std::swap(m_q1, m_q2);
}

double CSpKaju::GetSyutyuAngle() const {
  switch (m_dirType) {
    case DIR_RIGHT: return 90.0;
    case DIR_LEFT: return -90.0;
    case DIR_ANGLE: return m_angle;
    default: return 0.0;
  }
}

double CSpKaju::GetFlatAngle() const {
  switch (m_dirType) {
    case DIR_VERTICAL: return 90.0;
    case DIR_LEFT: return 180.0;
    case DIR_ANGLE: {
      if (!Has(m_angle)) return 0.0;
      double a = 90.0 - m_angle;
      if (a > 180.0) a -= 360.0;
      return a;
    }
    default: return 0.0;
  }
}

void CSpKaju::ChangeValid() {
  if (IsBunpu()) {
    m_x1 = InRange(m_x1, -9999.999, 9999.999, 33);
    m_x2 = InRange(m_x2, -9999.999, 9999.999, 33);
    m_q1 = InRange(m_q1, 0.01, 999.99, 64);
    m_q2 = InRange(m_q2, 0.01, 999.99, 64);
  } else if (IsSyutyu()) {
    m_x1 = InRange(m_x1, -9999.999, 9999.999, 33);
    m_q1 = InRange(m_q1, 0.01, 999.99, 64);
    if (m_dirType == DIR_ANGLE) m_angle = InRange(m_angle, -180.0, 180.0, 62);
  }
}

// ---- Share on a slice ----

bool CSpKaju::CalcQ(bool mirror, double xl, double xr, double width, double alpha, tagKAJU& out, int stage) {
  if (!IsValidSettings() || !IsStage(stage)) return false;
  out = tagKAJU();
  if (!IsInRange(xl, xr)) return false;

  double p;
  if (IsBunpu()) {
    double q;
    if (m_q1 == m_q2) {
      q = m_q1;
      out.qLeft = out.qRight = q;
    } else {
      // x1 differs from x2: a valid distributed load has a range.
      out.qLeft = m_q1 + (xl - m_x1) / (m_x2 - m_x1) * (m_q2 - m_q1);
      out.qRight = m_q1 + (xr - m_x1) / (m_x2 - m_x1) * (m_q2 - m_q1);
      q = (out.qLeft + out.qRight) / 2.0;
    }
    p = q * width;
  } else {
    p = m_q1;
    out.Q = m_q1;
    out.angle = GetFlatAngle();
  }

  double theta = GetFlatAngle();
  if (!mirror) theta = theta >= 0 ? 180.0 - theta : -(theta + 180.0);
  const double a = theta / 180.0 * kPi;

  out.H = p * std::cos(a);
  out.VS = p * std::sin(a);
  out.VT = p * std::sin(a);
  out.N = p * std::sin(a - alpha);
  out.T = p * std::cos(a - alpha);
  if (m_bAddT == 0) out.T = out.VT = 0.0;
  if (m_bAddS == 0) out.N = out.VS = 0.0;

  out.H = CUnitFilter::RoundUnit(out.H, 64);
  out.VS = CUnitFilter::RoundUnit(out.VS, 64);
  out.VT = CUnitFilter::RoundUnit(out.VT, 64);
  out.N = CUnitFilter::RoundUnit(out.N, 64);
  out.T = CUnitFilter::RoundUnit(out.T, 64);
  return true;
}

// ---- Position on the ground ----

bool CSpKaju::IsShapeKaju(CShape* ground) {
  if (!HasLine(ground) || m_q1 == 0) return false;
  if (IsBunpu()) {
    if (m_x1 == m_x2) return false;
    const double xa = std::min(m_x1, m_x2);
    const double xb = std::max(m_x1, m_x2);
    std::unique_ptr<CShape> g = LeftToRightCopy(ground);
    return HasTopAt(g.get(), xa) && HasTopAt(g.get(), xb);
  }
  if (IsSyutyu()) {
    std::unique_ptr<CShape> g(ground->Copy());
    return HasTopAt(g.get(), m_x1);
  }
  return false;
}

void CSpKaju::SetDrawingData(CShape* ground, double yOffset, int stage) {
  DeleteAll();
  if (!IsValidSettings() || !IsStage(stage) || m_q1 == 0) return;
  std::vector<CDPoint> line;

  if (IsBunpu()) {
    const double xa = std::min(m_x1, m_x2);
    const double xb = std::max(m_x1, m_x2);
    if (!HasLine(ground)) {
      line.emplace_back(xa, 0.0);
      line.emplace_back(xb, 0.0);
    } else {
      std::unique_ptr<CShape> g = LeftToRightCopy(ground);
      const int n = g->GetSize();
      CDPoint b;
      CDPoint e;
      int ib = PointOnLine(g.get(), xa, b);
      int ie = PointOnLine(g.get(), xb, e);
      if (ib == -1) {
        // The load starts beyond the ground: from the ground's first vertex
        // when the load starts left of it.
        const CDPoint* first = g->GetFirstPt();
        if (first->x >= xa) {
          b = CDPoint(first->x, first->y);
          ib = 0;
        } else {
          b = CDPoint(xa, 0.0);
        }
      }
      if (ie == -1) {
        const CDPoint* last = g->GetLastPt();
        if (xb >= last->x) {
          e = CDPoint(last->x, last->y);
          ie = n - 1;
        } else {
          e = CDPoint(xb, 0.0);
        }
      }
      line.push_back(b);
      for (int i = ib + 1; i <= ie && i < n; ++i) line.emplace_back(g->GetAt(i)->x, g->GetAt(i)->y);
      line.push_back(e);
    }
  } else if (IsSyutyu()) {
    if (!HasLine(ground)) {
      line.emplace_back(m_x1, 0.0);
    } else {
      std::unique_ptr<CShape> g(ground->Copy());
      CDPoint p;
      if (PointOnLine(g.get(), m_x1, p) == -1) {
        const CDPoint* first = g->GetFirstPt();
        p = first->x >= m_x1 ? CDPoint(first->x, first->y) : CDPoint(m_x1, 0.0);
      }
      line.push_back(p);
    }
  }
  for (const CDPoint& p : line) Add(p.x, p.y + yOffset);
}

// ---- Symbol ----

void CSpKaju::Draw(ViewInf* view, int selected, int from, int to, int mode) {
  if (!view || !view->m_pDC || !IsValidSettings() || GetSize() == 0) return;
  double phi;
  switch (m_dirType) {
    case DIR_VERTICAL: phi = 90.0; break;
    case DIR_RIGHT: phi = 0.0; break;
    case DIR_LEFT: phi = 180.0; break;
    case DIR_ANGLE:
      if (!Has(m_angle)) return;
      phi = 90.0 - m_angle;
      break;
    default: return;
  }
  CDC* dc = view->m_pDC;
  CPen pen(PS_SOLID, selected ? 2 : 1, RGB(0, 180, 0));
  CPen* old = dc->SelectObject(&pen);

  const CPoint shaft = DeviceOffset(view, IsBunpu() ? kShaftBunpu : kShaftSyutyu, phi);
  auto tick = [&](const CDPoint* p) {
    const CPoint d = view->LPtoDP(p);
    dc->MoveTo(d);
    dc->LineTo(d + shaft);
  };

  std::vector<CPoint> top;
  top.reserve(static_cast<size_t>(GetSize()));
  for (CDPoint* p : m_points) top.push_back(view->LPtoDP(p) + shaft);

  const CDPoint* first = GetFirstPt();
  const CDPoint* last = GetLastPt();
  tick(first);

  // Intermediate ticks every half metre along the line.
  const double x0 = first->x;
  for (int k = 1; k <= kMaxTicks; ++k) {
    const double x = x0 + kTickStep * k;
    if (k > 1 && !(x < last->x)) break;
    CDPoint upper(x, 9999.99);
    CDPoint lower(x, -9999.99);
    CDPoint hit;
    if (GetCrossPoint(&upper, &lower, &hit, 0)) {
      tick(&hit);
      continue;
    }
    const int probeX = view->LPtoDP(&upper).x;
    for (CDPoint* p : m_points) {
      if (view->LPtoDP(p).x == probeX) {
        tick(p);
        break;
      }
    }
  }

  if (IsBunpu()) {
    tick(last);
  } else {
    const CPoint d = view->LPtoDP(first);
    for (double side : {-45.0, 45.0}) {
      dc->MoveTo(d);
      dc->LineTo(d + DeviceOffset(view, kArrowStroke, phi + side));
    }
  }

  dc->Polyline(top.data(), static_cast<int>(top.size()));
  dc->SelectObject(old);
}

// ---- Copy and comparison ----

CShape* CSpKaju::Copy() {
  auto copy = std::make_unique<CSpKaju>();
  copy->Copy(this);
  copy->CopyPoints(this);
  return copy.release();
}

void CSpKaju::Copy(CSpKaju* source) {
  if (!source || source == this) return;
  m_name = source->m_name;
  m_q1 = source->m_q1;
  m_q2 = source->m_q2;
  m_x1 = source->m_x1;
  m_x2 = source->m_x2;
  m_type = source->m_type;
  m_dirType = source->m_dirType;
  m_angle = source->m_angle;
  m_bAddT = source->m_bAddT;
  m_bAddS = source->m_bAddS;
  for (int i = 0; i < 3; ++i) m_bCase[i] = source->m_bCase[i];
  for (int i = 0; i < 5; ++i) m_bStage[i] = source->m_bStage[i];
  m_waku = source->m_waku;
}

bool CSpKaju::IsSame(CSpKaju* other) {
  if (!other) return false;
  if (m_name != other->m_name) return false;
  if (m_q1 != other->m_q1 || m_q2 != other->m_q2 || m_x1 != other->m_x1 || m_x2 != other->m_x2) return false;
  if (m_type != other->m_type || m_dirType != other->m_dirType || m_angle != other->m_angle) return false;
  if (m_bAddT != other->m_bAddT || m_bAddS != other->m_bAddS) return false;
  for (int i = 0; i < 3; ++i)
    if (m_bCase[i] != other->m_bCase[i]) return false;
  for (int i = 0; i < 5; ++i)
    if (m_bStage[i] != other->m_bStage[i]) return false;
  return m_waku.IsSame(&other->m_waku);
}
