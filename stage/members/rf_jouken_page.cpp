/*
 * Wraps the shared condition block in a child page: the block is bound in the constructor, given
 * its data by SetDataPtr before the window exists, and then loads and saves all the values.
 */
#include "stage/members/rf_jouken_page.h"

#include "platform/core/enter_rules.h"

namespace rf_jouken_page_layout {
std::vector<ControlItem> Controls() { return members::ConditionControls(8, 8); }
const DialogTemplate kTemplate = {CStage2_RfJoukenPage::IDD, "", 306, 268, Controls(), DS_CHILD};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace rf_jouken_page_layout

CStage2_RfJoukenPage::CStage2_RfJoukenPage(CWnd* parent) : CDialog(IDD, parent) { m_block.Bind(this); }

void CStage2_RfJoukenPage::SetDataPtr(CCase* pCase, CStg2Engine* engine, CStage2* stage, int quake) {
  m_block.SetDataPtr(pCase, engine, stage);
  m_nQuake = quake;
}

void CStage2_RfJoukenPage::TransferData(bool save) {
  if (save)
    m_block.Save();
  else
    m_block.Load();
}

BOOL CStage2_RfJoukenPage::OnInitDialog() {
  CDialog::OnInitDialog();
  TransferData(false);
  // ConditionControls supplies these two along with the rest of the shared layout; this page hides
  // them.
  GetDlgItem(members::IDC_SAKUKOU_STD)->ShowWindow(SW_HIDE);
  GetDlgItem(members::IDC_SAKUKOU_SITEI)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CStage2_RfJoukenPage::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }
