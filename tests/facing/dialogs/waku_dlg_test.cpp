// The standard-section editor and its cast-frame, trapezoid-frame and RT-frame pages.
#include "facing/dialogs/han_waku_dlg.h"

#include <filesystem>

#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/dialogs/han_jouken_daik_danmen_dlg.h"
#include "facing/dialogs/han_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_rtf_dlg.h"
#include "facing/products/ary_daik.h"
#include "facing/products/ary_rtf.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/file.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using WakuEditor = CHanWakuDlg;
using P = CHanWakuDanmenDlg;
namespace fs = std::filesystem;

// Gives a test a scratch directory for section files and removes it when the test ends, also when
// an ASSERT returns early, because the removal sits in the destructor. The name holds only the
// process id: two of these alive at once in one process would share one directory, and the first
// to go would delete the other's files. Keep it to one per test.
struct TempDir {
  fs::path dir;
  TempDir() {
    dir = fs::temp_directory_path() / ("talusk_waku_dlg_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  ~TempDir() { fs::remove_all(dir); }
  CString Path(const char* name) const { return (dir / name).string(); }
};

// The cast-frame page inside a running editor.
CHanWakuDanmenDlg& Page(DialogDriver& d) { return *static_cast<WakuEditor&>(d.Dialog()).WakuPage(); }

// Runs the editor modally on db and returns the button code. The dialog script must be queued
// before this call, since DoModal plays it and does not return until the script ends the dialog.
// In these tests mode 0 edits with save and close, 2 is the bulk assignment and 3 picks a row;
// type 0 opens the cast-frame page and 1 the trapezoid page.
int RunEditor(CHanDBWaku& db, int mode, int type, int select) {
  WakuEditor dlg;
  dlg.SetData(&db, mode, type, select);
  return static_cast<int>(dlg.DoModal());
}

// Save and close has to validate first: with a gap in the table it shows the message, stays open,
// writes no file and leaves the database as it was.
TEST(WakuDlg, SaveAndCloseChecksTheTableBeforeWriting) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const CString target = tmp.Path("sections.hwk");
  // Queues the path the file dialog would hand back, so a file missing at the end means the save
  // was refused and not that no name was available.
  env.desk->ScriptFile(target);
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(IDOK));
    EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
    DialogDriver page(Page(d));
    GridDriver g(Page(d), P::IDC_GRID);
    // GridDriver takes the column first, then the row, and grid rows count from 1. Column 3, row 2
    // is therefore m_Data[1].m_dH, the field compared below.
    ASSERT_TRUE(g.Type(3, 2, ""));  // row 2 loses its height
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(env.LastBox(), WakuEditor::kInvalidTable);
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_FALSE(plat::FileExists(target));
  // A freshly built CHanDBWaku carries the factory table, so it serves as the expected value
  // without repeating a number here.
  EXPECT_EQ(db.m_AryWaku.m_Data[1].m_dH, CHanDBWaku().m_AryWaku.m_Data[1].m_dH);
  EXPECT_TRUE(db.m_strPathName.IsEmpty());
}

TEST(WakuDlg, SaveAndCloseWritesAndCommits) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const CString target = tmp.Path("sections.hwk");
  env.desk->ScriptFile(target);
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    // Column 17 of the cast-frame grid is m_dSekou. 12.5 has an exact binary form, so it can be
    // compared with EXPECT_EQ after the trip through text and file.
    ASSERT_TRUE(g.Type(17, 1, "12.5"));
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
  });
  // Save and close ends the dialog with IDOK, although the IDOK button itself is hidden in this
  // mode.
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDOK);
  EXPECT_TRUE(plat::FileExists(target));
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dSekou, 12.5);
  EXPECT_EQ(db.m_strPathName, target);
  // The file reads back into another database.
  CHanDBWaku other;
  other.m_strPathName = target;
  // ReadHanWaku takes its path from m_strPathName, which must be set first, and returns 1 when the
  // file was read.
  ASSERT_EQ(other.ReadHanWaku(), 1);
  EXPECT_EQ(other.m_AryWaku.m_Data[0].m_dSekou, 12.5);
}

