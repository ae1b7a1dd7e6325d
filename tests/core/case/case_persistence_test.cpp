// The project-file record of a design case: the current layout byte by byte
// and read back, the older layouts from hand-made fixtures with the
// adjustments made after reading, and the class-wide options.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/kikaku_hani.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/support/case_records.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"

namespace {

using caserec::Ascii;
using caserec::D;
using caserec::I;
using caserec::NV;
using facingtest::FirstDifference;
using testutil::DocVersion;
using testutil::Hex;
using testutil::Store;
using testutil::StoreV;
using testutil::ToHex;

// Reads the bytes into the case; every byte must be read.
void Read(CCase& c, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  c.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// The class-wide options, given back their values at the end of a test.
class KeepStatics {
 public:
  ~KeepStatics() {
    CCase::SetNU0(nu0_);
    CCase::SetSikiBunbo(bunbo_);
    CCase::SetSouMaxh(souMaxh_);
    CCase::SetGammaW(gammaW_);
  }

 private:
  int nu0_ = CCase::IsNU0();
  int bunbo_ = CCase::IsSikiBunbo();
  int souMaxh_ = CCase::IsSouMaxh();
  double gammaW_ = CCase::GetGammaW();
};

// The case-level values of the fixtures (tests/support/case_records.h).
void SetFixtureValues(CCase& c, int koho) {
  c.SetKohoType(koho);
  c.SetSyuttenFsp(1);
  c.SetSyuttenTauP(2);
  c.SetSyuttenFsa(3);
  c.SetSyuttenTauC(4);
  c.SetSyuttenMyu(5);
  c.SetSyuttenD(6);
  c.SetSyuttenKh(7);
  c.SetName("切土A");
  c.SetGenba("現場1");
  c.SetBikou("備考");
  c.SetSlopeUp(2);
  c.SetComment(0, "注記");
  for (int i = 1; i < 10; ++i) c.SetComment(i, CString(("c" + std::to_string(i)).c_str()));
  c.SetLastCalc("2024/05/01 10:00");
  c.SetArea(-5, 45, 30, -2.5);
  c.SetGrid(1, 2, 3, 4);
  c.SetGridStyle(2);
  c.SetAutoRange(0);
  c.SetEnableHaraTikei(1);
  c.SetAutoRangeMargin(7.5);
}

// The texts, view and grid every layout of 700 on holds; what a layout lacks
// is checked by the callers.
void ExpectFixtureTexts(CCase& c) {
  EXPECT_EQ(c.GetSyuttenFsp(), 1);
  EXPECT_EQ(c.GetSyuttenD(), 6);
  EXPECT_EQ(c.GetName(), CString("切土A"));
  EXPECT_EQ(c.GetGenba(), CString("現場1"));
  EXPECT_EQ(c.GetBikou(), CString("備考"));
  EXPECT_EQ(c.GetSlopeUp(), 2);
  EXPECT_EQ(c.GetComment(0), CString("注記"));
  EXPECT_EQ(c.GetComment(9), CString("c9"));
  EXPECT_EQ(c.GetAreaLeft(), -5);
  EXPECT_EQ(c.GetAreaRight(), 45);
  EXPECT_EQ(c.GetAreaTop(), 30);
  EXPECT_EQ(c.GetAreaBottom(), -2.5);
  EXPECT_EQ(c.GetGridPitchX(), 1);
  EXPECT_EQ(c.GetLabelPitchY(), 4);
  EXPECT_EQ(c.GetGridStyle(), 2);
  EXPECT_EQ(c.IsEnableHaraTikei(), 1);
}

// ---- The current layout ----

// A case with every field of the record set, and the fields outside it too.
void Populate(CCase& c) {
  c.CreateBasicShapeSet();
  SetFixtureValues(c, 4);
  c.GetShape(SHAPE_PLANNED_GROUND, 0)->Add(0, 10);
  c.GetShape(SHAPE_PLANNED_GROUND, 0)->Add(30, 0);
  c.GetShape(SHAPE_WATER, 0)->Add(0, 5);
  c.GetShape(SHAPE_WATER, 0)->Add(30, 4);
  CShape* sketch = CShape::CreateNewElement(SHAPE_SKETCH);
  sketch->SetName("S2");
  sketch->Add(1, 1);
  c.GetSketchArray()->Add(sketch);
  c.SetSuberiST3(3, oldblocks::MakeSurface(1.0).release());
  c.SetSuberiST3(5, oldblocks::MakeSurface(2.0).release());
  c.GetEstyManager()->SetGaisan(1);
  c.GetHanManager()->m_Jouken.m_nKindHan = 8;
  auto* p = new CHokyoPattern;
  p->SetCasePtr(&c);
  p->SetKentouL(5.0);
  p->Add(new CHokyozai);
  c.SetHkPattern(p, true);
  c.SetKh(0.3);
  c.GetStg2EnginePtr()->YochoVal = 0.3;
  c.GetOptimLen()->m_nChangeMethod = 1;
  c.GetFixGround()->Add(0, 1);
  c.GetFixGround()->Add(10, 2);
  c.SetTypeFixGround(1);
  c.SetDistFixGround(2.5);
  CSlopeReduction* r = c.GetSlopeReduction();
  r->m_mode = 1;
  r->m_lenFrom = 2;
  r->m_lenTo = 10;
  r->m_lenPitch = 0.5;
  r->m_spanFrom = 1;
  r->m_spanTo = 3;
  r->m_spanPitch = 0.25;
  r->m_area = 4;
  // Not in the record.
  c.SetCurShapeKind(5);
  c.SetCurPointId1(3);
  c.SetCurPointId2(2);
  c.SetActive(1);
  c.SetModify1(1);
  c.SetModify2(1);
  c.SetDrawKaju(2);
  c.SetSuberiRep(oldblocks::MakeSurface(3.0).release());
}

// The record of such a case at 1209: the case's own items written out by
// hand, the nested blocks from their writers; the fixed-ground line as given.
std::string ExpectedRecord(CCase& c, const std::string& fixGround) {
  caserec::Options o;
  o.koho = 4;
  o.cadTitle = caserec::kCadTitle;
  std::string s = I(4) + caserec::Syutten(7) + caserec::kName + caserec::kGenba + caserec::kBikou + I(2) +
                  caserec::Comments() + caserec::kLastCalc + caserec::kCadTitle + caserec::ViewAndGrid() + I(2) +
                  I(0) + I(1) + D(7.5);
  for (int k = 0; k < CCase::SHAPE_KINDS; ++k) s += Store(*c.GetSpArray(k));
  s += Store(*c.GetSketchArray());
  s += I(1) + Store(*c.GetSuberiST3(3)) + I(0) + I(1) + Store(*c.GetSuberiST3(5));
  s += StoreV(*c.GetEstyManager(), 1209) + StoreV(*c.GetHanManager(), 1209);
  s += I(1) + Store(*c.GetHkPattern(3));
  s += Store(*c.GetStg1EnginePtr()) + Store(*c.GetStg2EnginePtr()) + Store(*c.GetStg3EnginePtr()) +
       Store(*c.GetStg4EnginePtr());
  s += Store(*c.GetOptimLen());
  s += fixGround;
  return s + caserec::SlopeReduction();
}

TEST(CasePersistenceTest, CurrentRecordByteExactAndReadBack) {
  DocVersion v(1209);
  CCase src;
  Populate(src);
  // The fixed-ground line: no name, two points; type 1, distance 2.5.
  const std::string fixGround = Ascii("") + I(2) + D(0) + D(1) + D(10) + D(2) + I(1) + D(2.5);
  const std::string bytes = Store(src);
  EXPECT_EQ(FirstDifference(bytes, ExpectedRecord(src, fixGround)), "equal");

  // Read into a cleared case.
  CCase back;
  back.SetCadTitle("別");
  Read(back, bytes);
  ExpectFixtureTexts(back);
  EXPECT_EQ(back.GetKohoType(), 4);
  EXPECT_EQ(back.GetSyuttenKh(), 7);
  EXPECT_EQ(back.GetLastCalc(), CString("2024/05/01 10:00"));
  EXPECT_EQ(back.GetCadTitle(), CString("標準断面図"));
  EXPECT_EQ(back.IsAutoRange(), 0);
  EXPECT_EQ(back.GetAutoRangeMargin(), 7.5);
  EXPECT_EQ(back.GetShapeCount(SHAPE_WATER), 1);
  EXPECT_EQ(back.GetSketchArray()->GetSize(), 2);
  EXPECT_NE(back.GetSuberiST3(3), nullptr);
  EXPECT_EQ(back.GetSuberiST3(4), nullptr);
  EXPECT_NE(back.GetSuberiST3(5), nullptr);
  ASSERT_NE(back.GetHkPattern(3), nullptr);
  EXPECT_EQ(back.GetHkPattern(3)->m_pCase, &back);
  EXPECT_EQ(back.GetHkPattern(3)->GetSize(), 1);
  EXPECT_EQ(back.GetKh(), 0.3);
  EXPECT_EQ(back.GetHanManager()->m_Jouken.m_nKindHan, 8);
  EXPECT_EQ(back.GetEstyManager()->IsGaisan(), 1);
  EXPECT_EQ(back.GetOptimLen()->m_nChangeMethod, 1);
  EXPECT_EQ(back.GetSlopeReduction()->m_spanPitch, 0.25);
  // The fixed-ground line is stored but not brought back.
  EXPECT_EQ(back.GetFixGround()->GetSize(), 0);
  EXPECT_EQ(back.GetTypeFixGround(), 0);
  EXPECT_EQ(back.GetDistFixGround(), 2.5);
  // What the record does not hold keeps the cleared values.
  EXPECT_EQ(back.GetCurShapeKind(), 1);
  EXPECT_EQ(back.GetCurPointId1(), 0);
  EXPECT_EQ(back.GetCurPointId2(), -1);
  EXPECT_EQ(back.IsActive(), 0);
  EXPECT_EQ(back.IsModify1(), 0);
  EXPECT_EQ(back.IsModify2(), 0);
  EXPECT_EQ(back.GetDrawKaju(), -1);
  EXPECT_EQ(back.GetSuberiRep(), nullptr);
  // Written again, the record is the same but for the fixed-ground line.
  const std::string emptyFixGround = Ascii("") + I(0) + I(0) + D(2.5);
  EXPECT_EQ(FirstDifference(Store(back), ExpectedRecord(back, emptyFixGround)), "equal");
  EXPECT_EQ(Store(back).size(), bytes.size() - 32);
}

TEST(CasePersistenceTest, PresenceFlagOtherThanZeroOrOneIsRefused) {
  DocVersion v(1209);
  caserec::Options o;
  o.pattern = I(0);
  const std::string bytes = caserec::Record(1209, o);
  const size_t slip = bytes.find(I(1) + caserec::Slip(1.0));     // stage-3 entry 0
  const size_t pattern = bytes.find(caserec::Engines(1209, "")) - 4;  // the pattern's flag
  ASSERT_NE(slip, std::string::npos);
  ASSERT_EQ(bytes.substr(pattern, 4), I(0));
  for (size_t at : {slip, pattern}) {
    for (int flag : {2, -1}) {
      std::string damaged = bytes;
      damaged.replace(at, 4, I(flag));
      CCase c;
      CMemFile f(damaged);
      CArchive ar(&f, CArchive::load);
      EXPECT_THROW(c.Serialize(ar), CArchiveException) << at << " " << flag;
    }
  }
}

TEST(CasePersistenceTest, StaticMembersByteExact) {
  KeepStatics keep;
  CCase::SetNU0(0);
  CCase::SetSikiBunbo(1);
  CCase::SetSouMaxh(0);
  CCase::SetGammaW(9.81);
  const std::string expected = Hex("00000000 00000000 01000000 00000000 1F85EB51B89E2340");
  const std::string got = testutil::StoredWith([](CArchive& ar) { CCase::SerializeStaticMember(ar); });
  EXPECT_EQ(ToHex(got), ToHex(expected));

  CCase::SetNU0(1);
  CCase::SetSikiBunbo(0);
  CCase::SetSouMaxh(1);
  CCase::SetGammaW(10.0);
  CMemFile f(Hex("07000000 01000000 00000000 01000000 0000000000002240"));  // the first int is ignored
  CArchive ar(&f, CArchive::load);
  CCase::SerializeStaticMember(ar);
  EXPECT_EQ(CCase::IsNU0(), 1);
  EXPECT_EQ(CCase::IsSikiBunbo(), 0);
  EXPECT_EQ(CCase::IsSouMaxh(), 1);
  EXPECT_EQ(CCase::GetGammaW(), 9.0);
}

// ---- Older layouts ----

TEST(CasePersistenceTest, OlderLayoutsReadIntoTheirFields) {
  // Each row: the version and what its layout holds beyond the items every
  // layout of 700 on has.
  struct Row {
    int version;
    bool lastCalc, cadTitle, sketches, fixDist, slopeReduction, margin, autoRange, kh;
    int st3Entries;
  } rows[] = {
      {1209, true, true, true, true, true, true, true, true, 3},
      {1206, true, true, true, true, true, true, true, true, 3},
      {1205, true, true, false, true, true, true, true, true, 3},
      {1204, false, true, false, true, true, true, true, true, 3},
      {1021, false, true, false, true, true, true, true, true, 3},
      {1020, false, false, false, true, true, true, true, true, 3},
      {1003, false, false, false, true, true, true, true, true, 3},
      {1002, false, false, false, false, true, true, true, true, 3},
      {1000, false, false, false, false, true, true, true, true, 3},
      {999, false, false, false, false, true, true, true, true, 3},
      {906, false, false, false, false, false, true, true, true, 3},
      {805, false, false, false, false, false, true, true, true, 3},
      {804, false, false, false, false, false, true, true, false, 3},
      {803, false, false, false, false, false, true, true, false, 3},
      {766, false, false, false, false, false, false, true, false, 3},
      {755, false, false, false, false, false, false, false, false, 3},
      {754, false, false, false, false, false, false, false, false, 1},
      {740, false, false, false, false, false, false, false, false, 1},
      {739, false, false, false, false, false, false, false, false, 1},
      {700, false, false, false, false, false, false, false, false, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    DocVersion v(r.version);
    CCase c;
    ASSERT_NO_THROW(Read(c, caserec::Record(r.version)));
    ExpectFixtureTexts(c);
    EXPECT_EQ(c.GetKohoType(), 0);
    EXPECT_EQ(c.GetSyuttenKh(), r.kh ? 7 : 0);
    EXPECT_EQ(c.GetLastCalc(), r.lastCalc ? CString("2024/05/01 10:00") : CString());
    EXPECT_EQ(c.GetCadTitle(), r.cadTitle ? CString("CAD-1") : CString("標準断面図"));
    EXPECT_EQ(c.IsAutoRange(), 0);  // stored 0; files before 766 get 0 (a new case has 1)
    EXPECT_EQ(c.GetAutoRangeMargin(), r.margin ? 7.5 : 10.0);
    EXPECT_EQ(c.GetShapeCount(SHAPE_WATER), 1);
    EXPECT_EQ(c.GetShapeCount(SHAPE_PLANNED_GROUND), 0);
    // The sketches: those stored (none here), else one new sketch "No.1".
    if (r.sketches) {
      EXPECT_EQ(c.GetSketchArray()->GetSize(), 0);
    } else if (r.version >= 740) {
      ASSERT_EQ(c.GetSketchArray()->GetSize(), 1);
      EXPECT_EQ(c.GetSketchArray()->GetAt(0)->GetName(), CString("No.1"));
      EXPECT_EQ(c.GetSketchArray()->GetAt(0)->WhatKind(), SHAPE_SKETCH);
    } else {
      EXPECT_EQ(c.GetSketchArray()->GetSize(), 0);  // the layout of 700 leaves them alone
    }
    EXPECT_NE(c.GetSuberiST3(3), nullptr);
    EXPECT_EQ(c.GetSuberiST3(4), nullptr);
    EXPECT_EQ(c.GetSuberiST3(5) != nullptr, r.st3Entries == 3);
    EXPECT_EQ(c.GetKh(), 0.25);  // the stage-1 record was read in its place
    EXPECT_EQ(c.GetSlopeReduction()->m_mode, r.slopeReduction ? 1 : 0);
    EXPECT_EQ(c.GetFixGround()->GetSize(), 0);
    EXPECT_EQ(c.GetTypeFixGround(), 0);
    EXPECT_EQ(c.GetDistFixGround(), r.fixDist ? 2.5 : 1.0);
  }
}

TEST(CasePersistenceTest, AdjustmentsAfterReading) {
  // The non-frame method gets the extra length 0.17 m whatever the version,
  // and files up to 1000 the maximum total length 99.9 m.
  for (int version : {1209, 1001, 1000, 999, 758, 739}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    caserec::Options o;
    o.koho = 6;
    o.stg2 = caserec::Stg2([](CStg2Engine& e) {
      e.YochoVal = 0.3;
      e.Lmax = 12.0;
    });
    CCase c;
    Read(c, caserec::Record(version, o));
    EXPECT_EQ(c.GetKohoType(), 6);
    // The layout of 700 to 739 makes neither adjustment of the lengths.
    EXPECT_EQ(c.GetStg2EnginePtr()->YochoVal, version >= 740 ? 0.17 : 0.3);
    EXPECT_EQ(c.GetStg2EnginePtr()->Lmax, version <= 1000 && version >= 740 ? 99.9 : 12.0);
  }
  // SERAC files before 764 lose the registered arc C.
  for (int version : {763, 764}) {
    SCOPED_TRACE(version);
    DocVersion v(version);
    caserec::Options o;
    o.koho = 3;
    CCase c;
    Read(c, caserec::Record(version, o));
    const bool dropped = version < 764;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.GetRegFs(i, 2), dropped ? NO_VALUE : 100 * i + 14.5);
      EXPECT_EQ(c.GetRegPr(i, 2), dropped ? NO_VALUE : 100 * i + 15.5);
      EXPECT_EQ(c.GetRegFs(i, 1), 100 * i + 12.5);
    }
    EXPECT_NE(c.GetStg1EnginePtr()->GetEnkoABC(0), nullptr);
    EXPECT_EQ(c.GetStg2EnginePtr()->TaisyoSuberi[2], dropped ? 0 : 1);
  }
}

// The pattern record of a pattern with one member, whose specification pack
// (when spec is given) has that drill-hole diameter.
std::string PatternWithOneMember(double spec) {
  CHokyoPattern p;
  auto* row = new CHokyozai;
  if (spec != NO_VALUE) {
    auto* pack = new KikakuPac;
    pack->Kei.m_dSakkou = spec;
    p.m_aryKikakuPac.Add(pack);
    row->SetKikakuPac(0, &p.m_aryKikakuPac);
  }
  p.Add(row);
  return I(1) + Store(p);
}

TEST(CasePersistenceTest, DrillDiameterMovesIntoStageTwoBefore1104) {
  struct Row {
    int version;
    int select;     // stage-2 diameter selected
    double value;   // its value
    double spec;    // the first member's specification diameter; NO_VALUE: no specification
    double expect;  // the stage-2 diameter after reading
    double member;  // the member's diameter after reading
  } rows[] = {
      {1103, 1, 65.0, NO_VALUE, 65.0, 65.0},
      {1103, 0, 65.0, 90.0, 90.0, 90.0},
      {1103, 0, 65.0, NO_VALUE, NO_VALUE, NO_VALUE},
      {1104, 0, 65.0, 90.0, 65.0, NO_VALUE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.version << " select " << r.select << " spec " << r.spec);
    DocVersion v(r.version);
    caserec::Options o;
    o.pattern = PatternWithOneMember(r.spec);
    o.stg2 = caserec::Stg2([&](CStg2Engine& e) {
      e.SetSakukouSelect(r.select);
      e.SetSakukouVal(r.value);
    });
    CCase c;
    Read(c, caserec::Record(r.version, o));
    EXPECT_EQ(c.GetStg2EnginePtr()->GetSakukouSelect(), r.version < 1104 ? 1 : r.select);
    EXPECT_EQ(c.GetStg2EnginePtr()->GetSakukouVal(), r.expect);
    ASSERT_NE(c.GetHkPattern(3), nullptr);
    EXPECT_EQ(c.GetHkPattern(3)->GetHokyozaiPtr(0)->GetSakkou(), r.member);
  }
}

TEST(CasePersistenceTest, LayoutBelow700) {
  KeepStatics keep;
  // The stored name "ケース No.3" by hand.
  const std::string oldName = Hex("0B 83 50 81 5B 83 58 20 4E 6F 2E 33");
  struct Row {
    const char* material;  // of the first member range
    int temporary;         // the legacy temporary-state int
    int koho;              // the method the material tells
  } rows[] = {{"LL補強土用鋼材", 1, 2}, {"SPソイルネイル", 0, 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.material);
    DocVersion v(350);
    CCase::SetSikiBunbo(0);
    CCase c;
    Read(c, caserec::Record6(350, oldName, caserec::OldStg2(r.material, r.temporary)));
    EXPECT_EQ(c.GetName(), CString("No.3"));
    EXPECT_EQ(c.GetGenba(), CString("現場1"));
    EXPECT_EQ(c.GetBikou(), CString("備考"));
    EXPECT_EQ(c.GetAreaRight(), 45);
    EXPECT_EQ(c.GetKohoType(), r.koho);
    // The reference sources of the method.
    EXPECT_EQ(c.GetSyuttenTauC(), r.koho == 2 ? 3 : 0);
    EXPECT_EQ(c.GetSyuttenTauP(), r.koho == 4 ? 2 : 0);
    EXPECT_EQ(c.GetEstyManager()->GetJoukenGaisan().KohoType, r.koho);
    EXPECT_EQ(CCase::IsSikiBunbo(), 1);
    EXPECT_EQ(c.IsEnableHaraTikei(), 1);
    EXPECT_EQ(c.IsAutoRange(), 0);
    EXPECT_EQ(c.GetKeisanSiki(), 2);
    EXPECT_EQ(c.IsQuake(), 1);
    EXPECT_EQ(c.GetKh(), 0.2);
    EXPECT_EQ(c.GetRepKyoudo(), 3);
    EXPECT_EQ(c.GetFixCF(1)->Fai, 21);
    EXPECT_EQ(c.GetRepCF()->C, 7);
    EXPECT_EQ(c.GetGyakuType(), 1);
    EXPECT_NE(c.GetStg1EnginePtr()->GetEnkoABC(0), nullptr);
    EXPECT_EQ(c.GetStg1EnginePtr()->GetEnkoABC(1), nullptr);
    EXPECT_NE(c.GetSuberiST3(3), nullptr);
    EXPECT_EQ(c.GetShapeCount(SHAPE_WATER), 1);
    ASSERT_EQ(c.GetSketchArray()->GetSize(), 1);
    EXPECT_EQ(c.GetSketchArray()->GetAt(0)->GetName(), CString("No.1"));
    // A case examined in the temporary state: the values stored as ordinary
    // become those of load case 2.
    const int ordinary = r.temporary ? 2 : 0;
    const int other = r.temporary ? 0 : 2;
    EXPECT_EQ(c.GetModel(), r.temporary);
    EXPECT_EQ(c.GetPFs(ordinary), 1.2);
    EXPECT_EQ(c.GetPFs(1), 1.05);
    EXPECT_EQ(c.GetSiteiFs(ordinary), 1.4);
    EXPECT_EQ(c.GetGyakuC(ordinary), 12);
    EXPECT_EQ(c.GetSiteiPr(ordinary), 50);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.GetRegFs(ordinary, i), 1.31 + i / 100.0);
      EXPECT_EQ(c.GetRegFs(1, i), 1.11 + i / 100.0);
      EXPECT_EQ(c.GetRegPr(ordinary, i), 40 + i);
      EXPECT_EQ(c.GetRegFs(other, i), NO_VALUE);
    }
    EXPECT_EQ(c.GetSiteiFs(other), NO_VALUE);
  }
}

