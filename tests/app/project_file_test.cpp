// The project file: its head and settings block byte by byte, read-write
// identity of the example project and of hand-built files of the current and
// older layouts, the head's notices, the method conversion, and damaged
// files refused with the project left as it was.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "app/project/project_header.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage_manage.h"
#include "tests/app/app_fixture.h"
#include "tests/app/project_bytes.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/case_records.h"

namespace {
using apptest::AppTest;
using oldblocks::I;
using projbytes::Config;
using projbytes::ConfigBlock;
using projbytes::Head;

class ProjectFileTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start();
  }
  // Puts the layout's defaults into the class-wide settings.
  static void DefaultStatics() {
    CSystemConfig defaults;
    defaults.SetStaticMember(false);
  }
};

TEST_F(ProjectFileTest, WrittenFileStartsWithTheHeadAndTheSettingsBlockOfTheLayout) {
  DefaultStatics();
  const std::string path = dir_.File("new.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
  const std::string bytes = plat::ReadFileBytes(path.c_str());
  // B9 04 00 00 is 1209; then the length byte 10 and "TALUSK_DOC", 13 and "Version 13.03".
  EXPECT_EQ(testutil::ToHex(bytes.substr(0, 29)),
            "B9 04 00 00 0A 54 41 4C 55 53 4B 5F 44 4F 43 0D 56 65 72 73 69 6F 6E 20 31 33 2E 30 33");
  const std::string expected = projbytes::WithNewCases(Head(1209) + ConfigBlock(Config()) + I(0), 1209);
  EXPECT_EQ(testutil::ToHex(bytes.substr(0, 800)), testutil::ToHex(expected.substr(0, 800)));
  EXPECT_TRUE(bytes == expected);
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
}

TEST_F(ProjectFileTest, ExampleProjectReadsWithoutMessageAndWritesBackIdentically) {
  const std::string bytes = plat::ReadFileBytes(apptest::ExampleProject().c_str());
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
  CCase* c = app_->GetCaseArray().GetCase(0);
  EXPECT_EQ(c->GetName(), CString("切土のり面 標準断面"));
  CRepEngine* e = c->GetStg1RepEng();
  EXPECT_GT(e->GetSerialSize(), 0);
  ASSERT_GE(e->GetSelectABC(0), 0);  // slip surface A registered
  const std::string again = ProjectBytes();
  ASSERT_EQ(again.size(), bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(again[i], bytes[i]) << "first difference at " << i << ": "
                                  << testutil::ToHex(bytes.substr(i < 40 ? 0 : i - 40, 80)) << " / "
                                  << testutil::ToHex(again.substr(i < 40 ? 0 : i - 40, 80));
  // Written to disk and read again: still the same bytes.
  const std::string copy = dir_.File("copy.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(copy.c_str()));
  EXPECT_TRUE(plat::ReadFileBytes(copy.c_str()) == bytes);
}

TEST_F(ProjectFileTest, HandBuiltCurrentFileSetsTheSettingsAndWritesBackIdentically) {
  const std::string bytes =
      projbytes::WithNewCases(Head(1209) + ConfigBlock(projbytes::Changed()) + projbytes::Kyoudo(), 1209);
  const std::string path = Write("hand.tl13", bytes);
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
  EXPECT_TRUE(ui_->Shown().empty()) << Texts();
  EXPECT_EQ(CStageManage::GetPrnForm(1, 20), 1);  // (1 + 20) % 2
  EXPECT_EQ(CStageManage::GetPrnForm(2, 20), 0);
  EXPECT_EQ(CStageManage::GetPrnZai(2), 7);
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("報告書"));
  EXPECT_EQ(CStageManage::GetCommonPrnFlag(4), 1);
  EXPECT_EQ(CCase::GetGammaW(), 9.81);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
  EXPECT_EQ(CSpSuberi::GetShowABC(), 0);
  EXPECT_EQ(CSliceList::GetRegDist(), 1.5);
  EXPECT_EQ(CHokyozai::IsShowNumber(), 0);
  ASSERT_EQ(app_->GetKyoudoArray().GetSize(), 2);
  EXPECT_EQ(app_->GetKyoudoArray().GetKyoudo(0)->GetBikou(), CString("備考"));
  EXPECT_EQ(app_->GetProjectPath(), CString(path.c_str()));
  EXPECT_EQ(g_bProjectModified, 0);
  EXPECT_TRUE(ProjectBytes() == bytes);
}

// The notices of the head, in the order they are tested.
TEST_F(ProjectFileTest, HeadNoticesByVersion) {
  struct Row {
    const char* magic;
    int version;
    bool accepted;
    const char* text;  // null: no message
    UINT icon;
  };
  const Row rows[] = {
      {"TALUSK_DOC", 1209, true, nullptr, 0},
      {"TALUSK_DOC", 1208, true, project::kOtherVersion, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1200, true, project::kOtherVersion, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1199, true, project::kVersion12Notice, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1150, true, project::kVersion12Notice, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1100, true, project::kVersion12Notice, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1000, true, project::kVersion11Notice, MB_ICONINFORMATION},
      {"TALUSK_DOC", 22, true, project::kVersion11Notice, MB_ICONINFORMATION},
      {"TALUSK_DOC", 1210, false, project::kTooNew, MB_ICONINFORMATION},
      {"TALUSK_DOC", 99999, false, project::kTooNew, MB_ICONINFORMATION},
      {"TALUSK_DOX", 1209, false, project::kCannotRead, 0},
      {"", 1300, false, project::kCannotRead, 0},
  };
  for (const Row& r : rows) {
    ui_->ClearShown();
    EXPECT_EQ(CheckProjectHeader(r.magic, r.version), r.accepted) << r.version;
    if (!r.text) {
      EXPECT_TRUE(ui_->Shown().empty()) << r.version;
      continue;
    }
    ASSERT_EQ(ui_->Shown().size(), 1u) << r.version;
    EXPECT_EQ(ui_->Shown()[0].text, CString(r.text)) << r.version;
    EXPECT_EQ(ui_->Shown()[0].type & MB_ICONMASK, r.icon) << r.version;
  }
  // Exactly the texts of the notices (the long one starts and ends as given).
  const CString start11 = "KORVENTA Version11 以前のファイルを読み込もうとしています。\n";
  EXPECT_EQ(CString(project::kVersion11Notice).Left(start11.GetLength()), start11);
  const CString end12 = "条件から検\n　討規格を再設定する必要があります。";
  EXPECT_EQ(CString(project::kVersion12Notice).Right(end12.GetLength()), end12);
}

TEST_F(ProjectFileTest, RefusedHeadsLeaveTheProjectAsItWas) {
  app_->GetCaseArray().GetCase(3)->SetName("前のケース");
  const std::string before = ProjectBytes();
  const std::string body = ConfigBlock(Config()) + I(0);
  const std::string newer =
      Write("newer.tl13", projbytes::WithNewCases(I(1210) + projbytes::kMagic + projbytes::kVersionText + body, 1209));
  const std::string foreign =
      Write("foreign.tl13", projbytes::WithNewCases(I(1209) + oldblocks::Str({3, 'A', 'B', 'C'}) + body, 1209));
  for (const std::string& path : {newer, foreign}) {
    ui_->ClearShown();
    EXPECT_FALSE(app_->ReadProjectFile(path.c_str()));
    EXPECT_EQ(ui_->Shown().size(), 1u);
    EXPECT_TRUE(ProjectBytes() == before);
    EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
    EXPECT_EQ(_talGetDocVer(), 1209);
  }
}

// Cases 2 and 5 with the method no longer offered come back as method 0,
// with one notice each.
TEST_F(ProjectFileTest, SeracCasesAreConvertedWithOneNoticeEach) {
  app_->GetCaseArray().GetCase(2)->SetKohoType(3);
  app_->GetCaseArray().GetCase(5)->SetKohoType(3);
  app_->GetCaseArray().GetCase(6)->SetKohoType(4);
  const std::string path = dir_.File("serac.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
  app_->OnNewProject();
  ui_->ClearShown();
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
  ASSERT_EQ(ui_->Shown().size(), 2u) << Texts();
  for (const auto& m : ui_->Shown()) EXPECT_EQ(m.text, CString(project::kSeracConverted));
  EXPECT_EQ(app_->GetCaseArray().GetCase(2)->GetKohoType(), 0);
  EXPECT_EQ(app_->GetCaseArray().GetCase(5)->GetKohoType(), 0);
  EXPECT_EQ(app_->GetCaseArray().GetCase(6)->GetKohoType(), 4);
}

// Version 756: the settings block of its time (20 print items, no digits of
// Kh, common flag 4 forced to 2) and the case records of 740-999.
TEST_F(ProjectFileTest, Version756FileReadsWithItsGates) {
  Config c = projbytes::Changed();
  const std::string path =
      Write("old.tl10", Head(756) + ConfigBlock(c, 756) + projbytes::Kyoudo() + projbytes::OldCases(756, "K", 3));
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str()));
  ASSERT_GE(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString(project::kVersion11Notice));
  EXPECT_EQ(_talGetDocVer(), 756);
  EXPECT_EQ(app_->GetCaseArray().GetCase(7)->GetName(), CString("K7"));
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 3);
  EXPECT_EQ(CStageManage::GetPrnForm(0, 19), 1);  // (0 + 19) % 2
  EXPECT_EQ(CStageManage::GetPrnForm(0, 20), 0);  // not in the file: the default
  EXPECT_EQ(CStageManage::GetCommonPrnFlag(4), 2);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
  EXPECT_EQ(CUnitFilter::m_ValidMesh, 1);
  EXPECT_EQ(app_->GetKyoudoArray().GetSize(), 2);
}

