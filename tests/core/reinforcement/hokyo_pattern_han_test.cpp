// The pattern's side of the facing check on the reinforced slope of the
// pattern-force tests (rows at (11,9), (13,7), (15,5); Td 28.588, 36.756,
// 44.924 kN; T2pa 35.735, 45.945, 56.155; Tsa 166.2), with one cast-frame
// range over the three heads.
#include <gtest/gtest.h>

#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_area.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/cast_frame_conditions.h"
#include "tests/core/reinforcement/faced_slope.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

using reinforced::ReinforcedSlope;

namespace {

constexpr double NV = NO_VALUE;

using faced::FacedSlope;
using faced::Range;

TEST(PatternFacing, LargestForcesOfTheRows) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CHanResultArray* set = p.GetHanResultArray(0);
  int row = 0;
  // Td 28.588, 36.756, 44.924: the third row.
  EXPECT_NEAR(p.Calc_MaxTd(0, 0, c, &row, set), 44.924, 1e-9);
  EXPECT_EQ(row, 3);
  ASSERT_EQ(set->m_aHokyo.GetSize(), 3);
  const CHanHokyo* h = set->m_aHokyo.GetAt(1);
  EXPECT_NEAR(h->m_dTd, 36.756, 1e-9);
  EXPECT_EQ(h->m_dSuihei, 1.5);
  EXPECT_NEAR(h->m_dSita, reinforced::kSita, 1e-9);
  EXPECT_DOUBLE_EQ(h->m_dKeiValue, 0.065);  // drilled 65 mm
  EXPECT_DOUBLE_EQ(h->m_dLength, p.GetLength(1));
  EXPECT_EQ(h->m_nAreaNo, -1);  // no facing area laid out
  EXPECT_EQ(h->m_nKentouNQK, 0);
  // Of equal largest forces the first row is reported: the rows again behind them.
  std::unique_ptr<CHokyoPattern> twice(p.CopyObject(false));
  twice->Append(&p);
  EXPECT_NEAR(twice->Calc_MaxTd(0, 0, c, &row, nullptr), 44.924, 1e-9);
  EXPECT_EQ(row, 3);
  // A slip the case has not: nothing, and the set's rows are gone.
  EXPECT_EQ(p.Calc_MaxTd(0, 4, c, &row, set), NV);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(set->m_aHokyo.GetSize(), 0);

