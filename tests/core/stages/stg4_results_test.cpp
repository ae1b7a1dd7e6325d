// The results of the stage-4 engine: step queries, the result text of the
// stage-4 dialogs, copying the step meshes between engines and cases, the
// slip surface of minimum Fs over the result meshes, and the stage-4 figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/recording_dc.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/support/view_fixture.h"

using stg4_test::CutCase;
using stg4_test::SekouMesh;
using stg4_test::SekouNode;
using stg4_test::SetPoints;
using stg4_test::StartOf;
using stg4_test::Step;
using Kind = DrawOp::Kind;

namespace {

CStg4DanInfo* Row(double level, double minFs, int members) {
  CStg4DanInfo* s = Step(level);
  s->MinFs = minFs;
  s->HkCount = members;
  return s;
}

// A case whose stage-2 arrangement has the given number of member rows.
std::unique_ptr<CCase> CaseWithMembers(int members) {
  auto c = std::make_unique<CCase>();
  c->CreateBasicShapeSet();
  auto* pattern = new CHokyoPattern;
  for (int i = 0; i < members; ++i) pattern->Add(new CHokyozai);
  c->SetHkPattern(pattern, true);
  return c;
}

// An extension search of kind 1 with its own result mesh.
CArcSetRadius* Extension(CRepMesh* mesh) {
  CArcSetRadius* child = CRepEngine::CreateArcSet(1, nullptr);
  child->m_dRadStart = 3.5;
  child->SetResultMesh(mesh);
  return child;
}

}  // namespace

TEST(Stg4ResultsTest, StepQueries) {
  CStg4Engine e;
  // Result meshes: the first step decides.
  EXPECT_EQ(e.IsRepResultEmpty(0), 1);
  e.AddDanInfo(0, Row(9, 1.5, 0));
  e.AddDanInfo(0, Row(8, 1.8, 1));
  e.GetDanInfo(1, 0)->ResultMesh = new CRepMesh;
  EXPECT_EQ(e.IsRepResultEmpty(0), 1);
  e.GetDanInfo(0, 0)->ResultMesh = new CRepMesh;
  EXPECT_EQ(e.IsRepResultEmpty(0), 0);
  EXPECT_EQ(e.IsRepResultEmpty(-1), 0);  // the current mode is 0
  EXPECT_EQ(e.IsRepResultEmpty(1), 1);

  // Slip copies, in the current list.
  EXPECT_EQ(e.IsDataResultEmpty(-1), 1);
  e.GetDanInfo(1, 0)->MinSlip = stg4_test::Surface(1);
  EXPECT_EQ(e.IsDataResultEmpty(-1), 0);
  EXPECT_EQ(e.IsDataResultEmpty(0), 1);
  EXPECT_EQ(e.IsDataResultEmpty(1), 0);
  EXPECT_EQ(e.IsDataResultEmpty(2), 1);
  e.SetCurSyousa(3);
  EXPECT_EQ(e.IsDataResultEmpty(-1), 1);
  EXPECT_EQ(e.IsDataResultEmpty(1), 1);

  // Minimum Fs: hidden steps take no part; a step without a minimum makes
  // the minimum the no-value double; another mode argument is the current.
  e.AddDanInfo(3, Row(9, 1.5, 0));
  e.AddDanInfo(3, Row(8, 1.8, 0));
  e.AddDanInfo(3, Row(7, 1.6, 0));
  e.GetDanInfo(0, 3)->Hide = 1;
  EXPECT_EQ(e.GetMinFs(3), 1.6);
  EXPECT_EQ(e.GetMinFs(7), 1.6);
  EXPECT_EQ(e.GetMinFs(0), 1.5);
  for (int i = 0; i < 3; ++i) e.GetDanInfo(i, 3)->Hide = 1;
  EXPECT_EQ(e.GetMinFs(3), 9e32);
  EXPECT_EQ(e.GetMinFs(2), 9e32);  // empty list
  e.GetDanInfo(2, 3)->Hide = 0;
  e.GetDanInfo(2, 3)->MinFs = NO_VALUE;
  EXPECT_EQ(e.GetMinFs(3), NO_VALUE);
}

