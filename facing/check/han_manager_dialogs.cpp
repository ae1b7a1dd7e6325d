// Facing manager: the condition, reference and result dialogs.
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_panel_dlg.h"
#include "facing/dialogs/han_niji_ref_zyuatu_dlg.h"
#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_result_print_dlg.h"
#include "facing/dialogs/han_result_pwn_dlgs.h"
#include "facing/dialogs/han_result_serac_dlg.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/ui.h"


void CHanManager::HanJoukenDlgShow(const CHanConfirm& confirm) {
  CHanJoukenDlg dlg;
  // The dialog works on the input set, not on the calculation copy. Data and confirm must be in
  // place before DoModal, which returns only when the dialog is closed.
  dlg.SetData(&m_Jouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask, &m_Tikei);
  dlg.SetConfirm(confirm);
  dlg.DoModal();
}

void CHanManager::HanJoukenSvlDlgShow(const CHanConfirm& confirm) {
  CHanJoukenPanelDlg dlg;
  dlg.SetData(&m_Jouken);
  dlg.SetConfirm(confirm);
  dlg.DoModal();
}

CDataWaku* CHanManager::HanReferenceSunpouDlgShow() {
  // A missing database and a cancelled dialog both give null, so the caller cannot tell them
  // apart.
  if (!m_pDBWaku) return nullptr;
  CHanReferenceSunpouDlg dlg;
  dlg.SetData(&m_pDBWaku->m_AryWaku);
  return dlg.DoModal() == IDOK ? dlg.GetSelect() : nullptr;
}

double CHanManager::HanReferenceGammaDlgShow(int kind) {
  if (!m_pDBWaku) return NO_VALUE;
  CHanReferenceGammaDlg dlg;
  dlg.SetKind(kind);
  return dlg.DoModal() == IDOK ? dlg.GetGamma() : NO_VALUE;
}

double CHanManager::NijiRefZyuatuDlgShow(int kohoType) {
  CHanNijiRefZyuatuDlg dlg;
  dlg.SetData(kohoType, m_pDBNiji);
  return dlg.DoModal() == IDOK ? dlg.GetArea() : NO_VALUE;
}

void CHanManager::HanResultDlgShow(int caller, int flag, int repeat, int repeatStyle, int slipMaxTd,
                                   CHanResultArray* a, CHanResultArray* b, CHanResultArray* c, int kohoType) {
  // A slipMaxTd of -1 stands for no result, and no dialog opens.
  if (slipMaxTd == -1) {
    AfxMessageBox("のり面工の結果がありません。");
    return;
  }
  // A set that has no conditions yet is bound to the calculation set and the databases; one
  // already bound keeps its own. This has to come before the kind is read below, which looks at
  // the conditions of a.
  for (CHanResultArray* set : {a, b, c})
    if (set && !set->m_pJouken)
      set->SetData(&m_JoukenCalc, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask, -1, NO_VALUE, -1, NO_VALUE);
  // The kind comes from the conditions the results belong to, since the input set may have been
  // edited since; the input set decides only when a gives none.
  const int kind = a && a->m_pJouken ? a->m_pJouken->m_nKindHan : m_Jouken.m_nKindHan;
  if (kind == 22) {
    CHanResultSeracDlg dlg;
    dlg.SetData(caller, repeat, repeatStyle, &m_Jouken, slipMaxTd, a, b, c, &m_Tikei, kohoType);
    dlg.DoModal();
    return;
  }
  // The power-net dialog takes neither the input conditions nor slipMaxTd and kohoType; flag
  // matters to the general dialog alone.
  if (kind == 24) {
    CHanResultPwnDlg dlg;
    dlg.SetData(caller, repeat, repeatStyle, a, b, c, &m_Tikei);
    dlg.DoModal();
    return;
  }
  CHanResultDlg dlg;
  dlg.SetData(caller, flag, repeat, repeatStyle, &m_Jouken, slipMaxTd, a, b, c, &m_Tikei, kohoType);
  dlg.DoModal();
}

int CHanManager::HanResultPrintDlgShow(CHanResultArray* array) {
  CHanResultPrintDlg dlg;
  dlg.SetData(&m_Jouken, array);
  return static_cast<int>(dlg.DoModal());
}

int CHanManager::HanResultPwnSelectDlgShow(int repeatStyle, CHanResultArray* a, CHanResultArray* b,
                                           CHanResultArray* c, int* select) {
  // Preset so that a cancelled dialog, which returns 2, leaves -1 in the caller's variable; OK
  // returns 1.
  if (select) *select = -1;
  CHanResultPwnSelectDlg dlg;
  dlg.SetData(repeatStyle, a, b, c);
  if (dlg.DoModal() != IDOK) return 2;
  dlg.GetSelect(select);
  return 1;
}
