// The sprayed-facing databases: sprayed facings (".hfk"), the long-life
// facing (".hcj") and the Bask method (".hbs"), their factory rows, look-ups
// by facing kind, files and version rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/ui.h"
#include "tests/facing/db_test_util.h"

using namespace facingtest;

namespace {

// Each kind of file opens with its own text and then a version number. That text is what tells the
// three kinds apart on loading.
const char* const kFukiMagic = "KORVENTA_HANRYOKU_FUKI_FILE_TAVIR_DEVELOPMENT_CORP";
const char* const kCjmMagic = "KORVENTA_HANRYOKU_CJM_FILE_TAVIR_DEVELOPMENT_CORP";
const char* const kBaskMagic = "KORVENTA_HANRYOKU_BASK_FILE_TAVIR_DEVELOPMENT_CORP";

// Long-life and Bask rows share this layout, so the helper builds both: number, two texts,
// thickness in cm, three costs, three rates.
Bytes CjmRow(int id, const char* han, const char* name, double t, int c1, int c2, int c3, double s1, double s2,
             double s3) {
  return Bytes().I(id).S(han).S(name).D(t).Is({c1, c2, c3}).Ds({s1, s2, s3});
}

// The rate stands last, so a row of the older layout is this one without its final eight bytes.
Bytes FukiRow(int id, const char* han, const char* name, double t, int hosei, int cost, double sekou) {
  return Bytes().I(id).S(han).S(name).I(0).D(t).Is({hosei, cost}).D(sekou);
}

TEST(SprayRowsTest, TextsAndThickness) {
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  // Rows hold centimetres and the text shows them unchanged, while GetNoriAtusa gives millimetres:
  // 5 cm becomes 50.
  EXPECT_EQ(fuki.GetFukiData(12, 0).GetSunpou(), "吹付工( 5cm )");
  EXPECT_EQ(fuki.GetFukiData(12, 0).GetNoriAtusa(), 50.0);
  EXPECT_EQ(cjm.GetCjmData(33, 2).GetSunpou(), "長寿命( 4cm )");
  EXPECT_EQ(bask.GetBaskData(35, 0).GetSunpou(), "バスク( 0.2cm )");
  EXPECT_DOUBLE_EQ(bask.GetBaskData(35, 1).GetNoriAtusa(), 2.0);  // 0.2 cm x 10
  // Unset integers are -1 and unset doubles NV, which leaves 0 free as a real value; the factory
  // rows use it for costs and rates.
  CDataFuki empty;
  EXPECT_EQ(empty.Hosei, -1);
  EXPECT_EQ(empty.Sekou, NV);
  CDataBask b;
  EXPECT_EQ(b.Cost3, -1);
  EXPECT_EQ(b.Sekou3, NV);
}

TEST(SprayRowsTest, FukiRateOnlyFrom902) {
  CDataFuki row;
  row.SetData(1, "H", "K", 0, 5, 0, 5150, 120);
  const Bytes current = FukiRow(1, "H", "K", 5, 0, 5150, 120);
  EXPECT_SAME_BYTES(Store(row, 901), current.str());  // always written
  CDataFuki back;
  back.Sekou = 77;
  // Cutting eight bytes removes exactly the rate. The thickness of 6 proves that the rest was
  // read, and the 77 that the missing rate was left alone.
  Load(back, FukiRow(1, "H", "K", 6, 0, 5400, 0).str().substr(0, current.size() - 8), 901);
  EXPECT_EQ(back.Sekou, 77);
  EXPECT_EQ(back.Atusa, 6);
  Load(back, current.str(), 902);
  EXPECT_EQ(back.Sekou, 120);
}

TEST(SprayDBTest, TablesByFacingKind) {
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  struct Case {
    int kind, fuki, cjm;
  };
  // Kind 13 selects the concrete table and 14 the vegetation table of the sprayed facings. Kind 33
  // selects the vegetation table of the long-life facing. The other kinds tried here give the
  // mortar count of 7, and the Bask count does not depend on the kind.
  for (const Case& c : {Case{12, 7, 7}, Case{13, 4, 7}, Case{14, 8, 7}, Case{33, 7, 9}, Case{34, 7, 7},
                        Case{0, 7, 7}, Case{35, 7, 7}}) {
    EXPECT_EQ(fuki.GetFukiDataMax(c.kind), c.fuki) << c.kind;
    EXPECT_EQ(cjm.GetCjmDataMax(c.kind), c.cjm) << c.kind;
    EXPECT_EQ(bask.GetBaskDataMax(c.kind), 2) << c.kind;
  }
  EXPECT_EQ(fuki.GetFukiData(13, 2).KikakuName, "コンクリート吹付工(t=20cm)");
  EXPECT_EQ(fuki.GetFukiData(14, 6).Cost, 8100);
  EXPECT_EQ(cjm.GetCjmData(34, 5).Cost3, 9490);
  // Empty slots, and rows outside the tables (default rows).
  EXPECT_EQ(fuki.GetFukiData(13, 3).KikakuName, "");
  // An empty slot still carries the number of its table, here 2. A row outside the table has
  // number 0, so the two can be told apart although both lack a name.
  EXPECT_EQ(fuki.GetFukiData(13, 3).ProductNo, 2);
  EXPECT_EQ(cjm.GetCjmData(33, 8).Atusa, NV);
  EXPECT_EQ(fuki.GetFukiData(13, 4).ProductNo, 0);
  EXPECT_EQ(fuki.GetFukiData(12, -1).ProductNo, 0);
  EXPECT_EQ(cjm.GetCjmData(34, 7).ProductNo, 0);
  EXPECT_EQ(bask.GetBaskData(35, 2).ProductNo, 0);
}

TEST(SprayDBTest, FactoryFukiFileByteForByte) {
  CHanDBFuki db;
  // The tables follow the header without row counts: 7 mortar, 4 concrete and 8 vegetation rows,
  // 19 in all. A reader has to know these sizes, so changing one changes the file format.
  Bytes b = Bytes().S(kFukiMagic).I(902);
  const char* m = "モルタル吹付工";
  b.Then(FukiRow(1, m, "モルタル吹付工(t=5cm)", 5, 0, 5150, 120));
  b.Then(FukiRow(1, m, "モルタル吹付工(t=6cm)", 6, 0, 5400, 120));
  b.Then(FukiRow(1, m, "モルタル吹付工(t=7cm)", 7, 0, 5500, 120));
  b.Then(FukiRow(1, m, "モルタル吹付工(t=8cm)", 8, 0, 6300, 100));
  b.Then(FukiRow(1, m, "モルタル吹付工(t=9cm)", 9, 0, 6550, 100));
  b.Then(FukiRow(1, m, "モルタル吹付工(t=10cm)", 10, 0, 6750, 100));
  // The last slot of each table is empty but written in full, with its number and facing name kept
  // and its values unset.
  b.Then(FukiRow(1, m, "", NV, -1, -1, NV));
  const char* c = "コンクリート吹付工";
  b.Then(FukiRow(2, c, "コンクリート吹付工(t=10cm)", 10, 0, 6600, 100));
  b.Then(FukiRow(2, c, "コンクリート吹付工(t=15cm)", 15, 0, 8700, 60));
  b.Then(FukiRow(2, c, "コンクリート吹付工(t=20cm)", 20, 0, 10700, 50));
  b.Then(FukiRow(2, c, "", NV, -1, -1, NV));
  const char* v = "植生基材吹付工";
  b.Then(FukiRow(3, v, "植生基材吹付工(t=3cm)", 3, 0, 4050, 140));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=4cm)", 4, 0, 4450, 140));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=5cm)", 5, 0, 5050, 140));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=6cm)", 6, 0, 5750, 110));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=7cm)", 7, 0, 6400, 110));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=8cm)", 8, 0, 6900, 110));
  b.Then(FukiRow(3, v, "植生基材吹付工(t=10cm)", 10, 0, 8100, 100));
  b.Then(FukiRow(3, v, "", NV, -1, -1, NV));
  EXPECT_SAME_BYTES(StoreDb(db), b.str());
}

