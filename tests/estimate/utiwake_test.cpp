// Cost rows and cost tables: the fillers, deep copies of a table tree, and
// the header's project-file layout with its version gates.
#include <gtest/gtest.h>

#include <set>

#include "estimate/model/koujihi_data.h"
#include "estimate/model/utiwake.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

// A header written out by hand: total 126000 (0x0001EC30), value 1.5, base
// quantity 10, texts "L", "T", "D", "A", "B", "C", day values 2.0, 3.0, 4.0.
const std::string kTotal = "30EC0100";
// The sequence is the stored field order. The version gate test builds its input from the same
// pieces in the same order, so a change to the layout has to be made in both places.
const std::string kHeader = H({kTotal, kD1_5, "0A000000", "01 4C", "01 54", "01 44", "01 41", "01 42", "01 43", kD2,
                               kD3, kD4});

// The object that must store to exactly kHeader. Each text is a different letter and each number a
// different value, so two fields swapped while storing or loading give different bytes.
CUtiwake FilledHeader() {
  CUtiwake t;
  t.Goukei = 126000;
  t.Value = 1.5;
  t.SetTitleDays(10, "L", "T", "D", "A", "B");
  t.Text6 = "C";
  t.DaysValue = 2.0;
  t.DaysGoukei = 3.0;
  t.KoyomiGoukei = 4.0;
  return t;
}

// A table whose header holds other values, to see which fields a load sets.
CUtiwake Previous() {
  // Lower-case letters stand against the upper-case ones of kHeader, and the numbers differ too. A
  // field still showing "d" or 7.5 after a load was therefore not touched by it.
  CUtiwake t;
  t.SetTitleDays(1, "l", "t", "d", "a", "b");
  t.Text6 = "c";
  t.DaysValue = 5.0;
  t.DaysGoukei = 6.0;
  t.KoyomiGoukei = 7.5;
  return t;
}

// Collects row addresses through the whole tree. A row reached twice enters the set once, so
// sharing inside one tree lowers the count.
void CountRows(const CUtiwake& t, std::set<const CKoujihiData*>& rows) {
  for (const CKoujihiData* r : t.AryKoujihi) {
    rows.insert(r);
    CountRows(r->Utiwake, rows);
  }
}

}  // namespace

TEST(KoujihiData, NewRowAndTheFillers) {
  CKoujihiData r;
  EXPECT_EQ(r.Syurui, -1);
  EXPECT_EQ(r.Koumoku, -1);
  EXPECT_EQ(r.Suuryou, NO_VALUE);
  EXPECT_EQ(r.Tanka, -1);
  EXPECT_EQ(r.Kingaku, -1);
  EXPECT_EQ(r.Days, NO_VALUE);
  EXPECT_EQ(r.IsUtiwake + r.IsDays + r.IsSuuryou, 0);
  EXPECT_EQ(r.Utiwake.GetSize(), 0);

  // A lump-sum row takes only an amount: quantity 1.0 and unit 式 are filled in for both the plain
  // and the day fields, and the unit price stays -1.
  r.SetSoukatu("鉄筋挿入工", "削孔工", "φ65", 5000, "第1号");
  EXPECT_EQ(r.Kousyu, CString("鉄筋挿入工"));
  EXPECT_EQ(r.Tani, CString("式"));
  EXPECT_EQ(r.DaysTani, CString("式"));
  EXPECT_EQ(r.Suuryou, 1.0);
  EXPECT_EQ(r.DaysSuuryou, 1.0);
  EXPECT_EQ(r.Tanka, -1);
  EXPECT_EQ(r.Kingaku, 5000);
  EXPECT_EQ(r.Kikaku[0], CString("φ65"));
  EXPECT_EQ(r.Bikou[0], CString("第1号"));

  r.SetSoukatuDays("", "n", "k", 10, 2.5, 3.8, "b");
  EXPECT_EQ(r.Days, 2.5);
  EXPECT_EQ(r.Koyomi, 3.8);

  CKoujihiData p;
  p.Kousyu = "keep";
  // One unit and one quantity go in and fill the day fields as well. The amount is passed in by
  // the caller, here 1.25 x 20000 = 25000.
  p.SetData("普通作業員", "s1", "s2", "人", 1.25, 20000, 25000, "b1", "b2");
  EXPECT_EQ(p.Kousyu, CString("keep"));  // the work type does not change
  EXPECT_EQ(p.DaysTani, CString("人"));
  EXPECT_EQ(p.DaysSuuryou, 1.25);
  p.DaysSuuryou = 9.0;  // separate fields after the call
  EXPECT_EQ(p.Suuryou, 1.25);
  EXPECT_EQ(p.Kikaku[1], CString("s2"));
  EXPECT_EQ(p.Bikou[1], CString("b2"));

  // Here the day unit and day quantity are given apart from the plain ones: 4.0 m against 2.0 日.
  p.SetDataDaysTani("n", "", "", "m", 4.0, 1, 4, "日", 2.0, 0.5, 1.0, 1.5, "", "");
  EXPECT_EQ(p.Tani, CString("m"));
  EXPECT_EQ(p.DaysTani, CString("日"));
  EXPECT_EQ(p.DaysSuuryou, 2.0);
  EXPECT_EQ(p.DaysRate, 0.5);
  EXPECT_EQ(p.Koyomi, 1.5);

  p.SetType(0, 9, 1, 1);
  EXPECT_EQ(p.Syurui, 0);
  EXPECT_EQ(p.Koumoku, 9);
  EXPECT_EQ(p.IsUtiwake, 1);
  EXPECT_EQ(p.IsDays, 1);
}

