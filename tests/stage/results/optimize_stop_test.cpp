// The length optimisation's own stop. While the run lets the events through
// (once a candidate), its 中止 ends it after the current candidate and starts
// nothing after, however often it is pressed; the dialog's × and its other
// buttons are refused, nothing of them run (the dialog stays), and the run
// ends with the candidates of a run nobody disturbed. The hand-worked reinforced
// slope of reinforced_slope_fixture.h, three rows of 6 m.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stages/hokyo_res_array.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/long_work.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/optimize_dlg.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using OD = CStage2_OptimizeDlg;

// What the dialog shows when its run has ended.
struct Shown {
  std::vector<std::string> rows;  // each row's cells, tab-separated
  std::string button;
  int candidates = 0;  // the case's candidates
  bool ended = false;  // the dialog ended under its run
  bool operator==(const Shown&) const = default;
};

struct Press {
  const char* name;
  bool stops;  // a stop of the run: it ends early
  std::function<void(DialogDriver&)> press;
};

const Press kPresses[] = {
    {"Stop", true, [](DialogDriver& d) { d.Click(OD::IDC_RUN); }},
    {"StopTwice", true,
     [](DialogDriver& d) {
       d.Click(OD::IDC_RUN);
       d.Click(OD::IDC_RUN);
     }},
    // The dialog's × is not the run's stop: refused, the dialog stays.
    {"CloseBox", false, [](DialogDriver& d) { d.Cancel(); }},
    {"Conditions", false, [](DialogDriver& d) { d.Click(OD::IDC_CONDITIONS); }},
    {"Ok", false, [](DialogDriver& d) { d.OK(); }},
};

class OptimizeStop : public ::testing::TestWithParam<int> {
 protected:
  OptimizeStop() {
    decided_ = slope_.p.release();
    slope_.get()->SetHkPattern(decided_, true);
    reinforced::SetOptimisationConditions(slope_.get()->GetOptimLen());
  }
  // Runs the optimisation; press (when given) as the person's input at the
  // second candidate's events.
  Shown Run(const Press* press, size_t* ran) {
    Shown shown;
    desk_->ScriptDialog(OD::IDD, [&](DialogDriver& d) {
      if (press) {
        ui_->PostEvent([&] {
          ui_->PostEvent([&] {
            ui_->PostInput([&] {
              plat::ScopedHeadlessDesktop own;
              press->press(d);
              *ran = own->Dialogs().size();
            });
          });
        });
      }
      d.Click(OD::IDC_RUN);
      shown.ended = d.Ended();
      CSpreadSheet60& grid = *d.Dialog().Item<CSpreadSheet60>(OD::IDC_GRID);
      for (long r = 1; r <= grid.GetMaxRows(); ++r) {
        std::string row;
        for (long c = 1; c <= grid.GetMaxCols(); ++c) row += sheet::GetTextStr(grid, c, r).str() + "\t";
        shown.rows.push_back(row);
      }
      shown.button = d.Text(OD::IDC_RUN).str();
      if (!d.Ended()) d.Cancel();
    });
    OD dlg;
    dlg.SetCasePtr(slope_.get());
    dlg.SetStageNum(2);
    dlg.DoModal();
    const CHokyoResArray* list = slope_.get()->GetOptimLen()->GetResArray();
    shown.candidates = list ? list->GetSize() : 0;
    return shown;
  }

  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desk_;
  reinforced::ReinforcedSlope slope_;
  CHokyoPattern* decided_ = nullptr;
};

TEST_P(OptimizeStop, TheRunsStopEndsItAndTheOtherButtonsAreRefused) {
  const Press& press = kPresses[GetParam()];
  size_t ran = 0;
  const Shown reference = Run(nullptr, &ran);
  ASSERT_GT(reference.candidates, 3);
  ASSERT_EQ(static_cast<int>(reference.rows.size()), reference.candidates);
  ui_->ClearShown();

  const Shown shown = Run(&press, &ran);
  EXPECT_EQ(ran, 0u) << "a dialog opened under the run";
  EXPECT_FALSE(shown.ended) << "the dialog ended under its run";
  EXPECT_EQ(shown.button, "計算開始");
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  // The decided arrangement is the case's again, as after any run.
  EXPECT_EQ(slope_.get()->GetHkPattern(3), decided_);
  if (press.stops) {
    // Ended at the candidate it was pressed at, its candidates listed: no
    // second run cleared the list or made a new one.
    EXPECT_GT(shown.candidates, 0);
    EXPECT_LT(shown.candidates, reference.candidates);
    EXPECT_EQ(static_cast<int>(shown.rows.size()), shown.candidates);
    EXPECT_EQ(std::vector<std::string>(reference.rows.begin(), reference.rows.begin() + shown.candidates), shown.rows);
    EXPECT_TRUE(ui_->Shown().empty()) << ui_->Shown().front().text.GetString();
  } else {
    // Locked during the run, or refused with the run's word.
    EXPECT_EQ(shown, reference);
    for (const MessageBoxCall& m : ui_->Shown())
      EXPECT_EQ(m.text, "計算中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPress, OptimizeStop, ::testing::Range(0, static_cast<int>(std::size(kPresses))),
                         [](const ::testing::TestParamInfo<int>& info) { return kPresses[info.param].name; });

}  // namespace TALUSK_UNITY_ID
