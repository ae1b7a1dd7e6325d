// The slope input and the settings dialogs drawn by the Qt backend with
// their own classes (captions set at opening, the explanation pictures),
// left in desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "input/settings/set_unit_dlg.h"
#include "input/settings/show_grid_dlg.h"
#include "input/settings/show_slice_info_dlg.h"
#include "input/slope/input_slope_dlg.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"

using desktop_test::Grab;

TEST(InputSettingsDialogs, Drawn) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CCase c;
  c.CreateBasicShapeSet();
  c.SetArea(0, 40, 30, -10);
  c.SetGrid(5, 5, 10, 10);
  {
    CInputSlopeDlg dlg;
    dlg.SetCase(&c);
    Grab(dlg, "input_slope_159.png");
  }
  {
    CSetUnitDlg dlg;
    Grab(dlg, "input_rounding_238.png");
  }
  {
    CShowGridDlg dlg;
    dlg.SetData(&c);
    Grab(dlg, "input_grid_250.png");
  }
  {
    CShowSliceInfoDlg dlg;
    SHOWINFO info;
    info.Number = 1;
    info.Theta = 1;
    dlg.SetShowInfo(&info);
    Grab(dlg, "input_slice_info_225.png");
  }
}
