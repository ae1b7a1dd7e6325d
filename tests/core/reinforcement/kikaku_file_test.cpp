// The member-spec file: its bytes in the current and older versions, refused
// and damaged files, writing, the factory catalogue and the catalogue at start.
#include <gtest/gtest.h>

#include <string>

#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_version.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_files.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace hktest;
using namespace kkkfile;

namespace {

const char* const kNotSupported = "この補強材の規格ファイルは[KORVENTA Version11]に対応していません。";
const char* const kOld = "この補強材の規格ファイルは古いバージョンで作成されたものです。";
const char* const kFactoryMissing = "補強材の規格ファイル(初期化用) が読み込めませんでした。";

// Keeps the spec-file version number of the process for the test.
class KikakuVersion {
 public:
  // Reading a catalogue sets this process-wide number. Restoring it in the destructor also works
  // when an ASSERT leaves the test function early.
  KikakuVersion() : saved_(_talGetKikakuVer()) {}
  ~KikakuVersion() { _talSetKikakuVer(saved_); }

 private:
  int saved_;
};

// The catalogue the current file above holds.
void FillSmall(CKikaku& c) {
  // These fields must stay in step with CurrentFile(): the first test compares the written bytes
  // with it, and others use IsSame against this catalogue to tell whether that file was read.
  // Neighbouring numbers differ, so swapped fields would show.
  c.m_strSetumei = "d";
  auto* z = new CKikakuZai;
  z->m_strName = "M";
  z->m_dSigmaSa[0] = 1;
  z->m_dSigmaSa[1] = 2;
  z->m_dSigmaSa[2] = 3;
  z->m_dTauSa[0] = 4;
  z->m_dTauSa[1] = 5;
  z->m_dTauSa[2] = 6;
  z->m_dFushokuSiro = 0.5;
  z->m_nUseFushoku = 0;
  z->m_strBikou = "r";
  // The last of the fifteen flags, so a reader or writer that stops one short is caught.
  z->m_nKoho[14] = 1;
  auto* k = new CKikakuKei;
  k->m_strName = "S";
  k->m_dW = 1;
  k->m_dD = 2;
  k->m_dAs = 3;
  k->m_dDFushoku = 4;
  k->m_dAsFushoku = 5;
  k->m_dSakkou = 65;
  k->m_TankaKouzai.KouzaiType = 1;
  z->Add(k);
  z->m_nKeiCount = 1;
  cattest::AddSyu(c, cattest::NewSyu("K", {z}));
}

// The catalogue as comparable text: its fields and its file bytes.
std::string State(CKikaku& c) {
  CMemFile f;
  {
    // The inner block ends the archive before GetBytes is called, so nothing it still buffers is
    // missing from the text.
    CArchive ar(&f, CArchive::store);
    c.Serializekkk(ar);
  }
  // The file bytes do not carry the path, so name and path are put in front; otherwise a change to
  // them in a refused read would go unseen.
  return c.m_strFileName.str() + "|" + c.m_strFilePath.str() + "|" + ToHex(f.GetBytes());
}

// A catalogue that differs from every file of these tests.
void FillOther(CKikaku& c) {
  c.m_strFileName = "held.kkk";
  c.m_strFilePath = "/held/held.kkk";
  c.m_strSetumei = "held";
  cattest::AddSyu(c, cattest::NewSyu("H", {cattest::NewZai("HZ", {"H0"})}));
}

int LoadBytes(CKikaku& c, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  // Gives 1 when read and 0 when refused; a stream that ends too soon may instead throw
  // CArchiveException, which callers with cut bytes must catch.
  return c.Serializekkk(ar);
}

}  // namespace

