// The labels written in one drawing of the view: a label that would touch one
// written before it, or stand across a line the drawing names, goes to the
// nearest clear place, so that the letters of the registered slip surfaces,
// the member numbers and the strata names never run into each other or
// under a line, as the slice labels do not.
//
// The families of labels take their places in one order, each keeping off
// those before it: the frame's scale labels (where they are drawn), the
// members' numbers (at their members' ends), a search's values (at their
// nodes), the slips' letters (by their slips), the strata names (anywhere
// in their strata: asked for as the section is drawn, they wait for the
// letters), then the slices' numbers and the other labels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

class CDC;
class ViewInf;
namespace labelgeo {
struct LineRuns;
}

// A label's box in device units, its top and bottom counted down the page.
struct LabelBox {
  int left, right, top, bottom;
};
// Moves the box down the page until it covers none of those written.
void MoveClearOf(LabelBox& box, const std::vector<LabelBox>& written);

// A member's number to write: its text and colour, and its member among
// the members of the figure (their lines head to end, device points).
struct MemberNumber {
  CString text;
  COLORREF colour = 0;
  size_t member = 0;
};

// A registered slip's letter to write: its text, the point its label is
// asked at (as for CViewLabels::Write) and its slip as drawn (device
// points along it), with the centre its radii are drawn to (a circle's).
struct ViewSlipLetter {
  CString text;
  CPoint at;
  std::vector<CPoint> arc;
  bool hasCentre = false;
  CPoint centre;
  UINT align = 0;  // the text's alignment (TA_LEFT | TA_TOP)
  // Set beside the letter before it (their slips labelled at one point):
  // placed as a label of no line.
  bool besidePrevious = false;
};

