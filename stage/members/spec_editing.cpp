/*
 * Hands the grid's first ticked row to a modal catalogue editor; with no row ticked, both kind and
 * material go in empty.
 */
#include "stage/members/spec_editing.h"

#include "stage/members/kikaku_dlg.h"
#include "stage/members/spec_grid.h"

namespace members {
bool EditSpecCatalogue(const SpecGrid& spec, CKikaku* kikaku, CStg2Engine* engine) {
  CString kind, material;
  spec.FirstTicked(&kind, &material);
  CStage2_KikakuDlg dlg;
  dlg.GetKikakuPointer(kikaku, kind, material);
  dlg.GetStg2EngPointer(engine);
  dlg.DoModal();
  return dlg.m_bKikakuUpdated;
}
}  // namespace members