TEST(WakuDlg, BulkAssignRefusesAnIncompleteTable) {
  Env env;
  CHanDBWaku db;
  // The gap is put into the database before the editor opens, because this mode has to refuse a
  // table that was already incomplete and not only one spoiled by typing.
  db.m_AryWaku.m_Data[3].m_dD = NO_VALUE;
  const double before = db.m_AryWaku.m_Data[0].m_dB;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDOK), "一括代入");
    EXPECT_FALSE(d.Enabled(WakuEditor::IDC_TYPE));
    EXPECT_FALSE(d.Visible(WakuEditor::IDC_RESET));
    d.OK();
    // A refused OK leaves the dialog running, so the script has to cancel it for DoModal to
    // return.
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(env.LastBox(), WakuEditor::kInvalidTable);
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 2, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, before);
}

// Unlike typed edits, the reset is not undone by Cancel: once confirmed, the table and the file
// name change in the database itself. The test closes with Cancel to prove just that.
TEST(WakuDlg, FactoryResetReachesTheDatabaseAtOnce) {
  Env env;
  CHanDBWaku db;
  db.m_AryWaku.m_Data[0].m_dB = 999.0;
  db.m_strFileName = "old.hwk";
  // The answer to the confirmation box is queued up front, because the box opens and closes inside
  // the Click on the reset button.
  env.ui->ScriptAnswers({IDOK});
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "old.hwk");
    d.Click(WakuEditor::IDC_RESET);
    EXPECT_EQ(env.LastBox(), "標準断面を出荷時の初期値に戻します。\nよろしいですか？");
    EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "");
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, CHanDBWaku().m_AryWaku.m_Data[0].m_dB);
  EXPECT_TRUE(db.m_strFileName.IsEmpty());
}

TEST(WakuDlg, PickModeReturnsTheRow) {
  struct Case {
    // Counted from 0 like m_Data, as is expected, while click is a grid row counted from 1. A
    // click on row 5 therefore returns 4, and with no click the preset 2 comes back unchanged.
    int select;
    long click;  // 0: none
    int expected;
  };
  for (const Case& k : {Case{2, 0, 2}, Case{2, 5, 4}}) {
    Env env;
    CHanDBWaku db;
    env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(IDOK), "代入");
      EXPECT_EQ(d.Text(WakuEditor::IDC_TYPE), "のり枠工");
      GridDriver g(Page(d), P::IDC_GRID);
      EXPECT_EQ(g.ActiveRow(), k.select + 1);
      // Type returns false when the cell does not accept input, so this checks the lock without
      // changing the table.
      EXPECT_FALSE(g.Type(2, k.select + 1, "300"));  // read only
      if (k.click) {
        EXPECT_TRUE(g.Click(2, k.click));
      }
      d.OK();
    });
    // The dialog is built here and not through RunEditor, because GetSelect has to be asked on the
    // same object after DoModal has returned.
    WakuEditor dlg;
    dlg.SetData(&db, 3, 0, k.select);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelect(), k.expected);
  }
}

