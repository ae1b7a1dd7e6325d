// The stage base's services to the reports and the drawings: the printed
// slip surface, the search engine of a stage, the labels and hiding of the
// registered slip surfaces, figure-frame names, the table of input
// co-ordinates and the pages of stratum-line co-ordinates.
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/view_fixture.h"

namespace {

using slope_test::SetPoints;

struct ServiceCase {
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CStageManage manage;
  ServiceCase() { manage.SetCasePtr(slope.get()); }

  // A repeated search with registered surfaces A, B, C of the given points
  // (an empty list leaves the surface unregistered).
  void Register(const std::vector<slope_test::Points>& surfaces) {
    CStg1Engine* stg1 = slope->GetStg1EnginePtr();
    stg1->SetRepeat(1);
    for (size_t i = 0; i < surfaces.size(); ++i) {
      if (surfaces[i].empty()) continue;
      auto* s = new CSpSuberi;
      SetPoints(s, surfaces[i]);
      stg1->SetEnkoABC(static_cast<int>(i), s, true);
    }
  }
};

TEST(StageBaseServices, PrintedSlipSurfaceAndSearchEngine) {
  ServiceCase t;
  CStageBase* s1 = t.manage.GetStageObject(1);
  // Specified-slip mode: index -1 is surface A, which is the case's slip line.
  CSpSuberi* slip = t.slope->GetSuberiST1(0);
  ASSERT_NE(slip, nullptr);
  EXPECT_EQ(s1->GetInsatuSuberimen(-1), slip);
  EXPECT_EQ(s1->GetInsatuSuberimen(4), t.slope->GetSuberi(4));
  // A working surface is printed whatever the index.
  auto* work = new CSpSuberi;
  SetPoints(work, {{5, 10}, {15, 5}});
  t.slope->SetSuberiRep(work);
  EXPECT_EQ(s1->GetInsatuSuberimen(-1), work);
  EXPECT_EQ(s1->GetInsatuSuberimen(3), work);

  EXPECT_EQ(t.manage.GetStageObject(0)->GetRepEngine(0), nullptr);
  EXPECT_EQ(s1->GetRepEngine(0), t.slope->GetStg1RepEng());
  EXPECT_EQ(s1->GetRepEngine(1), t.slope->GetStg1RepGyakuEng());
  EXPECT_EQ(t.manage.GetStageObject(2)->GetRepEngine(1), t.slope->GetStg1RepGyakuEng());
  EXPECT_EQ(t.manage.GetStageObject(3)->GetRepEngine(0), t.slope->GetStg3RepEng());
  EXPECT_EQ(t.manage.GetStageObject(4)->GetRepEngine(0), t.slope->GetStg4RepEng());
  // Without a case there is nothing to print.
  CStage1 lone;
  EXPECT_EQ(lone.GetInsatuSuberimen(-1), nullptr);
  EXPECT_EQ(lone.GetRepEngine(0), nullptr);
}

TEST(StageBaseServices, SliceStrengthTypesAndGroupStarts) {
  ServiceCase t;
  CStageBase* s1 = t.manage.GetStageObject(1);
  CUIntArray types;
  s1->GetSliceStrengthType(types, -1, 0);
  // The straight surface (4,10)-(16,4) cuts the slope into slices, every one
  // of strength type 2 (the fixture's).
  ASSERT_GT(types.GetSize(), 1);
  for (UINT type : types) EXPECT_EQ(type, 2u);
  // One strength and one straight base: the first slice alone opens a row.
  EXPECT_TRUE(s1->IsKukanStartSlice(0, -1, 0));
  for (int i = 1; i < types.GetSize(); ++i) EXPECT_FALSE(s1->IsKukanStartSlice(i, -1, 0)) << i;
  EXPECT_FALSE(s1->IsKukanStartSlice(types.GetSize() + 3, -1, 0));
}

TEST(StageBaseServices, LabelsOfTheRegisteredSurfaces) {
  ServiceCase t;
  // A and B end their first segment at the same point (their labels share a
  // device point); C elsewhere. Surfaces rising to the left are labelled
  // right-aligned.
  t.Register({{{4, 10}, {16, 4}}, {{2, 12}, {16, 4}, {20, 0}}, {{6, 10}, {18, 2}}});
  CSpSuberi::SetShowABC(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
  t.manage.GetStageObject(2)->DrawABC(&view);
  auto texts = dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  CDPoint shared(16, 4), c(18, 2);
  CPoint p = view.LPtoDP(&shared), q = view.LPtoDP(&c);
  // Screen (m = 1, d = 1): A at (x, y + 5), B beside it 12 further right
  // (its 8-unit letter and half a letter between).
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[0].pts[0], CPoint(p.x, p.y + 5));
  EXPECT_EQ(texts[1].text, "B");
  EXPECT_EQ(texts[1].pts[0], CPoint(p.x + 12, p.y + 5));
  EXPECT_EQ(texts[2].pts[0], CPoint(q.x, q.y + 5));
  EXPECT_EQ(texts[0].color, RGB(255, 0, 0));
  EXPECT_EQ(texts[0].font.faceName, "ＭＳ ゴシック");
  EXPECT_EQ(texts[0].font.height, 16);
  EXPECT_EQ(texts[0].textAlign, static_cast<UINT>(TA_RIGHT));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  // On paper (m = 2, y up): 12·2 apart, 5·2 below.
  dc.Clear();
  view.m_bPrint = true;
  p = view.LPtoDP(&shared);
  t.manage.GetStageObject(2)->DrawABC(&view);
  texts = dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].pts[0], CPoint(p.x + 24, p.y - 10));
  EXPECT_EQ(texts[0].font.height, 32);
  // Labels switched off, or a specified-slip case: nothing.
  dc.Clear();
  CSpSuberi::SetShowABC(0);
  t.manage.GetStageObject(2)->DrawABC(&view);
  CSpSuberi::SetShowABC(1);
  t.slope->GetStg1EnginePtr()->SetRepeat(0);
  t.manage.GetStageObject(2)->DrawABC(&view);
  EXPECT_TRUE(dc.Ops().empty());
}

