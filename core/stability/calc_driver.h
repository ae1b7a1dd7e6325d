// The front end of the slice-method calculation that every caller holds: it
// makes the calculator of the case's formula, can build and keep the slice
// list of one of the case's slip surfaces, and forwards the calculations.
#pragma once

#include "core/stability/calc_base.h"
#include "platform/core/cstring.h"

class CCase;
class CHokyoPattern;
class CSliceList;

class CCalcDriver {
 public:
  CCalcDriver() = default;
  ~CCalcDriver();
  CCalcDriver(const CCalcDriver&) = delete;
  CCalcDriver& operator=(const CCalcDriver&) = delete;

  // The calculator of the case's formula (0, 1, 2), replacing the previous
  // one; null for any other formula. The driver owns it.
  CCalcBase* CreateCalc(CCase* c);
  CCalcBase* GetCalc() const { return m_pCalc; }
  // Builds and keeps the slice list of the case's slip surface slip (-1 the
  // active one); null when the case has no such surface or no calculator
  // was made.
  CSliceList* CreateSliceList(int slip);
  CSliceList* GetSliceList() const { return m_pSliceList; }
  void DestroySliceList();

  // Safety factors Fs and Fse, required restraining forces Pr and Pre for
  // the planned safety factors, and with a pattern the safety factors FsR
  // and FseR after reinforcement. A null list means the kept list; with
  // neither (or without a calculator) every output is NO_VALUE. Every output
  // may be null.
  void KeisanFsPr(double* fs, double* fse, double* pr, double* pre, double fsp, double fspe, CSliceList* slices,
                  CHokyoPattern* pattern, double* fsR, double* fseR, int stage);
  void KeisanPr(double* pr, double* pre, double fsp, double fspe, CSliceList* slices);
  // C at tan φ = 0 and tan φ at C = 0 for the safety factor fs, unrounded.
  bool KeisanReverse(CSliceList* slices, double* C, double* tanFai, double fs, int quake);
  // tan φ for C, and C for tan φ, rounded; kind 1 is the earthquake condition.
  double KeisanTFFromC(CSliceList* slices, double C, double fs, int kind);
  double KeisanCFromTF(CSliceList* slices, double tanFai, double fs, int kind);
  // The method name of the case's formula; empty for an unknown formula.
  static CString WhatName(CCase* c);

 private:
  CSliceList* ListOf(CSliceList* slices) const { return slices ? slices : m_pSliceList; }

  CCase* m_pCase = nullptr;             // borrowed
  CCalcBase* m_pCalc = nullptr;         // owned
  CSliceList* m_pSliceList = nullptr;   // owned
};
