// A search larger than memory: the estimate of its stored trials before it
// runs, and a failed allocation inside a run (on a search worker or on the
// calling thread) that ends the run with a message and leaves the case with
// no results, never the program.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>

#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/ordered_pool.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/archive.h"
#include "platform/core/memory_limit.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"
#include "tests/support/memory_files.h"
#include "tests/support/search_run.h"
#include "tests/support/test_util.h"

namespace {

// The trials a setting may store: the valid centres times the radii of a centre.
TEST(SearchMemory, TheEstimateCountsCentresTimesRadii) {
  // 40 x 40 centres, 20 radii (12 .. 31 by 1): 32,000 trials.
  cut_section::Section full;
  EXPECT_EQ(full.Engine()->EstimateSearchTrials(full.c.get()), 40LL * 40 * 20);
  // x 24 .. 32 by 2: 5 columns; y 24 .. 44 by 2: 11 rows; r 14 .. 26 by 3:
  // 14, 17, 20, 23, 26, 5 radii; 5 x 11 x 5 = 275.
  cut_section::Section small{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
  EXPECT_EQ(small.Engine()->EstimateSearchTrials(small.c.get()), 275);
  // A restriction polygon leaves only the centres inside it: the square
  // 23.5 .. 28.5 holds x 24, 26, 28 and y 24, 26, 28, 9 centres: 45 trials.
  CArcSetRadius* set = small.Engine()->GetArcSet(0);
  for (const auto& p : {CDPoint(23.5, 23.5), CDPoint(28.5, 23.5), CDPoint(28.5, 28.5), CDPoint(23.5, 28.5)})
    set->m_Poly.Add(p.x, p.y);
  set->m_bUsePoly = 1;
  set->SetFlagByPoly();
  EXPECT_EQ(small.Engine()->EstimateSearchTrials(small.c.get()), 45);
  // The mesh: 400 x 400 centres and 20 radii, 3.2 million trials.
  cut_section::Section fine{cut_section::Grid{20, 59.9, 0.1, 22, 61.9, 0.1, 12, 31, 1}};
  EXPECT_EQ(fine.Engine()->EstimateSearchTrials(fine.c.get()), 400LL * 400 * 20);
}

TEST(SearchMemory, ASearchThatWillNotFitIsAskedAbout) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section s{cut_section::Grid{20, 59.9, 0.1, 22, 61.9, 0.1, 12, 31, 1}};
  CRepEngine* e = s.Engine();
  {
    // 3.2 million trials of 3 KB: 9,830,400,000 bytes = 9.2 GB, under a
    // limit of 1.2 GB (1,288,490,189 bytes).
    plat::ScopedUsableMemory limit(1288490189ULL);
    ui->ScriptAnswers({IDCANCEL, IDOK});
    EXPECT_FALSE(e->ConfirmSearchSize(s.c.get()));
    EXPECT_TRUE(e->ConfirmSearchSize(s.c.get()));
    ASSERT_EQ(ui->Shown().size(), 2u);
    EXPECT_EQ(ui->Shown()[0].text,
              "この計算で保存される試行すべり面は最大 3200000 個で、約 9.2 GB のメモリが必要です（1個あたり約 3 KB）。\n"
              "使用できるメモリは約 1.2 GB です。\n\nメモリが不足すると計算は中断されます。計算を開始しますか？");
    EXPECT_EQ(ui->Shown()[0].type & MB_OKCANCEL, static_cast<UINT>(MB_OKCANCEL));
  }
  // With 16 GB it fits and nothing is asked; two runs kept need twice.
  plat::ScopedUsableMemory limit(16ULL << 30);
  EXPECT_TRUE(e->ConfirmSearchSize(s.c.get()));
  EXPECT_EQ(ui->Shown().size(), 2u);
  ui->ScriptAnswers({IDCANCEL});
  EXPECT_FALSE(e->ConfirmSearchSize(s.c.get(), 2));
  EXPECT_EQ(ui->Shown().size(), 3u);
}

// The memory the question tells is what the container leaves: its limit
// less what its processes hold, under what the machine has available.
TEST(SearchMemory, TheQuestionTellsTheRoomTheContainerLeaves) {
  plat::ScopedHeadlessUi ui;
  cut_section::Section s{cut_section::Grid{20, 59.9, 0.1, 22, 61.9, 0.1, 12, 31, 1}};
  testutil::ScratchDir root;
  // A version 2 container of 4 GiB with 1 GiB in use, on a machine with
  // 10 GiB available: 4 - 1 = 3 GiB.
  testutil::WriteFiles(root.Path(), testutil::With(testutil::Machine(), {{"sys/fs/cgroup/memory.max", "4294967296\n"},
                                                                         {"sys/fs/cgroup/memory.current", "1073741824\n"}}));
  plat::ScopedMemoryFolder folder(root.Path().string());
  ui->ScriptAnswers({IDCANCEL});
  EXPECT_FALSE(s.Engine()->ConfirmSearchSize(s.c.get()));
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_NE(ui->Shown()[0].text.Find("使用できるメモリは約 3.0 GB です。"), -1) << ui->Shown()[0].text.str();
}

// Throws a failed allocation the first time a worker starts item `at`.
struct InjectedFailure {
  std::atomic<bool> armed{true};
  explicit InjectedFailure(int at) {
    OrderedPool::SetItemProbeForTests([this, at](int item) {
      if (item == at && armed.exchange(false)) throw std::bad_alloc();
    });
  }
  ~InjectedFailure() { OrderedPool::SetItemProbeForTests({}); }
};

TEST(SearchMemory, AFailedAllocationOnAWorkerEndsTheRunNotTheProgram) {
  using testutil::SearchWay;
  for (const SearchWay& way : {SearchWay{"circles from records", false, true, false, 4},
                               SearchWay{"circles the general way", false, false, false, 4},
                               SearchWay{"straight lines", true, false, false, 4}}) {
    SCOPED_TRACE(way.what);
    plat::ScopedHeadlessUi ui;
    testutil::SearchRun search(way, cut_section::Grid{24, 40, 2, 24, 44, 2, 14, 26, 3});
    ASSERT_GT(search.Whole(), 0);
    {
      InjectedFailure failure(way.lines ? 1 : 7);
      EXPECT_FALSE(search.Run());
      EXPECT_FALSE(failure.armed.load());
    }
    search.ExpectEndedOutOfMemory(*ui);
    // The program goes on: the next run is whole.
    EXPECT_TRUE(search.Run());
    EXPECT_FALSE(search.Engine()->RanOutOfMemory());
    EXPECT_EQ(search.Engine()->GetTotalSize(), search.Whole());
    EXPECT_EQ(ui->Shown().size(), 1u);
  }
}

// A worker's item that throws hands its exception to the caller's wait.
TEST(SearchMemory, AWorkerFailureReachesTheCaller) {
  OrderedPool pool(20, 3, [](int, int item) {
    if (item == 5) throw std::bad_alloc();
  });
  for (int k = 0; k < 5; ++k) EXPECT_NO_THROW(pool.Wait(k));
  EXPECT_THROW(pool.Wait(5), std::bad_alloc);
  EXPECT_THROW(ForEachOnSearchThreads(64, true, [](int k) {
                 if (k == 40) throw std::bad_alloc();
               }),
               std::bad_alloc);
}

}  // namespace
