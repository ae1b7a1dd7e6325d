// The settings file and the link's request file read as INI text with n
// sections besides their own: the whole text parsed, then the values the
// program asks for (the settings' last section; the request's names of the
// ten case slots, as the link start reads them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/exchange/link_request.h"
#include "platform/core/file.h"
#include "platform/core/settings.h"

namespace {

std::string Sections(int n) {
  std::string text;
  text.reserve(static_cast<size_t>(n) * 16);
  for (int i = 0; i < n; ++i) text += "[S" + std::to_string(i) + "]\r\nk=v\r\n";
  return text;
}

void BM_SettingsSections(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = Sections(n) + "[Talusk_Info]\r\nLasDirectry=/home\r\n";
  for (auto _ : state) {
    CIniSettings ini;
    ini.FromBytes(text);
    benchmark::DoNotOptimize(ini.GetProfileString("Talusk_Info", "LasDirectry"));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SettingsSections)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LinkRequestSections(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "talusk_request_bench";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "request.txt").string();
  plat::WriteFileBytes(file.c_str(), Sections(n) +
                                         "[param]\r\nFileName=p.tl13\r\nActiveCase=0\r\n"
                                         "[tavirXml]\r\nXml01=t.xml\r\nUpXml01=1\r\n"
                                         "[result]\r\nRes01=r.csv\r\n[soil]\r\nSoil01=s.xml\r\n");
  for (auto _ : state) {
    CIniSettings ini(file.c_str());
    ini.Load();
    xchg::LinkState s;
    s.folder = dir.string().c_str();
    CString project;
    benchmark::DoNotOptimize(xchg::ParseLinkRequest(ini, s, project));
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_LinkRequestSections)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
