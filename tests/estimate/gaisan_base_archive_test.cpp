// The estimate base in the project file: the current layout by hand, the
// number of flags each version holds, the conditions and quantities older
// files kept inside the estimate, and refusal of a short stream.
#include <gtest/gtest.h>

#include "estimate/model/gaisan_base.h"
#include "tests/estimate/estimate_test_util.h"
#include "tests/support/old_estimate_blocks.h"

using namespace esttest;
using talcost::NO_VALUE;

namespace {

std::string Ints(int value, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += oldblocks::I(value);
  return s;
}

const std::string kEmptyZairyou = H({"00 00 00 FFFFFFFF", kNV, "00"});
const std::string kPipeP = H({"01 50 00 00 61000000", kNV, "00"});  // "P" at 97 yen

// The summary header as files before 420 hold it: total 7, value 0.0, base
// quantity 10, label "L", cost title "T", first condition line "A".
const std::string kOldHeader = H({"07000000", kD0, "0A000000", "01 4C 01 54 01 41"});

// The construction quantities below 420 (layouts before 700): no rows, the
// five pairs of totals 0, diameter 65, tiers 0, the spacing and a discarded
// value (up to 414), ΣLB 12.5, steel type 0, coupler pitch 1.5, an empty
// steel record, then the attached materials: from 300 slots 0, 2, 3, 4, the
// injection pipe and slots 6-13; before 300 ten slots and no pipe.
std::string OldSekou(int version) {
  using oldblocks::D;
  using oldblocks::I;
  std::string s = I(0);
  for (int i = 0; i < 10; ++i) s += D(0.0);
  s += D(65.0) + I(0) + D(2.0) + D(0.0) + D(12.5) + I(0) + D(1.5);
  s += H({"00 00 00", kNV, "FFFFFFFF"});
  if (version >= 300) {
    for (int i = 0; i < 4; ++i) s += kEmptyZairyou;
    s += kPipeP;
    for (int i = 0; i < 8; ++i) s += kEmptyZairyou;
  } else {
    for (int i = 0; i < 10; ++i) s += kEmptyZairyou;
  }
  return s;
}

// An estimate block before 350: conditions (stored standard 2), quantities,
// header, cost flags of 0.
std::string OldBlock(int version) {
  return oldblocks::JoukenGaisan(version, 2) + OldSekou(version) + kOldHeader +
         Ints(0, CGaisanBase::StoredErrCount(version));
}

struct Linked {
  CJoukenGaisan jouken;
  CJoukenSekou sekou;
  CGaisanBase base;
  Linked() {
    base.SetJoukenGaisan(&jouken);
    base.m_pJoukenSekou = &sekou;
    for (int& f : base.m_Err) f = 1;
    for (int& f : base.m_DaysErr) f = 1;
    base.m_Soukatu.SetTitle(1, "l", "t", "a", "b");
    jouken.SekisanKijun = 9;
    sekou.Sakkoukei = 90.0;
  }
  std::string State() { return StoreV(base, 1209) + StoreV(jouken, 1209) + StoreV(sekou, 1209); }
};

}  // namespace

TEST(GaisanBaseArchive, CurrentLayoutByHand) {
  CGaisanBase b;
  b.m_Soukatu.Goukei = 126000;
  b.m_Err[1] = 1;
  b.m_Err[169] = 1;
  b.m_DaysErr[49] = 1;
  // The header with its defaults but the total, then 170 and 50 flags.
  const std::string header = H({"30EC0100", kD0, "FFFFFFFF", "00 00 00 00 00 00", kNV, kNV, kNV});
  const std::string bytes = header + Ints(0, 1) + Ints(1, 1) + Ints(0, 167) + Ints(1, 1) + Ints(0, 49) + Ints(1, 1);
  EXPECT_EQ(ToHex(StoreV(b, 1209)), ToHex(bytes));
  // Storing writes the current layout whatever the version.
  EXPECT_EQ(StoreV(b, 299), bytes);
  CGaisanBase back;
  LoadV(back, bytes, 1209);
  EXPECT_EQ(StoreV(back, 1209), bytes);
}

