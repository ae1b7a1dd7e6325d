// The choice of the design tensile force Td of the facing check.
#include "facing/dialogs/han_select_td_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using TdDlg = CHanSelectTdDlg;

// Three member rows; row 2 carries the largest Td of both sets.
struct TdFixture {
  // Declared before the array because the array keeps working with this object's address; members
  // are built in declaration order and destroyed in reverse.
  CHanJouken jouken;
  CHanResultArray array;
  TdFixture() {
    // The last four arguments are the number and Td of the largest row, first for the normal set
    // and then for the earthquake set. The number counts from 1: 2 means tds[1] with 48.5 and
    // 61.25.
    array.SetData(&jouken, nullptr, nullptr, nullptr, nullptr, nullptr, 2, 48.5, 2, 61.25);
    const double tds[3][2] = {{30.0, 40.0}, {48.5, 61.25}, {48.5, 50.0}};
    for (int i = 0; i < 3; ++i) {
      auto* h = new CHanHokyo;
      // The loop index spreads the edge cases over the rows: distances 0, 1.5 and none, lengths 3,
      // 4 and 5, and no facing range (-1) for the first row only.
      h->SetData("異形棒鋼", "D19", "", -1, i == 2 ? NO_VALUE : 1.5 * i, 1.5, 20, 19, 3.0 + i, tds[i][0],
                 i == 0 ? -1 : 0, 0);
      h->SetDataTd(tds[i][0], tds[i][1]);
      array.m_aHokyo.Add(h);
    }
  }
};

// Queues the script before DoModal, which plays it and returns only when the dialog has ended. The
// stage goes both into the array and into the dialog, so the two agree when a test reads GetTd
// afterwards.
int RunTd(Env& env, TdFixture& f, int stage, int caller, int quake, std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(TdDlg::IDD, std::move(script));
  f.array.m_nStage = stage;
  TdDlg dlg;
  dlg.SetData(&f.array, stage, caller, quake);
  return static_cast<int>(dlg.DoModal());
}

TEST(SelectTd, ViewOnlyCallersOfferOnlyClose) {
  // Callers 0 and 2 may only look; the tests below use callers 1 and 3, which may change the
  // choice.
  for (int caller : {0, 2}) {
    SCOPED_TRACE(caller);
    Env env;
    TdFixture f;
    // Mode 1 is the arbitrary value, stored for stage 2 and the normal set (0). Together with 35.5
    // it gives the checks after closing something that a stray write would alter.
    f.jouken.SetSenTd(1, 2, 0);
    f.array.m_dTdAny = 35.5;
    const int r = RunTd(env, f, 2, caller, 0, [](DialogDriver& d) {
      EXPECT_FALSE(d.Visible(IDOK));
      EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
      for (int id : {TdDlg::IDC_MAX, TdDlg::IDC_ANY, TdDlg::IDC_TD, TdDlg::IDC_TD_LABEL, TdDlg::IDC_TD_UNIT}) EXPECT_FALSE(d.Visible(id)) << id;
      EXPECT_TRUE(d.Visible(TdDlg::IDC_MAX_LABEL));
      EXPECT_EQ(d.Text(TdDlg::IDC_MAX_TD), "48.500");
      d.Cancel();
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(f.jouken.GetSenTd(2, 0), 1);
    EXPECT_EQ(f.array.m_dTdAny, 35.5);
  }
}

TEST(SelectTd, StoredArbitraryValueIsShownAndTheRowsListed) {
  Env env;
  TdFixture f;
  f.jouken.SetSenTd(1, 2, 0);
  f.array.m_dTdAny = 35.5;
  RunTd(env, f, 2, 1, 0, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(TdDlg::IDC_ANY), 1);
    EXPECT_TRUE(d.Enabled(TdDlg::IDC_TD));
    EXPECT_EQ(d.Value(TdDlg::IDC_TD), 35.5);
    EXPECT_EQ(d.Text(TdDlg::IDC_MAX_NO), "");  // the arbitrary mode shows no member number
    EXPECT_EQ(d.Text(TdDlg::IDC_MAX_TD), "48.500");
    GridDriver g(d.Dialog(), TdDlg::IDC_GRID);
    // The driver takes the column first, then the row counted from 1, so (4, 2) is the length 3.0
    // + 1 of the second member.
    EXPECT_EQ(g.Text(3, 1), "1.50");
    EXPECT_EQ(g.Text(4, 2), "4.000");
    EXPECT_EQ(g.Text(5, 2), "48.500");
    EXPECT_EQ(g.Text(6, 1), "－");      // no facing range
    // Ranges are stored from 0 and shown from 1: the stored 0 reads as range 1.
    EXPECT_EQ(g.Text(6, 2), "範囲 1");
    EXPECT_EQ(g.Text(7, 3), "－");      // no distance from the crest
    EXPECT_EQ(g.Text(7, 2), "1.500");
    // Only the row handed in as the maximum is red, not row 3 of the same Td.
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 5, 2), RGB(255, 0, 0));
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 5, 3), RGB(0, 0, 0));
    d.Cancel();
  });
}

