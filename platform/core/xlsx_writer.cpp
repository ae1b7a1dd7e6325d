/*
 * Collects the texts, borders, sizes, page settings and pictures of a workbook's sheets in memory
 * and writes them as an .xlsx package in one go. The setters find their sheet by its number,
 * counted from 1, and ignore a call whose sheet or cell is not valid. Texts and pictures lie in
 * lists shared by all sheets, and cells and pictures hold indexes into them. Bytes() turns this
 * state into the XML parts of the zip without changing it; part names, relationship ids and style
 * numbers must agree across those parts.
 */
#include "platform/core/xlsx_writer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/xml_node.h"
#include "platform/core/zip_archive.h"

namespace plat {

namespace {
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPkgRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kXdrNs = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char* kDrawingMlNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
// 914400 EMU to the inch, divided by 72 points to the inch.
constexpr long long kEmuPerPoint = 12700;

// Pugixml may hand over a document in several pieces, so each write is appended.
struct XlsxStringSink : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string XlsxPart(const pugi::xml_document& d) {
  XlsxStringSink w;
  d.save(w, "", pugi::format_raw, pugi::encoding_utf8);
  return w.out;
}

// Starts a part with its XML declaration and a root element in the default namespace ns. The
// declaration has to be appended before the root, because it must come first in the file.
pugi::xml_node XlsxRoot(pugi::xml_document& d, const char* name, const char* ns) {
  pugi::xml_node decl = d.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node root = d.append_child(name);
  root.append_attribute("xmlns") = ns;
  return root;
}

// The type is the last word of the relationship URI, put behind kRelBase. The target is relative
// to the folder of the part that owns the relationships: "styles.xml" from xl/workbook.xml means
// xl/styles.xml.
void XlsxRel(pugi::xml_node rels, const std::string& id, const std::string& type, const std::string& target) {
  pugi::xml_node r = rels.append_child("Relationship");
  r.append_attribute("Id") = id.c_str();
  r.append_attribute("Type") = (std::string(kRelBase) + type).c_str();
  r.append_attribute("Target") = target.c_str();
}

// Six significant digits without trailing zeros: 13.50 becomes "13.5" and 0.4 stays "0.4".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// Adding 0.5 before the cast cuts off the fraction rounds values from zero up to the nearest unit:
// 10.5 points give 133350.
std::string Emu(double points) { return std::to_string(static_cast<long long>(points * kEmuPerPoint + 0.5)); }

// The styles of the cells: plain, wrapped and bold, then the same three with
// thin borders.
constexpr int kStyleCount = 3;

// The manual page breaks of a sheet (rowBreaks or colBreaks), each before
// its row or column and reaching to `max`; nothing without any.
void AppendBreaks(pugi::xml_node ws, const char* name, const std::vector<int>& at, int max) {
  // An empty break list is left out altogether rather than written with a count of 0.
  if (at.empty()) return;
  pugi::xml_node breaks = ws.append_child(name);
  breaks.append_attribute("count") = static_cast<unsigned>(at.size());
  breaks.append_attribute("manualBreakCount") = static_cast<unsigned>(at.size());
  for (int id : at) {
    pugi::xml_node b = breaks.append_child("brk");
    // The id counts rows or columns from 0, so id 5 puts the break between the fifth and the
    // sixth.
    b.append_attribute("id") = id;
    b.append_attribute("max") = max;
    b.append_attribute("man") = 1;
  }
}

// The page margins in inches: top and bottom, left and right, and those of
// the header and footer (within the top and bottom ones).
constexpr double kMarginTopBottom = 0.5, kMarginSides = 0.4, kMarginHeader = 0.3;

// "$C$6" of a cell.
std::string AbsoluteRef(int col, int row) {
  const std::string name = XlsxWorkbook::CellName(col, row);
  const size_t digits = name.find_first_of("0123456789");
  return "$" + name.substr(0, digits) + "$" + name.substr(digits);
}
}  // namespace

// The order of the names fixes the sheet numbers: the first name is sheet 1. Names go through
// XmlCharsOnly as the cell texts do, since both end up in XML.
XlsxWorkbook::XlsxWorkbook(const std::vector<CString>& sheetNames) {
  for (const CString& n : sheetNames) {
    Sheet s;
    s.name = CString(XmlCharsOnly(n.str()));
    sheets_.push_back(std::move(s));
  }
}

// Column and row count from 1. Column 28 gives 27 / 26 = 1 for the first letter "A" and 27 % 26 =
// 1 for the second "B", so row 5 of it is "AB5". Two letters reach as far as column 702, "ZZ".
std::string XlsxWorkbook::CellName(int col, int row) {
  std::string letters;
  if (col > 26) letters += static_cast<char>('A' + (col - 1) / 26 - 1);
  letters += static_cast<char>('A' + (col - 1) % 26);
  return letters + std::to_string(row);
}

// Takes one or two capital letters followed by digits and nothing else: "AB12" gives column 1 * 26
// + 2 = 28 and row 12, while "a1", "ABC1" and "A" fail. On failure col and row keep what they
// held.
bool XlsxWorkbook::ParseCell(const std::string& name, int* col, int* row) {
  size_t i = 0;
  int c = 0;
  while (i < name.size() && name[i] >= 'A' && name[i] <= 'Z' && i < 2) c = c * 26 + (name[i++] - 'A' + 1);
  if (c == 0 || i == name.size()) return false;
  long r = 0;
  for (size_t k = i; k < name.size(); ++k) {
    // The size check comes before the next multiplication, so a long run of digits ends here and
    // cannot overflow r.
    if (name[k] < '0' || name[k] > '9' || r > 1048576) return false;
    r = r * 10 + (name[k] - '0');
  }
  if (r < 1 || r > 1048576) return false;
  *col = c;
  *row = static_cast<int>(r);
  return true;
}

// Sheet numbers count from 1; any other number gives null, which the setters take as "do nothing".
XlsxWorkbook::Sheet* XlsxWorkbook::At(int sheet) {
  return sheet >= 1 && sheet <= SheetCount() ? &sheets_[static_cast<size_t>(sheet - 1)] : nullptr;
}

// Gives the position of the text in the shared string table and adds it when it is new, so that
// equal texts on all sheets share one entry. Entries are not removed, even when a cell gets
// another text, because the indexes stored in the cells must stay valid.
int XlsxWorkbook::StringIndex(const std::string& text) {
  auto it = stringIndex_.find(text);
  if (it != stringIndex_.end()) return it->second;
  const int index = static_cast<int>(strings_.size());
  strings_.push_back(text);
  stringIndex_.emplace(text, index);
  return index;
}

void XlsxWorkbook::SetText(int sheet, const std::string& cell, const CString& text, Style style) {
  Sheet* s = At(sheet);
  int col = 0, row = 0;
  if (!s || !ParseCell(cell, &col, &row)) return;
  // The key has the row first, so that the map runs row by row and left to right, the order
  // Bytes() writes cells in. A second text for the same cell replaces both the text and the style.
  s->cells[{row, col}] = {StringIndex(XmlCharsOnly(text.str())), static_cast<int>(style)};
}

void XlsxWorkbook::SetPrintArea(int sheet, const std::string& first, const std::string& last) {
  Sheet* s = At(sheet);
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  if (!s || !ParseCell(first, &c1, &r1) || !ParseCell(last, &c2, &r2)) return;
  // The corners may come in any order: "D9" and "B2" give "$B$2:$D$9". An earlier print area is
  // replaced.
  s->printArea = AbsoluteRef(std::min(c1, c2), std::min(r1, r2)) + ":" + AbsoluteRef(std::max(c1, c2), std::max(r1, r2));
}

void XlsxWorkbook::AddPrintArea(int sheet, const std::string& first, const std::string& last) {
  Sheet* s = At(sheet);
  if (!s) return;
  // SetPrintArea overwrites the area, so the earlier one is saved first and put back in front,
  // separated by a comma. If the new corners are not valid, or name the only area there is, the
  // area comes out equal to the saved one and nothing is added.
  const std::string before = s->printArea;
  SetPrintArea(sheet, first, last);
  if (!before.empty() && s->printArea != before) s->printArea = before + "," + s->printArea;
}

void XlsxWorkbook::AddColumnBreak(int sheet, int col) {
  Sheet* s = At(sheet);
  // A column is kept once, and the list stays sorted. The first break also ends the scaling to one
  // page wide in Bytes().
  if (!s || col < 1 || std::find(s->columnBreaks.begin(), s->columnBreaks.end(), col) != s->columnBreaks.end()) return;
  s->columnBreaks.push_back(col);
  std::sort(s->columnBreaks.begin(), s->columnBreaks.end());
}

void XlsxWorkbook::SetPrintTitleColumns(int sheet, int first, int last) {
  Sheet* s = At(sheet);
  if (!s || first < 1 || last < first) return;
  auto column = [](int c) {
    const std::string ref = AbsoluteRef(c, 1);  // "$A$1"
    // The search starts at 1 to skip the leading "$", so "$A$1" is cut to "$A". Columns 1 to 3
    // become "$A:$C".
    return ref.substr(0, ref.find('$', 1));
  };
  s->titleColumns = column(first) + ":" + column(last);
}

void XlsxWorkbook::SetBorders(int sheet, const std::string& first, const std::string& last) {
  Sheet* s = At(sheet);
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  if (!s || !ParseCell(first, &c1, &r1) || !ParseCell(last, &c2, &r2)) return;
  // Borders are kept apart from the texts, so a cell can get its text before or after its border,
  // or have a border alone.
  for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
    for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) s->bordered.insert({r, c});
}

