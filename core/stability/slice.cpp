// CSlice: construction, the lines, heights, areas, unit weights, weights,
// centroids and the base of a slice.
#include "core/stability/slice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/section/stratum_poly.h"
#include "core/stability/slice_lines.h"

namespace {

constexpr int kArea = 1;
constexpr int kWidth = 5;
constexpr int kThickness = 19;
constexpr int kBaseLength = 22;
constexpr int kWeight = 32;

// One value per layer of a slice, on the stack for the usual few layers.
class LayerValues {
 public:
  LayerValues(const LayerValues&) = delete;
  LayerValues& operator=(const LayerValues&) = delete;
  explicit LayerValues(int n) {
    if (n > kFew) {
      m_many.resize(static_cast<size_t>(n));
      m_data = m_many.data();
    }
  }
  double& operator[](int i) { return m_data[i]; }
  const double* data() const { return m_data; }

 private:
  static constexpr int kFew = 32;
  double m_few[kFew];  // filled by the caller before use
  std::vector<double> m_many;
  double* m_data = m_few;
};

}  // namespace

CSlice::CSlice() { Init(); }

CSlice::CSlice(bool owns) {
  Init();
  m_ownsLines = owns;
}

CSlice::~CSlice() {
  if (!m_ownsLines) return;
  for (DEVY* line : m_lines) delete line;
  delete m_pArc;
}

void CSlice::Init() {
  m_C = NO_VALUE;
  m_Fai = NO_VALUE;
  m_water.leftY = NO_VALUE;
  m_water.rightY = NO_VALUE;
  m_water.shape = nullptr;
  m_water.hang = false;
  m_leftX = NO_VALUE;
  m_rightX = NO_VALUE;
  m_strengthKind = 0;
  m_strengthKindCopy = 0;
  m_pArc = nullptr;
  m_remainArea = 0;
  m_ownsLines = true;
}

void CSlice::Reset() {
  if (m_ownsLines) {
    for (DEVY* line : m_lines) delete line;
    delete m_pArc;
  }
  m_lines.RemoveAll();
  m_result = RESULTSLICE();
  Init();
}

// ---- Edges ----

void CSlice::SetLeftRightX(double left, double right) {
  m_leftX = left;
  m_rightX = right;
}

double CSlice::GetWidth() const {
  if (m_leftX == NO_VALUE || m_rightX == NO_VALUE) return 0;
  return unit_round::Round(m_rightX - m_leftX, kWidth);
}

// ---- Lines ----

void CSlice::AddDEVY(DEVY* line) {
  if (line) m_lines.Add(line);
}

void CSlice::AppendDEVYArray(CPtrArray* lines) {
  if (!lines) return;
  for (void* p : *lines) AddDEVY(static_cast<DEVY*>(p));
  lines->RemoveAll();
}

DEVY* CSlice::GetDEVY(int i) const {
  if (i < 0 || i >= m_lines.GetSize()) return nullptr;
  return m_lines.GetAt(i);
}

DEVY* CSlice::GetLastDEVY() const { return GetDEVY(m_lines.GetSize() - 1); }

void CSlice::SwapDEVY(int i, int j) {
  DEVY* a = GetDEVY(i);
  DEVY* b = GetDEVY(j);
  if (a && b && a != b) SwapDEVYLines(*a, *b);
}

void CSlice::SortDEVY() {
  slice_lines::DevyLines lines(m_lines, m_ownsLines);
  slice_lines::Sort(lines);
}

void CSlice::DelSameDEVY() {
  slice_lines::DevyLines lines(m_lines, m_ownsLines);
  slice_lines::DelSame(lines, m_pArc != nullptr);
}

void CSlice::InsertDEVY(int i, double left, double right, CShape* shape, bool hang) {
  slice_lines::InsertLine(m_lines, i, left, right, shape, hang);
}

// ---- Heights ----

double CSlice::GetLeftY(int i) const {
  const DEVY* d = GetDEVY(i);
  return d ? d->leftY : NO_VALUE;
}

double CSlice::GetRightY(int i) const {
  const DEVY* d = GetDEVY(i);
  return d ? d->rightY : NO_VALUE;
}

double CSlice::GetCenterBottomY() const {
  if (m_pArc) return m_pArc->GetMid(0.5).y;
  const double l = GetLeftBottomY(), r = GetRightBottomY();
  if (l == NO_VALUE || r == NO_VALUE) return NO_VALUE;
  return (l + r) / 2;
}

double CSlice::GetBottomY(double x) const {
  const double w = m_rightX - m_leftX;
  const double t = w != 0 ? (x - m_leftX) / w : 0;
  if (m_pArc) return m_pArc->GetMid(t).y;
  const double l = GetLeftBottomY(), r = GetRightBottomY();
  if (l == NO_VALUE || r == NO_VALUE) return NO_VALUE;
  return l + t * (r - l);
}

