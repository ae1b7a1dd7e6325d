// A small case for the slip-surface dialogs of the input pages: a planned
// ground, one stratum line at y = 0 and the strata recognised down to
// y = -10, so that slip pieces can be cut against the ground.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/section/suberi.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace slipcase {

struct XY {
  double x, y;
};

inline void SetPoints(CShape* s, std::initializer_list<XY> pts) {
  s->DeleteAll();
  for (const XY& p : pts) s->Add(p.x, p.y);
}

// The case with the ground; recognised strata unless told otherwise.
inline std::unique_ptr<CCase> MakeCase(std::initializer_list<XY> ground, bool recognise = true) {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  SetPoints(c->GetActiveShape(SHAPE_PLANNED_GROUND), ground);
  SetPoints(c->GetActiveShape(SHAPE_STRATUM_LINE), {{0, 0}, {40, 0}});
  c->SetAreaBottom(-10);
  if (recognise) {
    EXPECT_GT(c->CreateTisoPoly(SHAPE_PLANNED_GROUND), 0);
  }
  return c;
}

// A flat ground at y = 10 from x = 0 to 40.
inline std::unique_ptr<CCase> FlatCase(bool recognise = true) { return MakeCase({{0, 10}, {40, 10}}, recognise); }

// A slip surface that stores only a circle.
inline std::unique_ptr<CSpSuberi> Circle(double x, double y, double r) {
  auto s = std::make_unique<CSpSuberi>();
  s->SetOR(x, y, r);
  return s;
}

// How many of the messages the main window received are this one.
inline int CountOf(CWnd* main, UINT message, WPARAM wParam) {
  int n = 0;
  for (const WindowMessage& m : main->Messages())
    if (m.message == message && m.wParam == wParam) ++n;
  return n;
}
inline int Modified(CWnd* main) { return CountOf(main, UM_SET_MODIFIED, 1); }
inline int Redraws(CWnd* main) { return CountOf(main, WM_COMMAND, ID_REDRAW_VIEW); }

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  CWnd* Main() { return ui->MainWindow(); }
};

}  // namespace slipcase
