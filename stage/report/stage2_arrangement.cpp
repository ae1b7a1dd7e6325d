// The stage-2 chapter of the specifications and the arrangement: the spec
// table of the adopted pattern and its members with their heads, spacings,
// angles, lengths and areas.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"

CHokyoPattern* CStage2::ReportPattern() {
  if (!m_pCase) return nullptr;
  return m_pCase->GetHkPattern(CStageManage::IsPrintFromDlg() ? 2 : 3);
}

void CStage2::SetInsatu2_5() {
  CHokyoPattern* p = ReportPattern();
  if (!m_pInsAll || !m_pCase || !p) return;
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  const int koho = m_pCase->GetKohoType();
  PrintSpecAndArrangement(p, 8, koho == 1 || koho == 5 || koho == 9);
}
