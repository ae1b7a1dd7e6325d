#include "core/stability/rep_point.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/geometry/arc.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_key.h"
#include "platform/core/archive.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

using section_test::DocVersion;
using section_test::ToHex;
using testutil::Bytes;
using testutil::Cat;
using testutil::Int;

namespace {

std::string Str(const Bytes& b) { return std::string(b.begin(), b.end()); }

Bytes D(double v) {
  unsigned char raw[8];
  std::memcpy(raw, &v, 8);
  return Bytes(raw, raw + 8);
}

std::string StoreAt(CRepPoint& p, int version) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    p.Serialize(ar, version);
  }
  return f.GetBytes();
}

void LoadAt(CRepPoint& p, const std::string& bytes, int version) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  p.Serialize(ar, version);
  EXPECT_EQ(ar.Remaining(), 0u);
}

// A two-vertex working surface; with an arc of the given centre when asked.
CSpSuberiWork* Surface(double x0, double y0, double x1, double y1, bool arc = false, double cy = 0.0) {
  auto* s = new CSpSuberiWork;
  s->AddNewPoint(CDPoint(x0, y0), arc ? new CArc(CDPoint(5.0, cy), 5.0, 3.14159, 6.28318) : nullptr, 0);
  s->AddNewPoint(CDPoint(x1, y1), nullptr, 0);
  return s;
}

// A child of the node's kind with the given normal Fs and Pr and a surface.
CRepPoint* Child(int kind, double fs, double pr, double fsAfter = NO_VALUE) {
  CRepPoint* c = CRepPoint::CreateRepPoint(kind);
  c->m_Fs[0] = fs;
  c->m_Pr[0] = pr;
  c->m_T[0] = 10.0;
  c->m_depth = 2.0;
  if (auto* h = dynamic_cast<CRepPointHokyo*>(c)) h->m_FsAfter[0] = fsAfter;
  c->SetSlide(Surface(0, 0, 10, fs));
  return c;
}

TEST(RepPointTest, FactoryAndInitialState) {
  for (int kind = 0; kind < 4; ++kind) {
    std::unique_ptr<CRepPoint> p(CRepPoint::CreateRepPoint(kind));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->WhatKind(), kind);
    EXPECT_EQ(p->GetSerial(), -1);
    EXPECT_EQ(p->GetABC(), -1);
    EXPECT_EQ(p->GetFs(2), NO_VALUE);
    EXPECT_EQ(p->GetKeyValue(1, 0), NO_VALUE);
    EXPECT_EQ(p->GetSlide(), nullptr);
  }
  EXPECT_EQ(CRepPoint::CreateRepPoint(4), nullptr);
  CRepPointHokyo h;
  EXPECT_EQ(h.GetHanJudge(), -1);
  EXPECT_EQ(h.GetHanJudgeStr(), "Td なし");
  h.m_To = 12.0;
  EXPECT_EQ(h.GetHanJudgeStr(), "－");
  h.m_nHanJudge = 1;
  EXPECT_EQ(h.GetHanJudgeStr(), "OUT");
  h.m_nHanJudge = 7;
  EXPECT_EQ(h.GetHanJudgeStr(), "");
}

TEST(RepPointTest, KeyValuesByCodeAndCase) {
  CRepPointHokyo h;
  h.m_nABC = 2;
  h.SetPoint(CDPoint(3.0, 4.0));
  h.m_Fs[0] = 1.1;
  h.m_Fs[1] = 0.9;
  h.m_FsAfter[1] = 1.3;
  h.m_Td[0] = 55.0;
  h.m_nHanJudge = 0;
  EXPECT_EQ(h.GetKeyValue(0, 0), 2.0);
  EXPECT_EQ(h.GetKeyValue(2, 0), 4.0);
  EXPECT_EQ(h.GetKeyValue(7, 2), 1.1) << "case 2 reads case 0";
  EXPECT_EQ(h.GetKeyValue(7, 1), 0.9);
  EXPECT_EQ(h.GetKeyValue(9, 1), 1.3);
  EXPECT_EQ(h.GetKeyValue(21, 0), 55.0);
  EXPECT_EQ(h.GetKeyValue(15, 0), 0.0);
  EXPECT_EQ(h.GetKeyValue(16, 0), NO_VALUE);
  CRepPointGyaku g;
  g.m_C0 = 12.0;
  g.m_Fai0 = 30.0;
  g.m_Fai = 28.0;
  EXPECT_EQ(g.GetKeyValue(16, 0), 12.0);
  EXPECT_EQ(g.GetKeyValue(18, 0), 30.0);
  EXPECT_EQ(g.GetKeyValue(19, 0), 30.0);
  EXPECT_EQ(g.GetKeyValue(20, 0), 28.0);
  EXPECT_EQ(g.GetKeyValue(9, 0), NO_VALUE);
}

