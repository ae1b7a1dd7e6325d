// The model passes that the stage-2 chapters print, and their labels.
#include "core/case/case.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage2.h"

// Decides which combinations of slip surface and model pass the chapters print, and places a
// surface's position in the print slots. A pass is an index into ModelPasses::model, not a model
// number: in the temporary case pass 0 carries model 2. For an earthquake case m_nQuakePrn 1
// leaves pass 1 alone, and any value but 0 and 1 runs both. GetReportSections crosses these passes
// with the surfaces of GetReportArcs, surface first.
CStage2::ModelPasses CStage2::GetModelPasses() const {
  ModelPasses p;
  if (!m_pCase) return p;
  const int kentou = m_pCase->GetKentouNQK(2);
  if (kentou == 2) {
    p.model[0] = 2;
  } else if (kentou == 1 && m_pCase->IsQuake(2)) {
    if (m_nQuakePrn == 1)
      p.first = 1, p.end = 2;
    else if (m_nQuakePrn != 0)
      p.end = 2;
  }
  return p;
}

const char* CStage2::ModelLabel(int model) {
  static const char* const kLabels[3] = {"(常時)", "(地震時)", "(仮設)"};
  return model >= 0 && model <= 2 ? kLabels[model] : "";
}

std::vector<int> CStage2::GetReportArcs() const {
  std::vector<int> arcs;
  if (!m_pCase) return arcs;
  // Without a repeated search there is one surface, reported under index 0, so callers can index
  // by surface in both cases.
  if (!m_pCase->IsRepeatCase()) return {0};
  int f[3] = {0, 0, 0};
  m_pCase->GetStg1EnginePtr()->GetEnkoSizeABC(&f[0], &f[1], &f[2]);
  for (int a = 0; a < 3; ++a)
    if (f[a]) arcs.push_back(a);
  return arcs;
}

std::vector<CStage2::ReportSection> CStage2::GetReportSections() const {
  static const char* const kNames[3] = {"常時", "地震時", "仮設"};
  std::vector<ReportSection> out;
  if (!m_pCase) return out;
  const ModelPasses passes = GetModelPasses();
  const bool seracRepeat = m_pCase->GetKohoType() == 3 && m_pCase->IsRepeatCase();
  for (int a : GetReportArcs())
    for (int p = passes.first; p < passes.end; ++p) {
      // Type 3 pairs surface 0 with pass 0 and surface 1 with pass 1. With both passes on,
      // surfaces 0 and 1 give two sections, not four; surface 2 is not filtered here.
      if (seracRepeat && ((a == 0 && p == 1) || (a == 1 && p == 0))) continue;
      ReportSection s;
      s.arc = a;
      s.pass = p;
      s.model = passes.model[p];
      const CString name = kNames[s.model];
      s.label = m_pCase->IsRepeatCase() ? "(" + slideName0(a) + "－" + name + ")" : "(指定すべり－" + name + ")";
      out.push_back(s);
    }
  return out;
}

bool CStageBase::PrintArcPlace(int a, bool serac, int radiusSlot, int lineSlot, bool reset, double* x, double* y) {
  *x = *y = NO_VALUE;
  if (!m_pCase) return false;
  if (m_pCase->IsRepeatEnkoCase()) {
    double r = NO_VALUE;
    // Without a slip object the centre and radius stay NO_VALUE, yet the method still returns
    // true.
    if (CSpSuberi* slip = m_pCase->GetSuberiST1(a)) slip->GetOR(x, y, &r);
    SetPrintValue(radiusSlot, r, 9, 33);
    return true;
  }
  CRepEngine* rep = m_pCase->GetStg1RepEng();
  CRepPoint* p = rep ? (serac ? rep->GetSelectABCptSvl(a) : rep->GetSelectABCpt(a)) : nullptr;
  if (!p) return false;
  if (reset)
    for (int i = 0; i < 5; ++i) SetPrintStr(lineSlot + i, "     -");
  // An invalid point leaves its two slots untouched, so they keep the dashes set by reset or by
  // the caller beforehand.
  const CSuberiLineInfo& li = p->m_lineInfo;
  // The line's two further points in record order: the end (head), then
  // the bend.
  if (li.HeadPoint().IsValidPoint()) {
    SetPrintValue(lineSlot, li.HeadPoint().x, 9, 63);
    SetPrintValue(lineSlot + 1, li.HeadPoint().y, 9, 63);
  }
  if (li.BendPoint().IsValidPoint()) {
    SetPrintValue(lineSlot + 2, li.BendPoint().x, 9, 63);
    SetPrintValue(lineSlot + 3, li.BendPoint().y, 9, 63);
  }
  if (p->GetDepth() != NO_VALUE) SetPrintValue(lineSlot + 4, p->GetDepth(), 8, 64);
  *x = p->GetPoint().x;
  *y = p->GetPoint().y;
  SetPrintValue(radiusSlot, p->GetRadius(), 8, 64);
  return true;
}

