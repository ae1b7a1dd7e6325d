// CStg1Engine: drawing the stage-1 figure (search mesh and lines, listed
// results, registered slip surfaces A, B and C with their labels).
#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dc.h"

void CStg1Engine::Draw(ViewInf* view, int mode) {
  if (view == nullptr || Repeat == 0) return;
  if (EnkoShow) {
    EnkoEngine->Draw(view, true, true);
    return;
  }
  if (GyakuShow) {
    GyakuEngine->Draw(view, true, true);
    return;
  }
  EnkoEngine->DrawMesh(view);
  if (!view->IsPrinting() && !view->IsWord()) EnkoEngine->DrawSen(view);
  DrawEnkoAll(view);
  DrawEnkoABC(view, -1, mode == 1);
}

void CStg1Engine::DrawEnkoAll(ViewInf* view) {
  if (view == nullptr) return;
  const CRepKey* key = EnkoEngine->GetRepKey();
  if (key != nullptr && key->m_bDrawListed) EnkoEngine->DrawRepAll(view);
}

void CStg1Engine::DrawEnkoABC(ViewInf* view, int slot, bool labels) {
  if (view == nullptr || view->m_pDC == nullptr) return;
  CDC* dc = view->m_pDC;
  const int f = view->GetFontMultiple();
  CFont font;
  font.CreateFont(16 * f, 8 * f, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->GetTextAlign();
  dc->SetTextColor(RGB(255, 0, 0));
  // The label sits below its anchor on the screen (y down) and on paper (y up).
  const int s = view->m_bPrint ? -1 : 1;
  static const char* const kLabels[kSlots] = {"A", "B", "C"};

  CPoint previous;
  bool hasPrevious = false;
  int n = 0;  // labels already drawn on the previous device point
  for (int k = 0; k < kSlots; ++k) {
    if (slot != -1 && slot != k) continue;
    CSpSuberi* surface = EnkoABC[k];
    if (surface == nullptr) continue;
    surface->Draw(view, 0, -1, -1, 1);
    // A surface of fewer than two vertices has no anchor for its label.
    if (!labels || surface->GetSize() < 2) continue;
    dc->SetTextAlign(surface->IsRightUpper() ? TA_LEFT : TA_RIGHT);
    const CDPoint anchor = IsRepeatLine() ? surface->MiddleX() : *surface->GetAt(1);
    const CPoint p = view->LPtoDP(&anchor);
    if (hasPrevious && p == previous) {
      ++n;
      dc->TextOut(p.x + 10 * f * n, p.y + 5 * f * s, kLabels[k]);
    } else {
      n = 0;
      dc->TextOut(p.x, p.y + 5 * f * s, kLabels[k]);
    }
    previous = p;
    hasPrevious = true;
  }

  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
  dc->SetTextColor(RGB(0, 0, 0));
}

void CStg1Engine::DrawEnkoSelect(ViewInf* view, int index) {
  if (view != nullptr) EnkoEngine->DrawRepSelect(view, index);
}

void CStg1Engine::DrawGyakuSelect(ViewInf* view, int index) {
  if (view != nullptr) GyakuEngine->DrawRepSelect(view, index);
}

void CStg1Engine::DrawGyakuShow(ViewInf*) {}
