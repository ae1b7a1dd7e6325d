/*
 * Builds the five stage objects and routes work to them: case binding and the slice flag go to all
 * five, while commands, drawing and mouse input go to the one m_nStage selects. That lookup runs
 * through GetStageObject, and a number outside 0 to 4 ends in no action or a fixed return value.
 * SetStage and SetComid change the number through PutStage, which also has the bound case refit
 * its shapes. The print selection is static, so every controller reads and writes the same one,
 * and the accessors of its tables check their indexes.
 */
#include "stage/controller/stage_manage.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/case/view_labels.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_messages.h"
#include "stage/word/stage_print_word.h"

int CStageManage::m_bPrnForm[kStages][kPrnItems] = {};
// Entries 5 to 9 have no initializer and start at 0.
int CStageManage::m_bCommonPrnFlag[kCommonFlags] = {0, 0, 0, 0, 2};
int CStageManage::m_nPrnZai[3] = {};
int CStageManage::m_bPrnSiteiZai[3] = {};
int CStageManage::m_nPrnWordBoltHan[2] = {};
int CStageManage::m_nPrnStage = -1;
std::vector<int> CStageManage::m_prnStages;
int CStageManage::m_printStartID = -1;
int CStageManage::m_printEndID = -1;
CString CStageManage::m_strPrnTitle = "切土補強土工法";
bool CStageManage::m_bPrnWord = false;
int CStageManage::m_bPrnFromDlg = 0;

namespace {
// N comes from the table itself, so the bound follows its declaration. The sign is tested before
// the cast, because -1 as size_t would be a huge number.
template <size_t N>
void SetAt(int (&table)[N], int i, int value) {
  if (i >= 0 && static_cast<size_t>(i) < N) table[i] = value;
}
template <size_t N>
int GetAt(const int (&table)[N], int i) {
  return i >= 0 && static_cast<size_t>(i) < N ? table[i] : 0;
}
constexpr int kNonFrame = 6;
}  // namespace

// The slot order is fixed: Stage0() to Stage4() cast each slot to its class without a check. Flag
// 4 is static, so making a controller sets it for the documents already open as well.
CStageManage::CStageManage() : m_pWord(std::make_unique<CStagePrintWord>()) {
  m_stages[0] = std::make_unique<CStage0>();
  m_stages[1] = std::make_unique<CStage1>();
  m_stages[2] = std::make_unique<CStage2>();
  m_stages[3] = std::make_unique<CStage3>();
  m_stages[4] = std::make_unique<CStage4>();
  // Every new document prints the normal and the earthquake model.
  m_bCommonPrnFlag[4] = 2;
}

// Defaulted here and not in the header, where the stage classes are only declared: unique_ptr
// needs the complete types to delete them.
CStageManage::~CStageManage() = default;

void CStageManage::SetCasePtr(CCase* pCase) {
  // The windows over the case bound before are that case's.
  if (pCase != m_pCase) CloseCaseWindows();
  // Runs for the same case too, which hands the pointer out again but leaves the windows open.
  for (auto& stage : m_stages) stage->SetCasePtr(pCase);
  m_pCase = pCase;
}

void CStageManage::CloseCaseWindows() {
  for (auto& stage : m_stages) stage->CloseCaseWindows();
}

// Closes windows only; m_pCase keeps its value until the next SetCasePtr.
void CStageManage::LetGoOf(CCase* c) {
  if (c && c == m_pCase) CloseCaseWindows();
}

void CStageManage::LetGoOfPart(CCase* c, const CaseLoss& loss) {
  if (!c || c != m_pCase) return;
  for (auto& stage : m_stages) stage->LetGoOfCasePart(loss);
}

// A null active case differs from the bound one, so it closes the windows too.
void CStageManage::CaseActivated(CCase* active) {
  if (!m_pCase || active == m_pCase) return;
  for (auto& stage : m_stages) stage->CloseOnCaseSwitch();
}

// The number is stored unchecked, and before the refit, so code reached from FitLentShapes already
// sees the new stage.
void CStageManage::PutStage(int stage) {
  m_nStage = stage;
  if (m_pCase) m_pCase->FitLentShapes();
}

