/*
 * Copies one case over another as soon as the button is pressed, with no separate apply step. Both
 * sides start on the same case array; reading a project file points the source side at an array
 * the dialog owns and leaves the destination on the project. The list handlers store the two
 * selected indexes, and the copy, the refilled lists and the drawings all work from those indexes.
 * The last slot copied to is remembered and made the active case on closing.
 */
#include "app/case_dialogs/case_copy_dlg.h"

#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_figure.h"
#include "app/case_dialogs/case_file_read.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using D = CCaseCopyDlg;
const DialogTemplate kCopy = {
    D::IDD, "ケースのコピー", 344, 240,
    {
        {CtlKind::Static, -1, "コピー元のケースを選択してください。", 7, 7, 150, 9},
        {CtlKind::ListBox, D::IDC_SRC_LIST, "", 7, 18, 140, 80, WS_TABSTOP},
        {CtlKind::Picture, D::IDC_SRC_DRAW, "", 7, 102, 140, 100},
        {CtlKind::Static, D::IDC_FILE_LABEL, "", 7, 206, 140, 9},
        {CtlKind::PushButton, D::IDC_READ_FILE, "ファイル読込", 7, 219, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_COPY, "コピー →", 151, 50, 42, 40, WS_TABSTOP},
        {CtlKind::Static, -1, "コピー先のケースを選択してください。", 197, 7, 140, 9},
        {CtlKind::ListBox, D::IDC_DST_LIST, "", 197, 18, 140, 80, WS_TABSTOP},
        {CtlKind::Picture, D::IDC_DST_DRAW, "", 197, 102, 140, 100},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 287, 219, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kCopy);

void SendMain(UINT message, WPARAM w) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, w, 0);
}

// The index is zero-based and the shown number one-based, so case 0 is listed as 1. ResetContent
// also drops the selection, which is why it is set again at the end. A null array leaves the list
// empty.
void Fill(CListBox* list, CCaseArray* cases, int sel) {
  list->ResetContent();
  for (int i = 0; cases && i < cases->GetSize(); ++i) list->AddString(Format("%2d %s", i + 1, cases->GetCase(i)->GetName()));
  list->SetCurSel(sel);
}
}  // namespace

CCaseCopyDlg::CCaseCopyDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(LBN_SELCHANGE, IDC_SRC_LIST, [this] {
    // The index is stored before the picture is invalidated, because OnDrawItem chooses the case
    // to draw from it.
    m_nSrc = Item<CListBox>(IDC_SRC_LIST)->GetCurSel();
    GetDlgItem(IDC_SRC_DRAW)->Invalidate();
  });
  On(LBN_SELCHANGE, IDC_DST_LIST, [this] {
    m_nDst = Item<CListBox>(IDC_DST_LIST)->GetCurSel();
    GetDlgItem(IDC_DST_DRAW)->Invalidate();
  });
  On(BN_CLICKED, IDC_COPY, &D::OnCopy);
  On(BN_CLICKED, IDC_READ_FILE, &D::OnReadFile);
}

CCaseCopyDlg::~CCaseCopyDlg() = default;

BOOL CCaseCopyDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The source starts on the active case and the destination on the first slot. If the active case
  // is slot 0, both sides name the same case and OnCopy does nothing until one selection changes.
  m_nSrc = m_pSrc ? m_pSrc->GetActiveCaseId() : 0;
  m_nDst = 0;
  // -1 means nothing has been copied yet, and OnCancel then leaves the active case as it is.
  m_nLastDst = -1;
  m_bFromFile = false;
  FillLists();
  SetDlgItemText(IDC_FILE_LABEL, m_strFileLabel);
  return TRUE;
}

void CCaseCopyDlg::FillLists() {
  Fill(Item<CListBox>(IDC_SRC_LIST), m_pSrc, m_nSrc);
  Fill(Item<CListBox>(IDC_DST_LIST), m_pDst, m_nDst);
}

void CCaseCopyDlg::OnCopy() {
  if (m_nSrc < 0) {
    AfxMessageBox("コピー元のケースを選択してください", MB_OK);
    return;
  }
  if (m_nDst < 0) {
    AfxMessageBox("コピー先のケースを選択してください", MB_OK);
    return;
  }
  if (!m_pSrc || !m_pDst) return;
  // Slot numbers alone do not show that the cases are the same: with a file as source, slot 2 onto
  // slot 2 is a real copy between two arrays.
  if (m_pSrc == m_pDst && m_nSrc == m_nDst) return;
  CCase* src = m_pSrc->GetCase(m_nSrc);
  CCase* dst = m_pDst->GetCase(m_nDst);
  if (!src || !dst) return;
  if (!dst->IsEmptyCase() &&
      AfxMessageBox("コピー先のケースは既に使用されています。\nコピーを続行しますか？", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
    return;
  case_dlg::CopyCaseInto(dst, src);
  if (!dst->IsEmptyCase()) SendMain(UM_SET_MODIFIED, 1);
  // Both lists are refilled, since without a file the source list shows the same array and its
  // entry may have changed too.
  FillLists();
  GetDlgItem(IDC_DST_DRAW)->Invalidate();
  m_nLastDst = m_nDst;
}

void CCaseCopyDlg::OnReadFile() {
  CFileDialog open(TRUE, "tl13", "無題.tl13", OFN_HIDEREADONLY,
                   "KORVENTA Version13 ファイル (*.tl13)|*.tl13|全てのファイル (*.*)|*.*||", this);
  if (open.DoModal() != IDOK) return;
  auto cases = case_dlg::ReadProjectCases(open.GetPathName(), m_pEsty, m_pHan);
  if (!cases) return;
  // The move frees the array of any file read earlier, which m_pSrc may still point to, so m_pSrc
  // must be set again before anything uses it. A failed read has returned by now and keeps the
  // former source.
  m_fileCases = std::move(cases);
  m_pSrc = m_fileCases.get();
  // The new file may hold fewer cases: index 7 with five cases falls back to 0, while index 3 is
  // kept.
  if (m_nSrc >= m_pSrc->GetSize()) m_nSrc = 0;
  FillLists();
  GetDlgItem(IDC_SRC_DRAW)->Invalidate();
  m_strFileLabel = open.GetFileName();
  SetDlgItemText(IDC_FILE_LABEL, m_strFileLabel);
  m_bFromFile = true;
}

void CCaseCopyDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  CCaseArray* cases = id == IDC_SRC_DRAW ? m_pSrc : id == IDC_DST_DRAW ? m_pDst : nullptr;
  if (!cases) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  const int slot = id == IDC_SRC_DRAW ? m_nSrc : m_nDst;
  case_dlg::DrawCaseFigure(dis->pDC, dis->rcItem, cases->GetCase(slot), GetDlgItem(id), 20, 20);
}

void CCaseCopyDlg::OnCancel() {
  // Sent while the dialog is still open; SendMessage returns only after the main window has
  // handled it.
  if (m_nLastDst >= 0 && m_nLastDst <= 9) SendMain(UM_ACTIVATE_CASE, static_cast<WPARAM>(m_nLastDst));
  EndDialog(IDCANCEL);
}

void ShowCaseCopyDlg(CTaluskApp& app) {
  CCaseCopyDlg dlg;
  dlg.SetCaseArray(&app.GetCaseArray());
  dlg.SetMasterFiles(&app.GetEstyFile(), &app.GetHanFile());
  dlg.DoModal();
}
