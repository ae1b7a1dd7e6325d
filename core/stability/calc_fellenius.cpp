// The slice sums of the Fellenius method, shared by its two variants: per
// slice the driving and normal forces, the seismic terms, the resisting
// force, and their totals in the slice list.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/stability/calc_base.h"
#include "core/stability/slice_list.h"

namespace {

constexpr int kNormal = 24;
constexpr int kResist = 28;
constexpr int kDrive = 29;

double Round(double v, int code) { return unit_round::Round(v, code); }

}  // namespace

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
      r.Ne = Round(m_kh * (r.W + r.KajuQ[1]) * std::sin(r.Alpha), kNormal);
      if (s->m_pArc) {
        // The moment of the horizontal force about the centre of the arc,
        // as a force along the base.
        const double radius = s->m_pArc->m_radius;
        if (!(radius > 0)) return 0;
        const double yg = m_centroid.y;
        r.Te = Round(m_kh * (r.W + r.KajuQ[2]) * (s->m_pArc->m_center.y - yg) / radius, kDrive);
      } else {
        r.Te = Round(m_kh * (r.W + r.KajuQ[2]) * std::cos(r.Alpha), kDrive);
      }
      total.Te += r.Te;
    }

    // In a back-calculation the slices whose strength is sought resist
    // through the back-calculated values only.
    if ((!m_bGyaku || known) && C != NO_VALUE && fai != NO_VALUE) {
      const double tanFai = std::tan(fai);
      r.S = Round(CalcNU(&r, 0, c) * tanFai + C * r.L, kResist);
      total.S += r.S;
      if (quake) {
        const double nu = CalcNU(&r, 1, c);
        if (nu != NO_VALUE) {
          r.Se = Round(nu * tanFai + C * r.L, kResist);
          total.Se += r.Se;
        }
      }
    }

    total.A += r.A;
    total.L += r.L;
    total.T += r.T;
    total.Tq += r.Tq;
    total.U += r.U;
    total.N += r.N;
    total.Nq += r.Nq;
    total.Ne += r.Ne;
  }
  return 1;
}
