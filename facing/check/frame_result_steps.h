// The steps the cast-, trapezoid- and RT-frame results take alike, each on
// its own section table, geometry and bar design: the walk over the sections
// in use until one passes, the table's section nearest to the one in force,
// the range calculated with its bar design and the size figure of the
// largest facing. Only the three results' sources include it.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/frame_math.h"
#include "facing/check/han_result_frame.h"

namespace talverd::frame {

// A range with its bar design chosen among the section's main-bar sizes
// first..last (CalcBarSizes): without conditions, database or a geometry
// that can be checked (ready false) the bar design in force, the list and
// the forces are cleared; otherwise the forces, the limit-state conditions
// (seinou), the bars and then checks().
template <class Result, class Geometry, class Bars, class Make, class Checks>
void CalcWithBars(Result& r, Geometry* g, bool ready, Bars* rt, std::vector<std::unique_ptr<Bars>>& list,
                  const int& first, const int& last, bool seinou, double To, int loop, int makeList, Make make,
                  Checks checks) {
  if (!ready) {
    rt->InitKekkaData();
    r.RemoveAll();
    r.m_MV.InitData();
    return;
  }
  r.CalcToubunpu(To);
  r.CalcMmax();
  r.CalcSmax();
  if (seinou) r.CalcSeinouJouken();
  auto countLoop = [&](auto* bars) { return bars->CalcLoop(r.m_pJouken, r.m_pDBWaku, g, &r.m_MV, &r.m_Judge); };
  auto checkOne = [&](auto* bars) { return bars->CalcOne(r.m_pJouken, r.m_pDBWaku, g, &r.m_MV, &r.m_Judge); };
  CalcBarSizes(rt, list, first, last, loop, makeList, make, countLoop, checkOne);
  checks();
}

// Sections 0..rows-1 in order: each one that usable(row) admits is taken and
// calculated (take(row)); the first after which the range passes every check
// ends the walk.
template <class Result, class Usable, class Take>
void TrySections(Result& result, int rows, Usable usable, Take take) {
  for (int row = 0; row < rows; ++row) {
    if (!usable(row)) continue;
    take(row);
    if (result.GetAllJudge(nullptr) == 1) break;
  }
}

// The table's section equal to the one in force (same(section)), else the
// first complete one (complete(section)) with a larger cross-section than
// area; null when there is none. at(row) gives the table's rows.
template <class Section, class At, class Same, class Complete>
const Section* NearestSection(int rows, At at, Same same, double area, Complete complete) {
  for (int row = 0; row < rows; ++row)
    if (same(at(row))) return at(row);
  for (int row = 0; row < rows; ++row) {
    const Section* s = at(row);
    if (complete(*s) && s->CalcDanmenA() > area) return s;
  }
  return nullptr;
}

// The main bars of a bar design added below the cross-section figure, so
// that of equal sections the stronger bars win; WithStirrups then adds the
// stirrups further below.
template <class Bars>
double WithBars(double figure, const Bars& rt) {
  if (rt.m_nTekkin > 0 && rt.m_nHonsu >= 0) figure += rt.m_nTekkin * 0.01 + rt.m_nHonsu * 0.0001;
  return figure;
}

template <class Bars>
double WithStirrups(double figure, const Bars& rt) {
  if (rt.m_nStirrup != -1 && rt.m_nStirrupHonsu != -1)
    figure += (rt.m_nStirrup * 0.01 + rt.m_nStirrupHonsu * 0.0001) * 0.0001;
  return figure;
}

}  // namespace talverd::frame
