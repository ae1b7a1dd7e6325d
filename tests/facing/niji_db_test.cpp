// The secondary-product database: the factory rows of the 29 families, the
// look-ups by facing kind, and the ".hnj" file in every version.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "facing/products/han_db_niji.h"
#include "platform/core/ui.h"
#include "tests/facing/db_test_util.h"

using namespace facingtest;

namespace {

// Checks the product database in two halves. The first compares the built-in rows with hand-kept
// tables, through the look-up by kind and index and through the family arrays. The second builds
// files byte by byte for chosen versions, loads them into a database whose rows were marked
// beforehand, and works out from each row's name whether it was read, kept or reset to its factory
// row. Records carry their own number in the name, which ties the file builder to the row checks.
// Damaged or foreign files must leave the stored bytes of the database as they were.
const char* const kNijiMagic = "KORVENTA_HANRYOKU_NIJI_FILE_TAVIR_DEVELOPMENT_CORP";

// ---- Factory rows ----

struct FactoryRow {
  // These two are the look-up key for GetNijiData: the facing kind and the position inside that
  // family, counted from 0.
  int kind, index;
  const char* kikaku;
  int keijou;
  double tate, yoko, atusa;
  // What this number holds depends on the family. For CMPL-200 it is the count of net
  // intersections, 2; for the rows of kind 20 it repeats the plate size, 300 for φ6.0-φ300.
  int intPrm;
  // Doubles without a figure hold NV, which differs from a stored 0: kind 20 has W 0 while its A
  // and TA[0] are NV.
  double a, ta0, w;
  // Two markers occur here, -1 and INT_MIN, and the test compares them as different values.
  // INT_MIN stands in Cost1 of the listed rows of kinds 8 and 37, so do not merge the two.
  int cost1, cost2;
  double sekou1;
};

// The first and the last size of every family (and a few between), from the
// catalogue tables.
const FactoryRow kFactoryRows[] = {
    {1, 0, "KIT13-55", 0, 1300, 1300, 50, 0, 0.48, 55, 40, 4740, 85000, 25},
    {1, 5, "KIT18-133", 0, 1800, 1800, 100, 0, 0.68, 133, 99, 5930, 128400, 20},
    {2, 0, "OF 600-354", 0, 600, 600, 160, 0, 0.298, 354, 24.3, 5600, 50000, 20},
    {2, 9, "OF 1300-470", 0, 1300, 1300, 160, 0, 1.4, 470, 176.5, 5600, 176500, 20},
    {3, 0, "レギュラーサイズ", 0, 967, 967, 40, 0, 0.935, 123, 17.5, 2410, 28000, 50},
    {3, 2, "ハーフサイズ", 0, 407, 407, 40, 0, 0.165, 123, 3.1, 1610, 13000, 75},
    {4, 0, "DSM53× 83-239", 0, 530, 830, 18, 0, 0.21, 50, 20, -1, -1, NV},
    {4, 2, "DSM70×100-221", 0, 700, 1000, 26, 0, 0.68, 150, 86, -1, -1, NV},
    {5, 0, "SQ60kN", 0, 660, 660, 60, 0, 0.44, 60, 9, 1610, 18000, 75},
    {5, 1, "SQ130kN", 0, 1000, 1000, 35, 0, 1, 133, 21, 2410, 26500, 50},
    {6, 0, "FIT-M3", 0, 1064, 1228, 178, 0, 0.45, 100, 25, 6900, 34600, 27},
    {6, 2, "FIT-MG", 0, 1380, 1380, 178, 0, 0.35, 75, 32, 5700, 36000, 21},
    {7, 0, "支圧装置800×200 D-10", 0, 800, 800, 200, 0, 0.64, 93, 18, -1, -1, NV},
    {7, 3, "支圧装置800×300 D-13", 0, 800, 800, 300, 0, 0.64, 201, 20, -1, -1, NV},
    {8, 0, "L12C-PN-D19", 1, 300, 1400, 300, 0, 0.42, 40.1, NV, INT_MIN, 52640, 33},
    {8, 15, "H20E-PN-D25", 1, 900, 2300, 300, 0, 1.05, 70.9, NV, INT_MIN, 102280, 13},
    {8, 21, "L15D-D22", 1, 300, 1700, 300, 1, 0.51, 54.2, NV, INT_MIN, 62600, 27},
    {9, 0, "CMPL-200", 2, 200, 200, 0, 2, 0.034, 30, 2.9, 9865, 9100, 77},
    {9, 2, "CMPL-550", 2, 180, 550, 0, 6, 0.066, 50, 6.9, 9865, 13600, 77},
    {10, 0, "GEOP-R", 0, 970, 970, 40, 0, 0.94, 130, 27, 2810, 28000, 50},
    {11, 0, "DP-R1000", 0, 1000, 1000, 40, 0, 1, 130, 27, 2680, 25000, 50},
    {11, 2, "DP-Q500", 0, 500, 500, 43, 0, 0.25, 130, 7.5, 1780, 12000, 75},
    {15, 0, "RS750-55", 0, 750, 750, 60, 0, 0.56, 55, 23, 2580, 22800, 50},
    {16, 0, "E-50-620", 0, 620, 620, 50, 0, 0.27, 50, 12.5, 1610, 18000, 75},
    {16, 1, "E-70-900", 0, 900, 900, 65, 0, 0.41, 70, 24, 2410, 24000, 50},
    {18, 0, "HDP-50", 3, 260, 260, 0, 4, 0.064, 50, 7.1, 8470, 12430, 67},
    {18, 1, "HDP-75", 3, 340, 390, 0, 8, 0.122, 75, 14, 8470, 18520, 67},
    {19, 0, "PN-φ400-φ12.5SS400", 4, 400, 400, 0, 0, 0.126, 58, 8.2, 19416, 26518, 29},
    {19, 13, "PN-φ600-φ14.5SS400", 4, 600, 600, 0, 0, 0.283, 80, 15.5, 24706, 33541, 29},
    {19, 26, "PN-□900-φ14.5SNR490", 4, 900, 900, 0, 0, 0.81, 105, 44.4, 28166, 53422, 29},
    {19, 27, "PN-φ400-WRφ10", 4, 400, 400, 0, 1, 0.126, 61, 8.2, 2959, 25318, 200},
    {19, 28, "PN-φ400-WRφ12", 4, 400, 400, 0, 1, 0.126, 87, 8.2, 3403, 25318, 200},
    {20, 0, "φ6.0-φ300", 5, 300, 300, 9, 300, NV, NV, 0, 1170, 770, NV},
    {20, 11, "φ7.8-φ600", 5, 600, 600, 9, 600, NV, NV, 0, 1210, 790, NV},
    {21, 0, "NNF", 6, NV, NV, NV, 0, NV, NV, NV, -1, -1, NV},
    {22, 0, "Sタイプ(1穴)", 7, 1200, 1800, 120, 1800, 2.16, 36.4, 800, -1, -1, NV},
    {22, 1, "Dタイプ(2穴)", 7, 1200, 1800, 120, 900, 2.16, 72.8, 800, -1, -1, NV},
    {24, 0, "スパイクプレート", 8, 205, 330, 0, 0, 0.036, NV, 2.3, 9865, 16600, 77},
    {25, 0, "430×430", 9, 430, 430, 0, 0, 0.11, 100, 12.5, 24090, 2550, 50},
    {26, 0, "Sタイプ", 0, 634, 634, 50, 0, 0.4, 50, 8.5, 1610, 18000, 75},
    {26, 1, "Mタイプ", 0, 911, 911, 55, 0, 0.83, 75, 16.7, 2410, 24000, 50},
    {27, 0, "KP20", 0, 745, 745, 35, 0, 0.4, 20, 6.2, 1000, 8400, 120},
    {27, 2, "KP80", 0, 745, 745, 105, 0, 0.4, 80, 19.1, 2680, 22000, 45},
    {28, 0, "1.0×2.0-□300", 10, 1000, 2000, 0, 300, 0.154, 51.5, 0, 800, 750, NV},
    {28, 7, "2.0×2.0-□400", 10, 2000, 2000, 0, 400, 0.294, 103, 0, 800, 750, NV},
    {29, 0, "ES 750-55", 0, 750, 750, 50, 0, 0.56, 55, 49.7, 4740, 64900, 25},
    {30, 0, "ALD", 0, 740, 740, 27, 0, 0.43, 50, 12.5, 1610, 25000, 75},
    {31, 0, "t9.0×φ300", 11, 300, 300, 9, 0, 0.07, 90, 5.9, 360, 1800, NV},
    {32, 0, "φ350×t4.5×H55", 12, 350, 350, 5, 0, 0.096, 50, 5.2, 1650, 1625, 100},
    {36, 0, "300S-1", 0, 290, 290, 60, 0, 0.084, 80, 4, 1650, 9200, 55},
    {36, 4, "900S-1", 0, 890, 890, 60, 0, 0.792, 60, 35, 2600, 59400, 35},
    {37, 0, "標準タイプ", 13, 1200, 1800, 150, 0, 2.16, 90, 773, INT_MIN, 66524, NV},
    {37, 1, "ハーフタイプ", 13, 1200, 900, 150, 0, 1.08, 90, 382, INT_MIN, 42136, NV},
};

// Ties a facing kind to its product number, its number of rows and the name that each of its rows
// carries.
struct Family {
  int kind, productNo, rows;
  const char* name;
};

// Product numbers run from 1 to 29 without a gap, while the kinds skip some values. The two agree
// up to 11 and then part: kind 15 is product 12 and kind 36 is product 28. Code that mixes them up
// still works for the first eleven families.
const Family kFamilies[] = {
    {1, 1, 6, "KITフレーム"},          {2, 2, 10, "KTB・オクトフレーム"},
    {3, 3, 3, "グリーンパネル"},       {4, 4, 3, "ダクタイルフレーム　スクエアミニ"},
    {5, 5, 2, "MK受圧板"},             {6, 6, 3, "ミニフィットフレーム"},
    {7, 7, 4, "YSロックボルト支圧装置"}, {8, 8, 22, "LL補強土工法"},
    {9, 9, 3, "クモの巣ネット工法"},   {10, 10, 1, "ジオメトリーパネル"},
    {11, 11, 3, "田パネル"},           {15, 12, 1, "RSパネル"},
    {16, 13, 2, "EP受圧板"},           {18, 14, 2, "HDネット工法"},
    {19, 15, 29, "プレストネット工法"}, {20, 16, 12, "ユニットネット工法"},
    {21, 17, 1, "ノンフレーム工法"},   {22, 18, 2, "SERAC工法"},
    {24, 19, 1, "パワーネット工法"},   {25, 20, 1, "ＧＴＦ受圧板工法"},
    {26, 21, 2, "NINJAパネル"},        {27, 22, 3, "クロノパネル"},
    {28, 23, 8, "ESネット工法"},       {29, 24, 1, "ESCONパネル"},
    {30, 25, 1, "アルミディスク"},     {31, 26, 1, "イーグルホールド工法"},
    {32, 27, 1, "ウッド筋工法（鉄筋挿入型）"}, {36, 28, 5, "FFU低荷重用受圧板"},
    {37, 29, 2, "HALUパネル工法"},
};

TEST(HanDBNijiTest, FamiliesByFacingKind) {
  CHanDBNiji db;
  int total = 0;
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.kind);
    EXPECT_EQ(db.GetNijiDataMax(f.kind), f.rows);
    total += f.rows;
    for (int i = 0; i < f.rows; ++i) {
      const CDataNiji row = db.GetNijiData(f.kind, i);
      EXPECT_EQ(row.ProductNo, f.productNo);
      EXPECT_EQ(row.HanName, f.name);
      EXPECT_FALSE(row.KikakuName.IsEmpty()) << i;
    }
    // The row count is the first index past the end, so this and -1 test both edges. A miss
    // returns a row with ProductNo 0, which no family uses.
    EXPECT_EQ(db.GetNijiData(f.kind, f.rows).ProductNo, 0);  // past the family: a default row
    EXPECT_EQ(db.GetNijiData(f.kind, -1).ProductNo, 0);
  }
  // The same 135 is the record count of a version 1209 file in the tests below. A new factory row
  // changes this sum, and the file tests have to be looked at with it.
  EXPECT_EQ(total, 135);
  // The gaps between the kinds plus one value beyond each end. Callers get a count of 0 and an
  // empty row for them, not a failure.
  for (int kind : {0, 12, 13, 14, 17, 23, 33, 34, 35, -1, 38}) {
    EXPECT_EQ(db.GetNijiDataMax(kind), 0) << kind;
    const CDataNiji none = db.GetNijiData(kind, 0);
    EXPECT_EQ(none.ProductNo, 0);
    EXPECT_EQ(none.KikakuName, "");
  }
}

