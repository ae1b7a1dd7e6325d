// The Type 2 comparison dialog and its workbook: pages and their texts, the
// combos and the modified message on closing, the reference pane offline,
// the workbook read back cell by cell (summary, specifications, breakdown
// rows within their block), the progress and its "中止", the refused and
// failed saves, and the bitmap file.
#include "app/compare/compare2_dlg.h"

#include <pugixml.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/case_dialogs/case_file_read.h"
#include "app/compare/bitmap_file.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare_values.h"
#include "app/compare/compare_workbook.h"
#include "app/compare/progress_dlg.h"
#include "facing/check/han_manager.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/geometry/library_globals.h"
#include "platform/core/bitmap.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/xlsx_writer.h"
#include "tests/app/app_fixture.h"
#include "tests/app/xlsx_cells.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/kept_documents.h"

namespace {
using Cmp2 = CCaseCompare2Dlg;

class Compare2Dlg : public apptest::AppTest {
 protected:
  // The example project in slot 0, a copy named "二番目" in slot 1 and one
  // named "五番目" in slot 4; the comparison record at its defaults.
  void SetUp() override {
    AppTest::SetUp();
    StartOnExample();
    CCaseArray& cases = app_->GetCaseArray();
    cases.GetCase(0)->SetName("基本案");
    case_dlg::CopyCaseInto(cases.GetCase(1), cases.GetCase(0));
    cases.GetCase(1)->SetName("二番目");
    case_dlg::CopyCaseInto(cases.GetCase(4), cases.GetCase(0));
    cases.GetCase(4)->SetName("五番目");
    Compare().Init();
    ui_->ClearShown();
    ui_->MainWindow()->ClearMessages();
  }
  CCaseCompare& Compare() { return *app_->GetCaseArray().GetCaseCompare(); }
  void Run(std::function<void(DialogDriver&)> script) {
    desktop_->ScriptDialog(Cmp2::IDD, std::move(script));
    ShowCompare2Dlg(&app_->GetCaseArray());
  }
  int Modified() {
    int n = 0;
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == UM_SET_MODIFIED && m.wParam == 1 && m.lParam == 0) ++n;
    return n;
  }
  // Runs the dialog, presses "Excel出力" and answers the file dialog with path.
  void Output(const std::string& path, std::function<void(DialogDriver&)> before = {}) {
    desktop_->ScriptFile(path.c_str());
    Run([&](DialogDriver& d) {
      if (before) before(d);
      d.Click(Cmp2::IDC_EXCEL);
      d.Cancel();
    });
    // A workbook written (not a refused or stopped one) is kept for the walk
    // over every written document.
    if (plat::FileExists(path.c_str()) && plat::ReadFileBytes(path.c_str()).rfind("PK", 0) == 0)
      testutil::KeepDocument(path);
  }
  std::string Shown() { return Texts(); }
};

TEST_F(Compare2Dlg, OpensOnPageOneAndThePageSwitchRelabelsAndKeepsTexts) {
  Compare().m_caseNo[0] = 0;
  Compare().m_caseNo[3] = 4;
  Compare().m_mark[3] = 2;
  Run([&](DialogDriver& d) {
    EXPECT_EQ(d.Selection(Cmp2::IDC_CASE1), 1);  // case 0 + 1
    EXPECT_EQ(d.Text(Cmp2::IDC_CAPTION1), "第1案");
    GridDriver g(d.Dialog(), Cmp2::IDC_GRID);
    ASSERT_TRUE(g.Type(1, 1, "吹付けのり枠と組み合わせ"));
    ASSERT_TRUE(g.Type(3, 5, "多数"));
    d.Click(Cmp2::IDC_PAGE2);
    EXPECT_EQ(d.Text(Cmp2::IDC_CAPTION1), "第4案");
    EXPECT_EQ(d.Text(Cmp2::IDC_CAPTION3), "第6案");
    EXPECT_EQ(d.Selection(Cmp2::IDC_CASE1), 5);  // slot 3 holds case 4
    EXPECT_EQ(d.Selection(Cmp2::IDC_MARK1), 3);  // "  △"
    EXPECT_EQ(g.Text(1, 1), "");
    // Page 1's texts reached the record when the page changed.
    EXPECT_EQ(Compare().m_note[0][0], "吹付けのり枠と組み合わせ");
    EXPECT_EQ(Compare().m_note[4][2], "多数");
    ASSERT_TRUE(g.Type(2, 3, "景観良好"));
    d.Click(Cmp2::IDC_PAGE1);
    EXPECT_EQ(g.Text(1, 1), "吹付けのり枠と組み合わせ");
    EXPECT_EQ(d.Text(Cmp2::IDC_CAPTION2), "第2案");
    d.Cancel();
  });
  EXPECT_EQ(Compare().m_note[2][4], "景観良好");  // slot 4 (第5案), row 3
  EXPECT_EQ(Modified(), 1);
}

