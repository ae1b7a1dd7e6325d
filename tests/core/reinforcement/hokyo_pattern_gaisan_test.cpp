// A reinforcement pattern's cost estimate: the quantities it fills from its
// rows, strata and scaffolding, the totals it reads back, the copy of its run
// and the sort keys of costs and days; the scaffold outlines worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

#include "core/reinforcement/hk_kukan.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_fuki.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/support/view_fixture.h"

using rowfix::RowCase;
using rowfix::SetPoints;

namespace {

CSpTisoPoly* Stratum(RowCase& rc, int i) {
  return static_cast<CSpTisoPoly*>(rc.Planned()->GetPolyArray()->GetAt(i));
}

// A pattern on the case's spec pack (drilled hole 65 mm, bar d 25 mm) with
// the fixture's row: head (12, 8), 10 m long, 5 m in 表土 and 5 m in 基盤.
std::unique_ptr<CHokyoPattern> OneRowPattern(RowCase& rc) {
  auto p = std::make_unique<CHokyoPattern>();
  auto* pack = new KikakuPac(*rc.pack);
  pack->Kei.m_dSakkou = 65.0;
  p->m_aryKikakuPac.Add(pack);
  std::unique_ptr<CHokyozai> row = rc.Row();
  row->SetUse2(1);
  p->Add(row.release());
  return p;
}

// A plain member row with its head at (x, y).
CHokyozai* HeadRow(double x, double y) {
  auto* r = new CHokyozai;
  r->SetTopBottom(CDPoint(x, y), CDPoint(x - 4.0, y - 3.0));
  r->SetUse2(1);
  return r;
}

// One slope-face row of a kind-0 frame: 35.25 m at 8000 + 500 yen, 20 m a
// day (299625 yen, 1.8 working days at the factory rate 1.5).
void AddFrame(CGaisanRes& run, CJoukenGaisan& jouken) {
  run.GetGaisanHan()->m_pJoukenGaisan = &jouken;
  run.GetJoukenSekou().KindHan = 0;
  run.GetJoukenSekou().AddNorimen("範囲 1", "", "", 35.25, NO_VALUE, NO_VALUE, NO_VALUE, 500, 8000, -1, -1, -1, 20.0,
                                  NO_VALUE, NO_VALUE);
}

}  // namespace

// The drilling rows by soil class, the diameters, ΣLB and the row count.
TEST(HokyoPatternGaisan, QuantitiesFromTheRows) {
  RowCase rc;
  Stratum(rc, 0)->GetPropPtr()->m_estClass = 0;
  Stratum(rc, 1)->GetPropPtr()->m_estClass = 3;
  std::unique_ptr<CHokyoPattern> p = OneRowPattern(rc);
  p->MakeHkKukanAll(rc.c.get());
  p->SetSigmaLB();
  p->SetGaisanRes(new CGaisanRes);
  p->GetGaisanRes()->CreateGaisan(0);
  p->SetGaisanJoukenSekou(rc.c.get());
  const CJoukenSekou& q = p->GetGaisanRes()->GetJoukenSekou();
  EXPECT_DOUBLE_EQ(q.Sakkoukei, 65.0);  // millimetres, as the estimate prices them
  EXPECT_DOUBLE_EQ(q.Kei, 25.0);
  EXPECT_EQ(q.Dansuu, 1);
  EXPECT_DOUBLE_EQ(q.SigmaLB10, p->GetSigmaLB());
  ASSERT_EQ(q.ArySakkoutyou.GetSize(), 1);
  const CSakkoutyou* s = q.ArySakkoutyou.GetAt(0);
  EXPECT_NEAR(s->SakkouL, 10.0, 1e-9);
  // Head (12, 8) to (8, 5) in 表土 (class 0): 5 m; (8, 5) to (4, 2) in 基盤 (class 3): 5 m.
  EXPECT_NEAR(s->DosituL[0], 5.0, 1e-9);
  EXPECT_NEAR(s->DosituL[3], 5.0, 1e-9);
  EXPECT_NEAR(s->ZenL, 10.15, 1e-9);  // 10 + RoundUp(0.05 + 0.1, 0.001)
  EXPECT_DOUBLE_EQ(s->HanAtusa, 0.05);
  EXPECT_DOUBLE_EQ(s->Pitch, 1.5);
  EXPECT_DOUBLE_EQ(s->Sakkoukei, 65.0);
  EXPECT_EQ(q.AryKouzai.GetSize(), 0);  // no linked conditions: no steel entries
  EXPECT_EQ(q.KindHan, -1);
  EXPECT_EQ(q.GetHanDansuu(), 0);
  // Strata of class -1 add no length.
  Stratum(rc, 0)->GetPropPtr()->m_estClass = -1;
  Stratum(rc, 1)->GetPropPtr()->m_estClass = -1;
  p->SetGaisanJoukenSekou(rc.c.get());
  for (double l : q.ArySakkoutyou.GetAt(0)->DosituL) EXPECT_EQ(l, 0.0);
  // No rows in use: no drilling rows and a count of 0.
  p->GetHokyozaiPtr(0)->SetUse2(0);
  p->SetGaisanJoukenSekou(rc.c.get());
  EXPECT_EQ(q.ArySakkoutyou.GetSize(), 0);
  EXPECT_EQ(q.Dansuu, 0);
}

