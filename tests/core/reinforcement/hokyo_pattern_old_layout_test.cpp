// Reading reinforcement patterns of older document versions from hand-made
// bytes, reading with a case (the facing sets are linked to it), and the
// estimate run, whose storage is not in the program yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/kikaku_version.h"
#include "core/reinforcement/parts_pac.h"
#include "estimate/model/gaisan_res.h"
#include "facing/check/han_manager.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"

using namespace hktest;

namespace {

const std::string kPoints = kD0 + kD10 + kD3 + kD6;  // head (0, 10), bottom (3, 6)

// Version 153: one spec pack without a count, the old kind, material and size
// layouts (12 skipped pairs, no corrosion flag, no remarks, no steel list), an
// old row (two safety factors, no plate, four slip lists) and no length
// condition, ΣLB, estimate, shear type, facing or texts.
const std::string kPattern153 = H({
    "00000000", S("A"),                                                         // kind
    "00000000", S("B"), "0C000000", Rep(kNV, 24), kD1, kD2, kD4, kD5, kD0_5,  // material
    S("D"), kD1, kD2, kD3, kD4, kD5, kD65,                                      // size
    "00000000",                                                                 // corrosion flag
    "01000000 01000000", kD2, kD1_5, "01000000", kD10,                         // registered .. α
    kD1, kD2, Rep(kNV, 4),                                                      // Fs
    "01000000",                                                                 // one row
    kD1, kD2, "01000000", kD1, kD0_5, kD0_5, kD10, kD2, kPoints, "01000000",    // row values
    "01000000", kD1, kD0_5, kPoints, "00000000 02000000",                       // master interval
    Rep("00000000", 4), kD1, Rep(kNV, 3),                                       // slip lists, α
});

// Version 804: the layout of 700 on without parts packs, without the reduced-
// row flag, drilling diameter and span shapes.
const std::string kKikakuPackCurrent = "00000000 " + S("A") + " 00000000 " + S("B") + " " + kD1 + kD2 + kD3 +
                                       kD4 + kD5 + kD6 + kD1 + " 01000000 " + S("D") + " " + kD1 + kD2 + kD3 +
                                       kD4 + kD5 + kD65 + " " + NewSteelList() + " 01000000";
const std::string kRowTail = "01000000 " + kD1 + kD0_5 + kPoints + " 00000000 02000000 " + kD0 + " 01000000 " +
                             kD1 + kD0_5 + kPoints + " 01000000 02000000 " + kD0_5 + Rep("00000000", 5) + kD1 +
                             Rep(kNV, 5) + " 01000000 00000000 " + kD10 + kD2 + kNV + kNV;
const std::string kPattern804 = H({
    "01000000", kKikakuPackCurrent,                                                     // spec packs
    "00000000 01000000", kD1_5, kD2, "01000000", kD10, kD5, kD25, kD1, kD2, Rep(kNV, 4),  // values, Fs
    "01000000 00000000", kD1, kD2, kD3, "01000000", kD1, kD0_5, kD0_5, kD0_5, kNV, kD10, kD1_5, kPoints,
    "01000000", kRowTail,                                                               // the row
    "00000000 01000000 00000000", S("I"), S(""),                                        // estimate .. texts
    "01000000", kD3, Rep(kNV, 5), kNV, kD4, "02000000",                                 // S type, Pr
});

// Version 1112: parts packs with all three size lists but no no-size flag.
const std::string kPattern1112 = H({
    "01000000", kKikakuPackCurrent,
    "01000000 00000000 00000000 00000000 02000000", S("F"), kD2, NewPartsList(),  // parts pack
    "00000000 01000000", kD1_5, kD2, "01000000", kD10, kD5, kD25, kD1, kD2, Rep(kNV, 4),
    "01000000 00000000 00000000", kD1, kD2, kD3, "01000000", kD1, kD0_5, kD0_5, kD0_5, kNV, kD10, kD1_5,
    kPoints, "01000000 00000000", kD65, kRowTail,
    "00000000 01000000 00000000", S("I"), S(""), "01000000", kD3, Rep(kNV, 5), kNV, kD4, "02000000",
    "00000000",  // span shapes
});

// Version 680: a counted spec pack with the old records (a pre-700 steel list
// read through the spec-file version), the length condition, ΣLB, the
// estimate and facing flags, the shear type and the texts.
const std::string kPre700SteelList =
    "00000000 00000000 FFFFFFFF " + Rep("00000000", 13) + Rep("00 00 00 " + kNV + " FFFFFFFF", 21);
const std::string kPattern680 = H({
    "01000000", "00000000", S("A"),                                                             // kind
    "00000000", S("B"), "0C000000", Rep(kNV, 24), kD1, kD2, kD4, kD5, kD0_5, "00000000", S("r"),  // material
    S("D"), kD1, kD2, kD3, kD4, kD5, kD65, kPre700SteelList, "01000000",                         // size, flag
    "01000000 01000000", kD1_5, kD2, "01000000", kD10, kD5, kD25, kD1, kD2, Rep(kNV, 4),           // values, Fs
    "00000000",                                                                                 // no rows
    "00000000 00000000 00000000", S("I"), S("R"),  // estimate flag, shear type, facing flag, texts
});

}  // namespace