  // TRd and the member strengths of the rows handed over.
  p.Calc_MaxTd(0, 0, c, &row, set);
  p.Calc_MaxTRd(0, 0, c, &row, set);
  EXPECT_NEAR(set->m_aHokyo.GetAt(0)->m_dT2pa, 35.735, 1e-9);
  EXPECT_NEAR(set->m_aHokyo.GetAt(0)->m_dTsa, 166.2, 1e-9);
  EXPECT_NEAR(set->m_aHokyo.GetAt(2)->m_dTpa, 56.155, 1e-9);
  // The smallest Tsa (all 166.2: the first row) and Tpa (35.735, row 1).
  EXPECT_NEAR(p.Calc_MinTsa(0, 0, c, &row), 166.2, 1e-9);
  EXPECT_EQ(row, 1);
  EXPECT_NEAR(p.Calc_MinTpa(0, 0, c, &row), 35.735, 1e-9);
  EXPECT_EQ(row, 1);
  // Without a row that qualifies: +9e32 and no value.
  CHokyoPattern empty;
  EXPECT_EQ(empty.Calc_MinTsa(0, 0, c, &row), 9e32);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(empty.Calc_MinTpa(0, 0, c, &row), NV);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternFacing, SetPreparedAndCheckedAtStageTwo) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CHanResultArray* set = s.HandRows();
  EXPECT_EQ(set->m_nNoTdMax, 3);
  EXPECT_NEAR(set->m_dTdMax, 44.924, 1e-9);
  EXPECT_EQ(set->m_nNoTdMaxQuake, -1);
  EXPECT_EQ(set->m_pDBWaku, &s.db);
  EXPECT_EQ(set->m_dTateKankaku, 2.0);
  EXPECT_EQ(set->m_dSuiheiKankaku, 1.5);
  EXPECT_EQ(set->m_nHaikin, 3);

  // Td 44.924 = To on the 300×300 frame: w = 44.924/3.7 = 12.14, S = 0.6·12.14·2 = 14.57,
  // τ = 14570/(300·0.907·235) = 0.228 ≤ 0.4 with D13 ×2: it passes.
  CHanResultWaku* frame = s.AddFrame(0);
  // The size candidate 300×300 (row 2) passes every range; the bars are chosen.
  set->m_dCheckAtusa = 0.3;
  EXPECT_DOUBLE_EQ(p.CalcHanLoop(0, 2), 0.3);
  EXPECT_EQ(p.CalcHanLoop(3, 2), NV);
  set->m_dCheckAtusa = NV;
  EXPECT_EQ(p.CalcHanOne(c, 2, 0, 0), 0);
  EXPECT_DOUBLE_EQ(frame->m_MV.m_dW[0], 12.14);
  EXPECT_EQ(frame->GetTekkinName(), "D13");
  EXPECT_EQ(p.GetSuberiNum_MaxTd(), 0);
  EXPECT_EQ(p.GetHanSizeNameMax(), "300×300  D13");
  EXPECT_EQ(p.GetHanSizeNameOneMax(), "300×300  D13");
  // A frame has no product name: an empty name answers "OUT" even when every range passes.
  EXPECT_EQ(p.GetHanKikakuNameMax(), "OUT");
  EXPECT_TRUE(p.IsHanOK());
  EXPECT_EQ(p.IsHanSame(), 1);
  EXPECT_EQ(p.IsNiji(), 0);
  // The frame's thickness: 300 mm → 0.3 m; no range 1.
  EXPECT_DOUBLE_EQ(p.GetHanAtusa(0), 0.3);
  EXPECT_EQ(p.GetHanAtusa(1), NV);
  double t = 0, w = 0;
  p.GetHanAtusaHaba(0, t, w, 1);
  EXPECT_DOUBLE_EQ(t, 0.3);
  EXPECT_DOUBLE_EQ(w, 0.3);


  // At stage 3 with the computed Td forced nothing is checked: the frame keeps its results.
  frame->m_MV.m_dW[0] = 1.0;
  EXPECT_EQ(p.CalcHanOne(c, 3, 1, 0), 0);
  EXPECT_EQ(frame->m_MV.m_dW[0], 1.0);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternFacing, RepeatedSearchCopiesTheGoverningSetOverSetZero) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  // Slips A and C are the case's; B (8.5,10)-(11.5,8.5) is crossed by the first row
  // alone, 0.25 from its head: L2 = 5.75, T2pa = 45.945 + 1.25·10.21 = 58.708,
  // Td = 0.8·58.708 = 46.966 > 44.924, so B governs.
  auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
  c->SetRepeatCase(1);
  CSpSuberi* b = slip->CopySuberi();
  slope_test::SetPoints(b, {{8.5, 10}, {11.5, 8.5}});
  c->SetSuberi(0, slip->CopySuberi());
  c->SetSuberi(1, b);
  c->SetSuberi(2, slip->CopySuberi());
  p.MakeHkKukanAll(c);
  p.PresetAlpha(c);
  for (int k = 0; k < 3; ++k) s.AddFrame(k);
  CHanResultArray* zero = p.GetHanResultArray(0);
  zero->m_dTdAny = 12.0;  // the user's entry survives the copy
  // With the computed Td forced, set 0 stays slip A's.
  EXPECT_EQ(p.CalcHanOne(c, 2, 1, 0), 1);
  EXPECT_NEAR(zero->m_dTdMax, 44.924, 1e-9);
  EXPECT_NEAR(p.GetHanResultArray(1)->m_dTdMax, 46.966, 0.001);
  EXPECT_EQ(p.GetHanResultArray(1)->m_nNoTdMax, 1);
  // Otherwise set 0 becomes set 1 and is checked again.
  EXPECT_EQ(p.CalcHanOne(c, 2, 0, 0), 1);
  EXPECT_NEAR(zero->m_dTdMax, 46.966, 0.001);
  EXPECT_EQ(zero->m_nNoTdMax, 1);
  EXPECT_EQ(zero->m_dTdAny, 12.0);
  EXPECT_EQ(zero->m_aHokyo.GetSize(), 3);
  EXPECT_EQ(p.GetSuberiNum_MaxTd(), 0);  // set 0 now holds the largest Td first
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternFacing, GoverningSetAndItsVerdicts) {
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CHanJouken* j = s.Conditions();
  for (int k = 0; k < 3; ++k) p.GetHanResultArray(k)->Add(Range(j, &s.db, 0));
  auto td = [&](double a, double b, double c) {
    p.GetHanResultArray(0)->m_dTdMax = a;
    p.GetHanResultArray(1)->m_dTdMax = b;
    p.GetHanResultArray(2)->m_dTdMax = c;
    return p.GetSuberiNum_MaxTd();
  };
  EXPECT_EQ(td(10, 10, 10), 0);  // equal: set 0
  EXPECT_EQ(td(10, 20, 20), 1);  // 1 and 2 equal and larger: set 1
  EXPECT_EQ(td(10, 20, 30), 2);
  // Ranges whose Td are all no value.
  td(NV, NV, NV);
  for (int k = 0; k < 3; ++k) p.GetHanResultArray(k)->GetAt(0)->m_nHokyoNum = 1;
  EXPECT_EQ(p.GetHanSizeNameMax(), "Td なし");
  EXPECT_EQ(p.GetHanSizeNameOneMax(), "Td なし");
  EXPECT_FALSE(p.IsHanOK());
  // A set that fails with its Td: "OUT".
  td(10, 10, 10);
  EXPECT_EQ(p.GetHanSizeNameMax(), "OUT");
  // Sizes equal in every set (300×300 sections, 90000): the largest Td decides.
  for (int k = 0; k < 3; ++k) {
    CHanResWaku& g = static_cast<CHanResultWaku*>(p.GetHanResultArray(k)->GetAt(0))->m_ResWaku;
    g.m_Waku.m_dB = g.m_Waku.m_dH = 300;
  }
  td(10, 30, 20);
  EXPECT_EQ(p.GetHanSizeMax(), 1);
  // A larger section in set 2 makes it the largest.
  static_cast<CHanResultWaku*>(p.GetHanResultArray(2)->GetAt(0))->m_ResWaku.m_Waku.m_dB = 400;
  EXPECT_EQ(p.GetHanSizeMax(), 2);
  // The governing set past its ranges: no thickness.
  EXPECT_EQ(p.GetHanAtusa(5), NV);
  p.RemoveAllHanResult();
  EXPECT_EQ(p.IsHan(), 0);
  EXPECT_EQ(p.GetSuberiNum_MaxTd(), -1);
  EXPECT_EQ(p.IsHanSame(), 1);
  EXPECT_TRUE(p.IsHanOK());
}

