// The Qt services the libraries call: the progress window and its cancel,
// the wait cursor, the main window's messages, pictures in memory and the
// rubber band on a window's canvas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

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
