/*
 * Shows how far a report has got in a modeless window and lets the person stop it. Start comes
 * before SetPos, because the count line uses the total that Start keeps. A press of the button
 * only sets a flag, which the writer learns of by polling IsCancel; the long-work mark stays until
 * DestroyWindow or the destructor ends it.
 */
#include "app/compare/progress_dlg.h"

#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
const DialogTemplate kProgress = {CProgressDlg::IDD,
                                  "プログレス",
                                  121,
                                  68,
                                  {
                                      {CtlKind::Static, CProgressDlg::IDC_STATUS, "帳票作成中", 10, 10, 101, 10, SS_CENTER},
                                      {CtlKind::Static, CProgressDlg::IDC_COUNT, "第n案/n案中", 10, 24, 101, 10, SS_CENTER},
                                      {CtlKind::PushButton, IDCANCEL, "中止", 35, 44, 50, 15, WS_TABSTOP},
                                  }};
const plat::DialogTemplateRegistrar kProgressRegistered(kProgress);
}  // namespace

CProgressDlg::CProgressDlg() : CDialog(IDD, nullptr) {}

CProgressDlg::~CProgressDlg() {
  if (IsCreated()) DestroyWindow();
}

CRect& CProgressDlg::SharedRect() {
  static CRect shared;
  return shared;
}

void CProgressDlg::Start(int total, int pump, const CString& caption) {
  // 中止 is the report's own stop: it alone takes the person's input while
  // the report lets the events through. A refusal meanwhile names the work
  // as the window's caption does.
  m_work = std::make_unique<plat::LongWork>(caption, "中止", this, IDCANCEL);
  Create(IDD, nullptr);
  SetWindowText(caption);
  ShowWindow(SW_SHOW);
  m_nTotal = total;
  if (pump == 1) plat::Ui().PumpMessages();
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Runs inside Create, before Start shows the window, so it appears at the kept place at once. An
  // empty rectangle leaves the default place.
  if (!SharedRect().IsRectEmpty()) MoveWindow(SharedRect(), FALSE);
  return TRUE;
}

void CProgressDlg::SetPos(int n) {
  m_strStatus = "帳票作成中";
  m_strCount = Format("第%d案/%d案中", n, m_nTotal);
  SetDlgItemText(IDC_STATUS, m_strStatus);
  SetDlgItemText(IDC_COUNT, m_strCount);
}

bool CProgressDlg::IsCancel() {
  plat::Ui().PollMessages();
  return m_bCancel;
}

void CProgressDlg::OnCancel() {
  m_bCancel = true;
  // Only hidden: the window and m_work last until DestroyWindow.
  ShowWindow(SW_HIDE);
}

void CProgressDlg::DestroyWindow() {
  if (!IsCreated()) return;
  // Read while the window still exists; the next dialog's OnInitDialog uses it.
  GetWindowRect(&SharedRect());
  CDialog::DestroyWindow();
  m_work.reset();
}
