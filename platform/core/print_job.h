// The report job of the print library (CInsAll3) as far as the program uses it
// so far: a report opens a job with its string list and the folder of its
// print forms, sets the spacing and closes the job again. Pages are not
// rendered yet; every call is kept in order so that callers can be checked.
#pragma once

#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CInsAll3 {
 public:
  // One call made on the job, in the order made.
  struct Call {
    enum Kind { SPACE, START, END };
    Kind kind = SPACE;
    int x = 0;  // SetSpace
    int y = 0;
    CStringArray* list = nullptr;  // SetStart: the list lent to the job
    CString formFolder;            // SetStart
  };

  CInsAll3() = default;
  virtual ~CInsAll3() = default;
  CInsAll3(const CInsAll3&) = delete;
  CInsAll3& operator=(const CInsAll3&) = delete;

  // Spacing before the next section.
  void SetSpace(int x, int y);
  // Opens a job. The job borrows list until SetEnd; the caller keeps it.
  void SetStart(CStringArray* list, CString formFolder);
  // Closes the job in progress (nothing to close is not an error).
  void SetEnd();

  // The string list of the job in progress; null outside a job.
  CStringArray* GetStringArray() const { return m_pList; }
  // The form folder of the job in progress; empty outside a job.
  const CString& GetFormFolder() const { return m_formFolder; }
  bool IsJobOpen() const { return m_pList != nullptr; }

  const std::vector<Call>& GetCalls() const { return m_calls; }

 private:
  CStringArray* m_pList = nullptr;  // borrowed between SetStart and SetEnd
  CString m_formFolder;
  std::vector<Call> m_calls;
};
