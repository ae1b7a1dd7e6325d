// Small builders of design cases for the case tests: a case with its basic
// shapes, vertices put into a shape, a slip surface.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "tests/support/section_test_util.h"

namespace case_test {

using section_test::XY;

// A case with its basic shapes, as the case array makes them.
inline std::unique_ptr<CCase> BasicCase() {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  return c;
}

inline void SetPoints(CShape* s, std::initializer_list<XY> pts) {
  s->DeleteAll();
  for (const auto& p : pts) s->Add(p.x, p.y);
}

// A new slip surface through the points, owned by the caller.
inline CSpSuberi* Slip(std::initializer_list<XY> pts) {
  auto* s = new CSpSuberi;
  for (const auto& p : pts) s->Add(p.x, p.y);
  return s;
}

}  // namespace case_test
