// The calculation front end: the calculator of the case's formula, its kept
// slice list, and calls without a calculator or slices.
#include <gtest/gtest.h>

#include "core/stability/calc_driver.h"
#include "core/stages/stg1_engine.h"
#include "tests/core/stability/slope_case.h"

namespace {

using namespace slope_test;

TEST(CalcDriver, CalculatorOfTheFormula) {
  SlopeCase c(Straight());
  struct Row {
    int formula;
    int kind;
    const char* name;
  } rows[] = {{0, 0, "Fellenius法"}, {1, 1, "修正Fellenius法"}, {2, 2, "Fellenius法（経験式）"}};
  CCalcDriver driver;
  for (const Row& r : rows) {
    c->SetKeisanSiki(r.formula);
    CCalcBase* calc = driver.CreateCalc(c.get());
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc, driver.GetCalc());
    EXPECT_EQ(calc->WhatKind(), r.kind);
    EXPECT_EQ(calc->WhatName(), r.name);
    EXPECT_EQ(CCalcDriver::WhatName(c.get()), r.name);
  }
  c->SetKeisanSiki(3);
  EXPECT_EQ(driver.CreateCalc(c.get()), nullptr);
  EXPECT_EQ(CCalcDriver::WhatName(c.get()), "");
  EXPECT_EQ(driver.CreateCalc(nullptr), nullptr);
}

TEST(CalcDriver, NothingToCalculateGivesNoValues) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  CCalcDriver driver;
  CSliceList list;
  list.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  double out[6];
  auto all = [&](double v) {
    for (double d : out)
      if (d != v) return false;
    return true;
  };
  // No calculator yet.
  for (double& d : out) d = 1;
  driver.KeisanFsPr(&out[0], &out[1], &out[2], &out[3], 1.2, 1.0, &list, nullptr, &out[4], &out[5], 1);
  EXPECT_TRUE(all(NO_VALUE));
  EXPECT_EQ(driver.KeisanTFFromC(&list, 0, 1.2, 0), NO_VALUE);
  EXPECT_FALSE(driver.KeisanReverse(&list, &out[0], &out[1], 1.2, 0));
  // A calculator but neither a list nor a kept one.
  driver.CreateCalc(c.get());
  for (double& d : out) d = 1;
  driver.KeisanFsPr(&out[0], &out[1], &out[2], &out[3], 1.2, 1.0, nullptr, nullptr, &out[4], &out[5], 1);
  EXPECT_TRUE(all(NO_VALUE));
  driver.KeisanPr(&out[0], &out[1], 1.2, 1.0, nullptr);
  EXPECT_EQ(out[0], NO_VALUE);
  EXPECT_EQ(driver.KeisanCFromTF(nullptr, 0, 1.2, 0), NO_VALUE);
  // A list without slices: no driving force, no safety factor.
  CSliceList empty;
  for (double& d : out) d = 1;
  driver.KeisanFsPr(&out[0], &out[1], &out[2], &out[3], 1.2, 1.0, &empty, nullptr, &out[4], &out[5], 1);
  EXPECT_TRUE(all(NO_VALUE));
  EXPECT_EQ(empty.GetTotalT(0), 0);
}

TEST(CalcDriver, KeptSliceList) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  CCalcDriver driver;
  EXPECT_EQ(driver.CreateSliceList(-1), nullptr);  // no case yet
  driver.CreateCalc(c.get());
  CSliceList* kept = driver.CreateSliceList(-1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetSize(), 2);
  double fs = 0, pr = 0, pre = 0;
  driver.KeisanFsPr(&fs, nullptr, &pr, nullptr, 2.5, 1.0, nullptr, nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(fs, 2.080);
  EXPECT_DOUBLE_EQ(pr, 60.8);
  driver.KeisanPr(&pr, &pre, 2.5, 1.0, nullptr);
  EXPECT_DOUBLE_EQ(pr, 60.8);
  EXPECT_EQ(pre, NO_VALUE);
  // Slip 0 of a specified-slip case is its slip surface.
  ASSERT_NE(driver.CreateSliceList(0), nullptr);
  EXPECT_EQ(driver.GetSliceList()->GetSize(), 2);
  driver.DestroySliceList();
  EXPECT_EQ(driver.GetSliceList(), nullptr);
  // A repeated-search case without registered arcs has none.
  c->SetRepeatCase(1);
  EXPECT_EQ(driver.CreateSliceList(1), nullptr);
}

TEST(CalcDriver, PerSliceStepsOfTheCalculator) {
  CCalcFellenius calc(1);
  EXPECT_EQ(calc.FixRuIndex(5, 3), 3);
  EXPECT_EQ(calc.FixRuIndex(-2, 3), 0);
  EXPECT_EQ(calc.FixRuIndex(2, 3), 2);
  RESULTSLICE r;
  CCalcBase::ClearSliceParam(&r);
  EXPECT_EQ(r.S, 0);
  EXPECT_EQ(r.KajuQ[4], 0);
  // N - U with and without the no-tension rule.
  SettingsGuard guard;
  r.N = 10;
  r.Nq = 12;
  r.Ne = 1;
  r.U = 15;
  CCase::SetNU0(0);
  EXPECT_EQ(calc.CalcNU(&r, 0, nullptr), -5);
  EXPECT_EQ(calc.CalcNU(&r, 1, nullptr), -4);
  CCase::SetNU0(1);
  EXPECT_EQ(calc.CalcNU(&r, 1, nullptr), -1);  // U lowered to Nq
  EXPECT_EQ(r.U, 12);
  EXPECT_EQ(calc.CalcNU(&r, 0, nullptr), 0);  // and then to N
  EXPECT_EQ(r.U, 10);
  r.U = NO_VALUE;
  EXPECT_EQ(calc.CalcNU(&r, 0, nullptr), NO_VALUE);
}

}  // namespace
