// The report job: blocks of the sample form placed down pages from the value
// slots, read back from the page model.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/core/file.h"
#include "platform/core/output_progress.h"
#include "platform/core/print_job.h"
#include "platform/core/print_template.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace {

const CString kForms = TALUSK_TEST_DATA "/print/";

// An A4 portrait page: 16838 twips high, 850 above and below kept free, so
// blocks go from y = -850 down to the bottom limit y = -(16838 - 850) = -15988.
constexpr int kTop = -850;
constexpr int kBottom = -15988;

CStringArray Slots(int n) {
  CStringArray list;
  list.SetSize(n);
  return list;
}

}  // namespace

TEST(PrintJob, KeepsTheCallsInOrderAndBorrowsTheListForTheJob) {
  CInsAll3 print;
  EXPECT_FALSE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), nullptr);

  CStringArray list;
  print.SetSpace(0, 0);
  print.SetStart(&list, "/opt/talusk/PrnFiles/");
  EXPECT_TRUE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), &list);
  EXPECT_EQ(print.GetFormFolder(), CString("/opt/talusk/PrnFiles/"));
  print.SetSpace(3, 4);
  print.SetEnd();
  EXPECT_FALSE(print.IsJobOpen());
  EXPECT_EQ(print.GetStringArray(), nullptr);
  EXPECT_TRUE(print.GetFormFolder().IsEmpty());
  print.SetEnd();  // nothing open: recorded, no harm

  const auto& calls = print.GetCalls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].kind, CInsAll3::Call::SPACE);
  EXPECT_EQ(calls[1].kind, CInsAll3::Call::START);
  EXPECT_EQ(calls[1].list, &list);
  EXPECT_EQ(calls[1].formFolder, CString("/opt/talusk/PrnFiles/"));
  EXPECT_EQ(calls[2].kind, CInsAll3::Call::SPACE);
  EXPECT_EQ(calls[2].x, 3);
  EXPECT_EQ(calls[2].y, 4);
  EXPECT_EQ(calls[3].kind, CInsAll3::Call::END);
  EXPECT_EQ(calls[4].kind, CInsAll3::Call::END);
  EXPECT_EQ(print.GetPageCount(), 0);
}

// A row is 360 twips: (15988 - 850) / 360 = 42 rows a page.
TEST(PrintJob, TheFillingStepsItsProgressWindowAPageAndStopsAtItsButton) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  {
    plat::OutputProgress progress("印刷中", "作成", 0);
    print.SetProgress(&progress);
    print.SetStart(&slots, kForms);
    for (int i = 0; i < 100; ++i) print.SetPage("Sample.gfm", 1, "row");
    ASSERT_EQ(print.GetPageCount(), 3);
    EXPECT_EQ(ui->Progress(0).timeText, "3 頁目を作成中");
    EXPECT_FALSE(print.IsStopped());
    // 中止 during page 3: the job stops as the next page opens, and nothing
    // is placed or recorded from then on.
    ASSERT_TRUE(ui->PressProgressCancel());
    for (int i = 0; i < 100 && !print.IsStopped(); ++i) print.SetPage("Sample.gfm", 1, "row");
    EXPECT_TRUE(print.IsStopped());
    const int pages = print.GetPageCount();
    const size_t calls = print.GetCalls().size();
    EXPECT_EQ(pages, 4);
    print.SetPage("Sample.gfm", 1, "row");
    print.SetReturn();
    print.SetPage("Sample.gfm", 1, "title");
    EXPECT_EQ(print.GetPageCount(), pages);
    EXPECT_EQ(print.GetPage(pages)->blocks.size(), 1u);
    EXPECT_EQ(print.GetCalls().size(), calls + 1);  // the page break alone
    print.SetEnd();
    print.SetProgress(nullptr);
  }
  // A job ended holds no page or call; the next one starts afresh.
  print.EndPrinting();
  EXPECT_EQ(print.GetPageCount(), 0);
  EXPECT_TRUE(print.GetCalls().empty());
  ASSERT_TRUE(print.BeginPrinting());
  EXPECT_FALSE(print.IsStopped());
  print.SetStart(&slots, kForms);
  print.SetPage("Sample.gfm", 1, "row");
  print.SetEnd();
  EXPECT_EQ(print.GetPageCount(), 1);
  EXPECT_EQ(print.GetCalls().size(), 3u);
}

