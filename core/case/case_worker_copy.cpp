/*
 * Builds a second case for a worker to calculate on, and repoints an arrangement and its results
 * at a given case.
 */
#include "core/case/case_worker_copy.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"

std::unique_ptr<CCase> CopyCaseForWorker(CCase* from) {
  auto copy = std::make_unique<CCase>();
  // The pointer is shared, so the stage number must outlive the copy.
  copy->AttachCurStage(from->GetCurStagePtr());
  copy->SetHanDB(from->GetDBWaku(), from->GetDBNiji(), from->GetDBFuki(), from->GetDBCjm(), from->GetDBBask());
  copy->Copy(from);
  copy->SetCurABC(from->GetCurABC());
  ViewInf* view = copy->GetViewInf();
  // Cleared after Copy, so nothing it brought over stays in the view.
  view->m_pDC = nullptr;
  view->m_pWnd = nullptr;
  view->m_pMovie = nullptr;
  return copy;
}

void PointPatternAtCase(CHokyoPattern* p, CCase* c) {
  if (!p || !c) return;
  p->SetCasePtr(c);
  CHanJouken* conditions = &c->GetHanManager()->m_JoukenCalc;
  for (int k = 0; k < 3; ++k) {
    CHanResultArray* set = p->GetHanResultArray(k);
    if (!set) continue;
    // This points into the case's own manager, so it holds only while that case lives.
    set->m_pJouken = conditions;
    for (int i = 0; i < set->GetSize(); ++i)
      if (CHanResult* r = set->GetAt(i)) r->m_pJouken = conditions;
  }
}
