// The point pages on the desktop: a highlighted item of the grid's context
// menu shows its status text in the main window's status bar, and the text
// goes when the menu closes; a page's grid fills the page. The pictures are
// left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "core/case/case_array.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/shapes/point_grid.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_template.h"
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

// The water-line page as the dialog shows it: its grid fills the page down
// to the page's foot, whatever the template's height.
TEST(PointMenuStatus, PointPageGridFillsThePage) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CCaseArray cases;
  CInputShapesDlg dlg;
  dlg.SetCaseArray(&cases);
  ASSERT_TRUE(dlg.Create());
  DialogDriver d(dlg);
  ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, 4));
  CBaseDlg& page = *dlg.GetPage(4);
  CRect grid, client;
  page.GetDlgItem(CInputPointsDlg::IDC_GRID)->GetWindowRect(&grid);
  page.ScreenToClient(&grid);
  page.GetClientRect(&client);
  const DialogTemplate* t = plat::FindDialogTemplate(CInputPointsDlg::IDD);
  ASSERT_NE(t, nullptr);
  // The grid's foot keeps its distance from the page's foot of the template.
  int templateFoot = 0;
  for (const ControlItem& c : t->controls)
    if (c.id == CInputPointsDlg::IDC_GRID) templateFoot = plat::DluToPixelY(t->cy) - plat::DluToPixelY(c.y + c.cy);
  EXPECT_NEAR(client.Height() - grid.bottom, templateFoot, 2);
  EXPECT_EQ(page.GetFocus(), page.GetDlgItem(CInputPointsDlg::IDC_GRID));
  plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/input_water_page.png"));
  ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, 7));
  plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/input_sketch_page.png"));
  dlg.DestroyWindow();
}
