// A drawing that lends the program's state to paper and fails at any
// allocation gives the state back: the screen print leaves the section
// window drawing as a window (its scale, its margins, its y axis down), and
// a printed figure of a stage-4 step leaves no step selected and the case on
// its own ground, and its Word picture leaves the engine's display off.
#include <gtest/gtest.h>

#include <string>

#include "core/stages/stg4_engine.h"
#include "platform/core/bitmap.h"
#include "platform/core/recording_dc.h"
#include "stage/word/stage_print_word.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/report/report_case.h"
#include "tests/support/painted_ops.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

class ScreenPrintAllocFailure : public shelltest::ShellFixture {
 protected:
  // What the section window draws.
  std::string Drawn() { return testutil::PaintedOps(*View()); }
};

TEST_F(ScreenPrintAllocFailure, TheWindowDrawsAsAWindowWhereverThePrintFails) {
  ASSERT_NO_FATAL_FAILURE(OpenExample());
  View()->Resize(800, 600);
  View()->OnZoomAll();
  const std::string before = Drawn();
  const ViewInf kept = View()->m_ViewInf;
  // 画面印刷 with memory: its allocations counted.
  const long total = alloc_rows::RunFailingAt(0, [&] { frame_->ExecuteCommand(CTaluskView::ID_SCREEN_PRINT); });
  ASSERT_EQ(print_->PageDocuments().size(), 1u);
  ASSERT_GT(total, 0);
  for (const long n : alloc_rows::ChosenAllocations(total, 16)) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
    alloc_rows::RunFailingAt(n, [&] { frame_->ExecuteCommand(CTaluskView::ID_SCREEN_PRINT); });
    const ViewInf& v = View()->m_ViewInf;
    EXPECT_FALSE(v.m_bPrint) << "the window draws as paper";
    EXPECT_EQ(v.m_scale, kept.m_scale);
    EXPECT_EQ(v.m_marginX, kept.m_marginX);
    EXPECT_EQ(v.m_width, kept.m_width);
    EXPECT_EQ(v.m_pDC, nullptr);
    EXPECT_TRUE(Drawn() == before) << "the section window draws otherwise";
    if (HasFailure()) return;
  }
}

TEST(StepFigureAllocFailure, APrintedStepLeavesNoStepSelectedWhereverItFails) {
  report_test::ReportJob r(report_test::Straight());
  CStg4Engine* engine = r.c->GetStg4EnginePtr();
  report_test::AddLevelStep(r.c.get());
  CShape* ground = r.c->GetActiveShape(1);
  auto draw = [&](long n) {
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    const long made = alloc_rows::RunFailingAt(
        n, [&] { r.stage.GamenInsatuStage4(&dc, r.c->GetViewInf(), CRect(1134, -2000, 9000, -8000), 0, 0, 0); });
    EXPECT_EQ(r.c->GetActiveShape(1), ground) << "allocation " << n;
    EXPECT_EQ(engine->GetSelDanInfoPtr(), nullptr) << "allocation " << n;
    EXPECT_EQ(engine->IsShowDlg(), 0) << "allocation " << n;
    EXPECT_EQ(engine->IsStepFigure(), 0) << "allocation " << n;
    return made;
  };
  const long total = draw(0);
  ASSERT_GT(total, 0);
  for (const long n : alloc_rows::ChosenAllocations(total, 16)) draw(n);
  // The Word picture of the step: the engine's display given back.
  auto picture = [&](long n) {
    CStagePrintWord writer;
    writer.SetCase(r.c.get());
    writer.m_nStage = 4;
    writer.m_nStage4Dan = 0;
    CBitmap bitmap;
    const long made =
        alloc_rows::RunFailingAt(n, [&] { writer.CreateBitmap(&bitmap, "DANMEN_WORKING_1", CRect(0, 0, 240, 150)); });
    EXPECT_EQ(engine->IsShowDlg(), 0) << "the Word picture's allocation " << n;
    EXPECT_EQ(engine->IsStepFigure(), 0) << "the Word picture's allocation " << n;
    return made;
  };
  const long pictured = picture(0);
  ASSERT_GT(pictured, 0);
  for (const long n : alloc_rows::ChosenAllocations(pictured, 16)) picture(n);
}

}  // namespace
}  // namespace TALUSK_UNITY_ID
