// The CAD export dialog drawn offscreen on the example project, with its
// preview of the standard cross-section, into desktop_out/cad_export_dialog.png for
// a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/application/talusk_app.h"
#include "app/exchange/cad_export_dlg.h"
#include "core/case/case_array.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"

namespace {
int g_cadArgc = 1;
char g_cadName[] = "desktop_tests";
char* g_cadArgv[] = {g_cadName, nullptr};
}  // namespace

TEST(CadExportPicture, ThePreviewShowsTheSection) {
  plat::qt::Backend backend(g_cadArgc, g_cadArgv);
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  {
    CDv5ExportDlg dlg;
    dlg.SetCase(app.GetCaseArray().GetActiveCasePtr());
    ASSERT_TRUE(dlg.Create(CDv5ExportDlg::IDD));
    const QImage img = plat::qt::GrabDialog(dlg);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/cad_export_dialog.png"));
    CRect rc, me;
    dlg.GetDlgItem(CDv5ExportDlg::IDC_CAD)->GetWindowRect(&rc);
    dlg.GetWindowRect(&me);
    int dark = 0, white = 0;
    for (int y = rc.top - me.top; y < rc.bottom - me.top; ++y)
      for (int x = rc.left - me.left; x < rc.right - me.left; ++x) {
        const int g = qGray(img.pixel(x, y));
        dark += g < 100;
        white += g > 250;
      }
    EXPECT_GT(dark, 200);   // lines and texts of the section
    EXPECT_GT(white, 5000); // the paper
    dlg.DestroyWindow();
  }
  app.ExitInstance();
}
