// The report job (CInsAll3): reports fill numbered value slots and place named
// blocks of form templates down pages; the job keeps the pages as data (the
// page model, print_page.h) and draws any page on a device context. Block
// heights are fixed by the templates, so page breaks do not depend on fonts.
//
// A job: BeginPrinting, then one or more SetStart ... SetEnd runs that fill
// pages, then for each page DrawPage (and the figures of its frames through
// GetGraphDC / DeleteGraphDC) and OnPrintEnd, then EndPrinting.
//
// Problems (a missing or damaged template, a missing block) are job errors:
// GetErrors lists them, and the first of a job is shown to the user once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/print_page.h"

class CDC;
class PrintTemplate;
namespace plat {
class OutputProgress;
}

class CInsAll3 {
 public:
  // The calls that open, space and close jobs and break pages, in the order
  // made (the blocks themselves are in the page model).
  struct Call {
    enum Kind { SPACE, START, END, PAGE, RETURN };
    Kind kind = SPACE;
    int x = 0;  // SetSpace
    int y = 0;
    CStringArray* list = nullptr;  // SetStart: the list lent to the job
    CString formFolder;            // SetStart; PAGE: the template
    CString block;                 // PAGE: the block argument
  };

  CInsAll3();
  virtual ~CInsAll3();
  CInsAll3(const CInsAll3&) = delete;
  CInsAll3& operator=(const CInsAll3&) = delete;

  // Page position in twips (y negative downwards): the page's bottom limit
  // and the top of the next block. The space left is |bottom| - |position|.
  int m_nBottom = 0;
  int m_nPos = 0;
  // The table row count: blocks placed with the advance flag since it was
  // last set; reports reset it to 0 before a table. It changes no layout.
  int m_nTableRow = 0;

  // Starts a print run: no pages, no errors, no calls, no job open, not
  // stopped. Always true.
  bool BeginPrinting();
  // Ends the print run: the pages, the calls and the templates are dropped
  // and their memory given back.
  void EndPrinting();

  // The progress window of the filling (null: none; it outlives the
  // filling): every page opened is a step of it. Once its 中止 is pressed
  // the job is stopped: no block is placed from then on.
  void SetProgress(plat::OutputProgress* progress) { m_pProgress = progress; }
  bool IsStopped() const { return m_bStopped; }

  // 1: the pages opened from now on print their page number.
  void SetPrintPageNum(int on) { m_bPageNum = on != 0; }
  // 1: "{_x}" and "{^x}" in the texts of the blocks placed from now on (and
  // of the pages opened from now on) are drawn as subscripts and superscripts.
  void SetSoejiFlag(int on) { m_bSoeji = on != 0; }
  bool GetSoejiFlag() const { return m_bSoeji; }

  // Horizontal offset of the blocks and a gap before the next block (twips).
  void SetSpace(int x, int y);
  // Opens a job: the job borrows list (the value slots) until SetEnd and
  // reads its templates from formFolder. A job that is not already open
  // starts with every slot of the list empty (its size kept) and, when pages
  // exist, on a new page. A SetStart while the job is open binds the list and
  // folder again and breaks no page.
  void SetStart(CStringArray* list, CString formFolder);
  // Places the blocks named in blocks ("0", or a list "4, 5") of the template
  // file (a bare name in the form folder) at the current position, taking the
  // slot texts as they are now. A block that does not fit in the space left
  // opens a new page first. advance 1 moves the position below the block; 0
  // leaves it, so the next block shares its lines (in a list, every block but
  // the last advances). An empty block name places nothing.
  void SetPage(const CString& templateName, int advance, const CString& blocks);
  // Ends the page: the next block starts at the top of a new page.
  void SetReturn();
  // Closes the job in progress (nothing to close is not an error).
  void SetEnd();
  // Takes back the last page (a page a report opened and then found nothing
  // to print on): the next block opens a page again, which takes its number.
  void DropLastPage();

  // The string list of the job in progress; null outside a job.
  CStringArray* GetStringArray() const { return m_pList; }
  // The form folder of the job in progress; empty outside a job. Reports
  // may store it before SetStart.
  const CString& GetFormFolder() const { return m_formFolder; }
  void SetFormFolder(const CString& folder) { m_formFolder = folder; }
  bool IsJobOpen() const { return m_pList != nullptr; }
  const std::vector<Call>& GetCalls() const { return m_calls; }

  // The page model.
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  // Page n, 1-based; null outside 1..count.
  const PrintPage* GetPage(int page) const;
  const std::vector<PrintPage>& GetPages() const { return m_pages; }
  // The job errors in order ("<file> <n> 行目: ..." for a damaged template).
  const std::vector<CString>& GetErrors() const { return m_errors; }

  // Drawing. DrawPage draws page from (1-based) on dc in MM_TWIPS and makes it
  // the current page; to is accepted for the caller's page range and unused.
  void DrawPage(CDC* dc, int from, int to);
  // After the figures of the page: nothing to finish (kept for the callers).
  void OnPrintEnd(CDC* dc);
  // The current page: the one drawn last, or while filling the one filled.
  int GetCurrentPage() const { return m_nCurrentPage; }
  // The picture frames of the current page, in template order.
  std::vector<CInsGraphItem>& GetGraphList();
  // The device context for one frame: dc in MM_TWIPS, clipped to the frame
  // (the index-th of the current page; -1: the next frame not yet given).
  // DeleteGraphDC restores dc as it was.
  CDC* GetGraphDC(CDC* dc, int index = -1);
  void DeleteGraphDC();

 private:
  void Error(const CString& text);
  const PrintTemplate* Template(const CString& name);
  void NewPage(bool landscape);
  // Opens a new page and carries onto it the headings that end the page
  // before (blocks kept with the next one); a page they held alone is
  // dropped, the new page taking its number. fresh: the new page opens
  // because of a page break, not because the next block does not fit.
  void NewPageKeeping(bool landscape, bool fresh);
  void PlaceBlock(const PrintTemplate& t, const CString& name, bool advance);

  CStringArray* m_pList = nullptr;  // borrowed between SetStart and SetEnd
  CString m_formFolder;
  std::vector<Call> m_calls;
  bool m_bPageNum = false;
  bool m_bSoeji = false;
  int m_nSpaceX = 0;
  bool m_bBreakPending = false;  // SetReturn: the next block opens a page
  bool m_bErrorShown = false;
  std::vector<PrintPage> m_pages;
  std::vector<CString> m_errors;
  std::map<std::string, std::unique_ptr<PrintTemplate>> m_templates;  // by folder and name; null: refused
  int m_nCurrentPage = 0;
  int m_nNextFrame = 0;
  plat::OutputProgress* m_pProgress = nullptr;
  bool m_bStopped = false;
  CDC* m_pGraphDC = nullptr;
  int m_nGraphSaved = 0;
};
