/*
 * Runs the stage-2 commands, from the conditions and areas of the members to the calculation, the
 * result list and the detail checks, with dialogs chosen by construction method. Modal dialogs are
 * locals of their command; modeless ones are owned by the stage and move to a second pointer when
 * they close, because the closing call comes from their own handler. Draw and the mouse methods
 * depend on which window is open and on the flags that the commands raise. The detail commands
 * need a registered slip surface and an adopted arrangement, pattern 3.
 */
#include "stage/controller/stage2.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/section/suberi.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/arrangement/area_dlg.h"
#include "stage/arrangement/arrangement_dialogs.h"
#include "stage/arrangement/len_nnf_dlg.h"
#include "stage/controller/calc_fa_mu.h"
#include "platform/core/held_switch.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"
#include "stage/members/jouken_dlg.h"
#include "stage/members/jouken_nnf_dlg.h"
#include "stage/members/kikaku_dlg.h"
#include "stage/members/parts_dlg.h"
#include "stage/members/rf_jouken_dlg.h"
#include "stage/results/kekka_dlg.h"
#include "stage/results/syousai_dlg.h"
#include "stage/results/syousai_nnf_dlg.h"

namespace {
// Method type of the non-frame method, which has its own dialogs and no facing design.
constexpr int kNonFrame = 6;
// Highest method type the commands accept; types run from 0 to 14.
constexpr int kLastKoho = 14;

void NoFacingDesign(CCase* pCase) { AfxMessageBox(pCase->GetKohoName() + "はのり面工の設計を行いません。"); }
}  // namespace

CStage2::CStage2() = default;

CStage2::~CStage2() { delete m_pFaMu; }

void CStage2::MakeFaMu() {
  if (!m_pFaMu) m_pFaMu = new CCalcFaMu;
}

// Clearing the pointer lets MakeFaMu build a new chart and keeps the destructor from deleting the
// old one twice.
void CStage2::ResetFaMu() {
  delete m_pFaMu;
  m_pFaMu = nullptr;
}

void CStage2::FaMuDraw(CDC* dc) {
  if (m_pFaMu) m_pFaMu->Draw(dc);
}

