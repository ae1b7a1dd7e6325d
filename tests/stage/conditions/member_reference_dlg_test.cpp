// The reference values of the member design (τc, Fsa, drilling diameter, λ),
// the supplier lists with their links and the 7 m warning.
#include <gtest/gtest.h>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "stage/conditions/contact_list_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "stage/conditions/sakkoutyou_check_dlg.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/conditions/sankouti_sakkoukei_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using BondDlg = CSankoutiFutyakuDlg;
using FsaDlg = CSankoutiFsaDlg;
using DiameterDlg = CSankoutiSakkoukeiDlg;

// Values copied out of the dialog once its modal loop has ended, so a test can check them after
// the dialog object is gone. tauc is indexed 0 permanent, 1 seismic, 2 temporary, and an entry the
// manual does not give holds NO_VALUE.
struct BondRun {
  int result;
  int source;
  double sck, tauc[3];
  CString citation;
};
// The script is registered before DoModal, because DoModal runs it and returns only when it has
// ended the dialog. Every result is read afterwards, so a cancelled run shows what the dialog
// hands back after Cancel.
BondRun RunBond(Env& env, int current, std::vector<int> list, std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(BondDlg::IDD, std::move(script));
  // Unused entries are -1: the list {0, 1} is passed as 0, 1, -1, -1, -1 and an empty list as five
  // times -1. The initialiser has to grow with kListSize, as entries left out of it would become
  // 0, which is a valid source number. List entries past the fifth are dropped.
  int ids[BondDlg::kListSize] = {-1, -1, -1, -1, -1};
  for (size_t i = 0; i < list.size() && i < 5; ++i) ids[i] = list[i];
  BondDlg dlg;
  dlg.SetSyutten(current, ids);
  const int result = static_cast<int>(dlg.DoModal());
  // The braces fill BondRun by position, so the order here must follow the order of its members.
  return {result, dlg.GetSyutten(), dlg.GetSck(), {dlg.GetFutyaku(0), dlg.GetFutyaku(1), dlg.GetFutyaku(2)},
          dlg.GetDlgItemText(BondDlg::IDC_CITATION)};
}

TEST(SankoutiFutyaku, ValuesOfTheActiveRowOfTheChosenManual) {
  Env env;
  // Source 4 has one row: 24, 1.6 and 2.4; no manual gives a seismic value.
  BondRun r = RunBond(env, 4, {4}, [](DialogDriver& d) { d.OK(); });
  EXPECT_EQ(r.source, 4);
  EXPECT_EQ(r.sck, 24);
  EXPECT_DOUBLE_EQ(r.tauc[0], 1.6);
  EXPECT_EQ(r.tauc[1], NO_VALUE);
  EXPECT_DOUBLE_EQ(r.tauc[2], 2.4);
  EXPECT_EQ(r.citation, "ノンフレーム工法設計・施工マニュアル\nノンフレーム工法研究会 平成30年4月 P.25");
  // Source 2 gives no temporary value: "－" in the grid, NO_VALUE back.
  r = RunBond(env, 2, {0, 1, 2}, [](DialogDriver& d) {
    // GridDriver takes the column first, then the row. Column 1 holds sck, column 2 the permanent
    // value and column 3 the temporary one, so (3, 2) is the temporary value of row 2, and the
    // move below makes row 2 the active one that OK returns.
    GridDriver g(d.Dialog(), BondDlg::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 4);
    EXPECT_EQ(g.Text(3, 2), "－");
    EXPECT_TRUE(g.MoveTo(1, 2));
    d.OK();
  });
  EXPECT_EQ(r.sck, 24);
  EXPECT_DOUBLE_EQ(r.tauc[0], 1.6);
  EXPECT_EQ(r.tauc[2], NO_VALUE);
  // A source changed in the combo: source 1, row 4 (40; 2.0; 3.0).
  r = RunBond(env, 0, {0, 1}, [](DialogDriver& d) {
    d.Select(BondDlg::IDC_SOURCE, 1);
    GridDriver g(d.Dialog(), BondDlg::IDC_GRID);
    EXPECT_EQ(g.Text(1, 4), "40");
    // The active cell is in column 2 here and in column 1 in the run before: the row decides the
    // values, not the column.
    EXPECT_TRUE(g.MoveTo(2, 4));
    d.OK();
  });
  EXPECT_EQ(r.source, 1);
  EXPECT_EQ(r.sck, 40);
  EXPECT_DOUBLE_EQ(r.tauc[2], 3.0);
}

