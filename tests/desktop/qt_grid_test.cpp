// The grid's window: what it paints (Japanese headings, joined heading
// cells, numbers, check boxes, buttons, combos, colours; desktop_out/grid.png
// for a person to look at), and clicks, typing, keys and the system
// clipboard reaching the grid's model.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/grid_dialog.h"

using namespace testgrid;

namespace {
// The centre of a data cell in the grid widget's viewport, with row 1 at the top.
QPoint CellCentre(const CSpreadSheet60& g, long col, long row) {
  int x = g.ColWidthPixels(GRID_HEADER), y = 0;
  for (long c = 1; c < col; ++c) x += g.ColWidthPixels(c);
  for (long i = 0; i < g.GetColHeaderRows(); ++i) y += g.RowHeightPixels(GRID_HEADER + i);
  for (long r = g.GetTopRow(); r < row; ++r) y += g.RowHeightPixels(r);
  return {x + g.ColWidthPixels(col) / 2, y + g.RowHeightPixels(row) / 2};
}

void Click(QWidget* viewport, QPoint pt) {
  QMouseEvent press(QEvent::MouseButtonPress, pt, viewport->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, pt, viewport->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport, &release);
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(w, &press);
}

// A table as a dialog would fill it.
void Fill(CSpreadSheet60& g) {
  g.SetReDraw(FALSE);
  g.SetShadowColor(RGB(255, 140, 0));
  g.SetShadowDark(RGB(0, 100, 0));
  g.SetShadowText(RGB(255, 255, 255));
  const double xs[] = {0.0, 12.5, 18.25, 24.0, 31.125}, ys[] = {10.0, 10.0, 14.5, NO_VALUE, 22.75};
  for (long r = 1; r <= 5; ++r) {
    g.SetRow(r);
    g.SetCol(COL_X);
    g.SetText(Format("%.3f", xs[r - 1]));
    g.SetCol(COL_Y);
    g.SetText(ys[r - 1] == NO_VALUE ? CString() : Format("%.3f", ys[r - 1]));
    g.SetCol(COL_STYLE);
    g.SetTypeButtonText(r == 3 ? "円弧" : "直線");
    g.SetTypeButtonColor(r == 3 ? RGB(255, 200, 200) : RGB(212, 208, 200));
    g.SetCol(COL_STRENGTH);
    g.SetTypeComboBoxCurSel(static_cast<short>(r % 3));
    g.SetCol(COL_USE);
    g.SetText(r % 2 ? "1" : "0");
    g.SetCol(COL_NOTE);
    g.SetText(r == 1 ? "法尻" : r == 5 ? "法肩" : "");
  }
  g.SetCol(COL_X);
  g.SetRow(4);
  g.SetCol2(COL_NOTE);
  g.SetRow2(4);
  g.SetBlockMode(TRUE);
  g.SetBackColor(RGB(255, 255, 192));  // the chosen row in light yellow
  g.SetBlockMode(FALSE);
  g.SetCol(COL_Y);
  g.SetRow(2);
  g.SetForeColor(RGB(255, 0, 0));
  g.SetReDraw(TRUE);
}
}  // namespace

TEST(QtGrid, PaintsTheTableAndLooksRight) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  Fill(dlg.grid);
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_GRID));
  ASSERT_TRUE(area);
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/grid.png"));
  const QPoint origin = area->viewport()->mapTo(plat::qt::DialogWidget(dlg), QPoint(0, 0));
  auto pixel = [&](long col, long row, int dx = 0, int dy = 0) {
    const QPoint p = origin + CellCentre(dlg.grid, col, row) + QPoint(dx, dy);
    return img.pixelColor(p);
  };
  // The light yellow row, the heading colour, a white empty cell.
  EXPECT_EQ(pixel(COL_NOTE, 4, 30, 0), QColor(255, 255, 192));
  EXPECT_EQ(pixel(COL_X, 4, -25, 0), QColor(255, 255, 192));
  EXPECT_EQ(pixel(COL_NOTE, 3, 30, 0), QColor(255, 255, 255));
  EXPECT_EQ(origin.y() >= 0, true);
  const QPoint heading = origin + QPoint(dlg.grid.ColWidthPixels(GRID_HEADER) + 3, 3);
  EXPECT_EQ(img.pixelColor(heading), QColor(255, 140, 0));
  // The button of row 3 in its own colour; a ticked box has dark pixels at its middle.
  EXPECT_EQ(pixel(COL_STYLE, 3, -16, -4), QColor(255, 200, 200));
  auto inkInBox = [&](long row) {
    int n = 0;
    for (int dx = -4; dx <= 4; ++dx)
      for (int dy = -4; dy <= 4; ++dy) n += pixel(COL_USE, row, dx, dy) != QColor(255, 255, 255);
    return n;
  };
  EXPECT_GT(inkInBox(1), 8);
  EXPECT_EQ(inkInBox(2), 0);
  dlg.DestroyWindow();
}

