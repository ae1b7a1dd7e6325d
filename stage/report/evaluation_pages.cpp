// The evaluation pages of one slip surface: its safety factor worked out
// from the slice sums (the expanded formula when the whole surface lies in
// one strength, else ΣS/ΣT) and the restraining force that lifts it to the
// planned safety factor; and the site block that heads several reports.
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {

// What a page shows of its slip surface: the slices with their totals, the
// stored Fs and Pr of the model, and the common strength when uniform.
struct EvalSlip {
  CSliceList list;
  double fs = NO_VALUE;
  double pr = NO_VALUE;
  Ccf cf;
  bool uniform = false;
};

int EvalDigits(int kind, int extra) { return CUnitFilter::ValidDigit(kind) + extra; }

const char* EvalModelWord(int model) { return model == 1 ? "(地震時)" : model == 2 ? "(仮設)" : "(常時)"; }

// Fills e for the surface; false when the surface has no result to show.
// plainAbc: the registered surface's number always from GetSelectABC.
bool LoadEvalSlip(CCase* c, int model, int surface, bool plainAbc, EvalSlip& e) {
  CStg1Engine* eng = c->GetStg1EnginePtr();
  if (eng->IsRepeat()) {
    CRepEngine* rep = c->GetStg1RepEng();
    if (!rep) return false;
    if (surface < 0) {
      CRepPoint* p = rep->GetRepPointSelect();
      if (!p) return false;
      eng->SetSliceListParamEnko(&e.list, -1);
      e.fs = p->GetFs(model == 1 ? 1 : 0);
      e.pr = p->GetPr(model == 1 ? 1 : 0);
    } else {
      if (surface > 2) return false;
      const int n = !plainAbc && c->GetKohoType() == 3 ? rep->GetSelectABCSvl(surface) : rep->GetSelectABC(surface);
      if (n < 0) return false;
      eng->SetSliceListParamEnko(&e.list, n);
      e.fs = c->GetRegFs(model, surface);
      e.pr = c->GetRegPr(model, surface);
    }
  } else {
    eng->SetSliceListParamSitei(&e.list);
    e.fs = c->GetSiteiFs(model);
    e.pr = c->GetSiteiPr(model);
  }
  e.uniform = c->IsSliceListDouitu(&e.list, &e.cf);
  return true;
}

}  // namespace

void CStageBase::PrintGenbaDanmenBase() {
  if (!m_pInsAll || !m_pCase) return;
  SetPrintStr(0, m_pCase->GetGenba());
  SetPrintStr(1, m_pCase->GetName());
  SetPrintStr(2, m_pCase->GetBikou());
  m_pInsAll->SetPage("st0_01a.gfm", 1, "0");
}

// The templates and heading of an evaluation page.
struct EvalHeadForms {
  const char* head;   // block "0" (the numbered heading)
  const char* name;   // block "1" (the registered surface's name)
  const char* title;  // the heading with the counter's place
};

// The numbered heading of the first page of a series (the model added when
// the report covers earthquakes), else a gap; then the surface's name.
static void EvalPageHead(CStageBase& s, CInsAll3* job, const EvalHeadForms& f, bool quake, int model, int surface,
                         int first, int& counter) {
  if (first == 1) {
    CString head = ::Format(f.title, counter++);
    s.SetPrintStr(0, quake ? head + EvalModelWord(model) : head);
    job->SetPage(f.head, 1, "0");
  } else {
    s.PrintGyokan(5);
  }
  if (surface >= 0 && s.GetCasePtr()->GetStg1EnginePtr()->IsRepeat()) {
    s.SetPrintStr(0, s.slideName1(surface));
    job->SetPage(f.name, 1, "1");
  }
}

// The safety factor worked out on the page: expanded or as sums.
static void FillEvalFs(CStageBase& s, const EvalSlip& e, int model) {
  const RESULTSLICE& t = e.list.GetTotal();
  const double tanFai = CStageBase::TanFai(e.cf.Fai);
  const int dc = EvalDigits(3, 4);
  if (e.uniform) {
    if (model == 1) {
      s.SetPrintValue(0, t.Nq, 8, 24);
      s.SetPrintValue(1, t.U, 8, 31);
      s.SetPrintValue(2, t.Ne, 8, 24);
      s.SetPrintValue(3, tanFai, 8, 11);
      s.SetPrintValue(4, e.cf.C, dc, 3);
      s.SetPrintValue(5, t.L, 7, 57);
      s.SetPrintValue(6, t.Tq, 8, 29);
      s.SetPrintValue(7, t.Te, 8, 29);
      s.SetPrintValue(8, e.fs, EvalDigits(13, 3), 13);
    } else {
      s.SetPrintValue(0, t.N, 8, 24);
      s.SetPrintValue(1, t.U, 8, 31);
      s.SetPrintValue(2, tanFai, 8, 11);
      s.SetPrintValue(3, e.cf.C, dc, 3);
      s.SetPrintValue(4, t.L, 7, 57);
      s.SetPrintValue(5, t.T, 8, 29);
      s.SetPrintValue(6, e.fs, EvalDigits(13, 3), 13);
    }
  } else {
    s.SetPrintValue(0, model == 1 ? t.GetS(1) : t.S, 8, 28);
    s.SetPrintValue(1, model == 1 ? t.GetTTe(1) : t.T, 8, 29);
    s.SetPrintValue(2, e.fs, EvalDigits(13, 3), 13);
  }
}

