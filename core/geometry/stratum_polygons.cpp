// Stratum recognition on the shape array: the ground line (element 0) and the
// stratum lines are cut into sections at their junctions, closed at the
// bottom by a base line, and every counterclockwise face of that network
// becomes a stratum polygon. Also the polygons under a planned ground made
// from those of the existing ground, the outline of a set of polygons as a
// ground line, and the carrying of soil constants to new polygons.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/stratum_carry.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "platform/core/format.h"

namespace {

// Distance handed to DelSamePoint wherever repeated vertices are dropped. Matching section ends
// uses the == of CDPoint instead.
constexpr double kSamePoint = 0.0001;

using ArrayPtr = std::unique_ptr<CShapeArray>;

// Moves every shape of from to the end of to; from is left empty. Each
// shape has one owner throughout: when to cannot grow (the memory has run
// out), the shapes not moved stay with from and the failure goes on.
void MoveShapes(CShapeArray* from, CShapeArray* to) {
  if (!from || !to) return;
  int moved = 0;
  try {
    for (; moved < from->GetSize(); ++moved) to->Add(from->GetAt(moved));
  } catch (...) {
    // The first moved shapes already belong to the other array, so they are taken out of this one
    // before the failure goes on; otherwise both arrays would own them.
    from->RemoveAt(0, moved);
    throw;
  }
  from->RemoveAll();
}

// Removes and deletes element i.
void DeleteAt(CShapeArray* array, int i) {
  // RemoveAt only takes the pointer out of the array, so it is read beforehand and the shape
  // deleted afterwards.
  CShape* s = array->GetAt(i);
  array->RemoveAt(i);
  delete s;
}

// A plain copy of the shape's vertices (x, y and flag), reversed when asked.
std::unique_ptr<CShape> OrientedCopy(const CShape* s, bool reversed) {
  auto copy = std::make_unique<CShape>();
  const int n = s->GetSize();
  // With n = 4 and reversed set, the points are read in the order 3, 2, 1, 0. The copy is a bare
  // CShape, so a name or soil constants of the source do not come along.
  for (int k = 0; k < n; ++k) copy->Add(new CDPoint(s->GetAt(reversed ? n - 1 - k : k)));
  return copy;
}

}  // namespace

// ---- Stratum polygons of a section ----

CShapeArray* CShapeArray::CreatePolygon(double baseLevel) {
  // Without a ground line of at least two points there is nothing to close, and the caller gets
  // nullptr. Otherwise the caller owns the returned array, and all the cutting is done on a copy,
  // so this array stays as it was.
  if (GetSize() == 0 || !GetAt(0) || GetAt(0)->GetSize() < 2) return nullptr;
  ArrayPtr work(Copy());
  ArrayPtr result;
  if (work->IsIncludingStratumLine()) {
    // The order matters. EraseSameSection treats every element after the ground as a stratum line,
    // so the base line may only be added after it. The base line must be there before
    // InsCrossPoint, so that the stratum lines get their junctions with it too.
    work->EraseSameSection();
    work->AddBaseLine(baseLevel);
    work->StretchStartPoint();
    work->InsCrossPoint();
    ArrayPtr sections(work->MakeKukan());
    work.reset();
    sections->InitFlag(1);
    result.reset(sections->JointShapes(0.0001));
  } else {
    result.reset(work->RoundAtBaseline(baseLevel));
  }
  // Sorting comes before naming, because the number in the name is the position in the sorted
  // array.
  result->SortPosition();
  for (int i = 0; i < result->GetSize(); ++i) {
    CShape* poly = result->GetAt(i);
    poly->SetName(Format("地層%d", i + 1));
    poly->CalcInnerPoint();
  }
  return result.release();
}

// Works without a base line: only areas that the ground and the stratum lines close by themselves
// become polygons. With InitFlag(0) any section may bound two faces, and the area limit is 0, so
// small faces stay. Without stratum lines the ground points alone make up the one polygon.
CShapeArray* CShapeArray::CreatePolygon_RoundEdge() {
  if (GetSize() == 0 || !GetAt(0) || GetAt(0)->GetSize() < 2) return nullptr;
  if (IsIncludingStratumLine()) {
    ArrayPtr work(Copy());
    work->EraseSameSection();
    work->InsCrossPoint();
    ArrayPtr sections(work->MakeKukan());
    sections->InitFlag(0);
    return sections->JointShapes(0);
  }
  auto result = std::make_unique<CShapeArray>();
  auto poly = std::make_unique<CSpTisoPoly>();
  for (CDPoint* p : GetAt(0)->m_points) poly->Add(new CDPoint(p));
  // The pointer is released only after Add has returned. If Add throws, the unique_ptr still
  // deletes the polygon; releasing first would leak it.
  result->Add(poly.get());
  poly.release();
  return result.release();
}

