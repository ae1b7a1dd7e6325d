// The ground bearing capacity table: edit mode on a copy, pick mode with the
// factor of the net products.
#include "facing/dialogs/han_sijiryoku_dlg.h"

#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using SijiDlg = CHanSijiryokuDlg;

// What one pick run leaves: the DoModal result and the capacity taken, NO_VALUE when the dialog
// was not closed with OK.
struct PickRun {
  int result;
  double value;
};
PickRun RunPick(Env& env, CHanDBWaku& db, int table, int nijiId, std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(SijiDlg::IDD, std::move(script));
  SijiDlg dlg;
  // TRUE selects the pick mode, and table is the index of the source shown first. Both this and
  // the product id must be set before DoModal.
  dlg.SetData(&db, TRUE, table);
  dlg.SetNijiID(nijiId);
  const int r = static_cast<int>(dlg.DoModal());
  // The capacity is asked for only after IDOK, since a cancelled pick has chosen no cell.
  return {r, r == IDOK ? dlg.GetSijiryoku() : NO_VALUE};
}

TEST(Sijiryoku, PickTakesTheActiveCellTimesTheProductFactor) {
  struct Case {
    int nijiId;
    long col;
    double expected;
  };
  // Row 3 holds 300 (normal) and 450 (earthquake); products 15 and 16 bear
  // on two members and get twice the value.
  const Case cases[] = {{-1, 1, 300.0}, {-1, 2, 450.0}, {15, 1, 600.0}, {16, 2, 900.0}, {14, 1, 300.0}};
  // Column 1 is the normal value and column 2 the earthquake value. Product 16 on column 2 gives
  // 450 x 2 = 900, while 14 and -1 (no product) return the cell as it stands.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.nijiId << "/" << k.col);
    Env env;
    CHanDBWaku db;
    // Known values replace the factory ones so that the expected results don't depend on the
    // database. Index 2 is grid row 3, because the grid counts from 1.
    db.m_Sijiryoku[0][2].m_dJouji = 300.0;
    db.m_Sijiryoku[0][2].m_dJisin = 450.0;
    const CHanDBWaku before = db;
    const PickRun r = RunPick(env, db, 0, k.nijiId, [&](DialogDriver& d) {
      const bool doubled = k.nijiId == 15 || k.nijiId == 16;
      // The explanation and the note appear only for the products whose value is doubled.
      EXPECT_EQ(d.Visible(SijiDlg::IDC_EXPLAIN), doubled);
      EXPECT_EQ(d.Visible(SijiDlg::IDC_NOTE), doubled);
      EXPECT_FALSE(d.Visible(SijiDlg::IDC_RESET));
      EXPECT_EQ(d.Text(IDOK), "代入");
      GridDriver g(d.Dialog(), SijiDlg::IDC_GRID);
      EXPECT_EQ(g.Text(1, 3), "300.0000");
      EXPECT_FALSE(g.Type(1, 3, "1"));  // read-only in pick mode
      // The click makes the cell active, and OK takes its value from the active cell.
      ASSERT_TRUE(g.Click(k.col, 3));
      d.OK();
    });
    EXPECT_EQ(r.result, IDOK);
    EXPECT_EQ(r.value, k.expected);
    // The factor applies to the returned value only; the table keeps 300.
    EXPECT_EQ(db.m_Sijiryoku[0][2].m_dJouji, before.m_Sijiryoku[0][2].m_dJouji);
  }
}

TEST(Sijiryoku, PickOutsideTheCapacityColumnsIsRefused) {
  // Columns 3 and 4 hold soil properties, not capacities, so OK has nothing to take from them.
  for (long col : {3L, 4L}) {
    Env env;
    CHanDBWaku db;
    const PickRun r = RunPick(env, db, 0, -1, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), SijiDlg::IDC_GRID);
      ASSERT_TRUE(g.Click(col, 2));
      d.OK();
      EXPECT_FALSE(d.Ended());
      EXPECT_EQ(env.LastBox(), "地盤の許容支持力が選択されていません。");
      // The refused OK left the dialog open, so the script has to end it itself.
      d.Cancel();
    });
    EXPECT_EQ(r.result, IDCANCEL);
  }
}

