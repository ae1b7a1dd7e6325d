// CShape: crossings and combination. The nearest crossing of a segment or a
// ray with a shape, all crossings of two shapes, the crossings of a vertical
// strip for the slices, the insertion of crossing and shared points (the nodes
// from which stratum polygons are traced), the removal of near-duplicate
// vertices, stretching line ends onto their neighbours, splitting at nodes,
// cutting a polygon with a line, the upper outline of a polygon, the stretches
// where one line leaves another, the lower envelope of two lines and the line
// parallel to a shape at a distance.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/strip_line.h"
#include "core/section/ground_line.h"
#include "core/stability/devy.h"

namespace {

// The first end of segment a-b that equals an end of segment c-d (a before b,
// c before d): mine is that end of a-b, theirs the equal end of c-d; both stay
// null when the segments share no end.
void FindSharedEnd(CDPoint* a, CDPoint* b, CDPoint* c, CDPoint* d, CDPoint*& mine, CDPoint*& theirs) {
  if (*a == *c) {
    mine = a, theirs = c;
  } else if (*a == *d) {
    mine = a, theirs = d;
  } else if (*b == *c) {
    mine = b, theirs = c;
  } else if (*b == *d) {
    mine = b, theirs = d;
  }
}

// The far side of the not-set range: the start value of minimum searches.
constexpr double kBig = 9e32;
// Result of CrossLL for a crossing that lies on both segments.
constexpr int kProperCrossing = 3;
// Two points closer than this are the same vertex.
constexpr double kSamePoint = 0.0001;
// Longest stretch of a line end onto a neighbouring line (m).
constexpr double kStretchLimit = 2.0;

// A working copy of a shape through its own Copy; a plain copy of the
// vertices when its class cannot make one.
std::unique_ptr<CShape> WorkCopy(CShape* s) {
  CShape* c = s->Copy();
  if (!c) {
    c = new CShape;
    c->CopyPoints(s);
  }
  return std::unique_ptr<CShape>(c);
}

// The nearest proper crossing of segment a-b with the segments of s.
bool NearestCrossing(CShape* s, CDPoint* a, CDPoint* b, CDPoint& out, double tol) {
  double best = kBig;
  bool found = false;
  for (int i = 0; i + 1 < s->GetSize(); ++i) {
    CDPoint x;
    if (CrossLL(tol, a, b, s->GetAt(i), s->GetAt(i + 1), x) != kProperCrossing) continue;
    double d = Hypot(a, &x);
    if (d < best) {
      best = d;
      out = x;
      found = true;
    }
  }
  return found;
}

// Distance of p from the line of s (+9e32 for a shape of fewer than two vertices).
double DistanceFrom(CShape* s, CDPoint* p) {
  double d;
  int k;
  s->GetOnlineNear(p, d, k);
  return d;
}

// The vertices of line with, inserted into each segment, the vertices of
// other that lie on it: where the two lines run together over part of a
// segment, that part becomes a segment of its own.
std::vector<CDPoint> SplitAtVerticesOf(CShape* line, CShape* other) {
  std::vector<CDPoint> out;
  const int n = line->GetSize();
  for (int i = 0; i < n; ++i) {
    const CDPoint a = *line->GetAt(i);
    out.push_back(a);
    if (i + 1 == n) break;
    const CDPoint b = *line->GetAt(i + 1);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0) continue;
    std::vector<std::pair<double, CDPoint>> inside;
    for (int k = 0; k < other->GetSize(); ++k) {
      const CDPoint q = *other->GetAt(k);
      const double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2;
      if (t <= 1e-9 || t >= 1 - 1e-9) continue;
      const double ex = a.x + t * dx - q.x, ey = a.y + t * dy - q.y;
      if (std::sqrt(ex * ex + ey * ey) <= 1e-5) inside.emplace_back(t, q);
    }
    std::sort(inside.begin(), inside.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [t, q] : inside) out.push_back(q);
  }
  return out;
}

}  // namespace

// ---- Crossings of a segment or a ray ----

