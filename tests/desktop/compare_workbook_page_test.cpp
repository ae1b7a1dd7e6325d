// The Type 2 comparison workbook's summary sheet as it prints: its page set
// up (the sheet XML's pageSetup, its column widths and print area) prints
// the case pictures at their size or larger, each on the paper within the
// columns of its case, and no picture over a text (row heights, picture
// places and cells as written). The workbooks are left in desktop_out/ for a
// person (LibreOffice prints them to PDF: soffice --headless --convert-to pdf).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/compare/compare_workbook.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "platform/core/file.h"
#include "platform/core/xlsx_writer.h"
#include "platform/core/zip_archive.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

std::string Part(const std::vector<plat::ZipEntry>& parts, const std::string& name) {
  for (const plat::ZipEntry& e : parts)
    if (e.name == name) return e.data;
  return std::string();
}

// A column's width in points as a spreadsheet lays it out: `characters`
// digits of the workbook's font, `digit` pixels each, and five pixels of
// padding, at 96 pixels to the inch.
double ColumnPoints(double characters, int digit) {
  const double pixels = std::trunc(((256 * characters + std::trunc(128.0 / digit)) / 256) * digit);
  return pixels * 0.75;
}

// A rectangle in points from the sheet's top left corner.
struct Box {
  double left, top, right, bottom;
};

bool Overlap(const Box& a, const Box& b) {
  constexpr double kTouch = 0.01;  // edges that meet do not overlap
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
         b.top < a.bottom - kTouch;
}

// The summary sheet of a written workbook as it lays out: the row tops, the
// column edges (digits `digit` pixels wide), the boxes of the cells holding
// a text, the pictures' boxes and the manual row breaks.
struct SummaryLayout {
  std::vector<double> rowTop{0, 0};  // [r] the top of row r (from 1)
  std::vector<double> colLeft{0, 0};
  std::vector<std::pair<std::string, Box>> texts;  // cell name, box
  std::vector<Box> pictures;
  std::vector<int> rowBreaks;
  double printableHeight = 0;
};

SummaryLayout ReadSummary(const std::string& bytes, int digit) {
  SummaryLayout l;
  std::vector<plat::ZipEntry> parts;
  EXPECT_TRUE(plat::ReadZip(bytes, parts, nullptr));
  pugi::xml_document sheet, drawing, strings;
  const std::string sheetXml = Part(parts, "xl/worksheets/sheet1.xml");
  const std::string drawingXml = Part(parts, "xl/drawings/drawing1.xml");
  const std::string stringsXml = Part(parts, "xl/sharedStrings.xml");
  EXPECT_TRUE(sheet.load_buffer(sheetXml.data(), sheetXml.size()));
  EXPECT_TRUE(drawing.load_buffer(drawingXml.data(), drawingXml.size()));
  EXPECT_TRUE(strings.load_buffer(stringsXml.data(), stringsXml.size()));
  std::vector<std::string> shared;
  for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
  const pugi::xml_node ws = sheet.child("worksheet");
  std::map<int, double> heights;
  for (pugi::xml_node row : ws.child("sheetData").children("row"))
    if (row.attribute("ht")) heights[row.attribute("r").as_int()] = row.attribute("ht").as_double();
  const double defaultHeight = ws.child("sheetFormatPr").attribute("defaultRowHeight").as_double(15);
  for (int r = 1; r <= 40; ++r) l.rowTop.push_back(l.rowTop.back() + (heights.count(r) ? heights[r] : defaultHeight));
  std::map<int, double> widths;
  for (pugi::xml_node col : ws.child("cols").children("col"))
    for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
      widths[c] = col.attribute("width").as_double();
  for (int c = 1; c <= 10; ++c)
    l.colLeft.push_back(l.colLeft.back() + ColumnPoints(widths.count(c) ? widths[c] : 8.43, digit));
  for (pugi::xml_node row : ws.child("sheetData").children("row"))
    for (pugi::xml_node cell : row.children("c")) {
      const pugi::xml_node v = cell.child("v");
      const std::string text = std::string(cell.attribute("t").value()) == "s"
                                   ? shared.at(static_cast<size_t>(v.text().as_int()))
                                   : std::string(v.text().get());
      if (text.empty()) continue;
      int col = 0, r = 0;
      EXPECT_TRUE(plat::XlsxWorkbook::ParseCell(cell.attribute("r").value(), &col, &r));
      l.texts.push_back({cell.attribute("r").value(),
                         {l.colLeft[static_cast<size_t>(col)], l.rowTop[static_cast<size_t>(r)],
                          l.colLeft[static_cast<size_t>(col) + 1], l.rowTop[static_cast<size_t>(r) + 1]}});
    }
  for (pugi::xml_node anchor : drawing.child("xdr:wsDr").children()) {
    // At the sheet's points, or at points into the cell it is anchored to.
    const pugi::xml_node pos = anchor.child("xdr:pos"), ext = anchor.child("xdr:ext"), from = anchor.child("xdr:from");
    double x = pos.attribute("x").as_double() / 12700, y = pos.attribute("y").as_double() / 12700;
    if (from) {
      x = l.colLeft.at(static_cast<size_t>(from.child("xdr:col").text().as_int()) + 1) +
          from.child("xdr:colOff").text().as_double() / 12700;
      y = l.rowTop.at(static_cast<size_t>(from.child("xdr:row").text().as_int()) + 1) +
          from.child("xdr:rowOff").text().as_double() / 12700;
    }
    l.pictures.push_back(
        {x, y, x + ext.attribute("cx").as_double() / 12700, y + ext.attribute("cy").as_double() / 12700});
  }
  for (pugi::xml_node b : ws.child("rowBreaks").children("brk")) l.rowBreaks.push_back(b.attribute("id").as_int());
  const pugi::xml_node page = ws.child("pageSetup"), margins = ws.child("pageMargins");
  const bool a3 = page.attribute("paperSize").as_int() == 8;
  const bool landscape = std::string(page.attribute("orientation").value()) == "landscape";
  const double paperHeight = (landscape ? (a3 ? 297 : 210) : (a3 ? 420 : 297)) / 25.4 * 72;
  l.printableHeight =
      paperHeight - 72 * (margins.attribute("top").as_double() + margins.attribute("bottom").as_double());
  return l;
}

