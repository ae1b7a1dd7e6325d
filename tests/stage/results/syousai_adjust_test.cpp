// The member adjustment table (11099) with its insertion (11103) and spec
// change (11214), on the slope of syousai_fixture.h.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/section/suberi.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/syousai_dlg.h"
#include "stage/results/syousai_sub_dlgs.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/core/stages/stg2_loop_slope.h"
#include "tests/stage/results/syousai_fixture.h"

namespace {
using SY = CStage2_SyousaiDlg;
using IN = CStage2_SounyuuDlg;
using KH = CStage2_KikakuHenkouDlg;

using syousai_test::AdjustCase;

// Gives the text the table shows, not the value stored in the member, so the tests check both. The
// column comes first, and grid rows count from 1 where the arrangement's members count from 0:
// grid row 2 is GetHokyozaiPtr(1).
CString AdjustCell(DialogDriver& d, long col, long row) {
  return sheet::GetTextStr(*d.Dialog().Item<CSpreadSheet60>(SY::IDC_GRID), col, row);
}

TEST(SyousaiAdjust, TheSpacingOfThePanelMethodsSnapsToTheirTwoValues) {
  struct {
    int type;
    int rule;
    const char* typed;
    double sh;
  } const cases[] = {
      {3, 0, "1.0", 1.8},  // SERAC: 0.90001 and above become 1.8
      {3, 0, "0.9", 0.9},
      {3, 0, "0.5", 0.9},
      {3, 4, "0.9", 1.5},  // the free panel keeps its spacing
      {14, 0, "1.0", 1.8},
      {0, 0, "1.0", 1.0},  // the standard method takes it as typed
  };
  // A fresh case per entry, since method, rule and typed spacing all stay on the case and would
  // leak into the next entry.
  for (const auto& k : cases) {
    AdjustCase t;
    t.c()->SetKohoType(k.type);
    // The rule and the method are set before the table opens. Type 3 with rule 4 ends at 1.5, the
    // spacing the row had at the opening, though 0.9 was typed; the same input under rule 0 is
    // taken.
    t.c()->GetStg2EnginePtr()->GetIncident()->SeracRule = k.rule;
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), SY::IDC_GRID);
      ASSERT_TRUE(g.Type(SY::COL_SH, 2, k.typed)) << k.typed;
      // The cell is read while the table is open and the member after OK, so a value snapped in
      // the display but stored as typed would be found. Typing 0.5 shows "0.90" and stores 0.9.
      EXPECT_EQ(AdjustCell(d, SY::COL_SH, 2), Format("%.2f", k.sh)) << k.type << " " << k.typed;
      d.OK();
    });
    EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(1)->GetSuiheiKankaku(), k.sh) << k.type << " " << k.typed;
  }
}

TEST(SyousaiAdjust, ALengthNotBeyondFacingAndExtraKeepsTheOldOneAndAnEmptiedCellKeepsItsValue) {
  AdjustCase t;
  // Set before the table opens, so that the first display of L already contains the extra length.
  t.Decided()->GetHokyozaiPtr(0)->SetYotyo(0.1);
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), SY::IDC_GRID);
    // The extra 0.1 m lies beyond LB 6.0: L = 6.1. Typing 0.1 ≤ facing 0 +
    // extra 0.1 keeps the old 6.1.
    EXPECT_EQ(AdjustCell(d, SY::COL_L, 1), "6.100");
    // The result of Type tells that the cell took the input, not that the value was kept. The
    // typed 0.1 equals facing plus extra exactly, which tests the limit itself: equal is still
    // refused.
    ASSERT_TRUE(g.Type(SY::COL_L, 1, "0.1"));
    EXPECT_EQ(AdjustCell(d, SY::COL_L, 1), "6.100");
    ASSERT_TRUE(g.Type(SY::COL_L, 1, "4.5"));
    EXPECT_EQ(AdjustCell(d, SY::COL_L, 1), "4.500");
    EXPECT_EQ(AdjustCell(d, SY::COL_LB, 1), "4.400");  // LB = L − extra 0.1
    // Emptied D, X, SH: the row keeps its values.
    for (long col : {static_cast<long>(SY::COL_D), static_cast<long>(SY::COL_X), static_cast<long>(SY::COL_SH)}) {
      // Compared with the text before the emptying, so the check depends on no column's number
      // format.
      const CString before = AdjustCell(d, col, 2);
      g.Type(col, 2, "");
      EXPECT_EQ(AdjustCell(d, col, 2), before) << col;
    }
    d.OK();
  });
  // Diameter, spacing and head still have the opening's values after OK: an emptied cell was not
  // stored as zero or as no value.
  const CHokyozai* row2 = t.Decided()->GetHokyozaiPtr(1);
  EXPECT_DOUBLE_EQ(row2->GetSakkou(), 65.0);
  EXPECT_DOUBLE_EQ(row2->GetSuiheiKankaku(), 1.5);
  EXPECT_DOUBLE_EQ(row2->GetTopPoint().x, 13.0);
}

