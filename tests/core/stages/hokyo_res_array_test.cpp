#include "core/stages/hokyo_res_array.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stages/stg2_engine.h"

namespace {

// A list that owns one arrangement per vertical spacing.
void Fill(CHokyoResArray& list, std::initializer_list<double> spacings) {
  for (double sv : spacings) {
    auto* p = new CHokyoPattern;
    p->SetTateKankaku(sv);
    list.Add(p);
  }
}

// The list's vertical spacings in list order.
std::vector<double> Spacings(const CHokyoResArray& list) {
  std::vector<double> out;
  for (const CHokyoPattern* p : list) out.push_back(p->GetTateKankaku());
  return out;
}

// An owning list freed at the end of the test.
struct OwningList : CHokyoResArray {
  ~OwningList() override { DeleteItemAll(); }
};

}  // namespace

TEST(HokyoResArray, SelectionAndAccess) {
  OwningList list;
  EXPECT_EQ(list.GetSelectResultId(), -1);
  EXPECT_EQ(list.GetSelectResultPtr(), nullptr);
  Fill(list, {1.0, 1.5, 2.0});
  EXPECT_EQ(list.GetHokyoPtn(1)->GetTateKankaku(), 1.5);
  EXPECT_EQ(list.GetHokyoPtn(-1), nullptr);
  EXPECT_EQ(list.GetHokyoPtn(3), nullptr);
  EXPECT_EQ(list.GetSelectResultPtr(), nullptr);
  list.SetSelectResult(2);
  EXPECT_EQ(list.GetSelectResultPtr(), list.GetHokyoPtn(2));
  list.SetSelectResult(3);
  EXPECT_EQ(list.GetSelectResultPtr(), nullptr);

  // Emptying keeps the selection, which then points at nothing.
  list.SetSelectResult(1);
  list.DeleteItemAll();
  EXPECT_EQ(list.GetSize(), 0);
  EXPECT_EQ(list.GetSelectResultId(), 1);
  EXPECT_EQ(list.GetSelectResultPtr(), nullptr);
}

TEST(HokyoResArray, SortByOneKey) {
  // Key 4 is the vertical spacing (code 3); the horizontal spacing tells the
  // arrangements apart.
  auto order = [](const CHokyoResArray& list) {
    std::vector<double> out;
    for (const CHokyoPattern* p : list) out.push_back(p->GetSuiheiKankaku());
    return out;
  };
  auto make = [](OwningList& list, std::initializer_list<double> sv) {
    Fill(list, sv);
    for (int i = 0; i < list.GetSize(); ++i) list.GetHokyoPtn(i)->SetSuiheiKankaku(i + 1);
  };

  OwningList list;
  make(list, {1.5, 1.0, 2.0, 1.2});
  list.SortCalcResult(4, 0, 0);
  EXPECT_EQ(Spacings(list), (std::vector<double>{1.0, 1.2, 1.5, 2.0}));
  list.SortCalcResult(4, 1, 0);
  EXPECT_EQ(Spacings(list), (std::vector<double>{2.0, 1.5, 1.2, 1.0}));

  // Equal values never change places with each other, but the sort is not
  // stable: 1 (first), 1 (second), 0 ascending ends 0, second, first.
  OwningList three;
  make(three, {1.0, 1.0, 0.0});
  three.SortCalcResult(4, 0, 0);
  EXPECT_EQ(order(three), (std::vector<double>{3, 2, 1}));
  OwningList close;
  make(close, {1.0, 1.0000005, 0.5});
  close.SortCalcResult(4, 1, 0);  // descending: the near-equal pair keeps its order
  EXPECT_EQ(order(close), (std::vector<double>{1, 2, 3}));
}

TEST(HokyoResArray, DrillingDiameterForEveryMember) {
  CCase c;
  OwningList list;
  Fill(list, {1.0, 1.5});
  for (int k = 0; k < 3; ++k) list.GetHokyoPtn(k % 2)->Add(new CHokyozai);
  list.SetD(&c, 65.0);
  for (const CHokyoPattern* p : list)
    for (int i = 0; i < p->GetSize(); ++i) EXPECT_EQ(p->GetHokyozaiPtr(i)->GetSakkou(), 65.0);
  EXPECT_EQ(list.GetHokyoPtn(0)->GetSize(), 2);
}

