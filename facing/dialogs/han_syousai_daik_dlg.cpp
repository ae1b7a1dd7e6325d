/*
 * Runs the detailed design dialog of one range, with pages for the section, the ground pressure
 * and the bars. SetData must come first: it finds the result, backs it up and hands it to the
 * pages. OK stores the pages and recalculates, while Cancel restores the backup.
 */
#include "facing/dialogs/han_syousai_daik_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_syousai_daik_pages.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "platform/core/ui.h"

namespace {
using SyousaiDaikT = CHanSyousaiDaikDlg;
const DialogTemplate kSyousaiDaikTemplate = {
    SyousaiDaikT::IDD, "のり面工の詳細設計", 486, 318,
    {
        {CtlKind::Tab, SyousaiDaikT::IDC_TAB, "", 4, 4, 478, 290, WS_TABSTOP},
        {CtlKind::Static, SyousaiDaikT::IDC_FRAME, "", 6, 20, 472, 272, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 430, 299, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSyousaiDaikRegistered(kSyousaiDaikTemplate);
}  // namespace

CHanSyousaiDaikDlg::CHanSyousaiDaikDlg(CWnd* parent) : CHanSyousaiFrameHost(IDD, parent) {}

CHanSyousaiDaikDlg::~CHanSyousaiDaikDlg() = default;

void CHanSyousaiDaikDlg::SetData(CHanResultArray* array, int rangeIndex) {
  // An index out of range or a result of another type leaves m_pResult null, and OnOK then only
  // closes.
  m_pResult = array && rangeIndex >= 0 && rangeIndex < array->GetSize()
                  ? dynamic_cast<CHanResultDaik*>(array->GetAt(rangeIndex))
                  : nullptr;
  // Taken before the pages receive the result, so Cancel returns to the state before editing.
  m_backup.Take(m_pResult);
  m_dTd = array ? array->GetTd(0) : NO_VALUE;
  const CHanJoukenFrm* frm = m_pResult && m_pResult->m_pJouken ? m_pResult->m_pJouken->GetJoukenFrm() : nullptr;
  m_bNoMember = !m_pResult || m_pResult->m_nHokyoNum == 0;
  m_pDanmen = std::make_unique<CHanSyousaiDaikDanmenDlg>();
  m_pSiatu = std::make_unique<CHanSyousaiDaikSiatuDlg>();
  // Without a condition form the allowable-stress page is used.
  if (frm && frm->IsCalcSeinou())
    m_pBars = std::make_unique<CHanSyousaiDaikSeinouDlg>();
  else
    m_pBars = std::make_unique<CHanSyousaiDaikKyoyouDlg>();
  m_pDanmen->SetData(array, rangeIndex, m_pResult, m_dTd);
  m_pSiatu->SetData(array, m_pResult, m_dTd);
  m_pBars->SetData(m_pResult, m_dTd);
}

void CHanSyousaiDaikDlg::OnOK() {
  if (m_pResult && m_pDanmen) {
    // The pages are stored first, so that Forces and CalcDaik work with the edited values.
    SavePages();
    double To = NO_VALUE, TdDash = NO_VALUE;
    hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
    m_pResult->CalcDaik(To, TdDash, 0, 1);
    m_pResult->RemoveAll();
  }
  EndDialog(IDOK);
}

void CHanSyousaiDaikDlg::OnCancel() {
  m_backup.Restore();
  EndDialog(IDCANCEL);
}