TEST(RepPointTest, FilterTest) {
  CRepKeyHokyo key;
  key.m_filtFlag[REPKEY_FS][0] = 1;
  key.m_filtRange[REPKEY_FS][1] = 1.2;
  CRepPointHokyo p;
  p.m_Fs[0] = 1.5;
  p.m_T[0] = 10;
  EXPECT_FALSE(p.IsValid(&key));
  p.m_nABC = 0;  // registered: always shown
  EXPECT_TRUE(p.IsValid(&key));
  p.m_nABC = -1;
  p.m_Fs[0] = 1.1;
  EXPECT_TRUE(p.IsValid(&key));
  key.m_afterFlag[0] = 1;
  key.m_afterRange[0] = 1.0;
  EXPECT_FALSE(p.IsValid(&key)) << "FsAfter NO_VALUE is below the lower bound";
  p.m_FsAfter[0] = 1.05;
  EXPECT_TRUE(p.IsValid(&key));
  key.m_bExclAbnormal = 1;
  p.m_T[0] = 0.0;
  EXPECT_FALSE(p.IsValid(&key));
  p.m_T[0] = 10;

  // Average-height mode switches the depth filter.
  key.m_filtFlag[REPKEY_DEPTH][0] = 1;
  key.m_filtRange[REPKEY_DEPTH][0] = 5.0;
  p.m_depth = 2.0;
  EXPECT_FALSE(p.IsValid(&key));
  key.m_bAveH = 1;
  EXPECT_TRUE(p.IsValid(&key));

  // Overhang: the surface's top 2 m above its arc's centre.
  key.m_bExclOverhang = 1;
  p.SetSlide(Surface(0, 2.0, 10, 0, true, 0.0));
  EXPECT_TRUE(p.IsOverhung());
  EXPECT_FALSE(p.IsValid(&key));
  p.SetSlide(Surface(0, 0.0005, 10, 0, true, 0.0));  // less than 1 mm above
  EXPECT_FALSE(p.IsOverhung());
  p.SetSlide(Surface(0, 5.0, 10, 0));  // straight: never overhangs
  EXPECT_FALSE(p.IsOverhung());

  // A registered back-calculation point gets no exemption.
  CRepKeyGyaku gk;
  gk.m_gyakuFlag[0][0] = 1;
  gk.m_gyakuRange[0][0] = 10.0;
  CRepPointGyaku g;
  g.m_nABC = 1;
  g.m_C0 = 5.0;
  EXPECT_FALSE(g.IsValid(&gk));
  g.m_C0 = 15.0;
  EXPECT_TRUE(g.IsValid(&gk));
}

