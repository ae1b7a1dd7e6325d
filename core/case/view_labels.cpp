#include "core/case/view_labels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "core/case/label_geometry.h"
#include "core/case/view_inf.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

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

void CViewLabels::DrawLabelLine(CDC* dc, CPoint from, CPoint to) {
  CPen pen(PS_SOLID, 1, dc->GetTextColor());
  CPen* old = dc->SelectObject(&pen);
  const CPoint was = dc->MoveTo(from);
  dc->LineTo(to);
  dc->MoveTo(was);
  dc->SelectObject(old);
  AddLine({from, to});
  m_leaders.push_back({from, to});
}

void CViewLabels::AddLine(const std::vector<CPoint>& points, int margin) {
  if (points.size() < 2) return;
  // A line with its margin or neither (memory run out between the two).
  m_margins.push_back(margin);
  try {
    m_lines.push_back(points);
  } catch (...) {
    m_margins.pop_back();
    throw;
  }
  m_maxMargin = std::max(m_maxMargin, margin);
  if (m_cell > 0) Index(m_lines.size() - 1);
  m_letterCrossed.clear();
  m_letterStarts.clear();
}

namespace {
uint64_t CellKey(int64_t cx, int64_t cy) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}
int64_t CellOf(double v, int cell) { return static_cast<int64_t>(std::floor(v / cell)); }
}  // namespace

void CViewLabels::Index(size_t l) const {
  // Each segment in pieces no longer than a cell, each piece in the cells
  // its bounds meet: a long line in the cells along it, not in those of
  // its bounds.
  const std::vector<CPoint>& line = m_lines[l];
  // The cell the piece before went in: the next piece of a line is mostly
  // in the same (the map's elements stay where they are as it grows).
  uint64_t lastKey = 0;
  std::vector<std::pair<uint32_t, uint32_t>>* last = nullptr;
  auto in = [&](int64_t cx, int64_t cy) -> std::vector<std::pair<uint32_t, uint32_t>>& {
    const uint64_t key = CellKey(cx, cy);
    if (!last || key != lastKey) {
      last = &m_cells[key];
      lastKey = key;
    }
    return *last;
  };
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const double ax = line[i].x, ay = line[i].y, bx = line[i + 1].x, by = line[i + 1].y;
    const std::pair<uint32_t, uint32_t> id(static_cast<uint32_t>(l), static_cast<uint32_t>(i));
    // A segment within one cell (most are) goes in it.
    const int64_t cx = CellOf(ax, m_cell), cy = CellOf(ay, m_cell);
    if (cx == CellOf(bx, m_cell) && cy == CellOf(by, m_cell)) {
      std::vector<std::pair<uint32_t, uint32_t>>& cell = in(cx, cy);
      if (cell.empty() || cell.back() != id) cell.push_back(id);
      continue;
    }
    const double length = std::hypot(bx - ax, by - ay);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / m_cell)));
    for (int k = 0; k < pieces; ++k) {
      const double x0 = ax + (bx - ax) * k / pieces, y0 = ay + (by - ay) * k / pieces;
      const double x1 = ax + (bx - ax) * (k + 1) / pieces, y1 = ay + (by - ay) * (k + 1) / pieces;
      for (int64_t cx = CellOf(std::min(x0, x1), m_cell); cx <= CellOf(std::max(x0, x1), m_cell); ++cx)
        for (int64_t cy = CellOf(std::min(y0, y1), m_cell); cy <= CellOf(std::max(y0, y1), m_cell); ++cy) {
          std::vector<std::pair<uint32_t, uint32_t>>& cell = in(cx, cy);
          if (cell.empty() || cell.back() != id) cell.push_back(id);
        }
    }
  }
}

bool CViewLabels::AnyNear(const LabelBox& b, int sign, SegmentTest test) const {
  if (m_lines.empty()) return false;
  if (m_cell == 0) {
    // Cells of about two text heights of the first label asked about.
    m_cell = std::max(8, 2 * (b.bottom - b.top));
    m_cells.clear();
    for (size_t l = 0; l < m_lines.size(); ++l) Index(l);
  }
  // The box as drawn (up the page on paper). A segment in two cells is
  // tested twice: an answer, not a list.
  const int y0 = std::min(b.top * sign, b.bottom * sign), y1 = std::max(b.top * sign, b.bottom * sign);
  const int64_t cx0 = CellOf(b.left, m_cell), cx1 = CellOf(b.right, m_cell);
  const int64_t cy0 = CellOf(y0, m_cell), cy1 = CellOf(y1, m_cell);
  for (int64_t cx = cx0; cx <= cx1; ++cx)
    for (int64_t cy = cy0; cy <= cy1; ++cy) {
      const auto it = m_cells.find(CellKey(cx, cy));
      if (it == m_cells.end()) continue;
      for (const auto& [l, i] : it->second)
        if (test(l, i)) return true;
    }
  return false;
}

