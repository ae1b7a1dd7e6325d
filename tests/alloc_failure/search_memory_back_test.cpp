// Searches whose memory runs out, one after the other in one process: each
// gives back what it took as it ends. The free lists of small records that
// the calling thread and the search threads fill while a search runs (its
// dropped slices, trial surfaces and points) are empty again after the run,
// failed, so failed runs cannot pile up memory until an open or a save finds
// none; the next run is whole. A whole run leaves them to the next run.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "core/stability/ordered_pool.h"
#include "core/stability/rep_engine.h"
#include "core/stability/search_threads.h"
#include "platform/core/ui.h"
#include "tests/support/cut_section.h"
#include "tests/support/search_run.h"

namespace {

using testutil::SearchRun;
using testutil::SearchWay;

const SearchWay kWaysBack[] = {
    {"circles from records", false, true, false, 3},
    {"circles the general way", false, false, false, 3},
    {"circles from records with tracking", false, true, true, 3},
    {"straight lines", true, false, false, 3},
};

// 2 x 2 centres, radii 14, 17 and 20.
const cut_section::Grid kGridBack{24, 26, 2, 24, 26, 2, 14, 20, 3};

TEST(SearchMemoryBack, RepeatedFailedSearchesGiveTheirMemoryBack) {
  for (const SearchWay& way : kWaysBack) {
    SCOPED_TRACE(way.what);
    plat::ScopedHeadlessUi ui;
    SearchRun search(way, kGridBack);
    ASSERT_GT(search.Whole(), 0);
    // The last centre (the second line node) fails on its worker, after the
    // workers have computed and dropped the trials of the items before it.
    const int target = way.lines ? 1 : 3;
    OrderedPool::SetItemProbeForTests([target](int item) {
      if (item == target) throw std::bad_alloc();
    });
    for (int run = 1; run <= 4; ++run) {
      SCOPED_TRACE("failed run " + std::to_string(run));
      ui->ClearShown();
      EXPECT_FALSE(search.Run());
      search.ExpectEndedOutOfMemory(*ui);
      EXPECT_EQ(SearchListBytes(), 0u);
    }
    OrderedPool::SetItemProbeForTests({});
    ui->ClearShown();
    EXPECT_TRUE(search.Run());
    EXPECT_EQ(search.Engine()->GetTotalSize(), search.Whole());
    // The whole run leaves what it dropped to the next run, within the bound.
    EXPECT_LE(SearchListBytes(), kSearchMemoryKept) << "after the next whole run";
  }
}

// A whole run keeps the records it dropped on the threads' lists for the
// next run to take (without fresh pages); a failed run after it gives them
// back, and so does the next whole run's failure past the search itself.
TEST(SearchMemoryBack, AWholeSearchLeavesItsListsToTheNext) {
  for (const SearchWay& way : kWaysBack) {
    SCOPED_TRACE(way.what);
    plat::ScopedHeadlessUi ui;
    SearchRun search(way, kGridBack);
    ASSERT_GT(search.Whole(), 0);
    ASSERT_TRUE(search.Run());
    const std::size_t kept = SearchListBytes();
    EXPECT_GT(kept, 0u);
    EXPECT_LE(kept, kSearchMemoryKept);
    // Within the bound it stays; past a bound it goes back.
    KeepSearchMemoryForNext(kSearchMemoryKept);
    EXPECT_EQ(SearchListBytes(), kept);
    KeepSearchMemoryForNext(kept - 1);
    EXPECT_EQ(SearchListBytes(), 0u);
    ASSERT_TRUE(search.Run());
    EXPECT_GT(SearchListBytes(), 0u);
    OrderedPool::SetItemProbeForTests([](int item) {
      if (item == 1) throw std::bad_alloc();
    });
    EXPECT_FALSE(search.Run());
    OrderedPool::SetItemProbeForTests({});
    EXPECT_EQ(SearchListBytes(), 0u);
  }
}

}  // namespace
