/*
 * Edits the settings shared by a whole array of results on four tabbed pages. The spacing page
 * writes to the array at each change once it has been shown, while the other three edit the data
 * row of the first result and are stored on return to the first tab or on OK. OnOK then copies
 * that row to the other results and recalculates the array. SetData must run before the dialog
 * opens, since it makes the backup for Cancel and the page objects whose windows OnInitDialog
 * creates.
 */
#include "facing/dialogs/han_syousai_pwn_dlg.h"

#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_jouken_pwn_pages.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/ui.h"
#include "platform/core/window_messages.h"

namespace {
using SyousaiPwnT = CHanSyousaiPwnDlg;
using SyousaiPwnHaitiT = CHanSyousaiPwnHaitiDlg;

constexpr NumSettings kPwnSpacingNum = {.decimals = 3, .lo = 0.0, .hi = 99.999};

const DialogTemplate kSyousaiPwnHaitiTemplate = {
    SyousaiPwnHaitiT::IDD, "", 400, 250,
    {
        {CtlKind::GroupBox, -1, "スパイクプレート下の補強材間隔", 7, 4, 190, 78},
        {CtlKind::Static, -1, "水平間隔  B =", 14, 20, 60, 10},
        {CtlKind::NumEdit, SyousaiPwnHaitiT::IDC_B, "", 76, 18, 50, 12, WS_TABSTOP, kPwnSpacingNum},
        {CtlKind::Static, -1, "(m)", 130, 20, 20, 10},
        {CtlKind::Static, -1, "鉛直間隔  L =", 14, 38, 60, 10},
        {CtlKind::NumEdit, SyousaiPwnHaitiT::IDC_L, "", 76, 36, 50, 12, WS_TABSTOP, kPwnSpacingNum},
        {CtlKind::Static, -1, "(m)", 130, 38, 20, 10},
        {CtlKind::Static, -1, "設置数", 14, 58, 60, 10},
        {CtlKind::Static, SyousaiPwnHaitiT::IDC_COUNT, "", 76, 58, 50, 10, SS_RIGHT},
        {CtlKind::Static, -1, "(基)", 130, 58, 20, 10},
        {CtlKind::Picture, SyousaiPwnHaitiT::IDC_PICTURE, "", 205, 4, 188, 178},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kSyousaiPwnHaitiRegistered(kSyousaiPwnHaitiTemplate);

// The hidden static control is never seen; its rectangle tells OnInitDialog where to place the
// pages.
const DialogTemplate kSyousaiPwnTemplate = {
    SyousaiPwnT::IDD, "のり面工の詳細設計", 420, 300,
    {
        {CtlKind::Tab, SyousaiPwnT::IDC_TAB, "", 5, 5, 410, 270, WS_TABSTOP},
        {CtlKind::Static, SyousaiPwnT::IDC_FRAME, "", 10, 21, 400, 250, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 307, 280, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 365, 280, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSyousaiPwnRegistered(kSyousaiPwnTemplate);

// Returns a pointer into the result itself, so writing through it changes the result. Null when
// the result is of another type or has no m_pResPwn.
CDataPwn* PwnRowOf(CHanResult* r) {
  auto* niji = dynamic_cast<CHanResultNiji*>(r);
  return niji && niji->m_pResPwn ? &niji->m_pResPwn->PwnRow : nullptr;
}
}  // namespace

// ---- 1321 ----

CHanSyousaiPwnHaitiDlg::CHanSyousaiPwnHaitiDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int id : {IDC_B, IDC_L}) On(EN_CHANGE, id, &SyousaiPwnHaitiT::OnValueChanged);
  // Remembers that the page has been shown at least once; hiding it does not reset the flag.
  // ShowPage sends this message.
  OnMessage(WM_SHOWWINDOW, [this](WPARAM shown, LPARAM) -> LRESULT {
    if (shown) m_bShown = true;
    return 0;
  });
}

void CHanSyousaiPwnHaitiDlg::SetData(CHanResultArray* array) {
  m_pArray = array;
  if (array) {
    m_copy.CopyPtrDB(array);
    m_copy = *array;
  }
}

void CHanSyousaiPwnHaitiDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_B, m_dB);
  DDX_Text(pDX, IDC_L, m_dL);
  DDX_Text(pDX, IDC_COUNT, m_strCount);
}

BOOL CHanSyousaiPwnHaitiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pArray) m_strCount = Format("%d", m_pArray->m_nHaikin);
  UpdateData(FALSE);
  return TRUE;
}

