// A figure whose registered slips' letters run out of memory while they are
// placed (the letters of the stage-1 arcs, drawn by a command as a print or
// a Word output draws its figure): the command tells it and the program goes
// on; the figure's context has its font and alignment back, and the next
// figure is whole.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <string>

#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/gdi.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/alloc_failure/failing_new.h"
#include "tests/support/view_fixture.h"

namespace {

constexpr UINT kFigureCommand = 32902;

// An arc of the circle from angle a to b (degrees from the right, y up).
CSpSuberi* Arc(double cx, double cy, double r, double a, double b) {
  auto* s = new CSpSuberi;
  for (int k = 0; k <= 24; ++k) {
    const double t = (a + (b - a) * k / 24) * 3.14159265358979 / 180;
    s->Add(cx + r * std::cos(t), cy + r * std::sin(t));
  }
  s->SetOR(cx, cy, r);
  return s;
}

TEST(SlipLettersAllocFailure, ALetterPlacementWithoutMemoryIsToldAndTheProgramGoesOn) {
  plat::ScopedHeadlessUi ui;
  // Three arcs that leave the ground a little apart and meet at the toe,
  // so that the letters are placed more than one way.
  CStg1Engine engine;
  engine.SetEnkoABC(0, Arc(20, 26, 14, 200, 300), true);
  engine.SetEnkoABC(1, Arc(21, 27, 15, 202, 298), true);
  engine.SetEnkoABC(2, Arc(19, 25, 13, 198, 302), true);
  CFont base;
  base.CreateFont(12, 6, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ 明朝");
  CFrameWnd frame;
  long from = 0, to = 0;  // the command's allocations before and after the letters
  size_t letters = 0;
  frame.OnCommand(kFigureCommand, [&] {
    CRecordingDC dc;
    dc.SelectObject(&base);
    dc.SetTextAlign(TA_BASELINE);
    ViewInf view = testutil::MakeTestView(&dc, 0, 30, 40, 0, 400, 300);
    {
      CViewLabelScope labels(&view);
      engine.DrawEnkoABC(&view, -1, false);
      from = failing_new::AllocationsHere();
      try {
        engine.WriteEnkoLabels(&view, -1);
      } catch (...) {
        // What the figure's context is left with, on the way out.
        EXPECT_EQ(dc.GetCurrentFont(), &base);
        EXPECT_EQ(dc.GetTextAlign(), UINT(TA_BASELINE));
        throw;
      }
      to = failing_new::AllocationsHere();
    }
    EXPECT_EQ(dc.GetCurrentFont(), &base);
    letters = dc.OpsOf(DrawOp::Kind::Text).size();
  });
  // The whole figure, as it is with memory (twice: the first takes the
  // memory held for the message): the allocations counted.
  for (int run = 0; run < 2; ++run) {
    failing_new::FailNthHere(1L << 40);
    ASSERT_TRUE(frame.ExecuteCommand(kFigureCommand));
    failing_new::FailNone();
  }
  ASSERT_EQ(letters, 3u);
  ASSERT_TRUE(ui->Shown().empty());
  const long before = from, whole = to - from;
  ASSERT_GT(whole, 20);
  // One allocation failing early, in the middle and at the end of the
  // letters' placement.
  for (const long k : {whole / 8, whole / 2, whole - 2}) {
    const long n = before + k;
    SCOPED_TRACE("allocation " + std::to_string(k) + " of the letters' " + std::to_string(whole));
    ui->ClearShown();
    letters = 0;
    bool thrown = false;
    const long failures = failing_new::FailuresThrown();
    failing_new::FailNthHere(n);
    try {
      EXPECT_TRUE(frame.ExecuteCommand(kFigureCommand));
    } catch (const std::bad_alloc&) {
      thrown = true;
    }
    failing_new::FailNone();
    EXPECT_FALSE(thrown) << "the failure left the command";
    EXPECT_EQ(failing_new::FailuresThrown(), failures + 1);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(plat::kOutOfMemoryText));
    // The next figure is whole.
    ui->ClearShown();
    EXPECT_TRUE(frame.ExecuteCommand(kFigureCommand));
    EXPECT_EQ(letters, 3u);
    EXPECT_TRUE(ui->Shown().empty());
  }
}

}  // namespace
