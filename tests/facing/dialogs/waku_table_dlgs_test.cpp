// The design tables of the frame database: allowable stresses, safety
// factors, box-out pipes and deformed bars.
#include "facing/dialogs/han_waku_table_dlgs.h"

#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;

// In pick mode the dialog hands back a copy of the row's contents, not its number, so the test
// marks one row and looks for its values.
TEST(OuryokuDlg, PickHandsBackTheRowOfTheShownSource) {
  Env env;
  CHanDBWaku db;
  // The first index is the source in the combo, the second the row counted from 0. Source 2 with a
  // click on grid row 4 must therefore give m_Ouryoku[2][3].
  db.m_Ouryoku[2][3].m_dSigmaCk = 24.0;
  db.m_Ouryoku[2][3].m_strBikou = "表の行";
  env.desk->ScriptDialog(CHanOuryokuDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDOK), "代入");
    EXPECT_FALSE(d.Visible(CHanOuryokuDlg::IDC_RESET));
    ASSERT_TRUE(d.Select(CHanOuryokuDlg::IDC_SOURCE, 2));
    EXPECT_EQ(d.Text(CHanOuryokuDlg::IDC_CITATION),
              "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.81～82");
    GridDriver g(d.Dialog(), CHanOuryokuDlg::IDC_GRID);
    EXPECT_FALSE(g.Type(1, 4, "1"));
    ASSERT_TRUE(g.Click(1, 4));
    d.OK();
  });
  CHanOuryokuDlg dlg;
  // TRUE selects pick mode: the OK button reads as an assignment, the reset is hidden and the
  // cells are locked.
  dlg.SetData(&db, TRUE);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetSelect().m_dSigmaCk, 24.0);
  EXPECT_EQ(dlg.GetSelect().m_strBikou, "表の行");
}

TEST(OuryokuDlg, EditsAndResetReachTheDatabaseOnlyOnOk) {
  Env env;
  CHanDBWaku db;
  const CHanDBWaku factory;
  // A marker value that a reset would overwrite. It must outlive the cancelled reset, and also the
  // later OK, which edits other cells.
  db.m_Ouryoku[0][0].m_dSigmaCa = 1.0;
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(CHanOuryokuDlg::IDD, [](DialogDriver& d) {
    d.Click(CHanOuryokuDlg::IDC_RESET);
    d.Cancel();
  });
  db.OuryokuDlgShow();
  EXPECT_EQ(db.m_Ouryoku[0][0].m_dSigmaCa, 1.0);
  env.desk->ScriptDialog(CHanOuryokuDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanOuryokuDlg::IDC_GRID);
    ASSERT_TRUE(g.Type(6, 2, "180"));
    // Changes the source with an edit still pending. The 180 typed for source 0 must be kept
    // through the switch, since OK stores both sources.
    ASSERT_TRUE(d.Select(CHanOuryokuDlg::IDC_SOURCE, 1));
    // Column 5 is m_dTauOa. An emptied cell is stored as NO_VALUE and not as zero.
    ASSERT_TRUE(g.Type(5, 1, ""));
    d.OK();
  });
  db.OuryokuDlgShow();
  EXPECT_EQ(db.m_Ouryoku[0][1].m_dSigmaSa, 180.0);
  EXPECT_EQ(db.m_Ouryoku[1][0].m_dTauOa, NO_VALUE);
  EXPECT_EQ(db.m_Ouryoku[0][0].m_dSigmaCa, 1.0);
}

// Source 0 is read only and shows its comment as plain text, so editing starts on source 1, where
// the comment can be typed.
TEST(AnzenDlg, EditModeOpensOnTheFirstUserSource) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(CHanAnzenDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Selection(CHanAnzenDlg::IDC_SOURCE), 1);
    EXPECT_TRUE(d.Visible(CHanAnzenDlg::IDC_COMMENT_EDIT));
    EXPECT_FALSE(d.Visible(CHanAnzenDlg::IDC_COMMENT));
    GridDriver g(d.Dialog(), CHanAnzenDlg::IDC_GRID);
    // The grid is a matrix of factors, not one record per row: cell 1,1 is m_dGammaC and cell 4,4
    // is m_dGammaBVwcd of the same source.
    ASSERT_TRUE(g.Type(1, 1, "1.3"));
    ASSERT_TRUE(g.Type(4, 4, "1.2"));
    d.Fill(CHanAnzenDlg::IDC_COMMENT_EDIT, "自社基準");
    // Leaves source 1 before OK, so its numbers and comment must be taken over at the switch and
    // not only from what is on screen at the end.
    ASSERT_TRUE(d.Select(CHanAnzenDlg::IDC_SOURCE, 0));
    EXPECT_FALSE(d.Enabled(CHanAnzenDlg::IDC_GRID));
    EXPECT_TRUE(d.Visible(CHanAnzenDlg::IDC_COMMENT));
    EXPECT_EQ(d.Text(CHanAnzenDlg::IDC_COMMENT), db.m_Anzen[0].m_strComment);
    EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 2, 1), RGB(255, 255, 208));
    d.OK();
  });
  db.AnzenDlgShow();
  EXPECT_EQ(db.m_Anzen[1].m_dGammaC, 1.3);
  EXPECT_EQ(db.m_Anzen[1].m_dGammaBVwcd, 1.2);
  EXPECT_EQ(db.m_Anzen[1].m_strComment, "自社基準");
}

