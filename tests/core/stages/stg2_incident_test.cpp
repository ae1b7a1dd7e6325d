/*
 * Checks an options object from its defaults through registration queries, report texts, copying
 * and versioned binary storage. Expected blocks are put together by hand from little-endian bytes,
 * then compared with what Store writes or fed to Load, so a mistake made the same way in writing
 * and reading would still show. The document version set by a DocVersion object decides the
 * layout, so it is created before the archive work it governs. AllBlocks joins the stored blocks
 * into one string that serves as a fingerprint of the object before and after an operation.
 */
#include "core/stages/stg2_incident.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;
using testutil::kNoValue;

namespace {

// Turns a byte list into the string form that CMemFile takes and GetBytes is compared with; zero
// bytes survive because the length comes from the iterators.
std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Doubles written out by hand (little-endian IEEE).
const Bytes k2 = {0, 0, 0, 0, 0, 0, 0x00, 0x40};
// The eight bytes run from lowest to highest, so 1.5, which is 0x3FF8000000000000, ends in F8 3F.
const Bytes k1_5 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
const Bytes k1 = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
// 1.8 has no exact binary form; the trailing CD is the rounded last byte of the nearest double,
// and the block comparisons depend on it.
const Bytes k1_8 = {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFC, 0x3F};
const Bytes k1_2 = {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xF3, 0x3F};
const Bytes k0_9 = {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xEC, 0x3F};
const Bytes k10 = {0, 0, 0, 0, 0, 0, 0x24, 0x40};
const Bytes k50 = {0, 0, 0, 0, 0, 0, 0x49, 0x40};
const Bytes k7_5 = {0, 0, 0, 0, 0, 0, 0x1E, 0x40};
const Bytes k3 = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
const Bytes k6 = {0, 0, 0, 0, 0, 0, 0x18, 0x40};

// A pattern: x, y, flag.
Bytes P(const Bytes& x, const Bytes& y, int flag) { return Cat({x, y, Int(flag)}); }

// The five default records of the unit net (and of ES net, Eagle Hold 0-4).
Bytes NetPatterns() {
  return Cat({P(k2, k2, 1), P(k2, k1_5, 1), P(k2, k1, 1), P(k2, k2, 1), P(k1_5, k1_5, 1)});
}

// The inner scope ends the archive's life before the file's bytes are taken, so whatever the
// archive does on closing is done by then.
std::string Store(CStg2Incident& o, int method) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    o.Serialize(ar, method, -1);
  }
  return f.GetBytes();
}

