// The frame database: its reference tables and their settings-file block,
// the standard-section file ".hwk", the bar, pipe, bearing and unit-weight
// rows, and the neutral-axis solver of the trapezoid frame.
#include <gtest/gtest.h>

#include <memory>

#include "facing/products/data_daik_yoko_syousa.h"
#include "facing/products/data_waku_gamma.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"
#include "tests/facing/db_test_util.h"
#include "tests/facing/default_blocks.h"
#include "tests/support/test_util.h"

using namespace facingtest;

namespace {

// The text has 50 characters. Stored with a one-byte length it takes 51 bytes, and the 4-byte
// version makes the header 55, the offset the tests below cut at. A change in its length shifts
// all those literal offsets.
const char* const kWakuMagic = "KORVENTA_HANRYOKU_WAKU_FILE_TAVIR_DEVELOPMENT_CORP";

// The factory reference tables as written out from the layout tables: 30
// stress rows, 12 bars, 30 pipes, 20 bearing rows, 4 safety-factor sets.
Bytes FactoryReferenceTables() {
  // The order of the appends is the file layout itself, so a table moved or a row dropped here
  // shifts every later byte of the comparison.
  Bytes b;
  // Takes five numbers but writes six: the fourth slot is no-value in every row made here.
  auto stress = [&b](double ck, double ca, double tca, double toa, double sa, const char* note) {
    b.Ds({ck, ca, tca, NV, toa, sa}).S(note);
  };
  // The rows form three groups of ten: 3 filled and 7 empty, 2 and 8, 1 and 9. Each loop starts at
  // the number of rows already written, so every group ends at ten. Adding a filled row means
  // raising the loop's start by one.
  stress(15.0, 5.0, 0.33, 1.3, 160.0, "旧指針(H15.3)より引用");
  stress(18.0, 7.0, 0.4, 1.4, 176.0, "鉄筋: SD295(土木学会より引用)");
  stress(18.0, 7.0, 0.4, 1.4, 196.0, "鉄筋: SD345(本指針計算例)");
  for (int i = 3; i < 10; ++i) b.Then(OuryokuInit());
  stress(15.0, 5.0, 0.33, 1.3, 160.0, "");
  stress(18.0, 6.0, 0.4, 1.4, 180.0, "");
  for (int i = 2; i < 10; ++i) b.Then(OuryokuInit());
  stress(15.0, 5.0, 0.3, 1.0, 180.0, "");
  for (int i = 1; i < 10; ++i) b.Then(OuryokuInit());

  // Rows are found by position from 0, so D13 is row 1 and D51 is row 11. After the name, the
  // second number is the diameter and the third the area.
  b.S("D10").Ds({0.56, 10, 0.7133, 3.0}).S("D13").Ds({0.995, 13, 1.267, 4.0});
  b.S("D16").Ds({1.56, 16, 1.986, 5.0}).S("D19").Ds({2.25, 19, 2.865, 6.0});
  b.S("D22").Ds({3.04, 22, 3.871, 7.0}).S("D25").Ds({3.98, 25, 5.067, 8.0});
  b.S("D29").Ds({5.04, 29, 6.424, 9.0}).S("D32").Ds({6.23, 32, 7.942, 10.0});
  b.S("D35").Ds({7.51, 35, 9.566, 11.0}).S("D38").Ds({8.95, 38, 11.4, 12.0});
  b.S("D41").Ds({10.5, 41, 13.4, 13.0}).S("D51").Ds({15.9, 51, 20.27, 16.0});

  // Three doubles make a row, the nominal size first. The 24 values are 8 rows, and 6 no-values
  // add 2 empty ones to reach the ten rows of a group.
  b.Ds({40, 44, 48, 50, 56, 60, 65, 71, 76, 75, 83, 89, 100, 107, 114, 125, 131, 140, 150, 154, 165, 200, 202, 216})
      .RepeatD(6, NV);
  b.Ds({40, 40, 48, 50, 51, 60, 65, 67, 76, 75, 77, 89, 100, 100, 114, 125, 125, 140, 150, 146, 165, 200, 194, 216})
      .RepeatD(6, NV);
  // This group has 7 filled rows, 21 values, so 9 no-values are needed for the last 3 rows.
  b.Ds({50, 50, 55, 75, 75, 81, 100, 100, 105, 125, 125, 132, 150, 150, 157, 175, 175, 183, 200, 200, 209})
      .RepeatD(9, NV);

  // The last two columns are text, not numbers, so ranges such as "15～30" are stored as written. A
  // dash is a stored string too and differs from the empty text of an unused row.
  auto bearing = [&b](double n, double q, const char* nv, const char* qu) { b.Ds({n, q}).S(nv).S(qu); };
  bearing(1000, 1500, "－", "10以上");
  bearing(600, 900, "－", "10以上");
  bearing(300, 450, "－", "1以上");
  bearing(600, 900, "－", "－");
  bearing(300, 450, "－", "－");
  bearing(300, 450, "30～50", "－");
  bearing(200, 300, "15～30", "－");
  bearing(200, 300, "15～30", "0.2～0.4");
  bearing(100, 150, "8～15", "0.1～0.2");
  bearing(50, 75, "4～8", "0.05～0.1");
  // Second group of ten. Its strength texts are 1000 times those of the first group, as "200～400"
  // against "0.2～0.4", but some of the other ranges differ as well and the last row is empty. One
  // group therefore cannot be generated from the other.
  bearing(1000, 1500, "－", "10000以上");
  bearing(600, 900, "－", "10000以上");
  bearing(300, 450, "－", "1000以上");
  bearing(600, 900, "－", "－");
  bearing(300, 450, "－", "－");
  bearing(300, 450, "30～50", "－");
  bearing(200, 300, "20～30", "－");
  bearing(200, 300, "15～30", "200～400");
  bearing(100, 150, "10～15", "100～200");
  bearing(NV, NV, "", "");

  // One filled set, nine factors and its source note, comes first; the three blank sets after it
  // bring the count to 4.
  b.Ds({1.3, 1.0, 1.15, 1.3, 1.1, 1.3, 1.0, 1.2, 1.2})
      .S("のり枠工の設計・施工指針(改訂版第3版) 　(社)全国特定法面保護協会 平成25年10月 P.付4");
  for (int i = 1; i < 4; ++i) b.Then(AnzenInit());
  return b;
}

// Both kinds of file open with this same header. Nothing in it tells a reference block from a
// section file, so the caller has to pick the matching serializer.
Bytes Header(int version) { return Bytes().S(kWakuMagic).I(version); }

// The standard-section file: each table repeated, 10, 10 and 5 times.
Bytes Sections(const Bytes& waku, const Bytes& daik, const Bytes& rtf) {
  // Copies of one table stand together, all cast tables first, then the trapezoid ones, then RT.
  // They are not interleaved.
  Bytes b;
  for (int i = 0; i < 10; ++i) b.Then(waku);
  for (int i = 0; i < 10; ++i) b.Then(daik);
  for (int i = 0; i < 5; ++i) b.Then(rtf);
  return b;
}

// A database with a mark in each table, to see what a read leaves alone.
CHanDBWaku Marked() {
  // Each mark differs from the factory value at its place. Most sit in rows that the factory
  // leaves empty, while bar 11 is D51 there. Both a reset and a read of factory data therefore
  // wipe them.
  CHanDBWaku db;
  db.m_Ouryoku[1][5].m_strBikou = "mine";
  db.m_Tekkin[11].m_strName = "D99";
  db.m_Hakonuki[2][9].m_dOuter = 999;
  db.m_Sijiryoku[1][9].m_strN = "mine";
  db.m_Anzen[3].m_dGammaI = 9.9;
  db.m_AryWaku.GetDataWaku(7)->m_dB = 777;
  db.m_AryDaik.m_dKaburiMin = 77;
  db.m_AryRtf.GetDataRtf(2)->m_strName = "mine";
  return db;
}

// True only while all five marks stand. False proves that at least one is gone, not that every
// table changed, so tests that need more check single fields too.
bool ReferenceMarksKept(const CHanDBWaku& db) {
  return db.m_Ouryoku[1][5].m_strBikou == "mine" && db.m_Tekkin[11].m_strName == "D99" &&
         db.m_Hakonuki[2][9].m_dOuter == 999 && db.m_Sijiryoku[1][9].m_strN == "mine" && db.m_Anzen[3].m_dGammaI == 9.9;
}

// Kept apart from the reference marks because the two sets of tables travel in different files,
// and a read of one must leave the other alone.
bool SectionMarksKept(const CHanDBWaku& db) {
  return db.m_AryWaku.GetDataWaku(7)->m_dB == 777 && db.m_AryDaik.m_dKaburiMin == 77 &&
         db.m_AryRtf.GetDataRtf(2)->m_strName == "mine";
}

// ---- Rows ----

TEST(FrameRowsTest, BarPipeAndBearingLayouts) {
  CDataTekkin bar;
  EXPECT_EQ(bar.m_strName, "");
  EXPECT_EQ(bar.m_dMass, NV);
  bar.SetData("D13", 0.995, 13, 1.267, 4.0);
  const Bytes barBytes = Bytes().S("D13").Ds({0.995, 13, 1.267, 4.0});
  EXPECT_SAME_BYTES(Store(bar, 906), barBytes.str());
  // Reading the area back is a check on order: it comes after the name and two other doubles, so a
  // field skipped or swapped before it would give another number.
  CDataTekkin barBack;
  Load(barBack, barBytes.str(), 906);
  EXPECT_EQ(barBack.m_dArea, 1.267);

  CDataHakonuki pipe;
  EXPECT_EQ(pipe.m_dNominal, NV);
  pipe.SetData(75, 83, 89);
  EXPECT_SAME_BYTES(Store(pipe, 906), Bytes().Ds({75, 83, 89}).str());

  CDataSijiryoku ground;
  EXPECT_EQ(ground.m_dJouji, NV);
  EXPECT_EQ(ground.m_strQu, "");
  ground.SetData(200, 300, "15～30", "0.2～0.4");
  const Bytes groundBytes = Bytes().Ds({200, 300}).S("15～30").S("0.2～0.4");
  EXPECT_SAME_BYTES(Store(ground, 906), groundBytes.str());
  CDataSijiryoku groundBack;
  Load(groundBack, groundBytes.str(), 906);
  EXPECT_EQ(groundBack.m_strN, "15～30");
}

// A new table already holds the factory rows, without a call to Default. Unused rows inside a
// group exist and hold no-value; only a group other than 0 or 1 gives a null pointer.
TEST(FrameRowsTest, UnitWeightsOfFrameAndFillMaterials) {
  CAryWakuGamma t;
  struct Row {
    int group, index;
    const char* name;
    double gamma;
  };
  for (const Row& r : {Row{0, 0, "モルタル", 21.0}, Row{0, 1, "モルタル＋鉄筋", 23.0}, Row{0, 2, "コンクリート", 23.0},
                       Row{0, 3, "コンクリート＋鉄筋", 24.5}, Row{1, 0, "植生基材", 14.0}, Row{1, 1, "植生土のう", 18.0},
                       Row{1, 2, "モルタル", 21.0}, Row{1, 3, "コンクリート", 23.0}, Row{0, 4, "", NV},
                       Row{1, 9, "", NV}}) {
    const CDataWakuGamma* g = t.GetDataWakuGamma(r.group, r.index);
    // Stops the test before the pointer is used, since a bad group or index could give null.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_strName, r.name) << r.group << "," << r.index;
    EXPECT_EQ(g->m_dGamma, r.gamma) << r.group << "," << r.index;
  }
  EXPECT_EQ(t.GetDataWakuGamma(2, 0), nullptr);
  EXPECT_EQ(t.GetDataWakuGamma(-1, 0), nullptr);
  t.SetData(2, 0, "x", 1.0);  // ignored
  t.SetData(1, 5, "砕石", 20.0);
  EXPECT_EQ(t.GetDataWakuGamma(1, 5)->m_dGamma, 20.0);
  // The copy is taken between the change and the reset. It must keep the added row after Default
  // empties that row in the original, which shows that the two share no storage.
  CAryWakuGamma copy = t;
  t.Default();
  EXPECT_EQ(t.GetDataWakuGamma(1, 5)->m_dGamma, NV);
  EXPECT_EQ(copy.GetDataWakuGamma(1, 5)->m_strName, "砕石");
}

// ---- Neutral axis of the trapezoidal member ----

TEST(DaikYokoSyousaTest, FactoryTrapezoidRowTwoWithTwoD13) {
  // Factory row 2: top 200, bottom 400, h 300, d 235:
  //   bd = 200 + (400 - 200) x (300 - 235) / 300 = 243.33 -> 243.
  CAryDaik table;
  table.Default();
  EXPECT_EQ(table.GetDataDaik(2)->Get_bd(), 243.0);

  // With beta' 1.646, p 0.00444 and n 15:
  //   b = 3 x 1.646 / (1 - 1.646) = 4.938 / -0.646 = -7.6440 -> -7.644
  //   c = 6 x 15 x 0.00444 / -0.646 = 0.3996 / -0.646 = -0.61858 -> -0.619;  d = 0.619
  //   P = (3c - b^2) / 9 = (-1.857 - 58.43074) / 9 = -6.69864 -> -6.699
  //   Q = (2b^3 - 9bc + 27d) / 54 = (-893.2789 - 42.5855 + 16.713) / 54 = -17.0215 -> -17.021
  //   D = Q^2 + P^3 = 289.714 - 300.628 = -10.914
  //   theta = acos(Q / (sqrt(-P) P)) = acos(-17.021 / (2.58825 x -6.699)) = acos(0.98168) = 0.19169 -> 0.1917
  //   y1 = 2 x 2.58825 cos(0.0639) = 5.16592; y2 = 2 x 2.58825 cos(0.0639 + 2.0944) = -2.86923;
  //   y3 = 2 x 2.58825 cos(0.0639 + 4.1888) = -2.29669
  //   k = y - b/3 = y + 2.548: 7.71392, -0.32123, 0.25131; the one in (0, 1) is 0.2513.
  CDataDaikYokoSyousa s;
  // The arguments are n, p and beta'. Each coefficient is rounded before the next step uses it: P
  // is built from -7.644 and -0.619, not from the raw quotients. Dropping a rounding would move
  // the values checked below.
  const double k = s.CalcK_byQubicEquation(15, 0.00444, 1.646);
  EXPECT_NEAR(k, 0.25131, 5e-5);
  EXPECT_EQ(f8_45(k, 0.01), 0.25);  // as the caller rounds it
  EXPECT_EQ(s.m_n, 15);
  // Coefficients are rounded to three decimals and theta to four, so they are compared as exact
  // doubles. The y and k values are not rounded and need a tolerance.
  EXPECT_DOUBLE_EQ(s.m_b, -7.644);
  EXPECT_DOUBLE_EQ(s.m_c, -0.619);
  EXPECT_DOUBLE_EQ(s.m_d, 0.619);
  EXPECT_DOUBLE_EQ(s.m_P, -6.699);
  EXPECT_DOUBLE_EQ(s.m_Q, -17.021);
  EXPECT_DOUBLE_EQ(s.m_D, -10.914);
  EXPECT_DOUBLE_EQ(s.m_theta, 0.1917);
  EXPECT_NEAR(s.m_y[0], 5.16592, 5e-5);
  EXPECT_NEAR(s.m_k[0], 7.71392, 5e-5);  // stored in the order computed
  EXPECT_NEAR(s.m_k[1], -0.32123, 5e-5);
  EXPECT_NEAR(s.m_k[2], 0.25131, 5e-5);
}

TEST(DaikYokoSyousaTest, NoRootWhenPIsNotNegative) {
  // beta 0, n 1, p 0.001: b = 0, c = 6 x 0.001 / 1 = 0.006,
  // P = (3 x 0.006 - 0) / 9 = 0.002 >= 0: no value, nothing past D stored.
  CDataDaikYokoSyousa s;
  EXPECT_EQ(s.CalcK_byQubicEquation(1.0, 0.001, 0.0), NV);
  EXPECT_DOUBLE_EQ(s.m_P, 0.002);
  // Theta comes from sqrt(-P), which has no real value for P = 0.002, so the solver stops and the
  // later fields stay at no-value.
  EXPECT_EQ(s.m_theta, NV);
  EXPECT_EQ(s.m_y[0], NV);
  EXPECT_EQ(s.m_k[2], NV);
  // beta 1 divides by zero: no value, no crash.
  EXPECT_EQ(s.CalcK_byQubicEquation(15, 0.004, 1.0), NV);
  // A fresh solve clears what an earlier one stored.
  s.CalcK_byQubicEquation(15, 0.00444, 1.646);
  // This solve ends before it reaches the roots, so it writes none itself. Without clearing at the
  // start, m_k[0] would still hold 7.71392 from the solve above.
  s.CalcK_byQubicEquation(1.0, 0.001, 0.0);
  EXPECT_EQ(s.m_k[0], NV);
}

// ---- Frame database ----

TEST(HanDBWakuTest, FactoryReferenceBlockByteForByte) {
  CHanDBWaku db;
  const Bytes expected = Header(906).Then(FactoryReferenceTables());
  EXPECT_SAME_BYTES(StoreDb(db), expected.str());
  // Positions count from 0, so the 12 bars end at 11 and 12 is the first one outside. Such a
  // position gives an empty row, where the unit-weight table gives null.
  EXPECT_EQ(db.GetTekkin(1).m_dPhi, 13);
  EXPECT_EQ(db.GetTekkin(12).m_strName, "");  // outside the table: a default row
  EXPECT_EQ(db.GetTekkin(-1).m_dMass, NV);
  EXPECT_EQ(CHanDBWaku::GetZaisitu(0), "SD295A");
  EXPECT_EQ(CHanDBWaku::GetZaisitu(1), "SD345");
  EXPECT_EQ(CHanDBWaku::GetZaisitu(2), "");
}

TEST(HanDBWakuTest, FactoryStandardSectionFileIs23565Bytes) {
  CHanDBWaku db;
  // The member pointer selects the section file. Without it StoreDb writes the reference block, as
  // in the test above.
  const std::string bytes = StoreDb(db, &CHanDBWaku::SerializeWaku);
  // 51 + 4 header, 10 x 1024 cast, 10 x 888 trapezoid, 5 x 878 RT.
  ASSERT_EQ(bytes.size(), 23565u);
  EXPECT_EQ(AryWakuDefault().size(), 1024u);
  EXPECT_EQ(AryDaikDefault().size(), 888u);
  EXPECT_EQ(AryRtfDefault().size(), 878u);
  EXPECT_SAME_BYTES(bytes, Header(906).Then(Sections(AryWakuDefault(), AryDaikDefault(), AryRtfDefault())).str());
  // Both probes read a one-byte length and then text. The second starts at 55 + 10240 + 8880 + 4 =
  // 19179, where the 4 skips the integer that opens an RT row. Its 06 counts CP932 bytes, not
  // characters: one for each Latin letter and two for each of the other two.
  EXPECT_EQ(Hex(bytes.substr(0, 2)), "32 4B");  // 50 characters, "K"
  // The first RT name, "RTⅡ型", after the header and the cast and trapezoid copies.
  EXPECT_EQ(Hex(bytes.substr(55 + 10240 + 8880 + 4, 7)), "06 52 54 87 55 8C 5E");
}

TEST(HanDBWakuTest, StandardSectionFileKeepsTheLastCopyOfEachTable) {
  plat::ScopedHeadlessUi ui;
  CAryWaku first, last;
  first.Default();
  last.Default();
  // Only the final copy of each table differs from the factory one, so the values found after
  // loading tell which copy won.
  last.GetDataWaku(1)->m_nKouji = 11111;
  CAryDaik daikLast;
  daikLast.Default();
  daikLast.m_dKaburiMin = 40;
  CAryRtf rtfLast;
  rtfLast.Default();
  rtfLast.GetDataRtf(4)->m_nTanka[2] = 17000;
  Bytes b = Header(906);
  // Nine factory copies and one changed copy keep the count at the ten the reader expects; the RT
  // table uses four and one.
  for (int i = 0; i < 9; ++i) b.Then(AryWakuDefault());
  b.Raw(Store(last, 906));
  for (int i = 0; i < 9; ++i) b.Then(AryDaikDefault());
  b.Raw(Store(daikLast, 906));
  for (int i = 0; i < 4; ++i) b.Then(AryRtfDefault());
  b.Raw(Store(rtfLast, 906));

  // Starting from marked tables shows both effects of the read: the 777 in cast row 7 is replaced
  // by the file's no-value, and the reference marks survive.
  CHanDBWaku db = Marked();
  const LoadResult r = LoadDb(db, b.str(), &CHanDBWaku::SerializeWaku);
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.left, 0u);
  EXPECT_EQ(db.m_AryWaku.GetDataWaku(1)->m_nKouji, 11111);
  EXPECT_EQ(db.m_AryDaik.m_dKaburiMin, 40);
  EXPECT_EQ(db.m_AryRtf.GetDataRtf(4)->m_nTanka[2], 17000);
  EXPECT_EQ(db.m_AryWaku.GetDataWaku(7)->m_dB, NV);  // read from the file
  EXPECT_TRUE(ReferenceMarksKept(db));               // not in this file
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(HanDBWakuTest, VersionsOfBothFiles) {
  // Reference block: below 906 resets the reference tables alone, silently;
  // newer ones are read in the 906 layout.
  struct Case {
    int version;
    int result;
    bool readsTables;
  };
  for (const Case& c : {Case{905, 0, false}, Case{906, 1, true}, Case{1300, 1, true}}) {
    SCOPED_TRACE(c.version);
    plat::ScopedHeadlessUi ui;
    CHanDBWaku db = Marked();
    CHanDBWaku source;
    // Reading and resetting both wipe the marks, so a name that the factory table does not have is
    // needed to tell them apart: D10X means read, D10 means reset.
    source.m_Tekkin[0].m_strName = "D10X";
    // Cuts off the 55-byte header of the source so that the same tables can follow a header with
    // another version.
    const std::string tables = StoreDb(source).substr(55);
    // For version 905 the input is the header alone. The reader must decide on the version before
    // it touches any table data.
    const LoadResult r = LoadDb(db, Header(c.version).str() + (c.version < 906 ? "" : tables));
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.left, 0u);
    EXPECT_EQ(db.m_Tekkin[0].m_strName, c.readsTables ? "D10X" : "D10");
    EXPECT_FALSE(ReferenceMarksKept(db));  // read or reset to factory
    EXPECT_EQ(db.m_Sijiryoku[1][9].m_strN, "");
    EXPECT_TRUE(SectionMarksKept(db));  // the block carries no sections
    EXPECT_TRUE(ui->Shown().empty());
  }
  // Standard-section file: below 906 the format message and the factory
  // sections; the reference tables are not in this file and stay.
  plat::ScopedHeadlessUi ui;
  // Same old version, other file: here the user gets a message, while the reference block above is
  // reset without one.
  CHanDBWaku db = Marked();
  const LoadResult r = LoadDb(db, Header(905).str(), &CHanDBWaku::SerializeWaku);
  EXPECT_EQ(r.result, 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kFormatMessage);
  EXPECT_FALSE(SectionMarksKept(db));
  EXPECT_EQ(db.m_AryWaku.GetDataWaku(7)->m_dB, NV);
  EXPECT_EQ(db.m_AryRtf.GetDataRtf(2)->m_strName, "RTⅢ型B");
  EXPECT_TRUE(ReferenceMarksKept(db));
}

