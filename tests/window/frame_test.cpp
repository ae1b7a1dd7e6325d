// The main frame: its title, tabs, case selector and status panes; closing
// with unsaved changes; dropped files; clearing a case; the user messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window/child_frame.h"
#include "app/window/splash_wnd.h"
#include "core/geometry/shape.h"
#include "input/flow/flow_pictures.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "tests/support/shell_fixture.h"

using shelltest::ShellFixture;

class Frame : public ShellFixture {};

TEST_F(Frame, ShowsTitleTenFixedTabsAndTheCaseSelector) {
  EXPECT_EQ(frame_->GetWindowText(), "[無題] - KORVENTA Version13");
  ASSERT_EQ(frame_->GetChildCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(frame_->GetChild(i)->GetWindowText(), Format("No.%d", i + 1));
    EXPECT_FALSE(frame_->GetChild(i)->closable);
  }
  EXPECT_EQ(frame_->MDIGetActive(), frame_->GetChild(0));
  ASSERT_EQ(frame_->CaseSelector().GetCount(), 10);
  EXPECT_EQ(frame_->CaseSelector().GetLBText(9), "No.10");
  EXPECT_EQ(frame_->CaseSelector().GetCurSel(), 0);
  // Status panes: the message pane, remarks 370 px, co-ordinates 170 px, four key panes.
  ASSERT_EQ(frame_->StatusPanes().size(), 7u);
  EXPECT_EQ(frame_->StatusPanes()[1].width, 370);
  EXPECT_EQ(frame_->StatusPanes()[2].width, 170);
  EXPECT_EQ(frame_->GetPaneText(1), "備考： ");
  // The two toolbars: "ファイル" with 21 entries and "ケース名" with the selector.
  ASSERT_EQ(frame_->ToolBars().size(), 2u);
  EXPECT_EQ(frame_->ToolBars()[0].title, "ファイル");
  EXPECT_EQ(frame_->ToolBars()[0].buttons.size(), 21u);
  EXPECT_EQ(frame_->ToolBars()[1].title, "ケース名");
  EXPECT_EQ(frame_->ToolBars()[1].combo, &frame_->CaseSelector());
  EXPECT_EQ(frame_->CaseSelector().GetDlgCtrlID(), 103);
  // The link commands are gone from the menu; the flow chart shows pane 0.
  EXPECT_EQ(FindMenuItem(frame_->GetMenu(), 32897), nullptr);
  EXPECT_EQ(FindMenuItem(frame_->GetMenu(), 32914), nullptr);
  EXPECT_NE(FindMenuItem(frame_->GetMenu(), 32838), nullptr);
  EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetPaneCount(), 5);
  EXPECT_EQ(frame_->FlowChart().ShortcutBar().GetPane(1).label, "１：安定解析　　　　　");
  // The splash window was shown while the frame was made and is gone.
  EXPECT_GE(CSplashWnd::ShownCount(), 1);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST_F(Frame, TheBarsComeBackAsTheLastRunLeftThem) {
  Command(CMainFrame::ID_VIEW_FLOW_CHART);  // hidden
  frame_->ToolBars()[1].visible = false;
  ui_->ScriptAnswers({IDNO});
  frame_->SendMessage(WM_CLOSE);
  ASSERT_TRUE(frame_->IsDestroyed());
  EXPECT_EQ(app_->GetProfileString("Talusk_BarState", "Visible"), "10");
  CMainFrame next(app_.get());
  ASSERT_EQ(next.OnCreate(), 0);
  EXPECT_TRUE(next.ToolBars()[0].visible);
  EXPECT_FALSE(next.ToolBars()[1].visible);
  EXPECT_FALSE(next.FlowChart().IsWindowVisible());
  ui_->SetMainWindow(frame_);
}

TEST_F(Frame, TheCaseSelectorAndTheTabsFollowEachOther) {
  frame_->CaseSelector().UserSelect(3);
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 3);
  EXPECT_EQ(frame_->MDIGetActive(), frame_->GetChild(3));
  ActiveCase()->SetBikou("北側のり面");
  frame_->MDIActivate(frame_->GetChild(5));
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 5);
  EXPECT_EQ(frame_->CaseSelector().GetCurSel(), 5);
  frame_->MDIActivate(frame_->GetChild(3));
  EXPECT_EQ(frame_->GetPaneText(1), "備考： 北側のり面");
  // A slot without a window is set active and answered 0.
  EXPECT_EQ(frame_->SendMessage(UM_ACTIVATE_CASE, 2), 1);
  EXPECT_EQ(frame_->SendMessage(UM_ACTIVATE_CASE, 12), 0);
}

