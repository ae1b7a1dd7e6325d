/*
 * Collects what to print, by stage and for the page header, and keeps the header choices in
 * CStageManage's common flags. OnInitDialog lays five pages over a hidden frame control and shows
 * one at a time; method type 6 has only two tabs, so TabToStage and StageToTab translate between
 * tab and stage. Header clicks are stored at once and OnCancel writes the opening values back,
 * whereas the pages save their ticks on OK. OnOK then steps the shared stage manager through the
 * chosen stages to prepare facing results, and puts its stage back afterwards.
 */
#include "stage/output/insatu_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg1_engine.h"
#include "facing/check/han_result_array.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/print_pages.h"

namespace {
using D = CInsatuDlg;
using M = CStageManage;
constexpr int kNonFrame = 6;
const char* const kModelCaption = "印刷対象モデル (* 付きの項目)";

// WS_GROUP on the first radio button opens the group, and the next control with that style ends
// it: the case-name box for print, the OK button for Word. DDX_Radio depends on these bounds.
std::vector<ControlItem> FrameControls(bool word) {
  std::vector<ControlItem> c = {
      {CtlKind::Tab, D::IDC_TAB, "", 7, 7, 264, 300, WS_TABSTOP},
      {CtlKind::Static, D::IDC_FRAME, "", 14, 24, 250, 275, WS_HIDDEN},
      {CtlKind::GroupBox, D::IDC_MODEL_GROUP, kModelCaption, 278, 7, 120, 52},
      {CtlKind::RadioButton, D::IDC_MODEL, "常時のみ", 286, 19, 100, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, D::IDC_MODEL_QUAKE, "地震時のみ", 286, 31, 100, 10},
      {CtlKind::RadioButton, D::IDC_MODEL_BOTH, "常時＋地震時", 286, 43, 100, 10},
  };
  if (!word) {
    c.push_back({CtlKind::CheckBox, D::IDC_CASE_NAME, "右上にケース名を印字", 278, 66, 120, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::CheckBox, D::IDC_STAGE_NAME, "右上にステージ名を印字", 278, 78, 120, 10, WS_TABSTOP});
    c.push_back({CtlKind::CheckBox, D::IDC_PAGE_NO, "左上にページ数を印字", 278, 90, 120, 10, WS_TABSTOP});
  }
  c.push_back({CtlKind::DefPushButton, IDOK, word ? "Word出力" : "OK", 278, 272, 56, 15, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 342, 272, 56, 15, WS_TABSTOP});
  return c;
}
const DialogTemplate kPrint = {CInsatuDlg::IDD, "印刷", 405, 314, FrameControls(false)};
const DialogTemplate kWord = {CWordDlg::IDD, "Word出力", 405, 314, FrameControls(true)};
const plat::DialogTemplateRegistrar kRegPrint(kPrint), kRegWord(kWord);

// The pages of each method: position 0-4, print and Word.
std::unique_ptr<CInsatuPageDlg> MakePage(int position, bool nonFrame, bool word) {
  static const int kNormal[] = {0, 1, 2, 3, 4};
  // Position 1 holds 5, which has no case below and so reaches the default branch. Positions 2 to
  // 4 are still created for type 6, though no tab shows them.
  static const int kNnf[] = {1, 5, 0, 3, 4};  // 5: the non-frame stage 2
  switch ((nonFrame ? kNnf : kNormal)[position]) {
    case 0: return std::make_unique<CInsatuPage0Dlg>(word ? CInsatuPage0Dlg::IDD_WORD : CInsatuPage0Dlg::IDD);
    case 1: return std::make_unique<CInsatuPage1Dlg>(word ? CInsatuPage1Dlg::IDD_WORD : CInsatuPage1Dlg::IDD);
    case 2: return std::make_unique<CInsatuPage2Dlg>(word ? CInsatuPage2Dlg::IDD_WORD : CInsatuPage2Dlg::IDD, word);
    case 3: return std::make_unique<CInsatuPage3Dlg>(word ? CInsatuPage3Dlg::IDD_WORD : CInsatuPage3Dlg::IDD, word);
    case 4: return std::make_unique<CInsatuPage4Dlg>(word ? CInsatuPage4Dlg::IDD_WORD : CInsatuPage4Dlg::IDD, word);
    default: return std::make_unique<CInsatuPage2NnfDlg>(word ? CInsatuPage2NnfDlg::IDD_WORD : CInsatuPage2NnfDlg::IDD);
  }
}
}  // namespace

