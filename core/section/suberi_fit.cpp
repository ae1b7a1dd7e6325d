// Fitting a working slip surface to the ground: the pieces inside the ground,
// the stratum crossings, the extension of the ends to the ground surface, the
// closing of half-circle arcs, the tension crack, trimming at the ground line
// and cutting at an abscissa.
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "platform/core/arrays.h"

namespace {

constexpr double kRaise = 1e-8;         // the pieces lie this much above the surface
constexpr double kSame = 1e-6;          // angles, terrain vertices, distances
constexpr double kOnGround = 0.001;     // an end this close to the ground line is on it
constexpr double kRay = 1000;           // length of the extension rays
constexpr double kCrackOvershoot = 0.001;

// The stored strength entry at i, 0 beyond the list.
UINT EntryAt(const CUIntArray& list, int i) { return i >= 0 && i < list.GetSize() ? list.GetAt(i) : 0; }

CDPoint Midpoint(const CDPoint& a, const CDPoint& b) { return CDPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// A null polygon list counts as outside. The point is passed by value because FindPolygon wants a
// pointer to a point it may write to.
bool Inside(CShapeArray* polygons, CDPoint p) { return polygons && polygons->FindPolygon(&p) != nullptr; }

// The angle of p seen from the arc's centre, in 0..2pi.
double AngleOf(const CArc& arc, const CDPoint& p) { return NormalizeAngle(MyAtan(&arc.m_center, &p)); }

// The end point of a ray of the extension length.
CDPoint RayEnd(const CDPoint& from, double angle) {
  // The ray has a finite length of 1000, so ground farther away than that along the ray is not
  // reached by Strech.
  return CDPoint(from.x + kRay * std::cos(angle), from.y + kRay * std::sin(angle));
}

}  // namespace

// ---- Pieces inside the ground ----

int CSpSuberiWork::CorrectSlideObj(CSpTikei* terrain, CShapeArray* out, bool dispose) {
  // Fills out with the parts of the surface that lie in the polygons and returns their number.
  // Without terrain, polygons or out the result is 0 and out keeps its old content.
  CShapeArray* polygons = terrain ? terrain->GetPolyArray() : nullptr;
  if (!polygons || !out) return 0;

  // With both default extension types negative the ends would stay as they are, so the whole
  // surface goes out as one raised copy, uncut. This surface itself is not moved on this path.
  if (!dispose && CSpSuberi::stretchTypeTail < 0 && CSpSuberi::stretchTypeHead < 0) {
    out->DeleteAll();
    std::unique_ptr<CShape> copy(Copy());
    static_cast<CSpSuberiWork*>(copy.get())->YcoordPrimitive(kRaise);
    // The unique_ptr lets go only after Add has returned, so a throwing Add does not leak the
    // copy. The same order is kept wherever a piece is handed over.
    out->Add(copy.get());
    copy.release();
    return 1;
  }

  // The surface itself is raised for the work and lowered again at the end. Only vertices move;
  // the arcs keep their centres.
  YcoordPrimitive(kRaise);
  // Every segment is cut at every polygon boundary, so each resulting segment can be judged as
  // inside or outside by one point in its middle.
  std::unique_ptr<CSpSuberiWork> w(InsCrossPoint(polygons, true));
  out->DeleteAll();
  std::unique_ptr<CSpSuberiWork> piece;
  CArc* previous = nullptr;  // the piece's last arc, owned by the piece

  // Closes the current piece: its ends are fitted, it takes over the line info and passes to out.
  // The borrowed arc pointer must be cleared here, since the next segment belongs to another
  // piece.
  auto finish = [&]() {
    if (dispose)
      piece->disposeOverArc(polygons);
    else
      piece->Strech(terrain, -99, -99, 0, 0, -99, -99);
    piece->m_lineInfo = m_lineInfo;
    out->Add(piece.get());
    piece.release();
    previous = nullptr;
  };

  // Declared outside the loop because the closing vertex after the loop takes the type of the last
  // segment.
  WORD e = 0;
  const int n = w->GetSize();
  for (int c = 0; c + 1 < n; ++c) {
    const CDPoint p = *w->GetAt(c);
    e = w->GetStrengthType(c);
    CArc* a = w->GetArcFromPointIndex(c);
    // An arc is tested at the middle of its curve, not of its chord: a curve that sags below its
    // chord can lie in another polygon than the chord's middle.
    const CDPoint m = a ? a->GetMid(0.5) : Midpoint(p, *w->GetAt(c + 1));
    if (Inside(polygons, m)) {
      // An arc that ended on a terrain vertex closes the piece there.
      if (dispose && previous && piece) {
        CDPoint end = previous->GetEnd();
        double distance = 0;
        int index = 0;
        // The arc's end is compared with the nearest terrain vertex in x and y separately, each
        // within 1e-6. On a match the piece is closed at p, and the code below starts a new piece
        // at the same p.
        const CDPoint near = terrain->FindNearPoint(&end, distance, index);
        if (std::fabs(near.x - end.x) < kSame && std::fabs(near.y - end.y) < kSame) {
          piece->AddNewPoint(p, nullptr, e);
          piece->disposeOverArc(polygons);
          piece->m_lineInfo = m_lineInfo;
          out->Add(piece.get());
          piece.release();
          previous = nullptr;
        }
      }
      if (!piece) piece = std::make_unique<CSpSuberiWork>();
      if (a) {
        // InsCrossPoint splits one circle at every polygon boundary. Neighbouring parts are joined
        // again when centre and radius are equal and the angles meet within 1e-6. Parts of 200 to
        // 240 and 240 to 300 degrees become one arc of 200 to 300. No vertex is added, so the
        // strength type of the first part holds for the whole joined arc.
        if (previous && previous->m_center == a->m_center && previous->m_radius == a->m_radius &&
            std::fabs(a->m_start - previous->m_end) < kSame) {
          previous->m_end = a->m_end;  // the same circle goes on
        } else {
          // The piece owns the copy as soon as AddNewPoint is called; previous only borrows it, so
          // that a later part of the same circle can lengthen it.
          previous = a->Copy();
          piece->AddNewPoint(p, previous, e);
        }
      } else {
        piece->AddNewPoint(p, nullptr, e);
        previous = nullptr;
      }
    } else if (piece) {
      // The first segment outside ends the piece: its start p is where the surface left the
      // polygons. Further outside segments find no open piece and are passed over.
      piece->AddNewPoint(p, nullptr, e);
      finish();
    }
  }
  // The surface ended while still inside. The piece has no closing vertex yet, so its newest
  // vertex still carries the arc, if there is one, and that arc's own end is preferred to the
  // surface's last vertex.
  if (piece) {
    CDPoint last = *GetLastPt();
    const CDPoint* pieceLast = piece->GetLastPt();
    if (CArc* arc = pieceLast ? piece->GetArcFromPointIndex(piece->GetSize() - 1) : nullptr) last = arc->GetEnd();
    piece->AddNewPoint(last, nullptr, e);
    finish();
  }
  w.reset();
  // Undoes the raising of this surface. The pieces in out keep the raised vertices they were built
  // from.
  YcoordPrimitive(-kRaise);
  return out->GetSize();
}

// ---- Stratum crossings ----

CSpSuberiWork* CSpSuberiWork::InsCrossPoint(CShapeArray* polygons, bool all) {
  // Builds a new surface that the caller owns and leaves this one unchanged. With all false only
  // segments of the two stratum types are cut; the others are copied whole.
  auto w = std::make_unique<CSpSuberiWork>();
  const int n = GetSize();
  // The end of the segment handled last. Ends in between are not added, since the next segment
  // brings its own start; only the final one becomes the closing vertex.
  CDPoint pending;
  bool hasPending = false;
  WORD e = 0;
  for (int i = 0; i + 1 < n; ++i) {
    e = GetStrengthType(i);
    const bool cutHere = all || e == STRENGTH_STRATUM || e == STRENGTH_STRATUM_C0;
    if (const CArc* a = GetArcFromPointIndex(i)) {
      std::vector<std::unique_ptr<CArc>> pieces;
      if (cutHere && polygons) {
        // The list holds bare arc pointers, which the unique_ptrs below take over one by one; the
        // list object itself is freed at the end of the block.
        std::unique_ptr<CPtrArray> list(a->CutArc(polygons));
        if (list) {
          // Room first, so that every piece passes over.
          pieces.reserve(static_cast<size_t>(list->GetSize()));
          for (void* v : *list) pieces.emplace_back(static_cast<CArc*>(v));
        }
      } else {
        pieces.push_back(std::unique_ptr<CArc>(a->Copy()));
      }
      for (auto& piece : pieces) {
        // The vertex is taken from the arc's own start angle and not from the stored vertex, so
        // vertex and arc agree in the new surface. Start and end are read before the arc is given
        // away.
        const CDPoint start = piece->GetStart();
        pending = piece->GetEnd();
        hasPending = true;
        w->AddNewPoint(start, piece.release(), e);
      }
      continue;
    }
    // A straight segment becomes a shape of two points, so that the shape's own crossing code can
    // insert the cuts.
    CShape segment;
    for (int end : {i, i + 1}) {
      auto v = std::make_unique<CDPoint>(*GetAt(end));
      segment.CShape::Add(v.get());
      v.release();
    }
    if (cutHere && polygons) {
      for (CShape* polygon : *polygons)
        if (polygon) segment.CShape::InsCrossPoint(polygon, false);
      // Crossings are collected polygon by polygon, not along the segment, so they are ordered
      // relative to the start vertex before they become successive vertices.
      segment.Sort(*GetAt(i));
    }
    segment.DelSamePoint(0.0001);
    segment.InitPointFlag(-1);
    pending = *segment.GetLastPt();
    hasPending = true;
    // All points but the last start a sub-segment with the type of the whole segment; the last one
    // waits in pending.
    for (int k = 0; k + 1 < segment.GetSize(); ++k) w->AddNewPoint(*segment.GetAt(k), nullptr, e);
  }
  if (hasPending) w->AddNewPoint(pending, nullptr, e);

  // Coincident neighbours: the later vertex stays with its arc and entry.
  for (int k = w->GetSize() - 2; k >= 0; --k) {
    // Running from the back keeps the indices still to be visited valid after a removal. Vertex
    // and strength entry go together, so that both lists stay parallel.
    if (*w->GetAt(k) != *w->GetAt(k + 1)) continue;
    w->RemoveAt(k);
    if (k < w->m_strengths.GetSize()) w->m_strengths.RemoveAt(k);
  }
  return w.release();
}

// ---- Extension of the ends ----

void CSpSuberiWork::Strech(CSpTikei* terrain, int typeTail, int typeHead, double angleTail, double angleHead,
                           int strengthTail, int strengthHead) {
  // Extends both ends to the ground line. A negative type leaves an end alone, 0 follows the
  // circle, 1 goes on along the end direction, 2 takes a fixed angle, and 3 turns the end
  // direction by the angle. The first vertex is treated as the left end, so the surface must run
  // from left to right.
  CShapeArray* polygons = terrain ? terrain->GetPolyArray() : nullptr;
  if (!polygons || GetSize() < 2) return;
  constexpr double kDegree = HALF_TURN / 180;
  // The value -99 asks for the class-wide default. Those defaults hold degrees and are converted
  // here; angles passed in as arguments are used as radians, and are replaced when their type is
  // -99.
  if (typeTail == -99) {
    typeTail = CSpSuberi::stretchTypeTail;
    angleTail = CSpSuberi::stretchAngleTail * kDegree;
  }
  if (typeHead == -99) {
    typeHead = CSpSuberi::stretchTypeHead;
    angleHead = CSpSuberi::stretchAngleHead * kDegree;
  }
  // A strength that is still negative after this means that the added segment takes the type of
  // its neighbour.
  if (strengthTail == -99) strengthTail = CSpSuberi::stretchStrengthTail;
  if (strengthHead == -99) strengthHead = CSpSuberi::stretchStrengthHead;

  // The toe is the lower end.
  int t = typeTail, s = strengthTail;
  double alpha = angleTail;
  int tLast = typeHead, sLast = strengthHead;
  double alphaLast = angleHead;
  // When the right end is not the higher one, the first vertex is the head, so type, strength and
  // angle change places together.
  if (!IsRightUpper()) {
    std::swap(t, tLast);
    std::swap(s, sLast);
    std::swap(alpha, alphaLast);
  }

  auto distanceToGround = [&](CDPoint* p) {
    double distance = 0;
    int segment = 0;
    terrain->GetOnlineNear(p, distance, segment);
    return distance;
  };

  // First vertex.
  do {
    // The direction leading out of the surface at its start, taken before the arc is lengthened or
    // snapped below.
    const double theta = GetStartAngle();
    CArc* c = GetArcFromPointIndex(0);
    if (distanceToGround(GetFirstPt()) < kOnGround) t = -1;
    // Leaves only the block for the first vertex; the last vertex is still handled. An end within
    // 0.001 of the ground line gets here too, through the type set to -1.
    if (t < 0) break;
    // Without an arc there is no circle to follow, so the end is extended straight instead.
    if (t == 0 && !c) t = 1;
    if (t == 0 && Inside(polygons, *GetFirstPt())) {
      // Follow the circle back from the start until it leaves the ground.
      CArc extension(*c);
      // The search covers the circle from its leftmost point to the present start. An arc starting
      // at 200 degrees is searched from 180 to 200.
      extension.m_start = HALF_TURN;
      extension.m_end = c->m_start;
      CDPoint x;
      // A crossing within 1e-6 of the end vertex is ignored, since it would add an arc of
      // practically no length.
      if (polygons->GetCrossPoint(&extension, &x, false) && Hypot(&x, GetFirstPt()) > kSame) {
        auto added = std::make_unique<CArc>(*c);
        added->m_start = AngleOf(*c, x);
        added->m_end = AngleOf(*c, *GetFirstPt());
        // The new arc is dropped if both of its ends lie above the height of the centre, where the
        // angles are below a half turn.
        if (added->m_start >= HALF_TURN || added->m_end >= HALF_TURN) {
          // The arc is appended although its vertex goes to the front: flags are positions in the
          // arc list, so those of the other vertices stay right. From here c is the new first arc,
          // which the leftmost test below then looks at.
          const int index = m_arcs.Add(added.get());
          c = added.release();
          auto v = std::make_unique<CDPoint>(x.x, x.y);
          v->flag = index;
          CShape::InsertAt(0, v.release());
          m_strengths.InsertAt(0, EntryAt(m_strengths, 0));
          if (s >= 0) SetStrengthType(0, static_cast<WORD>(s));
        }
      }
    }
    CDPoint from = *GetFirstPt();
    CDPoint to;
    // Normalizing first makes the comparison with a half turn meaningful. A start at 170 degrees
    // lies past the leftmost point: it is set to 180, the vertex moves there, and a vertical ray
    // replaces whatever type was asked for.
    if (c) c->m_start = NormalizeAngle(c->m_start);
    if (c && (c->m_start < HALF_TURN || std::fabs(c->m_start - HALF_TURN) < kSame)) {
      // The arc reached the leftmost point of its circle: go straight up.
      c->m_start = HALF_TURN;
      const CDPoint leftmost = c->GetStart();
      GetFirstPt()->x = leftmost.x;
      GetFirstPt()->y = leftmost.y;
      from = leftmost;
      to = CDPoint(from.x, from.y + kRay);
      t = 1;
    } else if (t == 1) {
      to = RayEnd(from, theta);
    } else if (t == 2) {
      // Mirrored about the vertical against the last vertex. An angle of 60 degrees gives a ray at
      // 120 here, up to the left, and one at 60 at the other end, up to the right.
      to = RayEnd(from, HALF_TURN - alpha);
    } else if (t == 3) {
      to = RayEnd(from, theta - alpha);
    }
    CDPoint x;
    // Type 0 needs no ray, as the circle has already been followed. A vertex is added only when
    // FirstInOutPoint answers 2; otherwise the end stays where it is.
    if (t != 0 && to.IsValidPoint() && polygons->FirstInOutPoint(&from, &to, &x) == 2) {
      const UINT strength = s >= 0 ? static_cast<UINT>(s) : GetStrengthType(0);
      InsertNewPoint(x, strength);
    }
  } while (false);

  // Last vertex.
  t = tLast;
  s = sLast;
  alpha = alphaLast;
  // As at the start, the direction is read before the arc changes. The vertex count is read only
  // now, because the first block may have put vertices in front.
  const double theta = GetEndAngle();
  const int n = GetSize();
  // A segment belongs to the vertex that starts it, so the arc of the last segment hangs on the
  // last but one vertex.
  CArc* c = GetArcFromPointIndex(n - 2);
  if (distanceToGround(GetLastPt()) < kOnGround) t = -1;
  if (t < 0) return;
  if (t == 0 && !c) t = 1;
  if (t == 0 && Inside(polygons, *GetLastPt())) {
    // Follow the circle on from the end until it leaves the ground.
    CArc extension(*c);
    // The mirror case: from the present end to the rightmost point. An arc ending at 330 degrees
    // is searched from 330 to 360.
    extension.m_start = c->m_end;
    extension.m_end = FULL_TURN;
    CDPoint x;
    if (polygons->GetCrossPoint(&extension, &x, true) && Hypot(&x, GetLastPt()) > kSame) {
      auto added = std::make_unique<CArc>(*c);
      added->m_start = AngleOf(*c, *GetLastPt());
      added->m_end = AngleOf(*c, x);
      const int index = m_arcs.Add(added.get());
      c = added.release();
      // The old last vertex now starts the added arc, and the new vertex ends the surface with no
      // arc of its own.
      GetLastPt()->flag = index;
      auto v = std::make_unique<CDPoint>(x.x, x.y);
      v->flag = -1;
      CShape::Add(v.release());
      // The new vertex repeats the old last entry; the new segment may take s.
      m_strengths.SetAtGrow(n, EntryAt(m_strengths, n - 1));
      if (s >= 0) SetStrengthType(n - 1, static_cast<WORD>(s));
    }
  }
  CDPoint from = *GetLastPt();
  CDPoint to;
  if (c) c->m_end = NormalizeAngle(c->m_end);
  // The rightmost point can appear as an angle near 0 or near a full turn, so both are tested. An
  // end of 20 degrees lies past it and is pulled back to 0.
  if (c && (c->m_end < HALF_TURN || std::fabs(c->m_end - FULL_TURN) < kSame || c->m_end < kSame)) {
    // The arc reached the rightmost point of its circle: go straight up.
    c->m_end = 0;
    const CDPoint rightmost = c->GetEnd();
    GetLastPt()->x = rightmost.x;
    GetLastPt()->y = rightmost.y;
    GetLastPt()->flag = -1;
    from = rightmost;
    to = CDPoint(from.x, from.y + kRay);
    t = 1;
  } else if (t == 1) {
    to = RayEnd(from, theta);
  } else if (t == 2) {
    to = RayEnd(from, alpha);
  } else if (t == 3) {
    to = RayEnd(from, theta + alpha);
  }
  CDPoint x;
  if (t != 0 && to.IsValidPoint() && polygons->FirstInOutPoint(&from, &to, &x) == 2) {
    // The size is read again because the circle may have added a vertex. The old last vertex now
    // starts a segment and needs a real entry: SetStrengthType ignores an index beyond the list,
    // hence the growing first.
    const int last = GetSize() - 1;
    const WORD strength = s >= 0 ? static_cast<WORD>(s) : GetStrengthType(last - 1);
    if (m_strengths.GetSize() < last + 1) SetStrengthSize(last + 1);
    SetStrengthType(last, strength);
    AddNewPoint(x, nullptr, strength);
  }
}

// ---- Closing half-circle arcs ----

void CSpSuberiWork::disposeOverArc(CShapeArray* polygons) {
  // Adds a vertical from an end arc up to the polygons where the arc stops exactly at the side of
  // its circle. Arcs ending elsewhere are left alone.
  if (!polygons || GetSize() < 2) return;
  // Both a positive and a negative half turn name the leftmost point; the start is then stored as
  // the positive one.
  if (CArc* a = GetArcFromPointIndex(0); a && std::fabs(std::fabs(a->m_start) - HALF_TURN) < kSame) {
    a->m_start = HALF_TURN;
    CDPoint s = a->GetStart();
    CDPoint top(s.x, s.y + kRay);
    CDPoint x;
    // The new first vertex starts a straight segment with the type of the arc it stands on. A
    // crossing at the probe's own upper end, 1000 above, does not count.
    if (polygons->GetCrossPoint(&top, &s, &x, false, 1e-5) && x != top) InsertNewPoint(x, GetStrengthType(0));
  }
  if (CArc* a = GetArcFromPointIndex(GetSize() - 2);
      a && (std::fabs(a->m_end - FULL_TURN) < kSame || a->m_end < kSame)) {
    CDPoint end = a->GetEnd();
    CDPoint top(end.x, end.y + kRay);
    CDPoint x;
    if (polygons->GetCrossPoint(&top, &end, &x, false, 1e-5) && x != top)
      AddNewPoint(x, nullptr, GetStrengthType(m_strengths.GetSize() - 1));
  }
}

// ---- Tension crack ----

bool CSpSuberiWork::MixCrackline(CDPoint top, CDPoint bottom, int strength, int mode) {
  // Replaces the upper end of the surface by the crack from the crossing up to top. The surface
  // may have been reversed here even when the result is false.
  LeftToRight();
  const bool r = IsRightUpper();
  // The crack must not lean away from the upper end: with the right end higher, top may not lie
  // left of bottom, and the reverse on the other side.
  if ((r && top.x < bottom.x) || (!r && bottom.x < top.x)) return false;
  bottom = StretchPrimitive(&top, &bottom, kCrackOvershoot);

  const int n = GetSize();
  int j = -1;
  CDPoint x;
  for (int step = 0; step + 1 < n; ++step) {
    // The search starts at the lower end, so the crossing nearest to it along the surface wins.
    // With 5 vertices and the left end higher the segments are tried as 3, 2, 1, 0.
    const int seg = r ? step : n - 2 - step;
    CDPoint first, second;
    int k = 0;
    if (const CArc* a = GetArcFromPointIndex(seg))
      k = a->CrossAL(&top, &bottom, first, second, 0);
    else
      k = CrossLL(0, &top, &bottom, GetAt(seg), GetAt(seg + 1), first);
    // For an arc k is the result of CrossAL, for a straight segment that of CrossLL. A mode of 0
    // or less accepts every positive result, a higher one asks for at least that value.
    if (k > 0 && (mode <= 0 || k >= mode)) {
      j = seg;
      x = first;
      break;
    }
  }
  if (j < 0) return false;
  // Rounded before the arc angles are computed, so that the cut arc is aimed at the same point
  // that is stored as the vertex.
  x = CDPoint(CUnitFilter::RoundUnit(x.x, 33), CUnitFilter::RoundUnit(x.y, 34));

  CSpSuberiWork temp;
  const UINT crack = static_cast<UINT>(strength);
  auto arcCopy = [&](int i) -> std::unique_ptr<CArc> {
    const CArc* a = GetArcFromPointIndex(i);
    return a ? std::unique_ptr<CArc>(a->Copy()) : nullptr;
  };
  if (r) {
    // Vertices up to the crossed segment stay, followed by the crossing and the crack top. With 5
    // vertices and a crossing in segment 2 the result is 0, 1, 2, x, top, and vertices 3 and 4
    // drop out.
    for (int i = 0; i <= j; ++i) {
      std::unique_ptr<CArc> a = arcCopy(i);
      if (a && i == j) a->m_end = AngleOf(*a, x);
      temp.AddNewPoint(*GetAt(i), a.release(), GetStrengthType(i));
    }
    temp.AddNewPoint(x, nullptr, crack);
    temp.AddNewPoint(top, nullptr, crack);
  } else {
    // The mirror case: the crack top comes first, then the crossing, which takes over the rest of
    // segment j with its type, then the vertices after it.
    temp.AddNewPoint(top, nullptr, crack);
    std::unique_ptr<CArc> a = arcCopy(j);
    if (a) {
      const double start = AngleOf(*a, x);
      a->SetParam(&a->m_center, a->m_radius, start, a->m_end);
    }
    temp.AddNewPoint(x, a.release(), GetStrengthType(j));
    for (int i = j + 1; i < n; ++i) temp.AddNewPoint(*GetAt(i), arcCopy(i).release(), GetStrengthType(i));
  }
  // The new geometry replaces the old; the index halves become 0.
  m_points.vec().swap(temp.m_points.vec());
  m_arcs.vec().swap(temp.m_arcs.vec());
  m_strengths.SetSize(temp.m_strengths.GetSize());
  // AddNewPoint had written the type into both halves of each entry; only the upper half, the
  // type, is kept. 0x00050005 becomes 0x00050000.
  for (int i = 0; i < temp.m_strengths.GetSize(); ++i)
    m_strengths.SetAt(i, (temp.m_strengths.GetAt(i) & 0xFFFF0000u));
  return true;
}

// ---- Trimming at the ground line ----

void CSpSuberiWork::TrimSlideObj(CSpTikei* terrain) {
  // Cuts away what sticks out of the polygons at either end. An end that lies inside is not
  // touched.
  CShapeArray* polygons = terrain ? terrain->GetPolyArray() : nullptr;
  if (!polygons) return;

  // The first crossing of segment i with the ground line farther than 1e-6
  // from vertex i.
  auto crossGround = [&](int i, CDPoint& out) {
    const CArc* a = GetArcFromPointIndex(i);
    // The ground line is searched in its own order, so with several crossings the one on the
    // earliest ground segment is taken, not the one nearest to vertex i.
    for (int g = 0; g + 1 < terrain->GetSize(); ++g) {
      CDPoint* ga = terrain->GetAt(g);
      CDPoint* gb = terrain->GetAt(g + 1);
      CDPoint x, second;
      bool found = false;
      if (a)
        found = a->CrossAL(ga, gb, x, second, 0) > 0;
      else
        found = CrossLL(0, GetAt(i), GetAt(i + 1), ga, gb, x) == 3;
      if (found && Hypot(&x, GetAt(i)) > kSame) {
        out = x;
        return true;
      }
    }
    return false;
  };
  auto removeVertex = [&](int i) {
    RemoveAt(i);
    if (i < m_strengths.GetSize()) m_strengths.RemoveAt(i);
  };

  if (GetSize() >= 2 && !Inside(polygons, *GetFirstPt())) {
    // If the first segment meets the ground line, its start moves to the crossing. Otherwise the
    // vertex goes and the next segment is tried, until a crossing is found or a single vertex is
    // left.
    while (GetSize() >= 2) {
      CDPoint x;
      if (crossGround(0, x)) {
        GetAt(0)->x = x.x;
        GetAt(0)->y = x.y;
        // The arc must follow its moved vertex, since lengths and crossings are computed from the
        // arc's angles and not from the vertices.
        if (CArc* a = GetArcFromPointIndex(0)) a->m_start = AngleOf(*a, x);
        break;
      }
      removeVertex(0);
    }
  }
  if (GetSize() >= 2 && !Inside(polygons, *GetLastPt())) {
    // The same from the other end: here the end vertex i + 1 of the segment moves, and with an arc
    // its end angle.
    for (int i = GetSize() - 2; i >= 0; --i) {
      CDPoint x;
      if (crossGround(i, x)) {
        GetAt(i + 1)->x = x.x;
        GetAt(i + 1)->y = x.y;
        if (CArc* a = GetArcFromPointIndex(i)) a->m_end = AngleOf(*a, x);
        break;
      }
      removeVertex(i + 1);
      // The new last vertex starts no segment.
      GetAt(i)->flag = -1;
    }
  }
}

// ---- Cutting at an abscissa ----

int CSpSuberiWork::CutAtX(double x, CShapeArray* out) {
  // Appends the parts to out without clearing it, so the result counts what was there before as
  // well. An empty surface or a null out gives -1.
  const int n = GetSize();
  if (n == 0 || !out) return -1;
  auto left = std::make_unique<CSpSuberiWork>();
  auto right = std::make_unique<CSpSuberiWork>();
  CSpSuberiWork* current = left.get();
  bool cut = false;
  CDPoint bottom(x, -10000), top(x, 10000);

  for (int i = 0; i + 1 < n; ++i) {
    const WORD e = GetStrengthType(i);
    CDPoint* p = GetAt(i);
    if (const CArc* a = GetArcFromPointIndex(i)) {
      CDPoint first, second;
      // Only the first crossing cuts. If the arc meets the vertical twice, everything after the
      // first crossing goes to the right part.
      if (!cut && a->CrossAL(&bottom, &top, first, second, 0) > 0) {
        std::unique_ptr<CArc> before(a->Copy());
        before->m_end = AngleOf(*a, first);
        std::unique_ptr<CArc> after(a->Copy());
        after->m_start = AngleOf(*a, first);
        current->AddNewPoint(*p, before.release(), e);
        current->AddNewPoint(first, nullptr, e);
        current = right.get();
        cut = true;
        // The crossing is stored in both parts, as the last vertex of one and the first of the
        // other, and each gets its own share of the arc.
        current->AddNewPoint(first, after.release(), e);
      } else {
        current->AddNewPoint(*p, a->Copy(), e);
      }
      continue;
    }
    current->AddNewPoint(*p, nullptr, e);
    if (cut) continue;
    CDPoint crossing;
    // A vertex exactly at x is no crossing inside the segment, so it is caught separately. It ends
    // the first part and starts the second; at i = 0 the first part is that one vertex.
    if (p->x == x) {
      current = right.get();
      cut = true;
      current->AddNewPoint(*p, nullptr, e);
    } else if (CrossLL(0, &bottom, &top, p, GetAt(i + 1), crossing) == 3) {
      current->AddNewPoint(crossing, nullptr, e);
      current = right.get();
      cut = true;
      current->AddNewPoint(crossing, nullptr, e);
    }
  }
  // The last vertex starts no segment, so its strength is 0. It goes to whichever part is being
  // filled.
  current->AddNewPoint(*GetLastPt(), nullptr, 0);
  out->Add(left.get());
  left.release();
  // Without a cut only the first part, holding the whole surface, is passed on; the unused one is
  // freed.
  if (cut) {
    out->Add(right.get());
    right.release();
  }
  return out->GetSize();
}
