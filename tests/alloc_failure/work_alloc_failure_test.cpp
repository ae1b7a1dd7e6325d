// The calculations of the example project as the main window's commands,
// each run with one allocation failing at a chosen step of its start, its
// run and its end (the first allocations, the making of its progress window,
// its first pump of the events, a stride over the run, its last
// allocations, the finishing of its movie), and once with the memory
// running out for good: each failure is told once, no work is left under
// way, the case keeps its decided arrangement and holds no movie writer, the
// next command runs, and the next run is whole. The manual check is started
// by its window's 計算開始 as the person clicks it, outside any command: the
// window answers again with the steps it had. The sanitizers see nothing
// freed twice and nothing lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/make_avi.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stability/arc_set.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/recording_dc.h"
#include "platform/core/long_work.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/construction/stage4_kekka_base.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/alloc_failure/row_name.h"
#include "tests/support/example_project.h"
#include "tests/support/keep_movie_compressor.h"
#include "tests/support/shell_fixture.h"

namespace {

// A command id of no menu: the tests' own, given the work to run.
constexpr UINT kWorkCommand = 32950;
constexpr UINT kNextCommand = 32951;

// The headless services that call a function when a progress window is
// made and at every pump of the events.
class HookedUi : public HeadlessUi {
 public:
  std::function<void()> atProgressWindow;
  std::function<void()> atPump;

  void PumpMessages() override {
    if (atPump) atPump();
    HeadlessUi::PumpMessages();
  }
  std::unique_ptr<ProgressWindow> CreateProgressWindow(std::function<void()> onCancel) override {
    if (atProgressWindow) atProgressWindow();
    return HeadlessUi::CreateProgressWindow(std::move(onCancel));
  }
};

enum class Work { Stage4Simple, Stage4Auto, Stage4Manual, Stage2Loop, LengthOptimisation };

struct WorkRow {
  const char* name;
  Work work;
  bool movie;
  // The run is long: its run and its end are failed at fewer points (the
  // loop's scope and its movie are the shorter checks' too).
  bool sparse = false;
};

const WorkRow kWorks[] = {
    {"stage-4 simple check", Work::Stage4Simple, false},
    {"stage-4 simple check filmed", Work::Stage4Simple, true},
    {"stage-4 automatic check filmed", Work::Stage4Auto, true},
    {"stage-4 manual check", Work::Stage4Manual, false, true},
    {"stage-4 manual check filmed", Work::Stage4Manual, true, true},
    {"stage-2 arrangement loop", Work::Stage2Loop, false},
    {"stage-2 arrangement loop filmed", Work::Stage2Loop, true},
    {"length optimisation", Work::LengthOptimisation, false},
};

class WorkAllocFailure : public shelltest::ShellFixture, public ::testing::WithParamInterface<WorkRow> {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    OpenExample();
    c_ = app_->GetCaseArray().GetCase(0);
    ASSERT_NE(c_, nullptr);
    decided_ = c_->GetHkPattern(3);
    ASSERT_NE(decided_, nullptr);
    // The works' messages go through these services, with the frame as the
    // main window.
    hooked_.SetMainWindow(frame_);
    previous_ = &plat::Ui();
    plat::SetUi(&hooked_);
    hooked_.SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    // A movie goes into the scratch folder, never beside the example.
    moviePath_ = scratch_.File("project.tl13").c_str();
    savedMoviePath_ = CCase::m_pMoviePath;
    CCase::m_pMoviePath = &moviePath_;
    CMakeAvi::SetRememberedCompressor(kAviUncompressed, 75);
    c_->GetViewInf()->m_width = 64;
    c_->GetViewInf()->m_height = 48;
    if (GetParam().work == Work::Stage2Loop) {
      // The section window painted once, as before any run: the view knows
      // its window, and draws with member numbers.
      CRecordingDC dc;
      View()->Paint(&dc);
      View()->m_ViewInf.m_pDC = nullptr;
      numbersShown_ = CHokyozai::IsShowNumber();
    }
    frame_->OnCommand(kWorkCommand, [this] { RunWork(); });
    frame_->OnCommand(kNextCommand, [this] { ++nextRuns_; });
    spec_.m_strFilePath = exampletest::SpecPath();
    ASSERT_EQ(spec_.ReadKikaku(), 1);
    if (GetParam().work == Work::LengthOptimisation) {
      COptimizeLength* o = c_->GetOptimLen();
      o->m_nChangeMethod = 0;
      o->m_nChangeUnit = 1;
      o->m_nAdjustDir = 0;
      o->m_dCalcPitch = 0.5;
      o->m_dMinTotal = 1.0;
      o->m_dMinL2Opt = 0.5;
    }
    if (GetParam().work == Work::Stage4Manual) {
      ASSERT_NO_FATAL_FAILURE(OpenManualWithSteps());
    }
  }

