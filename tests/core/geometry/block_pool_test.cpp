// The per-type block pool: a dropped block is the next one made, blocks of
// another size (a derived class) come from the heap, and records made from
// it start from their initialisers as any new object does.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/block_pool.h"
#include "core/stability/devy.h"

namespace {

struct Small {
  int a = 1;
  static void* operator new(std::size_t n) { return BlockPool<Small>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<Small>::Give(p, n); }
};

struct Larger : Small {
  double extra[4] = {};
};

TEST(BlockPool, ADroppedBlockIsTheNextOneMade) {
  Small* first = new Small;
  Small* second = new Small;
  EXPECT_NE(first, second);
  delete first;
  Small* third = new Small;
  EXPECT_EQ(third, first);  // from the free list
  EXPECT_EQ(third->a, 1);
  delete second;
  delete third;
  // A derived class of another size is not pooled: its blocks and the
  // pool's never mix.
  auto* larger = new Larger;
  Small* again = new Small;
  EXPECT_NE(static_cast<void*>(larger), static_cast<void*>(again));
  delete larger;
  delete again;
}

// Each thread has its own free list, and a thread's list goes back to the
// heap when the thread ends, also when the thread only ever gave blocks (the
// sanitizer build's leak check reports a list left behind).
TEST(BlockPool, EachThreadKeepsAndReleasesItsOwnList) {
  Small* fromMain = new Small;
  const std::size_t mainFree = BlockPool<Small>::FreeBlocks();
  std::size_t otherFree = 99;
  std::thread giver([&] {
    const std::size_t before = BlockPool<Small>::FreeBlocks();
    delete fromMain;  // onto this thread's list
    Small* own = new Small;
    EXPECT_EQ(own, fromMain);
    delete own;
    delete new Small;
    otherFree = BlockPool<Small>::FreeBlocks() - before;
  });
  giver.join();
  EXPECT_EQ(otherFree, 1u);
  EXPECT_EQ(BlockPool<Small>::FreeBlocks(), mainFree);
}

// A thread's list stops growing at its limit: a large search's dropped
// blocks beyond it go back to the heap. Blocks of 1 MB: 16 of them fill the
// 16 MB a list holds; of 40 dropped, 24 go to the heap.
struct Huge {
  char bytes[1 << 20];
  static void* operator new(std::size_t n) { return BlockPool<Huge>::Take(n); }
  static void operator delete(void* p, std::size_t n) noexcept { BlockPool<Huge>::Give(p, n); }
};

TEST(BlockPool, AThreadsListHoldsNoMoreThanItsLimit) {
  EXPECT_EQ(BlockPool<Huge>::MaxFreeBlocks(), 16u);
  std::size_t kept = 0;
  std::thread dropper([&] {
    std::vector<Huge*> made;
    for (int i = 0; i < 40; ++i) made.push_back(new Huge);
    for (Huge* h : made) delete h;
    kept = BlockPool<Huge>::FreeBlocks();
  });
  dropper.join();
  EXPECT_EQ(kept, 16u);
}

TEST(BlockPool, PooledRecordsStartAsNew) {
  auto* line = new DEVY;
  line->leftY = 3;
  line->hang = true;
  delete line;
  std::unique_ptr<DEVY> fresh(new DEVY);
  EXPECT_EQ(fresh->leftY, NO_VALUE);
  EXPECT_FALSE(fresh->hang);
  auto* arc = new CArc(CDPoint(1, 2), 3, 0, 1);
  delete arc;
  std::unique_ptr<CArc> next(new CArc);
  EXPECT_EQ(next->m_radius, 0);
  EXPECT_FALSE(next->m_center.IsValidPoint());
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build still reports a record used after it was deleted,
// although its block went to the pool and not back to the heap.
TEST(BlockPoolDeathTest, UseAfterDeleteIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* line = new DEVY;
        delete line;
        volatile double y = line->leftY;
        (void)y;
      },
      "use-after-poison");
}
#endif

}  // namespace
