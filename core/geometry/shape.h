// The named polyline of the cross-section and the base of every section
// feature. The vertices are owned CDPoint objects; the kind is the virtual
// WhatKind of the object. Measuring and lookup (shape_geometry.cpp), drawing
// and mouse editing (shape_draw.cpp) and crossings and combination
// (shape_cross.cpp) are methods of the same class, implemented in their own files.
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/core/types.h"

class CArchive;
class CShapeArray;
class CSpTikei;
class ViewInf;

// Shape kind codes of WhatKind and CreateNewElement.
enum ShapeKind {
  SHAPE_PLAIN = -1,
  SHAPE_EXISTING_GROUND = 0,  // 原地形
  SHAPE_PLANNED_GROUND = 1,   // 計画地形
  SHAPE_STRATUM_LINE = 2,
  SHAPE_SLIP = 3,
  SHAPE_WATER = 4,
  SHAPE_LOAD = 5,
  SHAPE_CRACK = 6,
  SHAPE_STRATUM_POLY = 7,
  SHAPE_SLIP_WORK = 8,
  SHAPE_SKETCH = 99
};

class CShape : public CObject {
 public:
  CShape();
  ~CShape() override;
  CShape(const CShape&) = delete;
  CShape& operator=(const CShape&) = delete;

  // ---- Construction, vertices, name, copy, persistence ----
  // A new default object of the class of the kind; null for codes outside the
  // kind table, and for kinds whose class the program does not have.
  static CShape* CreateNewElement(int kind);
  virtual int WhatKind() const { return SHAPE_PLAIN; }

  void Serialize(CArchive& ar) override;

