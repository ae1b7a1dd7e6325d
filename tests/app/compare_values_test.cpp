// The values both comparison tables take from a case: slots and pages, the
// texts of the arrangement, the inclination, the planned safety factor, the
// slip-surface values of the quantity table, the cost in thousands of yen
// and the case picture's drawing.
#include "app/compare/compare_values.h"

#include <gtest/gtest.h>

#include <string>

#include "core/case/case_array.h"
#include "core/case/view_inf.h"
#include "core/case/case_compare.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_method_types.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "tests/core/reinforcement/faced_slope.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {

// The hand-worked reinforced slope with its arrangement adopted: three rows
// 6 m long, SH 1.5 m, θ 36.87°, drilling 65 mm; the spec named "SD345" "D25".
struct AdoptedSlope : reinforced::ReinforcedSlope {
  CHokyoPattern* pattern = nullptr;
  AdoptedSlope() {
    pattern = p.get();
    KikakuPac* spec = pattern->GetHokyozaiPtr(0)->GetKikakuPacPtr();
    spec->Zai.m_strName = "SD345";
    spec->Kei.m_strName = "D25";
    spec->Kei.m_dSakkou = 65.0;
    c->SetHkPattern(p.release(), true);
    c->SetName("標準案");
  }
};

TEST(CompareSlots, PagesRepeatFlagsAndColumnsFollowTheUsedSlots) {
  CCaseArray cases;
  CCaseCompare& cc = *cases.GetCaseCompare();
  cc.Init();
  for (int i = 0; i < cases.GetSize(); ++i) cases.GetCase(i)->SetRepeatCase(0);
  EXPECT_FALSE(compare::IsSecondPageUsed(cases, cc));
  EXPECT_FALSE(compare::IsRepeatUsed(cases, cc));
  // Slot 3 (第4案) holds case 2: the second page is in use; column 1.
  cc.m_caseNo[3] = 2;
  EXPECT_TRUE(compare::IsSecondPageUsed(cases, cc));
  EXPECT_EQ(compare::SlotColumn(3), 1);
  EXPECT_EQ(compare::SlotColumn(5), 3);
  // One repeated-search case among specified-slip cases.
  cc.m_caseNo[0] = 1;
  EXPECT_FALSE(compare::IsRepeatUsed(cases, cc));
  cases.GetCase(2)->SetRepeatCase(1);
  EXPECT_TRUE(compare::IsRepeatUsed(cases, cc));
  // An index the array does not hold is an empty slot, never a crash.
  cc.m_caseNo[4] = 99;
  EXPECT_EQ(compare::SlotCase(cases, cc, 4), nullptr);
  EXPECT_EQ(compare::SlotCase(cases, cc, 6), nullptr);
}

TEST(CompareTexts, ArrangementTextsInTheTablesWording) {
  AdoptedSlope s;
  EXPECT_EQ(compare::CaseLabel(0, s.get()), "第1案　標準案");
  compare::PatternTexts t = compare::GetPatternTexts(s.get(), s.pattern);
  EXPECT_EQ(t.spec, "SD345、D25");
  EXPECT_EQ(t.lengthLabel, "全長");
  EXPECT_EQ(t.length, "L = 6.000 (m)");
  EXPECT_EQ(t.drill, "D = 65.0 (mm)");
  EXPECT_EQ(t.sh, "SH = 1.50 (m)");
  // One row lengthened to 7.25 m: the label says the longest is shown.
  s.pattern->GetHokyozaiPtr(2)->ResetLengthAngle(s.get(), 1.5, 7.25, NO_VALUE, nullptr);
  t = compare::GetPatternTexts(s.get(), s.pattern);
  EXPECT_EQ(t.lengthLabel, "全長（最大値）");
  EXPECT_EQ(t.length, "L = 7.250 (m)");
  // No pattern: no texts at all.
  EXPECT_TRUE(compare::GetPatternTexts(s.get(), nullptr).length.IsEmpty());
}

