// The arrangement result list: sorting by the headings, the marks, the
// filters, the colours and forms of the safety factors, the estimate
// columns and the way out of the dialog.
#include <algorithm>
#include <vector>

#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "tests/stage/results/results_fixture.h"

namespace {
using results_test::Cell;
using results_test::Grid;
using results_test::KD;
using results_test::ResultCase;
constexpr COLORREF kListBlue = RGB(0, 0, 255), kListRed = RGB(255, 0, 0), kListBlack = RGB(0, 0, 0);

std::vector<double> ListColumn(DialogDriver& d, long col) {
  std::vector<double> out;
  for (long r = 1; r <= Grid(d).GetMaxRows(); ++r) out.push_back(sheet::GetText(Grid(d), col, r));
  return out;
}

TEST(KekkaList, ANewSortColumnStartsAscendingAndASecondClickTurnsIt) {
  ResultCase t;
  // Distinct safety factors so that the order is plain: 1.5, 1.3, 1.4, 1.1.
  const double fs[4] = {1.5, 1.3, 1.4, 1.1};
  for (int i = 0; i < 4; ++i) t.At(i)->SetFs(0, 0, fs[i]);
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_GRID);
    EXPECT_EQ(Cell(d, KD::COL_FS_A, -1000), "補強後\n安全率");
    g.Click(KD::COL_FS_A, 0);
    EXPECT_EQ(ListColumn(d, KD::COL_FS_A), (std::vector<double>{1.1, 1.3, 1.4, 1.5}));
    EXPECT_EQ(Cell(d, KD::COL_FS_A, -1000), "▲\n補強後\n安全率");
    g.Click(KD::COL_FS_A, 0);
    EXPECT_EQ(ListColumn(d, KD::COL_FS_A), (std::vector<double>{1.5, 1.4, 1.3, 1.1}));
    EXPECT_EQ(Cell(d, KD::COL_FS_A, -1000), "▼\n補強後\n安全率");
    EXPECT_EQ(t.e()->SortKey[0], KD::COL_FS_A);
    EXPECT_EQ(t.e()->SortKey[1], 1);
    // Another column starts ascending; the former one loses its mark and
    // the heading of a non-sorted column has its three-line form.
    g.Click(KD::COL_SH, 0);
    EXPECT_EQ(Cell(d, KD::COL_SH, -1000), "▲\n水平\n(m)");
    EXPECT_EQ(Cell(d, KD::COL_FS_A, -1000), "補強後\n安全率");
    EXPECT_EQ(Cell(d, KD::COL_SV, -1000), "縦\n間隔\n(m)");
    EXPECT_EQ(t.e()->SortKey[1], 0);
    std::vector<double> sh = ListColumn(d, KD::COL_SH);
    EXPECT_TRUE(std::is_sorted(sh.begin(), sh.end()));
    // Columns 2 and 13 never sort; the cost columns only with "算出する" on.
    ASSERT_EQ(d.Check(KD::IDC_GAISAN), 0);
    for (long col : {static_cast<long>(KD::COL_KIND), static_cast<long>(KD::COL_FACING),
                     static_cast<long>(KD::COL_COST), static_cast<long>(KD::COL_DAYS)}) {
      g.Click(col, 0);
      EXPECT_EQ(t.e()->SortKey[0], KD::COL_SH) << col;
      EXPECT_EQ(t.e()->SortKey[1], 0) << col;
    }
    d.Click(KD::IDC_CLOSE);
  });
  // The engine keeps the order for the next opening.
  EXPECT_EQ(t.e()->SortKey[0], KD::COL_SH);
}

