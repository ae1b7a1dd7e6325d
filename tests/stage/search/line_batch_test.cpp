// The batch inputs of the straight-line trial sets (inclinations and shape,
// head settings) and the head coordinate list.
#include <gtest/gtest.h>

#include "platform/core/sheet_helpers.h"
#include "stage/search/line_head_list_dlg.h"
#include "stage/search/line_ikkatu_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "tests/stage/search/search_fixture.h"

namespace {
using BatchD = CStage1_LineKeijouDlg;
using search_test::EndAt;
using search_test::LineEnv;

// Three rows with end points (shapes 0, 1, 2) and one row without.
BatchD* OpenWithRows(LineEnv& r) {
  for (int shape = 0; shape < 3; ++shape) {
    CLineRepeatSet s = EndAt(10 + shape, 5);
    s.m_nLineType = shape;
    r.Set()->m_aryLine.Add(new CLineRepeatSet(s));
  }
  BatchD* dlg = r.OpenLine();
  GridDriver(*dlg, BatchD::IDC_SETS).Type(3, 5, "12");
  return dlg;
}

TEST(LineBatch, InclinationBatchReachesOnlyRowsWithAnEndPoint) {
  struct Case {
    const char *from, *to, *pitch;
    bool assignShape;
    const char *start, *end, *step, *shape;
  };
  const Case cases[] = {
      // Only the end inclination: it becomes every row's start, the end stays.
      {"", "35", "", false, "35.00", "40.00", "5.00", "2直線：頭部複数"},
      {"50", "30", "2", false, "30.00", "50.00", "2.00", "2直線：頭部複数"},
      {"25", "", "", true, "25.00", "40.00", "5.00", "2直線：頭部1点"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << " / " << k.to);
    LineEnv r;
    BatchD* dlg = OpenWithRows(r);
    r.env.desk->ScriptDialog(CStage1_LineIkkatuDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Check(CStage1_LineIkkatuDlg::IDC_NO_SHAPE), 1);
      GridDriver g(d.Dialog(), CStage1_LineIkkatuDlg::IDC_GRID);
      if (*k.from) g.Type(1, 1, k.from);
      if (*k.to) g.Type(3, 1, k.to);
      if (*k.pitch) g.Type(4, 1, k.pitch);
      if (k.assignShape) {
        d.Click(CStage1_LineIkkatuDlg::IDC_NO_SHAPE);
        g.Choose(5, 1, 2);
      }
      d.OK();
    });
    DialogDriver(*dlg).Click(BatchD::IDC_BATCH_SHAPE);
    GridDriver g(*dlg, BatchD::IDC_SETS);
    EXPECT_EQ(g.Text(3, 2), k.start);
    EXPECT_EQ(g.Text(5, 2), k.end);
    EXPECT_EQ(g.Text(6, 2), k.step);
    EXPECT_EQ(g.Text(7, 2), k.shape);
    // The row without an end point keeps what it had.
    EXPECT_EQ(g.Text(3, 5), "12.00");
    EXPECT_EQ(r.Set()->m_aryLine.GetSize(), 3);
    // The choice is remembered for the next opening.
    EXPECT_EQ(r.Set()->m_nChoice[0], k.assignShape ? 1 : 0);
  }
}

