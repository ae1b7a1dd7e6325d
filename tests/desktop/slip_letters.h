// The registered slips' letters of a figure as the reader meets them, in
// one unit down the page (the recording's, points or pixels), one rule for
// every medium: each letter's middle within one and a half of its heights
// of its own slip's arc and at most nine tenths as far from it as from any
// other slip's arc, or joined to its own arc by a short red line (three
// heights and a fifth at most, ending within half a height of the letter)
// that starts on it (a fifth of a height off it at most) at least 0.15 of
// a height from every other slip's arc and crosses no other line, arc,
// letter or word, nor any slip's dotted radius but one from where it
// starts (its own, or another's from an end within a quarter of a height
// of that), further than a quarter of a height from its start, nor passes
// there within a tenth of a height of another slip's arc, nor leaves
// an end of its arc within labelgeo::kCarriesOnDegrees of the way the arc
// runs there from its other end (reading as the slip carried on), nor
// (under the whole rule) leaves within that angle of a slip's radius drawn
// from where it starts (reading as the radius). Wherever it stands, the
// letter's glyph is crossed by no line (the arcs, the radii its own and
// the others', the ground, strata, water, loads, facing, members and
// frame; its own line may reach into it only at the end that stops there)
// and stands a letter's height clear of every other text of the figure
// (strata names, numbers, values, scale labels), a quarter of one off the
// other letters. The
// arcs are told apart by the registered slips' circles (the scale and
// origin that map one circle onto an arc drawn map the others onto
// theirs). The media differ only in how the glyphs and strokes are
// measured: a recording's text cells and operations, a printed page's PDF
// words against the strokes the page drew, a picture's painted pixels
// (tests/desktop/picture_labels.h). And each stratum name of a recording
// inside a polygon of its own stratum's colour.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/recording_dc.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/letter_rule.h"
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
// A stroke of the drawing that is no slip's arc; `leader`: a solid red
// line; `radius`: a dotted red one (a slip's radius, which may start where
// a letter's line starts, never run across a glyph).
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
// A text of the drawing other than the slips' letters: the box of its
// written characters (its blanks left out).
struct Word {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};
struct Drawing {
  std::vector<Letter> letters;
  std::vector<Arc> arcs;
  std::vector<Line> lines;
  std::vector<Word> words;
  // The finest step the drawing is measured in: a unit of the recording or
  // a pixel (1), a hundredth of a point on a page.
  double unit = 1;
};

// The checks hold the letters to the whole rule unless asked for less.
// The figures whose letters are still placed on the radii, beside words
// or at other arcs' crossings ask for AwaitingPlacement(the rule they held
// before) until the placement keeps the whole rule there: then
// kFullRuleEverywhere turns every one of them to the whole rule.
inline constexpr bool kFullRuleEverywhere = false;
constexpr Rule AwaitingPlacement(Rule before = Rule::kReads) { return kFullRuleEverywhere ? Rule::kFull : before; }

// The sides of a rectangle, or of a sixteen-sided polygon for an ellipse,
// drawn in the box of the corners a and b.
std::vector<std::pair<Point, Point>> Outline(DrawOp::Kind kind, Point a, Point b);
// What a recording draws, its units times k (1 for the units drawn in;
// 72/254 to points for 0.1 mm), turned down the page on paper (yUp); the
// letters and the other texts by their cells (upright texts only).
Drawing FromOps(const std::vector<DrawOp>& ops, bool yUp, double k = 1);
// A rectangle (its corners p and q) painted over the lines drawn so far (a
// letter's box painted white where a radius ran through it): what it
// covers of them is no longer seen, what lies outside stays.
void HideUnder(std::vector<Line>& lines, Point p, Point q);
// Each letter of the drawing against the rule, or as much of it as asked.
std::vector<std::string> Faults(const Drawing& drawing, const figurelabels::SlipCircles& slips,
                                Rule rule = Rule::kFull);
// On a recording.
std::vector<std::string> RecordingFaults(const std::vector<DrawOp>& ops, bool yUp,
                                         const figurelabels::SlipCircles& slips, Rule rule = Rule::kFull);
// On a printed page: the PDF's words "A", "B", "C" of the page against the
// arcs of its figures drawn again on a recording in the page's units (0.1
// mm or twips, y up), the strokes the page drew (`drawn`; without them
// the recording's) and the page's other words, in points. A letter the
// figures write that the PDF has run into another word ("B風化砂岩") is a
// fault of its own.
std::vector<std::string> PrintedFaults(const std::vector<documents::PdfWord>& words, int page,
                                       const CRecordingDC& figures, const figurelabels::SlipCircles& slips,
                                       const std::vector<CQtDC::Primitive>* drawn = nullptr,
                                       Rule rule = Rule::kFull);

// The strata names of the case written in a recording whose middle lies in
// no polygon of its stratum's colour drawn there; `checked` counts the
// names looked at.
std::vector<std::string> StratumNameFaults(const std::vector<DrawOp>& ops, bool yUp, CCase* c, int* checked = nullptr);

}  // namespace sliplabels
