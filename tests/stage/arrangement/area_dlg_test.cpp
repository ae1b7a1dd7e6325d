// The slope areas (11050, 11415) and their priority dialog (11051), opened
// by the stage command as the view opens them: ends typed or clicked, the
// checks of OK, renumbering, and what the engine holds afterwards.
#include <gtest/gtest.h>

#include "core/stages/hokyo_area.h"
#include "stage/arrangement/area_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using AreaD = CStage2_AreaDlg;
using PriorityD = CStage2_AreaPriorityDlg;

// The stage with the slope-area window open on the straight slope, whose
// ground runs (0,10)-(10,10)-(20,0)-(30,0).
struct AreaRun : ArrangementCase {
  CStageManage manage;
  explicit AreaRun(int kohoType = 0) : ArrangementCase(kohoType) {
    manage.SetCasePtr(c());
    manage.Stage2()->SetKikaku(&catalogue);
  }
  CStage2* stage() { return manage.Stage2(); }
  AreaD* Open() {
    stage()->DoCommand(2);
    return stage()->GetAreaDlg();
  }
  CHokyoArea* Area(int i) { return engine()->GetAreaPtrFromID(i); }
  void Complete(int i, CDPoint top, CDPoint bottom) {
    Area(i)->UpperPt = top;
    Area(i)->LowerPt = bottom;
  }
};

// Two clicks set the upper, then the lower end, and the target row comes
// back to the upper end; with the straight face the slope length is the
// distance (12, 8)-(18, 2): √(36 + 36) = 8.485.
TEST(Stage2Area, ClicksSetUpperThenLowerEnd) {
  AreaRun t;
  AreaD* dlg = t.Open();
  ASSERT_NE(dlg, nullptr);
  DialogDriver d(*dlg);
  GridDriver g(*dlg, AreaD::IDC_ENDS);
  EXPECT_EQ(d.Check(AreaD::IDC_MOUSE), 1);
  EXPECT_EQ(g.Text(0, 0), "ﾏｳｽ可");
  EXPECT_EQ(g.Text(0, 1), "上端 *");
  EXPECT_EQ(g.Text(0, 2), "下端点");
  EXPECT_EQ(t.stage()->OnUseDragScroll(), 0);
  CDPoint upper(12, 8);
  CDPoint lower(18, 2);
  t.stage()->OnLButtonDown(nullptr, &upper);
  EXPECT_EQ(g.Text(1, 1), "12.0000");
  EXPECT_EQ(g.Text(2, 1), "8.0000");
  EXPECT_EQ(g.Text(0, 2), "下端 *");
  EXPECT_EQ(d.Text(AreaD::IDC_NORI_LEN), "");
  t.stage()->OnLButtonDown(nullptr, &lower);
  EXPECT_EQ(g.Text(1, 2), "18.0000");
  EXPECT_EQ(g.Text(0, 1), "上端 *");
  EXPECT_EQ(g.ActiveRow(), 1);
  EXPECT_EQ(d.Text(AreaD::IDC_NORI_LEN), "8.485");
  // Delete on one coordinate empties the slope length.
  g.Click(1, 2);
  g.Key(VK_DELETE);
  EXPECT_EQ(d.Text(AreaD::IDC_NORI_LEN), "");
  EXPECT_EQ(dlg->Area(0).LowerPt.x, NO_VALUE);
  // Mouse input off: clicks change nothing and the view may drag again.
  d.Click(AreaD::IDC_MOUSE);
  EXPECT_EQ(t.stage()->OnUseDragScroll(), 1);
  t.stage()->OnLButtonDown(nullptr, &lower);
  EXPECT_EQ(dlg->Area(0).LowerPt.x, NO_VALUE);
  // The engine keeps its areas until OK.
  EXPECT_EQ(t.Area(0)->UpperPt.x, NO_VALUE);
}