CInsatuDlg::CInsatuDlg(CWnd* parent) : CInsatuDlg(IDD, false, parent) {}

CInsatuDlg::CInsatuDlg(UINT idd, bool word, CWnd* parent) : CDialog(idd, parent), m_bWord(word) {
  On(TCN_SELCHANGE, IDC_TAB, [this] {
    m_nSelTab = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
    ShowSelectedPage();
    ApplyModelRule();
  });
  for (int id : std::initializer_list<int>{IDC_CASE_NAME, IDC_STAGE_NAME, IDC_PAGE_NO, IDC_MODEL, IDC_MODEL_QUAKE, IDC_MODEL_BOTH})
    On(BN_CLICKED, id, [this] { OnHeaderClick(); });
}

CInsatuDlg::~CInsatuDlg() { DestroyPages(); }

// Each window is destroyed before the object behind it. Empty slots are skipped, so a dialog that
// was never opened can be destroyed too.
void CInsatuDlg::DestroyPages() {
  for (auto& page : m_pages) {
    if (page) page->DestroyWindow();
    page.reset();
  }
}

// Without a case this gives 0, which selects the ordinary five-tab layout.
int CInsatuDlg::KohoType() const { return m_pCase ? m_pCase->GetKohoType() : 0; }

int CInsatuDlg::TabToStage(int tab) const {
  if (KohoType() != kNonFrame) return tab;
  switch (tab) {
    case 0: return 1;
    case 1: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 0;
  }
}

// Not an exact inverse for type 6: stage 3 gives tab 1, which TabToStage turns into stage 2.
int CInsatuDlg::StageToTab(int stage) const {
  if (KohoType() != kNonFrame) return stage;
  return (stage >= 2 && stage <= 4) ? 1 : 0;
}

void CInsatuDlg::DoDataExchange(CDataExchange* pDX) {
  // The Word template is built without these three boxes, so there is nothing to exchange them
  // with.
  if (!m_bWord) {
    DDX_Check(pDX, IDC_CASE_NAME, m_bCaseName);
    DDX_Check(pDX, IDC_STAGE_NAME, m_bStageName);
    DDX_Check(pDX, IDC_PAGE_NO, m_bPageNo);
  }
  DDX_Radio(pDX, IDC_MODEL, m_nModel);
}