// With false the vegetation table has eight rows, as in files of version 1112; with true it has
// the nine of 1113.
Bytes FactoryCjmRows(bool withLastVegetationRow) {
  Bytes b;
  const char* v = "植生型";
  b.Then(CjmRow(1, v, "非吹付(自然遷移タイプ)", 0, 0, 4370, 11560, 0, 143, 80));
  // From here on, the first cost and first rate of a sprayed row equal those of the sprayed-facing
  // row with the same thickness, for example 4050 and 140 at 3 cm.
  b.Then(CjmRow(1, v, "植生基材吹付工(t=3cm)", 3, 4050, 3290, 11560, 140, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=4cm)", 4, 4450, 3290, 11560, 140, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=5cm)", 5, 5050, 3290, 11560, 140, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=6cm)", 6, 5750, 3290, 11560, 110, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=7cm)", 7, 6400, 3290, 11560, 110, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=8cm)", 8, 6900, 3290, 11560, 110, 0, 80));
  b.Then(CjmRow(1, v, "植生基材吹付工(t=10cm)", 10, 8100, 3290, 11560, 100, 0, 80));
  if (withLastVegetationRow) b.Then(CjmRow(1, v, "", NV, -1, -1, -1, NV, NV, NV));
  const char* m = "モルタル吹付型";
  b.Then(CjmRow(2, m, "モルタル吹付工(t=5cm)", 5, 5150, 3290, 9490, 120, 0, 80));
  b.Then(CjmRow(2, m, "モルタル吹付工(t=6cm)", 6, 5400, 3290, 9490, 120, 0, 80));
  b.Then(CjmRow(2, m, "モルタル吹付工(t=7cm)", 7, 5500, 3290, 9490, 120, 0, 80));
  b.Then(CjmRow(2, m, "モルタル吹付工(t=8cm)", 8, 6300, 3290, 9490, 100, 0, 80));
  b.Then(CjmRow(2, m, "モルタル吹付工(t=9cm)", 9, 6550, 3290, 9490, 100, 0, 80));
  b.Then(CjmRow(2, m, "モルタル吹付工(t=10cm)", 10, 6750, 3290, 9490, 100, 0, 80));
  b.Then(CjmRow(2, m, "", NV, -1, -1, -1, NV, NV, NV));
  return b;
}

