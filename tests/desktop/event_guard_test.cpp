// What the program's code throws from an event Qt delivers (a button of a
// dialog, a key in a grid, a timer, all inside a modal loop) is told once,
// the memory's with the out-of-memory message, and the loop and the program
// go on: the dialog still takes its clicks and ends as asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/dialog_template.h"
#include "platform/core/grid.h"
#include "platform/core/ui.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/telling_desktop.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using desktoptest::Desktop;

// A click of the person's on a widget, as the window system delivers it.
void Click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

void Key(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Three rows of two columns, as a result list's.
const GridDesign kRows = {3, {{"Fs"}, {"登録"}}};

enum { IDD_GUARD = 90741, IDC_OUT_OF_MEMORY = 1001, IDC_FAILS = 1002, IDC_COUNTS = 1003, IDC_GRID = 1004 };
const DialogTemplate kGuard = {
    IDD_GUARD,
    "結果一覧",
    200,
    120,
    {
        {CtlKind::PushButton, IDC_OUT_OF_MEMORY, "登録A", 5, 5, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_FAILS, "登録B", 5, 25, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDC_COUNTS, "登録C", 5, 45, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 5, 65, 60, 14, WS_TABSTOP},
        {CtlKind::Grid, IDC_GRID, "", 80, 5, 110, 100, WS_TABSTOP, {}, &kRows},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kGuard);

// A list whose buttons, grid key and timer throw, run modally.
class ThrowingList : public CDialog {
 public:
  ThrowingList() : CDialog(IDD_GUARD) {
    On(BN_CLICKED, IDC_OUT_OF_MEMORY, [] { throw std::bad_alloc(); });
    On(BN_CLICKED, IDC_FAILS, [] { throw std::runtime_error("the list's rows"); });
    On(BN_CLICKED, IDC_COUNTS, [this] { ++counted; });
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (auto* grid = dynamic_cast<CSpreadSheet60*>(GetDlgItem(IDC_GRID)))
      grid->Events().keyDown = [](short*, short) { throw std::bad_alloc(); };
    return TRUE;
  }
  int counted = 0;
};

}  // namespace

TEST(EventGuard, WhatAnEventThrowsIsToldOnceAndTheModalLoopGoesOn) {
  Desktop desk;
  ASSERT_NE(dynamic_cast<plat::qt::GuardedApplication*>(QCoreApplication::instance()), nullptr);
  ThrowingList list;
  bool timerRan = false;
  // What is left of the timers goes with the test.
  QObject scope;
  // The person's clicks and key once the list shows, each in an event of its
  // own; a timer that throws; then 登録C (the list still answers) and 閉じる.
  QTimer::singleShot(0, &scope, [&] {
    Click(plat::qt::ControlWidget(list, IDC_OUT_OF_MEMORY));
    Click(plat::qt::ControlWidget(list, IDC_FAILS));
    Key(plat::qt::ControlWidget(list, IDC_GRID), Qt::Key_Down);
    QTimer::singleShot(0, &scope, [&] {
      timerRan = true;
      throw std::bad_alloc();
    });
    QTimer::singleShot(20, &scope, [&] {
      Click(plat::qt::ControlWidget(list, IDC_COUNTS));
      Click(plat::qt::ControlWidget(list, IDCANCEL));
    });
  });
  // A loop that does not end with the dialog fails the test, never hangs it.
  QTimer::singleShot(5000, &scope, [&] { list.EndDialog(IDABORT); });
  EXPECT_EQ(list.DoModal(), IDCANCEL);
  EXPECT_TRUE(timerRan);
  EXPECT_EQ(list.counted, 1);
  const std::vector<std::string> told = {plat::kOutOfMemoryText, plat::qt::kEventFailedText, plat::kOutOfMemoryText,
                                         plat::kOutOfMemoryText};
  EXPECT_EQ(desk.ui.told, told);
  // The program goes on: the next modal loop runs and ends as asked.
  ThrowingList next;
  QTimer::singleShot(0, &scope, [&] {
    Click(plat::qt::ControlWidget(next, IDC_COUNTS));
    Click(plat::qt::ControlWidget(next, IDCANCEL));
  });
  QTimer::singleShot(5000, &scope, [&] { next.EndDialog(IDABORT); });
  EXPECT_EQ(next.DoModal(), IDCANCEL);
  EXPECT_EQ(next.counted, 1);
  EXPECT_EQ(desk.ui.told.size(), told.size());
}

}  // namespace TALUSK_UNITY_ID
