#include "stage/controller/stage2.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/main_messages.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/kekka_dlg.h"
#include "stage/results/syousai_dlg.h"
#include "stage/results/syousai_nnf_dlg.h"

namespace {
constexpr int kNonFrame = 6;
constexpr int kLastKoho = 14;

void NoFacingDesign(CCase* pCase) { AfxMessageBox(pCase->GetKohoName() + "はのり面工の設計を行いません。"); }
}  // namespace

CStage2::~CStage2() { delete m_pFaMu; }

void CStage2::MakeFaMu() {
  if (!m_pFaMu) m_pFaMu = new CCalcFaMu;
}

void CStage2::ResetFaMu() {
  delete m_pFaMu;
  m_pFaMu = nullptr;
}

void CStage2::FaMuDraw(CDC* dc) {
  if (m_pFaMu) m_pFaMu->Draw(dc);
}

void CStage2::FaMuPrint(CInsAll3*) {
  // The fa-μ chapter of the printed reports is not in the program yet.
  NotBuiltYet("のり面工の低減係数の印刷");
}

int CStage2::DoCommand(int command) {
  if (command < 0 || command > 9) return 0;
  if (!m_pCase) return 1;
  switch (command) {
    case 0: Command200(); break;
    case 1: Command2_Jouken(); break;
    case 2: Command2_Area(); break;
    case 3: Command2_Haiti(); break;
    case 4: Command2_Len(); break;
    case 5: Command2_NoriJouken(); break;
    case 6: Command2_Keisan(); break;
    case 7: Command2_Kekka(); break;
    case 8: Command2_Syousai(); break;
    case 9: Command2_NoriSyousai(); break;
  }
  return 1;
}

void CStage2::Draw(ViewInf* view) {
  if (!m_pCase) return;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  if (stg1->IsRepeat()) {
    for (int i = 0; i < 3; ++i) {
      if (CSpSuberi* surface = stg1->GetEnkoABC(i)) surface->Draw(view, 0, -1, -1, 1);
    }
    const int type = m_pCase->GetKohoType();
    if (type != kNonFrame && type != 9) DrawABC(view);
  }
  // The spec-and-conditions and slope-area windows, which draw their own
  // picture instead, are not in the program yet.
  m_pCase->GetStg2EnginePtr()->Draw(view, m_bNoriCheck);
  if (!m_bKekkaOpen) {
    if (CHokyoPattern* pattern = m_pCase->GetHkPattern(3)) pattern->Draw(view, m_pCase, true, true);
  }
  if (m_pCase->GetTypeFixGround() == 1 && view && view->m_pDC && !view->m_bPrint) {
    CPen pen(PS_SOLID, 1, RGB(128, 0, 255));
    CPen* old = view->m_pDC->SelectObject(&pen);
    CShape* fixGround = m_pCase->GetFixGround();
    if (m_bFixGroundOpen)
      fixGround->Draw(view, 1, m_nFixGroundPoint, m_nFixGroundPoint, 1);
    else
      fixGround->DrawSimpleShape(view);
    view->m_pDC->SelectObject(old);
  }
}

int CStage2::Command200() {
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  stg2->CalcLoop(m_pVif, m_pCase, m_pKikaku, m_pParts);
  stg2->SetSelectResult(0);
  stage::SendMain(WM_COMMAND, ID_REDRAW_CASE, 0);
  return 1;
}

int CStage2::SteelTypeOfRange0() const {
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  if (stg2->GetKikakuHaniSize() <= 0 || !m_pKikaku) return -1;
  CKikakuHani* range = stg2->GetKikakuHani(0);
  if (!range) return -1;
  return m_pKikaku->GetKouzaiType(range->GetSyubetu(), range->GetZaisitu(), range->GetYobikei1());
}

int CStage2::Command2_Jouken() {
  int before = SteelTypeOfRange0();
  int type = m_pCase->GetKohoType();
  if (type == 0) {
    stage::SendMain(UM_OPEN_RFJOUKEN_DLG, 0, 0);
  } else if (type >= 0 && type <= kLastKoho) {
    // Dialog 11346 for the non-frame method, 11325 for the others.
    stage::PendingDialog("補強材の規格と条件");
  }
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  if (stg2->GetKikakuHaniSize() > 0) {
    int after = SteelTypeOfRange0();
    if (after != before) m_pCase->GetEstyManager()->SetKouzaiTypeJouken(after);
    if (type == 4 && stg2->GetKikakuHani(0))
      m_pCase->GetEstyManager()->SetKouzaiSR(stg2->GetKikakuHani(0)->GetZaisitu());
  }
  return 1;
}

int CStage2::Command2_Area() {
  if (m_bAreaOpen) return 0;
  // Dialog 11415 for the SERAC method, 11050 for the others.
  stage::PendingDialog("補強する範囲");
  return 1;
}