TEST(SankoutiFutyaku, StoredSourceOutsideTheListAndUnknownSources) {
  Env env;
  // The case's source 3 is not allowed: the dialog opens on the first listed.
  BondRun r = RunBond(env, 3, {0, 1}, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(BondDlg::IDC_SOURCE), 0);
    d.OK();
  });
  // The source handed back is the one the dialog fell back to, not the stored 3, and 24 comes from
  // that source.
  EXPECT_EQ(r.source, 0);
  EXPECT_EQ(r.sck, 24);
  // A source the tables do not know: empty citation, no rows, nothing back.
  r = RunBond(env, 7, {7}, [](DialogDriver& d) { d.OK(); });
  EXPECT_EQ(r.result, IDOK);
  EXPECT_EQ(r.citation, "");
  EXPECT_EQ(r.sck, NO_VALUE);
  for (double v : r.tauc) EXPECT_EQ(v, NO_VALUE);
  // An empty list: an empty combo, no crash.
  r = RunBond(env, -1, {}, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().Item<CComboBox>(BondDlg::IDC_SOURCE)->GetCount(), 0);
    d.OK();
  });
  EXPECT_EQ(r.sck, NO_VALUE);
  // Cancel returns nothing.
  r = RunBond(env, 0, {0}, [](DialogDriver& d) { d.Cancel(); });
  EXPECT_EQ(r.result, IDCANCEL);
  // Source 0 gives 24 on OK, as in the first run of this test, so NO_VALUE here shows that the
  // values are taken over by OK and not when a row becomes active.
  EXPECT_EQ(r.sck, NO_VALUE);
}

TEST(SankoutiFutyaku, TheOpenerKeepsItsInputWhenNoValueComes) {
  Env env;
  CCase c;
  c.SetKohoType(3);  // τc sources 0, 1, 2
  c.SetSyuttenTauC(2);
  // Start values that differ from the expected 18 and 1.4, so the checks below prove that the
  // opener wrote both.
  double sck = 30, tauc = 9.9;
  env.desk->ScriptDialog(BondDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(cond::ChooseBondStress(&c, &sck, &tauc));
  // Source 2, row 1: 18 and 1.4 (permanent: the case is not temporary).
  EXPECT_EQ(sck, 18);
  EXPECT_DOUBLE_EQ(tauc, 1.4);
  EXPECT_EQ(c.GetSyuttenTauC(), 2);
}

TEST(SankoutiFsa, FactorsBySourceAndRadio) {
  // Each radio pair moves one factor: with source 2 the second anchor radio raises the seismic
  // factor from 1.5 to 2.0, and with source 3 the second jiyama radio lowers the temporary one
  // from 1.5 to 1.25. Sources 0 and 1 have no seismic factor.
  const struct {
    int source;
    int radio;  // 0: as opened
    double permanent, seismic, temporary;
  } cases[] = {
      {0, 0, 2.0, NO_VALUE, 1.5},
      {1, 0, 2.0, NO_VALUE, 1.5},
      {2, 0, 2.5, 1.5, 1.5},
      {2, FsaDlg::IDC_ANCHOR_B, 2.5, 2.0, 1.5},
      {3, 0, 2.0, 1.25, 1.5},
      {3, FsaDlg::IDC_JIYAMA_B, 2.0, 1.25, 1.25},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.source << "/" << k.radio);
    Env env;
    env.desk->ScriptDialog(FsaDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Visible(FsaDlg::IDC_GRID_NEXCO), k.source <= 1);
      EXPECT_EQ(d.Visible(FsaDlg::IDC_NOTE), k.source == 0);
      EXPECT_EQ(d.Visible(FsaDlg::IDC_ANCHOR_A), k.source == 2);
      EXPECT_EQ(d.Visible(FsaDlg::IDC_JIYAMA_B), k.source == 3);
      // Both defaults are checked for every source, also where the radios are hidden, so the state
      // does not depend on which source the dialog opened with.
      EXPECT_EQ(d.Check(FsaDlg::IDC_ANCHOR_A), 1);
      EXPECT_EQ(d.Check(FsaDlg::IDC_JIYAMA_A), 1);
      if (k.radio) d.Click(k.radio);
      d.OK();
    });
    const int ids[4] = {0, 1, 2, 3};
    FsaDlg dlg;
    dlg.SetSyutten(k.source, ids);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSyutten(), k.source);
    EXPECT_EQ(dlg.GetFsa(0), k.permanent);
    EXPECT_EQ(dlg.GetFsa(1), k.seismic);
    EXPECT_EQ(dlg.GetFsa(2), k.temporary);
  }
}

