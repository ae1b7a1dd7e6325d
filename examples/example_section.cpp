#include "examples/example_section.h"

#include <vector>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"

namespace example {
namespace {

struct XY {
  double x, y;
};

void SetPoints(CShape* shape, const std::vector<XY>& points) {
  shape->DeleteAll();
  for (const XY& p : points) shape->Add(p.x, p.y);
}

struct Soil {
  const char* name;
  const char* soil;
  double gammaT, gammaSat, c, phi;
  double tauP;  // ultimate skin friction of the members' grout (N/mm2)
};

// The strata from the top down, as the recognition numbers them.
constexpr Soil kSoils[] = {
    {"表土", "砂質土", 18, 19, 5, 25, 0.05},
    {"風化砂岩", "砂質土", 19, 20, 15, 30, 0.3},
    {"砂岩", "軟岩", 21, 22, 60, 35, 0.6},
};

// The soil constants of the recognised strata, matched by the height of a
// point inside each: above 14 m, between 8 and 14 m, below 8 m.
void SetSoils(CShapeArray* polygons) {
  for (CShape* s : *polygons) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(s);
    if (!poly) continue;
    const double y = poly->GetInnerPoint().y;
    const Soil& soil = kSoils[y > 14 ? 0 : y > 8 ? 1 : 2];
    CTisoProp& prop = *poly->GetPropPtr();
    prop.m_name = soil.name;
    prop.m_soilName = soil.soil;
    prop.m_gammaT = soil.gammaT;
    prop.m_gammaSat = soil.gammaSat;
    prop.m_c = soil.c;
    prop.m_phi = soil.phi;
    prop.m_c0 = soil.c;
    prop.m_tauP = soil.tauP;
  }
}

// The key codes of the result list: the safety factor.
constexpr int kKeyFs = 7;

}  // namespace

bool BuildSection(CCase& c) {
  c.SetName("切土のり面 標準断面");
  c.SetGenba("例題");
  c.SetBikou("3層地盤・地下水位・上載荷重");
  c.SetRepeatCase(1);
  c.SetRepeatStyleCase(0);
  c.SetRepKyoudo(2);
  c.SetKeisanSiki(0);
  c.SetSuiatu1(1);
  c.SetQuake(1);
  c.SetKh(0.15);
  // The section (m): the existing slope falls from the crest at 20 m to the
  // valley floor at 4 m; the planned cut falls from 20 m over a berm at 12 m
  // to the toe at 4 m. The stratum boundaries lie at 14 m and 8 m and run
  // to the existing ground (x = 39 and x = 47.333).
  SetPoints(c.GetShape(SHAPE_EXISTING_GROUND, 0), {{0, 20}, {30, 20}, {45, 10}, {52, 4}, {70, 4}});
  SetPoints(c.GetShape(SHAPE_PLANNED_GROUND, 0), {{0, 20}, {15, 20}, {27, 12}, {29, 12}, {41, 4}, {70, 4}});
  SetPoints(c.GetShape(SHAPE_STRATUM_LINE, 0), {{0, 14}, {39, 14}});
  auto* second = new CSpTisoLine;
  second->SetName("No.2");
  SetPoints(second, {{0, 8}, {47.333, 8}});
  c.GetSpArray(SHAPE_STRATUM_LINE)->Add(second);
  SetPoints(c.GetShape(SHAPE_WATER, 0), {{0, 11}, {20, 11}, {38, 3}, {70, 3}});
  // The case's own load (a new case holds one, empty) becomes the crest load:
  // a second load would sit behind an empty one of the same name.
  auto* load = static_cast<CSpKaju*>(c.GetShape(SHAPE_LOAD, 0));
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = 3;
  load->m_x2 = 12;
  load->m_q1 = load->m_q2 = 10;
  // The strata under the existing ground, recognised as the stage-0 command
  // does, the planned ground's strata cut from them; the soil constants
  // typed into the existing ground's strata go over to the planned ones.
  c.SetEnableHaraTikei(1);
  c.SetViewAutoRange();
  int polygons = 0, named = 0;
  if (!c.CreateTisoPolyProc(polygons, named) || polygons != 3) return false;
  SetSoils(static_cast<CSpTikei*>(c.GetShape(SHAPE_EXISTING_GROUND, 0))->GetPolyArray());
  c.CopyTisoPropToPlan();
  // The planned safety factors the required restraining force Pr is worked
  // out for: normal and earthquake.
  c.SetPFs(1.2, 0);
  c.SetPFs(1.0, 1);

  // The search: 12 x 10 centres above the slope, radii 12 to 24 m.
  CRepEngine* e = c.GetStg1RepEng();
  e->SetCasePtr(&c);
  e->SetSelArcSet(0);
  CArcSetRadius* s = e->GetArcSet(0);
  CCenterMesh& g = s->m_CenterMesh;
  g.m_dXStart = 18;
  g.m_dXEnd = 40;
  g.m_dXPitch = 2;
  g.m_dYStart = 24;
  g.m_dYEnd = 42;
  g.m_dYPitch = 2;
  s->m_dRadStart = 12;
  s->m_dRadEnd = 24;
  s->m_dRadPitch = 3;
  s->SetFlagByPoly();
  return true;
}