void XlsxWorkbook::Merge(int sheet, const std::string& first, const std::string& last) {
  Sheet* s = At(sheet);
  int c = 0, r = 0;
  // The parsing only checks both names; the range is stored as the names were given.
  if (!s || !ParseCell(first, &c, &r) || !ParseCell(last, &c, &r)) return;
  const auto range = std::make_pair(first, last);
  // The same range is stored once, since a spreadsheet program takes merges that overlap for a
  // damaged file.
  if (std::find(s->merges.begin(), s->merges.end(), range) == s->merges.end()) s->merges.push_back(range);
}

void XlsxWorkbook::SetColumnWidth(int sheet, int col, double characters) {
  if (Sheet* s = At(sheet); s && col >= 1) s->widths[col] = characters;
}

void XlsxWorkbook::SetRowHeight(int sheet, int row, double points) {
  if (Sheet* s = At(sheet); s && row >= 1) s->heights[row] = points;
}

void XlsxWorkbook::HideRows(int sheet, int first, int last) {
  if (Sheet* s = At(sheet))
    for (int r = std::max(first, 1); r <= last; ++r) s->hidden.insert(r);
}

void XlsxWorkbook::AddRowBreak(int sheet, int row) {
  if (Sheet* s = At(sheet); s && row >= 1) s->breaks.push_back(row);
}

