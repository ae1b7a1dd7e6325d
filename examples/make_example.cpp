// Writes the example project with the program's own code and writers: two
// design cases of one cut slope, each designed through every stage, and the
// member-spec file whose example values the design used.
//
// The example values (a plausible design of this slope, not a standard):
// - Section: a cut from the crest at 20 m over a berm at 12 m to the toe at
//   4 m in the existing slope; strata 表土 (γt 18, γsat 19 kN/m3, c 5 kN/m2,
//   φ 25°, τp 0.05 N/mm2), 風化砂岩 (19, 20, 15, 30°, 0.3) and 砂岩 (21, 22,
//   60, 35°, 0.6) with boundaries at 14 m and 8 m that run to the existing
//   ground; a water line; 10 kN/m2 on the crest; kh 0.15; planned safety
//   factors 1.2 (normal) and 1.0 (earthquake).
// - Stage 1: 12 x 10 circle centres (x 18 to 40, y 24 to 42 m by 2 m),
//   radii 12 to 24 m by 3 m; slip A the lowest safety factor, B the largest
//   earthquake restraining force of another circle, C the lowest safety
//   factor of a third radius.
// - Stage 2 (切土補強土工法): ネジ節棒鋼（SD345） D19 to D25 with σsa 200 /
//   300 / 300 and τsa 120 / 180 / 180 N/mm2 (normal / earthquake /
//   temporary), the corrosion-allowance switch of the member conditions on
//   (the material, as the spec file gives it, takes none: 腐食考慮 しない),
//   drilling diameter 65 mm, σck 24 N/mm2, τca 1.6 / 2.4 N/mm2, Fsa 2.0 /
//   1.5, μ 0.7, λ 0.7; the lower and the upper face; spacing 1.5 and 2.0 m
//   both ways, 3 to 5 rows at 15°,
//   total lengths 3 to 6 m; the cheapest arrangement of the list decided.
// - Facing: No.1 the cast frame (のり枠工) with the factory sections; No.2
//   the same slope with sprayed concrete (吹付工).
// - Estimate: the market unit-price standard, site condition I, coupler pitch
//   3.0 m, spacer pitch 2.0 m, a relocation every 20 m, with days; steel at
//   1,200 / 1,500 / 1,900 yen/m (D19 / D22 / D25) and its parts, example
//   prices held in the spec file.
// - Stage 3: the circle search over the decided members, its lowest safety
//   factor registered. Stage 4: temporary, Fsp 1.1, excavation 1.0 m below
//   each row, every other centre of stage 1 laid through slip A's centre
//   with the radii of stage 1; the simple, basic and automatic
//   checks, their steps numbered by excavation stage as the result window
//   numbers them.
//
//   talusk_make_example examples/cut_slope.tl13
//
// writes the project and, beside it, the spec file examples/cut_slope.kkk.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/case_dialogs/case_file_read.h"
#include "core/case/case.h"
#include "core/case/case_compare.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "examples/example_catalogue.h"
#include "examples/example_design.h"
#include "examples/example_section.h"
#include "platform/core/ui.h"

