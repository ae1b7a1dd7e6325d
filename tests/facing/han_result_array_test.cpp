// Facing results: the result base, the factory and the result array's data,
// copies and block.
#include <gtest/gtest.h>

#include <memory>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/ui.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

// ---- Result base and factory ----

TEST(HanResultTest, FactoryGivesPlainResultsForUnusedKinds) {
  // Kinds the factory has no class of its own for, -1 included, still give an object and not null,
  // so callers may use the result at once. Its sizes read NV, its names are empty and it judges 1.
  for (int kind : {5, 9, -1}) {
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(kind));
    EXPECT_EQ(r->WhatKind(), -1);
    EXPECT_EQ(r->GetHanName(), "");
    EXPECT_EQ(r->GetHanSizeName(), "");
    EXPECT_EQ(r->GetAtusa(), NV);
    EXPECT_EQ(r->GetHanSizeMaxPrm(), NV);
    EXPECT_EQ(r->GetAllJudge(nullptr), 1);
    EXPECT_EQ(r->m_nAreaNo, -1);
    EXPECT_EQ(r->m_nReserve, 1);
    EXPECT_EQ(r->m_dDrawShift, 0.0);
  }
  // Two calls with the same kind must not share an object: the length set on a has to leave b at
  // NV.
  std::unique_ptr<CHanResult> a(CHanResult::CreateHanResult(5));
  std::unique_ptr<CHanResult> b(CHanResult::CreateHanResult(5));
  EXPECT_NE(a.get(), b.get());
  a->m_dAreaL = 3;
  EXPECT_EQ(b->m_dAreaL, NV);
}

TEST(HanResultTest, FactoryMakesTheFrameResults) {
  // Unlike the kinds above, these report their own kind number and fail until calculated. The
  // judgement looks at the row count first, so the same uncalculated result turns from 0 to 1 once
  // m_nHokyoNum is 0.
  for (int kind : {0, 3, 4}) {
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(kind));
    std::unique_ptr<CHanResult> other(CHanResult::CreateHanResult(kind));
    EXPECT_EQ(r->WhatKind(), kind);
    EXPECT_NE(r.get(), other.get());
    // Never calculated: it fails, unless the range has no member rows.
    r->m_nHokyoNum = 1;
    EXPECT_EQ(r->GetAllJudge(nullptr), 0);
    r->m_nHokyoNum = 0;
    EXPECT_EQ(r->GetAllJudge(nullptr), 1);
    // A frame block is read only with its conditions.
    CMemFile f(Store(*r, kCurrent));
    // r was never given conditions through SetData, so even the bytes it has just stored itself
    // are refused.
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(r->Serialize(ar, kCurrent), CArchiveException);
  }
}

TEST(HanResultTest, BaseBlockByVersion) {
  CHanResult r;
  r.m_nAreaNo = 2;
  r.m_nHokyoNum = 3;
  r.m_dAreaL = 10;
  r.m_dHariU = 1;
  r.m_dHariD = 2;
  r.m_nReserve = 4;
  r.m_dDrawShift = 0.5;
  // The base layout in order: range number and row count, three lengths, then m_nReserve and
  // m_dDrawShift, the two values that older blocks lack.
  const Bytes full = Bytes().Is({2, 3}).Ds({10, 1, 2}).I(4).D(0.5);
  EXPECT_EQ(Store(r, kCurrent), full.str());
  // Storing ignores the version asked for: 900 gives the same bytes as the current one. The
  // version matters on reading only.
  EXPECT_EQ(Store(r, 900), full.str());
  CHanResult a;
  // At 907 the block ends after the five leading values. The two missing ones must come out as 1
  // and 0.0, and reading them anyway would run past the end of the stream.
  Load(a, Bytes().Is({5, 6}).Ds({7, 8, 9}).str(), 907);
  EXPECT_EQ(a.m_nAreaNo, 5);
  EXPECT_EQ(a.m_dHariD, 9);
  EXPECT_EQ(a.m_nReserve, 1);
  EXPECT_EQ(a.m_dDrawShift, 0.0);
  // 1114 lies between the two additions: m_nReserve is in the block, m_dDrawShift is not yet.
  Load(a, Bytes().Is({5, 6}).Ds({7, 8, 9}).I(2).str(), 1114);
  EXPECT_EQ(a.m_nReserve, 2);
  EXPECT_EQ(a.m_dDrawShift, 0.0);
}