bool CShape::GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, double tol) {
  CDPoint x;
  if (!NearestCrossing(this, a, b, x, tol)) return false;
  if (out) *out = x;
  return true;
}

bool CShape::GetCrossPoint(CDPoint* p, double angle, CDPoint* out, double tol) {
  CDPoint q(p->x + 1000.0 * std::cos(angle), p->y + 1000.0 * std::sin(angle));
  return GetCrossPoint(p, &q, out, tol);
}

bool CShape::CheckCross(CDPoint* a, CDPoint* b, CDPoint& out) { return NearestCrossing(this, a, b, out, 0); }

// ---- All crossings of two shapes ----

int CShape::GetCrossPointArray(CShape* other, CShape* out, double tol) {
  if (!out) return 0;
  out->DeleteAll();
  if (!other) return 0;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    for (int j = 0; j + 1 < other->GetSize(); ++j) {
      CDPoint x;
      if (CrossLL(tol, other->GetAt(j), other->GetAt(j + 1), GetAt(i), GetAt(i + 1), x) == kProperCrossing)
        out->Add(x.x, x.y);
    }
  }
  out->SortX(true);
  out->DelSamePoint(kSamePoint);
  return out->GetSize();
}

// ---- Crossing abscissae and the strip of a slice ----

int CShape::GetCrossX(CDPoint* a, CDPoint* b, CPtrArray* list, int* counter, CShape* limit) {
  if (!list) return 0;
  std::vector<double> xs;
  const int added = AppendCrossX(a, b, &xs, limit);
  for (double x : xs) PutCrossX(list, counter, x);
  return added;
}

int CShape::AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape* limit) {
  int added = 0;
  for (int i = 0; i + 1 < GetSize(); ++i) {
    CDPoint x;
    if (CrossLL(1e-5, a, b, GetAt(i), GetAt(i + 1), x) != kProperCrossing) continue;
    if (limit) {
      // Only crossings at or above the limiting line count.
      double y = limit->GetY(x.x);
      if (y == NO_VALUE || x.y < y) continue;
    }
    out->push_back(x.x);
    ++added;
  }
  return added;
}

int CShape::GetDEVYArray(CPtrArray* list, double x1, double x2, double yMin) {
  if (!list) return 0;
  // The entries already in the list belong to the caller.
  list->RemoveAll();
  for (int i = 0; i + 1 < GetSize(); ++i) {
    double left = 0, right = 0;
    if (!strip_line::Across(GetAt(i), GetAt(i + 1), x1, x2, yMin, &left, &right)) continue;
    auto line = std::make_unique<DEVY>();
    line->leftY = left;
    line->rightY = right;
    line->shape = this;
    line->hang = false;
    list->Add(line.get());
    line.release();
  }
  return list->GetSize();
}

// ---- Nodes: crossing points and shared points ----

