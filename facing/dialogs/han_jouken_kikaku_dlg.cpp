/*
 * Hosts eight sub pages in one frame under a strip of shared controls and shows the page that fits
 * the product in the conditions. SetData hands the conditions and product tables to the sub pages
 * and comes before the first load, and OnInitDialog creates their windows. UpdateCtrlData and
 * SetEnableControl pass their call on to all eight. Each load ends by choosing the visible page
 * and giving it the bar placement mode. After a product dialog has changed the data, the page
 * loads again.
 */
#include "facing/dialogs/han_jouken_kikaku_dlg.h"

#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/dialogs/han_jouken_cost_pages.h"
#include "facing/dialogs/han_jouken_daik_danmen_dlg.h"
#include "facing/dialogs/han_jouken_niji_cost_dlg.h"
#include "facing/dialogs/han_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_rtf_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/ui.h"

namespace {
using KikakuDlgT = CHanJoukenKikakuDlg;
constexpr NumSettings kHakoNum = {.decimals = 1, .lo = 0.0, .hi = 9999.9};

// IDC_FRAME stays hidden: its rectangle below the top strip tells OnInitDialog where the sub pages
// go.
const DialogTemplate kKikakuTemplate = {
    KikakuDlgT::IDD, "", 400, 270,
    {
        {CtlKind::PushButton, KikakuDlgT::IDC_REF, "規格参照", 2, 2, 50, 14, WS_TABSTOP},
        {CtlKind::GroupBox, KikakuDlgT::IDC_HAITI_GROUP, "鉄筋の配置長", 60, 0, 170, 20},
        {CtlKind::RadioButton, KikakuDlgT::IDC_HAITI0, "直接入力", 66, 8, 50, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, KikakuDlgT::IDC_HAITI1, "芯かぶりから計算", 118, 8, 70, 10},
        {CtlKind::PushButton, KikakuDlgT::IDC_EXPLAIN, "解説", 192, 5, 34, 13, WS_TABSTOP | WS_GROUP},
        {CtlKind::Label, KikakuDlgT::IDC_HAKO_LABEL, "箱抜き径    D ＝", 236, 5, 60, 9},
        {CtlKind::NumEdit, KikakuDlgT::IDC_HAKO, "", 298, 3, 36, 12, WS_TABSTOP, kHakoNum},
        {CtlKind::Label, KikakuDlgT::IDC_HAKO_UNIT, "(mm)", 336, 5, 20, 9},
        {CtlKind::PushButton, KikakuDlgT::IDC_REF_HAKO, "参考値", 358, 2, 40, 14, WS_TABSTOP},
        {CtlKind::Static, KikakuDlgT::IDC_FRAME, "", 2, 22, 396, 246, WS_HIDDEN},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kKikakuRegistered(kKikakuTemplate);
}  // namespace

CHanJoukenKikakuDlg::CHanJoukenKikakuDlg(CWnd* parent)
    : CHanFramePage(IDD, parent),
      m_pWaku(std::make_unique<CHanWakuDanmenDlg>()),
      m_pDaik(std::make_unique<CHanJoukenDaikDanmenDlg>()),
      m_pRtf(std::make_unique<CHanWakuRtfDlg>()),
      m_pHal(std::make_unique<CHanJoukenHalDlg>()),
      m_pNiji(std::make_unique<CHanJoukenNijiDlg>()),
      m_pFuki(std::make_unique<CHanJoukenFukiDlg>()),
      m_pCjm(std::make_unique<CHanJoukenCjmDlg>()),
      m_pBask(std::make_unique<CHanJoukenBaskDlg>()) {
  On(BN_CLICKED, IDC_REF, &KikakuDlgT::OnRef);
  for (int id : {IDC_HAITI0, IDC_HAITI1}) On(BN_CLICKED, id, &KikakuDlgT::OnRadioHaiti);
  On(BN_CLICKED, IDC_EXPLAIN, &KikakuDlgT::OnExplain);
  On(BN_CLICKED, IDC_REF_HAKO, &KikakuDlgT::OnRefHakonuki);
}

// The windows are destroyed while their objects still exist, since the members' destructors run
// after this body. A page whose window was not created is skipped.
CHanJoukenKikakuDlg::~CHanJoukenKikakuDlg() {
  for (CDialog* p : {static_cast<CDialog*>(m_pWaku.get()), static_cast<CDialog*>(m_pDaik.get()),
                     static_cast<CDialog*>(m_pRtf.get()), static_cast<CDialog*>(m_pHal.get()),
                     static_cast<CDialog*>(m_pNiji.get()), static_cast<CDialog*>(m_pFuki.get()),
                     static_cast<CDialog*>(m_pCjm.get()), static_cast<CDialog*>(m_pBask.get())})
    if (p->IsCreated()) p->DestroyWindow();
}

// Stores the pointers without taking ownership. jouken is dereferenced at once and must not be
// null; the three frame pages get the address of an array inside it, so it has to stay alive while
// this page is in use.
void CHanJoukenKikakuDlg::SetData(CHanJouken* jouken, CHanDBWaku* dbWaku, CHanDBNiji* dbNiji, CHanDBFuki* dbFuki,
                                  CHanDBCjm* dbCjm, CHanDBBask* dbBask) {
  m_pJouken = jouken;
  m_pDBWaku = dbWaku;
  m_pDBNiji = dbNiji;
  m_pDBFuki = dbFuki;
  m_pDBCjm = dbCjm;
  m_pDBBask = dbBask;
  m_pWaku->SetData(&jouken->m_Waku.m_AryWaku, dbWaku, 1, jouken);
  m_pDaik->SetData(&jouken->m_Daik.m_AryDaik, dbWaku, 1, jouken);
  m_pRtf->SetData(&jouken->m_Rtf.m_AryRtf, dbWaku, 1, jouken);
  m_pHal->SetData(jouken, dbNiji);
  m_pNiji->SetData(jouken, dbNiji);
  m_pFuki->SetData(jouken, dbFuki);
  m_pCjm->SetData(jouken, dbCjm);
  m_pBask->SetData(jouken, dbBask);
}

// Returns null for an unknown id. OnInitDialog and ShowSubPage use the result directly, so each
// number in their lists must equal the IDD of one of these cases. A new page needs an entry here,
// in both lists and in SubPageId.
CDialog* CHanJoukenKikakuDlg::SubPage(UINT id) const {
  switch (id) {
    case CHanWakuDanmenDlg::IDD: return m_pWaku.get();
    case CHanJoukenDaikDanmenDlg::IDD: return m_pDaik.get();
    case CHanWakuRtfDlg::IDD: return m_pRtf.get();
    case CHanJoukenHalDlg::IDD: return m_pHal.get();
    case CHanJoukenNijiDlg::IDD: return m_pNiji.get();
    case CHanJoukenFukiDlg::IDD: return m_pFuki.get();
    case CHanJoukenCjmDlg::IDD: return m_pCjm.get();
    case CHanJoukenBaskDlg::IDD: return m_pBask.get();
    default: return nullptr;
  }
}

// The first match wins. IsNijiHal is asked before IsNiji, so a product for which both hold gets
// the Hal page. The Bask page is the fallback, also when no conditions are set.
UINT CHanJoukenKikakuDlg::SubPageId() const {
  if (!m_pJouken) return CHanJoukenBaskDlg::IDD;
  if (m_pJouken->IsWaku()) return CHanWakuDanmenDlg::IDD;
  if (m_pJouken->IsDaik()) return CHanJoukenDaikDanmenDlg::IDD;
  if (m_pJouken->IsRtf()) return CHanWakuRtfDlg::IDD;
  if (m_pJouken->IsNijiHal()) return CHanJoukenHalDlg::IDD;
  if (m_pJouken->IsNiji()) return CHanJoukenNijiDlg::IDD;
  if (m_pJouken->IsFuki()) return CHanJoukenFukiDlg::IDD;
  if (m_pJouken->IsCjm()) return CHanJoukenCjmDlg::IDD;
  return CHanJoukenBaskDlg::IDD;
}

void CHanJoukenKikakuDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_HAITI0, m_nHaiti);
  DDX_Text(pDX, IDC_HAKO, m_dHakonuki);
}

