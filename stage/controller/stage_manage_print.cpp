// CStageManage: the print and Word selection and the reports of the selected
// stage for the printer and for Word.
#include <algorithm>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/print_case_guard.h"
#include "stage/word/stage_print_word.h"
#include "stage/controller/stage_messages.h"
#include "stage/output/insatu_dlg.h"

namespace {
// The figure frames of a printed page that take the fa-μ chart.
const char* const kFaMuFrame = "のり面工の低減係数";
}  // namespace

class CStageManage::DialogPrintMark : public ResultWindowMark {
 public:
  DialogPrintMark(const CStageManage& manage, int stage)
      : ResultWindowMark(stage == 4 && manage.Stage4() && manage.Stage4()->IsManualDlgOpen()) {}
};

int CStageManage::ShowPrintDlg(int preview) {
  const DialogPrintMark mark(*this, m_nStage);
  CInsatuDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.SetStageManage(this);
  dlg.SetPreview(preview);
  if (dlg.DoModal() != IDOK) return 0;
  SetPrnStages(dlg.GetSelectStages(), dlg.GetSelectStage());
  m_bPrnWord = false;
  return 1;
}

int CStageManage::ShowWordDlg() {
  const DialogPrintMark mark(*this, m_nStage);
  CWordDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.SetStageManage(this);
  if (dlg.DoModal() != IDOK) return 0;
  SetPrnStages(dlg.GetSelectStages(), dlg.GetSelectStage());
  m_bPrnWord = true;
  return 1;
}

void CStageManage::SetPrnStage(int stage) {
  m_nPrnStage = stage;
  m_prnStages.clear();
  if (stage >= 0 && stage < kStages) m_prnStages.push_back(stage);
}

void CStageManage::SetPrnStages(const std::vector<int>& stages, int shown) {
  m_prnStages.clear();
  for (int s : stages)
    if (s >= 0 && s < kStages) m_prnStages.push_back(s);
  m_nPrnStage = shown;
  if (std::find(m_prnStages.begin(), m_prnStages.end(), shown) == m_prnStages.end())
    m_nPrnStage = m_prnStages.empty() ? -1 : m_prnStages.front();
}

void CStageManage::RebuildDecidedIntervals() {
  if (!m_pCase) return;
  if (CHokyoPattern* pattern = m_pCase->GetHkPattern(3)) pattern->MakeHkKukanAll(m_pCase);
}

CStageBase* CStageManage::PrintedStage() const { return GetStageObject(m_nPrnStage); }

int CStageManage::StageOfPage(int page) const {
  int stage = m_nPrnStage;
  for (const auto& [first, s] : m_printedPages)
    if (page >= first) stage = s;
  return stage;
}

void CStageManage::SetInsatu(CInsAll3* insAll) {
  if (!insAll) return;
  const int current = m_nStage;
  m_printedPages.clear();
  m_pPrintJob = insAll;
  RebuildDecidedIntervals();
  insAll->SetPrintPageNum(m_bCommonPrnFlag[1]);
  if (std::none_of(m_prnStages.begin(), m_prnStages.end(), [this](int s) { return GetStageObject(s) != nullptr; })) return;
  CWaitCursor wait;
  for (int stage : m_prnStages) {
    CStageBase* printed = GetStageObject(stage);
    if (!printed) continue;
    // A report that is not the first starts on a page of its own (SetStart).
    m_printedPages.emplace_back(insAll->GetPageCount() + 1, stage);
    insAll->SetSpace(0, 0);
    PutStage(stage);
    printed->SetInsAll(insAll);
    // The chapters move the case's current and representative slips.
    CPrintCaseGuard guard(m_pCase);
    const DialogPrintMark mark(*this, stage);
    printed->SetInsatu();
  }
  PutStage(current);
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
  // A document for each printed stage, in stage order; a refused, failed,
  // cancelled or stopped one ends the output (a cancel asks for no later
  // document, and those written before it stay as written).
  int result = 0;
  for (int stage : m_prnStages) {
    if (!GetStageObject(stage)) continue;
    PutStage(stage);
    {
      // The chapters move the case's current and representative slips, as
      // those of the printed report do.
      CPrintCaseGuard guard(pCase);
      const DialogPrintMark mark(*this, stage);
      result = m_pWord->WordStart(stage, 0, 0);
    }
    if (result <= 0) break;
  }
  PutStage(current);
  return result;
}

void CStageManage::DrawPrintPict(CDC* dc, ViewInf* view) {
  // The page being drawn is the current page of the job the reports filled.
  const int stage = m_pPrintJob ? StageOfPage(m_pPrintJob->GetCurrentPage()) : m_nPrnStage;
  CStageBase* printed = GetStageObject(stage);
  if (!printed) return;
  const int current = m_nStage;
  PutStage(stage);
  const DialogPrintMark mark(*this, stage);
  printed->DrawPrintPict(dc, view);
  PutStage(current);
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
