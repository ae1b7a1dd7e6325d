// The design case: construction, clearing, deep copy, shape access,
// registered slip surfaces, patterns and snapping.
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stages/kikaku_hani.h"
#include "tests/support/section_test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

// A case with its basic shapes, as the case array makes them.
std::unique_ptr<CCase> BasicCase() {
  // The tests index GetShape(kind, 0) right after this call, so the basic shapes have to exist
  // before the case is handed out.
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  return c;
}

// Replaces the vertices instead of appending, so one shape can be given a second outline, as
// SlopeDirection does with its planned ground. The shape must exist, since it is used without a
// null check.
void SetPoints(CShape* s, std::initializer_list<section_test::XY> pts) {
  s->DeleteAll();
  for (const auto& p : pts) s->Add(p.x, p.y);
}

// Returns a raw pointer that somebody has to take over. Most callers pass it straight to a setter
// of the case, which then owns it; a caller whose slip gets refused must hold it itself.
CSpSuberi* Slip(std::initializer_list<section_test::XY> pts) {
  auto* s = new CSpSuberi;
  for (const auto& p : pts) s->Add(p.x, p.y);
  return s;
}

TEST(CaseTest, FreshCaseDefaults) {
  CCase c;
  EXPECT_EQ(c.GetCurShapeKind(), 1);
  EXPECT_EQ(c.GetCurPointId1(), 0);
  EXPECT_EQ(c.GetCurPointId2(), -1);
  EXPECT_EQ(c.IsActive(), 0);
  EXPECT_EQ(c.GetKohoType(), 0);
  EXPECT_EQ(c.GetCadTitle(), CString("標準断面図"));
  EXPECT_EQ(c.GetAreaLeft(), 0);
  EXPECT_EQ(c.GetAreaRight(), 30);
  EXPECT_EQ(c.GetAreaTop(), 30);
  EXPECT_EQ(c.GetAreaBottom(), 0);
  EXPECT_EQ(c.GetGridPitchX(), 10);
  EXPECT_EQ(c.GetLabelPitchY(), 10);
  EXPECT_EQ(c.GetGridStyle(), 1);
  EXPECT_EQ(c.IsAutoRange(), 1);
  EXPECT_EQ(c.GetAutoRangeMargin(), 10);
  EXPECT_EQ(c.GetDrawKaju(), -1);
  EXPECT_EQ(c.GetTypeFixGround(), 0);
  EXPECT_EQ(c.GetDistFixGround(), 1.0);
  EXPECT_EQ(c.GetCurStage(), 0);  // no stage attached
  // Each engine points back to the case that holds it, so the address has to be that of this very
  // object.
  EXPECT_EQ(c.GetStg1EnginePtr()->GetCasePtr(), &c);
  EXPECT_EQ(c.GetStg2EnginePtr()->GetCasePtr(), &c);
  EXPECT_EQ(c.GetStg4EnginePtr()->GetCasePtr(), &c);
  // With no pattern set the getter gives null and the size query gives -1, not 0.
  EXPECT_EQ(c.GetHkPattern(3), nullptr);
  EXPECT_EQ(c.GetHkPatternSize(3), -1);

  int stage = 3;
  c.AttachCurStage(&stage);
  EXPECT_EQ(c.GetCurStage(), 3);
  c.SetQuake(1);
  EXPECT_EQ(c.IsQuake(0), 1);  // the argument is ignored
}

// The setup covers three fates under ClearData: the name falls back to the default name, the slips
// and the pattern are dropped, and the grid style survives.
TEST(CaseTest, ClearDataGivesTheBasicShapesAndTheDefaultName) {
  CCase c;
  c.SetDefName("No.4");
  c.SetName("切土A");
  c.SetGridStyle(2);
  c.SetSuberiST3(3, Slip({{0, 0}, {5, 5}}));
  c.SetSuberiRep(Slip({{0, 0}, {5, 5}}));
  c.SetHkPattern(new CHokyoPattern, true);
  c.ClearData();

  for (int k = 0; k < CCase::SHAPE_KINDS; ++k) {
    // An ASSERT, because the next lines dereference shape 0 of the kind and would crash if it were
    // missing.
    ASSERT_EQ(c.GetShapeCount(k), 1) << "kind " << k;
    EXPECT_EQ(c.GetShape(k, 0)->GetSize(), 0) << "kind " << k;
    // Both grounds answer kind 1.
    EXPECT_EQ(c.GetShape(k, 0)->WhatKind(), k == 0 ? 1 : k) << "kind " << k;
  }
  ASSERT_EQ(c.GetSketchArray()->GetSize(), 1);
  EXPECT_STREQ(c.GetSketchArray()->GetAt(0)->GetName(), "No.1");
  EXPECT_STREQ(c.GetShape(2, 0)->GetName(), "No.1");
  EXPECT_EQ(static_cast<CSpKiretu*>(c.GetShape(6, 0))->m_bUse, 0);  // the new crack is off
  EXPECT_EQ(c.GetName(), CString("No.4"));
  EXPECT_EQ(c.GetGridStyle(), 2);  // only the constructor sets it
  EXPECT_EQ(c.GetSuberiST3(3), nullptr);
  EXPECT_EQ(c.GetSuberiRep(), nullptr);
  EXPECT_EQ(c.GetHkPattern(3), nullptr);
}

