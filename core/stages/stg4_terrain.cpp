// The construction-time terrain of the stage-4 engine: where the existing and
// the planned terrain differ, the terrain and water line of an excavation
// step, the excavation elevation that belongs to a member head, the toe of an
// excavation face, and saving and restoring the case's terrain around a
// calculation loop.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"

namespace {

// Two heights closer than this are the same ground.
constexpr double kSameHeight = 0.0001;
// Vertices closer than this are merged.
constexpr double kSamePoint = 0.0001;
// Tolerance of the crossings of the excavation level with the terrain.
constexpr double kCrossTol = 0.00001;
// Crossings of the excavation level may lie this far outside the range.
constexpr double kRangeTol = 0.0001;

CSpTikei* GroundOf(CCase* c, int kind) { return c ? dynamic_cast<CSpTikei*>(c->GetActiveShape(kind)) : nullptr; }

// A copy of the shape running from left to right.
std::unique_ptr<CShape> LeftToRightCopy(CShape* s) {
  std::unique_ptr<CShape> copy(s->Copy());
  copy->LeftToRight();
  return copy;
}

// One stretch between two neighbouring vertices of the merged terrains.
struct Interval {
  double a;
  double b;
};

// The stretches between neighbouring vertices of the two terrains in which
// the existing ground stands above or below the planned ground. Empty when
// the case lacks either terrain.
std::vector<Interval> DiffIntervals(CCase* c, std::unique_ptr<CShape>* plannedOut) {
  std::vector<Interval> result;
  CSpTikei* existing = GroundOf(c, SHAPE_EXISTING_GROUND);
  CSpTikei* planned = GroundOf(c, SHAPE_PLANNED_GROUND);
  if (!existing || !planned) return result;
  std::unique_ptr<CShape> e = LeftToRightCopy(existing);
  std::unique_ptr<CShape> p = LeftToRightCopy(planned);

  CShape merged;
  for (CShape* s : {e.get(), p.get()})
    for (int i = 0; i < s->GetSize(); ++i)
      if (s->GetAt(i)->IsValidPoint()) merged.Add(*s->GetAt(i));
  merged.SortX(true);
  merged.DelSamePoint(kSamePoint);

  for (int i = 0; i + 1 < merged.GetSize(); ++i) {
    const double a = merged.GetAt(i)->x;
    const double b = merged.GetAt(i + 1)->x;
    const double mid = (a + b) / 2;
    int index = 0;
    double ye = NO_VALUE;
    double yp = NO_VALUE;
    if (!e->GetMaxY(mid, index, ye) || !p->GetMinY(mid, index, yp)) continue;
    if (std::fabs(ye - yp) > kSameHeight) result.push_back({a, b});
  }
  if (plannedOut) *plannedOut = std::move(p);
  return result;
}

}  // namespace

// ---- Copies ----

CSpTikei* CStg4Engine::CopyTikei(CSpTikei* t) { return t ? static_cast<CSpTikei*>(t->Copy()) : nullptr; }

CSpSuii* CStg4Engine::CopySuii(CSpSuii* w) {
  if (!w) return nullptr;
  auto copy = std::make_unique<CSpSuii>();
  copy->SetName(w->GetName());
  copy->CopySuii(w);
  return copy.release();
}

// ---- Saving the case's terrain ----

void CStg4Engine::CurTikeiBackup() {
  CCase* c = GetCasePtr();
  m_pTikeiBackup = GroundOf(c, SHAPE_PLANNED_GROUND);
  m_pSuiiBackup = c ? dynamic_cast<CSpSuii*>(c->GetActiveShape(SHAPE_WATER)) : nullptr;
}

void CStg4Engine::CurTikeiStore() {
  CCase* c = GetCasePtr();
  if (!c) return;
  // A shape that was never saved would leave an empty slot in the case.
  if (m_pTikeiBackup) c->SetShape(SHAPE_PLANNED_GROUND, m_pTikeiBackup, 0, false);
  if (m_pSuiiBackup) c->SetShape(SHAPE_WATER, m_pSuiiBackup, 0, false);
}

// ---- Where the terrains differ ----