TEST(SprayDBTest, FactoryCjmAndBaskFilesByteForByte) {
  CHanDBCjm cjm;
  EXPECT_SAME_BYTES(StoreDb(cjm), Bytes().S(kCjmMagic).I(1113).Then(FactoryCjmRows(true)).str());
  CHanDBBask bask;
  const Bytes hbs = Bytes()
                        .S(kBaskMagic).I(1119)
                        .Then(CjmRow(1, "バスク吹付工", "バスク(拡張・補修工なし)", 0.2, 710, 0, 4630, 219, 0, 84))
                        .Then(CjmRow(1, "バスク吹付工", "バスク(拡張・補修工あり)", 0.2, 1060, 2440, 4630, 146, 64, 84));
  // 51 + 4 header; each row 4 + 13 + 25 + 8 + 12 + 24 = 86.
  EXPECT_EQ(hbs.size(), 227u);
  // The size above is 55 + 2 x 86 = 227. It checks the expected bytes themselves, with Japanese
  // characters counted as two bytes, before they are held against the database.
  EXPECT_SAME_BYTES(StoreDb(bask), hbs.str());
}

TEST(SprayDBTest, VersionRules) {
  plat::ScopedHeadlessUi ui;
  // A sprayed-facing file of 901: rates keep their values.
  CHanDBFuki fuki;
  fuki.m_dataConc[1].Sekou = 61;
  Bytes old901 = Bytes().S(kFukiMagic).I(901);
  // Row i costs 1000 + i, so a cost tells which record landed where. Concrete row 1 comes after
  // the seven mortar rows and one concrete row, which makes it record 8 with cost 1008.
  for (int i = 0; i < 19; ++i) old901.I(1).S("H").S("K").I(0).D(i).Is({0, 1000 + i});
  LoadResult r = LoadDb(fuki, old901.str());
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.left, 0u);
  EXPECT_EQ(fuki.m_dataConc[1].Cost, 1008);
  EXPECT_EQ(fuki.m_dataConc[1].Sekou, 61);
  // The file has no rates, so this is still the factory value.
  EXPECT_EQ(fuki.m_dataMortar[0].Sekou, 120);

  // A long-life file of 1112: 8 vegetation rows, 7 mortar rows, 2 dropped;
  // vegetation row 8 keeps its value.
  CHanDBCjm cjm;
  cjm.m_dataSyokusei[8].KikakuName = "mine";
  // This mark must give way to the file's 0, which shows that the rows present in an old file do
  // replace the old values.
  cjm.m_dataSyokusei[0].Cost1 = 5;
  Bytes old1112 = Bytes().S(kCjmMagic).I(1112).Then(FactoryCjmRows(false));
  // The old file has 8 + 7 + 2 = 17 records against 16 in the current one. The two surplus records
  // must still be read, or whatever follows in the stream would start in the wrong place.
  old1112.Then(CjmRow(9, "x", "dropped", 1, 1, 1, 1, 1, 1, 1)).Then(CjmRow(9, "x", "dropped", 1, 1, 1, 1, 1, 1, 1));
  old1112.Raw("next");
  r = LoadDb(cjm, old1112.str());
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.left, 4u);  // the next item starts right after the dropped records
  EXPECT_EQ(cjm.m_dataSyokusei[8].KikakuName, "mine");
  EXPECT_EQ(cjm.m_dataSyokusei[0].Cost1, 0);
  EXPECT_EQ(cjm.m_dataMortar[6].KikakuName, "");

  // Newer files: 0, no message, nothing changed.
  CHanDBBask bask;
  bask.m_dataFuki[0].Cost1 = 1;
  const std::string baskBefore = StoreDb(bask);
  // 1120, 1114 and 903 are each one above the version that the database writes itself, the nearest
  // number that must be refused.
  EXPECT_EQ(LoadDb(bask, Bytes().S(kBaskMagic).I(1120).Then(FactoryCjmRows(false)).str()).result, 0);
  EXPECT_EQ(StoreDb(bask), baskBefore);
  const std::string cjmBefore = StoreDb(cjm);
  EXPECT_EQ(LoadDb(cjm, Bytes().S(kCjmMagic).I(1114).Then(FactoryCjmRows(true)).str()).result, 0);
  EXPECT_EQ(StoreDb(cjm), cjmBefore);
  const std::string fukiBefore = StoreDb(fuki);
  EXPECT_EQ(LoadDb(fuki, Bytes().S(kFukiMagic).I(903).str()).result, 0);
  EXPECT_EQ(StoreDb(fuki), fukiBefore);
  EXPECT_TRUE(ui->Shown().empty());

  // A sprayed-facing file offered as a Bask file: the format message.
  EXPECT_EQ(LoadDb(bask, StoreDb(fuki)).result, 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kFormatMessage);
  EXPECT_EQ(StoreDb(bask), baskBefore);
}

