// A stage-1 case's slice report on paper: the coordinate and detail tables,
// the slice summary with its figure page, the load table and a contour block
// written to a PDF with their figures; the pages' text is read back. The
// design-method report of the stage-0 report on paper.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/section/load.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dc.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/qt_env.h"
#include "tests/stage/report/report_case.h"
#include "tests/stage/report/stage0_job.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

TEST(ReportPdf, SliceReportWithFigures) {
  plat::ScopedHeadlessUi ui;
  using namespace report_test;
  Section s = Straight();
  Soil fill;
  fill.name = "盛土層";
  fill.gammaT = 19;
  s.strata = {{{{0, 10}, {10, 10}, {12, 8}, {0, 8}}, fill},
              {{{0, 8}, {12, 8}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()}};
  s.water = {{0, 8}, {30, 8}};
  ReportJob r(s);
  r.c->SetName("ケース1");
  r.c->SetArea(-2, 30, 30, -12);
  CStageManage::SetCommonPrnFlag(2, 1);
  CStageManage::SetCommonPrnFlag(3, 1);
  CSpKaju* load = r.c.AddLoad();
  load->m_type = CSpKaju::TYPE_BUNPU;
  load->m_x1 = 2;
  load->m_x2 = 8;
  load->m_q1 = load->m_q2 = 10;
  r.job.SetPrintPageNum(1);
  r.stage.PrintSliceZahyo(-1, 0);
  r.stage.KaiPage(false);
  r.stage.PrintSliceDetail(-1, 0);
  r.stage.PrintToukouZu(nullptr, 0);
  r.job.SetReturn();
  r.stage.PrintSliceInfo(-1, 0, 0);
  r.stage.PrintSliceKaju(-1, 0);
  r.End();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();

  const std::string path = OutputDir() + "/slice_report.pdf";
  std::filesystem::remove(path);
  int figurePages = 0;
  auto hook = [&](CDC* dc, int) {
    if (!r.job.GetGraphList().empty()) ++figurePages;
    r.stage.DrawPrintPict(dc, nullptr);
  };
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(r.job, path.c_str(), hook, &error)) << error.str();
  EXPECT_EQ(figurePages, 2);
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"スライス座標一覧", "スライス詳細集計表", "スライス集計表", "上載荷重集計表 (常時)", "解析断面図(常時)",
                           "ケース1", "安定解析", "盛土層", "96.00", "- 2 -"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The design-method report of the reinforced slope on paper: the cover,
// contents and chapters up to the arrangement conditions, with a load and
// the earthquake check; pictures of its pages are left for a person to
// look at.
TEST(ReportPdf, DesignMethodReport) {
  plat::ScopedHeadlessUi ui;
  stage0_test::Stage0Job t;
  stage0_test::Stage0Job::Tick({0});
  CStageManage::SetCommonPrnFlag(0, 1);
  t.c->SetName("ケース1");
  t.c->SetGenba("現場A");
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.c->GetStg1EnginePtr()->Kh = 0.15;
  t.EnterDesignValues();
  CSpKaju* load = t.slope.c.AddLoad();
  load->m_x1 = 2;
  load->m_x2 = 8;
  load->m_q1 = load->m_q2 = 10;
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const std::string path = OutputDir() + "/design_method_report.pdf";
  std::filesystem::remove(path);
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(t.job, path.c_str(), [](CDC*, int) {}, &error)) << error.str();
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"切土補強土工法 報告書", "3.1 土質条件", "砂質土層", "3.3 補強材", "3.10 削孔径", "設計に考慮する荷重",
                           "設計水平震度", "4.1 補強前斜面の安全性評価", "4.2 切土補強土工法の配置検討"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  RunCommand("pdftoppm -r 50 -png '" + path + "' '" + OutputDir() + "/design_method_report'");
}
