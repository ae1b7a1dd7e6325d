// The stage-1 report of the example project on paper: every print item that
// the case can print, written to a PDF with its figures and left as pictures
// for a person to look at; the templates read without error and the pages'
// text holds the chapter heads.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/section/load.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

using desktop_test::ExampleApp;

TEST(ReportPdfStage1, ExampleProjectWholeReport) {
  ExampleApp ex;
  ASSERT_TRUE(ex.Open());
  CTaluskApp& app = ex.app;
  CCase* c = app.GetCaseArray().GetCase(0);
  ASSERT_NE(c, nullptr);
  CStageManage::ResetPrintSettings();
  for (int item = 0; item <= 16; ++item) CStageManage::SetPrnForm(1, item, 1);
  CStageManage::SetCommonPrnFlag(1, 1);
  CStageManage::SetCommonPrnFlag(2, 1);
  CStageManage::SetCommonPrnFlag(3, 1);
  CStage1 stage;
  stage.SetCasePtr(c);
  CInsAll3 job;
  job.BeginPrinting();
  job.SetPrintPageNum(1);
  stage.SetInsAll(&job);
  stage.SetInsatu();
  for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
  EXPECT_GT(job.GetPageCount(), 2);

  const std::string path = OutputDir() + "/stage1_report.pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { stage.DrawPrintPict(dc, nullptr); };
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  job.EndPrinting();
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/stage1_report' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  EXPECT_NE(text.find("安定解析"), std::string::npos);
  CStageManage::ResetPrintSettings();
  app.ExitInstance();
}

// The frame-load report of a load of the example on paper.
TEST(ReportPdfStage1, FrameLoadReport) {
  ExampleApp ex;
  ASSERT_TRUE(ex.Open());
  CTaluskApp& app = ex.app;
  CCase* c = app.GetCaseArray().GetCase(0);
  auto* load = dynamic_cast<CSpKaju*>(c->GetActiveShape(5));
  ASSERT_NE(load, nullptr);
  sWakuInpKaju& w = load->m_waku;
  w.B = w.H = 200;
  w.spanX = w.spanY = 2.0;
  w.gamma = 24;
  w.gammaE = 18;
  w.He = 100;
  w.bInfill = 1;
  w.work = 10.5;
  CStage1 stage;
  stage.SetCasePtr(c);
  CInsAll3 job;
  job.BeginPrinting();
  stage.PrintWakuKaju(&job);
  for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
  const std::string path = OutputDir() + "/frame_load_report.pdf";
  std::filesystem::remove(path);
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), [](CDC*, int) {}, &error)) << error.str();
  job.EndPrinting();
  RunCommand("pdftoppm -png -r 60 '" + path + "' '" + OutputDir() + "/frame_load_report' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"のり枠荷重計算書", "9.480", "2.370"}) EXPECT_NE(text.find(part), std::string::npos) << part;
  app.ExitInstance();
}
