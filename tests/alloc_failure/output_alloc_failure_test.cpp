// The outputs of the example project as the person starts them (a print of
// stage 1, its Word report, the Type 1 comparison's preview and the Type 2
// comparison's workbook), and the stage-1 search filmed from its window
// (繰り返し円弧計算, 計算開始, the old results kept), each run with one allocation failing at chosen
// steps of its start, its run and its end, and once with the memory staying
// short: each is told once at most, no work is left under way, the case
// keeps its decided arrangement and its results, and the next output is
// the one an undisturbed output gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/make_avi.h"
#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/alloc_failure/row_name.h"
#include "tests/support/keep_movie_compressor.h"
#include "tests/support/package_parts.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

// A command id of no menu: the tests' own, given the output to make.
constexpr UINT kOutputCommand = 32952;

enum class Output { Print, Word, CompareOne, CompareTwo, Search };

struct OutputRow {
  const char* name;
  Output output;
};

const OutputRow kOutputs[] = {
    {"stage-1 print", Output::Print},
    {"stage-1 Word report", Output::Word},
    {"Type 1 comparison preview", Output::CompareOne},
    {"Type 2 comparison workbook", Output::CompareTwo},
    {"stage-1 search filmed", Output::Search},
};

class OutputAllocFailure : public shelltest::ShellFixture, public ::testing::WithParamInterface<OutputRow> {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    ASSERT_NO_FATAL_FAILURE(OpenExample());
    c_ = ActiveCase();
    ASSERT_NE(c_, nullptr);
    decided_ = c_->GetHkPattern(3);
    ASSERT_NE(decided_, nullptr);
    printitems::TickEvery(*Manager(), 1);
    for (int stage = 1; stage <= 4; ++stage) emptyResults_.push_back(c_->IsEmptyResult(stage));
    for (int i = 0; i < 3; ++i) slips_.push_back(c_->GetStg1EnginePtr()->GetEnkoABC(i));
    ASSERT_NE(c_->GetStg1RepEng(), nullptr);
    ASSERT_NE(c_->GetStg1RepEng()->GetRepKey(), nullptr);
    contourModel_ = c_->GetStg1RepEng()->GetRepKey()->m_nContourCase;
    path_ = scratch_.File(GetParam().output == Output::Word ? "report.docx" : "compare.xlsx");
    frame_->OnCommand(kOutputCommand, [this] { MakeOutput(); });
    // The search keeps the registered slips; its movie goes into the
    // scratch folder.
    if (GetParam().output == Output::Search)
      ui_->SetAnswerer([](const MessageBoxCall& m) {
        if (m.text.str().find("前回の計算結果をクリア") != std::string::npos) return IDNO;
        return (m.type & MB_TYPEMASK) == MB_YESNO || (m.type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
      });
    moviePath_ = scratch_.File("project.tl13").c_str();
    savedMoviePath_ = CCase::m_pMoviePath;
    CCase::m_pMoviePath = &moviePath_;
    CMakeAvi::SetRememberedCompressor(kAviUncompressed, 75);
    c_->GetViewInf()->m_width = 64;
    c_->GetViewInf()->m_height = 48;
  }
  void TearDown() override {
    failing_new::FailNone();
    CCase::m_pMoviePath = savedMoviePath_;
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }

  // The output as the person starts it; the allocations it made counted.
  void MakeOutput() {
    switch (GetParam().output) {
      case Output::Print:
        arm_();
        frame_->SendMessage(UM_PRINT, 0, 0);
        break;
      case Output::Word:
        desktop_->ScriptFile(path_.c_str());
        arm_();
        frame_->SendMessage(UM_WORD, 0, 0);
        break;
      case Output::CompareOne:
        desktop_->ScriptDialog(CCaseCompareDlg::IDD, [this](DialogDriver& d) {
          arm_();
          d.Click(CCaseCompareDlg::IDC_PREVIEW);
          d.Cancel();
        });
        ShowCompare1Dlg(&app_->GetCaseArray());
        break;
      case Output::CompareTwo:
        desktop_->ScriptFile(path_.c_str());
        desktop_->ScriptDialog(CCaseCompare2Dlg::IDD, [this](DialogDriver& d) {
          arm_();
          d.Click(CCaseCompare2Dlg::IDC_EXCEL);
          d.Cancel();
        });
        ShowCompare2Dlg(&app_->GetCaseArray());
        break;
      case Output::Search:
        desktop_->ScriptDialog(CStage1_EnkoKekkaDlg::IDD, [this](DialogDriver& d) {
          d.Dialog().CheckDlgButton(CStage1_EnkoKekkaDlg::IDC_MOVIE, 1);
          arm_();
          d.Click(CStage1_EnkoKekkaDlg::IDC_RUN);
          if (!d.Ended()) d.Click(CStage1_EnkoKekkaDlg::IDC_CLOSE);
        });
        frame_->SendMessage(WM_COMMAND, shell::StageCommandMenuId(1, 5), 0);
        break;
    }
    lastCount_ = failing_new::AllocationsHere();
    failing_new::FailNone();
  }

