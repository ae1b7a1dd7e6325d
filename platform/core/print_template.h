// A form template of the print job: named blocks of fixed height, each a list
// of items placed relative to the block's top left corner in twips (x to the
// right, y down). The file format is described in docs/print-templates.md.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/cstring.h"

struct PrintTemplateItem {
  enum Kind { TEXT, SLOT, LINE, BOX, FRAME };
  Kind kind = TEXT;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // TEXT, SLOT: x1, y1 the anchor; x2 the field width (0: none)
  int slot = -1;                      // SLOT
  CString text;                       // TEXT: the fixed text; FRAME: the frame's name
  int align = 0;                      // TEXT, SLOT: 0 left, 1 centre, 2 right of the field
  int fontTenths = 105;               // TEXT, SLOT: size in tenths of a point
  CString face;                       // TEXT, SLOT
  bool bold = false;                  // TEXT, SLOT
  int penWidth = 0;                   // LINE, BOX: twips (0: the thinnest line)
};

struct PrintTemplateBlock {
  CString name;
  int height = 0;  // twips
  std::vector<PrintTemplateItem> items;
  // A heading: kept on the page of the block that follows it, so that it
  // never ends a page alone ("block "14" 420 keep").
  bool keepWithNext = false;
};

class PrintTemplate {
 public:
  CString fileName;          // the bare file name it was read from
  bool landscape = false;    // orientation of the pages its blocks open
  std::vector<PrintTemplateBlock> blocks;

  const PrintTemplateBlock* FindBlock(const CString& name) const;
};

// Limits of a template; a file outside them is refused.
constexpr int kTemplateMaxBytes = 1 << 20;
constexpr int kTemplateMaxBlocks = 1000;
constexpr int kTemplateMaxItems = 2000;    // per block
constexpr int kTemplateMaxHeight = 20000;  // block height in twips (an A4 page is 16838)
constexpr int kTemplateMinCoord = -20000;
constexpr int kTemplateMaxCoord = 20000;
constexpr int kTemplateMaxSlot = 9999;

// Parses a template from its bytes (CP932 text). On failure returns null and
// sets error to "<fileName> <line> 行目: <reason>".
std::unique_ptr<PrintTemplate> ParsePrintTemplate(const std::string& bytes, const CString& fileName, CString* error);

// Reads and parses folder + fileName. fileName must be a bare file name (no
// folder part); a missing or unreadable file is an error naming it.
std::unique_ptr<PrintTemplate> LoadPrintTemplate(const CString& folder, const CString& fileName, CString* error);