int CStage2::DoCommand(int command) {
  if (command < 0 || command > 9) return 0;
  // The commands below use m_pCase without a test, so a missing case stops here. It still returns
  // 1, because the number is a known one.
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

void CStage2::OnLButtonDown(ViewInf*, CDPoint* point) {
  // An open spec-and-conditions window takes the click alone, even if an area window is open as
  // well.
  if (m_pRfJoukenDlg) {
    m_pRfJoukenDlg->OnViewLButtonDown(point);
    return;
  }
  if (m_pAreaDlg) {
    m_pAreaDlg->OnViewLButtonDown(point);
    return;
  }
  // The embedment-line window (11477) is not in the program yet.
}

void CStage2::OnMouseMove(ViewInf* view, CDPoint* point) {
  if (m_pRfJoukenDlg) {
    m_pRfJoukenDlg->OnViewMouseMove(view, point);
    return;
  }
  // The embedment-line window (11477), which moves the vertex it edits, is
  // not in the program yet.
}

int CStage2::OnUseDragScroll() {
  if (m_pRfJoukenDlg) return 0;
  // The area window blocks drag scrolling only while its mouse input is on; otherwise dragging
  // scrolls the view as usual.
  if (m_pAreaDlg) return m_pAreaDlg->IsMouseInput() ? 0 : 1;
  if (m_bFixGroundOpen) return m_bFixGroundMouse ? 0 : 1;
  return 1;
}

// Destroys open and kept windows alike, so none is left pointing at the case that goes away. It
// must not be called from a handler of these windows.
void CStage2::CloseCaseWindows() {
  m_pRfJoukenDlg.reset();
  m_pClosedRfJoukenDlg.reset();
  m_pAreaDlg.reset();
  m_pClosedAreaDlg.reset();
  m_pLenDlg.reset();
  m_pClosedLenDlg.reset();
}

void CStage2::DeleteAreaDlg() {
  // The window calls this from inside its own OK or Cancel: keep it alive
  // until the next one opens.
  m_pClosedAreaDlg = std::move(m_pAreaDlg);
}

void CStage2::Draw(ViewInf* view) {
  if (!m_pCase) return;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  // After a repeated search up to three registered surfaces, A, B and C, are drawn first; an empty
  // place is skipped.
  if (stg1->IsRepeat()) {
    for (int i = 0; i < 3; ++i) {
      if (CSpSuberi* surface = stg1->GetEnkoABC(i)) surface->Draw(view, 0, -1, -1, 1);
    }
  }
  // An open window draws in place of the engine, so just one of the three drawings appears.
  if (m_pRfJoukenDlg)
    m_pRfJoukenDlg->Draw(view);
  else if (m_pAreaDlg)
    m_pAreaDlg->Draw(view);
  else
    m_pCase->GetStg2EnginePtr()->Draw(view, m_bNoriCheck);
  // The adopted pattern is left out while the result list is open.
  if (!m_bKekkaOpen) {
    if (CHokyoPattern* pattern = m_pCase->GetHkPattern(3)) pattern->Draw(view, m_pCase, true, true);
  }
  // The embedment line is drawn on the screen only, never on a printed page.
  if (m_pCase->GetTypeFixGround() == 1 && view && view->m_pDC && !view->m_bPrint) {
    CPen pen(PS_SOLID, 1, RGB(128, 0, 255));
    CPen* old = view->m_pDC->SelectObject(&pen);
    CShape* fixGround = m_pCase->GetFixGround();
    if (m_bFixGroundOpen)
      fixGround->Draw(view, 1, m_nFixGroundPoint, m_nFixGroundPoint, 1);
    else
      fixGround->DrawSimpleShape(view);
    // The pen is a local object, so it must be out of the device context before its destructor
    // deletes it.
    view->m_pDC->SelectObject(old);
  }
  // The letters last, so that they keep clear of the members and lines drawn.
  if (const int type = m_pCase->GetKohoType(); stg1->IsRepeat() && type != kNonFrame && type != 9) DrawABC(view);
}

int CStage2::Command200() {
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  // Calculates without a dialog, then selects result 0 and asks the main window for a redraw.
  stg2->CalcLoop(m_pVif, m_pCase, m_pKikaku, m_pParts);
  stg2->SetSelectResult(0);
  stage::SendMain(WM_COMMAND, ID_REDRAW_CASE, 0);
  return 1;
}

// Also -1 when the catalogue or the range itself is missing.
int CStage2::SteelTypeOfRange0() const {
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  if (stg2->GetKikakuHaniSize() <= 0 || !m_pKikaku) return -1;
  CKikakuHani* range = stg2->GetKikakuHani(0);
  if (!range) return -1;
  return m_pKikaku->GetKouzaiType(range->GetSyubetu(), range->GetZaisitu(), range->GetYobikei1());
}

int CStage2::Command2_Jouken() {
  // Taken before the dialog can change the range, to be compared with the type found afterwards.
  int before = SteelTypeOfRange0();
  int type = m_pCase->GetKohoType();
  if (type == 0) {
    // This window is modeless, so the code after it does not wait for the user's OK as it does
    // after DoModal.
    stage::SendMain(UM_OPEN_RFJOUKEN_DLG, 0, 0);
  } else if (type >= 0 && type <= kLastKoho) {
    if (type == kNonFrame) {
      CStage2_JoukenNnfDlg dlg;
      dlg.SetDataPtr(m_pCase, m_pKikaku, this);
      dlg.DoModal();
    } else {
      CStage2_JoukenDlg dlg;
      dlg.SetDataPtr(m_pCase, m_pKikaku, this);
      dlg.DoModal();
    }
  }
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  if (stg2->GetKikakuHaniSize() > 0) {
    int after = SteelTypeOfRange0();
    // The steel type is passed on only if it changed, so reopening the dialog without a change
    // leaves the manager's setting alone. For type 4 the material of range 0 is passed on every
    // time.
    if (after != before) m_pCase->GetEstyManager()->SetKouzaiTypeJouken(after);
    if (type == 4 && stg2->GetKikakuHani(0))
      m_pCase->GetEstyManager()->SetKouzaiSR(stg2->GetKikakuHani(0)->GetZaisitu());
  }
  return 1;
}

int CStage2::Command2_Area() {
  // A second call while the window is open does nothing and returns 0.
  if (m_pAreaDlg) return 0;
  m_pClosedAreaDlg.reset();
  const bool serac = m_pCase->GetKohoType() == 3;
  m_pAreaDlg = serac ? std::make_unique<CStage2_AreaSeracDlg>() : std::make_unique<CStage2_AreaDlg>();
  m_pAreaDlg->SetDataPtr(m_pCase, m_pKikaku, this);
  m_pAreaDlg->Create(serac ? UINT{CStage2_AreaSeracDlg::IDD} : UINT{CStage2_AreaDlg::IDD}, nullptr);
  // DeleteAreaDlg empties m_pAreaDlg, so the pointer is tested again in case the window closed
  // itself during Create.
  if (m_pAreaDlg) m_pAreaDlg->ShowWindow(SW_SHOW);
  return 1;
}

int CStage2::Command2_Haiti() {
  const int type = m_pCase->GetKohoType();
  if (type < 0 || type > kLastKoho) return 0;
  return arrange::RunHaitiDlg(m_pCase, m_pKikaku);
}

int CStage2::Command2_Len() {
  int type = m_pCase->GetKohoType();
  // The non-frame method has a modeless length window, opened through the main window; the other
  // methods run a modal dialog here.
  if (type == kNonFrame) {
    stage::SendMain(UM_OPEN_LEN_DLG, 0, 0);
    return 1;
  }
  return arrange::RunLenDlg(m_pCase, m_pKikaku);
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
  // The question appears only when results exist. Answering No keeps them, and the list opens in
  // both cases.
  if (!m_pCase->GetStg2EnginePtr()->IsResultEmpty() &&
      AfxMessageBox("前回の計算結果をクリアしますか？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    m_pCase->EmptyAllResult(2);
    stage::SendModified();
  }
  return Command2_Kekka();
}

int CStage2::Command2_Kekka() {
  if (m_pCase->CheckCalcStabSitei() != 0) return 0;
  {
    // While this is raised, Draw leaves out the adopted pattern. The block ends before the redraw
    // below, so that the redraw shows the pattern again.
    const HeldSwitch<bool> open(m_bKekkaOpen, true);
    const ResultWindowMark mark;
    CStage2_KekkaDlg dlg;
    dlg.SetDataPtr(m_pVif, m_pCase, m_pKikaku, m_pParts);
    try {
      dlg.DoModal();
    } catch (...) {
      // A list that fails (its memory runs out) leaves the window drawing
      // as before it opened.
      dlg.PutDisplayBack();
      // Passed on after the display is restored; leaving the block also destroys the mark, which
      // puts the former print setting back.
      throw;
    }
  }
  stage::SendRedraw();
  return 1;
}

bool CStage2::RefuseWithoutArrangement(bool onlyA) const {
  // Surface 0 is enough in both cases; surfaces 1 and 2 count only when onlyA is false. A missing
  // surface is reported first, and the missing arrangement only once a surface is registered.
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
  // The non-frame method works on surface A alone, so B or C does not help it.
  if (RefuseWithoutArrangement(type == kNonFrame)) return 0;
  if (type == kNonFrame) {
    CStage2_SyousaiNnfDlg dlg;
    dlg.SetDataPtr(m_pCase, 0, 2, m_pKikaku);
    dlg.DoModal();
    return 1;
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  // The pattern cannot be null here, as RefuseWithoutArrangement has tested it. Facing works are
  // calculated first, so that the dialog opens on current values.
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
  // Both are needed: a pattern with facing works, and a facing calculation that was made for it.
  if (!pattern->IsHan() || !m_pCase->IsHanCalc(2, 0)) {
    AfxMessageBox("のり面工の検討は行われていません。");
    return 0;
  }
  // Passed to the engine's Draw, so the view is drawn for the facing check while the check runs.
  const HeldSwitch<bool> checking(m_bNoriCheck, true);
  RunFacingCheck(pattern, 2, 1, true);
  return 1;
}

void CStage2::CommandDirect_OpenRfJoukenDlg() {
  if (m_pRfJoukenDlg || !m_pCase) return;
  // Frees the window closed last time; its handler has long returned.
  m_pClosedRfJoukenDlg.reset();
  m_pRfJoukenDlg = std::make_unique<CStage2_RfJoukenDlg>();
  m_pRfJoukenDlg->SetDataPtr(m_pCase, m_pCase->GetStg2EnginePtr(), m_pKikaku, m_pParts, this, m_pCase->IsQuake());
  m_pRfJoukenDlg->Create(CStage2_RfJoukenDlg::IDD, nullptr);
  m_pRfJoukenDlg->ShowWindow(SW_SHOW);
}

void CStage2::CommandDirect_CloseRfJoukenDlg() {
  if (!m_pRfJoukenDlg) return;
  m_pRfJoukenDlg->ShowWindow(SW_HIDE);
  // The close message comes from inside the window's own OK or Cancel.
  m_pClosedRfJoukenDlg = std::move(m_pRfJoukenDlg);
  // Sent after the move: Draw then finds no open window and goes back to the area window or the
  // engine's drawing.
  stage::SendRedraw();
}

void CStage2::CommandDirect_OpenLenDlg() {
  if (m_pLenDlg || !m_pCase) return;
  m_pClosedLenDlg.reset();
  m_pLenDlg = std::make_unique<CStage2_LenNnfDlg>();
  m_pLenDlg->SetDataPtr(m_pCase, m_pKikaku);
  m_pLenDlg->Create(CStage2_LenNnfDlg::IDD, nullptr);
  m_pLenDlg->ShowWindow(SW_SHOW);
}

void CStage2::CommandDirect_CloseLenDlg() {
  if (!m_pLenDlg) return;
  m_pLenDlg->ShowWindow(SW_HIDE);
  // The window itself is destroyed at once, but the C++ object stays until the next opening,
  // because its handler is still running.
  m_pLenDlg->DestroyWindow();
  // The close message comes from inside the window's own OK or Cancel.
  m_pClosedLenDlg = std::move(m_pLenDlg);
  stage::SendRedraw();
}

void CStage2::CommandDirect_OpenFixGroundDlg() {
  // The embedment line is edited from the length window, so without that window the request is
  // ignored.
  if (!m_pLenDlg) return;
  if (!m_bFixGroundOpen) stage::PendingDialog("定着地盤線");
  stage::SendRedraw();
}

void CStage2::CommandDirect_CloseFixGroundDlg() {
  if (!m_bFixGroundOpen) return;
  m_bFixGroundOpen = false;
  stage::SendRedraw();
}

// Static, so it works without a stage object; a null case gives the dialog a null engine.
void CStage2::EditKikaku(CCase* pCase, CKikaku* kikaku) {
  CStage2_KikakuDlg dlg;
  dlg.GetKikakuPointer(kikaku, CString(), CString());
  dlg.GetStg2EngPointer(pCase ? pCase->GetStg2EnginePtr() : nullptr);
  dlg.DoModal();
}

// As EditKikaku, for the parts table.
void CStage2::EditParts(CCase* pCase, CPartsPeculiar* parts) {
  CStage2_PartsDlg dlg;
  dlg.GetPartsPointer(parts, CString());
  dlg.GetStg2EngPointer(pCase ? pCase->GetStg2EnginePtr() : nullptr);
  dlg.DoModal();
}