TEST(RepPointTest, TypicalPointMinimumAndRepresentatives) {
  CRepKey key;
  CRepPoint node;
  node.AddChild(Child(0, 1.3, 50));
  node.AddChild(Child(0, 1.1, 80));
  node.AddChild(Child(0, 1.1, 80));  // tie: the earlier child wins
  node.AddChild(Child(0, 100.0, 10000));  // out of both ranges
  node.SetTypicalPoint(&key);
  EXPECT_EQ(node.GetFs(0), 1.1);
  EXPECT_EQ(node.GetSlide(), node.GetChild(1)->GetSlide());
  EXPECT_FALSE(node.IsSlideOwned());
  EXPECT_EQ(node.GetFsMin(&key), 1.1);
  int a, b, c, d;
  node.GetShowResFsPrID(&key, a, b, c, d);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 1) << "10000 is out of the Pr range";
  EXPECT_EQ(b, -1);
  EXPECT_EQ(d, -1);
  EXPECT_EQ(node.GetContourValue(&key), 1.1);
  EXPECT_EQ(node.GetContourStr(&key), "1.100");

  node.GetChild(3)->m_Pr[0] = 70;  // the largest Pr has no range limit
  key.m_nContourItem = 1;
  node.SetTypicalPoint(&key);
  EXPECT_EQ(node.GetPr(0), 80);
  EXPECT_EQ(node.GetContourStr(&key), "80.0");

  // Every child filtered out: nothing typical, no surface.
  key.m_filtFlag[REPKEY_FS][0] = 1;
  key.m_filtRange[REPKEY_FS][0] = 200;
  node.SetTypicalPoint(&key);
  EXPECT_EQ(node.GetFs(0), NO_VALUE);
  EXPECT_EQ(node.GetPr(0), NO_VALUE);
  EXPECT_EQ(node.GetSlide(), nullptr);
  EXPECT_EQ(node.GetFsMin(&key), NO_VALUE);
  EXPECT_EQ(node.GetContourValue(&key), NO_VALUE);
  EXPECT_EQ(node.GetContourStr(&key), "");

  // Kinds 2 and 3 seek the smallest Fs after reinforcement.
  CRepKeySekou sk;
  CRepPointSekou sn;
  sn.AddChild(Child(3, 1.0, 10, 1.4));
  sn.AddChild(Child(3, 1.2, 20, 1.25));
  sn.SetTypicalPoint(&sk);
  EXPECT_EQ(sn.GetFsAfter(0), 1.25);
  EXPECT_EQ(sn.GetFsMin(&sk), 1.25);
  sk.m_nShowMode = 2;
  sn.SetTypicalPoint(&sk);
  EXPECT_EQ(sn.GetPr(0), 20);
}

TEST(RepPointTest, RemoveAllLeavesNoDanglingSurface) {
  CRepKey key;
  CRepPoint node;
  node.AddChild(Child(0, 1.3, 50));
  node.SetTypicalPoint(&key);
  ASSERT_NE(node.GetSlide(), nullptr);
  node.RemoveAll();
  EXPECT_EQ(node.GetChildSize(), 0);
  EXPECT_EQ(node.GetSlide(), nullptr);
  // An owned surface is not touched by RemoveAll.
  CSpSuberiWork* own = Surface(0, 0, 1, 1);
  node.SetSlide(own);
  node.RemoveAll();
  EXPECT_EQ(node.GetSlide(), own);
}

TEST(RepPointTest, CopyDataIsDeepAndIndependent) {
  CRepKeyHokyo key;
  auto src = std::make_unique<CRepPointHokyo>();
  src->AddChild(Child(2, 1.3, 50, 1.5));
  src->AddChild(Child(2, 1.1, 60, 1.2));
  src->GetChild(1)->m_nABC = 0;
  src->SetTypicalPoint(&key);
  src->m_nSerial = 4;

  CRepPointHokyo copy;
  copy.CopyData(src.get());
  ASSERT_EQ(copy.GetChildSize(), 2);
  EXPECT_EQ(copy.GetFsAfter(0), 1.2);
  EXPECT_EQ(copy.GetSerial(), 4);
  EXPECT_NE(copy.GetChild(1), src->GetChild(1));
  EXPECT_NE(copy.GetChild(1)->GetSlide(), src->GetChild(1)->GetSlide());
  // The node borrows its own copy of the typical child's surface.
  EXPECT_EQ(copy.GetSlide(), copy.GetChild(1)->GetSlide());
  EXPECT_EQ(dynamic_cast<CRepPointHokyo*>(copy.GetChild(1))->GetFsAfter(0), 1.2);
  src.reset();
  ASSERT_NE(copy.GetSlide(), nullptr);
  EXPECT_EQ(copy.GetSlide()->GetSize(), 2);  // still readable (sanitizer run)

  // A leaf copies its surface.
  CRepPoint leafSrc;
  leafSrc.SetSlide(Surface(0, 0, 3, 1));
  CRepPoint leaf;
  leaf.CopyData(&leafSrc);
  EXPECT_TRUE(leaf.IsSlideOwned());
  EXPECT_NE(leaf.GetSlide(), leafSrc.GetSlide());
  EXPECT_EQ(leaf.GetSlide()->GetAt(1)->x, 3.0);
}