void CStageBase::PrintAnteiHyouka(int, int model, int& counter, int surface, int first) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  const char* form = model == 1 ? "ST1_Antei_Zisin.gfm" : "ST1_Antei.gfm";
  EvalSlip e;
  if (!LoadEvalSlip(m_pCase, model, surface, false, e)) return;
  KaiPage(false);
  EvalPageHead(*this, m_pInsAll, {form, form, "(%d) 安定性の評価"}, m_bQuake != 0, model, surface, first, counter);
  PrintCFaiSliceSyukei(&e.list, model == 1, false);
  m_pInsAll->SetPage(form, 1, model == 2 ? "3" : "2");
  FillEvalFs(*this, e, model);
  m_pInsAll->SetPage(form, 1, e.uniform ? "8" : "9");
  report::SetPoreTerm(*this, *m_pCase, 10, 1);
  m_pInsAll->SetPage(form, 1, "11");
}

void CStageBase::PrintAnteiHyoukaNnf(int model, int surface) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  const char* form = model == 1 ? "ST1_Antei_Zisin.gfm" : "ST1_Antei.gfm";
  EvalSlip e;
  if (!LoadEvalSlip(m_pCase, model, surface, true, e)) return;
  KaiPage(false);
  SetPrintStr(0, CString("・ 安定性の評価") + EvalModelWord(model));
  m_pInsAll->SetPage(form, 1, "0");
  m_pInsAll->SetPage(form, 1, model == 2 ? "3" : "2");
  FillEvalFs(*this, e, model);
  m_pInsAll->SetPage(form, 1, e.uniform ? "8" : "9");
}

// The restraining force: the slots of the formula and the block pair by
// the case's form of the required force.
static void PrintYokusiBody(CStageBase& s, CInsAll3* job, const char* form2, const EvalSlip& e, int model,
                            double fsp) {
  const RESULTSLICE& t = e.list.GetTotal();
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  const int dpr = EvalDigits(25, 6);
  if (e.uniform) {
    s.SetPrintValue(1, fsp, EvalDigits(13, 2), 13);
    const double tanFai = CStageBase::TanFai(e.cf.Fai);
    if (model == 1) {
      s.SetPrintValue(2, t.Tq, 8, 29);
      s.SetPrintValue(3, t.Te, 8, 29);
      s.SetPrintValue(4, t.Nq, 8, 24);
      s.SetPrintValue(5, t.U, 8, 31);
      s.SetPrintValue(6, t.Ne, 8, 24);
      s.SetPrintValue(7, tanFai, 8, 11);
      s.SetPrintValue(8, e.cf.C, EvalDigits(3, 4), 3);
      s.SetPrintValue(9, t.L, 7, 57);
      s.SetPrintValue(10, e.pr, dpr, 25);
    } else {
      s.SetPrintValue(2, t.T, 8, 29);
      s.SetPrintValue(3, t.N, 8, 24);
      s.SetPrintValue(4, t.U, 8, 31);
      s.SetPrintValue(5, tanFai, 8, 11);
      s.SetPrintValue(6, e.cf.C, EvalDigits(3, 4), 3);
      s.SetPrintValue(7, t.L, 7, 57);
      s.SetPrintValue(8, e.pr, dpr, 25);
    }
    job->SetPage(form2, 1, bunbo ? "3" : "1");
  } else {
    s.SetPrintValue(2, model == 1 ? t.GetTTe(1) : t.T, 8, 29);
    s.SetPrintValue(3, model == 1 ? t.GetS(1) : t.S, 8, 28);
    s.SetPrintValue(4, e.pr, dpr, 25);
    job->SetPage(form2, 1, bunbo ? "4" : "2");
  }
}

void CStageBase::PrintYokusi(int, int model, int& counter, int surface, int first) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  const char* form1 = model == 1 ? "ST1_Antei_Zisin.gfm" : "ST1_Antei.gfm";
  const char* form2 = model == 1 ? "ST1_Antei_Zisin2.gfm" : "ST1_Antei2.gfm";
  const double fsp = m_pCase->GetPFs(model);
  if (fsp == NO_VALUE) return;
  EvalSlip e;
  if (!LoadEvalSlip(m_pCase, model, surface, false, e) || e.pr == NO_VALUE) return;
  KaiPage(false);
  SetPrintValue(1, fsp, EvalDigits(13, 2), 13);
  EvalPageHead(*this, m_pInsAll, {form2, form1, "(%d) 必要抑止力の計算"}, m_bQuake != 0, model, surface, first,
               counter);
  PrintYokusiBody(*this, m_pInsAll, form2, e, model, fsp);
  report::SetPoreTerm(*this, *m_pCase, 11, 1);
  m_pInsAll->SetPage(form2, 1, "6");
}

void CStageBase::PrintYokusiNnf(int model, int surface) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  const char* form2 = model == 1 ? "ST1_Antei_Zisin2.gfm" : "ST1_Antei2.gfm";
  const double fsp = m_pCase->GetPFs(model);
  if (fsp == NO_VALUE) return;
  EvalSlip e;
  if (!LoadEvalSlip(m_pCase, model, surface, true, e) || e.pr == NO_VALUE) return;
  SetPrintStr(0, CString("・ 必要抑止力の計算") + EvalModelWord(model));
  SetPrintValue(1, fsp, EvalDigits(13, 2), 13);
  m_pInsAll->SetPage(form2, 1, "0");
  PrintYokusiBody(*this, m_pInsAll, form2, e, model, fsp);
}

void CStageBase::PrintYokusiNnf2(int model) {
  if (!m_pInsAll || !m_pCase) return;
  report::SetPoreTerm(*this, *m_pCase, 11, 1);
  m_pInsAll->SetPage(model == 1 ? "ST1_Antei_Zisin2.gfm" : "ST1_Antei2.gfm", 1, "7");
}
