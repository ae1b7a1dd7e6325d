/*
 * Checks how a stage-1 engine holds its state: defaults, stored record, copying, result clearing,
 * registered surfaces and load cases. Most tests fill an engine from a prepared byte record or by
 * hand, make one call, and compare members or the engine's stored bytes. The stored bytes serve as
 * a snapshot of the whole state, so a changed field shows even where no test line names it. The
 * record's layout depends on the document version, so a DocVersion is created before an engine is
 * stored or loaded.
 */
#include "core/stages/stg1_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "tests/core/stages/stg1_fixtures.h"
#include "tests/support/doc_version.h"
#include "tests/support/old_search_blocks.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::Bytes;
using testutil::Cat;
using testutil::DocVersion;
using testutil::Hex;
using testutil::Int;
using testutil::kNoValue;
using testutil::StoredWith;
using testutil::ToHex;

namespace {

using oldblocks::D;
using oldblocks::I;
using oldblocks::MakeSurface;
using oldblocks::NV;
using oldblocks::StoreRep;
using oldblocks::Str;
using oldblocks::U;

// The engine is not const because Serialize both reads and writes; the archive's direction decides
// which. Members that are not stored, such as CurABC and EnkoShow, do not show in these bytes and
// need checks of their own.
std::string StoreEngine(CStg1Engine& e) {
  return StoredWith([&](CArchive& ar) { e.Serialize(ar); });
}

// An exception from Serialize passes through to the caller, which the ASSERT_NO_THROW checks count
// on. Bytes left over also count as an error: a reader that skips a field can still fill plausible
// values, but it does not end exactly at the record's end.
void LoadEngine(CStg1Engine& e, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  e.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// The search engines as a fresh stage-1 engine holds them: result type 0,
// and result type 1 whose key lists only C0 >= 0 and φ0 >= 0.
std::string FreshEnkoBytes() {
  CRepEngine r;
  r.SetRepType(REPTYPE_ARC);
  return StoreRep(r);
}
std::string FreshGyakuBytes() {
  CRepEngine r;
  r.SetRepType(REPTYPE_GYAKU);
  // The type has to be set before the key is fetched, since the cast counts on a back-analysis
  // key.
  auto* key = dynamic_cast<CRepKeyGyaku*>(r.GetRepKey());
  for (int item = 0; item < 2; ++item) {
    // Column 0 is the lower bound, switched on at 0.0; column 1 is the upper bound, switched off.
    // So 0.0 and 1e6 pass the filter and -0.5 does not, as the test of the defaults checks on the
    // engine itself.
    key->m_gyakuFlag[item][0] = 1;
    key->m_gyakuFlag[item][1] = 0;
    key->m_gyakuRange[item][0] = 0.0;
    key->m_gyakuRange[item][1] = NO_VALUE;
  }
  return StoreRep(r);
}

using stg1_test::RoundingOn;

TEST(Stg1EngineTest, FreshEngineHoldsTheDefaults) {
  CStg1Engine e;
  EXPECT_EQ(e.GetStageNum(), 1);
  EXPECT_EQ(e.GetCasePtr(), nullptr);
  EXPECT_EQ(e.IsRepeat(), 1);
  EXPECT_EQ(e.GetRepeatStyle(), 0);
  EXPECT_TRUE(e.IsRepeatEnko());
  EXPECT_FALSE(e.IsRepeatLine());
  EXPECT_EQ(e.KeisanSiki, 1);
  EXPECT_EQ(e.Suiatu1, 1);
  EXPECT_EQ(e.RepKyoudo, 2);
  EXPECT_TRUE(e.IsGyakuKoteiFai());
  EXPECT_FALSE(e.IsGyakuKoteiC());
  EXPECT_EQ(e.IsKasetu(), 0);
  EXPECT_EQ(e.IsQuake(), 0);
  EXPECT_EQ(e.GetModelNK(), 0);
  EXPECT_EQ(e.GetCurABC(), 0);
  EXPECT_EQ(e.Kh, NO_VALUE);
  EXPECT_EQ(e.FixCF[1].Fai, NO_VALUE);
  EXPECT_EQ(e.RepCF.C, NO_VALUE);
  EXPECT_EQ(e.RegPr[2][2], NO_VALUE);
  EXPECT_EQ(e.GyakuMinFs, NO_VALUE);
  // The nines make sure the call writes its outputs: left untouched they would add up to 27, not
  // 0.
  int a = 9, b = 9, c = 9;
  EXPECT_EQ(e.GetEnkoSizeABC(&a, &b, &c), 0);
  EXPECT_EQ(a + b + c, 0);
  EXPECT_EQ(e.GetCz(), 1.0);
  EXPECT_EQ(e.KhFromMap, 0);
  EXPECT_TRUE(e.IsResultEmptyEnko());
  EXPECT_TRUE(e.GetEnkoEngine()->IsTypeArc());
  ASSERT_TRUE(e.GetGyakuEngine()->IsTypeGyaku());
  auto* key = dynamic_cast<CRepKeyGyaku*>(e.GetGyakuEngine()->GetRepKey());
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->IsFilt_C0(0.0));  // bounds inclusive
  EXPECT_FALSE(key->IsFilt_C0(-0.5));
  EXPECT_TRUE(key->IsFilt_Fai0(1e6));  // no upper bound
  EXPECT_FALSE(key->IsFilt_Fai0(-0.5));

  // A bare Ccf starts at zero, while RepCF and FixCF in a fresh engine have no value. The engine
  // therefore has to set them itself; relying on Ccf's constructor would turn "not entered" into a
  // strength of 0.
  Ccf cf;
  EXPECT_EQ(cf.C, 0.0);
  EXPECT_EQ(cf.Fai, 0.0);
  // CurABC and Model both leave their defaults here, so that Init shows which of them it resets.
  e.SetCurABC(2);
  e.Model = 1;
  EXPECT_EQ(e.GetModelNK(), 2);
  e.Init();  // CurABC survives Init
  EXPECT_EQ(e.GetCurABC(), 2);
  EXPECT_EQ(e.Model, 0);

  // Indexes 0 to 2 pick a factor; one step outside on either side gives no value instead of
  // reading past the choices.
  struct { int index; double cz; } cz[] = {{0, 1.0}, {1, 0.85}, {2, 0.7}, {-1, NO_VALUE}, {3, NO_VALUE}};
  for (const auto& r : cz) {
    e.CzIndex = r.index;
    EXPECT_EQ(e.GetCz(), r.cz) << r.index;
  }
}

// Pins order, width and default of each field. A reordered pair of fields would still survive a
// write and read by the same code, so only a comparison with bytes put together independently
// reveals it.
TEST(Stg1EngineTest, DefaultRecordIsByteExact) {
  DocVersion v(1209);
  CStg1Engine e;
  std::string expected;
  // The head is eleven ints of 4 bytes and two doubles of 8, 60 bytes in all; the test with
  // damaged records relies on this size to find the strata-flag count.
  expected += I(0) + I(0) + NV + I(1) + I(1) + I(1) + I(0) + I(0) + I(0) + NV + I(0) + I(0) + I(2);
  expected += NV + NV;                  // RepCF
  for (int k = 0; k < 4; ++k) expected += NV;  // FixCF
  // Three load cases of 16 doubles: ten single values (from PFs to KaisekiR) and three pairs of
  // RegFs and RegPr, one pair for each surface slot.
  for (int k = 0; k < 48; ++k) expected += NV;  // per load case
  expected += I(0) + I(0) + NV + I(1);  // GyakuRepeat, GyakuRepNQK, GyakuRepFs, GyakuKotei
  // The run of seven goes from GyakuInC to GyakuMinFs.
  for (int k = 0; k < 7; ++k) expected += NV;
  expected += I(0);                      // no strata flags
  expected += I(0) + I(0) + I(0);        // no registered surfaces
  expected += I(0) + I(0) + I(0);        // seismic map
  expected += FreshEnkoBytes() + FreshGyakuBytes();
  const std::string got = StoreEngine(e);
  EXPECT_EQ(ToHex(got), ToHex(expected));
}

// The versions come in pairs on either side of a layout change: 1008 and 1007 for SiteiFs0, 801
// and 800 for GyakuRepNQK, 721 and 720 for the map fields. A flag that is false means the record
// lacks the field and the engine must show its default, for example NO_VALUE for SiteiFs0 at 1007
// where 1008 gives 1.2.
TEST(Stg1EngineTest, ReadsEveryLayoutOfTheRecord) {
  struct Row {
    int version;
    bool style, fs0, repNqk, map;
  } rows[] = {{1209, true, true, true, true},
              {1142, false, true, true, true},   {1008, false, true, true, true},
              {1007, false, false, true, true},  {801, false, false, true, true},
              {800, false, false, false, true},  {721, false, false, false, true},
              {720, false, false, false, false}, {700, false, false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    DocVersion v(r.version);
    CStg1Engine e;
    ASSERT_NO_THROW(LoadEngine(e, oldblocks::Stg1Record(r.version)));
    EXPECT_EQ(e.Model, 1);
    EXPECT_EQ(e.Quake, 1);
    EXPECT_EQ(e.Kh, 0.25);
    EXPECT_EQ(e.KeisanSiki, 2);
    EXPECT_EQ(e.Suiatu1, 0);
    EXPECT_EQ(e.Repeat, 0);
    EXPECT_EQ(e.RepeatStyle, r.style ? 1 : 0);
    EXPECT_EQ(e.GyakuType, 1);
    EXPECT_EQ(e.GyakuNQK, 2);
    EXPECT_EQ(e.SiteiFs0, r.fs0 ? 1.2 : NO_VALUE);
    EXPECT_EQ(e.InpKaiseki, 1);
    EXPECT_EQ(e.TypeKaiseki, 1);
    EXPECT_EQ(e.RepKyoudo, 6);
    EXPECT_EQ(e.RepCF.C, 10);
    EXPECT_EQ(e.RepCF.Fai, 20);
    EXPECT_EQ(e.FixCF[0].C, 11);
    EXPECT_EQ(e.FixCF[0].Fai, 21);
    EXPECT_EQ(e.FixCF[1].C, 12);
    EXPECT_EQ(e.FixCF[1].Fai, 22);
    for (int i = 0; i < 3; ++i) {
      // Each load case has its own hundred and each field its own offset, so a value read into the
      // wrong place is noticed. RegPr[2][2] is 200.5 + 11 + 4 = 215.5. Halves are exact in binary,
      // which allows the exact comparison.
      const double b = 100 * i + 0.5;
      // The planned safety factors do not follow the b pattern: 100.5 and 200.5 lie above their
      // limit of 99 and would be read as no value.
      EXPECT_EQ(e.PFs[i], oldblocks::kStg1RecordFsp[i]);
      EXPECT_EQ(e.SiteiFs[i], b + 1);
      EXPECT_EQ(e.SiteiPr[i], b + 2);
      EXPECT_EQ(e.GyakuC[i], b + 3);
      EXPECT_EQ(e.GyakuFai[i], b + 4);
      EXPECT_EQ(e.KaisekiS[i], b + 5);
      EXPECT_EQ(e.KaisekiT[i], b + 6);
      EXPECT_EQ(e.KaisekiMr[i], b + 7);
      EXPECT_EQ(e.KaisekiMd[i], b + 8);
      EXPECT_EQ(e.KaisekiR[i], b + 9);
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(e.RegFs[i][j], b + 10 + 2 * j);
        EXPECT_EQ(e.RegPr[i][j], b + 11 + 2 * j);
      }
    }
    EXPECT_EQ(e.GyakuRepeat, 1);
    EXPECT_EQ(e.GyakuRepNQK, r.repNqk ? 1 : 0);
    EXPECT_EQ(e.GyakuRepFs, 1.05);
    EXPECT_TRUE(e.IsGyakuKoteiC());
    EXPECT_EQ(e.GyakuInC, 31);
    EXPECT_EQ(e.GyakuInTanFai, 33);
    EXPECT_EQ(e.GyakuOutTanFai, 36);
    EXPECT_EQ(e.GyakuMinFs, 37);
    ASSERT_EQ(e.SouGyaku.GetSize(), 3);
    EXPECT_EQ(e.GetSouGyaku(0), 1);
    EXPECT_EQ(e.GetSouGyaku(1), 0);
    EXPECT_EQ(e.GetSouGyaku(2), 1);
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(e.GetEnkoSizeABC(&a, &b, &c), 1);
    EXPECT_EQ(a, 1);
    ASSERT_NE(e.GetEnkoABC(0), nullptr);
    EXPECT_EQ(e.GetEnkoABC(0)->GetSize(), 3);
    EXPECT_EQ(e.GetEnkoABC(0)->GetAt(1)->x, 5.0);
    EXPECT_EQ(e.CzIndex, r.map ? 2 : 0);
    EXPECT_EQ(e.Kh0Index, r.map ? 3 : 0);
    EXPECT_EQ(e.KhFromMap, r.map ? 1 : 0);
    // The two engines have different selections, 3 and 2, so reading their records in the wrong
    // order would fail here.
    EXPECT_EQ(e.GetEnkoEngine()->GetSelArcSet(), 3);
    EXPECT_EQ(e.GetGyakuEngine()->GetSelArcSet(), 2);
    EXPECT_TRUE(e.GetGyakuEngine()->IsTypeGyaku());
  }
}

// Stored conditions no dialog allows, as earlier programs wrote them (the
// planned safety factors 0.5, 100.5 and 200.5 of the old layout's fuzz seed,
// a Kh taken from a terrain file, a Kh of 1 rounded to two decimals, a
// damaged file's infinity or NaN): the record is read whole, a value past
// its range as no value, a value past a bound by a rounding's error as the
// bound, and every other condition as stored; in every layout.
TEST(Stg1EngineTest, StoredConditionsOutsideTheirRangeAreReadAsNoValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Both sides of a row start from this fixture, so a condition the row does not name is expected
  // back exactly as stored.
  const oldblocks::Stg1Conditions fixture;
  struct Row {
    const char* what;
    oldblocks::Stg1Conditions stored, read;
  };
  auto with = [&](auto change) {
    oldblocks::Stg1Conditions c = fixture;
    change(c);
    return c;
  };
  // The planned factors run from 0 to 99 with both ends allowed: 99.00000000000001 becomes 99,
  // while 99.001 and -0.5 become no value. Kh has 1 as its upper bound: 1.0000000000000002 becomes
  // 1 and 1.5 no value. The read side must not hold NaN, because NaN never equals itself and
  // EXPECT_EQ would fail.
  const Row rows[] = {
      {"the old seed's Fsp", with([](auto& c) { c.fsp[0] = 0.5; c.fsp[1] = 100.5; c.fsp[2] = 200.5; }),
       with([](auto& c) { c.fsp[0] = 0.5; c.fsp[1] = NO_VALUE; c.fsp[2] = NO_VALUE; })},
      {"Fsp 99.001, -0.5, NaN", with([&](auto& c) { c.fsp[0] = 99.001; c.fsp[1] = -0.5; c.fsp[2] = nan; }),
       with([](auto& c) { c.fsp[0] = c.fsp[1] = c.fsp[2] = NO_VALUE; })},
      {"Fsp 99 rounded, 0, 99", with([](auto& c) { c.fsp[0] = 99.00000000000001; c.fsp[1] = 0; c.fsp[2] = 99; }),
       with([](auto& c) { c.fsp[0] = 99; c.fsp[1] = 0; c.fsp[2] = 99; })},
      {"Kh 1 rounded to two decimals", with([](auto& c) { c.kh = 1.0000000000000002; }),
       with([](auto& c) { c.kh = 1; })},
      {"Kh 1.5", with([](auto& c) { c.kh = 1.5; }), with([](auto& c) { c.kh = NO_VALUE; })},
      {"Kh +inf", with([&](auto& c) { c.kh = inf; }), with([](auto& c) { c.kh = NO_VALUE; })},
      {"Kh no value", with([](auto& c) { c.kh = NO_VALUE; }), with([](auto& c) { c.kh = NO_VALUE; })},
      {"Fs0 1e308, repeated Fs0 NaN", with([&](auto& c) { c.fs0 = 1e308; c.repFs = nan; }),
       with([](auto& c) { c.fs0 = c.repFs = NO_VALUE; })},
      {"Fs0 -inf, repeated Fs0 100", with([&](auto& c) { c.fs0 = -inf; c.repFs = 100; }),
       with([](auto& c) { c.fs0 = c.repFs = NO_VALUE; })},
  };
  for (int version : {1209, 1142, 1008, 1007, 801, 721, 700}) {
    DocVersion v(version);
    for (const Row& r : rows) {
      SCOPED_TRACE(std::to_string(version) + " " + r.what);
      CStg1Engine e;
      ASSERT_NO_THROW(LoadEngine(e, oldblocks::Stg1Record(version, r.stored)));
      EXPECT_EQ(e.Kh, r.read.kh);
      // Fs0 is stored from 1008 on.
      EXPECT_EQ(e.SiteiFs0, version >= 1008 ? r.read.fs0 : NO_VALUE);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(e.PFs[i], r.read.fsp[i]) << i;
      EXPECT_EQ(e.GyakuRepFs, r.read.repFs);
      // The values beside them as stored.
      EXPECT_EQ(e.SiteiFs[1], 101.5);
      // These neighbours show that the reader kept its place after rejecting a value: 100.5 + 1 =
      // 101.5 and 200.5 + 15 = 215.5.
      EXPECT_EQ(e.RegPr[2][2], 215.5);
      EXPECT_EQ(e.GyakuMinFs, 37);
      EXPECT_NE(e.GetEnkoABC(0), nullptr);
    }
  }
}

TEST(Stg1EngineTest, OldestLayoutHoldsOnlyTheSearchEngine) {
  DocVersion v(600);
  // The search engine's record before version 700: selected setting 3, key
  // (contour item 1, case 0, Fs on, Pr on, depth off, Fs upper 1.25, Pr 50,
  // depth 2, quake, overhang|mode, spare, switches, two pitches), five
  // settings, pass line (1,2)-(10,2), no lines not to pass, two flags 1 0,
  // limits x 1..2, no results.
  CRepEngine fresh;
  std::string settings;
  for (int k = 0; k < 5; ++k) settings += StoredWith([&](CArchive& ar) { fresh.GetArcSet(k)->Serialize(ar); });
  const std::string key = I(1) + I(0) + I(1) + I(1) + I(0) + D(1.25) + D(50) + D(2) + I(1) + Hex("02 00 01 00") +
                          I(0) + I(0) + I(1) + D(1) + D(1);
  // The 2 ahead of the flags is their count, so the flags are 1 and 0 and GetFutuukaSou(0) must
  // give 1. The doubles after them are the x limits, which is where the expected m_dXMax of 2.0
  // comes from.
  const std::string bytes = I(3) + key + settings + D(1) + D(2) + D(10) + D(2) + NV + NV + NV + NV + I(2) + I(1) +
                            I(0) + D(1) + D(2) + I(0) + I(0);
  CStg1Engine e;
  LoadEngine(e, bytes);
  EXPECT_EQ(e.GetEnkoEngine()->GetSelArcSet(), 3);
  EXPECT_EQ(e.GetEnkoEngine()->GetRepKey()->m_filtRange[REPKEY_PR][0], 50.0);
  // The back-analysis engine took over the search settings, not the key.
  EXPECT_EQ(e.GetGyakuEngine()->GetSelArcSet(), 3);
  EXPECT_EQ(e.GetGyakuEngine()->m_PassLine.GetLineSize(), 1);
  EXPECT_EQ(e.GetGyakuEngine()->GetFutuukaSou(0), 1);
  EXPECT_EQ(e.GetGyakuEngine()->m_Limit.m_dXMax, 2.0);
  EXPECT_TRUE(e.GetGyakuEngine()->IsTypeGyaku());
  // Everything else keeps its defaults.
  EXPECT_EQ(e.Kh, NO_VALUE);
  EXPECT_EQ(e.Repeat, 1);
  EXPECT_EQ(e.RepKyoudo, 2);
  // Null pointers are accepted for the counts per slot when only the total is wanted.
  EXPECT_EQ(e.GetEnkoSizeABC(nullptr, nullptr, nullptr), 0);
}

TEST(Stg1EngineTest, WriteThenReadGivesEveryStoredMemberBack) {
  DocVersion v(1209);
  CStg1Engine src;
  LoadEngine(src, oldblocks::Stg1Record(1209));
  // release() hands the surface over: the engine owns it from here on, and keeping the unique_ptr
  // would free it twice.
  src.SetEnkoABC(2, MakeSurface(3.0).release(), true);
  // CurABC and EnkoShow get values other than their defaults, so that the checks at the end can
  // tell "not stored" from "stored and read back".
  src.SetCurABC(1);
  src.EnkoShow = true;
  const std::string bytes = StoreEngine(src);
  CStg1Engine back;
  int caseStandIn = 0;  // only the address is kept
  // The pointer may only be compared. Code that followed it while loading or storing would treat
  // an int as a CCase.
  auto* theCase = reinterpret_cast<CCase*>(&caseStandIn);
  // The case is set before loading because the record does not bring one: loading has to leave it
  // in the engine and in both search engines.
  back.SetCasePtr(theCase);
  LoadEngine(back, bytes);
  EXPECT_EQ(back.GetCasePtr(), theCase);
  EXPECT_EQ(back.GetEnkoEngine()->GetCasePtr(), theCase);
  EXPECT_EQ(back.GetGyakuEngine()->GetCasePtr(), theCase);
  EXPECT_EQ(ToHex(StoreEngine(back)), ToHex(bytes));
  EXPECT_EQ(back.GetEnkoSizeABC(nullptr, nullptr, nullptr), 2);
  ASSERT_NE(back.GetEnkoABC(2), nullptr);
  EXPECT_EQ(back.GetEnkoABC(2)->GetAt(0)->x, 3.0);
  EXPECT_EQ(back.GetCurABC(), 0);  // not stored
  EXPECT_FALSE(back.EnkoShow);
}

// Loading is all or nothing: a record that fails at any point must leave the target as it was, so
// values cannot go into the engine while later ones may still fail.
TEST(Stg1EngineTest, ShortOrHostileRecordsChangeNothing) {
  DocVersion v(1209);
  CStg1Engine full;
  LoadEngine(full, oldblocks::Stg1Record(1209));
  full.SetEnkoABC(1, MakeSurface(1.0).release(), true);
  const std::string bytes = StoreEngine(full);

  CStg1Engine target;
  // The target has content of its own that differs from the record, so a half-finished load would
  // be visible.
  target.Kh = 0.3;
  target.SetEnkoABC(2, MakeSurface(7.0).release(), true);
  const std::string before = StoreEngine(target);
  // The address is kept as well as the bytes: a surface replaced by an equal one would store the
  // same bytes but leave callers with a dangling pointer.
  CSpSuberi* kept = target.GetEnkoABC(2);

  // Every cut inside the engine's own fields and surfaces, then a stride
  // through the search-engine records.
  const size_t ownPart = bytes.size() - FreshEnkoBytes().size() - FreshGyakuBytes().size();
  // Cut 0, the empty record, is included; the full length is not, since that one loads. The margin
  // of 64 carries the byte-by-byte steps past the computed border.
  for (size_t cut = 0; cut < bytes.size(); cut += (cut < ownPart + 64 ? 1 : 13)) {
    CMemFile f(bytes.substr(0, cut));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException) << cut;
  }
  EXPECT_EQ(target.GetEnkoABC(2), kept);
  EXPECT_EQ(StoreEngine(target), before);

