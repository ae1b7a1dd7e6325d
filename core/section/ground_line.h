// The ground line of a cross-section (existing or planned ground). It owns the
// stratum polygons that lie under it and a short flag text per vertex, and it
// builds the ground line of an intermediate excavation level.
#pragma once

#include "core/geometry/shape.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;
class CShapeArray;
class ViewInf;

class CSpTikei : public CShape {
 public:
  CSpTikei();
  ~CSpTikei() override;

  // Persistence and the overridden shape operations.
  void Serialize(CArchive& ar) override;
  void ChangeValid() override;
  void Draw(ViewInf* view, int selected, int a, int b, int nameFlag) override;
  int WhatKind() const override { return SHAPE_PLANNED_GROUND; }
  CShape* Copy() override;
  void Reverse() override;

  // The owned stratum polygons (null while strata are not recognised).
  CShapeArray* GetPolyArray() const { return m_pTisoPolyArray; }
  void SetPolyArray(CShapeArray* polygons);
  void EmptyTisoPoly();

  // Flag texts, one per vertex index.
  void SetHataage(int index, const CString& text);
  CString GetHataage(int index) const;
  void DrawHataage(ViewInf* view);
  void DrawHasen(ViewInf* view);

  void SetIDtoTiso(CSpTikei* other);
  bool IsDefinedTisoID() const;
  double GetHkAngle(CDPoint* p, int mode);

  // Ground lines of an excavation level; the caller owns the result.
  CSpTikei* CreateLevelLine(CSpTikei* plan, double level, bool rightUpper);
  CSpTikei* CreateLevelLine2(CSpTikei* plan, double level);

  CShapeArray* m_pTisoPolyArray = nullptr;
  CStringArray m_hataage;
};
