// The estimate dialogs of the per-case manager: the conditions, the
// calendar-day rate, the machine information, the breakdown viewers and the
// error lists of a run.
#include "estimate/dialogs/gaisan_days_dlgs.h"
#include "estimate/dialogs/gaisan_err_dlg.h"
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/dialogs/jouken_gaisan_dlg.h"
#include "estimate/dialogs/jouken_koyomi_dlg.h"
#include "estimate/dialogs/kikai_jouhou_dlg.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/ui.h"
#include "platform/core/not_built.h"

int CEstyManager::JoukenGaisanDlgShow(int dSource, int* dSourceList) {
  CJoukenGaisanDlg dlg;
  dlg.SetJoukenPointer(&m_JoukenGaisan, dSource, dSourceList);
  return static_cast<int>(dlg.DoModal());
}

int CEstyManager::JoukenKoyomiDlgShow() {
  CJoukenKoyomiDlg dlg;
  dlg.SetJoukenPointer(&m_JoukenGaisan);
  return static_cast<int>(dlg.DoModal());
}

int CEstyManager::KikaiJouhouDlgShow(int dSource, int* dSourceList, int view) {
  CKikaiJouhouDlg dlg;
  dlg.SetSyuttenList(dSource, dSourceList, view);
  dlg.DoModal();
  const int chosen = dlg.GetSyutten();
  // The old edition is no source of the case: it keeps its own.
  return chosen == CKikaiJouhouDlg::kOldEdition ? dSource : chosen;
}

namespace {
// The checks of a breakdown before its viewer opens: the message, or null
// when the run can be shown.
const char* BreakdownRefusal(const CGaisanRes& run, bool days) {
  if (run.IsKouzaiKonzai()) return "補強材のタイプ（標準、自穿孔）が混在する場合は、概算工事費は算出できません。";
  if (days ? run.GetDaysGoukei() == talcost::NO_VALUE : run.GetGoukei() == -1)
    return days ? "施工日数が算出されていません。" : "概算工事費が算出されていません。";
  if (run.IsGaisanErrSakkouUtn()) return "この条件は標準積算資料に対応していないので、メーカーにお問い合わせください。";
  return nullptr;
}
}  // namespace

int CEstyManager::ShowBreakdown(CGaisanRes* run, bool days) {
  if (!run) return 0;
  if (const char* refusal = BreakdownRefusal(*run, days)) {
    AfxMessageBox(refusal, MB_OK);
    return 0;
  }
  m_pGaisanRes = run;
  if (days) {
    CGaisanSoukatuDaysDlg dlg;
    dlg.SetResPointer(run);
    return static_cast<int>(dlg.DoModal());
  }
  CGaisanSoukatuDlg dlg;
  dlg.SetResPointer(run);
  return static_cast<int>(dlg.DoModal());
}

int CEstyManager::GaisanSoukatuDlgShow(CGaisanRes* run) { return ShowBreakdown(run, false); }

int CEstyManager::GaisanDaysSoukatuDlgShow(CGaisanRes* run) { return ShowBreakdown(run, true); }

namespace {
int ShowGaisanErrors(CGaisanRes* run, int mode) {
  if (!run) return 0;
  CGaisanErrDlg dlg;
  dlg.SetGaisanPointer(run->GetGaisan(), run->GetGaisanHan(), mode);
  return static_cast<int>(dlg.DoModal());
}
}  // namespace

int CEstyManager::GaisanErrDlgShow(CGaisanRes* run) { return ShowGaisanErrors(run, 0); }

int CEstyManager::GaisanDaysErrDlgShow(CGaisanRes* run) { return ShowGaisanErrors(run, 1); }

void CEstyManager::ZairyouDlgShow() { ZairyouPictureDlgShow(); }
