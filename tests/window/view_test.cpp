// The view: rounding of clicked points, zoom picking with its rubber band and
// wheel, zooming that keeps the picked point in view, the whole-section
// display, the status-bar co-ordinates, and printing through the print layer.
#include <gtest/gtest.h>

#include <cmath>

#include "core/reinforcement/hokyozai.h"
#include "platform/core/format.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/not_built.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/cut_section.h"
#include "tests/support/kept_documents.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_util.h"

using shelltest::ShellFixture;

class CaseView : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Case 1 holds a cut of five strata with water and a load.
    cut_section::Section section;
    ActiveCase()->Copy(section.c.get());
    ActiveCase()->SetArea(-5, 85, 25, -22);
    View()->Resize(800, 600);
    View()->OnZoomAll();
    CRecordingDC dc;
    View()->Paint(&dc);  // lays the record out as a repaint does
  }
};

TEST(ViewRounding, HalfAMillimetreRoundsAwayFromZeroOnlyUpwards) {
  // integer part of (x * 1000 + 0.5) / 1000: 1.0625 -> 1063 -> 1.063, -1.0625 -> -1062 -> -1.062
  EXPECT_DOUBLE_EQ(CTaluskView::RoundMillimetre(1.0625), 1.063);
  EXPECT_DOUBLE_EQ(CTaluskView::RoundMillimetre(-1.0625), -1.062);
  EXPECT_DOUBLE_EQ(CTaluskView::RoundMillimetre(2.0), 2.0);
}

