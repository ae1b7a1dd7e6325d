// The stage-2 chapter of the method of computing the resisting force (the
// chapter itself is shared with stage 3: resistance_method.cpp).
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/controller/stage2.h"

void CStage2::SetInsatu2_7() {
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  CHokyoPattern* p = ReportPattern();
  const bool reduced = p && m_pCase->GetKohoType() == 3 && p->IsHokyozaiTaupTeigen();
  PrintResistanceMethod(reduced, m_pCase->IsQuake(2) && !m_pCase->IsKasetu());
}
