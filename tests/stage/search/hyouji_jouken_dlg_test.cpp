// The display conditions of the result list: what the dialog writes into
// the key, how the bounds filter, and Cancel.
#include <algorithm>

#include "core/stability/rep_key.h"
#include "platform/core/format.h"
#include "stage/search/hyouji_jouken_dlg.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using HyoujiT = CStage1_HyoujiJoukenDlg;
using kekka_test::K;
using kekka_test::KekkaCase;
const HyoujiT::RowIds& kHyoujiFsRow = HyoujiT::kRows[HyoujiT::ROW_FS];

// Ticking the check box stores the filter as on, yet with both bounds left empty no result is
// dropped, so the count taken before the dialog must still hold afterwards.
TEST(HyoujiJoukenDlg, AFilterWithoutBoundsFiltersNothing) {
  KekkaCase t;
  const int listed = t.rep()->GetSerialSize();
  // This script has to be registered before Run, because the conditions dialog opens and closes
  // inside the click on IDC_CONDITIONS that the outer script makes.
  t.desk->ScriptDialog(HyoujiT::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(kHyoujiFsRow.lower));
    d.Click(kHyoujiFsRow.check);
    EXPECT_TRUE(d.Enabled(kHyoujiFsRow.lower));
    d.OK();
  });
  t.Run([](DialogDriver& d) { d.Click(K::IDC_CONDITIONS); });
  // Index 0 of m_filtFlag is the on/off switch of the filter; index 1 holds the operator picked in
  // the combo.
  EXPECT_EQ(t.rep()->GetRepKey()->m_filtFlag[REPKEY_FS][0], 1);
  EXPECT_EQ(t.rep()->GetSerialSize(), listed);
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}

TEST(HyoujiJoukenDlg, TheOperatorAppliesToBothBoundsWithItsMargin) {
  CRepKey key;
  HyoujiT dlg;
  dlg.SetRepKey(&key, 1);
  plat::ScopedHeadlessDesktop desk;
  desk->ScriptDialog(HyoujiT::IDD, [](DialogDriver& d) {
    d.Click(kHyoujiFsRow.check);
    d.Select(kHyoujiFsRow.combo, 1);
    EXPECT_EQ(d.Text(kHyoujiFsRow.left), "＜");
    EXPECT_EQ(d.Text(kHyoujiFsRow.right), "＜");
    d.Fill(kHyoujiFsRow.lower, "1.000");
    d.Fill(kHyoujiFsRow.upper, "2.000");
    d.OK();
  });
  plat::ScopedHeadlessUi ui;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The test works on the dialog without a result list, so the edited conditions reach this key
  // through GetRepKey once DoModal has returned IDOK.
  dlg.GetRepKey(&key);
  EXPECT_EQ(key.m_filtFlag[REPKEY_FS][1], 1);
  // "＜": a value must lie beyond a bound by more than 1e-9.
  EXPECT_FALSE(key.IsFilt_Fs(1.0 + 5e-10, NO_VALUE));
  // With the lower bound 1.0, an excess of 2e-9 clears the margin of 1e-9, while the 5e-10 above
  // does not. The upper bound 2.0 mirrors this from below.
  EXPECT_TRUE(key.IsFilt_Fs(1.0 + 2e-9, NO_VALUE));
  EXPECT_FALSE(key.IsFilt_Fs(2.0 - 5e-10, NO_VALUE));
  EXPECT_TRUE(key.IsFilt_Fs(2.0 - 2e-9, NO_VALUE));
  // "≦": a value may lie below a bound by up to 1e-9, on both sides.
  key.m_filtFlag[REPKEY_FS][1] = 0;
  EXPECT_TRUE(key.IsFilt_Fs(1.0 - 5e-10, NO_VALUE));
  EXPECT_FALSE(key.IsFilt_Fs(1.0 - 2e-9, NO_VALUE));
  EXPECT_TRUE(key.IsFilt_Fs(2.0 + 5e-10, NO_VALUE));
  EXPECT_FALSE(key.IsFilt_Fs(2.0 + 2e-9, NO_VALUE));
}

TEST(HyoujiJoukenDlg, CancelLeavesTheKeyAndTheList) {
  KekkaCase t;
  const int listed = t.rep()->GetSerialSize();
  t.desk->ScriptDialog(HyoujiT::IDD, [](DialogDriver& d) {
    d.Click(kHyoujiFsRow.check);
    d.Fill(kHyoujiFsRow.upper, "0.5");
    // A setting outside the filter rows is changed too, so that Cancel is also checked against
    // m_nShowMode.
    d.Click(HyoujiT::IDC_SHOW_MIN_FS);
    d.Cancel();
  });
  t.Run([](DialogDriver& d) { d.Click(K::IDC_CONDITIONS); });
  const CRepKey* key = t.rep()->GetRepKey();
  EXPECT_EQ(key->m_filtFlag[REPKEY_FS][0], 0);
  EXPECT_EQ(key->m_filtRange[REPKEY_FS][1], NO_VALUE);
  EXPECT_EQ(key->m_nShowMode, 0);
  EXPECT_EQ(t.rep()->GetSerialSize(), listed);
}

