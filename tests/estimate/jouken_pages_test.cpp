// The pages of the estimate-conditions dialog: the price files of tab 0, the
// soil classes of tab 2, the machine and site pages with their diameter
// warnings and what they store, and the settings pages' scaffold sums.
#include <gtest/gtest.h>

#include <cstdio>

#include "estimate/dialogs/jouken_dositu_dlg.h"
#include "estimate/dialogs/jouken_genba_pages.h"
#include "estimate/dialogs/jouken_kijun_dlg.h"
#include "estimate/dialogs/jouken_sakkou_pages.h"
#include "estimate/dialogs/jouken_settei1_pages.h"
#include "estimate/dialogs/jouken_settei_pages.h"
#include "estimate/master/master_file.h"
#include "tests/estimate/jouken_dialog_fixture.h"

namespace {
using jdtest::Env;
using JG = CJoukenGaisanDlg;
using KJ = CJoukenKijunDlg;
using DD = CJoukenDosituDlg;
using SK = CJoukenSakkouDlg;
using GB = CJoukenGenbaDlg;
using ST = CJoukenSetteiDlg;
using S1 = CJoukenSettei1Dlg;

// A file in the test's temporary folder, removed afterwards.
struct TempFile {
  // TempDir() ends with a path separator, so the file name is appended directly. The constructor
  // builds just the name; the file appears on disk when Write or SaveMasterFile fills it.
  CString path;
  explicit TempFile(const char* name) : path(CString(::testing::TempDir().c_str()) + name) {}
  ~TempFile() { std::remove(path.c_str()); }
  // Binary mode keeps the bytes exactly as given. An empty string still creates the file, with
  // length zero, which the "empty file" row of the refusal test needs.
  void Write(const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
};

// ---- Tab 0: the price files ----

TEST(JoukenKijunPage, LoadsIntoTheLabourTableOfTheStandardInUseOnly) {
  Env t;
  t.Ready(8);
  // An ES-net table file with its own edition label.
  TempFile f("esn_table.bue");
  CBugaEsn written;
  written.InitData();
  written.Setumei = "令和5年度";
  // A return of 1 means the file was saved. This is an ASSERT because the rest of the test has
  // nothing to load without it.
  ASSERT_EQ(talcost::SaveMasterFile(f.path, written), 1);
  // The label in memory differs from the one in the file, so the change of text after the click
  // can come from the load alone.
  t.file.m_BugaEsn.Setumei = "平成31年度";
  const CString otherBefore = t.file.m_BugaEgh.Setumei;
  // The answer to the file chooser must be queued before Run, because the click that opens the
  // chooser happens inside it.
  t.desk->ScriptFile(f.path);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver page = jdtest::Page(host, 0);
    EXPECT_EQ(page.Text(KJ::IDC_BUGA_EDITION), "平成31年度");
    EXPECT_EQ(page.Text(KJ::IDC_GROUP), "ESネット工法");
    // The load takes effect at the click: both texts are compared before the dialog closes, and
    // Cancel does not roll the table back.
    page.Click(KJ::IDC_BUGA_LOAD);
    EXPECT_EQ(page.Text(KJ::IDC_BUGA_EDITION), "令和5年度");
    EXPECT_EQ(page.Text(KJ::IDC_BUGA_FILE), "esn_table.bue");
    d.Cancel();
  });
  // The application's table keeps the file after Cancel; the others are untouched.
  EXPECT_EQ(t.file.m_BugaEsn.Setumei, "令和5年度");
  // The table keeps the full path, while the page shows just the file name.
  EXPECT_EQ(t.file.m_BugaEsn.PathName, f.path);
  EXPECT_EQ(t.file.m_BugaEgh.Setumei, otherBefore);
  // The count is an ASSERT because indexing an empty vector in the next step would be undefined
  // behaviour.
  ASSERT_EQ(t.desk->FileChoices().size(), 1u);
  const FileChoice& choice = t.desk->FileChoices()[0];
  EXPECT_EQ(choice.initialPath, "/opt/talusk/BugaEsn");  // no file yet: the folder and the default name
  EXPECT_EQ(choice.defaultExt, "bue");
  EXPECT_EQ(choice.filter, "歩掛ファイル (*.bue)|*.bue|All Files (*.*)|*.*|");
  EXPECT_EQ(t.Boxes(), 0u);
}

