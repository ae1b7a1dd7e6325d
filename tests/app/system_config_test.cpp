// The settings block: its version gates, reading without taking over, and
// the hand-over to the class-wide settings.
#include <gtest/gtest.h>

#include "app/project/system_config.h"
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/app_fixture.h"
#include "tests/app/project_bytes.h"

namespace {
using projbytes::Config;
using projbytes::ConfigBlock;

// Loads the block from memory with the document version set first, since the gates in Serialize
// depend on it. A byte left over fails the test: some gate then read less than a block of that
// version holds.
CSystemConfig Read(const std::string& bytes, int version) {
  testutil::DocVersion v(version);
  CSystemConfig config;
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  config.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << version;
  return config;
}

TEST(SystemConfigTest, CurrentBlockAppliedAndWrittenAgainGivesTheSameBytes) {
  apptest::KeepStatics keep;
  const std::string bytes = ConfigBlock(projbytes::Changed());
  Read(bytes, 1209).SetStaticMember(false);
  testutil::DocVersion v(1209);
  CSystemConfig config;
  // The second object was given nothing from the first, so equal bytes mean that storing takes its
  // values from the class-wide settings.
  EXPECT_EQ(testutil::ToHex(testutil::Store(config)), testutil::ToHex(bytes));
}

// Version gates: 20 print items before 905, flag 4 forced to 2 before 800,
// the digits of Kh (then 3) from 1020.
TEST(SystemConfigTest, VersionGates) {
  Config c = projbytes::Changed();
  // Stored as 1 so that the 2 forced below 800 can be told from the value in the file.
  c.common[4] = 1;
  for (int s = 0; s < 5; ++s) c.prnForm[s][20] = 1;
  const struct {
    int version;
    int item20;
    int flag4;
    int kh;
  } rows[] = {{1209, 1, 1, 3}, {1020, 1, 1, 3}, {1019, 1, 1, 3}, {905, 1, 1, 3}, {904, 0, 1, 3},
              {900, 0, 1, 3},  {800, 0, 1, 3},  {799, 0, 2, 3},  {750, 0, 2, 3}};
  // Differs from the fallback of 3: version 1020 must give the stored 1, version 1019 must give 3.
  c.kh = 1;
  for (const auto& r : rows) {
    const CSystemConfig read = Read(ConfigBlock(c, r.version), r.version);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(read.m_bPrnForm[s][20], r.version >= 905 ? 1 : 0) << r.version;
    // The last item ahead of the gated one, expected as 22 % 2 = 0 at every version.
    EXPECT_EQ(read.m_bPrnForm[3][19], (3 + 19) % 2) << r.version;
    EXPECT_EQ(read.m_bCommonPrnFlag[4], r.flag4) << r.version;
    EXPECT_EQ(read.m_ValidKh, r.version >= 1020 ? 1 : 3) << r.version;
    EXPECT_EQ(read.m_ValidMesh, 1) << r.version;
    EXPECT_EQ(read.m_bIsShowNum, 0) << r.version;
  }
}

TEST(SystemConfigTest, ReadingAloneAndSkippingChangeNothing) {
  apptest::KeepStatics keep;
  CSystemConfig defaults;
  // Puts the defaults in force first, so the checks below do not depend on what earlier tests left
  // in the class-wide settings.
  defaults.SetStaticMember(false);
  const CSystemConfig read = Read(ConfigBlock(projbytes::Changed()), 1209);
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("切土補強土工法"));
  EXPECT_EQ(CCase::GetGammaW(), 10.0);
  // With true the call applies nothing, so Kh stays at 2; the same call with false then makes it
  // 3.
  read.SetStaticMember(true);
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("切土補強土工法"));
  EXPECT_EQ(CUnitFilter::m_ValidKh, 2);
  read.SetStaticMember(false);
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("報告書"));
  EXPECT_EQ(CCase::GetGammaW(), 9.81);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
  EXPECT_EQ(CStageManage::GetPrnZai(2), 7);
}

TEST(SystemConfigTest, ShortBlockRaisesAndDefaultsAreTheLayoutTable) {
  const std::string bytes = ConfigBlock(Config());
  testutil::DocVersion v(1209);
  CSystemConfig config;
  config.m_ValidFs = 9;
  // Only the last byte is missing, so the read fails at the very end of the block.
  CMemFile f(bytes.substr(0, bytes.size() - 1));
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(config.Serialize(ar), CArchiveException);
  // InitData: the defaults of the layout table.
  CSystemConfig d;
  EXPECT_EQ(d.m_strPrnTitle, CString("切土補強土工法"));
  // The same 2 that files before 800 are given.
  EXPECT_EQ(d.m_bCommonPrnFlag[4], 2);
  EXPECT_EQ(d.m_nPrnZai[1], -1);
  EXPECT_EQ(d.m_bSouMaxh, 1);
  EXPECT_EQ(d.m_stretchAngleHead, 90.0);
  EXPECT_EQ(d.m_ValidFAI, 4);
}

}  // namespace
