// The frame checks: geometry, member forces, bearing checks, limit-state
// capacities, bar designs and the automatic selection of the cast,
// trapezoid and RT frames, each number worked by hand from the formulas.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "facing/check/frame_math.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

using facingtest::Grid;

// The cast frame of the allowable-stress example (AllowableCastFrame): 3
// spans of 2.0 m both ways without overhangs, no ground or bearing check,
// one member row, no range length.
struct CastFrame : AllowableCastFrame {
  CHanResultWaku r;
  CastFrame() {
    r.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r.m_nHokyoNum = 1;
    Grid(r.m_ResWaku, 3, 2.0, 0.0, 0.0);
  }
};

// ---- Geometry ----

TEST(FrameGeometryTest, LengthsOfTheGrid) {
  CHanResWaku g;
  g.m_Waku.m_dB = 300;
  g.m_nSpan[0] = 3;
  g.m_dSpan[0] = 2.0;
  g.m_dLa[0] = 0.1;
  g.m_dLb[0] = 0.5;
  // 3·2.0 + max(0.1, 300/2000 = 0.15) + 0.5 = 6.65; without the half width 6.6
  EXPECT_DOUBLE_EQ(g.CalcTotalL(0), 6.65);
  EXPECT_DOUBLE_EQ(g.CalcTotalLengReal(0), 6.6);
  g.m_nSpan[1] = 4;
  g.m_dSpan[1] = 2.0;
  // k = 10/2.0 = 5; c = 10 − 5·0.3 = 8.5; r = 5·6.65 + 8.5·(3 + 1) = 33.25 + 34 = 67.25
  EXPECT_DOUBLE_EQ(g.CalcTotalL10(), 67.25);
  g.m_nCompSpan = -3;
  EXPECT_EQ(g.GetSpan(0), -1);
  g.m_nSpan[1] = -1;
  EXPECT_EQ(g.CalcTotalL(1), NV);
  EXPECT_EQ(g.CalcTotalL10(), NV);
}

TEST(FrameGeometryTest, CompletenessAndFit) {
  CastFrame f;
  CHanResWaku& g = f.r.m_ResWaku;
  g.SetDataWaku(&f.j.m_Waku.m_AryWaku, 2);  // 300×300
  g.m_dHakonukiD = 48;
  EXPECT_TRUE(g.CheckWaku(true));
  g.m_dSpan[1] = 0.0;  // spans of nothing
  EXPECT_FALSE(g.CheckWaku(false));
  g.m_dSpan[1] = 2.0;
  // A span count not set lets no calculation divide by count + 1 = 0.
  g.m_nCompSpan = -1;
  EXPECT_FALSE(g.CheckWaku(false));
  g.m_nCompSpan = 3;
  g.m_nSpan[1] = -1;
  EXPECT_FALSE(g.CheckWaku(false));
  g.m_nSpan[1] = 3;
  // A main bar outside the 12-bar table fails the section.
  g.m_Waku.m_nTekkinMax = 12;
  EXPECT_FALSE(g.CheckWaku(true));
  g.m_Waku.m_nTekkinMax = 2;
  // The frame is 3·2.0 + 0.15 + 0.15 = 6.3 long; a range 0.0001 shorter still holds it.
  EXPECT_TRUE(g.CheckInWaku(6.2999, 0, 0));
  EXPECT_FALSE(g.CheckInWaku(6.2998, 0, 0));
}

TEST(FrameGeometryTest, RtSharesTheWholeLengthByTheLayoutCount) {
  CHanResRtf g;
  CAryRtf table;
  table.Default();
  g.SetDataRtf(&table, 4);  // effective width 320
  Grid(g, 3, 2.0, 0.0, 0.0);
  g.m_nCompSpan = 2;
  // CalcTotalCompL(0) = 2·2.0 + 0.16 + 0.16 = 4.32, divided by layout 3 + 1: 1.08
  EXPECT_DOUBLE_EQ(g.CalcFutanL(0, true), 1.08);
  // The cast frame divides by the beam model's count + 1 = 3: 4.32/3 = 1.44
  CHanResWaku w;
  w.m_Waku.m_dB = 320;
  Grid(w, 3, 2.0, 0.0, 0.0);
  w.m_nCompSpan = 2;
  EXPECT_DOUBLE_EQ(w.CalcFutanL(0, true), 1.44);
}

// ---- Member forces and the checks under the plate ----

TEST(FrameForcesTest, UniformLoadMomentsAndShears) {
  CastFrame f;
  CHanResWaku& g = f.r.m_ResWaku;
  g.m_Waku.m_dB = 300;
  g.m_Waku.m_dH = 300;
  CHanJoukenWaku& c = f.j.m_Waku;
  CHanResMV mv;
  c.m_nToubunpu = 0;
  mv.CalcToubunpu(100.0, &c, &g);
  EXPECT_DOUBLE_EQ(mv.m_dW[0], 25.0);  // 100 / (2.0 + 2.0)
  c.m_nToubunpu = 1;
  mv.CalcToubunpu(100.0, &c, &g);
  EXPECT_DOUBLE_EQ(mv.m_dW[1], 27.03);  // 100 / (4.0 − 0.3) = 27.027
  // One span without overhang: M1 = 27.03·2²/8 = 13.515 → 13.52; S1 = 27.03·2/2 − 0 = 27.03
  g.m_nCompSpan = g.m_nSpan[1] = 1;
  mv.CalcMmax(&c, &g);
  mv.CalcSmax(&c, &g);
  EXPECT_DOUBLE_EQ(mv.GetMmax(0), 13.52);
  EXPECT_EQ(mv.m_dM2[0], NV);
  EXPECT_DOUBLE_EQ(mv.GetSmax(0), 27.03);
  EXPECT_EQ(mv.m_dS2[0], NV);
  // No span: only the cantilever; the longer overhang 0.8 governs:
  // M = 27.03·0.8²/2 = 8.6496 → 8.65; S = 27.03·0.8 − 27.03·0.15 (x = b/2) = 17.5695 → 17.57
  g.m_nCompSpan = g.m_nSpan[1] = 0;
  g.m_dCompLa = g.m_dLa[1] = 0.8;
  g.m_dCompLb = g.m_dLb[1] = 0.3;
  c.m_nSendanIti = 1;
  mv.CalcMmax(&c, &g);
  mv.CalcSmax(&c, &g);
  EXPECT_DOUBLE_EQ(mv.GetMmax(1), 8.65);
  EXPECT_DOUBLE_EQ(mv.m_dX, 0.15);
  EXPECT_DOUBLE_EQ(mv.GetSmax(0), 17.57);
  c.m_nSendanIti = 7;  // not a position: x keeps its value
  mv.CalcSmax(&c, &g);
  EXPECT_DOUBLE_EQ(mv.m_dX, 0.15);
}

