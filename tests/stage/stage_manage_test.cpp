/*
 * Checks the stage manager, the five stage objects it owns and the static print selection that
 * outlives any one manager. A case or slice flag given to the manager is read back through its
 * stage objects, while print settings are read through static calls. Tests that touch those
 * settings hold a guard, so their order does not matter. The last two tests use stage objects
 * fetched from a manager to check slip surface names and heading counters.
 */
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"

namespace {

// The report selection is shared by the whole program: each test starts
// from the settings at program start and leaves them so.
struct PrintSettingsGuard {
  PrintSettingsGuard() { CStageManage::ResetPrintSettings(); }
  // An ASSERT that fails returns from the test at once; the reset still happens because it sits in
  // the destructor.
  ~PrintSettingsGuard() { CStageManage::ResetPrintSettings(); }
};

TEST(StageManage, OwnsTheFiveStagesInOrder) {
  PrintSettingsGuard guard;
  CStageManage manage;
  const char* names[] = {"", "安定解析", "補強材の配置", "補強後の安全率照査", "施工中の安定解析"};
  for (int i = 0; i < 5; ++i) {
    // ASSERT, not EXPECT: the next two lines dereference the pointer, so a null must end the test
    // here.
    ASSERT_NE(manage.GetStageObject(i), nullptr);
    EXPECT_EQ(manage.GetStageObject(i)->GetStageNum(), i);
    EXPECT_EQ(manage.GetStageObject(i)->GetStageName(), names[i]);
  }
  EXPECT_EQ(manage.GetStageObject(5), nullptr);
  EXPECT_EQ(manage.GetStageObject(-1), nullptr);
  EXPECT_EQ(manage.GetStage(), 0);
  EXPECT_EQ(manage.GetComid(), 0);
  // An out-of-range stage number is no command, never a stray object.
  manage.SetComid(7, 1);
  EXPECT_EQ(manage.DoCommand(nullptr), 0);
  manage.Draw(nullptr);
  EXPECT_EQ(manage.OnUseDragScroll(), 1);
}

TEST(StageManage, SettingsAtStartAndANewDocumentResetsTheModel) {
  PrintSettingsGuard guard;
  EXPECT_EQ(CStageManage::GetPrnStage(), -1);
  EXPECT_EQ(CStageManage::GetPrnStartID(), -1);
  EXPECT_EQ(CStageManage::GetPrnEndID(), -1);
  EXPECT_EQ(CStageManage::GetPrnTitle(), "切土補強土工法");
  EXPECT_FALSE(CStageManage::IsPrintToWord());
  EXPECT_EQ(CStageManage::GetCommonPrnFlag(4), 2);
  CStageManage::SetCommonPrnFlag(4, 1);
  CStageManage::SetPrnForm(2, 13, 1);
  // Constructing a manager puts the common flags back to their start values (flag 4 goes from 1 to
  // 2) but leaves the form table alone, so entry (2, 13) is still 1.
  CStageManage second;
  EXPECT_EQ(CStageManage::GetCommonPrnFlag(4), 2);
  EXPECT_EQ(CStageManage::GetPrnForm(2, 13), 1);
  // Indexes outside the tables are ignored, and read as 0.
  CStageManage::SetPrnForm(5, 0, 1);
  CStageManage::SetPrnForm(0, 21, 1);
  CStageManage::SetCommonPrnFlag(10, 1);
  EXPECT_EQ(CStageManage::GetPrnForm(5, 0), 0);
  EXPECT_EQ(CStageManage::GetPrnForm(0, 21), 0);
  EXPECT_EQ(CStageManage::GetPrnZai(3), 0);
  EXPECT_EQ(CStageManage::GetPrnWordBoltHan(-1), 0);
}

TEST(StageManage, DirectCommands) {
  PrintSettingsGuard guard;
  plat::ScopedHeadlessUi ui;
  CStageManage manage;
  CStageManage::SetPrnStartID(2);
  CStageManage::SetPrnEndID(4);
  // A code that is not the reset must leave the range at 2 to 4; only the reset below returns both
  // ends to -1, their value at program start.
  manage.DirectCommand(1155);
  EXPECT_EQ(CStageManage::GetPrnStartID(), 2);
  manage.DirectCommand(UM_RESET_PRINT_RANGE);
  EXPECT_EQ(CStageManage::GetPrnStartID(), -1);
  EXPECT_EQ(CStageManage::GetPrnEndID(), -1);
  // The closes and the embedment-line window do nothing while their windows
  // are closed: no redraw.
  for (unsigned code : {UM_CLOSE_LEN_DLG, UM_CLOSE_FIXGROUND_DLG, UM_CLOSE_RFJOUKEN_DLG, UM_CLOSE_MANUAL_DLG,
                        UM_OPEN_FIXGROUND_DLG})
    manage.DirectCommand(code);
  EXPECT_TRUE(ui->MainWindow()->Messages().empty());
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(StageManage, CaseCatalogueAndSliceFlagReachEveryStage) {
  PrintSettingsGuard guard;
  CStageManage manage;
  CCase c;
  manage.SetCasePtr(&c);
  manage.SetSliceInfoFlag(1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(manage.GetStageObject(i)->GetCasePtr(), &c);
    EXPECT_EQ(manage.GetStageObject(i)->IsPrnSlice(), 1);
  }
  EXPECT_TRUE(CStageManage::IsStageNeeded(&c, 3));
  // Type 6 drops stages 3 and 4 but keeps stage 2; stage 3 was needed just before, so the change
  // comes from the type alone.
  c.SetKohoType(6);
  EXPECT_FALSE(CStageManage::IsStageNeeded(&c, 3));
  EXPECT_FALSE(CStageManage::IsStageNeeded(&c, 4));
  EXPECT_TRUE(CStageManage::IsStageNeeded(&c, 2));
}

TEST(StageBaseNames, RegisteredSurfaces) {
  CStageManage manage;
  CCase c;
  manage.SetCasePtr(&c);
  CStageBase* stage = manage.GetStageObject(1);
  c.SetRepeatCase(1);
  c.SetRepeatStyleCase(1);
  // The style picks the word and the index the letter: style 1 with index 1 gives 直線 and B, style
  // 0 with index 0 gives 円弧 and A. slideName1 adds the angle brackets, and index 3 is past the
  // last letter.
  EXPECT_EQ(stage->slideName1(1), "<直線B>");
  EXPECT_EQ(stage->slideName0(3), "");
  c.SetRepeatStyleCase(0);
  EXPECT_EQ(stage->slideName0(0), "円弧A");
}

TEST(StageBaseNumbering, ChapterSectionItem) {
  CStageManage manage;
  CStageBase* s = manage.GetStageObject(2);
  s->InitSyou();
  s->InclimentKou();
  s->InclimentSetu();
  // Raising a level sets the one below back to 1: kou went to 2 first, then the setu step made
  // setu 2 and kou 1. The syou step below does the same to setu.
  EXPECT_EQ(s->GetSetu(), 2);
  EXPECT_EQ(s->GetKou(), 1);
  s->InclimentSyou();
  EXPECT_EQ(s->GetSyou(), 2);
  EXPECT_EQ(s->GetSetu(), 1);
  EXPECT_EQ(s->GetPrintValue(0), "");
}

}  // namespace
