// The slice-method calculation checked against hand calculations from the
// method's own formulas: a dry slope on a straight slip (two slices), the
// same on an arc, a water line above part of the base, a distributed load,
// an earthquake case, the required restraining force in both forms, the
// entered sums and the back-calculation of C and tan φ.
//
// The section of every case: ground (0,10)-(10,10)-(20,0)-(30,0) over one
// stratum with γt = 18, γsat = 20, c = 10, φ = 30°; the slope falls to the
// right, so the mass slides to the right and α is positive where the base
// falls to the right.
#include <gtest/gtest.h>

#include <cmath>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"
#include "tests/core/stability/slope_case.h"

namespace {

using namespace slope_test;

constexpr double kPi = 3.1415926536;

// ---- Dry slope, straight slip ----

// Slices 4..10 and 10..16 (the crest vertex (10, 10) lies over the slip).
// The base falls 1 in 2: tan α = 0.5, sin α = 0.4472136, cos α = 0.8944272,
// l = √(6² + 3²) = 6.708.
// Slice 4..10: heights 0 and 3, A = 3/2 · 6 = 9.00, W = 18 · 9 = 162.00;
// slice 10..16: heights 3 and 0, the same.
// Each: T = 162 · 0.4472136 = 72.4486 → 72.45; N = 162 · 0.8944272 =
// 144.8972 → 144.90; S = 144.90 · tan 30° + 10 · 6.708 = 83.6580 + 67.08
// = 150.7380 → 150.74.
// Fs = 301.48 / 144.90 = 2.08060 → 2.080 (three decimals, rounded down).
TEST(CalcHand, DrySlopeStraightSlip) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  Calc run(c.get(), 2.5, 1.0);
  ASSERT_EQ(run.list.GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    const RESULTSLICE& r = run.R(i);
    EXPECT_DOUBLE_EQ(r.A, 9);
    EXPECT_DOUBLE_EQ(r.W, 162);
    EXPECT_NEAR(r.Alpha, std::atan(0.5), 1e-7);
    EXPECT_DOUBLE_EQ(r.L, 6.708);
    EXPECT_DOUBLE_EQ(r.T, 72.45);
    EXPECT_DOUBLE_EQ(r.N, 144.90);
    EXPECT_DOUBLE_EQ(r.U, 0);
    EXPECT_DOUBLE_EQ(r.S, 150.74);
    EXPECT_EQ(r.C, 10);
    EXPECT_EQ(r.Fai, 30);
  }
  EXPECT_DOUBLE_EQ(run.list.GetTotalT(0), 144.90);
  EXPECT_DOUBLE_EQ(run.list.GetTotalS(), 301.48);
  EXPECT_DOUBLE_EQ(run.list.GetTotalA(), 18);
  EXPECT_DOUBLE_EQ(run.list.GetTotalL(), 13.416);
  EXPECT_EQ(run.fs, 2.080);
  // Pr for Fsp = 2.5: 2.5 · 144.90 - 301.48 = 60.77 → 60.8 (rounded up).
  EXPECT_DOUBLE_EQ(run.pr, 60.8);
  // Not an earthquake case: no earthquake values.
  EXPECT_EQ(run.fse, NO_VALUE);
  EXPECT_EQ(run.pre, NO_VALUE);
  // No pattern: the safety factor after reinforcement is the plain one.
  EXPECT_EQ(run.fsR, 2.080);

  // The dividing formula: Pr = 144.90 - 301.48 / 2.5 = 24.308 → 24.4.
  CCase::SetSikiBunbo(1);
  Calc divided(c.get(), 2.5, 1.0);
  EXPECT_DOUBLE_EQ(divided.pr, 24.4);
  // A planned safety factor that is not positive gives no Pr.
  Calc none(c.get(), 0, 1.0);
  EXPECT_EQ(none.pr, NO_VALUE);
  EXPECT_EQ(none.fs, 2.080);
}

// ---- Dry slope, arc slip ----