class CViewLabels {
 public:
  // Writes text at the device point with the context's alignment; returns
  // where it went. A label that would come nearer than a quarter of its
  // height to one written before or to a line of the drawing goes to the
  // nearest place within three text heights that keeps that gap to the
  // labels and the lines; without one, to the nearest within five text
  // heights a unit clear of the labels that no line crosses; without that
  // it moves down until clear of the labels.
  // With a line the label belongs to (device points), which may touch it
  // but not cross it, the clear place nearest that line is taken.
  CPoint Write(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near = nullptr);
  // Writes text as Write does (no line its own), its middle inside the
  // region (a polygon, device points as drawn): a place outside it is no
  // place, and one inside is looked for as far as twelve text heights off,
  // with the gaps and then a unit off the labels and touching no line,
  // always a letter's height off the slips' letters written before it
  // (OffLetters). Without one the text is left out (false): a stratum's
  // name stands in its own stratum or nowhere.
  bool WriteWithin(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>& region);
  // Writes it so once the slips' letters of the drawing are written
  // (WriteWaiting), with the context's font, colour and alignment as they
  // stand now: a name may stand anywhere in its stratum, a letter only by
  // its slip. It keeps off the search's values written (KeepValues) too.
  // In a drawing that places its letters ahead, at once.
  void WriteWithinAfterLetters(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>& region);
  // Writes the labels waiting for the letters (WriteWithinAfterLetters) on
  // the context of the drawing (that of a paint going on from a drawing
  // kept, where it is another).
  void WriteWaiting(CDC* dc);
  // The boxes (down the page) of a search's values written, with the
  // white under them: a stratum's name written after keeps off them.
  void KeepValues(const std::vector<LabelBox>& boxes) { m_values.insert(m_values.end(), boxes.begin(), boxes.end()); }
  // Writes the members' numbers of a figure (with the context's font), each
  // its own member's beyond doubt: all at their members' ends (PlaceAtEnd)
  // when each finds a place there; else in order beyond the members' heads
  // (PlaceAtHead), every one, or where the heads stand too close for that
  // every k-th from the first, the last always, with the least k for which
  // each finds its place off the lines; else the first and the last alone,
  // each on its open side: at its end or beyond its head off the lines,
  // else beyond its head across them, else at its end across them. A
  // number is never written where it reads as another member's.
  void WriteNumbers(CDC* dc, const std::vector<MemberNumber>& numbers,
                    const std::vector<std::vector<CPoint>>& members, bool yUp);
  // Writes the registered slips' letters of a figure (with the context's
  // font and alignment), each where a reader takes it for its own slip's:
  // about its slip's end where it meets the ground (the end no other slip
  // comes near, of two such the upper, where the slip enters the ground),
  // else anywhere by its slip, its middle within a text height and a quarter
  // of its slip and eight tenths as far from it as from any other at most
  // (within two and a half text heights of the end about it), the letter with the
  // fewest such places first (of the places, the clearest its own, then
  // clear of the labels, then of the lines, then the nearest the end; with
  // the gaps kept, at the end and then anywhere by its slip, before a
  // place that touches a line);
  // where it finds none (ends closer than a letter), beside its end joined
  // to it by a line of three text heights at most that crosses no line,
  // label or other such line and does not run on within 30° of the way its
  // slip runs at that end (it would read as the slip carried on) nor of the
  // way a slip's radius runs from where it starts (unless no letter reads
  // less clearly as its own for it: PlaceLetters), side by
  // side in the order the ends meet the ground in a row above them where
  // they go there; else joined so to another point of its slip, a letter
  // apart along it from its end; else as Write places a label of its line.
  // In a drawing that places its letters ahead (LettersAhead: a comparison's
  // small picture) the letters
  // may stand over the labels that give way to them, a row that finds no
  // room is tried again without the gaps and without one of its letters
  // before its letters go each their own way, a line may meet another
  // within a quarter of a letter of its start and start a unit off another
  // slip, and where a letter is left without a place all are placed again
  // from the upper ends of the slips the others meet at both ends, the way
  // that leaves fewer without a place kept. In any drawing, where a letter
  // finds its place only touching the lines or none, the letters are placed
  // again with those that have no place at their ends joined by their lines
  // first, from the upper ends of the slips the others meet at both ends,
  // and both, the way that leaves fewer without a place (then fewer
  // touching) kept. The slips' radii, dotted from
  // their ends, may run under a letter, never across its line (but its own
  // slip's, from where the line starts). No letter stands over an area told
  // (AddArea: a search's grid and its values). A letter placed ahead
  // (ReserveLetters) takes its place. Once all are placed, each that stands
  // where it could be taken for another's (LetterClearOfAll) is placed
  // again alone where it keeps clear of that (LetterPlaceClearOfAll), or
  // stays.
  // The same letters asked for again over a drawing the same in all a
  // placement reads (a view painted again) take the places the paint
  // before found for them, as placing them again would.
  void WriteLetters(CDC* dc, const std::vector<ViewSlipLetter>& letters, bool yUp);
  // Forgets the places kept from the paints before (on the calling
  // thread): the next paint places its letters anew.
  static void ForgetLetterPlaces();
  // Takes the letters written in a drawing made before this one to place
  // them (LettersAhead) as written: the labels after keep off them (the
  // strata names a letter's height off where their strata leave room), each
  // letter takes its place when it comes. The strata names of a small
  // picture so give way to letters that have nowhere else to stand.
  void ReserveLetters(const CViewLabels& ahead);
  // With `on`, a drawing that places its letters ahead: the labels Write
  // writes are labels a letter may stand over where it finds no other
  // place that reads as its own.
  void LettersAhead(bool on) { m_lettersAhead = on; }
  // Keeps a text written at the device point outside the labels (an axis
  // label of the figure's frame) as one the labels after keep off; `turned`
  // for one written a quarter turn round.
  void Keep(CDC* dc, CPoint at, const CString& text, bool yUp, bool turned = false);
  // A polyline of the drawing (device points) the labels keep off.
  // margin: device units the labels keep further off it (a line told ahead
  // by points a little off those it is drawn through).
  void AddLine(const std::vector<CPoint>& points, int margin = 0);
  // An area of the drawing (a polygon, device points) painted or drawn over
  // after the members' numbers (a search's grid and bands): the numbers keep
  // out of it and off its outline, their lines across none of it.
  void AddArea(const std::vector<CPoint>& polygon);
  // Whether a line of the drawing, as drawn or told, comes within the gap
  // of the box (down the page; `sign` -1 on paper): the slices' numbers
  // keep off them.
  bool LineNear(const LabelBox& box, int sign, int gap) const { return Crossed(box, sign, gap, nullptr, false); }
  // The pieces of a slip's radius from one point to another (device points
  // as drawn) that run through none of the slips' letters written so far
  // (DrawViewRadius).
  std::vector<std::pair<CPoint, CPoint>> RadiusPieces(CPoint from, CPoint to) const;

 private:
  // Whether a line of the drawing runs through the box grown by the gap
  // and the line's margin (without `margins`, the gap alone); the lines
  // looked at are those the index (Near) finds about the box. With
  // `radiiFrom` (the centres the slips' radii are drawn to), the radii, the
  // segments from one of them, are left out: they may run under a letter.
  bool Crossed(const LabelBox& box, int sign, int gap, const std::vector<CPoint>* own, bool margins = true,
               const std::vector<CPoint>* radiiFrom = nullptr) const;
  bool CrossedNow(const LabelBox& box, int sign, int gap, const std::vector<CPoint>* own, bool margins,
                  const std::vector<CPoint>* radiiFrom) const;
  // Whether the test holds for one of the lines' segments (line, segment)
  // whose cells of the index meet the box (down the page); the index (cells
  // of about two text heights) is made at the first question and kept as
  // lines come.
  // (The test is called through a plain reference to it: a lambda that
  // captures much is not copied to the heap for each question, as a
  // std::function would.)
  class SegmentTest {
   public:
    template <typename F>
      requires(!std::is_same_v<std::decay_t<F>, SegmentTest>)
    SegmentTest(const F& f)  // from any lambda passed, not explicit
        : m_test(&f), m_call([](const void* t, uint32_t l, uint32_t i) { return (*static_cast<const F*>(t))(l, i); }) {}
    bool operator()(uint32_t line, uint32_t segment) const { return m_call(m_test, line, segment); }

