// The slip-surface and load assistants of the terrain input drawn by the Qt
// backend, left in desktop_out/ for a person to look at: the arc type dialog
// with its six style pictures, the frame-weight assistant.
#include <gtest/gtest.h>

#include <QImage>

#include "core/section/load.h"
#include "input/shapes/arc_type_dlg.h"
#include "input/shapes/waku_kaju_dlg.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
// Whether the control, drawn alone, shows the colour anywhere.
bool HasColour(CDialog& dlg, int id, COLORREF colour) {
  auto* ctl = dlg.Item<CControl>(id);
  if (!ctl) return false;
  CRect rc;
  ctl->GetClientRect(&rc);
  CQtImageDC dc(rc.Width(), rc.Height(), RGB(255, 255, 255));
  dlg.DrawControl(*ctl, &dc);
  for (int y = 0; y < rc.Height(); ++y)
    for (int x = 0; x < rc.Width(); ++x)
      if (dc.GetPixel(x, y) == colour) return true;
  return false;
}
}  // namespace

TEST(InputAssistDialogs, ArcTypeDialogDrawsEveryStylesFigure) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CArcTypeDlg dlg;
  dlg.SetStyle(1, 0);
  ASSERT_TRUE(dlg.Create(CArcTypeDlg::IDD));
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/arc_type_6013.png"));
  // The straight style has no arc; every other picture shows its arc in red.
  for (int style = 0; style < 6; ++style)
    EXPECT_EQ(HasColour(dlg, CArcTypeDlg::StyleButton(style), RGB(255, 0, 0)), style != 0) << style;
  dlg.DestroyWindow();

  CSpKaju load;
  load.SetName("のり枠");
  load.m_x1 = 10;
  load.m_x2 = 20;
  CWakuKajuDlg waku;
  waku.SetData(nullptr, &load);
  ASSERT_TRUE(waku.Create(CWakuKajuDlg::IDD));
  plat::qt::GrabDialog(waku).save(QString::fromStdString(desktop_test::OutputDir() + "/waku_kaju_6066.png"));
  waku.DestroyWindow();
}