int CStage2::Command2_Haiti() {
  // The method's own dialog: 11231 (types 0-2, 4, 5, 7, 9), 11413 (3), 11254 (6),
  // 11397 (8), 11450 (10), 11464 (11), 11506 (12), 11516 (13), 13025 (14).
  const int type = m_pCase->GetKohoType();
  if (type < 0 || type > kLastKoho) return 0;
  return stage::PendingDialog("配置条件");
}

int CStage2::Command2_Len() {
  int type = m_pCase->GetKohoType();
  if (type == kNonFrame) {
    stage::SendMain(UM_OPEN_LEN_DLG, 0, 0);
    return 1;
  }
  // Dialog 11417 for the SERAC method, 11486 for type 8, 11049 for the others.
  if (type >= 0 && type <= kLastKoho) return stage::PendingDialog("長さの条件");
  return 0;
}

int CStage2::Command2_NoriJouken() {
  if (m_pCase->GetKohoType() == kNonFrame) {
    NoFacingDesign(m_pCase);
    return 0;
  }
  m_pCase->HanJoukenDlgShow();
  return 1;
}

int CStage2::Command2_Keisan() {
  if (!m_pCase->GetStg2EnginePtr()->IsResultEmpty() &&
      AfxMessageBox("前回の計算結果をクリアしますか？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    m_pCase->EmptyAllResult(2);
    stage::SendModified();
  }
  return Command2_Kekka();
}

int CStage2::Command2_Kekka() {
  if (m_pCase->CheckCalcStabSitei() != 0) return 0;
  m_bKekkaOpen = true;
  CStageManage::SetPrintFromDlg(1);
  CStage2_KekkaDlg dlg;
  dlg.SetDataPtr(m_pVif, m_pCase, m_pKikaku, m_pParts);
  dlg.DoModal();
  m_bKekkaOpen = false;
  CStageManage::SetPrintFromDlg(0);
  stage::SendRedraw();
  return 1;
}

bool CStage2::RefuseWithoutArrangement(bool onlyA) const {
  bool registered = m_pCase->GetSuberiST1(0) != nullptr;
  if (!onlyA) registered = registered || m_pCase->GetSuberiST1(1) || m_pCase->GetSuberiST1(2);
  if (!registered) {
    AfxMessageBox("すべり面が登録されていません。安定計算結果一覧ですべり面を登録してください。");
    return true;
  }
  if (!m_pCase->GetHkPattern(3)) {
    AfxMessageBox("補強材の配置計算をおこなって、配置決定してください。");
    return true;
  }
  return false;
}

int CStage2::Command2_Syousai() {
  int type = m_pCase->GetKohoType();
  if (type < 0 || type > kLastKoho) return 0;
  if (RefuseWithoutArrangement(type == kNonFrame)) return 0;
  if (type == kNonFrame) {
    CStage2_SyousaiNnfDlg dlg;
    dlg.SetDataPtr(m_pCase, 0, 2, m_pKikaku);
    dlg.DoModal();
    return 1;
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  if (pattern->IsHan()) pattern->CalcHanOne(m_pCase, 2, 0, 0);
  CStage2_SyousaiDlg dlg;
  dlg.SetDataPtr(m_pCase, 0, 2, m_pKikaku, m_pParts);
  dlg.DoModal();
  return 1;
}

int CStage2::Command2_NoriSyousai() {
  if (m_pCase->GetKohoType() == kNonFrame) {
    NoFacingDesign(m_pCase);
    return 0;
  }
  if (RefuseWithoutArrangement(false)) return 0;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  if (!pattern->IsHan() || !m_pCase->IsHanCalc(2, 0)) {
    AfxMessageBox("のり面工の検討は行われていません。");
    return 0;
  }
  m_bNoriCheck = true;
  RunFacingCheck(pattern, 2, 1, true);
  m_bNoriCheck = false;
  return 1;
}

void CStage2::CommandDirect_OpenRfJoukenDlg() {
  if (m_bRfJoukenOpen) return;
  stage::PendingDialog("補強材の規格と条件");
}

void CStage2::CommandDirect_CloseRfJoukenDlg() {
  if (!m_bRfJoukenOpen) return;
  m_bRfJoukenOpen = false;
  stage::SendRedraw();
}

void CStage2::CommandDirect_OpenLenDlg() {
  if (m_bLenOpen) return;
  stage::PendingDialog("長さの条件");
}

void CStage2::CommandDirect_CloseLenDlg() {
  if (!m_bLenOpen) return;
  m_bLenOpen = false;
  stage::SendRedraw();
}

void CStage2::CommandDirect_OpenFixGroundDlg() {
  if (!m_bLenOpen) return;
  if (!m_bFixGroundOpen) stage::PendingDialog("定着地盤線");
  stage::SendRedraw();
}

void CStage2::CommandDirect_CloseFixGroundDlg() {
  if (!m_bFixGroundOpen) return;
  m_bFixGroundOpen = false;
  stage::SendRedraw();
}

void CStage2::EditKikaku(CCase*, CKikaku*) { stage::PendingDialog("補強材の規格"); }

void CStage2::EditParts(CCase*, CPartsPeculiar*) { stage::PendingDialog("特殊部品の規格"); }
