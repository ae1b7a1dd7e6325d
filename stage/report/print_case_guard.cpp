#include "stage/report/print_case_guard.h"

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "facing/check/han_result_array.h"

CPrintCaseGuard::CPrintCaseGuard(CCase* pCase) : m_pCase(pCase) {
  if (!m_pCase) return;
  m_nCurABC = m_pCase->GetCurABC();
  m_pRep = m_pCase->GetSuberiRep();
  if (m_pRep) m_savedRep.reset(static_cast<CSpSuberi*>(m_pRep->Copy()));
  m_pPattern = m_pCase->GetHkPattern(2);
  if (m_pPattern && m_pPattern->GetHanResultArray(0)) {
    m_savedRows = std::make_unique<CHanResultArray>();
    m_savedRows->CopyHokyo(m_pPattern->GetHanResultArray(0));
  }
}

CPrintCaseGuard::~CPrintCaseGuard() {
  if (!m_pCase) return;
  m_pCase->SetCurABC(m_nCurABC);
  // The same surface still in place is kept; a replaced or removed one comes
  // back as the copy.
  if (m_pCase->GetSuberiRep() != m_pRep || !m_pRep) m_pCase->SetSuberiRep(m_pRep ? m_savedRep.release() : nullptr);
  // The rows go back only into the trial they came from, if it is still the
  // case's.
  if (m_savedRows && m_pPattern && m_pCase->GetHkPattern(2) == m_pPattern)
    m_pPattern->GetHanResultArray(0)->CopyHokyo(m_savedRows.get());
}
