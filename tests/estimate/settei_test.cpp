// The estimate settings and their file "Talcost.sti": the layout written out
// by hand, the shipped factory file, versions, refusals, safe writing and the
// settings dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "estimate/model/settei.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/estimate/estimate_test_util.h"

using namespace esttest;

namespace {

// Expected both for a wrong magic and for a settings file that ends early when it is read through
// LoadSetteiFile.
const char* const kWrongFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

// The magic as a length byte 0x2B (43) and its letters.
const std::string kMagicHex =
    "2B 4B 4F 52 56 45 4E 54 41 5F 53 45 54 54 45 49 5F 46 49 4C 45 5F 54 41 56 49 52 5F 44 45 56 45 4C 4F 50 4D "
    "45 4E 54 5F 43 4F 52 50";

// A settings file of this version holding this rounding mode.
std::string File(int version, int marume) { return Hex(kMagicHex + " " + I(version) + " " + I(marume)); }

// Puts the library-wide settings version back after a test.
struct VersionGuard {
  // Taken at construction, so the guard has to be declared before the first load or
  // _talSetSetteiVer: a successful load leaves the file's version in the library-wide value, and
  // later tests would see it.
  int saved = _talGetSetteiVer();
  ~VersionGuard() { _talSetSetteiVer(saved); }
};

}  // namespace

TEST(Settei, FactoryValueAndLayoutByHand) {
  CSettei s;
  EXPECT_EQ(s.ZatuhiMarume, 3);
  // 1 + 43 magic bytes, 902 = 0x386, mode 3: 52 bytes.
  const std::string bytes = Hex(kMagicHex + " 86 03 00 00 03 00 00 00");
  ASSERT_EQ(bytes.size(), 52u);
  EXPECT_EQ(ToHex(Store(s)), ToHex(bytes));
  // Moved off 3 first, so that the check below can pass only if InitData writes the mode.
  s.ZatuhiMarume = 0;
  s.InitData();
  EXPECT_EQ(s.ZatuhiMarume, 3);
}

TEST(Settei, TheShippedFactoryFileIsThoseBytes) {
  const CString path((std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "SystemData" / CSettei::kFileName)
                         .lexically_normal()
                         .string());
  // Ties the shipped file to the layout test above: both expect version 902 and mode 3, so a
  // change to either value has to reach the file as well.
  EXPECT_EQ(ToHex(plat::ReadFileBytes(path)), ToHex(File(902, 3)));
  VersionGuard guard;
  plat::ScopedHeadlessUi ui;
  CSettei s;
  // A fresh CSettei already holds 3; starting from 1 proves that the 3 comes from the file.
  s.ZatuhiMarume = 1;
  EXPECT_EQ(LoadSetteiFile(path, s), 1);
  EXPECT_EQ(s.ZatuhiMarume, 3);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(Settei, NoVersionIsRefusedAndTheValueIsKeptAsRead) {
  VersionGuard guard;
  struct Case {
    int version, marume;
  };
  // Versions below and above 902 load alike, and modes outside 0-3 (7 and -1) are neither clamped
  // nor replaced by the factory value.
  for (const Case& c : {Case{100, 0}, Case{902, 1}, Case{5000, 2}, Case{902, 7}, Case{902, -1}}) {
    SCOPED_TRACE(c.version);
    plat::ScopedHeadlessUi ui;
    CSettei s;
    Load(s, File(c.version, c.marume));
    EXPECT_EQ(s.ZatuhiMarume, c.marume);
    EXPECT_EQ(_talGetSetteiVer(), c.version);
    EXPECT_TRUE(ui->Shown().empty());
  }
}

TEST(Settei, AWrongMagicIsRefusedWithItsMessageAndChangesNothing) {
  VersionGuard guard;
  _talSetSetteiVer(902);
  std::string other = File(100, 0);
  other[9] = 'X';  // "KORVENTA_XETTEI..."
  // Three ways to fail on the magic: full length with different text, a zero-length string, and a
  // length byte of 5 followed by only two letters. The last runs out of data inside the string,
  // yet still gives 0 and a message, not an exception.
  for (const std::string& bytes : {other, Hex("00 86030000 00000000"), Hex("05 41 42")}) {
    plat::ScopedHeadlessUi ui;
    CSettei s;
    s.ZatuhiMarume = 2;
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    EXPECT_EQ(s.Serialize(ar), 0);
    EXPECT_EQ(s.ZatuhiMarume, 2);
    EXPECT_EQ(_talGetSetteiVer(), 902);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kWrongFormat));
  }
}