TEST(HanResultTest, ValidityAndAssignment) {
  CHanJouken j;
  CHanResult r;
  // r keeps a pointer to j, so each change of j.m_nKindHan below changes the answers of r without
  // another SetData.
  r.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr);
  r.m_nHokyoNum = 0;
  j.m_nKindHan = 0;  // cast frame: meaningful without rows
  EXPECT_FALSE(r.IsValid());
  EXPECT_TRUE(r.IsValidWakuOnly());
  j.m_nKindHan = 12;  // sprayed
  EXPECT_TRUE(r.IsValid());
  j.m_nKindHan = 25;  // GTF plate
  EXPECT_FALSE(r.IsValid());
  EXPECT_TRUE(r.IsValidWakuOnly());
  // Kind 1 depends on its rows alone: with none neither test holds, and one row is enough for
  // IsValid.
  j.m_nKindHan = 1;
  EXPECT_FALSE(r.IsValidWakuOnly());
  r.m_nHokyoNum = 1;
  EXPECT_TRUE(r.IsValid());
  EXPECT_EQ(r.IsNiji(), 1);

  CHanResult other;
  other.m_dAreaL = 12;
  other.m_dDrawShift = 0.2;
  // other has no conditions of its own. Were the pointers copied along with the range data, r
  // would lose j here.
  r = other;
  EXPECT_EQ(r.m_pJouken, &j);  // pointers stay
  EXPECT_EQ(r.m_dAreaL, 12);
  EXPECT_EQ(r.m_dDrawShift, 0.2);
}

// ---- Result array ----

CHanHokyo* Row(int area, double pos, double suihei, double trd) {
  // The row comes back as a bare pointer; the tests pass it straight to m_aHokyo and never delete
  // it themselves.
  auto* h = new CHanHokyo;
  h->m_nAreaNo = area;
  h->m_dAreaPos = pos;
  h->m_dSuihei = suihei;
  h->m_dTRd = trd;
  return h;
}

TEST(HanResultArrayTest, FactoryValues) {
  CHanResultArray a;
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.m_nStage, -1);
  EXPECT_EQ(a.m_nSelect, -1);
  EXPECT_EQ(a.m_nDansuu, 0);
  EXPECT_EQ(a.m_dCheckAtusa, NV);
  EXPECT_EQ(a.GetSelectResult(), nullptr);
  EXPECT_EQ(a.GetTd(0), NV);  // no conditions
  EXPECT_EQ(a.GetNo("%d", 0), "");
  EXPECT_EQ(a.GetAllJudge(), 1);  // no results
  EXPECT_EQ(a.GetHokyoNumTRdMax(), -1);
}

TEST(HanResultArrayTest, TdSelectionAndTo) {
  CHanJouken j;
  j.m_dMyu = 0.5;
  CHanResultArray a;
  a.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr, 4, 30.0, 6, 45.0);
  a.m_dTdAny = 20;
  a.m_dTdAnyQuake = 25;
  // The stage decides which switches count: at stage 3 they are m_nSenTd3 and m_nSenTdQuake3. Both
  // are still unset here, so GetTd answers the maxima 30 and 45. Its argument picks the ordinary
  // (0) or the quake (1) value.
  a.m_nStage = 3;
  EXPECT_EQ(a.GetTd(0), 30.0);
  EXPECT_EQ(a.GetTd(1), 45.0);
  EXPECT_EQ(a.GetNo("No.%d", 1), "No.6");
  j.m_nSenTd3 = 1;
  j.m_nSenTdQuake3 = 1;
  EXPECT_EQ(a.GetTd(0), 20.0);
  EXPECT_EQ(a.GetTd(1), 25.0);
  EXPECT_EQ(a.GetNo("No.%d", 0), "");  // the entered Td has no row
  EXPECT_DOUBLE_EQ(a.CalcTo(0), 10.0);  // 20 x 0.5
  // The stage 3 switch is still on but has no say at stage 2, so the maximum and its row number 4
  // are back.
  a.m_nStage = 2;
  EXPECT_EQ(a.GetNo("No.%d", 0), "No.4");
}

