/*
 * Opens the commentary and reference dialogs and carries values between them and the caller. The
 * Show functions only display. The Choose functions return false on Cancel without writing the
 * caller's outputs, and on OK they fill the pointers that are not null. For bond stress and Fsa,
 * the case supplies the list of sources beforehand and stores the chosen one afterwards.
 */
#include "stage/conditions/reference_openers.h"

#include "core/case/case.h"
#include "platform/core/ui.h"
#include "stage/conditions/kaisetu_method_dlg.h"
#include "stage/conditions/sakkoutyou_check_dlg.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/conditions/sankouti_myu_dlg.h"
#include "stage/conditions/sankouti_sakkoukei_dlg.h"

namespace cond {
void ShowKaisetuAngle(int kohoType) {
  CKaisetuAngleDlg dlg;
  dlg.SetKohoType(kohoType);
  dlg.DoModal();
}

void ShowKaisetuHaiti(int kohoType) {
  CKaisetuHaitiDlg dlg;
  dlg.SetKohoType(kohoType);
  dlg.DoModal();
}

void ShowKaisetuNnfSlopeCalc(double share, double steepShare, double angle) {
  CKaisetuNnfSlopeCalcDlg dlg;
  dlg.SetValues(share, steepShare, angle);
  dlg.DoModal();
}

void ShowKaisetuTensile() {
  CKaisetuTensileDlg dlg;
  dlg.DoModal();
}

namespace {
// Leaves the target as it was when the pointer is null or the dialog gave NO_VALUE.
void Take(double value, double* into) {
  if (into && value != NO_VALUE) *into = value;
}
}  // namespace

bool ReferBondStress(CCase* pCase, double* sck, double* tauc) {
  if (!pCase) return false;
  // Each -1 is written out because C++ fills missing initialisers with 0, which would not be the
  // same as -1. Extend the list if kListSize grows.
  int ids[CSankoutiFutyakuDlg::kListSize] = {-1, -1, -1, -1, -1};
  pCase->SetSyuttenTaucList(ids);
  CSankoutiFutyakuDlg dlg;
  dlg.SetSyutten(pCase->GetSyuttenTauC(), ids);
  if (dlg.DoModal() != IDOK) return false;
  pCase->SetSyuttenTauC(dlg.GetSyutten());
  if (sck) *sck = dlg.GetSck();
  // Index 2 asks for the temporary value and 0 for the permanent one.
  if (tauc) *tauc = dlg.GetFutyaku(pCase->IsKasetu() ? 2 : 0);
  return true;
}

bool ChooseBondStress(CCase* pCase, double* sck, double* tauc) {
  // Local variables receive the raw results, so a NO_VALUE never reaches the caller's inputs.
  double given = NO_VALUE, givenTauc = NO_VALUE;
  if (!ReferBondStress(pCase, &given, &givenTauc)) return false;
  Take(given, sck);
  Take(givenTauc, tauc);
  return true;
}

bool ChooseFsa(CCase* pCase, double* fsa, double* fsaQuake) {
  if (!pCase) return false;
  int ids[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  pCase->SetSyuttenFsaList(ids);
  CSankoutiFsaDlg dlg;
  dlg.SetSyutten(pCase->GetSyuttenFsa(), ids);
  if (dlg.DoModal() != IDOK) return false;
  pCase->SetSyuttenFsa(dlg.GetSyutten());
  Take(dlg.GetFsa(pCase->IsKasetu() ? 2 : 0), fsa);
  // Index 1 is the seismic factor. Without earthquake, fsaQuake keeps its old value.
  if (pCase->IsQuake()) Take(dlg.GetFsa(1), fsaQuake);
  return true;
}

bool ChooseDrillDiameter(CCase* pCase, double* diameter) {
  CSankoutiSakkoukeiDlg dlg;
  // Without a case the dialog is set up for type 0.
  dlg.SetKohoType(0, pCase ? pCase->GetKohoType() : 0);
  if (dlg.DoModal() != IDOK) return false;
  if (diameter) *diameter = dlg.GetSakkoukei();
  return true;
}

bool ChooseLambda(double* lambda) {
  CSankoutiTensileDlg dlg;
  if (dlg.DoModal() != IDOK) return false;
  if (lambda) *lambda = dlg.GetLambda();
  return true;
}

bool ChooseMyu(CCase* pCase, CStage2* stage, double* mu) {
  CSankoutiMyuDlg dlg;
  dlg.SetCasePtr(pCase);
  dlg.SetStagePtr(stage);
  if (dlg.DoModal() != IDOK) return false;
  if (mu) *mu = dlg.GetMyu();
  return true;
}

bool ChooseMyuGuide(CCase* pCase, int dainyu, double* mu) {
  CSankoutiMyu2Dlg dlg;
  dlg.SetCasePtr(pCase);
  dlg.SetDainyu(dainyu);
  if (dlg.DoModal() != IDOK) return false;
  if (mu) *mu = dlg.GetMyu();
  return true;
}

bool ConfirmDrillLength(CCase* pCase, const CHokyoPattern* pattern) {
  // IsNeeded is false for a null case or pattern, so the lines below can use pCase without a test
  // of their own.
  if (!CSakkoutyouCheckDlg::IsNeeded(pCase, pattern)) return true;
  CSakkoutyouCheckDlg dlg;
  dlg.SetDataPtr(pCase, pCase->GetStg2EnginePtr());
  return dlg.DoModal() == IDOK;
}
}  // namespace cond
