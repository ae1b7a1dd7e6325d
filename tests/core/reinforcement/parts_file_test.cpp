// The special-parts file: its bytes in the current and older versions,
// refused and damaged files, writing, and the catalogue at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/reinforcement/parts_peculiar.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/catalogue_files.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace hktest;
using namespace patsfile;

namespace {

const char* const kNotSupported = "この特殊部品の規格ファイルは[KORVENTA Version11]に対応していません。";
const char* const kOld = "この特殊部品の規格ファイルは古いバージョンで作成されたものです。";

// Four small products: slot 0 with one standard size whose first record is
// set, slot 1 with one self-drilling size, slots 2 and 3 without sizes.
void FillSmall(CPartsPeculiar& c) {
  c.m_strSetumei = "d";
  const char* names[] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) {
    // A new catalogue already holds the built-in sizes. They go first, or the sizes added below
    // would join them.
    c.m_aZai[i].DeleteKeiData();
    c.m_aZai[i].InitData();
    c.m_aZai[i].m_nId = i;
    c.m_aZai[i].m_strName = names[i];
  }
  c.m_aZai[0].m_strMaker = "m";
  c.m_aZai[0].m_strFeature = "f";
  // Flags 0 and 14 are the two ends of the fifteen. The last one is the flag that older files
  // lack.
  c.m_aZai[0].m_nKoho[0] = 1;
  c.m_aZai[0].m_nKoho[14] = 1;
  auto* k = new CPartsPeculiarKei;
  k->m_dD = 2.0;
  k->m_TankaParts.Parts[0].SetData(1, "n", "s", "u", 5, "r");
  c.m_aZai[0].AddKei(0, k);
  auto* k1 = new CPartsPeculiarKei;
  k1->m_dD = 3.0;
  c.m_aZai[1].AddKei(1, k1);
  // The counts are set to agree with the lists just filled, which is also how a read leaves them.
  c.m_aZai[0].m_nKeiCount[0] = 1;
  c.m_aZai[1].m_nKeiCount[1] = 1;
}

// Name, path and the bytes the catalogue would write, joined into one string, so that two moments
// of the same catalogue can be compared in a single check.
std::string State(CPartsPeculiar& c) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    c.SerializePats(ar);
  }
  return c.m_strFileName.str() + "|" + c.m_strFilePath.str() + "|" + ToHex(f.GetBytes());
}

// Gives the result of SerializePats, 1 for a catalogue read and 0 for one refused. A damaged
// stream may instead throw CArchiveException, which is passed on to the caller.
int LoadBytes(CPartsPeculiar& c, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  return c.SerializePats(ar);
}

}  // namespace

TEST(PartsFile, CurrentFileIsWrittenAndReadByteForByte) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  CPartsPeculiar c;
  FillSmall(c);
  c.m_strFileName = "small.pats";
  c.m_strFilePath = dir.File("small.pats");
  ASSERT_EQ(c.WriteParts(), 1);
  EXPECT_EQ(ToHex(plat::ReadFileBytes(dir.File("small.pats"))), ToHex(CurrentFile()));
  // The written file is the sole entry, so a finished write leaves no helper file beside it.
  EXPECT_EQ(dir.Entries().size(), 1u);

  CPartsPeculiar back;
  // Only the path is given. ReadParts has to take the file name from it and replace the built-in
  // products held until then.
  back.m_strFilePath = dir.File("small.pats");
  ASSERT_EQ(back.ReadParts(), 1);
  EXPECT_EQ(back.IsSame(&c), 1);
  EXPECT_EQ(back.m_aZai[0].m_nKoho[14], 1);
  EXPECT_EQ(back.m_aZai[0].m_nKeiCount[0], 1);
  EXPECT_TRUE(ui->Shown().empty());

  // The built-in catalogue goes through a file unchanged, all flags included.
  CPartsPeculiar builtIn;
  // The built-in products have this flag off, so one is switched on to show that the last flag
  // survives the file as well.
  builtIn.m_aZai[2].m_nKoho[14] = 1;
  builtIn.m_strFileName = "b.pats";
  builtIn.m_strFilePath = dir.File("b.pats");
  ASSERT_EQ(builtIn.WriteParts(), 1);
  back.m_strFilePath = dir.File("b.pats");
  ASSERT_EQ(back.ReadParts(), 1);
  EXPECT_EQ(back.IsSame(&builtIn), 1);
}

