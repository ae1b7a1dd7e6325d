// The estimate run: its calculators by standard, the numbering of the child
// tables, the totals, the steel entries, copying and storing, and the
// refusal of estimates that cannot be priced yet.
#include <gtest/gtest.h>

#include <typeinfo>

#include "estimate/calc/gaisan_calculators.h"
#include "estimate/master/tanka.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "estimate/model/tanka_kouzai.h"
#include "estimate/model/tanka_parts.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

// A row whose child table has the given cost and day titles.
CKoujihiData* AddChild(CUtiwake& table, const CString& title, const CString& titleDays = "", int flags = 1) {
  CKoujihiData* row = table.AddData("row", "", "", "式", 1.0, -1, -1, "", "");
  row->Utiwake.Title = title;
  row->Utiwake.TitleDays = titleDays;
  row->IsUtiwake = flags;
  return row;
}

}  // namespace

TEST(GaisanRes, CreateGaisanMakesTheCalculatorOfEachStandard) {
  const std::type_info* const expected[11] = {
      &typeid(CGaisanSijoTanka), &typeid(CGaisanKensetusyou), &typeid(CGaisanRockBolt), &typeid(CGaisanDobokuTanka),
      &typeid(CGaisanSoilNails), &typeid(CGaisanAirGurauto),  &typeid(CGaisanNnf),      &typeid(CGaisanUtn),
      &typeid(CGaisanEsn),       &typeid(CGaisanEgh),         &typeid(CGaisanHal)};
  for (int s = 0; s <= 10; ++s) {
    CGaisanRes run;
    run.CreateGaisan(s);
    ASSERT_NE(run.GetGaisan(), nullptr) << s;
    const CGaisanBase& made = *run.GetGaisan();
    EXPECT_EQ(typeid(made), *expected[s]) << s;
    EXPECT_EQ(run.GetGaisan()->m_pJoukenSekou, &run.GetJoukenSekou());
    ASSERT_NE(run.GetGaisanHan(), nullptr);
    EXPECT_EQ(run.GetGaisanHan()->m_pJoukenSekou, &run.GetJoukenSekou());
    EXPECT_EQ(run.GetCreatedKijun(), s);
  }
  // Outside 0-10: refused, the run keeps what it had.
  CGaisanRes run;
  run.CreateGaisan(-1);
  EXPECT_EQ(run.GetGaisan(), nullptr);
  run.CreateGaisan(4);
  CGaisanBase* held = run.GetGaisan();
  run.CreateGaisan(11);
  EXPECT_EQ(run.GetGaisan(), held);
  EXPECT_EQ(run.GetCreatedKijun(), 4);
}

// Method summary: a unit-price table and a tally table; facing summary: a
// unit-price table. Breadth first, each kind counting on its own:
// 第1号単価表, 第1号集計表, 第2号単価表, then one level down 第3号単価表.
TEST(GaisanRes, NumberingIsBreadthFirstOverBothSummaries) {
  CUtiwake method, facing;
  CKoujihiData* a = AddChild(method, "削孔工 単価表");
  CKoujihiData* b = AddChild(method, "材料 集計表");
  CKoujihiData* c = AddChild(facing, "のり面工 単価表");
  CKoujihiData* deep = AddChild(a->Utiwake, "損耗 単価表");
  CKoujihiData* other = AddChild(b->Utiwake, "メモ");             // unclassified: left alone
  CKoujihiData* hidden = AddChild(other->Utiwake, "隠れ 単価表");  // below an unclassified child
  int counters[4] = {1, 1, 1, 1};
  CGaisanRes::SetTankahyoNum({&method, &facing}, counters);
  EXPECT_EQ(a->Bikou[0], "第1号単価表");
  EXPECT_EQ(b->Bikou[0], "第1号集計表");
  EXPECT_EQ(c->Bikou[0], "第2号単価表");
  EXPECT_EQ(deep->Bikou[0], "第3号単価表");
  EXPECT_EQ(deep->Utiwake.Label, "第3号");
  EXPECT_EQ(other->Bikou[0], "");
  EXPECT_EQ(hidden->Bikou[0], "");
  EXPECT_EQ(counters[0], 4);
  EXPECT_EQ(counters[1], 2);
}

