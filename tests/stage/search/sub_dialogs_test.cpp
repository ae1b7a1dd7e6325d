// The sub-windows of the circle search range: the centre polygon, the
// pass-point list and the pass and no-pass lines, opened from the range
// window, taking the view's clicks and ending back in it.
#include <gtest/gtest.h>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/recording_dc.h"
#include "platform/core/popup_menu.h"
#include "stage/search/hokyozai_dainyu_dlg.h"
#include "stage/search/kisei_ryouiki_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/search_common.h"
#include "stage/search/tuuka_sen_dlg.h"
#include "stage/search/tuukaten_itiran_dlg.h"
#include "tests/stage/search/search_fixture.h"
#include "tests/support/view_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using search_test::PageOf;
using search_test::RangeEnv;
using D = CStage1_EnkoKeijouDlg;
using P = CStage1_ArcSetPage;
using K = CStage1_KiseiRyouikiDlg;
using T = CStage1_TuukatenItiranDlg;
using L = CStage1_TuukaSenDlg;

void Click(CStage1* stage, double x, double y) {
  CDPoint p(x, y);
  stage->OnLButtonDown(nullptr, &p);
}

TEST(KiseiRyouikiDlg, PicksAppendBelowTheLastVertexAndReplaceOnOne) {
  RangeEnv r;
  CArcSetRadius* set = r.Engine(1)->GetArcSet(0);
  set->m_Poly.Add(0, 0);
  set->m_Poly.Add(10, 0);
  D* dlg = r.Open();
  DialogDriver(*dlg).Click(D::IDC_MOUSE);  // mouse input off
  DialogDriver(*PageOf(dlg, 0)).Click(P::IDC_USE_POLY);
  DialogDriver(*PageOf(dlg, 0)).Click(P::IDC_POLY);
  K* k = dlg->GetKiseiDlg();
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(dlg->IsWindowVisible());
  // Clicks reach the polygon even with the range window's mouse input off.
  GridDriver g(*k, K::IDC_GRID);
  g.MoveTo(1, 3);
  Click(r.Stage(1), 10, 10);  // row 3 below the two vertices: appended
  ASSERT_EQ(set->m_Poly.GetSize(), 3);
  EXPECT_EQ(g.ActiveRow(), 4);
  g.MoveTo(1, 1);
  Click(r.Stage(1), 1, 1);  // on vertex 1: replaced
  ASSERT_EQ(set->m_Poly.GetSize(), 3);
  EXPECT_EQ(set->m_Poly.GetAt(0)->x, 1);
  EXPECT_EQ(g.ActiveRow(), 2);
  // A row with x alone is no vertex; its y makes it one, in row order.
  g.Type(1, 5, "3");
  EXPECT_EQ(set->m_Poly.GetSize(), 3);
  g.Type(2, 5, "4");
  ASSERT_EQ(set->m_Poly.GetSize(), 4);
  EXPECT_EQ(set->m_Poly.GetAt(3)->y, 4);
  DialogDriver(*k).OK();
  EXPECT_EQ(dlg->GetKiseiDlg(), nullptr);
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_EQ(set->m_Poly.GetSize(), 4);
  // The range window's Cancel puts back the polygon of its opening.
  DialogDriver(*dlg).Cancel();
  EXPECT_EQ(set->m_Poly.GetSize(), 2);
  EXPECT_EQ(set->m_bUsePoly, 0);
}

TEST(KiseiRyouikiDlg, CancelAndClearAll) {
  RangeEnv r;
  CArcSetRadius* set = r.Engine(1)->GetArcSet(0);
  set->m_Poly.Add(0, 0);
  D* dlg = r.Open();
  dlg->SendMessage(search::UM_OPEN_KISEI_DLG, 0, 0);
  K* k = dlg->GetKiseiDlg();
  ASSERT_NE(k, nullptr);
  // Escape does not close it; only its Cancel button does.
  GridDriver(*k, K::IDC_GRID).Key(VK_ESCAPE);
  EXPECT_EQ(dlg->GetKiseiDlg(), k);
  DialogDriver(*k).Click(K::IDC_CLEAR);
  EXPECT_EQ(set->m_Poly.GetSize(), 0);
  DialogDriver(*k).Cancel();
  EXPECT_EQ(set->m_Poly.GetSize(), 1);
  dlg->SendMessage(search::UM_OPEN_KISEI_DLG, 0, 0);
  DialogDriver(*dlg->GetKiseiDlg()).Click(K::IDC_CLEAR);
  DialogDriver(*dlg->GetKiseiDlg()).OK();
  EXPECT_EQ(set->m_Poly.GetSize(), 0);
  DialogDriver(*dlg).OK();
}