// Each row gets its own Env, so the message box count of 1 belongs to that one refused file and
// nothing carries over from the row before.
TEST(JoukenKijunPage, RefusedFilesLeaveTableAndTexts) {
  struct Row {
    const char* what;
    std::string bytes;
    const char* message;  // the first words of the message shown
  } rows[] = {
      {"empty file", "", "ファイル内にデータが存在しません。このファイルは読み込めませんでした。"},
      {"foreign file", "this is not a labour table at all, just some text", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Env t;
    t.Ready(8);
    TempFile f("bad_table.bue");
    f.Write(r.bytes);
    const CString before = t.file.m_BugaEsn.Setumei;
    t.desk->ScriptFile(f.path);
    t.Run([](DialogDriver& d, JG& host) {
      DialogDriver page = jdtest::Page(host, 0);
      // The text is read from the page rather than written as a constant, so the check holds
      // whatever edition the standard starts with.
      const CString shown = page.Text(KJ::IDC_BUGA_EDITION);
      page.Click(KJ::IDC_BUGA_LOAD);
      EXPECT_EQ(page.Text(KJ::IDC_BUGA_EDITION), shown);
      EXPECT_EQ(page.Text(KJ::IDC_BUGA_FILE), "");
      d.Cancel();
    });
    EXPECT_EQ(t.file.m_BugaEsn.Setumei, before);
    // A refused file must not leave its path behind either, otherwise the table would name a file
    // its contents did not come from.
    EXPECT_TRUE(t.file.m_BugaEsn.PathName.IsEmpty());
    ASSERT_EQ(t.Boxes(), 1u);
    // An empty message in the row means the wording is not compared; the row then demands just
    // that exactly one box was shown.
    if (*r.message) {
      EXPECT_EQ(t.Box(0), r.message);
    }
  }
}

TEST(JoukenKijunPage, WorkItemsByStandard) {
  Env t;
  t.Ready(5);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver page = jdtest::Page(host, 0);
    EXPECT_EQ(page.Text(2083), "【 直接工事費 】");
    EXPECT_FALSE(page.Visible(2088));  // L6
    EXPECT_FALSE(page.Visible(2089));  // R1
    EXPECT_EQ(page.Text(2090), "特許料");
    EXPECT_EQ(page.Text(2096), "※間接工事費は計上しません。");
    EXPECT_FALSE(page.Visible(2097));
    d.Cancel();
  });
}

// ---- Tab 2: the soil classes ----

