/*
 * Hosts the condition pages of one case in a tab control and collects their input on OK.
 * OnInitDialog creates the pages for the standard and hands each its data before attaching it to a
 * tab, because the pages read that data when they initialise. While the dialog is open, the pages
 * influence each other through live selection fields of the case itself. OnOK gathers the input in
 * a copy, lets CheckMessage judge it, and assigns it to the case only when no message comes back.
 */
#include "estimate/dialogs/jouken_gaisan_dlg.h"

#include "estimate/dialogs/jouken_pages.h"
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/ui.h"

namespace {
using JG = CJoukenGaisanDlg;
const DialogTemplate kJoukenGaisanTemplate = {
    JG::IDD, "概算工事費の条件設定", 306, 285,
    {
        {CtlKind::Tab, JG::IDC_TAB, "Tab1", 5, 5, 296, 256, WS_TABSTOP},
        {CtlKind::Static, JG::IDC_FRAME, "", 6, 20, 294, 240, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 193, 266, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 251, 266, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kJoukenGaisanRegistered(kJoukenGaisanTemplate);

// Indexed by SekisanKijun, so the order is fixed and the range tests on 0 to 10 elsewhere depend
// on the eleven entries.
const char* const kKijunNames[11] = {
    "市場単価方式（鉄筋挿入工）", "国土交通省土木工事積算基準", "ロックボルト工積算資料（参考）",
    "土木工事積算標準単価", "SPソイルネイル工法", "エアグラウトドリル工法", "ノンフレーム工法",
    "ユニットネット工法", "ESネット工法", "イーグルホールド工法", "HALUパネル工法"};
}  // namespace

CJoukenGaisanDlg::CJoukenGaisanDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, [this] { ShowCurPage(); });
}

CJoukenGaisanDlg::~CJoukenGaisanDlg() { DestroyPages(); }

void CJoukenGaisanDlg::DestroyPages() {
  // The windows are destroyed while their page objects still exist; clear then deletes the
  // objects.
  for (auto& page : m_pages)
    if (page) page->DestroyWindow();
  m_pages.clear();
}

CString CJoukenGaisanDlg::KijunName(int kijun) { return kijun >= 0 && kijun <= 10 ? kKijunNames[kijun] : ""; }

// The source list is copied, so the caller's array may go away afterwards. The conditions are kept
// by pointer and must outlive the dialog. A null list becomes seven times -1.
void CJoukenGaisanDlg::SetJoukenPointer(CJoukenGaisan* jouken, int syutten, const int* syuttenList) {
  m_pJouken = jouken;
  m_nSyutten = syutten;
  for (int i = 0; i < 7; ++i) m_syuttenList[i] = syuttenList ? syuttenList[i] : -1;
}

BOOL CJoukenGaisanDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Drops pages left from an earlier run of the dialog, so the loops below do not append to them.
  DestroyPages();
  // -1 stands for no conditions. It fails the range test, and the dialog opens without pages.
  const int kijun = m_pJouken ? m_pJouken->SekisanKijun : -1;
  if (kijun >= 0 && kijun <= 10) {
    SetWindowText(KijunName(kijun));
    // The rock-bolt machine page steers the water swivel through the live hole-wall state.
    if (kijun == 2) m_pJouken->KoukabeSelect = m_pJouken->Koukabe;
    const int count = (kijun == 2 || kijun == 4) ? 5 : 4;
    for (int tab = 0; tab < count; ++tab) m_pages.push_back(MakeJoukenPage(kijun, tab, this));
    // Only tab 1 of standards 1 to 5 takes the source document, and it gets it ahead of the
    // conditions.
    for (int tab = 0; tab < count; ++tab) {
      if (tab == 1 && kijun >= 1 && kijun <= 5) m_pages[tab]->SetSyutten(m_nSyutten, m_syuttenList);
      m_pages[tab]->SetJoukenPointer(m_pJouken);
    }
  }
  auto* tabs = Item<CTabCtrl>(IDC_TAB);
  for (int tab = 0; tab < GetPageCount(); ++tab)
    SetTabPage(m_pages[tab].get(), tabs, JoukenPageTitle(kijun, tab), static_cast<int>(m_pages[tab]->GetTemplateId()), tab);
  // Every page lies on the hidden frame's rectangle.
  const CRect place = GetDlgClientRect(this, IDC_FRAME);
  for (auto& page : m_pages) page->MoveWindow(place, TRUE);
  tabs->SetCurSel(0);
  ShowCurPage();
  return TRUE;
}

void CJoukenGaisanDlg::ShowCurPage() {
  // With no tab selected GetPage returns null, so the pages are hidden and none is shown.
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != sel) m_pages[i]->ShowWindow(SW_HIDE);
  if (CJoukenPageDlg* page = GetPage(sel)) {
    page->ShowWindow(SW_SHOW);
    // Runs on every change of tab, so the page picks up what was chosen on another one since it
    // was last shown.
    page->OnShowPage();
    page->NextDlgCtrl();
  }
}

// The checks run in a fixed order and the first failure is reported. Standard 4 skips both pitch
// checks and standard 6 the spacer pitch, so a missing spacer pitch under 6 goes on to the
// relocation check. The messages are literals and need no freeing.
const char* CJoukenGaisanDlg::CheckMessage(const CJoukenGaisan& j, int* tab, bool* appBox) {
  const int kijun = j.SekisanKijun;
  *appBox = false;
  *tab = 3;
  if (j.KapplerPitch == NO_VALUE && kijun != 4)
    return "カップラーピッチが入力されていません。\n概算工事費を算出するためカップラーピッチを入力してください。";
  if (j.SpacerPitch == NO_VALUE && kijun != 4 && kijun != 6)
    return "スペーサーピッチが入力されていません。\n概算工事費を算出するためスペーサーピッチを入力してください。";
  if (j.CheckIsetu() == 0) {
    *appBox = true;
    return "移設工の１回当たりの施工延長が入力されていません。。\n概算工事費を算出するため１回当たりの施工延長を入力してください。";
  }
  // The scaffolding conditions are on the last tab, which is 4 for the standards with five pages
  // and 3 for the others.
  if (j.CheckAsiba() == 0) {
    *tab = (kijun == 2 || kijun == 4) ? 4 : 3;
    return "足場工の条件が入力されていません。\n概算工事費を算出するため足場工の条件を入力してください。";
  }
  return nullptr;
}

void CJoukenGaisanDlg::OnOK() {
  if (!m_pJouken) {
    CDialog::OnOK();
    return;
  }
  // The pages write into a copy: a refused OK leaves the case's conditions as they were.
  CJoukenGaisan work(*m_pJouken);
  for (auto& page : m_pages) page->SaveJouken(work);
  int tab = 3;
  bool appBox = false;
  if (const char* message = CheckMessage(work, &tab, &appBox)) {
    AfxMessageBox(message, MB_OK);
    Item<CTabCtrl>(IDC_TAB)->SetCurSel(tab);
    // Setting the tab from code sends no TCN_SELCHANGE, so the page has to be switched here. The
    // dialog stays open with the input intact.
    ShowCurPage();
    return;
  }
  // The live hole-wall state is carried over the assignment, so a value a page may have written
  // into the copy does not replace it.
  const int koukabeSelect = m_pJouken->KoukabeSelect;
  *m_pJouken = work;
  m_pJouken->KoukabeSelect = koukabeSelect;
  CDialog::OnOK();
}
