// A result mesh of a search after reinforcement built from rows of values,
// for the tests of the stage-3 result lists.
#pragma once

#include <initializer_list>

#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/no_value.h"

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

// The four listed results the tests of the marks read (values of the normal
// case), listed in this order:
//   row  Sr      Fs     Fs after  Td      To      facing check
//   1    12.288  1.205  1.349     17.682  12.378  passes        (slip abc1)
//   2     8.100  1.341  1.300     14.352  10.046  fails
//   3    10.503  1.372  1.420     18.403  12.882  passes
//   4     0.000  1.500  1.600     none    none    not checked
// Least Fs 1.205 (row 1), least Fs after 1.300 (row 2), greatest Td 18.403
// and greatest To 12.882 (row 3).
inline const double kStage3FourRowsSr[4] = {12.288, 8.100, 10.503, 0.0};
inline void ListStage3FourRows(CRepEngine* engine, int abc1) {
  engine->SetResultMesh(Stage3ListMesh({
      {1.205, 50, 1.349, 17.682, 12.378, 0, abc1},
      {1.341, 60, 1.300, 14.352, 10.046, 1, -1},
      {1.372, 70, 1.420, 18.403, 12.882, 0, -1},
      {1.500, 40, 1.600, NO_VALUE, NO_VALUE, -1, -1},
  }));
  for (int i = 0; i < 4; ++i)
    static_cast<CRepPointHokyo*>(engine->GetResultMesh()->GetRepPoint(i, 0)->GetChild(0))->m_Sr[0] = kStage3FourRowsSr[i];
  engine->GetSerial(true);
}

// The earthquake values of every listed result of the engine's mesh made
// those of its normal case (S, T, Fs, Fs after reinforcement, Td).
inline void Stage3ListQuakeAsNormal(CRepEngine* engine) {
  CRepMesh* m = engine->GetResultMesh();
  for (int i = 0; m && i < m->GetSizeX(); ++i) {
    auto* p = static_cast<CRepPointHokyo*>(m->GetRepPoint(i, 0)->GetChild(0));
    p->m_S[1] = p->m_S[0];
    p->m_T[1] = p->m_T[0];
    p->m_Fs[1] = p->m_Fs[0];
    p->m_FsAfter[1] = p->m_FsAfter[0];
    p->m_Td[1] = p->m_Td[0];
  }
}
