// The Qt services the libraries call: the progress window and its cancel,
// the wait cursor, the main window's messages, pictures in memory and the
// rubber band on a window's canvas.
#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "core/stability/calc_progress_dlg.h"
#include "platform/core/clock.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"

TEST(QtServices, ProgressWindowShowsAndCancels) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  int cancels = 0;
  auto win = plat::Ui().CreateProgressWindow([&] { ++cancels; });
  win->Create(CRect(10, 10, 320, 120));
  win->SetBarRange(200);
  win->SetBarPos(50);
  win->SetTexts("残り 12 秒", "25%");
  win->ShowWindow(true);
  QWidget* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("計算中")) shown = w;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->findChild<QProgressBar*>()->value(), 50);
  EXPECT_EQ(shown->findChild<QProgressBar*>()->maximum(), 200);
  bool percent = false;
  for (QLabel* l : shown->findChildren<QLabel*>()) percent = percent || l->text() == "25%";
  EXPECT_TRUE(percent);
  shown->findChild<QPushButton*>()->click();
  plat::Ui().PumpMessages();
  EXPECT_EQ(cancels, 1);
  win->Destroy();
}

namespace {
// The shown progress window other than except (null when none is).
QWidget* ShownProgressWindow(const QWidget* except = nullptr) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != except && w->isVisible() && w->windowTitle() == QString::fromUtf8("計算中")) return w;
  return nullptr;
}
}  // namespace

// The bar paints itself at once when it moves; the texts beside it do too,
// whole, before the calculation lets any event through: the percentage on
// the screen is the bar's, not the one of the last dispatch.
TEST(QtServices, TheProgressTextsArePaintedWithTheBar) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  plat::ScopedCalendarClock clock([] { return 7000LL; });
  CCalcProgressDlg dlg;
  dlg.Show(1000, 1);
  QWidget* shown = ShownProgressWindow();
  ASSERT_NE(shown, nullptr);
  QCoreApplication::processEvents();
  // Counts the paints of the labels.
  struct Paints : QObject {
    std::map<QObject*, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n[o];
      return false;
    }
  } paints;
  const QList<QLabel*> labels = shown->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  for (QLabel* l : labels) l->installEventFilter(&paints);
  auto label = [&](const QString& text) -> QLabel* {
    for (QLabel* l : labels)
      if (l->text() == text) return l;
    return nullptr;
  };
  auto expectWhole = [&](QLabel* l) {
    ASSERT_NE(l, nullptr);
    EXPECT_GE(paints.n[l], 1) << l->text().toStdString();
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
    paints.n[l] = 0;
  };
  // The start of the count, then steps of the same second (no event
  // dispatched in between): each new percentage is on the screen at once.
  dlg.ResetPos(-1);
  dlg.AddPos();
  expectWhole(label("0%"));
  dlg.SetPos(500);
  EXPECT_EQ(shown->findChild<QProgressBar*>()->value(), 500);
  expectWhole(label("50%"));
  dlg.SetPos(1000);
  expectWhole(label("100%"));
  // A text that needs more room than the empty one had.
  auto win = plat::Ui().CreateProgressWindow([] {});
  win->Create(CRect(10, 10, 320, 120));
  win->ShowWindow(true);
  QCoreApplication::processEvents();
  QWidget* other = ShownProgressWindow(shown);
  ASSERT_NE(other, nullptr);
  for (QLabel* l : other->findChildren<QLabel*>()) l->installEventFilter(&paints);
  win->SetTexts("残りおよそ 00分 35秒 で終了", "72%");
  for (QLabel* l : other->findChildren<QLabel*>()) expectWhole(l);
  win->Destroy();
  dlg.DestroyWindow();
}

TEST(QtServices, WaitCursorNestsAndMainWindowMessagesReachTheShell) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  {
    CWaitCursor outer;
    {
      CWaitCursor inner;
      ASSERT_NE(QApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  std::vector<UINT> got;
  backend.Ui().Main().SetHandler([&](UINT m, WPARAM w, LPARAM) -> LRESULT {
    got.push_back(m == WM_COMMAND ? static_cast<UINT>(w) : m);
    return 7;
  });
  EXPECT_EQ(AfxGetMainWnd()->SendMessage(UM_SET_MODIFIED, 1, 0), 7);
  AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
  EXPECT_EQ(got.size(), 1u);  // posted: not yet
  plat::Ui().PumpMessages();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], static_cast<UINT>(UM_SET_MODIFIED));
  EXPECT_EQ(got[1], static_cast<UINT>(ID_REDRAW_CASE));
}