TEST(FrameForcesTest, GroundBearingAndPlate) {
  CastFrame f;
  CHanResWaku& g = f.r.m_ResWaku;
  g.SetDataWaku(&f.j.m_Waku.m_AryWaku, 2);  // 300×300
  g.m_dHakonukiD = 48;
  CHanResJiban jiban;
  jiban.Calc(40.0, &g);
  EXPECT_EQ(jiban.m_nJudge, 1);  // the check is off
  EXPECT_EQ(jiban.m_dQ, NV);
  g.m_bJiban = 1;
  g.m_dQa = 36;
  // A = 0.3·(2.0 + 2.0 − 0.3) = 1.11 m²; q = RoundUp(40/1.11 = 36.04) = 37 > 36
  jiban.Calc(40.0, &g);
  EXPECT_DOUBLE_EQ(jiban.m_dA, 1.11);
  EXPECT_DOUBLE_EQ(jiban.m_dQ, 37.0);
  EXPECT_EQ(jiban.m_nJudge, 0);
  g.m_dQa = NV;  // nothing to judge against
  jiban.Calc(40.0, &g);
  EXPECT_EQ(jiban.m_nJudge, 0);

  // σck 18 (allowable stresses), plate 150 square, box-out deducted:
  // A = 300² − π·48²/4 = 90000 − 1809.56 → 88190; Aa = 150² − 1809.56 → 20690
  // σba1 = (0.05·88190/20690 + 0.25)·18 = 8.336 → 8.34; σba2 = 9.00; σb = 40000/20690 = 1.933 → 1.93
  g.m_bSiatu = 1;
  g.m_dPlateU = 150;
  g.m_bHakonukiKoujo = 1;
  CHanResSiatu siatu;
  siatu.Calc(40.0, &f.j.m_Waku, &g);
  EXPECT_DOUBLE_EQ(siatu.m_dA, 88190);
  EXPECT_DOUBLE_EQ(siatu.m_dAa, 20690);
  EXPECT_DOUBLE_EQ(siatu.m_dSigmaBa1, 8.34);
  EXPECT_DOUBLE_EQ(siatu.m_dSigmaBa2, 9.0);
  EXPECT_DOUBLE_EQ(siatu.m_dSigmaBa, 8.34);
  EXPECT_DOUBLE_EQ(siatu.m_dSigmaB, 1.93);
  EXPECT_EQ(siatu.m_nJudge, 1);

  // N = 40000/2 = 20000 N; M = 20000·48/4 = 240000 N·mm; t' = √(6·240000/(150·140)) = 8.28 → 8.3
  g.m_bPlate = 1;
  g.m_dPlateSigma = 140;
  g.m_dPlateD1 = 48;
  CHanResPlate plate;
  plate.Calc(40.0, &g);
  EXPECT_DOUBLE_EQ(plate.m_dN, 20000);
  EXPECT_DOUBLE_EQ(plate.m_dM, 240000);
  EXPECT_DOUBLE_EQ(plate.m_dT, 8.3);
}

// ---- Limit-state capacities ----

TEST(FrameLimitStateTest, RangeValuesAndTheirLimits) {
  CHanJoukenWaku c;
  c.InitData();
  c.m_Tokusei.SetData(24.0, 25.0, "SD345", 345.0, 200.0, "SD345", 345.0);
  c.m_Anzen.Default();
  CDataSeinouJudge judge;
  judge.InitData();
  judge.Calc_pb(&c);
  // α = 0.88 − 0.004·24 = 0.784 → 0.78, limited to 0.68; ε'cu = 131/30000 = 0.00437 → 0.0044, limited to 0.0035
  EXPECT_DOUBLE_EQ(judge.m_dAlpha, 0.78);
  EXPECT_DOUBLE_EQ(judge.Get_alpha(), 0.68);
  EXPECT_FALSE(judge.IsSame_alpha());
  EXPECT_DOUBLE_EQ(judge.m_dEcu, 0.0044);
  EXPECT_DOUBLE_EQ(judge.Get_ecu(), 0.0035);
  CHanResWaku g;
  g.m_Waku.m_dB = 300;
  g.m_Waku.m_dD = 235;
  CDataSyukyokuM m;
  m.InitData();
  m.Calc_p(&g, 253.4);
  m.Calc_Mud(&c, &g, &judge, 5.0);
  // β = 0.52 + 80·0.0035 = 0.80
  EXPECT_DOUBLE_EQ(m.Get_beta(0), 0.8);
  EXPECT_EQ(m.Get_beta(1), m.Get_beta(0));
  EXPECT_EQ(m.Get_Mud(1), m.Get_Mud(0));
  // k1 = 1 − 0.003·f'ck: 24 → 0.93 (limited to 0.85), 60 → 0.82, 18 → 0.95
  for (auto [fck, k1, same] : {std::tuple{60.0, 0.82, true}, {18.0, 0.95, false}}) {
    c.m_Tokusei.m_dFck = fck;
    m.Calc_Mud(&c, &g, &judge, 5.0);
    EXPECT_DOUBLE_EQ(m.m_dK1, k1);
    EXPECT_EQ(m.IsSame_k1(), same);
  }
  // Without stirrups: no Vwcd, no spacing, Vyd = Vcd.
  judge.Calc_Vwcd(&c, &g.m_Waku);
  EXPECT_EQ(judge.m_dVwcd, NV);
  CDataSyukyokuV v;
  v.InitData();
  EXPECT_EQ(v.Calc_Vyd(&c, &g, &judge, &m, 10.0, NV, 50.0), NV);
  EXPECT_EQ(v.m_dVsd, 0.0);
  EXPECT_EQ(v.Get_Vyd(0), v.Get_Vcd(0));
}

// ---- Cast frame ----

TEST(CastFrameTest, AutomaticSectionAndBarSelection) {
  struct Case {
    double To;
    const char* name;
    int count;
  };
  // To 30: w = 30/3.7 = 8.11, M = 0.1·8.11·4 = 3.24, S = 0.6·8.11·2 = 9.73; 200×200 D10 ×2:
  //   As 142.7, p 0.0046, k 0.30884, j 0.897, σs = 3.24e6/(142.7·0.897·155) = 163.3 ≤ 176,
  //   τ = 9730/(200·0.897·155) = 0.350 ≤ 0.4, τo = 9730/(30·2·155·0.897) = 1.17 ≤ 1.4.
  // To 40: 200×200 D10 σs 217.7 > 176; D13 τ = 12970/(200·0.871·155) = 0.481 > 0.4 without
  //   stirrups; 300×300 D13 ×2 passes (below).
  // To 80: w = 21.62, S = 25.94, 300×300 D13 τ = 25940/(300·0.907·235) = 0.406 > τca; D16 more so;
  //   400×400: w = 80/3.6 = 22.22, M 8.89, S 26.66; D16 ×2: As 397.2, p 0.00315, j 0.912,
  //   σs = 8.89e6/(397.2·0.912·315) = 77.9, τ = 26660/(400·0.912·315) = 0.232, τo 0.93: passes.
  for (const Case& k : {Case{30, "200×200  D10", 2}, Case{40, "300×300  D13", 2}, Case{80, "400×400  D16", 2}}) {
    CastFrame f;
    f.r.CalcLoop(k.To, k.To);
    EXPECT_EQ(f.r.GetHanSizeName(), k.name) << k.To;
    EXPECT_EQ(f.r.GetResTekkin(-1)->m_nHonsu, k.count) << k.To;
    EXPECT_EQ(f.r.GetAllJudge(nullptr), 1) << k.To;
  }
  CastFrame f;
  f.r.CalcLoop(40, 40);
  // w = 40/(2.0 + 2.0 − 0.3) = 10.81; M = 0.1·10.81·2.0² = 4.324 → 4.32; S = 0.6·10.81·2.0 = 12.97
  EXPECT_DOUBLE_EQ(f.r.m_MV.m_dW[0], 10.81);
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetMmax(0), 4.32);
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetSmax(1), 12.97);
  const auto* bars = static_cast<CHanResTekkinKyoyou*>(f.r.GetResTekkin(-1));
  // As = 1.267·100·2 = 253.4; p = 253.4/(300·235) = 0.00359; j = 0.907;
  // σs = RoundUp(4.32e6/(253.4·0.907·235) = 79.98, 0.1) = 80.0; τ = RoundUp(12970/(300·0.907·235) = 0.2028) = 0.203
  EXPECT_DOUBLE_EQ(bars->m_dAs, 253.4);
  EXPECT_DOUBLE_EQ(bars->m_dP, 0.00359);
  EXPECT_DOUBLE_EQ(bars->m_dJ, 0.907);
  EXPECT_DOUBLE_EQ(bars->m_dSigmaS, 80.0);
  EXPECT_DOUBLE_EQ(bars->m_dTau, 0.203);
  // Lap length = RoundUp(176·13/(4·1.4) = 408.6) = 409
  EXPECT_DOUBLE_EQ(bars->m_dTugite, 409.0);
  // The final calculation keeps the bar and count and lists every bar size.
  f.r.CalcWaku(40, 40, 0, 1);
  EXPECT_EQ(f.r.GetAryTekkinSize(), 2);  // D13 and D16 of the 300×300 row
  EXPECT_EQ(f.r.GetTekkinName(), "D13");
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
  // 300×300 + D13 (index 1)·0.01 + 2·0.0001
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 90000.0102);
}

