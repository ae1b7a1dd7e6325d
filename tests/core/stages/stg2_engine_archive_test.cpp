#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/core/stages/stg2_sample.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using testutil::DocVersion;
using testutil::Hex;
using testutil::StoredWith;
using testutil::ToHex;

namespace {

std::string I(std::int32_t v) {
  const testutil::Bytes b = testutil::Int(v);
  return std::string(b.begin(), b.end());
}

// A double as its eight little-endian IEEE bytes.
std::string D(double v) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}

const std::string NV = D(NO_VALUE);

// Texts in CP932 with their one-byte length.
const std::string kNejiBou = Hex("0A 83 6C 83 57 90 DF 96 5F 8D 7C");                          // ネジ節棒鋼
const std::string kAs345Bolt = Hex("11 41 53 33 34 35 83 81 83 62 83 4C 83 7B 83 8B 83 67");   // AS345メッキボルト
const std::string kIkeiBou = Hex("08 88 D9 8C 60 96 5F 8D 7C");                                // 異形棒鋼
const std::string kIkeiSd345 = Hex("11 88 D9 8C 60 96 5F 8D 7C 81 69 53 44 33 34 35 81 6A");   // 異形棒鋼（SD345）
const std::string kIkeiAmiSd345 = Hex("11 88 D9 8C 60 96 5F 96 D4 81 69 53 44 33 34 35 81 6A");  // 異形棒網（SD345）
const std::string kIkeiRock = Hex("14 88 D9 8C 60 96 5F 8D 7C 83 8D 83 62 83 4E 83 7B 83 8B 83 67");  // 異形棒鋼ロックボルト
const std::string kAs345 = Hex("05 41 53 33 34 35");                                          // AS345
const std::string kD13 = Hex("03 44 31 33");
const std::string kD19 = Hex("03 44 31 39");
const std::string kD22 = Hex("03 44 32 32");
const std::string kD25 = Hex("03 44 32 35");
const std::string kD29 = Hex("03 44 32 39");

std::string Record(CStg2Engine& e, int version = 1209) {
  DocVersion v(version);
  return StoredWith([&](CArchive& ar) { e.Serialize(ar); });
}

// Reads the bytes at the version; the whole stream must be consumed.
void Read(CStg2Engine& e, const std::string& bytes, int version) {
  DocVersion v(version);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  e.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// Reading must fail with the archive's error and leave the engine as it was.
void ExpectRefused(CStg2Engine& e, const std::string& bytes, int version, const std::string& what) {
  const std::string before = Record(e);
  DocVersion v(version);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(e.Serialize(ar), CArchiveException) << what;
  EXPECT_EQ(Record(e), before) << what;
}

std::string Areas(CStg2Engine& e, int version) {
  DocVersion v(version);
  return StoredWith([&](CArchive& ar) {
    for (CHokyoArea& a : e.Area) a.Serialize(ar);
  });
}

std::string IncidentBlock(CStg2Engine& e, int method) {
  DocVersion v(1209);
  return StoredWith([&](CArchive& ar) { e.Incident.Serialize(ar, method, -1); });
}

// The parts of the current record of the sample engine, written out by hand
// from the layout: the fields before the material ranges, the ranges with
// their count, the fields after them up to the areas, the areas and the
// result count.
struct CurrentRecord {
  std::string head, ranges, tail, areas, results;
  std::string All() const { return head + ranges + tail + areas + results; }
};

CurrentRecord SampleRecord(CStg2Engine& e, double nagasaOld, int useFixedAlfa) {
  CurrentRecord r;
  r.head = D(1.25) + D(2.5) + D(0.25) +                                   // SH range
           I(1) + D(1.125) + D(1.375) + D(1.625) + D(2.125) + D(2.375) +  // SH list
           I(2) + I(7) + I(3) +                                           // rows
           D(5.5) + D(25.5) + D(2.5) + I(1) +                             // angle
           I(1) + D(12.5) + D(3.5) +                                      // unit net angle
           I(1) + D(1.125) + D(1.75) +                                    // vertical spacing
           I(1) + D(nagasaOld) + I(0) + D(0.25) + D(0.375) + I(1);        // length conditions
  r.ranges = I(2) + kNejiBou + kAs345Bolt + kD19 + kD25 + kIkeiBou + kIkeiSd345 + kD22 + kD29;
  r.tail = I(1) + I(0) + D(65.0) +                                      // corrosion, drilling diameter
           I(1) + I(2) + I(3) + D(12.5) + D(4.25) +                     // special parts
           I(4) + D(1.5) + D(1.25) + D(1.375) + D(0.7) + D(0.8) +       // machine, Fsa, μ, λ
           I(0) +                                                       // reserved
           I(3) + I(2) + I(0) + I(1) + D(35.5) +                        // θ, resistance, pull-out
           I(1) + D(3.0) + D(6.0) + D(0.5) + D(2.5) +                   // L2 search, L range, Lmin
           D(1.5) + D(3.5) + D(0.75) + D(1.25) +                        // L2 range, L2min
           D(24.0) + D(0.8) + D(1.2) + D(1.0) + I(0) +                  // σck, τc, shear check
           D(0.625) + D(28.5) + I(30) + I(2) + I(1) + I(0) + I(3) +     // non-frame block
           D(12.5) + I(1) + I(1) + D(-7.5) + I(0) + I(1) +              // Lmax, corrections
           I(useFixedAlfa) + I(1) +                                     // fixed α, specified coefficient
           I(0) + I(0) +                                                // result filters
           I(1) + IncidentBlock(e, 8) +                                 // pattern set, unit net
           I(0) + D(15.5) +                                             // non-frame angle
           D(0.5) + D(1.0) + D(1.5) + D(2.0) + D(2.5) + D(3.0) +        // non-frame positions
           IncidentBlock(e, 3) + IncidentBlock(e, 6) + IncidentBlock(e, 10) + IncidentBlock(e, 11) +
           IncidentBlock(e, 12) + IncidentBlock(e, 14) +  //
           I(4) + I(1);                                   // sort keys
  r.areas = Areas(e, 1209);
  r.results = I(0);
  return r;
}

}  // namespace