bool CViewLabels::Crossed(const LabelBox& inner, int sign, int gap, const std::vector<CPoint>* own, bool margins,
                          const std::vector<CPoint>* radiiFrom) const {
  // A letter's places are asked about again and again (each way the
  // letters are placed, with and without their lines): the answers kept.
  if (radiiFrom) {
    const LetterCrossedKey key{inner, sign, gap, margins, own, radiiFrom};
    const auto it = m_letterCrossed.find(key);
    if (it != m_letterCrossed.end()) return it->second;
    const bool crossed = CrossedNow(inner, sign, gap, own, margins, radiiFrom);
    m_letterCrossed.emplace(key, crossed);
    return crossed;
  }
  return CrossedNow(inner, sign, gap, own, margins, radiiFrom);
}

size_t CViewLabels::LetterCrossedHash::operator()(const LetterCrossedKey& k) const {
  uint64_t h = 1469598103934665603ull;
  for (const int64_t v : {int64_t{k.box.left}, int64_t{k.box.right}, int64_t{k.box.top}, int64_t{k.box.bottom},
                          int64_t{k.sign}, int64_t{k.gap}, int64_t{k.margins},
                          static_cast<int64_t>(reinterpret_cast<uintptr_t>(k.own)),
                          static_cast<int64_t>(reinterpret_cast<uintptr_t>(k.radiiFrom))})
    h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

size_t CViewLabels::LetterPointHash::operator()(const LetterPointKey& k) const {
  uint64_t h = 1469598103934665603ull;
  for (const int64_t v : {static_cast<int64_t>(reinterpret_cast<uintptr_t>(k.line)), int64_t{k.x}, int64_t{k.y},
                          int64_t{k.sign}, static_cast<int64_t>(k.apart * 8)})
    h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

bool CViewLabels::CrossedNow(const LabelBox& inner, int sign, int gap, const std::vector<CPoint>* own, bool margins,
                             const std::vector<CPoint>* radiiFrom) const {
  for (size_t h = 0; h < m_hints.size(); ++h) {
    const CrossedHint& hint = m_hints[h];
    if (inner.right < hint.left || hint.right < inner.left || inner.bottom < hint.top || hint.bottom < inner.top)
      continue;
    if (hint.sign != sign || hint.own != own || hint.gap != gap || hint.margins != margins ||
        hint.radiiFrom != radiiFrom)
      continue;
    const int m = hint.room;
    if (SegmentCrossesBox(hint.ax, hint.ay, hint.bx, hint.by,
                          LabelBox{inner.left - m, inner.right + m, inner.top - m, inner.bottom + m})) {
      if (h > 0) std::swap(m_hints[h], m_hints[h - 1]);
      return true;
    }
  }
  const int reach = (margins ? m_maxMargin : 0) + std::max(0, gap);
  const LabelBox about{inner.left - reach, inner.right + reach, inner.top - reach, inner.bottom + reach};
  size_t current = static_cast<size_t>(-1);
  bool skip = false;
  int room = 0;
  LabelBox box{};
  return AnyNear(about, sign, [&](uint32_t l, uint32_t i) {
    const std::vector<CPoint>& line = m_lines[l];
    if (l != current) {
      current = l;
      // The label's own line (a member beside its number) may touch it: the
      // number stands at the member's end.
      // The same member named ahead along its line, and the room named ahead
      // beyond its end and head, are no lines its number keeps off: the
      // member as drawn is.
      const bool mine = own && SameLine(line, *own);
      skip = own && !mine && AlongMember(line, *own);
      room = (margins ? m_margins[l] : 0) + (mine && gap > 0 ? 0 : gap);
      box = LabelBox{inner.left - room, inner.right + room, inner.top - room, inner.bottom + room};
    }
    const double ax = line[i].x, ay = static_cast<double>(line[i].y) * sign;
    const double bx = line[i + 1].x, by = static_cast<double>(line[i + 1].y) * sign;
    if (skip || !SegmentCrossesBox(ax, ay, bx, by, box) ||
        (radiiFrom && (AtOneOf(line[i], *radiiFrom) || AtOneOf(line[i + 1], *radiiFrom))))
      return false;
    // Kept to be tried first next time, the oldest of a few forgotten.
    constexpr size_t kHints = 32;
    if (m_hints.size() == kHints) m_hints.pop_back();
    m_hints.insert(m_hints.begin(),
                   CrossedHint{sign, own, gap, margins, radiiFrom, room, ax, ay, bx, by,
                               static_cast<int>(std::floor(std::min(ax, bx))) - room,
                               static_cast<int>(std::ceil(std::max(ax, bx))) + room,
                               static_cast<int>(std::floor(std::min(ay, by))) - room,
                               static_cast<int>(std::ceil(std::max(ay, by))) + room});
    return true;
  });
}

void CViewLabels::Keep(const LabelBox& b, const CString& text, CPoint asked, CPoint placed, bool number) {
  m_boxes.push_back(b);
  m_written.push_back({text, asked, placed, number});
}

void CViewLabels::Keep(CDC* dc, CPoint at, const CString& text, bool yUp, bool turned) {
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  const int sign = yUp ? -1 : 1;
  const int down = at.y * sign;
  LabelBox b;
  if (turned) {
    // A quarter turn that reads down the page from the point (on paper,
    // aligned left: its letters' tops to the right) or up the page to it
    // (on the screen, aligned right: their tops to the left): its length
    // down the page from the point, its height across.
    const bool right = (align & TA_RIGHT) != 0;
    b = LabelBox{right ? at.x : at.x - size.cy, right ? at.x + size.cy : at.x, down, down + size.cx};
  } else {
    b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
    b.right = b.left + size.cx;
    b.top = (align & TA_BOTTOM) ? down - size.cy : down;
    b.bottom = b.top + size.cy;
  }
  Keep(b, text, at, at, false);
}

bool CViewLabels::OffLetters(const LabelBox& c) const {
  for (size_t k = 0; k < m_boxes.size(); ++k) {
    if (!m_written[k].letter) continue;
    const double letter = m_boxes[k].bottom - m_boxes[k].top;
    if (SquaredToBounds(c, m_boxes[k]) < letter * letter) return false;
  }
  return true;
}

bool CViewLabels::WriteWithin(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>& region) {
  m_hints.clear();
  for (const Written& w : m_written)
    if (w.text == text && w.asked == at) return true;
  if (region.size() < 3) return false;
  LabelBox asked;
  m_within = &region;
  const LabelBox b = Place(dc, at, text, yUp, nullptr, asked);
  m_within = nullptr;
  const int sign = yUp ? -1 : 1;
  // Without a clear place in it, it is left out.
  if (!MiddleInside(b, region, sign) || Covers(b, m_boxes, 1) || Covers(b, m_values, 1) || !OffLetters(b) ||
      Crossed(b, sign, 0, nullptr))
    return false;
  const CPoint placed(at.x + (b.left - asked.left), at.y + (b.top - asked.top) * sign);
  dc->TextOut(placed.x, placed.y, text);
  Keep(b, text, at, placed, false);
  m_written.back().soft = m_lettersAhead;
  return true;
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near) {
  m_hints.clear();
  // The same label asked for again at the same place (a drawing that
  // writes a slip's letter twice) is the one already written.
  for (const Written& w : m_written)
    if (w.text == text && w.asked == at) return w.placed;
  LabelBox asked;
  const LabelBox b = Place(dc, at, text, yUp, near, asked);
  const int sign = yUp ? -1 : 1;
  const CPoint placed(at.x + (b.left - asked.left), at.y + (b.top - asked.top) * sign);
  dc->TextOut(placed.x, placed.y, text);
  Keep(b, text, at, placed, false);
  m_written.back().soft = m_lettersAhead;
  return placed;
}

bool CViewLabels::BesideNumber(const LabelBox& c) const {
  // Beside a member's number, on its line, a label stands a whole letter
  // off it: "3B" and "A1" read as one word.
  for (size_t k = 0; k < m_boxes.size(); ++k) {
    const LabelBox& w = m_boxes[k];
    const int letter = std::max(c.bottom - c.top, w.bottom - w.top);
    if (m_written[k].number && c.top < w.bottom && w.top < c.bottom && c.left < w.right + letter &&
        w.left < c.right + letter)
      return true;
  }
  return false;
}

LabelBox CViewLabels::Place(CDC* dc, CPoint at, const CString& text, bool yUp, const std::vector<CPoint>* near,
                            LabelBox& asked) const {
  const int sign = yUp ? -1 : 1;
  LabelBox b = AskedBox(dc, at, text, sign);
  asked = b;
  const CSize size(b.right - b.left, b.bottom - b.top);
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
  // Squared distances to a segment are worked through a division: two that
  // differ by less than this are taken as equal, so that the place a label
  // takes does not hang on the last bits of a compiler's arithmetic.
  constexpr double kTie = 1e-6;
  auto clear = [&](const LabelBox& c) {
    return (!m_within || MiddleInside(c, *m_within, sign)) && !(Covers(c, m_boxes, gap) || BesideNumber(c)) &&
           (!m_within || OffLetters(c)) && !(m_within && Covers(c, m_values, gap)) &&
           !Crossed(c, sign, lineGap, byLine ? near : nullptr);
  };
  bool found = false;
  // The line's bounds (down the page).
  LabelBox nearBounds{0, 0, 0, 0};
  if (byLine) nearBounds = Bounds(*near, sign);
  if (!clear(b)) {
    // The nearest place clear of the labels and the lines, up to three text
    // heights away, on a grid of a sixth of a text height (RingOffsets). A
    // label of a line (a slip's letter) takes, of the clear places up to
    // five text heights away, the one nearest its line: next to it, not
    // next to another.
    const int step = std::max(2, size.cy / 6);
    // A label kept inside its region (a stratum's name) looks over it, as
    // far as twelve text heights, with the gaps and then without, before
    // it is left out.
    struct Pass {
      int heights;
      bool gapped;
    };
    static const Pass kPasses[] = {{3, true}, {5, false}};
    // (The nearer places come first in the rings: a pass that looks nearer
    // first would look again at the same places the farther one starts
    // with.)
    static const Pass kWithin[] = {{12, true}, {12, false}};
    const Pass* passes = m_within ? kWithin : kPasses;
    const int count = 2;
    for (int pass = 0; pass < count && !found; ++pass) {
      // The first looks as far as a label of a line does.
      const int reach = (byLine && passes[pass].gapped && passes[pass].heights == 3 ? 5 : passes[pass].heights) *
                        size.cy / step;
      gap = passes[pass].gapped ? fullGap : 1;
      lineGap = passes[pass].gapped ? fullGap : 0;
      double best = std::numeric_limits<double>::max();
      // The steps across and down that keep the middle within the region's
      // bounds: a place whose middle lies outside them lies outside the
      // region, and most of the places about a name do.
      int iFrom = -reach, iTo = reach, jFrom = -reach, jTo = reach;
      if (m_within) {
        const LabelBox withinBounds = Bounds(*m_within, sign);
        const double mx = (asked.left + asked.right) / 2.0, my = (asked.top + asked.bottom) / 2.0;
        iFrom = static_cast<int>(std::ceil((withinBounds.left - mx) / step));
        iTo = static_cast<int>(std::floor((withinBounds.right - mx) / step));
        jFrom = static_cast<int>(std::ceil((withinBounds.top - my) / step));
        jTo = static_cast<int>(std::floor((withinBounds.bottom - my) / step));
      }
      for (const auto& [i, j] : RingOffsets(reach)) {
        if (i < iFrom || i > iTo || j < jFrom || j > jTo) continue;
        const LabelBox c = Moved(asked, i, j, step);
        // Once a place is found, those no nearer the line are passed over
        // before their gaps are looked at: first by the line's bounds.
        double d = 0;
        if (found && byLine) {
          if (SquaredToBounds(c, nearBounds) >= best - kTie) continue;
          d = SquaredDistance(c, *near, sign);
          if (d >= best - kTie) continue;
        }
        if (!clear(c)) continue;
        if (!found && byLine) d = SquaredDistance(c, *near, sign);
        b = c;
        best = d;
        found = true;
        if (!byLine || d <= kTie) break;
      }
    }
    // Else down the page until clear of the labels, lines or not.
    if (!found) MoveClearOf(b, m_boxes);
  }
  return b;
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
  // The names still waiting for letters, but where the drawing ends by a
  // throw; a name that cannot be written now is left out, the drawing ends
  // either way.
  if (std::uncaught_exceptions() == 0) {
    try {
      m_labels.WriteWaiting(m_dc);
    } catch (...) {
    }
  }
  m_dc->SetLineWatcher(std::move(m_watcher));
  auto& kept = Kept();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->second == &m_labels) {
      kept.erase(it);
      break;
    }
}

void WriteViewLabelWithin(ViewInf* view, CDC* dc, CPoint at, const CString& text, const std::vector<CPoint>& region) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->WriteWithinAfterLetters(dc, at, text, view && view->m_bPrint, region);
  dc->TextOut(at.x, at.y, text);
}

CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text, const std::vector<CPoint>* near) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->Write(dc, at, text, view && view->m_bPrint, near);
  dc->TextOut(at.x, at.y, text);
  return at;
}

void WriteViewMemberNumbers(ViewInf* view, CDC* dc, const std::vector<MemberNumber>& numbers,
                            const std::vector<std::vector<CPoint>>& members) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->WriteNumbers(dc, numbers, members, view && view->m_bPrint);
  for (const MemberNumber& n : numbers) {
    if (n.member >= members.size() || members[n.member].empty()) continue;
    dc->SetTextColor(n.colour);
    dc->TextOut(members[n.member].back().x, members[n.member].back().y, n.text);
  }
}

void KeepViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text, bool turned) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->Keep(dc, at, text, view && view->m_bPrint, turned);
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

void DrawViewRadius(CDC* dc, CPoint from, CPoint to) {
  std::vector<std::pair<CPoint, CPoint>> pieces{{from, to}};
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) pieces = labels->RadiusPieces(from, to);
  for (const auto& [a, z] : pieces) {
    dc->MoveTo(a);
    dc->LineTo(z);
  }
}

void AddViewLabelArea(CDC* dc, const std::vector<CPoint>& polygon) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->AddArea(polygon);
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

std::vector<CPoint> CViewLabels::RadiiCentres() const {
  std::vector<CPoint> centres;
  for (const std::vector<CPoint>* radii : Radii()) centres.push_back((*radii)[1]);
  return centres;
}