TEST(KikakuFile, CurrentFileIsWrittenAndReadByteForByte) {
  plat::ScopedHeadlessUi ui;
  KikakuVersion kv;
  testutil::ScratchDir dir;
  CKikaku c;
  FillSmall(c);
  c.m_strFilePath = dir.File("spec.kkk");
  ASSERT_EQ(c.WriteKikaku(), 1);
  EXPECT_EQ(ToHex(plat::ReadFileBytes(dir.File("spec.kkk"))), ToHex(CurrentFile()));
  EXPECT_EQ(dir.Entries().size(), 1u);  // no temporary file left

  // Set to 0 so that the 106 checked below must come from reading the file.
  _talSetKikakuVer(0);
  CKikaku back;
  back.m_strFilePath = dir.File("spec.kkk");
  ASSERT_EQ(back.ReadKikaku(), 1);
  EXPECT_EQ(back.IsSame(&c), 1);
  EXPECT_EQ(back.m_strFileName, CString("spec.kkk"));
  EXPECT_EQ(back.m_nSyuCount, 1);
  const CKikakuZai* z = back.GetAt(0)->GetAt(0);
  EXPECT_EQ(z->m_nKoho[14], 1);
  EXPECT_EQ(z->GetPtrFromID(0)->GetKouzaiType(), 1);
  EXPECT_EQ(_talGetKikakuVer(), 106);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(KikakuFile, OlderVersionsReadTheirMethodFlagsAfterANotice) {
  KikakuVersion kv;
  struct Case {
    int version;
    int flags;   // method flags in the file
    bool extra;  // one more int after them
  };
  // Version 104 has as many flags as 105 but one more int after them; if it were not skipped, the
  // size list behind it would be read four bytes off. Versions 60 and 100 share the nine-flag
  // layout.
  const Case cases[] = {{105, 14, false}, {104, 14, true}, {103, 12, false}, {102, 11, false},
                        {101, 10, false}, {100, 9, false},  {60, 9, false}};
  for (const Case& t : cases) {
    plat::ScopedHeadlessUi ui;
    const std::string flags = Rep("01000000", t.flags) + (t.extra ? "07000000" : "");
    CKikaku c;
    ASSERT_EQ(LoadBytes(c, File(t.version, Material(flags))), 1) << t.version;
    const CKikakuZai* z = c.GetAt(0)->GetAt(0);
    // Flags the version did not have must be 0: for 102 the file holds eleven, so 0 to 10 read 1
    // and 11 to 14 read 0.
    for (int i = 0; i < CKikakuZai::kKohoCount; ++i)
      EXPECT_EQ(z->m_nKoho[i], i < t.flags ? 1 : 0) << t.version << " flag " << i;
    // The size after the flags is read in its place.
    ASSERT_EQ(z->GetSize(), 1) << t.version;
    EXPECT_EQ(z->GetAt(0)->m_strName, CString("S")) << t.version;
    EXPECT_EQ(z->GetAt(0)->GetKouzaiType(), 1) << t.version;
    EXPECT_EQ(_talGetKikakuVer(), t.version);
    ASSERT_EQ(ui->Shown().size(), 1u) << t.version;
    EXPECT_EQ(ui->Shown()[0].text, CString(kOld));
    EXPECT_EQ(ui->Shown()[0].type, static_cast<UINT>(MB_OK));
  }
  // With a file name the notice asks to review that file.
  plat::ScopedHeadlessUi ui;
  CKikaku named;
  named.m_strFileName = "古い.kkk";
  ASSERT_EQ(LoadBytes(named, File(105, Material(Rep("00000000", 14)))), 1);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kOld) + "\n補強材の規格ファイル '古い.kkk' を見直してください。");
}

TEST(KikakuFile, NewerOrForeignFilesAreRefusedAndChangeNothing) {
  KikakuVersion kv;
  // 77 is the version of no file here, so finding it again shows that a refused file did not set
  // the number.
  _talSetKikakuVer(77);
  // The version is 106 (6A), the current one, so the refusal here rests on the leading text alone;
  // the 107 file is its counterpart, with the right text and too high a version. The empty string
  // must give the same message, not an exception.
  const std::string foreign = H({S("KORVENTA_PARTS_FILE_TAVIR_DEVELOPMENT_CORP"), "6A000000"});
  for (const std::string& bytes : {File(107, Material(Rep("00000000", 15))), foreign, std::string()}) {
    plat::ScopedHeadlessUi ui;
    CKikaku c;
    FillOther(c);
    const std::string before = State(c);
    EXPECT_EQ(LoadBytes(c, bytes), 0);
    EXPECT_EQ(State(c), before);
    EXPECT_EQ(_talGetKikakuVer(), 77);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kNotSupported));
  }
}