// With automatic ground, a typed X takes its Y from the ground line: at
// x = 12 the face (10,10)-(20,0) is at y = 8.
TEST(Stage2Area, TypedEndWithAutomaticGround) {
  AreaRun t;
  DialogDriver d(*t.Open());
  GridDriver g(d.Dialog(), AreaD::IDC_ENDS);
  d.Click(AreaD::IDC_AUTO_GROUND);
  EXPECT_TRUE(g.Type(1, 1, "12"));
  EXPECT_EQ(g.Text(2, 1), "8.0000");
  d.Click(AreaD::IDC_AUTO_GROUND);
  EXPECT_TRUE(g.Type(1, 2, "18"));
  EXPECT_EQ(g.Text(2, 2), "");
  EXPECT_TRUE(g.Type(2, 2, "2"));
  EXPECT_EQ(d.Text(AreaD::IDC_NORI_LEN), "8.485");
}

// Ends given upside down are stored swapped; OK takes the window down,
// redraws and marks the project modified.
TEST(Stage2Area, OkStoresTheAreasWithTheEndsInOrder) {
  AreaRun t;
  AreaD* dlg = t.Open();
  DialogDriver d(*dlg);
  CDPoint lowFirst(18, 2);
  CDPoint highSecond(12, 8);
  t.stage()->OnLButtonDown(nullptr, &lowFirst);
  t.stage()->OnLButtonDown(nullptr, &highSecond);
  d.Click(AreaD::IDC_LINE_GROUND);
  d.Fill(AreaD::IDC_MEMO, "上段");
  d.Click(AreaD::IDC_OK);
  EXPECT_EQ(t.stage()->GetAreaDlg(), nullptr);
  EXPECT_EQ(t.env.Boxes(), 0u) << t.env.Box(0).str();
  CHokyoArea* a = t.Area(0);
  EXPECT_DOUBLE_EQ(a->UpperPt.y, 8);
  EXPECT_DOUBLE_EQ(a->LowerPt.y, 2);
  EXPECT_EQ(a->LineType, 1);
  EXPECT_EQ(a->Memo, "上段");
  EXPECT_NEAR(a->NoriLength, 8.485, 0.001);
  EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  EXPECT_EQ(t.stage()->OnUseDragScroll(), 1);
}

// What is typed into a range stays with it when another range is chosen
// and comes back with it; OK writes every range.
TEST(Stage2Area, RangesKeepTheirValuesAcrossTheCombo) {
  AreaRun t;
  t.Complete(0, {12, 8}, {14, 6});
  t.Complete(1, {15, 5}, {18, 2});
  DialogDriver d(*t.Open());
  d.Click(AreaD::IDC_JOGAI);
  EXPECT_TRUE(d.Enabled(AreaD::IDC_JOGAI_TOP));
  d.Fill(AreaD::IDC_JOGAI_TOP, "0.5");
  d.Fill(AreaD::IDC_MAX_COUNT, "3");
  d.Click(AreaD::IDC_START3);
  EXPECT_TRUE(d.Enabled(AreaD::IDC_START_VALUE3));
  d.Fill(AreaD::IDC_START_VALUE3, "1.5");
  d.Click(AreaD::IDC_ENCHOU);
  d.Select(AreaD::IDC_RANGE, 1);
  EXPECT_EQ(d.Text(AreaD::IDC_PRIORITY), "2");
  EXPECT_EQ(d.Check(AreaD::IDC_JOGAI), 0);
  EXPECT_FALSE(d.Enabled(AreaD::IDC_JOGAI_TOP));
  EXPECT_EQ(d.Text(AreaD::IDC_MAX_COUNT), "");
  d.Select(AreaD::IDC_RANGE, 0);
  EXPECT_EQ(d.Check(AreaD::IDC_JOGAI), 1);
  EXPECT_EQ(d.Text(AreaD::IDC_JOGAI_TOP), "0.500");
  EXPECT_EQ(d.Check(AreaD::IDC_START3), 1);
  d.Click(AreaD::IDC_OK);
  ASSERT_EQ(t.stage()->GetAreaDlg(), nullptr) << t.env.Box(0).str();
  const CHokyoArea* a = t.Area(0);
  EXPECT_EQ(a->Jogai, 1);
  EXPECT_DOUBLE_EQ(a->JogaiUpper, 0.5);
  EXPECT_EQ(a->MaxCount, 3);
  EXPECT_EQ(a->StartType, 3);
  EXPECT_DOUBLE_EQ(a->StartValue[2], 1.5);
  // A fresh area extends the frame; the click turned it off.
  EXPECT_EQ(a->ExtendFrame, 0);
}

