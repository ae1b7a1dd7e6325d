/*
 * Shows up to three borrowed result arrays, one per tab, on a single page chosen by the facing
 * kind. SetData stores the pointers and derives the page kind, so it must run before the dialog
 * opens; OnInitDialog then sets up tabs and buttons, takes the backup and creates the page's
 * window. The page reports its selected row to SelectHani, which keeps the index that OnDetail and
 * OnCad work on. Callers 1 and 3 edit: OK copies the facing data to the other slips, Cancel puts
 * the backup back. Callers 0 and 2 only have a close button.
 */
#include "facing/dialogs/han_result_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_frame_cad_export.h"
#include "facing/dialogs/han_result_niji_page.h"
#include "facing/dialogs/han_result_pages.h"
#include "facing/dialogs/han_result_panel_pages.h"
#include "facing/dialogs/han_result_spray_pages.h"
#include "platform/core/main_messages.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"

namespace {
using ResultDlgT = CHanResultDlg;

const DialogTemplate kResultTemplate = {
    ResultDlgT::IDD, "のり面工の結果情報", 392, 236,
    {
        {CtlKind::Static, ResultDlgT::IDC_CAPTION, "", 7, 7, 300, 10},
        {CtlKind::Tab, ResultDlgT::IDC_TAB, "", 7, 20, 378, 180, WS_TABSTOP},
        {CtlKind::Static, ResultDlgT::IDC_FRAME, "", 11, 38, 370, 155, WS_HIDDEN},
        {CtlKind::PushButton, ResultDlgT::IDC_PRINT, "一覧表印刷", 7, 210, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, ResultDlgT::IDC_WORD, "Word出力", 60, 210, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, ResultDlgT::IDC_DETAIL, "詳細設計", 113, 210, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, ResultDlgT::IDC_CAD, "Lattiqで作図", 166, 210, 55, 15, WS_TABSTOP},
        {CtlKind::PushButton, ResultDlgT::IDC_HAITI, "配置×について", 224, 210, 55, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 282, 210, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 335, 210, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kResultRegistered(kResultTemplate);
}  // namespace

// The first match wins. GTF and HALU have pages of their own and are asked before the general
// IsNiji, which would send them to page 1 if it accepted them too. A kind that no test accepts
// ends on page 7.
int CHanResultDlg::PageKindOf(const CHanJouken& j) {
  if (j.IsWaku()) return 0;
  if (j.IsDaik()) return 3;
  if (j.IsRtf()) return 4;
  if (j.IsNijiGtf()) return 5;
  if (j.IsNijiHal()) return 8;
  if (j.IsNiji()) return 1;
  if (j.IsFuki()) return 2;
  if (j.IsCjm()) return 6;
  return 7;
}

// The index in m_pages is the page kind returned by PageKindOf, so the two must be changed
// together. Nine page objects are made here, but only the chosen one gets a window, in
// OnInitDialog.
CHanResultDlg::CHanResultDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_pages[0] = std::make_unique<CHanResultWakuDlg>(this);
  m_pages[3] = std::make_unique<CHanResultDaikDlg>(this);
  m_pages[4] = std::make_unique<CHanResultRtfDlg>(this);
  m_pages[1] = std::make_unique<CHanResultNijiDlg>(this);
  m_pages[2] = std::make_unique<CHanResultFukiDlg>(this);
  m_pages[5] = std::make_unique<CHanResultGtfDlg>(this);
  m_pages[8] = std::make_unique<CHanResultHalDlg>(this);
  m_pages[6] = std::make_unique<CHanResultCjmDlg>(this);
  m_pages[7] = std::make_unique<CHanResultBaskDlg>(this);
  for (auto& p : m_pages)
    if (p) p->SetOnSelect([this](int row) { SelectHani(row); });
  On(TCN_SELCHANGE, IDC_TAB, &ResultDlgT::UpdatePage);
  On(BN_CLICKED, IDC_PRINT, &ResultDlgT::OnPrint);
  On(BN_CLICKED, IDC_WORD, &ResultDlgT::OnWord);
  On(BN_CLICKED, IDC_DETAIL, &ResultDlgT::OnDetail);
  On(BN_CLICKED, IDC_CAD, &ResultDlgT::OnCad);
  On(BN_CLICKED, IDC_HAITI, &ResultDlgT::OnHaiti);
}

// Takes down a page's window while its page object and this dialog still exist; the objects
// themselves go afterwards with m_pages.
CHanResultDlg::~CHanResultDlg() {
  for (auto& p : m_pages)
    if (p && p->IsCreated()) p->DestroyWindow();
}

void CHanResultDlg::SetData(int caller, int loadCase, int repeat, int repeatStyle, CHanJouken* jouken, int slip,
                            CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, CHanTikei* tikei,
                            int kohoType) {
  m_nCaller = caller;
  m_nLoadCase = loadCase;
  m_bRepeat = repeat;
  m_nRepeatStyle = repeatStyle;
  m_pJouken = jouken;
  m_nSlip = slip;
  m_slips = {a, b, c};
  m_pTikei = tikei;
  m_nKohoType = kohoType;
  m_nKindHan = jouken ? jouken->m_nKindHan : 0;
  // Without conditions the page falls back to the cast frame, kind 0.
  m_nPageKind = jouken ? PageKindOf(*jouken) : 0;
}

CHanResultArray* CHanResultDlg::Slip(int index) const {
  return index >= 0 && index < 3 ? m_slips[static_cast<size_t>(index)] : nullptr;
}

CHanResultPage* CHanResultDlg::Page() const {
  return m_nPageKind >= 0 && m_nPageKind < 9 ? m_pages[static_cast<size_t>(m_nPageKind)].get() : nullptr;
}

void CHanResultDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_CAPTION, m_strCaption); }

