// The example project as the person meets it after opening it: every
// stage's result of its two cases is there (the stage-1 slips A, B and C
// with their Fs and Pr, the arrangement list with its estimate and the
// decided arrangement, the facing check, stage 3 and stage 4); a save
// without changes writes the same bytes; its spec file lets the arrangement
// run again; stage 4 runs in every mode on its existing ground; and the
// terrain input's load page shows the example's crest load.
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "stage/construction/kekka4_dlgs.h"
#include "tests/support/example_project.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

constexpr int kKeyFs = 7;
constexpr int kLoadTab = 5;
const char* const kNotRegistered = "すべり面が登録されていません";

class ExampleProject : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    OpenExample();
    c_ = app_->GetCaseArray().GetCase(0);
    ASSERT_EQ(ActiveCase(), c_);
    engine_ = c_->GetStg1RepEng();
  }
  // The message boxes shown since the last clear, one per line.
  std::string ShownTexts() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }
  CCase* c_ = nullptr;
  CRepEngine* engine_ = nullptr;
};

TEST_F(ExampleProject, SlipAIsTheLowestSafetyFactorOfTheStoredListWithItsFsAndPr) {
  ASSERT_GT(engine_->GetSerialSize(), 1);
  ASSERT_NE(c_->GetSuberiST1(0), nullptr);
  ASSERT_NE(c_->GetSuberiST1(1), nullptr);
  ASSERT_NE(c_->GetSuberiST1(2), nullptr);
  CRepPoint* a = engine_->GetSelectABCpt(0);
  ASSERT_NE(a, nullptr);
  // The smallest normal Fs over every listed result, walked here.
  double lowest = 9e32;
  for (int i = 0; i < engine_->GetSerialSize(); ++i) {
    const double fs = engine_->GetSerialAt(i)->GetFs(0);
    ASSERT_NE(fs, NO_VALUE) << i;
    ASSERT_GT(fs, 0) << i;
    lowest = std::min(lowest, fs);
  }
  EXPECT_EQ(a->GetFs(0), lowest);
  EXPECT_EQ(engine_->GetMinVal(kKeyFs, 0), lowest);
  // The list is stored sorted by Fs ascending: A heads it.
  EXPECT_EQ(engine_->GetSortNum(), kKeyFs);
  EXPECT_EQ(engine_->GetSortFlg(), 0);
  EXPECT_EQ(engine_->GetSelectABC(0), 0);
  // The registered values are those of A's result, normal and earthquake.
  EXPECT_EQ(c_->GetRegFs(0, 0), lowest);
  EXPECT_EQ(c_->GetRegFs(1, 0), a->GetFs(1));
  EXPECT_EQ(c_->GetRegPr(0, 0), a->GetPr(0));
  EXPECT_EQ(c_->GetRegPr(1, 0), a->GetPr(1));
  // Fs = S / T to its three decimals; Pr = Fsp T - S with the planned
  // safety factors 1.2 and 1.0, rounded up to its tenth (on the safe side):
  // the slope stands in the normal state and needs a restraining force in
  // the earthquake.
  for (int k : {0, 1}) {
    EXPECT_NEAR(a->GetFs(k), a->GetS(k) / a->GetT(k), 0.0005) << k;
    const double pr = c_->GetPFs(k) * a->GetT(k) - a->GetS(k);
    EXPECT_GE(a->GetPr(k), pr - 1e-9) << k;
    EXPECT_LT(a->GetPr(k), pr + 0.1) << k;
  }
  EXPECT_DOUBLE_EQ(c_->GetPFs(0), 1.2);
  EXPECT_DOUBLE_EQ(c_->GetPFs(1), 1.0);
  EXPECT_LT(c_->GetRegFs(1, 0), 1.0);
  EXPECT_GT(c_->GetRegPr(1, 0), 0);
  // Slip A is A's own circle: the surface worked out again gives the
  // registered safety factor.
  CRepPoint again;
  engine_->KeisanSinglePoint(&again, c_->GetSuberiST1(0), c_, nullptr, 1, 0);
  EXPECT_NEAR(again.GetFs(0), lowest, 0.0015);
  double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
  c_->GetSuberiST1(0)->GetOR(&x, &y, &r);
  EXPECT_NEAR(x, a->GetPoint().x, 1e-9);
  EXPECT_NEAR(y, a->GetPoint().y, 1e-9);
  EXPECT_NEAR(r, a->GetRadius(), 1e-9);
}

