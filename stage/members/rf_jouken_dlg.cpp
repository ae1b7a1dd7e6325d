/*
 * Hosts two child pages under a tab control and saves them as one unit. SetDataPtr has to come
 * before the window is created, because OnInitDialog creates both pages and they take their values
 * from those pointers at that moment. OK runs the spec page's checks, writes both pages and then
 * requests the close, in that order. Calls from the view pass through to the spec page, where the
 * Y limits are edited, and are dropped while the other tab is current.
 */
#include "stage/members/rf_jouken_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "platform/core/enter_rules.h"
#include "platform/core/ui.h"
#include "platform/core/main_messages.h"
#include "stage/controller/stage_messages.h"
#include "stage/members/rf_jouken_page.h"
#include "stage/members/rf_kikaku_page.h"
#include "stage/output/sekkei_point_dlg.h"

namespace rf_jouken_dlg_layout {
using D = CStage2_RfJoukenDlg;
const DialogTemplate kTemplate = {
    D::IDD, "補強材の規格・条件", 387, 430,
    {
        {CtlKind::Tab, D::IDC_TAB, "", 4, 4, 379, 398, WS_TABSTOP},
        {CtlKind::Static, D::IDC_FRAME, "", 7, 22, 373, 376, WS_HIDDEN},
        {CtlKind::OwnerButton, D::IDC_POINT, "Point", 4, 410, 50, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 275, 410, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 333, 410, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace rf_jouken_dlg_layout

CStage2_RfJoukenDlg::CStage2_RfJoukenDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_pKikakuPage(std::make_unique<CStage2_RfKikakuPage>(this)),
      m_pJoukenPage(std::make_unique<CStage2_RfJoukenPage>(this)) {
  // Selecting a tab from code does not raise this notification, so OnInitDialog sets m_nCurTab and
  // calls ShowCurrentPage itself.
  On(TCN_SELCHANGE, IDC_TAB, [this] {
    m_nCurTab = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
    ShowCurrentPage();
  });
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(3); });
  // Covers the window's own area only; moves over a page go to that page's window.
  OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM) -> LRESULT {
    OnDialogMouseMove();
    return 0;
  });
}

// The page windows are destroyed while the page objects still exist; the unique_ptr members free
// those after this body has run.
CStage2_RfJoukenDlg::~CStage2_RfJoukenDlg() {
  for (CDialog* page : {static_cast<CDialog*>(m_pKikakuPage.get()), static_cast<CDialog*>(m_pJoukenPage.get())})
    if (page && page->IsCreated()) page->DestroyWindow();
}

void CStage2_RfJoukenDlg::SetDataPtr(CCase* pCase, CStg2Engine* engine, CKikaku* kikaku, CPartsPeculiar* parts,
                                     CStage2* stage, int quake) {
  m_pCase = pCase;
  m_pKikakuPage->SetDataPtr(pCase, engine, kikaku, parts);
  m_pJoukenPage->SetDataPtr(pCase, engine, stage, quake);
}

BOOL CStage2_RfJoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect frame;
  // The hidden frame control marks where the pages go. Its screen rectangle is converted because a
  // child window is placed in its parent's client coordinates.
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  // Both pages are created at once, so OK can read the controls of a tab that was never opened.
  m_pKikakuPage->Create(CStage2_RfKikakuPage::IDD, this);
  m_pJoukenPage->Create(CStage2_RfJoukenPage::IDD, this);
  m_pKikakuPage->MoveWindow(frame);
  m_pJoukenPage->MoveWindow(frame);
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, "補強材規格");
  tab->InsertItem(1, "補強材条件");
  tab->SetCurSel(0);
  m_nCurTab = 0;
  ShowCurrentPage();
  m_btnPoint.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  return TRUE;
}

void CStage2_RfJoukenDlg::ShowCurrentPage() {
  CDialog* shown = m_nCurTab == 1 ? static_cast<CDialog*>(m_pJoukenPage.get()) : m_pKikakuPage.get();
  CDialog* hidden = m_nCurTab == 1 ? static_cast<CDialog*>(m_pKikakuPage.get()) : m_pJoukenPage.get();
  hidden->ShowWindow(SW_HIDE);
  shown->ShowWindow(SW_SHOW);
  shown->SetFocus();
}

void CStage2_RfJoukenDlg::TransferAll(bool save) {
  UpdateData(save);
  m_pKikakuPage->TransferData(save);
  m_pJoukenPage->TransferData(save);
}

void CStage2_RfJoukenDlg::OnOK() {
  if (!m_pKikakuPage->CheckYobikei() || !m_pKikakuPage->CheckPartsSelected() || !m_pKikakuPage->CheckPartsRange())
    return;
  // Built before TransferAll writes to the engine, so it meets the conditions as they were. When
  // Confirm returns false, the window stays open and neither message is sent.
  CStage2ConditionsKept kept(m_pCase, m_pCase ? m_pCase->GetStg2EnginePtr() : nullptr);
  TransferAll(true);
  if (!kept.Confirm("補強材の規格・条件")) return;
  stage::SendModified();
  // The stage destroys this window while the message is handled: nothing
  // may touch it afterwards.
  stage::SendMain(UM_CLOSE_RFJOUKEN_DLG, 1, 0);
}

// TransferAll is not called, so the values in the pages' controls are not saved.
void CStage2_RfJoukenDlg::OnCancel() { stage::SendMain(UM_CLOSE_RFJOUKEN_DLG, 2, 0); }

void CStage2_RfJoukenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

void CStage2_RfJoukenDlg::OnViewLButtonDown(CDPoint* point) {
  if (m_nCurTab == 0) m_pKikakuPage->OnViewLButtonDown(point);
}

void CStage2_RfJoukenDlg::OnViewMouseMove(ViewInf* view, CDPoint* point) {
  if (m_nCurTab == 0) m_pKikakuPage->OnViewMouseMove(view, point);
}

void CStage2_RfJoukenDlg::Draw(ViewInf* view) {
  if (m_nCurTab == 0) m_pKikakuPage->Draw(view);
}

void CStage2_RfJoukenDlg::OnDialogMouseMove() {
  if (m_nCurTab == 0) m_pKikakuPage->OnDialogMouseMove();
}
