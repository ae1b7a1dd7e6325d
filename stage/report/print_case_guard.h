// Keeps what printing a report changes in a case (the current registered
// slip surface, the representative slip surface, and the member rows of the
// stage-2 trial's first facing result, which the facing list by range
// replaces by those of the governing result) and puts it back when the job
// ends, so that printing leaves the case as it was.
#pragma once

#include <memory>

class CCase;
class CHanResultArray;
class CHokyoPattern;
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
  CHokyoPattern* m_pPattern = nullptr;     // the stage-2 trial when the job began
  std::unique_ptr<CHanResultArray> m_savedRows;  // the member rows of its facing result 0
};