TEST(StageBaseServices, ASurfaceOfOnePointHasNoLabel) {
  ServiceCase t;
  t.Register({{{4, 10}}, {{2, 12}, {16, 4}}, {}});
  CSpSuberi::SetShowABC(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
  t.manage.GetStageObject(2)->DrawABC(&view);
  auto texts = dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "B");
}

TEST(StageBaseServices, PrintedFigureHidesAndRestoresRegisteredSurfaces) {
  ServiceCase t;
  t.Register({{{4, 10}, {16, 4}}, {{2, 12}, {20, 0}}, {{6, 10}, {18, 2}}});
  CSpSuberi* b = t.slope->GetSuberiST1(1);
  CStageBase* s2 = t.manage.GetStageObject(2);
  s2->SetPrintABC_Status(true, false, true);
  EXPECT_NE(t.slope->GetSuberiST1(0), nullptr);
  EXPECT_EQ(t.slope->GetSuberiST1(1), nullptr);
  s2->SetPrintABC_StatusBack();
  EXPECT_EQ(t.slope->GetSuberiST1(1), b);
  // A second restore without a hide changes nothing.
  t.slope->SetSuberiST1(1, nullptr, true);
  s2->SetPrintABC_StatusBack();
  EXPECT_EQ(t.slope->GetSuberiST1(1), nullptr);
}

TEST(StageBaseServices, FigureFrameNameExtension) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 print;
  CStringArray slots;
  slots.SetSize(4);
  print.SetStart(&slots, TALUSK_TEST_DATA "/print/");
  print.SetPage("Sample.gfm", 1, "figure");
  print.SetPage("Sample.gfm", 1, "figure");
  CStageBase::SetGraphNameExtent(&print, "画面表示", "2");
  EXPECT_EQ(print.GetPage(1)->frames[0].name, "画面表示2");
  EXPECT_EQ(print.GetPage(1)->frames[1].name, "画面表示");
  CStageBase::SetGraphNameExtent(&print, "断面図", "2");  // no such frame
  CStageBase::SetGraphNameExtent(nullptr, "画面表示", "2");
  EXPECT_EQ(print.GetPage(1)->frames[1].name, "画面表示");
  print.SetEnd();
}