// The layout below 700 with a stored Kh or planned safety factor no dialog
// allows, as earlier programs could write it: the case is read whole, the
// value as no value (a Kh of 1 rounded to two decimals as 1), the others
// as stored.
TEST(CasePersistenceTest, LayoutBelow700ReadsConditionsOutsideTheirRangeAsNoValue) {
  KeepStatics keep;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string stored = D(0.2) + D(1.2) + D(1.05);  // Kh, Fsp normal and earthquake of the fixture
  const struct {
    const char* what;
    double kh, fsp, fspQuake;  // stored; read
    double khRead, fspRead, fspQuakeRead;
  } rows[] = {
      {"Kh 1 rounded", 1.0000000000000002, 1.2, 1.05, 1, 1.2, 1.05},
      {"Kh NaN", nan, 1.2, 1.05, NO_VALUE, 1.2, 1.05},
      {"Fsp 100.5 and 1e308", 0.2, 100.5, 1e308, 0.2, NO_VALUE, NO_VALUE},
      {"Fsp -1 and 99", 0.2, -1, 99, 0.2, NO_VALUE, 99},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    DocVersion v(350);
    std::string bytes = caserec::Record6(350, Ascii("K"), caserec::OldStg2("SPソイルネイル", 0));
    const size_t at = bytes.find(stored);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, stored.size(), D(r.kh) + D(r.fsp) + D(r.fspQuake));
    CCase c;
    ASSERT_NO_THROW(Read(c, bytes));
    EXPECT_EQ(c.GetKh(), r.khRead);
    EXPECT_EQ(c.GetPFs(0), r.fspRead);
    EXPECT_EQ(c.GetPFs(1), r.fspQuakeRead);
    EXPECT_EQ(c.GetRegFs(0, 0), 1.31);
    EXPECT_EQ(c.GetSiteiFs(0), 1.4);
  }
}

}  // namespace