TEST(Stg4ResultsTest, ShownStepNumberAndExcavationCount) {
  // Row id → number shown: two rows per excavation in the basic mode.
  struct Case {
    int mode;
    int id;
    int expected;
  };
  const Case cases[] = {{1, 2, 2}, {0, 2, 3}, {1, 0, 1}, {1, 3, 2}, {3, 4, 5}, {2, 0, 1}};
  for (const Case& k : cases) {
    CStg4Engine e;
    e.SetCurSyousa(k.mode);
    e.SetSelDanInfoPtr(nullptr, k.id);
    EXPECT_EQ(e.GetDanNo(), k.expected) << k.mode << "/" << k.id;
  }

  CStg4Engine e;
  for (double level : {9.0, 9.0, 7.5, 7.5, 7.499995, 6.0}) e.AddDanInfo(2, Step(level));
  const int expected[] = {1, 1, 2, 2, 2, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.GetDigStepNum(i, 2), expected[i]) << i;
  EXPECT_EQ(e.GetDigStepNum(6, 2), 0);
  EXPECT_EQ(e.GetDigStepNum(-1, 2), 0);
  EXPECT_EQ(e.GetDigStepNum(0, -1), 0);  // the current list (0) is empty
}

TEST(Stg4ResultsTest, InstalledMembersAndClearedResults) {
  struct Case {
    int count;
    std::initializer_list<UINT> excluded;
    int low, high, n;
  };
  const Case cases[] = {
      {5, {1, 4}, 0, 3, 3},   // the excluded ones drop out
      {0, {}, -1, -1, 0},     // nothing installed yet
      {3, {0, 9}, 1, 2, 2},   // an index beyond the count is ignored
      {2, {0, 1}, -1, -1, 0}, // every installed one excluded
  };
  for (const Case& k : cases) {
    CStg4DanInfo s;
    s.HkCount = k.count;
    for (UINT i : k.excluded) s.ExcludeHk.Add(i);
    int low = 7, high = 7, n = 7;
    s.GetHokyozaiID(low, high, n);
    EXPECT_EQ(low, k.low) << k.count;
    EXPECT_EQ(high, k.high) << k.count;
    EXPECT_EQ(n, k.n) << k.count;
  }

  CStg4DanInfo s;
  s.Hyoukou = 4.0;
  s.HkCount = 2;
  s.DigStage = 3;
  s.ExcludeHk.Add(1);
  s.MinFs = 1.2;
  s.CenterX = s.CenterY = s.Radius = 1.0;
  s.Hide = 1;
  s.Title = "第1次照査";
  s.Tikei = new CSpTikei;
  s.MinSlip = stg4_test::Surface(0);
  s.ResultMesh = new CRepMesh;
  s.ChildMesh = new CRepArray;
  s.ChildMesh->Add(Extension(new CRepMesh));
  s.EmptyResult();
  EXPECT_EQ(s.MinFs, NO_VALUE);
  EXPECT_EQ(s.IsKekka(), 0);
  EXPECT_EQ(s.Hide, 0);
  EXPECT_TRUE(s.Title.IsEmpty());
  EXPECT_EQ(s.MinSlip, nullptr);
  EXPECT_EQ(s.ResultMesh, nullptr);
  EXPECT_EQ(s.ChildMesh, nullptr);
  EXPECT_EQ(s.Hyoukou, 4.0);
  EXPECT_EQ(s.HkCount, 2);
  EXPECT_EQ(s.DigStage, 3);
  EXPECT_EQ(s.ExcludeHk.GetSize(), 1);
  EXPECT_NE(s.Tikei, nullptr);
}

