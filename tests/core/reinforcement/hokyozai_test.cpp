// A member row: its values and defaults, copies and comparison, the
// read-only lengths, the interval lists, and its stored record in the older
// versions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "tests/core/reinforcement/reinforcement_test_util.h"

using namespace hktest;

namespace {

// A row from (0, 10) to (3, 6): length 5.
std::unique_ptr<CHokyozai> Row() {
  auto r = std::make_unique<CHokyozai>();
  // The points give a 3-4-5 triangle, so the length is exactly 5 and the direction from head to
  // bottom is (0.6, -0.8), which the expected values below rely on.
  r->SetTopBottom(CDPoint(0, 10), CDPoint(3, 6));
  r->SetSuiheiKankaku(1.5);
  r->SetSakkou(65.0);
  return r;
}

CHkKukan* Kukan(CDPoint a, CDPoint b, int side, int tiso) {
  auto* k = new CHkKukan;
  k->m_ptStart = a;
  k->m_ptEnd = b;
  k->m_nSide = side;
  k->m_nTiso = tiso;
  return k;
}

}  // namespace

TEST(Hokyozai, NewRowHasItsDefaults) {
  CHokyozai r;
  EXPECT_EQ(r.GetKikakuPacIndex(), -1);
  EXPECT_EQ(r.GetPartsPacIndex(), -1);
  EXPECT_EQ(r.GetKikakuPacPtr(), nullptr);
  EXPECT_EQ(r.GetKouzaiType(), -1);
  EXPECT_EQ(r.GetFsa(2), NO_VALUE);
  EXPECT_EQ(r.GetSckId(), -1);
  EXPECT_EQ(r.GetUse(), 1);
  EXPECT_EQ(r.GetUse2(), 1);
  EXPECT_TRUE(r.IsUseable());
  EXPECT_EQ(r.GetAlpha(6), NO_VALUE);
  EXPECT_FALSE(r.GetTopPoint().IsValidPoint());
  EXPECT_EQ(r.GetLength(), NO_VALUE);
  EXPECT_EQ(r.GetTotalLength(), NO_VALUE);
  EXPECT_EQ(r.GetYotyoLength(), 0.0);
  EXPECT_EQ(r.GetHanAtusa(), 0.0);
  EXPECT_EQ(r.GetKukanObj(0, 0), nullptr);
}

TEST(Hokyozai, LengthsAndTheOuterTip) {
  auto r = Row();
  r->SetYotyo(0.1);
  r->SetHanAtusa(0.05);
  EXPECT_DOUBLE_EQ(r->GetLength(), 5.0);
  EXPECT_DOUBLE_EQ(r->GetTotalLength(), 5.15);
  // The tip lies 5.15 from the bottom towards the head.
  const CDPoint tip = r->GetYotyoTopPoint();
  // Going back from the bottom by 5.15 along (0.6, -0.8) gives x = 3 - 3.09 = -0.09 and y = 6 +
  // 4.12 = 10.12, a point beyond the head at (0, 10).
  EXPECT_NEAR(tip.x, 3.0 - 5.15 * 0.6, 1e-12);
  EXPECT_NEAR(tip.y, 6.0 + 5.15 * 0.8, 1e-12);
  EXPECT_NEAR(r->GetAngleDeg(), std::atan2(-4.0, 3.0) * 180.0 / 3.1415926536, 1e-9);
}

TEST(Hokyozai, IsSameToleranceOnLengthsButExactOnSpacing) {
  auto a = Row();
  a->SetYotyo(0.1);
  struct Case {
    const char* what;
    void (*change)(CHokyozai&);
    bool same;
  };
  // The changes of 1e-7 and 1e-5 bracket the length tolerance from both sides. Moving the bottom
  // by 0.00005 shortens the row by about 0.8 × 0.00005 = 0.00004, which is over it as well.
  const Case cases[] = {
      {"identical", [](CHokyozai&) {}, true},
      {"spacing by 1e-9", [](CHokyozai& r) { r.SetSuiheiKankaku(1.5 + 1e-9); }, false},
      {"total length by 1e-7", [](CHokyozai& r) { r.SetYotyo(0.1 + 1e-7); }, true},
      {"extra length by 1e-5", [](CHokyozai& r) { r.SetYotyo(0.1 + 1e-5); }, false},
      {"use2", [](CHokyozai& r) { r.SetUse2(0); }, false},
      {"use (not compared)", [](CHokyozai& r) { r.SetUse(0); }, true},
      {"drilling diameter", [](CHokyozai& r) { r.SetSakkou(66.0); }, false},
      {"parts index", [](CHokyozai& r) { r.SetPartsPacIndex(0); }, false},
      {"bottom by 0.00005", [](CHokyozai& r) { r.SetTopBottom(CDPoint(0, 10), CDPoint(3, 6.00005)); }, false},
  };
  for (const Case& c : cases) {
    auto b = Row();
    b->SetYotyo(0.1);
    c.change(*b);
    EXPECT_EQ(a->IsSame(b.get()), c.same) << c.what;
  }
}