BOOL CInsatuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_nPreview && !m_bWord) SetWindowText("印刷プレビュー");
  const bool nonFrame = KohoType() == kNonFrame;
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  if (nonFrame) {
    tab->InsertItem(0, "第１ステージ");
    tab->InsertItem(1, "第２ステージ");
  } else {
    const char* const captions[] = {"報告書", "第１ステージ", "第２ステージ", "第３ステージ", "第４ステージ"};
    for (int i = 0; i < kPages; ++i) tab->InsertItem(i, captions[i]);
  }
  // The hidden frame control gives the page area in pixels; it is converted to client coordinates
  // because the pages are children of this dialog.
  CRect frame;
  GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  for (int i = 0; i < kPages; ++i) {
    m_pages[i] = MakePage(i, nonFrame, m_bWord);
    m_pages[i]->Create(m_pages[i]->GetTemplateId(), this);
  }
  for (auto& page : m_pages) page->SetStageManage(m_pManage);
  for (auto& page : m_pages) {
    page->SetCasePtr(m_pCase);
    page->LoadPrnForm();
    page->MoveWindow(frame);
  }
  // Without a stage manager no page is brought to the front here.
  if (m_pManage) {
    m_nSelTab = StageToTab(m_pManage->GetStage());
    tab->SetCurSel(m_nSelTab);
    ShowSelectedPage();
  }
  if (!m_bWord) {
    m_bPageNo = M::GetCommonPrnFlag(1);
    m_bCaseName = M::GetCommonPrnFlag(2);
    m_bStageName = M::GetCommonPrnFlag(3);
  }
  m_nModel = M::GetCommonPrnFlag(4);
  // Header clicks overwrite the stored flags straight away, so OnCancel needs these copies to undo
  // them.
  m_nOpenPageNo = m_bPageNo;
  m_nOpenCaseName = m_bCaseName;
  m_nOpenStageName = m_bStageName;
  m_nOpenModel = m_nModel;
  ApplyModelRule();
  // This only warns; the dialog still opens.
  if (m_pCase && !m_pCase->GetStg1EnginePtr()->IsSiteiFs0())
    AfxMessageBox("指定すべり逆算の仮定安全率が入力されてませんので計算書が出力できません。\n仮定安全率を入力してください。", MB_OK);
  // Shows the flags just read. Without this transfer the next header click would read stale
  // controls and store them over the saved flags.
  UpdateData(FALSE);
  return TRUE;
}

void CInsatuDlg::ShowSelectedPage() {
  for (int i = 0; i < kPages; ++i) {
    if (!m_pages[i]) continue;
    const bool shown = i == m_nSelTab;
    m_pages[i]->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown) m_pages[i]->SetFocus();
  }
  if (m_bWord) return;
  // On the report tab the case and stage names cannot be chosen, while the page number can. Tab 0
  // of type 6 is stage 1, so it is excluded.
  const bool report = m_nSelTab == 0 && KohoType() != kNonFrame;
  GetDlgItem(IDC_CASE_NAME)->EnableWindow(report ? FALSE : TRUE);
  GetDlgItem(IDC_STAGE_NAME)->EnableWindow(report ? FALSE : TRUE);
  GetDlgItem(IDC_PAGE_NO)->EnableWindow(TRUE);
}