TEST(HokyoResArray, CopyObjectMakesDeepCopies) {
  OwningList src;
  Fill(src, {1.0, 1.5});
  src.GetHokyoPtn(1)->SetRegist(1);
  src.SetSelectResult(1);

  OwningList dst;
  Fill(dst, {3.0, 3.5, 4.0});
  dst.SetSelectResult(2);
  dst.CopyObject(&src);
  ASSERT_EQ(dst.GetSize(), 2);
  EXPECT_EQ(Spacings(dst), (std::vector<double>{1.0, 1.5}));
  EXPECT_NE(dst.GetHokyoPtn(0), src.GetHokyoPtn(0));
  // The selection is not copied: 2 now lies beyond the shorter list.
  EXPECT_EQ(dst.GetSelectResultId(), 2);
  EXPECT_EQ(dst.GetSelectResultPtr(), nullptr);
  // Nor is the registered flag.
  EXPECT_EQ(dst.GetHokyoPtn(1)->GetRegist(), 0);

  dst.GetHokyoPtn(0)->SetTateKankaku(9.0);
  EXPECT_EQ(src.GetHokyoPtn(0)->GetTateKankaku(), 1.0);

  // Null changes nothing, an empty list empties, the list itself stays.
  dst.CopyObject(nullptr);
  EXPECT_EQ(dst.GetSize(), 2);
  dst.CopyObject(&dst);
  EXPECT_EQ(Spacings(dst), (std::vector<double>{9.0, 1.5}));
  OwningList empty;
  dst.CopyObject(&empty);
  EXPECT_EQ(dst.GetSize(), 0);
}

TEST(HokyoResArray, EngineCopiesTheListWithTheRegisteredFlags) {
  CStg2Engine src;
  src.CopyHokyoResArray(nullptr);  // nothing to copy from
  EXPECT_TRUE(src.IsResultEmpty());
  CStg2Engine none;
  src.CopyHokyoResArray(&none);  // an empty list
  ASSERT_FALSE(src.IsResultEmpty());
  Fill(*src.GetHokyoResArray(), {1.0, 1.5, 2.0});
  src.GetResultAt(1)->SetRegist(1);
  EXPECT_EQ(src.GetRegisteredHkPattern(), src.GetResultAt(1));

  CStg2Engine dst;
  dst.CopyHokyoResArray(&src);
  ASSERT_EQ(dst.GetResultCount(), 3);
  EXPECT_EQ(dst.GetResultAt(0)->GetRegist(), 0);
  EXPECT_EQ(dst.GetResultAt(1)->GetRegist(), 1);
  EXPECT_EQ(dst.GetRegisteredHkPattern(), dst.GetResultAt(1));
  EXPECT_NE(dst.GetResultAt(1), src.GetResultAt(1));
  EXPECT_EQ(dst.GetResultAt(3), nullptr);
  EXPECT_EQ(dst.GetResultAt(-1), nullptr);

  // The copy is the copy's own.
  dst.GetResultAt(2)->SetTateKankaku(5.0);
  dst.GetResultAt(0)->SetRegist(1);
  EXPECT_EQ(src.GetResultAt(2)->GetTateKankaku(), 2.0);
  EXPECT_EQ(src.GetResultAt(0)->GetRegist(), 0);

  // Selection through the engine.
  EXPECT_EQ(dst.GetSelectResultId(), -1);
  dst.SetSelectResult(2);
  EXPECT_EQ(dst.GetSelectedHkPattern(), dst.GetResultAt(2));
  dst.DeleteResultAll();
  EXPECT_EQ(dst.GetSelectResultId(), -1);
  EXPECT_EQ(dst.GetSelectedHkPattern(), nullptr);
  EXPECT_EQ(dst.GetRegisteredHkPattern(), nullptr);
  dst.SetSelectResult(0);  // no list: nothing happens
}
