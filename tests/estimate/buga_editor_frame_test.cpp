// The labour-table editor frame, on the civil-works unit-price editor (a
// host without tabs): what it shows, reading, saving and closing, the reset,
// the file dialogs' proposals, refused files, Enter and Delete.
#include <gtest/gtest.h>

#include <cstring>

#include "estimate/dialogs/buga_doboku_tanka_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "estimate/master/buga_nnf.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using DbTt = CBugaDobokuTankaDlg;
using namespace bugaed;

void RunDoboku(EditorEnv& t, std::function<void(DialogDriver&, DbTt&)> script) {
  t.Run<DbTt>(DbTt::IDD, script, [&t] { t.file.BugaDobokuTankaDlgShow(); });
}

// The table's file with another version written in.
std::string WithVersion(std::string bytes, const char* magic, int version) {
  const size_t at = 1 + std::strlen(magic);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((version >> (8 * i)) & 0xFF);
  return bytes;
}

TEST(BugaEditorFrame, OpensOnTheLiveTable) {
  EditorEnv t;
  RunDoboku(t, [](DialogDriver& d, DbTt& host) {
    EXPECT_EQ(host.GetWindowText(), "土木工事積算標準単価の設定");
    EXPECT_EQ(d.Text(IDC_SETUMEI), "平成17年度");
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "");
    EXPECT_EQ(d.Text(IDC_NOTE), "※データを変更した場合は保存してください。");
    EXPECT_EQ(host.Item<CZ_Label>(IDC_NOTE)->GetForeColor(), RGB(255, 0, 0));
    COLORREF back = 0;
    EXPECT_TRUE(host.OnCtlColor(host.GetDlgItem(IDC_NOTE), &back));
    EXPECT_EQ(back, RGB(224, 224, 224));
    EXPECT_FALSE(host.OnCtlColor(host.GetDlgItem(IDC_SETUMEI), &back));
    EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_CRANE), 2898);
    EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_HOSEI), 0.4);
    EXPECT_FALSE(d.Visible(DbTt::IDC_ISETU_NOURITU));
    EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_ISETU_NOURITU), 3.2);
    GridDriver g(host, DbTt::IDC_BORING);
    EXPECT_EQ(g.Text(1, GRID_HEADER), "粘性土\n砂質土");
    EXPECT_EQ(g.Text(3, GRID_HEADER), "玉石\n混じり土");
    EXPECT_EQ(g.Text(1, 1), "5572");  // skid, clay
    EXPECT_EQ(g.Text(5, 2), "15030");  // crawler, hard rock
    EXPECT_EQ(GridDriver(host, DbTt::IDC_SOUNYUU).Text(1, 4), "3607");
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.desk->Dialogs().back().result, IDCANCEL);
}

// Typed values, an emptied cell and the description reach the table with the
// save; the file read into a fresh table is the table, a second save writes
// the same bytes, and the hidden relocation rate passes unchanged.
TEST(BugaEditorFrame, SaveWritesTheWholeTableAndReadsBack) {
  EditorEnv t;
  const CString path = t.Path("mine.bud");
  RunDoboku(t, [&](DialogDriver& d, DbTt& host) {
    EXPECT_TRUE(d.Fill(IDC_SETUMEI, "令和6年度"));
    EXPECT_TRUE(d.Fill(DbTt::IDC_CRANE, "3100"));
    EXPECT_TRUE(d.Fill(DbTt::IDC_HOSEI, "0.5"));
    GridDriver g(host, DbTt::IDC_BORING);
    EXPECT_TRUE(g.Type(2, 2, "9999"));
    GridDriver s(host, DbTt::IDC_SOUNYUU);
    EXPECT_TRUE(s.MoveTo(1, 3));
    EXPECT_TRUE(s.Key(VK_DELETE));
    EXPECT_EQ(s.Text(1, 3), "");
    bedtest::SaveTo(t, d, path);
    EXPECT_TRUE(d.Ended());
  });
  CBugaDobokuTanka& b = t.file.m_BugaDobokuTanka;
  EXPECT_EQ(b.Setumei, "令和6年度");
  EXPECT_EQ(b.SakkouCrane, 3100);
  EXPECT_DOUBLE_EQ(b.TyuunyuuHosei, 0.5);
  EXPECT_EQ(b.SakkouCrawler[1], 9999);
  EXPECT_EQ(b.SounyuuTanka[2], -1);
  EXPECT_EQ(b.SounyuuTanka[3], 3607);
  EXPECT_DOUBLE_EQ(b.IsetuNouritu, 3.2);
  EXPECT_EQ(b.FileName, "mine.bud");
  EXPECT_EQ(b.PathName, path);
  const std::string first = plat::ReadFileBytes(path);
  EXPECT_EQ(first, bedtest::Bytes(b));
  CBugaDobokuTanka fresh;
  EXPECT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), first);
  // Saved again without a change: the same bytes.
  const CString again = t.Path("again.bud");
  RunDoboku(t, [&](DialogDriver& d, DbTt&) {
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "mine.bud");
    bedtest::SaveTo(t, d, again);
  });
  EXPECT_EQ(t.LastChoice().initialPath, path);
  EXPECT_EQ(plat::ReadFileBytes(again), first);
}