TEST(GaisanBaseArchive, FlagsEachVersionHolds) {
  struct Case {
    int version, cost, days;
  };
  const Case cases[] = {{100, 0, 0},    {161, 0, 0},     {162, 100, 0},   {299, 100, 0},  {300, 150, 0},
                        {1005, 150, 0}, {1006, 150, 50}, {1104, 150, 50}, {1105, 170, 50}, {1209, 170, 50}};
  for (const Case& c : cases) {
    EXPECT_EQ(CGaisanBase::StoredErrCount(c.version), c.cost) << c.version;
    EXPECT_EQ(CGaisanBase::StoredDaysErrCount(c.version), c.days) << c.version;
  }
}

TEST(GaisanBaseArchive, Version1005ReadsCostFlagsButNoDayFlags) {
  CGaisanBase b;
  for (int& f : b.m_Err) f = 1;
  for (int& f : b.m_DaysErr) f = 1;
  // The full header (1005 holds every field), 150 cost flags of 0.
  const std::string header = H({"07000000", kD0, "0A000000", "00 00 00 00 00 00", kNV, kNV, kNV});
  LoadV(b, header + Ints(0, 150), 1005);
  EXPECT_EQ(b.GetGoukei(), 7);
  EXPECT_EQ(b.m_Err[149], 0);
  EXPECT_EQ(b.m_Err[150], 1);
  for (int f : b.m_DaysErr) EXPECT_EQ(f, 1);
}

TEST(GaisanBaseArchive, Version299ReadsConditionsQuantitiesAndOneHundredFlags) {
  Linked l;
  LoadV(l.base, OldBlock(299), 299);
  // The stored standard 2 is shifted by one in files before 420.
  EXPECT_EQ(l.jouken.SekisanKijun, 3);
  EXPECT_EQ(l.sekou.Sakkoukei, 65.0);
  EXPECT_EQ(l.sekou.SigmaLB10, 12.5);
  EXPECT_EQ(l.sekou.KapplerPitch, 1.5);
  EXPECT_EQ(l.sekou.AryKouzai.GetSize(), 1);
  EXPECT_EQ(l.base.GetGoukei(), 7);
  EXPECT_EQ(l.base.m_Soukatu.Jouken2, CString("b"));  // not in files before 420
  for (int i = 0; i < 100; ++i) EXPECT_EQ(l.base.m_Err[i], 0) << i;
  for (int i = 100; i < 170; ++i) EXPECT_EQ(l.base.m_Err[i], 1) << i;
  for (int f : l.base.m_DaysErr) EXPECT_EQ(f, 1);
}

TEST(GaisanBaseArchive, OldBlockWithoutLinkedRecordsIsReadIntoScratchOnes) {
  for (int version : {299, 349}) {
    SCOPED_TRACE(version);
    CGaisanBase b;
    LoadV(b, OldBlock(version), version);
    EXPECT_EQ(b.GetGoukei(), 7);
    EXPECT_EQ(b.m_Soukatu.Title, CString("T"));
    EXPECT_EQ(b.m_pJoukenGaisan, nullptr);
    EXPECT_EQ(b.m_pJoukenSekou, nullptr);
  }
  // With conditions but no quantities, and the other way round.
  CJoukenGaisan jouken;
  CGaisanBase onlyJouken;
  onlyJouken.SetJoukenGaisan(&jouken);
  LoadV(onlyJouken, OldBlock(349), 349);
  EXPECT_EQ(jouken.SekisanKijun, 3);
  CJoukenSekou sekou;
  CGaisanBase onlySekou;
  onlySekou.m_pJoukenSekou = &sekou;
  LoadV(onlySekou, OldBlock(349), 349);
  EXPECT_EQ(sekou.TyuunyuuPipe.Meisyou, CString("P"));
}

TEST(GaisanBaseArchive, Version349To419ReadsQuantitiesButNotConditions) {
  Linked l;
  LoadV(l.base, OldSekou(400) + kOldHeader + Ints(0, 150), 400);
  EXPECT_EQ(l.jouken.SekisanKijun, 9);
  EXPECT_EQ(l.sekou.Sakkoukei, 65.0);
  EXPECT_EQ(l.base.m_Err[149], 0);
  EXPECT_EQ(l.base.m_Err[150], 1);
}

TEST(GaisanBaseArchive, AShortStreamChangesNothing) {
  const std::string bytes = OldBlock(349);
  for (size_t n = 0; n < bytes.size(); ++n) {
    Linked l;
    const std::string before = l.State();
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(l.base.Serialize(ar, 349), CArchiveException) << "prefix of " << n << " bytes";
    ASSERT_EQ(l.State(), before) << "changed by a prefix of " << n << " bytes";
  }
}
