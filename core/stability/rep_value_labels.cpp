#include "core/stability/rep_value_labels.h"

#include <algorithm>
#include <vector>

#include "core/case/view_inf.h"
#include "core/stability/rep_key.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

CRepValueLabels* CRepValueLabels::s_pGathering = nullptr;

CRepValueLabels::CRepValueLabels(const CRepKey* key) : m_bSeekLargest(key != nullptr && key->m_nContourItem == 1) {}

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
  // Closer than gapX side by side and than gapY one above the other, or
  // overlapping.
  bool Crowds(const ValueTextBox& o, int gapX, int gapY) const {
    return left < o.right + gapX && o.left < right + gapX && low < o.high + gapY && o.low < high + gapY;
  }
  bool Inside(int l, int lo, int r, int hi) const { return left >= l && right <= r && low >= lo && high <= hi; }
  ValueTextBox Padded(int pad) const { return {left - pad, right + pad, low - pad, high + pad}; }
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

  // Values side by side stay a space apart, so that two never read as one;
  // one above the other a letter's height apart, so that rows never touch.
  const int gap = dc->GetTextExtent(" ").cx;
  // The figure's frame: a value it would cut is not written.
  const bool framed = dc->HasClip();
  const CRect frame = framed ? dc->GetClipRect() : CRect();
  std::vector<ValueTextBox> written;
  for (const Label& l : labels) {
    // At its node, as its mesh aligns it: a value never leaves its node to
    // make room; one without room there is left out.
    const CSize ext = dc->GetTextExtent(l.text);
    const ValueTextBox b = ValueTextBoxAt(l.at, ext, l.align, view->m_bPrint);
    const ValueTextBox white = b.Padded(std::max(1, ext.cy / 8));
    if (framed && !white.Inside(frame.left, frame.top, frame.right, frame.bottom)) continue;
    if (std::any_of(written.begin(), written.end(), [&](const ValueTextBox& w) { return w.Crowds(b, gap, ext.cy); }))
      continue;
    // Black on a white box: legible on every band colour of the scale (dark
    // blue as well as yellow); the grid, contour and slip lines under it.
    dc->FillSolidRect(white.left, white.low, white.right - white.left, white.high - white.low, kValueBox);
    dc->SetTextAlign(l.align);
    dc->TextOut(l.at.x, l.at.y, l.text);
    written.push_back(b);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
  return static_cast<int>(written.size());
}

CRepValueGather::CRepValueGather(const CRepKey* key)
    : m_labels(key), m_bOwner(CRepValueLabels::s_pGathering == nullptr) {
  if (m_bOwner) CRepValueLabels::s_pGathering = &m_labels;
}

CRepValueGather::~CRepValueGather() {
  if (m_bOwner) CRepValueLabels::s_pGathering = nullptr;
}

int CRepValueGather::Write(ViewInf* view) { return m_bOwner ? m_labels.Write(view) : 0; }
