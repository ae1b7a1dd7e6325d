// What the Word templates print around their fields: no paragraph of any
// template shows a block's bracketed name, and no paragraph of the frame
// template is a bare list of field names with their values.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/word_docs.h"

namespace {

// A paragraph as its text runs and its fields (a field as its tag).
struct Piece {
  bool field = false;
  std::string text;
};

void CollectPieces(pugi::xml_node n, std::vector<Piece>& out) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    const std::string name = c.name();
    if (name == "w:sdt") {
      out.push_back({true, c.child("w:sdtPr").child("w:tag").attribute("w:val").value()});
    } else if (name == "w:t") {
      out.push_back({false, c.text().get()});
    } else {
      CollectPieces(c, out);
    }
  }
}

// One code point of UTF-8 text at i (advancing i); 0 at the end.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  if (i >= s.size()) return 0;
  const auto b = static_cast<unsigned char>(s[i]);
  const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += static_cast<size_t>(len);
  return cp;
}

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
  return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

// Full-width Latin letters and digits as their ASCII selves, so that a label
// "ｆｃｋ" and a field "fck" compare equal.
char32_t Narrow(char32_t c) { return c >= 0xFF01 && c <= 0xFF5E ? c - 0xFF01 + 0x21 : c; }

std::u32string NarrowAll(const std::u32string& s) {
  std::u32string out;
  for (char32_t c : s) out.push_back(Narrow(c));
  return out;
}

// "［ＬＩＭＩＴ ＣＨＥＣＫ ＰＢ］": a bracket holding only capitals, digits,
// Greek letters, blanks and underscores is a block's name, not a text.
bool HoldsBracketedName(const std::u32string& text) {
  for (size_t open = text.find(U'［'); open != std::u32string::npos; open = text.find(U'［', open + 1)) {
    const size_t close = text.find(U'］', open);
    if (close == std::u32string::npos || close == open + 1) continue;
    bool name = true;
    for (size_t k = open + 1; k < close && name; ++k) {
      const char32_t c = Narrow(text[k]);
      name = (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || (c >= 0x391 && c <= 0x3C9) || IsSpace(c) ||
             c == U'_' || c == U'＿';
    }
    if (name) return true;
  }
  return false;
}

// A paragraph that is nothing but "name＝{name}" pairs: each field is
// preceded by its own name as the label, and no other word, formula or unit
// stands on the line.
bool IsBareFieldList(const std::vector<Piece>& pieces) {
  std::u32string rest;
  int pairs = 0;
  for (const Piece& p : pieces) {
    if (!p.field) {
      rest += Decode(p.text);
      continue;
    }
    std::u32string head = rest;
    while (!head.empty() && IsSpace(head.back())) head.pop_back();
    if (!head.empty() && (head.back() == U'＝' || head.back() == U'=')) {
      head.pop_back();
      while (!head.empty() && IsSpace(head.back())) head.pop_back();
      size_t start = head.size();
      while (start > 0 && !IsSpace(head[start - 1])) --start;
      if (start < head.size() && NarrowAll(head.substr(start)) == NarrowAll(Decode(p.text))) {
        rest = head.substr(0, start);
        ++pairs;
        continue;
      }
    }
    rest += U"\uFFFC";  // a field that is not a bare pair
  }
  for (char32_t c : rest)
    if (!IsSpace(c)) return false;
  return pairs > 0;
}

struct Paragraph {
  std::string block;
  std::vector<Piece> pieces;
  std::string Text() const {
    std::string t;
    for (const Piece& p : pieces) t += p.field ? "{" + p.text + "}" : p.text;
    return t;
  }
};

std::vector<Paragraph> TemplateParagraphs(const std::string& name) {
  pugi::xml_document doc;
  const std::string path = worddocs::TemplateFolder(name.c_str()) + "/word/document.xml";
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::vector<Paragraph> out;
  pugi::xml_node body = doc.child("w:document").child("w:body");
  for (pugi::xml_node sdt = body.child("w:sdt"); sdt; sdt = sdt.next_sibling("w:sdt")) {
    const std::string block = sdt.child("w:sdtPr").child("w:tag").attribute("w:val").value();
    for (const pugi::xpath_node& p : sdt.select_nodes(".//w:p")) {
      Paragraph para{block, {}};
      CollectPieces(p.node(), para.pieces);
      out.push_back(std::move(para));
    }
  }
  return out;
}

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(worddocs::TemplateFolder("")))
    if (e.is_directory()) names.push_back(e.path().filename().string());
  return names;
}

