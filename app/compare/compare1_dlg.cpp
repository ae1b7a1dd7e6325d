/*
 * Builds the Type 1 comparison dialog and ties its controls to the comparison record obtained from
 * the case array. SetCaseArray must run before the dialog opens; OnInitDialog then fills the
 * controls from the record and keeps a copy of it. From there the change handlers write straight
 * into the record and, where a picture depends on the change, invalidate its frame, whose repaint
 * comes back through OnDrawItem. Both ways of closing compare the record with the copy to decide
 * whether the main window hears of a modification. The preview fills a print job from the same
 * record.
 */
#include "app/compare/compare1_dlg.h"

#include "app/application/talusk_app.h"
#include "app/compare/compare_report.h"
#include "app/compare/compare_values.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/view_labels.h"
#include "platform/core/dc.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"

namespace {
using Cmp1 = CCaseCompareDlg;

std::vector<ControlItem> Compare1Controls() {
  std::vector<ControlItem> c = {
      {CtlKind::Static, -1, "タイトル", 7, 9, 30, 9},
      {CtlKind::Edit, Cmp1::IDC_TITLE, "", 40, 7, 300, 13, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "表示断面", 350, 1, 102, 24},
      {CtlKind::RadioButton, Cmp1::IDC_STAGE2, "ステージ2", 354, 11, 46, 10, WS_GROUP | WS_TABSTOP},
      {CtlKind::RadioButton, Cmp1::IDC_STAGE3, "ステージ3", 402, 11, 46, 10},
  };
  // Slots run left to right in two rows of three: s = 4 gives x = 7 + 1 * 167 = 174 and y = 30 + 1
  // * 182 = 212.
  for (int s = 0; s < 6; ++s) {
    const int x = 7 + (s % 3) * 167;
    const int y = 30 + (s / 3) * 182;
    c.push_back({CtlKind::Static, -1, Format("第%d案", s + 1), x, y + 2, 26, 9});
    c.push_back({CtlKind::ComboList, Cmp1::kCaseCombo[s], "", x + 28, y, 132, 120, WS_TABSTOP});
    c.push_back({CtlKind::Picture, Cmp1::kFrame[s], "", x, y + 16, 160, 140});
    c.push_back({CtlKind::Static, -1, "判定：", x + 76, y + 162, 24, 9});
    c.push_back({CtlKind::ComboList, Cmp1::kMarkCombo[s], "", x + 102, y + 160, 58, 80, WS_TABSTOP});
  }
  c.push_back({CtlKind::PushButton, Cmp1::IDC_PREVIEW, "プレビュー", 384, 404, 60, 15, WS_TABSTOP});
  c.push_back({CtlKind::DefPushButton, IDOK, "閉じる", 448, 404, 56, 15, WS_TABSTOP});
  return c;
}
const DialogTemplate kCompare1 = {Cmp1::IDD, "比較表 Type1", 511, 425, Compare1Controls()};
// The registrar must stay below the template it takes, since the statics of one source file are
// initialised in the order of their definition.
const plat::DialogTemplateRegistrar kCmp1Registered(kCompare1);
}  // namespace

// Slot index to control id; the ids themselves are not consecutive. Compare1Controls reads these
// tables during static initialisation although they are defined further down, which works because
// their constant initialisers are applied before any dynamic initialisation. Values computed at
// run time would break that.
const int CCaseCompareDlg::kCaseCombo[6] = {IDC_CASE1, IDC_CASE2, IDC_CASE3, IDC_CASE4, IDC_CASE5, IDC_CASE6};
const int CCaseCompareDlg::kMarkCombo[6] = {IDC_MARK1, IDC_MARK2, IDC_MARK3, IDC_MARK4, IDC_MARK5, IDC_MARK6};
const int CCaseCompareDlg::kFrame[6] = {IDC_FRAME1, IDC_FRAME2, IDC_FRAME3, IDC_FRAME4, IDC_FRAME5, IDC_FRAME6};

CCaseCompareDlg::CCaseCompareDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int s = 0; s < 6; ++s) {
    On(CBN_SELCHANGE, kCaseCombo[s], [this, s] { OnSelchangeCase(s); });
    On(CBN_SELCHANGE, kMarkCombo[s], [this, s] { OnSelchangeMark(s); });
  }
  On(EN_CHANGE, IDC_TITLE, [this] { OnChangeTitle(); });
  On(BN_CLICKED, IDC_STAGE2, [this] { OnStageRadio(); });
  On(BN_CLICKED, IDC_STAGE3, [this] { OnStageRadio(); });
  On(BN_CLICKED, IDC_PREVIEW, [this] { OnPreview(); });
}

CCaseCompareDlg::~CCaseCompareDlg() = default;

void CCaseCompareDlg::SetCaseArray(CCaseArray* cases) {
  m_pCases = cases;
  m_pCompare = cases ? cases->GetCaseCompare() : nullptr;
}

void CCaseCompareDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_STAGE2, m_nStageRadio); }

BOOL CCaseCompareDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCompare) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  InitCombos();
  SetDlgItemText(IDC_TITLE, m_pCompare->m_title);
  // Radio index 0 is ステージ2 and 1 is ステージ3; a stored stage other than 1 shows as ステージ2.
  m_nStageRadio = m_pCompare->m_showStage == 1 ? 1 : 0;
  m_opened = *m_pCompare;
  UpdateData(FALSE);
  return TRUE;
}