void CStg4Engine::FindDiffPosRange(CDPoint& low, CDPoint& high) {
  low = CDPoint();
  high = CDPoint();
  std::unique_ptr<CShape> planned;
  const std::vector<Interval> stretches = DiffIntervals(GetCasePtr(), &planned);
  bool first = true;
  for (const Interval& s : stretches) {
    int index = 0;
    double minA = NO_VALUE, minB = NO_VALUE, maxA = NO_VALUE, maxB = NO_VALUE;
    planned->GetMinY(s.a, index, minA);
    planned->GetMinY(s.b, index, minB);
    planned->GetMaxY(s.a, index, maxA);
    planned->GetMaxY(s.b, index, maxB);
    if (first) {
      low = high = CDPoint(s.a, minA);
      first = false;
    }
    // A height the planned ground does not have moves nothing.
    if (minA != NO_VALUE && (low.y == NO_VALUE || minA < low.y)) low = CDPoint(s.a, minA);
    if (minB != NO_VALUE && (low.y == NO_VALUE || minB < low.y)) low = CDPoint(s.b, minB);
    if (maxA != NO_VALUE && maxA > high.y) high = CDPoint(s.a, maxA);
    if (maxB != NO_VALUE && maxB > high.y) high = CDPoint(s.b, maxB);
  }
}

void CStg4Engine::FindDiffPosRangeX(double& x1, double& x2) {
  x1 = NO_VALUE;
  x2 = NO_VALUE;
  for (const Interval& s : DiffIntervals(GetCasePtr(), nullptr)) {
    if (x1 == NO_VALUE || s.a < x1) x1 = s.a;
    if (x2 == NO_VALUE || s.b > x2) x2 = s.b;
  }
}

// ---- Terrain and water line of a step ----

CSpTikei* CStg4Engine::CreatePlan(double level, double top, double bottom) {
  CCase* c = GetCasePtr();
  CSpTikei* existing = GroundOf(c, SHAPE_EXISTING_GROUND);
  if (level >= top) return CopyTikei(existing);
  if (level <= bottom) return CopyTikei(m_pTikeiBackup);
  if (!existing || !m_pTikeiBackup) return nullptr;
  bool rightUpper = m_pTikeiBackup->IsRightUpper();
  if (c->GetSlopeUp() != 0) rightUpper = c->IsRightUpper();
  return existing->CreateLevelLine(m_pTikeiBackup, level, rightUpper);
}

CSpTikei* CStg4Engine::CreateCutTikei(double level) {
  CCase* c = GetCasePtr();
  CSpTikei* planned = m_pTikeiBackup ? m_pTikeiBackup : GroundOf(c, SHAPE_PLANNED_GROUND);
  if (!planned || planned->GetSize() < 2 || level == NO_VALUE) return nullptr;
  CDPoint low, high;
  FindDiffPosRange(low, high);
  if (low.IsValidPoint() && high.IsValidPoint() && m_pTikeiBackup) return CreatePlan(level, high.y, low.y);
  // The planned line, left to right, with every stretch below the level
  // raised to it: the floor of the excavation where the ground has not yet
  // been taken down to the finished slope. The strata stay those of the
  // planned terrain.
  std::unique_ptr<CShape> line = LeftToRightCopy(planned);
  std::unique_ptr<CSpTikei> cut(CopyTikei(planned));
  cut->DeleteAll();
  for (int i = 0; i < line->GetSize(); ++i) {
    const CDPoint a = *line->GetAt(i);
    if (i > 0) {
      const CDPoint b = *line->GetAt(i - 1);
      if ((b.y - level) * (a.y - level) < 0) cut->Add(b.x + (level - b.y) * (a.x - b.x) / (a.y - b.y), level);
    }
    cut->Add(a.x, std::max(a.y, level));
  }
  cut->DelSamePoint(kSamePoint);
  return cut.release();
}

CSpTikei* CStg4Engine::CreateStepFigureTikei(const CStg4DanInfo* step) {
  if (!step || (m_set.CurSyousa != 0 && step->Tikei)) return nullptr;
  return CreateCutTikei(step->Hyoukou);
}

