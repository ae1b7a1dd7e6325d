// The sprayed-facing database editors, run modally through the databases'
// launchers with scripted files and message boxes.
#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_renrakusaki_dlg.h"
#include "facing/dialogs/han_spray_db_dlgs.h"
#include "facing/dialogs/han_spray_explain_dlgs.h"
#include "facing/dialogs/han_teigen_notice_dlg.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_file.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/file.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/support/test_util.h"

namespace {
using facing_dlg_test::Env;
using SprayEd = CHanSprayDbDlg;
// Expected for a file of another database and for a truncated one alike.
constexpr const char* kSprayFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

// The scratch folder of the test, naming its files as CStrings.
struct SprayScratch {
  testutil::ScratchDir dir;
  // Lets a test write tmp / "name" wherever a CString path is expected.
  CString operator/(const char* name) const { return dir.File(name); }
};

// A database file written by the editor's own save.
template <class Dlg, class DB>
void SaveThrough(Env& env, DB& db, const CString& path) {
  // The path answers the file choice that the save button opens, so it must be queued before the
  // dialog runs.
  env.desk->ScriptFile(path);
  env.desk->ScriptDialog(Dlg::IDD, [](DialogDriver& d) { d.Click(SprayEd::IDC_SAVE_CLOSE); });
  Dlg dlg;
  dlg.SetData(&db, 1);
  dlg.DoModal();
}

TEST(SprayDbDlgs, ForeignEmptyAndCutFilesChangeNothing) {
  Env env;
  SprayScratch tmp;
  CHanDBFuki fuki;
  SaveThrough<CHanFukiDlg>(env, fuki, tmp / "one.hfk");
  CHanDBBask other;
  SaveThrough<CHanBaskDlg>(env, other, tmp / "good.hbs");
  const std::string good = plat::ReadFileBytes(tmp / "good.hbs");
  plat::WriteFileBytes(tmp / "empty.hbs", "");
  // Nine bytes off the end leave the magic text and the version intact, so the file is found bad
  // only after reading has begun. Rows read up to that point must not reach the database.
  plat::WriteFileBytes(tmp / "cut.hbs", good.substr(0, good.size() - 9));
  // The version after the magic text (one length byte, then the text) raised by one.
  std::string newer = good;
  // Skips the length byte and the magic text to reach the four bytes of the version.
  const size_t at = 1 + std::string(CHanDBBask::kMagic).size();
  // Guards the offset: if the text were stored with another length prefix, the patch below would
  // hit the wrong bytes.
  ASSERT_EQ(static_cast<unsigned char>(newer[0]), std::string(CHanDBBask::kMagic).size());
  const int version = CHanDBBask::kVersion + 1;
  newer.replace(at, 4, std::string(reinterpret_cast<const char*>(&version), 4));
  plat::WriteFileBytes(tmp / "newer.hbs", newer);
  struct Case {
    const char* file;
    const char* message;  // null: refused without a message
  };
  // Each file fails at a different point: wrong kind, no content, missing end, unknown version.
  const Case cases[] = {{"one.hfk", kSprayFormat},
                        {"empty.hbs", SprayEd::kEmptyFile},
                        {"cut.hbs", kSprayFormat},
                        {"newer.hbs", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CHanDBBask db;
    // Markers for the name, the path and a row; a refused load must leave the name and the row as
    // they are, both on screen and in the database.
    db.m_strFileName = "mine.hbs";
    db.m_strPathName = tmp / "mine.hbs";
    db.m_dataFuki[0].KikakuName = "保持";
    env.desk->ScriptFile(tmp / c.file);
    env.desk->ScriptDialog(CHanBaskDlg::IDD, [&](DialogDriver& d) {
      // Counted before the click, so only the boxes raised by this load are compared.
      const size_t boxes = env.Boxes();
      d.Click(SprayEd::IDC_LOAD);
      ASSERT_EQ(env.Boxes(), boxes + (c.message ? 1 : 0));
      if (c.message) { EXPECT_EQ(env.LastBox(), c.message); }
      EXPECT_EQ(d.Text(SprayEd::IDC_FILE_NAME), "mine.hbs");
      EXPECT_EQ(GridDriver(d.Dialog(), CHanBaskDlg::IDC_GRID).Text(1, 1), "保持");
      d.Cancel();
    });
    db.BaskDlgShow(35);
    EXPECT_EQ(db.m_strFileName, "mine.hbs");
    EXPECT_EQ(db.m_dataFuki[0].KikakuName, "保持");
  }
}

TEST(SprayDbDlgs, LoadResetAndCloseReachTheCallerAsTheySay) {
  Env env;
  SprayScratch tmp;
  CHanDBCjm saved;
  // A cost unlike the factory one shows that the row came from the file.
  saved.m_dataMortar[0].Cost1 = 4321;
  SaveThrough<CHanCjmDlg>(env, saved, tmp / "mine.hcj");
  CHanDBCjm db;
  // Load, then type: "閉じる" keeps the loaded rows and drops the typed value.
  env.desk->ScriptFile(tmp / "mine.hcj");
  env.desk->ScriptDialog(CHanCjmDlg::IDD, [&](DialogDriver& d) {
    d.Click(SprayEd::IDC_LOAD);
    EXPECT_EQ(d.Text(SprayEd::IDC_FILE_NAME), "mine.hcj");
    GridDriver g(d.Dialog(), CHanCjmDlg::IDC_GRID);
    EXPECT_EQ(g.Text(3, 1), "4321");
    ASSERT_TRUE(g.Type(3, 1, "999"));
    d.Cancel();
  });
  // Kind 34 opens the mortar table, whose column 3 in row 1 is Cost1 of m_dataMortar[0]. The load
  // wrote 4321 into the database directly, while 999 was still only in the dialog.
  db.CjmDlgShow(34);
  EXPECT_EQ(db.m_strFileName, "mine.hcj");
  EXPECT_EQ(db.m_dataMortar[0].Cost1, 4321);
  // The reset writes the factory rows at once and empties the file name.
  env.ui->SetAnswerer([](const MessageBoxCall&) { return static_cast<int>(IDOK); });
  env.desk->ScriptDialog(CHanCjmDlg::IDD, [&](DialogDriver& d) {
    d.Click(SprayEd::IDC_RESET);
    EXPECT_EQ(env.LastBox(), "長寿命補強土を出荷時の初期値に戻します。\nよろしいですか？");
    // Checked while the dialog is still open, which shows that the reset doesn't wait for closing;
    // the Cancel below can't take it back.
    EXPECT_EQ(db.m_dataMortar[0].Cost1, CHanDBCjm().m_dataMortar[0].Cost1);
    EXPECT_EQ(db.m_strFileName, "");
    EXPECT_EQ(d.Text(SprayEd::IDC_FILE_NAME), "");
    d.Cancel();
  });
  db.CjmDlgShow(34);
}

TEST(SprayDbDlgs, TablesSwitchKeepTypedValuesAndSaveWritesAll) {
  Env env;
  SprayScratch tmp;
  CHanDBFuki db;
  env.desk->ScriptFile(tmp / "all.hfk");
  env.desk->ScriptDialog(CHanFukiDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanFukiDlg::IDC_GRID);
    ASSERT_TRUE(g.Type(5, 1, "123"));  // a daily rate: read back on the switch
    ASSERT_TRUE(d.Select(SprayEd::IDC_PRODUCT, 1));
    EXPECT_EQ(g.Grid()->GetMaxRows(), 4);
    // The thousands separator is accepted: "1,500" is stored as the number 1500.
    ASSERT_TRUE(g.Type(4, 2, "1,500"));
    ASSERT_TRUE(d.Select(SprayEd::IDC_PRODUCT, 0));
    EXPECT_EQ(g.Text(5, 1), "123");
    // Pressed with the first table on screen, so the value typed into the second must have been
    // kept when the table was switched.
    d.Click(SprayEd::IDC_SAVE_CLOSE);
    EXPECT_TRUE(d.Ended());
  });
  db.FukiDlgShow(12);
  EXPECT_EQ(db.m_dataMortar[0].Sekou, 123.0);
  EXPECT_EQ(db.m_dataConc[1].Cost, 1500);
  EXPECT_EQ(db.m_strFileName, "all.hfk");
  // The file holds all three tables.
  CHanDBFuki back;
  // ReadFile returns 1 when the file was read. Loading into a second database proves that the
  // values are in the file and not just in memory.
  ASSERT_EQ(han_db_file::ReadFile(tmp / "all.hfk", [&back](CArchive& ar) { return back.Serialize(ar); }), 1);
  EXPECT_EQ(back.m_dataMortar[0].Sekou, 123.0);
  EXPECT_EQ(back.m_dataConc[1].Cost, 1500);
}

