// The working slip surface: the form of a slip surface on which all geometry
// and all calculations run. A polyline whose segments are straight or carried
// by an explicit arc, each vertex holding the strength of the segment that
// starts at it. Slip surfaces build one for every geometric question
// (CSpSuberi::CreateDrawObj); the searches and the fitting to the ground make
// them directly.
//
// The flag of each vertex is the index in m_arcs of the arc that forms the
// segment from this vertex to the next, or -1 for a straight segment. A
// strength entry holds the strength type in bits 16-31 and the strength index
// in bits 0-15.
#pragma once

#include "core/geometry/arc.h"
#include "core/geometry/block_pool.h"
#include "core/geometry/shape.h"
#include "core/section/suberi.h"
#include "platform/core/arrays.h"
#include "platform/core/types.h"

class CArchive;
class CShapeArray;
class CSpSuberi;
class CSpTikei;
class ViewInf;

class CSpSuberiWork : public CShape {
 public:
  CSpSuberiWork();
  ~CSpSuberiWork() override;
  // A search makes and drops working surfaces for every trial circle (the
  // pieces of the fitting); their blocks are reused (block_pool.h).
  static void* operator new(std::size_t n) { return BlockPool<CSpSuberiWork>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<CSpSuberiWork>::Give(p, n); }
  static void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
      return operator new(n);
    } catch (...) {
      return nullptr;
    }
  }
  static void operator delete(void* p, const std::nothrow_t&) noexcept {
    BlockPool<CSpSuberiWork>::Give(p, sizeof(CSpSuberiWork));
  }

  // ---- Lifetime and content ----
  // Releases every arc and every vertex and empties the strength list.
  void Init();
  int WhatKind() const override { return SHAPE_SLIP_WORK; }
  // A new working surface owned by the caller: the name, copies of the
  // vertices with their flags, copies of the arcs in the same order, the
  // strength entries and the line record.
  CShape* Copy() override;
  // name, vertex count, (x, y, flag) per vertex, strength count, the strength
  // entries, arc count, (centre x, centre y, radius, start, end) per arc. The
  // line record is not stored. A failed load leaves the surface unchanged.
  void Serialize(CArchive& ar) override;

  // Appends a copy of p. The low 16 bits of strength go into both halves of
  // its strength entry. With an arc, the surface takes ownership of it and the
  // vertex refers to it; else the vertex's segment is straight. Returns the
  // new vertex.
  CDPoint* AddNewPoint(CDPoint p, CArc* arc, UINT strength);
  // Inserts a copy of p as a straight first vertex, with a strength entry in
  // front holding the low 16 bits of strength in both halves.
  void InsertNewPoint(CDPoint p, UINT strength);
  // Adds dy to the y of every vertex; the arcs stay where they are.
  void YcoordPrimitive(double dy);

  void SetStrengthSize(int n) { m_strengths.SetSize(n); }
  int GetStrengthSize() const { return m_strengths.GetSize(); }
  // One half of entry i, the other half kept. Getters give 0 and setters do
  // nothing for an index outside the list.
  void SetStrengthType(int i, WORD type);
  WORD GetStrengthType(int i) const;
  void SetStrengthIndex(int i, WORD index);
  WORD GetStrengthIndex(int i) const;

  // ---- Queries ----
  // The vertical at x is the segment from (x, -10000) to (x, 10000).
  //
  // The arc of the segment starting at vertex i; null for i outside the
  // vertices or a vertex without an arc.
  CArc* GetArcFromPointIndex(int i) const;
  // The arc of the first vertex, in vertex order, that has one; null when none.
  CArc* GetFirstArc() const;
  // The last arc of the list; null when there is none.
  CArc* GetLastArc() const;
  // The first arc segment, in vertex order, that the vertical at x crosses;
  // null when none. The arc stays the surface's.
  CArc* GetArc(double x);
  // Lowest y of the surface at x; NO_VALUE when the surface has nothing there.
  double GetY(double x) override;
  // Index of the first segment containing x; -1 when none.
  int GetPointIndex(double x);
  // *y1 = GetY(x1), *y2 = GetY(x2); the lower part of the arc at the middle
  // abscissa between x1 and x2, a new arc owned by the caller, or null when
  // no arc lies there.
  CArc* GetSlideBottom(double x1, double x2, double* y1, double* y2);
  // Strength type of the segment at (x, y); 0 when none. With src, the
  // second half of one of its three-point arcs gives the type src marks there.
  int GetStrengthOfPosition(double x, double y, CSpSuberi* src);
  // Outward directions at the two ends, radians; NO_VALUE with fewer than
  // two vertices.
  double GetStartAngle();
  double GetEndAngle();
  // Direction of the surface at x, radians; NO_VALUE when no segment contains x.
  double GetBottomAngle(double x);
  // Depth of the circle of the first arc below the segments of the given
  // lines (with limitX only segments with an end within the surface's x
  // range); NO_VALUE when no segment lies within the arc's angular range,
  // and when the surface has no arc.
  double GetDepth(CShapeArray* shapes, bool limitX);
  double GetDepth(CShape* shape, bool limitX);
  // Sum of the arc lengths and the straight segment lengths.
  double GetLength();
  // Middle of segment i (of its arc when it has one); the no-value point for
  // an index without a segment.
  CDPoint GetMid(int i);
  // Extreme points including the arcs.
  CDPoint Left() override;
  CDPoint Right() override;
  CDPoint Bottom() override;
  CDPoint Top() override;
  // Whether the surface rises from its left end to its right end.
  bool IsRightUpper() override;
  // First crossing, in segment order, with the segment a-b; out becomes the
  // no-value point first.
  bool GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, double tol) override;
  // The same for the segment from p, 1000 long in the direction angle.
  bool GetCrossPoint(CDPoint* p, double angle, CDPoint* out, double tol) override;
  // True at the first edge of shape, in edge order, that the surface crosses.
  bool GetCrossPoint(CShape* shape, CDPoint* out, double tol);
  // The x of every crossing with the segment a-b, appended to out (GetCrossX
  // files them as new doubles owned by its list: at *counter, which then
  // increases, when counter is given, else appended). The shape argument is
  // not used. Returns how many were added.
  int AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape* unused) override;

  // ---- Conversion, order and drawing ----
  // A new slip surface owned by the caller: every arc becomes a three-point
  // arc through its middle point. strength 0xFFFFFFFF keeps the segment
  // strengths; any other value gives every segment its low 16 bits as type.
  CSpSuberi* TransSpSlide(UINT strength);
  // The same into an existing slip surface, which is renewed first.
  void TransSpSlideInto(UINT strength, CSpSuberi* slip);
  // Reverses the vertex order; every arc stays with the segment it covers.
  void Reverse() override;
  void LeftToRight() override;
  // Draws the surface with the current pen; radii draws the arcs' radii too.
  // The last three arguments are not used.
  void Draw(ViewInf* view, int radii, int a, int b, int c) override;

  // ---- Fitting to the ground (suberi_fit.cpp) ----
  // The pieces of the surface that lie inside the ground, as new working
  // surfaces put into out (emptied first); returns their number, 0 without
  // a polygon array. With dispose an arc piece that reaches its circle's
  // horizontal diameter is closed upwards; without it the ends are extended
  // by the class-wide settings of CSpSuberi.
  int CorrectSlideObj(CSpTikei* terrain, CShapeArray* out, bool dispose);
  // A new surface (owned by the caller) with the crossings with the polygons
  // inserted; all inserts them on every segment, else only on segments of
  // stratum-value strength.
  CSpSuberiWork* InsCrossPoint(CShapeArray* polygons, bool all);
  // Extends the ends that stop inside the ground up to the ground surface.
  // -99 in a type or strength takes the class-wide setting of that end (and
  // then its angle too); angles in radians.
  void Strech(CSpTikei* terrain, int typeTail, int typeHead, double angleTail, double angleHead,
              int strengthTail, int strengthHead);
  // Closes an end arc that reached its circle's horizontal diameter by a
  // vertical line up to the nearest crossing with the polygons.
  void disposeOverArc(CShapeArray* polygons);
  // Replaces the part beyond the tension crack top-bottom by the crack.
  // mode > 0 accepts only crossings whose CrossLL/CrossAL code reaches it.
  bool MixCrackline(CDPoint top, CDPoint bottom, int strength, int mode);
  // Trims the ends that stick out of the ground at the ground line.
  void TrimSlideObj(CSpTikei* terrain);
  // Cuts the surface at the vertical at x into a left and a right part, put
  // into out; returns out's size, -1 for an empty surface.
  int CutAtX(double x, CShapeArray* out);

  // ---- Fields ----
  CTypedPtrArray<CPtrArray, CArc*> m_arcs;  // owned
  CUIntArray m_strengths;
  CSuberiLineInfo m_lineInfo;

 private:
  // Strength type of entry i; 0 beyond the list.
  int TypeAt(int i) const { return GetStrengthType(i); }
  void DeleteArcs();
  // Fills a renewed or new slip surface for TransSpSlide.
  void FillSpSlide(UINT strength, CSpSuberi* slip);
};
