// Where the registered slips' letters go among the labels of a drawing
// (CViewLabels::WriteLetters): each where it reads as its own slip's, its
// middle within a letter and a quarter of its slip and at most eight tenths
// as far from it as from any other. Looked for first about its slip's end
// (the end it shares with no other slip, of two such the upper, where the
// slip enters the ground), then anywhere along its slip, each a gap off the
// lines and labels, then about the end touching no line; a letter that
// finds none there is joined by a short line to its end or to the point of
// its slip nearest it, those of several such ends side by side in a row
// above them where they fit. Where one is left without a place or placed
// only touching the lines, the letters are placed again other ways and the
// way that leaves fewer so kept; one still without a place is joined by its
// line to a point along its slip, else written as a label of its slip.
// The lines leave their starts off the way the slips' radii run from there
// (they would read as a radius) unless the letters then read less clearly
// as their own. Last, each that a radius runs through, that stands by a
// word or whose line starts or passes where another slip runs is placed
// again alone (view_label_letter_clear.cpp).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/case/label_geometry.h"
#include "core/case/view_labels.h"
#include "platform/core/dc.h"
#include "platform/core/held_switch.h"

using namespace labelgeo;

namespace {
// A letter stands with its middle within this many of its text heights of
// its own slip.
constexpr double kLetterReach = 1.25;
// How much nearer its own slip than any other a letter's middle stands, as
// the ratio of the distances, from the clearest down: a letter that stands
// seven tenths as far from its own as from another reads as its own at a
// glance, one eight tenths as far still beside the others; one nearer than
// that reads as standing between two and is joined to its slip by a line.
constexpr double kLetterNearer[] = {0.7, 0.8};
constexpr int kLetterLevels = static_cast<int>(std::size(kLetterNearer));
// How far from its slip's end a letter's middle stands at most, in text
// heights, without a line to it.
constexpr double kAtEnd = 2.5;
// An end of a slip counts as its own where no other slip comes within this
// many text heights of it.
constexpr double kOwnEnd = 2.0;
// Distances worked through a division: two that differ by less than this
// are taken as equal.
constexpr double kLetterTie = 1e-6;

// The point of a polyline (its runs) nearest a point down the page, as
// drawn; `hint` as for SquaredPointToLine.
CPoint NearestOn(const LineRuns& runs, double x, double y, size_t& hint) {
  double px = 0, py = 0;
  SquaredPointToLine(x, y, runs, hint, &px, &py);
  return CPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)) * runs.sign);
}

// Whether a line from an end of its slip (device points as drawn; the start
// and the point it runs to down the page) runs on the way the slip runs
// there, within kCarriesOnDegrees of it (the slip's way from its other
// end): such a line reads as the slip carried on (from its toe end down
// under the face, as if it left the ground further on), not as a letter's
// line.
bool CarriesOn(const std::vector<CPoint>& own, double sx, double sy, double tx, double ty, int sign) {
  if (own.size() < 2) return false;
  const double vx = tx - sx, vy = ty - sy, v = std::sqrt(vx * vx + vy * vy);
  if (v <= 0) return false;
  for (const bool front : {true, false}) {
    const CPoint& e = front ? own.front() : own.back();
    const CPoint& o = front ? own.back() : own.front();
    const double ex = e.x, ey = static_cast<double>(e.y) * sign;
    if ((ex - sx) * (ex - sx) + (ey - sy) * (ey - sy) > 1.5 * 1.5) continue;
    const double dx = ex - o.x, dy = ey - static_cast<double>(o.y) * sign, d = std::sqrt(dx * dx + dy * dy);
    static const double kCarriesOnCos = std::cos(kCarriesOnDegrees * std::acos(-1.0) / 180);
    if (d > 0 && (dx * vx + dy * vy) / (d * v) > kCarriesOnCos) return true;
  }
  return false;
}

// The end of a slip (device points as drawn) its letter goes at: the end
// where it meets the ground that no other slip comes near, of two such the
// upper on the page (where it enters the ground), else the one farther
// from them; where they meet it at both, the point of it farthest from
// them, or (`entry`: a small picture, whose letters stand in a row above
// the ground joined to their ends) the upper end.
CPoint LetterEnd(const std::vector<CPoint>& own, const std::vector<const std::vector<CPoint>*>& others, int sign,
                 int height, bool entry) {
  auto apart = [&](const CPoint& p) {
    double d = std::numeric_limits<double>::max();
    for (const std::vector<CPoint>* other : others)
      if (!other->empty()) d = std::min(d, SquaredPointToLine(p.x, static_cast<double>(p.y) * sign, *other, sign));
    return std::sqrt(d);
  };
  const CPoint a = own.front(), b = own.back();
  const double da = apart(a), db = apart(b), clear = kOwnEnd * height;
  if ((da >= clear && db >= clear) || (entry && da < clear && db < clear)) return a.y * sign <= b.y * sign ? a : b;
  if (std::max(da, db) >= height / 4.0) return da > db ? a : b;
  // Both ends shared: the point where it runs farthest from the others.
  CPoint best = da >= db ? a : b;
  double farthest = std::max(da, db);
  for (const CPoint& p : own) {
    const double d = apart(p);
    if (d > farthest + kLetterTie) farthest = d, best = p;
  }
  return best;
}
}  // namespace