TEST(HanDBNijiTest, FactoryRows) {
  CHanDBNiji db;
  for (const FactoryRow& e : kFactoryRows) {
    // Names the row in a failure message, since the checks below are the same lines for each table
    // entry.
    SCOPED_TRACE(std::string(e.kikaku));
    const CDataNiji r = db.GetNijiData(e.kind, e.index);
    EXPECT_EQ(r.KikakuName, e.kikaku);
    EXPECT_EQ(r.Keijou, e.keijou);
    EXPECT_EQ(r.Tate, e.tate);
    EXPECT_EQ(r.Yoko, e.yoko);
    EXPECT_EQ(r.Atusa, e.atusa);
    EXPECT_EQ(r.IntPrm, e.intPrm);
    EXPECT_EQ(r.A, e.a);
    EXPECT_EQ(r.TA[0], e.ta0);
    EXPECT_EQ(r.W, e.w);
    EXPECT_EQ(r.Cost1, e.cost1);
    EXPECT_EQ(r.Cost2, e.cost2);
    EXPECT_EQ(r.Sekou1, e.sekou1);
  }
}

TEST(HanDBNijiTest, FamilySpecificFactoryValues) {
  CHanDBNiji db;
  // Index 27 is the first of the two WR rows at the end of kind 19. Unlike PN-φ400-φ12.5SS400 it
  // has IntPrm 1, and it carries a second rate, so it is checked apart from the plain plates.
  const CDataNiji ring = db.GetNijiData(19, 27);
  EXPECT_EQ(ring.Phi, 10);
  EXPECT_EQ(ring.Sekou2, 22);
  EXPECT_EQ(db.GetNijiData(19, 1).Phi, 14.5);
  EXPECT_EQ(db.GetNijiData(19, 1).TekkinKikaku, "");
  const CDataNiji unit = db.GetNijiData(20, 7);
  EXPECT_EQ(unit.KikakuName, "φ7.8-φ350");
  EXPECT_EQ(unit.IntPrm, 350);
  EXPECT_EQ(unit.Cost3, 6270);
  EXPECT_EQ(unit.Cost4, 20396);
  EXPECT_EQ(unit.Cost5, 17800);
  EXPECT_EQ(unit.NetPhi, 7.8);
  EXPECT_EQ(unit.TUN, 15);
  EXPECT_EQ(db.GetNijiData(8, 2).Phi, 1.3);
  EXPECT_EQ(db.GetNijiData(8, 2).TekkinKikaku, "D19");
  // Goes through the array itself, so that all 22 rows are covered and not just the three of this
  // kind in kFactoryRows.
  for (int i = 0; i < 22; ++i) EXPECT_EQ(db.m_dataLlh[i].Cost1, INT_MIN) << i;
  EXPECT_EQ(db.GetNijiData(22, 1).TA[1], 109.1);
  const CDataNiji hal = db.GetNijiData(37, 0);
  EXPECT_EQ(hal.TA[1], 135);
  EXPECT_EQ(hal.Cost3, 24280);
  EXPECT_EQ(hal.Cost4, 28895);
  EXPECT_EQ(db.GetNijiData(37, 1).Cost3, -1);
  const CDataNiji gtf = db.GetNijiData(25, 0);
  EXPECT_EQ(gtf.Sekou2, 160);
  EXPECT_EQ(gtf.Sekou3, 103);
  EXPECT_EQ(gtf.Cost3, 5430);
  const CDataNiji egh = db.GetNijiData(31, 0);
  EXPECT_EQ(egh.Cost3, 15000);
  EXPECT_EQ(egh.Cost5, 760);
  EXPECT_EQ(db.GetNijiData(32, 0).Cost4, 8400);
  EXPECT_EQ(db.GetNijiData(9, 1).Sekou2, 100);
  EXPECT_EQ(db.GetNijiData(18, 1).Sekou2, 33);
  EXPECT_EQ(db.GetNijiData(24, 0).Sekou2, 22);
  // Rows without cost items or rates.
  for (int kind : {4, 7}) {
    // Index 1 lies between the first and last rows of these two families, which kFactoryRows
    // already lists.
    const CDataNiji r = db.GetNijiData(kind, 1);
    EXPECT_EQ(r.Cost3, -1);
    EXPECT_EQ(r.Cost5, -1);
    EXPECT_EQ(r.Sekou3, NV);
  }
  // The row of kind 21 has no thickness, and the getter has to hand on NV as it is.
  EXPECT_EQ(db.GetNijiData(21, 0).GetNoriAtusa(), NV);
}