TEST(SprayDbDlgs, OpeningTableProposedFileAndEnter) {
  Env env;
  CHanDBCjm cjm;
  env.desk->ScriptDialog(CHanCjmDlg::IDD, [&](DialogDriver& d) {
    auto& dlg = static_cast<CHanCjmDlg&>(d.Dialog());
    EXPECT_EQ(d.Text(SprayEd::IDC_PRODUCT), "モルタル吹付型");
    EXPECT_EQ(dlg.CurrentBitmap(), 1436);
    GridDriver g(dlg, CHanCjmDlg::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 7);
    // Enter in the grid moves the cell and never closes the editor.
    ASSERT_TRUE(g.Type(3, 1, "777"));
    // Puts the active cell back on column 3 after typing, so that the move to column 4 can only
    // come from Enter.
    ASSERT_TRUE(g.MoveTo(3, 1));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(g.Grid()->GetActiveCol(), 4);
    // The typed 777 stays in the dialog while it is open, and Cancel drops it, as the check after
    // the run confirms.
    EXPECT_EQ(cjm.m_dataMortar[0].Cost1, CHanDBCjm().m_dataMortar[0].Cost1);
    d.Cancel();
  });
  cjm.CjmDlgShow(34);
  EXPECT_EQ(cjm.m_dataMortar[0].Cost1, CHanDBCjm().m_dataMortar[0].Cost1);

  CHanDBBask bask;
  // The proposed file is this folder with the default file name appended, so the folder ends in a
  // slash.
  bask.m_strSysPath = "/data/SystemData/";
  env.desk->ScriptFile("");
  env.desk->ScriptDialog(CHanBaskDlg::IDD, [](DialogDriver& d) {
    d.Click(SprayEd::IDC_LOAD);
    d.Cancel();
  });
  bask.BaskDlgShow(35);
  // Calling back() on an empty list is undefined, so the test stops here if no file choice was
  // opened.
  ASSERT_FALSE(env.desk->FileChoices().empty());
  EXPECT_EQ(env.desk->FileChoices().back().initialPath, "/data/SystemData/TalverdBask.hbs");
  EXPECT_EQ(env.desk->FileChoices().back().filter, "バスク工法の規格 (*.hbs)|*.hbs|All Files (*.*)|*.*|");
}