struct ListEnv : RangeEnv {
  D* dlg = nullptr;
  T* list = nullptr;
  CShape* Points() { return &static_cast<CArcSetPass4*>(Engine(stage)->GetArcSet(5))->m_PassPoints; }
  int stage = 1;
  explicit ListEnv(int s = 1) : stage(s) {
    Case()->SetKohoType(0);
    Engine(stage)->SetSelArcSet(5);
    dlg = Open(stage);
    DialogDriver(*PageOf(dlg, 5)).Click(P::IDC_LIST);
    list = dlg->GetTuukatenDlg();
  }
};

TEST(TuukatenItiranDlg, PickAppendsAndMarksTheNextRow) {
  ListEnv e;
  ASSERT_NE(e.list, nullptr);
  e.Points()->Add(1, 2);
  e.Points()->Add(3, 4);
  // The list was empty when the window opened: the points are typed in.
  GridDriver g(*e.list, T::IDC_GRID);
  g.Type(1, 1, "1");
  g.Type(2, 1, "2");
  g.Type(1, 2, "3");
  g.Type(2, 2, "4");
  ASSERT_EQ(e.Points()->GetSize(), 2);
  g.MoveTo(1, 3);
  EXPECT_EQ(e.Case()->m_tmpPoint, &e.list->GetMarkPoint());
  Click(e.Stage(1), 5, 6);
  ASSERT_EQ(e.Points()->GetSize(), 3);
  EXPECT_EQ(e.Points()->GetAt(2)->x, 5);
  EXPECT_EQ(g.ActiveRow(), 4);
  EXPECT_FALSE(e.list->GetMarkPoint().IsValidPoint());  // row 4 is empty
  // Stage 1 has no member fill.
  EXPECT_FALSE(DialogDriver(*e.list).Visible(T::IDC_MEMBERS));
  DialogDriver(*e.list).OK();
  EXPECT_EQ(e.Case()->m_tmpPoint, nullptr);
  EXPECT_EQ(e.Points()->GetSize(), 3);
}

TEST(TuukatenItiranDlg, InsertedRowsLeaveTheListAndCancelRestoresIt) {
  ListEnv e;
  GridDriver g(*e.list, T::IDC_GRID);
  for (int i = 0; i < 3; ++i) {
    g.Type(1, i + 1, std::to_string(i).c_str());
    g.Type(2, i + 1, std::to_string(i * 2).c_str());
  }
  g.MoveTo(1, 2);
  DialogDriver(*e.list).Click(T::IDC_INSERT);
  EXPECT_EQ(g.Text(1, 2), "");
  ASSERT_EQ(e.Points()->GetSize(), 3);
  DialogDriver(*e.list).Cancel();
  EXPECT_EQ(e.Points()->GetSize(), 0);
  EXPECT_EQ(e.Case()->m_tmpPoint, nullptr);
}

