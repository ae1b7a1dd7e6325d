// The straight-line search range window: the trial-set rows and what they
// store, OK and Cancel, the stage-4 single set, picking in the view, the
// clipboard text and the copy of the previous stage's conditions.
#include <gtest/gtest.h>

#include "core/stability/arc_set_line.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/clipboard.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/line_keijou_dlg.h"
#include "stage/search/tuuka_sen_dlg.h"
#include "tests/stage/search/search_fixture.h"

namespace {
using LineD = CStage1_LineKeijouDlg;
using search_test::LineEnv;
using search_test::EndAt;

TEST(LineKeijouDlg, OpensForAStraightLineCaseAndShowsTheTrialSets) {
  LineEnv r;
  r.Set()->m_aryLine.Add(new CLineRepeatSet(EndAt(12, 8)));
  LineD* dlg = r.OpenLine();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(r.Stage(1)->GetEnkoKeijouDlg(), nullptr);
  GridDriver g(*dlg, LineD::IDC_SETS);
  EXPECT_EQ(g.Grid()->GetMaxRows(), LineD::kRows);
  EXPECT_EQ(g.Text(1, 1), "12.000");
  EXPECT_EQ(g.Text(3, 1), "20.00");
  EXPECT_EQ(g.Text(5, 1), "40.00");
  EXPECT_EQ(g.Text(7, 1), "直線");
  // The strength of a row shows the strata's values by default.
  EXPECT_EQ(sheet::GetButtonTextStr(*g.Grid(), 11, 1), "地層値");
  EXPECT_EQ(dlg->GetDlgItem(LineD::IDC_COPY)->GetToolTipText(), "結果をクリップボードへコピー");
  // A second command while it is open opens nothing more.
  r.Open(1);
  EXPECT_EQ(r.Stage(1)->GetLineKeijouDlg(), dlg);
}

// The window only grows taller: the trial-set grid takes the height and the
// buttons keep to the bottom edge.
TEST(LineKeijouDlg, TheTrialSetsFollowTheBorderTheUserDrags) {
  LineEnv r;
  LineD* dlg = r.OpenLine();
  ASSERT_NE(dlg, nullptr);
  DialogDriver d(*dlg);
  auto rectOf = [&](int id) {
    CRect rc;
    dlg->GetDlgItem(id)->GetWindowRect(&rc);
    return rc;
  };
  CRect win;
  dlg->GetWindowRect(&win);
  const CRect sets = rectOf(LineD::IDC_SETS), ok = rectOf(IDOK), mouse = rectOf(LineD::IDC_MOUSE);
  EXPECT_EQ(d.Resize(win.Width() + 50, win.Height() + 90), CSize(win.Width(), win.Height() + 90));
  EXPECT_EQ(rectOf(LineD::IDC_SETS).Size(), CSize(sets.Width(), sets.Height() + 90));
  EXPECT_EQ(rectOf(IDOK).TopLeft(), CPoint(ok.left, ok.top + 90));
  EXPECT_EQ(rectOf(LineD::IDC_MOUSE).TopLeft(), CPoint(mouse.left, mouse.top + 90));
  EXPECT_EQ(d.Resize(10, 10), CSize(win.Width(), win.Height()));
}

// Inclinations from 20° to 40° give no line with a pitch of 0 (the grid
// takes no negative one): OK says which row and the window stays open; one
// inclination needs no pitch.
TEST(LineKeijouDlg, AZeroPitchOfARangeOfInclinationsIsRefusedAtOk) {
  const struct {
    const char* to;
    const char* pitch;
    bool refused;
  } cases[] = {{"40", "0", true}, {"20", "0", false}, {"40", "5", false}};
  for (int stage : {1, 3, 4}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << " to " << k.to << " pitch " << k.pitch);
      LineEnv r;
      LineD* dlg = r.OpenLine(stage);
      ASSERT_NE(dlg, nullptr);
      GridDriver g(*dlg, LineD::IDC_SETS);
      EXPECT_TRUE(g.Type(1, 2, "15"));
      EXPECT_TRUE(g.Type(2, 2, "5"));
      EXPECT_TRUE(g.Type(3, 2, "20"));
      EXPECT_TRUE(g.Type(5, 2, k.to));
      EXPECT_TRUE(g.Type(6, 2, k.pitch));
      r.env.ui->ClearShown();
      DialogDriver(*dlg).OK();
      EXPECT_EQ(r.Stage(stage)->GetLineKeijouDlg() != nullptr, k.refused);
      EXPECT_EQ(r.env.Box(0), k.refused ? "2行目の傾斜角のピッチには 0 より大きい値を入力してください。\n（開始と終了が異なる範囲です）"
                                        : "(none)");
      EXPECT_EQ(r.Modified(), k.refused ? 0 : 1);
    }
  }
}

