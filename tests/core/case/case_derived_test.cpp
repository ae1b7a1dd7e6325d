// Data the design case derives from its section: the coordinate text, the
// slip-angle analysis up to the slices, the safety factors after
// reinforcement, the time stamp, the display names and the Prestnet head
// zone.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/case/slide_angle.h"
#include "core/geometry/polylines.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/ui.h"
#include "tests/core/case/case_builders.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/core/stability/slope_case.h"

namespace {

using case_test::BasicCase;
using case_test::SetPoints;
using case_test::Slip;

// ---- Coordinate text ----

TEST(CaseShapeDataXY, SmallSectionByteForByte) {
  auto c = BasicCase();
  SetPoints(c->GetShape(0, 0), {{0, 0}, {1, 2}});
  SetPoints(c->GetShape(1, 0), {{0, 1}, {2, 3}, {4, 5}});
  SetPoints(c->GetShape(2, 0), {{1.5, -2.25}});
  CShape* water = c->GetShape(4, 0);
  SetPoints(water, {{0.5, 1.25}});
  water->Add(CDPoint());  // a vertex without a value
  const CString want =
      "原地形\t\t計画地形\t\t地層線：No.1\t\tすべり面\t\t水位\t\n"
      "X座標\tY座標\tX座標\tY座標\tX座標\tY座標\tX座標\tY座標\tX座標\tY座標\n"
      "0.000\t0.000\t0.000\t1.000\t1.500\t-2.250\t\t\t0.500\t1.250\n"
      "1.000\t2.000\t2.000\t3.000\t\t\t\t\t\t\t\n"
      "\t\t4.000\t5.000\t\t\t\t\t\n"
      "\t\t\t\t\t\t\t\t";
  EXPECT_EQ(c->GetShapeDataXY(), want);
}

TEST(CaseShapeDataXY, WithoutStratumLinesFourPairs) {
  auto c = BasicCase();
  c->GetSpArray(2)->DeleteAll();
  SetPoints(c->GetShape(1, 0), {{0, 1}, {2, 3}, {4, 5}});
  c->SetSuberiRep(Slip({{1, 4}, {3, 0}}));  // the active slip surface
  const CString want =
      "原地形\t\t計画地形\t\tすべり面\t\t水位\t\n"
      "X座標\tY座標\tX座標\tY座標\tX座標\tY座標\tX座標\tY座標\n"
      "\t\t0.000\t1.000\t1.000\t4.000\t\n"
      "\t\t2.000\t3.000\t3.000\t0.000\t\n"
      "\t\t4.000\t5.000\t\t\t\n"
      "\t\t\t\t\t\t";
  EXPECT_EQ(c->GetShapeDataXY(), want);
}

// ---- Slip-angle analysis ----

// The engine's result of an earlier analysis, to see that it is reset.
void Dirty(CCase& c, PolyLine3D& segments) {
  CStg2Incident* r = c.GetStg2EnginePtr()->GetIncident();
  for (int& v : r->SlideInfoIdx) v = 3;
  for (double& v : r->SlideInfoVal) v = 7;
  c.GetStg2EnginePtr()->SetFixedAlfaCenterSlide(45);
  segments.AddPoint(1, 2, 3);
}

void GiveStrata(CCase& c) {
  auto* polygons = new CShapeArray;
  polygons->Add(new CSpTisoPoly);
  static_cast<CSpTikei*>(c.GetShape(1, 0))->SetPolyArray(polygons);
}

TEST(CaseSlideInfo, StopsBeforeTheSlicesAndLeavesNoValues) {
  struct Case {
    const char* what;
    int repeat;
    bool slip, strata, overhang;
  } cases[] = {
      {"no registered arc", 1, false, true, false},
      {"empty slip surface", 0, false, true, false},
      {"no strata", 0, true, false, false},
      {"overhanging specified surface", 0, true, true, true},
      {"overhanging surface of the search", 1, true, true, true},
      {"strata without points give no slices", 0, true, true, false},
  };
  for (const Case& k : cases) {
    plat::ScopedHeadlessUi ui;
    auto c = BasicCase();
    SetPoints(c->GetShape(1, 0), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
    c->SetRepeatCase(k.repeat);
    if (k.strata) GiveStrata(*c);
    if (k.slip) {
      std::initializer_list<case_test::XY> pts = {{2, 10}, {12, 4}, {8, 2}, {25, 0}};
      std::initializer_list<case_test::XY> plain = {{2, 10}, {12, 2}, {25, 0}};
      if (k.repeat)
        c->GetStg1EnginePtr()->SetEnkoABC(0, Slip(k.overhang ? pts : plain), true);
      else
        SetPoints(c->GetShape(3, 0), k.overhang ? pts : plain);
    }
    PolyLine3D segments;
    Dirty(*c, segments);
    double chord = 1, design = 2;
    c->CalcSlideInfo2(0, chord, design, segments, 5, 50, 30);
    EXPECT_EQ(chord, NO_VALUE) << k.what;
    EXPECT_EQ(design, NO_VALUE) << k.what;
    EXPECT_EQ(segments.GetSize(), 0) << k.what;
    CStg2Engine* e = c->GetStg2EnginePtr();
    EXPECT_EQ(e->GetFixedAlfaCenterSlide(), NO_VALUE) << k.what;
    for (int v : e->GetIncident()->SlideInfoIdx) EXPECT_EQ(v, -1) << k.what;
    for (double v : e->GetIncident()->SlideInfoVal) EXPECT_EQ(v, 0) << k.what;
    EXPECT_TRUE(ui->Shown().empty()) << k.what;
  }
}

// The slices of a straight slip (4, 10)-(16, 4) make one straight part
// falling 1 in 2: chord and design angle atan 0.5 = 26.565°, the design
// angle of the engine rounded to 27.
TEST(CaseSlideInfo, StraightSlipOnARealSection) {
  plat::ScopedHeadlessUi ui;
  slope_test::Section section;
  section.slip = {{4, 10}, {16, 4}};
  slope_test::SlopeCase c(section);
  PolyLine3D segments;
  double chord = 0, design = 0;
  c->CalcSlideInfo2(0, chord, design, segments, 5, 50, 30);
  EXPECT_NEAR(chord, 26.565051, 1e-5);
  EXPECT_NEAR(design, 26.565051, 1e-5);
  EXPECT_EQ(c->GetStg2EnginePtr()->GetFixedAlfaCenterSlide(), 27);
  EXPECT_EQ(segments.GetSize(), 2);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(CaseSlideInfo, ShortFormResetsTheSameWay) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  c->SetRepeatCase(0);
  c->GetStg2EnginePtr()->SetFixedAlfaCenterSlide(30);
  double chord = 1, design = 2;
  c->CalcSlideInfo(0, chord, design);
  EXPECT_EQ(chord, NO_VALUE);
  EXPECT_EQ(design, NO_VALUE);
  EXPECT_EQ(c->GetStg2EnginePtr()->GetFixedAlfaCenterSlide(), NO_VALUE);
  EXPECT_TRUE(ui->Shown().empty());
}

// The analysis of given parts. Both bent surfaces below have four slices of
// length √13 and two straight runs of 2√13: a steep one at 56.31° (atan 6/4)
// from the head and a flat one at 33.69° (atan 4/6); the chord is 45°.
struct SlideRun {
  PolyLine3D points;
  CStg2Incident record;
  double chord = 1, design = 2;
  void Run(std::vector<SlideSegment> parts, CSpSuberi* surface, bool rightUpper, double tol, double minNear,
           double minSteep) {
    record.InitTemporary();
    AnalyseSlideSegments(std::move(parts), surface, rightUpper, tol, minNear, minSteep, points, record, chord,
                         design);
  }
  std::vector<int> Idx() const { return {std::begin(record.SlideInfoIdx), std::end(record.SlideInfoIdx)}; }
};

const double kRoot13 = std::sqrt(13.0);

TEST(CaseSlideAngle, BentSurfaceChoosesByTheShares) {
  std::unique_ptr<CSpSuberi> surface(Slip({{0, 10}, {4, 4}, {10, 0}}));
  auto parts = [] {
    return std::vector<SlideSegment>{{0, 0, 2, kRoot13}, {0, 2, 4, kRoot13}, {0, 4, 7, kRoot13}, {0, 7, 10, kRoot13}};
  };
  const double steepAngle = std::atan2(6.0, 4.0) * 180 / 3.1415926536;
  const double chord = 45 * 3.14159265358979 / 3.1415926536;

  // Steep share 50 % reaches 30 %: the steep run decides.
  SlideRun r;
  r.Run(parts(), surface.get(), false, 5, 50, 30);
  EXPECT_NEAR(r.chord, chord, 1e-9);
  EXPECT_NEAR(r.design, steepAngle, 1e-6);
  EXPECT_EQ(r.Idx(), (std::vector<int>{-1, -1, 0, 1, 2}));
  EXPECT_NEAR(r.record.SlideInfoVal[0], 2 * kRoot13, 1e-9);  // steep
  EXPECT_NEAR(r.record.SlideInfoVal[1], 2 * kRoot13, 1e-9);  // flat
  EXPECT_EQ(r.record.SlideInfoVal[2], 0);                    // near the chord
  EXPECT_NEAR(r.record.SlideInfoVal[3], 4 * kRoot13, 1e-9);  // total
  ASSERT_EQ(r.points.GetSize(), 3);
  EXPECT_NEAR(r.points[0]->x, 0, 1e-12);
  EXPECT_NEAR(r.points[0]->y, 10, 1e-6);
  EXPECT_NEAR(r.points[0]->z, 2 * kRoot13, 1e-9);
  EXPECT_NEAR(r.points[1]->x, 4, 1e-12);
  EXPECT_NEAR(r.points[1]->y, 4, 1e-6);
  EXPECT_NEAR(r.points[2]->x, 10, 1e-12);

  // Below the smallest steep share: the chord.
  SlideRun chordOnly;
  chordOnly.Run(parts(), surface.get(), false, 5, 50, 60);
  EXPECT_NEAR(chordOnly.design, chord, 1e-9);
  EXPECT_EQ(chordOnly.Idx(), (std::vector<int>{-1, -1, 0, 2, 1}));

  // Every part within the tolerance: the near-chord range covers them all.
  SlideRun near;
  near.Run(parts(), surface.get(), false, 15, 50, 30);
  EXPECT_NEAR(near.design, chord, 1e-6);
  EXPECT_EQ(near.Idx(), (std::vector<int>{0, 2, 0, 2, 0}));
  EXPECT_NEAR(near.record.SlideInfoVal[2], 4 * kRoot13, 1e-9);
}

TEST(CaseSlideAngle, SlopeRisingToTheRightIsScannedFromItsHead) {
  std::unique_ptr<CSpSuberi> surface(Slip({{0, 0}, {6, 4}, {10, 10}}));
  SlideRun r;
  r.Run({{0, 0, 3, kRoot13}, {0, 3, 6, kRoot13}, {0, 6, 8, kRoot13}, {0, 8, 10, kRoot13}}, surface.get(), true, 5, 50,
        30);
  EXPECT_NEAR(r.chord, 45, 1e-6);
  EXPECT_NEAR(r.design, std::atan2(6.0, 4.0) * 180 / 3.1415926536, 1e-6);
  EXPECT_EQ(r.Idx(), (std::vector<int>{-1, -1, 0, 1, 2}));
  ASSERT_EQ(r.points.GetSize(), 3);
  EXPECT_NEAR(r.points[0]->x, 10, 1e-12);  // the head first
  EXPECT_NEAR(r.points[1]->x, 6, 1e-12);
  EXPECT_NEAR(r.points[2]->x, 0, 1e-12);
}

TEST(CaseSlideAngle, ArcGroupsMergeAndStrayFacesGo) {
  // A straight surface at 45°: a face above its head that is not part of
  // it, three slices of one arc group, and a straight slice.
  std::unique_ptr<CSpSuberi> surface(Slip({{0, 10}, {10, 0}}));
  const double r2 = std::sqrt(2.0);
  SlideRun r;
  r.Run({{0, 0, 0, 2}, {1, 0, 2, 2 * r2}, {2, 2, 5, 3 * r2}, {2, 5, 6, r2}, {0, 6, 10, 4 * r2}}, surface.get(), false,
        1, 50, 30);
  ASSERT_EQ(r.points.GetSize(), 3);
  EXPECT_NEAR(r.points[0]->z, 6 * r2, 1e-9);  // the arc group as one part
  EXPECT_NEAR(r.points[1]->x, 6, 1e-12);
  EXPECT_NEAR(r.points[1]->z, 4 * r2, 1e-9);  // an arc part and a straight part stay apart
  EXPECT_EQ(r.Idx(), (std::vector<int>{0, 2, 0, 2, 0}));
  EXPECT_NEAR(r.record.SlideInfoVal[3], 10 * r2, 1e-9);

  SlideRun none;
  none.Run({}, surface.get(), false, 1, 50, 30);
  EXPECT_EQ(none.chord, NO_VALUE);
  EXPECT_EQ(none.design, NO_VALUE);
  EXPECT_EQ(none.points.GetSize(), 0);
}

// ---- Safety factors after reinforcement ----

std::vector<std::string> Features(const HeadlessUi& ui) {
  std::vector<std::string> out;
  for (const MessageBoxCall& m : ui.Shown()) {
    std::string t = m.text.str();
    const size_t open = t.find('(');
    out.push_back(open == std::string::npos ? t : t.substr(open + 1, t.size() - open - 2));
  }
  return out;
}

TEST(CaseStg2FsAfter, NothingWithoutTheAdoptedPattern) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  c->CalcStg2FsAfter();
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(CaseStg2FsAfter, RegisteredGroupsOfTheSearch) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  c->SetRepeatCase(1);
  auto* pattern = new CHokyoPattern;
  for (int load = 0; load < 2; ++load)
    for (int group = 0; group < 3; ++group) pattern->SetFs(load, group, 1.5);
  c->SetHkPattern(pattern, true);
  c->GetStg1EnginePtr()->SetEnkoABC(1, Slip({{0, 10}, {10, 0}}), true);
  c->CalcStg2FsAfter();
  // Group B alone is evaluated (A and C have no surface); without a ground
  // it has no slices and no safety factors.
  EXPECT_TRUE(Features(*ui).empty());
  EXPECT_EQ(c->GetCurABC(), 1);
  for (int load = 0; load < 2; ++load)
    for (int group = 0; group < 3; ++group) EXPECT_EQ(pattern->GetFs(load, group), NO_VALUE) << load << group;
}

TEST(CaseStg2FsAfter, SpecifiedSurfaceIsGroupA) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  c->SetRepeatCase(0);
  auto* pattern = new CHokyoPattern;
  pattern->SetFs(0, 1, 1.5);
  pattern->SetFs(0, 0, 1.5);
  c->SetHkPattern(pattern, true);
  c->SetCurABC(2);
  c->CalcStg2FsAfter();
  EXPECT_TRUE(Features(*ui).empty());
  EXPECT_EQ(c->GetCurABC(), 0);
  EXPECT_EQ(pattern->GetFs(0, 0), NO_VALUE);
  EXPECT_EQ(pattern->GetFs(0, 1), 1.5);  // only group A is touched
}