TEST(PrintJob, SlotTextsAreTakenWhenTheBlockIsPlaced) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  slots.SetAt(1, "のり枠工");
  print.SetPage("Sample.gfm", 1, "title");
  slots.SetAt(1, "変更後");  // changed at once: the placed block keeps its text
  slots.SetAt(11, "盛土");
  slots.SetAt(12, "18.000");
  print.SetPage("Sample.gfm", 1, "row");
  slots.SetAt(12, "20.000");
  print.SetPage("Sample.gfm", 1, "row");
  print.SetEnd();

  ASSERT_TRUE(print.GetErrors().empty()) << print.GetErrors()[0].str();
  ASSERT_EQ(print.GetPageCount(), 1);
  const PrintPage& page = *print.GetPage(1);
  EXPECT_FALSE(page.landscape);
  EXPECT_EQ(page.FindBlock("title")->SlotText(1), CString("のり枠工"));
  EXPECT_EQ(page.FindBlock("row", "Sample.gfm", 0)->SlotText(12), CString("18.000"));
  EXPECT_EQ(page.FindBlock("row", "Sample.gfm", 1)->SlotText(12), CString("20.000"));
  EXPECT_EQ(page.FindBlock("row", "Sample.gfm", 2), nullptr);
  EXPECT_EQ(page.FindBlock("row", "Other.gfm"), nullptr);
  // Reading order: the title line, then each row's texts left to right.
  EXPECT_EQ(page.Text(), CString("計算書 のり枠工\n盛土 18.000\n盛土 20.000"));
  // The blocks lie one below the other: title 720, each row 360.
  EXPECT_EQ(page.blocks[0].top, kTop);
  EXPECT_EQ(page.blocks[1].top, kTop - 720);
  EXPECT_EQ(page.blocks[2].top, kTop - 720 - 360);
  EXPECT_EQ(print.m_nPos, kTop - 720 - 360 - 360);
  EXPECT_EQ(print.m_nBottom, kBottom);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PrintJob, ABlockThatDoesNotFitOpensANewPage) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  print.SetPage("Sample.gfm", 1, "title");
  // After the title the position is -850 - 720 = -1570; a row of 360 fits
  // while |position| + 360 <= 15988: (15988 - 1570) / 360 = 40.05, so 40 rows
  // fit on the first page and the 41st opens the second.
  for (int i = 0; i < 41; ++i) {
    slots.SetAt(11, "行" + std::to_string(i + 1));
    print.SetPage("Sample.gfm", 1, "row");
  }
  ASSERT_EQ(print.GetPageCount(), 2);
  EXPECT_EQ(print.GetPage(1)->blocks.size(), 41u);
  EXPECT_EQ(print.GetPage(1)->blocks.back().SlotText(11), CString("行40"));
  ASSERT_EQ(print.GetPage(2)->blocks.size(), 1u);
  EXPECT_EQ(print.GetPage(2)->blocks[0].SlotText(11), CString("行41"));
  EXPECT_EQ(print.GetPage(2)->blocks[0].top, kTop);
  EXPECT_EQ(print.GetPage(2)->number, 2);
  // The space left that the reports test: |bottom| - |position|.
  EXPECT_EQ(-print.m_nBottom - -print.m_nPos, 15988 - 850 - 360);

  // A block taller than a page goes on a page of its own and runs off it.
  print.SetPage("Sample.gfm", 1, "tall");
  print.SetPage("Sample.gfm", 1, "row");
  ASSERT_EQ(print.GetPageCount(), 4);
  EXPECT_EQ(print.GetPage(3)->blocks.size(), 1u);
  EXPECT_EQ(print.GetPage(3)->blocks[0].name, CString("tall"));
  print.SetEnd();
  EXPECT_TRUE(print.GetErrors().empty());
}

// A page taken back (a chapter's page head that nothing followed): the next
// block opens a page at the top that takes its number, after a page break
// or a new job; the pages before it stay as they were.
TEST(PrintJob, APageTakenBackLeavesItsNumberToTheNextPage) {
  plat::ScopedHeadlessUi ui;
  for (bool newJob : {false, true}) {
    SCOPED_TRACE(newJob ? "a new job" : "a page break");
    CInsAll3 print;
    CStringArray slots = Slots(30);
    print.SetStart(&slots, kForms);
    print.SetPage("Sample.gfm", 1, "title");
    print.SetReturn();
    print.SetPage("Sample.gfm", 0, "head");
    ASSERT_EQ(print.GetPageCount(), 2);
    print.DropLastPage();
    EXPECT_EQ(print.GetPageCount(), 1);
    if (newJob) {
      print.SetEnd();
      print.SetStart(&slots, kForms);
    }
    slots.SetAt(11, "次");
    print.SetPage("Sample.gfm", 1, "row");
    ASSERT_EQ(print.GetPageCount(), 2);
    EXPECT_EQ(print.GetPage(1)->blocks.size(), 1u);
    EXPECT_EQ(print.GetPage(1)->blocks[0].name, CString("title"));
    ASSERT_EQ(print.GetPage(2)->blocks.size(), 1u);
    EXPECT_EQ(print.GetPage(2)->blocks[0].SlotText(11), CString("次"));
    EXPECT_EQ(print.GetPage(2)->blocks[0].top, kTop);
    EXPECT_EQ(print.GetPage(2)->number, 2);
    EXPECT_EQ(print.GetCurrentPage(), 2);
    print.SetEnd();
    EXPECT_TRUE(print.GetErrors().empty());
  }
}

