// The CAD terrain import (command 32877) of a DXF file of n lines, up to the
// reader's cap of 100,000: the file read by the built-in library and every
// line taken into the active case, on an application started without
// windows. Each line is two points; the lines go to the four layers in turn
// (planned ground, stratum lines, water line, slip surface), the slip lines
// apart from each other. Then the same with arcs on the slip surface's layer,
// where every line is tested as a radius line of an arc.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/application/app_command_ids.h"
#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/cad_drawing.h"
#include "platform/core/desktop.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"

namespace {

std::string LinesDxf(int n) {
  static const char* const kLayers[4] = {"KEIKAKU-TIKEI", "STRATUM-KYOUKAI", "SUII", "SLIDE"};
  CZ_Dv5Gen6 cad;
  for (short k = 0; k < 4; ++k) cad.DefineLayer(k, kLayers[k], kLayers[k]);
  for (int i = 0; i < n; ++i) {
    cad.SetLayer(static_cast<short>(i % 4));
    cad.BeginLine();
    cad.AddPoint(i * 0.5, 10.0 + (i % 7));
    cad.AddPoint(i * 0.5 + 0.25, 2.0 + (i % 5));
    cad.EndFigure();
  }
  return plat::BuildDxf(cad);
}

// Imports the DXF bytes as the file name in every iteration; counts the
// shapes of a kind the active case holds after it.
void ImportEach(benchmark::State& state, const char* name, const std::string& dxf, int kind, const char* counter) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "talusk_cad_import_bench";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / name).string();
  plat::WriteFileBytes(file.c_str(), dxf);
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  CTaluskApp app;
  app.SetSettingsPath((dir / "settings.ini").string());
  app.SetUserDataFolder((dir / "data").string());
  if (!app.InitInstance()) {
    state.SkipWithError("the application did not start");
    return;
  }
  for (auto _ : state) {
    desktop->ScriptFile(file.c_str());
    app.OnCommand(ID_CAD_TERRAIN_READ);
  }
  CCase* c = app.GetCaseArray().GetActiveCasePtr();
  state.counters[counter] = c && c->GetSpArray(kind) ? c->GetSpArray(kind)->GetSize() : 0;
  app.ExitInstance();
}

void BM_CadTerrainImport(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  state.counters["lines"] = lines;
  ImportEach(state, "lines.dxf", LinesDxf(lines), 1, "ground_lines");
}
BENCHMARK(BM_CadTerrainImport)->Arg(32000)->Arg(64000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A DXF file of n entities on the slip surface's layer: n / 2 arcs whose
// centres share one x, and n / 2 lines with one end on that x (no radius
// lines, none meeting another), each a slip surface of its own.
std::string ArcsAndLinesDxf(int n) {
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  auto pair = [&text](int code, const std::string& value) { text += std::to_string(code) + "\n" + value + "\n"; };
  for (int i = 0; i < n / 2; ++i) {
    const std::string y = std::to_string(i * 10);
    pair(0, "ARC");
    pair(8, "SLIDE");
    pair(10, "0");
    pair(20, y);
    pair(40, "1");
    pair(50, "0");
    pair(51, "90");
    pair(0, "LINE");
    pair(8, "SLIDE");
    pair(10, "0");
    pair(20, std::to_string(i * 10 + 5));
    pair(11, "3");
    pair(21, std::to_string(i * 10 + 5));
  }
  text += "0\nENDSEC\n0\nEOF\n";
  return text;
}

void BM_CadTerrainImportArcs(benchmark::State& state) {
  ImportEach(state, "arcs.dxf", ArcsAndLinesDxf(static_cast<int>(state.range(0))), 3, "slips");
}
BENCHMARK(BM_CadTerrainImportArcs)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
