// A modal dialog holds the program: the main window's menus, bars and
// accelerators wait until it ends, a second one cannot be opened from the
// menu meanwhile, and the dialog has the keyboard from the moment it opens
// (the main window gets it back afterwards).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <memory>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/frame_wnd.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
enum { IDD_MODAL_KIT = 90411, IDC_MODAL_NOTE = 1001, IDC_MODAL_NAME = 1002, IDC_MODAL_COUNT = 1003, ID_OPEN_MODAL = 33001 };
const DialogTemplate kModalKit = {IDD_MODAL_KIT,
                                  "条件",
                                  160,
                                  60,
                                  {{CtlKind::Static, IDC_MODAL_NOTE, "名称", 5, 7, 30, 9},
                                   {CtlKind::Edit, IDC_MODAL_NAME, "", 40, 5, 100, 12, WS_TABSTOP},
                                   {CtlKind::NumEdit, IDC_MODAL_COUNT, "", 40, 20, 50, 12, WS_TABSTOP},
                                   {CtlKind::DefPushButton, IDOK, "OK", 50, 40, 45, 14, WS_TABSTOP},
                                   {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 100, 40, 45, 14, WS_TABSTOP}}};
const plat::DialogTemplateRegistrar kModalKitReg(kModalKit);

// A dialog that names the control to start in: OnInitDialog sets the focus and answers FALSE.
class CountFirstDlg : public CDialog {
 public:
  CountFirstDlg() : CDialog(IDD_MODAL_KIT) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    GetDlgItem(IDC_MODAL_COUNT)->SetFocus();
    return FALSE;
  }
};

// Records whether a window was blocked by a modal one and unblocked again.
class BlockWatch : public QObject {
 public:
  int blocked = 0, unblocked = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) ++blocked;
    if (e->type() == QEvent::WindowUnblocked) ++unblocked;
    return false;
  }
};

QAction* ActionOf(QWidget* window, const QString& text) {
  for (QAction* a : window->findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

int g_modalArgc = 0;
}  // namespace

TEST(ModalDialogs, TheMainWindowWaitsAndNoSecondDialogOpens) {
  plat::qt::Backend backend(g_modalArgc, nullptr);
  CFrameWnd frame;
  frame.SetMenu({MenuItem::Popup("設定(&S)", {{"条件(&C)...\tCtrl+K", ID_OPEN_MODAL, {}}})});
  ToolBarDef bar;
  bar.title = "標準";
  bar.buttons = {ID_OPEN_MODAL};
  bar.tips = {"条件"};
  frame.AddToolBar(bar);
  int opened = 0;
  std::vector<CDialog*> running;
  const auto endAll = [&running] {
    for (CDialog* d : running) d->EndDialog(IDCANCEL);
  };
  std::unique_ptr<QMainWindow> window(plat::qt::MakeFrameWindow(frame));
  window->show();
  QApplication::processEvents();
  BlockWatch watch;
  window->windowHandle()->installEventFilter(&watch);
  QAction* menuItem = ActionOf(window.get(), QString::fromUtf8("条件(&C)..."));
  QAction* button = nullptr;
  for (QToolBar* t : window->findChildren<QToolBar*>())
    for (QAction* a : t->actions()) button = a->text() == QString::fromUtf8("条件") ? a : button;
  ASSERT_TRUE(menuItem && button);
  frame.OnCommand(ID_OPEN_MODAL, [&] {
    CDialog dlg(IDD_MODAL_KIT);
    ++opened;
    running.push_back(&dlg);
    // A second dialog would be closed at once, so the test cannot hang on it.
    if (running.size() > 1) QTimer::singleShot(0, [&dlg] { dlg.EndDialog(IDCANCEL); });
    dlg.DoModal();
    running.pop_back();
  });
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    EXPECT_NE(modal, nullptr);
    EXPECT_EQ(watch.blocked, 1);  // the main window is blocked while the dialog runs
    // The menu item, its accelerator and the tool-bar button are refused.
    menuItem->trigger();
    button->trigger();
    EXPECT_EQ(opened, 1);
    checked = true;
    endAll();
  });
  menuItem->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(watch.unblocked, 1);
  // Once the dialog has ended the menu works again.
  QTimer::singleShot(0, endAll);
  button->trigger();
  EXPECT_EQ(opened, 2);
}

TEST(ModalDialogs, AnOpenedDialogHasTheKeyboard) {
  plat::qt::Backend backend(g_modalArgc, nullptr);
  QMainWindow main;
  main.show();
  main.activateWindow();
  QApplication::processEvents();
  struct Case {
    bool named;
    int focused;
  };
  // The first tab stop, or the control the dialog names.
  for (const Case k : {Case{false, IDC_MODAL_NAME}, Case{true, IDC_MODAL_COUNT}}) {
    SCOPED_TRACE(k.named ? "named" : "first tab stop");
    std::unique_ptr<CDialog> dlg = k.named ? std::make_unique<CountFirstDlg>() : std::make_unique<CDialog>(IDD_MODAL_KIT);
    bool checked = false;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      QWidget* window = plat::qt::DialogWidget(*dlg);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(QApplication::activeWindow(), window);
      EXPECT_EQ(QApplication::focusWidget(), plat::qt::ControlWidget(*dlg, k.focused));
      // Escape reaches the dialog without a click first.
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &escape);
      checked = true;
      if (!dlg->HasEnded()) window->close();
    });
    EXPECT_EQ(dlg->DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);  // the keyboard goes back to the main window
  }
}

// A modal dialog opened from a modeless one (the member conditions' window
// opening the skin-friction table) belongs to it: the modeless window stays
// shown where it was, under the modal one, instead of going behind the main
// window the window manager raises with a dialog the main window owns.
TEST(ModalDialogs, AModalOpenedFromAModelessDialogBelongsToIt) {
  plat::qt::Backend backend(g_modalArgc, nullptr);
  QMainWindow main;
  main.show();
  main.activateWindow();
  QApplication::processEvents();
  CDialog modeless(IDD_MODAL_KIT);
  ASSERT_TRUE(modeless.Create(IDD_MODAL_KIT, nullptr));
  QWidget* window = plat::qt::DialogWidget(modeless);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), window);
  CDialog modal(IDD_MODAL_KIT);
  bool checked = false;
  QTimer::singleShot(0, [&] {
    QApplication::processEvents();
    QWidget* w = plat::qt::DialogWidget(modal);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), window);
    EXPECT_TRUE(window->isVisible());
    checked = true;
    modal.EndDialog(IDCANCEL);
  });
  modal.DoModal();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(window->isVisible());
  // From the main window, a modal dialog belongs to the main window as before.
  main.activateWindow();
  QApplication::processEvents();
  CDialog fromMain(IDD_MODAL_KIT);
  QTimer::singleShot(0, [&] {
    QApplication::processEvents();
    QWidget* w = plat::qt::DialogWidget(fromMain);
    EXPECT_TRUE(w && w->parentWidget() == &main);
    fromMain.EndDialog(IDCANCEL);
  });
  fromMain.DoModal();
  modeless.DestroyWindow();
}
