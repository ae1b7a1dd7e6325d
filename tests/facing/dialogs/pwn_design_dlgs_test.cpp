// The power-net detailed design and the three look-ups behind the power-net
// result, driven headless: spacings that reach every range, conditions handed
// from range 0 on OK, Cancel that restores, the slip each look-up shows, the
// marked collapse model and the choice of To.
#include <cmath>

#include "facing/dialogs/han_jouken_pwn_pages.h"
#include "facing/dialogs/han_sanko_pwn_dlgs.h"
#include "facing/dialogs/han_syousai_pwn_dlg.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/window_messages.h"
#include "tests/facing/dialogs/result_pwn_rig.h"

namespace {
using facing_dlg_test::PwnRig;
using DesignDlg = CHanSyousaiPwnDlg;
using HaitiPage = CHanSyousaiPwnHaitiDlg;
using PmaxDlg = CHanSankoPmaxDlg;
using ToDlg = CHanSankoToDlg;
using TpaDlg = CHanSankoTpaDlg;

CSpreadSheet60& DesignGridOf(DialogDriver& d, int id) { return *d.Dialog().Item<CSpreadSheet60>(id); }
CString DesignCell(DialogDriver& d, int id, long col, long row) { return sheet::GetTextStr(DesignGridOf(d, id), col, row); }

int RunDesign(PwnRig& rig, std::function<void(DialogDriver&, DesignDlg&)> script, int stage = 2) {
  DesignDlg dlg;
  rig.env.desk->ScriptDialog(DesignDlg::IDD, [&](DialogDriver& d) { script(d, dlg); });
  dlg.SetData(&rig.slips[0], &rig.tikei);
  dlg.SetStage(stage);
  return static_cast<int>(dlg.DoModal());
}

CHanResultNiji& DesignRange(PwnRig& rig, int i) { return *static_cast<CHanResultNiji*>(rig.slips[0].GetAt(i)); }

TEST(PwnDesignDlg, SpacingsReachEveryRangeAndOkHandsRangeZeroConditionsOn) {
  PwnRig rig;
  rig.AddRange(0);
  rig.AddRange(0);
  rig.slips[0].m_nHaikin = 14;
  DesignRange(rig, 1).m_pResPwn->PwnRow.m_Ami.DR = 150;
  const int result = RunDesign(rig, [&](DialogDriver& d, DesignDlg& dlg) {
    auto* tab = d.Dialog().Item<CTabCtrl>(DesignDlg::IDC_TAB);
    ASSERT_EQ(tab->GetItemCount(), 4);
    EXPECT_EQ(tab->GetItemText(0), "スパイクプレート");
    EXPECT_EQ(tab->GetItemText(3), "高強度ネット");
    DialogDriver page(*dlg.HaitiPage());
    EXPECT_EQ(page.Text(HaitiPage::IDC_COUNT), "14");
    EXPECT_EQ(page.Value(HaitiPage::IDC_B), 2.0);
    EXPECT_EQ(page.Value(HaitiPage::IDC_L), 1.5);
    ASSERT_TRUE(page.Fill(HaitiPage::IDC_B, "2.5"));
    ASSERT_TRUE(page.Fill(HaitiPage::IDC_L, "1.8"));
    // Typed spacings are in every range at once.
    EXPECT_EQ(DesignRange(rig, 1).m_dSuiheiKankaku, 2.5);
    EXPECT_EQ(DesignRange(rig, 1).m_dTateKankaku, 1.8);
    ASSERT_TRUE(d.Select(DesignDlg::IDC_TAB, 3));
    DialogDriver net(*dlg.NetPage());
    ASSERT_TRUE(net.Fill(CHanJoukenPwnNetDlg::IDC_DR, "210"));
    // Another condition tab saves nothing yet.
    ASSERT_TRUE(d.Select(DesignDlg::IDC_TAB, 2));
    EXPECT_EQ(DesignRange(rig, 0).m_pResPwn->PwnRow.m_Ami.DR, 180.0);
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(DesignRange(rig, 0).m_pResPwn->PwnRow.m_Ami.DR, 210.0);
  EXPECT_EQ(DesignRange(rig, 1).m_pResPwn->PwnRow.m_Ami.DR, 210.0);
  EXPECT_EQ(DesignRange(rig, 0).m_dSuiheiKankaku, 2.5);
}

TEST(PwnDesignDlg, BackToTheSpikePlateTabSavesTheConditionPages) {
  PwnRig rig;
  rig.AddRange(0);
  RunDesign(rig, [&](DialogDriver& d, DesignDlg& dlg) {
    ASSERT_TRUE(d.Select(DesignDlg::IDC_TAB, 3));
    DialogDriver net(*dlg.NetPage());
    ASSERT_TRUE(net.Fill(CHanJoukenPwnNetDlg::IDC_DR, "210"));
    ASSERT_TRUE(d.Select(DesignDlg::IDC_TAB, 0));
    EXPECT_EQ(DesignRange(rig, 0).m_pResPwn->PwnRow.m_Ami.DR, 210.0);
    d.Cancel();
  });
  EXPECT_EQ(DesignRange(rig, 0).m_pResPwn->PwnRow.m_Ami.DR, 180.0);
}

TEST(PwnDesignDlg, CancelRestoresEveryRange) {
  PwnRig rig;
  rig.AddRange(0);
  rig.AddRange(0);
  const int result = RunDesign(rig, [&](DialogDriver&, DesignDlg& dlg) {
    DialogDriver page(*dlg.HaitiPage());
    ASSERT_TRUE(page.Fill(HaitiPage::IDC_B, "3.0"));
    EXPECT_EQ(DesignRange(rig, 1).m_dSuiheiKankaku, 3.0);
    DialogDriver(dlg).Cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(DesignRange(rig, i).m_dSuiheiKankaku, 2.0);
}

// A case opened from stage 3 whose To is specified for stage 3 only: the
// recomputation after the detailed design keeps the stage the dialog was
// opened for, so To stays the specified 50 (with stage 2 it would fall back
// to MAX(Vd, TRd) = 30 of stage 2's choice).
TEST(PwnDesignDlg, RecomputesWithTheStageOfTheOpeningCommand) {
  PwnRig rig;
  rig.AddRange(0);
  rig.jouken.SetSenTo(1, 3);
  rig.slips[0].m_dToAny = 50;
  rig.slips[0].m_nStage = 3;
  EXPECT_EQ(rig.slips[0].GetTo(), 50.0);
  RunDesign(rig, [](DialogDriver& d, DesignDlg&) { d.OK(); }, 3);
  EXPECT_EQ(rig.slips[0].m_nStage, 3);
  EXPECT_EQ(rig.slips[0].GetTo(), 50.0);
}

// ---- look-ups ----

template <class D>
void RunLookup(PwnRig& rig, int caller, int repeat, int style, std::function<void(DialogDriver&)> script) {
  rig.env.desk->ScriptDialog(D::IDD, std::move(script));
  D dlg;
  dlg.SetData(caller, repeat, style, &rig.slips[0], &rig.slips[1], &rig.slips[2]);
  dlg.DoModal();
}

TEST(PwnLookups, SlipShownFollowsTheCaller) {
  struct Case {
    int caller, repeat, style;
    bool combo;
    CString text;
    CString first;  // the combo's first entry
    double beta0;   // β0 of the slip shown (A 32.5, B 33.5)
  };
  const Case cases[] = {
      {0, 0, 0, false, "指定すべり", "", 32.5},
      {0, 1, 0, true, "", "円弧Ｂ", 33.5},
      {0, 1, 1, true, "", "直線Ｂ", 33.5},
      {1, 1, 1, false, "選択直線", "", 32.5},
      {1, 0, 0, false, "指定すべり", "", 32.5},
      {2, 1, 0, false, "選択円弧", "", 32.5},
      {3, 0, 1, false, "選択直線", "", 32.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller * 100 + c.repeat * 10 + c.style);
    PwnRig rig;
    rig.AddRange(0, 0);  // A without power-net tiers
    rig.AddRange(1);
    rig.Pwn(1).Beta0 = 33.5;
    RunLookup<PmaxDlg>(rig, c.caller, c.repeat, c.style, [&](DialogDriver& d) {
      EXPECT_EQ(d.Visible(PmaxDlg::IDC_SLIP), c.combo);
      EXPECT_EQ(d.Visible(PmaxDlg::IDC_SLIP_TEXT), !c.combo);
      if (c.combo) {
        auto* combo = d.Dialog().Item<CComboBox>(PmaxDlg::IDC_SLIP);
        EXPECT_EQ(combo->GetCount(), 1);
        EXPECT_EQ(combo->GetLBText(0), c.first);
      } else {
        EXPECT_EQ(d.Text(PmaxDlg::IDC_SLIP_TEXT), c.text);
      }
      EXPECT_EQ(d.Text(PmaxDlg::IDC_BETA_A), c.beta0 == 32.5 ? "32.500" : "33.500");
      EXPECT_EQ(d.Text(PmaxDlg::IDC_PMAX), "20.250");
      d.Cancel();
    });
  }
}

// The model lists come from the collapse calculation of the shown slip; the
// row of the largest push-out force is yellow and the others white.
TEST(PwnLookups, PmaxMarksTheLargestPushOutForce) {
  PwnRig rig;
  CHanResultNiji* r = rig.AddRange(0);
  CDataPwn& row = r->m_pResPwn->PwnRow;
  row.KoubaiTheta = 40;
  row.SoilGamma = 18;
  row.SoilC = 5;
  row.SoilPhi = 30;
  RunLookup<PmaxDlg>(rig, 1, 0, 0, [&](DialogDriver& d) {
    const CHanResPwn& pwn = *r->m_pResPwn;
    struct Grid {
      int id;
      long rows, cols;
      std::function<double(int)> force;
    };
    const Grid grids[] = {
        {PmaxDlg::IDC_GRID_A, pwn.GetResSizeA(), 7, [&](int i) { return pwn.GetAtResA(i)->PA; }},
        {PmaxDlg::IDC_GRID_B, pwn.GetResSizeB(), 13, [&](int i) { return pwn.GetAtResB(i)->PB; }},
    };
    for (const Grid& g : grids) {
      SCOPED_TRACE(g.id);
      ASSERT_GT(g.rows, 2);
      CSpreadSheet60& grid = DesignGridOf(d, g.id);
      EXPECT_EQ(grid.GetMaxRows(), g.rows);
      long marked = 0;
      for (long i = 1; i <= g.rows; ++i) {
        const COLORREF back = sheet::GetBackColor(grid, 1, i);
        EXPECT_EQ(sheet::GetBackColor(grid, g.cols, i), back);
        if (back == RGB(255, 255, 0)) {
          EXPECT_EQ(marked, 0) << "one row only";
          marked = i;
        } else {
          EXPECT_EQ(back, RGB(255, 255, 255));
        }
      }
      ASSERT_GT(marked, 0);
      const double best = g.force(static_cast<int>(marked - 1));
      for (long i = 1; i <= g.rows; ++i) {
        const double f = g.force(static_cast<int>(i - 1));
        if (f == NO_VALUE) continue;
        // Earlier rows are below the marked force; later ones not above it.
        if (i < marked) EXPECT_LT(f, best) << i;
        else EXPECT_LE(f, best) << i;
      }
      EXPECT_EQ(DesignCell(d, g.id, g.cols, marked), sheet::GetTextStr(grid, g.cols, marked));
      EXPECT_EQ(grid.GetTopRow(), std::max(1L, marked - 4));
    }
    // β of the first model-A row with four decimals.
    EXPECT_EQ(DesignCell(d, PmaxDlg::IDC_GRID_A, 1, 1), Format("%.4lf", pwn.GetAtResA(0)->Beta));
    d.Cancel();
  });
}

TEST(PwnLookups, ToAndTpaListTheMemberRowsAndTheAdoptedValues) {
  PwnRig rig;
  rig.AddRange(0);
  auto* h = new CHanHokyo;
  // β = α + δ = 60°, φ = 45°: cos β = 0.5000, sin β · tan φ = 0.8660.
  h->SetDataZai(30, 70, 60, 55, 15, 60, 45, NO_VALUE, NO_VALUE);
  rig.slips[0].m_aHokyo.Add(h);
  rig.slips[0].m_aHokyo.Add(new CHanHokyo);  // a row without values stays empty
  RunLookup<ToDlg>(rig, 1, 0, 0, [&](DialogDriver& d) {
    const std::vector<CString> row1 = {"15.0000", "60.0000", "45.0000", "0.5000", "0.8660", "30.0000", "60.0000"};
    for (long c = 1; c <= 7; ++c) EXPECT_EQ(DesignCell(d, ToDlg::IDC_GRID, c, 1), row1[static_cast<size_t>(c - 1)]);
    EXPECT_EQ(DesignCell(d, ToDlg::IDC_GRID, 1, 2), "");
    EXPECT_EQ(DesignCell(d, ToDlg::IDC_GRID_ADOPT, 6, 1), "30.0000");
    EXPECT_EQ(DesignCell(d, ToDlg::IDC_GRID_ADOPT, 7, 1), "60.0000");
    EXPECT_EQ(d.Text(ToDlg::IDC_TO), "30.000");  // MAX(Vd 28, TRd 30)
    EXPECT_EQ(d.Text(ToDlg::IDC_VD), "28.000");
    d.Cancel();
  });
  RunLookup<TpaDlg>(rig, 0, 0, 0, [&](DialogDriver& d) {
    EXPECT_EQ(DesignCell(d, TpaDlg::IDC_GRID, 1, 1), "70.0000");
    EXPECT_EQ(DesignCell(d, TpaDlg::IDC_GRID, 3, 1), "55.0000");
    EXPECT_EQ(DesignCell(d, TpaDlg::IDC_GRID_ADOPT, 3, 1), "55.0000");
    d.Cancel();
  });
}

TEST(PwnLookups, ToChoiceNeedsAValueOnlyForAnyAndViewsChangeNothing) {
  PwnRig rig;
  rig.AddRange(0);
  // "任意" without a value is refused and the dialog stays open.
  RunLookup<ToDlg>(rig, 3, 0, 0, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(ToDlg::IDC_TO_ANY));
    ASSERT_TRUE(d.Click(ToDlg::IDC_ANY));
    EXPECT_TRUE(d.Enabled(ToDlg::IDC_TO_ANY));
    d.OK();
    EXPECT_EQ(rig.env.LastBox(), "To 値が入力されていません。");
    EXPECT_FALSE(d.Ended());
    ASSERT_TRUE(d.Fill(ToDlg::IDC_TO_ANY, "41.5"));
    d.OK();
    EXPECT_EQ(d.Result(), IDOK);
  });
  EXPECT_EQ(rig.jouken.GetSenTo(3), 1);
  EXPECT_EQ(rig.jouken.GetSenTo(2), 0);
  EXPECT_EQ(rig.slips[0].m_dToAny, 41.5);
  EXPECT_EQ(rig.slips[0].m_nStage, 3);
  EXPECT_EQ(rig.slips[0].GetTo(), 41.5);

  // The design load with an empty edit is accepted: the empty To is stored, unused.
  RunLookup<ToDlg>(rig, 3, 0, 0, [&](DialogDriver& d) {
    EXPECT_EQ(d.Value(ToDlg::IDC_TO_ANY), 41.5);
    ASSERT_TRUE(d.Click(ToDlg::IDC_ANY));
    ASSERT_TRUE(d.Fill(ToDlg::IDC_TO_ANY, ""));
    ASSERT_TRUE(d.Click(ToDlg::IDC_DESIGN));
    d.OK();
    EXPECT_EQ(d.Result(), IDOK);
  });
  EXPECT_EQ(rig.jouken.GetSenTo(3), 0);
  EXPECT_EQ(rig.slips[0].m_dToAny, NO_VALUE);
  EXPECT_EQ(rig.slips[0].GetTo(), 30.0);

  for (int caller : {0, 2}) {
    RunLookup<ToDlg>(rig, caller, 0, 0, [&](DialogDriver& d) {
      EXPECT_FALSE(d.Visible(IDOK));
      EXPECT_EQ(d.Text(IDCANCEL), "閉じる");
      for (int id : {ToDlg::IDC_DESIGN, ToDlg::IDC_ANY, ToDlg::IDC_TO_ANY, ToDlg::IDC_TO_LABEL, ToDlg::IDC_TO_UNIT})
        EXPECT_FALSE(d.Visible(id)) << id;
      EXPECT_TRUE(d.Visible(ToDlg::IDC_DESIGN_TEXT));
      d.Cancel();
    });
  }
  EXPECT_EQ(rig.jouken.GetSenTo(3), 0);
}

}  // namespace

namespace {
// Values the page hears of before it was first shown change nothing; once
// shown, a typed spacing reaches every range.
TEST(PwnDesignDlg, SpacingPageWaitsUntilShown) {
  PwnRig rig;
  rig.AddRange(0);
  rig.AddRange(0);
  HaitiPage page;
  page.SetData(&rig.slips[0]);
  ASSERT_TRUE(page.Create(HaitiPage::IDD));
  page.UpdateCtrlData(FALSE);
  page.Item<CZ_Edit>(HaitiPage::IDC_B)->UserType("4.0");
  EXPECT_EQ(DesignRange(rig, 1).m_dSuiheiKankaku, 2.0);
  page.SendMessage(WM_SHOWWINDOW, TRUE, 0);
  page.Item<CZ_Edit>(HaitiPage::IDC_B)->UserType("4.5");
  EXPECT_EQ(DesignRange(rig, 0).m_dSuiheiKankaku, 4.5);
  EXPECT_EQ(DesignRange(rig, 1).m_dSuiheiKankaku, 4.5);
  page.DestroyWindow();
}
}  // namespace
