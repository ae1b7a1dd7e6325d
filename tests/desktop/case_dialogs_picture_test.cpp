// The case copy and case move dialogs drawn offscreen on the example
// project, with their case drawings, into desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>

#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_file_read.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"

namespace {
// Draws the case copy and case move dialogs on the example project and counts dark pixels where
// their case drawings belong. Case 3 is first filled from case 0, so the copy dialog has a drawing
// on both sides. Each dialog lives in its own block and is gone before ExitInstance, because it
// holds pointers into the app.
int g_argc = 1;
char g_name[] = "desktop_tests";
char* g_argv[] = {g_name, nullptr};

// Dark pixels (the drawing's lines and texts) inside a rectangle of the picture.
int DarkPixels(const QImage& img, const QRect& rc) {
  int n = 0;
  // QRect's bottom() and right() are the last row and column inside, hence <=. Top 10 with height
  // 5 gives rows 10 to 14.
  for (int y = rc.top(); y <= rc.bottom(); ++y)
    for (int x = rc.left(); x <= rc.right(); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

// Both rectangles come from GetWindowRect, so subtracting the dialog's corner gives positions in
// the grabbed picture: a control at (120, 80) in a dialog at (100, 50) lands at (20, 30).
QRect ControlRect(CDialog& dlg, int id) {
  CRect rc;
  dlg.GetDlgItem(id)->GetWindowRect(&rc);
  CRect me;
  dlg.GetWindowRect(&me);
  return QRect(rc.left - me.left, rc.top - me.top, rc.Width(), rc.Height());
}
}  // namespace

TEST(CaseDialogsPicture, CopyAndMoveDialogsShowTheirCases) {
  plat::qt::Backend backend(g_argc, g_argv);
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CCaseArray& cases = app.GetCaseArray();
  case_dlg::CopyCaseInto(cases.GetCase(3), cases.GetCase(0));
  cases.GetCase(3)->SetName("コピーした切土");
  cases.SetActiveCaseId(0);

  {
    CCaseCopyDlg copy;
    copy.SetCaseArray(&cases);
    ASSERT_TRUE(copy.Create(CCaseCopyDlg::IDD));
    copy.Item<CListBox>(CCaseCopyDlg::IDC_DST_LIST)->SetCurSel(3);
    // SetCurSel sends no LBN_SELCHANGE by itself, so the notification is sent by hand, as a user's
    // click would cause it, to let the dialog react to the new selection before the grab.
    copy.SendMessage(WM_COMMAND, MAKEWPARAM(CCaseCopyDlg::IDC_DST_LIST, LBN_SELCHANGE), 0);
    const QImage img = plat::qt::GrabDialog(copy);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/case_copy_dialog.png"));
    EXPECT_GT(DarkPixels(img, ControlRect(copy, CCaseCopyDlg::IDC_SRC_DRAW)), 200);
    EXPECT_GT(DarkPixels(img, ControlRect(copy, CCaseCopyDlg::IDC_DST_DRAW)), 200);
    copy.DestroyWindow();
  }
  {
    CCaseReplacementDlg move;
    move.SetCaseArray(&cases, &app.GetEstyFile(), &app.GetHanFile());
    ASSERT_TRUE(move.Create(CCaseReplacementDlg::IDD));
    const QImage img = plat::qt::GrabDialog(move);
    img.save(QString::fromStdString(desktop_test::OutputDir() + "/case_move_dialog.png"));
    EXPECT_GT(DarkPixels(img, ControlRect(move, CCaseReplacementDlg::IDC_DRAW)), 200);
    move.DestroyWindow();
  }
  app.ExitInstance();
}
