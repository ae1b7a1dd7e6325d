// The per-case estimate manager: the estimate standard kept consistent with
// the construction method, the steel-type adjustments, its project-file
// record, deep copies, and the entry points that are not in the program yet.
#include <gtest/gtest.h>

#include "estimate/master/esty_file.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"
#include "tests/support/old_estimate_blocks.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

// The default conditions at version 1209 (42 ints and 12 doubles).
const std::string kDefaultJouken = H({
    "00000000 00000000 00000000", kNV, "00000000 00000000 00000000 00000000 00000000",
    "01000000 00000000 02000000 00000000", "00000000 00000000", "01000000 01000000 01000000 00000000", kNV,
    "FFFFFFFF", "00000000 00000000 01000000 00000000 00000000",
    "00000000 00000000 03000000 00000000 01000000 00000000", kNV, kNV, "01000000 00000000", kNV, kD2, kNV, kNV,
    "00000000 00000000", kD1_5, "14050000 70170000 00000000", kD1, "01000000", kD0, "00000000 14000000 1E000000",
    kNV, "00000000",
});

std::string State(CEstyManager& m) { return StoreV(m, 1209); }

}  // namespace

TEST(EstyManager, SetKohoTypeMapsTheMethodToTheStandard) {
  struct Case {
    int method, before, after;
  } cases[] = {
      {4, 0, 4},   {6, 0, 6},   {8, 0, 7},   {11, 0, 8},  {12, 0, 9},  {14, 0, 10}, {3, 5, 0},   {3, 2, 0},
      {0, 5, 5},   {0, 1, 1},   {0, 2, 2},   {0, 3, 0},   {0, 4, 0},   {0, 7, 0},   {2, 3, 0},   {2, 5, 5},
      {13, 5, 5},  {13, 6, 0},  {1, 5, 0},   {1, 2, 2},   {1, 1, 1},   {5, 5, 0},   {7, 0, 0},   {9, 2, 2},
      {10, 4, 0},  {15, 7, 7},  {20, 3, 3},
  };
  for (const Case& c : cases) {
    CEstyManager m;
    m.GetJoukenGaisan().SekisanKijun = c.before;
    m.SetKohoType(c.method);
    EXPECT_EQ(m.GetJoukenGaisan().SekisanKijun, c.after) << "method " << c.method << " from " << c.before;
    EXPECT_EQ(m.GetJoukenGaisan().KohoType, c.method);
  }
}

TEST(EstyManager, SetKohoTypeSideEffects) {
  CEstyManager m;
  m.SetGaisan(1);
  m.SetDays(1);
  m.GetJoukenGaisan().DasetuHousiki = 1;
  m.GetJoukenGaisan().AsibaKeisan = 1;
  m.SetKohoType(4);
  EXPECT_EQ(m.GetJoukenGaisan().DasetuHousiki, 0);
  EXPECT_EQ(m.IsDays(), 1);
  m.SetKohoType(6);  // construction days off, the estimate stays
  EXPECT_EQ(m.GetJoukenGaisan().AsibaKeisan, 0);
  EXPECT_EQ(m.IsGaisan(), 1);
  EXPECT_EQ(m.IsDays(), 0);
  m.SetDays(1);
  m.SetKohoType(3);  // both off
  EXPECT_EQ(m.IsGaisan(), 0);
  EXPECT_EQ(m.IsDays(), 0);
}

TEST(EstyManager, CheckKoho) {
  CEstyManager m;
  m.SetKohoType(8);
  EXPECT_TRUE(m.CheckKoho(8));
  m.GetJoukenGaisan().SekisanKijun = 0;
  EXPECT_FALSE(m.CheckKoho(8));
  EXPECT_FALSE(m.CheckKoho(0));  // not the conditions' method
  m.SetKohoType(0);
  for (int kijun = 0; kijun <= 10; ++kijun) {
    m.GetJoukenGaisan().SekisanKijun = kijun;
    EXPECT_TRUE(m.CheckKoho(0)) << kijun;
  }
  const int fixed[][2] = {{4, 4}, {6, 6}, {8, 7}, {11, 8}, {12, 9}, {14, 10}};
  for (const auto& f : fixed) {
    m.SetKohoType(f[0]);
    EXPECT_TRUE(m.CheckKoho(f[0]));
    m.GetJoukenGaisan().SekisanKijun = f[1] == 4 ? 5 : 4;
    EXPECT_FALSE(m.CheckKoho(f[0])) << f[0];
  }
}