TEST(Stg4ResultsTest, ResultTextOfEveryMode) {
  auto c = CaseWithMembers(3);
  CStg4Engine* e = c->GetStg4EnginePtr();
  e->AddDanInfo(0, Row(9, 1.234, 0));
  e->AddDanInfo(0, Row(9, NO_VALUE, 2));
  e->AddDanInfo(0, Row(7.5, 1.5, 2));
  e->AddDanInfo(0, Row(7.5, 2.0, 3));
  const std::string simpleHead = "掘削段階\t掘削標高 H(m)\t最小安全率 Fs\t補強材\n\t\t\tNo.1\tNo.2\tNo.3\n";
  const std::string rows[] = {"1\t9.000\t1.234\t\t\t\n", "1\t9.000\t\t●\t●\t\n", "2\t7.500\t1.500\t●\t●\t\n",
                              "2\t7.500\t2.000\t●\t●\t●\n"};
  EXPECT_EQ(std::string(e->GetStrResult(0, 0, 0).c_str()), simpleHead + rows[0] + rows[1] + rows[2] + rows[3]);
  // The display filter of older documents leaves out rows.
  e->SetHideKussaku(1);
  EXPECT_EQ(std::string(e->GetStrResult(0, 0, 0).c_str()), simpleHead + rows[1] + rows[3]);
  e->SetHideKussaku(0);
  e->SetHideDan(1);
  EXPECT_EQ(std::string(e->GetStrResult(0, 0, 0).c_str()), simpleHead + rows[2] + rows[3]);
  e->SetHideDan(0);

  // Manual mode: row, excavation stage, and the excluded members left out;
  // the filter hides nothing here.
  const std::string numberedHead =
      "施工Step\t掘削段階\t掘削標高 H(m)\t最小安全率 Fs\t補強材\n\t\t\t\tNo.1\tNo.2\tNo.3\n";
  e->SetCurSyousa(2);
  e->SetHideSounyuu(1);
  CStg4DanInfo* m0 = Row(9, 1.1, 3);
  m0->DigStage = 1;
  m0->ExcludeHk.Add(1);
  m0->ExcludeHk.Add(7);
  CStg4DanInfo* m1 = Row(8, NO_VALUE, 1);
  m1->DigStage = 2;
  e->AddDanInfo(2, m0);
  e->AddDanInfo(2, m1);
  EXPECT_EQ(std::string(e->GetStrResult(0, 0, 0).c_str()),
            numberedHead + "1\t1\t9.000\t1.100\t●\t\t●\n" + "2\t2\t8.000\t\t●\t\t\n");

  // Automatic mode: a row that only adds members keeps its excavation number.
  e->SetCurSyousa(3);
  e->AddDanInfo(3, Row(9, 1.0, 0));
  e->AddDanInfo(3, Row(9, 1.1, 2));
  e->AddDanInfo(3, Row(8, 1.2, 2));
  e->AddDanInfo(3, Row(8, 1.3, 4));
  EXPECT_EQ(std::string(e->GetStrResult(0, 0, 0).c_str()),
            numberedHead + "1\t1\t9.000\t1.000\t\t\t\n" + "2\t1\t9.000\t1.100\t●\t●\t\n" +
                "3\t2\t8.000\t1.200\t●\t●\t\n" + "4\t2\t8.000\t1.300\t●\t●\t●\n");

  // No stage-2 arrangement: no text.
  c->SetHkPattern(nullptr, true);
  EXPECT_TRUE(e->GetStrResult(0, 0, 0).IsEmpty());
  CStg4Engine bare;
  EXPECT_TRUE(bare.GetStrResult(0, 0, 0).IsEmpty());
}

TEST(Stg4ResultsTest, SlipOfMinimumFsOverTheResultMeshes) {
  CRepEngine r;
  r.SetRepType(REPTYPE_SEKOU);
  EXPECT_EQ(r.GetSuberiMinFs(0), nullptr);

  // The main mesh: Fs after 1.4 and 1.2 at (0, 0), a result without a value
  // at (1, 0). An extension: 1.0 at (0, 0), which the main mesh already
  // covers, and 1.3 at (2, 0).
  r.SetResultMesh(SekouMesh({SekouNode(0, 0, {1.4, 1.2}), SekouNode(1, 0, {NO_VALUE})}));
  auto* children = new CRepArray;
  CRepMesh* extension = SekouMesh({SekouNode(0, 0, {1.0}), SekouNode(2, 0, {1.3})});
  children->Add(Extension(extension));
  r.SetChildMesh(children);

  CPtrArray list;
  EXPECT_EQ(r.SerialResult(&list, nullptr), 4);
  ASSERT_NE(r.GetSuberiMinFs(0), nullptr);
  EXPECT_EQ(StartOf(r.GetSuberiMinFs(0)), 12.0);

  // Registered, the covered result is listed and is the minimum.
  extension->GetRepPoint(0, 0)->GetChild(0)->SetABC(0);
  EXPECT_EQ(r.SerialResult(&list, nullptr), 5);
  EXPECT_EQ(StartOf(r.GetSuberiMinFs(0)), 10.0);

  // A key that is not a reinforced one compares Fs before reinforcement
  // (1.0 everywhere): the first listed result stays.
  r.SetRepType(REPTYPE_ARC);
  EXPECT_EQ(StartOf(r.GetSuberiMinFs(0)), 14.0);

  // Without a main mesh the list given keeps what it held.
  CRepEngine onlyChildren;
  onlyChildren.SetRepType(REPTYPE_SEKOU);
  auto* more = new CRepArray;
  more->Add(Extension(SekouMesh({SekouNode(2, 0, {1.3})})));
  onlyChildren.SetChildMesh(more);
  CPtrArray held;
  held.Add(nullptr);
  EXPECT_EQ(onlyChildren.SerialResult(&held, nullptr), 2);
}