// The circle about (12, 11) through (4, 10) and (16, 4), r = √65; slices
// 4..10, 10..12 (the arc's middle vertex) and 12..16, without regular
// spacing. Computed here without value rounding from the geometry:
//   base y(x) = 11 - √(65 - (x - 12)²), ground g(x);
//   layer over the chord: trapezoid ((g(a) - y(a)) + (g(b) - y(b))) / 2 · w;
//   segment: chord c, θ = 2 asin(c / 2r), r² / 2 · (θ - sin θ);
//   centroid x: trapezoid a + (2 hR + hL) / (3 (hR + hL)) · w, segment on
//   the bisecting radius at 4 r sin³(θ/2) / (3 (θ - sin θ));
//   α = asin((12 - x_g) / r) (the base falls to the right left of the
//   centre); l = r θ; T = W sin α; N = W cos α; S = N tan 30° + 10 l.
struct ArcSlice {
  double W, T, N, S, L, Te;
};

ArcSlice HandArcSlice(double a, double b, double kh) {
  const double cx = 12, cy = 11, r = std::sqrt(65.0);
  auto g = [](double x) { return x <= 10 ? 10.0 : 20.0 - x; };
  auto y = [&](double x) { return cy - std::sqrt(r * r - (x - cx) * (x - cx)); };
  const double w = b - a;
  const double hL = g(a) - y(a), hR = g(b) - y(b);
  const double trap = (hL + hR) / 2 * w;
  const double chord = std::hypot(w, y(b) - y(a));
  const double theta = 2 * std::asin(chord / (2 * r));
  const double seg = r * r / 2 * (theta - std::sin(theta));
  const double xt = a + (2 * hR + hL) / (3 * (hR + hL)) * w;
  const double midL = (g(a) + y(a)) / 2, midR = (g(b) + y(b)) / 2;
  const double yt = midL + (xt - a) / w * (midR - midL);
  const double d = 4 * r * std::pow(std::sin(theta / 2), 3) / (3 * (theta - std::sin(theta)));
  const double mid = (std::atan2(y(a) - cy, a - cx) + std::atan2(y(b) - cy, b - cx)) / 2;
  const double xs = cx + d * std::cos(mid), ys = cy + d * std::sin(mid);
  const double xg = (trap * xt + seg * xs) / (trap + seg);
  const double yg = (trap * yt + seg * ys) / (trap + seg);
  const double alpha = std::asin((cx - xg) / r);
  ArcSlice s;
  s.W = 18 * (trap + seg);
  s.L = r * theta;
  s.T = s.W * std::sin(alpha);
  s.N = s.W * std::cos(alpha);
  s.S = s.N * std::tan(30 * kPi / 180) + 10 * s.L;
  s.Te = kh * s.W * (cy - yg) / r;  // the moment of Kh W about the centre, per r
  return s;
}

Section Arc() {
  Section s;
  s.slip = {{4, 10}, {12, 11 - std::sqrt(65.0)}, {16, 4}};
  s.styles = {1};
  return s;
}

TEST(CalcHand, DrySlopeArcSlip) {
  SettingsGuard guard;
  CUnitFilter::EnableRoundValue(0);
  CSliceList::SetEnRegDist(0);
  SlopeCase c(Arc());
  c->SetQuake(1);
  c->SetKh(0.2);
  Calc run(c.get());
  ASSERT_EQ(run.list.GetSize(), 3);
  const double edges[] = {4, 10, 12, 16};
  double sumT = 0, sumS = 0, sumTe = 0;
  for (int i = 0; i < 3; ++i) {
    const ArcSlice h = HandArcSlice(edges[i], edges[i + 1], 0.2);
    const RESULTSLICE& r = run.R(i);
    EXPECT_NEAR(r.W, h.W, 1e-5) << i;
    EXPECT_NEAR(r.L, h.L, 1e-6) << i;
    EXPECT_NEAR(r.T, h.T, 1e-5) << i;
    EXPECT_NEAR(r.N, h.N, 1e-5) << i;
    EXPECT_NEAR(r.S, h.S, 1e-5) << i;
    EXPECT_NEAR(r.Te, h.Te, 1e-5) << i;
    sumT += h.T;
    sumS += h.S;
    sumTe += h.Te;
  }
  EXPECT_NEAR(run.list.GetTotalT(0), sumT, 1e-4);
  EXPECT_NEAR(run.list.GetTotalS(), sumS, 1e-4);
  EXPECT_NEAR(run.list.GetTotalTe(), sumTe, 1e-4);
  EXPECT_EQ(run.fs, Shown(sumS / sumT));
  // The shown value is its own text: 1.234, not 1.2339999.
  EXPECT_EQ(CUnitFilter::ValidValStr(run.fs, 13), CUnitFilter::ValidValStr(sumS / sumT, 13));
}