TEST(TuukatenItiranDlg, PitchFillWritesFromTheHighestOrLeavesTheList) {
  ListEnv e;
  GridDriver g(*e.list, T::IDC_GRID);
  g.Type(1, 1, "9");
  g.Type(2, 1, "9");
  // A pitch fill without a pitch: the list stays, in overwrite mode too.
  DialogDriver(*e.list).Click(T::IDC_PITCH);
  CStage1_PitchDainyuDlg* pitch = e.list->GetPitchDlg();
  ASSERT_NE(pitch, nullptr);
  EXPECT_FALSE(e.list->IsWindowVisible());
  EXPECT_FALSE(DialogDriver(*e.list).Enabled(IDOK));
  // View clicks go to the pitch window: upper, then lower end.
  Click(e.Stage(1), 5, 10);
  Click(e.Stage(1), 5, 0);
  DialogDriver(*pitch).Click(CStage1_PitchDainyuDlg::IDC_VERTICAL);
  DialogDriver(*pitch).OK();
  EXPECT_EQ(e.list->GetPitchDlg(), nullptr);
  ASSERT_EQ(e.Points()->GetSize(), 1);
  EXPECT_EQ(e.Points()->GetAt(0)->x, 9);
  // With a pitch of 5, appended after the last row, highest first.
  DialogDriver(*e.list).Click(T::IDC_PITCH);
  pitch = e.list->GetPitchDlg();
  DialogDriver pd(*pitch);
  pd.Click(CStage1_PitchDainyuDlg::IDC_VERTICAL);
  pd.Type(CStage1_PitchDainyuDlg::IDC_PITCH, "5");
  pd.Click(CStage1_PitchDainyuDlg::IDC_APPEND);
  pd.OK();
  ASSERT_EQ(e.Points()->GetSize(), 4);
  EXPECT_EQ(e.Points()->GetAt(1)->y, 10);
  EXPECT_EQ(e.Points()->GetAt(2)->y, 5);
  EXPECT_EQ(e.Points()->GetAt(3)->y, 0);
  EXPECT_EQ(e.Engine(1)->GetEnkoMulti().m_pitch, 5);
  EXPECT_TRUE(DialogDriver(*e.list).Enabled(IDOK));
}

TEST(TuukatenItiranDlg, FineFillsGrowTheGridAndPastedTextIsNoPoint) {
  ListEnv e;
  GridDriver g(*e.list, T::IDC_GRID);
  // Text that is no number is refused cell by cell: its row is no point.
  g.MoveTo(1, 1);
  g.Paste("abc\t5\n1\t2\n");
  ASSERT_EQ(e.Points()->GetSize(), 1);
  EXPECT_EQ(e.Points()->GetAt(0)->y, 2);
  // 10 m at a pitch of 0.01: 1001 points, more than the grid's rows.
  DialogDriver(*e.list).Click(T::IDC_PITCH);
  Click(e.Stage(1), 5, 10);
  Click(e.Stage(1), 5, 0);
  DialogDriver pd(*e.list->GetPitchDlg());
  pd.Click(CStage1_PitchDainyuDlg::IDC_VERTICAL);
  pd.Type(CStage1_PitchDainyuDlg::IDC_PITCH, "0.01");
  pd.OK();
  ASSERT_EQ(e.Points()->GetSize(), 1001);
  EXPECT_EQ(e.Points()->GetAt(0)->y, 10);
  EXPECT_EQ(e.Points()->GetAt(1000)->y, 0);
}

TEST(TuukatenItiranDlg, MemberFillInStageThree) {
  ListEnv e(3);
  ASSERT_NE(e.list, nullptr);
  EXPECT_TRUE(DialogDriver(*e.list).Visible(T::IDC_MEMBERS));
  // No arrangement: the dialog runs and nothing changes.
  e.env.desk->ScriptDialog(CStage1_HokyozaiDainyuDlg::IDD, [](DialogDriver& d) {
    d.Click(CStage1_HokyozaiDainyuDlg::IDC_BY_HEIGHT);
    d.Type(CStage1_HokyozaiDainyuDlg::IDC_H, "1");
    d.OK();
  });
  DialogDriver(*e.list).Click(T::IDC_MEMBERS);
  EXPECT_EQ(e.env.Runs(CStage1_HokyozaiDainyuDlg::IDD), 1);
  EXPECT_EQ(e.Points()->GetSize(), 0);
  EXPECT_EQ(e.Engine(3)->GetEnkoMulti().m_heightH, NO_VALUE);
}

