// The paint of a section figure with many slip surfaces shown (a fine
// search with all its surfaces drawn: arcs of 60 chords each over the
// members), offscreen through the Qt backend, with the members' numbers and
// a stratum's name written through the drawing's labels and without them:
// the labels test what lies about each place they try (the index of the
// lines by cell), so their share stays small and the paint grows with the
// lines drawn, no faster.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/main_view_canvas.h"
#include "core/case/view_labels.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/qt/qt_dc.h"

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

}  // namespace
