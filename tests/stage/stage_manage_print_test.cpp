// The stage manager's print and Word operations: the selection, the printed
// stage's report and figures, and the fa-μ charts of a printed page.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/case/view_inf.h"
#include "platform/core/desktop.h"
#include "platform/core/print_job.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"

namespace {

struct PrintCase {
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope{slope_test::Straight()};
  plat::ScopedHeadlessUi ui;
  CStageManage manage;
  CInsAll3 job;
  PrintCase() {
    CStageManage::ResetPrintSettings();
    manage.SetCasePtr(slope.get());
    job.BeginPrinting();
  }
  ~PrintCase() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
  }
  std::vector<CString> Boxes() {
    std::vector<CString> out;
    for (const auto& box : ui->Shown()) out.push_back(box.text);
    return out;
  }
  bool Called(CInsAll3::Call::Kind kind) {
    for (const auto& call : job.GetCalls())
      if (call.kind == kind) return true;
    return false;
  }
};

TEST(StageManagePrint, CancelledSelectionChangesNothing) {
  PrintCase t;
  plat::ScopedHeadlessDesktop desk;
  t.manage.SetStage(2);
  EXPECT_EQ(t.manage.ShowPrintDlg(1), 0);
  EXPECT_EQ(t.manage.ShowPrintDlg(0), 0);
  EXPECT_EQ(t.manage.ShowWordDlg(), 0);
  EXPECT_EQ(CStageManage::GetPrnStage(), -1);
  EXPECT_FALSE(CStageManage::IsPrintToWord());
  ASSERT_EQ(desk->Dialogs().size(), 3u);
  EXPECT_EQ(desk->Dialogs()[0].templateId, 11107u);
  EXPECT_EQ(desk->Dialogs()[0].caption, "印刷プレビュー");
  EXPECT_EQ(desk->Dialogs()[1].caption, "印刷");
  EXPECT_EQ(desk->Dialogs()[2].templateId, 11474u);
}

TEST(StageManagePrint, ReportOfThePrintedStageKeepsTheCurrentStage) {
  PrintCase t;
  t.manage.SetStage(1);
  // No printed stage: only the page-number option reaches the job.
  CStageManage::SetCommonPrnFlag(1, 1);
  t.manage.SetInsatu(&t.job);
  EXPECT_FALSE(t.Called(CInsAll3::Call::SPACE));
  EXPECT_EQ(t.ui->WaitCursorCount(), 0);
  EXPECT_EQ(t.manage.GetStageObject(1)->GetInsAll(), nullptr);
  // An out-of-range printed stage counts as none.
  CStageManage::SetPrnStage(7);
  t.manage.SetInsatu(&t.job);
  EXPECT_FALSE(t.Called(CInsAll3::Call::SPACE));
  // Stage 3 printed while stage 1 is current: the report runs on stage 3
  // under the wait cursor, and stage 1 is current again afterwards.
  CStageManage::SetPrnStage(3);
  t.manage.SetInsatu(&t.job);
  EXPECT_TRUE(t.Called(CInsAll3::Call::SPACE));
  EXPECT_EQ(t.manage.GetStageObject(3)->GetInsAll(), &t.job);
  EXPECT_EQ(t.manage.GetStageObject(1)->GetInsAll(), nullptr);
  EXPECT_EQ(t.manage.GetStage(), 1);
  EXPECT_EQ(t.ui->WaitCursorCount(), 1);
  EXPECT_EQ(t.ui->WaitCursorDepth(), 0);
  // The page-number option holds for the pages the job opens.
  CStringArray slots;
  slots.SetSize(4);
  t.job.SetStart(&slots, TALUSK_TEST_DATA "/print/");
  t.job.SetPage("Sample.gfm", 1, "title");
  t.job.SetEnd();
  ASSERT_EQ(t.job.GetPageCount(), 1);
  EXPECT_TRUE(t.job.GetPage(1)->showNumber);
  t.manage.SetInsatu(nullptr);  // no job: nothing
}

TEST(StageManagePrint, WordReportsByKind) {
  PrintCase t;
  plat::ScopedHeadlessDesktop desktop;
  t.manage.SetStage(2);
  // The stage report without a printed stage asks nothing and writes nothing.
  EXPECT_EQ(t.manage.SetInsatuWord(t.slope.get(), nullptr, "", 0, 0), 0);
  EXPECT_TRUE(desktop->FileChoices().empty());
  // Kinds 1-6 are reports of the current stage (the flag only for kinds 5
  // and 6), the stage report is the printed stage's: the writer's save
  // question names the report it was asked for. Cancelled, nothing is written.
  CStageManage::SetPrnStage(3);
  const struct {
    int type;
    const char* title;
  } kinds[] = {{1, "概算工事費"}, {5, "のり面工計算書"}, {0, "補強後の安全率照査"}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.type);
    desktop->ScriptFile("");
    EXPECT_EQ(t.manage.SetInsatuWord(t.slope.get(), nullptr, "", kind.type, 1), -1);
    ASSERT_FALSE(desktop->FileChoices().empty());
    EXPECT_EQ(CString(std::filesystem::path(desktop->FileChoices().back().initialPath.str()).filename().string()).Find(kind.title), 0);
    EXPECT_EQ(t.manage.GetStage(), 2);
  }
  EXPECT_TRUE(t.Boxes().empty());
  EXPECT_NE(t.manage.GetPrintWord(), nullptr);
}

