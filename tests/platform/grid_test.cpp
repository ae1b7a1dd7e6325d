// The spreadsheet grid without a display: number, check, button, combo and
// text cells as a person types, clicks and chooses; leaving a cell and its
// cancel; copy, cut and paste through the clipboard in CP932; the cell
// pointer with blocks, whole columns and rows; layout and painting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/cp932.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "tests/support/grid_dialog.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace testgrid;

namespace {
struct Headless {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
};

// Runs the test dialog modally with the script, then cancels it.
void WithGrid(const std::function<void(GridDriver&, GridDlg&)>& script, GridDlg* keep = nullptr) {
  Headless env;
  GridDlg own;
  GridDlg& dlg = keep ? *keep : own;
  env.desktop->ScriptDialog(IDD_GRID, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), IDC_GRID);
    dlg.log.clear();
    script(g, dlg);
    d.Cancel();
  });
  dlg.DoModal();
}
}  // namespace

TEST(Grid, TheTemplateGivesSizeHeadingsAndColumnTypes) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    CSpreadSheet60& s = *g.Grid();
    ASSERT_EQ(&s, &dlg.grid);  // the member took the template's place
    EXPECT_EQ(s.GetMaxCols(), 6);
    EXPECT_EQ(s.GetMaxRows(), 20);
    EXPECT_EQ(s.GetColHeaderRows(), 2);
    EXPECT_EQ(g.Text(COL_X, GRID_HEADER), "座標 (m)");
    EXPECT_EQ(g.Text(COL_X, 0), "座標 (m)");  // row 0 is the first heading row
    EXPECT_EQ(g.Text(COL_Y, -999), "Y座標");
    EXPECT_EQ(g.Text(0, 7), "7");  // row numbers in the row headings
    EXPECT_EQ(g.Text(0, 0), "No.");
    long ac, ar, nc, nr;
    ASSERT_TRUE(s.GetCellSpan(COL_Y, GRID_HEADER, &ac, &ar, &nc, &nr));
    EXPECT_EQ(ac, COL_X);
    EXPECT_EQ(nc, 2);
    ASSERT_TRUE(s.GetCellSpan(COL_NOTE, -999, &ac, &ar, &nc, &nr));  // joined down both heading rows
    EXPECT_EQ(ar, GRID_HEADER);
    EXPECT_FALSE(s.GetCellSpan(COL_X, -999, &ac, &ar, &nc, &nr));
    s.SetCol(COL_Y);
    s.SetRow(5);
    EXPECT_EQ(s.GetCellType(), GRID_TYPE_NUMBER);
    EXPECT_EQ(s.GetTypeNumberDecPlaces(), 3);
    s.SetCol(COL_NOTE);
    EXPECT_EQ(s.GetTypeMaxEditLen(), 40);
    EXPECT_EQ(s.ViewCell(COL_X, 1).hAlign, GRID_ALIGN_RIGHT);  // numbers stand right
    EXPECT_EQ(s.ViewCell(COL_NOTE, 1).hAlign, GRID_ALIGN_LEFT);
  });
}

TEST(Grid, NumberCellsShowTheirDecimalsAndRefuseWhatIsNotANumberInRange) {
  // Each typed text, what the cell then shows (it started at "1.000") and the error.
  struct Case {
    const char* typed;
    bool accepted;
    const char* shown;
    short error;
  } cases[] = {
      {"2.5", true, "2.500", 0},
      {"-12.3456", true, "-12.346", 0},  // rounded to the cell's three decimals
      {" 7 ", true, "7.000", 0},
      {"", true, "", 0},  // empty: no value
      {"1000.0001", false, "1.000", GRID_ERR_RANGE},
      {"-1001", false, "1.000", GRID_ERR_RANGE},
      {"abc", false, "1.000", GRID_ERR_NOT_NUMBER},
      {"1,234", false, "1.000", GRID_ERR_NOT_NUMBER},
      {"１２３", false, "1.000", GRID_ERR_NOT_NUMBER},
      {"1.2.3", false, "1.000", GRID_ERR_NOT_NUMBER},
      {"1e3", false, "1.000", GRID_ERR_NOT_NUMBER},
  };
  for (const Case& c : cases) {
    WithGrid([&](GridDriver& g, GridDlg& dlg) {
      CSpreadSheet60& s = *g.Grid();
      s.SetCol(COL_X);
      s.SetRow(3);
      s.SetText("1");
      EXPECT_EQ(s.GetText(), "1.000");
      dlg.log.clear();
      EXPECT_EQ(g.Type(COL_X, 3, c.typed), c.accepted) << c.typed;
      EXPECT_EQ(g.Text(COL_X, 3), c.shown) << c.typed;
      const bool changed = c.accepted && CString(c.shown) != "1.000";
      std::vector<std::string> want = {"LeaveCell(1,1,1,3)", "LeaveRow(1,3)", "EditMode(1,3,1,0)"};
      if (!c.accepted) want.push_back("EditError(1,3," + std::to_string(c.error) + ")");
      want.push_back(std::string("EditMode(1,3,0,") + (changed ? "1)" : "0)"));
      if (changed) want.push_back("Change(1,3)");
      EXPECT_EQ(dlg.log, want) << c.typed;
    });
  }
}