TEST(PrintJob, AdvanceZeroSharesTheLineAndABlockListStacks) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  slots.SetAt(0, "ケース1  ステージ2");
  print.SetPage("Sample.gfm", 0, "head");  // the page head: at the top, no advance
  print.SetPage("Sample.gfm", 1, "title");
  slots.SetAt(10, "1");
  slots.SetAt(11, "右");
  print.SetPage("Sample.gfm", 0, "left");
  print.SetPage("Sample.gfm", 1, "row");
  print.SetPage("Sample.gfm", 1, "left, row");  // " , " with a blank
  print.SetPage("Sample.gfm", 1, "left,row");
  const PrintPage& page = *print.GetPage(1);
  ASSERT_EQ(page.blocks.size(), 8u);
  EXPECT_EQ(page.blocks[0].top, kTop);
  EXPECT_EQ(page.blocks[1].top, kTop);  // the title shares the head's position
  EXPECT_EQ(page.blocks[2].top, kTop - 720);
  EXPECT_EQ(page.blocks[3].top, kTop - 720);  // left part and right part on one line
  // A list: every block but the last advances.
  EXPECT_EQ(page.blocks[4].top, kTop - 1080);
  EXPECT_EQ(page.blocks[5].top, kTop - 1440);
  EXPECT_EQ(page.blocks[6].top, kTop - 1800);
  EXPECT_EQ(page.blocks[7].top, kTop - 2160);
  EXPECT_EQ(print.m_nPos, kTop - 2520);
  EXPECT_EQ(print.m_nTableRow, 6);  // blocks placed with an advance
  // The head's field lies above its block's top, in the top margin: y = -850 + 500.
  EXPECT_EQ(page.blocks[0].items[0].y1, -350);
  // The page head is the first text of the page; left and right part on one line.
  const std::string text = page.Text().str();
  EXPECT_EQ(text.rfind("ケース1  ステージ2\n計算書\n1 右\n", 0), 0u) << text;
  // An empty block name places nothing and is no error.
  print.SetPage("CaseMemoT.gfm", 0, "");
  EXPECT_EQ(print.GetPage(1)->blocks.size(), 8u);
  print.m_nTableRow = 0;  // what the bar tables do before a table
  print.SetEnd();
  EXPECT_TRUE(print.GetErrors().empty());
}

TEST(PrintJob, PageBreaksOrientationFramesAndPageNumbers) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  print.SetPrintPageNum(1);
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  print.SetPage("Sample.gfm", 1, "title");
  print.SetReturn();
  // The first block of a page gives the page its orientation.
  print.SetPage("SampleY.gfm", 0, "head");
  print.SetPage("Sample.gfm", 1, "figure");
  print.SetPage("Sample.gfm", 1, "figure");
  print.SetEnd();
  ASSERT_EQ(print.GetPageCount(), 2);
  EXPECT_FALSE(print.GetPage(1)->landscape);
  const PrintPage& page = *print.GetPage(2);
  EXPECT_TRUE(page.landscape);
  EXPECT_EQ(page.WidthTwips(), 16838);
  // Landscape A4: 11906 high, so the bottom limit is -(11906 - 850).
  EXPECT_EQ(print.m_nBottom, -11056);
  EXPECT_TRUE(page.showNumber);
  EXPECT_EQ(page.number, 2);
  EXPECT_TRUE(print.GetPage(1)->frames.empty());
  // Frame "画面表示" at 100..9500 across, 400..4800 down from the block's
  // top; the blocks start 1134 twips from the left. First figure: top -850.
  ASSERT_EQ(page.frames.size(), 2u);
  EXPECT_EQ(page.frames[0].name, CString("画面表示"));
  EXPECT_EQ(page.frames[0].type, 9);
  EXPECT_EQ(page.frames[0].rect, CRect(1234, -1250, 10634, -5650));
  // The second figure is 5000 lower.
  EXPECT_EQ(page.frames[1].rect, CRect(1234, -6250, 10634, -10650));
  // While filling, the frames of the current page are the page being filled:
  // a report renames the frame it has just placed.
  EXPECT_EQ(print.GetCurrentPage(), 2);
  print.GetGraphList()[1].name += "3";
  EXPECT_EQ(print.GetPage(2)->frames[1].name, CString("画面表示3"));
}