// A failed load must be all or nothing. The half file begins like a proper one, so a reader that
// filled the database as it went would leave traces; the marker 321.0 and both name fields show
// that none remain.
TEST(WakuDlg, RefusedFileLeavesTheNameAndTheDatabase) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  db.m_strFileName = "good.hwk";
  db.m_strPathName = tmp.Path("good.hwk");
  db.m_AryWaku.m_Data[0].m_dB = 321.0;
  // A file cut short after its header, and a file of another program.
  const CString cut = tmp.Path("cut.hwk");
  {
    // Writes a complete file from a separate database, so that the one under test keeps its marker
    // and its names.
    CHanDBWaku full;
    full.m_strPathName = tmp.Path("full.hwk");
    full.WriteHanWaku();
    const std::string bytes = plat::ReadFileBytes(full.m_strPathName);
    // Keeps the first half of the bytes, so the beginning is genuine and the reader runs out of
    // data later on.
    plat::WriteFileBytes(cut, bytes.substr(0, bytes.size() / 2));
  }
  const CString foreign = tmp.Path("foreign.hwk");
  plat::WriteFileBytes(foreign, "not a section file at all");
  for (const CString& path : {cut, foreign}) {
    SCOPED_TRACE(path.str());
    // Env lives across both passes and its box count keeps growing, so the count is taken anew in
    // each pass and compared with one more.
    const size_t boxes = env.Boxes();
    env.desk->ScriptFile(path);
    env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
      d.Click(WakuEditor::IDC_LOAD);
      EXPECT_EQ(env.Boxes(), boxes + 1);  // the reader's message
      EXPECT_EQ(d.Text(WakuEditor::IDC_FILE_NAME), "good.hwk");
      d.Cancel();
    });
    RunEditor(db, 0, 0, 0);
    EXPECT_EQ(db.m_strFileName, "good.hwk");
    EXPECT_EQ(db.m_strPathName, tmp.Path("good.hwk"));
    EXPECT_EQ(db.m_AryWaku.m_Data[0].m_dB, 321.0);
  }
}

// Column 9 holds the maximum bar count. The pair 1 and 2 sits on both sides of the limit: 1 is
// blanked on entry, 2 stays.
TEST(WakuDanmenPage, MaximumBarCountBelowTwoIsCleared) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    ASSERT_TRUE(g.Type(9, 1, "1"));
    EXPECT_EQ(g.Text(9, 1), "");
    ASSERT_TRUE(g.Type(9, 2, "2"));
    EXPECT_EQ(g.Text(9, 2), "2");
    // Negative row numbers address the header lines above the data, here the lower heading of
    // column 7.
    EXPECT_EQ(g.Text(7, -998), "最小");
    d.Cancel();
  });
  RunEditor(db, 0, 0, 0);
}

// Guards the mapping between fields and grid cells in both directions. The bulk assignment writes
// the whole grid back, so a field that is shown in one column and read from another, or a blank
// turned into the wrong unset value, appears as a difference.
TEST(WakuDanmenPage, RowsReadBackAsStored) {
  Env env;
  CHanDBWaku db;
  CDataWaku& w = db.m_AryWaku.m_Data[4];
  // The bar fields hold indexes into m_Tekkin, so 2 is shown as the name of m_Tekkin[2]. The -1
  // below means no maximum: it shows as an empty cell and has to come back as -1, not 0.
  w.m_nTekkinMin = 2;
  w.m_nTekkinMax = 5;
  w.m_nHonsuMax = -1;
  // Copied after the changes above, so the comparison covers the prepared row as well as the
  // factory rows.
  const CHanDBWaku before = db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    GridDriver g(Page(d), P::IDC_GRID);
    EXPECT_EQ(g.Text(7, 5), db.m_Tekkin[2].m_strName);
    EXPECT_EQ(g.Text(9, 5), "");
    d.OK();
  });
  // The bulk assignment stores the grid back into the database: every row
  // reads back as it was written.
  ASSERT_EQ(RunEditor(db, 2, 0, 0), IDOK);
  for (int i = 0; i < CAryWaku::kRows; ++i) {
    SCOPED_TRACE(i);
    const CDataWaku& a = db.m_AryWaku.m_Data[i];
    const CDataWaku& b = before.m_AryWaku.m_Data[i];
    EXPECT_EQ(a.m_bKentou, b.m_bKentou);
    EXPECT_EQ(a.m_dB, b.m_dB);
    EXPECT_EQ(a.m_dH, b.m_dH);
    EXPECT_EQ(a.m_dD, b.m_dD);
    EXPECT_EQ(a.m_dHaitiL, b.m_dHaitiL);
    EXPECT_EQ(a.m_dSinKaburi, b.m_dSinKaburi);
    EXPECT_EQ(a.m_nTekkinMin, b.m_nTekkinMin);
    EXPECT_EQ(a.m_nTekkinMax, b.m_nTekkinMax);
    EXPECT_EQ(a.m_nHonsuMax, b.m_nHonsuMax);
    EXPECT_EQ(a.m_Stirrup.m_bUse, b.m_Stirrup.m_bUse);
    EXPECT_EQ(a.m_Stirrup.m_nKei, b.m_Stirrup.m_nKei);
    EXPECT_EQ(a.m_Stirrup.m_nHonsu, b.m_Stirrup.m_nHonsu);
    EXPECT_EQ(a.m_Stirrup.m_dKankakuMin, b.m_Stirrup.m_dKankakuMin);
    EXPECT_EQ(a.m_nHosei, b.m_nHosei);
    EXPECT_EQ(a.m_nKouji, b.m_nKouji);
    EXPECT_EQ(a.m_dSekou, b.m_dSekou);
  }
  EXPECT_EQ(db.m_AryWaku.m_dKaburiMin, before.m_AryWaku.m_dKaburiMin);
}
}  // namespace