TEST_F(Compare2Dlg, CombosStoreCaseAndMarkAndGreyAnEmptyColumn) {
  Compare().m_caseNo[1] = 1;
  Run([&](DialogDriver& d) {
    CComboBox* cases = d.Dialog().Item<CComboBox>(Cmp2::IDC_CASE2);
    EXPECT_EQ(cases->GetLBText(0), " - 比較案なし");
    EXPECT_EQ(cases->GetLBText(2), " 2 二番目");
    CComboBox* marks = d.Dialog().Item<CComboBox>(Cmp2::IDC_MARK2);
    EXPECT_EQ(marks->GetCount(), 5);
    EXPECT_EQ(marks->GetLBText(1), "  ◎");
    d.Select(Cmp2::IDC_MARK2, 4);
    d.Select(Cmp2::IDC_CASE2, 0);
  });
  EXPECT_EQ(Compare().m_caseNo[1], -1);
  EXPECT_EQ(Compare().m_mark[1], 3);
  EXPECT_EQ(Compare().GetMark(1), "×");
}

TEST_F(Compare2Dlg, ClosingMarksModifiedOnlyAfterAChange) {
  struct Row {
    const char* what;
    std::function<void(DialogDriver&)> act;
    int messages;
  };
  const Row rows[] = {
      {"nothing", [](DialogDriver&) {}, 0},
      {"stage", [](DialogDriver& d) { d.Click(Cmp2::IDC_STAGE3); }, 1},
      {"title", [](DialogDriver& d) { d.Type(Cmp2::IDC_TITLE, "比較"); }, 1},
      {"page only", [](DialogDriver& d) { d.Click(Cmp2::IDC_PAGE2); }, 0},
  };
  for (const Row& r : rows) {
    Compare().Init();
    ui_->MainWindow()->ClearMessages();
    Run([&](DialogDriver& d) {
      r.act(d);
      d.Escape();
    });
    EXPECT_EQ(Modified(), r.messages) << r.what;
  }
  EXPECT_EQ(Compare().m_title, "切土補強土工法による比較表");  // the last row changed no title
}

TEST_F(Compare2Dlg, TheReferencePaneShowsTheLocalPages) {
  Run([&](DialogDriver& d) {
    const Cmp2& dlg = static_cast<const Cmp2&>(d.Dialog());
    // Offline: the connection test fails and the error page is shown.
    EXPECT_NE(std::string(dlg.GetWebPage().c_str()).find("htmFiles/indexErr.htm"), std::string::npos);
    // It says only that the page cannot be shown: the reference is on, so
    // it neither asks to turn it on nor tells of a connection.
    const std::string error = d.Text(Cmp2::IDC_WEB).c_str();
    EXPECT_NE(error.find("参考ページを表示できません。"), std::string::npos) << error;
    for (const char* said : {"Webページへの参照を有効にする", "接続", "オンにする"})
      EXPECT_EQ(error.find(said), std::string::npos) << said << " in " << error;
    d.Click(Cmp2::IDC_WEB_REF);
    EXPECT_NE(std::string(dlg.GetWebPage().c_str()).find("htmFiles/indexOff.htm"), std::string::npos);
    EXPECT_NE(std::string(d.Text(Cmp2::IDC_WEB).c_str()).find("無効"), std::string::npos);
  });
}

TEST_F(Compare2Dlg, OnePageWorkbookHoldsTheSummaryCells) {
  Compare().m_title = "A & B の比較";
  Compare().m_caseNo[0] = 0;
  Compare().m_caseNo[1] = 1;
  Compare().m_mark[0] = 0;
  for (int r = 0; r < 5; ++r) Compare().m_note[r][0] = CString("文") + char('1' + r);
  const std::string path = dir_.File("out.xlsx");
  Output(path);
  ASSERT_EQ(desktop_->FileChoices().size(), 1u);
  EXPECT_EQ(std::filesystem::path(desktop_->FileChoices()[0].initialPath.str()).filename().string(), "比較表.xlsx");
  EXPECT_EQ(desktop_->FileChoices()[0].defaultExt, "xlsx");
  EXPECT_NE(Shown().find("出力完了"), std::string::npos);
  xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(book.Ok());
  EXPECT_EQ(book.Cell(1, "D2"), "A & B の比較");
  EXPECT_EQ(book.Cell(1, "D14"), "<none>");
  EXPECT_EQ(book.Cell(1, "C3"), "第1案　基本案");
  EXPECT_EQ(book.Cell(1, "D3"), "第2案　二番目");
  EXPECT_EQ(book.Cell(1, "E3"), "<none>");  // slot 2 empty
  for (int r = 0; r < 5; ++r) EXPECT_EQ(book.Cell(1, "C" + std::to_string(6 + r)), std::string("文") + char('1' + r));
  EXPECT_EQ(book.Cell(1, "C12"), "◎");
  for (int s = 1; s <= 3; ++s) EXPECT_TRUE(book.AllStrings(s)) << s;
  // Slot 1's case picture 260 x 177 points (12700 EMU a point), anchored 40
  // points into D4 (as 465 in a column from 425) and 6 below its top (65 on
  // row 4 from 59), so that it moves with its cell.
  const std::string& drawing = book.Part("xl/drawings/drawing1.xml");
  EXPECT_NE(drawing.find("<xdr:from><xdr:col>3</xdr:col><xdr:colOff>508000</xdr:colOff>"
      "<xdr:row>3</xdr:row><xdr:rowOff>76200</xdr:rowOff></xdr:from><xdr:ext cx=\"3302000\" cy=\"2247900\"/>"),
            std::string::npos);
  // A4 without the A3 check: the summary upright, a case a page.
  EXPECT_NE(book.Sheet(1).find("paperSize=\"9\" orientation=\"portrait\""), std::string::npos);
  // Nothing is written beside the program (its folder may be read-only).
  EXPECT_FALSE(plat::FileExists(_GetAppPath() + "PrnFiles/excelTalusk.bmp"));
  // The progress counted 1 to 3 of 3 and was taken down.
  EXPECT_EQ(CProgressDlg::SharedRect().IsRectEmpty(), false);
}

