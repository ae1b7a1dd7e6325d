// The project file as its fuzzer reads it (tests/app/project_round_trip.h):
// the seed files (hand-built files of the current layout and of version 756,
// the example project without its search results) are read and survive
// their round trip, the hand-built ones are in the corpus as their fixtures
// make them, the seeds in the corpus are read and its cut file is refused,
// and every other file of the fuzzer's corpus is refused cleanly or survives
// it. With TALUSK_WRITE_SEEDS=<folder> the seed files
// are written out there (fuzz/corpus/project/ holds them).
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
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
  // The hand-built seeds in the corpus are their fixtures' bytes (the
  // example's follows the example): a fixture mended is a seed written again.
  for (const auto& [name, bytes] : seeds) {
    if (name == "example-without-results.tl13") continue;
    EXPECT_TRUE(plat::ReadFileBytes(RepoPath("fuzz/corpus/project/" + name)) == bytes)
        << name << " differs from its fixture: write the seeds again with TALUSK_WRITE_SEEDS";
  }
}

// The seeds in the corpus are read (each gives the fuzzer a layout's
// reading to start from) and the cut one is refused; a file the fuzzer adds
// may be either.
TEST_F(ProjectCorpusTest, EveryCorpusFileIsRefusedOrSurvivesItsRoundTrip) {
  const std::map<std::string, bool> named = {
      {"current.tl13", true},
      {"v756.tl10", true},
      {"example-without-results.tl13", true},
      {"current-cut.tl13", false},
  };
  projectrt::MakeStartingProject(*app_);
  projectrt::ProjectRoundTrip check(*app_, *ui_, dir_.Path().string());
  const fs::path folder = RepoPath("fuzz/corpus/project");
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool accepted = false;
    EXPECT_EQ(check.Check(plat::ReadFileBytes(entry.path().string()), accepted), "") << entry.path();
    const std::string name = entry.path().filename().string();
    const auto seed = named.find(name);
    if (seed == named.end()) continue;
    found.insert(name);
    EXPECT_EQ(accepted, seed->second) << name << (seed->second ? " is refused" : " is read");
  }
  for (const auto& seed : named) EXPECT_EQ(found.count(seed.first), 1u) << seed.first << " is not in the corpus";
}

TEST_F(ProjectCorpusTest, WriteSeedFilesWhenAsked) {
  const char* out = std::getenv("TALUSK_WRITE_SEEDS");
  if (!out) GTEST_SKIP() << "set TALUSK_WRITE_SEEDS=<folder> to write the seed files";
  const fs::path folder = fs::path(out) / "project";
  fs::create_directories(folder);
  for (const auto& [name, bytes] : Seeds()) plat::WriteFileBytes((folder / name).string(), bytes);
}

}  // namespace
