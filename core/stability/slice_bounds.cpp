// CSliceList: the boundaries of the slices (stratum vertices and crossings,
// water line, slip vertices, ends of distributed loads) and the regular
// spacing under arcs, with its program-wide settings.
#include <algorithm>
#include <cstdint>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"
#include "core/stability/circle/circle_bounds.h"
#include "core/stability/slice_list.h"
#include "platform/core/archive.h"

double CSliceList::m_regDist = 2.0;
int CSliceList::m_bEnRegDist = 1;

void CSliceList::SerializeStaticMember(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_regDist << static_cast<std::int32_t>(m_bEnRegDist);
    return;
  }
  // Both are read before either is set, so a short block changes nothing.
  double d = 0;
  std::int32_t mode = 0;
  ar >> d >> mode;
  m_regDist = d;
  m_bEnRegDist = mode;
}

void CSliceList::AddCrossX(std::vector<double>& found) {
  for (double x : found) AddX(x);
  found.clear();
}

double CSliceList::GetX(int i) const {
  if (i < 0 || i >= GetXSize()) return NO_VALUE;
  return m_xArray[static_cast<size_t>(i)];
}

void CSliceList::InitXArray() { m_xArray.clear(); }

void CSliceList::SortXArray() { SortDouble(m_xArray); }

void CSliceList::RemoveSameX() { circle::RemoveSameX(m_xArray); }

void CSliceList::RemoveOuter(double left, double right) { circle::RemoveOuterX(m_xArray, left, right); }

void CSliceList::InsertRegDist(int mode, double d, CSpSuberiWork* s) {
  circle::InsertRegularX(
      m_xArray, mode, d, [s](double x) { return !s || s->GetArc(x); },
      [](std::vector<double>& xs) { SortDouble(xs); });
}

int CSliceList::SetXArray(CCase* c, CShapeArray* strata, CSpSuii* water, CSpSuberi* slip) {
  InitXArray();
  if (!c) return 0;
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!ground) return 0;
  CShapeArray* polygons = strata;
  if (!polygons) {
    auto* tikei = dynamic_cast<CSpTikei*>(ground);
    polygons = tikei ? tikei->GetPolyArray() : nullptr;
  }
  CShape* waterLine = water ? static_cast<CShape*>(water) : c->GetActiveShape(SHAPE_WATER);
  if (waterLine && waterLine->GetSize() < 2) waterLine = nullptr;
  CSpSuberi* surface = slip ? slip : dynamic_cast<CSpSuberi*>(c->GetActiveShape(SHAPE_SLIP));
  if (!surface) return 0;
  CSpSuberiWork* s = m_pWorkSlip;
  if (!s) return 0;
  m_rightUpper = s->IsRightUpper();
  m_pSlipShape = surface;
  m_pGroundShape = ground;

  // Only boundaries within the slip's extent are kept (RemoveOuter below), so
  // points beside it and edges wholly beside it are not looked at: a crossing
  // lies on its edge, far closer than a metre to its x range.
  const double left = s->Left().x, right = s->Right().x;
  constexpr double kBeside = 1.0;
  auto within = [left, right](const CDPoint* p) { return p->x >= left && p->x <= right; };
  auto edgeBeside = [left, right](const CDPoint* a, const CDPoint* b) {
    return std::max(a->x, b->x) < left - kBeside || std::min(a->x, b->x) > right + kBeside;
  };

  // A point of a line bounds a slice when the slip surface runs under it.
  auto underSlip = [s](const CDPoint* p) {
    const double y = s->GetY(p->x);
    return y != NO_VALUE && y <= p->y;
  };

  // The crossings of one pair of lines, handed over as the shapes give them.
  std::vector<double>& found = m_crossX;

  // With a steady section the crossings of the water line with the stratum
  // edges are found at the first building and kept.
  WaterCrossings& kept = m_waterCrossings;
  const bool keepWater = m_bSteadySection && waterLine && polygons;
  if (keepWater && (kept.polygons != polygons || kept.water != waterLine)) {
    kept.clear();
    circle::WaterCrossingsOfEdges(*polygons, *waterLine, &kept.first, &kept.points);
    kept.polygons = polygons;
    kept.water = waterLine;
  }

  // Stratum vertices over the slip, the crossings of the slip with the
  // stratum edges and of the water line with them above the slip.
  if (polygons) {
    size_t edge = 0;
    for (CShape* poly : *polygons) {
      if (!poly) continue;
      for (int k = 0; k < poly->GetSize(); ++k)
        if (within(poly->GetAt(k)) && underSlip(poly->GetAt(k))) AddX(poly->GetAt(k)->x);
      for (int k = 0; k + 1 < poly->GetSize(); ++k, ++edge) {
        if (edgeBeside(poly->GetAt(k), poly->GetAt(k + 1))) continue;
        s->AppendCrossX(poly->GetAt(k), poly->GetAt(k + 1), &found, nullptr);
        AddCrossX(found);
        if (keepWater) {
          // Only crossings at or above the slip count.
          for (int i = kept.first[edge]; i < kept.first[edge + 1]; ++i) {
            const CDPoint& x = kept.points[static_cast<size_t>(i)];
            const double y = s->GetY(x.x);
            if (y != NO_VALUE && !(x.y < y)) AddX(x.x);
          }
        } else if (waterLine) {
          waterLine->AppendCrossX(poly->GetAt(k), poly->GetAt(k + 1), &found, s);
          AddCrossX(found);
        }
      }
    }
  }
  // Water line vertices over the slip and its crossings with the slip.
  if (waterLine) {
    for (int k = 0; k < waterLine->GetSize(); ++k)
      if (within(waterLine->GetAt(k)) && underSlip(waterLine->GetAt(k))) AddX(waterLine->GetAt(k)->x);
    for (int k = 0; k + 1 < waterLine->GetSize(); ++k) {
      if (edgeBeside(waterLine->GetAt(k), waterLine->GetAt(k + 1))) continue;
      s->AppendCrossX(waterLine->GetAt(k), waterLine->GetAt(k + 1), &found, nullptr);
      AddCrossX(found);
    }
  }
  // The vertices of the slip surface and of the working slip.
  for (int k = 0; k < surface->GetSize(); ++k) AddX(surface->GetAt(k)->x);
  for (int k = 0; k < s->GetSize(); ++k) AddX(s->GetAt(k)->x);
  // The ends of distributed loads.
  if (CShapeArray* loads = c->GetSpArray(SHAPE_LOAD)) {
    for (CShape* shape : *loads) {
      auto* load = dynamic_cast<CSpKaju*>(shape);
      if (!load || !load->IsBunpu()) continue;
      if (load->m_x1 != NO_VALUE) AddX(load->m_x1);
      if (load->m_x2 != NO_VALUE) AddX(load->m_x2);
    }
  }

  RemoveOuter(left, right);
  SortXArray();
  RemoveSameX();
  InsertRegDist(m_bEnRegDist, m_regDist, s);
  return GetXSize();
}
