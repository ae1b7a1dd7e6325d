#include "core/case/case_worker_copy.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"

std::unique_ptr<CCase> CopyCaseForWorker(CCase* from) {
  auto copy = std::make_unique<CCase>();
  copy->AttachCurStage(from->GetCurStagePtr());
  copy->SetHanDB(from->GetDBWaku(), from->GetDBNiji(), from->GetDBFuki(), from->GetDBCjm(), from->GetDBBask());
  copy->Copy(from);
  copy->SetCurABC(from->GetCurABC());
  ViewInf* view = copy->GetViewInf();
  view->m_pDC = nullptr;
  view->m_pWnd = nullptr;
  view->m_pMovie = nullptr;
  return copy;
}
