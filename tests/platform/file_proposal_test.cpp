// Where the file dialogs propose a user's file: beside the project or in the
// folder last chosen for that kind, never in the working folder or in the
// program's own folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/common_dialogs.h"
#include "platform/core/file.h"
#include "platform/core/file_proposal.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace {

struct Proposals {
  testutil::ScratchDir project{"_project"}, other{"_other"};
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  Proposals() {
    plat::ForgetChosenFolders();
    plat::SetDocumentFolderSource([this] { return CString(project.Path().string()); });
  }
  ~Proposals() {
    plat::SetDocumentFolderSource({});
    plat::ForgetChosenFolders();
  }
  // The path a dialog shows for the proposal (the person cancels).
  CString Shown(bool open, const char* ext, const CString& proposal) {
    desktop->ScriptFile("");
    CFileDialog dlg(open ? TRUE : FALSE, ext, proposal);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    return desktop->FileChoices().back().initialPath;
  }
  CString In(const testutil::ScratchDir& dir, const char* name) { return CString((dir.Path() / name).string()); }
};

TEST(FileProposal, BareNamesAndProgramFoldersMoveBesideTheProject) {
  Proposals t;
  const CString system = plat::ExecutableFolder() + "SystemData/tlZai.kkk";
  // A form template the build puts beside the program: a file it ships.
  const CString shipped = plat::ExecutableFolder() + "PrnFiles/CaseMemoT.gfm";
  ASSERT_TRUE(plat::FileExists(shipped));
  const CString user = t.In(t.other, "mine.kkk");
  const struct {
    bool open;
    const char* ext;
    CString proposal, shown;
  } cases[] = {
      {false, "docx", "補強後の安全率照査_No.1.docx", t.In(t.project, "補強後の安全率照査_No.1.docx")},
      {false, "xlsx", "比較表.xlsx", t.In(t.project, "比較表.xlsx")},
      {false, "dxf", "標準断面図", t.In(t.project, "標準断面図")},
      // A save into the program's SystemData goes beside the project, and so
      // does an open of a file the program does not ship there (the member
      // catalogue's "…" proposes "tlZai"); reading a shipped file from there
      // stays possible, named with or without its extension.
      {false, "kkk", system, t.In(t.project, "tlZai.kkk")},
      {true, "kkk", system, t.In(t.project, "tlZai.kkk")},
      {true, "kkk", plat::ExecutableFolder() + "SystemData/tlZai", t.In(t.project, "tlZai")},
      {true, "gfm", shipped, shipped},
      {true, "gfm", plat::ExecutableFolder() + "PrnFiles/CaseMemoT", shipped},
      // A folder of the user's stays as it is.
      {false, "kkk", user, user},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposal.str());
    EXPECT_EQ(t.Shown(c.open, c.ext, c.proposal), c.shown);
  }
}

TEST(FileProposal, TheLastFolderChosenForAKindComesBack) {
  Proposals t;
  t.desktop->ScriptFile(t.In(t.other, "report.docx"));
  CFileDialog first(FALSE, "docx", "report.docx");
  ASSERT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(t.Shown(false, "docx", "next.docx"), t.In(t.other, "next.docx"));
  // Another kind still goes beside the project.
  EXPECT_EQ(t.Shown(false, "xlsx", "比較表.xlsx"), t.In(t.project, "比較表.xlsx"));
}

TEST(FileProposal, WithoutAProjectTheHomeFolder) {
  Proposals t;
  plat::SetDocumentFolderSource([] { return CString(); });
  const std::filesystem::path shown(t.Shown(false, "xlsx", "比較表.xlsx").str());
  EXPECT_TRUE(shown.is_absolute());
  EXPECT_EQ(shown.filename().string(), "比較表.xlsx");
  EXPECT_FALSE(plat::IsInsideFolder(shown.string().c_str(), plat::ExecutableFolder()));
}

}  // namespace