  // Hostile strata-flag counts.
  // Nine ints and two doubles of the head and RepKyoudo (60 bytes), six
  // strength doubles (48), 48 load-case doubles (384), GyakuRepeat,
  // GyakuRepNQK, GyakuRepFs, GyakuKotei (20), seven doubles (56).
  const size_t countAt = 60 + 48 + 384 + 20 + 56;
  // Guards the offset, 568 bytes in: if a field is added ahead of the count, the test stops here
  // instead of overwriting some other value.
  ASSERT_EQ(bytes.substr(countAt, 4), I(3));
  // The record holds three flags, so each of these counts is wrong: one is negative, one is the
  // largest int, and 4000 looks harmless by itself. All must end in the archive's exception, not
  // in another error or a resized array.
  for (int hostile : {-1, 0x7FFFFFFF, 4000}) {
    std::string bad = bytes;
    bad.replace(countAt, 4, I(hostile));
    CMemFile f(bad);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(target.Serialize(ar), CArchiveException) << hostile;
  }
  EXPECT_EQ(StoreEngine(target), before);
}

TEST(Stg1EngineTest, CopyIsDeepAndIndependent) {
  DocVersion v(1209);
  CStg1Engine src;
  LoadEngine(src, oldblocks::Stg1Record(1209));
  src.SetEnkoABC(2, MakeSurface(3.0).release(), true);
  src.SetCurABC(2);
  CStg1Engine dst;
  dst.Copy(&src);
  const std::string copied = StoreEngine(dst);
  EXPECT_EQ(ToHex(copied), ToHex(StoreEngine(src)));
  // The selected slot is not copied: the source has 2, the copy stays at its own 0.
  EXPECT_EQ(dst.GetCurABC(), 0);
  ASSERT_NE(dst.GetEnkoABC(0), nullptr);
  // Equal bytes do not prove a deep copy; separate addresses do.
  EXPECT_NE(dst.GetEnkoABC(0), src.GetEnkoABC(0));
  EXPECT_NE(dst.GetEnkoABC(2), src.GetEnkoABC(2));

  // Changing or clearing the source leaves the copy as it was.
  src.ClearEnkoABC(true, true, true, false);
  src.SouGyaku[0] = 7;
  src.Kh = 9.0;
  src.GetEnkoEngine()->SetSelArcSet(1);
  EXPECT_EQ(StoreEngine(dst), copied);

  // Another stage's engine is not a source.
  CStgEngineBase other;
  dst.Copy(&other);
  dst.Copy(&dst);
  EXPECT_EQ(StoreEngine(dst), copied);
}