TEST(SelectTd, ArbitraryWithoutValueIsRefusedAndStaysOpen) {
  Env env;
  TdFixture f;
  const int r = RunTd(env, f, 3, 3, 0, [&](DialogDriver& d) {
    // No mode was stored for this stage, so the dialog opens on the maximum with the edit
    // disabled.
    EXPECT_EQ(d.Check(TdDlg::IDC_MAX), 1);
    EXPECT_FALSE(d.Enabled(TdDlg::IDC_TD));
    d.Click(TdDlg::IDC_ANY);
    EXPECT_TRUE(d.Enabled(TdDlg::IDC_TD));
    d.OK();
    // The refused OK must leave the dialog running, because the same script goes on to type a
    // value and press OK again.
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(env.LastBox(), "Td 値が入力されていません。");
    d.Fill(TdDlg::IDC_TD, "42.125");
    d.OK();
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_EQ(f.jouken.GetSenTd(3, 0), 1);
  EXPECT_EQ(f.array.m_dTdAny, 42.125);
  // With mode 1 stored, GetTd returns the typed value and no longer the maximum 48.5. 42.125 is
  // exact in binary, so plain equality holds.
  EXPECT_EQ(f.array.GetTd(0), 42.125);
}

TEST(SelectTd, MaximumWithEmptyEditStoresModeAndNoValue) {
  Env env;
  TdFixture f;
  f.jouken.SetSenTd(1, 2, 0);
  f.array.m_dTdAny = 35.5;
  RunTd(env, f, 2, 1, 0, [](DialogDriver& d) {
    // The edit is emptied while the arbitrary mode still enables it; in the maximum mode it is
    // disabled.
    d.Fill(TdDlg::IDC_TD, "");
    d.Click(TdDlg::IDC_MAX);
    d.OK();
  });
  EXPECT_EQ(f.jouken.GetSenTd(2, 0), 0);
  EXPECT_EQ(f.array.m_dTdAny, NO_VALUE);
  // Back in mode 0, GetTd falls back to the maximum handed to SetData, although the stored
  // arbitrary value is now unset.
  EXPECT_EQ(f.array.GetTd(0), 48.5);
}

TEST(SelectTd, EarthquakeSetTouchesOnlyItsOwnValues) {
  Env env;
  TdFixture f;
  // A marker in the normal set; the earthquake run must leave it at 12.0.
  f.array.m_dTdAny = 12.0;
  RunTd(env, f, 2, 1, 1, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(TdDlg::IDC_MAX_TD), "61.250");
    EXPECT_EQ(d.Text(TdDlg::IDC_MAX_NO), "[ 補強材 No.2 ]");
    GridDriver g(d.Dialog(), TdDlg::IDC_GRID);
    // The same Td column now lists the second value of each pair: tds[0][1] is 40.0, where the
    // normal set would show 30.0.
    EXPECT_EQ(g.Text(5, 1), "40.000");
    d.Click(TdDlg::IDC_ANY);
    d.Fill(TdDlg::IDC_TD, "70");
    d.OK();
  });
  EXPECT_EQ(f.jouken.GetSenTd(2, 1), 1);
  EXPECT_EQ(f.jouken.GetSenTd(2, 0), 0);
  EXPECT_EQ(f.array.m_dTdAnyQuake, 70.0);
  EXPECT_EQ(f.array.m_dTdAny, 12.0);
}
}  // namespace
