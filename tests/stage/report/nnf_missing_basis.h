// The non-frame method's checks with one basis missing at a time, for the
// tests of its printed and Word reports: the planned safety factor Fsp (the
// line after reinforcement), a member's required tension Pri (a stratum of
// no friction where the members resist by friction alone: e = tanφ cosθ = 0,
// so Pri = Tr / e has no value, nor the fixing lengths Lca and Lpa worked
// for it), the force per member Tr (no Pr to share among the rows, so no
// Pri and no τ either) and the member's allowable tension Tsa = σsa × As
// (a material without σsa).
#pragma once

#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "tests/stage/report/stage2_job.h"

namespace nnf_basis {

// The values the PDF report of the method is checked with (planned Fs 2.5,
// Fs 2.081 and Pr 60.774 on the specified slip; the moving layer 1.5 m thick
// over members of 6 m with an effect factor of 1.0; the method's L2min of
// 1.0 m), the shear checked.
inline void SetBase(stage2_test::Stage2Job& t) {
  t.pattern->SetDirectPatternIdoatuHokyokoka(1.5, 6.0, 1.0);
  t.c->GetStg2EnginePtr()->L2min = 1.0;
  t.c->SetPFs(2.5, 0);
  t.c->SetSiteiFs(2.081, 0);
  t.c->SetSiteiPr(60.774, 0);
  t.c->GetStg2EnginePtr()->SetTypeSendan(0);
}

// The stratum made frictionless with friction alone counted: the stratum
// and every interval of every member of the case's patterns (the decided one
// and the trials) as they hold its tanφ.
inline void WithoutFriction(stage2_test::Stage2Job& t) {
  t.slope.c.Prop(0).m_phi = 0.0;
  t.c->GetStg2EnginePtr()->SetTeikoType(2);
  auto rework = [](CHokyoPattern* p) {
    for (int i = 0; p && i < p->GetSize(); ++i) {
      CHokyozai* h = p->GetHokyozaiPtr(i);
      for (int slip = -1; slip < CHokyozai::kSlipCount; ++slip) {
        CHkKukanArray* a = slip < 0 ? h->GetKukanMaster() : h->GetKukanList(slip);
        for (int k = 0; a && k < a->GetSize(); ++k) a->GetAt(k)->m_dTanF = 0.0;
      }
    }
  };
  rework(t.pattern);
  if (CHokyoResArray* a = t.c->GetStg2EnginePtr()->GetHokyoResArray())
    for (int i = 0; i < a->GetSize(); ++i) rework(a->GetAt(i));
}

// The members' material of every pattern of the case without σsa.
inline void WithoutSigmaSa(stage2_test::Stage2Job& t) {
  auto clear = [](CHokyoPattern* p) {
    for (int i = 0; p && i < p->GetSize(); ++i)
      if (KikakuPac* k = p->GetKikakuPacPtr(p->GetHokyozaiPtr(i)->GetKikakuPacIndex()))
        for (double& sigma : k->Zai.m_dSigmaSa) sigma = NO_VALUE;
  };
  clear(t.pattern);
  if (CHokyoResArray* a = t.c->GetStg2EnginePtr()->GetHokyoResArray())
    for (int i = 0; i < a->GetSize(); ++i) clear(a->GetAt(i));
}

struct Missing {
  const char* what;
  void (*set)(stage2_test::Stage2Job&);
  bool fsp, pri, tr, tsa;  // which values are there
};

inline const Missing kCases[] = {
    {"every value", [](stage2_test::Stage2Job&) {}, true, true, true, true},
    {"no Fsp", [](stage2_test::Stage2Job& t) { t.c->SetPFs(NO_VALUE, 0); }, false, true, true, true},
    {"no Pri", WithoutFriction, true, false, true, true},
    {"no Tr", [](stage2_test::Stage2Job& t) { t.c->SetSiteiPr(NO_VALUE, 0); }, true, false, false, true},
    {"no Tsa", WithoutSigmaSa, true, true, true, false},
};

// The name of the case's document: "nnf_basis" and what it lacks.
inline std::string DocumentName(const Missing& k) {
  return std::string("nnf_basis") + (k.fsp ? "" : "_fsp") + (k.pri ? "" : "_pri") + (k.tr ? "" : "_tr") +
         (k.tsa ? "" : "_tsa");
}

}  // namespace nnf_basis