TEST(KikakuFile, EveryTruncationIsRefusedWithoutAChange) {
  KikakuVersion kv;
  _talSetKikakuVer(77);
  const std::string& bytes = CurrentFile();
  for (size_t n = 0; n < bytes.size(); ++n) {
    plat::ScopedHeadlessUi ui;
    CKikaku c;
    FillOther(c);
    const std::string before = State(c);
    // A cut file may end in a return of 0 or in CArchiveException. Either is accepted; what counts
    // is that catalogue and version number are untouched, so a load has to be complete before it
    // is taken over.
    try {
      EXPECT_EQ(LoadBytes(c, bytes.substr(0, n)), 0) << n;
    } catch (const CArchiveException&) {
    }
    EXPECT_EQ(State(c), before) << "changed by a prefix of " << n << " bytes";
    EXPECT_EQ(_talGetKikakuVer(), 77) << n;
  }
}

TEST(KikakuFile, DamagedFilesAreReportedAndTheCatalogueKept) {
  KikakuVersion kv;
  testutil::ScratchDir dir;
  const std::string head = H({kMagic, "6A000000", S("d")});
  const std::string kind = H({"01000000", S("K")});
  const std::string material = H({S("M"), Rep(kD1, 7), "00000000", S("r"), Rep("00000000", 15)});
  // Counts are little-endian ints: FFFFFF7F is 2147483647 and FFFFFFFF is -1. A reader that took
  // them at their word would loop or reserve memory far beyond the file.
  const std::string cases[] = {
      head + H({"FFFFFF7F"}),                                  // kinds beyond the file
      head + H({"FFFFFFFF"}),                                  // a negative count
      head + H({"01000000", "FFFFFF7F", S("K")}),              // materials beyond the file
      head + H({"01000000"}) + kind + H({"FFFFFF7F"}) + material,  // sizes beyond the file
      CurrentFile().substr(0, CurrentFile().size() - 1),       // the last byte missing
  };
  for (const std::string& bytes : cases) {
    plat::ScopedHeadlessUi ui;
    plat::WriteFileBytes(dir.File("bad.kkk"), bytes);
    CKikaku c;
    FillOther(c);
    c.m_strFilePath = dir.File("bad.kkk");
    const std::string before = State(c);
    // Unlike Serializekkk, which can throw on cut bytes, ReadKikaku turns the failure into 0 and
    // one message. That message names the file from the path, bad.kkk, not the held.kkk of the
    // catalogue.
    EXPECT_EQ(c.ReadKikaku(), 0);
    EXPECT_EQ(State(c), before);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString("補強材の規格ファイル bad.kkk は壊れているため読み込めませんでした。"));
  }
}

TEST(KikakuFile, ReadingNamesTheFileExceptTheFactoryOne) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "sys");
  std::filesystem::create_directories(dir.Path() / "user");
  const CString sys = CString(dir.File("sys")) + "/";
  plat::WriteFileBytes(CKikaku::FactoryPath(sys), CurrentFile());
  plat::WriteFileBytes(dir.File("user/mine.kkk"), CurrentFile());
  plat::WriteFileBytes(dir.File("user/tlDefZai.rdf"), CurrentFile());

  // An empty path reads the factory file and keeps its full path; the name
  // stays.
  CKikaku c;
  c.m_strFileName = "kept";
  ASSERT_EQ(c.ReadKikaku(sys), 1);
  EXPECT_EQ(c.m_strFilePath, CKikaku::FactoryPath(sys));
  EXPECT_EQ(c.m_strFileName, CString("kept"));
  // A file of the factory name elsewhere: the name is not taken, the path is.
  c.m_strFilePath = dir.File("user/tlDefZai.rdf");
  ASSERT_EQ(c.ReadKikaku(sys), 1);
  EXPECT_EQ(c.m_strFileName, CString("kept"));
  EXPECT_EQ(c.m_strFilePath, CString(dir.File("user/tlDefZai.rdf")));
  // Any other file names the catalogue; a relative path becomes a full one.
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path() / "user");
  c.m_strFilePath = "./mine.kkk";
  // The result is kept and checked after the working folder is set back; an ASSERT at this point
  // could leave the whole process in the scratch folder for later tests.
  const int read = c.ReadKikaku(sys);
  std::filesystem::current_path(cwd);
  ASSERT_EQ(read, 1);
  EXPECT_EQ(c.m_strFileName, CString("mine.kkk"));
  EXPECT_EQ(c.m_strFilePath, CString(dir.File("user/mine.kkk")));
  EXPECT_TRUE(ui->Shown().empty());

  // A file that cannot be opened is reported by the catalogue's file name.
  CKikaku missing;
  FillOther(missing);
  missing.m_strFilePath = dir.File("user/none.kkk");
  const std::string before = State(missing);
  EXPECT_EQ(missing.ReadKikaku(sys), 0);
  EXPECT_EQ(State(missing), before);
  ASSERT_EQ(ui->Shown().size(), 1u);
  // This message takes held.kkk from the catalogue, although the path ends in none.kkk; a damaged
  // file is reported by the name in its path instead.
  EXPECT_EQ(ui->Shown()[0].text, CString("補強材の規格ファイル held.kkk が読み込めませんでした。"));
}

