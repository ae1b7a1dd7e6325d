/*
 * Offers the facing reduction coefficient μ for a case and hands the accepted value back. Both
 * dialogs own three guide pages and show the one GuidePageOf picks for the case's method;
 * CSankoutiMyuDlg adds the fa calculation on a second tab. The page objects live as long as the
 * dialog object, while their windows are created in OnInitDialog and destroyed later. The case and
 * stage pointers have to be set before the dialog runs, since OnInitDialog uses them to set up the
 * pages.
 */
#include "stage/conditions/sankouti_myu_dlg.h"

#include "core/case/case.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/conditions/sankouti_myu_fa_dlg.h"
#include "stage/conditions/sankouti_myu_pages.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_messages.h"

namespace {
using MyuRefDlg = CSankoutiMyuDlg;
using MyuGuideDlg = CSankoutiMyu2Dlg;

// IDC_FRAME is a hidden placeholder: its rectangle inside the tab is where the pages are put.
const DialogTemplate kMyuReference = {
    MyuRefDlg::IDD, "参考値：　のり面工の低減係数", 448, 306,
    {
        {CtlKind::Tab, MyuRefDlg::IDC_TAB, "", 7, 7, 434, 274, WS_TABSTOP},
        {CtlKind::Static, MyuRefDlg::IDC_FRAME, "", 14, 24, 420, 250, WS_HIDDEN},
        {CtlKind::PushButton, MyuRefDlg::IDC_PRINT, "印刷", 7, 286, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, MyuRefDlg::IDC_WORD, "Word 出力", 63, 286, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "代入", 333, 286, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 391, 286, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kMyuReferenceRegistered(kMyuReference);

const DialogTemplate kMyuGuide = {
    MyuGuideDlg::IDD, "参考値：　のり面工の低減係数", 314, 266,
    {
        {CtlKind::Static, MyuGuideDlg::IDC_FRAME, "", 7, 7, 300, 232, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "代入", 199, 245, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 257, 245, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kMyuGuideRegistered(kMyuGuide);

// The slots must match the numbers GuidePageOf returns.
void MakeGuidePages(std::unique_ptr<CSankoutiMyuPageDlg> (&pages)[3]) {
  pages[0] = std::make_unique<CSankoutiMyuMeyasuDlg>();
  pages[1] = std::make_unique<CSankoutiMyuGtfDlg>();
  pages[2] = std::make_unique<CSankoutiMyuEsnDlg>();
}

// Hands the case's method, μ source and list to the pages and makes their
// windows inside the frame.
void CreateGuidePages(CDialog& owner, int frameId, CCase* pCase, int kohoType,
                      std::unique_ptr<CSankoutiMyuPageDlg> (&pages)[3]) {
  // Preset to -1, so without a case the pages get an empty list, with source 0 as the current one.
  int sources[CSankoutiMyuPageDlg::kListSize] = {-1, -1, -1, -1, -1, -1};
  if (pCase) pCase->SetSyuttenMyuList(sources);
  const int current = pCase ? pCase->GetSyuttenMyu() : 0;
  CRect frame;
  owner.GetDlgItem(frameId)->GetWindowRect(&frame);
  // GetWindowRect gives screen coordinates, but the pages are children and are placed in the
  // owner's client coordinates.
  owner.ScreenToClient(&frame);
  for (auto& page : pages) {
    // The data go in before Create, so the page already holds them while its window is set up.
    page->SetData(kohoType, current, sources);
    page->Create(page->GetTemplateId(), &owner);
    page->MoveWindow(frame);
  }
}

void DestroyGuidePages(std::unique_ptr<CSankoutiMyuPageDlg> (&pages)[3]) {
  for (auto& page : pages)
    if (page && page->IsCreated()) page->DestroyWindow();
}
}  // namespace

int CSankoutiMyuDlg::GuidePageOf(int kohoType) {
  if (kohoType == 10) return 1;
  if (kohoType == 11) return 2;
  return 0;
}

// Independent of GuidePageOf: method 10 has its own guide page and the fa tab, method 11 its own
// page but no fa tab.
bool CSankoutiMyuDlg::HasFaTab(int kohoType) { return kohoType != 7 && kohoType != 8 && kohoType != 11; }

CSankoutiMyuDlg::CSankoutiMyuDlg(CWnd* parent) : CDialog(IDD, parent) {
  MakeGuidePages(m_guide);
  m_fa = std::make_unique<CSankoutiMyuFaDlg>();
  On(TCN_SELCHANGE, IDC_TAB, [this] { ShowPage(); });
  On(BN_CLICKED, IDC_PRINT, [this] { OnOutput(UM_PRINT); });
  On(BN_CLICKED, IDC_WORD, [this] { OnOutput(UM_WORD); });
}

// Defined here because unique_ptr needs the complete page classes to delete them, and the header
// just declares them. After DoModal this is a second DestroyPages: the IsCreated tests skip
// windows already gone, but m_pStage is used again, so the stage must outlive this object.
CSankoutiMyuDlg::~CSankoutiMyuDlg() { DestroyPages(); }

int CSankoutiMyuDlg::KohoType() const { return m_pCase ? m_pCase->GetKohoType() : 0; }

INT_PTR CSankoutiMyuDlg::DoModal() {
  const INT_PTR result = CDialog::DoModal();
  DestroyPages();
  return result;
}

void CSankoutiMyuDlg::DestroyPages() {
  if (m_pStage) m_pStage->ResetFaMu();
  DestroyGuidePages(m_guide);
  if (m_fa && m_fa->IsCreated()) m_fa->DestroyWindow();
}

BOOL CSankoutiMyuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, "低減係数μの目安");
  if (HasFaTab(KohoType())) tab->InsertItem(1, "のり面工係数 fa と低減係数");
  CreateGuidePages(*this, IDC_FRAME, m_pCase, KohoType(), m_guide);
  m_fa->SetCasePtr(m_pCase);
  m_fa->SetStagePtr(m_pStage);
  // Created even for a method without the fa tab, because ShowPage shows or hides it without a
  // test.
  m_fa->Create(CSankoutiMyuFaDlg::IDD, this);
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  m_fa->MoveWindow(frame);
  tab->SetCurSel(0);
  // SetCurSel sends no TCN_SELCHANGE, so the first page has to be shown by a direct call.
  ShowPage();
  return TRUE;
}

// On the fa tab 代入 is hidden and the cancel button reads 閉じる, since OnOK takes no μ from that
// page. Without an fa tab the selection cannot be 1, so the guide page stays.
void CSankoutiMyuDlg::ShowPage() {
  const bool fa = Item<CTabCtrl>(IDC_TAB)->GetCurSel() == 1;
  const int guide = GuidePageOf(KohoType());
  for (int i = 0; i < 3; ++i) m_guide[i]->ShowWindow(!fa && i == guide ? SW_SHOW : SW_HIDE);
  m_fa->ShowWindow(fa ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_PRINT)->ShowWindow(fa ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_WORD)->ShowWindow(fa ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDOK)->ShowWindow(fa ? SW_HIDE : SW_SHOW);
  SetDlgItemText(IDCANCEL, fa ? "閉じる" : "ｷｬﾝｾﾙ");
  if (fa) m_fa->SetFocus();
  else m_guide[guide]->SetFocus();
}

void CSankoutiMyuDlg::OnOutput(UINT message) {
  // Output needs at least one entry on the fa page; with none, the user is told to calculate μ
  // first.
  if (!m_fa || m_fa->GetCount() == 0) {
    plat::Ui().MessageBox("先にμを計算してください。", "のり面工 fa と低減係数", MB_OK | MB_ICONINFORMATION);
    return;
  }
  stage::SendMain(message, kReportKind, 0);
}

void CSankoutiMyuDlg::OnOK() {
  if (Item<CTabCtrl>(IDC_TAB)->GetCurSel() == 1) {
    m_dMyu = NO_VALUE;
  } else {
    CSankoutiMyuPageDlg* page = m_guide[GuidePageOf(KohoType())].get();
    m_dMyu = page->GetMyu();
    // The source is written and the change reported just when it differs, so accepting the same
    // source again sends no modified message.
    if (m_pCase && m_pCase->GetSyuttenMyu() != page->GetSyutten()) {
      m_pCase->SetSyuttenMyu(page->GetSyutten());
      stage::SendModified();
    }
  }
  EndDialog(IDOK);
}

// ---- The guide values alone ----

CSankoutiMyu2Dlg::CSankoutiMyu2Dlg(CWnd* parent) : CDialog(IDD, parent) { MakeGuidePages(m_guide); }

CSankoutiMyu2Dlg::~CSankoutiMyu2Dlg() { DestroyGuidePages(m_guide); }

int CSankoutiMyu2Dlg::KohoType() const { return m_pCase ? m_pCase->GetKohoType() : 0; }

BOOL CSankoutiMyu2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateGuidePages(*this, IDC_FRAME, m_pCase, KohoType(), m_guide);
  const int shown = CSankoutiMyuDlg::GuidePageOf(KohoType());
  for (int i = 0; i < 3; ++i) m_guide[i]->ShowWindow(i == shown ? SW_SHOW : SW_HIDE);
  // For viewing alone (m_nDainyu 0) 代入 is hidden, and the remaining button reads 閉じる.
  GetDlgItem(IDOK)->ShowWindow(m_nDainyu == 1 ? SW_SHOW : SW_HIDE);
  SetDlgItemText(IDCANCEL, m_nDainyu == 1 ? "ｷｬﾝｾﾙ" : "閉じる");
  m_guide[shown]->SetFocus();
  return TRUE;
}

void CSankoutiMyu2Dlg::OnOK() {
  m_dMyu = m_guide[CSankoutiMyuDlg::GuidePageOf(KohoType())]->GetMyu();
  EndDialog(IDOK);
}