BOOL CHanJoukenKikakuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  // MoveWindow on a child expects client coordinates of the parent, while GetWindowRect gives
  // screen coordinates.
  ScreenToClient(&frame);
  for (UINT id : {1113u, 1220u, 1274u, 1468u, 1120u, 1198u, 1429u, 1445u}) {
    CDialog* p = SubPage(id);
    p->Create(id, this);
    p->MoveWindow(frame);
  }
  return TRUE;
}

void CHanJoukenKikakuDlg::UpdateCtrlData(BOOL save) {
  if (!m_pJouken) return;
  CHanJoukenFrm* f = Frm();
  if (save) {
    UpdateData(TRUE);
    f->m_nHaitiMode = m_nHaiti;
    f->m_dHakonukiD = m_dHakonuki;
  } else {
    m_nHaiti = f->m_nHaitiMode;
    m_dHakonuki = f->m_dHakonukiD;
    UpdateData(FALSE);
  }
  // Hidden pages are exchanged too, so a page brought forward by a change of product has its
  // values already.
  m_pWaku->UpdateCtrlData(save);
  m_pDaik->UpdateCtrlData(save);
  m_pRtf->UpdateCtrlData(save);
  m_pHal->UpdateCtrlData(save);
  m_pNiji->UpdateCtrlData(save);
  m_pFuki->UpdateCtrlData(save);
  m_pCjm->UpdateCtrlData(save);
  m_pBask->UpdateCtrlData(save);
  // This comes last because ShowSubPage passes on m_nHaiti, which the load has just set.
  if (!save) ShowSubPage();
}

void CHanJoukenKikakuDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  GetDlgItem(IDC_REF)->EnableWindow(on);
  m_pWaku->SetEnableControl(enable);
  m_pDaik->SetEnableControl(enable);
  m_pRtf->SetEnableControl(enable);
  m_pHal->SetEnableControl(enable);
  m_pNiji->SetEnableControl(enable);
  m_pFuki->SetEnableControl(enable);
  m_pCjm->SetEnableControl(enable);
  m_pBask->SetEnableControl(enable);
  // Visibility follows the product, enabling follows the argument. The hole diameter shows for the
  // three frame kinds, the placement choice for Waku and Daik, so Rtf shows the first and hides
  // the second. Without conditions both are hidden.
  const bool frame = m_pJouken && (m_pJouken->IsWaku() || m_pJouken->IsDaik() || m_pJouken->IsRtf());
  const bool placement = m_pJouken && (m_pJouken->IsWaku() || m_pJouken->IsDaik());
  ShowIds({IDC_HAKO_LABEL, IDC_HAKO, IDC_HAKO_UNIT, IDC_REF_HAKO}, frame);
  EnableIds({IDC_HAKO_LABEL, IDC_HAKO, IDC_HAKO_UNIT, IDC_REF_HAKO}, on);
  ShowIds({IDC_HAITI_GROUP, IDC_HAITI0, IDC_HAITI1, IDC_EXPLAIN}, placement);
  EnableIds({IDC_HAITI_GROUP, IDC_HAITI0, IDC_HAITI1, IDC_EXPLAIN}, on);
}

void CHanJoukenKikakuDlg::ShowSubPage() {
  const UINT shown = SubPageId();
  for (UINT id : {1113u, 1220u, 1274u, 1468u, 1120u, 1198u, 1429u, 1445u})
    if (id != shown) SubPage(id)->ShowWindow(SW_HIDE);
  SubPage(shown)->ShowWindow(SW_SHOW);
  ApplyHaiti();
}

// Sends the mode to the Waku or Daik page and does nothing for other products. m_pJouken must be
// set.
void CHanJoukenKikakuDlg::ApplyHaiti() {
  if (m_pJouken->IsWaku()) m_pWaku->SetKind(m_nHaiti);
  else if (m_pJouken->IsDaik()) m_pDaik->SetHaitiMode(m_nHaiti);
}

// The clicked button is fetched before it is passed on. The sub page gets the mode at once, the
// conditions at the next save.
void CHanJoukenKikakuDlg::OnRadioHaiti() {
  UpdateData(TRUE);
  ApplyHaiti();
}

// Frame products pick from a table dialog: on OK the list of that kind is assigned from m_pDBWaku
// to the conditions, and Cancel leaves them as they were. Other products open the editor of their
// table, with a save before and a load after.
void CHanJoukenKikakuDlg::OnRef() {
  if (!m_pJouken) return;
  if (m_pJouken->IsWaku() || m_pJouken->IsDaik() || m_pJouken->IsRtf()) {
    // The enclosing test leaves Rtf as the last possibility, hence 2 without asking.
    const int kind = m_pJouken->IsWaku() ? 0 : m_pJouken->IsDaik() ? 1 : 2;
    CHanWakuDlg dlg(this);
    dlg.SetData(m_pDBWaku, 2, kind, 0);
    if (dlg.DoModal() != IDOK || !m_pDBWaku) return;
    if (kind == 0) m_pJouken->m_Waku.m_AryWaku = m_pDBWaku->m_AryWaku;
    if (kind == 1) m_pJouken->m_Daik.m_AryDaik = m_pDBWaku->m_AryDaik;
    if (kind == 2) m_pJouken->m_Rtf.m_AryRtf = m_pDBWaku->m_AryRtf;
    UpdateCtrlData(FALSE);
    return;
  }
  // The product choice survives the editor: the page is saved first.
  UpdateCtrlData(TRUE);
  const int kind = m_pJouken->m_nKindHan;
  if (m_pJouken->IsNiji() && m_pDBNiji) m_pDBNiji->NijiDlgShow(kind);
  else if (m_pJouken->IsFuki() && m_pDBFuki) m_pDBFuki->FukiDlgShow(kind);
  else if (m_pJouken->IsCjm() && m_pDBCjm) m_pDBCjm->CjmDlgShow(kind);
  else if (m_pDBBask) m_pDBBask->BaskDlgShow(kind);
  UpdateCtrlData(FALSE);
}

void CHanJoukenKikakuDlg::OnExplain() {
  CHanKaisetuHaitiLDlg dlg(this);
  dlg.SetKind(m_pJouken ? m_pJouken->m_nKindHan : 0);
  dlg.DoModal();
}

void CHanJoukenKikakuDlg::OnRefHakonuki() {
  CHanHakonukiDlg dlg(this);
  dlg.SetData(m_pDBWaku, m_pJouken && m_pJouken->IsRtf(), TRUE);
  if (dlg.DoModal() != IDOK) return;
  // Fetched first so that the placement choice on screen survives when UpdateData(FALSE) writes
  // both fields back. The diameter reaches the conditions at the next save.
  UpdateData(TRUE);
  m_dHakonuki = dlg.GetOuter();
  UpdateData(FALSE);
}