TEST(Stg2EngineArchive, CurrentRecordIsWrittenFieldByField) {
  CStg2Engine e;
  stg2_test::Fill(e);
  e.Reserved = 1;  // written as 0 whatever it holds
  const CurrentRecord expected = SampleRecord(e, 4.5, 1);
  const std::string bytes = Record(e);
  EXPECT_EQ(ToHex(bytes), ToHex(expected.All()));

  // A fresh engine has its own record; no result list is a count of 0.
  CStg2Engine fresh;
  const std::string head = NV + NV + NV + I(0) + D(1.0) + D(1.2) + D(1.5) + NV + NV + I(-1) + I(-1) + I(-1) + NV +
                           NV + NV + I(0) + I(0) + D(15.0) + D(5.0) + I(0) + D(1.0) + NV + I(0) + NV + I(1) +
                           D(0.5) + D(0.1) + I(0) + I(0);
  const std::string freshBytes = Record(fresh);
  EXPECT_EQ(ToHex(freshBytes.substr(0, head.size())), ToHex(head));
  EXPECT_EQ(freshBytes.substr(freshBytes.size() - 4), I(0));
}

TEST(Stg2EngineArchive, CurrentRecordReadsBack) {
  CStg2Engine src;
  stg2_test::Fill(src);
  const std::string bytes = Record(src);

  // The target holds settings and a result list of its own first.
  CStg2Engine e;
  e.AddMatName("パイプ", "スーパーダグシム", "D26", "D26");
  e.LFrom = 9.0;
  CStg2Engine other;
  e.CopyHokyoResArray(&other);
  e.KankakuIdx = 5;
  e.HanAtusaTrial = 0.15;
  Read(e, bytes, 1209);

  // Every stored item comes back; the unused length value and the fixed-α
  // switch come back cleared.
  EXPECT_EQ(ToHex(Record(e)), ToHex(SampleRecord(src, NO_VALUE, 0).All()));
  EXPECT_EQ(e.NagasaOld, NO_VALUE);
  EXPECT_EQ(e.NnfUseFixedAlfa, 0);
  ASSERT_EQ(e.GetKikakuHaniSize(), 2);
  EXPECT_EQ(e.GetKikakuHani(1)->GetZaisitu(), "異形棒鋼（SD345）");
  EXPECT_EQ(e.Area[3].Name, "法面 B");
  EXPECT_EQ(e.Incident.PatternEGH[5].x, 1.5);
  EXPECT_TRUE(e.IsResultEmpty());  // a stored count of 0 leaves no list
  // What the record does not hold is the cleared engine's; the working
  // counters stay.
  EXPECT_EQ(e.TaisyoSuberi[0], 1);
  EXPECT_EQ(e.SortKey[2], 0);
  EXPECT_EQ(e.NnfDansuu[0], 0);
  EXPECT_EQ(e.NnfCurAlpha, NO_VALUE);
  EXPECT_EQ(e.KankakuIdx, 5);
  EXPECT_EQ(e.HanAtusaTrial, 0.15);
}