TEST(StageBaseServices, TableOfInputCoordinates) {
  ServiceCase t;
  t.slope->SetEnableHaraTikei(1);
  SetPoints(t.slope->GetActiveShape(SHAPE_EXISTING_GROUND), {{0, 12}, {10, 12}, {25, 2}});
  // The planned terrain has two points at x = 10.
  SetPoints(t.slope->GetActiveShape(SHAPE_PLANNED_GROUND), {{0, 10}, {10, 10}, {10, 8}, {20, 0}});
  SetPoints(t.slope->GetActiveShape(SHAPE_WATER), {{4, 6}, {25, 1}});
  CPrnInpZahyo* table = t.manage.GetStageObject(1)->GetPrnInpZahyo();
  struct Row {
    double x, hara, keikaku, suii, suberi;
    int iHara, iKeikaku, iSuberi;
  };
  const double N = NO_VALUE;
  // Existing terrain first (rows x = 0, 10, 25), then planned (x = 0 and the
  // first x = 10 join those rows, the second x = 10 and x = 20 get rows of
  // their own), water (x = 4 new, x = 25 joins), slip (x = 4 joins the water
  // row, x = 16 new); then sorted by x, rows of one x in their order.
  const Row expected[] = {
      {0, 12, 10, N, N, 0, 0, -1},  {4, N, N, 6, 10, -1, -1, 0},  {10, 12, 10, N, N, 1, 1, -1},
      {10, N, 8, N, N, -1, 2, -1},  {16, N, N, N, 4, -1, -1, 1},   {20, N, 0, N, N, -1, 3, -1},
      {25, 2, N, 1, N, 2, -1, -1},
  };
  ASSERT_EQ(table->GetSize(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const CPrnInpZahyoRow* row = table->GetAt(i);
    const Row& e = expected[i];
    EXPECT_EQ(row->x, e.x);
    EXPECT_EQ(row->yHara, e.hara);
    EXPECT_EQ(row->yKeikaku, e.keikaku);
    EXPECT_EQ(row->ySuii, e.suii);
    EXPECT_EQ(row->ySuberi, e.suberi);
    EXPECT_EQ(row->iHara, e.iHara);
    EXPECT_EQ(row->iKeikaku, e.iKeikaku);
    EXPECT_EQ(row->iSuberi, e.iSuberi);
  }
  // Every call rebuilds it; a repeated search leaves the slip surface out.
  t.slope->SetEnableHaraTikei(0);
  t.slope->GetStg1EnginePtr()->SetRepeat(1);
  table = t.manage.GetStageObject(1)->GetPrnInpZahyo();
  // Planned x = 0, 10, 10, 20 and water x = 4, 25, each a row of its own.
  ASSERT_EQ(table->GetSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(table->GetAt(i)->ySuberi, NO_VALUE);
  EXPECT_EQ(table->GetAt(1)->ySuii, 6);
  EXPECT_EQ(table->GetAt(6), nullptr);
}

TEST(StageBaseServices, StratumLinePages) {
  ServiceCase t;
  CStageBase* s1 = t.manage.GetStageObject(1);
  EXPECT_EQ(s1->GetTisLineSize(1), -1);  // no stratum lines
  CShapeArray* lines = t.slope->GetSpArray(SHAPE_STRATUM_LINE);
  ASSERT_NE(lines, nullptr);
  lines->DeleteAll();
  const int counts[] = {2, 3, 5, 2, 4, 1};
  for (int n : counts) {
    auto* line = new CShape;
    for (int i = 0; i < n; ++i) line->Add(i, -i);
    lines->Add(line);
  }
  // Four lines a page, 360 twips a point of the longest line of the page:
  // page 1 lines 1-4 (most 5 points) 1800, page 2 lines 5-6 (most 4) 1440.
  EXPECT_EQ(s1->GetTisLineSize(1), 1800);
  EXPECT_EQ(s1->GetTisLineSize(2), 1440);
  EXPECT_EQ(s1->GetTisLineSize(3), -1);
  EXPECT_EQ(s1->GetTisLineSize(0), -1);
}

}  // namespace
