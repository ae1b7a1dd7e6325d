// The stored record of a reinforcement pattern: the current layout written
// out by hand, the older layouts from hand-made bytes, and reading that
// refuses short or hostile records without changing the pattern.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/kikaku_version.h"
#include "core/reinforcement/parts_pac.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"

using namespace hktest;

namespace {

// A pattern with one spec pack, one parts pack and one row, with a value in
// every stored field.
std::unique_ptr<CHokyoPattern> MakePattern() {
  auto p = std::make_unique<CHokyoPattern>();
  auto* k = new KikakuPac;
  k->Syu.m_strName = "A";
  k->Zai.m_strName = "B";
  k->Zai.m_dSigmaSa[0] = 1.0;
  k->Zai.m_dSigmaSa[1] = 2.0;
  k->Zai.m_dSigmaSa[2] = 3.0;
  k->Zai.m_dTauSa[0] = 4.0;
  k->Zai.m_dTauSa[1] = 5.0;
  k->Zai.m_dTauSa[2] = 6.0;
  k->Kei.m_strName = "D";
  k->Kei.m_dW = 1.0;
  k->Kei.m_dD = 2.0;
  k->Kei.m_dAs = 3.0;
  k->Kei.m_dDFushoku = 4.0;
  k->Kei.m_dAsFushoku = 5.0;
  k->Kei.m_dSakkou = 65.0;
  k->UseFushoku = 1;
  k->Yobi = 7;
  // The pattern's list takes the raw pointer. No test deletes a pack, row or interval itself, so
  // after an Add the pattern has to free it.
  p->m_aryKikakuPac.Add(k);
  auto* pp = new PartsPac;
  pp->Zai.m_nId = 2;
  pp->Zai.m_strName = "F";
  pp->Kei.m_dD = 2.0;
  pp->NoKei = 1;
  p->m_aryPartsPac.Add(pp);

  p->SetRegist(1);
  p->m_nUseCount = 1;
  p->SetSuiheiKankaku(1.5);
  p->SetTateKankaku(2.0);
  p->SetDansuu(1);
  p->SetKakudo(10.0);
  p->SetKentouL(5.0);
  p->m_dSigmaLB = 25.0;
  // Only two of the six safety factors are set. They come out side by side as 1.0 and 2.0 with
  // four NO_VALUE after them, which fixes the stored order: the first index runs faster than the
  // second.
  p->SetFs(0, 0, 1.0);
  p->SetFs(1, 0, 2.0);

  auto* r = new CHokyozai;
  // A row names its packs by index, and these two indexes open its record. Index 0 is right only
  // because exactly one pack of each sort was added above.
  r->SetKikakuPac(0, nullptr);
  r->SetPartsPac(0, nullptr);
  r->SetFsa(0, 1.0);
  r->SetFsa(1, 2.0);
  r->SetFsa(2, 3.0);
  r->SetSckId(1);
  r->SetMyu(1.0);
  r->SetRamda(0.5);
  r->SetYotyo(0.5);
  r->SetHanAtusa(0.5);
  r->SetKakudo(10.0);
  r->SetSuiheiKankaku(1.5);
  // The ends differ by 3 across and 4 down, so the length is √(9 + 16) = 5, the value the reading
  // test expects back.
  r->SetTopBottom(CDPoint(0, 10), CDPoint(3, 6));
  r->SetTeigen(1);
  r->SetSakkou(65.0);
  auto* m = new CHkKukan;
  m->m_dTauP = 1.0;
  m->m_dTanF = 0.5;
  m->m_ptStart = CDPoint(0, 10);
  m->m_ptEnd = CDPoint(3, 6);
  m->m_nTiso = 2;
  r->GetKukanMaster()->Add(m);
  // The slip interval is a copy of the master one that differs only in side and m_dNoEffect. The
  // two records therefore differ in bytes, and swapping the master list with the list of slip 0
  // would show.
  auto* s = new CHkKukan(*m);
  s->m_nSide = 1;
  s->m_dNoEffect = 0.5;
  r->GetKukanList(0)->Add(s);
  r->SetAlpha(0, 1.0);
  r->SetZeroHosei(1);
  r->SetHoseiAngle(10.0);
  r->SetNnfKeisu(0, 2.0);
  p->Add(r);

  p->SetInfoText("I");
  p->SetSTypeCount(1);
  // Pr(0, 0) is the first of six stored values, whereas PrSt3(1) is the second of two, so a
  // NO_VALUE stands before its 4.0.
  p->SetPr(0, 0, 3.0);
  p->SetPrSt3(1, 4.0);
  p->SetPwnSelect(2);
  return p;
}

const std::string kKikakuPack1209 = "00000000 " + S("A") +                                   // kind
                                    " 00000000 " + S("B") + " " + kD1 + kD2 + kD3 + kD4 + kD5 + kD6 +
                                    kD1 + " 01000000 " +                                      // material
                                    S("D") + " " + kD1 + kD2 + kD3 + kD4 + kD5 + kD65 + " " +
                                    NewSteelList() + " 01000000";                             // size, flag
// The fourth int is the material's m_nId, 2. NoKei is not part of this string: it follows as a
// separate int in kPattern1209.
const std::string kPartsPack = "00000000 00000000 00000000 02000000 " + S("F") + " " + kD2 + " " + NewPartsList();

// The row of MakePattern in the layout of 1209: the values before the
// intervals, then the intervals, α and the rules.
const std::string kRowHead1209 = "00000000 00000000 " + kD1 + kD2 + kD3 + " 01000000 " + kD1 + kD0_5 + kD0_5 +
                                 kD0_5 + kNV + kD10 + kD1_5 + kD0 + kD10 + kD3 + kD6 + " 01000000 01000000 " + kD65;
// Each interval list is a count followed by its records: m_dTauP, m_dTanF, the start and end
// points, m_nSide, m_nTiso and m_dNoEffect. The five zero ints are the empty lists of the other
// slips. Then come six α, of which only the first is set, and the correction rules.
const std::string kRow1209 =
    kRowHead1209 + " 01000000 " + kD1 + kD0_5 + kD0 + kD10 + kD3 + kD6 + " 00000000 02000000 " + kD0 +   // master
    " 01000000 " + kD1 + kD0_5 + kD0 + kD10 + kD3 + kD6 + " 01000000 02000000 " + kD0_5 +  // slip 0
    Rep("00000000", 5) + kD1 + Rep(kNV, 5) + " 01000000 00000000 " + kD10 + kD2 + kNV + kNV;

// This string is built from the ones above when the program starts, in the order they are defined,
// so it must stay below them.
const std::string kPattern1209 = H({
    "01000000", kKikakuPack1209,                                             // spec packs
    "01000000", kPartsPack, "01000000",                                      // parts packs
    "01000000 01000000", kD1_5, kD2, "01000000", kD10, kD5, kD25,            // registered .. ΣLB
    kD1, kD2, Rep(kNV, 4),                                                   // Fs
    "01000000", kRow1209,                                                    // rows
    "00000000",                                                              // no estimate
    "01000000",                                                              // shear type
    "00000000",                                                              // no facing results
    S("I"), S(""),                                                           // info, remark
    "01000000",                                                              // S-type count
    kD3, Rep(kNV, 5), kNV, kD4, "02000000",                                  // Pr, Pr stage 3, power net
    "00000000",                                                              // span shapes
});

// Two patterns count as equal here when their 1209 records are equal. A field the record leaves
// out, such as a pack's Yobi, can change without being noticed.
std::string State(CHokyoPattern& p) { return StoreAt(p, 1209); }

}  // namespace

