// The screen of trial circles in a circle search: the stratum polygons of a
// run flattened once into plain arrays, and a test that finds from the circle
// alone, without making any object, that no piece of its lower half inside the
// ground can pass the run's area test (the strata's bottom and sides, the
// lower level limit). Circles it rejects are exactly those the full fitting
// would have cut into nothing or into pieces all of which that test drops;
// whenever the circle passes too near a vertex, an edge or the ends of its
// half to tell, it does not reject, and the full fitting decides.
#pragma once

#include <cstddef>
#include <vector>

#include "core/geometry/dpoint.h"

class CShape;
class CShapeArray;

class CircleScreen {
 public:
  // ground: the ground line the pieces are fitted to; strata: its stratum
  // polygons (both borrowed for the run); bottom, left, right: the strata's
  // extreme points.
  CircleScreen(CShape* ground, CShapeArray* strata, const CDPoint& bottom, const CDPoint& left,
               const CDPoint& right);

  // True when no piece of the circle's lower half can be kept. levelBottom
  // is the lower level limit of the run (NO_VALUE when off).
  bool Rejects(const CDPoint& centre, double r, double levelBottom);

  // How many circles were asked about and how many rejected (for the
  // benchmark).
  long Asked() const { return m_asked; }
  long Rejected() const { return m_rejected; }

 private:
  struct Edge {
    double ax, ay, bx, by;
    double minX, maxX, minY, maxY;
  };
  // Inside some stratum polygon, far enough from every edge to be sure;
  // 0 outside, 1 inside, -1 too near to tell.
  int Inside(double x, double y) const;

  // Near a vertex of the ground line, where the fitting may end a piece.
  bool NearGroundVertex(double x, double y) const;

  // The edges of polygon k are m_edges[m_firstEdge[k]] up to the next one's
  // first.
  std::vector<size_t> m_firstEdge;
  std::vector<CDPoint> m_groundVertices;
  std::vector<Edge> m_edges;
  double m_bottom, m_left, m_right;
  bool m_usable = false;
  std::vector<double> m_angles;  // reused for every circle
  long m_asked = 0;
  long m_rejected = 0;
};
