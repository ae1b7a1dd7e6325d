// Every file format the program reads and writes: what a reader accepts is
// written, read and written again without a change, for the files the
// program writes, the factory catalogues, hand-made files of older versions
// and every file of the fuzzers' corpora. With TALUSK_WRITE_SEEDS=<folder>
// the seed files are written out there (fuzz/corpus/ holds them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/file.h"
#include "tests/core/roundtrip/seed_files.h"
#include "tests/support/round_trip.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

namespace fs = std::filesystem;

struct Format {
  const char* corpus;  // folder of fuzz/corpus/
  seeds::Files (*seedFiles)();
  // The round trip of one input as its fuzzer runs it.
  std::function<std::string(const std::string&, bool&)> roundTrip;
};

std::string CaseBlockInput(const std::string& input, bool& accepted) {
  accepted = false;
  if (input.size() < 2) return "";
  const int version = roundtrip::CaseBlockVersion(static_cast<std::uint8_t>(input[0]), static_cast<std::uint8_t>(input[1]));
  return roundtrip::CaseBlockRoundTrip(input.substr(2), version, "", accepted);
}

const Format kFormats[] = {
    {"geology", seeds::Geology, roundtrip::GeologyRoundTrip},
    {"kikaku", seeds::Kikaku, roundtrip::KikakuRoundTrip},
    {"parts", seeds::Parts, roundtrip::PartsRoundTrip},
    {"terrain_xml", seeds::Terrain, roundtrip::TerrainRoundTrip},
    {"case_block", seeds::CaseBlocks, CaseBlockInput},
    {"facing_master", seeds::FacingMaster, roundtrip::FacingMasterRoundTrip},
    {"estimate_master", seeds::EstimateMaster, roundtrip::EstimateMasterRoundTrip},
    {"dxf", seeds::Dxf, roundtrip::DxfRoundTrip},
};

TEST(RoundTripTest, EverySeedFileIsReadAndSurvivesItsRoundTrip) {
  for (const Format& format : kFormats) {
    for (const auto& [name, bytes] : format.seedFiles()) {
      bool accepted = false;
      EXPECT_EQ(format.roundTrip(bytes, accepted), "") << format.corpus << "/" << name;
      EXPECT_TRUE(accepted) << format.corpus << "/" << name;
    }
  }
}

// The corpora hold the seeds and what fuzzing found worth keeping: strange
// inputs, read or refused. Each must be refused or survive its round trip.
TEST(RoundTripTest, EveryCorpusFileIsRefusedOrSurvivesItsRoundTrip) {
  for (const Format& format : kFormats) {
    const fs::path folder = seeds::RepoPath(std::string("fuzz/corpus/") + format.corpus);
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    int files = 0, read = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
      bool accepted = false;
      EXPECT_EQ(format.roundTrip(plat::ReadFileBytes(entry.path().string()), accepted), "") << entry.path();
      ++files;
      read += accepted ? 1 : 0;
    }
    EXPECT_GT(read, 0) << format.corpus << ": " << files << " files, none read";
  }
}

TEST(RoundTripTest, WriteSeedFilesWhenAsked) {
  const char* out = std::getenv("TALUSK_WRITE_SEEDS");
  if (!out) GTEST_SKIP() << "set TALUSK_WRITE_SEEDS=<folder> to write the seed files";
  for (const Format& format : kFormats) {
    const fs::path folder = fs::path(out) / format.corpus;
    fs::create_directories(folder);
    for (const auto& [name, bytes] : format.seedFiles()) plat::WriteFileBytes((folder / name).string(), bytes);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
