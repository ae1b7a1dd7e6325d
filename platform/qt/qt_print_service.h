// The print services on Qt: the desktop's print dialog and printers, the
// preview window, or PDF files instead of the printer when a PDF target is
// set (a run without a printer, the tests).
#pragma once

#include "platform/core/print_service.h"

namespace plat::qt {
class QtPrintServices : public PrintServices {
 public:
  bool PrintJob(CInsAll3& job, const PrintFigures& figures) override;
  bool PreviewJob(CInsAll3& job, const PrintFigures& figures) override;
  bool PrintPage(const CString& docName, const PageDraw& draw) override;
  // Printing writes this PDF file instead ("" prints on paper again).
  void SetPdfTarget(const CString& path) { pdf_ = path; }
  const CString& PdfTarget() const { return pdf_; }

 private:
  CString pdf_;
};
}  // namespace plat::qt