// ---- Water ----

// The water line y = 6 cuts the base at x = 12 and the slope at x = 14:
// slices 4..10, 10..12, 12..14, 14..16. Formula U = u l.
// 4..10: dry, as above: T 72.45, N 144.90, S 150.74.
// 10..12: heights 3 and 2, W = 18 · 5 = 90; T = 40.2492 → 40.25,
//   N = 80.4984 → 80.50, l = √5 = 2.236, S = 80.50 · 0.5773503 + 22.36 =
//   68.8367 → 68.84; the water lies below the base.
// 12..14: the water line splits the layer: above it 2/2 · 2 = 2.00 wet (36),
//   below it 1/2 · 2 = 1.00 saturated (20), W = 56; T = 25.0440 → 25.04,
//   N = 50.0879 → 50.09; mean water depth (0 + 1)/2 = 0.500,
//   U = 10 · 0.5 · 2.236 = 11.18; S = 38.91 · 0.5773503 + 22.36 = 44.8247
//   → 44.82.
// 14..16: all below the water (saturated), A = 1.00, W = 20; T = 8.94,
//   N = 17.89; mean depth (1 + 2)/2 = 1.500, U = 10 · 1.5 · 2.236 = 33.54 >
//   N: U becomes N and the slice resists with C l only: S = 22.36.
// Fs = 286.76 / 146.68 = 1.95500 → 1.955.
TEST(CalcHand, WaterLineAbovePartOfTheBase) {
  SettingsGuard guard;
  Section s = Straight();
  s.water = {{0, 6}, {30, 6}};
  SlopeCase c(s);
  Calc run(c.get());
  ASSERT_EQ(run.list.GetSize(), 4);
  const double W[] = {162, 90, 56, 20};
  const double T[] = {72.45, 40.25, 25.04, 8.94};
  const double N[] = {144.90, 80.50, 50.09, 17.89};
  const double U[] = {0, 0, 11.18, 17.89};
  const double S[] = {150.74, 68.84, 44.82, 22.36};
  for (int i = 0; i < 4; ++i) {
    const RESULTSLICE& r = run.R(i);
    EXPECT_DOUBLE_EQ(r.W, W[i]) << i;
    EXPECT_DOUBLE_EQ(r.T, T[i]) << i;
    EXPECT_DOUBLE_EQ(r.N, N[i]) << i;
    EXPECT_DOUBLE_EQ(r.U, U[i]) << i;
    EXPECT_DOUBLE_EQ(r.S, S[i]) << i;
  }
  EXPECT_NEAR(run.list.GetTotalU(), 29.07, 1e-9);
  EXPECT_NEAR(run.list.GetTotalT(0), 146.68, 1e-9);
  EXPECT_NEAR(run.list.GetTotalS(), 286.76, 1e-9);
  EXPECT_EQ(run.fs, 1.955);

  // U of slice 12..14 by the other two formulas: u b cos α = 10 · 0.5 · 2 ·
  // 0.8944272 = 8.94 and u b = 10.00.
  c->SetKeisanSiki(1);
  Calc revised(c.get());
  EXPECT_DOUBLE_EQ(revised.R(2).U, 8.94);
  c->SetKeisanSiki(2);
  Calc old(c.get());
  EXPECT_DOUBLE_EQ(old.R(2).U, 10.0);
  c->SetKeisanSiki(0);

  // Without the no-tension switch the last slice keeps its U:
  // S = (17.89 - 33.54) · 0.5773503 + 22.36 = 13.3245 → 13.32.
  CCase::SetNU0(0);
  Calc tension(c.get());
  EXPECT_DOUBLE_EQ(tension.R(3).U, 33.54);
  EXPECT_DOUBLE_EQ(tension.R(3).S, 13.32);

  // Water pressure switched off: no U anywhere.
  CCase::SetNU0(1);
  c->SetSuiatu1(0);
  Calc dry(c.get());
  EXPECT_EQ(dry.list.GetTotalU(), 0);
}

// ---- Distributed load ----

// A vertical load of 10 kN/m² from x = 2 to x = 8 adds a boundary at 8:
// slices 4..8, 8..10, 10..16.
// 4..8: heights 0 and 2, W = 18 · 4 = 72; the load P = 10 · 4 = 40 at
//   β = 90°: P sin(β - α) = 40 cos α = 35.78 to N, P cos(β - α) = 40 sin α
//   = 17.89 to T; T = 72 · 0.4472136 + 17.89 = 50.0894 → 50.09,
//   N = 72 · 0.8944272 + 35.78 = 100.1788 → 100.18, l = √20 = 4.472,
//   S = 100.18 · 0.5773503 + 44.72 = 102.5590 → 102.56.
// 8..10: heights 2 and 3, W = 90 (no load: its centre 9 lies beyond 8);
//   T = 40.25, N = 80.50, l = 2.236, S = 68.84.
// 10..16: T 72.45, S 150.74.
// Fs = 322.14 / 162.79 = 1.97887 → 1.978.
TEST(CalcHand, DistributedLoad) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  CSpKaju* load = c.AddLoad();
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = 2;
  load->m_x2 = 8;
  load->m_q1 = load->m_q2 = 10;
  Calc run(c.get());
  ASSERT_EQ(run.list.GetSize(), 3);
  const RESULTSLICE& r = run.R(0);
  EXPECT_DOUBLE_EQ(r.Kaju[1], 40);
  EXPECT_DOUBLE_EQ(r.Kaju[3], 35.78);
  EXPECT_DOUBLE_EQ(r.Kaju[4], 17.89);
  EXPECT_DOUBLE_EQ(r.KajuQ[3], 35.78);  // it acts in earthquakes too
  EXPECT_DOUBLE_EQ(r.T, 50.09);
  EXPECT_DOUBLE_EQ(r.N, 100.18);
  EXPECT_DOUBLE_EQ(r.S, 102.56);
  EXPECT_EQ(run.R(1).Kaju[3], 0);
  EXPECT_DOUBLE_EQ(run.R(1).S, 68.84);
  EXPECT_NEAR(run.list.GetTotalT(0), 162.79, 1e-9);
  EXPECT_NEAR(run.list.GetTotalS(), 322.14, 1e-9);
  EXPECT_EQ(run.fs, 1.978);
  EXPECT_TRUE(run.list.IsKajuExist(0));
  // The load blocks of fresh slices, before any calculation, are the same.
  CSliceList fresh;
  fresh.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  EXPECT_FALSE(fresh.IsKajuExist(0));
  fresh.CalcKaju(c.get(), 1);
  EXPECT_DOUBLE_EQ(fresh.GetSlicePtr(0)->m_result.Kaju[3], 35.78);
  EXPECT_DOUBLE_EQ(fresh.GetSlicePtr(0)->m_result.Kaju[4], 17.89);
  EXPECT_TRUE(fresh.IsKajuExist(1));

  // A load for earthquakes only leaves the ordinary sums dry.
  load->m_bCase[0] = 0;
  Calc quakeOnly(c.get());
  EXPECT_EQ(quakeOnly.R(0).Kaju[3], 0);
  EXPECT_DOUBLE_EQ(quakeOnly.R(0).KajuQ[3], 35.78);
  EXPECT_DOUBLE_EQ(quakeOnly.R(0).T, 32.20);  // 72 · 0.4472136 = 32.1994
}

