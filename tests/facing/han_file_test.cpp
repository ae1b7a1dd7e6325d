// The facing master data: the settings file "TalverdSti.hst" with its own
// header and the five database blocks, the stand-alone forwards, the system
// folder and the editors of the menu; and the settings file shipped in
// SystemData/, which must be what the writer makes of the factory tables.
//
// To make the shipped file again after a change of the factory tables:
//   TALUSK_WRITE_SYSTEM_DATA=1 build/tests/talverd_tests --gtest_filter='HanFileSystemData.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "facing/products/han_file.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/facing/db_test_util.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using namespace facingtest;

namespace {

// The archive stores this text as one length byte (49) and its 49 characters; with the four-byte
// version after it the settings header is 54 bytes long. The five database blocks follow directly.
const char* const kStiMagic = "KORVENTA_HANRYOKU_STI_FILE_TAVIR_DEVELOPMENT_CORP";

// The five blocks in settings-file order (m_dbWaku, m_dbNiji, m_dbFuki, m_dbCjm, m_dbBask) without
// the header. The tests compare two master-data sets through these bytes, so a value the settings
// file does not carry is not compared.
std::string Blocks(CHanFile& f) { return StoreDb(f, &CHanFile::StiSerialize); }

std::string Header(int version) { return Bytes().S(kStiMagic).I(version).str(); }

// A master-data set with a change in every database.
void Change(CHanFile& f, const char* mark) {
  // One named row per database, so that a test can tell for each block whether it was loaded. The
  // factory name of this row is "D19", which is what the tests expect when nothing was read or the
  // table was reset.
  f.m_dbWaku.m_Tekkin[3].m_strName = mark;
  f.m_dbNiji.m_dataPsn[20].KikakuName = mark;
  f.m_dbFuki.m_dataConc[3].KikakuName = mark;
  f.m_dbCjm.m_dataSyokusei[8].KikakuName = mark;
  f.m_dbBask.m_dataFuki[1].KikakuName = mark;
}

TEST(HanFileTest, HeaderBytes) {
  CMemFile f;
  {
    // The archive lives in its own scope so that it is closed, and its buffer written out, before
    // the bytes of the memory file are looked at.
    CArchive ar(&f, CArchive::store);
    EXPECT_EQ(CHanFile::StiHeader(ar), 1);
  }
  // 49 characters, the magic, 1100.
  EXPECT_EQ(Hex(f.GetBytes().substr(0, 1)), "31");
  EXPECT_EQ(f.GetBytes().substr(1, 49), kStiMagic);
  // 1100 is 0x044C, stored low byte first in four bytes.
  EXPECT_EQ(Hex(f.GetBytes().substr(50)), "4C 04 00 00");
}

TEST(HanFileTest, WrittenAndReadIntoAnotherGivesEqualDatabases) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  const CString path = dir.File(CHanFile::kStiFileName).c_str();
  CHanFile fresh;
  fresh.WriteStiFile(path);
  CHanFile other;
  // The target must differ from the factory tables first: a fresh object already equals the file,
  // and a read that did nothing would pass.
  Change(other, "other");
  EXPECT_EQ(other.ReadStiFile(path), 1);
  EXPECT_SAME_BYTES(Blocks(other), Blocks(fresh));

