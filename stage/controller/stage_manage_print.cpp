// CStageManage: the print and Word selection and the reports of the selected
// stage for the printer and for Word.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/print_case_guard.h"
#include "stage/word/stage_print_word.h"
#include "stage/controller/stage_messages.h"
#include "stage/output/insatu_dlg.h"

namespace {
// The figure frames of a printed page that take the fa-μ chart.
const char* const kFaMuFrame = "のり面工の低減係数";
}  // namespace

int CStageManage::ShowPrintDlg(int preview) {
  CInsatuDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.SetStageManage(this);
  dlg.SetPreview(preview);
  if (dlg.DoModal() != IDOK) return 0;
  m_nPrnStage = dlg.GetSelectStage();
  m_bPrnWord = false;
  return 1;
}

int CStageManage::ShowWordDlg() {
  CWordDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.SetStageManage(this);
  if (dlg.DoModal() != IDOK) return 0;
  m_nPrnStage = dlg.GetSelectStage();
  m_bPrnWord = true;
  return 1;
}

void CStageManage::RebuildDecidedIntervals() {
  if (!m_pCase) return;
  if (CHokyoPattern* pattern = m_pCase->GetHkPattern(3)) pattern->MakeHkKukanAll(m_pCase);
}

CStageBase* CStageManage::PrintedStage() const { return GetStageObject(m_nPrnStage); }

void CStageManage::SetInsatu(CInsAll3* insAll) {
  if (!insAll) return;
  const int current = m_nStage;
  RebuildDecidedIntervals();
  insAll->SetPrintPageNum(m_bCommonPrnFlag[1]);
  CStageBase* printed = PrintedStage();
  if (!printed) return;
  CWaitCursor wait;
  insAll->SetSpace(0, 0);
  m_nStage = m_nPrnStage;
  printed->SetInsAll(insAll);
  {
    // The chapters move the case's current and representative slips.
    CPrintCaseGuard guard(m_pCase);
    printed->SetInsatu();
  }
  m_nStage = current;
}

int CStageManage::SetInsatuWord(CCase* pCase, ViewInf* view, const CString& path, int type, int flag) {
  const int current = m_nStage;
  RebuildDecidedIntervals();
  m_pWord->SetCase(pCase);
  m_pWord->SetStage(Stage0(), Stage1(), Stage2(), Stage3(), Stage4());
  m_pWord->SetViewInf(view);
  m_pWord->SetPath(path);
  switch (type) {
    case 1: case 2: case 3: case 4: return m_pWord->WordStart(current, type, 0);
    case 5: case 6: return m_pWord->WordStart(current, type, flag);
    default: break;
  }
  if (!PrintedStage()) return 0;
  m_nStage = m_nPrnStage;
  int result = 0;
  {
    // The chapters move the case's current and representative slips, as
    // those of the printed report do.
    CPrintCaseGuard guard(pCase);
    result = m_pWord->WordStart(m_nPrnStage, 0, 0);
  }
  m_nStage = current;
  return result;
}

void CStageManage::DrawPrintPict(CDC* dc, ViewInf* view) {
  CStageBase* printed = PrintedStage();
  if (!printed) return;
  const int current = m_nStage;
  m_nStage = m_nPrnStage;
  printed->DrawPrintPict(dc, view);
  m_nStage = current;
}

void CStageManage::DrawPrintPictOnlyStage2(CDC* dc, ViewInf*, CInsAll3* insAll) {
  if (!insAll) return;
  const size_t frames = insAll->GetGraphList().size();
  for (size_t i = 0; i < frames; ++i) {
    // The list is read anew: drawing may not keep a reference into it.
    const CInsGraphItem frame = insAll->GetGraphList()[i];
    CCalcFaMu* chart = Stage2()->GetFaMuPointer();
    if (frame.name == kFaMuFrame && chart) {
      chart->SetDrawRect(frame.rect);
      Stage2()->FaMuDraw(insAll->GetGraphDC(dc, static_cast<int>(i)));
    }
    insAll->DeleteGraphDC();
  }
}

void CStageManage::MUPrint(CInsAll3* insAll) { Stage2()->FaMuPrint(insAll); }

void CStageManage::PrintWakuKaju(CInsAll3* insAll) { Stage1()->PrintWakuKaju(insAll); }
