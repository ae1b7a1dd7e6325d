// The printed estimate as data: the places each block reads, the page breaks
// and the depth-first walk of the child tables.
#include <gtest/gtest.h>

#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

using Step = CGaisanPrintRecorder::Step;

// A manager whose run last shown is run, recorded as a breakdown viewer does.
void Show(CEstyManager& m, CGaisanRes& run) {
  plat::ScopedHeadlessUi ui;
  run.GetGaisan()->m_Soukatu.Goukei = 1;
  run.GetGaisan()->m_Soukatu.DaysGoukei = 1.0;
  m.GaisanSoukatuDlgShow(&run);
  ASSERT_EQ(m.GetGaisanResShown(), &run);
}

std::vector<CString> Outline(std::initializer_list<const char*> items) {
  std::vector<CString> out;
  for (const char* s : items) out.push_back(s);
  return out;
}

}  // namespace

TEST(GaisanPrint, CostTablePlaces) {
  CEstyManager m;
  CUtiwake table;
  table.SetTitle(10, "第2号", "削孔工 単価表", "条件1", "条件2");
  CKoujihiData* row = table.AddData("普通作業員", "一般", "", "人", NO_VALUE, -1, 1234567, "備考", "");
  row->Kousyu = "鉄筋挿入工";
  table.AddData("ビット", "φ65", "L=3m", "個", 0.125, 31000, 3875, "a", "b");
  CGaisanPrintRecorder out;
  CStringArray list;
  m.PrintGaisanUtiwake(out, list, table);
  ASSERT_EQ(out.Outline(), Outline({"GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:4", "GaisanUtiwake.gfm:4",
                                    "GaisanUtiwake.gfm:2"}));
  const Step& head = out.Steps()[0];
  ASSERT_EQ(head.list.size(), 20u);
  EXPECT_EQ(head.list[0], "削孔工 単価表");
  EXPECT_EQ(head.list[1], "第2号");
  EXPECT_EQ(head.list[13], "");  // two condition lines
  EXPECT_EQ(head.list[14], "条件1");
  EXPECT_EQ(head.list[15], "条件2");
  const Step& first = out.Steps()[1];
  EXPECT_EQ(first.list[16], "鉄筋挿入工");
  EXPECT_EQ(first.list[2], "普通作業員");
  EXPECT_EQ(first.list[3], "一般");  // one specification part
  EXPECT_EQ(first.list[4], "");
  EXPECT_EQ(first.list[5], "");
  EXPECT_EQ(first.list[7], "");  // no quantity
  EXPECT_EQ(first.list[8], "");  // no unit price
  EXPECT_EQ(first.list[9], "1,234,567");
  EXPECT_EQ(first.list[10], "備考");
  const Step& second = out.Steps()[2];
  EXPECT_EQ(second.list[3], "");
  EXPECT_EQ(second.list[4], "φ65");
  EXPECT_EQ(second.list[5], "L=3m");
  EXPECT_EQ(second.list[7], "0.125");
  EXPECT_EQ(second.list[8], "31,000");
  EXPECT_EQ(second.list[11], "a");
  EXPECT_EQ(second.list[12], "b");
  // One condition line: in place 13.
  table.Jouken2.Empty();
  CGaisanPrintRecorder again;
  m.PrintGaisanUtiwake(again, list, table);
  EXPECT_EQ(again.Steps()[0].list[13], "条件1");
  EXPECT_EQ(again.Steps()[0].list[14], "");
}