TEST(HokyoPatternArchive, NewPatternHasItsInitialValuesAndLayout) {
  CHokyoPattern p;
  EXPECT_EQ(p.GetUseCount(), 0);
  EXPECT_EQ(p.GetCurSel(), -1);
  EXPECT_EQ(p.GetPwnSelect(), -1);
  EXPECT_EQ(p.GetDansuu(), -1);
  EXPECT_EQ(p.GetTypeSendan(), 1);
  EXPECT_EQ(p.GetSigmaLB(), NO_VALUE);
  EXPECT_EQ(p.GetFs(1, 2), NO_VALUE);
  EXPECT_EQ(p.GetPr(0, 0), NO_VALUE);
  EXPECT_EQ(p.GetPrSt3(1), NO_VALUE);
  EXPECT_EQ(p.GetCasePtr(), nullptr);
  EXPECT_EQ(p.GetGaisanRes(), nullptr);
  EXPECT_EQ(p.IsHan(), 0);
  // The four leading zeros are the two pack counts, the registered flag and the use count, and
  // FFFFFFFF is the row number of -1. After the safety factors come no rows, no estimate, shear
  // type 1, no facing results, two empty strings of one zero byte each and an S-type count of 0.
  // The eight NO_VALUE are six Pr and two of stage 3, followed by the power net selection of -1
  // and no spans.
  const std::string expected = H({"00000000 00000000 00000000 00000000", kNV, kNV, "FFFFFFFF", kNV, kNV, kNV,
                                  Rep(kNV, 6), "00000000 00000000 01000000 00000000 00 00 00000000", Rep(kNV, 8),
                                  "FFFFFFFF 00000000"});
  EXPECT_EQ(ToHex(State(p)), ToHex(expected));
}