TEST(PartsFile, OlderVersionsAfterANotice) {
  for (int version : {101, 100}) {
    plat::ScopedHeadlessUi ui;
    CPartsPeculiar c;
    // Set in one slot only, so that after the read a kept flag can be told from a flag forced to 0
    // or 1.
    c.m_aZai[1].m_nKoho[14] = 1;
    ASSERT_EQ(LoadBytes(c, OldFile(version)), 1) << version;
    EXPECT_EQ(c.m_strSetumei, CString("old"));
    for (int i = 0; i < 4; ++i) {
      const CPartsPeculiarZai& z = c.m_aZai[i];
      EXPECT_EQ(z.m_nId, i);
      for (int m = 0; m < 14; ++m) EXPECT_EQ(z.m_nKoho[m], 1) << version << " " << i << " " << m;
      // The flag the file lacks keeps the value it had.
      EXPECT_EQ(z.m_nKoho[14], i == 1 ? 1 : 0) << version << " " << i;
      // One size, not one more than the built-in ones: the read replaces the lists. Version 100
      // has a single list per product, version 101 adds the second, and the third stays empty in
      // both.
      EXPECT_EQ(z.GetSizeKei(0), 1);
      EXPECT_EQ(z.GetSizeKei(1), version >= 101 ? 1 : 0);
      EXPECT_EQ(z.GetSizeKei(2), 0);
      EXPECT_EQ(z.m_nKeiCount[1], version >= 101 ? 1 : 0);
    }
    EXPECT_EQ(c.m_aZai[0].GetKei(0, 0)->m_dD, 2.0);
    // An old file is accepted and reported once. Without a file name the notice is the bare
    // sentence; with one, as below, a second line names the file to look over.
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kOld));
  }
  plat::ScopedHeadlessUi ui;
  CPartsPeculiar named;
  named.m_strFileName = "古い.pats";
  ASSERT_EQ(LoadBytes(named, OldFile(101)), 1);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, CString(kOld) + "\n特殊部品の規格ファイル '古い.pats' を見直してください。");
}

TEST(PartsFile, NewerForeignAndDamagedFilesChangeNothing) {
  std::string newer = CurrentFile();
  // The version integer follows the magic text directly, so the length of the magic is the offset
  // of its lowest byte. The current value is 0x66, 102, and 0x67 makes it one newer.
  newer[Hex(kMagic).size()] = 0x67;  // version 103
  // The version number is the current one here, so the differing magic text alone must cause the
  // refusal.
  const std::string foreign = H({S("KORVENTA_KIKAKU_FILE_TAVIR_DEVELOPMENT_CORP"), "66000000"});
  for (const std::string& bytes : {newer, foreign}) {
    plat::ScopedHeadlessUi ui;
    CPartsPeculiar c;
    const std::string before = State(c);
    EXPECT_EQ(LoadBytes(c, bytes), 0);
    EXPECT_EQ(State(c), before);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kNotSupported));
  }

  // Every truncation, and counts beyond the file.
  const std::string head = H({kMagic, "66000000", S("d")});
  // Both records are complete apart from one count: 2147483647 sizes in the first list, then -1 in
  // the second.
  std::string hostile[] = {head + H({"FFFFFF7F 00000000 00000000 00000000", S("A"), "00 00", Rep("00000000", 15)}),
                           head + H({"00000000 FFFFFFFF 00000000 00000000", S("A"), "00 00", Rep("00000000", 15)})};
  // A refused read changes nothing, so one catalogue serves every case.
  plat::ScopedHeadlessUi ui;
  CPartsPeculiar c;
  c.m_strFileName = "held.pats";
  CPartsPeculiar reference;
  reference.Copy(&c);
  // Values of n below the file size cut the file after n bytes. The two values after that select
  // hostile[0] and hostile[1].
  for (size_t n = 0; n <= CurrentFile().size() + 1; ++n) {
    const std::string bytes = n < CurrentFile().size() ? CurrentFile().substr(0, n) : hostile[n - CurrentFile().size()];
    // A bad stream may be refused by a return of 0 or by an exception. Both are accepted here;
    // what counts is the comparison that follows.
    try {
      EXPECT_EQ(LoadBytes(c, bytes), 0) << n;
    } catch (const CArchiveException&) {
    }
    // Stops at the first change, because the same catalogue goes on to the next case and later
    // results would mean nothing.
    ASSERT_EQ(c.IsSame(&reference), 1) << "changed by case " << n;
  }
}

