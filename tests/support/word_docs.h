// Word templates and documents in the tests: a template's source folder
// packed into a .docx, and a written document taken apart again.
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "platform/core/zip_archive.h"
#include "tests/support/kept_documents.h"
#include "tests/support/run_command.h"

namespace worddocs {

inline std::string DataFolder(const std::string& name) { return std::string(TALUSK_TEST_DATA) + "/word/" + name; }

// Packs a template's source folder into target, as the build does.
inline void PackTemplate(const std::string& folder, const std::string& target) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).generic_string());
  std::sort(names.begin(), names.end());
  plat::ZipWriter zip;
  for (const std::string& n : names) zip.Add(n, plat::ReadFileBytes((fs::path(folder) / n).string().c_str()));
  plat::WriteFileBytes(target.c_str(), zip.Finish());
}

// The parts of a written .docx.
struct Package {
  std::vector<plat::ZipEntry> parts;
  const plat::ZipEntry* Part(const std::string& name) const {
    for (const auto& p : parts)
      if (p.name == name) return &p;
    return nullptr;
  }
};

// Reads a written document back; the document is kept for the walk over
// every written document.
inline Package ReadPackage(const std::string& path) {
  testutil::KeepDocument(path);
  Package p;
  std::string error;
  EXPECT_TRUE(plat::ReadZip(plat::ReadFileBytes(path.c_str()), p.parts, &error)) << error;
  return p;
}

inline bool LoadXml(pugi::xml_document& doc, const std::string& text) {
  return static_cast<bool>(doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single));
}

// The text of each paragraph of the body in order (table cells joined by "|").
inline std::vector<std::string> ParagraphTexts(const pugi::xml_document& doc) {
  std::vector<std::string> out;
  pugi::xml_node body = doc.child("w:document").child("w:body");
  for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling()) {
    const std::string name = n.name();
    if (name == "w:p") {
      std::string text;
      for (const pugi::xpath_node& t : n.select_nodes(".//w:t")) text += t.node().text().get();
      out.push_back(text);
    } else if (name == "w:tbl") {
      std::string text;
      for (const pugi::xpath_node& tc : n.select_nodes(".//w:tc")) {
        if (!text.empty()) text += "|";
        for (const pugi::xpath_node& t : tc.node().select_nodes(".//w:t")) text += t.node().text().get();
      }
      out.push_back("[" + text + "]");
    }
  }
  return out;
}

// The paragraph texts of a written .docx, in order.
inline std::vector<std::string> DocumentParagraphs(const std::string& path) {
  const Package p = ReadPackage(path);
  const plat::ZipEntry* part = p.Part("word/document.xml");
  EXPECT_NE(part, nullptr) << path;
  if (!part) return {};
  pugi::xml_document doc;
  EXPECT_TRUE(LoadXml(doc, std::string(part->data.begin(), part->data.end()))) << path;
  return ParagraphTexts(doc);
}

// The ratio check line of a written report: p and 0.75 pb with the sign
// between them, and the judgement word on the next line.
inline void ExpectRatioCheck(const std::string& all, double p, double pa, bool ok) {
  char text[160];
  std::snprintf(text, sizeof text, "　　p ＝ %.5f%s0.75・pb ＝ %.5f\n", p, ok ? "　≦　" : "　＞　", pa);
  const size_t at = all.find(text);
  ASSERT_NE(at, std::string::npos) << text << all;
  const size_t end = all.find('\n', at + std::strlen(text));
  EXPECT_NE(all.substr(at, end - at).find(ok ? "・・・ OK" : "・・・ OUT"), std::string::npos) << all.substr(at, end - at);
}

// A copy of a written document in word_out/ of the build's tests folder
// (beside desktop_out/), for a person to open in a word processor.
inline void KeepForLooking(const std::string& path, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TALUSK_DESKTOP_OUT).parent_path() / "word_out";
  std::error_code ec;
  fs::create_directories(dir, ec);
  fs::copy_file(path, dir / name, fs::copy_options::overwrite_existing, ec);
}

// The source folder of a template of the program (WordTemplates/<name>).
inline std::string TemplateFolder(const char* name) {
  return std::string(TALUSK_TEST_DATA) + "/../../WordTemplates/" + name;
}

// The tags of a template's source: its blocks, fields and picture places.
inline std::set<std::string> TemplateTags(const char* name) {
  pugi::xml_document doc;
  const std::string path = TemplateFolder(name) + "/word/document.xml";
  EXPECT_TRUE(doc.load_file(path.c_str())) << path;
  std::set<std::string> tags;
  for (const pugi::xpath_node& n : doc.select_nodes("//w:tag")) tags.insert(n.node().attribute("w:val").value());
  return tags;
}