TEST(CaseTest, ClearLcAndEmptyAllResult) {
  auto c = BasicCase();
  SetPoints(c->GetShape(5, 0), {{1, 1}, {2, 1}});
  c->ClearLc(1);  // loads kept
  EXPECT_EQ(c->GetShape(5, 0)->GetSize(), 2);
  // With 0 the two load points go, yet kind 5 does not end up without shapes: one load with no
  // points remains, so index 0 stays valid.
  c->ClearLc(0);
  ASSERT_EQ(c->GetShapeCount(5), 1);
  EXPECT_EQ(c->GetShape(5, 0)->GetSize(), 0);
  EXPECT_STREQ(c->GetSketchArray()->GetAt(0)->GetName(), "No.1");

  c->SetHkPattern(new CHokyoPattern, true);
  c->SetSuberiST3(4, Slip({{0, 0}, {1, 1}}));
  c->EmptyAllResult(3);  // stage 3 on: the pattern stays
  EXPECT_NE(c->GetHkPattern(3), nullptr);
  EXPECT_EQ(c->GetSuberiST3(4), nullptr);
  // Starting one stage earlier takes the pattern too. With 3 the stage-3 slip of type 4 went and
  // the pattern survived; with 2 the pattern goes as well.
  c->EmptyAllResult(2);
  EXPECT_EQ(c->GetHkPattern(3), nullptr);
}