TEST(EstyManager, SetKouzaiTypeJouken) {
  CEstyManager m;
  CJoukenGaisan& j = m.GetJoukenGaisan();
  // Methods that fix a standard force it.
  j.KohoType = 12;
  j.SekisanKijun = 0;
  m.SetKouzaiTypeJouken(1);
  EXPECT_EQ(j.SekisanKijun, 9);
  // Method 11: standard 8 and the machine by the steel type.
  j.KohoType = 11;
  m.SetKouzaiTypeJouken(0);
  EXPECT_EQ(j.SekisanKijun, 8);
  EXPECT_EQ(j.KikaiEsn, 2);
  m.SetKouzaiTypeJouken(1);
  EXPECT_EQ(j.KikaiEsn, 0);
  // Other methods: self-drilling steel takes the rock-bolt standard with an
  // unstable hole wall; standard steel back on a small drill makes it stable.
  j.KohoType = 0;
  j.SekisanKijun = 0;
  m.SetKouzaiTypeJouken(1);
  EXPECT_EQ(j.SekisanKijun, 2);
  EXPECT_EQ(j.Koukabe, 1);
  j.KikaiRockBolt = 5;
  m.SetKouzaiTypeJouken(0);
  EXPECT_EQ(j.Koukabe, 1);
  j.KikaiRockBolt = 4;
  m.SetKouzaiTypeJouken(0);
  EXPECT_EQ(j.Koukabe, 0);
  EXPECT_EQ(j.SekisanKijun, 2);
  // Above 14 nothing.
  j.KohoType = 15;
  j.SekisanKijun = 1;
  m.SetKouzaiTypeJouken(1);
  EXPECT_EQ(j.SekisanKijun, 1);
  EXPECT_EQ(j.Koukabe, 0);
}

TEST(EstyManager, SetKouzaiSROnlyUnderTheSoilNailMethod) {
  CEstyManager m;
  m.SetKohoType(2);
  m.GetJoukenGaisan().IsSRType = 1;
  m.SetKouzaiSR("other");
  EXPECT_EQ(m.GetJoukenGaisan().IsSRType, 1);
  m.SetKohoType(4);
  m.SetKouzaiSR("SPソイルネイル-SR型");
  EXPECT_EQ(m.GetJoukenGaisan().IsSRType, 1);
  m.SetKouzaiSR("SPソイルネイル");
  EXPECT_EQ(m.GetJoukenGaisan().IsSRType, 0);
  m.SetKouzaiSR("SPソイルネイル-SR型");
  EXPECT_EQ(m.GetJoukenGaisan().IsSRType, 1);

  m.SetSakkou(1, 65.0);
  EXPECT_EQ(m.GetJoukenGaisan().SakkoukeiKotei, 1);
  EXPECT_EQ(m.GetJoukenGaisan().Sakkoukei, 65.0);
  m.GetJoukenGaisan().SekisanKijun = 0;
  EXPECT_EQ(m.CheckKouzaiType("D19", 1),
            CString("「D19」 (自穿孔タイプ) は、選択した概算工事費の基準では対応していません。\n"));
  EXPECT_TRUE(m.CheckKouzaiType("D19", 0).IsEmpty());
}

TEST(EstyManager, DefaultRecordAtTheCurrentVersion) {
  CEstyManager m;
  // Estimate option, construction-days option, the input and the calculation conditions.
  const std::string expected = H({"00000000 00000000"}) + kDefaultJouken + kDefaultJouken;
  ASSERT_EQ(expected.size(), 8u + 2u * 264u);
  // The builder of the older layouts gives this block at the current version.
  EXPECT_EQ(ToHex(oldblocks::EstyManager(1209)), ToHex(expected));
  EXPECT_EQ(ToHex(StoreV(m, 1209)), ToHex(expected));
  CEstyManager back;
  back.SetGaisan(1);
  back.SetDays(1);
  back.GetJoukenGaisan().SekisanKijun = 7;
  back.GetJoukenGaisanCalc().SekisanKijun = 8;
  LoadV(back, expected, 1209);
  EXPECT_EQ(back.IsGaisan(), 0);
  EXPECT_EQ(back.IsDays(), 0);
  EXPECT_EQ(back.GetJoukenGaisan().SekisanKijun, 0);
  EXPECT_EQ(back.GetJoukenGaisanCalc().SekisanKijun, 0);
}