  // The manual check's window at stage 4, its steps set from the members'
  // heads in its excavation window.
  void OpenManualWithSteps() {
    Command(shell::ID_SELECT_STAGE1 + 3);
    Command(shell::StageCommandMenuId(4, 8));
    auto* stage4 = dynamic_cast<CStage4*>(Manager()->GetStageObject(4));
    ASSERT_NE(stage4, nullptr);
    manual_ = stage4->GetManualDlg();
    ASSERT_NE(manual_, nullptr);
    desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
    DialogDriver(*manual_).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
    CStage4_KussakuDlg* excavation = manual_->GetKussakuDlg();
    ASSERT_NE(excavation, nullptr);
    DialogDriver(*excavation).Click(CStage4_KussakuDlg::IDC_HEADS);
    DialogDriver(*excavation).OK();
    ASSERT_EQ(manual_->GetKussakuDlg(), nullptr);
    steps_ = c_->GetStg4EnginePtr()->GetDanSize(2);
    ASSERT_GT(steps_, 0);
  }
  void TearDown() override {
    failing_new::FailNone();
    CHokyoPattern::SetRunningFlag(0);
    CCase::m_pMoviePath = savedMoviePath_;
    plat::SetUi(previous_);
    ShellFixture::TearDown();
  }

  // The work itself, as its window's 計算開始 starts it.
  void RunWork() {
    c_->m_bMovie = GetParam().movie ? 1 : 0;
    switch (GetParam().work) {
      case Work::Stage4Simple:
      case Work::Stage4Auto: {
        CStg4Engine* e = c_->GetStg4EnginePtr();
        const int mode = GetParam().work == Work::Stage4Simple ? 0 : 3;
        e->SetCurSyousa(mode);
        if (arm_) arm_();
        if (mode == 0) e->CalcLoopEasy(nullptr, c_);
        else e->CalcLoopAuto(nullptr, c_);
        results_ = e->GetDanSize(mode);
        break;
      }
      case Work::Stage4Manual: {
        // The person's click: nothing around it tells what it throws.
        manual_->CheckDlgButton(CStage4KekkaBase::IDC_MOVIE, GetParam().movie ? 1 : 0);
        if (arm_) arm_();
        try {
          DialogDriver(*manual_).Click(CStage4KekkaBase::IDC_RUN);
        } catch (const std::bad_alloc&) {
          // As the desktop delivers the click: the handler's own copy (its
          // first allocation) failing is told where the event came in.
          plat::TellOutOfMemory();
        }
        // The steps worked out.
        CStg4Engine* e = c_->GetStg4EnginePtr();
        results_ = 0;
        for (int i = 0; i < e->GetDanSize(2); ++i) {
          const CStg4DanInfo* step = e->GetDanInfo(i, 2);
          if (step && step->MinFs != NO_VALUE && step->MinFs > 0) ++results_;
        }
        break;
      }
      case Work::Stage2Loop: {
        CStg2Engine* e = c_->GetStg2EnginePtr();
        // As the arrangement window starts it.
        c_->EmptyAllResult(3);
        c_->DefKouhouInit();
        // The unfilmed loop draws its trials on the section window, as the
        // arrangement window runs it.
        ViewInf* view = GetParam().movie ? nullptr : &View()->m_ViewInf;
        if (arm_) arm_();
        e->CalcLoop(view, c_, &spec_, &app_->GetParts());
        results_ = e->GetResultCount();
        break;
      }
      case Work::LengthOptimisation: {
        // As the optimisation window starts it: the decided arrangement in
        // the case, the run's flag set.
        c_->SetHkPattern(decided_, false);
        CHokyoPattern::SetRunningFlag(1);
        if (arm_) arm_();
        CHokyoResArray* list = decided_->CalcOptimizeProc(c_, nullptr, nullptr, 0);
        CHokyoPattern::SetRunningFlag(0);
        results_ = list ? list->GetSize() : 0;
        break;
      }
    }
    lastCount_ = failing_new::AllocationsHere();
    failing_new::FailNone();
  }