TEST(PatternFacing, UnitNetWidthAndProductThickness) {
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CHanJouken* j = s.Conditions();
  j->m_nKindHan = 20;  // unit net
  ASSERT_TRUE(j->IsNijiUtn());
  auto* r = static_cast<CHanResultNiji*>(Range(j, &s.db, 1));
  r->m_Res.Niji.Keijou = 0;
  r->m_Res.Niji.Tate = 500;
  r->m_Res.Niji.Atusa = 12.3;
  r->m_Res.Niji.IntPrm = 1250;
  p.GetHanResultArray(0)->Add(r);
  double t = 0, w = 0;
  p.GetHanAtusaHaba(0, t, w, 0);
  EXPECT_DOUBLE_EQ(w, 1.25);   // the plate size 1250 mm, not the length
  EXPECT_DOUBLE_EQ(t, 0.013);  // 12.3 mm rounded up to 1 mm
  r->m_Res.Niji.Keijou = 1;    // a shape whose face thickness is 0
  p.GetHanAtusaHaba(0, t, w, 0);
  EXPECT_DOUBLE_EQ(t, 0.0);
  p.GetHanAtusaHaba(0, t, w, 1);  // the product's own thickness
  EXPECT_DOUBLE_EQ(t, 0.013);
}

TEST(PatternFacing, PowerNetChoiceOfTheSlip) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  c->SetKohoType(9);
  s.Conditions()->m_nKindHan = 24;
  // Not chosen: -1; a stored choice outside the three sets is none.
  EXPECT_EQ(p.CalcHanOne(c, 2, 0, 0), -1);
  p.SetPwnSelect(7);
  EXPECT_EQ(p.CalcHanOne(c, 2, 0, 0), -1);
  p.SetPwnSelect(1);
  EXPECT_EQ(p.CalcHanOne(c, 2, 0, 0), 1);
  // The power-net inputs of set 0 from slip 0; no depth at stage 2 of a single slip.
  const CHanResultArray* set = p.GetHanResultArray(0);
  EXPECT_NEAR(set->m_dTpaMin, 35.735, 1e-9);
  EXPECT_NEAR(set->m_dTsaMin, 166.2, 1e-9);
  EXPECT_EQ(set->m_dDep, NV);
  EXPECT_NEAR(set->m_dTdMax, 44.924, 1e-9);
}

}  // namespace

