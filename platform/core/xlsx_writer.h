// A small Excel workbook writer (.xlsx) for tables the program builds in
// code: text cells kept as shared strings, merged ranges, column widths, row
// heights, hidden rows, thin borders, the paper, print area and fit to the
// page width of a sheet (or the scale at which rows kept together fit a
// page), and pictures placed at absolute points on a sheet
// or anchored to a cell.
// The package is zipped with plat::ZipWriter and its XML parts are written
// with pugixml, so every text is escaped once; characters XML cannot hold are
// left out (plat::XmlCharsOnly), as in the Word documents.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cstring.h"

namespace plat {

class XlsxWorkbook {
 public:
  enum Style { kPlain = 0, kWrapped = 1, kBold = 2 };
  enum Paper { kPaperA4 = 9, kPaperA3 = 8 };

  explicit XlsxWorkbook(const std::vector<CString>& sheetNames);

  int SheetCount() const { return static_cast<int>(sheets_.size()); }
  // "C6" for column 3, row 6 (columns and rows from 1; columns up to "ZZ").
  static std::string CellName(int col, int row);
  // Column and row of a cell name; false for a name that is not one.
  static bool ParseCell(const std::string& name, int* col, int* row);

  // The text of a cell (always a string cell); a later text replaces it.
  // Sheets from 1; a sheet or cell that does not exist is ignored.
  void SetText(int sheet, const std::string& cell, const CString& text, Style style = kPlain);
  // Joins the cells of a range (written once however often asked).
  void Merge(int sheet, const std::string& first, const std::string& last);
  void SetColumnWidth(int sheet, int col, double characters);
  // A fixed row height in points.
  void SetRowHeight(int sheet, int row, double points);
  // Rows first to last hidden: they neither show nor print.
  void HideRows(int sheet, int first, int last);
  // A manual page break below row.
  void AddRowBreak(int sheet, int row);
  // Rows first to last print on one page: where their heights (a row without
  // a height of its own counted at kDefaultRowHeight) pass the paper's
  // printable height, the sheet prints at the scale they fit at instead of
  // fitted to the page width (its width then fits at its size).
  void KeepRowsOnPage(int sheet, int first, int last);
  // The height counted for a row without one of its own: the tallest a
  // spreadsheet's default font gives it.
  static constexpr double kDefaultRowHeight = 15;
  // The paper's height within the top and bottom margins, in points.
  double PrintableHeight(int sheet) const;
  // Paper size, orientation and whether the sheet opens in the page-break view.
  void SetPage(int sheet, Paper paper, bool landscape, bool pageBreakView);
  // What prints of the sheet: the range from first to last, scaled to one
  // page wide (as many pages down as it takes, manual breaks kept); on a
  // sheet with column breaks at its size instead, a page for each part
  // between them (the parts of a page's rows printed before the next rows).
  void SetPrintArea(int sheet, const std::string& first, const std::string& last);
  // One more range printed after those set before it, on pages of its own.
  void AddPrintArea(int sheet, const std::string& first, const std::string& last);
  // A manual page break right of column col (from 1).
  void AddColumnBreak(int sheet, int col);
  // Columns first to last (from 1) printed on every page left of its part.
  void SetPrintTitleColumns(int sheet, int first, int last);
  // Thin borders round every cell of a range (cells without text too).
  void SetBorders(int sheet, const std::string& first, const std::string& last);
  // A PNG picture at left, top with width x height, all in points from the
  // sheet's top left corner.
  void AddPicture(int sheet, const std::string& png, double left, double top, double width, double height);
  // A PNG picture of width x height points anchored to the cell at col, row
  // (from 1), dx, dy points right of and below its top left corner: it stays
  // in that cell however a spreadsheet lays out the widths and heights, and
  // keeps its size.
  void AddCellPicture(int sheet, const std::string& png, int col, int row, double dx, double dy, double width,
                      double height);

  // The whole package.
  std::string Bytes() const;

 private:
  struct Picture {
    int image = 0;  // index into images_
    double left = 0, top = 0, width = 0, height = 0;
    int col = 0, row = 0;  // the cell anchored to (left, top within it), or 0 for the sheet's corner
  };
  struct Sheet {
    CString name;
    std::map<std::pair<int, int>, std::pair<int, int>> cells;  // (row, col) -> (string, style)
    std::set<std::pair<int, int>> bordered;                     // (row, col)
    std::vector<std::pair<std::string, std::string>> merges;
    std::map<int, double> widths;
    std::map<int, double> heights;
    std::set<int> hidden;
    std::vector<int> breaks;
    std::vector<std::pair<int, int>> keptRows;  // (first, last) of each range kept on a page
    std::vector<int> columnBreaks;
    std::string titleColumns;  // "$A:$B", or empty
    Paper paper = kPaperA4;
    bool landscape = true;
    bool pageBreakView = false;
    std::string printArea;  // "$A$1:$E$12" or "$C$1:$C$12,$D$1:$D$12", or empty for the whole sheet
    std::vector<Picture> pictures;
  };
  Sheet* At(int sheet);
  // The scale (percent) at which every kept range fits a page; 100 when all
  // fit at their size.
  int KeptRowsScale(const Sheet& s) const;
  int StringIndex(const std::string& text);

  std::vector<Sheet> sheets_;
  std::vector<std::string> strings_;
  std::map<std::string, int> stringIndex_;
  std::vector<std::string> images_;
};

}  // namespace plat