namespace {
using R = CHanWakuRtfDlg;

TEST(WakuRtfPage, EditsOnlyFlagsMaterialsCostsAndOutputs) {
  Env env;
  CHanDBWaku db;
  const CString name = db.m_AryRtf.m_Data[0].m_strName;
  const int price = db.m_AryRtf.m_Data[0].m_nTanka[0];
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    // The RT page is entry 2 of the type combo. The editor was opened with type 0, so the page
    // must be selected before its grids are used.
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, 2));
    CHanWakuRtfDlg& page = *static_cast<WakuEditor&>(d.Dialog()).RtfPage();
    EXPECT_TRUE(page.IsWindowVisible());
    GridDriver section(page, R::IDC_SECTION);
    EXPECT_EQ(section.Text(2, 1), name);
    EXPECT_FALSE(section.Type(5, 1, "999"));  // the section's sizes are fixed here
    GridDriver cost(page, R::IDC_COST);
    // A block from the name column keeps the names.
    ASSERT_TRUE(cost.SelectBlock(1, 2, 3, 2));
    ASSERT_TRUE(cost.Key(46));
    EXPECT_EQ(cost.Text(1, 2), db.m_AryRtf.m_Data[1].m_strName);
    EXPECT_EQ(cost.Text(2, 2), "");
    DialogDriver p(page);
    // The cost and output grids take turns: showing one hides the other.
    ASSERT_TRUE(p.Click(R::IDC_SHOW_OUTPUT));
    EXPECT_TRUE(p.Visible(R::IDC_OUTPUT));
    EXPECT_FALSE(p.Visible(R::IDC_COST));
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, 0, 0), IDCANCEL);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[0], price);
}

// Prices are read back from the grid while the section's own sizes stay as stored, which is why
// the height is compared before and after.
TEST(WakuRtfPage, ReadBackKeepsTheSectionAndTakesTheCosts) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const double height = db.m_AryRtf.m_Data[0].m_dH;
  env.desk->ScriptFile(tmp.Path("rt.hwk"));
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, 2));
    GridDriver cost(*static_cast<WakuEditor&>(d.Dialog()).RtfPage(), R::IDC_COST);
    // Column 2 is m_nTanka[0] and column 3 is m_nTanka[1]. The thousands comma is dropped on
    // reading, so "12,300" becomes 12300, and an emptied price is stored as -1, not 0.
    ASSERT_TRUE(cost.Type(2, 1, "12,300"));
    ASSERT_TRUE(cost.Type(3, 1, ""));
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
  });
  ASSERT_EQ(RunEditor(db, 0, 0, 0), IDOK);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[0], 12300);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_nTanka[1], -1);
  EXPECT_EQ(db.m_AryRtf.m_Data[0].m_dH, height);
}
}  // namespace