TEST(KikakuFile, WritingWhereNoFileCanBeMadeTellsTheReasonAndLosesNothing) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  CKikaku c;
  FillSmall(c);
  // A folder that does not exist, and a folder standing where the file would.
  std::filesystem::create_directories(dir.Path() / "taken.kkk");
  for (const std::string& path : {dir.File("none/spec.kkk"), dir.File("taken.kkk")}) {
    ui->ClearShown();
    c.m_strFilePath = path;
    EXPECT_EQ(c.WriteKikaku(), 0) << path;
    ASSERT_EQ(ui->Shown().size(), 1u) << path;
    const CString text = ui->Shown()[0].text;
    // Find gives 0 when the text starts with this part. The reason after the line break comes from
    // the system and varies, so it is checked just for not being empty.
    EXPECT_EQ(text.Find(CString("補強材の規格ファイル ") + path + " を保存できませんでした。\n"), 0) << text.str();
    EXPECT_FALSE(text.Mid(text.Find("\n") + 1).IsEmpty()) << "the system's reason follows";
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "taken.kkk"));
  // The one entry is taken.kkk itself, so neither attempt left a file, and the missing folder was
  // not created.
  EXPECT_EQ(dir.Entries().size(), 1u);  // no temporary file left

  // Over an existing file the new one takes its place only when complete.
  plat::WriteFileBytes(dir.File("spec.kkk"), "old");
  c.m_strFilePath = dir.File("spec.kkk");
  EXPECT_EQ(c.WriteKikaku(), 1);
  EXPECT_EQ(plat::ReadFileBytes(dir.File("spec.kkk")), CurrentFile());
}

TEST(KikakuFile, FactoryCatalogueNamesNoFile) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  const CString sys = CString(dir.Path().string()) + "/";
  CKikaku c;
  FillOther(c);
  const std::string before = State(c);
  // No factory file exists yet, so Default reports that and keeps the held catalogue. Once the
  // file is there, the same call replaces the content and clears name and path, unlike ReadKikaku
  // with an empty path, which keeps the factory path.
  c.Default(sys);
  EXPECT_EQ(State(c), before);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kFactoryMissing));

  plat::WriteFileBytes(CKikaku::FactoryPath(sys), CurrentFile());
  c.Default(sys);
  EXPECT_EQ(c.m_strFileName, CString(""));
  EXPECT_EQ(c.m_strFilePath, CString(""));
  CKikaku small;
  FillSmall(small);
  EXPECT_EQ(c.IsSame(&small), 1);
  EXPECT_EQ(ui->Shown().size(), 1u);
}

