#include "core/case/view_labels.h"

#include <algorithm>
#include <utility>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"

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

namespace {
// Whether the box comes nearer than the gap to one of those written.
bool Covers(const LabelBox& b, const std::vector<LabelBox>& written, int gap) {
  for (const LabelBox& w : written)
    if (b.left < w.right + gap && w.left < b.right + gap && b.top < w.bottom + gap && w.top < b.bottom + gap) return true;
  return false;
}

// Whether the segment from a to b (down-the-page co-ordinates) passes
// through the box (Liang-Barsky clipping).
bool SegmentCrossesBox(double ax, double ay, double bx, double by, const LabelBox& box) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  return t0 < t1;
}
}  // namespace

void CViewLabels::AddLine(const std::vector<CPoint>& points) {
  if (points.size() >= 2) m_lines.push_back(points);
}

bool CViewLabels::Crossed(const LabelBox& box, int sign) const {
  for (const std::vector<CPoint>& line : m_lines)
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const int ax = line[i].x, ay = line[i].y * sign, bx = line[i + 1].x, by = line[i + 1].y * sign;
      if (std::max(ax, bx) <= box.left || std::min(ax, bx) >= box.right || std::max(ay, by) <= box.top ||
          std::min(ay, by) >= box.bottom)
        continue;
      if (SegmentCrossesBox(ax, ay, bx, by, box)) return true;
    }
  return false;
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp) {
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
  // Labels that touch read as one ("BA"): a gap between them.
  const int gap = std::max(1, size.cy / 8);
  if (Covers(b, m_boxes, gap) || Crossed(b, sign)) {
    // The nearest place clear of the labels and the lines, ring by ring up
    // to three text heights away: down, up, to either side, then aslant.
    static const int kDirections[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int step = std::max(2, size.cy / 6);
    bool found = false;
    for (int d = step; d <= 3 * size.cy && !found; d += step)
      for (const auto& dir : kDirections) {
        LabelBox c = asked;
        c.left += dir[0] * d;
        c.right += dir[0] * d;
        c.top += dir[1] * d;
        c.bottom += dir[1] * d;
        if (!Covers(c, m_boxes, gap) && !Crossed(c, sign)) {
          b = c;
          found = true;
          break;
        }
      }
    // Else down the page until clear of the labels, lines or not.
    if (!found) MoveClearOf(b, m_boxes);
  }
  const CPoint placed(at.x + (b.left - asked.left), at.y + (b.top - asked.top) * sign);
  dc->TextOut(placed.x, placed.y, text);
  m_boxes.push_back(b);
  m_written.push_back({text, at, placed});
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

CViewLabelScope::CViewLabelScope(CDC* dc) : m_dc(dc) {
  if (!m_dc) return;
  for (const auto& [dc, labels] : Kept())
    if (dc == m_dc) {
      m_dc = nullptr;  // an enclosing drawing keeps them already
      return;
    }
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

CPoint WriteViewLabel(ViewInf* view, CDC* dc, CPoint at, const CString& text) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) return labels->Write(dc, at, text, view && view->m_bPrint);
  dc->TextOut(at.x, at.y, text);
  return at;
}

void AddViewLabelLine(CDC* dc, const std::vector<CPoint>& points) {
  for (const auto& [kept, labels] : Kept())
    if (kept == dc) labels->AddLine(points);
}
