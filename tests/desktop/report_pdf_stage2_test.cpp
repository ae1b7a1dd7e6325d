// The stage-2 report and the non-frame method's report on paper: every
// chapter through the form templates into a PDF, its figures drawn into
// their frames, left as pictures for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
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
#include "tests/stage/report/nnf_missing_basis.h"
#include "tests/stage/report/stage2_job.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {

// The report of the ticked items as a PDF in folder (the output folder of
// the desktop tests, by default) and its pages as pictures; the text of the
// PDF.
std::string St2PdfText(stage2_test::Stage2Job& t, const std::string& name, const std::string& folder = OutputDir()) {
  const std::string path = folder + "/" + name + ".pdf";
  std::filesystem::remove(path);
  auto hook = [&](CDC* dc, int) { t.stage.DrawPrintPict(dc, nullptr); };
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(t.job, path.c_str(), hook, &error)) << error.str();
  RunCommand("pdftoppm -png -r 50 '" + path + "' '" + folder + "/" + name + "' 2>/dev/null");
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

// The method's checks on paper with each of their bases missing (Fsp, Pri,
// Tr): the value blank and neither a sign nor "OK" or "OUT" on its line;
// with every value each line is judged. The three members cross the slip:
// three tension and three shear lines, one line of Fs after reinforcement.
// By hand: Tr = 60.774 × 1.5 / 3 = 30.387 kN, τ = 1000 × 30.387 / (10^6 ×
// 4.155 / 10^4) = 73.134 N/mm2.
TEST(ReportPdfStage2, NonFrameChecksWithoutTheirBasisJudgeNothing) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  struct Check {
    std::regex line, blank;
    size_t count;
    bool judged;
  };
  for (const nnf_basis::Missing& k : nnf_basis::kCases) {
    SCOPED_TRACE(k.what);
    stage2_test::Stage2Job t;
    t.c->SetKohoType(6);
    nnf_basis::SetBase(t);
    t.AddResults(1);
    k.set(t);
    stage2_test::Stage2Job::Tick({18});
    t.stage.SetInsatu();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    // Written aside from the documents the walk over every report checks:
    // these leave values blank on purpose.
    const std::string name = std::string("nnf_basis") + (k.fsp ? "" : "_fsp") + (k.pri ? "" : "_pri") + (k.tr ? "" : "_tr");
    const std::string text = St2PdfText(t, name, dir.Path().string());
    const Check checks[] = {
        {std::regex(R"(^\s+Fs =\s+[0-9.]+\s+(≧|＜)?\s*Fsp =)"), std::regex(R"(Fsp =\s*$)"), 1, k.fsp},
        {std::regex(R"(Tsa = σsa × As =)"), std::regex(R"(Pri =\s*$)"), 3, k.pri},
        {std::regex(R"(^\s+As =.*τ =)"), std::regex(R"(τ =\s+τsa =)"), 3, k.tr},
    };
    for (const Check& c : checks) {
      std::vector<std::string> lines;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, c.line)) lines.push_back(line);
      ASSERT_EQ(lines.size(), c.count);
      for (const std::string& l : lines) {
        EXPECT_EQ(std::regex_search(l, std::regex(R"((OK|OUT)\s*$)")), c.judged) << l;
        EXPECT_EQ(std::regex_search(l, std::regex("≧|＜|≦|＞")), c.judged) << l;
        EXPECT_EQ(std::regex_search(l, c.blank), !c.judged) << l;
      }
    }
    EXPECT_EQ(text.find("τ =           73.134") != std::string::npos, k.tr);
  }
}