struct DrillRun {
  int result;
  int diameter;
};
// The method goes in as the second argument of SetKohoType and must be set before DoModal. Method
// 0 offers the two ordinary tables, kHalu its own grid. A diameter of -1 means that no number was
// chosen.
DrillRun RunDrill(Env& env, int method, std::function<void(DialogDriver&)> script) {
  env.desk->ScriptDialog(DiameterDlg::IDD, std::move(script));
  DiameterDlg dlg;
  dlg.SetKohoType(0, method);
  const int result = static_cast<int>(dlg.DoModal());
  return {result, dlg.GetSakkoukei()};
}

TEST(SankoutiSakkoukei, CellsGiveTheirDiameter) {
  const struct {
    int source;
    long col, row;     // clicked (0: OK at once)
    long activeCol;    // where the active cell lands
    int expected;
  } cases[] = {
      {0, 0, 0, 2, 42},     // the first table opens on (2, 1)
      {0, 4, 1, 4, 46},     // ﾚｯｸﾞﾄﾞﾘﾙ 標準, upper value
      {0, 2, 7, 3, 65},     // ｸﾚｰﾝ式ﾄﾞﾘﾙ 標準: column 3, the value from its left
      {0, 4, 12, 3, 90},    // the boring machines' single value
      {1, 0, 0, 4, 42},     // the second table opens on (4, 1)
      {1, 4, 14, 5, 90},    // row 14 lands on column 5: 90
      {1, 6, 14, 5, 90},
      {1, 4, 5, 5, 65},     // rows 3-7: one value over columns 4-6
      {1, 6, 15, 5, 90},
      {1, 6, 12, 6, 50},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.source << ": " << k.col << "," << k.row);
    Env env;
    const DrillRun r = RunDrill(env, 0, [&](DialogDriver& d) {
      if (k.source == 1) d.Select(DiameterDlg::IDC_SOURCE, 1);
      GridDriver g(d.Dialog(), k.source == 0 ? DiameterDlg::IDC_GRID_NEXCO : DiameterDlg::IDC_GRID_ROCK);
      if (k.col) g.Click(k.col, k.row);
      // The active cell is checked before OK because the diameter follows from it and not from the
      // clicked cell. A click on (6, 14) lands on column 5 and gives 90; a click on (2, 7) lands
      // on column 3, which takes its 65 from the left.
      EXPECT_EQ(g.ActiveCol(), k.activeCol);
      d.OK();
    });
    EXPECT_EQ(r.result, IDOK);
    EXPECT_EQ(r.diameter, k.expected);
  }
}