// The figures of the complete report (TAL_HOUKOKU) with the lines each
// takes on its portrait page. A 960 × 600 section drawn at the text width
// (11906 − 2·1134 = 9638 twips) is 600·15·9638/(960·15) = 6024 twips high:
// 20 lines of 315 (6300) with the line's descent. The 500 × 450 C–tanφ
// diagram at its own size is 450·15 = 6750 twips: 22 lines (6930). The
// 640 × 473 section of the design flow, narrower than the text, is 7095
// twips: 23 lines (7245). The flow chart's height goes by the case; its
// paragraph counts one line here.
inline const std::map<std::string, int>& HoukokuFigureLines() {
  static const std::map<std::string, int> lines = {
      {"DANMEN_SPECIF", 20},     {"DANMEN_REPEAT_N", 20},     {"DANMEN_REPEAT_Q", 20},     {"DANMEN_REPEAT_K", 20},
      {"DANMEN_AREA", 20},       {"DANMEN_RESULT_N", 20},     {"DANMEN_RESULT_Q", 20},     {"DANMEN_RESULT_K", 20},
      {"DANMEN_ARRANGE", 20},    {"DANMEN_RESULT_ST3_N", 20}, {"DANMEN_RESULT_ST3_Q", 20}, {"DANMEN_RESULT_ST3_K", 20},
      {"DANMEN_SOIL", 20},       {"DIAGRAM_SPECIF_CFAI", 22}, {"DANMEN_FLOW", 23}};
  return lines;
}

// The blocks of a template's source with their height in lines (each
// paragraph and each table row of the block counts one; a paragraph holding
// a figure of the complete report as many as the figure takes), and every
// tag.
struct TemplateBlocks {
  std::map<std::string, int> blockLines;
  std::set<std::string> tags;
  explicit TemplateBlocks(const char* name) : tags(TemplateTags(name)) {
    static const std::map<std::string, int> kNoFigures;
    const std::map<std::string, int>& figures = std::string(name) == "TAL_HOUKOKU" ? HoukokuFigureLines() : kNoFigures;
    pugi::xml_document doc;
    const std::string path = TemplateFolder(name) + "/word/document.xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    pugi::xml_node body = doc.child("w:document").child("w:body");
    for (pugi::xml_node sdt = body.child("w:sdt"); sdt; sdt = sdt.next_sibling("w:sdt")) {
      int lines = 0;
      for (pugi::xml_node c = sdt.child("w:sdtContent").first_child(); c; c = c.next_sibling()) {
        if (std::string(c.name()) == "w:p") {
          int height = 1;
          for (const pugi::xpath_node& place : c.select_nodes(".//w:sdt[w:sdtPr/w:picture]/w:sdtPr/w:tag")) {
            const auto it = figures.find(place.node().attribute("w:val").value());
            if (it != figures.end()) height = std::max(height, it->second);
          }
          lines += height;
        }
        if (std::string(c.name()) == "w:tbl")
          for (pugi::xml_node tr = c.child("w:tr"); tr; tr = tr.next_sibling("w:tr")) ++lines;
      }
      blockLines[sdt.child("w:sdtPr").child("w:tag").attribute("w:val").value()] = lines;
    }
  }
};

// The width in twips of a text in the reports' fixed-pitch faces at
// halfPoints: a half em of h half points is 5·h twips, and a character past
// ASCII (the half-width kana apart) takes two half ems.
inline long long TextTwips(const std::string& utf8, int halfPoints) {
  long long twips = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      twips += 5LL * halfPoints;
    } else if (c >= 0xC0) {  // a character's first byte
      const unsigned char c1 = i + 2 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
      const unsigned char c2 = i + 2 < utf8.size() ? static_cast<unsigned char>(utf8[i + 2]) : 0;
      const bool halfKana = c == 0xEF && ((c1 == 0xBD && c2 >= 0xA1) || (c1 == 0xBE && c2 <= 0x9F));
      twips += (halfKana ? 5LL : 10LL) * halfPoints;
    }
  }
  return twips;
}

