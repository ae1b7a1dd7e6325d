// CSlice: the strength of the base, the strata of the layers and their
// names, the points of the section on the slice edges, void layers and the
// load blocks.
#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice_lines.h"
#include "core/stability/slice.h"

namespace {

bool IsStratumPolygon(const CShape* s) { return s && s->WhatKind() == SHAPE_STRATUM_POLY; }

}  // namespace

// ---- Strength of the base ----

slice_formula::StratumStrength slice_formula::StrengthOf(const CSpTisoPoly* p) {
  // present is set only past the null test, which lets the strength formula tell a missing stratum
  // from one whose values happen to be zero.
  StratumStrength s;
  if (!p) return s;
  s.present = true;
  s.marked = p->m_bGyaku != 0;
  s.useCoef = p->UseCoef() != 0;
  s.c = p->GetPropValue(TISO_PROP_C);
  s.c0 = p->GetPropValue(TISO_PROP_C0);
  s.k = p->GetPropValue(TISO_PROP_COEF_K);
  s.ref = p->GetPropValue(TISO_PROP_BASE_LEVEL);
  s.phi = p->GetPropValue(TISO_PROP_PHI);
  return s;
}

// The case must not be null, as it is used at once; GetCF tests it before calling.
slice_formula::StrengthSource slice_formula::StrengthSourceOf(CCase* c) {
  StrengthSource src;
  CStg1Engine* engine = c->GetStg1EnginePtr();
  src.gyakuC = c->GetGyakuC(0);
  src.gyakuFai = c->GetGyakuFai(0);
  for (int k = 0; k < 2; ++k) {
    src.fixC[k] = c->GetFixCF(k)->C;
    src.fixFai[k] = c->GetFixCF(k)->Fai;
  }
  src.repC = c->GetRepCF()->C;
  src.repFai = c->GetRepCF()->Fai;
  src.gyakuRepeat = engine->GyakuRepeat;
  src.inC = engine->GyakuInC;
  src.inFai = engine->GyakuInFai;
  return src;
}

CSpTisoPoly* CSlice::SearchDevyStratum(int i) const {
  for (int k = std::min(i, GetDEVYsize() - 1); k >= 0; --k) {
    CShape* s = m_lines.GetAt(k)->shape;
    if (IsStratumPolygon(s)) return static_cast<CSpTisoPoly*>(s);
  }
  return nullptr;
}

// Both outputs are written even on failure: without a case they receive NO_VALUE and the result is
// false. Either pointer may be null when the caller wants only the other value.
bool CSlice::GetCF(CCase* c, double* C, double* fai) {
  double cv = NO_VALUE, fv = NO_VALUE;
  bool ok = false;
  if (c) {
    bool cleared = false;
    // The last line is the base itself, so the search starts one above it, at the layer resting on
    // the base. The base height is passed as a callable, so the centroid is worked out only if the
    // formula asks for it.
    ok = slice_formula::Strength(
        m_strengthKind, slice_formula::StrengthSourceOf(c),
        slice_formula::StrengthOf(SearchDevyStratum(GetDEVYsize() - 2)),
        [&] { return GetBottomY(TotalJuushin(c, 0).x); }, &cv, &fv, &cleared);
    if (cleared) m_strengthKindCopy = 0;
  }
  if (C) *C = cv;
  if (fai) *fai = fv;
  return ok;
}

// Kinds 0 and 1 answer yes whatever the strata are; for other kinds the mark of the layer on the
// base decides, found by the same search GetCF uses.
int CSlice::IsGyaku() const {
  if (m_strengthKind == 0 || m_strengthKind == 1) return 1;
  const CSpTisoPoly* p = SearchDevyStratum(GetDEVYsize() - 2);
  return p && p->m_bGyaku != 0 ? 1 : 0;
}

// ---- Names and points ----

namespace {

// The name (index 0) or soil name (1) of the stratum of layer i; the segment
// under an arc base is the layer above it. "-" for no layer, the water's
// name for a layer without stratum.
CString LayerName(const CSlice& s, int i, int index, const char* water) {
  const int n = s.GetDEVYsize();
  // This must come before the range test: with four lines and an arc, index 3 becomes layer 2,
  // while without an arc it is refused below. With a single line it becomes -1 and ends as "-".
  if (i == n - 1 && s.m_pArc) i = n - 2;
  if (i < 0 || i > n - 2) return "-";
  CShape* shape = s.GetDEVY(i)->shape;
  if (!IsStratumPolygon(shape)) return water;
  return static_cast<CSpTisoPoly*>(shape)->GetPropString(index);
}

}  // namespace

CString CSlice::GetTisoName(int i) const { return LayerName(*this, i, TISO_PROP_NAME, "水"); }

CString CSlice::GetTishituName(int i) const { return LayerName(*this, i, TISO_PROP_SOIL_NAME, ""); }