TEST(Hokyozai, CopiesOwnTheirIntervals) {
  auto r = Row();
  r->GetKukanMaster()->Add(Kukan(CDPoint(0, 10), CDPoint(3, 6), 0, 1));
  for (int n = 0; n < CHokyozai::kSlipCount; ++n) r->GetKukanList(n)->Add(Kukan(CDPoint(0, 10), CDPoint(3, 6), 1, n));
  r->SetAlpha(0, 0.3);
  r->SetUse(0);

  CHokyozai assigned;
  assigned = *r;
  EXPECT_EQ(assigned.GetKukanSize(), 1);
  EXPECT_EQ(assigned.GetKukanSize(5), 1);
  EXPECT_EQ(assigned.GetKukanSize(6), 0);  // slip list 6 is not copied
  // The angle to each slip goes with that slip's intervals: a copied case
  // keeps β = θ + α of its members.
  EXPECT_EQ(assigned.GetAlpha(0), 0.3);
  EXPECT_EQ(assigned.GetUse(), 0);
  EXPECT_NE(assigned.GetKukanObj(0), r->GetKukanObj(0));

  // CopyObject(true) takes slip list 6 too, which assignment leaves empty. CopyObject(false) drops
  // the slip lists together with α but keeps the master list.
  std::unique_ptr<CHokyozai> withSlips(r->CopyObject(true));
  EXPECT_EQ(withSlips->GetKukanSize(6), 1);
  EXPECT_EQ(withSlips->GetAlpha(0), 0.3);
  std::unique_ptr<CHokyozai> without(r->CopyObject(false));
  EXPECT_EQ(without->GetKukanSize(0), 0);
  EXPECT_EQ(without->GetAlpha(0), NO_VALUE);
  EXPECT_EQ(without->GetKukanSize(), 1);
  withSlips->GetKukanObj(0, 0)->m_nTiso = 42;
  EXPECT_EQ(r->GetKukanObj(0, 0)->m_nTiso, 0);
}

TEST(Hokyozai, SlipCrossingAndIntervalLookup) {
  auto r = Row();
  CHkKukanArray* list = r->GetKukanList(2);
  list->Add(Kukan(CDPoint(0, 10), CDPoint(1.5, 8), 0, 0));
  list->Add(Kukan(CDPoint(1.5, 8), CDPoint(3, 6), 1, 0));
  // The crossing is the first interval on side 1 after one on side 0: index 1 here, and its start
  // (1.5, 8) is the crossing point.
  EXPECT_EQ(r->FindSlideCrossId(2), 1);
  EXPECT_DOUBLE_EQ(r->FindSlideCrossPoint(2).x, 1.5);
  // At or beyond the end: the last interval.
  EXPECT_EQ(r->GetKukanObj(2, 5), list->GetAt(1));
  EXPECT_EQ(r->FindSlideCrossId(3), -1);
  EXPECT_FALSE(r->FindSlideCrossPoint(3).IsValidPoint());
  r->DeleteKukakn(2);
  EXPECT_EQ(r->GetKukanSize(2), 0);
}

TEST(Hokyozai, Version731CopiesTheSecondSafetyFactorAnd754HasFourSlipLists) {
  // 731: spec index, two safety factors, plate thickness and width, no
  // reduced-row flag or drilling diameter, four slip lists and four α (before
  // 755), the rules and the non-frame values.
  const std::string row731 = H({"00000000", kD1, kD2, "01000000", kD1, kD0_5, kD0_5, kD0_5, kNV, kD10, kD1_5, kD0,
                                kD10, kD3, kD6, "01000000", "00000000", Rep("00000000", 4), kD1, kNV, kNV, kNV,
                                "00000000 01000000", kD10, kD2, kNV, kNV});
  CHokyozai r;
  LoadAt(r, row731, 731);
  // The record holds two factors, 1 and 2. The third takes the value of the second on loading and
  // is left out again on storing, so the bytes come back unchanged.
  EXPECT_EQ(r.GetFsa(1), 2.0);
  EXPECT_EQ(r.GetFsa(2), 2.0);
  EXPECT_EQ(r.GetHokyoHosei(), 1);
  EXPECT_EQ(r.GetPartsPacIndex(), -1);
  EXPECT_EQ(StoreAt(r, 731), row731);
  // The same stream one version on has a third safety factor, so it no
  // longer fits.
  CHokyozai again;
  testutil::DocVersion dv(754);
  CMemFile f(row731);
  CArchive ar(&f, CArchive::load);
  // The load must throw and leave the row as it was: the first factor stands early in the stream,
  // yet it must not have reached the row.
  EXPECT_THROW(again.Serialize(ar), CArchiveException);
  EXPECT_EQ(again.GetFsa(0), NO_VALUE);
}

