// Keeps what printing a report changes in a case (the current registered
// slip surface and the representative slip surface) and puts it back when
// the job ends, so that printing leaves the case as it was.
#pragma once

#include <memory>

class CCase;
class CSpSuberi;

class CPrintCaseGuard {
 public:
  explicit CPrintCaseGuard(CCase* pCase);
  ~CPrintCaseGuard();
  CPrintCaseGuard(const CPrintCaseGuard&) = delete;
  CPrintCaseGuard& operator=(const CPrintCaseGuard&) = delete;

 private:
  CCase* m_pCase;
  int m_nCurABC = 0;
  CSpSuberi* m_pRep = nullptr;             // the case's surface when the job began
  std::unique_ptr<CSpSuberi> m_savedRep;   // a copy of it, in case the job replaced it
};
