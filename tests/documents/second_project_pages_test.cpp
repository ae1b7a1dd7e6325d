// The pages of the second project (tests/documents/second_project_test.cpp:
// one cut slope, members from D19 to D29 of which the estimate master
// prices D19 and D22 alone, sprayed mortar) read as the engineer reads
// them: the printed reports' words (desktop_out/second_*.pdf) and the Word
// reports' paragraphs and table rows (documents_out/SecondProject.*.docx).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/documents/document_walk.h"

namespace {

using namespace documents;

const std::string kWordPrefix = std::string(TALUSK_DOCUMENTS_OUT) + "/SecondProject.MadeFromNewAndEveryDocumentWritten.";

Document Read(const std::string& path) {
  Document d;
  EXPECT_TRUE(ReadDocument(path, d)) << path;
  EXPECT_TRUE(d.readError.empty()) << path << ": " << d.readError;
  return d;
}
Document Printed(const std::string& name) { return Read(std::string(TALUSK_DESKTOP_OUT) + "/second_" + name + ".pdf"); }
Document Word(const std::string& name) { return Read(kWordPrefix + name + ".docx"); }

// The lines of every page of a PDF, each line's words joined by blanks.
std::vector<std::string> Lines(const Document& d) {
  std::vector<std::string> out;
  const int pages = d.words.empty() ? 0 : d.words.back().page;
  for (int page = 1; page <= pages; ++page)
    for (const auto& line : PdfLines(d, page)) {
      std::string text;
      for (const PdfWord* w : line) text += (text.empty() ? "" : " ") + w->text;
      out.push_back(text);
    }
  return out;
}

const pugi::xml_document* Body(const Document& d, pugi::xml_document& xml) {
  for (const XmlPart& p : d.parts)
    if (p.name == "word/document.xml" && xml.load_buffer(p.bytes.data(), p.bytes.size())) return &xml;
  ADD_FAILURE() << d.path << " has no readable word/document.xml";
  return nullptr;
}

std::string NodeText(const pugi::xml_node& n) {
  std::string text;
  for (const pugi::xpath_node& t : n.select_nodes(".//w:t")) text += t.node().text().get();
  return text;
}

// The paragraphs of a Word report outside its tables, in order.
std::vector<std::string> Paragraphs(const Document& d) {
  pugi::xml_document xml;
  std::vector<std::string> out;
  if (!Body(d, xml)) return out;
  for (const pugi::xpath_node& p : xml.select_nodes("//w:p[not(ancestor::w:tbl)]")) out.push_back(NodeText(p.node()));
  return out;
}

// The rows of every table of a Word report, each its cells' texts.
std::vector<std::vector<std::string>> TableRows(const Document& d) {
  pugi::xml_document xml;
  std::vector<std::vector<std::string>> out;
  if (!Body(d, xml)) return out;
  for (const pugi::xpath_node& r : xml.select_nodes("//w:tr")) {
    std::vector<std::string> cells;
    for (const pugi::xml_node& c : r.node().children("w:tc")) cells.push_back(NodeText(c));
    out.push_back(cells);
  }
  return out;
}

bool Says(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}
int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines)
    for (size_t at = l.find(text); at != std::string::npos; at = l.find(text, at + text.size())) ++n;
  return n;
}

// An amount of yen as the lists print it ("1,055,235").
bool IsAmount(const std::string& text) { return std::regex_match(text, std::regex("[0-9]{1,3}(,[0-9]{3})*")); }

const char kNotEstimatedNote[] = "未算定：単価がないため算定していない";

// The Word estimate titles the sprayed facing's unit-price table with its
// unit as the printed estimate writes it.
TEST(SecondProjectPages, WordEstimateNamesItsUnitsAsThePrintDoes) {
  const Document d = Word("estimate");
  const std::vector<std::string> texts = d.Texts();
  EXPECT_TRUE(Says(texts, "吹付工1m²当たり単価表"));
  EXPECT_FALSE(Says(texts, "m^2"));
  EXPECT_FALSE(Says(texts, "m^3"));
}

// The stage-2 Word report's sums name the slice base angle α, the angle of
// its formulas elsewhere; θ is the member's angle on the next page.
TEST(SecondProjectPages, WordStageTwoSumsUseTheSliceAngle) {
  const std::vector<std::string> paragraphs = Paragraphs(Word("stage2"));
  EXPECT_TRUE(Says(paragraphs, "ΣT = ΣW・sinα"));
  EXPECT_FALSE(Says(paragraphs, "sinθ"));
  EXPECT_FALSE(Says(paragraphs, "cosθ"));
}

