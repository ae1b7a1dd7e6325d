// The paint of a search mesh of 150 by 150, 212 by 212 and 300 by 300 nodes
// (22,500, about 45,000 and 90,000) in a window zoomed in on a part of it
// (about 30 by 19 nodes show): its painted contours alone (drawn:0), with its
// values (drawn:1), and its values alone (drawn:2), on the Qt backend
// offscreen. Reports the time of a paint and the values written; the values'
// part should stay small and grow with the nodes at most as they do.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "core/case/view_inf.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stability/rep_value_labels.h"
#include "platform/core/desktop.h"
#include "platform/core/window.h"
#include "platform/qt/qt_ui.h"

namespace {

plat::qt::Backend& Qt() {
  static int argc = 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static auto* backend = new plat::qt::Backend(argc, nullptr);
  return *backend;
}

constexpr int kWidth = 1200, kHeight = 760;
constexpr double kPitch = 0.1;  // m between nodes, a fine search

// A mesh of n by n nodes, each with one trial of a safety factor that
// grows away from the middle, its contours painted.
struct Fine {
  CRepKey key;
  CSpSuberiWork slip;
  std::unique_ptr<CRepMesh> mesh;
  explicit Fine(int n) : mesh(std::make_unique<CRepMesh>(n, n)) {
    key.m_bShowValue = 1;
    for (int iy = 0; iy < n; ++iy)
      for (int ix = 0; ix < n; ++ix) {
        CRepPoint* node = CRepPoint::CreateRepPoint(0);
        node->SetPoint(CDPoint(ix * kPitch, iy * kPitch));
        CRepPoint* trial = CRepPoint::CreateRepPoint(0);
        trial->SetPoint(node->GetPoint());
        const double dx = (ix - n / 2) * kPitch, dy = (iy - n / 2) * kPitch;
        for (int k = 0; k < 2; ++k) {
          trial->m_Fs[k] = 1.2 + 0.01 * (dx * dx + dy * dy);
          trial->m_S[k] = trial->m_T[k] = 1;
        }
        trial->SetSlideRef(&slip);
        node->AddChild(trial);
        mesh->SetRepPoint(ix, iy, node);
      }
    mesh->CreateContour(&key);
  }
};

void BM_ZoomedMeshPaint(benchmark::State& state) {
  Qt();
  const int n = static_cast<int>(state.range(0));
  // 0: the contours alone, 1: the contours and the values, 2: the values alone.
  const int what = static_cast<int>(state.range(1));
  static std::unique_ptr<Fine> fine;
  if (!fine || fine->mesh->GetSizeX() != n) fine = std::make_unique<Fine>(n);
  std::unique_ptr<ImageSurface> picture = plat::CreateImage(kWidth, kHeight);
  CWnd window;
  window.SetClientSize(kWidth, kHeight);
  ViewInf view;
  view.m_pDC = &picture->DC();
  view.m_pWnd = &window;
  // About 3 by 1.9 m about the middle of the mesh.
  const double mid = n / 2 * kPitch;
  view.SetArea(mid - 1.5, mid + 0.95, mid + 1.5, mid - 0.95);
  view.m_width = kWidth;
  view.m_height = kHeight;
  view.m_centerX = kWidth / 2;
  view.m_centerY = kHeight / 2;
  view.CalcScale();
  int written = 0;
  for (auto _ : state) {
    CRepValueGather gather(&fine->key);
    fine->mesh->DrawContour(&view, what != 2, what != 0, 0);
    written = gather.Write(&view);
  }
  state.counters["nodes"] = static_cast<double>(n) * n;
  state.counters["values"] = written;
}
BENCHMARK(BM_ZoomedMeshPaint)
    ->ArgsProduct({{150, 212, 300}, {0, 1, 2}})
    ->ArgNames({"n", "drawn"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
