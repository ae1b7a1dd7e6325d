// The Type 2 comparison workbook's summary sheet as it prints: its page set
// up (the sheet XML's pageSetup, its column widths and print area) prints
// the case pictures at their size or larger, each on the paper within the
// columns of its case. The workbooks are left in desktop_out/ for a person
// (LibreOffice prints them to PDF: soffice --headless --convert-to pdf).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/compare/compare_workbook.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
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
    pugi::xml_document sheet, drawing;
    const std::string sheetXml = Part(parts, "xl/worksheets/sheet1.xml");
    const std::string drawingXml = Part(parts, "xl/drawings/drawing1.xml");
    const std::string workbookTitles = Part(parts, "xl/workbook.xml");
    ASSERT_TRUE(sheet.load_buffer(sheetXml.data(), sheetXml.size()));
    ASSERT_TRUE(drawing.load_buffer(drawingXml.data(), drawingXml.size()));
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
    // The case pictures: the three widest (260 points each).
    std::vector<PlacedPicture> pictures;
    for (pugi::xml_node anchor : drawing.child("xdr:wsDr").children()) {
      const double x = anchor.child("xdr:pos").attribute("x").as_double() / 12700;
      const double w = anchor.child("xdr:ext").attribute("cx").as_double() / 12700;
      if (std::abs(w - 260) < 0.5) pictures.push_back({x, x + w});
    }
    ASSERT_EQ(pictures.size(), 3u);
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

}  // namespace TALUSK_UNITY_ID
