// Registering slip surfaces A, B and C from the result list: the ticks,
// what the register button writes into the case, its refusals, and the
// close button's (and Escape's) return to the marks of the opening.
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::Grid;
using kekka_test::K;
using kekka_test::KekkaCase;

CString KekkaCell(DialogDriver& d, long col, long row) { return sheet::GetTextStr(kekka_test::Grid(d), col, row); }

TEST(EnkoKekkaRegister, TicksMoveAAndBAndTheButtonStoresEachSlipWithItsValues) {
  KekkaCase t;
  CRepPoint* first = t.At(1);
  CRepPoint* second = t.At(2);
  const int result = t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    g.Click(K::COL_A, 1);
    g.Click(K::COL_A, 2);
    // Ticking A on a second row moves A there.
    EXPECT_EQ(KekkaCell(d, K::COL_A, 1), "0");
    EXPECT_EQ(KekkaCell(d, K::COL_A, 2), "1");
    // B on the row that holds A moves that result from A to B.
    g.Click(K::COL_B, 2);
    EXPECT_EQ(KekkaCell(d, K::COL_A, 2), "0");
    EXPECT_EQ(KekkaCell(d, K::COL_B, 2), "1");
    EXPECT_EQ(second->GetABC(), 1);
    g.Click(K::COL_A, 1);
    d.Click(K::IDC_REGISTER);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(t.Boxes(), 0u);
  ASSERT_NE(t.c()->GetSuberiST1(0), nullptr);
  ASSERT_NE(t.c()->GetSuberiST1(1), nullptr);
  EXPECT_EQ(t.c()->GetSuberiST1(2), nullptr);
  EXPECT_EQ(t.c()->GetRegFs(0, 0), first->GetFs(0));
  EXPECT_EQ(t.c()->GetRegFs(1, 0), first->GetFs(1));
  EXPECT_EQ(t.c()->GetRegPr(0, 1), second->GetPr(0));
  EXPECT_EQ(t.c()->GetRegPr(1, 1), second->GetPr(1));
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}

TEST(EnkoKekkaRegister, ATemporaryCaseStoresItsValuesUnderTheTemporaryCode) {
  KekkaCase t;
  t.c()->SetModel(1);
  CRepPoint* p = t.At(1);
  t.Run([&](DialogDriver& d) {
    GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_A, 1);
    d.Click(K::IDC_REGISTER);
  });
  EXPECT_EQ(t.c()->GetRegFs(2, 0), p->GetFs(0));
  EXPECT_EQ(t.c()->GetRegPr(2, 0), p->GetPr(0));
}

TEST(EnkoKekkaRegister, SeracWithEarthquakeRegistersOneResultAsAAndB) {
  KekkaCase t;
  t.c()->SetKohoType(3);
  CRepPoint* p = t.At(2);
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    g.Click(K::COL_B, 2);
    EXPECT_EQ(KekkaCell(d, K::COL_A, 2), "1");
    EXPECT_EQ(KekkaCell(d, K::COL_B, 2), "1");
    d.Click(K::IDC_REGISTER);
  });
  CSpSuberi* a = t.c()->GetSuberiST1(0);
  CSpSuberi* b = t.c()->GetSuberiST1(1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  ASSERT_EQ(a->GetSize(), b->GetSize());
  for (int i = 0; i < a->GetSize(); ++i) {
    EXPECT_EQ(a->GetAt(i)->x, b->GetAt(i)->x);
    EXPECT_EQ(a->GetAt(i)->y, b->GetAt(i)->y);
  }
  for (int cs : {0, 1}) {
    EXPECT_EQ(t.c()->GetRegFs(cs, 1), p->GetFs(cs));
    EXPECT_EQ(t.c()->GetRegPr(cs, 1), p->GetPr(cs));
  }
}

TEST(EnkoKekkaRegister, RefusalsWriteNothing) {
  struct Case {
    const char* box;
    int method, quake;
    std::function<void(KekkaCase&)> before;
    std::function<void(GridDriver&)> ticks;
  };
  const Case cases[] = {
      {"登録のチェックマークを ON にしてください。", 0, 1, {}, {}},
      {"円弧Aの登録が必要です。", 3, 1, {},
       [](GridDriver& g) {
         g.Click(K::COL_A, 1);  // both cells
         g.Click(K::COL_A, 1);  // A off: the result keeps B
       }},
      // A result registered as B from an earlier list, without earthquake.
      {"常時または仮設の場合は登録Aのチェックマークを ON にしてください。", 3, 0,
       [](KekkaCase& t) { t.At(1)->SetABC(1); }, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.box);
    KekkaCase t;
    t.c()->SetKohoType(k.method);
    t.c()->SetQuake(k.quake);
    if (k.before) k.before(t);
    const int result = t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), K::IDC_GRID);
      if (k.ticks) k.ticks(g);
      d.Click(K::IDC_REGISTER);
      EXPECT_FALSE(d.Ended());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(t.Box(0), k.box);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.c()->GetSuberiST1(i), nullptr);
    EXPECT_EQ(t.c()->GetRegFs(0, 0), NO_VALUE);
    EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
  }
}

// A registered A at the opening, a new tick, then the close button or
// Escape: the marks of the opening come back and the case keeps its A.
TEST(EnkoKekkaRegister, CloseAndEscapeGiveBackTheMarksOfTheOpening) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "閉じる");
    KekkaCase t;
    CRepPoint* held = t.At(1);
    held->SetABC(0);
    t.c()->SetSuberiST1(0, held->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
    CSpSuberi* a = t.c()->GetSuberiST1(0);
    const int result = t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), K::IDC_GRID);
      EXPECT_EQ(KekkaCell(d, K::COL_A, 1), "1");
      g.Click(K::COL_A, 2);
      g.Click(K::COL_C, 3);
      EXPECT_EQ(held->GetABC(), -1);
      if (escape) d.Cancel();
      else d.Click(K::IDC_CLOSE);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(held->GetABC(), 0);
    EXPECT_EQ(t.At(2)->GetABC(), -1);
    EXPECT_EQ(t.At(3)->GetABC(), -1);
    EXPECT_EQ(t.c()->GetSuberiST1(0), a);
    EXPECT_EQ(t.c()->GetSuberiST1(2), nullptr);
    EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
  }
}

}  // namespace