TEST(SprayDBTest, DamagedFilesChangeNothing) {
  plat::ScopedHeadlessUi ui;
  CHanDBFuki fuki;
  // The marks sit in the last row of a table. A fresh file holds other text there, so a load that
  // got that far and kept its rows would erase them.
  fuki.m_dataMortar[6].KikakuName = "mine";
  CHanDBCjm cjm;
  cjm.m_dataMortar[6].KikakuName = "mine";
  CHanDBBask bask;
  bask.m_dataFuki[1].KikakuName = "mine";
  const std::string goodFuki = StoreDb(*std::make_unique<CHanDBFuki>());
  const std::string goodCjm = StoreDb(*std::make_unique<CHanDBCjm>());
  const std::string goodBask = StoreDb(*std::make_unique<CHanDBBask>());
  // Cutting one byte breaks only the last value, after the rows before it have been read whole.
  // The rows must therefore be taken over at the very end, not one by one. For the Bask file of
  // 227 bytes, cuts of 40 and 150 end inside the second and the first row.
  for (size_t cut : {1u, 40u, 150u}) {
    SCOPED_TRACE(cut);
    const std::string f = StoreDb(fuki), c = StoreDb(cjm), b = StoreDb(bask);
    EXPECT_TRUE(LoadDb(fuki, goodFuki.substr(0, goodFuki.size() - cut)).threw);
    EXPECT_TRUE(LoadDb(cjm, goodCjm.substr(0, goodCjm.size() - cut)).threw);
    EXPECT_TRUE(LoadDb(bask, goodBask.substr(0, goodBask.size() - cut)).threw);
    EXPECT_EQ(StoreDb(fuki), f);
    EXPECT_EQ(StoreDb(cjm), c);
    EXPECT_EQ(StoreDb(bask), b);
  }
  // Here the header and the row number are good, and the load fails at the first text of the first
  // row.
  EXPECT_TRUE(LoadDb(bask, Bytes().S(kBaskMagic).I(1119).I(1).Then(HugeString()).str()).threw);
  EXPECT_EQ(bask.m_dataFuki[1].KikakuName, "mine");
  // Damage is signalled by the exception alone; no message is shown.
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(SprayDBTest, InitDataKeepsTheSystemFolder) {
  CHanDBCjm cjm;
  cjm.m_strFileName = "a.hcj";
  cjm.m_strPathName = "/a.hcj";
  cjm.m_strSysPath = "/sys/";
  cjm.m_dataMortar[0].Cost1 = 1;
  // The copy is taken before the reset and must keep its own rows and path, so the two objects may
  // not share their tables.
  CHanDBCjm copy = cjm;
  // InitData clears the names of the loaded file and restores the factory rows, 5150 in place of
  // 1, but the system folder survives.
  cjm.InitData();
  EXPECT_EQ(cjm.m_strFileName, "");
  EXPECT_EQ(cjm.m_strPathName, "");
  EXPECT_EQ(cjm.m_strSysPath, "/sys/");
  EXPECT_EQ(cjm.m_dataMortar[0].Cost1, 5150);
  EXPECT_EQ(copy.m_dataMortar[0].Cost1, 1);
  EXPECT_EQ(copy.m_strPathName, "/a.hcj");
}

}  // namespace
