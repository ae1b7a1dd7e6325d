// The spreadsheet grid of the table dialogs, as a control without a display.
//
// Cells are addressed (column, row) from 1. The heading rows are -1000,
// -999 and -998 (row 0 is the first), the row-heading columns -1000 and
// -999 (column 0 is the first); -1 stands for every row or column. The
// program works through a cell pointer: it sets the column and row (and for a
// block the second corner and the block mode) and then reads or writes a
// property, which applies to that cell, to a whole column (row -1), a whole
// row (column -1) or, in block mode, to every cell of the block.
//
// A cell's format comes from the cell, else its row, else its column, else
// the sheet. The dialog's template gives the grid's design (GridDesign):
// size, headings, column types, widths and joined cells.
//
// The User* operations are what a person does (click, move, type, choose,
// paste); each sends the events the dialogs bind (GridEvents), the same way
// from the desktop widget and from the test driver.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/controls.h"

// Cell types (the grid's own codes).
enum : long {
  GRID_TYPE_EDIT = 1,     // text up to the cell's maximum length
  GRID_TYPE_STATIC = 5,   // text that cannot be edited
  GRID_TYPE_BUTTON = 7,   // a push button with its own text and colours
  GRID_TYPE_COMBO = 8,    // a drop-down list; the cell's text is the chosen item
  GRID_TYPE_CHECK = 10,   // a check box: the text "1" or "0"
  GRID_TYPE_NUMBER = 13,  // a number with decimals, a range and optional thousands separators; empty for no value
};
// Horizontal alignment (0 left, 1 right, 2 centre) and vertical (0 top, 1 bottom, 2 centre).
enum : long { GRID_ALIGN_LEFT = 0, GRID_ALIGN_RIGHT = 1, GRID_ALIGN_CENTER = 2, GRID_ALIGN_DEFAULT = -1 };
enum : long { GRID_HEADER = -1000, GRID_ALL = -1 };
// Operation modes: 0 normal, 1 read only, 2 row mode, 3 one whole row selected at a time.
enum : long { GRID_OP_NORMAL = 0, GRID_OP_READ = 1, GRID_OP_ROW = 2, GRID_OP_SINGLE = 3 };
// The reasons of the edit-error event.
enum : short { GRID_ERR_NOT_NUMBER = 1, GRID_ERR_RANGE = 2, GRID_ERR_LOCKED = 3 };

// Virtual key codes the grid and its dialogs handle.
enum : short {
  VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_MULTIPLY = 106,
};

// The events of a grid, bound by its dialog. A heading cell is reported as
// row 0 (first heading row) or column 0; the later heading rows as -999, -998.
struct GridEvents {
  std::function<void(long col, long row)> click;
  std::function<void(long col, long row)> dblClick;
  // A cell's value was changed by the person (typing, choosing, pasting, cutting).
  std::function<void(long col, long row)> change;
  // A button cell was pressed (state 0) or a check box toggled (state: its new value).
  std::function<void(long col, long row, short state)> buttonClicked;
  // The active cell is about to move; setting *cancel keeps it (the handler
  // may move it elsewhere itself with SetActiveCell).
  std::function<void(long col, long row, long newCol, long newRow, BOOL* cancel)> leaveCell;
  // The active row is about to change (after leaveCell allowed the move).
  std::function<void(long row, long newRow, BOOL* cancel)> leaveRow;
  // A key; setting *key to 0 keeps the grid from handling it.
  std::function<void(short* key, short shift)> keyDown;
  // A cell's editor opened (mode 1) or closed (mode 0, changeMade when the value changed).
  std::function<void(long col, long row, short mode, BOOL changeMade)> editMode;
  std::function<void(long col, long row)> comboSelChange;
  std::function<void(long col, long row, long col2, long row2)> blockSelected;
  // Typed or pasted text the cell refused.
  std::function<void(long col, long row, short error)> editError;
  // A block dragged to a new place (only where drag and drop is allowed):
  // its corners before and after, whether texts would be written over, the
  // action (GRID_DROP_MOVE or GRID_DROP_COPY). Setting *cancel keeps the grid
  // from moving the texts itself; *dataOnly is the framework's flag (the grid
  // moves texts only in any case).
  std::function<void(long col, long row, long col2, long row2, long newCol, long newRow, long newCol2, long newRow2,
                     BOOL overwrite, short action, BOOL* dataOnly, BOOL* cancel)>
      dragDropBlock;
};
enum : short { GRID_DROP_MOVE = 0, GRID_DROP_COPY = 1 };

