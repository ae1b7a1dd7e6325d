// The registered slips' letters on a family of generated sections, not only
// on the two projects the other tests know: one and two cut slopes with a
// berm, 12 to 18 members, three slips whose ends stand together or up to a
// metre apart at the crest or at the toe, arcs that cross, a thin stratum
// under the entries and entries at the drawing's left frame. Each section
// is drawn at every size the program draws a section with its letters:
// the window (large, and small at stage 1), the frames of the stage-1 and
// stage-2 print forms, the Word pictures of stages 1, 2 and the design
// flow, the comparison's printed picture and the workbook's case picture.
// Every letter is held, on the recording of its drawing (the painted
// pictures in their pixels), to the rule of tests/desktop/slip_letters.h:
// next to its own arc and clearly nearer it than any other, or joined to it
// by a short line that crosses nothing. The drawings are recordings and
// pictures in memory: no page or document is written (a painted picture
// with a fault is left in desktop_out/slip_letters/ for a person).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/compare/compare_values.h"
#include "app/compare/compare_workbook.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/recording_dc.h"
#include "platform/core/xlsx_writer.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/generated_section.h"
#include "tests/desktop/painted_recording.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/desktop/slip_letters.h"

namespace {

using gensection::GroundAt;
using gensection::Points;
using gensection::XY;

// How the three slips of a section stand.
enum class Slips {
  kCrest,     // entering the crest `apart` metres apart, leaving the faces apart
  kToe,       // leaving at the toe `apart` metres apart, entering the crest apart
  kBoth,      // entering the crest `apart` apart and leaving `out` down the faces `apartOut` apart
  kCrossing,  // a long shallow slip crossed by a deep one entering nearer the edge, a third between
  kFrame,     // entering the crest at the drawing's left frame, `apart` metres apart
};

struct Section {
  const char* id;  // the test's name
  const char* name;
  gensection::Shape shape;
  Slips slips;
  double apart = 0;       // metres between the ends that crowd
  bool swap = false;      // the first and the last slip's entries swapped: the arcs cross under them
  bool thin = false;      // a stratum 0.7 m thick under the entries
  double apartOut = 0;    // kBoth: metres between the exits
  double out = 1;         // kBoth: where the exits crowd, as the share of the cut's height down the faces
  bool load = false;      // a strip load of 10 kN/m² on the crest over the entries
};

// The shapes: {two slopes, H, 1:n, spacing, angle, width, length, trend, members}.
const Section kSections[] = {
    {"EntriesTogetherAtTheCrestUnderALoad", "one slope, entries together at the crest under a load",
     {false, 12, 1.0, 1.0, 20, 40, 6, 0, 14}, Slips::kCrest, 0, false, false, 0, 1, true},
    {"EntriesHalfAMetreApartOverAThinLayer", "one slope, entries 0.5 m apart at the crest over a thin layer",
     {false, 10, 0.8, 0.9, 15, 40, 5, 0, 12}, Slips::kCrest, 0.5, false, true},
    {"SteepEntriesAMetreApartCrossingUnderThem",
     "one slope 1:0.5, entries 1 m apart at the crest, crossing under them", {false, 15, 0.5, 0.9, 25, 40, 7, 0, 18},
     Slips::kCrest, 1.0, true},
    {"TwoSlopesEntriesAMetreApartOverAThinLayer", "two slopes, entries 1 m apart at the crest over a thin layer",
     {true, 14, 1.2, 1.1, 10, 50, 6, 0, 14}, Slips::kCrest, 1.0, false, true},
    {"WideTwoSlopesEntriesCrossingUnderThem",
     "two slopes 120 m wide, entries 0.2 m apart at the crest, crossing under them",
     {true, 20, 0.6, 1.0, 20, 120, 8, 0, 18}, Slips::kCrest, 0.2, true},
    {"TwoSlopesExitsAMetreApartAtTheToeOverAThinLayer", "two slopes, exits 1 m apart at the toe over a thin layer",
     {true, 12, 0.8, 0.9, 30, 40, 5, 0, 12}, Slips::kToe, 1.0, false, true},
    {"WideGentleSlopeExitsTogetherAtTheToe", "one slope 1:2 150 m wide, exits 0.4 m apart at the toe",
     {false, 8, 2.0, 1.2, 20, 150, 4, 0, 12}, Slips::kToe, 0.4},
    {"BothEndsCloseAtTheCrestAndTheToe", "one slope, entries 0.3 m apart at the crest and exits 0.3 m apart at the toe",
     {false, 14, 1.5, 1.3, 5, 50, 5, 0, 15}, Slips::kBoth, 0.3, false, false, 0.3},
    {"EntriesTogetherExitsByTheBermCrossing",
     "two slopes, entries within 0.24 m at the crest under a load, exits by the berm 0.5 m apart, crossing",
     {true, 16, 1.0, 1.0, 20, 50, 6, 0, 18}, Slips::kBoth, 0.12, true, false, 0.5, 0.5, true},
    {"BothEndsTogetherOverAThinLayer", "two slopes, both ends together at the crest and the toe over a thin layer",
     {true, 16, 1.0, 1.2, 20, 50, 6, 0, 16}, Slips::kBoth, 0, false, true, 0},
    {"CrossingArcs", "one slope, crossing arcs", {false, 12, 1.0, 1.0, 20, 40, 6, 0, 13}, Slips::kCrossing},
    {"TwoSlopesCrossingArcsOverAThinLayer", "two slopes, crossing arcs over a thin layer",
     {true, 18, 1.0, 1.3, 20, 60, 7, 0, 16}, Slips::kCrossing, 0, false, true},
    {"TwoSlopesEntriesTogetherAtTheFrameUnderALoad", "two slopes, entries together at the drawing's frame under a load",
     {true, 16, 1.0, 1.2, 20, 50, 6, 0, 14}, Slips::kFrame, 0, false, false, 0, 1, true},
    {"EntriesAMetreApartAtTheFrameOverAThinLayer",
     "one slope, entries 1 m apart at the drawing's frame over a thin layer", {false, 10, 1.2, 1.0, 15, 40, 5, 0, 12},
     Slips::kFrame, 1.0, false, true},
};

// The point of the faces (between the crest's edge and the toe) at the
// share `down` of the cut's height below the crest; on a berm, its middle.
XY FaceAt(const Points& g, double down) {
  const double h = g[1].y, y = h * (1 - down);
  for (size_t i = 1; i + 2 < g.size(); ++i) {
    const XY a = g[i], b = g[i + 1];
    if (std::fabs(a.y - b.y) < 1e-9) {
      if (std::fabs(a.y - y) < 0.25) return {(a.x + b.x) / 2, a.y};
      continue;
    }
    if ((a.y - y) * (b.y - y) <= 0) return {a.x + (b.x - a.x) * (a.y - y) / (a.y - b.y), y};
  }
  return g[g.size() - 2];
}

// The circle through three points.
figurelabels::SlipCircle CircleThrough(XY a, XY b, XY c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  const double x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  const double y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return {x, y, std::hypot(a.x - x, a.y - y)};
}

// A slip entering the ground at x `in` and leaving it at x `out`, sagging
// below its chord by `sag` of its length (more where the arc would come
// out of the ground between, over a berm's inner corner): its three
// points and its circle.
struct Slip {
  Points points;
  figurelabels::SlipCircle circle;
};
Slip SlipBetween(const Points& ground, double in, double out, double sag) {
  const XY top{in, GroundAt(ground, in)}, bottom{out, GroundAt(ground, out)};
  const double len = std::hypot(bottom.x - top.x, bottom.y - top.y);
  const double nx = std::fabs((bottom.y - top.y) / len), ny = std::fabs((bottom.x - top.x) / len);
  for (;; sag += 0.05) {
    const XY mid{(top.x + bottom.x) / 2 - nx * sag * len, (top.y + bottom.y) / 2 - ny * sag * len};
    const figurelabels::SlipCircle c = CircleThrough(top, mid, bottom);
    bool under = true;
    for (int i = 1; i < 100 && under; ++i) {
      const double x = top.x + (bottom.x - top.x) * i / 100.0;
      under = c.y - std::sqrt(std::max(0.0, c.r * c.r - (x - c.x) * (x - c.x))) < GroundAt(ground, x) + 0.01;
    }
    if (under || sag > 0.6) return {{top, mid, bottom}, c};
  }
}

// The section's three slips by its pattern, and its thin layer: the
// boundary level under the crest 0.7 m down to the upper face.
std::vector<Slip> SlipsOf(const Section& s, gensection::Generated& g) {
  const Points& ground = g.ground;
  const double edge = ground[1].x, toe = ground[ground.size() - 2].x;
  if (s.thin) {
    const double y = ground[1].y - 0.7;
    g.boundary = {{0, y}, FaceAt(ground, 0.7 / ground[1].y)};
    g.upper = "表土";
  }
  struct Ends {
    double in, out, sag;
  };
  std::vector<Ends> ends;
  const double d = s.apart;
  switch (s.slips) {
    case Slips::kCrest:
      // A shallow to the upper face, B to the lower, C deep to the toe.
      ends = {{edge - 0.5, FaceAt(ground, 0.45).x, 0.18},
              {edge - 0.5 - d, FaceAt(ground, 0.75).x, 0.22},
              {edge - 0.5 - 2 * d, toe, 0.25}};
      if (s.swap) std::swap(ends[0].in, ends[2].in);
      break;
    case Slips::kToe:
      ends = {{edge - 1.5, toe - d, 0.18}, {edge - 4.5, toe, 0.22}, {edge - 7.5, toe + d, 0.25}};
      break;
    case Slips::kBoth: {
      // Nested from one place to another, A the shallowest; the exits on
      // the faces (or the level ground beyond the toe) `apartOut` apart.
      const XY at = s.out >= 1 ? ground[ground.size() - 2] : FaceAt(ground, s.out);
      ends = {{edge - 0.5, at.x - s.apartOut, 0.12}, {edge - 0.5 - d, at.x, 0.2}, {edge - 0.5 - 2 * d, at.x + s.apartOut, 0.28}};
      if (s.swap) std::swap(ends[0].in, ends[2].in);
      break;
    }
    case Slips::kCrossing:
      ends = {{edge - 7, FaceAt(ground, 0.35).x, 0.12}, {edge - 2, toe + 1, 0.3}, {edge - 4.5, FaceAt(ground, 0.7).x, 0.2}};
      break;
    case Slips::kFrame:
      ends = {{0.05, FaceAt(ground, 0.5).x, 0.15}, {0.05 + d, toe, 0.2}, {0.05 + 2 * d, toe + 2, 0.25}};
      break;
  }
  std::vector<Slip> slips;
  for (const Ends& e : ends) slips.push_back(SlipBetween(ground, e.in, e.out, e.sag));
  return slips;
}

// A size the program draws a section with its letters at.
struct Size {
  enum Kind { kWindow, kPrint, kWord, kComparePrint, kWorkbook } kind;
  const char* name;
  int stage = 2;
  const char* figure = nullptr;  // the print frame's or the Word picture's name
  CRect rect;                    // the window's or picture's pixels, the frame's twips, the print's 0.1 mm
};

const Size kSizes[] = {
    {Size::kWindow, "window 1200 x 800 at stage 2", 2, nullptr, CRect(0, 0, 1200, 800)},
    {Size::kWindow, "window 640 x 420 at stage 1", 1, nullptr, CRect(0, 0, 640, 420)},
    // The frames of the print forms (twips, y up): the stage-1 result's, the
    // stage-2 sections before and after the arrangement.
    {Size::kPrint, "printed 画面表示第１常時 (9400 x 8300 twips)", 1, "画面表示第１常時", CRect(1234, -500, 10634, -8800)},
    {Size::kPrint, "printed 画面表示第２常時 (9480 x 5760 twips)", 2, "画面表示第２常時", CRect(1194, -480, 10674, -6240)},
    {Size::kPrint, "printed 画面表示第２常時配置後 (9480 x 5760 twips)", 2, "画面表示第２常時配置後",
     CRect(1194, -480, 10674, -6240)},
    {Size::kWord, "Word DANMEN_ISOLINE_N 960 x 680", 1, "DANMEN_ISOLINE_N", CRect(0, 0, 960, 680)},
    {Size::kWord, "Word DANMEN_ARRANGE 960 x 600", 2, "DANMEN_ARRANGE", CRect(0, 0, 960, 600)},
    {Size::kWord, "Word design flow DANMEN_FLOW 640 x 473", 0, "DANMEN_FLOW", CRect(0, 0, 640, 473)},
    // The comparison's printed picture (0.1 mm, y up): 900 x 700, and the
    // Type 1 table's frame (3220 x 2800 twips) as its print draws it.
    {Size::kComparePrint, "comparison print 900 x 700", 2, nullptr, CRect(0, -700, 900, 0)},
    {Size::kComparePrint, "comparison print frame 568 x 494", 2, nullptr, CRect(0, -494, 568, 0)},
    {Size::kWorkbook, "comparison workbook case picture 459 x 312", 2, nullptr, CRect(0, 0, 459, 312)},
};

// The faults of the letters of the section drawn at the size by the rule,
// and how many letters it wrote.
std::vector<std::string> FaultsAt(gensection::FamilyCase& f, const Size& size, const figurelabels::SlipCircles& circles,
                                  sliplabels::Rule rule, int* letters, CBitmap* shown) {
  CCase* c = f.get();
  auto count = [&](const std::vector<DrawOp>& ops) {
    *letters += static_cast<int>(std::count_if(ops.begin(), ops.end(), figurelabels::IsSlipLetter));
  };
  switch (size.kind) {
    case Size::kWindow: {
      CBitmap* picture = shown;
      figurelabels::PaintedRecording dc(size.rect.Width(), size.rect.Height(), RGB(255, 255, 255));
      ViewInf view;
      c->GetDrawingArea(&view);
      view.m_pDC = &dc;
      view.m_width = size.rect.Width();
      view.m_height = size.rect.Height();
      view.m_centerX = size.rect.Width() / 2;
      view.m_centerY = size.rect.Height() / 2;
      view.m_marginX = view.m_marginY = 30;
      view.CalcScale();
      dc.SetBkMode(TRANSPARENT);
      f.manage.SetStage(size.stage);
      {
        CViewLabelScope labels(&view);
        c->Draw(&view, size.stage, 1);
        f.manage.Draw(&view);
      }
      f.manage.SetStage(2);
      if (picture) *picture = dc.Bitmap();
      count(dc.Ops());
      return figurelabels::SlipLetterFaults(dc, circles, rule);
    }
    case Size::kPrint: {
      CRecordingDC dc;
      dc.SetMapMode(MM_TWIPS);
      dc.SetPrinting(true);
      f.manage.GetStageObject(size.stage)->DrawPrintFrame(&dc, c->GetViewInf(), size.figure, size.rect);
      count(dc.Ops());
      return sliplabels::RecordingFaults(dc.Ops(), true, circles, rule);
    }
    case Size::kWord: {
      CStagePrintWord writer;
      writer.SetCase(c);
      writer.SetViewInf(c->GetViewInf());
      writer.m_nStage = size.stage;
      const figurelabels::RecordedWordPicture picture = figurelabels::RecordWordPicture(writer, size.figure, size.rect);
      if (!picture.made || !picture.drawing) return {"no picture drawn"};
      if (shown) *shown = picture.picture;
      count(picture.drawing->Ops());
      return figurelabels::SlipLetterFaults(*picture.drawing, circles, rule);
    }
    case Size::kComparePrint: {
      CRecordingDC dc;
      dc.SetMapMode(MM_LOMETRIC);
      dc.SetPrinting(true);
      // The margin the comparison's print keeps: a share of the width, room
      // for the scale's labels at least.
      const int margin = std::max(size.rect.Width() * 20 / 460, 65);
      {
        CViewLabelScope labels(&dc);
        compare::DrawCaseTo(&dc, size.rect, c, nullptr, margin, 1, 0, true);
      }
      count(dc.Ops());
      return sliplabels::RecordingFaults(dc.Ops(), true, circles, rule);
    }
    case Size::kWorkbook: {
      figurelabels::RecordingDesktop desktop;
      DesktopServices& before = plat::Desktop();
      plat::SetDesktop(&desktop);
      plat::XlsxWorkbook book({"比較表", "仕様", "内訳"});
      compare::AddCasePictures(book, c, 0, 0, 0, nullptr);
      plat::SetDesktop(&before);
      // The case picture is the first the slot draws.
      if (desktop.drawings.empty()) return {"no picture drawn"};
      figurelabels::PaintedRecording& picture = *desktop.drawings.front();
      if (picture.GetDeviceCaps(HORZRES) != 2 * size.rect.Width())
        return {"the case picture is " + std::to_string(picture.GetDeviceCaps(HORZRES)) + " pixels wide"};
      if (shown) *shown = picture.Bitmap();
      count(picture.Ops());
      return figurelabels::SlipLetterFaults(picture, circles, rule);
    }
  }
  return {};
}

// The drawings known to place a letter of the family where the rule the
// checks hold today (tests/desktop/slip_letters.h, AwaitingPlacement) does
// not hold, at the sizes named (the start of a size's name): a fault there
// is told, not failed, and a drawing so marked and found clear is told too.
// The drawings not named in kNotYetWhole are held to the whole rule (the
// line's end 0.15 of a height clear of the other arcs, the glyph crossed by
// no radius, a height off every word); kFullRuleEverywhere holds every
// drawing to it.
struct Known {
  const char* section;  // its id
  std::vector<const char*> sizes;
};
const Known kKnown[] = {
    // The stage-2 Word arrangement picture: B with no room by its crowded
    // ends nor along its slip between the others, written as a label of
    // its slip with no line, 1.4 heights off it and nearer C's arc.
    {"EntriesTogetherExitsByTheBermCrossing", {"Word DANMEN_ARRANGE"}},
};
// Whether the table names the section at the size (by the start of the
// size's name).
template <size_t N>
bool Listed(const Known (&table)[N], const Section& s, const Size& size) {
  return std::any_of(std::begin(table), std::end(table), [&](const Known& k) {
    return std::string(k.section) == s.id && std::any_of(k.sizes.begin(), k.sizes.end(), [&](const char* start) {
             return std::string(size.name).rfind(start, 0) == 0;
           });
  });
}

// The drawings whose letters do not yet meet the whole rule (a radius
// across a letter, a word within a letter's height of it, a letter nearer
// another's arc with no line, a line along a radius from its start, mostly
// where the three ends stand within a letter of each other): held to the rule the checks hold today. Every
// other drawing of the family is held to the whole rule.
const Known kNotYetWhole[] = {
    {"WideGentleSlopeExitsTogetherAtTheToe", {"printed 画面表示第２常時配置後"}},
    {"BothEndsCloseAtTheCrestAndTheToe", {"Word DANMEN_ARRANGE", "Word design flow", "comparison"}},
    {"EntriesTogetherExitsByTheBermCrossing",
     {"window", "printed", "Word DANMEN_ISOLINE_N", "Word DANMEN_ARRANGE", "Word design flow", "comparison"}},
    {"BothEndsTogetherOverAThinLayer", {"comparison"}},
};

// A section as a failure names it.
void PrintTo(const Section& s, std::ostream* out) { *out << s.name; }

class SlipLetterFamily : public testing::TestWithParam<Section> {};

// The section with its three slips, drawn at each size: every letter
// written, each its own slip's by the rule. A painted drawing with a fault
// is left in desktop_out/slip_letters/ for a person.
TEST_P(SlipLetterFamily, EachLetterItsOwnSlipsAtEverySize) {
  const Section& s = GetParam();
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  // The letters shown, as the program shows them by default; put back after.
  struct ShownLetters {
    int was = CSpSuberi::GetShowABC();
    ShownLetters() { CSpSuberi::SetShowABC(1); }
    ~ShownLetters() { CSpSuberi::SetShowABC(was); }
  } letters;
  // Each section its own draw of the generator (by its place in the table).
  const auto place = std::find_if(std::begin(kSections), std::end(kSections),
                                  [&](const Section& one) { return std::string(one.id) == s.id; });
  std::mt19937 rng(static_cast<unsigned>(20261231 + (place - std::begin(kSections))));
  gensection::Generated g = gensection::Make(rng, s.shape);
  SCOPED_TRACE(std::string("section \"") + s.name + "\": " + g.what);
  ASSERT_GE(g.members.size(), 12u);
  ASSERT_LE(g.members.size(), 18u);
  const std::vector<Slip> slips = SlipsOf(s, g);
  g.slips.clear();
  for (const Slip& slip : slips) g.slips.push_back(slip.points);
  gensection::FamilyCase f(g);
  CCase* c = f.get();
  if (s.load) {
    // Over the entries, from the crest's start or 5 m behind them to 0.3 m past them.
    double first = slips[0].points.front().x, last = first;
    for (const Slip& slip : slips) {
      first = std::min(first, slip.points.front().x);
      last = std::max(last, slip.points.front().x);
    }
    CSpKaju* strip = f.slope->AddLoad();
    strip->m_type = CSpKaju::TYPE_BUNPU;
    strip->m_x1 = std::max(0.0, first - 5);
    strip->m_x2 = std::min(g.ground[1].x, last + 0.3);
    strip->m_q1 = strip->m_q2 = 10;
  }
  // The case's area the whole section, as the window's automatic range shows it.
  {
    ViewInf area;
    c->GetDrawingArea(&area);
    c->GetViewInf()->SetArea(&area);
  }
  figurelabels::SlipCircles circles;
  std::string which = "slips";
  for (int k = 0; k < 3; ++k) {
    const figurelabels::SlipCircle& circle = slips[static_cast<size_t>(k)].circle;
    CSpSuberi* arc = c->GetSuberiST1(k);
    ASSERT_NE(arc, nullptr);
    arc->SetOR(circle.x, circle.y, circle.r);
    circles[static_cast<size_t>(k)] = circle;
    char one[96];
    std::snprintf(one, sizeof one, " %c (%.2f, %.2f) R %.2f from x %.2f to %.2f", 'A' + k, circle.x, circle.y,
                  circle.r, slips[static_cast<size_t>(k)].points.front().x, slips[static_cast<size_t>(k)].points.back().x);
    which += one;
  }
  SCOPED_TRACE(which);
  const std::string folder = desktop_test::OutputDir() + "/slip_letters";
  std::filesystem::create_directories(folder);
  auto pictureFile = [&](const Size& size) { return folder + "/" + s.id + "_" + std::to_string(&size - kSizes) + ".png"; };
  for (const Size& size : kSizes) {
    std::filesystem::remove(pictureFile(size));  // a picture an earlier run left
    int written = 0;
    CBitmap shown;
    const bool whole = !Listed(kNotYetWhole, s, size);
    const std::vector<std::string> faults =
        FaultsAt(f, size, circles, whole ? sliplabels::Rule::kFull : sliplabels::AwaitingPlacement(), &written, &shown);
    const bool known = Listed(kKnown, s, size);
    if (known && faults.empty()) std::printf("[ CLEAR    ] %s, %s: marked as known, drawn clear\n", s.id, size.name);
    for (const std::string& fault : faults) {
      if (known)
        std::printf("[ KNOWN    ] %s, %s: %s\n", s.id, size.name, fault.c_str());
      else
        ADD_FAILURE() << size.name << ": " << fault;
    }
    if (!faults.empty() && shown.Width() > 0) plat::WriteFileBytes(pictureFile(size).c_str(), plat::EncodePng(shown));
    EXPECT_EQ(written, 3) << size.name << ": letters written";
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedSections, SlipLetterFamily, testing::ValuesIn(kSections),
                         [](const testing::TestParamInfo<Section>& info) { return std::string(info.param.id); });

}  // namespace
