// What the tests of the member-spec and member-condition windows share: a
// small spec catalogue, the built-in special parts, a case of three strata
// and the headless desktop.
#pragma once

#include <memory>

#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/stages/stg2_engine.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace members_test {

inline CKikakuKei* Kei(const char* name, double d, double as) {
  auto* k = new CKikakuKei;
  k->m_strName = name;
  k->m_dW = 1.0;
  k->m_dD = d;
  k->m_dAs = as;
  // The corroded diameter 1 mm less and the section of that diameter, so
  // that the size is complete where corrosion is considered.
  k->m_dDFushoku = d - 1.0;
  k->m_dAsFushoku = as * (d - 1.0) * (d - 1.0) / (d * d);
  return k;
}

inline CKikakuZai* Zai(const char* name, std::initializer_list<int> methods, int corrosion) {
  auto* z = new CKikakuZai;
  z->m_strName = name;
  for (int& f : z->m_nKoho) f = 0;
  for (int m : methods) z->m_nKoho[m] = 1;
  z->m_nUseFushoku = corrosion;
  z->m_strBikou = CString(name) + "の備考";
  return z;
}

// Kind "異形棒鋼": "SD345" (methods 0, 1, 6, 9; D13, D16, D19; corrosion
// considered) and "NNS490ロッド" (method 6 only; D22); kind "自穿孔ボルト":
// "NNSロッド" (methods 0 and 6; R25, R32; no corrosion).
inline std::unique_ptr<CKikaku> SmallCatalogue() {
  auto k = std::make_unique<CKikaku>();
  auto* bar = new CKikakuSyu;
  bar->m_strName = "異形棒鋼";
  CKikakuZai* sd = Zai("SD345", {0, 1, 6, 9}, 1);
  sd->Add(Kei("D13", 12.7, 1.267));
  sd->Add(Kei("D16", 15.9, 1.986));
  sd->Add(Kei("D19", 19.1, 2.865));
  bar->Add(sd);
  CKikakuZai* nns490 = Zai("NNS490ロッド", {6}, 1);
  nns490->Add(Kei("D22", 22.2, 3.871));
  bar->Add(nns490);
  k->Add(bar);
  auto* self = new CKikakuSyu;
  self->m_strName = "自穿孔ボルト";
  CKikakuZai* nns = Zai("NNSロッド", {0, 6}, 0);
  nns->Add(Kei("R25", 25.0, 2.6));
  nns->Add(Kei("R32", 32.0, 3.4));
  self->Add(nns);
  k->Add(self);
  k->m_strSetumei = "試験用";
  // The counts as a catalogue read from a file carries them.
  k->m_nSyuCount = k->GetSize();
  for (CKikakuSyu* s : *k) {
    s->m_nZaiCount = s->GetSize();
    for (CKikakuZai* z : *s) z->m_nKeiCount = z->GetSize();
  }
  return k;
}

// A case of three strata with the catalogues, the headless desktop and
// message boxes.
struct MembersCase {
  cond_test::Env env;
  slope_test::SlopeCase slope{cond_test::ThreeStrata()};
  std::unique_ptr<CKikaku> kikaku = SmallCatalogue();
  CPartsPeculiar parts;
  CStg2Engine* engine() { return slope->GetStg2EnginePtr(); }
  // 0 normal, 1 seismic, 2 temporary, 3 seismic and temporary.
  void SetSituation(int s) {
    slope->GetStg1EnginePtr()->Model = s >= 2 ? 1 : 0;
    slope->GetStg1EnginePtr()->Quake = s == 1 || s == 3 ? 1 : 0;
  }
};

}  // namespace members_test