// A kind-2 point without children or surface at version 1204, by hand.
Bytes Kind2Bytes() {
  const Bytes nv = testutil::kNoValue;
  return Cat({D(1.5), D(10), D(11), D(12), D(13), D(14),                  // case 0: FsAfter Sr Sh Ss Tau Td
              D(1.4), nv, nv, nv, nv, nv,                                 // case 1
              Int(0), D(33.0),                                            // judgement, To
              Int(7), Int(1), D(2.0), D(3.0), D(6.0), D(4.0),             // serial, mark, x, y, radius, depth
              D(100), D(80), D(1.25), D(5), nv, nv, nv, nv,               // S T Fs Pr per case
              Int(0), Int(0),                                             // no children, no surface
              D(1), D(2), D(3), D(4), D(5), D(6), D(30), D(40)});         // line record
}

TEST(RepPointTest, LayoutByteExactAndLineRecordByVersion) {
  CRepPointHokyo p;
  p.m_FsAfter[0] = 1.5;
  p.m_Sr[0] = 10;
  p.m_Sh[0] = 11;
  p.m_Ss[0] = 12;
  p.m_Tau[0] = 13;
  p.m_Td[0] = 14;
  p.m_FsAfter[1] = 1.4;
  p.m_nHanJudge = 0;
  p.m_To = 33.0;
  p.m_nSerial = 7;
  p.m_nABC = 1;
  p.SetPoint(CDPoint(2.0, 3.0));
  p.m_radius = 6.0;
  p.m_depth = 4.0;
  p.m_S[0] = 100;
  p.m_T[0] = 80;
  p.m_Fs[0] = 1.25;
  p.m_Pr[0] = 5;
  p.m_lineInfo.m_pt1 = CDPoint(1, 2);
  p.m_lineInfo.m_pt2 = CDPoint(3, 4);
  p.m_lineInfo.m_pt3 = CDPoint(5, 6);
  p.m_lineInfo.m_angle1 = 30;
  p.m_lineInfo.m_angle2 = 40;
  const std::string bytes = Str(Kind2Bytes());
  EXPECT_EQ(ToHex(StoreAt(p, 1204)), ToHex(bytes));
  // Before 1204 the line record is neither written nor read.
  EXPECT_EQ(ToHex(StoreAt(p, 1203)), ToHex(bytes.substr(0, bytes.size() - 64)));

  CRepPointHokyo back;
  LoadAt(back, bytes, 1204);
  EXPECT_EQ(ToHex(StoreAt(back, 1204)), ToHex(bytes));
  CRepPointHokyo old;
  old.m_lineInfo.m_angle1 = 9.0;
  LoadAt(old, bytes.substr(0, bytes.size() - 64), 1203);
  EXPECT_EQ(old.m_lineInfo.m_angle1, 9.0);
  EXPECT_EQ(old.GetTo(), 33.0);
}