   private:
    const void* m_test;
    bool (*m_call)(const void*, uint32_t, uint32_t);
  };
  bool AnyNear(const LabelBox& box, int sign, SegmentTest test) const;
  void Index(size_t line) const;
  // Where a member's number goes at its member's end (its box down the
  // page, asked at the end's lower right): within half a text height and
  // the gap of the end, clearly nearer it than any other member (its
  // middle three quarters as far from the end as from the nearest point of
  // any other member, with a little to spare), half a letter off the other
  // labels (a whole letter off one on its line: "風化砂岩3", "34" read as
  // one word) and a quarter of a letter off the lines (the member's own may
  // touch it), else an eighth; the place asked when it is one, else the
  // one whose middle is nearest the end. Else joined to the end by a
  // straight line of two text heights at most that crosses no line, label
  // or other number's line and passes no other member's end (`leader`,
  // LeaderCost), the shortest. False without any of these. With `across`
  // (the first or the last of a run too crowded for the others), across
  // other members but no other line (AcrossLines), a unit off them at the
  // least. Without `margins` (the last place a number is looked for), at its
  // end only, a unit off the lines as drawn: the room told beyond a line
  // counts as none (on a picture whose units are twice the print's, a unit
  // and a margin were as far off as four of the print's).
  bool PlaceAtEnd(const LabelBox& asked, CPoint end, int sign, const std::vector<CPoint>& own,
                  const std::vector<std::vector<CPoint>>& others, bool across, LabelBox& box, bool& leader,
                  bool margins = true) const;
  // Where a member's number goes beyond its head: a box within a text
  // height of the head (less the gap) outside the line of the heads
  // (`face`, device units from the head before to the one after), on the
  // side away from the member's end,
  // clearly nearer the member than any other (as at the end), off the
  // labels as at the end and off the lines by the gap, else by a unit
  // (never across one); with `across`, within half as far again, across
  // other members but no other line (AcrossLines); the one whose middle is
  // nearest the head. False without one.
  // `tried`, where given, keeps what the places tried were found to be by
  // the lines and the members alone (not by the labels placed before), for
  // the same number asked again with the same head: the ways of placing
  // the numbers one after another ask each number again and again.
  struct HeadTried {
    std::vector<signed char> found[2];  // per gap to the lines: 1 clear, -1 not, 0 not yet tried
  };
  bool PlaceAtHead(const LabelBox& asked, int sign, const std::vector<CPoint>& own,
                   const std::vector<std::vector<CPoint>>& others, CPoint face, bool across, LabelBox& box,
                   HeadTried* tried = nullptr) const;
  // What the line from a member's end (`at`) to its number's box costs (its
  // length); below zero where it may not be drawn: along a member's
  // direction (within 45°), through or within half the gap of a label,
  // across any line of the drawing but those through the end, against or
  // across another member, past another member's end within half a text
  // height, across another number's line, or to a box within half a text
  // height of another member's end.
  double LeaderCost(const LabelBox& box, CPoint at, int sign, const std::vector<CPoint>& own,
                    const std::vector<std::vector<CPoint>>& others, double length) const;
  // Draws the line from a member's end to its number's box; the labels
  // after keep off it.
  void DrawLeader(CDC* dc, CPoint at, const LabelBox& box, int sign);
  // Whether the box stands on the line of a member's number less than a
  // whole letter off it ("3B" and "A1" read as one word).
  bool BesideNumber(const LabelBox& box) const;
  // Whether the box (down the page) meets an area told (AddArea): its
  // middle inside one or an outline across it; or, for a number's line from
  // a to b, an outline across that.
  bool OverArea(const LabelBox& box, int sign) const;
  bool AcrossArea(double ax, double ay, double bx, double by, int sign) const;
  // Whether a line of the drawing other than the members' (and the room
  // told beyond their ends) runs within the gap and the line's margin of
  // the box: a number of a run too crowded for any other may stand across
  // members, never across the ground, a stratum, a slip or its radii.
  // Without `margins`, within the gap alone.
  bool AcrossLines(const LabelBox& box, int sign, int gap, const std::vector<CPoint>& own,
                   const std::vector<std::vector<CPoint>>& others, bool margins = true) const;
  // Where Write puts a label: its box down the page (`asked`, the box at
  // the point asked).
  LabelBox Place(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near,
                 LabelBox& asked) const;
  // A place about its slip's end (`end`, device as drawn), or (`along`)
  // anywhere by its slip, where a slip's letter (its box asked) reads as
  // its own: its middle within two and a half text heights of the end (about
  // it), within one and a quarter of its slip and eight tenths as far from
  // it as from any other (`others`) at most (`level` 0 for seven tenths);
  // no line within the gap of it (`full`)
  // or none through it, but its own slip as named ahead and the slips'
  // radii (segments from one of `centres`); `d` the squared distance from
  // its middle to the end.
  struct LetterPlace {
    LabelBox box;
    int level;
    bool full;
    double d;
  };
  std::vector<LetterPlace> LetterPlaces(const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
                                        const std::vector<const std::vector<CPoint>*>& others,
                                        const std::vector<CPoint>& centres, bool along) const;
  // LetterPlaces' answers, by the letter, its end and the way, while the
  // letters are placed (forgotten when they start).
  mutable std::map<std::tuple<const void*, int, int, bool, int, int, int, int, int>, std::vector<LetterPlace>>
      m_letterPlaces;
  // The places anywhere along a letter's slip that LetterPlaceClearOfAll
  // finds reading as its own and clear of the lines (their boxes, nearest
  // the end first), by the letter, its end and the box asked, while the
  // letters are placed (forgotten when they start): which of them keeps
  // off the labels is asked as the labels stand.
  mutable std::map<std::tuple<const void*, int, int, int, int, int, int, int>, std::vector<LabelBox>> m_movedPlaces;
  // Of the places, the best as the labels now stand: off the labels by
  // half a letter (a letter may stand over those of LettersAhead), else
  // by a unit; ranked by how clearly its own, then clear of those labels,
  // then the gaps kept, then the nearest its end. `rank` tells how good it
  // is (the smaller the better) and `count` how many share that rank.
  // `gapped`: only those a gap off the lines and the labels.
  bool PickLetterPlace(const std::vector<LetterPlace>& places, bool gapped, LabelBox& box, int& rank,
                       int& count) const;
  // Where a letter goes beside its slip's end joined to it by a line: the
  // nearest box a gap to three text heights off the line's start, off the labels
  // and the lines by the gap (`gapped`), else touching no line and a unit
  // off the labels, whose line from the end crosses no line of the drawing but those
  // through the end, no slip's radius but its own from that end, no label
  // and no other such line; neither box nor line over an area told.
  // The line starts at the end, else (an end under a load) at the point of
  // its slip nearest the box (`start`, as drawn).
  // The line starts where no other slip (`others`) comes within the gap,
  // and from an end of its slip it does not run on the way the slip runs.
  bool LetterLeaderPlace(const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
                         const std::vector<const std::vector<CPoint>*>& others, const std::vector<CPoint>& centres,
                         bool gapped, LabelBox& box, CPoint& start) const;
  // Whether a letter's box (`own` its slip) may stand there joined by a
  // line, as LetterLeaderPlace asks, from its slip's end (`atEnd`) or from
  // the point of its slip nearest the box (`start` where it starts).
  // `known`: what was found before for that box: the start of the second
  // way (the point of its slip nearest it, whether no other slip runs
  // through there and whether a line from there to the box is no shorter
  // than a gap and no longer than a line may be), whether it stands over
  // an area told, whether a line crosses it and whether the labels written
  // before the letters keep it off, with the gaps and without (1 yes, -1
  // no, 0 not yet asked).
  struct LetterStart {
    CPoint at;
    bool found = false;
    signed char free = 0;  // 1 free, -1 not, 0 not yet asked
    signed char reach = 0;
    signed char over = 0;
    signed char crossed[2] = {0, 0};
    signed char labels[2] = {0, 0};
    // Whether the line from the end [0] or from that start [1] crosses a
    // label written before the letters, and a line or area of the drawing.
    signed char before[2] = {0, 0};
    signed char lines[2] = {0, 0};
    signed char reachEnd = 0;  // whether a line from the end reaches it, as `reach`
  };
  bool LetterLeaderClear(const LabelBox& box, CPoint end, int sign, const std::vector<CPoint>& own,
                         const std::vector<const std::vector<CPoint>*>& others, const std::vector<CPoint>& centres,
                         bool gapped, bool atEnd, CPoint& start, LetterStart* known = nullptr,
                         const labelgeo::LineRuns* ownRuns = nullptr) const;
  // What of that the box alone keeps off, wherever its line starts: the
  // labels written and their lines (a gap off them, `gapped`, or a unit),
  // the areas told and the lines of the drawing but its own slip and the
  // radii.
  bool LetterLeaderBoxClear(const LabelBox& box, int sign, const std::vector<CPoint>& own,
                            const std::vector<CPoint>& centres, bool gapped) const;
  // Whether one of the labels written (from..to) comes within `off` of the
  // box (another slip's letter within a quarter of a letter at the least:
  // nearer, the two read as one word), but those that give way to a letter
  // placed ahead.
  bool LetterCovers(const LabelBox& box, int off, size_t from, size_t to) const;
  // Whether a slip's letter placed at the box (`start`: where its line
  // starts on its slip, for one joined by a line) keeps clear of all a
  // reader would take for another's: no word written before the letters
  // (but those that give way to it) stands nearer than `wordGap` (a slip's
  // radius through the box stops at it, ClearRadiiUnder), and its line starts
  // 0.15 of a letter off every other slip (`others`) and, past its first
  // quarter letter, passes none of them within a tenth of a letter and no
  // other line of the drawing (but its own slip, `own`, and the radii,
  // segments from one of `centres`) within an eighth of a letter beyond
  // the line's margin; nor leaves within labelgeo::kCarriesOnDegrees of a
  // radius drawn from its start (in a small picture placed ahead too: a
  // line up from a crest end to the row reads there as the radius).
  bool LetterClearOfAll(const LabelBox& box, int sign, const std::vector<CPoint>& own,
                        const std::vector<const std::vector<CPoint>*>& others, const std::vector<CPoint>& centres,
                        const CPoint* start, double wordGap) const;
  // The two halves of it: what the box keeps off, and what the line from
  // `start` does.
  bool LetterBoxClearOfAll(const LabelBox& box, int sign, double wordGap) const;
  // The slips' radii among the lines (the segments from one of the
  // centres), which no letter's line may run along and which stop at a
  // letter's box: found once the letters are placed.
  void FindLetterRadii(const std::vector<CPoint>& centres);
  // Where a slip's dotted radius runs through a letter's box and no other
  // line does, the box painted white before the letter is written: the
  // radius stops at the letter instead of running across its glyph
  // (view_label_letter_clear.cpp).
  void ClearRadiiUnder(CDC* dc, const LabelBox& box, int sign, const std::vector<CPoint>& centres) const;