TEST(CastFrameTest, LimitStateWithStirrups) {
  CastFrame f;
  CHanJoukenWaku& c = f.j.m_Waku;
  c.m_nKeisan = 0;
  c.m_Tokusei.SetData(18.0, 22.0, "SD295A", 295.0, 200.0, "SD295A", 295.0);
  c.m_Anzen.Default();  // γc 1.3, γs 1.0, γb 1.15/1.3/1.1/1.3, γa 1.0, γf 1.2, γi 1.2
  f.r.m_ResWaku.SetDataWaku(&c.m_AryWaku, 3);  // 400×400, d 315, L 286, D16-D19, D13 stirrups ×2 at 250-300
  f.r.m_ResWaku.m_dHakonukiD = 48;
  f.r.m_ResWaku.m_nHaitiMode = 0;
  f.r.CalcWaku(80, 80, 1, 1);
  // w = 80/3.6 = 22.22; Mmax = 0.1·22.22·4 = 8.89, Md = 8.89·1.2·1.0 = 10.67;
  // Smax = 0.6·22.22·2 = 26.66, Vd = 26.66·1.2 = 31.99
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetMd(0), 10.67);
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetVd(1), 31.99);
  // f'cd = 18/1.3 = 13.85; fwcd = 1.25·√13.85 = 4.65; Vwcd = 4.65·400·315/1300 = 450.69
  EXPECT_DOUBLE_EQ(f.r.m_Judge.m_dFcd, 13.85);
  EXPECT_DOUBLE_EQ(f.r.m_Judge.m_dVwcd, 450.69);
  const auto* bars = static_cast<const CHanResTekkinSeinou*>(f.r.GetResTekkin(-1));
  ASSERT_EQ(bars->m_nJudge, 1);
  EXPECT_EQ(f.r.GetTekkinName(), "D16");
  EXPECT_EQ(bars->m_nHonsu, 2);
  EXPECT_EQ(f.r.GetStirrupName(), "D13");
  // As = 1.986·200 = 397.2; Aw = 1.267·200 = 253.4; c = 400 − (8 + 315) = 77; pitch 270, clear 254
  EXPECT_DOUBLE_EQ(bars->m_dAs, 397.2);
  EXPECT_DOUBLE_EQ(bars->m_dAw, 253.4);
  EXPECT_DOUBLE_EQ(bars->m_dC, 77);
  EXPECT_DOUBLE_EQ(bars->m_dAki, 254);
  // p = 397.2/(400·315) = 0.00315; Mu = 400·315²·0.00315·295·(1 − 0.4/(0.85·0.8)·0.00315·295/13.85)/10⁶
  //   = 36.882·0.96053 = 35.43; Mud = 35.43/1.15 = 30.81; γi·Md/Mud = 12.804/30.81 = 0.416 → 0.42
  EXPECT_DOUBLE_EQ(bars->m_M.Get_p(0), 0.00315);
  EXPECT_DOUBLE_EQ(bars->m_M.Get_Mu(0), 35.43);
  EXPECT_DOUBLE_EQ(bars->m_M.Get_Mud(0), 30.81);
  EXPECT_DOUBLE_EQ(bars->m_M.Get_syousaMud(1), 0.42);
  // Vcd = 1.33·0.68·0.48·400·315/1.3/1000 = 42.08 ≥ γi·Vd = 38.39: the largest spacing, 300
  EXPECT_DOUBLE_EQ(bars->m_V.Get_Vcd(0), 42.08);
  EXPECT_DOUBLE_EQ(bars->m_dKankaku, 300);
  // kc = 77/16 + 15·253.4/(16·300) = 5.604; α 0.6; lap = RoundUp(16·295·0.6/(4·1.479) = 478.7) = 479
  EXPECT_DOUBLE_EQ(bars->m_dKc, 5.604);
  EXPECT_DOUBLE_EQ(bars->m_dTugite, 479);
  // The limits of the confinement index: exactly 2.5 is 0.7.
  EXPECT_EQ(talverd::frame::LapAlpha(2.5), 0.7);
  EXPECT_EQ(talverd::frame::LapAlpha(1.0), 1.0);
}

TEST(CastFrameTest, IncompleteGeometryAndDamagedBars) {
  CastFrame f;
  f.r.CalcLoop(40, 40);
  ASSERT_EQ(f.r.GetAllJudge(nullptr), 1);
  // A span count not set ends as incomplete geometry: results cleared, judgement 0.
  f.r.m_ResWaku.m_nSpan[1] = -1;
  f.r.CalcWaku(40, 40, 0, 1);
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 0);
  EXPECT_EQ(f.r.GetAryTekkinSize(), 0);
  EXPECT_EQ(f.r.m_MV.GetMmax(0), NV);
  // ... unless the range has no member rows.
  f.r.m_nHokyoNum = 0;
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
  f.r.m_nHokyoNum = 1;
  f.r.m_ResWaku.m_nSpan[1] = 3;
  // A bar design read from a file with a bar outside the table never indexes it.
  f.r.GetResTekkin(-1)->m_nTekkin = 40;
  f.r.CalcWaku(40, 40, 0, 0);
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 0);
  EXPECT_EQ(f.r.GetTekkinName(), "");
  EXPECT_EQ(f.r.GetResTekkin(-1)->m_dAs, NV);
}

