// One back-analysis result of the repeated search on the straight slip
// (4, 10)-(16, 4) of the slope tests, with its sums set so that it governs:
// the stage-1 engine's back-analysis of C and φ (both fixed at 10 and 30°,
// Fs0 1.0) made with it.
#pragma once

#include "core/case/case.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"

namespace back_analysis {

inline void AddGoverningResult(CCase* c, int condition) {
  CStg1Engine* e = c->GetStg1EnginePtr();
  e->GyakuRepeat = 1;
  e->GyakuRepNQK = condition;
  e->GyakuRepFs = 1.0;
  e->GyakuKotei = 2;
  e->GyakuInC = 10;
  e->GyakuInFai = 30;
  e->GyakuInTanFai = 0.577;
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPointGyaku;
  auto* p = new CRepPointGyaku;
  p->SetPoint(CDPoint(12, 20));
  p->m_radius = 12;
  p->m_C0 = 20;
  p->m_TanFai0 = 0.5;
  p->m_Fai0 = 26.565;
  p->m_SumSFixed = 50;
  p->m_SumL = 10;
  p->m_SumNU = 200;
  p->m_SumT = 100;
  auto* work = new CSpSuberiWork;
  work->AddNewPoint(CDPoint(4, 10), nullptr, 2);
  work->AddNewPoint(CDPoint(16, 4), nullptr, 2);
  p->SetSlide(work);
  node->AddChild(p);
  mesh->SetRepPoint(0, 0, node);
  e->GetGyakuEngine()->DeleteResultAll();
  e->GetGyakuEngine()->SetResultMesh(mesh);
  e->GetGyakuEngine()->GetSerial(true);
  e->CalcGyakuCFai();
}

}  // namespace back_analysis