std::vector<const std::vector<CPoint>*> CViewLabels::Radii() const {
  std::vector<const std::vector<CPoint>*> radii;
  for (size_t l = 0; l < m_lines.size(); ++l)
    if (m_margins[l] == kRadiiMargin && m_lines[l].size() == 3) radii.push_back(&m_lines[l]);
  return radii;
}

void CViewLabels::MarkSection(bool begin) {
  if (begin) {
    // Room for the run as the mark begins: its end (a destructor, as the
    // drawing ends however it ends) allocates nothing.
    if (m_sectionDepth == 0) {
      if (m_sectionRuns.size() == m_sectionRuns.capacity()) m_sectionRuns.reserve(2 * m_sectionRuns.size() + 2);
      m_sectionFrom = m_lines.size();
    }
    ++m_sectionDepth;
  } else if (m_sectionDepth > 0 && --m_sectionDepth == 0) {
    m_sectionRuns.emplace_back(m_sectionFrom, m_lines.size());
  }
}

const CViewLabels* ViewLabelsOf(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels;
  return nullptr;
}

void KeepViewValueBoxes(CDC* dc, const std::vector<LabelBox>& boxes) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->KeepValues(boxes);
}

void WriteViewLabelsWaiting(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->WriteWaiting(dc);
}

CSectionLinesMark::CSectionLinesMark(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) m_labels = labels;
  if (m_labels) m_labels->MarkSection(true);
}

CSectionLinesMark::~CSectionLinesMark() {
  if (m_labels) m_labels->MarkSection(false);
}

void WriteViewSlipLetters(ViewInf* view, CDC* dc, const std::vector<ViewSlipLetter>& letters) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->WriteLetters(dc, letters, view && view->m_bPrint);
  const UINT align = dc->GetTextAlign();
  for (const ViewSlipLetter& l : letters) {
    dc->SetTextAlign(l.align);
    dc->TextOut(l.at.x, l.at.y, l.text);
  }
  dc->SetTextAlign(align);
}

void PlaceViewLettersAhead(CDC* dc) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->LettersAhead(true);
}

void ReserveViewLetters(CDC* dc, const CViewLabels& from) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->ReserveLetters(from);
}
