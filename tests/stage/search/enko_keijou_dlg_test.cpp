// The circle search range window: the method tabs, the valid range, the
// no-pass strata, picking in the view, OK and Cancel, the copy of the
// previous stage's conditions.
#include <gtest/gtest.h>

#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "platform/core/recording_dc.h"
#include "tests/support/view_fixture.h"
#include "core/stages/stg4_engine.h"
#include "stage/search/search_common.h"
#include "tests/stage/search/search_fixture.h"

namespace {
using search_test::PageOf;
using search_test::RangeEnv;
using D = CStage1_EnkoKeijouDlg;
using P = CStage1_ArcSetPage;

TEST(EnkoKeijouDlg, OpensOnTheTabOfTheEngineKind) {
  struct Case {
    int kind, tab;
  };
  // Kinds 0-5 on the tabs 0, 1, 2, 4, 5, 3; the straight-line kind 6 on tab 0.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 3}, {6, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    RangeEnv r;
    // The kind is set before the window opens, because the tab is chosen from it at that moment. A
    // new RangeEnv for each case keeps one kind from reaching the next.
    r.Engine(1)->SetSelArcSet(k.kind);
    D* dlg = r.Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(DialogDriver(*dlg).Selection(D::IDC_TAB), k.tab);
    // Mouse mode 1 is expected for every kind. In this mode a pick in the view fills the centre
    // mesh; the pass point test below switches to mode 2 first.
    EXPECT_EQ(dlg->GetMouseMode(), 1);
  }
}

// From tab 3 on, the tab number and the kind differ: tab 3 sets kind 5 and tab 4 sets kind 3. Two
// changes are made so that Cancel has to return to the kind of the opening, 1, and not just to the
// one before the last change, 5.
TEST(EnkoKeijouDlg, TabChangeSetsTheKindAtOnceAndCancelRestoresIt) {
  for (bool ok : {false, true}) {
    RangeEnv r;
    r.Engine(1)->SetSelArcSet(1);
    D* dlg = r.Open();
    DialogDriver d(*dlg);
    d.Select(D::IDC_TAB, 3);
    EXPECT_EQ(r.Engine(1)->GetSelArcSet(), 5);
    d.Select(D::IDC_TAB, 4);
    EXPECT_EQ(r.Engine(1)->GetSelArcSet(), 3);
    if (ok) d.OK();
    else d.Cancel();
    // Both ways of closing make the stage give up its window, so dlg must not be used from here
    // on.
    EXPECT_EQ(r.Stage(1)->GetEnkoKeijouDlg(), nullptr);
    EXPECT_EQ(r.Engine(1)->GetSelArcSet(), ok ? 3 : 1);
    // OK marks the project modified, Cancel does not.
    EXPECT_EQ(r.Modified(), ok ? 1 : 0);
  }
}

TEST(EnkoKeijouDlg, ValidRangeIsStoredInOrder) {
  struct Case {
    const char *start, *end;
    double min, max;
  };
  const Case cases[] = {
      {"20", "10", 10, 20},        // swapped when both are set
      {"20", "", 20, NO_VALUE},    // an empty end swaps nothing
      {"", "10", NO_VALUE, 10},
      {"5", "15", 5, 15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.start << " / " << k.end);
    RangeEnv r;
    D* dlg = r.Open();
    GridDriver g(*dlg, D::IDC_LIMIT);
    g.Click(1, 1);  // "考慮" of X on: start and end unlocked
    EXPECT_EQ(g.Text(1, 1), "1");
    // An empty string means the cell is not typed in at all, so the engine keeps NO_VALUE for that
    // side.
    if (*k.start) {
      EXPECT_TRUE(g.Type(2, 1, k.start));
    }
    if (*k.end) {
      EXPECT_TRUE(g.Type(3, 1, k.end));
    }
    // The engine has it as soon as the cell changed.
    EXPECT_EQ(r.Engine(1)->m_Limit.m_dXMin, k.min);
    EXPECT_EQ(r.Engine(1)->m_Limit.m_dXMax, k.max);
    // OK must leave the values as the cell changes stored them. With 20 and 10 typed, the engine
    // already holds 10 and 20 here, and closing neither swaps them back nor loses them.
    DialogDriver(*dlg).OK();
    EXPECT_EQ(r.Engine(1)->m_Limit.m_bUseX, 1);
    EXPECT_EQ(r.Engine(1)->m_Limit.m_dXMin, k.min);
    EXPECT_EQ(r.Engine(1)->m_Limit.m_dXMax, k.max);
  }
}

