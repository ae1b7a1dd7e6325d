// The desktop while a long work runs: the progress window's close box does
// nothing (the window stays, counted as shown, and its cancel still
// works); a click on another window is eaten, neither run under the work
// nor after it, while the work's own stop takes it; what is posted to the
// main window meanwhile runs after the work, once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_template.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/long_work.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/telling_desktop.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using desktoptest::Desktop;

QWidget* ShownWindow(const char* title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8(title)) return w;
  return nullptr;
}

// A click of the person's as the window system delivers it, sent or posted.
void Click(QWidget* w, bool post) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    auto* e = new QMouseEvent(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    if (post) {
      QCoreApplication::postEvent(w, e);
    } else {
      QApplication::sendEvent(w, e);
      delete e;
    }
  }
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

const char* const kRefused = "計算中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。";

enum { IDD_DESK_WORK = 90731, IDC_DESK_STOP = 1001, IDC_DESK_OTHER = 1002 };
const DialogTemplate kWork = {
    IDD_DESK_WORK,
    "長さ最適化",
    160,
    60,
    {
        {CtlKind::PushButton, IDC_DESK_STOP, "中止", 5, 5, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_DESK_OTHER, "条件設定", 5, 25, 60, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kWork);

}  // namespace

TEST(LongWorkDesktop, TheProgressWindowsCloseBoxDoesNothingWhileItsWorkRuns) {
  Desktop desk;
  int cancels = 0;
  const plat::LongWork work("印刷中", "中止");
  auto win = plat::Ui().CreateProgressWindow([&] { ++cancels; });
  win->Create(CRect(10, 10, 320, 120));
  win->SetLabels("印刷中", "中止");
  win->ShowWindow(true);
  QWidget* shown = ShownWindow("印刷中");
  ASSERT_NE(shown, nullptr);
  // The close box, as the window manager sends it, and Alt+F4's close.
  QCloseEvent close;
  QApplication::sendEvent(shown, &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_FALSE(shown->close());
  Settle();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_TRUE(plat::LongWorkStopShows());
  EXPECT_EQ(cancels, 0);
  // 中止 still stops it.
  shown->findChild<QPushButton*>()->click();
  EXPECT_EQ(cancels, 1);
  win->Destroy();
  EXPECT_FALSE(plat::LongWorkStopShows());
}

TEST(LongWorkDesktop, AClickOnAnotherWindowIsEatenAndNeverRunsAfterTheWork) {
  Desktop desk;
  QWidget other;
  other.setWindowTitle("結果一覧");
  auto* button = new QPushButton("登録A", &other);
  button->resize(80, 24);
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  other.show();
  Settle();
  for (const bool stopShows : {true, false}) {
    SCOPED_TRACE(stopShows ? "progress window shown" : "no stop window");
    desk.ui.told.clear();
    {
      const plat::LongWork work("計算中", "中止");
      auto win = plat::Ui().CreateProgressWindow([] {});
      win->Create(CRect(10, 10, 320, 120));
      if (stopShows) win->ShowWindow(true);
      Click(button, false);
      Click(button, true);
      plat::Ui().PumpMessages();
      EXPECT_EQ(clicks, 0);
      // Told once for the pump's dispatch, when the work shows its stop.
      if (stopShows) {
        EXPECT_EQ(desk.ui.told, std::vector<std::string>{kRefused});
      }
      // A click that arrives after the last pump waits in the queue.
      Click(button, true);
      win->Destroy();
    }
    Settle();
    EXPECT_EQ(clicks, 0);
    if (!stopShows) {
      EXPECT_TRUE(desk.ui.told.empty());
    }
  }
  // With no work under way the click goes through.
  Settle();
  Click(button, false);
  EXPECT_EQ(clicks, 1);
}

TEST(LongWorkDesktop, TheStopDialogTakesTheClickOfItsStopAndRefusesItsOtherButtons) {
  Desktop desk;
  CDialog dlg(IDD_DESK_WORK);
  std::vector<std::string> ran;
  dlg.On(BN_CLICKED, IDC_DESK_STOP, [&] { ran.push_back("stop"); });
  dlg.On(BN_CLICKED, IDC_DESK_OTHER, [&] { ran.push_back("other"); });
  ASSERT_TRUE(dlg.Create(IDD_DESK_WORK));
  Settle();
  QWidget* stop = plat::qt::ControlWidget(dlg, IDC_DESK_STOP);
  QWidget* other = plat::qt::ControlWidget(dlg, IDC_DESK_OTHER);
  ASSERT_NE(stop, nullptr);
  ASSERT_NE(other, nullptr);
  {
    const plat::LongWork work("計算中", "中止", &dlg, IDC_DESK_STOP);
    Click(other, true);
    Click(stop, true);
    plat::Ui().PumpMessages();
    EXPECT_EQ(ran, std::vector<std::string>{"stop"});
    EXPECT_EQ(desk.ui.told, std::vector<std::string>{kRefused});
    Click(other, true);
  }
  Settle();
  EXPECT_EQ(ran, std::vector<std::string>{"stop"});
  dlg.DestroyWindow();
}

// The person's input round the work's end, on the program's windows: what
// the stop window was sent under the work and the loop had not read yet is
// refused with a word, not run afterwards and not dropped unseen; the first
// click after the end reaches the stop window and an older window alike.
TEST(LongWorkDesktop, TheInputSentUnderTheWorkIsToldAndTheFirstClickAfterItRuns) {
  Desktop desk;
  CDialog dlg(IDD_DESK_WORK);
  std::vector<std::string> ran;
  dlg.On(BN_CLICKED, IDC_DESK_STOP, [&] { ran.push_back("stop"); });
  dlg.On(BN_CLICKED, IDC_DESK_OTHER, [&] { ran.push_back("other"); });
  ASSERT_TRUE(dlg.Create(IDD_DESK_WORK));
  QWidget list;
  list.setWindowTitle("結果一覧");
  auto* add = new QPushButton("登録A", &list);
  add->resize(80, 24);
  QObject::connect(add, &QPushButton::clicked, [&] { ran.push_back("登録A"); });
  list.show();
  Settle();
  QWidget* other = plat::qt::ControlWidget(dlg, IDC_DESK_OTHER);
  ASSERT_NE(other, nullptr);
  {
    const plat::LongWork work("計算中", "中止", &dlg, IDC_DESK_STOP);
    plat::Ui().PumpMessages();
    // After the work's last pump: sent under the work, read as it ends.
    Click(other, true);
    Click(add, true);
  }
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(desk.ui.told, std::vector<std::string>{kRefused});
  desk.ui.told.clear();
  // Right as the work has ended, before the loop turns: both clicks run.
  Click(other, true);
  Click(add, true);
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"other", "登録A"}));
  EXPECT_TRUE(desk.ui.told.empty());
  dlg.DestroyWindow();
}

