// The estimate dialogs and the printed estimate of the per-case manager. The
// dialogs and the print library are not in the program yet: each entry point
// says so and reports failure (a result of 0, or nothing changed).
#include "estimate/model/esty_manager.h"
#include "platform/core/not_built.h"

int CEstyManager::JoukenGaisanDlgShow(int, int*) {
  return NotBuiltYet("CEstyManager::JoukenGaisanDlgShow 概算工事費の条件設定");
}

int CEstyManager::JoukenKoyomiDlgShow() { return NotBuiltYet("CEstyManager::JoukenKoyomiDlgShow 暦日設定"); }

int CEstyManager::KikaiJouhouDlgShow(int dSource, int*, int) {
  NotBuiltYet("CEstyManager::KikaiJouhouDlgShow 削孔機械の情報");
  // No source document was chosen.
  return dSource;
}

int CEstyManager::GaisanSoukatuDlgShow(CGaisanRes*) {
  return NotBuiltYet("CEstyManager::GaisanSoukatuDlgShow 概算工事費（内訳）");
}

int CEstyManager::GaisanDaysSoukatuDlgShow(CGaisanRes*) {
  return NotBuiltYet("CEstyManager::GaisanDaysSoukatuDlgShow 施工日数(内訳)");
}

int CEstyManager::GaisanErrDlgShow(CGaisanRes*) {
  return NotBuiltYet("CEstyManager::GaisanErrDlgShow 概算工事費のエラー情報");
}

int CEstyManager::GaisanDaysErrDlgShow(CGaisanRes*) {
  return NotBuiltYet("CEstyManager::GaisanDaysErrDlgShow 概算工事費のエラー情報");
}

void CEstyManager::ZairyouDlgShow() { NotBuiltYet("CEstyManager::ZairyouDlgShow 材料説明図"); }

void CEstyManager::PrintGaisan(CInsAll3*) { NotBuiltYet("CEstyManager::PrintGaisan 概算工事費の印刷"); }

void CEstyManager::PrintGaisanAsiba(CInsAll3*) { NotBuiltYet("CEstyManager::PrintGaisanAsiba 足場工の印刷"); }

void CEstyManager::PrintGaisanDays(CInsAll3*) { NotBuiltYet("CEstyManager::PrintGaisanDays 施工日数の印刷"); }
