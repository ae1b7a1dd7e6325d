// The facing conditions: kinds and names, the force chain, the selections, the
// input check and the conditions block in every layout.
#include <gtest/gtest.h>

#include "facing/check/han_jouken.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "tests/facing/default_blocks.h"
#include "tests/support/old_facing_blocks.h"

using namespace facingtest;

namespace {

// ---- Kinds, names, selections ----

TEST(HanJoukenTest, KindTable) {
  CHanJouken j;
  struct Row {
    int kind;
    const char* full;
    int hanType;
  };
  const Row rows[] = {
      {0, "のり枠工", 0},
      {4, "ダクタイルフレーム　スクエアミニ", 1},
      {12, "吹付工 (モルタル吹付工)", 2},
      {14, "吹付工 (植生基材吹付工)", 2},
      {17, "台形フレーム", 3},
      {23, "RTフレーム工法", 4},
      {33, "長寿命補強土 (植生型)", 6},
      {35, "バスク工法wide (バスク吹付工)", 7},
      {36, "FFU低荷重用受圧板", 1},
      {37, "HALUパネル工法", 1},
      {38, "", 7},
      {-1, "", 7},
  };
  for (const Row& r : rows) {
    j.m_nKindHan = r.kind;
    EXPECT_EQ(j.GetHanNameFull(), r.full) << r.kind;
    EXPECT_EQ(j.GetHanType(), r.hanType) << r.kind;
  }
  j.m_nKindHan = 13;
  EXPECT_EQ(j.GetHanNameGroup("[%s]"), "[吹付工]");
  EXPECT_EQ(j.GetHanNameSub("<%s>"), "<コンクリート吹付工>");
  j.m_nKindHan = 9;
  EXPECT_EQ(j.GetHanNameSub("<%s>"), "");

  // Predicates over all codes.
  int niji = 0;
  for (int k = -1; k <= 38; ++k) {
    j.m_nKindHan = k;
    niji += j.IsNiji() ? 1 : 0;
    EXPECT_EQ(j.IsFuki(), k >= 12 && k <= 14) << k;
    EXPECT_EQ(j.IsCjm(), k == 33 || k == 34) << k;
    EXPECT_EQ(j.IsBask(), k == 35) << k;
    EXPECT_EQ(j.IsNijiPsn(), k == 19) << k;
    EXPECT_EQ(j.IsNijiHal(), k == 37) << k;
  }
  EXPECT_EQ(niji, 29);  // 1-11, 15, 16, 18-22, 24-32, 36, 37

  j.m_nKindHan = 17;
  EXPECT_EQ(j.GetJoukenFrm(), &j.m_Daik);
  j.m_nKindHan = 12;
  EXPECT_EQ(j.GetJoukenFrm(), &j.m_Rtf);  // also for the non-frame kinds
}

TEST(HanJoukenTest, ForceChain) {
  CHanJouken j;
  EXPECT_EQ(j.CalcTd_Dash(10.00049), 10.00049);  // no correction: unrounded
  EXPECT_EQ(j.CalcTd_Dash(NV), NV);
  j.m_bHosei = 1;
  j.m_dZeta = 0;
  j.m_dPsi = 0;
  EXPECT_DOUBLE_EQ(j.CalcTd_Dash(10.0001), 10.001);  // rounded up to 0.001
  // cos 10° x cos 20° x 50 = 0.98481 x 0.93969 x 50 = 46.2708 -> 46.271.
  j.m_dZeta = 20;
  j.m_dPsi = 10;
  EXPECT_DOUBLE_EQ(j.CalcTd_Dash(50.0), 46.271);

  EXPECT_EQ(j.CalcTo(NV), NV);
  j.m_bToTd = 1;
  EXPECT_EQ(j.CalcTo(12.3456), 12.3456);  // μ NO_VALUE does not matter
  j.m_bToTd = 0;
  j.m_dMyu = 0.7;
  EXPECT_DOUBLE_EQ(j.CalcTo(12.3456), 8.642);  // 8.64192 up to 0.001
}

TEST(HanJoukenTest, Selections) {
  CHanJouken j;
  j.SetSenTd(1, 2, 0);
  j.SetSenTd(2, 2, 1);
  j.SetSenTd(3, 3, 0);
  j.SetSenTd(4, 3, 1);
  EXPECT_EQ(j.m_nSenTd2, 1);
  EXPECT_EQ(j.m_nSenTdQuake2, 2);
  EXPECT_EQ(j.m_nSenTd3, 3);
  EXPECT_EQ(j.m_nSenTdQuake3, 4);
  EXPECT_EQ(j.GetSenTd(3, 1), 4);
  EXPECT_EQ(j.GetSenTd(0, 1), 4);  // any stage but 2 is stage 3
  EXPECT_EQ(j.GetSenTd(2, 5), 1);  // quake other than 1 is the normal state
  j.SetSenTo(1, 2);
  j.SetSenTo(2, 7);
  EXPECT_EQ(j.m_nSenTo2, 1);
  EXPECT_EQ(j.GetSenTo(3), 2);
}

// ---- Input check ----

TEST(HanJoukenTest, InputCheckOrder) {
  CHanJouken j;
  j.m_nKindHan = 9;
  j.m_bHosei = 1;
  EXPECT_EQ(j.CheckInputData(nullptr), "");  // check off: nothing is tested
  j.m_bCalc = 1;
  j.m_dZeta = 5;  // ψ missing is enough
  EXPECT_EQ(j.CheckInputData(nullptr), "設計アンカー力の補正の横断方向 ζ または水平方向 ψ が入力されていません。");
  j.m_dPsi = 5;
  EXPECT_EQ(j.CheckInputData(nullptr),
            "クモの巣ネット工法の 崩壊土の中抜け または 高強度ネット の条件が入力されていません。");
  for (int i = 0; i < 3; ++i) j.m_Use.SetFlag(9, i, 0);
  EXPECT_EQ(j.CheckInputData(nullptr), "のり面工の規格が選択されていません。");

  j.m_nKindHan = 1;
  EXPECT_EQ(j.CheckInputData(nullptr), "");
  j.m_Niji.m_bJiban = 1;
  EXPECT_EQ(j.CheckInputData(nullptr), "地盤の許容支持力が入力されていません。");
  j.m_nKindHan = 12;  // sprayed sizes start unselected
  EXPECT_EQ(j.CheckInputData(nullptr), "のり面工の規格が選択されていません。");
  j.m_nKindHan = 0;   // the frame's own check comes before the bearing
  j.m_Waku.m_dHakonukiD = NV;
  j.m_Waku.m_Tokusei.SetData(18, NV, "", 295, 200, "", 295);
  j.m_Waku.m_Anzen.Default();
  EXPECT_EQ(j.CheckInputData(nullptr), "箱抜き径 D が入力されていません。");
  j.m_Waku.m_dHakonukiD = 100;
  EXPECT_EQ(j.CheckInputData(nullptr), "地盤の許容支持力が入力されていません。");
  j.m_Niji.m_dQa = 200;
  EXPECT_EQ(j.CheckInputData(nullptr), "");

  // Kinds 8 and 19 choose among the rows of their type in the product database;
  // without the database nothing is chosen.
  j.m_nKindHan = 8;
  EXPECT_EQ(j.CheckInputData(nullptr), "のり面工の規格が選択されていません。");
  EXPECT_FALSE(j.IsSelect(nullptr));
}

// Kinds 8 and 19 choose among the rows of the type set in their condition
// row: LL rows 0-15 are "-PN-" (IntPrm 0), 16-21 the basic type (1); prest-net
// rows 0-26 are steel bars (0), 27 and 28 wires (1).
TEST(HanJoukenTest, CandidatesOfTheChosenType) {
  CHanDBNiji db;
  CHanDBNiji* pdb = &db;
  ASSERT_EQ(db.GetNijiDataMax(8), 22);
  ASSERT_EQ(db.GetNijiData(8, 15).IntPrm, 0);
  ASSERT_EQ(db.GetNijiData(8, 16).IntPrm, 1);
  ASSERT_EQ(db.GetNijiDataMax(19), 29);
  ASSERT_EQ(db.GetNijiData(19, 27).IntPrm, 1);
  const char* noSpec = "のり面工の規格が選択されていません。";

  CHanJouken j;
  j.m_bCalc = 1;
  j.m_nKindHan = 8;
  EXPECT_TRUE(j.IsSelect(pdb));  // every row flagged at the start
  EXPECT_EQ(j.CheckInputData(pdb), "");
  // The basic type with only the "-PN-" rows flagged: nothing of the chosen type.
  j.m_Niji.m_Llh.LlType = 1;
  for (int i = 16; i < 22; ++i) j.m_Use.SetFlag(8, i, 0);
  EXPECT_FALSE(j.IsSelect(pdb));
  EXPECT_EQ(j.CheckInputData(pdb), noSpec);
  j.m_Use.SetFlag(8, 21, 1);  // the last row of the type is enough
  EXPECT_TRUE(j.IsSelect(pdb));
  EXPECT_EQ(j.CheckInputData(pdb), "");
  // The PN type with its rows unflagged and the basic rows flagged.
  j.m_Niji.m_Llh.LlType = 0;
  for (int i = 0; i < 22; ++i) j.m_Use.SetFlag(8, i, i >= 16 ? 1 : 0);
  EXPECT_FALSE(j.IsSelect(pdb));
  j.m_Use.SetFlag(8, 0, 1);
  EXPECT_TRUE(j.IsSelect(pdb));
  // A type no row carries chooses nothing.
  j.m_Niji.m_Llh.LlType = 2;
  EXPECT_FALSE(j.IsSelect(pdb));

  j.m_nKindHan = 19;
  j.m_Niji.m_Psn.WireType = 1;
  EXPECT_TRUE(j.IsSelect(pdb));
  j.m_Use.SetFlag(19, 27, 0);
  j.m_Use.SetFlag(19, 28, 0);
  EXPECT_FALSE(j.IsSelect(pdb));
  EXPECT_EQ(j.CheckInputData(pdb), noSpec);
  j.m_Niji.m_Psn.WireType = 0;  // the steel bars are still flagged
  EXPECT_TRUE(j.IsSelect(pdb));
  EXPECT_EQ(j.CheckInputData(pdb), "");
  // The ground bearing of the prest net is asked only of the plate type (0).
  j.m_Niji.m_bJiban = 1;
  EXPECT_EQ(j.CheckInputData(pdb), "地盤の許容支持力が入力されていません。");
  j.m_Niji.m_Psn.WireType = 1;
  j.m_Use.SetFlag(19, 28, 1);
  EXPECT_EQ(j.CheckInputData(pdb), "");
  // The prest-net row's own check follows the candidate test.
  j.m_Niji.m_Psn.FutanF = NV;
  EXPECT_EQ(j.CheckInputData(pdb), "プレストネット工法の条件が入力されていません。");

  // The candidates read the database's rows as they are, not the factory ones.
  CHanDBNiji edited;
  for (CDataNiji& row : edited.m_dataLlh) row.IntPrm = 0;
  CHanJouken k;
  k.m_nKindHan = 8;
  k.m_Niji.m_Llh.LlType = 1;
  EXPECT_FALSE(k.IsSelect(&edited));
  EXPECT_TRUE(k.IsSelect(pdb));
}

TEST(HanJoukenTest, PrestNetNotice) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CHanJouken j;
  j.m_dMyu = 0.7;
  EXPECT_EQ(j.CheckHanPsnJouken(), 1);  // steel-bar type: nothing shown
  j.m_Niji.m_Psn.WireType = 1;
  j.m_dMyu = 0.8000001;
  EXPECT_EQ(j.CheckHanPsnJouken(), 1);  // within 1e-6 of 0.8
  EXPECT_TRUE(ui->Shown().empty());
  j.m_dMyu = 0.7;
  EXPECT_EQ(j.CheckHanPsnJouken(), 0);  // the notice stops the check
  EXPECT_TRUE(ui->Shown().empty());
  ASSERT_EQ(desk->Dialogs().size(), 1u);
  EXPECT_EQ(desk->Dialogs()[0].templateId, 1467u);
}