TEST(AnzenDlg, PickOfAnEmptyUserSourceHandsBackAnUnsetRow) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(CHanAnzenDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(CHanAnzenDlg::IDC_SOURCE), 0);
    EXPECT_EQ(d.Text(IDOK), "代入");
    // Picking does not demand a filled source: OK still closes the dialog, and the caller must be
    // ready for NO_VALUE in the result.
    ASSERT_TRUE(d.Select(CHanAnzenDlg::IDC_SOURCE, 3));
    d.OK();
  });
  CHanAnzenDlg dlg;
  dlg.SetData(&db, TRUE);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_Anzen.m_dGammaC, db.m_Anzen[3].m_dGammaC);
  EXPECT_EQ(dlg.m_Anzen.m_dGammaI, NO_VALUE);
}

// Runs the pick twice, without and with the RT note. The flag decides only whether the note and
// its button appear; the picked diameter is the same.
TEST(HakonukiDlg, PickTheOuterDiameterAndTheRtNote) {
  for (BOOL kaisetu : {FALSE, TRUE}) {
    Env env;
    CHanDBWaku db;
    // Kind 1 is the one behind the IDC_VP button, and index 2 is grid row 3, the row clicked
    // below.
    db.m_Hakonuki[1][2].m_dOuter = 89.0;
    env.desk->ScriptDialog(CHanHakonukiDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Visible(CHanHakonukiDlg::IDC_NOTE), kaisetu != FALSE);
      EXPECT_EQ(d.Visible(CHanHakonukiDlg::IDC_EXPLAIN), kaisetu != FALSE);
      if (kaisetu) {
        // Queued from inside the running script, just before the click that opens this second
        // dialog on top of the first.
        env.desk->ScriptDialog(CHanKaisetuHakonukiDlg::IDD, [](DialogDriver& e) {
          GridDriver g(e.Dialog(), CHanKaisetuHakonukiDlg::IDC_GRID);
          EXPECT_EQ(g.Text(1, 3), "×");
          e.Cancel();
        });
        d.Click(CHanHakonukiDlg::IDC_EXPLAIN);
      }
      ASSERT_TRUE(d.Click(CHanHakonukiDlg::IDC_VP));
      GridDriver g(d.Dialog(), CHanHakonukiDlg::IDC_GRID);
      ASSERT_TRUE(g.Click(2, 3));
      d.OK();
    });
    CHanHakonukiDlg dlg;
    dlg.SetData(&db, kaisetu, TRUE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetOuter(), 89.0);
    EXPECT_EQ(env.Runs(CHanKaisetuHakonukiDlg::IDD), kaisetu ? 1 : 0);
  }
}

// The first run commits a new name with OK; the second confirms the reset but cancels the dialog,
// so that name must remain. This differs from the section editor, whose reset reaches the database
// at once.
TEST(TekkinDlg, NamesAndResetOnOk) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(CHanTekkinDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanTekkinDlg::IDC_GRID);
    ASSERT_TRUE(g.Type(1, 1, "D10改"));
    d.OK();
  });
  db.TekkinDlgShow();
  EXPECT_EQ(db.m_Tekkin[0].m_strName, "D10改");
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(CHanTekkinDlg::IDD, [&](DialogDriver& d) {
    d.Click(CHanTekkinDlg::IDC_RESET);
    EXPECT_EQ(env.LastBox(), "異形鉄筋の規格を出荷時の初期値に戻します。\nよろしいですか？");
    d.Cancel();
  });
  db.TekkinDlgShow();
  EXPECT_EQ(db.m_Tekkin[0].m_strName, "D10改");
}
}  // namespace
