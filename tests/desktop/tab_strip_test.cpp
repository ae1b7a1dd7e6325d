// The row of tabs of a tab control: every tab lies inside the row or can be
// reached with its scroll buttons, no page covers the row, and switching tabs
// and back keeps the row and what each page shows (the terrain input and the
// print selection, as a person clicks them).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTabBar>
#include <QToolButton>

#include "core/case/case_array.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/output/print_pages.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/qt_env.h"

namespace {
int g_tabArgc = 0;

QTabBar* RowOf(CDialog& dlg, int tabId) {
  QWidget* tab = plat::qt::ControlWidget(dlg, tabId);
  return tab ? tab->findChild<QTabBar*>() : nullptr;
}

// Every tab is inside the row, or the row shows scroll buttons to reach it;
// the row has its full height, and no page of the dialog lies over it.
void ExpectRowUsable(CDialog& dlg, QTabBar* row) {
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isVisible());
  int scrollButtons = 0;
  for (QToolButton* b : row->findChildren<QToolButton*>()) scrollButtons += b->isVisible() ? 1 : 0;
  for (int i = 0; i < row->count(); ++i) {
    const QRect r = row->tabRect(i);
    const bool inside = row->rect().contains(r);
    EXPECT_TRUE(inside || scrollButtons == 2) << row->tabText(i).toStdString();
    EXPECT_GE(r.height(), row->fontMetrics().height()) << row->tabText(i).toStdString();
  }
  const QRect strip(row->mapTo(plat::qt::DialogWidget(dlg), QPoint(0, 0)), row->size());
  for (CDialog* page : dlg.Children()) {
    QWidget* w = plat::qt::DialogWidget(*page);
    if (w && w->isVisible()) {
      EXPECT_FALSE(w->geometry().intersects(strip)) << page->GetTemplateId();
    }
  }
}
}  // namespace

TEST(TabStrip, TerrainInputShowsOrScrollsToEveryPage) {
  plat::qt::Backend backend(g_tabArgc, nullptr);
  CCaseArray cases;
  CInputShapesDlg dlg;
  dlg.SetCaseArray(&cases);
  ASSERT_TRUE(dlg.Create());
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/tabs_terrain_6000.png"));
  QTabBar* row = RowOf(dlg, CInputShapesDlg::IDC_TAB);
  ExpectRowUsable(dlg, row);
  ASSERT_EQ(row->count(), CInputShapesDlg::kPages);
  // Clicking through every tab: the page follows and the row stays.
  for (int i = 0; i < row->count(); ++i) {
    row->setCurrentIndex(i);
    EXPECT_EQ(dlg.GetActivePage(), i);
    ExpectRowUsable(dlg, row);
  }
  dlg.DestroyWindow();
}

TEST(TabStrip, PrintSelectionKeepsItsRowAndTicksAcrossTabs) {
  plat::qt::Backend backend(g_tabArgc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetKohoType(1);
  CStageManage manage;
  manage.SetCasePtr(slope.get());
  manage.SetStage(1);
  CStageManage::ResetPrintSettings();
  CInsatuDlg dlg;
  dlg.SetCasePtr(slope.get());
  dlg.SetStageManage(&manage);
  ASSERT_TRUE(dlg.Create(CInsatuDlg::IDD));
  plat::qt::GrabDialog(dlg);
  QTabBar* row = RowOf(dlg, CInsatuDlg::IDC_TAB);
  ExpectRowUsable(dlg, row);
  ASSERT_EQ(row->currentIndex(), 1);
  // A first-stage chapter ticked, the report tab clicked, then the first stage again.
  const int cover = 11331;
  auto* tick = qobject_cast<QAbstractButton*>(plat::qt::ControlWidget(*dlg.GetPage(1), cover));
  ASSERT_NE(tick, nullptr);
  tick->click();
  ASSERT_EQ(dlg.GetPage(1)->IsDlgButtonChecked(cover), 1u);
  row->setCurrentIndex(0);
  EXPECT_TRUE(dlg.GetPage(0)->IsWindowVisible());
  ExpectRowUsable(dlg, row);
  plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/tabs_print_report_11107.png"));
  row->setCurrentIndex(1);
  ExpectRowUsable(dlg, row);
  EXPECT_TRUE(dlg.GetPage(1)->IsWindowVisible());
  EXPECT_TRUE(tick->isVisible());
  EXPECT_TRUE(tick->isChecked());
  EXPECT_EQ(dlg.GetPage(1)->IsDlgButtonChecked(cover), 1u);
  plat::qt::GrabDialog(dlg).save(QString::fromStdString(desktop_test::OutputDir() + "/tabs_print_stage1_11107.png"));
  dlg.DestroyWindow();
  CStageManage::ResetPrintSettings();
}
