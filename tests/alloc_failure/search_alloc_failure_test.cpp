// A search whose memory runs out at any one allocation: while the trials are
// filed on their nodes and the results listed (on the calling thread), and
// while a worker computes a centre's trials. Each such run ends with its
// message, no results and the case as it was, and the next run is whole;
// the sanitizers see no trial deleted twice and none lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/stability/ordered_pool.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/alloc_failure/row_name.h"
#include "tests/support/cut_section.h"
#include "tests/support/search_run.h"

namespace {

// The headless UI whose progress windows call a function once, at the first
// step of the bar: the first centre of a search, where the filing starts.
// From there it notes the allocations the thread has made at the end of
// each centre (the progress dialog's cancel poll pumps the messages there).
class SteppedUi : public HeadlessUi {
 public:
  std::function<void()> atFirstStep;
  std::vector<long> centreEnds;

  void PumpMessages() override {
    centreEnds.push_back(failing_new::AllocationsHere());
    HeadlessUi::PumpMessages();
  }

  std::unique_ptr<ProgressWindow> CreateProgressWindow(std::function<void()> onCancel) override {
    return std::make_unique<Window>(HeadlessUi::CreateProgressWindow(std::move(onCancel)), this);
  }

 private:
  class Window : public ProgressWindow {
   public:
    Window(std::unique_ptr<ProgressWindow> inner, SteppedUi* ui) : m_inner(std::move(inner)), m_ui(ui) {}
    void Create(const CRect& normal) override { m_inner->Create(normal); }
    void GetWindowRect(CRect* rc) const override { m_inner->GetWindowRect(rc); }
    void MoveWindow(const CRect& rc) override { m_inner->MoveWindow(rc); }
    void ShowWindow(bool show) override { m_inner->ShowWindow(show); }
    void SetBarRange(int upper) override { m_inner->SetBarRange(upper); }
    void SetBarPos(int pos) override {
      if (m_ui->atFirstStep) {
        m_ui->centreEnds.clear();
        std::exchange(m_ui->atFirstStep, nullptr)();
      }
      m_inner->SetBarPos(pos);
    }
    void SetTexts(const CString& time, const CString& percent) override { m_inner->SetTexts(time, percent); }
    void SetLabels(const CString& caption, const CString& cancel) override { m_inner->SetLabels(caption, cancel); }
    void Destroy() override { m_inner->Destroy(); }

   private:
    std::unique_ptr<ProgressWindow> m_inner;
    SteppedUi* m_ui;
  };
};

class InstalledUi {
 public:
  InstalledUi() : m_previous(&plat::Ui()) { plat::SetUi(&ui); }
  ~InstalledUi() { plat::SetUi(m_previous); }
  InstalledUi(const InstalledUi&) = delete;
  InstalledUi& operator=(const InstalledUi&) = delete;
  SteppedUi ui;

