// The loads and sketch pages of the terrain input dialog and the water-line
// commentary drawn by the Qt backend, left in desktop_out/ for a person to
// look at.
#include <gtest/gtest.h>

#include <QImage>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/section/load.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/shapes/kaisetu_suii_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
void SaveInputPageShot(const QImage& img, const char* file) {
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file)));
}
}  // namespace

TEST(InputPages, LoadsSketchAndWaterCommentaryDrawn) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CCaseArray cases;
  auto* load = dynamic_cast<CSpKaju*>(cases.GetActiveCasePtr()->GetActiveShape(SHAPE_LOAD));
  ASSERT_NE(load, nullptr);
  load->m_x1 = 4;
  load->m_x2 = 12;
  load->m_q1 = 10;
  load->m_q2 = 15;
  CInputShapesDlg dlg;
  dlg.SetCaseArray(&cases);
  ASSERT_TRUE(dlg.Create());
  DialogDriver d(dlg);
  ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, 5));
  SaveInputPageShot(plat::qt::GrabDialog(dlg), "input_loads_6002.png");
  // A concentrated load at an angle: one arrow, the range's second half hidden.
  DialogDriver page(*dlg.GetPage(5));
  ASSERT_TRUE(page.Click(CInputKajuDlg::IDC_SYUTYU));
  ASSERT_TRUE(page.Click(CInputKajuDlg::IDC_DIR_ANGLE));
  SaveInputPageShot(plat::qt::GrabDialog(dlg), "input_loads_point_6002.png");
  ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, 7));
  SaveInputPageShot(plat::qt::GrabDialog(dlg), "input_sketch_6067.png");
  dlg.DestroyWindow();
  CKaisetuSuiiDlg help;
  ASSERT_TRUE(help.Create(CKaisetuSuiiDlg::IDD));
  const QImage img = plat::qt::GrabDialog(help);
  EXPECT_EQ(img.width(), plat::DluToPixelX(300));
  SaveInputPageShot(img, "water_commentary_6060.png");
  help.DestroyWindow();
}
