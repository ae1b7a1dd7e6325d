// The cases of another project file for the case copy: the example project's
// cases, a copied case equal to its original, and refused files that change
// nothing (the document version included).
#include "app/case_dialogs/case_file_read.h"

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "tests/app/app_fixture.h"
#include "tests/support/case_bytes.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using apptest::AppTest;

using casebytes::Of;

class CaseFileRead : public AppTest {};

TEST_F(CaseFileRead, ExampleCasesAndACopyEqualToItsOriginal) {
  Start();
  const int version = _talGetDocVer();
  auto cases = case_dlg::ReadProjectCases(apptest::ExampleProject().c_str(), &app_->GetEstyFile(), &app_->GetHanFile());
  ASSERT_NE(cases, nullptr);
  EXPECT_EQ(cases->GetSize(), 10);
  EXPECT_EQ(_talGetDocVer(), version);
  EXPECT_EQ(ui_->Shown().size(), 0u);
  CCase* first = cases->GetCase(0);
  ASSERT_FALSE(first->IsEmptyCase());
  // Copied onto slot 3 of the project: the stored bytes are the original's.
  CCase* slot3 = app_->GetCaseArray().GetCase(2);
  case_dlg::CopyCaseInto(slot3, first);
  EXPECT_TRUE(casebytes::Same(Of(slot3), Of(first)));
}

TEST_F(CaseFileRead, RefusedFilesChangeNothing) {
  Start();
  const std::string good = plat::ReadFileBytes(apptest::ExampleProject().c_str());
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  std::string old = good;
  old[0] = static_cast<char>(0xE8);  // 1000 (0x3E8): older than this program's files
  old[1] = 0x03;
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "読み込めないファイル形式です。"},
      {"text", "not a project at all", nullptr},
      {"old", old, case_dlg::kOldVersion},
      {"empty", "", "読み込めないファイル形式です。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ui_->ClearShown();
    const int version = _talGetDocVer();
    const std::string path = Write(k.name, k.bytes);
    EXPECT_EQ(case_dlg::ReadProjectCases(path.c_str(), &app_->GetEstyFile(), &app_->GetHanFile()), nullptr);
    EXPECT_EQ(_talGetDocVer(), version);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    if (k.message) {
      EXPECT_EQ(ui_->Shown()[0].text, k.message);
    }
  }
  EXPECT_EQ(case_dlg::ReadProjectCases("/nonexistent/x.tl13", &app_->GetEstyFile(), &app_->GetHanFile()), nullptr);
}
}  // namespace

}  // namespace TALUSK_UNITY_ID
