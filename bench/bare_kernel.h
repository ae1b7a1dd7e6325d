// A bare ordinary-method (Fellenius) slip-circle kernel, the yardstick of the
// search benchmark: plain arrays, no objects per circle, no rounding. It
// uses the slice geometry of the program's slices (trapezoid layers between
// the section lines at the slice edges, the circular segment below the chord,
// the inclination at the slice's centroid, the arc length, pore pressure from
// the mean water depth over the base) with the same slice boundaries
// (stratum vertices and crossings, water-line vertices and crossings, the
// ends of the mass and of distributed loads, a regular spacing under the arc)
// and the same trial set (the piece filters at the model's edges and bottom).
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bare {

struct Pt {
  double x, y;
};

// One stratum: the band between the level below it and the level of the
// stratum above (or the ground), under the ground line.
// The y of a polyline at x (clamped to its ends).
double PolyY(const std::vector<Pt>& p, double x);

// Crossings of the circle with the segment a-b on the lower half circle:
// add(x) for each.
template <class F>
void CircleSegment(double cx, double cy, double r, Pt a, Pt b, F&& add) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double fx = a.x - cx, fy = a.y - cy;
  const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - r * r;
  const double D = B * B - 4 * A * C;
  if (A == 0 || D < 0) return;
  const double s = std::sqrt(D);
  for (double t : {(-B - s) / (2 * A), (-B + s) / (2 * A)}) {
    if (t < 0 || t > 1) continue;
    const double y = a.y + t * dy;
    if (y <= cy) add(a.x + t * dx);
  }
}

struct Stratum {
  double lower;  // elevation of its bottom
  double gammaT, gammaSat, c, phiDeg;
};

struct Load {  // a vertical distributed load from x1 to x2
  double x1, x2, q1, q2;
};

struct Section {
  std::vector<Pt> ground;      // left to right
  std::vector<Stratum> strata;  // top to bottom
  std::vector<Pt> water;       // left to right; empty for none
  std::vector<Load> loads;
  double gammaW = 9.81;
  double kh = 0;          // horizontal seismic coefficient; 0 for none
  double regular = 2.0;   // regular slice spacing under the arc
};

struct Trials {
  double x0, x1, dx, y0, y1, dy, r0, r1, dr;
};

struct Result {
  long circles = 0;   // circles tried
  long stored = 0;    // circles that gave a mass
  double minFs = 9e32;
  double checksum = 0;  // sum of every Fs, so nothing is optimised away
};

// Runs every circle of the trial set; the buffers are reused across calls.
class Kernel {
 public:
  explicit Kernel(const Section& s);
  Result Run(const Trials& t);
  // The safety factor of one circle, or a negative value when it gives no
  // mass that the search would keep.
  double Circle(double cx, double cy, double r, double* fsQuake);

 private:
  double GroundY(double x) const;
  double WaterY(double x) const;
  double StratumTop(std::size_t k, double x) const;

  Section m_s;
  double m_left, m_right, m_bottom;
  std::vector<double> m_xs;  // slice boundaries of the circle
};

}  // namespace bare
