// The stage-2 report and the non-frame method's report on paper: every
// chapter through the form templates into a PDF, its figures drawn into
// their frames, left as pictures for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/stage/report/stage2_job.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {

// The report of the ticked items as a PDF and its pages as pictures; the
// text of the PDF.
std::string St2PdfText(stage2_test::Stage2Job& t, const std::string& name) {
  const std::string path = OutputDir() + "/" + name + ".pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { t.stage.DrawPrintPict(dc, nullptr); };
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(t.job, path.c_str(), hook, &error)) << error.str();
  RunCommand("pdftoppm -png -r 50 '" + path + "' '" + OutputDir() + "/" + name + "' 2>/dev/null");
  return RunCommand("pdftotext -layout '" + path + "' - 2>/dev/null");
}

}  // namespace

TEST(ReportPdfStage2, WholeReport) {
  plat::ScopedHeadlessUi ui;
  stage2_test::Stage2Job t;
  t.c->SetPFs(1.2, 0);  // the planned safety factor the case's conditions give
  t.AddResults(3);
  t.pattern->SetTypeSendan(0);
  stage2_test::Stage2Job::Tick({0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 17, 19});
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const std::string text = St2PdfText(t, "stage2_report");
  for (const char* part : {"補強前の安定計算結果", "自動配置の条件", "補強材配置計算結果一覧表", "引張り耐力の算出条件",
                           "補強材の抵抗力の算出", "補強材の抵抗力一覧表", "各補強材における層ごとの挿入長",
                           "補強材配置後の安全率", "せん断に対する検討"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(ReportPdfStage2, NonFrameReport) {
  plat::ScopedHeadlessUi ui;
  stage2_test::Stage2Job t;
  t.c->SetKohoType(6);
  // The design values entered for the method (planned safety factor, drill
  // diameter, vertical spacing, the least length in the stable layer) and the stability calculation's results on
  // the specified slip: ΣS = (289.80 - 0.00) × 0.577350 + 10.00 × 13.416 =
  // 301.476, ΣT = 144.90, Fs = 301.476 / 144.90 = 2.081, Pr = 2.5 × 144.90 -
  // 301.476 = 60.774.
  t.c->SetPFs(2.5, 0);
  t.c->SetSiteiFs(2.081, 0);
  t.c->SetSiteiPr(60.774, 0);
  t.c->GetStg2EnginePtr()->L2min = 1.0;
  t.pattern->SetTateKankaku(1.5);
  for (int i = 0; i < t.pattern->GetSize(); ++i) t.pattern->GetHokyozaiPtr(i)->GetKikakuPacPtr()->Kei.m_dSakkou = 65.0;
  t.AddResults(1);
  t.pattern->SetDirectPatternIdoatuHokyokoka(1.5, 6.0, 1.0);
  stage2_test::Stage2Job::Tick({2, 10, 18});
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const std::string text = St2PdfText(t, "nnf_report");
  for (const char* part : {"ノンフレーム工法 報告書", "設計条件", "各補強材の必要引張り力", "補強材の長さの算定",
                           "補強力の算出", "補強後の安定性の照査", "移動層の N値"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // The α graph's titles and labels as large as its frame holds: none over
  // the graph's scale or over another text.
  documents::Document d;
  ASSERT_TRUE(documents::ReadDocument(OutputDir() + "/nnf_report.pdf", d));
  for (const std::string& fault : documents::Faults(d, "no word over another")) ADD_FAILURE() << fault;
}