// Days: on the first level only rows with a breakdown, day table or quantity
// table, by the day title; below it the cost rule by the cost title.
TEST(GaisanRes, DaysNumbering) {
  CUtiwake method;
  CKoujihiData* skipped = AddChild(method, "", "削孔 日数表", 0);
  CKoujihiData* days = AddChild(method, "削孔 単価表", "削孔 日数表", 0);
  days->IsDays = 1;
  CKoujihiData* quantity = AddChild(method, "", "数量 単価表", 0);
  quantity->IsSuuryou = 1;
  CKoujihiData* below = AddChild(days->Utiwake, "", "下 日数表");
  CKoujihiData* belowCost = AddChild(days->Utiwake, "下 内訳書", "");
  int counters[4] = {1, 1, 1, 1};
  CGaisanRes::SetTankahyoNumDays({&method}, counters);
  EXPECT_EQ(skipped->Bikou[0], "");
  EXPECT_EQ(days->Bikou[0], "第1号日数表");
  EXPECT_EQ(quantity->Bikou[0], "第1号単価表");
  EXPECT_EQ(below->Bikou[0], "");
  EXPECT_EQ(belowCost->Bikou[0], "第1号内訳書");
}

TEST(GaisanRes, Totals) {
  CGaisanRes run;
  EXPECT_EQ(run.GetGoukei(), -1);
  EXPECT_EQ(run.GetDaysGoukei(), NO_VALUE);
  run.CreateGaisan(0);
  struct Case {
    int method, facing, total;
  };
  for (const Case c : {Case{120000, -1, 120000}, Case{-1, -1, -1}, Case{-1, 3000, 3000}, Case{120000, 3000, 123000}}) {
    run.GetGaisan()->m_Soukatu.Goukei = c.method;
    run.GetGaisanHan()->m_Soukatu.Goukei = c.facing;
    EXPECT_EQ(run.GetGoukei(), c.total) << c.method << " " << c.facing;
  }
  EXPECT_EQ(run.GetGoukeiMoji(), "123,000");
  run.GetGaisan()->m_Soukatu.DaysGoukei = 12.5;
  EXPECT_EQ(run.GetDaysGoukei(), 12.5);
  EXPECT_EQ(run.GetDaysGoukeiMoji(), "12.5");
  run.GetGaisanHan()->m_Soukatu.KoyomiGoukei = 3.25;
  EXPECT_EQ(run.GetKoyomiGoukei(), 3.25);
  run.SetKouzaiKonzai(true);
  EXPECT_EQ(run.GetGoukei(), -1);
  EXPECT_EQ(run.GetDaysGoukei(), NO_VALUE);
  EXPECT_EQ(run.GetGoukeiMoji(), "");
  EXPECT_EQ(run.GetDataRows(), 1);
}

