// What stages 2 and 3 draw in the view and in the report's stage-3 figure.
#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/arrangement/area_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"
#include "tests/support/view_fixture.h"

namespace {

using slope_test::SetPoints;

struct DrawCase {
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CStageManage manage;
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
  DrawCase() { manage.SetCasePtr(slope.get()); }

  CSpSuberi* Surface(const slope_test::Points& pts) {
    auto* s = new CSpSuberi;
    SetPoints(s, pts);
    return s;
  }
  size_t Texts(const char* text) {
    size_t n = 0;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) n += op.text == text ? 1 : 0;
    return n;
  }
  size_t LinesOf(COLORREF colour) {
    size_t n = 0;
    for (const DrawOp& op : dc.Ops())
      if ((op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) && op.pen.color == colour) ++n;
    return n;
  }
};

TEST(StageDrawing, StageTwoLabelsTheRegisteredSurfacesButForTypesSixAndNine) {
  for (int type : {0, 6, 9}) {
    SCOPED_TRACE(type);
    DrawCase t;
    CSpSuberi::SetShowABC(1);
    t.slope->SetKohoType(type);
    CStg1Engine* stg1 = t.slope->GetStg1EnginePtr();
    stg1->SetRepeat(1);
    stg1->SetEnkoABC(0, t.Surface({{4, 10}, {16, 4}}), true);
    stg1->SetEnkoABC(2, t.Surface({{6, 10}, {18, 2}}), true);
    t.manage.GetStageObject(2)->Draw(&t.view);
    // The surfaces are drawn for every type.
    EXPECT_FALSE(t.dc.OpsOf(DrawOp::Kind::Line).empty() && t.dc.OpsOf(DrawOp::Kind::Polyline).empty());
    EXPECT_EQ(t.Texts("A"), type == 0 ? 1u : 0u);
    EXPECT_EQ(t.Texts("C"), type == 0 ? 1u : 0u);
    EXPECT_EQ(t.Texts("B"), 0u);
  }
}

TEST(StageDrawing, StageTwoDrawsTheEmbedmentLineOnScreenOnly) {
  const COLORREF violet = RGB(128, 0, 255);
  DrawCase t;
  SetPoints(t.slope->GetFixGround(), {{2, 6}, {12, 2}, {28, -2}});
  t.manage.GetStageObject(2)->Draw(&t.view);
  EXPECT_EQ(t.LinesOf(violet), 0u);  // type 0: not drawn
  t.slope->SetTypeFixGround(1);
  t.manage.GetStageObject(2)->Draw(&t.view);
  EXPECT_GT(t.LinesOf(violet), 0u);
  EXPECT_EQ(t.dc.GetCurrentPenInfo().color, RGB(0, 0, 0));  // the pen is put back
  t.dc.Clear();
  t.view.m_bPrint = true;
  t.manage.GetStageObject(2)->Draw(&t.view);
  EXPECT_EQ(t.LinesOf(violet), 0u);
}

// The operations a drawing records, without the case's stage-3 surfaces.
size_t BaseOps(int type) {
  DrawCase t;
  t.slope->SetKohoType(type);
  t.manage.GetStageObject(3)->Draw(&t.view);
  return t.dc.Ops().size();
}

TEST(StageDrawing, StageThreeDrawsItsSurfacesByMethod) {
  const size_t plain = BaseOps(0), serac = BaseOps(3);
  {
    // Every type but 3 draws the surface under key 3.
    DrawCase t;
    t.slope->SetSuberiST3(3, t.Surface({{4, 10}, {16, 4}}));
    t.slope->SetSuberiST3(5, t.Surface({{6, 10}, {18, 2}}));
    t.manage.GetStageObject(3)->Draw(&t.view);
    const size_t one = t.dc.Ops().size() - plain;
    EXPECT_GT(one, 0u);
    // The SERAC method draws the normal (key 4) and the earthquake (key 5)
    // surfaces; a surface under key 3 alone is not its own.
    DrawCase s;
    s.slope->SetKohoType(3);
    s.slope->SetSuberiST3(4, s.Surface({{4, 10}, {16, 4}}));
    s.slope->SetSuberiST3(5, s.Surface({{4, 10}, {16, 4}}));
    s.manage.GetStageObject(3)->Draw(&s.view);
    EXPECT_EQ(s.dc.Ops().size() - serac, 2 * one);
  }
}

TEST(StageDrawing, StageThreeFigureOfTheReport) {
  DrawCase t;
  CRepMesh::SetDrawEnko(1);
  t.manage.Stage3()->DrawForPrinting(&t.view, 0);
  // Surface A of the specified-slip case, (4,10)-(16,4), is drawn.
  EXPECT_FALSE(t.dc.Ops().empty());
  // The circle-drawing switch of the meshes is put back.
  EXPECT_EQ(CRepMesh::IsDrawEnko(), 1);
  CRepMesh::SetDrawEnko(0);
  t.manage.Stage3()->DrawForPrinting(&t.view, 0);
  EXPECT_EQ(CRepMesh::IsDrawEnko(), 0);
  // Without a case nothing is drawn.
  CStage3 lone;
  t.dc.Clear();
  lone.DrawForPrinting(&t.view, 0);
  EXPECT_TRUE(t.dc.Ops().empty());
}

}  // namespace

namespace {

// While the slope-area window is open the view shows its working copies
// (the current one with the wide pen) in place of the engine's areas.
TEST(StageDrawing, StageTwoDrawsTheOpenAreaWindowInPlaceOfTheEngine) {
  const COLORREF area = RGB(0, 128, 128);
  DrawCase t;
  auto* stage = static_cast<CStage2*>(t.manage.GetStageObject(2));
  stage->Draw(&t.view);
  EXPECT_EQ(t.LinesOf(area), 0u);
  ASSERT_EQ(stage->DoCommand(2), 1);
  CDPoint upper(12, 8);
  CDPoint lower(18, 2);
  stage->OnLButtonDown(&t.view, &upper);
  stage->OnLButtonDown(&t.view, &lower);
  t.dc.Clear();
  stage->Draw(&t.view);
  EXPECT_GT(t.LinesOf(area), 0u);
  bool wide = false;
  for (const DrawOp& op : t.dc.Ops()) wide = wide || (op.pen.color == area && op.pen.width == 4);
  EXPECT_TRUE(wide);
  // The engine still has no area: once the window is cancelled nothing is drawn.
  stage->GetAreaDlg()->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_EQ(stage->GetAreaDlg(), nullptr);
  t.dc.Clear();
  stage->Draw(&t.view);
  EXPECT_EQ(t.LinesOf(area), 0u);
}

}  // namespace