TEST(HanDBNijiTest, FactoryFunctionsTouchOnlyTheirFamily) {
  CHanDBNiji db;
  db.m_strFileName = "a.hnj";
  db.m_strPathName = "/x/a.hnj";
  db.m_strSysPath = "/sys/";
  // Both families are spoiled, but one Init function is called first. The kit row must stay "mine"
  // until InitData, which shows that InitMkFrame stays within its own family.
  db.m_dataMkFrame[1].KikakuName = "mine";
  db.m_dataKitFrame[0].KikakuName = "mine";
  db.InitMkFrame();
  EXPECT_EQ(db.m_dataMkFrame[1].KikakuName, "SQ130kN");
  EXPECT_EQ(db.m_dataKitFrame[0].KikakuName, "mine");
  EXPECT_EQ(db.m_strPathName, "/x/a.hnj");
  // Resets the rows and also clears the file and path names, because the data no longer comes from
  // that file. The system path is a setting of the program and survives.
  db.InitData();
  EXPECT_EQ(db.m_dataKitFrame[0].KikakuName, "KIT13-55");
  EXPECT_EQ(db.m_strFileName, "");
  EXPECT_EQ(db.m_strPathName, "");
  EXPECT_EQ(db.m_strSysPath, "/sys/");
}

// ---- The file ----

