// CRepEngine: the filters that the search loops apply to every trial slip
// surface (limits, pass and no-pass lines, strata that must not be passed),
// the non-passing flags around a search, and the calculation of one given
// slip surface outside any search.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"

namespace {

CShapeArray* PlannedStrata(CCase* c) {
  if (!c) return nullptr;
  auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  return ground ? ground->GetPolyArray() : nullptr;
}

CSpTisoPoly* PolyAt(CShapeArray* polys, int i) { return dynamic_cast<CSpTisoPoly*>(polys->GetAt(i)); }

// Whether the surface crosses the line or one of its ends lies within
// 0.0005 of it.
bool Meets(CSpSuberiWork* s, CShape* line) {
  CDPoint cross;
  if (s->GetCrossPoint(line, &cross, 0.0)) return true;
  for (CDPoint* end : {s->GetFirstPt(), s->GetLastPt()}) {
    if (!end) continue;
    double dist = 0;
    int segment = 0;
    line->GetOnlineNear(end, dist, segment);
    if (dist < 0.0005) return true;
  }
  return false;
}

// How a surface meets the usable lines (two or more points) of a set: any
// one, all of them; false for both when the set has none. The walk stops
// once the answer of the set's all-lines switch is known.
struct LineMeeting {
  bool usable = false;
  bool any = false;
  bool all = true;
};

LineMeeting MeetLines(CSpSuberiWork* s, CArcNotLine& set) {
  LineMeeting m;
  for (CShape* line : set.m_Lines) {
    if (!line || line->GetSize() < 2) continue;
    m.usable = true;
    const bool meets = Meets(s, line);
    m.any = m.any || meets;
    m.all = m.all && meets;
    if (set.m_nAllMode == 1 ? !meets : meets) break;
  }
  return m;
}

}  // namespace

// ---- Limits ----

bool CRepEngine::CheckXLimit(CSpSuberiWork* s) {
  if (!m_Limit.m_bUseX) return true;
  if (m_Limit.m_dXMin != NO_VALUE && s->Left().x < m_Limit.m_dXMin - 1e-6) return false;
  if (m_Limit.m_dXMax != NO_VALUE && s->Right().x > m_Limit.m_dXMax + 1e-6) return false;
  return true;
}

bool CRepEngine::CheckYLimit(CSpSuberiWork* s) {
  if (!m_Limit.m_bUseY) return true;
  if (m_Limit.m_dYMin != NO_VALUE && s->Bottom().y < m_Limit.m_dYMin - 1e-6) return false;
  if (m_Limit.m_dYMax != NO_VALUE && s->Top().y > m_Limit.m_dYMax + 1e-6) return false;
  return true;
}

// ---- Pass and no-pass lines ----

bool CRepEngine::CheckPassline(CSpSuberiWork* s) {
  const LineMeeting m = MeetLines(s, m_PassLine);
  if (!m.usable) return true;
  return m_PassLine.m_nAllMode == 1 ? m.all : m.any;
}

bool CRepEngine::CheckNotline(CSpSuberiWork* s) {
  const LineMeeting m = MeetLines(s, m_NotLine);
  if (!m.usable) return true;
  return m_NotLine.m_nAllMode == 1 ? !m.all : !m.any;
}

// ---- Strata that must not be passed ----

bool CRepEngine::CheckNotStratum2(CSliceList* slices) {
  if (!slices || !PlannedStrata(m_pCase)) return false;
  for (int i = 0; i < slices->GetSize(); ++i) {
    const CSlice* slice = slices->GetSlicePtr(i);
    if (!slice) continue;
    const CSpTisoPoly* poly = slice->SearchDevyStratum(slice->GetDEVYsize() - 1);
    if (poly && poly->m_prop.m_bNoPass) return false;
  }
  return true;
}

void CRepEngine::CopyNotStratumFlags(CUIntArray* saved) {
  CShapeArray* planned = PlannedStrata(m_pCase);
  if (!planned) return;
  const int n = m_aryFutuukaSou.GetSize();
  auto flag = [&](int i) { return i < n && m_aryFutuukaSou[i] != 0; };
  if (!m_pCase->IsEnableHaraTikei()) {
    for (int i = 0; i < planned->GetSize(); ++i)
      if (CSpTisoPoly* p = PolyAt(planned, i)) p->m_prop.m_bNoPass = flag(i) ? 1 : 0;
    return;
  }
  if (saved) *saved = m_aryFutuukaSou;
  auto* existing = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(SHAPE_EXISTING_GROUND));
  CShapeArray* base = existing ? existing->GetPolyArray() : m_pCase->GetTisoPolyArray();
  if (!base) return;
  for (int k = 0; k < base->GetSize(); ++k) {
    CSpTisoPoly* b = PolyAt(base, k);
    if (!b) continue;
    b->m_prop.m_bNoPass = flag(k) ? 1 : 0;
    if (base == planned) continue;
    for (int i = 0; i < planned->GetSize(); ++i) {
      CSpTisoPoly* p = PolyAt(planned, i);
      if (p && p->m_tisoId == b->m_tisoId) p->m_prop.m_bNoPass = b->m_prop.m_bNoPass;
    }
  }
}

void CRepEngine::BackNotStratumFlags(CUIntArray* saved) {
  if (!saved || !m_pCase || !m_pCase->IsEnableHaraTikei()) return;
  m_aryFutuukaSou = *saved;
}