// A concentrated load standing on the right end of the mass belongs to the
// last slice.
TEST(CalcHand, ConcentratedLoadOnTheRightEnd) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {10, 7}};  // ends inside the crest, x = 10 on the right
  SlopeCase c(s);
  CSpKaju* load = c.AddLoad();
  load->m_type = CSpKaju::TYPE_SYUTYU;
  load->m_dirType = CSpKaju::DIR_VERTICAL;
  load->m_x1 = 10;
  load->m_q1 = 50;
  Calc run(c.get());
  ASSERT_EQ(run.list.GetSize(), 1);
  EXPECT_DOUBLE_EQ(run.R(0).Kaju[1], 50);
}

// ---- Earthquake ----

// Kh = 0.1 on the dry straight case, per slice:
// Ne = 0.1 · 162 · 0.4472136 = 7.2449 → 7.24;
// Te = 0.1 · 162 · 0.8944272 = 14.4897 → 14.49 (straight base: Kh W cos α);
// Se = (144.90 - 7.24) · 0.5773503 + 67.08 = 146.5580 → 146.56.
// Fse = 293.12 / (144.90 + 28.98) = 1.68576 → 1.685;
// Pre for Fspe = 2.0: 2 · 173.88 - 293.12 = 54.64 → 54.7.
TEST(CalcHand, Earthquake) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  c->SetQuake(1);
  c->SetKh(0.1);
  Calc run(c.get(), 2.5, 2.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(run.R(i).Ne, 7.24);
    EXPECT_DOUBLE_EQ(run.R(i).Te, 14.49);
    EXPECT_DOUBLE_EQ(run.R(i).Se, 146.56);
  }
  EXPECT_NEAR(run.list.GetTotalTTe(), 173.88, 1e-9);
  EXPECT_NEAR(run.list.GetTotalT(1), 173.88, 1e-9);
  EXPECT_NEAR(run.list.GetTotalNNe(), 275.32, 1e-9);
  EXPECT_NEAR(run.list.GetPrintNU(1), 275.32, 1e-9);
  EXPECT_EQ(run.fs, 2.080);
  EXPECT_EQ(run.fse, 1.685);
  EXPECT_DOUBLE_EQ(run.pre, 54.7);
  EXPECT_EQ(run.fseR, 1.685);
  // Dividing: 173.88 - 293.12 / 2 = 27.32 → 27.4.
  CCase::SetSikiBunbo(1);
  Calc divided(c.get(), 2.5, 2.0);
  EXPECT_DOUBLE_EQ(divided.pre, 27.4);

  // A case that does not check earthquakes has no earthquake values, even
  // with its Kh set.
  c->SetQuake(0);
  Calc calm(c.get(), 2.5, 2.0);
  EXPECT_EQ(calm.fse, NO_VALUE);
  EXPECT_EQ(calm.pre, NO_VALUE);
  EXPECT_EQ(calm.fs, 2.080);
}

// An earthquake case without a seismic coefficient has no earthquake safety
// factor (not 0), and the case's check says why.
TEST(CalcHand, EarthquakeWithoutKhGivesNoValue) {
  SettingsGuard guard;
  plat::ScopedHeadlessUi ui;
  SlopeCase c(Straight());
  c->SetQuake(1);
  c->SetKh(NO_VALUE);
  Calc run(c.get(), 2.5, 2.0);
  EXPECT_EQ(run.fs, 2.080);
  EXPECT_EQ(run.fse, NO_VALUE);
  EXPECT_EQ(run.pre, NO_VALUE);
  EXPECT_EQ(run.fseR, NO_VALUE);
  // No seismic term was formed.
  EXPECT_EQ(run.list.GetTotalTe(), 0);
  EXPECT_EQ(run.driver.GetCalc()->CheckCaseParams(c.get()), 0);
  // Nor is an earthquake back-calculation.
  EXPECT_EQ(run.driver.KeisanTFFromC(&run.list, 0, 1.2, 1), NO_VALUE);

  EXPECT_EQ(c->CheckCalcStabSitei(), 10);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "地震時の設計水平震度を入力してください");
  c->SetKh(0.1);
  EXPECT_EQ(run.driver.GetCalc()->CheckCaseParams(c.get()), 1);
}

// ---- Entered sums ----

