// A stratum polygon: one closed area of one stratum in the cross-section,
// owned by the polygon array of a ground line, carrying the soil constants of
// its stratum.
#pragma once

#include "core/geometry/shape.h"
#include "core/section/soil_props.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CArchive;
class ViewInf;

// Property indexes of GetPropString, GetPropValue and GetPropInt.
enum TisoPropIndex {
  TISO_PROP_NAME = 0,
  TISO_PROP_SOIL_NAME = 1,
  TISO_PROP_GAMMA_T = 2,
  TISO_PROP_GAMMA_SAT = 3,
  TISO_PROP_PHI = 4,
  TISO_PROP_C = 5,
  TISO_PROP_COEF_K = 6,
  TISO_PROP_BASE_LEVEL = 7,
  TISO_PROP_C0 = 8,
  TISO_PROP_EST_CLASS = 10
};

class CSpTisoPoly : public CShape {
 public:
  CSpTisoPoly();
  ~CSpTisoPoly() override;

  // Document versions above 699 add the stratum id and the back-calculation flag.
  void Serialize(CArchive& ar) override;
  // Takes the soil constants (and the name) of another stratum polygon; a
  // shape of any other kind changes nothing.
  void SetProperty(CShape* source) override;
  void Draw(ViewInf* view, int selected, int a, int b, int mode) override;
  void DrawName(ViewInf* view) override;
  int WhatKind() const override { return SHAPE_STRATUM_POLY; }
  CShape* Copy() override;

  // "" / 0.0 / -1 for an index the accessor does not serve.
  CString GetPropString(int index) const;
  double GetPropValue(int index) const;
  int GetPropInt(int index) const;
  int UseCoef() const { return m_prop.m_bUseCoef; }
  COLORREF GetPropColor() const { return m_prop.m_color; }
  CTisoProp* GetPropPtr() { return &m_prop; }
  const CTisoProp* GetPropPtr() const { return &m_prop; }

  static void SetShowTisoName(int on) { m_bShowName = on; }

  CTisoProp m_prop;
  int m_tisoId = -1;   // stratum id shared by the polygons of one stratum
  int m_bGyaku = 0;    // target of the C-φ back-calculation

  static int m_bShowName;
};
