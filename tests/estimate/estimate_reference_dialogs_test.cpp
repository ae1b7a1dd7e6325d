// The calendar-day rate, the drilling-machine information and the two
// reference dialogs of the settings pages.
#include <gtest/gtest.h>

#include "estimate/dialogs/jouken_koyomi_dlg.h"
#include "estimate/dialogs/kikai_jouhou_dlg.h"
#include "estimate/dialogs/reference_dialogs.h"
#include "tests/estimate/jouken_dialog_fixture.h"

namespace {
using jdtest::Env;
using KY = CJoukenKoyomiDlg;
using KJ = CKikaiJouhouDlg;
using SH = CSankoutiHoseiDlg;

TEST(JoukenKoyomiDlg, DerivedRateFromTheDays) {
  Env t;
  t.desk->ScriptDialog(KY::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(KY::IDC_RATE_DERIVED), "1.500");  // 30 over 20
    EXPECT_TRUE(d.Type(KY::IDC_KOYOMI, "31"));
    EXPECT_TRUE(d.Type(KY::IDC_KADOU, "21"));
    // The rate is calendar days over working days, shown to three decimals: 31 / 21 = 1.476. It
    // follows each edit without the dialog being confirmed.
    EXPECT_EQ(d.Text(KY::IDC_RATE_DERIVED), "1.476");
    EXPECT_TRUE(d.Type(KY::IDC_KADOU, ""));
    // With no working days there is no divisor, so the derived rate goes blank.
    EXPECT_EQ(d.Text(KY::IDC_RATE_DERIVED), "");
    // The refused 100 leaves the field empty, which is why the working days are stored as -1 at
    // the end.
    EXPECT_FALSE(d.Type(KY::IDC_KADOU, "100"));  // outside 1-99
    EXPECT_FALSE(d.Enabled(KY::IDC_RATE_SITEI));
    d.Click(KY::IDC_MODE_SITEI);
    // The mode decides which inputs are open: the day counts in mode 0, the specified rate in mode
    // 1. Clicking the mode swaps them at once.
    EXPECT_FALSE(d.Enabled(KY::IDC_KOYOMI));
    EXPECT_TRUE(d.Type(KY::IDC_RATE_SITEI, "1.25"));
    d.OK();
  });
  EXPECT_EQ(t.manager.JoukenKoyomiDlgShow(), IDOK);
  // Mode 1 stores the day counts as they stand too.
  EXPECT_EQ(t.J().KoyomiSitei, 1);
  EXPECT_EQ(t.J().KoyomiRate, 1.25);
  // The empty day count does not stop OK here, because mode 1 needs just the specified rate; it is
  // stored as -1.
  EXPECT_EQ(t.J().KadouDays, -1);
  EXPECT_EQ(t.J().KoyomiDays, 31);
}

TEST(JoukenKoyomiDlg, EmptyValuesAreRefusedAndNothingIsStored) {
  struct Row {
    int mode;
    int emptied;
    const char* message;
  } rows[] = {{0, KY::IDC_KADOU, "稼動日が入力されていません。"},
              {0, KY::IDC_KOYOMI, "暦日が入力されていません。"},
              {1, KY::IDC_RATE_SITEI, "暦日換算率の指定値が入力されていません。"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    // A new environment for each row keeps the message count at one and the conditions free of the
    // previous row's edits.
    Env t;
    t.J().KoyomiSitei = r.mode;
    t.J().KoyomiRate = 1.2;
    // The whole record is compared as bytes, so a change to any stored field shows, not just to
    // the emptied one.
    const std::string before = jdtest::Bytes(t.J());
    t.desk->ScriptDialog(KY::IDD, [&r](DialogDriver& d) {
      EXPECT_TRUE(d.Type(r.emptied, ""));
      d.OK();
      EXPECT_FALSE(d.Ended());
      // The refused OK leaves the dialog open, so the script has to cancel to let the modal call
      // return.
      d.Cancel();
    });
    EXPECT_EQ(t.manager.JoukenKoyomiDlgShow(), IDCANCEL);
    ASSERT_EQ(t.Boxes(), 1u);
    EXPECT_EQ(t.Box(0), r.message);
    EXPECT_EQ(jdtest::Bytes(t.J()), before);
  }
}

TEST(KikaiJouhouDlg, RockBoltListOffersTheOldEdition) {
  Env t;
  // Two documents are listed and -1 fills the unused places, yet the combo box has three entries:
  // the old edition is added after the listed ones.
  int list[7] = {0, 1, -1, -1, -1, -1, -1};
  t.desk->ScriptDialog(KJ::IDD, [](DialogDriver& d) {
    auto* combo = d.Dialog().Item<CComboBox>(KJ::IDC_SOURCE);
    ASSERT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetLBText(2), "ロックボルト工積算資料(参考) 平成17年度【旧版】");
    EXPECT_EQ(d.Selection(KJ::IDC_SOURCE), 1);
    EXPECT_TRUE(d.Visible(KJ::IDC_PIC_1));
    d.Click(KJ::IDC_VIEW_RANGE);
    EXPECT_TRUE(d.Visible(KJ::IDC_GRID_1));
    EXPECT_TRUE(d.Dialog().Item<CSpreadSheet60>(KJ::IDC_GRID_1)->IsRowHidden(3));
    d.Select(KJ::IDC_SOURCE, 2);
    EXPECT_TRUE(d.Visible(KJ::IDC_GRID_OLD));
    EXPECT_EQ(d.Text(KJ::IDC_CITATION), "ロックボルト工積算資料(参考)\n(社)全国特定法面保護協会　平成17年度 P.2～3");
    d.Cancel();
  });
  EXPECT_EQ(t.manager.KikaiJouhouDlgShow(1, list, 0), 1);  // the old edition: the case keeps its document
}

