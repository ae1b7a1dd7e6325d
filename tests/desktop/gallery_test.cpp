// Every dialog built so far, drawn offscreen into desktop_out/dialog_<id>.png
// for a person to look at (the same list "talusk --dialogs" shows).
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "app/about_dlg.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

TEST(DialogGallery, EveryRegisteredDialogDraws) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  bool about = false;
  for (const DialogTemplate* t : plat::DialogTemplates()) {
    if (t->style & DS_CHILD) continue;  // pages show inside their dialogs
    std::unique_ptr<CDialog> dlg;
    if (t->id == CAboutDlg::IDD) dlg = std::make_unique<CAboutDlg>();
    else dlg = std::make_unique<CDialog>(t->id);
    ASSERT_TRUE(dlg->Create(t->id)) << t->id;
    const QImage img = plat::qt::GrabDialog(*dlg);
    EXPECT_EQ(img.width(), plat::DluToPixelX(t->cx)) << t->id;
    EXPECT_EQ(img.height(), plat::DluToPixelY(t->cy)) << t->id;
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/dialog_" + std::to_string(t->id) + ".png"));
    about = about || t->id == CAboutDlg::IDD;
    dlg->DestroyWindow();
  }
  EXPECT_TRUE(about);
}