TEST_F(Compare2Dlg, TwoPageA3WorkbookWithSpecificationBlocks) {
  reinforced::ReinforcedSlope slope;
  CHokyoPattern* p = slope.p.get();
  p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Zai.m_strName = "SD345";
  p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Kei.m_strName = "D25";
  slope.c->SetHkPattern(slope.p.release(), true);
  slope.c->SetName("補強案");
  CCaseArray& cases = app_->GetCaseArray();
  case_dlg::CopyCaseInto(cases.GetCase(5), slope.get());
  ASSERT_NE(cases.GetCase(5)->GetHkPattern(3), nullptr);
  Compare().m_caseNo[4] = 5;  // slot 4: page 2, column 2
  Compare().m_caseNo[0] = 0;
  const std::string path = dir_.File("a3.xlsx");
  Output(path, [](DialogDriver& d) { d.Click(Cmp2::IDC_A3); });
  xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(book.Ok());
  EXPECT_EQ(book.Cell(1, "D2"), "切土補強土工法による比較表");
  EXPECT_EQ(book.Cell(1, "D14"), "切土補強土工法による比較表");
  EXPECT_EQ(book.Cell(1, "D15"), "第5案　補強案");  // row 3 + 12
  // Sheet 2, block b = 13 x 4 = 52: spec in E57, length label D59, length E59.
  EXPECT_EQ(book.Cell(2, "E57"), "SD345、D25");
  EXPECT_EQ(book.Cell(2, "D59"), "全長");
  EXPECT_EQ(book.Cell(2, "E59"), "L = 6.000 (m)");
  EXPECT_EQ(book.Cell(2, "G61"), "のり面に直角");
  EXPECT_NE(book.Sheet(2).find("<mergeCell ref=\"E57:H57\"/>"), std::string::npos);
  // Slot 0 is the example's first case: its decided members' material.
  EXPECT_EQ(book.Cell(2, "E5"), "ネジ節棒鋼（SD345）、D19");
  EXPECT_NE(book.Sheet(1).find("paperSize=\"8\" orientation=\"landscape\""), std::string::npos);
  EXPECT_NE(book.Sheet(1).find("view=\"pageBreakPreview\""), std::string::npos);
  // Slot 4's case picture: in page 2's picture row 16, where slot 1's is in row 4.
  EXPECT_NE(book.Part("xl/drawings/drawing1.xml").find("<xdr:from><xdr:col>3</xdr:col><xdr:colOff>508000</xdr:colOff>"
      "<xdr:row>15</xdr:row><xdr:rowOff>76200</xdr:rowOff></xdr:from>"), std::string::npos);
}

// The specification and cost sheets print the blocks of the cases compared
// and nothing after the last of them (a block is 13 rows on the
// specification sheet, 31 on the cost sheet): an absent case's block is
// neither ruled nor labelled, and hidden where a case's block follows it,
// so that no empty grid takes a printed page.
TEST_F(Compare2Dlg, WorkbookPrintsTheBlocksOfTheCasesThereOnly) {
  struct Row {
    std::vector<int> slots;  // the slots given the example's case
    const char* specArea;
    const char* costArea;
    std::vector<int> hidden;  // slots whose block rows are hidden
  };
  const Row rows[] = {
      {{0, 1}, "$A$1:$H$26", "$A$1:$J$62", {}},
      {{0, 2}, "$A$1:$H$39", "$A$1:$J$93", {1}},
      {{2}, "$A$1:$H$39", "$A$1:$J$93", {0, 1}},
  };
  for (const Row& r : rows) {
    for (int s = 0; s < 6; ++s) Compare().m_caseNo[s] = -1;
    for (int s : r.slots) Compare().m_caseNo[s] = 0;
    const std::string path = dir_.File("blocks.xlsx");
    std::filesystem::remove(path);
    Output(path);
    xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
    ASSERT_TRUE(book.Ok()) << Shown();
    const std::string& workbook = book.Part("xl/workbook.xml");
    const std::string label = r.specArea;
    EXPECT_NE(workbook.find(std::string("'仕様'!") + r.specArea + "<"), std::string::npos) << label << workbook;
    EXPECT_NE(workbook.find(std::string("'工事費内訳'!") + r.costArea + "<"), std::string::npos) << label;
    for (int s = 0; s < 3; ++s) {
      const bool there = std::find(r.slots.begin(), r.slots.end(), s) != r.slots.end();
      const bool hidden = std::find(r.hidden.begin(), r.hidden.end(), s) != r.hidden.end();
      const std::string name = there ? "第" + std::to_string(s + 1) + "案" : "<none>";
      EXPECT_EQ(book.Cell(2, "B" + std::to_string(13 * s + 2)), name) << label << " slot " << s;
      EXPECT_EQ(book.Cell(3, "B" + std::to_string(31 * s + 2)), name) << label << " slot " << s;
      // The block's first and last rows.
      for (const auto& [sheet, first, last] : {std::tuple{2, 13 * s + 1, 13 * s + 13}, std::tuple{3, 31 * s + 1, 31 * s + 31}})
        for (int row : {first, last})
          EXPECT_EQ(book.Sheet(sheet).find("<row r=\"" + std::to_string(row) + "\" hidden=\"1\"") != std::string::npos,
                    hidden)
              << label << " sheet " << sheet << " row " << row;
    }
  }
}