// The member fill takes the arrangement decided when it is pressed: one
// decided after the window opened, then one decided again (the first
// deleted). Members on the face y = 20 - x, the points 1 m below their heads.
TEST(TuukatenItiranDlg, MemberFillTakesTheArrangementDecidedWhenPressed) {
  ListEnv e(3);
  ASSERT_NE(e.list, nullptr);
  auto decide = [&](double headX) {
    auto* pattern = new CHokyoPattern;
    auto* row = new CHokyozai;
    row->SetTopBottom(CDPoint(headX, 20 - headX), CDPoint(headX + 6, 18 - headX));
    pattern->Add(row);
    e.Case()->SetHkPattern(pattern, true);
  };
  auto fill = [&] {
    e.env.desk->ScriptDialog(CStage1_HokyozaiDainyuDlg::IDD, [](DialogDriver& d) {
      d.Click(CStage1_HokyozaiDainyuDlg::IDC_BY_HEIGHT);
      d.Type(CStage1_HokyozaiDainyuDlg::IDC_H, "1");
      d.OK();
    });
    DialogDriver(*e.list).Click(T::IDC_MEMBERS);
  };
  for (const double headX : {15.0, 12.0}) {
    SCOPED_TRACE(headX);
    decide(headX);
    fill();
    ASSERT_EQ(e.Points()->GetSize(), 1);
    EXPECT_NEAR(e.Points()->GetAt(0)->y, 20 - headX - 1, 1e-9);
    EXPECT_NEAR(e.Points()->GetAt(0)->x, headX + 1, 1e-9);
  }
  DialogDriver(*e.list).Cancel();
}

struct LineEnv : RangeEnv {
  D* dlg = nullptr;
  L* lines = nullptr;
  explicit LineEnv(int noPass) {
    dlg = Open();
    DialogDriver(*dlg).Click(noPass ? D::IDC_NOPASS_LINES : D::IDC_PASS_LINES);
    lines = dlg->GetTuukaSenDlg();
  }
};

TEST(TuukaSenDlg, EmptySetLocksTheGridUntilALineIsAdded) {
  LineEnv e(1);
  ASSERT_NE(e.lines, nullptr);
  DialogDriver d(*e.lines);
  EXPECT_EQ(e.lines->GetWindowText(), "不通過線");
  EXPECT_FALSE(d.Visible(L::IDC_ALL));
  EXPECT_TRUE(d.Visible(L::IDC_NO_PASS_NOTE));
  EXPECT_FALSE(d.Enabled(L::IDC_GRID));
  EXPECT_EQ(e.lines->GetShownLine(), -1);
  d.Click(L::IDC_ADD);
  EXPECT_TRUE(d.Enabled(L::IDC_GRID));
  EXPECT_EQ(d.Text(L::IDC_LINE), "1");
  Click(e.Stage(1), 1, 2);
  Click(e.Stage(1), 3, 4);
  CArcNotLine& set = e.Engine(1)->m_NotLine;
  ASSERT_EQ(set.GetLineSize(), 1);
  EXPECT_EQ(set.m_Lines.GetAt(0)->GetSize(), 2);
  set.m_nAllMode = 1;
  d.OK();
  // No-pass lines keep the all-lines flag off; the count text follows.
  EXPECT_EQ(set.m_nAllMode, 0);
  EXPECT_EQ(DialogDriver(*e.dlg).Text(D::IDC_NOPASS_COUNT), " 1本");
  EXPECT_EQ(e.Case()->m_tmpPoint, nullptr);
}

