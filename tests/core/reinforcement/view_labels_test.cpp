// The labels of one drawing of the view keep clear of each other: the letter
// of a registered slip surface and the number of the member whose end lies
// where the letter goes are both readable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "core/case/view_labels.h"
#include "core/section/suberi.h"
#include "core/stages/slip_labels.h"
#include "platform/core/recording_dc.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/view_fixture.h"

namespace {

struct TextBox {
  CString text;
  CRect box;
};

// The boxes of the texts drawn, from the fonts they were drawn in (the
// extent rule of the device context: the font's cell per character).
std::vector<TextBox> LabelBoxes(const CRecordingDC& dc) {
  std::vector<TextBox> out;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    const int h = std::abs(op.font.height) > 0 ? std::abs(op.font.height) : 16;
    const int w = (std::abs(op.font.width) > 0 ? std::abs(op.font.width) : (h + 1) / 2) * op.text.GetLength();
    const CPoint at = op.pts.front();
    const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - w / 2 : (op.textAlign & TA_RIGHT) ? at.x - w : at.x;
    out.push_back({op.text, CRect(left, at.y, left + w, at.y + h)});
  }
  return out;
}

bool BoxesOverlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(ViewLabels, SlipLetterAndMemberNumberKeepClear) {
  reinforced::ReinforcedSlope s;
  const int shown = CHokyozai::IsShowNumber();
  CHokyozai::SetShowNumber(1);
  // The surface's second point (where "A" goes) is the first member's end.
  const CDPoint end = s.p->GetHokyozaiPtr(0)->GetBottomPoint();
  CSpSuberi surface;
  surface.Add(end.x - 4, end.y - 3);  // rising to the right: the letter goes right of the point
  surface.Add(end.x, end.y);
  surface.Add(end.x + 6, end.y + 1);
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept);
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
    {
      std::optional<CViewLabelScope> scope;
      if (kept) scope.emplace(&view);
      {
        CSlipLabelWriter letters(&view);
        letters.Write(&surface, "A", false);
      }
      s.p->Draw(&view, s.get(), true, false);
    }
    const std::vector<TextBox> boxes = LabelBoxes(dc);
    ASSERT_GE(boxes.size(), 4u);  // "A" and the three numbers
    int overlaps = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) overlaps += BoxesOverlap(boxes[i].box, boxes[j].box) ? 1 : 0;
    // Without the drawing's labels (as before) "A" covers "1"; with them none covers another.
    if (kept)
      EXPECT_EQ(overlaps, 0);
    else
      EXPECT_GT(overlaps, 0);
  }
  CHokyozai::SetShowNumber(shown);
}

}  // namespace
