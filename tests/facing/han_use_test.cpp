// Usage flags of the product sizes: slices, factory values and every layout.
#include <gtest/gtest.h>

#include "facing/check/han_use.h"
#include "tests/facing/default_blocks.h"

using namespace facingtest;

namespace {

TEST(HanUseTest, SlicesAndFactoryValues) {
  CHanUse u;
  EXPECT_FALSE(u.IsSelect(12));  // sprayed sizes start unselected
  EXPECT_TRUE(u.IsSelect(1));
  for (int kind : {0, 17, 23, 38, -1}) {
    EXPECT_EQ(u.GetFlag(kind, 0), 0) << kind;
    EXPECT_FALSE(u.IsSelect(kind)) << kind;
    u.SetFlag(kind, 0, 1);  // ignored
  }
  EXPECT_EQ(Store(u, kCurrent), UseDefault().str());
  EXPECT_EQ(u.GetFlag(2, 5), 0);
  EXPECT_EQ(u.GetFlag(2, 6), 1);
  EXPECT_EQ(u.GetFlag(36, 4), 1);
  u.SetFlag(35, 1, 1);
  EXPECT_TRUE(u.IsSelect(35));
  EXPECT_EQ(u.m_nFlag[171], 1);  // the last slice ends the array

  // Every kind with a slice, and only those.
  int total = 0;
  for (int kind = 0; kind < 38; ++kind) {
    int first = 0, count = 0;
    const bool has = CHanUse::GetSlice(kind, &first, &count);
    EXPECT_EQ(has, !(kind == 0 || kind == 17 || kind == 23)) << kind;
    total += has ? count : 0;
  }
  EXPECT_EQ(total, CHanUse::kFlags);
}

// The current layout with every flag at 5, so what was read and what was set stand apart.
Bytes AllFives() { return Bytes().Repeat(CHanUse::kFlags, 5); }

TEST(HanUseTest, CurrentLayoutReadsEveryFlag) {
  CHanUse u;
  Load(u, AllFives().str(), kCurrent);
  for (int i = 0; i < CHanUse::kFlags; ++i) EXPECT_EQ(u.m_nFlag[i], 5) << i;
  EXPECT_EQ(Store(u, 1000), AllFives().str());  // always written in full
}

// A 1000-and-later stream of fives, with each slice in the shape the version gives it.
Bytes Stream1000(int v) {
  struct S {
    int kind, count;
  };
  const S order[] = {{1, 6},  {2, 10}, {3, 3},  {4, 3},  {5, 2},  {6, 3},  {7, 4},  {8, 22}, {9, 3},
                     {10, 1}, {11, 3}, {15, 1}, {16, 2}, {36, 5}, {18, 2}, {19, 29}, {20, 12}, {21, 1},
                     {22, 2}, {24, 1}, {25, 1}, {26, 2}, {27, 3}, {28, 8}, {29, 1}, {30, 1}, {31, 1},
                     {32, 1}, {37, 2}, {12, 7}, {13, 4}, {14, 8}, {33, 9}, {34, 7}, {35, 2}};
  Bytes b;
  for (const S& s : order) {
    int n = s.count;
    switch (s.kind) {
      case 3: n = v >= 1004 ? 3 : 2; break;
      case 5: n = v >= 1117 ? 2 : (v >= 1030 ? 1 : 6); break;
      case 36: n = v >= 1200 ? 5 : 0; break;
      case 19: n = v >= 1207 ? 29 : 27; break;
      case 20: n = v >= 1005 ? 12 : 16; break;
      case 29: n = v >= 1001 ? 1 : 0; break;
      case 30: n = v >= 1101 ? 1 : 0; break;
      case 31: n = v >= 1102 ? 1 : 0; break;
      case 32: n = v >= 1111 ? 1 : 0; break;
      case 37: n = v >= 1208 ? 2 : 0; break;
      case 33: case 34: n = v >= 1113 ? s.count : 0; break;
      case 35: n = v >= 1119 ? 2 : 0; break;
      default: break;
    }
    b.Repeat(n, 5);
  }
  return b;
}

TEST(HanUseTest, LaterLayoutsByVersion) {
  // Each version loads onto flags all 7: slices it lacks keep 7, old shapes are set.
  struct Expect {
    int kind, index, value;
  };
  struct Case {
    int version;
    std::vector<Expect> flags;
  };
  const Case cases[] = {
      {1000, {{3, 0, 1}, {3, 1, 0}, {3, 2, 0}, {5, 0, 1}, {5, 1, 1}, {36, 0, 7}, {19, 28, 1}, {20, 11, 1},
              {29, 0, 7}, {8, 21, 5}, {12, 6, 5}}},
      {1004, {{3, 2, 5}, {20, 0, 1}, {29, 0, 5}, {30, 0, 7}}},
      {1116, {{5, 0, 1}, {5, 1, 1}, {32, 0, 5}, {33, 8, 5}, {35, 0, 7}}},
      {1117, {{5, 1, 5}, {35, 1, 7}}},
      {1206, {{19, 0, 1}, {19, 28, 1}, {36, 4, 5}, {37, 0, 7}}},
      {1207, {{19, 0, 5}, {19, 28, 5}, {37, 1, 7}}},
      {1208, {{37, 0, 5}, {37, 1, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CHanUse u;
    for (int& f : u.m_nFlag) f = 7;
    Load(u, Stream1000(c.version).str(), c.version);
    for (const Expect& e : c.flags) EXPECT_EQ(u.GetFlag(e.kind, e.index), e.value) << e.kind << "/" << e.index;
  }
}

TEST(HanUseTest, Layout730To999) {
  // Version 800: kind 8 is 18 ints then all 1; kind 19 27 dropped; kind 20 + 4 dropped;
  // kind 24 from 804 absent; from 913 absent; kinds 12-14 last.
  Bytes b;
  b.Repeat(6, 2).Repeat(10, 2);  // kinds 1, 2
  b.Is({0, 1});                  // kind 3: two ints, then 1, 0, 0
  b.Repeat(3, 2);                // kind 4
  b.Repeat(6, 9);                // kind 5: dropped
  b.Repeat(3, 2).Repeat(4, 2);   // kinds 6, 7
  b.Repeat(18, 0);               // kind 8: into the first 18, then all set to 1
  b.Repeat(3 + 1 + 3 + 1 + 2 + 2, 2);  // kinds 9, 10, 11, 15, 16, 18
  b.Repeat(27, 0);               // kind 19: dropped, all 1
  b.Repeat(12, 2).Repeat(4, 9);  // kind 20 and four dropped
  b.Repeat(1 + 2, 2);            // kinds 21, 22
  b.Repeat(7 + 4 + 8, 3);        // kinds 12, 13, 14
  CHanUse u;
  for (int& f : u.m_nFlag) f = 7;
  Load(u, b.str(), 800);
  EXPECT_EQ(u.GetFlag(2, 9), 2);
  EXPECT_EQ(u.GetFlag(3, 0), 1);
  EXPECT_EQ(u.GetFlag(3, 1), 0);
  EXPECT_EQ(u.GetFlag(5, 1), 1);
  EXPECT_EQ(u.GetFlag(8, 0), 1);
  EXPECT_EQ(u.GetFlag(8, 21), 1);
  EXPECT_EQ(u.GetFlag(19, 5), 1);
  EXPECT_EQ(u.GetFlag(20, 11), 2);
  EXPECT_EQ(u.GetFlag(22, 1), 2);
  EXPECT_EQ(u.GetFlag(24, 0), 7);  // not in this version
  EXPECT_EQ(u.GetFlag(26, 0), 7);
  EXPECT_EQ(u.GetFlag(14, 7), 3);

  // Version 914: kinds 24, 25, then 26 as one int and both set to 1, then 27.
  Bytes c;
  c.Repeat(6 + 10, 2).Is({0, 1}).Repeat(3, 2).Repeat(6, 9).Repeat(3 + 4, 2);
  c.Repeat(22, 4);                      // kind 8 in full from 806
  c.Repeat(12, 2).Repeat(27, 0).Repeat(12, 2).Repeat(4, 9).Repeat(3, 2);
  c.I(4).I(4);                          // kinds 24, 25
  c.I(0).Repeat(3, 4);                  // kind 26 one int; kind 27 (kind 28 only from 915)
  c.Repeat(7 + 4 + 8, 3);               // kinds 12, 13, 14
  CHanUse w;
  for (int& f : w.m_nFlag) f = 7;
  Load(w, c.str(), 914);
  EXPECT_EQ(w.GetFlag(8, 21), 4);
  EXPECT_EQ(w.GetFlag(24, 0), 4);
  EXPECT_EQ(w.GetFlag(25, 0), 4);
  EXPECT_EQ(w.GetFlag(26, 0), 1);
  EXPECT_EQ(w.GetFlag(26, 1), 1);
  EXPECT_EQ(w.GetFlag(27, 2), 4);
  EXPECT_EQ(w.GetFlag(28, 0), 7);
  EXPECT_EQ(w.GetFlag(12, 0), 3);
}

TEST(HanUseTest, LayoutsBelow730StartFromFactoryValues) {
  // 716: one dropped int, kinds 1-4, six dropped, 6, 7, fourteen of kind 8,
  // 9 ... 18, then 19 (24), 20, 21, 22 and 12-14.
  Bytes b;
  b.I(9).Repeat(6 + 10, 0).Is({0, 1}).Repeat(3, 0).Repeat(6, 9).Repeat(3 + 4, 0).Repeat(14, 0);
  b.Repeat(3 + 1 + 3 + 1 + 2 + 2, 0).Repeat(24, 0).Repeat(12 + 1 + 2, 0).Repeat(7 + 4 + 8, 1);
  CHanUse u;
  for (int& f : u.m_nFlag) f = 7;
  Load(u, b.str(), 716);
  EXPECT_EQ(u.GetFlag(3, 1), 1);
  EXPECT_EQ(u.GetFlag(3, 2), 0);   // factory value
  EXPECT_EQ(u.GetFlag(5, 0), 1);   // factory value
  EXPECT_EQ(u.GetFlag(8, 13), 0);
  EXPECT_EQ(u.GetFlag(8, 14), 1);  // factory value
  EXPECT_EQ(u.GetFlag(19, 23), 0);
  EXPECT_EQ(u.GetFlag(19, 24), 1);
  EXPECT_EQ(u.GetFlag(12, 0), 1);
  EXPECT_EQ(u.GetFlag(33, 0), 0);

  // 557: ten dropped, no 670 extra; kind 8 below 558: sixteen dropped and all 1;
  // from 555 kind 9 and one dropped; nothing from 600 on.
  Bytes c;
  c.Repeat(10, 9).Repeat(6 + 10, 0).Is({0, 0}).Repeat(3, 0).Repeat(6, 9).Repeat(3 + 4, 0);
  c.Repeat(16, 0).Repeat(3, 0).I(9);
  CHanUse v;
  Load(v, c.str(), 557);
  EXPECT_EQ(v.GetFlag(8, 0), 1);
  EXPECT_EQ(v.GetFlag(9, 2), 0);
  EXPECT_EQ(v.GetFlag(10, 0), 1);

  // 670: one more dropped; kind 8 from 558: fourteen, one dropped, the rest 1; 600: kinds 10, 11; 655: 12-14.
  Bytes d;
  d.Repeat(11, 9).Repeat(6 + 10, 0).Is({0, 0}).Repeat(3, 0).Repeat(6, 9).Repeat(3 + 4, 0);
  d.Repeat(14, 0).I(9).Repeat(3, 0).I(9).Repeat(1 + 3, 0).Repeat(7 + 4 + 8, 1);
  CHanUse w;
  Load(w, d.str(), 670);
  EXPECT_EQ(w.GetFlag(8, 13), 0);
  EXPECT_EQ(w.GetFlag(8, 14), 1);
  EXPECT_EQ(w.GetFlag(11, 0), 0);
  EXPECT_EQ(w.GetFlag(14, 7), 1);
}

TEST(HanUseTest, ShortStreamRefused) {
  const std::string bytes = AllFives().str();
  for (size_t n : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    CHanUse u;
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(u.Serialize(ar, kCurrent), CArchiveException) << n;
  }
}

}  // namespace