TEST(SyousaiAdjust, TheLastRowCannotBeDeleted) {
  AdjustCase t;
  // Takes the third of the three rows away beforehand, so the first deletion in the dialog leaves
  // one row and the second meets the limit.
  t.Decided()->DeleteHk(2, t.c());
  t.Run([&](DialogDriver& d) {
    // One answer is enough: the second click brings the refusal as the very next message, with no
    // question before it.
    t.ui->ScriptAnswers({IDYES});
    d.Click(SY::IDC_DELETE);
    EXPECT_EQ(t.Box(0), "指定した補強材を削除します。よろしいですか？");
    EXPECT_EQ(d.Dialog().Item<CSpreadSheet60>(SY::IDC_GRID)->GetMaxRows(), 1);
    d.Click(SY::IDC_DELETE);
    EXPECT_EQ(t.Box(1), "補強材を全て削除することはできません。");
    EXPECT_EQ(t.ui->Shown()[1].caption, "補強材の削除");
    d.OK();
  });
  EXPECT_EQ(t.Decided()->GetSize(), 1);
}

TEST(SyousaiAdjust, StageThreeAsksForTheRepeatedSearchAgainOnlyAfterAChange) {
  for (bool change : {false, true}) {
    AdjustCase t;
    // The stage is set on the case, and the 3 given to Run below goes with it.
    t.s.c.stage = 3;
    t.Run(
        [&](DialogDriver& d) {
          if (change) GridDriver(d.Dialog(), SY::IDC_GRID).Type(SY::COL_L, 1, "5");
          d.OK();
          // Checked inside the script, right after OK: the reminder to search again does not hold
          // the table open.
          EXPECT_TRUE(d.Ended());
        },
        3);
    if (change) {
      // Exactly one message, and none in the unchanged run: OK alone is not a change.
      ASSERT_EQ(t.ui->Shown().size(), 1u);
      EXPECT_EQ(t.Box(0), "補強材の設定が変更されました、再度 [繰り返し円弧計算] を行ってください。");
      EXPECT_EQ(t.ui->Shown()[0].caption, "補強材の更新");
    } else {
      EXPECT_EQ(t.ui->Shown().size(), 0u);
    }
  }
}

TEST(SyousaiAdjust, CancelGivesBackTheArrangementOfTheOpening) {
  AdjustCase t;
  // Answers the question of the deletion below; the change of length asks nothing.
  t.ui->ScriptAnswers({IDYES});
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), SY::IDC_GRID);
    g.Type(SY::COL_L, 1, "4");
    d.Click(SY::IDC_DELETE);
    // The deletion has reached the case's arrangement while the table is still open, so Cancel has
    // to restore it and not merely drop a pending edit.
    EXPECT_EQ(t.Decided()->GetSize(), 2);
    d.Cancel();
  });
  // Both edits are undone: the row count is 3 again and the first length is back from 4 to 6.0.
  // The count is asserted first because the next line reads a row.
  ASSERT_EQ(t.Decided()->GetSize(), 3);
  EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), 6.0);
}

TEST(SyousaiAdjust, TheSafetyFactorAfterReinforcementKeepsItsSign) {
  // A negative factor (a slip driven against its slope) is shown as it is;
  // the size limit of the exponent form applies to both signs.
  EXPECT_EQ(results::AfterFsText(-0.5), "-0.500");
  EXPECT_EQ(results::AfterFsText(2.5695), "2.570");
  // The exponent form has two decimals and an exponent without padding: −123456 = −1.23456·10^5
  // gives "-1.23E5".
  EXPECT_EQ(results::AfterFsText(-123456.0), "-1.23E5");
  // A factor that could not be calculated leaves the field empty instead of showing the marker's
  // number.
  EXPECT_EQ(results::AfterFsText(NO_VALUE), "");
}