TEST(Grid, ProgramWrittenNumbersTakeTheCellsDecimals) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    s.SetRow(2);
    s.SetCol(COL_Y);
    s.SetText("2.5");
    EXPECT_EQ(s.GetText(), "2.500");
    s.SetText("");
    EXPECT_EQ(s.GetText(), "");
    s.SetText("－");  // a program may write a dash into a number cell
    EXPECT_EQ(s.GetText(), "－");
    // Decimals of a whole column (row -1) apply to every row of it.
    s.SetCol(COL_Y);
    s.SetRow(GRID_ALL);
    s.SetTypeNumberDecPlaces(1);
    s.SetRow(9);
    s.SetText("3.14159");
    EXPECT_EQ(s.GetText(), "3.1");
  });
}

namespace {
// Makes COL_Y a price column: whole numbers 0..9999999 shown with thousands separators.
void MakeSeparatedPriceColumn(CSpreadSheet60& s) {
  s.SetCol(COL_Y);
  s.SetRow(GRID_ALL);
  s.SetTypeNumberDecPlaces(0);
  s.SetTypeNumberMin(0);
  s.SetTypeNumberMax(9999999);
  s.SetTypeNumberShowSep(TRUE);
}
}  // namespace

TEST(Grid, SeparatedNumberCellsShowGroupsAndKeepThePlainNumber) {
  // Each typed text; what the cell then holds (it started at "500") and shows; the error.
  struct Case {
    const char* typed;
    bool accepted;
    const char* text;
    const char* shown;
    short error;
  } cases[] = {
      {"1,234", true, "1234", "1,234", 0},
      {"12,300", true, "12300", "12,300", 0},
      {"1234567", true, "1234567", "1,234,567", 0},
      {"9,999,999", true, "9999999", "9,999,999", 0},
      {"999", true, "999", "999", 0},
      {"", true, "", "", 0},  // emptied: no value
      // Every separator is dropped before the number is read, wherever it stands.
      {"1,,2", true, "12", "12", 0},
      {",5", true, "5", "5", 0},
      {"1,234.4", true, "1234", "1,234", 0},  // no decimals: rounded
      {"10,000,000", false, "500", "500", GRID_ERR_RANGE},
      {"-1", false, "500", "500", GRID_ERR_RANGE},
      {",", false, "500", "500", GRID_ERR_NOT_NUMBER},
      {"1.2,3", false, "500", "500", GRID_ERR_NOT_NUMBER},  // a comma after the point is no separator
      {"12 300", false, "500", "500", GRID_ERR_NOT_NUMBER},
      {"１２,３００", false, "500", "500", GRID_ERR_NOT_NUMBER},
  };
  for (const Case& c : cases) {
    WithGrid([&](GridDriver& g, GridDlg& dlg) {
      CSpreadSheet60& s = *g.Grid();
      MakeSeparatedPriceColumn(s);
      s.SetRow(4);
      s.SetText("500");
      dlg.log.clear();
      EXPECT_EQ(g.Type(COL_Y, 4, c.typed), c.accepted) << c.typed;
      EXPECT_EQ(g.Text(COL_Y, 4), c.text) << c.typed;
      EXPECT_EQ(s.ViewCell(COL_Y, 4).text, c.shown) << c.typed;
      const std::string refusal = "EditError(2,4," + std::to_string(c.error) + ")";
      const bool told = std::find(dlg.log.begin(), dlg.log.end(), refusal) != dlg.log.end();
      EXPECT_EQ(told, !c.accepted) << c.typed;
    });
  }
}