void CStageManage::SetKikaku(CKikaku* kikaku) {
  m_stages[0]->SetKikaku(kikaku);
  m_stages[2]->SetKikaku(kikaku);
  m_stages[3]->SetKikaku(kikaku);
}

void CStageManage::SetParts(CPartsPeculiar* parts) {
  Stage2()->SetParts(parts);
  Stage3()->SetParts(parts);
}

void CStageManage::SetKyoudoArray(CKyoudoArray* kyoudo) { Stage1()->SetKyoudoArray(kyoudo); }

CStageBase* CStageManage::GetStageObject(int stage) const {
  if (stage < 0 || stage >= kStages) return nullptr;
  return m_stages[static_cast<size_t>(stage)].get();
}

// The static casts hold only while the constructor fills each slot with the matching class.
CStage0* CStageManage::Stage0() const { return static_cast<CStage0*>(m_stages[0].get()); }
CStage1* CStageManage::Stage1() const { return static_cast<CStage1*>(m_stages[1].get()); }
CStage2* CStageManage::Stage2() const { return static_cast<CStage2*>(m_stages[2].get()); }
CStage3* CStageManage::Stage3() const { return static_cast<CStage3*>(m_stages[3].get()); }
CStage4* CStageManage::Stage4() const { return static_cast<CStage4*>(m_stages[4].get()); }

int CStageManage::DoCommand(ViewInf*) {
  CStageBase* stage = GetStageObject(m_nStage);
  return stage ? stage->DoCommand(m_nComid) : 0;
}

void CStageManage::Draw(ViewInf* view, const std::function<void(const CViewLabels&)>& keep) {
  // The labels of one drawing keep clear of each other.
  CViewLabelScope labels(view);
  CStageBase* stage = GetStageObject(m_nStage);
  if (!stage) return;
  // Without keep, or for a stage that does not separate its mark, one pass draws everything.
  if (!keep || !stage->DrawsMarkAlone()) {
    stage->Draw(view);
    return;
  }
  stage->DrawUnderMark(view);
  // The waiting labels are written before keep is called, so what it receives holds the labels
  // under the mark and none of the mark's own.
  WriteViewLabelsWaiting(view->m_pDC);
  if (const CViewLabels* under = labels.Labels()) keep(*under);
  stage->DrawMark(view);
}

bool CStageManage::DrawsMarkAlone() const {
  const CStageBase* stage = GetStageObject(m_nStage);
  return stage && stage->DrawsMarkAlone();
}

void CStageManage::DrawMark(ViewInf* view, const CViewLabels& under) {
  // Starting the scope from the labels under the mark makes the new ones avoid text that is not
  // drawn again here.
  CViewLabelScope labels(view, under);
  if (CStageBase* stage = GetStageObject(m_nStage)) stage->DrawMark(view);
}

void CStageManage::OnLButtonDown(ViewInf* view, CDPoint* point) {
  if (CStageBase* stage = GetStageObject(m_nStage)) stage->OnLButtonDown(view, point);
}

void CStageManage::OnLButtonUp(ViewInf* view, CDPoint* point) {
  if (CStageBase* stage = GetStageObject(m_nStage)) stage->OnLButtonUp(view, point);
}

void CStageManage::OnMouseMove(ViewInf* view, CDPoint* point) {
  if (CStageBase* stage = GetStageObject(m_nStage)) stage->OnMouseMove(view, point);
}

void CStageManage::OnLButtonDblClk(ViewInf* view, CDPoint* point) {
  if (CStageBase* stage = GetStageObject(m_nStage)) stage->OnLButtonDblClk(view, point);
}

// Without a current stage the answer is 1, unlike DoCommand and CanPrint, which give 0.
int CStageManage::OnUseDragScroll() {
  CStageBase* stage = GetStageObject(m_nStage);
  return stage ? stage->OnUseDragScroll() : 1;
}

void CStageManage::SetSliceInfoFlag(int flag) {
  for (auto& stage : m_stages) stage->SetPrintSlice(flag);
}

int CStageManage::CanPrint(int stage, int item) {
  CStageBase* object = GetStageObject(stage);
  return object ? object->CanPrint(item) : 0;
}

void CStageManage::ShowCalcCondDlg() {
  if (cond::RunCalcCondDlg() == IDOK) stage::SendRedraw();
}

