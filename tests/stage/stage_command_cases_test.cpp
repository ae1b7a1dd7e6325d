// The stage commands on cases made for them: old results cleared or kept,
// mode switches, and the refusals that depend on what the case holds.
#include <gtest/gtest.h>

#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_sayou_dlgs.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/line_keijou_dlg.h"
#include "tests/core/stability/slope_case.h"

namespace {

struct StageCase {
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  plat::ScopedHeadlessUi ui;
  CStageManage manage;

  StageCase() { manage.SetCasePtr(slope.get()); }
  int Run(int stage, int command) {
    manage.SetComid(stage, command);
    return manage.DoCommand(nullptr);
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui->Shown().size(); }
  bool Sent(UINT message, WPARAM wParam) {
    for (const auto& m : ui->MainWindow()->Messages())
      if (m.message == message && m.wParam == wParam) return true;
    return false;
  }
};

TEST(Stage4Commands, ClearedStepsStayClearedWhenTheCheckRefuses) {
  StageCase t;
  CStg4Engine* stg4 = t.slope->GetStg4EnginePtr();
  stg4->AddDanInfo(1, new CStg4DanInfo);
  t.slope->SetEnableHaraTikei(0);
  t.ui->ScriptAnswers({IDYES});
  EXPECT_EQ(t.Run(4, 5), 1);
  EXPECT_EQ(stg4->GetDanSize(1), 0);
  ASSERT_EQ(t.Boxes(), 2u);
  EXPECT_EQ(t.Box(0), "前回の計算結果をクリアしますか？");
  EXPECT_EQ(t.Box(1).str().rfind("基本照査では原地形が必要です。", 0), 0u);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
}

TEST(Stage4Commands, AnsweringNoKeepsTheSteps) {
  StageCase t;
  CStg4Engine* stg4 = t.slope->GetStg4EnginePtr();
  stg4->AddDanInfo(0, new CStg4DanInfo);
  t.ui->ScriptAnswers({IDNO});
  t.Run(4, 3);
  EXPECT_EQ(stg4->GetDanSize(0), 1);
  EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
}

// The existing terrain switched on with a line of one point: Yes switches it
// off, marks the project modified and opens the result window without
// asking for the arrangement; No opens nothing.
TEST(Stage4Commands, ExistingTerrainOfOnePoint) {
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer);
    StageCase t;
    t.slope->SetEnableHaraTikei(1);
    slope_test::SetPoints(t.slope->GetActiveShape(0), {{0, 10}});
    t.slope->GetStg4EnginePtr()->SetCurSyousa(3);
    t.ui->ScriptAnswers({answer});
    t.Run(4, 10);
    ASSERT_GE(t.Boxes(), 1u);
    EXPECT_EQ(t.Box(0).str().rfind("原地形が入力されていません。", 0), 0u);
    if (answer == IDYES) {
      EXPECT_EQ(t.slope->IsEnableHaraTikei(), 0);
      EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
      // The automatic window opened (it makes its own mode current) and
      // closed without a message.
      EXPECT_EQ(t.slope->GetStg4EnginePtr()->GetCurSyousa(), 3);
      EXPECT_EQ(t.Boxes(), 1u);
    } else {
      EXPECT_EQ(t.slope->IsEnableHaraTikei(), 1);
      EXPECT_EQ(t.slope->GetStg4EnginePtr()->GetCurSyousa(), 3);
      EXPECT_EQ(t.Boxes(), 1u);
      EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
    }
  }
}

TEST(Stage3Commands, SeracNeedsTheSurfaceOfTheNormalLoadCase) {
  StageCase t;
  t.slope->SetKohoType(3);
  t.slope->SetSuberiST3(3, new CSpSuberi);
  t.Run(3, 4);
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "すべり面が登録されていません。安定計算結果一覧ですべり面を登録してください。");
}

TEST(Stage1Commands, DeclinedModeChangeLeavesTheCase) {
  StageCase t;
  t.slope->SetRepeatCase(1);
  t.slope->SetRepeatStyleCase(0);
  t.ui->ScriptAnswers({IDNO});
  EXPECT_EQ(t.Run(1, 2), 1);
  EXPECT_EQ(t.slope->IsRepeatCase(), 1);
  EXPECT_EQ(t.Boxes(), 1u);
  EXPECT_TRUE(t.ui->MainWindow()->Messages().empty());
  // Yes: specified slip surfaces, the project modified, the view redrawn.
  t.ui->ScriptAnswers({IDYES});
  t.Run(1, 2);
  EXPECT_EQ(t.slope->IsRepeatCase(), 0);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
}

TEST(Stage1Commands, StraightLineCaseOpensTheStraightLineRange) {
  StageCase t;
  t.slope->SetRepeatCase(1);
  t.slope->SetRepeatStyleCase(1);
  // Command 3 follows the case's style: a straight-line case opens the
  // straight-line range without a question, and only one of them.
  t.Run(1, 3);
  EXPECT_EQ(t.Boxes(), 0u);
  ASSERT_NE(t.manage.Stage1()->GetLineKeijouDlg(), nullptr);
  EXPECT_EQ(t.manage.Stage1()->GetEnkoKeijouDlg(), nullptr);
  CStage1_LineKeijouDlg* open = t.manage.Stage1()->GetLineKeijouDlg();
  t.Run(1, 3);
  EXPECT_EQ(t.manage.Stage1()->GetLineKeijouDlg(), open);
}

}  // namespace

namespace {
// "のり面工の条件" of stage 2 opens the facing-conditions dialog on the
// case's conditions; OK with a chosen size writes them back and marks the
// project modified.
TEST(Stage2Commands, FacingConditionsOpenFromTheCommand) {
  StageCase t;
  plat::ScopedHeadlessDesktop desk;
  CHanJouken& j = t.slope->GetHanManager()->m_Jouken;
  j.m_bCalc = 1;
  j.m_nKindHan = 0;
  j.m_Waku.m_AryWaku.m_Data[1].m_bKentou = 1;
  const int kind = j.m_nKindHan;
  desk->ScriptDialog(CHanJoukenDlg::IDD, [](DialogDriver& d) {
    auto& dlg = static_cast<CHanJoukenDlg&>(d.Dialog());
    EXPECT_EQ(dlg.CurrentPage(), 1027u);
    DialogDriver page(*dlg.Page(1027));
    EXPECT_TRUE(page.Click(CHanJoukenSayouDlg::IDC_TO_TD));
    d.OK();
  });
  t.Run(2, 5);
  ASSERT_EQ(desk->Dialogs().size(), 1u);
  EXPECT_EQ(desk->Dialogs()[0].result, IDOK);
  EXPECT_EQ(j.m_nKindHan, kind);
  EXPECT_EQ(j.m_bToTd, 1);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}
}  // namespace