// The older layout (below 743): print settings, the five static blocks,
// the strengths and the case records of 700-739.
TEST_F(ProjectFileTest, Version700FileOfTheOlderLayout) {
  std::string s = Head(700);
  for (int i = 0; i < 100; ++i) s += I(i % 3 == 0 ? 1 : 0);
  s += I(1) + I(4) + I(0) + I(2);  // pairs 0 and 1
  s += projbytes::kOtherTitle;
  s += I(0) + I(1) + I(0) + I(1) + oldblocks::D(9.8);                        // the case class's block
  for (int v : {1, 1, 2, -1, 3, 1, 2, 4, 2, 0, 1}) s += I(v);                // units: mesh, no Kh
  s += I(-1) + I(-1) + I(-1) + I(-1) + oldblocks::D(0) + oldblocks::D(90) + I(1);  // slip surfaces
  s += oldblocks::D(2.5) + I(1) + I(1);                                      // slices, members
  s += projbytes::Kyoudo() + projbytes::OldCases(700, "J", 1);
  CStageManage::SetPrnSiteiZai(2, 1);
  CStageManage::SetPrnZai(2, 9);
  const std::string path = Write("old.tl7", s);
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str())) << Texts();
  EXPECT_EQ(app_->GetCaseArray().GetCase(9)->GetName(), CString("J9"));
  EXPECT_EQ(CStageManage::GetPrnForm(1, 1), 1);  // word 22: 21 % 3 == 0
  EXPECT_EQ(CStageManage::GetPrnZai(1), 2);
  EXPECT_EQ(CStageManage::GetPrnZai(2), 9);  // pair 2 is not in the file: kept
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("報告書"));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CStageManage::GetCommonPrnFlag(i), i == 4 ? 2 : 0);
  EXPECT_EQ(CCase::GetGammaW(), 9.8);
  EXPECT_EQ(CUnitFilter::m_ValidKh, 3);
  EXPECT_EQ(CSliceList::GetRegDist(), 2.5);
}