double CSlice::GetTisoHtLeft(int i) const {
  if (i < 0 || i > GetDEVYsize() - 2) return 0;
  return unit_round::Round(GetLeftY(i) - GetLeftY(i + 1), kThickness);
}

double CSlice::GetTisoHtRight(int i) const {
  if (i < 0 || i > GetDEVYsize() - 2) return 0;
  return unit_round::Round(GetRightY(i) - GetRightY(i + 1), kThickness);
}

double CSlice::GetDepthLeft() const {
  double sum = 0;
  for (int i = 0; i + 1 < GetDEVYsize(); ++i) sum += GetTisoHtLeft(i);
  return unit_round::Round(sum, kThickness);
}

double CSlice::GetDepthRight() const {
  double sum = 0;
  for (int i = 0; i + 1 < GetDEVYsize(); ++i) sum += GetTisoHtRight(i);
  return unit_round::Round(sum, kThickness);
}

// ---- Areas and weights ----

double CSlice::GetKoArea() const {
  if (!m_pArc) return 0;
  return unit_round::Round(m_pArc->GetKoArea(), kArea);
}

double CSlice::GetArea(int i) const {
  const int n = GetDEVYsize();
  if (i < 0) {
    double sum = 0;
    for (int k = 0; k < n; ++k) sum += GetArea(k);
    return sum;
  }
  return LayerArea(i, GetWidth());
}

double CSlice::LayerArea(int i, double width) const {
  const int n = GetDEVYsize();
  if (i >= n) return 0;
  if (i == n - 1) return GetKoArea();
  return unit_round::Round((GetTisoHtLeft(i) + GetTisoHtRight(i)) * width * 0.5, kArea);
}

bool CSlice::IsMoist(int i) const {
  if (!HasWater()) return true;
  const DEVY* d = GetDEVY(i);
  if (!d) return true;
  if (d->shape && d->shape->WhatKind() == SHAPE_WATER) return false;
  if (d->leftY == m_water.leftY && d->rightY == m_water.rightY) return false;
  return d->leftY + d->rightY > m_water.leftY + m_water.rightY;
}

double CSlice::GetGamma(CCase* /*c*/, int i, int type) const {
  const int n = GetDEVYsize();
  if (i == n - 1) i = n - 2;  // the segment below the chord
  const DEVY* d = GetDEVY(i);
  if (!d || i > n - 2) return 0;
  if (d->hang) return 0;
  if (!d->shape) {
    // A line without a stratum is the water.
    if (HasWater() && d->leftY + d->rightY <= m_water.leftY + m_water.rightY) return CCase::GetGammaW();
    return 0;
  }
  const CSpTisoPoly* p = SearchDevyStratum(i);
  if (!p) return 0;
  switch (type) {
    case 0:
      return p->GetPropValue(IsMoist(i) ? TISO_PROP_GAMMA_T : TISO_PROP_GAMMA_SAT);
    case 1:
      return p->GetPropValue(TISO_PROP_GAMMA_T);
    case 2:
      return p->GetPropValue(TISO_PROP_GAMMA_SAT);
    default:
      return 0;
  }
}

double CSlice::GetWeight(CCase* c, int i) const {
  const int n = GetDEVYsize();
  if (i >= n) return 0;
  if (i < 0) {
    double weight = NO_VALUE;
    GetAreaAndWeight(c, nullptr, &weight);
    return weight;
  }
  if (i == n - 1 && !m_pArc) return 0;
  return LayerWeight(c, i, GetArea(i));
}

double CSlice::LayerWeight(CCase* c, int i, double area) const { return WeightOf(GetGamma(c, i, 0), area); }

double CSlice::WeightOf(double gamma, double area) {
  // A layer whose stratum has no unit weight weighs nothing only when it
  // has no area.
  if (gamma == NO_VALUE) return area == 0 ? 0 : NO_VALUE;
  return unit_round::Round(gamma * area, kWeight);
}

void CSlice::GetAreaAndWeight(CCase* c, double* area, double* weight) const { GetMass(c, area, weight, nullptr); }

void CSlice::GetMass(CCase* c, double* area, double* weight, CDPoint* centroid) const {
  const int n = GetDEVYsize();
  // The unit weight of every layer, looked up once for the weight and the
  // centroid (the segment below a straight base weighs nothing).
  LayerValues gamma(n);
  for (int k = 0; k < n; ++k) gamma[k] = k == n - 1 && !m_pArc ? 0 : GetGamma(c, k, 0);

  const double width = GetWidth();
  double areaSum = 0, weightSum = 0;
  bool weighed = true;
  for (int k = 0; k < n; ++k) {
    const double a = LayerArea(k, width);
    areaSum += a;
    if (!weighed) continue;
    const double w = k == n - 1 && !m_pArc ? 0 : WeightOf(gamma[k], a);
    weighed = w != NO_VALUE;
    weightSum += weighed ? w : 0;
  }
  if (area) *area = areaSum;
  if (weight) *weight = weighed ? unit_round::Round(weightSum, kWeight) : NO_VALUE;
  if (centroid) *centroid = CentroidOf(0, gamma.data());
}