void XlsxWorkbook::KeepRowsOnPage(int sheet, int first, int last) {
  // Only notes the rows; KeptRowsScale later works out how far the sheet must shrink for them.
  if (Sheet* s = At(sheet); s && first >= 1 && last >= first) s->keptRows.emplace_back(first, last);
}

// The height between the top and bottom margins in points, 0 for a sheet that does not exist.
// Upright A4 gives 297 / 25.4 * 72 = 841.9, less 36 at each end, so about 769.9; in landscape the
// short side counts, which leaves about 523.3.
double XlsxWorkbook::PrintableHeight(int sheet) const {
  if (sheet < 1 || sheet > SheetCount()) return 0;
  const Sheet& s = sheets_[static_cast<size_t>(sheet - 1)];
  // The sides of the paper in millimetres: A4 210 x 297, A3 297 x 420.
  const double shortSide = s.paper == kPaperA3 ? 297 : 210, longSide = s.paper == kPaperA3 ? 420 : 297;
  return (s.landscape ? shortSide : longSide) / 25.4 * 72 - 2 * 72 * kMarginTopBottom;
}

// The percentage at which the tallest block of kept rows still fits on one page, or 100 when they
// all fit as they are.
int XlsxWorkbook::KeptRowsScale(const Sheet& s) const {
  // The sheet number comes from the position of s in sheets_, so s must be an element of that
  // vector and not a copy.
  const double room = PrintableHeight(static_cast<int>(&s - sheets_.data()) + 1);
  int scale = 100;
  for (const auto& [first, last] : s.keptRows) {
    double height = 0;
    for (int r = first; r <= last; ++r) {
      // Hidden rows take no room on the page.
      if (s.hidden.count(r)) continue;
      const auto h = s.heights.find(r);
      height += h != s.heights.end() ? h->second : kDefaultRowHeight;
    }
    // Rounded down, so that the rows do not end up slightly too tall: 1000 points in a room of
    // 769.9 give 76. The smallest result over the blocks wins, but not below 10, the least scale a
    // sheet can have.
    if (height > room) scale = std::min(scale, std::max(10, static_cast<int>(std::floor(100 * room / height))));
  }
  return scale;
}

