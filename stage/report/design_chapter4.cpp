// Chapter 4 of the design-method report: the order of its pages from the
// SERAC formulas on (the stability before reinforcement and the arrangement
// conditions come before the list of trials).
#include "core/case/case.h"
#include "stage/controller/stage_base.h"

void CStageBase::PrintSekkeiSvl() {
  if (!m_pInsAll || !m_pCase || m_pCase->GetKohoType() != 3) return;
  PrintSekkeiSiki();
  if (m_pCase->IsRepeatCase())
    PrintSekkeiAnteiSvl();
  else
    PrintSekkeiSiteiSvl();
}

void CStageBase::PrintSekkeiDesign() {
  if (!m_pInsAll || !m_pCase) return;
  PrintSekkeiIchiran();
  if (m_pCase->IsRepeatCase())
    PrintSekkeiHyokaEnko();
  else
    PrintSekkeiHyokaSitei();
  PrintSekkeiHaiti();
  if (m_pCase->GetKohoType() == 3) PrintSekkeiSounyuu();
  PrintSekkeiTeikou();
  if (IsEnable(3, 5) == 1) PrintSekkeiSendan();
  if (IsEnable(3, 6) == 1) PrintSekkeiSyamen();
}