// A heading marked keep never ends a page alone: a page break or a block
// that does not fit right after it carries it to the top of the new page
// (a page it held alone is dropped); the pages' blocks keep their order.
TEST(PrintJob, AHeadingIsKeptWithTheBlockThatFollowsIt) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("Keep.gfm").c_str(),
                       Utf8ToCp932("block \"title\" 720\n  text 0 0 \"計算書\"\nend\n"
                                   "block \"heading\" 420 keep\n  text 0 0 \"検討結果\"\nend\n"
                                   "block \"row\" 360\n  slot 11 0 0\nend\n"));
  plat::WriteFileBytes(dir.File("KeepY.gfm").c_str(),
                       Utf8ToCp932("page landscape\nblock \"list\" 1000\n  text 0 0 \"一覧\"\nend\n"));
  const CString folder = (dir.Path().string() + "/").c_str();
  auto names = [](const PrintPage& page) {
    std::vector<std::string> out;
    for (const PlacedBlock& b : page.blocks) out.push_back(b.name.str());
    return out;
  };
  {
    // The heading on a page of its own, then a landscape list after a break:
    // the heading heads the list's page.
    CInsAll3 print;
    CStringArray slots = Slots(30);
    print.SetStart(&slots, folder);
    print.SetPage("Keep.gfm", 1, "title");
    print.SetReturn();
    print.SetPage("Keep.gfm", 1, "heading");
    print.SetReturn();
    print.SetPage("KeepY.gfm", 1, "list");
    print.SetEnd();
    EXPECT_TRUE(print.GetErrors().empty());
    ASSERT_EQ(print.GetPageCount(), 2);
    const PrintPage& page = *print.GetPage(2);
    EXPECT_EQ(page.number, 2);
    EXPECT_TRUE(page.landscape);
    EXPECT_EQ(names(page), (std::vector<std::string>{"heading", "list"}));
    EXPECT_EQ(page.blocks[0].top, kTop);
    EXPECT_EQ(page.blocks[0].items[0].y1, kTop);
    EXPECT_EQ(page.blocks[1].top, kTop - 420);
    EXPECT_EQ(print.m_nPos, kTop - 1420);
  }
  {
    // The heading at a page's foot with no room for the row after it: both
    // go to the next page. After the title and 38 rows 15988 - 1570 - 13680
    // = 738 twips are left: room for the heading's 420, not for the row's
    // 360 after it.
    CInsAll3 print;
    CStringArray slots = Slots(30);
    print.SetStart(&slots, folder);
    print.SetPage("Keep.gfm", 1, "title");
    for (int i = 0; i < 38; ++i) print.SetPage("Keep.gfm", 1, "row");
    print.SetPage("Keep.gfm", 1, "heading");
    print.SetPage("Keep.gfm", 1, "row");
    print.SetEnd();
    ASSERT_EQ(print.GetPageCount(), 2);
    EXPECT_EQ(print.GetPage(1)->blocks.back().name, CString("row"));
    EXPECT_EQ(names(*print.GetPage(2)), (std::vector<std::string>{"heading", "row"}));
    EXPECT_EQ(print.GetPage(2)->blocks[1].top, kTop - 420);
  }
}

TEST(PrintJob, EveryJobStartsWithEmptySlots) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  slots.SetAt(1, "前の報告書");
  print.SetStart(&slots, kForms);
  EXPECT_EQ(slots.GetSize(), 30);
  EXPECT_TRUE(slots.GetAt(1).IsEmpty());
  slots.SetAt(1, "第1章");
  // Binding again inside the job (the first chapter's NewPage) keeps the
  // slots and breaks no page.
  print.SetPage("Sample.gfm", 1, "title");
  print.SetStart(&slots, kForms);
  EXPECT_EQ(slots.GetAt(1), CString("第1章"));
  print.SetPage("Sample.gfm", 1, "title");
  print.SetEnd();
  EXPECT_EQ(print.GetPageCount(), 1);

  // The next job on the same print object starts empty, on a new page.
  slots.SetAt(12, "古い値");
  print.SetStart(&slots, kForms);
  print.SetPage("Sample.gfm", 1, "row");
  print.SetEnd();
  ASSERT_EQ(print.GetPageCount(), 2);
  EXPECT_TRUE(print.GetPage(2)->blocks[0].SlotText(12).IsEmpty());

  // A new print run drops the pages.
  EXPECT_TRUE(print.BeginPrinting());
  EXPECT_EQ(print.GetPageCount(), 0);
}

