// The member details of a candidate (11062, 11257) and the chart of its
// allowable forces (11319), on the hand-worked reinforced slope of
// reinforced_slope_fixture.h: three rows of 6 m crossing the specified slip
// with L1 2.5, 1.5, 0.5 and L2 3.5, 4.5, 5.5; μ 1 leaves T1pa out;
// T2pa = Tpa 35.735, 45.945, 56.155; Tsa 166.200; Td 28.588, 36.756, 44.924;
// Tm 19.059, 24.504, 29.949; Sh 8.525, 10.960, 13.396 (Σ 32.881); Ss 9.842,
// 12.653, 15.465 (Σ 37.960) (hokyo_pattern_reinforced_test.cpp works them).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/kikaku_pac.h"
#include "platform/core/clipboard.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {
using SD = CStage2_KekkaSyousaiDlg;
using S2 = CStage2_KekkaSyousai2Dlg;
constexpr COLORREF kSyousaiOrange = RGB(255, 128, 0), kSyousaiBlack = RGB(0, 0, 0);
constexpr COLORREF kSyousaiBlue = RGB(0, 0, 255), kSyousaiRed = RGB(255, 0, 0);

struct SyousaiCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  reinforced::ReinforcedSlope s;
  CCase* c() { return s.get(); }
  CHokyoPattern* p() { return s.p.get(); }
  template <class D>
  void Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(D::IDD, std::move(script));
    D dlg;
    dlg.SetCase(c());
    dlg.SetPattern(p());
    dlg.DoModal();
  }
};

CString SyousaiCell(DialogDriver& d, int id, long col, long row) {
  return sheet::GetTextStr(*d.Dialog().Item<CSpreadSheet60>(id), col, row);
}
COLORREF SyousaiColour(DialogDriver& d, int id, long col, long row) {
  return sheet::GetForeColor(*d.Dialog().Item<CSpreadSheet60>(id), col, row);
}

TEST(KekkaSyousai, TheRowsAndTheTotalsOfTheHandWorkedSlope) {
  SyousaiCase t;
  t.c()->SetSiteiFs(2.080, 0);
  t.p()->SetFs(0, 0, 2.569);
  t.Run<SD>([&](DialogDriver& d) {
    EXPECT_EQ(SyousaiCell(d, SD::IDC_FS_GRID, 1, 0), "指定すべり面");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_FS_GRID, 1, 1), "2.080");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_FS_GRID, 1, 2), "2.569");
    EXPECT_FALSE(d.Visible(SD::IDC_SLIP));
    const char* const t2pa[3] = {"35.735", "45.945", "56.155"};
    const char* const td[3] = {"28.588", "36.756", "44.924"};
    const char* const tm[3] = {"19.059", "24.504", "29.949"};
    const char* const sh[3] = {"8.525", "10.960", "13.396"};
    const char* const ss[3] = {"9.842", "12.653", "15.465"};
    const char* const l1[3] = {"2.500", "1.500", "0.500"};
    for (int i = 0; i < 3; ++i) {
      const long r = i + 1;
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, 0, r), Format("[%d]", i + 1));
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_L1, r), l1[i]);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_BETA, r), "63.43");
      // No pull-out of the first kind: T1pa stays empty.
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_T1PA, r), "");
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_T2PA, r), t2pa[i]);
      EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_T2PA, r), kSyousaiOrange);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TSA, r), "166.200");
      EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_TSA, r), kSyousaiBlack);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TD, r), td[i]);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TM, r), tm[i]);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_SH_FORCE, r), sh[i]);
      EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_SS, r), ss[i]);
    }
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, 0, 4), "合計");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_L, 4), "18.000");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_SH_FORCE, 4), "32.881");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_SS, 4), "37.960");
    d.Click(SD::IDC_COPY);
    const CString text = plat::ClipboardText();
    const int eol = text.Find("\n");
    EXPECT_EQ(text.Find("補強材No.\t水平間隔 SH(m)\t"), 0);
    EXPECT_EQ(text.Mid(eol + 1).Find("[1]\t1.50\t6.000\t6.000\t2.500\t3.500\t63.43\t\t35.735\t166.200\t28.588\t"), 0);
    d.Click(SD::IDC_CLOSE);
  });
  EXPECT_EQ(t.c()->GetDrawKaju(), -1);
}