namespace {
using T = CHanJoukenDaikDanmenDlg;
// Serves both as the type given to SetData and as the entry in the type combo, so the two
// numberings must stay the same.
constexpr int kTrapezoid = 1;

// The cast is unchecked: d must be driving the section editor, and the page must exist by the time
// this is called.
CHanJoukenDaikDanmenDlg& DaikPage(DialogDriver& d) { return *static_cast<WakuEditor&>(d.Dialog()).DaikPage(); }

TEST(WakuDaikPage, ComboShowsTheTrapezoidTableInItsColumns) {
  Env env;
  CHanDBWaku db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    // The editor was opened with type 0, so the trapezoid page is there but hidden until the combo
    // changes.
    EXPECT_FALSE(DaikPage(d).IsWindowVisible());
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, kTrapezoid));
    EXPECT_TRUE(DaikPage(d).IsWindowVisible());
    EXPECT_FALSE(Page(d).IsWindowVisible());
    EXPECT_FALSE(static_cast<WakuEditor&>(d.Dialog()).RtfPage()->IsWindowVisible());
    GridDriver g(DaikPage(d), T::IDC_GRID);
    // The headings stand on rows -1000 to -998. The pair at columns 3 and 4 shares one group title
    // on -999, with the upper and lower face named on -998.
    EXPECT_EQ(g.Text(2, -999), "縦枠幅");
    EXPECT_EQ(g.Text(3, -999), "横枠幅(台形)");
    EXPECT_EQ(g.Text(3, -998), "上面");
    EXPECT_EQ(g.Text(4, -998), "下面");
    EXPECT_EQ(g.Text(11, -999), "本数");
    EXPECT_EQ(g.Text(14, -1000), "施工量\n(m/日)");
    // Factory row 3: D13 to D16, two bars; row 1 is empty.
    EXPECT_EQ(g.Text(1, 3), "1");
    EXPECT_EQ(g.Text(9, 3), db.m_Tekkin[1].m_strName);
    EXPECT_EQ(g.Text(10, 3), db.m_Tekkin[2].m_strName);
    EXPECT_EQ(g.Text(11, 3), "2");
    // Unset numbers and unset bars show as blanks, not as a zero or as the first bar of the table.
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.Text(9, 1), "");
    // The grey is colour only on this page: the save test below types a bar count into column 11
    // and finds it stored.
    EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 11, 5), T::kLockedGrey);
    EXPECT_TRUE(DialogDriver(DaikPage(d)).Visible(T::IDC_EXPLAIN));
    d.Cancel();
  });
  RunEditor(db, 0, 0, 0);
}

// Follows typed values through grid, database and file. Columns 2 to 8 and 11 to 14 are typed, 9
// and 10 are chosen from lists, and column 1 is ticked by a click.
TEST(WakuDaikPage, SaveAndCloseStoresEveryColumnInItsField) {
  Env env;
  TempDir tmp;
  CHanDBWaku db;
  const CString target = tmp.Path("daik.hwk");
  env.desk->ScriptFile(target);
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, kTrapezoid));
    GridDriver g(DaikPage(d), T::IDC_GRID);
    // Distinct values show a column written into the wrong field.
    const struct {
      long col;
      const char* text;
    } typed[] = {{2, "310"}, {3, "210"}, {4, "410"}, {5, "320"}, {6, "250"}, {7, "190"}, {8, "45"},
                 {11, "3"},  {12, "-"},  {13, "20100"}, {14, "12.5"}};
    for (const auto& t : typed) {
      SCOPED_TRACE(t.col);
      // The "-" in column 12 is a mark for an empty entry and is never typed itself. The emptied
      // cell must be stored as -1 in m_nHosei.
      ASSERT_TRUE(g.Type(t.col, 4, t.text == std::string("-") ? "" : t.text));
    }
    // The list position is the bar index: entry 3 in column 9 becomes m_nTekkinMin = 3, entry 5 in
    // column 10 becomes m_nTekkinMax = 5. Different entries reveal swapped columns.
    ASSERT_TRUE(g.Choose(9, 4, 3));
    ASSERT_TRUE(g.Choose(10, 4, 5));
    ASSERT_TRUE(g.Click(1, 4));
    DialogDriver page(DaikPage(d));
    ASSERT_TRUE(page.Type(T::IDC_KABURI, "40"));
    d.Click(WakuEditor::IDC_SAVE_CLOSE);
  });
  ASSERT_EQ(RunEditor(db, 0, kTrapezoid, 0), IDOK);
  ASSERT_TRUE(plat::FileExists(target));
  CHanDBWaku other;
  other.m_strPathName = target;
  ASSERT_EQ(other.ReadHanWaku(), 1);
  // Runs the same checks on the edited database and on the one read from the file. If only the
  // second fails, the fault lies in writing or reading the file and not in the page.
  for (const CHanDBWaku* w : {&db, &other}) {
    const CDataDaik& s = w->m_AryDaik.m_Data[3];
    EXPECT_EQ(s.m_bKentou, 1);
    EXPECT_EQ(s.m_dTateHaba, 310.0);
    EXPECT_EQ(s.m_dJoumen, 210.0);
    EXPECT_EQ(s.m_dKamen, 410.0);
    EXPECT_EQ(s.m_dH, 320.0);
    EXPECT_EQ(s.m_dD, 250.0);
    EXPECT_EQ(s.m_dHaitiL, 190.0);
    EXPECT_EQ(s.m_dSinKaburi, 45.0);
    EXPECT_EQ(s.m_nTekkinMin, 3);
    EXPECT_EQ(s.m_nTekkinMax, 5);
    EXPECT_EQ(s.m_nHonsu, 3);
    EXPECT_EQ(s.m_nHosei, -1);
    EXPECT_EQ(s.m_nKouji, 20100);
    EXPECT_EQ(s.m_dSekou, 12.5);
    EXPECT_EQ(w->m_AryDaik.m_dKaburiMin, 40.0);
    // The other rows are untouched.
    EXPECT_EQ(w->m_AryDaik.m_Data[2].m_nKouji, 19520);
  }
}

