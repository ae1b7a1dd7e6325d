// The flow-chart control: boxes to commands, scrolling by the buttons, and
// the frame round the current command's box.
#include <gtest/gtest.h>

#include "input/flow/flow_ctrl.h"
#include "input/flow/flow_pictures.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"

namespace {
// A main window that answers UM_GET_COMMAND_ID with a fixed command.
class AnsweringMain : public CWnd {
 public:
  explicit AnsweringMain(UINT answer) : answer_(answer) {}
  LRESULT SendMessage(UINT message, WPARAM, LPARAM) override { return message == UM_GET_COMMAND_ID ? answer_ : 0; }

 private:
  UINT answer_;
};

struct Pane {
  CWnd parent;
  CFlowCtrl flow;
  Pane(int stage, int width, int height) {
    flow.CreateFlow("pane", &parent, flow::PictureId(stage, 0, false), flow::PictureHeight(stage));
    for (const flow::PaneItem& it : flow::PaneItems(stage)) flow.AddRectItem(it.left, it.top, it.right, it.bottom, it.command);
    flow.SetClientSize(width, height);
  }
};
}  // namespace

TEST(FlowItem, LeftAndTopInsideRightAndBottomOutside) {
  const CFlowItem item(50, 10, 170, 45, 32885);
  struct Case {
    CPoint pt;
    UINT id;
  };
  for (const Case& c : {Case{{50, 10}, 32885}, Case{{169, 44}, 32885}, Case{{170, 20}, 0u}, Case{{60, 45}, 0u},
                        Case{{49, 20}, 0u}}) {
    EXPECT_EQ(item.GetIdFromPoint(&c.pt), c.id) << c.pt.x << "," << c.pt.y;
  }
}

TEST(FlowCtrl, MapsPointsWithTheScrollOffsetAndFirstItemWins) {
  Pane p(2, 250, 400);
  CPoint between(100, 50);  // between boxes 10-45 and 60-95
  EXPECT_EQ(p.flow.GetMapedCommandId(&between), 0u);
  CPoint outside(300, 20);
  EXPECT_EQ(p.flow.GetMapedCommandId(&outside), 0u);
  p.flow.OnFlowDown();  // offset 50
  ASSERT_EQ(p.flow.GetScrollOffset(), 50);
  CPoint pt(100, 20);  // picture y 70: the second box
  EXPECT_EQ(p.flow.GetMapedCommandId(&pt), 32801u);
  EXPECT_EQ(pt.y, 70);  // the caller's point is moved into the picture
  // Two items of one id: clicks on either map to it, the first one's box is its rectangle.
  p.flow.AddRectItem(0, 0, 10, 10, 32801);
  EXPECT_EQ(p.flow.GetRectFromCommandId(32801), CRect(50, 60, 170, 95));
  EXPECT_EQ(p.flow.GetRectFromCommandId(1), CRect(0, 0, 0, 0));
  EXPECT_EQ(p.flow.GetCursorHandle(CPoint(100, 20)), CursorKind::Hand);
  EXPECT_EQ(p.flow.GetCursorHandle(CPoint(10, 20)), CursorKind::Arrow);
}

TEST(FlowCtrl, ScrollButtonsStepFiftyPixelsWithinTheContent) {
  // Down from 0 with H = 600 and h = 400: 50, 100, 150, 200 and it stays at 200.
  Pane p(2, 250, 400);
  for (int expected : {50, 100, 150, 200, 200}) {
    p.flow.OnLButtonDown(0, p.flow.DownButtonRect().CenterPoint());
    EXPECT_EQ(p.flow.GetScrollOffset(), expected);
  }
  // Up from 30 (reached through a shorter window) gives 0.
  Pane q(2, 250, 570);
  q.flow.OnFlowDown();
  ASSERT_EQ(q.flow.GetScrollOffset(), 30);
  q.flow.OnLButtonDown(0, q.flow.UpButtonRect().CenterPoint());
  EXPECT_EQ(q.flow.GetScrollOffset(), 0);
  // A window taller than the content: down keeps 0 and the area below is filled.
  Pane tall(0, 250, 700);
  tall.flow.OnFlowDown();
  EXPECT_EQ(tall.flow.GetScrollOffset(), 0);
  plat::ScopedHeadlessUi ui;
  CRecordingDC dc;
  tall.flow.OnDraw(&dc);
  bool filled = false;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::FillRect))
    filled = filled || (op.color == CFlowCtrl::kBackground && op.pts[0].y == 400);
  EXPECT_TRUE(filled);
}

