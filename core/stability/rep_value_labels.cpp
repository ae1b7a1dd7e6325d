#include "core/stability/rep_value_labels.h"

#include <algorithm>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

CRepValueLabels* CRepValueLabels::s_pGathering = nullptr;

void CRepValueLabels::Add(CPoint at, const CString& text, UINT align, double value) {
  if (text.IsEmpty()) return;
  m_labels.push_back({at, text, align, value});
}

namespace {

// The box behind every value.
constexpr COLORREF kValueBox = RGB(255, 255, 255);

// The device box of a text written at p with the alignment align, its
// extent ext; the ascent is taken as four fifths of the height. yUp: the
// device's y axis points up (printing).
struct ValueTextBox {
  int left, right, low, high;
  // Closer than gap side by side, or overlapping.
  bool Crowds(const ValueTextBox& o, int gap) const {
    return left < o.right + gap && o.left < right + gap && low < o.high && o.low < high;
  }
};

ValueTextBox ValueTextBoxAt(CPoint p, CSize ext, UINT align, bool yUp) {
  int left = p.x;
  if ((align & TA_CENTER) == TA_CENTER)
    left -= ext.cx / 2;
  else if (align & TA_RIGHT)
    left -= ext.cx;
  const int ascent = ext.cy * 4 / 5;
  int above = 0, below = 0;  // device units above and below p, on the page
  if ((align & TA_BASELINE) == TA_BASELINE) {
    above = ascent;
    below = ext.cy - ascent;
  } else if (align & TA_BOTTOM) {
    above = ext.cy;
  } else {
    below = ext.cy;
  }
  if (yUp) return {left, left + ext.cx, p.y - below, p.y + above};
  return {left, left + ext.cx, p.y - above, p.y + below};
}

}  // namespace

int CRepValueLabels::Write(ViewInf* view) {
  std::vector<Label> labels;
  labels.swap(m_labels);
  if (!view || !view->m_pDC || labels.empty()) return 0;
  CDC* dc = view->m_pDC;
  const int multiple = view->GetFontMultiple();
  // As large as the other texts of the figure (the ground's scale and the
  // strata names), so that a value reads as well as they do.
  CFont font;
  font.CreateFont(12 * multiple, 6 * multiple, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 2 /*proof*/,
                  1 /*fixed pitch*/, "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->GetTextAlign();
  const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
  const int oldMode = dc->SetBkMode(TRANSPARENT);

  // The extreme value first (the earliest of equal ones), then the others in
  // their drawing order.
  size_t first = 0;
  for (size_t i = 1; i < labels.size(); ++i) {
    const bool better = m_bSeekLargest ? labels[i].value > labels[first].value : labels[i].value < labels[first].value;
    if (better) first = i;
  }
  std::rotate(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(first),
              labels.begin() + static_cast<std::ptrdiff_t>(first) + 1);

  // Values side by side stay a space apart, so that two never read as one.
  const int gap = dc->GetTextExtent(" ").cx;
  std::vector<ValueTextBox> written;
  for (const Label& l : labels) {
    const ValueTextBox box = ValueTextBoxAt(l.at, dc->GetTextExtent(l.text), l.align, view->m_bPrint);
    if (std::any_of(written.begin(), written.end(), [&](const ValueTextBox& w) { return w.Crowds(box, gap); })) continue;
    // Black on a white box: legible on every band colour of the scale (dark
    // blue as well as yellow) and over the grid and contour lines.
    const int pad = std::max(1, (box.high - box.low) / 8);
    dc->FillSolidRect(box.left - pad, box.low - pad, box.right - box.left + 2 * pad, box.high - box.low + 2 * pad,
                      kValueBox);
    dc->SetTextAlign(l.align);
    dc->TextOut(l.at.x, l.at.y, l.text);
    written.push_back(box);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
  return static_cast<int>(written.size());
}

CRepValueGather::CRepValueGather(bool seekLargest)
    : m_labels(seekLargest), m_pPrevious(CRepValueLabels::s_pGathering) {
  CRepValueLabels::s_pGathering = &m_labels;
}

CRepValueGather::~CRepValueGather() { CRepValueLabels::s_pGathering = m_pPrevious; }
