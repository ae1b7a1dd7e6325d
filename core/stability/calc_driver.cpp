/*
 * Forwards slice calculations to one calculator chosen by the case's formula code. CreateCalc must
 * come first, since it stores the case that CreateSliceList and the calculations use. Each
 * calculation takes the caller's slice list or else the kept one, and without a list or calculator
 * it yields NO_VALUE. The results of a run also stay in the list's slices and totals, so the list
 * passed in is modified.
 */
#include "core/stability/calc_driver.h"

#include <initializer_list>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "platform/core/no_value.h"

namespace {

void Put(double* out, double v) {
  if (out) *out = v;
}

}  // namespace

CCalcDriver::~CCalcDriver() {
  delete m_pCalc;
  delete m_pSliceList;
}

CCalcBase* CCalcDriver::CreateCalc(CCase* c) {
  delete m_pCalc;
  // Cleared at once, so that a null case or an unknown formula code leaves no dangling pointer for
  // the destructor to delete again.
  m_pCalc = nullptr;
  m_pCase = c;
  if (!c) return nullptr;
  const int suiatu = c->IsSuiatuStg();
  switch (c->GetKeisanSiki()) {
    case 0:
      m_pCalc = new CCalcFellenius(suiatu);
      break;
    case 1:
      m_pCalc = new CCalcFelleniusRevise(suiatu);
      break;
    case 2:
      m_pCalc = new CCalcFelleniusOld(suiatu);
      break;
    default:
      break;
  }
  return m_pCalc;
}

CSliceList* CCalcDriver::CreateSliceList(int slip) {
  if (!m_pCase) return nullptr;
  CSpSuberi* surface = nullptr;
  if (slip != -1) {
    surface = m_pCase->GetSuberi(slip);
    if (!surface) return nullptr;
  }
  // Reached only after the surface lookup succeeded: an unknown slip returns null above and leaves
  // the kept list in place. From here, pointers to the former list are invalid.
  DestroySliceList();
  m_pSliceList = new CSliceList;
  m_pSliceList->CreateSlice(m_pCase, nullptr, nullptr, surface);
  return m_pSliceList;
}

void CCalcDriver::DestroySliceList() {
  delete m_pSliceList;
  m_pSliceList = nullptr;
}

void CCalcDriver::KeisanFsPr(double* fs, double* fse, double* pr, double* pre, double fsp, double fspe,
                             CSliceList* slices, CHokyoPattern* pattern, double* fsR, double* fseR, int stage) {
  // Set before the checks, so an early return still leaves every output defined.
  for (double* p : {fs, fse, pr, pre, fsR, fseR}) Put(p, NO_VALUE);
  CSliceList* list = ListOf(slices);
  if (!list || !m_pCalc) return;
  m_pCalc->KeisanFsPr(fsp, fspe, list, m_pCase, fs, fse, pr, pre, pattern, fsR, fseR, stage);
}

void CCalcDriver::KeisanPr(double* pr, double* pre, double fsp, double fspe, CSliceList* slices) {
  Put(pr, NO_VALUE);
  Put(pre, NO_VALUE);
  CSliceList* list = ListOf(slices);
  if (!list || !m_pCalc) return;
  m_pCalc->KeisanPr(fsp, fspe, list, m_pCase, pr, pre);
}

bool CCalcDriver::KeisanReverse(CSliceList* slices, double* C, double* tanFai, double fs, int quake) {
  Put(C, NO_VALUE);
  Put(tanFai, NO_VALUE);
  CSliceList* list = ListOf(slices);
  if (!list || !m_pCalc) return false;
  return m_pCalc->KeisanReverse(list, m_pCase, C, tanFai, fs, quake);
}

// Before rounding, the result is (fs T - S - C L) / N; fs 1.2, T 100, S 20, C 2, L 10 and N 200
// give 80 / 200 = 0.4. Any kind other than 1 means the ordinary condition.
double CCalcDriver::KeisanTFFromC(CSliceList* slices, double C, double fs, int kind) {
  CSliceList* list = ListOf(slices);
  if (!list || !m_pCalc) return NO_VALUE;
  return m_pCalc->KeisanTFFromC(list, m_pCase, C, fs, true, kind == 1);
}

double CCalcDriver::KeisanCFromTF(CSliceList* slices, double tanFai, double fs, int kind) {
  CSliceList* list = ListOf(slices);
  if (!list || !m_pCalc) return NO_VALUE;
  return m_pCalc->KeisanCFromTF(list, m_pCase, tanFai, fs, true, kind == 1);
}

// The codes must match those in CreateCalc. The temporary calculators get 0 because the name does
// not depend on water pressure.
CString CCalcDriver::WhatName(CCase* c) {
  if (!c) return CString();
  switch (c->GetKeisanSiki()) {
    case 0:
      return CCalcFellenius(0).WhatName();
    case 1:
      return CCalcFelleniusRevise(0).WhatName();
    case 2:
      return CCalcFelleniusOld(0).WhatName();
    default:
      return CString();
  }
}