TEST(LineKeijouDlg, RowsAreStoredWithOrderedInclinationsAndWithoutRowsMissingTheEnd) {
  struct Case {
    const char *from, *to;
    double start, end;
  };
  const Case cases[] = {
      {"30", "", 30, NO_VALUE},    // one inclination: the start, no end
      {"", "25", 25, NO_VALUE},    // the end alone becomes the start
      {"45", "15", 15, 45},        // reversed: ordered
      {"10", "50", 10, 50},
      {"abc", "50", 50, NO_VALUE}, // text is no number
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << " / " << k.to);
    LineEnv r;
    LineD* dlg = r.OpenLine();
    GridDriver g(*dlg, LineD::IDC_SETS);
    // Row 1 has no end point: it is dropped; row 2 holds the trial set.
    g.Type(3, 1, "10");
    g.Type(1, 2, "15");
    g.Type(2, 2, "5");
    if (*k.from) g.Type(3, 2, k.from);
    if (*k.to) g.Type(5, 2, k.to);
    dlg->StoreLineArray();
    ASSERT_EQ(r.Set()->m_aryLine.GetSize(), 1);
    const CLineRepeatSet* s = r.Set()->m_aryLine.GetSet(0);
    EXPECT_DOUBLE_EQ(s->m_ptLast.x, 15);
    EXPECT_DOUBLE_EQ(s->m_dAngleFrom, k.start);
    EXPECT_DOUBLE_EQ(s->m_dAngleTo, k.end);
  }
}

TEST(LineKeijouDlg, ShapeDecidesTheHeadLocks) {
  struct Case {
    int shape;
    bool rangeOn;
    bool headLocked, angleLocked, rangeLocked;
  };
  const Case cases[] = {
      {0, false, true, true, true},
      {1, false, true, false, true},
      {1, true, true, false, false},
      {2, false, false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shape);
    LineEnv r;
    LineD* dlg = r.OpenLine();
    GridDriver g(*dlg, LineD::IDC_SETS);
    g.Choose(7, 1, static_cast<short>(k.shape));
    if (k.rangeOn) g.Click(12, 1);
    CSpreadSheet60& grid = *g.Grid();
    EXPECT_EQ(sheet::GetLock(grid, 8, 1), k.headLocked);
    EXPECT_EQ(sheet::GetLock(grid, 10, 1), k.angleLocked);
    EXPECT_EQ(sheet::GetLock(grid, 13, 1), k.rangeLocked);
    EXPECT_EQ(sheet::GetLock(grid, 15, 1), k.rangeLocked);
  }
}

TEST(LineKeijouDlg, DeletingRowsKeepsAHundredBlankStraightRows) {
  LineEnv r;
  for (int i = 0; i < 3; ++i) r.Set()->m_aryLine.Add(new CLineRepeatSet(EndAt(10 + i, 5)));
  r.Set()->m_aryLine.GetSet(2)->m_nLineType = 2;
  LineD* dlg = r.OpenLine();
  GridDriver g(*dlg, LineD::IDC_SETS);
  g.SelectBlock(-1, 1, -1, 2);
  DialogDriver(*dlg).Click(LineD::IDC_DELETE);
  EXPECT_EQ(g.Grid()->GetMaxRows(), LineD::kRows);
  EXPECT_EQ(g.Text(1, 1), "12.000");
  EXPECT_EQ(g.Text(7, 1), "2直線：頭部1点");
  EXPECT_EQ(g.Text(7, LineD::kRows), "直線");
  EXPECT_TRUE(sheet::GetLock(*g.Grid(), 8, LineD::kRows));
  ASSERT_EQ(r.Set()->m_aryLine.GetSize(), 1);
  EXPECT_DOUBLE_EQ(r.Set()->m_aryLine.GetSet(0)->m_ptLast.x, 12);
}