namespace {

// The facing report of the case through its own print job: the range
// summary, the bar-check list and the cast-frame report of the checked frame.
TEST(PatternFacing, ReportOfTheCheckedFrame) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CHanResultArray* set = s.HandRows();
  s.AddFrame(0);
  set->m_dCheckAtusa = 0.3;
  ASSERT_DOUBLE_EQ(p.CalcHanLoop(0, 2), 0.3);  // the 300×300 section with D13
  set->m_dCheckAtusa = NV;
  ASSERT_EQ(p.CalcHanOne(c, 2, 0, 0), 0);
  set->m_nSelect = 0;
  c->SetHkPattern(s.p.release(), true);

  for (int kind : {0, 3, 4}) {
    SCOPED_TRACE(kind);
    CInsAll3 print;
    c->PrintHan(&print, kind, 1, 2, 0);
    EXPECT_TRUE(ui->Shown().empty()) << (ui->Shown().empty() ? "" : ui->Shown()[0].text.str());
    EXPECT_TRUE(print.GetErrors().empty()) << (print.GetErrors().empty() ? "" : print.GetErrors()[0].str());
    ASSERT_GT(print.GetPageCount(), 0);
    if (kind == 0) {
      // Td 44.924 = To; the one range of three spans with its bars.
      const PlacedBlock* head = print.GetPage(1)->FindBlock("0", "Han_Hanibetu.gfm");
      ASSERT_NE(head, nullptr);
      EXPECT_EQ(head->SlotText(2), CString("44.924"));
      EXPECT_EQ(head->SlotText(3), CString("(指定すべり面)"));
      const PlacedBlock* range = print.GetPage(1)->FindBlock("2", "Han_Hanibetu.gfm");
      ASSERT_NE(range, nullptr);
      EXPECT_EQ(range->SlotText(13), CString("3"));
      EXPECT_EQ(range->SlotText(21), CString("D13"));
    }
    if (kind == 3) {
      // Every bar size tried is listed; the chosen D13 x 2 passes.
      const PlacedBlock* first = nullptr;
      int rows = 0;
      for (const PrintPage& page : print.GetPages())
        for (const PlacedBlock& b : page.blocks)
          if (b.templateName == "Han_1_nori.gfm" && b.name == "3") {
            if (!first) first = &b;
            ++rows;
          }
      ASSERT_NE(first, nullptr);
      EXPECT_GE(rows, 1);
      EXPECT_EQ(first->SlotText(75), CString("D13"));
    }
  }
}

// The cast-frame report inside a stage report, whose own pages draw the
// markup as it stands: the facing pages still draw their units and powers
// raised ("mm²", "l²", "10⁶"; the stage-2 report printed "(N/mm{^2})" and
// "× 2.000{^2}"), and the job's setting is the stage report's again after.
TEST(PatternFacing, ReportInsideAStageReportDrawsItsPowersRaised) {
  plat::ScopedHeadlessUi ui;
  FacedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  s.HandRows();
  s.AddFrame(0);
  ASSERT_EQ(p.CalcHanOne(c, 2, 0, 0), 0);
  p.GetHanResultArray(0)->m_nSelect = 0;
  c->SetHkPattern(s.p.release(), true);

  CInsAll3 print;
  print.SetPrintPageNum(1);
  print.SetSoejiFlag(0);  // as the view prints a stage report
  CStringArray list;
  print.SetStart(&list, c->GetPrintFormPath());
  c->PrintHan(&print, 4, 0, 2, 0);
  EXPECT_FALSE(print.GetSoejiFlag());
  print.SetEnd();
  ASSERT_TRUE(print.GetErrors().empty()) << print.GetErrors()[0].str();
  ASSERT_GT(print.GetPageCount(), 0);
  int marked = 0;
  for (int page = 1; page <= print.GetPageCount(); ++page) {
    for (const PlacedBlock& b : print.GetPage(page)->blocks)
      for (const PlacedItem& it : b.items) marked += it.text.Find("{^") >= 0 ? 1 : 0;
    CRecordingDC dc;
    print.DrawPage(&dc, page, page);
    for (const auto& op : dc.OpsOf(DrawOp::Kind::Text))
      EXPECT_EQ(op.text.Find("{"), -1) << "page " << page << ": " << op.text.str();
  }
  EXPECT_GT(marked, 10);  // the report has its powers to draw
}

}  // namespace