// The design of one column as a template gives it.
struct GridColumn {
  CString heading = {};     // the first heading row's text ("\n" breaks lines)
  double width = 8.0;       // in characters of the grid's font
  long type = GRID_TYPE_EDIT;
  short decimals = 3;       // number cells
  double min = -99999999.0, max = 99999999.0;
  long maxLen = 0;          // edit cells: characters (0: no limit)
  bool locked = false;
  CString comboItems = {};  // combo cells: items separated by "\t"
  long hAlign = GRID_ALIGN_DEFAULT;
  bool thousands = false;   // number cells: shown with thousands separators
};
// A text in a heading cell or a data cell at (col, row), and joined cells.
struct GridText {
  long col, row;
  CString text;
};
struct GridSpan {
  long col, row, cols, rows;
};
struct GridDesign {
  long rows = 10;
  std::vector<GridColumn> columns = {};
  long headerRows = 1;      // heading rows (1-3)
  long rowHeaderCols = 1;   // row-heading columns (0-2)
  bool rowNumbers = true;   // the row headings show the row numbers unless given
  double rowHeaderWidth = 4.0;
  std::vector<GridText> texts = {};  // headings beyond the columns' own, and fixed cells
  std::vector<GridSpan> spans = {};
  long operationMode = GRID_OP_NORMAL;
  bool allowDragDrop = false;  // a dragged block moves (dragDropBlock) instead of being selected
  std::vector<double> rowHeights = {};  // heights (points) of data rows 1, 2, ...; the others keep the default
};

class CSpreadSheet60 : public CControl {
 public:
  CSpreadSheet60();
  ~CSpreadSheet60() override;
  // The template's design: size, headings, column formats, texts and joined cells.
  void ApplyDesign(const GridDesign& d);

  // ---- Size ----
  long GetMaxCols() const;
  long GetMaxRows() const;
  void SetMaxCols(long n);
  // More rows come empty in the columns' formats; fewer drop the last ones
  // (the active row and the rows in view then stay within the table, the
  // view a full page where the table has one). When the memory for more
  // rows runs out the table keeps the rows it had and the failure goes on.
  void SetMaxRows(long n);
  long GetColHeaderRows() const;
  void SetColHeaderRows(long n);
  long GetRowHeaderCols() const { return rowHeaderCols_; }
  void SetRowHeaderCols(long n);
  // n empty rows before row (the last rows drop off), or n rows deleted at
  // row (empty rows come at the end): the table keeps its row count.
  void InsertRows(long row, long n);
  void DeleteRows(long row, long n);

  // ---- The cell pointer ----
  long GetCol() const { return col_; }
  void SetCol(long c) { col_ = c; }
  long GetRow() const { return row_; }
  void SetRow(long r) { row_ = r; }
  long GetCol2() const { return col2_; }
  void SetCol2(long c) { col2_ = c; }
  long GetRow2() const { return row2_; }
  void SetRow2(long r) { row2_ = r; }
  BOOL GetBlockMode() const { return block_; }
  void SetBlockMode(BOOL on) { block_ = on; }

  // ---- Properties at the pointer ----
  // A number cell's text is the plain number, without the separators it shows.
  CString GetText() const;
  void SetText(const CString& text);
  // The block's texts as lines of tab-separated cells; setting writes them from the pointer.
  CString GetClip() const;
  void SetClip(const CString& text);
  COLORREF GetForeColor() const;
  void SetForeColor(COLORREF c);
  COLORREF GetBackColor() const;
  void SetBackColor(COLORREF c);
  BOOL GetLock() const;
  void SetLock(BOOL lock);
  long GetCellType() const;
  void SetCellType(long type);
  long GetTypeHAlign() const;
  void SetTypeHAlign(long align);
  long GetTypeVAlign() const;
  void SetTypeVAlign(long align);
  short GetTypeNumberDecPlaces() const;
  void SetTypeNumberDecPlaces(short d);
  double GetTypeNumberMin() const;
  void SetTypeNumberMin(double v);
  double GetTypeNumberMax() const;
  void SetTypeNumberMax(double v);
  // Thousands separators: the cell shows "12,300" for the text "12300";
  // typed, pasted or written text may carry them and is kept without them,
  // so the cell's text always reads as the plain number.
  BOOL GetTypeNumberShowSep() const;
  void SetTypeNumberShowSep(BOOL on);
  long GetTypeMaxEditLen() const;
  void SetTypeMaxEditLen(long n);
  CString GetTypeComboBoxList() const;
  void SetTypeComboBoxList(const CString& itemsTabbed);
  // The chosen item of a combo cell (-1 none); its text becomes the cell's.
  short GetTypeComboBoxCurSel() const;
  void SetTypeComboBoxCurSel(short index);
  CString GetTypeButtonText() const;
  void SetTypeButtonText(const CString& text);
  COLORREF GetTypeButtonTextColor() const;
  void SetTypeButtonTextColor(COLORREF c);
  COLORREF GetTypeButtonColor() const;
  void SetTypeButtonColor(COLORREF c);
  BOOL GetColHidden() const;
  void SetColHidden(BOOL hide);
  BOOL GetRowHidden() const;
  void SetRowHidden(BOOL hide);
  // Empties the texts of the block (data only: formats stay).
  void ClearData(long col, long row, long col2, long row2);