TEST(JoukenDosituPage, CraneAndDrifterLocksTheClassesUnderStandard1) {
  // Machine and soil class interact across two tabs. The soil tab is selected again after each
  // machine click, so the checks see it as it stands on re-entry. The same page and grid drivers
  // serve throughout the run.
  Env t;
  t.Ready(1);
  t.J().KikaiKensetusyou = 1;
  t.AddSoil("表土", "粘性土", 0);
  t.AddSoil("岩盤", "軟岩", 3);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver machine = jdtest::Page(host, 1);
    DialogDriver soil = jdtest::Page(host, 2);
    jdtest::SelectTab(d, 2);
    EXPECT_FALSE(soil.Visible(DD::IDC_NOTE));
    GridDriver grid(*host.GetPage(2), DD::IDC_GRID);
    EXPECT_EQ(grid.Text(DD::COL_GEOLOGY, 1), "表土");
    EXPECT_EQ(grid.Text(DD::COL_CLASS, 2), "軟岩");
    EXPECT_FALSE(grid.Grid()->IsColHidden(DD::COL_CLASS));
    EXPECT_TRUE(grid.Grid()->IsColHidden(DD::COL_CLASS_UTN));
    // Grid rows count from 1 and AryDositu from 0, so this changes AryDositu[0] from class 0 to 1.
    // It is done before the lock, to show that an earlier choice survives it.
    EXPECT_TRUE(grid.Choose(DD::COL_CLASS, 1, 1));
    jdtest::SelectTab(d, 1);
    machine.Click(SK::IDC_M_1005);  // "ｸﾚｰﾝとﾄﾞﾘﾌﾀによる削孔"
    jdtest::SelectTab(d, 2);
    EXPECT_TRUE(soil.Visible(DD::IDC_NOTE));
    EXPECT_TRUE(soil.Visible(DD::IDC_NOTE2));
    EXPECT_EQ(soil.Text(DD::IDC_NOTE), "国土交通省土木工事積算基準のアンカー工（鉄筋挿入工）では、");
    // Choose returns false when the cell refuses the change, so row 2 still has class 3 until the
    // second machine click unlocks the column.
    EXPECT_FALSE(grid.Choose(DD::COL_CLASS, 2, 0));  // locked
    jdtest::SelectTab(d, 1);
    machine.Click(SK::IDC_M_2015);
    jdtest::SelectTab(d, 2);
    EXPECT_FALSE(soil.Visible(DD::IDC_NOTE));
    EXPECT_TRUE(grid.Choose(DD::COL_CLASS, 2, 2));
    d.OK();
  });
  // Row 1 keeps the class chosen before the lock (0 to 1); row 2 has the one chosen after it was
  // lifted (3 to 2), not the refused 0.
  EXPECT_EQ(t.J().AryDositu[0]->DosituKubun, 1);
  EXPECT_EQ(t.J().AryDositu[1]->DosituKubun, 2);
}

TEST(JoukenDosituPage, UnitNetClassesComeFromColumn5AndHardRockStays) {
  Env t;
  t.Ready(7);
  t.J().KikaiUtn = 3;  // market unit prices, condition II
  t.AddSoil("表土", "砂質土", 1);
  t.AddSoil("基盤", "硬岩", 4);
  t.Run([](DialogDriver& d, JG& host) {
    jdtest::SelectTab(d, 2);
    DialogDriver soil = jdtest::Page(host, 2);
    GridDriver grid(*host.GetPage(2), DD::IDC_GRID);
    EXPECT_TRUE(grid.Grid()->IsColHidden(DD::COL_CLASS));
    // The cell text follows the stored class index and not the name given to AddSoil: index 1
    // reads 礫質土 in this column although the soil was added as 砂質土.
    EXPECT_EQ(grid.Text(DD::COL_CLASS_UTN, 1), "礫質土");
    EXPECT_EQ(grid.Text(DD::COL_CLASS_UTN, 2), "");  // no entry for hard rock
    EXPECT_TRUE(soil.Visible(DD::IDC_NOTE));
    EXPECT_EQ(soil.Text(DD::IDC_NOTE), "市場単価方式の鉄筋挿入工では、土質区分による歩掛の変化はありません。");
    EXPECT_FALSE(grid.Choose(DD::COL_CLASS_UTN, 1, 0));  // locked
    d.OK();
  });
  EXPECT_EQ(t.J().AryDositu[0]->DosituKubun, 1);
  // Index 4 has no entry in this column's list, so the cell is blank. OK must not turn that blank
  // into "nothing selected" and overwrite the stored class.
  EXPECT_EQ(t.J().AryDositu[1]->DosituKubun, 4);  // kept, not -1
}

TEST(JoukenDosituPage, NoSoilRowsGiveAnEmptyGrid) {
  Env t;
  t.Ready(2);
  // Run returns the dialog's result, so this also shows that OK is accepted with no soil rows.
  EXPECT_EQ(t.Run([](DialogDriver& d, JG& host) {
    jdtest::SelectTab(d, 2);
    EXPECT_EQ(GridDriver(*host.GetPage(2), DD::IDC_GRID).Grid()->GetMaxRows(), 0);
    d.OK();
  }), IDOK);
  EXPECT_EQ(t.J().AryDositu.GetSize(), 0);
}