// A row record as a file of the given version holds it, named "r<k>" with
// Tate k so that the test can tell which record landed in which row.
Bytes Record(int v, int k) {
  // Each record is written with product number 1 and the name "H", whatever row it is meant for.
  // The row a record lands in therefore has to follow from its position in the file and the
  // version.
  const std::string name = "r" + std::to_string(k);
  Bytes b;
  // The field values count upwards, so a missing number marks a missing field. This layout has 7,
  // the second TA value, which the older ones lack; Cost5, the Sekou rates, NetPhi and TUN join at
  // the versions tested below. The order of these lines is the order in the file: for 1006 and
  // later, 15 comes before 16 and 17.
  if (v >= 756) {
    b.I(1).S("H").S(name.c_str()).I(0).Ds({double(k), 2, 3}).I(4).Ds({5, 6, 7, 8, 9}).S("D13").Is({11, 12, 13, 14});
    if (v >= 1006) b.I(15);
    if (v >= 902) b.Ds({16, 17});
    if (v >= 910) b.D(18);
    if (v >= 1006) b.Ds({19, 20});
  } else if (v >= 700) {
    // Between 700 and 755 the list goes from 6 to 8, as there is a single TA value. The third and
    // fourth costs are present from 719 on, so a record of version 710 ends after 12.
    b.I(1).S("H").S(name.c_str()).I(0).Ds({double(k), 2, 3}).I(4).Ds({5, 6, 8, 9}).S("D13").Is({11, 12});
    if (v >= 719) b.Is({13, 14});
  } else {
    // Below 700 there is no IntPrm after the three sizes. Below 417 a second string stands before
    // the size name, Keijou is absent, and the record ends with the six doubles.
    b.I(1).S("H");
    if (v >= 417)
      b.S(name.c_str()).I(0);
    else
      b.S("old").S(name.c_str());
    b.Ds({double(k), 2, 3, 5, 6, 8});
    if (v >= 417) b.D(9).S("D13").Is({11, 12});
  }
  return b;
}