  // One run through the main window's command; what it was told.
  size_t Run(std::function<void()> arm) {
    arm_ = std::move(arm);
    hooked_.ClearShown();
    results_ = -1;
    if (GetParam().work == Work::Stage4Manual) RunWork();
    else frame_->ExecuteCommand(kWorkCommand);
    failing_new::FailNone();
    hooked_.atProgressWindow = nullptr;
    hooked_.atPump = nullptr;
    arm_ = nullptr;
    return hooked_.Shown().size();
  }

  // What must hold after every run, failed or not.
  void ExpectEnded(bool failed) {
    EXPECT_FALSE(plat::IsLongWorkUnderWay());
    EXPECT_FALSE(CArcSetRadius::IsRunUnderWay());
    EXPECT_EQ(c_->GetViewInf()->m_pMovie, nullptr) << "a movie writer was left in the case";
    if (GetParam().work != Work::Stage2Loop) {
      // The stage-2 loop makes a new arrangement list; the others keep the
      // decided arrangement.
      EXPECT_EQ(c_->GetHkPattern(3), decided_) << "the case kept another arrangement";
    }
    if (GetParam().work == Work::Stage2Loop) {
      // A trial drawn on the window gives the window's context and the
      // member numbers back.
      EXPECT_EQ(View()->m_ViewInf.m_pDC, nullptr) << "the view was left on the window's context";
      EXPECT_EQ(CHokyozai::IsShowNumber(), numbersShown_) << "the member numbers were left hidden";
    }
    if (manual_) {
      // The window is back with the steps it had, its buttons answering.
      EXPECT_TRUE(manual_->IsWindowVisible());
      EXPECT_EQ(c_->GetStg4EnginePtr()->GetDanSize(2), steps_);
      EXPECT_TRUE(DialogDriver(*manual_).Enabled(CStage4KekkaBase::IDC_RUN));
      // Its rows show the results the steps hold, none that went.
      CStg4Engine* e = c_->GetStg4EnginePtr();
      GridDriver grid(*manual_, CStage4KekkaBase::IDC_GRID);
      for (int i = 0; i < steps_; ++i) {
        const CStg4DanInfo* step = e->GetDanInfo(i, 2);
        const bool worked = step && step->MinFs != NO_VALUE && step->MinFs > 0;
        EXPECT_EQ(grid.Text(CStage4KekkaBase::COL_FS, i + 1).IsEmpty(), !worked) << "step " << i + 1;
      }
    }
    // The run's own messages (the automatic check that cannot reach the
    // planned safety factor says so) may come before a failure; the failure
    // itself is told once.
    int told = 0;
    for (const MessageBoxCall& m : hooked_.Shown()) {
      const std::string text = m.text.GetString();
      if (text.find("メモリが不足") != std::string::npos) ++told;
      else EXPECT_TRUE(wholeTexts_.count(text)) << text;
    }
    if (!failed) {
      EXPECT_EQ(told, 0);
    } else if (told == 0) {
      // A refusal the code takes in its stride (memory asked for without a
      // throw) leaves the run whole and untold.
      EXPECT_EQ(results_, whole_) << "a failure must be told";
    } else {
      EXPECT_EQ(told, 1) << "a failure must be told once";
    }
    // The next command runs.
    const int before = nextRuns_;
    frame_->ExecuteCommand(kNextCommand);
    EXPECT_EQ(nextRuns_, before + 1);
  }

