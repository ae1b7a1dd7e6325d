#include "platform/qt/qt_print_service.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"

namespace plat::qt {

bool QtPrintServices::PrintJob(CInsAll3& job, const PrintFigures& figures) {
  if (!pdf_.IsEmpty()) return WritePrintJobPdf(job, pdf_, figures);
  return PrintJobWithDialog(job, figures);
}

bool QtPrintServices::PreviewJob(CInsAll3& job, const PrintFigures& figures) {
  PrintPreview preview(job, figures);
  preview.Exec();
  return true;
}

bool QtPrintServices::PrintPage(const CString& docName, const PageDraw& draw) {
  if (!pdf_.IsEmpty()) {
    CQtPdfDC dc(pdf_, 297, 210, 600);  // A4 landscape
    if (!dc.IsOpen()) return false;
    draw(&dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
    return dc.Close();
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QString::fromUtf8(docName.c_str()));
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (dialog.exec() != QDialog::Accepted) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  CQtDC dc(&painter, printer.resolution());
  dc.SetPrinting(true);
  draw(&dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
  painter.end();
  return true;
}

}  // namespace plat::qt