TEST(HokyoPatternOldLayout, Version680ReadsTheLaterOldFields) {
  const int savedVer = _talGetKikakuVer();
  _talSetKikakuVer(106);
  CHokyoPattern p;
  LoadAt(p, kPattern680, 680);
  _talSetKikakuVer(savedVer);
  const KikakuPac* k = p.GetKikakuPacPtr(0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Zai.m_strBikou, CString("r"));
  EXPECT_EQ(k->Zai.m_nUseFushoku, 0);
  EXPECT_EQ(k->Kei.GetKouzaiType(), 0);
  EXPECT_EQ(k->UseFushoku, 1);
  EXPECT_EQ(p.GetKentouL(), 5.0);
  EXPECT_EQ(p.GetSigmaLB(), 25.0);  // stored from 414: not recomputed
  EXPECT_EQ(p.GetTypeSendan(), 0);
  EXPECT_EQ(p.GetInfoText(), CString("I"));
  EXPECT_EQ(p.GetRemark(), CString("R"));
  EXPECT_EQ(p.GetGaisanRes(), nullptr);
  EXPECT_EQ(p.GetPr(0, 0), NO_VALUE);  // from 804 on
}

TEST(HokyoPatternOldLayout, OldLayoutRefusesEveryTruncation) {
  ExpectEveryTruncationRefused<CHokyoPattern>(
      kPattern153, 153, [](CHokyoPattern& x) { x.SetRemark("before"); },
      [](CHokyoPattern& x) { return StoreAt(x, 1209); });
}

