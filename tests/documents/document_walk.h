// The documents the tests write (PDF reports and screen prints, Word
// reports, Excel workbooks), read back as a person would hand them in: the
// words of a PDF with their size on the page, the XML parts of a .docx or
// .xlsx with their text. Every document passes through every check of
// DocumentChecks(); a new check is one more entry there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace documents {

// A word of a PDF page and its box in points (pdftotext -bbox).
struct PdfWord {
  int page = 0;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
  // The height of its letters in points, whichever way the word runs: the
  // box across the line. A word written upward (a turned scale label) has
  // its line across its box's width.
  double Size() const;
};

// A part of a .docx or .xlsx package.
struct XmlPart {
  std::string name;
  std::string bytes;
};

// The size of a PDF page in points.
struct PdfPage {
  double width = 0, height = 0;
};

struct Document {
  enum class Kind { Pdf, Docx, Xlsx };
  std::string path;
  Kind kind = Kind::Pdf;
  std::string readError;        // why the document could not be read; empty when read
  std::vector<PdfWord> words;   // PDF
  std::vector<PdfPage> pages;   // PDF: page 1 first
  std::vector<XmlPart> parts;   // .docx, .xlsx: the XML parts (.xml, .rels)
  // What the document says: the words of a PDF, the texts of the XML parts'
  // elements (a Word run, a workbook cell or shared string).
  std::vector<std::string> Texts() const;
};

// Reads one document by its name's ending; false for any other file.
bool ReadDocument(const std::string& path, Document& out);

// The lines of a PDF page (1 the first), top down, each its words left to
// right: a word belongs to a line when its box and the line's first word's
// overlap by half the height of the lower one at least.
std::vector<std::vector<const PdfWord*>> PdfLines(const Document& d, int page);

// One check: appends a line per fault found in the document.
struct DocumentCheck {
  const char* name;
  std::function<void(const Document&, std::vector<std::string>& faults)> run;
};
const std::vector<DocumentCheck>& DocumentChecks();
// The faults the check of that name finds in the document.
std::vector<std::string> Faults(const Document& d, const std::string& checkName);

// The smallest letter height a printed word may have, in points: the
// reports' smallest size, 6.5 pt (2.3 mm), which an engineer still reads on
// paper without a glass. A Word run is measured by its size (w:sz).
constexpr double kSmallestPrintedPoints = 6.5;

// The text area of a page: the paper less 20 mm on the left and on the
// right (the printed reports' blocks and the Word templates' margins). Heads
// and page numbers stand above and below it, inside the paper.
constexpr double kSideMarginPoints = 20.0 / 25.4 * 72.0;
// The band at the top and at the bottom of a page that holds its head and
// its number (15 mm: the printed reports' first block starts there).
constexpr double kHeadBandPoints = 15.0 / 25.4 * 72.0;

// Every .pdf, .docx and .xlsx under the folders (not descending further),
// sorted by path.
std::vector<std::string> DocumentsIn(const std::vector<std::string>& folders);

}  // namespace documents