TEST(SankoutiSakkoukei, RefusedMovesKeepTheActiveCell) {
  Env env;
  RunDrill(env, 0, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), DiameterDlg::IDC_GRID_NEXCO);
    // Each refused move leaves the cell at (2, 1), so the next one starts from the same place.
    // Column 3 is refused at rows 1 and 8 although clicks in the test above reach it at rows 7 and
    // 12: whether a cell can be active depends on its row as well as its column.
    for (auto [c, r] : {std::pair<long, long>{1, 3}, {3, 1}, {3, 8}}) {
      g.MoveTo(c, r);
      EXPECT_EQ(g.ActiveCol(), 2);
      EXPECT_EQ(g.ActiveRow(), 1);
    }
    d.Select(DiameterDlg::IDC_SOURCE, 1);
    GridDriver rock(d.Dialog(), DiameterDlg::IDC_GRID_ROCK);
    // Columns 3 and 7 lie outside the value columns 4 to 6. The other three cells lie inside them,
    // but their rows do not let that column become active; column 5, for instance, is reached at
    // rows 5, 14 and 15 but not at 1 or 9.
    for (auto [c, r] : {std::pair<long, long>{3, 4}, {7, 4}, {4, 13}, {5, 1}, {5, 9}}) {
      rock.MoveTo(c, r);
      EXPECT_EQ(rock.ActiveCol(), 4);
      EXPECT_EQ(rock.ActiveRow(), 1);
    }
    // Hidden rows keep their numbers, so the row numbers in these tests count them too.
    EXPECT_TRUE(rock.Grid()->IsRowHidden(3));
    EXPECT_TRUE(rock.Grid()->IsRowHidden(10));
    EXPECT_EQ(rock.Text(4, 0), "削孔径\n(mm)");
    d.Cancel();
  });
}

TEST(SankoutiSakkoukei, HaluAlwaysNinetyAndAnEmptyChoiceStaysOpen) {
  Env env;
  DrillRun r = RunDrill(env, DiameterDlg::kHalu, [](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(DiameterDlg::IDC_GRID_NEXCO));
    EXPECT_FALSE(d.Visible(DiameterDlg::IDC_GRID_ROCK));
    EXPECT_TRUE(d.Visible(DiameterDlg::IDC_HALU_GRID));
    EXPECT_EQ(d.Dialog().Item<CComboBox>(DiameterDlg::IDC_SOURCE)->ItemText(0), "HALUパネル工法 設計・施工・積算マニュアル");
    d.OK();
  });
  EXPECT_EQ(r.diameter, 90);
  // A cell without a number and nothing to its left: -1, the dialog stays.
  r = RunDrill(env, 0, [](DialogDriver& d) {
    CSpreadSheet60* g = GridDriver(d.Dialog(), DiameterDlg::IDC_GRID_NEXCO).Grid();
    // Clears columns 1 and 2 of row 1: the active cell (2, 1) and the cell to its left. Column 1
    // has to go as well, since a cell may take its value from the left.
    g->ClearData(1, 1, 2, 1);
    d.OK();
    EXPECT_FALSE(d.Ended());
    // OK was refused, so the script has to end the dialog itself for DoModal to return.
    d.Cancel();
  });
  EXPECT_EQ(r.result, IDCANCEL);
  EXPECT_EQ(r.diameter, -1);
}

TEST(SankoutiTensile, LambdaFromTheValueColumn) {
  Env env;
  double lambda = NO_VALUE;
  env.desk->ScriptDialog(CSankoutiTensileDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CSankoutiTensileDlg::IDC_GRID);
    g.MoveTo(2, 1);  // the remark cannot become active
    EXPECT_EQ(g.ActiveCol(), 1);
    d.OK();
  });
  ASSERT_TRUE(cond::ChooseLambda(&lambda));
  EXPECT_DOUBLE_EQ(lambda, 0.7);
  env.desk->ScriptDialog(CSankoutiTensileDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  // A value other than the 0.7 just read, to show that Cancel leaves the caller's variable
  // untouched.
  lambda = 0.5;
  EXPECT_FALSE(cond::ChooseLambda(&lambda));
  EXPECT_EQ(lambda, 0.5);
}

// ---- Supplier lists ----