TEST(Hokyozai, RowRecordRefusesEveryTruncation) {
  auto r = Row();
  r->GetKukanMaster()->Add(Kukan(CDPoint(0, 10), CDPoint(3, 6), 0, 1));
  r->GetKukanList(1)->Add(Kukan(CDPoint(0, 10), CDPoint(3, 6), 1, 1));
  const std::string bytes = StoreAt(*r, 1209);
  // The first lambda gives the target a value that r was not given, the second turns a row into
  // bytes, so a half-done load would show as a difference.
  ExpectEveryTruncationRefused<CHokyozai>(
      bytes, 1209, [](CHokyozai& x) { x.SetRamda(7.0); }, [](CHokyozai& x) { return StoreAt(x, 1209); });
  CHokyozai back;
  // IsSame does not look at this flag, so it is set to 0 beforehand and checked by itself: the
  // load has to bring back the stored 1.
  back.SetUse(0);
  LoadAt(back, bytes, 1209);
  EXPECT_TRUE(back.IsSame(r.get()));
  EXPECT_EQ(back.GetUse(), 1);
  EXPECT_EQ(back.GetKukanObj(1, 0)->m_nSide, 1);
}

TEST(Hokyozai, StaticOptionsAndTheStoredRowNumberFlag) {
  EXPECT_EQ(CHokyozai::IsShowHanryoku(), 1);
  EXPECT_EQ(CHokyozai::IsShowAsiba(), 0);
  // The option is static and outlives the test, so its value is put aside here and set back below
  // for the tests that follow.
  const int saved = CHokyozai::IsShowNumber();
  CHokyozai::SetShowNumber(0);
  const std::string bytes = testutil::StoredWith([](CArchive& ar) { CHokyozai::SerializeStaticMember(ar); });
  EXPECT_EQ(ToHex(bytes), "00 00 00 00");
  CHokyozai::SetShowNumber(1);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  CHokyozai::SerializeStaticMember(ar);
  EXPECT_EQ(CHokyozai::IsShowNumber(), 0);
  CHokyozai::SetShowNumber(saved);

  const int flags[3] = {1, 0, 1};
  CHokyozai::SetTaisyoSuberi(flags);
  EXPECT_EQ(CHokyozai::GetTaisyoSuberi(2), 1);
  const int none[3] = {0, 0, 0};
  CHokyozai::SetTaisyoSuberi(none);
  CHokyozai::SetNoEffectZone(1.0);
  EXPECT_EQ(CHokyozai::GetNoEffectZone(), 1.0);
  CHokyozai::SetNoEffectZone(0.0);
}

namespace {

// A row along the x axis from 0 to `end` whose slip list 0 holds intervals
// [x0, x1] with their side and stratum.
struct Piece {
  double x0, x1;
  int side, tiso;
  double noEffect;
};

std::unique_ptr<CHokyozai> AxisRow(double end, std::initializer_list<Piece> master,
                                   std::initializer_list<Piece> slip) {
  auto r = std::make_unique<CHokyozai>();
  r->SetTopBottom(CDPoint(0, 0), CDPoint(end, 0));
  // Master intervals get side 0 whatever the Piece says, and its noEffect is not used for them;
  // both fields take effect in the slip list.
  for (const Piece& p : master) r->GetKukanMaster()->Add(Kukan(CDPoint(p.x0, 0), CDPoint(p.x1, 0), 0, p.tiso));
  for (const Piece& p : slip) {
    CHkKukan* k = Kukan(CDPoint(p.x0, 0), CDPoint(p.x1, 0), p.side, p.tiso);
    k->m_dNoEffect = p.noEffect;
    r->GetKukanList(0)->Add(k);
  }
  return r;
}

}  // namespace