void CShape::InsCrossPoint(CShape* other, bool mutual) {
  if (other && other != this) {
    for (int i = 0; i < GetSize() - 1; ++i) {
      for (int j = 0; j < other->GetSize() - 1; ++j) {
        CDPoint* a = GetAt(i);
        CDPoint* b = GetAt(i + 1);
        CDPoint* c = other->GetAt(j);
        CDPoint* d = other->GetAt(j + 1);
        // A shared vertex is a node of both; nothing to insert.
        CDPoint* mine = nullptr;
        CDPoint* theirs = nullptr;
        FindSharedEnd(a, b, c, d, mine, theirs);
        if (mine) {
          mine->flag = 1;
          theirs->flag = 1;
          continue;
        }
        CDPoint x;
        if (CrossLL(1e-6, a, b, c, d, x) != kProperCrossing) continue;
        x.flag = 1;
        if (x == *a) {
          a->flag = 1;
        } else if (x == *b) {
          b->flag = 1;
        } else {
          // The inner loop goes on with the shortened segment a-x.
          InsertAt(i + 1, new CDPoint(x));
        }
        if (!mutual) continue;
        if (x == *c) {
          c->flag = 1;
        } else if (x == *d) {
          d->flag = 1;
        } else {
          other->InsertAt(j + 1, new CDPoint(x));
          ++j;
        }
      }
    }
    return;
  }

  // With itself.
  int n = GetSize();
  if (n == 0) return;
  CDPoint* first = GetFirstPt();
  CDPoint* last = GetLastPt();
  if (Hypot(first, last) < 0.001) {
    // A closed line: its ends meet and are the node.
    *last = *first;
    first->flag = 1;
    last->flag = 1;
    return;
  }
  for (int i = 0; i < GetSize() - 3; ++i) {
    const int ia = i;
    CDPoint* a = GetAt(i);
    CDPoint* b = GetAt(i + 1);
    for (int j = i + 2; j < GetSize() - 1; ++j) {
      CDPoint* c = GetAt(j);
      CDPoint* d = GetAt(j + 1);
      CDPoint* mine = nullptr;
      CDPoint* theirs = nullptr;
      FindSharedEnd(a, b, c, d, mine, theirs);
      if (mine) {
        mine->flag = 1;
        theirs->flag = 1;
        ++i;
        ++j;
        continue;
      }
      CDPoint x;
      if (CrossLL(0, a, b, c, d, x) != kProperCrossing) continue;
      x.flag = 1;
      InsertAt(j + 1, new CDPoint(x));
      // Between a and b the crossings stand in their order along a-b, so that
      // a segment crossed several times is split into pieces in line.
      int at = ia + 1;
      const double along = Hypot(a, &x);
      while (GetAt(at) != b && Hypot(a, GetAt(at)) < along) ++at;
      InsertAt(at, new CDPoint(x));
      ++i;
      j += 2;
    }
  }
}

void CShape::InsertCommonPoint(CShape* other, double tol) {
  if (tol < 0) tol = 0;
  if (!other) return;
  for (int i = 0; i < other->GetSize(); ++i) {
    CDPoint* w = other->GetAt(i);
    if (!w->IsValidPoint() || FindJustPoint(w) != -1) continue;
    double d;
    int k;
    GetOnlineNear(w, d, k);
    if (k < 0 || !(d < tol)) continue;
    auto p = std::make_unique<CDPoint>(w);
    p->flag = 1;
    InsertAt(k + 1, p.release());
  }
  DelSamePoint(kSamePoint);
}

void CShape::DelSamePoint(double tol) {
  for (int b = GetSize() - 1; b >= 1; --b) {
    CDPoint* later = GetAt(b);
    CDPoint* earlier = GetAt(b - 1);
    if (!(Hypot(earlier, later) < tol)) continue;
    if (later->flag != 0 || earlier->flag != 0) earlier->flag = 1;
    RemoveAt(b);
  }
}

// ---- Line ends ----

int CShape::TrimPoint(CDPoint* p1, CDPoint* p2, CDPoint& out, double& distance) {
  distance = kBig;
  int result = -1;
  int n = GetSize();
  if (n < 2) return -1;
  for (int i = 0; i + 1 < n; ++i) {
    // Without a single crossing (a parallel or zero-length segment) the end
    // itself stands for it: it counts only when it lies on the vertex.
    CDPoint x(p2->x, p2->y);
    int r = CrossLL(small_limit, p1, p2, GetAt(i), GetAt(i + 1), x);
    if (!(r >= 2 || *p2 == *GetAt(i))) continue;
    double d1 = Hypot(&x, p1);
    double d2 = Hypot(&x, p2);
    if (d2 < d1 && d2 < distance) {
      distance = d2;
      out = x;
      result = i;
    }
  }
  if (*p2 == *GetLastPt()) {
    distance = 0;
    out = *p2;
    result = n - 1;
  }
  return result;
}

void CShape::TrimStartpoint() {
  if (GetSize() >= 2 && GetAt(0)->flag == 0 && GetAt(1)->flag != 0) RemoveAt(0);
  int n = GetSize();
  if (n >= 2 && GetAt(n - 1)->flag == 0 && GetAt(n - 2)->flag != 0) RemoveAt(n - 1);
}

