// The version dialog, driven headless and drawn by the Qt backend.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "app/about_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_template.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

// Runs the version dialog twice: modally on the headless desktop, where a script reads and clicks
// it, and then modeless on the Qt backend, where its pixels are read. The script is registered
// before DoModal because its final OK is what brings the modal call back with IDOK.
TEST(AboutDialog, ShowsTheVersionAndOpensTheReadme) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  desktop->ScriptDialog(CAboutDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "バージョン情報");
    EXPECT_EQ(d.Text(CAboutDlg::IDC_VERSION), "Version 13.03");
    EXPECT_TRUE(d.Click(CAboutDlg::IDC_README));
    // Opening the readme must leave the dialog up, so OK still has a dialog to close.
    EXPECT_FALSE(d.Ended());
    d.OK();
  });
  CAboutDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // An assertion rather than an expectation, because the next line indexes the first entry.
  ASSERT_EQ(desktop->Opened().size(), 1u);
  const CString opened = desktop->Opened()[0];
  // "/Readme.txt" is 11 characters, so the file name is compared whole with its slash, whatever
  // folder precedes it.
  EXPECT_EQ(opened.Right(11), "/Readme.txt");
}

TEST(AboutDialog, DrawnOnTheDialogGrey) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CAboutDlg dlg;
  ASSERT_TRUE(dlg.Create(CAboutDlg::IDD));
  const QImage img = plat::qt::GrabDialog(dlg);
  ASSERT_FALSE(img.isNull());
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/about_dialog.png"));
  EXPECT_EQ(img.width(), plat::DluToPixelX(250));
  EXPECT_EQ(img.height(), plat::DluToPixelY(122));
  // The dialog's own grey at a corner, and the picture frame's inside.
  const QColor corner = img.pixelColor(img.width() - 2, 2);
  EXPECT_EQ(corner, QColor(212, 208, 200));
  const QColor inside = img.pixelColor(15, 15);
  EXPECT_EQ(inside, QColor(212, 208, 200));
  EXPECT_EQ(plat::qt::DialogWidget(dlg)->windowTitle(), QString::fromUtf8("バージョン情報"));
  dlg.DestroyWindow();
  EXPECT_EQ(plat::qt::DialogWidget(dlg), nullptr);
}
