// A print or a preview whose memory runs out while its pages are laid out:
// the person is told, the job and its pages are given back, no work is left
// under way, and the next 印刷 and プレビュー run whole, page for page as a
// print that never failed.
#include <filesystem>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "app/application/app_globals.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

struct Start {
  const char* name;
  bool preview;
  std::function<void(CMainFrame&, HeadlessDesktop&)> give;
};

// A print as a dialog's button asks for it, and the tool bar's preview.
const Start kStarts[] = {
    {"DialogPrint", false, [](CMainFrame& f, HeadlessDesktop&) { f.SendMessage(UM_PRINT, 0, 0); }},
    {"ToolBarPreview", true,
     [](CMainFrame& f, HeadlessDesktop& d) {
       d.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       f.SendMessage(WM_COMMAND, CTaluskView::ID_PRINT_PREVIEW, 0);
     }},
};

class PrintOutOfMemory : public shelltest::ShellFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    ASSERT_NO_FATAL_FAILURE(OpenExample());
    printitems::TickEvery(*Manager(), 1);
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  // The memory runs out once the layout's window shows its second page.
  void RunOutAtTheSecondPage() {
    ui_->PostEvent([this] {
      for (int i = ui_->ProgressCount() - 1; i >= 0; --i) {
        const ProgressRecord& r = ui_->Progress(i);
        if (r.destroyed) continue;
        if (r.caption == "印刷中" && r.timeText.str().rfind("2 頁目", 0) == 0) {
          failed_ = true;
          throw std::bad_alloc();
        }
        break;
      }
      RunOutAtTheSecondPage();
    });
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const MessageBoxCall& m : ui_->Shown()) out.push_back(m.text.str());
    return out;
  }
  bool failed_ = false;
};

TEST_P(PrintOutOfMemory, IsToldAndTheNextPrintsRunWhole) {
  const Start& start = kStarts[GetParam()];
  // The pages of the print undisturbed.
  start.give(*frame_, *desktop_);
  ASSERT_EQ(print_->Jobs().size(), 1u) << ::testing::PrintToString(Texts());
  const HeadlessPrint::Job reference = print_->Jobs().back();
  ASSERT_GT(reference.pages, 2);
  ui_->ClearShown();

  RunOutAtTheSecondPage();
  EXPECT_NO_THROW(start.give(*frame_, *desktop_));
  ASSERT_TRUE(failed_);
  EXPECT_EQ(Texts(), std::vector<std::string>{plat::kOutOfMemoryText});
  EXPECT_EQ(print_->Jobs().size(), 1u) << "a job printed after its memory ran out";
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  for (int i = 0; i < ui_->ProgressCount(); ++i) EXPECT_TRUE(ui_->Progress(i).destroyed) << i;

  // Both kinds run again, whole, with the pages of the undisturbed one.
  for (const Start& next : kStarts) {
    SCOPED_TRACE(next.name);
    ui_->ClearShown();
    const size_t before = print_->Jobs().size();
    next.give(*frame_, *desktop_);
    ASSERT_EQ(print_->Jobs().size(), before + 1) << ::testing::PrintToString(Texts());
    const HeadlessPrint::Job& job = print_->Jobs().back();
    EXPECT_EQ(job.preview, next.preview);
    EXPECT_EQ(job.texts, reference.texts);
    EXPECT_FALSE(job.stopped);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, PrintOutOfMemory, ::testing::Range(0, static_cast<int>(std::size(kStarts))),
                         [](const ::testing::TestParamInfo<int>& info) { return kStarts[info.param].name; });

}  // namespace TALUSK_UNITY_ID