  // WriteLetters' placement of the letters not yet written (`open`), their
  // boxes as asked already measured: where each stands (`boxes`) and, for
  // one joined to its slip by a line (`leader`), where that starts. The
  // lines keep off the way the radii run from their starts (AlongRadius)
  // unless letting them run so leaves the letters reading more clearly as
  // their own (fewer written as labels of their slips, having no place by
  // them, or standing by a line).
  void PlaceLetters(CDC* dc, const std::vector<ViewSlipLetter>& letters, const std::vector<size_t>& open,
                    const std::vector<std::vector<const std::vector<CPoint>*>>& others,
                    const std::vector<CPoint>& centres, bool yUp, std::vector<LabelBox>& asked,
                    std::vector<LabelBox>& boxes, std::vector<CPoint>& starts, std::vector<char>& leader);
  // One such placement, the lines kept off the radii or not (m_offRadii):
  // how many letters it left as labels of their slips.
  size_t PlaceLettersOnce(CDC* dc, const std::vector<ViewSlipLetter>& letters, const std::vector<size_t>& open,
                          const std::vector<std::vector<const std::vector<CPoint>*>>& others,
                          const std::vector<CPoint>& centres, bool yUp, std::vector<LabelBox>& asked,
                          std::vector<LabelBox>& boxes, std::vector<CPoint>& starts, std::vector<char>& leader);
  // All that placement reads, in bytes: the drawing's lines, areas, labels
  // and lines to them so far, the letters and their boxes as asked
  // (view_label_letter_memo.cpp).
  std::string LetterInputs(const std::vector<ViewSlipLetter>& letters, const std::vector<size_t>& open,
                           const std::vector<LabelBox>& asked, int sign) const;
  // The places kept for those inputs, if any (RecallLetters), and kept
  // (KeepLetters): a few drawings' worth on each thread.
  static bool RecallLetters(const std::string& inputs, const std::vector<size_t>& open, std::vector<LabelBox>& boxes,
                            std::vector<CPoint>& starts, std::vector<char>& leader);
  static void KeepLetters(const std::string& inputs, const std::vector<size_t>& open,
                          const std::vector<LabelBox>& boxes, const std::vector<CPoint>& starts,
                          const std::vector<char>& leader);
  std::vector<std::pair<CPoint, CPoint>> m_letterRadii;
  // Whether a letter's line from its start to where it ends (down the page)
  // leaves within kCarriesOnDegrees of a slip's radius drawn from an end a
  // fifth of a letter of the start at most (m_letterRadii): it reads as
  // that radius.
  bool AlongRadius(double sx, double sy, double tx, double ty, int sign, double height) const;
  bool LetterLineClearOfAll(const LabelBox& box, int sign, const std::vector<CPoint>& own,
                            const std::vector<const std::vector<CPoint>*>& others, const std::vector<CPoint>& centres,
                            CPoint start) const;
  // Where a letter placed so that it breaks that (LetterClearOfAll, a
  // letter's height off the words) goes instead, the others where they
  // stand: the place by its slip that reads as its own as WriteLetters
  // looks for it (about its end, then anywhere along it), clear of the lines
  // by the gap, else joined by a line from its end, or from a few points
  // along it, as LetterLeaderPlace joins it. False where there is none: it
  // stays where it was.
  bool LetterPlaceClearOfAll(const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
                             const std::vector<const std::vector<CPoint>*>& others,
                             const std::vector<CPoint>& centres, LabelBox& box, bool& leader, CPoint& start) const;
  // Which written labels a slip's letter keeps off (labelgeo::Covers): all
  // of them with `soft`, else all but those it may stand over
  // (LettersAhead).
  std::function<bool(size_t)> LabelsKeptOff(bool soft) const;
  // Whether a line from a member's end or a slip's end to its label runs
  // within the gap of the box.
  bool OnLeader(const LabelBox& box, int gap) const;
  // Draws the line joining a label to what it names (device points as
  // drawn) in the text's colour; the labels after keep off it.
  void DrawLabelLine(CDC* dc, CPoint from, CPoint to);
  // Whether a letter's box (its middle) reads as its own slip's: within
  // `reach` text heights of it and nearer it than any other;
  // `ratio` its distance from its own over that from the nearest other.
  // `runs`: its own slip's and the others' segments in runs (made at the
  // first box asked), with the segments found nearest the box asked before
  // (a box beside it), looked at first; with them, a ratio less than
  // `told` (the least the caller tells apart) may be given as 0, the
  // others farther than it makes the ratio not measured.
  struct SlipRuns {
    std::vector<labelgeo::LineRuns> lines;  // its own, then the others
    std::vector<size_t> hints;
  };
  static bool OwnSlips(const LabelBox& box, int sign, const std::vector<CPoint>& own,
                       const std::vector<const std::vector<CPoint>*>& others, double& ratio, double reach,
                       SlipRuns* runs = nullptr, double told = 0);
  // Whether the box comes nearer the labels written than they keep: the
  // gap, a whole letter (the box's height) across from a label on its line.
  bool NearLabels(const LabelBox& box, int gap) const;
  // Whether the box stands a letter's height off each slip's letter written
  // (a stratum's name nearer one reads with it as one word, "表土B").
  bool OffLetters(const LabelBox& box) const;
  // A box written: kept with its text (a number's marked so).
  void Keep(const LabelBox& box, const CString& text, CPoint asked, CPoint placed, bool number);
  std::vector<LabelBox> m_boxes;
  struct Written {
    CString text;
    CPoint asked, placed;
    bool number = false;  // a member's number
    bool letter = false;  // a slip's letter
    bool ahead = false;   // a letter placed ahead, not yet written
    bool soft = false;    // a label a slip's letter may stand over (LettersAhead)
    bool leader = false;  // a letter joined to its slip's end by a line
    CPoint leaderFrom{}, leaderTo{};  // that line, as drawn
  };
  std::vector<Written> m_written;
  // The letters' places (their boxes, their lines' starts and which have
  // lines) and the labels and lines held for them while they are placed,
  // kept as they stand while the letters are placed again another way:
  // put back where that way is not kept.
  struct PlacingKept {
    std::vector<LabelBox> boxes, held;
    std::vector<CPoint> starts;
    std::vector<char> leader;
    std::vector<Written> written;
    std::vector<std::vector<CPoint>> leaders;
  };
  // Keeps them, and lets go of the letters held (the labels and lines
  // before `kept` and `keptLeaders` stay) and of their lines.
  PlacingKept PlaceAgain(size_t kept, size_t keptLeaders, const std::vector<LabelBox>& boxes,
                         const std::vector<CPoint>& starts, std::vector<char>& leader);
  void PutBack(PlacingKept& was, std::vector<LabelBox>& boxes, std::vector<CPoint>& starts, std::vector<char>& leader);
  struct Waiting {
    CPoint at;
    CString text;
    bool yUp;
    std::vector<CPoint> region;
    LOGFONT font;
    COLORREF colour;
    UINT align;
    int bkMode;
    // The context's mapping and clip when it was asked (a frame's, which
    // may have been put back by the time it is written).
    int mapMode;
    CPoint windowOrg, viewportOrg;
    CSize windowExt, viewportExt;
    bool clipped;
    CRect clip;  // device units
  };
  std::vector<Waiting> m_waiting;
  std::vector<LabelBox> m_values;  // KeepValues
  std::vector<std::vector<CPoint>> m_lines;
  std::vector<int> m_margins;  // per line
  std::vector<std::vector<CPoint>> m_leaders;  // the lines from members' ends to their numbers and from slips' ends to their letters
  std::vector<std::vector<CPoint>> m_areas;    // AddArea, closed
  int m_maxMargin = 0;
  bool m_lettersAhead = false;
  bool m_offRadii = false;  // the letters' lines kept off the way the radii run (PlaceLetters)
  mutable bool m_keptOffRadii = false;  // a line was refused for running along a radius
  int m_leaderSign = 1;  // the page's direction the letters are placed in
  const std::vector<CPoint>* m_within = nullptr;  // the region a label is written in (WriteWithin)
  // The segments that last crossed a box Crossed was asked about, with
  // what it asked (the page's direction, its own line, the gap and the
  // margins) and the room kept about each: the places tried about one point
  // are mostly crossed by the same few segments, so these are tried first.
  // Forgotten whenever a placement starts or lines are taken back.
  struct CrossedHint {
    int sign;
    const std::vector<CPoint>* own;
    int gap;
    bool margins;
    const std::vector<CPoint>* radiiFrom;
    int room;
    double ax, ay, bx, by;             // the segment (down the page)
    int left, right, top, bottom;      // its bounds grown by the room
  };
  mutable std::vector<CrossedHint> m_hints;
  // Crossed's answers for a slip's letter (asked with the radii's centres),
  // kept while the letters are placed: forgotten when they start and when a
  // line is told.
  struct LetterCrossedKey {
    LabelBox box;
    int sign;
    int gap;
    bool margins;
    const std::vector<CPoint>* own;
    const std::vector<CPoint>* radiiFrom;
    bool operator==(const LetterCrossedKey& o) const {
      return box.left == o.box.left && box.right == o.box.right && box.top == o.box.top &&
             box.bottom == o.box.bottom && sign == o.sign && gap == o.gap && margins == o.margins && own == o.own &&
             radiiFrom == o.radiiFrom;
    }
  };
  struct LetterCrossedHash {
    size_t operator()(const LetterCrossedKey& k) const;
  };
  mutable std::unordered_map<LetterCrossedKey, bool, LetterCrossedHash> m_letterCrossed;
  // Whether no other slip (`others`) runs within `apart` of where a
  // letter's line starts: kept the same way.
  struct LetterPointKey {
    const void* line;
    int x, y, sign;
    double apart;
    bool operator==(const LetterPointKey& o) const {
      return line == o.line && x == o.x && y == o.y && sign == o.sign && apart == o.apart;
    }
  };
  struct LetterPointHash {
    size_t operator()(const LetterPointKey& k) const;
  };
  // Where the line of a letter asked about its slip's end (LetterLeaderPlace)
  // starts from the point of its slip nearest the box, and whether that
  // start is free (LetterStart), by the box's place about the end
  // (RingOffsets): kept by the letter's slip, its others, the end, the
  // page's direction and the box's size the same way.
  mutable std::map<std::tuple<const void*, const void*, int, int, int, int, int>, std::vector<LetterStart>>
      m_letterStarts;
  mutable std::unordered_map<LetterPointKey, bool, LetterPointHash> m_letterStartFree;
  mutable LetterPointKey m_lastFreeKey{nullptr, 0, 0, 0, 0};  // the last looked at
  mutable size_t m_nearestHint = 0;  // the slip's segment nearest the start found last
  size_t m_lettersFrom = 0;  // the first of the boxes of the letters being placed
  mutable bool m_lastFree = false;
  // The index of the lines' segments by cell (device units as drawn).
  mutable int m_cell = 0;
  mutable std::unordered_map<uint64_t, std::vector<std::pair<uint32_t, uint32_t>>> m_cells;

