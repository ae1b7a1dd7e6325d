#include "core/stability/rep_value_labels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

CRepValueLabels* CRepValueLabels::s_pGathering = nullptr;

void CRepValueLabels::Add(CPoint at, const CString& text, UINT align, double value, const CRect& mesh) {
  if (text.IsEmpty()) return;
  CRect box = mesh;
  box.NormalizeRect();
  m_labels.push_back({at, text, align, value, box});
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

// The text alignment with the text on the other side of its point: left and
// right exchanged (mirrorX).
UINT MirroredAlign(UINT align, bool mirrorX) {
  UINT horizontal = align & TA_CENTER;
  if (mirrorX && horizontal != TA_CENTER) horizontal = horizontal == TA_RIGHT ? TA_LEFT : TA_RIGHT;
  return (align & ~static_cast<UINT>(TA_CENTER)) | horizontal;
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
  // The places of each value: beside its node as the mesh asks, else on the
  // other side of the node (left of it, below it), those that keep inside
  // the mesh; always inside the frame.
  struct Placed {
    const Label* label;
    CSize ext;
    int pad;
    bool roomy;  // its mesh has room for it
    std::vector<std::pair<UINT, ValueTextBox>> places;
  };
  std::vector<Placed> all;
  for (const Label& l : labels) {
    Placed p{&l, dc->GetTextExtent(l.text), 0, false, {}};
    p.pad = std::max(1, p.ext.cy / 8);
    std::vector<std::pair<UINT, ValueTextBox>> inMesh, inFrame;
    for (int k = 0; k < 6; ++k) {
      // Above the node on its baseline, then wholly above it (the bottom row
      // of a mesh), then below it; each on the node's own side first.
      const UINT side = MirroredAlign(l.align, (k & 1) != 0) & TA_CENTER;
      const UINT vertical = k < 2 ? (l.align & TA_BASELINE) : k < 4 ? TA_BOTTOM : TA_TOP;
      const UINT a = (l.align & ~static_cast<UINT>(TA_CENTER | TA_BASELINE)) | side | vertical;
      const ValueTextBox b = ValueTextBoxAt(l.at, p.ext, a, view->m_bPrint);
      if (framed && !b.Padded(p.pad).Inside(frame.left, frame.top, frame.right, frame.bottom)) continue;
      inFrame.emplace_back(a, b);
      if (b.Inside(l.mesh.left, l.mesh.top, l.mesh.right, l.mesh.bottom)) inMesh.emplace_back(a, b);
    }
    // A mesh with room for a value keeps its values inside (a node whose
    // places all run out of it has none); one without room (a tracking grid
    // of one column) writes them round their nodes.
    p.roomy = l.mesh.Width() >= p.ext.cx && l.mesh.Height() >= p.ext.cy;
    // The extreme value is always written, where the frame holds it.
    const bool extreme = all.empty();
    p.places = p.roomy && !(extreme && inMesh.empty()) ? std::move(inMesh) : std::move(inFrame);
    all.push_back(std::move(p));
  }
  // The extreme value first; then the values that keep inside their meshes,
  // before those of meshes too small for them (a node that two meshes share
  // carries the value where it stays inside a mesh).
  if (all.size() > 1)
    std::stable_partition(all.begin() + 1, all.end(), [](const Placed& p) { return p.roomy; });

  std::vector<ValueTextBox> written;
  for (const Placed& p : all) {
    const Label& l = *p.label;
    const std::pair<UINT, ValueTextBox>* chosen = nullptr;
    for (const std::pair<UINT, ValueTextBox>& place : p.places) {
      const ValueTextBox& b = place.second;
      if (std::any_of(written.begin(), written.end(), [&](const ValueTextBox& w) { return w.Crowds(b, gap, p.ext.cy); }))
        continue;
      chosen = &place;
      break;
    }
    if (!chosen) continue;
    // Black on a white box: legible on every band colour of the scale (dark
    // blue as well as yellow) and over the grid and contour lines.
    const ValueTextBox white = chosen->second.Padded(p.pad);
    dc->FillSolidRect(white.left, white.low, white.right - white.left, white.high - white.low, kValueBox);
    dc->SetTextAlign(chosen->first);
    dc->TextOut(l.at.x, l.at.y, l.text);
    written.push_back(chosen->second);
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
