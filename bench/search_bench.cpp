// The repeated circle search on a realistic section: a 15 m cut over five
// strata with a water line and a distributed load on the crest, searched
// over a 40 x 40 centre grid with 20 radii per centre (32 000 trial
// circles). Reports the trial circles per second and the heap memory that
// the stored results take per stored trial.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"

namespace {

struct XY {
  double x, y;
};

// The planned ground: a crest at 20 m, a 1:1.33 slope down to a toe at 5 m.
const std::vector<XY> kGround = {{0, 20}, {20, 20}, {40, 5}, {80, 5}};
constexpr double kBottom = -20;

double GroundY(double x) {
  for (size_t i = 0; i + 1 < kGround.size(); ++i) {
    const XY a = kGround[i], b = kGround[i + 1];
    if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  }
  return kGround.back().y;
}

// The part of the layer between the levels lower and upper that lies under
// the ground, as a closed polygon (the ground falls from left to right).
CSpTisoPoly* Layer(double lower, double upper, const char* name, double gamma, double c, double phi) {
  std::vector<double> xs;
  for (const XY& p : kGround) xs.push_back(p.x);
  for (size_t i = 0; i + 1 < kGround.size(); ++i) {
    const XY a = kGround[i], b = kGround[i + 1];
    for (double level : {lower, upper})
      if ((a.y - level) * (b.y - level) < 0) xs.push_back(a.x + (level - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  auto* poly = new CSpTisoPoly;
  std::vector<double> inside;
  for (double x : xs)
    if (GroundY(x) > lower + 1e-9) inside.push_back(x);
  if (inside.back() < kGround.back().x) {
    // The ground reaches the lower level inside the section: close there.
    for (size_t i = 0; i + 1 < kGround.size(); ++i) {
      const XY a = kGround[i], b = kGround[i + 1];
      if ((a.y - lower) * (b.y - lower) < 0) inside.push_back(a.x + (lower - a.y) * (b.x - a.x) / (b.y - a.y));
    }
  }
  for (double x : inside) poly->Add(x, std::min(GroundY(x), upper));
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) poly->Add(*it, lower);
  poly->Add(inside.front(), std::min(GroundY(inside.front()), upper));
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = name;
  prop.m_soilName = "砂質土";
  prop.m_gammaT = gamma;
  prop.m_gammaSat = gamma + 1;
  prop.m_c = c;
  prop.m_phi = phi;
  prop.m_c0 = c;
  return poly;
}

struct Section {
  int stage = 1;
  std::unique_ptr<CCase> c = std::make_unique<CCase>();

  Section() {
    c->CreateBasicShapeSet();
    c->AttachCurStage(&stage);
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    c->SetRepKyoudo(2);
    c->SetKeisanSiki(0);
    c->SetSuiatu1(1);
    c->SetQuake(1);
    c->SetKh(0.15);
    auto* ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    ground->DeleteAll();
    for (const XY& p : kGround) ground->Add(p.x, p.y);
    auto* strata = new CShapeArray;
    strata->Add(Layer(15, 100, "盛土", 18, 5, 25));
    strata->Add(Layer(10, 15, "砂質土", 19, 10, 30));
    strata->Add(Layer(4, 10, "粘性土", 17, 30, 10));
    strata->Add(Layer(-6, 4, "砂礫", 20, 0, 38));
    strata->Add(Layer(kBottom, -6, "軟岩", 21, 80, 35));
    ground->SetPolyArray(strata);
    CShape* water = c->GetShape(SHAPE_WATER, 0);
    water->DeleteAll();
    for (const XY& p : std::vector<XY>{{0, 12}, {20, 12}, {40, 3}, {80, 3}}) water->Add(p.x, p.y);
    auto* load = new CSpKaju;
    load->m_type = CSpKaju::TYPE_BUNPU;
    load->m_dirType = CSpKaju::DIR_VERTICAL;
    load->m_x1 = 5;
    load->m_x2 = 15;
    load->m_q1 = load->m_q2 = 10;
    c->GetSpArray(SHAPE_LOAD)->Add(load);
    CRepEngine* e = c->GetStg1RepEng();
    e->SetCasePtr(c.get());
    e->SetSelArcSet(0);
    CArcSetRadius* s = e->GetArcSet(0);
    CCenterMesh& g = s->m_CenterMesh;
    // 40 x 40 centres over the slope, 20 radii from 12 to 31 m.
    g.m_dXStart = 20;
    g.m_dXEnd = 59;
    g.m_dXPitch = 1;
    g.m_dYStart = 22;
    g.m_dYEnd = 61;
    g.m_dYPitch = 1;
    s->m_dRadStart = 12;
    s->m_dRadEnd = 31;
    s->m_dRadPitch = 1;
    s->SetFlagByPoly();
  }
};

size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks;
}

void BM_RepeatedCircleSearch(benchmark::State& state) {
  plat::ScopedHeadlessUi ui;
  Section section;
  CRepEngine* e = section.c->GetStg1RepEng();
  const int circles = 40 * 40 * 20;
  size_t trials = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    e->DeleteResultAll();
    const size_t before = HeapInUse();
    e->CalcLoop(nullptr, section.c.get());
    const size_t after = HeapInUse();
    trials = static_cast<size_t>(e->GetTotalSize());
    bytes = after > before ? after - before : 0;
  }
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles) * state.iterations(),
                                                    benchmark::Counter::kIsRate);
  state.counters["stored trials"] = static_cast<double>(trials);
  state.counters["bytes/trial"] = trials ? static_cast<double>(bytes) / static_cast<double>(trials) : 0;
  // The smallest safety factor found (trials without one take no part).
  double minFs = 9e32;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    const double fs = e->GetSerialAt(i)->GetFs(0);
    if (fs != NO_VALUE) minFs = std::min(minFs, fs);
  }
  state.counters["min Fs"] = minFs;
}
BENCHMARK(BM_RepeatedCircleSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