// A calculator not in the program yet says so and the run has no total,
// never a partial one; the facing-works estimate prices every facing.
TEST(GaisanRes, KeisanRefusesWhatCannotBePricedYet) {
  plat::ScopedHeadlessUi ui;
  // Any standard whose calculator is still to come.
  int pending = -1;
  for (int k = 0; k <= 10 && pending < 0; ++k)
    if (!MakeGaisan(k)->IsBuilt()) pending = k;
  CGaisanRes run;
  run.CreateGaisan(pending >= 0 ? pending : 1);
  if (pending >= 0) {
    run.GetGaisan()->m_Soukatu.Goukei = 5000;
    run.GetGaisan()->m_Err[7] = 1;
    run.Keisan(1, 0);
    EXPECT_EQ(run.GetGoukei(), -1);
    EXPECT_EQ(run.GetGaisan()->m_Err[7], 0);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_GE(ui->Shown()[0].text.Find("CGaisan"), 0);
  }
  // The facing estimate alone, with facing kind -1: nothing to say.
  CGaisanHanBase han;
  CJoukenSekou q;
  han.m_pJoukenSekou = &q;
  han.m_Soukatu.Goukei = 10;
  han.m_Err = 1;
  ui->ClearShown();
  han.Keisan(0, 0);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(han.GetGoukei(), -1);
  EXPECT_EQ(han.CheckGaisanErr(), 0);
  // A facing is priced too: a kind-4 facing without slope-face rows is 0.
  q.KindHan = 4;
  han.Keisan(0, 0);
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(han.GetGoukei(), 0);
  // Special part missing: flag 151 after the calculators reset theirs.
  run.SetPartsErr(true);
  run.Keisan(0, 0);
  EXPECT_EQ(run.GetGaisan()->m_Err[151], 1);
  EXPECT_EQ(run.IsGaisanErr(), 1);
  // Mixed steel types: both summaries cleared, nothing run.
  ui->ClearShown();
  run.SetKouzaiKonzai(true);
  run.Keisan(0, 0);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(GaisanRes, ErrorQueries) {
  CGaisanRes run;
  EXPECT_EQ(run.IsGaisanErr(), 0);
  run.SetErr(137, 1);  // no calculator: ignored
  run.CreateGaisan(7);
  run.SetErr(170, 1);  // outside the flags: ignored
  run.SetErr(-1, 1);
  EXPECT_EQ(run.IsGaisanErr(), 0);
  run.GetGaisanHan()->m_Err = 1;
  EXPECT_EQ(run.IsGaisanErr(), 0);  // no facing: the facing flag does not count
  run.GetJoukenSekou().KindHan = 2;
  EXPECT_EQ(run.IsGaisanErr(), 1);
  run.GetGaisanHan()->m_DaysErr = 1;
  EXPECT_EQ(run.IsGaisanDaysErr(), 1);
  run.SetErr(137, 1);
  EXPECT_EQ(run.IsGaisanErrSakkouUtn(), 1);
  EXPECT_EQ(run.GetSekisanKijun(), -1);  // no conditions linked
  EXPECT_EQ(run.GetTankaZairyou(), nullptr);
  EXPECT_EQ(run.GetKouzaiName(), "");
  EXPECT_FALSE(run.IsTyuunyuuPipe());
}

namespace {

struct SteelFixture {
  CJoukenGaisan jouken;
  CTanka tanka;
  CGaisanRes run;
  CTankaKouzai steel;
  SteelFixture(int method) {
    jouken.KohoType = method;
    run.CreateGaisan(0);
    run.GetGaisan()->SetJoukenGaisan(&jouken);
    run.GetGaisan()->m_pTanka = &tanka;
    steel.TankaTani = 1;
    const double lengths[3] = {1.0, 2.0, 3.0};
    for (int i = 0; i < 3; ++i) steel.KouzaiHon[i].SetData("D25", Format("L=%.1fm", lengths[i]), "", 1000 * (i + 1), lengths[i]);
    for (int f = 0; f < CTankaKouzai::kFuzokuCount; ++f) steel.Fuzoku[f].SetData(Format("材料%d", f), "", "個", 100 + f, NO_VALUE, "");
  }
  CKouzai& Entry(int i) { return *run.GetJoukenSekou().GetKouzaiEntry(i); }
};

}  // namespace

TEST(GaisanRes, SetKouzaiPicksTheBarOfTheCouplerPitch) {
  SteelFixture f(0);
  f.jouken.KapplerPitch = 2.000005;  // within 0.00001 of 2.0
  f.run.SetKouzai(&f.steel, nullptr);
  EXPECT_EQ(f.Entry(0).Kouzai.Kikaku, "L=2.0m");
  EXPECT_EQ(f.Entry(0).Kouzai.Tanka, 2000);
  EXPECT_EQ(f.Entry(0).Kouzai.Tani, "本");
  EXPECT_EQ(f.run.GetJoukenSekou().KapplerPitch, 2.000005);
  f.jouken.KapplerPitch = 2.00002;  // 0.00002 away: no bar
  f.run.SetKouzai(&f.steel, nullptr);
  EXPECT_EQ(f.Entry(1).Kouzai.Tanka, 0);
  EXPECT_EQ(f.Entry(1).Kouzai.Nagasa, NO_VALUE);
  // Per metre: the metre record, length 1.0, unit "m".
  f.steel.TankaTani = 0;
  f.steel.KouzaiM.SetData("D25", "", "", 900, NO_VALUE);
  f.run.SetKouzai(&f.steel, nullptr);
  EXPECT_EQ(f.Entry(2).Kouzai.Tanka, 900);
  EXPECT_EQ(f.Entry(2).Kouzai.Nagasa, 1.0);
  EXPECT_EQ(f.Entry(2).Kouzai.Tani, "m");
  EXPECT_EQ(f.run.GetKouzaiKind(), "L=2.0m");
  // Attached materials: slot 6 takes the nut (10), slot 7 the head plate (6),
  // slot 11 the pedestal only with angle-adjusting bases.
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kNut)->Tanka, 110);
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kPlate)->Tanka, 106);
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kDaiza)->Tanka, 0);
  f.jouken.Daiza = 1;
  f.run.SetKouzai(&f.steel, nullptr);
  EXPECT_EQ(f.Entry(3).GetZairyou(CKouzai::kDaiza)->Tanka, 105);
  // No conditions linked, or no list: nothing is appended.
  CGaisanRes bare;
  bare.CreateGaisan(0);
  bare.SetKouzai(&f.steel, nullptr);
  f.run.SetKouzai(nullptr, nullptr);
  EXPECT_EQ(bare.GetJoukenSekou().AryKouzai.GetSize(), 0);
  EXPECT_EQ(f.run.GetJoukenSekou().AryKouzai.GetSize(), 4);
}