TEST(CastFrameTest, SizeParameterAndNames) {
  CastFrame f;
  f.r.m_ResWaku.SetDataWaku(&f.j.m_Waku.m_AryWaku, 2);
  CHanResTekkin* rt = f.r.GetResTekkin(-1);
  rt->m_nTekkin = 1;
  rt->m_nHonsu = 4;
  // 300·300 + 1·0.01 + 4·0.0001
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 90000.0104);
  rt->m_nTekkin = 0;  // D10 adds no bar term
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 90000.0);
  EXPECT_EQ(f.r.GetHanName(), "のり枠工");
  // 350×350 is in no row: the next larger one, 400×400.
  f.r.m_ResWaku.m_Waku.m_dB = f.r.m_ResWaku.m_Waku.m_dH = 350;
  ASSERT_NE(f.r.GetNearWakuDanmen(), nullptr);
  EXPECT_EQ(f.r.GetNearWakuDanmen()->m_dB, 400);
  CHanResTekkin fresh;
  EXPECT_EQ(fresh.GetTekkinName(&f.db), "");
}

TEST(CastFrameTest, StirrupSpacingRounding) {
  CastFrame f;
  CHanResWaku& g = f.r.m_ResWaku;
  g.SetDataWaku(&f.j.m_Waku.m_AryWaku, 3);  // 400×400 with D13 stirrups, 2 legs, 250-300
  g.m_dHakonukiD = 48;
  CHanResMV mv;
  // A shear that needs stirrups: τ = 60000/(400·0.912·315) = 0.522 > 0.4.
  mv.m_dMmax[0] = mv.m_dMmax[1] = 8.89;
  mv.m_dSmax[0] = mv.m_dSmax[1] = 60.0;
  CHanResTekkinKyoyou bars;
  bars.InitData(2);
  bars.m_nHonsu = 2;
  EXPECT_EQ(bars.CalcOne(&f.j, &f.db, &g, &mv, nullptr), 1);
  // Sc = RoundUp(0.5·0.4·400·315·0.912) = 22983; Ss = 60000 − 22983 = 37017;
  // Aw = 1.267·100·2 = 253.4; required = RoundDown(176·253.4·315·0.912/37017) = 346;
  // the largest 300, rounded down to the 50 step: 300; Aw' = RoundUp(300·37017/(176·0.912·315) = 219.636) = 219.64
  EXPECT_DOUBLE_EQ(bars.m_dSc, 22983);
  EXPECT_DOUBLE_EQ(bars.m_dKankakuNeed, 346);
  EXPECT_DOUBLE_EQ(bars.m_dKankaku, 300);
  EXPECT_DOUBLE_EQ(bars.m_dAwDash, 219.64);
  EXPECT_EQ(bars.m_nStirrup, 1);
  // A larger shear: Ss = 90000 − 22983 = 67017, required = RoundDown(12805680/67017... ) = 191 < 250: fails.
  mv.m_dSmax[0] = 90.0;
  EXPECT_EQ(bars.CalcOne(&f.j, &f.db, &g, &mv, nullptr), 0);
  EXPECT_DOUBLE_EQ(bars.m_dKankaku, 150);
}

// ---- Trapezoid frame ----

struct TrapezoidFrame {
  CHanDBWaku db;
  CHanJouken j;
  CHanResultDaik r;
  TrapezoidFrame() {
    j.m_nKindHan = 17;
    j.m_bToTd = 1;
    j.m_Daik.m_nKeisan = 1;
    j.m_Daik.m_Ouryoku = db.m_Ouryoku[0][1];
    j.m_Daik.m_dHakonukiD = 48.0;
    r.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r.m_nHokyoNum = 1;
    Grid(r.m_ResDaik, 3, 2.0, 0.0, 0.0);
  }
};

TEST(TrapezoidFrameTest, LargestCountAndTheBearingAreas) {
  TrapezoidFrame f;
  CHanResDaik& g = f.r.m_ResDaik;
  g.SetDataDaik(&f.j.m_Daik.m_AryDaik, 2);  // b 300, top 200, bottom 400, h 300, d 235, L 186
  g.m_dHakonukiD = 86.0;                     // L − D = 100
  CHanResTekkinDaikKyoyou bars;
  bars.InitData(1);  // D13: 100/2/13 = 3.8, rounded down to an even number: 2
  CHanResMV mv;
  bars.CalcOne(&f.j, &f.db, &g, &mv, nullptr);
  EXPECT_EQ(bars.m_nHonsuMax, 2);
  // Ground: 0.3·2.0 + (2.0 − 0.3)·0.4 = 1.28 m²; bearing: 300·200 = 60000 mm²
  EXPECT_DOUBLE_EQ(g.CalcJibanA(), 1.28);
  EXPECT_DOUBLE_EQ(g.CalcSiatuA(), 60000);
  // bd = 200 + 200·(300 − 235)/300 = 243.3 → 243
  EXPECT_DOUBLE_EQ(g.Get_bd(), 243);
}

TEST(TrapezoidFrameTest, NoNeutralAxisFailsTheHorizontalMember) {
  TrapezoidFrame f;
  CHanResDaik& g = f.r.m_ResDaik;
  g.SetDataDaik(&f.j.m_Daik.m_AryDaik, 2);
  g.m_dHakonukiD = 48;
  CHanResMV mv;
  mv.m_dMmax[0] = mv.m_dMmax[1] = 1.0;
  mv.m_dSmax[0] = mv.m_dSmax[1] = 1.0;
  CHanResTekkinDaikKyoyou bars;
  bars.InitData(1);
  bars.m_nHonsu = 2;
  ASSERT_EQ(bars.Calc(&f.j, &f.db, &g, &mv, nullptr), 1);  // small forces pass with a root
  EXPECT_NE(bars.m_dK[1], NV);
  // A narrow face at the bar level leaves the cubic without a root: top 400, bottom 20,
  // bd = 400 − 380·65/300 = 317.7 → 318, β' = 20/318 = 0.063, and 3c ≥ b² makes P ≥ 0.
  g.m_Daik.m_dJoumen = 400;
  g.m_Daik.m_dKamen = 20;
  EXPECT_EQ(bars.Calc(&f.j, &f.db, &g, &mv, nullptr), 0);
  EXPECT_EQ(bars.m_dK[1], NV);
  // Nothing of the horizontal member is formed from the missing root.
  EXPECT_EQ(bars.m_dX, NV);
  EXPECT_EQ(bars.m_dSigmaC[1], NV);
  EXPECT_EQ(bars.m_dSigmaS[1], NV);
  EXPECT_EQ(bars.m_dTau[1], NV);
  EXPECT_EQ(bars.m_dTauO[1], NV);
  EXPECT_NE(bars.m_dSigmaS[0], NV);  // the vertical member is still computed
}

TEST(TrapezoidFrameTest, SelectionNamesAndSizes) {
  TrapezoidFrame f;
  f.r.CalcLoop(20, 20);
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
  EXPECT_EQ(f.r.GetHanName(), "台形フレーム");
  EXPECT_EQ(f.r.GetHanSizeName(), "300×300  D13");
  // Trapezoid area (200 + 400)·300/2 = 90000; D13 ×2: + 0.01 + 0.0002
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 90000.0102);
  // Each direction keeps its own maximum (no common one).
  f.r.m_ResDaik.m_nSpan[1] = 1;
  f.r.CalcDaik(20, 20, 0, 0);
  EXPECT_NE(f.r.m_MV.GetMmax(0), f.r.m_MV.GetMmax(1));
  long n = 0;
  double span = 0, w1 = 0, w2 = 0;
  f.r.GetDrawSpan(&n, &span, &w1, &w2);
  EXPECT_EQ(n, 3);
  EXPECT_DOUBLE_EQ(w1, 0.2);
  EXPECT_DOUBLE_EQ(w2, 0.4);
}

