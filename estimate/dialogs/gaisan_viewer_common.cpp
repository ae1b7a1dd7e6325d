/*
 * Runs the summary window of an estimate: it rebuilds the breakdown tables on opening, opens a
 * table from a row button, and passes the summary on for printing or Word. OnInitDialog calls
 * Rerun, then MakeSoukatu, and only then asks HasErrors. A clicked grid row is turned back into
 * its estimate row by SoukatuRowOf. The tables belong to the open window, so both DoModal and the
 * destructor end in ReleaseTables, and m_bOpened turns the second call into a no-op. The free
 * functions in gaisanview hold the row, text and message work and keep no state of their own.
 */
#include "estimate/dialogs/gaisan_viewer_common.h"

#include "estimate/dialogs/gaisan_err_dlg.h"
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"

#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/no_value.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace gaisanview {

// Only b is tested. An empty a still gets the separator, so "" and "x" joined by "/" give "/x".
CString JoinPart(const CString& a, const CString& b, const char* sep) {
  if (b.IsEmpty()) return a;
  return a + CString(sep) + b;
}

// The order of the list decides, not the position in the title: when a title contains two of the
// words, the one listed first wins.
CString CaptionByTitle(const CString& title, std::initializer_list<const char*> words) {
  for (const char* w : words) {
    if (title.Find(w) < 0) continue;
    const CString word(w);
    return word == "集計表" ? CString("集計") : word;
  }
  return CString();
}

// The cell is selected first because the type and text calls act on the current location. Both
// branches set the type, so a row that is filled again does not keep an old button.
void SetRowButton(CSpreadSheet60& g, long row, const CString& caption) {
  sheet::SetLocation(g, 1, row);
  if (caption.IsEmpty()) {
    g.SetCellType(GRID_TYPE_STATIC);
    g.SetText(CString());
  } else {
    g.SetCellType(GRID_TYPE_BUTTON);
    g.SetTypeButtonText(caption);
  }
}

CString KoyomiRateText(const CGaisanRes* res) {
  const CJoukenGaisan* jouken = res ? res->GetJoukenGaisan() : nullptr;
  if (!jouken) return CString();
  return CString("暦日換算率：") + GetValueMoji(jouken->GetKoyomiRate(), 3, talcost::NO_VALUE);
}

void ShowKoyomiRate(CDialog& dlg, int id, const CGaisanRes* res) {
  CWnd* text = dlg.GetDlgItem(id);
  if (!text) return;
  const bool shown = res && res->GetJoukenGaisan();
  if (shown) dlg.SetDlgItemText(id, KoyomiRateText(res));
  text->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// With M = 3 and F = 2, rows 2 and 3 give method rows 0 and 1, row 4 gives null, row 5 gives
// facing row 0 and row 6 gives null again.
CKoujihiData* SoukatuRowOf(const CGaisanRes* res, long row) {
  if (row < 1 || !res || !res->GetGaisan()) return nullptr;
  const CUtiwake& method = res->GetGaisan()->m_Soukatu;
  const CGaisanHanBase* han = res->GetGaisanHan();
  const long m = method.GetSize();
  // Without facing works f is 0, which leaves no row that satisfies the second range below, so han
  // is not dereferenced when it is null.
  const long f = res->IsHan() && han ? han->m_Soukatu.GetSize() : 0;
  if (row >= 2 && row <= m) return method.GetAt(static_cast<int>(row - 2));
  if (row > m + 1 && row < m + f + 1) return han->m_Soukatu.GetAt(static_cast<int>(row - m - 2));
  return nullptr;
}

void ReleaseSoukatu(CUtiwake& own, CGaisanRes* res) {
  own.RemoveAllKoujihi();
  if (!res) return;
  // The print record may point into the tables removed on the next line, so it is cleared before
  // them.
  res->SetPrintUtiwake(nullptr);
  res->RemoveAllUti();
}

void SendReport(UINT message, int kind) {
  // SendMessage returns only after the main window has handled the message, so the tables stay
  // alive for the whole of that handling.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, static_cast<WPARAM>(kind), 0);
}

void SetupCopyButton(CDialog& dlg, int id) {
  ChangePic(&dlg, id, kCopyBitmap, 0, true);
  if (CWnd* button = dlg.GetDlgItem(id)) button->SetToolTipText("結果をクリップボードへコピー");
}

CString QuantityText(double value) {
  if (value == talcost::NO_VALUE) return CString();
  return Format("%.3lf", value);
}

void DayTexts(const CKoujihiData& d, CString out[3]) {
  // Days alone decides: when it is unset, the other two show a dash even if they hold values. The
  // caller's array must have room for three texts.
  if (d.Days == talcost::NO_VALUE) {
    for (int i = 0; i < 3; ++i) out[i] = "－";
    return;
  }
  out[0] = GetValueMoji(d.DaysRate, 3, talcost::NO_VALUE);
  out[1] = GetValueMoji(d.Days, 1, talcost::NO_VALUE);
  out[2] = GetValueMoji(d.Koyomi, 1, talcost::NO_VALUE);
}

CString DayRemarks(const CKoujihiData& d, bool full, const char* sep) {
  return full ? JoinPart(d.Bikou[0], d.Bikou[1], sep) : d.Bikou[1];
}

}  // namespace gaisanview

