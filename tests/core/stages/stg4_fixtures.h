// Fixtures of the stage-4 tests: a cut section in a case, steps, and result
// meshes of construction results whose trial surfaces are told apart by
// their first point.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "tests/support/section_test_util.h"

namespace stg4_test {

using section_test::XY;

inline void SetPoints(CShape* s, std::initializer_list<XY> pts) {
  s->DeleteAll();
  for (const XY& p : pts) s->Add(p.x, p.y);
}

// A slope rising to the right, cut between x = 10 and x = 30: the existing
// ground climbs at 45° from (10, 0) to (20, 10); the planned ground leaves it
// at (10, 0), climbs at 45° from (14, 0) to a bench at 6 m and meets the
// existing ground again at (30, 10). The cut lies between heights 0 and 10.
inline std::unique_ptr<CCase> CutCase() {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  SetPoints(c->GetShape(SHAPE_EXISTING_GROUND, 0), {{0, 0}, {10, 0}, {20, 10}, {40, 10}});
  SetPoints(c->GetShape(SHAPE_PLANNED_GROUND, 0), {{0, 0}, {10, 0}, {14, 0}, {20, 6}, {26, 6}, {30, 10}, {40, 10}});
  return c;
}

inline CStg4DanInfo* Step(double level) {
  auto* s = new CStg4DanInfo;
  s->Hyoukou = level;
  return s;
}

// A trial surface from (start, 0) to (start + 1, 1).
inline CSpSuberiWork* Surface(double start) {
  auto* s = new CSpSuberiWork;
  s->AddNewPoint(CDPoint(start, 0), nullptr, 0);
  s->AddNewPoint(CDPoint(start + 1, 1), nullptr, 0);
  return s;
}

// A construction-result node at (x, y) with one child per Fs after
// reinforcement; each child's surface starts at 10 × its Fs.
inline CRepPoint* SekouNode(double x, double y, std::initializer_list<double> fsAfter) {
  auto* n = static_cast<CRepPointHokyo*>(CRepPoint::CreateRepPoint(REPTYPE_SEKOU));
  n->SetPoint(CDPoint(x, y));
  for (double f : fsAfter) {
    auto* c = static_cast<CRepPointHokyo*>(CRepPoint::CreateRepPoint(REPTYPE_SEKOU));
    c->SetPoint(CDPoint(x, y));
    c->m_Fs[0] = 1.0;
    c->m_T[0] = 1.0;
    c->m_FsAfter[0] = f;
    c->SetSlide(Surface(10 * f));
    n->AddChild(c);
  }
  return n;
}

// A mesh of construction results with the nodes in one row.
inline CRepMesh* SekouMesh(std::initializer_list<CRepPoint*> nodes) {
  auto* m = new CRepMesh(static_cast<int>(nodes.size()), 1);
  m->SetRepType(REPTYPE_SEKOU);
  int ix = 0;
  for (CRepPoint* n : nodes) m->SetRepPoint(ix++, 0, n);
  return m;
}

// The x of the first point of a surface (no value without one).
inline double StartOf(const CShape* s) { return s && s->GetSize() > 0 ? s->GetAt(0)->x : NO_VALUE; }

}  // namespace stg4_test