// Works in three steps: fill the source with values that differ from the defaults, copy it over a
// case that has a title and default name of its own, then change the copy and check that the
// source did not move.
TEST(CaseTest, CopyIsDeepAndLeavesOutWhatIsNotCaseData) {
  auto src = BasicCase();
  src->SetName("元");
  src->SetCadTitle("元の図");
  src->SetKohoType(6);
  src->SetComment(9, "最後");
  src->SetArea(-5, 40, 25, -10);
  SetPoints(src->GetShape(1, 0), {{0, 10}, {10, 10}, {20, 0}});
  src->SetSuberiST3(5, Slip({{1, 1}, {2, 3}}));
  src->SetSuberiRep(Slip({{0, 0}, {1, 1}}));
  src->SetKh(0.15);
  src->SetRegFs(1.23, 1, 2);
  src->GetStg2EnginePtr()->SetMyu(0.7);
  // Adds one entry to the stage-2 engine's list. It reaches the copy as a list of size 1 and is
  // renamed there further down, which would show in the source if the two shared the entry.
  src->GetStg2EnginePtr()->AddMatName("ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D19", "D25");
  src->GetHanManager()->m_Jouken.m_dMyu = 0.8;
  auto* pattern = new CHokyoPattern;
  pattern->SetSuiheiKankaku(1.5);
  src->SetHkPattern(pattern, true);

  auto dst = BasicCase();
  // Must come before ClearData, which turns the default name into the current name. The copy then
  // has to overwrite the name "No.2" while the default name "No.2" stays.
  dst->SetDefName("No.2");
  dst->ClearData();
  dst->SetCadTitle("先の図");
  *dst = *src;

  EXPECT_EQ(dst->GetName(), CString("元"));
  EXPECT_EQ(dst->GetCadTitle(), CString("先の図"));  // not copied
  EXPECT_EQ(dst->GetDefName(), CString("No.2"));
  EXPECT_EQ(dst->GetSuberiRep(), nullptr);  // the representative surface stays
  EXPECT_EQ(dst->GetKohoType(), 6);
  EXPECT_EQ(dst->GetComment(9), CString("最後"));
  EXPECT_EQ(dst->GetAreaLeft(), -5);
  EXPECT_EQ(dst->GetKh(), 0.15);
  EXPECT_EQ(dst->GetRegFs(1, 2), 1.23);
  EXPECT_EQ(dst->GetHanManager()->m_Jouken.m_dMyu, 0.8);
  EXPECT_EQ(dst->GetStg2EnginePtr()->GetMyu(true), 0.7);
  ASSERT_EQ(dst->GetStg2EnginePtr()->GetKikakuHaniSize(), 1);
  ASSERT_NE(dst->GetHkPattern(3), nullptr);
  EXPECT_EQ(dst->GetHkPattern(3)->GetSuiheiKankaku(), 1.5);
  // The copied pattern has to point to the case that now holds it. A pointer carried over from the
  // source would make it work with the wrong case and dangle once the source is gone.
  EXPECT_EQ(dst->GetHkPattern(3)->GetCasePtr(), dst.get());

  // Changing the copy leaves the original alone.
  dst->GetShape(1, 0)->GetAt(0)->y = 99;
  dst->GetSuberiST3(5)->GetAt(0)->x = 77;
  dst->GetHkPattern(3)->SetSuiheiKankaku(9);
  dst->SetKh(0.3);
  dst->GetHanManager()->m_Jouken.m_dMyu = 0.1;
  // Renames the material in the copy's entry only; the source must still report the one it was
  // given through AddMatName.
  dst->GetStg2EnginePtr()->GetKikakuHani(0)->SetSyuZai("異形棒鋼", "異形棒鋼（SD345）");
  EXPECT_EQ(src->GetShape(1, 0)->GetAt(0)->y, 10);
  EXPECT_EQ(src->GetSuberiST3(5)->GetAt(0)->x, 1);
  EXPECT_EQ(src->GetHkPattern(3)->GetSuiheiKankaku(), 1.5);
  EXPECT_EQ(src->GetKh(), 0.15);
  EXPECT_EQ(src->GetHanManager()->m_Jouken.m_dMyu, 0.8);
  EXPECT_EQ(src->GetStg2EnginePtr()->GetKikakuHani(0)->GetSyubetu(), CString("ネジ節棒鋼"));
  // Compares addresses, so a shared shape is caught even if its values happen to agree.
  EXPECT_NE(dst->GetShape(1, 0), src->GetShape(1, 0));

  // From nothing, nothing changes.
  dst->Copy(nullptr);
  EXPECT_EQ(dst->GetName(), CString("元"));
}

// Stage-3 slips are overwritten only where the source has one. Here the source has none for type
// 3, so the target's slip, whose first x is 4, survives; in the test above type 5 was set in the
// source and did arrive.
TEST(CaseTest, CopyKeepsStageThreeSurfacesTheSourceLacks) {
  auto src = BasicCase();
  auto dst = BasicCase();
  dst->SetSuberiST3(3, Slip({{4, 4}, {5, 5}}));
  dst->Copy(src.get());
  ASSERT_NE(dst->GetSuberiST3(3), nullptr);
  EXPECT_EQ(dst->GetSuberiST3(3)->GetAt(0)->x, 4);
}