 public:
  // The lines told while the section itself was drawn (CSectionLinesMark):
  // its ground, strata, water, loads and members and the slip surfaces drawn
  // over it, which the values of a search mesh keep off. Room told ahead
  // beyond a line (a margin wider than a unit) is no line drawn and is left out.
  std::vector<const std::vector<CPoint>*> SectionLines() const;
  // The centres of the circles whose radii were told (AddLine of start,
  // centre and end with kRadiiMargin): where a slip's radii meet, which no
  // value of a search mesh but the centre's own may cover.
  std::vector<CPoint> RadiiCentres() const;
  // Those radii themselves (start, centre, end), which the values of a
  // search mesh keep off where another side of their node is clear.
  std::vector<const std::vector<CPoint>*> Radii() const;
  // The boxes of the labels written so far, down the page (a value moved
  // off a radius keeps off them).
  const std::vector<LabelBox>& LabelBoxes() const { return m_boxes; }
  // Opens (begin) or closes a run of lines told as the section's.
  void MarkSection(bool begin);

 private:
  std::vector<std::pair<size_t, size_t>> m_sectionRuns;  // [first, last) of m_lines
  size_t m_sectionFrom = static_cast<size_t>(-1);      // the open run's first line
  int m_sectionDepth = 0;
};

// The margin a circle's radii are told with (from its start through its
// centre to its end): two device units, so that they count as no line of
// the section's own.
inline constexpr int kRadiiMargin = 2;