TEST(HanDBWakuTest, BadFilesChangeNothing) {
  // The temporary owner lives until the end of the full expression, so the database still exists
  // while StoreDb reads it.
  const std::string good = StoreDb(*std::make_unique<CHanDBWaku>(), &CHanDBWaku::SerializeWaku);
  const std::string block = Header(906).Then(FactoryReferenceTables()).str();
  struct Case {
    const char* what;
    std::string bytes;
    bool sections;
    bool message;
  };
  // The cuts fall late on purpose. At 100 bytes before the end, all cast and trapezoid copies have
  // been read already, and still none may reach the database. The huge string stands after six
  // doubles, where the first stress row has its note. In the garbage, 0x7F is taken as a text
  // length of 127, and the text does not match the magic.
  const Case cases[] = {
      {"another magic", Bytes().S("KORVENTA_HANRYOKU_NIJI_FILE_TAVIR_DEVELOPMENT_CORP").I(906).str(), true, true},
      {"empty file", "", true, true},
      {"ends in the RT tables", good.substr(0, good.size() - 100), true, false},
      {"ends after the header", good.substr(0, 55), true, false},
      {"huge note", Header(906).RepeatD(6, 1.0).Then(HugeString()).RepeatD(50, 1.0).str(), false, false},
      {"ends in the bearing rows", block.substr(0, block.size() - 600), false, false},
      {"garbage", std::string(5000, '\x7F'), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::ScopedHeadlessUi ui;
    CHanDBWaku db = Marked();
    // Neither form holds all tables, so the snapshot joins the two. Comparing one alone would miss
    // a change in the other set.
    const std::string before = StoreDb(db) + StoreDb(db, &CHanDBWaku::SerializeWaku);
    const LoadResult r = c.sections ? LoadDb(db, c.bytes, &CHanDBWaku::SerializeWaku) : LoadDb(db, c.bytes);
    // Only success has a fixed value here; the test leaves open which other result a failure
    // gives.
    EXPECT_NE(r.result, 1);
    EXPECT_EQ(StoreDb(db) + StoreDb(db, &CHanDBWaku::SerializeWaku), before);
    EXPECT_EQ(ui->Shown().size(), c.message ? 1u : 0u);
  }
}

TEST(HanDBWakuTest, StandardSectionFileOnDisk) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  CHanDBWaku db;
  // A new database has an empty path. That case has its own message, unlike the format message for
  // a path that cannot be read, checked at the end.
  EXPECT_EQ(db.ReadHanWaku(), 0);  // no path
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, "標準断面情報のファイルが読み込めませんでした。");

  db.m_strPathName = dir.File("TalverdWaku.hwk");
  db.m_AryDaik.GetDataDaik(2)->m_nKouji = 20000;
  db.WriteHanWaku();
  EXPECT_EQ(dir.Entries().size(), 1u);  // no temporary file left
  // A second database is used so that the 20000 can only have come from the disk.
  CHanDBWaku back;
  back.m_strPathName = db.m_strPathName;
  EXPECT_EQ(back.ReadHanWaku(), 1);
  EXPECT_EQ(back.m_AryDaik.GetDataDaik(2)->m_nKouji, 20000);

  // A failed write leaves the old file whole.
  db.m_strPathName = dir.File("missing/TalverdWaku.hwk");
  EXPECT_THROW(db.WriteHanWaku(), CFileException);
  back.m_strPathName = dir.File("nothing.hwk");
  // The message from the first read is still recorded; without clearing, the count below would be
  // 2.
  ui->ClearShown();
  EXPECT_EQ(back.ReadHanWaku(), 0);
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text, kFormatMessage);
}