TEST_F(CaseView, ZoomPickingDrawsARubberBandAndTheWheelSizesIt) {
  CTaluskView* v = View();
  Command(CTaluskView::ID_ZOOM_IN);
  ASSERT_TRUE(v->m_bZoomPick);
  EXPECT_EQ(v->GetCursorKind(), CursorKind::Zoom);
  v->HeadlessDC().Clear();
  v->OnMouseMove(0, CPoint(400, 300));
  v->OnMouseMove(0, CPoint(410, 300));
  // The first band, then the first again (erased) and the second, all in NOT-XOR.
  const auto rects = v->HeadlessDC().OpsOf(DrawOp::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  for (const DrawOp& op : rects) EXPECT_EQ(op.rop2, R2_NOTXORPEN);
  // 800 / 4 = 200 and 600 / 4 = 150 each side of the mouse.
  EXPECT_EQ(v->m_rcZoom, CRect(210, 150, 610, 450));
  // The wheel: 120 up gives 4.0 x 1.12 = 4.48; the factor stays within 2-20.
  v->OnMouseWheel(0, 120, CPoint(410, 300));
  EXPECT_DOUBLE_EQ(v->m_dZoomFactor, 4.48);
  for (int i = 0; i < 40; ++i) v->OnMouseWheel(0, 1000, CPoint(410, 300));
  EXPECT_DOUBLE_EQ(v->m_dZoomFactor, 20.0);
  for (int i = 0; i < 40; ++i) v->OnMouseWheel(0, -900, CPoint(410, 300));
  EXPECT_DOUBLE_EQ(v->m_dZoomFactor, 2.0);
  // The context menu ends picking without zooming and still opens.
  v->OnContextMenu(CPoint(-1, -1));
  EXPECT_FALSE(v->m_bZoomPick);
  EXPECT_FALSE(v->m_ViewInf.m_bScroll);
  EXPECT_EQ(frame_->PopupCount(), 1);
}

TEST_F(CaseView, TwoZoomClicksDoubleAndDoubleAgainAndKeepThePickedPointInView) {
  CTaluskView* v = View();
  const double whole = v->m_ViewInf.m_scale;
  ASSERT_GT(whole, 0);
  const CPoint click(300, 200);
  const CPoint clickPt = click;
  const CDPoint picked = v->m_ViewInf.DPtoLP(&clickPt);
  Command(CTaluskView::ID_ZOOM_IN);
  v->OnLButtonDown(0, click);
  EXPECT_FALSE(v->m_bZoomPick);
  EXPECT_TRUE(v->m_ViewInf.m_bScroll);
  EXPECT_NEAR(v->m_ViewInf.m_scale, whole * 2, 1e-9);  // x F / 2 with F = 4
  // The picked rectangle (a quarter of the window each side of the click)
  // fills the window: the clicked point lies at the window's centre.
  CRecordingDC dc;
  v->Paint(&dc);
  CPoint centre(400, 300);
  const CDPoint atCentre = v->m_ViewInf.DPtoLP(&centre);
  const double pixel = 1.0 / v->m_ViewInf.m_scale;
  EXPECT_NEAR(atCentre.x, picked.x, 3 * pixel);
  EXPECT_NEAR(atCentre.y, picked.y, 3 * pixel);
  // A second click doubles the scale again.
  Command(CTaluskView::ID_ZOOM_IN);
  v->OnLButtonDown(0, centre);
  v->Paint(&dc);
  EXPECT_NEAR(v->m_ViewInf.m_scale, whole * 4, whole * 0.01);
  // The whole section again.
  Command(CTaluskView::ID_ZOOM_ALL);
  v->Paint(&dc);
  EXPECT_FALSE(v->m_ViewInf.m_bScroll);
  EXPECT_NEAR(v->m_ViewInf.m_scale, whole, 1e-9);
  EXPECT_TRUE(v->m_bCanZoomIn);
}

TEST_F(CaseView, ZoomingFarInDisablesTheZoomCommandUntilTheWholeSection) {
  CTaluskView* v = View();
  for (int i = 0; i < 12 && v->m_bCanZoomIn; ++i) {
    Command(CTaluskView::ID_ZOOM_IN);
    v->m_dZoomFactor = 20.0;
    v->OnLButtonDown(0, CPoint(400, 300));
  }
  EXPECT_FALSE(v->m_bCanZoomIn);
  EXPECT_GT(std::max(v->GetTotalSize().cx, v->GetTotalSize().cy), 16000);
  EXPECT_FALSE(frame_->QueryCommand(CTaluskView::ID_ZOOM_IN).enabled);
  Command(CTaluskView::ID_ZOOM_ALL);
  EXPECT_TRUE(frame_->QueryCommand(CTaluskView::ID_ZOOM_IN).enabled);
}

TEST_F(CaseView, TheMouseShowsItsModelPointInTheStatusBar) {
  CTaluskView* v = View();
  CPoint p(400, 300);
  const CDPoint m = v->m_ViewInf.DPtoLP(&p);
  v->OnMouseMove(0, p);
  EXPECT_EQ(frame_->GetPaneText(2), Format("(X , Y) = (%8.3lf , %8.3lf)", m.x, m.y));
}

TEST_F(CaseView, DisplaySwitchesToggleAndShowChecked) {
  CTaluskView* v = View();
  EXPECT_TRUE(frame_->QueryCommand(CTaluskView::ID_SHOW_TISO_NAME).checked);
  Command(CTaluskView::ID_SHOW_TISO_NAME);
  EXPECT_EQ(v->m_bShowTisoName, 0);
  EXPECT_FALSE(frame_->QueryCommand(CTaluskView::ID_SHOW_TISO_NAME).checked);
  Command(CTaluskView::ID_SHOW_SLICE);
  EXPECT_EQ(v->m_ShowInfo.Show, 1);
  EXPECT_TRUE(frame_->QueryCommand(CTaluskView::ID_SHOW_SLICE).checked);
}

// The print selection accepted on the current stage's page, with the first
// item of every stage chosen.
static void AcceptPrintSelection(HeadlessDesktop& desk) {
  for (int stage = 0; stage <= 4; ++stage) CStageManage::SetPrnForm(stage, 0, 1);
  desk.ScriptDialog(11107, [](DialogDriver& d) { d.OK(); });
}

TEST_F(CaseView, ThePrintCommandPrintsAfterTheSelectionAndRestoresTheCase) {
  CTaluskView* v = View();
  Manager()->SetComid(1, 6);
  ActiveCase()->SetCurShapeKind(SHAPE_WATER);
  v->m_bShowAsiba = 1;
  // Cancel in the selection prints nothing.
  Command(CTaluskView::ID_PRINT);
  EXPECT_TRUE(print_->Jobs().empty());
  AcceptPrintSelection(*desktop_);
  Command(CTaluskView::ID_PRINT);
  // Stage 1 prints its input data.
  ASSERT_EQ(print_->Jobs().size(), 1u);
  EXPECT_GE(print_->Jobs()[0].pages, 1);
  EXPECT_EQ(CStageManage::GetPrnStage(), 1);
  EXPECT_EQ(v->m_pInsAll, nullptr);  // deleted at the end of the job
  EXPECT_EQ(Manager()->GetStage(), 1);
  EXPECT_EQ(Manager()->GetComid(), 6);
  EXPECT_EQ(ActiveCase()->GetCurShapeKind(), SHAPE_WATER);
  // Scaffolding shows on screen as before and the print switch is off again.
  EXPECT_EQ(CHokyozai::IsShowAsiba(), 1);
  EXPECT_EQ(CHokyozai::IsShowAsibaForPrint(), 0);
  // The preview: the frame knows it is open only while it is.
  AcceptPrintSelection(*desktop_);
  Command(CTaluskView::ID_PRINT_PREVIEW);
  ASSERT_EQ(print_->Jobs().size(), 2u);
  EXPECT_TRUE(print_->Jobs()[1].preview);
  EXPECT_FALSE(frame_->m_bInPrintPreview);
  // A cancelled printer dialog prints nothing.
  AcceptPrintSelection(*desktop_);
  print_->ScriptAnswers({false});
  Command(CTaluskView::ID_PRINT);
  EXPECT_EQ(print_->Jobs().size(), 2u);
  CStageManage::SetPrnStage(-1);
}

TEST_F(CaseView, ReportsOfTheLibrariesWithNothingToPrintPrintNothing) {
  ui_->ClearShown();
  // No facing results: the facing report has no pages.
  EXPECT_EQ(frame_->SendMessage(UM_PRINT, 5, 3), 0);
  EXPECT_TRUE(print_->Jobs().empty());
  EXPECT_EQ(View()->m_nPrnKind, 5);
  EXPECT_EQ(View()->m_nPrnParam, 3);
  // The menu's print sets the kind back to the stage report once the
  // selection is accepted (stage 1: the empty case has no stage-0 report).
  Manager()->SetComid(1, 6);
  AcceptPrintSelection(*desktop_);
  Command(CTaluskView::ID_PRINT);
  EXPECT_EQ(View()->m_nPrnKind, 0);
  // Word output of the μ report with no fa-μ chart computed: the file is
  // asked for and the report is written, its title alone.
  testutil::ScratchDir dir;
  ui_->ClearShown();
  desktop_->ScriptFile(dir.File("myu.docx").c_str());
  EXPECT_EQ(frame_->SendMessage(UM_WORD, 4, 0), IDOK);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "Word 出力は完了しました。");
  EXPECT_TRUE(plat::FileExists(dir.File("myu.docx").c_str()));
  testutil::KeepDocument(dir.File("myu.docx"));
  EXPECT_EQ(View()->m_nPrnKind, 4);
  CStageManage::SetPrnStage(-1);
}