void CShape::StretchStartPoint(CShapeArray* others) {
  int n = GetSize();
  if (n < 2) return;
  if (GetFirstPt()->flag != 0 && GetLastPt()->flag != 0) return;
  CDPoint p1 = *GetAt(1);
  CDPoint p0 = *GetAt(0);
  CDPoint q1 = *GetAt(n - 2);
  CDPoint q0 = *GetAt(n - 1);

  struct Candidate {
    CDPoint point;
    double distance = kBig;
    CShape* shape = nullptr;
    int index = -1;
  };
  Candidate start;
  Candidate end;
  if (others) {
    for (int s = 0; s < others->GetSize(); ++s) {
      CShape* shape = others->GetAt(s);
      if (!shape || shape == this) continue;
      CDPoint x;
      double d;
      if (p0.flag == 0) {
        int k = shape->TrimPoint(&p1, &p0, x, d);
        if (d < start.distance && d < kStretchLimit) start = {x, d, shape, k};
      }
      if (q0.flag == 0) {
        int k = shape->TrimPoint(&q1, &q0, x, d);
        if (d < end.distance && d < kStretchLimit) end = {x, d, shape, k};
      }
    }
  }

  if (start.shape) {
    start.point.flag = 1;
    *GetAt(0) = start.point;
    start.shape->InsertAt(start.index + 1, new CDPoint(start.point));
    if (end.shape == start.shape) {
      if (end.index > start.index) {
        ++end.index;
      } else if (end.index == start.index &&
                 NearDist(start.shape->GetAt(end.index), &start.point, &end.point) == 1) {
        ++end.index;
      }
    }
  }
  if (end.shape) {
    end.point.flag = 1;
    *GetAt(GetSize() - 1) = end.point;
    end.shape->InsertAt(end.index + 1, new CDPoint(end.point));
  }
}

// ---- Splitting and cutting ----

CShapeArray* CShape::MakeKukan() {
  auto result = std::make_unique<CShapeArray>();
  int n = GetSize();
  std::unique_ptr<CShape> piece;
  for (int i = 0; i + 1 < n; ++i) {
    if (i == 0 || GetAt(i)->flag != 0) {
      piece = std::make_unique<CShape>();
      piece->m_joinCount = m_joinCount;
    }
    piece->Add(new CDPoint(GetAt(i)));
    if (GetAt(i + 1)->flag != 0 || i + 2 == n) {
      piece->Add(new CDPoint(GetAt(i + 1)));
      result->Add(piece.get());
      piece.release();
    }
  }
  return result.release();
}

CShapeArray* CShape::CutPolyWithLine(CShape* line) {
  auto work = std::make_unique<CShapeArray>();
  std::unique_ptr<CShape> polygon = WorkCopy(this);
  if (line) {
    std::unique_ptr<CShape> cut = WorkCopy(line);
    cut->InsCrossPoint(polygon.get(), true);
    polygon->m_joinCount = 1;
    cut->m_joinCount = 0;
    work->Add(polygon.get());
    polygon.release();
    std::unique_ptr<CShapeArray> pieces(cut->MakeKukan());
    pieces->SetDeleteContents(0);
    for (int i = 0; i < pieces->GetSize(); ++i) {
      std::unique_ptr<CShape> piece(pieces->GetAt(i));
      // Only the pieces that run inside the polygon divide it.
      CDPoint mid = (*piece->GetAt(0) + *piece->GetAt(1)) * 0.5;
      if (PolyRgn(&mid)) {
        work->Add(piece.get());
        piece.release();
      }
    }
  } else {
    polygon->m_joinCount = 1;
    work->Add(polygon.get());
    polygon.release();
  }
  std::unique_ptr<CShapeArray> sections(work->MakeKukan());
  work.reset();
  std::unique_ptr<CShapeArray> faces(sections->JointShapes(0.0001));
  sections.reset();
  if (!faces) faces = std::make_unique<CShapeArray>();
  if (faces->GetSize() == 0) faces->Add(WorkCopy(this).release());
  faces->SetProperty(this);
  return faces.release();
}