// Puts the magic text and the version in front of records numbered from 0, so the last one of a
// 135-record file is "r134".
Bytes NijiFile(int version, int records) {
  Bytes b = Bytes().S(kNijiMagic).I(version);
  for (int k = 0; k < records; ++k) b.Then(Record(version, k));
  return b;
}

// Where a row's values came from after a read.
constexpr int kKept = -1;     // the value it had before the read
// Both marks are negative, so they cannot be mistaken for a record number.
constexpr int kFactory = -2;  // its family's factory row

// The row is given as a function of the database and not as a pointer, because each case loads
// into a database of its own that does not exist yet when the table is built.
struct Expect {
  CDataNiji* (*row)(CHanDBNiji&);
  int from;  // a record number, kKept or kFactory
};

// The plus sign turns the lambda, which captures nothing, into the plain function pointer that
// Expect::row holds. The family argument is the name of a member array.
#define ROW(family, i) +[](CHanDBNiji& d) { return &d.family[i]; }

// The database before each read: every row marked "kept".
CHanDBNiji MarkedDb() {
  CHanDBNiji db;
  // Families are reached here by product number, 1 to kProducts, and GetFamily reports the length
  // through rows. Just the size name is overwritten, so the other fields keep their factory
  // values; OldRowLayoutsThroughTheFile relies on that.
  for (int p = 1; p <= CHanDBNiji::kProducts; ++p) {
    int rows = 0;
    CDataNiji* family = db.GetFamily(p, rows);
    for (int i = 0; i < rows; ++i) family[i].KikakuName = "kept";
  }
  return db;
}

void CheckRows(CHanDBNiji& db, const std::vector<Expect>& expects) {
  const CHanDBNiji factory;
  for (const Expect& e : expects) {
    CDataNiji* row = e.row(db);
    // The byte distance of the row from the start of its database finds the same row in the
    // untouched factory object. This works because the rows lie inside the object itself; with
    // arrays on the heap the distance would mean nothing.
    const size_t offset = reinterpret_cast<const char*>(row) - reinterpret_cast<const char*>(&db);
    const auto* factoryRow = reinterpret_cast<const CDataNiji*>(reinterpret_cast<const char*>(&factory) + offset);
    // The name alone decides where the row came from: "kept" was set by MarkedDb, a factory name
    // means the row was reset, and "r56" means that record 56 was read into it.
    if (e.from == kKept)
      EXPECT_EQ(row->KikakuName, "kept") << "row at " << offset;
    else if (e.from == kFactory)
      EXPECT_EQ(row->KikakuName, factoryRow->KikakuName) << "row at " << offset;
    else
      EXPECT_EQ(row->KikakuName, "r" + std::to_string(e.from)) << "row at " << offset;
  }
}