// ---- Centroids ----

CDPoint CSlice::DaikeiJuushin(int i) const {
  if (i < 0 || i > GetDEVYsize() - 2) return CDPoint();
  const double hL = GetTisoHtLeft(i);
  const double hR = GetTisoHtRight(i);
  const double w = m_rightX - m_leftX;
  if ((hL >= 1e-8 || hR >= 1e-8) && hL + hR > 0) {
    const double x = m_leftX + (2 * hR + hL) / (3 * (hR + hL)) * w;
    const double midL = (GetLeftY(i) + GetLeftY(i + 1)) / 2;
    const double midR = (GetRightY(i) + GetRightY(i + 1)) / 2;
    const double y = w != 0 ? midL + (x - m_leftX) / w * (midR - midL) : midL;
    return CDPoint(x, y);
  }
  return CDPoint(GetCenterX(), (GetLeftY(i) + GetRightY(i)) / 2);
}

CDPoint CSlice::Juushin(int i) const {
  if (i == GetDEVYsize() - 1) return m_pArc ? m_pArc->Juushin() : CDPoint();
  return DaikeiJuushin(i);
}

CDPoint CSlice::TotalJuushin(CCase* c, int first) const {
  const int n = GetDEVYsize();
  LayerValues gamma(n);
  for (int k = std::max(first, 0); k < n; ++k) gamma[k] = k == n - 1 && !m_pArc ? 0 : GetGamma(c, k, 0);
  return CentroidOf(first, gamma.data());
}

CDPoint CSlice::CentroidOf(int first, const double* gamma) const {
  const int n = GetDEVYsize();
  if (n == 0) return CDPoint();
  const int previous = CUnitFilter::EnableRoundValue(0);
  const double yBL = GetLeftBottomY();
  const double width = GetWidth();
  double sumW = 0, sumX = 0, sumY = 0;
  for (int k = std::max(first, 0); k < n; ++k) {
    // The weight of the layer as GetWeight finds it, unrounded.
    const double w = k == n - 1 && !m_pArc ? 0 : WeightOf(gamma[k], LayerArea(k, width));
    if (w == NO_VALUE || w == 0) continue;
    const CDPoint g = (k == n - 1 && m_pArc) ? m_pArc->Juushin() : DaikeiJuushin(k);
    if (!g.IsValidPoint()) continue;
    sumW += w;
    sumX += w * (g.x - m_leftX);
    sumY += w * (g.y - yBL);
  }
  CUnitFilter::EnableRoundValue(previous);
  if (sumW > 0) return CDPoint(m_leftX + sumX / sumW, yBL + sumY / sumW);
  // Without weight the middle of the slice stands for its centroid.
  const double top = (GetLeftTopY() + GetRightTopY()) / 2;
  const double bottom = GetCenterBottomY();
  return CDPoint(GetCenterX(), bottom != NO_VALUE ? (top + bottom) / 2 : top);
}

// ---- Base ----

double CSlice::GetLength() const {
  if (m_pArc) return unit_round::Round(m_pArc->GetLength(), kBaseLength);
  if (GetDEVYsize() == 0) return 0;
  const CDPoint a(m_leftX, GetLeftBottomY());
  const CDPoint b(m_rightX, GetRightBottomY());
  return unit_round::Round(Hypot(&a, &b), kBaseLength);
}

double CSlice::GetBottomAngle(double x) const {
  if (!m_pArc) {
    const CDPoint a(m_leftX, GetLeftBottomY());
    const CDPoint b(m_rightX, GetRightBottomY());
    return MyAtan(&a, &b);
  }
  CDPoint first, second;
  CDPoint at;
  const int k = m_pArc->CrossVertical(x, first, second);
  if (k == 1) {
    at = first;
  } else if (k == 2) {
    at = first.y <= second.y ? first : second;
  } else {
    const CDPoint s = m_pArc->GetStart();
    const CDPoint e = m_pArc->GetEnd();
    if (std::fabs(s.x - x) <= 1e-4) at = s;
    if (std::fabs(e.x - x) <= 1e-4) at = e;
    // Off both: the nearer end of the arc.
    if (!at.IsValidPoint()) at = std::fabs(s.x - x) <= std::fabs(e.x - x) ? s : e;
  }
  return MyAtan(&m_pArc->m_center, &at) + QUARTER_TURN;
}

double CSlice::GetBottomAngle(CCase* c) const {
  if (m_pArc) return GetBottomAngle(TotalJuushin(c, 0).x);
  return GetBottomAngle(m_leftX);
}
