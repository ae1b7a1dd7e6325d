// The non-frame and market unit-price editors: where each cell and field
// goes in the table, locked and tinted cells, the condition-III output, the
// market grid's Delete and the refusal of an older non-frame file.
#include <gtest/gtest.h>

#include <cstring>

#include "estimate/dialogs/buga_nnf_dlg.h"
#include "estimate/dialogs/buga_sijo_tanka_dlg.h"
#include "estimate/dialogs/table_files.h"
#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;
using NfDt = CBugaNnfDlg;
using SjDt = CBugaSijoTankaDlg;
using namespace bugaed;

void RunNnf(EditorEnv& t, std::function<void(DialogDriver&, NfDt&)> script) {
  t.Run<NfDt>(NfDt::IDD, script, [&t] { t.file.BugaNnfDlgShow(); });
}
void RunSijo(EditorEnv& t, std::function<void(DialogDriver&, SjDt&)> script) {
  t.Run<SjDt>(SjDt::IDD, script, [&t] { t.file.BugaSijoTankaDlgShow(); });
}

// Every grid cell of the non-frame editor and the table value it edits: the
// value typed is 1000 + k, k being the value's position in the table (single
// tube k = 5f + s, self-drilling 15 + 5f + s, grouting 25 + 5f + s, double
// tube 10 + s, then the pairs).
TEST(BugaNnfDlg, EveryCellGoesToItsPlace) {
  EditorEnv t;
  struct Cell {
    int grid;
    long col, row;
    int k;
  };
  std::vector<Cell> cells;
  for (int s = 0; s < 5; ++s) {
    for (int f = 0; f < 2; ++f) {
      if (s != 2) cells.push_back({NfDt::IDC_TANKAN, s + 1, f + 1, 5 * f + s});  // boulders are locked
      cells.push_back({NfDt::IDC_JISENKOU, s + 1, f + 1, 15 + 5 * f + s});
      cells.push_back({NfDt::IDC_TYUUNYUU, s + 1, f + 1, 25 + 5 * f + s});
    }
    cells.push_back({NfDt::IDC_NIJUUKAN, s + 1, 1, 10 + s});
  }
  for (int f = 0; f < 2; ++f) {
    cells.push_back({NfDt::IDC_SOUNYUU, f + 1, 1, 35 + f});
    cells.push_back({NfDt::IDC_SEISOU, f + 1, 1, 38 + f});
    cells.push_back({NfDt::IDC_SIKEN, f + 1, 1, 40 + f});
    cells.push_back({NfDt::IDC_ISETU, f + 1, 1, 42 + f});
  }
  cells.push_back({NfDt::IDC_SOUNYUU_NIJUU, 1, 1, 37});
  cells.push_back({NfDt::IDC_ISETU, 3, 1, 44});
  RunNnf(t, [&](DialogDriver& d, NfDt& host) {
    for (const Cell& c : cells) EXPECT_TRUE(GridDriver(host, c.grid).Type(c.col, c.row, Format("%d", 1000 + c.k)));
    const int fields[5] = {NfDt::IDC_ICHIGIME, NfDt::IDC_SIATUBAN, NfDt::IDC_RENKETU, NfDt::IDC_ASIBA, NfDt::IDC_ZATUHI};
    EXPECT_EQ(d.Text(NfDt::IDC_ZATUHI), "0");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.Fill(fields[i], Format("%d", 1045 + i)));
    EXPECT_TRUE(d.Fill(NfDt::IDC_ZATUHI, "49"));
    bedtest::SaveTo(t, d, t.Path("n.bun"));
  });
  const CBugaNnf& n = t.file.m_BugaNnf;
  const int* all[50] = {};
  for (int f = 0; f < 2; ++f)
    for (int s = 0; s < 5; ++s) {
      all[5 * f + s] = &n.SakkouTankan[f][s];
      all[15 + 5 * f + s] = &n.SakkouJisenkou[f][s];
      all[25 + 5 * f + s] = &n.TyuunyuuJisenkou[f][s];
    }
  for (int s = 0; s < 5; ++s) all[10 + s] = &n.SakkouNijuukan[s];
  const int* rest[15] = {&n.SounyuuTanka[0], &n.SounyuuTanka[1], &n.SounyuuTanka[2], &n.SeisouTanka[0],
                         &n.SeisouTanka[1],  &n.SikenTanka[0],   &n.SikenTanka[1],   &n.IsetuTanka[0],
                         &n.IsetuTanka[1],   &n.IsetuTanka[2],   &n.IchigimeTanka,   &n.SiatubanTanka,
                         &n.RenketuTanka,    &n.AsibaTanka,      &n.ZentaiZatuhi};
  for (int i = 0; i < 15; ++i) all[35 + i] = rest[i];
  for (int k = 0; k < 50; ++k) {
    SCOPED_TRACE(k);
    if (k == 2 || k == 7) EXPECT_EQ(*all[k], -1);  // the locked boulder cells keep the factory "none"
    else if (k == 49) EXPECT_EQ(*all[k], 49);
    else EXPECT_EQ(*all[k], 1000 + k);
  }
}

