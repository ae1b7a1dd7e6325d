#include "core/geometry/dpoint.h"

#include <climits>
#include <cmath>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"

namespace {

constexpr double kSameDistance = 0.0001;

// Device units from a double, truncated toward zero; values beyond the int
// range (an unset point drawn without a view) are held at its edge, short of
// the marker's size so the corners stay representable.
int ToDevice(double v) {
  constexpr double kLimit = static_cast<double>(INT_MAX - 8);
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return INT_MAX - 8;
  if (v <= -kLimit) return -(INT_MAX - 8);
  return static_cast<int>(v);
}

}  // namespace

CDPoint::CDPoint(CPoint p) : x(p.x), y(p.y), flag(0) {}

CDPoint::CDPoint(const CDPoint* p) : x(p->x), y(p->y), flag(p->flag) {}

void CDPoint::Init() {
  x = NO_VALUE;
  y = NO_VALUE;
  flag = 0;
}

void CDPoint::SetData(double px, double py, int f) {
  x = px;
  y = py;
  flag = f;
}

CDPoint& CDPoint::operator=(const CPoint& p) {
  x = p.x;
  y = p.y;
  flag = 0;
  return *this;
}

bool IsNearerThan(double dx, double dy, double d) {
  // The distance is at least the larger component, so such an offset is not
  // nearer; only the rest needs the (slow) exact distance.
  if (!(d > 0) || std::fabs(dx) >= d || std::fabs(dy) >= d) return false;
  return std::hypot(dx, dy) < d;
}

int CDPoint::operator==(const CDPoint& p) const { return IsNearerThan(x - p.x, y - p.y, kSameDistance) ? 1 : 0; }

int CDPoint::operator!=(const CDPoint& p) const {
  const double dx = x - p.x, dy = y - p.y;
  if (std::fabs(dx) >= kSameDistance || std::fabs(dy) >= kSameDistance) return 1;
  return std::hypot(dx, dy) >= kSameDistance ? 1 : 0;
}

CDPoint CDPoint::operator+(const CDPoint& p) const { return CDPoint(x + p.x, y + p.y); }

CDPoint CDPoint::operator-(const CDPoint& p) const { return CDPoint(x - p.x, y - p.y); }

CDPoint CDPoint::operator*(double k) const { return CDPoint(x * k, y * k); }

CDPoint CDPoint::operator/(double k) const { return CDPoint(x / k, y / k); }

bool CDPoint::IsValidPoint() const { return x != NO_VALUE && y != NO_VALUE; }

void CDPoint::Draw(CDC* dc, ViewInf* view, bool large) const {
  if (dc == nullptr) return;
  int px;
  int py;
  if (view != nullptr) {
    CPoint p = view->LPtoDP(this);
    px = p.x;
    py = p.y;
  } else {
    px = ToDevice(x);
    py = ToDevice(y);
  }
  if (large)
    dc->Rectangle(px - 3, py - 3, px + 4, py + 4);
  else
    dc->Rectangle(px - 2, py - 2, px + 2, py + 2);
}