TEST(CaseTest, ShapeAccessByKind) {
  auto c = BasicCase();
  // Kinds 7 and 8 take no shapes by name, and -1 stands in for the index of the new shape. Kind 7
  // is filled through the planned ground instead, as shown at the end of this test.
  EXPECT_EQ(c->AddShape(7, "x"), -1);
  EXPECT_EQ(c->AddShape(8, "x"), -1);
  EXPECT_EQ(c->GetShape(7, 0), nullptr);  // no stratum polygons yet
  EXPECT_EQ(c->GetSpArray(7), nullptr);
  EXPECT_EQ(c->GetSpArray(42), nullptr);
  // Kind 1 holds a single shape, so index 1 is refused. The unknown kind 99 still answers true, so
  // a true result does not promise that GetSpArray finds an array for that kind.
  EXPECT_FALSE(c->IsValidShapeID(1, 1));
  EXPECT_TRUE(c->IsValidShapeID(99, 0));

  // The empty active shape is reused and renamed.
  EXPECT_EQ(c->AddShape(2, "砂層"), 0);
  EXPECT_EQ(c->GetShapeCount(2), 1);
  EXPECT_STREQ(c->GetShape(2, 0)->GetName(), "砂層");
  // With points in it the active shape no longer counts as empty, so the next AddShape appends at
  // index 1 instead of reusing index 0.
  SetPoints(c->GetShape(2, 0), {{0, 5}, {10, 5}});
  // Moved off its default so that the reset to 0 and -1 by AddShape can be seen.
  c->SetCurPointId1(3);
  EXPECT_EQ(c->AddShape(2, "粘土層"), 1);
  EXPECT_EQ(c->GetShapeCount(2), 2);
  EXPECT_EQ(c->GetActiveShape(2), c->GetShape(2, 1));
  EXPECT_EQ(c->GetCurPointId1(), 0);
  EXPECT_EQ(c->GetCurPointId2(), -1);

  // This list refers to shapes that still belong to the case, so it must not free them when it
  // goes out of scope.
  CShapeArray out(0);
  out.Add(c->GetShape(0, 0));
  c->GetSpArray(6)->DeleteAll();
  EXPECT_EQ(c->GetShapeList(6, &out), 0);  // empty kind: out untouched
  EXPECT_EQ(out.GetSize(), 1);
  // A kind with shapes replaces the old content. Had the two lines been appended after the ground
  // already in the list, index 1 would hold the first line and not the second.
  EXPECT_EQ(c->GetShapeList(2, &out), 2);
  EXPECT_EQ(out.GetAt(1), c->GetShape(2, 1));

  // The stratum polygons are those of the first planned ground.
  auto* ground = static_cast<CSpTikei*>(c->GetShape(1, 0));
  // The ground takes this array over. The case keeps none of its own for kind 7, so the access
  // paths below must all give this same pointer and not a copy.
  auto* polys = new CShapeArray;
  polys->Add(CShape::CreateNewElement(7));
  ground->SetPolyArray(polys);
  EXPECT_EQ(c->GetSpArray(7), polys);
  EXPECT_EQ(c->GetShape(7, 0), polys->GetAt(0));
  EXPECT_EQ(c->GetTisoPolyArray(), polys);
  EXPECT_EQ(c->GetBaseTiso(), polys);
  EXPECT_EQ(c->GetTisoPropCount(), 1);
  EXPECT_TRUE(c->IsTisoNinsiki());
}

