#include "platform/qt/print_dialog.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/file_proposal.h"
#include "platform/core/print_service.h"

namespace plat::qt {

QString ProposedPdfFile(const CString& docName) {
  QString name = QString::fromUtf8(docName.c_str()).trimmed();
  for (QChar& ch : name)
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' || ch == '<' || ch == '>' ||
        ch == '|' || ch.unicode() < 0x20)
      ch = '_';
  if (name.isEmpty() || name.startsWith('.')) name.prepend(QString::fromUtf8("印刷"));
  // Where every user's file is proposed: the folder last chosen for PDF
  // files, else beside the project, else the home folder.
  const QString file = name + ".pdf";
  const QString proposed = QString::fromUtf8(plat::ProposedFilePath(CString(file.toStdString()), "pdf", false).c_str());
  return QDir::isAbsolutePath(proposed) ? proposed : QDir(QDir::homePath()).filePath(file);
}

bool AskPrinter(QPrinter& printer, const PrintDialogSetup& setup, QWidget* parent) {
  printer.setDocName(QString::fromUtf8(setup.docName.c_str()));
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // No printer: the dialog's own PDF printer, with a file to write.
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (printer.outputFileName().isEmpty()) printer.setOutputFileName(ProposedPdfFile(setup.docName));
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QString::fromUtf8("印刷"));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, setup.pages > 0);
  if (setup.pages > 0) {
    dialog.setMinMax(1, setup.pages);
    dialog.setFromTo(1, setup.pages);
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  // The folder of a PDF chosen comes back for the next one.
  if (const CString pdf = ChosenPdfFile(printer); !pdf.IsEmpty()) plat::RememberChosenFolder(pdf, "pdf");
  return true;
}

CString ChosenPdfFile(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return CString();
  return CString(printer.outputFileName().toStdString());
}

bool BeginOnPrinter(QPainter& painter, QPrinter& printer) {
  if (painter.begin(&printer)) return true;
  CString detail;
  if (printer.outputFormat() == QPrinter::PdfFormat) detail = printer.outputFileName().toStdString();
  else detail = printer.printerName().toStdString();
  plat::TellPrintNotStarted(detail);
  return false;
}

}  // namespace plat::qt
