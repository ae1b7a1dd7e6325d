// The folders the program proposes for the user's files with the example
// project open: beside the project, never the program's SystemData nor the
// working folder.
#include <filesystem>
#include <string>

#include "app/application/app_command_ids.h"
#include "app/exchange/cad_export_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file_proposal.h"
#include "stage/members/kikaku_dlg.h"
#include "tests/support/shell_fixture.h"

namespace {

class ProposedFolders : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    plat::ForgetChosenFolders();
    OpenExample();
  }
  void TearDown() override {
    plat::ForgetChosenFolders();
    ShellFixture::TearDown();
  }
  // The folder of the last file dialog's proposal.
  std::filesystem::path LastFolder() {
    EXPECT_FALSE(desktop_->FileChoices().empty());
    if (desktop_->FileChoices().empty()) return {};
    return std::filesystem::path(desktop_->FileChoices().back().initialPath.str()).parent_path();
  }
};

TEST_F(ProposedFolders, SpecCatalogueAndCadDrawingBesideTheProject) {
  const std::filesystem::path project = std::filesystem::path(exampletest::ProjectPath()).parent_path();
  // "補強材の規格" > 保存: the catalogue came from the program's SystemData.
  desktop_->ScriptFile("");
  desktop_->ScriptDialog(CStage2_KikakuDlg::IDD, [](DialogDriver& d) {
    d.Click(3);  // 保存
    d.Cancel();
  });
  Command(ID_EDIT_KIKAKU);
  EXPECT_EQ(LastFolder(), project);
  // Its "．．．", which reads a catalogue: the same folder, the same name.
  desktop_->ScriptFile("");
  desktop_->ScriptDialog(CStage2_KikakuDlg::IDD, [](DialogDriver& d) {
    d.Click(CStage2_KikakuDlg::IDC_OPEN);
    d.Cancel();
  });
  Command(ID_EDIT_KIKAKU);
  EXPECT_EQ(LastFolder(), project);
  EXPECT_TRUE(desktop_->FileChoices().back().open);
  EXPECT_EQ(std::filesystem::path(desktop_->FileChoices().back().initialPath.str()).filename(), "tlZai");
  // "標準断面図の出力" > CAD出力.
  desktop_->ScriptFile("");
  desktop_->ScriptDialog(CDv5ExportDlg::IDD, [](DialogDriver& d) {
    d.Click(CDv5ExportDlg::IDC_OUTPUT);
    d.Cancel();
  });
  Command(ID_DV5_EXPORT);
  EXPECT_EQ(LastFolder(), project);
}

}  // namespace