TEST(EnkoKeijouDlg, UncheckedRowIsLockedAndDeleteKeepsTheChecks) {
  RangeEnv r;
  D* dlg = r.Open();
  GridDriver g(*dlg, D::IDC_LIMIT);
  EXPECT_FALSE(g.Type(2, 2, "3"));  // Y not considered: locked
  g.Click(1, 2);
  EXPECT_TRUE(g.Type(2, 2, "3"));
  // The block takes in the check, the start and the end of the Y row. Delete empties the two
  // values and passes over the check, so the row stays considered and unlocked.
  g.SelectBlock(1, 2, 3, 2);
  g.Key(VK_DELETE);
  EXPECT_EQ(g.Text(1, 2), "1");
  EXPECT_EQ(g.Text(2, 2), "");
  // Emptying the cell reaches the engine at once as NO_VALUE, without OK, in the same way as a
  // typed number does.
  EXPECT_EQ(r.Engine(1)->m_Limit.m_dYMin, NO_VALUE);
}

TEST(EnkoKeijouDlg, NoPassStrataFollowThePolygons) {
  RangeEnv r;
  CUIntArray* flags = r.Engine(1)->GetAryFutuukaSou();
  // Three polygons, one flag: the array grows to three, the new ones off.
  flags->SetSize(1);
  // The one old flag is on, so that a kept flag (1) can be told from an added one (0).
  flags->SetAt(0, 1);
  D* dlg = r.Open();
  // The array has already grown when the window opens, before any OK. This is an ASSERT because
  // the lines below read indexes up to 2.
  ASSERT_EQ(flags->GetSize(), 3);
  EXPECT_EQ(flags->GetAt(1), 0u);
  GridDriver g(*dlg, D::IDC_STRATA);
  EXPECT_EQ(g.Text(1, 1), "1");
  EXPECT_EQ(g.Text(2, 2), "砂礫層");
  // Grid rows count from 1 and flags from 0: the check in row 3 belongs to the flag at index 2.
  // The middle flag stays 0, which shows that only the clicked row changed.
  g.Click(1, 3);
  DialogDriver(*dlg).OK();
  EXPECT_EQ(flags->GetAt(0), 1u);
  EXPECT_EQ(flags->GetAt(1), 0u);
  EXPECT_EQ(flags->GetAt(2), 1u);
}

TEST(EnkoKeijouDlg, FivePolygonsOverThreeFlags) {
  RangeEnv r;
  CShapeArray* strata = r.slope.Strata();
  // Two bands 30 m wide are added to the three polygons of the slope, one on the other: y from -10
  // to -12 for i = 0, then from -12 to -14 for i = 1.
  for (int i = 0; i < 2; ++i)
    strata->Add(slope_test::Polygon({{0, -10 - 2.0 * i}, {30, -10 - 2.0 * i}, {30, -12 - 2.0 * i}, {0, -12 - 2.0 * i}},
                                    slope_test::Soil()));
  CUIntArray* flags = r.Engine(1)->GetAryFutuukaSou();
  flags->SetSize(3);
  for (int i = 0; i < 3; ++i) flags->SetAt(i, 1);
  D* dlg = r.Open();
  ASSERT_EQ(flags->GetSize(), 5);
  EXPECT_EQ(flags->GetAt(3), 0u);
  EXPECT_EQ(flags->GetAt(4), 0u);
  EXPECT_EQ(GridDriver(*dlg, D::IDC_STRATA).Grid()->GetMaxRows(), 5);
}

