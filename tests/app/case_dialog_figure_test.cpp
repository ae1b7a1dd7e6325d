// The drawings of the case dialogs: each frame draws the case its list or its
// table has selected, fitted inside the frame.
#include <vector>

#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/recording_dc.h"
#include "tests/app/app_fixture.h"

namespace {

std::vector<DrawOp> Drawn(CDialog& dlg, int id) {
  CRecordingDC dc;
  dlg.DrawControl(*dlg.Item<CControl>(id), &dc);
  return dc.Ops();
}

bool SameOps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].kind != b[i].kind || a[i].pts != b[i].pts || a[i].text != b[i].text) return false;
  return true;
}

// The frame first (black pen, white brush, the control's client rectangle),
// then the section's shapes (polylines) inside the frame less the margins:
// the case's drawing area is fitted into it. (Single lines such as the
// water line's extension may run on to the clipped edge.)
void ExpectFramedAndFitted(CDialog& dlg, int id, const std::vector<DrawOp>& ops, int marginX, int marginY) {
  CRect rc;
  dlg.GetDlgItem(id)->GetClientRect(&rc);
  ASSERT_GT(ops.size(), 10u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::Rectangle);
  EXPECT_EQ(ops[0].pts, (std::vector<CPoint>{rc.TopLeft(), rc.BottomRight()}));
  EXPECT_EQ(ops[0].pen.color, RGB(0, 0, 0));
  EXPECT_EQ(ops[0].brush.color, RGB(255, 255, 255));
  int lines = 0;
  for (const DrawOp& op : ops) {
    if (op.kind != DrawOp::Kind::Polyline) continue;
    for (const CPoint& p : op.pts) {
      EXPECT_GE(p.x, marginX - 1);
      EXPECT_LE(p.x, rc.Width() - marginX + 1);
      EXPECT_GE(p.y, marginY - 1);
      EXPECT_LE(p.y, rc.Height() - marginY + 1);
    }
    ++lines;
  }
  EXPECT_GT(lines, 0);
}

class CaseDialogFigure : public apptest::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
    ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
    app_->GetCaseArray().SetActiveCaseId(0);
    ASSERT_FALSE(app_->GetCaseArray().GetCase(0)->IsEmptyCase());
    ASSERT_TRUE(app_->GetCaseArray().GetCase(2)->IsEmptyCase());
  }
};

TEST_F(CaseDialogFigure, CopyDialogDrawsTheSourceAndTheDestination) {
  using D = CCaseCopyDlg;
  desktop_->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    CDialog& dlg = d.Dialog();
    // Source: slot 0 (the active case); destination: slot 0 as well at first.
    const auto source = Drawn(dlg, D::IDC_SRC_DRAW);
    ExpectFramedAndFitted(dlg, D::IDC_SRC_DRAW, source, 20, 20);
    EXPECT_TRUE(SameOps(Drawn(dlg, D::IDC_DST_DRAW), source));
    // An empty slot as destination: its own (different) drawing, redrawn.
    const int before = dlg.GetDlgItem(D::IDC_DST_DRAW)->Invalidations();
    d.Select(D::IDC_DST_LIST, 2);
    EXPECT_GT(dlg.GetDlgItem(D::IDC_DST_DRAW)->Invalidations(), before);
    const auto empty = Drawn(dlg, D::IDC_DST_DRAW);
    EXPECT_FALSE(SameOps(empty, source));
    EXPECT_TRUE(SameOps(Drawn(dlg, D::IDC_SRC_DRAW), source));
    // After the copy the destination shows the copied case.
    d.Click(D::IDC_COPY);
    EXPECT_TRUE(SameOps(Drawn(dlg, D::IDC_DST_DRAW), source));
    d.Cancel();
  });
  ShowCaseCopyDlg(*app_);
}

TEST_F(CaseDialogFigure, MoveDialogDrawsTheCaseOfTheActiveRow) {
  using D = CCaseReplacementDlg;
  desktop_->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    CDialog& dlg = d.Dialog();
    GridDriver g(dlg, D::IDC_GRID);
    const auto first = Drawn(dlg, D::IDC_DRAW);
    ExpectFramedAndFitted(dlg, D::IDC_DRAW, first, 20, 25);
    // The case travels with its row: the same drawing one row down.
    d.Click(D::IDC_DOWN);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_TRUE(SameOps(Drawn(dlg, D::IDC_DRAW), first));
    // Another row: another case, and the frame is redrawn.
    const int before = dlg.GetDlgItem(D::IDC_DRAW)->Invalidations();
    ASSERT_TRUE(g.MoveTo(1, 1));
    EXPECT_GT(dlg.GetDlgItem(D::IDC_DRAW)->Invalidations(), before);
    EXPECT_FALSE(SameOps(Drawn(dlg, D::IDC_DRAW), first));
    d.Cancel();
  });
  bool copy = false;
  ShowCaseMoveDlg(*app_, &copy);
}

}  // namespace