void CInsatuDlg::ApplyModelRule() {
  SetDlgItemText(IDC_MODEL_GROUP, kModelCaption);
  // The model can be chosen only for a case with IsQuake set and IsKasetu clear, and, except for
  // type 6, not on tabs 0 and 4. Disabling leaves the selected radio button as it is, so
  // WriteHeader still stores it.
  bool on = m_pCase && !m_pCase->IsKasetu() && m_pCase->IsQuake();
  if (KohoType() != kNonFrame && (m_nSelTab == 0 || m_nSelTab == 4)) on = false;
  for (int id : std::initializer_list<int>{IDC_MODEL_GROUP, IDC_MODEL, IDC_MODEL_QUAKE, IDC_MODEL_BOTH}) GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void CInsatuDlg::WriteHeader(int caseName, int stageName, int pageNo, int model) {
  if (!m_bWord) {
    M::SetCommonPrnFlag(2, caseName);
    M::SetCommonPrnFlag(3, stageName);
    M::SetCommonPrnFlag(1, pageNo);
  }
  M::SetCommonPrnFlag(4, model);
}

void CInsatuDlg::OnHeaderClick() {
  UpdateData(TRUE);
  WriteHeader(m_bCaseName, m_bStageName, m_bPageNo, m_nModel);
}

bool CInsatuDlg::PrepareFacings(int a) {
  CCase* c = m_pCase;
  if (!c || !m_pManage) return true;
  const int type = c->GetKohoType();
  // Calculates one stage without asking the user and selects the first result. It does nothing
  // unless pattern 2 exists and IsHan holds.
  auto calcOne = [c](int stage) {
    CHokyoPattern* p = c->GetHkPattern(2);
    if (!p || !p->IsHan()) return;
    p->CalcHanOne(c, stage, 0, 0);
    if (CHanResultArray* first = p->GetHanResultArray(0)) first->m_nSelect = 0;
  };
  // f means that item 15 or 16 is both printable and ticked; g means that item 16 is, and is
  // passed on to the range dialog.
  int f = 0, g = 0;
  if (a == 2 || a == 3) {
    if (CInsatuPageDlg::Printable(m_pManage, a, 15) && M::GetPrnForm(a, 15)) f = 1;
    if (CInsatuPageDlg::Printable(m_pManage, a, 16) && M::GetPrnForm(a, 16)) f = g = 1;
  }
  // Type 3 calculates directly, and clearing f keeps it out of the two branches below. With type
  // 3, stage 2 and item 15 ticked, f becomes 1, calcOne(2) runs, f returns to 0 and no dialog
  // appears.
  if (f && type == 3) {
    calcOne(a);
    f = 0;
  }
  if (type == 9 && f && c->IsHanCalc(a, 0)) calcOne(a);
  // Types other than 3 and 9 ask the user; a result of 2, the value of IDCANCEL, stops the whole
  // OK.
  if (type != 9 && f && c->IsHanCalc(a, 0) && c->HanResultPrintDlgShow(a, g) == 2) return false;
  // The report takes its facing results from stage 3 when GetSuberiST3(3) holds, otherwise from
  // stage 2. This may move the manager's stage, which OnOK restores after its loop.
  if (a == 0) {
    CHokyoPattern* p = c->GetHkPattern(2);
    if (p && p->IsHan()) {
      if (type == 3) {
        calcOne(2);
      } else if (c->GetSuberiST3(3)) {
        m_pManage->SetStage(3);
        calcOne(3);
      } else {
        m_pManage->SetStage(2);
        calcOne(2);
      }
    }
  }
  return true;
}

int CInsatuDlg::TabCount() { return Item<CTabCtrl>(IDC_TAB)->GetItemCount(); }

void CInsatuDlg::OnOK() {
  UpdateData(TRUE);
  WriteHeader(m_bCaseName, m_bStageName, m_bPageNo, m_nModel);
  m_nSelTab = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  // Saved before the loop below because PrepareFacings looks up ticks through GetPrnForm, not in
  // the pages.
  for (auto& page : m_pages) page->SavePrnForm();
  // Every tab's ticks print, not only those of the tab showing; pages
  // without a tab (the non-frame method's) print nothing.
  m_stages.clear();
  // With type 6 and both tabs ticked, the limit is 2 and m_stages becomes 1, 2.
  for (int tab = 0; tab < std::min(TabCount(), kPages); ++tab)
    if (m_pages[tab] && m_pages[tab]->IsPrnSelected()) m_stages.push_back(TabToStage(tab));
  if (m_stages.empty()) {
    AfxMessageBox("印刷項目が選択されていません。", MB_OK);
    return;
  }
  // The showing tab's stage is the printed one when it prints; else the first.
  if (std::find(m_stages.begin(), m_stages.end(), TabToStage(m_nSelTab)) == m_stages.end())
    m_nSelTab = StageToTab(m_stages.front());
  const int b = m_pManage ? m_pManage->GetStage() : 0;
  for (int a : m_stages) {
    if (m_pManage) m_pManage->SetStage(a);
    if (!M::IsPrintFromDlg() && !PrepareFacings(a)) {
      // PrepareFacings returns false only when a manager is set, so the pointer needs no test
      // here. The dialog stays open with the stage it had before OK.
      m_pManage->SetStage(b);
      return;
    }
  }
  if (m_pManage) m_pManage->SetStage(b);
  EndDialog(IDOK);
}

void CInsatuDlg::OnCancel() {
  WriteHeader(m_nOpenCaseName, m_nOpenStageName, m_nOpenPageNo, m_nOpenModel);
  EndDialog(IDCANCEL);
}