bool CViewLabels::OwnSlips(const LabelBox& b, int sign, const std::vector<CPoint>& own,
                           const std::vector<const std::vector<CPoint>*>& others, double& ratio, double reach,
                           SlipRuns* runs, double told) {
  ratio = 0;
  if (own.empty()) return true;
  if (runs != nullptr && runs->lines.empty()) {
    runs->lines.push_back(MakeLineRuns(own, sign));
    for (const std::vector<CPoint>* other : others) runs->lines.push_back(MakeLineRuns(*other, sign));
    runs->hints.assign(runs->lines.size(), 0);
  }
  auto distance = [&](size_t k, const std::vector<CPoint>& line, double x, double y, double within) {
    return runs != nullptr ? SquaredPointToLine(x, y, runs->lines[k], runs->hints[k], nullptr, nullptr, within)
                           : SquaredPointToLine(x, y, line, sign);
  };
  const double mx = (b.left + b.right) / 2.0, my = (b.top + b.bottom) / 2.0;
  const double mine = std::sqrt(distance(0, own, mx, my, -1));
  if (mine > reach * (b.bottom - b.top) + kLetterTie) return false;
  // Another farther than this leaves a ratio clearly less than told: only
  // whether it comes nearer is asked.
  const double within = told > 0 ? mine / told * (1 + 1e-6) + 1e-3 : -1;
  for (size_t k = 0; k < others.size(); ++k) {
    const std::vector<CPoint>* other = others[k];
    if (other->empty()) continue;
    const double theirs = std::sqrt(distance(k + 1, *other, mx, my, within));
    if (within >= 0 && theirs > within) continue;
    if (mine >= theirs - kLetterTie) return false;
    ratio = std::max(ratio, mine / theirs);
  }
  return true;
}

std::function<bool(size_t)> CViewLabels::LabelsKeptOff(bool soft) const {
  if (soft) return nullptr;
  return [this](size_t k) { return !m_written[k].soft; };
}

std::vector<CViewLabels::LetterPlace> CViewLabels::LetterPlaces(
    const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
    const std::vector<const std::vector<CPoint>*>& others, const std::vector<CPoint>& centres, bool along) const {
  // The same places are looked for each way the letters are placed: kept.
  const auto key = std::make_tuple(static_cast<const void*>(&letter), end.x, end.y, along, sign, asked.left, asked.top,
                                   asked.right, asked.bottom);
  const auto kept = m_letterPlaces.find(key);
  if (kept != m_letterPlaces.end()) return kept->second;
  std::vector<LetterPlace>& places = m_letterPlaces[key];
  const std::vector<CPoint>& own = letter.arc;
  if (own.empty()) return places;
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int fullGap = std::max(1, (height + 2) / 4);
  const int step = std::max(2, height / (along ? 6 : 12));
  const double ex = end.x, ey = static_cast<double>(end.y) * sign, reach = kAtEnd * height;
  // About the end, or (`along`) over all that lies within reach of the slip.
  int i0 = 0, i1 = 0, j0 = 0, j1 = 0, left = 0, top = 0;
  if (along) {
    const LabelBox b = Bounds(own, sign);
    const int grow = static_cast<int>(std::ceil(kLetterReach * height)) + height;
    left = b.left - grow, top = b.top - grow;
    i1 = (b.right - b.left + 2 * grow) / step, j1 = (b.bottom - b.top + 2 * grow) / step;
  } else {
    const int n = static_cast<int>(std::ceil(reach / step));
    left = static_cast<int>(std::lround(ex - width / 2.0)), top = static_cast<int>(std::lround(ey - height / 2.0));
    i0 = j0 = -n, i1 = j1 = n;
  }
  SlipRuns runs;  // the slips' segments, and those nearest the place before
  // The stretches of a row within reach of its own slip (its segments'
  // bounds grown by the reach and a unit): a place whose middle lies
  // outside them all stands farther from its slip than a letter may
  // (OwnSlips), and is passed over.
  const double near = kLetterReach * height + 1;
  std::vector<std::pair<double, double>> stretches;
  for (int j = j0; j <= j1; ++j) {
    const double rowMiddle = ((top + j * step) + (top + j * step + height)) / 2.0;
    RowStretches(own, sign, rowMiddle, near, stretches);
    for (int i = i0; i <= i1; ++i) {
      const LabelBox c{left + i * step, left + i * step + width, top + j * step, top + j * step + height};
      const double mx = (c.left + c.right) / 2.0, my = (c.top + c.bottom) / 2.0;
      const double d = (mx - ex) * (mx - ex) + (my - ey) * (my - ey);
      if (!along && d > reach * reach) continue;
      if (!InStretches(mx, stretches)) continue;
      double ratio = 0;
      if (!OwnSlips(c, sign, own, others, ratio, kLetterReach, &runs, kLetterNearer[0])) continue;
      int level = 0;
      while (level < kLetterLevels && ratio > kLetterNearer[level] + kLetterTie) ++level;
      if (level == kLetterLevels) continue;
      if (OverArea(c, sign)) continue;
      const bool full = !Crossed(c, sign, fullGap + LetterSlack(height), &own, true, &centres);
      if (!full && Crossed(c, sign, 0, &own, true, &centres)) continue;
      places.push_back({c, level, full, d});
    }
  }
  return places;
}

bool CViewLabels::PickLetterPlace(const std::vector<LetterPlace>& places, bool gapped, LabelBox& box, int& rank,
                                  int& count) const {
  // Of each rank (how clearly its own, clear of the labels it may stand
  // over, then the gaps kept) the place nearest the slip's end and how
  // many there are.
  constexpr int kRanks = 4 * kLetterLevels;
  double best[kRanks];
  const LetterPlace* found[kRanks] = {};
  int counts[kRanks] = {};
  std::fill(std::begin(best), std::end(best), std::numeric_limits<double>::max());
  auto covers = [&](const LabelBox& c, int gap, bool soft) { return Covers(c, m_boxes, gap, LabelsKeptOff(soft)); };
  for (const LetterPlace& p : places) {
    const LabelBox& c = p.box;
    if (BesideNumber(c) || OnLeader(c, 1)) continue;
    const int fullGap = std::max(1, (c.bottom - c.top + 2) / 4) + LetterSlack(c.bottom - c.top);
    int r = -1;
    for (int soft = 1; soft >= 0 && r < 0; --soft) {
      const int from = (1 - soft) * 2 * kLetterLevels + p.level;
      if (p.full && !covers(c, fullGap, soft)) r = from;
      else if (!gapped && !covers(c, 1, soft) && !LetterCovers(c, 1, 0, m_boxes.size())) r = from + kLetterLevels;
    }
    if (r < 0) continue;
    ++counts[r];
    if (p.d < best[r] - kLetterTie) {
      best[r] = p.d;
      found[r] = &p;
    }
  }
  for (int r = 0; r < kRanks; ++r)
    if (counts[r] > 0) {
      box = found[r]->box;
      rank = r;
      count = counts[r];
      return true;
    }
  return false;
}