TEST(HanDBNijiFileTest, HeaderAndRowsInProductOrder) {
  CHanDBNiji db;
  const std::string bytes = StoreDb(db);
  // 50, the magic text, 1209.
  EXPECT_EQ(Hex(bytes.substr(0, 1)), "32");
  // The header is one length byte, 50 characters and a four-byte version with the low byte first:
  // 1209 is 0x04B9, hence B9 04. Together that is 55 bytes, the offset where the first record
  // starts.
  EXPECT_EQ(bytes.substr(1, 50), kNijiMagic);
  EXPECT_EQ(Hex(bytes.substr(51, 4)), "B9 04 00 00");
  // The first record: "KIT13-55" in the current row layout.
  const Bytes kit = Bytes()
                        .I(1).S("KITフレーム").S("KIT13-55").I(0)
                        .Ds({1300, 1300, 50}).I(0).Ds({0.48, 55, NV, 40, NV}).S("")
                        .Is({4740, 85000, -1, -1}).I(-1)
                        .Ds({25, NV}).D(NV).Ds({NV, NV});
  EXPECT_EQ(Hex(bytes.substr(55, kit.size())), Hex(kit.str()));
  // The last: the HALU half panel.
  const Bytes half = Bytes()
                         .I(29).S("HALUパネル工法").S("ハーフタイプ").I(13)
                         .Ds({1200, 900, 150}).I(0).Ds({1.08, 90, 135, 382, NV}).S("")
                         .Is({INT_MIN, 42136, -1, -1}).I(-1)
                         .Ds({NV, NV}).D(NV).Ds({NV, NV});
  // Counting back from the end finds the last record without adding up the lengths of the 134
  // before it, which vary with their strings.
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - half.size())), Hex(half.str()));
  // 135 records: the hand fixture of 1209 with 135 records is read whole.
  CHanDBNiji back;
  // Exactly 135 records must be used up. One row too few in the reader would leave bytes over, and
  // one too many would run past the end.
  const LoadResult r = LoadDb(back, NijiFile(1209, 135).str());
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.left, 0u);
  EXPECT_EQ(back.m_dataHal[1].KikakuName, "r134");
}

TEST(HanDBNijiFileTest, WrittenAndReadBackUnchanged) {
  CHanDBNiji db;
  // The edits touch the last row of its family, a value near the end of the record and a name
  // outside ASCII. The target starts with factory rows, so the changes can reach it only through
  // the bytes.
  db.m_dataPsn[28].Cost2 = 1;
  db.m_dataUtn[3].TUN = 2.5;
  db.m_dataHal[0].KikakuName = "改";
  const std::string bytes = StoreDb(db);
  CHanDBNiji back;
  back.m_strFileName = "keep.hnj";
  back.m_strSysPath = "/sys/";
  const LoadResult r = LoadDb(back, bytes);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.left, 0u);
  // Storing again and comparing the bytes covers each written field at once, including those this
  // test does not name.
  EXPECT_SAME_BYTES(StoreDb(back), bytes);
  // The names and paths are not part of the file, so loading leaves them to the caller.
  EXPECT_EQ(back.m_strFileName, "keep.hnj");
  EXPECT_EQ(back.m_strSysPath, "/sys/");
}