TEST(Stg1EngineTest, DeleteResultAllKeepsTheInputsOfTheChosenCalculation) {
  // GyakuType names the quantity being calculated, and that one is a result: type 0 clears
  // SiteiFs, type 1 GyakuC, type 2 GyakuFai. The other two are inputs and stay. SiteiPr, RegFs and
  // the registered surfaces go with each type, while KaisekiS, SiteiFs0 and GyakuInC stay.
  struct Row {
    int type;
    bool fsKept, cKept, faiKept;
  } rows[] = {{0, false, true, true}, {1, true, false, true}, {2, true, true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    CStg1Engine e;
    e.GyakuType = r.type;
    for (int i = 0; i < 3; ++i) {
      e.SiteiFs[i] = 1.1;
      e.SiteiPr[i] = 2.2;
      e.GyakuC[i] = 3.3;
      e.GyakuFai[i] = 4.4;
      e.KaisekiS[i] = 5.5;
      e.RegFs[i][1] = 6.6;
    }
    e.SiteiFs0 = 1.3;
    e.GyakuInC = 8.0;
    e.SetEnkoABC(0, MakeSurface(0).release(), true);
    e.DeleteResultAll();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(e.SiteiFs[i], r.fsKept ? 1.1 : NO_VALUE);
      EXPECT_EQ(e.SiteiPr[i], NO_VALUE);
      EXPECT_EQ(e.GyakuC[i], r.cKept ? 3.3 : NO_VALUE);
      EXPECT_EQ(e.GyakuFai[i], r.faiKept ? 4.4 : NO_VALUE);
      EXPECT_EQ(e.KaisekiS[i], 5.5);
      EXPECT_EQ(e.RegFs[i][1], NO_VALUE);
    }
    EXPECT_EQ(e.SiteiFs0, 1.3);
    EXPECT_EQ(e.GyakuInC, 8.0);
    EXPECT_EQ(e.GetEnkoABC(0), nullptr);
  }
}