TEST(GaisanRes, SetKouzaiGatesByMethod) {
  struct Case {
    int method;
    bool sheath, nut, headCap, bousei, plate;
  };
  const Case cases[] = {
      {0, true, true, true, true, true},     {1, true, false, true, true, false},
      {5, false, false, true, true, false},  {7, false, false, false, true, false},
      {8, false, false, false, false, false}, {10, false, true, true, true, true},
      {11, true, true, true, true, false},   {6, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    SteelFixture f(c.method);
    f.run.SetKouzai(&f.steel, nullptr);
    CKouzai& e = f.Entry(0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kSheath)->Tanka, c.sheath ? 103 : 0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kNut)->Tanka, c.nut ? 110 : 0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kHeadCap)->Tanka, c.headCap ? 111 : 0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kBousei)->Tanka, c.bousei ? 112 : 0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kPlate)->Tanka, c.plate ? 106 : 0);
    EXPECT_EQ(e.GetZairyou(CKouzai::kBitDosya)->Tanka, 100);
  }
}

TEST(GaisanRes, SetKouzaiAppliesSpecialPartsUnderMethodZero) {
  SteelFixture f(0);
  CTankaParts parts;
  parts.Parts[CTankaKouzai::kNut].SetData(1, "特殊ナット", "M24", "個", 777, "");
  parts.Parts[CTankaKouzai::kPlate].SetData(1, "", "", "", -1, "");  // removes the plate
  f.run.SetKouzai(&f.steel, &parts);
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kNut)->Meisyou, "特殊ナット");
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kNut)->Tanka, 777);
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kPlate)->Meisyou, "");
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kPlate)->Tanka, 0);
  EXPECT_EQ(f.Entry(0).GetZairyou(CKouzai::kSpacer)->Tanka, 104);
  // Under another method the parts are not applied.
  SteelFixture g(2);
  g.run.SetKouzai(&g.steel, &parts);
  EXPECT_EQ(g.Entry(0).GetZairyou(CKouzai::kNut)->Tanka, 110);
}

// The pipe price: 97 yen per m from the factory unit prices when pipes are
// used and the first steel is standard; else 0.
TEST(GaisanRes, PreJoukenSekou) {
  SteelFixture f(0);
  f.jouken.TyuunyuuPipe = 1;
  f.run.PreJoukenSekou();
  EXPECT_EQ(f.run.GetJoukenSekou().TyuunyuuPipe.Tanka, 0);  // no steel entry yet
  f.run.SetKouzai(&f.steel, nullptr);
  f.run.PreJoukenSekou();
  EXPECT_EQ(f.run.GetJoukenSekou().TyuunyuuPipe.Tanka, 97);
  f.jouken.TyuunyuuPipe = 0;
  f.run.PreJoukenSekou();
  EXPECT_EQ(f.run.GetJoukenSekou().TyuunyuuPipe.Tanka, 0);
}

