// The non-frame member adjustment table on the hand-worked reinforced slope
// of reinforced_slope_fixture.h (rows of 6 m at the heads (11, 9), (13, 7),
// (15, 5), crossing the specified slip with La = L1 2.5, 1.5, 0.5), decided
// as the case's arrangement; no required force, so a typed length is kept as
// the rounding rules leave it (the method only lengthens a member whose
// pull-out falls short of its share of Pr).
#include <gtest/gtest.h>

#include <functional>

#include "core/case/case.h"
#include "core/stages/hokyo_res_array.h"
#include "platform/core/clipboard.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/syousai_nnf_dlg.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {
using ND = CStage2_SyousaiNnfDlg;

struct NnfCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  reinforced::ReinforcedSlope s;
  CHokyoPattern* decided = nullptr;
  NnfCase() {
    c()->SetKohoType(6);
    decided = s.p.release();
    c()->SetHkPattern(decided, true);
    CStg2Engine* e = c()->GetStg2EnginePtr();
    e->Lmin = 3.0;
    e->Lmax = 5.0;
    e->YochoVal = 0.15;
    e->MarumeTani = 0.5;
  }
  CCase* c() { return s.get(); }
  CHokyoPattern* Decided() { return c()->GetHkPattern(3); }
  int Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(ND::IDD, std::move(script));
    ND dlg;
    dlg.SetDataPtr(c(), 0, 2, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message) {
    int n = 0;
    for (const auto& m : ui->MainWindow()->Messages()) n += m.message == message ? 1 : 0;
    return n;
  }
};

CString NnfCell(DialogDriver& d, long col, long row) {
  return sheet::GetTextStr(*d.Dialog().Item<CSpreadSheet60>(ND::IDC_GRID), col, row);
}

TEST(SyousaiNnf, ATypedLengthIsRoundedAndKeptBetweenLminAndTheMovingLayerLimit) {
  // Row 1: La 2.5 m. Upper = RoundDown(2.5 + Lmax 5.0 + extra 0.15, 0.5) =
  // RoundDown(7.65, 0.5) = 7.5; a length is raised to the unit 0.5 first.
  struct {
    const char* typed;
    double stored;
  } const cases[] = {
      {"2.2", 3.0},  // RoundUp 2.5, below Lmin 3.0
      {"4.1", 4.5},  // RoundUp to 0.5
      {"7.5", 7.5},  // at the limit
      {"9", 7.5},    // above it: the limit
  };
  for (const auto& k : cases) {
    NnfCase t;
    // The 7 m warning of the longer ones answered "はい".
    t.desk->ScriptDialog(11495, [](DialogDriver& d) { d.Click(IDOK); });
    t.Run([&](DialogDriver& d) {
      EXPECT_EQ(NnfCell(d, ND::COL_MOVE, 1), "2.500");
      GridDriver g(d.Dialog(), ND::IDC_GRID);
      ASSERT_TRUE(g.Type(ND::COL_L, 1, k.typed)) << k.typed;
      EXPECT_EQ(NnfCell(d, ND::COL_L, 1), Format("%.3f", k.stored)) << k.typed;
      d.OK();
    });
    EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), k.stored) << k.typed;
    EXPECT_EQ(t.Sent(UM_SET_MODIFIED), 1) << k.typed;
  }
}

TEST(SyousaiNnf, AHeadWithinAMillimetreOfARegisteredHeadTakesItExactly) {
  struct {
    double dx;
    bool taken;
  } const cases[] = {{0.0004, true}, {0.002, false}};
  for (const auto& k : cases) {
    NnfCase t;
    // The engine's registered candidate: the decided rows with the first
    // head moved by dx along x (and 0.0003 down).
    auto* list = new CHokyoResArray;
    CHokyoPattern* reg = t.Decided()->CopyObject(true);
    CHokyozai* first = reg->GetHokyozaiPtr(0);
    const CDPoint shifted(11.0 + k.dx, 9.0 - 0.0003);
    first->SetTopBottom(shifted, first->GetBottomPoint());
    reg->SetRegist(1);
    list->Add(reg);
    t.c()->GetStg2EnginePtr()->ResultArray = list;
    ASSERT_EQ(t.c()->GetStg2EnginePtr()->GetRegisteredHkPattern()->GetTopPoint(0).x, shifted.x);
    t.Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), ND::IDC_GRID);
      ASSERT_TRUE(g.Type(ND::COL_L, 1, "5"));
      EXPECT_EQ(NnfCell(d, ND::COL_L, 1), "5.000");
      d.OK();
    });
    const CDPoint head = t.Decided()->GetHokyozaiPtr(0)->GetTopPoint();
    EXPECT_EQ(head.x, k.taken ? shifted.x : 11.0) << k.dx;
    EXPECT_EQ(head.y, k.taken ? shifted.y : 9.0) << k.dx;
  }
}

