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
#include "tests/support/stored_with.h"

namespace {

const char* const kOutOfMemory =
    "メモリが不足したため、計算を中止しました。\n中心点の範囲・ピッチ、半径の範囲を見直してください。";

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

std::string CaseRecord(CCase* c) {
  return testutil::StoredWith([&](CArchive& ar) { c->Serialize(ar); });
}

TEST(SearchMemory, AFailedAllocationOnAWorkerEndsTheRunNotTheProgram) {
  struct Way {
    const char* what;
    bool lines;
    bool path;
  };
  for (const Way& way : {Way{"circles from records", false, true}, Way{"circles the general way", false, false},
                         Way{"straight lines", true, false}}) {
    SCOPED_TRACE(way.what);
    plat::ScopedHeadlessUi ui;
    cut_section::Section s{cut_section::Grid{24, 40, 2, 24, 44, 2, 14, 26, 3}};
    if (way.lines) cut_section::LineSearch(s);
    CRepEngine* e = s.Engine();
    const bool pathWas = circle::PathEnabled();
    circle::SetPathEnabled(way.path);
    const int threadsWere = SearchThreadSetting();
    SetSearchThreads(4);
    auto run = [&] { return way.lines ? e->CalcLineLoop(nullptr, s.c.get()) : e->CalcLoop(nullptr, s.c.get()); };
    // A whole run first; its results deleted, the case is as a run leaves
    // it without results.
    ASSERT_TRUE(run());
    const int whole = e->GetTotalSize();
    ASSERT_GT(whole, 0);
    e->DeleteResultAll();
    const std::string before = CaseRecord(s.c.get());
    {
      InjectedFailure failure(way.lines ? 1 : 7);
      EXPECT_FALSE(run());
      EXPECT_FALSE(failure.armed.load());
    }
    EXPECT_TRUE(e->RanOutOfMemory());
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, kOutOfMemory);
    // No results, no working slip: the case as before the run.
    EXPECT_EQ(e->GetResultMesh(), nullptr);
    EXPECT_EQ(e->GetChildMesh(), nullptr);
    EXPECT_EQ(e->GetTotalSize(), 0);
    EXPECT_EQ(e->GetSerialSize(), 0);
    EXPECT_EQ(s.c->GetSuberiRep(), nullptr);
    EXPECT_TRUE(CaseRecord(s.c.get()) == before);
    // The program goes on: the next run is whole.
    EXPECT_TRUE(run());
    EXPECT_FALSE(e->RanOutOfMemory());
    EXPECT_EQ(e->GetTotalSize(), whole);
    EXPECT_EQ(ui->Shown().size(), 1u);
    SetSearchThreads(threadsWere);
    circle::SetPathEnabled(pathWas);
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
