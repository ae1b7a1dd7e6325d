// The row-list bookkeeping of a reinforcement pattern: order, use flags,
// deletion, lengths and totals, bounds, packs, and the sort keys of the
// stage-2 result list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "platform/core/ui.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

// A row whose head is at (x, y), running horizontally length to the right.
CHokyozai* Row(double x, double y, double length, double spacing = 1.5) {
  // The row is made on the heap and handed to a pattern's Add; the tests never delete one
  // themselves, so it must not be put into two patterns.
  auto* r = new CHokyozai;
  r->SetTopBottom(CDPoint(x, y), CDPoint(x + length, y));
  r->SetSuiheiKankaku(spacing);
  return r;
}

// Reads the heads in list order, so one comparison checks a whole sort; this works because the
// sorting test gives each row its own x.
std::vector<double> TopsX(const CHokyoPattern& p) {
  std::vector<double> xs;
  for (int i = 0; i < p.GetSize(); ++i) xs.push_back(p.GetTopPoint(i).x);
  return xs;
}

}  // namespace

// The flag turns round only the order among equal heights: the row at height 9 leads both times,
// followed by x = 0, 1, 3 with false and 3, 1, 0 with true. Without the 1e-9 tolerance the row at
// x = 3, higher by 5e-10, would come before 0 and 1 in the first sort.
TEST(HokyoPatternRows, SortHighestFirstWithTiesByX) {
  CHokyoPattern p;
  p.Add(Row(1, 5, 3));
  p.Add(Row(2, 9, 3));
  p.Add(Row(3, 5 + 5e-10, 3));  // the same height as the first within 1e-9
  p.Add(Row(0, 5, 3));
  p.Sort(false);
  EXPECT_EQ(TopsX(p), (std::vector<double>{2, 0, 1, 3}));
  p.Sort(true);
  EXPECT_EQ(TopsX(p), (std::vector<double>{2, 3, 1, 0}));
  p.Reverse();
  EXPECT_EQ(TopsX(p), (std::vector<double>{0, 1, 3, 2}));
  // Four rows, so index 4 is the first one past the end. A bad index yields a null pointer or
  // NO_VALUE, which callers must test for.
  EXPECT_EQ(p.GetHokyozaiPtr(4), nullptr);
  EXPECT_EQ(p.GetHokyozaiPtr(-1), nullptr);
  EXPECT_EQ(p.GetLength(9), NO_VALUE);
}

TEST(HokyoPatternRows, UseFlagsAndLevels) {
  CHokyoPattern p;
  // Heads at heights 10, 9, 8 and 7, from the top down.
  for (int i = 0; i < 4; ++i) p.Add(Row(i, 10 - i, 3));
  CUIntArray excluded;
  excluded.Add(1);
  excluded.Add(7);  // outside the rows: ignored
  // The first three rows are taken into use, less index 1. The use count stays at the 3 asked for,
  // although only two rows end up flagged.
  p.SetUseFlag(3, &excluded);
  EXPECT_EQ(p.GetUseCount(), 3);
  std::vector<int> use;
  for (int i = 0; i < 4; ++i) use.push_back(p.GetHokyozaiPtr(i)->GetUse());
  EXPECT_EQ(use, (std::vector<int>{1, 0, 1, 0}));
  p.SetUseFlag2(2, 0, nullptr, 0);
  EXPECT_EQ(p.GetUseFlag2(2), 0);
  EXPECT_EQ(p.GetDansuuUse(), 3);
  // Counts the heads at or above the level: 10, 9 and 8 for level 8.0, so a head exactly on the
  // level is included.
  EXPECT_EQ(p.LevelToNum(8.0), 3);
  EXPECT_EQ(p.LevelToNum(10.5), 0);
  EXPECT_EQ(p.LevelToNum(-1.0), 4);
}

