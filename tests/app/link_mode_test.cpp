// The link with the SERAC design-support system: the command line, the start
// from the request file in its two sub-modes, the transfer command and the
// result files in the exchange folder.
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application/app_command_ids.h"
#include "app/exchange/link_command_line.h"
#include "app/exchange/link_request.h"
#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "platform/core/cp932.h"
#include "platform/core/main_messages.h"
#include "platform/core/settings.h"
#include "tests/app/app_fixture.h"

namespace {
using apptest::AppTest;
namespace fs = std::filesystem;

TEST(LinkCommandLine, OnlyTheFullSwitchStartsTheLink) {
  struct Row {
    std::vector<const char*> args;
    bool start;
    const char* sub;
    const char* request;
  };
  const Row rows[] = {
      {{"talusk", "-pws", "-new", "/x"}, true, "-new", ""},
      {{"talusk", "-pws", "-load", "/x", "req.txt"}, true, "-load", "req.txt"},
      {{"talusk", "-pws"}, false, "", ""},
      {{"talusk", "-pws", "-other", "/x"}, false, "", ""},
      {{"talusk", "-pws", "-new"}, false, "", ""},
      {{"talusk", "/pws", "-new", "/x"}, false, "", ""},
      {{"talusk", "site.tl13"}, false, "", ""},
  };
  for (const Row& row : rows) {
    std::vector<char*> argv;
    for (const char* a : row.args) argv.push_back(const_cast<char*>(a));
    const xchg::LinkStart s = xchg::FindLinkStart(static_cast<int>(argv.size()), argv.data());
    SCOPED_TRACE(row.args.size());
    EXPECT_EQ(s.start, row.start);
    if (row.start) {
      EXPECT_EQ(s.subMode, row.sub);
      EXPECT_EQ(s.folder, "/x");
      EXPECT_EQ(s.request, row.request);
    }
  }
}

TEST(LinkRequest, ValuesAndIntegersAsTheCLibraryReadsThem) {
  CIniSettings ini;
  ini.FromBytes(Utf8ToCp932("[param]\r\nFileName=p.tl13\r\nActiveCase=3x\r\nCaseCopyIndex=\r\n"
                            "[tavirXml]\r\nXml04=地形.xml\r\nUpXml04=junk\r\nUpXml05= 2\r\n"
                            "[result]\r\nRes04=res.csv\r\n[soil]\r\nSoil04=soil.xml\r\n"));
  xchg::LinkState s;
  s.folder = "/ex";
  CString project;
  xchg::ParseLinkRequest(ini, s, project);
  EXPECT_EQ(project, CString("/ex/p.tl13"));
  EXPECT_EQ(s.activeCase, 3);
  EXPECT_EQ(s.copySource, -1);
  EXPECT_EQ(s.xml[3], CString("地形.xml"));
  EXPECT_EQ(s.upMode[3], 0);
  EXPECT_EQ(s.upMode[4], 2);
  EXPECT_EQ(s.result[3], CString("res.csv"));
  EXPECT_EQ(s.soil[3], CString("soil.xml"));
  // At most 259 bytes of the file's code page: 130 two-byte characters give 129.
  std::string longName;
  for (int i = 0; i < 130; ++i) longName += "あ";
  ini.FromBytes(Utf8ToCp932("[param]\r\nFileName=" + longName + "\r\nActiveCase=99999999999\r\n"));
  xchg::ParseLinkRequest(ini, s, project);
  EXPECT_EQ(SjisLength(project.c_str()), 4 + 258);
  EXPECT_EQ(xchg::RequestInt("99999999999"), INT_MAX);
  EXPECT_EQ(xchg::RequestInt("-7abc"), -7);
}

class LinkModeTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
    folder_ = dir_.File("exchange");
    fs::create_directories(folder_);
  }
  void Request(const std::string& text, const std::string& name = "request.txt") {
    plat::WriteFileBytes((folder_ + "/" + name).c_str(), Utf8ToCp932(text));
  }
  std::string InFolder(const std::string& name) const { return folder_ + "/" + name; }
  std::string Read(const std::string& name) const { return plat::ReadFileBytes(InFolder(name).c_str()); }
  CCase* Slot(int i) { return app_->GetCaseArray().GetCase(i); }
  // A terrain file of one ground line written by the program itself.
  void TerrainFile(const std::string& name) {
    CCase* c = Slot(9);
    CShape* g = c->GetShape(SHAPE_PLANNED_GROUND, 0);
    for (double x : {0.0, 10.0, 20.0}) g->Add(x, x < 15 ? 10 : 0);
    c->SetName("連携地形");
    app_->WriteCommonTerrainXmlDirect(InFolder(name).c_str(), 9);
    c->ClearShapeResult();
    c->SetName("");
  }
  bool Activated(int slot) {
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == UM_ACTIVATE_CASE && m.wParam == WPARAM(slot)) return true;
    return false;
  }
  std::string folder_;
};