// A long calculation polls between its steps; the desktop dispatches the
// waiting events (a view's repaint, the cancel button) at most every
// kPollSeconds, so that a view marked for repainting at every step is not
// repainted at every step. Pumping itself is never held back.
TEST(QtServices, ACalculationsPollDispatchesAFewTimesASecond) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  double now = 100;
  plat::ScopedSteadyClock clock([&] { return now; });
  std::vector<UINT> got;
  backend.Ui().Main().SetHandler([&](UINT m, WPARAM w, LPARAM) -> LRESULT {
    if (m == WM_COMMAND) got.push_back(static_cast<UINT>(w));
    return 0;
  });
  constexpr double kStep = plat::qt::QtUi::kPollSeconds;
  const struct {
    double after;  // seconds since the previous poll
    bool dispatched;
  } kPolls[] = {{0, true}, {0, false}, {kStep * 0.5, false}, {kStep * 0.6, true}, {kStep * 0.1, false}, {kStep, true}};
  for (const auto& poll : kPolls) {
    now += poll.after;
    SCOPED_TRACE(now);
    got.clear();
    AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
    plat::Ui().PollMessages();
    EXPECT_EQ(got.size(), poll.dispatched ? 1u : 0u);
    plat::Ui().PumpMessages();
    EXPECT_EQ(got.size(), 1u);
  }
  // The progress dialog's cancel poll goes through it: a press of its
  // button is seen at the next poll that dispatches.
  CCalcProgressDlg dlg;
  dlg.Show(100, 1);
  now += kStep;
  EXPECT_FALSE(dlg.IsCancel());
  QPushButton* cancel = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("計算中")) cancel = w->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QMetaObject::invokeMethod(cancel, [cancel] { cancel->click(); }, Qt::QueuedConnection);
  EXPECT_FALSE(dlg.IsCancel());
  now += kStep;
  EXPECT_TRUE(dlg.IsCancel());
  dlg.DestroyWindow();
  backend.Ui().Main().SetHandler(nullptr);
}

// The progress window of a calculation opens over the program: its frame's
// top-left corner on the main window's, whatever place the previous one was
// left at, and with its own size.
TEST(QtServices, TheProgressWindowOpensAtTheMainWindowsCorner) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  QWidget frame;
  frame.resize(900, 600);
  frame.move(240, 160);
  frame.show();
  backend.Ui().Main().SetWidget(&frame);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    CCalcProgressDlg dlg;
    dlg.Show(10, 1);
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8("計算中")) shown = w;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pos(), frame.frameGeometry().topLeft());
    EXPECT_LT(shown->width(), frame.width());
    EXPECT_LT(shown->height(), frame.height());
    // The user drags it aside; the next one opens at the corner again.
    shown->move(700, 500);
    dlg.DestroyWindow();
  }
  backend.Ui().Main().SetWidget(nullptr);
}

TEST(QtServices, PicturesInMemoryThroughThePlatform) {
  {
    // Headless: what is drawn is recorded, the pixels stay the fill.
    plat::ScopedHeadlessDesktop headless;
    auto img = plat::CreateImage(20, 10, RGB(1, 2, 3));
    img->DC().FillSolidRect(0, 0, 5, 5, RGB(255, 0, 0));
    EXPECT_EQ(img->Bitmap().GetPixel(1, 1), RGB(1, 2, 3));
  }
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  auto img = plat::CreateImage(20, 10, RGB(1, 2, 3));
  img->DC().FillSolidRect(0, 0, 5, 5, RGB(255, 0, 0));
  const CBitmap bmp = img->Bitmap();
  EXPECT_EQ(bmp.Width(), 20);
  EXPECT_EQ(bmp.GetPixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(bmp.GetPixel(10, 1), RGB(1, 2, 3));
}

TEST(QtServices, RubberBandOnAWindowCanvas) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  QWidget* canvas = plat::qt::MakeCanvas(nullptr, 120, 80);
  CQtImageDC* dc = plat::qt::CanvasDC(canvas);
  ASSERT_NE(dc, nullptr);
  dc->FillSolidRect(0, 0, 60, 80, RGB(40, 90, 160));
  canvas->show();
  const QImage before = canvas->grab().toImage();
  // Drawn with R2_NOTXORPEN the band shows; drawn again it is gone.
  dc->SetROP2(R2_NOTXORPEN);
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(20, 20, 100, 60);
  canvas->update();
  EXPECT_NE(canvas->grab().toImage(), before);
  dc->Rectangle(20, 20, 100, 60);
  canvas->update();
  EXPECT_EQ(canvas->grab().toImage(), before);
  delete canvas;
  EXPECT_EQ(plat::qt::CanvasDC(nullptr), nullptr);
}
