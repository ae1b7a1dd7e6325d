/*
 * Implements a segment's geometry, drawing and storage, and a list that repeats these operations
 * over the segments it owns. The lookups by height or abscissa order the two ends first, so they
 * give the same range test whichever way the segment runs. Lines enter the list through a
 * unique_ptr that lets go only after the list has the pointer, and Init deletes them. Store and
 * Load must keep the same order and widths, since the stream holds bare numbers.
 */
#include "core/geometry/dline.h"

#include <memory>
#include <vector>

#include "core/case/view_inf.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"

namespace {

// Must match what CDLine::Store writes for a line, 32 bytes with 8-byte doubles; the list's Load
// passes it to CheckCount with the stored count.
constexpr size_t kStoredLineBytes = 4 * sizeof(double);

}  // namespace

// ---- CDLine ----

void CDLine::Init() {
  start.Init();
  end.Init();
}

void CDLine::SetLine(CDPoint a, CDPoint b) {
  start = a;
  end = b;
}

void CDLine::Copy(const CDLine* src) {
  start = src->start;
  end = src->end;
}

bool CDLine::IsValid() const { return start.IsValidPoint() && end.IsValidPoint(); }

bool CDLine::IsSame(const CDLine* other) const { return (start == other->start) && (end == other->end); }

CDPoint CDLine::GetMiddlePoint() const {
  if (!IsValid()) return CDPoint();
  return (start + end) * 0.5;
}

double CDLine::GetX(double y) const {
  const CDPoint& low = (start.y > end.y) ? end : start;
  const CDPoint& high = (start.y > end.y) ? start : end;
  // The ends are answered exactly, without rounding. A horizontal segment also stops here: with
  // equal heights low is start, so its own height gives start.x.
  if (y == low.y) return low.x;
  if (y == high.y) return high.x;
  // Written as a negated test so that a NaN height also gives NO_VALUE.
  if (!(low.y < y && y < high.y)) return NO_VALUE;
  // A vertical segment would divide by zero in the slope below.
  if (low.x == high.x) return low.x;
  double m = (high.y - low.y) / (high.x - low.x);
  double c = low.y - m * low.x;
  // From (0,0) to (4,2) with y = 1: m = 0.5, c = 0, result 2.
  return (y - c) / m;
}

double CDLine::GetY(double x) const {
  const CDPoint& low = (start.x > end.x) ? end : start;
  const CDPoint& high = (start.x > end.x) ? start : end;
  if (x == low.x) return low.y;
  if (x == high.x) return high.y;
  if (!(low.x < x && x < high.x)) return NO_VALUE;
  // The strict range test above guarantees high.x > low.x, so the divisor is not zero.
  double m = (high.y - low.y) / (high.x - low.x);
  return m * x + (low.y - m * low.x);
}

void CDLine::GetEquation(double& slope, double& intercept) const {
  double dx = end.x - start.x;
  if (dx == 0) {
    slope = NO_VALUE;
    intercept = NO_VALUE;
    return;
  }
  slope = (end.y - start.y) / dx;
  intercept = start.y - slope * start.x;
}

void CDLine::Draw(ViewInf* view) const {
  if (!IsValid() || view == nullptr || view->m_pDC == nullptr) return;
  CPoint a = view->LPtoDP(&start);
  CPoint b = view->LPtoDP(&end);
  view->m_pDC->MoveTo(a);
  view->m_pDC->LineTo(b);
}

void CDLine::Store(CArchive& ar) const { ar << start.x << start.y << end.x << end.y; }

void CDLine::Load(CArchive& ar) {
  // Read into locals first, so a read that throws leaves both ends unchanged.
  double sx, sy, ex, ey;
  ar >> sx >> sy >> ex >> ey;
  start.x = sx;
  start.y = sy;
  end.x = ex;
  end.y = ey;
}

void CDLine::ResetMouseMove() {
  bMovCap = false;
  ptCap.Init();
}

// ---- CDLineArray ----

CDLineArray::CDLineArray(const CDLineArray* src) { AddLine(src); }

CDLineArray::~CDLineArray() { Init(); }

void CDLineArray::Init() {
  for (CDLine* line : *this) delete line;
  RemoveAll();
}

void CDLineArray::AddLine(double x1, double y1, double x2, double y2) {
  AddLine(CDPoint(x1, y1), CDPoint(x2, y2));
}

void CDLineArray::AddLine(CDPoint a, CDPoint b) {
  auto line = std::make_unique<CDLine>(a, b);
  // If Add throws, the unique_ptr still owns the line and frees it.
  Add(line.get());
  line.release();
}

void CDLineArray::AddLine(const CDLineArray* src) {
  if (src == nullptr) return;
  // Count first: appending a list to itself copies each line once.
  const int n = src->GetSize();
  for (int i = 0; i < n; i++) {
    auto line = std::make_unique<CDLine>(*src->GetAt(i));
    Add(line.get());
    line.release();
  }
}

void CDLineArray::DeleteAt(int i) {
  CDLine* line = GetAt(i);
  RemoveAt(i);
  delete line;
}

void CDLineArray::Copy(const CDLineArray* src) {
  // Without this test Init would delete the very lines about to be copied.
  if (src == this) return;
  Init();
  AddLine(src);
}

bool CDLineArray::IsSame(const CDLineArray* other) const {
  // Equal sizes keep the index valid in both lists below.
  if (GetSize() != other->GetSize()) return false;
  for (int i = 0; i < GetSize(); i++)
    if (!GetAt(i)->IsSame(other->GetAt(i))) return false;
  return true;
}

bool CDLineArray::IsValid() const {
  for (const CDLine* line : *this)
    if (!line->IsValid()) return false;
  return true;
}

void CDLineArray::Draw(ViewInf* view) const {
  for (const CDLine* line : *this) line->Draw(view);
}

void CDLineArray::Store(CArchive& ar) const {
  ar << static_cast<std::int32_t>(GetSize());
  for (const CDLine* line : *this) line->Store(ar);
}

void CDLineArray::Load(CArchive& ar) {
  std::int32_t stored = 0;
  ar >> stored;
  const int n = ar.CheckCount(stored, kStoredLineBytes);
  // Read everything before appending, so a failure leaves the list as it was.
  std::vector<std::unique_ptr<CDLine>> read;
  read.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) {
    auto line = std::make_unique<CDLine>();
    line->Load(ar);
    read.push_back(std::move(line));
  }
  for (auto& line : read) {
    Add(line.get());
    line.release();
  }
}
