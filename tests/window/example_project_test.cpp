// The example project as the person meets it after opening it: stage 2
// starts on the slip surface A its stage-1 search registered (the lowest
// safety factor of the stored result list, with its Fs and Pr), and the
// terrain input's load page shows the example's crest load.
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg2_engine.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;

constexpr int kKeyFs = 7;
constexpr int kLoadTab = 5;
const char* const kNotRegistered = "すべり面が登録されていません";

std::string ExamplePath() {
  return (std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "examples" / "cut_slope.tl13").lexically_normal().string();
}

class ExampleProject : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Nothing to save first (the flag is the program's, shared by the tests).
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(ExamplePath().c_str()));
    ASSERT_TRUE(ui_->Shown().empty()) << ui_->Shown().front().text.GetString();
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
  // B and C stay free.
  EXPECT_EQ(c_->GetSuberiST1(1), nullptr);
  EXPECT_EQ(c_->GetSuberiST1(2), nullptr);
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

TEST_F(ExampleProject, StageTwoCommandsPassTheRegistrationCheck) {
  // The arrangement run first, then every command of the stage-2 menu;
  // a question is answered No so that nothing is cleared.
  ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; });
  View()->StageCommand(2, 0);
  EXPECT_EQ(ShownTexts().find(kNotRegistered), std::string::npos) << ShownTexts();
  for (const shell::StageCommandEntry& e : shell::StageCommands()) {
    if (e.stage != 2) continue;
    ui_->ClearShown();
    Command(e.menuId);
    EXPECT_EQ(ShownTexts().find(kNotRegistered), std::string::npos) << e.text << "\n" << ShownTexts();
  }
  // The arrangement run's own check of its settings refuses for what stage 2
  // has not been given yet, not for the slip surfaces.
  ui_->ClearShown();
  EXPECT_FALSE(c_->GetStg2EnginePtr()->IsValidSetting(c_, nullptr));
  ASSERT_FALSE(ui_->Shown().empty());
  EXPECT_EQ(ShownTexts().find(kNotRegistered), std::string::npos) << ShownTexts();
  // The length adjustment passes on to its next check: the arrangement.
  ui_->ClearShown();
  Command(shell::StageCommandMenuId(2, 8));
  ASSERT_FALSE(ui_->Shown().empty());
  EXPECT_EQ(ui_->Shown().front().text, "補強材の配置計算をおこなって、配置決定してください。");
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
  app_->SetProjectModified(0);
  ASSERT_TRUE(app_->OpenProjectPath(ExamplePath().c_str()));
  ASSERT_TRUE(dlg->IsWindowVisible());
  CCase* example = ActiveCase();
  ASSERT_EQ(example, app_->GetCaseArray().GetCase(0));
  EXPECT_EQ(dlg->GetPage(kLoadTab)->GetCase(), example);
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, kLoadTab));
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "3.000");
  ASSERT_TRUE(page.Fill(CInputKajuDlg::IDC_X1, "4"));
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(example->GetActiveShape(SHAPE_LOAD))->m_x1, 4);

  // Case 2 from the case selector: its empty load, and the page on the
  // loads tab makes it the shape kind the view highlights.
  frame_->SendMessage(UM_ACTIVATE_CASE, 1);
  CCase* second = ActiveCase();
  ASSERT_EQ(second, app_->GetCaseArray().GetCase(1));
  for (int tab = 0; tab < CInputShapesDlg::kPages; ++tab) EXPECT_EQ(dlg->GetPage(tab)->GetCase(), second) << tab;
  EXPECT_EQ(page.Text(CInputKajuDlg::IDC_X1), "");
  EXPECT_EQ(second->GetCurShapeKind(), SHAPE_LOAD);
  ASSERT_TRUE(page.Fill(CInputKajuDlg::IDC_Q1, "5"));
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(second->GetActiveShape(SHAPE_LOAD))->m_q1, 5);
  EXPECT_DOUBLE_EQ(static_cast<CSpKaju*>(example->GetActiveShape(SHAPE_LOAD))->m_q1, 10);
}

}  // namespace
