// The strata names that wait for the slips' letters of their drawing.
#include <utility>
#include <vector>

#include "core/case/view_labels.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

void CViewLabels::WriteWithinAfterLetters(CDC* dc, CPoint at, const CString& text, bool yUp,
                                          const std::vector<CPoint>& region) {
  if (m_lettersAhead) {
    WriteWithin(dc, at, text, yUp, region);
    return;
  }
  for (const Waiting& w : m_waiting)
    if (w.text == text && w.at == at) return;
  m_waiting.push_back({at, text, yUp, region, dc->GetCurrentFontInfo(), dc->GetTextColor(), dc->GetTextAlign(),
                       dc->GetBkMode(), dc->GetMapMode(), dc->GetWindowOrg(), dc->GetViewportOrg(),
                       dc->GetWindowExt(), dc->GetViewportExt(), dc->HasClip(), dc->GetClipDeviceRect()});
}

void CViewLabels::WriteWaiting(CDC* dc) {
  if (!dc) return;
  std::vector<Waiting> waiting = std::move(m_waiting);
  m_waiting.clear();
  for (const Waiting& w : waiting) {
    CFont font;
    font.CreateFontIndirect(w.font);
    // The context as it was after the name, whatever happens while it is
    // written (its font deselected before the font goes).
    struct PutBack {
      CDC* dc;
      int saved;
      ~PutBack() { dc->RestoreDC(saved); }
    } putBack{dc, dc->SaveDC()};
    // Where the context's frame has been put back since, it is set up again
    // for the name: its points are in the frame's units, inside its clip.
    if (dc->GetMapMode() != w.mapMode || dc->GetWindowOrg() != w.windowOrg || dc->GetViewportOrg() != w.viewportOrg ||
        dc->GetWindowExt() != w.windowExt || dc->GetViewportExt() != w.viewportExt || dc->HasClip() != w.clipped ||
        (w.clipped && dc->GetClipDeviceRect() != w.clip)) {
      dc->SetMapMode(w.mapMode);
      dc->SetWindowOrg(w.windowOrg.x, w.windowOrg.y);
      dc->SetWindowExt(w.windowExt.cx, w.windowExt.cy);
      dc->SetViewportOrg(w.viewportOrg.x, w.viewportOrg.y);
      dc->SetViewportExt(w.viewportExt.cx, w.viewportExt.cy);
      dc->SelectClipRgn(nullptr);
      if (w.clipped) {
        CRect clip = w.clip;
        dc->DPtoLP(&clip);
        dc->IntersectClipRect(&clip);
      }
    }
    dc->SelectObject(&font);
    dc->SetTextColor(w.colour);
    dc->SetTextAlign(w.align);
    dc->SetBkMode(w.bkMode);
    WriteWithin(dc, w.at, w.text, w.yUp, w.region);
  }
}