// B is the circle of the largest earthquake restraining force besides A, C
// the lowest safety factor of a radius neither A nor B has.
TEST_F(ExampleProject, SlipsBAndCAreTheLargestForceAndAThirdRadius) {
  CRepPoint* a = engine_->GetSelectABCpt(0);
  CRepPoint* b = engine_->GetSelectABCpt(1);
  CRepPoint* c = engine_->GetSelectABCpt(2);
  ASSERT_TRUE(a && b && c);
  double largest = -1;
  CRepPoint* lowestThird = nullptr;
  for (int i = 0; i < engine_->GetSerialSize(); ++i) {
    CRepPoint* p = engine_->GetSerialAt(i);
    if (p != a) largest = std::max(largest, p->GetPr(1));
    if (!lowestThird && p != a && p != b && p->GetRadius() != a->GetRadius() && p->GetRadius() != b->GetRadius())
      lowestThird = p;
  }
  EXPECT_EQ(b->GetPr(1), largest);
  EXPECT_EQ(c, lowestThird);
  for (int k : {1, 2}) {
    CRepPoint* p = engine_->GetSelectABCpt(k);
    EXPECT_EQ(c_->GetRegFs(0, k), p->GetFs(0)) << k;
    EXPECT_EQ(c_->GetRegPr(1, k), p->GetPr(1)) << k;
  }
}

// Both cases hold every stage's result after reading: the arrangement list
// with a cost and days for each arrangement, its members with the member
// conditions of stage 2 (reading once left them unset: the list's facing
// checks were worked out before the engine's settings were taken over), the
// decided arrangement with its facing check and estimate, the stage-3 slip
// after reinforcement and the steps of the simple, basic and automatic
// construction-stage checks.
TEST_F(ExampleProject, EveryStageResultIsThereAfterReading) {
  for (int slot : {0, 1}) {
    CCase* c = app_->GetCaseArray().GetCase(slot);
    SCOPED_TRACE(c->GetName().GetString());
    EXPECT_NE(c->GetSuberiST1(0), nullptr);
    CStg2Engine* two = c->GetStg2EnginePtr();
    ASSERT_GT(two->GetResultCount(), 1);
    CHokyoPattern* decided = c->GetHkPattern(3);
    ASSERT_NE(decided, nullptr);
    for (int i = 0; i < two->GetResultCount(); ++i) {
      CHokyoPattern* p = two->GetResultAt(i);
      EXPECT_GT(p->GetGoukei(2), 0) << i;
      EXPECT_EQ(p->CheckGaisanErr(), 0) << i;
      for (int r = 0; r < p->GetSize(); ++r) {
        const CHokyozai* row = p->GetHokyozaiPtr(r);
        EXPECT_EQ(row->GetFsa(0), 2.0) << i << " " << r;
        EXPECT_EQ(row->GetFsa(1), 1.5) << i << " " << r;
        EXPECT_EQ(row->GetMyu(), 0.7) << i << " " << r;
        EXPECT_EQ(row->GetRamda(), 0.7) << i << " " << r;
      }
      // The decided arrangement is the cheapest of those the list shows.
      if (p->IsFsOK(c) && p->IsHanOK()) { EXPECT_LE(decided->GetGoukei(2), p->GetGoukei(2)) << i; }
    }
    EXPECT_GE(decided->GetSize(), 3);
    EXPECT_NE(decided->IsHan(), 0);
    EXPECT_TRUE(decided->IsFsOK(c));
    EXPECT_GT(decided->GetGoukei(2), 0);
    EXPECT_GT(decided->GetDaysGoukei(2), 0);
    EXPECT_NE(c->GetSuberiST3(3), nullptr);
    EXPECT_GT(c->GetStg3RepEng()->GetSerialSize(), 0);
    for (int mode : {0, 1, 3}) EXPECT_GT(c->GetStg4EnginePtr()->GetDanSize(mode), 0) << mode;
  }
  EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetHanManager()->m_Jouken.m_nKindHan, 0);
  EXPECT_EQ(app_->GetCaseArray().GetCase(1)->GetHanManager()->m_Jouken.m_nKindHan, 13);
}