TEST(Grid, SeparatedNumberCellsTakeProgramWritesAndPastesWithOrWithoutSeparators) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    MakeSeparatedPriceColumn(s);
    EXPECT_TRUE(s.GetTypeNumberShowSep());
    s.SetRow(1);
    s.SetText("24600");
    EXPECT_EQ(s.GetText(), "24600");
    EXPECT_EQ(s.ViewCell(COL_Y, 1).text, "24,600");
    s.SetRow(2);
    s.SetText("12,300");  // written with a separator: kept as the plain number
    EXPECT_EQ(s.GetText(), "12300");
    EXPECT_EQ(s.ViewCell(COL_Y, 2).text, "12,300");
    s.SetRow(3);
    s.SetText("－");  // a text that is no number is shown as written
    EXPECT_EQ(s.ViewCell(COL_Y, 3).text, "－");
    // Pasted cells pass the same check as typed ones.
    ASSERT_TRUE(g.MoveTo(COL_Y, 5));
    ASSERT_TRUE(g.Paste("3,000\r\n4000\r\n5,,000,000,0\r\n"));
    EXPECT_EQ(g.Text(COL_Y, 5), "3000");
    EXPECT_EQ(s.ViewCell(COL_Y, 6).text, "4,000");
    EXPECT_EQ(g.Text(COL_Y, 7), "");  // 50000000 is out of range: refused
    // Copy gives the plain numbers.
    ASSERT_TRUE(g.SelectBlock(COL_Y, 1, COL_Y, 2));
    ASSERT_TRUE(g.Copy());
    EXPECT_EQ(plat::ClipboardText(), "24600\r\n12300\r\n");
    // With decimals and a sign the whole part alone is grouped; a cell without
    // separators still refuses a comma.
    s.SetCol(COL_X);
    s.SetRow(1);
    s.SetTypeNumberShowSep(TRUE);
    s.SetText("-1234.5");
    EXPECT_EQ(s.ViewCell(COL_X, 1).text, "-1,234.500");
    EXPECT_EQ(s.ViewCell(COL_X, 2).text, "");
    EXPECT_FALSE(g.Type(COL_X, 3, "1,234"));
  });
}

TEST(Grid, LeaveCellCancelKeepsTheActiveCellOrLetsTheHandlerRedirect) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    dlg.lastRow = 4;
    EXPECT_TRUE(g.MoveTo(2, 4));
    EXPECT_FALSE(g.MoveTo(2, 5));  // refused by the handler
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ActiveRow(), 4);
    EXPECT_FALSE(g.Type(1, 6, "5"));  // a refused move types nothing
    EXPECT_EQ(g.Text(1, 6), "");
    EXPECT_FALSE(g.Key(VK_DOWN));
    EXPECT_EQ(g.ActiveRow(), 4);
    // A handler that moves the cell itself and cancels: the cell it chose stays.
    dlg.grid.Events().leaveCell = [&dlg](long, long, long, long nr, BOOL* cancel) {
      dlg.grid.SetActiveCell(3, nr);
      *cancel = TRUE;
    };
    EXPECT_FALSE(g.MoveTo(1, 7));
    EXPECT_EQ(g.ActiveCol(), 3);
    EXPECT_EQ(g.ActiveRow(), 7);
  });
}

