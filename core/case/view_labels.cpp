#include "core/case/view_labels.h"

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
bool Covers(const LabelBox& b, const std::vector<LabelBox>& written) {
  for (const LabelBox& w : written)
    if (b.left < w.right && w.left < b.right && b.top < w.bottom && w.top < b.bottom) return true;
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
    for (size_t i = 0; i + 1 < line.size(); ++i)
      if (SegmentCrossesBox(line[i].x, line[i].y * sign, line[i + 1].x, line[i + 1].y * sign, box)) return true;
  return false;
}

CPoint CViewLabels::Write(CDC* dc, CPoint at, const CString& text, bool yUp) {
  const CSize size = dc->GetTextExtent(text);
  const UINT align = dc->GetTextAlign();
  const int sign = yUp ? -1 : 1;
  LabelBox b;
  b.left = (align & TA_CENTER) == TA_CENTER ? at.x - size.cx / 2 : (align & TA_RIGHT) ? at.x - size.cx : at.x;
  b.right = b.left + size.cx;
  const int down = at.y * sign;
  b.top = (align & TA_BOTTOM) ? down - size.cy : down;
  b.bottom = b.top + size.cy;
  const int start = b.top;
  const LabelBox asked = b;
  MoveClearOf(b, m_boxes);
  if (!m_lines.empty() && Crossed(b, sign)) {
    // Off the line: the nearest place either way, in steps of two units.
    bool found = false;
    for (int d = 2; d <= 3 * size.cy && !found; d += 2)
      for (int dir : {-1, 1}) {
        LabelBox c = asked;
        c.top += dir * d;
        c.bottom += dir * d;
        if (!Covers(c, m_boxes) && !Crossed(c, sign)) {
          b = c;
          found = true;
          break;
        }
      }
  }
  const CPoint placed(at.x, at.y + (b.top - start) * sign);
  dc->TextOut(placed.x, placed.y, text);
  m_boxes.push_back(b);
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
}

CViewLabelScope::~CViewLabelScope() {
  if (!m_dc) return;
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