TEST_F(LinkModeTest, OneStartPerRunAndOnlyForTheLinkSwitch) {
  EXPECT_EQ(app_->ReadLinkRequest("-pwsx", "-new", folder_.c_str(), nullptr), 0);
  EXPECT_FALSE(app_->IsLinkMode());
  // Every later start does nothing.
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  EXPECT_FALSE(app_->IsLinkMode());
}

TEST_F(LinkModeTest, AnotherSubModeSetsTheFlagAlone) {
  Request("[param]\r\nActiveCase=2\r\n");
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-other", folder_.c_str(), nullptr), 1);
  EXPECT_TRUE(app_->IsLinkMode());
  EXPECT_TRUE(app_->GetLinkState().folder.IsEmpty());
  EXPECT_EQ(app_->GetLinkState().activeCase, 0);
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  EXPECT_TRUE(app_->GetLinkState().folder.IsEmpty());
}

TEST_F(LinkModeTest, NewWithACaseOutsideTheSlots) {
  TerrainFile("t.xml");
  Request("[param]\r\nFileName=link.tl13\r\nActiveCase=12\r\n[tavirXml]\r\nXml01=t.xml\r\n");
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  // No XML read, no case activated; every slot the SERAC method.
  EXPECT_EQ(Slot(0)->GetShape(SHAPE_PLANNED_GROUND, 0)->GetSize(), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(i)->GetKohoType(), 3);
  EXPECT_FALSE(Activated(0));
  // The project file named without a folder is in the exchange folder; the
  // marker is empty.
  EXPECT_EQ(app_->GetProjectPath(), CString(InFolder("link.tl13").c_str()));
  EXPECT_TRUE(fs::exists(InFolder("link.tl13")));
  EXPECT_EQ(Read("result.txt"), "");
}

TEST_F(LinkModeTest, NewReadsTheCaseOfTheRequest) {
  TerrainFile("t.xml");
  Request("[param]\r\nActiveCase=3\r\n[tavirXml]\r\nXml04=t.xml\r\n", "req.txt");
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), "req.txt"), 1);
  EXPECT_EQ(Slot(3)->GetShape(SHAPE_PLANNED_GROUND, 0)->GetSize(), 3);
  EXPECT_EQ(Slot(3)->GetName(), CString("連携地形"));
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 3);
  EXPECT_TRUE(Activated(3));
  // No project path: nothing saved, no marker.
  EXPECT_FALSE(fs::exists(InFolder("result.txt")));
}