// ---- Tab 1: machines and sites ----

TEST(JoukenSakkouPage, RockBoltWarningFollowsMachineAndBorehole) {
  // The two boreholes have different upper limits. 46 passes both and 47 warns for the
  // self-standing one alone, since it lies within the φ42～50mm shown after the click. 51 exceeds
  // both. A missing or non-uniform diameter gives no warning.
  struct Row {
    double diameter;
    int uniform;
    bool warnSelf;  // machine 0, self-standing borehole
    bool warnNot;   // machine 0, collapsing borehole
  } rows[] = {{46, 1, false, false}, {47, 1, true, false}, {42, 1, false, false}, {51, 1, true, true},
              {NO_VALUE, 1, false, false}, {47, 0, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.diameter);
    Env t;
    t.Ready(2);
    t.J().SakkoukeiKotei = r.uniform;
    // With the uniform flag off the diameter is stored as NO_VALUE, so the 47 in the last row does
    // not reach the page.
    t.J().Sakkoukei = r.uniform ? r.diameter : NO_VALUE;
    t.J().KikaiRockBolt = 0;
    t.Run([&r](DialogDriver& d, JG& host) {
      DialogDriver p = jdtest::Page(host, 1);
      EXPECT_EQ(p.Visible(SK::IDC_DIA_WARNING), r.warnSelf);
      EXPECT_EQ(p.Visible(SK::IDC_DIA_MESSAGE), r.uniform == 0);
      EXPECT_EQ(p.Text(SK::IDC_NOTE), "注釈: 標準ﾀｲﾌﾟ使用");
      // One run covers both columns of the row: the page opens with the self-standing borehole,
      // and this click switches to the collapsing one and updates the warning and the note at
      // once.
      p.Click(SK::IDC_WALL_FALLS);
      EXPECT_EQ(p.Visible(SK::IDC_DIA_WARNING), r.warnNot);
      EXPECT_EQ(p.Text(SK::IDC_NOTE), "注釈: 自穿孔ﾀｲﾌﾟ使用");
      EXPECT_EQ(p.Text(SK::IDC_TEXT1), "削孔径 φ42～50mm");
      d.Cancel();
    });
  }
}

TEST(JoukenSakkouPage, SoilNailBackhoeSetsRopeScaffoldAndTheUserMayChangeIt) {
  Env t;
  t.Ready(4);
  // SagyouAsiba 1 checks the pipe radio and 0 the rope radio. Starting from 1 makes the switch
  // caused by the machine visible.
  t.J().SagyouAsiba = 1;
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver p = jdtest::Page(host, 1);
    EXPECT_EQ(p.Check(SK::IDC_PIPE), 1);
    p.Click(SK::IDC_M_1004);  // "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ"
    EXPECT_EQ(p.Check(SK::IDC_ROPE), 1);
    EXPECT_EQ(p.Text(SK::IDC_TEXT2), "限界削孔長 7.0m");
    d.OK();
  });
  EXPECT_EQ(t.J().KikaiSoilNails, 1);
  EXPECT_EQ(t.J().SagyouAsiba, 0);
}

TEST(JoukenGenbaPage, UnitNetScaffoldKindByChoice) {
  for (int choice = 0; choice <= 4; ++choice) {
    SCOPED_TRACE(choice);
    Env t;
    t.Ready(7);
    t.J().IsAsiba = 0;
    // -5 is none of the expected results, so a page that failed to write the field on OK would be
    // caught. The field is written even though IsAsiba is 0.
    t.J().SagyouAsiba = -5;
    t.Run([choice](DialogDriver& d, JG& host) {
      // The position in this array is the expected KikaiUtn value, so the order matters: IDC_COND2
      // at index 3 must store 3.
      const int radios[5] = {GB::IDC_ROPE, GB::IDC_SIMPLE, GB::IDC_COND1, GB::IDC_COND2, GB::IDC_COND3};
      jdtest::Page(host, 1).Click(radios[choice]);
      d.OK();
    });
    EXPECT_EQ(t.J().KikaiUtn, choice);
    // Choices 1 (IDC_SIMPLE) and 3 (IDC_COND2) store 1; the rope, IDC_COND1 and IDC_COND3 store 0.
    EXPECT_EQ(t.J().SagyouAsiba, (choice == 1 || choice == 3) ? 1 : 0);
  }
}