bool CViewLabels::OnLeader(const LabelBox& c, int gap) const {
  for (const std::vector<CPoint>& line : m_leaders)
    for (size_t i = 0; i + 1 < line.size(); ++i)
      if (SegmentCrossesBox(line[i].x, line[i].y * m_leaderSign, line[i + 1].x, line[i + 1].y * m_leaderSign,
                            LabelBox{c.left - gap, c.right + gap, c.top - gap, c.bottom + gap}))
        return true;
  return false;
}

bool CViewLabels::LetterLeaderClear(const LabelBox& c, CPoint end, int sign, const std::vector<CPoint>& own,
                                    const std::vector<const std::vector<CPoint>*>& others,
                                    const std::vector<CPoint>& centres, bool gapped, bool atEnd, CPoint& start,
                                    LetterStart* known, const LineRuns* ownRuns) const {
  const int height = c.bottom - c.top;
  const int fullGap = std::max(1, (height + 2) / 4);
  // From its slip's end, or from the point of its slip nearest the box.
  // (Both asked again and again while the letters are placed: the answers
  // kept in `known` where given.)
  if (atEnd) {
    start = end;
  } else if (known != nullptr && known->found) {
    start = known->at;
  } else {
    const LineRuns runs = ownRuns != nullptr ? LineRuns{} : MakeLineRuns(own, sign);
    start = NearestOn(ownRuns != nullptr ? *ownRuns : runs, (c.left + c.right) / 2.0, (c.top + c.bottom) / 2.0,
                      m_nearestHint);
    if (known != nullptr) {
      known->at = start;
      known->found = true;
    }
  }
  // What is kept of the start is the nearest point's, not the end's.
  LetterStart* const kept = atEnd ? nullptr : known;
  const double ex = start.x, ey = static_cast<double>(start.y) * sign;
  const double longest = kLetterLineReach * height;
  const double d = SquaredToPoint(c, ex, ey);
  // A line shorter than the gap reads as none.
  const bool reaches = d >= static_cast<double>(fullGap) * fullGap && d <= longest * longest;
  if (kept != nullptr) kept->reach = reaches ? 1 : -1;
  if (atEnd && known != nullptr) known->reachEnd = reaches ? 1 : -1;
  if (!reaches) return false;
  // Where no other slip runs through: a line from where two meet joins
  // neither. In a small picture placed ahead the ends stand a unit or two
  // apart, and the row's order tells the lines apart: a unit off another.
  if (kept == nullptr || kept->free == 0) {
    const double apart = m_lettersAhead ? 1.0 : std::max(2.0, fullGap / 4.0);
    const LetterPointKey freeKey{&others, start.x, start.y, sign, apart};
    // The boxes about one start are asked one after another: the last
    // answer looked at first.
    if (!(m_lastFreeKey == freeKey)) {
      auto freeAt = m_letterStartFree.find(freeKey);
      if (freeAt == m_letterStartFree.end()) {
        bool free = true;
        for (const std::vector<CPoint>* other : others)
          if (!other->empty() && PointNearerThan(ex, ey, *other, sign, apart)) {
            free = false;
            break;
          }
        freeAt = m_letterStartFree.emplace(freeKey, free).first;
      }
      m_lastFreeKey = freeKey;
      m_lastFree = freeAt->second;
    }
    if (kept != nullptr) kept->free = m_lastFree ? 1 : -1;
  }
  if (kept != nullptr ? kept->free < 0 : !m_lastFree) return false;
  if (known != nullptr) {
    const int gap = gapped ? fullGap + LetterSlack(height) : 0, off = std::max(1, gap);
    // The labels written before the letters stay while they are placed:
    // what they leave the box is kept, the letters placed so far looked at.
    signed char& before = known->labels[gapped ? 1 : 0];
    if (before == 0) before = BesideNumber(c) || LetterCovers(c, off, 0, m_lettersFrom) ? 1 : -1;
    if (before > 0 || LetterCovers(c, off, m_lettersFrom, m_boxes.size()) || OnLeader(c, off)) return false;
    // The box's place is the same from the end and from the nearest point.
    if (known->over == 0) known->over = OverArea(c, sign) ? 1 : -1;
    if (known->over > 0) return false;
    signed char& crossed = known->crossed[gapped ? 1 : 0];
    if (crossed == 0) crossed = Crossed(c, sign, gap, &own, true, &centres) ? 1 : -1;
    if (crossed > 0) return false;
  } else if (!LetterLeaderBoxClear(c, sign, own, centres, gapped)) {
    return false;
  }
  // The line from the end to the box crosses no label, no other such line
  // and no line of the drawing but where it starts (a line through the
  // end); no slip's radius, however near its start (in a small picture
  // placed ahead, as near as another line), but one drawn from where it
  // starts (its own slip's from that end, or another's from an end within a
  // quarter of a letter of it, where the ends stand closer).
  // In a small picture placed ahead the start is crowded (a load's edge
  // beside the end): a line may meet another within a quarter of a letter
  // of where it starts, as it would within an eighth elsewhere.
  const double from = std::max(1.5, m_lettersAhead ? static_cast<double>(fullGap) : fullGap / 2.0);
  const CPoint to = LeaderEnd(c, ex, ey);
  const double tx = to.x, ty = to.y;
  const int g = fullGap;
  auto acrossLabels = [&](size_t first, size_t last) {
    for (size_t k = first; k < last; ++k) {
      const LabelBox& w = m_boxes[k];
      if ((!m_lettersAhead || !m_written[k].soft) &&
          SegmentCrossesBox(ex, ey, tx, ty, LabelBox{w.left - g, w.right + g, w.top - g, w.bottom + g}))
        return true;
    }
    return false;
  };
  // What the line crosses of the labels written before the letters and of
  // the drawing's lines and areas stays while the letters are placed: kept
  // in `known` where given, by where the line starts.
  const size_t way = atEnd ? 0 : 1;
  signed char* const before = known != nullptr ? &known->before[way] : nullptr;
  if (before != nullptr && *before > 0) return false;
  if (before == nullptr) {
    if (acrossLabels(0, m_boxes.size())) return false;
  } else {
    if (*before == 0) *before = acrossLabels(0, m_lettersFrom) ? 1 : -1;
    if (*before > 0 || acrossLabels(m_lettersFrom, m_boxes.size())) return false;
  }
  for (const std::vector<CPoint>& other : m_leaders)
    if (SegmentMeetsLine(ex, ey, tx, ty, other, sign, 0)) return false;
  // Not on along its own slip from the end it starts at.
  if (CarriesOn(own, ex, ey, tx, ty, sign)) return false;
  // Nor on along a slip's radius drawn from where it starts.
  if (m_offRadii && AlongRadius(ex, ey, tx, ty, sign, height)) {
    m_keptOffRadii = true;
    return false;
  }
  signed char* const lines = known != nullptr ? &known->lines[way] : nullptr;
  if (lines != nullptr && *lines != 0) return *lines < 0;
  const LabelBox about{static_cast<int>(std::floor(std::min(ex, tx))) - 1,
                       static_cast<int>(std::ceil(std::max(ex, tx))) + 1,
                       static_cast<int>(std::floor(std::min(ey, ty))) - 1,
                       static_cast<int>(std::ceil(std::max(ey, ty))) + 1};
  const bool across = AcrossArea(ex, ey, tx, ty, sign) || AnyNear(about, sign, [&](uint32_t l, uint32_t i) {
    const CPoint& a = m_lines[l][i];
    const CPoint& z = m_lines[l][i + 1];
    // Most segments about it miss the line: told first, without the radii.
    if (!SegmentsMeet(ex, ey, tx, ty, a, z, sign, 0)) return false;
    const bool fromA = AtOneOf(a, centres);
    if (fromA || AtOneOf(z, centres)) {
      const CPoint& far = fromA ? z : a;
      if (std::hypot(far.x - ex, static_cast<double>(far.y) * sign - ey) <= std::max(2.0, static_cast<double>(fullGap)))
        return false;
      return !m_lettersAhead || SegmentsMeet(ex, ey, tx, ty, a, z, sign, from);
    }
    return SegmentsMeet(ex, ey, tx, ty, a, z, sign, from);
  });
  if (lines != nullptr) *lines = across ? 1 : -1;
  return !across;
}