// "-new" saves ten cases of the SERAC method; the link's "-load" reopens
// them as saved, without a message. Outside the link the method is still
// changed to the standard one, with its message for each case.
TEST_F(LinkModeTest, AProjectMadeByNewReopensAsSaved) {
  Request("[param]\r\nFileName=link.tl13\r\nActiveCase=0\r\n");
  ASSERT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  ASSERT_TRUE(fs::exists(InFolder("link.tl13")));
  const std::string saved = ProjectBytes();

  AppTest::TearDown();
  AppTest::SetUp();
  Start();
  EXPECT_EQ(app_->ReadLinkRequest("-pws", "-load", folder_.c_str(), nullptr), 1);
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(i)->GetKohoType(), 3) << i;
  EXPECT_TRUE(ProjectBytes() == saved);

  AppTest::TearDown();
  AppTest::SetUp();
  Start();
  ASSERT_TRUE(app_->ReadProjectFile(InFolder("link.tl13").c_str()));
  ASSERT_EQ(ui_->Shown().size(), 10u);
  EXPECT_EQ(ui_->Shown()[9].text,
            CString("このバージョンではSERAC工法は選択できませんので、\n該当ケースは「切土補強土工法」に変更しました。"));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Slot(i)->GetKohoType(), 0) << i;
}

TEST_F(LinkModeTest, LoadAsksBeforeCopyingIntoAUsedSlot) {
  for (int answer : {IDCANCEL, IDOK}) {
    AppTest::TearDown();
    AppTest::SetUp();
    Start();
    Slot(1)->SetName("元");
    Slot(1)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(0, 0);
    Slot(1)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(5, 5);
    Slot(2)->SetName("使用中");
    for (double x : {0.0, 1.0, 2.0}) Slot(2)->GetShape(SHAPE_PLANNED_GROUND, 0)->Add(x, 1);
    Request("[param]\r\nActiveCase=2\r\nCaseCopyIndex=1\r\n");
    ui_->ScriptAnswers({answer});
    SCOPED_TRACE(answer);
    EXPECT_EQ(app_->ReadLinkRequest("-pws", "-load", folder_.c_str(), nullptr), answer == IDOK ? 1 : 0);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, CString("コピー先のケースは既に使用されています。\nコピーを続行しますか？"));
    EXPECT_EQ(Slot(2)->GetName(), CString(answer == IDOK ? "元" : "使用中"));
    EXPECT_EQ(Slot(2)->GetShape(SHAPE_PLANNED_GROUND, 0)->GetSize(), answer == IDOK ? 2 : 3);
    EXPECT_TRUE(app_->IsLinkMode());
  }
}

TEST_F(LinkModeTest, TheTransferWritesTheMarkerLast) {
  // Outside the link mode the command only says so.
  app_->OnCommand(ID_SERAC_TRANSFER);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("SERAC設計支援システム専用の機能です"));

  Request("[param]\r\nFileName=p.tl13\r\nActiveCase=3\r\n[result]\r\nRes04=res.csv\r\n[soil]\r\nSoil04=soil.xml\r\n");
  ASSERT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  // A specified slip without a required force: the CSV holds its first line.
  Slot(3)->GetStg1EnginePtr()->SetRepeat(0);
  ui_->ClearShown();
  ui_->ScriptAnswers({IDOK});
  app_->OnCommand(ID_SERAC_TRANSFER);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("CAD出力を行います。\nデータが上書き保存されますが、よろしいですか？"));
  EXPECT_EQ(Read("result.txt"), "3");
  EXPECT_EQ(Cp932ToUtf8(Read("res.csv")), "SERAC結果\r\n");
  EXPECT_TRUE(fs::exists(InFolder("soil.xml")));
  const auto marker = fs::last_write_time(InFolder("result.txt"));
  EXPECT_GE(marker, fs::last_write_time(InFolder("res.csv")));
  EXPECT_GE(marker, fs::last_write_time(InFolder("soil.xml")));
  EXPECT_GE(marker, fs::last_write_time(InFolder("p.tl13")));
}

TEST(LinkRequest, ANameLeadingOutOfTheExchangeFolderIsRefused) {
  testutil::ScratchDir dir;
  const std::string folder = dir.File("ex");
  fs::create_directories(folder + "/sub");
  fs::create_directory_symlink("/tmp", folder + "/out");
  fs::create_symlink("../elsewhere/new.xml", folder + "/new-out.xml");
  fs::create_symlink("sub/../../x.xml", folder + "/up-and-out.xml");
  fs::create_symlink("../new.xml", folder + "/sub/new-in.xml");
  fs::create_symlink("loop.xml", folder + "/loop.xml");
  struct Row {
    const char* name;
    bool stays;
  };
  const Row rows[] = {
      {"res.csv", true},         {"sub/res.csv", true},   {"new/res.csv", true},
      {"../res.csv", false},     {"sub/../../x", false},  {"/etc/passwd", false},
      {"..", false},             {".", false},            {"out/x.csv", false},
      {"sub/./../res.csv", true}, {"..\\x.csv", true},  // a backslash is part of a name here
      // Links to files not there yet are followed as a write follows them.
      {"new-out.xml", false},    {"up-and-out.xml", false}, {"sub/new-in.xml", true},
      {"loop.xml", false},
  };
  for (const Row& row : rows) EXPECT_EQ(xchg::StaysInFolder(folder.c_str(), row.name), row.stays) << row.name;
  EXPECT_TRUE(xchg::StaysInFolder(folder.c_str(), (folder + "/sub/a.xml").c_str())) << "a full path inside";

  CIniSettings ini;
  ini.FromBytes(Utf8ToCp932("[param]\r\nFileName=../p.tl13\r\nActiveCase=0\r\n[tavirXml]\r\nXml01=/etc/hosts\r\n"
                            "[result]\r\nRes01=../../r.csv\r\nRes02=r2.csv\r\n[soil]\r\nSoil01=out/s.xml\r\n"));
  xchg::LinkState s;
  s.folder = folder.c_str();
  CString project = "stale";
  const std::vector<CString> refused = xchg::ParseLinkRequest(ini, s, project);
  EXPECT_EQ(refused.size(), 4u);
  EXPECT_TRUE(project.IsEmpty());
  EXPECT_TRUE(s.xml[0].IsEmpty());
  EXPECT_TRUE(s.result[0].IsEmpty());
  EXPECT_TRUE(s.soil[0].IsEmpty());
  EXPECT_EQ(s.result[1], CString("r2.csv"));
}

TEST_F(LinkModeTest, ARequestNamingFilesOutsideTheFolderWritesNothingThereAndRepliesEmpty) {
  const std::string outside = dir_.File("outside.csv");
  Request("[param]\r\nFileName=../escaped.tl13\r\nActiveCase=0\r\n[result]\r\nRes01=../outside.csv\r\n");
  ui_->ScriptAnswers({IDOK});
  ASSERT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  ASSERT_FALSE(ui_->Shown().empty());
  EXPECT_NE(ui_->Shown()[0].text.Find("../outside.csv"), -1) << ui_->Shown()[0].text.str();
  EXPECT_FALSE(fs::exists(dir_.File("escaped.tl13")));
  EXPECT_EQ(Read("result.txt"), "");
  app_->WriteLinkResult(0);
  EXPECT_FALSE(fs::exists(outside));
}

// The working folder of the process moved to another folder for a while.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& to) : old_(fs::current_path()) { fs::current_path(to); }
  ~WorkingFolder() { fs::current_path(old_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  fs::path old_;
};

// Every name of the request is the file the link writes, through the start
// and the transfer: a name leading out of the exchange folder, also through a
// link to a file not there yet or a link made after the start, is refused and
// never written; a project name with a folder in it and full paths inside the
// folder are written in the folder, never in the working folder. result.txt
// names the slot only when the slot's files were written.
TEST_F(LinkModeTest, EachNameOfTheRequestIsTheFileWritten) {
  const std::string outside = dir_.File("outside"), work = dir_.File("work");
  struct Row {
    const char* what;
    std::string request;  // after "ActiveCase=0"
    std::function<void()> before, between;  // before the start, between the start and the transfer
    const char* refusedAtStart;  // the name told at the start, or null
    const char* refusedAtTransfer;
    const char* marker;  // result.txt after the transfer
    std::vector<std::string> written, notWritten;  // in the scratch folder
    std::string keptOutside = {};  // a file outside whose text must stay "kept"
  };
  const Row rows[] = {
      {"a link to a file not there yet", "FileName=p.tl13\r\n[soil]\r\nSoil01=dangling.xml\r\n",
       [&] { fs::create_symlink("../outside/new.xml", InFolder("dangling.xml")); }, nullptr, "dangling.xml", nullptr,
       "", {"exchange/p.tl13"}, {"outside/new.xml"}},
      {"a result out of the folder", "FileName=p.tl13\r\n[result]\r\nRes01=../outside/r.csv\r\n", nullptr, nullptr,
       "../outside/r.csv", nullptr, "", {"exchange/p.tl13"}, {"outside/r.csv"}},
      {"a link made after the start", "FileName=p.tl13\r\n[soil]\r\nSoil01=late.xml\r\n", nullptr,
       [&] { fs::create_symlink("../outside/late.xml", InFolder("late.xml")); }, nullptr, "late.xml", "",
       {"exchange/p.tl13"}, {"outside/late.xml"}},
      // The project file replaced by a link leading out, after the start.
      {"the project file made a link to a file not there yet", "FileName=p.tl13\r\n", nullptr,
       [&] {
         fs::remove(InFolder("p.tl13"));
         fs::create_symlink("../outside/p.tl13", InFolder("p.tl13"));
       },
       nullptr, "p.tl13", "", {}, {"outside/p.tl13"}},
      {"the project file made a link to a file outside", "FileName=p.tl13\r\n", nullptr,
       [&] {
         std::ofstream(outside + "/kept.tl13") << "kept";
         fs::remove(InFolder("p.tl13"));
         fs::create_symlink("../outside/kept.tl13", InFolder("p.tl13"));
       },
       nullptr, "p.tl13", "", {}, {}, "outside/kept.tl13"},
      {"a project name in this folder", "FileName=./p2.tl13\r\n", nullptr, nullptr, nullptr, nullptr, "0",
       {"exchange/p2.tl13"}, {"work/p2.tl13"}},
      {"a project name in a subfolder", "FileName=sub/p3.tl13\r\n",
       [&] {
         fs::create_directories(InFolder("sub"));
         fs::create_directories(work + "/sub");
       },
       nullptr, nullptr, nullptr, "0", {"exchange/sub/p3.tl13"}, {"work/sub/p3.tl13"}},
      {"full paths inside the folder",
       "FileName=" + InFolder("p4.tl13") + "\r\n[result]\r\nRes01=" + InFolder("r.csv") +
           "\r\n[soil]\r\nSoil01=" + InFolder("s.xml") + "\r\n",
       nullptr, nullptr, nullptr, nullptr, "0", {"exchange/p4.tl13", "exchange/r.csv", "exchange/s.xml"}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AppTest::TearDown();
    AppTest::SetUp();
    Start();
    for (const std::string& f : {folder_, outside, work}) {
      fs::remove_all(f);
      fs::create_directories(f);
    }
    WorkingFolder cwd(work);
    if (row.before) row.before();
    Request("[param]\r\nActiveCase=0\r\n" + row.request);
    ASSERT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
    const std::string outsideName = "連携フォルダの外を指すファイル名は使用できません。\n";
    if (row.refusedAtStart) {
      ASSERT_EQ(ui_->Shown().size(), 1u);
      EXPECT_EQ(ui_->Shown()[0].text, CString(outsideName + row.refusedAtStart));
      EXPECT_EQ(Read("result.txt"), "");
    } else {
      EXPECT_TRUE(ui_->Shown().empty()) << Texts();
    }
    if (row.between) row.between();
    ui_->ClearShown();
    ui_->ScriptAnswers({IDOK});
    app_->OnCommand(ID_SERAC_TRANSFER);
    ASSERT_FALSE(ui_->Shown().empty());
    if (row.refusedAtTransfer) {
      ASSERT_EQ(ui_->Shown().size(), 2u) << Texts();
      EXPECT_EQ(ui_->Shown()[1].text, CString(outsideName + row.refusedAtTransfer));
    } else {
      EXPECT_EQ(ui_->Shown().size(), 1u) << Texts();  // the question alone
    }
    EXPECT_EQ(Read("result.txt"), row.marker);
    for (const std::string& f : row.written) EXPECT_TRUE(fs::exists(dir_.File(f))) << f;
    for (const std::string& f : row.notWritten) EXPECT_FALSE(fs::exists(dir_.File(f))) << f;
    if (!row.keptOutside.empty()) {
      EXPECT_EQ(plat::ReadFileBytes(dir_.File(row.keptOutside).c_str()), "kept");
    }
  }
}

TEST_F(LinkModeTest, FilesThatCannotBeWrittenAreTold) {
  Request("[param]\r\nFileName=p.tl13\r\nActiveCase=0\r\n[result]\r\nRes01=no/res.csv\r\n");
  ASSERT_EQ(app_->ReadLinkRequest("-pws", "-new", folder_.c_str(), nullptr), 1);
  ui_->ClearShown();
  app_->WriteLinkResult(0);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("no/res.csvに書き込めませんでした。"));
  // The slot's files were not all written: the marker names no slot.
  EXPECT_EQ(Read("result.txt"), "");
  // The exchange folder gone: the marker cannot be written either.
  fs::remove_all(folder_);
  ui_->ClearShown();
  app_->WriteLinkResult(-1);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString("result.txtに書き込めませんでした。"));
}