void XlsxWorkbook::SetPage(int sheet, Paper paper, bool landscape, bool pageBreakView) {
  if (Sheet* s = At(sheet)) {
    s->paper = paper;
    s->landscape = landscape;
    s->pageBreakView = pageBreakView;
  }
}

void XlsxWorkbook::AddPicture(int sheet, const std::string& png, double left, double top, double width,
                              double height) {
  Sheet* s = At(sheet);
  if (!s || png.empty()) return;
  // The picture's bytes go into the list shared by all sheets, and the sheet keeps their index.
  // The same PNG added twice is stored twice.
  images_.push_back(png);
  s->pictures.push_back({static_cast<int>(images_.size()) - 1, left, top, width, height});
}

void XlsxWorkbook::AddCellPicture(int sheet, const std::string& png, int col, int row, double dx, double dy,
                                  double width, double height) {
  Sheet* s = At(sheet);
  if (!s || png.empty() || col < 1 || row < 1) return;
  images_.push_back(png);
  // Here left and top are offsets from the corner of the cell. The column above 0 is what makes
  // Bytes() anchor the picture to the cell and not to the sheet.
  s->pictures.push_back({static_cast<int>(images_.size()) - 1, dx, dy, width, height, col, row});
}

// Builds each part in a document of its own and adds it to the zip. Within a part the children
// must be appended in the order the SpreadsheetML schema gives them, so moving a block of code
// here can make the file unreadable for a spreadsheet program.
std::string XlsxWorkbook::Bytes() const {
  ZipWriter zip;
  const int n = SheetCount();
  {
    pugi::xml_document d;
    pugi::xml_node types = XlsxRoot(d, "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
    auto def = [&](const char* ext, const char* type) {
      pugi::xml_node e = types.append_child("Default");
      e.append_attribute("Extension") = ext;
      e.append_attribute("ContentType") = type;
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    def("png", "image/png");
    // Parts that are more than plain XML need an entry with their exact name; a part added to the
    // zip below needs its line here too.
    auto over = [&](const std::string& part, const char* type) {
      pugi::xml_node e = types.append_child("Override");
      e.append_attribute("PartName") = part.c_str();
      e.append_attribute("ContentType") = type;
    };
    over("/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    over("/xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
    over("/xl/sharedStrings.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml");
    for (int i = 1; i <= n; ++i) {
      over("/xl/worksheets/sheet" + std::to_string(i) + ".xml",
           "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
      // The same condition decides further down whether the drawing part is written; the two must
      // stay alike.
      if (!sheets_[static_cast<size_t>(i - 1)].pictures.empty())
        over("/xl/drawings/drawing" + std::to_string(i) + ".xml",
             "application/vnd.openxmlformats-officedocument.drawing+xml");
    }
    zip.Add("[Content_Types].xml", XlsxPart(d));
  }
  {
    pugi::xml_document d;
    pugi::xml_node rels = XlsxRoot(d, "Relationships", kPkgRelNs);
    XlsxRel(rels, "rId1", "officeDocument", "xl/workbook.xml");
    zip.Add("_rels/.rels", XlsxPart(d));
  }
  {
    pugi::xml_document d;
    pugi::xml_node wb = XlsxRoot(d, "workbook", kMainNs);
    wb.append_attribute("xmlns:r") = kRelNs;
    pugi::xml_node list = wb.append_child("sheets");
    for (int i = 1; i <= n; ++i) {
      pugi::xml_node s = list.append_child("sheet");
      s.append_attribute("name") = sheets_[static_cast<size_t>(i - 1)].name.c_str();
      s.append_attribute("sheetId") = i;
      // The id leads to the relationship of the same number in workbook.xml.rels, written below.
      s.append_attribute("r:id") = ("rId" + std::to_string(i)).c_str();
    }
    // Left null until a sheet has a range to name, so that no empty definedNames element is
    // written. It is appended after the sheets, as the schema wants.
    pugi::xml_node names;
    for (int i = 1; i <= n; ++i) {
      const Sheet& s = sheets_[static_cast<size_t>(i - 1)];
      std::string quoted = s.name.str();
      // Doubles each apostrophe, because the name is put between apostrophes in the reference:
      // It's becomes It''s. The search goes on 2 further, past the pair just made.
      for (size_t at = quoted.find('\''); at != std::string::npos; at = quoted.find('\'', at + 2)) quoted.insert(at, 1, '\'');
      for (const auto& [kind, range] : {std::pair<const char*, const std::string*>{"_xlnm.Print_Area", &s.printArea},
                                        {"_xlnm.Print_Titles", &s.titleColumns}}) {
        if (range->empty()) continue;
        if (!names) names = wb.append_child("definedNames");
        pugi::xml_node name = names.append_child("definedName");
        name.append_attribute("name") = kind;
        // This id counts the sheets from 0, unlike sheetId above.
        name.append_attribute("localSheetId") = i - 1;
        // Each range of the name is the sheet's.
        std::string ref;
        // Splits the list at its commas and puts the sheet name before each range:
        // "$A$1:$B$9,$D$1:$E$9" on sheet S becomes 'S'!$A$1:$B$9,'S'!$D$1:$E$9. With no comma
        // left, "to" is the end of the string and the loop stops after that range.
        for (size_t from = 0; from <= range->size();) {
          const size_t to = std::min(range->find(',', from), range->size());
          ref += (ref.empty() ? "'" : ",'") + quoted + "'!" + range->substr(from, to - from);
          from = to + 1;
        }
        name.text() = ref.c_str();
      }
    }
    zip.Add("xl/workbook.xml", XlsxPart(d));
    pugi::xml_document r;
    pugi::xml_node rels = XlsxRoot(r, "Relationships", kPkgRelNs);
    for (int i = 1; i <= n; ++i)
      XlsxRel(rels, "rId" + std::to_string(i), "worksheet", "worksheets/sheet" + std::to_string(i) + ".xml");
    // The ids after those of the sheets: with 3 sheets the styles get rId4 and the shared strings
    // rId5.
    XlsxRel(rels, "rId" + std::to_string(n + 1), "styles", "styles.xml");
    XlsxRel(rels, "rId" + std::to_string(n + 2), "sharedStrings", "sharedStrings.xml");
    zip.Add("xl/_rels/workbook.xml.rels", XlsxPart(r));
  }
  {
    pugi::xml_document d;
    pugi::xml_node ss = XlsxRoot(d, "styleSheet", kMainNs);
    pugi::xml_node fonts = ss.append_child("fonts");
    fonts.append_attribute("count") = 2;
    // Font 0 is the plain one and font 1 the bold one, which the bold cell format names below.
    for (int bold = 0; bold < 2; ++bold) {
      pugi::xml_node f = fonts.append_child("font");
      if (bold) f.append_child("b");
      f.append_child("sz").append_attribute("val") = 11;
      f.append_child("name").append_attribute("val") = "ＭＳ Ｐゴシック";
    }
    pugi::xml_node fills = ss.append_child("fills");
    fills.append_attribute("count") = 2;
    // Spreadsheet programs reserve the first two fills for "none" and "gray125", so both are
    // written although no cell format here names a fill.
    fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "none";
    fills.append_child("fill").append_child("patternFill").append_attribute("patternType") = "gray125";
    pugi::xml_node borders = ss.append_child("borders");
    borders.append_attribute("count") = 2;
    // Border 0 is empty and border 1, the thin one, follows; the cell formats refer to them by
    // these positions.
    borders.append_child("border");
    pugi::xml_node thin = borders.append_child("border");
    for (const char* side : {"left", "right", "top", "bottom"}) {
      pugi::xml_node edge = thin.append_child(side);
      edge.append_attribute("style") = "thin";
      edge.append_child("color").append_attribute("indexed") = 64;
    }
    thin.append_child("diagonal");
    pugi::xml_node sxf = ss.append_child("cellStyleXfs");
    sxf.append_attribute("count") = 1;
    sxf.append_child("xf");
    pugi::xml_node xfs = ss.append_child("cellXfs");
    xfs.append_attribute("count") = 2 * kStyleCount;
    // The position of a format is the number a cell carries: 0 plain, 1 wrapped, 2 bold, and 3 to
    // 5 the same with borders. A new format must keep this order in both rounds and raise
    // kStyleCount.
    for (int border = 0; border < 2; ++border) {
      auto xf = [&]() {
        pugi::xml_node x = xfs.append_child("xf");
        if (border) {
          x.append_attribute("borderId") = 1;
          x.append_attribute("applyBorder") = 1;
        }
        return x;
      };
      xf();
      pugi::xml_node wrap = xf();
      wrap.append_attribute("applyAlignment") = 1;
      pugi::xml_node al = wrap.append_child("alignment");
      al.append_attribute("vertical") = "top";
      al.append_attribute("wrapText") = 1;
      pugi::xml_node bold = xf();
      bold.append_attribute("fontId") = 1;
      bold.append_attribute("applyFont") = 1;
    }
    zip.Add("xl/styles.xml", XlsxPart(d));
  }
  {
    pugi::xml_document d;
    pugi::xml_node sst = XlsxRoot(d, "sst", kMainNs);
    sst.append_attribute("count") = static_cast<unsigned>(strings_.size());
    sst.append_attribute("uniqueCount") = static_cast<unsigned>(strings_.size());
    for (const std::string& s : strings_) {
      pugi::xml_node t = sst.append_child("si").append_child("t");
      // Without this, spaces at the start and end of a text could be dropped on reading.
      t.append_attribute("xml:space") = "preserve";
      t.text() = s.c_str();
    }
    zip.Add("xl/sharedStrings.xml", XlsxPart(d));
  }
  for (int i = 1; i <= n; ++i) {
    const Sheet& s = sheets_[static_cast<size_t>(i - 1)];
    pugi::xml_document d;
    pugi::xml_node ws = XlsxRoot(d, "worksheet", kMainNs);
    ws.append_attribute("xmlns:r") = kRelNs;
    // Scaled to one page wide, or at its size where its columns break, or
    // smaller where rows kept on a page are taller than it.
    const int keptScale = KeptRowsScale(s);
    // Fitting to the width would override a fixed scale, so it is used only where neither column
    // breaks nor kept rows ask for one.
    const bool fitWidth = !s.printArea.empty() && s.columnBreaks.empty() && keptScale == 100;
    if (fitWidth) ws.append_child("sheetPr").append_child("pageSetUpPr").append_attribute("fitToPage") = 1;
    pugi::xml_node view = ws.append_child("sheetViews").append_child("sheetView");
    if (s.pageBreakView) view.append_attribute("view") = "pageBreakPreview";
    view.append_attribute("workbookViewId") = 0;
    if (!s.widths.empty()) {
      pugi::xml_node cols = ws.append_child("cols");
      for (const auto& [col, width] : s.widths) {
        pugi::xml_node c = cols.append_child("col");
        c.append_attribute("min") = col;
        c.append_attribute("max") = col;
        c.append_attribute("width") = Num(width).c_str();
        c.append_attribute("customWidth") = 1;
      }
    }
    pugi::xml_node data = ws.append_child("sheetData");
    // Rows in order: those with cells, those with a height of their own and
    // the hidden ones.
    std::map<int, pugi::xml_node> rows;
    // A row can be gathered several times, from its cells, borders, height and hiding; sorting
    // brings the repeats together and the loop below writes the row once.
    std::vector<int> rowNumbers;
    for (const auto& [at, value] : s.cells) rowNumbers.push_back(at.first);
    for (const auto& at : s.bordered) rowNumbers.push_back(at.first);
    for (const auto& [r, h] : s.heights) rowNumbers.push_back(r);
    rowNumbers.insert(rowNumbers.end(), s.hidden.begin(), s.hidden.end());
    std::sort(rowNumbers.begin(), rowNumbers.end());
    for (int r : rowNumbers) {
      if (rows.count(r)) continue;
      // Rows must stand in ascending order in the sheet data, which is why they are all created
      // before any cell.
      pugi::xml_node row = data.append_child("row");
      row.append_attribute("r") = r;
      if (auto h = s.heights.find(r); h != s.heights.end()) {
        row.append_attribute("ht") = Num(h->second).c_str();
        row.append_attribute("customHeight") = 1;
      }
      if (s.hidden.count(r)) row.append_attribute("hidden") = 1;
      rows[r] = row;
    }
    // The cells row by row, each row's in column order: those with a text
    // and the bordered ones (string -1: no text).
    std::map<std::pair<int, int>, std::pair<int, int>> written = s.cells;
    // Emplace leaves an existing entry alone, so a bordered cell that has a text keeps its text
    // and style.
    for (const auto& at : s.bordered) written.emplace(at, std::make_pair(-1, 0));
    for (const auto& [at, value] : written) {
      // The row is there already, since the rows were gathered from the same cells and borders.
      pugi::xml_node row = rows[at.first];
      pugi::xml_node c = row.append_child("c");
      c.append_attribute("r") = CellName(at.second, at.first).c_str();
      // The bordered formats lie kStyleCount after the plain ones: bold is 2, bold with a border 2
      // + 3 = 5.
      const int style = value.second + (s.bordered.count(at) ? kStyleCount : 0);
      if (style != 0) c.append_attribute("s") = style;
      // A cell with a border alone ends here, without a type or a value.
      if (value.first < 0) continue;
      c.append_attribute("t") = "s";
      c.append_child("v").text() = value.first;
    }
    if (!s.merges.empty()) {
      pugi::xml_node merges = ws.append_child("mergeCells");
      merges.append_attribute("count") = static_cast<unsigned>(s.merges.size());
      for (const auto& [first, last] : s.merges)
        merges.append_child("mergeCell").append_attribute("ref") = (first + ":" + last).c_str();
    }
    pugi::xml_node margins = ws.append_child("pageMargins");
    for (const char* side : {"left", "right"}) margins.append_attribute(side) = Num(kMarginSides).c_str();
    for (const char* side : {"top", "bottom"}) margins.append_attribute(side) = Num(kMarginTopBottom).c_str();
    for (const char* side : {"header", "footer"}) margins.append_attribute(side) = Num(kMarginHeader).c_str();
    pugi::xml_node page = ws.append_child("pageSetup");
    page.append_attribute("paperSize") = static_cast<int>(s.paper);
    page.append_attribute("orientation") = s.landscape ? "landscape" : "portrait";
    if (fitWidth) {
      page.append_attribute("fitToWidth") = 1;
      // A height of 0 sets no limit: the sheet is one page wide and as many pages long as it
      // needs.
      page.append_attribute("fitToHeight") = 0;
    } else if (!s.columnBreaks.empty()) {
      // Its pages across before down, in the order of their columns.
      page.append_attribute("scale") = 100;
      page.append_attribute("pageOrder") = "overThenDown";
    } else if (keptScale < 100) {
      page.append_attribute("scale") = keptScale;
    }
    // The row breaks run across the last column, the column breaks down the last row.
    AppendBreaks(ws, "rowBreaks", s.breaks, 16383);
    AppendBreaks(ws, "colBreaks", s.columnBreaks, 1048575);
    if (!s.pictures.empty()) {
      // The id belongs to the sheet's own relationships part, so each sheet with pictures can use
      // rId1.
      ws.append_child("drawing").append_attribute("r:id") = "rId1";
      pugi::xml_document r;
      XlsxRel(XlsxRoot(r, "Relationships", kPkgRelNs), "rId1", "drawing",
              "../drawings/drawing" + std::to_string(i) + ".xml");
      zip.Add("xl/worksheets/_rels/sheet" + std::to_string(i) + ".xml.rels", XlsxPart(r));
      pugi::xml_document dr;
      pugi::xml_node wsdr = XlsxRoot(dr, "xdr:wsDr", kXdrNs);
      // The elements of a drawing carry the xdr prefix, so the default namespace XlsxRoot sets is
      // taken off and declared under that prefix.
      wsdr.remove_attribute("xmlns");
      wsdr.append_attribute("xmlns:xdr") = kXdrNs;
      wsdr.append_attribute("xmlns:a") = kDrawingMlNs;
      wsdr.append_attribute("xmlns:r") = kRelNs;
      pugi::xml_document dr_rels;
      pugi::xml_node pictureRels = XlsxRoot(dr_rels, "Relationships", kPkgRelNs);
      int k = 0;
      for (const Picture& p : s.pictures) {
        // k counts the pictures of this drawing, while p.image counts those of the whole workbook:
        // the first picture of a second sheet can be rId1 and still lead to image3.png.
        ++k;
        const std::string rid = "rId" + std::to_string(k);
        XlsxRel(pictureRels, rid, "image", "../media/image" + std::to_string(p.image + 1) + ".png");
        pugi::xml_node anchor;
        if (p.col > 0) {
          // Moved with its cell, its size kept.
          anchor = wsdr.append_child("xdr:oneCellAnchor");
          pugi::xml_node from = anchor.append_child("xdr:from");
          // The anchor counts columns and rows from 0, so cell C6 is written as column 2 and row
          // 5.
          from.append_child("xdr:col").text() = p.col - 1;
          from.append_child("xdr:colOff").text() = Emu(p.left).c_str();
          from.append_child("xdr:row").text() = p.row - 1;
          from.append_child("xdr:rowOff").text() = Emu(p.top).c_str();
        } else {
          anchor = wsdr.append_child("xdr:absoluteAnchor");
          pugi::xml_node pos = anchor.append_child("xdr:pos");
          pos.append_attribute("x") = Emu(p.left).c_str();
          pos.append_attribute("y") = Emu(p.top).c_str();
        }
        pugi::xml_node ext = anchor.append_child("xdr:ext");
        ext.append_attribute("cx") = Emu(p.width).c_str();
        ext.append_attribute("cy") = Emu(p.height).c_str();
        pugi::xml_node pic = anchor.append_child("xdr:pic");
        pugi::xml_node nv = pic.append_child("xdr:nvPicPr");
        pugi::xml_node cnv = nv.append_child("xdr:cNvPr");
        // Starts at 2 and differs for each picture of the drawing, as the ids of its shapes must.
        cnv.append_attribute("id") = k + 1;
        cnv.append_attribute("name") = ("Picture " + std::to_string(k)).c_str();
        nv.append_child("xdr:cNvPicPr").append_child("a:picLocks").append_attribute("noChangeAspect") = 1;
        pugi::xml_node fill = pic.append_child("xdr:blipFill");
        fill.append_child("a:blip").append_attribute("r:embed") = rid.c_str();
        fill.append_child("a:stretch").append_child("a:fillRect");
        pugi::xml_node sp = pic.append_child("xdr:spPr");
        pugi::xml_node xfrm = sp.append_child("a:xfrm");
        pugi::xml_node off = xfrm.append_child("a:off");
        off.append_attribute("x") = Emu(p.left).c_str();
        off.append_attribute("y") = Emu(p.top).c_str();
        pugi::xml_node xext = xfrm.append_child("a:ext");
        xext.append_attribute("cx") = Emu(p.width).c_str();
        xext.append_attribute("cy") = Emu(p.height).c_str();
        sp.append_child("a:prstGeom").append_attribute("prst") = "rect";
        // The schema requires this element at the end of an anchor, even when it is empty.
        anchor.append_child("xdr:clientData");
      }
      zip.Add("xl/drawings/drawing" + std::to_string(i) + ".xml", XlsxPart(dr));
      zip.Add("xl/drawings/_rels/drawing" + std::to_string(i) + ".xml.rels", XlsxPart(dr_rels));
    }
    zip.Add("xl/worksheets/sheet" + std::to_string(i) + ".xml", XlsxPart(d));
  }
  // Written once for all sheets; image 0 of the list becomes image1.png, the name the drawing
  // relationships use.
  for (size_t k = 0; k < images_.size(); ++k) zip.Add("xl/media/image" + std::to_string(k + 1) + ".png", images_[k], false);
  return zip.Finish();
}

}  // namespace plat
