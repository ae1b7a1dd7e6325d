// Helpers shared by the tests of the cross-section features: hand-written
// archive bytes, store/load round trips, the document version and a drawing
// view over a recording device context.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/recording_dc.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace section_test {

using testutil::Hex;
using testutil::ToHex;
using testutil::Load;
using testutil::Store;

using testutil::DocVersion;

struct XY {
  double x;
  double y;
};

template <class T = CShape>
std::unique_ptr<T> Make(std::initializer_list<XY> pts) {
  auto s = std::make_unique<T>();
  for (const XY& p : pts) s->Add(p.x, p.y);
  return s;
}

inline std::vector<std::pair<double, double>> Coords(const CShape& s) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; i < s.GetSize(); ++i) out.emplace_back(s.GetAt(i)->x, s.GetAt(i)->y);
  return out;
}

inline std::vector<std::pair<double, double>> Coords(std::initializer_list<XY> pts) {
  std::vector<std::pair<double, double>> out;
  for (const XY& p : pts) out.emplace_back(p.x, p.y);
  return out;
}

// Compares coordinates with a small tolerance.
inline void ExpectCoords(const CShape& s, std::initializer_list<XY> pts, double tol = 1e-9) {
  ASSERT_EQ(s.GetSize(), static_cast<int>(pts.size())) << "vertex count";
  int i = 0;
  for (const XY& p : pts) {
    EXPECT_NEAR(s.GetAt(i)->x, p.x, tol) << "vertex " << i;
    EXPECT_NEAR(s.GetAt(i)->y, p.y, tol) << "vertex " << i;
    ++i;
  }
}

// A screen view of the world rectangle 0..30 x 0..30 on a 700 x 500 surface:
// the scale is 40/3 device units per metre and (15, 15) maps to (350, 250).
struct TestView {
  CRecordingDC dc;
  ViewInf view;
  explicit TestView(bool print = false) {
    view.m_pDC = &dc;
    view.m_width = 700;
    view.m_height = 500;
    view.m_centerX = 350;
    view.m_centerY = 250;
    view.m_bPrint = print;
    view.CalcScale();
  }
};

}  // namespace section_test