TEST(HokyoPatternOldLayout, Version153ConvertsTheOldestRecords) {
  CHokyoPattern p;
  LoadAt(p, kPattern153, 153);
  ASSERT_EQ(p.m_aryKikakuPac.GetSize(), 1);
  const KikakuPac* k = p.GetKikakuPacPtr(0);
  EXPECT_EQ(k->Syu.m_strName, CString("A"));
  EXPECT_EQ(k->Zai.m_strName, CString("B"));
  EXPECT_EQ(k->Zai.m_dSigmaSa[0], 1.0);
  EXPECT_EQ(k->Zai.m_dSigmaSa[1], 2.0);
  EXPECT_EQ(k->Zai.m_dSigmaSa[2], NO_VALUE);
  EXPECT_EQ(k->Zai.m_dTauSa[0], 4.0);
  EXPECT_EQ(k->Zai.m_dTauSa[1], 5.0);
  EXPECT_EQ(k->Zai.m_dTauSa[2], NO_VALUE);
  EXPECT_EQ(k->Zai.m_dFushokuSiro, 0.5);
  EXPECT_EQ(k->Zai.m_nUseFushoku, 1);  // not stored before 300
  EXPECT_EQ(k->Kei.m_dSakkou, 65.0);
  EXPECT_EQ(k->Kei.m_TankaKouzai.IsSame(CTankaKouzai()), 1);  // no steel list before 154
  EXPECT_EQ(p.GetRegist(), 1);
  EXPECT_EQ(p.GetKentouL(), NO_VALUE);
  // ΣLB is recomputed: 5 m × 10 / 2 m.
  EXPECT_DOUBLE_EQ(p.GetSigmaLB(), 25.0);
  EXPECT_EQ(p.GetTypeSendan(), 1);
  EXPECT_EQ(p.m_aryPartsPac.GetSize(), 0);
  ASSERT_EQ(p.GetSize(), 1);
  const CHokyozai* r = p.GetHokyozaiPtr(0);
  EXPECT_EQ(r->GetKikakuPacIndex(), 0);
  EXPECT_EQ(r->GetPartsPacIndex(), -1);
  EXPECT_EQ(r->GetFsa(2), 2.0);  // a copy of the earthquake value
  EXPECT_EQ(r->GetSita(), 10.0);
  EXPECT_EQ(r->GetKukanSize(), 1);
  EXPECT_EQ(r->GetKukanObj(0)->m_nTiso, 2);
  EXPECT_EQ(r->GetKukanObj(0)->m_dNoEffect, 0.0);
  EXPECT_EQ(r->GetAlpha(0), 1.0);
  EXPECT_EQ(r->GetAlpha(4), NO_VALUE);
  EXPECT_EQ(r->GetZeroHosei(), 0);
  EXPECT_EQ(r->GetKikakuPacPtr(), k);
}

TEST(HokyoPatternOldLayout, Version804HasNoPartsPacksAndNoSpanShapes) {
  CHokyoPattern p;
  p.m_aryPartsPac.Add(new PartsPac);  // emptied by the read
  LoadAt(p, kPattern804, 804);
  EXPECT_EQ(p.m_aryPartsPac.GetSize(), 0);
  ASSERT_EQ(p.GetSize(), 1);
  const CHokyozai* r = p.GetHokyozaiPtr(0);
  EXPECT_EQ(r->GetPartsPacIndex(), -1);
  EXPECT_EQ(r->GetTeigen(), 0);
  EXPECT_EQ(r->GetSakkou(), NO_VALUE);
  EXPECT_EQ(r->GetFsa(2), 3.0);
  EXPECT_EQ(r->GetKukanObj(0, 0)->m_dNoEffect, 0.5);
  EXPECT_EQ(r->FindSlideCrossId(0), -1);  // a first L2 interval is no crossing
  EXPECT_EQ(p.GetSTypeCount(), 1);
  EXPECT_EQ(p.GetPr(0, 0), 3.0);
  EXPECT_EQ(p.GetPrSt3(1), 4.0);
  EXPECT_EQ(p.GetPwnSelect(), 2);
  EXPECT_EQ(p.GetInfoText(), CString("I"));
  EXPECT_EQ(p.GetKikakuPacPtr(0)->UseFushoku, 1);
}

TEST(HokyoPatternOldLayout, Version1112ReadsPartsPacksWithoutTheNoSizeFlag) {
  CHokyoPattern p;
  LoadAt(p, kPattern1112, 1112);
  ASSERT_EQ(p.m_aryPartsPac.GetSize(), 1);
  EXPECT_EQ(p.GetPartsPacPtr(0)->NoKei, 0);
  EXPECT_EQ(p.GetPartsPacPtr(0)->Zai.m_nId, 2);
  EXPECT_EQ(p.GetPartsPacPtr(0)->Kei.m_dD, 2.0);
  EXPECT_EQ(p.GetHokyozaiPtr(0)->GetPartsPacPtr(), p.GetPartsPacPtr(0));
  EXPECT_EQ(p.GetHokyozaiPtr(0)->GetTeigen(), 0);
  EXPECT_EQ(p.GetHokyozaiPtr(0)->GetSakkou(), 65.0);
  // Written again at 1209 the pack gains its flag.
  const std::string again = StoreAt(p, 1209);
  EXPECT_EQ(again.size(), kPattern1112.size() + 4);
}

