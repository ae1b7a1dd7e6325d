// Writes the example project with the program's own writer: case 1 is a
// cut slope with two berms over three strata with their soil constants, a
// water line, a distributed load on the crest and a stage-1 repeated circle
// search. Its result list is sorted by the safety factor and the lowest one
// is registered as slip surface A, with its Fs and Pr, as the result list
// registers a ticked result: stage 2 starts on it.
//
//   talusk_make_example examples/cut_slope.tl13
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "platform/core/no_value.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/ui.h"

namespace {
struct XY {
  double x, y;
};

void SetPoints(CShape* shape, const std::vector<XY>& points) {
  shape->DeleteAll();
  for (const XY& p : points) shape->Add(p.x, p.y);
}

// A stratum polygon (closed: the first point again at the end) with its soil constants.
CSpTisoPoly* Stratum(const std::vector<XY>& outline, const char* name, const char* soil, double gammaT,
                     double gammaSat, double c, double phi, double tauP) {
  auto* poly = new CSpTisoPoly;
  for (const XY& p : outline) poly->Add(p.x, p.y);
  poly->Add(outline.front().x, outline.front().y);
  CTisoProp& prop = *poly->GetPropPtr();
  prop.m_name = name;
  prop.m_soilName = soil;
  prop.m_gammaT = gammaT;
  prop.m_gammaSat = gammaSat;
  prop.m_c = c;
  prop.m_phi = phi;
  prop.m_c0 = c;
  prop.m_tauP = tauP;  // ultimate skin friction of the members' grout (N/mm2)
  return poly;
}

// The section of case 1 (m): the planned cut falls from the crest at 20 m
// over a berm at 12 m to the toe at 4 m; the stratum boundaries lie at 14 m
// and 8 m and meet the slope at x = 24 and x = 35.
void BuildCase(CCase& c) {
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
  SetPoints(c.GetShape(SHAPE_EXISTING_GROUND, 0), {{0, 20}, {30, 20}, {45, 10}, {52, 4}, {70, 4}});
  auto* ground = static_cast<CSpTikei*>(c.GetShape(SHAPE_PLANNED_GROUND, 0));
  SetPoints(ground, {{0, 20}, {15, 20}, {27, 12}, {29, 12}, {41, 4}, {70, 4}});
  SetPoints(c.GetShape(SHAPE_STRATUM_LINE, 0), {{0, 14}, {24, 14}});
  auto* second = new CSpTisoLine;
  second->SetName("No.2");
  SetPoints(second, {{0, 8}, {35, 8}});
  c.GetSpArray(SHAPE_STRATUM_LINE)->Add(second);
  auto* strata = new CShapeArray;
  strata->Add(Stratum({{0, 20}, {15, 20}, {24, 14}, {0, 14}}, "表土", "砂質土", 18, 19, 5, 25, 0.05));
  strata->Add(Stratum({{0, 14}, {24, 14}, {27, 12}, {29, 12}, {35, 8}, {0, 8}}, "風化砂岩", "砂質土", 19, 20, 15,
                      30, 0.3));
  strata->Add(Stratum({{0, 8}, {35, 8}, {41, 4}, {70, 4}, {70, -10}, {0, -10}}, "砂岩", "軟岩", 21, 22, 60, 35, 0.6));
  ground->SetPolyArray(strata);
  SetPoints(c.GetShape(SHAPE_WATER, 0), {{0, 11}, {20, 11}, {38, 3}, {70, 3}});
  // The case's own load (a new case holds one, empty) becomes the crest load:
  // a second load would sit behind an empty one of the same name.
  auto* load = static_cast<CSpKaju*>(c.GetShape(SHAPE_LOAD, 0));
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = 3;
  load->m_x2 = 12;
  load->m_q1 = load->m_q2 = 10;
  // The planned safety factors the required restraining force Pr is worked
  // out for: normal and earthquake.
  c.SetPFs(1.2, 0);
  c.SetPFs(1.0, 1);

  // The search: 10 x 10 centres above the slope, radii 14 to 26 m.
  CRepEngine* e = c.GetStg1RepEng();
  e->SetCasePtr(&c);
  e->SetSelArcSet(0);
  CArcSetRadius* s = e->GetArcSet(0);
  CCenterMesh& g = s->m_CenterMesh;
  g.m_dXStart = 24;
  g.m_dXEnd = 42;
  g.m_dXPitch = 2;
  g.m_dYStart = 24;
  g.m_dYEnd = 42;
  g.m_dYPitch = 2;
  s->m_dRadStart = 14;
  s->m_dRadEnd = 26;
  s->m_dRadPitch = 3;
  s->SetFlagByPoly();
}

// The key codes of the result list: the safety factor.
constexpr int kKeyFs = 7;

// Sorts the search's result list by the normal safety factor, smallest
// first, and registers its first result as slip surface A the way the
// result list does when A is ticked and registered: the registered slips
// are cleared, every marked result becomes the stage-1 slip of its mark
// with its Fs and Pr of the normal (or temporary) and earthquake
// conditions. Null when the list has no safety factor to register.
CRepPoint* RegisterLowestAsA(CCase& c) {
  CRepEngine* e = c.GetStg1RepEng();
  e->SetSortNum(kKeyFs);
  e->SetSortFlg(0);
  e->SortSerial(0);
  if (e->GetSerialSize() == 0) return nullptr;
  CRepPoint* lowest = e->GetSerialAt(0);
  if (lowest->GetFs(0) == NO_VALUE || !lowest->GetSlide()) return nullptr;
  for (int i = 0; i < e->GetSerialSize(); ++i) e->GetSerialAt(i)->SetABC(-1);
  lowest->SetABC(0);
  c.GetStg1EnginePtr()->ClearEnkoABC(true, true, true, false);
  const int normal = c.IsKasetu() ? 2 : 0;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    const int slot = p->GetABC();
    if (slot < 0 || slot > 2 || !p->GetSlide()) continue;
    c.SetSuberi(slot, p->GetSlide()->TransSpSlide(0xFFFFFFFFu));
    c.SetRegFs(p->GetFs(0), normal, slot);
    c.SetRegFs(p->GetFs(1), 1, slot);
    c.SetRegPr(p->GetPr(0), normal, slot);
    c.SetRegPr(p->GetPr(1), 1, slot);
  }
  return lowest;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <project.tl13>\n", argv[0]);
    return 2;
  }
  plat::ScopedHeadlessUi ui;
  // The settings of this run go to a scratch file, not the user's.
  const auto scratch = std::filesystem::temp_directory_path() / "talusk_make_example";
  std::filesystem::create_directories(scratch);
  CTaluskApp app;
  app.SetSettingsPath((scratch / "settings.ini").string());
  app.SetUserDataFolder((scratch / "data").string());
  _talSetDocVer(CTaluskApp::GetDocVersion());
  CCase& c = *app.GetCaseArray().GetCase(0);
  int stage = 1;
  c.AttachCurStage(&stage);
  BuildCase(c);
  CRepEngine* e = c.GetStg1RepEng();
  if (!e->CalcLoop(nullptr, &c)) {
    std::fprintf(stderr, "the search did not run\n");
    return 1;
  }
  CRepPoint* lowest = RegisterLowestAsA(c);
  if (!lowest) {
    std::fprintf(stderr, "the search gave no safety factor to register\n");
    return 1;
  }
  // The centres' typical points take the values of their numbered trials, as
  // they do whenever the results are listed again (after reading the file):
  // so the file reads and writes back unchanged.
  e->RemakeContour();
  c.AttachCurStage(nullptr);
  const bool written = app.WriteProjectFile(argv[1]);
  std::filesystem::remove_all(scratch);
  if (!written) return 1;
  std::printf("%s: %d trials; slip A: normal Fs %.3f Pr %.2f kN/m, earthquake Fs %.3f Pr %.2f kN/m\n", argv[1],
              e->GetSerialSize(), c.GetRegFs(0, 0), c.GetRegPr(0, 0), c.GetRegFs(1, 0), c.GetRegPr(1, 0));
  return 0;
}