// Keeps the labels of one drawing on the view's device context while the
// drawing runs; a drawing inside it (on the same context) keeps to them too:
// the window's drawing, each figure of a printed page, each picture of a
// report.
class CViewLabelScope {
 public:
  explicit CViewLabelScope(ViewInf* view);
  explicit CViewLabelScope(CDC* dc);
  // Goes on from the labels and lines of a drawing kept part way (the
  // view's picture under its marked result).
  CViewLabelScope(ViewInf* view, const CViewLabels& from);
  ~CViewLabelScope();
  CViewLabelScope(const CViewLabelScope&) = delete;
  CViewLabelScope& operator=(const CViewLabelScope&) = delete;
  // The labels and lines of the drawing so far (those of an enclosing
  // drawing on the same context when one keeps them); null without a context.
  const CViewLabels* Labels() const { return m_kept; }

 private:
  CDC* m_dc = nullptr;
  CViewLabels m_labels;
  const CViewLabels* m_kept = nullptr;  // m_labels, or the enclosing drawing's
  std::function<void(const std::vector<CPoint>&)> m_watcher;  // the context's watcher before
};

// Writes a label through the labels of the drawing on the view's context
// when one keeps them, else as it stands.
// near: the line (device points) the label names, which it stays next to.
CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text,
                      const std::vector<CPoint>* near = nullptr);
