// The sprayed, long-life and Bask results: the product taken from the ticked
// sizes, the candidate lists, copies, cost figures and storage.
#include <gtest/gtest.h>

#include <memory>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_fuki.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

struct Sprayed {
  explicit Sprayed(int kind) { j.m_nKindHan = kind; }
  template <class R>
  void Attach(R& r) {
    r.SetData(&j, nullptr, nullptr, &fuki, &cjm, &bask);
  }
  CHanJouken j;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
};

TEST(HanResultFukiTest, TakesTheFirstTickedSizeOfItsSlice) {
  Sprayed s(13);
  CHanResultFuki r;
  s.Attach(r);
  // No size ticked: the part keeps its defaults.
  r.CalcLoop(100, 100);
  EXPECT_EQ(r.GetHanKikakuName(), "");
  EXPECT_EQ(r.GetAtusa(), NV);
  // Flags 2 and 4 of kind 13: its slice has four flags, so 4 is ignored.
  s.j.m_Use.SetFlag(13, 2, 1);
  s.j.m_Use.SetFlag(13, 4, 1);
  EXPECT_EQ(s.j.m_Use.GetFlag(13, 4), 0);
  r.CalcSame(NV, NV, 0);  // the forces and the index play no part
  EXPECT_EQ(r.GetHanKikakuName(), "コンクリート吹付工(t=20cm)");
  EXPECT_EQ(r.GetHanSizeName(), "吹付工( 20cm )");
  EXPECT_EQ(r.GetAtusa(), 200);  // 20 cm
  EXPECT_EQ(r.GetHanSizeMaxPrm(), 200);
  EXPECT_EQ(r.GetTate(), 0);
  EXPECT_EQ(r.GetYoko(), 0);
  EXPECT_EQ(r.GetAllJudge(nullptr), 1);
  EXPECT_EQ(r.CheckInHan(nullptr), 1);
  EXPECT_EQ(r.WhatKind(), 2);
}

TEST(HanResultFukiTest, CandidateListsOnRequest) {
  Sprayed s(35);
  CHanResultBask b;
  s.Attach(b);
  b.CalcBask(1, 1);
  EXPECT_TRUE(b.m_aryRes.empty());
  b.CalcBask(0, 0);
  EXPECT_TRUE(b.m_aryRes.empty());
  b.CalcBask(0, 1);
  ASSERT_EQ(b.m_aryRes.size(), 2u);  // both Bask rows
  b.m_Res.Data = s.bask.GetBaskData(35, 1);
  EXPECT_EQ(b.GetSelectIndex(), 1);
  EXPECT_EQ(b.WhatKind(), 7);

  Sprayed l(33);
  CHanResultCjm c;
  l.Attach(c);
  c.CalcCjm(0, 1);
  ASSERT_EQ(c.m_aryRes.size(), 9u);
  EXPECT_EQ(c.m_aryRes[8]->Data.KikakuName, "");  // the empty slot last
  EXPECT_EQ(c.GetSelectIndex(), 8);  // the default part matches the empty slot
  c.InitKekka();
  EXPECT_TRUE(c.m_aryRes.empty());
  EXPECT_EQ(c.WhatKind(), 6);
}

TEST(HanResultFukiTest, CopiesCarryIndependentCandidates) {
  Sprayed s(14);
  CHanResultFuki three, five;
  s.Attach(three);
  s.Attach(five);
  for (int i = 0; i < 5; ++i) five.m_aryRes.push_back(std::make_unique<CHanResFuki>());
  for (int i = 0; i < 3; ++i) {
    auto p = std::make_unique<CHanResFuki>();
    p->Data = s.fuki.GetFukiData(14, i);
    three.m_aryRes.push_back(std::move(p));
  }
  three.m_Res.Data = s.fuki.GetFukiData(14, 1);
  three.m_dAreaL = 9;
  five = three;
  ASSERT_EQ(five.m_aryRes.size(), 3u);
  EXPECT_NE(five.m_aryRes[0].get(), three.m_aryRes[0].get());
  five.m_aryRes[0]->Data.KikakuName = "changed";
  EXPECT_NE(three.m_aryRes[0]->Data.KikakuName, "changed");
  EXPECT_EQ(five.GetHanKikakuName(), three.GetHanKikakuName());
  EXPECT_EQ(five.m_dAreaL, 9);
  EXPECT_EQ(five.m_pJouken, &s.j);  // pointers stay
  // From another class only the range data: no crash, the part stays.
  CHanResultBask other;
  other.m_dAreaL = 4;
  five.Copy(&other);
  EXPECT_EQ(five.m_dAreaL, 4);
  EXPECT_EQ(five.m_aryRes.size(), 3u);
}

struct Gaisan {
  CString range, product, remark = "x";
  double q1 = -1, q2 = -1, q3 = -1, q4 = -1;
  int c1 = -7, c2 = -7, c3 = -7, c4 = -7, c5 = -7;
  double r1 = -1, r2 = -1, r3 = -1;
  void From(CHanResult& r, double* spacings) {
    r.SetGaisanParam(spacings, &range, &product, &remark, &q1, &q2, &q3, &q4, &c1, &c2, &c3, &c4, &c5, &r1, &r2,
                     &r3);
  }
};