TEST(EstyManager, OlderVersionsKeepWhatTheyDoNotHold) {
  // The conditions of version 901 with estimate standard 1 (for the input)
  // and 2 (for the calculation copy).
  auto jouken901 = [](int kijun) { return oldblocks::JoukenGaisan(901, kijun); };
  {
    CEstyManager m;
    m.SetDays(1);
    LoadV(m, H({"01000000"}) + jouken901(1) + jouken901(2), 901);
    EXPECT_EQ(m.IsGaisan(), 1);
    EXPECT_EQ(m.IsDays(), 1);  // not in a 901 file
    EXPECT_EQ(m.GetJoukenGaisan().SekisanKijun, 1);
    EXPECT_EQ(m.GetJoukenGaisanCalc().SekisanKijun, 2);
  }
  {
    // Version 349: no construction-days option and no calculation copy.
    const std::string jouken349 =
        H({I(1), "00000000", kNV, "00000000 00000000 00000000", "00000000 00000000",
           "01000000 01000000 01000000 00000000", "FFFFFFFF", "00000000 00000000 01000000 00000000 00000000",
           "00000000 00000000 03000000 00000000 01000000 00000000", kD1_5, kD2, "01000000 00000000"});
    CEstyManager m;
    m.SetDays(1);
    m.GetJoukenGaisanCalc().SekisanKijun = 9;
    m.GetJoukenGaisanCalc().KapplerPitch = 3.0;
    const std::string calcBefore = StoreV(m.GetJoukenGaisanCalc(), 1209);
    LoadV(m, H({"01000000"}) + jouken349, 349);
    EXPECT_EQ(m.IsGaisan(), 1);
    EXPECT_EQ(m.IsDays(), 1);
    EXPECT_EQ(m.GetJoukenGaisan().SekisanKijun, 2);  // stored 1, numbered one lower before 420
    EXPECT_EQ(m.GetJoukenGaisan().KapplerPitch, 1.5);
    EXPECT_EQ(m.GetJoukenGaisan().IsetuKyori, 10.0);
    EXPECT_EQ(StoreV(m.GetJoukenGaisanCalc(), 1209), calcBefore);
  }
}

TEST(EstyManager, LoadingIsAllOrNothing) {
  CEstyManager source;
  source.SetGaisan(1);
  source.SetDays(1);
  source.GetJoukenGaisan().SekisanKijun = 4;
  CGaisanDosituData d;
  d.PropName = "A";
  source.GetJoukenGaisan().AddDositu(d);
  source.GetJoukenGaisanCalc().SekisanKijun = 7;
  const std::string bytes = StoreV(source, 1209);
  CEstyManager back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(State(back), bytes);
  ExpectEveryTruncationRefused<CEstyManager>(
      bytes, 1209,
      [](CEstyManager& m) {
        m.SetDays(1);
        m.GetJoukenGaisan().SekisanKijun = 9;
        m.GetJoukenGaisanCalc().KapplerPitch = 2.0;
      },
      State);
}

TEST(EstyManager, CopyIsDeepAndKeepsTheTables) {
  CEstyManager a;
  a.SetGaisan(1);
  a.SetDays(1);
  a.GetJoukenGaisan().SekisanKijun = 4;
  CGaisanKouzaiData k;
  k.KeiName = "D25";
  a.GetJoukenGaisan().AddKouzai(k);
  a.GetJoukenGaisanCalc().SekisanKijun = 6;
  const std::string before = State(a);

  CEstyManager b;
  b.Copy(&a);
  EXPECT_EQ(State(b), before);
  b.GetJoukenGaisan().AryKouzai[0]->KeiName = "changed";
  b.GetJoukenGaisan().SekisanKijun = 0;
  b.GetJoukenGaisanCalc().RemoveAllKouzai();
  b.SetGaisan(0);
  EXPECT_EQ(State(a), before);
  b.Copy(nullptr);  // nothing happens
  EXPECT_EQ(b.IsGaisan(), 0);
  EXPECT_EQ(b.GetTables(), CEstyTablePointers());
}

TEST(EstyManager, ClearKeepsTheOptionsAndLendsTheTablesAgain) {
  CEstyManager m;
  m.SetGaisan(1);
  m.GetJoukenGaisan().SekisanKijun = 5;
  m.GetJoukenGaisan().Tables.m_pSettei = reinterpret_cast<CSettei*>(&m);
  m.GetJoukenGaisanCalc().SekisanKijun = 5;
  m.Clear();
  EXPECT_EQ(m.IsGaisan(), 1);
  EXPECT_EQ(m.GetJoukenGaisan().SekisanKijun, 0);
  EXPECT_EQ(m.GetJoukenGaisanCalc().SekisanKijun, 0);
  EXPECT_EQ(m.GetJoukenGaisan().Tables, m.GetTables());
  m.GetJoukenGaisan().Tables.m_pTanka = reinterpret_cast<CTanka*>(&m);
  m.SetEstyPointer(nullptr);
  EXPECT_EQ(m.GetJoukenGaisan().Tables, m.GetTables());
}

TEST(EstyManager, ErrorListsAndPicturesOpenAndNullRunsDoNothing) {
  plat::ScopedHeadlessUi ui;
  CEstyManager m;
  CGaisanRes run;
  // The error lists open (and end as their close button does), and so do
  // the material pictures: no notice of a part not built.
  EXPECT_EQ(m.GaisanErrDlgShow(&run), IDCANCEL);
  EXPECT_EQ(m.GaisanDaysErrDlgShow(&run), IDCANCEL);
  m.ZairyouDlgShow();
  EXPECT_TRUE(ui->Shown().empty());
  // Null runs and print jobs: nothing happens.
  ui->ClearShown();
  EXPECT_EQ(m.GaisanSoukatuDlgShow(nullptr), 0);
  EXPECT_EQ(m.GaisanDaysSoukatuDlgShow(nullptr), 0);
  EXPECT_EQ(m.GaisanErrDlgShow(nullptr), 0);
  m.LinkPointer(nullptr);
  m.PrintGaisan(nullptr);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(EstyManager, SetEstyPointerAndLinkPointer) {
  CEstyFile file;
  CEstyManager m;
  m.SetEstyPointer(&file);
  EXPECT_EQ(m.GetTables().m_pBugaKensetusyou, &file.m_BugaKensetusyou);
  EXPECT_EQ(m.GetTables().m_pSettei, &file.m_Settei);
  EXPECT_EQ(m.GetJoukenGaisan().Tables, m.GetTables());
  // Null keeps the earlier tables and lends them again.
  m.GetJoukenGaisan().Tables = CEstyTablePointers();
  m.SetEstyPointer(nullptr);
  EXPECT_EQ(m.GetTables().m_pTanka, &file.m_Tanka);
  EXPECT_EQ(m.GetJoukenGaisan().Tables, m.GetTables());
  CGaisanRes run;
  m.LinkPointer(&run);  // no estimates yet: nothing to link
  run.CreateGaisan(1);
  m.LinkPointer(&run);
  EXPECT_EQ(run.GetGaisan()->GetTables(), m.GetTables());
  EXPECT_EQ(run.GetGaisan()->m_pJoukenGaisan, &m.GetJoukenGaisanCalc());
  EXPECT_EQ(run.GetGaisanHan()->m_pJoukenGaisan, &m.GetJoukenGaisanCalc());
  EXPECT_EQ(run.GetSekisanKijun(), m.GetJoukenGaisanCalc().SekisanKijun);
}

// The checks of the two breakdowns, in order; a run that passes becomes the
// run last shown and its viewer opens.
TEST(EstyManager, BreakdownChecks) {
  plat::ScopedHeadlessUi ui;
  CEstyManager m;
  CGaisanRes run;
  run.CreateGaisan(7);
  struct Case {
    bool mixed;
    int total;
    double days;
    int utn;
    const char* cost;
    const char* dayText;
  };
  const char* const kMixed = "補強材のタイプ（標準、自穿孔）が混在する場合は、概算工事費は算出できません。";
  const char* const kUtn = "この条件は標準積算資料に対応していないので、メーカーにお問い合わせください。";
  const Case cases[] = {
      {true, 1000, 2.0, 0, kMixed, kMixed},
      {false, -1, NO_VALUE, 0, "概算工事費が算出されていません。", "施工日数が算出されていません。"},
      {false, 1000, 2.0, 1, kUtn, kUtn},
      {false, 1000, 2.0, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    run.SetKouzaiKonzai(c.mixed);
    run.SetErr(137, c.utn);
    for (int days = 0; days < 2; ++days) {
      // The summary's rerun of the estimate clears these again.
      run.GetGaisan()->m_Soukatu.Goukei = c.total;
      run.GetGaisan()->m_Soukatu.DaysGoukei = c.days;
      ui->ClearShown();
      const int result = days ? m.GaisanDaysSoukatuDlgShow(&run) : m.GaisanSoukatuDlgShow(&run);
      const char* expected = days ? c.dayText : c.cost;
      if (!expected) {
        // The summary opened and ended unscripted.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(ui->Shown().empty());
        EXPECT_EQ(m.GetGaisanResShown(), &run);
        continue;
      }
      EXPECT_EQ(result, 0);
      ASSERT_EQ(ui->Shown().size(), 1u);
      EXPECT_EQ(ui->Shown()[0].text, expected);
      EXPECT_EQ(m.GetGaisanResShown(), nullptr);
    }
  }
}
