/*
 * Checks the array classes at their edges: indexes outside the array, writes past the end,
 * arguments that live in the array being grown, and pointer arrays. Each test builds its own
 * arrays, so the tests can run in any order.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/arrays.h"

TEST(Arrays, OutOfRangeAccessThrows) {
  CUIntArray a;
  a.Add(1);
  a.Add(2);
  EXPECT_EQ(a.GetUpperBound(), 1);
  EXPECT_THROW(a.GetAt(2), std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.ElementAt(5), std::out_of_range);
  EXPECT_THROW(a.SetAt(2, 9), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(1, 2), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(1, 0x7FFFFFFF), std::out_of_range);  // i + count overflows int
  EXPECT_THROW(a.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW(a.InsertAt(-1, 0), std::out_of_range);
  EXPECT_THROW(a.SetAtGrow(-1, 0), std::out_of_range);
  const CUIntArray& c = a;
  EXPECT_THROW(c[2], std::out_of_range);
  // None of the refused calls may leave a partial change: both elements are still there.
  EXPECT_EQ(a.GetSize(), 2);
}

TEST(Arrays, GrowInsertRemove) {
  CStringArray a;
  a.SetAtGrow(2, "c");  // grows with empty strings
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[0], "");
  a.InsertAt(0, "x", 2);
  a.InsertAt(6, "z");  // beyond the end: the gap is filled
  ASSERT_EQ(a.GetSize(), 7);
  // The two inserted copies move "c" from 2 to 4, so the size is 5 and inserting at 6 leaves 5 as
  // the gap.
  EXPECT_EQ(a[1], "x");
  EXPECT_EQ(a[4], "c");
  EXPECT_EQ(a[5], "");
  EXPECT_EQ(a[6], "z");
  a.RemoveAt(0, 2);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[2], "c");
  // A negative size empties the array instead of throwing, unlike a negative index.
  a.SetSize(-3);
  EXPECT_TRUE(a.IsEmpty());
}

TEST(Arrays, ElementsOfTheArrayItselfCanBeAddedWhileItGrows) {
  // The argument is an element of the array that growing moves elsewhere.
  CStringArray a;
  a.Add("地層の名前が長い文字列です");
  a.SetAtGrow(100, a[0]);
  EXPECT_EQ(a[100], a[0]);
  a.InsertAt(200, a[0], 3);
  EXPECT_EQ(a[202], "地層の名前が長い文字列です");
  CUIntArray u;
  for (UINT i = 0; i < 4; ++i) u.Add(i);
  // Append returns the old size, the index of the first appended element; the source's count must
  // be taken before growing, as source and target are one.
  EXPECT_EQ(u.Append(u), 4);
  ASSERT_EQ(u.GetSize(), 8);
  EXPECT_EQ(u[7], 3u);
}

TEST(Arrays, TypedPointerArraysHoldTheirType) {
  struct Item : CObject {
    int v = 0;
  };
  Item x, y;
  x.v = 1;
  y.v = 2;
  CTypedPtrArray<CPtrArray, Item*> arr;
  arr.Add(&x);
  arr.Add(&y);
  int sum = 0;
  for (Item* it : arr) sum += it->v;
  EXPECT_EQ(sum, 3);
  CObArray obs;
  obs.Add(&x);
  EXPECT_EQ(static_cast<Item*>(obs[0])->v, 1);
  CTypedPtrArray<CPtrArray, Item*> copy;
  copy.Copy(arr);
  arr.RemoveAll();
  // The copy has its own list of the same pointers, so emptying the source leaves it whole.
  EXPECT_EQ(copy.GetSize(), 2);
  EXPECT_EQ(copy.GetAt(1), &y);
}
