#include "stage/arrangement/arrangement_dialogs.h"

#include "core/case/case.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/haiti_net_dlg.h"
#include "stage/arrangement/haiti_nnf_dlg.h"
#include "stage/arrangement/haiti_serac_dlg.h"
#include "stage/arrangement/len_dlg.h"

namespace arrange {

namespace {
template <class Dlg>
int RunArrangementDialog(CCase* pCase, CKikaku* kikaku) {
  Dlg dlg;
  dlg.SetDataPtr(pCase, kikaku);
  dlg.DoModal();
  return 1;
}
}  // namespace

int RunHaitiDlg(CCase* pCase, CKikaku* kikaku) {
  switch (pCase->GetKohoType()) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 9: return RunArrangementDialog<CStage2_HaitiDlg>(pCase, kikaku);
    case 8: return RunArrangementDialog<CStage2_HaitiUtnDlg>(pCase, kikaku);
    case 10: return RunArrangementDialog<CStage2_HaitiGtfDlg>(pCase, kikaku);
    case 11: return RunArrangementDialog<CStage2_HaitiEsnDlg>(pCase, kikaku);
    case 12: return RunArrangementDialog<CStage2_HaitiEghDlg>(pCase, kikaku);
    case 13: return RunArrangementDialog<CStage2_HaitiWoodDlg>(pCase, kikaku);
    case 14: return RunArrangementDialog<CStage2_HaitiHalDlg>(pCase, kikaku);
    case 3: return RunArrangementDialog<CStage2_HaitiSeracDlg>(pCase, kikaku);
    case 6: return RunArrangementDialog<CStage2_HaitiNnfDlg>(pCase, kikaku);
    default: return 0;
  }
}

int RunLenDlg(CCase* pCase, CKikaku* kikaku) {
  const int type = pCase->GetKohoType();
  if (type < 0 || type > 14 || type == 6) return 0;
  if (type == 3) return RunArrangementDialog<CStage2_LenSeracDlg>(pCase, kikaku);
  if (type == 8) return RunArrangementDialog<CStage2_LenUtnDlg>(pCase, kikaku);
  return RunArrangementDialog<CStage2_LenDlg>(pCase, kikaku);
}

}  // namespace arrange
