// Facing manager: the condition, reference and result dialogs.
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"


void CHanManager::HanJoukenDlgShow() { NotBuiltYet("CHanJoukenDlg"); }

void CHanManager::HanJoukenSvlDlgShow() { NotBuiltYet("CHanJoukenPanelDlg"); }

CDataWaku* CHanManager::HanReferenceSunpouDlgShow() {
  if (!m_pDBWaku) return nullptr;
  NotBuiltYet("CHanReferenceSunpouDlg");
  return nullptr;
}

double CHanManager::HanReferenceGammaDlgShow(int /*kind*/) {
  if (!m_pDBWaku) return NO_VALUE;
  NotBuiltYet("CHanReferenceGammaDlg");
  return NO_VALUE;
}

void CHanManager::HanResultDlgShow(int /*caller*/, int /*flag*/, int /*repeat*/, int /*repeatStyle*/, int slipMaxTd,
                                   CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, int /*kohoType*/) {
  if (slipMaxTd == -1) {
    AfxMessageBox("のり面工の結果がありません。");
    return;
  }
  for (CHanResultArray* set : {a, b, c})
    if (set && !set->m_pJouken)
      set->SetData(&m_JoukenCalc, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask, -1, NO_VALUE, -1, NO_VALUE);
  NotBuiltYet("CHanResultDlg");
}

int CHanManager::HanResultPrintDlgShow(CHanResultArray* /*array*/) { return NotBuiltYet("CHanResultPrintDlg"); }

int CHanManager::HanResultPwnSelectDlgShow(int /*repeatStyle*/, CHanResultArray* /*a*/, CHanResultArray* /*b*/,
                                           CHanResultArray* /*c*/, int* select) {
  if (select) *select = -1;
  return NotBuiltYet("CHanResultPwnSelectDlg");
}