TEST(Stg4ResultsTest, CopyingStepMeshesBetweenEngines) {
  CStg4Engine src;
  CStg4DanInfo* s0 = Row(9, 1.1, 0);
  s0->ResultMesh = SekouMesh({SekouNode(0, 0, {1.3, 1.1})});
  s0->ChildMesh = new CRepArray;
  s0->ChildMesh->Add(Extension(SekouMesh({SekouNode(1, 0, {1.2})})));
  src.AddDanInfo(0, s0);
  CStg4DanInfo* s1 = Row(8, 1.0, 1);
  s1->ResultMesh = SekouMesh({SekouNode(0, 0, {1.0})});
  src.AddDanInfo(0, s1);
  CStg4DanInfo* s2 = Row(7, 1.0, 1);
  s2->ResultMesh = SekouMesh({SekouNode(0, 0, {1.0})});
  src.AddDanInfo(2, s2);

  CStg4Engine dst;
  CStg4DanInfo* d0 = Row(9, 9.9, 0);
  d0->ResultMesh = SekouMesh({});
  d0->MinSlip = stg4_test::Surface(5);
  dst.AddDanInfo(0, d0);
  dst.CopySekouResult(&src);

  // As many steps as both lists have; the own values stay.
  ASSERT_EQ(dst.GetDanSize(0), 1);
  EXPECT_EQ(dst.GetDanSize(2), 0);
  EXPECT_EQ(d0->MinFs, 9.9);
  EXPECT_EQ(StartOf(d0->MinSlip), 5.0);
  ASSERT_NE(d0->ResultMesh, nullptr);
  EXPECT_NE(d0->ResultMesh, s0->ResultMesh);
  EXPECT_EQ(d0->ResultMesh->GetRepType(), REPTYPE_SEKOU);
  ASSERT_NE(d0->ResultMesh->GetRepPoint(0, 0), nullptr);
  EXPECT_EQ(d0->ResultMesh->GetRepPoint(0, 0)->GetChildSize(), 2);
  // Keyed with the receiving engine's key, contours rebuilt.
  const CRepKey* key = dst.GetRepEngine()->GetRepKey();
  EXPECT_EQ(d0->ResultMesh->GetKey(), key);
  EXPECT_NE(d0->ResultMesh->GetContour(), nullptr);
  ASSERT_NE(d0->ChildMesh, nullptr);
  ASSERT_EQ(d0->ChildMesh->GetSize(), 1);
  CArcSetRadius* child = d0->ChildMesh->GetChild(0);
  EXPECT_NE(child, s0->ChildMesh->GetChild(0));
  EXPECT_EQ(child->WhatKind(), 1);
  EXPECT_EQ(child->m_dRadStart, 3.5);
  ASSERT_NE(child->GetResultMesh(), nullptr);
  EXPECT_EQ(child->GetResultMesh()->GetKey(), key);
  EXPECT_EQ(child->m_pRepKey, dst.GetRepEngine()->GetArcSetSelect()->m_pRepKey);

  // The copies live on when the source drops its results.
  src.Init();
  EXPECT_EQ(d0->ResultMesh->GetRepPoint(0, 0)->GetChildSize(), 2);

  // With the two-point search selected the contours are not rebuilt.
  CStg4Engine other;
  other.AddDanInfo(2, Row(7, 1.0, 0));
  other.GetRepEngine()->SetSelArcSet(3);
  CStg4Engine from;
  CStg4DanInfo* f = Row(7, 1.0, 0);
  f->ResultMesh = SekouMesh({SekouNode(0, 0, {1.0})});
  from.AddDanInfo(2, f);
  other.CopySekouResult(&from);
  ASSERT_NE(other.GetDanInfo(0, 2)->ResultMesh, nullptr);
  EXPECT_EQ(other.GetDanInfo(0, 2)->ResultMesh->GetContour(), nullptr);
  EXPECT_EQ(other.GetDanInfo(0, 2)->ResultMesh->GetKey(), other.GetRepEngine()->GetRepKey());
}