TEST(KekkaSyousai, ATpaEqualToTwoComponentsMarksBoth) {
  SyousaiCase t;
  // σsa 86.005 N/mm2: Tsa = 86005 × 4.155 / 10000 = 35.7350775 → 35.735,
  // row 1's T2pa exactly; rows 2 and 3 are governed by Tsa alone.
  t.p()->GetKikakuPacPtr(0)->Zai.m_dSigmaSa[0] = 86.005;
  t.Run<SD>([&](DialogDriver& d) {
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TSA, 1), "35.735");
    EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_T2PA, 1), kSyousaiOrange);
    EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_TSA, 1), kSyousaiOrange);
    for (long r : {2L, 3L}) {
      EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_T2PA, r), kSyousaiBlack) << r;
      EXPECT_EQ(SyousaiColour(d, SD::IDC_GRID, SD::COL_TSA, r), kSyousaiOrange) << r;
    }
  });
}

TEST(KekkaSyousai, ARowWhollyInTheStableGroundHasNoT1paCell) {
  SyousaiCase t;
  // A fourth row at the toe, (18, 2) on the face, stays below the slip y =
  // 12 - x/2 all along (2 - 0.6t < 3 + 0.4t): L1 = 0 and no T1pa, so the
  // cell is empty; its 6 m all anchor: T2pa = 10.210 × 6 = 61.260. A row
  // that does not cross the slip carries no design force: Td stays empty.
  t.p()->InsertHk(3, t.c(), 0, CDPoint(18, 2), 1.5, 6.0, reinforced::kSita, 65.0);
  t.p()->SetCalcParam(t.c(), &t.s.pack, 1.5);
  t.p()->SetUseFlag(4, nullptr);
  t.p()->MakeHkKukanAll(t.c());
  t.Run<SD>([&](DialogDriver& d) {
    ASSERT_EQ(d.Dialog().Item<CSpreadSheet60>(SD::IDC_GRID)->GetMaxRows(), 5);
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_L1, 4), "0.000");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_T1PA, 4), "");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_T2PA, 4), "61.260");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TSA, 4), "166.200");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, SD::COL_TD, 4), "");
    EXPECT_EQ(SyousaiCell(d, SD::IDC_GRID, 0, 5), "合計");
  });
}

TEST(KekkaSyousai, TheTpaChartSpansTheLargestForceInStepsOfFifty) {
  SyousaiCase t;
  t.desk->ScriptDialog(CStage2_KyoyouRyokuDlg::IDD, [&](DialogDriver& d) {
    const auto& dlg = static_cast<CStage2_KyoyouRyokuDlg&>(d.Dialog());
    // The largest allowable force is Tsa 166.2: 0 to 200 by 50, rows 1 to 3.
    EXPECT_DOUBLE_EQ(dlg.Figure().m_range.m_endX, 200.0);
    EXPECT_DOUBLE_EQ(dlg.Figure().m_range.m_pitchX, 50.0);
    EXPECT_DOUBLE_EQ(dlg.Figure().m_range.m_startY, 1.0);
    EXPECT_DOUBLE_EQ(dlg.Figure().m_range.m_endY, 3.0);
    // Every paint draws the chart afresh: its title among the texts.
    CRecordingDC dc;
    DRAWITEMSTRUCT dis;
    dis.CtlID = CStage2_KyoyouRyokuDlg::IDC_FRAME;
    dis.pDC = &dc;
    dis.rcItem = CRect(0, 0, 600, 400);
    static_cast<CStage2_KyoyouRyokuDlg&>(d.Dialog()).OnDrawItem(CStage2_KyoyouRyokuDlg::IDC_FRAME, &dis);
    bool title = false;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) title = title || op.text == "許容補強材力 Tpa (kN/本)";
    EXPECT_TRUE(title);
    EXPECT_FALSE(dc.OpsOf(DrawOp::Kind::Line).empty());
    d.Click(CStage2_KyoyouRyokuDlg::IDC_CLOSE);
  });
  t.Run<SD>([&](DialogDriver& d) { d.Click(SD::IDC_TPA_GRAPH); });
  ASSERT_EQ(t.desk->Dialogs().size(), 2u);
  EXPECT_EQ(t.desk->Dialogs()[0].templateId, static_cast<UINT>(CStage2_KyoyouRyokuDlg::IDD));
  EXPECT_EQ(t.desk->Dialogs()[0].result, 0);
}

