// The registered slips' letters of a figure as the reader meets them, in
// one unit down the page (the recording's, points or pixels): each letter's
// middle within one and a half of its heights of its own slip's arc and at
// most nine tenths as far from it as from any other slip's arc, or joined
// to its own arc by a short red line (three heights and a fifth at most,
// ending within half a height of the letter) that starts on it (a fifth of
// a height off it at most) and crosses no other line, arc or letter, nor
// any slip's dotted radius but one from where it starts (its own, or
// another's from an end within a quarter of a height of that), further
// than a quarter of a height from its start, nor leaves an end of its arc
// within 25° of the way the arc runs there from its other end (reading as
// the slip carried on). The arcs are told apart by the registered slips'
// circles (the scale and origin that map one circle onto an arc drawn map
// the others onto theirs). And each stratum name of a recording inside a
// polygon of its own stratum's colour.
#pragma once

#include <string>
#include <vector>

#include "platform/core/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/picture_labels.h"
#include "tests/documents/document_walk.h"

class CCase;

namespace sliplabels {

struct Point {
  double x = 0, y = 0;
};
struct Letter {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double height = 0;  // its text's height
};
// A stroke of the drawing that is no arc; `leader`: a solid red line;
// `radius`: a dotted red one (a slip's radius, which may run under its
// letter, not across its line).
struct Line {
  Point a, b;
  bool leader = false;
  bool radius = false;
};
// A red arc: its circle and its points along it.
struct Arc {
  double cx = 0, cy = 0, r = 0;
  std::vector<Point> points;
};
struct Drawing {
  std::vector<Letter> letters;
  std::vector<Arc> arcs;
  std::vector<Line> lines;
};

// What a recording draws, its units times k (1 for the units drawn in;
// 72/254 to points for 0.1 mm), turned down the page on paper (yUp); the
// letters by their cells.
Drawing FromOps(const std::vector<DrawOp>& ops, bool yUp, double k = 1);
// Each letter of the drawing against the rule above; without `strict`,
// only its middle within two heights of its own arc.
std::vector<std::string> Faults(const Drawing& drawing, const figurelabels::SlipCircles& slips, bool strict = true);
// On a recording.
std::vector<std::string> RecordingFaults(const std::vector<DrawOp>& ops, bool yUp,
                                         const figurelabels::SlipCircles& slips);
// On a printed page: the PDF's words "A", "B", "C" of the page against the
// arcs of its figures drawn again on a recording in the page's units (0.1
// mm or twips, y up) and the strokes the page drew (`drawn`; without them
// the recording's), in points.
std::vector<std::string> PrintedFaults(const std::vector<documents::PdfWord>& words, int page,
                                       const CRecordingDC& figures, const figurelabels::SlipCircles& slips,
                                       const std::vector<CQtDC::Primitive>* drawn = nullptr);

// The strata names of the case written in a recording whose middle lies in
// no polygon of its stratum's colour drawn there; `checked` counts the
// names looked at.
std::vector<std::string> StratumNameFaults(const std::vector<DrawOp>& ops, bool yUp, CCase* c, int* checked = nullptr);

}  // namespace sliplabels
