// A rock-bolt estimate on factory tables, with tiers added by length, soil
// class and spacing, and the lookups its tests share.
#pragma once

#include <gtest/gtest.h>

#include "estimate/calc/gaisan_rock_bolt.h"
#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/tanka.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/kouzai.h"

namespace rbtest {

using talcost::NO_VALUE;

struct RockBolt {
  CJoukenGaisan j;
  CJoukenSekou q;
  CBugaRockBolt buga;
  CTanka tanka;
  CGaisanRockBolt calc;

  RockBolt() {
    j.SekisanKijun = 2;
    j.SagyouAsiba = 0;
    j.Koukabe = 0;
    j.SpacerPitch = 1.0;
    q.DeleteSakkoutyou();
    q.TyuunyuuPipe.Tanka = 0;
    calc.m_pJoukenGaisan = &j;
    calc.m_pJoukenSekou = &q;
    calc.m_pBugaRockBolt = &buga;
    calc.m_pTanka = &tanka;
  }
  // A tier of one soil class, with a steel entry of the type (the spacing
  // NO_VALUE or 0 for bad input).
  void AddTier(double L, int soil, double pitch, int steelType = 0, double diameter = 65.0, double extra = 0.5) {
    double d[5] = {0, 0, 0, 0, 0};
    d[soil] = L;
    q.AddSakkoutyou(L, d, extra, NO_VALUE, pitch, diameter);
    auto* k = new CKouzai;
    k->KouzaiType = steelType;
    // A steel priced per metre; its materials not used.
    k->Kouzai.SetData("異形棒鋼", "D25", "m", 1000, 1.0);
    for (CDataZairyou& z : k->Zairyou) z.Tanka = 0;
    q.AddKouzai(k);
  }
  int Flagged(int n) const { return calc.m_Err[n]; }
  int FlagCount() const {
    int c = 0;
    for (int f : calc.m_Err) c += f != 0;
    return c;
  }
};

// The first row of a table with this name; null when there is none.
inline CKoujihiData* Row(const CUtiwake& t, const char* name) {
  for (int i = 0; i < t.GetSize(); ++i)
    if (t.GetAt(i)->Meisyou == CString(name)) return t.GetAt(i);
  return nullptr;
}
inline int Count(const CUtiwake& t, const char* name) {
  int n = 0;
  for (int i = 0; i < t.GetSize(); ++i) n += t.GetAt(i)->Meisyou == CString(name);
  return n;
}

}  // namespace rbtest