TEST(HyoujiJoukenDlg, EachStageEditsOnlyItsOwnRowsAndLinesTheirThickness) {
  CRepKeyHokyo key;
  // The PR filter is on before the dialog opens, so a stage 3 dialog that wrote its disabled rows
  // back would show up as a change here.
  key.m_filtFlag[REPKEY_PR][0] = 1;
  // With this flag set the ROW_DEPTH row edits the average thickness: its label changes and its
  // values land under REPKEY_AVEH, leaving REPKEY_DEPTH off.
  key.m_bAveH = 1;
  plat::ScopedHeadlessDesktop desk;
  plat::ScopedHeadlessUi ui;
  HyoujiT dlg;
  dlg.SetRepKey(&key, 3);
  desk->ScriptDialog(HyoujiT::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(HyoujiT::kRows[HyoujiT::ROW_PR].check));
    EXPECT_FALSE(d.Enabled(HyoujiT::kRows[HyoujiT::ROW_PR].lower));
    EXPECT_TRUE(d.Enabled(HyoujiT::kRows[HyoujiT::ROW_FS_AFTER].check));
    EXPECT_EQ(d.Text(HyoujiT::kRows[HyoujiT::ROW_DEPTH].check), "平均層厚 (m)");
    EXPECT_FALSE(d.Visible(HyoujiT::IDC_EXCL_OVERHANG));
    d.Click(HyoujiT::kRows[HyoujiT::ROW_FS_AFTER].check);
    d.Click(HyoujiT::kRows[HyoujiT::ROW_DEPTH].check);
    d.Fill(HyoujiT::kRows[HyoujiT::ROW_DEPTH].upper, "3.5");
    d.OK();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  dlg.GetRepKey(&key);
  EXPECT_EQ(key.m_afterFlag[0], 1);
  EXPECT_EQ(key.m_filtFlag[REPKEY_AVEH][0], 1);
  EXPECT_DOUBLE_EQ(key.m_filtRange[REPKEY_AVEH][1], 3.5);
  EXPECT_EQ(key.m_filtFlag[REPKEY_DEPTH][0], 0);
  EXPECT_EQ(key.m_filtFlag[REPKEY_PR][0], 1);  // untouched in stage 3
}

// Conditions that drop the selected result: the result now in the active
// row becomes the selected one.
TEST(HyoujiJoukenDlg, ADroppedSelectionPassesToTheActiveRow) {
  KekkaCase t;
  double lowest = 1e9;
  // The upper bound is built from the smallest Fs so that at least one result survives: a lowest
  // value of 1.200 gives the bound 1.250. The largest Fs must lie above that bound for the
  // selection to be dropped.
  for (int i = 0; i < t.rep()->GetSerialSize(); ++i) lowest = std::min(lowest, t.rep()->GetSerialAt(i)->GetFs(0));
  t.desk->ScriptDialog(HyoujiT::IDD, [&](DialogDriver& d) {
    d.Click(kHyoujiFsRow.check);
    d.Fill(kHyoujiFsRow.upper, Format("%.3f", lowest + 0.05));
    d.OK();
  });
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    // The result with the largest Fs is selected, then filtered away.
    int highest = 1;
    // Grid rows count from 1, and At subtracts 1 for the serial index. On equal Fs the earlier row
    // is kept.
    for (int r = 1; r <= t.rep()->GetSerialSize(); ++r)
      if (t.At(r)->GetFs(0) > t.At(highest)->GetFs(0)) highest = r;
    // Moving the active cell is what selects the result, so the pointer to compare with is read
    // after it and before the filter runs.
    g.MoveTo(K::COL_X, highest);
    CRepPoint* dropped = t.rep()->GetRepPointSelect();
    d.Click(K::IDC_CONDITIONS);
    // An empty list would leave no result for the active row to name, so the script stops here in
    // that case.
    ASSERT_GT(t.rep()->GetSerialSize(), 0);
    EXPECT_NE(t.rep()->GetRepPointSelect(), dropped);
    EXPECT_EQ(t.rep()->GetRepPointSelect(), t.At(static_cast<int>(g.ActiveRow())));
    EXPECT_EQ(d.Text(K::IDC_COUNTS), t.rep()->GetHyoujiKensuuMoji());
  });
}
}  // namespace