// A line of a single point has no edge and bounds nothing, so it does not count as a stratum line.
bool CShapeArray::IsIncludingStratumLine() {
  return GetSize() > 1 && GetAt(1) && GetAt(1)->GetSize() >= 2;
}

// Takes out the stretches of the stratum lines that run along the ground, since a doubled edge
// would give the face tracing two sections between the same junctions. Vertex marks -1, 3, 4, -1
// give two pieces: the first edge and the last edge, while the edge from 3 to 4 is dropped.
void CShapeArray::EraseSameSection() {
  if (GetSize() == 0 || !GetAt(0)) return;
  CShape* ground = GetAt(0);

  // Each stratum-line vertex is marked with the index of the ground vertex it
  // lies on, or -1.
  for (int i = 1; i < GetSize(); ++i) {
    CShape* line = GetAt(i);
    if (!line) continue;
    for (CDPoint* p : line->m_points) p->flag = ground->FindJustPoint(p);
  }

  // An edge between two vertices on neighbouring (or the same) ground
  // vertices runs along the ground; the rest of the line is kept in pieces.
  std::vector<std::unique_ptr<CShape>> pieces;
  for (int i = 1; i < GetSize(); ++i) {
    CShape* line = GetAt(i);
    if (!line) continue;
    std::unique_ptr<CShape> piece;
    const int n = line->GetSize();
    for (int l = 0; l + 1 < n; ++l) {
      const int f1 = line->GetAt(l)->flag;
      const int f2 = line->GetAt(l + 1)->flag;
      // Both ends on the ground are not enough: an edge from ground vertex 3 to 6 is a chord that
      // leaves vertices 4 and 5 aside, so it stays as a real boundary.
      const bool onGround = f1 != -1 && f2 != -1 && std::abs(f1 - f2) <= 1;
      if (!onGround) {
        if (!piece) piece = std::make_unique<CSpTisoLine>();
        piece->Add(new CDPoint(line->GetAt(l)));
      } else if (piece) {
        // The first vertex of the ground edge is also the end of the piece before it, so the piece
        // is closed with it and still touches the ground.
        piece->Add(new CDPoint(line->GetAt(l)));
        pieces.push_back(std::move(piece));
      }
    }
    if (piece) {
      piece->Add(new CDPoint(line->GetAt(n - 1)));
      pieces.push_back(std::move(piece));
    }
  }

  // The old lines are deleted only now, when all pieces have been built from their points. SetSize
  // then drops the dead pointers and leaves the ground alone in the array.
  for (int i = 1; i < GetSize(); ++i) delete GetAt(i);
  SetSize(1);
  for (auto& piece : pieces) {
    // The flags held ground indices until here. MakeKukan cuts at any vertex whose flag is not 0,
    // so old marks must not stay on the pieces.
    piece->InitPointFlag(0);
    Add(piece.get());
    static_cast<void>(piece.release());
  }
  InitFlag(0);
}

// Appends a U-shaped line from the left end of the ground down to the level, across, and up to the
// right end. It has to be the last element, because InitFlag gives the last section a special
// count.
void CShapeArray::AddBaseLine(double baseLevel) {
  if (GetSize() == 0 || !GetAt(0)) return;
  CShape* ground = GetAt(0);
  CDPoint left = ground->Left();
  CDPoint bottom = ground->Bottom();
  CDPoint right = ground->Right();
  // The base never lies above the lowest ground point. With the bottom at 2, a base level of -5 is
  // used as it is, while a base level of 10 becomes 2.
  const double level = baseLevel < bottom.y ? baseLevel : bottom.y;
  const CDPoint lowest(bottom.x, level);

  auto base = std::make_unique<CShape>();
  // When the left end is itself the lowest point at this level, the vertical side would have no
  // length, so its upper point is left out. The right side is handled the same way.
  if (left != lowest) base->Add(left.x, left.y);
  base->Add(left.x, level);
  base->Add(right.x, level);
  if (right != lowest) base->Add(right.x, right.y);
  Add(base.get());
  base.release();
}