// On a real section the specified surface is sliced and calculated: the
// straight slip (4, 10)-(16, 4) through the homogeneous slope has Fs 2.080
// and, with Kh = 0.1, Fse 1.685 (worked out in the stability tests); a
// pattern without rows adds nothing.
TEST(CaseStg2FsAfter, SafetyFactorsOfTheSlices) {
  plat::ScopedHeadlessUi ui;
  slope_test::Section section;
  section.slip = {{4, 10}, {16, 4}};
  slope_test::SlopeCase c(section);
  c->SetQuake(1);
  c->SetKh(0.1);
  auto* pattern = new CHokyoPattern;
  c->SetHkPattern(pattern, true);
  c->CalcStg2FsAfter();
  EXPECT_EQ(pattern->GetFs(0, 0), 2.080);
  EXPECT_EQ(pattern->GetFs(1, 0), 1.685);
  EXPECT_TRUE(ui->Shown().empty());
}

// The factors are the decided design's at whatever stage the window is: at
// stage 4 the construction-stage check's own bond stress (0.05 N/mm2, so
// that tca = π·0.025·50 = 3.93 kN/m would govern over tpa = π·0.065·100 / 2
// = 10.21 kN/m) and its temporary condition must not enter them, and the
// case stays at stage 4.
TEST(CaseStg2FsAfter, AtTheConstructionStageTheDesignsFactors) {
  plat::ScopedHeadlessUi ui;
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  c->SetQuake(1);
  c->SetKh(0.1);
  CHokyoPattern* p = slope.p.release();
  c->SetHkPattern(p, true);
  CStg4Engine* four = c->GetStg4EnginePtr();
  four->SetKasetu(1);
  for (int q = 0; q < 3; ++q) four->SetFutyaku(q, 0.05);
  c->CalcStg2FsAfter();
  const double normal = p->GetFs(0, 0), quake = p->GetFs(1, 0);
  ASSERT_NE(normal, NO_VALUE);
  ASSERT_NE(quake, NO_VALUE);
  slope.c.stage = 4;
  c->CalcStg2FsAfter();
  EXPECT_EQ(p->GetFs(0, 0), normal);
  EXPECT_EQ(p->GetFs(1, 0), quake);
  EXPECT_EQ(c->GetCurStage(), 4);
  EXPECT_TRUE(ui->Shown().empty());
}