TEST(HanDBNijiFileTest, EveryVersionBranch) {
  struct Case {
    // The number of records the reader must use up for this version, including those it reads and
    // throws away.
    int version, records;
    std::vector<Expect> rows;
  };
  // Record numbers follow from the rows ahead. In 1209 the first eight families take 53 records
  // and m_dataKmn three, so m_dataCrossBridge is record 56. In 1208 that row is reset, yet
  // m_dataDenPanel still starts at 57: record 56 is read and dropped. In 1000 m_dataMkFrame has
  // six such dropped records, 21 to 26, which puts m_dataMiniFitFrame at 27.
  const Case cases[] = {
      // Table A.
      {1209, 135, {{ROW(m_dataCrossBridge, 0), 56}, {ROW(m_dataHal, 1), 134}}},
      {1208, 135, {{ROW(m_dataCrossBridge, 0), kFactory}, {ROW(m_dataDenPanel, 0), 57}, {ROW(m_dataHal, 0), 133}}},
      {1206, 131, {{ROW(m_dataPsn, 26), 91}, {ROW(m_dataPsn, 27), kKept}, {ROW(m_dataPsn, 28), kKept},
                   {ROW(m_dataUtn, 0), 92}, {ROW(m_dataFfu, 4), 130}, {ROW(m_dataHal, 0), kKept},
                   {ROW(m_dataHal, 1), kKept}, {ROW(m_dataCrossBridge, 0), kFactory}}},
      {1100, 122, {{ROW(m_dataMkFrame, 0), kFactory}, {ROW(m_dataMiniFitFrame, 0), 23},
                   {ROW(m_dataEscon, 0), 121}, {ROW(m_dataAlumiDisc, 0), kKept}, {ROW(m_dataEgh, 0), kKept},
                   {ROW(m_dataWds, 0), kKept}, {ROW(m_dataFfu, 0), kKept}, {ROW(m_dataHal, 0), kKept}}},
      {1000, 129, {{ROW(m_dataGreenPanel, 0), kFactory}, {ROW(m_dataGreenPanel, 2), kFactory},
                   {ROW(m_dataDuctileFrame, 0), 18}, {ROW(m_dataMkFrame, 1), kFactory},
                   {ROW(m_dataMiniFitFrame, 0), 27}, {ROW(m_dataUtn, 11), kFactory}, {ROW(m_dataNnf, 0), 111},
                   {ROW(m_dataEsn, 7), 128}, {ROW(m_dataEscon, 0), kKept}}},
      // Table B.
      {916, 129, {{ROW(m_dataNinjaPanel, 1), 117}, {ROW(m_dataChronoPanel, 0), 118}, {ROW(m_dataEsn, 0), 121}}},
      {915, 128, {{ROW(m_dataNinjaPanel, 0), 116}, {ROW(m_dataNinjaPanel, 1), kKept},
                  {ROW(m_dataChronoPanel, 2), 119}, {ROW(m_dataEsn, 0), 120}, {ROW(m_dataEsn, 7), 127}}},
      {914, 120, {{ROW(m_dataGreenPanel, 1), 17}, {ROW(m_dataGreenPanel, 2), kKept},
                  {ROW(m_dataMkFrame, 0), kFactory}, {ROW(m_dataLlh, 21), 55}, {ROW(m_dataPsn, 0), kFactory},
                  {ROW(m_dataUtn, 0), kFactory}, {ROW(m_dataSvl, 1), 113}, {ROW(m_dataGtf, 0), 115},
                  {ROW(m_dataNinjaPanel, 0), 116}, {ROW(m_dataNinjaPanel, 1), kKept},
                  {ROW(m_dataEsn, 0), kFactory}, {ROW(m_dataEsn, 7), kFactory}, {ROW(m_dataChronoPanel, 2), 119},
                  {ROW(m_dataEscon, 0), kKept}}},
      {758, 110, {{ROW(m_dataLlh, 0), kFactory}, {ROW(m_dataKmn, 0), 52}, {ROW(m_dataPwn, 0), kKept}}},
      {740, 103, {{ROW(m_dataYsRockbolt, 3), 33}, {ROW(m_dataLlh, 0), kFactory}, {ROW(m_dataLlh, 21), kFactory},
                  {ROW(m_dataKmn, 0), 48}, {ROW(m_dataCrossBridge, 0), kFactory}, {ROW(m_dataDenPanel, 0), 52},
                  {ROW(m_dataPsn, 0), kFactory}, {ROW(m_dataPsn, 28), kFactory}, {ROW(m_dataUtn, 0), kFactory},
                  {ROW(m_dataSvl, 1), 102}, {ROW(m_dataPwn, 0), kKept}}},
      // Table C.
      {710, 100, {{ROW(m_dataKitFrame, 0), 1}, {ROW(m_dataLlh, 13), 48}, {ROW(m_dataLlh, 14), kKept},
                  {ROW(m_dataPsn, 23), 84}, {ROW(m_dataPsn, 24), kKept}, {ROW(m_dataUtn, 11), 96},
                  {ROW(m_dataSvl, 1), 99}, {ROW(m_dataPwn, 0), kKept}}},
      {680, 56, {{ROW(m_dataKitFrame, 0), 0}, {ROW(m_dataKmn, 2), 50}, {ROW(m_dataCrossBridge, 0), kFactory},
                 {ROW(m_dataDenPanel, 2), 55}, {ROW(m_dataRsPanel, 0), kKept}}},
      {650, 55, {{ROW(m_dataKitFrame, 0), kKept}, {ROW(m_dataKitFrame, 1), 0}, {ROW(m_dataKmn, 2), 49},
                 {ROW(m_dataCrossBridge, 0), kFactory}, {ROW(m_dataDenPanel, 2), 54}}},
      {500, 51, {{ROW(m_dataKitFrame, 0), kKept}, {ROW(m_dataKitFrame, 1), 0}, {ROW(m_dataKitFrame, 5), 4},
                 {ROW(m_dataKtbOctFrame, 0), 5}, {ROW(m_dataKmn, 2), 49}, {ROW(m_dataCrossBridge, 0), kKept},
                 {ROW(m_dataDenPanel, 0), kKept}}},
      {400, 51, {{ROW(m_dataKitFrame, 1), 0}, {ROW(m_dataKmn, 2), 49}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    plat::ScopedHeadlessUi ui;
    // A fresh marked database for each case, so that rows kept from an earlier version cannot pass
    // for rows read by this one.
    CHanDBNiji db = MarkedDb();
    const LoadResult r = LoadDb(db, NijiFile(c.version, c.records).str());
    EXPECT_EQ(r.result, 1);
    EXPECT_FALSE(r.threw);
    // A wrong row count that happens to leave the checked rows right still shows here as unread
    // bytes.
    EXPECT_EQ(r.left, 0u) << "records left unread";
    CheckRows(db, c.rows);
    EXPECT_TRUE(ui->Shown().empty());
    // One record fewer: the file ends early and nothing changes.
    CHanDBNiji short_ = MarkedDb();
    const LoadResult s = LoadDb(short_, NijiFile(c.version, c.records - 1).str());
    EXPECT_TRUE(s.threw);
    // The stream breaks off at the very last record, after all the earlier ones could be read.
    // Equal bytes show that none of those had reached the database.
    EXPECT_SAME_BYTES(StoreDb(short_), StoreDb(*std::make_unique<CHanDBNiji>(MarkedDb())));
  }
}

TEST(HanDBNijiFileTest, OldRowLayoutsThroughTheFile) {
  // Version 1005 rows keep Cost5, NetPhi and TUN; 710 rows are reset first.
  CHanDBNiji db = MarkedDb();
  EXPECT_EQ(LoadDb(db, NijiFile(1005, 127).str()).left, 0u);
  EXPECT_EQ(db.m_dataKitFrame[0].Sekou3, 18);
  // Cost5 is written from 1006 on, so a 1005 record has nothing for it and the value from before
  // the load remains. Sekou3 above is present from 910 and comes out as 18.
  EXPECT_EQ(db.m_dataKitFrame[0].Cost5, -1);       // the factory value it had
  EXPECT_EQ(db.m_dataUtn[0].TUN, 10);              // factory φ6.0 wire
  CHanDBNiji old = MarkedDb();
  EXPECT_EQ(LoadDb(old, NijiFile(710, 100).str()).left, 0u);
  // The factory rate of this row is 25 and MarkedDb left it alone, so NV here proves that the row
  // was reset before the old record was read into it.
  EXPECT_EQ(old.m_dataKitFrame[0].Sekou1, NV);
  EXPECT_EQ(old.m_dataKitFrame[0].Cost3, -1);
  EXPECT_EQ(old.m_dataKitFrame[0].TA[1], NV);
}

TEST(HanDBNijiFileTest, RefusedFilesChangeNothing) {
  const std::string good = StoreDb(*std::make_unique<CHanDBNiji>());
  struct Case {
    const char* what;
    std::string bytes;
    // Three outcomes are kept apart: 0 without a message for a newer version, 0 with a message
    // when the magic text does not match, and -1 together with an exception when the data ends or
    // breaks after it.
    int result;
    bool message;
    bool threw;
  };
  // The newer version is 1210, one above the current 1209. The other magic text has the same
  // length and differs in four letters, so a check of the length alone would accept it.
  const Case cases[] = {
      {"newer version", Bytes().S(kNijiMagic).I(1210).str() + good.substr(55), 0, false, false},
      {"another magic", Bytes().S("KORVENTA_HANRYOKU_WAKU_FILE_TAVIR_DEVELOPMENT_CORP").I(906).str(), 0, true, false},
      {"empty", "", 0, true, false},
      {"garbage", std::string(300, '\x01'), 0, true, false},
      {"no version", Bytes().S(kNijiMagic).str(), -1, false, true},
      {"ends in the last row", good.substr(0, good.size() - 3), -1, false, true},
      {"huge name", Bytes().S(kNijiMagic).I(1209).I(1).S("H").Then(HugeString()).str(), -1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Collects the messages that would otherwise be shown to the user, so the test can count them
    // and read their text.
    plat::ScopedHeadlessUi ui;
    CHanDBNiji db = MarkedDb();
    // Taken after marking, so the comparison below notices both a row that was read and a row that
    // was reset to its factory value.
    const std::string before = StoreDb(db);
    const LoadResult r = LoadDb(db, c.bytes);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.threw, c.threw);
    EXPECT_SAME_BYTES(StoreDb(db), before);
    // This has to be an ASSERT: the text check below reads the first message and would index an
    // empty list if none was shown.
    ASSERT_EQ(ui->Shown().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(ui->Shown()[0].text, kFormatMessage);
    }
  }
}

}  // namespace