// Returns an empty array, not nullptr, when there is no ground, so CreatePolygon can sort and name
// the result without a test.
CShapeArray* CShapeArray::RoundAtBaseline(double baseLevel) {
  auto result = std::make_unique<CShapeArray>();
  if (GetSize() == 0 || !GetAt(0) || GetAt(0)->GetSize() == 0) return result.release();
  CShape* ground = GetAt(0);
  CDPoint left = ground->Left();
  CDPoint bottom = ground->Bottom();
  CDPoint right = ground->Right();
  const double level = baseLevel < bottom.y ? baseLevel : bottom.y;

  auto poly = std::make_unique<CSpTisoPoly>();
  for (CDPoint* p : ground->m_points) poly->Add(new CDPoint(p));
  // The base is run opposite to the ground so that the outline does not cross itself. A ground
  // from (0,0) to (10,0) with level -5 goes on to (10,-5), (0,-5) and back to (0,0). The last
  // point repeats the first, as CreateTopoFromStratum needs.
  if (ground->GetFirstPt()->x >= ground->GetLastPt()->x) {
    poly->Add(left.x, level);
    poly->Add(right.x, level);
    poly->Add(right.x, right.y);
  } else {
    poly->Add(right.x, level);
    poly->Add(left.x, level);
    poly->Add(left.x, left.y);
  }
  result->Add(poly.get());
  poly.release();
  return result.release();
}

// ---- Nodes and sections ----

void CShapeArray::StretchStartPoint() {
  for (int i = 0; i < GetSize(); ++i)
    if (GetAt(i)) GetAt(i)->StretchStartPoint(this);
}

void CShapeArray::InsCrossPoint() {
  for (int i = 0; i < GetSize(); ++i) {
    if (!GetAt(i)) continue;
    // The inner loop starts at i, not i + 1, so a shape is also paired with itself and a line that
    // crosses itself gets its junctions. Each pair is handled once.
    for (int j = i; j < GetSize(); ++j)
      if (GetAt(j)) GetAt(i)->InsCrossPoint(GetAt(j), true);
  }
  for (CShape* s : *this) {
    if (!s) continue;
    s->DelSamePoint(kSamePoint);
    s->TrimStartpoint();
  }
}

// Cuts every shape at its flagged vertices. Five points with flags 0, 0, 1, 0, 0 give the sections
// 0-1-2 and 2-3-4; the junction point is copied into both, so that the sections can be matched by
// their ends. The order of the shapes is kept.
CShapeArray* CShapeArray::MakeKukan() {
  for (CShape* s : *this)
    if (s) s->DelSamePoint(kSamePoint);

  auto result = std::make_unique<CShapeArray>();
  for (CShape* s : *this) {
    if (!s) continue;
    const int n = s->GetSize();
    std::unique_ptr<CShape> section;
    for (int i = 0; i + 1 < n; ++i) {
      if (i == 0 || s->GetAt(i)->flag != 0 || !section) {
        section = std::make_unique<CShape>();
        section->m_joinCount = s->m_joinCount;
      }
      section->Add(new CDPoint(s->GetAt(i)));
      if (s->GetAt(i + 1)->flag != 0 || i + 2 == n) {
        section->Add(new CDPoint(s->GetAt(i + 1)));
        result->Add(section.get());
        // An empty section pointer makes the next round start a new section at the junction.
        section.release();
      }
    }
  }
  result->DeleteBlindShape();
  return result.release();
}

// Removes sections with a loose end, which no closed face can use. Comparing end points is enough,
// since the sections have already been cut at the junctions.
void CShapeArray::DeleteBlindShape() {
  // Whether p is the first or last point of some section other than skip.
  auto touchesOther = [this](const CDPoint* p, const CShape* skip) {
    for (CShape* other : *this) {
      if (!other || other == skip || other->GetSize() == 0) continue;
      if (*p == *other->GetFirstPt() || *p == *other->GetLastPt()) return true;
    }
    return false;
  };
  int i = 0;
  while (i < GetSize()) {
    CShape* s = GetAt(i);
    if (!s || s->GetSize() == 0) {
      ++i;
      continue;
    }
    const CDPoint* first = s->GetFirstPt();
    const CDPoint* last = s->GetLastPt();
    // A section whose two ends coincide is a closed loop and stays, even when it touches no other
    // section.
    if (*first != *last && !(touchesOther(first, s) && touchesOther(last, s))) {
      DeleteAt(this, i);
      continue;
    }
    ++i;
  }
}