TEST(WakuDaikPage, DeleteClearsTheBlockAndCancelKeepsTheDatabase) {
  Env env;
  CHanDBWaku db;
  const CHanDBWaku before = db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(WakuEditor::IDC_TYPE, kTrapezoid));
    GridDriver g(DaikPage(d), T::IDC_GRID);
    // The block starts at the check box column on purpose: deleting must blank columns 2 to 14 and
    // leave the tick alone.
    ASSERT_TRUE(g.SelectBlock(1, 3, 14, 3));
    ASSERT_TRUE(g.Key(46));
    for (long c = 2; c <= 14; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(g.Text(c, 3), "");
    }
    EXPECT_EQ(g.Text(1, 3), "1");  // the check box keeps its tick
    EXPECT_NE(g.Text(2, 2), "");   // a row outside the block keeps its values
    d.Cancel();
  });
  EXPECT_EQ(RunEditor(db, 0, kTrapezoid, 0), IDCANCEL);
  // The cells were blank when the dialog closed, so unchanged fields show that the page works on
  // its own copy until the editor accepts it.
  EXPECT_EQ(db.m_AryDaik.m_Data[2].m_dH, before.m_AryDaik.m_Data[2].m_dH);
  EXPECT_EQ(db.m_AryDaik.m_Data[2].m_nTekkinMin, before.m_AryDaik.m_Data[2].m_nTekkinMin);
}