template <class Dlg>
void ClickContact(Env& env, std::function<void(DialogDriver&, GridDriver&)> script) {
  // Capturing by reference holds because DoModal below runs this script before the function
  // returns. Cancel comes after the clicks, and what they opened stays recorded in env.desk.
  env.desk->ScriptDialog(Dlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CContactListBaseDlg::IDC_GRID);
    script(d, g);
    d.Cancel();
  });
  Dlg dlg;
  dlg.DoModal();
}

TEST(ContactList, OnlyTheLinkColumnOpensAndRowsTellWebFromMail) {
  Env env;
  ClickContact<CContactListDlg>(env, [](DialogDriver&, GridDriver& g) {
    g.Click(4, 1);   // the supplier's name
    g.Click(7, 1);   // the label "URL"
    g.Click(8, 17);  // the group's third row: empty
    g.Click(8, 1);
    g.Click(8, 2);
    g.Click(8, 18);
    g.Click(8, 19);
  });
  // Opened() keeps the click order, so comparing the whole list also proves that the first three
  // clicks opened nothing.
  const std::vector<CString> expected = {"https://www.example.com/", "mailto:info@example.com",
                                         "https://www.example.com/", "mailto:info@example.com"};
  EXPECT_EQ(env.desk->Opened(), expected);
  EXPECT_EQ(env.Boxes(), 0u);
  // A new environment starts with an empty list of opened addresses. In this dialog the link
  // column is 7, with the web address in row 3 and the mail address in row 4.
  Env env2;
  ClickContact<CContactList2Dlg>(env2, [](DialogDriver&, GridDriver& g) {
    g.Click(6, 1);
    g.Click(7, 3);
    g.Click(7, 4);
  });
  EXPECT_EQ(env2.desk->Opened(), (std::vector<CString>{"https://www.example.com/", "mailto:info@example.com"}));
}

TEST(ContactList, TextThatIsNoAddressOpensNothing) {
  const char* const texts[] = {"; rm -rf ~", "javascript:alert(1)", "--help", "file:///etc/passwd",
                               "https://exa mple.com/", "info@@example.com", "mailto:x@example.com", "なし"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Env env;
    ClickContact<CContactListDlg>(env, [&](DialogDriver&, GridDriver& g) {
      // SetCol and SetRow select the cell that SetText writes. The same text goes into the web row
      // and the mail row, so it has to be refused as either kind; the refusal is silent, unlike a
      // failed opening.
      g.Grid()->SetCol(8);
      g.Grid()->SetRow(1);
      g.Grid()->SetText(text);
      g.Grid()->SetRow(2);
      g.Grid()->SetText(text);
      g.Click(8, 1);
      g.Click(8, 2);
    });
    EXPECT_TRUE(env.desk->Opened().empty());
    EXPECT_EQ(env.Boxes(), 0u);
  }
}

TEST(ContactList, NoProgramToOpenWithIsTold) {
  Env env;
  env.desk->SetOpenFails(true);
  ClickContact<CContactListDlg>(env, [](DialogDriver&, GridDriver& g) {
    g.Click(8, 1);
    g.Click(8, 2);
  });
  // One box for each failed click, in click order. Each names the address as well as the program,
  // so the user can still read it there. Find returns -1 when the text is absent.
  ASSERT_EQ(env.Boxes(), 2u);
  EXPECT_NE(env.Box(0).Find("ブラウザを起動できませんでした。"), -1);
  EXPECT_NE(env.Box(0).Find("https://www.example.com/"), -1);
  EXPECT_NE(env.Box(1).Find("メールソフトを起動できませんでした。"), -1);
  EXPECT_NE(env.Box(1).Find("info@example.com"), -1);
}

// ---- The 7 m warning ----