// The facing report asked for from a facing-check dialog: the document is
// asked for and written even when the case has no facing results to report.
TEST_F(CaseView, TheFacingReportInWordClosesItsDocument) {
  testutil::ScratchDir dir;
  ui_->ClearShown();
  desktop_->ScriptFile(dir.File("facing.docx").c_str());
  EXPECT_EQ(frame_->SendMessage(UM_WORD, 5, 0), IDOK);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "Word 出力は完了しました。");
  EXPECT_TRUE(plat::FileExists(dir.File("facing.docx").c_str()));
  testutil::KeepDocument(dir.File("facing.docx"));
  EXPECT_EQ(View()->m_nPrnKind, 5);
  CStageManage::SetPrnStage(-1);
}

// A facing report of one range asked for in Word with no range chosen (the
// case has none): the person is told to choose the range, no file is asked
// for and none is written, and no "完了" follows (it wrote an empty
// document and said the output was complete). The power net's report (9)
// has no range of its own to choose and asks for one only when there is
// none at all.
TEST_F(CaseView, AFacingWordReportOfARangeWithoutOneChosenWritesNothing) {
  testutil::ScratchDir dir;
  for (int part : {3, 4, 5, 6, 7, 9}) {
    SCOPED_TRACE(part);
    const std::string path = dir.File("range" + std::to_string(part) + ".docx");
    desktop_->ScriptFile(path.c_str());
    const size_t asked = desktop_->FileChoices().size();
    ui_->ClearShown();
    frame_->SendMessage(UM_WORD, 5, part);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text,
              "出力するのり面工範囲が選択されていません。\nのり面工の結果情報で、出力するのり面工範囲を選択してください。");
    EXPECT_EQ(desktop_->FileChoices().size(), asked);
    EXPECT_FALSE(plat::FileExists(path.c_str()));
  }
  CStageManage::SetPrnStage(-1);
}