TEST(Stg1EngineTest, RegisteredSurfacesAreOwnedPerSlot) {
  CStg1Engine e;
  auto own = MakeSurface(0);
  // The engine and the unique_ptr both hold the surface for a moment, so it has to be taken out
  // again with false as the last argument; true would delete it and leave own dangling.
  e.SetEnkoABC(0, own.get(), true);
  // Handing the surface back without deletion: the caller owns it again.
  e.SetEnkoABC(0, nullptr, false);
  EXPECT_EQ(e.GetEnkoABC(0), nullptr);
  // Slots outside A-C are ignored; the engine does not take the surface.
  e.SetEnkoABC(3, own.get(), true);
  e.SetEnkoABC(-1, own.get(), true);
  EXPECT_EQ(e.GetEnkoABC(3), nullptr);
  EXPECT_EQ(e.GetEnkoABC(-1), nullptr);
  // Replacing with deletion frees the previous one (checked by the sanitizer).
  e.SetEnkoABC(1, MakeSurface(1).release(), true);
  e.SetEnkoABC(1, MakeSurface(2).release(), true);
  e.SetEnkoABC(2, MakeSurface(3).release(), true);
  int a = -1, b = -1, c = -1;
  EXPECT_EQ(e.GetEnkoSizeABC(&a, &b, &c), 2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(e.GetEnkoABC(1)->GetAt(0)->x, 2.0);
}

// The first three arguments choose slots 0 to 2; the fourth also takes the marks off the listed
// results that point to a cleared slot.
TEST(Stg1EngineTest, ClearEnkoABCClearsOnlyTheChosenSlotsAndTheirMarks) {
  CStg1Engine e;
  for (int k = 0; k < 3; ++k) e.SetEnkoABC(k, MakeSurface(k).release(), true);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e.RegFs[i][j] = e.RegPr[i][j] = 1.5;
  CRepPoint points[4];
  const int marks[4] = {0, 1, 2, 1};
  for (int n = 0; n < 4; ++n) {
    // Slot 1 is marked twice, so clearing has to go through the whole list and not stop at the
    // first match.
    points[n].SetABC(marks[n]);
    e.GetEnkoSerial()->Add(&points[n]);
  }
  e.ClearEnkoABC(false, true, false, true);
  EXPECT_NE(e.GetEnkoABC(0), nullptr);
  EXPECT_EQ(e.GetEnkoABC(1), nullptr);
  EXPECT_NE(e.GetEnkoABC(2), nullptr);
  // In RegFs and RegPr the first index is the load case and the second the slot, so clearing a
  // slot empties a column in all three load cases.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.RegFs[i][0], 1.5);
    EXPECT_EQ(e.RegFs[i][1], NO_VALUE);
    EXPECT_EQ(e.RegPr[i][1], NO_VALUE);
    EXPECT_EQ(e.RegPr[i][2], 1.5);
  }
  EXPECT_EQ(points[0].GetABC(), 0);
  EXPECT_EQ(points[1].GetABC(), -1);
  EXPECT_EQ(points[2].GetABC(), 2);
  EXPECT_EQ(points[3].GetABC(), -1);
  // Without marks the list is left alone.
  e.ClearEnkoABC(true, false, false, false);
  EXPECT_EQ(points[0].GetABC(), 0);
  EXPECT_EQ(e.GetEnkoABC(0), nullptr);
  // The array was declared after the engine and is destroyed first, so an engine still listing the
  // points would be left with dangling pointers.
  e.GetEnkoSerial()->RemoveAll();  // the points belong to the test
}

