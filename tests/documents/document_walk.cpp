#include "tests/documents/document_walk.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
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
    d.pages.push_back({p.node().attribute("width").as_double(), p.node().attribute("height").as_double()});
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

std::vector<std::vector<const PdfWord*>> PdfLines(const Document& d, int page) {
  std::vector<const PdfWord*> words;
  for (const PdfWord& w : d.words)
    if (w.page == page) words.push_back(&w);
  std::stable_sort(words.begin(), words.end(), [](const PdfWord* a, const PdfWord* b) { return a->yMin < b->yMin; });
  std::vector<std::vector<const PdfWord*>> lines;
  for (const PdfWord* w : words) {
    auto sameLine = [w](const std::vector<const PdfWord*>& line) {
      const PdfWord* f = line.front();
      const double shared = std::min(f->yMax, w->yMax) - std::max(f->yMin, w->yMin);
      return shared >= 0.5 * std::min(f->yMax - f->yMin, w->yMax - w->yMin);
    };
    auto line = std::find_if(lines.begin(), lines.end(), sameLine);
    if (line == lines.end()) lines.push_back({w});
    else line->push_back(w);
  }
  for (auto& line : lines)
    std::stable_sort(line.begin(), line.end(), [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
  return lines;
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

// Half-points of a Word run's size (w:sz) below the smallest printed size.
constexpr int kSmallestRunHalfPoints = static_cast<int>(kSmallestPrintedPoints * 2);

void CheckSmallRuns(const XmlPart& part, std::vector<std::string>& faults) {
  pugi::xml_document doc;
  if (!doc.load_buffer(part.bytes.data(), part.bytes.size())) return;
  for (const pugi::xpath_node& r : doc.select_nodes("//*[local-name()='r']")) {
    const pugi::xml_node size = r.node().child("w:rPr").child("w:sz");
    if (!size || size.attribute("w:val").as_int(kSmallestRunHalfPoints) >= kSmallestRunHalfPoints) continue;
    std::string text;
    for (pugi::xml_node t = r.node().child("w:t"); t; t = t.next_sibling("w:t")) text += t.text().get();
    if (text.empty()) continue;
    std::ostringstream s;
    s << part.name << ": \"" << text << "\" " << size.attribute("w:val").as_int() / 2.0 << " pt";
    faults.push_back(s.str());
  }
}

// No word of a PDF smaller than can be read on paper, no text of a Word
// document set smaller (the size each run is given: the writer sets a
// cell's text smaller where it would not fit).
void CheckSmallWords(const Document& d, std::vector<std::string>& faults) {
  if (d.kind == Document::Kind::Docx)
    for (const XmlPart& p : d.parts)
      if (p.name.rfind("word/", 0) == 0) CheckSmallRuns(p, faults);
  for (const PdfWord& w : d.words) {
    // pdftotext measures to a hundredth.
    if (w.Size() >= kSmallestPrintedPoints - 0.005) continue;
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

// No value in exponent notation ("1.10E4", "3.88E+04"): a report prints its
// values in fixed decimals, and only a quotient over a vanishing divisor (a
// safety factor ΣS / ΣT of a mass that does not slide) grows past the width
// that makes a printf switch to it.
void CheckExponentNumbers(const Document& d, std::vector<std::string>& faults) {
  static const std::regex kExponent(R"((^|[^A-Za-z0-9_.])[0-9]+\.[0-9]+[Ee][+-]?[0-9]+($|[^A-Za-z0-9_]))");
  for (const std::string& t : d.Texts())
    if (std::regex_search(t, kExponent)) faults.push_back("\"" + t.substr(0, 60) + "\"");
}

// No unit written in markup: the estimate keeps "m^2" and "m^3", the forms
// and dialogs "m{^2}" and "γ{_sat}"; a page, a workbook or a Word report
// writes m², m³ (the Word report's unit column raises the exponent of its
// own run), never the markup ("吹付工1m^2当たり単価表" was the Word
// estimate's title of a sprayed facing's table).
void CheckUnitMarkup(const Document& d, std::vector<std::string>& faults) {
  static const std::regex kMarkup(R"(\^[0-9]|\{[\^_])");
  for (const std::string& t : d.Texts())
    if (std::regex_search(t, kMarkup)) faults.push_back("\"" + t.substr(0, 60) + "\"");
}

// No infinity or NaN as the C library prints them ("inf", "-nan",
// "INF"): a value that is no number leaves its field empty.
void CheckNotANumbers(const Document& d, std::vector<std::string>& faults) {
  static const std::regex kNotANumber(R"((^|[^A-Za-z0-9_])[+-]?(inf|infinity|nan)($|[^A-Za-z0-9_]))",
                                      std::regex::icase);
  for (const std::string& t : d.Texts())
    if (std::regex_search(t, kNotANumber)) faults.push_back("\"" + t.substr(0, 60) + "\"");
}

// The part of the smaller box of two words that both boxes cover (0 to 1).
double SharedPart(const PdfWord& a, const PdfWord& b) {
  const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
  const double h = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
  if (w <= 0 || h <= 0) return 0;
  const double smaller = std::min((a.xMax - a.xMin) * (a.yMax - a.yMin), (b.xMax - b.xMin) * (b.yMax - b.yMin));
  return smaller > 0 ? w * h / smaller : 0;
}

// No word of a PDF page printed over another: two words whose boxes share
// more than a third of the smaller box cannot both be read. Boxes are taken
// as the page has them, so a turned word (a scale label written upward) is
// measured by the box it covers on the page, across whatever runs under it.
// No pair is excused: the pages set a raised or lowered index beside its
// letter, never above or below another text, and a text the page means to
// stack is set on lines of its own.
void CheckOverlappingWords(const Document& d, std::vector<std::string>& faults) {
  std::vector<const PdfWord*> words;
  for (const PdfWord& w : d.words) words.push_back(&w);
  std::sort(words.begin(), words.end(), [](const PdfWord* a, const PdfWord* b) {
    return a->page != b->page ? a->page < b->page : a->xMin < b->xMin;
  });
  for (size_t i = 0; i < words.size(); ++i) {
    const PdfWord& a = *words[i];
    for (size_t j = i + 1; j < words.size() && words[j]->page == a.page && words[j]->xMin < a.xMax; ++j) {
      const PdfWord& b = *words[j];
      if (SharedPart(a, b) <= 1.0 / 3.0) continue;
      std::ostringstream s;
      s.precision(1);
      s << std::fixed << "page " << a.page << ": \"" << a.text << "\" and \"" << b.text << "\" over each other at ("
        << std::max(a.xMin, b.xMin) << ", " << std::max(a.yMin, b.yMin) << ")";
      faults.push_back(s.str());
    }
  }
}

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }
bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// A word that asks for a value after it: a formula's "=" ("Fs=", "=", "＝").
bool AsksForValue(const std::string& word) { return EndsWith(word, "=") || EndsWith(word, "＝"); }

// A unit standing where a value belongs: a bracketed text that is no
// number ("(kN/本)", "(m)", "(°)"), or a bare unit ("kN/m").
bool IsUnit(const std::string& word) {
  for (const char* unit : {"kN", "N", "m", "mm", "cm", "kN/m", "kN/m2", "kN/m3", "kN/本", "N/mm2", "m2", "m3", "cm2",
                           "mm2", "㎡", "°", "度"})
    if (word == unit) return true;
  for (const auto& [open, close] : {std::pair{"(", ")"}, std::pair{"（", "）"}}) {
    if (!StartsWith(word, open) || !EndsWith(word, close)) continue;
    const std::string inner = word.substr(std::strlen(open), word.size() - std::strlen(open) - std::strlen(close));
    if (inner.empty()) return true;
    const bool number = std::isdigit(static_cast<unsigned char>(inner[0])) || inner[0] == '.' || inner[0] == '-' ||
                        inner[0] == '+' || StartsWith(inner, "－") || StartsWith(inner, "−");
    for (const char* digit : {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"})
      if (StartsWith(inner, digit)) return false;
    return !number;
  }
  return false;
}

// What may not follow a formula's "=" in place of its value: nothing; an
// operator or closing bracket that needs a value before it ("× 0.70", ") =");
// the unit of the missing value; or the next label, which asks for a value
// itself ("Fs= Pr= 8.9", or "1.250Pr=" where the value ran into that label).
bool IsValueMissing(const std::string* next) {
  if (!next || next->empty()) return true;
  for (const char* op : {"=", "＝", "×", "÷", "/", "／", "・", "+", "＋", "*", ")", "）"})
    if (StartsWith(*next, op)) return true;
  return IsUnit(*next) || AsksForValue(*next);
}

// No printed formula without its value: on a PDF page, a word ending in "="
// or "＝" is followed on its line by the value, not by nothing, an operator,
// a unit or the next label. The forms print a formula's label and its value
// side by side on one line (a slot's field after the fixed text), so a value
// that is empty, off the page or run into the next label shows this way.
// Word documents are left out: the tests write every block of each template
// with its fields empty on purpose, where an empty value is what is written.
void CheckFormulaValues(const Document& d, std::vector<std::string>& faults) {
  if (d.kind != Document::Kind::Pdf) return;
  const int pages = d.words.empty() ? 0 : d.words.back().page;
  for (int page = 1; page <= pages; ++page)
    for (const std::vector<const PdfWord*>& line : PdfLines(d, page))
      for (size_t i = 0; i < line.size(); ++i) {
        const PdfWord* w = line[i];
        const PdfWord* next = i + 1 < line.size() ? line[i + 1] : nullptr;
        if (!AsksForValue(w->text) || !IsValueMissing(next ? &next->text : nullptr)) continue;
        std::ostringstream s;
        s.precision(1);
        s << std::fixed << "page " << page << ": \"" << w->text << "\" then "
          << (next ? "\"" + next->text + "\"" : "nothing") << " at (" << w->xMin << ", " << w->yMin << ")";
        faults.push_back(s.str());
      }
}

// Every word of a PDF page inside its text area: across, between the side
// margins; down, on the paper (heads and page numbers stand in the bands
// above and below the blocks). A formula wider than the page was cut at its
// edge.
void CheckPdfTextArea(const Document& d, std::vector<std::string>& faults) {
  // pdftotext's boxes are the glyphs' cells: a full stop closing a line
  // that a Word layout lets hang (its cell past the margin, its dot inside)
  // reads within the area.
  constexpr double kSlack = 1.5;
  for (const PdfWord& w : d.words) {
    if (w.page < 1 || static_cast<size_t>(w.page) > d.pages.size()) continue;
    const PdfPage& page = d.pages[static_cast<size_t>(w.page - 1)];
    if (w.xMin >= kSideMarginPoints - kSlack && w.xMax <= page.width - kSideMarginPoints + kSlack && w.yMin >= 0 &&
        w.yMax <= page.height)
      continue;
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << "page " << w.page << ": \"" << w.text << "\" from (" << w.xMin << ", " << w.yMin << ") to ("
      << w.xMax << ", " << w.yMax << "), the text area " << kSideMarginPoints << " to "
      << page.width - kSideMarginPoints << " across";
    faults.push_back(s.str());
  }
}

// The width (twips) inside the margins of a Word section's properties.
int SectionTextWidth(const pugi::xml_node& sectPr) {
  const pugi::xml_node size = sectPr.child("w:pgSz"), margins = sectPr.child("w:pgMar");
  return size.attribute("w:w").as_int() - margins.attribute("w:left").as_int() - margins.attribute("w:right").as_int();
}

// What a Word document lays across its text: each table by its columns (and
// its indent), each picture by its extent; every one within the width of the
// section it stands in. A section's properties close it: those of a
// paragraph the content before it, those of the body the rest.
void CheckDocxTextArea(const Document& d, std::vector<std::string>& faults) {
  for (const XmlPart& part : d.parts) {
    if (part.name != "word/document.xml") continue;
    pugi::xml_document doc;
    if (!doc.load_buffer(part.bytes.data(), part.bytes.size())) return;
    struct Wide {
      std::string what;
      int twips;
    };
    std::vector<Wide> pending;
    int sections = 0;
    auto close = [&](const pugi::xml_node& sectPr) {
      ++sections;
      const int width = SectionTextWidth(sectPr);
      for (const Wide& w : pending)
        if (width > 0 && w.twips > width)
          faults.push_back("section " + std::to_string(sections) + ": " + w.what + " " + std::to_string(w.twips) +
                           " twips wide in a text width of " + std::to_string(width));
      pending.clear();
    };
    std::function<void(const pugi::xml_node&, bool)> walk = [&](const pugi::xml_node& n, bool inTable) {
      for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        const std::string name = c.name();
        // A paragraph's section properties close the section with that
        // paragraph: its picture is the section's.
        if (name == "w:sectPr") {
          if (std::string(n.name()) != "w:pPr") close(c);
          continue;
        }
        if (name == "w:p" && c.child("w:pPr").child("w:sectPr")) {
          walk(c, inTable);
          close(c.child("w:pPr").child("w:sectPr"));
          continue;
        }
        if (name == "w:tbl" && !inTable) {
          int twips = c.child("w:tblPr").child("w:tblInd").attribute("w:w").as_int();
          for (pugi::xml_node g = c.child("w:tblGrid").child("w:gridCol"); g; g = g.next_sibling("w:gridCol"))
            twips += g.attribute("w:w").as_int();
          std::string first;
          for (const pugi::xpath_node& t : c.select_nodes(".//*[local-name()='t']")) {
            first = t.node().text().get();
            if (!first.empty()) break;
          }
          pending.push_back({"the table \"" + first + "\"", twips});
        }
        if (name == "wp:extent" && !inTable)
          pending.push_back({"a picture", static_cast<int>(c.attribute("cx").as_llong() / 635)});
        walk(c, inTable || name == "w:tbl");
      }
    };
    walk(doc.child("w:document").child("w:body"), false);
  }
}

void CheckTextArea(const Document& d, std::vector<std::string>& faults) {
  if (d.kind == Document::Kind::Pdf) CheckPdfTextArea(d, faults);
  if (d.kind == Document::Kind::Docx) CheckDocxTextArea(d, faults);
}

// No PDF page that holds only its head: every page with words has one
// below the head band and above the foot band (the running head, the case
// name and the page number alone are a page the report broke to and then
// wrote nothing on).
void CheckHeadOnlyPages(const Document& d, std::vector<std::string>& faults) {
  if (d.kind != Document::Kind::Pdf) return;
  for (size_t i = 0; i < d.pages.size(); ++i) {
    const int page = static_cast<int>(i + 1);
    const double height = d.pages[i].height;
    std::string head;
    bool words = false, body = false;
    for (const PdfWord& w : d.words) {
      if (w.page != page) continue;
      words = true;
      if (w.yMax > kHeadBandPoints - 1 && w.yMin < height - kHeadBandPoints + 1) body = true;
      else head += (head.empty() ? "" : " ") + w.text;
    }
    if (words && !body) faults.push_back("page " + std::to_string(page) + " holds only \"" + head + "\"");
  }
}

}  // namespace

const std::vector<DocumentCheck>& DocumentChecks() {
  static const std::vector<DocumentCheck> checks = {
      {"readable", CheckReadable},
      {"no word under 6.5 pt", CheckSmallWords},
      {"every word inside the text area", CheckTextArea},
      {"no page with only its head", CheckHeadOnlyPages},
      {"well-formed XML parts", CheckWellFormedParts},
      {"no unset value as a number", CheckNoValueNumbers},
      {"no value in exponent notation", CheckExponentNumbers},
      {"no unit in markup", CheckUnitMarkup},
      {"no infinity or NaN", CheckNotANumbers},
      {"no word over another", CheckOverlappingWords},
      {"no formula without its value", CheckFormulaValues},
  };
  return checks;
}

std::vector<std::string> Faults(const Document& d, const std::string& checkName) {
  std::vector<std::string> faults;
  for (const DocumentCheck& c : DocumentChecks())
    if (checkName == c.name) c.run(d, faults);
  return faults;
}

}  // namespace documents
