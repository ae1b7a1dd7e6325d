// Where the registered slips' letters go among the labels of a drawing: as
// a label of its line, when each so placed reads as its own slip's; else
// each where it does, the letter with the fewest such places first
// (CViewLabels::WriteLetters).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/case/label_geometry.h"
#include "core/case/view_labels.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

using namespace labelgeo;

namespace {
// A letter stands with its middle within this many of its text heights of
// its own slip.
constexpr double kLetterReach = 1.5;
// How much nearer its own slip than any other a letter's middle stands, as
// the ratio of the distances, from the clearest down: a letter that stands
// three quarters as far from its own as from another reads as its own at a
// glance, one at all nearer only beside the others in their order.
constexpr double kLetterNearer[] = {0.75, 0.9, 1.0};
constexpr int kLetterLevels = static_cast<int>(std::size(kLetterNearer));
// Distances worked through a division: two that differ by less than this
// are taken as equal.
constexpr double kLetterTie = 1e-6;

// Whether a point (device units, as drawn) is one of the centres the slips'
// radii are drawn to: a unit or two off it, as the context rounds.
bool AtRadiiCentre(const CPoint& p, const std::vector<CPoint>& centres) {
  for (const CPoint& c : centres)
    if (std::abs(p.x - c.x) <= 2 && std::abs(p.y - c.y) <= 2) return true;
  return false;
}
}  // namespace

bool CViewLabels::OwnSlips(const LabelBox& b, int sign, const std::vector<CPoint>& own,
                           const std::vector<const std::vector<CPoint>*>& others, double& ratio) {
  ratio = 0;
  if (own.empty()) return true;
  const double mx = (b.left + b.right) / 2.0, my = (b.top + b.bottom) / 2.0;
  const double mine = std::sqrt(SquaredPointToLine(mx, my, own, sign));
  if (mine > kLetterReach * (b.bottom - b.top) + kLetterTie) return false;
  for (const std::vector<CPoint>* other : others) {
    if (other->empty()) continue;
    const double theirs = std::sqrt(SquaredPointToLine(mx, my, *other, sign));
    if (mine >= theirs - kLetterTie) return false;
    ratio = std::max(ratio, mine / theirs);
  }
  return true;
}