// Reading past the end shows up as an exception, and the check on the remainder catches the
// opposite case, a reader that stops early. The tests of older versions lean on this to prove that
// the block length for a version is exact.
void Load(CStg2Incident& o, int method, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  o.Serialize(ar, method, -1);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// Every stored block of every method, at the current version, for comparing whole objects.
std::string AllBlocks(CStg2Incident& o) {
  // Fixing the version here makes fingerprints comparable whichever version the caller works at.
  // SlideInfoIdx and SlideInfoVal appear in none of these blocks, so tests that care about them
  // look at them directly.
  DocVersion v(1209);
  std::string out;
  for (int m : {3, 6, 8, 10, 11, 12, 14}) out += Store(o, m);
  return out;
}

// Exact comparison of doubles is right here, because the values are literals or stored bit
// patterns and no arithmetic comes between.
void ExpectPattern(const CDPoint& p, double x, double y, int flag, const std::string& what) {
  EXPECT_EQ(p.x, x) << what;
  EXPECT_EQ(p.y, y) << what;
  EXPECT_EQ(p.flag, flag) << what;
}

// A plain vector lets a whole list, its order and its length be checked in one comparison.
std::vector<UINT> List(const CUIntArray& a) { return a.vec(); }

TEST(Stg2IncidentTest, Defaults) {
  CStg2Incident o;
  const double net[5][2] = {{2.0, 2.0}, {2.0, 1.5}, {2.0, 1.0}, {2.0, 2.0}, {1.5, 1.5}};
  for (int i = 0; i < 5; ++i) {
    ExpectPattern(o.PatternUTN[i], net[i][0], net[i][1], 1, "UTN " + std::to_string(i));
    ExpectPattern(o.PatternESN[i], net[i][0], net[i][1], 1, "ESN " + std::to_string(i));
    ExpectPattern(o.PatternEGH[i], net[i][0], net[i][1], 1, "EGH " + std::to_string(i));
  }
  // The sixth record starts without spacings and unregistered, unlike the five before it, which
  // share the net's defaults.
  ExpectPattern(o.PatternEGH[5], NO_VALUE, NO_VALUE, 0, "EGH 5");
  EXPECT_EQ(o.SeracRule, 0);
  ExpectPattern(o.PatternSerac[0], 1.8, 1.2, 1, "Serac 0");
  ExpectPattern(o.PatternSerac[1], 0.9, 1.2, 1, "Serac 1");
  // Here the flag is 1 although both spacings are unset, so the flag alone doesn't show that a
  // spacing exists.
  ExpectPattern(o.SeracNini, NO_VALUE, NO_VALUE, 1, "SeracNini");
  EXPECT_EQ(o.SeracEnableRows, -1);
  EXPECT_EQ(o.TaupTeigen, 0);
  EXPECT_EQ(o.TeigenDan.GetSize(), 0);
  EXPECT_EQ(o.NnfValue[0], 10.0);
  EXPECT_EQ(o.NnfValue[1], 50.0);
  EXPECT_EQ(o.NnfValue[2], 50.0);
  for (int v : o.SlideInfoIdx) EXPECT_EQ(v, -1);
  for (double v : o.SlideInfoVal) EXPECT_EQ(v, 0.0);
  ExpectPattern(o.PatternGTF[0], 2.0, 2.0, 1, "GTF 0");
  ExpectPattern(o.PatternGTF[1], 1.5, 1.5, 1, "GTF 1");
  ExpectPattern(o.PatternGTF[2], NO_VALUE, NO_VALUE, 0, "GTF 2");
  ExpectPattern(o.PatternHAL[0], 1.8, 1.2, 1, "HAL 0");
  ExpectPattern(o.PatternHAL[1], 1.8, 1.2, 1, "HAL 1");
  ExpectPattern(o.PatternHAL[2], 0.9, 1.2, 1, "HAL 2");

  // InitTemporary touches the working values only; Init restores everything.
  const std::string fresh = AllBlocks(o);
  // The two working arrays and one stored option are changed together, so the checks after
  // InitTemporary show both what it resets and what it leaves alone.
  o.SlideInfoIdx[2] = 4;
  o.SlideInfoVal[3] = 12.0;
  o.SeracRule = 3;
  o.InitTemporary();
  EXPECT_EQ(o.SlideInfoIdx[2], -1);
  EXPECT_EQ(o.SlideInfoVal[3], 0.0);
  EXPECT_EQ(o.SeracRule, 3);
  o.TeigenDan.Add(1);
  o.PatternHAL[2].flag = 0;
  o.Init();
  // The rule was still 3 from the step before, so equality with the fresh fingerprint also proves
  // that Init puts the rule back.
  EXPECT_EQ(AllBlocks(o), fresh);
  EXPECT_EQ(o.TeigenDan.GetSize(), 0);
}

// The argument picks a group of records: for UTN, ESN and EGH, 1 means records 0 to 2 and 0 means
// records 3 and 4, while for HAL 1 means record 0 and 0 means records 1 and 2. EGH record 5
// belongs to both groups once registered. The lists hold record indices, not positions within the
// group.
TEST(Stg2IncidentTest, CountsAndListsOfRegisteredPatterns) {
  CStg2Incident o;
  EXPECT_EQ(o.GetPatternUTN(1), 3);
  EXPECT_EQ(o.GetPatternUTN(0), 2);
  EXPECT_EQ(o.GetPatternESN(1), 3);
  EXPECT_EQ(o.GetPatternESN(0), 2);
  EXPECT_EQ(o.GetPatternEGH(1), 3);  // record 5 not registered
  EXPECT_EQ(o.GetPatternEGH(0), 2);
  EXPECT_EQ(o.GetPatternHAL(1), 1);
  EXPECT_EQ(o.GetPatternHAL(0), 2);
  CUIntArray list;
  list.Add(99);  // emptied first
  o.GetTourokuGTF(list);
  EXPECT_EQ(List(list), (std::vector<UINT>{0, 1}));

  // Unregister some, register the arbitrary ones.
  o.PatternUTN[1].flag = 0;
  o.PatternESN[3].flag = 0;
  o.PatternEGH[0].flag = 0;
  o.PatternEGH[5].flag = 1;
  o.PatternHAL[1].flag = 0;
  o.PatternGTF[0].flag = 0;
  o.PatternGTF[2].flag = 1;
  EXPECT_EQ(o.GetPatternUTN(1), 2);
  o.GetTourokuUTN(list, 1);
  EXPECT_EQ(List(list), (std::vector<UINT>{0, 2}));
  o.GetTourokuUTN(list, 0);
  EXPECT_EQ(List(list), (std::vector<UINT>{3, 4}));
  o.GetTourokuESN(list, 0);
  EXPECT_EQ(List(list), (std::vector<UINT>{4}));
  o.GetTourokuESN(list, 1);
  EXPECT_EQ(List(list), (std::vector<UINT>{0, 1, 2}));
  // The count stays at 3 although record 0 was dropped, because record 5 takes its place: records
  // 1, 2 and 5.
  EXPECT_EQ(o.GetPatternEGH(1), 3);
  o.GetTourokuEGH(list, 1);
  EXPECT_EQ(List(list), (std::vector<UINT>{1, 2, 5}));
  o.GetTourokuEGH(list, 0);
  EXPECT_EQ(List(list), (std::vector<UINT>{3, 4, 5}));
  o.GetTourokuHAL(list, 0);
  EXPECT_EQ(List(list), (std::vector<UINT>{2}));
  o.GetTourokuHAL(list, 1);
  EXPECT_EQ(List(list), (std::vector<UINT>{0}));
  o.GetTourokuGTF(list);
  EXPECT_EQ(List(list), (std::vector<UINT>{1, 2}));
}

// IsTeigenDan gives a row's stored flag only while TaupTeigen is on, and 0 for a row outside the
// array. IsTaupTeigen needs the switch and at least one row flag equal to 1.
TEST(Stg2IncidentTest, TaupReductionFlags) {
  CStg2Incident o;
  o.TeigenDan.Add(0);
  o.TeigenDan.Add(1);
  o.TeigenDan.Add(2);
  // Off: every row 0.
  for (int row : {-1, 0, 1, 2, 3}) EXPECT_EQ(o.IsTeigenDan(row), 0) << row;
  EXPECT_EQ(o.IsTaupTeigen(), 0);
  o.TaupTeigen = 1;
  EXPECT_EQ(o.IsTeigenDan(0), 0);
  EXPECT_EQ(o.IsTeigenDan(1), 1);
  EXPECT_EQ(o.IsTeigenDan(2), 2);  // as stored
  EXPECT_EQ(o.IsTeigenDan(3), 0);  // beyond the stored flags
  EXPECT_EQ(o.IsTeigenDan(-1), 0);
  EXPECT_EQ(o.IsTaupTeigen(), 1);
  // The flags are now 0, 0 and 2; the 2 that IsTeigenDan still hands back isn't enough for
  // IsTaupTeigen.
  o.TeigenDan.SetAt(1, 0);
  EXPECT_EQ(o.IsTaupTeigen(), 0);  // only a flag of 1 counts
}

// The spacing texts gather the x values of a group's registered records, drop duplicates and sort
// them upwards with two decimals. EGH group 1 holds 2.0 three times and gives a single "2.00"; HAL
// group 0 holds 1.8 then 0.9 and gives the smaller first.
TEST(Stg2IncidentTest, ReportTexts) {
  CStg2Incident o;
  EXPECT_EQ(o.GetStrSuiheiHAL(0), "0.90、1.80");
  EXPECT_EQ(o.GetStrSuiheiHAL(1), "1.80");
  EXPECT_EQ(o.GetStrSuiheiEGH(1), "2.00");
  EXPECT_EQ(o.GetStrSuiheiEGH(0), "1.50、2.00");
  // The arbitrary record joins when registered; unset spacings never do.
  o.PatternEGH[5].flag = 1;
  EXPECT_EQ(o.GetStrSuiheiEGH(0), "1.50、2.00");
  o.PatternEGH[5].x = 1.75;
  EXPECT_EQ(o.GetStrSuiheiEGH(0), "1.50、1.75、2.00");
  // Record values are now 3.0, 1.0, 2.0 and 1.75 in index order, so the expected text shows that
  // sorting goes by value and not by record.
  o.PatternEGH[0].x = 3.0;
  o.PatternEGH[1].x = 1.0;
  EXPECT_EQ(o.GetStrSuiheiEGH(1), "1.00、1.75、2.00、3.00");
  o.PatternHAL[1].flag = 0;
  o.PatternHAL[2].flag = 0;
  EXPECT_EQ(o.GetStrSuiheiHAL(0), "");

  // Rule 2 builds its text from the registered Serac records, so the flags change the wording and
  // leave nothing when both are off. Rule 4 takes its length from SeracNini. Rules outside 0 to 4
  // give an empty text.
  const struct {
    int rule;
    int flag0, flag1;
    const char* text;
  } table[] = {
      {0, 1, 1, "1.8mでOUTなら上段から順に0.9mにする"},
      {1, 1, 1, "1.8mでOUTなら下段から順に0.9mにする"},
      {2, 1, 1, "1.80m, 0.90m で固定する"},
      {2, 1, 0, "1.80m で固定する"},
      {2, 0, 1, "0.90m で固定する"},
      {2, 0, 0, ""},
      {3, 1, 1, "1.80mでOUTの場合、0.90mを検討する"},
      {4, 1, 1, "固定長 1.50"},
      {5, 1, 1, ""},
      {-1, 1, 1, ""},
  };
  for (const auto& row : table) {
    o.SeracRule = row.rule;
    o.PatternSerac[0].flag = row.flag0;
    o.PatternSerac[1].flag = row.flag1;
    o.SeracNini.SetData(1.5, 1.2, 1);
    // The failure message runs the three numbers together, so "210" means rule 2 with flags 1 and
    // 0.
    EXPECT_EQ(o.GetSuiheiSetumei(), row.text) << row.rule << row.flag0 << row.flag1;
  }
}

TEST(Stg2IncidentTest, CopiesEveryMemberDeeply) {
  CStg2Incident src;
  src.PatternUTN[4].SetData(1.25, 1.25, 0);
  src.SeracRule = 4;
  src.SeracNini.SetData(1.5, 1.2, 1);
  src.SeracEnableRows = 6;
  src.TaupTeigen = 1;
  src.TeigenDan.Add(1);
  src.TeigenDan.Add(0);
  src.NnfValue[1] = 40;
  src.SlideInfoIdx[4] = 2;
  src.SlideInfoVal[0] = 3.5;
  src.PatternGTF[2].SetData(1.0, 1.0, 1);
  src.PatternESN[0].flag = 0;
  src.PatternEGH[5].SetData(2.5, 2.5, 1);
  src.PatternHAL[2].flag = 0;

  CStg2Incident dst;
  // The target starts with three rows and the source has two, so an assignment that appended or
  // merely overwrote would leave the wrong length.
  dst.TeigenDan.Add(0);
  dst.TeigenDan.Add(0);
  dst.TeigenDan.Add(0);
  dst = src;
  EXPECT_EQ(AllBlocks(dst), AllBlocks(src));
  EXPECT_EQ(List(dst.TeigenDan), (std::vector<UINT>{1, 0}));
  EXPECT_EQ(dst.SlideInfoIdx[4], 2);  // working values too
  EXPECT_EQ(dst.SlideInfoVal[0], 3.5);
  CStg2Incident constructed(src);
  EXPECT_EQ(AllBlocks(constructed), AllBlocks(src));

  // Independent afterwards.
  src.TeigenDan.SetAt(0, 0);
  src.PatternEGH[5].x = 9;
  EXPECT_EQ(dst.TeigenDan.GetAt(0), 1u);
  EXPECT_EQ(dst.PatternEGH[5].x, 2.5);

  // Copying onto itself keeps the row flags.
  const auto& same = dst;
  // An assignment that emptied the target array before copying from the source would lose the
  // flags 1 and 0 here, since both are the same array.
  dst = same;
  EXPECT_EQ(List(dst.TeigenDan), (std::vector<UINT>{1, 0}));
}

TEST(Stg2IncidentTest, BlockLayoutsOfTheCurrentVersion) {
  DocVersion v(1209);
  CStg2Incident o;
  o.TaupTeigen = 1;
  o.TeigenDan.Add(1);
  o.TeigenDan.Add(0);
  o.TeigenDan.Add(1);
  o.SeracEnableRows = 6;
  o.SeracNini.SetData(1.5, 1.2, 1);
  // A pattern record takes 20 bytes: two doubles and an int. Block 3 holds the rule, the row
  // setting, two Serac records, the τp switch, a row count with that many flags, and the SeracNini
  // record; with three rows that is 8 + 40 + 4 + 4 + 12 + 20 = 88 bytes. The count must precede
  // the flags, as it tells the reader where they end.
  const struct {
    int method;
    Bytes bytes;
  } table[] = {
      {3, Cat({Int(0), Int(6), P(k1_8, k1_2, 1), P(k0_9, k1_2, 1), Int(1), Int(3), Int(1), Int(0), Int(1),
               P(k1_5, k1_2, 1)})},
      {6, Cat({k10, k50, k50})},
      {8, NetPatterns()},
      {10, Cat({P(k2, k2, 1), P(k1_5, k1_5, 1), P(kNoValue, kNoValue, 0)})},
      {11, NetPatterns()},
      {12, Cat({NetPatterns(), P(kNoValue, kNoValue, 0)})},
      {14, Cat({P(k1_8, k1_2, 1), P(k1_8, k1_2, 1), P(k0_9, k1_2, 1)})},
  };
  for (const auto& row : table) {
    EXPECT_EQ(ToHex(Store(o, row.method)), ToHex(Str(row.bytes))) << row.method;
  }
  // Methods without a block of their own write and read nothing.
  for (int method : {-1, 0, 1, 2, 4, 5, 7, 9, 13, 15}) {
    EXPECT_EQ(Store(o, method), "") << method;
    CStg2Incident back;
    Load(back, method, "");
  }
}

TEST(Stg2IncidentTest, BlocksReadIntoTheirMembers) {
  DocVersion v(1209);
  CStg2Incident back;
  Load(back, 3,
       Str(Cat({Int(4), Int(7), P(k1_8, k1_2, 0), P(k0_9, k1_2, 1), Int(1), Int(2), Int(0), Int(1),
                P(k1_5, k1_2, 1)})));
  EXPECT_EQ(back.SeracRule, 4);
  EXPECT_EQ(back.SeracEnableRows, 7);
  EXPECT_EQ(back.PatternSerac[0].flag, 0);
  EXPECT_EQ(back.TaupTeigen, 1);
  EXPECT_EQ(List(back.TeigenDan), (std::vector<UINT>{0, 1}));
  ExpectPattern(back.SeracNini, 1.5, 1.2, 1, "SeracNini");

  Load(back, 6, Str(Cat({k7_5, k3, k6})));
  EXPECT_EQ(back.NnfValue[0], 7.5);
  EXPECT_EQ(back.NnfValue[2], 6.0);

  // Six differing records serve all five methods, each taking the prefix it needs: 60 bytes for
  // three records, 100 for five, 120 for six.
  const Bytes patterns = Cat({P(k1, k2, 0), P(k2, k1, 1), P(k3, k3, 1), P(k6, k6, 0), P(k7_5, k1, 1),
                              P(k1_5, k1_5, 1)});
  for (int method : {8, 10, 11, 12, 14}) {
    CStg2Incident o;
    const size_t n = method == 12 ? 6 : (method == 10 || method == 14) ? 3 : 5;
    Load(o, method, Str(patterns).substr(0, n * 20));
    const CDPoint* p = method == 8    ? o.PatternUTN
                       : method == 10 ? o.PatternGTF
                       : method == 11 ? o.PatternESN
                       : method == 12 ? o.PatternEGH
                                      : o.PatternHAL;
    // Record 0 has different x and y and a flag of 0, so swapped spacings or a default left in
    // place would be noticed.
    ExpectPattern(p[0], 1, 2, 0, std::to_string(method));
    ExpectPattern(p[2], 3, 3, 1, std::to_string(method));
    if (n > 3) ExpectPattern(p[4], 7.5, 1, 1, std::to_string(method));
    if (n > 5) ExpectPattern(p[5], 1.5, 1.5, 1, std::to_string(method));
    // The other methods' members keep their defaults.
    CStg2Incident fresh;
    if (method != 8) {
      EXPECT_EQ(Store(o, 8), Store(fresh, 8)) << method;
    }
    EXPECT_EQ(Store(o, 3), Store(fresh, 3)) << method;
  }
}

// Versions are tested in pairs on either side of each change: 763 and 764 for the rule numbering,
// 804 and 805 for the τp settings, 1144 and 1145 for the arbitrary spacing. Fields absent from an
// older block must leave the object's own values alone.
TEST(Stg2IncidentTest, OlderSeracBlocks) {
  // This 48-byte head is common to the versions tested here; later ones append the τp part and
  // then a 20-byte spacing record.
  const Bytes head1 = Cat({Int(1), Int(6), P(k1_8, k1_2, 1), P(k0_9, k1_2, 0)});
  const Bytes taup = Cat({Int(1), Int(2), Int(1), Int(1)});
  // Below 764 a rule other than 0 moves up by one; 0 stays.
  {
    DocVersion v(763);
    CStg2Incident o;
    Load(o, 3, Str(head1));
    EXPECT_EQ(o.SeracRule, 2);
    EXPECT_EQ(o.PatternSerac[1].flag, 0);
    Load(o, 3, Str(Cat({Int(0), Int(6), P(k1_8, k1_2, 1), P(k0_9, k1_2, 1)})));
    EXPECT_EQ(o.SeracRule, 0);
    // A damaged rule at the top of the int range does not overflow; it names no rule.
    Load(o, 3, Str(Cat({Int(0x7FFFFFFF), Int(6), P(k1_8, k1_2, 1), P(k0_9, k1_2, 1)})));
    EXPECT_EQ(o.GetSuiheiSetumei(), "");
  }
  // 764 to 804: the rule as stored, no τp settings: the object keeps its own.
  for (int version : {764, 804}) {
    DocVersion v(version);
    CStg2Incident o;
    o.TaupTeigen = 1;
    o.TeigenDan.Add(1);
    o.SeracNini.SetData(3, 3, 0);
    Load(o, 3, Str(head1));
    EXPECT_EQ(o.SeracRule, 1) << version;
    EXPECT_EQ(o.TaupTeigen, 1);
    EXPECT_EQ(List(o.TeigenDan), (std::vector<UINT>{1}));
    ExpectPattern(o.SeracNini, 3, 3, 0, "kept");
    // Written at that version the block has the same shape.
    o.SeracRule = 1;
    o.PatternSerac[1].flag = 0;
    // The object still has τp settings switched on, yet they must not be written at these
    // versions, or the reader for the same version would find bytes left over.
    EXPECT_EQ(ToHex(Store(o, 3)), ToHex(Str(head1))) << version;
  }
  // 805 to 1144: τp settings, but the arbitrary spacing stays the object's.
  for (int version : {805, 1144}) {
    DocVersion v(version);
    CStg2Incident o;
    o.SeracNini.SetData(3, 3, 0);
    Load(o, 3, Str(Cat({head1, taup})));
    EXPECT_EQ(o.TaupTeigen, 1) << version;
    EXPECT_EQ(List(o.TeigenDan), (std::vector<UINT>{1, 1}));
    ExpectPattern(o.SeracNini, 3, 3, 0, "kept");
  }
  {
    DocVersion v(1145);
    CStg2Incident o;
    Load(o, 3, Str(Cat({head1, taup, P(k2, k1_5, 1)})));
    ExpectPattern(o.SeracNini, 2, 1.5, 1, "1145");
  }
}

TEST(Stg2IncidentTest, OlderNonFrameAndEagleHoldBlocks) {
  const std::string nnf = Str(Cat({k7_5, k3, k6}));
  {
    DocVersion v(758);
    CStg2Incident o;
    // A value that is neither the default nor in the block tells the three outcomes apart: 1 would
    // mean kept, 7.5 loaded, and 10 reset to the default.
    o.NnfValue[0] = 1;
    Load(o, 6, nnf);  // the values are read, then replaced by the defaults
    EXPECT_EQ(o.NnfValue[0], 10.0);
    EXPECT_EQ(o.NnfValue[1], 50.0);
    EXPECT_EQ(o.NnfValue[2], 50.0);
  }
  {
    DocVersion v(759);
    CStg2Incident o;
    Load(o, 6, nnf);
    EXPECT_EQ(o.NnfValue[0], 7.5);
  }
  // Before 1106 the Eagle Hold block has five records; record 5 keeps its value.
  const std::string five = Str(Cat({P(k1, k1, 1), P(k1, k1, 1), P(k1, k1, 1), P(k1, k1, 0), P(k1, k1, 0)}));
  {
    DocVersion v(1105);
    CStg2Incident o;
    o.PatternEGH[5].SetData(2.5, 2.5, 1);
    Load(o, 12, five);
    ExpectPattern(o.PatternEGH[4], 1, 1, 0, "record 4");
    ExpectPattern(o.PatternEGH[5], 2.5, 2.5, 1, "record 5");
    EXPECT_EQ(ToHex(Store(o, 12)), ToHex(five));  // written at 1105: five records too
  }
  {
    DocVersion v(1106);
    CStg2Incident o;
    CMemFile f(five);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(o.Serialize(ar, 12, -1), CArchiveException);  // six records expected
    // The first record in the data is complete and holds 1 and 1, so finding the default 2 and 2
    // shows that nothing is assigned until all six records have been read.
    ExpectPattern(o.PatternEGH[0], 2, 2, 1, "unchanged");
  }
}

TEST(Stg2IncidentTest, ShortOrHostileBlocksLeaveTheOptionsAsTheyWere) {
  DocVersion v(1209);
  CStg2Incident source;
  source.TaupTeigen = 1;
  source.TeigenDan.Add(1);
  source.TeigenDan.Add(1);
  // Rule 2, the row flags and 7.5 differ from the defaults, so a partly applied block 3 or 6 would
  // alter the fingerprint.
  source.SeracRule = 2;
  source.NnfValue[0] = 7.5;
  for (int method : {3, 6, 8, 10, 11, 12, 14}) {
    const std::string bytes = Store(source, method);
    // Cutting at each length from empty to one byte short puts the break inside fields as well as
    // between them. Block 3 is 84 bytes here, which gives 84 cuts.
    for (size_t n = 0; n < bytes.size(); ++n) {
      CStg2Incident kept;
      kept.TeigenDan.Add(5);
      const std::string before = AllBlocks(kept);
      CMemFile f(bytes.substr(0, n));
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(kept.Serialize(ar, method, -1), CArchiveException) << method << " at " << n;
      EXPECT_EQ(AllBlocks(kept), before) << method << " at " << n;
      EXPECT_EQ(List(kept.TeigenDan), (std::vector<UINT>{5}));
    }
  }
  // A row count the stream cannot hold, or a negative one, is refused before anything is allocated.
  for (std::int32_t count : {0x7FFFFFFF, -1, 3}) {
    CStg2Incident kept;
    CMemFile f(Str(Cat({Int(0), Int(6), P(k1_8, k1_2, 1), P(k0_9, k1_2, 1), Int(1), Int(count), Int(1), Int(1),
                        P(k1_5, k1_2, 1)})));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar, 3, -1), CArchiveException) << count;
    // The block carries a switch value of 1 ahead of the bad count, so a 0 here shows that fields
    // read before the failure aren't applied.
    EXPECT_EQ(kept.TaupTeigen, 0);
    EXPECT_EQ(kept.TeigenDan.GetSize(), 0);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