TEST_F(ExampleProject, ASaveWithoutChangesWritesTheSameBytes) {
  const std::string path = scratch_.File("again.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
  EXPECT_TRUE(plat::ReadFileBytes(path.c_str()) == plat::ReadFileBytes(exampletest::ProjectPath().c_str()));
  EXPECT_TRUE(ui_->Shown().empty());
}

TEST_F(ExampleProject, StageTwoCommandsPassTheRegistrationCheck) {
  // Every command of the stage-2 menu; a question is answered No so that
  // nothing is cleared.
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; });
  for (const shell::StageCommandEntry& e : shell::StageCommands()) {
    if (e.stage != 2) continue;
    ui_->ClearShown();
    Command(e.menuId);
    EXPECT_EQ(ShownTexts().find(kNotRegistered), std::string::npos) << e.text << "\n" << ShownTexts();
    EXPECT_EQ(ShownTexts().find("配置決定してください"), std::string::npos) << e.text << "\n" << ShownTexts();
  }
}

// The factory catalogue carries no design values; the example's spec file
// holds its example values (named so), and with it the arrangement runs
// again and gives the list the example holds.
TEST_F(ExampleProject, TheSpecFileOfTheExampleLetsTheArrangementRunAgain) {
  CKikaku spec;
  spec.m_strFilePath = exampletest::SpecPath();
  ASSERT_EQ(spec.ReadKikaku(), 1);
  EXPECT_NE(spec.m_strSetumei.Find("例題"), -1);
  CStg2Engine* e = c_->GetStg2EnginePtr();
  const int results = e->GetResultCount();
  const int cost = c_->GetHkPattern(3)->GetGoukei(2);
  ui_->ClearShown();
  ASSERT_TRUE(e->IsValidSetting(c_, &spec)) << ShownTexts();
  ASSERT_NE(c_->CheckGaisanJouken(&spec), 0) << ShownTexts();
  c_->EmptyAllResult(3);
  c_->DefKouhouInit();
  e->CalcLoop(nullptr, c_, &spec, &app_->GetParts());
  EXPECT_TRUE(ui_->Shown().empty()) << ShownTexts();
  ASSERT_EQ(e->GetResultCount(), results);
  int cheapest = 0;
  for (int i = 0; i < results; ++i) {
    CHokyoPattern* p = e->GetResultAt(i);
    if (p->IsFsOK(c_) && p->IsHanOK() && (cheapest == 0 || p->GetGoukei(2) < cheapest)) cheapest = p->GetGoukei(2);
  }
  EXPECT_EQ(cheapest, cost);
}

// The strata reach the existing ground: it is recognised, and the basic,
// manual and automatic modes of stage 4 pass their checks as the simple
// check does.
TEST_F(ExampleProject, EveryStageFourModeRunsOnTheExistingGround) {
  EXPECT_NE(c_->IsEnableHaraTikei(), 0);
  auto* existing = dynamic_cast<CSpTikei*>(c_->GetActiveShape(SHAPE_EXISTING_GROUND));
  ASSERT_NE(existing, nullptr);
  ASSERT_NE(existing->GetPolyArray(), nullptr);
  EXPECT_EQ(existing->GetPolyArray()->GetSize(), 3);
  // The result windows of the simple, basic and automatic checks open on the
  // example's steps (and are closed); nothing is cleared.
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; });
  for (int command : {3, 5, 9}) {
    ui_->ClearShown();
    bool opened = false;
    for (UINT id : {UINT{CStage4_KaniKihonKekkaDlg::IDD}, UINT{CStage4_AutoKekkaDlg::IDD}})
      desktop_->ScriptDialog(id, [&](DialogDriver& d) {
        opened = true;
        d.Cancel();
      });
    Command(shell::StageCommandMenuId(4, command));
    EXPECT_TRUE(opened) << command;
    EXPECT_EQ(ShownTexts().find("原地形"), std::string::npos) << command << "\n" << ShownTexts();
  }
  CStg4Engine* e = c_->GetStg4EnginePtr();
  for (int mode : {0, 1, 3}) {
    ui_->ClearShown();
    e->SetCurSyousa(mode);
    EXPECT_EQ(e->CheckAndShowMessage(mode), 1) << mode << "\n" << ShownTexts();
  }
  // The basic mode run again gives the steps the example holds.
  const int steps = e->GetDanSize(1);
  e->SetCurSyousa(1);
  e->EmptyDanInfo(1);
  e->CalcLoopBasic(nullptr, c_);
  EXPECT_EQ(e->GetDanSize(1), steps);
  e->SetCurSyousa(0);
  // The manual mode opens its window for the excavation steps.
  ui_->ClearShown();
  Command(shell::StageCommandMenuId(4, 7));
  EXPECT_EQ(ShownTexts().find("原地形"), std::string::npos) << ShownTexts();
}