TEST(Utiwake, ClearResetsTheHeaderAndRemoveAllKeepsIt) {
  CUtiwake t = FilledHeader();
  t.AddData("a", "", "", "m", 1.0, 1, 1, "", "");
  t.RemoveAllKoujihi();
  EXPECT_EQ(t.GetSize(), 0);
  EXPECT_EQ(t.Goukei, 126000);
  EXPECT_EQ(t.Label, CString("L"));
  // The table needs a row again, or the size check after Clear would pass on the list already
  // emptied above.
  t.AddData("a", "", "", "m", 1.0, 1, 1, "", "");
  t.Clear();
  EXPECT_EQ(t.GetSize(), 0);
  EXPECT_EQ(t.Goukei, -1);
  // The empty marks differ by field: 0.0 here, -1 for the total and the base quantity, NO_VALUE
  // for the day values.
  EXPECT_EQ(t.Value, 0.0);
  EXPECT_EQ(t.Kijun, -1);
  EXPECT_TRUE(t.Label.IsEmpty() && t.Title.IsEmpty() && t.TitleDays.IsEmpty() && t.Text6.IsEmpty());
  EXPECT_EQ(t.DaysValue, NO_VALUE);
  EXPECT_EQ(t.DaysGoukei, NO_VALUE);
  EXPECT_EQ(t.KoyomiGoukei, NO_VALUE);
  // SetTitle has no separate day title, so the one title serves for both.
  t.SetTitle(10, "土木工事積算標準単価", "削孔工 単価表", "c1", "c2");
  EXPECT_EQ(t.TitleDays, CString("削孔工 単価表"));
}

TEST(Utiwake, AddersAppendInOrderAndCopyIsDeep) {
  CUtiwake t;
  // The adders return the row held in the table, not a copy, so a caller can go on to fill its
  // subtree through the pointer.
  CKoujihiData* a = t.AddSoukatu("w", "a", "k", 1, "r");
  CKoujihiData* b = t.AddSoukatuDays("w", "b", "k", 2, 1.0, 1.5, "r");
  CKoujihiData* c = t.AddDataDays("c", "", "", "m", 1.0, 3, 3, 0.1, 0.2, 0.3, "", "");
  CKoujihiData* d = t.AddCopy(*a);
  ASSERT_EQ(t.GetSize(), 4);
  EXPECT_EQ(t.GetAt(0), a);
  EXPECT_EQ(t.GetAt(1), b);
  EXPECT_EQ(t.GetAt(2), c);
  EXPECT_NE(d, a);
  EXPECT_EQ(d->Meisyou, CString("a"));
  EXPECT_EQ(c->DaysRate, 0.1);
}

TEST(Utiwake, CopyOfThreeRowsWithTwoChildrenEachMakesNineNewRows) {
  CUtiwake src = FilledHeader();
  for (int i = 0; i < 3; ++i) {
    CKoujihiData* row = src.AddSoukatu("w", CString(std::to_string(i)), "", 100 * i, "");
    row->Utiwake.AddData("x", "", "", "m", 1.0, 1, 1, "", "");
    row->Utiwake.AddData("y", "", "", "m", 2.0, 2, 4, "", "");
  }
  CUtiwake dst;
  dst.AddData("old", "", "", "m", 1.0, 1, 1, "", "");
  // The row "old" is replaced, not added to. The result counts the top-level rows only, 3 and not
  // 9.
  EXPECT_EQ(dst.Copy(src), 3);

  std::set<const CKoujihiData*> from, to;
  CountRows(src, from);
  CountRows(dst, to);
  // 3 rows and their 2 x 3 child rows, none shared with the source.
  EXPECT_EQ(to.size(), 9u);
  for (const CKoujihiData* r : to) EXPECT_EQ(from.count(r), 0u);
  // This compares the headers alone, since rows are not part of the stored bytes.
  EXPECT_EQ(StoreV(dst, 1209), StoreV(src, 1209));

  dst.GetAt(1)->Utiwake.GetAt(0)->Kingaku = 999;
  EXPECT_EQ(src.GetAt(1)->Utiwake.GetAt(0)->Kingaku, 1);

  // A row's copy takes its subtree too.
  CKoujihiData copy(*src.GetAt(2));
  EXPECT_EQ(copy.Utiwake.GetSize(), 2);
  EXPECT_NE(copy.Utiwake.GetAt(0), src.GetAt(2)->Utiwake.GetAt(0));
  EXPECT_EQ(copy.Kingaku, 200);
}