TEST(HanResultArrayTest, RangeGeometryFromTheRows) {
  CHanResultArray a;
  for (int area : {0, 1, 2}) {
    auto* r = new CHanResult;
    r->m_nAreaNo = area;
    r->m_dAreaL = 10;
    a.Add(r);
  }
  // An empty slot is allowed in the array, and SetHanArea has to step over it.
  a.Add(nullptr);
  a.m_aHokyo.Add(Row(0, 1.5, 1.5, 30));
  a.m_aHokyo.Add(Row(0, 3.0, 1.5, 50));
  a.m_aHokyo.Add(Row(0, 8.5, 2.0, 50));
  a.m_aHokyo.Add(Row(2, 4.0, 1.2, 10));
  // Rows are matched to results by m_nAreaNo. m_dHariU is the position of the first row and
  // m_dHariD the length left below the last one; range 2 has a single row at 4.0, so 10 - 4.0 = 6.
  a.SetHanArea();
  EXPECT_EQ(a.GetAt(0)->m_nHokyoNum, 3);
  EXPECT_EQ(a.GetAt(0)->m_dHariU, 1.5);
  EXPECT_EQ(a.GetAt(0)->m_dHariD, 1.5);  // 10 - 8.5
  EXPECT_EQ(a.GetAt(1)->m_nHokyoNum, 0);
  EXPECT_EQ(a.GetAt(1)->m_dHariU, 10);   // no rows: the range length
  EXPECT_EQ(a.GetAt(2)->m_dHariD, 6);
  EXPECT_EQ(a.GetHokyoNumTRdMax(), 1);   // the first of two equal

  CUIntArray c1, c2, c3;
  // A leftover count that must not survive: c1[0] has to read 2, not 9, and no entry may be added
  // behind it.
  c1.Add(9);
  // Rows are counted per range by spacing: c1 takes those at 1.5, c2 those at 2.0 and c3 the rest.
  // Range 0 has 1.5, 1.5 and 2.0, giving 2 and 1. The fourth, empty slot gets no entry.
  a.GetDanCountBySuihei(1.5, 2.0, 0.0, c1, c2, c3);
  ASSERT_EQ(c1.GetSize(), 3);
  EXPECT_EQ(c1[0], 2u);
  EXPECT_EQ(c2[0], 1u);
  EXPECT_EQ(c3[2], 1u);  // 1.2 matches neither
  CHanResultArray empty;
  empty.GetDanCountBySuihei(1.5, 2.0, 0.0, c1, c2, c3);
  EXPECT_EQ(c1.GetSize(), 0);
}

TEST(HanResultArrayTest, AssignmentIsDeepAndKeepsPointersAndRequiredSize) {
  CHanJouken source, target;
  CHanResultArray a;
  a.SetData(&source, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 10, 2, 20);
  a.m_nStage = 3;
  a.m_nSelect = 1;
  a.m_dPr = 7;
  a.m_dCheckAtusa = 0.3;
  a.SetHaikinData("a", "b", "c", 1.5, 2.0, 4, 15);
  auto* r = new CHanResult;
  r->m_dAreaL = 8;
  // The empty slot comes first so that a copy which dropped it would shift the result to slot 0,
  // and m_nSelect 1 would no longer point at it.
  a.Add(nullptr);
  a.Add(r);
  a.m_aHokyo.Add(Row(1, 2.0, 1.5, 5));
  // This address belongs to a result, not to a database, so copying the row must not follow it.
  a.m_aHokyo.GetAt(0)->m_pDBNiji = reinterpret_cast<CHanDBNiji*>(r);

  source.m_nKindHan = 0;
  // m_nKindHan and WhatKind use different numbers: kind 5 here gives a result that reports 1. The
  // copy therefore has to create its results from the target's conditions and then take over the
  // range data.
  target.m_nKindHan = 5;  // a secondary product: its own results are made of its kind
  CHanResultArray b;
  b.SetData(&target, nullptr, nullptr, nullptr, nullptr, nullptr, -1, NV, -1, NV);
  // Both are set beforehand to show what assignment does with them: the required size 0.5 stays,
  // while this row is replaced by the one from a.
  b.m_dCheckAtusa = 0.5;
  b.m_aHokyo.Add(Row(0, 0, 0, 0));
  b = a;
  EXPECT_EQ(b.m_pJouken, &target);
  EXPECT_EQ(b.m_dCheckAtusa, 0.5);
  EXPECT_EQ(b.m_nStage, 3);
  EXPECT_EQ(b.m_nSelect, 1);
  EXPECT_EQ(b.m_dPr, 7);
  EXPECT_EQ(b.m_strHaikin3, "c");
  EXPECT_EQ(b.m_dKakudo, 15);
  EXPECT_EQ(b.m_dTdMaxQuake, 20);
  ASSERT_EQ(b.GetSize(), 2);
  EXPECT_EQ(b.GetAt(0), nullptr);
  ASSERT_NE(b.GetAt(1), nullptr);
  EXPECT_NE(b.GetAt(1), r);
  EXPECT_EQ(b.GetAt(1)->WhatKind(), 1);  // the target's kind
  EXPECT_EQ(b.GetAt(1)->m_pJouken, &target);
  EXPECT_EQ(b.GetAt(1)->m_dAreaL, 8);
  EXPECT_EQ(b.GetSelectResult(), b.GetAt(1));
  ASSERT_EQ(b.m_aHokyo.GetSize(), 1);
  EXPECT_NE(b.m_aHokyo.GetAt(0), a.m_aHokyo.GetAt(0));
  EXPECT_EQ(b.m_aHokyo.GetAt(0)->m_dAreaPos, 2.0);
  // Changing the source after the copy shows that b shares neither results nor rows with it.
  r->m_dAreaL = 1;
  a.m_aHokyo.GetAt(0)->m_dAreaPos = 9;
  EXPECT_EQ(b.GetAt(1)->m_dAreaL, 8);
  EXPECT_EQ(b.m_aHokyo.GetAt(0)->m_dAreaPos, 2.0);
  // An assignment that emptied its own slots before copying would destroy its source here.
  const CHanResultArray& same = b;
  b = same;  // self-assignment changes nothing
  EXPECT_EQ(b.GetAt(1)->m_dAreaL, 8);
}