 private:
  UiServices* m_previous;
};

using testutil::SearchRun;
using testutil::SearchWay;

const SearchWay kWays[] = {
    {"circles from records", false, true, false, 3},
    {"circles the general way", false, false, false, 3},
    {"circles on one thread", false, true, false, 1},
    {"circles from records with tracking", false, true, true, 3},
    {"straight lines", true, false, false, 3},
    {"straight lines on one thread", true, false, false, 1},
};

// 2 x 2 centres, radii 14, 17 and 20.
const cut_section::Grid kGrid{24, 26, 2, 24, 26, 2, 14, 20, 3};

// Runs the search with the failure the caller set going; false when no
// allocation failed. A run that failed must have ended out of memory; one
// that went through despite a failure (a pool of threads it did the work of
// itself) must be whole.
bool RunFailing(SearchRun& search, SteppedUi& ui) {
  ui.ClearShown();
  const long thrown = failing_new::FailuresThrown();
  const bool ran = search.Run();
  failing_new::FailNone();
  const bool failed = failing_new::FailuresThrown() != thrown;
  if (!ran) {
    EXPECT_TRUE(failed);
    search.ExpectEndedOutOfMemory(ui);
    return true;
  }
  CRepEngine* e = search.Engine();
  EXPECT_EQ(e->GetTotalSize(), search.Whole());
  EXPECT_FALSE(e->RanOutOfMemory());
  EXPECT_TRUE(ui.Shown().empty());
  e->DeleteResultAll();
  return failed;
}

// The allocations the calling thread makes from the first step of a run:
// up to the end of the last node of its own mesh (the filing of every
// trial), and in all (the contours, the tracking's searches, the list).
struct Allocations {
  long filing = 0;
  long total = 0;
};

Allocations CountAllocations(SearchRun& search, SteppedUi& ui) {
  ui.atFirstStep = [] { failing_new::FailNthHere(0); };
  EXPECT_TRUE(search.Run());
  Allocations counted;
  counted.total = failing_new::AllocationsHere();
  failing_new::FailNone();
  int nodes = 0;
  const CRepMesh* mesh = search.Engine()->GetResultMesh();
  for (int ix = 0; mesh && ix < mesh->GetSizeX(); ++ix)
    for (int iy = 0; iy < mesh->GetSizeY(); ++iy) nodes += mesh->GetRepPoint(ix, iy) != nullptr;
  if (nodes > 0 && nodes <= static_cast<int>(ui.centreEnds.size()))
    counted.filing = ui.centreEnds[static_cast<size_t>(nodes - 1)];
  search.Engine()->DeleteResultAll();
  return counted;
}

class SearchAllocFailure : public ::testing::TestWithParam<SearchWay> {};

// The allocations swept one by one: a search on one thread computes its
// trials between the filings, which repeat the same steps node after node.
constexpr long kDense = 60;

// Fails the first, the second, ... allocation of the calling thread from
// the first node's filing on, each in a run of its own: every one up to the
// end of the filing (its first nodes on one thread), then a few dozen
// spread over the rest of the run.
TEST_P(SearchAllocFailure, EachAllocationOfTheFilingEndsTheRunCleanly) {
  InstalledUi installed;
  SearchRun search(GetParam(), kGrid);
  ASSERT_GT(search.Whole(), 0);
  const Allocations counted = CountAllocations(search, installed.ui);
  ASSERT_GT(counted.filing, 0);
  ASSERT_GE(counted.total, counted.filing);
  const long dense = std::min(counted.filing, kDense);
  const long step = std::max(1L, (counted.total - dense) / 40);
  for (long n = 1; n <= counted.total; n += n < dense ? 1 : step) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(counted.total));
    installed.ui.atFirstStep = [n] { failing_new::FailNthHere(n); };
    RunFailing(search, installed.ui);
    if (HasFailure()) break;
  }
  // The program goes on: the next run is whole.
  EXPECT_TRUE(search.Run());
  EXPECT_EQ(search.Engine()->GetTotalSize(), search.Whole());
}

// Fails the first, the second, ... allocation a worker makes in the item of
// one node, until the item passes every one.
TEST_P(SearchAllocFailure, EachAllocationOfAWorkersItemEndsTheRunCleanly) {
  const SearchWay& way = GetParam();
  if (way.threads < 2) GTEST_SKIP() << "no workers";
  InstalledUi installed;
  SearchRun search(way, kGrid);
  ASSERT_GT(search.Whole(), 0);
  // The last centre of the grid; the second line node.
  const int target = way.lines ? 1 : 3;
  long n = 1;
  std::atomic<bool> armed{false};
  OrderedPool::SetItemProbeForTests([&](int item) {
    // Every item starts with no failure waiting but the target's.
    failing_new::FailNthHere(item == target && armed.exchange(false) ? n : 0);
  });
  for (; n < 5000; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    armed = true;
    if (!RunFailing(search, installed.ui) || HasFailure()) break;
  }
  OrderedPool::SetItemProbeForTests({});
  EXPECT_LT(n, 5000);
  EXPECT_TRUE(search.Run());
  EXPECT_EQ(search.Engine()->GetTotalSize(), search.Whole());
}

INSTANTIATE_TEST_SUITE_P(Ways, SearchAllocFailure, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<SearchWay>& info) {
                           return alloc_rows::RowName(info.param.what);
                         });

}  // namespace
