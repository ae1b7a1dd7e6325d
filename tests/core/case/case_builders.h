// Builders for the tests of the case's drawing, recognition and derived
// data, beside the shared case fixture: a case with only its basic shapes
// and a free-standing slip surface.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "tests/core/case/case_fixture.h"

namespace case_test {

using casefix::SetPoints;
using casefix::XY;

// A case with its basic shapes, as the case array makes them.
inline std::unique_ptr<CCase> BasicCase() {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  return c;
}

// A new slip surface through the points, owned by the caller.
inline CSpSuberi* Slip(std::initializer_list<XY> pts) {
  auto* s = new CSpSuberi;
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}

}  // namespace case_test