// The array block of a version: stage and maximum rows and Td, then the later
// fields, then the slots.
Bytes ArrayHead(int v) {
  // The order in the block is not the order of the versions: the quake row number, added at 1209,
  // stands before the two quake Td of 1208. At 369 the whole head is the single entered Td.
  Bytes b;
  if (v >= 370) b.Is({3, 4}).D(30.0);
  b.D(20.0);
  if (v >= 1209) b.I(6);
  if (v >= 1208) b.Ds({45.0, 25.0});
  if (v >= 804) b.Ds({1, 2, 3, 4, 5}).I(6).D(7);
  return b;
}

TEST(HanResultArrayTest, BlockOfAnArrayWithoutResults) {
  CHanJouken j;
  CHanResultArray a;
  a.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr, 4, 30.0, 6, 45.0);
  a.m_nStage = 3;
  a.m_dTdAny = 20;
  a.m_dTdAnyQuake = 25;
  // Six of these values are stored: 1 to 5 and, after them, the step count 6. The 99 is not in the
  // block; the 7 that ends the head is m_dToAny.
  a.SetDataPwn(1, 2, 3, 4, 5, 99, 6);
  a.m_dToAny = 7;
  a.Add(nullptr);
  a.Add(nullptr);
  EXPECT_EQ(Store(a, kCurrent), ArrayHead(kCurrent).Is({2, 0, 0}).str());
  EXPECT_EQ(Store(a, 400), ArrayHead(kCurrent).Is({2, 0, 0}).str());  // always the current layout

  // Mostly pairs on both sides of a change in the layout. A field the version lacks must keep its
  // starting value, such as -1, NV or 0.
  for (int v : {369, 414, 415, 803, 804, 1207, 1208, 1209}) {
    SCOPED_TRACE(v);
    CHanResultArray b;
    b.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr, -1, NV, -1, NV);
    // From 415 on, a slot is preceded by a presence flag. Flag 0 still makes a slot, an empty one,
    // so the size is 1.
    Bytes bytes = ArrayHead(v).I(v >= 415 ? 1 : 0);
    if (v >= 415) bytes.I(0);
    Load(b, bytes.str(), v);
    EXPECT_EQ(b.GetSize(), v >= 415 ? 1 : 0);
    EXPECT_EQ(b.m_dTdAny, 20.0);
    EXPECT_EQ(b.m_nStage, v >= 370 ? 3 : -1);
    EXPECT_EQ(b.m_nNoTdMaxQuake, v >= 1209 ? 6 : -1);
    EXPECT_EQ(b.m_dTdMaxQuake, v >= 1208 ? 45.0 : NV);
    EXPECT_EQ(b.m_nDansuu, v >= 804 ? 6 : 0);
    EXPECT_EQ(b.m_pJouken, &j);
  }
}