TEST(SyousaiAdjust, TheLoadCaseToggleShowsBothSafetyFactorsOfTheCaseShown) {
  AdjustCase t;
  t.c()->SetQuake(1);
  // The second argument is the load case, 0 normal and 1 earthquake. Two different factors make it
  // visible which one the table shows.
  t.c()->SetSiteiFs(2.08, 0);
  t.c()->SetSiteiFs(1.5, 1);
  t.Run([&](DialogDriver& d) {
    auto& dlg = static_cast<SY&>(d.Dialog());
    EXPECT_EQ(d.Text(SY::IDC_FS_BEFORE), "2.080");
    // Without a value both sides of the next check would be empty texts and it would pass without
    // proving anything.
    ASSERT_NE(dlg.GetFsAfter(0), NO_VALUE);
    // The expected text comes from the dialog's own factor, so this checks which load case is
    // displayed and how, not the calculation.
    EXPECT_EQ(d.Text(SY::IDC_FS_AFTER), results::AfterFsText(dlg.GetFsAfter(0)));
    d.Click(SY::IDC_MODE_SWITCH);
    EXPECT_EQ(d.Text(SY::IDC_MODE_LABEL), "地震時表示");
    EXPECT_EQ(d.Text(SY::IDC_FS_BEFORE), "1.500");
    EXPECT_EQ(d.Text(SY::IDC_FS_AFTER), results::AfterFsText(dlg.GetFsAfter(1)));
    d.Cancel();
  });
}

TEST(SyousaiInsert, FiveAskedOnSixMetresGiveThreeAfterTheQuestion) {
  // Offset 1.0 and SV 2.0 on the 6.0 m area: trunc((6 − 1) / 2) + 1 = 3.
  AdjustCase t;
  // Scripted before the table runs, because the click on the insert button opens this dialog
  // within the table's own script.
  t.desk->ScriptDialog(IN::IDD, [&](DialogDriver& d) {
    // By pitch, the heads are placed by offset and spacing along the face; the next test gives a
    // head by X and Y instead.
    d.Click(IN::IDC_BY_PITCH);
    d.Fill(IN::IDC_SH, "1.5");
    d.Fill(IN::IDC_L, "5");
    d.Fill(IN::IDC_ALPHA, "30");
    d.Fill(IN::IDC_OFFSET, "1.0");
    d.Fill(IN::IDC_SV, "2.0");
    d.Fill(IN::IDC_COUNT, "5");
    d.OK();
  });
  // Yes accepts the reduced number, so three rows are inserted instead of the five asked for.
  t.ui->ScriptAnswers({IDYES});
  t.Run([&](DialogDriver& d) { d.Click(SY::IDC_INSERT); d.OK(); });
  EXPECT_EQ(t.Box(0), "この範囲には最大3本までしか配置できません。よろしいですか？");
  EXPECT_EQ(t.ui->Shown()[0].caption, "補強材の挿入");
  // Three old rows and three new ones. Asserted, since the loop below reads up to index 5.
  ASSERT_EQ(t.Decided()->GetSize(), 6);
  // From the crest: 1.0, 3.0 and 5.0 m down the 45° face from (10, 10),
  // i.e. at (10 + d/√2, 10 − d/√2), each 5 m long; the old rows stay 6 m.
  for (double along : {1.0, 3.0, 5.0}) {
    // On a 45° face a distance d moves the head d/√2 in both directions: 1.0 m gives (10.7071,
    // 9.2929).
    const double h = along / std::sqrt(2.0);
    // The new rows are found by their heads, so the test does not depend on where the insertion
    // puts them in the list. A count of 1 also rules out a head inserted twice.
    int found = 0;
    for (int i = 0; i < 6; ++i) {
      const CHokyozai* r = t.Decided()->GetHokyozaiPtr(i);
      if (std::fabs(r->GetTopPoint().x - (10.0 + h)) < 1e-9 && std::fabs(r->GetTopPoint().y - (10.0 - h)) < 1e-9) {
        ++found;
        EXPECT_NEAR(r->GetTotalLength(), 5.0, 1e-9) << along;
      }
    }
    EXPECT_EQ(found, 1) << along;
  }
}