TEST(EnkoKeijouDlg, WithoutStrataOkLeavesTheFlagsAlone) {
  RangeEnv r;
  // The polygons are taken away before the window opens, so the strata grid has no rows to fill or
  // to read back.
  static_cast<CSpTikei*>(r.Case()->GetShape(SHAPE_PLANNED_GROUND, 0))->SetPolyArray(nullptr);
  CUIntArray* flags = r.Engine(1)->GetAryFutuukaSou();
  // Both flags are on, so an OK that wrote the empty grid back would show itself, either by a size
  // of 0 or by cleared flags.
  flags->SetSize(2);
  flags->SetAt(0, 1);
  flags->SetAt(1, 1);
  D* dlg = r.Open();
  EXPECT_EQ(GridDriver(*dlg, D::IDC_STRATA).Grid()->GetMaxRows(), 0);
  DialogDriver(*dlg).OK();
  ASSERT_EQ(flags->GetSize(), 2);
  EXPECT_EQ(flags->GetAt(0), 1u);
  EXPECT_EQ(flags->GetAt(1), 1u);
}

// The radius follows another rule than the valid range above, where an empty end swaps nothing.
// Here 12 with an empty end is stored as start NO_VALUE and end 12, while an empty start with end
// 8 is already in order and stays.
TEST(EnkoKeijouDlg, RadiusRangeIsOrderedOnOk) {
  struct Case {
    const char *start, *end;
    double radStart, radEnd;
  };
  // An empty end lies below every number: the start moves into the end.
  const Case cases[] = {{"12", "8", 8, 12}, {"12", "", NO_VALUE, 12}, {"", "8", NO_VALUE, 8}, {"8", "12", 8, 12}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.start << " / " << k.end);
    RangeEnv r;
    r.Engine(1)->SetSelArcSet(0);
    D* dlg = r.Open();
    GridDriver g(*PageOf(dlg, 0), P::IDC_RADIUS);
    if (*k.start) g.Type(1, 1, k.start);
    if (*k.end) g.Type(2, 1, k.end);
    // Nothing reaches the set before OK.
    EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_dRadStart, NO_VALUE);
    DialogDriver(*dlg).OK();
    EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_dRadStart, k.radStart);
    EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_dRadEnd, k.radEnd);
  }
}

// A range whose start and end differ gives no circle with a pitch of 0 or
// less: OK says so and the window stays open, in every stage; a pitch of a
// range of one value, or a good pitch, is taken.
TEST(EnkoKeijouDlg, AZeroPitchOfARangeIsRefusedAtOk) {
  // The grid and the row name the pitch cell that a case changes. In the centre grid row 1 is X
  // and row 2 is Y; the radius grid has a single row.
  const struct {
    const char* what;
    int grid;
    long row;
    const char* pitch;
    const char* told;  // null: taken
  } cases[] = {
      {"centre x 0", P::IDC_CENTRE, 1, "0", "中心のX座標のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）"},
      {"centre y -1", P::IDC_CENTRE, 2, "-1", "中心のY座標のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）"},
      {"radius 0", P::IDC_RADIUS, 1, "0", "半径のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）"},
      {"centre x 0.5", P::IDC_CENTRE, 1, "0.5", nullptr},
  };
  for (int stage : {1, 3, 4}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " " << k.what);
      RangeEnv r;
      r.Engine(stage)->SetSelArcSet(0);
      D* dlg = r.Open(stage);
      ASSERT_NE(dlg, nullptr);
      GridDriver centre(*PageOf(dlg, 0), P::IDC_CENTRE);
      GridDriver radius(*PageOf(dlg, 0), P::IDC_RADIUS);
      // Every range first gets 10 to 20 with pitch 1, which is valid. The case then overwrites one
      // pitch, so a refusal can come from that cell alone and its message must name it.
      for (GridDriver* g : {&centre, &radius})
        for (long row = 1; row <= (g == &centre ? 2 : 1); ++row) {
          EXPECT_TRUE(g->Type(1, row, "10"));
          EXPECT_TRUE(g->Type(2, row, "20"));
          EXPECT_TRUE(g->Type(3, row, "1"));
        }
      EXPECT_TRUE((k.grid == P::IDC_CENTRE ? centre : radius).Type(3, k.row, k.pitch));
      // Boxes shown so far are dropped, so that Box(0) is the answer to the OK that follows.
      r.env.ui->ClearShown();
      DialogDriver(*dlg).OK();
      if (k.told) {
        EXPECT_EQ(r.env.Box(0), k.told);
        EXPECT_EQ(r.Stage(stage)->GetEnkoKeijouDlg(), dlg);  // still open
        EXPECT_EQ(r.Modified(), 0);
        // Mended, it is taken.
        EXPECT_TRUE((k.grid == P::IDC_CENTRE ? centre : radius).Type(3, k.row, "2"));
        DialogDriver(*dlg).OK();
      }
      // Both kinds of case meet here: a good pitch closed the window at the first OK, a refused
      // one at the second. The count of 1 below also shows that the refused OK marked nothing.
      EXPECT_EQ(r.Stage(stage)->GetEnkoKeijouDlg(), nullptr);
      EXPECT_EQ(r.Modified(), 1);
    }
  }
}