TEST(HanResultFukiTest, CostFigures) {
  Sprayed s(33);
  CHanResultCjm c;
  s.Attach(c);
  c.m_Res.Data = s.cjm.GetCjmData(33, 0);
  c.m_nAreaNo = 2;
  c.m_nHokyoNum = 2;
  c.m_dAreaL = 12.345;
  double spacings[] = {2.0, 2.5};
  Gaisan g;
  g.From(c, spacings);
  EXPECT_EQ(g.range, "範囲 3");
  EXPECT_EQ(g.remark, "");
  EXPECT_DOUBLE_EQ(g.q1, 123.45);  // 12.345 x 10
  EXPECT_DOUBLE_EQ(g.q2, 9.0);     // 10 / 2.0 + 10 / 2.5 = 5 + 4
  EXPECT_EQ(g.q3, 0);
  EXPECT_EQ(g.q4, 12.345);
  EXPECT_EQ(g.c1, -7);  // not written
  EXPECT_EQ(g.c2, c.m_Res.Data.Cost1);
  EXPECT_EQ(g.c4, c.m_Res.Data.Cost3);
  EXPECT_EQ(g.c5, -7);
  EXPECT_EQ(g.r3, c.m_Res.Data.Sekou3);
  // A spacing of zero from a file counts no member instead of an infinite one.
  double zero[] = {0.0, 2.5};
  g.From(c, zero);
  EXPECT_DOUBLE_EQ(g.q2, 4.0);

  Sprayed b(35);
  CHanResultBask k;
  b.Attach(k);
  k.m_dAreaL = 12.345;
  g = Gaisan();
  g.From(k, nullptr);
  // q1 = q3 = 12.345 x 10 = 123.45; q2 = 1.0 m of crack per m2 x 123.45 = 123.45.
  EXPECT_DOUBLE_EQ(g.q1, 123.45);
  EXPECT_DOUBLE_EQ(g.q2, 123.45);
  EXPECT_DOUBLE_EQ(g.q3, 123.45);

  Sprayed f(12);
  CHanResultFuki r;
  f.Attach(r);
  r.m_Res.Data = f.fuki.GetFukiData(12, 0);
  r.m_dAreaL = 5;
  g = Gaisan();
  g.From(r, nullptr);
  EXPECT_DOUBLE_EQ(g.q1, 50);
  EXPECT_EQ(g.q2, 0);
  EXPECT_EQ(g.c1, r.m_Res.Data.Hosei);
  EXPECT_EQ(g.c2, r.m_Res.Data.Cost);
  EXPECT_EQ(g.c3, -7);
  EXPECT_EQ(g.r1, r.m_Res.Data.Sekou);
  EXPECT_EQ(g.r2, -1);
}

TEST(HanResultFukiTest, StorageCurrentAndBefore700) {
  Sprayed s(13);
  CHanResultFuki r;
  s.Attach(r);
  r.m_nAreaNo = 0;
  r.m_nHokyoNum = 3;
  r.m_dAreaL = 6;
  r.m_dHariU = 1;
  r.m_dHariD = 1;
  r.m_Res.Data = s.fuki.GetFukiData(13, 2);
  const CDataFuki& d = r.m_Res.Data;
  const Bytes current = Bytes().Is({0, 3}).Ds({6, 1, 1}).I(1).D(0.0)
                            .I(d.ProductNo).S("コンクリート吹付工").S("コンクリート吹付工(t=20cm)").I(d.Reserved)
                            .D(20).Is({d.Hosei, 10700}).D(50);
  EXPECT_EQ(Store(r, kCurrent), current.str());

  // Before 700 (540: no int at 555, no frame record at 551): lengths, a string,
  // three doubles, n, three doubles, an int, five doubles, an int, a double,
  // then the row without its rate.
  const Bytes old = Bytes().Ds({6, 1, 1}).S("x").Ds({0, 0, 0}).I(2).Ds({0, 0, 0}).I(0).Ds({0, 0, 0, 0, 0}).I(0)
                        .D(0).I(2).S("モルタル吹付工").S("モルタル吹付工(t=8cm)").I(0).D(8).Is({0, 3000});
  CHanResultFuki back;
  s.Attach(back);
  CMemFile f(old.str());
  CArchive ar(&f, CArchive::load);
  back.Serialize(ar, 540);
  EXPECT_EQ(f.GetPosition(), old.size());
  EXPECT_EQ(back.m_nHokyoNum, 3);  // n + 1
  EXPECT_EQ(back.m_dAreaL, 6);
  EXPECT_EQ(back.GetAtusa(), 80);
  // A row count that cannot be counted is refused.
  const Bytes bad = Bytes().Ds({6, 1, 1}).S("x").Ds({0, 0, 0}).I(2147483647);
  CMemFile bf(bad.str());
  CArchive bar(&bf, CArchive::load);
  EXPECT_THROW(back.Serialize(bar, 540), CArchiveException);
}

}  // namespace