BOOL CHanResultDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  const bool arcs = m_nRepeatStyle == 0;
  switch (m_nCaller) {
    case 0:
      // The tab index is used as the slip index by UpdatePage, so the order A, B, C must match the
      // arrays given to SetData. The other callers get one tab, which shows slip 0.
      if (m_bRepeat) {
        tab->InsertItem(0, arcs ? "円弧Ａ" : "直線Ａ");
        tab->InsertItem(1, arcs ? "円弧Ｂ" : "直線Ｂ");
        tab->InsertItem(2, arcs ? "円弧Ｃ" : "直線Ｃ");
      } else {
        tab->InsertItem(0, "指定すべり面");
      }
      break;
    case 1:
      tab->InsertItem(0, m_bRepeat ? (arcs ? "円弧すべり" : "直線すべり") : "指定すべり面");
      break;
    case 2:
    case 3:
      tab->InsertItem(0, "結果一覧");
      break;
    default:
      break;
  }
  // These callers only look at results, so the editing buttons and OK go and Cancel is relabelled
  // as a close button.
  if (m_nCaller == 0 || m_nCaller == 2) {
    for (int id : {static_cast<int>(IDC_DETAIL), static_cast<int>(IDC_CAD), static_cast<int>(IDOK)}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
  }
  if (Keeps()) {
    // The slip passed by the caller is dropped here: the single tab shows slip 0, and selection,
    // backup and restore must refer to that same array.
    m_nSlip = 0;
    if (CHanResultArray* a = Slip(0)) {
      // The backup is taken before the page exists, thus before a detail dialog can change the
      // array.
      m_backup.CopyPtrDB(a);
      m_backup = *a;
    }
  }
  if (m_nKohoType == 3) GetDlgItem(IDC_DETAIL)->ShowWindow(SW_HIDE);
  if (m_nPageKind != 0) GetDlgItem(IDC_CAD)->ShowWindow(SW_HIDE);
  if (m_nPageKind == 8)
    for (int id : {IDC_CAD, IDC_DETAIL, IDC_HAITI}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  // Nothing is selected until the page reports a row.
  GetDlgItem(IDC_DETAIL)->EnableWindow(FALSE);
  GetDlgItem(IDC_CAD)->EnableWindow(FALSE);
  if (CHanResultPage* page = Page()) {
    // The HALU page gets its conditions and display mode before its window is created.
    if (auto* halu = dynamic_cast<CHanResultHalDlg*>(page)) {
      halu->SetJouken(m_pJouken);
      halu->SetDisplayMode(m_nLoadCase);
    }
    page->CreateOn(*this, m_nPageKind, IDC_FRAME);
  }
  tab->SetCurSel(0);
  UpdatePage();
  CHanResultArray* cur = Slip(m_nSlip);
  if (cur) {
    cur->m_nStage = Stage();
    // Remembers the Td choice of both load sets for this stage, before the user can alter it;
    // OnCancel writes these two values back.
    if (cur->m_pJouken)
      for (int s = 0; s < 2; ++s) m_nSenTd[s] = cur->m_pJouken->GetSenTd(Stage(), s);
  }
  if (m_pJouken)
    m_strCaption = m_pJouken->GetHanNameGroup(m_nPageKind == 3 ? "( %s (フリーフレーム) )" : "( %s )");
  // The exchange made by the base call ran while the caption was still empty, so the finished text
  // is sent to its control here.
  UpdateData(FALSE);
  return TRUE;
}

// Runs on a tab change, at opening and after a detailed design. GetCurSel gives -1 when no tab is
// selected, and Slip turns that into a null array.
void CHanResultDlg::UpdatePage() {
  CHanResultPage* page = Page();
  if (!page || !page->IsCreated()) return;
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  page->SetResult(Slip(sel), m_nCaller);
}

// Turns the 1-based grid row into the 0-based index: row 2 of three ranges becomes 1, and row 0
// becomes -1, which OnDetail refuses. A range within the count may still have a null entry, and
// then both buttons are disabled.
void CHanResultDlg::SelectHani(int row) {
  CHanResultArray* cur = Slip(m_nSlip);
  const int count = cur ? static_cast<int>(cur->GetSize()) : 0;
  if (row >= 1 && row <= count) {
    const BOOL has = cur->GetAt(row - 1) != nullptr;
    GetDlgItem(IDC_DETAIL)->EnableWindow(has);
    GetDlgItem(IDC_CAD)->EnableWindow(has);
  } else {
    GetDlgItem(IDC_DETAIL)->EnableWindow(FALSE);
  }
  m_nSelect = row - 1;
  if (cur) cur->m_nSelect = m_nSelect;
}

void CHanResultDlg::OnPrint() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_PRINT, 5, m_nCaller == 0 ? 0 : 1);
}

