// The pages of a report job on paper, on screen and in PDF: each page is
// drawn by the job (CInsAll3::DrawPage) through a CQtDC in the twips mapping,
// then the caller's figure hook draws the page's picture frames, then the
// job's OnPrintEnd.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/cstring.h"

class CDC;
class CInsAll3;
class QDialog;
class QImage;
class QPrinter;
class QWidget;

namespace plat::qt {

// Draws the figures of page (1-based) on dc after the page's text and form.
using PrintFigureHook = std::function<void(CDC* dc, int page)>;

// Writes pages from..to (1-based, 0 for all) of the job to a PDF file (each
// page in its own orientation), through a temporary file renamed over path.
// False, with the reason in error, when the job has no pages or the file
// cannot be written; false with error empty when the print was stopped
// with its progress window's 中止 (told to the user; the target is left as
// it was).
bool WritePrintJobPdf(CInsAll3& job, const CString& path, const PrintFigureHook& hook, CString* error = nullptr,
                      int from = 0, int to = 0);
// The same, telling the user when the file cannot be written.
bool WritePrintJobPdfTelling(CInsAll3& job, const CString& path, const PrintFigureHook& hook, int from = 0,
                             int to = 0);

// Prints pages from..to (1-based, 0 for all) of the job on an already set-up
// printer, under the print's progress window. False when the printer cannot
// be started (the user is told) or the print was stopped (the job aborted).
bool PrintJobOn(QPrinter& printer, CInsAll3& job, const PrintFigureHook& hook, int from = 0, int to = 0);

// The desktop's print dialog (its PDF printer when the desktop has no
// printer), then the pages on the chosen printer or in the chosen PDF file.
// False when cancelled or not printed (the user is told why).
bool PrintJobWithDialog(CInsAll3& job, const PrintFigureHook& hook, QWidget* parent = nullptr);

// One page as a picture at dpi (white paper).
QImage RenderPrintPage(CInsAll3& job, int page, int dpi, const PrintFigureHook& hook);

// The preview window: one page at a time with "前頁", "次頁", "印刷..." and
// "閉じる"; the page label reads "n / total 頁".
class PrintPreview {
 public:
  PrintPreview(CInsAll3& job, PrintFigureHook hook, QWidget* parent = nullptr);
  ~PrintPreview();
  PrintPreview(const PrintPreview&) = delete;
  PrintPreview& operator=(const PrintPreview&) = delete;

  QDialog* Window() const;
  int Page() const;
  void ShowPage(int page);  // clamped to the job's pages
  void Next();
  void Previous();
  CString PageLabel() const;
  // Runs the window modally.
  int Exec();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace plat::qt