// Enter never closes the window: it moves the focus on from an edit and
// from anywhere else (its IDOK command moves on too; OK is 11152).
TEST(Stage2Area, EnterMovesOn) {
  AreaRun t;
  DialogDriver d(*t.Open());
  d.Focus(AreaD::IDC_MAX_COUNT);
  d.Enter();
  EXPECT_NE(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(AreaD::IDC_MAX_COUNT));
  d.Focus(AreaD::IDC_JOGAI);
  d.Enter();
  EXPECT_NE(t.stage()->GetAreaDlg(), nullptr);
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
}

TEST(Stage2Area, CancelLeavesTheEngine) {
  AreaRun t;
  DialogDriver d(*t.Open());
  CDPoint p(12, 8);
  t.stage()->OnLButtonDown(nullptr, &p);
  d.Cancel();
  EXPECT_EQ(t.stage()->GetAreaDlg(), nullptr);
  EXPECT_EQ(t.Area(0)->UpperPt.x, NO_VALUE);
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(t.env.Sent(WM_COMMAND, ID_REDRAW_CASE));
  // A second command opens a new window; while one is open nothing happens.
  AreaD* again = t.Open();
  ASSERT_NE(again, nullptr);
  t.stage()->DoCommand(2);
  EXPECT_EQ(t.stage()->GetAreaDlg(), again);
}

// Complete ranges must take the priorities from 1 without a gap: ranges 1
// and 3 complete, 2 empty, is refused; renumbering range 3 to priority 2
// (which gives range 2 priority 3) lets OK through.
TEST(Stage2Area, PrioritiesFromOneWithoutGap) {
  AreaRun t;
  t.Complete(0, {12, 8}, {14, 6});
  t.Complete(2, {15, 5}, {18, 2});
  DialogDriver d(*t.Open());
  d.Click(AreaD::IDC_OK);
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "配置のり面の範囲は、優先順位の1番から設定してください。");
  ASSERT_NE(t.stage()->GetAreaDlg(), nullptr);
  t.env.desk->ScriptDialog(PriorityD::IDD, [](DialogDriver& p) {
    GridDriver g(p.Dialog(), PriorityD::IDC_GRID);
    EXPECT_EQ(g.Text(1, 3), "3");
    EXPECT_TRUE(g.Type(1, 3, "2"));
    EXPECT_EQ(g.Text(1, 2), "3");
    p.Click(PriorityD::IDC_OK);
  });
  d.Click(AreaD::IDC_PRIORITY_CHANGE);
  d.Click(AreaD::IDC_OK);
  EXPECT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.stage()->GetAreaDlg(), nullptr);
  EXPECT_EQ(t.Area(1)->Priority, 3);
  EXPECT_EQ(t.Area(2)->Priority, 2);
}

// A start rule 1-4 without its value blocks OK (the last such range is
// shown), even when the range's ends are empty.
TEST(Stage2Area, MissingStartValueShowsTheRange) {
  AreaRun t;
  t.Complete(0, {12, 8}, {14, 6});
  t.Area(1)->StartType = CHokyoArea::START_FIXED_UPPER;
  AreaD* dlg = t.Open();
  DialogDriver d(*dlg);
  d.Click(AreaD::IDC_OK);
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "範囲 2 において、入力されていない値があります。");
  EXPECT_EQ(d.Selection(AreaD::IDC_RANGE), 1);
  EXPECT_EQ(dlg->GetCurrent(), 1);
  EXPECT_EQ(d.Check(AreaD::IDC_START1), 1);
  EXPECT_TRUE(d.Enabled(AreaD::IDC_START_VALUE1));
  EXPECT_FALSE(d.Enabled(AreaD::IDC_START_VALUE2));
  d.Fill(AreaD::IDC_START_VALUE1, "0.5");
  d.Click(AreaD::IDC_OK);
  EXPECT_EQ(t.stage()->GetAreaDlg(), nullptr);
  EXPECT_DOUBLE_EQ(t.Area(1)->StartValue[0], 0.5);
}

