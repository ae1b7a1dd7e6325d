// A result mesh of a search after reinforcement built from rows of values,
// for the tests of the stage-3 result lists.
#pragma once

#include <initializer_list>

#include "core/section/suberi_work.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"

// A listed result after reinforcement (one node of the mesh, its one child
// the listed point) with its values of the normal case.
struct Stage3ListRow {
  double fs, t, fsAfter, td, to;
  int judge, abc;
};

inline CRepMesh* Stage3ListMesh(std::initializer_list<Stage3ListRow> rows) {
  auto* m = new CRepMesh(static_cast<int>(rows.size()), 1);
  m->SetRepType(REPTYPE_HOKYO);
  int ix = 0;
  for (const Stage3ListRow& r : rows) {
    auto* n = static_cast<CRepPointHokyo*>(CRepPoint::CreateRepPoint(REPTYPE_HOKYO));
    n->SetPoint(CDPoint(ix, 20));
    auto* c = static_cast<CRepPointHokyo*>(CRepPoint::CreateRepPoint(REPTYPE_HOKYO));
    c->SetPoint(CDPoint(ix, 20));
    c->m_radius = 15;
    c->m_S[0] = 100;
    c->m_T[0] = r.t;
    c->m_Fs[0] = r.fs;
    c->m_FsAfter[0] = r.fsAfter;
    c->m_Td[0] = r.td;
    c->m_To = r.to;
    c->m_nHanJudge = r.judge;
    c->SetABC(r.abc);
    auto* s = new CSpSuberiWork;
    s->AddNewPoint(CDPoint(ix, 10), nullptr, 0);
    s->AddNewPoint(CDPoint(ix + 10, 0), nullptr, 0);
    c->SetSlide(s);
    n->AddChild(c);
    m->SetRepPoint(ix++, 0, n);
  }
  return m;
}
