// CSliceList: construction, building the slices of a slip surface, their
// strength and loads, the totals of the last calculation and the extent of
// the mass.
#include "core/stability/slice_list.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"

namespace {

// The water line that slices use: the given one, else the case's; a line of
// fewer than two points is none.
CShape* WaterLineOf(CCase* c, CSpSuii* water) {
  CShape* w = water ? water : c->GetActiveShape(SHAPE_WATER);
  return w && w->GetSize() >= 2 ? w : nullptr;
}

// The planned ground that slices cut; null with fewer than two points.
CShape* GroundOf(CCase* c) {
  CShape* g = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  return g && g->GetSize() >= 2 ? g : nullptr;
}

CShapeArray* StrataOf(CShape* ground, CShapeArray* strata) {
  if (strata) return strata;
  auto* tikei = dynamic_cast<CSpTikei*>(ground);
  return tikei ? tikei->GetPolyArray() : nullptr;
}

// The slip surface that slices use: the given one, else the case's (the
// surface of the repeated search when there is one); null with fewer than
// two points.
CSpSuberi* SlipOf(CCase* c, CSpSuberi* slip) {
  CSpSuberi* s = slip ? slip : dynamic_cast<CSpSuberi*>(c->GetActiveShape(SHAPE_SLIP));
  return s && s->GetSize() >= 2 ? s : nullptr;
}

constexpr double kFarAway = 1e300;
constexpr size_t kLinesPerSlice = 8;

void FreeLines(CPtrArray& lines) {
  for (void* p : lines) delete static_cast<DEVY*>(p);
  lines.RemoveAll();
}

}  // namespace

CSliceList::CSliceList() { Init(); }

CSliceList::CSliceList(bool ownsSlices) : m_ownsSlices(ownsSlices) { Init(); }

CSliceList::~CSliceList() {
  ClearSlices();
  delete m_pWorkSlip;
  InitXArray();
}

void CSliceList::KeepSlipSurface(CSpSuberi* s) { m_keptSlip.reset(s); }

void CSliceList::Init() {
  m_pCase = nullptr;
  m_pSlipShape = nullptr;
  m_pGroundShape = nullptr;
  m_rightUpper = false;
  m_bCorrectSlip = true;
  m_bSeparateRange = true;
  m_rangeFirst = -1;
  m_rangeLast = -1;
  m_total.Fill(NO_VALUE);
}

void CSliceList::ClearSlices() {
  // Each slice leaves the list before it is kept or deleted.
  for (CSlice*& s : m_slices.vec()) {
    CSlice* slice = std::exchange(s, nullptr);
    if (m_ownsSlices) KeepSlice(std::unique_ptr<CSlice>(slice));
  }
  m_slices.RemoveAll();
}

std::unique_ptr<CSlice> CSliceList::NewSlice() {
  if (m_spareSlices.empty()) return std::make_unique<CSlice>();
  std::unique_ptr<CSlice> s = std::move(m_spareSlices.back());
  m_spareSlices.pop_back();
  return s;
}

void CSliceList::KeepSlice(std::unique_ptr<CSlice> s) {
  if (!s) return;
  s->Reset();
  // A slice the spares have no room for is deleted (the memory has run out).
  try {
    m_spareSlices.push_back(std::move(s));
  } catch (const std::bad_alloc&) {
  }
}

void CSliceList::RemoveAll() { ClearSlices(); }

CSlice* CSliceList::GetSlicePtr(int i) const {
  if (i < 0 || i >= m_slices.GetSize()) return nullptr;
  return m_slices.GetAt(i);
}

// ---- Building ----

bool CSliceList::CorrectSlideObj(CSpSuberiWork* work, CSpTikei* ground, CShapeArray* out) {
  if (!m_bCorrectSlip || !work || !ground || !out) return false;
  return work->CorrectSlideObj(ground, out, false) > 0 && out->GetSize() > 0;
}