bool CViewLabels::LetterCovers(const LabelBox& c, int off, size_t from, size_t to) const {
  // Another slip's letter a quarter of a letter off at the least ("AB").
  const int apart = std::max(off, std::max(1, (c.bottom - c.top + 2) / 4));
  for (size_t k = from; k < to; ++k) {
    const LabelBox& w = m_boxes[k];
    const int o = m_written[k].letter ? apart : off;
    if (c.left < w.right + o && w.left < c.right + o && c.top < w.bottom + o && w.top < c.bottom + o &&
        (!m_lettersAhead || !m_written[k].soft))
      return true;
  }
  return false;
}

bool CViewLabels::LetterLeaderBoxClear(const LabelBox& c, int sign, const std::vector<CPoint>& own,
                                       const std::vector<CPoint>& centres, bool gapped) const {
  const int height = c.bottom - c.top;
  const int gap = gapped ? std::max(1, (height + 2) / 4) + LetterSlack(height) : 0;
  // A letter placed ahead may stand over the labels that give way to it.
  const int off = std::max(1, gap);
  return !BesideNumber(c) && !LetterCovers(c, off, 0, m_boxes.size()) && !OnLeader(c, off) && !OverArea(c, sign) &&
         !Crossed(c, sign, gap, &own, true, &centres);
}