TEST(LineKeijouDlg, OkStoresEverythingAndCancelPutsBackWhatWasThere) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    LineEnv r;
    r.Set()->m_aryLine.Add(new CLineRepeatSet(EndAt(12, 8)));
    r.Set()->m_HeadList.Add(22, 1);
    CRepEngine* engine = r.Engine(1);
    LineD* dlg = r.OpenLine();
    DialogDriver d(*dlg);
    GridDriver g(*dlg, LineD::IDC_SETS);
    g.Type(1, 2, "18");
    g.Type(2, 2, "2");
    GridDriver(*dlg, LineD::IDC_STRATA).Click(1, 2);
    d.Click(LineD::IDC_HEAD_LIST);
    EXPECT_TRUE(d.Enabled(LineD::IDC_HEAD_INPUT));
    // Edits reach the engine at once; the head list is changed by its own window.
    EXPECT_EQ(r.Set()->m_aryLine.GetSize(), 2);
    r.Set()->m_HeadList.Add(24, 0.5);
    engine->m_PassLine.m_Lines.Add(new CShape());
    if (ok) d.OK();
    else d.Cancel();
    EXPECT_EQ(r.Stage(1)->GetLineKeijouDlg(), nullptr);
    EXPECT_EQ(r.Set()->m_aryLine.GetSize(), ok ? 2 : 1);
    EXPECT_EQ(r.Set()->m_HeadList.GetSize(), ok ? 2 : 1);
    EXPECT_EQ(engine->m_PassLine.GetLineSize(), ok ? 1 : 0);
    EXPECT_EQ(r.Set()->m_nHeadSource, ok ? 1 : 0);
    ASSERT_GE(engine->GetAryFutuukaSou()->GetSize(), 2);
    EXPECT_EQ(engine->GetFutuukaSou(1), ok ? 1 : 0);
    EXPECT_EQ(r.Modified(), ok ? 1 : 0);
    // Stage 1 hands the shape settings to the back-analysis engine on OK.
    auto* second = dynamic_cast<CArcSetLine1*>(r.Case()->GetStg1RepGyakuEng()->GetArcSet(6));
    EXPECT_EQ(second->m_aryLine.GetSize(), ok ? 2 : 0);
    EXPECT_EQ(r.Case()->m_tmpPoint, nullptr);
  }
}

TEST(LineKeijouDlg, StageFourSingleSetAtEachExcavationFace) {
  LineEnv r;
  r.Case()->GetStg4EnginePtr()->SetKatan(1);
  LineD* dlg = r.OpenLine(4);
  ASSERT_NE(dlg, nullptr);
  DialogDriver d(*dlg);
  EXPECT_TRUE(d.Visible(LineD::IDC_KATAN));
  EXPECT_EQ(d.Check(LineD::IDC_KATAN), 1);
  EXPECT_TRUE(d.Visible(LineD::IDC_SINGLE));
  EXPECT_FALSE(d.Visible(LineD::IDC_SETS));
  EXPECT_FALSE(d.Enabled(LineD::IDC_INSERT));
  GridDriver g(*dlg, LineD::IDC_SINGLE);
  EXPECT_TRUE(sheet::GetLock(*g.Grid(), 1, 1));
  EXPECT_TRUE(sheet::GetLock(*g.Grid(), 2, 1));
  // A click for the end point writes nothing in single mode.
  g.MoveTo(1, 1);
  r.Click(4, 12, 8);
  EXPECT_EQ(g.Text(1, 1), "");
  g.Type(3, 1, "35");
  d.OK();
  const CLineRepeatSet& single = r.Set(4)->m_SingleSet;
  EXPECT_FALSE(single.m_ptLast.IsValidPoint());
  EXPECT_DOUBLE_EQ(single.m_dAngleFrom, 35);
  EXPECT_EQ(r.Case()->GetStg4EnginePtr()->GetKatan(), 1);
}