TEST(Grid, ChecksButtonsAndCombosReportAsTheirTypesSay) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    CSpreadSheet60& s = *g.Grid();
    EXPECT_TRUE(g.Click(COL_USE, 2));
    EXPECT_EQ(g.Text(COL_USE, 2), "1");
    EXPECT_TRUE(g.Click(COL_USE, 2));
    EXPECT_EQ(g.Text(COL_USE, 2), "0");
    EXPECT_TRUE(g.Click(COL_STYLE, 2));
    EXPECT_TRUE(g.Choose(COL_STRENGTH, 2, 1));
    EXPECT_EQ(g.Text(COL_STRENGTH, 2), "Ｃφ指定");
    s.SetCol(COL_STRENGTH);
    s.SetRow(2);
    EXPECT_EQ(s.GetTypeComboBoxCurSel(), 1);
    EXPECT_FALSE(g.Choose(COL_STRENGTH, 2, 3));  // no such item
    EXPECT_EQ(dlg.log, (std::vector<std::string>{
                           "LeaveCell(1,1,5,2)", "LeaveRow(1,2)", "Click(5,2)", "ButtonClicked(5,2,1)",
                           "Click(5,2)", "ButtonClicked(5,2,0)",
                           "LeaveCell(5,2,3,2)", "Click(3,2)", "ButtonClicked(3,2,0)",
                           "LeaveCell(3,2,4,2)", "ComboSelChange(4,2)", "Change(4,2)"}));
    // A locked check box does not toggle; a check, button or combo cell cannot be typed into.
    s.SetCol(COL_USE);
    s.SetRow(3);
    s.SetLock(TRUE);
    EXPECT_TRUE(g.Click(COL_USE, 3));
    EXPECT_EQ(g.Text(COL_USE, 3), "");
    EXPECT_FALSE(g.Type(COL_USE, 4, "1"));
    EXPECT_FALSE(g.Type(COL_STYLE, 4, "x"));
    EXPECT_FALSE(g.Type(COL_STRENGTH, 4, "土層"));
    // The program writes a combo cell by item text or by index.
    s.SetCol(COL_STRENGTH);
    s.SetRow(5);
    s.SetText("C=0");
    EXPECT_EQ(s.GetTypeComboBoxCurSel(), 2);
    s.SetTypeComboBoxCurSel(0);
    EXPECT_EQ(s.GetText(), "土層");
    s.SetTypeComboBoxCurSel(9);
    EXPECT_EQ(s.GetText(), "");
    EXPECT_EQ(s.GetTypeComboBoxCurSel(), -1);
  });
}

TEST(Grid, HeadingClicksReportTheHeadingRowsAndDoNotMove) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    EXPECT_TRUE(g.Click(3, GRID_HEADER));
    EXPECT_TRUE(g.Click(2, -999));
    EXPECT_TRUE(g.Click(0, 4));
    EXPECT_FALSE(g.Click(2, -998));  // the grid has two heading rows
    EXPECT_TRUE(g.DoubleClick(2, 6));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"Click(3,0)", "Click(2,-999)", "Click(0,4)", "LeaveCell(1,1,2,6)",
                                                 "LeaveRow(1,6)", "Click(2,6)", "DblClick(2,6)"}));
  });
}

TEST(Grid, TextCellsKeepFortyCharactersThatCp932CanHold) {
  WithGrid([](GridDriver& g, GridDlg&) {
    const CString fortyFive = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりる";
    EXPECT_TRUE(g.Type(COL_NOTE, 1, fortyFive));
    // 40 characters: five rows of the kana table, then やゆよらり.
    EXPECT_EQ(g.Text(COL_NOTE, 1), "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらり");
    EXPECT_TRUE(g.Type(COL_NOTE, 2, "法面①㎡ 😀"));
    EXPECT_EQ(g.Text(COL_NOTE, 2), "法面①㎡ ？");
  });
}

TEST(Grid, CopyOfABlockPastedElsewhereGivesTheSameTexts) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    CSpreadSheet60& s = *g.Grid();
    ASSERT_TRUE(g.Type(COL_X, 1, "1.5"));
    ASSERT_TRUE(g.Type(COL_Y, 1, "-2"));
    ASSERT_TRUE(g.Type(COL_X, 2, "3.25"));
    ASSERT_TRUE(g.Type(COL_NOTE, 1, "法肩"));
    ASSERT_TRUE(g.SelectBlock(COL_X, 1, COL_Y, 2));
    ASSERT_TRUE(g.Copy());
    // On the clipboard: tab-separated cells, CRLF lines, CP932 bytes.
    EXPECT_EQ(plat::Ui().ClipboardBytes(), "1.500\t-2.000\r\n3.250\t\r\n");
    long c1, r1, c2, r2;
    s.GetSelection(0, &c1, &r1, &c2, &r2);
    EXPECT_EQ((std::vector<long>{c1, r1, c2, r2}), (std::vector<long>{1, 1, 2, 2}));
    ASSERT_TRUE(g.MoveTo(COL_X, 10));
    dlg.log.clear();
    ASSERT_TRUE(g.Key('V', 2));
    for (long r : {0L, 1L})
      for (long c : {COL_X, COL_Y}) EXPECT_EQ(g.Text(c, 10 + r), g.Text(c, 1 + r));
    // Each cell written is reported as typed cells are; the empty one did not change.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"KeyDown(86,2)", "Change(1,10)", "Change(2,10)", "Change(1,11)"}));
    // Japanese text goes out as CP932 and comes back.
    ASSERT_TRUE(g.SelectBlock(COL_NOTE, 1, COL_NOTE, 1));
    ASSERT_TRUE(g.Copy());
    EXPECT_EQ(plat::Ui().ClipboardBytes(), Utf8ToCp932("法肩") + "\r\n");
    ASSERT_TRUE(g.MoveTo(COL_NOTE, 20));
    ASSERT_TRUE(g.Key('V', 2));
    EXPECT_EQ(g.Text(COL_NOTE, 20), "法肩");
  });
}