TEST(Stg2EngineArchive, Version700KeepsDefaultsAndFallsBackToTheEarthquakeValues) {
  CStg2Engine sample;
  stg2_test::Fill(sample);
  // The sample's values in the layout of version 700: no unit-net angle
  // reduction, special parts, third load case, result filters, pattern set,
  // method options, non-frame angle and positions, or sort keys.
  const std::string bytes =
      D(1.25) + D(2.5) + D(0.25) + I(1) + D(1.125) + D(1.375) + D(1.625) + D(2.125) + D(2.375) +  // SH
      I(2) + I(7) + I(3) + D(5.5) + D(25.5) + D(2.5) + I(1) +                                    // rows, angle
      I(1) + D(1.125) + D(1.75) +                                                                // vertical spacing
      I(1) + D(4.5) + I(0) + D(0.25) + D(0.375) + I(1) +                                         // length conditions
      I(2) + kNejiBou + kAs345Bolt + kD19 + kD25 + kIkeiBou + kIkeiSd345 + kD22 + kD29 +         // ranges
      I(1) + I(0) + D(65.0) +                                                                    // corrosion, drilling
      I(4) + D(1.5) + D(1.25) + D(0.7) + D(0.8) + I(1) +                                         // Fsa 0-1, μ, λ, reserved
      I(3) + I(2) + I(0) + I(1) + D(35.5) +                                                      // θ ... fixed θ
      I(1) + D(3.0) + D(6.0) + D(0.5) + D(2.5) + D(1.5) + D(3.5) + D(0.75) + D(1.25) +           // L, L2
      D(24.0) + D(0.8) + D(1.2) + I(0) +                                                         // σck, τc 0-1, shear
      D(0.625) + D(28.5) + I(30) + I(2) + I(1) + I(77) + I(3) + D(12.5) + I(1) + I(1) + D(-7.5) + I(88) +
      I(1) +                    // non-frame block (two unused ints)
      I(1) + I(1) +             // fixed α (cleared), specified coefficient
      Areas(sample, 700) +      //
      I(0);                     // no arrangement
  CStg2Engine e;
  Read(e, bytes, 700);

  // The sample, less what the version does not hold.
  CStg2Engine expected;
  stg2_test::Fill(expected);
  CStg2Engine defaults;
  expected.UtnKatamuki = 0;
  expected.UtnKatamukiKakudo = 15.0;
  expected.UtnKakudoMin = 5.0;
  expected.SetUseParts(0);
  expected.SetPartsSelect(-1);
  expected.SetPartsHani(0);
  expected.SetPartsHaniY1(NO_VALUE);
  expected.SetPartsHaniY2(NO_VALUE);
  expected.SetFsa(2, 1.25);       // the earthquake value
  expected.SetFutyaku(2, 1.2);    // the earthquake value
  expected.ResultFilterFs = 1;
  expected.ResultFilterHan = 1;
  expected.HaitiKousei = 0;
  expected.Incident = defaults.Incident;
  expected.NnfChokkaku = 1;
  expected.NnfKakudo = NO_VALUE;
  for (double& v : expected.NnfIdoatu) v = NO_VALUE;
  expected.SortKey[0] = expected.SortKey[1] = 0;
  for (CHokyoArea& a : expected.Area) a.ExtendFrame = 0;  // areas of files before 1116
  expected.NagasaOld = NO_VALUE;  // cleared after reading
  expected.NnfUseFixedAlfa = 0;
  EXPECT_EQ(ToHex(Record(e)), ToHex(Record(expected)));
  EXPECT_EQ(e.GetFsa(2), e.GetFsa(1));
  EXPECT_EQ(e.GetFutyaku(2), e.GetFutyaku(1));
  EXPECT_EQ(e.Reserved, 1);
  EXPECT_TRUE(e.IsResultEmpty());
}

