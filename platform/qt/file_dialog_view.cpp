/*
 * Swaps a proxy model and column widths into a Qt file dialog so its date column reads as the
 * program's own text. SetUpFileDialogView marks the dialog with a property, and the event filter
 * tests that mark on a Show event, so a dialog already set up isn't given a second proxy.
 */
#include "platform/qt/file_dialog_view.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

#include "platform/core/clock.h"

namespace plat::qt {

QString FileDialogDateText(const QDateTime& time) {
  if (!time.isValid()) return QString();
  return QString::fromUtf8(LocalTimeText(kDateTimeFormat, time.toSecsSinceEpoch()).c_str());
}

namespace {
// The file system model's column of modification times.
constexpr int kDateColumn = 3;
// Marks a dialog set up.
constexpr const char* kSetUp = "taluskFileDialogView";

// The dialog's file list with the dates in the program's form.
class ProgramDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    // The index belongs to the proxy, so it is mapped back before the file model is asked. Other
    // roles and columns pass through unchanged.
    if (index.column() == kDateColumn && role == Qt::DisplayRole)
      if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel()))
        return FileDialogDateText(files->lastModified(mapToSource(index)));
    return QIdentityProxyModel::data(index, role);
  }
};
}  // namespace

void SetUpFileDialogView(QFileDialog& dialog) {
  dialog.setProperty(kSetUp, true);
  // Comes first: the proxy and the tree view below work on Qt's own widgets.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setViewMode(QFileDialog::Detail);
  // The dialog doesn't take ownership of a proxy; parenting it there frees it.
  dialog.setProxyModel(new ProgramDates(&dialog));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column <= kDateColumn; ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // Room for a name beside the three columns.
  dialog.resize(qMax(dialog.width(), 860), qMax(dialog.height(), 480));
}

bool FileDialogViews::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->property(kSetUp).toBool())
      SetUpFileDialogView(*dialog);
  // False lets the event go on to the dialog.
  return false;
}

}  // namespace plat::qt
