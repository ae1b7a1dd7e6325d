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
// Tr, Tsa): the value blank and neither a sign nor "OK" or "OUT" on its
// line; with every value each line is judged. The three members cross the
// slip: per member a tension and a shear line, the fixing lengths compared
// and L2 adopted from them, and its two lines in the member table (Tsa with
// its sign, the verdict below); one line of Fs after reinforcement. Lca
// 0.273 and Lpa 3.089 m exceed L2min, so no case adopts L2min. By hand: Tr =
// 60.774 × 1.5 / 3 = 30.387 kN, τ = 1000 × 30.387 / (10^6 × 4.155 / 10^4)
// = 73.134 N/mm2. Every check of the walk over the reports holds but that
// of a formula's value, which these leave blank on purpose.
TEST(ReportPdfStage2, NonFrameChecksWithoutTheirBasisJudgeNothing) {
  plat::ScopedHeadlessUi ui;
  // Beside the output folder, where the walk over every report does not
  // look: its check of a formula's value would take each blank for a value
  // lost.
  const std::filesystem::path aside = std::filesystem::path(OutputDir()).parent_path() / "desktop_blank_out";
  std::filesystem::create_directories(aside);
  struct Check {
    const char* what;
    std::regex line, marks, blank;  // the line; its judgement; its value missing
    size_t count;
    bool judged;
  };
  const std::regex anyMark("≧|＜|≦|＞|OK|OUT");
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
    const std::string name = nnf_basis::DocumentName(k);
    const std::string text = St2PdfText(t, name, aside.string());
    const bool tension = k.pri && k.tsa;
    const Check checks[] = {
        {"Fs after", std::regex(R"(^\s+Fs =\s+[0-9.]+\s+(≧|＜)?\s*Fsp =)"),
         std::regex(R"((≧|＜)\s+Fsp =.*(OK|OUT)\s*$)"), std::regex(R"(Fsp =\s*$)"), 1, k.fsp},
        {"tension", std::regex(R"(Tsa = σsa × As =)"), std::regex(R"((≧|＜) Pri =.*(OK|OUT)\s*$)"),
         std::regex(R"(Pri =\s*$|As =\s+× )"), 3, tension},
        {"shear", std::regex(R"(^\s+As =.*τ =)"), std::regex(R"(τ =\s+[0-9.]+\s+(≦|＞) τsa =.*(OK|OUT)\s*$)"),
         std::regex(R"(τ =\s+τsa =)"), 3, k.tr},
        {"Lca against Lpa", std::regex("より LL ="), std::regex(R"(^\s+(Lca＜Lpa|Lpa≦Lca) より LL =\s+[0-9.]+ \(m\))"),
         std::regex(R"(^\s+より LL =\s+\(m\))"), 3, k.pri},
        {"adopted L2", std::regex(R"(^\s+L2 =)"), std::regex(R"(L2 =\s+[0-9.]+ \(m\))"), std::regex(R"(L2 =\s+\(m\))"),
         3, k.pri},
        {"table, Tsa", std::regex(R"(^\s+\[[0-9]\])"), std::regex(R"((≦|＞) [0-9.]+\s*$)"),
         std::regex(R"(\[[0-9]\](\s+[0-9.]+)+\s*$)"), 3, tension},
        {"table, verdict", std::regex(R"(^L2\s)"), std::regex(R"(\s(OK|OUT)\s*$)"), std::regex(R"(([0-9]|Lpa)\s*$)"), 3,
         tension},
    };
    for (const Check& c : checks) {
      SCOPED_TRACE(c.what);
      std::vector<std::string> lines;
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, c.line)) lines.push_back(line);
      ASSERT_EQ(lines.size(), c.count);
      for (const std::string& l : lines) {
        EXPECT_EQ(std::regex_search(l, c.marks), c.judged) << l;
        if (!c.judged) {
          EXPECT_FALSE(std::regex_search(l, anyMark)) << l;
        }
        EXPECT_EQ(std::regex_search(l, c.blank), !c.judged) << l;
      }
    }
    // No L2min adopted without its basis, nor with Lca and Lpa above it.
    EXPECT_EQ(text.find("未満のため"), std::string::npos);
    EXPECT_EQ(text.find("τ =           73.134") != std::string::npos, k.tr);
    documents::Document d;
    ASSERT_TRUE(documents::ReadDocument((aside / (name + ".pdf")).string(), d));
    for (const documents::DocumentCheck& check : documents::DocumentChecks()) {
      if (std::string(check.name) == "no formula without its value") continue;
      for (const std::string& fault : documents::Faults(d, check.name)) ADD_FAILURE() << check.name << ": " << fault;
    }
  }
}