TEST(KekkaList, ASecondMarkClearsTheFirstAndMarkedCandidatesStayListed) {
  ResultCase t;
  // Candidate 1 fails Fsp 1.2; the others pass.
  const double fs[4] = {1.5, 1.1, 1.4, 1.3};
  for (int i = 0; i < 4; ++i) t.At(i)->SetFs(0, 0, fs[i]);
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), KD::IDC_GRID);
    g.Click(KD::COL_MARK, 2);
    EXPECT_EQ(t.At(1)->GetRegist(), 1);
    g.Click(KD::COL_MARK, 3);
    EXPECT_EQ(t.At(1)->GetRegist(), 0);
    EXPECT_EQ(t.At(2)->GetRegist(), 1);
    EXPECT_EQ(Cell(d, KD::COL_MARK, 2), "0");
    EXPECT_EQ(Cell(d, KD::COL_MARK, 3), "1");
    // Clicking the marked row again clears it.
    g.Click(KD::COL_MARK, 3);
    EXPECT_EQ(t.At(2)->GetRegist(), 0);
    // The failing candidate marked, then both filters on: it stays listed,
    // the other failing ones (none here) would go.
    g.Click(KD::COL_MARK, 2);
    d.Click(KD::IDC_HIDE_FS);
    d.Click(KD::IDC_HIDE_HAN);
    EXPECT_EQ(t.e()->ResultFilterFs, 1);
    EXPECT_EQ(t.e()->ResultFilterHan, 1);
    ASSERT_EQ(Grid(d).GetMaxRows(), 4);
    EXPECT_EQ(Cell(d, KD::COL_MARK, 2), "1");
    // Unmarked, it goes with the next refill.
    g.Click(KD::COL_MARK, 2);
    d.Click(KD::IDC_HIDE_HAN);
    EXPECT_EQ(Grid(d).GetMaxRows(), 3);
    for (long r = 1; r <= 3; ++r) EXPECT_GE(sheet::GetText(Grid(d), KD::COL_FS_A, r), 1.2) << r;
    d.Click(KD::IDC_CLOSE);
  });
}

// Without a planned safety factor (blanked, or read as no value) no Fs is
// judged: each is black, neither red nor blue, and the filter of the Fs that
// are OUT hides none of them (with Fsp 1.2 it hides the red one).
TEST(KekkaList, SafetyFactorsAtFspAreBlueAndLargeOnesTakeTheExponentForm) {
  ResultCase t;
  struct {
    double fs;
    const char* text;
    COLORREF colour;
  } const rows[4] = {
      {1.2, "1.200", kListBlue},     // exactly Fsp
      {1.1999, "1.200", kListRed},   // below Fsp, shown rounded
      {10000.0, "1.00E4", kListBlue},
      {9999.9, "9999.900", kListBlue},
  };
  for (int i = 0; i < 4; ++i) t.At(i)->SetFs(0, 0, rows[i].fs);
  for (double fsp : {1.2, NO_VALUE}) {
    SCOPED_TRACE(fsp);
    t.c()->SetPFs(fsp, 0);
    t.Run([&](DialogDriver& d) {
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(d, KD::COL_FS_A, i + 1), rows[i].text) << i;
        EXPECT_EQ(sheet::GetForeColor(Grid(d), KD::COL_FS_A, i + 1), fsp == NO_VALUE ? kListBlack : rows[i].colour) << i;
      }
      EXPECT_EQ(d.Text(KD::IDC_FSP), fsp == NO_VALUE ? "" : "1.200");
      // The specified slip alone: one column of safety factors.
      EXPECT_TRUE(Grid(d).IsColHidden(KD::COL_FS_B));
      EXPECT_TRUE(Grid(d).IsColHidden(KD::COL_FS_C));
      d.Click(KD::IDC_HIDE_FS);
      ASSERT_EQ(t.e()->ResultFilterFs, 1);
      EXPECT_EQ(Grid(d).GetMaxRows(), fsp == NO_VALUE ? 4 : 3);
      d.Click(KD::IDC_HIDE_FS);
      d.Click(KD::IDC_CLOSE);
    });
  }
}