bool CViewLabels::SlipLetterPlace(const LabelBox& asked, int sign, const ViewSlipLetter& letter,
                                  const std::vector<const std::vector<CPoint>*>& others,
                                  const std::vector<CPoint>& centres, LabelBox& box, int& rank, int& count) const {
  const std::vector<CPoint>& own = letter.arc;
  if (own.empty()) return false;
  const int height = asked.bottom - asked.top, width = asked.right - asked.left;
  const int fullGap = std::max(1, (height + 2) / 4);
  const int step = std::max(2, height / 12);
  // Whether a line of the drawing but the slips' radii comes within the
  // gap of the box; its own slip as named ahead may touch it.
  auto crossed = [&](const LabelBox& c, int gap) {
    const int reach = m_maxMargin + gap;
    const LabelBox about{c.left - reach, c.right + reach, c.top - reach, c.bottom + reach};
    size_t current = static_cast<size_t>(-1);
    bool mine = false;
    LabelBox grown{};
    return AnyNear(about, sign, [&](uint32_t l, uint32_t i) {
      const std::vector<CPoint>& line = m_lines[l];
      if (l != current) {
        current = l;
        mine = SameLine(line, own);
        const int m = m_margins[l] + (mine ? 0 : gap);
        grown = LabelBox{c.left - m, c.right + m, c.top - m, c.bottom + m};
      }
      const CPoint& a = line[i];
      const CPoint& z = line[i + 1];
      if (AtRadiiCentre(a, centres) || AtRadiiCentre(z, centres)) return false;
      return SegmentCrossesBox(a.x, a.y * sign, z.x, z.y * sign, grown);
    });
  };
  // The places looked at: the grid of a twelfth of a text height through the
  // place asked over all that lies within reach of the slip, and the
  // columns and rows through the slip's ends (three slips that leave the
  // ground a little apart give each letter a strip above its own end).
  int x0 = std::numeric_limits<int>::max(), x1 = std::numeric_limits<int>::min();
  int y0 = x0, y1 = x1;
  for (const CPoint& p : own) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y * sign), y1 = std::max(y1, p.y * sign);
  }
  const int reach = static_cast<int>(std::ceil(kLetterReach * height)) + height;
  x0 -= reach, x1 += reach, y0 -= reach, y1 += reach;
  // Of each rank (how clearly its own, clear of the labels it may stand
  // over, then the gaps kept) the place nearest the slip and how many
  // there are.
  constexpr int kRanks = 4 * kLetterLevels;
  double best[kRanks];
  LabelBox found[kRanks];
  int counts[kRanks] = {};
  std::fill(std::begin(best), std::end(best), std::numeric_limits<double>::max());
  auto covers = [&](const LabelBox& c, int gap, bool soft) {
    for (size_t k = 0; k < m_boxes.size(); ++k) {
      const LabelBox& w = m_boxes[k];
      if ((soft || !m_written[k].soft) && c.left < w.right + gap && w.left < c.right + gap && c.top < w.bottom + gap &&
          w.top < c.bottom + gap)
        return true;
    }
    return false;
  };
  auto consider = [&](const LabelBox& c) {
    double ratio = 0;
    if (!OwnSlips(c, sign, own, others, ratio)) return;
    int level = 0;
    while (level + 1 < kLetterLevels && ratio > kLetterNearer[level] + kLetterTie) ++level;
    if (BesideNumber(c)) return;
    const bool full = !crossed(c, fullGap), touching = full || !crossed(c, 0);
    int r = -1;
    for (int soft = 1; soft >= 0 && r < 0; --soft) {
      const int from = (1 - soft) * 2 * kLetterLevels + level;
      if (full && !covers(c, fullGap, soft)) r = from;
      else if (touching && !covers(c, 1, soft)) r = from + kLetterLevels;
    }
    if (r < 0) return;
    const double mx = (c.left + c.right) / 2.0, my = (c.top + c.bottom) / 2.0;
    const double d = SquaredPointToLine(mx, my, own, sign);
    ++counts[r];
    if (d < best[r] - kLetterTie) {
      best[r] = d;
      found[r] = c;
    }
  };
  const int i0 = static_cast<int>(std::floor(static_cast<double>(x0 - asked.left) / step));
  const int i1 = static_cast<int>(std::ceil(static_cast<double>(x1 - asked.left) / step));
  const int j0 = static_cast<int>(std::floor(static_cast<double>(y0 - asked.top) / step));
  const int j1 = static_cast<int>(std::ceil(static_cast<double>(y1 - asked.top) / step));
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) consider(Moved(asked, i, j, step));
  for (const CPoint& end : {own.front(), own.back()}) {
    const int ex = end.x, ey = end.y * sign;
    for (int k = -reach / step; k <= reach / step; ++k) {
      const int left = ex - width / 2, top = ey - height / 2;
      consider(LabelBox{left, left + width, top + k * step, top + k * step + height});
      consider(LabelBox{left + k * step, left + k * step + width, top, top + height});
    }
  }
  for (int r = 0; r < kRanks; ++r)
    if (counts[r] > 0) {
      box = found[r];
      rank = r;
      count = counts[r];
      return true;
    }
  return false;
}