// A summary with two rows with breakdowns; the first breakdown has one of its
// own. Each child follows on a new page, depth first.
TEST(GaisanPrint, ChildTablesDepthFirst) {
  CEstyManager m;
  CUtiwake summary;
  summary.SetTitle(10, "", "鉄筋挿入工 総括表（施工10m当たり）", "", "");
  CKoujihiData* a = summary.AddData("A", "", "", "式", 1.0, -1, 100, "", "");
  a->IsUtiwake = 1;
  a->Utiwake.SetTitle(10, "第1号", "A 内訳書", "", "");
  CKoujihiData* aa = a->Utiwake.AddData("AA", "", "", "式", 1.0, -1, 60, "", "");
  aa->IsUtiwake = 1;
  aa->Utiwake.SetTitle(10, "第1号", "AA 単価表", "", "");
  aa->Utiwake.AddData("x", "", "", "人", 1.0, 60, 60, "", "");
  CKoujihiData* b = summary.AddData("B", "", "", "式", 1.0, -1, 40, "", "");
  b->IsSuuryou = 1;
  b->Utiwake.SetTitle(1, "第1号", "B 数量表", "", "");
  summary.AddData("C", "", "", "式", 1.0, -1, 0, "", "")->Utiwake.SetTitle(1, "", "C 単価表", "", "");  // not flagged
  CGaisanPrintRecorder out;
  CStringArray list;
  m.PrintGaisanUtiwake(out, list, summary);
  EXPECT_EQ(out.Outline(),
            Outline({"GaisanUtiwake.gfm:0", "GaisanUtiwake.gfm:1", "GaisanUtiwake.gfm:1", "GaisanUtiwake.gfm:1",
                     "GaisanUtiwake.gfm:2", "|", "GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:4", "GaisanUtiwake.gfm:2",
                     "|", "GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:4", "GaisanUtiwake.gfm:2", "|",
                     "GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:2"}));
  EXPECT_EQ(out.Steps()[6].list[0], "A 内訳書");
  EXPECT_EQ(out.Steps()[10].list[0], "AA 単価表");
  EXPECT_EQ(out.Steps()[14].list[0], "B 数量表");
}

// A page of 3000 units, 1000 a block: after the header and two rows the room
// left (0) is below 1000, so the table closes, a page starts and the header
// comes again before the third row.
TEST(GaisanPrint, PageBreaks) {
  CEstyManager m;
  CUtiwake table;
  table.SetTitle(10, "", "単価表", "", "");
  for (int i = 0; i < 3; ++i) table.AddData("r", "", "", "人", 1.0, 1, 1, "", "");
  CGaisanPrintRecorder out(3000, 1000);
  CStringArray list;
  m.PrintGaisanUtiwake(out, list, table);
  EXPECT_EQ(out.Outline(), Outline({"GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:4", "GaisanUtiwake.gfm:4",
                                    "GaisanUtiwake.gfm:2", "|", "GaisanUtiwake.gfm:3", "GaisanUtiwake.gfm:4",
                                    "GaisanUtiwake.gfm:2"}));
}