TEST(LineBatch, HeadBatchReachesRowsOfEveryShape) {
  for (bool assign : {false, true}) {
    SCOPED_TRACE(assign);
    LineEnv r;
    BatchD* dlg = OpenWithRows(r);
    DialogDriver(*dlg).Click(BatchD::IDC_BATCH_HEAD);
    CStage1_LineHeadIkkatuDlg* head = dlg->GetHeadIkkatuDlg();
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(dlg->IsWindowVisible());
    DialogDriver h(*head);
    EXPECT_EQ(h.Check(CStage1_LineHeadIkkatuDlg::IDC_NO_STRENGTH), 1);
    GridDriver hg(*head, CStage1_LineHeadIkkatuDlg::IDC_GRID);
    hg.Type(1, 1, "21");
    hg.Type(2, 1, "0");
    hg.Type(3, 1, "60");
    hg.Type(6, 1, "25");
    hg.Type(8, 1, "18");
    if (assign) {
      h.Click(CStage1_LineHeadIkkatuDlg::IDC_NO_RANGE);
      hg.Click(5, 1);
    }
    h.OK();
    EXPECT_EQ(dlg->GetHeadIkkatuDlg(), nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    GridDriver g(*dlg, BatchD::IDC_SETS);
    for (long row = 1; row <= 3; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(g.Text(8, row), "21.0000");
      EXPECT_EQ(g.Text(10, row), "60.00");
      // The range comes ordered.
      EXPECT_EQ(g.Text(13, row), "18.000");
      EXPECT_EQ(g.Text(15, row), "25.000");
      EXPECT_EQ(g.Text(12, row), assign ? "1" : "0");
      const CLineRepeatSet* s = r.Set()->m_aryLine.GetSet(static_cast<int>(row - 1));
      EXPECT_DOUBLE_EQ(s->m_dAngle2, 60);
    }
    // Shape 0 keeps its head columns locked.
    EXPECT_TRUE(sheet::GetLock(*g.Grid(), 8, 1));
    EXPECT_EQ(g.Text(8, 5), "");
    EXPECT_EQ(r.Set()->m_nChoice[2], assign ? 1 : 0);
    EXPECT_EQ(r.Set()->m_nChoice[1], 0);
    EXPECT_DOUBLE_EQ(r.Set()->m_DefaultSet.m_dHeadXFrom, 18);
  }
}

TEST(LineBatch, HeadListCancelRestoresTheListExactly) {
  LineEnv r;
  r.Set()->m_HeadList.Add(22, 1.5);
  r.Set()->m_HeadList.Add(26, 0.5);
  BatchD* dlg = r.OpenLine();
  DialogDriver d(*dlg);
  d.Click(BatchD::IDC_HEAD_LIST);
  d.Click(BatchD::IDC_HEAD_INPUT);
  CStage1_LineHeadListDlg* list = dlg->GetHeadListDlg();
  ASSERT_NE(list, nullptr);
  GridDriver g(*list, CStage1_LineHeadListDlg::IDC_GRID);
  EXPECT_EQ(g.Text(1, 2), "26.000");
  // A click with the active row below the last point appends it.
  g.MoveTo(1, 7);
  r.Click(1, 15, 3);
  ASSERT_EQ(r.Set()->m_HeadList.GetSize(), 3);
  EXPECT_EQ(g.Text(1, 3), "15.000");
  // On the ground: y = 5 at x = 15.
  EXPECT_EQ(g.Text(2, 3), "5.000");
  g.SelectBlock(-1, 1, -1, 1);
  DialogDriver(*list).Click(CStage1_LineHeadListDlg::IDC_DELETE);
  EXPECT_EQ(r.Set()->m_HeadList.GetSize(), 2);
  DialogDriver(*list).Cancel();
  EXPECT_EQ(dlg->GetHeadListDlg(), nullptr);
  ASSERT_EQ(r.Set()->m_HeadList.GetSize(), 2);
  EXPECT_DOUBLE_EQ(r.Set()->m_HeadList.GetAt(0)->x, 22);
  EXPECT_DOUBLE_EQ(r.Set()->m_HeadList.GetAt(1)->y, 0.5);
}

TEST(LineBatch, EqualPitchEndPointsOrNothingWithoutPoints) {
  LineEnv r;
  BatchD* dlg = OpenWithRows(r);
  // A fill that yields no points (no pitch) leaves every end point, in
  // overwrite mode too.
  DialogDriver(*dlg).Click(BatchD::IDC_PITCH);
  CStage1_PitchDainyuDlg* pitch = dlg->GetPitchDlg();
  ASSERT_NE(pitch, nullptr);
  EXPECT_FALSE(dlg->IsWindowVisible());
  r.Click(1, 5, 10);
  r.Click(1, 5, 0);
  DialogDriver(*pitch).Click(CStage1_PitchDainyuDlg::IDC_VERTICAL);
  DialogDriver(*pitch).OK();
  EXPECT_EQ(dlg->GetPitchDlg(), nullptr);
  EXPECT_EQ(r.Set()->m_aryLine.GetSize(), 3);
  // A pitch of 5 over 10 m, overwriting: three points from the upper end.
  DialogDriver(*dlg).Click(BatchD::IDC_PITCH);
  DialogDriver pd(*dlg->GetPitchDlg());
  pd.Click(CStage1_PitchDainyuDlg::IDC_VERTICAL);
  pd.Type(CStage1_PitchDainyuDlg::IDC_PITCH, "5");
  pd.OK();
  GridDriver g(*dlg, BatchD::IDC_SETS);
  ASSERT_EQ(r.Set()->m_aryLine.GetSize(), 3);
  EXPECT_EQ(g.Text(1, 1), "5.000");
  EXPECT_EQ(g.Text(1, 4), "");
  EXPECT_EQ(r.Engine(1)->GetLineLastMulti().m_pitch, 5);
  EXPECT_TRUE(dlg->IsWindowVisible());
}

}  // namespace