// The slope gradient goes to the drilling rows of the rows in use, in order.
TEST(HokyoPatternGaisan, SlopeGradientOfTheRowsInUse) {
  RowCase rc;
  std::unique_ptr<CHokyoPattern> p = OneRowPattern(rc);
  p->Add(HeadRow(16, 4));
  p->GetHokyozaiPtr(0)->SetUse2(0);
  p->SetSyamenKoubai(rc.c.get());  // without a run: nothing
  p->SetGaisanRes(new CGaisanRes);
  p->GetGaisanRes()->CreateGaisan(0);
  p->SetGaisanJoukenSekou(rc.c.get());
  const CJoukenSekou& q = p->GetGaisanRes()->GetJoukenSekou();
  ASSERT_EQ(q.ArySakkoutyou.GetSize(), 1);
  EXPECT_EQ(q.ArySakkoutyou.GetAt(0)->Koubai, p->GetHokyozaiPtr(1)->Calc_SyamenKoubai(rc.c.get()));
}

// Totals by part, without a run and with one; the sort keys 14-19.
TEST(HokyoPatternGaisan, TotalsAndSortKeys) {
  CHokyoPattern p;
  EXPECT_EQ(p.GetGoukei(2), -1);
  EXPECT_EQ(p.GetGoukeiMoji(0), "");
  EXPECT_EQ(p.GetDaysGoukei(1), NO_VALUE);
  EXPECT_EQ(p.GetKoyomiGoukeiMoji(-1), "");
  EXPECT_EQ(p.IsDays(), 0);
  EXPECT_EQ(p.GetHokyoKeyValue(14, 0), -1.0);
  EXPECT_EQ(p.GetHokyoKeyValue(19, 0), NO_VALUE);
  EXPECT_EQ(p.GetKikakuPacSakkoukei(), NO_VALUE);

  CJoukenGaisan jouken;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  AddFrame(*run, jouken);
  p.SetGaisanRes(run);
  run->Keisan(0, 1);
  EXPECT_EQ(p.GetGoukei(1), 299625);
  EXPECT_EQ(p.GetGoukei(2), run->GetGoukei());  // any part but 0 and 1: the whole run
  EXPECT_EQ(p.GetGoukei(-1), run->GetGoukei());
  EXPECT_EQ(p.GetGoukeiMoji(1), "299,625");
  EXPECT_DOUBLE_EQ(p.GetDaysGoukei(1), 1.8);
  EXPECT_DOUBLE_EQ(p.GetKoyomiGoukei(1), 2.7);
  EXPECT_EQ(p.GetDaysGoukeiMoji(1), "1.8");
  EXPECT_EQ(p.IsDays(), 1);
  EXPECT_EQ(p.GetHokyoKeyValue(14, 0), p.GetGoukei(0));
  EXPECT_EQ(p.GetHokyoKeyValue(15, 0), 299625.0);
  EXPECT_EQ(p.GetHokyoKeyValue(16, 0), run->GetGoukei());
  EXPECT_EQ(p.GetHokyoKeyValue(17, 0), p.GetDaysGoukei(0));
  EXPECT_DOUBLE_EQ(p.GetHokyoKeyValue(18, 0), 1.8);
  EXPECT_DOUBLE_EQ(p.GetHokyoKeyValue(19, 0), run->GetDaysGoukei());
  EXPECT_EQ(p.GetHokyoKeyValue(20, 0), NO_VALUE);
}

