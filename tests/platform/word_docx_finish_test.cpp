// What every document the Word-output module writes holds, whatever template
// its blocks come from: property elements in the schema's order, picture
// paragraphs as high as their pictures, bordered table rows one line high.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_docx_finish.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

// The property children the templates and the module use, in the order of
// ECMA-376 Part 1 (17.3.1.26 pPr, 17.3.2.28 rPr, 17.4.60 tblPr, 17.4.70
// tcPr, 17.6.17 sectPr). A child not listed here fails the check, so that a
// new one is looked up rather than passed.
const std::map<std::string, std::vector<std::string>> kFinishSchemaOrder = {
    {"w:pPr",
     {"w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:widowControl", "w:tabs", "w:spacing",
      "w:ind", "w:jc", "w:outlineLvl", "w:rPr", "w:sectPr"}},
    {"w:rPr",
     {"w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:color", "w:w", "w:kern", "w:sz", "w:szCs", "w:u",
      "w:vertAlign", "w:lang"}},
    {"w:tblPr",
     {"w:tblStyle", "w:tblW", "w:jc", "w:tblInd", "w:tblBorders", "w:tblLayout", "w:tblCellMar", "w:tblLook"}},
    {"w:tcPr", {"w:tcW", "w:gridSpan", "w:vMerge", "w:tcBorders", "w:shd", "w:vAlign"}},
    {"w:sectPr", {"w:type", "w:pgSz", "w:pgMar", "w:cols", "w:docGrid"}},
};

// "" when the children of every property element of the document are in
// order, else the first that is not.
std::string FinishFirstOutOfOrder(const pugi::xml_document& doc) {
  for (const auto& [parent, order] : kFinishSchemaOrder) {
    for (const pugi::xpath_node& x : doc.select_nodes(("//" + parent).c_str())) {
      std::size_t last = 0;
      std::string previous;
      for (pugi::xml_node c = x.node().first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const auto at = std::find(order.begin(), order.end(), c.name());
        if (at == order.end()) return parent + " holds " + c.name() + ", not in the test's list";
        const std::size_t rank = static_cast<std::size_t>(at - order.begin());
        if (rank < last) return parent + ": " + c.name() + " after " + previous;
        last = rank;
        previous = c.name();
      }
    }
  }
  return "";
}

// The blocks of a template's source in order, each with its picture places.
struct FinishSourceBlock {
  std::string name;
  std::vector<std::string> pictures;
};
std::vector<FinishSourceBlock> FinishSourceBlocks(const std::string& folder) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((folder + "/word/document.xml").c_str())) << folder;
  std::vector<FinishSourceBlock> out;
  for (pugi::xml_node sdt = doc.child("w:document").child("w:body").child("w:sdt"); sdt;
       sdt = sdt.next_sibling("w:sdt")) {
    FinishSourceBlock b{sdt.child("w:sdtPr").child("w:tag").attribute("w:val").value(), {}};
    for (const pugi::xpath_node& pic : sdt.select_nodes(".//w:sdt[w:sdtPr/w:picture]"))
      b.pictures.push_back(pic.node().child("w:sdtPr").child("w:tag").attribute("w:val").value());
    out.push_back(b);
  }
  return out;
}

std::vector<std::string> FinishTemplateNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(worddocs::TemplateFolder("")))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A document of every block of the template, in its order, each picture
// place with a picture of 480 x 300 pixels (the "Ｅｎｄ" block last).
std::string FinishWriteEveryBlock(const std::string& name, testutil::ScratchDir& dir) {
  const std::string tpl = dir.File(name + ".docx");
  worddocs::PackTemplate(worddocs::TemplateFolder(name.c_str()), tpl);
  DocxWordOutput out;
  out.OpenTemplate(tpl.c_str(), TRUE);
  for (const FinishSourceBlock& b : FinishSourceBlocks(worddocs::TemplateFolder(name.c_str()))) {
    if (b.name == "Ｅｎｄ") continue;
    for (const std::string& p : b.pictures) out.InsertPicture(p.c_str(), CBitmap(480, 300, RGB(0, 0, 255)));
    out.InsertBlock(b.name.c_str());
  }
  out.InsertBlock("Ｅｎｄ");
  const std::string path = dir.File(name + "_all.docx");
  EXPECT_EQ(out.SaveAs(path.c_str()), 1) << name << ": " << out.Error().str();
  return path;
}

bool FinishLoadDocument(const std::string& path, pugi::xml_document& doc) {
  worddocs::Package p = worddocs::ReadPackage(path);
  const plat::ZipEntry* part = p.Part("word/document.xml");
  return part && worddocs::LoadXml(doc, part->data);
}

