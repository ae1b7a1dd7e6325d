// The contour figure of the stage-1 result chapter on paper (frame
// "画面表示第１常時", drawn on the recording context in the page's twips):
// a run search over a section 80 m wide whose case still holds the
// rectangle a new case starts with (0-30 by 0-30), as the example project
// does. The figure frames the case as the window does, by its automatic
// range: the ground's scale reaches the section's far end and every value
// of the search grid lies inside the frame; the values are as large as the
// figure's other texts, at least 5 points, each on a white box.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/recording_dc.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/registered_search.h"

namespace {

using Kind = DrawOp::Kind;

// The frame in the figure's own units (0.1 mm, y up), as the figure maps it.
CRect FrameInLometric(CRect twips) {
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  dc.LPtoDP(&twips);
  dc.SetMapMode(MM_LOMETRIC);
  dc.DPtoLP(&twips);
  twips.NormalizeRect();
  return twips;
}

std::string ScaleLabel(const CString& s) {
  std::string t = s.str();
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

TEST(Stage1ContourFigure, FramesTheWholeSectionWithLegibleValues) {
  registered_search::RunSearch run;
  ASSERT_TRUE(run.ran);
  CCase* c = run.s.c.get();
  c->SetArea(0, 30, 30, 0);  // left, right, top, bottom: a new case's rectangle
  ASSERT_TRUE(c->IsAutoRange());
  CStageManage::ResetPrintSettings();
  CStage1 stage;
  stage.SetCasePtr(c);

  const CRect frameTwips(567, -1000, 10773, -8000);  // 18 cm by 12.3 cm
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  stage.DrawPrintFrame(&dc, c->GetViewInf(), "画面表示第１常時", frameTwips);
  const CRect frame = FrameInLometric(frameTwips);
  auto inside = [&](CPoint p) { return p.x >= frame.left && p.x <= frame.right && p.y >= frame.top && p.y <= frame.bottom; };

  const CRepKey* key = run.s.Engine()->GetRepKey();
  std::set<std::string> nodeValues;
  for (const CRepPoint* n : run.Nodes()) nodeValues.insert(n->GetContourStr(key).str());

  std::vector<size_t> values;
  int largestOther = 0;
  bool farEnd = false;
  const std::vector<DrawOp>& ops = dc.Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind != Kind::Text) continue;
    ASSERT_EQ(op.mapMode, MM_LOMETRIC);
    if (nodeValues.count(op.text.str())) {
      values.push_back(i);
      continue;
    }
    if (op.text != CString("A")) largestOther = std::max(largestOther, std::abs(op.font.height));
    // The section runs to x = 80: the scale's last label.
    if (ScaleLabel(op.text) == "80") {
      farEnd = true;
      EXPECT_TRUE(inside(op.pts[0])) << "the scale's 80 at " << op.pts[0].x << "," << op.pts[0].y;
    }
  }
  EXPECT_TRUE(farEnd) << "the figure stops short of the section's far end";
  ASSERT_GT(values.size(), 10u);
  for (size_t i : values) {
    const DrawOp& v = ops[i];
    EXPECT_TRUE(inside(v.pts[0])) << v.text.str() << " at " << v.pts[0].x << "," << v.pts[0].y << " outside "
                                  << frame.left << ".." << frame.right << ", " << frame.top << ".." << frame.bottom;
    // 0.1 mm units: 5 pt is 17.6 of them.
    EXPECT_GE(std::abs(v.font.height) * 72.0 / 254.0, 5.0) << v.text.str();
    EXPECT_GE(std::abs(v.font.height), largestOther) << v.text.str();
    EXPECT_EQ(v.color, RGB(0, 0, 0));
    const DrawOp& box = ops[i - 1];
    EXPECT_EQ(box.kind, Kind::FillRect) << v.text.str() << " has no box behind it";
    EXPECT_EQ(box.color, RGB(255, 255, 255));
  }
  CStageManage::ResetPrintSettings();
}

}  // namespace
