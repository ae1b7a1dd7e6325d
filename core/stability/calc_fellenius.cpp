// The slice sums of the Fellenius method, shared by its two variants: per
// slice the driving and normal forces, the seismic terms, the resisting
// force, and their totals in the slice list.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/stability/calc_base.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice_list.h"

int CCalcFellenius::CalcCore(CSliceList* list, CCase* c, int stage, int seismic, double* /*unused*/) {
  if (!list || !c) return 0;
  InitCalc(list, stage);
  m_kh = c->GetKh();
  const bool quake = seismic != 0 && m_kh != NO_VALUE;
  RESULTSLICE& total = list->GetTotal();

  for (int i = m_first; i <= m_last; ++i) {
    CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    if (!SetSliceParam(s, c, i == m_last, stage)) return 0;
    RESULTSLICE& r = s->m_result;
    double C = NO_VALUE, fai = NO_VALUE;
    const bool known = GetCFai(list, i, s, C, fai);
    // The record shows the strength used, as the slice has it now.
    r.C = s->m_C;
    r.Fai = s->m_Fai;

    if (quake) {
      const CArc* arc = s->m_pArc;
      if (!slice_formula::SeismicTerms(r, slice_formula::Inclination(r.Alpha), m_kh, arc != nullptr,
                                       arc ? arc->m_center.y : 0, arc ? arc->m_radius : 0, m_centroid.y))
        return 0;
      total.Te += r.Te;
    }

    // In a back-calculation the slices whose strength is sought resist
    // through the back-calculated values only.
    if ((!m_bGyaku || known) && C != NO_VALUE && fai != NO_VALUE)
      slice_formula::ResistingForces(r, total, C, std::tan(fai), quake, CCase::IsNU0() != 0);
    slice_formula::AddToTotals(r, total);
  }
  return 1;
}