// The priority dialog: a number outside 1-10 is refused and reverts, a
// number in use swaps, and Enter takes the priorities as OK does.
TEST(Stage2Area, PriorityDialog) {
  CHokyoArea areas[10];
  for (int i = 0; i < 10; ++i) areas[i].Priority = i + 1;
  areas[4].NoriLength = 6.25;
  cond_test::Env env;
  env.desk->ScriptDialog(PriorityD::IDD, [&](DialogDriver& p) {
    GridDriver g(p.Dialog(), PriorityD::IDC_GRID);
    EXPECT_EQ(g.Text(2, 5), "6.250");
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_TRUE(g.Type(1, 1, "11"));
    EXPECT_EQ(env.Box(0), "1～10の範囲で順位を入力してください。");
    EXPECT_EQ(g.Text(1, 1), "1");
    // 7 typed on the row holding 2: the row holding 7 gets 2.
    EXPECT_TRUE(g.Type(1, 2, "7"));
    EXPECT_EQ(g.Text(1, 2), "7");
    EXPECT_EQ(g.Text(1, 7), "2");
    p.Focus(PriorityD::IDC_OK + 0);
    p.Enter();
    EXPECT_TRUE(p.Ended());
  });
  PriorityD dlg;
  dlg.SetAreas(areas);
  EXPECT_NE(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(areas[1].Priority, 7);
  EXPECT_EQ(areas[6].Priority, 2);
  EXPECT_FALSE(env.Sent(UM_SET_MODIFIED, 1));
}

// Enter outside the push buttons takes the priorities as well (it used to
// end the dialog without them).
TEST(Stage2Area, PriorityEnterInTheGridTakesThePriorities) {
  CHokyoArea areas[10];
  for (int i = 0; i < 10; ++i) areas[i].Priority = i + 1;
  cond_test::Env env;
  env.desk->ScriptDialog(PriorityD::IDD, [](DialogDriver& p) {
    GridDriver g(p.Dialog(), PriorityD::IDC_GRID);
    EXPECT_TRUE(g.Type(1, 1, "3"));
    g.Key(VK_RETURN);
    EXPECT_TRUE(p.Ended());
  });
  PriorityD dlg;
  dlg.SetAreas(areas);
  dlg.DoModal();
  EXPECT_EQ(areas[0].Priority, 3);
  EXPECT_EQ(areas[2].Priority, 1);
}

// "クリア" resets the range to the method's defaults, keeping name and
// priority; the SERAC dialog offers the two fixed-length rules and shows the
// upper exclusion only with rule 2.
TEST(Stage2Area, SeracDialogAndClear) {
  AreaRun t(3);
  AreaD* dlg = t.Open();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetTemplateId(), static_cast<UINT>(CStage2_AreaSeracDlg::IDD));
  DialogDriver d(*dlg);
  EXPECT_FALSE(d.Visible(AreaD::IDC_START0));
  EXPECT_FALSE(d.Visible(AreaD::IDC_START3));
  EXPECT_TRUE(d.Visible(AreaD::IDC_START1));
  d.Click(AreaD::IDC_CLEAR);
  // The SERAC defaults: start rule 2 with 0.6 m, 0.2 m excluded from the top.
  EXPECT_EQ(d.Check(AreaD::IDC_START2), 1);
  EXPECT_EQ(d.Text(AreaD::IDC_START_VALUE2), "0.600");
  EXPECT_TRUE(d.Visible(AreaD::IDC_JOGAI_TOP));
  EXPECT_EQ(d.Text(AreaD::IDC_JOGAI_TOP), "0.200");
  EXPECT_EQ(d.Text(AreaD::IDC_PRIORITY), "1");
  d.Click(AreaD::IDC_START1);
  EXPECT_FALSE(d.Visible(AreaD::IDC_JOGAI_TOP));
  d.Cancel();
}

TEST(Stage2Area, ControlsByMethod) {
  struct Case {
    int type;
    bool exclusion, extension;
  };
  for (const Case& k : {Case{0, true, true}, Case{6, false, false}, Case{10, true, true}, Case{1, true, false}}) {
    SCOPED_TRACE(k.type);
    AreaRun t(k.type);
    DialogDriver d(*t.Open());
    EXPECT_EQ(d.Visible(AreaD::IDC_JOGAI), k.exclusion);
    EXPECT_EQ(d.Visible(AreaD::IDC_MAX_COUNT), k.exclusion);
    EXPECT_EQ(d.Visible(AreaD::IDC_ENCHOU), k.extension);
    d.Cancel();
  }
}

}  // namespace