// Loading takes the spacings of the first result, but saving gives them to every CHanResultNiji in
// the array. With L of 2.0 and 1.5 in two results the page shows 2.0, and after a save both have
// 2.0.
void CHanSyousaiPwnHaitiDlg::UpdateCtrlData(BOOL save) {
  if (!m_pArray || m_pArray->GetSize() == 0) return;
  if (save) {
    UpdateData(TRUE);
    for (CHanResult* r : *m_pArray)
      if (auto* niji = dynamic_cast<CHanResultNiji*>(r)) {
        niji->m_dTateKankaku = m_dL;
        niji->m_dSuiheiKankaku = m_dB;
      }
  } else {
    if (auto* niji = dynamic_cast<CHanResultNiji*>(m_pArray->GetAt(0))) {
      m_dL = niji->m_dTateKankaku;
      m_dB = niji->m_dSuiheiKankaku;
    }
    UpdateData(FALSE);
  }
}

void CHanSyousaiPwnHaitiDlg::OnValueChanged() {
  // Changes made before the page is shown, such as the filling in OnInitDialog when the spacings
  // are not loaded yet, must not reach the results.
  if (!m_bShown) return;
  UpdateCtrlData(TRUE);
  UpdateCtrlData(FALSE);
}

void CHanSyousaiPwnHaitiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "スパイクプレート");
  else CDialog::OnDrawItem(id, dis);
}

void CHanSyousaiPwnHaitiDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// ---- 1320 ----

CHanSyousaiPwnDlg::CHanSyousaiPwnDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, &SyousaiPwnT::OnSelChange);
}

// Destroys the windows while the page objects still exist; the unique_ptr members are released
// only after this body. PageAt gives null if SetData never ran.
CHanSyousaiPwnDlg::~CHanSyousaiPwnDlg() {
  for (int i = 0; i < 4; ++i)
    if (CDialog* p = PageAt(i); p && p->IsCreated()) p->DestroyWindow();
}

void CHanSyousaiPwnDlg::SetData(CHanResultArray* array, CHanTikei* tikei) {
  m_pArray = array;
  if (array) {
    // The backup comes before the pages receive the array, because they write into it directly.
    m_backup.CopyPtrDB(array);
    m_backup = *array;
  }
  m_pHaiti = std::make_unique<CHanSyousaiPwnHaitiDlg>();
  m_pNakanuke = std::make_unique<CHanJoukenPwnNakanukeDlg>();
  m_pHani = std::make_unique<CHanJoukenPwnHaniDlg>();
  m_pNet = std::make_unique<CHanJoukenPwnNetDlg>();
  m_pHaiti->SetData(array);
  if (array && array->GetSize() > 0) {
    // Only the first result's row is handed out. If it has none, these three pages are left
    // without data.
    if (CDataPwn* row = PwnRowOf(array->GetAt(0))) {
      m_pNakanuke->SetData(row, tikei);
      m_pHani->SetData(row, tikei);
      m_pNet->SetData(row);
    }
  }
}

// The index is the tab position, so this order must match the InsertItem calls and the ids array
// in OnInitDialog.
CDialog* CHanSyousaiPwnDlg::PageAt(int index) const {
  switch (index) {
    case 0: return m_pHaiti.get();
    case 1: return m_pNakanuke.get();
    case 2: return m_pHani.get();
    case 3: return m_pNet.get();
    default: return nullptr;
  }
}