CSpSuii* CStg4Engine::CreatePlanSuii(CSpTikei* terrain) {
  if (!m_pSuiiBackup || m_pSuiiBackup->GetSize() < 2) return nullptr;
  if (m_set.CurSyousa == 0) return CopySuii(m_pSuiiBackup);
  auto fitted = std::make_unique<CSpSuii>();
  fitted->SetName(m_pSuiiBackup->GetName());
  if (fitted->CreateFitSuii(terrain, m_pSuiiBackup)) return fitted.release();
  return CopySuii(m_pSuiiBackup);
}

void CStg4Engine::CreateTikeiOnly(int mode) {
  if (mode < 0 || mode >= MODE_COUNT || m_aryDan[mode].GetSize() == 0) return;
  double top = NO_VALUE;
  double bottom = NO_VALUE;
  if (mode != 0) {
    CDPoint low, high;
    FindDiffPosRange(low, high);
    if (!low.IsValidPoint() || !high.IsValidPoint()) return;
    top = high.y;
    bottom = low.y;
  }
  CurTikeiBackup();
  for (int i = 0; i < m_aryDan[mode].GetSize(); ++i) {
    CStg4DanInfo* step = m_aryDan[mode].GetAt(i);
    delete step->Tikei;
    delete step->Suii;
    step->Suii = nullptr;
    step->Tikei = mode == 0 ? CopyTikei(m_pTikeiBackup) : CreatePlan(step->Hyoukou, top, bottom);
    step->Suii = CreatePlanSuii(step->Tikei);
  }
}

void CStg4Engine::RebuildTikeiAll() {
  for (int m = 0; m < MODE_COUNT; ++m) CreateTikeiOnly(m);
}

// ---- Excavation elevation of a member ----

double CStg4Engine::GetHyoukou(int mode, CDPoint head, CSpTikei* terrain, CHokyozai* member) {
  if (!member) return NO_VALUE;
  return GetHyoukou(mode, head, terrain, member->GetTopPoint(), member->GetBottomPoint());
}

double CStg4Engine::GetHyoukou(int mode, CDPoint head, CSpTikei* terrain, CDPoint top, CDPoint bottom) {
  if (m_set.TypeKussaku[mode] == 0) return head.y - m_set.Hikou[mode];
  const double length = m_set.Syanaga[mode];
  const double x = terrain ? terrain->GetX(head.y) : NO_VALUE;
  if (x == NO_VALUE) return head.y - length;

  CDPoint on(x, head.y);
  CCase* c = GetCasePtr();
  const double angle = terrain->Get_Angle(&on, c ? c->GetSlopeUp() : 0, true) * HALF_TURN / 180.0;
  if (head != top) {
    const CDPoint shift = head - top;
    top = top + shift;
    bottom = bottom + shift;
  }
  CDPoint foot;
  foot.x = top.x >= bottom.x ? top.x + std::cos(angle) * length : top.x - std::cos(angle) * length;
  foot.y = top.y - std::sin(angle) * length;
  const int vertex = terrain->FindJustPoint(&foot);
  return vertex >= 0 ? terrain->GetAt(vertex)->y : foot.y;
}

// ---- Toe of an excavation face ----

CDPoint CStg4Engine::GetKatanPt(double level, double x1, double x2) {
  CDPoint result(NO_VALUE, level);
  CSpTikei* planned = m_pTikeiBackup;
  if (!planned || planned->GetSize() < 2) return result;
  if (x1 == NO_VALUE) x1 = planned->Left().x;
  if (x2 == NO_VALUE) x2 = planned->Right().x;

  CShape probe;
  probe.Add(-100000.0, level);
  probe.Add(100000.0, level);
  CShape crossings;
  planned->GetCrossPointArray(&probe, &crossings, kCrossTol);
  CCase* c = GetCasePtr();
  crossings.SortX(!(c && c->IsRightUpper()));
  for (int i = 0; i < crossings.GetSize(); ++i) {
    const double x = crossings.GetAt(i)->x;
    if (IsInRange(x1, x2, x, kRangeTol)) {
      result.x = x;
      break;
    }
  }
  return result;
}