TEST(RepPointTest, ChildrenAndSurfaceRoundTrip) {
  CRepPointGyaku node;
  auto* c0 = static_cast<CRepPointGyaku*>(Child(1, 1.2, 5));
  c0->m_C0 = 8.0;
  c0->m_Spare = 3.0;
  node.AddChild(c0);
  node.AddChild(Child(1, 1.1, 6));
  const std::string bytes = StoreAt(node, 1209);
  // The node starts with its eleven values, then serial and mark.
  EXPECT_EQ(ToHex(bytes.substr(88 + 8 + 96, 4)), ToHex(Str(Int(2)))) << "child count after the base values";
  CRepPointGyaku back;
  back.AddChild(Child(1, 9, 9));
  LoadAt(back, bytes, 1209);
  ASSERT_EQ(back.GetChildSize(), 2);
  auto* b0 = dynamic_cast<CRepPointGyaku*>(back.GetChild(0));
  ASSERT_NE(b0, nullptr);
  EXPECT_EQ(b0->GetC0(), 8.0);
  EXPECT_EQ(b0->m_Spare, 3.0);
  ASSERT_NE(b0->GetSlide(), nullptr);
  EXPECT_EQ(b0->GetSlide()->GetAt(1)->y, 1.2);
  EXPECT_EQ(StoreAt(back, 1209), bytes);
}

// A mass whose driving sum ΣT is not positive does not slide: it has no
// safety factor. Files written before that rule hold the ratio anyway (a
// circle of ΣS 354.24, ΣT -0.11 was listed with Fs |354.24 / -0.11| =
// 3220.364); reading drops it with the Pr, after reinforcement too, and
// keeps the values of a mass that slides. Such a circle is never the
// least Fs of its centre.
TEST(RepPointTest, MassThatDoesNotSlideHasNoSafetyFactor) {
  CRepPointSekou node;
  auto* standing = static_cast<CRepPointHokyo*>(Child(3, 3220.364, 12.0, 3300.0));
  standing->m_S[0] = 354.24;
  standing->m_T[0] = -0.11;
  auto* level = static_cast<CRepPointHokyo*>(Child(3, 1.5, 4.0, 1.6));
  level->m_T[0] = 0.0;
  node.AddChild(standing);
  node.AddChild(level);
  node.AddChild(Child(3, 1.205, 30.0, 1.4));  // ΣT 10: slides
  const std::string bytes = StoreAt(node, 1209);
  CRepPointSekou back;
  LoadAt(back, bytes, 1209);
  ASSERT_EQ(back.GetChildSize(), 3);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    auto* b = static_cast<CRepPointHokyo*>(back.GetChild(i));
    EXPECT_EQ(b->GetFs(0), NO_VALUE);
    EXPECT_EQ(b->GetPr(0), NO_VALUE);
    EXPECT_EQ(b->GetFsAfter(0), NO_VALUE);
  }
  EXPECT_EQ(back.GetChild(0)->m_S[0], 354.24);  // the sums stay as computed
  EXPECT_EQ(back.GetChild(0)->m_T[0], -0.11);
  auto* slides = static_cast<CRepPointHokyo*>(back.GetChild(2));
  EXPECT_EQ(slides->GetFs(0), 1.205);
  EXPECT_EQ(slides->GetPr(0), 30.0);
  EXPECT_EQ(slides->GetFsAfter(0), 1.4);

  // The typical point of a centre is its least Fs that exists, not a
  // circle without one (which, the no-value mark being below every number,
  // stood as the least).
  CRepKey key;
  CRepPoint centre;
  centre.AddChild(Child(0, 1.3, 50));
  CRepPoint* none = Child(0, NO_VALUE, NO_VALUE);
  none->m_T[0] = -0.11;
  centre.AddChild(none);
  centre.SetTypicalPoint(&key);
  EXPECT_EQ(centre.GetFs(0), 1.3);
}