TEST(Settei, AFileThatEndsEarlyChangesNothing) {
  VersionGuard guard;
  _talSetSetteiVer(902);
  const std::string bytes = File(100, 0);
  // Cut after the magic and inside or after the version.
  for (size_t n = 44; n < bytes.size(); ++n) {
    CSettei s;
    s.ZatuhiMarume = 2;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(s.Serialize(ar), CArchiveException) << n;
    EXPECT_EQ(s.ZatuhiMarume, 2);
    // Holds even at n = 48, where version 100 was readable in full: the library-wide version may
    // change only once the mode has been read too.
    EXPECT_EQ(_talGetSetteiVer(), 902);
  }
}

TEST(SetteiFile, ReadingRefusalsKeepTheSettings) {
  VersionGuard guard;
  testutil::ScratchDir dir;
  const CString missing(dir.File("Talcost.sti"));
  {
    plat::ScopedHeadlessUi ui;
    CSettei s;
    s.ZatuhiMarume = 1;
    EXPECT_EQ(LoadSetteiFile(missing, s), 0);
    EXPECT_EQ(s.ZatuhiMarume, 1);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text,
              CString("概算工事費の諸設定ファイル 'Talcost.sti'が見つかりませんでした。\n初期設定値を使用します。"));
  }
  {
    plat::WriteFileBytes(missing, File(902, 0).substr(0, 48));  // ends inside the value
    plat::ScopedHeadlessUi ui;
    CSettei s;
    s.ZatuhiMarume = 1;
    // Serialize throws on such a file; LoadSetteiFile turns that into a 0 result and one message
    // box.
    EXPECT_EQ(LoadSetteiFile(missing, s), 0);
    EXPECT_EQ(s.ZatuhiMarume, 1);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kWrongFormat));
  }
}

TEST(SetteiFile, WritingGoesThroughATemporaryFile) {
  VersionGuard guard;
  testutil::ScratchDir dir;
  const CString path(dir.File("Talcost.sti"));
  // An existing file makes the save prove that it replaces old contents.
  plat::WriteFileBytes(path, "old");
  CSettei s;
  s.ZatuhiMarume = 0;
  EXPECT_EQ(SaveSetteiFile(path, s), 1);
  EXPECT_EQ(ToHex(plat::ReadFileBytes(path)), ToHex(File(902, 0)));
  // The temporary file must be gone after a successful save.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Talcost.sti"});
  CSettei back;
  plat::ScopedHeadlessUi ui;
  EXPECT_EQ(LoadSetteiFile(path, back), 1);
  EXPECT_EQ(back.ZatuhiMarume, 0);
  // A folder that does not exist: failure, nothing written.
  EXPECT_EQ(SaveSetteiFile(CString(dir.File("none/Talcost.sti")), s), 0);
  // The failed save leaves neither a new folder nor a stray temporary file.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"Talcost.sti"});
}

// The dialog closed without a choice (no script: cancelled) leaves the setting.
TEST(SetteiDialog, ClosedWithoutOkLeavesTheSetting) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CSettei s;
  // Neither the factory 3 nor 0, so a reset on cancel would show.
  s.ZatuhiMarume = 1;
  EXPECT_EQ(SetteiDlgShow(&s), IDCANCEL);
  EXPECT_EQ(s.ZatuhiMarume, 1);
  EXPECT_EQ(ui->Shown().size(), 0u);
}