TEST(Grid, PasteStopsAtTheTablesEdgeAndRefusesCellByCell) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    CSpreadSheet60& s = *g.Grid();
    s.SetCol(COL_Y);
    s.SetRow(20);
    s.SetLock(TRUE);
    ASSERT_TRUE(g.MoveTo(COL_X, 19));
    dlg.log.clear();
    // Three lines of eight cells from another program onto the last two rows.
    ASSERT_TRUE(g.Paste("12.5\t1,234\tB\t土層\t1\tok\textra\tmore\n"
                        "abc\t7\tB\tnone\tyes\t備考\n"
                        "99\t99\t99\t99\t99\t99\n"));
    EXPECT_EQ(g.Text(COL_X, 19), "12.500");
    EXPECT_EQ(g.Text(COL_Y, 19), "");         // "1,234" refused
    EXPECT_EQ(g.Text(COL_STYLE, 19), "");     // a button takes no text
    EXPECT_EQ(g.Text(COL_STRENGTH, 19), "土層");
    EXPECT_EQ(g.Text(COL_USE, 19), "1");
    EXPECT_EQ(g.Text(COL_NOTE, 19), "ok");
    EXPECT_EQ(g.Text(COL_X, 20), "");         // "abc" refused
    EXPECT_EQ(g.Text(COL_Y, 20), "");         // locked
    EXPECT_EQ(g.Text(COL_STRENGTH, 20), "");  // not an item
    EXPECT_EQ(g.Text(COL_USE, 20), "");       // a check box takes 1 or 0
    EXPECT_EQ(g.Text(COL_NOTE, 20), "備考");
    EXPECT_EQ(s.GetMaxRows(), 20);  // the table did not grow
    EXPECT_EQ(s.GetMaxCols(), 6);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{
                           "KeyDown(86,2)", "EditError(2,19,1)", "EditError(3,19,3)", "EditError(1,20,1)",
                           "EditError(2,20,3)", "EditError(3,20,3)", "EditError(4,20,1)", "EditError(5,20,1)",
                           "Change(1,19)", "Change(4,19)", "Change(5,19)", "Change(6,19)", "Change(6,20)"}));
  });
}

TEST(Grid, CutEmptiesTheUnlockedCellsOfTheBlock) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    CSpreadSheet60& s = *g.Grid();
    for (long r = 1; r <= 2; ++r)
      for (long c = COL_X; c <= COL_Y; ++c) ASSERT_TRUE(g.Type(c, r, "4"));
    s.SetCol(COL_Y);
    s.SetRow(2);
    s.SetLock(TRUE);
    ASSERT_TRUE(g.SelectBlock(COL_X, 1, COL_Y, 2));
    dlg.log.clear();
    ASSERT_TRUE(g.Cut());
    EXPECT_EQ(plat::ClipboardText(), "4.000\t4.000\r\n4.000\t4.000\r\n");
    EXPECT_EQ(g.Text(COL_X, 1), "");
    EXPECT_EQ(g.Text(COL_Y, 2), "4.000");
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"KeyDown(88,2)", "Change(1,1)", "Change(2,1)", "Change(1,2)"}));
  });
}

