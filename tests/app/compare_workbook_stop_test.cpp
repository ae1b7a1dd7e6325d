// The comparison workbook's own stop. While the workbook is written its
// progress window's 中止 (or ×) takes the person's press wherever it stands,
// also within a workbook of one page: the output ends before its next case,
// says so, writes nothing and starts nothing after. What else the person
// presses meanwhile (the comparison dialog's Excel again) is refused and
// asks nothing; the workbook is written once.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "app/case_dialogs/case_file_read.h"
#include "app/compare/compare2_dlg.h"
#include "app/compare/compare_workbook.h"
#include "app/compare/progress_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/long_work.h"
#include "tests/app/app_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using Cmp2 = CCaseCompare2Dlg;

struct Press {
  const char* name;
  bool stops;
  bool twoPages;
  std::function<void(DialogDriver& compare, DialogDriver& progress)> press;
};

const Press kPresses[] = {
    {"Stop", true, true, [](DialogDriver&, DialogDriver& p) { p.Click(IDCANCEL); }},
    {"CloseBox", true, true, [](DialogDriver&, DialogDriver& p) { p.Cancel(); }},
    {"ExcelAgain", false, true, [](DialogDriver& c, DialogDriver&) { c.Click(Cmp2::IDC_EXCEL); }},
    {"StopOnePage", true, false, [](DialogDriver&, DialogDriver& p) { p.Click(IDCANCEL); }},
    {"CloseBoxOnePage", true, false, [](DialogDriver&, DialogDriver& p) { p.Cancel(); }},
};

class CompareWorkbookStop : public apptest::AppTest, public ::testing::WithParamInterface<int> {
 protected:
  // The example in slot 0, and in slot 4 for a workbook of two pages.
  void SetUp() override {
    AppTest::SetUp();
    StartOnExample();
    CCaseArray& cases = app_->GetCaseArray();
    CCaseCompare& compare = *cases.GetCaseCompare();
    compare.Init();
    compare.m_caseNo[0] = 0;
    if (kPresses[GetParam()].twoPages) {
      case_dlg::CopyCaseInto(cases.GetCase(4), cases.GetCase(0));
      compare.m_caseNo[4] = 4;
    }
    ui_->ClearShown();
  }
};

TEST_P(CompareWorkbookStop, TheStopEndsTheOutputAndOtherPressesAreRefused) {
  const Press& press = kPresses[GetParam()];
  const std::string path = dir_.File("compare.xlsx");
  bool given = false;
  size_t asked = 0;
  desktop_->ScriptFile(path.c_str());
  desktop_->ScriptDialog(Cmp2::IDD, [&](DialogDriver& compare) {
    // The person presses while the first page is written.
    ui_->PostEvent([&] {
      ui_->PostEvent([&] {
        ui_->PostInput([&] {
          ASSERT_FALSE(desktop_->OpenModeless().empty());
          given = true;
          DialogDriver progress(*desktop_->OpenModeless().back());
          const size_t files = desktop_->FileChoices().size();
          press.press(compare, progress);
          asked = desktop_->FileChoices().size() - files;
        });
      });
    });
    compare.Click(Cmp2::IDC_EXCEL);
    compare.Cancel();
  });
  ShowCompare2Dlg(&app_->GetCaseArray());
  ASSERT_TRUE(given);
  EXPECT_EQ(asked, 0u) << "a second output asked for its file";
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  EXPECT_TRUE(desktop_->OpenModeless().empty() || desktop_->OpenModeless().back()->GetWindowText() != "Excel出力中");
  if (press.stops) {
    EXPECT_FALSE(plat::FileExists(path.c_str())) << "a stopped workbook was written";
    // Said once, as a stopped print or Word output is.
    EXPECT_EQ(Texts(), std::string(compare::kWorkbookStoppedText) + "|");
  } else {
    EXPECT_TRUE(plat::FileExists(path.c_str()));
    EXPECT_EQ(plat::ReadFileBytes(path.c_str()).rfind("PK", 0), 0u);
    // The refusal names the work as its window's caption does.
    EXPECT_NE(Texts().find("Excel出力中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。"),
              std::string::npos)
        << Texts();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPress, CompareWorkbookStop, ::testing::Range(0, static_cast<int>(std::size(kPresses))),
                         [](const ::testing::TestParamInfo<int>& info) { return kPresses[info.param].name; });

}  // namespace TALUSK_UNITY_ID
