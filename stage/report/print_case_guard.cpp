#include "stage/report/print_case_guard.h"

#include "core/case/case.h"
#include "core/section/suberi.h"

CPrintCaseGuard::CPrintCaseGuard(CCase* pCase) : m_pCase(pCase) {
  if (!m_pCase) return;
  m_nCurABC = m_pCase->GetCurABC();
  m_pRep = m_pCase->GetSuberiRep();
  if (m_pRep) m_savedRep.reset(static_cast<CSpSuberi*>(m_pRep->Copy()));
}

CPrintCaseGuard::~CPrintCaseGuard() {
  if (!m_pCase) return;
  m_pCase->SetCurABC(m_nCurABC);
  // The same surface still in place is kept; a replaced or removed one comes
  // back as the copy.
  if (m_pCase->GetSuberiRep() != m_pRep || !m_pRep) m_pCase->SetSuberiRep(m_pRep ? m_savedRep.release() : nullptr);
}
