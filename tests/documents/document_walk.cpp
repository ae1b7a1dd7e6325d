#include "tests/documents/document_walk.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/core/file.h"
#include "platform/core/zip_archive.h"
#include "tests/support/run_command.h"

namespace documents {

namespace {

std::string EndingOf(const std::string& path) {
  std::string e = std::filesystem::path(path).extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return e;
}

// Characters of a UTF-8 text (its lead bytes).
size_t Letters(const std::string& s) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Quoted(const std::string& path) {
  std::string q = "'";
  for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

bool ReadPdf(Document& d) {
  const std::string xhtml = testutil::RunCommand("pdftotext -bbox " + Quoted(d.path) + " - 2>/dev/null");
  pugi::xml_document doc;
  if (xhtml.empty() || !doc.load_buffer(xhtml.data(), xhtml.size())) {
    d.readError = "pdftotext could not read it";
    return true;
  }
  int page = 0;
  for (const pugi::xpath_node& p : doc.select_nodes("//*[local-name()='page']")) {
    ++page;
    for (const pugi::xpath_node& w : p.node().select_nodes(".//*[local-name()='word']")) {
      PdfWord word;
      word.page = page;
      word.xMin = w.node().attribute("xMin").as_double();
      word.yMin = w.node().attribute("yMin").as_double();
      word.xMax = w.node().attribute("xMax").as_double();
      word.yMax = w.node().attribute("yMax").as_double();
      word.text = w.node().text().get();
      d.words.push_back(word);
    }
  }
  return true;
}

bool IsXmlPart(const std::string& name) {
  const std::string e = EndingOf(name);
  return e == ".xml" || e == ".rels";
}

void CollectTexts(const pugi::xml_node& node, std::vector<std::string>& out) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      if (*c.value()) out.push_back(c.value());
    } else {
      CollectTexts(c, out);
    }
  }
}

}  // namespace

double PdfWord::Size() const {
  const double w = xMax - xMin, h = yMax - yMin;
  // One letter: the larger side is across its line either way. Several: a
  // word is longer along its line than its letters are high.
  return Letters(text) <= 1 ? std::max(w, h) : std::min(w, h);
}

std::vector<std::string> Document::Texts() const {
  std::vector<std::string> out;
  if (kind == Kind::Pdf) {
    for (const PdfWord& w : words) out.push_back(w.text);
    return out;
  }
  for (const XmlPart& p : parts) {
    pugi::xml_document doc;
    if (doc.load_buffer(p.bytes.data(), p.bytes.size())) CollectTexts(doc, out);
  }
  return out;
}

bool ReadDocument(const std::string& path, Document& out) {
  const std::string ending = EndingOf(path);
  out = Document();
  out.path = path;
  if (ending == ".pdf") {
    out.kind = Document::Kind::Pdf;
    return ReadPdf(out);
  }
  if (ending != ".docx" && ending != ".xlsx") return false;
  out.kind = ending == ".docx" ? Document::Kind::Docx : Document::Kind::Xlsx;
  std::vector<plat::ZipEntry> entries;
  std::string error;
  if (!plat::ReadZip(plat::ReadFileBytes(path.c_str()), entries, &error)) {
    out.readError = "not a package: " + error;
    return true;
  }
  for (plat::ZipEntry& e : entries)
    if (IsXmlPart(e.name)) out.parts.push_back({e.name, std::move(e.data)});
  return true;
}

std::vector<std::string> DocumentsIn(const std::vector<std::string>& folders) {
  std::vector<std::string> out;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
      const std::string ending = EndingOf(e.path().string());
      if (e.is_regular_file() && (ending == ".pdf" || ending == ".docx" || ending == ".xlsx"))
        out.push_back(e.path().string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

namespace {

void CheckReadable(const Document& d, std::vector<std::string>& faults) {
  if (!d.readError.empty()) faults.push_back(d.readError);
}

// No word of a PDF smaller than can be read on paper.
void CheckSmallWords(const Document& d, std::vector<std::string>& faults) {
  for (const PdfWord& w : d.words) {
    if (w.Size() >= kSmallestPrintedPoints) continue;
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << "page " << w.page << ": \"" << w.text << "\" " << w.Size() << " pt at (" << w.xMin << ", "
      << w.yMin << ")";
    faults.push_back(s.str());
  }
}

// A character XML 1.0 does not allow (a control character), written as it
// is or as a reference; the offset of the first, or npos.
size_t ForbiddenCharacter(const std::string& xml) {
  auto forbidden = [](unsigned long c) { return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D; };
  for (size_t i = 0; i < xml.size(); ++i) {
    if (forbidden(static_cast<unsigned char>(xml[i]))) return i;
    if (xml.compare(i, 2, "&#") != 0) continue;
    const bool hex = i + 2 < xml.size() && (xml[i + 2] == 'x' || xml[i + 2] == 'X');
    const size_t digits = i + (hex ? 3 : 2);
    char* end = nullptr;
    const unsigned long c = std::strtoul(xml.c_str() + digits, &end, hex ? 16 : 10);
    if (end != xml.c_str() + digits && *end == ';' && forbidden(c)) return i;
  }
  return std::string::npos;
}

// Every XML part of a Word or Excel package is well-formed: one root
// element, matched tags, no character XML forbids. A program that opens the
// package refuses it otherwise.
void CheckWellFormedParts(const Document& d, std::vector<std::string>& faults) {
  for (const XmlPart& p : d.parts) {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(p.bytes.data(), p.bytes.size());
    if (!r) {
      faults.push_back(p.name + ": " + r.description() + " at byte " + std::to_string(r.offset));
      continue;
    }
    int roots = 0;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) roots += n.type() == pugi::node_element;
    if (roots != 1) faults.push_back(p.name + ": " + std::to_string(roots) + " root elements");
    if (const size_t at = ForbiddenCharacter(p.bytes); at != std::string::npos)
      faults.push_back(p.name + ": a control character at byte " + std::to_string(at));
  }
}

// No unset value on a page as a number: the no-value mark (-9e32 printed
// with a format: "-9" and a row of zeros), an unset count in a range
// ("-1 ～"), or a number of twenty digits and more, which no quantity of a
// design has and which only a sum over unset values makes.
void CheckNoValueNumbers(const Document& d, std::vector<std::string>& faults) {
  static const std::regex kNoValue(R"(-90{8,}|(^|[^0-9.])-1 ?～|[0-9]{20,})");
  std::string text;
  for (const std::string& t : d.Texts()) text += t + " ";
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNoValue); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position());
    const size_t from = at > 30 ? at - 30 : 0;
    faults.push_back("\"" + text.substr(from, at - from + it->length() + 10) + "\"");
  }
}

}  // namespace

const std::vector<DocumentCheck>& DocumentChecks() {
  static const std::vector<DocumentCheck> checks = {
      {"readable", CheckReadable},
      {"no word under 5 pt", CheckSmallWords},
      {"well-formed XML parts", CheckWellFormedParts},
      {"no unset value as a number", CheckNoValueNumbers},
  };
  return checks;
}

}  // namespace documents