// A copy holds a run of its own, recalculated with days when the original
// has them.
TEST(HokyoPatternGaisan, CopyRerunsTheEstimate) {
  CJoukenGaisan jouken;
  for (const int days : {1, 0}) {
    CHokyoPattern p;
    auto* run = new CGaisanRes;
    run->CreateGaisan(0);
    AddFrame(*run, jouken);
    p.SetGaisanRes(run);
    run->Keisan(0, days);
    ASSERT_EQ(p.IsDays(), days);
    std::unique_ptr<CHokyoPattern> copy(p.CopyObject(false));
    ASSERT_NE(copy->GetGaisanRes(), nullptr);
    EXPECT_NE(copy->GetGaisanRes(), run);
    EXPECT_EQ(copy->GetGaisanRes()->GetCreatedKijun(), 0);
    EXPECT_EQ(copy->GetGaisanRes()->GetJoukenSekou().GetHanDansuu(), 1);
    EXPECT_EQ(copy->GetGaisanRes()->GetGaisanHan()->m_pJoukenSekou, &copy->GetGaisanRes()->GetJoukenSekou());
    EXPECT_EQ(copy->GetGoukei(1), 299625);
    if (days) {
      EXPECT_DOUBLE_EQ(copy->GetDaysGoukei(1), 1.8);
    } else {
      EXPECT_EQ(copy->GetDaysGoukei(1), NO_VALUE);
    }
  }
  // A run with mixed steel types stays without a total in the copy.
  CHokyoPattern p;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  AddFrame(*run, jouken);
  run->SetKouzaiKonzai(true);
  p.SetGaisanRes(run);
  std::unique_ptr<CHokyoPattern> copy(p.CopyObject(false));
  EXPECT_EQ(copy->GetGoukei(2), -1);
}

// The estimate on the case's linked conditions: the run is made once, of the
// linked standard, filled and run.
TEST(HokyoPatternGaisan, CalcGaisanKoujihi) {
  RowCase rc;
  std::unique_ptr<CHokyoPattern> p = OneRowPattern(rc);
  p->MakeHkKukanAll(rc.c.get());
  rc.c->GetEstyManager()->GetJoukenGaisanCalc().SekisanKijun = 3;
  p->CalcGaisanKoujihi(rc.c.get());
  CGaisanRes* run = p->GetGaisanRes();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetCreatedKijun(), 3);
  EXPECT_EQ(run->GetJoukenSekou().ArySakkoutyou.GetSize(), 1);
  EXPECT_EQ(run->GetGaisanHan()->m_pJoukenGaisan, &rc.c->GetEstyManager()->GetJoukenGaisanCalc());
  rc.c->GetEstyManager()->GetJoukenGaisanCalc().SekisanKijun = 5;
  p->CalcGaisanKoujihi(rc.c.get());
  EXPECT_EQ(p->GetGaisanRes(), run);  // kept
  EXPECT_EQ(run->GetCreatedKijun(), 5);
}