// Below 412 the member-row pairs are reset; below 660 the title is the default.
TEST_F(ProjectFileTest, Version350FileWithoutPrintSettings) {
  std::string s = Head(350);
  s += I(0) + I(0) + I(0) + I(1) + oldblocks::D(10);
  for (int v : {1, 1, 2, -1, 3, 1, 2, 4, 2, 0, 0}) s += I(v);
  s += I(-1) + I(-1) + I(-1) + I(-1) + oldblocks::D(0) + oldblocks::D(90) + I(1);
  s += oldblocks::D(2) + I(1) + I(1);
  s += I(0);  // no specified strengths
  {
    testutil::DocVersion v(350);
    for (int i = 0; i < 10; ++i)
      s += caserec::Record6(350, caserec::Ascii("K" + std::to_string(i)), caserec::OldStg2("SPソイルネイル", 0));
  }
  CStageManage::SetPrnTitle("前");
  CStageManage::SetPrnZai(1, 5);
  const std::string path = Write("old.tlw", s);
  ASSERT_TRUE(app_->ReadProjectFile(path.c_str())) << Texts();
  EXPECT_EQ(app_->GetCaseArray().GetCase(4)->GetName(), CString("K4"));
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("切土補強土工法"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CStageManage::GetPrnSiteiZai(i), 0);
    EXPECT_EQ(CStageManage::GetPrnZai(i), -1);
  }
}

