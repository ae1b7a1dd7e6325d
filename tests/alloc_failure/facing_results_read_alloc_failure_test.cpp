// A facing check's results read while the memory runs out, one allocation
// failing at each step of the read: the array keeps its own results or
// holds those read, whole, and none is deleted twice. Before, the results
// read changed hands one by one, and memory that ran out midway left both
// arrays holding some of them (the project's open deleted them twice).
#include <gtest/gtest.h>

#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/facing/facing_test_util.h"

namespace {

using facingtest::NV;

// Cast-in-place frames over 3 spans of 2.0 m both ways, one member row.
struct Frames : facingtest::AllowableCastFrame {
  CHanResultWaku* Result() {
    auto* r = new CHanResultWaku;
    r->SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = 1;
    facingtest::Grid(r->m_ResWaku, 3, 2.0, 0.0, 0.0);
    r->m_ResWaku.SetDataWaku(&j.m_Waku.m_AryWaku, 2);
    return r;
  }
};

TEST(FacingResultsReadAllocFailure, EachAllocationFailingLeavesTheArrayWholeAndDeletesNothingTwice) {
  constexpr int kVersion = 1209;  // the version the program writes
  constexpr int kStored = 8;      // more than an array of one holds room for
  Frames f;
  CHanResultArray written;
  written.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, -1, NV);
  for (int i = 0; i < kStored; ++i) written.Add(f.Result());
  written.CalcOne(2, 0, 0);
  const std::string block = facingtest::Store(written, kVersion);
  // The read into an array holding one result of its own, the n-th
  // allocation failing (0: none).
  auto readFailingAt = [&](long n) {
    CHanResultArray a;
    a.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr, -1, NV, -1, NV);
    CHanResult* own = f.Result();
    a.Add(own);
    const long made = alloc_rows::RunFailingAt(n, [&] {
      CMemFile file(block);
      CArchive ar(&file, CArchive::load);
      a.Serialize(ar, kVersion);
    });
    EXPECT_TRUE((a.GetSize() == 1 && a.GetAt(0) == own) || a.GetSize() == kStored)
        << "allocation " << n << ": " << a.GetSize() << " results";
    return made;
  };
  const long total = readFailingAt(0);
  ASSERT_GT(total, 0);
  for (long n = 1; n <= total; ++n) readFailingAt(n);
}

}  // namespace