TEST(KekkaSyousai2, TheTensileCheckComparesPriWithTsa) {
  // Pr 60.8 kN/m shared by three rows at SH 1.5: Tr = 30.4 kN per member;
  // Pri of row 1 as the method gives it, and Tsa set to it exactly
  // (σsa = Pri × 10 / 4.155), then a little below it; a σsa left unset
  // gives no Tsa: Pri alone, nothing judged (not "OUT" beside -9e32).
  const struct {
    const char* what;
    double below;  // Tsa short of Pri by
    bool sigmaSet;
    const char* sign;
    const char* verdict;
  } rows[] = {
      {"Tsa equal to Pri", 0.0, true, "≦", "OK"},
      {"Tsa below Pri", 0.002, true, "＞", "OUT"},
      {"no σsa", 0.0, false, "", ""},
  };
  for (const auto& k : rows) {
    SCOPED_TRACE(k.what);
    SyousaiCase t;
    t.c()->SetKohoType(6);
    t.c()->SetSiteiPr(60.8, 0);
    CHokyozai* row = t.p()->GetHokyozaiPtr(0);
    const double pri = row->Calc_Pri(0, t.c(), 30.4);
    ASSERT_NE(pri, NO_VALUE);
    t.p()->GetKikakuPacPtr(0)->Zai.m_dSigmaSa[0] = k.sigmaSet ? (pri - k.below) * 10.0 / 4.155 : NO_VALUE;
    const double tsa = row->Calc_Tsa(0, t.c());
    if (k.below == 0.0 && k.sigmaSet) {
      ASSERT_EQ(tsa, pri);
    }
    ASSERT_EQ(tsa == NO_VALUE, !k.sigmaSet);
    t.Run<S2>([&](DialogDriver& d) {
      EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_PRI, 1), Format("%.3f", pri));
      EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_CHECK, 1),
                k.sigmaSet ? Format("%9.3f  %2s%6.1f", pri, k.sign, tsa) : Format("%9.3f", pri));
      EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_JUDGE, 1), k.verdict);
      if (*k.verdict) {
        EXPECT_EQ(SyousaiColour(d, S2::IDC_GRID, S2::COL_JUDGE, 1),
                  std::string(k.verdict) == "OK" ? kSyousaiBlue : kSyousaiRed);
      }
      EXPECT_NE(d.Text(S2::IDC_SUMMARY).Find("1本当たりの必要抑止力 Tr = 30.400 (kN/本)"), -1);
      EXPECT_EQ(d.Text(S2::IDC_SUMMARY).Find("必要抑止力 Pr = 60.8"), 0);
      d.Click(S2::IDC_CLOSE);
    });
    // Closing the non-frame details marks the project modified.
    int modified = 0;
    for (const auto& m : t.ui->MainWindow()->Messages()) modified += m.message == UM_SET_MODIFIED ? 1 : 0;
    EXPECT_EQ(modified, 1);
  }
}

// The bar's shear stress of each row from Tr: Pr 60.8 shared by three rows
// at SH 1.5 gives Tr = 30.4 kN and τ = 1000 × 30.4 / (10^6 × 4.155 / 10^4)
// = 73.165 N/mm2; without Pr there is no Tr, so no Pri, no τ (it is not 0)
// and nothing judged.
TEST(KekkaSyousai2, TheShearStressIsWorkedOnlyFromATr) {
  for (double pr : {60.8, NO_VALUE}) {
    SCOPED_TRACE(pr);
    SyousaiCase t;
    t.c()->SetKohoType(6);
    t.c()->SetSiteiPr(pr, 0);
    t.Run<S2>([&](DialogDriver& d) {
      EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_TAU, 1), pr == NO_VALUE ? "" : "73.165");
      for (long r = 1; r <= 3; ++r) {
        EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_TAU, r).IsEmpty(), pr == NO_VALUE) << r;
        EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_PRI, r).IsEmpty(), pr == NO_VALUE) << r;
        EXPECT_EQ(SyousaiCell(d, S2::IDC_GRID, S2::COL_JUDGE, r).IsEmpty(), pr == NO_VALUE) << r;
      }
      d.Click(S2::IDC_CLOSE);
    });
  }
}

}  // namespace
