// Deep copies of a reinforcement pattern and of its rows and packs: a copy
// shares nothing with its original.
#include <gtest/gtest.h>

#include <memory>

#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "facing/check/han_hokyo.h"

namespace {

// The row is horizontal, and its one interval covers it from end to end. The end points must be
// set before the interval is made, because it reads them back from the row.
CHokyozai* Row(double x, double topY, double length, double spacing) {
  auto* r = new CHokyozai;
  r->SetTopBottom(CDPoint(x, topY), CDPoint(x + length, topY));
  r->SetSuiheiKankaku(spacing);
  r->SetKikakuPac(0, nullptr);
  auto* k = new CHkKukan;
  k->m_ptStart = r->GetTopPoint();
  k->m_ptEnd = r->GetBottomPoint();
  r->GetKukanMaster()->Add(k);
  // The slip list gets an object of its own, so that no interval is held by two lists.
  r->GetKukanList(0)->Add(new CHkKukan(*k));
  r->SetAlpha(0, 0.25);
  return r;
}

std::unique_ptr<CHokyoPattern> Pattern() {
  auto p = std::make_unique<CHokyoPattern>();
  auto* k = new KikakuPac;
  k->Zai.m_strName = "M";
  k->Kei.m_strName = "D19";
  k->Kei.m_TankaKouzai.KouzaiType = 1;
  // The stored record drops this spare int, but CopyObject must carry it over; the copy test looks
  // for the 3.
  k->Yobi = 3;
  p->m_aryKikakuPac.Add(k);
  auto* pp = new PartsPac;
  pp->Zai.m_nId = 1;
  pp->Kei.m_dD = 19.1;
  p->m_aryPartsPac.Add(pp);
  p->Add(Row(0, 10, 5, 1.5));
  p->Add(Row(1, 8, 4, 1.5));
  p->SetRegist(1);
  p->SetPtternNumber(4);
  p->SetFs(1, 2, 1.2);
  p->SetPr(0, 1, 30.0);
  p->SetPrSt3(1, 5.0);
  p->SetPwnSelect(1);
  p->SetCurSel(1);
  p->SetRemark("地震");
  p->SetSTypeCount(1);
  p->GetHanResultArray(1)->m_strHaikin1 = "h";
  p->GetHanResultArray(1)->m_aHokyo.Add(new CHanHokyo);
  auto* span = new CShape;
  span->Add(-2.0, 12.0);
  span->Add(7.0, 3.0);
  p->GetHanSpan()->Add(span);
  return p;
}

}  // namespace