TEST(Grid, ThePointerWritesCellsBlocksColumnsAndRows) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    // Block mode: every cell of the block; afterwards single cells again.
    s.SetCol(2);
    s.SetRow(3);
    s.SetCol2(1);
    s.SetRow2(2);
    s.SetBlockMode(TRUE);
    s.SetBackColor(RGB(255, 255, 192));
    s.SetBlockMode(FALSE);
    for (long r = 1; r <= 4; ++r)
      for (long c = 1; c <= 3; ++c)
        EXPECT_EQ(s.ViewCell(c, r).back, (r >= 2 && r <= 3 && c <= 2) ? RGB(255, 255, 192) : RGB(255, 255, 255)) << c << r;
    // A row or column write takes back its cells' own setting of the
    // property; then a cell's own format wins over its row's, a row's over its column's.
    s.SetCol(1);
    s.SetRow(5);
    s.SetForeColor(RGB(255, 0, 0));
    s.SetCol(GRID_ALL);
    s.SetForeColor(RGB(0, 0, 255));
    EXPECT_EQ(s.ViewCell(1, 5).fore, RGB(0, 0, 255));
    EXPECT_EQ(s.ViewCell(3, 5).fore, RGB(0, 0, 255));
    s.SetCol(1);
    s.SetRow(GRID_ALL);
    s.SetForeColor(RGB(0, 128, 0));
    EXPECT_EQ(s.ViewCell(1, 5).fore, RGB(0, 0, 255));  // the row's colour wins over the column's
    EXPECT_EQ(s.ViewCell(1, 6).fore, RGB(0, 128, 0));
    s.SetRow(5);
    s.SetForeColor(RGB(255, 0, 0));
    EXPECT_EQ(s.ViewCell(1, 5).fore, RGB(255, 0, 0));
    // Locks of a whole column; a text into every cell of a column.
    s.SetCol(COL_NOTE);
    s.SetRow(GRID_ALL);
    s.SetLock(TRUE);
    EXPECT_FALSE(g.Type(COL_NOTE, 8, "x"));
    s.SetText("同じ");
    EXPECT_EQ(g.Text(COL_NOTE, 1), "同じ");
    EXPECT_EQ(g.Text(COL_NOTE, 20), "同じ");
    // Heading colours: the grid's, unless set on a heading cell.
    s.SetShadowColor(RGB(0, 180, 0));
    s.SetShadowText(RGB(255, 255, 255));
    EXPECT_EQ(s.ViewCell(1, GRID_HEADER).back, RGB(0, 180, 0));
    EXPECT_EQ(s.ViewCell(1, GRID_HEADER).fore, RGB(255, 255, 255));
    // A block of texts in one write, tab-separated.
    s.SetCol(COL_X);
    s.SetRow(12);
    s.SetCol2(COL_Y);
    s.SetRow2(13);
    s.SetBlockMode(TRUE);
    s.SetClip("1\t2\r\n3\t4\r\n5\t6");
    s.SetBlockMode(FALSE);
    EXPECT_EQ(g.Text(COL_Y, 13), "4.000");
    EXPECT_EQ(g.Text(COL_X, 14), "");  // the block ends at row 13
  });
}

TEST(Grid, InsertedAndDeletedRowsKeepTheRowCount) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    for (long r = 1; r <= 20; ++r) {
      s.SetCol(COL_NOTE);
      s.SetRow(r);
      s.SetText(Format("r%ld", r));
    }
    s.InsertRows(3, 2);
    EXPECT_EQ(s.GetMaxRows(), 20);
    EXPECT_EQ(g.Text(COL_NOTE, 2), "r2");
    EXPECT_EQ(g.Text(COL_NOTE, 3), "");
    EXPECT_EQ(g.Text(COL_NOTE, 5), "r3");
    EXPECT_EQ(g.Text(COL_NOTE, 20), "r18");  // r19, r20 dropped off the end
    s.SetCol(COL_X);
    s.SetRow(3);
    EXPECT_EQ(s.GetCellType(), GRID_TYPE_NUMBER);  // new rows take the column's format
    s.DeleteRows(1, 4);
    EXPECT_EQ(s.GetMaxRows(), 20);
    EXPECT_EQ(g.Text(COL_NOTE, 1), "r3");
    EXPECT_EQ(g.Text(COL_NOTE, 16), "r18");
    EXPECT_EQ(g.Text(COL_NOTE, 17), "");
    s.SetMaxRows(3);
    EXPECT_EQ(g.Text(COL_NOTE, 4), "");
    EXPECT_FALSE(g.MoveTo(1, 4));
    s.SetMaxRows(5);
    EXPECT_EQ(g.Text(COL_NOTE, 4), "");
  });
}

TEST(Grid, ArrowsSkipHiddenRowsAndColumns) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    s.SetRow(2);
    s.SetRowHidden(TRUE);
    s.SetCol(2);
    s.SetColHidden(TRUE);
    EXPECT_TRUE(g.Key(VK_DOWN));
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_TRUE(g.Key(VK_RIGHT));
    EXPECT_EQ(g.ActiveCol(), 3);
    EXPECT_EQ(s.RowHeightPixels(2), 0);
    EXPECT_EQ(s.ColWidthPixels(2), 0);
    EXPECT_TRUE(s.IsRowHidden(2));
  });
}

