// The stage-0 report on paper: the design flow chart and the design-method
// report through the form templates into a PDF, left as pictures for a
// person to look at; the example's flow chart read back from its PDF, and
// its texts apart with the fonts of any display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/cp932.h"
#include "platform/core/print_job.h"
#include "platform/core/print_page.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/stage/report/stage0_job.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

TEST(ReportPdfStage0, FlowChartAndDesignMethodReport) {
  plat::ScopedHeadlessUi ui;
  stage0_test::Stage0Job t;
  t.c->SetGenba("国道9号線");
  t.c->SetComment(0, "切土のり面の補強を検討する。");
  t.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
  t.EnterDesignValues();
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

namespace {
// The example's stage-0 report as the print command makes it with the items
// ticked, in a job; the example stays open for the test.
struct ExampleStage0 {
  desktop_test::ExampleApp ex;
  CInsAll3 job;
  CStageManage* manager = nullptr;
  explicit ExampleStage0(std::initializer_list<int> items) {
    if (!ex.Open()) return;
    manager = ex.app.GetDocument(0)->GetStageManage();
    CStageManage::ResetPrintSettings();
    CStageManage::SetPrnStage(0);
    for (int item : items) CStageManage::SetPrnForm(0, item, 1);
    job.BeginPrinting();
    manager->SetInsatu(&job);
  }
  ~ExampleStage0() {
    job.EndPrinting();
    CStageManage::ResetPrintSettings();
    ex.app.ExitInstance();
  }
};

std::vector<std::string> Texts(const std::vector<const documents::PdfWord*>& line) {
  std::vector<std::string> out;
  for (const documents::PdfWord* w : line) out.push_back(w->text);
  return out;
}
}  // namespace

// The example's flow chart (page 1) on paper: every value right after its
// label, none printed over another, the heading whole, and each registered
// slip's safety factor, restraining force and safety factor after
// reinforcement, normal and earthquake, as the design-method report's
// chapter that follows prints them.
TEST(ReportPdfStage0, ExampleFlowChartValuesStandBesideTheirLabelsAsTheChapterHasThem) {
  ExampleStage0 t({0, 1});
  ASSERT_TRUE(t.manager);
  const std::string path = OutputDir() + "/example_flow.pdf";
  std::filesystem::remove(path);
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(t.job, path.c_str(), [&](CDC* dc, int) { t.manager->DrawPrintPict(dc, nullptr); },
                                         &error))
      << error.str();
  documents::Document d;
  ASSERT_TRUE(documents::ReadDocument(path, d));
  for (const documents::DocumentCheck& check : documents::DocumentChecks()) {
    std::vector<std::string> faults;
    check.run(d, faults);
    for (const std::string& fault : faults)
      if (fault.rfind("page 1: ", 0) == 0) ADD_FAILURE() << check.name << ": " << fault;
  }
  // The chapter's rows: "安全率 Fs" A B C, "必要抑止力 Pr (kN/m)" A B C (4.1,
  // normal then earthquake) and "補強後の安全率 Fs" A B C (4.3, the same).
  auto chapterRows = [&](const std::vector<std::string>& head) {
    std::vector<std::vector<std::string>> rows;
    for (int page = 2; page <= d.words.back().page; ++page)
      for (const auto& line : documents::PdfLines(d, page)) {
        const std::vector<std::string> words = Texts(line);
        if (words.size() == head.size() + 3 && std::equal(head.begin(), head.end(), words.begin()))
          rows.emplace_back(words.end() - 3, words.end());
      }
    return rows;
  };
  const auto fs = chapterRows({"安全率", "Fs"});
  const auto pr = chapterRows({"必要抑止力", "Pr", "(kN/m)"});
  const auto after = chapterRows({"補強後の安全率", "Fs"});
  ASSERT_EQ(fs.size(), 2u);
  ASSERT_EQ(pr.size(), 2u);
  ASSERT_EQ(after.size(), 2u);
  const auto flow = documents::PdfLines(d, 1);
  bool heading = false;
  for (const auto& line : flow) {
    std::string joined;
    for (const std::string& w : Texts(line)) joined += w;
    heading = heading || joined == "補強前斜面の安定性(繰返し円弧)";
  }
  EXPECT_TRUE(heading);
  const char* const names[3] = {"円弧A", "円弧B", "円弧C"};
  for (size_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(names[s]);
    auto row = std::find_if(flow.begin(), flow.end(), [&](const auto& line) { return line.front()->text == names[s]; });
    ASSERT_NE(row, flow.end());
    ASSERT_NE(row + 1, flow.end());
    EXPECT_EQ(Texts(*row), (std::vector<std::string>{names[s], "Fs=", fs[0][s], "Pr=", pr[0][s], "kN/m", "Fs=", fs[1][s],
                                                      "Pr=", pr[1][s], "kN/m"}));
    EXPECT_EQ(Texts(row[1]), (std::vector<std::string>{"補強後Fs=", after[0][s], "補強後Fs=", after[1][s]}));
  }
}

namespace {
// A device whose texts run as wide as the given share of their nominal
// width (a full-width letter as wide as the font is high, any other half):
// a display whose fonts are wider or narrower than the printer's.
class WidthScaledDC : public CRecordingDC {
 public:
  explicit WidthScaledDC(double share) : share_(share) {}
  CSize GetTextExtent(const CString& text) const override {
    const CSize nominal = CDC::GetTextExtent(text);
    return {static_cast<int>(std::lround(nominal.cx * share_)), nominal.cy};
  }

 private:
  double share_;
};
}  // namespace

// The flow chart's layout keeps every text apart whatever the widths of the
// display's fonts: drawn with fonts a fifth narrower and a fifth wider than
// the printer's, no text of page 1 covers another (each is the box of its
// letters, its blanks left out).
TEST(ReportPdfStage0, ExampleFlowChartTextsStayApartWhateverTheFontWidths) {
  ExampleStage0 t({1});
  ASSERT_TRUE(t.manager);
  ASSERT_GE(t.job.GetPageCount(), 1);
  const PrintPage& page = t.job.GetPages().front();
  for (double share : {0.8, 1.0, 1.2}) {
    SCOPED_TRACE(share);
    WidthScaledDC dc(share);
    DrawPrintPage(&dc, page);
    documents::Document boxes;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      const std::string text = op.text.str();
      const size_t first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const size_t last = text.find_last_not_of(' ');
      const int height = std::abs(op.font.height);
      const double half = (height + 1) / 2 * share;  // a half-width letter, as the device measures it
      documents::PdfWord w;
      w.page = 1;
      w.text = text.substr(first, last - first + 1);
      w.xMin = op.pts[0].x + half * static_cast<double>(first);
      w.xMax = w.xMin + half * SjisLength(w.text);
      w.yMin = -op.pts[0].y;  // the page's y runs up: its top is the text's
      w.yMax = w.yMin + height;
      boxes.words.push_back(w);
    }
    ASSERT_FALSE(boxes.words.empty());
    for (const std::string& fault : documents::Faults(boxes, "no word over another")) ADD_FAILURE() << fault;
  }
}
