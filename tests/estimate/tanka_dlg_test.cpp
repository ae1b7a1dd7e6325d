// The labour and machine-running price editor on the unit-price frame: the
// rows bound to their own prices, the reset, saving and reading the whole
// unit-price file, refused files, closing, Delete and entry errors.
#include <gtest/gtest.h>

#include <cstring>

#include "estimate/dialogs/table_files.h"
#include "estimate/dialogs/tanka_dlg.h"
#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/tanka.h"
#include "platform/core/sheet_helpers.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using namespace bugaed;
using TkDt = CTankaDlg;

void RunTanka(EditorEnv& t, std::function<void(DialogDriver&, TkDt&)> script) {
  t.Run<TkDt>(TkDt::IDD, script, [&t] { t.file.TankaDlgShow(); });
}
GridDriver TankaGrid(TkDt& host, DialogDriver& d, int tab) {
  d.Select(IDC_TAB, tab);
  return GridDriver(*host.GetPage(tab), CTankaPricePage::IDC_GRID);
}

TEST(TankaDlg, OpensWithItsPagesOnTheLiveTable) {
  EditorEnv t;
  t.file.m_Tanka.RoumuTanka[1] = 11111;  // とび工
  t.file.m_Tanka.RoumuTanka[2] = 22222;  // 法面工
  t.file.m_Tanka.UntensyuTanka = -1;
  RunTanka(t, [](DialogDriver& d, TkDt& host) {
    EXPECT_EQ(host.GetWindowText(), "労務費および機械運転経費");
    EXPECT_EQ(d.Text(IDC_SETUMEI), "平成31年度");
    ASSERT_EQ(host.GetPageCount(), 5);
    const UINT ids[] = {4075, 4199, 4200, 4201, 4202};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(host.GetPage(i)->GetTemplateId(), ids[i]);
    GridDriver g = TankaGrid(host, d, 0);
    EXPECT_EQ(g.Text(1, 2), "法面工");
    EXPECT_EQ(g.Text(3, 2), "22222");
    EXPECT_EQ(g.Text(1, 3), "とび工");
    EXPECT_EQ(g.Text(3, 3), "11111");
    EXPECT_EQ(g.Text(3, 6), "");  // -1: not set
    EXPECT_EQ(g.Text(3, GRID_HEADER), "単価（円/日）");
    GridDriver m = TankaGrid(host, d, 1);
    EXPECT_EQ(m.Text(2, 13), "DHD-0.65 φ65mm");
    EXPECT_EQ(m.Text(4, GRID_HEADER), "単価（円）");
    EXPECT_EQ(m.Grid()->GetMaxRows(), 13);
    d.Enter();  // Enter never closes the editor
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
}

// After the reset every page shows the factory values, index 12 included in
// the table but on no page; file name and path are emptied.
TEST(TankaDlg, ResetShowsTheFactoryValues) {
  EditorEnv t;
  for (int& p : t.file.m_Tanka.KikaiTanka) p = 5;
  t.file.m_Tanka.RoumuTanka[0] = 5;
  t.file.m_Tanka.FileName = "mine.tnk";
  t.file.m_Tanka.PathName = t.Path("mine.tnk");
  struct Cell {
    int tab;
    long col, row;
    const char* text;
  } cells[] = {
      {0, 3, 1, "24600"}, {0, 3, 2, "26800"}, {0, 3, 3, "27000"}, {0, 3, 6, "23800"},  // 世話役, 法面工, とび工, 特殊運転手
      {1, 4, 1, "879"},   {1, 4, 13, "4060"},  // machines 0 and 13
      {2, 4, 13, "8290"}, {3, 4, 12, "9700"}, {4, 4, 10, "53000"},  // machines 38, 37, 49
  };
  RunTanka(t, [&](DialogDriver& d, TkDt& host) {
    t.ui->ScriptAnswers({IDOK});
    d.Click(IDC_RESET);
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "");
    for (const Cell& c : cells) EXPECT_EQ(TankaGrid(host, d, c.tab).Text(c.col, c.row), c.text) << c.tab << "/" << c.row;
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "単価データを出荷時の初期値に戻します。\nよろしいですか？");
  EXPECT_EQ(t.ui->Shown()[0].type & 0xF, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_EQ(t.file.m_Tanka.KikaiTanka[12], -1);
  EXPECT_EQ(t.file.m_Tanka.RoumuTanka[0], 24600);
  EXPECT_EQ(t.file.m_Tanka.PathName, "");
}

// Typed prices (with a separator), an emptied one and the description reach
// the table with the save; index 12 keeps its value; the file is the table's
// bytes, reads back equal and saves again to the same bytes.
TEST(TankaDlg, SaveWritesTheWholeTableAndReadsBack) {
  EditorEnv t;
  t.file.m_Tanka.KikaiTanka[12] = 777;
  const CString path = t.Path("mine.tnk");
  RunTanka(t, [&](DialogDriver& d, TkDt& host) {
    EXPECT_TRUE(d.Fill(IDC_SETUMEI, "令和6年度"));
    GridDriver g = TankaGrid(host, d, 0);
    // Prices show with thousands separators (世話役 24600); one typed with a
    // separator (法面工) is kept and saved without it.
    EXPECT_EQ(g.Grid()->ViewCell(3, 1).text, "24,600");
    EXPECT_TRUE(g.Type(3, 2, "12,300"));
    EXPECT_EQ(g.Text(3, 2), "12300");
    EXPECT_EQ(g.Grid()->ViewCell(3, 2).text, "12,300");
    EXPECT_TRUE(g.Type(3, 4, ""));         // 特殊作業員
    GridDriver c = TankaGrid(host, d, 4);
    EXPECT_TRUE(c.Type(4, 10, "60000"));  // machine 49
    EXPECT_EQ(c.Grid()->ViewCell(4, 10).text, "60,000");
    bedtest::SaveTo(t, d, path);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(t.LastChoice().initialPath, "/opt/talusk/SystemData/Tanka");
  EXPECT_EQ(t.LastChoice().defaultExt, "tnk");
  EXPECT_EQ(t.LastChoice().filter, "単価ファイル (*.tnk)|*.tnk|All Files (*.*)|*.*|");
  CTanka& k = t.file.m_Tanka;
  EXPECT_EQ(k.Setumei, "令和6年度");
  EXPECT_EQ(k.RoumuTanka[2], 12300);
  EXPECT_EQ(k.RoumuTanka[1], 27000);
  EXPECT_EQ(k.RoumuTanka[3], -1);
  EXPECT_EQ(k.KikaiTanka[49], 60000);
  EXPECT_EQ(k.KikaiTanka[12], 777);
  EXPECT_EQ(k.FileName, "mine.tnk");
  const std::string first = plat::ReadFileBytes(path);
  EXPECT_EQ(first, bedtest::Bytes(k));
  CTanka fresh;
  EXPECT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(bedtest::Bytes(fresh), first);
  const CString again = t.Path("again.tnk");
  RunTanka(t, [&](DialogDriver& d, TkDt&) {
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "mine.tnk");
    bedtest::SaveTo(t, d, again);
  });
  EXPECT_EQ(t.LastChoice().initialPath, path);
  EXPECT_EQ(plat::ReadFileBytes(again), first);
}

// A read replaces the whole table, also the tool-wear and material prices
// the other editors show; "閉じる" then keeps what was read but drops typing.
TEST(TankaDlg, ReadReplacesTheWholeTableAndCloseDropsTyping) {
  EditorEnv t;
  CTanka other;
  other.RoumuTanka[0] = 30000;
  other.Setumei = "他の単価";
  const CString path = t.Path("other.tnk");
  ASSERT_EQ(SaveTankaFile(path, other), 1);
  const std::string otherBytes = bedtest::Bytes(other);
  t.file.m_Tanka.RoumuTanka[0] = 1;
  RunTanka(t, [&](DialogDriver& d, TkDt& host) {
    EXPECT_TRUE(TankaGrid(host, d, 1).Type(4, 1, "4444"));
    bedtest::ReadFrom(t, d, path);
    EXPECT_EQ(d.Text(IDC_FILE_NAME), "other.tnk");
    EXPECT_EQ(d.Text(IDC_SETUMEI), "他の単価");
    EXPECT_EQ(TankaGrid(host, d, 0).Text(3, 1), "30000");
    EXPECT_EQ(TankaGrid(host, d, 1).Text(4, 1), "879");
    EXPECT_TRUE(TankaGrid(host, d, 0).Type(3, 1, "5"));
    d.Click(IDC_CLOSE);
  });
  EXPECT_EQ(t.desk->Dialogs().back().result, IDCANCEL);
  CTanka read = t.file.m_Tanka;
  read.FileName = read.PathName = "";
  EXPECT_EQ(bedtest::Bytes(read), otherBytes);
  EXPECT_EQ(t.file.m_Tanka.PathName, path);
}

// The table's file with another version written in.
std::string TankaWithVersion(std::string bytes, int version) {
  const size_t at = 1 + std::strlen(CTanka::kMagic);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((version >> (8 * i)) & 0xFF);
  return bytes;
}

// Empty, foreign, too old and truncated files are refused with their message
// and change nothing, on the table or on the pages.
TEST(TankaDlg, RefusedFilesChangeNothing) {
  CTanka good;
  good.RoumuTanka[0] = 30000;
  const std::string goodBytes = bedtest::Bytes(good);
  CBugaDobokuTanka foreign;
  const char* kFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";
  struct Row {
    const char* what;
    std::string bytes;
    const char* message;
  } rows[] = {
      {"empty", "", talcost::kEmptyTableFile},
      {"foreign", bedtest::Bytes(foreign), kFormat},
      {"too old", TankaWithVersion(goodBytes, 399), "この単価ファイルは[KORVENTA Version12]に対応していません。"},
      {"truncated", goodBytes.substr(0, goodBytes.size() / 2), kFormat},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EditorEnv e;
    const CString path = e.Path("x.tnk");
    plat::WriteFileBytes(path, r.bytes);
    e.file.m_Tanka.FileName = "kept.tnk";
    const std::string before = bedtest::Bytes(e.file.m_Tanka);
    RunTanka(e, [&](DialogDriver& d, TkDt& host) {
      EXPECT_TRUE(TankaGrid(host, d, 0).Type(3, 1, "7777"));
      bedtest::ReadFrom(e, d, path);
      EXPECT_EQ(TankaGrid(host, d, 0).Text(3, 1), "7777");
      EXPECT_EQ(d.Text(IDC_FILE_NAME), "kept.tnk");
      d.Click(IDC_CLOSE);
    });
    ASSERT_EQ(e.Boxes(), 1u);
    EXPECT_EQ(e.Box(0), r.message);
    EXPECT_EQ(bedtest::Bytes(e.file.m_Tanka), before);
    EXPECT_EQ(e.file.m_Tanka.FileName, "kept.tnk");
  }
}

// Delete empties the price cells of the block's rows only when the block
// begins in the price column; an entry error of code 5 empties a price cell
// only.
TEST(TankaDlg, DeleteAndEntryErrorsEmptyPriceCells) {
  EditorEnv t;
  RunTanka(t, [&](DialogDriver& d, TkDt& host) {
    GridDriver g = TankaGrid(host, d, 1);
    ASSERT_TRUE(g.SelectBlock(4, 2, 4, 4));
    EXPECT_TRUE(g.Key(VK_DELETE));
    EXPECT_EQ(g.Text(4, 1), "879");
    for (long r = 2; r <= 4; ++r) EXPECT_EQ(g.Text(4, r), "") << r;
    EXPECT_EQ(g.Text(4, 5), "46300");
    ASSERT_TRUE(g.SelectBlock(1, 5, 4, 6));
    EXPECT_TRUE(g.Key(VK_DELETE));
    EXPECT_EQ(g.Text(4, 5), "46300");
    EXPECT_EQ(g.Text(1, 5), "削孔機");
    CSpreadSheet60* s = g.Grid();
    s->Events().editError(4, 7, 5);
    EXPECT_EQ(g.Text(4, 7), "");
    s->Events().editError(2, 8, 5);
    EXPECT_EQ(g.Text(2, 8), "軽量型、150kg級");
    s->Events().editError(4, 8, 4);
    EXPECT_EQ(g.Text(4, 8), "22760");
    bedtest::SaveTo(t, d, t.Path("d.tnk"));
  });
  EXPECT_EQ(t.file.m_Tanka.KikaiTanka[1], -1);
  EXPECT_EQ(t.file.m_Tanka.KikaiTanka[6], -1);
  EXPECT_EQ(t.file.m_Tanka.KikaiTanka[4], 46300);
}

}  // namespace
