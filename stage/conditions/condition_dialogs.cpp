/*
 * Gives callers one function per condition dialog, so they need not include the dialog classes.
 * Each builds its dialog on the stack, passes the input before DoModal, and returns the DoModal
 * result; the dialog is gone by then, so only that number comes back.
 */
#include "stage/conditions/condition_dialogs.h"

#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/genba_dlg.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/koho_dlg.h"
#include "stage/conditions/ninsiki_dlg.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"

namespace cond {
int RunKohoDlg(CCase* pCase, CKikaku* kikaku) {
  CStage0_KohoDlg dlg;
  dlg.SetDataPtr(pCase, kikaku);
  return static_cast<int>(dlg.DoModal());
}

int RunGenbaDlg(CCase* pCase) {
  CStage0_GenbaDlg dlg;
  dlg.SetCasePtr(pCase);
  return static_cast<int>(dlg.DoModal());
}

int RunNinsikiDlg(int strata, BOOL rightRising, int strataWithoutProperties) {
  CStage0_NinsikiDlg dlg;
  dlg.SetResult(strata, rightRising, strataWithoutProperties);
  return static_cast<int>(dlg.DoModal());
}

int RunTisoTableDlg(CCase* pCase) {
  CTisoTableDlg dlg;
  dlg.SetCasePtr(pCase);
  return static_cast<int>(dlg.DoModal());
}

int RunSankoutiTisoDlg() {
  CSankoutiTisoDlg dlg;
  dlg.SetAssignMode(FALSE);
  return static_cast<int>(dlg.DoModal());
}

int RunJoukenDlg(CCase* pCase, CKyoudoArray* kyoudo) {
  CStage1_JoukenDlg dlg;
  dlg.SetCasePtr(pCase);
  dlg.SetKyoudoArray(kyoudo);
  return static_cast<int>(dlg.DoModal());
}

// Takes no case, because the dialog reads and writes settings common to all of them.
int RunCalcCondDlg() {
  CStage1_CalcCondDlg dlg;
  return static_cast<int>(dlg.DoModal());
}
}  // namespace cond
