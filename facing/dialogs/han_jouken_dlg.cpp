/*
 * Edits a working copy of the facing conditions, m_Jouken, on pages that are all built in the
 * constructor and shown one at a time under a tab control. TabSetOf derives the tabs from the
 * facing kind and is the only link between a tab index and a page id; m_nCurrent holds the id of
 * the page being edited. SetData has to run before the window is created, as it fills the copy and
 * hands each page its data. A tab change saves the page being left before the next one is filled.
 * OK saves the current page, checks the copy and only then writes it to the caller's conditions.
 */
#include "facing/dialogs/han_jouken_dlg.h"

#include <algorithm>

#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_frm_kaju_dlg.h"
#include "facing/dialogs/han_jouken_frm_keijou_dlg.h"
#include "facing/dialogs/han_jouken_frm_moment_dlg.h"
#include "facing/dialogs/han_jouken_frm_ouryoku_dlg.h"
#include "facing/dialogs/han_jouken_frm_seinou_dlgs.h"
#include "facing/dialogs/han_jouken_gtf_pages.h"
#include "facing/dialogs/han_jouken_kikaku_dlg.h"
#include "facing/dialogs/han_jouken_net_pages.h"
#include "facing/dialogs/han_jouken_pwn_pages.h"
#include "facing/dialogs/han_jouken_psn_dlgs.h"
#include "facing/dialogs/han_jouken_sayou_dlgs.h"
#include "facing/dialogs/han_jouken_syurui_dlg.h"
#include "facing/dialogs/han_jouken_waku_seinou_dlg.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using JoukenDlgT = CHanJoukenDlg;