TEST(Utiwake, CopyOfATableFromItsOwnSubtree) {
  CUtiwake t;
  CKoujihiData* row = t.AddSoukatu("w", "parent", "", 1, "");
  // The source of the copy hangs under a row of the list to be replaced, so its rows must be
  // copied before the old list is let go.
  row->Utiwake.AddData("child", "", "", "m", 1.0, 1, 1, "", "");
  // The child table replaces its own parent's list.
  EXPECT_EQ(t.Copy(row->Utiwake), 1);
  // Read through t: row belonged to the replaced list and must not be used after the copy.
  EXPECT_EQ(t.GetAt(0)->Meisyou, CString("child"));
}

TEST(UtiwakeArchive, CurrentHeaderLayoutByHand) {
  CUtiwake t = FilledHeader();
  t.AddData("rows are not stored", "", "", "m", 1.0, 1, 1, "", "");
  EXPECT_EQ(ToHex(StoreV(t, 1209)), ToHex(kHeader));
  // Storing writes every field whatever the version.
  EXPECT_EQ(StoreV(t, 419), kHeader);
  CUtiwake back;
  LoadV(back, kHeader, 1209);
  EXPECT_EQ(StoreV(back, 1209), kHeader);
}

TEST(UtiwakeArchive, VersionGatesOfTheHeader) {
  struct Case {
    int version;
    bool titleDays, jouken2, text6, days, koyomi;
  };
  // Neighbouring versions pin most gates: 419/420, 439/440, 901/902 and 909/910. The calendar
  // total is bracketed only between 905 and 909.
  const Case cases[] = {
      {419, false, false, false, false, false}, {420, false, true, false, false, false},
      {439, false, true, false, false, false},  {440, false, true, true, false, false},
      {901, false, true, true, false, false},   {902, false, true, true, true, false},
      {905, false, true, true, true, false},    {909, false, true, true, true, true},
      {910, true, true, true, true, true},      {1209, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Only the fields the version holds, in their order.
    std::string hex = kTotal + " " + kD1_5 + " 0A000000 01 4C 01 54 ";
    // This field sits in the middle of the header, so a wrong gate would also shift every field
    // read after it.
    if (c.titleDays) hex += "01 44 ";
    hex += "01 41 ";
    if (c.jouken2) hex += "01 42 ";
    if (c.text6) hex += "01 43 ";
    if (c.days) hex += kD2 + " " + kD3 + " ";
    if (c.koyomi) hex += kD4;
    // Starting from other values shows what a load leaves alone: version 902 gives DaysGoukei 3.0
    // but keeps KoyomiGoukei at 7.5 and TitleDays at "d".
    CUtiwake t = Previous();
    LoadV(t, Hex(hex), c.version);
    EXPECT_EQ(t.Goukei, 126000);
    EXPECT_EQ(t.Kijun, 10);
    EXPECT_EQ(t.Title, CString("T"));
    EXPECT_EQ(t.Jouken1, CString("A"));
    EXPECT_EQ(t.TitleDays, CString(c.titleDays ? "D" : "d"));
    EXPECT_EQ(t.Jouken2, CString(c.jouken2 ? "B" : "b"));
    EXPECT_EQ(t.Text6, CString(c.text6 ? "C" : "c"));
    EXPECT_EQ(t.DaysValue, c.days ? 2.0 : 5.0);
    EXPECT_EQ(t.DaysGoukei, c.days ? 3.0 : 6.0);
    EXPECT_EQ(t.KoyomiGoukei, c.koyomi ? 4.0 : 7.5);
  }
}

TEST(UtiwakeArchive, ATruncatedHeaderChangesNothing) {
  // A load that fails partway must leave even the fields it had already read at their old values.
  // Comparing stored bytes covers the whole header at once, as storing writes every field.
  ExpectEveryTruncationRefused<CUtiwake>(
      kHeader, 1209, [](CUtiwake& t) { t = Previous(); }, [](CUtiwake& t) { return StoreV(t, 1209); });
}
