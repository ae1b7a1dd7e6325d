// The stage-0 report: which of its items can print (the design-method report
// 0, the design flow chart 1, the software line 2) and the two documents in
// their fixed order, the flow chart first.
#include "core/case/case.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"

int CStage0::CanPrint(int item) {
  if (CStageManage::IsPrintFromDlg()) return 0;
  if (item < 0 || item > 2) return 1;
  if (!m_pCase) return 0;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  if (m_pCase->IsRepeatCase()) {
    if (e->IsResultEmptyEnko()) return 0;
  } else if (m_pCase->GetSiteiPr(e->GetModelNK()) == NO_VALUE) {
    return 0;
  }
  if (m_pCase->GetStg2EnginePtr()->GetResultCount() == 0) return 0;
  if (!m_pCase->GetHkPattern(3)) return 0;
  if (item == 0 && !e->IsSiteiFs0()) return 0;
  return 1;
}

void CStage0::SetInsatu() {
  CStageBase::SetInsatu();
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.SetSize(500);
  m_pInsAll->SetStart(&m_arPrnValue, m_strPrnPath);
  bool printed = false;
  auto begin = [&] {
    if (printed)
      m_pInsAll->SetReturn();
    else
      PrintPageHead(false);
    printed = true;
  };
  if (CStageManage::GetPrnForm(0, 1) == 1 && CanPrint(1)) {
    begin();
    PrintKohoFlow();
  }
  if (CStageManage::GetPrnForm(0, 0) == 1 && CanPrint(0)) {
    begin();
    PrintAccount(0);
  }
  m_pInsAll->SetEnd();
}
