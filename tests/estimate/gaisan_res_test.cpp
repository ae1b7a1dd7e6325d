// The estimate run holds its quantities; running, copying and storing the
// calculators are not in the program yet and say so.
#include <gtest/gtest.h>

#include "estimate/model/gaisan_res.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

TEST(GaisanRes, QuantitiesAndFlags) {
  CGaisanRes run;
  EXPECT_FALSE(run.IsHan());
  run.GetJoukenSekou().KindHan = 8;
  EXPECT_TRUE(run.IsHan());
  EXPECT_FALSE(run.IsKouzaiKonzai());
  run.SetKouzaiKonzai(true);
  EXPECT_TRUE(run.IsKouzaiKonzai());
  EXPECT_EQ(run.GetPrintUtiwake(), nullptr);
  EXPECT_EQ(&run.GetArySakkoutyou(), &run.GetJoukenSekou().ArySakkoutyou);
}

TEST(GaisanRes, RunEntryPointsSayTheyAreNotBuilt) {
  plat::ScopedHeadlessUi ui;
  CGaisanRes run;
  run.CreateGaisan(4);
  run.Keisan(0, 0);
  run.Copy(&run);
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  EXPECT_THROW(run.Serialize(ar, 1209), CArchiveException);
  EXPECT_EQ(f.GetLength(), 0u);  // nothing half-written
  ASSERT_EQ(ui->Shown().size(), 4u);
  for (const MessageBoxCall& call : ui->Shown()) EXPECT_EQ(call.text.Find("この機能はまだ組み込まれていません。"), 0);
}