TEST(Hokyozai, L1AndL2OfASplitInterval) {
  auto r = AxisRow(5, {{0, 2, 0, 0, 0}, {2, 5, 0, 1, 0}},
                   {{0, 2, 0, 0, 0}, {2, 3, 0, 1, 0}, {3, 5, 1, 1, 0}});
  EXPECT_EQ(r->FindSlideCrossId(0), 2);
  EXPECT_DOUBLE_EQ(r->GetMoveLength(0), 3.0);
  EXPECT_DOUBLE_EQ(r->GetBaseLength(0), 2.0);
  double L1, L2;
  // The stretch from 2 to 5 is cut by the slip at 3, giving 3 - 2 = 1 before it and 5 - 3 = 2
  // after. With -1 the whole row is summed: 3 and 2. The number 3 matches no stretch and returns
  // 0.
  EXPECT_EQ(r->GetEachL1L2(0, 1, L1, L2), 1);
  EXPECT_DOUBLE_EQ(L1, 1.0);
  EXPECT_DOUBLE_EQ(L2, 2.0);
  EXPECT_EQ(r->GetEachL1L2(0, -1, L1, L2), 1);
  EXPECT_DOUBLE_EQ(L1, 3.0);
  EXPECT_DOUBLE_EQ(L2, 2.0);
  EXPECT_EQ(r->GetEachL1L2(0, 3, L1, L2), 0);
  EXPECT_DOUBLE_EQ(r->GetKukanL1(0, 1), 1.0);
  // The number counts slip-list intervals here: interval 2 lies wholly on side 1, so its L1 is 0.0
  // and its L2 is 2. One past the end gives NO_VALUE.
  EXPECT_DOUBLE_EQ(r->GetKukanL1(0, 2), 0.0);
  EXPECT_DOUBLE_EQ(r->GetKukanL2(0, 2), 2.0);
  EXPECT_EQ(r->GetKukanL2(0, 3), NO_VALUE);
  EXPECT_EQ(r->GetKukanLength(1, 0), NO_VALUE);
}

TEST(Hokyozai, MembersThatDoNotCrossTheSlip) {
  // Ends above a slip surface that lies under its head: all L1.
  auto above = AxisRow(5, {{0, 2, 0, 0, 0}, {2, 5, 0, 1, 0}}, {{0, 2, 0, 0, 0}, {2, 5, 0, 1, 0}});
  EXPECT_EQ(above->FindSlideCrossId(0), -1);
  EXPECT_DOUBLE_EQ(above->GetMoveLength(0), 5.0);
  EXPECT_DOUBLE_EQ(above->GetBaseLength(0), 0.0);
  // Head beyond the slip surface's extent: all L2.
  auto beyond = AxisRow(5, {{0, 2, 0, 0, 0}, {2, 5, 0, 1, 0}}, {{0, 2, 1, 0, 0}, {2, 5, 1, 1, 0}});
  // Starting on side 1 is no crossing, as there is no change from side 0, so -1 comes back just as
  // for the row above; the two lengths tell the cases apart.
  EXPECT_EQ(beyond->FindSlideCrossId(0), -1);
  EXPECT_DOUBLE_EQ(beyond->GetMoveLength(0), 0.0);
  EXPECT_DOUBLE_EQ(beyond->GetBaseLength(0), 5.0);
}

TEST(Hokyozai, NoEffectZoneAndRoundingDifference) {
  auto r = AxisRow(2, {}, {{0, 0.4, 0, 0, 0.4}, {0.4, 1.2, 0, 1, 0.6}, {1.2, 2, 1, 1, 0}});
  double z1, z2;
  EXPECT_TRUE(r->GetLengthNoEffectZone(0, z1, z2));
  // The zones add up per side: 0.4 + 0.6 = 1.0 before the slip, nothing after it. Passing true
  // below takes the zone off a length: (1.2 - 0.4) - 0.6 = 0.2.
  EXPECT_DOUBLE_EQ(z1, 1.0);
  EXPECT_DOUBLE_EQ(z2, 0.0);
  EXPECT_DOUBLE_EQ(r->GetKukanLength(0, 1, true), 0.2);
  EXPECT_DOUBLE_EQ(r->GetKukanL1(0, 1, true), 0.8 - 0.6);
  auto none = AxisRow(2, {}, {{0, 2, 0, -1, 0.5}});  // outside every stratum
  // The 0.5 counts for nothing outside the strata: the function returns false and sets both
  // outputs to NO_VALUE instead of leaving the earlier values in them.
  EXPECT_FALSE(none->GetLengthNoEffectZone(0, z1, z2));
  EXPECT_EQ(z1, NO_VALUE);
  EXPECT_EQ(z2, NO_VALUE);

  // L1 = 1.0002 prints as 1.000, its three intervals as 0.333 each: the
  // first of the equal intervals takes the 0.001.
  auto gosa = AxisRow(2, {}, {{0, 0.3334, 0, 0, 0}, {0.3334, 0.6668, 0, 1, 0}, {0.6668, 1.0002, 0, 2, 0},
                              {1.0002, 2, 1, 2, 0}});
  double diff = 0;
  // Each 0.3334 rounds to 0.333, and 3 × 0.333 = 0.999 is 0.001 short of 1.000; the result is the
  // index of the interval to correct. On the other side 0.9998 rounds to 1.000 both as interval
  // and as sum, so the answer is -1 with 0.0.
  EXPECT_EQ(gosa->GetGosaKukanL1(0, diff), 0);
  EXPECT_NEAR(diff, 0.001, 1e-12);
  EXPECT_EQ(gosa->GetGosaKukanL2(0, diff), -1);
  EXPECT_EQ(diff, 0.0);
}