TEST(Stg4ResultsTest, CaseCopyCarriesTheStepMeshes) {
  auto from = CutCase();
  CStg4DanInfo* step = Row(5, 1.1, 0);
  step->ResultMesh = SekouMesh({SekouNode(0, 0, {1.1})});
  from->GetStg4EnginePtr()->AddDanInfo(1, step);

  auto to = CutCase();
  to->Copy(from.get());
  CStg4DanInfo* copied = to->GetStg4EnginePtr()->GetDanInfo(0, 1);
  ASSERT_NE(copied, nullptr);
  // The copied step stands on the target case's construction terrain...
  ASSERT_NE(copied->Tikei, nullptr);
  EXPECT_NEAR(copied->Tikei->GetY(17), 5.0, 1e-9);
  EXPECT_EQ(copied->ResultMesh, nullptr);
  // ...and the search results follow with the results of the other stages.
  to->CopyEnkoHokyoResult(from.get());
  ASSERT_NE(copied->ResultMesh, nullptr);
  EXPECT_NE(copied->ResultMesh, step->ResultMesh);
}

TEST(Stg4ResultsTest, DrawingTheSteps) {
  auto c = CutCase();
  c->SetEnableHaraTikei(1);
  CStg4Engine* e = c->GetStg4EnginePtr();
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 40, -5, 800, 500);
  auto count = [&](int style, COLORREF color) {
    int n = 0;
    for (const DrawOp& op : dc.OpsOf(Kind::Line))
      if (op.pen.style == style && op.pen.color == color) ++n;
    return n;
  };

  // No stage-4 dialog open: nothing of the steps.
  e->Draw(&view, false, false);
  EXPECT_TRUE(dc.Ops().empty());

  // A dialog open on an empty list: the existing ground (3 segments) and the
  // planned ground hatched (6 segments).
  e->SetShowDlg(1);
  e->Draw(&view, false, false);
  EXPECT_EQ(count(PS_SOLID, RGB(0, 0, 0)), 3);
  EXPECT_EQ(count(PS_DASH, RGB(0, 0, 0)), 6);
  // Not when the case does without its existing ground.
  dc.Clear();
  c->SetEnableHaraTikei(0);
  e->Draw(&view, false, false);
  EXPECT_EQ(count(PS_SOLID, RGB(0, 0, 0)), 0);
  c->SetEnableHaraTikei(1);

  // With steps: the saved planned ground hatched and the shown step's slip
  // in red; the existing ground only while the preview step has no terrain.
  e->AddDanInfo(0, Row(5, 1.2, 0));
  e->CreateTikeiOnly(0);
  CStg4DanInfo* shown = e->GetDanInfo(0, 0);
  shown->MinSlip = stg4_test::Surface(3);
  e->SetSelDanInfoPtr(shown, 0);
  dc.Clear();
  e->Draw(&view, false, false);
  EXPECT_EQ(count(PS_SOLID, RGB(0, 0, 0)), 0);
  EXPECT_EQ(count(PS_DASH, RGB(0, 0, 0)), 6);
  ASSERT_EQ(count(PS_SOLID, RGB(255, 0, 0)), 1);
  for (const DrawOp& op : dc.OpsOf(Kind::Line)) {
    if (op.pen.color == RGB(255, 0, 0)) {
      EXPECT_EQ(op.pen.width, 1);
    }
  }
  CStg4DanInfo preview;
  e->SetPreviewDanInfo(&preview);
  dc.Clear();
  e->Draw(&view, false, false);
  EXPECT_EQ(count(PS_SOLID, RGB(0, 0, 0)), 3);
  e->SetPreviewDanInfo(nullptr);

  // The search: the shown step's values at its nodes and the restriction
  // polygon of the selected search filled light grey.
  shown->ResultMesh = SekouMesh({SekouNode(0, 0, {1.1})});
  e->DanInfoRemakeContour();
  CArcSetRadius* selected = e->GetRepEngine()->GetArcSetSelect();
  selected->m_bUsePoly = 1;
  SetPoints(&selected->m_Poly, {{0, 0}, {5, 0}, {5, 5}});
  dc.Clear();
  e->Draw(&view, true, true);
  bool value = false;
  for (const DrawOp& op : dc.OpsOf(Kind::Text)) value = value || std::string(op.text.c_str()) == "1.100";
  EXPECT_TRUE(value);
  const auto polygons = dc.OpsOf(Kind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].brush.color, RGB(220, 220, 220));
  EXPECT_EQ(polygons[0].pts.size(), 3u);
}
