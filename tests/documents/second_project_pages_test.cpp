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

// The lines of each page of a PDF, each line's words joined by blanks.
std::vector<std::vector<std::string>> PageLines(const Document& d) {
  std::vector<std::vector<std::string>> out;
  const int pages = d.words.empty() ? 0 : d.words.back().page;
  for (int page = 1; page <= pages; ++page) {
    std::vector<std::string> lines;
    for (const auto& line : PdfLines(d, page)) {
      std::string text;
      for (const PdfWord* w : line) text += (text.empty() ? "" : " ") + w->text;
      lines.push_back(text);
    }
    out.push_back(lines);
  }
  return out;
}

// The lines of every page of a PDF, one page after the other.
std::vector<std::string> Lines(const Document& d) {
  std::vector<std::string> out;
  for (const auto& page : PageLines(d)) out.insert(out.end(), page.begin(), page.end());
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

// Whether a text holds a symbol as a word of its own ("tpa" in "L1・tpa",
// not in "T1pa").
bool HasSymbol(const std::string& text, const std::string& symbol) {
  static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
    const bool before = at > 0 && letters.find(text[at - 1]) != std::string::npos;
    const size_t end = at + symbol.size();
    const bool after = end < text.size() && letters.find(text[end]) != std::string::npos;
    if (!before && !after) return true;
  }
  return false;
}

// The Word trial lists write as the printed ones do: a page of rows that
// read "未算定" says why (the stage-2 list had 未算定 without its reason), and
// the drilled length per 10 m of slope is headed "(m/10m)" (it read "(m)").
TEST(SecondProjectPages, WordTrialListsSayWhatThePrintSays) {
  const std::vector<std::string> stage2 = Paragraphs(Word("stage2"));
  EXPECT_TRUE(Says(stage2, kNotEstimatedNote));
  for (const char* name : {"stage2", "stage0"}) {
    const std::vector<std::vector<std::string>> rows = TableRows(Word(name));
    int heads = 0;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
      const auto at = std::find(rows[r].begin(), rows[r].end(), "ΣLB");
      if (at == rows[r].end()) continue;
      ++heads;
      const size_t column = static_cast<size_t>(at - rows[r].begin());
      ASSERT_LT(column, rows[r + 1].size()) << name;
      EXPECT_EQ(rows[r + 1][column], "(m/10m)") << name << ": " << testing::PrintToString(rows[r + 1]);
    }
    EXPECT_GT(heads, 0) << name;
  }
}

// The Word stage-2 report and the complete report write the members'
// resistances with the printed symbols and units: τpa and τca (not tpa,
// tca), T the force per metre (not Tm), a member's forces in kN/本 (not kN).
TEST(SecondProjectPages, WordResistancesUseThePrintedSymbols) {
  for (const char* name : {"stage2", "stage0"}) {
    const Document d = Word(name);
    std::vector<std::string> texts = Paragraphs(d);
    const std::vector<std::vector<std::string>> rows = TableRows(d);
    for (const auto& row : rows) texts.insert(texts.end(), row.begin(), row.end());
    for (const std::string& t : texts)
      for (const char* symbol : {"tpa", "tca", "Tm"}) EXPECT_FALSE(HasSymbol(t, symbol)) << name << ": " << t;
    EXPECT_TRUE(Says(texts, "τpa")) << name;
    // The list of the members' forces: T1pa to Td per member, T to Ss per metre.
    int heads = 0;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
      const auto at = std::find(rows[r].begin(), rows[r].end(), "T1pa");
      if (at == rows[r].end() || std::find(rows[r].begin(), rows[r].end(), "Td") == rows[r].end()) continue;
      ++heads;
      for (size_t c = 0; c < rows[r].size() && c < rows[r + 1].size(); ++c) {
        const std::string& symbol = rows[r][c];
        const bool member = symbol == "T1pa" || symbol == "T2pa" || symbol == "Tsa" || symbol == "Tpa" || symbol == "Td";
        const bool perMetre = symbol == "T" || symbol == "Sh" || symbol == "Ss";
        if (member || perMetre) {
          EXPECT_EQ(rows[r + 1][c], member ? "(kN/本)" : "(kN/m)") << name << " " << symbol;
        }
      }
      EXPECT_NE(std::find(rows[r].begin(), rows[r].end(), "T"), rows[r].end()) << name;
    }
    EXPECT_GT(heads, 0) << name;
  }
}

// The Word estimate's unit column writes its exponents as the printed
// tables do ("m³"; it wrote "m" and a raised "3", read "m3").
TEST(SecondProjectPages, WordEstimateUnitColumnAsPrinted) {
  int cubic = 0;
  for (const std::vector<std::string>& row : TableRows(Word("estimate")))
    for (const std::string& cell : row) {
      EXPECT_TRUE(cell != "m2" && cell != "m3") << testing::PrintToString(row);
      cubic += cell == "m³" ? 1 : 0;
    }
  EXPECT_GT(cubic, 0);
}