TEST(PrintJob, MissingTemplateOrBlockIsAJobErrorShownOnce) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  print.SetPage("Nothing.gfm", 1, "0");
  print.SetPage("Nothing.gfm", 1, "1");  // read once: one error
  print.SetPage("Sample.gfm", 1, "99");
  print.SetPage("../Sample.gfm", 1, "title");  // a template is a bare file name
  print.SetPage("Sample.gfm", 1, "title");
  print.SetEnd();
  const auto& errors = print.GetErrors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].Find("Nothing.gfm"), -1) << errors[0].str();
  EXPECT_NE(errors[1].Find("Sample.gfm"), -1);
  EXPECT_NE(errors[1].Find("\"99\""), -1) << errors[1].str();
  EXPECT_NE(errors[2].Find("../Sample.gfm"), -1);
  // The user sees the first problem of the job; the good block is printed.
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_NE(ui->Shown()[0].text.Find("Nothing.gfm"), -1);
  ASSERT_EQ(print.GetPageCount(), 1);
  EXPECT_EQ(print.GetPage(1)->blocks.size(), 1u);
}

TEST(PrintJob, DamagedTemplatesAreRefusedNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;  // what the error says after the file name
  };
  const Case cases[] = {
      {"block \"0\" 360\n  circle 0 0 10\nend\n", "Bad.gfm 2 行目: 不明な項目 \"circle\""},
      {"page portrait\n\nblock \"0\" 360\n  text 0 0 \"a\"\n", "Bad.gfm 3 行目: ブロック \"0\" が end で閉じられていません"},
      {"block \"0\" 99999\nend\n", "Bad.gfm 1 行目: 数値が範囲外です: 99999"},
      {"block \"0\" 360\n  line 0 0 900000000000 0\nend\n", "Bad.gfm 2 行目: 数値が範囲外です"},
      {"block \"0\" 360\n  slot -1 0 0\nend\n", "Bad.gfm 2 行目: 数値が範囲外です: -1"},
      {"block \"0\" 360\n  text 0 0 \"open\nend\n", "Bad.gfm 2 行目: 閉じられていない引用符"},
      {"block \"0\" 360\nend\nblock \"0\" 360\nend\n", "Bad.gfm 3 行目: ブロック \"0\" が重複しています"},
      {"text 0 0 \"a\"\n", "Bad.gfm 1 行目: 項目 \"text\" がブロックの外にあります"},
      {"block \"0\" 360\n  font 0.1\nend\n", "Bad.gfm 2 行目: 文字の大きさが範囲外です"},
      {"block \"0\" 360\n  box 0 0 1x 10\nend\n", "Bad.gfm 2 行目: 数値ではありません: 1x"},
      {"block \"0\" 360\n  frame 図 0 0 10 10\nend\n", "Bad.gfm 2 行目: 名前は \"\" で囲みます"},
      {"end\n", "Bad.gfm 1 行目: end に対応する block がありません"},
      {"page sideways\n", "Bad.gfm 1 行目: page は portrait か landscape です"},
      {"block \"0\" 360 kept\nend\n", "Bad.gfm 1 行目: ブロックの高さの後に書けるのは keep だけです"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CString error;
    EXPECT_EQ(ParsePrintTemplate(Utf8ToCp932(c.text), "Bad.gfm", &error), nullptr);
    EXPECT_EQ(error.Find(c.message), 0) << error.str();
  }

  // Printing with a damaged template: a message naming file and line, no page.
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("Bad.gfm").c_str(), Utf8ToCp932(cases[0].text));
  CInsAll3 print;
  CStringArray slots = Slots(5);
  print.SetStart(&slots, (dir.Path().string() + "/").c_str());
  print.SetPage("Bad.gfm", 1, "0");
  print.SetEnd();
  EXPECT_EQ(print.GetPageCount(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_NE(ui->Shown()[0].text.Find("Bad.gfm 2 行目"), -1) << ui->Shown()[0].text.str();

  // A file beyond the size limit is refused before it is read whole.
  plat::WriteFileBytes(dir.File("Huge.gfm").c_str(), std::string(kTemplateMaxBytes + 1, '#'));
  CString error;
  EXPECT_EQ(LoadPrintTemplate((dir.Path().string() + "/").c_str(), "Huge.gfm", &error), nullptr);
  EXPECT_NE(error.Find("Huge.gfm"), -1);
}

// A report asks for blocks by a list of names ("4, 5"), each without the
// blanks around it: a template block whose name has blanks at its ends, a
// comma or nothing could never be printed, so the template is refused at
// that line when it is printed; a blank inside a name is no harm.
TEST(PrintJob, BlockNamesNoReportCanAskForAreRefusedAtTheirLine) {
  struct Case {
    const char* name;   // as the template writes it
    const char* asked;  // as a report asks for it
    const char* message;
  };
  const Case cases[] = {
      {" 0", "0", "F.gfm 2 行目: ブロック名の前後に空白は使えません: \" 0\""},
      {"0 ", "0", "F.gfm 2 行目: ブロック名の前後に空白は使えません: \"0 \""},
      {"\t表", "表", "F.gfm 2 行目: ブロック名の前後に空白は使えません: \"\t表\""},
      {"4,5", "4,5", "F.gfm 2 行目: ブロック名に , は使えません: \"4,5\""},
      {"", "0", "F.gfm 2 行目: ブロック名が空です"},
      {"A B", "A B", nullptr},
  };
  testutil::ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::WriteFileBytes(dir.File("F.gfm").c_str(),
                         Utf8ToCp932(std::string("page portrait\nblock \"") + c.name + "\" 360\n  text 0 0 \"a\"\nend\n"));
    plat::ScopedHeadlessUi ui;
    CInsAll3 print;
    CStringArray slots = Slots(5);
    print.SetStart(&slots, (dir.Path().string() + "/").c_str());
    print.SetPage("F.gfm", 1, c.asked);
    print.SetEnd();
    if (!c.message) {
      EXPECT_TRUE(ui->Shown().empty());
      ASSERT_EQ(print.GetPageCount(), 1);
      EXPECT_EQ(print.GetPage(1)->blocks.size(), 1u);
      continue;
    }
    EXPECT_EQ(print.GetPageCount(), 0);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_NE(ui->Shown()[0].text.Find(c.message), -1) << ui->Shown()[0].text.str();
  }
}