TEST(QtGrid, ClicksTypingKeysAndTheClipboardReachTheModel) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_GRID));
  ASSERT_TRUE(area);
  plat::qt::GrabDialog(dlg);  // shown and laid out
  QWidget* vp = area->viewport();
  dlg.log.clear();
  // A click on (2, 3), then typing starts the editor; Enter ends it.
  Click(vp, CellCentre(dlg.grid, COL_Y, 3));
  EXPECT_EQ(dlg.grid.GetActiveCol(), COL_Y);
  EXPECT_EQ(dlg.grid.GetActiveRow(), 3);
  Key(area, Qt::Key_1, Qt::NoModifier, "1");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->text().toStdString(), "1");
  editor->setText("12.5");  // the rest as typed
  Key(editor, Qt::Key_Return);
  EXPECT_EQ(dlg.grid.CellText(COL_Y, 3), "12.500");
  EXPECT_EQ(dlg.log.back(), "Change(2,3)");
  // A check box toggles under a click.
  Click(vp, CellCentre(dlg.grid, COL_USE, 2));
  EXPECT_EQ(dlg.grid.CellText(COL_USE, 2), "1");
  EXPECT_EQ(dlg.log.back(), "ButtonClicked(5,2,1)");
  // Arrow keys move the active cell through leaving it.
  Key(area, Qt::Key_Down);
  EXPECT_EQ(dlg.grid.GetActiveRow(), 3);
  // Copy to the system clipboard as Unicode; paste from it.
  dlg.grid.SetActiveCell(COL_Y, 3);
  Key(area, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "12.500\r\n");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("法面\t１２３\r\n"));
  dlg.grid.SetActiveCell(COL_NOTE, 6);
  Key(area, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dlg.grid.CellText(COL_NOTE, 6), "法面");
  // Scrolling the model scrolls the window and back.
  dlg.grid.SetTopRow(8);
  EXPECT_EQ(area->verticalScrollBar()->value(), 7);
  area->verticalScrollBar()->setValue(2);
  EXPECT_EQ(dlg.grid.GetTopRow(), 3);
  dlg.DestroyWindow();
}

// Typing a value and Tab takes it and moves to the next cell, where the next
// value goes (Shift+Tab: the cell before); nothing overwrites the first.
TEST(QtGrid, TabInTheEditorTakesTheValueAndMovesOn) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_GRID));
  ASSERT_TRUE(area);
  plat::qt::GrabDialog(dlg);
  Click(area->viewport(), CellCentre(dlg.grid, COL_X, 2));
  auto type = [&](const char* digit) {
    Key(area, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, digit);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(editor);
    return editor;
  };
  QLineEdit* first = type("7");
  ASSERT_TRUE(first);
  Key(first, Qt::Key_Tab);
  EXPECT_EQ(dlg.grid.GetActiveCol(), COL_Y);
  EXPECT_EQ(dlg.grid.GetActiveRow(), 2);
  QLineEdit* second = type("8");
  ASSERT_TRUE(second);
  Key(second, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(dlg.grid.CellText(COL_X, 2).str().substr(0, 1), "7");
  EXPECT_EQ(dlg.grid.CellText(COL_Y, 2).str().substr(0, 1), "8");
  EXPECT_EQ(dlg.grid.GetActiveCol(), COL_X);
  dlg.DestroyWindow();
}

// A long list is filled with painting off: the window painted meanwhile
// leaves the columns as they are (it measures no text), and the first paint
// after painting is back on widens a column to its widest text.
TEST(QtGrid, TextsWrittenWithPaintingOffAreFittedWhenItIsBackOn) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  plat::qt::GrabDialog(dlg);
  CSpreadSheet60& g = dlg.grid;
  const int before = g.ColWidthPixels(COL_NOTE);
  g.SetReDraw(FALSE);
  g.SetRow(2);
  g.SetCol(COL_NOTE);
  g.SetText("法尻から法肩までの長い備考の文字列");
  plat::qt::GrabDialog(dlg);
  EXPECT_EQ(g.ColWidthPixels(COL_NOTE), before);
  g.SetReDraw(TRUE);
  plat::qt::GrabDialog(dlg);
  EXPECT_GT(g.ColWidthPixels(COL_NOTE), before);
}