TEST(PartsFile, ReadingAndWritingReportWhatFails) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  plat::WriteFileBytes(dir.File("bad.pats"), CurrentFile().substr(0, 200));
  CPartsPeculiar c;
  c.m_strFileName = "held.pats";
  const std::string before = State(c);
  for (const char* name : {"none.pats", "bad.pats"}) {
    c.m_strFilePath = dir.File(name);
    EXPECT_EQ(c.ReadParts(), 0);
  }
  c.m_strFilePath = "";
  EXPECT_EQ(c.ReadParts(), 0);  // no path: nothing to open
  // The path is empty again, as it was when the first state was taken, so the two strings can be
  // compared whole.
  EXPECT_EQ(State(c), before);
  ASSERT_EQ(ui->Shown().size(), 3u);
  // A file that cannot be opened is reported under the name the catalogue holds, a damaged one
  // under the name from its path. An empty path gives the same message as a missing file.
  EXPECT_EQ(ui->Shown()[0].text, CString("特殊部品の規格ファイル held.pats が読み込めませんでした。"));
  EXPECT_EQ(ui->Shown()[1].text, CString("特殊部品の規格ファイル bad.pats は壊れているため読み込めませんでした。"));
  EXPECT_EQ(ui->Shown()[2].text, ui->Shown()[0].text);

  ui->ClearShown();
  c.m_strFilePath = dir.File("none/x.pats");
  EXPECT_EQ(c.WriteParts(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  // Only the beginning of the message is compared; the text after the line break is left open.
  EXPECT_EQ(ui->Shown()[0].text.Find(CString("特殊部品の規格ファイル ") + dir.File("none/x.pats") + " を保存できませんでした。\n"),
            0);
  // The factory file's name is not taken, its path is.
  std::filesystem::create_directories(dir.Path() / "sys");
  // Reading under this name leaves held.pats as the catalogue's name, whereas an ordinary file
  // would pass on its own.
  c.m_strFilePath = dir.File("sys/tlParts.pats");
  ASSERT_EQ(c.WriteParts(), 1);
  ASSERT_EQ(c.ReadParts(), 1);
  EXPECT_EQ(c.m_strFileName, CString("held.pats"));
  EXPECT_EQ(c.m_strFilePath, CString(dir.File("sys/tlParts.pats")));
}

TEST(PartsFile, AtStartAMissingOrRefusedFileLeavesTheBuiltInValues) {
  testutil::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "sys");
  const CString sys = CString(dir.File("sys")) + "/";
  plat::WriteFileBytes(dir.File("mine.pats"), CurrentFile());
  std::string newer = CurrentFile();
  newer[Hex(kMagic).size()] = 0x67;
  plat::WriteFileBytes(dir.File("newer.pats"), newer);
  plat::WriteFileBytes(dir.File("bad.pats"), CurrentFile().substr(0, 150));
  CPartsPeculiar small;
  FillSmall(small);
  const CPartsPeculiar builtIn;

  struct Case {
    std::string registered;
    bool factoryFile;     // the system folder holds tlParts.pats
    bool read;            // the small catalogue was read
    const char* message;  // null: none
    const char* name;
  };
  // With nothing registered, the factory file is read if present. A registered file that is
  // missing, too new or damaged leads to the built-in values even though the factory file exists,
  // and the missing one does so without a message. Name and path are kept only for a registered
  // file that was read and is not the factory file.
  const Case cases[] = {
      {"", false, false, nullptr, ""},
      {"", true, true, nullptr, ""},
      {dir.File("sys/tlParts.pats"), true, true, nullptr, ""},
      {dir.File("gone.pats"), true, false, nullptr, ""},
      {dir.File("mine.pats"), false, true, nullptr, "mine.pats"},
      {dir.File("newer.pats"), true, false, kNotSupported, ""},
      {dir.File("bad.pats"), true, false, "特殊部品の規格ファイル bad.pats は壊れているため読み込めませんでした。", ""},
  };
  for (const Case& t : cases) {
    // The factory file is written or removed for each case, so no case depends on what the one
    // before it left behind.
    if (t.factoryFile)
      plat::WriteFileBytes(CPartsPeculiar::FactoryPath(sys), CurrentFile());
    else
      plat::RemoveFile(CPartsPeculiar::FactoryPath(sys));
    plat::ScopedHeadlessUi ui;
    CPartsPeculiar c;
    c.LoadAtStart(t.registered, sys);
    EXPECT_EQ(c.m_strFileName, CString(t.name)) << t.registered;
    EXPECT_EQ(c.m_strFilePath, CString(*t.name ? t.registered : "")) << t.registered;
    // Name and path have been checked above and are cleared so that IsSame against the built-in
    // catalogue compares the contents alone.
    c.m_strFileName.Empty();
    c.m_strFilePath.Empty();
    if (t.read) {
      EXPECT_EQ(c.m_strSetumei, CString("d")) << t.registered;
      EXPECT_EQ(c.m_aZai[0].IsSame(&small.m_aZai[0]), 1) << t.registered;
    } else {
      EXPECT_EQ(c.IsSame(&builtIn), 1) << t.registered;
    }
    ASSERT_EQ(ui->Shown().size(), t.message ? 1u : 0u) << t.registered;
    if (t.message) { EXPECT_EQ(ui->Shown()[0].text, CString(t.message)); }
  }
}

}  // namespace TALUSK_UNITY_ID
