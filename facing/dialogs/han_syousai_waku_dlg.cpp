/*
 * Runs the detailed-design dialog of one cast-frame range, with every page working on the same
 * result object. SetData has to run first: it looks up the result, backs it up and creates the
 * pages that OnOK and OnCancel rely on.
 */
#include "facing/dialogs/han_syousai_waku_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "facing/dialogs/han_syousai_waku_bar_pages.h"
#include "facing/dialogs/han_syousai_waku_danmen_dlg.h"
#include "platform/core/ui.h"

namespace {
using SyousaiWakuT = CHanSyousaiWakuDlg;
const DialogTemplate kSyousaiWakuTemplate = {
    SyousaiWakuT::IDD, "のり面工の詳細設計", 486, 318,
    {
        {CtlKind::Tab, SyousaiWakuT::IDC_TAB, "", 4, 4, 478, 290, WS_TABSTOP},
        {CtlKind::Static, SyousaiWakuT::IDC_FRAME, "", 6, 20, 472, 272, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 430, 299, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSyousaiWakuRegistered(kSyousaiWakuTemplate);
}  // namespace

CHanSyousaiWakuDlg::CHanSyousaiWakuDlg(CWnd* parent) : CHanSyousaiFrameHost(IDD, parent) {}

// Defined here because the header only forward-declares the page classes; deleting the owned pages
// needs their full types.
CHanSyousaiWakuDlg::~CHanSyousaiWakuDlg() = default;

void CHanSyousaiWakuDlg::SetData(CHanResultArray* array, int rangeIndex) {
  // An index outside the array, or an entry that is not a CHanResultWaku, gives null. The pages
  // are still created then, and OnOK closes without calculating.
  m_pResult = array && rangeIndex >= 0 && rangeIndex < array->GetSize()
                  ? dynamic_cast<CHanResultWaku*>(array->GetAt(rangeIndex))
                  : nullptr;
  // Taken before the pages get the result, so the backup holds nothing they wrote.
  m_backup.Take(m_pResult);
  m_dTd = array ? array->GetTd(0) : NO_VALUE;
  const CHanJoukenFrm* frm = m_pResult && m_pResult->m_pJouken ? m_pResult->m_pJouken->GetJoukenFrm() : nullptr;
  m_bSeinou = frm && frm->IsCalcSeinou();
  m_bNoMember = !m_pResult || m_pResult->m_nHokyoNum == 0;
  m_pDanmen = std::make_unique<CHanSyousaiWakuDanmenDlg>();
  m_pSiatu = std::make_unique<CHanSyousaiWakuSiatuDlg>();
  // Either bar page fits the same base pointer, so the SetData call below need not know which was
  // chosen.
  if (m_bSeinou)
    m_pBars = std::make_unique<CHanSyousaiWakuSeinouDlg>();
  else
    m_pBars = std::make_unique<CHanSyousaiWakuKyoyouDlg>();
  m_pDanmen->SetData(array, rangeIndex, m_pResult, m_dTd);
  m_pSiatu->SetData(array, m_pResult, m_dTd);
  m_pBars->SetData(m_pResult, m_dTd);
}

void CHanSyousaiWakuDlg::OnOK() {
  if (m_pResult && m_pDanmen) {
    // The pages are saved first, so that Forces and CalcWaku work on the typed values.
    SavePages();
    double To = NO_VALUE, TdDash = NO_VALUE;
    hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
    m_pResult->CalcWaku(To, TdDash, 0, 1);
    m_pResult->RemoveAll();
  }
  EndDialog(IDOK);
}

void CHanSyousaiWakuDlg::OnCancel() {
  m_backup.Restore();
  EndDialog(IDCANCEL);
}