// m_joinCount is the number of faces a section already bounds, and above 1 it is used up. A value
// other than 0 is not stored; it only makes the first and last section start at 1, leaving room
// for one face instead of two.
void CShapeArray::InitFlag(int value) {
  for (CShape* s : *this)
    if (s) s->m_joinCount = 0;
  if (value != 0 && GetSize() > 0) {
    if (GetAt(0)) GetAt(0)->m_joinCount = 1;
    if (GetAt(GetSize() - 1)) GetAt(GetSize() - 1)->m_joinCount = 1;
  }
}

// ---- Face tracing ----

CShapeArray* CShapeArray::JointShapes(double minimumArea) {
  auto result = std::make_unique<CShapeArray>();
  for (int i = 0; i < GetSize(); ++i) {
    CShape* section = GetAt(i);
    if (!section) continue;
    for (int direction = 0; direction < 2; ++direction) {
      // The list only borrows the sections, which this array goes on owning. No list means that
      // the chain did not close; an empty list means that the section is already used up.
      ArrayPtr list(ListupJoinShapes(section, direction));
      if (!list) continue;
      std::unique_ptr<CSpTisoPoly> face(list->MakeJoinFromList(direction));
      const double area = face->GetArea();
      // Clockwise traces have a negative area and are turned down here, as is the empty polygon
      // made from an empty list. The comparisons are written so that an area that is not a number
      // fails as well. The same face can be reached from each of its sections, hence the search
      // for a duplicate.
      if (!(std::fabs(area) >= minimumArea) || !(area > 0) || result->IsExistSamePolygon(face.get())) continue;
      result->Add(face.get());
      face.release();
      for (CShape* used : *list) ++used->m_joinCount;
      // A section starts at most one face. The face on its other side has to be started from
      // another of that face's sections.
      break;
    }
  }
  return result.release();
}

// Follows the network from the far end of the section until it is back at the starting point.
// chain holds only the latest section, turned in the direction of travel, because its last two
// points are all that the next choice needs.
CShapeArray* CShapeArray::ListupJoinShapes(CShape* section, int reversed) {
  auto list = std::make_unique<CShapeArray>(0);
  if (!section) return nullptr;
  if (section->m_joinCount > 1) return list.release();
  if (section->GetSize() == 0) return nullptr;
  list->Add(section);
  std::unique_ptr<CShape> chain = OrientedCopy(section, reversed != 0);
  const CDPoint start = *chain->GetFirstPt();
  CShape* current = section;
  // A face has at most as many sections as the network: a chain that has
  // not closed by then never will.
  const int steps = GetSize() + 1;
  for (int k = 0; k < steps; ++k) {
    // Tested before searching, so a section that is a closed loop forms a face by itself.
    if (*chain->GetLastPt() == start) return list.release();
    int nextReversed = 0;
    CShape* next = SearchNextShape(current, chain.get(), nextReversed);
    if (!next) return nullptr;
    list->Add(next);
    chain = OrientedCopy(next, nextReversed != 0);
    current = next;
  }
  return nullptr;
}

// Among the sections that meet the end of oriented, picks the one with the smallest angle from the
// edge just travelled. This choice keeps the trace to one side, so that it goes round a single
// face. On a tie the earlier section wins, and reversed is written only on success.
CShape* CShapeArray::SearchNextShape(CShape* current, CShape* oriented, int& reversed) {
  if (!oriented || oriented->GetSize() == 0) return nullptr;
  const int m = oriented->GetSize();
  const CDPoint* p = oriented->GetAt(m - 1);
  const CDPoint* a = oriented->GetAt(m >= 2 ? m - 2 : 0);
  double best = FULL_TURN;
  CShape* chosen = nullptr;
  int chosenReversed = 0;
  for (CShape* s : *this) {
    if (!s || s == current || s->GetSize() < 2) continue;
    const int n = s->GetSize();
    const CDPoint* candidate = nullptr;
    int rev = 0;
    if (*s->GetFirstPt() == *p) {
      candidate = s->GetAt(1);
    } else if (*s->GetLastPt() == *p) {
      candidate = s->GetAt(n - 2);
      rev = 1;
    } else {
      continue;
    }
    const double angle = GetSubAngle(p, a, candidate);
    if (angle < best) {
      best = angle;
      chosen = s;
      chosenReversed = rev;
    }
  }
  // The count is checked after the choice. Were a used-up section skipped in the loop, the trace
  // would take the next branch and run round more than one face.
  if (!chosen || chosen->m_joinCount > 1) return nullptr;
  reversed = chosenReversed;
  return chosen;
}

