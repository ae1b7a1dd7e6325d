// The list of shapes the cross-section model works on: one per shape kind in
// each case, the stratum polygons of a ground line, and the temporary lists of
// searches and of stratum recognition. It owns its shapes unless its
// delete-contents flag is cleared. The stratum-polygon construction is in
// stratum_polygons.cpp.
#pragma once

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArc;
class CArchive;
class CSpTikei;
class CSpTisoPoly;
class ViewInf;

class CShapeArray : public CObject, public CArrayT<CShape*> {
 public:
  CShapeArray() = default;
  explicit CShapeArray(int deleteContents) : m_deleteContents(deleteContents) {}
  ~CShapeArray() override;
  CShapeArray(const CShapeArray&) = delete;
  CShapeArray& operator=(const CShapeArray&) = delete;

  void DeleteAll();
  void SetDeleteContents(int on) { m_deleteContents = on; }
  int GetDeleteContents() const { return m_deleteContents; }
  int GetActiveShapeId() const { return m_activeId; }
  void SetActiveShapeId(int id) { m_activeId = id; }
  CShape* GetActiveShapePtr() const;
  CShape* GetLastFoundPolygon() const { return m_lastFound; }

  // Count, then for each shape its kind and its own block. Loading appends;
  // an unknown kind, a bad count or a short stream throws CArchiveException
  // and leaves the array as it was.
  void Serialize(CArchive& ar) override;
  void Reverse();
  void TRACEdata(const CString&) {}
  void Draw(ViewInf* view, bool showActive, int id1, int id2, int mode);
  void DrawSimple(ViewInf* view);
  void DrawName(ViewInf* view);
  CDPoint Left();
  CDPoint Right();
  CDPoint Bottom();
  CDPoint Top();
  CShapeArray* Copy();
  void CopyPoints(CShapeArray* source);
  CShape* FindPolygon(CDPoint* p);
  void SetProperty(CShape* shape);
  CDPoint GetOnlineNear(CDPoint* p, double& distance);
  CShape* FindNearShape(CDPoint* p, double& distance);
  CDPoint FindNearPoint(CDPoint* p, double& distance, CShape* excluded);
  bool GetCrossPoint(CDPoint* a, CDPoint* b, CDPoint* out, bool farthest, double tol);
  bool GetCrossPoint(CArc* arc, CDPoint* out, bool fromStart);
  int FirstInOutPoint(CDPoint* a, CDPoint* b, CDPoint* out);

  // ---- Stratum polygon construction ----
  CShapeArray* CreatePolygon(double baseLevel);
  CShapeArray* CreatePolygon_RoundEdge();
  CShapeArray* CreatePlanPolygon(CShape* plannedLine);
  CShapeArray* AddPolyWithLine(CShape* outline, CShape* line);
  CShapeArray* CutPolyWithLine(CShape* outline, CShape* line);
  CSpTikei* CreateTopoFromStratum();
  void CopyStratumProp(CShapeArray* previous, bool reorder);
  bool IsIncludingStratumLine();
  void EraseSameSection();
  void AddBaseLine(double baseLevel);
  CShapeArray* RoundAtBaseline(double baseLevel);
  void StretchStartPoint();
  void InsCrossPoint();
  CShapeArray* MakeKukan();
  void DeleteBlindShape();
  void InitFlag(int value);
  CShapeArray* JointShapes(double minimumArea);
  CShapeArray* ListupJoinShapes(CShape* section, int reversed);
  CShape* SearchNextShape(CShape* current, CShape* oriented, int& reversed);
  CSpTisoPoly* MakeJoinFromList(int reversed);
  bool IsExistSamePolygon(CShape* shape);
  void ComparePoints(CShape* a, CShape* b);
  void SortPosition();
  void DelInnerPolygon(CShapeArray* other);
  void DelUnderOrUpperPolygon(CShape* line, int mode);
  void FilteringEdgeShape();
  CShapeArray* JointEasy();
  CShape* FindNext(CShape* shape, int end, bool& reversed, int& index);

 private:
  int m_deleteContents = 1;
  int m_activeId = 0;
  CShape* m_lastFound = nullptr;
};

// Settings with which the pass points of a slip-surface search are filled in
// at equal pitch or at the members' positions.
class CMultiPointSet {
 public:
  CDPoint m_upper;
  CDPoint m_lower;
  int m_rangeKind = 1;       // 0 鉛直, 1 斜長, 2 地表面沿い
  int m_allocStart = 1;      // 0 上端点から割付, 1 下端点から割付
  double m_pitch = NO_VALUE;
  double m_heightH = NO_VALUE;
  double m_slantL = NO_VALUE;
  int m_offsetKind = 1;      // 0 height difference H, 1 slant length L
  double m_roundStep = 0;

  CMultiPointSet() { Init(); }
  void Init();
  void Init2();
  void Serialize(CArchive& ar, int version);
};
