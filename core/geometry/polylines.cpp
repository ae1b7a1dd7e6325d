/*
 * Manages lists that own their heap-allocated points: adding allocates, Init deletes and empties,
 * the destructors go through Init, and Copy duplicates the points so that source and copy share
 * none. The queries of the 2D list pass over unset points, and the height query first uses the X
 * range to reject positions beyond the ends.
 */
#include "core/geometry/polylines.h"

#include <memory>

namespace {

constexpr double kTiny = 1e-9;

template <class List, class Item, class... Args>
void AppendNew(List& list, Args... values) {
  // The unique_ptr owns the item until Add has returned, so an exception there frees it; releasing
  // it earlier would leak.
  auto item = std::make_unique<Item>(values...);
  list.Add(item.get());
  item.release();
}

template <class List>
void DeleteAll(List& list) {
  for (auto* item : list) delete item;
  list.RemoveAll();
}

template <class List, class Item>
void DeepCopy(List& list, const List& src) {
  // Copying a list onto itself must stop here, since DeleteAll would destroy the source before it
  // is read.
  if (&src == &list) return;
  DeleteAll(list);
  for (const Item* p : src) AppendNew<List, Item>(list, *p);
}

}  // namespace

// ---- PolyLine2D ----

PolyLine2D::~PolyLine2D() { Init(); }

void PolyLine2D::Init() { DeleteAll(*this); }

void PolyLine2D::AddPoint(double x, double y) { AppendNew<PolyLine2D, Point2D>(*this, x, y); }

void PolyLine2D::Copy(const PolyLine2D& src) { DeepCopy<PolyLine2D, Point2D>(*this, src); }

void PolyLine2D::GetRangeX(double& min, double& max) const {
  min = NO_VALUE;
  max = NO_VALUE;
  // The first set point seeds both limits; comparing against the initial NO_VALUE would mix the
  // mark into the result.
  bool first = true;
  for (const Point2D* p : *this) {
    if (!p->IsDefined(NO_VALUE)) continue;
    if (first) {
      min = max = p->x;
      first = false;
    } else {
      if (p->x < min) min = p->x;
      if (p->x > max) max = p->x;
    }
  }
}

void PolyLine2D::GetRangeY(double& min, double& max) const {
  min = NO_VALUE;
  max = NO_VALUE;
  bool first = true;
  for (const Point2D* p : *this) {
    if (!p->IsDefined(NO_VALUE)) continue;
    if (first) {
      min = max = p->y;
      first = false;
    } else {
      if (p->y < min) min = p->y;
      if (p->y > max) max = p->y;
    }
  }
}

Point2D PolyLine2D::Bottom() const {
  const Point2D* lowest = nullptr;
  for (const Point2D* p : *this) {
    if (!p->IsDefined(NO_VALUE)) continue;
    // The strict comparison keeps the first of several equally low points.
    if (lowest == nullptr || p->y < lowest->y) lowest = p;
  }
  return lowest ? *lowest : Point2D();
}

double PolyLine2D::GetY(double x) const {
  double min, max;
  GetRangeX(min, max);
  if (min == NO_VALUE || x < min - kTiny || x > max + kTiny) return NO_VALUE;
  double y = NO_VALUE;
  for (int i = 0; i + 1 < GetSize(); i++) {
    const Point2D& a = *GetAt(i);
    const Point2D& b = *GetAt(i + 1);
    // A segment with an unset end has no height anywhere.
    if (!a.IsDefined(NO_VALUE) || !b.IsDefined(NO_VALUE)) continue;
    // Matches only segments running left to right. A later match overwrites an earlier one: on
    // (0,0), (2,4), (4,0), x = 2 fits both segments and the second supplies the result. An x that
    // fits none, as beside an unset point, keeps NO_VALUE.
    if (a.x - kTiny <= x && x <= b.x + kTiny) y = Line2D(a, b).GetY(x);
  }
  return y;
}

// ---- PolyLine3D ----

PolyLine3D::~PolyLine3D() { Init(); }

void PolyLine3D::Init() { DeleteAll(*this); }

void PolyLine3D::AddPoint(double x, double y, double z) { AppendNew<PolyLine3D, Point3D>(*this, x, y, z); }

void PolyLine3D::Copy(const PolyLine3D& src) { DeepCopy<PolyLine3D, Point3D>(*this, src); }

// ---- PolyLine4D ----

PolyLine4D::~PolyLine4D() { Init(); }

void PolyLine4D::Init() { DeleteAll(*this); }

void PolyLine4D::AddPoint(double x, double y, double z, double w) {
  AppendNew<PolyLine4D, Point4D>(*this, x, y, z, w);
}

void PolyLine4D::Copy(const PolyLine4D& src) { DeepCopy<PolyLine4D, Point4D>(*this, src); }

// ---- PolyLineArray2D ----

PolyLineArray2D::~PolyLineArray2D() { Init(); }

// Deletes the held items themselves, so nothing else may delete them.
void PolyLineArray2D::Init() { DeleteAll(*this); }