TEST(HanDBWakuTest, EachResetRestoresItsOwnTable) {
  CHanDBWaku db = Marked();
  db.m_strFileName = "a.hwk";
  db.m_strPathName = "/x/a.hwk";
  // Restores the bars alone; the stress mark has to survive it.
  db.InitTekkin();
  EXPECT_EQ(db.m_Tekkin[11].m_strName, "D51");
  EXPECT_EQ(db.m_Ouryoku[1][5].m_strBikou, "mine");
  // Resets the section tables and also clears the path, so a caller that wants to read or write
  // the file afterwards must set the path again. The safety factors stay as they were.
  db.InitKikaku();
  EXPECT_EQ(db.m_strPathName, "");
  EXPECT_FALSE(SectionMarksKept(db));
  EXPECT_EQ(db.m_Anzen[3].m_dGammaI, 9.9);
  // Now the reference tables go back too. The comparison covers the reference block only, since
  // the section tables were checked after InitKikaku.
  db.InitData();
  EXPECT_SAME_BYTES(StoreDb(db), StoreDb(*std::make_unique<CHanDBWaku>()));
  EXPECT_EQ(db.m_Sijiryoku[1][9].m_dJouji, NV);  // source 1 row 9 is empty
  CHanDBWaku copy = Marked();
  EXPECT_TRUE(ReferenceMarksKept(copy) && SectionMarksKept(copy));
}

}  // namespace