TEST(WakuDaikPage, BulkAssignShowsTheTableReadOnlyAndTakesItUnchecked) {
  Env env;
  CHanDBWaku db;
  // The editor checks only the cast-frame table: an incomplete trapezoid
  // candidate still goes through.
  db.m_AryDaik.m_Data[2].m_dH = NO_VALUE;
  db.m_AryDaik.m_Data[5].SetDaik(1, 100, 200, 150, 180, 140, NO_VALUE, 40);
  db.m_AryDaik.m_Data[5].SetTekkin(0, 0, 2);
  // Taken after the gaps are set, because the test expects them to return as gaps and not to be
  // filled in or dropped.
  const CHanDBWaku before = db;
  env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(WakuEditor::IDC_TYPE), "台形フレーム (フリーフレーム)");
    EXPECT_EQ(d.Text(IDOK), "一括代入");
    DialogDriver page(DaikPage(d));
    GridDriver g(DaikPage(d), T::IDC_GRID);
    EXPECT_FALSE(g.Type(2, 1, "300"));
    EXPECT_FALSE(page.Enabled(T::IDC_KABURI));
    EXPECT_FALSE(page.Visible(T::IDC_EXPLAIN));
    EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 5, 5), T::kLightGreen);
    d.OK();
  });
  ASSERT_EQ(RunEditor(db, 2, kTrapezoid, 0), IDOK);
  // No box at all may appear. The cast-frame table in the same state stops the bulk assignment
  // with kInvalidTable.
  EXPECT_EQ(env.Boxes(), 0u);
  for (int i = 0; i < CAryDaik::kRows; ++i) {
    SCOPED_TRACE(i);
    const CDataDaik& a = db.m_AryDaik.m_Data[i];
    const CDataDaik& b = before.m_AryDaik.m_Data[i];
    EXPECT_EQ(a.m_bKentou, b.m_bKentou);
    EXPECT_EQ(a.m_dTateHaba, b.m_dTateHaba);
    EXPECT_EQ(a.m_dJoumen, b.m_dJoumen);
    EXPECT_EQ(a.m_dKamen, b.m_dKamen);
    EXPECT_EQ(a.m_dH, b.m_dH);
    EXPECT_EQ(a.m_dD, b.m_dD);
    EXPECT_EQ(a.m_dHaitiL, b.m_dHaitiL);
    EXPECT_EQ(a.m_dSinKaburi, b.m_dSinKaburi);
    EXPECT_EQ(a.m_nTekkinMin, b.m_nTekkinMin);
    EXPECT_EQ(a.m_nTekkinMax, b.m_nTekkinMax);
    EXPECT_EQ(a.m_nHonsu, b.m_nHonsu);
    EXPECT_EQ(a.m_nHosei, b.m_nHosei);
    EXPECT_EQ(a.m_nKouji, b.m_nKouji);
    EXPECT_EQ(a.m_dSekou, b.m_dSekou);
  }
  EXPECT_EQ(db.m_AryDaik.m_dKaburiMin, before.m_AryDaik.m_dKaburiMin);
}

TEST(WakuDaikPage, PickModeReturnsTheTrapezoidRow) {
  struct Case {
    int select;
    long active;  // the grid row shown active
    long click;   // 0: none
    int expected;
  };
  // A row out of the table starts on the first row.
  for (const Case& k : {Case{2, 3, 0, 2}, Case{0, 1, 7, 6}, Case{12, 1, 0, 0}}) {
    SCOPED_TRACE(k.select);
    Env env;
    CHanDBWaku db;
    env.desk->ScriptDialog(WakuEditor::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(IDOK), "代入");
      EXPECT_FALSE(d.Enabled(WakuEditor::IDC_TYPE));
      GridDriver g(DaikPage(d), T::IDC_GRID);
      EXPECT_EQ(g.ActiveRow(), k.active);
      EXPECT_FALSE(g.Type(5, k.active, "999"));  // read only
      if (k.click) {
        EXPECT_TRUE(g.Click(2, k.click));
      }
      d.OK();
    });
    WakuEditor dlg;
    dlg.SetData(&db, 3, kTrapezoid, k.select);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelect(), k.expected);
    // 300 is the factory height of row 3. The refused typing goes to column 5, the height column,
    // and must not reach the database in any of the cases.
    EXPECT_EQ(db.m_AryDaik.m_Data[2].m_dH, 300.0);
  }
}

// The page as the frame conditions use it: the placement mode decides which
// of the placement length and the centre cover is typed.
struct DaikConditionRig {
  // Member order matters: page is given pointers to jouken and db, so it is declared last, which
  // makes it the last built and the first destroyed.
  Env env;
  CHanJouken jouken;
  CHanDBWaku db;
  T page;
  explicit DaikConditionRig(int haiti) {
    jouken.m_nKindHan = 17;
    jouken.m_Daik.m_nHaitiMode = haiti;
    // The page edits the table inside jouken; db is passed alongside it and is not the target.
    // SetData comes before Create, and the controls are filled only once the window exists.
    page.SetData(&jouken.m_Daik.m_AryDaik, &db, 1, &jouken);
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns from the function and
    // cannot be used in a constructor.
    EXPECT_TRUE(page.Create(T::IDD));
    page.ShowWindow(SW_SHOW);
    // FALSE moves the table into the controls; TRUE, as used in the test below, moves the controls
    // back into the table.
    page.UpdateCtrlData(FALSE);
    page.SetEnableControl(TRUE);
  }
  // Closes the window while the table and the database it points to are still alive.
  ~DaikConditionRig() { page.DestroyWindow(); }
};