void CViewLabels::WriteLetters(CDC* dc, const std::vector<ViewSlipLetter>& letters, bool yUp) {
  m_hints.clear();
  const int sign = yUp ? -1 : 1;
  const UINT align = dc->GetTextAlign();
  // A letter asked for again at the same place (a drawing that writes a
  // slip's letter twice) is the one already written; one placed ahead is
  // written where it was placed.
  std::vector<size_t> open;
  for (size_t k = 0; k < letters.size(); ++k) {
    const ViewSlipLetter& l = letters[k];
    bool done = false;
    for (Written& w : m_written)
      if (w.letter && w.text == l.text && w.asked == l.at) {
        if (w.ahead) {
          dc->SetTextAlign(l.align);
          dc->TextOut(w.placed.x, w.placed.y, l.text);
          w.ahead = false;
        }
        done = true;
        break;
      }
    if (!done) open.push_back(k);
  }
  if (open.empty()) {
    dc->SetTextAlign(align);
    return;
  }
  std::vector<std::vector<const std::vector<CPoint>*>> others(letters.size());
  std::vector<CPoint> centres;
  for (size_t k = 0; k < letters.size(); ++k) {
    for (size_t j = 0; j < letters.size(); ++j)
      if (j != k && !letters[j].arc.empty()) others[k].push_back(&letters[j].arc);
    if (letters[k].hasCentre) centres.push_back(letters[k].centre);
  }
  // Each as a label of its line, in their order, each kept while the next
  // is placed.
  const size_t kept = m_boxes.size();
  std::vector<LabelBox> boxes(letters.size()), asked(letters.size());
  auto hold = [&](size_t k) {
    m_boxes.push_back(boxes[k]);
    Written w;
    w.text = letters[k].text;
    w.letter = true;
    m_written.push_back(w);
  };
  auto release = [&] {
    m_boxes.resize(kept);
    m_written.resize(kept);
  };
  bool own = true;
  for (size_t k : open) {
    const ViewSlipLetter& l = letters[k];
    dc->SetTextAlign(l.align);
    boxes[k] = Place(dc, l.at, l.text, yUp, l.besidePrevious || l.arc.empty() ? nullptr : &l.arc, asked[k]);
    double ratio = 0;
    if (!l.besidePrevious && !OwnSlips(boxes[k], sign, l.arc, others[k], ratio)) own = false;
    hold(k);
  }
  // The search for places that read as their own is made where the
  // letters are placed ahead (a comparison's small picture); elsewhere each
  // stays as a label of its line.
  if (!own && m_lettersAhead) {
    // Else each where it reads as its own, the one with the fewest such
    // places first, so that a letter with one strip beside the others
    // keeps it; a letter with none as a label of its line after them.
    release();
    std::vector<size_t> left;
    for (size_t k : open)
      if (!letters[k].besidePrevious) left.push_back(k);
    while (!left.empty()) {
      size_t pick = left.size();
      int pickRank = 0, pickCount = 0;
      LabelBox pickBox{};
      for (size_t n = 0; n < left.size(); ++n) {
        LabelBox b{};
        int rank = 0, count = 0;
        if (!SlipLetterPlace(asked[left[n]], sign, letters[left[n]], others[left[n]], centres, b, rank, count))
          continue;
        if (pick == left.size() || rank > pickRank || (rank == pickRank && count < pickCount)) {
          pick = n;
          pickRank = rank;
          pickCount = count;
          pickBox = b;
        }
      }
      if (pick == left.size()) break;
      boxes[left[pick]] = pickBox;
      hold(left[pick]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    for (size_t k : open) {
      const ViewSlipLetter& l = letters[k];
      if (!l.besidePrevious && std::find(left.begin(), left.end(), k) == left.end()) continue;
      dc->SetTextAlign(l.align);
      boxes[k] = Place(dc, l.at, l.text, yUp, l.besidePrevious || l.arc.empty() ? nullptr : &l.arc, asked[k]);
      hold(k);
    }
  }
  release();
  for (size_t k : open) {
    const ViewSlipLetter& l = letters[k];
    const CPoint placed(l.at.x + (boxes[k].left - asked[k].left), l.at.y + (boxes[k].top - asked[k].top) * sign);
    dc->SetTextAlign(l.align);
    dc->TextOut(placed.x, placed.y, l.text);
    Keep(boxes[k], l.text, l.at, placed, false);
    m_written.back().letter = true;
  }
  dc->SetTextAlign(align);
}

void CViewLabels::ReserveLetters(const CViewLabels& ahead) {
  for (size_t k = 0; k < ahead.m_written.size(); ++k) {
    const Written& w = ahead.m_written[k];
    if (!w.letter) continue;
    Keep(ahead.m_boxes[k], w.text, w.asked, w.placed, false);
    m_written.back().letter = true;
    m_written.back().ahead = true;
  }
}