TEST(KekkaList, ARowButtonWithoutACandidateRowSaysHowToChooseOne) {
  ResultCase t;
  t.Run([&](DialogDriver& d) {
    // The first candidate is chosen at opening and drawn.
    EXPECT_EQ(Grid(d).GetActiveRow(), 1);
    EXPECT_EQ(t.e()->GetSelectResultId(), 0);
    GridDriver g(d.Dialog(), KD::IDC_GRID);
    g.MoveTo(KD::COL_SV, 3);
    EXPECT_EQ(t.e()->GetSelectResultId(), 2);
    d.Click(KD::IDC_CLOSE);
  });
  // Closing takes the chosen candidate out of the view.
  EXPECT_EQ(t.e()->GetSelectResultId(), -1);
  // The notes of the net-frame method keep "解説" usable with an empty list:
  // it needs a candidate row like the other row buttons.
  t.c()->SetKohoType(10);
  t.e()->DeleteResultAll();
  t.Run([&](DialogDriver& d) {
    ASSERT_TRUE(d.Visible(KD::IDC_KAISETU));
    d.Click(KD::IDC_KAISETU);
    EXPECT_EQ(t.Box(0), "計算結果の行を選択してください");
    EXPECT_EQ(t.Runs(11013), 0);
  });
}

TEST(KekkaList, AnEmptyListDisablesTheRowButtons) {
  ResultCase t;
  t.e()->DeleteResultAll();
  t.Run([&](DialogDriver& d) {
    EXPECT_EQ(Grid(d).GetMaxRows(), 0);
    for (int id : {KD::IDC_MEMBERS, KD::IDC_FACING, KD::IDC_COST, KD::IDC_COST_ERR, KD::IDC_DAYS_DETAIL,
                   KD::IDC_DAYS_ERR, KD::IDC_PRINT, KD::IDC_WORD})
      EXPECT_FALSE(d.Enabled(id)) << id;
    GridDriver g(d.Dialog(), KD::IDC_GRID);
    g.Click(KD::COL_FS_A, 0);
    EXPECT_EQ(t.e()->SortKey[0], 0);
  });
}

TEST(KekkaList, ClosingMarksTheProjectModifiedOnlyWhenTheEstimateSettingsChanged) {
  struct {
    const char* what;
    std::function<void(DialogDriver&)> act;
    bool escape;
    int modified;
  } const cases[] = {
      {"nothing", [](DialogDriver&) {}, false, 0},
      {"算出する", [](DialogDriver& d) { d.Click(KD::IDC_GAISAN); }, false, 1},
      {"算出する twice", [](DialogDriver& d) { d.Click(KD::IDC_GAISAN); d.Click(KD::IDC_GAISAN); }, false, 0},
      // Escape closes as "閉じる" does.
      {"算出する, Escape", [](DialogDriver& d) { d.Click(KD::IDC_GAISAN); }, true, 1},
  };
  for (const auto& k : cases) {
    ResultCase t;
    t.c()->SetQuake(1);
    t.Run([&](DialogDriver& d) {
      k.act(d);
      // The earthquake display is reset by the way out.
      d.Click(KD::IDC_MODE_SWITCH);
      EXPECT_EQ(t.e()->SortKey[2], 1) << k.what;
      if (k.escape) d.Cancel();
      else d.Click(KD::IDC_CLOSE);
      EXPECT_TRUE(d.Ended()) << k.what;
    });
    EXPECT_EQ(t.Sent(UM_SET_MODIFIED, 1), k.modified) << k.what;
    EXPECT_EQ(t.e()->SortKey[2], 0) << k.what;
    EXPECT_EQ(t.e()->GetSelectResultId(), -1) << k.what;
  }
}