  CHanFile changed;
  Change(changed, "changed");
  // This writes over the file made above, so the count of one entry also covers replacing an
  // existing file.
  changed.WriteStiFile(path);
  EXPECT_EQ(dir.Entries().size(), 1u);  // no temporary file left
  CHanFile back;
  EXPECT_EQ(back.ReadStiFile(path), 1);
  EXPECT_SAME_BYTES(Blocks(back), Blocks(changed));
  EXPECT_EQ(back.m_dbBask.m_dataFuki[1].KikakuName, "changed");
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(HanFileTest, HeaderRules) {
  plat::ScopedHeadlessUi ui;
  CHanFile source;
  Change(source, "file");
  const std::string blocks = Blocks(source);
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    bool read;
    bool message;
  };
  // The header version is only an upper limit: 900 and 1100 are read, 1101 is refused. The blocks
  // behind the old header are current ones and still load, since each block has a version of its
  // own. A newer version is refused silently, a wrong magic with one message.
  const Case cases[] = {
      {"1100", Header(1100) + blocks, 1, true, false},
      {"older header", Header(900) + blocks, 1, true, false},
      {"newer header", Header(1101) + blocks, 0, false, false},
      {"another magic", Bytes().S("KORVENTA_HANRYOKU_WAKU_FILE_TAVIR_DEVELOPMENT_CORP").I(1100).str() + blocks, 0,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message list is shared by all cases, so it is emptied before each one to make the count
    // below that of a single read.
    ui->ClearShown();
    testutil::ScratchDir dir;
    const CString path = dir.File("s.hst").c_str();
    plat::WriteFileBytes(path, c.bytes);
    CHanFile f;
    EXPECT_EQ(f.ReadStiFile(path), c.result);
    EXPECT_EQ(f.m_dbWaku.m_Tekkin[3].m_strName, c.read ? "file" : "D19");
    EXPECT_EQ(ui->Shown().size(), c.message ? 1u : 0u);
  }
}

TEST(HanFileTest, ARefusedBlockStopsTheReadingAndLeavesTheRest) {
  plat::ScopedHeadlessUi ui;
  CHanFile source;
  Change(source, "file");
  const std::string waku = StoreDb(source.m_dbWaku);
  const std::string niji = StoreDb(source.m_dbNiji);
  const std::string fuki = StoreDb(source.m_dbFuki);
  const std::string bask = StoreDb(source.m_dbBask);

  // A secondary-product block newer than 1209: the frame block is read, the
  // four databases from there on keep what they had, the result is 0.
  std::string newerNiji = niji;
  // The version of the block stands at offset 51, after one length byte and a 50-character magic;
  // only these four bytes change, the rest stays a valid block.
  newerNiji.replace(51, 4, Bytes().I(1210).str());
  CHanFile f;
  Change(f, "mine");
  const std::string sti = waku + newerNiji + fuki + StoreDb(source.m_dbCjm) + bask;
  // StiSerialize works on the blocks alone, so this stream starts with the m_dbWaku block and has
  // no settings header.
  EXPECT_EQ(LoadDb(f, sti, &CHanFile::StiSerialize).result, 0);
  EXPECT_EQ(f.m_dbWaku.m_Tekkin[3].m_strName, "file");
  EXPECT_EQ(f.m_dbNiji.m_dataPsn[20].KikakuName, "mine");
  EXPECT_EQ(f.m_dbFuki.m_dataConc[3].KikakuName, "mine");
  EXPECT_EQ(f.m_dbCjm.m_dataSyokusei[8].KikakuName, "mine");
  EXPECT_EQ(f.m_dbBask.m_dataFuki[1].KikakuName, "mine");
  EXPECT_TRUE(ui->Shown().empty());

  // A frame block of 905: the reference tables reset, nothing after it read.
  std::string oldWaku = Bytes().S("KORVENTA_HANRYOKU_WAKU_FILE_TAVIR_DEVELOPMENT_CORP").I(905).str();
  CHanFile g;
  Change(g, "mine");
  g.m_dbWaku.m_AryWaku.GetDataWaku(8)->m_dB = 888;
  EXPECT_EQ(LoadDb(g, oldWaku + niji + fuki, &CHanFile::StiSerialize).result, 0);
  EXPECT_EQ(g.m_dbWaku.m_Tekkin[3].m_strName, "D19");
  EXPECT_EQ(g.m_dbWaku.m_AryWaku.GetDataWaku(8)->m_dB, 888);  // not in the settings file
  EXPECT_EQ(g.m_dbNiji.m_dataPsn[20].KikakuName, "mine");
}

TEST(HanFileTest, OldLongLifeBlockBeforeTheBaskBlock) {
  plat::ScopedHeadlessUi ui;
  CHanFile source;
  Change(source, "file");
  // The long-life block of 1112: 8 + 7 rows and two more records.
  Bytes cjm = Bytes().S("KORVENTA_HANRYOKU_CJM_FILE_TAVIR_DEVELOPMENT_CORP").I(1112);
  // The 17 names run through the tables in order: c0 to c7 fill m_dataSyokusei[0] to [7], c8 to
  // c14 fill m_dataMortar[0] to [6], and c15 and c16 belong to the two further records.
  for (int i = 0; i < 17; ++i) cjm.I(1).S("植生型").S(("c" + std::to_string(i)).c_str()).D(3).Is({1, 2, 3}).Ds({4, 5, 6});
  const std::string sti = StoreDb(source.m_dbWaku) + StoreDb(source.m_dbNiji) + StoreDb(source.m_dbFuki) +
                          cjm.str() + StoreDb(source.m_dbBask);
  CHanFile f;
  const LoadResult r = LoadDb(f, sti, &CHanFile::StiSerialize);
  EXPECT_EQ(r.result, 1);
  // Nothing left over shows that the old block was consumed to its exact length; one row too many
  // or too few would make the m_dbBask block start at the wrong byte.
  EXPECT_EQ(r.left, 0u);
  EXPECT_EQ(f.m_dbCjm.m_dataSyokusei[7].KikakuName, "c7");
  EXPECT_EQ(f.m_dbCjm.m_dataSyokusei[8].KikakuName, "");  // kept its own
  EXPECT_EQ(f.m_dbCjm.m_dataMortar[6].KikakuName, "c14");
  EXPECT_EQ(f.m_dbBask.m_dataFuki[1].KikakuName, "file");
}

TEST(HanFileTest, DamagedSettingsFileKeepsTheBlocksReadBeforeIt) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  CHanFile source;
  Change(source, "file");
  const std::string whole = Header(1100) + Blocks(source);
  // The cut falls 101 bytes into the m_dbFuki block, as the header takes 54 bytes. The two blocks
  // before it are whole.
  const size_t fukiEnd = 55 + StoreDb(source.m_dbWaku).size() + StoreDb(source.m_dbNiji).size() + 100;
  const CString path = dir.File("s.hst").c_str();
  plat::WriteFileBytes(path, whole.substr(0, fukiEnd));
  CHanFile f;
  Change(f, "mine");
  EXPECT_EQ(f.ReadStiFile(path), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kFormatMessage);
  EXPECT_EQ(f.m_dbWaku.m_Tekkin[3].m_strName, "file");
  EXPECT_EQ(f.m_dbNiji.m_dataPsn[20].KikakuName, "file");
  EXPECT_EQ(f.m_dbFuki.m_dataConc[3].KikakuName, "mine");  // its block ended early
  EXPECT_EQ(f.m_dbBask.m_dataFuki[1].KikakuName, "mine");