// The summary's printed pages as a reader gets them: each range of the
// sheet's print area split at its pages (a page's 12 rows; on A4 each case
// column apart, the labels' columns printed left of it), each page with the
// title in its title row and a case in its case row. A column or page of
// " - 比較案なし" printed an empty page, and on A4 the title (D2 alone)
// stood on the middle column's pages only.
TEST_F(Compare2Dlg, EverySummaryPagePrintsTheTitleAndACase) {
  struct Row {
    bool a3;
    std::vector<int> slots;  // the slots given a case
    int pages;
  };
  const Row rows[] = {
      {false, {0}, 1},       {false, {0, 1}, 2},    {false, {0, 2}, 2},    {false, {1, 2}, 2},
      {false, {0, 4}, 2},    {false, {0, 1, 3, 5}, 4}, {true, {4}, 1},     {true, {0, 1}, 1},
      {true, {0, 4}, 2},
  };
  Compare().m_title = "切土補強の比較";
  const int cases[6] = {0, 1, 4, 0, 1, 4};
  for (const Row& r : rows) {
    std::string label = r.a3 ? "A3, slots" : "A4, slots";
    for (int s : r.slots) label += " " + std::to_string(s);
    SCOPED_TRACE(label);
    for (int s = 0; s < 6; ++s) Compare().m_caseNo[s] = -1;
    for (int s : r.slots) Compare().m_caseNo[s] = cases[s];
    const std::string path = dir_.File("pages.xlsx");
    std::filesystem::remove(path);
    Output(path, [&](DialogDriver& d) {
      if (r.a3) d.Click(Cmp2::IDC_A3);
    });
    xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
    ASSERT_TRUE(book.Ok()) << Shown();
    const std::string& workbook = book.Part("xl/workbook.xml");
    const std::string head = "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">";
    const size_t at = workbook.find(head);
    ASSERT_NE(at, std::string::npos) << workbook;
    const std::string area = workbook.substr(at + head.size(), workbook.find('<', at + head.size()) - at - head.size());
    int pages = 0;
    for (size_t from = 0; from < area.size();) {
      const size_t to = std::min(area.find(',', from), area.size());
      const std::string range = area.substr(from, to - from);
      from = to + 1;
      ASSERT_EQ(range.rfind("'比較表'!", 0), 0u) << area;
      std::string cells = range.substr(std::string("'比較表'!").size());
      cells.erase(std::remove(cells.begin(), cells.end(), '$'), cells.end());
      int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
      const size_t colon = cells.find(':');
      ASSERT_TRUE(plat::XlsxWorkbook::ParseCell(cells.substr(0, colon), &c1, &r1) &&
                  plat::XlsxWorkbook::ParseCell(cells.substr(colon + 1), &c2, &r2))
          << range;
      // The case columns C-E of the range: one page on A3, one each on A4.
      std::vector<std::pair<int, int>> parts;
      for (int c = std::max(c1, 3); c <= c2; ++c)
        if (r.a3)
          parts = {{std::max(c1, 3), c2}};
        else
          parts.push_back({c, c});
      for (int page = (r1 - 1) / 12; page <= (r2 - 1) / 12; ++page)
        for (const auto& [first, last] : parts) {
          ++pages;
          bool title = false, shown = false;
          for (int c = first; c <= last; ++c) {
            title = title || book.Cell(1, plat::XlsxWorkbook::CellName(c, 2 + 12 * page)) == "切土補強の比較";
            shown = shown || book.Cell(1, plat::XlsxWorkbook::CellName(c, 3 + 12 * page)).rfind("第", 0) == 0;
          }
          const std::string where = range + " page " + std::to_string(page + 1) + " column " + std::to_string(first);
          EXPECT_TRUE(title) << where << ": no title";
          EXPECT_TRUE(shown) << where << ": no case";
        }
    }
    EXPECT_EQ(pages, r.pages) << area;
    if (!r.a3) {
      EXPECT_NE(workbook.find("localSheetId=\"0\">'比較表'!$A:$B<"), std::string::npos) << "the labels on each page";
    }
  }
}