  // ---- Layout ----
  double GetColWidth(long col) const;
  void SetColWidth(long col, double chars);
  double GetRowHeight(long row) const;
  void SetRowHeight(long row, double points);
  int ColWidthPixels(long col) const;
  int RowHeightPixels(long row) const;
  // Joins ncols x nrows cells into one, shown with the text of (col, row).
  void AddCellSpan(long col, long row, long ncols, long nrows);
  void RemoveCellSpan(long col, long row);
  // The joined block that holds the cell: false for a single cell.
  bool GetCellSpan(long col, long row, long* anchorCol, long* anchorRow, long* ncols, long* nrows) const;
  // Heading colours: the face, its darker shade (lines) and the heading text.
  COLORREF GetShadowColor() const { return shadow_; }
  void SetShadowColor(COLORREF c);
  COLORREF GetShadowDark() const { return shadowDark_; }
  void SetShadowDark(COLORREF c);
  COLORREF GetShadowText() const { return shadowText_; }
  void SetShadowText(COLORREF c);
  // While painting is off the display is not told of changes; on again repaints once.
  BOOL GetReDraw() const { return redraw_; }
  void SetReDraw(BOOL on);
  BOOL GetAllowDragDrop() const { return dragDrop_; }
  void SetAllowDragDrop(BOOL on) { dragDrop_ = on; }
  long GetOperationMode() const { return opMode_; }
  void SetOperationMode(long mode) { opMode_ = mode; }
  long GetTopRow() const { return topRow_; }
  void SetTopRow(long row);
  long GetLeftCol() const { return leftCol_; }
  void SetLeftCol(long col);
  // Data rows that fit under the headings in the client area from the top row.
  long GetVisibleRows() const;
  // Counts the changes of texts, formats, sizes and structure, but not the
  // moves of the top row, the left column, the active cell or the selection:
  // the window measures the texts again only when it has grown.
  unsigned long GetContentRevision() const { return revision_; }

  // ---- Active cell and selection ----
  long GetActiveCol() const { return activeCol_; }
  long GetActiveRow() const { return activeRow_; }
  // Moves the input focus cell (no events: the program moves it).
  void SetActiveCell(long col, long row);
  BOOL GetEditMode() const { return editing_; }
  long GetSelBlockCol() const { return selCol_; }
  long GetSelBlockRow() const { return selRow_; }
  long GetSelBlockCol2() const { return selCol2_; }
  long GetSelBlockRow2() const { return selRow2_; }
  long GetSelectionCount() const { return hasBlock_ ? 1 : 0; }
  // The corners of the selected block (the active cell when none is selected); -1 for all.
  void GetSelection(long index, long* col, long* row, long* col2, long* row2) const;
  // Selects a block (-1 for every row or column) without events.
  void SetSelection(long col, long row, long col2, long row2);
  void ClearSelection();

  // ---- Clipboard: the selected block as tab-separated lines ----
  void ClipboardCopy();
  // Copies, then empties the unlocked cells of the block (each a change).
  void ClipboardCut();
  // Writes the clipboard's cells from the block's first cell (the active
  // cell without a block) as if typed: locked cells and texts a cell refuses
  // are left out, and nothing past the table's edge is written.
  void ClipboardPaste();