TEST(RepPointTest, LayoutBeforeVersion700) {
  const Bytes nv = testutil::kNoValue;
  // Version 420: Fs, slot, Pr, T, S, slot, two slots (from 411), slot per
  // case; the judgement (from 351) and To (from 364); then no children and a
  // surface flag of 0.
  const std::string bytes = Str(Cat({Int(3), Int(-1), D(1), D(2), D(5), D(1.5),          //
                                     D(1.1), D(1.3), D(20), D(30), D(40), D(7), D(8), D(9), D(10),   // case 0
                                     D(0.9), D(1.2), nv, D(31), D(41), D(6), nv, nv, D(11),        // case 1
                                     Int(1), D(44), Int(0), Int(0)}));
  CRepPointHokyo h;
  LoadAt(h, bytes, 420);
  EXPECT_EQ(h.GetSerial(), 3);
  EXPECT_EQ(h.GetRadius(), 5.0);
  EXPECT_EQ(h.GetFs(0), 1.1);
  EXPECT_EQ(h.GetPr(0), 20.0);
  EXPECT_EQ(h.GetT(0), 30.0);
  EXPECT_EQ(h.GetS(0), 40.0);
  EXPECT_EQ(h.GetFsAfter(0), 1.3);
  EXPECT_EQ(h.GetSr(0), 7.0);
  EXPECT_EQ(h.GetSh(0), 8.0);
  EXPECT_EQ(h.GetSs(0), 9.0);
  EXPECT_EQ(h.GetTau(0), 10.0);
  EXPECT_EQ(h.GetTau(1), 11.0);
  EXPECT_EQ(h.GetS(1), 41.0);
  EXPECT_EQ(h.GetHanJudge(), 1);
  EXPECT_EQ(h.GetTo(), 44.0);
  EXPECT_EQ(h.GetTd(0), NO_VALUE);
  EXPECT_EQ(h.GetSlide(), nullptr);

  // The same bytes in a plain point drop the slots.
  CRepPoint p;
  LoadAt(p, bytes, 420);
  EXPECT_EQ(p.GetS(1), 41.0);

  // Version 300: no Sh/Ss slots, no judgement, no To.
  const std::string early = Str(Cat({Int(0), Int(2), D(1), D(2), D(5), D(1.5),  //
                                     D(1.1), D(1.3), D(20), D(30), D(40), D(7), D(10),
                                     D(0.9), D(1.2), D(21), D(31), D(41), D(6), D(11), Int(0), Int(0)}));
  CRepPointSekou s;
  LoadAt(s, early, 300);
  EXPECT_EQ(s.GetABC(), 2);
  EXPECT_EQ(s.GetTau(0), 10.0);
  EXPECT_EQ(s.GetSh(0), NO_VALUE);
  EXPECT_EQ(s.GetHanJudge(), -1);
  EXPECT_EQ(s.GetTo(), NO_VALUE);
  EXPECT_EQ(s.GetPr(1), 21.0);
}

TEST(RepPointTest, ShortOrHostileStreamsChangeNothing) {
  CRepPoint node;
  node.AddChild(Child(0, 1.2, 5));
  node.AddChild(Child(0, 1.1, 6));
  const std::string bytes = StoreAt(node, 1209);
  for (size_t n = 0; n < bytes.size(); n += 5) {
    CRepPoint kept;
    kept.m_nSerial = 9;
    kept.AddChild(Child(0, 2.0, 1));
    CMemFile f(bytes.substr(0, n));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar, 1209), CArchiveException) << n;
    EXPECT_EQ(kept.GetSerial(), 9);
    ASSERT_EQ(kept.GetChildSize(), 1);
    EXPECT_EQ(kept.GetChild(0)->GetFs(0), 2.0);
  }
  // A child count far beyond the stream is refused before anything is made.
  Bytes head = Cat({Int(0), Int(-1)});
  for (int i = 0; i < 12; ++i) head = Cat({head, testutil::kNoValue});
  {
    CRepPoint p;
    CMemFile f(Str(Cat({head, Int(0x7FFFFFFF)})));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(p.Serialize(ar, 1209), CArchiveException);
  }
  {  // Negative child count.
    CRepPoint p;
    CMemFile f(Str(Cat({head, Int(-3)})));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(p.Serialize(ar, 1209), CArchiveException);
  }
  {  // Children nested without end are refused, not recursed into.
    Bytes chain;
    for (int i = 0; i < 40; ++i) chain = Cat({chain, head, Int(1)});
    chain = Cat({chain, Bytes(200, 0)});
    CRepPoint p;
    CMemFile f(Str(chain));
    CArchive ar(&f, CArchive::load);
    EXPECT_THROW(p.Serialize(ar, 1100), CArchiveException);
  }
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