// The hidden IDC_FRAME is never seen: OnInitDialog takes its rectangle as the place for every
// page.
const DialogTemplate kJoukenTemplate = {
    JoukenDlgT::IDD, "のり面工の条件設定", 414, 332,
    {
        {CtlKind::CheckBox, JoukenDlgT::IDC_CALC, "配置別自動計算でのり面工の計算を行う", 7, 7, 200, 10, WS_TABSTOP},
        {CtlKind::Tab, JoukenDlgT::IDC_TAB, "", 7, 22, 400, 284, WS_TABSTOP},
        {CtlKind::Static, JoukenDlgT::IDC_FRAME, "", 9, 38, 396, 266, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 300, 312, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 357, 312, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kJoukenRegistered(kJoukenTemplate);

using Tab = CHanJoukenDlg::TabItem;

// Tabs 3 to 6 of a frame by its design method and its strength page.
std::vector<Tab> FrameTabs(const CHanJoukenFrm& frm, UINT seinouPage) {
  // The first three entries have to match the set shared by the other kinds (1027, 1030, 1116),
  // because ResetTabItems keeps the captions of tabs 0 to 2 when the kind changes.
  std::vector<Tab> t = {{"作用力", 1027}, {"のり面工の選択", 1030}, {"検討規格", 1116}, {"作用荷重", 1032},
                        {"ﾓｰﾒﾝﾄ・せん断", 1036}};
  // The sixth tab depends on the design method: the strength page given by the caller when
  // IsCalcSeinou holds, otherwise the allowable-stress page 1034.
  if (frm.IsCalcSeinou()) t.push_back({"部材強度・安全係数", seinouPage});
  else t.push_back({"許容応力度", 1034});
  t.push_back({"形状の設定", 1038});
  return t;
}
}  // namespace

// OnOK also relies on this list to find the tab of page 1116: index 1 for a kind listed here, 2
// for the rest. The list therefore has to agree with the sets that TabSetOf returns without page
// 1030.
bool CHanJoukenDlg::IsBoundKind(int kind) {
  switch (kind) {
    case 8: case 9: case 18: case 19: case 20: case 22: case 24: case 25: case 28: case 31: case 32: case 37:
      return true;
    default:
      return false;
  }
}

// The first test that holds decides, with the frames asked first. Each set has at least one tab,
// which GetPageIndex needs for its fallback.
CHanJoukenDlg::TabSet CHanJoukenDlg::TabSetOf(const CHanJouken& j) {
  if (j.IsWaku()) return {0, FrameTabs(j.m_Waku, 1122)};
  if (j.IsDaik()) return {0, FrameTabs(j.m_Daik, 1222)};
  if (j.IsRtf()) return {0, FrameTabs(j.m_Rtf, 1275)};
  const Tab sayou{"作用力", 1027}, kikaku{"検討規格", 1116};
  if (j.IsNijiLlh()) return {2, {sayou, kikaku}};
  if (j.IsNijiKmn()) return {2, {sayou, kikaku, {"崩壊土の中抜け", 1157}, {"高強度ネット", 1159}}};
  if (j.IsNijiHdn()) return {2, {sayou, kikaku, {"崩壊土の中抜け", 1231}, {"HDネット", 1230}}};
  if (j.IsNijiPsn()) return {2, {sayou, kikaku, {"プレストネット", 1252}}};
  if (j.IsNijiUtn()) return {2, {sayou, kikaku, {"ユニットネット", 1251}}};
  if (j.IsNijiSvl()) return {2, {sayou, kikaku}};
  // The one set whose first tab is not page 1027; it has a load page of its own, 1314.
  if (j.IsNijiPwn())
    return {2, {{"作用力", 1314}, kikaku, {"崩壊土の中抜け", 1308}, {"崩壊土の範囲", 1310}, {"高強度ネット", 1312}}};
  if (j.IsNijiGtf())
    return {2, {sayou, kikaku, {"ＧＴフレーム形状", 1374}, {"中抜け条件1", 1358}, {"中抜け条件2", 1360}}};
  if (j.IsNijiEsn() || j.IsNijiEgh() || j.IsNijiWds() || j.IsNijiHal()) return {2, {sayou, kikaku}};
  // The other secondary products, the sprayed facings, the long-life
  // reinforced soil and Bask (and a kind outside the table).
  return {1, {sayou, {"のり面工の選択", 1030}, kikaku}};
}

template <class P>
P& CHanJoukenDlg::AddPage(std::function<void(P&)> wire) {
  // The slot stores the page as a plain CDialog, so the typed pointer is caught by the lambdas to
  // reach the page's own UpdateCtrlData and SetEnableControl. It stays valid when m_pages grows,
  // since the page itself lives on the heap and only its owner moves.
  auto page = std::make_unique<P>();
  P* p = page.get();
  PageSlot slot;
  slot.id = P::IDD;
  slot.update = [p](BOOL save) { p->UpdateCtrlData(save); };
  slot.enable = [p](BOOL enable) { p->SetEnableControl(enable); };
  // Only stored here; SetData runs it later, when the pointers to hand over are known.
  slot.wire = [p, wire] { wire(*p); };
  slot.wnd = std::move(page);
  m_pages.push_back(std::move(slot));
  return *p;
}

template <class P>
void CHanJoukenDlg::AddSlopePage(std::function<void(P&)> wire) {
  P& page = AddPage<P>(std::move(wire));
  // back() is the slot just added, so this has to follow AddPage directly.
  m_pages.back().shown = [&page] { page.OnShown(); };
}

// The wiring lambdas catch this and read the database members when they run, not now, while those
// are still null. The order of the pages here has no bearing on the order of the tabs.
CHanJoukenDlg::CHanJoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  AddPage<CHanJoukenSayouDlg>([this](auto& p) { p.SetData(&m_Jouken); });
  AddPage<CHanJoukenSyuruiDlg>([this](auto& p) {
    p.SetData(&m_Jouken, m_pDBWaku);
    // A new kind can mean other tabs, so the page that chooses it has them rebuilt at once.
    p.SetOnKindChanged([this] { ResetTabItems(); });
  });
  AddPage<CHanJoukenKikakuDlg>(
      [this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask); });
  AddPage<CHanJoukenFrmKajuDlg>([this](auto& p) { p.SetData(&m_Jouken); });
  AddPage<CHanJoukenFrmMomentDlg>([this](auto& p) { p.SetData(&m_Jouken); });
  AddPage<CHanJoukenFrmOuryokuDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  AddPage<CHanJoukenFrmKeijouDlg>([this](auto& p) { p.SetData(&m_Jouken); });
  auto& seinou = AddPage<CHanJoukenWakuSeinouDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  m_pages.back().shown = [&seinou] { seinou.OnShown(); };
  auto& daik = AddPage<CHanJoukenDaikSeinouDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  m_pages.back().shown = [&daik] { daik.OnShown(); };
  auto& rtf = AddPage<CHanJoukenRtfSeinouDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  m_pages.back().shown = [&rtf] { rtf.OnShown(); };
  // The page gets the address of a part of m_Jouken. It stays good because m_Jouken is a member
  // that is assigned in place and never replaced by another object.
  AddSlopePage<CHanJoukenKmnNakanukeDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Kmn, m_pTikei); });
  AddPage<CHanJoukenKmnNetDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Kmn); });
  AddSlopePage<CHanJoukenHdnNakanukeDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Hdn, m_pTikei); });
  AddPage<CHanJoukenHdnNetDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Hdn); });
  AddPage<CHanJoukenPsnDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  AddPage<CHanJoukenUtnDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  AddPage<CHanJoukenPwnSayouDlg>([this](auto& p) { p.SetData(&m_Jouken); });
  AddSlopePage<CHanJoukenPwnNakanukeDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Pwn, m_pTikei); });
  AddPage<CHanJoukenPwnHaniDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Pwn, m_pTikei); });
  AddPage<CHanJoukenPwnNetDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Pwn); });
  AddPage<CHanJoukenGtfKeijouDlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Gtf); });
  AddSlopePage<CHanJoukenGtfNakanuke1Dlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Gtf, m_pTikei); });
  AddPage<CHanJoukenGtfNakanuke2Dlg>([this](auto& p) { p.SetData(&m_Jouken.m_Niji.m_Gtf); });
  // The plate page of the frames: created with the others, never on a tab.
  AddPage<CHanJoukenFrmPlateDlg>([this](auto& p) { p.SetData(&m_Jouken, m_pDBWaku); });
  On(TCN_SELCHANGE, IDC_TAB, &JoukenDlgT::OnSelchangeTab);
  On(BN_CLICKED, IDC_CALC, &JoukenDlgT::OnCheckHan);
}