TEST(WakuDaikPage, ConditionPageOpensTheColumnOfThePlacementMode) {
  struct Case {
    int haiti;
    long open, shut;
  };
  // Mode 0 opens column 7, the placement length, and locks column 8, the centre cover; mode 1 does
  // the reverse.
  for (const Case& k : {Case{0, 7, 8}, Case{1, 8, 7}}) {
    SCOPED_TRACE(k.haiti);
    DaikConditionRig rig(k.haiti);
    GridDriver g(rig.page, T::IDC_GRID);
    CSpreadSheet60& grid = *g.Grid();
    // Row 3 is a candidate of the factory table, row 2 is not.
    EXPECT_EQ(sheet::GetBackColor(grid, k.open, 3), T::kYellow);
    EXPECT_EQ(sheet::GetBackColor(grid, k.open, 2), RGB(255, 255, 255));
    EXPECT_EQ(sheet::GetBackColor(grid, k.shut, 3), T::kLockedGrey);
    EXPECT_TRUE(g.Type(k.open, 3, "150"));
    EXPECT_FALSE(g.Type(k.shut, 3, "150"));
    // Ticking row 2 paints it; the bar count stays grey.
    ASSERT_TRUE(g.Click(1, 2));
    EXPECT_EQ(g.Text(1, 2), "1");
    EXPECT_EQ(sheet::GetBackColor(grid, 2, 2), T::kYellow);
    EXPECT_EQ(sheet::GetBackColor(grid, k.open, 2), T::kYellow);
    EXPECT_EQ(sheet::GetBackColor(grid, 11, 2), T::kLockedGrey);
    // An unknown mode leaves the columns as they were.
    rig.page.SetHaitiMode(5);
    EXPECT_FALSE(g.Type(k.shut, 3, "150"));
    rig.page.UpdateCtrlData(TRUE);
    EXPECT_EQ(rig.jouken.m_Daik.m_AryDaik.m_Data[1].m_bKentou, 1);
    // Follows the mode: the 150 typed in row 3 lands in m_dHaitiL for mode 0 and in m_dSinKaburi
    // for mode 1.
    EXPECT_EQ(k.haiti == 0 ? rig.jouken.m_Daik.m_AryDaik.m_Data[2].m_dHaitiL
                           : rig.jouken.m_Daik.m_AryDaik.m_Data[2].m_dSinKaburi,
              150.0);
    // The database is not what this page edits.
    EXPECT_EQ(rig.db.m_AryDaik.m_Data[2].m_dHaitiL, CHanDBWaku().m_AryDaik.m_Data[2].m_dHaitiL);
  }
}

TEST(WakuDaikPage, DisabledPageGreysAndTheExplanationOpens) {
  DaikConditionRig rig(0);
  // The explanation is modal and runs inside the Click below, so its script must be waiting
  // beforehand.
  rig.env.desk->ScriptDialog(CHanKaisetuKaburiDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  DialogDriver d(rig.page);
  ASSERT_TRUE(d.Click(T::IDC_EXPLAIN));
  EXPECT_EQ(rig.env.Runs(CHanKaisetuKaburiDlg::IDD), 1);
  // Disabling the page also disables the explanation button, so the button had to be tried first.
  rig.page.SetEnableControl(FALSE);
  EXPECT_FALSE(d.Enabled(T::IDC_GRID));
  EXPECT_FALSE(d.Enabled(T::IDC_KABURI));
  EXPECT_FALSE(d.Enabled(T::IDC_EXPLAIN));
}
}  // namespace
