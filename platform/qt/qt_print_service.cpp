/*
 * Sends a job or a single page to a PDF file or a printer. A set pdf_ skips the print dialog; with
 * none, PrintPage asks, and a PDF file chosen there is written the same way as a set one. The
 * preview ignores pdf_.
 */
#include "platform/qt/qt_print_service.h"

#include <QPainter>
#include <QPrinter>

#include "platform/qt/print_dialog.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"

namespace plat::qt {

namespace {
// One A4 landscape page in a PDF file, written beside it and renamed into
// place; the user is told when it cannot be written.
bool WriteLandscapePagePdf(const CString& path, const PageDraw& draw) {
  CQtPdfDC dc(path, 297, 210, 600);
  if (dc.IsOpen()) {
    draw(&dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
    // A page counts as written only once Close succeeds; a failed Close falls through to the
    // message a failed open gives.
    if (dc.Close()) return true;
  }
  plat::TellPrintNotStarted("PDF ファイルを書けません: " + path.str() + (dc.Error().IsEmpty() ? "" : "\n" + dc.Error().str()));
  return false;
}
}  // namespace

bool QtPrintServices::PrintJob(CInsAll3& job, const PrintFigures& figures) {
  if (pdf_.IsEmpty()) return PrintJobWithDialog(job, figures);
  return WritePrintJobPdfTelling(job, pdf_, figures);
}

bool QtPrintServices::PreviewJob(CInsAll3& job, const PrintFigures& figures) {
  PrintPreview preview(job, figures);
  preview.Exec();
  return true;
}

bool QtPrintServices::PrintPage(const CString& docName, const PageDraw& draw) {
  if (!pdf_.IsEmpty()) return WriteLandscapePagePdf(pdf_, draw);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!AskPrinter(printer, {docName, 0})) return false;
  const CString pdf = ChosenPdfFile(printer);
  if (!pdf.IsEmpty()) return WriteLandscapePagePdf(pdf, draw);
  // Declared after the printer, so on every return the painter is destroyed before the device it
  // paints on.
  QPainter painter;
  if (!BeginOnPrinter(painter, printer)) return false;
  CQtDC dc(&painter, printer.resolution());
  dc.SetPrinting(true);
  draw(&dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
  return painter.end();
}

}  // namespace plat::qt