// The gravel cells start empty and tinted and take a value; the boulder cells
// are grey, refuse typing and Delete, and keep a value read from a file.
TEST(BugaNnfDlg, GravelTintedBouldersLocked) {
  EditorEnv t;
  t.file.m_BugaNnf.SakkouTankan[1][2] = 8800;  // as if read from a file
  RunNnf(t, [&](DialogDriver& d, NfDt& host) {
    GridDriver g(host, NfDt::IDC_TANKAN);
    CSpreadSheet60& grid = *g.Grid();
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(grid.ViewCell(2, 1).back, kTint);
    EXPECT_EQ(grid.ViewCell(3, 2).back, kLockedGrey);
    EXPECT_FALSE(g.Type(3, 1, "5000"));
    EXPECT_TRUE(g.MoveTo(3, 2));
    EXPECT_TRUE(g.Key(VK_DELETE));
    EXPECT_EQ(g.Text(3, 2), "8800");
    EXPECT_TRUE(g.Type(2, 2, "6100"));
    EXPECT_TRUE(g.MoveTo(1, 1));
    EXPECT_TRUE(g.Key(VK_DELETE));
    bedtest::SaveTo(t, d, t.Path("n.bun"));
  });
  EXPECT_EQ(t.file.m_BugaNnf.SakkouTankan[1][1], 6100);
  EXPECT_EQ(t.file.m_BugaNnf.SakkouTankan[1][2], 8800);
  EXPECT_EQ(t.file.m_BugaNnf.SakkouTankan[0][2], -1);
  EXPECT_EQ(t.file.m_BugaNnf.SakkouTankan[0][0], -1);  // deleted
}

TEST(BugaNnfDlg, OlderFileRefusedNothingChanges) {
  EditorEnv t;
  CBugaNnf old;
  old.IchigimeTanka = 1;
  std::string bytes = bedtest::Bytes(old);
  const size_t at = 1 + std::strlen(CBugaNnf::kMagic);
  bytes[at] = static_cast<char>(901 & 0xFF);  // 902 -> 901 (0x0385)
  const CString path = t.Path("old.bun");
  plat::WriteFileBytes(path, bytes);
  const std::string before = bedtest::Bytes(t.file.m_BugaNnf);
  RunNnf(t, [&](DialogDriver& d, NfDt&) {
    EXPECT_TRUE(d.Fill(NfDt::IDC_ICHIGIME, "77"));
    bedtest::ReadFrom(t, d, path);
    EXPECT_DOUBLE_EQ(d.Value(NfDt::IDC_ICHIGIME), 77);
    d.Click(IDC_CLOSE);
  });
  ASSERT_EQ(t.Boxes(), 1u);
  EXPECT_EQ(t.Box(0), "このノンフレーム工法の歩掛ファイルは[KORVENTA Version12]に対応していません。");
  EXPECT_EQ(bedtest::Bytes(t.file.m_BugaNnf), before);
}

TEST(BugaSijoTankaDlg, OpensWithItsHeadersAndTheActivePriceCell) {
  EditorEnv t;
  RunSijo(t, [&](DialogDriver& d, SjDt& host) {
    EXPECT_EQ(host.GetWindowText(), "市場単価の設定");
    GridDriver g(host, SjDt::IDC_GRID);
    EXPECT_EQ(g.Text(1, GRID_HEADER), "区分");
    EXPECT_EQ(g.Text(2, GRID_HEADER), "足場種別");
    EXPECT_EQ(g.Text(7, GRID_HEADER), "単価\n(円/m)");
    EXPECT_EQ(g.Text(9, GRID_HEADER), "施工量\n(本/日)");
    EXPECT_EQ(g.Text(3, -999), "鋼材挿入・\nグラウト注入・\n頭部処理等");
    EXPECT_EQ(g.Text(3, 1), "ロープ足場\n（命綱）");
    EXPECT_EQ(g.ActiveCol(), 7);
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.Text(7, 3), "9950");
    EXPECT_EQ(g.Text(9, 2), "7.0");
    EXPECT_DOUBLE_EQ(d.Value(SjDt::IDC_JOUGE), 17300);
    EXPECT_DOUBLE_EQ(d.Value(SjDt::IDC_ASIBA_NOURITU), 40);
    d.Click(IDC_CLOSE);
  });
}