TEST(HanResultArrayTest, RefusedBlocksLeaveTheArrayAsItWas) {
  plat::ScopedHeadlessUi ui;
  CHanJouken j;
  j.m_nKindHan = 0;
  CHanResultArray a;
  a.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 11.0, -1, NV);
  // Stage 2 and Td 11 differ from the 3 and 30 in the head, so a value written before the block is
  // refused would show.
  a.m_nStage = 2;
  a.Add(new CHanResult);
  a.GetAt(0)->m_dAreaL = 5;
  const std::string head = ArrayHead(kCurrent).str();
  const std::string cases[] = {
      head + Bytes().I(0x7FFFFFFF).str(),                      // more slots than the stream holds
      head + Bytes().I(-1).str(),                              // negative count
      head + Bytes().Is({1, 2}).str(),                         // presence flag out of range
      head + Bytes().Is({1, 1}).Is({0, 1}).Ds({1, 2, 3}).I(1).D(0).str(),  // a cast-frame result, not in the program
      head.substr(0, head.size() - 3),                         // cut short
  };
  // The same array goes through all the cases, so each one also relies on the refusals before it
  // having left nothing behind.
  for (const std::string& bytes : cases) {
    CMemFile f(bytes);
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(a.Serialize(ar, kCurrent), CArchiveException);
    EXPECT_EQ(a.m_nStage, 2);
    EXPECT_EQ(a.m_dTdMax, 11.0);
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a.GetAt(0)->m_dAreaL, 5);
  }
  // Results cannot be read without the conditions that give their kind.
  CHanResultArray none;
  CMemFile f(head + Bytes().Is({1, 1}).str());
  CArchive ar(&f, CArchive::load);
  EXPECT_THROW(none.Serialize(ar, kCurrent), CArchiveException);
}

TEST(HanResultArrayTest, StoresPlainResults) {
  CHanResultArray a;
  auto* r = new CHanResult;
  r->m_nAreaNo = 1;
  r->m_nHokyoNum = 2;
  a.Add(nullptr);
  a.Add(r);
  // The head holds only starting values. Then come the slot count 2, flag 0 for the empty slot,
  // and flag 1 followed directly by the base block of r. Storing works without conditions,
  // although reading a filled slot needs them.
  const Bytes expected = Bytes()
                             .Is({-1, -1}).Ds({NV, NV}).I(-1).Ds({NV, NV})
                             .RepeatD(5, NV).I(0).D(NV)
                             .Is({2, 0, 1})
                             .Is({1, 2}).Ds({NV, NV, NV}).I(1).D(0.0);
  EXPECT_EQ(Store(a, kCurrent), expected.str());
}

TEST(HanResultArrayTest, ChecksAreNotReportedAsPassed) {
  plat::ScopedHeadlessUi ui;
  CHanJouken j;
  CHanResultArray a;
  a.SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr, 1, NV, -1, NV);
  EXPECT_EQ(a.CalcLoop(0), NV);  // Td not set: answered without a message
  // The stage is set even though the calculation stops at the missing Td.
  EXPECT_EQ(a.m_nStage, 2);
  EXPECT_TRUE(ui->Shown().empty());
  a.m_dTdMax = 30;
  // A frame range with a member row and no frame grid laid out.
  CHanResult* frame = CHanResult::CreateHanResult(0);
  frame->SetData(&j, nullptr, nullptr, nullptr, nullptr, nullptr);
  frame->m_nHokyoNum = 1;
  a.Add(frame);
  EXPECT_EQ(a.CalcLoop(0), NV);
  EXPECT_EQ(a.GetAllJudge(), 0);
  EXPECT_EQ(a.IsSame(), 1);  // one slot
  a.m_nSelect = 0;
  j.m_nSenTd3 = 1;
  // The second argument 1 asks for the maximum Td, 30, although the switch selects the entered
  // one, which was never set. The switch is overridden for this call only.
  a.CalcOne(3, 1, 0);
  EXPECT_EQ(a.m_nStage, 3);
  EXPECT_EQ(j.m_nSenTd3, 1);  // restored
  EXPECT_EQ(a.GetAllJudge(), 0);  // an incomplete frame never passes
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace
