// The master data at start and exit: factory files on a first start, the
// user's data folder first, files named in the settings, a named file that
// is gone (told once), and what exit writes where.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/reinforcement/kikaku.h"
#include "core/section/geology.h"
#include "estimate/model/settei.h"
#include "tests/app/app_fixture.h"

namespace {
using apptest::AppTest;

class MasterDataTest : public AppTest {
 protected:
  CString Setting(const char* value) const {
    CIniSettings ini(dir_.File("settings.ini").c_str());
    ini.Load();
    return ini.GetProfileString("Talusk_Info", value);
  }
  // A second run of the program on the same settings and data folder.
  void Restart() {
    app_->ExitInstance();
    started_ = false;
    app_.reset();
    g_bFirstDDE = true;
    app_ = std::make_unique<CTaluskApp>();
    app_->SetSettingsPath(dir_.File("settings.ini"));
    app_->SetUserDataFolder(dir_.File("data"));
    ASSERT_TRUE(app_->InitInstance());
    started_ = true;
  }
};

TEST_F(MasterDataTest, FirstStartUsesTheFactoryFilesSilentlyAndExitWritesTheUsersFolder) {
  ASSERT_TRUE(app_->InitInstance());
  started_ = true;
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
  ASSERT_NE(g_pKikaku, nullptr);
  EXPECT_GT(g_pKikaku->GetSize(), 0);  // from tlDefZai.rdf
  EXPECT_TRUE(g_pKikaku->m_strFileName.IsEmpty());
  // Both catalogues price their sizes through the estimate's unit prices.
  EXPECT_EQ(g_pKikaku->m_pTanka, &app_->GetEstyFile().m_Tanka);
  EXPECT_EQ(app_->GetParts().m_pTanka, &app_->GetEstyFile().m_Tanka);
  ASSERT_NE(g_pGeologyArray, nullptr);
  EXPECT_EQ(CGeologyArray::GetGeoList(), g_pGeologyArray);
  EXPECT_EQ(_talGetDocVer(), 1209);
  // The ten documents bound to the ten cases, document 0 active.
  ASSERT_EQ(app_->GetDocumentCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(app_->GetDocument(i)->GetCase(), app_->GetCaseArray().GetCase(i));
    EXPECT_EQ(app_->GetDocument(i)->GetTitle(), app_->GetCaseArray().GetCase(i)->GetName());
    EXPECT_EQ(app_->GetDocument(i)->GetCaseSlot(), i);
  }
  EXPECT_TRUE(app_->GetDocument(0)->IsActiveCase());
  EXPECT_EQ(plat::ApplicationTitle(), CString("KORVENTA Version13"));

  app_->ExitInstance();
  started_ = false;
  // Written to the user's folder, never beside the program.
  for (const char* name : {"Talcost.sti", "TalverdSti.hst", "GeoProp.txt"})
    EXPECT_TRUE(plat::FileExists(dir_.File(std::string("data/") + name).c_str())) << name;
  EXPECT_TRUE(Setting("KikakuParts").IsEmpty());  // the factory parts file is not remembered
  EXPECT_TRUE(Setting("BugaNnf").IsEmpty());
  EXPECT_EQ(g_pKikaku, nullptr);
  EXPECT_EQ(g_pGeologyArray, nullptr);
}

TEST_F(MasterDataTest, UsersSettingsFileComesBeforeTheFactoryOne) {
  std::filesystem::create_directories(dir_.File("data"));
  CSettei mine;
  mine.ZatuhiMarume = 1;
  ASSERT_EQ(SaveSetteiFile(dir_.File("data/Talcost.sti").c_str(), mine), 1);
  ASSERT_TRUE(app_->InitInstance());
  started_ = true;
  EXPECT_EQ(app_->GetEstyFile().m_Settei.ZatuhiMarume, 1);
}

TEST_F(MasterDataTest, NamedFileIsReadAndRememberedAndAGoneOneIsToldOnce) {
  const std::string nnf = dir_.File("mine.bun");
  {
    CBugaNnf table;
    ASSERT_EQ(SaveBugaFile(nnf.c_str(), table), 1);
  }
  {
    CIniSettings ini(dir_.File("settings.ini").c_str());
    ini.WriteProfileString("Talusk_Info", "BugaNnf", nnf.c_str());
    ini.WriteProfileString("Talusk_Info", "DBFuki", dir_.File("gone.hfk").c_str());
    ini.Save();
  }
  ASSERT_TRUE(app_->InitInstance());
  started_ = true;
  EXPECT_EQ(app_->GetEstyFile().m_BugaNnf.PathName, CString(nnf.c_str()));
  ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
  EXPECT_EQ(ui_->Shown()[0].text, CString(("吹付工の規格ファイル '" + dir_.File("gone.hfk") +
                                            "'が見つかりませんでした。\n初期設定値を使用します。")
                                               .c_str()));
  Restart();
  EXPECT_EQ(Setting("BugaNnf"), CString(nnf.c_str()));
  EXPECT_TRUE(Setting("DBFuki").IsEmpty());
  EXPECT_TRUE(ui_->Shown().size() == 1u) << Texts();  // nothing more on the second start

  // The remembered table is deleted: told at the next start, forgotten after it.
  std::filesystem::remove(nnf);
  ui_->ClearShown();
  Restart();
  ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
  EXPECT_NE(ui_->Shown()[0].text.Find("ノンフレーム工法標準積算資料(簡易方式)の歩掛ファイル"), -1);
  app_->ExitInstance();
  started_ = false;
  EXPECT_TRUE(Setting("BugaNnf").IsEmpty());
}

TEST_F(MasterDataTest, DamagedNamedFileIsRefusedAndStartUpGoesOn) {
  const std::string bad = Write("bad.bun", "KORVENTA");
  {
    CIniSettings ini(dir_.File("settings.ini").c_str());
    ini.WriteProfileString("Talusk_Info", "BugaNnf", bad.c_str());
    ini.Save();
  }
  ASSERT_TRUE(app_->InitInstance());
  started_ = true;
  EXPECT_TRUE(app_->GetEstyFile().m_BugaNnf.PathName.IsEmpty());
  EXPECT_EQ(ui_->Shown().size(), 1u) << Texts();
}

// Exit writes the settings, the two settings files and the soil-type list.
// What cannot be written keeps its old contents, and the user is told once,
// in one message naming every such file; the program still ends.
TEST_F(MasterDataTest, ExitThatCannotWriteTellsOnceNamingTheFilesAndStillEnds) {
  namespace fs = std::filesystem;
  const std::string cfg = dir_.File("cfg");
  app_->SetSettingsPath((cfg + "/settings.ini").c_str());
  app_->SetUserDataFolder((cfg + "/data").c_str());
  Start();
  app_->WriteProfileString("Talusk_Info", "LasDirectry", "/home/技術");  // the folders exist now
  // The settings folder becomes unwritable: a file stands where it was.
  fs::remove_all(cfg);
  plat::WriteFileBytes(cfg.c_str(), "not a folder");
  EXPECT_EQ(app_->ExitInstance(), 0);
  started_ = false;
  ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
  const std::string text = ui_->Shown()[0].text.str();
  EXPECT_EQ(text.rfind("次のファイルを保存できませんでした。", 0), 0u) << text;
  for (const char* name : {"/settings.ini", "/data/Talcost.sti", "/data/TalverdSti.hst", "/data/GeoProp.txt"}) {
    const std::string path = cfg + name;
    EXPECT_EQ(text.find(path), text.rfind(path)) << name << " named once";
    EXPECT_NE(text.find("\n" + path), std::string::npos) << name << ": " << text;
  }
  EXPECT_EQ(g_pKikaku, nullptr);
  EXPECT_EQ(g_pGeologyArray, nullptr);
  EXPECT_EQ(plat::ReadFileBytes(cfg.c_str()), "not a folder");
}

TEST_F(MasterDataTest, ExitWithAReadOnlySettingsFileNamesOnlyThatFile) {
  Start();
  app_->WriteProfileString("Talusk_Info", "LasDirectry", "/home/技術");
  const std::string ini = dir_.File("settings.ini");
  const std::string old = plat::ReadFileBytes(ini.c_str());
  ::chmod(ini.c_str(), 0444);
  app_->ExitInstance();
  started_ = false;
  ASSERT_EQ(ui_->Shown().size(), 1u) << Texts();
  EXPECT_EQ(ui_->Shown()[0].text.str(), "次のファイルを保存できませんでした。以前の内容のままです。\n\n" + ini);
  EXPECT_EQ(plat::ReadFileBytes(ini.c_str()), old);
  for (const char* name : {"Talcost.sti", "TalverdSti.hst", "GeoProp.txt"})
    EXPECT_TRUE(plat::FileExists(dir_.File(std::string("data/") + name).c_str())) << name;

  // A run whose exit writes everything says nothing.
  ::chmod(ini.c_str(), 0644);
  ui_->ClearShown();
  Restart();
  ui_->ClearShown();
  app_->ExitInstance();
  started_ = false;
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
}

}  // namespace
