// A Kh at the top of its range, rounded again by 数値の丸め設定, is saved and
// the project opens again: Kh typed as 1 (or 0.995, 0.999) in 安定計算の条件,
// then Kh's decimals switched (2 to 3 or 3 to 2) and Yes, Save As, then File
// > Open of the file and the case copy from it read all ten cases without a
// message, Kh as 1. The rounding of 1 to a multiple of its step gives
// 1.0000000000000002, which the readers once refused with the whole project.
#include <iomanip>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "input/settings/set_unit_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "stage/conditions/jouken_dlg.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;
using J1 = CStage1_JoukenDlg;
using U = CUnitFilter;

class RoundedKhProject : public ShellFixture {
 protected:
  std::vector<CString> Names() {
    std::vector<CString> names;
    for (int i = 0; i < app_->GetCaseArray().GetSize(); ++i) names.push_back(app_->GetCaseArray().GetCase(i)->GetName());
    return names;
  }
  testutil::ScopedRoundingRules rules_;
};

TEST_F(RoundedKhProject, KhAtTheTopRoundedAgainIsSavedAndOpens) {
  const struct {
    const char* typed;
    int from, to;  // Kh's decimals
    int mode;      // the general rounding mode
  } cases[] = {
      {"1", 2, 3, U::ROUND_HALF_UP}, {"1", 3, 2, U::ROUND_HALF_UP}, {"1", 3, 2, U::ROUND_DOWN},
      {"0.995", 3, 2, U::ROUND_HALF_UP}, {"0.999", 3, 2, U::ROUND_UP},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.typed) + " " + std::to_string(k.from) + " to " + std::to_string(k.to));
    OpenExample();
    frame_->SendMessage(UM_ACTIVATE_CASE, 0, 0);
    CCase* c = ActiveCase();
    ASSERT_EQ(c, app_->GetCaseArray().GetCase(0));
    U::SetValidKh(k.from);
    U::SetRoundType(k.mode);
    const std::vector<CString> names = Names();
    ASSERT_EQ(names.size(), 10u);

    // 安定計算の条件: the earthquake considered, Kh typed; every question
    // about the results answered Yes (the default button).
    bool stayed = true;
    desktop_->ScriptDialog(J1::IDD, [&](DialogDriver& d) {
      if (!d.Check(J1::IDC_QUAKE)) {
        EXPECT_TRUE(d.Click(J1::IDC_QUAKE));
      }
      EXPECT_TRUE(d.Type(J1::IDC_KH, k.typed));
      d.OK();
      stayed = !d.Ended();
      if (stayed) d.Cancel();
    });
    Command(shell::StageCommandMenuId(1, 1));
    ASSERT_FALSE(stayed);
    ASSERT_EQ(c->GetKh(), std::stod(k.typed));

    // 数値の丸め設定: Kh's decimals switched, Yes.
    ui_->ClearShown();
    ui_->ScriptAnswers({IDYES});
    desktop_->ScriptDialog(CSetUnitDlg::IDD, [&](DialogDriver& d) {
      EXPECT_TRUE(d.Click(k.to == 2 ? CSetUnitDlg::IDC_KH_2 : CSetUnitDlg::IDC_KH_3));
      d.OK();
    });
    Command(ID_SET_ROUNDING);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    ASSERT_EQ(U::ValidDigit(21), k.to);
    EXPECT_EQ(c->GetKh(), 1.0) << std::setprecision(17) << c->GetKh();

    // Saved as a file, then opened as a person opens it.
    const std::string path = scratch_.File("rounded_kh.tl13");
    desktop_->ScriptFile(path.c_str());
    ASSERT_TRUE(app_->OnSaveProjectAs());
    app_->SetProjectModified(0);
    ui_->ClearShown();
    ASSERT_TRUE(app_->OpenProjectPath(path.c_str()));
    EXPECT_TRUE(ui_->Shown().empty()) << ui_->Shown().front().text.GetString();
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(app_->GetCaseArray().GetCase(0)->GetKh(), 1.0);
    EXPECT_EQ(U::ValidDigit(21), k.to);

    // ケースのコピー from the file: case 1 onto the empty slot 10.
    ASSERT_TRUE(app_->GetCaseArray().GetCase(9)->IsEmptyCase());
    ui_->ClearShown();
    desktop_->ScriptFile(path.c_str());
    desktop_->ScriptDialog(CCaseCopyDlg::IDD, [&](DialogDriver& d) {
      d.Click(CCaseCopyDlg::IDC_READ_FILE);
      EXPECT_EQ(d.Text(CCaseCopyDlg::IDC_FILE_LABEL), "rounded_kh.tl13");
      d.Select(CCaseCopyDlg::IDC_SRC_LIST, 0);
      d.Select(CCaseCopyDlg::IDC_DST_LIST, 9);
      d.Click(CCaseCopyDlg::IDC_COPY);
      d.Cancel();
    });
    Command(CMainFrame::ID_CASE_COPY);
    EXPECT_TRUE(ui_->Shown().empty()) << ui_->Shown().front().text.GetString();
    EXPECT_EQ(app_->GetCaseArray().GetCase(9)->GetName(), names[0]);
    EXPECT_EQ(app_->GetCaseArray().GetCase(9)->GetKh(), 1.0);
  }
}

}  // namespace
