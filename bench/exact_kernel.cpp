/*
 * Works out a slope's safety factor for trial circles by cutting the sliding mass into vertical
 * slices and summing resisting and driving forces, with slice quantities rounded as they arise.
 * Run steps through the grid of centres and radii and hands each positive radius to Circle, which
 * finds the mass, gathers the slice boundaries, then walks the slices from left to right.
 * Crossings and the slice buffers are members reused from circle to circle, so one Kernel cannot
 * serve two threads at once. The section needs at least one ground point and one stratum.
 */
#include "bench/exact_kernel.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/unit_round.h"

namespace exact {

namespace {

constexpr double kSameExactX = 1e-5;
// Low enough to drop out of the later min and max: with no water the dry part of a layer keeps its
// full thickness and the wet part becomes 0. It is assigned, not computed, so testing it with ==
// is exact.
constexpr double kMissed = -1e300;
// The unit rules of the slice quantities.
constexpr int kArea = 1, kWidth = 5, kSafety = 13, kThickness = 19, kBaseLength = 22, kNormal = 24, kResist = 28,
              kDrive = 29, kPoreWater = 31, kWeight = 32;

double ExactRound(double v, int code) { return unit_round::Round(v, code); }

}  // namespace

Kernel::Kernel(const Section& s) : m_s(s) {
  m_left = s.ground.front().x;
  m_right = s.ground.back().x;
  m_bottom = 1e300;
  for (const Polygon& p : s.strata)
    for (const bare::Pt& v : p.ring) m_bottom = std::min(m_bottom, v.y);
  m_xs.reserve(256);
  m_cross.reserve(16);
  const std::size_t n = s.strata.size();
  m_topL.resize(n);
  m_botL.resize(n);
  m_topR.resize(n);
  m_botR.resize(n);
}

double Kernel::GroundY(double x) const { return bare::PolyY(m_s.ground, x); }
double Kernel::WaterY(double x) const { return m_s.water.empty() ? kMissed : bare::PolyY(m_s.water, x); }

int Kernel::Crossings(std::size_t k, double x) {
  m_cross.clear();
  const std::vector<bare::Pt>& ring = m_s.strata[k].ring;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const bare::Pt a = ring[i], b = ring[(i + 1) % ring.size()];
    // The half-open ranges count a vertex between two edges running the same way once: for
    // (0,0)-(4,2)-(10,5) at x = 4 only the second edge matches. Vertical edges match neither
    // range, so b.x - a.x is not 0 here.
    if ((a.x <= x && x < b.x) || (b.x <= x && x < a.x)) m_cross.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
  }
  std::sort(m_cross.begin(), m_cross.end(), [](double p, double q) { return p > q; });
  return static_cast<int>(m_cross.size());
}

