// The desktop's print dialog as every print of the program opens it. With no
// printer on the desktop it opens on its own PDF printer with a file name
// proposed, so a print always has somewhere to go; a print that cannot start
// is told to the user, never dropped silently.
#pragma once

#include <QString>

#include "platform/core/cstring.h"

class QPainter;
class QPrinter;
class QWidget;

namespace plat::qt {

struct PrintDialogSetup {
  CString docName;  // the document's name, also the proposed PDF file's
  int pages = 0;    // more than 0: a page range from 1 to pages is offered
};

// Shows the dialog for printer; false when cancelled.
bool AskPrinter(QPrinter& printer, const PrintDialogSetup& setup, QWidget* parent = nullptr);

// The PDF file chosen in the dialog in place of a printer ("" for a printer).
CString ChosenPdfFile(const QPrinter& printer);

// The file proposed when a document goes to PDF: its name, with the
// characters no file name may hold replaced, and ".pdf", in the folder last
// chosen for a PDF, else beside the open project, else in the home folder.
QString ProposedPdfFile(const CString& docName);

// Starts painter on printer; when the printer cannot start, the user is
// told so and false is returned.
bool BeginOnPrinter(QPainter& painter, QPrinter& printer);

}  // namespace plat::qt
