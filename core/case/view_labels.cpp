#include "core/case/view_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/case/label_geometry.h"
#include "core/case/view_inf.h"
#include "platform/core/dc.h"

using namespace labelgeo;

void MoveClearOf(LabelBox& b, const std::vector<LabelBox>& written) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const LabelBox& w : written)
      if (b.left < w.right && w.left < b.right && b.top < w.bottom && w.top < b.bottom) {
        const int by = w.bottom - b.top;
        b.top += by;
        b.bottom += by;
        moved = true;
      }
  }
}

void CViewLabels::AddLine(const std::vector<CPoint>& points, int margin) {
  if (points.size() < 2) return;
  m_lines.push_back(points);
  m_margins.push_back(margin);
}

bool CViewLabels::Crossed(const LabelBox& inner, int sign, int gap, const std::vector<CPoint>* own,
                          bool margins) const {
  for (size_t l = 0; l < m_lines.size(); ++l) {
    const std::vector<CPoint>& line = m_lines[l];
    // The label's own line (a member beside its number) may touch it: the
    // number stands at the member's end. Whether this is the own line is
    // asked only once a segment comes within the wider margin.
    // The same member named ahead along its line, and the room named ahead
    // beyond its end, are no lines its number keeps off: the member as
    // drawn is.
    if (own && !SameLine(line, *own) && AlongMember(line, *own)) continue;
    const int margin = margins ? m_margins[l] : 0;
    int m = margin + gap;
    bool asked = !own || gap == 0;
    LabelBox box{inner.left - m, inner.right + m, inner.top - m, inner.bottom + m};
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const int ax = line[i].x, ay = line[i].y * sign, bx = line[i + 1].x, by = line[i + 1].y * sign;
      auto apart = [&] {
        return std::max(ax, bx) <= box.left || std::min(ax, bx) >= box.right || std::max(ay, by) <= box.top ||
               std::min(ay, by) >= box.bottom;
      };
      if (apart()) continue;
      if (!asked) {
        asked = true;
        if (SameLine(line, *own)) {
          m = margin;
          box = LabelBox{inner.left - m, inner.right + m, inner.top - m, inner.bottom + m};
          if (apart()) continue;
        }
      }
      if (SegmentCrossesBox(ax, ay, bx, by, box)) return true;
    }
  }
  return false;
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near,
                          const std::vector<std::vector<CPoint>>* others) {
  // The same label asked for again at the same place (a drawing that
  // writes a slip's letter twice) is the one already written.
  for (const Written& w : m_written)
    if (w.text == text && w.asked == at) return w.placed;
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  const int sign = yUp ? -1 : 1;
  LabelBox b;
  b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
  b.right = b.left + size.cx;
  const int down = at.y * sign;
  b.top = (align & TA_BOTTOM) ? down - size.cy : down;
  b.bottom = b.top + size.cy;
  const LabelBox asked = b;
  // Labels that touch read as one ("BA", "1風化砂岩"): half a half-width
  // letter between them at least (a letter is half as wide as high), and
  // as much between a label and a line, so that no letter stands on a line
  // or on the mark at its corner, whatever the picture's scale.
  // Where no place within reach keeps that much (a small picture's thin
  // stratum), one that keeps a unit off the labels and is crossed by no
  // line is taken before the label moves down.
  const int fullGap = std::max(1, (size.cy + 2) / 4);
  int gap = fullGap, lineGap = fullGap;
  const bool byLine = near && !near->empty();
  const bool owned = byLine && others && !others->empty();
  // A label of one of several things (a member's number) stands nearer its
  // own than any other's.
  // Squared distances to a segment are worked through a division: two that
  // differ by less than this are taken as equal, so that the place a label
  // takes does not hang on the last bits of a compiler's arithmetic.
  constexpr double kTie = 1e-6;
  auto nearerOwn = [&](const LabelBox& c) {
    if (!owned) return true;
    const double own = SquaredDistance(c, *near, sign);
    for (const std::vector<CPoint>& other : *others)
      if (!other.empty() && SquaredDistance(c, other, sign) <= own + kTie) return false;
    return true;
  };
  // Beside a member's number, on its line, a label stands a whole letter
  // off it: "3B" and "A1" read as one word.
  auto besideNumber = [&](const LabelBox& c) {
    if (owned) return false;
    for (size_t k = 0; k < m_boxes.size(); ++k) {
      const LabelBox& w = m_boxes[k];
      const int letter = std::max(c.bottom - c.top, w.bottom - w.top);
      if (m_written[k].number && c.top < w.bottom && w.top < c.bottom && c.left < w.right + letter &&
          w.left < c.right + letter)
        return true;
    }
    return false;
  };
  auto clear = [&](const LabelBox& c) {
    return !(owned ? NearLabels(c, gap) : Covers(c, m_boxes, gap) || besideNumber(c)) &&
           !Crossed(c, sign, lineGap, byLine ? near : nullptr) && nearerOwn(c);
  };
  // A member's number at its member's end, else joined to it by a line.
  bool leader = false, found = false;
  if (owned) found = PlaceNumber(asked, at, sign, *near, *others, b, leader);
  if (!found && !clear(b)) {
    // The nearest place clear of the labels and the lines, up to three text
    // heights away (a label of one of several things five), on a grid of a
    // sixth of a text height (RingOffsets). A label of a line alone (a
    // slip's letter) takes, of the clear places up to five text heights
    // away, the one nearest its line: next to it, not next to another.
    const bool nearestLine = byLine && !owned;
    const int step = std::max(2, size.cy / 6);
    for (int pass = 0; pass < 2 && !found; ++pass) {
      // The second pass looks as far as a label of a line does.
      const int reach = (byLine || pass == 1 ? 5 : 3) * size.cy / step;
      if (pass == 1) {
        gap = 1;
        lineGap = 0;
      }
      double best = std::numeric_limits<double>::max();
      for (const auto& [i, j] : RingOffsets(reach)) {
        const LabelBox c = Moved(asked, i, j, step);
        const double d = nearestLine ? SquaredDistance(c, *near, sign) : 0;
        if (found && d >= best - kTie) continue;
        if (!clear(c)) continue;
        b = c;
        best = d;
        found = true;
        if (!nearestLine || d <= kTie) break;
      }
    }
    // Else down the page until clear of the labels, lines or not.
    if (!found) MoveClearOf(b, m_boxes);
    // A member's number that had to stand off its end is joined to it,
    // where the line crosses no member and no label.
    const double off = std::sqrt(SquaredToPoint(b, at.x, static_cast<double>(at.y) * sign));
    leader = owned && off > NumberReach(size.cy) && LeaderCost(b, at, sign, *near, *others, off, false) >= 0;
  }
  const CPoint placed(at.x + (b.left - asked.left), at.y + (b.top - asked.top) * sign);
  dc->TextOut(placed.x, placed.y, text);
  m_boxes.push_back(b);
  m_written.push_back({text, at, placed, owned});
  if (leader) DrawLeader(dc, at, b, sign);
  return placed;
}

