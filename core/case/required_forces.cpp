#include "core/case/required_forces.h"

#include <memory>

#include "core/case/case.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/arrays.h"
#include "platform/core/no_value.h"

namespace {

constexpr int kSlots = 3;

// The registered slips A, B, C take their Pr from the results that hold
// them; one without its result loses its Pr when clearUnheld.
void RenewRegistered(CCase& c, bool clearUnheld) {
  CStg1Engine* s1 = c.GetStg1EnginePtr();
  CRepEngine* e = c.GetStg1RepEng();
  const CRepPoint* holder[kSlots] = {};
  if (e && e->GetRepKey()) {
    // Every result, whatever the display conditions hide.
    std::unique_ptr<CRepKey> all(CRepKey::CreateRepKey(e->GetRepKey()->WhatKind()));
    CPtrArray list;
    e->SerialResult(&list, all.get());
    for (void* v : list) {
      const auto* p = static_cast<const CRepPoint*>(v);
      const int mark = p->GetABC();
      if (mark >= 0 && mark < kSlots && !holder[mark]) holder[mark] = p;
    }
  }
  // SERAC with earthquake: A alone stands for B as well.
  if (!holder[1] && c.GetKohoType() == 3 && c.IsQuake(1) && !c.IsKasetu()) holder[1] = holder[0];
  const int normal = c.IsKasetu() ? 2 : 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!s1->GetEnkoABC(slot)) continue;
    const CRepPoint* p = holder[slot];
    if (!p && !clearUnheld) continue;
    c.SetRegPr(p ? p->GetPr(0) : NO_VALUE, normal, slot);
    c.SetRegPr(p ? p->GetPr(1) : NO_VALUE, 1, slot);
  }
}

// The specified slip surface: its Pr worked out again, as its own dialog does.
void RenewSpecified(CCase& c) {
  CStg1Engine* s1 = c.GetStg1EnginePtr();
  bool calculated = false;
  for (int k = 0; k < 3; ++k) calculated = calculated || s1->SiteiFs[k] != NO_VALUE || s1->SiteiPr[k] != NO_VALUE;
  if (!calculated) return;
  CCalcDriver driver;
  driver.CreateCalc(&c);
  driver.CreateSliceList(-1);
  const int normal = c.IsKasetu() ? 2 : 0;
  double pr = NO_VALUE, pre = NO_VALUE;
  driver.KeisanPr(&pr, &pre, c.GetPFs(normal), c.GetPFs(1), nullptr);
  c.SetSiteiPr(pr, normal);
  if (normal == 0) c.SetSiteiPr(pre, 1);
}

}  // namespace

double FspInForce(CCase& c, int cs) {
  if (cs == 1) return c.GetPFs(1);
  return c.GetPFs(c.GetKentouNQK(1) == 2 ? 2 : 0);
}

double PrInForce(CCase& c, const CRepPoint& p, int cs) { return p.PrFor(cs, FspInForce(c, cs)); }

namespace {
// The search results: the back-analysis results' safety factors are those
// of the adopted strength, not of their S; their Pr, which nothing shows,
// stays.
void RenewSearch(CCase& c) {
  if (CRepEngine* e = c.GetStg1RepEng()) e->RenewPr(FspInForce(c, 0), FspInForce(c, 1));
}
}  // namespace

void RenewRequiredForces(CCase& c) {
  RenewSearch(c);
  if (c.IsRepeatCase())
    RenewRegistered(c, true);
  else
    RenewSpecified(c);
}

void RenewReadRequiredForces(CCase& c) {
  RenewSearch(c);
  if (c.IsRepeatCase()) RenewRegistered(c, false);
}