TEST(WordTemplateText, TheRulesKnowABlockNameAndABareListFromACalculationLine) {
  EXPECT_TRUE(HoldsBracketedName(Decode("［ＬＩＭＩＴ ＣＨＥＣＫ ＰＢ ＣＡＬＣ］")));
  EXPECT_TRUE(HoldsBracketedName(Decode("［Ｍ ＨＯＲＺ３ Ｈ］")));
  EXPECT_TRUE(HoldsBracketedName(Decode("［ＬＩＭＩＴ ＣＨＥＣＫ ＰＢ α ＯＫ］")));
  EXPECT_FALSE(HoldsBracketedName(Decode("σc ＝ (12／k)・M／(bd・d²)／［2β(3 － k) ＋ (1 － β)k(2 － k)］")));
  EXPECT_FALSE(HoldsBracketedName(Decode("［(l1 ＋ a)² － c²］")));
  const auto pieces = [](std::vector<std::pair<bool, std::string>> list) {
    std::vector<Piece> out;
    for (auto& [field, text] : list) out.push_back({field, text});
    return out;
  };
  EXPECT_TRUE(IsBareFieldList(pieces({{false, "　ｆｃｋ＝"}, {true, "ｆｃｋ"}, {false, "　α０＝"}, {true, "α０"}})));
  EXPECT_TRUE(IsBareFieldList(pieces({{false, "　Ｍｂｓ＝"}, {true, "Ｍｂｓ"}})));
  EXPECT_TRUE(IsBareFieldList(pieces({{false, "fck = "}, {true, "ｆｃｋ"}})));
  EXPECT_FALSE(IsBareFieldList(pieces({{false, "　f'ck ＝ "}, {true, "ｆｃｋ"}, {false, " N/mm2"}})));
  EXPECT_FALSE(IsBareFieldList(pieces({{false, "　Td ＝ "}, {true, "Ｔｄ"}, {false, " kN"}})));
  EXPECT_FALSE(IsBareFieldList(pieces({{false, "　縦枠："}, {true, "ＬｏａｄＶ"}})));
  EXPECT_FALSE(IsBareFieldList(pieces({})));
}

TEST(WordTemplateText, NoParagraphOfAnyTemplateShowsABlockName) {
  const std::vector<std::string> names = TemplateNames();
  ASSERT_GE(names.size(), 8u);
  for (const std::string& name : names)
    for (const Paragraph& p : TemplateParagraphs(name))
      EXPECT_FALSE(HoldsBracketedName(Decode(p.Text()))) << name << " " << p.block << ": " << p.Text();
}

TEST(WordTemplateText, NoParagraphOfTheFrameTemplateIsABareFieldList) {
  const std::vector<Paragraph> paragraphs = TemplateParagraphs("TAL_WAKU");
  ASSERT_GT(paragraphs.size(), 1000u);
  for (const Paragraph& p : paragraphs) EXPECT_FALSE(IsBareFieldList(p.pieces)) << p.block << ": " << p.Text();
}

// A field's name printed as its own label is the mark of a block nobody
// wrote: a line of the frame template shows the quantity's symbol, not the
// field's name ("f'ck ＝ 18 N/mm2", not "ｆｃｋ＝18 N/mm2").
TEST(WordTemplateText, TheFrameTemplateLabelsNoValueWithItsFieldName) {
  for (const Paragraph& p : TemplateParagraphs("TAL_WAKU")) {
    const std::string text = p.Text();
    for (const Piece& piece : p.pieces) {
      // Greek symbols ("α ＝ 0.68") are the quantities' own; a name in
      // full-width Latin letters is the field's.
      bool latin = false;
      for (char32_t c : Decode(piece.text)) latin = latin || (c >= 0xFF21 && c <= 0xFF5A);
      if (!piece.field || !latin) continue;
      for (const char* sign : {"＝", "="})
        for (const char* gap : {"", " ", "　"})
          EXPECT_EQ(text.find(piece.text + gap + sign + gap + "{" + piece.text + "}"), std::string::npos)
              << p.block << ": " << text;
    }
  }
}

}  // namespace

namespace {
// A field's name is a word of full-width letters ("Ｆｓ", "ＤＡＮＭＥＮ＿ＡＲＣ"): a
// name with a half-width blank is a text of the template wrapped as a field
// by mistake, which the writer empties as it empties every field it does not
// set (the stage-2 report's "ΣS = Σ" stood without the rest of its formula).
bool LooksLikeText(const std::string& tag) { return tag.find(' ') != std::string::npos; }
}  // namespace

TEST(WordTemplateText, NoTextOfAnyTemplateIsWrappedAsAField) {
  EXPECT_TRUE(LooksLikeText("c・l + (W・cosθ − u・l)・tanφ"));
  EXPECT_FALSE(LooksLikeText("ＦｓＡＮ"));
  EXPECT_FALSE(LooksLikeText("DANMEN_ARC_A"));
  for (const std::string& name : TemplateNames())
    for (const Paragraph& p : TemplateParagraphs(name))
      for (const Piece& piece : p.pieces)
        EXPECT_FALSE(piece.field && LooksLikeText(piece.text)) << name << " " << p.block << ": " << p.Text();
}