namespace {

// Every message the design met, on stderr; true when there was none.
bool NoMessages(HeadlessUi& ui, const char* step) {
  for (const auto& m : ui.Shown()) std::fprintf(stderr, "%s: %s\n", step, m.text.GetString());
  const bool none = ui.Shown().empty();
  ui.ClearShown();
  return none;
}

// A step's result, true only when it also met no message (the messages are
// written out either way).
bool Quietly(bool done, HeadlessUi& ui, const char* step) {
  const bool quiet = NoMessages(ui, step);
  return done && quiet;
}

// Runs a step and tells on stdout how long it took.
bool Timed(const char* what, const std::function<bool()>& step) {
  const auto start = std::chrono::steady_clock::now();
  const bool done = step();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("  %-40s %6.2f s%s\n", what, took.count(), done ? "" : "  FAILED");
  return done;
}

bool Design(CCase& c, CKikaku& catalogue, CPartsPeculiar& parts, example::Facing facing, HeadlessUi& ui) {
  std::printf("%s\n", c.GetName().GetString());
  example::SetStageTwo(c, catalogue, parts, facing);
  return Timed("stage 2 arrangement run and decision",
               [&] { return Quietly(example::RunArrangement(c, catalogue, parts), ui, "stage 2"); }) &&
         Timed("stage 3 search", [&] { return Quietly(example::RunStageThree(c), ui, "stage 3"); }) &&
         Timed("stage 4 simple, basic, automatic checks",
               [&] { return Quietly(example::RunStageFour(c), ui, "stage 4"); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <project.tl13>\n", argv[0]);
    return 2;
  }
  plat::ScopedHeadlessUi ui;
  // The settings and master data of this run go to a scratch folder, not the
  // user's.
  const auto scratch = std::filesystem::temp_directory_path() / "talusk_make_example";
  std::filesystem::create_directories(scratch);
  CTaluskApp app;
  app.SetSettingsPath((scratch / "settings.ini").string());
  app.SetUserDataFolder((scratch / "data").string() + "/");
  if (!app.InitInstance(0, nullptr) || !NoMessages(*ui, "start")) return 1;
  CKikaku& catalogue = *g_pKikaku;
  if (!example::SetExampleValues(catalogue)) {
    std::fprintf(stderr, "the factory catalogue lacks the example's material\n");
    return 1;
  }
  CCase& one = *app.GetCaseArray().GetCase(0);
  int stage = 1;
  one.AttachCurStage(&stage);
  if (!example::BuildSection(one) || !NoMessages(*ui, "section") ||
      !Timed("stage 1 search", [&] { return Quietly(example::RunStageOne(one), *ui, "stage 1"); })) {
    std::fprintf(stderr, "stage 1 of case No.1 failed\n");
    return 1;
  }
  if (!Design(one, catalogue, app.GetParts(), example::Facing::kCastFrame, *ui)) return 1;
  one.AttachCurStage(nullptr);

  CCase& two = *app.GetCaseArray().GetCase(1);
  case_dlg::CopyCaseInto(&two, &one);
  two.SetName("No.2 吹付工");
  two.AttachCurStage(&stage);
  if (!Design(two, catalogue, app.GetParts(), example::Facing::kSprayedConcrete, *ui)) return 1;
  two.AttachCurStage(nullptr);

  // The comparison tables compare the two designs; the cheaper is marked ○.
  CCaseCompare& compare = *app.GetCaseArray().GetCaseCompare();
  compare.Init();
  compare.m_title = "例題 切土のり面の補強の比較表";
  const bool oneCheaper = one.GetHkPattern(3)->GetGoukei(2) <= two.GetHkPattern(3)->GetGoukei(2);
  for (int i : {0, 1}) {
    compare.m_caseNo[i] = i;
    compare.m_mark[i] = (i == 0) == oneCheaper ? 1 : 2;
  }
  compare.m_note[0][0] = "のり枠工（現場打ち）";
  compare.m_note[0][1] = "吹付工（コンクリート）";

  // The drawing areas take in the searches of every stage, as the window
  // makes them when it shows a case.
  one.SetViewAutoRange();
  two.SetViewAutoRange();

  const std::string project = argv[1];
  const std::string spec = std::filesystem::path(project).replace_extension(".kkk").string();
  catalogue.m_strFilePath = spec;
  const bool written = app.WriteProjectFile(project) && catalogue.WriteKikaku();
  std::filesystem::remove_all(scratch);
  if (!written) return 1;
  std::printf("%s: slip A normal Fs %.3f, earthquake Fs %.3f Pr %.2f kN/m\n", project.c_str(), one.GetRegFs(0, 0),
              one.GetRegFs(1, 0), one.GetRegPr(1, 0));
  return 0;
}
