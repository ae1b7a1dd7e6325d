// The last pass over a Word document before it is saved, whatever template
// its blocks came from:
// - the children of every paragraph, run, table, cell and section property
//   element are put in the order the WordprocessingML schema gives them
//   (word processors that validate refuse or repair other orders);
// - every paragraph that shows a picture is spaced to its content, so that
//   an exact line spacing of the template does not cut the picture to one
//   line;
// - the rows of a bordered table are as high as a line of text: the line
//   spacing of the paragraphs in their cells, and a row's exact height, leave
//   room for the border between rows, which a word processor adds to the
//   row. The report writers count a table row as one line, and a page holds
//   as many rows as lines.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <string>

namespace plat {

// What the finishing pass takes from the template's styles.
struct DocxStyleMeasure {
  // The exact line of the document's default paragraph, twips (0: the
  // default line is not exact, and rows are left as they are).
  int lineTwips = 0;
  // The widest horizontal border of each table style, twips, by style id;
  // "" is the default table style.
  std::map<std::string, int> tableStyleBorder;
  // The default text size (half points) and the default table style's left
  // and right cell margins together (twips).
  int fontHalfPoints = 21;
  int cellMargins = 216;
};

// Reads the measure from a styles part (word/styles.xml); an empty or
// unreadable part gives no exact line.
DocxStyleMeasure ReadDocxStyleMeasure(const std::string& stylesXml);

// Visits every element under root (root included), parents before children,
// without recursion: a template may nest deeply.
void ForEachDocxElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit);

// Runs the pass over a document part's root (w:document).
void FinishDocxDocument(pugi::xml_node document, const DocxStyleMeasure& measure);

}  // namespace plat