TEST(LineKeijouDlg, CopyOfThePreviousStageInStageFourClearsTheSingleModeAndCancelUndoesIt) {
  LineEnv r;
  r.Case()->GetStg4EnginePtr()->SetKatan(1);
  CArcSetLine1* source = r.Set(3);
  source->m_aryLine.Add(new CLineRepeatSet(EndAt(14, 6)));
  source->m_DefaultSet.m_dAngleFrom = 33;
  source->m_nChoice[0] = 1;
  CMultiPointSet fill = r.Engine(3)->GetLineLastMulti();
  fill.m_pitch = 2.5;
  r.Engine(3)->SetLineLastMulti(fill);
  LineD* dlg = r.OpenLine(4);
  DialogDriver d(*dlg);
  d.Click(LineD::IDC_COPY_PREVIOUS);
  EXPECT_EQ(d.Check(LineD::IDC_KATAN), 0);
  EXPECT_TRUE(d.Visible(LineD::IDC_SETS));
  EXPECT_EQ(GridDriver(*dlg, LineD::IDC_SETS).Text(1, 1), "14.000");
  EXPECT_DOUBLE_EQ(r.Set(4)->m_DefaultSet.m_dAngleFrom, 33);
  d.Cancel();
  // Cancel takes back the batch memory, the assign flags and the fill settings too.
  EXPECT_EQ(r.Set(4)->m_aryLine.GetSize(), 0);
  EXPECT_EQ(r.Set(4)->m_DefaultSet.m_dAngleFrom, NO_VALUE);
  EXPECT_EQ(r.Set(4)->m_nChoice[0], 0);
  EXPECT_NE(r.Engine(4)->GetLineLastMulti().m_pitch, 2.5);
  EXPECT_EQ(r.Case()->GetStg4EnginePtr()->GetKatan(), 1);
}

TEST(LineKeijouDlg, PickingFillsTheMarkedCells) {
  LineEnv r;
  LineD* dlg = r.OpenLine();
  GridDriver g(*dlg, LineD::IDC_SETS);
  // End points of consecutive rows, rounded to 3 decimals.
  g.MoveTo(1, 1);
  r.Click(1, 12.00049, 8.25);
  r.Click(1, 14, 6);
  EXPECT_EQ(g.Text(1, 1), "12.000");
  EXPECT_EQ(g.Text(2, 1), "8.250");
  EXPECT_EQ(g.Text(1, 2), "14.000");
  EXPECT_EQ(dlg->GetCurrentRow(), 3);
  EXPECT_EQ(r.Set()->m_aryLine.GetSize(), 2);
  // Column 7 takes no point.
  g.MoveTo(7, 3);
  r.Click(1, 16, 4);
  EXPECT_EQ(g.Text(1, 3), "");
  EXPECT_EQ(dlg->GetCurrentRow(), 3);
  // Mouse input off: nothing.
  g.MoveTo(1, 3);
  DialogDriver(*dlg).Click(LineD::IDC_MOUSE);
  r.Click(1, 16, 4);
  EXPECT_EQ(g.Text(1, 3), "");
}