struct PlacedPicture {
  double left, right;  // points from the sheet's left edge
};

TEST(CompareWorkbookPage, TheSummarySheetPrintsItsPicturesAtTheirSize) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  for (const bool a3 : {false, true}) {
    SCOPED_TRACE(a3 ? "A3 check on" : "A3 check off");
    plat::XlsxWorkbook book({"比較表", "仕様", "内訳"});
    const bool used[6] = {true, true, true, false, false, false};
    compare::BuildCompareBook(book, false, a3, used);
    for (int slot = 0; slot < 3; ++slot) compare::AddCasePictures(book, c, slot, 0, 0, nullptr);
    const std::string bytes = book.Bytes();
    plat::WriteFileBytes(
        (desktop_test::OutputDir() + "/compare_workbook_" + (a3 ? "a3" : "a4") + ".xlsx").c_str(), bytes);
    std::vector<plat::ZipEntry> parts;
    ASSERT_TRUE(plat::ReadZip(bytes, parts, nullptr));
    pugi::xml_document sheet;
    const std::string sheetXml = Part(parts, "xl/worksheets/sheet1.xml");
    const std::string workbookTitles = Part(parts, "xl/workbook.xml");
    ASSERT_TRUE(sheet.load_buffer(sheetXml.data(), sheetXml.size()));
    const pugi::xml_node ws = sheet.child("worksheet");
    const pugi::xml_node page = ws.child("pageSetup");
    const pugi::xml_node margins = ws.child("pageMargins");
    ASSERT_TRUE(page && margins);
    // The paper's printable width in points.
    const int paper = page.attribute("paperSize").as_int();
    ASSERT_TRUE(paper == 8 || paper == 9) << paper;
    const bool landscape = std::string(page.attribute("orientation").value()) == "landscape";
    const double shortSide = paper == 8 ? 297 : 210, longSide = paper == 8 ? 420 : 297;  // mm
    const double paperWidth = (landscape ? longSide : shortSide) / 25.4 * 72;
    const double printable =
        paperWidth - 72 * (margins.attribute("left").as_double() + margins.attribute("right").as_double());
    std::map<int, double> widths;  // column -> characters
    for (pugi::xml_node col : ws.child("cols").children("col"))
      widths[col.attribute("min").as_int()] = col.attribute("width").as_double();
    ASSERT_EQ(widths.size(), 5u);
    // Laid out with the digits of the workbook's font (ＭＳ Ｐゴシック 11
    // point, 8 pixels) and, on A4, with those of the common Latin font too
    // (7 pixels; the A3 sheet's one page wide has no room for both): every
    // case picture within its own column, and the sheet printed at its size
    // or larger, each page within the paper's width.
    const bool fit = page.attribute("fitToWidth").as_int() > 0 &&
                     std::string(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value()) == "1";
    const double asked = page.attribute("scale") ? page.attribute("scale").as_double() : 100;
    for (const int digit : {7, 8}) {
      if (a3 && digit != 8) continue;
      SCOPED_TRACE("digits " + std::to_string(digit) + " pixels wide");
      // The case pictures: the three widest (260 points each), as laid out.
      std::vector<PlacedPicture> pictures;
      for (const Box& b : ReadSummary(bytes, digit).pictures)
        if (std::abs(b.right - b.left - 260) < 0.5) pictures.push_back({b.left, b.right});
      ASSERT_EQ(pictures.size(), 3u);
      std::vector<double> edges{0};
      for (const auto& [col, characters] : widths) edges.push_back(edges.back() + ColumnPoints(characters, digit));
      for (size_t k = 0; k < pictures.size(); ++k) {
        EXPECT_GE(pictures[k].left, edges[2 + k]) << "picture " << k + 1 << " left of its column";
        EXPECT_LE(pictures[k].right, edges[3 + k]) << "picture " << k + 1 << " right of its column";
      }
      const double scale = fit ? std::min(100.0, 100 * printable / edges.back()) : asked;
      EXPECT_GE(scale, 100 - 1e-9) << "the sheet " << edges.back() << " points wide on a paper printing "
                                   << printable << ": its pictures print at " << scale << "%";
      if (!fit) {
        // A page for each part between the column breaks, the title columns
        // left of each.
        std::vector<int> breaks;
        for (pugi::xml_node b : ws.child("colBreaks").children("brk")) breaks.push_back(b.attribute("id").as_int());
        const std::string titles = workbookTitles;
        const int titleColumns = titles.find("$A:$B") != std::string::npos ? 2 : 0;
        breaks.push_back(static_cast<int>(widths.size()));
        int from = titleColumns;
        for (const int to : breaks) {
          const double width = (edges[static_cast<size_t>(titleColumns)] - edges[0]) +
                               (edges[static_cast<size_t>(to)] - edges[static_cast<size_t>(from)]);
          EXPECT_LE(width * scale / 100, printable) << "the page of columns " << from + 1 << "-" << to
                                                     << " runs over the paper's width";
          from = to;
        }
        EXPECT_EQ(breaks.size(), 3u) << "a page for each case";
      }
    }
  }
  example.app.ExitInstance();
}