TEST(EnkoKeijouDlg, CentreGridReachesTheSetWhenTheCellIsLeft) {
  RangeEnv r;
  D* dlg = r.Open();
  GridDriver g(*PageOf(dlg, 0), P::IDC_CENTRE);
  g.Type(1, 1, "30");
  g.Type(2, 1, "10");
  // Going on to the pitch cell leaves the end cell, and that hands the range to the set. It is
  // ordered on the way: 30 and 10 arrive as start 10 and end 30. The radius grid, in contrast,
  // waits for OK.
  g.MoveTo(3, 1);
  const CCenterMesh& m = r.Engine(1)->GetArcSet(0)->m_CenterMesh;
  EXPECT_EQ(m.m_dXStart, 10);
  EXPECT_EQ(m.m_dXEnd, 30);
  // The grid keeps what was typed.
  EXPECT_EQ(g.Text(1, 1), "30.0000");
}

// A view of 100 x 100 pixels over the world (0, 0)-(100, 100).
struct PickView {
  // The context has to be declared before the view: members are initialised in the order of
  // declaration, and the view is made with a pointer to it.
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 100, 100, 0, 100, 100);
};

TEST(EnkoKeijouDlg, PicksFillStartThenEndAndRoundTheCentre) {
  slope_test::SettingsGuard guard;
  CUnitFilter::EnableRoundValue(1);
  RangeEnv r;
  D* dlg = r.Open();
  PickView v;
  CDPoint a(10.123456, 20.987654), b(30.5, 40.25), c(12.0, 22.0);
  r.Stage(1)->OnLButtonDown(&v.view, &a);
  r.Stage(1)->OnLButtonDown(&v.view, &b);
  // This is a reference into the engine's set, so the checks after the third pick see the new
  // values without fetching the mesh again.
  const CCenterMesh& m = r.Engine(1)->GetArcSet(0)->m_CenterMesh;
  EXPECT_DOUBLE_EQ(m.m_dXStart, CUnitFilter::RoundUnit(10.123456, 60));
  EXPECT_DOUBLE_EQ(m.m_dYStart, CUnitFilter::RoundUnit(20.987654, 60));
  EXPECT_NE(m.m_dXStart, 10.123456);  // the mesh digits of the settings (whole metres by default)
  EXPECT_DOUBLE_EQ(m.m_dXEnd, CUnitFilter::RoundUnit(30.5, 60));
  EXPECT_DOUBLE_EQ(m.m_dYEnd, CUnitFilter::RoundUnit(40.25, 60));
  GridDriver g(*PageOf(dlg, 0), P::IDC_CENTRE);
  // The star in the heading marks the column that the next pick fills. After start and end it is
  // back on the start.
  EXPECT_EQ(g.Text(1, 0), "開始 *");
  r.Stage(1)->OnLButtonDown(&v.view, &c);
  // The third pick replaces the start alone. The end still holds the second pick, and the star
  // moves on to the end column.
  EXPECT_DOUBLE_EQ(m.m_dXStart, 12.0);
  EXPECT_DOUBLE_EQ(m.m_dXEnd, CUnitFilter::RoundUnit(30.5, 60));
  EXPECT_EQ(g.Text(2, 0), "終了 *");
}