CHanJoukenDlg::~CHanJoukenDlg() { DestroyPages(); }

// The windows go before the page objects that own them are deleted. A dialog built but never
// opened has pages without a window, which are passed over.
void CHanJoukenDlg::DestroyPages() {
  for (PageSlot& s : m_pages)
    if (s.wnd && s.wnd->IsCreated()) s.wnd->DestroyWindow();
}

// Returns null for an id without a page, so callers test the result.
CHanJoukenDlg::PageSlot* CHanJoukenDlg::Slot(UINT id) {
  for (PageSlot& s : m_pages)
    if (s.id == id) return &s;
  return nullptr;
}

CDialog* CHanJoukenDlg::Page(UINT id) const {
  for (const PageSlot& s : m_pages)
    if (s.id == id) return s.wnd.get();
  return nullptr;
}

void CHanJoukenDlg::SetData(CHanJouken* jouken, CHanDBWaku* dbWaku, CHanDBNiji* dbNiji, CHanDBFuki* dbFuki,
                            CHanDBCjm* dbCjm, CHanDBBask* dbBask, CHanTikei* tikei) {
  m_pJouken = jouken;
  // A null pointer leaves the working copy as it was, and OK then has nothing to write back to.
  if (jouken) m_Jouken = *jouken;
  m_pDBWaku = dbWaku;
  m_pDBNiji = dbNiji;
  m_pDBFuki = dbFuki;
  m_pDBCjm = dbCjm;
  m_pDBBask = dbBask;
  m_pTikei = tikei;
  // Has to come last, since the pages take the pointers set above.
  for (PageSlot& s : m_pages) s.wire();
}

void CHanJoukenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Check(pDX, IDC_CALC, m_bCalc); }

BOOL CHanJoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  // All pages get their window now, not on first use, because ShowPage and SetEnableControl reach
  // into every one of them.
  for (PageSlot& s : m_pages) {
    s.wnd->Create(s.id, this);
    s.wnd->MoveWindow(frame);
    s.wnd->ShowWindow(SW_HIDE);
  }
  if (IsBoundKind(m_Jouken.m_nKindHan)) GetDlgItem(IDC_CALC)->EnableWindow(FALSE);
  ResetTabItems();
  Item<CTabCtrl>(IDC_TAB)->SetCurSel(0);
  // Needs the tabs and the selection set just before, as the page id is looked up from both.
  m_nCurrent = GetPageIndex();
  ShowPage();
  UpdateCtrlData(FALSE);
  // Has to follow UpdateCtrlData(FALSE): it copies m_bCalc into the working copy, and before the
  // load that member is still 0 and would switch the stored flag off.
  SetEnableControl();
  return TRUE;
}

void CHanJoukenDlg::ResetTabItems() {
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  // Without a window there are no tabs to rebuild.
  if (!tab || !IsCreated()) return;
  const TabSet set = TabSetOf(m_Jouken);
  const int sel = tab->GetCurSel();
  // The new row of tabs is put together aside and taken over in one step:
  // the tabs kept (the first three of a frame or a shared set) keep their
  // captions, the others come from the set.
  CTabCtrl row;
  // On the first call the control is empty, so nothing is kept and all tabs come from the set.
  // From three shared tabs to a frame, 3 are kept and 3 to 6 added; from a frame back to the
  // shared set, 3 are kept, none added, and the other four vanish.
  const int keep = set.style == 2 ? 0 : std::min(3, tab->GetItemCount());
  for (int i = 0; i < keep; ++i) row.InsertItem(i, tab->GetItemText(i));
  const int last = set.style == 1 ? std::min<int>(3, static_cast<int>(set.tabs.size())) : static_cast<int>(set.tabs.size());
  for (int i = keep; i < last; ++i) row.InsertItem(i, set.tabs[static_cast<size_t>(i)].caption);
  tab->TakeValueFrom(row);
  // The selection survives if its index still exists, otherwise the first tab is chosen: index 5
  // with three tabs left becomes 0.
  tab->SetCurSel(sel >= 0 && sel < tab->GetItemCount() ? sel : 0);
  tab->Invalidate();
}