// ---- RT frame ----

struct RtFrame {
  CHanDBWaku db;
  CHanJouken j;
  CHanResultRtf r;
  RtFrame() {
    j.m_nKindHan = 23;
    j.m_bToTd = 1;
    j.m_Rtf.m_dHakonukiD = 48.0;
    r.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r.m_nHokyoNum = 1;
    Grid(r.m_ResRtf, 3, 2.0, 0.0, 0.0);
  }
};

TEST(RtFrameTest, TypeFourSWorkedThrough) {
  RtFrame f;
  f.r.CalcSame(40, 40, 4);  // "RTⅣ型S": b 320, h 250, d 195, cover 47, D13 ×2, D10 stirrups ×2 at 200
  const auto& bars = f.r.m_TekkinSeinou;
  // As = 1.267·100·2 = 253.4; Aw = 0.7133·100·2 = 142.66 → 142.7; s = the row's 200
  EXPECT_DOUBLE_EQ(bars.m_dAs, 253.4);
  EXPECT_DOUBLE_EQ(bars.m_dAw, 142.7);
  EXPECT_DOUBLE_EQ(bars.m_dKankaku, 200);
  // kc = 47/13 + 15·142.7/(13·200) = 3.6154 + 0.8233 = 4.439; α = 0.6
  EXPECT_DOUBLE_EQ(bars.m_dKc, 4.439);
  EXPECT_DOUBLE_EQ(bars.m_dAlpha, 0.6);
  // w = 40/(4.0 − 0.32) = 10.87; Mmax = 0.1·10.87·4 = 4.35; Md = 4.35·γf 1.2·γa 1.0 = 5.22
  // Smax = 0.6·10.87·2 = 13.04; Vd = 15.65
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetMd(0), 5.22);
  EXPECT_DOUBLE_EQ(f.r.m_MV.GetVd(1), 15.65);
  // f'cd = 18/1.3 = 13.85; fyd = 345 (SD345 of the row); p = 253.4/(320·195) = 0.00406;
  // Mu = 320·195²·0.00406·345·(1 − 0.4/(0.85·0.8)·0.00406·345/13.85)/10⁶ = 16.03; Mud = 16.03/1.15 = 13.94
  // γi·Md/Mud = 1.2·5.22/13.94 = 0.449 → 0.45
  EXPECT_DOUBLE_EQ(f.r.m_Judge.m_dFyd, 345);
  EXPECT_DOUBLE_EQ(bars.m_M.Get_Mu(0), 16.03);
  EXPECT_DOUBLE_EQ(bars.m_M.Get_Mud(0), 13.94);
  EXPECT_DOUBLE_EQ(bars.m_M.Get_syousaMud(0), 0.45);
  // Vcd = 1.5·0.74·0.48·320·195/1.3/1000 = 25.57; Vsd = 142.7·295/200·169.6/1.1/1000 = 32.45
  EXPECT_DOUBLE_EQ(bars.m_V.Get_Vcd(0), 25.57);
  EXPECT_DOUBLE_EQ(bars.m_V.m_dVsd, 32.45);
  EXPECT_DOUBLE_EQ(bars.m_V.Get_Vyd(0), 58.02);
  // Vwcd = 1.25·√13.85 = 4.65; 4.65·320·195/(1000·1.3) = 223.2
  EXPECT_DOUBLE_EQ(f.r.m_Judge.m_dVwcd, 223.2);
  EXPECT_EQ(bars.m_nJudge, 1);
  // fbod = 0.28·18^(2/3)/1.3 = 1.479; lap = RoundUp(345·0.6·13/(4·1.479) = 454.9) = 455
  EXPECT_DOUBLE_EQ(bars.m_dFbod, 1.479);
  EXPECT_DOUBLE_EQ(bars.m_dTugite, 455);
  // 320·250 + D13·0.01 + 2·0.0001 + (D10·0.01 + 2·0.0001)·0.0001
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 80000.01020002);
  EXPECT_EQ(f.r.GetHanSizeName(), "320×250  D13");
  EXPECT_EQ(f.r.GetAllJudge(nullptr), 1);
}

TEST(RtFrameTest, TypeTwoAndTheEstimate) {
  RtFrame f;
  f.r.CalcSame(40, 40, 0);  // "RTⅡ型": 220×150, D10
  // Index 0 adds no bar term: 220·150 = 33000; without stirrups kc = 40/10 = 4.0
  EXPECT_DOUBLE_EQ(f.r.GetHanSizeMaxPrm(), 33000);
  EXPECT_DOUBLE_EQ(f.r.m_TekkinSeinou.m_dKc, 4.0);
  EXPECT_EQ(f.r.m_TekkinSeinou.m_dKankaku, NV);
  f.r.m_ResRtf.m_dSpan[0] = f.r.m_ResRtf.m_dSpan[1] = 1.5;  // span class 2
  CString range, size, remark;
  double length = -1, q2 = -1, q3 = -1, areaL = -1, rate = -1;
  int cls = -1, price = -1;
  f.r.m_nAreaNo = 1;
  f.r.SetGaisanParam(nullptr, &range, &size, &remark, &length, &q2, &q3, &areaL, &cls, &price, nullptr, nullptr,
                     nullptr, &rate, nullptr, nullptr);
  EXPECT_EQ(range, "範囲 2");
  // 3·1.5 + 0.11 + 0.11 (half of 220 mm)
  EXPECT_DOUBLE_EQ(length, 4.72);
  EXPECT_EQ(cls, 2);
  EXPECT_EQ(price, 7300);
  EXPECT_DOUBLE_EQ(rate, 35.7);
  EXPECT_EQ(areaL, NV);
}

// ---- Member forces of a direction that carries nothing ----