TEST(EnkoKeijouDlg, ClickOnTheEndColumnMakesTheNextPickGoThere) {
  RangeEnv r;
  D* dlg = r.Open();
  GridDriver g(*PageOf(dlg, 0), P::IDC_CENTRE);
  g.Click(2, 1);
  EXPECT_EQ(g.Text(2, 0), "終了 *");
  EXPECT_EQ(g.Text(1, 0), "開始");
  PickView v;
  CDPoint p(7, 8);
  // The coordinates are whole numbers, so rounding to whole metres would not change them. The pick
  // goes to the end first and leaves the start empty.
  r.Stage(1)->OnLButtonDown(&v.view, &p);
  EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_CenterMesh.m_dXEnd, 7);
  EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_CenterMesh.m_dXStart, NO_VALUE);
}

TEST(EnkoKeijouDlg, PickedPassPointIsRoundedOnlyWhenRoundingIsOn) {
  for (int round : {1, 0}) {
    slope_test::SettingsGuard guard;
    CUnitFilter::EnableRoundValue(round);
    RangeEnv r;
    r.Engine(1)->SetSelArcSet(2);
    D* dlg = r.Open();
    dlg->SetMouseMode(2);
    PickView v;
    CDPoint p(12.34567, 5.43219);
    r.Stage(1)->OnLButtonDown(&v.view, &p);
    // The cast relies on set 2 being a CArcSetPass1, the set that belongs to the kind chosen
    // above.
    const CDPoint& pass = static_cast<CArcSetPass1*>(r.Engine(1)->GetArcSet(2))->m_ptPass;
    if (round) {
      EXPECT_DOUBLE_EQ(pass.x, CUnitFilter::RoundUnit(12.34567, 33));
      EXPECT_DOUBLE_EQ(pass.y, CUnitFilter::RoundUnit(5.43219, 34));
      // Without this check the two comparisons above would also pass if RoundUnit returned its
      // argument unchanged.
      EXPECT_NE(pass.x, 12.34567);
    } else {
      EXPECT_DOUBLE_EQ(pass.x, 12.34567);
      EXPECT_DOUBLE_EQ(pass.y, 5.43219);
    }
  }
}

TEST(EnkoKeijouDlg, MouseInputOffStopsPagePicks) {
  RangeEnv r;
  D* dlg = r.Open();
  // The click switches the mouse input off. The window stays open and the stage still gets the
  // button press, but the start must remain NO_VALUE.
  DialogDriver(*dlg).Click(D::IDC_MOUSE);
  PickView v;
  CDPoint p(10, 20);
  r.Stage(1)->OnLButtonDown(&v.view, &p);
  EXPECT_EQ(r.Engine(1)->GetArcSet(0)->m_CenterMesh.m_dXStart, NO_VALUE);
}

// The band runs from the last picked corner to the cursor, drawn with the
// inverting pen so that drawing it again erases it.
TEST(EnkoKeijouDlg, RubberBandFollowsTheCursor) {
  RangeEnv r;
  r.Open();
  PickView v;
  CDPoint a(10, 10), m1(20, 30), m2(40, 50);
  CStage1* s = r.Stage(1);
  s->OnLButtonDown(&v.view, &a);
  // What the pick itself drew is dropped, so that only the drawing of the two moves is counted.
  v.dc.Clear();
  s->OnMouseMove(&v.view, &m1);
  s->OnMouseMove(&v.view, &m2);
  auto rects = v.dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 3u);  // the first band, its erasure, the second band
  for (const auto& op : rects) EXPECT_EQ(op.rop2, R2_NOTXORPEN);
  // The erasure must repeat the very same corners, since the inverting pen clears only the pixels
  // it drew before.
  EXPECT_EQ(rects[0].pts, rects[1].pts);
  EXPECT_NE(rects[1].pts, rects[2].pts);
  // The second pick erases the band once more and starts a new one there.
  v.dc.Clear();
  s->OnLButtonDown(&v.view, &m2);
  rects = v.dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  v.dc.Clear();
  CDPoint m3(60, 70);
  s->OnMouseMove(&v.view, &m3);
  rects = v.dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // The recorded corners are device pixels, so the second pick is converted before comparing.
  // Either corner may be the fixed one. A single rectangle after this move means no old band was
  // left to erase.
  const CPoint from = v.view.LPtoDP(&m2);
  EXPECT_TRUE(rects[0].pts[0] == from || rects[0].pts[1] == from);
}

