// The pages of chapter 4 of the design-method report not in yet.
#include "stage/controller/stage_base.h"

void CStageBase::PrintSekkeiSiki() {}
void CStageBase::PrintSekkeiSiteiSvl() {}
void CStageBase::PrintSekkeiAnteiSvl() {}
void CStageBase::PrintSekkeiHaiti() {}
void CStageBase::PrintSekkeiSounyuu() {}
void CStageBase::PrintSekkeiTeikou() {}
void CStageBase::PrintSekkeiSendan() {}
void CStageBase::PrintSekkeiSyamen() {}