// A frame-only range: the vertical frame has no span and no overhang (one
// support, nothing either side), the horizontal frame 4 spans of 2.0 m
// without overhangs; b 200, h 300, To 17.682, load per span and the lengths'
// sum less b (method 1), coefficient set 2. The vertical frame carries
// nothing, so it takes no share of To: w2 = 17.682/2.000 = 8.841 → 8.84 (it
// was 17.682/(2.0 + 2.0 − 0.2) = 4.65 on both). It has no forces, and the
// horizontal frame's are the maxima of the cast and RT frames:
// M = 3/28·8.84·2.0² = 3.7886 → 3.79; S = 17/28·8.84·2.0 − 8.84·x = 10.7343 − 8.84·x.
// Its shear at x was −w·x: the trapezoid frame checked its vertical member
// with it, and the cast and RT frames took it for both once w·x passed the
// horizontal frame's shear (at the entered x of 0.7: 4.65·0.7 = 3.26 against
// 17/28·4.65·2.0 − 3.26 = 2.39).
TEST(FrameForcesTest, FrameOnlyRangeLoadsAndShearsTheHorizontalFrameOnly) {
  struct Position {
    const char* what;
    int mode;
    double entered;
    double x;
    double s;  // 10.7343 − 8.84·x rounded half up to 0.01
  } positions[] = {
      {"x = 0", 0, 0.0, 0.0, 10.73},
      {"x = b/2", 1, 0.0, 0.1, 9.85},          // 10.7343 − 0.884 = 9.8503
      {"x = (b + h)/2", 2, 0.0, 0.25, 8.52},   // 10.7343 − 2.21 = 8.5243
      {"entered x", 0, 0.7, 0.7, 4.55},        // 10.7343 − 6.188 = 4.5463
  };
  auto layout = [](CHanResFrame& g) {
    Grid(g, 4, 2.0, 0.0, 0.0);
    g.m_nCompSpan = 0;
    g.m_dCompLa = g.m_dCompLb = 0.0;
  };
  auto conditions = [](CHanJoukenFrm& c, const Position& p) {
    c.m_nToubunpu = 1;
    c.m_nBunpuTate = c.m_nBunpuYoko = 1;
    c.m_nKoushiki = 2;
    c.m_nSendanIti = p.mode;
    c.m_dSendanX = p.entered;
  };
  auto check = [](const CHanResMV& mv, const Position& p, bool common, const char* kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(mv.m_dW[0], NV);
    EXPECT_DOUBLE_EQ(mv.m_dW[1], 8.84);
    for (double v : {mv.m_dM1[0], mv.m_dM2[0], mv.m_dS1[0], mv.m_dS2[0]}) EXPECT_EQ(v, NV);
    EXPECT_DOUBLE_EQ(mv.m_dX, p.x);
    EXPECT_DOUBLE_EQ(mv.GetMmax(1), 3.79);
    EXPECT_DOUBLE_EQ(mv.GetSmax(1), p.s);
    // The cast and RT frames check with the horizontal frame's forces; the
    // trapezoid frame's vertical member carries nothing.
    EXPECT_DOUBLE_EQ(mv.GetMmax(0), common ? 3.79 : 0.0);
    EXPECT_DOUBLE_EQ(mv.GetSmax(0), common ? p.s : 0.0);
  };
  // The member forces of one frame kind: its conditions c, its geometry g
  // with the layout above and b, h.
  auto forces = [&](auto& c, auto& g, double& b, double& h, const Position& p) {
    layout(g);
    b = 200;
    h = 300;
    conditions(c, p);
    CHanResMV mv;
    mv.CalcToubunpu(17.682, &c, &g);
    mv.CalcMmax(&c, &g);
    mv.CalcSmax(&c, &g);
    return mv;
  };
  for (const Position& p : positions) {
    SCOPED_TRACE(p.what);
    CastFrame cast;
    CHanResWaku& w = cast.r.m_ResWaku;
    check(forces(cast.j.m_Waku, w, w.m_Waku.m_dB, w.m_Waku.m_dH, p), p, true, "cast frame");
    TrapezoidFrame trapezoid;
    CHanResDaik& d = trapezoid.r.m_ResDaik;
    check(forces(trapezoid.j.m_Daik, d, d.m_Daik.m_dTateHaba, d.m_Daik.m_dH, p), p, false, "trapezoid frame");
    RtFrame rt;
    CHanResRtf& t = rt.r.m_ResRtf;
    check(forces(rt.j.m_Rtf, t, t.m_Rtf.m_dYukouHaba, t.m_Rtf.m_dH, p), p, true, "RT frame");
  }
}

// Whatever the load model, a direction that carries nothing leaves To whole
// to the other: 17.682/2.000 = 8.84 (methods 0 to 3 gave 4.42, 4.65, 8.84
// and 4.42 on both).
TEST(FrameForcesTest, FrameOnlyRangeTakesToWholeUnderEveryLoadModel) {
  for (int method : {0, 1, 2, 3}) {
    SCOPED_TRACE(method);
    CastFrame f;
    CHanResWaku& g = f.r.m_ResWaku;
    Grid(g, 4, 2.0, 0.0, 0.0);
    g.m_nCompSpan = 0;
    g.m_dCompLa = g.m_dCompLb = 0.0;
    g.m_Waku.m_dB = 200;
    f.j.m_Waku.m_nToubunpu = method;
    CHanResMV mv;
    mv.CalcToubunpu(17.682, &f.j.m_Waku, &g);
    EXPECT_EQ(mv.m_dW[0], NV);
    EXPECT_DOUBLE_EQ(mv.m_dW[1], 8.84);
  }
}

// An overhang carries no shear beyond its end: with no span, overhangs 0.8
// and 0.3, and w = 50/0.8 = 62.5 (method 2, per span of 0.8), the cantilever
// of a = 0.8 gives S = 62.5·(0.8 − x) up to x = a and 0 beyond (at x = 1.0 it
// gave 62.5·(0.8 − 1.0) = −12.5, taken as 12.5); M = 62.5·0.8²/2 = 20.0.
TEST(FrameForcesTest, NoOverhangShearBeyondTheOverhangsEnd) {
  const struct {
    double x;
    double s;
  } cases[] = {{0.5, 18.75}, {0.8, 0.0}, {1.0, 0.0}};  // 62.5·0.3 = 18.75
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    CastFrame f;
    CHanResWaku& g = f.r.m_ResWaku;
    Grid(g, 0, 0.8, 0.8, 0.3);
    g.m_Waku.m_dB = 200;
    g.m_Waku.m_dH = 300;
    CHanJoukenWaku& j = f.j.m_Waku;
    j.m_nToubunpu = 2;
    j.m_nBunpuTate = j.m_nBunpuYoko = 1;
    j.m_nSendanIti = 0;
    j.m_dSendanX = c.x;
    CHanResMV mv;
    mv.CalcToubunpu(50.0, &j, &g);
    ASSERT_DOUBLE_EQ(mv.m_dW[0], 62.5);  // 50/0.8
    mv.CalcMmax(&j, &g);
    mv.CalcSmax(&j, &g);
    EXPECT_DOUBLE_EQ(mv.m_dS1[0], c.s);
    EXPECT_DOUBLE_EQ(mv.GetSmax(0), c.s);
    EXPECT_DOUBLE_EQ(mv.GetMmax(0), 20.0);  // 62.5·0.8²/2
  }
}

// ---- The array runs the frames ----

TEST(FrameArrayTest, SizeSelectionAndOneCase) {
  CastFrame f;
  CHanResultArray a;
  a.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, -1, NV);
  auto* r = new CHanResultWaku;
  r->SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = 1;
  Grid(r->m_ResWaku, 3, 2.0, 0.0, 0.0);
  a.Add(r);
  a.m_dCheckAtusa = 0.2;
  EXPECT_EQ(a.CalcLoop(1), NV);  // 200×200 fails at Td 40
  a.m_dCheckAtusa = 0.3;
  EXPECT_DOUBLE_EQ(a.CalcLoop(2), 0.3);
  EXPECT_EQ(a.CalcLoop(12), NV);  // no such row
  a.CalcOne(2, 0, 1);
  EXPECT_EQ(a.GetAllJudge(), 1);
  EXPECT_EQ(r->GetAryTekkinSize(), 2);
  EXPECT_EQ(a.IsSame(), 1);
}

}  // namespace