CSpTisoPoly* CShapeArray::MakeJoinFromList(int reversed) {
  auto poly = std::make_unique<CSpTisoPoly>();
  if (GetSize() == 0 || !GetAt(0)) return poly.release();
  std::unique_ptr<CShape> first = OrientedCopy(GetAt(0), reversed != 0);
  for (CDPoint* p : first->m_points) poly->Add(new CDPoint(p));
  for (int i = 1; i < GetSize(); ++i) {
    CShape* s = GetAt(i);
    if (!s || s->GetSize() == 0) continue;
    // The direction of each section is found again from the end point reached so far, so the list
    // needs to keep only the order of the sections.
    const bool forward = poly->GetSize() == 0 || *s->GetFirstPt() == *poly->GetLastPt();
    std::unique_ptr<CShape> part = OrientedCopy(s, !forward);
    // Starts at 1 because the junction point is already in the polygon: sections of 3 and 4 points
    // give 6 points.
    for (int k = 1; k < part->GetSize(); ++k) poly->Add(new CDPoint(part->GetAt(k)));
  }
  poly->DelSamePoint(kSamePoint);
  return poly.release();
}

bool CShapeArray::IsExistSamePolygon(CShape* shape) {
  if (!shape) return false;
  for (CShape* s : *this)
    if (s && s != shape && s->IsSamePolygon(shape)) return true;
  return false;
}

// Marks vertices that the two shapes share. They are junctions although no edges cross there, and
// a flag other than 0 is where MakeKukan cuts.
void CShapeArray::ComparePoints(CShape* a, CShape* b) {
  if (!a || !b || a == b) return;
  for (CDPoint* pa : a->m_points) {
    for (CDPoint* pb : b->m_points) {
      if (*pa == *pb) {
        pa->flag = 1;
        pb->flag = 1;
        break;
      }
    }
  }
}

// Both passes depend on the inner points computed at the start. A small polygon with its inner
// point at height 8, inside a larger one at 5, comes first after the first pass and is moved
// behind the larger one by the second.
void CShapeArray::SortPosition() {
  for (CShape* s : *this)
    if (s) s->CalcInnerPoint();
  const int n = GetSize();
  auto swap = [this](int i, int j) {
    CShape* t = GetAt(i);
    SetAt(i, GetAt(j));
    SetAt(j, t);
  };
  // Higher polygons first.
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      CShape* si = GetAt(i);
      CShape* sj = GetAt(j);
      if (!si || !sj) continue;
      if (si->GetInnerPoint().y < sj->GetInnerPoint().y) swap(i, j);
    }
  }
  // An enclosing polygon before the one it encloses. A polygon without an
  // inner point lies inside nothing.
  auto contains = [](CShape* outer, CShape* inner) {
    CDPoint p = inner->GetInnerPoint();
    return p.IsValidPoint() && outer->PolyRgn(&p);
  };
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      CShape* si = GetAt(i);
      CShape* sj = GetAt(j);
      if (!si || !sj) continue;
      // Containment is tested both ways, and the area then decides which polygon is the enclosing
      // one. Pairs that do not overlap in this way are not swapped.
      if ((contains(si, sj) || contains(sj, si)) && std::fabs(si->GetArea()) < std::fabs(sj->GetArea())) swap(i, j);
    }
  }
}

// ---- Polygons under a planned ground ----

CShapeArray* CShapeArray::CreatePlanPolygon(CShape* plannedLine) {
  for (CShape* s : *this)
    if (s) s->DelSamePoint(kSamePoint);

  std::unique_ptr<CSpTikei> outline(CreateTopoFromStratum());
  ArrayPtr differences(plannedLine ? plannedLine->CreateDeffSection(outline.get()) : nullptr);

  ArrayPtr result;
  if (!differences || differences->GetSize() == 0 || !outline) {
    result.reset(Copy());
  } else {
    CShape* line = differences->GetAt(0);
    result.reset(AddPolyWithLine(outline.get(), line));
    ArrayPtr remaining(CutPolyWithLine(outline.get(), line));
    MoveShapes(remaining.get(), result.get());
  }
  outline.reset();
  // line points into differences, so both are given up only when the two calls above are done with
  // it.
  differences.reset();

  // Filled parts take the soil constants of the polygons the planned ground
  // held from an earlier recognition.
  CShapeArray* earlier = nullptr;
  if (plannedLine && plannedLine->WhatKind() == SHAPE_PLANNED_GROUND) {
    if (auto* ground = dynamic_cast<CSpTikei*>(plannedLine)) earlier = ground->GetPolyArray();
  }
  if (earlier) {
    for (CShape* s : *result) {
      if (!s) continue;
      CDPoint inner = s->CalcInnerPoint();
      auto* poly = dynamic_cast<CSpTisoPoly*>(s);
      // Pieces cut from existing polygons may already carry constants, which must not be
      // overwritten; only blank polygons look for a source.
      if (!poly || !poly->m_prop.IsEmpty()) continue;
      auto* source = dynamic_cast<CSpTisoPoly*>(earlier->FindPolygon(&inner));
      if (source) poly->m_prop.Copy(&source->m_prop);
    }
  }
  for (CShape* s : *result)
    if (s) s->CalcInnerPoint();
  return result.release();
}