namespace {
// The drawings that keep labels, by device context (the drawing thread's).
std::vector<std::pair<CDC*, CViewLabels*>>& Kept() {
  thread_local std::vector<std::pair<CDC*, CViewLabels*>> kept;
  return kept;
}
}  // namespace

CViewLabelScope::CViewLabelScope(ViewInf* view) : CViewLabelScope(view ? view->m_pDC : nullptr) {}

CViewLabelScope::CViewLabelScope(ViewInf* view, const CViewLabels& from) : CViewLabelScope(view) {
  if (m_dc) m_labels = from;
}

CViewLabelScope::CViewLabelScope(CDC* dc) : m_dc(dc) {
  if (!m_dc) return;
  for (const auto& [dc, labels] : Kept())
    if (dc == m_dc) {
      m_dc = nullptr;  // an enclosing drawing keeps them already
      m_kept = labels;
      return;
    }
  m_kept = &m_labels;
  Kept().emplace_back(m_dc, &m_labels);
  // The lines drawn while the drawing runs: the labels written after them keep off them.
  m_watcher = m_dc->SetLineWatcher([labels = &m_labels](const std::vector<CPoint>& points) { labels->AddLine(points); });
}

CViewLabelScope::~CViewLabelScope() {
  if (!m_dc) return;
  m_dc->SetLineWatcher(std::move(m_watcher));
  auto& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->second == &m_labels) {
      kept.erase(it);
      break;
    }
}

CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text, const std::vector<CPoint>* near,
                      const std::vector<std::vector<CPoint>>* others) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->Write(dc, at, text, view && view->m_bPrint, near, others);
  dc->TextOut(at.x, at.y, text);
  return at;
}

bool HasViewLabels(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return true;
  return false;
}

void AddViewLabelLine(CDC* dc, const std::vector<CPoint>& points, int margin) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->AddLine(points, margin);
}

std::vector<const std::vector<CPoint>*> CViewLabels::SectionLines() const {
  std::vector<const std::vector<CPoint>*> lines;
  auto run = [&](size_t from, size_t to) {
    for (size_t l = from; l < to && l < m_lines.size(); ++l)
      if (m_margins[l] <= 1) lines.push_back(&m_lines[l]);
  };
  for (const auto& [from, to] : m_sectionRuns) run(from, to);
  if (m_sectionDepth > 0) run(m_sectionFrom, m_lines.size());
  return lines;
}

void CViewLabels::MarkSection(bool begin) {
  if (begin) {
    if (m_sectionDepth++ == 0) m_sectionFrom = m_lines.size();
  } else if (m_sectionDepth > 0 && --m_sectionDepth == 0) {
    m_sectionRuns.emplace_back(m_sectionFrom, m_lines.size());
  }
}

const CViewLabels* ViewLabelsOf(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels;
  return nullptr;
}

CSectionLinesMark::CSectionLinesMark(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) m_labels = labels;
  if (m_labels) m_labels->MarkSection(true);
}

CSectionLinesMark::~CSectionLinesMark() {
  if (m_labels) m_labels->MarkSection(false);
}

