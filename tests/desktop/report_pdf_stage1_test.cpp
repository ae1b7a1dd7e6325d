// The stage-1 report of the example project on paper: every print item that
// the case can print, written to a PDF with its figures and left as pictures
// for a person to look at; the templates read without error and the pages'
// text holds the chapter heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/section/load.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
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

namespace {
// The stage-1 report of the case with the print items set, written to
// <name>.pdf with its figures and left as <name>-N.png (only its last
// lastPictures pages where that is not 0); its text by pdftotext with the
// options. At least minPages pages.
std::string PrintStage1(CCase* c, const std::string& name, const std::string& textOptions, int minPages,
                        int lastPictures = 0) {
  CStage1 stage;
  stage.SetCasePtr(c);
  CInsAll3 job;
  job.BeginPrinting();
  job.SetPrintPageNum(1);
  stage.SetInsAll(&job);
  stage.SetInsatu();
  for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
  const int pages = job.GetPageCount();
  EXPECT_GE(pages, minPages);
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { stage.DrawPrintPict(dc, nullptr); };
  CString error;
  const bool written = plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error);
  job.EndPrinting();
  EXPECT_TRUE(written) << error.str();
  const std::string first = lastPictures > 0 ? " -f " + std::to_string(std::max(1, pages - lastPictures + 1)) : "";
  RunCommand("pdftoppm -png -r 60" + first + " '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  return RunCommand("pdftotext " + textOptions + " '" + path + "' - 2>/dev/null");
}
}  // namespace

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
  const std::string text = PrintStage1(c, "stage1_report", "-layout", 3);
  EXPECT_NE(text.find("安定解析"), std::string::npos);
  CStageManage::ResetPrintSettings();
  app.ExitInstance();
}

// The search chapter of the example after a cancelled search, on paper: the
// list's title and the contour figure both carry the mark (left as
// stage1_cancelled_search*.png to look at).
TEST(ReportPdfStage1, CancelledSearchIsMarkedOnTheListAndTheFigure) {
  ExampleApp ex;
  ASSERT_TRUE(ex.Open());
  CTaluskApp& app = ex.app;
  CCase* c = app.GetCaseArray().GetCase(0);
  ASSERT_NE(c, nullptr);
  CRepEngine* engine = c->GetStg1RepEng();
  ASSERT_NE(engine->GetResultMesh(), nullptr);
  ASSERT_GT(engine->GetSerialSize(), 0);
  engine->GetResultMesh()->SetInterrupt(true);  // as a cancel leaves it
  CStageManage::ResetPrintSettings();
  CStageManage::SetPrnForm(1, 2, 1);
  const std::string text = PrintStage1(c, "stage1_cancelled_search", "", 1);
  size_t marks = 0;
  for (size_t at = text.find("※計算中断：途中までの結果"); at != std::string::npos; at = text.find("※計算中断：途中までの結果", at + 1))
    ++marks;
  EXPECT_GE(marks, 2u) << text;
  CStageManage::ResetPrintSettings();
  app.ExitInstance();
}

// The search list of the example grown past ten thousand rows, on paper:
// the rows from 10,000 on read 10000, 10001, ... in the text of the pages,
// none in the exponent form (the last pages are left as
// stage1_list_10000-N.png to look at).
TEST(ReportPdfStage1, ListRowsFromTenThousandOnAreNumberedWhole) {
  constexpr int kRows = 10003;
  ExampleApp ex;
  ASSERT_TRUE(ex.Open());
  CTaluskApp& app = ex.app;
  CCase* c = app.GetCaseArray().GetCase(0);
  CRepEngine* engine = c->GetStg1RepEng();
  ASSERT_GT(engine->GetSerialSize(), 0);
  // Rows like the example's first one, a centre each, under one node.
  const CRepPoint* first = engine->GetSerialAt(0);
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPoint;
  for (int i = 0; i < kRows; ++i) {
    auto* p = new CRepPoint;
    p->SetPoint(CDPoint(first->GetPoint().x + 0.001 * i, first->GetPoint().y));
    p->m_radius = first->m_radius;
    p->m_depth = first->m_depth;
    for (int k = 0; k < 2; ++k) {
      p->m_S[k] = first->m_S[k];
      p->m_T[k] = first->m_T[k];
      p->m_Fs[k] = first->m_Fs[k];
      p->m_Pr[k] = first->m_Pr[k];
    }
    node->AddChild(p);
  }
  mesh->SetRepPoint(0, 0, node);
  engine->DeleteResultAll();
  engine->SetResultMesh(mesh);
  ASSERT_EQ(engine->GetSerial(true)->GetSize(), kRows);
  CStageManage::ResetPrintSettings();
  CStageManage::SetPrnForm(1, 2, 1);
  const std::string text = PrintStage1(c, "stage1_list_10000", "-layout", 1, 3);
  // Each row number begins its line of the list.
  std::vector<std::string> firstWords;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    if (words >> word) firstWords.push_back(word);
  }
  for (const char* row : {"9999", "10000", "10001", "10003"})
    EXPECT_NE(std::find(firstWords.begin(), firstWords.end(), std::string(row)), firstWords.end()) << row;
  EXPECT_EQ(text.find("1.00E4"), std::string::npos);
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
