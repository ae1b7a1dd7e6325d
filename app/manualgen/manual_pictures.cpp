#include "app/manualgen/manual_pictures.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/application/app_command_ids.h"
#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/desktop/desktop_shell.h"
#include "app/window/docking_wnd.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/ninsiki_dlg.h"

namespace manualgen {
namespace {

// Opens the stage's pane of the flow chart as a click on its button does.
void SelectStage(CMainFrame* frame, int stage) {
  frame->FlowChart().ShortcutBar().ActivatePane(stage);
  frame->SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Runs open, which shows a modal dialog, and takes the dialog's picture as
// soon as it is up; the dialog is then cancelled. A null picture when none
// came up.
QImage GrabModal(const std::function<void()>& open) {
  QImage shot;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    Settle();
    shot = w->grab().toImage();
    poll.stop();
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else w->close();
  });
  poll.start();
  open();
  poll.stop();
  return shot;
}

}  // namespace

std::map<QString, QImage> TakeManualPictures(plat::qt::Backend& backend, const QString& project,
                                             const QString& scratchFolder) {
  std::map<QString, QImage> shots;
  plat::ScopedHeadlessUi ui;  // messages are answered, not shown

  CTaluskApp app;
  app.SetSettingsPath(CString((scratchFolder + "/settings.ini").toStdString()));
  app.SetUserDataFolder(CString((scratchFolder + "/user/").toStdString()));
  QtWindowHooks hooks(backend);
  app.SetWindowHooks(&hooks);
  std::string path = project.toStdString();
  char prog[] = "talusk";
  char* args[] = {prog, path.data(), nullptr};
  g_bFirstDDE = true;  // a first run that opens its command line's project
  if (!app.InitInstance(2, args)) return shots;
  CMainFrame* frame = hooks.GetMainFrame();
  QMainWindow* window = hooks.Window();
  if (!frame || !window || !frame->GetActiveCase()) {
    app.SetWindowHooks(nullptr);
    return shots;
  }
  window->resize(1280, 820);
  Settle();
  CCase* c = frame->GetActiveCase();

  // The window at the stages of a design.
  for (int stage : {0, 1, 2}) {
    SelectStage(frame, stage);
    shots[QString("window_stage%1.png").arg(stage)] = window->grab().toImage();
  }
  SelectStage(frame, 0);

  // The recognition result as on a first recognition (no stratum described
  // yet), and the soil constants of stage 0.
  shots["dialog_ninsiki.png"] = GrabModal([&] {
    CStage0_NinsikiDlg dlg;
    dlg.SetResult(c->GetTisoPropCount(), c->IsRightUpper(), c->GetTisoPropCount());
    dlg.DoModal();
  });
  shots["dialog_tiso_table.png"] = GrabModal([&] { cond::RunTisoTableDlg(c); });
  // The search conditions of stage 1.
  SelectStage(frame, 1);
  shots["dialog_stage1_jouken.png"] = GrabModal([&] { frame->SendMessage(WM_COMMAND, shell::ID_STAGE1_CONDITIONS, 0); });
  SelectStage(frame, 0);
  // The estimate's conditions of the case and the unit prices of the program.
  shots["dialog_jouken_gaisan.png"] = GrabModal([&] { c->JoukenGaisanDlgShow(g_pKikaku, &app.GetParts()); });
  shots["dialog_tanka.png"] = GrabModal([&] { app.OnCommand(ID_TANKA); });
  // The result list of stage 2 with its estimate group.
  SelectStage(frame, 2);
  shots["dialog_kekka.png"] = GrabModal([&] { frame->GetActiveChildView()->StageCommand(2, 7); });
  SelectStage(frame, 0);
  shots["dialog_settei.png"] = GrabModal([&] { app.OnCommand(ID_SETTEI); });

  for (auto it = shots.begin(); it != shots.end();) it = it->second.isNull() ? shots.erase(it) : std::next(it);
  app.SetWindowHooks(nullptr);
  return shots;
}

}  // namespace manualgen