TEST(TuukaSenDlg, DeletingTheLastOfThreeSelectsTheNewLast) {
  RangeEnv r;
  CArcNotLine& set = r.Engine(1)->m_PassLine;
  for (int i = 0; i < 3; ++i) {
    auto* line = new CShape;
    line->Add(i, 0);
    line->Add(i, 10);
    set.m_Lines.Add(line);
  }
  D* dlg = r.Open();
  DialogDriver(*dlg).Click(D::IDC_PASS_LINES);
  L* lines = dlg->GetTuukaSenDlg();
  DialogDriver d(*lines);
  EXPECT_EQ(lines->GetShownLine(), 2);
  EXPECT_EQ(d.Check(L::IDC_ALL), 0);
  r.env.ui->ScriptAnswers({IDOK});
  d.Click(L::IDC_DELETE);
  EXPECT_EQ(r.env.Box(0), "この通過線を削除していいですか？");
  ASSERT_EQ(set.GetLineSize(), 2);
  EXPECT_EQ(lines->GetShownLine(), 1);
  EXPECT_EQ(d.Selection(L::IDC_LINE), 1);
  // Cancel on the question keeps the line.
  r.env.ui->ScriptAnswers({IDCANCEL});
  d.Click(L::IDC_DELETE);
  EXPECT_EQ(set.GetLineSize(), 2);
  r.env.ui->ScriptAnswers({IDOK, IDOK});
  d.Click(L::IDC_DELETE);
  d.Click(L::IDC_DELETE);
  EXPECT_EQ(set.GetLineSize(), 0);
  EXPECT_FALSE(d.Enabled(L::IDC_GRID));
  EXPECT_EQ(GridDriver(*lines, L::IDC_GRID).Text(1, 1), "");
  // Cancel restores the set exactly as it was.
  d.Cancel();
  ASSERT_EQ(set.GetLineSize(), 3);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(set.m_Lines.GetAt(i)->GetSize(), 2);
    EXPECT_EQ(set.m_Lines.GetAt(i)->GetAt(1)->x, i);
    EXPECT_EQ(set.m_Lines.GetAt(i)->GetAt(1)->y, 10);
  }
  EXPECT_EQ(DialogDriver(*dlg).Text(D::IDC_PASS_COUNT), " 3本");
}

TEST(TuukaSenDlg, PassLinesKeepTheAllLinesFlag) {
  LineEnv e(0);
  DialogDriver d(*e.lines);
  EXPECT_EQ(e.lines->GetWindowText(), "通過線");
  d.Click(L::IDC_ADD);
  d.Click(L::IDC_ALL);
  d.OK();
  EXPECT_EQ(e.Engine(1)->m_PassLine.m_nAllMode, 1);
}

// While a line is edited the view draws the segments from the neighbours of
// the current row to the cursor with the inverting pen.
TEST(TuukaSenDlg, NeighboursRubberBandToTheCursor) {
  LineEnv e(0);
  DialogDriver(*e.lines).Click(L::IDC_ADD);
  Click(e.Stage(1), 10, 10);
  Click(e.Stage(1), 20, 10);
  GridDriver g(*e.lines, L::IDC_GRID);
  g.MoveTo(1, 2);  // the row of (20, 10): its neighbour above is (10, 10)
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 100, 100, 0, 100, 100);
  CDPoint m1(30, 30), m2(40, 40);
  e.Stage(1)->OnMouseMove(&view, &m1);
  e.Stage(1)->OnMouseMove(&view, &m2);
  auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 3u);  // to m1, erased, to m2
  for (const auto& op : lines) EXPECT_EQ(op.rop2, R2_NOTXORPEN);
  CDPoint neighbour(10, 10);
  EXPECT_EQ(lines[0].pts[0], view.LPtoDP(&neighbour));
  EXPECT_EQ(lines[0].pts, lines[1].pts);
  EXPECT_EQ(lines[2].pts[1], view.LPtoDP(&m2));
}
}  // namespace

namespace {
// A range window deleted while a sub-window is open takes the sub-window
// with it, and the case keeps no mark pointing into either.
TEST(SearchSubWindows, DeletedWithTheRangeWindowLeaveNoMarks) {
  for (bool lines : {false, true}) {
    ListEnv e;
    if (lines) {
      DialogDriver(*e.list).Cancel();
      DialogDriver(*e.dlg).Click(D::IDC_PASS_LINES);
      DialogDriver(*e.dlg->GetTuukaSenDlg()).Click(L::IDC_ADD);
    }
    EXPECT_NE(e.Case()->m_tmpPoint, nullptr);
    e.Stage(1)->ResetEnkoKeijouDlgHandle();
    // The next opening deletes the window kept since.
    ASSERT_NE(e.Open(), nullptr);
    EXPECT_EQ(e.Case()->m_tmpPoint, nullptr);
  }
}
}  // namespace

}  // namespace TALUSK_UNITY_ID