  // The runs of the table: the allocations counted once, then each chosen
  // one failed in a run of its own. The points near the end are counted
  // from the run's last pump of the events (the last step's poll), so that
  // memory a first run keeps for the later ones moves none of them.
  void RunTable() {
    long atProgress = -1, atFirstPump = -1, atLastPump = -1;
    int pumps = 0;
    hooked_.atProgressWindow = [&] {
      if (atProgress < 0) atProgress = failing_new::AllocationsHere();
    };
    hooked_.atPump = [&] {
      if (atFirstPump < 0) atFirstPump = failing_new::AllocationsHere();
      atLastPump = failing_new::AllocationsHere();
      ++pumps;
    };
    Run([&] { failing_new::FailNthHere(0); });
    const long total = lastCount_;
    for (const MessageBoxCall& m : hooked_.Shown()) wholeTexts_.insert(m.text.GetString());
    ASSERT_NO_FATAL_FAILURE(ExpectEnded(false));
    const int whole = results_;
    whole_ = whole;
    ASSERT_GT(whole, 0);
    ASSERT_GT(total, 0);
    ASSERT_GT(pumps, 0);
    // The end first: the last allocations after the last pump (the movie
    // is finished among them: each of them when filmed).
    const long tail = total - atLastPump;
    const bool sparse = GetParam().sparse;
    const long tailSpan = sparse ? 8 : 36;
    const long tailStep = sparse ? 3 : GetParam().movie ? 1 : 4;
    for (long k = tail; k >= 1 && k > tail - tailSpan; k -= tailStep) {
      SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(tail) + " after the last pump");
      int seen = 0;
      hooked_.atPump = [&seen, pumps, k] {
        if (++seen == pumps) failing_new::FailNthHere(k);
      };
      RunFailing([] {});
      if (HasFailure()) return;
    }
    // From the start: the first allocations, the progress window's making,
    // the first pump, and a stride over the run.
    std::set<long> chosen = {1, 2, 3, 5, 8};
    if (sparse) chosen = {1, 3};
    for (long at : {atProgress, atFirstPump})
      if (at >= 0)
        for (long d = 1; d <= (sparse ? 2 : 4); ++d) chosen.insert(at + d);
    // (A long filmed run films its frames as the shorter ones do: its run
    // is not strided.)
    const long parts = !sparse ? 16 : GetParam().movie ? 0 : 4;
    for (long n = parts ? total / parts : total; n < total; n += std::max(1L, total / parts)) chosen.insert(n);
    for (const long n : chosen) {
      SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
      RunFailing([n] { failing_new::FailNthHere(n); });
      if (HasFailure()) return;
    }
    // The memory runs out for good a little after the start.
    {
      SCOPED_TRACE("memory short");
      RunFailing([] { failing_new::LeaveBytes(30000); });
    }
    // The next run is whole.
    Run([] {});
    ExpectEnded(false);
    EXPECT_EQ(results_, whole);
  }

  void RunFailing(std::function<void()> arm) {
    const long thrown = failing_new::FailuresThrown();
    Run(std::move(arm));
    ExpectEnded(failing_new::FailuresThrown() != thrown);
  }

  HookedUi hooked_;
  UiServices* previous_ = nullptr;
  CCase* c_ = nullptr;
  CHokyoPattern* decided_ = nullptr;
  CStage4_ManualKekkaDlg* manual_ = nullptr;
  int steps_ = 0;
  CKikaku spec_;
  CString moviePath_;
  CString* savedMoviePath_ = nullptr;
  KeepMovieCompressor keepCompressor_;
  std::function<void()> arm_;
  std::set<std::string> wholeTexts_;
  int results_ = -1;
  int whole_ = -1;
  int nextRuns_ = 0;
  int numbersShown_ = 0;
  long lastCount_ = 0;
};

TEST_P(WorkAllocFailure, EachChosenFailureIsToldOnceAndLeavesNothingUnderWay) { RunTable(); }

INSTANTIATE_TEST_SUITE_P(Works, WorkAllocFailure, ::testing::ValuesIn(kWorks),
                         [](const ::testing::TestParamInfo<WorkRow>& info) {
                           return alloc_rows::RowName(info.param.name);
                         });

}  // namespace