TEST(SyousaiInsert, AMissingValueIsRefusedAndNoAnswerInsertsNothing) {
  AdjustCase t;
  t.desk->ScriptDialog(IN::IDD, [&](DialogDriver& d) {
    d.Fill(IN::IDC_X, "12");
    d.Fill(IN::IDC_Y, "8");
    d.Fill(IN::IDC_SH, "1.5");
    d.OK();  // L and α missing
    EXPECT_FALSE(d.Ended());
    // The refusal leaves the dialog open, so the script has to close it; the table's OK then keeps
    // the three rows.
    d.Cancel();
  });
  t.Run([&](DialogDriver& d) { d.Click(SY::IDC_INSERT); d.OK(); });
  EXPECT_EQ(t.Box(0), "データが入力されていません。");
  EXPECT_EQ(t.Decided()->GetSize(), 3);
}

// The numeric pad's "*" in the head's Y edit puts the ground line's height
// at X there; in the X edit, the ground line's X at that height.
TEST(SyousaiInsert, TheStarKeyPutsTheGroundLineUnderTheHead) {
  AdjustCase t;
  CShape* ground = t.c()->GetActiveShape(1);
  ASSERT_NE(ground, nullptr);
  // The expected height is taken from the ground line itself. The guard below makes sure there is
  // ground at X = 12.
  const double y = ground->GetY(12.0);
  ASSERT_NE(y, NO_VALUE);
  t.desk->ScriptDialog(IN::IDD, [&](DialogDriver& d) {
    d.Fill(IN::IDC_X, "12");
    // True means that the dialog handled the key itself.
    EXPECT_TRUE(d.Key(IN::IDC_Y, VK_MULTIPLY));
    EXPECT_NEAR(d.Value(IN::IDC_Y), y, 0.001);
    // X is emptied first, so a value found there afterwards can come from the key alone.
    d.Fill(IN::IDC_X, "");
    EXPECT_TRUE(d.Key(IN::IDC_X, VK_MULTIPLY));
    // Uses the Y the edit now holds, not y, because the dialog works from the edit's text, which
    // may be rounded.
    EXPECT_NEAR(d.Value(IN::IDC_X), ground->GetX(d.Value(IN::IDC_Y)), 0.001);
    // Elsewhere the key is the edit's own.
    EXPECT_FALSE(d.Key(IN::IDC_SH, VK_MULTIPLY));
    d.Cancel();
  });
  t.Run([&](DialogDriver& d) { d.Click(SY::IDC_INSERT); d.OK(); });
}

TEST(SyousaiSpec, ANewSpecForAllRowsLeavesOneEmbeddedSpec) {
  AdjustCase t;
  // One material with two sizes, so the specification grid offers S0 and S1.
  cattest::AddSyu(t.catalogue, cattest::NewSyu("K", {stg2_loop::Material("A", {"S0", "S1"})}));
  t.desk->ScriptDialog(KH::IDD, [&](DialogDriver& d) {
    // The row combos count from 0: 0 to 2 covers all three rows.
    d.Select(KH::IDC_FROM, 0);
    d.Select(KH::IDC_TO, 2);
    // Grid row 2 is the second size, S1.
    GridDriver(d.Dialog(), KH::IDC_GRID).MoveTo(4, 2);
    d.OK();
  });
  t.Run([&](DialogDriver& d) { d.Click(SY::IDC_SPEC); d.OK(); });
  CHokyoPattern* p = t.Decided();
  // One entry left means that the specification the rows used before was removed from the
  // arrangement once no row needed it.
  ASSERT_EQ(p->m_aryKikakuPac.GetSize(), 1);
  EXPECT_EQ(p->GetKikakuPacPtr(0)->Kei.m_strName, "S1");
  // The rows are checked as well, since a single entry in the list does not show that they refer
  // to it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->GetHokyozaiPtr(i)->GetKikakuPacPtr()->Kei.m_strName, "S1") << i;
}