// The cells of a written table whose text does not read on one line: wider
// than its cell (its width less the table's cell margins) at the size and
// character width it is set in (TextTwips), smaller than least half points,
// or narrowed below least percent of its width. Each is told as "text
// (width > room twips, size, percent)".
inline std::vector<std::string> CellsNotOnOneLine(pugi::xml_node tbl, int defaultHalfPoints, int leastHalfPoints,
                                                  int leastPercent) {
  int margins = 0;
  for (const char* side : {"w:left", "w:right"})
    margins += tbl.child("w:tblPr").child("w:tblCellMar").child(side).attribute("w:w").as_int(0);
  std::vector<std::string> out;
  for (const pugi::xpath_node& tc : tbl.select_nodes("w:tr/w:tc")) {
    const int room = tc.node().child("w:tcPr").child("w:tcW").attribute("w:w").as_int(0) - margins;
    for (pugi::xml_node p = tc.node().child("w:p"); p; p = p.next_sibling("w:p")) {
      std::string text;
      long long twips = 0;
      int least = 1000, narrowest = 100;
      for (pugi::xml_node r = p.child("w:r"); r; r = r.next_sibling("w:r")) {
        const int size = r.child("w:rPr").child("w:sz").attribute("w:val").as_int(defaultHalfPoints);
        const int percent = r.child("w:rPr").child("w:w").attribute("w:val").as_int(100);
        for (pugi::xml_node t = r.child("w:t"); t; t = t.next_sibling("w:t")) {
          if (!*t.text().get()) continue;
          text += t.text().get();
          twips += TextTwips(t.text().get(), size) * percent / 100;
          least = std::min(least, size);
          narrowest = std::min(narrowest, percent);
        }
      }
      if (text.empty() || (twips <= room && least >= leastHalfPoints && narrowest >= leastPercent)) continue;
      out.push_back(text + " (" + std::to_string(twips) + " twips in " + std::to_string(room) + ", " +
                    std::to_string(least) + " half points, " + std::to_string(narrowest) + "%)");
    }
  }
  return out;
}

// The lines a portrait page of the Word reports holds, as the writers count them.
constexpr int kPortraitPageLines = 46;

// The lines of each page of a recorded run, by the heights of the
// template's blocks: a page break ends a page, a blank line counts one.
inline std::vector<int> PageLines(const WordCallLog& log, const TemplateBlocks& t) {
  std::vector<int> pages{0};
  for (const WordCall& c : log.calls) {
    if (c.kind != WordCall::InsertBlock) continue;
    const std::string name = c.name.str();
    if (name == "ＳｅｔＲｅｔｕｒｎ") {
      pages.push_back(0);
    } else if (name == "ＳｐａｃｅＬｉｎｅ２") {
      ++pages.back();
    } else if (auto it = t.blockLines.find(name); it != t.blockLines.end()) {
      pages.back() += it->second;
    }
  }
  return pages;
}

// Every page of a recorded portrait report fits the page, and none but the
// last holds only a stray line or two.
inline void ExpectPagesFit(const WordCallLog& log, const TemplateBlocks& t, const std::string& label) {
  const std::vector<int> pages = PageLines(log, t);
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_LE(pages[i], kPortraitPageLines) << label << ": page " << i + 1;
    if (i + 1 < pages.size()) {
      EXPECT_GT(pages[i], 2) << label << ": page " << i + 1;
    }
  }
}

// The pages of a written .docx as LibreOffice lays it out, and the pages
// the document asks for (one, and one more for each page break and each
// section that starts a page); 0 laid out when the conversion is not asked
// for (TALUSK_LIBREOFFICE=1: CI does not need LibreOffice) or cannot run.
inline int LaidOutPages(const std::string& docx) {
  namespace fs = std::filesystem;
  if (!std::getenv("TALUSK_LIBREOFFICE") || testutil::RunCommand("command -v soffice").empty() ||
      testutil::RunCommand("command -v pdfinfo").empty())
    return 0;
  const fs::path from(docx);
  const fs::path pdf = fs::path(from).replace_extension(".pdf");
  std::error_code ec;
  fs::remove(pdf, ec);
  testutil::RunCommand("cd '" + from.parent_path().string() + "' && soffice --headless --convert-to pdf '" +
                       from.filename().string() + "' > /dev/null 2>&1");
  const std::string pages = testutil::RunCommand("pdfinfo '" + pdf.string() + "' 2>/dev/null | sed -n 's/^Pages: *//p'");
  return pages.empty() ? 0 : std::atoi(pages.c_str());
}

// The text of page n (from 1) of the PDF that LaidOutPages made of a .docx.
inline std::string LaidOutPageText(const std::string& docx, int page) {
  const std::string pdf = std::filesystem::path(docx).replace_extension(".pdf").string();
  const std::string n = std::to_string(page);
  return testutil::RunCommand("pdftotext -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
}

// What the last page a written .docx asks for holds: the texts and pictures
// after its last page break or section break (a paragraph breaking before
// it, a page-break run, the paragraph that ends a section), "" when none.
inline std::string LastPageContent(const std::string& docx) {
  const Package p = ReadPackage(docx);
  const plat::ZipEntry* part = p.Part("word/document.xml");
  pugi::xml_document doc;
  if (!part || !LoadXml(doc, std::string(part->data.begin(), part->data.end()))) return "";
  std::string page;
  pugi::xml_node body = doc.child("w:document").child("w:body");
  for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling()) {
    for (const pugi::xpath_node& x : n.select_nodes("descendant-or-self::*[self::w:t or self::w:drawing or "
                                                    "self::w:br[@w:type='page'] or self::w:pageBreakBefore]")) {
      const std::string name = x.node().name();
      if (name == "w:br" || name == "w:pageBreakBefore") page.clear();
      if (name == "w:t") page += x.node().text().get();
      if (name == "w:drawing") page += "[picture]";
    }
    if (n.child("w:pPr").child("w:sectPr")) page.clear();
  }
  return page;
}