// ---- Outlines and differences ----

CSpTikei* CShape::PolyToTopograph() {
  int n = GetSize();
  if (n < 2) return nullptr;
  if (GetArea() > 0) Reverse();
  CDPoint left = Left();
  CDPoint right = Right();
  int l = PointToIndex(&left);
  int r = PointToIndex(&right);
  if (l < 0 || r < 0) return nullptr;
  // The closing vertex repeats vertex 0 and stands for it in the walk.
  const bool closed = *GetAt(n - 1) == *GetAt(0);
  auto terrain = std::make_unique<CSpTikei>();
  int i = l;
  for (int steps = 0; steps <= n; ++steps) {
    terrain->Add(new CDPoint(GetAt(i)));
    if (i == r) break;
    if (closed && r == 0 && i == n - 1) break;
    if (++i >= n) i = closed ? 1 : 0;
  }
  LeftToRight();
  return terrain.release();
}

CShapeArray* CShape::CreateDeffSection(CShape* other) {
  auto result = std::make_unique<CShapeArray>();
  if (!other) return result.release();
  // A segment that runs on the other line over part of its length is split
  // where the other line joins it (a cut's toe on the existing valley floor).
  const std::vector<CDPoint> pts = SplitAtVerticesOf(this, other);
  const int n = static_cast<int>(pts.size());
  // Whether segment i leaves the other line: its point at 90 % lies off it.
  std::vector<bool> leaves(n > 1 ? static_cast<size_t>(n - 1) : 0);
  for (int i = 0; i + 1 < n; ++i) {
    CDPoint p = pts[static_cast<size_t>(i)] + (pts[static_cast<size_t>(i + 1)] - pts[static_cast<size_t>(i)]) * 0.9;
    leaves[static_cast<size_t>(i)] = DistanceFrom(other, &p) > 1e-5;
  }
  std::unique_ptr<CShape> piece;
  for (int i = 0; i + 1 < n; ++i) {
    if (!leaves[static_cast<size_t>(i)]) continue;
    if (!piece) piece = std::make_unique<CShape>();
    piece->Add(new CDPoint(pts[static_cast<size_t>(i)]));
    if (i + 2 == n || !leaves[static_cast<size_t>(i + 1)]) {
      piece->Add(new CDPoint(pts[static_cast<size_t>(i + 1)]));
      result->Add(piece.get());
      piece.release();
    }
  }
  return result.release();
}

CShape* CShape::GetMinimumShape(CShape* other) {
  // Without a second line, or without a line of this one, there is no
  // envelope to take: this line stands.
  if (!other || GetSize() < 2 || other->GetSize() < 2) return WorkCopy(this).release();
  CDPoint l1 = Left();
  CDPoint r1 = Right();
  CDPoint l2 = other->Left();
  CDPoint r2 = other->Right();
  if (l1.x + 1e-5 < l2.x || r1.x - 1e-5 > r2.x) return WorkCopy(this).release();

  auto result = std::make_unique<CShape>();
  CShape crossings;
  GetCrossPointArray(other, &crossings, 1e-5);
  if (crossings.GetSize() > 0) {
    crossings.SortX(true);
    crossings.InsertAt(0, new CDPoint(l1.x, l1.y));
    crossings.Add(r1);
    crossings.DelSamePoint(kSamePoint);
    const int pairs = crossings.GetSize() - 1;
    for (int i = 0; i < pairs; ++i) {
      CDPoint* xi = crossings.GetAt(i);
      CDPoint* xj = crossings.GetAt(i + 1);
      double m = (xi->x + xj->x) / 2;
      bool fromOther = GetY(m) >= other->GetY(m);
      CShape* source = fromOther ? other : this;
      CDPoint from = *xi;
      CDPoint to = *xj;
      // The first piece starts at the left end of its line and the last one
      // ends at the right end of its line; a single piece does both.
      if (i == 0) from = fromOther ? l2 : l1;
      if (i == pairs - 1) to = fromOther ? r2 : r1;
      std::unique_ptr<CShape> part(source->GetKukanShape(&from, &to));
      for (int k = 0; k < part->GetSize(); ++k) result->Add(part->GetAt(k)->x, part->GetAt(k)->y);
    }
    result->DelSamePoint(kSamePoint);
    return result.release();
  }

  double m = (l1.x + r1.x) / 2;
  if (GetY(m) >= other->GetY(m)) {
    // The other line is the lower one: its part over this line's x-range.
    int index;
    double yl;
    double yr;
    other->GetMaxY(l1.x, index, yl);
    other->GetMaxY(r1.x, index, yr);
    CDPoint from(l1.x, yl);
    CDPoint to(r1.x, yr);
    return other->GetKukanShape(&from, &to);
  }
  return WorkCopy(this).release();
}

