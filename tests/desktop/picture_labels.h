// The labels of a Word picture as the reader sees it in the report: each
// slip letter found in the picture's pixels next to its own slip's arc, and
// every text as large as it stands on the page.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/types.h"
#include "tests/desktop/letter_rule.h"
#include "tests/desktop/painted_recording.h"

class CStagePrintWord;

class CCase;

namespace figurelabels {

// Whether the operation writes a slip's letter (red "A", "B" or "C").
bool IsSlipLetter(const DrawOp& op);

// A registered slip's circle in the section (metres); r is 0 for a slot
// that holds no circle.
struct SlipCircle {
  double x = 0, y = 0, r = 0;
};
using SlipCircles = std::array<SlipCircle, 3>;
// The circles of the case's registered slips A, B and C.
SlipCircles RegisteredCircles(CCase* c);

// Each red slip letter ("A", "B", "C") of a painted picture found in its
// pixels where the drawing wrote it, its glyph held to the rule of
// sliplabels::Faults (tests/desktop/slip_letters.h) against the arcs and
// lines as the picture paints them, its height its font's in pixels. The
// arcs are told apart by the circles (the picture's scale and origin are
// those that map the circles onto arcs drawn); a slip without a circle is
// not measured.
// The other texts are measured by their cells as the picture lays them out
// in its fonts. `rule`: as much of the rule as asked (sliplabels::Rule).
std::vector<std::string> SlipLetterFaults(PaintedRecording& picture, const SlipCircles& slips,
                                          sliplabels::Rule rule = sliplabels::Rule::kFull);

// A picture of a written Word document: its name, its width on the page
// (points) and its PNG file.
struct PlacedPicture {
  std::string name;
  double widthPt = 0;
  std::string png;
};
// The drawing whose pixels are the picture's; null when none of them is.
std::shared_ptr<PaintedRecording> DrawingOf(const CBitmap& picture,
                                            const std::vector<std::shared_ptr<PaintedRecording>>& drawings);
// The pictures of the document, in the order of its body.
std::vector<PlacedPicture> PlacedPictures(const std::string& docx);
// A picture of a written document with the drawing that painted it (the
// drawing whose pixels are the picture's); null when none of them did.
struct PaintedPicture {
  PlacedPicture placed;
  std::shared_ptr<PaintedRecording> drawing;
};
std::vector<PaintedPicture> PaintedPictures(const std::string& docx,
                                            const std::vector<std::shared_ptr<PaintedRecording>>& drawings);
// The Word picture the writer makes of the named figure in the rectangle,
// drawn through a Word module on a recording desktop (the desktop in use put
// back after), with the drawing that painted it. `made`: one picture came.
struct RecordedWordPicture {
  bool made = false;
  CBitmap picture;
  std::shared_ptr<PaintedRecording> drawing;
};
RecordedWordPicture RecordWordPicture(CStagePrintWord& writer, const char* name, const CRect& rect);
// The texts of a painted picture smaller than `least` points as it is
// placed `widthPt` wide: the height of each text's font in the picture's
// pixels, times the points a pixel takes on the page.
std::vector<std::string> PlacedSizeFaults(const PaintedRecording& picture, double widthPt, double least = 6.5);

}  // namespace figurelabels