TEST(HokyoPatternOldLayout, ReadWithACaseLinksTheFacingSets) {
  CCase c;
  CHokyoPattern written;
  written.GetHanResultArray(1)->Add(nullptr);  // one range not in use
  written.GetHanResultArray(1)->m_dTdMax = 12.5;
  const std::string bytes = StoreAt(written, 1209);

  CHokyoPattern p;
  p.SetCasePtr(&c);
  p.SetSuiheiKankaku(9.0);  // replaced by the read
  LoadAt(p, bytes, 1209);
  EXPECT_EQ(p.IsHan(), 1);
  for (int k = 0; k < 3; ++k) {
    CHanResultArray* set = p.GetHanResultArray(k);
    EXPECT_EQ(set->m_pJouken, &c.GetHanManager()->m_JoukenCalc) << k;
    EXPECT_EQ(set->m_pDBWaku, c.GetDBWaku()) << k;
    // The arrangement values of the pattern are handed to every set.
    EXPECT_EQ(set->m_dSuiheiKankaku, NO_VALUE) << k;
    EXPECT_EQ(set->m_nHaikin, -1) << k;
  }
  EXPECT_EQ(p.GetHanResultArray(1)->GetSize(), 1);
  EXPECT_EQ(p.GetHanResultArray(1)->m_dTdMax, 12.5);
  EXPECT_EQ(p.GetCasePtr(), &c);
  EXPECT_EQ(StoreAt(p, 1209), bytes);
}

TEST(HokyoPatternOldLayout, AnEstimateRunIsStoredAndReadBack) {
  plat::ScopedHeadlessUi ui;
  CHokyoPattern p;
  auto* run = new CGaisanRes;
  run->CreateGaisan(5);
  run->GetJoukenSekou().Sakkoukei = 65.0;
  run->GetGaisan()->m_Err[3] = 1;
  p.SetGaisanRes(run);
  const std::string bytes = StoreAt(p, 1209);
  CHokyoPattern q;
  LoadAt(q, bytes, 1209);
  ASSERT_NE(q.GetGaisanRes(), nullptr);
  EXPECT_EQ(q.GetGaisanRes()->GetCreatedKijun(), 5);
  EXPECT_EQ(q.GetGaisanRes()->GetJoukenSekou().Sakkoukei, 65.0);
  EXPECT_EQ(q.GetGaisanRes()->GetGaisan()->m_Err[3], 1);
  EXPECT_EQ(StoreAt(q, 1209), bytes);

  // A run cut short, or of a standard no calculator has, is refused and the
  // pattern keeps what it held.
  const std::string head = "00000000 00000000 00000000 00000000 " + kNV + kNV + " FFFFFFFF " + kNV + kNV + kNV +
                           Rep(kNV, 6) + " 00000000";
  for (const std::string& standard : {std::string("02000000"), std::string("0B000000")}) {
    CHokyoPattern r;
    r.SetRemark("kept");
    testutil::DocVersion dv(1209);
    CMemFile f(H({head, "01000000", standard, Rep("00", 64)}));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r.Serialize(ar), CArchiveException);
    EXPECT_EQ(r.GetRemark(), CString("kept"));
    EXPECT_EQ(r.GetGaisanRes(), nullptr);
  }

  // A run that never made its calculator has nothing to store.
  CHokyoPattern empty;
  empty.SetGaisanRes(new CGaisanRes);
  CHokyoPattern none;
  EXPECT_EQ(StoreAt(empty, 1209), StoreAt(none, 1209));
  EXPECT_TRUE(ui->Shown().empty());
}