// ---- The conditions block ----

TEST(HanJoukenTest, FactoryBlockAtTheCurrentVersion) {
  CHanJouken j;
  const Bytes expected = JoukenDefault();
  // Counted from the tables: header 76, flags 688, cast 1332, trapezoid 1196, RT 1186, secondary 1040.
  EXPECT_EQ(expected.size(), 5518u);
  EXPECT_SAME_BYTES(Store(j, kCurrent), expected.str());
  CHanJouken back;
  back.m_nKindHan = 5;
  back.m_Waku.m_nYokoSpan = 9;
  Load(back, expected.str(), kCurrent);
  EXPECT_EQ(back.m_nKindHan, 0);
  EXPECT_EQ(back.m_Waku.m_nYokoSpan, 4);
  EXPECT_SAME_BYTES(Store(back, kCurrent), expected.str());
}

TEST(HanJoukenTest, HeaderFieldsInOrder) {
  CHanJouken j;
  j.m_bCalc = 1;
  j.m_nSenTd2 = 2;
  j.m_nSenTd3 = 3;
  j.m_bToTd = 4;
  j.m_bHosei = 5;
  j.m_dZeta = 1.5;
  j.m_dPsi = 2.5;
  j.m_dMyu = 0.7;
  j.m_nKindHan = 19;
  j.m_nReserve = 6;
  j.m_bKasetu = 7;
  j.m_bQuake = 8;
  j.m_nSenTo2 = 9;
  j.m_nSenTo3 = 10;
  j.m_nSenTdQuake2 = 11;
  j.m_nSenTdQuake3 = 12;
  j.m_nOldParts = 1;  // never written
  const Bytes head = Bytes().Is({1, 2, 3, 4, 5}).Ds({1.5, 2.5, 0.7}).Is({19, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(Store(j, kCurrent).substr(0, head.size()), head.str());
  EXPECT_EQ(Store(j, kCurrent).size(), 5518u);
}

TEST(HanJoukenTest, Version1000CarriesTheLegacyPartsOption) {
  // Header; temporary flag; the parts option (762-1106); To selections; no earthquake fields.
  Bytes b = Bytes().Is({1, 0, 0, 0, 0}).Ds({NV, NV, 0.8}).Is({8, 1}).I(1).I(1).Is({1, 1});
  // Usage flags at 1000: 172 less one of kind 3, plus four of kind 5, less five of 36,
  // less two of 19, plus four of 20, less the 22 flags of kinds 29-37 added later: 148.
  b.Repeat(148, 1);
  b.Then(FramesBefore1107()).Then(NijiBefore1145(true));
  CHanJouken j;
  j.m_bQuake = 1;
  j.m_nSenTdQuake2 = 1;
  Load(j, b.str(), 1000);
  EXPECT_EQ(j.GetOldParts(), 1);
  EXPECT_EQ(j.m_bKasetu, 1);
  EXPECT_EQ(j.m_nSenTo3, 1);
  EXPECT_EQ(j.m_bQuake, 1);  // the earthquake fields keep their values
  EXPECT_EQ(j.m_nSenTdQuake2, 1);
  EXPECT_EQ(j.m_nKindHan, 8);
  EXPECT_EQ(j.m_Niji.m_dQa, 250.0);

  // Copied with the conditions, never written, reset by InitData and absent from other versions.
  CHanJouken copy;
  copy = j;
  EXPECT_EQ(copy.GetOldParts(), 1);
  const std::string stored = Store(j, kCurrent);
  CHanJouken again = j;
  Load(again, stored, kCurrent);
  EXPECT_EQ(again.GetOldParts(), 0);
  j.InitData();
  EXPECT_EQ(j.GetOldParts(), 0);
}

TEST(HanJoukenTest, GroundBearingMovedInto914) {
  // Version 913 keeps the bearing flag and qa after the reserve; 914 inside the secondary block.
  Bytes b913 = Bytes().Is({1, 0, 0, 0, 0}).Ds({NV, NV, NV}).Is({0, 1}).I(1).D(120.0).I(0).I(0).Is({0, 0});
  // Flags at 913: kinds 1-22 (with 27 of 19 and 16 of 20) 136, 24, 25, one int of 26, 27, then 12-14: 139.
  b913.Repeat(139, 1).Then(FramesBefore1107()).Then(NijiBefore1145(false));
  CHanJouken j;
  Load(j, b913.str(), 913);
  EXPECT_EQ(j.m_Niji.m_bJiban, 1);
  EXPECT_EQ(j.m_Niji.m_dQa, 120.0);
  EXPECT_EQ(j.GetOldParts(), 0);

  Bytes b914 = Bytes().Is({1, 0, 0, 0, 0}).Ds({NV, NV, NV}).Is({0, 1}).I(0).I(0).Is({0, 0});
  b914.Repeat(139, 1).Then(FramesBefore1107()).Then(NijiBefore1145(true));
  CHanJouken k;
  Load(k, b914.str(), 914);
  EXPECT_EQ(k.m_Niji.m_bJiban, 1);
  EXPECT_EQ(k.m_Niji.m_dQa, 250.0);
}

TEST(HanJoukenTest, Layout700To729) {
  for (int v : {714, 716}) {
    SCOPED_TRACE(v);
    Bytes b = Bytes().Is({1, 1, 1, 1, 1}).Ds({10, 20, 0.6}).Is({9, 1}).I(1).D(99.0);
    if (v >= 716) b.I(1);
    // Flags: one dropped, kinds 1-4, six dropped, 6, 7, fourteen of 8, 9-18; from 716 19-22; 12-14.
    b.I(0).Repeat(16, 1).Is({1, 1}).Repeat(3, 1).Repeat(6, 0).Repeat(7, 1).Repeat(14, 1).Repeat(12, 1);
    if (v >= 716) b.Repeat(24 + 12 + 1 + 2, 1);
    b.Repeat(19, 1);
    b.Then(FrameAt716(2, false));
    if (v >= 715) b.Then(FrameAt716(1, true));
    // Secondary products before 725: option cost, spider and HD rows, prest net from 716.
    b.I(1).Then(KmnDefault()).Then(HdnDefault());
    if (v >= 716) b.I(1).Ds({10.0, 0.25});
    CHanJouken j;
    j.m_Daik.m_nYokoSpan = 7;
    j.m_Rtf.m_nYokoSpan = 7;
    j.m_bKasetu = 5;
    Load(j, b.str(), v);
    EXPECT_EQ(j.m_nKindHan, 9);
    EXPECT_EQ(j.m_dMyu, 0.6);
    EXPECT_EQ(j.m_bHosei, 1);
    EXPECT_EQ(j.m_bKasetu, v >= 716 ? 1 : 5);
    EXPECT_EQ(j.m_Daik.m_nYokoSpan, 4);  // read at 716, factory values at 714
    EXPECT_EQ(j.m_Rtf.m_nYokoSpan, 7);   // RT conditions untouched
    EXPECT_EQ(j.m_Niji.m_bJiban, 1);
    EXPECT_EQ(j.m_Niji.m_dQa, 99.0);
    EXPECT_EQ(j.m_Niji.m_Llh.OpKasan, 1);
    EXPECT_EQ(j.GetOldParts(), 0);
  }
}

TEST(HanJoukenTest, LayoutBelow700) {
  for (int v : {549, 600}) {
    SCOPED_TRACE(v);
    const bool v550 = v >= 550;
    Bytes b = Bytes().Is({1, 1, 1, 1, 1}).Ds({10, 20}).I(9);
    if (v550) b.Is({1, 1});  // material, method
    b.I(3);                  // reserve
    b.I(1);                  // option cost (420 on)
    if (v550) b.I(0);        // overhang design
    b.Is({2, 0, 0}).Ds({18, 6, 0.3, 0.5, 0.8, 180}).S("");
    b.Is({1, 1, 2}).D(0.1).I(0).D(80).D(9.0).I(9);
    b.Is({3, 1, 1, 1, 1}).Ds({0.4, 0.4, 0.4, 0.4, 0.6, 0.6, 0.6, 0.6});
    b.D(0.65);               // μ
    if (v >= 554) b.I(1);    // placement mode
    // Flags below 700: ten dropped, 1-4, six dropped, 6, 7, kind 8 (below 558
    // sixteen dropped; from 558 fourteen and one dropped), from 555 kind 9 and one
    // dropped, from 600 kinds 10 and 11.
    b.Repeat(10, 0).Repeat(16, 0).Is({0, 0}).Repeat(3, 0).Repeat(6, 0).Repeat(7, 0);
    if (v >= 558)
      b.Repeat(14, 0).I(0);
    else
      b.Repeat(16, 0);
    if (v >= 555) b.Repeat(3, 0).I(0);
    if (v >= 600) b.Repeat(4, 0);
    if (v >= 551)
      for (int i = 0; i < 10; ++i) b.I(0).Ds({1, 2, 3, 4, 5}).Is({6, 7, 8, 9, 10}).Is({0, -1, -1}).Ds({NV, NV});
    if (v >= 551) b.Ds({30, 35, 25});
    if (v >= 553) b.Ds({1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2}).S("").D(24).S("SD345").Ds({345, 200}).S("").D(NV);
    // The spider-net row from 556, without Teigen before 660.
    if (v >= 556)
      b.I(1).Ds({NV, NV, 1, 85, 1, NV, NV, NV}).I(1).Ds({NV, NV, 30, 0}).S("N").Ds({3, 1, 2, 3, 4, 5, 6}).I(0).D(7);

    CHanJouken j;
    j.m_Waku.m_nHaitiMode = 7;
    j.m_Daik.m_nYokoSpan = 7;
    j.m_Waku.m_Tokusei.m_dEc = 22;
    Load(j, b.str(), v);
    EXPECT_EQ(j.m_bHosei, 0);  // replaced by 0
    EXPECT_EQ(j.m_bToTd, 1);
    EXPECT_EQ(j.m_nKindHan, 9);
    EXPECT_EQ(j.m_nReserve, 3);
    EXPECT_EQ(j.m_dMyu, 0.65);
    EXPECT_EQ(j.m_Niji.m_Llh.OpKasan, 1);
    const CHanJoukenWaku& w = j.m_Waku;
    EXPECT_EQ(w.m_nZairyou, v550 ? 1 : 0);
    EXPECT_EQ(w.m_bHaridasi, v550 ? 0 : 1);  // older files design the overhangs
    EXPECT_EQ(w.m_nToubunpu, 2);
    EXPECT_EQ(w.m_Ouryoku.m_dSigmaSa, 180);
    EXPECT_EQ(w.m_dHakonukiD, 80);
    EXPECT_EQ(w.m_nYokoSpan, 3);
    EXPECT_EQ(w.m_dHariLenR, 0.6);
    EXPECT_EQ(w.m_nHaitiMode, v >= 554 ? 1 : 7);
    EXPECT_EQ(w.m_AryWaku.m_dKaburiMin, v >= 551 ? 30 : 36);
    EXPECT_EQ(w.m_Tokusei.m_dFck, v >= 553 ? 24 : NV);
    EXPECT_EQ(w.m_Tokusei.m_dEc, 22);  // not in files before 700
    EXPECT_EQ(j.m_Use.GetFlag(8, 20), 1);
    EXPECT_EQ(j.m_Daik.m_nYokoSpan, 4);  // trapezoid conditions reset
    EXPECT_EQ(j.m_Niji.m_Kmn.m_Ami.AmiName, v >= 556 ? "N" : "テコネット");
    EXPECT_EQ(j.m_Niji.m_Kmn.Teigen, 0.5);
  }
}

TEST(HanJoukenTest, FailedReadChangesNothing) {
  CHanJouken j;
  j.m_nKindHan = 24;
  j.m_Waku.m_nYokoSpan = 6;
  j.m_Niji.m_Pwn.V = 55;
  const std::string before = Store(j, kCurrent);
  CHanJouken other;
  other.m_nKindHan = 3;
  other.m_Niji.m_Pwn.V = 1;
  const std::string full = Store(other, kCurrent);
  // Cut in the header, in the flags, in every frame block and in the secondary block.
  for (size_t n : {size_t{0}, size_t{10}, size_t{500}, size_t{1000}, size_t{2000}, size_t{3500}, size_t{4400},
                   size_t{5000}, full.size() - 1}) {
    CMemFile f(full.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(j.Serialize(ar, kCurrent), CArchiveException) << n;
    EXPECT_EQ(Store(j, kCurrent), before) << n;
  }
  // A string length beyond the stream (the RT name) is refused before it is allocated.
  std::string hostile = full;
  const size_t rtNameAt = 76 + 688 + 1332 + 1196 + 308 + 4;
  ASSERT_EQ(static_cast<unsigned char>(hostile[rtNameAt]), 6u);  // "RTⅡ型"
  hostile[rtNameAt] = '\xFF';
  hostile.replace(rtNameAt + 1, 2, "\xFF\xFF");
  hostile.replace(rtNameAt + 3, 4, "\xF0\xFF\xFF\x7F");
  CMemFile f(hostile);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(j.Serialize(ar, kCurrent), CArchiveException);
  EXPECT_EQ(Store(j, kCurrent), before);
}

TEST(HanJoukenTest, AssignmentIsDeep) {
  CHanJouken a, b;
  b.m_nKindHan = 22;
  b.m_Use.SetFlag(22, 1, 0);
  b.m_Waku.m_AryWaku.m_Data[2].m_dB = 333;
  b.m_Rtf.m_AryRtf.m_Data[1].m_strName = "X";
  b.m_Niji.m_Svl.Custom = 1;
  b.m_Niji.m_Kmn.m_Ami.MeshA = 1;
  a = b;
  EXPECT_EQ(Store(a, kCurrent), Store(b, kCurrent));
  b.m_Waku.m_AryWaku.m_Data[2].m_dB = 1;
  b.m_Use.SetFlag(22, 1, 1);
  b.m_Rtf.m_AryRtf.m_Data[1].m_strName = "Y";
  EXPECT_EQ(a.m_Waku.m_AryWaku.m_Data[2].m_dB, 333);
  EXPECT_EQ(a.m_Use.GetFlag(22, 1), 0);
  EXPECT_EQ(a.m_Rtf.m_AryRtf.m_Data[1].m_strName, "X");
  EXPECT_EQ(a.m_Niji.m_Kmn.m_Ami.MeshA, 1);
}

}  // namespace