bool CViewLabels::LetterLeaderPlace(const LabelBox& asked, int sign, const ViewSlipLetter& letter, CPoint end,
                                    const std::vector<const std::vector<CPoint>*>& others,
                                    const std::vector<CPoint>& centres, bool gapped, LabelBox& box,
                                    CPoint& start) const {
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const double ex = end.x, ey = static_cast<double>(end.y) * sign;
  const int step = std::max(1, height / 8);
  const int reach = static_cast<int>(std::ceil((kLetterLineReach * height + std::max(width, height)) / step));
  const LabelBox centred = CentredAt(ex, ey, width, height);
  // From the end, else from the nearest point of the slip (an end under
  // a load, a letter in the ground beside its slip). The starts of the
  // second way, by the box's place about the end, kept for the letter
  // asked there again.
  const std::vector<std::pair<int, int>>& rings = RingOffsets(reach);
  std::vector<LetterStart>& known = m_letterStarts[std::make_tuple(static_cast<const void*>(&letter.arc),
                                                                   static_cast<const void*>(&others), end.x, end.y,
                                                                   sign, width, height)];
  if (known.size() != rings.size()) known.assign(rings.size(), LetterStart{});
  const LineRuns runs = MakeLineRuns(letter.arc, sign);
  const int g = gapped ? 1 : 0;
  for (const bool atEnd : {true, false})
    for (size_t n = 0; n < rings.size(); ++n) {
      // A box found before to stand where it may not, wherever its line
      // starts, or whose line from there may not be drawn (too short or
      // too long, from where another slip runs, across a label written
      // before the letters or a line or area of the drawing): passed over
      // (what it was found to stand by stays while the letters are placed).
      const LetterStart& k = known[n];
      const size_t way = atEnd ? 0 : 1;
      if (k.labels[g] > 0 || k.over > 0 || k.crossed[g] > 0 || k.before[way] > 0 || k.lines[way] > 0 ||
          (atEnd ? k.reachEnd < 0 : (k.free < 0 || k.reach < 0)))
        continue;
      const LabelBox c = Moved(centred, rings[n].first, rings[n].second, step);
      if (!LetterLeaderClear(c, end, sign, letter.arc, others, centres, gapped, atEnd, start, &known[n], &runs))
        continue;
      box = c;
      return true;
    }
  return false;
}

void CViewLabels::WriteLetters(CDC* dc, const std::vector<ViewSlipLetter>& letters, bool yUp) {
  m_hints.clear();
  m_letterCrossed.clear();
  m_letterStarts.clear();
  m_letterStartFree.clear();
  m_lastFreeKey = LetterPointKey{nullptr, 0, 0, 0, 0};
  m_letterPlaces.clear();
  m_movedPlaces.clear();
  const int sign = yUp ? -1 : 1;
  m_leaderSign = sign;
  const UINT align = dc->GetTextAlign();
  // The slips' radii, dotted from each slip's ends to its centre, may run
  // under a letter (they leave the ground where the letters stand), not
  // across its line; where one would cross its glyph, the letter's box is
  // painted over it first.
  std::vector<CPoint> centres;
  for (const ViewSlipLetter& l : letters)
    if (l.hasCentre) centres.push_back(l.centre);
  bool radiiFound = false;
  // A letter asked for again at the same place (a drawing that writes a
  // slip's letter twice) is the one already written; one placed ahead is
  // written where it was placed, with its line.
  std::vector<size_t> open;
  for (size_t k = 0; k < letters.size(); ++k) {
    const ViewSlipLetter& l = letters[k];
    bool done = false;
    for (size_t w = 0; w < m_written.size(); ++w) {
      Written& written = m_written[w];
      if (!written.letter || written.text != l.text || written.asked != l.at) continue;
      if (written.ahead) {
        if (!radiiFound) FindLetterRadii(centres);
        radiiFound = true;
        ClearRadiiUnder(dc, m_boxes[w], sign, centres);
        dc->SetTextAlign(l.align);
        dc->TextOut(written.placed.x, written.placed.y, l.text);
        if (written.leader) DrawLabelLine(dc, written.leaderFrom, written.leaderTo);
        written.ahead = false;
      }
      done = true;
      break;
    }
    if (!done) open.push_back(k);
  }
  if (open.empty()) {
    dc->SetTextAlign(align);
    WriteWaiting(dc);
    return;
  }
  std::vector<std::vector<const std::vector<CPoint>*>> others(letters.size());
  for (size_t k = 0; k < letters.size(); ++k)
    for (size_t j = 0; j < letters.size(); ++j)
      if (j != k && !letters[j].arc.empty()) others[k].push_back(&letters[j].arc);
  const size_t kept = m_boxes.size(), keptLeaders = m_leaders.size();
  m_lettersFrom = kept;
  std::vector<LabelBox> boxes(letters.size()), asked(letters.size());
  std::vector<CPoint> starts(letters.size());
  std::vector<char> leader(letters.size(), 0);
  for (size_t k : open) {
    dc->SetTextAlign(letters[k].align);
    asked[k] = AskedBox(dc, letters[k].at, letters[k].text, sign);
  }
  // The same letters over the same drawing (a view painted again) stand
  // where the paint before placed them.
  const std::string inputs = LetterInputs(letters, open, asked, sign);
  if (RecallLetters(inputs, open, boxes, starts, leader)) {
    FindLetterRadii(centres);
  } else {
    PlaceLetters(dc, letters, open, others, centres, yUp, asked, boxes, starts, leader);
    KeepLetters(inputs, open, boxes, starts, leader);
  }
  m_boxes.resize(kept);
  m_written.resize(kept);
  m_leaders.resize(keptLeaders);
  // Every box cleared before any letter or line is written, so that none
  // is painted over another's line.
  for (size_t k : open) ClearRadiiUnder(dc, boxes[k], sign, centres);
  for (size_t k : open) {
    const ViewSlipLetter& l = letters[k];
    const CPoint placed(l.at.x + (boxes[k].left - asked[k].left), l.at.y + (boxes[k].top - asked[k].top) * sign);
    dc->SetTextAlign(l.align);
    dc->TextOut(placed.x, placed.y, l.text);
    // From the slip's end to the letter's box, a unit short of it.
    const CPoint to = LeaderEnd(boxes[k], starts[k].x, static_cast<double>(starts[k].y) * sign);
    const CPoint leaderTo(to.x, to.y * sign);
    if (leader[k]) DrawLabelLine(dc, starts[k], leaderTo);
    Keep(boxes[k], l.text, l.at, placed, false);
    Written& w = m_written.back();
    w.letter = true;
    w.leader = leader[k] != 0;
    w.leaderFrom = starts[k];
    w.leaderTo = leaderTo;
  }
  dc->SetTextAlign(align);
  WriteWaiting(dc);
}

