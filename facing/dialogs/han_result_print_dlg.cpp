/*
 * Lets the user pick the facing range to print from the same result page that shows the results.
 * SetData chooses the page kind and must come before the dialog opens; the page is then created on
 * the hidden frame and filled with caller code 5. The page reports its selected row to SelectHani,
 * which sets the OK button. The choice goes back to the caller through m_nSelect of the array.
 */
#include "facing/dialogs/han_result_print_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_frame.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_result_niji_page.h"
#include "facing/dialogs/han_result_pages.h"
#include "facing/dialogs/han_result_panel_pages.h"
#include "facing/dialogs/han_result_spray_pages.h"
#include "platform/core/ui.h"

namespace {
using PrintDlgT = CHanResultPrintDlg;

const DialogTemplate kResultPrintTemplate = {
    PrintDlgT::IDD, "印刷するのり面工範囲の選択", 375, 184,
    {
        {CtlKind::Static, PrintDlgT::IDC_FRAME, "", 2, 2, 371, 155, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 264, 164, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 318, 164, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kResultPrintRegistered(kResultPrintTemplate);
}  // namespace

int CHanResultPrintDlg::PageKindOf(const CHanJouken& j) {
  // The sprayed page also serves the long-life soil and Bask facings here.
  const int kind = CHanResultDlg::PageKindOf(j);
  return kind == 6 || kind == 7 ? 2 : kind;
}

CHanResultPrintDlg::CHanResultPrintDlg(CWnd* parent) : CDialog(IDD, parent) {
  // The index is the page kind. Kinds 6 and 7 get no page because PageKindOf turns them into 2.
  // Only the page in use gets a window later.
  m_pages[0] = std::make_unique<CHanResultWakuDlg>(this);
  m_pages[1] = std::make_unique<CHanResultNijiDlg>(this);
  m_pages[2] = std::make_unique<CHanResultFukiDlg>(this);
  m_pages[3] = std::make_unique<CHanResultDaikDlg>(this);
  m_pages[4] = std::make_unique<CHanResultRtfDlg>(this);
  m_pages[5] = std::make_unique<CHanResultGtfDlg>(this);
  m_pages[8] = std::make_unique<CHanResultHalDlg>(this);
  for (auto& p : m_pages)
    if (p) p->SetOnSelect([this](int row) { SelectHani(row); });
}

CHanResultPrintDlg::~CHanResultPrintDlg() {
  // Windows are destroyed while their page objects still exist; pages that were never shown have
  // none.
  for (auto& p : m_pages)
    if (p && p->IsCreated()) p->DestroyWindow();
}

void CHanResultPrintDlg::SetData(CHanJouken* jouken, CHanResultArray* array) {
  m_pJouken = jouken;
  m_pArray = array;
  m_nPageKind = jouken ? PageKindOf(*jouken) : 2;
}

CHanResultPage* CHanResultPrintDlg::Page() const { return m_pages[static_cast<size_t>(m_nPageKind)].get(); }

BOOL CHanResultPrintDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Must precede SetResult, which reports the active row and may enable the button again.
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  if (CHanResultPage* page = Page()) {
    // The panel page reads the conditions while its window is being created.
    if (auto* halu = dynamic_cast<CHanResultHalDlg*>(page)) halu->SetJouken(m_pJouken);
    page->CreateOn(*this, m_nPageKind, IDC_FRAME);
    page->SetResult(m_pArray, 5);
  }
  return TRUE;
}

// Takes the 1-based range row, so 0, meaning no selection, is refused. Frames and the plate need
// reinforcement and a valid span.
bool CHanResultPrintDlg::CanChoose(int row) const {
  if (!m_pArray || row < 1 || row > m_pArray->GetSize()) return false;
  CHanResult* r = m_pArray->GetAt(row - 1);
  if (!r) return false;
  switch (m_nPageKind) {
    case 0:
    case 3:
    case 4: {
      auto* frame = dynamic_cast<CHanResultFrame*>(r);
      return frame && r->m_nHokyoNum > 0 && frame->Frame()->GetSpan(0) != -1;
    }
    case 5: {
      auto* niji = dynamic_cast<CHanResultNiji*>(r);
      return niji && niji->m_pResGtf && r->m_nHokyoNum > 0 && niji->m_pResGtf->SpanTate != -1;
    }
    case 8:
      return r->m_nHokyoNum > 0;
    default:
      return true;
  }
}

void CHanResultPrintDlg::SelectHani(int row) {
  GetDlgItem(IDOK)->EnableWindow(CanChoose(row) ? TRUE : FALSE);
  // Zero-based index into the array; row 0 becomes -1, the value a cancel leaves.
  m_nSelect = row - 1;
}

void CHanResultPrintDlg::OnOK() {
  if (m_pArray) m_pArray->m_nSelect = m_nSelect;
  EndDialog(IDOK);
}

void CHanResultPrintDlg::OnCancel() {
  if (m_pArray) m_pArray->m_nSelect = -1;
  EndDialog(IDCANCEL);
}
