// Small member-spec catalogues built in tests: a kind, a material and a size
// with the values a test names.
#pragma once

#include <initializer_list>
#include <string>

#include "core/reinforcement/kikaku.h"

namespace cattest {

// A size of that name and general diameter, with an area, a drilled hole of
// 65 mm and the steel type given.
inline CKikakuKei* NewKei(const char* name, double d, int steelType = 0) {
  auto* k = new CKikakuKei;
  k->m_strName = name;
  k->m_dD = d;
  k->m_dAs = d / 10.0;
  k->m_dSakkou = 65.0;
  k->m_TankaKouzai.KouzaiType = steelType;
  return k;
}

// A material holding sizes of the names given (diameters 19, 20, 21, ...).
inline CKikakuZai* NewZai(const char* name, std::initializer_list<const char*> sizes, int steelType = 0) {
  auto* z = new CKikakuZai;
  z->m_strName = name;
  z->m_dSigmaSa[0] = 200.0;
  z->m_dTauSa[0] = 120.0;
  double d = 19.0;
  for (const char* s : sizes) z->Add(NewKei(s, d++, steelType));
  z->m_nKeiCount = z->GetSize();
  return z;
}

inline CKikakuSyu* NewSyu(const char* name, std::initializer_list<CKikakuZai*> materials) {
  auto* s = new CKikakuSyu;
  s->m_strName = name;
  for (CKikakuZai* z : materials) s->Add(z);
  s->m_nZaiCount = s->GetSize();
  return s;
}

inline void AddSyu(CKikaku& c, CKikakuSyu* s) {
  c.Add(s);
  c.m_nSyuCount = c.GetSize();
}

}  // namespace cattest
