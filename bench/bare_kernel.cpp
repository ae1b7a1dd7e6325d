/*
 * Computes slip-circle safety factors by cutting the mass above each arc into vertical slices and
 * dividing the summed resistance by the summed driving force. Run steps through the centres and
 * radii and gives each positive radius to Circle, which finds the mass, filters it, gathers the
 * slice boundaries and sums the slices. A negative result marks a circle that is not counted as
 * stored. Circle refills m_xs on each call, so calls on one Kernel must not overlap.
 */
#include "bench/bare_kernel.h"

#include <algorithm>
#include <cmath>

namespace bare {

namespace {

constexpr double kSameX = 1e-5;

}  // namespace

double PolyY(const std::vector<Pt>& p, double x) {
  // An absent line lies far below any arc, so comparisons with it need no special case.
  if (p.empty()) return -1e300;
  if (x <= p.front().x) return p.front().y;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    if (x <= p[i + 1].x) {
      const Pt a = p[i], b = p[i + 1];
      return b.x == a.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  return p.back().y;
}

// Ground and strata must not be empty, since their end elements are read here.
Kernel::Kernel(const Section& s) : m_s(s) {
  m_left = s.ground.front().x;
  m_right = s.ground.back().x;
  m_bottom = s.strata.back().lower;
  m_xs.reserve(256);
}

double Kernel::GroundY(double x) const { return PolyY(m_s.ground, x); }
double Kernel::WaterY(double x) const { return m_s.water.empty() ? -1e300 : PolyY(m_s.water, x); }

double Kernel::StratumTop(std::size_t k, double x) const {
  const double g = GroundY(x);
  // Where the ground dips below the level above, the ground is the top: with that level at 5 and
  // the ground at 3, the stratum starts at 3.
  return k == 0 ? g : std::min(g, m_s.strata[k - 1].lower);
}

double Kernel::Circle(double cx, double cy, double r, double* fsQuake) {
  auto arcY = [&](double x) {
    // Rounding can put x slightly outside the circle; the root is then taken of 0 instead of a
    // negative number.
    const double d = r * r - (x - cx) * (x - cx);
    return cy - std::sqrt(d > 0 ? d : 0);
  };
  // The mass: from the first crossing of the lower half circle with the
  // ground to the next (or the ends of the half circle).
  double a = cx - r, b = cx + r;
  double cross[16];
  int n = 0;
  for (size_t i = 0; i + 1 < m_s.ground.size(); ++i)
    CircleSegment(cx, cy, r, m_s.ground[i], m_s.ground[i + 1], [&](double x) {
      if (n < 16) cross[n++] = x;
    });
  std::sort(cross, cross + n);
  // The first stretch that lies under the ground.
  double bounds[18];
  int m = 0;
  bounds[m++] = a;
  for (int i = 0; i < n; ++i) bounds[m++] = cross[i];
  bounds[m++] = b;
  bool found = false;
  for (int i = 0; i + 1 < m; ++i) {
    const double xm = (bounds[i] + bounds[i + 1]) / 2;
    // The midpoint decides for the whole stretch, as arc and ground do not cross inside it. The
    // width test skips the empty stretch left when a crossing at a ground vertex is reported by
    // both segments.
    if (arcY(xm) < GroundY(xm) && bounds[i + 1] - bounds[i] > kSameX) {
      a = bounds[i];
      b = bounds[i + 1];
      found = true;
      break;
    }
  }
  if (!found) return -1;
  // The filters at the model's edges and bottom.
  const double low = (cx > a && cx < b) ? cy - r : std::min(arcY(a), arcY(b));
  // The lowest point of the mass is the circle's bottom only if the centre lies over the mass;
  // otherwise it is the lower end of the arc.
  if (low < m_bottom + 0.01 || a < m_left + 0.01 || b > m_right - 0.01) return -1;

  // Slice boundaries.
  std::vector<double>& xs = m_xs;
  xs.clear();
  auto within = [&](double x) { return x >= a && x <= b; };
  xs.push_back(a);
  xs.push_back(b);
  for (const Pt& p : m_s.ground)
    if (within(p.x)) xs.push_back(p.x);
  for (size_t k = 0; k + 1 < m_s.strata.size(); ++k) {
    const double level = m_s.strata[k].lower;
    const double h = r * r - (level - cy) * (level - cy);
    if (level < cy && h > 0) {
      const double s = std::sqrt(h);
      if (within(cx - s)) xs.push_back(cx - s);
      if (within(cx + s)) xs.push_back(cx + s);
    }
    for (size_t i = 0; i + 1 < m_s.ground.size(); ++i) {
      const Pt p = m_s.ground[i], q = m_s.ground[i + 1];
      // Strictly opposite signs also keep the division from meeting a level segment. A vertex
      // exactly on the level is already a boundary.
      if ((p.y - level) * (q.y - level) < 0) {
        const double x = p.x + (level - p.y) * (q.x - p.x) / (q.y - p.y);
        if (within(x) && arcY(x) <= level) xs.push_back(x);
      }
    }
  }
  for (size_t i = 0; i < m_s.water.size(); ++i) {
    const Pt p = m_s.water[i];
    if (within(p.x) && arcY(p.x) <= p.y) xs.push_back(p.x);
    if (i + 1 < m_s.water.size())
      CircleSegment(cx, cy, r, p, m_s.water[i + 1], [&](double x) {
        if (within(x)) xs.push_back(x);
      });
  }
  for (const Load& l : m_s.loads) {
    if (within(l.x1)) xs.push_back(l.x1);
    if (within(l.x2)) xs.push_back(l.x2);
  }
  std::sort(xs.begin(), xs.end());
  size_t kept = 0;
  // Each boundary is compared with the last one kept, so a run of near-equal values leaves its
  // first.
  for (size_t i = 1; i < xs.size(); ++i)
    if (!(xs[i] - xs[kept] < kSameX)) xs[++kept] = xs[i];
  xs.resize(kept + 1);
  // The count is fixed before points are appended, so only the original gaps are divided. With a
  // spacing of 2, a gap from 0 to 5 gains 2 and 4, and one from 0 to 4 gains only 2. The spacing
  // must be positive for the inner loop to end.
  const size_t existing = xs.size();
  for (size_t i = 0; i + 1 < existing; ++i) {
    const double x0 = xs[i], x1 = xs[i + 1];
    if (!(m_s.regular < x1 - x0)) continue;
    for (int k = 1;; ++k) {
      const double x = x0 + k * m_s.regular;
      if (!(x < x1 - kSameX)) break;
      xs.push_back(x);
    }
  }
  if (xs.size() > existing) std::sort(xs.begin(), xs.end());

  // The slices.
  double sumS = 0, sumT = 0, sumSe = 0, sumTe = 0;
  const size_t ns = m_s.strata.size();
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const double xL = xs[i], xR = xs[i + 1], w = xR - xL;
    const double yL = arcY(xL), yR = arcY(xR);
    const double wL = WaterY(xL), wR = WaterY(xR);
    const double xm = (xL + xR) / 2;
    const double ym = arcY(xm);
    // The circular segment below the chord.
    const double chord = std::hypot(w, yR - yL);
    // Half the chord over r is the sine of half the angle; the cap at 1 keeps asin in its domain
    // after rounding.
    const double theta = 2 * std::asin(std::min(1.0, chord / (2 * r)));
    const double segArea = r * r / 2 * (theta - std::sin(theta));
    const double length = r * theta;
    double weight = 0, moment = 0;
    size_t baseStratum = ns - 1;
    for (size_t k = 0; k < ns; ++k) {
      const double lower = m_s.strata[k].lower;
      const double tL = StratumTop(k, xL), tR = StratumTop(k, xR);
      const double bL = std::max(lower, yL), bR = std::max(lower, yR);
      // A base exactly on a level belongs to the stratum above it; one below every level keeps the
      // last stratum.
      if (ym >= lower && ym < (k == 0 ? 1e300 : m_s.strata[k - 1].lower)) baseStratum = k;
      // The part above the water, then the part below it.
      for (int wet = 0; wet < 2; ++wet) {
        const double topL = wet ? std::min(tL, wL) : tL, topR = wet ? std::min(tR, wR) : tR;
        const double botL = wet ? bL : std::max(bL, wL), botR = wet ? bR : std::max(bR, wR);
        const double hL = std::max(0.0, topL - botL), hR = std::max(0.0, topR - botR);
        if (hL + hR <= 0) continue;
        const double area = (hL + hR) / 2 * w;
        const double gamma = wet ? m_s.strata[k].gammaSat : m_s.strata[k].gammaT;
        // Centroid of a trapezoid: heights 0 and 3 over a width of 3 put it 2 from the left edge.
        const double x = xL + (2 * hR + hL) / (3 * (hR + hL)) * w;
        weight += gamma * area;
        moment += gamma * area * x;
      }
    }
    const Stratum& st = m_s.strata[baseStratum];
    const double gSeg = ym < (wL + wR) / 2 ? st.gammaSat : st.gammaT;
    weight += gSeg * segArea;
    moment += gSeg * segArea * xm;
    const double xg = weight > 0 ? moment / weight : xm;
    double load = 0;
    for (const Load& l : m_s.loads) {
      const double lo = std::max(xL, l.x1), hi = std::min(xR, l.x2);
      if (hi <= lo) continue;
      // The load's value at the middle of the overlap gives the exact total of a linear load: 10
      // to 20 over x 0 to 10 is 13 at the middle of 2 to 4, so 26.
      const double q = l.q1 + (l.q2 - l.q1) * ((lo + hi) / 2 - l.x1) / (l.x2 - l.x1);
      load += q * (hi - lo);
    }
    // Positive left of the centre and negative right of it, so slices on the two sides counteract
    // each other in sumT.
    const double sinA = std::clamp((cx - xg) / r, -1.0, 1.0);
    const double cosA = std::sqrt(1 - sinA * sinA);
    double u = 0;
    const double hwL = wL - yL, hwR = wR - yR;
    // Water must reach the arc at both edges, or the slice gets no pore pressure. The result is a
    // force over the arc length, ready to subtract from N.
    if (hwL >= 0 && hwR >= 0 && w > 0) u = m_s.gammaW * (((hwL + hwR) / 2 * w + segArea) / w) * length;
    const double tanPhi = std::tan(st.phiDeg / 180 * 3.1415926536);
    const double T = (weight + load) * sinA, N = (weight + load) * cosA;
    sumT += T;
    // Uplift beyond N removes the friction but never eats into the cohesion.
    sumS += std::max(0.0, N - u) * tanPhi + st.c * length;
    // The seismic force acts on the slice's weight alone, without the distributed load.
    if (m_s.kh > 0) {
      const double ne = m_s.kh * weight * sinA;
      sumTe += m_s.kh * weight * cosA;
      sumSe += std::max(0.0, N - ne - u) * tanPhi + st.c * length;
    }
  }
  if (std::fabs(sumT) < 1e-9) return -1;
  // With kh at 0 the seismic sums stay 0, so 0 is written here.
  if (fsQuake) *fsQuake = std::fabs(sumT + sumTe) > 1e-9 ? sumSe / (sumT + sumTe) : -1;
  return std::fabs(sumS / sumT);
}

Result Kernel::Run(const Trials& t) {
  Result out;
  // The half step past the end keeps the last value despite rounding: 0 to 1 by 0.25 runs to below
  // 1.125 and gives five values.
  for (double cy = t.y0; cy < t.y1 + t.dy / 2; cy += t.dy)
    for (double cx = t.x0; cx < t.x1 + t.dx / 2; cx += t.dx) {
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
    }
  return out;
}

}  // namespace bare
