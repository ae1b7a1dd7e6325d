// One name and one symbol per quantity across the shipped documents: every
// fixed text of the printed forms (PrnFiles) and every paragraph of the Word
// templates.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/print_template.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = std::string(TALUSK_TEST_DATA) + "/../../";

// (document, text) of every fixed text of every printed form.
std::vector<std::pair<std::string, std::string>> FormTexts() {
  std::vector<std::pair<std::string, std::string>> out;
  const std::string folder = kSource + "PrnFiles/";
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".gfm") continue;
    const std::string name = e.path().filename().string();
    CString error;
    const auto t = LoadPrintTemplate(folder, name, &error);
    EXPECT_TRUE(t) << error.str();
    if (!t) continue;
    for (const PrintTemplateBlock& b : t->blocks)
      for (const PrintTemplateItem& i : b.items)
        if (i.kind == PrintTemplateItem::TEXT) out.emplace_back(name, i.text.str());
  }
  return out;
}

// (template, paragraph) of every paragraph of every Word template.
std::vector<std::pair<std::string, std::string>> WordTexts() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : fs::directory_iterator(kSource + "WordTemplates/")) {
    const fs::path part = e.path() / "word" / "document.xml";
    if (!fs::exists(part)) continue;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(part.c_str())) << part;
    for (const pugi::xpath_node& p : doc.select_nodes("//w:p")) {
      std::string text;
      for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t")) text += t.node().text().get();
      out.emplace_back(e.path().filename().string(), text);
    }
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> AllTexts() {
  auto all = FormTexts();
  const auto word = WordTexts();
  all.insert(all.end(), word.begin(), word.end());
  return all;
}

}  // namespace

// μ is the reduction factor of the slope-face works, "のり面工の低減係数", as
// the member conditions and the report's section 3.9 name it. The T1pa lines
// of the member checks (printed and Word) called it "補強材の引抜き抵抗力の
// 低減係数" and the stage-2 summary "引抜き抵抗力の低減係数 μ".
TEST(ShippedSymbols, MuIsTheReductionFactorOfTheSlopeFaceWorks) {
  int named = 0;
  for (const auto& [doc, text] : AllTexts()) {
    if (text.find("μ") == std::string::npos || text.find("の低減係数") == std::string::npos) continue;
    ++named;
    EXPECT_NE(text.find("のり面工の低減係数"), std::string::npos) << doc << ": " << text;
  }
  EXPECT_GT(named, 10);  // the forms and templates were read
}

// The allowable bond stress of bar and grout is τca in the bond resistance
// tca = π·d·τca and beside "許容付着応力度", as the printed stage-2 pages
// write it; τc is the frame's shear stress of the facing reports. The Word
// stage-2 and complete reports wrote "tca = τc・π・d" and "τc = … N/mm2".
// The non-frame method's report writes τc on its printed pages and its Word
// sheets alike.
TEST(ShippedSymbols, BondStressIsTauCa) {
  const std::regex bare("τc(?!a)");
  int seen = 0;
  for (const auto& [doc, text] : AllTexts()) {
    if (doc.find("NNF") != std::string::npos || doc.find("Nnf") != std::string::npos) continue;
    if (text.find("tca") == std::string::npos && text.find("許容付着応力度") == std::string::npos) continue;
    ++seen;
    EXPECT_FALSE(std::regex_search(text, bare)) << doc << ": " << text;
  }
  EXPECT_GT(seen, 3);
}

// ΣLB of the trial lists is the drilled length per 10 m of slope
// (Σ LB·10/SH, 80.000 for 2 rows of 4.0 m at 1.0 m): its heading says so,
// and the stage-2 lists and the design-method report's list head it alike
// (the one read "ΣLB (m)", the other "ΣL/B (m/10m)").
TEST(ShippedSymbols, SigmaLbHeadingIsMetresPer10m) {
  const std::string folder = kSource + "PrnFiles/";
  int headings = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".gfm") continue;
    CString error;
    const auto t = LoadPrintTemplate(folder, e.path().filename().string(), &error);
    if (!t) continue;
    for (const PrintTemplateBlock& b : t->blocks)
      for (const PrintTemplateItem& head : b.items) {
        if (head.kind != PrintTemplateItem::TEXT) continue;
        EXPECT_NE(head.text.str(), "ΣL/B") << e.path().filename().string() << " block " << b.name.str();
        if (head.text.str() != "ΣLB") continue;
        ++headings;
        // The unit stands under the heading, in its column.
        std::string unit = "<none>";
        for (const PrintTemplateItem& i : b.items)
          if (i.kind == PrintTemplateItem::TEXT && i.x1 == head.x1 && i.y1 > head.y1 && i.text.str().rfind("(", 0) == 0)
            unit = i.text.str();
        EXPECT_EQ(unit, "(m/10m)") << e.path().filename().string() << " block " << b.name.str();
      }
  }
  EXPECT_GT(headings, 0);
}