TEST(JoukenGenbaPage, EagleHoldBoreholeFromTheBoringChoices) {
  struct Row {
    int radio;
    int koukabe, asiba;
  } rows[] = {{GB::IDC_WALL_NO, 1, 1}, {GB::IDC_WALL_YES, 0, 1}, {GB::IDC_ROPE, 7, 0}};
  for (const Row& r : rows) {
    Env t;
    t.Ready(9);
    // The two wall radios store 1 and 0, so a 7 left after the rope choice proves that this radio
    // does not touch Koukabe.
    t.J().Koukabe = 7;  // stands for "unchanged"
    t.Run([&r](DialogDriver& d, JG& host) {
      jdtest::Page(host, 1).Click(r.radio);
      d.OK();
    });
    EXPECT_EQ(t.J().Koukabe, r.koukabe);
    EXPECT_EQ(t.J().SagyouAsiba, r.asiba);
  }
}

TEST(JoukenGenbaPage, HaluPanelComparesWith90WhateverTheFlag) {
  // The rows cover a diameter equal to 90, a different one and none at all; just the different one
  // warns. The 90.0 text stays the same in each case.
  struct Row {
    int uniform;
    double diameter;
    bool warn;
  } rows[] = {{1, 90, false}, {1, 65, true}, {0, NO_VALUE, false}};
  for (const Row& r : rows) {
    Env t;
    t.Ready(10);
    t.J().SakkoukeiKotei = r.uniform;
    t.J().Sakkoukei = r.diameter;
    t.Run([&r](DialogDriver& d, JG& host) {
      DialogDriver p = jdtest::Page(host, 1);
      EXPECT_EQ(p.Text(GB::IDC_DIA_TEXT), "90.0");
      EXPECT_EQ(p.Visible(GB::IDC_DIA_WARNING), r.warn);
      d.Cancel();
    });
  }
}

// ---- Settings pages ----

TEST(JoukenSetteiPage, ScaffoldHeightAndAreaFromWidthAndInclination) {
  // The height is width times the tangent of the slope in degrees, to one decimal: 4.0 × tan 30° =
  // 2.309, shown as 2.3. The area is half of width times height: 4.0 × 2.3 / 2 = 4.6. Without a
  // width both stay NO_VALUE.
  struct Row {
    const char* width;
    const char* slope;
    double height, area;
  } rows[] = {{"2.0", "45", 2.0, 2.0}, {"4.0", "30", 2.3, 4.6}, {"", "30", NO_VALUE, NO_VALUE}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.width);
    Env t;
    t.Ready(3);
    t.J().IsAsiba = 1;
    t.J().AsibaKeisan = 0;
    t.J().AsibaKeisya = 60.0;
    EXPECT_EQ(t.Run([&r](DialogDriver& d, JG& host) {
      DialogDriver p = jdtest::Page(host, 3);
      // The height is derived from the other two fields, so it cannot be typed in.
      EXPECT_FALSE(p.Enabled(ST::IDC_HEIGHT));
      EXPECT_TRUE(p.Type(ST::IDC_SLOPE, r.slope));
      EXPECT_TRUE(p.Type(ST::IDC_WIDTH, r.width));
      // The height is already there after typing; the area is compared after the calculation
      // button has been clicked.
      EXPECT_EQ(p.Value(ST::IDC_HEIGHT), r.height);
      p.Click(ST::IDC_CALC);
      EXPECT_EQ(p.Value(ST::IDC_AREA), r.area);
      // The row without a width has no computed area, so one is typed before OK. The height stays
      // NO_VALUE and the dialog must still end with IDOK.
      if (r.area == NO_VALUE) p.Type(ST::IDC_AREA, "5.0");
      d.OK();
    }), IDOK);
    EXPECT_EQ(t.J().AsibaTakasa, r.height);
  }
}

