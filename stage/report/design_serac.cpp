// Chapter 4 of the design-method report for the SERAC method: the formula
// pages of the safety factor and the required restraining force
// (PlanAccount8_Kurikaesi), and the back-calculation and result pages of the
// specified slip (PlanAccount8_CFai, PlanAccount8_2_CFai,
// PlanAccount8_CFai_Quake) or of the registered surfaces A (normal) and B
// (earthquake) of a repeated search.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/result_slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {
constexpr const char* kSikiForm = "PlanAccount8_Kurikaesi.gfm";
constexpr const char* kCFaiForm = "PlanAccount8_CFai.gfm";
constexpr const char* kResultForm = "PlanAccount8_2_CFai.gfm";
constexpr const char* kQuakeForm = "PlanAccount8_CFai_Quake.gfm";

// A width of extra characters more than the decimals of unit kind k.
int SvlDigits(int k, int extra) { return CUnitFilter::ValidDigit(k) + extra; }

double SvlTanFai(double fai) { return tan(fai / 180.0 * 3.1415926536); }
}  // namespace

void CStageBase::PrintSekkeiSiki() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  if (!c->IsRepeatCase() && c->IsInpKaiseki() == 1) return;
  SetPrintStr(0, c->GetStg1EnginePtr()->GetModelNK() ? "仮設" : "常時");
  SetPrintStr(1, c->GetSikiName(0) + "を用いて行う。");
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kSikiForm, 1, "0");
  m_pInsAll->SetPage(kSikiForm, 1, "1");
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  m_pInsAll->SetPage(kSikiForm, 1, bunbo ? "3" : "2");
  if (m_bQuake) {
    m_pInsAll->SetPage(kSikiForm, 1, "4");
    m_pInsAll->SetPage(kSikiForm, 1, bunbo ? "6" : "5");
  }
  report::SetPoreTerm(*this, *c, 17, 1);
  m_pInsAll->SetPage(kSikiForm, 1, "8");
  if (m_bQuake) m_pInsAll->SetPage(kSikiForm, 1, "9");
}

void CStageBase::SetSvlResultSlots(const RESULTSLICE& t, bool uniform, bool quake, double fs, double fsp, double pr) {
  if (uniform) {
    SetPrintValue(192, quake ? t.GetN(1) : t.N, 8, 24);
    SetPrintValue(193, t.U, 8, 31);
    SetPrintValue(194, t.L, 7, 57);
    SetPrintValue(195, quake ? t.Tq : t.T, 8, 29);
    if (quake) {
      SetPrintValue(199, t.Ne, 8, 24);
      SetPrintValue(200, t.Te, 8, 29);
    }
  } else {
    SetPrintValue(190, t.GetS(quake ? 1 : 0), 8, 28);
    SetPrintValue(195, t.GetTTe(quake ? 1 : 0), 8, 29);
  }
  SetPrintValue(196, fs, SvlDigits(13, 3), 13);
  SetPrintValue(197, fsp, SvlDigits(13, 2), 13);
  SetPrintValue(198, pr, SvlDigits(25, 6), 25);
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  m_pInsAll->SetPage(quake ? kQuakeForm : kResultForm, 1, uniform ? (bunbo ? "4" : "2") : (bunbo ? "5" : "3"));
}

