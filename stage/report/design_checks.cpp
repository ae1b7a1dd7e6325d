// Chapter 4 of the design-method report, the checks of the arrangement: the
// members against shear on every registered surface (or the specified
// slip; PlanAccount13 with the columns of PlanAccount13_EnkoLine), and the
// safety factor of the reinforced slope on the slip of the check after
// reinforcement (PlanAccount15).
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/judgement.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/design_passes.h"
#include "stage/report/design_surfaces.h"

namespace {
constexpr const char* kSendanForm = "PlanAccount13.gfm";
constexpr const char* kSendanColumnsForm = "PlanAccount13_EnkoLine.gfm";
constexpr const char* kSyamenForm = "PlanAccount15.gfm";
}  // namespace

void CStageBase::PrintSekkeiSendan() {
  CHokyoPattern* P = DesignMemberPattern();
  if (!m_pInsAll || !P) return;
  CCase* c = m_pCase;
  static const char* const kLabel[3] = {"(常時)", "(地震時)", "(仮設)"};
  const bool circle = c->IsRepeatEnkoCase();
  static const char* const kCircle[4] = {"", "10", "11", "12"};
  static const char* const kLine[4] = {"", "13", "14", "15"};
  const DesignPasses passes = DesignPassesN(c, 2);
  const bool repeat = c->IsRepeatCase() != 0;
  const bool S = c->GetKohoType() == 3;
  SetPrintStr(350, !repeat ? "指定すべり" : circle ? "円弧すべり" : "直線すべり");
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSendanForm, 1, "8");
  DesignSurfaces sf = DesignRegisteredSurfaces(this, c);
  if (S && sf.count > 1) sf.count = 1;
  for (int p = 0; p < passes.count; ++p) {
    const int m = passes.model[p];
    if (p == 1 && CheckPrintBottomOver(4140)) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    SetPrintStr(361, kLabel[m]);
    if (!repeat) {
      P->PresetAlpha(c);
      SetPrintStr(112, "指定すべり");
      const double pr = c->GetSiteiPr(m);
      const double tau = P->Calc_SigmaTau(m, c);
      SetPrintValue(351, pr, 6 + CUnitFilter::ValidDigit(25), 25);
      SetPrintValue(352, tau, 9, 58);
      SetPrintStr(353, judge::ForceVerdict(pr, tau, ""));
      m_pInsAll->SetPage(kSendanForm, 1, "14");
      continue;
    }
    if (S) sf.id[0] = p == 1 ? 1 : 0;
    for (int i = 0; i < sf.count; ++i) {
      const int s = sf.id[i];
      SetDesignGeometrySlots(i, s);
      c->SetCurABC(s);
      CCalcDriver driver;
      driver.CreateCalc(c);
      driver.CreateSliceList(s);
      double pr[2] = {NO_VALUE, NO_VALUE};
      driver.KeisanFsPr(nullptr, nullptr, &pr[0], &pr[1], c->GetPFs(passes.model[0]), c->GetPFs(1), nullptr, nullptr,
                        nullptr, nullptr, 2);
      P->PresetAlpha(c);
      const double tau = P->Calc_SigmaTau(m, c);
      SetPrintStr(112 + 20 * i, sf.name[s]);
      SetPrintValue(351 + 3 * i, pr[p], 6 + CUnitFilter::ValidDigit(25), 25);
      SetPrintValue(352 + 3 * i, tau, 9, 58);
      SetPrintStr(353 + 3 * i, judge::ForceVerdict(pr[p], tau, ""));
    }
    if (sf.count >= 1 && sf.count <= 3)
      m_pInsAll->SetPage(kSendanColumnsForm, 1, circle ? kCircle[sf.count] : kLine[sf.count]);
  }
}

void CStageBase::PrintSekkeiSyamen() {
  CHokyoPattern* P = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!m_pInsAll || !P) return;
  CCase* c = m_pCase;
  static const char* const kLabel[3] = {"数値(常時)", "数値(地震時)", "数値(仮設)"};
  const DesignPasses passes = DesignPassesN(c, 3);
  const bool S = c->GetKohoType() == 3;
  const bool circle = c->IsRepeatEnkoCase();
  CRepEngine* engine = c->GetStg3RepEng();
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSyamenForm, 1, S ? "1" : "0");
  for (int p = 0; p < passes.count; ++p) {
    const int m = passes.model[p];
    if (p == 1) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    int k = 3;
    if (S) k = p == 0 ? 4 : (c->GetSuberiST3(5) ? 5 : 4);
    m_pInsAll->SetPage(kSyamenForm, 1, p == 0 ? "2" : "3");
    CSpSuberi* slip = c->GetSuberiST3(k);
    CRepPointHokyo point;
    if (engine && slip) {
      // The calculation lends the case a representative slip and removes it
      // afterwards: the case's own one is kept aside and put back.
      CSpSuberi* rep = c->GetSuberiRep();
      std::unique_ptr<CSpSuberi> kept(rep ? static_cast<CSpSuberi*>(rep->Copy()) : nullptr);
      engine->KeisanSinglePoint(&point, slip, c, P, 3, k);
      if (kept) c->SetSuberiRep(kept.release());
    }
    SetPrintValue(403, c->GetPFs(m), 9, 14);
    SetPrintStr(401, kLabel[m]);
    SetPrintValue(402, point.GetFs(p), 9, 13);
    SetPrintValue(407, point.GetS(p), 8, 28);
    SetPrintValue(408, point.GetT(p), 8, 29);
    SetPrintStr(409, "    ―");
    SetPrintValue(404, point.GetPoint().x, 9, 33);
    SetPrintValue(405, point.GetPoint().y, 9, 34);
    if (circle) {
      SetPrintValue(406, point.GetRadius(), 9, 33);
    } else {
      const CSuberiLineInfo& li = point.m_lineInfo;
      SetPrintValue(406, li.m_angle1 != NO_VALUE ? li.m_angle1 : point.GetRadius(), 8, 64);
      for (int slot = 415; slot <= 419; ++slot) SetPrintStr(slot, "    －");
      if (li.HeadPoint().IsValidPoint()) {
        SetPrintValue(415, li.HeadPoint().x, 9, 63);
        SetPrintValue(416, li.HeadPoint().y, 9, 63);
      }
      if (li.BendPoint().IsValidPoint()) {
        SetPrintValue(417, li.BendPoint().x, 9, 63);
        SetPrintValue(418, li.BendPoint().y, 9, 63);
      }
      if (li.m_angle2 != NO_VALUE) SetPrintValue(419, li.m_angle2, 8, 64);
    }
    SetPrintValue(410, point.GetFsAfter(p), 9, 13);
    SetPrintValue(411, point.GetSr(p), 9, 56);
    m_pInsAll->SetPage(kSyamenForm, 1, circle ? "4" : "5");
  }
}