CShapeArray* CShapeArray::AddPolyWithLine(CShape* outline, CShape* line) {
  // small_limit is shared by all shapes, so the value set here stays in force after the return.
  // CutPolyWithLine sets its own.
  CShape::small_limit = 0;
  if (!outline || !line) return new CShapeArray;
  CShapeArray work;
  // Each copy is owned here until the array holds it.
  for (CShape* part : {outline, line}) {
    std::unique_ptr<CShape> copy(part->Copy());
    work.Add(copy.get());
    static_cast<void>(copy.release());
  }
  work.ComparePoints(work.GetAt(0), work.GetAt(1));
  work.StretchStartPoint();
  work.InsCrossPoint();
  ArrayPtr sections(work.MakeKukan());
  sections->InitFlag(1);
  ArrayPtr faces(sections->JointShapes(0.0001));
  // The outline and the line also enclose areas where the line runs below the outline. Those are
  // cuts, not fill, so faces under the outline are removed.
  faces->DelUnderOrUpperPolygon(outline, 1);
  return faces.release();
}

// Cuts each polygon along the line and keeps the pieces below it. When either line is missing or
// has fewer than two points, the polygons come back as an uncut copy.
CShapeArray* CShapeArray::CutPolyWithLine(CShape* outline, CShape* line) {
  ArrayPtr work(Copy());
  CShape::small_limit = 1e-6;
  if (!outline || !line) return Copy();
  std::unique_ptr<CShape> cut(line->Copy());
  if (outline->GetSize() < 2 || cut->GetSize() < 2) return Copy();

  for (CShape* poly : *work)
    if (poly) ComparePoints(poly, cut.get());
  cut->StretchStartPoint(work.get());
  cut->DelSamePoint(kSamePoint);

  auto result = std::make_unique<CShapeArray>();
  for (CShape* poly : *work) {
    if (!poly) continue;
    poly->DelSamePoint(kSamePoint);
    ArrayPtr pieces(poly->CutPolyWithLine(cut.get()));
    MoveShapes(pieces.get(), result.get());
  }

  // Pieces above the line, or above the outline where the line does not
  // reach, are what the planned ground removes.
  for (int i = result->GetSize() - 1; i >= 0; --i) {
    CShape* piece = result->GetAt(i);
    if (!piece) continue;
    CDPoint p = piece->CalcInnerPoint();
    double y = cut->GetY(p.x);
    if (y == NO_VALUE) y = outline->GetY(p.x);
    // With the line at height 3, a piece whose inner point is at 5 is removed and one at 2 stays.
    // Where neither line gives a height, the piece is kept.
    if (y != NO_VALUE && y < p.y) DeleteAt(result.get(), i);
  }
  cut.reset();
  work.reset();

  for (int i = result->GetSize() - 1; i >= 0; --i) {
    CShape* piece = result->GetAt(i);
    // Slivers left by the cutting are dropped. The absolute value is taken because the sign of the
    // area depends only on the direction of the points.
    if (piece && std::fabs(piece->GetArea()) < 0.001) DeleteAt(result.get(), i);
  }
  return result.release();
}

// Mode 1 removes the polygons whose inner point is below the line, mode 0 those above it. A
// polygon beyond the ends of the line is kept.
void CShapeArray::DelUnderOrUpperPolygon(CShape* line, int mode) {
  if (!line) return;
  int i = 0;
  while (i < GetSize()) {
    CShape* poly = GetAt(i);
    if (!poly) {
      ++i;
      continue;
    }
    CDPoint p = poly->CalcInnerPoint();
    bool remove = false;
    for (int k = 0; k + 1 < line->GetSize(); ++k) {
      const CDPoint* a = line->GetAt(k);
      const CDPoint* b = line->GetAt(k + 1);
      const CDPoint* lo = a->x <= b->x ? a : b;
      const CDPoint* hi = a->x <= b->x ? b : a;
      // The range is half open, so a vertex shared by two edges counts for one of them, and a
      // vertical edge never matches, which keeps the division below from dividing by zero.
      if (!(lo->x <= p.x && p.x < hi->x)) continue;
      // On an edge from (0,0) to (10,5), an inner point at x = 4 gives y = 2; with its own y at 1
      // it lies below the line, and mode 1 removes it.
      const double y = lo->y + (p.x - lo->x) * (hi->y - lo->y) / (hi->x - lo->x);
      remove = mode == 1 ? p.y < y : (mode == 0 && p.y > y);
      break;
    }
    if (remove)
      DeleteAt(this, i);
    else
      ++i;
  }
}

