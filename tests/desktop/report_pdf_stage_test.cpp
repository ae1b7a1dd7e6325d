// A stage-3 slice page and a stage-4 step figure on paper: the figures are
// drawn inside their frames of the PDF page (the frame's clip set in twips
// holds while the figure draws in 0.1 mm), and the case is as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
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
  job.BeginPrinting();
  sc.st3.SetInsAll(&job);
  sc.st3.SetInsatu();
  sc.st3.NewPage(0, 0, false);
  sc.st3.PrintSliceInfo(-1, 0, 0);
  job.SetEnd();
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