// Cut points of the example file: every one in the head, the settings
// block and the first records, every one around each case start of the case
// table, and about 1,500 evenly spread beyond, an odd stride so that they
// fall on every field width (a read of the whole 3.5 MB example takes about
// a second under the sanitizers). Each gives the message and leaves the
// project as it was; the whole project is compared at every 7th.
std::vector<size_t> CutPoints(const std::string& bytes) {
  std::vector<size_t> cuts;
  for (size_t i = 0; i < std::min<size_t>(1024, bytes.size()); ++i) cuts.push_back(i);
  // The table of case starts: ten positions after the active slot, found
  // from the first case start, which follows the table itself.
  const size_t head = Head(1209).size() + ConfigBlock(Config()).size();
  for (size_t at = head; at + 44 <= bytes.size() && at < 2048; ++at) {
    std::int32_t first = 0;
    std::memcpy(&first, bytes.data() + at, 4);
    if (first != static_cast<std::int32_t>(at + 40)) continue;
    for (int k = 0; k < 10; ++k) {
      std::int32_t start = 0;
      std::memcpy(&start, bytes.data() + at + 4 * k, 4);
      for (int d = -8; d <= 8; ++d)
        if (start + d > 1024 && start + d < static_cast<std::int32_t>(bytes.size())) cuts.push_back(start + d);
    }
    break;
  }
  const size_t stride = std::max<size_t>(499, (bytes.size() / 1500) | 1);
  for (size_t i = 1024; i < bytes.size(); i += stride) cuts.push_back(i);
  cuts.push_back(bytes.size() - 1);
  return cuts;
}

class TruncationTest : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(TruncationTest, CutExampleIsRefused) {
  constexpr int kSlices = 8;
  app_->GetCaseArray().GetCase(1)->SetName("残るケース");
  const std::string before = ProjectBytes();
  const std::string bytes = plat::ReadFileBytes(apptest::ExampleProject().c_str());
  const std::vector<size_t> cuts = CutPoints(bytes);
  ASSERT_GT(cuts.size(), 1024u + 10 * 17);  // the case starts were found
  const std::string path = dir_.File("cut.tl13");
  // The slice's cut points from the longest to the shortest: the example is
  // written once, plainly (without the safe save's flush to disk), and each
  // cut shortens the same file, so that no cut writes its bytes again.
  std::vector<size_t> slice;
  for (size_t n = static_cast<size_t>(GetParam()); n < cuts.size(); n += kSlices) slice.push_back(n);
  std::stable_sort(slice.begin(), slice.end(), [&cuts](size_t a, size_t b) { return cuts[a] > cuts[b]; });
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
  }
  for (const size_t n : slice) {
    const size_t cut = cuts[n];
    std::error_code cutError;
    std::filesystem::resize_file(path, cut, cutError);
    ASSERT_FALSE(cutError) << cut << ": " << cutError.message();
    ASSERT_EQ(std::filesystem::file_size(path), cut);
    ui_->ClearShown();
    ASSERT_FALSE(app_->ReadProjectFile(path.c_str())) << cut;
    ASSERT_EQ(ui_->Shown().size(), 1u) << cut;
    ASSERT_EQ(ui_->Shown()[0].text, CString(project::kCannotRead)) << cut;
    if (n % 7 == 0) {
      ASSERT_TRUE(ProjectBytes() == before) << cut;
    }
  }
  EXPECT_TRUE(ProjectBytes() == before);
  EXPECT_EQ(g_strProjectPath, CString(kUntitledProject));
  EXPECT_EQ(_talGetDocVer(), 1209);
}