// ---- Archive blocks ----

namespace {

// The base block of a result: range 0, 1 row, length 8, overhangs 1 and 2,
// reserve 1 (from 908), drawing offset 0 (from 1115).
Bytes BaseBlock(int version = kCurrent) {
  Bytes b = Bytes().Is({0, 1}).Ds({8, 1, 2});
  if (version >= 908) b.I(1);
  if (version >= 1115) b.D(0);
  return b;
}

// The grid of a 3 × 2.0 m frame: direction 0 with overhangs 0.4/0.6, direction 1 0.3/0.5.
Bytes LayoutDirs() { return Bytes().I(3).Ds({2.0, 0.4, 0.6}).I(3).Ds({2.0, 0.3, 0.5}); }

// A cast-frame section row: 300×300, d 235, L 186, bars 1-2, no count limit,
// prices, rate (only from 902), stirrups off (D10 ×2 at 250 entered).
Bytes WakuRow(int version) {
  Bytes b;
  b.I(1).Ds({300, 300, 235, 186, NV}).Is({1, 2, -1, 0, 15800});
  if (version >= 902) b.D(51.0);
  return b.Is({0, 0, 2}).Ds({250, 250});
}

}  // namespace

TEST(FrameArchiveTest, CastFrameBlockOfEveryLayout) {
  CastFrame f;
  CHanResultWaku& r = f.r;
  r.m_nAreaNo = 0;
  r.m_dAreaL = 8;
  r.m_dHariU = 1;
  r.m_dHariD = 2;
  r.m_ResWaku.SetDataWaku(&f.j.m_Waku.m_AryWaku, 2);
  r.m_ResWaku.m_Waku.m_nHonsuMax = -1;
  Grid(r.m_ResWaku, 3, 2.0, 0.4, 0.6);
  r.m_ResWaku.m_dLa[1] = 0.3;
  r.m_ResWaku.m_dLb[1] = 0.5;
  r.m_ResWaku.m_nCompSpan = 2;
  r.m_ResWaku.m_dCompLa = 0.1;
  r.m_ResWaku.m_dCompLb = 0.2;
  r.m_ResWaku.m_dHakonukiD = 48;
  r.GetResTekkin(-1)->InitData(1);
  r.GetResTekkin(-1)->m_nHonsu = 2;
  // mode; cover, clear spacing, rounding; layout; beam model 2, 0.1, 0.2; D; bearing flag; u;
  // shape, deduction; ground flag, qa; plate flag, σsa, t; D1; section; bar 1, 2 bars, no stirrups
  const Bytes current = BaseBlock()
                            .I(0)
                            .Ds({36, 40, 50})
                            .Then(LayoutDirs())
                            .I(2)
                            .Ds({0.1, 0.2, 48})
                            .I(0)
                            .D(NV)
                            .Is({0, 0, 0})
                            .D(NV)
                            .I(0)
                            .Ds({NV, NV, NV})
                            .Then(WakuRow(kCurrent))
                            .Is({1, 2, -1, -1});
  EXPECT_SAME_BYTES(Store(r, kCurrent), current.str());

  // Read back: the same result; the array recomputes it.
  CHanResultWaku back;
  back.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  Load(back, current.str(), kCurrent);
  EXPECT_EQ(back.m_ResWaku.m_nCompSpan, 2);
  EXPECT_EQ(back.m_ResWaku.m_dCompLb, 0.2);
  EXPECT_EQ(back.GetResTekkin(-1)->m_nHonsu, 2);
  EXPECT_SAME_BYTES(Store(back, kCurrent), current.str());

  // 1117 without the overhang flag: no beam-model lb (it takes lb[0]); then the beam
  // model's overhangs and those of direction 1 become 0, la[0] and lb[0] stay.
  const Bytes v1117 = BaseBlock()
                          .I(0)
                          .Ds({36, 40, 50})
                          .Then(LayoutDirs())
                          .I(2)
                          .Ds({0.1, 48})
                          .I(0)
                          .D(NV)
                          .Is({0, 0, 0})
                          .D(NV)
                          .I(0)
                          .Ds({NV, NV, NV})
                          .Then(WakuRow(1117))
                          .Is({1, 2, -1, -1});
  CHanResultWaku old;
  old.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  Load(old, v1117.str(), 1117);
  EXPECT_EQ(old.m_ResWaku.m_dCompLa, 0.0);
  EXPECT_EQ(old.m_ResWaku.m_dCompLb, 0.0);
  EXPECT_EQ(old.m_ResWaku.m_dLa[1], 0.0);
  EXPECT_EQ(old.m_ResWaku.m_dLb[1], 0.0);
  EXPECT_EQ(old.m_ResWaku.m_dLa[0], 0.4);
  EXPECT_EQ(old.m_ResWaku.m_dLb[0], 0.6);

  // 800 with the overhang flag: the beam model is the layout of direction 0. Before
  // 1109 no bearing flag, before 1107 no shape and deduction, before 802 no D1 (D1 = D
  // with the plate check on), before 770 no plate check.
  f.j.m_Waku.m_bHaridasi = 1;
  const Bytes v800 = BaseBlock(800)
                          .I(0)
                          .Ds({36, 40, 50})
                          .Then(LayoutDirs())
                          .Ds({48, 150})
                          .I(1)
                          .D(200)
                          .I(1)
                          .Ds({140, 9})
                          .Then(WakuRow(800))
                          .Is({1, 2, -1, -1});
  Load(old, v800.str(), 800);
  EXPECT_EQ(old.m_ResWaku.m_nCompSpan, 3);
  EXPECT_EQ(old.m_ResWaku.m_dCompLa, 0.4);
  EXPECT_EQ(old.m_ResWaku.m_dCompLb, 0.6);
  EXPECT_EQ(old.m_ResWaku.m_dLa[1], 0.3);
  EXPECT_EQ(old.m_ResWaku.m_dPlateD1, 48);  // D
  EXPECT_EQ(old.m_ResWaku.m_dPlateU, 150);
  const Bytes v760 = BaseBlock(760).I(0).Ds({36, 40, 50}).Then(LayoutDirs()).Ds({48, 150}).I(0).D(NV)
                         .Then(WakuRow(760)).Is({1, 2, -1, -1});
  CHanResultWaku v7;
  v7.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  Load(v7, v760.str(), 760);
  EXPECT_EQ(v7.m_ResWaku.m_bPlate, 0);
  EXPECT_EQ(v7.m_ResWaku.m_dPlateD1, NV);

  // Before 700: the range, a text, the mode, the settings, the grid, D, u, the ground
  // check, the section (from 551), the bar design; the row count is the span count + 1.
  f.j.m_Waku.m_bHaridasi = 0;
  const Bytes v600 = Bytes()
                         .Ds({8, 1, 2})
                         .S("枠")
                         .I(1)
                         .Ds({36, 40, 50})
                         .Then(LayoutDirs())
                         .Ds({48, 150})
                         .I(1)
                         .D(200)
                         .Then(WakuRow(600))
                         .Is({2, 2, -1, -1});
  CHanResultWaku v6;
  v6.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  Load(v6, v600.str(), 600);
  EXPECT_EQ(v6.m_nHokyoNum, 4);
  EXPECT_EQ(v6.m_ResWaku.m_nHaitiMode, 1);
  EXPECT_EQ(v6.m_ResWaku.m_bJiban, 1);
  EXPECT_EQ(v6.m_ResWaku.m_dQa, 200);
  EXPECT_EQ(v6.m_ResWaku.m_dCompLa, 0.0);
  EXPECT_EQ(v6.m_ResWaku.m_dLa[0], 0.4);
  EXPECT_EQ(v6.GetResTekkin(-1)->m_nTekkin, 2);
  // Before 551: b, h, d instead of the settings, no section record; bars D10-D25,
  // stirrups D13 ×2 at 100-300, settings 40, 40, 50. Before 420 no text, 555 no mode.
  const Bytes v400 = Bytes()
                         .Ds({8, 1, 2})
                         .Ds({300, 300, 235})
                         .Then(LayoutDirs())
                         .Ds({48, 150})
                         .I(0)
                         .D(NV)
                         .Is({1, 2, -1, -1});
  CHanResultWaku v4;
  v4.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  Load(v4, v400.str(), 400);
  EXPECT_EQ(v4.m_ResWaku.Get_b(), 300);
  EXPECT_EQ(v4.m_ResWaku.m_Waku.m_nTekkinMax, 5);
  EXPECT_EQ(v4.m_ResWaku.m_Waku.m_Stirrup.m_nKei, 1);
  EXPECT_EQ(v4.m_ResWaku.m_Waku.m_Stirrup.m_dKankakuMax, 300);
  EXPECT_EQ(v4.m_ResWaku.m_dKaburiMin, 40);
}