TEST(Stg1EngineTest, SwapExchangesTwoLoadCases) {
  CStg1Engine e;
  for (int i = 0; i < 3; ++i) {
    e.PFs[i] = e.SiteiFs[i] = e.SiteiPr[i] = e.GyakuC[i] = e.GyakuFai[i] = 10 + i;
    e.KaisekiS[i] = e.KaisekiT[i] = e.KaisekiMr[i] = e.KaisekiMd[i] = e.KaisekiR[i] = 20 + i;
    // The tens give the load case and the units the slot. After swapping 0 and 2, RegFs[0][1] must
    // be 21; exchanging the slots instead of the load cases would leave it at 1.
    for (int j = 0; j < 3; ++j) e.RegFs[i][j] = e.RegPr[i][j] = 10 * i + j;
  }
  e.Swap(0, 2);
  const double* arrays[] = {e.PFs, e.SiteiFs, e.SiteiPr, e.GyakuC, e.GyakuFai};
  for (const double* a : arrays) {
    EXPECT_EQ(a[0], 12);
    EXPECT_EQ(a[1], 11);
    EXPECT_EQ(a[2], 10);
  }
  const double* kaiseki[] = {e.KaisekiS, e.KaisekiT, e.KaisekiMr, e.KaisekiMd, e.KaisekiR};
  for (const double* a : kaiseki) {
    EXPECT_EQ(a[0], 22);
    EXPECT_EQ(a[2], 20);
  }
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(e.RegFs[0][j], 20 + j);
    EXPECT_EQ(e.RegPr[2][j], j);
    EXPECT_EQ(e.RegFs[1][j], 10 + j);
  }
  e.Swap(0, 3);  // outside the load cases: nothing happens
  EXPECT_EQ(e.PFs[0], 12);
}