void CShape::GetShapeNotOverlapRange(CShape* other, CDPoint* from, CDPoint* to) {
  from->Init();
  to->Init();
  if (!other) return;
  double l1 = Left().x;
  double r1 = Right().x;
  double l2 = other->Left().x;
  double r2 = other->Right().x;
  if (l2 > r1 || l1 > r2) return;
  double lo = std::max(l1, l2);
  double hi = std::min(r1, r2);

  std::unique_ptr<CShape> a = WorkCopy(this);
  std::unique_ptr<CShape> b = WorkCopy(other);
  a->LeftToRight();
  b->LeftToRight();
  a->InsCrossPoint(b.get(), true);
  b->InsCrossPoint(a.get(), true);
  a->InsertCommonPoint(b.get(), 0.001);
  b->InsertCommonPoint(a.get(), 0.001);
  a->DelSamePoint(kSamePoint);
  b->DelSamePoint(kSamePoint);

  // Where segment p-q leaves b: 1 when it departs from b (p the answer for a
  // sloping segment), 2 when the far end q is the answer, 0 when it stays.
  auto departs = [&b](CDPoint* p, CDPoint* q, CDPoint*& answer) {
    if (std::fabs(p->x - q->x) >= 0.0005) {
      CDPoint mid = (*p + *q) * 0.5;
      if (std::fabs(mid.y - b->GetY(mid.x)) >= 0.0005) {
        answer = p;
        return true;
      }
      return false;
    }
    // A vertical step at p.x: it stays on b while both ends lie within b's
    // extent there.
    int index;
    double ymax;
    double ymin;
    b->GetMaxY(p->x, index, ymax);
    b->GetMinY(p->x, index, ymin);
    if (!IsInRange(ymin, ymax, p->y, 0)) {
      answer = q;
      return true;
    }
    if (!IsInRange(ymin, ymax, q->y, 0)) {
      answer = p;
      return true;
    }
    return false;
  };

  const int n = a->GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    CDPoint* p = a->GetAt(i);
    if (p->x < lo) continue;
    CDPoint* answer = nullptr;
    if (departs(p, a->GetAt(i + 1), answer)) {
      *from = *answer;
      break;
    }
  }
  for (int i = n - 1; i >= 1; --i) {
    CDPoint* p = a->GetAt(i);
    if (p->x > hi) continue;
    CDPoint* answer = nullptr;
    if (departs(p, a->GetAt(i - 1), answer)) {
      *to = *answer;
      break;
    }
  }
}

// ---- Parallel line ----

