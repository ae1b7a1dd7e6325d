// The bare kernel's loop (bare_kernel.h) with the arithmetic an exact result
// cannot go without: the strata as the section's polygons (each slice edge
// crossed with every polygon's edges, the layers of each polygon between the
// crossings under the ground and over the arc) and every quantity of a slice
// and of the sums rounded by the program's unit rules, as the slices of the
// search round them (width, thickness, area, weight, base length, pore-water
// force, normal, resisting and driving forces, the safety factor). It stores
// nothing per circle and makes no object: what exact results cost at best.
#pragma once

#include <cstddef>
#include <vector>

#include "bench/bare_kernel.h"

namespace exact {

struct Polygon {
  std::vector<bare::Pt> ring;  // closed implicitly
  double gammaT, gammaSat, c, phiDeg;
};

struct Section {
  std::vector<bare::Pt> ground;  // left to right
  std::vector<Polygon> strata;
  std::vector<bare::Pt> water;   // left to right; empty for none
  std::vector<bare::Load> loads;
  double gammaW = 9.81;
  double kh = 0;
  double regular = 2.0;
};

class Kernel {
 public:
  explicit Kernel(const Section& s);
  bare::Result Run(const bare::Trials& t);
  // The rounded safety factor of one circle, or a negative value when it
  // gives no mass the search would keep.
  double Circle(double cx, double cy, double r, double* fsQuake);

 private:
  double GroundY(double x) const;
  double WaterY(double x) const;
  // The crossings of the vertical at x with polygon k's edges, into m_cross
  // (sorted, top down); their number.
  int Crossings(std::size_t k, double x);

  Section m_s;
  double m_left, m_right, m_bottom;
  std::vector<double> m_xs;
  std::vector<double> m_cross;
  // Per polygon: its upper and lower crossing at the slice's left and right
  // edge (lowest first crossing pair), -1e300 when the vertical misses it.
  std::vector<double> m_topL, m_botL, m_topR, m_botR;
};

}  // namespace exact