TEST(FlowCtrl, FramesTheCurrentCommandInTheDarkColourOfItsFamily) {
  plat::ScopedHeadlessUi ui;
  Pane p(0, 250, 400);
  AnsweringMain main(32817);  // box (50, 80)-(170, 115)
  ui->SetMainWindow(&main);
  CRecordingDC dc;
  p.flow.ShowBitmap(&dc);
  const auto pixels = dc.OpsOf(DrawOp::Kind::Pixel);
  ASSERT_FALSE(pixels.empty());
  for (const DrawOp& op : pixels) {
    EXPECT_EQ(op.color, 0x0000BFu);  // group 0's box colour 0x9FDFFF darkened
    const CPoint at = op.pts[0];
    EXPECT_TRUE(at.x >= 50 && at.x <= 170 && at.y >= 80 && at.y <= 115);
    EXPECT_TRUE(at.x <= 52 || at.x >= 167 || at.y <= 82 || at.y >= 112) << at.x << "," << at.y;
  }
  // The band's outer pixels of the right and bottom edges are outside the
  // box's colour (the picture's outline), so the marks stop one short.
  // 3-pixel band of a 120 x 35 box: 2 * 3 * 120 + 2 * 3 * 29 = 894 pixels.
  EXPECT_EQ(pixels.size(), 894u);
  // No answer, or a command without a box: no frame.
  AnsweringMain none(0);
  ui->SetMainWindow(&none);
  CRecordingDC dc2;
  p.flow.ShowBitmap(&dc2);
  EXPECT_TRUE(dc2.OpsOf(DrawOp::Kind::Pixel).empty());
  AnsweringMain other(32802);
  ui->SetMainWindow(&other);
  CRecordingDC dc3;
  p.flow.ShowBitmap(&dc3);
  EXPECT_TRUE(dc3.OpsOf(DrawOp::Kind::Pixel).empty());
}

TEST(FlowPictures, EveryPaneHasItsPicturesForTheThreeGroupsAndBothSearches) {
  // Straight-line search, group 2: stage 1 is 323, stage 3 is 324, stage 4 is 322.
  EXPECT_EQ(flow::PictureId(1, 2, true), 323u);
  EXPECT_EQ(flow::PictureId(3, 2, true), 324u);
  EXPECT_EQ(flow::PictureId(4, 2, true), 322u);
  EXPECT_EQ(flow::PictureId(2, 1, true), flow::PictureId(2, 1, false));
  for (int stage = 0; stage < 5; ++stage)
    for (int g = 0; g < 3; ++g)
      for (bool straight : {false, true}) {
        const UINT id = flow::PictureId(stage, g, straight);
        const flow::PictureKind k = flow::PictureOf(id);
        EXPECT_EQ(k.stage, stage);
        EXPECT_EQ(k.group, g);
        const CBitmap bmp = flow::DrawFlowPicture(id);
        EXPECT_EQ(bmp.Width(), 250);
        EXPECT_EQ(bmp.Height(), flow::PictureHeight(stage));
        for (const flow::PaneItem& it : flow::PaneItems(stage))
          EXPECT_EQ(bmp.GetPixel(it.left, it.top), flow::GroupColour(g)) << id << " " << it.command;
      }
  EXPECT_TRUE(flow::DrawFlowPicture(12345).IsEmpty());
}