TEST(StageManagePrint, FiguresOfThePrintedStage) {
  PrintCase t;
  CRecordingDC dc;
  ViewInf view;
  view.m_pDC = &dc;
  t.manage.SetStage(1);
  t.manage.DrawPrintPict(&dc, &view);  // no printed stage: nothing
  EXPECT_TRUE(dc.Ops().empty());
  CStageManage::SetPrnStage(2);
  t.manage.DrawPrintPict(&dc, &view);
  EXPECT_EQ(t.manage.GetStage(), 1);
}

TEST(StageManagePrint, FaMuChartsInTheFramesOfAPrintedPage) {
  PrintCase t;
  CStringArray slots;
  slots.SetSize(4);
  t.job.SetStart(&slots, TALUSK_TEST_DATA "/print/");
  t.job.SetPage("Sample.gfm", 1, "figure");
  t.job.SetPage("Sample.gfm", 1, "figure");
  t.job.SetPage("Sample.gfm", 1, "figure");
  t.job.SetEnd();
  ASSERT_EQ(t.job.GetGraphList().size(), 3u);
  // Two of the page's three frames take the chart.
  t.job.GetGraphList()[0].name = "のり面工の低減係数";
  t.job.GetGraphList()[2].name = "のり面工の低減係数";
  const CRect first = t.job.GetGraphList()[0].rect, third = t.job.GetGraphList()[2].rect;
  CRecordingDC dc;
  // Without a chart nothing is drawn.
  t.manage.DrawPrintPictOnlyStage2(&dc, nullptr, &t.job);
  EXPECT_TRUE(dc.Ops().empty());
  t.manage.Stage2()->MakeFaMu();
  t.manage.DrawPrintPictOnlyStage2(&dc, nullptr, &t.job);
  // Each chart draws its frame and plot area: two rectangles a chart, the
  // first of each the frame's own rectangle, normalised (page twips, y up).
  auto rects = dc.OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[0].pts[0], CPoint(first.left, first.bottom));
  EXPECT_EQ(rects[0].pts[1], CPoint(first.right, first.top));
  EXPECT_EQ(rects[2].pts[0], CPoint(third.left, third.bottom));
  EXPECT_EQ(rects[0].mapMode, MM_TWIPS);
  // The graph context is given back after every frame.
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
  EXPECT_FALSE(dc.HasClip());
  EXPECT_EQ(t.manage.Stage2()->GetFaMuPointer()->GetDrawRect(), third);
  // A page without frames draws nothing.
  CInsAll3 empty;
  dc.Clear();
  t.manage.DrawPrintPictOnlyStage2(&dc, nullptr, &empty);
  t.manage.DrawPrintPictOnlyStage2(&dc, nullptr, nullptr);
  EXPECT_TRUE(dc.Ops().empty());
}

// The fa-μ report is a job of its own on the given print object: its chart
// page has the frame the manager draws the chart into; without a chart the
// job stays empty, with no message.
TEST(StageManagePrint, FaMuReportPrintsItsChartFrame) {
  PrintCase t;
  t.manage.MUPrint(&t.job);
  EXPECT_TRUE(t.Boxes().empty());
  EXPECT_EQ(t.job.GetPageCount(), 0);
  t.manage.Stage2()->MakeFaMu();
  t.manage.MUPrint(&t.job);
  EXPECT_TRUE(t.Boxes().empty());
  EXPECT_FALSE(t.job.IsJobOpen());
  ASSERT_GE(t.job.GetPageCount(), 1);
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  bool framed = false;
  for (const PrintPage& page : t.job.GetPages())
    for (const CInsGraphItem& frame : page.frames) framed = framed || frame.name == "のり面工の低減係数";
  EXPECT_TRUE(framed);
}

// The frame-load report prints through the job it is given, without a message.
TEST(StageManagePrint, FrameLoadReportPrintsIntoTheJob) {
  PrintCase t;
  t.manage.PrintWakuKaju(&t.job);
  EXPECT_TRUE(t.Boxes().empty());
  EXPECT_GE(t.job.GetPageCount(), 1);
  EXPECT_FALSE(t.job.IsJobOpen());
}

}  // namespace