TEST(SyousaiSpec, AnEmptyCatalogueIsRefused) {
  // Nothing is added to the catalogue here, unlike in the test above, so OK has no specification
  // to give.
  AdjustCase t;
  t.desk->ScriptDialog(KH::IDD, [&](DialogDriver& d) {
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  t.Run([&](DialogDriver& d) { d.Click(SY::IDC_SPEC); d.Cancel(); });
  EXPECT_EQ(t.Box(0), "補強材の規格が登録されていません。");
}

}  // namespace

namespace {
using PH = CStage2_PartsHenkouDlg;

TEST(SyousaiParts, APartAndThenNoPartMoveTheExtraLengthIntoLB) {
  // With the engine's extra length on (0.1 m): the UFO plate needs 0.04 m,
  // so LB = 6.0 − 0.04 = 5.96 at an unchanged L; without a part the
  // engine's own 0.1 m: LB = 5.9.
  AdjustCase t;
  CPartsPeculiar parts;
  CStg2Engine* e = t.c()->GetStg2EnginePtr();
  e->YochoOn = 1;
  e->YochoVal = 0.1;
  // gridRow is captured by value: the script runs after choose has returned, when a reference to
  // the parameter would be dangling.
  auto choose = [&](long gridRow) {
    t.desk->ScriptDialog(PH::IDD, [gridRow](DialogDriver& d) {
      d.Select(PH::IDC_FROM, 0);
      d.Select(PH::IDC_TO, 2);
      GridDriver(d.Dialog(), PH::IDC_GRID).MoveTo(1, gridRow);
      d.OK();
    });
  };
  struct {
    long gridRow;
    bool part;
    double lb;
  } const steps[] = {{2, true, 5.96}, {1, false, 5.9}};
  for (const auto& k : steps) {
    choose(k.gridRow);
    t.desk->ScriptDialog(SY::IDD, [](DialogDriver& d) {
      EXPECT_TRUE(d.Visible(SY::IDC_PARTS));
      d.Click(SY::IDC_PARTS);
      d.OK();
    });
    // Opened directly instead of through Run, to hand over the parts list declared above.
    SY dlg;
    dlg.SetDataPtr(t.c(), 0, 2, &t.catalogue, &parts);
    dlg.DoModal();
    for (int i = 0; i < 3; ++i) {
      const CHokyozai* r = t.Decided()->GetHokyozaiPtr(i);
      EXPECT_EQ(r->GetPartsPacPtr() != nullptr, k.part) << k.gridRow << " " << i;
      // GetTotalLength is L and GetLength is LB. L stays 6.0 in both steps, and LB gives way: 6.0
      // − 0.04 = 5.96, then 6.0 − 0.1 = 5.9.
      EXPECT_NEAR(r->GetTotalLength(), 6.0, 1e-9) << k.gridRow << " " << i;
      EXPECT_NEAR(r->GetLength(), k.lb, 1e-9) << k.gridRow << " " << i;
    }
  }
  EXPECT_TRUE(t.ui->Shown().empty());
}

TEST(SyousaiAdjust, TheUseMarkLeavesARowOutOfTheSums) {
  AdjustCase t;
  t.Run([&](DialogDriver& d) {
    auto& g = *d.Dialog().Item<CSpreadSheet60>(SY::IDC_GRID);
    EXPECT_EQ(sheet::GetTextStr(g, SY::COL_USE, 2), "1");
    // The mark starts as "1", so one click clears it.
    GridDriver(d.Dialog(), SY::IDC_GRID).Click(SY::COL_USE, 2);
    d.OK();
  });
  EXPECT_EQ(t.Decided()->GetUseFlag2(1), 0);
  // The neighbouring row keeps its mark: the click changed the clicked row's flag and not the
  // first one's.
  EXPECT_EQ(t.Decided()->GetUseFlag2(0), 1);
}

TEST(SyousaiAdjust, TheDetailViewShowsNoEditingButtonsAndKeepsNothing) {
  AdjustCase t;
  t.desk->ScriptDialog(SY::IDD, [&](DialogDriver& d) {
    for (int id : {static_cast<int>(SY::IDC_INSERT), static_cast<int>(SY::IDC_DELETE),
                   static_cast<int>(SY::IDC_OPTIMIZE), static_cast<int>(SY::IDC_SPEC), static_cast<int>(SY::IDC_PARTS),
                   static_cast<int>(IDOK)})
      EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
    EXPECT_EQ(d.Dialog().GetWindowText(), "補強材の詳細情報");
    EXPECT_TRUE(d.Dialog().Item<CSpreadSheet60>(SY::IDC_GRID)->IsColHidden(SY::COL_USE));
    // The length stays editable; closing discards it.
    ASSERT_TRUE(GridDriver(d.Dialog(), SY::IDC_GRID).Type(SY::COL_L, 1, "4"));
    // The edit is in the case's arrangement at once, even in this view, so closing has to put the
    // old length back; the check after DoModal tests that.
    EXPECT_NEAR(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), 4.0, 1e-9);
    d.Cancel();
  });
  SY dlg;
  // kDetailSlip in place of a slip number selects the detail view. It gets neither a catalogue nor
  // a parts list, and the buttons that would use them are hidden.
  dlg.SetDataPtr(t.c(), SY::kDetailSlip, 3, nullptr, nullptr);
  dlg.DoModal();
  EXPECT_NEAR(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), 6.0, 1e-9);
}

}  // namespace

