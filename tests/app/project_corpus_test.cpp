// The project file as its fuzzer reads it (tests/app/project_round_trip.h):
// the seed files (hand-built files of the current layout and of version 756,
// the example project without its search results) are read and survive
// their round trip, and every file of the fuzzer's corpus is refused
// cleanly or survives it. With TALUSK_WRITE_SEEDS=<folder> the seed files
// are written out there (fuzz/corpus/project/ holds them).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/stages/stg4_engine.h"
#include "core/stability/rep_engine.h"
#include "tests/app/app_fixture.h"
#include "tests/app/project_bytes.h"
#include "tests/app/project_round_trip.h"

namespace {
namespace fs = std::filesystem;
using apptest::AppTest;
using projbytes::ConfigBlock;
using projbytes::Head;

std::string RepoPath(const std::string& relative) {
  std::string root = TALUSK_TEST_DATA;
  root.resize(root.size() - std::string("tests/data").size());
  return root + relative;
}

class ProjectCorpusTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
  }

  // name, bytes. The example is read into the application and written
  // without the trials of its searches, which are most of it.
  std::vector<std::pair<std::string, std::string>> Seeds() {
    std::vector<std::pair<std::string, std::string>> files = {
        {"current.tl13",
         projbytes::WithNewCases(Head(1209) + ConfigBlock(projbytes::Changed()) + projbytes::Kyoudo(), 1209)},
        {"v756.tl10", Head(756) + ConfigBlock(projbytes::Changed(), 756) + projbytes::Kyoudo() + projbytes::OldCases(756, "K", 3)},
    };
    EXPECT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
    // The searches' trials of both designed cases go; their arrangements stay.
    for (int i : {0, 1}) {
      CCase* c = app_->GetCaseArray().GetCase(i);
      c->GetStg1RepEng()->DeleteResultAll();
      c->GetStg3RepEng()->DeleteResultAll();
      c->GetStg4EnginePtr()->DeleteResultAll();
    }
    files.push_back({"example-without-results.tl13", ProjectBytes()});
    ui_->ClearShown();
    return files;
  }
};

TEST_F(ProjectCorpusTest, EverySeedIsReadAndSurvivesItsRoundTrip) {
  const auto seeds = Seeds();
  EXPECT_LT(seeds.back().second.size(), plat::ReadFileBytes(apptest::ExampleProject().c_str()).size() * 3 / 4);
  projectrt::MakeStartingProject(*app_);
  projectrt::ProjectRoundTrip check(*app_, *ui_, dir_.Path().string());
  for (const auto& [name, bytes] : seeds) {
    bool accepted = false;
    EXPECT_EQ(check.Check(bytes, accepted), "") << name;
    EXPECT_TRUE(accepted) << name;
  }
  // A refused file, for the refusal's checks themselves.
  bool accepted = true;
  EXPECT_EQ(check.Check(seeds[0].second.substr(0, 900), accepted), "");
  EXPECT_FALSE(accepted);
}

TEST_F(ProjectCorpusTest, EveryCorpusFileIsRefusedOrSurvivesItsRoundTrip) {
  projectrt::MakeStartingProject(*app_);
  projectrt::ProjectRoundTrip check(*app_, *ui_, dir_.Path().string());
  const fs::path folder = RepoPath("fuzz/corpus/project");
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  int read = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool accepted = false;
    EXPECT_EQ(check.Check(plat::ReadFileBytes(entry.path().string()), accepted), "") << entry.path();
    read += accepted ? 1 : 0;
  }
  EXPECT_GT(read, 0);
}

TEST_F(ProjectCorpusTest, WriteSeedFilesWhenAsked) {
  const char* out = std::getenv("TALUSK_WRITE_SEEDS");
  if (!out) GTEST_SKIP() << "set TALUSK_WRITE_SEEDS=<folder> to write the seed files";
  const fs::path folder = fs::path(out) / "project";
  fs::create_directories(folder);
  for (const auto& [name, bytes] : Seeds()) plat::WriteFileBytes((folder / name).string(), bytes);
}

}  // namespace
