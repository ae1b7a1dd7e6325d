// The member adjustment table's edit while the memory runs out, each
// allocation of a length typed failing in turn, then OK: the arrangement
// kept is worked out whole (its rows' intervals at the slip those of its
// rows as they stand). Before, an edit whose working out was cut short was
// kept with the intervals of the rows before, which the prints then read.
#include <gtest/gtest.h>

#include <string>

#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/results/syousai_fixture.h"

namespace {

using SY = CStage2_SyousaiDlg;

std::string Bytes(CHokyoPattern& p) {
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  p.Serialize(ar);
  return f.GetBytes();
}

TEST(MemberTableAllocFailure, OkKeepsAnArrangementWorkedOutWholeAfterAnEditCutShort) {
  // Row 1 made 7 m long with the n-th allocation failing (0: none), then OK;
  // whether the arrangement kept is its own working out.
  auto editAndKeep = [](long n, bool& whole) {
    syousai_test::AdjustCase t;
    long made = 0;
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), SY::IDC_GRID);
      made = alloc_rows::RunFailingAt(n, [&] { g.Type(SY::COL_L, 1, "7"); });
      d.OK();
    });
    CHokyoPattern* p = t.Decided();
    const std::string kept = Bytes(*p);
    p->MakeHkKukan(0, t.c());
    whole = Bytes(*p) == kept;
    return made;
  };
  bool whole = false;
  const long total = editAndKeep(0, whole);
  ASSERT_GT(total, 0);
  EXPECT_TRUE(whole);
  for (const long n : alloc_rows::ChosenAllocations(total, 24)) {
    editAndKeep(n, whole);
    EXPECT_TRUE(whole) << "allocation " << n << " of " << total;
  }
}

}  // namespace
