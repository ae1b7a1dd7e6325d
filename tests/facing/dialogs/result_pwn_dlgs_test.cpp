// The power-net result dialog and the slip choice, driven headless: the two
// check grids against hand-worked values, the columns shown by caller, the
// report requests, and what OK and Cancel leave in the slips.
#include "facing/dialogs/han_result_pwn_dlgs.h"

#include "facing/check/han_manager.h"
#include "facing/dialogs/han_sanko_pwn_dlgs.h"
#include "facing/dialogs/han_syousai_pwn_dlg.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/result_pwn_rig.h"

namespace {
using facing_dlg_test::PwnRig;
using PwnDlg = CHanResultPwnDlg;
using SelectDlg = CHanResultPwnSelectDlg;

constexpr COLORREF kPwnTestBlue = RGB(0, 0, 255);
constexpr COLORREF kPwnTestRed = RGB(255, 0, 0);
constexpr COLORREF kPwnTestBlack = RGB(0, 0, 0);
constexpr COLORREF kPwnTestWhite = RGB(255, 255, 255);
constexpr COLORREF kPwnTestGrey = RGB(128, 128, 128);

CSpreadSheet60& PwnGridOf(DialogDriver& d, int id) { return *d.Dialog().Item<CSpreadSheet60>(id); }
CString PwnCell(DialogDriver& d, int id, long col, long row) { return sheet::GetTextStr(PwnGridOf(d, id), col, row); }

int RunPwn(PwnRig& rig, int caller, int repeat, int style, std::function<void(DialogDriver&)> script) {
  // Each run queues its script just before opening the dialog. The slips are passed by address, so
  // what OK or Cancel leaves behind can be checked in the rig afterwards.
  rig.env.desk->ScriptDialog(PwnDlg::IDD, std::move(script));
  PwnDlg dlg;
  dlg.SetData(caller, repeat, style, &rig.slips[0], &rig.slips[1], &rig.slips[2], &rig.tikei);
  return static_cast<int>(dlg.DoModal());
}

// The column of a slip in both grids, as a list of texts.
std::vector<CString> PwnColumn(DialogDriver& d, int id, long col, long rows) {
  // Grid column n belongs to slip n - 1. Rows start at 1, so element 3 of the result is row 4.
  std::vector<CString> out;
  for (long r = 1; r <= rows; ++r) out.push_back(PwnCell(d, id, col, r));
  return out;
}

TEST(PwnResultDlg, GridsShowTheHandWorkedChecksOfEachValidSlip) {
  PwnRig rig;
  rig.AddRange(0);
  rig.AddRange(1, 0);  // B without power-net values: grey, empty
  rig.AddRange(2);
  // C fails the net's own strength and the collapse against Tpa.
  rig.Pwn(2).PwnRow.m_Ami.DROk = false;
  // The verdicts are flags set by the rig, not results of comparing the numbers. C therefore keeps
  // the same figures as A and still shows OUT.
  rig.Pwn(2).JudgeTpa = false;
  RunPwn(rig, 0, 1, 0, [&](DialogDriver& d) {
    // From top to bottom: 10, then 45 within 120 gives OK, then To 30 within 60 gives OK.
    const std::vector<CString> moveA = {"10.0000", "45.0000", "120.0000", "OK", "30.0000", "60.0000", "OK"};
    // The specified thickness 1.2 comes first. The load 20.25 = MAX(12.5, 20.25) is then held
    // against 60 and against 55, and both pass.
    const std::vector<CString> localA = {"1.2000", "20.2500", "60.0000", "OK", "55.0000", "OK"};
    EXPECT_EQ(PwnColumn(d, PwnDlg::IDC_GRID_MOVE, 1, 7), moveA);
    EXPECT_EQ(PwnColumn(d, PwnDlg::IDC_GRID_LOCAL, 1, 6), localA);
    EXPECT_EQ(PwnColumn(d, PwnDlg::IDC_GRID_MOVE, 2, 7), std::vector<CString>(7));
    // Only four rows are read, so index 3 is the verdict of row 4. In the other grid index 5 is
    // the verdict of row 6.
    EXPECT_EQ(PwnColumn(d, PwnDlg::IDC_GRID_MOVE, 3, 4)[3], "OUT");
    EXPECT_EQ(PwnColumn(d, PwnDlg::IDC_GRID_LOCAL, 3, 6)[5], "OUT");
    CSpreadSheet60& move = PwnGridOf(d, PwnDlg::IDC_GRID_MOVE);
    CSpreadSheet60& local = PwnGridOf(d, PwnDlg::IDC_GRID_LOCAL);
    // "OK" blue with the value above black, "OUT" red with the value above red.
    EXPECT_EQ(sheet::GetForeColor(move, 1, 4), kPwnTestBlue);
    EXPECT_EQ(sheet::GetForeColor(move, 1, 3), kPwnTestBlack);
    EXPECT_EQ(sheet::GetForeColor(move, 3, 4), kPwnTestRed);
    EXPECT_EQ(sheet::GetForeColor(move, 3, 3), kPwnTestRed);
    EXPECT_EQ(sheet::GetForeColor(local, 3, 6), kPwnTestRed);
    EXPECT_EQ(sheet::GetForeColor(local, 3, 5), kPwnTestRed);
    for (CSpreadSheet60* g : {&move, &local}) {
      EXPECT_EQ(sheet::GetBackColor(*g, 1, 1), kPwnTestWhite);
      EXPECT_EQ(sheet::GetBackColor(*g, 2, 1), kPwnTestGrey);
      EXPECT_EQ(sheet::GetBackColor(*g, 3, 2), kPwnTestWhite);
      // Negative columns address the row headings: -1000 holds the symbol and -999 the unit.
      EXPECT_EQ(g->CellText(-1000, -1000), "記号");
      EXPECT_EQ(g->CellText(-999, -1000), "単位");
    }
    d.Cancel();
  });
}

TEST(PwnResultDlg, ColumnCaptionsShadingAndButtonsFollowTheCaller) {
  struct Case {
    int caller, repeat, style;
    std::vector<CString> captions;
    std::vector<COLORREF> shades;
    bool changes;
  };
  // The three slips appear only for caller 0 with repeat set, and style then swaps arc for line in
  // the captions. Any other caller shows one result column even when repeat is 1, and callers 1
  // and 3 also get the buttons that change or print something.
  const Case cases[] = {
      {0, 0, 0, {"指定すべり", "－", "－"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestGrey}, false},
      {0, 1, 0, {"円弧A", "円弧B", "円弧C"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestWhite}, false},
      {0, 1, 1, {"直線A", "直線B", "直線C"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestWhite}, false},
      {1, 1, 0, {"結果", "－", "－"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestGrey}, true},
      {2, 1, 1, {"結果", "－", "－"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestGrey}, false},
      {3, 1, 0, {"結果", "－", "－"}, {kPwnTestWhite, kPwnTestGrey, kPwnTestGrey}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller * 100 + c.repeat * 10 + c.style);
    PwnRig rig;
    // A and C are filled and B is left empty. This tells a column that is grey for lack of data
    // from one that is grey because only a single slip is shown.
    rig.AddRange(0);
    rig.AddRange(2);
    RunPwn(rig, c.caller, c.repeat, c.style, [&](DialogDriver& d) {
      for (int id : {PwnDlg::IDC_GRID_MOVE, PwnDlg::IDC_GRID_LOCAL}) {
        CSpreadSheet60& g = PwnGridOf(d, id);
        for (long col = 1; col <= 3; ++col) {
          EXPECT_EQ(g.CellText(col, -1000), c.captions[static_cast<size_t>(col - 1)]);
          EXPECT_EQ(sheet::GetBackColor(g, col, 1), c.shades[static_cast<size_t>(col - 1)]);
        }
      }
      // Only C's values when the three slips are shown; a single slip shows A alone.
      EXPECT_EQ(PwnCell(d, PwnDlg::IDC_GRID_MOVE, 3, 1), c.caller == 0 && c.repeat ? "10.0000" : "");
      // The casts give the braced list a single element type, which the loop needs to deduce it.
      for (int id : {static_cast<int>(IDOK), static_cast<int>(PwnDlg::IDC_DETAIL), static_cast<int>(PwnDlg::IDC_PRINT),
                     static_cast<int>(PwnDlg::IDC_WORD)})
        EXPECT_EQ(d.Visible(id), c.changes) << id;
      EXPECT_TRUE(d.Visible(PwnDlg::IDC_REF_TO));
      EXPECT_EQ(d.Text(IDCANCEL), c.changes ? "ｷｬﾝｾﾙ" : "閉じる");
      d.Cancel();
    });
  }
}

TEST(PwnResultDlg, ReportButtonsAskForThePowerNetSection) {
  PwnRig rig;
  rig.AddRange(0);
  RunPwn(rig, 1, 0, 0, [&](DialogDriver& d) {
    d.Click(PwnDlg::IDC_PRINT);
    d.Click(PwnDlg::IDC_WORD);
    // A report request only sends a message to the main window. The dialog must stay open until
    // the user closes it.
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(rig.Sent(UM_PRINT, 5, 9), 1);
  EXPECT_EQ(rig.Sent(UM_WORD, 5, 9), 1);
}

// OK under a facing-detail command keeps A, hands its facing data to the
// slips that hold results and marks the project modified; Cancel puts A and
// its To choice back.
TEST(PwnResultDlg, OkCopiesAIntoTheFilledSlipsAndCancelRestoresA) {
  for (int caller : {1, 3}) {
    SCOPED_TRACE(caller);
    // Callers 1 and 3 work on different stages, and the To choice is stored per stage, so the
    // checks below must read the matching one.
    const int stage = caller == 1 ? 2 : 3;
    PwnRig rig;
    rig.AddRange(0);
    rig.AddRange(1);
    // A marker value on A: finding 7 in B after OK proves that the facing data was copied over.
    rig.slips[0].GetAt(0)->m_nHokyoNum = 7;
    RunPwn(rig, caller, 1, 0, [](DialogDriver& d) { d.OK(); });
    EXPECT_EQ(rig.slips[1].GetAt(0)->m_nHokyoNum, 7);
    EXPECT_EQ(rig.slips[2].GetSize(), 0);  // C held nothing and stays empty
    EXPECT_EQ(rig.Sent(UM_SET_MODIFIED, 1, 0), 1);

    // The To choice changed through the look-up is undone with the array.
    rig.jouken.SetSenTo(0, stage);
    rig.env.desk->ScriptDialog(CHanSankoToDlg::IDD, [](DialogDriver& d) {
      d.Click(CHanSankoToDlg::IDC_ANY);
      d.Fill(CHanSankoToDlg::IDC_TO_ANY, "44");
      d.OK();
    });
    RunPwn(rig, caller, 1, 0, [&](DialogDriver& d) {
      d.Click(PwnDlg::IDC_REF_TO);
      // The look-up writes straight into the shared conditions while the result dialog is still
      // open, which is why Cancel has to restore the choice as well as the slip.
      EXPECT_EQ(rig.jouken.GetSenTo(stage), 1);
      EXPECT_EQ(PwnCell(d, PwnDlg::IDC_GRID_MOVE, 1, 5), "44.0000");  // refreshed after the look-up's OK
      d.Cancel();
    });
    EXPECT_EQ(rig.jouken.GetSenTo(stage), 0);
    EXPECT_EQ(rig.slips[0].m_dToAny, NO_VALUE);
    // The count covers both runs on this rig. It is still the 1 sent by the earlier OK, so Cancel
    // sent none.
    EXPECT_EQ(rig.Sent(UM_SET_MODIFIED, 1, 0), 1);
  }
}

TEST(PwnResultDlg, DetailedDesignNeedsAFilledSlipA) {
  PwnRig rig;
  // All slips are empty in this first run, so the click must not open the detailed design.
  RunPwn(rig, 1, 0, 0, [](DialogDriver& d) {
    d.Click(PwnDlg::IDC_DETAIL);
    d.Cancel();
  });
  EXPECT_EQ(rig.env.Runs(CHanSyousaiPwnDlg::IDD), 0);
  rig.AddRange(0);
  RunPwn(rig, 1, 0, 0, [](DialogDriver& d) {
    d.Click(PwnDlg::IDC_DETAIL);
    d.Cancel();
  });
  // The counter belongs to the rig and was 0 after the first run, so this one opening comes from
  // the second click.
  EXPECT_EQ(rig.env.Runs(CHanSyousaiPwnDlg::IDD), 1);
}

// The detailed design opened from stage 3 recomputes for stage 3: the To
// specified there stays in force.
TEST(PwnResultDlg, DetailedDesignKeepsTheStageOfTheCaller) {
  PwnRig rig;
  rig.AddRange(0);
  // The typed To is switched on for stage 3 only. Seeing 50 in row 5, and not 30 = MAX(28, 30),
  // shows that the recomputation used the caller's stage.
  rig.jouken.SetSenTo(1, 3);
  rig.slips[0].m_dToAny = 50;
  rig.env.desk->ScriptDialog(CHanSyousaiPwnDlg::IDD, [](DialogDriver& d) { d.OK(); });
  RunPwn(rig, 3, 0, 0, [&](DialogDriver& d) {
    d.Click(PwnDlg::IDC_DETAIL);
    EXPECT_EQ(rig.slips[0].m_nStage, 3);
    EXPECT_EQ(PwnCell(d, PwnDlg::IDC_GRID_MOVE, 1, 5), "50.0000");
    d.OK();
  });
}

// ---- 1329 through the manager ----

struct SelectRun {
  int result;
  int chosen;
};

SelectRun RunSelect(PwnRig& rig, int style, std::function<void(DialogDriver&)> script) {
  rig.env.desk->ScriptDialog(SelectDlg::IDD, std::move(script));
  CHanManager m;
  // The slip choice is 0, 1 or 2, or -1 after Cancel, so a leftover 7 reveals that the manager
  // never wrote the result.
  int chosen = 7;
  const int result = m.HanResultPwnSelectDlgShow(style, &rig.slips[0], &rig.slips[1], &rig.slips[2], &chosen);
  return {result, chosen};
}

TEST(PwnSelectDlg, OffersOnlyTheSlipsWithPowerNetValues) {
  struct Case {
    std::vector<int> tiers;  // per slip; -1 no range at all
    std::vector<CString> offered;
    int chosen;
  };
  // The chosen value is the slip's index, not the position in the list. With B and C offered, the
  // first entry yields 1; with C alone it yields 2.
  const Case cases[] = {
      {{3, 3, 3}, {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"}, 0},
      {{0, 3, 3}, {"円弧Ｂ", "円弧Ｃ"}, 1},
      {{-1, 0, 3}, {"円弧Ｃ"}, 2},
      {{3, 0, -1}, {"円弧Ａ"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    PwnRig rig;
    for (int s = 0; s < 3; ++s)
      if (c.tiers[static_cast<size_t>(s)] >= 0) rig.AddRange(s, c.tiers[static_cast<size_t>(s)]);
    const SelectRun run = RunSelect(rig, 0, [&](DialogDriver& d) {
      auto* combo = d.Dialog().Item<CComboBox>(SelectDlg::IDC_COMBO);
      std::vector<CString> items;
      for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->GetLBText(i));
      EXPECT_EQ(items, c.offered);
      EXPECT_EQ(d.Selection(SelectDlg::IDC_COMBO), 0);
      for (int s = 0; s < 3; ++s) {
        const bool valid = c.tiers[static_cast<size_t>(s)] > 0;
        // The grids keep a column for each of the three slips, valid or not, while the list leaves
        // the invalid ones out. The column is therefore s + 1 whatever the list position.
        EXPECT_EQ(sheet::GetBackColor(PwnGridOf(d, SelectDlg::IDC_GRID_LOCAL), s + 1, 6), valid ? kPwnTestWhite : kPwnTestGrey);
        EXPECT_EQ(PwnCell(d, SelectDlg::IDC_GRID_MOVE, s + 1, 5), valid ? "30.0000" : "");
      }
      d.OK();
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.chosen, c.chosen);
  }
}

TEST(PwnSelectDlg, ComboChoosesLinesRenameAndCancelChoosesNothing) {
  PwnRig rig;
  for (int s = 0; s < 3; ++s) rig.AddRange(s);
  // To here is MAX(Vd, adopted TRd) even when a specified To is in force.
  rig.jouken.SetSenTo(1, 2);
  // The 99 differs from the 30 expected in row 5, so a dialog that honoured the specified To would
  // be caught.
  rig.slips[1].m_dToAny = 99;
  rig.slips[1].m_nStage = 2;
  SelectRun run = RunSelect(rig, 1, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "のり面工登録する直線の選択");
    EXPECT_EQ(d.Text(SelectDlg::IDC_LABEL), "のり面工登録(詳細設計)する直線を選択してください");
    EXPECT_EQ(d.Dialog().Item<CComboBox>(SelectDlg::IDC_COMBO)->GetLBText(1), "直線Ｂ");
    // The list uses a full-width letter and the grid heading a half-width one, so the two captions
    // are not interchangeable in comparisons.
    EXPECT_EQ(PwnGridOf(d, SelectDlg::IDC_GRID_MOVE).CellText(2, -1000), "直線B");
    EXPECT_EQ(PwnCell(d, SelectDlg::IDC_GRID_MOVE, 2, 5), "30.0000");
    d.Select(SelectDlg::IDC_COMBO, 1);
    d.OK();
  });
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.chosen, 1);
  run = RunSelect(rig, 1, [](DialogDriver& d) {
    // The third entry is selected before cancelling, so the -1 expected below shows that the
    // selection is discarded and not returned as 2.
    d.Select(SelectDlg::IDC_COMBO, 2);
    d.Cancel();
  });
  EXPECT_EQ(run.result, 2);
  EXPECT_EQ(run.chosen, -1);
}

}  // namespace