// ---- Comments and the last calculation ----

TEST(CaseComments, AnyNonEmptyComment) {
  CCase c;
  EXPECT_FALSE(c.IsComment());
  c.SetComment(9, "注記");
  EXPECT_TRUE(c.IsComment());
}

TEST(CaseComments, LastCalculationStamp) {
  CCase c;
  const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}";
  c.SetCommentCalcAfter(5, true);
  EXPECT_TRUE(std::regex_match(c.GetLastCalc().str(), std::regex(stamp))) << c.GetLastCalc().str();
  c.SetCommentCalcAfter(-1, false);
  EXPECT_TRUE(std::regex_match(c.GetLastCalc().str(), std::regex(stamp)));
  const char* digits[] = {"０", "１", "２", "３", "４"};
  for (int stage = 0; stage <= 4; ++stage) {
    c.SetCommentCalcAfter(stage, false);
    EXPECT_TRUE(std::regex_match(c.GetLastCalc().str(),
                                 std::regex(stamp + " \\[第" + digits[stage] + "ステージ\\]")))
        << c.GetLastCalc().str();
  }
}

// ---- Names ----

TEST(CaseNames, FormulaAndBackCalculationNames) {
  struct Case {
    int formula;
    const char* name0;
    const char* name1;
    const char* name2;
    const char* u0;
    const char* u1;
  } cases[] = {
      {0, "Fellenius法", "Fellenius法(u･l)", "", "(U＝u･l)", "(U＝u・l)"},
      {1, "修正Fellenius法", "修正Fellenius法", "修正Fellenius法", "(U＝u･b･cosθ)", "(U＝u・b・cosθ)"},
      {2, "Fellenius法(u･b)", "Fellenius法(u･b)", "Fellenius法(u･b)", "(U＝u･b)", "(U＝u・b)"},
      {3, "", "", "", "", ""},
  };
  for (const Case& k : cases) {
    CCase c;
    c.SetKeisanSiki(k.formula);
    EXPECT_EQ(c.GetSikiName(0), CString(k.name0)) << k.formula;
    EXPECT_EQ(c.GetSikiName(1), CString(k.name1)) << k.formula;
    EXPECT_EQ(c.GetSikiName(2), CString(k.name2)) << k.formula;
    EXPECT_EQ(c.GetSikiTextU(0), CString(k.u0)) << k.formula;
    EXPECT_EQ(c.GetSikiTextU(1), CString(k.u1)) << k.formula;
  }

  CCase c;
  const char* names[] = {"Fs計算", "C 逆算", "φ逆算"};
  for (int type = 0; type < 3; ++type) {
    c.SetGyakuType(type, 0);
    EXPECT_EQ(c.GetGyakuName(1), CString(names[type]));
    EXPECT_EQ(c.GetGyakuName(0), CString("計算値： ") + names[type]);
  }
  c.SetGyakuType(3, 0);
  EXPECT_EQ(c.GetGyakuName(0), CString());
}