// Both file dialogs propose the system-data folder's default file while the
// table has no path, with the table's extension and filter.
TEST(BugaEditorFrame, FileDialogsProposeTheDefaultFile) {
  EditorEnv t;
  RunDoboku(t, [&](DialogDriver& d, DbTt&) {
    t.desk->ScriptFile("");
    d.Click(IDC_READ);
    t.desk->ScriptFile("");
    d.Click(IDC_SAVE);
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.desk->FileChoices().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const FileChoice& c = t.desk->FileChoices()[i];
    EXPECT_EQ(c.open, i == 0);
    EXPECT_EQ(c.initialPath, "/opt/talusk/SystemData/BugaD");
    EXPECT_EQ(c.defaultExt, "bud");
    EXPECT_EQ(c.filter, "歩掛ファイル (*.bud)|*.bud|All Files (*.*)|*.*|");
  }
  EXPECT_EQ(t.Boxes(), 0u);
}

// "閉じる", Escape and the close box drop what was typed, but keep what a read
// or a reset did to the table.
TEST(BugaEditorFrame, ClosingKeepsTheTableAsTheLastReadOrReset) {
  CString path;
  struct Row {
    const char* what;
    std::function<void(EditorEnv&, DialogDriver&)> before;
    int crane;
    const char* fileName;
  } rows[] = {
      {"typed only", [](EditorEnv&, DialogDriver&) {}, 1234, ""},
      {"read", [&](EditorEnv& e, DialogDriver& d) { bedtest::ReadFrom(e, d, path); }, 4444, "other.bud"},
      {"reset", [](EditorEnv& e, DialogDriver& d) { e.ui->ScriptAnswers({IDOK}); d.Click(IDC_RESET); }, 2898, ""},
      {"reset declined", [](EditorEnv& e, DialogDriver& d) { e.ui->ScriptAnswers({IDCANCEL}); d.Click(IDC_RESET); }, 1234, ""},
  };
  for (const Row& r : rows) {
    for (int how = 0; how < 2; ++how) {
      SCOPED_TRACE(std::string(r.what) + (how ? " / escape" : " / close"));
      EditorEnv e;
      path = e.Path("other.bud");
      CBugaDobokuTanka other;
      other.SakkouCrane = 4444;
      ASSERT_EQ(talcost::SaveMasterFile(path, other), 1);
      e.file.m_BugaDobokuTanka.SakkouCrane = 1234;
      RunDoboku(e, [&](DialogDriver& d, DbTt&) {
        r.before(e, d);
        EXPECT_TRUE(d.Fill(DbTt::IDC_CRANE, "7777"));
        if (how == 0) d.Click(IDC_CLOSE);
        else d.Cancel();
      });
      EXPECT_EQ(e.file.m_BugaDobokuTanka.SakkouCrane, r.crane);
      EXPECT_EQ(e.file.m_BugaDobokuTanka.FileName, r.fileName);
    }
  }
  // The reset's question, with OK and Cancel.
  EditorEnv e;
  RunDoboku(e, [&](DialogDriver& d, DbTt&) {
    e.ui->ScriptAnswers({IDCANCEL});
    d.Click(IDC_RESET);
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(e.Boxes(), 1u);
  EXPECT_EQ(e.Box(0), "土木工事積算標準単価の値を出荷時の初期値に戻します。\nよろしいですか？");
  EXPECT_EQ(e.ui->Shown()[0].type & 0xF, static_cast<UINT>(MB_OKCANCEL));
}

// An empty, foreign, truncated or missing file is refused with its message;
// table, file name and the typed values on the dialog stay.
TEST(BugaEditorFrame, RefusedFilesChangeNothing) {
  EditorEnv t;
  CBugaDobokuTanka good;
  const std::string goodBytes = bedtest::Bytes(good);
  CBugaNnf nnf;
  struct Row {
    const char* what;
    const char* name;
    std::string bytes;  // not written when "-"
    const char* message;
  } rows[] = {
      {"empty", "empty.bud", "", talcost::kEmptyTableFile},
      {"foreign", "nnf.bud", bedtest::Bytes(nnf), "ファイル形式が正しくありません。このファイルは読み込めませんでした。"},
      {"truncated", "short.bud", goodBytes.substr(0, goodBytes.size() - 3),
       "ファイル形式が正しくありません。このファイルは読み込めませんでした。"},
      {"missing", "none.bud", "-", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EditorEnv e;
    const CString path = e.Path(r.name);
    if (r.bytes != "-") plat::WriteFileBytes(path, r.bytes);
    e.file.m_BugaDobokuTanka.SakkouCrane = 1234;
    e.file.m_BugaDobokuTanka.FileName = "kept.bud";
    const std::string before = bedtest::Bytes(e.file.m_BugaDobokuTanka);
    RunDoboku(e, [&](DialogDriver& d, DbTt&) {
      EXPECT_TRUE(d.Fill(DbTt::IDC_CRANE, "7777"));
      bedtest::ReadFrom(e, d, path);
      EXPECT_FALSE(d.Ended());
      EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_CRANE), 7777);
      EXPECT_EQ(d.Text(IDC_FILE_NAME), "kept.bud");
      d.Click(IDC_CLOSE);
    });
    ASSERT_EQ(e.Boxes(), 1u);
    if (r.message) { EXPECT_EQ(e.Box(0), r.message); }
    EXPECT_EQ(bedtest::Bytes(e.file.m_BugaDobokuTanka), before);
    EXPECT_EQ(e.file.m_BugaDobokuTanka.FileName, "kept.bud");
  }
}

// A cancelled save dialog leaves the editor open with its edits and the
// table as it was.
TEST(BugaEditorFrame, CancelledSaveKeepsTheEditorOpen) {
  EditorEnv t;
  RunDoboku(t, [&](DialogDriver& d, DbTt&) {
    EXPECT_TRUE(d.Fill(DbTt::IDC_CRANE, "3100"));
    t.desk->ScriptFile("");
    d.Click(IDC_SAVE);
    EXPECT_FALSE(d.Ended());
    EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_CRANE), 3100);
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.file.m_BugaDobokuTanka.SakkouCrane, 2898);
}

// Enter never ends the editor: in a field it moves the focus on, in a grid it
// stays there; a reading that finds a file of the table fills the dialog.
TEST(BugaEditorFrame, EnterMovesOnAndNeverCloses) {
  EditorEnv t;
  RunDoboku(t, [&](DialogDriver& d, DbTt& host) {
    ASSERT_TRUE(d.Focus(DbTt::IDC_CRANE));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    EXPECT_NE(host.GetFocus(), host.GetDlgItem(DbTt::IDC_CRANE));
    GridDriver g(host, DbTt::IDC_BORING);
    ASSERT_TRUE(g.Click(1, 1));
    g.Key(VK_RETURN);
    EXPECT_FALSE(d.Ended());
    ASSERT_TRUE(d.Focus(IDC_SETUMEI));
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
}

// A file of an older version is refused with the table's message (the
// civil-works table then takes its factory values, as its reader does).
TEST(BugaEditorFrame, OlderFileIsRefusedWithTheTablesMessage) {
  EditorEnv t;
  CBugaDobokuTanka b;
  const CString path = t.Path("old.bud");
  plat::WriteFileBytes(path, WithVersion(bedtest::Bytes(b), CBugaDobokuTanka::kMagic, 903));
  RunDoboku(t, [&](DialogDriver& d, DbTt&) {
    bedtest::ReadFrom(t, d, path);
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "この土木工事積算標準単価の歩掛ファイルは[KORVENTA Version12]に対応していません。");
  EXPECT_EQ(t.file.m_BugaDobokuTanka.FileName, "");
}

}  // namespace

namespace {
// Cells and fields refuse what is not a number or lies outside their range
// and keep their value; an entry error of code 5 empties the cell, other
// codes leave it.
TEST(BugaEditorFrame, BadInputIsRefused) {
  EditorEnv t;
  RunDoboku(t, [&](DialogDriver& d, DbTt& host) {
    GridDriver g(host, DbTt::IDC_SOUNYUU);
    EXPECT_FALSE(g.Type(1, 1, "abc"));
    EXPECT_FALSE(g.Type(1, 1, "0"));  // 1 to 9999999
    EXPECT_FALSE(g.Type(1, 1, "10000000"));
    EXPECT_EQ(g.Text(1, 1), "1255");
    EXPECT_FALSE(d.Type(DbTt::IDC_HOSEI, "12"));  // 0 to 9.9
    EXPECT_FALSE(d.Type(DbTt::IDC_HOSEI, "x"));
    EXPECT_DOUBLE_EQ(d.Value(DbTt::IDC_HOSEI), 0.4);
    CSpreadSheet60& grid = *g.Grid();
    grid.Events().editError(1, 2, GRID_ERR_RANGE);
    EXPECT_EQ(g.Text(1, 2), "1255");
    grid.Events().editError(1, 2, kEntryErrorEmpties);
    EXPECT_EQ(g.Text(1, 2), "");
    bedtest::SaveTo(t, d, t.Path("b.bud"));
  });
  EXPECT_EQ(t.file.m_BugaDobokuTanka.SounyuuTanka[0], 1255);
  EXPECT_EQ(t.file.m_BugaDobokuTanka.SounyuuTanka[1], -1);
  EXPECT_DOUBLE_EQ(t.file.m_BugaDobokuTanka.TyuunyuuHosei, 0.4);
}
}  // namespace