// The condition-III output goes into both its slots; an emptied price is
// stored as -1 (the "no price" the estimate reads) and an emptied output as
// no value; reading the file back shows them empty.
TEST(BugaSijoTankaDlg, ConditionThreeAndEmptiedCells) {
  EditorEnv t;
  t.file.m_BugaSijoTanka.SounyuuNouritu[5] = 3.0;
  const CString path = t.Path("s.bui");
  RunSijo(t, [&](DialogDriver& d, SjDt& host) {
    GridDriver g(host, SjDt::IDC_GRID);
    EXPECT_TRUE(g.Type(9, 5, "6.5"));
    EXPECT_TRUE(g.MoveTo(7, 3));
    EXPECT_TRUE(g.Key(VK_DELETE));
    EXPECT_TRUE(g.MoveTo(9, 2));
    EXPECT_TRUE(g.Key(VK_DELETE));
    bedtest::SaveTo(t, d, path);
  });
  const CBugaSijoTanka& s = t.file.m_BugaSijoTanka;
  EXPECT_DOUBLE_EQ(s.SounyuuNouritu[4], 6.5);
  EXPECT_DOUBLE_EQ(s.SounyuuNouritu[5], 6.5);
  EXPECT_EQ(s.SounyuuTanka[1], -1);
  EXPECT_EQ(s.SounyuuNouritu[1], NO_VALUE);
  CBugaSijoTanka fresh;
  ASSERT_EQ(talcost::LoadTableFile(path, fresh), 1);
  EXPECT_EQ(fresh.SounyuuTanka[1], -1);
  EXPECT_DOUBLE_EQ(fresh.SounyuuNouritu[5], 6.5);
  RunSijo(t, [&](DialogDriver& d, SjDt& host) {
    EXPECT_EQ(GridDriver(host, SjDt::IDC_GRID).Text(7, 3), "");
    EXPECT_EQ(GridDriver(host, SjDt::IDC_GRID).Text(9, 2), "");
    d.Click(IDC_CLOSE);
  });
}

// Delete empties the price or output cells of the selected block's rows;
// a block that begins in another column is left alone.
TEST(BugaSijoTankaDlg, DeleteEmptiesTheBlocksPricesOrOutputs) {
  struct Row {
    long col, row, col2, row2;
    std::vector<std::pair<long, long>> emptied;
  } rows[] = {
      {9, 1, 9, 3, {{9, 1}, {9, 2}, {9, 3}}},
      {7, 3, 9, 5, {{7, 3}, {7, 5}}},
      {8, 1, 9, 5, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.col * 10 + r.row);
    EditorEnv t;
    RunSijo(t, [&](DialogDriver& d, SjDt& host) {
      GridDriver g(host, SjDt::IDC_GRID);
      EXPECT_TRUE(g.SelectBlock(r.col, r.row, r.col2, r.row2));
      EXPECT_TRUE(g.Key(VK_DELETE));
      for (long c : {7L, 9L})
        for (long row = 1; row <= 5; ++row) {
          const bool emptied = std::find(r.emptied.begin(), r.emptied.end(), std::make_pair(c, row)) != r.emptied.end();
          if (c == 7 && (row % 2 == 0)) continue;  // under the joined price cells
          EXPECT_EQ(g.Text(c, row).IsEmpty(), emptied) << c << "," << row;
        }
      d.Click(IDC_CLOSE);
    });
  }
}

TEST(BugaSijoTankaDlg, EnterMovesOnFromFieldsAndStaysInTheGrid) {
  EditorEnv t;
  RunSijo(t, [&](DialogDriver& d, SjDt& host) {
    ASSERT_TRUE(d.Focus(SjDt::IDC_JOUGE));
    d.Enter();
    EXPECT_EQ(host.GetFocus(), host.GetDlgItem(SjDt::IDC_JOUGE_NOURITU));
    GridDriver g(host, SjDt::IDC_GRID);
    ASSERT_TRUE(g.Click(7, 1));
    g.Key(VK_RETURN);
    EXPECT_EQ(host.GetFocus(), host.GetDlgItem(SjDt::IDC_GRID));
    EXPECT_FALSE(d.Ended());
    d.Click(IDC_CLOSE);
  });
}

}  // namespace