INSTANTIATE_TEST_SUITE_P(Slices, TruncationTest, ::testing::Range(0, 8));

TEST_F(ProjectFileTest, ForeignAndHostileFilesAreRefused) {
  app_->GetCaseArray().GetCase(1)->SetName("残るケース");
  const std::string before = ProjectBytes();
  const std::string whole = projbytes::WithNewCases(Head(1209) + ConfigBlock(Config()) + I(0), 1209);
  const std::string cases = whole.substr(Head(1209).size() + ConfigBlock(Config()).size() + 4);
  const struct {
    const char* what;
    std::string bytes;
  } files[] = {
      {"text file", "これはテキストファイルです。\r\n二行目\r\n"},
      {"empty", ""},
      {"strength count 2^31-1", Head(1209) + ConfigBlock(Config()) + I(0x7FFFFFFF) + cases},
      {"negative strength count", Head(1209) + ConfigBlock(Config()) + I(-5) + cases},
      {"title of 4 GB", Head(1209) + ConfigBlock(Config()).substr(0, 105 * 4 + 24) + testutil::Hex("FF FF FF FF FF FF FF")},
      {"magic of 65533 bytes", I(1209) + testutil::Hex("FF FD FF") + std::string(100, 'x')},
      {"case block cut off", whole.substr(0, whole.size() - cases.size() / 2)},
  };
  for (const auto& f : files) {
    const std::string path = Write("hostile.tl13", f.bytes);
    ui_->ClearShown();
    EXPECT_FALSE(app_->ReadProjectFile(path.c_str())) << f.what;
    ASSERT_EQ(ui_->Shown().size(), 1u) << f.what;
    EXPECT_EQ(ui_->Shown()[0].text, CString(project::kCannotRead)) << f.what;
    EXPECT_TRUE(ProjectBytes() == before) << f.what;
  }
  ui_->ClearShown();
  EXPECT_FALSE(app_->ReadProjectFile(dir_.File("missing.tl13").c_str()));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, CString(project::kCannotRead));
}

// A settings block refused after the head was accepted puts back the
// class-wide settings that the read had already taken over.
TEST_F(ProjectFileTest, DamagedCasesPutTheSettingsBack) {
  CStageManage::SetPrnTitle("元の表題");
  CCase::SetGammaW(9.5);
  const std::string whole =
      projbytes::WithNewCases(Head(1209) + ConfigBlock(projbytes::Changed()) + projbytes::Kyoudo(), 1209);
  const std::string path = Write("bad.tl13", whole.substr(0, whole.size() - 1));
  EXPECT_FALSE(app_->ReadProjectFile(path.c_str()));
  EXPECT_EQ(CStageManage::GetPrnTitle(), CString("元の表題"));
  EXPECT_EQ(CCase::GetGammaW(), 9.5);
  EXPECT_EQ(app_->GetKyoudoArray().GetSize(), 0);
}