// ΣS = ΣT = 100 entered for the normal condition: Fs = 1.000, Pr for
// Fsp = 1.2: 1.2 · 100 - 100 = 20.0, or 100 - 100 / 1.2 = 16.667 → 16.7.
// Earthquake sums S = 90, T = 120: Te = 20, Fse = 90 / 120 = 0.750, Pre
// for 1.0: 120 - 90 = 30.0. The slices play no part.
TEST(CalcHand, EnteredSums) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  c->SetInpKaiseki(1);
  c->SetKaisekiS(0, 100);
  c->SetKaisekiT(0, 100);
  c->SetKaisekiS(1, 90);
  c->SetKaisekiT(1, 120);
  c->SetQuake(1);
  c->SetKh(NO_VALUE);  // not needed with entered sums
  Calc run(c.get(), 1.2, 1.0, nullptr, 1, false);
  EXPECT_EQ(run.fs, 1.0);
  EXPECT_DOUBLE_EQ(run.pr, 20.0);
  EXPECT_EQ(run.fse, 0.75);
  EXPECT_DOUBLE_EQ(run.pre, 30.0);
  CCase::SetSikiBunbo(1);
  Calc divided(c.get(), 1.2, 1.0, nullptr, 1, false);
  EXPECT_DOUBLE_EQ(divided.pr, 16.7);
  // Entered sums serve stages 0 to 2 only: at stage 3 the slices count.
  CCase::SetSikiBunbo(0);
  Calc stage3(c.get(), 2.5, 1.0, nullptr, 3, true);
  EXPECT_EQ(stage3.fs, 2.080);
}

// A mass whose driving sum is not positive does not slide down the slope:
// ΣS / ΣT is then no safety factor. Entered ΣS 354.24 and ΣT -0.11 (the
// ratio -3220.364 was listed as Fs 3220.364), ΣT 0, and earthquake sums
// ΣSe 90 with ΣTq + ΣTe -5: no Fs, no Pr, no Fse, no Pre.
TEST(CalcHand, MassThatDoesNotSlideHasNoSafetyFactor) {
  SettingsGuard guard;
  for (double t : {-0.11, 0.0}) {
    SCOPED_TRACE(t);
    SlopeCase c(Straight());
    c->SetInpKaiseki(1);
    c->SetKaisekiS(0, 354.24);
    c->SetKaisekiT(0, t);
    c->SetKaisekiS(1, 90);
    c->SetKaisekiT(1, -5);
    c->SetQuake(1);
    c->SetKh(NO_VALUE);
    Calc run(c.get(), 1.2, 1.0, nullptr, 1, false);
    EXPECT_EQ(run.fs, NO_VALUE);
    EXPECT_EQ(run.pr, NO_VALUE);
    EXPECT_EQ(run.fse, NO_VALUE);
    EXPECT_EQ(run.pre, NO_VALUE);
  }
}

// ---- Reinforcement ----

TEST(CalcHand, PatternWithoutRowsAddsNothing) {
  SettingsGuard guard;
  plat::ScopedHeadlessUi ui;
  SlopeCase c(Straight());
  c->SetQuake(1);
  c->SetKh(0.1);
  CHokyoPattern pattern;
  for (int stage : {-1, 3}) {
    Calc run(c.get(), 1.2, 1.0, &pattern, stage);
    EXPECT_EQ(run.fsR, run.fs) << stage;
    EXPECT_EQ(run.fseR, run.fse) << stage;
    EXPECT_EQ(run.fs, 2.080);
  }
  EXPECT_TRUE(ui->Shown().empty());

  // A row without a spec, settings or intervals has no force: it adds
  // nothing either.
  pattern.Add(new CHokyozai);
  Calc rows(c.get(), 1.2, 1.0, &pattern, 3);
  EXPECT_EQ(rows.fs, 2.080);
  EXPECT_EQ(rows.fsR, 2.080);
  EXPECT_EQ(rows.fseR, rows.fse);
  EXPECT_TRUE(ui->Shown().empty());
}

// ---- Back-calculation ----