// Section 4.4 of the Word complete report: its sub-headings numbered 1, 2,
// 3 ... in a row, and one heading of the members' arrangement ("(1) 補強材
// の配置" over the figure and "(3) 補強材の配置" over the table were two).
TEST(SecondProjectPages, WordCompleteReportNumbersItsHeadingsInARow) {
  const std::vector<std::string> paragraphs = Paragraphs(Word("stage0"));
  const auto start = std::find(paragraphs.begin(), paragraphs.end(), "4.4 補強材の配置仕様と各補強材の抵抗力");
  ASSERT_NE(start, paragraphs.end());
  std::vector<int> numbers;
  std::string last;
  int arrangement = 0;
  for (auto p = start + 1; p != paragraphs.end() && p->rfind("4.5", 0) != 0; ++p) {
    std::smatch m;
    if (!std::regex_search(*p, m, std::regex(R"(^\(([0-9]+)\) (.*))"))) continue;
    // A table that goes on over the next page repeats its heading there.
    if (*p == last) continue;
    last = *p;
    numbers.push_back(std::stoi(m[1]));
    if (std::string(m[2]).rfind("補強材の配置", 0) == 0) ++arrangement;
  }
  ASSERT_FALSE(numbers.empty());
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << testing::PrintToString(numbers);
  EXPECT_EQ(arrangement, 1);
}

// The printed stage-3 conditions name the sprayed facing once, as its
// specification ("モルタル吹付工(t=5cm)"), not run into its size
// ("モルタル吹付工(t=5cm)吹付工( 5cm )").
TEST(SecondProjectPages, PrintedStageThreeConditionsNameTheFacingOnce) {
  const std::vector<std::string> lines = Lines(Printed("stage3"));
  int facing = 0;
  for (const std::string& l : lines) {
    if (l.find("モルタル吹付工(t=") == std::string::npos) continue;
    ++facing;
    EXPECT_EQ(Count({l}, "吹付工"), 1) << l;
  }
  EXPECT_GT(facing, 0);
}

// The complete report heads the arrangement study "4.2 切土補強土工法の配置検討"
// once: the conditions' page; the list's page heads its results.
TEST(SecondProjectPages, PrintedCompleteReportHeadsTheArrangementStudyOnce) {
  // A bold heading may come in pieces: the lines read without blanks.
  std::vector<std::string> lines = Lines(Printed("stage0"));
  for (std::string& l : lines) l.erase(std::remove(l.begin(), l.end(), ' '), l.end());
  EXPECT_EQ(Count(lines, "4.2切土補強土工法の配置検討"), 1);
  EXPECT_EQ(Count(lines, "切土補強土工法の配置検討結果"), 1);
}

// Both printed trial lists head the drilled length per 10 m of slope
// alike: "ΣLB" over "(m/10m)" (the stage-2 list read "ΣLB (m)", the
// complete report's "ΣL/B (m/10m)").
TEST(SecondProjectPages, PrintedTrialListsHeadTheDrilledLengthAlike) {
  for (const char* name : {"stage2", "stage0"}) {
    const std::vector<std::string> lines = Lines(Printed(name));
    EXPECT_FALSE(Says(lines, "ΣL/B")) << name;
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("ΣLB") != std::string::npos && l.find("No.") == 0;
    });
    ASSERT_NE(head, lines.end()) << name;
    ASSERT_NE(head + 1, lines.end()) << name;
    EXPECT_NE((head + 1)->find("(m/10m)"), std::string::npos) << name << ": " << *(head + 1);
  }
}

// The trials whose members the master cannot price (D25, D29): the printed
// lists say why they read "未算定", as the Word complete report does; and
// the facing works, whose cost does not depend on the members, keep their
// cost in the stage-2 list (print and Word) and in the Word complete
// report, while the members' cost and the total read "未算定".
TEST(SecondProjectPages, UnpricedMembersKeepTheFacingCostAndSayWhy) {
  for (const char* name : {"stage2", "stage0"}) {
    const std::vector<std::string> lines = Lines(Printed(name));
    EXPECT_TRUE(Says(lines, "未算定")) << name;
    EXPECT_TRUE(Says(lines, kNotEstimatedNote)) << name;
  }
  // The printed stage-2 list: "61 ネジ節棒鋼（SD345） D25 ... 吹付工( 5cm ) 未算定
  // 1,055,235 未算定 26.0 2.4 28.4".
  int unpriced = 0;
  for (const std::string& l : Lines(Printed("stage2"))) {
    std::smatch m;
    if (!std::regex_search(l, m, std::regex(R"(^\d+ .* D(\d\d) .*\) (\S+) (\S+) (\S+)( |$))"))) continue;
    if (m[2] != "未算定") continue;
    ++unpriced;
    EXPECT_TRUE(IsAmount(m[3])) << l;
    EXPECT_EQ(m[4], "未算定") << l;
  }
  EXPECT_GT(unpriced, 0);
  // The Word lists: the cells after the members' "未算定".
  for (const char* name : {"stage2", "stage0"}) {
    int rows = 0;
    for (const std::vector<std::string>& row : TableRows(Word(name))) {
      const auto first = std::find(row.begin(), row.end(), "未算定");
      if (first == row.end()) continue;
      ++rows;
      ASSERT_LT(first + 2 - row.begin(), static_cast<long>(row.size())) << name;
      EXPECT_TRUE(IsAmount(*(first + 1))) << name << ": " << testing::PrintToString(row);
      EXPECT_EQ(*(first + 2), "未算定") << name << ": " << testing::PrintToString(row);
    }
    EXPECT_GT(rows, 0) << name;
  }
}

}  // namespace