TEST_F(ProjectFileTest, FailedWriteKeepsTheProjectUnsavedAndTheOldFile) {
  const std::string path = dir_.File("kept.tl13");
  ASSERT_TRUE(app_->WriteProjectFile(path.c_str()));
  const std::string old = plat::ReadFileBytes(path.c_str());
  app_->SetProjectModified(1);
  ui_->ClearShown();
  const std::string nowhere = dir_.File("no-such-folder/new.tl13");
  EXPECT_FALSE(app_->WriteProjectFile(nowhere.c_str()));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text.Find(("ファイル " + nowhere + " を保存できませんでした。\n").c_str()), 0);
  EXPECT_EQ(g_bProjectModified, 1);
  EXPECT_EQ(app_->GetProjectPath(), CString(path.c_str()));
  EXPECT_TRUE(plat::ReadFileBytes(path.c_str()) == old);
  // No temporary file is left beside the target.
  EXPECT_EQ(dir_.Entries().size(), 2u);  // kept.tl13 and settings.ini
}

}  // namespace

namespace {
// The stored stability conditions of a case's stage-1 record, in the
// layout's order: model, quake, Kh, formula, pore pressure, repeat, repeat
// shape, back-analysis kind and case, Fs0, input and kind of the analysis,
// strength kind, the repeated C-φ, the two fixed C-φ, then per load case
// (normal, earthquake, temporary) Fsp, nine results and three pairs of the
// registered surfaces' Fs and Pr.
struct Stage1Record {
  std::string head;  // model to the fixed C-φ
  size_t kh = 8;     // offsets from the record's start
  size_t fsp[3] = {0, 0, 0};
};

Stage1Record Stage1RecordOf(CStg1Engine& e) {
  using oldblocks::D;
  Stage1Record r;
  r.head = I(e.Model) + I(e.Quake) + D(e.Kh) + I(e.KeisanSiki) + I(e.Suiatu1) + I(e.Repeat) + I(e.RepeatStyle) +
           I(e.GyakuType) + I(e.GyakuNQK) + D(e.SiteiFs0) + I(e.InpKaiseki) + I(e.TypeKaiseki) + I(e.RepKyoudo) +
           D(e.RepCF.C) + D(e.RepCF.Fai) + D(e.FixCF[0].C) + D(e.FixCF[0].Fai) + D(e.FixCF[1].C) + D(e.FixCF[1].Fai);
  // Each load case: ten doubles, then three pairs of doubles.
  constexpr size_t kLoadCaseBytes = 10 * 8 + 3 * 2 * 8;
  for (size_t i = 0; i < 3; ++i) r.fsp[i] = r.head.size() + i * kLoadCaseBytes;
  return r;
}
}  // namespace