// Sorts the search's result list by the normal safety factor, smallest
// first, and registers slips the way the result list does when they are
// ticked and registered: the registered slips are cleared, every marked
// result becomes the stage-1 slip of its mark with its Fs and Pr of the
// normal and earthquake conditions. A is the lowest safety factor; B the
// largest earthquake restraining force of another circle; C the lowest
// safety factor of a circle of a radius neither A nor B has.
bool RunStageOne(CCase& c) {
  CRepEngine* e = c.GetStg1RepEng();
  if (!e->CalcLoop(nullptr, &c)) return false;
  e->SetSortNum(kKeyFs);
  e->SetSortFlg(0);
  e->SortSerial(0);
  const int n = e->GetSerialSize();
  if (n == 0) return false;
  CRepPoint* a = e->GetSerialAt(0);
  if (a->GetFs(0) == NO_VALUE || !a->GetSlide()) return false;
  CRepPoint* b = nullptr;
  for (int i = 1; i < n; ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    if (p->GetPr(1) != NO_VALUE && p->GetSlide() && (!b || p->GetPr(1) > b->GetPr(1))) b = p;
  }
  CRepPoint* cc = nullptr;
  for (int i = 1; i < n && b; ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    if (p != b && p->GetSlide() && p->GetRadius() != a->GetRadius() && p->GetRadius() != b->GetRadius()) {
      cc = p;
      break;
    }
  }
  if (!b || !cc) return false;
  for (int i = 0; i < n; ++i) e->GetSerialAt(i)->SetABC(-1);
  a->SetABC(0);
  b->SetABC(1);
  cc->SetABC(2);
  c.GetStg1EnginePtr()->ClearEnkoABC(true, true, true, false);
  const int normal = c.IsKasetu() ? 2 : 0;
  for (int i = 0; i < n; ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    const int slot = p->GetABC();
    if (slot < 0 || slot > 2 || !p->GetSlide()) continue;
    c.SetSuberi(slot, p->GetSlide()->TransSpSlide(0xFFFFFFFFu));
    c.SetRegFs(p->GetFs(0), normal, slot);
    c.SetRegFs(p->GetFs(1), 1, slot);
    c.SetRegPr(p->GetPr(0), normal, slot);
    c.SetRegPr(p->GetPr(1), 1, slot);
  }
  // The centres' typical points take the values of their numbered trials, as
  // they do whenever the results are listed again (after reading the file):
  // so the file reads and writes back unchanged.
  e->RemakeContour();
  return true;
}

}  // namespace example