void CStageManage::DirectCommand(unsigned code) {
  switch (code) {
    case UM_OPEN_LEN_DLG: Stage2()->CommandDirect_OpenLenDlg(); break;
    case UM_CLOSE_LEN_DLG: Stage2()->CommandDirect_CloseLenDlg(); break;
    case UM_OPEN_FIXGROUND_DLG: Stage2()->CommandDirect_OpenFixGroundDlg(); break;
    case UM_CLOSE_FIXGROUND_DLG: Stage2()->CommandDirect_CloseFixGroundDlg(); break;
    case UM_OPEN_RFJOUKEN_DLG: Stage2()->CommandDirect_OpenRfJoukenDlg(); break;
    case UM_CLOSE_RFJOUKEN_DLG: Stage2()->CommandDirect_CloseRfJoukenDlg(); break;
    case UM_CLOSE_MANUAL_DLG: Stage4()->CommandDirect_CloseManualDlg(); break;
    // The one code handled here and not by a stage; the range it clears is static and so shared by
    // all documents.
    case UM_RESET_PRINT_RANGE: m_printStartID = m_printEndID = -1; break;
    default: break;
  }
}

// A null case counts as needing every stage.
bool CStageManage::IsStageNeeded(const CCase* pCase, int stage) {
  return !(pCase && pCase->GetKohoType() == kNonFrame && (stage == 3 || stage == 4));
}

bool CStageManage::CheckStageNeeded(const CCase* pCase, int stage) {
  if (IsStageNeeded(pCase, stage)) return true;
  // pCase is not null here, since IsStageNeeded returns true for null.
  AfxMessageBox(pCase->GetKohoName() + "では必要ありません。", MB_OK);
  return false;
}

void CStageManage::SetPrnForm(int stage, int item, int value) {
  // The stage is checked before it picks a row, as SetAt guards only the item: stage 5 stores
  // nothing, and neither does item 21 of stage 0.
  if (stage >= 0 && stage < kStages) SetAt(m_bPrnForm[stage], item, value);
}

int CStageManage::GetPrnForm(int stage, int item) {
  return stage >= 0 && stage < kStages ? GetAt(m_bPrnForm[stage], item) : 0;
}

void CStageManage::SetPrnZai(int i, int value) { SetAt(m_nPrnZai, i, value); }
int CStageManage::GetPrnZai(int i) { return GetAt(m_nPrnZai, i); }
void CStageManage::SetPrnSiteiZai(int i, int value) { SetAt(m_bPrnSiteiZai, i, value); }
int CStageManage::GetPrnSiteiZai(int i) { return GetAt(m_bPrnSiteiZai, i); }
// With ten flags, index 9 is the last one stored; index 10 is ignored here and reads as 0 below.
void CStageManage::SetCommonPrnFlag(int i, int value) { SetAt(m_bCommonPrnFlag, i, value); }
int CStageManage::GetCommonPrnFlag(int i) { return GetAt(m_bCommonPrnFlag, i); }
void CStageManage::SetPrnWordBoltHan(int i, int value) { SetAt(m_nPrnWordBoltHan, i, value); }
int CStageManage::GetPrnWordBoltHan(int i) { return GetAt(m_nPrnWordBoltHan, i); }

void CStageManage::ResetPrintSettings() {
  for (auto& row : m_bPrnForm) std::fill(std::begin(row), std::end(row), 0);
  std::fill(std::begin(m_bCommonPrnFlag), std::end(m_bCommonPrnFlag), 0);
  // Must follow the fill, which has just cleared this entry too.
  m_bCommonPrnFlag[4] = 2;
  std::fill(std::begin(m_nPrnZai), std::end(m_nPrnZai), 0);
  std::fill(std::begin(m_bPrnSiteiZai), std::end(m_bPrnSiteiZai), 0);
  std::fill(std::begin(m_nPrnWordBoltHan), std::end(m_nPrnWordBoltHan), 0);
  // -1 stands for no printed stage and no page range, since 0 is a valid stage number.
  m_nPrnStage = m_printStartID = m_printEndID = -1;
  m_prnStages.clear();
  m_strPrnTitle = "切土補強土工法";
  m_bPrnWord = false;
  m_bPrnFromDlg = 0;
}