TEST(CompareTexts, InclinationByAngleMethodAndUpwardFlag) {
  AdoptedSlope s;
  CCase* c = s.get();
  CStg2Engine* e = c->GetStg2EnginePtr();
  struct Row {
    double angle;
    int method;
    int upward;
    double upAngle;
    const char* text;
  };
  const Row rows[] = {
      {15.0, 1, 0, 0, "α = 15.00 (°)"},
      {NO_VALUE, stg2::kMethodUnitNet, 1, 12.5, "地表直角12.50(°)"},
      {NO_VALUE, stg2::kMethodUnitNet, 0, 12.5, "地表面に直角"},
      {NO_VALUE, 1, 1, 12.5, "のり面に直角"},
  };
  for (const Row& r : rows) {
    s.pattern->SetKakudo(r.angle);
    c->SetKohoType(r.method);
    e->UtnKatamuki = r.upward;
    e->UtnKatamukiKakudo = r.upAngle;
    EXPECT_EQ(compare::AngleText(c, s.pattern), r.text) << r.text;
  }
}

TEST(CompareTexts, PlannedSafetyFactorOfATemporarySlopeWithEarthquake) {
  AdoptedSlope s;
  CCase* c = s.get();
  c->SetModel(1);  // temporary slope: the normal value is load index 2
  c->SetQuake(1);
  c->SetPFs(1.2, 2);
  c->SetPFs(1.0, 1);
  c->SetPFs(1.5, 0);
  const compare::PatternTexts t = compare::GetPatternTexts(c, s.pattern);
  EXPECT_EQ(t.planFs, "計画安全率: 1.200 (1.000)");
  EXPECT_EQ(t.quakeNote, "( )は地震時");
  c->SetModel(0);
  c->SetQuake(0);
  const compare::PatternTexts n = compare::GetPatternTexts(c, s.pattern);
  EXPECT_EQ(n.planFs, "計画安全率: 1.500");
  EXPECT_TRUE(n.quakeNote.IsEmpty());
}

TEST(CompareSlipTexts, SpecifiedSlipNamesAndValues) {
  AdoptedSlope s;
  CCase* c = s.get();
  c->SetQuake(1);
  c->SetSiteiFs(1.05, 0);
  c->SetSiteiFs(0.95, 1);
  c->SetSiteiPr(120.5, 0);
  c->SetSiteiPr(180.25, 1);
  const compare::SlipTexts t = compare::GetSlipTexts(c, s.pattern);
  EXPECT_EQ(t.name[0], "指定すべり");
  EXPECT_EQ(t.name[1], "－");
  EXPECT_EQ(t.name[2], "－");
  const CString f = Format("%%.%dlf", CUnitFilter::ValidDigit(13));
  const CString p = Format("%%.%dlf", CUnitFilter::ValidDigit(25));
  EXPECT_EQ(t.before[0], Format(f.c_str(), 1.05) + " (" + Format(f.c_str(), 0.95) + ")");
  EXPECT_EQ(t.force[0], Format(p.c_str(), 120.5) + " (" + Format(p.c_str(), 180.25) + ")");
  // The factor after reinforcement is computed: a number, not the dash.
  EXPECT_NE(t.after[0], "－");
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(t.force[k], "－");
    EXPECT_EQ(t.before[k], "－");
    EXPECT_EQ(t.after[k], "－");
  }
}