// The printed trial lists set no word under 6.5 pt as the PDF measures it:
// the material "ネジ節棒鋼（SD345）", fitted to its field, read 6.48 pt.
TEST(SecondProjectPages, PrintedTrialListsKeepTheSmallestSize) {
  for (const char* name : {"stage2", "stage0"}) {
    const Document d = Printed(name);
    const auto pages = PageLines(d);
    int lists = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
      const bool list = std::any_of(pages[p].begin(), pages[p].end(), [](const std::string& l) {
        return l.rfind("No.", 0) == 0 && l.find("ΣLB") != std::string::npos;
      });
      if (!list) continue;
      ++lists;
      for (const PdfWord& w : d.words) {
        if (w.page != static_cast<int>(p) + 1) continue;
        EXPECT_GE(w.Size(), kSmallestPrintedPoints) << name << " page " << w.page << ": " << w.text;
      }
    }
    EXPECT_GT(lists, 0) << name;
  }
}

// The slice's base angle is α wherever the pore-pressure term names it, and
// the page that writes the term defines it (the stage-2 page wrote
// "U＝u・b・cosθ" with θ the members' angle on the next page; stage 1 left θ
// undefined); the Word stage-2 formulas define the α they use.
TEST(SecondProjectPages, ThePorePressureTermDefinesItsAngle) {
  int terms = 0;
  for (const char* name : {"stage0", "stage1", "stage2", "stage3"}) {
    const auto pages = PageLines(Printed(name));
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_FALSE(Says(pages[p], "cosθ")) << name << " page " << p + 1;
      const bool term = Says(pages[p], "U＝u・b・cosα") || Says(pages[p], "U＝u·b·cosα");
      if (!term) continue;
      ++terms;
      EXPECT_TRUE(Says(pages[p], "α : スライス底面の傾斜角")) << name << " page " << p + 1;
    }
  }
  EXPECT_GT(terms, 0);
  const std::vector<std::string> word = Paragraphs(Word("stage2"));
  EXPECT_TRUE(Says(word, "cosα"));
  EXPECT_TRUE(Says(word, "α : スライスのすべり面の傾斜角"));
}

// Every page of the printed complete report gives the planned safety factor
// at the same decimals (three, as the Fs beside it): the planned safety
// factor's own page wrote "Fsp = 1.25", the construction's "1.10".
TEST(SecondProjectPages, PrintedCompleteReportGivesFspAlike) {
  int found = 0;
  for (const std::string& l : Lines(Printed("stage0"))) {
    std::smatch m;
    if (!std::regex_search(l, m, std::regex(R"(Fsp\s*[=:＝]?\s*(\d+)\.(\d+))"))) continue;
    ++found;
    EXPECT_EQ(m[2].length(), 3) << l;
  }
  EXPECT_GT(found, 3);
}

// The Word complete report and the stage-4 report give the planned safety
// factor at three decimals too, as the printed report does: they wrote
// "常時 Fsp = 1.20" and "施工時計画安全率 Fsp : 1.10". The value follows
// "Fsp" in its paragraph, or in the next cell of its table row.
TEST(SecondProjectPages, WordReportsGiveFspAlike) {
  const std::regex inLine(R"(Fsp(\s|　)*[=:＝：]?(\s|　)*(\d+)\.(\d+))");
  const std::regex inCell(R"(^(\d+)\.(\d+)$)");
  auto endsWithFsp = [](const std::string& t) { return t.size() >= 3 && t.compare(t.size() - 3, 3, "Fsp") == 0; };
  for (const char* name : {"stage0", "stage4"}) {
    int found = 0;
    const Document d = Word(name);
    for (const std::string& p : Paragraphs(d))
      for (auto m = std::sregex_iterator(p.begin(), p.end(), inLine); m != std::sregex_iterator(); ++m) {
        ++found;
        EXPECT_EQ((*m)[4].length(), 3) << name << ": " << p;
      }
    for (const std::vector<std::string>& row : TableRows(d))
      for (size_t i = 0; i + 1 < row.size(); ++i) {
        std::smatch cell;
        if (!endsWithFsp(row[i]) || !std::regex_search(row[i + 1], cell, inCell)) continue;
        ++found;
        EXPECT_EQ(cell[2].length(), 3) << name << ": " << row[i] << " " << row[i + 1];
      }
    EXPECT_GT(found, 0) << name;
  }
}

// A printed line never names the members' arrangement and then nothing: a
// method whose arrangement has no name of its own leaves the line out.
TEST(SecondProjectPages, PrintedArrangementLineIsNeverEmpty) {
  for (const char* name : {"stage0", "stage2"})
    for (std::string l : Lines(Printed(name))) {
      while (!l.empty() && l.back() == ' ') l.pop_back();
      EXPECT_FALSE(l.size() >= 3 && l.substr(l.size() - 2) == " :" &&
                   l.find("補強材の配置") != std::string::npos)
          << name << ": " << l;
    }
}

}  // namespace
