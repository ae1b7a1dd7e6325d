// The stage-0 report on paper: the design flow chart and the design-method
// report through the form templates into a PDF, left as pictures for a
// person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/case/case.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/qt_env.h"
#include "tests/stage/report/stage0_job.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

TEST(ReportPdfStage0, FlowChartAndDesignMethodReport) {
  plat::ScopedHeadlessUi ui;
  stage0_test::Stage0Job t;
  t.c->SetGenba("国道9号線");
  t.c->SetComment(0, "切土のり面の補強を検討する。");
  t.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  stage0_test::Stage0Job::Tick({0, 1, 2});
  CStageManage::SetCommonPrnFlag(0, 1);
  // A construction step of the simple check: chapter 5 prints.
  CStg4Engine* e4 = t.c->GetStg4EnginePtr();
  e4->SetPfs(1.2);
  auto* step = new CStg4DanInfo;
  step->Hyoukou = 10;
  step->MinFs = 1.25;
  step->CenterX = 5, step->CenterY = 20, step->Radius = 12.5;
  step->HkCount = 2;
  step->DigStage = 1;
  e4->AddDanInfo(0, step);
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const std::string path = OutputDir() + "/stage0_report.pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { t.stage.DrawPrintPict(dc, nullptr); };
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(t.job, path.c_str(), hook, &error)) << error.str();
  RunCommand("pdftoppm -png -r 50 '" + path + "' '" + OutputDir() + "/stage0_report' 2>/dev/null");
  const std::string text = RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
  for (const char* part : {"切土補強土工法設計フロー", "切土補強土工法 報告書", "目", "3.10 削孔径", "設計方針",
                           "国道9号線", "工法概要", "切土補強土工法の配置検討", "補強材配置後の安全性評価",
                           "補強材の配置仕様と各補強材の抵抗力", "補強材の計算", "5.1 検討条件", "施工段階ごとの最小安全率"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}
