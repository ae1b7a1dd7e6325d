// The section's lines marked for the labels while the memory runs out, each
// allocation of a marked drawing failing in turn: the mark ends with the
// drawing however the drawing ends, and the next one is marked whole.
// Before, the mark's end kept its run of lines in a destructor that could
// run out of memory itself, which ended the program.
#include <gtest/gtest.h>

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "platform/core/recording_dc.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/support/view_fixture.h"

namespace {

TEST(SectionMarkAllocFailure, AMarkedDrawingEndsWhereverTheMemoryRunsOut) {
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 30, 40, 0, 400, 300);
  // A new drawing's labels with the section's lines drawn marked, the n-th
  // allocation failing (0: none); how many section lines the labels hold.
  size_t marked = 0;
  auto draw = [&](long n) {
    CViewLabelScope labels(&view);
    const long made = alloc_rows::RunFailingAt(n, [&] {
      CSectionLinesMark section(&dc);
      for (int i = 0; i < 12; ++i) {
        dc.MoveTo(0, 10 + 20 * i);
        dc.LineTo(400, 20 + 20 * i);
      }
    });
    const CViewLabels* kept = ViewLabelsOf(&dc);
    marked = kept != nullptr ? kept->SectionLines().size() : 0;
    return made;
  };
  const long total = draw(0);
  ASSERT_GT(total, 0);
  const size_t whole = marked;
  EXPECT_EQ(whole, 12u);
  for (long n = 1; n <= total; ++n) {
    draw(n);
    EXPECT_LE(marked, whole) << "allocation " << n;
  }
  draw(0);
  EXPECT_EQ(marked, whole);
}

}  // namespace