// Returns a page id, not an index. A selection of -1 or beyond the set gives the first page.
UINT CHanJoukenDlg::GetPageIndex() const {
  const TabSet set = TabSetOf(m_Jouken);
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  return sel >= 0 && sel < static_cast<int>(set.tabs.size()) ? set.tabs[static_cast<size_t>(sel)].page : set.tabs[0].page;
}

// Moves only the switch and the current page. The other pages need no save here, because each was
// saved when its tab was left.
void CHanJoukenDlg::UpdateCtrlData(BOOL save) {
  PageSlot* s = Slot(m_nCurrent);
  if (save) {
    UpdateData(TRUE);
    m_Jouken.m_bCalc = m_bCalc;
    if (s) s->update(TRUE);
  } else {
    m_bCalc = m_Jouken.m_bCalc;
    UpdateData(FALSE);
    if (s) s->update(FALSE);
  }
}

void CHanJoukenDlg::ShowPage() {
  for (PageSlot& s : m_pages)
    if (s.id != m_nCurrent) s.wnd->ShowWindow(SW_HIDE);
  if (PageSlot* s = Slot(m_nCurrent)) {
    s->wnd->ShowWindow(SW_SHOW);
    // Called once the page is visible, which the pages with a shown step expect.
    if (s->shown) s->shown();
    s->wnd->SetFocus();
  }
}

// Takes the switch over into the working copy and enables or greys all pages, hidden ones
// included.
void CHanJoukenDlg::SetEnableControl() {
  m_Jouken.m_bCalc = m_bCalc;
  for (PageSlot& s : m_pages) s.enable(m_bCalc ? TRUE : FALSE);
}

int CHanJoukenDlg::TabOf(UINT page) const {
  const TabSet set = TabSetOf(m_Jouken);
  for (size_t i = 0; i < set.tabs.size(); ++i)
    if (set.tabs[i].page == page) return static_cast<int>(i);
  return -1;
}

void CHanJoukenDlg::LoadChosenPage() {
  // m_nCurrent is replaced below, so the caller has to have saved the page being left.
  const UINT before = m_nCurrent;
  m_nCurrent = GetPageIndex();
  try {
    UpdateCtrlData(FALSE);
  } catch (...) {
    // A page whose filling failed (memory run out) is not made current: OK
    // would save its boxes, never filled, over the conditions. The page
    // still shown stays current, its tab chosen again.
    m_nCurrent = before;
    if (const int tab = TabOf(before); tab >= 0) Item<CTabCtrl>(IDC_TAB)->SetCurSel(tab);
    throw;
  }
}

// The old page is saved while m_nCurrent still names it. If filling the new one throws, ShowPage
// is not reached and the old page stays on screen. Enabling comes last because a page may set its
// controls by the values just loaded.
void CHanJoukenDlg::OnSelchangeTab() {
  UpdateCtrlData(TRUE);
  LoadChosenPage();
  ShowPage();
  SetEnableControl();
}

void CHanJoukenDlg::OnCheckHan() {
  UpdateData(TRUE);
  SetEnableControl();
}

void CHanJoukenDlg::OnOK() {
  UpdateCtrlData(TRUE);
  // A chosen size is demanded only while the calculation is switched on. If none is chosen, the
  // dialog stays open and turns to the tab of page 1116, which is tab 1 for a bound kind and tab 2
  // otherwise.
  if (m_Jouken.m_bCalc && !m_Jouken.IsSelect(m_pDBNiji)) {
    AfxMessageBox(kNoSelection, MB_OK);
    Item<CTabCtrl>(IDC_TAB)->SetCurSel(IsBoundKind(m_Jouken.m_nKindHan) ? 1 : 2);
    LoadChosenPage();
    ShowPage();
    SetEnableControl();
    return;
  }
  // Runs before the confirmation, so that m_confirm compares the old conditions with the values
  // that would really be written.
  if (m_Jouken.IsNijiPsn()) m_Jouken.CheckHanPsnJouken();
  // A refusal leaves the dialog open with the caller's conditions untouched.
  if (m_confirm && m_pJouken && !m_confirm(*m_pJouken, m_Jouken)) return;
  if (m_pJouken) *m_pJouken = m_Jouken;
  // Sent on every accepted OK, even when no value differs.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
  EndDialog(IDOK);
}
