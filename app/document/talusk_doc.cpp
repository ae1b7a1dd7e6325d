/*
 * Ties one design case to its stage controller, runs the two settings commands and passes project
 * opening and saving on to the application object. BindCase comes first: without a case
 * GetCaseSlot gives -1 and OnSetKyoudo does nothing.
 */
#include "app/document/talusk_doc.h"

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/result_inputs.h"
#include "input/settings/show_grid_dlg.h"
#include "input/shapes/base_dlg.h"
#include "input/strength/reserved_cfai_dlg.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

CTaluskDoc::CTaluskDoc() : m_pStageManage(std::make_unique<CStageManage>()) {
  m_pStageManage->SetKikaku(g_pKikaku);
  // The controller gets the addresses of the application's own lists, and this class hands them
  // over nowhere else.
  if (CTaluskApp* app = CTaluskApp::Instance()) {
    m_pStageManage->SetKyoudoArray(&app->GetKyoudoArray());
    m_pStageManage->SetParts(&app->GetParts());
  }
}

CTaluskDoc::~CTaluskDoc() = default;

void CTaluskDoc::BindCase(CCase* pCase) {
  m_pCase = pCase;
  m_pStageManage->SetCasePtr(pCase);
  // The case gets a pointer, not a number, so it follows later stage changes. A null pCase just
  // clears the binding.
  if (pCase) pCase->AttachCurStage(m_pStageManage->GetStagenumPtr());
}

int CTaluskDoc::GetCaseSlot() const {
  CTaluskApp* app = CTaluskApp::Instance();
  if (!app || !m_pCase) return -1;
  return app->GetCaseArray().FindMatchPtr(m_pCase);
}

bool CTaluskDoc::IsActiveCase() const {
  CTaluskApp* app = CTaluskApp::Instance();
  const int slot = GetCaseSlot();
  // The check on slot keeps an unbound document's -1 from ever counting as active.
  return app && slot >= 0 && slot == app->GetCaseArray().GetActiveCaseId();
}

BOOL CTaluskDoc::OnNewDocument() { return TRUE; }

BOOL CTaluskDoc::OnOpenDocument(const CString& path) {
  CTaluskApp* app = CTaluskApp::Instance();
  if (!app) return FALSE;
  return app->OpenProjectPath(path) ? TRUE : FALSE;
}

BOOL CTaluskDoc::OnSaveDocument(const CString& path) {
  CTaluskApp* app = CTaluskApp::Instance();
  if (!app) return FALSE;
  return app->WriteProjectFile(path) ? TRUE : FALSE;
}

CString CTaluskDoc::GetPathName() const { return g_strProjectPath; }

// The two specified strength pairs of the case; the view is redrawn after OK
// and, when a pair changed, the results are asked about.
void CTaluskDoc::OnSetKyoudo() {
  if (!m_pCase) return;
  CReserevedCFaiDlg dlg;
  dlg.SetCF(m_pCase->GetFixCF(0), m_pCase->GetFixCF(1));
  dlg.SetCaseName(m_pCase->GetName());
  if (dlg.DoModal() != IDOK) return;
  Ccf pairs[2];
  dlg.GetCF(&pairs[0], &pairs[1]);
  bool changed = false;
  for (int i = 0; i < 2; ++i) {
    Ccf* stored = m_pCase->GetFixCF(i);
    // Compared before the stored pair is overwritten. Once changed is true the comparison is
    // skipped but the copy still runs: if C of pair 0 goes from 10 to 12, pair 1 is stored without
    // being compared.
    changed = changed || stored->C != pairs[i].C || stored->Fai != pairs[i].Fai;
    *stored = pairs[i];
  }
  inp::RedrawView();
  // Slip segments and cracks of the specified kinds were calculated with the old pairs.
  if (changed) AskClearResultsAfterChange(*m_pCase, "指定強度");
}

// The drawing area and grid of the active case; the view is redrawn after OK.
void CTaluskDoc::OnSetGrid() {
  CTaluskApp* app = CTaluskApp::Instance();
  // The array's active case is taken even when this document holds another one; m_pCase serves
  // only without an application object.
  CCase* c = app ? app->GetCaseArray().GetActiveCasePtr() : m_pCase;
  CShowGridDlg dlg(AfxGetMainWnd());
  dlg.SetData(c);
  if (dlg.DoModal() == IDOK) inp::RedrawView();
}

// TRUE means the id belongs to the document, even when its dialog was cancelled.
BOOL CTaluskDoc::OnCmdMsg(UINT id) {
  switch (id) {
    case ID_SET_KYOUDO:
      OnSetKyoudo();
      return TRUE;
    case ID_SET_GRID:
      OnSetGrid();
      return TRUE;
    default:
      return FALSE;
  }
}
