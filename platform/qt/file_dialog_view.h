// The detail view of the program's file dialogs: the size, type and date
// columns as wide as the texts they show, the name column taking the rest,
// and the dates written as the program writes them ("2024-12-18 18:45")
// rather than in the toolkit's English form.
#pragma once

#include <QObject>

class QDateTime;
class QFileDialog;
class QString;

namespace plat::qt {
// Sets up a dialog made with the toolkit's own widgets: call before it shows.
void SetUpFileDialogView(QFileDialog& dialog);
// A file's time as the dialogs show it.
QString FileDialogDateText(const QDateTime& time);

// Sets up, as it first shows, a file dialog the toolkit's own dialogs open
// (the print dialog's "..." for its PDF file). The backend installs it on
// the application for its lifetime.
class FileDialogViews : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
}  // namespace plat::qt