TEST(EnkoKeijouDlg, OkSavesEverythingAndCopiesIntoTheBackAnalysisEngine) {
  RangeEnv r;
  D* dlg = r.Open();
  GridDriver centre(*PageOf(dlg, 0), P::IDC_CENTRE);
  centre.Type(1, 1, "5");
  centre.Type(2, 1, "15");
  centre.Type(3, 1, "1");
  GridDriver radius(*PageOf(dlg, 0), P::IDC_RADIUS);
  radius.Type(1, 1, "10");
  radius.Type(2, 1, "20");
  radius.Type(3, 1, "2");
  // The Y row of the centre stays empty and OK still takes it: its start and end do not differ, so
  // its missing pitch is not refused.
  DialogDriver(*dlg).OK();
  EXPECT_EQ(r.Modified(), 1);
  // The back analysis has an engine of its own. Nothing was typed for it, so the values found
  // there can only have come with the OK of stage 1.
  CRepEngine* gyaku = r.Case()->GetStg1RepGyakuEng();
  EXPECT_EQ(gyaku->GetArcSet(0)->m_CenterMesh.m_dXEnd, 15);
  EXPECT_EQ(gyaku->GetArcSet(0)->m_dRadEnd, 20);
  EXPECT_EQ(gyaku->GetArcSet(0)->m_dRadPitch, 2);
}

TEST(EnkoKeijouDlg, CancelPutsEverythingBack) {
  RangeEnv r;
  CRepEngine* e = r.Engine(1);
  // One pass point, a lower limit of 1 and one pass line exist before the opening. Cancel must
  // bring back exactly these, which a plain reset to empty would not do.
  static_cast<CArcSetPass4*>(e->GetArcSet(5))->m_PassPoints.Add(3, 4);
  e->m_Limit.m_dXMin = 1;
  e->m_PassLine.m_Lines.Add(new CShape());
  D* dlg = r.Open();
  GridDriver(*PageOf(dlg, 0), P::IDC_CENTRE).Type(1, 1, "7");
  // Some changes go straight into the engine, past the grids. Cancel must therefore restore the
  // state of the opening rather than take back only what was typed.
  e->GetArcSet(0)->m_Poly.Add(1, 1);
  static_cast<CArcSetPass4*>(e->GetArcSet(5))->m_PassPoints.Add(5, 6);
  GridDriver limit(*dlg, D::IDC_LIMIT);
  limit.Click(1, 1);
  limit.Type(2, 1, "9");
  e->m_PassLine.m_Lines.Add(new CShape());
  e->m_NotLine.m_Lines.Add(new CShape());
  DialogDriver(*dlg).Cancel();
  EXPECT_EQ(e->GetArcSet(0)->m_CenterMesh.m_dXStart, NO_VALUE);
  EXPECT_EQ(e->GetArcSet(0)->m_Poly.GetSize(), 0);
  EXPECT_EQ(static_cast<CArcSetPass4*>(e->GetArcSet(5))->m_PassPoints.GetSize(), 1);
  EXPECT_EQ(e->m_Limit.m_dXMin, 1);
  EXPECT_EQ(e->m_Limit.m_bUseX, 0);
  EXPECT_EQ(e->m_PassLine.GetLineSize(), 1);
  EXPECT_EQ(e->m_NotLine.GetLineSize(), 0);
  EXPECT_EQ(r.Modified(), 0);
}

