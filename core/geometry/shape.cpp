// CShape: construction, the vertex list, name, copy, reversal, comparison,
// validation of coordinates and the archive form.
#include "core/geometry/shape.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"

int CShape::bShowHilight = 0;
double CShape::small_limit = 0;
bool CShape::bMovCap = false;
CDPoint CShape::ptCap;

CShape::CShape() = default;

CShape::~CShape() {
  if (m_ownsPoints) {
    for (CDPoint* p : m_points) delete p;
  }
}

// ---- Vertex list ----

int CShape::Add(CDPoint p) { return Add(p.x, p.y); }

int CShape::Add(double x, double y) {
  auto p = std::make_unique<CDPoint>(x, y);
  int i = m_points.Add(p.get());
  p.release();
  return i;
}

int CShape::Add(CDPoint* p) { return m_points.Add(p); }

void CShape::InsertAt(int i, CDPoint* p) { m_points.InsertAt(i, p); }

void CShape::SetSize(int n) { m_points.SetSize(n); }

void CShape::SetAt(int i, CDPoint* p) { m_points.SetAt(i, p); }

void CShape::SetAtGrow(int i, CDPoint* p) { m_points.SetAtGrow(i, p); }

void CShape::RemoveAt(int i) {
  if (i < 0 || i >= GetSize()) return;
  delete m_points.GetAt(i);
  m_points.RemoveAt(i);
}

void CShape::DeleteAll() {
  for (CDPoint* p : m_points) delete p;
  m_points.RemoveAll();
}

void CShape::InitPointFlag(int f) {
  for (CDPoint* p : m_points) p->flag = f;
}

// ---- Name and properties ----

void CShape::SetProperty(CShape* other) {
  if (other) m_name = other->m_name;
}

// ---- Copy and order ----

CShape* CShape::Copy() {
  // A kind without a class of its own in the factory is copied as a plain shape.
  std::unique_ptr<CShape> copy(CreateNewElement(WhatKind()));
  if (!copy) copy = std::make_unique<CShape>();
  copy->m_name = m_name;
  // Room first: the vertices then pass over without a list growing.
  copy->m_points.vec().reserve(static_cast<size_t>(GetSize()));
  for (CDPoint* p : m_points) {
    auto v = std::make_unique<CDPoint>(p);
    copy->m_points.Add(v.release());
  }
  return copy.release();
}

void CShape::CopyPoints(CShape* source) {
  if (!source) return;
  // Copies are made before the old vertices go, so a shape may copy itself.
  std::vector<CDPoint*> copies;
  copies.reserve(static_cast<size_t>(source->GetSize()));
  for (CDPoint* p : source->m_points) copies.push_back(new CDPoint(p));
  DeleteAll();
  for (CDPoint* p : copies) m_points.Add(p);
}

CShape* CShape::RevCopy() {
  auto copy = std::make_unique<CShape>();
  for (int i = GetSize() - 1; i >= 0; --i) copy->m_points.Add(new CDPoint(GetAt(i)));
  return copy.release();
}

void CShape::Reverse() {
  int n = GetSize();
  for (int i = 0; i < n / 2; ++i) std::swap(*GetAt(i), *GetAt(n - 1 - i));
}

void CShape::LeftToRight() {
  if (GetSize() < 2) return;
  if (GetFirstPt()->x >= GetLastPt()->x) Reverse();
}

bool CShape::IsLeftToRight() {
  if (GetSize() < 2) return true;
  return GetLastPt()->x > GetFirstPt()->x;
}

// ---- Comparison and validity ----

bool CShape::CompareCoord(CShape* other) {
  if (!other || other->GetSize() != GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i) {
    const CDPoint* a = GetAt(i);
    const CDPoint* b = other->GetAt(i);
    if (a->x != b->x || a->y != b->y) return false;
  }
  return true;
}

bool CShape::IsEmptyShape() { return GetSize() < 2; }

namespace {

// A coordinate inside the drawable range is rounded by its code; anything
// else (the no-value mark included) becomes the no-value mark.
double ValidCoordinate(double v, int code) {
  if (v != NO_VALUE && v >= -9999.999 && v <= 9999.999) return CUnitFilter::RoundUnit(v, code);
  return NO_VALUE;
}

}  // namespace

void CShape::ChangeValid() {
  for (CDPoint* p : m_points) {
    p->x = ValidCoordinate(p->x, 33);
    p->y = ValidCoordinate(p->y, 34);
  }
}

void CShape::DeleteInvalidPoint(bool all) {
  while (GetSize() > 0 && !GetLastPt()->IsValidPoint()) RemoveAt(GetSize() - 1);
  for (int tries = GetSize(); tries > 0 && GetSize() > 0 && !GetFirstPt()->IsValidPoint(); --tries) RemoveAt(0);
  if (all) {
    for (int i = GetSize() - 1; i >= 0; --i) {
      if (!GetAt(i)->IsValidPoint()) RemoveAt(i);
    }
  }
}

void CShape::ShiftShape(double dx, double dy) {
  if (dx == NO_VALUE || dy == NO_VALUE) return;
  for (CDPoint* p : m_points) {
    if (!p->IsValidPoint()) continue;
    p->x += dx;
    p->y += dy;
  }
}

int CShape::MoveAtSamePoint(CDPoint from, CDPoint to) {
  int moved = 0;
  for (CDPoint* p : m_points) {
    if (*p == from) {
      *p = to;
      ++moved;
    }
  }
  return moved;
}

// ---- Archive ----
// name (string), count (int32), then x and y of every vertex (doubles).
// Vertex flags, the join count and the inner point are not stored.

void CShape::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_name;
    ar << static_cast<std::int32_t>(GetSize());
    for (CDPoint* p : m_points) ar << p->x << p->y;
    return;
  }
  ar >> m_name;
  std::int32_t count = 0;
  ar >> count;
  int n = ar.CheckCount(count, 2 * sizeof(double));
  DeleteAll();
  m_points.vec().reserve(static_cast<size_t>(n));
  // Each vertex joins the list once both coordinates are in, so a stream
  // that ends early leaves the complete vertices read so far.
  for (int i = 0; i < n; ++i) {
    double x = 0;
    double y = 0;
    ar >> x >> y;
    auto p = std::make_unique<CDPoint>(x, y);
    m_points.Add(p.get());
    p.release();
  }
}