void CHanResultDlg::OnWord() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_WORD, 5, m_nCaller == 0 ? 0 : 1);
}


void CHanResultDlg::OnCad() {
  // The dialog stays disabled while the bridge program runs, and answers
  // again however the export ends (memory run out as it writes its file).
  struct EnabledAfter {
    CWnd& wnd;
    // Also runs while an exception from the export unwinds the stack. A destructor that lets a
    // second one out ends the program, so it is swallowed here.
    ~EnabledAfter() {
      try {
        wnd.EnableWindow(TRUE);
      } catch (...) {
      }
    }
  };
  // The guard comes after this call and is destroyed when the function is left, so the dialog is
  // enabled again only once Run has ended.
  EnableWindow(FALSE);
  const EnabledAfter enabled{*this};
  CFrameCadExport::Run(Slip(m_nSlip), m_nSelect, m_pTikei);
}

void CHanResultDlg::OnHaiti() {
  CHanKaisetuHaitiJudgeDlg dlg(this);
  dlg.DoModal();
}

void CHanResultDlg::OnOK() {
  if (Keeps()) {
    CHanResultArray* cur = Slip(m_nSlip);
    // The edits were made in slip 0. A slip that is null, empty or the same array is passed over:
    // with A and B filled and C empty, only B receives the data.
    for (int s = 1; s <= 2; ++s) {
      CHanResultArray* other = Slip(s);
      if (cur && other && other != cur && other->GetSize() > 0) other->CopyHanData(cur);
    }
  }
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
  EndDialog(IDOK);
}

void CHanResultDlg::OnCancel() {
  // The array contents go back first, then the Td choices through the conditions object that the
  // restored array points to. For callers 0 and 2 no backup was taken, so nothing may be written.
  if (Keeps()) {
    if (CHanResultArray* cur = Slip(m_nSlip)) {
      *cur = m_backup;
      // Both load sets: the Td choice of the earthquake set can change too.
      if (cur->m_pJouken)
        for (int s = 0; s < 2; ++s) cur->m_pJouken->SetSenTd(m_nSenTd[s], Stage(), s);
    }
  }
  EndDialog(IDCANCEL);
}
