// The program's entry point: the main window on the project named on the
// command line (or a new one); "--dialogs" shows the dialogs built so far.
#include <QApplication>
#include <QListWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/about_dlg.h"
#include "app/desktop/desktop_shell.h"
#include "core/geometry/library_globals.h"
#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"

namespace {
int RunDialogGallery(int& argc, char** argv) {
  plat::qt::Backend backend(argc, argv);
  backend.Ui().SetAppTitle(GetAppTitleStr());
  QWidget window;
  window.setWindowTitle(QString::fromUtf8((GetAppTitleStr() + " - ダイアログ一覧").c_str()));
  auto* layout = new QVBoxLayout(&window);
  auto* list = new QListWidget;
  layout->addWidget(list);
  for (const DialogTemplate* t : plat::DialogTemplates())
    list->addItem(QString::fromUtf8(Format("%d  %s", static_cast<int>(t->id), t->caption).c_str()));
  QObject::connect(list, &QListWidget::itemActivated, [list](QListWidgetItem* item) {
    const auto templates = plat::DialogTemplates();
    const int row = list->row(item);
    if (row < 0 || row >= static_cast<int>(templates.size())) return;
    const UINT id = templates[static_cast<size_t>(row)]->id;
    std::unique_ptr<CDialog> dlg;
    if (id == CAboutDlg::IDD) dlg = std::make_unique<CAboutDlg>();
    else dlg = std::make_unique<CDialog>(id);
    dlg->DoModal();
  });
  window.resize(360, 240);
  window.show();
  return QApplication::exec();
}
}  // namespace

int main(int argc, char** argv) {
  // Message boxes shown without a caption carry the product's title.
  plat::SetApplicationTitle(GetAppTitleStr());
  if (argc > 1 && std::strcmp(argv[1], "--dialogs") == 0) return RunDialogGallery(argc, argv);
  return RunDesktopProgram(argc, argv);
}