// ---- Prestnet head zone ----

TEST(CaseNoEffectZone, SealedPrestnetWithTheFacingCheck) {
  auto setUp = [](CCase& c, int method, int check, int wire, int seal) {
    c.SetKohoType(method);
    CHanJouken& calc = c.GetHanManager()->m_JoukenCalc;
    calc.m_bCalc = check;
    calc.m_Niji.m_Psn.WireType = wire;
    calc.m_Niji.m_Psn.Seal = seal;
  };
  CCase c;
  setUp(c, 7, 1, 0, 1);
  EXPECT_EQ(c.IsNoEffectZone(), 1);
  setUp(c, 6, 1, 0, 1);
  EXPECT_EQ(c.IsNoEffectZone(), 0);
  setUp(c, 7, 0, 0, 1);
  EXPECT_EQ(c.IsNoEffectZone(), 0);
  setUp(c, 7, 1, 1, 1);
  EXPECT_EQ(c.IsNoEffectZone(), 0);
  setUp(c, 7, 1, 0, 0);
  EXPECT_EQ(c.IsNoEffectZone(), 0);
  // The input conditions do not count.
  setUp(c, 7, 1, 0, 1);
  c.GetHanManager()->m_Jouken.m_bCalc = 0;
  EXPECT_EQ(c.IsNoEffectZone(), 1);

  // Every member row takes the zone of 1 m, or none.
  const double saved = CHokyozai::GetNoEffectZone();
  c.SetNoEffectZone();
  EXPECT_EQ(CHokyozai::GetNoEffectZone(), 1.0);
  setUp(c, 7, 1, 0, 0);
  c.SetNoEffectZone();
  EXPECT_EQ(CHokyozai::GetNoEffectZone(), 0.0);
  CHokyozai::SetNoEffectZone(saved);
}

}  // namespace