CDPoint CSlice::GetPointLeft(int i) const {
  // An index out of range is answered by the point (9e32, 9e32), not by an error, so a caller has
  // to check the index or the result.
  if (i < 0 || i >= GetDEVYsize()) return CDPoint(9e32, 9e32);
  return CDPoint(m_leftX, GetLeftY(i));
}

CDPoint CSlice::GetPointRight(int i) const {
  if (i < 0 || i >= GetDEVYsize()) return CDPoint(9e32, 9e32);
  return CDPoint(m_rightX, GetRightY(i));
}

// Returns how many points were written to out. Ground, slip and water give at most one, while a
// stratum polygon gives one for each line that carries it, from the top down.
int CSlice::GetPoint(bool left, CShape* shape, CDPoint* out, int capacity) const {
  if (!shape || !out || capacity <= 0 || GetDEVYsize() == 0) return 0;
  const double x = left ? m_leftX : m_rightX;
  auto at = [&](const DEVY* d) { return CDPoint(x, left ? d->leftY : d->rightY); };
  switch (shape->WhatKind()) {
    case SHAPE_PLANNED_GROUND:
      out[0] = at(m_lines.GetAt(0));
      return 1;
    case SHAPE_SLIP:
    case SHAPE_SLIP_WORK:
      out[0] = at(GetLastDEVY());
      return 1;
    case SHAPE_WATER:
      if (!HasWater()) return 0;
      out[0] = at(&m_water);
      return 1;
    case SHAPE_STRATUM_POLY: {
      int count = 0;
      for (const DEVY* d : m_lines) {
        if (d->shape != shape) continue;
        // Tested before the write, so out is never overrun. Further matches are dropped silently:
        // a count equal to capacity can mean that there were more.
        if (count == capacity) break;
        out[count++] = at(d);
      }
      return count;
    }
    default:
      return 0;
  }
}

// ---- Void layers and other lines ----

bool CSlice::IsHang(int i) const {
  if (i <= 0 || i >= GetDEVYsize()) return false;
  return m_lines.GetAt(i)->hang;
}

void CSlice::SetHang(CShapeArray* strata) {
  slice_lines::DevyLines lines(m_lines, m_ownsLines);
  // Each layer's centroid is looked up among the strata; with no strata the lookup finds no
  // polygon for any layer.
  slice_lines::Hang(
      lines, [this](int i) { return DaikeiJuushin(i); },
      [strata](CDPoint& g) { return strata ? strata->FindPolygon(&g) : nullptr; });
}

bool CSlice::IsCrackDevy(int i) const {
  const DEVY* d = GetDEVY(i);
  return d && d->shape && !IsStratumPolygon(d->shape);
}

int CSlice::SearchCrackDevy() const {
  // The first and last lines are left out because the ground and the slip line may also carry a
  // shape that is no stratum polygon and would pass for cracks. Fewer than three lines therefore
  // give -1.
  for (int i = 1; i + 1 < GetDEVYsize(); ++i)
    if (IsCrackDevy(i)) return i;
  return -1;
}

// ---- Load blocks ----

void CSlice::AddKaju(CCase* c, bool rightUpper, int stage, double xL, double xR, bool onlyPoint) {
  CShapeArray* loads = c ? c->GetSpArray(SHAPE_LOAD) : nullptr;
  if (!loads) return;
  // At stage 4 the temporary state comes from that stage's own engine, otherwise from the case.
  // The case's current stage decides this, not the stage argument.
  const bool temporary = c->GetCurStage() == 4 ? c->GetStg4EnginePtr()->GetKasetu() != 0 : c->IsKasetu() != 0;
  const double width = GetWidth();
  // Before a calculation has set the slice's inclination, the base's own
  // (positive where it falls in the sliding direction) stands for it.
  double alpha = m_result.Alpha;
  if (alpha == NO_VALUE) alpha = rightUpper ? GetBottomAngle(c) : -GetBottomAngle(c);
  for (CShape* s : *loads)
    slice_formula::AddLoad(dynamic_cast<CSpKaju*>(s), temporary, rightUpper, stage, xL, xR, width, alpha, onlyPoint,
                           m_result.Kaju, m_result.KajuQ);
}

void CSlice::CalcKajuSeibun(CCase* c, bool rightUpper, int stage) {
  // AddKaju never clears these sums, so they are zeroed here before the loads are added.
  for (int j = 0; j < 5; ++j) m_result.Kaju[j] = m_result.KajuQ[j] = 0;
  AddKaju(c, rightUpper, stage, m_leftX, m_rightX, false);
}

void CSlice::CalcKajuSeibun2(CCase* c, bool rightUpper, int stage) {
  CalcKajuSeibun(c, rightUpper, stage);
  // Has to follow CalcKajuSeibun, which would wipe out what is added here. The band is 2e-7 wide
  // about the right edge: for an edge at 10 it runs from 9.9999999 to 10.0000001.
  AddKaju(c, rightUpper, stage, m_rightX - 1e-7, m_rightX + 1e-7, true);
}
