// A Word output keeps its working file beside the document chosen: with the
// folder for temporary files missing, the example's stage-1 report is
// written all the same and nothing is told.
#include <cstdlib>
#include <string>

#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

class WordSpool : public shelltest::SecondCaseFixture {};

TEST_F(WordSpool, AMissingTemporaryFolderStillWritesTheReport) {
  const char* was = std::getenv("TMPDIR");
  const bool had = was != nullptr;
  const std::string kept = had ? was : "";
  ::setenv("TMPDIR", scratch_.File("no temporary folder").c_str(), 1);
  const std::string paragraphs = WordParagraphs(1, "stage1_without_tmpdir.docx");
  const std::string shown = Shown();
  if (had) ::setenv("TMPDIR", kept.c_str(), 1);
  else ::unsetenv("TMPDIR");
  // The report whole: its required force, as the stage-1 report writes it.
  EXPECT_NE(paragraphs.find("(kN/m)"), std::string::npos) << paragraphs.substr(0, 2000);
  EXPECT_EQ(shown.find("Word文書を作れません"), std::string::npos) << shown;
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