TEST(Stg2EngineArchive, Version400ConvertsTheMaterialNames) {
  CStg2Engine areas;
  const std::string bytes =
      D(1.0) + D(2.0) + D(0.5) +                                  // SH range only
      I(2) + I(4) + I(1) + D(10.0) + D(20.0) + D(5.0) + I(1) +   // rows, angle
      I(0) + D(1.0) + NV +                                        // vertical spacing
      I(1) + D(7.5) + D(8.5) +                                    // length mode, two old values
      D(0.25) + D(0.5) + I(0) +                                   //
      I(2) + kIkeiRock + kAs345 + kD19 + kD25 + kIkeiBou + kIkeiSd345 + kD22 + kD29 +  //
      I(0) + I(1) + NV + I(3) + D(1.5) + D(1.25) + D(0.7) + D(0.8) + I(0) +            //
      I(1) + I(0) + I(1) + I(0) + NV +                                                 //
      I(0) + D(3.0) + D(6.0) + D(0.5) + D(2.5) + NV + NV + NV + NV +                   // L, L2
      D(24.0) + D(0.75) + D(1.125) + I(1) +                                            // σck, τc, shear
      Areas(areas, 400) + I(0);
  CStg2Engine e;
  Read(e, bytes, 400);
  ASSERT_EQ(e.GetKikakuHaniSize(), 2);
  EXPECT_EQ(e.GetKikakuHani(0)->GetSyubetu(), "ネジ節棒鋼");
  EXPECT_EQ(e.GetKikakuHani(0)->GetZaisitu(), "AS345メッキボルト");
  EXPECT_EQ(e.GetKikakuHani(0)->GetYobikei1(), "D19");
  EXPECT_EQ(e.GetKikakuHani(0)->GetYobikei2(), "D25");
  EXPECT_EQ(e.GetKikakuHani(1)->GetZaisitu(), "異形棒鋼（SD345）");
  // The two old length values are skipped; the rounding stays on.
  EXPECT_EQ(e.NagasaMode, 1);
  EXPECT_EQ(e.NagasaOld, NO_VALUE);
  EXPECT_EQ(e.MarumeOn, 1);
  EXPECT_EQ(e.MarumeTani, 0.25);
  EXPECT_EQ(e.KankakuNini, 0);
  EXPECT_EQ(e.KankakuList[0], 1.0);
  EXPECT_EQ(e.GetSckId(), 3);
  EXPECT_EQ(e.GetFsa(2), 1.25);
  EXPECT_EQ(e.GetFutyaku(2), 1.125);
  EXPECT_EQ(e.GetTypeSendan(), 1);
  EXPECT_EQ(e.Lmax, 99.9);
  EXPECT_EQ(e.GetHoseiAngle(), -10.0);
  EXPECT_EQ(e.Area[0].MaxCount, -1);
  EXPECT_TRUE(e.IsResultEmpty());
}

TEST(Stg2EngineArchive, Version31HasNoLengthRangesStrengthsOrResultList) {
  CStg2Engine areas;
  const std::string bytes = D(1.0) + D(2.0) + D(0.5) + I(2) + I(4) + I(1) + D(10.0) + D(20.0) + D(5.0) + I(1) +
                            I(0) + D(1.0) + NV + I(0) + NV + NV + D(0.25) + D(0.5) + I(0) +  //
                            I(0) +                                                           // no range
                            I(0) + I(1) + D(40.0) + I(3) + D(1.5) + D(1.25) + D(0.7) + D(0.8) +
                            I(1) + I(0) + I(1) + I(0) + NV +  // no reserved, then θ ...
                            Areas(areas, 31);                 // nothing after the areas
  CStg2Engine e;
  Read(e, bytes, 31);
  EXPECT_EQ(e.GetSakukouVal(), 40.0);
  EXPECT_EQ(e.GetFsa(1), 1.25);
  EXPECT_EQ(e.GetFsa(2), 1.25);
  EXPECT_EQ(e.GetAlfaType(), 1);
  EXPECT_EQ(e.GetHikitomeType(), 1);
  EXPECT_EQ(e.Reserved, 0);
  EXPECT_EQ(e.Lmin, 2.0);
  EXPECT_EQ(e.GetKyodo(), NO_VALUE);
  EXPECT_EQ(e.GetFutyaku(2), NO_VALUE);
  EXPECT_TRUE(e.IsResultEmpty());

  // Writing at that version gives the same layout back.
  EXPECT_EQ(ToHex(Record(e, 31)), ToHex(bytes));
}