TEST_F(Frame, TheFlowChartFollowsTheMethodAndSearchOfTheActiveCase) {
  ActiveCase()->SetKohoType(7);
  ActiveCase()->GetStg1EnginePtr()->SetRepeatStyle(1);  // straight lines
  frame_->UpdateFlowChart();
  CDockingWnd& bar = frame_->FlowChart();
  EXPECT_EQ(bar.GetPane(1)->GetBitmapId(), 323u);
  EXPECT_EQ(bar.GetPane(3)->GetBitmapId(), 324u);
  EXPECT_EQ(bar.GetPane(4)->GetBitmapId(), 322u);
  EXPECT_EQ(bar.ShortcutBar().GetPane(0).label, ActiveCase()->GetKohoName());
  EXPECT_EQ(bar.ShortcutBar().GetPane(0).back, RGB(191, 255, 255));
}

TEST_F(Frame, ClosingWithUnsavedChangesAsksAndKeepsTheWorkOnCancelOrAFailedSave) {
  app_->SetProjectModified(1);
  // Cancel: the window stays, nothing is written.
  ui_->ScriptAnswers({IDCANCEL});
  frame_->SendMessage(WM_CLOSE);
  EXPECT_FALSE(frame_->IsDestroyed());
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_NE(ui_->Shown()[0].text.Find("無題.tl13"), -1);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_EQ(app_->GetProfileInt(CTaluskApp::kSectionInfo, "ShowComand", -1), -1);
  // Yes, but the file cannot be written: the window stays and the work is kept.
  ui_->ScriptAnswers({IDYES});
  desktop_->ScriptFile(scratch_.File("no/such/folder/site.tl13"));
  frame_->SendMessage(WM_CLOSE);
  EXPECT_FALSE(frame_->IsDestroyed());
  EXPECT_EQ(g_bProjectModified, 1);
  // No: the window closes and its state is written.
  ui_->ScriptAnswers({IDNO});
  frame_->SetZoomed(true);
  frame_->SendMessage(WM_CLOSE);
  EXPECT_TRUE(frame_->IsDestroyed());
  EXPECT_EQ(app_->GetProfileInt(CTaluskApp::kSectionInfo, "ShowComand", -1), 3);
  EXPECT_FALSE(app_->GetProfileString(CTaluskApp::kSectionInfo, "LasDirectry").IsEmpty());
}

TEST_F(Frame, ClosingWhileAPreviewIsOpenOnlyEndsThePreview) {
  app_->SetProjectModified(1);
  frame_->m_bInPrintPreview = true;
  frame_->SendMessage(WM_CLOSE);
  EXPECT_FALSE(frame_->IsDestroyed());
  EXPECT_FALSE(frame_->m_bInPrintPreview);
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(Frame, DroppedFilesThatAreNoProjectChangeNothing) {
  const CString before = g_strProjectPath;
  const CString name = ActiveCase()->GetName();
  // A ".tlc" file in any case of letters: the message, nothing opened.
  for (const char* file : {"old.tlc", "OLD.TLC"}) {
    ui_->ClearShown();
    frame_->OnDropFiles({scratch_.File(file)});
    ASSERT_EQ(ui_->Shown().size(), 1u) << file;
    EXPECT_EQ(ui_->Shown()[0].text, "このﾌｧｲﾙは開くことができません。\nKORVENTAが読み込めるﾌｧｲﾙ形式ではありません。");
  }
  // A folder, nothing at all: no message, nothing opened.
  ui_->ClearShown();
  frame_->OnDropFiles({CString(scratch_.Path().string())});
  frame_->OnDropFiles({});
  frame_->OnDropFiles({CString()});
  EXPECT_TRUE(ui_->Shown().empty());
  // A text file, with a second file dropped with it: the project reader refuses the first.
  const std::string text = scratch_.File("notes.txt");
  std::ofstream(text) << "これはプロジェクトではありません";
  frame_->OnDropFiles({text, scratch_.File("old.tlc")});
  EXPECT_FALSE(ui_->Shown().empty());
  EXPECT_EQ(g_strProjectPath, before);
  EXPECT_EQ(ActiveCase()->GetName(), name);
  EXPECT_EQ(frame_->GetWindowText(), "[無題] - KORVENTA Version13");
}

TEST_F(Frame, ClearingACaseAsksWithItsNumberAndLeavesNoLoad) {
  frame_->SendMessage(UM_ACTIVATE_CASE, 2);
  Manager()->SetComid(2, 4);
  ui_->ScriptAnswers({IDCANCEL});
  Command(CMainFrame::ID_CASE_CLEAR);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "(3)･･･No.3\nをクリアしてもよろしいですか？");
  EXPECT_EQ(Manager()->GetStage(), 2);
  ui_->ScriptAnswers({IDOK});
  Command(CMainFrame::ID_CASE_CLEAR);
  EXPECT_EQ(Manager()->GetStage(), 0);
  EXPECT_EQ(ActiveCase()->GetSpArray(SHAPE_LOAD)->GetSize(), 0);
}