// Whether an XML part holds only what XML 1.0 allows: it parses, and no
// control character other than tab, line feed and carriage return stands in
// it, raw or as a character reference.
bool IsXml10(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return false;
  for (size_t i = 0; i < xml.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(xml[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (xml.compare(i, 2, "&#") != 0) continue;
    const bool hex = i + 2 < xml.size() && xml[i + 2] == 'x';
    const long code = std::strtol(xml.c_str() + i + (hex ? 3 : 2), nullptr, hex ? 16 : 10);
    if (code < 0x20 && code != 9 && code != 10 && code != 13) return false;
  }
  return true;
}

// The A4 workbook prints the specification and cost sheets one page wide
// within their print areas, the summary at its size a case a page, its
// table ruled; a control character typed into the title or a
// text is left out, so that every part of the workbook is XML a
// spreadsheet program opens.
TEST_F(Compare2Dlg, A4WorkbookPrintSetUpAndTextsXmlCanHold) {
  Compare().m_title = CString("比較\x01表\x0b");
  Compare().m_caseNo[0] = 0;
  Compare().m_note[0][0] = CString("工法\x02概要\n二行目");
  const std::string path = dir_.File("a4.xlsx");
  Output(path);
  EXPECT_NE(Shown().find("出力完了"), std::string::npos);
  xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(book.Ok());
  for (const std::string& xml : {book.Part("[Content_Types].xml"), book.Part("xl/workbook.xml"),
                                 book.Part("xl/styles.xml"), book.Part("xl/sharedStrings.xml"), book.Sheet(1),
                                 book.Sheet(2), book.Sheet(3), book.Part("xl/drawings/drawing1.xml")})
    EXPECT_TRUE(IsXml10(xml)) << xml.substr(0, 80);
  EXPECT_EQ(book.Cell(1, "D2"), "比較表");
  EXPECT_EQ(book.Cell(1, "C6"), "工法概要\n二行目");
  // Print areas, each scaled to one page wide.
  const std::string& workbook = book.Part("xl/workbook.xml");
  EXPECT_NE(workbook.find("<definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">'比較表'!$C$1:$C$12</definedName>"),
            std::string::npos)
      << workbook;
  // One case: the specification and cost sheets print its block alone.
  EXPECT_NE(workbook.find("localSheetId=\"1\">'仕様'!$A$1:$H$13<"), std::string::npos);
  EXPECT_NE(workbook.find("localSheetId=\"2\">'工事費内訳'!$A$1:$J$31<"), std::string::npos);
  for (int s = 2; s <= 3; ++s) {
    EXPECT_NE(book.Sheet(s).find("<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>"), std::string::npos) << s;
    EXPECT_NE(book.Sheet(s).find("fitToWidth=\"1\" fitToHeight=\"0\""), std::string::npos) << s;
    EXPECT_NE(book.Sheet(s).find("paperSize=\"9\" orientation=\"landscape\""), std::string::npos) << s;
  }
  // The summary at its size, upright, a page for each case column with the
  // labels' columns on each.
  EXPECT_EQ(book.Sheet(1).find("fitTo"), std::string::npos);
  EXPECT_NE(book.Sheet(1).find("paperSize=\"9\" orientation=\"portrait\" scale=\"100\" pageOrder=\"overThenDown\""),
            std::string::npos);
  EXPECT_NE(book.Sheet(1).find("<colBreaks count=\"2\" manualBreakCount=\"2\"><brk id=\"3\" max=\"1048575\" "
                               "man=\"1\"/><brk id=\"4\" max=\"1048575\" man=\"1\"/></colBreaks>"),
            std::string::npos)
      << book.Sheet(1);
  EXPECT_NE(workbook.find("<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"0\">'比較表'!$A:$B</definedName>"),
            std::string::npos)
      << workbook;
  // The summary table is ruled from B2 to E12: a label (bold, ruled), an
  // empty cell of the table (ruled, no value), nothing outside it.
  const std::string& styles = book.Part("xl/styles.xml");
  EXPECT_NE(styles.find("<left style=\"thin\">"), std::string::npos);
  EXPECT_NE(book.Sheet(1).find("<c r=\"B2\" s=\"5\" t=\"s\">"), std::string::npos);
  EXPECT_NE(book.Sheet(1).find("<c r=\"E12\" s=\"3\"/>"), std::string::npos);
  EXPECT_EQ(book.Sheet(1).find("<c r=\"F"), std::string::npos);
  EXPECT_EQ(book.Sheet(1).find("r=\"B13\""), std::string::npos);
}

TEST_F(Compare2Dlg, MethodPictureBesideTheCasePictureAndOneCaseInTwoSlots) {
  CCaseArray& cases = app_->GetCaseArray();
  ASSERT_FALSE(cases.GetCase(0)->IsRightUpper());  // the example slope falls to the right
  cases.GetCase(0)->SetKohoType(1);
  cases.GetCase(1)->SetKohoType(0);  // method 0 without a facing in use
  cases.GetCase(1)->GetHanManager()->m_JoukenCalc.m_bCalc = 0;
  Compare().m_caseNo[0] = 0;
  Compare().m_caseNo[1] = 1;
  Compare().m_caseNo[2] = 0;  // the same case again in column 3
  const std::string path = dir_.File("methods.xlsx");
  Output(path);
  xlsxtest::Workbook book(plat::ReadFileBytes(path.c_str()));
  ASSERT_TRUE(book.Ok());
  EXPECT_EQ(book.Cell(1, "C3"), "第1案　基本案");
  EXPECT_EQ(book.Cell(1, "E3"), "第3案　基本案");
  const std::string& drawing = book.Part("xl/drawings/drawing1.xml");
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = drawing.find(what); at != std::string::npos; at = drawing.find(what, at + 1)) ++n;
    return n;
  };
  // Three case pictures and two method pictures (columns 1 and 3); the
  // method-0 case of column 2 has none.
  EXPECT_EQ(count("<xdr:oneCellAnchor>"), 5u);
  // Column 1's method picture: 208 points into C4 (60 + 208 = 268 in a
  // column from 60) brought within the 326.25 points the column has with
  // the narrower digits, 191.25; 11 into it (70 on row 4 from 59); 135 x 93.
  EXPECT_NE(drawing.find("<xdr:from><xdr:col>2</xdr:col><xdr:colOff>2428875</xdr:colOff>"
      "<xdr:row>3</xdr:row><xdr:rowOff>139700</xdr:rowOff></xdr:from><xdr:ext cx=\"1714500\" cy=\"1181100\"/>"),
            std::string::npos);
  // Column 3's alike, in E4.
  EXPECT_NE(drawing.find("<xdr:from><xdr:col>4</xdr:col><xdr:colOff>2428875</xdr:colOff>"
      "<xdr:row>3</xdr:row><xdr:rowOff>139700</xdr:rowOff></xdr:from>"), std::string::npos);
  EXPECT_TRUE(book.Has("xl/media/image5.png"));
  EXPECT_FALSE(book.Has("xl/media/image6.png"));
  // A slope rising to the right: the method picture at the column's left edge.
  cases.GetCase(0)->SetSlopeUp(1);
  Compare().m_caseNo[2] = -1;
  Compare().m_caseNo[1] = -1;
  desktop_->ScriptFile(path.c_str());
  Run([&](DialogDriver& d) {
    d.Click(Cmp2::IDC_EXCEL);
    d.Cancel();
  });
  xlsxtest::Workbook rising(plat::ReadFileBytes(path.c_str()));
  EXPECT_NE(rising.Part("xl/drawings/drawing1.xml").find("<xdr:from><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff>"
      "<xdr:row>3</xdr:row><xdr:rowOff>139700</xdr:rowOff></xdr:from>"), std::string::npos);
}

TEST_F(Compare2Dlg, StopBeforePageOneWritesNothing) {
  Compare().m_caseNo[0] = 0;
  const std::string path = dir_.File("stopped.xlsx");
  // The press waits in the event queue: the progress start dispatches it.
  ui_->PostEvent([&] {
    ASSERT_FALSE(desktop_->OpenModeless().empty());
    DialogDriver(*desktop_->OpenModeless().back()).Click(IDCANCEL);
  });
  Output(path);
  EXPECT_FALSE(plat::FileExists(path.c_str()));
  EXPECT_EQ(Shown(), std::string(compare::kWorkbookStoppedText) + "|");
}

TEST_F(Compare2Dlg, ProgressCountsTheCasesAndAStopBeforePageTwoWritesNothing) {
  Compare().m_caseNo[0] = 0;
  Compare().m_caseNo[4] = 4;
  const std::string path = dir_.File("half.xlsx");
  CString caption, count;
  // The pumps: the progress start, then the check before each case; the
  // fifth is the one before page 2. Each runs the events posted before it
  // began.
  std::function<void(int)> pressAtPump = [&](int pump) {
    ui_->PostEvent([&, pump] {
      if (pump > 1) {
        pressAtPump(pump - 1);
        return;
      }
      CDialog* progress = desktop_->OpenModeless().back();
      caption = progress->GetWindowText();
      count = progress->GetDlgItemText(CProgressDlg::IDC_COUNT);
      DialogDriver(*progress).Click(IDCANCEL);
    });
  };
  pressAtPump(5);
  Output(path);
  EXPECT_EQ(caption, "Excel出力中");
  EXPECT_EQ(count, "第3案/6案中");  // page 1 done, of six with the second page
  EXPECT_FALSE(plat::FileExists(path.c_str()));
  // Said as a stopped print or Word output is.
  EXPECT_EQ(Shown(), std::string(compare::kWorkbookStoppedText) + "|");
}

// Slots without a case (the defaults, or an index past the project's cases)
// give a workbook of labels only: the output says what the preview of Type 1
// says, asks for no file and writes none.
TEST_F(Compare2Dlg, WithoutACaseSaysThereIsNothingToCompareAndWritesNothing) {
  Compare().m_caseNo[3] = app_->GetCaseArray().GetSize();
  const std::string path = dir_.File("empty.xlsx");
  Output(path);
  EXPECT_TRUE(desktop_->FileChoices().empty());
  EXPECT_FALSE(plat::FileExists(path.c_str()));
  EXPECT_EQ(Shown(), std::string(CCaseCompareDlg::kNothingToCompare) + "|");
}

TEST_F(Compare2Dlg, RefusedAndFailedSavesSayWhyAndWriteNothing) {
  Compare().m_caseNo[0] = 0;
  const std::string locked = Write("locked.xlsx", "old");
  ::chmod(locked.c_str(), 0444);
  Output(locked);  // the replace question is answered yes
  EXPECT_EQ(Shown(), "locked.xlsx は既に存在します。\n上書きしますか？|ファイルの書き込み制限により、出力できません|");
  EXPECT_EQ(plat::ReadFileBytes(locked.c_str()), "old");
  ui_->ClearShown();
  const std::string missing = dir_.File("no/such/folder/out.xlsx");
  Output(missing);
  EXPECT_EQ(Shown(), "失敗しました、もう一度試してみてください。|");
  EXPECT_FALSE(plat::FileExists(missing.c_str()));
  // A full disk while an older workbook is replaced: the old one stays whole.
  ui_->ClearShown();
  const std::string older = Write("older.xlsx", "older workbook");
  plat::SimulateDiskSpace(100);
  Output(older);
  plat::SimulateDiskSpace(-1);
  EXPECT_NE(Shown().find("失敗しました、もう一度試してみてください。"), std::string::npos);
  EXPECT_EQ(plat::ReadFileBytes(older.c_str()), "older workbook");
}

TEST(CompareWorkbook, BreakdownRowsStopAtTheBlockEndAndKeepTheNote) {
  plat::XlsxWorkbook book({"1", "2", "3"});
  compare::Breakdown d;
  d.present = d.days = d.facingRows = true;
  d.note = "吹付のり枠工規格は最大サイズを表示";
  for (int i = 1; i <= 25; ++i)
    d.rows.push_back({CString("行") + std::to_string(i).c_str(), "A, B", "m", "1.000", "-", "0.5"});
  // Slot 1: b = 31; rows b + 7 = 38 to b + 27 = 58 (21 rows), the note at H59.
  compare::WriteBreakdownRows(book, d, 1);
  xlsxtest::Workbook read(book.Bytes());
  EXPECT_EQ(read.Cell(3, "D38"), "行1");
  EXPECT_EQ(read.Cell(3, "D58"), "行21");
  EXPECT_EQ(read.Cell(3, "E58"), "A, B");
  EXPECT_EQ(read.Cell(3, "J58"), "0.5");
  EXPECT_EQ(read.Cell(3, "H59"), "吹付のり枠工規格は最大サイズを表示");
  EXPECT_EQ(read.Cell(3, "D62"), "<none>");  // the next block (b = 62) is untouched
  // Without facing-works rows the note's cell stays as it was.
  plat::XlsxWorkbook plain({"1", "2", "3"});
  d.facingRows = false;
  d.days = false;
  compare::WriteBreakdownRows(plain, d, 0);
  xlsxtest::Workbook none(plain.Bytes());
  EXPECT_EQ(none.Cell(3, "H28"), "<none>");
  EXPECT_EQ(none.Cell(3, "J7"), "<none>");
}

// A spec longer than its two cells (E:F, 2 × 16 character widths) ran on
// under the unit cell, which cut it ("…D19（例題単価）、総本数式"): it wraps on a
// row tall enough for its lines. "SD345（例題単価）, D19（例題単価）、総本数 = 15本"
// is 5 + 12 + 2 + 3 + 12 + 8 + 3 + 2 + 2 = 49 widths: two lines of 13.5 points.
TEST(CompareWorkbook, LongSpecWrapsOnATallerRow) {
  plat::XlsxWorkbook book({"1", "2", "3"});
  compare::Breakdown d;
  d.present = true;
  d.rows.push_back({"鋼材材料費", "SD345（例題単価）, D19（例題単価）、総本数 = 15本", "式", "1", "1000", ""});
  d.rows.push_back({"削孔工", "φ90", "m", "80", "2000", ""});
  compare::WriteBreakdownRows(book, d, 0);
  xlsxtest::Workbook read(book.Bytes());
  EXPECT_EQ(read.Cell(3, "E7"), "SD345（例題単価）, D19（例題単価）、総本数 = 15本");
  EXPECT_EQ(read.Cell(3, "G7"), "式");
  const std::string sheet = read.Sheet(3);
  EXPECT_NE(sheet.find("<row r=\"7\" ht=\"27\" customHeight=\"1\""), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("<row r=\"8\" ht="), std::string::npos);  // a short spec keeps its row
  // The long spec's cell wraps (style 1), the short one does not.
  EXPECT_NE(sheet.find("<c r=\"E7\" s=\"1\""), std::string::npos);
  EXPECT_EQ(sheet.find("<c r=\"E8\" s="), std::string::npos);
}

// The cost sheet's pages as a spreadsheet prints them: from the print
// area's top, a page ends at a manual break or where the next row no longer
// fits the paper's printable height at the sheet's scale (rows without a
// height of their own at 15 points, the tallest a default font gives).
// Each case's table, from its name to its note's row, stands on one page.
TEST(CompareWorkbook, EachCaseCostTablePrintsWholeOnItsPage) {
  compare::Breakdown example;
  example.present = example.days = true;
  for (const char* name : {"鉄筋挿入工", "鉄筋材料", "注入材料", "諸雑費", "のり枠工"})
    example.rows.push_back({name, "ネジ節棒鋼（SD345）, D19（例題単価）、総本数 = 15本", "式", "1", "1000", "3.3"});
  // Every row three lines high: the block is taller than an A4 page.
  compare::Breakdown tall = example;
  tall.rows.assign(21, {"行", "ネジ節棒鋼（SD345）, D19（例題単価）、総本数 = 15本、ネジ節棒鋼（SD345）", "式", "1",
                        "1000", "3.3"});
  struct Layout {
    const char* name;
    bool a3;
    bool used[6];
    std::vector<int> tables;  // slots with a breakdown
  };
  const Layout layouts[] = {
      {"A4, three cases", false, {true, true, true, false, false, false}, {0, 1, 2}},
      {"A4, a gap before the last", false, {true, false, true, false, false, false}, {0, 2}},
      {"A4, a tall table", false, {true, true, false, false, false, false}, {0, 1}},
      {"A3, six cases", true, {true, true, true, true, true, true}, {0, 1, 2, 3, 4, 5}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    plat::XlsxWorkbook book({"1", "2", "3"});
    compare::BuildCompareBook(book, l.used[3] || l.used[4] || l.used[5], l.a3, l.used);
    for (int slot : l.tables)
      compare::WriteBreakdownRows(book, std::string(l.name).find("tall") != std::string::npos && slot == 1 ? tall
                                                                                                      : example,
                                  slot);
    xlsxtest::Workbook read(book.Bytes());
    pugi::xml_document doc;
    const std::string xml = read.Sheet(3);
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    const pugi::xml_node ws = doc.child("worksheet");
    std::map<int, double> height;
    std::set<int> hidden;
    for (pugi::xml_node row : ws.child("sheetData").children("row")) {
      if (row.attribute("ht")) height[row.attribute("r").as_int()] = row.attribute("ht").as_double();
      if (row.attribute("hidden").as_int()) hidden.insert(row.attribute("r").as_int());
    }
    std::set<int> breaks;
    for (pugi::xml_node b : ws.child("rowBreaks").children("brk")) breaks.insert(b.attribute("id").as_int());
    const pugi::xml_node page = ws.child("pageSetup"), margins = ws.child("pageMargins");
    ASSERT_EQ(std::string(page.attribute("orientation").value()), "landscape");
    const double paper = (page.attribute("paperSize").as_int() == 8 ? 297 : 210) / 25.4 * 72;
    const double room =
        paper - 72 * (margins.attribute("top").as_double() + margins.attribute("bottom").as_double());
    // Fitted to the width the cost sheet prints at its size (it is narrower than the paper).
    const double scale = ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_int()
                             ? 1.0
                             : page.attribute("scale").as_double(100) / 100;
    const int lastRow = compare::kCostBlockRows * (l.tables.back() + 1);
    std::map<int, int> pageOf;
    int n = 0;
    double used = 0;
    for (int r = 1; r <= lastRow; ++r) {
      if (hidden.count(r)) continue;
      const double h = (height.count(r) ? height[r] : 15) * scale;
      if (used + h > room + 0.01) ++n, used = 0;
      used += h;
      pageOf[r] = n;
      if (breaks.count(r)) ++n, used = 0;
    }
    for (int slot : l.tables) {
      const int b = compare::kCostBlockRows * slot;
      EXPECT_EQ(read.Cell(3, "B" + std::to_string(b + 2)), "第" + std::to_string(slot + 1) + "案");
      for (int r = b + 2; r <= b + compare::kLastBreakdownRow + 1; ++r)
        if (pageOf[r] != pageOf[b + 2]) {
          ADD_FAILURE() << "case " << slot + 1 << " breaks before row " << r;
          break;
        }
    }
    // No page without a table: a break ends only a shown case's block.
    for (int at : breaks) EXPECT_EQ(at % compare::kCostBlockRows, 0) << at;
    EXPECT_FALSE(breaks.count(lastRow));
  }
}

TEST(CompareWorkbook, PictureFilesOfMethodsAndFacings) {
  EXPECT_EQ(compare::MethodPictureName(1), "Excel_Hdn.bmp");
  EXPECT_EQ(compare::MethodPictureName(14), "Excel_Hal.bmp");
  EXPECT_EQ(compare::MethodPictureName(0), "");
  EXPECT_EQ(compare::FacingPictureName(23), "Excel_Rtf.bmp");
  for (int kind : {4, 8, 9, 18, 22, 24, 25, 28, 31, 32, 37}) EXPECT_EQ(compare::FacingPictureName(kind), "") << kind;
}

TEST(CompareBitmapFile, HeaderAndPaddedRowsOfA24BitFile) {
  testutil::ScratchDir dir;
  CBitmap picture(3, 2, RGB(10, 20, 30));
  picture.SetPixel(0, 1, RGB(255, 0, 0));
  const std::string path = dir.File("p.bmp");
  ASSERT_EQ(SaveBitmapFile(picture, path.c_str(), 0), 1);
  const std::string b = plat::ReadFileBytes(path.c_str());
  // Rows of 3 x 3 = 9 bytes padded to 12; 54 + 2 x 12 = 78 bytes.
  ASSERT_EQ(b.size(), 78u);
  EXPECT_EQ(b.substr(0, 2), "BM");
  auto le = [&](size_t at, int n) {
    unsigned v = 0;
    for (int k = n - 1; k >= 0; --k) v = v * 256 + static_cast<unsigned char>(b[at + static_cast<size_t>(k)]);
    return v;
  };
  EXPECT_EQ(le(2, 4), 78u);
  EXPECT_EQ(le(10, 4), 54u);
  EXPECT_EQ(le(14, 4), 40u);
  EXPECT_EQ(le(18, 4), 3u);
  EXPECT_EQ(le(22, 4), 2u);
  EXPECT_EQ(le(28, 2), 24u);
  // Bottom up: the first stored row is the picture's last, blue green red.
  EXPECT_EQ(static_cast<unsigned char>(b[54 + 2]), 255);
  EXPECT_EQ(static_cast<unsigned char>(b[54 + 3]), 30);
  // Another colour count is not a depth the program writes.
  EXPECT_EQ(SaveBitmapFile(picture, dir.File("q.bmp").c_str(), 16), 0);
}

}  // namespace