int CSliceList::CreateSlice(CCase* c, CShapeArray* strata, CSpSuii* water, CSpSuberi* slip) {
  ClearSlices();
  m_pCase = c;
  if (!c) return 0;
  CShape* waterLine = WaterLineOf(c, water);
  CShape* ground = GroundOf(c);
  if (!ground) return 0;
  CShapeArray* polygons = StrataOf(ground, strata);
  CSpSuberi* surface = SlipOf(c, slip);
  if (!surface) return 0;

  std::unique_ptr<CSpSuberiWork> work(surface->CreateDrawObj());
  if (!work) return 0;
  if (!strata) {
    CShapeArray corrected;
    if (CorrectSlideObj(work.get(), dynamic_cast<CSpTikei*>(ground), &corrected)) {
      if (auto* first = dynamic_cast<CSpSuberiWork*>(corrected.GetAt(0)))
        work.reset(static_cast<CSpSuberiWork*>(first->Copy()));
    }
  }
  if (work->GetSize() == 0) return 0;
  delete m_pWorkSlip;
  m_pWorkSlip = work.release();
  m_rightUpper = m_pWorkSlip->IsRightUpper();

  if (SetXArray(c, strata, water, slip) < 2) {
    InitXArray();
    return 0;
  }

  // The extent of each stratum polygon, to pass over those that cannot give
  // a line to a slice: a line spans the whole slice (its ends put on the
  // slice edges from within a millimetre) and lies above the slip at the
  // middle. A metre of margin is far beyond any rounding of those heights.
  struct Extent {
    double left, right, top;
  };
  std::vector<Extent> extents;
  if (polygons) {
    extents.reserve(static_cast<size_t>(polygons->GetSize()));
    for (CShape* poly : *polygons) {
      Extent e{kFarAway, -kFarAway, -kFarAway};
      for (int k = 0; poly && k < poly->GetSize(); ++k) {
        const CDPoint* p = poly->GetAt(k);
        e = {std::min(e.left, p->x), std::max(e.right, p->x), std::max(e.top, p->y)};
      }
      extents.push_back(e);
    }
  }
  constexpr double kMargin = 1.0;

  // The slip's height at every boundary, each taken once though two slices
  // share it.
  std::vector<double> bottoms;
  bottoms.reserve(static_cast<size_t>(GetXSize()));
  for (int i = 0; i < GetXSize(); ++i) bottoms.push_back(m_pWorkSlip->GetY(GetX(i)));

  // The crossings found for a slice until the slice takes them; dropped
  // with the list when the memory runs out before.
  CPtrArray found;
  struct DropFound {
    CPtrArray& lines;
    ~DropFound() { FreeLines(lines); }
  } dropFound{found};
  for (int i = 0; i + 1 < GetXSize(); ++i) {
    const double xL = GetX(i), xR = GetX(i + 1);
    std::unique_ptr<CSlice> slice = NewSlice();
    // Room for the lines of a few strata, the water and the base at once.
    slice->m_lines.vec().reserve(kLinesPerSlice);
    slice->SetLeftRightX(xL, xR);
    const double yBL = bottoms[static_cast<size_t>(i)], yBR = bottoms[static_cast<size_t>(i) + 1];
    slice->m_pArc = m_pWorkSlip->GetSlideBottom(xL, xR, nullptr, nullptr);
    const double xm = (xL + xR) / 2;
    const double ym = m_pWorkSlip->GetY(xm);
    // Where the slip surface has no elevation there is no slice.
    if (yBL == NO_VALUE || yBR == NO_VALUE || ym == NO_VALUE) {
      KeepSlice(std::move(slice));
      continue;
    }
    slice->m_strengthKind = m_pWorkSlip->GetStrengthOfPosition(xm, ym, surface);
    slice->m_strengthKindCopy = slice->m_strengthKind;
    if (polygons) {
      for (int k = 0; k < polygons->GetSize(); ++k) {
        CShape* poly = polygons->GetAt(k);
        if (!poly) continue;
        const Extent& e = extents[static_cast<size_t>(k)];
        if (e.left > xL + kMargin || e.right < xR - kMargin || e.top < ym - kMargin) continue;
        poly->GetDEVYArray(&found, xL, xR, ym);
        slice->AppendDEVYArray(&found);
      }
    }
    slice->SortDEVY();
    slice->DelSameDEVY();
    auto base = std::make_unique<DEVY>();
    base->leftY = yBL;
    base->rightY = yBR;
    base->shape = surface;
    slice->AddDEVY(base.get());
    base.release();
    if (waterLine) waterLine->GetDEVYArray(&found, xL, xR, NO_VALUE);
    slice->SetWaterLev(&found);
    FreeLines(found);
    // The slip surface lies above every stratum here.
    if (slice->GetDEVYsize() < 2) {
      KeepSlice(std::move(slice));
      continue;
    }
    m_slices.Add(slice.get());
    slice.release();
  }
  InitXArray();

  for (int i = 0; i < GetSize(); ++i) {
    GetCF(i, nullptr, nullptr);
    m_slices.GetAt(i)->SetHang(polygons);
  }
  return GetSize();
}