void CShapeArray::DelInnerPolygon(CShapeArray* other) {
  if (!other) return;
  int i = 0;
  while (i < GetSize()) {
    CShape* poly = GetAt(i);
    CDPoint p = poly ? poly->CalcInnerPoint() : CDPoint();
    if (poly && other->FindPolygon(&p))
      DeleteAt(this, i);
    else
      ++i;
  }
}

// ---- Outline of a set of polygons ----

CSpTikei* CShapeArray::CreateTopoFromStratum() {
  CShapeArray edges;
  for (CShape* poly : *this) {
    if (!poly) continue;
    // No edge is made from the last point to the first, so a polygon must repeat its first point
    // at the end to be closed here.
    for (int i = 0; i + 1 < poly->GetSize(); ++i) {
      auto edge = std::make_unique<CShape>();
      edge->Add(new CDPoint(poly->GetAt(i)));
      edge->Add(new CDPoint(poly->GetAt(i + 1)));
      edges.Add(edge.get());
      edge.release();
    }
  }
  edges.FilteringEdgeShape();
  ArrayPtr polylines(edges.JointEasy());
  if (!polylines || polylines->GetSize() == 0 || !polylines->GetAt(0)) return nullptr;
  return polylines->GetAt(0)->PolyToTopograph();
}

void CShapeArray::FilteringEdgeShape() {
  int i = 0;
  while (i < GetSize()) {
    CShape* e = GetAt(i);
    int match = -1;
    if (e && e->GetSize() >= 2) {
      const CDPoint& a = *e->GetFirstPt();
      const CDPoint& b = *e->GetLastPt();
      for (int j = i + 1; j < GetSize(); ++j) {
        CShape* f = GetAt(j);
        if (!f || f->GetSize() < 2) continue;
        const CDPoint& c = *f->GetFirstPt();
        const CDPoint& d = *f->GetLastPt();
        // The direction is ignored, because neighbouring polygons run along their common border in
        // opposite directions. Both end points must agree, so a border has to be divided at the
        // same vertices in both polygons.
        if ((a == c && b == d) || (a == d && b == c)) {
          match = j;
          break;
        }
      }
    }
    if (match < 0) {
      ++i;
      continue;
    }
    // match is greater than i, so deleting it first leaves i valid. i is not advanced, since the
    // next edge has moved into its place.
    DeleteAt(this, match);
    DeleteAt(this, i);
  }
}

CShapeArray* CShapeArray::JointEasy() {
  ArrayPtr work(Copy());
  auto result = std::make_unique<CShapeArray>();
  while (work->GetSize() > 0) {
    // The line is taken off the work list before it grows, so that FindNext cannot return the line
    // itself.
    std::unique_ptr<CShape> line(work->GetAt(0));
    work->RemoveAt(0);
    if (!line || line->GetSize() == 0) continue;

    // Grow at the first point, then at the last; every step takes one
    // element off the work list, so the growth ends.
    for (int end = 0; end < 2; ++end) {
      for (;;) {
        bool reversed = false;
        int index = -1;
        CShape* next = work->FindNext(line.get(), end, reversed, index);
        if (!next) break;
        const int n = next->GetSize();
        if (end == 0) {
          // next touches the first point: its other points go in front, the
          // far end first.
          for (int k = 1; k < n; ++k) {
            const CDPoint* p = next->GetAt(reversed ? n - 1 - k : k);
            // Each point goes in front of the one before it: with next running n0, n1, n2 and n0
            // on the first point, the line becomes n2, n1, n0 and so on. Point 0 is skipped
            // because the line already has it.
            line->InsertAt(0, new CDPoint(p));
          }
        } else {
          for (int k = 1; k < n; ++k) {
            const CDPoint* p = next->GetAt(reversed ? n - 1 - k : k);
            line->Add(new CDPoint(p));
          }
        }
        DeleteAt(work.get(), index);
      }
    }
    result->Add(line.get());
    line.release();
  }
  for (CShape* s : *result) s->DelSamePoint(kSamePoint);
  return result.release();
}