TEST(Grid, KeyHandlersCanSwallowKeys) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    dlg.grid.Events().keyDown = [](short* key, short) {
      if (*key == VK_DOWN) *key = 0;
    };
    EXPECT_TRUE(g.Key(VK_DOWN));
    EXPECT_EQ(g.ActiveRow(), 1);
  });
}

TEST(Grid, WholeRowSelectionModeAllowsNoEditing) {
  WithGrid([](GridDriver& g, GridDlg&) {
    CSpreadSheet60& s = *g.Grid();
    s.SetOperationMode(GRID_OP_SINGLE);
    EXPECT_FALSE(g.Type(COL_NOTE, 4, "x"));
    EXPECT_EQ(g.ActiveRow(), 4);
    long c1, r1, c2, r2;
    s.GetSelection(0, &c1, &r1, &c2, &r2);
    EXPECT_EQ((std::vector<long>{c1, r1, c2, r2}), (std::vector<long>{GRID_ALL, 4, GRID_ALL, 4}));
    EXPECT_TRUE(g.Click(COL_USE, 5));
    EXPECT_EQ(g.Text(COL_USE, 5), "");  // nothing toggles
  });
}

TEST(Grid, BlockSelectionReportsItsCorners) {
  WithGrid([](GridDriver& g, GridDlg& dlg) {
    EXPECT_TRUE(g.SelectBlock(5, 7, 2, 3));
    long c1, r1, c2, r2;
    g.Grid()->GetSelection(0, &c1, &r1, &c2, &r2);
    EXPECT_EQ((std::vector<long>{c1, r1, c2, r2}), (std::vector<long>{5, 7, 2, 3}));
    EXPECT_EQ(g.ActiveCol(), 5);
    EXPECT_EQ(g.ActiveRow(), 7);
    EXPECT_EQ(dlg.log.back(), "BlockSelected(5,7,2,3)");
    // Without a block the selection is the active cell.
    EXPECT_TRUE(g.MoveTo(1, 2));
    g.Grid()->GetSelection(0, &c1, &r1, &c2, &r2);
    EXPECT_EQ((std::vector<long>{c1, r1, c2, r2}), (std::vector<long>{1, 2, 1, 2}));
  });
}

TEST(Grid, PaintingOffHoldsTheDisplayUntilItComesBack) {
  struct Counter : WindowPeer {
    int changes = 0, redraws = 0;
    void Changed(CWnd&, Change what) override { what == Change::Redraw ? ++redraws : ++changes; }
  };
  CSpreadSheet60 s;
  s.SetMaxCols(3);
  s.SetMaxRows(100);
  Counter peer;
  s.SetPeer(&peer);
  s.SetReDraw(FALSE);
  for (long r = 1; r <= 100; ++r) {
    s.SetRow(r);
    s.SetCol(1);
    s.SetText("x");
  }
  EXPECT_EQ(peer.changes, 0);
  s.SetReDraw(TRUE);
  EXPECT_EQ(peer.redraws, 1);
  s.SetText("y");
  EXPECT_EQ(peer.changes, 1);
  s.SetPeer(nullptr);
}

TEST(Grid, VisibleRowsFollowTheClientHeightAndTheActiveRowStaysInView) {
  CSpreadSheet60 s;
  s.SetMaxCols(2);
  s.SetMaxRows(100);
  // One heading row of 18 pixels and data rows of 18: 200 - 18 = 182 holds 10 rows.
  s.SetClientSize(300, 200);
  EXPECT_EQ(s.RowHeightPixels(GRID_HEADER), 18);
  EXPECT_EQ(s.GetVisibleRows(), 10);
  EXPECT_TRUE(s.UserMoveTo(1, 25));
  EXPECT_EQ(s.GetTopRow(), 16);
  EXPECT_TRUE(s.UserMoveTo(1, 3));
  EXPECT_EQ(s.GetTopRow(), 3);
  s.SetRowHeight(GRID_ALL, 27.0);  // 27 points: 36 pixels
  EXPECT_EQ(s.RowHeightPixels(50), 36);
  EXPECT_EQ(s.RowOffsets()[10], 360);
}