// A workbook of two pages (six cases, every text of the summary written):
// each page's pictures stand in that page's picture row, clear of every
// cell holding a text and each within its case's column, on a slope rising
// to the right (the small picture on the case column's left) and falling
// (on its right), with digits of either width; every page of the sheet is no taller
// than the paper prints at full size, its rows between the manual breaks.
TEST(CompareWorkbookPage, TwoPagesPicturesStandClearOfEveryText) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCaseArray& cases = example.app.GetCaseArray();
  CCase* c = cases.GetCase(0);
  ASSERT_NE(c, nullptr);
  const int oldSlope = c->GetSlopeUp();
  CCaseCompare cc;
  cc.m_title = "切土補強土工法による比較表";
  for (int s = 0; s < 6; ++s) {
    cc.m_caseNo[s] = 0;
    for (int r = 0; r < CCaseCompare::kNoteRows; ++r) cc.m_note[r][s] = "吹付枠工と鉄筋挿入工の組み合わせ";
  }
  struct Case {
    bool a3, rising;
  };
  for (const Case& k : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(k.a3 ? "A3" : "A4") + (k.rising ? ", rising to the right" : ", falling"));
    c->SetSlopeUp(k.rising ? 1 : 0);
    plat::XlsxWorkbook book({"比較表", "仕様", "内訳"});
    const bool used[6] = {true, true, true, true, true, true};
    compare::BuildCompareBook(book, true, k.a3, used);
    compare::WriteTitle(book, cc.m_title, true, k.a3);
    for (int s = 0; s < 6; ++s) compare::WriteSummarySheet(book, cases, cc, s, s / 3, nullptr);
    const std::string bytes = book.Bytes();
    if (k.rising)
      plat::WriteFileBytes(
          (desktop_test::OutputDir() + "/compare_workbook_2pages_" + (k.a3 ? "a3" : "a4") + ".xlsx").c_str(), bytes);
    for (const int digit : {7, 8}) {
      if (k.a3 && digit != 8) continue;  // A3's one page wide holds the workbook's font only
      SCOPED_TRACE("digits " + std::to_string(digit) + " pixels wide");
      const SummaryLayout l = ReadSummary(bytes, digit);
      ASSERT_GE(l.pictures.size(), 6u);
      // A text of each page under every case picture's column, so that a
      // picture out of its row would lie over one.
      ASSERT_GE(l.texts.size(), 2u * (10 + 3 * 6));
      for (size_t p = 0; p < l.pictures.size(); ++p) {
        // Within one case column (C, D or E), so that it prints whole on its case's page.
        int within = 0;
        for (size_t col = 3; col <= 5; ++col)
          within += l.pictures[p].left >= l.colLeft[col] - 0.01 && l.pictures[p].right <= l.colLeft[col + 1] + 0.01;
        EXPECT_EQ(within, 1) << "picture " << p + 1 << " (" << l.pictures[p].left << " - " << l.pictures[p].right
                             << ") not within a case column";
        for (const auto& [name, box] : l.texts)
          EXPECT_FALSE(Overlap(l.pictures[p], box))
              << "picture " << p + 1 << " (" << l.pictures[p].left << ", " << l.pictures[p].top << ") - ("
              << l.pictures[p].right << ", " << l.pictures[p].bottom << ") over " << name;
      }
      ASSERT_EQ(l.rowBreaks, std::vector<int>{12});
      for (const auto& [first, last] : {std::pair{1, 12}, std::pair{13, 24}})
        EXPECT_LE(l.rowTop[static_cast<size_t>(last) + 1] - l.rowTop[static_cast<size_t>(first)], l.printableHeight)
            << "rows " << first << "-" << last << " taller than the paper prints at full size";
    }
  }
  c->SetSlopeUp(oldSlope);
  example.app.ExitInstance();
}

}  // namespace TALUSK_UNITY_ID