void CViewLabels::PlaceLetters(CDC* dc, const std::vector<ViewSlipLetter>& letters, const std::vector<size_t>& open,
                               const std::vector<std::vector<const std::vector<CPoint>*>>& others,
                               const std::vector<CPoint>& centres, bool yUp, std::vector<LabelBox>& asked,
                               std::vector<LabelBox>& boxes, std::vector<CPoint>& starts,
                               std::vector<char>& leader) {
  const int sign = yUp ? -1 : 1;
  const size_t kept = m_boxes.size(), keptLeaders = m_leaders.size();
  // How far the letters placed fall short of reading as their own: one
  // left as a label of its slip the most, then one whose glyph stands
  // nearer a line than the gap, then one whose line runs along a radius
  // from its start (all the letters' lines so fall short less than one
  // glyph by a line).
  auto shortOf = [&](size_t labelled) {
    int sum = 8 * static_cast<int>(labelled);
    for (size_t k : open) {
      const ViewSlipLetter& l = letters[k];
      if (l.arc.empty()) continue;
      const int gap = std::max(1, (boxes[k].bottom - boxes[k].top + 2) / 4);
      if (Crossed(boxes[k], sign, gap, &l.arc, true, &centres)) sum += 4;
      if (!leader[k]) continue;
      const CPoint to = LeaderEnd(boxes[k], starts[k].x, static_cast<double>(starts[k].y) * sign);
      if (AlongRadius(starts[k].x, static_cast<double>(starts[k].y) * sign, to.x, to.y, sign,
                      boxes[k].bottom - boxes[k].top))
        sum += 1;
    }
    return sum;
  };
  const HeldSwitch<bool> offRadii(m_offRadii, true);
  m_keptOffRadii = false;
  const int off = shortOf(PlaceLettersOnce(dc, letters, open, others, centres, yUp, asked, boxes, starts, leader));
  // Where no line was kept off a radius, letting them run so places the
  // letters as they stand.
  if (off < 2 || !m_keptOffRadii) return;
  // Some fall short more than by a line along a radius: placed again
  // letting the lines run so, that kept where they fall short less.
  PlacingKept was = PlaceAgain(kept, keptLeaders, boxes, starts, leader);
  m_offRadii = false;
  const int along = shortOf(PlaceLettersOnce(dc, letters, open, others, centres, yUp, asked, boxes, starts, leader));
  if (along >= off) PutBack(was, boxes, starts, leader);
}

CViewLabels::PlacingKept CViewLabels::PlaceAgain(size_t kept, size_t keptLeaders, const std::vector<LabelBox>& boxes,
                                                 const std::vector<CPoint>& starts, std::vector<char>& leader) {
  PlacingKept was{boxes, m_boxes, starts, leader, m_written, m_leaders};
  m_boxes.resize(kept);
  m_written.resize(kept);
  m_leaders.resize(keptLeaders);
  std::fill(leader.begin(), leader.end(), 0);
  return was;
}

void CViewLabels::PutBack(PlacingKept& was, std::vector<LabelBox>& boxes, std::vector<CPoint>& starts,
                          std::vector<char>& leader) {
  boxes = std::move(was.boxes);
  starts = std::move(was.starts);
  leader = std::move(was.leader);
  m_boxes = std::move(was.held);
  m_written = std::move(was.written);
  m_leaders = std::move(was.leaders);
}