TEST(FrameArchiveTest, TrapezoidAndRtBlocks) {
  TrapezoidFrame t;
  t.r.m_ResDaik.SetDataDaik(&t.j.m_Daik.m_AryDaik, 2);
  Grid(t.r.m_ResDaik, 3, 2.0, 0.4, 0.6);
  t.r.GetResTekkin(-1)->InitData(1);
  t.r.GetResTekkin(-1)->m_nHonsu = 2;
  const std::string stored = Store(t.r, kCurrent);
  // base 36, mode 4, cover 8, layout 56, beam model 4 + 8, D ... : bar and count close the block
  EXPECT_EQ(stored.substr(stored.size() - 8), Bytes().Is({1, 2}).str());
  CHanResultDaik back;
  back.SetData(&t.j, &t.db, nullptr, nullptr, nullptr, nullptr);
  Load(back, stored, kCurrent);
  EXPECT_SAME_BYTES(Store(back, kCurrent), stored);

  // 1115: the beam model is read from neither count nor overhangs: the layout's.
  const Bytes daik1115 = BaseBlock()
                             .I(0)
                             .D(36)
                             .Then(LayoutDirs())
                             .D(48)
                             .I(0)
                             .D(NV)
                             .Is({0, 0, 0})
                             .D(NV)
                             .I(0)
                             .Ds({NV, NV, NV})
                             .Then(Bytes().I(1).Ds({200, 400, 300, 300, 235, 186, NV}).Is({1, 2, 2, 0, 19520}).D(11.0))
                             .Is({1, 2});
  t.j.m_Daik.m_bHaridasi = 1;
  CHanResultDaik old;
  old.SetData(&t.j, &t.db, nullptr, nullptr, nullptr, nullptr);
  Load(old, daik1115.str(), 1115);
  EXPECT_EQ(old.m_ResDaik.m_nCompSpan, 3);
  EXPECT_EQ(old.m_ResDaik.m_dCompLa, 0.4);
  EXPECT_EQ(old.m_ResDaik.m_dCompLb, 0.6);
  EXPECT_EQ(old.m_ResDaik.m_dLa[1], 0.3);

  // RT before 1118: the overhangs go to 0 even with the overhang flag on.
  RtFrame rt;
  rt.j.m_Rtf.m_bHaridasi = 1;
  rt.r.m_ResRtf.SetDataRtf(&rt.j.m_Rtf.m_AryRtf, 3);
  Grid(rt.r.m_ResRtf, 3, 2.0, 0.4, 0.6);
  rt.r.m_TekkinSeinou.InitData(&rt.r.m_ResRtf.m_Rtf);
  const std::string rtStored = Store(rt.r, kCurrent);
  // ... the section, then the bar design: D13, 2 bars, no stirrups
  EXPECT_EQ(rtStored.substr(rtStored.size() - 16), Bytes().Is({1, 2, -1, -1}).str());
  // Remove the beam model's lb (8 bytes after the base 36, the layout 56, the count 4 and la 8).
  const size_t at = 36 + 56 + 4 + 8;
  const std::string rt1117 = rtStored.substr(0, at) + rtStored.substr(at + 8);
  CHanResultRtf old2;
  old2.SetData(&rt.j, &rt.db, nullptr, nullptr, nullptr, nullptr);
  Load(old2, rt1117, 1117);
  EXPECT_EQ(old2.m_ResRtf.m_dCompLa, 0.0);
  EXPECT_EQ(old2.m_ResRtf.m_dCompLb, 0.0);
  EXPECT_EQ(old2.m_ResRtf.m_dLb[1], 0.0);
  EXPECT_EQ(old2.m_ResRtf.m_dLa[0], 0.4);
  // The allowable-stress method stores no bar design.
  rt.j.m_Rtf.m_nKeisan = 1;
  EXPECT_EQ(Store(rt.r, kCurrent).size(), rtStored.size() - 16);
}

TEST(FrameArchiveTest, TruncatedBlockLeavesTheArray) {
  CastFrame f;
  CHanResultArray a;
  a.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, -1, NV);
  auto* r = new CHanResultWaku;
  r->SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr);
  r->m_nHokyoNum = 1;
  Grid(r->m_ResWaku, 3, 2.0, 0.0, 0.0);
  r->m_ResWaku.SetDataWaku(&f.j.m_Waku.m_AryWaku, 2);
  a.Add(r);
  a.CalcOne(2, 0, 0);
  const std::string block = Store(a, kCurrent);
  // Read back whole: the result is recomputed.
  CHanResultArray b;
  b.SetData(&f.j, &f.db, nullptr, nullptr, nullptr, nullptr, -1, NV, -1, NV);
  Load(b, block, kCurrent);
  ASSERT_EQ(b.GetSize(), 1);
  EXPECT_EQ(b.GetAt(0)->WhatKind(), 0);
  EXPECT_EQ(b.GetAllJudge(), a.GetAllJudge());
  EXPECT_DOUBLE_EQ(static_cast<CHanResultWaku*>(b.GetAt(0))->m_MV.GetMmax(0),
                   static_cast<CHanResultWaku*>(a.GetAt(0))->m_MV.GetMmax(0));
  // Cut short: refused, the array as it was.
  for (size_t cut : {block.size() - 1, block.size() - 20, size_t{60}}) {
    CMemFile file(block.substr(0, cut));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(a.Serialize(ar, kCurrent), CArchiveException) << cut;
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a.GetAt(0), r);
  }
}