void CHanSyousaiPwnDlg::UpdateCtrlData(BOOL save) {
  // SetData creates the four pages together, so testing one is enough.
  if (!m_pHaiti) return;
  m_pHaiti->UpdateCtrlData(save);
  m_pNakanuke->UpdateCtrlData(save);
  m_pHani->UpdateCtrlData(save);
  m_pNet->UpdateCtrlData(save);
}

BOOL CHanSyousaiPwnDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Opened without SetData: the pages exist and stay empty.
  if (!m_pHaiti) SetData(nullptr, nullptr);
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, "スパイクプレート");
  tab->InsertItem(1, "崩壊土の中抜け");
  tab->InsertItem(2, "崩壊土の範囲");
  tab->InsertItem(3, "高強度ネット");
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  // The pages are children of this dialog and are placed in its client coordinates, whereas
  // GetWindowRect gives screen coordinates.
  ScreenToClient(&frame);
  const UINT ids[4] = {CHanSyousaiPwnHaitiDlg::IDD, CHanJoukenPwnNakanukeDlg::IDD, CHanJoukenPwnHaniDlg::IDD,
                       CHanJoukenPwnNetDlg::IDD};
  for (int i = 0; i < 4; ++i) {
    CDialog* page = PageAt(i);
    page->Create(ids[i], this);
    page->MoveWindow(frame);
    page->ShowWindow(SW_HIDE);
  }
  tab->SetCurSel(0);
  ShowPage(0);
  // The values are loaded only now, because the pages' controls do not exist until Create has run.
  UpdateCtrlData(FALSE);
  m_pNakanuke->SetEnableControl(TRUE);
  m_pHani->SetEnableControl(TRUE);
  m_pNet->SetEnableControl(TRUE);
  return TRUE;
}

void CHanSyousaiPwnDlg::ShowPage(int index) {
  for (int i = 0; i < 4; ++i) {
    CDialog* page = PageAt(i);
    if (!page || !page->IsCreated()) continue;
    const bool show = i == index;
    page->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Sent in addition to ShowWindow so that the page's handler runs even if its visibility did
    // not change; the spacing page stores nothing until it has received this.
    page->SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  if (CDialog* page = PageAt(index)) page->SetFocus();
}

void CHanSyousaiPwnDlg::OnSelChange() {
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  // Coming back to the first tab stores the other three pages. Leaving the first tab needs no such
  // step, as that page stores its spacings at each change. Moves among the other tabs store
  // nothing, and the values wait in the hidden pages' controls.
  if (sel == 0) {
    m_pNakanuke->UpdateCtrlData(TRUE);
    m_pHani->UpdateCtrlData(TRUE);
    m_pNet->UpdateCtrlData(TRUE);
  }
  ShowPage(sel);
}

void CHanSyousaiPwnDlg::OnOK() {
  // Must come first, since the copying and the calculation below work on what the pages store
  // here.
  UpdateCtrlData(TRUE);
  if (m_pArray && m_pArray->GetSize() > 0) {
    if (const CDataPwn* first = PwnRowOf(m_pArray->GetAt(0))) {
      // Starts at 1 because the first result is the source. With three results, rows 1 and 2
      // become copies of row 0; results without a row are passed over.
      for (int i = 1; i < m_pArray->GetSize(); ++i)
        if (CDataPwn* row = PwnRowOf(m_pArray->GetAt(i))) *row = *first;
    }
    // Recomputed for the stage of the command that opened the result: stage
    // 2's To choice would give a stage-3 case a To it was not set to.
    m_pArray->CalcOne(m_nStage, 0, 1);
    // Runs after the calculation, so that what CalcOne leaves in the results is cleared as well.
    for (CHanResult* r : *m_pArray)
      if (auto* niji = dynamic_cast<CHanResultNiji*>(r)) niji->RemoveAll();
  }
  EndDialog(IDOK);
}

void CHanSyousaiPwnDlg::OnCancel() {
  // Spacings and, after a return to the first tab, the other pages' values are already in the
  // array, so the whole array is put back.
  if (m_pArray) *m_pArray = m_backup;
  EndDialog(IDCANCEL);
}