TEST(Sijiryoku, PickOnTheSecondSourceShowsItFirst) {
  Env env;
  CHanDBWaku db;
  RunPick(env, db, 1, -1, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(SijiDlg::IDC_SOURCE), 1);
    EXPECT_EQ(d.Text(SijiDlg::IDC_SOURCE_TEXT), "道路土工－擁壁工指針\n(社)日本道路協会　平成24年7月 P.69");
    GridDriver g(d.Dialog(), SijiDlg::IDC_GRID);
    // Row -999 addresses a heading line of the grid, not a data row.
    EXPECT_EQ(g.Text(4, -999), "一軸圧縮強度\n(kN/m2)");
    d.Cancel();
  });
}

TEST(Sijiryoku, EditModeKeepsBothSourcesAndWritesOnlyOnOk) {
  Env env;
  CHanDBWaku db;
  // Both runs below play the same edits, so any difference in the database comes from how the
  // dialog is closed.
  auto edit = [](DialogDriver& d) {
    GridDriver g(d.Dialog(), SijiDlg::IDC_GRID);
    ASSERT_TRUE(g.Type(1, 1, "1234.5"));
    ASSERT_TRUE(d.Select(SijiDlg::IDC_SOURCE, 1));
    ASSERT_TRUE(g.Type(2, 4, "77"));
    // Column 3 is a text field, so emptying it stores an empty string and not NO_VALUE.
    ASSERT_TRUE(g.Type(3, 4, ""));
    ASSERT_TRUE(d.Select(SijiDlg::IDC_SOURCE, 0));
    EXPECT_EQ(g.Text(1, 1), "1234.5000");  // the first source's change is still there
  };
  // Cancel discards every edit.
  env.desk->ScriptDialog(SijiDlg::IDD, [&](DialogDriver& d) {
    edit(d);
    d.Cancel();
  });
  {
    SijiDlg dlg;
    dlg.SetData(&db, FALSE, 0);
    dlg.DoModal();
  }
  // A newly built database holds the factory values and serves as the reference for an untouched
  // cell.
  EXPECT_EQ(db.m_Sijiryoku[0][0].m_dJouji, CHanDBWaku().m_Sijiryoku[0][0].m_dJouji);
  // OK writes both sources.
  env.desk->ScriptDialog(SijiDlg::IDD, [&](DialogDriver& d) {
    edit(d);
    d.OK();
  });
  // Goes through the database's own launcher, which opens the edit mode. The grid row 4 typed on
  // the second source arrives at index 3 of table 1.
  db.SijiryokuDlgShow();
  EXPECT_EQ(db.m_Sijiryoku[0][0].m_dJouji, 1234.5);
  EXPECT_EQ(db.m_Sijiryoku[1][3].m_dJisin, 77.0);
  EXPECT_EQ(db.m_Sijiryoku[1][3].m_strN, "");
}

TEST(Sijiryoku, ResetRestoresTheCopyAndCancelDiscardsIt) {
  Env env;
  CHanDBWaku db;
  // Differs from the factory value, so a reset that reached the database would show.
  db.m_Sijiryoku[1][0].m_dJouji = 5.0;
  const double factory = CHanDBWaku().m_Sijiryoku[1][0].m_dJouji;
  // The answer goes to the confirmation box. Cancel there leaves the dialog's copy alone; OK
  // resets the copy, but the dialog's own Cancel then drops it. Either way the database keeps 5.0.
  for (int answer : {IDCANCEL, IDOK}) {
    env.ui->ScriptAnswers({answer});
    env.desk->ScriptDialog(SijiDlg::IDD, [&](DialogDriver& d) {
      ASSERT_TRUE(d.Select(SijiDlg::IDC_SOURCE, 1));
      d.Click(SijiDlg::IDC_RESET);
      EXPECT_EQ(env.LastBox(), "地盤の許容支持力を出荷時の初期値に戻します。\nよろしいですか？");
      GridDriver g(d.Dialog(), SijiDlg::IDC_GRID);
      // A reset shows the first source again.
      EXPECT_EQ(d.Selection(SijiDlg::IDC_SOURCE), answer == IDOK ? 0 : 1);
      d.Cancel();
    });
    db.SijiryokuDlgShow();
    EXPECT_EQ(db.m_Sijiryoku[1][0].m_dJouji, 5.0);
  }
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(SijiDlg::IDD, [&](DialogDriver& d) {
    // The reset covers both sources: the script never switches to the second one, yet the value
    // checked below belongs to it.
    d.Click(SijiDlg::IDC_RESET);
    d.OK();
  });
  db.SijiryokuDlgShow();
  EXPECT_EQ(db.m_Sijiryoku[1][0].m_dJouji, factory);
}
}  // namespace