// A table refilled with fewer rows than the window had scrolled past shows a
// full last page, never its last row alone over empty space; the active row
// stays within the table. More rows, or fewer that leave the rows in view,
// move nothing.
TEST(Grid, FewerRowsLeaveAFullPageInView) {
  struct Case {
    const char* name;
    long rows, top, active, newRows;
    long wantTop, wantActive;
  };
  // 10 rows of 18 pixels fit under the heading: the last page of n rows
  // starts at n - 9.
  const Case cases[] = {
      {"the rows in view gone", 100, 91, 95, 50, 41, 50},
      {"the top row the new last", 100, 91, 95, 91, 82, 91},
      {"the last row at the top before", 100, 100, 100, 60, 51, 60},
      {"fewer rows than a page", 100, 91, 95, 4, 1, 4},
      {"the rows in view kept", 100, 20, 25, 50, 20, 25},
      {"more rows", 50, 41, 45, 100, 41, 45},
      {"none", 100, 91, 95, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadSheet60 s;
    s.SetMaxCols(2);
    s.SetMaxRows(c.rows);
    s.SetClientSize(300, 200);
    s.SetActiveCell(1, c.active);
    s.SetTopRow(c.top);
    s.SetMaxRows(c.newRows);
    EXPECT_EQ(s.GetTopRow(), c.wantTop);
    EXPECT_EQ(s.GetActiveRow(), c.wantActive);
    if (c.newRows > 0) {
      EXPECT_EQ(s.GetVisibleRows(), std::min(10L, c.newRows));
    }
  }
}

// Page Down and Page Up move the active cell a page and the rows in view
// with it, stopping at the table's ends; Home and End go to the row's first
// and last column, with Ctrl to the table's first and last cell. Hidden rows
// and columns are skipped.
TEST(Grid, PageHomeAndEndKeysMoveThroughTheTable) {
  struct Case {
    const char* name;
    long col, row, top;
    short key, shift;
    long wantCol, wantRow, wantTop;
  };
  const Case cases[] = {
      {"page down", 2, 5, 1, VK_NEXT, 0, 2, 15, 11},
      {"page down near the end", 2, 95, 90, VK_NEXT, 0, 2, 99, 90},
      {"page down with the active row above the view", 2, 3, 40, VK_NEXT, 0, 2, 13, 13},
      {"page up", 2, 25, 20, VK_PRIOR, 0, 2, 15, 10},
      {"page up near the start", 2, 5, 1, VK_PRIOR, 0, 2, 1, 1},
      {"end", 1, 7, 1, VK_END, 0, 3, 7, 1},
      {"home", 3, 7, 1, VK_HOME, 0, 1, 7, 1},
      {"ctrl end", 1, 1, 1, VK_END, 2, 3, 99, 90},
      {"ctrl home", 3, 99, 90, VK_HOME, 2, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSpreadSheet60 s;
    s.SetMaxCols(4);
    s.SetMaxRows(100);
    s.SetClientSize(300, 200);  // 10 rows of 18 pixels under the heading
    s.SetCol(4);
    s.SetColHidden(TRUE);
    s.SetRow(100);
    s.SetRowHidden(TRUE);
    s.SetActiveCell(c.col, c.row);
    s.SetTopRow(c.top);
    EXPECT_TRUE(s.UserKeyDown(c.key, c.shift));
    EXPECT_EQ(s.GetActiveCol(), c.wantCol);
    EXPECT_EQ(s.GetActiveRow(), c.wantRow);
    EXPECT_EQ(s.GetTopRow(), c.wantTop);
  }
}

TEST(Grid, EnterTheGridLeavesGoesToTheDialog) {
  Headless env;
  GridDlg dlg;
  env.desktop->ScriptDialog(IDD_GRID, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), IDC_GRID);
    // A handler that takes Enter to move on: the dialog stays open.
    dlg.grid.Events().keyDown = [&dlg](short* key, short) {
      if (*key == VK_RETURN) {
        dlg.grid.SetActiveCell(dlg.grid.GetActiveCol(), dlg.grid.GetActiveRow() + 1);
        *key = 0;
      }
    };
    EXPECT_TRUE(g.Key(VK_RETURN));
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_FALSE(d.Ended());
    // Without it Enter presses the default button.
    dlg.grid.Events().keyDown = nullptr;
    EXPECT_TRUE(g.Key(VK_RETURN));
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace TALUSK_UNITY_ID