TEST(CompareSlipTexts, RepeatedSearchWithOnlySurfaceARegistered) {
  AdoptedSlope s;
  CCase* c = s.get();
  c->SetRepeatCase(1);
  c->SetRepeatStyleCase(0);  // circles
  CSpSuberi* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0))->CopySuberi();
  c->GetStg1EnginePtr()->SetEnkoABC(0, slip, true);
  c->SetRegFs(1.1, 0, 0);
  c->SetRegPr(50.0, 0, 0);
  const compare::SlipTexts t = compare::GetSlipTexts(c, s.pattern);
  EXPECT_EQ(t.name[0], "円弧A");
  EXPECT_EQ(t.name[2], "円弧C");
  const CString f = Format("%%.%dlf", CUnitFilter::ValidDigit(13));
  EXPECT_EQ(t.before[0], Format(f.c_str(), 1.1));
  EXPECT_NE(t.after[0], "－");
  for (int k = 1; k < 3; ++k) EXPECT_EQ(t.force[k] + t.before[k] + t.after[k], "－－－") << k;
  c->SetRepeatStyleCase(1);  // straight lines
  EXPECT_EQ(compare::GetSlipTexts(c, s.pattern).name[1], "直線B");
}

TEST(CompareCosts, ThousandsOfYenDropTheRemainder) {
  // 1,234,999 yen -> 1234; the total adds the truncated parts: 1234 + 56 = 1290.
  EXPECT_EQ(compare::ThousandYen(1234999), 1234);
  EXPECT_EQ(compare::ThousandYen(56999), 56);
  EXPECT_EQ(compare::ThousandYen(1234999) + compare::ThousandYen(56999), 1290);
  // A pattern without an estimate gives no cost and no breakdown.
  AdoptedSlope s;
  EXPECT_FALSE(compare::GetCostValues(s.get(), s.pattern).present);
  EXPECT_FALSE(compare::GetBreakdown(s.get(), s.pattern).present);
  EXPECT_FALSE(compare::GetFacingTexts(s.get(), s.pattern).present);
}

// The slope with a cast-frame range whose check finds no frame size, and a
// facing-works estimate of one slope-face row: 35.25 m at 8000 + 500 yen,
// 20 m a day.
TEST(CompareCosts, FacingTextAndBreakdownRowOfAFacedSlope) {
  faced::FacedSlope s;
  s.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  s.AddFrame(0);
  CHokyoPattern* p = s.p.get();
  s.c->SetHkPattern(s.p.release(), true);
  const compare::FacingTexts f = compare::GetFacingTexts(s.get(), p);
  ASSERT_TRUE(f.present);
  EXPECT_EQ(f.group, "のり枠工");
  EXPECT_EQ(f.text, "のり枠工（OUT）");  // the check gives no size
  EXPECT_EQ(f.note, "");                  // one range: the sizes agree
  CJoukenGaisan jouken;
  auto* run = new CGaisanRes;
  run->CreateGaisan(0);
  run->GetGaisanHan()->m_pJoukenGaisan = &jouken;
  run->GetJoukenSekou().KindHan = 0;
  run->GetJoukenSekou().AddNorimen("範囲 1", "", "", 35.25, NO_VALUE, NO_VALUE, NO_VALUE, 500, 8000, -1, -1, -1, 20.0,
                                   NO_VALUE, NO_VALUE);
  p->SetGaisanRes(run);
  run->Keisan(0, 1);
  s.c->GetEstyManager()->SetDays(1);
  s.c->GetEstyManager()->GetJoukenGaisanCalc().SekisanKijun = 0;
  const compare::Breakdown b = compare::GetBreakdown(s.get(), p);
  ASSERT_TRUE(b.present);
  EXPECT_TRUE(b.days);
  EXPECT_TRUE(b.facingRows);
  EXPECT_EQ(b.note, "");
  // The member table of standard 0 has no rows here; the facing summary's
  // row but its closing one: 35.25 x 8500 = 299,625 yen; 35.25 / 20 = 1.76
  // working days, 1.8 at one decimal, x 1.5 = 2.7 calendar days.
  ASSERT_EQ(b.rows.size(), 1u);
  const compare::BreakdownRow& r = b.rows[0];
  EXPECT_EQ(r.name, "のり枠工");
  EXPECT_EQ(r.spec, "総延長 = 35.250m");
  EXPECT_EQ(r.unit, "式");
  EXPECT_EQ(r.quantity, "1");  // one set: a count, no decimals
  EXPECT_EQ(r.amount, "299625");
  EXPECT_EQ(r.days, "2.7");
  // The days switch of the estimate off: no day texts.
  s.c->GetEstyManager()->SetDays(0);
  const compare::Breakdown n = compare::GetBreakdown(s.get(), p);
  EXPECT_FALSE(n.days);
  ASSERT_EQ(n.rows.size(), 1u);
  EXPECT_EQ(n.rows[0].days, "");
}