TEST(CaseTest, LoadsBySelector) {
  auto c = BasicCase();
  CShapeArray* loads = c->GetSpArray(5);
  // Removes the empty load of the basic set, so that the indices in the expected lists match the
  // rows of the flag table.
  loads->DeleteAll();
  // One row per load, holding its three m_bCase flags: loads 0 to 2 have a single flag each, load
  // 3 has them all.
  const int flags[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  for (const auto& f : flags) {
    auto* load = new CSpKaju;
    for (int i = 0; i < 3; ++i) load->m_bCase[i] = f[i];
    loads->Add(load);
  }
  // Selector -1 takes all loads, 0, 1 and 3 test the first, second and third flag, and 2 accepts
  // either of the first two. So 2 gives loads 0, 1 and 3 and leaves out load 2, whose flags are 0,
  // 0, 1. Selector 4 matches nothing.
  struct Case {
    int selector;
    std::vector<int> expected;
  } cases[] = {{-1, {0, 1, 2, 3}}, {0, {0, 3}}, {1, {1, 3}}, {2, {0, 1, 3}}, {3, {2, 3}}, {4, {}}};
  for (const Case& k : cases) {
    CShapeArray out(0);
    c->GetKajuShapeArray(out, k.selector);
    ASSERT_EQ(out.GetSize(), static_cast<int>(k.expected.size())) << "selector " << k.selector;
    for (size_t i = 0; i < k.expected.size(); ++i)
      EXPECT_EQ(out.GetAt(static_cast<int>(i)), loads->GetAt(k.expected[i])) << "selector " << k.selector;
  }
}

TEST(CaseTest, SlipSurfaceTypes) {
  auto c = BasicCase();
  CSpSuberi* own = static_cast<CSpSuberi*>(c->GetShape(3, 0));
  c->SetRepeatCase(0);
  // Outside the repeated search every stage-1 type is the case's own slip.
  EXPECT_EQ(c->GetSuberi(0), own);
  EXPECT_EQ(c->GetSuberi(2), own);
  // The case refuses this slip and so does not take it over; the unique_ptr frees it. The null
  // from the stage-1 engine shows that nothing was stored.
  std::unique_ptr<CSpSuberi> ignored(Slip({{0, 0}, {1, 1}}));
  c->SetSuberiST1(1, ignored.get(), true);  // ignored outside the search mode
  EXPECT_EQ(c->GetStg1EnginePtr()->GetEnkoABC(1), nullptr);

  c->SetRepeatCase(1);
  CSpSuberi* b = Slip({{0, 0}, {1, 1}});
  // In the search mode the stage-1 types have entries of their own: type 1 gives what was stored,
  // while type 0, never set, gives null and no longer the case's own slip.
  c->SetSuberi(1, b);
  EXPECT_EQ(c->GetSuberi(1), b);
  EXPECT_EQ(c->GetSuberi(0), nullptr);

  CSpSuberi* s4 = Slip({{0, 0}, {2, 2}});
  c->SetSuberi(4, s4);
  EXPECT_EQ(c->GetSuberiST3(4), s4);
  EXPECT_EQ(c->GetSuberiST3(9), c->GetSuberiST3(3));  // any other type: entry 0
  // Type 9 falls into entry 0, the same one that type 3 reads, which is why GetSuberi(3) finds a
  // slip without being set directly.
  c->SetSuberiST3(9, Slip({{0, 0}, {3, 3}}));
  EXPECT_NE(c->GetSuberi(3), nullptr);

  CSpSuberi* rep = Slip({{0, 0}, {4, 4}});
  c->SetSuberi(6, rep);
  EXPECT_EQ(c->GetActiveShape(3), rep);  // kind 3 with a representative surface
  c->SetCurShapeKind(3);
  EXPECT_NE(c->GetActiveShape(-1), rep);  // -1 never yields it
  c->SetSuberiRep(Slip({{0, 0}, {5, 5}}));  // the previous one is deleted (ASan)

  // No depth outside stage 3 and the repeated search.
  c->SetRepeatCase(0);
  EXPECT_EQ(c->GetDep(0), NO_VALUE);
  c->SetRepeatCase(1);
  // The search is on now, but no stage is attached, so the current stage is 0 and the stage-3 type
  // 5 still has no depth.
  EXPECT_EQ(c->GetDep(5), NO_VALUE);
}

TEST(CaseTest, SnappingFindsTheNearestVertexByKindOrder) {
  auto c = BasicCase();
  CDPoint at(5, 5);
  double d = 0;
  // All shapes are still empty, so the point is invalid and the distance, passed in as 0, comes
  // back as 9e32. The incoming distance is no search limit.
  CDPoint none = c->FindNearPoint(&at, d, -1);
  EXPECT_FALSE(none.IsValidPoint());
  EXPECT_EQ(d, 9e32);

  // Two vertices at the same distance: the lower kind wins.
  SetPoints(c->GetShape(2, 0), {{5, 8}, {9, 9}});  // stratum line, 3 away
  // (5, 8) and (5, 2) both lie 3 from (5, 5). Kind 1 wins only if a later kind must be strictly
  // nearer to replace it.
  SetPoints(c->GetShape(1, 0), {{5, 2}, {20, 2}});  // planned ground, 3 away
  CDPoint p = c->FindNearPoint(&at, d, -1);
  EXPECT_EQ(p.y, 2);
  EXPECT_DOUBLE_EQ(d, 3);
  // A filter keeps only the shapes of that index.
  EXPECT_FALSE(c->FindNearPoint(&at, d, 1).IsValidPoint());

  // On the segments: the ground's line lies 3 below, the stratum line's 3
  // above; the earlier kind stays.
  CDPoint q = c->GetOnlineNear(&at, d, -1);
  EXPECT_DOUBLE_EQ(d, 3);
  EXPECT_EQ(q.y, 2);

  // Starts at a value the search does not return here, so the 0 written by the call shows. The
  // case has no pattern, so the result is the vertex found before.
  int kind = -7;
  CDPoint r = c->FindNearPointWithHokyoPattern(&at, d, kind, 3, -1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(r.y, 2);
}

TEST(CaseTest, SlopeDirection) {
  auto c = BasicCase();
  SetPoints(c->GetShape(1, 0), {{0, 0}, {10, 0}, {20, 10}});  // rises to the right
  struct Case {
    int setting;
    bool expected;
  } cases[] = {{0, true}, {1, true}, {2, false}, {5, false}};
  for (const Case& k : cases) {
    c->SetSlopeUp(k.setting);
    EXPECT_EQ(c->IsRightUpper(), k.expected) << "setting " << k.setting;
  }
  // Setting 0 reads the ground: heights from 0 to 10 gave true, from 10 to 0 give false. Settings
  // 2 and 5 gave false even on the rising ground above.
  SetPoints(c->GetShape(1, 0), {{0, 10}, {10, 10}, {20, 0}});
  c->SetSlopeUp(0);
  EXPECT_FALSE(c->IsRightUpper());
}

}  // namespace

}  // namespace TALUSK_UNITY_ID