TEST(KekkaList, TheEarthquakeDisplayShowsTheEarthquakeFactorsAndHidesTheFacingColumns) {
  ResultCase t;
  t.c()->SetQuake(1);
  t.c()->SetSiteiFs(1.05, 1);
  for (int i = 0; i < 4; ++i) {
    t.At(i)->SetFs(0, 0, 1.5);
    t.At(i)->SetFs(1, 0, 0.9 + 0.05 * i);
  }
  t.Run([&](DialogDriver& d) {
    EXPECT_EQ(d.Text(KD::IDC_MODE_LABEL), "常時表示");
    EXPECT_TRUE(d.Enabled(KD::IDC_MODE_SWITCH));
    d.Click(KD::IDC_MODE_SWITCH);
    EXPECT_EQ(d.Text(KD::IDC_MODE_LABEL), "地震時表示");
    EXPECT_EQ(d.Text(KD::IDC_FSP), "1.000");
    EXPECT_EQ(Cell(d, 1, 1, KD::IDC_FS_GRID), "1.050");
    // 0.90 and 0.95 below Fsp 1.0, 1.00 and 1.05 not.
    const COLORREF expect[4] = {kListRed, kListRed, kListBlue, kListBlue};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(sheet::GetForeColor(Grid(d), KD::COL_FS_A, r), expect[r - 1]) << r;
    for (long c : {13L, 16L, 17L, 19L, 20L}) EXPECT_TRUE(Grid(d).IsColHidden(c)) << c;
    EXPECT_EQ(Cell(d, KD::COL_DAYS, -999), "日数");
    EXPECT_EQ(t.c()->GetDrawKaju(), 1);
    d.Click(KD::IDC_CLOSE);
  });
  EXPECT_EQ(t.c()->GetDrawKaju(), -1);
}

}  // namespace

namespace {
// A candidate's estimate with one slope-face row of a kind-0 frame: 35.25 m
// at 8000 + 500 yen, 20 m a day (hokyo_pattern_gaisan_test.cpp works it:
// 299625 yen, 1.8 working days). The list shows the member part of the run
// (empty here: the run prices no member rows), the slope-face part and the
// total; "工事費詳細" opens the cost summary 4210.
TEST(KekkaList, TheCostAndDayCellsShowTheEstimateTotalsAndTheCostButtonOpensTheSummary) {
  ResultCase t;
  CJoukenGaisan jouken;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  run->GetGaisanHan()->m_pJoukenGaisan = &jouken;
  run->GetJoukenSekou().KindHan = 0;
  run->GetJoukenSekou().AddNorimen("範囲 1", "", "", 35.25, NO_VALUE, NO_VALUE, NO_VALUE, 500, 8000, -1, -1, -1, 20.0,
                                   NO_VALUE, NO_VALUE);
  t.At(0)->SetGaisanRes(run);
  // A facing check on the candidate: its facing and total columns show too.
  t.At(0)->GetHanResultArray(0)->Add(new CHanResult);
  run->Keisan(0, 1);
  ASSERT_NE(t.At(0)->GetGoukei(-1), -1);
  t.Run([&](DialogDriver& d) {
    EXPECT_EQ(Cell(d, KD::COL_COST, 1), t.At(0)->GetGoukeiMoji(0));
    // (8000 + 500) yen × 35.25 m = 299625 yen of slope-face works, and no member rows.
    EXPECT_EQ(Cell(d, KD::COL_COST_FACING, 1), "299,625");
    EXPECT_EQ(Cell(d, KD::COL_COST_TOTAL, 1), "299,625");
    EXPECT_EQ(Cell(d, KD::COL_DAYS, 1), t.At(0)->GetKoyomiGoukeiMoji(0));
    EXPECT_EQ(Cell(d, KD::COL_COST, 2), "");
    ASSERT_TRUE(d.Enabled(KD::IDC_COST));
    d.Click(KD::IDC_COST);
    d.Click(KD::IDC_CLOSE);
  });
  EXPECT_EQ(t.Runs(4210), 1);
  EXPECT_EQ(t.Boxes(), 0u) << t.Box(0).str();
}
}  // namespace