namespace {
enum { IDD_DESK_QUESTION = 90732 };
const DialogTemplate kQuestion = {
    IDD_DESK_QUESTION,
    "確認",
    120,
    40,
    {
        {CtlKind::DefPushButton, IDOK, "はい", 5, 5, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "いいえ", 60, 5, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kQuestionRegistered(kQuestion);

QWidget* ModalWindow() { return QApplication::activeModalWidget(); }
}  // namespace

// The windows a work opens take the person's input while the windows from
// before it do not: a question of the work's answered with a click, and the
// file dialog it asks answered with the keyboard.
TEST(LongWorkDesktop, TheQuestionAndTheFileDialogAWorkOpensTakeThePersonsInput) {
  Desktop desk;
  QWidget before;
  before.setWindowTitle("結果一覧");
  auto* add = new QPushButton("登録A", &before);
  add->resize(80, 24);
  int adds = 0;
  QObject::connect(add, &QPushButton::clicked, [&] { ++adds; });
  before.show();
  Settle();
  const plat::LongWork work("Word出力中", "中止");
  auto win = plat::Ui().CreateProgressWindow([] {});
  win->Create(CRect(10, 10, 320, 120));
  win->ShowWindow(true);
  QObject scope;
  // The question: a click on the older window is eaten, はい answers it.
  CDialog question(IDD_DESK_QUESTION);
  QTimer::singleShot(0, &scope, [&] {
    Click(add, true);
    QCoreApplication::processEvents();
    if (QWidget* modal = ModalWindow())
      for (auto* b : modal->findChildren<QPushButton*>())
        if (b->text() == "はい") Click(b, true);
  });
  QTimer::singleShot(5000, &scope, [&] { question.EndDialog(IDABORT); });
  EXPECT_EQ(question.DoModal(), IDOK);
  EXPECT_EQ(adds, 0);
  // The desktop's own message box, answered いいえ.
  QTimer::singleShot(0, &scope, [&] {
    Click(add, true);
    QCoreApplication::processEvents();
    if (QWidget* modal = ModalWindow())
      for (auto* b : modal->findChildren<QPushButton*>())
        if (b->text().startsWith("いいえ")) Click(b, true);
  });
  QTimer::singleShot(5000, &scope, [] {
    if (QWidget* modal = ModalWindow()) modal->close();
  });
  EXPECT_EQ(desk.backend.Ui().MessageBox("保存しますか？", "KORVENTA", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(adds, 0);
  // The file dialog: a name typed and Enter.
  std::filesystem::create_directories(TALUSK_DESKTOP_OUT);
  const std::string target = std::string(TALUSK_DESKTOP_OUT) + "/work_input_answer.docx";
  QTimer::singleShot(0, &scope, [&] {
    QWidget* modal = ModalWindow();
    QWidget* focus = modal ? modal->focusWidget() : nullptr;
    if (!focus) return;
    QKeyEvent select(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(focus, &select);
    QKeyEvent type(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromStdString(target));
    QApplication::sendEvent(focus, &type);
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  });
  QTimer::singleShot(5000, &scope, [] {
    if (QWidget* modal = ModalWindow()) modal->close();
  });
  FileChoice choice;
  choice.open = false;
  choice.title = "Word出力";
  choice.filter = "Word文書 (*.docx)|*.docx||";
  choice.defaultExt = "docx";
  EXPECT_TRUE(plat::Desktop().ChooseFile(choice));
  EXPECT_EQ(choice.path.str(), target);
  win->Destroy();
}

namespace {
enum : UINT { UM_DESK_WORK = WM_USER + 731 };
// A main window whose message starts work: refused when it arrives through
// a long work's events.
class CountingFrame : public CFrameWnd {
 public:
  int runs = 0;
  bool duringWork = false;

 protected:
  LRESULT OnMessage(UINT message, WPARAM, LPARAM) override {
    if (message != UM_DESK_WORK) return 0;
    ++runs;
    duringWork = duringWork || plat::IsLongWorkUnderWay();
    return 0;
  }
  bool StartsWork(UINT message) const override { return message == UM_DESK_WORK; }
};
}  // namespace

TEST(LongWorkDesktop, APostToTheMainWindowDuringAWorkRunsAfterItOnce) {
  Desktop desk;
  CountingFrame frame;
  desk.ui.Main().SetHandler([&frame](UINT m, WPARAM w, LPARAM l) { return frame.SendMessage(m, w, l); });
  std::unique_ptr<QMainWindow> window(plat::qt::MakeFrameWindow(frame));
  {
    const plat::LongWork work("計算中", "キャンセル");
    auto win = plat::Ui().CreateProgressWindow([] {});
    win->Create(CRect(10, 10, 320, 120));
    win->ShowWindow(true);
    AfxGetMainWnd()->PostMessage(UM_DESK_WORK, 0, 0);
    for (int i = 0; i < 3; ++i) plat::Ui().PumpMessages();
    EXPECT_EQ(frame.runs, 0);
    // Nobody asked for anything: nothing is told.
    EXPECT_TRUE(desk.ui.told.empty());
    win->Destroy();
  }
  Settle();
  EXPECT_EQ(frame.runs, 1);
  EXPECT_FALSE(frame.duringWork);
  window.reset();
  desk.ui.Main().SetHandler(nullptr);
}

}  // namespace TALUSK_UNITY_ID