namespace {

// Scaffolding counted from the section: width w, 0.5 m below the heads.
CJoukenGaisan& ScaffoldConditions(RowCase& rc, double width) {
  CJoukenGaisan& j = rc.c->GetEstyManager()->GetJoukenGaisanCalc();
  j.SekisanKijun = 0;
  j.IsAsiba = 1;
  j.AsibaKeisan = 1;
  j.AsibaHaba = width;
  j.AsibaHikou = 0.5;
  return j;
}

void ExpectOutline(const CShape* s, std::initializer_list<rowfix::XY> pts) {
  ASSERT_EQ(s->GetSize(), static_cast<int>(pts.size()));
  int i = 0;
  for (const rowfix::XY& p : pts) {
    EXPECT_NEAR(s->GetAt(i)->x, p.x, 1e-9) << i;
    EXPECT_NEAR(s->GetAt(i)->y, p.y, 1e-9) << i;
    ++i;
  }
}

}  // namespace

// Ground (0, 10)-(10, 10)-(20, 0)-(30, 0), heads (12, 8) and (16, 4), levels
// 7.5 and 3.5: the slope y = 20 - x meets them at x = 12.5 and 16.5.
TEST(HokyoPatternGaisan, ScaffoldOutlinesByHand) {
  RowCase rc;
  ScaffoldConditions(rc, 2.0);
  CHokyoPattern p;
  p.Add(HeadRow(12, 8));
  p.Add(HeadRow(16, 4));
  p.SetGaisanRes(new CGaisanRes);
  p.GetGaisanRes()->CreateGaisan(0);
  p.SetGaisanJoukenSekou(rc.c.get());
  ASSERT_EQ(p.GetAsibaArray()->GetSize(), 2);
  // Upper tier: p1 (12.5, 7.5), 2 m out to (14.5, 7.5), down to the ground at
  // y = 20 - 14.5 = 5.5 and back along the slope.
  ExpectOutline(p.GetAsibaArray()->GetAt(0), {{12.5, 7.5}, {14.5, 7.5}, {14.5, 5.5}, {12.5, 7.5}});
  ExpectOutline(p.GetAsibaArray()->GetAt(1), {{16.5, 3.5}, {18.5, 3.5}, {18.5, 1.5}, {16.5, 3.5}});
  const CJoukenSekou& q = p.GetGaisanRes()->GetJoukenSekou();
  ASSERT_EQ(q.AryAsiba.GetSize(), 2);
  // Width |14.5 − 12.5| = 2, height |7.5 − 5.5| = 2, a right triangle of 2 × 2 / 2.
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(0)->Haba, 2.0);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(0)->Takasa, 2.0);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(0)->Menseki, 2.0);
  rowfix::ExpectPoint(p.GetAsibaPointEdge(), 14.5, 7.5);

  // 6 m wide: the upper tier's foot (18.5, 1.5) lies below the lower
  // platform (3.5), so it stands on that platform and ends at its corner.
  ScaffoldConditions(rc, 6.0);
  p.SetGaisanJoukenSekou(rc.c.get());
  ExpectOutline(p.GetAsibaArray()->GetAt(0), {{12.5, 7.5}, {18.5, 7.5}, {18.5, 3.5}, {16.5, 3.5}, {12.5, 7.5}});
  ExpectOutline(p.GetAsibaArray()->GetAt(1), {{16.5, 3.5}, {22.5, 3.5}, {22.5, 0}, {20, 0}, {16.5, 3.5}});
  // Heights |7.5 − 3.5| = 4 and |3.5 − 0| = 3.5; areas (6 + 2) / 2 × 4 = 16 and
  // (6 + 2.5) / 2 × 3.5 = 14.875 → 14.88.
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(0)->Takasa, 4.0);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(0)->Menseki, 16.0);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(1)->Haba, 6.0);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(1)->Takasa, 3.5);
  EXPECT_DOUBLE_EQ(q.AryAsiba.GetAt(1)->Menseki, 14.88);

  // A head whose level the ground never reaches gets no outline.
  p.Add(HeadRow(40, -5));
  p.CreateAsiba(rc.c.get());
  EXPECT_EQ(p.GetAsibaArray()->GetSize(), 2);

  // Standards 5 and 10, the per-tier mode and no scaffolding give none.
  for (const auto& [standard, mode, on] : {std::tuple{5, 1, 1}, std::tuple{10, 1, 1}, std::tuple{0, 0, 1},
                                           std::tuple{0, 1, 0}}) {
    CJoukenGaisan& j = ScaffoldConditions(rc, 2.0);
    j.SekisanKijun = standard;
    j.AsibaKeisan = mode;
    j.IsAsiba = on;
    p.SetGaisanJoukenSekou(rc.c.get());
    EXPECT_EQ(p.GetAsibaArray()->GetSize(), 0) << standard << mode << on;
    EXPECT_EQ(q.AryAsiba.GetSize(), 0);
    EXPECT_FALSE(p.GetAsibaPointEdge().IsValidPoint());
  }
}

