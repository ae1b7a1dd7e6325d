// The paint of a section figure with many slip surfaces shown (a fine
// search with all its surfaces drawn: arcs of 60 chords each over the
// members), offscreen through the Qt backend, with the members' numbers and
// a stratum's name written through the drawing's labels and without them:
// the labels test what lies about each place they try (the index of the
// lines by cell), so their share stays small and the paint grows with the
// lines drawn, no faster.
// Beside it the registered slips' letters: on a crowded section (slips
// whose ends stand 0 to 1 m apart at the crest and at the toe, their arcs
// crossing, over the same members and up to thousands of other arcs), their
// placement alone by the slips and the lines drawn; and on the example
// project's figures (its cases' sections with their slips A, B and C) at the
// sizes the program draws them, the paint with the letters and without, the
// first paint of a figure and one painted again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/application/talusk_app.h"
#include "bench/main_view_canvas.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/slip_labels.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_dc.h"
#include "tests/support/view_fixture.h"

namespace {

constexpr int kWidth = 1200, kHeight = 800;

// The members: 14 rows 1 m apart down a 1:0.85 face at 24°, 6 m long, at
// 20 pixels to the metre (their ends about 17 pixels apart).
std::vector<std::vector<CPoint>> Members() {
  std::vector<std::vector<CPoint>> members;
  const double scale = 20, rad = 24 * 3.14159265358979 / 180;
  const double fx = 0.85 / std::hypot(1.0, 0.85), fy = 1 / std::hypot(1.0, 0.85);
  for (int i = 0; i < 14; ++i) {
    const double hx = 500 + (1 + i) * fx * scale, hy = 150 + (1 + i) * fy * scale;
    members.push_back({CPoint(static_cast<int>(hx), static_cast<int>(hy)),
                       CPoint(static_cast<int>(hx - 6 * scale * std::cos(rad)),
                              static_cast<int>(hy + 6 * scale * std::sin(rad)))});
  }
  return members;
}

// One paint: the section's lines, `arcs` slip surfaces of 60 chords each
// through the members (their centres over the crest, radii 8 to 20 m),
// the members, and with `labels` the stratum's name and the numbers.
void Paint(CQtImageDC& dc, int arcs, bool labels, const std::vector<std::vector<CPoint>>& members) {
  dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
  CViewLabelScope scope(&dc);
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  const std::vector<CPoint> ground = {CPoint(0, 150), CPoint(500, 150), CPoint(750, 450), CPoint(1200, 450)};
  dc.Polyline(ground.data(), static_cast<int>(ground.size()));
  const std::vector<CPoint> boundary = {CPoint(0, 330), CPoint(800, 300)};
  dc.Polyline(boundary.data(), static_cast<int>(boundary.size()));
  for (int a = 0; a < arcs; ++a) {
    const double cx = 400 + (a % 97) * 4.0, cy = -100 + (a % 31) * 5.0, r = 160 + (a % 241) * 1.0;
    std::vector<CPoint> arc;
    for (int k = 0; k <= 60; ++k) {
      const double t = 0.25 * 3.14159265358979 + 0.5 * 3.14159265358979 * k / 60;
      arc.emplace_back(static_cast<int>(cx - r * std::cos(t)), static_cast<int>(cy + r * std::sin(t)));
    }
    dc.Polyline(arc.data(), static_cast<int>(arc.size()));
  }
  for (const auto& m : members) {
    dc.MoveTo(m.front());
    dc.LineTo(m.back());
  }
  dc.SelectObject(old);
  if (!labels) return;
  CFont font;
  font.CreateFont(12, 6, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0x01 | 0x10, "ＭＳ ゴシック");
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  WriteViewLabel(nullptr, &dc, CPoint(300, 250), "風化砂岩");
  std::vector<MemberNumber> numbers;
  for (size_t i = 0; i < members.size(); ++i) numbers.push_back({Format("%d", static_cast<int>(i + 1)), RGB(0, 0, 0), i});
  WriteViewMemberNumbers(nullptr, &dc, numbers, members);
  dc.SelectObject(oldFont);
}

// Arg 0: the slip surfaces drawn; arg 1: 1 with the labels, 0 without.
void BM_FigurePaint(benchmark::State& state) {
  bench_view::Qt();
  CQtImageDC dc(kWidth, kHeight, RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  const std::vector<std::vector<CPoint>> members = Members();
  const int arcs = static_cast<int>(state.range(0));
  const bool labels = state.range(1) != 0;
  for (auto _ : state) Paint(dc, arcs, labels, members);
  state.counters["chords"] = 60.0 * arcs;
}
BENCHMARK(BM_FigurePaint)
    ->ArgsProduct({{265, 2000, 4000, 8000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

constexpr double kPi = 3.14159265358979;

// The crowded section's registered slips: `count` arcs of 40 chords (the
// first three as three slips of a crowded cut: their crest ends 0, 0.5 and
// 1 m apart, their toe ends 1 m and 0.5 m apart, the first two crossing
// above the toe; any more fanned between them), each with its centre and
// its letter asked at its second point, as the letters' writer asks them.
std::vector<ViewSlipLetter> CrowdedLetters(int count) {
  std::vector<ViewSlipLetter> letters;
  for (int k = 0; k < count; ++k) {
    const int i = k % 3, round = k / 3;
    const double cx = 560 + 10.0 * i + 3.0 * round, cy = -20 + 8.0 * i - 2.0 * round, r = 330 + 14.0 * i + 4.0 * round;
    ViewSlipLetter l;
    l.text = CString(std::string(1, static_cast<char>('A' + k % 26)).c_str());
    for (int n = 0; n <= 40; ++n) {
      const double t = (0.36 + 0.34 * n / 40) * kPi - 0.01 * i;
      l.arc.emplace_back(static_cast<int>(std::lround(cx - r * std::cos(t))), static_cast<int>(std::lround(cy + r * std::sin(t))));
    }
    l.centre = CPoint(static_cast<int>(cx), static_cast<int>(cy));
    l.hasCentre = true;
    l.align = TA_LEFT | TA_TOP;
    l.at = CPoint(l.arc[1].x, l.arc[1].y + 5);
    letters.push_back(std::move(l));
  }
  return letters;
}

// The section, `arcs` other arcs, the members and the slips (with their
// radii, dotted), told to the labels as drawn; then, timed, the letters.
// Arg 0: the slips lettered; arg 1: the other arcs drawn. Counters: the
// time a slip's letter takes ("per_slip", to be about the same for 1 to 6
// slips over as many lines), and the letters' share of the figure's paint
// (the drawing of its lines, outside the time, with the letters).
void BM_CrowdedLetters(benchmark::State& state) {
  bench_view::Qt();
  CQtImageDC dc(kWidth, kHeight, RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  const std::vector<std::vector<CPoint>> members = Members();
  const std::vector<ViewSlipLetter> letters = CrowdedLetters(static_cast<int>(state.range(0)));
  const int arcs = static_cast<int>(state.range(1));
  CFont font;
  font.CreateFont(16, 8, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  using Clock = std::chrono::steady_clock;
  Clock::duration drawing{}, lettering{};
  for (auto _ : state) {
    state.PauseTiming();
    // Each paint places its letters anew.
    CViewLabels::ForgetLetterPlaces();
    {
      const Clock::time_point start = Clock::now();
      dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
      CViewLabelScope scope(&dc);
      CPen pen(PS_SOLID, 1, RGB(0, 0, 0)), dotted(PS_DOT, 1, RGB(255, 0, 0));
      CPen* old = dc.SelectObject(&pen);
      // What Paint drew, told again to this drawing's labels.
      dc.Polyline(std::vector<CPoint>{CPoint(0, 150), CPoint(500, 150), CPoint(750, 450), CPoint(1200, 450)}.data(), 4);
      dc.Polyline(std::vector<CPoint>{CPoint(0, 330), CPoint(800, 300)}.data(), 2);
      for (const auto& m : members) {
        dc.MoveTo(m.front());
        dc.LineTo(m.back());
      }
      for (const ViewSlipLetter& l : letters) {
        dc.Polyline(l.arc.data(), static_cast<int>(l.arc.size()));
        AddViewLabelLine(&dc, {l.arc.front(), l.centre, l.arc.back()}, kRadiiMargin);
      }
      dc.SelectObject(&dotted);
      for (int a = 0; a < arcs; ++a) {
        const double cx = 400 + (a % 97) * 4.0, cy = -100 + (a % 31) * 5.0, r = 160 + (a % 241) * 1.0;
        std::vector<CPoint> arc;
        for (int k = 0; k <= 60; ++k) {
          const double t = 0.25 * kPi + 0.5 * kPi * k / 60;
          arc.emplace_back(static_cast<int>(cx - r * std::cos(t)), static_cast<int>(cy + r * std::sin(t)));
        }
        dc.Polyline(arc.data(), static_cast<int>(arc.size()));
      }
      dc.SelectObject(old);
      CFont* oldFont = dc.SelectObject(&font);
      dc.SetTextColor(RGB(255, 0, 0));
      const Clock::time_point from = Clock::now();
      drawing += from - start;
      state.ResumeTiming();
      WriteViewSlipLetters(nullptr, &dc, letters);
      state.PauseTiming();
      lettering += Clock::now() - from;
      dc.SelectObject(oldFont);
    }
    state.ResumeTiming();
  }
  state.counters["slips"] = static_cast<double>(letters.size());
  state.counters["per_slip"] = benchmark::Counter(static_cast<double>(letters.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
  const double all = std::chrono::duration<double>(drawing + lettering).count();
  if (all > 0) state.counters["share"] = std::chrono::duration<double>(lettering).count() / all;
}
BENCHMARK(BM_CrowdedLetters)
    ->ArgsProduct({{1, 2, 3, 6}, {0, 2000, 8000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);

#ifndef TALUSK_SOURCE_DIR
#define TALUSK_SOURCE_DIR "."  // the build gives the source folder
#endif

std::string ExamplePath() {
  return (std::filesystem::path(TALUSK_SOURCE_DIR) / "examples" / "cut_slope.tl13").string();
}

// The example project opened by the application started without windows,
// once for the process.
struct Example {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("figure_labels_bench_" + std::to_string(::getpid()));
  CTaluskApp app;
  bool open = false;
  Example() {
    std::filesystem::create_directories(dir);
    app.SetSettingsPath((dir / "settings.ini").string());
    app.SetUserDataFolder((dir / "user").string() + "/");
    open = app.InitInstance(0, nullptr) && app.OpenProjectPath(ExamplePath().c_str());
  }
  ~Example() { std::filesystem::remove_all(dir); }
};
Example& TheExample() {
  static auto* example = new Example;  // kept to the end of the process
  return *example;
}

// A stage-1 figure of the example's case (arg 0) at a size (arg 1: the
// window's 1200 x 760, the Word picture's 960 x 600, the comparison's 900 x
// 700, a quarter of the Word picture), with its letters (arg 2: 1) or
// without. With them, the letters' share of the paint: the time their
// writer takes (asking each slip's letter, placing the three and writing
// the strata names that wait for them) over the whole paint's, as a
// counter ("letters" the milliseconds a paint spends on them; without the
// letters, "names" the milliseconds of those names alone). Arg 3: each
// paint the first of its figure (1: painted again, as a window paints its
// view again, the letters' places kept from the paint before).
void BM_ExampleFigure(benchmark::State& state) {
  bench_view::Qt();
  Example& example = TheExample();
  CCase* c = example.open ? example.app.GetCaseArray().GetCase(static_cast<int>(state.range(0))) : nullptr;
  if (c == nullptr || c->GetSuberiST1(0) == nullptr) {
    state.SkipWithError("the example has no such case with its slips");
    return;
  }
  static const int kSizes[][2] = {{1200, 760}, {960, 600}, {900, 700}, {240, 150}};
  const int w = kSizes[state.range(1)][0], h = kSizes[state.range(1)][1];
  const bool letters = state.range(2) != 0, again = state.range(3) != 0;
  CQtImageDC dc(w, h, RGB(255, 255, 255));
  double left = 0, top = 0, right = 0, bottom = 0;
  c->GetViewAutoRange(left, top, right, bottom);
  ViewInf view = testutil::MakeTestView(&dc, left, top, right, bottom, w, h);
  static const char* const kLetters[] = {"A", "B", "C"};
  using Clock = std::chrono::steady_clock;
  Clock::duration lettering{}, naming{}, painting{};
  CViewLabels::ForgetLetterPlaces();
  for (auto _ : state) {
    if (!again) CViewLabels::ForgetLetterPlaces();
    const Clock::time_point start = Clock::now();
    dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    CViewLabelScope labels(&view);
    c->Draw(&view, 1, 1);
    for (int i = 0; i < 3; ++i)
      if (CSpSuberi* s = c->GetSuberiST1(i)) s->Draw(&view, 0, -1, -1, 1);
    if (letters) {
      const Clock::time_point from = Clock::now();
      CSlipLabelWriter writer(&view);
      for (int i = 0; i < 3; ++i) writer.Write(c->GetSuberiST1(i), kLetters[i], false);
      writer.WriteLetters();
      lettering += Clock::now() - from;
    } else {
      // The strata names, which wait for the letters, written as a figure
      // without them ends.
      const Clock::time_point from = Clock::now();
      WriteViewLabelsWaiting(&dc);
      naming += Clock::now() - from;
    }
    painting += Clock::now() - start;
  }
  if (state.iterations() > 0) {
    const double spent = std::chrono::duration<double, std::milli>(letters ? lettering : naming).count();
    state.counters[letters ? "letters" : "names"] = spent / static_cast<double>(state.iterations());
    if (letters) state.counters["share"] = spent / std::chrono::duration<double, std::milli>(painting).count();
  }
}
BENCHMARK(BM_ExampleFigure)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);

}  // namespace