  // ---- What a person does ----
  GridEvents& Events() { return events_; }
  bool UserClick(long col, long row);
  bool UserDoubleClick(long col, long row);
  // The active cell moves (arrow keys, Tab, a click): leaveCell may refuse.
  bool UserMoveTo(long col, long row);
  // Opens the active cell's editor: false for a locked or read-only cell.
  bool UserBeginEdit();
  // Closes the editor with the text typed: false when the cell refuses it
  // (the cell keeps its value and the edit-error event tells why).
  bool UserEndEdit(const CString& text);
  void UserCancelEdit();
  // Moves to the cell and types the text into it.
  bool UserType(long col, long row, const CString& text);
  // Chooses item index of a combo cell.
  bool UserSelectCombo(long col, long row, short index);
  // A drag from (col, row) to (col2, row2).
  bool UserSelectBlock(long col, long row, long col2, long row2);
  // Drags the block (col, row)-(col2, row2) so that its first cell lands on
  // (newCol, newRow), copying instead of moving when copy: the drag-and-drop
  // event, then the texts unless it cancelled. False where drag and drop is
  // not allowed or the block would leave the table.
  bool UserDragDropBlock(long col, long row, long col2, long row2, long newCol, long newRow, bool copy = false);
  // A key with the shift state (1 shift, 2 control): the key-down event,
  // then the grid moves on the arrows and Tab, a page down or up on Page
  // Down and Up (the rows in view with it), to the row's last or first
  // column on End and Home (with Ctrl: the table's last or first cell), and
  // copies, cuts and pastes on Ctrl+C, X, V. Enter and Escape that the handler left go on to the dialog
  // (*toDialog set), which treats them as it does for its other controls.
  bool UserKeyDown(short key, short shift = 0, bool* toDialog = nullptr);
  bool UserPaste();

  // ---- Reading for display and tests ----
  // The text of any cell (headings included) without moving the pointer.
  CString CellText(long col, long row) const;
  struct CellView {
    CString text;  // as shown: with a number cell's thousands separators
    long type;
    long hAlign, vAlign;
    COLORREF fore, back;
    bool locked;
    CString buttonText;
    COLORREF buttonColor, buttonTextColor;
  };
  CellView ViewCell(long col, long row) const;
  bool IsColHidden(long col) const;
  bool IsRowHidden(long row) const;
  // Each data row's top in pixels from the first data row (size MaxRows + 1).
  std::vector<int> RowOffsets() const;

  void TakeValueFrom(const CControl& other) override;

 private:
  struct Format;
  struct Cell;
  struct Line;
  struct Span {
    long col, row, cols, rows;
  };
  // Index into the storage: heading rows and columns first.
  bool CellIndex(long col, long row, size_t* ci, size_t* ri) const;
  Cell* CellAt(long col, long row);
  const Cell* CellAt(long col, long row) const;
  Line* RowLine(long row);
  const Line* RowLine(long row) const;
  Line* ColLine(long col);
  const Line* ColLine(long col) const;
  template <class Get>
  auto Resolve(long col, long row, unsigned bit, Get get) const;
  template <class Set>
  void ApplyFormat(unsigned bit, Set set);
  void WriteCellText(long col, long row, const CString& text);
  // The display is told of a change: Changed for the contents, Moved for
  // the top row, the left column, the active cell or the selection only.
  void Changed();
  void Moved();
  // Accepts or refuses a typed text for a cell: the text to store or false.
  bool Accept(long col, long row, const CString& typed, CString* stored, short* error) const;
  bool EditableCell(long col, long row) const;
  long ClampCol(long c) const;
  long ClampRow(long r) const;
  // The pixels under the heading rows in the client area.
  int DataHeight() const;
  // The top row that shows the last rows at the window's foot.
  long LastTopRow() const;
  // Page Up and Down, Home and End (with Ctrl: the table's first and last cell).
  bool PageOrEndKey(short key, bool control);
  void NormalizeBlock(long* c1, long* r1, long* c2, long* r2) const;
  long ReportRow(long row) const;
  long ReportCol(long col) const;
  std::string BlockText(long c1, long r1, long c2, long r2) const;

  std::unique_ptr<Format> sheet_;
  std::vector<Line> cols_, hcols_;   // data columns; row-heading columns
  std::vector<Line> rows_, hrows_;   // data rows; heading rows
  long rowHeaderCols_ = 1;
  std::vector<Span> spans_;
  long col_ = 1, row_ = 1, col2_ = 1, row2_ = 1;
  BOOL block_ = FALSE;
  long activeCol_ = 1, activeRow_ = 1;
  bool hasBlock_ = false;
  long selCol_ = 1, selRow_ = 1, selCol2_ = 1, selRow2_ = 1;
  bool editing_ = false;
  bool rowNumbers_ = true;
  BOOL redraw_ = TRUE;
  long opMode_ = GRID_OP_NORMAL;
  BOOL dragDrop_ = FALSE;
  long topRow_ = 1, leftCol_ = 1;
  unsigned long revision_ = 0;
  COLORREF shadow_ = RGB(192, 192, 192), shadowDark_ = RGB(128, 128, 128), shadowText_ = RGB(0, 0, 0);
  GridEvents events_;
};