// The Word command at stage 1: the selection (the ground data ticked), the
// file name, the stage-1 report written from the program's template.
TEST_F(CaseView, TheWordCommandWritesTheStageOneReport) {
  testutil::ScratchDir dir;
  Manager()->SetComid(1, 6);  // at stage 1, whose page the selection opens on
  CStageManage::SetPrnForm(1, 0, 1);
  desktop_->ScriptDialog(11474, [](DialogDriver& d) { d.OK(); });
  desktop_->ScriptFile(dir.File("stage1.docx").c_str());
  ui_->ClearShown();
  Command(CTaluskView::ID_WORD);
  EXPECT_EQ(CStageManage::GetPrnStage(), 1);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "Word 出力は完了しました。");
  EXPECT_TRUE(plat::FileExists(dir.File("stage1.docx").c_str()));
  testutil::KeepDocument(dir.File("stage1.docx"));
  CStageManage::SetPrnStage(-1);
}

TEST_F(CaseView, TheScreenPrintDrawsTheSectionOnOneLandscapePageAndLeavesTheViewAsItWas) {
  CTaluskView* v = View();
  const ViewInf before = v->m_ViewInf;
  Command(CTaluskView::ID_SCREEN_PRINT);
  ASSERT_EQ(print_->PageDocuments().size(), 1u);
  EXPECT_EQ(print_->PageDocuments()[0], "KORVENTAファイル");
  const CRecordingDC* page = print_->LastPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->OpsOf(DrawOp::Kind::Line).empty() && page->OpsOf(DrawOp::Kind::Polyline).empty() &&
               page->OpsOf(DrawOp::Kind::Polygon).empty());
  for (const DrawOp& op : page->Ops()) EXPECT_EQ(op.mapMode, MM_LOMETRIC);
  EXPECT_EQ(v->m_ViewInf.m_pDC, nullptr);
  EXPECT_DOUBLE_EQ(v->m_ViewInf.m_scale, before.m_scale);
  EXPECT_EQ(v->m_ViewInf.m_bPrint, before.m_bPrint);
  // A printer that cannot be started: nothing printed, the user told so,
  // the record as it was.
  print_->SetPrinterBroken(true);
  const size_t shown = ui_->Shown().size();
  Command(CTaluskView::ID_SCREEN_PRINT);
  EXPECT_EQ(print_->PageDocuments().size(), 1u);
  ASSERT_EQ(ui_->Shown().size(), shown + 1);
  EXPECT_EQ(ui_->Shown().back().text, "印刷を開始できませんでした。");
  EXPECT_EQ(v->m_ViewInf.m_pDC, nullptr);
}