size_t CViewLabels::PlaceLettersOnce(CDC* dc, const std::vector<ViewSlipLetter>& letters,
                                     const std::vector<size_t>& open,
                                     const std::vector<std::vector<const std::vector<CPoint>*>>& others,
                                     const std::vector<CPoint>& centres, bool yUp, std::vector<LabelBox>& asked,
                                     std::vector<LabelBox>& boxes, std::vector<CPoint>& starts,
                                     std::vector<char>& leader) {
  const int sign = yUp ? -1 : 1;
  const size_t kept = m_boxes.size(), keptLeaders = m_leaders.size();
  std::vector<CPoint> ends(letters.size());
  // The radii the letters' lines keep from running along.
  FindLetterRadii(centres);
  auto hold = [&](size_t k) {
    m_boxes.push_back(boxes[k]);
    Written w;
    w.text = letters[k].text;
    w.letter = true;
    m_written.push_back(w);
  };
  auto joinTo = [&](size_t k, const LabelBox& box, CPoint start) {
    boxes[k] = box;
    leader[k] = 1;
    starts[k] = start;
    const CPoint to = LeaderEnd(box, start.x, static_cast<double>(start.y) * sign);
    m_leaders.push_back({start, CPoint(to.x, to.y * sign)});
    hold(k);
  };
  // The letters placed (`entry`: the upper end of a slip the others meet
  // at both ends taken for its end; `linesFirst`: a letter with no place
  // at its end joined to it by a line before the others take their places);
  // those left without a place, and (`loose`) how many were placed only
  // once the gaps were let go.
  auto placeAll = [&](bool entry, bool linesFirst, int& loose) {
    loose = 0;
    // Each at its slip's end where it reads as its own, the one with the
    // fewest such places first, so that a letter with one strip beside the
    // others keeps it; one with none there joined to its end by a line; all
    // a gap off the lines and labels first, then touching no line.
    std::vector<size_t> left;
    std::vector<std::vector<LetterPlace>> places(letters.size());
    for (size_t k : open) {
      const ViewSlipLetter& l = letters[k];
      if (l.arc.empty()) continue;
      ends[k] = LetterEnd(l.arc, others[k], sign, asked[k].bottom - asked[k].top, entry);
      places[k] = LetterPlaces(asked[k], sign, l, ends[k], others[k], centres, false);
      left.push_back(k);
    }
    // At the ends with the gaps kept, then anywhere along the slips with the
    // gaps kept, then at the ends touching no line.
    for (int tier = 0; tier < 3; ++tier) {
      const bool gapped = tier < 2;
      if (tier == 1)
        for (size_t k : left) places[k] = LetterPlaces(asked[k], sign, letters[k], ends[k], others[k], centres, true);
      if (tier == 2)
        for (size_t k : left) places[k] = LetterPlaces(asked[k], sign, letters[k], ends[k], others[k], centres, false);
      std::vector<size_t> joined;
      while (!left.empty()) {
        size_t pick = left.size();
        int pickRank = 0, pickCount = 0;
        LabelBox pickBox{};
        for (size_t n = 0; n < left.size(); ++n) {
          LabelBox b{};
          int rank = 0, count = 0;
          if (!PickLetterPlace(places[left[n]], gapped, b, rank, count)) {
            // None left: joined to its end by a line, after the others (or
            // before them).
            const size_t k = left[n];
            LabelBox box{};
            CPoint start;
            if (linesFirst &&
                LetterLeaderPlace(asked[k], sign, letters[k], ends[k], others[k], centres, gapped, box, start)) {
              joinTo(k, box, start);
              loose += gapped ? 0 : 1;
            } else {
              joined.push_back(k);
            }
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(n));
            pick = left.size() + 1;
            break;
          }
          if (pick == left.size() || rank > pickRank || (rank == pickRank && count < pickCount)) {
            pick = n;
            pickRank = rank;
            pickCount = count;
            pickBox = b;
          }
        }
        if (pick >= left.size()) continue;
        loose += gapped ? 0 : 1;
        boxes[left[pick]] = pickBox;
        hold(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
      }
      // Those joined by a line in the order their ends meet the ground, so
      // that the lines do not cross.
      std::sort(joined.begin(), joined.end(), [&](size_t a, size_t b) {
        return ends[a].x != ends[b].x ? ends[a].x < ends[b].x : ends[a].y * sign < ends[b].y * sign;
      });
      // Side by side in that order in a row above their ends, the row as
      // near them as it goes, each joined to its end; else each at the
      // nearest place its line may be drawn to.
      auto row = [&](const std::vector<size_t>& in) {
        const size_t boxes0 = m_boxes.size(), leaders0 = m_leaders.size();
        int width = 0, height = 0, top = std::numeric_limits<int>::max();
        double middle = 0;
        for (size_t k : in) {
          height = std::max(height, asked[k].bottom - asked[k].top);
          middle += ends[k].x;
          top = std::min(top, ends[k].y * sign);
        }
        // The letters of the row as far apart as each keeps off the labels.
        const int gap = std::max(1, (height + 2) / 4) + (gapped ? LetterSlack(height) : 0);
        const int step = std::max(1, height / 8);
        for (size_t k : in) width += asked[k].right - asked[k].left + gap;
        width -= gap;
        middle /= static_cast<double>(in.size());
        for (int up = 2 * gap; up <= static_cast<int>(kLetterLineReach * height); up += step)
          for (int shift = 0; shift <= 2 * height; shift += step)
            for (int turn = 0; turn < (shift > 0 ? 2 : 1); ++turn) {
              const int sideways = turn ? -shift : shift;
              int left = static_cast<int>(std::lround(middle - width / 2.0)) + sideways;
              bool fits = true;
              for (size_t k : in) {
                const int w = asked[k].right - asked[k].left;
                const LabelBox c{left, left + w, top - up - height, top - up};
                CPoint start;
                if (!LetterLeaderClear(c, ends[k], sign, letters[k].arc, others[k], centres, gapped, true, start)) {
                  fits = false;
                  break;
                }
                joinTo(k, c, start);
                left += w + gap;
              }
              if (fits) {
                loose += gapped ? 0 : static_cast<int>(in.size());
                return true;
              }
              m_boxes.resize(boxes0);
              m_written.resize(boxes0);
              m_leaders.resize(leaders0);
              for (size_t k : in) leader[k] = 0;
            }
        return false;
      };
      if (joined.size() > 1) {
        if (row(joined)) {
          joined.clear();
        } else if (m_lettersAhead && joined.size() > 2) {
          // In a small picture placed ahead, the row without one of its
          // letters (an end under a load, or in the ground where its slip
          // meets the others at both ends), the first, the last, then those
          // between, which is then placed after it.
          std::vector<size_t> order{0, joined.size() - 1};
          for (size_t n = 1; n + 1 < joined.size(); ++n) order.push_back(n);
          for (size_t n : order) {
            std::vector<size_t> rest = joined;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(n));
            if (!row(rest)) continue;
            joined = {joined[n]};
            break;
          }
        }
      }
      // In a small picture placed ahead, letters whose row finds no room keep
      // to the row in the tiers after, the gaps let go, before each goes its
      // own way: one placed alone takes the room the others' lines need. One
      // left over from a row looks along its slip first.
      if (m_lettersAhead && tier < 2 && (tier == 0 || joined.size() > 1)) {
        left.insert(left.end(), joined.begin(), joined.end());
        joined.clear();
      }
      for (size_t k : joined) {
        LabelBox box{};
        CPoint start;
        if (LetterLeaderPlace(asked[k], sign, letters[k], ends[k], others[k], centres, gapped, box, start)) {
          joinTo(k, box, start);
          loose += gapped ? 0 : 1;
        } else
          left.push_back(k);
      }
    }
    return left;
  };
  int loose = 0;
  std::vector<size_t> unplaced = placeAll(false, false, loose);
  // The letters placed again another way, that way kept where it leaves
  // fewer without a place, or as many and fewer placed without the gaps.
  auto again = [&](bool entry, bool linesFirst) {
    PlacingKept was = PlaceAgain(kept, keptLeaders, boxes, starts, leader);
    int looseAgain = 0;
    std::vector<size_t> left = placeAll(entry, linesFirst, looseAgain);
    if (left.size() < unplaced.size() || (left.size() == unplaced.size() && looseAgain < loose)) {
      unplaced = std::move(left);
      loose = looseAgain;
    } else {
      PutBack(was, boxes, starts, leader);
    }
  };
  // In a small picture placed ahead, where a letter is left without a
  // place, the letters placed again from the upper ends of the slips the
  // others meet at both ends (the row above the ground joins its letters
  // there).
  if (m_lettersAhead && !unplaced.empty()) again(true, false);
  // Where a letter finds its place only touching the lines or none: those
  // with no place at their ends joined to them by their lines first (a
  // letter that stands at its end may take the one room a line from a
  // crowded end has: the middle of three ends, the others' radii over it);
  // from the upper ends of the slips the others meet at both ends (on
  // paper, where the letters stand larger against the section than in a
  // picture, the end a slip shares with none may be none); both.
  if (loose > 0 || !unplaced.empty()) again(false, true);
  if (!m_lettersAhead && (loose > 0 || !unplaced.empty())) again(true, false);
  if (loose > 0 || !unplaced.empty()) again(true, true);
  // A letter left without a place joined by its line to another point of
  // its slip (an end among the others' lines, the room beside it taken):
  // placed as a label of its line it would stand anywhere by it, nearer
  // another. Looked for about a few points along a slip two letters long
  // at least (a picture too small for its letters has no such room).
  constexpr int kAlongPoints = 3;
  for (size_t n = 0; n < unplaced.size();) {
    const size_t k = unplaced[n];
    const ViewSlipLetter& l = letters[k];
    bool placed = false;
    if (l.arc.size() >= 3 && !l.besidePrevious) {
      dc->SetTextAlign(l.align);
      const double height = std::max(1, asked[k].bottom - asked[k].top);
      // From the middle outwards.
      for (const size_t i : PointsAlong(l.arc, height, kAlongPoints)) {
        LabelBox box{};
        CPoint start;
        if (LetterLeaderPlace(asked[k], sign, l, l.arc[i], others[k], centres, false, box, start)) {
          joinTo(k, box, start);
          placed = true;
          break;
        }
      }
    }
    if (placed)
      unplaced.erase(unplaced.begin() + static_cast<std::ptrdiff_t>(n));
    else
      ++n;
  }
  // A letter with no such place, and one without its slip, as a label of
  // its line.
  for (size_t k : open) {
    const ViewSlipLetter& l = letters[k];
    if (!l.arc.empty() && std::find(unplaced.begin(), unplaced.end(), k) == unplaced.end()) continue;
    dc->SetTextAlign(l.align);
    boxes[k] = Place(dc, l.at, l.text, yUp, l.besidePrevious || l.arc.empty() ? nullptr : &l.arc, asked[k]);
    hold(k);
  }
  // Each letter that stands where a reader could take it for another's (a
  // slip's radius through it, a word within a letter of it, its line
  // starting or passing where another slip runs, or none of the places
  // above found) placed again alone where it keeps clear of all that, the
  // others where they stand; without such a place it stays.
  auto holdAllBut = [&](size_t except) {
    m_boxes.resize(kept);
    m_written.resize(kept);
    m_leaders.resize(keptLeaders);
    for (size_t k : open) {
      if (k == except) continue;
      hold(k);
      if (!leader[k]) continue;
      const CPoint to = LeaderEnd(boxes[k], starts[k].x, static_cast<double>(starts[k].y) * sign);
      m_leaders.push_back({starts[k], CPoint(to.x, to.y * sign)});
    }
  };
  size_t labelled = 0;  // those left as labels of their slips
  for (size_t k : open) {
    const ViewSlipLetter& l = letters[k];
    if (l.arc.empty() || l.besidePrevious) continue;
    const bool left = std::find(unplaced.begin(), unplaced.end(), k) != unplaced.end();
    if (!left) {
      // As it stands, less half what its letter may differ from its cell:
      // a picture drawn again at another scale (the comparison's print, a
      // Word picture) sets its glyph as much off the cell it was placed by.
      const int slack = LetterSlack(boxes[k].bottom - boxes[k].top) / 2;
      const LabelBox inner{boxes[k].left + slack, boxes[k].right - slack, boxes[k].top + slack,
                           boxes[k].bottom - slack};
      const double height = boxes[k].bottom - boxes[k].top;
      if (LetterClearOfAll(inner, sign, l.arc, others[k], centres, leader[k] ? &starts[k] : nullptr, height - slack))
        continue;
    }
    holdAllBut(k);
    dc->SetTextAlign(l.align);
    LabelBox box{};
    bool line = false;
    CPoint start;
    if (LetterPlaceClearOfAll(asked[k], sign, l, ends[k], others[k], centres, box, line, start)) {
      boxes[k] = box;
      leader[k] = line ? 1 : 0;
      if (line) starts[k] = start;
    } else if (left) {
      ++labelled;
    }
  }
  return labelled;
}

void CViewLabels::ReserveLetters(const CViewLabels& ahead) {
  for (size_t k = 0; k < ahead.m_written.size(); ++k) {
    const Written& w = ahead.m_written[k];
    if (!w.letter) continue;
    Keep(ahead.m_boxes[k], w.text, w.asked, w.placed, false);
    m_written.back() = w;
    m_written.back().ahead = true;
    // Its line, for the labels after to keep off.
    if (w.leader) {
      AddLine({w.leaderFrom, w.leaderTo});
      m_leaders.push_back({w.leaderFrom, w.leaderTo});
    }
  }
}