// The printed rows show the estimate's units as m³ and m² (it printed
// "m^3", "空m^3" and "総面積 = 288.440m^2" as they are kept), and a whole bar
// count without decimals ("総本数 = 15.000本"); a count of part bars (per
// 10 m of slope) keeps its decimals, and so do lengths and areas.
TEST(GaisanPrint, UnitsWithTheirExponentsAndWholeCounts) {
  CEstyManager m;
  CUtiwake table;
  table.SetTitle(10, "", "グラウト注入1m^3当たり単価表", "", "");
  table.AddData("注入材料", "セメント", "", "m^3", 0.279, 1, 1, "", "");
  table.AddData("ネット張工", "", "総面積 = 288.440m^2", "m^2", 288.44, 1, 1, "", "");
  table.AddData("鋼材材料費", "D19", "、総本数 = 15.000本", "式", 1.0, 1, 1, "", "");
  table.AddData("鉄筋材料", "D19", "、総本数 = 6.667本", "式", 1.0, 1, 1, "", "");
  table.AddData("足場", "", "", "空m^3", 12.5, 1, 1, "", "");
  CGaisanPrintRecorder out;
  CStringArray list;
  m.PrintGaisanUtiwake(out, list, table);
  ASSERT_EQ(out.Steps().size(), 7u);
  EXPECT_EQ(out.Steps()[0].list[0], "グラウト注入1m³当たり単価表");
  const struct {
    const char* unit;
    const char* spec2;
    const char* quantity;
  } rows[] = {{"m³", "", "0.279"},
              {"m²", "総面積 = 288.440m²", "288.44"},
              {"式", "、総本数 = 15本", "1"},
              {"式", "、総本数 = 6.667本", "1"},
              {"空m³", "", "12.5"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Step& row = out.Steps()[1 + i];
    EXPECT_EQ(row.list[6], rows[i].unit);
    EXPECT_EQ(row.list[7], rows[i].quantity);
    if (*rows[i].spec2) {
      EXPECT_EQ(row.list[5], rows[i].spec2);  // the second of two spec lines
    }
  }
}

TEST(GaisanPrint, DaysTablePlaces) {
  plat::ScopedHeadlessUi ui;
  CEstyManager m;
  CGaisanRes run;
  run.CreateGaisan(7);
  CUtiwake table;
  table.SetTitleDays(10, "第1号", "削孔工 単価表", "削孔工 日数表", "条件", "");
  table.AddDataDays("なし", "", "", "m", 10.0, 1, 1, NO_VALUE, NO_VALUE, NO_VALUE, "第1号単価表", "後");
  CKoujihiData* d = table.AddDataDays("削孔", "", "", "m", 10.0, 1, 1, 0.125, 1.25, 1.75, "前", "後");
  d->IsDays = 1;
  d->Utiwake.SetTitleDays(10, "第2号", "", "削孔 日数表", "", "");
  Show(m, run);
  run.SetPrintUtiwake(&table);
  m.GetJoukenGaisanCalc().KoyomiSitei = 1;
  m.GetJoukenGaisanCalc().KoyomiRate = 1.5;
  m.LinkPointer(&run);
  CGaisanPrintRecorder out;
  CStringArray list;
  m.BuildPrintGaisanDays(out, list);
  ASSERT_EQ(out.Outline(), Outline({"GaisanDaysUtiwake.gfm:3", "GaisanDaysUtiwake.gfm:4", "GaisanDaysUtiwake.gfm:4",
                                    "GaisanDaysUtiwake.gfm:5", "|", "GaisanDaysUtiwake.gfm:3",
                                    "GaisanDaysUtiwake.gfm:5"}));
  EXPECT_EQ(out.Steps()[0].list[0], "削孔工 日数表");
  EXPECT_EQ(out.Steps()[0].list[14], "条件");
  EXPECT_EQ(out.Steps()[0].list[18], "暦日換算率：1.500");
  const Step& none = out.Steps()[1];
  EXPECT_EQ(none.list[8], "－");
  EXPECT_EQ(none.list[9], "－");
  EXPECT_EQ(none.list[10], "－");
  EXPECT_EQ(none.list[11], "後");  // no day table: the second remarks part alone
  EXPECT_EQ(none.list[12], "");
  EXPECT_EQ(none.list[13], "");
  const Step& days = out.Steps()[2];
  EXPECT_EQ(days.list[7], "10");
  EXPECT_EQ(days.list[8], "0.125");
  EXPECT_EQ(days.list[9], "1.2");  // 1.25 is exact: printf takes the half to the even digit
  EXPECT_EQ(days.list[10], "1.8");
  EXPECT_EQ(days.list[11], "");
  EXPECT_EQ(days.list[12], "前");
  EXPECT_EQ(days.list[13], "後");
}

// 18 rows: rows 1-17 in the first group, row 18 in the second group of line
// 1, the total area (18 x 2.0 = 36) in place 9.
TEST(GaisanPrint, ScaffoldTable) {
  CEstyManager m;
  CGaisanRes run;
  run.CreateGaisan(0);
  for (int i = 0; i < 18; ++i) run.GetJoukenSekou().AddAsiba(1.0, 2.0, 2.0);
  CUtiwake table;
  CKoujihiData* row = table.AddData("足場", "", "", "空m^3", 1.0, -1, -1, "", "");
  row->IsSuuryou = 1;
  row->Utiwake.Title = "足場工";
  run.SetPrintUtiwake(&table);
  Show(m, run);
  CGaisanPrintRecorder out;
  CStringArray list;
  m.BuildPrintGaisanAsiba(out, list);
  ASSERT_EQ(out.Steps().size(), 2u + 17u + 1u);
  EXPECT_EQ(out.Steps()[0].list[0], "足場工 1断面当たり数量表");
  EXPECT_EQ(out.Steps()[0].list[1], "第1号");
  const Step& line1 = out.Steps()[2];
  EXPECT_EQ(line1.block, "2");
  EXPECT_EQ(line1.list[2], "1");
  EXPECT_EQ(line1.list[3], "1");
  EXPECT_EQ(line1.list[4], "2");
  EXPECT_EQ(line1.list[5], "2");
  EXPECT_EQ(line1.list[6], "18");
  EXPECT_EQ(line1.list[10], "");
  EXPECT_EQ(out.Steps()[3].list[6], "");  // line 2 has no second group
  const Step& total = out.Steps().back();
  EXPECT_EQ(total.block, "3");
  EXPECT_EQ(total.list[2], "計");
  EXPECT_EQ(total.list[5], "－");
  EXPECT_EQ(total.list[9], "36");
  EXPECT_EQ(total.list[13], "－");
  // A summary row whose child is "足場工" prints the scaffold table there.
  CGaisanPrintRecorder walk;
  m.PrintGaisanUtiwake(walk, list, table);
  EXPECT_EQ(walk.Outline()[4], "GaisanAsiba.gfm:0");
}

// 52 rows go on over a second page: row 52 stands first there and the total
// (52 x 2.0 = 104) in the first group.
TEST(GaisanPrint, ScaffoldTableOfMoreThan51Rows) {
  CEstyManager m;
  CGaisanRes run;
  run.CreateGaisan(0);
  for (int i = 0; i < 52; ++i) run.GetJoukenSekou().AddAsiba(1.0, 2.0, 2.0);
  run.SetPrintUtiwake(&run.GetGaisan()->m_Soukatu);
  Show(m, run);
  CGaisanPrintRecorder out;
  CStringArray list;
  m.BuildPrintGaisanAsiba(out, list);
  ASSERT_EQ(out.Steps().size(), 2u * (2 + 17) + 1 + 1);
  EXPECT_EQ(out.Steps()[18].list[10], "51");  // line 17, third group
  EXPECT_TRUE(out.Steps()[19].newPage);
  EXPECT_EQ(out.Steps()[22].list[2], "52");
  EXPECT_EQ(out.Steps()[22].list[6], "");
  EXPECT_EQ(out.Steps().back().list[5], "104");
}

// With nothing recorded nothing is printed; with a table each entry point
// lays its blocks out on pages from the shipped forms, one job each.
TEST(GaisanPrint, EntryPoints) {
  plat::ScopedHeadlessUi ui;
  CEstyManager m;
  CInsAll3 ins;
  CStringArray list;
  CGaisanPrintRecorder out;
  m.PrintGaisan(&ins);
  m.PrintGaisanAsiba(&ins);
  m.PrintGaisanDays(&ins);
  m.BuildPrintGaisan(out, list);
  m.BuildPrintGaisanAsiba(out, list);
  m.BuildPrintGaisanDays(out, list);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_TRUE(out.Steps().empty());
  EXPECT_TRUE(ins.GetCalls().empty());
  CGaisanRes run;
  run.CreateGaisan(0);
  Show(m, run);
  m.PrintGaisan(&ins);  // no table to print
  EXPECT_TRUE(ins.GetCalls().empty());
  // A cost table whose one row has a breakdown: the child on a page of its own.
  CUtiwake table;
  table.SetTitleDays(10, "第1号", "削孔工 単価表", "削孔工 日数表", "条件", "");
  CKoujihiData* row = table.AddDataDays("削孔", "", "", "m", 10.0, 100, 1000, 0.125, 1.25, 1.75, "", "");
  row->IsUtiwake = 1;
  row->IsDays = 1;
  row->Utiwake.SetTitleDays(10, "第2号", "削孔 単価表", "削孔 日数表", "", "");
  row->Utiwake.AddData("計", "", "", "", NO_VALUE, -1, 1000, "", "");
  run.SetPrintUtiwake(&table);
  for (int kind = 1; kind <= 3; ++kind) {
    ASSERT_TRUE(ins.BeginPrinting());
    if (kind == 1) m.PrintGaisan(&ins);
    if (kind == 2) m.PrintGaisanAsiba(&ins);
    if (kind == 3) m.PrintGaisanDays(&ins);
    EXPECT_TRUE(ins.GetErrors().empty()) << (ins.GetErrors().empty() ? "" : ins.GetErrors()[0].str());
    EXPECT_FALSE(ins.IsJobOpen());
    EXPECT_EQ(ins.GetPageCount(), kind == 2 ? 1 : 2) << kind;
    ASSERT_FALSE(ins.GetCalls().empty());
    EXPECT_EQ(ins.GetCalls()[0].formFolder.Right(9), "PrnFiles/");
    ins.EndPrinting();
  }
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(GaisanPrint, NumberTexts) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  for (const Case c : {Case{NO_VALUE, 4, ""}, Case{10.0, 4, "10"}, Case{0.125, 4, "0.125"}, Case{2.50004, 4, "2.5"},
                       Case{12.3456, 3, "12.346"}, Case{0.0, 3, "0"}})
    EXPECT_EQ(AdjustPointNumBlank(c.value, 10, c.decimals, NO_VALUE), c.text) << c.value;
}
