// Every stage-2 condition dialog on a case without planned ground, slip
// surface, areas or catalogue: it opens, shows what it has, and OK writes
// the engine without a crash.
#include <gtest/gtest.h>

#include "stage/arrangement/area_dlg.h"
#include "stage/arrangement/arrangement_dialogs.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/len_nnf_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {

TEST(Stage2EmptyCase, EveryArrangementAndLengthDialog) {
  for (int type = 0; type <= 14; ++type) {
    SCOPED_TRACE(type);
    // A fresh desktop per type keeps the dialog count below from carrying over; declared before
    // the case, it is also destroyed after it.
    cond_test::Env env;
    CCase c;
    c.SetKohoType(type);
    // The dialog that opens depends on the type, so every candidate id gets the same script.
    for (UINT id : {11231u, 11516u, 11413u, 11254u, 11397u, 11450u, 11464u, 11506u, 13025u, 11049u, 11417u, 11486u})
      env.desk->ScriptDialog(id, [](DialogDriver& d) {
        d.OK();
        if (!d.Ended()) d.Cancel();  // 11506 may refuse its free pattern
      });
    EXPECT_EQ(arrange::RunHaitiDlg(&c, nullptr), 1);
    // Type 6 is left out here: its length window is opened and closed by messages, as the next
    // test does.
    if (type != 6) {
      EXPECT_EQ(arrange::RunLenDlg(&c, nullptr), 1);
    }
    // Guards against a run that answers 1 without having opened a dialog.
    EXPECT_GE(env.desk->Dialogs().size(), 1u);
  }
}

TEST(Stage2EmptyCase, SlopeAreaAndNonFrameLengthWindows) {
  cond_test::Env env;
  CCase c;
  c.SetKohoType(6);
  CStageManage manage;
  manage.SetCasePtr(&c);
  CStage2* stage = manage.Stage2();
  ASSERT_EQ(stage->DoCommand(2), 1);
  ASSERT_NE(stage->GetAreaDlg(), nullptr);
  // Both drivers refer to the open window, so they must not be used once OK has made GetAreaDlg
  // null.
  DialogDriver d(*stage->GetAreaDlg());
  GridDriver g(d.Dialog(), CStage2_AreaDlg::IDC_ENDS);
  d.Click(CStage2_AreaDlg::IDC_AUTO_GROUND);
  EXPECT_TRUE(g.Type(1, 1, "3"));
  CDPoint p(5, 2);
  // With no ground to hit, the click and the drawing without a device context must simply return.
  stage->OnLButtonDown(nullptr, &p);
  stage->Draw(nullptr);
  d.Click(CStage2_AreaDlg::IDC_LINE_GROUND);
  EXPECT_EQ(d.Text(CStage2_AreaDlg::IDC_NORI_LEN), "");
  d.Click(CStage2_AreaDlg::IDC_OK);
  EXPECT_EQ(stage->GetAreaDlg(), nullptr);
  manage.DirectCommand(UM_OPEN_LEN_DLG);
  ASSERT_NE(stage->GetLenDlg(), nullptr);
  DialogDriver len(*stage->GetLenDlg());
  len.OK();
  // The pointer is checked only after this message, so the test does not settle whether OK alone
  // already closes the window.
  manage.DirectCommand(UM_CLOSE_LEN_DLG);
  EXPECT_EQ(stage->GetLenDlg(), nullptr);
}

}  // namespace