// The example with a stored planned safety factor or Kh no dialog allows
// (an infinity, NaN, 1e308, out of the range, as a damaged file or an earlier
// program holds it): read without a message, the value as no value and the
// other planned safety factors as stored; the values at the ends of the
// range, a bound by a rounding's error (1.0000000000000002) and no value are
// read as they are meant. The offsets come from the layout of the active
// case's stage-1 record, found in the file by its leading fields.
TEST_F(ProjectFileTest, StoredConditionsOutsideTheirRangeAreReadAsNoValue) {
  const std::string example = plat::ReadFileBytes(apptest::ExampleProject().c_str());
  ASSERT_TRUE(app_->ReadProjectFile(apptest::ExampleProject().c_str()));
  const int activeId = app_->GetCaseArray().GetActiveCaseId();
  CCase* active = app_->GetCaseArray().GetActiveCasePtr();
  ASSERT_NE(active, nullptr);
  const Stage1Record rec = Stage1RecordOf(*active->GetStg1EnginePtr());
  const size_t at = example.find(rec.head);
  ASSERT_NE(at, std::string::npos) << "the stage-1 record was not found";
  // The bytes where the layout says the values are hold the case's values.
  const double fsp[3] = {active->GetPFs(0), active->GetPFs(1), active->GetPFs(2)};
  const double kh = active->GetKh();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(example.substr(at + rec.fsp[i], 8), oldblocks::D(fsp[i])) << i;
  ASSERT_GT(fsp[0], 1.0);  // a real Fsp: the Pr of the example come from it

  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A value read as no value is told, under the case and the dialog that
  // sets it; the results worked with it (those of a load case the case
  // examines) are cleared, and the message says so under the case. A Kh or
  // an Fsp stored blank beside results worked with a value is told and its
  // results cleared the same way: Kh those of stage 1 on, with the
  // earthquake examined; the normal Fsp the arrangements of stage 2 on.
  ASSERT_EQ(active->IsEmptyResult(1), 0);
  ASSERT_EQ(active->IsEmptyResult(2), 0);
  const bool quake = active->IsQuake() && !active->IsKasetu();
  const std::string caseName = active->GetName().GetString();
  const struct {
    const char* what;
    size_t offset;
    double value, read;
    const char* told;  // the condition named, "" for none
    bool blank;        // told as stored blank
    int cleared;       // the first stage cleared, 0 for none
  } cases[] = {
      {"Fsp normal +inf", rec.fsp[0], inf, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp normal -inf", rec.fsp[0], -inf, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp normal NaN", rec.fsp[0], nan, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp normal 1e308", rec.fsp[0], 1e308, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp normal 99.001", rec.fsp[0], 99.001, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp normal -0.5", rec.fsp[0], -0.5, NO_VALUE, "常時 Fsp", false, 1},
      {"Fsp earthquake 100.5", rec.fsp[1], 100.5, NO_VALUE, "地震時 Fsp", false, quake ? 1 : 0},
      {"Fsp temporary NaN", rec.fsp[2], nan, NO_VALUE, "仮設 Fsp", false, active->IsKasetu() != 0 ? 1 : 0},
      {"Kh +inf", rec.kh, inf, NO_VALUE, "設計水平震度 Kh", false, quake ? 1 : 0},
      {"Kh 1.5", rec.kh, 1.5, NO_VALUE, "設計水平震度 Kh", false, quake ? 1 : 0},
      {"Kh 1.0000000000000002", rec.kh, 1.0000000000000002, 1.0, "", false, 0},
      {"Fsp normal 99", rec.fsp[0], 99.0, 99.0, "", false, 0},
      {"Fsp normal 0", rec.fsp[0], 0.0, 0.0, "", false, 0},
      {"Fsp normal stored blank", rec.fsp[0], NO_VALUE, NO_VALUE, "常時 Fsp", true, 2},
      {"Kh stored blank", rec.kh, NO_VALUE, NO_VALUE, quake ? "設計水平震度 Kh" : "", true, quake ? 1 : 0},
      {"Kh 1", rec.kh, 1.0, 1.0, "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = example;
    bytes.replace(at + c.offset, 8, oldblocks::D(c.value));
    const std::string file = Write("patched.tl13", bytes);
    ui_->ClearShown();
    bool read = false;
    ASSERT_NO_THROW(read = app_->ReadProjectFile(file.c_str()));
    ASSERT_TRUE(read);
    const std::string head =
        c.blank ? "次の条件は未設定のまま計算結果が保存されていました。" : "次の条件は範囲外の値のため未設定にしました。";
    const std::string told =
        *c.told ? head + "\n\n" + caseName + "\n　[安定計算の条件設定] " + c.told +
                      (c.cleared ? "\n　これらの値で計算された結果はクリアしました。\n\n条件を設定して再計算してください。|"
                                 : "\n\n条件を設定してから計算してください。|")
                : "";
    EXPECT_EQ(Texts(), told);
    CCase* back = app_->GetCaseArray().GetCase(activeId);
    EXPECT_EQ(back->IsEmptyResult(1) != 0, c.cleared == 1);
    EXPECT_EQ(back->IsEmptyResult(2) != 0, c.cleared != 0);
    // A project whose results went on opening differs from its file.
    EXPECT_EQ(g_bProjectModified, c.cleared != 0 ? 1 : 0);
    EXPECT_EQ(back->GetKh(), c.offset == rec.kh ? c.read : kh);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back->GetPFs(i), c.offset == rec.fsp[i] ? c.read : fsp[i]) << i;
  }
}