TEST(Stg2EngineArchive, MaterialNamesOfOlderFiles) {
  struct Case {
    int version;
    const char *kind, *material, *first, *last;
    const char *newKind, *newMaterial, *newFirst, *newLast;
  };
  const Case cases[] = {
      {403, "ネジ節棒鋼", "SD345", "D19", "D25", "ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D19", "D25"},
      {404, "ネジ節棒鋼", "SD345", "D19", "D25", "ネジ節棒鋼", "SD345", "D19", "D25"},
      {403, "異形棒鋼ロックボルト", "AS345", "D19", "D25", "ネジ節棒鋼", "AS345メッキボルト", "D19", "D25"},
      {403, "異形棒鋼", "SD345", "D13", "D13", "異形棒鋼", "異形棒鋼（SD345）", "D13", "D13"},
      {403, "異形棒鋼ロックボルト", "SD345", "D13", "D13", "異形棒鋼", "異形棒鋼ロックボルト", "D13", "D13"},
      {509, "ネジ節棒鋼", "エポキシ樹脂塗装鉄筋", "D19", "D19", "ネジ節棒鋼", "LL補強土用鋼材", "D19", "D19"},
      {510, "ネジ節棒鋼", "エポキシ樹脂塗装鉄筋", "D19", "D19", "ネジ節棒鋼", "エポキシ樹脂塗装鉄筋", "D19", "D19"},
      {509, "簡易二重管", "SPソイルネイル", "D19", "D19", "注入式ボルト", "SPソイルネイル", "D19", "D19"},
      {509, "パイプ", "スーパーダグシム", "φ25.9mm", "φ25.9mm", "パイプ", "スーパーダグシム", "D26", "D26"},
      {509, "パイプ", "スーパーダグシム", "φ25.9mm", "φ27.2mm", "パイプ", "スーパーダグシム", "φ25.9mm", "φ27.2mm"},
      {759, "異形棒鋼", "異形棒網（SD345）", "D13", "D16", "異形棒鋼", "異形棒鋼（SD345）", "D13", "D16"},
      {759, "異形棒鋼", "異形棒網ロックボルト", "D13", "D16", "異形棒鋼", "異形棒鋼ロックボルト", "D13", "D16"},
      {760, "異形棒鋼", "異形棒網ロックボルト", "D13", "D16", "異形棒鋼", "異形棒網ロックボルト", "D13", "D16"},
      {300, "異形棒鋼", "異形棒網（SD345）", "D13", "D16", "異形棒鋼", "異形棒鋼（SD345）", "D13", "D16"},
      {1209, "異形棒鋼ロックボルト", "AS345", "D19", "D25", "異形棒鋼ロックボルト", "AS345", "D19", "D25"},
  };
  for (const Case& c : cases) {
    CStg2Engine src;
    src.AddMatName(c.kind, c.material, c.first, c.last);
    CStg2Engine e;
    Read(e, Record(src, c.version), c.version);
    ASSERT_EQ(e.GetKikakuHaniSize(), 1);
    const CKikakuHani* r = e.GetKikakuHani(0);
    EXPECT_EQ(r->GetSyubetu(), c.newKind) << c.version << " " << c.kind << " " << c.material;
    EXPECT_EQ(r->GetZaisitu(), c.newMaterial) << c.version << " " << c.kind << " " << c.material;
    EXPECT_EQ(r->GetYobikei1(), c.newFirst) << c.version << " " << c.material;
    EXPECT_EQ(r->GetYobikei2(), c.newLast) << c.version << " " << c.material;
  }
}