namespace {
TEST(SyousaiAdjust, TheSurfaceComboListsTheRegisteredSurfacesAndTheFactorsFollowIt) {
  // Repeated search with surfaces A and C registered (both the slope's slip):
  // the combo offers "円弧Ａ" and "円弧Ｃ"; Fs before is the registered one of
  // the surface chosen.
  AdjustCase t;
  auto* slip = static_cast<CSpSuberi*>(t.c()->GetShape(SHAPE_SLIP, 0));
  t.c()->SetRepeatCase(1);
  // Slots 0 and 2 are A and C, and slot 1 stays empty. Combo index and slot therefore differ:
  // index 1 has to lead to slot 2, which GetSlip checks below.
  t.c()->SetSuberiST1(0, slip->CopySuberi(), true);
  t.c()->SetSuberiST1(2, slip->CopySuberi(), true);
  // The arguments are factor, load case and surface slot; the two values differ so that the field
  // shows which surface was read.
  t.c()->SetRegFs(1.9, 0, 0);
  t.c()->SetRegFs(1.7, 0, 2);
  t.Run([&](DialogDriver& d) {
    auto& dlg = static_cast<SY&>(d.Dialog());
    auto* combo = d.Dialog().Item<CComboBox>(SY::IDC_SURFACE);
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetLBText(1), "円弧Ｃ");
    EXPECT_EQ(d.Text(SY::IDC_FS_BEFORE), "1.900");
    d.Select(SY::IDC_SURFACE, 1);
    EXPECT_EQ(dlg.GetSlip(), 2);
    EXPECT_EQ(d.Text(SY::IDC_FS_BEFORE), "1.700");
    EXPECT_EQ(d.Text(SY::IDC_FS_AFTER), results::AfterFsText(dlg.GetFsAfter(0)));
    d.Cancel();
  });
}
}  // namespace

namespace {
TEST(SyousaiAdjust, TheStandardMethodWidensTheWindowAndTheOthersMoveTheRowButtons) {
  // Kept outside the loop, because the checks compare the layouts of two dialogs that are not open
  // together.
  int width[2] = {}, insertLeft[2] = {}, partsLeft = 0;
  const int types[2] = {0, 2};
  for (int k = 0; k < 2; ++k) {
    AdjustCase t;
    t.c()->SetKohoType(types[k]);
    t.Run([&](DialogDriver& d) {
      CRect rc;
      d.Dialog().GetWindowRect(&rc);
      width[k] = rc.Width();
      d.Dialog().GetDlgItem(SY::IDC_INSERT)->GetWindowRect(&rc);
      insertLeft[k] = rc.left;
      d.Dialog().GetDlgItem(SY::IDC_PARTS)->GetWindowRect(&rc);
      // Taken from the standard method's run, where the parts button is visible in its own place;
      // the other run has it hidden.
      if (k == 0) partsLeft = rc.left;
      EXPECT_EQ(d.Visible(SY::IDC_PARTS), k == 0);
      d.Cancel();
    });
  }
  EXPECT_EQ(width[0] - width[1], 140);
  // Moved by (parts left − insert left + 4): into the part button's place.
  EXPECT_EQ(insertLeft[1], partsLeft + 4);
}
}  // namespace

namespace {
TEST(SyousaiAdjust, TheStarKeyPutsTheHeadOnTheGround) {
  // The planned ground y = 20 − x on the face: at Y 8.5 the key gives
  // X = 20 − 8.5 = 11.5.
  AdjustCase t;
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), SY::IDC_GRID);
    // Y is stored first because the key calculates X from the row's Y. The move to the X cell then
    // decides which coordinate the key fills.
    ASSERT_TRUE(g.Type(SY::COL_Y, 1, "8.5"));
    ASSERT_TRUE(g.MoveTo(SY::COL_X, 1));
    g.Key(VK_MULTIPLY);
    EXPECT_EQ(AdjustCell(d, SY::COL_X, 1), "11.500");
    d.OK();
  });
  // After OK the member's head has both the typed Y and the calculated X.
  const CDPoint head = t.Decided()->GetHokyozaiPtr(0)->GetTopPoint();
  EXPECT_NEAR(head.x, 11.5, 1e-9);
  EXPECT_NEAR(head.y, 8.5, 1e-9);
}
}  // namespace