double Kernel::Circle(double cx, double cy, double r, double* fsQuake) {
  auto arcY = [&](double x) {
    const double d = r * r - (x - cx) * (x - cx);
    return cy - std::sqrt(d > 0 ? d : 0);
  };
  // The mass, as the bare kernel finds it.
  double a = cx - r, b = cx + r;
  // Crossings past the sixteenth are dropped; bounds has 18 places for these and the circle's two
  // ends.
  double cross[16];
  int n = 0;
  for (std::size_t i = 0; i + 1 < m_s.ground.size(); ++i)
    bare::CircleSegment(cx, cy, r, m_s.ground[i], m_s.ground[i + 1], [&](double x) {
      if (n < 16) cross[n++] = x;
    });
  std::sort(cross, cross + n);
  double bounds[18];
  int m = 0;
  bounds[m++] = a;
  for (int i = 0; i < n; ++i) bounds[m++] = cross[i];
  bounds[m++] = b;
  // The first piece from the left whose middle has the arc under the ground is the mass. With flat
  // ground at 0, centre (10, 3) and r = 5, the bounds 5, 6, 14, 15 give the piece 6 to 14.
  bool found = false;
  for (int i = 0; i + 1 < m; ++i) {
    const double xm = (bounds[i] + bounds[i + 1]) / 2;
    if (arcY(xm) < GroundY(xm) && bounds[i + 1] - bounds[i] > kSameExactX) {
      a = bounds[i];
      b = bounds[i + 1];
      found = true;
      break;
    }
  }
  if (!found) return -1;
  // The circle's lowest point counts only if it lies within the mass; otherwise the lower end
  // does.
  const double low = (cx > a && cx < b) ? cy - r : std::min(arcY(a), arcY(b));
  if (low < m_bottom + 0.01 || a < m_left + 0.01 || b > m_right - 0.01) return -1;

  // Slice boundaries: the ground's vertices, the polygons' vertices under
  // the ground and over the arc and their edges' crossings with the circle,
  // the water line's, the loads' ends, the regular spacing.
  std::vector<double>& xs = m_xs;
  xs.clear();
  auto within = [&](double x) { return x >= a && x <= b; };
  xs.push_back(a);
  xs.push_back(b);
  for (const bare::Pt& p : m_s.ground)
    if (within(p.x)) xs.push_back(p.x);
  for (const Polygon& poly : m_s.strata)
    for (std::size_t i = 0; i < poly.ring.size(); ++i) {
      const bare::Pt p = poly.ring[i], q = poly.ring[(i + 1) % poly.ring.size()];
      if (within(p.x) && p.y >= arcY(p.x) && p.y <= GroundY(p.x)) xs.push_back(p.x);
      bare::CircleSegment(cx, cy, r, p, q, [&](double x) {
        if (within(x)) xs.push_back(x);
      });
    }
  for (std::size_t i = 0; i < m_s.water.size(); ++i) {
    const bare::Pt p = m_s.water[i];
    if (within(p.x) && arcY(p.x) <= p.y) xs.push_back(p.x);
    if (i + 1 < m_s.water.size())
      bare::CircleSegment(cx, cy, r, p, m_s.water[i + 1], [&](double x) {
        if (within(x)) xs.push_back(x);
      });
  }
  for (const bare::Load& l : m_s.loads) {
    if (within(l.x1)) xs.push_back(l.x1);
    if (within(l.x2)) xs.push_back(l.x2);
  }
  std::sort(xs.begin(), xs.end());
  std::size_t kept = 0;
  // Each value is compared with the last one kept, not with its neighbour: of 0, 0.000006 and
  // 0.000012 only the middle one goes.
  for (std::size_t i = 1; i < xs.size(); ++i)
    if (!(xs[i] - xs[kept] < kSameExactX)) xs[++kept] = xs[i];
  xs.resize(kept + 1);
  const std::size_t existing = xs.size();
  // The bound is fixed beforehand because the loop appends to xs, and x0 and x1 are copies because
  // push_back may move the storage. A gap of 5 at spacing 2 gains points at 2 and 4. The spacing
  // must be positive or the inner loop does not end.
  for (std::size_t i = 0; i + 1 < existing; ++i) {
    const double x0 = xs[i], x1 = xs[i + 1];
    if (!(m_s.regular < x1 - x0)) continue;
    for (int k = 1;; ++k) {
      const double x = x0 + k * m_s.regular;
      if (!(x < x1 - kSameExactX)) break;
      xs.push_back(x);
    }
  }
  if (xs.size() > existing) std::sort(xs.begin(), xs.end());

  // Each polygon's extent over a vertical, clipped to the ground and the arc.
  const std::size_t np = m_s.strata.size();
  // Clipping can leave bot above top, for a polygon wholly under the arc for instance; part turns
  // that into thickness 0.
  auto extent = [&](double x, double arc, std::vector<double>& top, std::vector<double>& bot) {
    const double g = GroundY(x);
    for (std::size_t k = 0; k < np; ++k) {
      const int c = Crossings(k, x);
      top[k] = bot[k] = kMissed;
      if (c < 2) continue;
      top[k] = std::min(m_cross.front(), g);
      bot[k] = std::max(m_cross.back(), arc);
    }
  };
  double sumS = 0, sumT = 0, sumSe = 0, sumTe = 0;
  // Fills the right edge first, since each slice begins by swapping right into left; every
  // vertical is then crossed only once.
  extent(xs[0], arcY(xs[0]), m_topR, m_botR);
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const double xL = xs[i], xR = xs[i + 1];
    const double w = ExactRound(xR - xL, kWidth);
    const double yL = arcY(xL), yR = arcY(xR);
    std::swap(m_topL, m_topR);
    std::swap(m_botL, m_botR);
    extent(xR, yR, m_topR, m_botR);
    const double wL = WaterY(xL), wR = WaterY(xR);
    const double xm = (xL + xR) / 2, ym = arcY(xm);
    const double chord = std::hypot(xR - xL, yR - yL);
    // The layers below are trapezoids down to the chord, so the sliver between chord and arc is
    // added apart. For r = 10 and a chord of 10, theta is 1.047, the sliver 9.06 and the base
    // 10.47 before rounding. The min keeps rounding error from pushing asin out of range.
    const double theta = 2 * std::asin(std::min(1.0, chord / (2 * r)));
    const double segArea = ExactRound(r * r / 2 * (theta - std::sin(theta)), kArea);
    const double length = ExactRound(r * theta, kBaseLength);
    double weight = 0, moment = 0;
    std::size_t base = np;
    for (std::size_t k = 0; k < np; ++k) {
      const Polygon& poly = m_s.strata[k];
      // The base takes its strength from the first polygon in list order that reaches the arc or
      // below at both edges, so the order of the strata matters.
      if (base == np && m_botL[k] != kMissed && m_botL[k] <= yL + 1e-9 && m_botR[k] != kMissed &&
          m_botR[k] <= yR + 1e-9)
        base = k;
      if (m_topL[k] == kMissed && m_topR[k] == kMissed) continue;
      for (int wet = 0; wet < 2; ++wet) {
        auto part = [&](double top, double bot, double water) {
          if (top == kMissed) return 0.0;
          // Splits the layer at the water: top 10, bottom 4 and water 6 give 4 dry and 2 wet.
          const double t = wet ? std::min(top, water) : top, bt = wet ? bot : std::max(bot, water);
          return ExactRound(std::max(0.0, t - bt), kThickness);
        };
        const double hL = part(m_topL[k], m_botL[k], wL), hR = part(m_topR[k], m_botR[k], wR);
        if (hL + hR <= 0) continue;
        const double area = ExactRound((hL + hR) * w * 0.5, kArea);
        const double layer = ExactRound((wet ? poly.gammaSat : poly.gammaT) * area, kWeight);
        weight += layer;
        // The lever is the trapezoid's centroid: heights 1 and 3 put it at 7/12 of the width. The
        // skip above keeps the divisor from being 0.
        moment += layer * (xL + (2 * hR + hL) / (3 * (hR + hL)) * w);
      }
    }
    if (base == np) base = np - 1;
    const Polygon& st = m_s.strata[base];
    const double seg = ExactRound((ym < (wL + wR) / 2 ? st.gammaSat : st.gammaT) * segArea, kWeight);
    weight = ExactRound(weight + seg, kWeight);
    moment += seg * xm;
    const double xg = weight > 0 ? moment / weight : xm;
    double load = 0;
    // The intensity at the middle of the overlap times its width is exact for a linear load: 10 to
    // 30 over 0 to 10 gives 20 * 2 = 40 on 4 to 6. A load of no length is skipped before the
    // division.
    for (const bare::Load& l : m_s.loads) {
      const double lo = std::max(xL, l.x1), hi = std::min(xR, l.x2);
      if (hi <= lo) continue;
      load += (l.q1 + (l.q2 - l.q1) * ((lo + hi) / 2 - l.x1) / (l.x2 - l.x1)) * (hi - lo);
    }
    // Positive when the centroid lies left of the centre, so slices on either side of it drive
    // against each other.
    const double sinA = std::clamp((cx - xg) / r, -1.0, 1.0);
    const double cosA = std::sqrt(1 - sinA * sinA);
    double u = 0;
    const double hwL = wL - yL, hwR = wR - yR;
    // Pore water acts only when both ends of the base are at or under the water. The mean head
    // includes the sliver: heads 2 and 4, width 2 and sliver 0.1 give 3.05.
    if (hwL >= 0 && hwR >= 0 && w > 0)
      u = ExactRound(m_s.gammaW * (((hwL + hwR) / 2 * w + segArea) / w) * length, kPoreWater);
    const double tanPhi = std::tan(st.phiDeg / 180 * 3.1415926536);
    const double T = ExactRound((weight + load) * sinA, kDrive), N = ExactRound((weight + load) * cosA, kNormal);
    sumT += T;
    sumS += ExactRound(std::max(0.0, N - u) * tanPhi + st.c * length, kResist);
    // The horizontal force comes from the soil's weight alone, without the loads; it adds to the
    // drive and lessens the normal force.
    if (m_s.kh > 0) {
      const double ne = m_s.kh * weight * sinA;
      sumTe += ExactRound(m_s.kh * weight * cosA, kDrive);
      sumSe += ExactRound(std::max(0.0, ExactRound(N - ne, kNormal) - u) * tanPhi + st.c * length, kResist);
    }
  }
  // Returns before fsQuake is written, as the earlier rejections do, so the caller must set it
  // beforehand.
  if (std::fabs(sumT) < 1e-9) return -1;
  if (fsQuake) *fsQuake = std::fabs(sumT + sumTe) > 1e-9 ? ExactRound(sumSe / (sumT + sumTe), kSafety) : -1;
  return ExactRound(std::fabs(sumS / sumT), kSafety);
}

bare::Result Kernel::Run(const bare::Trials& t) {
  bare::Result out;
  // The half step added to the end keeps the last value in despite accumulated rounding: 0 to 1 by
  // 0.1 runs while below 1.05. Steps must be positive.
  for (double cy = t.y0; cy < t.y1 + t.dy / 2; cy += t.dy)
    for (double cx = t.x0; cx < t.x1 + t.dx / 2; cx += t.dx)
      for (double r = t.r0; r < t.r1 + t.dr / 2; r += t.dr) {
        ++out.circles;
        if (r <= 0) continue;
        double fse = 0;
        const double fs = Circle(cx, cy, r, &fse);
        if (fs < 0) continue;
        ++out.stored;
        out.minFs = std::min(out.minFs, fs);
        out.checksum += fs + fse;
      }
  return out;
}

}  // namespace exact