// The widest of the table's top, bottom and between-rows borders, twips.
int FinishTableBorderTwips(pugi::xml_node tbl) {
  int widest = 0;
  for (const char* side : {"w:top", "w:bottom", "w:insideH"}) {
    pugi::xml_node b = tbl.child("w:tblPr").child("w:tblBorders").child(side);
    const std::string val = b.attribute("w:val").value();
    if (b && val != "nil" && val != "none") widest = std::max(widest, (b.attribute("w:sz").as_int() * 20 + 7) / 8);
  }
  return widest;
}

bool FinishHaveProgram(const char* name) {
  return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// Every block of every template, written: the property children in schema
// order (the tables wrote w:tblLayout before w:tblBorders), each picture
// paragraph spaced to its picture (the templates' exact 15.75 pt line cut
// pictures to one line), each bordered row one 315-twip line high with the
// border inside it (the border added 10 twips a row, so a page held 44 rows
// where the writers count 46).
TEST(WordDocxFinish, EveryTemplateWritesPropertiesInOrderWholePicturesAndLineHighRows) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  const std::vector<std::string> names = FinishTemplateNames();
  ASSERT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    pugi::xml_document doc;
    ASSERT_TRUE(FinishLoadDocument(FinishWriteEveryBlock(name, dir), doc));
    EXPECT_EQ(FinishFirstOutOfOrder(doc), "");

    const pugi::xpath_node_set drawings = doc.select_nodes("//w:drawing");
    for (const pugi::xpath_node& d : drawings) {
      pugi::xml_node p = d.node().parent();
      while (p && std::string(p.name()) != "w:p") p = p.parent();
      ASSERT_TRUE(p);
      pugi::xml_node spacing = p.child("w:pPr").child("w:spacing");
      EXPECT_STREQ(spacing.attribute("w:lineRule").value(), "auto") << "a picture paragraph of " << name;
    }

    int rows = 0;
    for (const pugi::xpath_node& t : doc.select_nodes("//w:tbl")) {
      const int border = FinishTableBorderTwips(t.node());
      if (border == 0) continue;
      for (pugi::xml_node tr = t.node().child("w:tr"); tr; tr = tr.next_sibling("w:tr")) {
        ++rows;
        // An exact height is the row's height less its border, at most a
        // line with it; the cells' lines fit in it. Other rows take the
        // height of their lines, each a line less the border.
        pugi::xml_node h = tr.child("w:trPr").child("w:trHeight");
        const bool exact = std::string(h.attribute("w:hRule").value()) == "exact";
        const int height = exact ? h.attribute("w:val").as_int() : 315 - border;
        if (exact) {
          EXPECT_LE(height + border, 315) << "an exact row of " << name;
        }
        for (pugi::xml_node tc = tr.child("w:tc"); tc; tc = tc.next_sibling("w:tc"))
          for (pugi::xml_node p = tc.child("w:p"); p; p = p.next_sibling("w:p")) {
            pugi::xml_node s = p.child("w:pPr").child("w:spacing");
            if (std::string(s.attribute("w:lineRule").value()) == "auto") continue;  // a picture
            EXPECT_STREQ(s.attribute("w:lineRule").value(), "exact");
            EXPECT_LE(s.attribute("w:line").as_int(), height) << "a cell line of " << name;
          }
      }
    }
    EXPECT_GT(rows, 0);

    // No one-line text of a cell is wider than its cell: it would wrap and
    // make the row two lines (the list heads' "中心 X(m)" did). The cells
    // here hold the templates' own texts; a text of more than two cell
    // widths is meant to wrap.
    int fitted = 0;
    for (const pugi::xpath_node& t : doc.select_nodes("//w:tbl")) {
      pugi::xml_node mar = t.node().child("w:tblPr").child("w:tblCellMar");
      const int margins = mar ? mar.child("w:left").attribute("w:w").as_int() + mar.child("w:right").attribute("w:w").as_int() : 198;
      for (const pugi::xpath_node& tc : t.node().select_nodes("w:tr/w:tc")) {
        const int room = tc.node().child("w:tcPr").child("w:tcW").attribute("w:w").as_int() - margins;
        for (pugi::xml_node p = tc.node().child("w:p"); p; p = p.next_sibling("w:p")) {
          if (p.select_node(".//w:br | .//w:tab")) continue;
          long long width = 0;
          for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) {
            const int sz = r.child("w:rPr").child("w:sz").attribute("w:val").as_int(21);
            const int percent = r.child("w:rPr").child("w:w").attribute("w:val").as_int(100);
            for (pugi::xml_node x = r.child("w:t"); x; x = x.next_sibling("w:t"))
              width += worddocs::TextTwips(x.text().get(), sz) * percent / 100;
          }
          EXPECT_TRUE(width <= room || width > 2LL * room)
              << "a cell of " << name << " (" << width << " twips in " << room << "): "
              << p.select_node(".//w:t").node().text().get();
          if (width > 0) ++fitted;
        }
      }
    }
    EXPECT_GT(fitted, 0);
  }
}