TEST(JoukenSetteiPage, ScaffoldModeShowsItsFieldsAndLiveChoiceSteersTheBlocks) {
  Env t;
  t.Ready(8);
  t.J().KikaiEsn = 0;  // rope scaffold: no scaffolding block
  t.J().IsAsiba = 1;
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver p = jdtest::Page(host, 3);
    jdtest::SelectTab(d, 3);
    EXPECT_FALSE(p.Enabled(ST::IDC_SCAF));
    EXPECT_FALSE(p.Enabled(ST::IDC_RELOC));
    EXPECT_EQ(p.Text(ST::IDC_SCAF_REF), "参考： 命綱施工により通常は不要");
    jdtest::SelectTab(d, 1);
    // This choice exists just in the open dialog, as OK has not stored anything. The settings page
    // must therefore follow the machine page's current state and not the saved KikaiEsn of 0.
    jdtest::Page(host, 1).Click(GB::IDC_CASING_YES);
    jdtest::SelectTab(d, 3);
    EXPECT_TRUE(p.Enabled(ST::IDC_SCAF));
    EXPECT_TRUE(p.Enabled(ST::IDC_RELOC));
    EXPECT_EQ(p.Text(ST::IDC_SCAF_REF), "参考： 作業面の足場幅として 2.0m を標準とする");
    EXPECT_TRUE(p.Visible(ST::IDC_HIKOU));  // mode 1 by default
    EXPECT_FALSE(p.Visible(ST::IDC_SLOPE));
    // CurrentPicture belongs to the derived page class. static_cast is not checked at run time, so
    // this relies on page 3 of standard 8 being a CJoukenSetteiDlg.
    EXPECT_EQ(static_cast<CJoukenSetteiDlg*>(host.GetPage(3))->CurrentPicture(), 4236);
    p.Click(ST::IDC_MODE0);
    EXPECT_FALSE(p.Visible(ST::IDC_HIKOU));
    EXPECT_TRUE(p.Visible(ST::IDC_AREA));
    EXPECT_EQ(static_cast<CJoukenSetteiDlg*>(host.GetPage(3))->CurrentPicture(), 4194);
    d.Cancel();
  });
}

TEST(JoukenSetteiPage, LeadPipeRoundsUpToHalfMetres) {
  // Lengths go up to the next multiple of 0.5, so 1.2 gives 1.5 and 3.6 gives 4.0. Exact multiples
  // such as 4.0 and 1.0 must stay as they are and not gain another half metre.
  EXPECT_EQ(LeadPipeLength(1.2), 1.5);
  EXPECT_EQ(LeadPipeLength(3.6), 4.0);
  EXPECT_EQ(LeadPipeLength(4.0), 4.0);
  EXPECT_EQ(LeadPipeLength(1.0), 1.0);
  Env t;
  t.Ready(4);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver p = jdtest::Page(host, 3);
    EXPECT_TRUE(p.Fill(S1::IDC_LEAD, "1.2"));
    // The field already shows the rounded length before OK, so the user sees the value that will
    // be stored.
    EXPECT_EQ(p.Value(S1::IDC_LEAD), 1.5);
    d.OK();
  });
  EXPECT_EQ(t.J().SentoukanTyou, 1.5);
}

TEST(JoukenSetteiPage, RockBoltOkClearsTheHiddenOptionFlags) {
  Env t;
  t.Ready(2);
  t.J().Yobi2 = 1;
  t.J().Yobi3 = 1;
  // The run presses OK without selecting a tab or touching a field, so the flags must be cleared
  // by OK itself.
  EXPECT_EQ(t.Run([](DialogDriver& d, JG&) { d.OK(); }), IDOK);
  EXPECT_EQ(t.J().Yobi2, 0);
  EXPECT_EQ(t.J().Yobi3, 0);
}