// "-load" reading a terrain file into a slot of a project whose other cases
// hold results, the file's water line with another unit weight of water
// (one setting of every case): after the question about the slot, the one
// about the other cases' results, as the read from the menu asks it. No
// reads nothing: the unit weight, the slot and every other case's results
// stay; Yes clears the other cases' results and reads the file.
TEST_F(LinkModeTest, ATerrainFileWithAnotherUnitWeightOfWaterAsksAboutTheOtherCases) {
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  const double gammaW = CCase::GetGammaW();
  CCase::SetGammaW(gammaW + 0.5);
  ASSERT_TRUE(app_->WriteCommonTerrainXmlDirect(InFolder("water.xml").c_str(), 1));
  CCase::SetGammaW(gammaW);
  fs::copy_file(apptest::ExampleProject(), InFolder("p.tl13"));
  Request("[param]\r\nFileName=p.tl13\r\nActiveCase=1\r\n[tavirXml]\r\nXml02=water.xml\r\nUpXml02=1\r\n");
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    AppTest::TearDown();
    AppTest::SetUp();
    Start();
    ui_->ScriptAnswers({IDOK, answer});
    EXPECT_EQ(app_->ReadLinkRequest("-pws", "-load", folder_.c_str(), nullptr), 1);
    EXPECT_EQ(Texts(), "編集中のケース「" + std::string(Slot(1)->GetName().c_str()) +
                           "」の計算結果が消去されます。\nよろしいですか？|"
                           "水の単位体積重量が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？|");
    EXPECT_DOUBLE_EQ(CCase::GetGammaW(), answer == IDYES ? gammaW + 0.5 : gammaW);
    EXPECT_EQ(Slot(0)->IsEmptyResult() != 0, answer == IDYES);
    // The slot read into: its results stay with its terrain on No, go with
    // the read on Yes.
    EXPECT_EQ(Slot(1)->IsEmptyResult() != 0, answer == IDYES);
    EXPECT_EQ(Slot(1)->GetHkPattern(3) == nullptr, answer == IDYES);
    EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 1);
  }
}

}  // namespace
