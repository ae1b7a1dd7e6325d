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
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/slice_lines.h"

namespace {

namespace sf = slice_formula;

// One value per layer of a slice, on the stack for the usual few layers.
class LayerValues {
 public:
  // Copying is off because m_data may point into the object's own m_few: a memberwise copy would
  // go on using the storage of its source.
  LayerValues(const LayerValues&) = delete;
  LayerValues& operator=(const LayerValues&) = delete;
  // Up to 32 values stay in m_few, 33 or more go to the vector. With n = 0 m_data still points at
  // m_few, so GetMass may take the address of element 0.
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

// The lines of a slice as the slice formulas read them.
struct SliceYs {
  // The list is held by reference while n is fixed at construction, so a SliceYs must not outlive
  // its slice or be kept across an insertion or removal of lines.
  const CTypedPtrArray<CPtrArray, DEVY*>& lines;
  int n;
  explicit SliceYs(const CSlice& s) : lines(s.m_lines), n(s.GetDEVYsize()) {}
  double L(int k) const { return lines.GetAt(k)->leftY; }
  double R(int k) const { return lines.GetAt(k)->rightY; }
  bool Hang(int k) const { return lines.GetAt(k)->hang; }
  bool NoShape(int k) const { return !lines.GetAt(k)->shape; }
  bool IsWater(int k) const {
    const CShape* shape = lines.GetAt(k)->shape;
    return shape && shape->WhatKind() == SHAPE_WATER;
  }
  // Null both for a line without shape and for one on another kind of shape, such as water; the
  // kind is tested first because the static_cast checks nothing itself.
  const CSpTisoPoly* Stratum(int k) const {
    const CShape* shape = lines.GetAt(k)->shape;
    return shape && shape->WhatKind() == SHAPE_STRATUM_POLY ? static_cast<const CSpTisoPoly*>(shape) : nullptr;
  }
  static double GammaT(const CSpTisoPoly* p) { return p->GetPropValue(TISO_PROP_GAMMA_T); }
  static double GammaSat(const CSpTisoPoly* p) { return p->GetPropValue(TISO_PROP_GAMMA_SAT); }
};

}  // namespace

CSlice::CSlice() { Init(); }

CSlice::CSlice(bool owns) {
  // Init sets m_ownsLines to true, so the argument has to be stored after it.
  Init();
  m_ownsLines = owns;
}

CSlice::~CSlice() {
  if (!m_ownsLines) return;
  for (DEVY* line : m_lines) delete line;
  delete m_pArc;
}

// Only overwrites: m_pArc is nulled without a delete, and m_lines and m_result are left alone, so
// a slice in use has to go through Reset, which frees first.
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
  // Has to come before Init, which overwrites both m_ownsLines and m_pArc, the values read here.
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

double CSlice::GetWidth() const { return sf::Width<true>(m_leftX, m_rightX); }

// ---- Lines ----

void CSlice::AddDEVY(DEVY* line) {
  // Null is kept out of the list: SliceYs and the sort dereference its entries without a test.
  if (line) m_lines.Add(line);
}

void CSlice::AppendDEVYArray(CPtrArray* lines) {
  if (!lines) return;
  // The room is made first: the lines then pass over all at once, never
  // some held by both lists.
  m_lines.vec().reserve(m_lines.vec().size() + static_cast<size_t>(lines->GetSize()));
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
  // The flag decides about the last two lines: with lines at 10, 8 and 8 at both edges and a
  // straight base, the second is dropped whatever its shape; over an arc it goes only when it has
  // the shape of the line above it.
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

double CSlice::GetCenterBottomY() const { return sf::CenterBottomY(SliceYs(*this), m_pArc); }

double CSlice::GetBottomY(double x) const { return sf::BottomY(SliceYs(*this), m_pArc, m_leftX, m_rightX, x); }

double CSlice::GetTisoHtLeft(int i) const { return sf::ThickL<true>(SliceYs(*this), i); }

double CSlice::GetTisoHtRight(int i) const { return sf::ThickR<true>(SliceYs(*this), i); }

double CSlice::GetDepthLeft() const {
  double sum = 0;
  // Three lines bound two layers, so i takes 0 and 1; an empty slice or a single line adds nothing
  // and gives 0.
  for (int i = 0; i + 1 < GetDEVYsize(); ++i) sum += GetTisoHtLeft(i);
  return unit_round::Round(sum, sf::kThickness);
}

double CSlice::GetDepthRight() const {
  double sum = 0;
  for (int i = 0; i + 1 < GetDEVYsize(); ++i) sum += GetTisoHtRight(i);
  return unit_round::Round(sum, sf::kThickness);
}

// ---- Areas and weights ----

double CSlice::GetKoArea() const {
  if (!m_pArc) return 0;
  return sf::KoArea<true>(sf::ArcSegmentArea(*m_pArc));
}

double CSlice::GetArea(int i) const {
  const int n = GetDEVYsize();
  // The sum runs to n - 1, not n - 2, so that the segment below the chord is counted; over a
  // straight base that last term is passed a segment area of 0.
  if (i < 0) {
    double sum = 0;
    for (int k = 0; k < n; ++k) sum += GetArea(k);
    return sum;
  }
  return LayerArea(i, GetWidth());
}

double CSlice::LayerArea(int i, double width) const {
  const int n = GetDEVYsize();
  return sf::LayerArea<true>(SliceYs(*this), i, width, i == n - 1 ? GetKoArea() : 0);
}

bool CSlice::IsMoist(int i) const { return sf::IsMoist(SliceYs(*this), i, m_water.leftY, m_water.rightY); }

double CSlice::GetGamma(CCase* /*c*/, int i, int type) const {
  return sf::Gamma(SliceYs(*this), i, m_water.leftY, m_water.rightY, CCase::GetGammaW(), type);
}

double CSlice::GetWeight(CCase* c, int i) const {
  const int n = GetDEVYsize();
  if (i >= n) return 0;
  if (i < 0) {
    double weight = NO_VALUE;
    GetAreaAndWeight(c, nullptr, &weight);
    return weight;
  }
  // Answered before GetGamma is asked: below a straight base there is no segment, so no unit
  // weight is needed for this index.
  if (i == n - 1 && !m_pArc) return 0;
  return LayerWeight(c, i, GetArea(i));
}

double CSlice::LayerWeight(CCase* c, int i, double area) const { return WeightOf(GetGamma(c, i, 0), area); }

double CSlice::WeightOf(double gamma, double area) { return sf::WeightOf<true>(gamma, area); }

void CSlice::GetAreaAndWeight(CCase* c, double* area, double* weight) const { GetMass(c, area, weight, nullptr); }

void CSlice::GetMass(CCase* /*c*/, double* area, double* weight, CDPoint* centroid) const {
  const int n = GetDEVYsize();
  const SliceYs ys(*this);
  // The unit weight of every layer, looked up once for the weight and the
  // centroid (the segment below a straight base weighs nothing).
  LayerValues gamma(n);
  sf::Gammas(ys, m_pArc != nullptr, m_water.leftY, m_water.rightY, CCase::GetGammaW(), &gamma[0]);
  // The segment area is found once and used in two forms: rounded by KoArea for the area and
  // weight, raw for the centroid, which is computed from unrounded values.
  const double koRaw = m_pArc ? sf::ArcSegmentArea(*m_pArc) : 0;
  sf::AreaAndWeight(ys, m_pArc != nullptr, GetWidth(), m_pArc ? sf::KoArea<true>(koRaw) : 0, gamma.data(), area,
                    weight);
  if (centroid) *centroid = sf::Centroid(ys, 0, m_leftX, m_rightX, m_pArc, koRaw, gamma.data());
}

// ---- Centroids ----

CDPoint CSlice::DaikeiJuushin(int i) const { return sf::Trapezoid<true>(SliceYs(*this), i, m_leftX, m_rightX); }

CDPoint CSlice::Juushin(int i) const {
  if (i == GetDEVYsize() - 1) return m_pArc ? m_pArc->Juushin() : CDPoint();
  return DaikeiJuushin(i);
}

CDPoint CSlice::TotalJuushin(CCase* c, int first) const {
  const int n = GetDEVYsize();
  LayerValues gamma(n);
  // Entries before first stay unfilled, so CentroidOf has to be given the same first. With n = 5
  // and first = 2, indexes 2, 3 and 4 are set, 4 being the segment, which gets 0 over a straight
  // base.
  for (int k = std::max(first, 0); k < n; ++k) gamma[k] = k == n - 1 && !m_pArc ? 0 : GetGamma(c, k, 0);
  return CentroidOf(first, gamma.data());
}

CDPoint CSlice::CentroidOf(int first, const double* gamma) const {
  const double koRaw = m_pArc ? sf::ArcSegmentArea(*m_pArc) : 0;
  return sf::Centroid(SliceYs(*this), first, m_leftX, m_rightX, m_pArc, koRaw, gamma);
}

// ---- Base ----

double CSlice::GetLength() const {
  if (m_pArc) return sf::ArcBaseLength(*m_pArc);
  // Without lines both base elevations would be NO_VALUE, and a length computed from them would
  // mean nothing.
  if (GetDEVYsize() == 0) return 0;
  return sf::LineBaseLength(m_leftX, GetLeftBottomY(), m_rightX, GetRightBottomY());
}

double CSlice::GetBottomAngle(double x) const {
  if (!m_pArc) return sf::LineBaseAngle(m_leftX, GetLeftBottomY(), m_rightX, GetRightBottomY());
  return sf::ArcBaseAngle(*m_pArc, x);
}

double CSlice::GetBottomAngle(CCase* c) const {
  if (m_pArc) return GetBottomAngle(TotalJuushin(c, 0).x);
  // A straight base has one inclination throughout, so any x serves and the centroid need not be
  // found.
  return GetBottomAngle(m_leftX);
}