TEST(PrintJob, TheSampleTemplateReadsAsWritten) {
  CString error;
  auto t = LoadPrintTemplate(kForms, "Sample.gfm", &error);
  ASSERT_NE(t, nullptr) << error.str();
  EXPECT_FALSE(t->landscape);
  ASSERT_NE(t->FindBlock("row"), nullptr);
  const PrintTemplateBlock& row = *t->FindBlock("row");
  EXPECT_EQ(row.height, 360);
  ASSERT_EQ(row.items.size(), 3u);
  EXPECT_EQ(row.items[1].kind, PrintTemplateItem::SLOT);
  EXPECT_EQ(row.items[1].slot, 12);
  EXPECT_EQ(row.items[1].x2, 1500);
  EXPECT_EQ(row.items[1].align, 2);
  EXPECT_EQ(row.items[1].fontTenths, 105);  // the file's font
  EXPECT_EQ(row.items[1].face, CString("ＭＳ 明朝"));
  const PrintTemplateItem& title = t->FindBlock("title")->items[0];
  EXPECT_EQ(title.fontTenths, 140);  // the block's own font
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.text, CString("計算書"));
  // The folder may be given with a Windows separator at its end.
  EXPECT_NE(LoadPrintTemplate(TALUSK_TEST_DATA "/print\\", "SampleY.gfm", &error), nullptr) << error.str();
}

// Every shipped form template reads, and none names the forces the other way
// round: S is the resisting force (抵抗力) and T the driving force (滑動力),
// as the search lists and Fs = ΣS / ΣT have them (the stage-1 tables, the
// stage-4 list and the non-frame report once swapped the names).
TEST(PrintJob, EveryShippedTemplateReadsAndNamesTheForcesOneWay) {
  const std::string folder = (plat::ExecutableFolder() + "PrnFiles/").str();
  // Anywhere in a text; the table heads "滑動力 S" and "抵抗力 T" as whole texts
  // (a member's own resistance, "補強材の抵抗力 T", is another T).
  const char* const swapped[] = {"滑動力 ΣS", "抵抗力 ΣT", "ΣS : 滑動力", "ΣS : 地震時の滑動力",
                                 "ΣT : 抵抗力", "ΣT : 地震時の抵抗力", "(ΣT + ΣTr/SH) / ΣS"};
  const char* const swappedHeads[] = {"滑動力 S", "抵抗力 T"};
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".gfm") continue;
    ++files;
    CString error;
    auto t = LoadPrintTemplate(CString(folder), CString(entry.path().filename().string()), &error);
    ASSERT_NE(t, nullptr) << error.str();
    for (const PrintTemplateBlock& b : t->blocks)
      for (const PrintTemplateItem& it : b.items) {
        for (const char* bad : swapped)
          EXPECT_EQ(it.text.str().find(bad), std::string::npos)
              << entry.path().filename() << " block " << b.name.str() << ": " << it.text.str();
        for (const char* bad : swappedHeads)
          EXPECT_NE(it.text.str(), bad) << entry.path().filename() << " block " << b.name.str();
      }
  }
  EXPECT_GT(files, 150);
}