TEST(GaisanRes, CopyOnlyBetweenRunsOfTheSameCalculator) {
  CGaisanRes a, b, c;
  a.CreateGaisan(5);
  a.GetGaisan()->m_Err[9] = 1;
  a.GetJoukenSekou().Sakkoukei = 90;
  b.CreateGaisan(5);
  b.Copy(&a);
  EXPECT_EQ(b.GetGaisan()->m_Err[9], 1);
  EXPECT_EQ(b.GetJoukenSekou().Sakkoukei, 90);
  EXPECT_EQ(b.GetGaisan()->m_pJoukenSekou, &b.GetJoukenSekou());
  EXPECT_EQ(b.GetGaisanHan()->m_pJoukenSekou, &b.GetJoukenSekou());
  c.CreateGaisan(4);
  c.Copy(&a);
  EXPECT_EQ(c.GetGaisan()->m_Err[9], 0);
  EXPECT_EQ(c.GetJoukenSekou().Sakkoukei, NO_VALUE);
  CGaisanRes none;
  none.Copy(&a);
  EXPECT_EQ(none.GetGaisan(), nullptr);
}

TEST(GaisanRes, SerializeRoundTripAndRefusal) {
  CGaisanRes a;
  a.CreateGaisan(9);
  a.GetJoukenSekou().AddAsiba(2.0, 3.0, 6.0);
  a.GetGaisan()->m_Err[160] = 1;
  a.GetGaisanHan()->m_Soukatu.Title = "のり面工";
  const std::string bytes = StoreV(a, 1209);
  CGaisanRes b;
  b.CreateGaisan(9);
  LoadV(b, bytes, 1209);
  EXPECT_EQ(StoreV(b, 1209), bytes);
  EXPECT_EQ(b.GetGaisanHan()->m_Soukatu.Title, "のり面工");
  CGaisanRes none;
  CMemFile f;
  CArchive ar(&f, CArchive::store);
  EXPECT_THROW(none.Serialize(ar, 1209), CArchiveException);
  EXPECT_EQ(f.GetLength(), 0u);
}

// The facing-works estimate stores its summary header; files up to 440 hold
// none, and the pointers are all an assignment copies.
TEST(GaisanRes, FacingEstimateStorageAndAssignment) {
  CGaisanHanBase a;
  a.m_Soukatu.Title = "のり面工 総括表（施工10m当たり）";
  const std::string bytes = StoreV(a, 1209);
  CUtiwake header;
  header.Title = a.m_Soukatu.Title;
  EXPECT_EQ(bytes, StoreV(header, 1209));
  CGaisanHanBase b;
  LoadV(b, bytes, 1209);
  EXPECT_EQ(b.m_Soukatu.Title, a.m_Soukatu.Title);
  CGaisanHanBase old;
  LoadV(old, "", 440);
  EXPECT_EQ(old.m_Soukatu.Title, "");
  CJoukenSekou q;
  q.AddNorimen("範囲 1", "", "", 1, 2, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3);
  a.m_pJoukenSekou = &q;
  a.m_Err = 1;
  b = a;
  EXPECT_EQ(b.m_pJoukenSekou, &q);
  EXPECT_EQ(b.m_Err, 0);
  EXPECT_EQ(b.m_Soukatu.Title, a.m_Soukatu.Title);  // from its own read, not the assignment
  EXPECT_EQ(b.GetHanDansuu(), 1);
  ASSERT_NE(b.GetNorimen(0), nullptr);
  EXPECT_EQ(b.GetNorimen(1), nullptr);
  EXPECT_EQ(b.GetNorimen(-1), nullptr);
  CGaisanHanBase none;
  EXPECT_EQ(none.GetHanDansuu(), 0);
  EXPECT_EQ(none.GetSakkoukei(), NO_VALUE);
}