// A one-line text wider than its cell is set smaller, but not below 6.5 pt
// (13 half points), and what still does not fit is narrowed: a half em is
// 5 twips a half point. Cells without margins.
TEST(WordDocxFinish, ACellTextWiderThanItsCellIsSetSmallerThenNarrowed) {
  const struct {
    const char* text;
    int halfPoints, cellTwips;
    int wantHalfPoints, wantPercent;  // 0: no narrowing
  } cases[] = {
      // 8 half ems at 20: 800 twips in 700 -> 20 x 700 / 800 = 17.5, 17 (680 twips).
      {"ABCDEFGH", 20, 700, 17, 0},
      // 8 half ems at 14: 560 twips in 500 -> 12.5 would go under 6.5 pt:
      // 13 half points (520 twips), narrowed to 500 / 520 = 96 %.
      {"ABCDEFGH", 14, 500, 13, 96},
      // 19 half ems at 22: 2090 twips in 1100 -> 11.6 would go under 6.5 pt:
      // 13 half points (1235 twips), narrowed to 1100 / 1235 = 89 % (the
      // trial list's material names were set in 5 pt).
      {"ネジ節棒鋼（SD345）", 22, 1100, 13, 89},
      // Set in 5.5 pt already: kept at its size, narrowed to 660 / (5 x 19 x 11) = 63 %.
      {"ネジ節棒鋼（SD345）", 11, 660, 11, 63},
      // Set in 4 pt already: kept at its size, narrowed to 300 / (5 x 8 x 8) = 93 %.
      {"ABCDEFGH", 8, 300, 8, 93},
      // Fits: left alone.
      {"ABC", 14, 500, 14, 0},
  };
  for (const auto& c : cases) {
    const std::string xml = std::string("<w:document xmlns:w=\"w\"><w:body><w:tbl><w:tblPr><w:tblCellMar>") +
                            "<w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>" +
                            "<w:tr><w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(c.cellTwips) +
                            "\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:rPr><w:sz w:val=\"" +
                            std::to_string(c.halfPoints) + "\"/></w:rPr><w:t>" + c.text +
                            "</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:body></w:document>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << c.text;
    plat::FinishDocxDocument(doc.child("w:document"), plat::DocxStyleMeasure{});
    const pugi::xml_node rPr = doc.select_node("//w:r/w:rPr").node();
    EXPECT_EQ(rPr.child("w:sz").attribute("w:val").as_int(), c.wantHalfPoints) << c.text;
    EXPECT_EQ(rPr.child("w:w").attribute("w:val").as_int(0), c.wantPercent) << c.text;
  }
}

// The stage-1 result list's rows on paper: a portrait page holds 45 rows
// and the list's foot, the 46 lines the writer counts; one row more starts
// the next page (the word processor put 44 rows on a page before, and moved
// rows onto a page of their own). Runs where LibreOffice is installed.
TEST(WordDocxFinish, APortraitPageHoldsTheRowsTheWriterCounts) {
  // Only on request (TALUSK_LIBREOFFICE=1): CI does not need LibreOffice.
  if (!std::getenv("TALUSK_LIBREOFFICE") || !FinishHaveProgram("soffice") || !FinishHaveProgram("pdfinfo"))
    GTEST_SKIP() << "LibreOffice checks not asked for (TALUSK_LIBREOFFICE=1) or not installed";
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  const std::string tpl = dir.File("TAL_ANTEI.docx");
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_ANTEI"), tpl);
  for (int rows : {45, 46}) {
    DocxWordOutput out;
    out.OpenTemplate(tpl.c_str(), TRUE);
    for (int i = 1; i <= rows; ++i) {
      out.SetField("Ｎｏ", std::to_string(i).c_str());
      out.SetField("Ｆｓ", "1.234");
      out.InsertBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＤＡＴＡ");
    }
    out.InsertBlock("ＺＰ＿ＲＥＰＥＡＴ＿ＬＩＳＴ＿ＦＯＯＴ");
    const std::string name = "rows" + std::to_string(rows);
    ASSERT_EQ(out.SaveAs(dir.File(name + ".docx").c_str()), 1);
    const std::string cmd = "cd " + dir.Path().string() + " && soffice --headless --convert-to pdf " + name +
                            ".docx > /dev/null 2>&1 && pdfinfo " + name + ".pdf | grep -q '^Pages: *" +
                            (rows == 45 ? "1" : "2") + "$'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << rows << " rows and the foot";
  }
}
