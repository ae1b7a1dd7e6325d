// CStg1Engine: drawing the stage-1 figure (search mesh and lines, listed
// results, registered slip surfaces A, B and C with their labels).
#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/search_drawn_area.h"
#include "core/stages/slip_labels.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dc.h"

void CStg1Engine::Draw(ViewInf* view, int mode) {
  if (!DrawsMarkAlone()) {
    DrawUnderMark(view, mode);
    return;
  }
  // The marked result of the open dialog lies under the search's values as
  // well (the window draws it alone over its kept picture).
  CRepValueGather values((EnkoShow ? EnkoEngine : GyakuEngine)->GetRepKey());
  DrawUnderMark(view, mode);
  DrawMark(view);
  values.Write(view);
}

void CStg1Engine::DrawMark(ViewInf* view) {
  if (view == nullptr || !DrawsMarkAlone()) return;
  if (EnkoShow) EnkoEngine->DrawRepSelect(view, -1);
  else GyakuEngine->DrawRepSelect(view, -1);
}

void CStg1Engine::DrawUnderMark(ViewInf* view, int mode) {
  if (view == nullptr || Repeat == 0) return;
  if (EnkoShow || GyakuShow) {
    CRepEngine* shown = EnkoShow ? EnkoEngine.get() : GyakuEngine.get();
    CRepValueGather values(shown->GetRepKey());
    shown->DrawUnderSelect(view, true, true);
    values.Write(view);
    return;
  }
  // The search's values over the surfaces drawn with it (the radii of slip
  // A ran through the values round its centre), the letters over them.
  CRepValueGather values(EnkoEngine->GetRepKey());
  // The letters keep off the grid's cells and values as off other labels,
  // on the screen (where the window zoomed in shows cells larger than a
  // letter) as on paper and in the pictures: one rule for every medium.
  TellSearchDrawnArea(view, EnkoEngine.get());
  EnkoEngine->DrawMesh(view);
  if (!view->IsPrinting() && !view->IsWord()) EnkoEngine->DrawSen(view);
  DrawEnkoAll(view);
  DrawEnkoABC(view, -1, false);
  values.Write(view);
  if (mode == 1) WriteEnkoLabels(view, -1);
}

void CStg1Engine::DrawEnkoAll(ViewInf* view) {
  if (view == nullptr) return;
  const CRepKey* key = EnkoEngine->GetRepKey();
  if (key != nullptr && key->m_bDrawListed) EnkoEngine->DrawRepAll(view);
}

void CStg1Engine::DrawEnkoABC(ViewInf* view, int slot, bool labels) {
  if (view == nullptr || view->m_pDC == nullptr) return;
  for (int k = 0; k < kSlots; ++k)
    if ((slot == -1 || slot == k) && EnkoABC[k] != nullptr) EnkoABC[k]->Draw(view, 0, -1, -1, 1);
  if (labels) WriteEnkoLabels(view, slot);
}

void CStg1Engine::WriteEnkoLabels(ViewInf* view, int slot) {
  if (view == nullptr || view->m_pDC == nullptr) return;
  static const char* const kLabels[kSlots] = {"A", "B", "C"};
  // The letters after every surface, so that each keeps clear of them all.
  CSlipLabelWriter writer(view);
  for (int k = 0; k < kSlots; ++k)
    if ((slot == -1 || slot == k) && EnkoABC[k] != nullptr) writer.Write(EnkoABC[k], kLabels[k], IsRepeatLine());
  writer.WriteLetters();
}

void CStg1Engine::DrawEnkoSelect(ViewInf* view, int index) {
  if (view != nullptr) EnkoEngine->DrawRepSelect(view, index);
}

void CStg1Engine::DrawGyakuSelect(ViewInf* view, int index) {
  if (view != nullptr) GyakuEngine->DrawRepSelect(view, index);
}

void CStg1Engine::DrawGyakuShow(ViewInf*) {}
