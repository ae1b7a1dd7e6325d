// A design case and the common terrain document, both ways: which section
// shapes, texts and conditions become which features and blocks, and back.
// The callers (the file commands and the link mode) choose the file, clear
// the case and send the refresh messages.
#pragma once

class CCase;
class CZCmnStructure;

namespace xchg {

// The most points a line shape takes from a file.
constexpr int kTerrainPointLimit = 1000;

enum class TerrainReadKind {
  Dialog,  // every text set, ground-line labels, the conditions
  Direct,  // texts only when not empty, no labels, no conditions
  Update   // texts always; loads (unless kept) and sketches only
};

struct TerrainReadResult {
  bool cut = false;       // a line was cut at kTerrainPointLimit points
  int loadsRead = 0;      // load features applied
  bool haraRead = false;  // an existing ground line was read
};

// Applies the document to the case. stage is the active view's stage (the
// loads are fitted for it). keepLoads matters to Update only: 1 leaves the
// loads of the file out. The caller has cleared what the kind replaces.
TerrainReadResult ApplyTerrainXml(const CZCmnStructure& doc, CCase& c, TerrainReadKind kind, int keepLoads,
                                  int stage);

// The part of the reads that follows the features for the dialog and direct
// reads: the existing terrain switched on, the automatic range, the
// conditions (dialog only) and the unit weight of water checked.
void FinishTerrainRead(const CZCmnStructure& doc, CCase& c, TerrainReadKind kind, const TerrainReadResult& r);

// The unit weight of water a dialog or direct read of the document leaves
// in force (a setting of every case): the first water line's, else the one
// in force; 10 when that is none.
double TerrainXmlGammaW(const CZCmnStructure& doc);

enum class TerrainWriteKind {
  Dialog,  // ground-line labels; the slip's centre on its first point
  Direct   // no labels; the slip as fitted to the ground, arcs on every point
};

// Fills the (fresh) document from the case. stage is the active view's
// stage: the direct write leaves the slip out from stage 3 on.
void BuildTerrainXml(CCase& c, CZCmnStructure& doc, TerrainWriteKind kind, int stage);

}  // namespace xchg