// How many nodes of a written document's body an XPath finds.
inline int CountInDocument(const std::string& docx, const char* xpath) {
  const Package p = ReadPackage(docx);
  const plat::ZipEntry* part = p.Part("word/document.xml");
  if (!part) return 0;
  pugi::xml_document doc;
  if (!LoadXml(doc, std::string(part->data.begin(), part->data.end()))) return 0;
  return static_cast<int>(doc.select_nodes(xpath).size());
}

inline int AskedPages(const std::string& docx) {
  return 1 + CountInDocument(docx, "//w:pageBreakBefore") + CountInDocument(docx, "//w:br[@w:type='page']") +
         CountInDocument(docx, "//w:p/w:pPr/w:sectPr");
}

// Every block inserted and every field set in a recorded run exists in the
// template's source (the module's own layout blocks apart).
inline void ExpectAllInTemplate(const WordCallLog& log, const char* name) {
  const std::set<std::string> tags = TemplateTags(name);
  static const std::set<std::string> kModuleOwn = {"ＳｅｔＲｅｔｕｒｎ", "ＳｐａｃｅＬｉｎｅ２", "ＳｐａｃｅＬｉｎｅ３", "Ｅｎｄ"};
  for (const WordCall& c : log.calls) {
    if (c.kind != WordCall::InsertBlock && c.kind != WordCall::SetField) continue;
    if (c.kind == WordCall::InsertBlock && kModuleOwn.count(c.name.str())) continue;
    EXPECT_TRUE(tags.count(c.name.str())) << name << " lacks " << c.name.str();
  }
}

// The fields and blocks of a recorded run played into the named template,
// packed and written in folder: the written document's XML in doc; false
// (with the writer's error reported) when it could not be written.
inline bool WriteRecorded(const WordCallLog& log, const char* name, const std::filesystem::path& folder,
                          pugi::xml_document& doc) {
  const std::string packed = (folder / (std::string(name) + ".docx")).string();
  const std::string written = (folder / "recorded.docx").string();
  PackTemplate(TemplateFolder(name), packed);
  DocxWordOutput out;
  out.OpenTemplate(packed.c_str(), TRUE);
  for (const WordCall& c : log.calls) {
    if (c.kind == WordCall::SetField) out.SetField(c.name, c.text);
    if (c.kind == WordCall::InsertBlock) out.InsertBlock(c.name);
  }
  if (out.SaveAs(written.c_str()) != 1) {
    ADD_FAILURE() << out.Error().str();
    return false;
  }
  const Package pkg = ReadPackage(written);
  return pkg.Part("word/document.xml") && LoadXml(doc, pkg.Part("word/document.xml")->data);
}

// A written list table read by grid column: the head's text over each
// column (a head spanning columns stands over each of them) and the cells of
// each row of values (a row whose first cell begins with a digit). The head
// is the row whose first cell reads firstHead.
struct HeadedRows {
  std::vector<std::string> over;
  std::vector<std::vector<std::string>> rows;
};
inline std::string CellText(pugi::xml_node tc) {
  std::string text;
  for (const pugi::xpath_node& t : tc.select_nodes(".//w:t")) text += t.node().text().get();
  return text;
}
inline HeadedRows ReadHeadedRows(const pugi::xml_document& doc, const char* firstHead) {
  HeadedRows out;
  for (const pugi::xpath_node& tr : doc.select_nodes("//w:tr")) {
    const pugi::xml_node first = tr.node().child("w:tc");
    const std::string lead = CellText(first);
    if (lead == firstHead) {
      out.over.clear();
      for (pugi::xml_node tc = first; tc; tc = tc.next_sibling("w:tc")) {
        const int span = std::max(1, tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
        for (int k = 0; k < span; ++k) out.over.push_back(CellText(tc));
      }
    } else if (!lead.empty() && lead[0] >= '0' && lead[0] <= '9') {
      out.rows.emplace_back();
      for (pugi::xml_node tc = first; tc; tc = tc.next_sibling("w:tc")) out.rows.back().push_back(CellText(tc));
    }
  }
  return out;
}

}  // namespace worddocs