// A right-rising slope: every outline lies left of its top point.
TEST(HokyoPatternGaisan, ScaffoldOnARightRisingSlope) {
  RowCase rc;
  SetPoints(rc.Planned(), {{0, 0}, {10, 0}, {20, 10}, {30, 10}});
  ASSERT_TRUE(rc.c->IsRightUpper());
  ScaffoldConditions(rc, 6.0);
  CHokyoPattern p;
  p.Add(HeadRow(18, 8));
  p.Add(HeadRow(14, 4));
  p.CreateAsiba(rc.c.get());
  ASSERT_EQ(p.GetAsibaArray()->GetSize(), 2);
  for (const CShape* s : *p.GetAsibaArray()) {
    const double top = s->GetAt(0)->x;
    for (int i = 0; i < s->GetSize(); ++i) EXPECT_LE(s->GetAt(i)->x, top + 1e-9);
  }
  // Levels 7.5 and 3.5 meet y = x − 10 at 17.5 and 13.5; outward is left.
  EXPECT_NEAR(p.GetAsibaPointEdge().x, 11.5, 1e-9);
}

// Each outline is drawn as a line with the wide pen: the upper one of the
// 2 m scaffold has three segments from (12.5, 7.5).
TEST(HokyoPatternGaisan, DrawAsiba) {
  RowCase rc;
  ScaffoldConditions(rc, 2.0);
  CHokyoPattern p;
  p.Add(HeadRow(12, 8));
  p.Add(HeadRow(16, 4));
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 20, 0, 400, 400);
  p.DrawAsiba(&view);  // no outlines yet: nothing
  EXPECT_TRUE(dc.OpsOf(DrawOp::Kind::Line).empty());
  p.CreateAsiba(rc.c.get());
  p.DrawAsiba(&view);
  const auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 6u);  // three segments per triangle
  const CDPoint p1(12.5, 7.5);
  const CDPoint corner(14.5, 7.5);
  EXPECT_EQ(lines[0].pts[0], view.LPtoDP(&p1));
  EXPECT_EQ(lines[0].pts[1], view.LPtoDP(&corner));
  EXPECT_EQ(lines[0].pen.width, 2);
}