  // What one output gave: the pages of its print job, or its file's parts.
  std::string Made(size_t jobsBefore) {
    if (GetParam().output == Output::Search)
      return "surfaces " + std::to_string(c_->GetStg1RepEng()->GetSerialSize());
    if (GetParam().output == Output::Word || GetParam().output == Output::CompareTwo)
      return testpkg::PackageParts(path_);
    if (print_->Jobs().size() == jobsBefore) return "no job";
    std::string out;
    for (const CString& page : print_->Jobs().back().texts) out += page.str() + "\f\n";
    return out;
  }

  // One output through the main window's command; what it gave.
  std::string Run(std::function<void()> arm) {
    arm_ = std::move(arm);
    ui_->ClearShown();
    std::filesystem::remove(path_);
    const size_t jobs = print_->Jobs().size();
    frame_->ExecuteCommand(kOutputCommand);
    failing_new::FailNone();
    return Made(jobs);
  }

  // What must hold after every output, failed or not.
  void ExpectEnded() {
    EXPECT_FALSE(plat::IsLongWorkUnderWay());
    EXPECT_FALSE(CArcSetRadius::IsRunUnderWay());
    EXPECT_EQ(c_->GetHkPattern(3), decided_) << "the case kept another arrangement";
    EXPECT_EQ(c_->GetViewInf()->m_pMovie, nullptr) << "a movie writer was left in the case";
    // A search replaces the stage-1 results whole or leaves none.
    for (int stage = GetParam().output == Output::Search ? 2 : 1; stage <= 4; ++stage)
      EXPECT_EQ(c_->IsEmptyResult(stage), emptyResults_[stage - 1]) << "stage " << stage << "'s results";
    // The registered slips a figure hides while it is drawn are given back.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c_->GetStg1EnginePtr()->GetEnkoABC(i), slips_[i]) << "registered slip " << i;
    // The search shows the contour of the model it showed before, which the
    // project keeps: a figure of the other model puts it back.
    EXPECT_EQ(c_->GetStg1RepEng()->GetRepKey()->m_nContourCase, contourModel_) << "the contour's model";
    EXPECT_LE(ui_->Shown().size(), wholeShown_ + 1) << "told more than once";
  }

  std::function<void()> arm_;
  CCase* c_ = nullptr;
  CHokyoPattern* decided_ = nullptr;
  std::vector<bool> emptyResults_;
  std::vector<CSpSuberi*> slips_;
  int contourModel_ = 0;
  CString moviePath_;
  CString* savedMoviePath_ = nullptr;
  KeepMovieCompressor keepCompressor_;
  std::string path_;
  size_t wholeShown_ = 0;
  long lastCount_ = 0;
};

TEST_P(OutputAllocFailure, EachChosenFailureIsToldOnceAtMostAndTheNextOutputIsWhole) {
  const std::string whole = Run([] { failing_new::FailNthHere(0); });
  const long total = lastCount_;
  wholeShown_ = ui_->Shown().size();
  ASSERT_NO_FATAL_FAILURE(ExpectEnded());
  ASSERT_GT(total, 0);
  ASSERT_FALSE(whole.empty());
  ASSERT_NE(whole, "surfaces 0");
  ASSERT_NE(whole, "no job") << (ui_->Shown().empty() ? std::string() : ui_->Shown()[0].text.str());
  // The first allocations, a stride over the run and its last allocations.
  std::set<long> chosen = {1, 3};
  for (long n = total / 5; n < total; n += std::max(1L, total / 5)) chosen.insert(n);
  for (long back : {1L, 8L})
    if (total - back > 0) chosen.insert(total - back);
  for (const long n : chosen) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
    Run([n] { failing_new::FailNthHere(n); });
    ExpectEnded();
    if (HasFailure()) return;
  }
  {
    SCOPED_TRACE("memory short");
    Run([] { failing_new::LeaveBytes(30000); });
    ExpectEnded();
  }
  // The next output is the undisturbed one.
  EXPECT_EQ(Run([] {}), whole);
  ExpectEnded();
}

INSTANTIATE_TEST_SUITE_P(Outputs, OutputAllocFailure, ::testing::ValuesIn(kOutputs),
                         [](const ::testing::TestParamInfo<OutputRow>& info) {
                           return alloc_rows::RowName(info.param.name);
                         });

}  // namespace
}  // namespace TALUSK_UNITY_ID