TEST(SyousaiNnf, CancelGivesBackTheArrangementOfTheOpening) {
  NnfCase t;
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), ND::IDC_GRID);
    ASSERT_TRUE(g.Type(ND::COL_L, 1, "4"));
    ASSERT_TRUE(g.Type(ND::COL_L, 2, "7"));
    EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(1)->GetTotalLength(), 6.5);  // 1.5 + 5.15 → 6.5
    d.Cancel();
  });
  CHokyoPattern* back = t.Decided();
  ASSERT_NE(back, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(back->GetHokyozaiPtr(i)->GetTotalLength(), 6.0) << i;
  EXPECT_EQ(t.Sent(UM_SET_MODIFIED), 0);
  EXPECT_EQ(t.c()->GetDrawKaju(), -1);
}

TEST(SyousaiNnf, OkWithAMemberOverSevenMetresAsksFirst) {
  NnfCase t;
  t.c()->GetStg2EnginePtr()->Lmax = 6.0;  // row 1's limit: RoundDown(8.65, 0.5) = 8.5
  bool open = false;
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), ND::IDC_GRID);
    ASSERT_TRUE(g.Type(ND::COL_L, 1, "7.5"));
    d.OK();  // the warning closed unanswered: back to the table
    open = !d.Ended();
    d.Cancel();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(t.desk->Dialogs()[0].templateId, 11495u);
  EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), 6.0);
}

TEST(SyousaiNnf, TheLoadCaseToggleShowsTheSafetyFactorsOfTheCaseShown) {
  NnfCase t;
  t.c()->SetQuake(1);
  t.c()->SetPFs(1.2, 0);
  t.c()->SetPFs(1.0, 1);
  t.c()->SetSiteiFs(2.08, 0);
  t.c()->SetSiteiFs(1.5, 1);
  t.Run([&](DialogDriver& d) {
    auto& dlg = static_cast<ND&>(d.Dialog());
    EXPECT_EQ(d.Text(ND::IDC_MODE_LABEL), "常時表示");
    EXPECT_EQ(d.Text(ND::IDC_FS_BEFORE), "2.080");
    EXPECT_EQ(d.Text(ND::IDC_FS_AFTER), Format("%.3lf", dlg.GetFsAfter(0)));
    d.Click(ND::IDC_MODE_SWITCH);
    EXPECT_EQ(d.Text(ND::IDC_MODE_LABEL), "地震時表示");
    EXPECT_EQ(d.Text(ND::IDC_FS_BEFORE), "1.500");
    // The slope has no seismic coefficient, so no earthquake factor after
    // reinforcement: the text is empty, not the normal one left over.
    ASSERT_NE(dlg.GetFsAfter(0), NO_VALUE);
    EXPECT_EQ(dlg.GetFsAfter(1), NO_VALUE);
    EXPECT_EQ(d.Text(ND::IDC_FS_AFTER), "");
    EXPECT_EQ(t.c()->GetDrawKaju(), 1);
    d.Cancel();
  });
}

TEST(SyousaiNnf, TheClipboardHoldsTheTwoHeadingLinesAndTheShownCells) {
  NnfCase t;
  t.Run([&](DialogDriver& d) {
    d.Click(ND::IDC_COPY);
    d.Cancel();
  });
  const CString text = plat::ClipboardText();
  EXPECT_EQ(text.Find("\t\t補強材の規格\t\t\t配置座標\t\t\t補強材の長さ\t\t\t有効定着長\t\t\t\t不動層\t\t\t移動層\t\t\n"), 0);
  EXPECT_NE(text.Find("\n[1]\t○\t"), -1);
  EXPECT_NE(text.Find("\t11.000\t9.000\t36.87\t6.000\t"), -1);
}

}  // namespace

namespace {
TEST(SyousaiNnf, AnEmptiedLengthKeepsTheMember) {
  NnfCase t;
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), ND::IDC_GRID);
    g.Type(ND::COL_L, 1, "");
    EXPECT_EQ(NnfCell(d, ND::COL_L, 1), "6.000");
    d.Cancel();
  });
  EXPECT_DOUBLE_EQ(t.Decided()->GetHokyozaiPtr(0)->GetTotalLength(), 6.0);
}
}  // namespace