void CRepEngine::ResetFutuukasouFromReplaceTiso(CUIntArray* map) {
  const int n = m_aryFutuukaSou.GetSize();
  if (n == 0 || !map) return;
  const CUIntArray old = m_aryFutuukaSou;
  // The list grows as flags are set, so it may be shorter than the strata:
  // it takes the strata's length so that a flag moved below its end stays.
  const int size = n > map->GetSize() ? n : map->GetSize();
  m_aryFutuukaSou.SetSize(size);
  for (int i = 0; i < size; ++i) m_aryFutuukaSou.SetAt(i, 0);
  for (int i = 0; i < n && i < map->GetSize(); ++i) {
    const UINT j = map->GetAt(i);
    if (j < static_cast<UINT>(size)) m_aryFutuukaSou.SetAt(static_cast<int>(j), old[i]);
  }
}

CString CRepEngine::GetStrFutuukaSou() {
  CString out;
  CShapeArray* base = m_pCase ? m_pCase->GetBaseTiso() : nullptr;
  if (!base) return out;
  for (int i = 0; i < base->GetSize() && i < m_aryFutuukaSou.GetSize(); ++i) {
    if (m_aryFutuukaSou[i] == 0) continue;
    const CSpTisoPoly* p = PolyAt(base, i);
    if (!p) continue;
    if (!out.IsEmpty()) out += "、";
    out += p->GetPropString(TISO_PROP_NAME);
  }
  return out;
}

// ---- One given slip surface ----

void CRepEngine::KeisanSinglePoint(CRepPoint* out, CSpSuberi* surface, CCase* c, CHokyoPattern* pattern, int stage,
                                   int mark) {
  if (!out || !surface || !c) return;
  std::unique_ptr<CSpSuberiWork> work(surface->CreateDrawObj());
  CShapeArray* polygons = PlannedStrata(c);
  c->SetSuberiRep(static_cast<CSpSuberi*>(surface->Copy()));
  CSliceList slices;
  slices.SetCorrectSlip(false);
  slices.CreateSlice(c, nullptr, nullptr, nullptr);
  const int oldABC = c->GetCurABC();
  c->SetCurABC(6);

  // Results after reinforcement work on a copy of the pattern laid on the
  // surface; without a pattern they have no reinforced values.
  const bool reinforced = IsTypeHokyo() || IsTypeSekou();
  std::unique_ptr<CHokyoPattern> copy;
  if (reinforced && pattern) {
    copy.reset(pattern->CopyObject(false));
    copy->MakeHkKukan(6, c);
  }

  double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
  surface->GetOR(&x, &y, &r);
  if (x == NO_VALUE || y == NO_VALUE || r == NO_VALUE) {
    if (CArc* arc = work ? work->GetFirstArc() : nullptr) {
      x = arc->m_center.x;
      y = arc->m_center.y;
      r = arc->m_radius;
    } else if (CRepPoint* reg = c->GetKohoType() == 3 ? GetSelectABCptSvl(mark) : GetSelectABCpt(mark)) {
      x = reg->GetPoint().x;
      y = reg->GetPoint().y;
      r = reg->GetRadius();
      out->m_lineInfo = reg->m_lineInfo;
    }
  }

  CCase* calcCase = m_pCase ? m_pCase : c;
  CCalcDriver driver;
  driver.CreateCalc(calcCase);
  double fs[2] = {NO_VALUE, NO_VALUE}, pr[2] = {NO_VALUE, NO_VALUE}, fsR[2] = {NO_VALUE, NO_VALUE};
  driver.KeisanFsPr(&fs[0], &fs[1], &pr[0], &pr[1], c->GetPFs(0), c->GetPFs(1), &slices, copy.get(), &fsR[0], &fsR[1],
                    stage);

  out->SetPoint(CDPoint(x, y));
  out->m_radius = r;
  out->m_depth = c->IsRepeatEnkoCase() && work ? work->GetDepth(polygons, false) : slices.GetH(0);
  out->m_S[0] = slices.GetTotalS();
  out->m_S[1] = slices.GetTotalSe();
  out->m_T[0] = slices.GetTotalT(0);
  out->m_T[1] = slices.GetTotalT(1);
  for (int k = 0; k < 2; ++k) {
    out->m_Fs[k] = CUnitFilter::RoundUnit(std::fabs(fs[k]), 13);
    out->m_Pr[k] = CUnitFilter::RoundUnit(pr[k], 25);
  }
  int condition = c->GetKentouNQK(stage);
  if (condition == 1) condition = 0;
  auto* h = dynamic_cast<CRepPointHokyo*>(out);
  if (reinforced && h) {
    const int entries = IsTypeHokyo() ? 2 : 1;
    for (int k = 0; k < entries; ++k) h->m_FsAfter[k] = CUnitFilter::RoundUnit(std::fabs(fsR[k]), 13);
    if (copy) {
      for (int k = 0; k < entries; ++k) {
        const int cond = k == 0 ? condition : 1;
        h->m_Sr[k] = copy->Calc_SigmaSr(cond, calcCase);
        h->m_Sh[k] = copy->Calc_SigmaSh(cond, calcCase);
        h->m_Ss[k] = copy->Calc_SigmaSs(cond, calcCase);
        h->m_Tau[k] = copy->Calc_SigmaTau(cond, calcCase);
      }
    }
  }
  c->SetCurABC(oldABC);
  c->SetSuberiRep(nullptr);
  out->SetSlideRef(nullptr);
}