TEST(Stg2EngineArchive, ShortOrHostileRecordsLeaveTheEngineAsItWas) {
  CStg2Engine src;
  stg2_test::Fill(src);
  const CurrentRecord rec = SampleRecord(src, 4.5, 1);

  CStg2Engine e;
  e.AddMatName("パイプ", "スーパーダグシム", "D26", "D26");
  e.SetKyodo(18.0);
  CStg2Engine other;
  e.CopyHokyoResArray(&other);

  const std::string rangesBody = rec.ranges.substr(4);
  const std::string hostile[][2] = {
      {"negative range count", rec.head + I(-1) + rangesBody + rec.tail + rec.areas + rec.results},
      {"huge range count", rec.head + I(0x7FFFFFFF) + rangesBody + rec.tail + rec.areas + rec.results},
      {"more ranges than stored", rec.head + I(3) + rangesBody + rec.tail + rec.areas + rec.results},
      {"negative result count", rec.head + rec.ranges + rec.tail + rec.areas + I(-1)},
      {"huge result count", rec.head + rec.ranges + rec.tail + rec.areas + I(0x7FFFFFFF)},
      {"result count without results", rec.head + rec.ranges + rec.tail + rec.areas + I(2)},
  };
  for (const auto& h : hostile) ExpectRefused(e, h[1], 1209, h[0]);

  // Every cut of the record.
  const std::string all = rec.All();
  for (size_t n = 0; n < all.size(); ++n) {
    ExpectRefused(e, all.substr(0, n), 1209, "cut at " + std::to_string(n));
    if (HasFailure()) break;
  }
  EXPECT_FALSE(e.IsResultEmpty());
  EXPECT_EQ(e.GetKikakuHani(0)->GetSyubetu(), "パイプ");
}

TEST(Stg2EngineArchive, ResultListIsStoredArrangementByArrangement) {
  plat::ScopedHeadlessUi ui;
  CCase source;
  CStg2Engine* src = source.GetStg2EnginePtr();
  const std::string settings = Record(*src);
  CStg2Engine none;
  src->CopyHokyoResArray(&none);
  for (int j = 0; j < 2; ++j) {
    auto* p = new CHokyoPattern;
    p->SetTateKankaku(1.5 + j);
    p->SetDansuu(4 + j);
    p->SetFs(0, 1, 1.25 + j);
    p->SetPtternNumber(7);
    src->GetHokyoResArray()->Add(p);
  }
  src->GetResultAt(1)->SetRegist(1);
  src->SetSelectResult(1);

  // The settings, the count, then each arrangement's own record.
  std::string patterns;
  for (int j = 0; j < 2; ++j) {
    DocVersion v(1209);
    patterns += StoredWith([&](CArchive& ar) { src->GetResultAt(j)->Serialize(ar); });
  }
  const std::string bytes = Record(*src);
  EXPECT_EQ(ToHex(bytes), ToHex(settings.substr(0, settings.size() - 4) + I(2) + patterns));

  // Read into an engine of another case whose facing check is on: each
  // arrangement is linked to that case, numbered by its place and offered
  // its facing thickness (without facing results nothing to write, nothing said).
  CCase target;
  target.GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  CStg2Engine* e = target.GetStg2EnginePtr();
  Read(*e, bytes, 1209);
  ASSERT_EQ(e->GetResultCount(), 2);
  for (int j = 0; j < 2; ++j) {
    const CHokyoPattern* p = e->GetResultAt(j);
    EXPECT_EQ(p->GetCasePtr(), &target);
    EXPECT_EQ(p->GetPtternNumber(), j);
    EXPECT_EQ(p->GetTateKankaku(), 1.5 + j);
    EXPECT_EQ(p->GetDansuu(), 4 + j);
    EXPECT_EQ(p->GetFs(0, 1), 1.25 + j);
  }
  EXPECT_EQ(e->GetRegisteredHkPattern(), e->GetResultAt(1));
  EXPECT_EQ(e->GetSelectResultId(), -1);
  EXPECT_TRUE(ui->Shown().empty());

  // A record cut inside an arrangement leaves the list that was there.
  ui->ClearShown();
  const std::string cut = bytes.substr(0, bytes.size() - patterns.size() / 2);
  CStg2Engine* kept = source.GetStg2EnginePtr();
  ExpectRefused(*kept, cut, 1209, "cut inside an arrangement");
  EXPECT_EQ(kept->GetResultCount(), 2);
  EXPECT_EQ(kept->GetSelectResultId(), 1);
}

}  // namespace TALUSK_UNITY_ID