CShape* CShape::GetDistanceShape(double d, CShape* reference) {
  // A reference without a segment gives no direction.
  if (reference && reference->GetSize() < 2) reference = nullptr;
  const bool side = reference ? reference->IsLeftToRight() : IsLeftToRight();
  const int n = GetSize();

  std::vector<std::unique_ptr<CShape>> segments;
  for (int i = 0; i + 1 < n; ++i) {
    CDPoint p = *GetAt(i);
    CDPoint q = *GetAt(i + 1);
    double theta;
    if (reference) {
      CDPoint mid = (p + q) * 0.5;
      theta = reference->Get_Angle(&mid, 0, false) * HALF_TURN / 180.0;
    } else {
      theta = NormalizeAngle(MyAtan(&p, &q));
    }
    double normal = side ? theta + QUARTER_TURN : theta - QUARTER_TURN;
    CDPoint u = GetUnitVector(normal);
    auto s = std::make_unique<CShape>();
    s->Add(p + u * d);
    s->Add(q + u * d);
    segments.push_back(std::move(s));
  }

  const double t = d - 1e-9;
  const double big = d + 1e-9;
  if (n == 0) return new CShape;
  CDPoint first = *GetFirstPt();
  CDPoint last = *GetLastPt();
  const bool endsApart = Hypot(&first, &last) > big;

  // An offset segment that folds back onto this line: both its ends within t
  // of it, unless one of them sits right beside an end of an open line.
  auto tooClose = [&](CShape* s) {
    bool besideEnd = false;
    for (int k = 0; k < 2; ++k) {
      double dist;
      int seg;
      CDPoint foot = GetOnlineNear(s->GetAt(k), dist, seg);
      if (!(dist <= t)) return false;
      if (foot == first || foot == last) besideEnd = true;
    }
    return !(endsApart && besideEnd);
  };

  int removed = 0;
  while (!segments.empty() && removed < static_cast<int>(segments.size()) && tooClose(segments.front().get())) {
    segments.erase(segments.begin());
    ++removed;
  }
  while (!segments.empty() && tooClose(segments.back().get())) segments.pop_back();

  // Whether s crosses the segment seg (called on s) away from this line.
  auto crossesAway = [&](CShape* s, CShape* seg) {
    CDPoint x;
    if (!s->GetCrossPoint(seg->GetAt(0), seg->GetAt(1), &x, 0)) return false;
    return !(DistanceFrom(this, &x) <= t);
  };
  for (int i = static_cast<int>(segments.size()) - 2; i >= 1; --i) {
    CShape* s = segments[static_cast<size_t>(i)].get();
    CShape* prev = segments[static_cast<size_t>(i - 1)].get();
    CShape* next = segments[static_cast<size_t>(i + 1)].get();
    bool bothFar = DistanceFrom(this, s->GetAt(0)) > t && DistanceFrom(this, s->GetAt(1)) > t;
    if (!crossesAway(prev, s) && !crossesAway(next, s) && !bothFar)
      segments.erase(segments.begin() + i);
  }

  auto result = std::make_unique<CShape>();
  if (segments.size() == 1) {
    result->Add(*segments[0]->GetAt(0));
    result->Add(*segments[0]->GetAt(1));
    return result.release();
  }
  const int count = static_cast<int>(segments.size());
  for (int i = 0; i + 1 < count; ++i) {
    CShape* s = segments[static_cast<size_t>(i)].get();
    CShape* next = segments[static_cast<size_t>(i + 1)].get();
    if (i == 0) result->Add(*s->GetAt(0));
    CDPoint x;
    if (s->GetCrossPoint(next->GetAt(0), next->GetAt(1), &x, 0)) {
      result->Add(x);
    } else {
      result->Add(*s->GetAt(1));
      result->Add(*next->GetAt(0));
    }
    if (i + 2 == count) result->Add(*next->GetAt(1));
  }
  return result.release();
}

void CShape::PutCrossX(CPtrArray* list, int* counter, double x) {
  auto value = std::make_unique<double>(x);
  if (counter) {
    // The slot at the counter is filled; an entry already there is kept and
    // moves up instead of being overwritten.
    int at = *counter < 0 ? 0 : *counter;
    if (at < list->GetSize() && list->GetAt(at) != nullptr)
      list->InsertAt(at, value.get());
    else
      list->SetAtGrow(at, value.get());
    *counter = at + 1;
  } else {
    list->Add(value.get());
  }
  value.release();
}
