// The chapter of the method of computing the resisting force as the stage-2
// and stage-3 reports print it (st2_07.gfm): the safety factor with the
// members' forces, the design tensile force, and the formulas of the models
// printed.
#include "core/case/case.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

void CStageBase::PrintResistanceMethod(bool reduced, bool quake) {
  if (!m_pInsAll || !m_pCase) return;
  const char* form = "st2_07.gfm";
  SetPrintStr(0, "");
  report::SetPoreTerm(*this, *m_pCase, 1, 1);
  SetPrintStr(2, "");
  m_pInsAll->SetPage(form, 1, reduced ? "13" : "0");
  KaiPage(false);
  PrintGyokan(5);
  m_pInsAll->SetPage(form, 1, "15");
  if (quake) {
    SetPrintStr(2, "〈常時〉");
    if (m_nQuakePrn == 0) {
      m_pInsAll->SetPage(form, 1, "1");
    } else if (m_nQuakePrn == 1) {
      m_pInsAll->SetPage(form, 1, "2");
    } else {
      m_pInsAll->SetPage(form, 1, "1");
      PrintGyokan(2);
      m_pInsAll->SetPage(form, 1, "2");
    }
  } else {
    m_pInsAll->SetPage(form, 1, "1");
  }
  PrintGyokan(0);
  m_pInsAll->SetPage(form, 1, "3");
  if (quake && m_nQuakePrn != 0) m_pInsAll->SetPage(form, 1, "4");
}