  virtual int Add(CDPoint p);
  virtual int Add(double x, double y);
  virtual int Add(CDPoint* p);
  virtual void ChangeValid();
  virtual CDPoint Left();
  virtual CDPoint Right();
  virtual CDPoint Bottom();
  virtual CDPoint Top();
  virtual void SetProperty(CShape* other);
  virtual double GetY(double x);
  virtual bool GetMaxY(double x, int& index, double& y);
  virtual bool GetMinY(double x, int& index, double& y);
  virtual void Draw(ViewInf* view, int highlighted, int from, int to, int mode);
  virtual void DrawSimpleShape(ViewInf* view);
  virtual void DrawLine(ViewInf* view, int thick);
  virtual void DrawName(ViewInf* view) {}
  virtual int GetCrossX(CDPoint* a, CDPoint* b, CPtrArray* list, int* counter, CShape* limit);
  // The abscissae GetCrossX would file, appended to out in the same order
  // (no allocation per crossing). Returns how many were appended.
  virtual int AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape* limit);
  virtual bool GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, double tol);
  virtual bool GetCrossPoint(CDPoint* p, double angle, CDPoint* out, double tol);
  virtual int GetCrossPointArray(CShape* other, CShape* out, double tol);
  virtual void OnLButtonDown(ViewInf* view, int index, CDPoint point);
  virtual void OnMouseMove(ViewInf* view, int index, CDPoint point);
  virtual void DeleteInvalidPoint(bool all);
  virtual bool IsRightUpper();
  virtual CDPoint FindNearPoint(CDPoint* p, double& distance, int& index);
  virtual CShape* Copy();
  virtual void LeftToRight();
  virtual void Reverse();
  virtual bool CompareCoord(CShape* other);
  virtual bool IsEmptyShape();
  virtual void ShiftShape(double dx, double dy);

  int GetSize() const { return m_points.GetSize(); }
  CDPoint* GetAt(int i) const { return m_points.GetAt(i); }
  CDPoint* GetFirstPt() const { return GetSize() ? m_points.GetAt(0) : nullptr; }
  CDPoint* GetLastPt() const { return GetSize() ? m_points.GetAt(GetSize() - 1) : nullptr; }
  void InsertAt(int i, CDPoint* p);
  void SetSize(int n);
  void SetAt(int i, CDPoint* p);
  void SetAtGrow(int i, CDPoint* p);
  void RemoveAt(int i);
  void DeleteAll();
  void InitPointFlag(int f);

  const char* GetName() const { return m_name.c_str(); }
  void SetName(const CString& name) { m_name = name; }

  void CopyPoints(CShape* source);
  CShape* RevCopy();
  bool IsLeftToRight();
  int MoveAtSamePoint(CDPoint from, CDPoint to);
  void TRACEdata() {}

  static void SetShowHilight(int on) { bShowHilight = on; }
  static int GetShowHilight() { return bShowHilight; }

  // ---- Measuring and lookup ----
  void RangeX(double& left, double& right);
  void RangeY(double& top, double& bottom);
  bool RangeRect(double& left, double& right, double& top, double& bottom);
  CDPoint MiddleX();
  double GetX(double y);
  bool GetMaxX(double y, int& index, double& x);
  bool GetMinX(double y, int& index, double& x);
  bool GetNextX(double y, int* position, double& x);
  bool GetNextY(double x, int* position, double& y);
  CDPoint GetOtherAxis(bool vertical, double v, bool ascending);
  CDPoint GetOnlineNear(CDPoint* p, double& distance, int& segment);
  int FindJustPoint(CDPoint* p);
  int PointToIndex(CDPoint* p);
  int FindJustPointStr(CDPoint* p);
  bool IsOnline(CDPoint* p);
  int GetSection(CDPoint p, double& distance);
  double GetShapeLength();
  double GetKukanlength(CDPoint* p1, CDPoint* p2, int along);
  double Get_Angle(CDPoint* p, int unused, bool absolute);
  double GetR_Angle(CDPoint* p, int mode);
  double GetArea();
  CShape* GetKukanShape(CDPoint* p1, CDPoint* p2);
  CShape* GetKukanShapeDist(bool towardEnd, CDPoint p, double d1, double d2, double snap);
  CDPoint GetMoveOnlinePt(CDPoint* p, double distance, bool backward);
  CDPoint GetKukanDistPoint(bool towardStart, CDPoint p, bool unused, double distance);
  bool PolyRgn(CDPoint* p);
  CDPoint CalcInnerPoint();
  CDPoint GetInnerPoint() const { return m_innerPoint; }
  bool IsOverHung();
  bool IsSameShape(CShape* other);
  bool IsSamePolygon(CShape* other);
  void Sort(CDPoint reference);
  void SortX(bool ascending);
  void SortY(bool ascending);

  // ---- Drawing ----
  void DrawKukan(ViewInf* view, CDPoint* p1, CDPoint* p2);

  // ---- Crossings and combination ----
  bool CheckCross(CDPoint* a, CDPoint* b, CDPoint& out);
  int GetDEVYArray(CPtrArray* list, double x1, double x2, double yMin);
  void InsCrossPoint(CShape* other, bool mutual);
  void InsertCommonPoint(CShape* other, double tol);
  void DelSamePoint(double tol);
  int TrimPoint(CDPoint* p1, CDPoint* p2, CDPoint& out, double& distance);
  void TrimStartpoint();
  void StretchStartPoint(CShapeArray* others);
  CShapeArray* MakeKukan();
  CShapeArray* CutPolyWithLine(CShape* line);
  CSpTikei* PolyToTopograph();
  CShapeArray* CreateDeffSection(CShape* other);
  CShape* GetMinimumShape(CShape* other);
  void GetShapeNotOverlapRange(CShape* other, CDPoint* from, CDPoint* to);
  CShape* GetDistanceShape(double d, CShape* reference);
  // Files a new crossing abscissa (owned by the list) for GetCrossX: appended,
  // or with a counter put in the slot it names (an entry already there moves
  // up) and the counter advanced.
  static void PutCrossX(CPtrArray* list, int* counter, double x);

  // ---- Fields ----
  CTypedPtrArray<CPtrArray, CDPoint*> m_points;
  BYTE m_ownsPoints = 1;
  int m_joinCount = 0;
  CString m_name;
  CDPoint m_innerPoint;

  // Class-wide values.
  static int bShowHilight;
  static double small_limit;
  static bool bMovCap;
  static CDPoint ptCap;
};

// The painted polygon of contour bands and colour fills (kind -1).
class CPolygon : public CShape {
 public:
  CPolygon() = default;
  void SetPaintColor(COLORREF c) { m_paintColor = c; }
  COLORREF GetPaintColor() const { return m_paintColor; }
  void Draw(ViewInf* view, int fill, int a, int b, int c) override;

  COLORREF m_paintColor = 0;
};