TEST(PrintJob, TheShippedLineSpacingFormIsBesideTheProgram) {
  CString error;
  auto t = LoadPrintTemplate(plat::ExecutableFolder() + "PrnFiles/", "Gyokan.gfm", &error);
  ASSERT_NE(t, nullptr) << error.str();
  // Block "n" is a gap of n lines of 360 twips.
  for (int n : {0, 1, 2, 5, 20}) {
    ASSERT_NE(t->FindBlock(std::to_string(n)), nullptr) << n;
    EXPECT_EQ(t->FindBlock(std::to_string(n))->height, 360 * n);
  }
}

TEST(PrintJob, DrawsAPageAndGivesEachFrameItsContext) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  print.SetPrintPageNum(1);
  print.SetSoejiFlag(1);
  CStringArray slots = Slots(30);
  print.SetStart(&slots, kForms);
  slots.SetAt(1, "安定計算");
  print.SetPage("Sample.gfm", 1, "title");
  print.SetPage("Sample.gfm", 1, "figure");
  print.SetPage("Sample.gfm", 1, "mark");
  print.SetEnd();

  CRecordingDC dc;
  print.DrawPage(&dc, 1, 1);
  EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
  std::vector<std::string> texts;
  for (const auto& op : dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text.str());
  // Title, slot, figure caption, the marked-up text in runs, the page number.
  const std::vector<std::string> expected = {"計算書", "安定計算", "断面図", "Fs", "a", " = 1.20 (kN/m", "2", ")", "- 1 -"};
  EXPECT_EQ(texts, expected);
  const auto title = dc.OpsOf(DrawOp::Kind::Text)[0];
  EXPECT_EQ(title.pts[0], CPoint(1134, -850 - 120));
  EXPECT_EQ(title.font.height, -280);  // 14 points of 20 twips
  EXPECT_EQ(title.font.weight, FW_BOLD);
  // The subscript is lower than its base and smaller.
  const auto base = dc.OpsOf(DrawOp::Kind::Text)[3];
  const auto sub = dc.OpsOf(DrawOp::Kind::Text)[4];
  EXPECT_LT(sub.pts[0].y, base.pts[0].y);
  EXPECT_LT(-sub.font.height, -base.font.height);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Rectangle).size(), 1u);

  // The figure hook: one context per frame in order, clipped to it, then
  // restored.
  ASSERT_EQ(print.GetGraphList().size(), 1u);
  dc.SetMapMode(MM_LOMETRIC);
  CDC* g = print.GetGraphDC(&dc);
  ASSERT_EQ(g, &dc);
  EXPECT_EQ(g->GetMapMode(), MM_TWIPS);
  EXPECT_TRUE(g->HasClip());
  CRect frame = print.GetGraphList()[0].rect;
  frame.NormalizeRect();
  EXPECT_EQ(g->GetClipRect(), frame);
  print.DeleteGraphDC();
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
  EXPECT_FALSE(dc.HasClip());
  print.OnPrintEnd(&dc);
  print.EndPrinting();
  EXPECT_EQ(print.GetPageCount(), 0);
}

namespace {
// The texts a page of one slot draws on a printer of dpi dots an inch: the
// slot at (2000, -1000) with its field width, alignment and size.
std::vector<DrawOp> SlotTexts(const char* text, int field, int align, int tenths, bool subscripts = false,
                              int dpi = 1200) {
  PrintPage page;
  page.subscripts = subscripts;
  PlacedBlock block;
  PlacedItem it;
  it.kind = PlacedItem::SLOT;
  it.text = text;
  it.x1 = 2000;
  it.y1 = -1000;
  it.x2 = field;
  it.align = align;
  it.fontTenths = tenths;
  block.items.push_back(it);
  page.blocks.push_back(block);
  CRecordingDC dc;
  dc.SetDeviceCaps(LOGPIXELSX, dpi);
  dc.SetDeviceCaps(LOGPIXELSY, dpi);
  DrawPrintPage(&dc, page);
  return dc.OpsOf(DrawOp::Kind::Text);
}
}  // namespace