TEST(HokyoPatternRows, DeleteLowersUseCountAndRowNumber) {
  plat::ScopedHeadlessUi ui;
  CHokyoPattern p;
  p.Add(Row(0, 10, 3));
  p.Add(Row(1, 9, 3));
  p.SetDansuu(2);
  p.SetUseFlag(2, nullptr);
  p.DeleteHk(5, nullptr);  // ignored
  EXPECT_EQ(p.GetSize(), 2);
  // Each deletion takes one off both the use count and the row number, which were set to 2 apart
  // from the list itself.
  p.DeleteHk(1, nullptr);
  EXPECT_EQ(p.GetSize(), 1);
  EXPECT_EQ(p.GetUseCount(), 1);
  EXPECT_EQ(p.GetDansuu(), 1);
  p.DeleteHk(0, nullptr);
  EXPECT_EQ(p.GetUseCount(), 0);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(HokyoPatternRows, LengthsTotalsAndSigmaLB) {
  CHokyoPattern p;
  // An empty pattern has maximum length 0, and its lengths count as the same.
  EXPECT_EQ(p.GetLengthMax(), 0.0);
  EXPECT_TRUE(p.IsLengthSame());
  p.Add(Row(0, 10, 7.0, 1.5));
  p.Add(Row(0, 8, 7.001, 2.0));
  p.Add(Row(0, 6, 4.0, 0.0));  // no spacing: adds nothing to ΣLB
  // The extra 0.1 enters the maximum (7.0 + 0.1 beats 7.001) and the second total, 18.101, but not
  // the first, 18.001.
  p.GetHokyozaiPtr(0)->SetYotyo(0.1);
  EXPECT_DOUBLE_EQ(p.GetLengthMax(), 7.1);
  EXPECT_FALSE(p.IsLengthSame());
  EXPECT_TRUE(p.IsLength7MeterOver());
  EXPECT_DOUBLE_EQ(p.GetLengthTotal(), 18.001);
  EXPECT_DOUBLE_EQ(p.GetTotalLengthTotal(), 18.101);
  // ΣLB = 7 × 10 / 1.5 + 7.001 × 10 / 2 = 46.6667 + 35.005 = 81.672 (half up to 0.001).
  p.SetSigmaLB();
  EXPECT_DOUBLE_EQ(p.GetSigmaLB(), 81.672);
  // A row switched off by the second flag drops out of ΣLB. The sum is stored, so SetSigmaLB has
  // to run again after such a change; only 46.6667 is left.
  p.GetHokyozaiPtr(1)->SetUse2(0);
  p.SetSigmaLB();
  EXPECT_DOUBLE_EQ(p.GetSigmaLB(), 46.667);

  // The limit itself is not over: 7.0 exactly gives false.
  CHokyoPattern exact;
  exact.Add(Row(0, 0, 7.0));
  EXPECT_FALSE(exact.IsLength7MeterOver());
}

TEST(HokyoPatternRows, BoundingBoxOfRowsAndSpans) {
  CHokyoPattern p;
  CDPoint tl, br;
  p.GetRect(tl, br);
  // With nothing to enclose, the box is inside out, so callers must not use it as an extent before
  // something has been added.
  EXPECT_EQ(tl.x, 9e32);
  EXPECT_EQ(tl.y, -9e32);
  EXPECT_EQ(br.x, -9e32);
  EXPECT_EQ(br.y, 9e32);
  p.Add(Row(1, 10, 3));
  // The span reaches from (-2, 4) to (0, 11) and the row from (1, 10) to (4, 10): the span sets
  // left, top and bottom, the row only the right edge.
  auto* span = new CShape;
  span->Add(-2.0, 4.0);
  span->Add(0.0, 11.0);
  p.GetHanSpan()->Add(span);
  p.GetRect(tl, br);
  EXPECT_EQ(tl.x, -2.0);
  EXPECT_EQ(tl.y, 11.0);
  EXPECT_EQ(br.x, 4.0);
  EXPECT_EQ(br.y, 4.0);
  p.DeleteItemAll();
  EXPECT_EQ(p.GetSize(), 0);
  EXPECT_EQ(p.GetHanSpan()->GetSize(), 0);
}

TEST(HokyoPatternRows, PartsPacksAreSharedAndCleaned) {
  CHokyoPattern p;
  auto* a = new PartsPac;
  a->Zai.m_nId = 0;
  a->Kei.m_dD = 19.1;
  EXPECT_EQ(p.AddPartsPac(a), 0);
  auto* b = new PartsPac;
  // The same diameter with another material id is a different pack, so it gets its own index.
  b->Zai.m_nId = 1;
  b->Kei.m_dD = 19.1;
  EXPECT_EQ(p.AddPartsPac(b), 1);
  auto* same = new PartsPac;
  same->Zai.m_nId = 1;
  same->Kei.m_dD = 19.1;
  EXPECT_EQ(p.AddPartsPac(same), 1);  // deleted, the present pack serves
  EXPECT_EQ(p.m_aryPartsPac.GetSize(), 2);

  p.Add(Row(0, 10, 3));
  p.Add(Row(0, 9, 3));
  // Only pack 1 is referred to. Cleaning drops pack 0 and moves pack 1 to index 0, so the row's
  // index and pointer must be renewed along with it; index -1 means no pack and gives a null
  // pointer.
  p.GetHokyozaiPtr(0)->SetPartsPacIndex(1);
  p.GetHokyozaiPtr(1)->SetPartsPacIndex(-1);
  p.CleanPartsPac();
  ASSERT_EQ(p.m_aryPartsPac.GetSize(), 1);
  EXPECT_EQ(p.GetPartsPacPtr(0)->Zai.m_nId, 1);
  EXPECT_EQ(p.GetHokyozaiPtr(0)->GetPartsPacIndex(), 0);
  EXPECT_EQ(p.GetHokyozaiPtr(0)->GetPartsPacPtr(), p.GetPartsPacPtr(0));
  EXPECT_EQ(p.GetHokyozaiPtr(1)->GetPartsPacPtr(), nullptr);
}

TEST(HokyoPatternRows, DifferentSteelTypesAndTheFirstCrossingRow) {
  CHokyoPattern p;
  for (int t = 0; t < 2; ++t) {
    auto* k = new KikakuPac;
    k->Kei.m_TankaKouzai.KouzaiType = t;
    p.m_aryKikakuPac.Add(k);
  }
  p.Add(Row(0, 10, 3));
  p.Add(Row(0, 9, 3));
  p.GetHokyozaiPtr(0)->SetKikakuPac(0, &p.m_aryKikakuPac);
  p.GetHokyozaiPtr(1)->SetKikakuPac(0, &p.m_aryKikakuPac);
  p.Add(p.GetHokyozaiPtr(0)->CopyObject(true));  // relinked by Add
  EXPECT_FALSE(p.IsDifferHokyo());
  p.GetHokyozaiPtr(1)->SetKikakuPac(1, &p.m_aryKikakuPac);
  EXPECT_TRUE(p.IsDifferHokyo());

  // With no intervals on any row the answer is also 0, so 0 alone does not prove that row 0
  // crosses the slip.
  EXPECT_EQ(p.GetFirstValidHkId(0), 0);
  auto* k1 = new CHkKukan;
  auto* k2 = new CHkKukan;
  k2->m_nSide = 1;
  // Row 1 now has two intervals for slip 0, the second with side 1, while row 0 has none, so the
  // search passes on to row 1.
  p.GetHokyozaiPtr(1)->GetKukanList(0)->Add(k1);
  p.GetHokyozaiPtr(1)->GetKukanList(0)->Add(k2);
  EXPECT_EQ(p.GetFirstValidHkId(0), 1);
}

TEST(HokyoPatternRows, SortKeysAndComparison) {
  CHokyoPattern a;
  a.SetRegist(1);
  a.SetTateKankaku(2.0);
  a.SetDansuu(3);
  a.SetFs(1, 2, 1.25);
  a.m_dSigmaLB = 40.0;
  a.Add(Row(0, 10, 5.0, 1.8));
  a.Add(Row(0, 9, 6.0, 0.9));
  EXPECT_EQ(a.GetHokyoKeyValue(0, 0), 1.0);
  EXPECT_EQ(a.GetHokyoKeyValue(1, 0), NO_VALUE);
  EXPECT_EQ(a.GetHokyoKeyValue(3, 0), 2.0);
  // The row number as set by SetDansuu, not the two rows in the list.
  EXPECT_EQ(a.GetHokyoKeyValue(5, 0), 3.0);
  a.SetSTypeCount(1);
  EXPECT_EQ(a.GetHokyoKeyValue(5, 0), 1.0);  // the rows of spacing 1.8
  EXPECT_EQ(a.GetHokyoKeyValue(8, 0), 6.0);
  // The second argument picks the first index of Fs: this reads the 1.25 set at (1, 2).
  EXPECT_EQ(a.GetHokyoKeyValue(11, 1), 1.25);
  EXPECT_EQ(a.GetHokyoKeyValue(12, 0), NO_VALUE);
  EXPECT_EQ(a.GetHokyoKeyValue(13, 0), 40.0);
  EXPECT_EQ(a.GetHokyoKeyValue(16, 0), -1.0);  // no estimate run: GetGoukei gives -1
  EXPECT_EQ(a.GetHokyoKeyValue(20, 0), NO_VALUE);

  CHokyoPattern b;
  // The difference of 5e-7 is below the tolerance. As equal values give true in both directions,
  // this is no strict less-than and cannot serve std::sort as it stands.
  b.SetTateKankaku(2.0 + 5e-7);
  EXPECT_TRUE(a.CompareData(3, 0, true, &b));  // equal within 1e-6 both ways
  EXPECT_TRUE(a.CompareData(3, 0, false, &b));
  b.SetTateKankaku(3.0);
  EXPECT_TRUE(a.CompareData(3, 0, true, &b));
  EXPECT_FALSE(a.CompareData(3, 0, false, &b));

  // Text keys compare as Shift-JIS bytes: "鋼" (8D 7C) after "Ａ" (82 60).
  auto* ka = new KikakuPac;
  // By Unicode code point the order would be the reverse (U+92FC before U+FF21), so comparing the
  // strings without conversion would fail here.
  ka->Zai.m_strName = "鋼";
  a.m_aryKikakuPac.Add(ka);
  auto* kb = new KikakuPac;
  kb->Zai.m_strName = "Ａ";
  b.m_aryKikakuPac.Add(kb);
  EXPECT_EQ(a.GetHokyoKeyStr(1), CString("鋼"));
  EXPECT_EQ(a.GetHokyoKeyStr(3), CString(""));
  EXPECT_FALSE(a.CompareData(1, 0, true, &b));
  EXPECT_TRUE(a.CompareData(1, 0, false, &b));
  EXPECT_TRUE(b.CompareData(1, 0, true, &a));
}

TEST(HokyoPatternRows, OperationsWithoutTheirSubsystemSaySoOnlyWhenThereIsWork) {
  plat::ScopedHeadlessUi ui;
  CHokyoPattern p;
  p.Sort2(nullptr, true);
  p.MakeHkKukanAll(nullptr);
  p.PresetAlpha(nullptr);
  p.Draw(nullptr, nullptr, true, true);
  // Starting from -1 shows that both outputs are written even with no rows: 0 and 9e32 are what a
  // maximum and minimum search starts from.
  double mx = -1, mn = -1;
  p.GetLengthHanArea(nullptr, 0, mx, mn);
  EXPECT_EQ(mx, 0.0);
  EXPECT_EQ(mn, 9e32);
  EXPECT_EQ(p.GetSuberiNum_MaxTd(), -1);
  EXPECT_EQ(p.GetSuberiNum_MaxTRd(), -1);
  EXPECT_TRUE(ui->Shown().empty());

  // Without a case nothing can be inserted or cut, nor checked.
  p.Add(Row(0, 10, 3));
  // The refused insertion returns null and leaves the list alone, as the size of 1 at the end
  // confirms.
  EXPECT_EQ(p.InsertHk(0, nullptr, 0, CDPoint(0, 5), 1.5, 5.0, 10.0, 65.0), nullptr);
  p.MakeHkKukan(0, nullptr);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(p.CalcHanOne(nullptr, 2, 0, 0), 0);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(p.GetSize(), 1);
}

}  // namespace TALUSK_UNITY_ID