// A search's list: the window opens on an empty list, then 45,000 rows are
// written with the painting off and shown at once. The window gets its
// vertical bar over every row; the bar, the wheel and the keys reach the last
// row, and the active cell follows the keys.
TEST(QtGrid, ALongListFilledWithPaintingOffScrollsToItsLastRow) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_GRID));
  ASSERT_TRUE(area);
  CSpreadSheet60& g = dlg.grid;
  g.SetMaxRows(0);
  plat::qt::GrabDialog(dlg);  // shown with no row
  area->resize(area->width(), area->height() + 1);  // and laid out anew
  area->resize(area->width(), area->height() - 1);
  QScrollBar* bar = area->verticalScrollBar();
  EXPECT_FALSE(bar->isVisibleTo(area));
  constexpr long kRows = 45000;
  g.SetMaxRows(kRows);
  g.SetReDraw(FALSE);
  for (long r = 1; r <= kRows; ++r) {
    g.SetRow(r);
    g.SetCol(COL_X);
    g.SetText(Format("%.3f", 12.0 + 0.01 * static_cast<double>(r % 1201)));
  }
  g.SetReDraw(TRUE);
  QCoreApplication::processEvents();
  EXPECT_TRUE(bar->isVisibleTo(area));
  EXPECT_EQ(bar->maximum(), kRows - 1);
  plat::qt::GrabDialog(dlg);
  EXPECT_TRUE(bar->isVisibleTo(area));
  EXPECT_EQ(bar->pageStep(), g.GetVisibleRows());
  const long page = g.GetVisibleRows();
  ASSERT_GT(page, 1);
  auto lastRowInView = [&] { return g.GetTopRow() + g.GetVisibleRows() - 1; };
  // Ctrl+End: the last row's last cell, at the window's foot.
  area->setFocus();
  Key(area, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(g.GetActiveRow(), kRows);
  EXPECT_EQ(g.GetActiveCol(), COL_NOTE);
  EXPECT_EQ(lastRowInView(), kRows);
  EXPECT_EQ(bar->value(), g.GetTopRow() - 1);
  const QImage end = plat::qt::GrabDialog(dlg);
  end.save(QString::fromStdString(desktop_test::OutputDir() + "/grid_long_list_end.png"));
  // Ctrl+Home back to the first cell; Page Down a page on; End the row's last column.
  Key(area, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(g.GetActiveRow(), 1);
  EXPECT_EQ(g.GetTopRow(), 1);
  Key(area, Qt::Key_PageDown);
  EXPECT_EQ(g.GetActiveRow(), 1 + page);
  EXPECT_EQ(g.GetTopRow(), 1 + page);
  Key(area, Qt::Key_End);
  EXPECT_EQ(g.GetActiveRow(), 1 + page);
  EXPECT_EQ(g.GetActiveCol(), COL_NOTE);
  Key(area, Qt::Key_Home);
  EXPECT_EQ(g.GetActiveCol(), COL_X);
  // The wheel scrolls the rows; the bar dragged to its end shows the last row.
  const long top = g.GetTopRow();
  QWheelEvent wheel(QPointF(20, 40), area->viewport()->mapToGlobal(QPointF(20, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(area->viewport(), &wheel);
  EXPECT_GT(g.GetTopRow(), top);
  bar->setValue(bar->maximum());
  EXPECT_EQ(g.GetTopRow(), kRows);
  dlg.DestroyWindow();
}

// A long list is measured from its headings, the rows in view and a sample
// spread over it, not from every row: a wider value in a row outside all
// three widens its column when it is scrolled into view, so no value shown
// is ever cut by its cell.
TEST(QtGrid, AWideValueFarDownALongListWidensItsColumnWhenItComesIntoView) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_GRID));
  CSpreadSheet60& g = dlg.grid;
  constexpr long kRows = 45000, kWide = 30002;
  g.SetMaxRows(kRows);
  g.SetReDraw(FALSE);
  for (long r = 1; r <= kRows; ++r) {
    g.SetRow(r);
    g.SetCol(COL_NOTE);
    g.SetText(r == kWide ? "法尻から法肩までの長い備考の文字列" : "法尻");
  }
  g.SetReDraw(TRUE);
  plat::qt::GrabDialog(dlg);
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(dlg, IDC_GRID));
  ASSERT_TRUE(area);
  const QFontMetrics fm(area->viewport()->font());
  const int wide = fm.horizontalAdvance(QString::fromUtf8("法尻から法肩までの長い備考の文字列"));
  g.SetTopRow(kWide - 3);
  plat::qt::GrabDialog(dlg);
  EXPECT_GE(g.ColWidthPixels(COL_NOTE), wide + 8);
  dlg.DestroyWindow();
}