  ui->ClearShown();
  // A missing file is reported to the user and gives 0, while a failed write throws and leaves the
  // handling to the caller.
  EXPECT_EQ(f.ReadStiFile(dir.File("missing.hst").c_str()), 0);
  EXPECT_EQ(ui->Shown().size(), 1u);
  EXPECT_THROW(f.WriteStiFile(dir.File("no/such/folder.hst").c_str()), CFileException);
}

TEST(HanFileTest, StandAloneFilesAndTheSystemFolder) {
  plat::ScopedHeadlessUi ui;
  CHanFile source;
  Change(source, "file");
  CHanFile f;
  EXPECT_EQ(LoadDb(f, StoreDb(source, &CHanFile::NijiSerialize), &CHanFile::NijiSerialize).result, 1);
  EXPECT_EQ(LoadDb(f, StoreDb(source, &CHanFile::FukiSerialize), &CHanFile::FukiSerialize).result, 1);
  EXPECT_EQ(LoadDb(f, StoreDb(source, &CHanFile::CjmSerialize), &CHanFile::CjmSerialize).result, 1);
  EXPECT_EQ(LoadDb(f, StoreDb(source, &CHanFile::BaskSerialize), &CHanFile::BaskSerialize).result, 1);
  // No forward above loads m_dbWaku, so its block is skipped on both sides. Each side uses its own
  // block size, because the names "D19" and "file" differ in length.
  EXPECT_SAME_BYTES(Blocks(f).substr(StoreDb(f.m_dbWaku).size()), Blocks(source).substr(StoreDb(source.m_dbWaku).size()));
  source.m_dbWaku.m_AryRtf.GetDataRtf(0)->m_nTanka[0] = 9900;
  const std::string hwk = StoreDb(source, &CHanFile::WakuSerialize);
  EXPECT_EQ(hwk.size(), 23565u);
  EXPECT_EQ(LoadDb(f, hwk, &CHanFile::WakuSerialize).result, 1);
  EXPECT_EQ(f.m_dbWaku.m_AryRtf.GetDataRtf(0)->m_nTanka[0], 9900);

  // One call hands the folder to four databases, and a copy of the whole object must keep it.
  f.SetSysPath("/opt/talusk/SystemData/");
  EXPECT_EQ(f.m_dbNiji.m_strSysPath, "/opt/talusk/SystemData/");
  EXPECT_EQ(f.m_dbFuki.m_strSysPath, "/opt/talusk/SystemData/");
  EXPECT_EQ(f.m_dbCjm.m_strSysPath, "/opt/talusk/SystemData/");
  EXPECT_EQ(f.m_dbBask.m_strSysPath, "/opt/talusk/SystemData/");
  CHanFile copy = f;
  EXPECT_EQ(copy.m_dbBask.m_strSysPath, "/opt/talusk/SystemData/");
  EXPECT_SAME_BYTES(Blocks(copy), Blocks(f));
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(HanFileTest, MenuEditorsLeftWithoutOkChangeNothing) {
  plat::ScopedHeadlessUi ui;
  // Every editor runs and is closed without OK.
  plat::ScopedHeadlessDesktop desk;
  CHanFile f;
  const std::string before = Blocks(f);
  f.TekkinDlgShow();
  f.HakonukiDlgShow();
  f.SijiryokuDlgShow();
  f.OuryokuDlgShow();
  f.WakuDlgShow();
  f.AnzenDlgShow();
  f.NijiDlgShow();
  f.FukiDlgShow();
  f.CjmDlgShow();
  f.BaskDlgShow();
  EXPECT_TRUE(ui->Shown().empty());
  // Ten dialogs for ten calls prove that each editor really opened; without this count the
  // comparison below would also pass if none had.
  EXPECT_EQ(desk->Dialogs().size(), 10u);
  EXPECT_EQ(Blocks(f), before);
}

// ---- The shipped settings file ----

CString RepositoryFile() {
  // The path is built from the test data folder, two levels up and into SystemData. The ".." parts
  // are folded as text only, so the file need not exist yet when it is to be written.
  return CString(
      (std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "SystemData" / CHanFile::kStiFileName)
          .lexically_normal()
          .string());
}

TEST(HanFileSystemData, ShippedSettingsFileIsTheFactoryTables) {
  plat::ScopedHeadlessUi ui;
  const CString shipped = RepositoryFile();
  CHanFile factory;
  // Any value of the variable counts, even "0", as only its presence is tested. Just the
  // repository file is written here; the copy beside the program, checked further down, has to be
  // brought up to date separately.
  if (std::getenv("TALUSK_WRITE_SYSTEM_DATA")) factory.WriteStiFile(shipped);
  testutil::ScratchDir dir;
  const CString made = dir.File(CHanFile::kStiFileName).c_str();
  factory.WriteStiFile(made);
  ASSERT_TRUE(plat::FileExists(shipped));
  EXPECT_SAME_BYTES(plat::ReadFileBytes(shipped), plat::ReadFileBytes(made));
  // The copy beside the test program, where the program looks for it.
  const CString beside = plat::ExecutableFolder() + "SystemData/" + CHanFile::kStiFileName;
  ASSERT_TRUE(plat::FileExists(beside));
  CHanFile read;
  // Changed first, so that equality with the factory tables can only come from the file.
  Change(read, "mine");
  EXPECT_EQ(read.ReadStiFile(beside), 1);
  EXPECT_SAME_BYTES(Blocks(read), Blocks(factory));
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