TEST(Stg1EngineTest, BackCalculatedTanPhiAndStrataFlags) {
  // Has to be alive before the tangents are taken, since their expected values are rounded ones.
  RoundingOn rounding;
  CStg1Engine e;
  // tan(30°) = 0.57735026918..., half-up to six decimals (code 11) 0.577350;
  // tan(45°) = 1.0000000000103 with pi taken as 3.1415926536 -> 1.000000.
  e.GyakuFai[0] = 30.0;
  e.GyakuFai[1] = 45.0;
  // Such a huge value is handed back unchanged, not treated as an angle.
  e.GyakuFai[2] = 9e32;
  EXPECT_NEAR(e.GetGyakuTanFai(0), 0.57735, 1e-12);
  EXPECT_NEAR(e.GetGyakuTanFai(1), 1.0, 1e-12);
  EXPECT_EQ(e.GetGyakuTanFai(2), 9e32);
  e.GyakuFai[2] = NO_VALUE;
  EXPECT_EQ(e.GetGyakuTanFai(2), NO_VALUE);

  EXPECT_EQ(e.GetSouGyaku(-1), 0);
  EXPECT_EQ(e.GetSouGyaku(0), 0);
  // Writing past the end lengthens the array to index + 1, here 6, with zeros in the gap; reading
  // past the end or at -1 just gives 0.
  e.SetSouGyaku(5, 1);
  ASSERT_EQ(e.SouGyaku.GetSize(), 6);
  EXPECT_EQ(e.GetSouGyaku(4), 0);
  EXPECT_EQ(e.GetSouGyaku(5), 1);
  // Shrinking drops the flag at 5. The later growth from 2 to 4 keeps the flag at 1 and fills the
  // new places with 0.
  e.SetAryGyakuSouSize(2);
  EXPECT_EQ(e.GetSouGyaku(5), 0);
  e.SetSouGyaku(1, 1);
  e.SetAryGyakuSouSize(4);
  EXPECT_EQ(e.GetSouGyaku(1), 1);
  EXPECT_EQ(e.GetSouGyaku(3), 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