TEST(SakkoutyouCheck, GuideButtonByMethodAndTheAnswers) {
  for (int method : {0, 6, 7}) {
    SCOPED_TRACE(method);
    Env env;
    CCase c;
    c.SetKohoType(method);
    for (int answer : {IDOK, IDCANCEL}) {
      env.desk->ScriptDialog(CSakkoutyouCheckDlg::IDD, [&](DialogDriver& d) {
        const bool guide = method != 6 && method != 7;
        EXPECT_EQ(d.Visible(CSakkoutyouCheckDlg::IDC_GUIDE), guide);
        EXPECT_EQ(d.Text(IDOK), "はい");
        EXPECT_EQ(d.Text(IDCANCEL), "いいえ");
        CRect ok, at;
        d.Dialog().GetDlgItem(IDOK)->GetWindowRect(&ok);
        d.Dialog().GetDlgItem(CSakkoutyouCheckDlg::IDC_GUIDE)->GetWindowRect(&at);
        // Where the guide button is hidden, OK takes over its place, so the two rectangles are
        // equal exactly for methods 6 and 7.
        EXPECT_EQ(ok == at, !guide);
        // IDOK and IDCANCEL serve both as the button to click and as the result expected from
        // DoModal.
        d.Click(answer);
      });
      CSakkoutyouCheckDlg dlg;
      dlg.SetDataPtr(&c, c.GetStg2EnginePtr());
      EXPECT_EQ(dlg.DoModal(), answer);
    }
  }
}

TEST(SakkoutyouCheck, TheGuideLeavesTheWarningOpen) {
  Env env;
  CCase c;
  bool guideShown = false;
  env.desk->ScriptDialog(CSakkoutyouCheckDlg::IDD, [&](DialogDriver& d) {
    // The guide is the drilling-machine information of the estimate (4147).
    env.desk->ScriptDialog(4147, [&](DialogDriver& info) {
      guideShown = true;
      info.Cancel();
    });
    d.Click(CSakkoutyouCheckDlg::IDC_GUIDE);
    EXPECT_FALSE(d.Ended());
    EXPECT_TRUE(guideShown);
    d.OK();
  });
  CSakkoutyouCheckDlg dlg;
  dlg.SetDataPtr(&c, c.GetStg2EnginePtr());
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Without a pattern, nothing is asked.
  EXPECT_TRUE(cond::ConfirmDrillLength(&c, nullptr));
}

// A pattern of one row of the length, running horizontally.
std::unique_ptr<CHokyoPattern> OneRowOf(double length) {
  // With both ends at y = 0 the length is simply the difference in x, so 7.001 stays just over the
  // limit without rounding from a slope.
  auto p = std::make_unique<CHokyoPattern>();
  auto* r = new CHokyozai;
  r->SetTopBottom(CDPoint(0, 0), CDPoint(length, 0));
  p->Add(r);
  return p;
}

TEST(SakkoutyouCheck, AskedOnlyOverSevenMetresAndNotForPanelMethods) {
  // The limit itself is still allowed: 7.0 asks nothing, 7.001 does. Methods 3, 4 and 14 are not
  // asked even at 9.0, while method 6 is, although its warning has no guide button.
  const struct {
    int method;
    double length;
    bool asked;
  } cases[] = {
      {0, 7.0, false}, {0, 7.001, true}, {6, 7.5, true}, {3, 9.0, false}, {4, 9.0, false}, {14, 9.0, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.method << " " << k.length);
    Env env;
    CCase c;
    c.SetKohoType(k.method);
    const auto pattern = OneRowOf(k.length);
    EXPECT_EQ(CSakkoutyouCheckDlg::IsNeeded(&c, pattern.get()), k.asked);
    // "いいえ" stops the adoption only where the warning is shown.
    env.desk->ScriptDialog(CSakkoutyouCheckDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
    // True means the adoption may go on. The script answers with Cancel, so a shown warning gives
    // false; where none is needed the script stays unused and the result is true.
    EXPECT_EQ(cond::ConfirmDrillLength(&c, pattern.get()), !k.asked);
    EXPECT_EQ(env.Runs(CSakkoutyouCheckDlg::IDD), k.asked ? 1 : 0);
  }
}
}  // namespace