// With facing results the quantities take the case's facing kind (and, for
// the LL reinforced soil, its two add-on settings); the slope-face rows come
// from the governing slip's results, which the facing link gives.
TEST(HokyoPatternGaisan, FacingKindFromTheCase) {
  plat::ScopedHeadlessUi ui;
  RowCase rc;
  CHanManager* han = rc.c->GetHanManager();
  han->m_JoukenCalc.m_nKindHan = 8;
  han->m_JoukenCalc.m_Niji.m_Llh.OpKasan = 1;
  han->m_JoukenCalc.m_Niji.m_Llh.Jumoku = 2;
  std::unique_ptr<CHokyoPattern> p = OneRowPattern(rc);
  p->SetGaisanRes(new CGaisanRes);
  p->GetGaisanRes()->CreateGaisan(0);
  const CJoukenSekou& q = p->GetGaisanRes()->GetJoukenSekou();
  p->SetGaisanJoukenSekou(rc.c.get());
  EXPECT_EQ(q.KindHan, -1);  // no facing results
  p->GetHanResultArray(0)->Add(CHanResult::CreateHanResult(1));
  p->SetGaisanJoukenSekou(rc.c.get());
  EXPECT_EQ(q.KindHan, 8);
  EXPECT_EQ(q.KasanOption, 1);
  EXPECT_EQ(q.KasanJumoku, 2);
  han->m_JoukenCalc.m_nKindHan = 18;
  p->SetGaisanJoukenSekou(rc.c.get());
  EXPECT_EQ(q.KindHan, 18);
  EXPECT_EQ(q.KasanOption, 0);
  EXPECT_EQ(q.KasanJumoku, 0);
}

// The slope-face rows come from the valid ranges of the governing set and the
// facing estimate prices them: a mortar spray of 3.5 m² per metre at
// 3000 + 500 yen and 20 m² a day.
TEST(HokyoPatternGaisan, SlopeFaceRowsPriced) {
  plat::ScopedHeadlessUi ui;
  RowCase rc;
  rc.c->GetHanManager()->m_JoukenCalc.m_nKindHan = 12;
  CEstyManager* esty = rc.c->GetEstyManager();
  esty->GetJoukenGaisan().SekisanKijun = 0;  // a standard with days
  esty->GetJoukenGaisanCalc().SekisanKijun = 0;
  esty->SetDays(1);
  std::unique_ptr<CHokyoPattern> p = OneRowPattern(rc);
  p->MakeHkKukanAll(rc.c.get());
  auto* spray = new CHanResultFuki;
  spray->m_pJouken = &rc.c->GetHanManager()->m_JoukenCalc;
  spray->m_nAreaNo = 1;
  spray->m_dAreaL = 3.5;
  spray->m_Res.Data.KikakuName = "M-1";
  spray->m_Res.Data.Cost = 3000;
  spray->m_Res.Data.Hosei = 500;
  spray->m_Res.Data.Sekou = 20.0;
  p->GetHanResultArray(0)->Add(spray);
  p->CalcGaisanKoujihi(rc.c.get());
  const CJoukenSekou& q = p->GetGaisanRes()->GetJoukenSekou();
  EXPECT_EQ(q.KindHan, 12);
  ASSERT_EQ(q.GetHanDansuu(), 1);
  const CNorimen* n = q.GetNorimen(0);
  EXPECT_EQ(n->Moji[0], "範囲 2");
  EXPECT_EQ(n->Moji[1], "M-1");
  EXPECT_DOUBLE_EQ(n->Value[0], 35.0);  // 3.5 × 10
  // (3000 + 500) × 35 = 122500; 35 × 1/20 = 1.75 → 1.8 days; 1.5 × 1.8 = 2.7.
  EXPECT_EQ(p->GetGoukei(1), 122500);
  EXPECT_DOUBLE_EQ(p->GetDaysGoukei(1), 1.8);
  EXPECT_DOUBLE_EQ(p->GetKoyomiGoukei(1), 2.7);
  // For a secondary product a range without members is not priced.
  rc.c->GetHanManager()->m_JoukenCalc.m_nKindHan = 5;
  spray->m_nHokyoNum = 0;
  p->SetGaisanJoukenSekou(rc.c.get());
  EXPECT_EQ(q.KindHan, 5);
  EXPECT_EQ(q.GetHanDansuu(), 0);
}