// The straight case with the strength of the slices to be found (kind 0):
// ΣN' = 2 · 144.90 = 289.80, Σl = 13.416, ΣT = 144.90, Fs = 1.2:
// tan φ (C = 0) = 1.2 · 144.90 / 289.80 = 0.600000;
// C (tan φ = 0) = 173.88 / 13.416 = 12.9606 → 12.96;
// tan φ (C = 5) = (173.88 - 67.08) / 289.80 = 0.368530.
// With the second segment of stratum strength (kind 2), its S = 150.74 is
// fixed: tan φ (C = 0) = (173.88 - 150.74) / 144.90 = 0.159696;
// C (tan φ = 0) = 23.14 / 6.708 = 3.44961 → 3.45.
TEST(CalcHand, BackCalculation) {
  SettingsGuard guard;
  Section s;
  s.slip = {{4, 10}, {10, 7}, {16, 4}};
  s.strength = 0;
  SlopeCase c(s);
  CCalcDriver driver;
  driver.CreateCalc(c.get());
  CSliceList list;
  ASSERT_EQ(list.CreateSlice(c.get(), nullptr, nullptr, nullptr), 2);
  EXPECT_DOUBLE_EQ(driver.KeisanTFFromC(&list, 0, 1.2, 0), 0.6);
  EXPECT_DOUBLE_EQ(driver.KeisanCFromTF(&list, 0, 1.2, 0), 12.96);
  EXPECT_DOUBLE_EQ(driver.KeisanTFFromC(&list, 5, 1.2, 0), 0.36853);
  EXPECT_TRUE(driver.GetCalc()->IsGyakuMode());
  EXPECT_NEAR(list.GetTotal().GyakuNU, 289.80, 1e-9);
  EXPECT_NEAR(list.GetTotal().GyakuL, 13.416, 1e-9);

  auto* slip = static_cast<CSpSuberi*>(c->GetShape(SHAPE_SLIP, 0));
  slip->SetStrengthType(1, 2);
  CSliceList mixed;
  mixed.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(driver.KeisanTFFromC(&mixed, 0, 1.2, 0), 0.159696);
  EXPECT_DOUBLE_EQ(driver.KeisanCFromTF(&mixed, 0, 1.2, 0), 3.45);
  EXPECT_NEAR(mixed.GetTotal().GyakuS, 150.74, 1e-9);
  double C = 0, tanFai = 0;
  ASSERT_TRUE(driver.KeisanReverse(&mixed, &C, &tanFai, 1.2, 0));
  EXPECT_NEAR(C, 23.14 / 6.708, 1e-9);
  EXPECT_NEAR(tanFai, 23.14 / 144.90, 1e-9);
  // The rounded ends equal the reverse pair rounded.
  EXPECT_DOUBLE_EQ(CUnitFilter::RoundUnit(C, 3), 3.45);
  EXPECT_DOUBLE_EQ(CUnitFilter::RoundUnit(tanFai, 11), 0.159696);
  // A safety factor calculation afterwards leaves the back-analysis mode.
  double fs = 0;
  driver.KeisanFsPr(&fs, nullptr, nullptr, nullptr, 1.2, 1.0, &mixed, nullptr, nullptr, nullptr, 1);
  EXPECT_FALSE(driver.GetCalc()->IsGyakuMode());

  // Without cohesion to find (kind 1) there is no C; without any slice to
  // determine, nothing.
  slip->SetStrengthType(0, 1);
  CSliceList noC;
  noC.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(driver.KeisanCFromTF(&noC, 0, 1.2, 0), NO_VALUE);
  EXPECT_DOUBLE_EQ(driver.KeisanTFFromC(&noC, 0, 1.2, 0), 0.159696);
  slip->SetStrengthType(0, 2);
  CSliceList known;
  known.CreateSlice(c.get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(driver.KeisanTFFromC(&known, 0, 1.2, 0), NO_VALUE);
  EXPECT_EQ(driver.KeisanCFromTF(&known, 0, 1.2, 0), NO_VALUE);
  EXPECT_FALSE(driver.KeisanReverse(&known, &C, &tanFai, 1.2, 0));
  EXPECT_EQ(C, NO_VALUE);
}

}  // namespace