// Shapes that begin at the point are preferred over shapes that end there, whatever their place in
// the array. index lets the caller delete the shape found; it and reversed are left alone when
// nothing is found.
CShape* CShapeArray::FindNext(CShape* shape, int end, bool& reversed, int& index) {
  if (!shape || shape->GetSize() == 0) return nullptr;
  const CDPoint point = end == 0 ? *shape->GetFirstPt() : *shape->GetLastPt();
  for (int i = 0; i < GetSize(); ++i) {
    CShape* s = GetAt(i);
    if (!s || s == shape || s->GetSize() == 0) continue;
    if (*s->GetFirstPt() == point) {
      reversed = false;
      index = i;
      return s;
    }
  }
  for (int i = 0; i < GetSize(); ++i) {
    CShape* s = GetAt(i);
    if (!s || s == shape || s->GetSize() == 0) continue;
    if (*s->GetLastPt() == point) {
      reversed = true;
      index = i;
      return s;
    }
  }
  return nullptr;
}

// ---- Soil constants of a new recognition ----

namespace {
// Puts the polygons whose constants came from another polygon in the order of
// their sources (from[i], -1 for none); the others keep their places.
void OrderBySource(CShapeArray& polygons, std::vector<int>& from) {
  const int n = polygons.GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const int fi = from[static_cast<size_t>(i)];
      const int fj = from[static_cast<size_t>(j)];
      // With sources 2, -1, 0 the outer two polygons change places and the middle one stays. The
      // source numbers are swapped together with the polygons, so that both stay in step.
      if (fi == -1 || fj == -1 || fj >= fi) continue;
      CShape* t = polygons.GetAt(i);
      polygons.SetAt(i, polygons.GetAt(j));
      polygons.SetAt(j, t);
      std::swap(from[static_cast<size_t>(i)], from[static_cast<size_t>(j)]);
    }
  }
}
}  // namespace

// Each new polygon takes the constants of the earlier polygon that its inner point lies in.
// Polygons without a source keep their own constants and, when reordering, their place.
void CShapeArray::CopyStratumProp(CShapeArray* previous, bool reorder) {
  if (!previous) return;
  const int n = GetSize();
  std::vector<int> from(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(GetAt(i));
    if (!poly || poly->WhatKind() != SHAPE_STRATUM_POLY) continue;
    CDPoint inner = poly->CalcInnerPoint();
    CShape* found = previous->FindPolygon(&inner);
    if (!found) continue;
    if (auto* source = dynamic_cast<CSpTisoPoly*>(found)) poly->m_prop.Copy(&source->m_prop);
    // Read directly after FindPolygon, while the active shape still belongs to this search.
    from[static_cast<size_t>(i)] = previous->GetActiveShapeId();
  }
  if (reorder) OrderBySource(*this, from);
}

void CopyStratumPropOfParts(CShapeArray& polygons, CShapeArray* parts) {
  if (!parts) return;
  const int n = polygons.GetSize();
  std::vector<int> from(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(polygons.GetAt(i));
    if (!poly || poly->WhatKind() != SHAPE_STRATUM_POLY) continue;
    const CTisoProp* stratum = nullptr;
    int first = -1;
    bool mixed = false;
    for (int j = 0; j < parts->GetSize() && !mixed; ++j) {
      auto* part = dynamic_cast<CSpTisoPoly*>(parts->GetAt(j));
      // Blank parts are passed over, so they neither give constants nor make a polygon count as
      // mixed.
      if (!part || part->m_prop.IsEmpty()) continue;
      CDPoint inner = part->CalcInnerPoint();
      if (!inner.IsValidPoint() || !poly->PolyRgn(&inner)) continue;
      if (!stratum) {
        // Points into the part and is not a copy, so parts must stay unchanged until the constants
        // have been copied below.
        stratum = &part->m_prop;
        first = j;
      } else if (stratum->Compare(&part->m_prop) != 0) {
        mixed = true;
      }
    }
    if (!stratum || mixed) continue;
    poly->m_prop.Copy(stratum);
    // The lowest part index decides the order. With part 0 blank and parts 1 and 2 of one stratum,
    // the source is 1; were 2 of another stratum, the source would stay -1 and the polygon would
    // keep its place.
    from[static_cast<size_t>(i)] = first;
  }
  OrderBySource(polygons, from);
}
