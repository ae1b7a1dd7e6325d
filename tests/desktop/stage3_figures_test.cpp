// The example's stage-3 figure of the resistance list, titled
// "補強後最小安全率の円弧", as the print draws it (recorded) and as the Word
// report draws it (its picture's recording): its slip drawn on both as a
// red arc, the same, from its entry to its exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/arc.h"
#include "core/section/suberi.h"
#include "platform/core/bitmap.h"
#include "platform/core/gdi.h"
#include "platform/core/recording_dc.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

struct XYd {
  double x, y;
};

// The points of the solid strokes drawn in the colour, down the page: each
// line and polyline, each arc at the device's points along it.
std::vector<std::vector<XYd>> StrokesOf(const std::vector<DrawOp>& ops, COLORREF colour, bool yUp) {
  std::vector<std::vector<XYd>> strokes;
  const int sign = yUp ? -1 : 1;
  for (const DrawOp& op : ops) {
    // Solid: not the dotted radii to the centre.
    if (op.pen.style != PS_SOLID || op.pen.color != colour) continue;
    std::vector<XYd> s;
    if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) {
      for (const CPoint& p : op.pts) s.push_back({static_cast<double>(p.x), static_cast<double>(p.y) * sign});
    } else if (op.kind == DrawOp::Kind::Arc) {
      for (const CPoint& p : figurelabels::ArcPoints(op, yUp))
        s.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    if (s.size() >= 2) strokes.push_back(s);
  }
  return strokes;
}

// Whether the strokes draw an arc of the slip's circle: joined end to end
// they run from one end to the other, every point of them within a device
// unit or two of one circle, which bows from its chord. `span`: the chord
// against the radius (the figure's scale cancels), for an arc as drawn
// from the slip's entry to its exit at least as long as the slip's own
// points span.
std::string ArcFault(const std::vector<std::vector<XYd>>& strokes, double& span) {
  span = 0;
  if (strokes.empty()) return "no stroke in the slip's colour";
  std::vector<XYd> pts;
  for (const auto& s : strokes) pts.insert(pts.end(), s.begin(), s.end());
  std::sort(pts.begin(), pts.end(), [](const XYd& a, const XYd& b) { return a.x < b.x; });
  const XYd a = pts.front(), b = pts.back();
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  if (chord <= 0) return "the strokes have no length";
  // The farthest point from the chord: the arc's middle.
  double sag = 0;
  XYd mid = a;
  for (const XYd& p : pts) {
    const double d = std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / chord;
    if (d > sag) sag = d, mid = p;
  }
  if (pts.size() < 8 || sag < chord * 0.02)
    return "the slip is drawn as " + std::to_string(pts.size()) + " points, straight (bowing " + std::to_string(sag) +
           " on a chord of " + std::to_string(chord) + ")";
  // The circle through the ends and the middle.
  const double d = 2 * (a.x * (mid.y - b.y) + mid.x * (b.y - a.y) + b.x * (a.y - mid.y));
  const double a2 = a.x * a.x + a.y * a.y, m2 = mid.x * mid.x + mid.y * mid.y, b2 = b.x * b.x + b.y * b.y;
  const double cx = (a2 * (mid.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - mid.y)) / d;
  const double cy = (a2 * (b.x - mid.x) + m2 * (a.x - b.x) + b2 * (mid.x - a.x)) / d;
  const double radius = std::hypot(a.x - cx, a.y - cy);
  for (const XYd& p : pts)
    if (std::fabs(std::hypot(p.x - cx, p.y - cy) - radius) > 2 + radius * 0.01)
      return "a point of the strokes lies off their circle by " +
             std::to_string(std::hypot(p.x - cx, p.y - cy) - radius);
  span = chord / radius;
  return "";
}

// The example's stage-3 resistance figure, printed and as the Word report
// draws it: the slip drawn as a red arc on both.
TEST(Stage3Figures, TheResistanceFigureDrawsItsSlipAsTheWordPictureDoes) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  CSpSuberi* slip = c->GetSuberiST3(3);
  ASSERT_TRUE(slip && slip->GetSize() >= 2);
  CRecordingDC dc;
  dc.IntersectClipRect(0, 0, 700, 450);
  {
    CViewLabelScope labels(&dc);
    manager->GetStageObject(3)->DrawPrintFrame(&dc, c->GetViewInf(), "ステージ3", CRect(0, 0, 700, 450));
  }
  double printed = 0, word = 0;
  EXPECT_EQ(ArcFault(StrokesOf(dc.Ops(), RGB(255, 0, 0), true), printed), "") << "printed";
  membernumbers::PictureDesktop pictures;
  CBitmap picture;
  const membernumbers::PictureDC* drawn =
      membernumbers::DrawWordPicture(pictures, *manager, c, 3, "DANMEN_RESISTANCE_NA", picture);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(ArcFault(StrokesOf(drawn->Ops(), RGB(255, 0, 0), false), word), "") << "Word";
  // The same arc on both (the picture's pixels round its bow), at least
  // from the slip's first point to its last.
  EXPECT_NEAR(printed, word, 0.06);
  const CDPoint first = *slip->GetAt(0), last = *slip->GetAt(slip->GetSize() - 1);
  const std::unique_ptr<CArc> arc(slip->GetArc((first.x + last.x) / 2));
  ASSERT_TRUE(arc);
  EXPECT_GE(printed, std::hypot(last.x - first.x, last.y - first.y) / arc->m_radius - 0.03);
}

}  // namespace TALUSK_UNITY_ID