// The automatic mode ends on the finished cut with no member installed: that
// is stage 1's section, and the search covers stage 1's circles, so its
// lowest Fs is slip A's, the circle (24, 26) R 12 with Fs 1.250 (it gave
// 1.331, slip C's, when the search took every other centre of stage 1 and
// left A's out).
TEST_F(ExampleProject, TheAutomaticModeMeetsSlipAOnTheFinishedCut) {
  CStg4Engine* e = c_->GetStg4EnginePtr();
  const CStg4DanInfo* finished = nullptr;
  for (int i = 0; i < e->GetDanSize(3); ++i) {
    const CStg4DanInfo* step = e->GetDanInfo(i, 3);
    if (step->HkCount == 0 && (!finished || step->Hyoukou < finished->Hyoukou)) finished = step;
  }
  ASSERT_NE(finished, nullptr);
  CDPoint low, high;
  e->FindDiffPosRange(low, high);
  EXPECT_EQ(finished->Hyoukou, low.y);
  CRepPoint* a = engine_->GetSelectABCpt(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetPoint().x, 24);
  EXPECT_EQ(a->GetPoint().y, 26);
  EXPECT_EQ(a->GetRadius(), 12);
  EXPECT_EQ(finished->CenterX, a->GetPoint().x);
  EXPECT_EQ(finished->CenterY, a->GetPoint().y);
  EXPECT_EQ(finished->Radius, a->GetRadius());
  EXPECT_DOUBLE_EQ(finished->MinFs, c_->GetRegFs(0, 0));
  EXPECT_NEAR(finished->MinFs, 1.250, 0.0005);
}

TEST_F(ExampleProject, TheLoadPageShowsTheCrestLoadWhenItOpens) {
  Command(shell::ID_INPUT_TERRAIN);
  CInputShapesDlg* dlg = frame_->InputShapesDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, kLoadTab));
  DialogDriver page(*dlg->GetPage(kLoadTab));
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "3.000");
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X2), "12.000");
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_Q1), "10.00");
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_Q2), "10.00");
  EXPECT_EQ(page.Selection(CInputKajuDlg::IDC_LOADS), 0);
  EXPECT_EQ(page.Check(CInputKajuDlg::IDC_BUNPU), 1);
  EXPECT_TRUE(page.Enabled(CInputKajuDlg::IDC_X1));
  // The crest load is the case's only one: no empty load of the same name
  // stands in front of it.
  EXPECT_EQ(c_->GetSpArray(SHAPE_LOAD)->GetSize(), 1);
}

// The terrain input stays open while another project is opened and while
// another case window becomes active: its pages follow the active case, and
// what is typed reaches that case.
class OpenInputWhileTheCaseChanges : public ShellFixture {};

TEST_F(OpenInputWhileTheCaseChanges, ThePagesFollowTheActiveCase) {
  Command(shell::ID_INPUT_TERRAIN);
  CInputShapesDlg* dlg = frame_->InputShapesDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, kLoadTab));
  DialogDriver page(*dlg->GetPage(kLoadTab));
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "");
  OpenExample();
  ASSERT_TRUE(dlg->IsWindowVisible());
  CCase* example = ActiveCase();
  ASSERT_EQ(example, app_->GetCaseArray().GetCase(0));
  EXPECT_EQ(dlg->GetPage(kLoadTab)->GetCase(), example);
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, kLoadTab));
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "3.000");
  ASSERT_TRUE(page.Fill(CInputKajuDlg::IDC_X1, "4"));
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(example->GetActiveShape(SHAPE_LOAD))->m_x1, 4);

  // Case 3, an empty slot, from the case selector: its empty load, and the
  // page on the loads tab makes it the shape kind the view highlights.
  frame_->SendMessage(UM_ACTIVATE_CASE, 2);
  CCase* second = ActiveCase();
  ASSERT_EQ(second, app_->GetCaseArray().GetCase(2));
  for (int tab = 0; tab < CInputShapesDlg::kPages; ++tab) EXPECT_EQ(dlg->GetPage(tab)->GetCase(), second) << tab;
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "");
  EXPECT_EQ(second->GetCurShapeKind(), SHAPE_LOAD);
  ASSERT_TRUE(page.Fill(CInputKajuDlg::IDC_Q1, "5"));
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(second->GetActiveShape(SHAPE_LOAD))->m_q1, 5);
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(example->GetActiveShape(SHAPE_LOAD))->m_q1, 10);
}

}  // namespace
