// The detail view of the program's file dialogs: the size, type and date
// columns as wide as the texts they show, the name column taking the rest,
// and the dates written as the program writes them ("2024-12-18 18:45")
// rather than in the toolkit's English form.
#pragma once

class QDateTime;
class QFileDialog;
class QString;

namespace plat::qt {
// Sets up a dialog made with the toolkit's own widgets: call before it shows.
void SetUpFileDialogView(QFileDialog& dialog);
// A file's time as the dialogs show it.
QString FileDialogDateText(const QDateTime& time);
}  // namespace plat::qt