TEST(SprayDbDlgs, ContactsAndCostBreakdowns) {
  struct Case {
    int kind;
    UINT editor, explanation;
    int contact;
  };
  // Kinds 33 and 34 share one editor but must open different cost explanations; 35 has its own
  // editor and explanation.
  for (const Case& c : {Case{33, CHanCjmDlg::IDD, CHanKaisetuCjmSyokuseiDlg::IDD, 6},
                        Case{34, CHanCjmDlg::IDD, CHanKaisetuCjmMortarDlg::IDD, 6},
                        Case{35, CHanBaskDlg::IDD, CHanKaisetuBaskDlg::IDD, 7}}) {
    SCOPED_TRACE(c.kind);
    Env env;
    CHanDBCjm cjm;
    CHanDBBask bask;
    env.desk->ScriptDialog(c.editor, [](DialogDriver& d) {
      d.Click(SprayEd::IDC_EXPLAIN);
      d.Click(SprayEd::IDC_CONTACT);
      d.Cancel();
    });
    // Each kind is opened by the launcher of the database that owns it.
    if (c.kind == 35) bask.BaskDlgShow(c.kind);
    else cjm.CjmDlgShow(c.kind);
    EXPECT_EQ(env.Runs(c.explanation), 1);
    EXPECT_EQ(env.Runs(CHanRenrakusakiDlg::IDD), 1);
  }
  Env env;
  CHanDBFuki fuki;
  env.desk->ScriptDialog(CHanFukiDlg::IDD, [](DialogDriver& d) {
    // This editor has no contact button at all, rather than a hidden one, so the lookup returns
    // null.
    EXPECT_EQ(d.Dialog().GetDlgItem(SprayEd::IDC_CONTACT), nullptr);
    d.Cancel();
  });
  fuki.FukiDlgShow(14);
}

// ---- 1467 ----

TEST(TeigenNotice, WireTypeAsksForMyu) {
  struct Case {
    int wire;
    double myu;
    int answer, notices;
  };
  // With wire type 1 a myu of 0.7 gives the answer 0 and one notice, while 0.8 and a value just
  // above it pass silently. With type 0 the same 0.7 passes.
  for (const Case& c : {Case{1, 0.7, 0, 1}, Case{1, 0.8, 1, 0}, Case{1, 0.8000005, 1, 0}, Case{0, 0.7, 1, 0}}) {
    SCOPED_TRACE(c.myu);
    // A fresh environment for each case starts the dialog and box counters at zero.
    Env env;
    CHanJouken j;
    j.m_Niji.m_Psn.WireType = c.wire;
    j.m_dMyu = c.myu;
    EXPECT_EQ(j.CheckHanPsnJouken(), c.answer);
    EXPECT_EQ(env.Runs(CHanTeigenNoticeDlg::IDD), c.notices);
    // The notice is a dialog of its own; no message box may accompany it.
    EXPECT_EQ(env.Boxes(), 0u);
  }
}
}  // namespace
