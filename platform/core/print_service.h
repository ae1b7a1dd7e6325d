// Printing as the program's windows ask for it: a report job on the printer
// (after the desktop's print dialog), the same job in the preview window, and
// one landscape page drawn by the caller (the screen print). Headless, the
// dialogs answer from a script, the jobs are recorded and the single page is
// drawn on a recording context the size of an A4 landscape page at 600 dpi;
// the desktop backend shows the real dialogs, or writes PDF files when told to.
// A print that cannot start is told to the user (plat::TellPrintNotStarted),
// never dropped silently; a cancelled dialog is not. A job prints under its
// progress window (plat::PrintPagesWithProgress); stopped with its 中止 it
// is not printed (PrintJob answers false) and leaves no file.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/recording_dc.h"
#include "platform/core/types.h"

class CDC;
class CInsAll3;

// The figures of a page (1-based), drawn after the page's text and form.
using PrintFigures = std::function<void(CDC* dc, int page)>;
// One page: dc is the printer's context, page its printable rectangle in device pixels.
using PageDraw = std::function<void(CDC* dc, const CRect& page)>;

class PrintServices {
 public:
  virtual ~PrintServices() = default;
  // The print dialog, then the job's pages; false when cancelled or nothing printed.
  virtual bool PrintJob(CInsAll3& job, const PrintFigures& figures) = 0;
  // The job's pages in the preview window (modal); false when it has no pages.
  virtual bool PreviewJob(CInsAll3& job, const PrintFigures& figures) = 0;
  // The print dialog without page range or selection, then one landscape
  // page of the document named docName; false when cancelled or when the
  // printer could not be started.
  virtual bool PrintPage(const CString& docName, const PageDraw& draw) = 0;
};

class HeadlessPrint : public PrintServices {
 public:
  struct Job {
    bool preview = false;
    int pages = 0;
    std::vector<CString> texts;  // each page's texts (PrintPage::Text)
    int drawn = 0;               // the pages drawn before the print ended
    bool stopped = false;        // 中止 was pressed in its progress window
  };
  // Answers of the print dialog, in order (true prints); prints when none are left.
  void ScriptAnswers(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
  // The printer context of the next prints cannot be started (told as on the desktop).
  void SetPrinterBroken(bool broken) { broken_ = broken; }
  const std::vector<Job>& Jobs() const { return jobs_; }
  const std::vector<CString>& PageDocuments() const { return documents_; }
  // The context the last single page was drawn on.
  const CRecordingDC* LastPage() const { return page_.get(); }

  bool PrintJob(CInsAll3& job, const PrintFigures& figures) override;
  bool PreviewJob(CInsAll3& job, const PrintFigures& figures) override;
  bool PrintPage(const CString& docName, const PageDraw& draw) override;

  // A4 landscape at 600 dpi.
  static constexpr int kPageWidth = 7016;
  static constexpr int kPageHeight = 4961;

 private:
  bool Answer();
  bool Run(CInsAll3& job, const PrintFigures& figures, bool preview);
  std::deque<bool> answers_;
  std::vector<Job> jobs_;
  std::vector<CString> documents_;
  std::unique_ptr<CRecordingDC> page_;
  bool broken_ = false;
};

namespace plat {
// The message of a print that could not start; detail (a file name, a
// reason) goes on a second line when given.
void TellPrintNotStarted(const CString& detail = CString());

PrintServices& Printing();
// Installs services; null restores the process-wide headless instance.
void SetPrinting(PrintServices* p);

class ScopedHeadlessPrint {
 public:
  ScopedHeadlessPrint() : previous_(&Printing()) { SetPrinting(&p_); }
  ~ScopedHeadlessPrint() { SetPrinting(previous_); }
  ScopedHeadlessPrint(const ScopedHeadlessPrint&) = delete;
  ScopedHeadlessPrint& operator=(const ScopedHeadlessPrint&) = delete;
  HeadlessPrint* operator->() { return &p_; }

 private:
  HeadlessPrint p_;
  PrintServices* previous_;
};
}  // namespace plat