TEST(JoukenSetteiPage, SoilNailCostsAndPitchText) {
  Env t;
  t.Ready(4);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver p = jdtest::Page(host, 4);
    EXPECT_EQ(p.Text(ST::IDC_SNL_PITCH), "1.500");
    EXPECT_EQ(p.Value(ST::IDC_BIT_COST), 1300);
    // Type returns false for a value the field refuses. The following entry shows that the field
    // still accepts a valid one afterwards.
    EXPECT_FALSE(p.Type(ST::IDC_WEDGE_COST, "100000"));  // outside 0-99999
    EXPECT_TRUE(p.Type(ST::IDC_WEDGE_COST, "7000"));
    d.OK();
  });
  EXPECT_EQ(t.J().WedgeKakouhi, 7000);
  EXPECT_EQ(t.J().KapplerPitch, 3.0);  // not written by this page
}

}  // namespace

namespace {
// Enter on the settings and machine pages moves on, even from a button; on a
// site page it keeps the dialog's meaning and presses the host's OK.
TEST(JoukenPages, EnterMovesOnExceptOnTheSitePages) {
  Env t;
  t.Ready(3);
  t.J().KikaiDobokuTanka = 1;  // the skid type: relocation offered
  t.Run([&t](DialogDriver& d, JG& host) {
    jdtest::SelectTab(d, 3);
    DialogDriver p = jdtest::Page(host, 3);
    // Inside a lambda ASSERT_TRUE leaves just the lambda, not the test, so the checks after Run
    // are still reached if it fails.
    ASSERT_TRUE(p.Focus(ST::IDC_KAISETU));
    p.Enter();
    // Three checks together show that Enter moved the focus instead of pressing the button: the
    // focus has left it, the host is still open and no further dialog was started.
    EXPECT_NE(host.GetPage(3)->GetFocus(), host.GetPage(3)->GetDlgItem(ST::IDC_KAISETU));
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(t.desk->Dialogs().size(), 0u);  // the commentary did not open
    d.Cancel();
  });
  Env s;
  s.Ready(7);
  // There is no d.OK() here. Enter on the site page has to end the dialog, and the IDOK result is
  // the proof.
  EXPECT_EQ(s.Run([](DialogDriver&, JG& host) {
    DialogDriver p = jdtest::Page(host, 1);
    ASSERT_TRUE(p.Focus(GB::IDC_SIMPLE));
    p.Enter();
  }), IDOK);
  // Clicking IDC_SIMPLE would have stored 1, as the scaffold test for this page shows.
  EXPECT_EQ(s.J().KikaiUtn, 0);  // focus alone chose nothing
}

TEST(JoukenKijunPage, UnitPriceFileGoesToTheSharedTable) {
  Env t;
  t.Ready(0);
  TempFile f("prices.tnk");
  CTanka written;
  written.InitData();
  written.Setumei = "令和6年度単価";
  ASSERT_EQ(talcost::SaveMasterFile(f.path, written), 1);
  // The path just has to be offered as the chooser's starting point; the test does not create this
  // file.
  t.file.m_Tanka.PathName = "/data/old.tnk";
  t.desk->ScriptFile(f.path);
  t.Run([](DialogDriver& d, JG& host) {
    DialogDriver page = jdtest::Page(host, 0);
    page.Click(KJ::IDC_TANKA_LOAD);
    EXPECT_EQ(page.Text(KJ::IDC_TANKA_EDITION), "令和6年度単価");
    EXPECT_EQ(page.Text(KJ::IDC_TANKA_FILE), "prices.tnk");
    d.Cancel();
  });
  EXPECT_EQ(t.file.m_Tanka.Setumei, "令和6年度単価");
  ASSERT_EQ(t.desk->FileChoices().size(), 1u);
  EXPECT_EQ(t.desk->FileChoices()[0].initialPath, "/data/old.tnk");  // a loaded table proposes its file
  EXPECT_EQ(t.desk->FileChoices()[0].filter, "単価ファイル (*.tnk)|*.tnk|All Files (*.*)|*.*|");
}
}  // namespace
