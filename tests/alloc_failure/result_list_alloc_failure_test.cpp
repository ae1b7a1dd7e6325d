// The result list filled while its memory runs out: one allocation failing
// at each step of a header click that fills the list anew, and memory that
// stays short. The list says so once and keeps the rows it could write,
// each whole; the search's results and the registration stay as they were;
// the next fill, the next tick and the close work.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>

#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::Grid;
using kekka_test::K;
using kekka_test::KekkaCase;

// A search whose first result is registered as A, in the case and on the
// point, as a registration made earlier leaves them.
struct RegisteredA {
  KekkaCase t;
  CRepPoint* held;
  CSpSuberi* a;
  int listed;
  explicit RegisteredA(const cut_section::Grid& grid) : t(grid) {
    held = t.At(1);
    held->SetABC(0);
    t.c()->SetSuberiST1(0, held->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
    a = t.c()->GetSuberiST1(0);
    listed = t.rep()->GetSerialSize();
  }
  // Every point keeps its slot: A on the held one, none elsewhere.
  std::string SlotsChanged() {
    std::string out;
    for (int i = 0; i < t.rep()->GetSerialSize(); ++i) {
      CRepPoint* p = t.rep()->GetSerialAt(i);
      if (p->GetABC() != (p == held ? 0 : -1)) out += std::to_string(i + 1) + " ";
    }
    return out;
  }
  // The rows the grid shows are whole: their values, and the tick of A on
  // the held point's row alone.
  std::string BrokenRows(DialogDriver& d) {
    std::string out;
    CSpreadSheet60& g = Grid(d);
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
      const bool isHeld = t.At(static_cast<int>(r)) == held;
      if (sheet::GetTextStr(g, K::COL_X, r).IsEmpty() || sheet::GetTextStr(g, K::COL_FS, r).IsEmpty() ||
          sheet::GetTextStr(g, K::COL_PR, r).IsEmpty() || sheet::GetTextStr(g, K::COL_A, r) != (isHeld ? "1" : "0") ||
          sheet::GetTextStr(g, K::COL_C, r) != "0")
        out += std::to_string(r) + " ";
    }
    return out;
  }
  // After the list: the case's registration as it was, nothing marked as changed.
  void ExpectCaseAsItWas() {
    EXPECT_EQ(SlotsChanged(), "");
    EXPECT_EQ(t.c()->GetSuberiST1(0), a);
    EXPECT_EQ(t.c()->GetSuberiST1(1), nullptr);
    EXPECT_EQ(t.rep()->GetSerialSize(), listed);
    EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
  }
};

// The next steps in the list, memory short or not: a tick (where a row is
// shown) and the close button.
void TickAndClose(DialogDriver& d) {
  CSpreadSheet60& g = Grid(d);
  if (g.GetMaxRows() >= 2) {
    GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_C, 2);
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_C, 2), "1");
  }
  d.Click(K::IDC_CLOSE);
  EXPECT_TRUE(d.Ended());
}

TEST(ResultListAllocFailure, OneAllocationFailingAtEachStepOfAFillIsToldOnceAndKeepsTheRowsWritten) {
  RegisteredA r(cut_section::Grid{24, 28, 2, 24, 30, 2, 14, 26, 3});
  ASSERT_GE(r.listed, 20);
  int inFill = 0, outside = 0;
  long mostShown = 0;
  bool whole = false;
  for (long k = 1; !whole; ++k) {
    SCOPED_TRACE("allocation " + std::to_string(k));
    const size_t boxes = r.t.Boxes();
    r.t.Run([&](DialogDriver& d) {
      CSpreadSheet60& g = Grid(d);
      ASSERT_EQ(g.GetMaxRows(), r.listed);
      // As after a fill that held nothing: the header click's fill makes
      // every row again.
      g.SetMaxRows(0);
      const long thrown = failing_new::FailuresThrown();
      bool escaped = false;
      failing_new::FailNthHere(k);
      try {
        GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_FS, 0);
      } catch (const std::bad_alloc&) {
        escaped = true;
      }
      failing_new::FailNone();
      whole = failing_new::FailuresThrown() == thrown;
      if (escaped) {
        // Out of memory before or after the fill (the sort, the headings,
        // the picked result): the list's own rows are whole all the same.
        ++outside;
        EXPECT_EQ(r.t.Boxes(), boxes);
      } else if (!whole) {
        ++inFill;
        ASSERT_EQ(r.t.Boxes(), boxes + 1);
        EXPECT_EQ(r.t.Box(boxes), K::kListShortText);
        EXPECT_LT(g.GetMaxRows(), r.listed);
        mostShown = std::max(mostShown, g.GetMaxRows());
      } else {
        EXPECT_EQ(g.GetMaxRows(), r.listed);
      }
      EXPECT_EQ(r.BrokenRows(d), "");
      EXPECT_EQ(r.SlotsChanged(), "");
      // With the memory back, the next fill is whole.
      GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_FS, 0);
      EXPECT_EQ(g.GetMaxRows(), r.listed);
      EXPECT_EQ(r.BrokenRows(d), "");
      TickAndClose(d);
    });
    r.ExpectCaseAsItWas();
    if (HasFatalFailure()) return;
  }
  // Each row the fill makes takes an allocation at least, and a failure at
  // the last row's keeps all the rows before it.
  EXPECT_GT(inFill, r.listed);
  EXPECT_EQ(mostShown, r.listed - 1);
  EXPECT_GT(outside, 0);
}

TEST(ResultListAllocFailure, AListWhoseMemoryStaysShortShowsTheRowsItCanHoldAndGoesOn) {
  RegisteredA r(cut_section::Grid{20, 59, 0.2, 22, 42, 2, 12, 32, 2});
  ASSERT_GE(r.listed, 6000);
  r.t.Run([&](DialogDriver& d) {
    CSpreadSheet60& g = Grid(d);
    g.SetMaxRows(0);
    // Room for the sort and about half the rows, less than a list that ran
    // out keeps free for what follows: it gives back the rows it must.
    failing_new::LeaveBytes(static_cast<long>(r.listed) * 700 + 4L * 1024 * 1024);
    GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_FS, 0);
    ASSERT_EQ(r.t.Boxes(), 1u);
    EXPECT_EQ(r.t.Box(0), K::kListShortText);
    EXPECT_LT(g.GetMaxRows(), r.listed);
    EXPECT_EQ(r.BrokenRows(d), "");
    // Still short: a row picked, a tick and the close.
    if (g.GetMaxRows() >= 3) {
      GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_X, 3);
      EXPECT_EQ(g.GetActiveRow(), 3);
    }
    TickAndClose(d);
    EXPECT_EQ(r.t.Boxes(), 1u);
  });
  failing_new::FailNone();
  r.ExpectCaseAsItWas();
}

}  // namespace