void CCaseCompareDlg::InitCombos() {
  for (int s = 0; s < 6; ++s) {
    CComboBox* cases = Item<CComboBox>(kCaseCombo[s]);
    cases->ResetContent();
    cases->AddString(" - 比較案なし");
    for (int i = 0; i < m_pCases->GetSize(); ++i)
      cases->AddString(Format("%2d %s", i + 1, m_pCases->GetCase(i)->GetName().c_str()));
    // Entry 0 is the "no case" line, so the selection is the stored number plus one: -1 selects
    // entry 0, case index 2 selects entry 3, labelled 3. OnSelchangeCase takes the one off again,
    // and the marks use the same shift.
    cases->SetCurSel(m_pCompare->m_caseNo[s] + 1);
    CComboBox* marks = Item<CComboBox>(kMarkCombo[s]);
    marks->ResetContent();
    marks->AddString(" ");
    for (int m = 0; m < CCaseCompare::GetMarkNum(); ++m) marks->AddString("  " + CCaseCompare::MarkStr(m));
    marks->SetCurSel(m_pCompare->m_mark[s] + 1);
  }
}

// Reads the combo box, not the record. Entry 0 and an empty selection (-1) both give null.
CCase* CCaseCompareDlg::SlotCase(int slot) const {
  const int sel = Item<CComboBox>(kCaseCombo[slot])->GetCurSel();
  return sel >= 1 && m_pCases ? m_pCases->GetCase(sel - 1) : nullptr;
}

void CCaseCompareDlg::DrawCasePicture(int slot, CDC* dc, const CRect& rc) {
  CCase* c = SlotCase(slot);
  dc->FillSolidRect(&rc, c ? RGB(255, 255, 255) : kEmptyFrame);
  // The strata names and slip letters of the picture clear of each other.
  CViewLabelScope labels(dc);
  compare::DrawCaseTo(dc, rc, c, GetDlgItem(kFrame[slot]), kMargin, 1, m_pCompare->m_showStage);
}

void CCaseCompareDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  for (int s = 0; s < 6; ++s) {
    if (id != kFrame[s]) continue;
    DrawCasePicture(s, dis->pDC, dis->rcItem);
    return;
  }
  CDialog::OnDrawItem(id, dis);
}

void CCaseCompareDlg::OnSelchangeCase(int slot) {
  m_pCompare->m_caseNo[slot] = Item<CComboBox>(kCaseCombo[slot])->GetCurSel() - 1;
  if (CWnd* frame = GetDlgItem(kFrame[slot])) frame->Invalidate(TRUE);
}

void CCaseCompareDlg::OnSelchangeMark(int slot) {
  m_pCompare->m_mark[slot] = Item<CComboBox>(kMarkCombo[slot])->GetCurSel() - 1;
}

void CCaseCompareDlg::OnChangeTitle() { m_pCompare->m_title = GetDlgItemText(IDC_TITLE); }

void CCaseCompareDlg::OnStageRadio() {
  UpdateData(TRUE);
  if (m_nStageRadio == m_pCompare->m_showStage) return;
  m_pCompare->m_showStage = m_nStageRadio;
  // The case numbers are rewritten unchanged; the call is made for its side effect of invalidating
  // all six frames, as each picture depends on the stage.
  for (int s = 0; s < 6; ++s) OnSelchangeCase(s);
}

// Called by OnOK and OnCancel before the dialog ends. Only the final state counts, so a mark set
// and then set back does not mark the project. The record's notes are not compared, because
// nothing in this dialog edits them. Cancelling restores nothing: the edits stay in the record
// either way.
void CCaseCompareDlg::OnDestroy() {
  if (!m_pCompare) return;
  const CCaseCompare& a = *m_pCompare;
  const CCaseCompare& b = m_opened;
  bool changed = a.m_title != b.m_title || a.m_showStage != b.m_showStage;
  for (int s = 0; s < CCaseCompare::kAlternatives && !changed; ++s)
    changed = a.m_caseNo[s] != b.m_caseNo[s] || a.m_mark[s] != b.m_mark[s];
  if (changed)
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
}

void CCaseCompareDlg::OnOK() {
  OnDestroy();
  EndDialog(IDOK);
}

void CCaseCompareDlg::OnCancel() {
  OnDestroy();
  EndDialog(IDCANCEL);
}

void CCaseCompareDlg::OnPreview() {
  const CString folder = CTaluskApp::GetAppDir() + "PrnFiles/";
  if (!plat::FileExists(folder + compare::kReportTemplate)) {
    AfxMessageBox("印刷用のファイルが見つかりませんでした。", MB_OK);
    return;
  }
  // A form without a case compares nothing (a project of one case, whose
  // slots were never chosen, printed an empty form).
  if (!compare::IsAnySlotUsed(*m_pCases, *m_pCompare)) {
    AfxMessageBox(kNothingToCompare, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Fill has to precede the preview, because it records which slots each page shows and
  // DrawFigures looks them up by page number. The callback holds job and report by reference, so
  // both must live until PreviewJob returns.
  CInsAll3 job;
  job.BeginPrinting();
  compare::CompareReport report(*m_pCases, *m_pCompare);
  report.Fill(job, folder);
  plat::Printing().PreviewJob(job, [&](CDC* dc, int page) { report.DrawFigures(job, dc, page); });
  job.EndPrinting();
}

void ShowCompare1Dlg(CCaseArray* cases) {
  CCaseCompareDlg dlg;
  // Must come before DoModal: OnInitDialog closes the dialog at once when no record has been set.
  dlg.SetCaseArray(cases);
  dlg.DoModal();
}