TEST(KikakuFile, AtStartTheFactoryCatalogueStandsInForAMissingOrRefusedFile) {
  testutil::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "sys");
  const CString sys = CString(dir.File("sys")) + "/";
  const CString factory = CKikaku::FactoryPath(sys);
  plat::WriteFileBytes(factory, CurrentFile());
  // All fifteen flags are 1 here, while the factory file has just the last one set, so IsSame with
  // small tells which of the two was read.
  plat::WriteFileBytes(dir.File("mine.kkk"), File(106, Material(Rep("01000000", 15))));
  plat::WriteFileBytes(dir.File("tlDefZai.rdf"), File(106, Material(Rep("01000000", 15))));
  plat::WriteFileBytes(dir.File("newer.kkk"), File(107, Material(Rep("01000000", 15))));
  plat::WriteFileBytes(dir.File("damaged.kkk"), CurrentFile().substr(0, 100));
  CKikaku small;
  FillSmall(small);

  struct Case {
    std::string registered;
    const char* message;  // null: none
    bool factory;         // the factory catalogue was read
    const char* name;
    std::string path;
  };
  // An empty or missing registered file falls back silently, a refused or damaged one with its
  // message. The file with the factory's name is read as the user's own: its path is kept while
  // the name stays empty.
  const Case cases[] = {
      {"", nullptr, true, "", ""},
      {dir.File("gone.kkk"), nullptr, true, "", ""},
      {dir.File("mine.kkk"), nullptr, false, "mine.kkk", dir.File("mine.kkk")},
      {dir.File("tlDefZai.rdf"), nullptr, false, "", dir.File("tlDefZai.rdf")},
      {dir.File("newer.kkk"), kNotSupported, true, "", ""},
      {dir.File("damaged.kkk"), "補強材の規格ファイル damaged.kkk は壊れているため読み込めませんでした。", true, "", ""},
  };
  for (const Case& t : cases) {
    plat::ScopedHeadlessUi ui;
    CKikaku c;
    c.LoadAtStart(t.registered, sys);
    EXPECT_EQ(c.IsSame(&small), t.factory ? 1 : 0) << t.registered;
    EXPECT_EQ(c.GetSize(), 1) << t.registered;
    EXPECT_EQ(c.m_strFileName, CString(t.name)) << t.registered;
    EXPECT_EQ(c.m_strFilePath, CString(t.path)) << t.registered;
    ASSERT_EQ(ui->Shown().size(), t.message ? 1u : 0u) << t.registered;
    if (t.message) { EXPECT_EQ(ui->Shown()[0].text, CString(t.message)); }
  }

  // Without a factory catalogue the program starts with none, after saying so.
  plat::RemoveFile(factory);
  plat::ScopedHeadlessUi ui;
  CKikaku c;
  c.LoadAtStart(dir.File("gone.kkk"), sys);
  EXPECT_EQ(c.GetSize(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kFactoryMissing));
}

TEST(KikakuFile, EarlierFormAppendsKindsInTheirProjectLayout) {
  KikakuVersion kv;
  // The kinds in this form follow the project layout, which depends on the document version, so
  // 1209 is fixed for the test.
  testutil::DocVersion dv(1209);
  testutil::ScratchDir dir;
  // Magic, version, kind count, then one kind in the project layout of 1209
  // (no remarks, no method flags).
  const std::string kind =
      H({"01000000", S("P"), "01000000", S("Q"), Rep(kD1, 7), "00000000", S("R"), Rep(kD2, 6), NewSteelList()});
  plat::WriteFileBytes(dir.File("a7.kkk"), H({kMagic, "6A000000", "01000000"}) + kind);
  plat::WriteFileBytes(dir.File("b7.kkk"), H({kMagic, "69000000", "01000000"}) + kind);
  // c7 announces two kinds but holds one, so it runs out of bytes; b7 differs from a7 just in its
  // version, 105 (69) against 106 (6A).
  plat::WriteFileBytes(dir.File("c7.kkk"), H({kMagic, "6A000000", "02000000"}) + kind);

  plat::ScopedHeadlessUi ui;
  CKikaku c;
  FillOther(c);
  c.m_strFilePath = dir.File("a7.kkk");
  c.ReadKikaku7();
  ASSERT_EQ(c.GetSize(), 2);
  EXPECT_EQ(c.m_nSyuCount, 2);
  // The new kind was added behind H, and the description is still the held one: this reader
  // appends where Default replaces.
  EXPECT_EQ(c.GetAt(0)->m_strName, CString("H"));
  EXPECT_EQ(c.GetKouzaiType("P", "Q", "R"), 0);
  EXPECT_EQ(c.m_strSetumei, CString("held"));
  EXPECT_TRUE(ui->Shown().empty());

  // An older version is refused; a damaged file changes nothing; a missing
  // one says nothing.
  const std::string before = State(c);
  for (const char* name : {"b7.kkk", "c7.kkk", "none.kkk"}) {
    c.m_strFilePath = dir.File(name);
    c.ReadKikaku7();
    // The path is set back to a7 before comparing, since State includes it and the earlier state
    // was taken with that path.
    c.m_strFilePath = dir.File("a7.kkk");
    EXPECT_EQ(State(c), before) << name;
  }
  ASSERT_EQ(ui->Shown().size(), 2u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kNotSupported));
  EXPECT_EQ(ui->Shown()[1].text, CString("補強材の規格ファイル c7.kkk は壊れているため読み込めませんでした。"));
}

}  // namespace TALUSK_UNITY_ID