// Writes a label with its middle inside the region (device points) through
// the labels of the drawing on the view's context once its letters are
// (CViewLabels::WriteWithinAfterLetters), or leaves it out then; without a
// drawing that keeps labels, as it stands.
void WriteViewLabelWithin(ViewInf* view, CDC* dc, CPoint at, const CString& text, const std::vector<CPoint>& region);
// Writes the members' numbers through the labels of the drawing on the
// view's context (CViewLabels::WriteNumbers); without a drawing that keeps
// labels, each at its member's end as it stands.
void WriteViewMemberNumbers(ViewInf* view, CDC* dc, const std::vector<MemberNumber>& numbers,
                            const std::vector<std::vector<CPoint>>& members);
// Writes the slips' letters through the labels of the drawing on the
// view's context (CViewLabels::WriteLetters); without a drawing that keeps
// labels, each at its point as it stands.
void WriteViewSlipLetters(ViewInf* view, CDC* dc, const std::vector<ViewSlipLetter>& letters);
// The labels of the drawing on the context: `ahead` makes it a drawing that
// places its letters ahead (CViewLabels::LettersAhead); `from`, the labels
// of such a drawing, gives it those letters (CViewLabels::ReserveLetters).
// Nothing without a drawing that keeps labels.
void PlaceViewLettersAhead(CDC* dc);
void ReserveViewLetters(CDC* dc, const CViewLabels& from);
// Keeps an axis label of the frame among the labels of the drawing on the
// context (CViewLabels::Keep); nothing without one.
void KeepViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text, bool turned);
// Whether a drawing on the context keeps its labels.
bool HasViewLabels(CDC* dc);
// Tells the labels of the drawing on the context of a line (device points)
// they keep off, drawn before or after them; nothing without a drawing that
// keeps labels.
void AddViewLabelLine(CDC* dc, const std::vector<CPoint>& points, int margin = 0);
// Draws a slip's dotted radius from one point to another (device points)
// with the context's pen: where the drawing on the context keeps labels
// and has written slips' letters already, the radius leaves out what would
// run through their boxes (CViewLabels::RadiusPieces), so that a radius
// drawn after the letters stops at them as one drawn before does.
void DrawViewRadius(CDC* dc, CPoint from, CPoint to);
// Tells the labels of the drawing on the context of an area drawn over after
// the members' numbers (CViewLabels::AddArea); nothing without one.
void AddViewLabelArea(CDC* dc, const std::vector<CPoint>& polygon);

// Writes the labels of the drawing on the context that wait for its
// letters (CViewLabels::WriteWaiting): a part of the drawing kept as it
// stands, or a frame about to end.
void WriteViewLabelsWaiting(CDC* dc);
// Tells the labels of the drawing on the context of a search's values
// written (CViewLabels::KeepValues); nothing without one.
void KeepViewValueBoxes(CDC* dc, const std::vector<LabelBox>& boxes);
// The labels kept by the drawing on the context, or null.
const CViewLabels* ViewLabelsOf(CDC* dc);
// While it lives, the lines told to the labels of the drawing on the context
// are the section's own (CViewLabels::SectionLines); nothing without one.
class CSectionLinesMark {
 public:
  explicit CSectionLinesMark(CDC* dc);
  ~CSectionLinesMark();
  CSectionLinesMark(const CSectionLinesMark&) = delete;
  CSectionLinesMark& operator=(const CSectionLinesMark&) = delete;

 private:
  CViewLabels* m_labels = nullptr;
};
