// The result array's check: the size selection per candidate, the one-case
// calculation, the judgements and readers, the cost hand-over, copies across
// facing kinds and the block read back with its recalculation.
#include <gtest/gtest.h>

#include <memory>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/ui.h"
#include "tests/facing/facing_test_util.h"

using namespace facingtest;

namespace {

CHanHokyo* Row(int area, double pos, double suihei) {
  auto* h = new CHanHokyo;
  h->m_nAreaNo = area;
  h->m_dAreaPos = pos;
  h->m_dSuihei = suihei;
  h->m_strKei = "D19";
  return h;
}

// One slip surface with Td 100 and μ 0.85: To = 100 x 0.85 = 85.000.
struct Surface {
  explicit Surface(int kind) {
    j.m_nKindHan = kind;
    j.m_dMyu = 0.85;
    a.SetData(&j, nullptr, &niji, &fuki, &cjm, &bask, 1, 100, -1, NV);
  }
  // A result for range `area` of length 4.0 with its spacings 1.5 x 1.5.
  CHanResult* AddRange(int area) {
    CHanResult* r = CHanResult::CreateHanResult(j.GetHanType());
    r->SetData(&j, nullptr, &niji, &fuki, &cjm, &bask);
    r->m_nAreaNo = area;
    r->m_dAreaL = 4.0;
    if (auto* n = dynamic_cast<CHanResultNiji*>(r)) {
      n->m_dTateKankaku = 1.5;
      n->m_dSuiheiKankaku = 1.5;
    }
    a.SetAtGrow(area, r);
    return r;
  }
  CHanResultNiji* Niji(int slot) { return dynamic_cast<CHanResultNiji*>(a.GetAt(slot)); }
  CHanJouken j;
  CHanDBNiji niji;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  CHanResultArray a;
};

// KIT frames (kind 1) in range 0 with rows at 1.0 and 2.5 m.
struct KitSurface : Surface {
  KitSurface() : Surface(1) {
    AddRange(0);
    a.m_aHokyo.Add(Row(0, 1.0, 1.5));
    a.m_aHokyo.Add(Row(0, 2.5, 1.5));
    a.SetHanArea();
  }
};

TEST(HanResultArrayCheckTest, SizeSelectionOfAPlate) {
  KitSurface s;
  EXPECT_DOUBLE_EQ(s.a.CalcTo(0), 85.0);
  ASSERT_EQ(s.Niji(0)->m_nHokyoNum, 2);
  EXPECT_EQ(s.Niji(0)->m_dHariU, 1.0);
  EXPECT_EQ(s.Niji(0)->m_dHariD, 1.5);
  struct Case {
    const char* what;
    int index;
    double required, answer;
  } cases[] = {
      {"KIT13-144, 100 mm: 85 <= 144", 2, 0.1, 0.1},
      {"KIT13-84, 50 mm: 85 > 84", 1, 0.05, NV},
      {"KIT13-144 asked as 50 mm", 2, 0.05, NV},
      {"no size asked: a pass still answers none", 2, NV, NV},
  };
  for (const Case& c : cases) {
    s.a.m_dCheckAtusa = c.required;
    EXPECT_EQ(s.a.CalcLoop(c.index), c.answer) << c.what;
    EXPECT_EQ(s.a.m_nStage, 2);
  }
  s.a.m_dCheckAtusa = 0.1;
  s.a.CalcLoop(2);
  EXPECT_EQ(s.a.GetAt(0)->GetHanKikakuName(), "KIT13-144");
  EXPECT_EQ(s.a.GetAt(0)->GetHanSizeName(), "1300×1300×100");
  // With its member rows the range passes too.
  EXPECT_EQ(s.a.GetAllJudge(), 1);

  // A candidate whose use flag is off answers none, though it would pass.
  s.j.m_Use.SetFlag(1, 2, 0);
  EXPECT_EQ(s.a.CalcLoop(2), NV);
  s.j.m_Use.SetFlag(1, 2, 1);

  // Without a Td nothing is computed: the result keeps its row and list.
  s.Niji(0)->CalcNiji(85, 85, 0, 1);
  s.a.m_dTdMax = NV;
  EXPECT_EQ(s.a.CalcLoop(0), NV);
  EXPECT_EQ(s.a.GetAt(0)->GetHanKikakuName(), "KIT13-144");
  EXPECT_EQ(s.Niji(0)->m_aryRes.size(), 6u);
}

TEST(HanResultArrayCheckTest, OneCaseCalculationAndJudgement) {
  KitSurface s;
  s.Niji(0)->m_Res.Niji = s.niji.GetNijiData(1, 1);  // KIT13-84 chosen
  s.a.CalcOne(3, 0, 1);
  EXPECT_EQ(s.a.m_nStage, 3);
  EXPECT_EQ(s.Niji(0)->m_Res.Judge, 0);        // 85 > 84
  EXPECT_EQ(s.Niji(0)->m_aryRes.size(), 6u);   // option 1: the candidate list
  EXPECT_EQ(s.a.GetAllJudge(), 0);
  // The stage's entered Td (50 -> To 42.5) is used unless the maximum is asked for.
  s.j.m_nSenTd3 = 1;
  s.a.m_dTdAny = 50;
  s.a.CalcOne(3, 0, 0);
  EXPECT_EQ(s.Niji(0)->m_Res.Judge, 1);
  s.a.CalcOne(3, 1, 0);
  EXPECT_EQ(s.Niji(0)->m_Res.Judge, 0);
  EXPECT_EQ(s.j.m_nSenTd3, 1);  // restored
  // A range without rows passes at once only when its count is not set.
  s.a.RemoveAllHokyo();
  s.a.SetHanArea();
  EXPECT_EQ(s.Niji(0)->m_nHokyoNum, 0);
}

TEST(HanResultArrayCheckTest, HaluRowFromTheHorizontalSpacing) {
  struct Case {
    double suihei;
    int row;
  } cases[] = {{0.90001, 1}, {0.9001, 0}, {0.9, 1}, {NV, 0}};
  for (const Case& c : cases) {
    Surface s(37);
    s.AddRange(0);
    s.a.SetHaikinData("", "", "", 1.5, c.suihei, 0, 10);
    s.a.m_dCheckAtusa = 0;
    s.a.CalcLoop(5);  // the index plays no part
    EXPECT_EQ(s.a.GetAt(0)->GetHanKikakuName(), s.niji.GetNijiData(37, c.row).KikakuName) << c.suihei;
  }
}

TEST(HanResultArrayCheckTest, HaluAndSeracJudgeTheMemberRows) {
  Surface s(37);
  s.AddRange(0);
  EXPECT_EQ(s.a.GetJudgeHalArea(-1, 1, 1), 1);  // no rows
  CHanHokyo* h = Row(1, 1.0, 1.8);
  h->m_dTd = 50;
  s.a.m_aHokyo.Add(h);
  EXPECT_EQ(s.a.GetJudgeHalArea(0, 1, 1), 1);  // the row is in range 1
  // Without the database there is no panel to judge the row against.
  s.a.m_pDBNiji = nullptr;
  EXPECT_EQ(s.a.GetJudgeHalArea(1, 1, 1), 0);
  EXPECT_EQ(s.a.GetJudgeHalArea(-1, 0, 0), 1);  // no force asked: nothing to judge
  EXPECT_EQ(s.a.GetAllJudge(), 0);
}

TEST(HanResultArrayCheckTest, SprayedLoopsAnswerTheRequiredSize) {
  Surface s(13);
  s.AddRange(0);
  s.AddRange(2);
  s.j.m_Use.SetFlag(13, 2, 1);
  s.a.m_dCheckAtusa = 0.3;
  EXPECT_EQ(s.a.CalcLoop(0), 0.3);
  EXPECT_EQ(s.a.GetAt(2)->GetAtusa(), 200);
  EXPECT_EQ(s.a.GetAt(1), nullptr);
  // Even with nothing ticked (the results keep no product).
  Surface b(35);
  b.AddRange(0);
  for (int i = 0; i < 4; ++i) b.j.m_Use.SetFlag(35, i, 0);
  b.a.m_dCheckAtusa = 0.01;
  EXPECT_EQ(b.a.CalcLoop(0), 0.01);
  b.a.CalcOne(2, 0, 1);
  EXPECT_EQ(dynamic_cast<CHanResultBask*>(b.a.GetAt(0))->m_aryRes.size(), 2u);
  EXPECT_EQ(b.a.GetAllJudge(), 1);
}

TEST(HanResultArrayCheckTest, LargestSizeAndSameSize) {
  Surface s(1);
  for (int i = 0; i < 3; ++i) s.AddRange(i);
  s.Niji(0)->m_Res.Niji = s.niji.GetNijiData(1, 3);  // KIT18-51, A 0.68
  s.Niji(1)->m_Res.Niji = s.niji.GetNijiData(1, 4);  // KIT18-87, A 0.68
  s.Niji(2)->m_Res.Niji = s.niji.GetNijiData(1, 5);  // KIT18-133, A 0.68, but no rows
  s.Niji(0)->m_nHokyoNum = 1;
  s.Niji(1)->m_nHokyoNum = 2;
  s.Niji(2)->m_nHokyoNum = 0;
  // Equal areas: the later range with rows.
  EXPECT_EQ(s.a.GetHanSizeMax(), 1);
  CString name = "untouched";
  EXPECT_DOUBLE_EQ(s.a.GetHanKikakuNameMax(&name), 0.68);
  EXPECT_EQ(name, "KIT18-87");
  EXPECT_DOUBLE_EQ(s.a.GetHanSizeNameMax(&name), 0.68);
  EXPECT_EQ(name, "1800×1800×100");
  EXPECT_EQ(s.a.IsSame(), 0);  // 50 against 100 mm
  s.Niji(0)->m_Res.Niji = s.niji.GetNijiData(1, 4);
  EXPECT_EQ(s.a.IsSame(), 1);
  delete s.a.GetAt(1);
  s.a.SetAt(1, nullptr);
  delete s.Niji(2);
  s.a.SetAt(2, nullptr);
  EXPECT_EQ(s.a.IsSame(), 1);  // empty slots are skipped
  s.Niji(0)->m_nHokyoNum = 0;
  name = "untouched";
  EXPECT_EQ(s.a.GetHanSizeMax(), -1);
  EXPECT_EQ(s.a.GetHanKikakuNameMax(&name), NV);
  EXPECT_EQ(name, "untouched");
}

TEST(HanResultArrayCheckTest, PowerNetForceOnTheFacing) {
  Surface s(24);
  s.j.m_Niji.m_Pwn.V = 50;  // Vd = 50 x 0.7 = 35
  s.AddRange(0);
  ASSERT_NE(s.Niji(0)->m_pResPwn, nullptr);
  s.a.m_nStage = 3;
  s.a.SetDataPwn(30, 60, 60, 20, 1.0, NV, 1);
  EXPECT_EQ(s.a.GetTo(), 35);  // max(35, 30)
  s.a.m_dTRdMax = 40;
  EXPECT_EQ(s.a.GetTo(), 40);
  s.a.m_nDansuu = 0;
  EXPECT_EQ(s.a.GetTo(), NV);
  s.j.m_nSenTo3 = 1;
  s.a.m_dToAny = 12;
  EXPECT_EQ(s.a.GetTo(), 12);
}

TEST(HanResultArrayCheckTest, CostHandOverReadsNoMoreThanItHolds) {
  Surface s(33);
  CHanResult* r = s.AddRange(0);
  s.a.m_aHokyo.Add(Row(0, 1.0, 2.0));
  s.a.m_aHokyo.Add(Row(1, 1.0, 4.0));  // another range
  CString range, product, remark;
  double q1 = -1, q2 = -1, q3 = -1, q4 = -1, r1 = -1, r2 = -1, r3 = -1;
  int c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
  auto call = [&](int slot) {
    s.a.SetGaisanParam(slot, &range, &product, &remark, &q1, &q2, &q3, &q4, &c1, &c2, &c3, &c4, &c5, &r1, &r2, &r3);
  };
  // A row count from a file far above the rows: the spacings not held read as none.
  r->m_nHokyoNum = 500;
  call(0);
  EXPECT_DOUBLE_EQ(q2, 5.0);  // 10 / 2.0
  // A count no range can carry: no quantities at all.
  q2 = -1;
  r->m_nHokyoNum = 1000000;
  call(0);
  EXPECT_EQ(q2, -1);
  call(1);  // an empty slot: nothing
  call(-1);
  EXPECT_EQ(q2, -1);
}

TEST(HanResultArrayCheckTest, CopyingAfterTheFacingKindChanged) {
  KitSurface src;
  src.Niji(0)->CalcNiji(85, 85, 0, 1);
  Surface dst(13);  // the kind is now a sprayed facing
  dst.a = src.a;
  ASSERT_EQ(dst.a.GetSize(), 1);
  auto* fuki = dynamic_cast<CHanResultFuki*>(dst.a.GetAt(0));
  ASSERT_NE(fuki, nullptr);
  EXPECT_EQ(fuki->m_nHokyoNum, 2);  // the range data came over
  EXPECT_EQ(fuki->GetHanKikakuName(), "");
  EXPECT_EQ(dst.a.m_aHokyo.GetSize(), 2);
  // And back: a secondary-product result from a sprayed one.
  KitSurface back;
  back.a = dst.a;
  ASSERT_NE(back.Niji(0), nullptr);
  EXPECT_EQ(back.Niji(0)->m_dAreaL, 4.0);
}

TEST(HanResultArrayCheckTest, BlockReadBackIsRecomputed) {
  KitSurface s;
  s.a.m_dCheckAtusa = 0.1;
  s.a.CalcLoop(2);
  const std::string bytes = Store(s.a, kCurrent);
  // The array head, one slot with its flag, the secondary-product block.
  const Bytes head = Bytes().Is({2, 1}).Ds({100, NV}).I(-1).Ds({NV, NV}).RepeatD(5, NV).I(0).D(NV).Is({1, 1});
  EXPECT_EQ(bytes.substr(0, head.size()), head.str());
  EXPECT_EQ(bytes.substr(head.size()), Store(*s.Niji(0), kCurrent));

  Surface t(1);
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  t.a.Serialize(ar, kCurrent);
  ASSERT_NE(t.Niji(0), nullptr);
  EXPECT_EQ(t.Niji(0)->GetHanKikakuName(), "KIT13-144");
  EXPECT_EQ(t.Niji(0)->m_Res.Judge, 1);  // not stored: recomputed with To 85
  EXPECT_EQ(t.a.m_nStage, 2);

  // Cut anywhere, the block is refused and the array stays as it was.
  for (size_t cut : {head.size() - 2, head.size() + 10, bytes.size() - 1}) {
    Surface u(1);
    u.AddRange(3);
    CMemFile cf(bytes.substr(0, cut));
    CArchive car(&cf, CArchive::load);
    EXPECT_THROW(u.a.Serialize(car, kCurrent), CArchiveException) << cut;
    EXPECT_EQ(u.a.GetSize(), 4);
    EXPECT_NE(u.a.GetAt(3), nullptr);
    EXPECT_EQ(u.a.m_dTdMax, 100);
  }
}

}  // namespace
