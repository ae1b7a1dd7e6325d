// The application-wide master data: the versions set at construction, the
// application folder, copies and the editor launchers.
#include <gtest/gtest.h>

#include "estimate/master/esty_file.h"
#include "estimate/model/tanka_version.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

TEST(EstyFile, ConstructionSetsTheCurrentVersions) {
  // Deliberately different values, so the checks below prove that constructing a CEstyFile sets
  // these global versions rather than finding them already right.
  _talSetBugaKVer(2000);
  _talSetBugaHalVer(1);
  _talSetTankaVer(400);
  _talSetSetteiVer(1);
  CEstyFile file;
  EXPECT_EQ(_talGetBugaIVer(), 902);
  EXPECT_EQ(_talGetBugaKVer(), 904);
  EXPECT_EQ(_talGetBugaRVer(), 1100);
  EXPECT_EQ(_talGetBugaDVer(), 904);
  EXPECT_EQ(_talGetBugaAVer(), 902);
  EXPECT_EQ(_talGetBugaSVer(), 906);
  EXPECT_EQ(_talGetBugaNnfVer(), 902);
  EXPECT_EQ(_talGetBugaUtnVer(), 1006);
  EXPECT_EQ(_talGetBugaEsnVer(), 915);
  EXPECT_EQ(_talGetBugaEghVer(), 1100);
  EXPECT_EQ(_talGetBugaHalVer(), 1208);
  EXPECT_EQ(_talGetTankaVer(), 1100);
  EXPECT_EQ(_talGetSetteiVer(), 902);
}

TEST(EstyFile, TablesInLinkOrderAndTheApplicationFolder) {
  CEstyFile file;
  const CEstyTablePointers t = file.GetTables();
  EXPECT_EQ(t.m_pBugaSijoTanka, &file.m_BugaSijoTanka);
  EXPECT_EQ(t.m_pBugaHal, &file.m_BugaHal);
  EXPECT_EQ(t.m_pTanka, &file.m_Tanka);
  EXPECT_EQ(t.m_pSettei, &file.m_Settei);
  EXPECT_EQ(file.GetBuga(1), &file.m_BugaKensetusyou);
  // An index outside the table list, above or below, gives null. The loop further down
  // dereferences without a check, so it relies on every index below kBugaCount having a table.
  EXPECT_EQ(file.GetBuga(11), nullptr);
  EXPECT_EQ(file.GetBuga(-1), nullptr);
  // A mark set before the folder changes, to show that SetAppPath does not reset the settings.
  file.m_Settei.ZatuhiMarume = 1;
  file.SetAppPath("/opt/talusk/SystemData/");
  for (int i = 0; i < CEstyFile::kBugaCount; ++i) EXPECT_EQ(file.GetBuga(i)->AppPath, "/opt/talusk/SystemData/");
  EXPECT_EQ(file.m_Tanka.AppPath, "/opt/talusk/SystemData/");
  EXPECT_EQ(file.m_Settei.ZatuhiMarume, 1);
  // A copy copies every table.
  file.m_BugaRockBolt.AsibaTanka = 1;
  file.m_Tanka.Sonmou.CrawlerRod[0].Tanka = 2;
  CEstyFile copy(file);
  EXPECT_EQ(copy.m_BugaRockBolt.AsibaTanka, 1);
  EXPECT_EQ(copy.m_Tanka.Sonmou.CrawlerRod[0].Tanka, 2);
  EXPECT_EQ(copy.m_BugaUtn.AppPath, "/opt/talusk/SystemData/");
}

// Every labour-rate table and the settings open their editor on the live
// table; the rock-bolt launcher opens kinds 0-3 and nothing else; the
// three unit-price editors open on the unit-price table.
TEST(EstyFile, EditorLaunchers) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CEstyFile file;
  // A copy taken before any editor opens, for comparison after they have all been cancelled.
  const CBugaRockBolt before = file.m_BugaRockBolt;
  file.BugaRockBoltDlgShow(4);
  file.BugaRockBoltDlgShow(-1);
  // Kinds 4 and -1 lie just outside 0-3: they are ignored silently, with neither a dialog nor a
  // message.
  EXPECT_TRUE(desk->Dialogs().empty());
  EXPECT_TRUE(ui->Shown().empty());
  for (int part = 0; part < 4; ++part) file.BugaRockBoltDlgShow(part);
  file.BugaSijoTankaDlgShow();
  file.BugaKensetusyouDlgShow();
  file.BugaDobokuTankaDlgShow();
  file.BugaAirGurautoDlgShow();
  file.BugaSoilNailsDlgShow();
  file.BugaNnfDlgShow();
  file.BugaUtnDlgShow();
  file.BugaEsnDlgShow();
  file.BugaEghDlgShow();
  file.BugaHalDlgShow();
  file.SetteiDlgShow();
  // In the order of the calls above: the first four belong to the rock-bolt kinds 0-3, the other
  // eleven to one launcher each.
  const UINT ids[] = {4079, 4080, 4081, 4082, 4203, 4012, 4010, 4180, 4190, 4215, 4212, 4247, 4296, 4307, 4149};
  // An assertion rather than an expectation, since the loop below indexes the dialog log by this
  // count.
  ASSERT_EQ(desk->Dialogs().size(), std::size(ids));
  for (size_t i = 0; i < std::size(ids); ++i) {
    EXPECT_EQ(desk->Dialogs()[i].templateId, ids[i]);
    // No script is registered for these dialogs, so each one ends as cancelled.
    EXPECT_EQ(desk->Dialogs()[i].result, IDCANCEL);
  }
  // Entry 2 is rock-bolt kind 2, so the caption shows that the kind reaches the dialog as well as
  // choosing its template.
  EXPECT_EQ(desk->Dialogs()[2].caption, "ロックボルト工積算資料（参考）の歩掛設定　［削孔ツールス損耗］");
  EXPECT_EQ(file.m_BugaRockBolt.AsibaTanka, before.AsibaTanka);
  EXPECT_TRUE(ui->Shown().empty());
  file.TankaDlgShow();
  file.TankaSonmouDlgShow();
  file.TankaZairyouDlgShow();
  ASSERT_EQ(desk->Dialogs().size(), std::size(ids) + 3);
  const UINT tankaIds[] = {4089, 4167, 4168};
  // The log keeps growing, so the three unit-price editors follow the first 15 entries, at 15, 16
  // and 17.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(desk->Dialogs()[std::size(ids) + i].templateId, tankaIds[i]);
  EXPECT_TRUE(ui->Shown().empty());
}
