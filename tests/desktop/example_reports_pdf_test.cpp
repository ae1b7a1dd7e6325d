// The printed reports of the example project on paper, as the print command
// makes them with every item the stage can print ticked: stages 0 to 4 and
// the facing report, written to PDFs with their figures and left as
// pictures (first pages) for a person to look at; each has pages and its
// chapter heads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/pdf_words.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/example_project.h"
#include "tests/support/print_items.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {
int g_exampleReportArgc = 1;
char g_exampleReportName[] = "desktop_tests";
char* g_exampleReportArgv[] = {g_exampleReportName, nullptr};

// The report a job was filled with, as a PDF and its first pages as
// pictures; the text of the PDF.
std::string WritePdf(CInsAll3& job, const std::string& name, const plat::qt::PrintFigureHook& hook) {
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  RunCommand("pdftoppm -png -r 50 -l 4 '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  return RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
}
}  // namespace

TEST(ExampleReportsPdf, EveryStageAndTheFacingReport) {
  plat::qt::Backend backend{g_exampleReportArgc, g_exampleReportArgv};
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir scratch;
  CTaluskApp app;
  ASSERT_TRUE(desktop_test::StartOnExample(app, scratch));
  CStageManage* manager = app.GetDocument(0)->GetStageManage();
  CCase* c = app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  // A chapter head each report prints.
  const char* const heads[5] = {"設計", "安定解析", "補強材", "補強後", "施工"};
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*manager, stage);
    CStageManage::SetCommonPrnFlag(1, 1);
    CInsAll3 job;
    job.BeginPrinting();
    manager->SetInsatu(&job);
    for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
    EXPECT_GT(job.GetPageCount(), 1);
    const std::string text = WritePdf(job, "example_stage" + std::to_string(stage),
                                      [&](CDC* dc, int) { manager->DrawPrintPict(dc, nullptr); });
    job.EndPrinting();
    EXPECT_NE(text.find(heads[stage]), std::string::npos);
  }
  CStageManage::ResetPrintSettings();
  CInsAll3 job;
  job.BeginPrinting();
  c->PrintHan(&job, 0, 1, 2, 0);
  EXPECT_GT(job.GetPageCount(), 1);
  const std::string text = WritePdf(job, "example_facing",
                                    [&](CDC* dc, int) { manager->DrawPrintPictOnlyStage2(dc, nullptr, &job); });
  job.EndPrinting();
  EXPECT_NE(text.find("のり枠"), std::string::npos);

  // The cast-frame calculation report of range 1, as the facing result dialog
  // prints it: no word of it printed over another.
  c->GetHkPattern(2)->GetHanResultArray(0)->m_nSelect = 0;
  CInsAll3 frame;
  frame.BeginPrinting();
  frame.SetSoejiFlag(1);  // as the view prints the facing report
  c->PrintHan(&frame, 4, 1, 2, 0);
  EXPECT_GT(frame.GetPageCount(), 8);
  const std::string frameText = WritePdf(frame, "example_facing_frame", nullptr);
  frame.EndPrinting();
  EXPECT_NE(frameText.find("作用荷重"), std::string::npos);
  const auto words = desktop_test::PdfWords(OutputDir() + "/example_facing_frame.pdf");
  EXPECT_GT(words.size(), 500u);
  for (const std::string& pair : desktop_test::OverlappingWords(words)) ADD_FAILURE() << pair;
  app.ExitInstance();
}
