// A stage-3 slice page and a stage-4 step figure on paper: the figures are
// drawn inside their frames of the PDF page (the frame's clip set in twips
// holds while the figure draws in 0.1 mm), and the case is as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_mesh.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"
#include "tests/stage/report/stage_figure_case.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

TEST(ReportPdfStages, StageThreeSlicePage) {
  plat::ScopedHeadlessUi ui;
  stage_figures::StageCase sc;
  sc.c->SetName("ケース3");
  CStageManage::SetCommonPrnFlag(2, 1);  // the case name in the page head
  CSpSuberi* rep = stage_figures::Slip({{4, 10}, {16, 4}});
  sc.c->SetSuberiRep(rep);
  CInsAll3 job;
  sc.PrintSlicePage(job);
  ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();

  const std::string path = OutputDir() + "/stage3_slice_page.pdf";
  std::filesystem::remove(path);
  int figurePages = 0;
  auto hook = [&](CDC* dc, int) {
    if (!job.GetGraphList().empty()) ++figurePages;
    sc.st3.DrawPrintPict(dc, nullptr);
  };
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  job.EndPrinting();
  EXPECT_EQ(figurePages, 1);
  EXPECT_EQ(sc.c->GetSuberiRep(), rep);
  EXPECT_EQ(sc.c->GetSuberiRep()->GetAt(1)->x, 16);
  // The page as a picture for a person to look at.
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/stage3_slice_page' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"ケース3", "スライス分割図"}) EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The stage-4 step figure in its frame of a 96 dpi picture: drawn inside the
// frame only (the frame's clip set in twips holds), left for a person to look
// at (the members of the step solid, the others dotted).
TEST(ReportPdfStages, StageFourStepFigureStaysInItsFrame) {
  plat::ScopedHeadlessUi ui;
  stage_figures::StageCase sc;
  CQtImageDC dc(660, 600);
  dc.SetMapMode(MM_TWIPS);
  const CRect frame = stage_figures::kFrame;  // pixels 76..600 across, 133..533 down
  dc.IntersectClipRect(&frame);
  sc.st4.DrawPrintFrame(&dc, sc.c->GetViewInf(), "第４断面図0", frame);
  dc.SelectClipRgn(nullptr);
  ASSERT_TRUE(dc.SavePng((OutputDir() + "/stage4_step_figure.png").c_str()));
  int inside = 0, outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 660; ++x) {
      if (dc.GetPixel(x, y) == RGB(255, 255, 255)) continue;
      (x >= 76 && x < 600 && y >= 133 && y < 533 ? inside : outside) += 1;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

// The stage-4 report on paper: the simple check's table and the landscape
// cross-section of each step with its figure, left for a person to look at.
TEST(ReportPdfStages, StageFourTableAndCrossSections) {
  plat::ScopedHeadlessUi ui;
  stage_figures::StageCase sc;
  CStg4Engine* e = sc.c->GetStg4EnginePtr();
  e->SetPfs(1.2);
  sc.dan->Hyoukou = 7.5;
  sc.dan->MinFs = 1.25;
  sc.dan->CenterX = 5, sc.dan->CenterY = 20, sc.dan->Radius = 12.5;
  sc.dan->DigStage = 1;
  sc.dan->ResultMesh = new CRepMesh;
  for (int i = 0; i <= 9; ++i) CStageManage::SetPrnForm(4, i, i == 0 || i == 9 ? 1 : 0);
  CInsAll3 job;
  job.BeginPrinting();
  sc.st4.SetInsAll(&job);
  sc.st4.SetInsatu();
  ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
  ASSERT_EQ(job.GetPageCount(), 2);
  const std::string path = OutputDir() + "/stage4_report.pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { sc.st4.DrawPrintPict(dc, nullptr); };
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  job.EndPrinting();
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/stage4_report' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"（ 簡易照査 ）", "1段目掘削", "OK", "掘削断面図", "1 段目掘削"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The stage-3 report's check results and member chapters on paper, left for
// a person to look at.
TEST(ReportPdfStages, StageThreeResultsAndMembers) {
  plat::ScopedHeadlessUi ui;
  stage_figures::StageCase sc;
  sc.c->GetHkPattern(3)->SetTypeSendan(0);
  sc.c->GetHkPattern(3)->MakeHkKukanAll(sc.c);
  for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(3, i, i == 0 || (i >= 3 && i <= 6) ? 1 : 0);
  CInsAll3 job;
  job.BeginPrinting();
  sc.st3.SetInsAll(&job);
  sc.st3.SetInsatu();
  ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
  const std::string path = OutputDir() + "/stage3_report.pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { sc.st3.DrawPrintPict(dc, nullptr); };
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  job.EndPrinting();
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/stage3_report' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"補強後の安全率照査結果", "補強材の抵抗力一覧表", "せん断に対する検討", "補強後最小安全率円弧"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}