TEST(HokyoPatternArchive, CurrentLayoutIsByteExactAndReadsBack) {
  auto p = MakePattern();
  ASSERT_EQ(ToHex(StoreAt(*p, 1209)), ToHex(kPattern1209));

  CHokyoPattern back;
  LoadAt(back, kPattern1209, 1209);
  EXPECT_EQ(ToHex(State(back)), ToHex(kPattern1209));
  ASSERT_EQ(back.GetSize(), 1);
  CHokyozai* row = back.GetHokyozaiPtr(0);
  // The rows read point into the pattern's own pack lists.
  EXPECT_EQ(row->GetKikakuPacPtr(), back.GetKikakuPacPtr(0));
  EXPECT_EQ(row->GetPartsPacPtr(), back.GetPartsPacPtr(0));
  EXPECT_EQ(row->GetKouzaiType(), 0);
  EXPECT_EQ(row->GetUse(), 1);
  EXPECT_DOUBLE_EQ(row->GetLength(), 5.0);
  // The spare int of a pack is not stored.
  EXPECT_EQ(back.GetKikakuPacPtr(0)->Yobi, 0);
  EXPECT_EQ(back.GetPartsPacPtr(0)->NoKei, 1);
  EXPECT_EQ(back.GetRegist(), 1);
  EXPECT_EQ(back.GetPwnSelect(), 2);
  // The packs differ in Yobi at this point, 7 against 0, and the patterns still compare as the
  // same: IsSame takes no account of it.
  EXPECT_TRUE(back.IsSame(p.get()));
}

TEST(HokyoPatternArchive, EveryTruncationIsRefusedAndChangesNothing) {
  // The target is given a remark, a row and a spec pack first. With an empty target, a refused
  // read that had already cleared the lists would go unnoticed.
  ExpectEveryTruncationRefused<CHokyoPattern>(
      kPattern1209, 1209,
      [](CHokyoPattern& x) {
        x.SetRemark("before");
        x.Add(new CHokyozai);
        x.m_aryKikakuPac.Add(new KikakuPac);
      },
      State);
}

TEST(HokyoPatternArchive, HostileCountsAreRefused) {
  // This is the record of an empty pattern up to its row count. Each case appends only the fields
  // leading to the one it spoils, so a change to the layout before the rows has to be made here
  // too.
  const std::string head = "00000000 00000000 00000000 00000000 " + kNV + kNV + " FFFFFFFF " + kNV + kNV + kNV +
                           Rep(kNV, 6);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Ints are little-endian: FFFFFF7F is 2147483647, 00000010 is 268435456 and FFFFFFFF is -1. The
  // records end right after the bad value, so a count must be refused with none of its items
  // present.
  const Case cases[] = {
      {"negative spec pack count", H({"FFFFFFFF"})},
      {"huge spec pack count", H({"FFFFFF7F"})},
      {"huge parts pack count", H({"00000000 00000080"})},
      {"negative row count", H({head, "FFFFFFFF"})},
      {"huge row count", H({head, "00000010"})},
      {"estimate flag out of range", H({head, "00000000 07000000"})},
      {"facing flag out of range", H({head, "00000000 00000000 01000000 02000000"})},
      {"huge interval count", H({head, "01000000", kRowHead1209, "FFFFFF7F"})},
      {"huge span count", H({head, "00000000 00000000 01000000 00000000 00 00 00000000", Rep(kNV, 8),
                             "FFFFFFFF FFFFFF7F"})},
  };
  for (const Case& c : cases) {
    CHokyoPattern p;
    p.SetRemark("kept");
    // Serialize is given no version, so the document version is set for this scope and has to be
    // in place before the call.
    testutil::DocVersion dv(1209);
    CMemFile f(c.bytes);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(p.Serialize(ar), CArchiveException) << c.what;
    EXPECT_EQ(p.GetRemark(), CString("kept")) << c.what;
  }
}