TEST_F(Frame, SetPointAppendsAndAdvancesSoClicksBuildALine) {
  CCase* c = ActiveCase();
  c->SetCurShapeKind(SHAPE_WATER);
  c->GetSpArray(SHAPE_WATER)->SetActiveShapeId(0);
  CShape* water = frame_->GetActiveShape();
  ASSERT_NE(water, nullptr);
  const int n = water->GetSize();
  c->SetCurPointId1(n);
  c->SetModify1(0);
  c->SetModify2(0);
  CDPoint a(1, 2), b(3, 4);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&a), 0x11);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&b), 0x11);
  ASSERT_EQ(water->GetSize(), n + 2);
  EXPECT_DOUBLE_EQ(water->GetAt(n + 1)->x, 3);
  EXPECT_EQ(c->GetCurPointId1(), n + 2);
  // A water line sets only the second modified flag; the project is modified.
  EXPECT_EQ(c->IsModify1(), 0);
  EXPECT_EQ(c->IsModify2(), 1);
  EXPECT_EQ(g_bProjectModified, 1);
  // An index beyond the points changes nothing.
  c->SetCurPointId1(n + 5);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&a), 0x11);
  EXPECT_EQ(water->GetSize(), n + 2);
  // UM_SET_SHAPE_KIND with lParam 0 sets both indexes to -1.
  frame_->SendMessage(UM_SET_SHAPE_KIND, SHAPE_STRATUM_LINE, 0);
  EXPECT_EQ(c->GetCurShapeKind(), SHAPE_STRATUM_LINE);
  EXPECT_EQ(c->GetCurPointId1(), -1);
  EXPECT_EQ(c->GetCurPointId2(), -1);
}

TEST_F(Frame, TheToolbarSheetListsBothToolbarsAndCanHideOne) {
  desktop_->ScriptDialog(32832, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "ｶｽﾀﾏｲｽﾞ");
    d.Select(1001, 1);
    d.Click(1003);  // unticks "表示する" of "ケース名"
    d.OK();
  });
  Command(CMainFrame::ID_VIEW_TOOLBAR);
  EXPECT_TRUE(frame_->ToolBars()[0].visible);
  EXPECT_FALSE(frame_->ToolBars()[1].visible);
  // The flow-chart command hides and shows the bar.
  Command(CMainFrame::ID_VIEW_FLOW_CHART);
  EXPECT_FALSE(frame_->FlowChart().IsWindowVisible());
  EXPECT_FALSE(frame_->QueryCommand(CMainFrame::ID_VIEW_FLOW_CHART).checked);
  Command(CMainFrame::ID_VIEW_FLOW_CHART);
  EXPECT_TRUE(frame_->FlowChart().IsWindowVisible());
  // The update check starts the updater beside the program with the product word.
  Command(CMainFrame::ID_UPDATE_CHECK);
  ASSERT_EQ(desktop_->StartedPrograms().size(), 1u);
  EXPECT_EQ(desktop_->StartedPrograms()[0].program, plat::ExecutableFolder() + "Verimond");
}

// A window that is not maximised writes 1 on close (maximised: 3, above),
// the show command the next start-up reads.
TEST_F(Frame, ANormalWindowWritesShowCommandOneOnClose) {
  app_->WriteProfileInt(CTaluskApp::kSectionInfo, "ShowComand", 3);
  ui_->ScriptAnswers({IDNO});
  frame_->SetZoomed(false);
  frame_->SendMessage(WM_CLOSE);
  ASSERT_TRUE(frame_->IsDestroyed());
  EXPECT_EQ(app_->GetProfileInt(CTaluskApp::kSectionInfo, "ShowComand", -1), 1);
}

// Without the application's permission no splash window is made, and the
// hiding at the end of the frame's creation has nothing to do.
TEST(Splash, NotPermittedShowsNothing) {
  int presented = 0;
  CSplashWnd::SetPresenter([&presented](const CSplashWnd&, bool) { ++presented; });
  CSplashWnd::EnableSplashScreen(false);
  const int shown = CSplashWnd::ShownCount();
  CWnd parent;
  CSplashWnd::ShowSplashScreen(&parent);
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_EQ(CSplashWnd::ShownCount(), shown);
  CSplashWnd::HideSplashScreen();
  EXPECT_EQ(presented, 0);
  // Permitted, the same calls show it once and hide it.
  CSplashWnd::EnableSplashScreen(true);
  CSplashWnd::ShowSplashScreen(&parent);
  ASSERT_NE(CSplashWnd::Current(), nullptr);
  CSplashWnd::ShowSplashScreen(&parent);
  EXPECT_EQ(CSplashWnd::ShownCount(), shown + 1);
  CSplashWnd::HideSplashScreen();
  EXPECT_EQ(CSplashWnd::Current(), nullptr);
  EXPECT_EQ(presented, 2);
  CSplashWnd::SetPresenter(nullptr);
}