// Stage 3 takes the conditions of stage 1; Cancel then puts back every part
// of the copy, the secondary tracking and the fill settings included.
TEST(EnkoKeijouDlg, CopyOfThePreviousStageIsUndoneByCancel) {
  RangeEnv r;
  r.Case()->SetKohoType(0);
  CRepEngine* from = r.Engine(1);
  CRepEngine* to = r.Engine(3);
  from->SetSelArcSet(4);
  from->GetArcSet(0)->m_nOuterCount = 3;
  from->GetArcSet(0)->m_CenterMesh.m_dXStart = 2;
  from->GetArcSet(0)->m_CenterMesh.m_dXEnd = 8;
  CMultiPointSet fill;
  fill.m_pitch = 0.5;
  from->SetEnkoMulti(fill);
  from->m_NotLine.m_Lines.Add(new CShape());
  // Cancel has to come first, because both rounds share one environment. After an OK, stage 3
  // would keep the copied values, and the next Cancel could no longer lead back to kind 0 and
  // NO_VALUE.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    D* dlg = r.Open(3);
    ASSERT_NE(dlg, nullptr);
    DialogDriver d(*dlg);
    EXPECT_TRUE(d.Visible(D::IDC_COPY_PREVIOUS));
    EXPECT_FALSE(d.Visible(D::IDC_POINT));
    d.Click(D::IDC_COPY_PREVIOUS);
    // The copy is in the stage 3 engine right after the click, before OK. The window follows it:
    // kind 4 is shown on tab 5.
    EXPECT_EQ(to->GetSelArcSet(), 4);
    EXPECT_EQ(to->GetArcSet(0)->m_nOuterCount, 3);
    EXPECT_EQ(to->GetEnkoMulti().m_pitch, 0.5);
    EXPECT_EQ(d.Selection(D::IDC_TAB), 5);
    if (ok) d.OK();
    else d.Cancel();
    EXPECT_EQ(to->GetSelArcSet(), ok ? 4 : 0);
    EXPECT_EQ(to->GetArcSet(0)->m_nOuterCount, ok ? 3 : 0);
    EXPECT_EQ(to->GetEnkoMulti().m_pitch, ok ? 0.5 : NO_VALUE);
    EXPECT_EQ(to->GetArcSet(0)->m_CenterMesh.m_dXStart, ok ? 2 : NO_VALUE);
    // The second round ends with one line, not two, so the line copied in the cancelled round is
    // really gone.
    EXPECT_EQ(to->m_NotLine.GetLineSize(), ok ? 1 : 0);
  }
}

TEST(EnkoKeijouDlg, StageFourShowsAndStoresTheToe) {
  RangeEnv r;
  r.Case()->SetKohoType(0);
  r.Case()->GetStg4EnginePtr()->SetKatan(1);
  D* dlg = r.Open(4);
  ASSERT_NE(dlg, nullptr);
  CStage1_ArcSetPage* page = PageOf(dlg, 2);
  DialogDriver p(*page);
  EXPECT_TRUE(p.Visible(P::IDC_TOE));
  EXPECT_EQ(p.Check(P::IDC_TOE), 1);
  EXPECT_FALSE(GridDriver(*page, P::IDC_PASS).Type(1, 1, "3"));  // locked while on
  // This click takes the check off again, and after OK the engine holds 0 instead of the 1 it was
  // opened with.
  p.Click(P::IDC_TOE);
  DialogDriver(*dlg).OK();
  EXPECT_EQ(r.Case()->GetStg4EnginePtr()->GetKatan(), 0);
}

TEST(EnkoKeijouDlg, StageOneShowsTheDesignPointsInsteadOfTheCopy) {
  RangeEnv r;
  D* dlg = r.Open();
  DialogDriver d(*dlg);
  EXPECT_FALSE(d.Visible(D::IDC_COPY_PREVIOUS));
  EXPECT_TRUE(d.Visible(D::IDC_POINT));
  d.Click(D::IDC_POINT);
  EXPECT_EQ(r.env.Runs(11398), 1);
  // The search window stays open behind the one the button ran, and it is still the same object.
  EXPECT_EQ(r.Stage(1)->GetEnkoKeijouDlg(), dlg);
}

TEST(EnkoKeijouDlg, OneWindowAtATimeAndAnotherAfterItCloses) {
  RangeEnv r;
  D* first = r.Open();
  // Opening again while the window is open gives the same window back, not a second one.
  EXPECT_EQ(r.Open(), first);
  DialogDriver(*first).OK();
  EXPECT_EQ(r.Stage(1)->GetEnkoKeijouDlg(), nullptr);
  D* second = r.Open();
  ASSERT_NE(second, nullptr);
  DialogDriver(*second).Cancel();
}
}  // namespace