// No text of a page is set under 6.5 points: on a 1200-dpi page a 9-point
// text too wide for its field stops at 6.6 points (not at half, 4.5), a
// 12-point one too (not at half, 6), a 7-point text's index at 6.6 points
// (not at 7 tenths, 4.9); a form's own font under 6.5 points is kept. 6.6,
// not 6.5: a device sets whole pixels, and 6.5 points come out at 6.48 on a
// 1200-dpi page (108.33 pixels set as 108).
TEST(PrintPageDrawing, NoTextIsSetUnderSixAndAHalfPoints) {
  const struct {
    const char* text;
    int tenths, field;
    bool subscripts;
    std::vector<int> drawn;  // tenths of each run as drawn
  } cases[] = {
      {"0123456789012345678901234567890123456789", 90, 1000, false, {66}},
      {"0123456789012345678901234567890123456789", 120, 1000, false, {66}},
      {"(kN/m{^2})", 70, 0, true, {70, 66, 70}},
      {"(kN/m{^2})", 100, 0, true, {100, 70, 100}},
      {"0123456789012345678901234567890123456789", 40, 1000, false, {40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.tenths));
    std::vector<int> drawn;
    for (const DrawOp& op : SlotTexts(c.text, c.field, 0, c.tenths, c.subscripts)) drawn.push_back(-op.font.height / 2);
    EXPECT_EQ(drawn, c.drawn);
  }
}

// The least size is 6.5 points rounded up to whole pixels of the device,
// at every resolution: asked in tenths of a point at or just above that
// many pixels (tenths × dpi / 720), so that a device setting the nearest
// whole pixel sets no fewer. By hand: 6.5 points are 6.5, 8.67, 18.06,
// 27.08, 54.17 and 108.33 pixels at 72, 96, 200, 300, 600 and 1200 dpi, up
// to 7, 9, 19, 28, 55 and 109; the least tenths giving as many are 70, 68,
// 69, 68, 66 and 66 (6.6 points at 1200 dpi are 110 pixels; 6.5 would be
// 108.33, set as 108: 6.48 points).
TEST(PrintPageDrawing, TheLeastSizeIsSixAndAHalfPointsRoundedUpToWholePixels) {
  const struct {
    int dpi, tenths, pixels;  // asked; set at the nearest whole pixel
  } cases[] = {{72, 70, 7}, {96, 68, 9}, {200, 69, 19}, {300, 68, 28}, {600, 66, 55}, {1200, 66, 110}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi");
    // A 9-point text far too wide for its field, and a 7-point index.
    const auto fitted = SlotTexts("0123456789012345678901234567890123456789", 1000, 0, 90, false, c.dpi);
    const auto index = SlotTexts("(kN/m{^2})", 0, 0, 70, true, c.dpi);
    ASSERT_EQ(fitted.size(), 1u);
    ASSERT_EQ(index.size(), 3u);
    for (const DrawOp& op : {fitted[0], index[1]}) {
      const int twips = -op.font.height;
      EXPECT_EQ(twips, c.tenths * 2);
      const double exact = twips * c.dpi / 1440.0;
      const long set = std::lround(exact);
      EXPECT_EQ(set, c.pixels);
      EXPECT_GE(set * 72.0 / c.dpi, 6.5);
      // Rounded up: no whole pixel count at or above 6.5 points is skipped
      // for one below it, whichever way the device rounds.
      EXPECT_GE(exact, std::ceil(6.5 * c.dpi / 72.0));
    }
  }
}

// A text wider than its field is set smaller until it fits, down to half its
// size, and keeps the middle of its line; texts that fit and texts without a
// field width are drawn as they are. The measures are the plain device
// context's: half the height per Shift-JIS byte, a point 20 twips, so at
// 10 points a byte is 100 twips wide.
TEST(PrintPageDrawing, ATextWiderThanItsFieldIsSetSmallerToFit) {
  const struct {
    const char* text;
    int field, align;
    int tenths, x, y;  // as drawn
  } cases[] = {
      // 3 bytes, 300 of 1000: as it is, centred.
      {"D19", 1000, 1, 100, 2000 + 500 - 150, -1000},
      // 13 bytes, 1300: 10 pt × 1000 / 1300 = 7.6 pt, 988 wide; 24 twips lower.
      {"ネジ節(SD345)", 1000, 1, 76, 2000 + 500 - 494, -1024},
      // 17 bytes, 1700: 10 pt × 1000 / 1700 = 5.8 pt would be under the
      // floor: 6.6 pt, 1122 wide (the field too narrow for it), 34 twips lower.
      {"ネジ節棒鋼(SD345)", 1000, 1, 66, 2000 + 500 - 561, -1034},
      {"ネジ節棒鋼(SD345)", 1000, 2, 66, 2000 + 1000 - 1122, -1034},
      // 40 bytes: no smaller than the floor (2640 wide, left as it is past the field).
      {"0123456789012345678901234567890123456789", 1000, 0, 66, 2000, -1034},
      // No field width: no limit.
      {"0123456789012345678901234567890123456789", 0, 0, 100, 2000, -1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.field));
    const auto texts = SlotTexts(c.text, c.field, c.align, 100);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, -c.tenths * 2);
    EXPECT_EQ(texts[0].pts[0], CPoint(c.x, c.y));
  }
}