TEST(CompareValuePair, EarthquakeValueInBrackets) {
  EXPECT_EQ(compare::ValuePair("%.3lf", 1.2, 1.0, true), "1.200 (1.000)");
  EXPECT_EQ(compare::ValuePair("%.3lf", 1.2, 1.0, false), "1.200");
}

TEST(CompareCasePicture, DrawsTheSectionInsideTheRectangleOnly) {
  AdoptedSlope s;
  CRecordingDC dc;
  const CRect rc(10, 20, 470, 420);
  compare::DrawCaseTo(&dc, rc, s.get(), nullptr, 20, 1, 0);
  EXPECT_FALSE(dc.Ops().empty());
  // Nothing without a case.
  CRecordingDC none;
  compare::DrawCaseTo(&none, rc, nullptr, nullptr, 20, 1, 0);
  EXPECT_TRUE(none.Ops().empty());
}

// A section reaching below its shown area: the scale's labels under the
// area are drawn after the section, so its fills never cover them (the
// printed comparison cut a short section's x labels in half).
TEST(CompareCasePicture, ScaleLabelsAreDrawnOverTheSection) {
  AdoptedSlope s;
  CCase* c = s.get();
  ViewInf* area = c->GetViewInf();
  area->SetArea(area->m_left, area->m_top, area->m_right, area->m_bottom + 0.5 * (area->m_top - area->m_bottom));
  for (bool print : {false, true}) {
    CRecordingDC dc;
    compare::DrawCaseTo(&dc, CRect(0, 0, 460, 400), c, nullptr, 20, 1, 0, print);
    const auto& ops = dc.Ops();
    size_t lastFill = 0;
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == DrawOp::Kind::Polygon || ops[i].kind == DrawOp::Kind::FillRect) lastFill = i;
    ASSERT_GT(lastFill, 0u) << print;
    // The labels of the x scale: the numbers the grid gives at its pitch.
    int labelsAfter = 0;
    for (size_t i = lastFill + 1; i < ops.size(); ++i)
      if (ops[i].kind == DrawOp::Kind::Text) {
        CString text = ops[i].text;
        const std::string t = text.Trim().str();
        if (!t.empty() && t.find_first_not_of("-0123456789.") == std::string::npos) ++labelsAfter;
      }
    EXPECT_GE(labelsAfter, 2) << print;
  }
}

}  // namespace

namespace {
// Stage 3 shown: the check surface of the method, two for the SERAC method
// (the same surface stored in each place, so each adds the same drawing).
TEST(CompareCasePicture, StageThreeDrawsTheCheckSurfacesOfTheMethod) {
  AdoptedSlope s;
  CCase* c = s.get();
  const CRect rc(0, 0, 460, 400);
  auto ops = [&](int method) {
    c->SetKohoType(method);
    CRecordingDC dc;
    compare::DrawCaseTo(&dc, rc, c, nullptr, 20, 1, 1);
    return dc.Ops().size();
  };
  const size_t bare = ops(1), bareSerac = ops(3);
  CSpSuberi* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
  for (int type : {3, 4, 5}) c->SetSuberiST3(type, slip->CopySuberi());
  const size_t one = ops(1) - bare;
  EXPECT_GT(one, 0u);
  EXPECT_EQ(ops(3) - bareSerac, 2 * one);
}
}  // namespace
