#include <gtest/gtest.h>

#include "platform/core/no_value.h"
#include "stage/controller/stage_common_nnf.h"

namespace {

TEST(StageCommonNNF, StartsWithoutValuesOrArrays) {
  CStageCommonNNF nnf;
  EXPECT_EQ(nnf.GetPattern(), nullptr);
  EXPECT_EQ(nnf.GetSlipIndex(), 0);
  EXPECT_FALSE(nnf.IsQuake());
  EXPECT_FALSE(nnf.HasArrays());
  for (int kase : {0, 1}) {
    EXPECT_EQ(nnf.GetPr(kase), NO_VALUE);
    EXPECT_EQ(nnf.GetTr(kase), NO_VALUE);
    EXPECT_EQ(nnf.GetPri(0, kase), NO_VALUE);
  }
  // Releasing what never existed does nothing.
  nnf.Release();
  EXPECT_FALSE(nnf.HasArrays());
}

TEST(StageCommonNNF, CaseOneIsTheEarthquakeAndEveryOtherNumberTheNormalCase) {
  CStageCommonNNF nnf;
  nnf.SetSize(2);
  nnf.SetPr(0, 120.5);
  nnf.SetPr(1, 180.25);
  nnf.SetTr(0, 30.0);
  nnf.SetTr(1, 45.0);
  nnf.SetPri(1, 0, 12.0);
  nnf.SetPri(1, 1, 18.0);
  nnf.SetLca(0, 0, 1.5);
  nnf.SetLpa(0, 1, 2.5);
  for (int normal : {0, 2, -1}) {
    EXPECT_EQ(nnf.GetPr(normal), 120.5) << normal;
    EXPECT_EQ(nnf.GetTr(normal), 30.0) << normal;
    EXPECT_EQ(nnf.GetPri(1, normal), 12.0) << normal;
    EXPECT_EQ(nnf.GetLca(0, normal), 1.5) << normal;
  }
  EXPECT_EQ(nnf.GetPr(1), 180.25);
  EXPECT_EQ(nnf.GetTr(1), 45.0);
  EXPECT_EQ(nnf.GetPri(1, 1), 18.0);
  EXPECT_EQ(nnf.GetLpa(0, 1), 2.5);
  // An entry that was never filled has no value.
  EXPECT_EQ(nnf.GetLpa(1, 1), NO_VALUE);
}

TEST(StageCommonNNF, SizesAndBounds) {
  CStageCommonNNF nnf;
  nnf.SetSize(0);
  EXPECT_TRUE(nnf.HasArrays());
  EXPECT_EQ(nnf.GetSize(), 0);
  EXPECT_EQ(nnf.GetPri(0, 0), NO_VALUE);
  nnf.SetSize(3);
  nnf.SetPri(2, 0, 7.0);
  // A negative size allocates nothing and keeps the arrays there are.
  nnf.SetSize(-1);
  EXPECT_EQ(nnf.GetSize(), 3);
  EXPECT_EQ(nnf.GetPri(2, 0), 7.0);
  // Members outside the arrays read as no value and store nothing.
  nnf.SetPri(3, 0, 9.0);
  nnf.SetPri(-1, 0, 9.0);
  EXPECT_EQ(nnf.GetPri(3, 0), NO_VALUE);
  EXPECT_EQ(nnf.GetPri(-1, 1), NO_VALUE);
  nnf.Release();
  EXPECT_FALSE(nnf.HasArrays());
  EXPECT_EQ(nnf.GetPri(2, 0), NO_VALUE);
  // Init keeps nothing of the values filled before.
  nnf.SetPr(0, 1.0);
  nnf.SetQuake(true);
  nnf.Init();
  EXPECT_EQ(nnf.GetPr(0), NO_VALUE);
  EXPECT_FALSE(nnf.IsQuake());
}

}  // namespace