CGaisanSoukatuViewerDlg::CGaisanSoukatuViewerDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {
  On(BN_CLICKED, IDC_GAISAN_PRINT, [this] { Report(UM_PRINT); });
  On(BN_CLICKED, IDC_GAISAN_WORD, [this] { Report(UM_WORD); });
  On(BN_CLICKED, IDC_GAISAN_COPY, [this] { SetClipboardText(CopyText()); });
  On(BN_CLICKED, IDC_GAISAN_ERR, [this] { OnErr(); });
}

// Covers a window that goes away without DoModal returning normally. If the tables are still held
// here, the run behind m_pRes must still exist.
CGaisanSoukatuViewerDlg::~CGaisanSoukatuViewerDlg() { ReleaseTables(); }

void CGaisanSoukatuViewerDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GAISAN_SOUKATU_GRID, m_grid);
}

INT_PTR CGaisanSoukatuViewerDlg::DoModal() {
  const INT_PTR result = CDialog::DoModal();
  ReleaseTables();
  return result;
}

// The breakdown tables the rerun built live only while the summary is open.
// The run's record of the table to print points into them (or at the
// summary's own table), so it goes with them.
void CGaisanSoukatuViewerDlg::ReleaseTables() {
  // The flag is set only once an estimate was found, so a dialog that never got that far leaves
  // the run's tables alone.
  if (!m_bOpened) return;
  m_bOpened = false;
  gaisanview::ReleaseSoukatu(m_Soukatu, m_pRes);
}

BOOL CGaisanSoukatuViewerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  gaisanview::SetupCopyButton(*this, IDC_GAISAN_COPY);
  m_grid.Events().buttonClicked = [this](long, long row, short) { OnRowButton(row); };
  // Without an estimate the window stays empty and is not marked as opened, so nothing is released
  // later.
  if (!m_pRes || !m_pRes->GetGaisan()) return TRUE;
  // Set before Rerun builds the tables, so they are released however the window ends.
  m_bOpened = true;
  Rerun();
  MakeSoukatu();
  const bool err = HasErrors();
  GetDlgItem(IDC_GAISAN_ERR_LABEL)->ShowWindow(err ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_GAISAN_ERR)->ShowWindow(err ? SW_SHOW : SW_HIDE);
  ShowExtras();
  Invalidate();
  return TRUE;
}

void CGaisanSoukatuViewerDlg::OnRowButton(long row) {
  CKoujihiData* data = gaisanview::SoukatuRowOf(m_pRes, row);
  // OpenTable gets the first chance at the row. The quantity table opens only when OpenTable
  // returns false and the row is marked as having one.
  if (!data || OpenTable(*data) || !data->IsSuuryou) return;
  CGaisanSuuryouDlg dlg(this);
  dlg.SetUtiwakePointer(m_pRes, &data->Utiwake);
  dlg.DoModal();
}

void CGaisanSoukatuViewerDlg::Report(UINT message) {
  // The record has to be set before the message goes out, because the report is produced while
  // SendReport is still running.
  if (m_pRes) m_pRes->SetPrintUtiwake(&m_Soukatu);
  gaisanview::SendReport(message, ReportKind());
}

void CGaisanSoukatuViewerDlg::OnErr() {
  if (!m_pRes) return;
  CGaisanErrDlg dlg(this);
  dlg.SetGaisanPointer(m_pRes->GetGaisan(), m_pRes->GetGaisanHan(), ErrorMode());
  dlg.DoModal();
}
