/*
 * Runs message boxes, wait cursors, window messages and the event pump with no screen or user.
 * Each test holds a plat::ScopedHeadlessUi, which stands as plat::Ui() while it lives; the Afx
 * calls and CWaitCursor reach it there, and the test then reads back what it recorded. A box takes
 * its answer from the script first, then from the answerer, and with neither from its default
 * button.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/not_built.h"
#include "platform/core/ui.h"

TEST(UiMessageBox, ScriptedAnswersAreUsedInOrderAndRecorded) {
  plat::ScopedHeadlessUi ui;
  ui->SetAppTitle("Talusk");
  ui->ScriptAnswers({IDNO, IDCANCEL});
  EXPECT_EQ(AfxMessageBox("上書きしますか？", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(AfxMessageBox("保存しますか？", MB_YESNOCANCEL | MB_ICONWARNING), IDCANCEL);
  EXPECT_EQ(ui->ScriptedAnswersLeft(), 0);
  // With the script used up, the answerer decides.
  ui->SetAnswerer([](const MessageBoxCall& call) { return call.text == "再計算しますか？" ? IDYES : IDNO; });
  EXPECT_EQ(AfxMessageBox("再計算しますか？", MB_YESNO), IDYES);
  EXPECT_EQ(AfxMessageBox("別の質問", MB_YESNO), IDNO);

  const auto& shown = ui->Shown();
  // Two boxes answered by the script and two by the answerer: all four are recorded, whoever
  // answered.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].text, "上書きしますか？");
  EXPECT_EQ(shown[0].caption, "Talusk");  // the application title
  // The button set and the icon share one value, so each is masked out before it is compared.
  EXPECT_EQ(shown[0].type & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(shown[0].type & MB_ICONMASK, MB_ICONQUESTION);
  EXPECT_EQ(shown[0].answer, IDNO);
  EXPECT_EQ(shown[1].type & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(shown[3].answer, IDNO);
  ui->ClearShown();
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(UiMessageBox, UnscriptedBoxesTakeTheDefaultButton) {
  plat::ScopedHeadlessUi ui;
  struct Case {
    UINT type;
    int answer;
  };
  // MB_DEFBUTTONn picks the nth button of the set: MB_YESNOCANCEL offers Yes, No, Cancel, so
  // MB_DEFBUTTON3 gives IDCANCEL. Without the flag the first button answers.
  const Case cases[] = {
      {MB_OK | MB_ICONINFORMATION, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONERROR, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE, IDABORT},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first
      {0xE, IDOK},                    // an unknown button set
  };
  for (const auto& c : cases) EXPECT_EQ(AfxMessageBox("?", c.type), c.answer) << std::hex << c.type;
}

TEST(UiMessageBox, TheDefaultCaptionIsTheApplicationsTitle) {
  // The title outlives the scope below, so it is kept here and put back at the end; later tests
  // would otherwise see this one's.
  const CString saved = plat::ApplicationTitle();
  plat::SetApplicationTitle("KORVENTA");
  {
    plat::ScopedHeadlessUi ui;
    AfxMessageBox("保存しました。");
    // The services keep following the application's title until given their own.
    plat::SetApplicationTitle("別名");
    AfxMessageBox("保存しました。");
    ui->SetAppTitle("Talusk");
    AfxMessageBox("保存しました。");
    ASSERT_EQ(ui->Shown().size(), 3u);
    // A caption is settled when its box is shown: the later title changes leave the earlier
    // records as they were.
    EXPECT_EQ(ui->Shown()[0].caption, "KORVENTA");
    EXPECT_EQ(ui->Shown()[1].caption, "別名");
    EXPECT_EQ(ui->Shown()[2].caption, "Talusk");
  }
  plat::SetApplicationTitle(saved);
}

TEST(UiServices, ScopesNestAndRestore) {
  // Kept as an address, since the test asks which object is installed, not what state it is in.
  UiServices* outer = &plat::Ui();
  {
    plat::ScopedHeadlessUi a;
    EXPECT_EQ(&plat::Ui(), &*a);
    {
      plat::ScopedHeadlessUi b;
      AfxMessageBox("inner");
      EXPECT_EQ(b->Shown().size(), 1u);
    }
    // Ending the inner scope brings a back, and the box shown inside was recorded by b alone.
    EXPECT_EQ(&plat::Ui(), &*a);
    EXPECT_TRUE(a->Shown().empty());
  }
  EXPECT_EQ(&plat::Ui(), outer);
  EXPECT_NE(AfxGetMainWnd(), nullptr);
}

TEST(UiServices, WaitCursorDepth) {
  plat::ScopedHeadlessUi ui;
  {
    CWaitCursor outer;
    EXPECT_EQ(ui->WaitCursorDepth(), 1);
    {
      CWaitCursor inner;
      inner.Restore();  // after a message box: still one level for this cursor
      EXPECT_EQ(ui->WaitCursorDepth(), 2);
    }
    EXPECT_EQ(ui->WaitCursorDepth(), 1);
  }
  EXPECT_EQ(ui->WaitCursorDepth(), 0);
  ui->EndWaitCursor();  // an unbalanced end does not go below zero
  EXPECT_EQ(ui->WaitCursorDepth(), 0);
  // Unlike the depth, the count does not come down as cursors end.
  EXPECT_EQ(ui->WaitCursorCount(), 3);
}

TEST(UiServices, MessagesToTheMainWindowAreRecorded) {
  plat::ScopedHeadlessUi ui;
  CWnd* main = AfxGetMainWnd();
  ASSERT_EQ(main, ui->MainWindow());
  main->SendMessage(WM_COMMAND, 1126);
  main->PostMessage(WM_USER + 35, 2, -1);
  // Sent and posted messages share one list in call order; the posted flag tells them apart.
  const auto& msgs = main->Messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(msgs[0].wParam, 1126u);
  EXPECT_FALSE(msgs[0].posted);
  EXPECT_EQ(msgs[1].message, static_cast<UINT>(WM_USER + 35));
  EXPECT_EQ(msgs[1].lParam, -1);
  EXPECT_TRUE(msgs[1].posted);
  CRect rc;
  main->GetClientRect(&rc);
  CBitmap shot = main->CaptureClient();
  EXPECT_EQ(shot.Width(), rc.Width());
  EXPECT_EQ(shot.Height(), rc.Height());
}

TEST(UiPump, RunsPostedEventsAndNeverLosesAQuit) {
  plat::ScopedHeadlessUi ui;
  std::vector<int> ran;
  bool cancelled = false;
  ui->PostEvent([&] { ran.push_back(1); });
  ui->PostEvent([&] {
    ran.push_back(2);
    cancelled = true;  // the user pressed cancel
    // An event posted while pumping waits for the next pump: no endless loop.
    ui->PostEvent([&] { ran.push_back(3); });
  });
  ui->PostEvent([&] { plat::Ui().PostQuitMessage(4); });
  // Three events are waiting here. The second posts a fourth, which stays queued, so ran holds {1,
  // 2} while the quit request has already run.
  plat::Ui().PumpMessages();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(plat::Ui().IsQuitPending());
  plat::Ui().PumpMessages();
  plat::Ui().PumpMessages();  // nothing waiting: returns at once
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(plat::Ui().IsQuitPending());  // still there for the main loop
  EXPECT_EQ(ui->ExitCode(), 4);
  // Counts the calls, including the last, which had nothing to run.
  EXPECT_EQ(ui->PumpCount(), 3);
}

TEST(NotBuiltYet, SaysSoAndFails) {
  plat::ScopedHeadlessUi ui;
  EXPECT_EQ(0, NotBuiltYet("見積計算"));
  ASSERT_EQ(1u, ui->Shown().size());
  EXPECT_EQ(ui->Shown()[0].text, "この機能はまだ組み込まれていません。（見積計算）");
  // The literal above pins the wording as well, so a change to NotBuiltText cannot pass by
  // altering both sides of this comparison.
  EXPECT_EQ(ui->Shown()[0].text, NotBuiltText("見積計算"));
  EXPECT_EQ(ui->Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}