void CStageBase::PrintSekkeiSiteiSvl() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e = c->GetStg1EnginePtr();
  const int m0 = e->GetModelNK();
  const bool eq = c->GetGyakuNQK() == 1;
  CSliceList list;
  e->SetSliceListParamSitei(&list);
  Ccf cf;
  const bool uniform = c->IsSliceListDouitu(&list, &cf);
  if (c->IsInpKaiseki()) return;
  const RESULTSLICE& t = list.GetTotal();

  // The back-calculation page.
  m_pInsAll->SetReturn();
  SetPrintValue(181, e->SiteiFs0, SvlDigits(13, 2), 13);
  SetPrintValue(182, c->GetGyakuC(0), SvlDigits(3, 4), 3);
  SetPrintValue(183, t.GetTTe(eq ? 1 : 0), 8, 29);
  SetPrintValue(184, t.GyakuL, 7, 57);
  SetPrintValue(185, t.GyakuNU, 8, 24);
  SetPrintValue(186, c->GetGyakuTanFai(0), 8, 11);
  const int unknown = e->GyakuType;
  if (unknown != 0 && c->IsIncludeRev()) {
    const bool fai = unknown == 2;
    if (c->IsIncludeRevOnly()) {
      m_pInsAll->SetPage(kCFaiForm, 1, eq ? (fai ? "11" : "12") : m0 == 2 ? (fai ? "5" : "6") : (fai ? "1" : "2"));
    } else {
      SetPrintValue(187, t.GyakuS, 8, 28);
      m_pInsAll->SetPage(kCFaiForm, 1, eq ? (fai ? "13" : "14") : m0 == 2 ? (fai ? "7" : "8") : (fai ? "3" : "4"));
    }
    if (uniform) SetPrintValue(182, cf.C, SvlDigits(3, 4), 3);
    SetPrintValue(191, c->GetGyakuFai(0), SvlDigits(10, 3), 10);
    m_pInsAll->SetPage(kCFaiForm, 1, "9");
    m_pInsAll->SetReturn();
  } else if (uniform) {
    SetPrintValue(182, cf.C, SvlDigits(3, 4), 3);
    SetPrintValue(186, SvlTanFai(cf.Fai), 8, 11);
  }

  // The result page of the normal or temporary state.
  m_pInsAll->SetPage(kResultForm, 1, m0 == 0 ? "0" : "1");
  SetSvlResultSlots(t, uniform, false, c->GetSiteiFs(m0), c->GetPFs(m0), c->GetSiteiPr(m0));
  report::SetPoreTerm(*this, *c, 201, 1);
  m_pInsAll->SetPage(kResultForm, 1, "7");

  // The earthquake page; slots 182 and 186 keep the values above.
  if (c->IsQuake() && !c->IsKasetu()) {
    m_pInsAll->SetReturn();
    SetSvlResultSlots(t, uniform, true, c->GetSiteiFs(1), c->GetPFs(1), c->GetSiteiPr(1));
    m_pInsAll->SetPage(kQuakeForm, 1, "11");
    m_pInsAll->SetPage(kQuakeForm, 1, "15");
  }
}

void CStageBase::PrintSekkeiAnteiSvl() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e = c->GetStg1EnginePtr();
  CRepEngine* rep = c->GetStg1RepEng();
  const int m0 = e->GetModelNK();
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kResultForm, 1, m0 == 0 ? "0" : "1");
  // The slices of a registered surface with C and tanφ of a uniform one.
  auto slices = [&](CSliceList& list, int mark, bool& uniform) {
    if (rep) e->SetSliceListParamEnko(&list, rep->GetSelectABCSvl(mark));
    Ccf cf;
    uniform = c->IsSliceListDouitu(&list, &cf);
    if (uniform) {
      SetPrintValue(186, SvlTanFai(cf.Fai), 8, 11);
      SetPrintValue(182, cf.C, SvlDigits(3, 4), 3);
    }
  };
  CSliceList list;
  bool uniform = false;
  slices(list, 0, uniform);
  SetSvlResultSlots(list.GetTotal(), uniform, false, c->GetRegFs(m0, 0), c->GetPFs(m0), c->GetRegPr(m0, 0));
  report::SetPoreTerm(*this, *c, 201, 1);
  m_pInsAll->SetPage(kResultForm, 1, "7");
  if (c->IsQuake() && !c->IsKasetu()) {
    // The earthquake state: the slices of B (A when no B is registered),
    // the factor and force stored for B.
    CSliceList quake;
    bool uniformB = false;
    slices(quake, 1, uniformB);
    m_pInsAll->SetReturn();
    SetSvlResultSlots(quake.GetTotal(), uniformB, true, c->GetRegFs(1, 1), c->GetPFs(1), c->GetRegPr(1, 1));
    m_pInsAll->SetPage(kQuakeForm, 1, "11");
    m_pInsAll->SetPage(kQuakeForm, 1, "15");
  }
}