// ---- Strength and loads ----

bool CSliceList::GetCF(int i, double* C, double* fai) {
  CSlice* s = GetSlicePtr(i);
  if (!s) return false;
  double c = NO_VALUE, f = NO_VALUE;
  const bool ok = s->GetCF(m_pCase, &c, &f);
  if (ok) {
    s->m_C = c;
    s->m_Fai = f;
  }
  if (C) *C = c;
  if (fai) *fai = f;
  return ok;
}

int CSliceList::IsValidCFai(CCase* c) {
  for (CSlice* s : m_slices) {
    double cv, fv;
    if (!s || !s->GetCF(c, &cv, &fv)) return 0;
  }
  return 1;
}

int CSliceList::CheckFsCalculatable(CCase* c) {
  if (!c) return 8;
  const int code = c->CheckCalcStabSitei();
  if (code != 0) return code;
  return CreateSlice(c, nullptr, nullptr, nullptr) > 0 ? 0 : 8;
}

void CSliceList::CalcKaju(CCase* c, int stage) {
  const int n = GetSize();
  for (int i = 0; i < n; ++i) {
    CSlice* s = m_slices.GetAt(i);
    if (!s) continue;
    if (i == n - 1)
      s->CalcKajuSeibun2(c, m_rightUpper, stage);
    else
      s->CalcKajuSeibun(c, m_rightUpper, stage);
  }
}

bool CSliceList::IsKajuExist(int kind) const {
  for (const CSlice* s : m_slices)
    if (s && s->m_result.HasKaju(kind)) return true;
  return false;
}

// ---- Totals ----

double CSliceList::GetTotalNNe() const {
  if (m_total.Nq == NO_VALUE || m_total.Ne == NO_VALUE) return NO_VALUE;
  return m_total.Nq - m_total.Ne;
}

double CSliceList::GetTotalTTe() const {
  if (m_total.Tq == NO_VALUE || m_total.Te == NO_VALUE) return NO_VALUE;
  return m_total.Tq + m_total.Te;
}

double CSliceList::GetPrintN(int kind) const { return kind == 1 ? GetTotalNNe() : GetTotalN(kind); }

double CSliceList::GetPrintNU(int kind) const {
  const double n = GetPrintN(kind);
  if (n == NO_VALUE || m_total.U == NO_VALUE) return NO_VALUE;
  return n - m_total.U;
}

// ---- Extent ----

void CSliceList::GetRect(double* left, double* top, double* right, double* bottom) const {
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
  for (const CSlice* s : m_slices) {
    if (!s || s->GetDEVYsize() == 0) continue;
    const double sTop = std::max(s->GetLeftTopY(), s->GetRightTopY());
    const double sBottom = std::min(s->GetLeftBottomY(), s->GetRightBottomY());
    if (!any) {
      l = s->GetLeftX(), t = sTop, r = s->GetRightX(), b = sBottom;
      any = true;
      continue;
    }
    l = std::min(l, s->GetLeftX());
    t = std::max(t, sTop);
    r = std::max(r, s->GetRightX());
    b = std::min(b, sBottom);
  }
  if (left) *left = l;
  if (top) *top = t;
  if (right) *right = r;
  if (bottom) *bottom = b;
}

double CSliceList::GetTotalWidth() const {
  const CSlice* first = GetSlicePtr(0);
  const CSlice* last = GetSlicePtr(GetSize() - 1);
  if (!first || !last) return 0;
  return last->GetRightX() - first->GetLeftX();
}

double CSliceList::GetTotalHight() const {
  double l, t, r, b;
  GetRect(&l, &t, &r, &b);
  return t - b;
}

double CSliceList::GetTotalBottom() const {
  double bottom = 9e32;
  for (const CSlice* s : m_slices) {
    if (!s || s->GetDEVYsize() == 0) continue;
    bottom = std::min({bottom, s->GetLeftBottomY(), s->GetRightBottomY()});
  }
  return bottom;
}

double CSliceList::GetH(int kind) const {
  if (kind == 0) {
    double area = 0, width = 0;
    for (const CSlice* s : m_slices) {
      if (!s) continue;
      area += s->GetArea(-1);
      width += s->GetWidth();
    }
    return width > 0 ? area / width : 0;
  }
  double h = 0;
  for (const CSlice* s : m_slices) {
    if (!s || s->GetDEVYsize() == 0) continue;
    h = std::max({h, s->GetLeftTopY() - s->GetLeftBottomY(), s->GetRightTopY() - s->GetRightBottomY()});
  }
  return h;
}
