// The Type 1 comparison table as a report of the print layer: the form
// template "compare.gfm" with its two page forms "繰返し円弧" and "指定すべり",
// whose named cells ("**タイトル", "**ケース名" + column number, ...) are value
// slots of the form, and its picture frames "D4", "K4" and "R4". The report
// fills one page per page of slots, then the preview shows it; from there it
// prints or is saved as PDF.
#pragma once

#include <map>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/print_job.h"

class CCase;
class CCaseArray;
class CCaseCompare;
class CDC;

namespace compare {

inline constexpr const char* kReportTemplate = "compare.gfm";
inline constexpr const char* kRepeatForm = "繰返し円弧";
inline constexpr const char* kSpecifiedForm = "指定すべり";
inline constexpr int kReportSlots = 400;

// "%s%d": a cell name of a case column (1-3).
CString CellName(const CString& base, int column);
// The value slot of a named cell of the form; -1 for a name it does not have.
int ReportSlot(const CString& cellName);
// The picture frame of a case column: "D4", "K4", "R4".
CString PictureCell(int column);

class CompareReport {
 public:
  CompareReport(CCaseArray& cases, CCaseCompare& cc);
  // Fills the job: one page (slots 0-2), or two with the second page in use.
  void Fill(CInsAll3& job, const CString& formFolder);
  // The figures of a filled page: each column's case drawn in its frame.
  void DrawFigures(CInsAll3& job, CDC* dc, int page);
  // The cells set so far on the page being filled, by name (for the tests).
  const std::map<CString, CString>& Cells() const { return m_cells; }

 private:
  void Put(const CString& cell, const CString& text);
  void PutNumber(const CString& cell, double value);
  void FillCase(int slot);

  CCaseArray& m_cases;
  CCaseCompare& m_cc;
  CStringArray m_list;
  std::map<CString, CString> m_cells;
  std::map<int, int> m_pageSlots;  // page -> first slot
};

}  // namespace compare
