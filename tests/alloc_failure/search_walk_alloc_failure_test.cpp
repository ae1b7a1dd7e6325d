// The walks over a large result mesh when the pool of search threads cannot
// be had for want of memory: the calling thread does every item, once, and
// a mesh is still deleted whole (its deletion is the clean-up after a failed
// search and must not fail itself).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/search_threads.h"
#include "tests/alloc_failure/failing_new.h"

namespace {

class FourThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    m_was = SearchThreadSetting();
    SetSearchThreads(4);
  }
  void TearDown() override {
    failing_new::FailNone();
    SetSearchThreads(m_was);
  }

 private:
  int m_was = 0;
};

TEST_F(FourThreads, AWalkWhosePoolCannotBeHadRunsEveryItemOnceHere) {
  constexpr int kItems = 300;
  std::vector<std::atomic<int>> runs(kItems);
  const long thrown = failing_new::FailuresThrown();
  // The pool's first allocation fails.
  failing_new::FailNthHere(1);
  ForEachOnSearchThreads(kItems, true, [&](int k) { runs[static_cast<size_t>(k)].fetch_add(1); });
  failing_new::FailNone();
  EXPECT_EQ(failing_new::FailuresThrown(), thrown + 1);
  for (int k = 0; k < kItems; ++k) EXPECT_EQ(runs[static_cast<size_t>(k)].load(), 1) << "item " << k;
}

// A mesh of 16 x 16 nodes (deleted on the search threads), each node with a
// trial, deleted while the first, second, ... allocation of this thread
// fails.
TEST_F(FourThreads, ALargeMeshIsDeletedWholeWhenItsThreadsCannotBeHad) {
  for (long n = 1; n <= 3; ++n) {
    auto mesh = std::make_unique<CRepMesh>(16, 16);
    for (int ix = 0; ix < 16; ++ix)
      for (int iy = 0; iy < 16; ++iy) {
        CRepPoint* node = CRepPoint::CreateRepPoint(0);
        node->AddChild(CRepPoint::CreateRepPoint(0));
        mesh->SetRepPoint(ix, iy, node);
      }
    failing_new::FailNthHere(n);
    mesh.reset();
    failing_new::FailNone();
  }
}

}  // namespace
