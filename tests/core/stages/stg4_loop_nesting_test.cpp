// One search at a time in the engine itself. While a stage-4 loop runs, its
// progress poll lets the waiting events through; a loop or a search started
// from them (as a second 計算開始 on the manual window did when its 計算中 had
// been closed) is refused before it touches anything: the running loop keeps
// its one progress dialog to the end, and every step ends as when nobody
// pressed anything.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using stg4_loop::LoopCase;

// What a step of the simple check ends with.
struct Step {
  double level;
  int members;
  double minFs;
  bool interrupted;
  bool operator==(const Step&) const = default;
};

std::vector<Step> Steps(LoopCase& lc) {
  std::vector<Step> out;
  for (int k = 0; k < lc.e->GetDanSize(0); ++k) {
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 0);
    out.push_back({s->Hyoukou, s->HkCount, s->MinFs, s->ResultMesh && s->ResultMesh->IsInterrupt()});
  }
  return out;
}

// Runs f from the n-th message pump on (n >= 1).
void AtPump(HeadlessUi& ui, int n, std::function<void()> f) {
  ui.PostEvent([&ui, n, f] {
    if (n <= 1) f();
    else AtPump(ui, n - 1, f);
  });
}

struct Start {
  const char* name;
  std::function<void(LoopCase&)> start;
};

// Each started from the events of the running simple check, in its second
// step's search (the first step takes the opening pump and nine centres).
const Start kStarts[] = {
    {"TheSameLoopAgain", [](LoopCase& lc) { lc.e->CalcLoopEasy(nullptr, lc.c); }},
    {"TheBasicLoop", [](LoopCase& lc) { lc.e->CalcLoopBasic(nullptr, lc.c); }},
    {"TheAutomaticLoop", [](LoopCase& lc) { lc.e->CalcLoopAuto(nullptr, lc.c); }},
    {"ASearchOfTheLoopsEngine", [](LoopCase& lc) { lc.e->GetRepEngine()->CalcLoop(nullptr, lc.c); }},
    {"ASharedProgressDialog",
     [](LoopCase&) {
       if (CArcSetRadius::CreateProgressDlg(5)) CArcSetRadius::DestroyProgressDlg();
     }},
};

class Stg4LoopNesting : public ::testing::TestWithParam<int> {};

TEST_P(Stg4LoopNesting, ASecondStartDuringALoopIsRefusedAndTheLoopEndsAsUndisturbed) {
  const Start& row = kStarts[GetParam()];
  std::vector<Step> reference;
  {
    plat::ScopedHeadlessUi ui;
    LoopCase lc;
    lc.e->SetCurSyousa(0);
    lc.e->CalcLoopEasy(nullptr, lc.c);
    reference = Steps(lc);
  }
  ASSERT_EQ(reference.size(), 6u);
  for (const Step& s : reference) ASSERT_NE(s.minFs, NO_VALUE);

  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->SetCurSyousa(0);
  bool given = false, underWay = false;
  AtPump(*ui, 1 + 9 + 3, [&] {
    given = true;
    underWay = CArcSetRadius::IsRunUnderWay();
    row.start(lc);
  });
  lc.e->CalcLoopEasy(nullptr, lc.c);
  ASSERT_TRUE(given);
  EXPECT_TRUE(underWay);
  EXPECT_EQ(Steps(lc), reference);
  // The loop's one progress dialog, shown to its end and closed then.
  ASSERT_EQ(ui->ProgressCount(), 1);
  EXPECT_TRUE(ui->Progress(0).destroyed);
  EXPECT_EQ(CArcSetRadius::m_pProgressDlg, nullptr);
  EXPECT_FALSE(CArcSetRadius::IsRunUnderWay());
  EXPECT_EQ(CArcSetRadius::m_levLimitTop, NO_VALUE);
  EXPECT_EQ(CArcSetRadius::m_levLimitBtm, NO_VALUE);
  EXPECT_TRUE(ui->Shown().empty()) << ui->Shown().front().text.GetString();
}

INSTANTIATE_TEST_SUITE_P(EveryStart, Stg4LoopNesting, ::testing::Range(0, static_cast<int>(std::size(kStarts))),
                         [](const ::testing::TestParamInfo<int>& info) { return kStarts[info.param].name; });

// Once a loop has ended, the next one starts: the refusal holds only while
// one runs.
TEST(Stg4LoopNestingAfter, ALoopAfterAnotherRunsWhole) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->SetCurSyousa(0);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  const std::vector<Step> first = Steps(lc);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  EXPECT_EQ(Steps(lc), first);
  EXPECT_EQ(ui->ProgressCount(), 2);
}

}  // namespace TALUSK_UNITY_ID