TEST(LineKeijouDlg, HeadPicksFollowTheGround) {
  LineEnv r;
  // A ground falling to the right with a rise in it: y = 2 crosses it three times.
  CShape* ground = r.Case()->GetShape(1, 0);
  ground->DeleteAll();
  for (auto [x, y] : {std::pair{0.0, 10.0}, {10.0, 10.0}, {20.0, 0.0}, {25.0, 4.0}, {30.0, 0.0}}) ground->Add(x, y);
  ASSERT_FALSE(r.Case()->IsRightUpper());
  LineD* dlg = r.OpenLine();
  GridDriver g(*dlg, LineD::IDC_SETS);
  g.Choose(7, 1, 2);
  g.MoveTo(9, 1);
  r.Click(1, 23, 2);
  // The leftmost crossing of the horizontal through the click.
  EXPECT_EQ(g.Text(8, 1), "18.0000");
  EXPECT_EQ(g.Text(9, 1), "2.0000");
  EXPECT_EQ(dlg->GetCurrentRow(), 2);
  // Head range: start then end of the same row, then the next row's start.
  g.Choose(7, 2, 1);
  g.Click(12, 2);
  g.MoveTo(13, 2);
  r.Click(1, 11, 5);
  EXPECT_EQ(dlg->GetCurrentCol(), 15);
  r.Click(1, 19, 5);
  EXPECT_EQ(g.Text(13, 2), "11.000");
  EXPECT_EQ(g.Text(15, 2), "19.000");
  EXPECT_EQ(dlg->GetCurrentRow(), 3);
  EXPECT_EQ(dlg->GetCurrentCol(), 13);
  // With the end of the range locked the start moves down a row.
  g.Choose(7, 3, 1);
  g.Click(12, 3);
  sheet::SetLock(*g.Grid(), 15, 3, true);
  g.MoveTo(13, 3);
  r.Click(1, 12, 5);
  EXPECT_EQ(dlg->GetCurrentRow(), 4);
  EXPECT_EQ(dlg->GetCurrentCol(), 13);
}

TEST(LineKeijouDlg, AnOpenPassLineWindowStillGetsClicksWithMouseInputOff) {
  LineEnv r;
  LineD* dlg = r.OpenLine();
  DialogDriver d(*dlg);
  d.Click(LineD::IDC_MOUSE);
  d.Click(LineD::IDC_PASS_LINES);
  ASSERT_NE(dlg->GetTuukaSenDlg(), nullptr);
  EXPECT_FALSE(dlg->IsWindowVisible());
  DialogDriver sub(*dlg->GetTuukaSenDlg());
  sub.Click(CStage1_TuukaSenDlg::IDC_ADD);
  r.Click(1, 5, 9);
  GridDriver lines(*dlg->GetTuukaSenDlg(), CStage1_TuukaSenDlg::IDC_GRID);
  EXPECT_EQ(lines.Text(1, 1), "5.000");
}

TEST(LineKeijouDlg, ClipboardTextHasTheTwoHeadingLinesAndEveryRow) {
  LineEnv r;
  CLineRepeatSet s = EndAt(12, 8);
  s.m_nLineType = 1;
  s.m_bHeadRange = 1;
  s.m_dHeadXFrom = 3;
  r.Set()->m_aryLine.Add(new CLineRepeatSet(s));
  LineD* dlg = r.OpenLine();
  DialogDriver(*dlg).Click(LineD::IDC_COPY);
  const CString text = plat::ClipboardText();
  std::vector<CString> lines;
  int start = 0;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] == '\n') {
      lines.push_back(text.Mid(start, i - start));
      start = i + 1;
    }
  ASSERT_EQ(lines.size(), size_t(2 + LineD::kRows));
  EXPECT_EQ(lines[0], "すべり末端\t\t\t\t\t\tすべり形状\tすべり頭部\t\t\t\t\t\t\t");
  EXPECT_EQ(lines[1], "X座標(m)\tY座標(m)\t傾斜角開始(°)\t～\t終了(°)\tピッチ(°)\t\tX座標(m)\tY座標(m)\t傾斜角(°)\t"
                      "すべり強度\t頭部有効範囲(m)考慮\t開始X(m)\t～\t終了X(m)");
  EXPECT_EQ(lines[2], "12.000\t8.000\t20.00\t～\t40.00\t5.00\t2直線：頭部複数\t\t\t\t地層値\tON\t3.000\t～\t");
  EXPECT_EQ(lines[3], "\t\t\t～\t\t\t直線\t\t\t\t地層値\tOFF\t\t～\t");
}

}  // namespace