TEST(HokyoPatternCopy, CopyIsDeepAndLeavesRegisteredFlagAndCase) {
  auto p = Pattern();
  p->SetCasePtr(reinterpret_cast<CCase*>(p.get()));  // any non-null link
  std::unique_ptr<CHokyoPattern> c(p->CopyObject(true));

  EXPECT_EQ(c->GetRegist(), 0);
  EXPECT_EQ(c->GetCasePtr(), nullptr);
  EXPECT_EQ(c->GetPtternNumber(), 4);
  EXPECT_EQ(c->GetCurSel(), 1);
  EXPECT_EQ(c->GetFs(1, 2), 1.2);
  EXPECT_EQ(c->GetPr(0, 1), 30.0);
  EXPECT_EQ(c->GetPrSt3(1), 5.0);
  EXPECT_EQ(c->GetPwnSelect(), 1);
  EXPECT_EQ(c->GetSTypeCount(), 1);
  EXPECT_EQ(c->GetRemark(), CString("地震"));
  // The registered flag already differs, 1 against 0, as does the case link, so neither takes part
  // in IsSame.
  EXPECT_TRUE(c->IsSame(p.get()));
  EXPECT_EQ(c->GetKikakuPacPtr(0)->Yobi, 3);

  // Rows, packs, intervals, facing sets and spans are the copy's own.
  ASSERT_EQ(c->GetSize(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(c->GetHokyozaiPtr(i), p->GetHokyozaiPtr(i));
    // The copied row must find its pack in the copy's own list. A pointer into the original's list
    // would break once the original was deleted.
    EXPECT_EQ(c->GetHokyozaiPtr(i)->GetKikakuPacPtr(), c->GetKikakuPacPtr(0));
    EXPECT_NE(c->GetHokyozaiPtr(i)->GetKukanObj(0), p->GetHokyozaiPtr(i)->GetKukanObj(0));
    EXPECT_EQ(c->GetHokyozaiPtr(i)->GetKukanSize(0), 1);
    // α goes with the slip intervals the deep copy takes.
    EXPECT_EQ(c->GetHokyozaiPtr(i)->GetAlpha(0), p->GetHokyozaiPtr(i)->GetAlpha(0));
  }
  // One value is changed at each level of the copy, which is then emptied and destroyed. Anything
  // still shared would show the new value in the original or would already have been freed when
  // the checks below read it.
  c->GetKikakuPacPtr(0)->Zai.m_strName = "changed";
  c->GetPartsPacPtr(0)->Kei.m_dD = 99.0;
  c->GetHokyozaiPtr(0)->SetTopBottom(CDPoint(5, 5), CDPoint(6, 6));
  c->GetHokyozaiPtr(0)->GetKukanObj(0)->m_nTiso = 7;
  c->GetHanResultArray(1)->m_strHaikin1 = "changed";
  c->GetHanResultArray(1)->m_aHokyo.GetAt(0)->m_dTd = 9.0;
  c->GetHanSpan()->GetAt(0)->GetAt(0)->x = 100.0;
  c->DeleteItemAll();
  c.reset();

  EXPECT_EQ(p->GetKikakuPacPtr(0)->Zai.m_strName, CString("M"));
  EXPECT_EQ(p->GetPartsPacPtr(0)->Kei.m_dD, 19.1);
  EXPECT_EQ(p->GetHokyozaiPtr(0)->GetTopPoint().x, 0.0);
  // Row never sets m_nTiso, so -1 is the value a new interval starts with, not the 7 written to
  // the copy.
  EXPECT_EQ(p->GetHokyozaiPtr(0)->GetKukanObj(0)->m_nTiso, -1);
  EXPECT_EQ(p->GetHanResultArray(1)->m_strHaikin1, CString("h"));
  EXPECT_NE(p->GetHanResultArray(1)->m_aHokyo.GetAt(0)->m_dTd, 9.0);
  EXPECT_EQ(p->GetHanSpan()->GetAt(0)->GetAt(0)->x, -2.0);
  EXPECT_EQ(p->GetSize(), 2);
}

TEST(HokyoPatternCopy, CopyWithoutSlipListsKeepsTheMasterIntervals) {
  auto p = Pattern();
  std::unique_ptr<CHokyoPattern> c(p->CopyObject(false));
  // Without an argument GetKukanSize counts the master intervals, and with one it counts those of
  // that slip. Passing false leaves out only the latter.
  EXPECT_EQ(c->GetHokyozaiPtr(0)->GetKukanSize(), 1);
  EXPECT_EQ(c->GetHokyozaiPtr(0)->GetKukanSize(0), 0);
}

TEST(HokyoPatternCopy, AppendCopiesTheOthersRows) {
  auto a = Pattern();
  auto b = Pattern();
  a->Append(b.get());
  // The two rows of b follow the two of a, so indexes 2 and 3 are copies of b's rows 0 and 1.
  ASSERT_EQ(a->GetSize(), 4);
  EXPECT_NE(a->GetHokyozaiPtr(2), b->GetHokyozaiPtr(0));
  // The appended rows use the receiving pattern's packs.
  EXPECT_EQ(a->GetHokyozaiPtr(3)->GetKikakuPacPtr(), a->GetKikakuPacPtr(0));
  b.reset();  // the appended rows must outlive the other pattern
  // Index 3 comes from b's second row, from (1, 8) to (5, 8), hence the length of 4.
  EXPECT_DOUBLE_EQ(a->GetHokyozaiPtr(3)->GetLength(), 4.0);
}
