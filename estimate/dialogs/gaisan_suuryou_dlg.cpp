/*
 * Lists the scaffolds of a run's construction conditions with width, height and area, and adds up
 * the areas. SetUtiwakePointer must come before the dialog opens, since OnInitDialog fills the
 * grid once from the conditions found there. CopyText reads the texts back from the grid, so it
 * gives the numbers as rounded for display and needs the grid to be filled.
 */
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/dialogs/gaisan_viewer_common.h"
#include "estimate/dialogs/moji.h"
#include "estimate/model/asiba_data.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"

using namespace gaisanview;

CGaisanSuuryouDlg::CGaisanSuuryouDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_GAISAN_PRINT, [] { SendReport(UM_PRINT, kReportAsiba); });
  On(BN_CLICKED, IDC_GAISAN_COPY, [this] { SetClipboardText(CopyText()); });
}

void CGaisanSuuryouDlg::SetUtiwakePointer(CGaisanRes* res, CUtiwake* table) {
  m_pRes = res;
  m_pUtiwake = table;
  // The conditions are read in place inside the run, so the run must outlive the dialog. A null
  // run leads to an empty table.
  m_pJoukenSekou = res ? &res->GetJoukenSekou() : nullptr;
}

void CGaisanSuuryouDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GAISAN_GRID, m_grid); }

BOOL CGaisanSuuryouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetupCopyButton(*this, IDC_GAISAN_COPY);
  SetDlgItemText(IDC_GAISAN_LABEL, "第1号");
  const int k = m_pJoukenSekou ? m_pJoukenSekou->AryAsiba.GetSize() : 0;
  // One row more than there are scaffolds, for the total: 3 scaffolds give 4 rows. With none, a
  // single blank row remains.
  m_grid.SetMaxRows(k + 1);
  double total = 0.0;
  for (int i = 0; i < k; ++i) {
    const CAsibaData& a = *m_pJoukenSekou->AryAsiba[i];
    sheet::SetText(m_grid, 1, i + 1, i + 1);
    sheet::SetText(m_grid, 2, i + 1, GetValueMoji(a.Haba, 3, talcost::NO_VALUE));
    sheet::SetText(m_grid, 3, i + 1, GetValueMoji(a.Takasa, 3, talcost::NO_VALUE));
    sheet::SetText(m_grid, 4, i + 1, GetValueMoji(a.Menseki, 2, talcost::NO_VALUE));
    // An area without a value must stay out of the sum, or its marker would be added as a number:
    // 12.5, no value and 7.5 give 20.
    if (a.Menseki != talcost::NO_VALUE) total += a.Menseki;
  }
  if (k > 0) {
    sheet::SetText(m_grid, 1, k + 1, CString("計"));
    sheet::SetText(m_grid, 4, k + 1, GetValueMoji(total, 2, talcost::NO_VALUE));
  }
  Invalidate();
  return TRUE;
}

CString CGaisanSuuryouDlg::CopyText() {
  CString out("足場工 1断面当たり数量表\n");
  out += "No\t足場幅(m)\t高さ(m)\t断面積(m2)\n";
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r)
    out += sheet::GetTextStr(m_grid, 1, r) + "\t" + sheet::GetTextStr(m_grid, 2, r) + "\t" +
           sheet::GetTextStr(m_grid, 3, r) + "\t" + sheet::GetTextStr(m_grid, 4, r) + "\n";
  return out;
}
