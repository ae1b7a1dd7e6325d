// The pages of a print job as data: each page with its orientation, the
// blocks placed on it with the final texts of their items, its picture frames
// and its number. Page coordinates are twips from the paper's top left
// corner, y negative downwards (the MM_TWIPS mapping of the printed page).
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;

// A picture frame of a page: its name from the template and its rectangle in
// page twips (top above bottom: top > bottom). Type 9 is a figure frame.
struct CInsGraphItem {
  int type = 9;
  CString name;
  CRect rect;
};

struct PlacedItem {
  enum Kind { TEXT, SLOT, LINE, BOX, FRAME };
  Kind kind = TEXT;
  int slot = -1;        // SLOT: the slot number
  CString text;         // TEXT, SLOT: the final text; FRAME: the frame's name
  int x1 = 0, y1 = 0;   // TEXT, SLOT: the anchor (left of the field, top of the text)
  int x2 = 0, y2 = 0;   // LINE, BOX, FRAME: the other corner; TEXT, SLOT: x2 the field width
  int align = 0;        // 0 left, 1 centre, 2 right of the field
  int fontTenths = 105;
  CString face;
  bool bold = false;
  int penWidth = 0;
};

struct PlacedBlock {
  CString templateName;
  CString name;
  int top = 0;     // page y of the block's top edge
  int height = 0;
  // "{_x}" and "{^x}" in its texts are drawn lowered and raised: placed while
  // the job drew them so, whatever the page it shares did before.
  bool subscripts = false;
  bool keepWithNext = false;  // a heading carried to the page of what follows it
  std::vector<PlacedItem> items;

  // The text the block shows for slot n; empty when it has no such field.
  CString SlotText(int slot) const;
  bool HasSlot(int slot) const;
};

struct PrintPage {
  bool landscape = false;
  int number = 0;          // 1-based
  bool showNumber = false; // the page number is printed at its foot
  bool subscripts = false; // "{_x}" and "{^x}" in texts are drawn lowered and raised
  std::vector<PlacedBlock> blocks;
  std::vector<CInsGraphItem> frames;

  int WidthTwips() const;
  int HeightTwips() const;
  // The occurrence-th block of that name (of that template when templateName
  // is not empty) on the page, or null.
  const PlacedBlock* FindBlock(const CString& name, const CString& templateName = CString(), int occurrence = 0) const;
  // Every text of the page in reading order: top to bottom, texts on one
  // baseline left to right separated by a blank, lines by "\n". The page
  // number is not included.
  CString Text() const;
};

// Paper and margins in twips (A4).
constexpr int kPaperShortTwips = 11906;  // 210 mm
constexpr int kPaperLongTwips = 16838;   // 297 mm
constexpr int kPageMarginLeft = 1134;    // 20 mm
constexpr int kPageMarginTop = 850;      // 15 mm
constexpr int kPageMarginBottom = 850;

// Draws the page on dc in the twips mapping mode with the origin at the
// paper's top left (the caller sets the mapping mode; this sets MM_TWIPS and
// leaves it). Frames are drawn as nothing: their figures are the caller's.
void DrawPrintPage(CDC* dc, const PrintPage& page);
