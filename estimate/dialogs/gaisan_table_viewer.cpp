/*
 * Carries the drill-down through nested breakdown tables for the viewers derived from it.
 * m_history holds the path from the first table to the one shown, and m_pUtiwake equals its last
 * entry; OnRowButton extends the path, OnBack shortens it, and both redraw through ShowTable. The
 * tables belong to the run's data and are only pointed to here.
 */
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/dialogs/gaisan_viewer_common.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/main_messages.h"

CGaisanTableViewerDlg::CGaisanTableViewerDlg(UINT idd, CWnd* parent, int reportKind)
    : CDialog(idd, parent), m_reportKind(reportKind) {
  On(BN_CLICKED, IDC_GAISAN_BACK, [this] { OnBack(); });
  On(BN_CLICKED, IDC_GAISAN_PRINT, [this] { Report(UM_PRINT); });
  On(BN_CLICKED, IDC_GAISAN_WORD, [this] { Report(UM_WORD); });
  On(BN_CLICKED, IDC_GAISAN_COPY, [this] { SetClipboardText(CopyText()); });
}

void CGaisanTableViewerDlg::SetUtiwakePointer(CGaisanRes* res, CUtiwake* table) {
  m_pRes = res;
  m_pUtiwake = table;
}

void CGaisanTableViewerDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GAISAN_GRID, m_grid); }

BOOL CGaisanTableViewerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  gaisanview::SetupCopyButton(*this, IDC_GAISAN_COPY);
  m_grid.Events().buttonClicked = [this](long, long row, short) { OnRowButton(row); };
  // The path starts afresh with the table set by SetUtiwakePointer, which therefore has to be
  // called first.
  m_history.clear();
  if (m_pUtiwake) m_history.push_back(m_pUtiwake);
  ShowTable();
  return TRUE;
}

void CGaisanTableViewerDlg::OnRowButton(long row) {
  // Grid rows count from 1, so row == GetSize() is the total. Of 5 rows, 1 to 4 can open; the
  // total and the empty filler rows below it are refused.
  if (!m_pUtiwake || row <= 0 || row >= m_pUtiwake->GetSize()) return;
  CKoujihiData* d = m_pUtiwake->GetAt(static_cast<int>(row - 1));
  if (!HasTable(*d)) return;
  // The table shown is the history's last and 戻る leads back from it
  // before its rows are written: a writing cut short (memory run out)
  // leaves the way back to the table before.
  m_history.push_back(&d->Utiwake);
  GetDlgItem(IDC_GAISAN_BACK)->EnableWindow(TRUE);
  m_pUtiwake = m_history.back();
  ShowTable();
}

void CGaisanTableViewerDlg::OnBack() {
  // The first table is never removed from the path, so there is always one to show.
  if (m_history.size() > 1) {
    m_history.pop_back();
    m_pUtiwake = m_history.back();
    ShowTable();
  }
  if (m_history.size() <= 1) GetDlgItem(IDC_GAISAN_BACK)->EnableWindow(FALSE);
}

void CGaisanTableViewerDlg::Report(UINT message) {
  // The report message carries only the kind, so the table shown is recorded in the run before it
  // is sent.
  if (m_pRes) m_pRes->SetPrintUtiwake(m_pUtiwake);
  gaisanview::SendReport(message, m_reportKind);
}
