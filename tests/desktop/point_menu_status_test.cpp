// The point grid's context menu on the desktop: a highlighted item shows its
// status text in the main window's status bar, and the text goes when the
// menu closes. The picture is left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "input/shapes/point_grid.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/popup_menu.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

TEST(PointMenuStatus, HighlightedItemShowsItsStatusText) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  QMainWindow main;
  main.resize(640, 300);
  main.statusBar()->showMessage("");
  main.show();
  QString shown;
  int items = 0;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    items = static_cast<int>(menu->actions().size());
    menu->setActiveAction(menu->actions().at(3));
    shown = main.statusBar()->currentMessage();
    QImage shot(main.size(), QImage::Format_RGB32);
    main.render(&shot);
    shot.save(QString::fromStdString(desktop_test::OutputDir() + "/point_menu_status.png"));
    menu->grab().save(QString::fromStdString(desktop_test::OutputDir() + "/point_menu.png"));
    menu->close();
  });
  EXPECT_EQ(plat::Popups().Track(inp::InputBaseMenu(), CPoint(40, 40)), 0u);
  EXPECT_EQ(items, 5);
  EXPECT_EQ(shown, QString::fromUtf8("選択された座標をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。"));
  EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
}