TEST(KikaiJouhouDlg, SingleDocumentListsAndAnUnlistedCurrent) {
  struct Row {
    int list0;
    int current;
    int shown;  // the control shown in both views (0: none)
  } rows[] = {{2, 2, KJ::IDC_GRID_2}, {5, 5, KJ::IDC_GRID_5}, {3, 0, KJ::IDC_PIC_3}, {6, 6, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.list0);
    Env t;
    int list[7] = {r.list0, -1, -1, -1, -1, -1, -1};
    t.desk->ScriptDialog(KJ::IDD, [&r](DialogDriver& d) {
      EXPECT_EQ(d.Dialog().Item<CComboBox>(KJ::IDC_SOURCE)->GetCount(), 1);
      EXPECT_EQ(d.Selection(KJ::IDC_SOURCE), 0);
      EXPECT_FALSE(d.Visible(KJ::IDC_VIEW_FLOW));
      if (r.shown) {
        EXPECT_TRUE(d.Visible(r.shown));
      }
      // Among these four documents the note belongs to number 5 alone.
      EXPECT_EQ(d.Visible(KJ::IDC_NOTE_1), r.list0 == 5);
      d.Cancel();
    });
    EXPECT_EQ(t.manager.KikaiJouhouDlgShow(r.current, list, 1), r.list0);
  }
}

TEST(SankoutiHoseiDlg, FactorsOfTheActiveCell) {
  EXPECT_EQ(SH::FactorAt(1, 1), 1.0);
  EXPECT_EQ(SH::FactorAt(2, 2), 1.1);
  EXPECT_EQ(SH::FactorAt(3, 3), 1.15);
  EXPECT_EQ(SH::FactorAt(4, 1), 1.15);
  // These positions have no factor and report NO_VALUE, which the dialog turns into a refusal.
  for (auto [row, col] : {std::pair<long, long>{1, 3}, {2, 3}, {4, 2}, {4, 3}}) EXPECT_EQ(SH::FactorAt(row, col), NO_VALUE);
  Env t;
  double factor = 0;
  t.desk->ScriptDialog(SH::IDD, [](DialogDriver& d) {
    GridDriver grid(d.Dialog(), SH::IDC_GRID);
    EXPECT_TRUE(grid.Click(2, 4));  // row 4 under Ⅱ
    d.OK();
    // FactorAt(4, 2) is NO_VALUE, so OK shows the message and the dialog stays open until a cell
    // with a factor is chosen.
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(grid.Click(1, 1));
    d.OK();
  });
  EXPECT_EQ(RunSankoutiHoseiDlg(&factor), IDOK);
  EXPECT_EQ(factor, 1.0);
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "値が選択されていません。");
  // Untouched, the initial active cell (row 1, Ⅰ) gives 1.0.
  t.desk->ScriptDialog(SH::IDD, [](DialogDriver& d) { d.OK(); });
  // Reset first, or the 1.0 left from the previous run would satisfy the check below even if
  // nothing were written.
  factor = 0;
  EXPECT_EQ(RunSankoutiHoseiDlg(&factor), IDOK);
  EXPECT_EQ(factor, 1.0);
}

TEST(SankoutiHoseiDlg, ReachedFromTheMarketPriceSettings) {
  Env t;
  t.Ready(0);
  // Registered before the host runs, because the click on the settings page opens this dialog from
  // inside the host's script.
  t.desk->ScriptDialog(SH::IDD, [](DialogDriver& d) {
    GridDriver(d.Dialog(), SH::IDC_GRID).Click(3, 3);
    d.OK();
  });
  t.Run([](DialogDriver& d, CJoukenGaisanDlg& host) {
    jdtest::Page(host, 3).Click(2291);
    // The chosen factor goes through the settings page; the conditions are checked after the host
    // dialog is confirmed as well. Row 3, column 3 gives 1.15.
    d.OK();
  });
  EXPECT_EQ(t.J().HoseiKeisuu, 1.15);
}

}  // namespace
