// A stratum boundary line: stratum recognition cuts the ground into stratum
// polygons along these lines. It is stored and drawn as a plain shape.
#pragma once

#include "core/geometry/shape.h"

class CSpTisoLine : public CShape {
 public:
  CSpTisoLine();
  ~CSpTisoLine() override;
  int WhatKind() const override { return SHAPE_STRATUM_LINE; }
};
